/*
 * Feeds HtmlCodeGenerator short sequences of calls and compares the HTML with literal strings. run
 * gives each table row a fresh generator on a fresh string, so the column and open tags do not
 * carry over to the next row. The second test instead binds one generator to a page stream by hand
 * and writes to both in turn. Columns matter throughout, since a tab is written as the blanks up
 * to the next multiple of TAB_SIZE, which SetUp makes 4.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "config.h"
#include "ftextstream.h"
#include "htmlcodegen.h"
#include "quorvex.h"

namespace
{
class HtmlCodeGen : public ::testing::Test
{
protected:
  void SetUp() override
  {
    Config::instance()->init();
    Config_getInt("TAB_SIZE") = 4;
    Quorvex::htmlFileExtension = ".html";
  }
  /** What \a body writes through a generator bound to a page stream with \a relPath. */
  static std::string run(const std::function<void(HtmlCodeGenerator &)> &body,
                         const char *relPath = "")
  {
    // The inner block ends the generator and then the stream before the string is read, so nothing
    // the stream may still hold is missing from the result.
    QGString out;
    {
      FTextStream page(&out);
      HtmlCodeGenerator g(page, relPath);
      body(g);
    }
    return out.length() ? std::string(out.data(), out.length()) : std::string();
  }
};
} // namespace

