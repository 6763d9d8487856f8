// The comment block parser: where the text of a block goes (brief, details, in-body), the
// rewritings of ordinary text, splitting a block over several entries, conditional sections
// and the command table.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commentcnv.h"
#include "commentscanfixture.h"
#include "debug.h"

namespace
{

struct TextCase
{
  const char *name;
  const char *input;
  BlockCall call;
  const char *brief;
  const char *doc;
  int briefLine = -1;
  int docLine = -1;
  // The line the call stands on after the scan, which is the starting line plus the line ends in
  // the input. It counts the input, not the text produced from it.
  int lineAfter = 1;
  bool markdown = false;
  const char *warning = ""; // a text the warnings hold, or "" for none
  SrcLangExt lang = SrcLangExt_Unknown;
};

class CommentScan : public CommentScanTest
{
protected:
  // Scans each row into a fresh entry and checks the texts, their line numbers and the state left
  // in the call. It suits ordinary text alone: a block that documents something of its own sets a
  // section and fails the last check.
  void runTextTable(const std::vector<TextCase> &cases)
  {
    for (const TextCase &c : cases)
    {
      SCOPED_TRACE(c.name);
      // The flag is global, so it is set for each row, whether on or off; otherwise a Markdown row
      // would change the rows after it.
      Quorvex::markdownSupport = c.markdown;
      Entry e;
      e.lang = c.lang;
      // The scan writes its progress into the call, so it works on a copy and the row stays as it
      // was.
      BlockCall call = c.call;
      std::string warnings = stderrOf([&] { scan(e, c.input, call); });
      // An expected warning is searched for as a part of the output, which leaves its file and
      // line unchecked. Without one the output must be empty.
      if (*c.warning)
        EXPECT_NE(warnings.find(c.warning), std::string::npos) << warnings;
      else
        EXPECT_EQ(warnings, "");
      EXPECT_EQ(e.brief.str(), c.brief);
      EXPECT_EQ(e.doc.str(), c.doc);
      EXPECT_EQ(e.briefLine, c.briefLine);
      EXPECT_EQ(e.docLine, c.docLine);
      EXPECT_EQ(call.lineNr, c.lineAfter);
      // Together these say that the block was used up in one go: nothing is left to scan, the
      // position is back at 0 and no second entry was asked for.
      EXPECT_FALSE(call.result);
      EXPECT_EQ(call.position, 0);
      EXPECT_FALSE(call.newEntryNeeded);
      EXPECT_EQ(e.section, Entry::EMPTY_SEC); // text documents no other thing
    }
  }
};

// With this call the text goes to the brief description up to the end of its first sentence, and
// the rest goes to the details.
BlockCall autoBrief(int line = 1)
{
  BlockCall c;
  c.isAutoBriefOn = true;
  c.lineNr = line;
  return c;
}

// Here a full stop does not end the brief description. An empty line does, or a command or other
// element that belongs in the details.
BlockCall brief(int line = 1)
{
  BlockCall c;
  c.isBrief = true;
  c.lineNr = line;
  return c;
}

// Neither brief flag is set, so text goes to the details unless a command such as @brief sends it
// elsewhere.
BlockCall details(int line = 1)
{
  BlockCall c;
  c.lineNr = line;
  return c;
}

TEST_F(CommentScan, WhereTheBriefDescriptionEnds)
{
  runTextTable({
      {"first sentence", "Sets the size. The size is in bytes.", autoBrief(), "Sets the size.",
       " The size is in bytes. ", 1, 1},
      {"escaped dot", "e.g.\\ a value. More.", autoBrief(), "e.g. a value.", " More. ", 1, 1},
      {"dots inside a word", "see foo.bar() for details.", autoBrief(),
       "see foo.bar() for details.", " ", 1, 1},
      {"ellipsis ends the sentence", "Wait... then go.", autoBrief(), "Wait...", " then go. ", 1,
       1},
      {"two dots are two sentence ends", "a.. b", autoBrief(), "a.", ". b ", 1, 1},
      {"dot at the end of a line", "Text.\n<p>more", autoBrief(5), "Text.", "<p>more ", 5, 6, 6},
      {"block tag", "Text\n<p>more", autoBrief(5), "Text\n", "<p>more ", 5, 6, 6},
      {"exclamation and question marks", "Go! Now? Yes.", autoBrief(), "Go! Now? Yes.", " ", 1, 1},
      // the details begin on the line after the empty one, and their line says so
      {"empty line ends the brief", "Brief text\n\nDetails here", brief(3), "Brief text",
       "Details here ", 3, 5, 5},
      {"empty line before any brief text is dropped", "\n  \nBrief\n\nMore", brief(), "Brief",
       "More ", 1, 5, 5},
      {"second brief command writes to the details", "\\brief First\n@short Second", details(),
       "First\n", "Second ", 1, 1, 2},
      {"list item ends the brief", "Brief\n- item", autoBrief(), "Brief\n", "- item ", 1, 2, 2},
      {"numbered line without Markdown", "Brief\n1. item", autoBrief(), "Brief\n1.", " item ", 1, 2,
       2},
      {"escaped xref command", "Brief \\\\todo x", autoBrief(), "Brief \\\\todo x ", "", 1, 1},
      {"xref command ends the brief", "Brief\n@todo fix", autoBrief(), "Brief\n",
       "\\xrefitem todo 1.", 1, 2, 2},
      {"version keyword ends the brief", "Brief $Id: x.c 1 $ text", brief(), "Brief ",
       "$Id: x.c 1 $ text ", 1, 1},
      {"inline code is part of the sentence", "A {@code x. @brief y} is set. More.", autoBrief(),
       "A {@code x. @brief y} is set.", " More. ", 1, 1},
      {"summary and remarks", "<summary>S</summary><remarks>R</remarks>", details(),
       "<summary>S</summary>", "<remarks>R</remarks> ", 1, 1},
  });
}

// The tag is replaced in place by "Returns ... ." and its text is also saved for an "@return"
// section, put after the rest of the details once the block ends. "Counts. Mid {@return the count}
// and more." gives " Mid Returns the count. and more. " followed by "\n\n@return the count". The
// full stop is not doubled when the description ends in one or when one follows the brace. A tag
// without a description leaves no section.
TEST_F(CommentScan, InlineReturnTagIsTheReturnsSentenceAndAReturnSection)
{
  runTextTable({
      {"opening the comment is the brief", "{@return the kind, or {@code null}}\n\nMore text.",
       autoBrief(), "Returns the kind, or {@code null}.",
       "More text. \n\n@return the kind, or {@code null}",
       1, 3, 3},
      {"without automatic brief", "{@return the kind} More.", details(), "",
       "Returns the kind. More. \n\n@return the kind", -1, 1},
      {"in mid-text", "Counts. Mid {@return the count} and more.", autoBrief(), "Counts.",
       " Mid Returns the count. and more. \n\n@return the count", 1, 1},
      {"nested braces and a closing dot", "{@return a {@code {x}} value.}", details(), "",
       "Returns a {@code {x}} value. \n\n@return a {@code {x}} value.", -1, 1},
      {"over two lines", "{@return the\nname} More.\nLast", details(4), "",
       "Returns the\nname. More.\nLast \n\n@return the\nname", -1, 4, 6},
      {"a dot after the brace ends the sentence", "{@return the count}. More.", autoBrief(),
       "Returns the count.", " More. \n\n@return the count", 1, 1},
      {"two tags", "{@return a} {@return b}", details(), "",
       "Returns a. Returns b. \n\n@return a\n\n\n@return b", -1, 1},
      {"unbalanced at the end of the comment", "Brief. {@return the {@code x} name\n", autoBrief(),
       "Brief.", " Returns the {@code x} name.\n\n@return the {@code x} name", 1, 1, 2, false,
       "{@return} without its closing brace"},
      {"without a description", "A {@return } b", details(), "", "A  b ", -1, 1, 1, false,
       "{@return} without a description"},
      {"verbatim text is left alone", "\\verbatim {@return x} \\endverbatim", details(), "",
       "@verbatim {@return x} \\endverbatim ", -1, 1},
      {"a longer command name is no return tag", "{@returns x}", details(), "", "{@returns x} ",
       -1, 1},
  });
}

TEST_F(CommentScan, RewritingOfOrdinaryText)
{
  runTextTable({
      {"dashes without Markdown", "a--b a---b\n---\n-- x", details(), "",
       "a&ndash;b a&mdash;b\n---\n&ndash; x ", -1, 1, 3},
      {"code span without Markdown", "`a--b`", details(), "", "`a&ndash;b` ", -1, 1},
      {"dashes left to Markdown", "`a--b` c--d", details(), "", "<tt>a--b</tt> c&ndash;d ", -1, 1,
       1, true},
      {"dashes inside pre", "<pre>a--b</pre> c--d", details(), "", "<pre>a--b</pre> c&ndash;d ", -1,
       1},
      {"inline code keeps its text", "{@code a--b} c--d", details(), "", "{@code a--b} c&ndash;d ",
       -1, 1},
      {"e-mail address", "Mail me@todo.org now", details(), "", "Mail me@todo.org now ", -1, 1},
      {"command in double quotes", "say \"\\class X\" ok", details(), "", "say \"\\class X\" ok ",
       -1, 1},
      {"windows path", "in C:\\temp\\file here", details(), "", "in C:\\temp\\file here ", -1, 1},
      {"unknown and case-sensitive names are copied", "\\Brief x @nocmd y", details(), "",
       "\\Brief x @nocmd y ", -1, 1},
      {"html comment", "a<!-- x\ny -->b\nc", details(), "", "ab\nc ", -1, 1, 3},
      {"folded paragraph breaks", "A\\_linebr\\_linebrB\nC\n\\_linebrD", details(), "",
       "A\n\nB\nC\n\nD ", -1, 1, 3},
  });
}

TEST_F(CommentScan, TextAsWritten)
{
  runTextTable({
      // a code span is code as written: "@{" in it opens no group
      {"group marker in a code span", "Accepts `HEAD@{upstream}` and ``@{-1}`` forms.\nThen x",
       details(), "", "Accepts <tt>HEAD\\@{upstream}</tt> and <tt>\\@{-1}</tt> forms.\nThen x ",
       -1, 1, 2, true},
      // without Markdown a backquote is a character like any other
      {"group marker after a backquote without Markdown", "`a@{b` c", details(), "", "`ab` c ",
       -1, 1},
      // a name command right before punctuation names nothing: the text stays with the entry
      {"class before a full stop", "Skips the @class. Thus, if you want it.", details(), "",
       "Skips the \\@class. Thus, if you want it. ", -1, 1, 1, false,
       "missing argument after \\class."},
      {"struct before a comma", "A \\struct, then more", details(), "",
       "A \\\\struct, then more ", -1, 1, 1, false, "missing argument after \\struct."},
      // in Java an '@' word glued to the text before it, or followed by '=' or "'", is text
      {"java attribute names", "Finds //a[@name='x'] and @JsonIgnore'd or @class'es.",
       details(), "", "Finds //a[@name='x'] and @JsonIgnore'd or @class'es. ", -1, 1, 1, false,
       "", SrcLangExt_Java},
      {"java tags keep their meaning", "Text.\n@brief Short", details(), "Short ", "Text.", 2,
       1, 2, false, "", SrcLangExt_Java},
      // with Markdown a code block is code as written: no command in it runs, nothing in it
      // moves to another entry, and the text after it stays in this one
      {"fenced block", "Before.\n```objc\n@interface Log : NSObject <NSCopying>\n@end\n```\n"
       "After the block.", details(), "",
       "Before.\n@code{objc}\n@interface Log : NSObject <NSCopying>\n@end\n@endcode\n"
       "After the block. ", -1, 1, 6, true},
      {"tilde fence with a group marker", "~~~~\n@{ \\class X\n~~~~\nThen @b y", details(), "",
       "@code\n@{ \\class X\n@endcode\nThen @b y ", -1, 1, 4, true},
      {"indented block", "Use:\n\n    @class Foo\n\n    @brief x\nDone.", details(), "",
       "Use:\n@verbatim\n@class Foo\n\n@brief x\n@endverbatim\nDone. ", -1, 1, 6, true},
      {"fence ends the brief", "Brief\n```\n@brief x\n```\nMore.", autoBrief(), "Brief\n",
       "@code\n@brief x\n@endcode\nMore. ", 1, 2, 5, true},
      // not code blocks: an indented line right after text, a tilde fence left open, a fence
      // without Markdown
      {"indented line after text", "Text\n    @todo fix\nMore", details(), "",
       "Text\n\\xrefitem todo 1.", -1, 1, 3, true},
      {"open tilde fence", "~~~\n@todo fix", details(), "",
       "~~~\n\\xrefitem todo 2.", -1, 1, 2, true},
      {"a backtick run closed on its line is a code span", "```@{x}``` and @{",
       details(), "", "<tt>\\@{x}</tt> and ", -1, 1, 1, true},
      {"fence without Markdown", "```\n@todo fix\n```", details(), "",
       "```\n\\xrefitem todo 3.", -1, 1, 3},

  });
}

// Whether a line is code depends on its indentation relative to the leftmost line of the same
// text. In "details indented as a whole" both @param lines stand at five blanks, so five is the
// margin and neither is code. In "details with a line further left" the line "The rest." stands at
// zero, so the @param line is five blanks in, enough for a code block; four are removed and one
// remains.
TEST_F(CommentScan, CodeBlocksAreJudgedTextByText)
{
  // each row is followed by a text that must stay as it is
  runTextTable({
      // a continuation line left of the starred ones: the opener's empty rest is no empty line,
      // and the brief is judged by its own lines
      {"continuation left of the stars", "     \n     @brief Writes\nos.\n   ", details(),
       "Writes\nos.\n    ", "", 2, 2, 4, true},
      {"code after an empty line of the details",
       "     \n     @brief Writes\nos.\n\nUse:\n\n         @class Foo\n", details(), "Writes\nos.",
       "Use:\n@verbatim\n     @class Foo@endverbatim\n", 2, 6, 8, true},
      // the details are judged by their own lines, not by the brief's
      {"details indented as a whole",
       "     \n     @brief Inserts into the stream\n            @p os\n@p __os.\n    \n"
       "     @param __os An output stream.\n     @param __x The engine.\n   ",
       details(), "Inserts into the stream\n            @p os\n@p __os.",
       "@param __os An output stream.\n@param __x The engine.", 2, 7, 8, true},
      {"details with a line further left",
       "     \n     @brief Inserts.\n    \n     @param __os An output stream.\nThe rest.\n",
       details(), "Inserts.", "@verbatim\n @param __os An output stream.\n@endverbatim\nThe rest.",
       2, 5, 6, true},
  });
}

TEST_F(CommentScan, ExampleWithoutAFileNameIsASectionOfTheEntry)
{
  // the text before the example stays where it was; what follows is the section's, with no
  // empty line that would leave the section empty, its later paragraphs continuing it up to
  // the next command
  runTextTable({
      {"example after the returns",
       "Adds two numbers.\n@param a The first.\n@returns The sum.\n@example\n\nadd(1, 2);",
       autoBrief(), "Adds two numbers.",
       "@param a The first.\n@returns The sum.\n\n\n@par Example\nadd(1, 2); ", 1, 2, 6},
      {"example closing the comment", "Negates.\n@example", autoBrief(), "Negates.",
       "@par Example", 1, 2, 2},
      {"fenced example", "Fenced.\n@example  \n```js\nneg(1);\n```", autoBrief(), "Fenced.",
       "@par Example\n@code{js}\nneg(1);\n@endcode", 1, 2, 5, true},
      {"indented example", "Indented.\n@example\n\n    sub(3, 1);\n        // => 2\n\nAfter.",
       autoBrief(), "Indented.",
       "@par Example\n@verbatim\nsub(3, 1);\n    // => 2@endverbatim\n\n@par\nAfter. ", 1, 2, 7,
       true},
      {"paragraphs up to the next command",
       "Chunks.\n@example\n\nchunk(a, 2);\n// => b\n\nchunk(a, 3);\n\n@since 3.0\n\nLast.",
       autoBrief(), "Chunks.",
       "@par Example\nchunk(a, 2);\n// => b\n\n@par\nchunk(a, 3);\n\n@since 3.0\n\nLast. ", 1,
       2, 11},
      {"empty lines closing the comment", "Brief.\n@example\n\nx();\n\n", autoBrief(),
       "Brief.", "@par Example\nx();", 1, 2, 6},
  });
  // with a file name the comment documents that example, as before
  Entry e;
  // Scanned outside the table, because this block sets a section and runTextTable expects none.
  BlockCall call;
  scan(e, "@example demo.js\nShows the use.", call);
  EXPECT_EQ(e.section, Entry::EXAMPLE_SEC);
  EXPECT_EQ(e.name.str(), "demo.js");
}

// For JavaScript the tag becomes a "@par Category" paragraph, so the entry's section stays empty,
// as runTextTable checks. Otherwise the command would make the entry the documentation of a
// category and take its name from the text after the tag.
TEST_F(CommentScan, JavaScriptCategoryTagNamesAGroupNotACategory)
{
  // the entry keeps its brief, its parameters and the text after the tag
  runTextTable({
      {"between since and param",
       "Splits an array.\n\n@since 3.0.0\n@category Array\n@param {Array} array The array.",
       autoBrief(), "Splits an array.",
       "@since 3.0.0\n\n\n@par Category\nArray\n@param {Array} array The array. ", 1, 3, 5,
       false, "", SrcLangExt_JS},
      {"first in the details", "Brief.\n\n@category Lang\nMore text.", autoBrief(), "Brief.",
       "@par Category\nLang\nMore text. ", 1, 3, 4, false, "", SrcLangExt_JS},
      {"without a name, before a full stop", "Brief.\n@category\n@category.", autoBrief(),
       "Brief.", "@par Category\n. ", 1, 3, 3, false, "", SrcLangExt_JS},
  });
  // elsewhere the command still documents an Objective-C category
  Entry e;
  // The entry's language is left unset here, which is what selects the Objective-C meaning.
  BlockCall call;
  scan(e, "@category NSString(Paths)\nText.", call);
  EXPECT_EQ(e.section, Entry::CATEGORYDOC_SEC);
  EXPECT_EQ(e.name.str(), "NSString(Paths)");

  // JSDoc's @static, next to @category in the same comments, hides no function in its file
  for (SrcLangExt lang : {SrcLangExt_JS, SrcLangExt_Cpp})
  {
    SCOPED_TRACE(lang);
    Entry f;
    f.lang = lang;
    BlockCall c = autoBrief();
    scan(f, "Splits.\n\n@static\n@category Array\n@param size The length.", c);
    // The same text must give opposite results: in C++ @static marks the entry as static, in
    // JavaScript it leaves the flag off.
    EXPECT_EQ(f.stat, lang != SrcLangExt_JS);
    EXPECT_EQ(f.brief.str(), "Splits.");
  }
}

// Text after "\~dutch" is kept if that is the output language, and a bare "\~" returns to text for
// every language. So " Hello " appears in both cases and "Hallo" in the Dutch one alone. The name
// matches "Dutch" regardless of letter case.
TEST_F(CommentScan, LanguageSwitches)
{
  const char *text = "\\~dutch Hallo \\~ Hello";
  struct
  {
    const char *language;
    const char *doc;
  } cases[] = {{"English", " Hello "}, {"Dutch", " Hallo Hello "}};
  for (const auto &c : cases)
  {
    SCOPED_TRACE(c.language);
    // The language is a global setting and has to be in place before the scan reads it.
    Config_getEnum("OUTPUT_LANGUAGE") = c.language;
    Entry e;
    BlockCall call;
    scan(e, text, call);
    EXPECT_EQ(e.doc.str(), c.doc);
  }
}

// Both blocks go into the same entry. The first leaves "first ", and the second is added after an
// empty line, which gives "first \n\nsecond ".
TEST_F(CommentScan, InBodyBlocksBecomeParagraphs)
{
  Entry e;
  BlockCall call;
  call.isInbody = true;
  scan(e, "first", call);
  // The call is reused with isInbody still set, so both flags are on for the second block and the
  // in-body one must win.
  call.isBrief = true; // in-body text never goes to the brief description
  scan(e, "second", call);
  EXPECT_EQ(e.inbodyDocs.str(), "first \n\nsecond ");
  EXPECT_EQ(e.brief.str(), "");
  EXPECT_EQ(e.doc.str(), "");
}

// The entry and the call are filled with distinctive values beforehand, so a scan that reset,
// counted or appended anything for an empty text would be noticed.
TEST_F(CommentScan, EmptyCommentLeavesEverythingAlone)
{
  Entry e;
  e.doc = "kept";
  BlockCall call;
  call.lineNr = 7;
  call.position = 3;
  call.prot = Protected;
  call.newEntryNeeded = true;
  EXPECT_FALSE(scan(e, "", call));
  EXPECT_EQ(e.doc.str(), "kept");
  EXPECT_EQ(call.lineNr, 7);
  EXPECT_EQ(call.position, 3);
  EXPECT_EQ(call.prot, Protected);
  EXPECT_TRUE(call.newEntryNeeded);
}

TEST_F(CommentScan, CommentDocumentingTwoClassesIsSplit)
{
  const std::string text = "\\class A\nText A.\n  \\class B\nText B.";
  Entry first;
  BlockCall call;
  call.lineNr = 10;
  // The return value says that text is left to scan. It is asserted because the second half of the
  // test continues from the position set here.
  ASSERT_TRUE(scan(first, text, call));
  EXPECT_TRUE(call.newEntryNeeded);
  EXPECT_EQ(call.position, (int)text.find("  \\class B")); // the blanks before it included
  EXPECT_EQ(call.lineNr, 12);
  EXPECT_EQ(first.section, Entry::CLASSDOC_SEC);
  EXPECT_EQ(first.name.str(), "A");
  EXPECT_EQ(first.doc.str(), "Text A.");
  EXPECT_EQ(first.docLine, 11);

  Entry second;
  // The flag belongs to the caller, who clears it before the next scan.
  call.newEntryNeeded = false;
  // The end of the text is told by the false return and position 0, not by newEntryNeeded: that
  // flag is true again, so a loop that relied on it would not stop.
  EXPECT_FALSE(scan(second, text, call));
  EXPECT_TRUE(call.newEntryNeeded);
  EXPECT_EQ(call.position, 0);
  EXPECT_EQ(call.lineNr, 13);
  EXPECT_EQ(second.section, Entry::CLASSDOC_SEC);
  EXPECT_EQ(second.name.str(), "B");
  // The entry starts at the line of its command, one before the line where its text begins.
  EXPECT_EQ(second.startLine, 12);
  EXPECT_EQ(second.doc.str(), "Text B. ");
  EXPECT_EQ(second.docLine, 13);

  // the caller's loop over the same text ends with the two entries
  auto entries = scanAll(text);
  // Asserted because the next line reads the second element.
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[1]->name.str(), "B");
}

