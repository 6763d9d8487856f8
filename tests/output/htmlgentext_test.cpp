/*
 * Compares the HTML written by the operations of HtmlGenerator with fixed expected text, character
 * by character. StringHtmlGenerator puts a string in place of the page file, and run creates one,
 * lets a body call operations on it and returns the result; the larger tests send tables of Case
 * through check, which does this for each entry. The fixture sets the process-wide configuration,
 * translator and tag destinations before a test and puts back or clears what could point to dead
 * objects after it. Graph blocks and an option that is read once per run get a process of their
 * own.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>

#include "config.h"
#include "config/testutil.h"
#include "resolve/modelfixture.h"
#include "diagram.h"
#include "docnode.h"
#include "dot.h"
#include "htmlgen.h"
#include "qgstringbuffer.h"
#include "quorvex.h"
#include "searchindex.h"
#include "translator_en.h"

namespace
{
/** An HTML generator whose page stream is a string. */
class StringHtmlGenerator : public HtmlGenerator
{
public:
  // The buffer is constructed on m_out and opened before the inherited stream is attached to it,
  // so whatever an operation writes to t ends up in the string.
  explicit StringHtmlGenerator(const char *rel = "") : m_buf(&m_out)
  {
    m_buf.open(IO_WriteOnly);
    t.setDevice(&m_buf);
    // what startFile does for a page: the relative path, and the code writer on the stream
    relPath = rel;
    // The code writer is a separate object with its own stream and relative path. Without these
    // two calls, code text and code links would not reach the string or would lack the path
    // prefix.
    m_codeGen.setTextStream(t);
    m_codeGen.setRelativePath(relPath);
  }
  // The stream is a member of the base class and so outlives m_buf. It is detached here, while the
  // buffer still exists, so that its own destruction does not touch a dead device.
  ~StringHtmlGenerator() override { t.unsetDevice(); }
  // A generator that wrote nothing may leave the string without data, and std::string must not be
  // built from a null pointer.
  std::string text() { return m_out.data() ? std::string(m_out.data(), m_out.length()) : ""; }

private:
  // Must stay declared before m_buf, because members are constructed in this order and the buffer
  // is given the address of this string.
  QGString m_out;
  QGStringBuffer m_buf;
};

// A search index that keeps a log of the calls it receives instead of indexing. Entries end in a
// semicolon and stand in call order, so a single comparison checks arguments, order and number of
// calls.
class RecordingIndex : public SearchIndexIntf
{
public:
  RecordingIndex() : SearchIndexIntf(Internal) {}
  // The anchor is appended to a std::string, so it must not be null while this index is installed.
  void setCurrentDoc(Definition *, const char *anchor, bool src) override
  {
    log += std::string("doc:") + anchor + (src ? ":src;" : ";");
  }
  // For example, the word "low" without high priority is logged as "word:low;", and with it as
  // "word:low:hi;".
  void addWord(const char *word, bool hi) override
  {
    log += std::string("word:") + word + (hi ? ":hi;" : ";");
  }
  void write(const char *) override {}
  std::string log;
};

// Common ground for the tests below: known global settings before a test, and no pointers to the
// fixture or to a test's local objects after it.
class HtmlGenText : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Runs before the other settings, since it would reset HTML_OUTPUT, and it also clears options
    // that an earlier test switched on.
    Config::instance()->init();
    Config_getString("HTML_OUTPUT") = "html";
    Quorvex::htmlFileExtension = ".html";
    // The current translator is saved before it is replaced. m_english dies with the fixture, so
    // TearDown has to restore the old pointer.
    m_savedTranslator = theTranslator;
    theTranslator = &m_english;
    Quorvex::tagDestinationDict.clear();
    // Makes "other.tag" a known external source. A link to its file classB then leads to
    // "../other/classB.html".
    Quorvex::tagDestinationDict.insert("other.tag", QCString("../other"));
  }
  void TearDown() override
  {
    Quorvex::tagDestinationDict.clear();
    // A test may have stored the address of a local index here, which is no longer valid once its
    // body has returned.
    Quorvex::searchIndex = nullptr;
    theTranslator = m_savedTranslator;
  }
  TranslatorEnglish m_english;
  Translator *m_savedTranslator = nullptr;
  // Each call gets a new generator, so state such as the anchors already written or the number of
  // the next block does not carry over from one call to another. Being static, it can be called
  // from lambdas that capture nothing.
  static std::string run(const std::function<void(HtmlGenerator &)> &body, const char *rel = "")
  {
    StringHtmlGenerator g(rel);
    body(g);
    return g.text();
  }
};

using G = HtmlGenerator;
// One table entry: the operations to perform, and the text they must produce together.
struct Case
{
  const char *what;
  std::function<void(G &)> body;
  // A plain pointer, so text that is composed at run time has to live in a string that outlasts
  // the table.
  const char *html;
  // Has a default, so entries whose output holds no relative path can end after the expected text.
  const char *relPath = "";
};

// Runs the entries in order. EXPECT_EQ does not stop the loop, so one run reports all the failing
// entries, each with its description.
void check(const Case *begin, const Case *end,
           const std::function<std::string(const Case &)> &runCase)
{
  for (const Case *c = begin; c != end; ++c)
    EXPECT_EQ(runCase(*c), c->html) << c->what;
}
} // namespace

