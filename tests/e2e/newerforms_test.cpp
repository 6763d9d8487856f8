// Newer forms of Fortran, Python and VHDL through whole runs: every procedure, function and
// declaration they write is documented under its own name with its own comment, and the
// exported formats carry the text the pages show.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "e2eutil.h"
#include "pagecheck.h"

namespace
{

/** The text of the first element \a tag of \a xml after \a from, markup left out. */
std::string elementText(const std::string &xml, const std::string &tag, size_t from)
{
  // Only an opening tag without attributes matches, and its length is the tag name plus the two
  // angle brackets. When no closing tag follows, close is npos, the count stays far larger than
  // what is left, and substr gives the rest of the text.
  size_t open = xml.find("<" + tag + ">", from);
  if (open == std::string::npos) return std::string();
  size_t close = xml.find("</" + tag + ">", open);
  std::string inner = xml.substr(open + tag.size() + 2, close - open - tag.size() - 2);
  // Each tag and each run of white space becomes one blank of its own, so neighbours leave
  // several: a line break and "<para>" before "First." give two blanks. Callers that compare whole
  // texts have to trim the ends first.
  return std::regex_replace(inner, std::regex("<[^>]*>|\\s+"), " ");
}

/** The brief description of the member \a name in the compound XML \a xml. */
std::string memberBrief(const std::string &xml, const std::string &name)
{
  // The search takes the first member of that name, then the first brief description after it, so
  // it relies on the name standing before the description in a memberdef.
  size_t at = xml.find("<name>" + name + "</name>");
  // This text equals no expected brief, so a failed comparison tells a member that is absent from
  // one whose brief is empty.
  if (at == std::string::npos) return "(no member " + name + ")";
  std::string brief = elementText(xml, "briefdescription", at);
  // Trimming blanks is enough because elementText has already turned line breaks and tabs into
  // blanks; blanks inside the text stay as they are.
  return std::regex_replace(brief, std::regex("^ +| +$"), "");
}

TEST(NewerForms, FortranProceduresWithNewerPrefixesAndSubmodules)
{
  TempDir dir;
  // Each comment is its procedure's name with a capital and a full stop, which the loop over the
  // names below depends on. A procedure added here needs the same form and an entry in that loop.
  dir.write("m.f90", "!> Mod.\n"
                     "module mm\n"
                     "contains\n"
                     "  !> E1.\n"
                     "  elemental integer function e1(x)\n"
                     "    integer, intent(in) :: x\n"
                     "    e1 = x\n"
                     "  end function\n"
                     "  !> E2.\n"
                     "  impure elemental integer function e2(x)\n"
                     "    integer, intent(in) :: x\n"
                     "    e2 = x\n"
                     "  end function\n"
                     "  !> S4.\n"
                     "  recursive subroutine s4(n)\n"
                     "    integer, intent(in) :: n\n"
                     "  end subroutine\n"
                     "  !> S5.\n"
                     "  module subroutine s5(n)\n"
                     "    integer, intent(in) :: n\n"
                     "  end subroutine\n"
                     "  !> S7.\n"
                     "  subroutine s7()\n"
                     "  end subroutine\n"
                     "end module\n");
  // The body in the submodule has no argument list: "module procedure" takes n from the interface
  // in the parent module. Only the body has a comment, so "Helper body." can come from nowhere
  // else.
  dir.write("shapes.f90", "!> Shapes.\n"
                          "module shapes\n"
                          "  interface\n"
                          "    module subroutine helper(n)\n"
                          "      integer, intent(in) :: n\n"
                          "    end subroutine\n"
                          "  end interface\n"
                          "end module shapes\n"
                          "\n"
                          "!> The implementation.\n"
                          "submodule (shapes) shapes_impl\n"
                          "contains\n"
                          "  !> Helper body.\n"
                          "  module procedure helper\n"
                          "    print *, n\n"
                          "  end procedure\n"
                          "end submodule shapes_impl\n");
  dir.write("Revororu", "INPUT = m.f90 shapes.f90\nOPTIMIZE_FOR_FORTRAN = YES\n"
                        "GENERATE_XML = YES\nGENERATE_LATEX = NO\nQUIET = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  // A failed run ends the test here, before pages that may not exist are read.
  ASSERT_EQ(r.status, 0) << r.err;
  // (the interface in shapes, undocumented, is reported; nothing else is)
  EXPECT_FALSE(contains(r.err, "m.f90")) << r.err;
  EXPECT_FALSE(contains(r.err, "shapes_impl")) << r.err;
  EXPECT_FALSE(contains(r.err, "program")) << r.err;
  std::string mm = TempDir::read(dir / "xml/classmm.xml");
  for (const char *name : {"e1", "e2", "s4", "s5", "s7"})
  {
    // The expected brief is built from the name: "e1" becomes "E1", and the full stop is added in
    // the comparison.
    std::string text = name;
    text[0] = (char)toupper(text[0]);
    EXPECT_EQ(memberBrief(mm, name), text + ".") << name;
  }
  // In output file names an underscore is doubled, so shapes_impl is found as shapes__impl.
  std::string impl = TempDir::read(dir / "xml/classshapes__impl.xml");
  EXPECT_EQ(memberBrief(impl, "helper"), "Helper body.");
  EXPECT_TRUE(contains(impl, "The implementation.")) << impl;
  // By the same spelling, with "_8" for a dot, this would be the page of a namespace called
  // __shapes.f90__, that is, a scope named after the source file instead of the submodule.
  EXPECT_FALSE(std::filesystem::exists(dir / "xml/namespace____shapes_8f90____.xml"));
  EXPECT_EQ(xhtmlComplaints(dir / "html"), "");
  EXPECT_EQ(pagecheck::compoundSchemaComplaints(dir / "xml"), "");
}

TEST(NewerForms, PythonTypeParametersBracketsAndCommentBlocks)
{
  TempDir dir;
  dir.write("n.py", "\"\"\"Module.\"\"\"\n"
                    "\n"
                    "## Block\n"
                    "#\n"
                    "# line 5\n"
                    "#\n"
                    "# uses \\foo on line 7\n"
                    "def g():\n"
                    "    pass\n"
                    "\n"
                    "## First.\n"
                    "def first[T](xs: list[T]) -> T:\n"
                    "    return xs[0]\n"
                    "\n"
                    "## Box.\n"
                    "class Box[T]:\n"
                    "    pass\n"
                    "\n"
                    "register({\n"
                    "    key: 1,\n"
                    "})\n"
                    "\n"
                    "## After.\n"
                    "def after():\n"
                    "    pass\n"
                    "\n"
                    "## S.\n"
                    "class S:\n"
                    "    ## The size.\n"
                    "    size: Optional[int]\n"
                    "    ## Init.\n"
                    "    def __init__(self):\n"
                    "        self.size: Optional[int] = None\n");
  dir.write("Revororu", "INPUT = n.py\nGENERATE_XML = YES\nGENERATE_LATEX = NO\nQUIET = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  // the unknown command is named at its own line, every time it is read, and nothing else
  std::string want = "n.py:7: Warning: Found unknown command `\\foo'";
  EXPECT_GT(countOf(r.err, want), 0) << r.err;
  // The wanted text holds "Warning" once, so the two counts agree only if every warning is this
  // one. The check before it rules out that both are zero.
  EXPECT_EQ(countOf(r.err, "Warning"), countOf(r.err, want)) << r.err;
  std::string ns = TempDir::read(dir / "xml/namespacen.xml");
  EXPECT_EQ(memberBrief(ns, "first"), "First.");
  EXPECT_EQ(memberBrief(ns, "after"), "After.");
  // "key: 1," inside the call's braces has the shape of an annotated variable, and T the place of
  // a parameter; neither may turn into a member of the module.
  EXPECT_FALSE(contains(ns, "<name>key</name>")) << ns;
  EXPECT_FALSE(contains(ns, "<name>T</name>")) << ns;
  // the lone "#" lines separate the paragraphs
  size_t g = ns.find("<name>g</name>");
  // With npos as its start, the substr below would throw, so the test has to stop here if g is
  // missing.
  ASSERT_NE(g, std::string::npos);
  // The slice ends with g's own detailed description, so a paragraph of another member cannot
  // satisfy the check.
  std::string details = ns.substr(g, ns.find("</detaileddescription>", g) - g);
  EXPECT_TRUE(contains(details, "<para>line 5</para>")) << details;
  // "_1_1" stands for the scope separator, so this is n::Box: the "[T]" is no part of the class
  // name.
  EXPECT_TRUE(std::filesystem::exists(dir / "xml/classn_1_1Box.xml"));
  std::string s = TempDir::read(dir / "xml/classn_1_1S.xml");
  // size is declared twice, in the class body and as self.size in __init__. Both must end up as
  // one variable, with the comment from the class body.
  EXPECT_EQ(countOf(s, "<memberdef kind=\"variable\""), 1) << s;
  EXPECT_EQ(memberBrief(s, "size"), "The size.");
  EXPECT_TRUE(contains(s, "<type>Optional[int]</type>")) << s;
  EXPECT_EQ(pagecheck::compoundSchemaComplaints(dir / "xml"), "");
}

TEST(NewerForms, VhdlPackagesInHtmlXmlAndDocBook)
{
  TempDir dir;
  // G appears twice, with a comment in the package and without one in the body. WIDTH and Conv
  // have no comment at all, and EXTRACT_ALL asks for such members too.
  dir.write("p.vhd", "--! Package doc.\n"
                     "package P is\n"
                     "  --! A flag.\n"
                     "  constant FLAG : boolean := TRUE;\n"
                     "  --! A limit.\n"
                     "  constant LIMIT : integer := 4;\n"
                     "  --! The function.\n"
                     "  impure function G (x : integer) return integer;\n"
                     "  --! A record.\n"
                     "  type R is record\n"
                     "    a : integer;\n"
                     "    b : bit;\n"
                     "  end record R;\n"
                     "end package P;\n"
                     "\n"
                     "--! Body.\n"
                     "package body P is\n"
                     "  impure function G (x : integer) return integer is\n"
                     "  begin\n"
                     "    return x;\n"
                     "  end function G;\n"
                     "end package body P;\n"
                     "\n"
                     "--! Generic package.\n"
                     "package GP is\n"
                     "  generic ( WIDTH : integer := 8;\n"
                     "            function Conv(A : integer; B : integer) return integer );\n"
                     "  --! A procedure.\n"
                     "  procedure PR (x : integer);\n"
                     "end package GP;\n");
  dir.write("Revororu", "INPUT = p.vhd\nOPTIMIZE_OUTPUT_VHDL = YES\nEXTRACT_ALL = YES\n"
                        "GENERATE_XML = YES\nGENERATE_DOCBOOK = YES\nGENERATE_LATEX = NO\n"
                        "QUIET = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  // the settings the VHDL option implies are reported; nothing about G or its purity
  EXPECT_FALSE(contains(r.err, "exception list")) << r.err;
  // The search is for a bare part of a word, so it also catches "not documented" and
  // "undocumented".
  EXPECT_FALSE(contains(r.err, "documented")) << r.err;

  std::string html = TempDir::read(dir / "html/classP.html");
  // The purity belongs in a label of its own; the next check makes sure it is not also left
  // trailing the argument list.
  EXPECT_TRUE(contains(html, "[ impure ]")) << html;
  EXPECT_FALSE(contains(html, ") impure")) << html;
  std::string xml = TempDir::read(dir / "xml/classP.xml");
  EXPECT_EQ(memberBrief(xml, "FLAG"), "A flag.");
  EXPECT_EQ(memberBrief(xml, "LIMIT"), "A limit.");
  // the package's own description comes after its members
  std::string own = elementText(xml, "briefdescription", xml.rfind("<briefdescription>"));
  // elementText leaves blanks at both ends, so the same trim as in memberBrief is needed before
  // comparing.
  EXPECT_EQ(std::regex_replace(own, std::regex("^ +| +$"), ""), "Package doc.");
  std::string gp = TempDir::read(dir / "xml/classGP.xml");
  // A generic's definition starts with its name, while that of a constant such as FLAG, checked
  // further down, ends with it.
  EXPECT_TRUE(contains(gp, "<definition>WIDTH integer := 8</definition>")) << gp;
  // The generic function is printed in a normal form: "A : integer; B : integer" loses its blanks,
  // and one is put before the parenthesis.
  EXPECT_TRUE(contains(gp, "<argsstring>function Conv (A:integer;B:integer) return "
                           "integer</argsstring>"))
      << gp;
  std::string gpHtml = TempDir::read(dir / "html/classGP.html");
  EXPECT_TRUE(contains(gpHtml, "WIDTH")) << gpHtml;
  EXPECT_TRUE(contains(gpHtml, "Conv")) << gpHtml;

  // no "%" for a blank and no "#" after a record's elements in a definition, title or
  // paragraph of the exported formats
  static const std::regex plain("<(definition|argsstring|type|title|para)>[^<]*[%#]");
  // The pattern reads from an opening tag to the next tag, so "<type>a%b" matches and so does
  // "<para>x#". The VHDL source above must therefore keep both characters out of its own comments
  // and declarations.
  for (const char *sub : {"xml", "docbook"})
    for (const auto &e : std::filesystem::directory_iterator(dir / sub))
    {
      if (e.path().extension() != ".xml") continue;
      // The match holds iterators into this string, so it needs a name and must outlive the
      // message that prints the match.
      std::string text = TempDir::read(e.path().string());
      std::smatch m;
      EXPECT_FALSE(std::regex_search(text, m, plain)) << e.path() << ": " << m.str();
    }
  // The record's elements are joined by "; " with none after the last: "a : integer;" and "b :
  // bit;" give "a:integer; b:bit".
  EXPECT_TRUE(contains(xml, "<definition>is record R a:integer; b:bit</definition>")) << xml;
  EXPECT_TRUE(contains(xml, "<definition>boolean := TRUE FLAG</definition>")) << xml;
  EXPECT_EQ(pagecheck::compoundSchemaComplaints(dir / "xml"), "");
  EXPECT_EQ(docbookComplaints(dir / "docbook"), "");
  EXPECT_EQ(xhtmlComplaints(dir / "html"), "");
}

} // namespace