// The entry already documents a class, so the command at the very start would need another entry
// before a single character is used. Reporting that with position 0 would send a looping caller
// back to the same place again and again. The scan therefore returns false and the entry keeps its
// old name.
TEST_F(CommentScan, SplitWithoutProgressIsNotReported)
{
  Entry e;
  e.section = Entry::CLASSDOC_SEC;
  e.name = "Old";
  BlockCall call;
  EXPECT_FALSE(scan(e, "\\class New\ntext", call));
  EXPECT_FALSE(call.newEntryNeeded);
  EXPECT_EQ(call.position, 0);
  EXPECT_EQ(e.name.str(), "Old");
}

TEST_F(CommentScan, DebugFlagDumpsInputAndResult)
{
  // The flag is global. It is cleared again before the check, so that a failure here does not
  // leave later scans printing to stdout.
  Debug::setFlag("commentscan");
  ::testing::internal::CaptureStdout();
  Entry e;
  BlockCall call = autoBrief(4);
  scan(e, "Brief. Details.", call);
  std::string out = ::testing::internal::GetCapturedStdout();
  Debug::clearFlag("commentscan");
  // The dump is compared in full, so a change to its layout must be made here too. Line -1 stands
  // for the in-body text that this block does not have.
  EXPECT_EQ(out, "-----------\nCommentScanner: test.h:4\ninput=[\nBrief. Details.]\n"
                 "brief=[line=4\nBrief.]\ndocs=[line=4\n Details. ]\ninbody=[line=-1\n]\n"
                 "===========\n");
}