TEST_F(HtmlGenText, TextAndBlocks)
{
  // In the first entry the backslash in front of an angle bracket disappears and the bracket is
  // escaped, while the one before "n" and the one at the very end stay. In the control character
  // entry, codes 1, 2, 31 and 127 vanish, but tab, line feed and carriage return are kept.
  const Case cases[] = {
      {"docify escapes markup and backslashed angles, keeps UTF-8 and other backslashes",
       [](G &g) { g.docify("a<b>&\"c\" \\<x\\> \\n \xC3\xA9\\"); },
       "a&lt;b&gt;&amp;&quot;c&quot; &lt;x&gt; \\n \xC3\xA9\\"},
      {"docify of null writes nothing", [](G &g) { g.docify(nullptr); }, ""},
      {"docify drops control characters no output keeps, also at either end",
       [](G &g) { g.docify("\001a\002b\tc\n\177d\r\037"); }, "ab\tc\nd\r"},
      {"writeChar escapes",
       [](G &g)
       {
         g.writeChar('&');
         g.writeChar('x');
       },
       "&amp;x"},
      {"writeString raw",
       [](G &g)
       {
         // Unlike docify, this operation does not escape its text. A null pointer adds nothing.
         g.writeString("<b>");
         g.writeString(nullptr);
       },
       "<b>"},
      {"non-breakable spaces 0, -1 and 3",
       [](G &g)
       {
         // The counts 0 and -1 add nothing, so the three spaces in the expected text all come from
         // the last call.
         g.writeNonBreakableSpace(0);
         g.writeNonBreakableSpace(-1);
         g.writeNonBreakableSpace(3);
       },
       "&#160;&#160;&#160;"},
      {"line breaks with null, empty and named style",
       [](G &g)
       {
         // Null and empty differ: null leaves the class attribute out, while an empty name still
         // writes an attribute with an empty value.
         g.lineBreak(nullptr);
         g.lineBreak("");
         g.lineBreak("typebreak");
       },
       "<br/>\n<br class=\"\"/>\n<br class=\"typebreak\"/>\n"},
      {"inline styles and rulers",
       [](G &g)
       {
         // The comma operator evaluates from left to right, so calls joined in this way write
         // their text in the order in which they are listed.
         g.startBold(), g.endBold(), g.startEmphasis(), g.endEmphasis();
         g.startTypewriter(), g.endTypewriter(), g.writeRuler();
         g.startSmall(), g.endSmall(), g.startCenter(), g.endCenter();
         g.startCodeFragment(), g.endCodeFragment();
       },
       "<b></b><em></em><code></code><hr/><small>\n</small>\n<center>\n</center>\n"
       "<div class=\"fragment\"></div><!-- fragment -->"},
      {"paragraph, text block, header and title head",
       [](G &g)
       {
         // The names given to startTitleHead and endTitleHead leave no trace in the expected text;
         // the title is what docify writes between the two.
         g.startParagraph(), g.endParagraph(), g.startTextBlock(true), g.endTextBlock(false);
         g.startHeaderSection(), g.startTitleHead("f"), g.docify("T"), g.endTitleHead("f", "n");
         g.endHeaderSection(), g.startSubsection(), g.endSubsection();
         g.startSubsubsection(), g.endSubsubsection();
       },
       "\n<p></p>\n<div class=\"textblock\"></div><div class=\"header\">\n"
       "  <div class=\"headertitle\">\n<div class=\"title\">T</div>  </div>\n"
       "</div><!--header-->\n<h2></h2>\n<h3></h3>\n"},
      {"lists and description lists",
       [](G &g)
       {
         g.startItemList(), g.startItemListItem(), g.endItemListItem(), g.endItemList();
         g.startDescription(), g.startDescItem(), g.endDescItem(), g.startDescForItem();
         g.endDescForItem(), g.endDescription();
       },
       "<ul>\n<li></li>\n</ul>\n\n<dl>\n<dt></dt><dd></dd>\n\n</dl>\n\n"},
      {"simple section with a linked and an escaped title, parameter list",
       [](G &g)
       {
         // With a file, the title becomes a link made of file name, extension and anchor. Without
         // one, it is just escaped text. The section kinds passed in are not visible in the
         // result.
         g.startSimpleSect(BaseOutputDocInterface::Examples, "todo", "_todo1", "Todo");
         g.endSimpleSect();
         g.startSimpleSect(BaseOutputDocInterface::EnumValues, nullptr, nullptr, "A&B");
         g.endSimpleSect();
         g.startParamList(BaseOutputDocInterface::Param, "P<1>");
         g.endParamList();
       },
       "<dl><dt><b><a class=\"el\" href=\"todo.html#_todo1\">Todo</a></b></dt></dl>"
       "<dl><dt><b>A&amp;B</b></dt></dl><dl><dt><b>P&lt;1&gt;</b></dt></dl>"},
      {"field table",
       [](G &g)
       {
         // The title heads both columns. A row is opened together with its name cell and closed by
         // endDescTableData, so these calls have to come as a full set.
         g.startDescTable("Values"), g.startDescTableTitle(), g.endDescTableTitle();
         g.startDescTableData(), g.endDescTableData(), g.endDescTable();
       },
       "<table class=\"fieldtable\">\n<tr><th colspan=\"2\">Values</th></tr>"
       "<tr><td class=\"fieldname\"><em></em>&nbsp;</td><td class=\"fielddoc\">\n"
       "</td></tr>\n</table>\n"},
      {"anchors",
       [](G &g)
       {
         g.startQuorAnchor("f", "m", "a1", "n", "()");
         g.endQuorAnchor("f", "a1");
         // a member of the same signature shares the anchor, which a page defines once
         g.startQuorAnchor("f", "m", "a1", "n", "()");
         // This form of anchor has no class attribute, unlike the one written by startQuorAnchor.
         g.writeAnchor("f", "x");
       },
       "<a class=\"anchor\" id=\"a1\"></a><a id=\"x\"></a>"},
      {"index list and annotated items",
       [](G &g)
       {
         // This entry runs with "../" as relative path, yet the item links are expected without
         // it. The path argument "dir/" is written as plain text in front of the link, and null
         // leaves it out.
         g.startIndexList(), g.startIndexKey(), g.endIndexKey(), g.startIndexValue(true);
         g.endIndexValue("n", true), g.endIndexList(), g.startIndexListItem();
         g.endIndexListItem();
         g.writeStartAnnoItem("k", "classA", "dir/", "A<T>");
         g.writeEndAnnoItem("A");
         g.writeStartAnnoItem("k", "classB", nullptr, "B");
       },
       "<table>\n  <tr><td class=\"indexkey\"></td><td class=\"indexvalue\"></td></tr>\n"
       "</table>\n<li></li>\n<li>dir/<a class=\"el\" href=\"classA.html\">A&lt;T&gt;</a> \n"
       "<li><a class=\"el\" href=\"classB.html\">B</a> ",
       "../"},
      {"operations that write nothing",
       [](G &g)
       {
         // These calls share one entry because the expected result is empty: text from any of them
         // would make it fail.
         g.addIndexItem("a", "b"), g.startPageRef(), g.endPageRef("c", "a");
         g.endQuorAnchor("f", "a"), g.startIndexSection(isMainPage);
         g.endIndexSection(isMainPage), g.writePageLink("p", true), g.lastIndexPage();
         g.startQuickIndices(), g.writeLatexSpacing(), g.writeSynopsis();
         g.startMemberList(), g.endMemberList(), g.startMemberDocList(), g.endMemberDocList();
         g.startMemberTemplateParams(), g.startMemberGroup(), g.endMemberGroup(true);
         g.startMemberDeclaration(), g.startAnonTypeScope(1), g.endAnonTypeScope(1);
       },
       ""},
  };
  check(std::begin(cases), std::end(cases), [](const Case &c) { return run(c.body, c.relPath); });
}

