// A Python module's signatures through a whole run: the summary rows, the detailed blocks, the
// XML, the Perl module, the definition file and DocBook carry the parameters as written, with their
// stars, annotations and defaults, and the return annotation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2eutil.h"
#include "pagecheck.h"

namespace
{

const char kModule[] = "\"\"\"Module m.\"\"\"\n"
                       "def f(a: int, b: str = \"x\", *args, c=3, **kw) -> bool:\n"
                       "    \"\"\"Doc of f.\"\"\"\n"
                       "    return True\n"
                       "\n"
                       "def g(x, y=1):\n"
                       "    \"\"\"Doc of g.\"\"\"\n"
                       "\n"
                       "class K:\n"
                       "    def m(self, name: \"t.Optional[str]\" = None) -> None:\n"
                       "        \"\"\"Doc of m.\"\"\"\n";

// f's parameters in one notation for every export: stars, name, ":" type, "=" default
const char kParamsOfF[] = "a:int,b:str=\"x\",*args,c=3,**kw";

std::string between(const std::string &text, const std::string &open, const std::string &close,
                    size_t from = 0)
{
  size_t b = text.find(open, from);
  if (b == std::string::npos) return "";
  b += open.size();
  size_t e = text.find(close, b);
  return e == std::string::npos ? "" : text.substr(b, e - b);
}

/** The <param> elements of the XML member called \a name, in the notation of kParamsOfF, and
 *  its <type> in \a type. */
std::string xmlParams(const std::string &xml, const std::string &name, std::string *type)
{
  size_t at = xml.find("<name>" + name + "</name>");
  if (at == std::string::npos) return "(no member)";
  size_t start = xml.rfind("<memberdef ", at);
  std::string member = xml.substr(start, xml.find("</memberdef>", at) - start);
  *type = pagecheck::decodeEntities(between(member, "<type>", "</type>"));
  std::string out;
  for (size_t p = member.find("<param>"); p != std::string::npos; p = member.find("<param>", p + 1))
  {
    std::string param = member.substr(p, member.find("</param>", p) - p);
    if (!out.empty()) out += ",";
    out += between(param, "<attributes>", "</attributes>") +
           between(param, "<declname>", "</declname>");
    std::string t = between(param, "<type>", "</type>");
    if (!t.empty()) out += ":" + t;
    std::string d = between(param, "<defval>", "</defval>");
    if (!d.empty()) out += "=" + d;
  }
  return pagecheck::decodeEntities(out);
}

/** The param records of the definition file's member called \a name, in the same notation;
 *  its type in \a type. */
std::string defParams(const std::string &def, const std::string &name, std::string *type)
{
  size_t at = def.find("-mem-name = '" + name + "';");
  if (at == std::string::npos) return "(no member)";
  size_t start = def.rfind("-member = {", at);
  std::vector<std::string> ls = lines(def.substr(start, def.find("-member = {", at) - start));
  std::string out;
  std::string stars, pname, ptype, pdef;
  auto flush = [&]
  {
    if (pname.empty()) return;
    if (!out.empty()) out += ",";
    out += stars + pname + (ptype.empty() ? "" : ":" + ptype) + (pdef.empty() ? "" : "=" + pdef);
    stars = pname = ptype = pdef = "";
  };
  for (size_t i = 0; i < ls.size(); i++)
  {
    const std::string &l = ls[i];
    std::string next = i + 1 < ls.size() ? ls[i + 1] : "";
    if (contains(l, "-mem-type = <<")) *type = next;
    if (contains(l, "-mem-param = {")) flush();
    if (contains(l, "-param-attributes = '")) stars = between(l, "= '", "';");
    if (contains(l, "-param-declname = '")) pname = between(l, "= '", "';");
    if (contains(l, "-param-type = <<")) ptype = next;
    if (contains(l, "-param-defval = <<")) pdef = next;
  }
  flush();
  return out;
}

TEST(PythonSignatures, EveryOutputCarriesTheParametersAsWritten)
{
  TempDir dir;
  dir.write("m.py", kModule);
  dir.write("Revororu", "INPUT = m.py\nFILE_PATTERNS = *.py\nEXTRACT_ALL = YES\n"
                        "GENERATE_LATEX = NO\nGENERATE_XML = YES\nGENERATE_PERLMOD = YES\n"
                        "GENERATE_AUTOGEN_DEF = YES\nGENERATE_DOCBOOK = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(contains(r.err, "arning")) << r.err;

  // pages: the summary rows gain the header as written; the detailed blocks show each
  // annotation after its name and the return annotation after the list
  std::string ns = TempDir::read(dir / "html/namespacem.html");
  std::string cls = TempDir::read(dir / "html/classm_1_1K.html");
  for (const char *text :
       {"</a> (a: int, b: str = &quot;x&quot;, *args, c=3, **kw) -&gt; bool</td>",
        "</a> (x, y=1)</td>", "<em>a</em>: int, </td>",
        "<em>b</em>: str = <code>&quot;x&quot;</code>, </td>", "*<em>args</em>, </td>",
        "**<em>kw</em>&#160;</td>", "<td></td><td> -&gt; bool</td>",
        // without annotations the detailed block reads as before
        "<em>x</em>, </td>", "<em>y</em> = <code>1</code>&#160;</td>"})
    EXPECT_TRUE(contains(ns, text)) << text;
  EXPECT_TRUE(
      contains(cls, "</a> (self, name: &quot;t.Optional[str]&quot; = None) -&gt; None</td>"));
  EXPECT_TRUE(contains(cls, "<em>name</em>: &quot;t.Optional[str]&quot; = <code>None</code>"));
  EXPECT_EQ(xhtmlComplaints(dir / "html"), "");
  EXPECT_EQ(linkComplaints(dir / "html"), "");

  // XML: valid against the run's schema, the parameters as elements, the return annotation as
  // the type and the header as the argument string
  const std::string xmlDir = dir / "xml";
  EXPECT_EQ(capture("xmllint --noout --nonet --schema '" + xmlDir + "/compound.xsd' '" + xmlDir +
                    "/namespacem.xml' '" + xmlDir +
                    "/classm_1_1K.xml' 2>&1 | grep -v ' validates$'"),
            "");
  std::string xml = TempDir::read(dir / "xml/namespacem.xml");
  std::string type;
  EXPECT_EQ(xmlParams(xml, "f", &type), kParamsOfF);
  EXPECT_EQ(type, "bool");
  EXPECT_EQ(xmlParams(xml, "g", &type), "x,y=1");
  EXPECT_EQ(type, "def");
  EXPECT_TRUE(contains(xml, "<argsstring>(a: int, b: str = &quot;x&quot;, *args, c=3, **kw) -&gt; "
                            "bool</argsstring>"));
  EXPECT_EQ(xmlParams(TempDir::read(dir / "xml/classm_1_1K.xml"), "m", &type),
            "self,name:\"t.Optional[str]\"=None");
  EXPECT_EQ(type, "None");

  // the Perl module, as perl loads it
  const std::string perlParams =
      "join(\",\", map { ($$_{attributes} // \"\") . $$_{declaration_name} . (defined "
      "$$_{type} ? \":\" . $$_{type} : \"\") . (defined $$_{default_value} ? "
      "\"=\" . $$_{default_value} : \"\") } @{$$f{parameters}})";
  std::string perl = capture(
      "cd '" + dir.path() +
      "/perlmod' && perl -e 'require \"./QuorDocs.pm\"; "
      "my ($f) = grep { $$_{name} eq \"f\" } @{$$quordocs{namespaces}[0]{functions}{members}}; "
      "print $$f{type}, \" \", " +
      perlParams + ";' 2>&1");
  EXPECT_EQ(perl, std::string("bool ") + kParamsOfF);

  // the DocBook summary lists the parameters as written too
  EXPECT_TRUE(contains(TempDir::read(dir / "docbook/namespacem.xml"),
                       "</link> (\na: int, b: str, *args, c, **kw) -&gt; bool</para>"));

  // the definition file
  std::string def = TempDir::read(dir / "def/quorvex.def");
  EXPECT_EQ(defParams(def, "f", &type), kParamsOfF);
  EXPECT_EQ(type, "bool");
  EXPECT_EQ(defParams(def, "g", &type), "x,y=1");
  EXPECT_EQ(type, "def");
}

// warnings about parameter documentation name the header as written, not as C declarations
TEST(PythonSignatures, ParameterWarningsNameTheHeaderAsWritten)
{
  TempDir dir;
  dir.write("m.py", "def f(a: int, b, *rest) -> bool:\n"
                    "    \"\"\"!Doc.\n"
                    "    @param a the a\n"
                    "    @param zz nothing\n"
                    "    \"\"\"\n");
  dir.write("Revororu", "INPUT = m.py\nGENERATE_LATEX = NO\nGENERATE_XML = YES\n"
                        "GENERATE_HTML = NO\nQUIET = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(contains(r.err, "argument 'zz' of command @param is not found in the argument list "
                              "of m::f(a: int, b, *rest) -> bool\n"))
      << r.err;
  EXPECT_TRUE(contains(r.err, "The following parameters of m.f(a: int, b, *rest) -> bool are not "
                              "documented:\n  parameter 'b'\n  parameter 'rest'\n"))
      << r.err;
}

} // namespace