// ---- conditional sections ----

struct CondCase
{
  const char *name;
  const char *input;
  const char *doc;
  // Unlike the warning of a TextCase, this is the complete output, with file and line.
  const char *warnings = "";
};

class CommentConditions : public CommentScan
{
protected:
  // X is the one section added here, so "\if X" holds and "\if Y" does not. The base set-up runs
  // first and X is added to the configuration it leaves.
  void SetUp() override
  {
    CommentScan::SetUp();
    Config_getList("ENABLED_SECTIONS").push_back("X");
  }
  void runCondTable(const std::vector<CondCase> &cases)
  {
    for (const CondCase &c : cases)
    {
      SCOPED_TRACE(c.name);
      Entry e;
      BlockCall call;
      // Starting at 10 instead of 1 shows that warnings count from the line where the block
      // begins, not from the start of its text.
      call.lineNr = 10;
      std::string warnings = stderrOf([&] { scan(e, c.input, call); });
      EXPECT_EQ(e.doc.str(), c.doc);
      EXPECT_EQ(warnings, c.warnings);
    }
  }
};

// Once a branch has been taken, the later ones of the same section stay hidden even if their
// condition holds. A nested section must not upset this: in "elseif after a nested section" the
// inner \endif leaves the outer \if marked as taken, so N does not appear. Where the input ends
// with \endif there is no closing blank, hence "K" and not "K ".
TEST_F(CommentConditions, Branches)
{
  runCondTable({
      {"if enabled", "\\if X\nK\n\\else\nL\n\\endif\nM", "K\nM "},
      {"if disabled", "\\if Y\nK\n\\else\nL\n\\endif\nM", "L\nM "},
      {"ifnot disabled", "\\ifnot Y\nK\n\\endif\nM", "K\nM "},
      {"elseif taken", "\\if Y\nK\n\\elseif X\nL\n\\else\nN\n\\endif\nM", "L\nM "},
      {"elseif after a taken branch", "\\if X\nK\n\\elseif X\nL\n\\endif\nM", "K\nM "},
      {"elseif is a positive test", "\\ifnot X\nK\n\\elseif X\nL\n\\endif\nM", "L\nM "},
      {"elseif after a nested section", "\\if X\n\\if X\nK\n\\endif\nL\n\\elseif X\nN\n\\endif\nM",
       "K\nL\nM "},
      {"compound condition", "\\if (X && !Y)\nK\n\\endif", "K"},
      {"in-line section shown", "a \\if X b \\endif c", "a b c "},
      {"in-line section hidden", "a \\if Y b \\endif c", "a c "},
      {"at-sign commands", "@if Y\nK\n@else\nL\n@endif", "L"},
  });
}