// The type decides the heading level, from 1 for Page down to 5 for Paragraph, and the anchor is
// placed inside the heading.
TEST_F(HtmlGenText, SectionsByType)
{
  struct
  {
    SectionInfo::SectionType type;
    const char *html;
    // True for a type that is no heading. The generator then reports a failed assertion on stderr
    // but goes on, writing the anchor and the text without a heading around them.
    bool complains;
  } cases[] = {
      {SectionInfo::Page, "\n\n<h1><a class=\"anchor\" id=\"s\"></a>T</h1>", false},
      {SectionInfo::Section, "\n\n<h2><a class=\"anchor\" id=\"s\"></a>T</h2>", false},
      {SectionInfo::Subsection, "\n\n<h3><a class=\"anchor\" id=\"s\"></a>T</h3>", false},
      {SectionInfo::Subsubsection, "\n\n<h4><a class=\"anchor\" id=\"s\"></a>T</h4>", false},
      {SectionInfo::Paragraph, "\n\n<h5><a class=\"anchor\" id=\"s\"></a>T</h5>", false},
      {SectionInfo::Anchor, "<a class=\"anchor\" id=\"s\"></a>T", true},
  };
  for (const auto &c : cases)
  {
    // Captures the assertion message so that it can be checked. GoogleTest allows a single capture
    // of stderr at a time, so this one must be collected before the next round starts another.
    testing::internal::CaptureStderr();
    std::string html = run(
        [&](G &g)
        {
          // The title argument must not show up in the result; the heading holds the "T" written
          // by docify.
          g.startSection("s", "title not written", c.type);
          g.docify("T");
          g.endSection("s", c.type);
        });
    std::string complaint = testing::internal::GetCapturedStderr();
    EXPECT_EQ(html, c.html) << c.type;
    EXPECT_EQ(complaint.find("ASSERT") != std::string::npos, c.complains) << complaint;
  }
}

