/*
 * Each row's documentation comment or hand-built node tree is written as troff into a string and
 * compared with the expected text byte for byte. Three functions return the row tables, and
 * checkRows takes a table through one child process, so the parsers, dictionaries and options set
 * there stay out of the other tests. Within the child the rows share that model but have a
 * generator of their own. Results come back through files in a temporary directory: the child's
 * stderr, in which a row can look for a message, and a page file that the last test hands to the
 * two checkers.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cite.h"
#include "config.h"
#include "config/testutil.h"
#include "docnode.h"
#include "docparser.h"
#include "doctree.h"
#include "filedef.h"
#include "filename.h"
#include "formula.h"
#include "language.h"
#include "man_testgen.h"
#include "quorvex.h"
#include "section.h"
#include "taggedcodeparser.h"
#include "testparser.h"

// Golden rows: a comment (or a tree made by hand where the parser cannot make the node) and
// exactly the troff that ManGenerator::writeDoc writes for it. Code goes through the tagged
// test parsers into the generator, so it is escaped by the generator's codify. The model the
// rows use is set up once, in a child process; the last test puts every row's troff, inside a
// minimal page, through groff and mandoc.

namespace
{
using namespace doctree;

// One golden case. The tables use designated initialisers, so a member left out takes the default
// given here, and the members have to stay in the order in which the rows name them.
struct Row
{
  // Added to a failed expectation, since a single loop in the child handles the whole table and
  // the line of the failure would not tell the rows apart.
  const char *what;
  std::string comment;              // parsed as documentation unless build is given
  std::function<Tree()> build = {}; // a tree made by hand
  std::string troff;                // exactly what is written
  const char *context = nullptr;    // the documented file, whose extension picks the parser
  // When this is empty, stderr is not compared for the row.
  std::string message = {};         // text the row prints on stderr
};

/** The model the rows refer to: parsers, sections, a citation and an example file. */
void setUpModel(const std::string &dir)
{
  Config::instance()->init();
  setTranslator("English");
  Config_getInt("TAB_SIZE") = 8;
  // Eight blanks, to agree with the TAB_SIZE of 8 set just above; change the two together.
  Quorvex::spaces = "        ";
  // These parsers put a tag in front of each code line, which is where the [py], [cpp] and
  // [default] in the expected troff come from. The tag is how a row proves which parser was
  // picked.
  useTestParsers<TaggedCodeParser>();

  Quorvex::sectionDict = std::make_unique<SectionDict>(17);
  // The dictionary owns the SectionInfo objects created below and deletes them with itself.
  Quorvex::sectionDict->setAutoDelete(true);
  // The quotes and the dot of this title end up inside the quoted argument of .SH, where the row
  // on sections expects them as \(dq and \&. in the heading.
  Quorvex::sectionDict->append(
      "intro", new SectionInfo("page", "intro", "Intro \"1.0\"", SectionInfo::Section, 1));
  Quorvex::sectionDict->append(
      "detail", new SectionInfo("page", "detail", "Detail", SectionInfo::Subsection, 2));

  Config_getList("CITE_BIB_FILES") = {"refs.bib"};
  Quorvex::citeDict = new CiteDict(257);
  // The one key that is known: \cite knuth84 is expected as the plain key in bold, while the
  // unknown no_body comes out in brackets, as [no_body].
  Quorvex::citeDict->insert("knuth84");

  auto *fn = new FileName("ex.cpp", "ex.cpp");
  Quorvex::exampleNameDict = new FileNameDict(17);
  Quorvex::exampleNameDict->append("ex.cpp", fn);
  fn->append(new FileDef((dir + "/").c_str(), "ex.cpp"));
  // The include rows read this file, so it has to exist before the first of them is parsed. The
  // snippet row expects just the line between the two [S] markers, and the quoted dot in it
  // becomes \&'\&.\&' in the troff.
  writeFile(dir + "/ex.cpp", "int a;\n//! [S]\nint b = '.';\n//! [S]\nint c;\n");
}

// Takes the tree from the row's build function if there is one and otherwise parses the comment.
// The generator is new for each call, so an open font, a column or a paragraph break left by one
// row cannot change the next.
std::string troffOf(const Row &r)
{
  std::unique_ptr<FileDef> ctx;
  // writeDoc gets a plain pointer to this object, so ctx is declared outside the condition and
  // lives until the text has been taken. A row without a context passes null.
  if (r.context) ctx = std::make_unique<FileDef>("src/", r.context);
  Tree tree = r.build ? r.build()
                      : Tree(validatingParseDoc("test.h", 1, nullptr, nullptr, r.comment.c_str(),
                                                false, false, nullptr, false, false));
  StringManGenerator g;
  g.writeDoc(tree.get(), ctx.get(), nullptr);
  return g.text();
}

