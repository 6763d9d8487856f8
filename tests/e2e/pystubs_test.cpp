// Python stubs and modules that define a name more than once through a whole run: a stub
// package is a package, each def a member of its own, a module's "= property" a variable, and
// a subclass's method reimplements its base's; pages and XML are valid and every link lands.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2eutil.h"
#include "pagecheck.h"

namespace
{

size_t count(const std::string &text, const std::string &what)
{
  size_t n = 0;
  for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1))
    n++;
  return n;
}

TEST(PythonStubs, PackagesVariantsPropertiesAndOverridesKeepTheirPlaces)
{
  TempDir dir;
  std::filesystem::create_directories(dir / "pkg");
  dir.write("pkg/__init__.pyi", "def f(a: int) -> int: ...\nclass K: ...\n");
  dir.write("pkg/abc.pyi", "class Sub: ...\n");
  dir.write("abc.pyi", "class Top: ...\n");
  dir.write("m.py", "\"\"\"Module m.\"\"\"\n"
                    "import sys, typing as t\n"
                    "if sys.version_info >= (3, 9):\n"
                    "    def f(a: int) -> int: ...\n"
                    "else:\n"
                    "    def f(__a: int) -> int: ...\n"
                    "@t.overload\n"
                    "def g(x: int = ...) -> int: ...\n"
                    "def g(x: int = 0) -> int:\n"
                    "    \"\"\"The real g.\"\"\"\n"
                    "\n"
                    "a = property\n"
                    "\n"
                    "## A pair.\n"
                    "x: tuple[\n"
                    "    int,\n"
                    "    str] = (1, \"a\")\n"
                    "if sys.version_info >= (3, 8):\n"
                    "    __all__ = ()\n"
                    "else:\n"
                    "    __all__: list[\n"
                    "        str,\n"
                    "    ] = []\n"
                    "\n"
                    "class Base:\n"
                    "    \"\"\"A base.\"\"\"\n"
                    "    def run(self):\n"
                    "        \"\"\"Base run.\"\"\"\n"
                    "    def other(self):\n"
                    "        \"\"\"Other.\"\"\"\n"
                    "\n"
                    "class Derived(Base):\n"
                    "    \"\"\"Derived.\"\"\"\n"
                    "    def run(self, fast: bool = False):\n"
                    "        \"\"\"Derived run.\"\"\"\n");
  dir.write("Revororu", "INPUT = .\nRECURSIVE = YES\nEXTENSION_MAPPING = pyi=Python\n"
                        "FILE_PATTERNS = *.py *.pyi\nEXTRACT_ALL = YES\nGENERATE_LATEX = NO\n"
                        "GENERATE_XML = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(contains(r.err, "Error:")) << r.err;
  EXPECT_FALSE(contains(r.err, "no matching file member")) << r.err;
  EXPECT_FALSE(contains(r.err, "was not declared")) << r.err;

  // the stub package and its module, each apart from the top-level module of the same name
  std::string pkg = TempDir::read(dir / "html/namespacepkg.html");
  EXPECT_TRUE(contains(pkg, "href=\"classpkg_1_1K.html\">K</a>")) << pkg;
  EXPECT_TRUE(contains(pkg, ">f</a> (a: int) -&gt; int")) << pkg;
  EXPECT_TRUE(std::filesystem::exists(dir / "html/classpkg_1_1abc_1_1Sub.html"));
  std::string abc = TempDir::read(dir / "html/namespaceabc.html");
  EXPECT_TRUE(contains(abc, ">Top</a>"));
  EXPECT_FALSE(contains(abc, "Sub")) << abc;

  // every def a member with its own header and documentation
  std::string m = TempDir::read(dir / "html/namespacem.html");
  for (const char *row :
       {">f</a> (a: int) -&gt; int</td>", ">f</a> (__a: int) -&gt; int</td>",
        ">g</a> (x: int = ...) -&gt; int</td>", ">g</a> (x: int = 0) -&gt; int</td>"})
    EXPECT_EQ(count(m, row), 1u) << row;
  EXPECT_FALSE(contains(m, "( :")) << m;
  EXPECT_TRUE(contains(m, "The real g.")) << m;
  // a module's "a = property" is a variable, the annotation over lines its type
  EXPECT_TRUE(contains(m, ">a</a> = property</td>")) << m;
  EXPECT_TRUE(contains(m, "tuple[int, str] m.x")) << m;

  // the override with other parameters replaces the base's method in the inherited list
  std::string derived = TempDir::read(dir / "html/classm_1_1Derived.html");
  std::string base = TempDir::read(dir / "html/classm_1_1Base.html");
  EXPECT_TRUE(contains(derived, "Reimplemented from")) << derived;
  EXPECT_TRUE(contains(base, "Reimplemented in")) << base;
  EXPECT_TRUE(contains(derived, ">other</a>"));
  EXPECT_EQ(count(derived, ">run</a>"), 1u) << derived;

  EXPECT_EQ(xhtmlComplaints(dir / "html"), "");
  EXPECT_EQ(linkComplaints(dir / "html"), "");

  // XML: valid, two members of each name, each its own definition
  EXPECT_EQ(pagecheck::compoundSchemaComplaints(dir / "xml"), "");
  std::string xml = TempDir::read(dir / "xml/namespacem.xml");
  EXPECT_EQ(count(xml, "<name>f</name>"), 2u);
  EXPECT_EQ(count(xml, "<definition>def m.g</definition>"), 2u);
  EXPECT_TRUE(contains(xml, "<argsstring>(__a: int) -&gt; int</argsstring>"));
  // a name of both branches is one variable, its definition made of the type it shows
  EXPECT_EQ(count(xml, "<name>__all__</name>"), 1u);
  EXPECT_TRUE(contains(xml, "<type>tuple</type>\n        <definition>tuple m.__all__</definition>"))
      << xml;
  std::string derivedXml = TempDir::read(dir / "xml/classm_1_1Derived.xml");
  EXPECT_TRUE(contains(derivedXml, "<reimplements refid=\"classm_1_1Base_1")) << derivedXml;
  EXPECT_TRUE(std::filesystem::exists(dir / "xml/namespacepkg_1_1abc.xml"));
}

} // namespace
