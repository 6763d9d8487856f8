/*
 * Compares the RTF that RTFDocVisitor writes for small documentation trees with exact expected
 * text, then has LibreOffice read the same output back. Each test fills a table of Row values and
 * hands it to checkRows, which starts a child process, prepares styles and model there, and lets
 * rtfOfRow build and visit one tree after another. The helpers that spell out expected text read
 * rtf_Style, so setUpRtf has to run in the parent before a table is built, and it runs once more
 * in the child. Rows of one table share configuration, dictionaries and the numbering of inline
 * graphs, so moving a row can change what the rows after it write.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "cite.h"
#include "collections.h"
#include "config.h"
#include "config/testutil.h"
#include "docnode.h"
#include "doctree.h"
#include "docparser.h"
#include "filedef.h"
#include "filename.h"
#include "formula.h"
#include "memberdef.h"
#include "ftextstream.h"
#include "parserintf.h"
#include "quorvex.h"
#include "reflist.h"
#include "rtf_testgen.h"
#include "rtfcheck.h"
#include "rtfman/rtfdocvisitor.h"
#include "section.h"
#include "testparser.h"

// Golden rows: a comment (or a tree made by hand where the parser cannot make the node) and
// exactly the RTF that the visitor writes, code included: the sink is the RTF generator, whose
// stream the visitor writes into. The rows of a table run in one child process (the markup
// engine and the options are global); every row's output, inside a file frame, passes the
// group check, and all of a table's files are read back by one LibreOffice call.

namespace
{
using doctree::add;
using doctree::hrefTo;
using doctree::lastPara;
using doctree::para;
using doctree::parsedOnPage;
using doctree::root;
using doctree::Tree;
using doctree::word;

/** The RTF generator as the visitor's stream and code sink. */
class VisitorRTFGenerator : public StringRTFGenerator
{
public:
  // Text the visitor writes itself and code it passes to the generator thus end up in one buffer,
  // in the order they are written, and rtfOfRow gets both from a single text() call.
  FTextStream &stream() { return t; }
};

// One case of a table. The tables use designated initializers, so a member that is left out takes
// its default, and the ones given must keep the order of declaration: .rtf before .hyperlinks,
// .message before .readBack. A new member therefore has to be placed with the existing rows in
// mind.
struct Row
{
  // Label put into each failure message, since the rows of a table share the same EXPECT lines.
  const char *what;
  std::string comment;              // parsed as documentation unless build is given
  std::function<Tree()> build = {}; // a tree made by hand
  // Compared before inFrame adds the document around it, so it starts with the group of the root
  // and not with a file header.
  std::string rtf;                  // exactly what is written
  bool hyperlinks = true;           // RTF_HYPERLINKS
  // Left empty, it still demands something: the row must then print no "ASSERT". Other output on
  // stderr is let through.
  std::string message = {};         // text the row prints on stderr
  // Left empty, only the search is dropped; LibreOffice must still be able to load the row's file.
  std::string readBack = {};        // text that LibreOffice must find in the row's file
  const char *langExt = "";         // the visitor's language extension
  // With nullptr no MemberDef is made and the comment is parsed without a member. A name such as
  // "@0" gives an anonymous member.
  const char *member = nullptr;     // the documented member's name
  // Set to false for output whose braces do not balance by design. Such a row is compared with rtf
  // and message only.
  bool wellFormed = true;           // part of the group check and the read-back
};

// Returns paragraph and character formatting to their defaults before a style is applied. The
// trailing blank ends the control word and is not part of the text.
const std::string reset = "\\pard\\plain ";

// Control words of a style as the dictionary holds them at the time of the call. The entry found
// is used at once, so style must name one that setUpRtf has put into rtf_Style.
std::string ref(const char *style)
{
  return rtf_Style.find(style)->reference.str();
}
// Asks the program's own rtfFormatBmkStr for the bookmark name. The rows therefore pin down which
// key is used, such as "page_s1", and follow along when the form of the names changes.
std::string tag(const char *key)
{
  return rtfFormatBmkStr(key).str();
}
/** A hyperlink to the bookmark of \a key around \a text. */
std::string bookmarkLink(const char *key, const std::string &text)
{
  // Four backslashes in the source are two in the RTF, which a reader takes as one literal
  // backslash. The field instruction then holds the switch \l, which makes the target a bookmark
  // in the same document.
  return "{\\field {\\*\\fldinst { HYPERLINK  \\\\l \"" + tag(key) +
         "\" }{}}{\\fldrslt {\\cs37\\ul\\cf2 " + text + "}}}";
}
/** A hyperlink to the address \a arg (written as the field argument) around \a text. */
std::string urlLink(const std::string &arg, const std::string &text)
{
  // The two parameters are escaped in different ways: a '}' in an address is "%7D" in arg but "\}"
  // in text. No \l appears, because the target lies outside the document.
  return "{\\field {\\*\\fldinst { HYPERLINK \"" + arg + "\" }{}}{\\fldrslt {\\cs37\\ul\\cf2 " +
         text + "}}}";
}
/** What the root writes around \a inner when the last thing written ended no paragraph. */
std::string body(const std::string &inner)
{
  // inner goes in unchanged, so it must already be escaped RTF. The \par ends the last paragraph
  // before the group closes.
  return "{" + ref("BodyText") + "\n" + inner + "\\par\n}";
}
/** The same when the last thing written ended a paragraph. */
std::string bodyAfterPar(const std::string &inner)
{
  // inner brings its own paragraph end, so one more \par here would stand for an extra empty
  // paragraph.
  return "{" + ref("BodyText") + "\n" + inner + "}";
}
// Start of a code block whose group stays open: the row has to supply the closing brace itself.
// level selects the style by number, so 0 gives CodeExample0.
std::string codeFrame(int level = 0)
{
  return "{\n\\par\n" + reset + ref(("CodeExample" + std::to_string(level)).c_str());
}
// A complete group holding a centred picture field. The file name stands between double quotes in
// the field instruction, and IMAGE is the field result, the text that stands there until a reader
// updates the field.
std::string picture(const std::string &name)
{
  return "{\n" + reset + "\\pard \\qc {\\field\\flddirty {\\*\\fldinst INCLUDEPICTURE \"" + name +
         "\" \\\\d \\\\*MERGEFORMAT}{\\fldrslt IMAGE}}\\par\n}\n";
}