/** Checks every row in one child; with \a pages each row's troff is added to it. */
void checkRows(const std::vector<Row> &rows, std::vector<std::string> *pages = nullptr)
{
  // Created before the child starts, so both processes know the same paths and the parent can read
  // what the child left there.
  TempDir dir;
  std::string errFile = dir.file("stderr");
  std::string pagesFile = dir.file("pages");
  auto body = [&]
  {
    // Redirected before the model is set up, so that messages from the set-up go to the file as
    // well and are not taken for those of the first row.
    if (!freopen(errFile.c_str(), "w", stderr)) return false;
    setUpModel(dir.path());
    FILE *out = fopen(pagesFile.c_str(), "wb");
    for (const Row &r : rows)
    {
      // The file keeps growing from row to row. If earlier rows printed 40 bytes, errStart is 40
      // and substr(40) leaves just what this row printed.
      size_t errStart = readFile(errFile).size();
      std::string troff = troffOf(r);
      // The messages are read back through the file's name, so whatever the stream still holds has
      // to be written out first.
      fflush(stderr);
      std::string printed = readFile(errFile).substr(errStart);
      // An EXPECT and not an ASSERT: after a mismatch the loop goes on, so the remaining rows are
      // still compared and the page file gets an entry for each of them.
      EXPECT_EQ(troff, r.troff) << r.what;
      if (!r.message.empty())
        EXPECT_NE(printed.find(r.message), std::string::npos) << r.what << ": " << printed;
      // The NUL ends a page and does not merely separate two, which lets readPages count even a
      // row with empty troff as a page.
      fprintf(out, "%s%c", troff.c_str(), 0);
    }
    // Closing writes out the buffered pages before the child ends and the parent opens the file.
    fclose(out);
    // Failures recorded here belong to the child's copy of the test state, so they are passed on
    // as the result of the lambda and turned into a failure by the parent's EXPECT_TRUE.
    return !::testing::Test::HasFailure();
  };
  EXPECT_TRUE(inChild(body)) << "stderr of the rows:\n" << readFile(errFile);
  if (pages) readPages(pagesFile, *pages);
}

// Puts the symbols one after another with nothing between them, so the expected troff is simply
// their outputs joined. The second value is the letter that carries an accent: Uml with 'a' gives
// the bytes C3 A4, while Cedil with 'x' has no combined character and leaves a plain x. Unknown
// comes last and adds nothing.
Tree symbols()
{
  auto r = root();
  auto *p = lastPara(r.get());
  const std::pair<DocSymbol::SymType, char> all[] = {
      {DocSymbol::BSlash, 0},   {DocSymbol::Less, 0},      {DocSymbol::Amp, 0},
      {DocSymbol::Copy, 0},     {DocSymbol::Apos, 0},      {DocSymbol::Quot, 0},
      {DocSymbol::Lsquo, 0},    {DocSymbol::Rsquo, 0},     {DocSymbol::Ldquo, 0},
      {DocSymbol::Rdquo, 0},    {DocSymbol::Ndash, 0},     {DocSymbol::Nbsp, 0},
      {DocSymbol::Pipe, 0},     {DocSymbol::Uml, 'a'},     {DocSymbol::Acute, 'E'},
      {DocSymbol::Tilde, 'n'},  {DocSymbol::Slash, 'o'},   {DocSymbol::Cedil, 'x'},
      {DocSymbol::Szlig, 0},    {DocSymbol::Aelig, 0},     {DocSymbol::Grkalpha, 0},
      {DocSymbol::GrkOmega, 0}, {DocSymbol::LessEqual, 0}, {DocSymbol::RightArrow, 0},
      {DocSymbol::Degree, 0},   {DocSymbol::Unknown, 0}};
  for (const auto &[sym, letter] : all)
    add<DocSymbol>(p, sym, letter);
  return Tree(std::move(r));
}

/** A word written with every style switched on and off around it. */
Tree styles()
{
  auto r = root();
  auto *p = lastPara(r.get());
  // The first three styles have a font switch in the expected troff, as in \fBb\fP. The other six
  // leave just their word, which gives the tail "msupnd".
  const std::pair<DocStyleChange::Style, const char *> all[] = {
      {DocStyleChange::Bold, "b"},        {DocStyleChange::Italic, "i"},
      {DocStyleChange::Code, "c"},        {DocStyleChange::Center, "m"},
      {DocStyleChange::Small, "s"},       {DocStyleChange::Subscript, "u"},
      {DocStyleChange::Superscript, "p"}, {DocStyleChange::Span, "n"},
      {DocStyleChange::Div, "d"}};
  for (const auto &[style, w] : all)
  {
    add<DocStyleChange>(p, 0u, style, true);
    word(p, w);
    add<DocStyleChange>(p, 0u, style, false);
  }
  return Tree(std::move(r));
}