TEST_F(HtmlGenText, Links)
{
  // The arguments of writeObjectLink are tag file, file, anchor and text. Without a tag file the
  // link is local and gets the relative path. With one it gets another class, an attribute naming
  // the tag file with its destination, and an address that starts with that destination.
  const Case cases[] = {
      {"local object link with anchor, below the root",
       [](G &g) { g.writeObjectLink(nullptr, "classA", "a1", "A<T>"); },
       "<a class=\"el\" href=\"../classA.html#a1\">A&lt;T&gt;</a>", "../"},
      {"object link without file", [](G &g) { g.writeObjectLink(nullptr, nullptr, "a1", "x"); },
       "<a class=\"el\" href=\"#a1\">x</a>"},
      {"external object link", [](G &g) { g.writeObjectLink("other.tag", "classB", nullptr, "B"); },
       "<a class=\"elRef\" quorvex=\"other.tag:../other/\" href=\"../other/classB.html\">B</a>"},
      {"file and anchor from a tag file cannot leave the attribute; entities kept",
       [](G &g) { g.writeObjectLink("other.tag", "a\"b&amp;", "x\"><s", "B"); },
       "<a class=\"elRef\" quorvex=\"other.tag:../other/\" "
       "href=\"../other/a&quot;b&amp;.html#x&quot;&gt;&lt;s\">B</a>"},
      {"control characters and apostrophes of a file name, an anchor and a text",
       [](G &g) { g.writeObjectLink(nullptr, "a\001b'c", "d'\177", "e\002'f"); },
       "<a class=\"el\" href=\"ab&#39;c.html#d&#39;\">e'f</a>"},
      {"index items: plain, local, external",
       [](G &g)
       {
         // An item with neither tag file nor file is set in bold instead of being linked. The end
         // call has to receive the same arguments as the start call, since they decide which tag
         // is closed.
         g.startIndexItem(nullptr, nullptr), g.docify("p"), g.endIndexItem(nullptr, nullptr);
         g.startIndexItem(nullptr, "f\"1"), g.docify("q"), g.endIndexItem(nullptr, "f\"1");
         g.startIndexItem("other.tag", nullptr), g.endIndexItem("other.tag", nullptr);
       },
       "<b>p</b><a class=\"el\" href=\"f&quot;1.html\">q</a>"
       "<a class=\"elRef\" quorvex=\"other.tag:../other/\" href=\"../other/\"></a>"},
      {"text links",
       [](G &g)
       {
         // Without a file the link stays within the page, so "s2" gets no relative path although
         // the entry sets one.
         g.startTextLink("page", "s1"), g.endTextLink();
         g.startTextLink(nullptr, "s2"), g.endTextLink();
       },
       "<a href=\"../page.html#s1\"></a><a href=\"#s2\"></a>", "../"},
      {"attributes from names hold no bare quote",
       [](G &g)
       {
         // A bare double quote would end the attribute early and turn the rest of the name into
         // markup. The operations listed here build attributes from names in different ways, so
         // each one is tried with a quote.
         g.startTextLink("a\"b", "c'd"), g.endTextLink();
         g.writeStartAnnoItem("k", "f\"g", nullptr, "n");
         g.startMemberItem("x\"y", 0, nullptr);
         g.startQuorAnchor(nullptr, nullptr, "q\"r", nullptr, nullptr);
         g.writeAnchor(nullptr, "s\"t");
       },
       "<a href=\"a&quot;b.html#c&#39;d\"></a><li><a class=\"el\" href=\"f&quot;g.html\">n</a> "
       "<tr class=\"memitem:x&quot;y\"><td class=\"memItemLeft\" align=\"right\" valign=\"top\">"
       "<a class=\"anchor\" id=\"q&quot;r\"></a><a id=\"s&quot;t\"></a>"},
      {"URL link: ordinary URL unchanged, quote escaped",
       [](G &g)
       {
         // The address already contains an escaped ampersand, which must not be escaped a second
         // time, while the quote in the second address must be.
         g.startHtmlLink("http://x.org/?a=1&amp;b=2"), g.endHtmlLink();
         g.startHtmlLink("a\"b"), g.endHtmlLink();
       },
       "<a href=\"http://x.org/?a=1&amp;b=2\"></a><a href=\"a&quot;b\"></a>"},
  };
  check(std::begin(cases), std::end(cases), [](const Case &c) { return run(c.body, c.relPath); });

  // Switched on after the table has run, because its links are expected without a target. The next
  // SetUp resets the option.
  Config_getBool("GENERATE_TREEVIEW") = true;
  EXPECT_EQ(run([](G &g) { g.startHtmlLink("u"); }), "<a target=\"top\" href=\"u\">");
}

TEST_F(HtmlGenText, CodeAndSearchForwarding)
{
  // code goes through the embedded code writer into the same page stream
  EXPECT_EQ(run(
                [](G &g)
                {
                  // Plain text, code and a code link are written in turn. Their order in the
                  // result shows that both writers share one stream, and the "../" in the link
                  // shows that the code writer knows the relative path too.
                  g.docify("<");
                  g.codify("a<b");
                  g.writeCodeLink(nullptr, "f", "a", "n", nullptr);
                },
                "../"),
            "&lt;a&lt;b<a class=\"code\" href=\"../f.html#a\">n</a>");

  // without a search index the words are dropped; with one they arrive unchanged
  EXPECT_EQ(run([](G &g) { g.addWord("w", true), g.setCurrentDoc(nullptr, "a", false); }), "");
  // Installed through the global pointer, which does not own it; TearDown clears the pointer
  // again. The words go to the index alone, so the page text stays empty.
  RecordingIndex index;
  Quorvex::searchIndex = &index;
  EXPECT_EQ(run(
                [](G &g)
                {
                  g.setCurrentDoc(nullptr, "anc", true);
                  g.addWord("word", true);
                  g.addWord("low", false);
                }),
            "");
  EXPECT_EQ(index.log, "doc:anc:src;word:word:hi;word:low;");
}