// Writes a real file and registers it under its bare name, so that a command naming it can find
// it. dict is a reference to the pointer, which lets the first call create the dictionary and
// store it in the global passed in. The objects made here are not freed by this function and stay
// for the rest of the child process.
void addFile(FileNameDict *&dict, const std::string &dir, const char *name, const std::string &text)
{
  // Does nothing when the directory is there already, as it is from the second example file on.
  std::filesystem::create_directories(dir);
  writeFile(dir + "/" + name, text);
  if (!dict) dict = new FileNameDict(17);
  FileName *fn = dict->find(name);
  // A name that is already known gets one more FileDef under the same FileName, so equal names in
  // two directories share an entry instead of adding a second one.
  if (!fn)
  {
    fn = new FileName(name, name);
    dict->append(name, fn);
  }
  // The path is passed with a trailing slash, while the name is passed without any directory.
  fn->append(new FileDef((dir + "/").c_str(), name));
}

/** The model the rows refer to: sections, a to-do list, examples, graph and chart files. */
void setUpModel(const std::string &dir)
{
  // Inline graphs and charts are written into this directory, so it must be set and created before
  // the first row runs. The setup functions of the tests read it back from here.
  Config_getString("RTF_OUTPUT") = (dir + "/rtf").c_str();
  std::filesystem::create_directories(dir + "/rtf");
  Config_getBool("GENERATE_HTML") = false;
  Config_getBool("GENERATE_LATEX") = false;
  // Decides the ending of the picture names that the rows expect, such as
  // "inline_dotgraph_1.dot.png".
  Config_getEnum("DOT_IMAGE_FORMAT") = "png";
  // The rows expect code in the form "[cpp numbered] int b;", which names the chosen parser and
  // its options. That way they check the choice of language without depending on real
  // highlighting.
  useTestParsers();

  Quorvex::sectionDict = std::make_unique<SectionDict>(17);
  // The dictionary owns its entries, so the SectionInfo objects created below need no other owner.
  Quorvex::sectionDict->setAutoDelete(true);
  // The braces in the title let a row see that it is escaped when it becomes link text. File and
  // label together form the bookmark key "mainpage_usage".
  Quorvex::sectionDict->append(
      "usage", new SectionInfo("mainpage", "usage", "Use {it}", SectionInfo::Section, 1));
  Quorvex::sectionDict->append("s1",
                               new SectionInfo("page", "s1", "One {x}", SectionInfo::Section, 1));

  Quorvex::xrefLists = new SDict<RefList>(17);
  auto *todo = new RefList("todo", "Todo List", "To {do}");
  Quorvex::xrefLists->append("todo", todo);
  int id = todo->addRefItem();
  todo->getRefItem(id)->text = "Fix it";
  todo->getRefItem(id)->listAnchor = "_todo000001";

  const std::string ex = dir + "/examples";
  // The two [S] markers enclose "int b;", the one line that the snippet row expects, while the
  // include row expects the marker lines as well.
  addFile(Quorvex::exampleNameDict, ex, "ex.cpp", "int a;\n//! [S]\nint b;\n//! [S]\n");
  // Lies one directory deeper, so that a row can include it as "sub/lined.cpp" and see the
  // directory in the file information given to the parser.
  addFile(Quorvex::exampleNameDict, ex + "/sub", "lined.cpp", "int l;\n");
  addFile(Quorvex::exampleNameDict, ex, "page.txt", "a{b}\nc\\d\n");
  addFile(Quorvex::exampleNameDict, ex, "walk.cpp", "int a;\nint b;\nint c;\nend here\n");
}

// Turns one row into RTF: sets the row's option, gets the tree from build or from the parser, and
// sends a new visitor through it. It needs the styles and the model, so checkRows calls it only
// after both are set up.
std::string rtfOfRow(const Row &r)
{
  // Assigned for each row, including those that keep the default, so a row without hyperlinks does
  // not affect the next one.
  Config_getBool("RTF_HYPERLINKS") = r.hyperlinks;
  // Declared before the tree and therefore destroyed after it, so the member outlives the nodes
  // parsed with it.
  std::unique_ptr<MemberDef> md;
  if (r.member)
    md = std::make_unique<MemberDef>("a.h", 3, 1, "int", r.member, "", nullptr, Public, Normal,
                                     false, Member, MemberType_Variable, nullptr, nullptr);
  Tree tree = r.build ? r.build()
                      : Tree(validatingParseDoc("test.h", 1, nullptr, md.get(), r.comment.c_str(),
                                                false, false, nullptr, false, false));
  // A new generator per row keeps the text of earlier rows out of the comparison.
  VisitorRTFGenerator g;
  {
    // The inner block ends the visitor's life before the text is fetched from the generator.
    RTFDocVisitor v(g.stream(), g, r.langExt);
    tree->accept(&v);
  }
  return g.text();
}

/** The RTF document that holds \a fragment as its body. */
std::string inFrame(const std::string &fragment)
{
  // The header leaves the group of the document open, and the brace added at the end closes it.
  // The result can only balance if the fragment does.
  StringRTFGenerator g;
  g.beginRTFDocument();
  return g.text() + fragment + "}";
}

/** Runs the rows in one child with the styles and the model set up, then \a setup; \a after
 *  checks what the rows left behind in the directory it is given. */
