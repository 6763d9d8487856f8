// The DocBook output of two small projects read back by the programs that read DocBook: the
// book with every file it includes must load in xmllint (each XInclude resolved, every xml:id
// unique and an NCName), and the DocBook style sheets must render it to HTML without a message
// (a link to no id among them).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "e2eutil.h"

namespace
{
namespace fs = std::filesystem;
const std::string kExample = QUORVEX_SOURCE_DIR "/examples/basic";
const std::string kFixture = std::string(QUORVEX_TEST_DATA) + "/outputformats";
const char kHtmlStyle[] = "http://docbook.sourceforge.net/release/xsl-ns/current/html/docbook.xsl";

bool havePackage(const std::string &command, const char *package)
{
  if (std::system(command.c_str()) == 0) return true;
  std::cout << "skipped: install " << package << std::endl;
  return false;
}

/** Runs \a cmd in \a dir; its standard output goes to \a out, its standard error to \a err. */
int run(const TempDir &dir, const std::string &cmd, std::string *out, std::string *err)
{
  int raw = std::system(("cd '" + dir.path() + "' && " + cmd + " >.out 2>.err").c_str());
  *out = TempDir::read(dir / ".out");
  *err = TempDir::read(dir / ".err");
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

struct Project
{
  const char *name;
  std::string source;
  std::string extra;   // options after the project's own
  const char *grouped; // a documentation file holding a page in a group
  const char *group;   // what that file says before the page
  std::vector<std::string> expanded; // in the book expanded by XInclude and in its HTML
};

void PrintTo(const Project &p, std::ostream *os)
{
  *os << p.name;
}

class DocbookOutput : public ::testing::TestWithParam<std::tuple<Project, bool>>
{
};

TEST_P(DocbookOutput, BookLoadsAndRenders)
{
  if (!havePackage("command -v xsltproc >/dev/null", "xsltproc") ||
      !havePackage(std::string("xmlcatalog /etc/xml/catalog '") + kHtmlStyle +
                       "' | grep -q '^file:'",
                   "docbook-xsl-ns"))
    GTEST_SKIP();
  const auto &[project, subdirs] = GetParam();
  TempDir dir;
  fs::copy(project.source, dir.path(), fs::copy_options::recursive);
  dir.write(project.grouped, std::string(project.group) +
                                 "/** @page grouped A grouped page\n *  @ingroup measures\n"
                                 " *  Words of the grouped page.\n */\n");
  std::string config = TempDir::read(dir / "Revororu");
  dir.write("Revororu", config +
                            "\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\nHAVE_DOT = NO\n"
                            "GENERATE_TAGFILE =\nGENERATE_DOCBOOK = YES\n"
                            "PROJECT_NAME = \"A & B\"\nCREATE_SUBDIRS = " +
                            (subdirs ? "YES\n" : "NO\n") + project.extra);
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(contains(r.out, "Generating Docbook output...\n")) << r.out;
  EXPECT_TRUE(contains(r.out, "Generating Docbook output for page grouped\n")) << r.out;

  std::string book, lint, html, messages;
  ASSERT_EQ(run(dir, "xmllint --xinclude --nonet out/docbook/index.xml", &book, &lint), 0);
  EXPECT_EQ(lint, "");
  EXPECT_TRUE(contains(book, "<title>A &amp; B</title>")) << book.substr(0, 400);
  EXPECT_EQ(countOf(book, "Words of the grouped page."), 1);
  EXPECT_FALSE(contains(book, "xi:include")); // every inclusion resolved
  EXPECT_EQ(run(dir,
                std::string("xsltproc --xinclude --nonet -o book.html ") + kHtmlStyle +
                    " out/docbook/index.xml",
                &html, &messages),
            0)
      << messages;
  EXPECT_EQ(messages, "");
  html = TempDir::read(dir / "book.html");
  for (const std::string &text : project.expanded)
  {
    EXPECT_TRUE(contains(book, text)) << project.name << ": " << text;
    EXPECT_TRUE(contains(html, text)) << project.name << ": " << text;
  }

  std::string report, schemaErr;
  run(dir, "'" QUORVEX_SOURCE_DIR "/tests/e2e/docbookschema.sh' out/docbook", &report, &schemaErr);
  std::cout << report;
  EXPECT_TRUE(contains(report, "DocBook 5.0 validation") || contains(report, "docbook5-xml"))
      << report << schemaErr;
}

INSTANTIATE_TEST_SUITE_P(
    Projects, DocbookOutput,
    ::testing::Combine(
        ::testing::Values(
            Project{"basic", kExample, "", "doc/grouped.qvx", "",
                    {"geo::Circle class Reference", "circle %.2f, rectangle %.2f", "GEO_VERSION"}},
            Project{"fixture", kFixture, "INPUT = geo.h notes.md grouped.h\n", "grouped.h",
                    "/** @defgroup measures Measures */\n",
                    {"The detailed description of the scaling.", "geo::Figure class Reference",
                     "A grouped page"}}),
        ::testing::Bool()),
    [](const auto &info) {
      return std::string(std::get<0>(info.param).name) +
             (std::get<1>(info.param) ? "Subdirs" : "Flat");
    });

} // namespace