TEST_F(HtmlGenText, MemberDocumentation)
{
  // Writes the start of a member's documentation up to the cell with its name. The table and its
  // row are still open afterwards, so the caller has to finish them with endMemberDoc.
  auto proto = [](G &g)
  {
    g.startMemberDoc("C", "f", "a", "f", false);
    g.startMemberDocPrefixItem(), g.docify("template<class T>"), g.endMemberDocPrefixItem();
    g.startMemberDocName(false), g.docify("void f"), g.endMemberDocName();
  };
  const Case cases[] = {
      {"f(int a, char b) const",
       [&](G &g)
       {
         // The first parameter shares its row with the opening bracket, and the second starts a
         // new row, with "in" in the key cell. endParameterName gets true as its first argument
         // for the last parameter: it then adds a space after "b" and a further row with the
         // closing bracket, whose last cell stays open and takes the " const".
         proto(g);
         g.startParameterList(true);
         g.startParameterType(true, nullptr), g.docify("int"), g.endParameterType();
         g.startParameterName(false), g.docify("a"), g.endParameterName(false, false, true);
         g.startParameterType(false, "in"), g.docify("char"), g.endParameterType();
         g.startParameterName(false), g.docify("b"), g.endParameterName(true, false, true);
         g.docify(" const"), g.endParameterList(), g.endMemberDoc(true);
       },
       "\n<div class=\"memitem\">\n<div class=\"memproto\">\n"
       "<div class=\"memtemplate\">\ntemplate&lt;class T&gt;</div>\n"
       "      <table class=\"memname\">\n        <tr>\n          <td class=\"memname\">void f"
       "</td>\n          <td>(</td>\n"
       "          <td class=\"paramtype\">int&#160;</td>\n"
       "          <td class=\"paramname\">a</td>\n        </tr>\n"
       "        <tr>\n          <td class=\"paramkey\">in</td>\n          <td></td>\n"
       "          <td class=\"paramtype\">char&#160;</td>\n"
       "          <td class=\"paramname\">b&#160;</td>\n        </tr>\n        <tr>\n"
       "          <td></td>\n          <td>)</td>\n          <td></td><td> const</td>\n"
       "        </tr>\n      </table>\n"},
      {"empty list with closing bracket, then without",
       [](G &g)
       {
         // The second argument of endParameterName marks an empty list, for which the closing
         // bracket follows in the same row. The flag of startParameterList decides about the
         // opening bracket and the third argument here about the closing one; where they are
         // false, the cells remain but are empty.
         g.startParameterList(true), g.startParameterName(false);
         g.endParameterName(true, true, true);
         g.startParameterList(false), g.startParameterName(false);
         g.endParameterName(true, true, false);
       },
       "          <td>(</td>\n          <td class=\"paramname\">)</td><td></td>\n          <td>"
       "          <td></td>\n          <td class=\"paramname\"></td>\n          <td>"},
      {"exception entries: prefix, closing bracket, neither",
       [](G &g)
       {
         // Each call ends the row before it, opens a new one and leaves the last cell open for the
         // exception text. A prefix brings the opening bracket with it. Without a prefix, the flag
         // chooses between a closing bracket and an empty cell.
         g.exceptionEntry("throw", false);
         g.exceptionEntry(nullptr, true);
         g.exceptionEntry(nullptr, false);
       },
       "</td>\n        </tr>\n        <tr>\n          <td align=\"right\">throw</td><td>(</td>"
       "<td colspan=\"2\"></td>\n        </tr>\n        <tr>\n          <td align=\"right\">"
       "</td><td>)</td><td></td><td></td>\n        </tr>\n        <tr>\n"
       "          <td align=\"right\"></td><td></td><td colspan=\"2\">"},
      {"no arguments, two labels, documentation part",
       [](G &g)
       {
         // With false there is no argument cell to close, so the text starts at the end of the
         // row, whereas the entry with parameters passes true and closes that cell first. The
         // second argument of writeLabel makes no difference to the text.
         g.endMemberDoc(false), g.startLabels(), g.writeLabel("static", false);
         g.writeLabel("inline", true), g.endLabels(), g.startIndent(), g.endIndent();
       },
       "        </tr>\n      </table>\n<span class=\"mlabels\"><span class=\"mlabel\">static"
       "</span><span class=\"mlabel\">inline</span></span><div class=\"memdoc\">\n"
       "\n</div>\n</div>\n"},
      {"field table of inline members",
       [](G &g)
       {
         // A row starts with its type cell and ends with its documentation cell, so leaving out
         // either pair of calls would unbalance the table.
         g.startMemberDocSimple(), g.startInlineMemberType(), g.endInlineMemberType();
         g.startInlineMemberName(), g.endInlineMemberName(), g.startInlineMemberDoc();
         g.endInlineMemberDoc(), g.endMemberDocSimple();
       },
       "<table class=\"fieldtable\">\n<tr><th colspan=\"3\">Class Members</th></tr>\n"
       "<tr><td class=\"fieldtype\">\n</td>\n<td class=\"fieldname\">\n</td>\n"
       "<td class=\"fielddoc\">\n</td></tr>\n</table>\n"},
      {"constraint list: the term and the description are closed by their end tags",
       [](G &g)
       {
         // One constraint fills one row: the parameter, a colon, the type and the documentation.
         // endConstraintList then closes the table, the description, the list and the outer block,
         // in that order.
         g.startConstraintList("Type Constraints"), g.startConstraintParam(), g.docify("T");
         g.endConstraintParam(), g.startConstraintType(), g.docify("C"), g.endConstraintType();
         g.startConstraintDocs(), g.endConstraintDocs(), g.endConstraintList();
       },
       "<div class=\"typeconstraint\">\n<dl><dt><b>Type Constraints</b></dt><dd>\n"
       "<table border=\"0\" cellspacing=\"2\" cellpadding=\"0\">\n"
       "<tr><td valign=\"top\"><em>T</em></td><td>&#160;:</td><td valign=\"top\"><em>C</em>"
       "</td><td>&#160;</td></tr>\n</table>\n</dd>\n</dl>\n</div>\n"},
  };
  check(std::begin(cases), std::end(cases), [](const Case &c) { return run(c.body, c.relPath); });
}