void checkRows(const std::vector<Row> &rows, const std::function<void()> &setup = {},
               const std::function<void(const std::string &)> &after = {})
{
  // Belongs to the parent and lasts until the function returns, so the captured stderr can still
  // be read for the final message.
  TempDir dir;
  std::string errFile = dir.file("stderr");
  // Hides the body() helper inside this function. The lambda runs in the child and reports by its
  // return value whether everything held.
  auto body = [&]
  {
    // Comes before any setup, so that messages printed during setup land in the file too. If the
    // file cannot be opened, the child reports failure without running a row.
    if (!freopen(errFile.c_str(), "w", stderr)) return false;
    setUpRtf();
    setUpModel(dir.path());
    // Runs after the common setup, so a test can override options, add files or remove a style
    // that was just put in place.
    if (setup) setup();
    std::vector<std::string> files;
    std::vector<const Row *> readRows;
    for (size_t i = 0; i < rows.size(); i++)
    {
      const Row &r = rows[i];
      // The file grows over the whole table. Its length before the row marks where the row's own
      // messages begin: if 40 bytes are there already, substr(40) yields just the new ones.
      size_t errStart = readFile(errFile).size();
      std::string rtf = rtfOfRow(r);
      // Brings buffered messages into the file before it is read; otherwise a message could be
      // missed here and counted for a later row.
      fflush(stderr);
      std::string printed = readFile(errFile).substr(errStart);
      EXPECT_EQ(rtf, r.rtf) << r.what;
      // The test is for "ASSERT" and not for empty output, so a row may print other messages
      // without failing.
      if (r.message.empty())
        EXPECT_EQ(printed.find("ASSERT"), std::string::npos) << r.what << ": " << printed;
      else
        EXPECT_NE(printed.find(r.message), std::string::npos) << r.what << ": " << printed;
      // Leaves out the group check and the read-back, and adds nothing to files or readRows.
      if (!r.wellFormed) continue;
      const std::string doc = inFrame(rtf);
      EXPECT_EQ(rtfProblem(doc), "") << r.what;
      // The index makes each name unique within the table. rtfConvert names its results after the
      // stem of the input, so two inputs with the same stem would share one result file.
      files.push_back(dir.file("row" + std::to_string(i) + ".rtf"));
      writeFile(files.back(), doc);
      // Kept in step with files, because an index into files is not an index into rows once a row
      // has been skipped. With row 9 left out, files[9] is "row10.rtf" and readRows[9] points to
      // row 10.
      readRows.push_back(&r);
    }
    // Called in the child once all rows have run and while the directory still exists, so it sees
    // the files the rows produced as well as variables that setup changed.
    if (after) after(dir.path());
    // Without LibreOffice the read-back is left out silently; the exact comparison and the group
    // check have been made by then.
    if (!sofficeProgram().empty())
    {
      // One call converts the whole table, since starting LibreOffice for each row would be slow.
      // If that call fails, the map is empty and each file is reported as not read back.
      auto texts = rtfToText(dir.path(), files);
      for (size_t i = 0; i < files.size(); i++)
      {
        EXPECT_EQ(texts.count(files[i]), 1u) << readRows[i]->what << " is not read back";
        // The count is tested first because operator[] would insert an empty text for a missing
        // file, and the row would then fail a second time for the same cause.
        if (!readRows[i]->readBack.empty() && texts.count(files[i]))
          EXPECT_NE(texts[files[i]].find(readRows[i]->readBack), std::string::npos)
              << readRows[i]->what << ":\n"
              << texts[files[i]];
      }
    }
    // Failed expectations are recorded in the child's own test state, so they are folded into the
    // result that the parent checks.
    return !::testing::Test::HasFailure();
  };
  EXPECT_TRUE(inChild(body)) << "stderr of the rows:\n" << readFile(errFile);
}

/** The number of the formula "$\frac{a}{b}$", made known to the formula nodes. */
int storedFormula()
{
  // Both objects are static because the dictionary keeps a pointer to the formula, and the global
  // pointer to the dictionary is used after this function has returned.
  static Formula f("$\\frac{a}{b}$");
  static FormulaDict dict;
  QCString key;
  // The key is the text "\form#" followed by the number of the formula.
  key.sprintf("\\form#%d", f.getId());
  // Several rows ask for the formula, so it is inserted on the first call only.
  if (!dict.find(key)) dict.insert(key, &f);
  Quorvex::formulaNameDict = &dict;
  return f.getId();
}

// Two words with the same target, the second one with a tag file as its reference. Two rows share
// this tree and differ in the hyperlink option: the first word changes between link and bold, the
// second is bold in both.
Tree linkedWords()
{
  auto r = root();
  auto *p = lastPara(r.get());
  add<DocLinkedWord>(p, QCString("w{}"), QCString(), QCString("cls"), QCString("a1"), QCString());
  add<DocLinkedWord>(p, QCString("ext"), QCString("tagfile"), QCString("cls"), QCString("a1"),
                     QCString());
  return Tree(std::move(r));
}
} // namespace

