// A VHDL-mode run whose class list adds the design-overview tab while the index pages are
// being written: every index after it is written, and nothing is freed twice; and its
// constraints tab, which leads to the constraint file's page; and the design unit list of a
// design of packages alone, which lists nothing and stays a valid page.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2eutil.h"
#include "pagecheck.h"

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

TEST(VhdlNavigation, ConstraintsTabLeadsToTheConstraintFilePage)
{
  auto write = [](const TempDir &dir)
  {
    dir.write("top.vhd", "--! A unit.\nentity top is\n  port (clk : in bit);\nend top;\n"
                         "--! Its body.\narchitecture rtl of top is\nbegin\nend rtl;\n");
    dir.write("pins.ucf", "#! the clock pin\nNET \"clk\" LOC = P55;\n");
  };
  const std::string options = "INPUT = top.vhd pins.ucf\nQUIET = YES\nOPTIMIZE_OUTPUT_VHDL = YES\n"
                              "HAVE_DOT = YES\nDOT_IMAGE_FORMAT = svg\nGENERATE_LATEX = NO\n"
                              "GENERATE_TREEVIEW = YES\n";
  struct Case
  {
    const char *extra;
    bool tab; // the constraint file has a page, and the class list a tab leading to it
  } cases[] = {{"EXTRACT_ALL = YES\n", true}, {"", false}};
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.extra);
    TempDir dir;
    write(dir);
    dir.write("Revororu", options + c.extra);
    RunResult r = runQuorvex(dir, "Revororu");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(contains(r.err, "AddressSanitizer")) << r.err;
    std::string annotated = TempDir::read(dir / "html/annotated.html");
    EXPECT_EQ(countOf(annotated, "<a href=\"pins_8ucf.html\"><span>Constraints</span></a>"),
              c.tab ? 1 : 0)
        << annotated;
    EXPECT_EQ(std::filesystem::exists(dir / "html/pins_8ucf.html"), c.tab);
    if (c.tab)
    {
      std::string page = TempDir::read(dir / "html/pins_8ucf.html");
      EXPECT_TRUE(contains(page, "P55")) << page;
      EXPECT_TRUE(contains(page, "the clock pin")) << page;
    }
  }
}

TEST(VhdlNavigation, DesignUnitListOfPackagesAloneIsAValidPage)
{
  const char *const kPackage = "package p is\n  function f(a : integer) return integer;\n"
                               "end package p;\npackage body p is\n  --! Gives a back.\n"
                               "  function f(a : integer) return integer is\n  begin\n"
                               "    return a;\n  end function f;\nend package body p;\n";
  struct Case
  {
    const char *name;
    std::string source;
    bool rows; // the list names a unit
  } cases[] = {
      // the package's body is linkable through its documented function, so the list's page
      // is written, but the list leaves packages and their bodies out
      {"packages only", kPackage, false},
      {"an entity too",
       std::string(kPackage) + "--! A unit.\nentity e is\n  port (clk : in bit);\nend entity e;\n",
       true},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.name);
    TempDir dir;
    dir.write("p.vhd", c.source);
    dir.write("Revororu", "INPUT = p.vhd\nQUIET = YES\nOPTIMIZE_OUTPUT_VHDL = YES\n"
                          "GENERATE_LATEX = NO\n");
    RunResult r = runQuorvex(dir, "Revororu");
    ASSERT_EQ(r.status, 0) << r.err;
    std::string annotated = TempDir::read(dir / "html/annotated.html");
    EXPECT_TRUE(contains(annotated, "Design Unit List")) << annotated;
    EXPECT_EQ(contains(annotated, "<table class=\"directory\">"), c.rows) << annotated;
    EXPECT_EQ(contains(annotated, "classe.html"), c.rows) << annotated;
    if (system("command -v xmllint >/dev/null 2>&1") != 0) continue;
    EXPECT_EQ(xhtmlComplaints(dir / "html"), "");
    EXPECT_EQ(linkComplaints(dir / "html"), "");
  }
}
