/*
 * Checks the LaTeX written for documentation trees against literal expected text, and then
 * compiles that same output as one document. The row functions build the cases, setUpModel fills
 * the global dictionaries the cases refer to, latexOf turns one row into text, and checkRows
 * compares the rows and can keep their output as files. Config, the Quorvex dictionaries and the
 * numbering of inline graphs are shared by the rows run in one process, so row order matters
 * there, and child processes keep one setting apart from the next. Trees the parser cannot give
 * are put together by small builder functions, which run once the model is in place.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <algorithm>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "cite.h"
#include "collections.h"
#include "config.h"
#include "config/testutil.h"
#include "docnode.h"
#include "docparser.h"
#include "doctree.h"
#include "filedef.h"
#include "filename.h"
#include "formula.h"
#include "language.h"
#include "latex_testgen.h"
#include "memberdef.h"
#include "pagedef.h"
#include "parserintf.h"
#include "quorvex.h"
#include "reflist.h"
#include "section.h"
#include "testparser.h"

// Golden rows: a comment (or a tree made by hand where the parser cannot make the node) and
// exactly the LaTeX that LatexGenerator::writeDoc writes for it. PDF_HYPERLINKS and
// COMPACT_LATEX are read once per run, so the rows of each setting run in a child process of
// their own; the compile check at the end puts every row's output into one document.

namespace
{
using namespace doctree;

// The settings a row needs before its child process writes anything. The type is the key of the
// std::set in checkRows, so a new option must also enter operator<, or two different settings
// would count as one and share a child.
struct Options
{
  bool pdf = false;
  bool compact = false;
  bool operator<(const Options &o) const
  {
    // Orders by pdf first and looks at compact only when pdf is equal: {false, true} comes before
    // {true, false} because pdf already differs. Two settings are equal when neither is less than
    // the other, which is the test checkRows uses to pick its rows.
    return pdf != o.pdf ? pdf < o.pdf : compact < o.compact;
  }
};

// One golden case. The rows name their fields in designated initializers, which C++ accepts only
// in declaration order, so moving a field here breaks the tables below. The build function is
// stored rather than a finished tree because latexOf calls it in the child, when the sections and
// other entries of setUpModel can be looked up.
struct Row
{
  // Shown when the row fails. Rows that differ only in their options share one text, and checkRows
  // appends the setting to tell them apart.
  const char *what;
  std::string comment;              // parsed as documentation unless build is given
  std::function<Tree()> build = {}; // a tree made by hand
  std::string latex;                // exactly what is written
  Options opts = {};
  bool mainPage = false;         // written as part of the main page
  const char *context = nullptr; // the documented file, whose extension picks the parser
  const char *member = nullptr;  // the documented member's name
  std::string message = {};      // text the row prints on stderr
  bool compiles = true;          // part of the compile check
  bool tabbing = false;          // written inside a tabbing environment
};

/** The model the rows refer to: sections, a citation, a to-do list, graph and example files. */
void setUpModel(const std::string &dir)
{
  // Inline graphs and charts are written into this directory, as InlineGraphFiles checks, so it
  // has to exist before a row with \dot or \msc runs.
  Config_getString("LATEX_OUTPUT") = (dir + "/latex").c_str();
  std::filesystem::create_directories(dir + "/latex");
  Config_getBool("GENERATE_LATEX") = false; // images are not copied
  setTranslator("English");
  useTestParsers();

  // Replaces the global dictionary. With setAutoDelete it owns the SectionInfo objects appended
  // below, so they need no delete here.
  Quorvex::sectionDict = std::make_unique<SectionDict>(17);
  Quorvex::sectionDict->setAutoDelete(true);
  // The file and the anchor together make the label: "mainpage" and "usage" give mainpage_usage in
  // the rows. Changing either name changes the expected text of many rows.
  Quorvex::sectionDict->append(
      "usage", new SectionInfo("mainpage", "usage", "Usage", SectionInfo::Section, 1));
  // The file lies under a directory to show that the path is left out of the label: dir/sub/page
  // with the anchor deep becomes page_deep.
  Quorvex::sectionDict->append(
      "deep", new SectionInfo("dir/sub/page", "deep", "Deep", SectionInfo::Section, 1));
  // a title of characters the fonts lack, which a heading and its bookmark both carry
  Quorvex::sectionDict->append(
      "kanji",
      new SectionInfo("mainpage", "kanji", "\xe9\x96\xa2 \xe2\x9c\x93", SectionInfo::Section, 1));
  // a page with a sub-page, which LaTeX writes as a section of its parent
  Quorvex::sectionDict->append("child",
                               new SectionInfo("child", "child", "Child", SectionInfo::Page, 0));
  // Owns both pages through setAutoDelete. The pages must stay alive while rows run, because the
  // dictionary and the parent refer to them by pointer.
  Quorvex::pageSDict = new PageSDict(17);
  Quorvex::pageSDict->setAutoDelete(true);
  auto *parentPage = new PageDef("doc.md", 1, "parent", "", "Parent");
  auto *childPage = new PageDef("doc.md", 5, "child", "", "Child");
  Quorvex::pageSDict->append("parent", parentPage);
  Quorvex::pageSDict->append("child", childPage);
  // Makes the second page a sub-page, which changes how a reference to it is written. The rows for
  // \ref child expect the label _child without hyperlinks and the target child with them.
  parentPage->addInnerCompound(childPage);

  Config_getList("CITE_BIB_FILES") = {"refs.bib"};
  Quorvex::citeDict = new CiteDict(257);
  // Makes the key known without reading a bibliography, since no refs.bib is created here. The
  // citation row relies on the difference: knuth84 becomes a \cite command, while the unknown
  // no_body becomes bold text in brackets.
  Quorvex::citeDict->insert("knuth84");

  Quorvex::xrefLists = new SDict<RefList>(17);
  auto *todo = new RefList("todo", "Todo List", "Todo");
  Quorvex::xrefLists->append("todo", todo);
  int id = todo->addRefItem();
  todo->getRefItem(id)->text = "Fix <b>it</b>";
  todo->getRefItem(id)->listAnchor = "_todo000001";

  std::filesystem::create_directories(dir + "/graphs");
  // Writes the file to disk and also registers it under its name, as the commands look files up in
  // a dictionary. The dictionary is taken as a reference to the pointer because the first file of
  // each kind creates it, so the second and third .dot files join the one made for flow.dot.
  auto addFile = [&](FileNameDict *&dict, const char *name, const std::string &text)
  {
    FILE *f = fopen((dir + "/graphs/" + name).c_str(), "wb");
    fputs(text.c_str(), f);
    fclose(f);
    if (!dict) dict = new FileNameDict(17);
    auto *fn = new FileName(name, name);
    dict->append(name, fn);
    fn->append(new FileDef((dir + "/graphs/").c_str(), name));
  };
  addFile(Quorvex::dotFileNameDict, "flow.dot", "digraph{a->b}");
  // Shares everything before its first dot with flow.dot, so a picture name cut at the first dot
  // would make both files use dot_flow. The rows expect dot_flow.part2 for this file and dot_a.b.c
  // for the next.
  addFile(Quorvex::dotFileNameDict, "flow.part2.dot", "digraph{c->d}");
  addFile(Quorvex::dotFileNameDict, "a.b.c.dot", "digraph{e->f}");
  addFile(Quorvex::mscFileNameDict, "seq.msc", "msc{a,b;a->b;}");
  // The two [S] markers enclose the line int b;, which is all the \snippet row expects. The
  // include rows expect all four lines, so a change to this text touches the include, snippet and
  // operator rows alike.
  addFile(Quorvex::exampleNameDict, "ex.cpp", "int a;\n//! [S]\nint b;\n//! [S]\n");
}

/** The LaTeX of one row; its stderr goes to \a errFile. */
std::string latexOf(const Row &r)
{
  // A global flag, set before the tree is made so that it holds for both parsing and writing, and
  // cleared again below so that the next caller starts off the main page. Heading levels depend on
  // it: <h1> gives \section* on the main page and \subsection* elsewhere.
  Quorvex::insideMainPage = r.mainPage;
  // Stays null when the row names no file; code without a language of its own then goes to the
  // default parser. With page.cpp the same block goes to the cpp one. The object is owned here and
  // so outlives writeDoc, which gets only a pointer.
  std::unique_ptr<FileDef> ctx;
  if (r.context) ctx = std::make_unique<FileDef>("src/", r.context);
  std::unique_ptr<MemberDef> md;
  if (r.member)
    md = std::make_unique<MemberDef>("a.h", 3, 1, "int", r.member, "", nullptr, Public, Normal,
                                     false, Member, MemberType_Variable, nullptr, nullptr);
  Tree tree = r.build ? r.build()
                      : Tree(validatingParseDoc("test.h", 1, nullptr, md.get(), r.comment.c_str(),
                                                false, false, nullptr, false, false));
  StringLatexGenerator g;
  // Has to be set before writeDoc, because escaping depends on it while text is written: a_b gives
  // a\-\_\-b outside a tabbing environment and a\_b inside one.
  g.tabbing() = r.tabbing;
  g.writeDoc(tree.get(), ctx.get(), nullptr);
  Quorvex::insideMainPage = false;
  return g.text();
}