TEST(RtfDocVisitor, TextAndInlineNodes)
{
  // Needed ahead of the table: body(), tag() and ref() are evaluated while the rows are being
  // built, which happens in the parent.
  setUpRtf();
  checkRows({
      {.what = "braces and a backslash in a word",
       .build =
           []
       {
         auto r = root();
         word(lastPara(r.get()), "a{b}\\c");
         return Tree(std::move(r));
       },
       .rtf = body("a\\{b\\}\\\\c"),
       .readBack = "a{b}\\c"},
      {.what = "a linked word in the run and one from a tag file, with hyperlinks",
       .build = linkedWords,
       .rtf = body(bookmarkLink("cls_a1", "w\\{\\}") + "{\\b ext}"),
       .readBack = "w{}ext"},
      {.what = "linked words without hyperlinks: bold",
       .build = linkedWords,
       .rtf = body("{\\b w\\{\\}}{\\b ext}"),
       .hyperlinks = false},
      {.what = "link keys of an empty file: null anchor, then an anchor without '_'",
       .build =
           []
       {
         // File and anchor are joined by '_' elsewhere, as in "cls_a1". With an empty file the
         // separator goes away: no anchor gives an empty key, and the anchor "x" gives just "x".
         auto r = root();
         auto *p = lastPara(r.get());
         add<DocLinkedWord>(p, QCString("n"), QCString(), QCString(""), QCString(), QCString());
         add<DocLinkedWord>(p, QCString("x"), QCString(), QCString(""), QCString("x"), QCString());
         return Tree(std::move(r));
       },
       .rtf = body(bookmarkLink("", "n") + bookmarkLink("x", "x"))},
      {.what = "anchors of a text take the page they are written on; links to them land",
       .build =
           []
       {
         Tree t = parsedOnPage("classA", "<a name=\"x\"></a>a <p id=\"y\">b</p>");
         // The parser hands back a general tree, but its top node is a DocRoot, which lastPara
         // needs in order to find the paragraph to extend.
         DocPara *p = lastPara(static_cast<DocRoot *>(t.get()));
         // Added by hand after parsing, so that the link names the page and the anchor separately.
         // It must arrive at the same key, "classA_x", that the parsed anchor has written.
         hrefTo(p, "x", "here", "classA");
         return t;
       },
       .rtf = body("{\\bkmkstart " + tag("classA_x") + "}\n{\\bkmkend " + tag("classA_x") +
                   "}\na {\\bkmkstart " + tag("classA_y") + "}\n{\\bkmkend " + tag("classA_y") +
                   "}\n\\par\nb" + bookmarkLink("classA_x", "here")),
       .readBack = "here"},
      {.what = "white space: one blank outside preformatted text, kept inside",
       .build =
           []
       {
         // The same white space occurs twice. Between a and b it shrinks to one blank; between c
         // and d both blanks stay, the line end becomes \par with a newline, and the blank after
         // it remains in front of d.
         auto r = root();
         auto *p = lastPara(r.get());
         word(p, "a");
         add<DocWhiteSpace>(p, QCString("  \n "));
         word(p, "b");
         add<DocStyleChange>(p, 0u, DocStyleChange::Preformatted, true);
         word(p, "c");
         add<DocWhiteSpace>(p, QCString("  \n "));
         word(p, "d");
         // Closing the block writes \par, so the last thing written ended a paragraph and the root
         // adds no further one.
         add<DocStyleChange>(p, 0u, DocStyleChange::Preformatted, false);
         return Tree(std::move(r));
       },
       .rtf = bodyAfterPar("a b{\n\\par\n" + reset + ref("CodeExample0") + "c  \\par\n d\\par}\n")},
      {.what = "each line of a preformatted block is a line; the line end after the tag is none",
       .comment = "Example: <pre>\n  int a = 1; // first\n  int b = 2; // second\n</pre>",
       .rtf = body("Example: {\n\\par\n" + reset + ref("CodeExample0") +
                   "  int a = 1; // first\\par\n  int b = 2; // second\\par\n}\n "),
       .readBack = "// first\n"},
      {
          .what = "marked letters, ligatures and signs as UTF-8; 'Y' plain; unknown letters '?'",
          .comment = "&Yuml;&yuml;&Yacute;&ntilde;&Oslash;&xacute;&Ecedil; &aelig;&AElig;&szlig; "
                     "&sect;&deg;&plusmn;&times; &sigmaf;&nbsp;&copy;&ne;",
          .rtf =
              body("Y\xc3\xbf\xc3\x9d\xc3\xb1\xc3\x98??"
                   " \xc3\xa6\xc3\x86\xc3\x9f \xc2\xa7\xc2\xb0\xc2\xb1\xc3\x97 sigma \\~ (C)!= "),
      },
      {.what = "an unknown symbol writes nothing and is reported",
       .build =
           []
       {
         auto r = root();
         add<DocSymbol>(lastPara(r.get()), DocSymbol::Unknown);
         return Tree(std::move(r));
       },
       .rtf = body(""),
       .message = "unknown symbol found\n"},
      {.what = "styles: small text is set as subscript",
       .comment = "<b>b</b><em>i</em><code>c</code><small>s</small><sub>u</sub><sup>p</sup>"
                  "<center>m</center><span>n</span>",
       .rtf = body("{\\b b} {\\i i} {\\f2 c} {\\sub s} {\\sub u} {\\super p} {\\qc m} n ")},
      {.what = "a citation without file: bold, and the paragraph flag left as it was",
       .build =
           []
       {
         auto r = root();
         auto *p = lastPara(r.get());
         // Brings the visitor into the state where a paragraph has just ended. The citation must
         // not alter that state, which is why no \par is expected after the bold text.
         add<DocLineBreak>(p);
         add<DocCite>(p, QCString("nobody{}"), QCString());
         return Tree(std::move(r));
       },
       .rtf = bodyAfterPar("\\par\n{\\b nobody\\{\\}}")},
      {.what = "a reference without link text writes the target's title",
       .comment = "\\ref usage",
       .rtf = body(bookmarkLink("mainpage_usage", "Use \\{it\\}") + " "),
       .readBack = "Use {it}"},
      {.what = "an internal reference: a link and a blank after it",
       .build =
           []
       {
         auto r = root();
         auto *p = lastPara(r.get());
         // The part before '#' is the file and the part after it the anchor, which gives the key
         // "page_sec".
         auto *link = add<DocInternalRef>(p, QCString("page#sec"));
         word(link, "in");
         return Tree(std::move(r));
       },
       .rtf = body(bookmarkLink("page_sec", "in") + " ")},
      {.what = "nothing is written while hidden",
       .build =
           []
       {
         auto r = root();
         auto *p = lastPara(r.get());
         // An image meant for HTML output is not shown in RTF, and everything below it is visited
         // as hidden. The nodes that follow are hung into its caption, one kind after another, to
         // show that each of them respects this.
         auto *img = add<DocImage>(p, HtmlAttribList(), QCString("pic.png"), DocImage::Html);
         auto *q = para(img);
         word(q, "w");
         add<DocLinkedWord>(q, QCString("lw"), QCString(), QCString("f"), QCString("a"),
                            QCString());
         add<DocWhiteSpace>(q, QCString(" "));
         add<DocSymbol>(q, DocSymbol::Unknown);
         add<DocURL>(q, QCString("http://x.org"), false);
         add<DocLineBreak>(q);
         add<DocHorRuler>(q);
         add<DocStyleChange>(q, 0u, DocStyleChange::Bold, true);
         add<DocVerbatim>(q, QCString(), QCString("int x;"), DocVerbatim::Code, false, QCString());
         add<DocVerbatim>(q, QCString(), QCString("a->b"), DocVerbatim::Dot, false, QCString());
         add<DocAnchor>(q, QCString("n"), true);
         add<DocFormula>(q, storedFormula());
         add<DocIndexEntry>(q, nullptr, nullptr);
         add<DocCite>(q, QCString("nobody"), QCString());
         // Lists and links have children of their own, so these two check that the hidden state
         // also reaches nodes nested deeper.
         auto *list = add<DocAutoList>(q, 0, true, 0);
         word(lastPara(add<DocAutoListItem>(list, 0, 1)), "item");
         auto *link = add<DocLink>(q, QCString("usage"));
         word(link, "l");
         // Placed in the outer paragraph, next to the image: its text must appear, which shows
         // that the hidden state ends with the image.
         word(p, "after");
         return Tree(std::move(r));
       },
       .rtf = body("after")},
      {.what = "a formula and an index entry are escaped",
       .build =
           []
       {
         auto r = root();
         auto *p = lastPara(r.get());
         add<DocFormula>(p, storedFormula());
         return Tree(std::move(r));
       },
       .rtf = body("$\\\\frac\\{a\\}\\{b\\}$"),
       .readBack = "$\\frac{a}{b}$"},
      {.what = "an index entry is escaped",
       .comment = "\\addindex {x}",
       .rtf = body("{\\xe \\v \\{x\\}}\n ")},
      {.what = "a URL, a mail address and a link to an address as fields without \\l",
       .build =
           []
       {
         auto r = root();
         auto *p = lastPara(r.get());
         // One address, two escapings. In the field argument '}', '"' and '\' become %7D, %22 and
         // %5C; in the visible text only the brace and the backslash are escaped, as RTF requires.
         add<DocURL>(p, QCString("http://x.org/a}\"b\\"), false);
         // The flag marks a mail address: "mailto:" is put in front of the target but not shown in
         // the text.
         add<DocURL>(p, QCString("me@x.org"), true);
         auto *href = add<DocHRef>(p, HtmlAttribList(), QCString("http://x.org/}"), QCString());
         word(href, "site");
         return Tree(std::move(r));
       },
       .rtf = body(urlLink("http://x.org/a%7D%22b%5C", "http://x.org/a\\}\"b\\\\") +
                   urlLink("mailto:me@x.org", "me@x.org") + urlLink("http://x.org/%7D", "site")),
       .readBack = "me@x.org"},
      {.what = "addresses without hyperlinks: typewriter text",
       .comment = "see http://x.org/a and <a href=\"http://x.org/b\">b</a>",
       .rtf = body("see {\\f2 http://x.org/a} and {\\f2 b} "),
       .hyperlinks = false},
      // "\\par" right before a word would be read as one control word with it
      {.what = "the word after a line break stays a word",
       .comment = "line<br>next",
       .rtf = body("line\\par\nnext "),
       .readBack = "next"},
      {.what = "a line break, a ruler and an anchor",
       .build =
           []
       {
         auto r = root();
         auto *p = lastPara(r.get());
         word(p, "a");
         add<DocLineBreak>(p);
         add<DocHorRuler>(p);
         // An anchor without a file, so the bookmark key is the bare name "spot".
         add<DocAnchor>(p, QCString("spot"), true);
         return Tree(std::move(r));
       },
       .rtf = body("a\\par\n{\\pard\\widctlpar\\brdrb\\brdrs\\brdrw5\\brsp20 \\adjustright \\par}\n"
                   "{\\bkmkstart " +
                   tag("spot") + "}\n{\\bkmkend " + tag("spot") + "}\n")},
  });
}