// Hidden text is still searched for nested sections, so that their \else and \endif are not taken
// for those of the outer one. In the first row the \endif after L closes the inner \if and N1
// stays hidden; the \else that follows belongs to \if Y and shows N. The condition of a nested \if
// has no effect while the text around it is hidden.
TEST_F(CommentConditions, NestingInsideHiddenText)
{
  runCondTable({
      {"inner endif keeps skipping", "\\if Y\nK\n\\if X\nL\n\\endif\nN1\n\\else\nN\n\\endif\nM",
       "N\nM "},
      {"else of a hidden inner section", "\\if Y\n\\if X\nK\n\\else\nL\n\\endif\n\\endif\nM", "M "},
      {"nested ifnot and elseif in hidden text",
       "\\if Y\n\\ifnot Y\nK\n\\elseif X\nL\n\\endif\nN\n\\endif\nM", "M "},
  });
}

TEST_F(CommentConditions, ConditionOverSeveralLinesKeepsTheLineCount)
{
  runCondTable({
      {"continued condition and a stray endif", "\\if (X ||\nY)\nK\n\\endif\n\\endif", "K",
       "test.h:14: Warning: found \\endif without matching start command\n"},
      {"hidden lines are counted", "\\if Y\na\nb\n\\endif\n\\else", "",
       "test.h:14: Warning: found \\else without matching start command\n"},
      {"condition line alone", "A\n\\if X\nB\n\\endif\n\\if Y\nC\n\\endif\n\\else", "A\nB",
       "test.h:17: Warning: found \\else without matching start command\n"},
  });
}