/** Checks every row, one child per option setting; with \a outDir each output is kept as
 *  \a outDir/\a prefix + index + ".tex" for the compile check. */
void checkRows(const std::vector<Row> &rows, const std::string &outDir = {},
               const std::string &prefix = {})
{
  // Collects the distinct settings, so there is one child process for each setting in use rather
  // than one for each row. A list whose rows all keep the default options needs a single child.
  std::set<Options> settings;
  for (const Row &r : rows)
    settings.insert(r.opts);
  for (const Options &o : settings)
  {
    // Each setting gets a directory of its own, made in the parent. The parent can therefore still
    // read the error file after the child has ended.
    TempDir dir;
    std::string errFile = dir.file("stderr");
    auto body = [&]
    {
      // Redirects stderr inside the child only, so the parent's stream stays as it was. If the
      // redirection fails the body returns false, which fails the test instead of running rows
      // whose messages cannot be read.
      if (!freopen(errFile.c_str(), "w", stderr)) return false;
      Config::instance()->init();
      // Both options must be in place before the first row is written, since later changes in the
      // same process would come too late.
      Config_getBool("PDF_HYPERLINKS") = o.pdf;
      Config_getBool("COMPACT_LATEX") = o.compact;
      setUpModel(dir.path());
      // The index runs over the whole list, not over the rows of this setting, so the children
      // never write the same file name. The URL rows of inlineRows stand at 5 and 6, for instance:
      // the plain child writes a5.tex and the one with PDF_HYPERLINKS writes a6.tex.
      for (size_t i = 0; i < rows.size(); i++)
      {
        const Row &r = rows[i];
        // Skips rows of other settings: the options are equal only if neither side is less than
        // the other.
        if (r.opts < o || o < r.opts) continue;
        // Remembers how long the error file was before the row ran, so that a message printed by
        // an earlier row cannot satisfy the check for this one.
        size_t errStart = readFile(errFile).size();
        std::string latex = latexOf(r);
        // A stream reopened on a file may hold text back in its buffer. Without the flush, the
        // file read on the next line could lack the message, and the text would then be counted
        // for a later row.
        fflush(stderr);
        std::string printed = readFile(errFile).substr(errStart);
        // EXPECT rather than ASSERT, so that one wrong row does not stop the rows after it from
        // being checked.
        EXPECT_EQ(latex, r.latex) << r.what << (o.pdf ? " (PDF_HYPERLINKS)" : "")
                                  << (o.compact ? " (COMPACT_LATEX)" : "");
        // A substring is enough, as the message may have a file name or other text around it. A
        // row without a message is not checked for output on stderr.
        if (!r.message.empty())
          EXPECT_NE(printed.find(r.message), std::string::npos) << r.what << ": " << printed;
        // Keeps the text that was really written, not the expected one, so the compile check
        // judges the generator's output. Rows that are not complete LaTeX, such as the unpaired
        // \end{QuorCodeInclude}, opt out with compiles.
        if (!outDir.empty() && r.compiles)
          writeFile(outDir + "/" + prefix + std::to_string(i) + ".tex", latex);
      }
      // Failures recorded in the child are not seen by the parent's test, so they travel back as
      // the result of the body.
      return !::testing::Test::HasFailure();
    };
    EXPECT_TRUE(inChild(body)) << "stderr of the rows:\n" << readFile(errFile);
  }
}

// The size given to a graph when the command names none. A width or height in the command replaces
// it completely: height=2cm leads to [height=2cm] and nothing more. The inline chart and \image
// rows expect no default size.
const std::string defaultFigureSize =
    "[width=\\textwidth,height=\\textheight/2,keepaspectratio=true]";

// The expected picture without a caption. The size is passed with its square brackets, or empty
// for none. The inline \msc rows spell their text out instead, because there the line breaks fall
// differently.
std::string figureNoCaption(const std::string &name, const std::string &size)
{
  return "\n\\begin{QuorImageNoCaption}\n  \\mbox{\\includegraphics" + size + "{" + name +
         "}}\n\\end{QuorImageNoCaption}\n";
}

// The expected picture with a caption. The caption goes in as it stands and so must already be
// escaped LaTeX.
std::string figure(const std::string &name, const std::string &size, const std::string &caption)
{
  return "\n\\begin{QuorImage}\n\\includegraphics" + size + "{" + name + "}\n\\caption{" + caption +
         "}\n\\end{QuorImage}\n";
}
} // namespace

