// A DocBook book as its readers take it: every file well-formed, every xml:id an NCName that
// stands once in the book, every link landing on an xml:id of the book, and the book with its
// inclusions keeping to the DocBook 5.0 schema. Documented are the example project and a
// fixture of the members that summaries and texts link to (undocumented defines and class
// variables, members of member groups, cross-reference items, anchors) and of the shapes
// DocBook is strict about (template heads, simple sections, parameter tables, code in
// preformatted text, a table without rows, inherited paragraphs, empty classes, namespaces,
// pages and enumerations, a verbatim include, made-up namespaces of using directives and
// imports, a link whose target is written with two fragment marks).
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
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
                           {"deprecated_1_deprecated000001", "todo_1_todo000001", "notes_1spot",
                            // anchors written as HTML, of each page that shows them
                            "classA_1x", "classB_1x", "classB_1p", "classC_1c"}}),
    [](const auto &info) { return std::string(info.param.name); });

/** What the first group of \a pattern matches more than once in \a text, added to \a twice;
 *  \a seen holds what was matched before. */
void collectRepeated(const std::string &text, const std::regex &pattern,
                     std::set<std::string> &seen, std::set<std::string> &twice)
{
  for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
    if (!seen.insert((*it)[1].str()).second) twice.insert((*it)[1].str());
}

/** What the first group of \a pattern matches more than once in the files below \a dir
 *  whose name ends in \a ext. */
std::set<std::string> repeated(const std::string &dir, const std::string &ext,
                               const std::string &pattern)
{
  std::set<std::string> seen, twice;
  const std::regex value(pattern);
  for (const auto &e : fs::recursive_directory_iterator(dir))
    if (e.path().extension() == ext)
      collectRepeated(TempDir::read(e.path().string()), value, seen, twice);
  return twice;
}

// The fixture's HTML anchors, lists with empty items, remark of several symbols and
// preformatted lines, in the formats beside DocBook: each id stands once in its output,
// links to an anchor of the text's page reach it, the list of deprecated symbols is a valid
// page with one entry per remark, and the lines of the block stay lines.
TEST(DocbookBookFixture, AnchorsListsAndPreformattedLinesInTheOtherFormats)
{
  TempDir dir;
  fs::copy(kFixture, dir.path(), fs::copy_options::recursive);
  std::string config = TempDir::read(dir / "Revororu");
  dir.write("Revororu", config + "\nGENERATE_HTML = YES\nGENERATE_LATEX = YES\n"
                                 "GENERATE_RTF = YES\nGENERATE_XML = YES\nGENERATE_MAN = YES\n"
                                 "HAVE_DOT = NO\nGENERATE_TAGFILE =\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  std::string out = dir.path() + "/out";

  EXPECT_EQ(xhtmlComplaints(out + "/html"), "");
  std::string deprecated = TempDir::read(out + "/html/deprecated.html");
  EXPECT_EQ(countOf(deprecated, "id=\"_deprecated000002\""), 1) << deprecated;
  EXPECT_EQ(countOf(deprecated, "<dt>"), 2) << deprecated;
  // HTML keeps the names as written
  EXPECT_TRUE(contains(TempDir::read(out + "/html/classA.html"), "id=\"x\""));

  EXPECT_EQ(repeated(out + "/xml", ".xml", "<anchor id=\"([^\"]*)\""), std::set<std::string>{});
  std::string classA = TempDir::read(out + "/xml/classA.xml");
  EXPECT_TRUE(contains(classA, "<anchor id=\"classA_1x\"/>")) << classA;
  EXPECT_TRUE(contains(classA, "<ref refid=\"classA_1x\" kindref=\"member\">here</ref>")) << classA;

  EXPECT_EQ(repeated(out + "/latex", ".tex", "\\\\label\\{([^}]*)\\}"), std::set<std::string>{});
  std::string latexA = TempDir::read(out + "/latex/classA.tex");
  EXPECT_TRUE(contains(latexA, "\\label{classA_x}")) << latexA;
  EXPECT_TRUE(contains(latexA, "\\hyperlink{classA_x}{here}")) << latexA;
  // a brief on its class's page and in the file's list of classes
  EXPECT_TRUE(contains(TempDir::read(out + "/latex/classC.tex"), "\\label{classC_c}"));
  EXPECT_TRUE(contains(TempDir::read(out + "/latex/anchors_8h.tex"), "\\label{anchors_8h_c}"));
  std::string latexLists = TempDir::read(out + "/latex/classLists.tex");
  EXPECT_TRUE(contains(latexLists, "// first\n  int b = 2; // second\n")) << latexLists;

  std::string rtf = TempDir::read(out + "/rtf/refman.rtf");
  std::set<std::string> marks, twice;
  collectRepeated(rtf, std::regex("\\\\bkmkstart ([^}]*)\\}"), marks, twice);
  EXPECT_EQ(twice, std::set<std::string>{});
  EXPECT_TRUE(contains(rtf, "int a = 1; // first\\par\n")) << rtf;

  std::string man = TempDir::read(out + "/man/man3/Lists.3");
  EXPECT_TRUE(contains(man, "// first\n  int b = 2; // second\n")) << man;
}

// A member group of a module is shown on the module's page and on its file's page: an anchor
// in its text stands once in the book, where the book meets it first, and the links to it,
// from both pages, land there; the book keeps to the schema.
TEST(DocbookBookAnchors, AnAnchorOfAMemberGroupStandsOnceInTheBook)
{
  TempDir dir;
  dir.write("core_c.h", "/** @file core_c.h The C interface of a module. */\n"
                        "\n"
                        "/** @defgroup core_c C structures and operations\n"
                        " *  @{\n"
                        " */\n"
                        "\n"
                        "/** @name Flags for covariance\n"
                        " *  @anchor core_c_CovarFlags\n"
                        " *  The flags, see @ref core_c_CovarFlags \"the list\".\n"
                        " *  @{\n"
                        " */\n"
                        "/** Scrambled. */\n"
                        "#define CV_COVAR_SCRAMBLED 0\n"
                        "/** Normal. */\n"
                        "#define CV_COVAR_NORMAL 1\n"
                        "/** @} */\n"
                        "\n"
                        "/** Computes covariance; flags as in @ref core_c_CovarFlags. */\n"
                        "void cvCalcCovarMatrix(int flags);\n"
                        "\n"
                        "/** @} */\n");
  dir.write("Revororu", "INPUT = core_c.h\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\n"
                        "GENERATE_DOCBOOK = YES\nOUTPUT_DIRECTORY = out\nQUIET = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string docbook = dir.path() + "/out/docbook";
  EXPECT_EQ(docbookComplaints(docbook), "");
  const std::string id = "group__core__c_1core_c_CovarFlags";
  std::string group = TempDir::read(docbook + "/group__core__c.xml");
  std::string file = TempDir::read(docbook + "/core__c_8h.xml");
  EXPECT_EQ(countOf(group, "<anchor xml:id=\"" + id + "\"/>"), 1) << group;
  EXPECT_EQ(countOf(file, "<anchor xml:id=\"" + id + "\"/>"), 0) << file;
  EXPECT_EQ(countOf(group, "linkend=\"" + id + "\""), 2) << group;
  EXPECT_EQ(countOf(file, "linkend=\"" + id + "\""), 1) << file;
}

} // namespace