TEST_F(CommentConditions, UnbalancedCommands)
{
  runCondTable({
      {"missing endif", "\\if X\nK\nL", "K\nL ",
       "test.h:12: Warning: Documentation block ended in the middle of a conditional section!\n"},
      {"stray else", "K\n\\else\nL", "K\n\nL ",
       "test.h:11: Warning: found \\else without matching start command\n"},
      {"stray elseif", "K \\elseif X L", "KX L ",
       "test.h:10: Warning: found \\else without matching start command\n"},
      {"stray endif", "K \\endif L", "K L ",
       "test.h:10: Warning: found \\endif without matching start command\n"},
      {"if without condition", "\\if\nK\n\\endif", "K",
       "test.h:12: Warning: found \\endif without matching start command\n"},
  });

  // the section left open by one block is not open in the next
  Entry e;
  BlockCall call;
  // The warning about the missing \endif is expected here and not checked; the call just keeps it
  // off the console.
  stderrOf([&] { scan(e, "\\if Y\nK", call); });
  Entry next;
  call = BlockCall{};
  std::string warnings = stderrOf([&] { scan(next, "L\n\\endif\nM", call); });
  // M is shown and \endif counts as stray, so neither the hidden state nor the open section has
  // carried over from the block before.
  EXPECT_EQ(next.doc.str(), "L\nM ");
  EXPECT_EQ(warnings, "test.h:2: Warning: found \\endif without matching start command\n");
}