TEST_F(HtmlGenText, MemberDeclarations)
{
  // Writes a complete member: the declaration row, the description row and the separator row.
  // Anchor and inheritance id are passed to all three stages because each row repeats them in its
  // class.
  auto row = [](G &g, const char *anchor, const char *inheritId)
  {
    g.startMemberItem(anchor, 0, inheritId), g.docify("int"), g.insertMemberAlign(false);
    g.docify("f"), g.endMemberItem();
    g.startMemberDescription(anchor, inheritId), g.endMemberDescription();
    g.endMemberDeclaration(anchor, inheritId);
  };
  const char *table = "<table class=\"memberdecls\">\n";
  const char *heading = "<tr class=\"heading\"><td colspan=\"2\"><h2 class=\"groupheader\">";
  const std::string rowA =
      "<tr class=\"memitem:a\"><td class=\"memItemLeft\" align=\"right\" valign=\"top\">int"
      "&#160;</td><td class=\"memItemRight\" valign=\"bottom\">f</td></tr>\n"
      "<tr class=\"memdesc:a\"><td class=\"mdescLeft\">&#160;</td><td class=\"mdescRight\">"
      "<br/></td></tr>\n"
      "<tr class=\"separator:a\"><td class=\"memSeparator\" colspan=\"2\">&#160;</td></tr>\n";
  // The second heading has to end the first table before it opens its own. That inner end tag has
  // no line break after it, while the one written by endMemberSections has. A heading without an
  // anchor name leaves the anchor out.
  const std::string twoTables = std::string(table) + heading + "<a name=\"pub\"></a>\nP" +
                                "</h2></td></tr>\n" + rowA + "</table>" + table + heading +
                                "Q</h2></td></tr>\n" + rowA + "</table>\n";
  // Declared before the table, as twoTables is, because the entries keep pointers into both
  // strings.
  const std::string firstRowOpens = std::string(table) + rowA + "</table>\n";
  // The first entry shows that startMemberSections writes nothing by itself: the table is opened
  // by the first heading or row, so an area without content leaves no empty table behind.
  const Case cases[] = {
      {"an area without rows or headings writes nothing",
       [](G &g) { g.startMemberSections(), g.endMemberSections(); }, ""},
      {"two headings give two tables",
       [&](G &g)
       {
         // The same anchor is used under both headings, which works here because the rows carry it
         // in their class and not as an id.
         g.startMemberSections();
         g.startMemberHeader("pub"), g.docify("P"), g.endMemberHeader(), row(g, "a", nullptr);
         g.startMemberHeader(nullptr), g.docify("Q"), g.endMemberHeader(), row(g, "a", nullptr);
         g.endMemberSections();
       },
       twoTables.c_str()},
      {"the first row opens the table",
       [&](G &g) { g.startMemberSections(), row(g, "a", nullptr), g.endMemberSections(); },
       firstRowOpens.c_str()},
      {"left cells for annoType 1, 2 and 3",
       [](G &g)
       {
         // The second argument selects the form of the left cell; 3 makes it span both columns for
         // template parameters. No member area was started, so no table is opened in front of
         // these rows.
         g.startMemberItem("a", 1, nullptr), g.startMemberItem("a", 2, nullptr);
         g.startMemberItem("a", 3, nullptr);
       },
       "<tr class=\"memitem:a\"><td class=\"memItemLeft\" >"
       "<tr class=\"memitem:a\"><td class=\"memItemLeft\" valign=\"top\">"
       "<tr class=\"memitem:a\"><td class=\"memTemplParams\" colspan=\"2\">"},
      {"template row of an inherited member",
       [](G &g)
       {
         // A template member takes two rows. endMemberTemplateParams closes the one with the
         // parameters and opens the one for the declaration, and insertMemberAlign(true) then
         // picks the matching right cell. All the rows carry the inheritance id, the same kind of
         // id that the section title passes to toggleInherit.
         g.startMemberItem("t", 3, "pub_methods_B"), g.docify("template<class T>");
         g.endMemberTemplateParams("t", "pub_methods_B"), g.insertMemberAlign(true);
         g.endMemberItem(), g.endMemberDeclaration("t", "pub_methods_B");
       },
       "<tr class=\"memitem:t inherit pub_methods_B\"><td class=\"memTemplParams\" "
       "colspan=\"2\">template&lt;class T&gt;</td></tr>\n<tr class=\"memitem:t inherit "
       "pub_methods_B\"><td class=\"memTemplItemLeft\" align=\"right\" valign=\"top\">&#160;"
       "</td><td class=\"memTemplItemRight\" valign=\"bottom\"></td></tr>\n"
       "<tr class=\"separator:t inherit pub_methods_B\"><td class=\"memSeparator\" "
       "colspan=\"2\">&#160;</td></tr>\n"},
      {"group headers 0, 1, 2, 5",
       [](G &g)
       {
         // Levels 0, 1 and 2 give headings of rank 2, 3 and 4, and the unlisted level 5 falls back
         // to rank 2. Start and end need the same level, or the tags would not match.
         for (int level : {0, 1, 2, 5})
           g.startGroupHeader(level), g.endGroupHeader(level);
       },
       "<h2 class=\"groupheader\"></h2>\n<h3 class=\"groupheader\"></h3>\n"
       "<h4 class=\"groupheader\"></h4>\n<h2 class=\"groupheader\"></h2>\n"},
      {"subtitle, inline header, member group",
       [](G &g)
       {
         // These all stand inside the declaration table, so each fills a row whose single cell
         // spans both columns.
         g.startMemberSubtitle(), g.endMemberSubtitle(), g.startInlineHeader();
         g.endInlineHeader(), g.startMemberGroupHeader(true), g.endMemberGroupHeader();
         g.startMemberGroupDocs(), g.endMemberGroupDocs();
       },
       "<tr><td class=\"ititle\" colspan=\"2\"></td></tr>\n<tr><td colspan=\"2\"><h3>"
       "</h3></td></tr>\n<tr><td colspan=\"2\"><div class=\"groupHeader\"></div></td></tr>\n"
       "<tr><td colspan=\"2\"><div class=\"groupText\"></div></td></tr>\n"},
      {"summary links: first, then a file link that drops the anchor",
       [](G &g)
       {
         // True opens the summary block, and later links put a separator in front of themselves.
         // When a file is given it decides the address alone, so the label "x" is dropped. The
         // block is still open at the end of this entry.
         g.writeSummaryLink(nullptr, "pub-methods", "Public Member Functions", true);
         g.writeSummaryLink("classA-members", "x", "List of all members", false);
       },
       "  <div class=\"summary\">\n<a href=\"#pub-methods\">Public Member Functions</a> &#124;\n"
       "<a href=\"../classA-members.html\">List of all members</a>",
       "../"},
      {"inherited section title with anchor",
       [](G &g)
       {
         // The id appears twice, as a class of the row and as the argument of the script call, and
         // the two must agree. The image and the local link both get the relative path.
         g.writeInheritedSectionTitle("pub_methods_B", nullptr, "classB", "pub-methods",
                                      "Public Member Functions", "B<int>");
       },
       "<tr class=\"inherit_header pub_methods_B\"><td colspan=\"2\" "
       "onclick=\"javascript:toggleInherit('pub_methods_B')\"><img src=\"../closed.png\" "
       "alt=\"-\"/>&#160;Public Member Functions inherited from <a class=\"el\" "
       "href=\"../classB.html#pub-methods\">B&lt;int&gt;</a></td></tr>\n",
       "../"},
      {"inherited section title without anchor, external, names from a tag file escaped",
       [](G &g) { g.writeInheritedSectionTitle("x", "other.tag", "class\"C", "", "T", "C"); },
       "<tr class=\"inherit_header x\"><td colspan=\"2\" "
       "onclick=\"javascript:toggleInherit('x')\"><img src=\"closed.png\" alt=\"-\"/>&#160;"
       "T inherited from <a class=\"el\" href=\"../other/class&quot;C.html\">C</a></td></tr>\n"},
  };
  check(std::begin(cases), std::end(cases), [](const Case &c) { return run(c.body, c.relPath); });
}

