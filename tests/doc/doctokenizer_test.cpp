/*
 * Checks the document tokenizer by feeding it short texts and comparing the tokens that come back.
 * Most tests go through dump, which renders the tokens one per line for comparison with a string.
 * The others drive the scanner directly: g_token is pointed at a TokenInfo, the text is set with
 * doctokenizerYYinit, then line number or state are set, and doctokenizerYYlex is called until it
 * returns 0. The token pointer, the Markdown switch, the language mapping and the environment are
 * shared by the whole process, so a test has to set up what its rows depend on.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "doctokenizer.h"
#include "langmap.h"
#include "quorvex.h"
#include "tokendump.h"
#include "warncapture.h"

using tokendump::dump;

namespace
{
// In the expected text a bar closes values such as chars, verb and attribute values, which makes
// trailing blanks visible, and a line end inside them is written as backslash n. Names have no
// bar.
struct Row
{
  const char *text;
  const char *tokens;
};

// A null setState keeps the scanner in its initial state. With ends = 2 the dump goes on past a
// first TK_EOF, which titles need for the attributes after them. A small maxTokens cuts the dump
// off, for states that read just one argument and leave the rest of the text alone.
void expectRows(const std::vector<Row> &rows, void (*setState)() = nullptr, int ends = 1,
                int maxTokens = 1000)
{
  for (const Row &r : rows)
    EXPECT_EQ(dump(r.text, setState, ends, maxTokens), r.tokens) << r.text;
}

// Sets the global Markdown switch for a scope and puts the old value back in the destructor, so a
// test that returns early on a failed ASSERT restores it too. It has to be a named variable: a
// temporary would restore the value at once.
struct MarkdownScope
{
  explicit MarkdownScope(bool on) : saved(Quorvex::markdownSupport)
  {
    Quorvex::markdownSupport = on;
  }
  ~MarkdownScope() { Quorvex::markdownSupport = saved; }
  bool saved;
};

// Wraps the call because setState is a plain function pointer without arguments.
void enterPre()
{
  doctokenizerYYsetInsidePre(true);
}
} // namespace

TEST(DocTokenizer, RunningText)
{
  MarkdownScope md(false);
  // The variable must be undefined for the row that refers to it: the reference then expands to
  // nothing, yet still separates the words a and b.
  unsetenv("QVX_UNSET_VAR");
  // The direction combines as dir=2 for out and dir=3 for in,out; without the comma the bracket is
  // no direction and is read as words. A known HTML tag name after a plain word ends that word,
  // while foo with string in angle brackets stays one word. After a qualified name a b in angle
  // brackets is kept as a template argument, but br is still a tag. An address whose last part is
  // a single letter is no mail address, so the @ starts a command.
  expectRows({
      {"\\param[in,out] a", "TK_COMMAND name=param dir=3\nTK_WHITESPACE chars= |\n"
                            "TK_LNKWORD name=a\nTK_EOF\n"},
      {"@param[ out ] a", "TK_COMMAND name=param dir=2\nTK_WHITESPACE chars= |\n"
                          "TK_LNKWORD name=a\nTK_EOF\n"},
      {"\\param[in out] a", "TK_COMMAND name=param\nTK_WORD name=[\nTK_LNKWORD name=in\n"
                            "TK_WHITESPACE chars= |\nTK_LNKWORD name=out\nTK_WORD name=]\n"
                            "TK_WHITESPACE chars= |\nTK_LNKWORD name=a\nTK_EOF\n"},
      {"\\form#12", "TK_COMMAND name=form id=12\nTK_EOF\n"},
      {"\\form#x", "TK_COMMAND name=form\nTK_LNKWORD name=#x\nTK_EOF\n"},
      {"at http://a.org/x.", "TK_LNKWORD name=at\nTK_WHITESPACE chars= |\n"
                             "TK_URL name=http://a.org/x\nTK_WORD name=.\nTK_EOF\n"},
      {"<https://a.org/f(1)>", "TK_URL name=https://a.org/f(1)\nTK_EOF\n"},
      {"mailto:me@host.org", "TK_URL name=me@host.org email\nTK_EOF\n"},
      {"<me.x@host.org>", "TK_URL name=me.x@host.org email\nTK_EOF\n"},
      {"me@host.c", "TK_LNKWORD name=me\nTK_COMMAND name=host\nTK_WORD name=.\n"
                    "TK_LNKWORD name=c\nTK_EOF\n"},
      {"$Id: a.c 1.2 $", "TK_RCSTAG name=Id: text=a.c 1.2 |\nTK_EOF\n"},
      {"a$(QVX_UNSET_VAR)b", "TK_LNKWORD name=a\nTK_LNKWORD name=b\nTK_EOF\n"},
      {"foo<b>x</B>", "TK_LNKWORD name=foo\nTK_HTMLTAG name=b\nTK_LNKWORD name=x\n"
                      "TK_HTMLTAG name=B end\nTK_EOF\n"},
      {"foo<TT>", "TK_LNKWORD name=foo\nTK_HTMLTAG name=TT\nTK_EOF\n"},
      {"foo<string>", "TK_LNKWORD name=foo<string>\nTK_EOF\n"},
      {"A::foo<b>", "TK_LNKWORD name=A::foo<b>\nTK_EOF\n"},
      {"A::foo<br>", "TK_LNKWORD name=A::foo\nTK_HTMLTAG name=br\nTK_EOF\n"},
      {"%word %A::b", "TK_WORD name=word\nTK_WHITESPACE chars= |\nTK_WORD name=A::b\nTK_EOF\n"},
      {"f(int) const x", "TK_LNKWORD name=f(int) const \nTK_LNKWORD name=x\nTK_EOF\n"},
      {"f(int) const.", "TK_LNKWORD name=f(int) const\nTK_WORD name=.\nTK_EOF\n"},
      {"A::operator==", "TK_LNKWORD name=A::operator==\nTK_EOF\n"},
      {"dir/file-1.2.h", "TK_LNKWORD name=dir/file-1.2.h\nTK_EOF\n"},
      {"a-b \"q s\"", "TK_WORD name=a-b\nTK_WHITESPACE chars= |\nTK_WORD name=\"q s\"\nTK_EOF\n"},
      {"< b", "TK_COMMAND name=<\nTK_WHITESPACE chars= |\nTK_LNKWORD name=b\nTK_EOF\n"},
      {"{@link X}", "TK_COMMAND name=javalink\nTK_WHITESPACE chars= |\nTK_LNKWORD name=X\n"
                    "TK_WORD name=}\nTK_EOF\n"},
      {"{@linkplain X}", "TK_COMMAND name=javalink\nTK_WHITESPACE chars= |\nTK_LNKWORD name=X\n"
                         "TK_WORD name=}\nTK_EOF\n"},
      {"{@linkplain #a it}.", "TK_COMMAND name=javalink\nTK_WHITESPACE chars= |\nTK_LNKWORD "
                              "name=#a\nTK_WHITESPACE chars= |\nTK_LNKWORD name=it\nTK_WORD "
                              "name=}\nTK_WORD name=.\nTK_EOF\n"},
      {"{@inheritDoc} {@inheritDoc }", "TK_COMMAND name=inheritdoc\nTK_WHITESPACE chars= |\n"
                                       "TK_COMMAND name=inheritdoc\nTK_EOF\n"},
      // one-line inline code: a code tag around its text, taken word by word as written
      {"a {@code List<String> & {@x}} b.",
       "TK_LNKWORD name=a\nTK_WHITESPACE chars= |\nTK_HTMLTAG name=code\nTK_WORD "
       "name=List<String>\n"
       "TK_WHITESPACE chars= |\nTK_WORD name=&\nTK_WHITESPACE chars= |\nTK_WORD name={\n"
       "TK_WORD name=@x\nTK_WORD name=}\nTK_HTMLTAG name=code end\nTK_WHITESPACE chars= |\n"
       "TK_LNKWORD name=b\nTK_WORD name=.\nTK_EOF\n"},
      // the tag name ends at any character that cannot continue it
      {"{@code} b}", "TK_HTMLTAG name=code\nTK_HTMLTAG name=code end\nTK_WHITESPACE chars= |\n"
                     "TK_LNKWORD name=b\nTK_WORD name=}\nTK_EOF\n"},
      {"{@link X}{@code(\"n\")}", "TK_COMMAND name=javalink\nTK_WHITESPACE chars= |\n"
                                  "TK_LNKWORD name=X\nTK_WORD name=}\nTK_HTMLTAG name=code\n"
                                  "TK_WORD name=(\"n\")\nTK_HTMLTAG name=code end\nTK_EOF\n"},
      {"{@code x\ny}",
       "TK_WORD name={\nTK_COMMAND name=code\nTK_WHITESPACE chars= |\n"
       "TK_LNKWORD name=x\nTK_WHITESPACE chars=\\n|\nTK_LNKWORD name=y\nTK_WORD name=}\n"
       "TK_EOF\n"},
      {"\\\\ \\:: \\&", "TK_COMMAND name=\\\nTK_WHITESPACE chars= |\nTK_COMMAND name=::\n"
                        "TK_WHITESPACE chars= |\nTK_COMMAND name=&\nTK_EOF\n"},
      {"&amp; &x", "TK_SYMBOL name=&amp;\nTK_WHITESPACE chars= |\nTK_COMMAND name=&\n"
                   "TK_LNKWORD name=x\nTK_EOF\n"},
  });
}

TEST(DocTokenizer, HtmlTags)
{
  MarkdownScope md(false);
  // Attribute names are lowered to lower case, NAME becoming name, while the tag itself keeps its
  // case, as BR does. A closing angle bracket inside quotes does not end the tag, an attribute
  // without a value gets an empty one, and line ends or blanks around the equals sign are allowed.
  expectRows({
      {"<a href='x y' NAME=\"v>w\">", "TK_HTMLTAG name=a @href=x y| @name=v>w|\nTK_EOF\n"},
      {"<td nowrap>", "TK_HTMLTAG name=td @nowrap=|\nTK_EOF\n"},
      {"<td width=10\nalign = left>", "TK_HTMLTAG name=td @width=10| @align=left|\nTK_EOF\n"},
      {"<BR/>", "TK_HTMLTAG name=BR empty\nTK_EOF\n"},
      {"</td >", "TK_HTMLTAG name=td end\nTK_EOF\n"},
  });
}

TEST(DocTokenizer, ListMarkersAndParagraphs)
{
  // These rows hold with Markdown on or off. A leading tab counts as 4 columns of indent. An empty
  // line before a list item gives no TK_NEWPARA, as the item takes it in; before ordinary text it
  // does, with the indent of the line that follows.
  const std::vector<Row> common = {
      {"  -# item", "TK_LISTITEM indent=2 enum\nTK_LNKWORD name=item\nTK_EOF\n"},
      {"\t- x", "TK_LISTITEM indent=4\nTK_LNKWORD name=x\nTK_EOF\n"},
      {"a\n - b", "TK_LNKWORD name=a\nTK_LISTITEM indent=1\nTK_LNKWORD name=b\nTK_EOF\n"},
      {"a\n.\nb", "TK_LNKWORD name=a\nTK_ENDLIST indent=0\nTK_LNKWORD name=b\nTK_EOF\n"},
      {"word\n\n- item",
       "TK_LNKWORD name=word\nTK_LISTITEM indent=0\nTK_LNKWORD name=item\nTK_EOF\n"},
      {"word\n \n item", "TK_LNKWORD name=word\nTK_NEWPARA indent=1\nTK_WHITESPACE chars= |\n"
                         "TK_LNKWORD name=item\nTK_EOF\n"},
  };
  // Used twice: a numbered marker is read as these words when Markdown is off, and also with
  // Markdown on inside pre.
  const char *numberedAsWords = "TK_WORD name=1\nTK_WORD name=.\nTK_WHITESPACE chars= |\n"
                                "TK_LNKWORD name=x\nTK_EOF\n";
  {
    // Each block limits one MarkdownScope, so the switch is restored before the next block sets
    // it.
    MarkdownScope md(false);
    expectRows(common);
    expectRows({{"1. x", numberedAsWords},
                {"* x", "TK_WORD name=*\nTK_WHITESPACE chars= |\n"
                        "TK_LNKWORD name=x\nTK_EOF\n"}});
  }
  {
    MarkdownScope md(true);
    expectRows(common);
    // With Markdown the number itself becomes the id, 12 for " 12.", and the indent counts the
    // blanks before it, here 1.
    expectRows({
        {"1. x", "TK_LISTITEM indent=0 enum id=1\nTK_LNKWORD name=x\nTK_EOF\n"},
        {" 12. x", "TK_LISTITEM indent=1 enum id=12\nTK_LNKWORD name=x\nTK_EOF\n"},
        {"a\n+ x", "TK_LNKWORD name=a\nTK_LISTITEM indent=0\nTK_LNKWORD name=x\nTK_EOF\n"},
        {"a\n\n* x", "TK_LNKWORD name=a\nTK_LISTITEM indent=0\nTK_LNKWORD name=x\nTK_EOF\n"},
    });
    // inside pre no marker makes a list, after an empty line neither
    expectRows({{"1. x", numberedAsWords},
                {"a\n\n- x", "TK_LNKWORD name=a\nTK_NEWPARA indent=0\nTK_WORD name=-\n"
                             "TK_WHITESPACE chars= |\nTK_LNKWORD name=x\nTK_EOF\n"}},
               enterPre);
  }
}

TEST(DocTokenizer, CommentsAndLineNumbers)
{
  MarkdownScope md(false);
  TokenInfo tok;
  // The scanner writes its results through this global pointer. It points at a local here, so it
  // has to be set back to null before the function ends.
  g_token = &tok;
  tokendump::ensureConfig();
  doctokenizerYYinit("a <!-- x\ny\n--> b@_fakenl c\n", "t");
  // Set after doctokenizerYYinit, as in the other tests that check line numbers, so that counting
  // starts from a known value.
  doctokenizerYYlineno = 1;
  std::vector<int> kinds;
  int k;
  while ((k = doctokenizerYYlex()) != 0)
  {
    kinds.push_back(k);
    // The HTML comment gives no token, but its two line ends count: 1 + 2 = 3 when b is read.
    if (k == TK_LNKWORD && tok.name == "b") EXPECT_EQ(doctokenizerYYlineno, 3);
  }
  // The blanks before and after the comment stay two separate whitespace tokens, as nothing joins
  // them across it. Between b and c there is a single one.
  EXPECT_EQ(kinds, (std::vector<int>{TK_LNKWORD, TK_WHITESPACE, TK_WHITESPACE, TK_LNKWORD,
                                     TK_WHITESPACE, TK_LNKWORD, TK_WHITESPACE}));
  EXPECT_EQ(doctokenizerYYlineno, 5); // the fake newline counts, as does the real one
  g_token = nullptr;
}

TEST(DocTokenizer, Titles)
{
  // A quoted title ends at its closing quote with a first TK_EOF. The attributes behind it follow
  // as words whose chars hold the value, up to a second TK_EOF, hence ends = 2. In the quoted
  // title the percent sign is kept.
  expectRows({{"\"A %b\" width=10 height=5\n",
               "TK_WORD name=A\nTK_WHITESPACE chars= |\nTK_WORD name=%b\nTK_EOF\n"
               "TK_WORD name=width chars=10|\nTK_WORD name=height chars=5|\nTK_EOF\n"}},
             doctokenizerYYsetStateTitle, 2);
  // An unquoted title runs to the line end, so next is not read. Here the bold tags vanish and %y
  // loses its percent sign, unlike in the quoted form.
  expectRows({{"An <b>x</b> %y &amp;\nnext",
               "TK_WORD name=An\nTK_WHITESPACE chars= |\nTK_WORD name=x\nTK_WHITESPACE chars= |\n"
               "TK_WORD name=y\nTK_WHITESPACE chars= |\nTK_SYMBOL name=&amp;\nTK_EOF\n"}},
             doctokenizerYYsetStateTitle);
}

TEST(DocTokenizer, CodeAndRawBlocks)
{
  // The last argument makes setenv replace a value that is already there, so the rows do not
  // depend on the caller's environment.
  setenv("QVX_TEST_HOME", "/h", 1);
  // RC_OK says that the end command was found; the command itself is not part of verb. It may
  // start with a backslash or an @. A language in braces right at the start goes into name and is
  // taken off the code.
  expectRows({{"{.py}\n  x = 1\n\\endcode", "RC_OK name=.py verb=\\n  x = 1\\n|\n"},
              {"int a;\\endcode", "RC_OK verb=int a;|\n"},
              {"<b>@endcode", "RC_OK verb=<b>|\n"}},
             doctokenizerYYsetStateCode);
  // a CDATA section in XML code is its content, "<", "&" and "</code>" as written; markers on
  // lines of their own leave no empty line; the code after the section stays
  expectRows({{"a<b/></code>", "RC_OK verb=a<b/>|\n"},
              {"\n<![CDATA[\nif (a < b && c) {}\n]]>\n</code>",
               "RC_OK verb=\\nif (a < b && c) {}\\n|\n"},
              {"<![CDATA[x</code>]]> y;</code>", "RC_OK verb=x</code> y;|\n"},
              {"<![CDATA[open", "TK_EOF verb=open|\n"}},
             doctokenizerYYsetStateXmlCode);
  // Blank lines at the start go, but the indent of the first real line stays. A blank last line is
  // dropped together with the line end before it, so b ends the first result, while a lone line
  // end before the command is kept, as after a in the second. Without an end command the text
  // collected so far comes with TK_EOF.
  expectRows({{"\n \n  a\n\n  b\n\t\n\\endverbatim", "RC_OK verb=  a\\n\\n  b|\n"},
              {"  a\n\\endverbatim", "RC_OK verb=  a\\n|\n"},
              {"  \t", "TK_EOF verb=  \\t|\n"}},
             doctokenizerYYsetStateVerbatim);
  // HTML-only text has its environment references expanded; the LaTeX-only row below takes the
  // same text and must keep the reference as written.
  expectRows({{"x $(QVX_TEST_HOME) y\\endhtmlonly", "RC_OK verb=x /h y|\n"}},
             doctokenizerYYsetStateHtmlOnly);
  expectRows({{"x $(QVX_TEST_HOME) y\\endlatexonly", "RC_OK verb=x $(QVX_TEST_HOME) y|\n"}},
             doctokenizerYYsetStateLatexOnly);
  expectRows({{"x\\enddocbookonly", "RC_OK verb=x|\n"}}, doctokenizerYYsetStateDbOnly);
  // A missing end command is told by TK_EOF instead of RC_OK, and the text read is still handed
  // over in verb.
  expectRows({{"no end", "TK_EOF verb=no end|\n"}}, doctokenizerYYsetStateMsc);
}

TEST(DocTokenizer, CommandArguments)
{
  // A comma and the blanks or line end after it are skipped between names, whereas a blank alone
  // gives a whitespace token. A type and the name after it come as one word joined by a hash sign:
  // int|float $x becomes int|float#$x. Quotes around a name are removed.
  expectRows({{"a,\n b c", "TK_WORD name=a\nTK_WORD name=b\nTK_WHITESPACE chars= |\n"
                           "TK_WORD name=c\nTK_EOF\n"},
              {"int|float $x", "TK_WORD name=int|float#$x\nTK_EOF\n"},
              {"\"quoted name\"", "TK_WORD name=quoted name\nTK_EOF\n"}},
             doctokenizerYYsetStateParam);
  // The list name and the number come back together in one token, with the number in id.
  expectRows({{"todo 12.", "RC_OK name=todo id=12\n"}}, doctokenizerYYsetStateXRefItem);
  // An unquoted file name ends at the first blank. Quotes, as in the next call, are what lets a
  // name contain one.
  expectRows({{"dir/a-b.cpp rest", "TK_WORD name=dir/a-b.cpp\n"}}, doctokenizerYYsetStateFile, 1,
             1);
  expectRows({{"\"a b.h\"", "TK_WORD name=a b.h\nTK_EOF\n"}}, doctokenizerYYsetStateFile);
  // The pattern is the rest of the line with the blanks at both ends removed; blanks inside it
  // stay.
  expectRows({{"  some pattern  \nnext", "TK_WORD name=some pattern\n"}},
             doctokenizerYYsetStatePattern, 1, 1);
  // A const behind the argument list belongs to the link target, so overloads that differ only in
  // it can be told apart.
  expectRows({{"A::f(int) const text", "TK_WORD name=A::f(int) const\n"}},
             doctokenizerYYsetStateLink, 1, 1);
  // a link's argument list may hold varargs and qualified names
  expectRows({{"#insert(int, int...) the test", "TK_WORD name=#insert(int, int...)\n"}, {"#get(java.util.Map<K, ?>)", "TK_WORD name=#get(java.util.Map<K, ?>)\n"}},
             doctokenizerYYsetStateLink, 1, 1);
  // a bracketed script type may hold blanks and commas: the name is what follows it
  expectRows({{"(callable(string, array): int)|null $handler The",
               "TK_WORD name=(callable(string, array): int)|null#$handler\n"},
              {"array<array-key, array|string>|string  $relations The",
               "TK_WORD name=array<array-key, array|string>|string#$relations\n"},
              // brackets nest, and a parameter of a callable type may be named
              {"array<array-key, array|(callable(\\R<*, *>): mixed)|string>|string  $r The",
               "TK_WORD name=array<array-key, array|(callable(\\R<*, *>): mixed)|string>|string#$r\n"},
              {"callable(int $signal): void  $callback The",
               "TK_WORD name=callable(int $signal): void#$callback\n"}},
             doctokenizerYYsetStateParam, 1, 1);
  expectRows({{"knuth:84 rest", "TK_WORD name=knuth:84\nTK_EOF\n"}}, doctokenizerYYsetStateCite);
  // The first word is the target, and quoted text after it comes back word by word as the link
  // text. The closing quote ends the reference, so after is not read. A full stop behind an
  // argument list is not part of the target.
  expectRows({{"page-2 \"the text\" after",
               "TK_WORD name=page-2\nTK_WORD name=the\nTK_WHITESPACE chars= |\n"
               "TK_WORD name=text\nTK_EOF\n"},
              {"A::b(int). x", "TK_WORD name=A::b(int)\nTK_EOF\n"}},
             doctokenizerYYsetStateRef);
  expectRows({{"file.html#anchor rest", "TK_WORD name=file.html#anchor\n"}},
             doctokenizerYYsetStateInternalRef, 1, 1);
  // A label ends at the line end. One starting with a hyphen is not accepted, and the state gives
  // TK_EOF instead of a word.
  expectRows({{"lbl\nnext", "TK_WORD name=lbl\n"}, {"-bad", "TK_EOF\n"}},
             doctokenizerYYsetStateAnchor, 1, 1);
  expectRows({{"  [marker]  \nrest", "TK_WORD name=[marker]\n"}}, doctokenizerYYsetStateSnippet, 1,
             1);
}

TEST(DocTokenizer, EnvironmentReferencesExpandOnce)
{
  MarkdownScope md(false);
  // A value that contains its own reference would be expanded for ever if pushed-back text were
  // expanded again. The pair below makes the same loop through two variables.
  setenv("QVX_SELF", "x $(QVX_SELF)", 1);
  setenv("QVX_PING", "$(QVX_PONG)", 1);
  setenv("QVX_PONG", "$(QVX_PING)", 1);
  const char *selfShown = "TK_LNKWORD name=x\nTK_WHITESPACE chars= |\nTK_COMMAND name=$\n"
                          "TK_WORD name=(\nTK_LNKWORD name=QVX_SELF\nTK_WORD name=)\nTK_EOF\n";
  // One expansion is done and a reference found inside the value stays as text: QVX_PING shows the
  // reference to QVX_PONG and goes no further.
  expectRows({{"$(QVX_SELF)", selfShown},
              {"$(QVX_PING)", "TK_COMMAND name=$\nTK_WORD name=(\nTK_LNKWORD name=QVX_PONG\n"
                              "TK_WORD name=)\nTK_EOF\n"}});
  // The same limit holds in the raw HTML state, where references are expanded by that state's own
  // reading.
  expectRows({{"$(QVX_SELF)\\endhtmlonly", "RC_OK verb=x $(QVX_SELF)|\n"}},
             doctokenizerYYsetStateHtmlOnly);
  // a long value pushed back at the very start of a text
  std::string longValue(5000, 'v');
  setenv("QVX_LONG", longValue.c_str(), 1);
  EXPECT_EQ(dump("$(QVX_LONG) end"), "TK_LNKWORD name=" + longValue +
                                         "\nTK_WHITESPACE chars= |\nTK_LNKWORD name=end\nTK_EOF\n");
}

TEST(DocTokenizer, VeryLongLinesComeBackWhole)
{
  TokenInfo tok;
  g_token = &tok;
  tokendump::ensureConfig();
  struct Case
  {
    void (*setState)();
    size_t length;
    const char *end;
  };
  // The lengths are meant to outgrow a scanner buffer many times over. The collected text must
  // come back in one token, whatever was refilled in between.
  for (const Case &c : {Case{doctokenizerYYsetStateVerbatim, 300000, "\\endverbatim"},
                        Case{doctokenizerYYsetStateHtmlOnly, 1000000, "\\endhtmlonly"}})
  {
    std::string text(c.length, 'x');
    text += c.end;
    doctokenizerYYinit(text.c_str(), "t");
    c.setState();
    EXPECT_EQ(doctokenizerYYlex(), RC_OK);
    // Comparing with c.length also shows that the end command was not taken into the text.
    EXPECT_EQ(tok.verb.length(), c.length);
  }
  g_token = nullptr;
}

TEST(DocTokenizer, NestedTextResumesTheOuterOne)
{
  MarkdownScope md(false);
  tokendump::ensureConfig();
  TokenInfo outer, inner;
  g_token = &outer;
  doctokenizerYYinit("a,b c", "outer");
  doctokenizerYYlineno = 7;
  // The parameter state is what the nested text must not lose: it decides below how the comma
  // after a is read.
  doctokenizerYYsetStateParam();
  ASSERT_EQ(doctokenizerYYlex(), TK_WORD);
  EXPECT_EQ(outer.name, "a");

  // Saves the outer text with its position, line number and state, so that another text can be
  // read in between. The token pointer is switched separately by the caller, here and again after
  // the pop.
  doctokenizerYYpushContext();
  g_token = &inner;
  doctokenizerYYinit("x\ny\n\nz", "inner");
  doctokenizerYYlineno = 1;
  int n = 0;
  while (doctokenizerYYlex() != 0)
    n++;
  // The five tokens are x, the line end, y, the new paragraph and z.
  EXPECT_EQ(n, 5);
  // The first pop finds the saved outer text. The second finds nothing left and reports that with
  // false, so pushes and pops can be checked for balance.
  EXPECT_TRUE(doctokenizerYYpopContext());
  EXPECT_FALSE(doctokenizerYYpopContext());

  g_token = &outer;
  // The nested text moved the line number from 1 onwards; the pop must bring back the outer 7.
  EXPECT_EQ(doctokenizerYYlineno, 7);
  ASSERT_EQ(doctokenizerYYlex(), TK_WORD); // still in the parameter state: the comma is skipped
  EXPECT_EQ(outer.name, "b");
  g_token = nullptr;
}

TEST(DocTokenizer, PushedBackTagIsReadNext)
{
  MarkdownScope md(false);
  tokendump::ensureConfig();
  TokenInfo tok;
  g_token = &tok;
  doctokenizerYYinit("x", "t");
  doctokenizerYYpushBackHtmlTag("li"); // more than was read: the buffer is rebuilt
  EXPECT_EQ(doctokenizerYYlex(), TK_HTMLTAG);
  EXPECT_EQ(tok.name, "li");
  // The pushed tag goes in front of the unread text, so x is still there after it.
  EXPECT_EQ(doctokenizerYYlex(), TK_LNKWORD);
  doctokenizerYYinit("word </td> y", "t");
  EXPECT_EQ(doctokenizerYYlex(), TK_LNKWORD);
  EXPECT_EQ(doctokenizerYYlex(), TK_WHITESPACE);
  EXPECT_EQ(doctokenizerYYlex(), TK_HTMLTAG);
  // This time the push comes in the middle of a text, right after an end tag was read. The new tag
  // comes before the blank and y, which are still unread.
  doctokenizerYYpushBackHtmlTag("tr");
  EXPECT_EQ(doctokenizerYYlex(), TK_HTMLTAG);
  EXPECT_EQ(tok.name, "tr");
  // The token object is reused, so the flag set by the td end tag must have been cleared for the
  // pushed start tag.
  EXPECT_FALSE(tok.endTag);
  EXPECT_EQ(doctokenizerYYlex(), TK_WHITESPACE);
  g_token = nullptr;
}

TEST(DocTokenizer, TokenNames)
{
  EXPECT_STREQ(tokToString(TK_EOF), "TK_EOF");
  EXPECT_STREQ(tokToString(TK_URL), "TK_URL");
  // RC_OK is a return code and not a token, so it has no name and gives the same answer as a
  // number that is out of range.
  EXPECT_STREQ(tokToString(RC_OK), "ERROR");
  EXPECT_STREQ(tokToString(-1), "ERROR");
}

TEST(DocTokenizer, FallbackWarningsNameFileAndLine)
{
  std::string warnings = warningsOf(
      []
      {
        Quorvex::markdownSupport = false;
        TokenInfo tok;
        g_token = &tok;
        doctokenizerYYinit("a <!-- no\nwarning -->\n\x01 b", "doc.txt");
        doctokenizerYYlineno = 10;
        while (doctokenizerYYlex() != 0)
        {
        }
        doctokenizerYYinit("name\n", "args.txt");
        doctokenizerYYlineno = 3;
        // In the file name state a line end is not expected. It is reported with the line it
        // closes, 3, and not the one after it.
        doctokenizerYYsetStateFile();
        while (doctokenizerYYlex() != 0)
        {
        }
        return true;
      });
  EXPECT_EQ(warnings, "doc.txt:12: Warning: Unexpected character `\x01'\n"
                      "args.txt:3: Warning: Unexpected new line character\n");
}

TEST(DocTokenizer, JavadocTextTagsAndJavaBackslashes)
{
  MarkdownScope md(false);
  // the text of {@literal} as written, braces balanced inside it; {@systemProperty} as code;
  // {@index} as its word or quoted phrase, without the description after it
  expectRows({
      {"a {@literal x<b> {y}} c",
       "TK_LNKWORD name=a\nTK_WHITESPACE chars= |\nTK_WORD name=x<b>\nTK_WHITESPACE chars= |\n"
       "TK_WORD name={\nTK_WORD name=y\nTK_WORD name=}\nTK_WHITESPACE chars= |\nTK_LNKWORD name=c\n"
       "TK_EOF\n"},
      {"{@literal<T>}", "TK_WORD name=<T>\nTK_EOF\n"},
      {"{@literal}x", "TK_LNKWORD name=x\nTK_EOF\n"},
      // unclosed on its line: the words as they stand
      {"{@literal a", "TK_WORD name={\nTK_COMMAND name=literal\nTK_WHITESPACE chars= |\n"
                      "TK_LNKWORD name=a\nTK_EOF\n"},
      {"{@systemProperty  x.y}",
       "TK_HTMLTAG name=code\nTK_WORD name=x.y\nTK_HTMLTAG name=code end\nTK_EOF\n"},
      {"{@index word}", "TK_LNKWORD name=word\nTK_EOF\n"},
      {"{@index \"two words\" a note}.",
       "TK_LNKWORD name=two\nTK_WHITESPACE chars= |\nTK_LNKWORD name=words\nTK_WORD name=.\n"
       "TK_EOF\n"},
  });
  // dump gets a file name as its last argument, and this mapping makes T.java count as Java there.
  // Rows run through expectRows pass no file name and so are not affected.
  updateLanguageMapping(".java", "java");
  // In Java a backslash word that names no command is text, and a run of them is judged by its
  // start: \t names none, so the whole of \t\n\x0B stays one word, although \n alone, as in the
  // last row, is a command.
  for (const Row &r : std::vector<Row>{
           {"C:\\TEMP\\java0.log", "TK_LNKWORD name=C:\nTK_WORD name=\\TEMP\\java0\nTK_WORD name=.\n"
                                    "TK_LNKWORD name=log\nTK_EOF\n"},
           {"[ \\t\\n\\x0B] \\d", "TK_WORD name=[\nTK_WHITESPACE chars= |\nTK_WORD name=\\t\\n\\x0B\n"
                                "TK_WORD name=]\nTK_WHITESPACE chars= |\nTK_WORD name=\\d\nTK_EOF\n"},
           // a backslash before a command's name is that command, in Java as elsewhere
           {"a\\n b", "TK_LNKWORD name=a\nTK_COMMAND name=n\nTK_WHITESPACE chars= |\nTK_LNKWORD name=b\n"
                     "TK_EOF\n"},
       })
    EXPECT_EQ(dump(r.text, nullptr, 1, 1000, "T.java"), r.tokens) << r.text;
  // outside Java the word after a backslash is a command, known or not
  expectRows({{"C:\\TEMP", "TK_LNKWORD name=C:\nTK_COMMAND name=TEMP\nTK_EOF\n"}});
  // PHP writes the inheriting tag in lower case; elsewhere its brace is text
  updateLanguageMapping(".php", "php");
  EXPECT_EQ(dump("{@inheritdoc} {@inheritdoc } x", nullptr, 1, 1000, "a.php"),
            "TK_COMMAND name=inheritdoc\nTK_WHITESPACE chars= |\nTK_COMMAND name=inheritdoc\n"
            "TK_WHITESPACE chars= |\nTK_LNKWORD name=x\nTK_EOF\n");
  expectRows({{"{@inheritdoc}", "TK_WORD name={\nTK_COMMAND name=inheritdoc\nTK_WORD name=}\nTK_EOF\n"}});
}

TEST(DocTokenizer, TextAsWritten)
{
  MarkdownScope md(false);
  // a reference to an operator names the operator, arguments and all; quoted text after it is
  // the link text
  expectRows({{"value::operator== \"equal\" x",
               "TK_WORD name=value::operator==\nTK_WORD name=equal\nTK_EOF\n"},
              {"operator +(const v_reg &a, const v_reg &b) \"+\" x",
               "TK_WORD name=operator+(const v_reg &a, const v_reg &b)\nTK_WORD name=+\nTK_EOF\n"},
              {"A::operator new[] x", "TK_WORD name=A::operator new[]\nTK_EOF\n"},
              {"operator bool() const. x", "TK_WORD name=operator bool() const\nTK_EOF\n"},
              {"operators x", "TK_WORD name=operators\nTK_EOF\n"},
              // the punctuation after the operator's name is no part of it
              {"A::operator==, x", "TK_WORD name=A::operator==\nTK_EOF\n"},
              {"A::operator<<= x", "TK_WORD name=A::operator<<=\nTK_EOF\n"}},
             doctokenizerYYsetStateRef);
  // a quoted title ends at its closing quote, the next line's quoted word stays there
  expectRows({{"\"Caption\"\nText \"quoted\" more", "TK_WORD name=Caption\nTK_EOF\nTK_EOF\n"},
              {"\"A \"b\nc\" d", "TK_WORD name=A\nTK_WHITESPACE chars= |\nTK_EOF\nTK_EOF\n"}},
             doctokenizerYYsetStateTitle, 2, 4);
  // a script type with a return type after its parameter list
  expectRows({{"callable(int): string $f the", "TK_WORD name=callable(int): string#$f\n"},
              {"Closure(A, B):?C $g", "TK_WORD name=Closure(A, B):?C#$g\n"}},
             doctokenizerYYsetStateParam, 1, 1);
  // inside preformatted text no line is a list item or a list's end
  expectRows({{"a\n   - whether\n.\nb", "TK_LNKWORD name=a\nTK_WHITESPACE chars=\\n   |\n"
                                       "TK_WORD name=-\nTK_WHITESPACE chars= |\n"
                                       "TK_LNKWORD name=whether\nTK_WHITESPACE chars=\\n|\n"
                                       "TK_WORD name=.\nTK_WHITESPACE chars=\\n|\n"
                                       "TK_LNKWORD name=b\nTK_EOF\n"}},
             enterPre);
  // "{@literal" at a line end goes on over its lines to the balancing brace
  expectRows({{"{@literal\n   <e aB=\"1\"/>\n} b",
               "TK_WHITESPACE chars=   |\nTK_WORD name=<e\nTK_WHITESPACE chars= |\n"
               "TK_WORD name=aB=\"1\"/>\nTK_WHITESPACE chars=\\n|\nTK_WHITESPACE chars= |\n"
               "TK_LNKWORD name=b\nTK_EOF\n"},
              {"{@literal\n a {b}\n}", "TK_WHITESPACE chars= |\nTK_WORD name=a\n"
                                      "TK_WHITESPACE chars= |\nTK_WORD name={\nTK_WORD name=b\n"
                                      "TK_WORD name=}\nTK_WHITESPACE chars=\\n|\nTK_EOF\n"}});
  // in Java an '@' word that names no command, or stands where no tag can, is text
  updateLanguageMapping(".java", "java");
  // Name and place both count: @JsonIgnore in mid-line names no command and stays a word, @apiNote
  // as the first thing on its line is still a command, and @param is one even right behind a
  // letter.
  for (const Row &r : std::vector<Row>{
           {"explicitly @JsonIgnore'd)", "TK_LNKWORD name=explicitly\nTK_WHITESPACE chars= |\n"
                                         "TK_WORD name=@JsonIgnore\nTK_WORD name='\n"
                                         "TK_LNKWORD name=d\nTK_WORD name=)\nTK_EOF\n"},
           {"//foo[@include='true'][@mode='bar']",
            "TK_WORD name=//foo\nTK_WORD name=[\nTK_WORD name=@include\nTK_WORD name==\n"
            "TK_WORD name='\nTK_LNKWORD name=true\nTK_WORD name='\nTK_WORD name=]\n"
            "TK_WORD name=[\nTK_WORD name=@mode\nTK_WORD name==\nTK_WORD name='\n"
            "TK_LNKWORD name=bar\nTK_WORD name='\nTK_WORD name=]\nTK_EOF\n"},
           // an unknown block tag at a line start is still a command, which is reported
           {"a\n  @apiNote b", "TK_LNKWORD name=a\nTK_WHITESPACE chars=\\n  |\nTK_COMMAND name=apiNote\n"
                              "TK_WHITESPACE chars= |\nTK_LNKWORD name=b\nTK_EOF\n"},
           // the comment scanner drops the blanks before a command: a letter before it is no sign
           {"s@param x", "TK_LNKWORD name=s\nTK_COMMAND name=param\nTK_WHITESPACE chars= |\n"
                         "TK_LNKWORD name=x\nTK_EOF\n"},
           // the tags keep their meaning where they are tags
           {"@return the {@code x}", "TK_COMMAND name=return\nTK_WHITESPACE chars= |\n"
                                    "TK_LNKWORD name=the\nTK_WHITESPACE chars= |\n"
                                    "TK_HTMLTAG name=code\nTK_WORD name=x\n"
                                    "TK_HTMLTAG name=code end\nTK_EOF\n"},
       })
    EXPECT_EQ(dump(r.text, nullptr, 1, 1000, "T.java"), r.tokens) << r.text;
  // in C# "@name" is a verbatim name: one that names no command is text wherever it stands;
  // the commands keep their meaning
  updateLanguageMapping(".cs", "csharp");
  // Unlike in Java the place does not matter here: @unknown at a line start is text as well, and
  // only a known name such as @return gives a command.
  for (const Row &r : std::vector<Row>{
           {"(<c>@yourParam</c> etc), 'in @foo'.",
            "TK_WORD name=(\nTK_HTMLTAG name=c\nTK_WORD name=@yourParam\nTK_HTMLTAG name=c end\n"
            "TK_WHITESPACE chars= |\nTK_LNKWORD name=etc\nTK_WORD name=)\nTK_WORD name=,\n"
            "TK_WHITESPACE chars= |\nTK_WORD name='\nTK_LNKWORD name=in\nTK_WHITESPACE chars= |\n"
            "TK_WORD name=@foo\nTK_WORD name='\nTK_WORD name=.\nTK_EOF\n"},
           {"a\n@unknown b", "TK_LNKWORD name=a\nTK_WHITESPACE chars=\\n|\nTK_WORD name=@unknown\n"
                             "TK_WHITESPACE chars= |\nTK_LNKWORD name=b\nTK_EOF\n"},
           {"@return x", "TK_COMMAND name=return\nTK_WHITESPACE chars= |\nTK_LNKWORD name=x\nTK_EOF\n"},
       })
    EXPECT_EQ(dump(r.text, nullptr, 1, 1000, "T.cs"), r.tokens) << r.text;
  // in Java a reference's argument list goes on over line ends, the next line's comment star
  // dropped; the text after it stays; an empty line ends the list
  for (const Row &r : std::vector<Row>{
           {"#m(String,\n *  Throwable) next",
            "TK_LNKWORD name=#m(String, Throwable)\n"
            "TK_WHITESPACE chars= |\nTK_LNKWORD name=next\nTK_EOF\n"},
           {"L#m(String[],\n   int).",
            "TK_LNKWORD name=L#m(String[], int)\nTK_WORD name=.\nTK_EOF\n"},
           {"m(a,\n\n b)", "TK_LNKWORD name=m\nTK_WORD name=(\nTK_LNKWORD name=a\nTK_WORD name=,\n"
                           "TK_NEWPARA indent=1\n"},
       })
    EXPECT_EQ(dump(r.text, nullptr, 1, 5, "T.java"), r.tokens) << r.text;
  // a link's target goes on over line ends in every language
  for (const char *file : {"T.java", "t.h"})
    EXPECT_EQ(dump("#m(String,\n *  Throwable) the label", doctokenizerYYsetStateLink, 1, 1, file),
              "TK_WORD name=#m(String, Throwable)\n") << file;
  // Without a Java file name the argument list is not joined over the line end, so f, the
  // parenthesis and a come as separate words. Three tokens are enough to show it.
  expectRows({{"f(a,\n b) x", "TK_LNKWORD name=f\nTK_WORD name=(\nTK_LNKWORD name=a\n"}}, nullptr,
             1, 3);
  // elsewhere an '@' word is a command, known or not
  expectRows({{"a @mode='x'", "TK_LNKWORD name=a\nTK_WHITESPACE chars= |\nTK_COMMAND name=mode\n"
                              "TK_WORD name==\nTK_WORD name='\nTK_LNKWORD name=x\n"
                              "TK_WORD name='\nTK_EOF\n"}});
}

namespace docparser
{
// The flag is defined with the parser. The declaration has to stand in this named namespace, since
// inside an unnamed one it would mean a different variable.
extern bool g_inSeeBlock;
}

TEST(DocTokenizer, ArgumentListsOverLineEnds)
{
  MarkdownScope md(false);
  updateLanguageMapping(".java", "java");
  // outside a reference a word whose argument list runs over a line end is read as it is on
  // one line: a call's arguments are words of their own; each row is followed by a text that
  // must stay as it is
  const char *const callTokens =
      "TK_LNKWORD name=set\nTK_WORD name=(\nTK_LNKWORD name=Calendar.MONTH\n"
      "TK_WORD name=,\n";
  // Four tokens reach just past the comma, which is where the two spellings still have to agree;
  // after it one has a line end and the other a blank.
  EXPECT_EQ(dump("set(Calendar.MONTH,\n Calendar.SEPTEMBER)", nullptr, 1, 4, "T.java"), callTokens);
  EXPECT_EQ(dump("set(Calendar.MONTH, Calendar.SEPTEMBER)", nullptr, 1, 4, "T.java"), callTokens);
  // The leading hash sign marks the word as a reference, so the list is joined even outside a
  // see-also section, and the line end with its indent shrinks to one blank.
  EXPECT_EQ(dump("#m(String,\n Throwable) x", nullptr, 1, 1, "T.java"),
            "TK_LNKWORD name=#m(String, Throwable)\n");
  // in a see-also section the word is a reference, argument list and all
  docparser::g_inSeeBlock = true;
  // Without the flag the list would have to be recognised by other signs, as a qualified name with
  // a hash sign also occurs in text; here it must come back as one word, varargs included and
  // without the full stop.
  EXPECT_EQ(dump("L#m(java.lang.String,\n   Object...).", nullptr, 1, 1, "T.java"),
            "TK_LNKWORD name=L#m(java.lang.String, Object...)\n");
  // The flag is global and the calls below expect the ordinary reading, so it must not stay set.
  docparser::g_inSeeBlock = false;
  // a closing parenthesis alone on the next line ends the list: "one(" and ")" is "one()"
  EXPECT_EQ(dump("B#one(\n )} x", doctokenizerYYsetStateLink, 1, 1, "T.java"),
            "TK_WORD name=B#one()\n");
  EXPECT_EQ(dump("B#one(int) x", doctokenizerYYsetStateLink, 1, 1, "T.java"),
            "TK_WORD name=B#one(int)\n");
  // An empty list is joined in running text too, since there are no arguments that could be words
  // of their own.
  EXPECT_EQ(dump("one(\n   ) x", nullptr, 1, 1, "T.java"), "TK_LNKWORD name=one()\n");
  // The empty line ends the paragraph and with it the list, so the word stops before the
  // parenthesis.
  EXPECT_EQ(dump("one(\n\n) x", nullptr, 1, 1, "T.java"), "TK_LNKWORD name=one\n");
}