/** An include operator of \a type holding \a text. */
DocIncOperator *incOperator(DocPara *p, DocIncOperator::Type type)
{
  // Hands back the new node so that the caller can still mark it as first or last of a run.
  return add<DocIncOperator>(p, type, QCString("x"), QCString(), false, QCString());
}

/** A formula node for the stored formula "$\frac{a}{b}$". */
Tree formula()
{
  // Static, because the dictionary and Quorvex::formulaNameDict keep pointers to these objects,
  // and the tree is not written until after this function has returned.
  static Formula f("$\\frac{a}{b}$");
  static FormulaDict dict;
  QCString key;
  // The dictionary is keyed by the formula's id: an id of 3 gives the key \form#3. The find below
  // keeps a second call in the same process from inserting it again.
  key.sprintf("\\form#%d", f.getId());
  if (!dict.find(key)) dict.insert(key, &f);
  Quorvex::formulaNameDict = &dict;
  auto r = root();
  auto *p = lastPara(r.get());
  add<DocFormula>(p, f.getId());
  return Tree(std::move(r));
}

// Builds a section with one parameter "a" described by "d". Just the section type differs between
// callers, so their rows differ in the title alone. The description is marked as last, since a
// paragraph that is not the last of its parent would write a .PP after the "d".
Tree paramSectOfType(DocParamSect::Type type)
{
  auto r = root();
  auto *s = add<DocParamSect>(lastPara(r.get()), type);
  auto *pl = add<DocParamList>(s, DocParamSect::Param, DocParamSect::Unspecified);
  pl->parameters().append(new DocWord(pl, QCString("a")));
  auto *desc = pl->paragraphs().append(new DocPara(pl));
  desc->markLast();
  word(desc, "d");
  return Tree(std::move(r));
}

// Running text and inline nodes. A dot or apostrophe at the start of a line would make troff read
// a request, so both get the zero-width \& in front wherever they stand. In this table the rows
// parsed from a comment end in a blank, and those built by hand do not.
std::vector<Row> textRows()
{
  return {
      {.what = "dots, backslashes and double quotes in words",
       .comment = "a.b\\\\c say \"hi\"",
       .troff = "a\\&.b\\ec say \\(dqhi\\(dq "},
      {.what = "an apostrophe at the start of a line is no control line",
       .comment = "First.\n\n'til then.",
       .troff = "First\\&.\n.PP\n\\&'til then\\&. "},
      {.what = "two paragraphs, and the last of its parent writes no .PP",
       .comment = "one\n\ntwo\n\nthree",
       .troff = "one\n.PP\ntwo\n.PP\nthree "},
      {.what = "symbols: fixed texts, marked letters and the UTF-8 of the others",
       .build = symbols,
       .troff = "\\e<&(C)\\&'\\(dq`\\&'``\\&'\\&'-- |\xc3\xa4\xc3\x89\xc3\xb1\xc3\xb8x\xc3\x9f"
                "\xc3\xa6\xce\xb1\xce\xa9\xe2\x89\xa4\xe2\x86\x92\xc2\xb0"},
      {.what = "a marked letter keeps the text after it",
       .comment = "&auml;x &alpha; H<sub>2</sub>O x<sup>2</sup>",
       .troff = "\xc3\xa4x \xce\xb1 H2O x2 "},
      {.what = "every style change", .build = styles, .troff = "\\fBb\\fP\\fIi\\fP\\fCc\\fPmsupnd"},
      {.what = "a URL and a mail address",
       .comment = "see http://a.b/'x and me@x.org",
       .troff = "see http://a\\&.b/\\&'x and me@x\\&.org "},
      {.what = "a formula keeps its backslashes and ends its line before a request",
       .build = formula,
       .troff = "$\\efrac{a}{b}$"},
      {.what = "links, references and citations",
       .comment = "\\cite knuth84 \\cite no_body <a href=\"http://x\">web</a>",
       .troff = "\\fBknuth84\\fP \\fB[no_body]\\fP \\fCweb\\fP "},
      {.what = "a line break and a ruler",
       .comment = "a\\n b<hr>c",
       .troff = "a\n.br\n b\n.PP\nc "},
  };
}

