// A Markdown file in the input becomes a page: the comment scanner's debug output shows
// the page block it was given and what it made of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2eutil.h"

TEST(MarkdownFile, BecomesAPageBlock)
{
  TempDir dir;
  std::filesystem::create_directories(dir / "docs");
  dir.write("docs/guide.md", "User Guide\n==========\n\nRead *this* first.\n\\todo Finish.\n");
  dir.write("Revororu", "INPUT = docs\nFILE_PATTERNS = *.md\nQUIET = YES\nGENERATE_LATEX = NO\n");
  RunResult r = runQuorvex(dir, "-d commentscan Revororu");
  EXPECT_EQ(r.status, 0) << r.err;
  std::string all = r.out + r.err;
  EXPECT_TRUE(
      contains(all, "CommentScanner: " + (dir / "docs/guide.md") +
                        ":1\n"
                        "input=[\n@page md_docs_guide User Guide\n\n\nRead *this* first.\n"))
      << all;
  EXPECT_TRUE(contains(all, "docs=[line=4\nRead <em>this</em> first.\n\\xrefitem todo 1.]")) << all;
}
