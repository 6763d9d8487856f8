// "-w html": the built-in templates a user starts a page design from.
#include <gtest/gtest.h>

#include <string>

#include "e2eutil.h"

// Exports the header, footer and style sheet templates and compares them with the resource files
// they come from. Header and footer must keep their keywords for a later run to fill in, whereas
// the style sheet comes out finished.
TEST(HtmlExport, TemplatesKeepTheirKeywordsAndBlocks)
{
  TempDir dir;
  RunResult r = runQuorvex(dir, "-w html h.html f.html s.css");
  ASSERT_EQ(r.status, 0) << r.err;
  std::string header = readFile(dir / "h.html");
  std::string footer = readFile(dir / "f.html");
  const std::string res = QUORVEX_SOURCE_DIR "/resources/html/";
  // The export differs from the resource by exactly one line in front, which names the version.
  EXPECT_EQ(header, "<!-- HTML header for quorvex " QUORVEX_VERSION "-->\n" +
                        readFile(res + "header.html"));
  EXPECT_EQ(footer, "<!-- HTML footer for quorvex " QUORVEX_VERSION "-->\n" +
                        readFile(res + "footer.html"));
  for (const char *kw :
       {"$title", "$projectname", "$treeview", "$search", "$mathjax", "$relpath^", "$stylesheet",
        "$extrastylesheet", "$searchbox", "<!--BEGIN TITLEAREA-->", "<!--BEGIN !PROJECT_NAME-->",
        "<!--END PROJECT_LOGO-->", "<!--END DISABLE_INDEX-->"})
    EXPECT_TRUE(contains(header, kw)) << kw;
  std::string css = readFile(dir / "s.css");
  EXPECT_TRUE(contains(css, ".memitem")) << css.substr(0, 200);
  // No colour marker or version keyword may remain, since this sheet is ready for use.
  EXPECT_FALSE(contains(css, "##"));
  EXPECT_FALSE(contains(css, "$quorvexversion"));
  EXPECT_TRUE(contains(css, "quorvex " QUORVEX_VERSION));
  for (const char *kw : {"$navpath", "$generatedby", "$quorvexversion", "$relpath^",
                         "<!--BEGIN GENERATE_TREEVIEW-->", "<!--END !GENERATE_TREEVIEW-->"})
    EXPECT_TRUE(contains(footer, kw)) << kw;
}