TEST_F(HtmlCodeGen, OperationTable)
{
  using G = HtmlCodeGenerator;
  // The number is set right in five places and the anchor made from it has five digits, so 12
  // gives l00012 even when file and anchor are null. The opening div comes from writeLineNumber
  // and not from startCodeLine, so rows that call endCodeLine without a number end in a closing
  // div that has no partner.
  struct Case
  {
    const char *what;
    std::function<void(G &)> body;
    const char *relPath;
    const char *html;
  } cases[] = {
      {"line number linked to its file",
       [](G &g) { g.writeLineNumber(nullptr, "main_8c", "l00012", 12); }, "",
       "<div class=\"line\"><a name=\"l00012\"></a><span class=\"lineno\">"
       "<a class=\"code\" href=\"main_8c.html#l00012\">   12</a></span>&#160;"},
      {"line number without a file", [](G &g) { g.writeLineNumber(nullptr, nullptr, nullptr, 12); },
       "", "<div class=\"line\"><a name=\"l00012\"></a><span class=\"lineno\">   12</span>&#160;"},
      {"tab at column 0, after ab, after a UTF-8 letter",
       [](G &g)
       {
         // x stands behind four blanks from column 0, c behind two from column 2, and d behind
         // three from column 1, because the two bytes of the UTF-8 letter count as one column.
         g.startCodeLine(false);
         g.codify("\tx\n");
         g.codify("ab\tc\n");
         g.codify("\xC3\xA9\td");
         g.endCodeLine();
       },
       "", "<div class=\"line\">    x\nab  c\n\xC3\xA9   d</div>\n"},
      {"tab after a link counts the link text",
       [](G &g)
       {
         g.startCodeLine(true);
         g.writeCodeLink(nullptr, "f", nullptr, "abc", nullptr);
         g.codify("\t;");
       },
       "", "<a class=\"code\" href=\"f.html\">abc</a> ;"},
      {"carriage return dropped, newline resets the column", [](G &g) { g.codify("x\r\n\ty\r"); },
       "", "x\n    y"},
      {"control characters are left out and take no column; a form feed line stays empty",
       [](G &g) { g.codify("\x0c\na\x07\x1b\x7f\tb"); }, "", "\na   b"},
      {"codify escapes, the apostrophe too", [](G &g) { g.codify("a<b>&'\"c'"); }, "",
       "a&lt;b&gt;&amp;&#39;&quot;c&#39;"},
      {"long lines: UTF-8 letters across sixteen-byte steps, escapes, a dropped control "
       "character and a newline inside a step",
       [](G &g)
       {
         // The first line has 15 ASCII bytes before a two-byte letter, so that letter lies across
         // a sixteen-byte border. Its 30 columns make the tab two blanks wide, up to 32; the
         // second line's 34 columns give two, up to 36. In the last call the newline resets the
         // column, so the 16 letters after it take the tab from 16 to 20.
         g.codify("0123456789abcde\xC3\xA9\xC3\xA9xyz0123456789\tq\n");
         g.codify("0123456789abcdefgh<ij>klmnopqrstuv\tw\n");
         g.codify("0123456789\007gh\nabcdefghijklmnop\tz");
       },
       "",
       "0123456789abcde\xC3\xA9\xC3\xA9xyz0123456789  q\n"
       "0123456789abcdefgh&lt;ij&gt;klmnopqrstuv  w\n"
       "0123456789gh\nabcdefghijklmnop    z"},
      {"docify of link text keeps the apostrophe",
       [](G &g) { g.writeCodeLink(nullptr, "f", "a1", "it's <&\">", nullptr); }, "",
       "<a class=\"code\" href=\"f.html#a1\">it's &lt;&amp;&quot;&gt;</a>"},
      // source is shown as written; documentation text drops the backslash of \< and \>
      {"codify keeps the backslashes of a regular expression",
       [](G &g) { g.codify("regex(\"\\\\<w\\\\>\")"); }, "",
       "regex(&quot;\\\\&lt;w\\\\&gt;&quot;)"},
      {"docify drops the backslash before < and >",
       [](G &g) { g.writeCodeLink(nullptr, "f", nullptr, "regex(\"\\\\<w\\\\>\")", nullptr); }, "",
       "<a class=\"code\" href=\"f.html\">regex(&quot;\\&lt;w\\&gt;&quot;)</a>"},
      {"external symbol whose tag file has no known destination",
       [](G &g) { g.writeCodeLink("other.tag", "cls", "a1", "Name", nullptr); }, "../",
       "<a class=\"codeRef\" href=\"cls.html#a1\">Name</a>"},
      {"file and anchor from a tag file cannot leave the attribute; entities kept",
       [](G &g) { g.writeCodeLink("other.tag", "a\"><b", "x&amp;y\"", "n", nullptr); }, "",
       "<a class=\"codeRef\" href=\"a&quot;&gt;&lt;b.html#x&amp;y&quot;\">n</a>"},
      {"tooltip in the title attribute, relative path in front",
       [](G &g) { g.writeCodeLink(nullptr, "f", "a", "n", "A &quot;tip&quot;"); }, "../../",
       "<a class=\"code\" href=\"../../f.html#a\" title=\"A &quot;tip&quot;\">n</a>"},
      {"font classes and a code anchor",
       [](G &g)
       {
         g.startFontClass("keyword");
         g.codify("int");
         g.endFontClass();
         g.writeCodeAnchor("a1");
         g.endCodeLine();
       },
       "", "<span class=\"keyword\">int</span><a name=\"a1\"></a></div>\n"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(run(c.body, c.relPath), c.html) << c.what;
}

TEST_F(HtmlCodeGen, SharesThePageStreamInCallOrder)
{
  QGString out;
  {
    FTextStream page(&out);
    HtmlCodeGenerator g;
    page << "<pre>";             // written before the generator is bound
    g.startFontClass("comment"); // unbound: ignored
    g.writeCodeAnchor("x");
    g.writeCodeLink(nullptr, "f", nullptr, "n", nullptr);
    g.endFontClass();
    // Binding does not bring back the calls made before it: the span, the anchor and the link
    // above leave nothing in the string. From here on generator and page write into the same
    // stream, so the bar lands between a and the span.
    g.setTextStream(page);
    g.codify("a");
    page << "|";
    g.startFontClass("c");
    page << "</pre>";
  }
  EXPECT_EQ(std::string(out.data(), out.length()), "<pre>a|<span class=\"c\"></pre>");
}