namespace
{
/** The number of the formula \a text ("$a_b$" by default), made known to the formula nodes. */
int storedFormula(const std::string &text = "$a_b$")
{
  // Both containers are static because Quorvex::formulaNameDict keeps pointing at the dictionary
  // after the call returns. The map owns the formulas, while the dictionary holds plain pointers
  // to them.
  static std::map<std::string, std::unique_ptr<Formula>> formulas;
  static FormulaDict dict;
  std::unique_ptr<Formula> &f = formulas[text];
  // A text seen before keeps its formula and so its number. tableRows relies on this when it asks
  // twice for the same text and expects one formula in both places.
  if (!f) f = std::make_unique<Formula>(text.c_str());
  QCString key;
  // The key has the same form as the reference in a comment. tableRows puts \form# and the
  // returned number into its comment text, and the parser's node finds the formula under that
  // name.
  key.sprintf("\\form#%d", f->getId());
  if (!dict.find(key)) dict.insert(key, f.get());
  Quorvex::formulaNameDict = &dict;
  return f->getId();
}

Tree formula()
{
  auto r = root();
  // The paragraph is marked as the last of its parent, so no blank line follows and the row
  // expects exactly $a_b$. With para() the text would end in two line breaks, as in the row for a
  // link without hyperlinks.
  add<DocFormula>(lastPara(r.get()), storedFormula());
  return Tree(std::move(r));
}

// Puts many kinds of leaf inside an image meant for HTML, whose content must not reach LaTeX. A
// leaf that forgets to test for hidden output shows up as text in front of "after". When a new
// kind of leaf gets a visit method, add it here.
Tree hiddenLeaves()
{
  auto r = root();
  auto *p = lastPara(r.get());
  auto *img = add<DocImage>(p, HtmlAttribList(), QCString("pic.png"), DocImage::Html);
  auto *q = lastPara(img);
  word(q, "w");
  add<DocLinkedWord>(q, QCString("lw"), QCString(), QCString("f"), QCString("a"), QCString());
  blank(q);
  add<DocSymbol>(q, DocSymbol::Amp);
  add<DocSymbol>(q, DocSymbol::Unknown);
  add<DocURL>(q, QCString("http://x.org"), false);
  add<DocLineBreak>(q);
  add<DocHorRuler>(q);
  add<DocStyleChange>(q, 0u, DocStyleChange::Bold, true);
  add<DocVerbatim>(q, QCString(), QCString("int x;"), DocVerbatim::Code, false, QCString());
  // InlineGraphFiles uses this tree too: a hidden graph or chart must neither create a file nor
  // take a number, or the first visible one would no longer be number 1.
  add<DocVerbatim>(q, QCString(), QCString("a->b"), DocVerbatim::Dot, false, QCString());
  add<DocVerbatim>(q, QCString(), QCString("a,b;"), DocVerbatim::Msc, false, QCString());
  add<DocAnchor>(q, QCString("n"), true);
  add<DocInclude>(q, QCString("ex.cpp"), QCString(), DocInclude::Include, false, QCString(),
                  QCString());
  auto *op =
      add<DocIncOperator>(q, DocIncOperator::Line, QCString("x"), QCString(), false, QCString());
  // Marked as first and last at once, the operator is a complete run by itself, so what its start
  // pushes is popped again by its end.
  op->markFirst();
  op->markLast();
  add<DocFormula>(q, storedFormula());
  add<DocIndexEntry>(q, nullptr, nullptr);
  add<DocCite>(q, QCString("knuth84"), QCString());
  // Stands outside the image and shows that hiding ends with it.
  word(p, "after");
  return Tree(std::move(r));
}

/** One paragraph holding a word for each style, switched on and off around it. */
Tree styles()
{
  auto r = root();
  auto *p = lastPara(r.get());
  // The order is that of the expected text, so a style added here needs its output at the same
  // place in the row. Span and Div come last and write nothing of their own, which leaves the bare
  // "nd" at the end.
  const std::pair<DocStyleChange::Style, const char *> all[] = {
      {DocStyleChange::Bold, "b"},        {DocStyleChange::Italic, "i"},
      {DocStyleChange::Code, "c"},        {DocStyleChange::Center, "m"},
      {DocStyleChange::Small, "s"},       {DocStyleChange::Subscript, "u"},
      {DocStyleChange::Superscript, "p"}, {DocStyleChange::Preformatted, "x"},
      {DocStyleChange::Span, "n"},        {DocStyleChange::Div, "d"}};
  for (const auto &[style, w] : all)
  {
    add<DocStyleChange>(p, 0u, style, true);
    word(p, w);
    add<DocStyleChange>(p, 0u, style, false);
  }
  return Tree(std::move(r));
}

/** "a < b" as word, blank, symbol, blank, word: outside and then inside preformatted text;
 *  with \a spaces a run of white space stands in for each blank. */
Tree lessThan(const char *spaces)
{
  auto r = root();
  auto *p = lastPara(r.get());
  // Runs the same five nodes twice. For the spaces "\t  " the first pass gives a $<$ b, with each
  // run of white space reduced to one blank, and the second gives a\t  <\t  b, where white space
  // and the sign stay as they are.
  for (bool pre : {false, true})
  {
    if (pre) add<DocStyleChange>(p, 0u, DocStyleChange::Preformatted, true);
    word(p, "a");
    blank(p, spaces);
    add<DocSymbol>(p, DocSymbol::Less);
    blank(p, spaces);
    word(p, "b");
    // Switches the style off again, which writes the closing \end{QuorPre}. Without it the
    // environment would stay open.
    if (pre) add<DocStyleChange>(p, 0u, DocStyleChange::Preformatted, false);
  }
  return Tree(std::move(r));
}

Tree symbols()
{
  auto r = root();
  auto *p = lastPara(r.get());
  const std::pair<DocSymbol::SymType, char> all[] = {
      {DocSymbol::Acute, 'e'},    {DocSymbol::Acute, 'i'}, {DocSymbol::Acute, 'I'},
      {DocSymbol::Tilde, 'i'},    {DocSymbol::Slash, 'o'}, {DocSymbol::Slash, 'O'},
      {DocSymbol::Slash, 'l'},    {DocSymbol::Ring, 'A'},  {DocSymbol::Uml, 'i'},
      {DocSymbol::Grkepsilon, 0}, {DocSymbol::Grkphi, 0},  {DocSymbol::Grkalpha, 0},
      {DocSymbol::Ldquo, 0},      {DocSymbol::Rdquo, 0},   {DocSymbol::Pipe, 0}};
  for (const auto &[sym, letter] : all)
    add<DocSymbol>(p, sym, letter);
  return Tree(std::move(r));
}

Tree unknownSymbols()
{
  auto r = root();
  auto *p = lastPara(r.get());
  word(p, "a");
  add<DocSymbol>(p, DocSymbol::Unknown);
  // A value one past Pipe, to reach the case of a symbol the tables do not know. An enumerator
  // added right after Pipe would turn this into a known symbol and the row would no longer test
  // what it says.
  add<DocSymbol>(p, (DocSymbol::SymType)(DocSymbol::Pipe + 1));
  word(p, "b");
  return Tree(std::move(r));
}

Tree urls()
{
  auto r = root();
  auto *p = lastPara(r.get());
  // The last argument marks an e-mail address. With hyperlinks the target then gets mailto: in
  // front, while the visible text is the bare address in both settings.
  add<DocURL>(p, QCString("me@x.org"), true);
  blank(p);
  // The underscore shows the two treatments of one address: the link target keeps x_y unchanged,
  // and the visible text has it escaped and with hyphenation points.
  add<DocURL>(p, QCString("http://a.b/x_y"), false);
  return Tree(std::move(r));
}

/** An include-operator run after "\dontinclude ex.cpp": the operators \a ops with their
 *  patterns, each found in the example. */
std::string operatorRun(const char *ops)
{
  // \dontinclude only chooses the file; the operators after it move through its lines in order.
  // Each pattern must therefore occur after the line reached by the operator before it.
  return std::string("\\dontinclude ex.cpp\n") + ops;
}

// The position of the rows with \dot and \msc matters, because inline graphs are numbered through
// the whole child. The hidden row comes first and must leave the numbers untouched, so the graphs
// get 1 and 2. Charts count separately and start at 1 again. A new row with an inline graph
// belongs after these, or their expected names change.
std::vector<Row> inlineRows()
{
  // The environment around included code. The bracketed words in the expected lines come from the
  // test parsers and show which language was chosen: [cpp numbered] for ex.cpp even when the page
  // is page.py, and file=|ex.cpp when a file definition is passed along.
  const std::string code = "\n\\begin{QuorCodeInclude}\n";
  const std::string codeEnd = "\\end{QuorCodeInclude}\n";
  return {
      {.what = "hidden: no leaf writes, no inline graph is made",
       .build = hiddenLeaves,
       .latex = "after",
       .compiles = false},
      {.what = "a < b outside and inside preformatted text",
       .build = [] { return lessThan(" "); },
       .latex = "a $<$ b\n\\begin{QuorPre}a < b\\end{QuorPre}\n"},
      {.what = "white space outside and inside preformatted text",
       .build = [] { return lessThan("\t  "); },
       .latex = "a $<$ b\n\\begin{QuorPre}a\t  <\t  b\\end{QuorPre}\n"},
      {.what = "symbols and accents",
       .build = symbols,
       .latex = "\\'{e}\\'{\\i}\\'{I}\\~{i}{\\o}{\\O}l\\AA\\\"{\\i}{$\\varepsilon$}{$\\varphi$}"
                "{$\\alpha$}``''$|$"},
      {.what = "unknown symbols write nothing",
       .build = unknownSymbols,
       .latex = "ab",
       .message = "unknown symbol found",
       .compiles = false},
      {.what = "e-mail and web URLs",
       .build = urls,
       .latex = "{\\tt me@x.\\-org} {\\tt http\\-://a.\\-b/x\\-\\_\\-y}"},
      {.what = "e-mail and web URLs",
       .build = urls,
       .latex = "\\href{mailto:me@x.org}{\\tt me@x.\\-org} "
                "\\href{http://a.b/x_y}{\\tt http\\-://a.\\-b/x\\-\\_\\-y}",
       .opts = {.pdf = true}},
      {.what = "a line break outside a table", .comment = "a\\n b", .latex = "a\\par\n b "},
      {.what = "a line break in a table",
       .comment = "<table><tr><td>a\\n b</td></tr></table>",
       .latex = "\\begin{TabularC}{1}\n\\hline\na\\newline\n b\\\\\\cline{1-1}\n"
                "\\end{TabularC}\n"},
      {.what = "every style change",
       .build = styles,
       .latex = "{\\bfseries b}{\\itshape i}{\\ttfamily c}\\begin{center}m\\end{center} "
                "\n\\footnotesize s\n\\normalsize $_{\\mbox{u}}$ $^{\\mbox{p}}$ "
                "\n\\begin{QuorPre}x\\end{QuorPre}\nnd"},
      {.what = "a code block's own language wins over the page's",
       .comment = "\\code{.py}\nx = 1\n\\endcode",
       .latex = "\n\\begin{QuorCode}\n[py numbered] x = 1\n\\end{QuorCode}\n ",
       .context = "page.cpp"},
      {.what = "a code block of the page's language",
       .comment = "\\code\nint x;\n\\endcode",
       .latex = "\n\\begin{QuorCode}\n[cpp numbered] int x;\n\\end{QuorCode}\n ",
       .context = "page.cpp"},
      {.what = "a code block without language or definition",
       .comment = "\\code\nint x;\n\\endcode",
       .latex = "\n\\begin{QuorCode}\n[default numbered] int x;\n\\end{QuorCode}\n "},
      {.what = "LaTeX-only text is written unchanged",
       .comment = "\\latexonly\\textbf{raw}\\endlatexonly",
       .latex = "\\textbf{raw} "},
      {.what = "verbatim text is written unchanged but for control characters LaTeX rejects",
       .comment = "\\verbatim\nx_y {}\x07\x0c\x7f\n\\endverbatim",
       .latex = "\\begin{QuorVerb}x_y {}\n\\end{QuorVerb}\n "},
      {.what = "the first inline graph of the run",
       .comment = "\\dot\na->b\n\\enddot",
       .latex = "\\begin{center}\n" + figureNoCaption("dot_inline_dotgraph_1", defaultFigureSize) +
                "\\end{center}\n "},
      {.what = "the second, on another page",
       .comment = "\\dot\nc->d\n\\enddot",
       .latex = "\\begin{center}\n" + figureNoCaption("dot_inline_dotgraph_2", defaultFigureSize) +
                "\\end{center}\n "},
      {.what = "the first inline chart, after the graphs, without a size",
       .comment = "\\msc\na,b;\n\\endmsc",
       .latex = "\\begin{center}\n\n\\begin{QuorImageNoCaption}  "
                "\\mbox{\\includegraphics{inline_mscgraph_1}}\n\\end{QuorImageNoCaption}\n"
                "\\end{center}\n "},
      {.what = "anchors with a file and without one",
       .comment = "\\anchor usage x <a name=\"n\">y</a>",
       .latex = "\\label{mainpage_usage}%\nx \\label{_n}%\ny "},
      {.what = "anchors with a file and without one",
       .comment = "\\anchor usage x <a name=\"n\">y</a>",
       .latex = "\\label{mainpage_usage}%\n\\hypertarget{mainpage_usage}{}%\nx \\label{_n}%\ny ",
       .opts = {.pdf = true}},
      {.what = "anchors of a text take the page they are written on; links to them land",
       .build =
           []
       {
         // Parses the text as belonging to classA, so the anchors x and y become classA_x and
         // classA_y. The link added by hand names the same page, and the row passes only if label
         // and link agree on classA_x.
         Tree t = parsedOnPage("classA", "<a name=\"x\"></a>a <p id=\"y\">b</p>");
         // Adds a paragraph that is not marked as the last one, which is why the expected text
         // ends with a blank line after the link.
         DocPara *p = para(static_cast<DocRoot *>(t.get()));
         hrefTo(p, "x", "here", "classA");
         return t;
       },
       .latex = "\\label{classA_x}%\n\\hypertarget{classA_x}{}%\na \\label{classA_y}%\n"
                "\\hypertarget{classA_y}{}%\n\n\nb\\hyperlink{classA_x}{here}\n\n",
       .opts = {.pdf = true}},
      {.what = "the same without hyperlinks: the link is a page reference",
       .build =
           []
       {
         auto r = root();
         // Without hyperlinks the link carries the same label, classA_x, as the argument of a page
         // reference.
         hrefTo(para(r.get()), "x", "here", "classA");
         return Tree(std::move(r));
       },
       .latex = "\\quorref{here}{p.}{classA_x}\n\n"},
      {.what = "an anchor in a file under a directory",
       .comment = "\\anchor deep",
       .latex = "\\label{page_deep}%\n\\hypertarget{page_deep}{}%\n",
       .opts = {.pdf = true}},
      {.what = "include: the file's own parser",
       .comment = "\\include ex.cpp",
       .latex = code +
                "[cpp numbered] int a;\n[cpp numbered] //! [S]\n"
                "[cpp numbered] int b;\n[cpp numbered] //! [S]\n" +
                codeEnd + " ",
       .context = "page.py"},
      {.what = "include with line numbers: a file definition of the example",
       .comment = "\\includelineno ex.cpp",
       .latex = code +
                "[cpp file=|ex.cpp numbered] int a;\n[cpp file=|ex.cpp numbered] //! [S]\n"
                "[cpp file=|ex.cpp numbered] int b;\n[cpp file=|ex.cpp numbered] //! [S]\n" +
                codeEnd + " "},
      {.what = "snippet",
       .comment = "\\snippet ex.cpp S",
       .latex = code + "[cpp numbered] int b;\n" + codeEnd},
      {.what = "verbatim include",
       .comment = "\\verbinclude ex.cpp",
       .latex = "\n\\begin{QuorVerbInclude}\nint a;\n//! [S]\nint b;\n//! [S]\n"
                "\\end{QuorVerbInclude}\n "},
      {.what = "a run of one include operator",
       .comment = operatorRun("\\line int a"),
       .latex = " " + code + "[default numbered] int a;\n\n" + codeEnd + " "},
      {.what = "a run starting with a skip",
       .comment = operatorRun("\\skip int b\n\\line int b"),
       .latex = " " + code + "[default numbered] int b;\n\n" + codeEnd + " "},
      {.what = "line, skip, line: the white space between the operators is hidden",
       .comment = operatorRun("\\line int a\n\\skip int b\n\\line int b"),
       .latex =
           " " + code + "[default numbered] int a;\n[default numbered] int b;\n\n" + codeEnd + " "},
      {.what = "a formula is written unchanged", .build = formula, .latex = "$a_b$"},
      {.what = "index entries",
       .comment = "\\addindex a!b\n\\addindex x|y%",
       .latex = "\\index{a\"!b@{a\"!b}} \\index{x\\texttt{\"|}y\\%@{x\\texttt{\"|}y\\%}} "},
      {.what = "a citation found and one not found",
       .comment = "\\cite knuth84 \\cite no_body",
       .latex = "\\cite{knuth84} {\\bfseries [no\\-\\_\\-body]} "},
      {.what = "an unpaired pop is reported and hides nothing",
       .build =
           []
       {
         auto r = root();
         auto *p = lastPara(r.get());
         // Marked as last but never as first, so the run ends without a matching start. The row
         // expects the assertion on stderr and the end of the environment without its beginning,
         // which is why it is left out of the compile check.
         add<DocIncOperator>(p, DocIncOperator::Line, QCString("x"), QCString(), false, QCString())
             ->markLast();
         // Would be missing if the unpaired end left the output hidden.
         word(p, "after");
         return Tree(std::move(r));
       },
       .latex = "[default numbered]\n" + std::string("\n") + codeEnd + "after",
       .message = "ASSERT: \"v!=0\"",
       .compiles = false},
      {.what = "text outside a tabbing environment", .comment = "a_b", .latex = "a\\-\\_\\-b "},
      {.what = "text inside a tabbing environment",
       .comment = "a_b",
       .latex = "a\\_b ",
       .tabbing = true},
      {.what = "heading level 1 on a page", .comment = "<h1>H</h1>", .latex = "\\subsection*{H}"},
      {.what = "heading level 1 on the main page",
       .comment = "<h1>H</h1>",
       .latex = "\\section*{H}",
       .mainPage = true},
      {.what = "heading level 1 with COMPACT_LATEX",
       .comment = "<h1>H</h1>",
       .latex = "\\subsubsection*{H}",
       .opts = {.compact = true}},
      {.what = "heading level 1 on the main page with COMPACT_LATEX",
       .comment = "<h1>H</h1>",
       .latex = "\\subsection*{H}",
       .opts = {.compact = true},
       .mainPage = true},
      {.what = "heading level 4 with COMPACT_LATEX",
       .comment = "<h4>H</h4>",
       .latex = "\\subparagraph*{H}",
       .opts = {.compact = true}},
      // a heading is one line: \\par inside it would stop the manual; the line break after
      // it stays one
      {.what = "a line break in a heading is a blank",
       .comment = "<h2>A<br>B</h2>c<br>d",
       .latex = "\\subsubsection*{A B}\n\nc\\par\nd "},
  };
}
} // namespace