// The graphs write their files into the generator's directory and register patch entries
// with the run's graph manager, so the blocks are written in a process of their own.
TEST_F(HtmlGenText, CollapsibleBlocks)
{
  // The child changes into a temporary directory and creates the "html" folder that SetUp named as
  // the output directory, so the graph files land there. The model is declared before the graphs,
  // so it outlives them.
  EXPECT_IN_CHILD({
    TempDir out;
    if (chdir(out.path().c_str()) != 0 || mkdir("html", 0755) != 0) return false;
    HandModel model;
    ClassDef *a = model.cls("A");
    MemberDef *f = model.member(a, MemberType_Function, "void", "f", "()");
    FileDef *file = model.file("/src/", "a.h");
    ClassDiagram diagram(nullptr);
    DotClassGraph classGraph(a, DotClassGraph::Inheritance);
    DotCallGraph callGraph(f, false);
    bool ok = true;
    auto expectEq = [&](const std::string &got, const std::string &want)
    {
      // A mismatch is recorded instead of ending the child, so the later comparisons still run and
      // print their differences.
      if (got == want) return;
      fprintf(stderr, "got:\n%s\nwanted:\n%s\n", got.c_str(), want.c_str());
      ok = false;
    };
    // the graph's own fragment: its image line and the marker of its map
    static const std::regex fragment("<div class=\"center\"><img src=\"[^\"]*\" border=\"0\" "
                                     "usemap=\"#[^\"]*\" alt=\"[^\"]*\"/></div>\n"
                                     "<!-- MAP [0-9]+ -->\n");
    auto blocks = [&](const std::function<void(G &)> &body, const char *rel = "")
    {
      // Removes the image line and map marker of the graphs, which contain generated file names
      // and numbers. If nothing was removed, no graph was written, and that counts as a failure of
      // its own, since the remaining text could still match.
      std::string html = run(body, rel);
      std::string left = std::regex_replace(html, fragment, "");
      if (left == html) ok = false, fprintf(stderr, "no graph in:\n%s\n", html.c_str());
      return left;
    };
    auto twoBlocks = [&](G &g)
    {
      // The class diagram writes its image and map in a different form, so they are not removed
      // and stay in the expected text. In its map name "A<T>" becomes "A_3T_4", as angle brackets
      // are not allowed in an id.
      g.startClassDiagram(), g.docify("Inheritance"), g.endClassDiagram(diagram, "classA", "A<T>");
      g.startCallGraph(), g.endCallGraph(callGraph);
    };
    expectEq(blocks(twoBlocks, "../"),
             "<div class=\"dynheader\">\nInheritance</div>\n<div class=\"dyncontent\">\n"
             // the map's name is an id; a diagram linking nothing gets one inert area
             " <div class=\"center\">\n  <img src=\"../classA.png\" usemap=\"#A_3T_4_map\" "
             "alt=\"\"/>\n<map name=\"A_3T_4_map\" id=\"A_3T_4_map\">\n<area shape=\"rect\" "
             "coords=\"0,0,0,0\" alt=\"\" nohref=\"nohref\"/>\n</map>\n </div></div>\n"
             "<div class=\"dynheader\">\n</div>\n<div class=\"dyncontent\">\n</div>\n");

    Config_getBool("HTML_DYNAMIC_SECTIONS") = true;
    Config_getBool("GENERATE_LEGEND") = false;
    auto block = [](int n, const char *content)
    {
      // Builds the expected text of one closed block. The four ids share the number n, through
      // which the script can find the parts of a block; the content is empty unless a legend link
      // is expected.
      std::string id = "dynsection-" + std::to_string(n);
      return "<div id=\"" + id +
             "\" onclick=\"return toggleVisibility(this)\" class=\"dynheader closed\" "
             "style=\"cursor:pointer;\">\n  <img id=\"" +
             id + "-trigger\" src=\"closed.png\" alt=\"+\"/> </div>\n<div id=\"" + id +
             "-summary\" class=\"dynsummary\" style=\"display:block;\">\n</div>\n<div id=\"" + id +
             "-content\" class=\"dyncontent\" style=\"display:none;\">\n" + content + "</div>\n";
    };
    auto twoGraphs = [&](G &g)
    {
      // The blocks of a page are numbered from 0 in the order in which they are written. Each call
      // of blocks uses a new generator, so the numbering starts again with the next group.
      g.startDotGraph(), g.endDotGraph(classGraph);
      g.startCallGraph(), g.endCallGraph(callGraph);
    };
    expectEq(blocks(twoGraphs), block(0, "") + block(1, ""));

    // the other graph blocks number on; the graphical hierarchy writes no block and takes no id
    DotInclDepGraph inclGraph(file, false);
    DotGroupCollaboration groupGraph(nullptr);
    DotDirDeps dirGraph(nullptr);
    DotGfxHierarchyTable hierarchy;
    auto threeGraphs = [&](G &g)
    {
      // The hierarchy stands between two numbered blocks on purpose: if it used up an id, the
      // group graph would get 2 instead of 1, and the comparison with blocks 0, 1 and 2 would
      // fail.
      g.startInclDepGraph(), g.endInclDepGraph(inclGraph);
      g.writeGraphicalHierarchy(hierarchy);
      g.startGroupCollaboration(), g.endGroupCollaboration(groupGraph);
      g.startDirDepGraph(), g.endDirDepGraph(dirGraph);
    };
    // the hierarchy's own table (one row for the root A) stands between the blocks
    static const std::regex hierarchyTable("<table border=\"0\" cellspacing=\"10\" "
                                           "cellpadding=\"0\">\n<tr><td><img src=\"inherit_graph_0"
                                           "[^]*?</table>\n");
    std::string three = blocks(threeGraphs);
    std::string withoutTable = std::regex_replace(three, hierarchyTable, "");
    if (withoutTable == three)
      ok = false, fprintf(stderr, "no hierarchy table in:\n%s\n", three.c_str());
    expectEq(withoutTable, block(0, "") + block(1, "") + block(2, ""));

    // the legend link only with GENERATE_LEGEND and without UML_LOOK
    const char *legend = "<center><span class=\"legend\">[<a href=\"graph_legend.html\">legend</a>]"
                         "</span></center>";
    Config_getBool("GENERATE_LEGEND") = true;
    expectEq(blocks([&](G &g) { g.startDotGraph(), g.endDotGraph(classGraph); }), block(0, legend));
    Config_getBool("UML_LOOK") = true;
    expectEq(blocks([&](G &g) { g.startDotGraph(), g.endDotGraph(classGraph); }), block(0, ""));
    return ok;
  });
}