// ---- the command table ----

TEST_F(CommentScan, CommandTableHoldsEveryCommand)
{
  // Put a new command in the right list: names in the second one must have no handler function,
  // and both lists together must add up to the size of the table.
  const char *withHandler[] = {"brief",
                               "short",
                               "fn",
                               "var",
                               "typedef",
                               "property",
                               "def",
                               "overload",
                               "enum",
                               "defgroup",
                               "addtogroup",
                               "weakgroup",
                               "namespace",
                               "package",
                               "class",
                               "headerfile",
                               "protocol",
                               "category",
                               "union",
                               "struct",
                               "interface",
                               "idlexcept",
                               "page",
                               "mainpage",
                               "file",
                               "dir",
                               "example",
                               "details",
                               "name",
                               "todo",
                               "test",
                               "bug",
                               "deprecated",
                               "xrefitem",
                               "related",
                               "relates",
                               "relatedalso",
                               "relatesalso",
                               "refitem",
                               "cite",
                               "subpage",
                               "section",
                               "subsection",
                               "subsubsection",
                               "paragraph",
                               "anchor",
                               "verbatim",
                               "latexonly",
                               "htmlonly",
                               "xmlonly",
                               "docbookonly",
                               "rtfonly",
                               "manonly",
                               "dot",
                               "msc",
                               "code",
                               "addindex",
                               "if",
                               "ifnot",
                               "elseif",
                               "else",
                               "endif",
                               "ingroup",
                               "nosubgrouping",
                               "showinitializer",
                               "hideinitializer",
                               "callgraph",
                               "callergraph",
                               "internal",
                               "_linebr",
                               "static",
                               "pure",
                               "private",
                               "privatesection",
                               "protected",
                               "protectedsection",
                               "public",
                               "publicsection",
                               "tableofcontents",
                               "inherit",
                               "extends",
                               "implements",
                               "memberof",
                               "copydoc"};
  const char *copied[] = {
      "arg",     "attention", "author",      "authors", "copybrief", "copydetails",   "copyright",
      "date",    "dotfile",   "htmlinclude", "image",   "include",   "includelineno", "invariant",
      "li",      "line",      "note",        "par",     "param",     "tparam",        "post",
      "pre",     "remark",    "remarks",     "result",  "return",    "returns",       "retval",
      "sa",      "see",       "since",       "throw",   "throws",    "until",         "verbinclude",
      "version", "warning"};
  // There are 84 names above and 37 here. The lists are as long as the table and each name is
  // looked up below, so a command that is added or removed without changing this test makes a
  // count or a lookup fail.
  EXPECT_EQ(std::size(withHandler) + std::size(copied), 121u);
  EXPECT_EQ(DocCmdMapper::count(), 121);
  int endsBrief = 0;
  for (const char *name : withHandler)
  {
    const DocCmdMapper::Cmd *cmd = DocCmdMapper::map(name);
    // Asserted because the pointer is read on the next line.
    ASSERT_NE(cmd, nullptr) << name;
    // Adds one for each command that ends the brief description. The total checked at the end
    // notices a changed flag, but does not say which command it belongs to.
    endsBrief += cmd->endsBrief;
  }
  for (const char *name : copied)
  {
    const DocCmdMapper::Cmd *cmd = DocCmdMapper::map(name);
    ASSERT_NE(cmd, nullptr) << name;
    EXPECT_EQ(cmd->func, nullptr) << name;
    endsBrief += cmd->endsBrief;
  }
  EXPECT_EQ(endsBrief, 57);
  // Lookup respects letter case, and a null name gives a null result like an unknown one.
  EXPECT_EQ(DocCmdMapper::map("Brief"), nullptr);
  EXPECT_EQ(DocCmdMapper::map("nocommand"), nullptr);
  EXPECT_EQ(DocCmdMapper::map(nullptr), nullptr);
}

