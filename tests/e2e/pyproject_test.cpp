// A Python package through a whole run: the modules become namespaces, the classes their
// classes, and every member lands in its own scope; the pages are valid XHTML.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "e2eutil.h"
#include "pagecheck.h"

namespace
{

/** The rows of symbols.sql as (symbol file, scope file) per symbol name. */
std::multimap<std::string, std::pair<std::string, std::string>> symbolRows(const std::string &sql)
{
  // A multimap, because one name can stand in several scopes. In a row, f[2] is the name, f[0] the
  // file of the symbol and f[1] the file of its scope, so the rows need at least three columns.
  std::multimap<std::string, std::pair<std::string, std::string>> rows;
  for (const std::vector<std::string> &f : sqlValueRows(sql))
    rows.emplace(f[2], std::make_pair(f[0], f[1]));
  return rows;
}

/** The page of the scope called \a name; empty when there is none. */
std::string pageOf(const std::multimap<std::string, std::pair<std::string, std::string>> &rows,
                   const std::string &name)
{
  // When several symbols share the name, find gives one of them without saying which. The callers
  // pass qualified names such as "pkg::shapes::Shape" for that reason to matter little.
  auto it = rows.find(name);
  return it == rows.end() ? "" : it->second.first;
}

/** Whether a symbol called \a name has the scope whose page is \a scopePage. */
bool inScope(const std::multimap<std::string, std::pair<std::string, std::string>> &rows,
             const std::string &name, const std::string &scopePage)
{
  // All rows of the name are tried, as one from another scope may come first. An empty scopePage
  // matches nothing; otherwise a scope missing from the dump would pass as the scope of symbols
  // that have none.
  auto range = rows.equal_range(name);
  for (auto it = range.first; it != range.second; ++it)
    if (!scopePage.empty() && it->second.second == scopePage) return true;
  return false;
}

TEST(PythonProject, PackageModulesClassesAndMembersLandInTheirScopes)
{
  TempDir dir;
  std::filesystem::create_directories(dir / "pkg");
  dir.write("pkg/__init__.py", "\"\"\"!The package of shapes.\"\"\"\n");
  // The source gathers several edge cases. Shape has both a "##" block and a doc string, a default
  // value holds a comma and parentheses, and name and _cache exist only through assignments to
  // self. Noted has a comment after its colon, and x_after follows its last method without a blank
  // line, so the indentation alone ends the class.
  dir.write("pkg/shapes.py", "\"\"\"!Shapes and their helpers.\"\"\"\n"
                             "\n"
                             "## The version of the module.\n"
                             "VERSION = \"1.0\"\n"
                             "\n"
                             "## A shape with sides.\n"
                             "class Shape:\n"
                             "    \"\"\"!Shapes are drawn.\n"
                             "\n"
                             "    More about shapes.\n"
                             "    \"\"\"\n"
                             "    ## The number of sides.\n"
                             "    sides = 0\n"
                             "\n"
                             "    ## Makes a shape.\n"
                             "    def __init__(self, name, size=(1, 2)):\n"
                             "        ## Its name.\n"
                             "        self.name = name\n"
                             "        self._cache = {}\n"
                             "\n"
                             "    ## A new shape.\n"
                             "    @staticmethod\n"
                             "    def make():\n"
                             "        return Shape(\"x\")\n"
                             "\n"
                             "## Helps.\n"
                             "def helper(x):\n"
                             "    return x\n"
                             "\n"
                             "## Noted.\n"
                             "class Noted:  # a note\n"
                             "    ## Inside.\n"
                             "    def inside(self):\n"
                             "        pass\n"
                             "x_after = 1\n");
  // No output directory is set, so symbols.sql and html are read straight from the temporary
  // directory.
  dir.write("Revororu", "INPUT = pkg\nRECURSIVE = YES\nFILE_PATTERNS = *.py\nEXTRACT_ALL = YES\n"
                        "EXTRACT_PRIVATE = YES\nGENERATE_LATEX = NO\nSOURCE_BROWSER = YES\n");
  // The dump written with -m tells which file holds which symbol, so the test looks page names up
  // in it instead of spelling them out.
  RunResult r = runQuorvex(dir, "-m Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  // The first letter is left out so that "Warning" and "warning" are both found.
  EXPECT_FALSE(contains(r.err, "arning")) << r.err;

  auto rows = symbolRows(TempDir::read(dir / "symbols.sql"));
  // the symbol dump ends the run before any output: the pages come from a second run
  RunResult pages = runQuorvex(dir, "Revororu");
  ASSERT_EQ(pages.status, 0) << pages.err;
  EXPECT_FALSE(contains(pages.err, "arning")) << pages.err;
  // Without a page name for a scope, inScope returns false, and the EXPECT_FALSE checks further
  // down would succeed for the wrong reason. This loop reports such a scope by name.
  for (const char *scope : {"pkg", "pkg::shapes", "pkg::shapes::Shape", "pkg::shapes::Noted"})
    EXPECT_FALSE(pageOf(rows, scope).empty()) << scope;
  const std::string shapes = pageOf(rows, "pkg::shapes");
  const std::string shape = pageOf(rows, "pkg::shapes::Shape");
  const std::string noted = pageOf(rows, "pkg::shapes::Noted");
  // Pairs a member with the page of the scope it must land in: sides is set in the class body,
  // name and _cache are set through self in __init__, and the last three stand at the level of the
  // module.
  const struct
  {
    const char *name;
    std::string scope;
  } members[] = {
      {"sides", shape},  {"name", shape},     {"_cache", shape},     {"__init__", shape},
      {"make", shape},   {"inside", noted},   {"helper", shapes},    {"VERSION", shapes},
      {"x_after", shapes},
  };
  for (const auto &m : members)
    EXPECT_TRUE(inScope(rows, m.name, m.scope)) << m.name << " in " << m.scope;
  // One name may have rows in several scopes, so a match in the right scope does not rule out a
  // second one in the wrong scope. x_after comes right after Noted, and helper right after Shape.
  EXPECT_FALSE(inScope(rows, "x_after", noted));
  EXPECT_FALSE(inScope(rows, "helper", shape));

  std::string classPage = TempDir::read(dir / ("html/" + shape));
  // The second and third texts come from the doc string of Shape and the others from "##" blocks,
  // so neither kind of comment may replace the other.
  for (const char *text : {"A shape with sides.", "Shapes are drawn.", "More about shapes.",
                           "The number of sides.", "Makes a shape."})
    EXPECT_TRUE(contains(classPage, text)) << text;
  // This is the doc string of __init__.py, which has to appear on the page of pkg itself.
  EXPECT_TRUE(contains(TempDir::read(dir / ("html/" + pageOf(rows, "pkg"))),
                       "The package of shapes."));
  EXPECT_EQ(xhtmlComplaints(dir / "html"), "");
  EXPECT_EQ(linkComplaints(dir / "html"), "");
}

TEST(PythonProject, ColumnZeroHashLinesInsideBodiesKeepTheMembersInTheirClass)
{
  // commented-out code and banners in column 0 are comments to Python: the class goes on
  // while its next code line is indented; "##" before a column-0 definition still documents it
  TempDir dir;
  std::filesystem::create_directories(dir / "src");
  // The line with "y = 2" stands in column 0 between two statements of f, but "return x" after it
  // is indented, so f and A go on. The banner between g and k works the same way. Before h the
  // next code line is itself in column 0, so A ends there and the "##" text goes to h.
  dir.write("src/m.py", "class A:\n"
                        "    def f(self):\n"
                        "        x = 1\n"
                        "##        y = 2\n"
                        "        return x\n"
                        "\n"
                        "    def g(self):\n"
                        "        return 1\n"
                        "\n"
                        "##############  stamp stuff  ##############\n"
                        "\n"
                        "    ## Documents k.\n"
                        "    def k(self):\n"
                        "        pass\n"
                        "\n"
                        "## Documents h.\n"
                        "def h():\n"
                        "    pass\n");
  dir.write("Revororu", "INPUT = src\nEXTRACT_ALL = YES\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\n"
                        "GENERATE_XML = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(contains(r.err, "arning")) << r.err;
  EXPECT_EQ(pagecheck::compoundSchemaComplaints(dir / "xml"), "");

  std::string cls = TempDir::read(dir / "xml/classm_1_1A.xml");
  // The module m is a namespace in the output. Methods would turn up here if a comment in column 0
  // ended the class too early.
  std::string ns = TempDir::read(dir / "xml/namespacem.xml");
  // the text of the member called name in the XML text, empty when it is not there
  auto member = [](const std::string &xml, const std::string &name)
  {
    // Finds the first member of that name. The result begins at the name element, so what the XML
    // puts in front of it, such as the type, is left out, while the descriptions after it are
    // included.
    size_t at = xml.find("<name>" + name + "</name>");
    if (at == std::string::npos) return std::string();
    // Searching from the name onwards gives the end of this member and not that of an earlier one.
    size_t end = xml.find("</memberdef>", at);
    return xml.substr(at, end - at);
  };
  for (const char *name : {"f", "g", "k"})
  {
    // Both checks are needed: a method listed in A and once more at module level would pass the
    // first one alone.
    EXPECT_FALSE(member(cls, name).empty()) << name << " in A:\n" << cls;
    EXPECT_TRUE(member(ns, name).empty()) << name << " at module level:\n" << ns;
  }
  // the commented-out line and the banner document nothing
  EXPECT_FALSE(contains(cls + ns, "y = 2")) << cls << ns;
  EXPECT_FALSE(contains(cls + ns, "stamp stuff")) << cls << ns;
  // The brief text of g must be nothing but a line break and indentation. The commented-out line
  // comes before g and the banner after it, and neither may become its text. The match depends on
  // the exact indentation of the XML.
  EXPECT_TRUE(contains(member(cls, "g"), "<briefdescription>\n        </briefdescription>"))
      << member(cls, "g");
  EXPECT_TRUE(contains(member(cls, "k"), "<para>Documents k. </para>")) << member(cls, "k");
  // The opposite case: a "##" line in column 0 comes before h, and here the class must end.
  EXPECT_TRUE(member(cls, "h").empty()) << cls;
  EXPECT_TRUE(contains(member(ns, "h"), "<para>Documents h. </para>")) << member(ns, "h");
}

} // namespace

namespace
{
TEST(PythonProject, StandardLibraryJsonPackage)
{
  const std::string json = "/usr/lib/python3.11/json";
  // The input is read from the system's Python library and not written by the test, so the test is
  // skipped where that directory does not exist.
  if (!std::filesystem::is_directory(json)) GTEST_SKIP() << "no " << json;
  TempDir dir;
  // Warnings are switched off for sources the test does not control, and accordingly err is not
  // searched for them here.
  dir.write("Revororu", "INPUT = " + json +
                            "\nFILE_PATTERNS = *.py\nEXTRACT_ALL = YES\nEXTRACT_PRIVATE = YES\n"
                            "GENERATE_LATEX = NO\nWARNINGS = NO\n");
  RunResult r = runQuorvex(dir, "-m Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  auto rows = symbolRows(TempDir::read(dir / "symbols.sql"));
  for (const char *scope : {"json", "json::decoder", "json::decoder::JSONDecoder",
                            "json::decoder::JSONDecodeError"})
    EXPECT_FALSE(pageOf(rows, scope).empty()) << scope;
  RunResult pages = runQuorvex(dir, "Revororu");
  ASSERT_EQ(pages.status, 0) << pages.err;
  const std::string decoder = pageOf(rows, "json::decoder::JSONDecoder");
  const std::string error = pageOf(rows, "json::decoder::JSONDecodeError");
  // decode and raw_decode are methods, while memo and scan_once are attributes that the library
  // assigns through self in __init__, as it does msg and pos in the error class.
  for (const char *m : {"decode", "raw_decode", "memo", "scan_once"})
    EXPECT_TRUE(inScope(rows, m, decoder)) << m;
  for (const char *m : {"msg", "pos"})
    EXPECT_TRUE(inScope(rows, m, error)) << m;
  // the package's doc string is a raw string
  EXPECT_TRUE(contains(TempDir::read(dir / ("html/" + pageOf(rows, "json"))),
                       "JSON (JavaScript Object Notation)"));
}
} // namespace

namespace
{

// A class keyword is no base, and annotated names are documented with their annotations as
// their types, in every output that lists them.
TEST(PythonProject, ClassKeywordsAreNoBasesAndAnnotatedNamesAreMembers)
{
  TempDir dir;
  // A lists a real base, B, next to the keyword metaclass=M. In C, role is annotated first and
  // then assigned twice, while size is assigned first and annotated later in another method, so a
  // type can arrive before or after the plain assignment. count has a value and ratio has none.
  dir.write("m.py", "class M(type): pass\n"
                    "class B: pass\n"
                    "class A(B, metaclass=M): pass\n"
                    "\n"
                    "limit: int = 10\n"
                    "\n"
                    "class C:\n"
                    "    count: int = 0\n"
                    "    ratio: float\n"
                    "    def __init__(self, far):\n"
                    "        self.role: str\n"
                    "        if far:\n"
                    "            self.role = 'far'\n"
                    "        self.role = 'near'\n"
                    "        self.size = 0\n"
                    "    def grow(self):\n"
                    "        self.size: int = 1\n");
  // One run makes HTML, XML and the Perl module, and the types from the annotations are checked in
  // all three.
  dir.write("Revororu", "INPUT = m.py\nEXTRACT_ALL = YES\nGENERATE_LATEX = NO\nHAVE_DOT = NO\n"
                        "GENERATE_XML = YES\nGENERATE_PERLMOD = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(contains(r.err, "arning")) << r.err;

  std::string a = TempDir::read(dir / "html/classm_1_1A.html");
  size_t map = a.find("<map name=\"m_8A_map\"");
  ASSERT_NE(map, std::string::npos) << a;
  // Cuts the image map out of the page, so that areas elsewhere are not counted. One area, m.B, is
  // expected; M taken as a base would add a second. The ASSERT before this is needed because
  // substr throws when it starts at npos.
  std::string areas = a.substr(map, a.find("</map>", map) - map);
  EXPECT_EQ(countOf(areas, "<area "), 1) << areas;
  EXPECT_TRUE(contains(areas, "alt=\"m.B\"")) << areas;
  EXPECT_FALSE(contains(a, "metaclass")) << a;
  EXPECT_FALSE(contains(a, "inherited from")) << a;
  std::string ax = TempDir::read(dir / "xml/classm_1_1A.xml");
  EXPECT_EQ(countOf(ax, "<basecompoundref"), 1) << ax;
  EXPECT_TRUE(contains(ax, ">m.B</basecompoundref>")) << ax;

  std::string ns = TempDir::read(dir / "html/namespacem.html");
  EXPECT_TRUE(contains(ns, "<td class=\"memname\">int m.limit = 10</td>")) << ns;
  std::string c = TempDir::read(dir / "html/classm_1_1C.html");
  // annotated in the class body, the names are the instances' attributes; an attribute
  // assigned again is one member, with its annotation
  EXPECT_TRUE(contains(c, "Public Attributes")) << c;
  // The heading "Public Attributes" is also part of "Static Public Attributes", so the check
  // before this one cannot tell the two apart without this one.
  EXPECT_FALSE(contains(c, "Static Public Attributes")) << c;
  EXPECT_EQ(countOf(c, "<td class=\"memname\">str <a class=\"el\" href=\"classm_1_1C.html\">"
                       "m.C</a>.role</td>"),
            1)
      << c;
  // With the count above, this shows that there is one title for role in all and that it is the
  // typed one: the two assignments after the annotation added no untyped member.
  EXPECT_EQ(countOf(c, ".role</td>"), 1) << c;
  // size takes its type from grow, although __init__ has already made it a member without one.
  EXPECT_EQ(countOf(c, "<td class=\"memname\">int <a class=\"el\" href=\"classm_1_1C.html\">"
                       "m.C</a>.size</td>"),
            1)
      << c;
  EXPECT_EQ(countOf(c, ".size</td>"), 1) << c;
  // The cell of count ends with its value, while that of ratio closes right after the name, which
  // shows that no value was added.
  for (const char *text : {"int <a class=\"el\" href=\"classm_1_1C.html\">m.C</a>.count = 0</td>",
                           "float <a class=\"el\" href=\"classm_1_1C.html\">m.C</a>.ratio</td>"})
    EXPECT_TRUE(contains(c, text)) << text << "\nin:\n" << c;
  // The two files are joined so that one loop covers the module variable and the class attributes.
  std::string xml =
      TempDir::read(dir / "xml/namespacem.xml") + TempDir::read(dir / "xml/classm_1_1C.xml");
  for (const char *text : {"<type>int</type>\n        <definition>int m.limit</definition>",
                           "<type>int</type>\n        <definition>int m.C.count</definition>",
                           "<type>float</type>\n        <definition>float m.C.ratio</definition>"})
    EXPECT_TRUE(contains(xml, text)) << text << "\nin:\n" << xml;
  // every variable of the Perl module with its type, as perl reads it (a module variable is
  // listed by its file too)
  std::string vars = capture(
      "cd '" + (dir / "perlmod") +
      "' && perl -e 'require \"./QuorDocs.pm\"; sub w { my $x = shift; if (ref $x eq \"HASH\") "
      "{ print \"$$x{name}:$$x{type}\\n\" if ($$x{kind} // \"\") eq \"variable\"; w($_) for "
      "values %$x } elsif (ref $x eq \"ARRAY\") { w($_) for @$x } } w($quordocs);' | sort -u");
  // The script walks through nested hashes and arrays and prints name:type at a hash whose kind is
  // variable. sort -u makes the result independent of Perl's hash order and folds repeats, which
  // is why limit appears once. A variable without a type would end at its colon.
  EXPECT_EQ(vars, "count:int\nlimit:int\nratio:float\nrole:str\nsize:int\n");
}

} // namespace