namespace
{
// Opens the group of a small heading and leaves it open; the row adds the heading's text, \par and
// the closing brace.
std::string h5()
{
  return "{" + ref("Heading5") + "\n";
}
/** The definition of an HTML table row with cells ending at \a edges. */
std::string htmlRow(const std::vector<int> &edges, bool heading)
{
  // The table-wide part comes once per row: \trowd starts a new row definition, followed by
  // borders for the four sides and for the inner horizontal and vertical lines.
  std::string s = "\\trowd \\trgaph108\\trleft-108\\trbrdrt\\brdrs\\brdrw10 \\trbrdrl\\brdrs"
                  "\\brdrw10 \\trbrdrb\\brdrs\\brdrw10 \\trbrdrr\\brdrs\\brdrw10 \\trbrdrh\\brdrs"
                  "\\brdrw10 \\trbrdrv\\brdrs\\brdrw10 \n";
  // One cell definition per edge, in rising order. \cellx gives the right end of a cell measured
  // from the left, not its width: 2916, 5832 and 8748 describe three cells of equal width. The
  // background \clcbpat16 appears in heading rows only.
  for (int e : edges)
    s += std::string(heading ? "\\clcbpat16" : "") +
         "\\clvertalt\\clbrdrt\\brdrs\\brdrw10 \\clbrdrl\\brdrs\\brdrw10 \\clbrdrb\\brdrs\\brdrw10 "
         "\\clbrdrr \\brdrs\\brdrw10 \\cltxlrtb \\cellx" +
         std::to_string(e) + "\n";
  // Paragraph settings for the cell contents; \intbl is what makes the paragraphs that follow part
  // of the table.
  return s + "\\pard \\widctlpar\\intbl\\adjustright\n";
}
// \row completes the row whose cells have been written before it. The rows expect it after the
// heading and after the data cells alike.
const std::string htmlRowEnd = "\n\\pard \\widctlpar\\intbl\\adjustright\n{\\row }\n";
/** The definition of a parameter row with cells ending at \a edges. */
std::string paramRow(const std::vector<int> &edges)
{
  std::string s = "\\trowd \\trgaph108\\trleft426\\tblind426";
  // The letters complete the control words for the top, left, bottom, right, inner horizontal and
  // inner vertical borders, so "t" gives \trbrdrt.
  for (const char *b : {"t", "l", "b", "r", "h", "v"})
    s += std::string("\\trbrdr") + b + "\\brdrs\\brdrw10\\brdrcf15 ";
  s += "\n";
  for (int e : edges)
    s += "\\clvertalt\\clbrdrt\\brdrs\\brdrw10\\brdrcf15 \\clbrdrl\\brdrs\\brdrw10\\brdrcf15 "
         "\\clbrdrb\\brdrs\\brdrw10\\brdrcf15 \\clbrdrr \\brdrs\\brdrw10\\brdrcf15 \\cltxlrtb "
         "\\cellx" +
         std::to_string(e) + "\n";
  return s + "\\pard \\widctlpar\\intbl\\adjustright\n";
}
// Resets the formatting and then applies a numbered style: level("ListEnum", 1) looks up
// "ListEnum1". Style and number must together name an entry of the dictionary.
std::string level(const char *style, int n)
{
  return reset + ref((style + std::to_string(n)).c_str());
}
} // namespace

