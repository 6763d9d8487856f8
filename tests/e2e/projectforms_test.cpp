// A D module, a JavaScript file, a Markdown page and an Objective-C class written as their
// projects write them (FILE_PATTERNS = *.d *.js *.md *.h *.m, EXTRACT_ALL): a template
// function's run-time parameters, attributes, "@property", a private enum, statements
// without ";", destructuring and calls, a page whose heading follows an HTML comment, code
// blocks holding "///", a footnote and a class property whose getter is in the .m file.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "e2eutil.h"
#include "pagecheck.h"

namespace
{
/** The text of \a page (HTML or XML) without its tags, an XML space element a space and
 *  entities left as written. */
std::string withoutTags(const std::string &page)
{
  return std::regex_replace(std::regex_replace(page, std::regex("<sp/>"), " "),
                            std::regex("<[^>]*>"), "");
}
} // namespace

class ProjectForms : public OneRunSuite<ProjectForms>
{
protected:
  static void SetUpTestSuite()
  {
    const std::string src = QUORVEX_SOURCE_DIR "/tests/e2e/projectforms/";
    runOnce({{"store.d", TempDir::read(src + "store.d")},
             {"app.js", TempDir::read(src + "app.js")},
             {"traits.md", TempDir::read(src + "traits.md")},
             {"Foo.h", TempDir::read(src + "Foo.h")},
             {"Foo.m", TempDir::read(src + "Foo.m")},
             {"Revororu", "INPUT = store.d app.js traits.md Foo.h Foo.m\nOUTPUT_DIRECTORY = out\n"
                          "FILE_PATTERNS = *.d *.js *.md *.h *.m\n"
                          "EXTENSION_MAPPING = h=Objective-C\nEXTRACT_ALL = YES\n"
                          "GENERATE_XML = YES\nGENERATE_LATEX = NO\nQUIET = YES\n"}});
  }
};

TEST_F(ProjectForms, PagesAndXmlAreValidAndComplete)
{
  EXPECT_FALSE(contains(s_run->err, "Error:")) << s_run->err;
  EXPECT_FALSE(contains(s_run->err, "ends inside")) << s_run->err;
  EXPECT_FALSE(contains(s_run->err, "Unsupported symbol")) << s_run->err;
  EXPECT_EQ(pagecheck::compoundSchemaComplaints(s_dir->path() + "/out/xml"), "");
  EXPECT_EQ(xhtmlComplaints(s_dir->path() + "/out/html"), "");
  // the values of the private enum are listed nowhere, so no index links to them
  EXPECT_EQ(linkComplaints(s_dir->path() + "/out/html"), "");
  EXPECT_FALSE(contains(read("out/html/namespacemembers.html"), "Reply"));
}

TEST_F(ProjectForms, DeclarationsOfTheModule)
{
  std::string ns = read("out/xml/namespacestore.xml");
  // the template function: R is its template parameter, the run-time list its parameters
  EXPECT_TRUE(contains(ns, "<templateparamlist>\n          <param>\n            <type>R</type>"))
      << ns;
  EXPECT_TRUE(contains(ns, "<argsstring>(ref R error_sink, string str, size_t max_length=64) "
                           "if (isOutputRange!(R, char))</argsstring>"));
  EXPECT_TRUE(contains(ns, "<declname>max_length</declname>\n          <defval>64</defval>")) << ns;
  std::string page = withoutTags(read("out/html/namespacestore.html"));
  EXPECT_TRUE(contains(page, "max_length = 64")) << page;
  // attributes stay with the declaration, and "@property" marks only its own
  EXPECT_TRUE(contains(ns, "<definition>@safe nothrow void store::check</definition>"));
  EXPECT_TRUE(contains(ns, "<definition>@property int store::answer</definition>"));
  EXPECT_TRUE(contains(ns, "<name>DefaultSerializerT</name>"));
  std::string settings = read("out/xml/structstore_1_1Settings.xml");
  EXPECT_TRUE(contains(settings, "<definition>@errorBefore(WireVersion.v34) Nullable!Collation "
                                 "store::Settings::collation</definition>"))
      << settings;
  EXPECT_TRUE(contains(settings, "<definition>@embedNullable Nullable!int "
                                 "store::Settings::bits</definition>"));
  EXPECT_FALSE(contains(settings, "<name>errorBefore</name>"));
  EXPECT_TRUE(contains(read("out/xml/structstore_1_1B.xml"), "kind=\"variable\""));
}

TEST_F(ProjectForms, ScriptsDeclareWhatTheyDeclare)
{
  std::string js = read("out/xml/app_8js.xml");
  for (const char *name : {"methods", "trustProxy", "logerror", "listen"})
    EXPECT_TRUE(contains(js, std::string("<name>") + name + "</name>")) << name;
  for (const char *name : {"const", "forEach", "Buffer"})
    EXPECT_FALSE(contains(js, std::string("<name>") + name + "</name>")) << name;
  EXPECT_TRUE(contains(js, "Logs an error."));
}

TEST_F(ProjectForms, MarkdownPageAsWritten)
{
  std::string xml = read("out/xml/md_traits.xml");
  EXPECT_TRUE(contains(xml, "<title>Defining Shared Behavior with Traits</title>")) << xml;
  std::string html = read("out/html/md_traits.html");
  EXPECT_TRUE(contains(html, "<title>My Project: Defining Shared Behavior with Traits"));
  EXPECT_TRUE(contains(html, "id=\"traits-defining-shared-behavior\""));
  EXPECT_FALSE(contains(html, "](")) << html;
  for (const std::string &text : {withoutTags(html), withoutTags(xml)})
  {
    EXPECT_TRUE(contains(text, "(file:///projects/hello)")) << text;
    EXPECT_TRUE(contains(text, "/// Adds one to the number given.")) << text;
    EXPECT_TRUE(contains(text, "//! The crate")) << text;
    EXPECT_TRUE(contains(text, "a | b")) << text;
    EXPECT_TRUE(contains(text, "The text after the code stays.")) << text;
  }
}

TEST_F(ProjectForms, ClassPropertyKeepsItsDeclaration)
{
  std::string xml = read("out/xml/interfaceFoo.xml");
  EXPECT_TRUE(contains(xml, "<definition>Foo * Foo::sharedFoo</definition>")) << xml;
  EXPECT_FALSE(contains(withoutTags(read("out/html/interfaceFoo.html")), "instancetype"));
}
