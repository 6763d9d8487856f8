// A Markdown file in the input becomes a page: the comment scanner's debug output shows
// the page block it was given and what it made of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2eutil.h"
#include "pagecheck.h"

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

// A project's README as the main page, with a page of its docs/ folder and a header: the code
// blocks its writers fence with backticks or tildes are code, commands keep their "--", and
// the links between the pages and to the header land.
TEST(MarkdownFile, ReadmeWithDocsFolderAndHeader)
{
  TempDir dir;
  std::filesystem::create_directories(dir / "docs");
  dir.write("README.md", "My Project\n"
                         "==========\n"
                         "\n"
                         "Build it:\n"
                         "\n"
                         "```sh\n"
                         "cmake -S . -B build && cmake --build build\n"
                         "```\n"
                         "\n"
                         "1. Install it:\n"
                         "   ~~~\n"
                         "   cmake --install build\n"
                         "   ~~~\n"
                         "2. Read [the guide](docs/guide.md), the header [`api.h`](api.h)\n"
                         "   and its [f](api.h#f).\n"
                         "\n"
                         "> ```\n"
                         "> quoted -- code\n"
                         "> ```\n"
                         "\n"
                         "# Install {#install}\n"
                         "\n"
                         "````\n"
                         "make -- all\n"
                         "`````\n");
  dir.write("docs/guide.md", "# The guide\n"
                             "\n"
                             "Back to [install](../README.md#install) or [the top](../README.md).\n"
                             "\n"
                             "```c\n"
                             "int x = a--;\n"
                             "```\n");
  dir.write("api.h", "/** \\file\n * The API.\n */\n/** F. */\nvoid f(void);\n");
  dir.write("Revororu", "INPUT = README.md docs api.h\nUSE_MDFILE_AS_MAINPAGE = README.md\n"
                        "QUIET = YES\nGENERATE_LATEX = NO\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");

  std::string index = TempDir::read(dir / "html/index.html");
  std::string guide = TempDir::read(dir / "html/md_docs_guide.html");
  for (const std::string *page : {&index, &guide})
  {
    EXPECT_FALSE(contains(*page, "```")) << *page;
    EXPECT_FALSE(contains(*page, "~~~")) << *page;
    EXPECT_FALSE(contains(*page, "&ndash;")) << *page;
    EXPECT_FALSE(contains(*page, "<div class=\"line\"></div>")) << *page;
  }
  EXPECT_EQ(countOf(index, "<div class=\"fragment\">"), 4) << index;
  for (const char *code :
       {"cmake --build build", "cmake --install build", "quoted -- code", "make -- all"})
    EXPECT_TRUE(contains(index, code)) << code;
  EXPECT_TRUE(contains(guide, "a--;")) << guide;

  EXPECT_TRUE(contains(index, "<a class=\"el\" href=\"md_docs_guide.html\">the guide</a>"))
      << index;
  EXPECT_TRUE(contains(index, "<a class=\"el\" href=\"api_8h.html\"><code>api.h</code></a>"))
      << index;
  EXPECT_TRUE(contains(index, "<a class=\"el\" href=\"api_8h.html\">f</a>")) << index;
  EXPECT_TRUE(contains(guide, "<a class=\"el\" href=\"index.html#install\">install</a>")) << guide;
  EXPECT_TRUE(contains(guide, "<a class=\"el\" href=\"index.html\">the top</a>")) << guide;
  EXPECT_EQ(linkComplaints(dir / "html"), "");
  EXPECT_EQ(xhtmlComplaints(dir / "html"), "");
}