TEST(RtfDocVisitor, BlockNodes)
{
  setUpRtf();
  // Right ends of the cells for direction, type, name and description; the widths are the
  // differences 1224, 1837, 1750 and 3937. All parameters of a section share this layout, so one
  // without a direction still gets an empty first cell.
  const std::vector<int> fourColumns = {1224, 3061, 4811, 8748};
  checkRows({
      {.what = "an enumerated list inside another: numbered apart, the outer count goes on",
       .comment = "-# one\n  -# in1\n  -# in2\n-# two\n",
       .rtf =
           bodyAfterPar("{\n\\par\n" + level("ListEnum", 0) + "\n1.\\tab one{\n\\par\n" +
                        level("ListEnum", 1) + "\n1.\\tab in1\\par\n" + level("ListEnum", 1) +
                        "\n2.\\tab in2\\par}\n" + level("ListEnum", 0) + "\n2.\\tab two \\par}\n"),
       .readBack = "2.\ttwo"},
      {.what = "an HTML table: a heading row, three cells, one aligned right",
       .comment = "<table><tr><th>a</th><th>b</th><th>c</th></tr>"
                  "<tr><td>1</td><td>2</td><td align=\"Right\">3</td></tr></table>",
       .rtf = bodyAfterPar(
           "\\par\n" + htmlRow({2916, 5832, 8748}, true) + "{a\\cell }{b\\cell }{c\\cell }" +
           htmlRowEnd + htmlRow({2916, 5832, 8748}, false) + "{1\\cell }{2\\cell }{\\qr 3\\cell }" +
           htmlRowEnd + "\\pard\\plain\n\\par\n"),
       .readBack = "a\nb\nc\n1\n2\n3"},
      {.what = "parameters with direction and type, and one with no direction",
       .comment = "\\param[in,out] int|long#n,m N\n\\param int#k K\n",
       .rtf = bodyAfterPar("{\\par\n" + h5() + "Parameters:\\par}\n" + level("DescContinue", 0) +
                           paramRow(fourColumns) +
                           "{in,out\\cell }{int | long\\cell }{{\\i n,m} \\cell }{N \\cell }\n"
                           "{\\row }\n" +
                           paramRow(fourColumns) +
                           "{\\cell }{int\\cell }{{\\i k} \\cell }{K \\cell }\n{\\row }\n}\n"),
       .readBack = "in,out\nint | long\nn,m \nN"},
      {.what = "a parameter without direction or type, in two columns",
       .comment = "\\param x X\n",
       .rtf = bodyAfterPar("{\\par\n" + h5() + "Parameters:\\par}\n" + level("DescContinue", 0) +
                           paramRow({2187, 8748}) + "{{\\i x} \\cell }{X \\cell }\n{\\row }\n}\n")},
      {.what = "a section of level 1: a bookmark, Heading2 and a contents entry of level 2",
       .comment = "\\section s1 One {x}\nText.\n",
       .rtf = bodyAfterPar("\\par\n{\\bkmkstart " + tag("page_s1") + "}\n{\\bkmkend " +
                           tag("page_s1") + "}\n{{" + reset + ref("Heading2") +
                           "\nOne \\{x\\}\n\\par}\n{\\tc\\tcl2 \\v One \\{x\\}}\nText. \\par}\n"),
       .readBack = "One {x}"},
      {.what = "a section of level 5: Heading4 and level 4",
       .build =
           []
       {
         auto r = root();
         // Level 1 leads to Heading2, so counting on would ask for Heading6 here, but the expected
         // style and contents level stop at 4. The label is not among the sections of the model,
         // which leaves the title empty and the bookmark key as a mere "_".
         add<DocSection>(r.get(), 5, QCString("s5"));
         return Tree(std::move(r));
       },
       .rtf =
           bodyAfterPar("\\par\n{\\bkmkstart " + tag("_") + "}\n{\\bkmkend " + tag("_") + "}\n{{" +
                        reset + ref("Heading4") + "\n\n\\par}\n{\\tc\\tcl4 \\v }\n\\par}\n")},
      {.what = "simple sections Author, Authors and User",
       .comment = "\\author a\n\n\\authors b\n\n\\par User {title}\n p\n",
       .rtf = bodyAfterPar("\\par\n{" + h5() + "Author:\\par}" + level("DescContinue", 1) +
                           "a\\par\n}{" + h5() + "Authors:\\par}" + level("DescContinue", 1) +
                           "b\\par\n}{" + h5() + "User \\{title\\}\\par\n}" +
                           level("DescContinue", 1) + "p \\par\n}"),
       .readBack = "Authors:"},
      {.what = "a cross-reference item with hyperlinks",
       .comment = "\\xrefitem todo 1.\n",
       .rtf = bodyAfterPar("{" + h5() + bookmarkLink("todo__todo000001", "To \\{do\\}") +
                           ":\\par}" + level("DescContinue", 1) + "Fix it\\par\n}\n"),
       .readBack = "To {do}:"},
      {.what = "a cross-reference item of an anonymous member: no hyperlink; its root is indented",
       .comment = "\\xrefitem todo 1.\n",
       .rtf = bodyAfterPar("{" + h5() + "To \\{do\\}:\\par}" + level("DescContinue", 2) +
                           "Fix it\\par\n}\n"),
       .member = "@0"},
      {.what = "the last paragraph of its parent writes no paragraph mark",
       .comment = "a\n\nb\n",
       .rtf = body("a\\par\nb ")},
      {.what = "template and unknown parameter sections; no mark after their paragraphs",
       .build =
           []
       {
         auto r = root();
         auto *p = lastPara(r.get());
         auto *t = add<DocParamSect>(p, DocParamSect::TemplateParam);
         word(para(t), "t");
         // This type has no title of its own: the heading is expected to hold only the colon, and
         // the visitor reports the case with an assertion message while it goes on writing.
         auto *u = add<DocParamSect>(p, DocParamSect::Unknown);
         word(para(u), "u");
         return Tree(std::move(r));
       },
       .rtf = body("{\\par\n" + h5() + "Template Parameters:\\par}\n" + level("DescContinue", 0) +
                   "t}\n{\\par\n" + h5() + ":\\par}\n" + level("DescContinue", 1) + "u}\n"),
       .message = "ASSERT: \"0\""},
      {.what = "HTML and simple lists, descriptions, headings, quotes and section references",
       .comment = "<ul><li>u</li></ul><ol><li>o</li></ol><dl><dt>t</dt><dd>d</dd></dl>"
                  "<h1>H1</h1><h3>H3</h3><blockquote>q</blockquote>\n"
                  "\\secreflist\n\\refitem usage Use\n\\endsecreflist\n",
       .rtf = body("{\n\\par\n" + level("ListBullet", 0) + "\nu\\par}\n{\n\\par\n" +
                   level("ListEnum", 0) + "\n1.\\tab o\\par}\n" + h5() + "t\\par\n}\n{" +
                   level("DescContinue", 1) + "d\\par}\n{" + level("Heading", 3) + "H1\\par}\n{" +
                   level("Heading", 4) + "H3\\par}\n{" + level("DescContinue", 1) + "q\\par\n}{\n" +
                   level("LatexTOC", 1) + "\n\\par\nUse\\par}\n "),
       .readBack = "H1"},
  });
}