TEST_F(CommentScan, CommandsWithoutHandlerAreCopied)
{
  // Each is copied from its command character on; those that end the brief description
  // start the details.
  const char *copied[] = {"param", "see", "copybrief", "verbinclude", "htmlinclude", "warning"};
  for (const char *name : copied)
  {
    SCOPED_TRACE(name);
    const DocCmdMapper::Cmd *cmd = DocCmdMapper::map(name);
    ASSERT_NE(cmd, nullptr);
    Entry e;
    // The scan starts in the brief description, so where the command ends up shows whether it
    // ended it.
    BlockCall call = brief();
    scan(e, std::string("B @") + name + "  x", call);
    // Both blanks after the name are kept, and the last one is the blank left at the end of the
    // block.
    std::string command = std::string("@") + name + "  x ";
    // The expectation follows the flag in the table, so the test checks that scan and table agree,
    // not which of the two groups a command is in.
    if (cmd->endsBrief)
    {
      EXPECT_EQ(e.brief.str(), "B");
      EXPECT_EQ(e.doc.str(), command);
    }
    else
    {
      // The blank between "B" and the command is not kept, even though both stay in the same
      // description.
      EXPECT_EQ(e.brief.str(), "B" + command);
      EXPECT_EQ(e.doc.str(), "");
    }
  }
}

} // namespace

// A code block that its comment never closes ends with the comment; "{@code}" and
// "{@code(...)}" are inline code. The next comment, for the next declaration, keeps its text.
TEST_F(CommentScan, CodeLeftOpenEndsWithItsComment)
{
  struct Case
  {
    const char *spelling;
    // The text of an unclosed block is kept. For a recognised command the blank before it is
    // dropped and one follows its name, so "Uses @code{split()} here." becomes "Uses@code
    // {split()} here. ".
    const char *doc;     // the first comment's details
    const char *warning; // "" for none
  } cases[] = {
      {"(@code pos)", "Uses (@code pos) here. ", "inside a @code block"},
      {"@code{split()}", "Uses@code {split()} here. ", "inside a @code block"},
      {"\\verbatim x", "Uses@verbatim x here. ", "inside a @verbatim block"},
      {"{@code}", "Uses {@code} here. ", ""},
      {"{@code} bound}", "Uses {@code} bound} here. ", ""},
      {"{@link X}{@code(\"name\")}", "Uses {@link X}{@code(\"name\")} here. ", ""},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.spelling);
    Entry bind, after;
    BlockCall call;
    std::string warnings =
        stderrOf([&] { scan(bind, std::string("Uses ") + c.spelling + " here.", call); });
    BlockCall next;
    next.lineNr = 2;
    // Output of the second scan is added to the first, so in rows without an expected warning
    // neither comment may print anything. If the open block carried over, "After." would be read
    // as code and the details of the second entry would differ.
    warnings += stderrOf([&] { scan(after, "After.", next); });
    EXPECT_EQ(bind.doc.str(), c.doc);
    EXPECT_EQ(after.doc.str(), "After. ");
    if (*c.warning)
      EXPECT_NE(warnings.find(c.warning), std::string::npos) << warnings;
    else
      EXPECT_EQ(warnings, "");
  }
}

