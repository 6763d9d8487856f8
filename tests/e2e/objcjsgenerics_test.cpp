// Objective-C lightweight generics and JavaScript libraries read as a new user would: forward
// declarations with type parameters, generic interfaces and categories, block properties,
// immediately-invoked functions, functions assigned to a path, prototype members and JSDoc
// types, in the HTML and the XML.
#include <gtest/gtest.h>

#include <string>

#include "e2eutil.h"
#include "pagecheck.h"

namespace
{
const char *kConfig = "INPUT = signal.h cache.js\nEXTENSION_MAPPING = h=Objective-C\n"
                      "OUTPUT_DIRECTORY = out\nGENERATE_XML = YES\nGENERATE_LATEX = NO\n"
                      "QUIET = YES\n";

/** The names of the members of \a compound's kind and name in an XML index, blank-separated. */
std::string indexMembers(const std::string &index, const std::string &compound)
{
  size_t p = index.find("<name>" + compound + "</name>");
  if (p == std::string::npos) return "?";
  size_t end = index.find("</compound>", p);
  std::string s;
  while ((p = index.find("<member ", p)) != std::string::npos && p < end)
  {
    size_t a = index.find("<name>", p) + 6;
    s += (s.empty() ? "" : " ") + index.substr(a, index.find("</name>", a) - a);
    p = a;
  }
  return s;
}
} // namespace

class ObjcAndJsGenerics : public OneRunSuite<ObjcAndJsGenerics>
{
protected:
  static void SetUpTestSuite()
  {
    const std::string src = QUORVEX_SOURCE_DIR "/tests/e2e/objcjsgenerics/";
    runOnce({{"signal.h", TempDir::read(src + "signal.h")},
             {"cache.js", TempDir::read(src + "cache.js")},
             {"Revororu", kConfig}});
  }
};

TEST_F(ObjcAndJsGenerics, OutputsAreValidAndLinked)
{
  EXPECT_EQ(s_run->status, 0) << s_run->err;
  EXPECT_EQ(pagecheck::compoundSchemaComplaints(*s_dir / "out/xml"), "");
  EXPECT_EQ(xhtmlComplaints(*s_dir / "out/html"), "");
  EXPECT_EQ(linkComplaints(*s_dir / "out/html"), "");
  // no body runs to the end of the file, and the JSDoc types name no parameter
  EXPECT_FALSE(contains(s_run->err, "ends inside")) << s_run->err;
  EXPECT_FALSE(contains(s_run->err, "@param")) << s_run->err;
  EXPECT_FALSE(contains(s_run->err, "not documented")) << s_run->err;
}

TEST_F(ObjcAndJsGenerics, GenericInterfacesKeepTheirHeads)
{
  std::string index = read("out/xml/index.xml");
  // "@class RACSignal<...>;" declares nothing: the category after it is NSObject's own
  EXPECT_EQ(indexMembers(index, "NSObject(Extra)"), "doThing");
  EXPECT_FALSE(contains(index, "RACSignal::")) << index;
  // the generic interface has its base, its protocol and every member
  EXPECT_EQ(indexMembers(index, "RACSignal"), "handler createSignal: error:");
  std::string signal = read("out/xml/interfaceRACSignal.xml");
  EXPECT_TRUE(contains(signal, "prot=\"public\" virt=\"non-virtual\">RACStream</basecompoundref>"))
      << signal;
  EXPECT_TRUE(contains(signal, "virt=\"non-virtual\">&lt;NSCopying&gt;</basecompoundref>"))
      << signal;
  EXPECT_TRUE(contains(signal, "<declname>ValueType</declname>")) << signal;
  // a block property's type as written, and no parameter string after its name
  EXPECT_TRUE(contains(signal, "<type>void(^)(id value, NSError *error)</type>")) << signal;
  EXPECT_TRUE(contains(signal, "<definition>void (^)(id value, NSError *error) ")) << signal;
  EXPECT_TRUE(contains(signal, "<argsstring></argsstring>\n        <name>handler</name>")) << signal;
  // the generic category stays a category, with its property's own type
  EXPECT_EQ(indexMembers(index, "NSArray(RACSequenceAdditions)"), "rac_sequence");
  EXPECT_TRUE(contains(read("out/xml/categoryNSArray_07RACSequenceAdditions_08.xml"),
                       "<type>RACSequence&lt; ObjectType &gt; *</type>"));
  EXPECT_TRUE(contains(read("out/html/interfaceRACSignal.html"), "createSignal:"));
}

TEST_F(ObjcAndJsGenerics, JavaScriptDeclaresWhatItDocuments)
{
  std::string index = read("out/xml/index.xml");
  // no parameter of the immediately-invoked function, nothing undocumented assigned
  EXPECT_EQ(indexMembers(index, "cache.js"),
            "jQuery.parseHTML SetCache requiredOption description parse");
  std::string js = read("out/xml/cache_8js.xml");
  // untyped parameters are names; the JSDoc types stand beside them
  EXPECT_TRUE(contains(js, "<param>\n          <declname>flags</declname>\n        </param>"))
      << js;
  EXPECT_FALSE(contains(js, "<type>description</type>")) << js;
  for (const char *name : {"flags", "description", "fn"})
    EXPECT_TRUE(contains(js, std::string("<parametertype>") + (name[0] == 'f' && name[1] == 'n'
                                                                  ? "*"
                                                                  : "string") +
                                 "</parametertype>\n<parametername>" + name + "</parametername>"))
        << name;
  // a property of a parameter has its own row after the parameter, type and text kept
  EXPECT_TRUE(contains(js, "<parametername>parseOptions</parametername>")) << js;
  EXPECT_TRUE(contains(js, "<parametertype>string</parametertype>\n"
                           "<parametername>parseOptions.from</parametername>\n"
                           "</parameternamelist>\n<parameterdescription>\n"
                           "<para>where the arguments are from </para>"))
      << js;
  EXPECT_LT(js.find("<parametername>parseOptions</parametername>"),
            js.find("<parametername>parseOptions.from</parametername>"));
  EXPECT_TRUE(contains(js, "<argsstring>( data, context )</argsstring>") ||
              contains(js, "<argsstring>(data, context)</argsstring>"))
      << js;
  // a parameter named as a function elsewhere is not a link to it
  std::string page = read("out/html/cache_8js.html");
  EXPECT_FALSE(contains(page, "description</a>, fn")) << page;
  EXPECT_TRUE(contains(page, "(flags, description, fn)")) << page;
  EXPECT_TRUE(contains(page, "parseOptions.from")) << page;
}

TEST(ObjcAndJsGenericsAll, ExtractAllListsAssignedFunctionsAndPrototypeMembers)
{
  TempDir dir;
  const std::string src = QUORVEX_SOURCE_DIR "/tests/e2e/objcjsgenerics/";
  dir.write("cache.js", TempDir::read(src + "cache.js"));
  dir.write("Revororu", "INPUT = cache.js\nEXTRACT_ALL = YES\nOUTPUT_DIRECTORY = out\n"
                        "GENERATE_XML = YES\nGENERATE_LATEX = NO\nQUIET = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  std::string index = TempDir::read(dir / "out/xml/index.xml");
  EXPECT_EQ(indexMembers(index, "cache.js"),
            "add jQuery.parseXML jQuery.parseHTML SetCache requiredOption description parse");
  EXPECT_EQ(pagecheck::compoundSchemaComplaints(dir / "out/xml"), "");
  EXPECT_EQ(linkComplaints(dir / "out/html"), "");
}