TEST(LatexDocVisitor, InlineNodes)
{
  // Without an output directory the texts are only compared. GoldenRowsCompile goes through the
  // same rows again and keeps what they write.
  checkRows(inlineRows());
}

namespace
{
/** Local links with an anchor, to a whole file and into a directory, and one into another
 *  project, separated by blanks. */
Tree links()
{
  auto r = root();
  auto *p = lastPara(r.get());
  // Each entry is the other project's name, the file and the anchor. A project name means the
  // target is outside this manual, so the word is only set in bold. dir/sub/file loses its path
  // and gives file_a1, the same target as the first entry.
  const char *targets[][3] = {
      {"", "file", "a1"}, {"", "file", ""}, {"", "dir/sub/file", "a1"}, {"ext", "file", "a1"}};
  for (auto &t : targets)
  {
    // Compares addresses to recognise the first entry, so that blanks stand between the links and
    // not before them.
    if (&t != &targets[0]) blank(p);
    add<DocLinkedWord>(p, QCString("w"), QCString(t[0]), QCString(t[1]), QCString(t[2]),
                       QCString());
  }
  return Tree(std::move(r));
}

std::vector<Row> linkAndFigureRows()
{
  // Pictures are named after the source file without its last extension, with dot_ or msc_ in
  // front: seq.msc gives msc_seq. A command without a quoted caption is followed by a blank in the
  // output, while one with a caption, even an empty one, is not.
  return {
      {.what = "links without PDF_HYPERLINKS",
       .build = links,
       .latex = "\\quorref{w}{p.}{file_a1} \\quorref{w}{p.}{file} \\quorref{w}{p.}{file_a1} "
                "{\\bf w}"},
      {.what = "links with PDF_HYPERLINKS",
       .build = links,
       .latex = "\\hyperlink{file_a1}{w} \\hyperlink{file}{w} \\hyperlink{file_a1}{w} {\\bf w}",
       .opts = {.pdf = true}},
      {.what = "a graph file with a caption",
       .comment = "\\dotfile flow.dot \"The flow\"",
       .latex = figure("dot_flow", defaultFigureSize, "The flow")},
      {.what = "a graph file without a caption",
       .comment = "\\dotfile flow.dot",
       .latex = figureNoCaption("dot_flow", defaultFigureSize) + " "},
      {.what = "a graph file with width and height: the width wins",
       .comment = "\\dotfile flow.dot \"\" width=5cm height=2cm",
       .latex = figureNoCaption("dot_flow", "[width=5cm]")},
      {.what = "a graph file with a height",
       .comment = "\\dotfile flow.dot \"\" height=2cm",
       .latex = figureNoCaption("dot_flow", "[height=2cm]")},
      {.what = "graph files of one name and two versions get a picture each",
       .comment = "\\dotfile flow.part2.dot",
       .latex = figureNoCaption("dot_flow.part2", defaultFigureSize) + " "},
      {.what = "only the last extension is dropped",
       .comment = "\\dotfile a.b.c.dot",
       .latex = figureNoCaption("dot_a.b.c", defaultFigureSize) + " "},
      {.what = "a chart file",
       .comment = "\\mscfile seq.msc \"Calls\"",
       .latex = figure("msc_seq", defaultFigureSize, "Calls")},
  };
}

std::vector<Row> listAndSectionRows()
{
  std::string simpleSections;
  // Each entry gives the end of the environment's name, the heading as LaTeX and the text. The
  // order is that of the commands in the row for every kind of section, so both must change
  // together. Author and Authors share an environment and differ only in the heading.
  const char *kinds[][3] = {{"SeeAlso", "See Also", "a"},
                            {"Return", "Returns", "b"},
                            {"Author", "Author", "c"},
                            {"Author", "Authors", "d"},
                            {"Version", "Version", "e"},
                            {"Since", "Since", "f"},
                            {"Date", "Date", "g"},
                            {"Note", "Note", "h"},
                            {"Warning", "Warning", "i"},
                            {"Copyright", "Copyright", "j"},
                            {"Precond", "Precondition", "k"},
                            {"Postcond", "Postcondition", "l"},
                            {"Invariant", "Invariant", "m"},
                            {"Remark", "Remarks", "n"},
                            {"Attention", "Attention", "o"},
                            {"Paragraph", "My \\mbox{[}title\\mbox{]}", "p"},
                            {"Paragraph", "", "q"}};
  // The first entry, for example, becomes \begin{QuorSeeAlso}{See Also}, the line "a " and
  // \end{QuorSeeAlso}. The blank after the text is the one the parser leaves at the end of a
  // paragraph.
  for (auto &k : kinds)
    simpleSections += std::string("\\begin{Quor") + k[0] + "}{" + k[1] + "}\n" + k[2] +
                      " \n\\end{Quor" + k[0] + "}\n";
  return {
      {.what = "an automatic list",
       .comment = "- a\n- b",
       .latex = "\n\\begin{QuorItemize}\n\\item a\n\\item b \n\\end{QuorItemize}"},
      {.what = "a numbered automatic list",
       .comment = "-# a\n-# b",
       .latex = "\n\\begin{QuorEnumerate}\n\\item a\n\\item b \n\\end{QuorEnumerate}"},
      {.what = "HTML lists",
       .comment = "<ul><li>a</li></ul><ol><li>b</li></ol>",
       .latex = "\n\\begin{QuorItemize}\n\\item a\n\\end{QuorItemize}"
                "\n\\begin{QuorEnumerate}\n\\item b\n\\end{QuorEnumerate}"},
      {.what = "paragraphs: the last of its parent ends without a blank line",
       .comment = "a\n\nb\n\n- c\n\n  d",
       .latex = "a\n\nb\n\\begin{QuorItemize}\n\\item c\n\nd \n\\end{QuorItemize}"},
      {.what = "paragraphs right inside a parameter section",
       .build =
           []
       {
         auto r = root();
         auto *s = add<DocParamSect>(lastPara(r.get()), DocParamSect::Param);
         // These two paragraphs sit directly in the section and are not marked as last, yet the
         // row expects "xy" with no blank line between or after them.
         word(para(s), "x");
         word(para(s), "y");
         auto *pl = add<DocParamList>(s, DocParamSect::Param, DocParamSect::Unspecified);
         // The parameter's name and its description are separate lists of the entry. They end up
         // as the two cells of one table row, {\em a} & d.
         pl->parameters().append(new DocWord(pl, QCString("a")));
         auto *desc = pl->paragraphs().append(new DocPara(pl));
         desc->markLast();
         word(desc, "d");
         return Tree(std::move(r));
       },
       .latex =
           "\n\\begin{QuorParams}{Parameters}\nxy{\\em a} & d\\\\\n\\hline\n\\end{QuorParams}\n"},
      {.what = "every kind of simple section",
       .comment = "\\sa a\n\\return b\n\\author c\n\\authors d\n\\version e\n\\since f\n"
                  "\\date g\n\\note h\n\\warning i\n\\copyright j\n\\pre k\n\\post l\n"
                  "\\invariant m\n\\remark n\n\\attention o\n\\par My [title]\np\n\\par\nq",
       .latex = simpleSections},
      {.what = "an RCS keyword: its title node makes the heading",
       .comment = "$Id: abc $",
       .latex = "\\begin{QuorParagraph}{Id\\-:}\nabc \n\\end{QuorParagraph}\n"},
      {.what = "a section on a page",
       .comment = "\\section usage Usage\nText",
       .latex = "\\subsection{Usage}\\label{mainpage_usage}\nText "},
      {.what = "a section on a page",
       .comment = "\\section usage Usage\nText",
       .latex = "\\hypertarget{mainpage_usage}{}\\subsection{Usage}\\label{mainpage_usage}\nText ",
       .opts = {.pdf = true}},
      {.what = "a section on the main page",
       .comment = "\\section usage Usage\nText",
       .latex = "\\hypertarget{mainpage_usage}{}\\section{Usage}\\label{mainpage_usage}\nText ",
       .opts = {.pdf = true},
       .mainPage = true},
      {.what = "a section of a file under a directory",
       .comment = "\\section deep Deep",
       .latex = "\\hypertarget{page_deep}{}\\subsection{Deep}\\label{page_deep}\n",
       .opts = {.pdf = true}},
      {.what = "an HTML header of level 2",
       .comment = "<h2>Head</h2>",
       .latex = "\\subsubsection*{Head}"},
      {.what = "a description list of class reflist",
       .comment = "<dl class=\"reflist\"><dt>t</dt><dd>d</dd></dl>",
       .latex = "\n\\begin{QuorRefList}\n\\item[t]d\n\\end{QuorRefList}"},
      {.what = "the class is compared exactly",
       .comment = "<dl class=\"RefList\"><dt>[t]</dt><dd>d</dd></dl>",
       .latex = "\n\\begin{QuorDescription}\n\\item[\\mbox{[}t\\mbox{]}]d\n\\end{QuorDescription}"},
      {.what = "a block quote",
       .comment = "<blockquote>q</blockquote>",
       .latex = "\\begin{quotation}\nq\\end{quotation}\n"},
  };
}

// The expected start of a table that is not inside another one. The column count is the widest row
// with spans counted in full, so a cell with colspan=2 beside a single cell gives 3.
const std::string tableStart(int columns)
{
  return "\\begin{TabularC}{" + std::to_string(columns) + "}\n\\hline\n";
}
// Closes what tableStart opens. Tables with a caption need other text after \end{TabularC} and
// spell it out, and tables in a cell end with \end{tabular}}.
const std::string tableEnd = "\\end{TabularC}\n";
/** A table inside a table cell: a plain tabular with the same columns. */
std::string innerTableStart(int columns)
{
  // The width of a column is its share of the line less two column paddings and its share of the
  // n+1 rules. For two columns that is \linewidth/2, minus 2\tabcolsep, minus 3/2 of
  // \arrayrulewidth. The brace opened at the front keeps the changed \tmplength from the outer
  // table, and the expected text must close it after \end{tabular}.
  std::string n = std::to_string(columns);
  return "{\\setlength{\\tmplength}{\\linewidth/(" + n + ")-\\tabcolsep*2-\\arrayrulewidth*(" + n +
         "+1)/(" + n + ")}\\begin{tabular}{*{" + n +
         "}{|>{\\PBS\\raggedright\\hspace{0pt}}p{\\the\\tmplength}}|}\n\\hline\n";
}

std::vector<Row> tableRows()
{
  const std::string headAndData = "<tr><th>A</th><th>B</th></tr><tr><td>x</td><td>y</td></tr>";
  // \rowcolor stands once at the start of the row, while the bold type is applied to each heading
  // cell.
  const std::string headAndDataLatex =
      "\\rowcolor{lightgray}{\\bf A}&{\\bf B}\\\\\\cline{1-2}\nx&y\\\\\\cline{1-2}\n";
  // Two calculations recur. \cline leaves out columns where a row span goes on: with rowspan=2 in
  // the first of two columns the first row draws 2-2 and the second 1-2. A column span takes its
  // part of the usable width: 2 of 3 columns give (\linewidth-\tabcolsep*3-\arrayrulewidth*2)*2/3,
  // with one rule fewer than columns.
  return {
      {.what = "a 2-by-2 table with a heading row",
       .comment = "<table>" + headAndData + "</table>",
       .latex = tableStart(2) + headAndDataLatex + tableEnd},
      {.what = "the same with a caption",
       .comment = "<table><caption>T</caption>" + headAndData + "</table>",
       .latex = "\\begin{table}[h]" + tableStart(2) + headAndDataLatex +
                "\\end{TabularC}\n\\centering\n\\caption{T}\n\\end{table}\n"},
      {.what = "a row span in the first column",
       .comment = "<table><tr><td rowspan=2>X</td><td>a</td></tr><tr><td>b</td></tr></table>",
       .latex = tableStart(2) +
                "\\multirow{2}{\\linewidth}{X}&a\\\\\\cline{2-2}\n&b\\\\\\cline{1-2}\n" + tableEnd},
      {.what = "a row span in the last column",
       .comment = "<table><tr><td>a</td><td rowspan=2>X</td></tr><tr><td>b</td></tr></table>",
       .latex = tableStart(2) +
                "a&\\multirow{2}{\\linewidth}{X}\\\\\\cline{1-1}\nb&\\multicolumn{1}{c|}{}\\\\"
                "\\cline{1-2}\n" +
                tableEnd},
      {.what = "a column span in the first column",
       .comment = "<table><tr><td colspan=2>w</td><td>c</td></tr>"
                  "<tr><td>a</td><td>b</td><td>c</td></tr></table>",
       .latex = tableStart(3) +
                "\\multicolumn{2}{|p{(\\linewidth-\\tabcolsep*3-\\arrayrulewidth*2)*2/3}|}{w}&c"
                "\\\\\\cline{1-3}\na&b&c\\\\\\cline{1-3}\n" +
                tableEnd},
      {.what = "rowspan 1 still opens a span",
       .comment = "<table><tr><td rowspan=1>X</td><td>a</td></tr></table>",
       .latex = tableStart(2) + "\\multirow{1}{\\linewidth}{X}&a\\\\\\cline{1-2}\n" + tableEnd},
      {.what = "rowspan 0 and a colspan that is no number open none",
       .comment = "<table><tr><td rowspan=0 colspan=x>X</td><td>a</td></tr></table>",
       .latex = tableStart(2) + "X&a\\\\\\cline{1-2}\n" + tableEnd},
      {.what = "heading cells with and without a span; alignments",
       .comment = "<table><tr><th colspan=2 align=center>H</th></tr>"
                  "<tr><td>a</td><th align=right>b</th></tr></table>",
       .latex = tableStart(2) +
                "\\rowcolor{lightgray}\\multicolumn{2}{|p{(\\linewidth-\\tabcolsep*2-"
                "\\arrayrulewidth*1)*2/2}|}{\\cellcolor{lightgray}\\PBS\\centering {\\bf H}}"
                "\\\\\\cline{1-2}\na&\\PBS\\raggedleft {\\bf b}\\\\\\cline{1-2}\n" +
                tableEnd},
      {.what = "a table in a cell leaves the outer table's spans and columns alone",
       .comment = "<table><tr><td rowspan=2>X</td><td><table><tr><td>i</td></tr></table></td></tr>"
                  "<tr><td>b</td></tr></table>",
       .latex = tableStart(2) + "\\multirow{2}{\\linewidth}{X}&" + innerTableStart(1) +
                "i\\\\\\cline{1-1}\n\\end{tabular}}\n\\\\\\cline{2-2}\n&b\\\\\\cline{1-2}\n" +
                tableEnd},
      {.what = "a table in a cell has its caption below it, not in a float",
       .comment = "<table><tr><td><table><caption>c</caption><tr><td>i</td></tr></table></td>"
                  "</tr></table>",
       .latex =
           tableStart(1) + innerTableStart(1) +
           "i\\\\\\cline{1-1}\n\\end{tabular}\\par\n\\centering c\n\\par}\n\\\\\\cline{1-1}\n" +
           tableEnd},
      // a float LaTeX places elsewhere would leave the list without an item; the captioned
      // table after the quotation stays a float
      {.what = "a captioned table in a quotation or a list is no float",
       .comment = "<blockquote><table><caption>Q</caption><tr><td>q</td></tr></table>"
                  "</blockquote><ul><li><table><caption>L</caption><tr><td>l</td></tr></table>"
                  "</li></ul><table><caption>T</caption><tr><td>t</td></tr></table>",
       .latex = "\\begin{quotation}\n" + tableStart(1) +
                "q\\\\\\cline{1-1}\n\\end{TabularC}\n{\\centering Q\\par}\n\\end{quotation}\n\n"
                "\\begin{QuorItemize}\n\\item " +
                tableStart(1) +
                "l\\\\\\cline{1-1}\n\\end{TabularC}\n{\\centering L\\par}\n\n\\end{QuorItemize}"
                "\\begin{table}[h]" +
                tableStart(1) + "t\\\\\\cline{1-1}\n\\end{TabularC}\n\\centering\n\\caption{T}\n"
                "\\end{table}\n"},
      // in a cell \\ ends the row even inside math; outside a table the formula is as stored
      {.what = "a formula holding \\\\ in a table cell, and outside one",
       .comment = "<table><tr><td>\\form#" + std::to_string(storedFormula("$a\\\\b$")) +
                  "</td></tr></table>\\form#" + std::to_string(storedFormula("$a\\\\b$")),
       .latex = tableStart(1) + "{\\let\\\\\\newline $a\\\\b$}\\\\\\cline{1-1}\n" + tableEnd +
                "$a\\\\b$ "},
  };
}

/** A table whose caption holds a linked word, a link to a section and a link to a web page,
 *  or, with \a figure, a picture whose caption holds a linked word, followed by the same
 *  linked word outside it. */
Tree captionWithLinks(bool figure)
{
  // Takes the parent and the child list separately, so one helper serves the picture, the
  // paragraph around it and the table caption.
  auto linkedTok = [](DocNode *parent, DocNodeList &children)
  {
    children.append(new DocLinkedWord(parent, QCString("Tok"), QCString(), QCString("classTok"),
                                      QCString(), QCString()));
  };
  if (figure)
  {
    auto r = root();
    auto *p = lastPara(r.get());
    // The suffix .pdf is dropped in the expected \includegraphics{pic}. The nodes added to the
    // image are its caption.
    auto *img = add<DocImage>(p, HtmlAttribList(), QCString("pic.pdf"), DocImage::Latex);
    word(img, "See");
    blank(img);
    linkedTok(img, img->children());
    // The same link again, now outside the picture. It must become a \hyperlink, which shows that
    // the suppression of links ends with the caption.
    linkedTok(p, p->children());
    return Tree(std::move(r));
  }
  // The parser builds the table and a caption of one word; the links are then added by hand, so
  // that the row controls which nodes the caption holds.
  Tree t(validatingParseDoc("test.h", 1, nullptr, nullptr,
                            "<table><caption>See</caption><tr><td>x</td></tr></table>", false,
                            false, nullptr, false, false));
  auto *para = static_cast<DocPara *>(static_cast<DocRoot *>(t.get())->children().at(0));
  DocHtmlCaption *caption = nullptr;
  for (DocNode *n : para->children())
    if (n->kind() == DocNode::Kind_HtmlTable) caption = static_cast<DocHtmlTable *>(n)->caption();
  // A table without a caption returns the tree as it is. The row then fails on its text instead of
  // crashing on a null pointer.
  if (caption == nullptr) return t;
  blank(caption);
  linkedTok(caption, caption->children());
  word(caption, ",");
  blank(caption);
  // The label is looked up in the section dictionary and gives the title Usage, so this builder
  // must run after setUpModel.
  add<DocRef>(caption, QCString("usage"), QCString());
  blank(caption);
  word(caption, "and");
  blank(caption);
  // Of the web link only the typewriter type remains, {\tt x}; the \href with its target must not
  // appear in the caption.
  word(add<DocHRef>(caption, HtmlAttribList(), QCString("http://x.org"), QCString(), QCString()),
       "x");
  return t;
}

/** Texts that move (headings, labels, index entries, captions) and texts LaTeX reads as they
 *  stand (verbatim), each holding characters the fonts lack or a link. */
std::vector<Row> movingTextRows()
{
  const std::string row = "<tr><td>x</td></tr>";
  // Everything up to the caption's opening brace. The rows add their caption, the closing brace
  // and \end{table}.
  const std::string captionTable = "\\begin{table}[h]" + tableStart(1) + "x\\\\\\cline{1-1}\n" +
                                   "\\end{TabularC}\n\\centering\n\\caption{";
  // A character the fonts lack is replaced by a command: the bytes e9 96 a2 come out as
  // \QuorUnicode{95A2}. An index entry keeps the bytes in front of the @ for sorting and uses the
  // command only in the displayed part. Plain verbatim cannot run commands, so such text moves to
  // QuorVerbAlt, where the other special characters have to be escaped.
  return {
      {.what = "a section title with stand-ins, in the heading and its bookmark",
       .comment = "\\section kanji X\nText",
       .latex = "\\hypertarget{mainpage_kanji}{}\\subsection{\\QuorUnicode{95A2} "
                "\\ensuremath{\\checkmark}}\\label{mainpage_kanji}\nText ",
       .opts = {.pdf = true}},
      {.what = "a list label with a stand-in",
       .comment = "<dl><dt>\xe9\x96\xa2</dt><dd>d</dd></dl>",
       .latex = "\n\\begin{QuorDescription}\n\\item[\\QuorUnicode{95A2}]d\n"
                "\\end{QuorDescription}"},
      {.what = "an index entry: its displayed text gets the stand-ins, its sort key the bytes",
       .comment = "\\addindex \xe7\xb4\xa2\xe2\x9c\x93",
       .latex = "\\index{\xe7\xb4\xa2\xe2\x9c\x93@{\\QuorUnicode{7D22}"
                "\\ensuremath{\\checkmark}}} "},
      {.what = "verbatim text with a character the fonts lack takes the form that reads commands",
       .comment = "\\verbatim\n\xe2\x9c\x93 a_b {\\x}  \xe9\x96\xa2\n\\endverbatim",
       .latex = "\\begin{QuorVerbAlt}\\ensuremath{\\checkmark} a\\_b "
                "\\{\\(\\backslash\\)x\\}  \\QuorUnicode{95A2}\n\\end{QuorVerbAlt}\n "},
      {.what = "a web address in a caption is its text alone",
       .comment = "<table><caption>At http://x.org/a_b</caption>" + row + "</table>",
       .latex = captionTable + "At {\\tt http\\-://x.\\-org/a\\-\\_\\-b}}\n\\end{table}\n",
       .opts = {.pdf = true}},
      {.what = "links in a table caption are their text alone",
       .build = [] { return captionWithLinks(false); },
       .latex = captionTable + "See Tok, Usage and {\\tt x}}\n\\end{table}\n",
       .opts = {.pdf = true}},
      {.what = "the same without hyperlinks: no page reference either",
       .build = [] { return captionWithLinks(false); },
       .latex = captionTable + "See Tok, Usage and {\\tt x}}\n\\end{table}\n"},
      {.what = "a link in a figure caption is its text alone; after it links are links again",
       .build = [] { return captionWithLinks(true); },
       .latex = "\n\\begin{QuorImage}\n\\includegraphics{pic}\n\\caption{See Tok}\n"
                "\\end{QuorImage}\n\\hyperlink{classTok}{Tok}",
       .opts = {.pdf = true}},
  };
}

Tree htmlOnlyImage()
{
  auto r = root();
  auto *p = lastPara(r.get());
  word(p, "a");
  auto *img = add<DocImage>(p, HtmlAttribList(), QCString("pic.png"), DocImage::Html);
  // Belongs to the picture, so it must vanish with it. The words around the picture then meet as
  // "ab".
  word(img, "caption");
  word(p, "b");
  return Tree(std::move(r));
}

std::vector<Row> referenceRows()
{
  // The optional argument after this tells how many extra columns the table has: none for plain
  // parameters, [1] with directions, [2] with directions and types. A parameter without a
  // direction still writes its empty cell, as in " & {\em b} & B", because the columns would shift
  // otherwise.
  const std::string params = "\n\\begin{QuorParams}";
  // Rows with the same description are pairs for the two settings. Several are expected to give
  // equal text in both, such as links whose target is not found. The item of the member @0 gets no
  // link even with hyperlinks, since an anonymous member has no name to link under.
  return {
      {.what = "an HTML link",
       .comment = "<a href=\"http://x.org/a_b\">link</a>",
       .latex = "{\\tt link} "},
      {.what = "an HTML link",
       .comment = "<a href=\"http://x.org/a_b\">link</a>",
       .latex = "\\href{http://x.org/a_b}{\\tt link} ",
       .opts = {.pdf = true}},
      // escaped, the target also holds in the argument of another command
      {.what = "an HTML link to an anchor",
       .comment = "<a href=\"Layout.html#paths\">paths</a> and <a href=\"q?a=50%25\">q</a>",
       .latex = "\\href{Layout.html\\#paths}{\\tt paths} and \\href{q?a=50\\%25}{\\tt q} ",
       .opts = {.pdf = true}},
      {.what = "a LaTeX image without a caption",
       .comment = "\\image latex diagram.eps \"\" width=5cm",
       .latex = "\n\\begin{QuorImageNoCaption}\n  \\mbox{\\includegraphics[width=5cm]{diagram}}\n"
                "\\end{QuorImageNoCaption}\n"},
      {.what = "a LaTeX image with a caption",
       .comment = "\\image latex diagram.pdf \"Overview\" width=5cm",
       .latex = "\n\\begin{QuorImage}\n\\includegraphics[width=5cm]{diagram}\n"
                "\\caption{Overview}\n\\end{QuorImage}\n"},
      {.what = "an upper-case EPS suffix is kept",
       .comment = "\\image latex pic.EPS \"\" height=2cm",
       .latex = "\n\\begin{QuorImageNoCaption}\n  \\mbox{\\includegraphics[height=2cm]{pic.EPS}}\n"
                "\\end{QuorImageNoCaption}\n"},
      {.what = "an HTML image writes nothing, not even its caption",
       .build = htmlOnlyImage,
       .latex = "ab"},
      {.what = "references to a section and to nothing",
       .comment = "\\ref usage, \\ref usage \"the use\", \\ref nothing_here",
       .latex = "\\quorref{Usage}{p.}{mainpage_usage}, \\quorref{the use}{p.}{mainpage_usage}, "
                "nothing\\-\\_\\-here "},
      {.what = "references to a section and to nothing",
       .comment = "\\ref usage, \\ref nothing_here",
       .latex = "\\hyperlink{mainpage_usage}{Usage}, nothing\\-\\_\\-here ",
       .opts = {.pdf = true}},
      {.what = "links whose target is not found are their text alone",
       .comment = "\\link nowhere gone\\endlink and {@link lost it}",
       .latex = "gone and it "},
      {.what = "links whose target is not found are their text alone",
       .comment = "\\link nowhere gone\\endlink and {@link lost it}",
       .latex = "gone and it ",
       .opts = {.pdf = true}},
      {.what = "a reference to a sub-page links its label, not its file",
       .comment = "\\ref child",
       .latex = "\\quorref{Child}{p.}{_child} "},
      {.what = "a reference to a sub-page links its label, not its file",
       .comment = "\\ref child",
       .latex = "\\hyperlink{child}{Child} ",
       .opts = {.pdf = true}},
      {.what = "a section reference into a directory",
       .comment = "\\secreflist\n\\refitem deep Deep\n\\endsecreflist",
       .latex = "\\footnotesize\n\\begin{multicols}{2}\n\\begin{QuorCompactList}\n"
                "\\item \\contentsline{section}{Deep}{\\ref{page_deep}}{}\n"
                "\\end{QuorCompactList}\n\\end{multicols}\n\\normalsize\n "},
      {.what = "parameters without specifiers",
       .comment = "\\param x the x",
       .latex = params + "{Parameters}\n{\\em x} & the x \\\\\n\\hline\n\\end{QuorParams}\n"},
      {.what = "parameters with directions, one unspecified",
       .comment = "\\param[in] a A\n\\param b B",
       .latex = params + "[1]{Parameters}\n\\mbox{\\tt in}  & {\\em a} & A \\\\\n\\hline\n"
                         " & {\\em b} & B \\\\\n\\hline\n\\end{QuorParams}\n"},
      {.what = "parameters with directions and types",
       .comment = "\\param[in,out] int|long#n,m N",
       .latex = params + "[2]{Parameters}\n\\mbox{\\tt in,out}  & int | long & {\\em n,m} & N "
                         "\\\\\n\\hline\n\\end{QuorParams}\n"},
      {.what = "return values, exceptions and template parameters",
       .comment = "\\retval 0 ok\n\\exception E bad\n\\tparam T type",
       .latex = "\n\\begin{QuorRetVals}{Return values}\n{\\em 0} & ok \\\\\n\\hline\n"
                "\\end{QuorRetVals}\n\n\\begin{QuorExceptions}{Exceptions}\n{\\em E} & bad \\\\\n"
                "\\hline\n\\end{QuorExceptions}\n\n\\begin{QuorTemplParams}{Template "
                "Parameters}\n{\\em T} & type \\\\\n\\hline\n\\end{QuorTemplParams}\n"},
      {.what = "a cross-reference item",
       .comment = "\\xrefitem todo 1.",
       .latex = "\\begin{QuorRefDesc}{Todo}\n\\item[{\\bf Todo}]Fix {\\bfseries it}"
                "\\end{QuorRefDesc}\n"},
      {.what = "a cross-reference item",
       .comment = "\\xrefitem todo 1.",
       .latex = "\\begin{QuorRefDesc}{Todo}\n\\item[\\hyperlink{todo__todo000001}{Todo}]Fix "
                "{\\bfseries it}\\end{QuorRefDesc}\n",
       .opts = {.pdf = true}},
      {.what = "a cross-reference item of an anonymous member",
       .comment = "\\xrefitem todo 1.",
       .latex = "\\begin{QuorRefDesc}{Todo}\n\\item[{\\bf Todo}]Fix {\\bfseries it}"
                "\\end{QuorRefDesc}\n",
       .opts = {.pdf = true},
       .member = "@0"},
  };
}
} // namespace