TEST_F(CommentScan, CommentEndHeldByLineCommentsComesBack)
{
  Entry e;
  BlockCall call = brief();
  scan(e, std::string("Writes <c>/*...*") + commentEndSlashMarker + "</c> text.", call);
  EXPECT_EQ(e.brief.str(), "Writes <c>/*...*/</c> text. ");
}

// A block appended to details whose last line holds text starts a new line: its first line
// is not read as part of the title or command before it. No paragraph is made.
TEST_F(CommentScan, BlockAppendedToAnOpenLineStartsANewLine)
{
  struct Case
  {
    // The first two are scanned in turn into one entry, and doc is the joined result. "First."
    // leaves "First. " and the second block puts a line end before its own text. If the details
    // already end with a line end, or the block brings one, no other is added, since two would
    // make a paragraph.
    const char *first, *second, *doc;
  } cases[] = {
      {"\\par Title:", "\\verbatim\n x\n\\endverbatim",
       "\\par Title: \n@verbatim \n x\n\\endverbatim "},
      {"First.", "Second.", "First. \nSecond. "},
      {"First.\n", "Second.", "First.\nSecond. "},           // the line ended already
      {"First.", "\nSecond.", "First. \nSecond. "},          // the block starts with a line end
      {"First.", "\\class A\nSecond.", "First. \nSecond. "}, // its first line gives no text
  };
  for (const Case &c : cases)
  {
    Entry e;
    BlockCall one, two;
    // The second block has its own call and starting line, as a separate comment for the same
    // entry would.
    two.lineNr = 5;
    scan(e, c.first, one);
    scan(e, c.second, two);
    EXPECT_EQ(e.doc.str(), c.doc) << c.first << " + " << c.second;
  }
}

// Paragraph breaks inside one target leave the text collected; whatever reads or writes the
// target's text in between (indented code, titled paragraphs, cross-reference items, hidden
// internal text, the first line of the details) still sees it all, in its place.
TEST_F(CommentScan, ParagraphBreaksKeepTheTextInPlace)
{
  // The line ends between paragraphs are kept as written, so two empty lines stay two. Breaks
  // before the first text are dropped, and so are those before hidden text: "B.\n\n@internal" ends
  // as "B.". An indented block replaces the empty line before it with its @verbatim line.
  struct Case
  {
    const char *name, *input;
    bool markdown;
    const char *doc;
  } cases[] = {
      {"paragraphs", "A.\n\nB.\n\n\nC.", false, "A.\n\nB.\n\n\nC. "},
      {"indented code after paragraphs", "A.\n\nB.\n\n    code\n\nC.", true,
       "A.\n\nB.\n@verbatim\ncode\n@endverbatim\n\nC. "},
      {"titled paragraph after paragraphs", "A.\n\nB.\n\n@par T\nx", false,
       "A.\n\nB.\n\n@par T\nx "},
      {"cross-reference item after paragraphs", "A.\n\nB.\n\n@todo fix\n\nC.", false,
       "A.\n\nB.\n\n\\xrefitem todo 1.\n\nC. "},
      {"hidden internal text after paragraphs", "A.\n\nB.\n\n@internal\nhidden", false,
       "A.\n\nB."},
      {"blank lines before the first text", "\n\n   \n\nA.\n\nB.", false, "A.\n\nB. "},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.name);
    Quorvex::markdownSupport = c.markdown;
    Entry e;
    BlockCall call = details();
    scan(e, c.input, call);
    EXPECT_EQ(e.doc.str(), c.doc);
  }
  // Switched off again, so that the scans below do not depend on the last row of the table.
  Quorvex::markdownSupport = false;
  // in-body text, and details a second block continues on a line of its own
  Entry e;
  BlockCall body;
  body.isInbody = true;
  scan(e, "A.\n\nB.", body);
  // The same call serves both blocks. In-body blocks are separated by an empty line, so "B. " is
  // followed by "\n\nC.".
  scan(e, "C.\n\nD.", body);
  EXPECT_EQ(e.inbodyDocs.str(), "A.\n\nB. \n\nC.\n\nD. ");
  Entry f;
  BlockCall one, two;
  scan(f, "First.", one);
  // Details are joined with a single line end instead, and the indentation of the second block's
  // first line is kept.
  scan(f, "  Second.\n\nThird.", two);
  EXPECT_EQ(f.doc.str(), "First. \n  Second.\n\nThird. ");
}
