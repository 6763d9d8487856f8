// D modules and JavaScript files read as a new user would (FILE_PATTERNS = *.d *.js): template
// constraints, template blocks, templated aggregates, unittest blocks, nesting comments,
// regular expression literals and single-quoted strings each cost only themselves; modules
// that all import each other are read in a time of the order of their number.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "e2eutil.h"
#include "pagecheck.h"

namespace
{
/** The compounds of an XML index, one line each: kind, name and its members' kinds and names. */
std::string indexSummary(const std::string &index)
{
  std::string s;
  size_t p = 0;
  while ((p = index.find("<compound ", p)) != std::string::npos)
  {
    size_t end = index.find("</compound>", p);
    std::string c = index.substr(p, end - p);
    auto attr = [](const std::string &t, const char *key)
    {
      size_t a = t.find(std::string(key) + "=\"");
      if (a == std::string::npos) return std::string();
      a += strlen(key) + 2;
      return t.substr(a, t.find('"', a) - a);
    };
    auto text = [](const std::string &t, size_t from)
    {
      size_t a = t.find("<name>", from) + 6;
      return t.substr(a, t.find("</name>", a) - a);
    };
    s += attr(c, "kind") + " " + text(c, 0) + ":";
    size_t m = 0;
    while ((m = c.find("<member ", m)) != std::string::npos)
    {
      s += " " + attr(c.substr(m), "kind") + " " + text(c, m);
      m++;
    }
    s += "\n";
    p = end;
  }
  return s;
}
} // namespace

class DAndJavaScript : public OneRunSuite<DAndJavaScript>
{
protected:
  static void SetUpTestSuite()
  {
    const std::string src = QUORVEX_SOURCE_DIR "/tests/e2e/dandjs/";
    runOnce({{"algo.d", TempDir::read(src + "algo.d")},
             {"ui.js", TempDir::read(src + "ui.js")},
             {"Revororu", "INPUT = algo.d ui.js\nOUTPUT_DIRECTORY = out\n"
                          "FILE_PATTERNS = *.d *.js\nGENERATE_XML = YES\nGENERATE_LATEX = NO\n"
                          "QUIET = YES\n"}});
  }
};

TEST_F(DAndJavaScript, EveryDeclarationIsFoundOnce)
{
  EXPECT_FALSE(contains(s_run->err, "ends inside")) << s_run->err;
  EXPECT_EQ(indexSummary(read("out/xml/index.xml")),
            "class algo::C: function front\n"
            "interface algo::I: function front\n"
            "struct algo::S: variable value function get\n"
            "namespace algo: function find function after\n"
            "namespace algo::map: function map\n"
            "file algo.d:\n"
            "file ui.js: variable map function esc function f\n");

  // the aggregates are templates; C's base is the interface I instantiated with int
  std::string c = read("out/xml/classalgo_1_1C.xml");
  EXPECT_TRUE(contains(c, "<basecompoundref refid=\"interfacealgo_1_1I\" prot=\"public\" "
                          "virt=\"non-virtual\">algo::I&lt; int &gt;</basecompoundref>"))
      << c;
  EXPECT_TRUE(contains(c, "<templateparamlist>\n      <param>\n        <type>R</type>")) << c;
  EXPECT_TRUE(contains(read("out/xml/structalgo_1_1S.xml"), "<type>T</type>"));

  // a template function's first list is its template parameters, the run-time parameters
  // and the constraint its declaration; the documentation comments before it, "///" and
  // "/++", reach each declaration
  std::string ns = read("out/xml/namespacealgo.xml");
  EXPECT_TRUE(contains(ns, "<argsstring>(R haystack, E needle) if (isInputRange!R)</argsstring>"))
      << ns;
  EXPECT_TRUE(contains(ns, "<type>alias</type>\n            <declname>pred</declname>")) << ns;
  for (const char *doc : {"Finds.", "After, documented.", "Algorithms on ranges."})
    EXPECT_TRUE(contains(ns, doc)) << doc;
  // a template block is a namespace of its own
  std::string map = read("out/xml/namespacealgo_1_1map.xml");
  EXPECT_TRUE(contains(map, "Maps.") && contains(map, "Applies.")) << map;
  EXPECT_TRUE(contains(read("out/xml/ui_8js.xml"), "After the regex.")) << read("out/xml/ui_8js.xml");
  EXPECT_EQ(linkComplaints(s_dir->path() + "/out/html"), "");
}

TEST(DModules, MutuallyImportingModulesAreReadQuickly)
{
  TempDir dir;
  const int n = 12;
  for (int i = 0; i < n; i++)
  {
    std::string text = "module m" + std::to_string(i) + ";\n";
    for (int j = 0; j < n; j++)
      if (j != i) text += "import m" + std::to_string(j) + ";\n";
    // T lives in a module none of them imports: every lookup of it searches the whole graph
    text += "/// A struct.\nstruct S" + std::to_string(i) + " { int x; }\n/// Makes one.\nT make" +
            std::to_string(i) + "(int x);\n";
    dir.write("m" + std::to_string(i) + ".d", text);
  }
  dir.write("other.d", "module other;\n/// Elsewhere.\nstruct T { int y; }\n");
  dir.write("Revororu", "INPUT = .\nOUTPUT_DIRECTORY = out\nFILE_PATTERNS = *.d\n"
                        "GENERATE_LATEX = NO\nQUIET = YES\n");
  auto start = std::chrono::steady_clock::now();
  RunResult r = runQuorvex(dir, "Revororu");
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_LT(seconds, 60.0);
  EXPECT_TRUE(contains(TempDir::read(dir / "out/html/structm11_1_1S11.html"), "A struct."));
}