TEST(LatexDocVisitor, LinksAndFigures)
{
  checkRows(linkAndFigureRows());
}

TEST(LatexDocVisitor, ListsParagraphsAndSections)
{
  checkRows(listAndSectionRows());
}

TEST(LatexDocVisitor, Tables)
{
  checkRows(tableRows());
}

TEST(LatexDocVisitor, ImagesReferencesParametersAndItems)
{
  checkRows(referenceRows());
}

TEST(LatexDocVisitor, MovingTextsAndStandIns)
{
  checkRows(movingTextRows());
}

TEST(LatexDocVisitor, InlineGraphFiles)
{
  TempDir dir;
  // Runs in a child so that the numbering starts at 1 whatever ran before. First DOT_CLEANUP is
  // off and the files must remain: the graph with its text unchanged, the chart wrapped in msc {
  // }. Then the option is on, and the second files must be gone although the figure still carries
  // number 2. The hidden tree comes first, because after a visible graph its files could no longer
  // be told from the others.
  EXPECT_IN_CHILD({
    Config::instance()->init();
    setUpModel(dir.path());
    const std::string out = dir / "latex";
    Config_getBool("DOT_CLEANUP") = false;
    // hidden graphs make no file and take no number
    latexOf({.what = "hidden", .build = hiddenLeaves});
    EXPECT_FALSE(exists(out + "/inline_dotgraph_1.dot"));
    EXPECT_FALSE(exists(out + "/inline_mscgraph_1.msc"));
    std::string first = latexOf({.what = "graph", .comment = "\\dot\na->b\n\\enddot"});
    EXPECT_NE(first.find("{dot_inline_dotgraph_1}"), std::string::npos) << first;
    EXPECT_EQ(readFile(out + "/inline_dotgraph_1.dot"), "\na->b\n");
    latexOf({.what = "chart", .comment = "\\msc\na,b;\n\\endmsc"});
    EXPECT_EQ(readFile(out + "/inline_mscgraph_1.msc"), "msc {\na,b;\n}");

    Config_getBool("DOT_CLEANUP") = true;
    std::string second = latexOf({.what = "graph", .comment = "\\dot\nc->d\n\\enddot"});
    EXPECT_NE(second.find("{dot_inline_dotgraph_2}"), std::string::npos) << second;
    EXPECT_FALSE(exists(out + "/inline_dotgraph_2.dot"));
    latexOf({.what = "chart", .comment = "\\msc\na,b;\n\\endmsc"});
    EXPECT_FALSE(exists(out + "/inline_mscgraph_2.msc"));
    return !::testing::Test::HasFailure();
  });
}