namespace
{
// What an inline graph or chart writes: the picture inside a centred group, set off by paragraph
// ends. name is the complete picture name, because graphs keep ".dot" in it and charts carry no
// ".msc".
std::string inlinePicture(const std::string &name)
{
  return "\\par{\\qc \\par\n" + picture(name) + "} ";
}
// A code block at level 0 without its end. The rows add the end themselves since it differs: a
// code block closes with a plain brace, an included file with \par before the brace.
std::string code(const std::string &text)
{
  return codeFrame() + text;
}
/** An image of \a type named \a name, with a caption. */
std::function<Tree()> image(DocImage::Type type, const char *name)
{
  // Captures by value because the function returned here runs later, in the child, when the
  // parameters of image() no longer exist.
  return [=]
  {
    auto r = root();
    auto *p = lastPara(r.get());
    auto *img = add<DocImage>(p, HtmlAttribList(), QCString(name), type);
    word(para(img), "caption");
    // Stands outside the caption, so it must be written whether or not the image itself is.
    word(p, "after");
    return Tree(std::move(r));
  };
}

/** Graph and chart files that the comments name. */
void addGraphFiles(const std::string &dir)
{
  // Graphs and charts are looked up in separate dictionaries, so each file has to go into the one
  // for its command.
  addFile(Quorvex::dotFileNameDict, dir + "/graphs", "flow.dot", "digraph{a->b}");
  addFile(Quorvex::mscFileNameDict, dir + "/graphs", "seq.msc", "msc{a,b;a->b;}");
}
} // namespace

