// A VHDL-mode run whose class list adds the design-overview tab while the index pages are
// being written: every index after it is written, and nothing is freed twice.
#include <gtest/gtest.h>

#include <string>

#include "e2eutil.h"

TEST(VhdlNavigation, OverviewTabAddedDuringTheIndexWalk)
{
  TempDir dir;
  dir.write("h.h", "/** \\file */\n/** A unit. */ class Top {};\n/** Another. */ class Pkg {};\n");
  dir.write("Revororu", "INPUT = h.h\nQUIET = YES\nOPTIMIZE_OUTPUT_VHDL = YES\n"
                        "HAVE_DOT = YES\nDOT_IMAGE_FORMAT = svg\nGENERATE_LATEX = NO\n"
                        "GENERATE_TREEVIEW = YES\nSEARCHENGINE = NO\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(contains(r.err, "AddressSanitizer")) << r.err;
  std::string annotated = TempDir::read(dir / "html/annotated.html");
  EXPECT_TRUE(contains(annotated, "Design Unit List")) << annotated;
  // the indexes after the class list are written too
  EXPECT_TRUE(contains(TempDir::read(dir / "html/files.html"), "h.h"));
  // the class list page and the pages after it show the new tab, once
  EXPECT_EQ(countOf(annotated, "<a href=\"vhdl_design_overview.html\">"), 1) << annotated;
  EXPECT_EQ(
      countOf(TempDir::read(dir / "html/classes.html"), "<a href=\"vhdl_design_overview.html\">"),
      1);
}