// Lists, sections and tables. Requests such as .IP and .RS work just at the start of a line, hence
// the line ends in front of them. A nested bullet is set off by its label: "\(bu" with width 2
// outside, two more blanks in the label and width 4 inside. The .RS 4 of a block needs its .RE, or
// the text after it stays indented.
std::vector<Row> blockRows()
{
  return {
      {.what = "an enumerated list, and a bullet list inside a bullet list",
       .comment = "-# one\n-# two\n\n- a\n  - b\n",
       .troff = "\n.IP \"1.\" 4\none\n.IP \"2.\" 4\ntwo\n.PP\n"
                ".IP \"\\(bu\" 2\na\n.IP \"  \\(bu\" 4\nb \n.PP\n\n.PP\n"},
      {.what = "HTML lists",
       .comment = "<ul><li>a</li></ul><ol><li>b</li><li>c</li></ol>",
       .troff = "\n.PD 0\n.IP \"\\(bu\" 2\na\n.PP\n.PD 0\n.IP \"1.\" 4\nb\n.IP \"2.\" 4\nc\n.PP\n"},
      {.what = "a description list; a quote symbol stays inside the title argument",
       .comment = "<dl><dt>a &quot;term&quot;</dt><dd>its meaning</dd></dl>",
       .troff = "\n.IP \"\\fBa \\(dqterm\\(dq\\fP\" 1c\nits meaning\n.PP\n"},
      {.what = "simple sections, a user paragraph and an RCS keyword",
       .comment = "\\see x\n\\return y\n\\par My title\nz\n\n$Id: abc $",
       .troff = "\n.PP\n\\fBSee Also:\\fP\n.RS 4\nx \n.RE\n.PP\n\\fBReturns:\\fP\n.RS 4\ny \n"
                ".RE\n.PP\n\\fBMy title\\fP\n.RS 4\nz\n.RE\n.PP\n\\fBId:\\fP\n.RS 4\nabc \n"
                ".RE\n.PP\n"},
      {.what = "parameters: one .br between lists, none after the last",
       .comment = "\\param a first\n\\param b,c the others\n",
       .troff = "\n.PP\n\\fBParameters:\\fP\n.RS 4\n\\fIa\\fP first \n.br\n\\fIb,c\\fP the "
                "others \n.RE\n.PP\n"},
      {.what = "template parameters have an untranslated title",
       .build = [] { return paramSectOfType(DocParamSect::TemplateParam); },
       .troff = "\n.PP\n\\fBTemplate Parameters:\\fP\n.RS 4\n\\fIa\\fP d\n.RE\n.PP\n"},
      {.what = "a parameter section of no known type is reported and has an empty title",
       .build = [] { return paramSectOfType(DocParamSect::Unknown); },
       .troff = "\n.PP\n\\fB:\\fP\n.RS 4\n\\fIa\\fP d\n.RE\n.PP\n",
       .message = "ASSERT: \"0\""},
      {.what = "sections of level 1 and 2",
       .comment = "\\section intro Intro\nText\n\\subsection detail Detail\nMore",
       .troff = "\n.SH \"Intro \\(dq1\\&.0\\(dq\"\n.PP\nText \n.SS \"Detail\"\nMore "},
      {.what = "HTML headers of level 1 and 2",
       .comment = "<h1>Top</h1>\na\n<h2>Sub</h2>\nb",
       .troff = "\n.SH \"Top\"\n.PP\n.PP\na \n.SS \"Sub\"\n.PP\nb "},
      {.what = "a block quote",
       .comment = "x\n\n<blockquote>q</blockquote>",
       .troff = "x\n.PP\n.RS 4\nq\n.RE\n.PP\n"},
      {.what = "table cells come out as running text",
       .comment = "<table><tr><th>h</th></tr><tr><td>c</td></tr></table>",
       .troff = "hc"},
  };
}