TEST(LatexDocVisitor, InlineGraphThatCannotBeWrittenStillGetsItsFigure)
{
  TempDir dir;
  // Created in the parent's directory and filled by the child. The child cannot hand back
  // variables, so its messages and its LaTeX both return through files.
  std::string errFile = dir.file("stderr");
  std::string latex;
  EXPECT_IN_CHILD({
    if (!freopen(errFile.c_str(), "w", stderr)) return false;
    Config::instance()->init();
    setUpModel(dir.path());
    // directories in the way of the inline files: no one can write them, root included
    std::filesystem::create_directories(dir / "missing/inline_dotgraph_1.dot");
    std::filesystem::create_directories(dir / "missing/inline_mscgraph_1.msc");
    Config_getString("LATEX_OUTPUT") = (dir / "missing").c_str();
    std::string text = latexOf({.what = "graph", .comment = "\\dot\na->b\n\\enddot"}) +
                       latexOf({.what = "chart", .comment = "\\msc\na,b;\n\\endmsc"});
    writeFile(dir / "latex.tex", text);
    return true;
  });
  // Both figures must be there in full and with their usual names, as if the files had been
  // written.
  EXPECT_EQ(readFile(dir / "latex.tex"),
            "\\begin{center}\n" + figureNoCaption("dot_inline_dotgraph_1", defaultFigureSize) +
                "\\end{center}\n \\begin{center}\n\n\\begin{QuorImageNoCaption}  "
                "\\mbox{\\includegraphics{inline_mscgraph_1}}\n\\end{QuorImageNoCaption}\n"
                "\\end{center}\n ");
  std::string printed = readFile(errFile);
  // The path is built from LATEX_OUTPUT, which the child points at the blocked directory after
  // setUpModel has set the normal one.
  EXPECT_NE(printed.find("Could not open file " + (dir / "missing") +
                         "/inline_dotgraph_1.dot for writing"),
            std::string::npos)
      << printed;
  // The second message shows that the failed graph did not keep the chart from being tried.
  EXPECT_NE(printed.find("Could not open file " + (dir / "missing") +
                         "/inline_mscgraph_1.msc for writing"),
            std::string::npos)
      << printed;
}

