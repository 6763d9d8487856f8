// A group as a user's run writes it: its page with the lists of what it holds and the text
// of its pages, and its section of the tag file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "e2eutil.h"

TEST(GroupPage, PageAndTagFileSectionOfARun)
{
  TempDir dir;
  std::filesystem::create_directories(dir / "src/util");
  dir.write("src/a.h", "/** \\defgroup tools Tools & Helpers\n"
                       " *  The tools.\n"
                       " */\n"
                       "/** \\defgroup sub Sub-tools\n"
                       " *  \\ingroup tools\n"
                       " *  Smaller tools.\n"
                       " */\n"
                       "/** \\file\n"
                       " *  \\ingroup tools\n"
                       " *  A header.\n"
                       " */\n"
                       "/** \\dir src/util\n"
                       " *  \\ingroup tools\n"
                       " *  The utilities.\n"
                       " */\n"
                       "/** \\page usage Using <the> tools\n"
                       " *  \\ingroup tools\n"
                       " *  How to use them.\n"
                       " */\n"
                       "int f(void);\n");
  dir.write("src/util/b.h", "int g(void);\n");
  dir.write("Revororu", "INPUT = src\nRECURSIVE = YES\nGENERATE_LATEX = NO\n"
                        "GENERATE_TAGFILE = project.tag\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;

  // the group's section, whole, with its elements in the order of the page's layout (after
  // the section of the documented file, whose page comes first)
  std::string tag = TempDir::read(dir / "project.tag");
  EXPECT_TRUE(contains(tag, "  </compound>\n"
                            "  <compound kind=\"group\">\n"
                            "    <name>tools</name>\n"
                            "    <title>Tools &amp; Helpers</title>\n"
                            "    <filename>group__tools.html</filename>\n"
                            "    <subgroup>sub</subgroup>\n"
                            "    <dir>src/util</dir>\n"
                            "    <file>a.h</file>\n"
                            "    <page>group__tools</page>\n"
                            "  </compound>\n"
                            "  <compound kind=\"group\">\n"
                            "    <name>sub</name>\n"
                            "    <title>Sub-tools</title>\n"
                            "    <filename>group__sub.html</filename>\n"
                            "  </compound>\n"))
      << tag;
  std::string check = "xmllint --noout '" + (dir / "project.tag") + "' 2>&1";
  EXPECT_EQ(system(check.c_str()), 0) << tag;

  // the page: the three lists, then the text of the group and of its page
  std::string page = TempDir::read(dir / "html/group__tools.html");
  size_t groups = page.find("<a name=\"groups\"></a>");
  size_t dirs = page.find("<a name=\"dirs\"></a>");
  size_t files = page.find("<a name=\"files\"></a>");
  size_t text = page.find("The tools.");
  size_t usage = page.find("Using &lt;the&gt; tools</h3>");
  EXPECT_NE(groups, std::string::npos) << page;
  EXPECT_LT(groups, dirs) << page;
  EXPECT_LT(dirs, files) << page;
  EXPECT_LT(files, text) << page;
  EXPECT_LT(text, usage) << page;
  EXPECT_TRUE(contains(page, "<a class=\"el\" href=\"group__sub.html\">Sub-tools</a>")) << page;
  EXPECT_TRUE(contains(page, "How to use them.")) << page;
  EXPECT_TRUE(std::filesystem::exists(dir / "html/group__sub.html"));
}