// Code, verbatim text and includes. Here a double quote stays as it is, where running text would
// have \(dq. For a code block the extension of the context file picks the parser, but \include
// goes by the included file: with the context shape.py, ex.cpp is still tagged [cpp].
std::vector<Row> codeRows()
{
  return {
      {.what = "a code block of a Python file goes to the parser for .py",
       .comment = "\\code\nx = 'a.b'\n\\endcode",
       .troff = "\n.PP\n.nf\n[py] x = \\&'a\\&.b\\&'\n.fi\n.PP\n ",
       .context = "shape.py"},
      {.what = "a code block of a file no parser claims goes to the default parser",
       .comment = "x\n\\code\ny\n\\endcode",
       .troff = "x \n.PP\n.nf\n[default] y\n.fi\n.PP\n ",
       .context = "notes.xyz"},
      {.what = "verbatim text is escaped like code: no request, no escape runs",
       .comment = "\\verbatim\n.PHONY: all\n'til printf(\"a\\n\");\n\\endverbatim",
       .troff = "\n.PP\n.nf\n\\&.PHONY: all\n\\&'til printf(\"a\\en\");\n.fi\n.PP\n "},
      {.what = "verbatim text without a final line end still ends its line before .fi",
       .build =
           []
       {
         auto r = root();
         // "a.b" has no line end of its own, and .fi is a request just at the start of a line, so
         // the line end before it in the expected troff has to come from the generator.
         add<DocVerbatim>(lastPara(r.get()), QCString(), QCString("a.b"), DocVerbatim::Verbatim,
                          false, QCString());
         return Tree(std::move(r));
       },
       .troff = "\n.PP\n.nf\na\\&.b\n.fi\n.PP\n"},
      {.what = "man-only text is the author's own troff",
       .comment = "\\manonly\n.B raw\n\\endmanonly\nx",
       .troff = "\n.B raw\n x "},
      {.what = "other formats' blocks write nothing",
       .comment = "a\\htmlonly<b>\\endhtmlonly\\latexonly\\bf\\endlatexonly b",
       .troff = "a b "},
      {.what = "include: the included file's own parser",
       .comment = "\\include ex.cpp",
       .troff = "\n.PP\n.nf\n[cpp] int a;\n[cpp] //! [S]\n[cpp] int b = \\&'\\&.\\&';\n"
                "[cpp] //! [S]\n[cpp] int c;\n.fi\n.PP\n ",
       .context = "shape.py"},
      {.what = "include with line numbers: the file definition of the included file",
       .comment = "\\includelineno ex.cpp",
       .troff = "\n.PP\n.nf\n[cpp file ex\\&.cpp] int a;\n[cpp file ex\\&.cpp] //! [S]\n"
                "[cpp file ex\\&.cpp] int b = \\&'\\&.\\&';\n[cpp file ex\\&.cpp] //! [S]\n"
                "[cpp file ex\\&.cpp] int c;\n.fi\n.PP\n "},
      {.what = "a snippet",
       .comment = "\\snippet ex.cpp S",
       .troff = "\n.PP\n.nf\n[cpp] int b = \\&'\\&.\\&';\n.fi\n.PP\n"},
      {.what = "a verbatim include",
       .comment = "\\verbinclude ex.cpp",
       .troff = "\n.PP\n.nf\nint a;\n//! [S]\nint b = \\&'\\&.\\&';\n//! [S]\nint c;\n.fi\n.PP\n "},
      {.what = "include operators line, skip, line: one no-fill block of the two lines",
       .comment = "\\dontinclude ex.cpp\n\\line int a\n\\skip int c\n\\line int c",
       .troff = " \n.PP\n.nf\n[default] int a;\n[default] int c;\n.fi\n.PP\n "},
      {.what = "an unpaired pop is reported and hides nothing",
       .build =
           []
       {
         auto r = root();
         auto *p = lastPara(r.get());
         // Marked as last although no operator before it was marked as first, so a no-fill block
         // is closed that was not opened. The word after it shows that later text still reaches
         // the page.
         incOperator(p, DocIncOperator::Line)->markLast();
         word(p, "after");
         return Tree(std::move(r));
       },
       .troff = "[default]\n\n.fi\n.PP\nafter",
       .message = "ASSERT: \"v!=0\""},
  };
}
} // namespace

TEST(ManDocVisitor, TextAndInlineNodes)
{
  checkRows(textRows());
}

TEST(ManDocVisitor, BlockNodes)
{
  checkRows(blockRows());
}

TEST(ManDocVisitor, CodeVerbatimAndIncludes)
{
  checkRows(codeRows());
}

TEST(ManDocVisitor, RowsPassTheCheckers)
{
  std::string missing = missingManCheckers();
  // Decided before any row runs, so a machine without the checkers skips this test while the
  // golden comparisons above still count there.
  if (!missing.empty()) GTEST_SKIP() << missing;
  std::vector<Row> rows = textRows();
  // The vector returned by more() lives as long as the inner loop, so its rows can be moved out
  // instead of copied.
  for (auto more : {blockRows, codeRows})
    for (Row &r : more())
      rows.push_back(std::move(r));
  std::vector<std::string> pages;
  checkRows(rows, &pages);
  // The report names a page by its index plus 1000, so row1003.3 is rows[3]. That holds just as
  // long as there is one page for each row.
  ASSERT_EQ(pages.size(), rows.size());
  EXPECT_EQ(checkManFragments(pages), "");
}
