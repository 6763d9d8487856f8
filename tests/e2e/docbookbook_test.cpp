// A DocBook book as its readers take it: every file well-formed, every xml:id an NCName that
// stands once in the book, every link landing on an xml:id of the book, and the book with its
// inclusions keeping to the DocBook 5.0 schema. Documented are the example project and a
// fixture of the members that summaries and texts link to (undocumented defines and class
// variables, members of member groups, cross-reference items, anchors) and of the shapes
// DocBook is strict about (template heads, simple sections, parameter tables, code in
// preformatted text, a table without rows, inherited paragraphs, empty classes, namespaces,
// pages and enumerations, a verbatim include, made-up namespaces of using directives and
// imports).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2eutil.h"
#include "pagecheck.h"

namespace
{
namespace fs = std::filesystem;

struct Book
{
  const char *name;
  std::string source;
  std::vector<std::string> ids; // xml:ids the book must hold (links to them are checked too)
};

void PrintTo(const Book &b, std::ostream *os)
{
  *os << b.name;
}

class DocbookBook : public ::testing::TestWithParam<Book>
{
};

TEST_P(DocbookBook, FilesIdsLinksAndSchemaHold)
{
  const Book &book = GetParam();
  TempDir dir;
  fs::copy(book.source, dir.path(), fs::copy_options::recursive);
  std::string config = TempDir::read(dir / "Revororu");
  dir.write("Revororu", config + "\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\nHAVE_DOT = NO\n"
                                 "GENERATE_TAGFILE =\nGENERATE_DOCBOOK = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  std::string docbook = dir.path() + "/out/docbook";
  EXPECT_EQ(docbookComplaints(docbook), "");
  std::string expanded =
      capture("xmllint --xinclude --nonet '" + docbook + "/index.xml' 2>/dev/null");
  for (const std::string &id : book.ids)
    EXPECT_TRUE(contains(expanded, " xml:id=\"" + id + "\"")) << id;
}

const std::string kFixture = std::string(QUORVEX_TEST_DATA) + "/docbookbook";

INSTANTIATE_TEST_SUITE_P(
    Books, DocbookBook,
    ::testing::Values(Book{"basic", QUORVEX_SOURCE_DIR "/examples/basic", {}},
                      // the cross-reference lists' items and an anchor of a page
                      Book{"fixture",
                           kFixture,
                           {"deprecated_1_deprecated000001", "todo_1_todo000001", "notes_1spot"}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