TEST_F(HtmlGenText, WriteDocGoesThroughTheVisitorIntoThePage)
{
  // The smallest useful document tree: a root, one paragraph and one word that needs escaping.
  // append hands back the new node under a more general type, hence the cast to reach the children
  // of the paragraph.
  DocRoot root(false, false);
  auto *p = static_cast<DocPara *>(root.children().append(new DocPara(&root)));
  p->children().append(new DocWord(p, QCString("a<b")));
  EXPECT_EQ(run(
                [&](G &g)
                {
                  // The text block around writeDoc shows that the output of the visitor lands in
                  // the page stream at the right place, between text that the generator writes
                  // directly.
                  g.startTextBlock(false);
                  g.writeDoc(&root, nullptr, nullptr);
                  g.endTextBlock(false);
                }),
            "<div class=\"textblock\"><p>a&lt;b</p>\n</div>");
}

// EXT_LINKS_IN_WINDOW is read once per run, so the links are written in a process of their own
// in which nothing has read it yet.
TEST_F(HtmlGenText, ExternalLinksInNewWindow)
{
  // The test has two roles. Without the variable it starts its own program again, limited to this
  // one test, and judges it by the exit status. With the variable set it is that second process
  // and makes the real checks.
  if (getenv("QVX_EXT_LINKS_RUN") == nullptr)
  {
    // Resolves the link by which Linux names the running program, so the test does not depend on
    // the working directory or on how it was started.
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // The quotes keep a path with spaces together. The output of the second process is discarded,
    // so to see why it failed, run this test by hand with the variable set.
    std::string cmd = "QVX_EXT_LINKS_RUN=1 '" + self +
                      "' --gtest_filter=HtmlGenText.ExternalLinksInNewWindow >/dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    return;
  }
  // Has to be set before the first link is written, because the value read then stays in force for
  // the rest of the process.
  Config_getBool("EXT_LINKS_IN_WINDOW") = true;
  EXPECT_EQ(run([](G &g) { g.writeObjectLink("other.tag", "classB", nullptr, "B"); }),
            "<a class=\"elRef\" target=\"_blank\" quorvex=\"other.tag:../other/\" "
            "href=\"../other/classB.html\">B</a>");
  // The title of an inherited section builds its link separately from writeObjectLink, so the new
  // window is checked here as well. The class stays "el", and there is no attribute for the tag
  // file.
  EXPECT_EQ(
      run([](G &g) { g.writeInheritedSectionTitle("x", "other.tag", "classC", "", "T", "C"); }),
      "<tr class=\"inherit_header x\"><td colspan=\"2\" "
      "onclick=\"javascript:toggleInherit('x')\"><img src=\"closed.png\" alt=\"-\"/>&#160;"
      "T inherited from <a class=\"el\" target=\"_blank\" href=\"../other/classC.html\">C</a>"
      "</td></tr>\n");
}
