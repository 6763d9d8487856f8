// Fortran files through a whole run: the progress lines of the input phase, and files that
// break careless readers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "e2eutil.h"
#include "pagecheck.h"

namespace
{

bool endsWith(const std::string &s, const std::string &tail)
{
  // The length test has to come first: with a tail longer than s the subtraction would wrap round
  // and compare would throw out_of_range.
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Searching backwards from position 0 can match only at the start, so a miss does not scan the
// rest of the line.
bool startsWith(const std::string &s, const std::string &head) { return s.rfind(head, 0) == 0; }

TEST(FortranInput, ProgressNamesTheSourceForm)
{
  TempDir dir;
  dir.write("mod.f90", "module m\n  integer :: a; real :: b\nend module m\n");
  // Fixed form goes by columns: the C stands in column 1 and marks a comment, the ampersand in
  // column 6 and continues the SUBROUTINE statement.
  dir.write("old.f", "C     A fixed-form routine\n"
                     "      SUBROUTINE OLD(A,\n"
                     "     &               B)\n"
                     "      END\n");
  // QUIET stays unset, as the checks below read the progress lines from standard output.
  dir.write("Revororu", "INPUT = mod.f90 old.f\nGENERATE_LATEX = NO\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> out = lines(r.out);
  int parsedFree = 0, parsedFixed = 0;
  for (size_t i = 0; i < out.size(); i++)
  {
    if (startsWith(out[i], "Parsing file ") && endsWith(out[i], "/mod.f90..."))
    {
      parsedFree++;
      // For the first line i - 1 would wrap round, hence the test of i. The message is evaluated
      // only on failure, which implies i > 0.
      EXPECT_FALSE(i > 0 && startsWith(out[i - 1], "Prepassing")) << out[i - 1];
    }
    if (startsWith(out[i], "Prepassing fixed form of ") && endsWith(out[i], "/old.f"))
    {
      parsedFixed++;
      // An ASSERT, since the next check reads out[i + 1] and must not run past the end.
      ASSERT_LT(i + 1, out.size());
      EXPECT_TRUE(startsWith(out[i + 1], "Parsing file ") && endsWith(out[i + 1], "/old.f..."))
          << out[i + 1];
    }
  }
  // The checks in the loop pass unnoticed if no line matches; the counts catch a missing progress
  // line as well as a repeated one.
  EXPECT_EQ(parsedFree, 1) << r.out;
  EXPECT_EQ(parsedFixed, 1) << r.out;
}

// Bytes of every value from a fixed generator: the same file on every run.
std::string binaryBytes(size_t n)
{
  std::string s(n, '\0');
  // A xorshift generator: the state must not start at zero, or it would stay zero for good. The
  // unsigned 32-bit type drops the bits shifted out, so platforms agree; the first byte is 0x63.
  uint32_t x = 2463534242u;
  for (char &c : s)
  {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    c = (char)(x & 0xff);
  }
  return s;
}

TEST(FortranInput, HostileFilesEndTheRunNormally)
{
  TempDir dir;
  dir.write("binary.f90", binaryBytes(200000));
  // The length is given explicitly, because a string built from a literal would end at its first
  // NUL.
  dir.write("nul.f", std::string(100000, '\0'));
  // one line of a megabyte: semicolons, quotes, ampersands and comment marks
  std::string line;
  // Marks inside the quotes are plain text and the same marks outside are not, so a reader has to
  // keep track of both kinds of quote. The loop stops at the first length of 1048576 or more.
  while (line.size() < (1u << 20))
    line += "a = 'x;&' ; b = \"!<\" & ; ! c;\t&&;";
  dir.write("long.f90", line + "\n" + "&\n" + std::string(1 << 20, '&') + "\n");
  dir.write("Revororu", "INPUT = binary.f90 nul.f long.f90\nGENERATE_HTML = NO\n"
                        "GENERATE_LATEX = NO\nGENERATE_XML = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(contains(r.out, "/long.f90...")) << r.out;
  // whatever is reported names a file and a line
  std::regex located("^[^:]+:[0-9]+: .*");
  // regex_match must cover the whole line: "/tmp/a/long.f90:1: Warning: x" passes, "Error: x" does
  // not, for lack of a number. No output at all passes too.
  for (const std::string &l : lines(r.err))
    EXPECT_TRUE(std::regex_match(l, located)) << l;
}

// A free-form module with a type, a generic interface, documented procedures and an argument
// whose documentation contradicts its intent, a program that uses it, and a fixed-form file.
TEST(FortranInput, ProjectSymbols)
{
  TempDir dir;
  // The macro must expand to a string literal, as it is joined to the path at compile time. The
  // sources are copied, so the run works in the temporary directory.
  const std::string src = QUORVEX_SOURCE_DIR "/tests/e2e/fortranproject/";
  for (const char *f : {"geometry.f90", "user.f90", "legacy.f"})
    dir.write(f, TempDir::read(src + f));
  dir.write("Revororu", "INPUT = geometry.f90 user.f90 legacy.f\nSOURCE_BROWSER = YES\n"
                        "GENERATE_LATEX = NO\n");
  RunResult r = runQuorvex(dir, "-m Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  // Compared letter for letter. The 24 is a line of geometry.f90, so adding or removing lines
  // above it there means changing the number here.
  EXPECT_TRUE(contains(r.err, "geometry.f90:24: Warning: inconsistency between intent attribute "
                              "and documenation for variable: v\n"))
      << r.err;
  std::string sql = TempDir::read(dir / "symbols.sql");
  // Fragments of rows, with their quotes and commas. In the page names "_1_1" stands for "::", so
  // geometry::area is found under interfacegeometry_1_1area.html.
  for (const char *row : {"'classgeometry.html','geometry::circle'",
                          "'interfacegeometry_1_1area.html','classgeometry.html','geometry::area'",
                          "'interfacegeometry_1_1area.html','circle_area'",
                          "'classgeometry.html','circle_area'", "'classgeometry.html','scale'",
                          "'main'", "'legacy'"})
  {
    EXPECT_TRUE(contains(sql, row)) << row << "\n" << sql;
  }
  EXPECT_TRUE(contains(sql, "'classgeometry.html','','geometry'")) << sql;
}

// The bindings of a type as written: a comment after a binding documents it, "name => impl"
// is one binding, and an operator keeps its name, in the pages, the XML and the tag file.
TEST(FortranInput, TypeBoundProceduresAsWritten)
{
  TempDir dir;
  dir.write("m2.f90", "!> Mod.\n"
                      "module m2\n"
                      "  implicit none\n"
                      "  !> A type.\n"
                      "  type :: vec\n"
                      "     real :: x !< the x\n"
                      "   contains\n"
                      "     procedure, pass(self) :: grow => grow_impl !< grows it\n"
                      "     procedure :: add\n"
                      "     generic :: operator(+) => add !< adds two\n"
                      "     final :: cleanup\n"
                      "  end type vec\n"
                      "contains\n"
                      "  !> Grow. @param self s\n"
                      "  subroutine grow_impl(self)\n"
                      "    class(vec), intent(inout) :: self\n"
                      "  end subroutine\n"
                      "  !> Add. @param a a @param b b @return c\n"
                      "  function add(a, b) result(c)\n"
                      "    class(vec), intent(in) :: a, b\n"
                      "    type(vec) :: c\n"
                      "  end function\n"
                      "  !> Clean. @param s s\n"
                      "  subroutine cleanup(s)\n"
                      "    type(vec) :: s\n"
                      "  end subroutine\n"
                      "end module m2\n");
  dir.write("Revororu", "INPUT = m2.f90\nEXTRACT_ALL = YES\nGENERATE_LATEX = NO\n"
                        "GENERATE_XML = YES\nGENERATE_TAGFILE = m2.tag\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  // Without its first letter the word matches both "Warning" and "warning".
  EXPECT_FALSE(contains(r.err, "arning")) << r.err;

  // In sorted order, to compare equal with what namesIn returns. The final procedure counts as a
  // member, while grow_impl is missing on purpose: the type lists the binding's name, not its
  // implementation. A member listed twice fails the comparison too.
  const std::vector<std::string> members = {"add", "cleanup", "grow", "operator(+)", "x"};
  // Collects the first capture group of the matches; sorting makes the order within the output
  // irrelevant.
  auto namesIn = [](const std::string &text, const std::regex &re)
  {
    std::vector<std::string> names;
    for (std::sregex_iterator it(text.begin(), text.end(), re), end; it != end; ++it)
      names.push_back((*it)[1]);
    std::sort(names.begin(), names.end());
    return names;
  };
  std::string html = TempDir::read(dir / "html/structm2_1_1vec.html");
  EXPECT_EQ(namesIn(html, std::regex("class=\"memItemRight\" valign=\"bottom\"><a class=\"el\" "
                                     "href=\"[^\"]*\">([^<]*)</a>")),
            members)
      << html;
  for (const char *text : {"<p>grows it </p>", "<p>adds two </p>"})
    EXPECT_TRUE(contains(html, text)) << text;
  EXPECT_EQ(xhtmlComplaints(dir / "html"), "");
  EXPECT_EQ(linkComplaints(dir / "html"), "");
  std::string xml = TempDir::read(dir / "xml/structm2_1_1vec.xml");
  // The blanks select by nesting depth: names indented by fewer than eight are left out, such as
  // one belonging to an outer element.
  EXPECT_EQ(namesIn(xml, std::regex("        <name>([^<]*)</name>")), members) << xml;
  // The first text spans two lines, which ties the "=> grow_impl" part to the member named grow.
  for (const char *text : {"<argsstring>=&gt; grow_impl</argsstring>\n        <name>grow</name>",
                           "<para>grows it </para>", "<para>adds two </para>"})
    EXPECT_TRUE(contains(xml, text)) << text;
  std::string tag = TempDir::read(dir / "m2.tag");
  // Cut down to the entry of this one type, or names from other compounds would be counted. The
  // cut starts at the type's own name tag, so no blanks precede it and the pattern below skips it.
  // If the type is missing, substr throws and the test fails.
  std::string vecTag = tag.substr(tag.find("<name>m2::vec</name>"));
  vecTag = vecTag.substr(0, vecTag.find("</compound>"));
  EXPECT_EQ(namesIn(vecTag, std::regex("      <name>([^<]*)</name>")), members) << vecTag;
}

} // namespace