namespace
{
bool haveTools(const char *tools)
{
  // The list is inserted without quotes so that the shell splits it at the blanks. "pdflatex dot
  // timeout" gives three rounds of the loop, and the first tool not found ends it with status 1.
  std::string cmd =
      std::string("for t in ") + tools + "; do command -v $t >/dev/null 2>&1 || exit 1; done";
  return system(cmd.c_str()) == 0;
}
} // namespace

// Every golden row's LaTeX, behind the default preamble and with the generated style file,
// must compile; the figures get pictures drawn by the graph tool under their names.
TEST(LatexDocVisitor, GoldenRowsCompile)
{
  // Skips instead of failing, so the suite can run on a machine without TeX. The texts themselves
  // are still compared by the tests above.
  if (!haveTools("pdflatex dot timeout"))
    GTEST_SKIP() << "pdflatex or dot is not installed; install texlive-latex-extra and graphviz";
  TempDir dir;
  const std::string rows = dir / "rows";
  std::filesystem::create_directories(rows);
  // Indexes start at 0 in each list, so the letters keep the files apart: a0.tex and b0.tex. A new
  // list needs a letter of its own, or its files would replace another list's.
  checkRows(inlineRows(), rows, "a");
  checkRows(linkAndFigureRows(), rows, "b");
  checkRows(listAndSectionRows(), rows, "c");
  checkRows(tableRows(), rows, "d");
  checkRows(referenceRows(), rows, "e");
  checkRows(movingTextRows(), rows, "f");

  std::vector<std::string> inputs;
  std::set<std::string> pictures;
  // The first group takes optional sizes in square brackets and the second the name in braces.
  // From \includegraphics[width=5cm]{diagram} the name is diagram.
  const std::regex graphic("\\\\includegraphics(\\[[^\\]]*\\])?\\{([^}]*)\\}");
  // Runs before the pictures and the document are put into this directory, so the entries found
  // here are the rows' output and each becomes an \input.
  for (const auto &entry : std::filesystem::directory_iterator(rows))
  {
    inputs.push_back(entry.path().stem().string());
    std::string text = readFile(entry.path().string());
    // The iterator refers into text and so needs it alive for the whole loop; a default-made
    // iterator marks the end. The set keeps a picture used by several rows from being drawn more
    // than once.
    for (std::sregex_iterator m(text.begin(), text.end(), graphic), end; m != end; ++m)
      pictures.insert((*m)[2].str());
  }
  // A directory is read in no fixed order. Sorting makes the document the same on each run; as the
  // names are text, a10 comes before a2.
  std::sort(inputs.begin(), inputs.end());
  for (const std::string &name : pictures)
  {
    // Adds .pdf to the whole name, even if it holds dots already: dot_flow.part2 becomes
    // dot_flow.part2.pdf. What the picture shows does not matter, only that one exists under the
    // name.
    std::string cmd = "echo 'digraph{a->b}' | dot -Tpdf -o '" + rows + "/" + name + ".pdf'";
    // Stops at once, since a missing picture would only cause errors in the LaTeX run that say
    // nothing about the rows.
    ASSERT_EQ(system(cmd.c_str()), 0) << cmd;
  }

  // Uses a child because the configuration is changed for the whole process. Hyperlinks are on, so
  // the preamble serves the rows of both settings. The comment with the row's name before each
  // \input helps to find it in doc.tex. The inner block ends the streams before the two strings
  // are read and written to disk.
  EXPECT_IN_CHILD({
    Config::instance()->init();
    Config_getBool("PDF_HYPERLINKS") = true;
    Config_getBool("USE_PDFLATEX") = true;
    setTranslator("English");
    QGString doc, sty;
    {
      FTextStream t(&doc);
      writeDefaultHeaderPart1(t);
      t << "Rows";
      writeDefaultHeaderPart2(t);
      t << "Generated by";
      writeDefaultHeaderPart3(t);
      t << "\\chapter{Rows}\n";
      for (const std::string &in : inputs)
        t << "% " << in.c_str() << "\n\\input{" << in.c_str() << "}\n\n\\par\n";
      writeDefaultFooter(t);
      FTextStream s(&sty);
      writeDefaultStyleSheet(s);
    }
    writeFile(rows + "/doc.tex", std::string(doc.data(), doc.length()));
    writeFile(rows + "/quorvex.sty", std::string(sty.data(), sty.length()));
    return true;
  });
  // Runs inside the directory because doc.tex names the rows, pictures and style file without a
  // path. In nonstopmode LaTeX goes on after an error, so one run reports more than the first.
  // Empty input and the time limit keep it from waiting for an answer or looping without end.
  std::string cmd = "cd '" + rows +
                    "' && timeout 60 pdflatex -interaction=nonstopmode doc.tex </dev/null "
                    ">pdflatex-output.txt 2>&1";
  // The status is kept and checked after the log, so that the failing lines are reported first.
  // One run is enough: references and citations not yet resolved are warnings, not errors.
  int rc = system(cmd.c_str());
  // the error lines of the log, each with the lines that say where it happened
  std::string log = "\n" + readFile(rows + "/doc.log"), errors;
  // TeX starts an error with "!" at the beginning of a line and names the place in a later line
  // starting with "l.". The line break put before the log lets an error on its very first line
  // match too. With the error's line break at 1000 and that of "l." at 1120, the 160 characters
  // from 1001 on are kept, which is 40 past the second break.
  for (size_t at = log.find("\n!"); at != std::string::npos; at = log.find("\n!", at + 1))
    errors += log.substr(at + 1, log.find("\nl.", at) - at + 40) + "\n";
  // Comparing with an empty string makes the failure print the collected error lines themselves.
  EXPECT_EQ(errors, "");
  EXPECT_EQ(rc, 0) << readFile(rows + "/pdflatex-output.txt");
  // Checked separately from the status, so a run that ends without complaint but produces no
  // document still fails.
  EXPECT_TRUE(exists(rows + "/doc.pdf"));
}
