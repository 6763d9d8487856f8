// A Markdown file in the input becomes a page: the comment scanner's debug output shows
// the page block it was given and what it made of it.
#include <gtest/gtest.h>

#include <cstring>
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

// Headings under a page title taken from the file's first heading: the ones with an id are
// sections at their own level, kept with their ids in every format, and a link to one lands.
// The README is chosen as the main page by its path, as INPUT names it.
TEST(MarkdownFile, HeadingsUnderThePageTitleKeepTheirIds)
{
  const char *text = "# Title\n"
                     "\n"
                     "Intro.\n"
                     "\n"
                     "## Install {#install}\n"
                     "\n"
                     "Steps.\n"
                     "\n"
                     "## Usage\n"
                     "\n"
                     "See [install](#install).\n"
                     "\n"
                     "### Deep {#deep}\n"
                     "\n"
                     "Deeper.\n";
  TempDir dir;
  std::filesystem::create_directories(dir / "src");
  std::filesystem::create_directories(dir / "docs");
  dir.write("src/README.md", text);
  // the same text as a second page, its ids made its own
  std::string second = text;
  for (const char *id : {"install", "deep"})
    for (size_t at; (at = second.find(std::string("#") + id)) != std::string::npos;)
      second.replace(at, std::strlen(id) + 1, std::string("#g") + id);
  dir.write("docs/guide.md", second);
  dir.write("Revororu", "INPUT = src docs\nFILE_PATTERNS = *.md\nUSE_MDFILE_AS_MAINPAGE = "
                        "src/README.md\nQUIET = YES\nGENERATE_XML = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");

  struct Page
  {
    const char *html, *xml, *prefix;
  };
  for (const Page &p : {Page{"index.html", "indexpage.xml", ""},
                        Page{"md_docs_guide.html", "md_docs_guide.xml", "g"}})
  {
    std::string html = TempDir::read(dir / (std::string("html/") + p.html));
    std::string install = std::string(p.prefix) + "install", deep = std::string(p.prefix) + "deep";
    EXPECT_TRUE(contains(html, "<h2><a class=\"anchor\" id=\"" + install + "\"></a>\nInstall</h2>"))
        << html;
    EXPECT_TRUE(contains(html, "<h3><a class=\"anchor\" id=\"" + deep + "\"></a>\nDeep</h3>"))
        << html;
    EXPECT_TRUE(contains(html, "Usage</h2>")) << html;
    EXPECT_TRUE(contains(html, std::string("href=\"") + p.html + "#" + install + "\">install</a>"))
        << html;

    std::string xml = TempDir::read(dir / (std::string("xml/") + p.xml));
    EXPECT_TRUE(contains(xml, "_1" + install + "\">\n<title>Install</title>")) << xml;
    EXPECT_TRUE(contains(xml, "_1" + deep + "\">\n<title>Deep</title>")) << xml;
  }
  std::string latex;
  for (const auto &e : std::filesystem::directory_iterator(dir / "latex"))
    if (e.path().extension() == ".tex") latex += TempDir::read(e.path().string());
  for (const char *heading : {"\\subsection{Install}", "\\subsubsection{Deep}"})
    EXPECT_EQ(countOf(latex, heading), 2) << heading << "\n" << latex;
  EXPECT_EQ(linkComplaints(dir / "html"), "");
  EXPECT_EQ(pagecheck::compoundSchemaComplaints(dir / "xml"), "");
}

// A main-page setting that names no input file says so, once.
TEST(MarkdownFile, MainPageSettingThatMatchesNoInputWarns)
{
  TempDir dir;
  dir.write("README.md", "# Hello\n\nText.\n");
  dir.write("Revororu", "INPUT = README.md\nUSE_MDFILE_AS_MAINPAGE = doc/README.md\nQUIET = YES\n"
                        "GENERATE_LATEX = NO\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "Warning: USE_MDFILE_AS_MAINPAGE names 'doc/README.md', which is not among the "
                   "input files; no main page is taken from it\n");
}
