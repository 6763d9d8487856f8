// The source browser made by htags (GNU global) instead of our own source pages.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "e2eutil.h"

// Documents a small C file with htags as the source browser and follows each link from the file's
// page into the pages htags made. A link counts only if its target shows the function, and at
// least one must lead to an existing line anchor.
TEST(Htags, SourceLinksPointIntoTheBrowser)
{
  if (system("command -v htags >/dev/null 2>&1") != 0) GTEST_SKIP() << "htags is not installed";
  TempDir dir;
  std::filesystem::create_directories(dir / "src");
  dir.write("src/a.c", "/** \\file\n * A file.\n */\n/** Adds one. */\nint add(int a)\n{\n"
                       "  return a + 1;\n}\n");
  dir.write("Revororu", "INPUT = src\nSOURCE_BROWSER = YES\nUSE_HTAGS = YES\n"
                        "GENERATE_LATEX = NO\nPROJECT_NAME = Demo\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(contains(r.err, "htags(1)")) << r.err;
  EXPECT_TRUE(contains(TempDir::read(dir / "html/HTML/FILEMAP"), "a.c\t")) << r.err;
  // our own source page is not written
  EXPECT_EQ(TempDir::read(dir / "html/a_8c_source.html"), "<missing>");

  std::string page = TempDir::read(dir / "html/a_8c.html");
  std::regex link("href=\"(HTML/S/[0-9]+\\.html)(#L[0-9]+)?\"");
  int links = 0;
  bool lineLink = false;
  for (std::sregex_iterator it(page.begin(), page.end(), link), end; it != end; ++it, ++links)
  {
    // Group 1 is the page, relative to html; group 2 is the anchor, which may be absent.
    std::string target = TempDir::read(dir / "html/" + (*it)[1].str());
    EXPECT_TRUE(contains(target, "add(")) << (*it)[0];
    if ((*it)[2].matched)
    {
      lineLink = true;
      // substr(1) drops the #, so "#L5" is looked for as id='L5'.
      EXPECT_TRUE(contains(target, "id='" + (*it)[2].str().substr(1) + "'")) << (*it)[0];
    }
  }
  EXPECT_GE(links, 2) << page;
  EXPECT_TRUE(lineLink) << "no link to a line of the definition";
}
