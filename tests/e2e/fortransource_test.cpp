// Fortran files in free and fixed form, next to a Python file, through a whole run with
// SOURCE_BROWSER: every source page is well-formed HTML, every line carries its anchor, and
// the tokens carry their font classes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "e2eutil.h"
#include "pagecheck.h"
#include "sourcepage.h"

namespace
{

// Runs the program over small Fortran projects with SOURCE_BROWSER on and compares the HTML it
// writes with literal fragments. The first test writes its sources inline and describes each
// expected page as one table row, which expectSourcePage checks against the output directory. The
// second copies fixture files into the temporary directory and follows a link from a source page
// to the page of the module it names. Both stop at a failed run, because the later checks read
// pages that only a finished run leaves behind.
TEST(FortranSource, SourcePagesHaveAnchoredLinesAndFontClasses)
{
  TempDir dir;
  // The text makes 13 lines, and the last one, "endmodule", has no newline at its end, so an
  // unterminated final line is covered too. The mixed-case "If" and "Then" and the ".and." inside
  // a string check that keywords match in either case and that strings stay whole.
  dir.write("shapes.f90", "!> A module.\n"
                          "module shapes\n"
                          "  use iso_c_binding, only: c_int\n"
                          "  implicit none\n"
                          "contains\n"
                          "  real function dist(a)\n"
                          "    real(8), intent(in) :: a\n"
                          "    If (a > 0 .and. a < 1) Then\n"
                          "      print *, 'a .and. b' ! say it\n"
                          "    end if\n"
                          "  end function dist\n"
                          "#ifdef X\n"
                          "endmodule");
  // Columns matter in fixed form: a C in column 1 makes the line a comment, and the & in column 6
  // makes ", M" a continuation of the INTEGER statement. Changing the leading blanks changes what
  // the lines mean.
  dir.write("old.f", "C     A fixed-form routine\n"
                     "      SUBROUTINE OLD(N)\n"
                     "      INTEGER N\n"
                     "     &, M\n"
                     "      ENDIF\n"
                     "      END\n");
  dir.write("a.py", "def f(x):\n    return x  # done\n");
  dir.write("Revororu", "INPUT = shapes.f90 old.f a.py\nSOURCE_BROWSER = YES\n"
                        "GENERATE_LATEX = NO\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;

  // The number in a row equals the line count of the source written above, so adding a line to a
  // source means raising it. Fragments are compared in escaped form: > is &gt; and a single quote
  // is &#39;.
  const SourcePage pages[] = {
      {"shapes_8f90_source.html",
       13,
       {"<span class=\"comment\">!&gt; A module.</span>",
        // the module is read as a class now, so its name links to its page
        "<span class=\"keyword\">module</span> <a class=\"code\" href=\"classshapes.html\">shapes</a>",
        "<span class=\"keywordtype\">use </span>iso_c_binding<span class=\"keywordtype\">, "
        "only</span>: c_int",
        "<span class=\"keywordtype\">implicit none</span>",
        "<span class=\"keyword\">contains</span>",
        "<span class=\"keyword\">real </span><span class=\"keyword\">function </span>dist(a)",
        "<span class=\"keywordtype\">real(8)</span>, <span class=\"keywordtype\">intent(in)</span>",
        "<span class=\"keywordflow\">If</span> (a &gt; 0 .and. a &lt; 1) "
        "<span class=\"keywordflow\">Then</span>",
        "<span class=\"stringliteral\">&#39;a .and. b&#39;</span> "
        "<span class=\"comment\">! say it</span>",
        "<span class=\"keywordflow\">end if</span>",
        "<span class=\"keyword\">  end function </span>dist",
        "<span class=\"preprocessor\">#ifdef X</span>",
        "<span class=\"keyword\">endmodule</span>"}},
      {"old_8f_source.html",
       6,
       {"<span class=\"comment\">C     A fixed-form routine</span>",
        "<span class=\"keyword\">SUBROUTINE </span>OLD(N)",
        "<span class=\"keywordtype\">INTEGER</span> N", "     &amp;, M",
        "<span class=\"keywordflow\">ENDIF</span>", "<span class=\"keywordflow\">END</span>"}},
      {"a_8py_source.html",
       2,
       {"<span class=\"keyword\">def </span>", "<span class=\"keywordflow\">return</span>",
        "<span class=\"comment\"># done</span>"}},
  };
  for (const SourcePage &p : pages)
    expectSourcePage(dir, p);
}

// A program that uses a documented module: the module's name links to the module's page.
TEST(FortranSource, UseStatementLinksTheModule)
{
  TempDir dir;
  // QUORVEX_SOURCE_DIR has to expand to a string literal, since it is joined to the path by
  // literal concatenation.
  const std::string src = QUORVEX_SOURCE_DIR "/tests/e2e/fortranproject/";
  for (const char *f : {"geometry.f90", "user.f90"})
    dir.write(f, TempDir::read(src + f));
  dir.write("Revororu", "INPUT = geometry.f90 user.f90\nSOURCE_BROWSER = YES\nGENERATE_LATEX = NO\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  std::string page = TempDir::read(dir / "html/user_8f90_source.html");
  // The blank after "use" belongs inside the keyword's span, so the link must follow the closing
  // tag directly.
  EXPECT_TRUE(contains(page, "<span class=\"keywordtype\">use </span>"
                             "<a class=\"code\" href=\"classgeometry.html\">geometry</a>"))
      << page;
  EXPECT_TRUE(contains(TempDir::read(dir / "html/classgeometry.html"), "Shapes and their areas."));
  EXPECT_EQ(xhtmlComplaints(dir / "html"), "");
  EXPECT_EQ(linkComplaints(dir / "html"), "");
}

} // namespace