// Each table runs in a child of its own, so the inline graphs and charts of a table are
// numbered from 1.
TEST(RtfDocVisitor, CodeIncludesPicturesAndGraphs)
{
  setUpRtf();
  // Filled by the setup function and read by the final check. Both run in the child and capture it
  // by reference, so it has to be declared outside of them.
  std::string graphDir;
  checkRows(
      {
          {.what = "the first inline graph of the run: the picture keeps \".dot\"",
           .comment = "\\dot\ndigraph{a->b}\n\\enddot\n",
           .rtf = body(inlinePicture("inline_dotgraph_1.dot.png") + " ")},
          {.what = "the second, in another tree",
           .comment = "\\dot\ndigraph{c->d}\n\\enddot\n",
           .rtf = body(inlinePicture("inline_dotgraph_2.dot.png") + " ")},
          {.what = "an inline chart",
           .comment = "\\msc\na,b; a->b;\n\\endmsc\n",
           .rtf = body(inlinePicture("inline_mscgraph_1.png") + " ")},
          {.what = "code blocks with their own language and without",
           .comment = "\\code{.py}\nx = {1}\n\\endcode\n\\code\ny\n\\endcode\n",
           .rtf =
               body(code("[py numbered] x = \\{1\\}\\par\n") + "}\n " +
                    code("[cpp numbered] y\\par\n") + "}\n "),
           .readBack = "[py numbered] x = {1}",
           .langExt = ".cpp"},
          {.what = "verbatim text against a verbatim include: line ends",
           .comment = "\\verbatim\na{b}\nc\\d\n\\endverbatim\n\\verbinclude page.txt\n",
           .rtf =
               body(code("a\\{b\\}\\par\nc\\\\d\\par\n}\n ") + code("a\\{b\\}\nc\\\\d\n\\par}\n ")),
           .readBack = "a{b}\nc\\d"},
          {.what = "includes: by extension, with line numbers",
           .comment = "\\include ex.cpp\n\\includelineno sub/lined.cpp\n",
           .rtf = body(code("[cpp numbered] int a;\\par\n[cpp numbered] //! [S]\\par\n"
                            "[cpp numbered] int b;\\par\n[cpp numbered] //! [S]\\par\n\\par}\n ") +
                       code("[cpp file=sub/|lined.cpp numbered] int l;\\par\n\\par}\n "))},
          {.what = "a snippet right after a paragraph end",
           .comment = "a\n\n\\snippet ex.cpp S\n",
           .rtf = bodyAfterPar("a\\par\n{\n" + reset + ref("CodeExample0") +
                               "[cpp numbered] int b;\\par\n}")},
          {.what = "line, skip and until: one frame, nothing between the operators",
           .comment = "\\dontinclude walk.cpp\n\\line int a\n\\skip int c\n\\until end\n",
           .rtf = body(" " + code("[default numbered] int a;\\par\n[default numbered] int c;\\par\n"
                                  "[default numbered] end here\\par\n\\par}\n ")),
           .readBack = "int c;"},
          {.what = "an operator run begun while hidden writes nothing",
           .build =
               []
           {
             auto r = root();
             auto *p = lastPara(r.get());
             auto *img = add<DocImage>(p, HtmlAttribList(), QCString("x.png"), DocImage::Html);
             auto *q = para(img);
             auto op = [q](DocIncOperator::Type t)
             { return add<DocIncOperator>(q, t, QCString("p"), QCString(), false, QCString()); };
             // A run of operators shares one code frame, opened at the node marked first and
             // closed at the one marked last. Both marks are set here, so the run is complete and
             // still must write nothing.
             op(DocIncOperator::Line)->markFirst();
             op(DocIncOperator::Skip);
             op(DocIncOperator::Until)->markLast();
             word(p, "after");
             return Tree(std::move(r));
           },
           .rtf = body("after")},
          {.what = "an unpaired operator: the consistency message, the hidden flag unchanged",
           .build =
               []
           {
             auto r = root();
             auto *p = lastPara(r.get());
             // Marked as last with no first before it, so the frame is closed without having been
             // opened. The brace in the expected text has no partner for that reason, and the row
             // sets wellFormed to false.
             add<DocIncOperator>(p, DocIncOperator::Until, QCString("x"), QCString(), false,
                                 QCString())
                 ->markLast();
             // Shows that the lone operator does not switch the visitor to hidden: the word after
             // it is still written.
             word(p, "after");
             return Tree(std::move(r));
           },
           .rtf = bodyAfterPar("[default numbered]\\par\n\\par}\nafter\\par\n"),
           .message = "ASSERT: \"v!=0\"",
           .wellFormed = false},
          {.what = "an HTML image hides its caption",
           .build = image(DocImage::Html, "a.png"),
           .rtf = body("after")},
          {.what = "an RTF image is centred, its name a field argument, its caption hidden",
           .build = image(DocImage::Rtf, "b{}.png"),
           .rtf = body("\\par\n{\n" + reset +
                       "\n\\par\\pard \\qc {\\field\\flddirty {\\*\\fldinst INCLUDEPICTURE "
                       "\"b\\{\\}.png\" \\\\d \\\\*MERGEFORMAT}{\\fldrslt IMAGE}}\\par\n}\nafter")},
          {.what = "an image name holding a double quote is left out",
           .build = image(DocImage::Rtf, "a\"b.png"),
           .rtf = body("after"),
           .message = "image name 'a\"b.png' holds a double quote"},
          {.what = "a graph file: the picture keeps \".dot\"; the caption is hidden",
           .comment = "\\dotfile flow.dot \"cap\"\n",
           .rtf = bodyAfterPar("\\par\n" + picture("flow.dot.png"))},
          {.what = "a chart file: the picture drops \".msc\"",
           .comment = "\\mscfile seq.msc \"cap\"\n",
           .rtf = bodyAfterPar("\\par\n" + picture("seq.png"))},
      },
      [&]
      {
        // Keeps the source files of inline graphs after their pictures are made, because the final
        // check reads them.
        Config_getBool("DOT_CLEANUP") = false;
        graphDir = Config_getString("RTF_OUTPUT").str();
        // RTF_OUTPUT ends in "/rtf", so ".." leads to the temporary directory and the graphs land
        // beside the output, not in it.
        addGraphFiles(graphDir + "/..");
      },
      [&](const std::string &)
      {
        // The text between the commands goes into the file unchanged, line ends included. A chart
        // differs: its text is wrapped in "msc {" and "}", because the comment holds just the
        // inner part.
        EXPECT_EQ(readFile(graphDir + "/inline_dotgraph_1.dot"), "\ndigraph{a->b}\n");
        EXPECT_EQ(readFile(graphDir + "/inline_dotgraph_2.dot"), "\ndigraph{c->d}\n");
        EXPECT_EQ(readFile(graphDir + "/inline_mscgraph_1.msc"), "msc {\na,b; a->b;\n}");
      });
}

TEST(RtfDocVisitor, InlineGraphFilesCleanedUp)
{
  setUpRtf();
  std::string graphDir;
  checkRows(
      {{.what = "a graph",
        .comment = "\\dot\ndigraph{a->b}\n\\enddot\n",
        .rtf = body(inlinePicture("inline_dotgraph_1.dot.png") + " ")},
       {.what = "a chart",
        .comment = "\\msc\na,b;\n\\endmsc\n",
        .rtf = body(inlinePicture("inline_mscgraph_1.png") + " ")}},
      [&]
      {
        // The counterpart of the table before, with the same picture names expected. Removing the
        // sources must not change the RTF.
        Config_getBool("DOT_CLEANUP") = true;
        graphDir = Config_getString("RTF_OUTPUT").str();
      },
      [&](const std::string &)
      {
        // A file that was never written would pass as well; that the files are written under these
        // names is shown by the test that keeps them.
        EXPECT_FALSE(exists(graphDir + "/inline_dotgraph_1.dot"));
        EXPECT_FALSE(exists(graphDir + "/inline_mscgraph_1.msc"));
      });
}

TEST(RtfDocVisitor, StyleMissingFromTheDictionary)
{
  setUpRtf();
  // The expected text is spelled out instead of using codeFrame(), which would add the style that
  // is to be absent. The style is removed by the setup function, after the child has loaded the
  // styles, so the frame and the code around the gap still have to be written.
  checkRows({{.what = "a code block without its level style: the message and no style",
              .comment = "\\code\nx\n\\endcode\n",
              .rtf = body("{\n\\par\n" + reset + "[default numbered] x\\par\n}\n "),
              .message = "ASSERT: \"sd!=0\""}},
            [] { rtf_Style.remove("CodeExample0"); });
}
