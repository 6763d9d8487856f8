#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ftextstream.h"
#include "qcstring.h"
#include "textescape.h"

namespace
{
std::string str(const QCString &s) { return s.isNull() ? std::string() : std::string(s.data()); }
} // namespace

TEST(Substitute, Cases)
{
  struct Case
  {
    const char *s, *src, *dst, *expected;
  } cases[] = {
      {"aaa", "aa", "b", "ba"},          // no overlap, left to right
      {"a.b.c", ".", "::", "a::b::c"},   // longer replacement
      {"a::b::c", "::", ".", "a.b.c"},   // shorter replacement
      {"xyx", "x", "xx", "xxyxx"},       // inserted text is not searched again
      {"remove me", " me", nullptr, "remove"},
      {"abcabc", "b", nullptr, "acac"},
      {"nothing", "zz", "y", "nothing"},
      {"", "a", "b", ""},
  };
  for (const Case &c : cases)
  {
    EXPECT_EQ(str(substitute(c.s, c.src, c.dst)), c.expected) << c.s << " / " << c.src;
  }
  EXPECT_TRUE(substitute(nullptr, "a", "b").isEmpty());
  EXPECT_EQ(str(substitute("abc", nullptr, "x")), "abc");
  EXPECT_EQ(str(substitute("abc", "", "x")), "abc");
}

TEST(ConvertToXML, EscapesTheFiveSpecialCharacters)
{
  EXPECT_EQ(str(convertToXML("<a href=\"x\">'&'</a>")),
            "&lt;a href=&quot;x&quot;&gt;&apos;&amp;&apos;&lt;/a&gt;");
  // Tab, line ends and bytes above 0x7F pass unchanged; other control characters are left out.
  EXPECT_EQ(str(convertToXML("\t\x01\xC3\xA4\r\n")), "\t\xC3\xA4\r\n");
  EXPECT_TRUE(convertToXML(nullptr).isEmpty());
  EXPECT_TRUE(convertToXML("").isEmpty());
}

// XML 1.0 forbids the C0 controls but tab and the line ends, and no reader shows DEL: every
// escaper leaves them out, whatever else it escapes around them.
TEST(TextEscape, ControlCharactersAreLeftOutByEveryEscaper)
{
  const char *in = "a\x01\x07\x0b\x0c\x1b\x1f\x7f<b\t\"c\"\n\xC2\x85";
  struct Case
  {
    const char *escaper;
    QCString out;
    const char *expected;
  } cases[] = {
      {"convertToXML", convertToXML(in), "a&lt;b\t&quot;c&quot;\n\xC2\x85"},
      {"convertToHtml", convertToHtml(in), "a&lt;b\t&quot;c&quot;\n\xC2\x85"},
      {"convertToJSString", convertToJSString(in), "a<b\t\\\"c\\\"\n\xC2\x85"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(str(c.out), c.expected) << c.escaper;
}

TEST(ConvertToXML, ReusedBufferDoesNotLeakPreviousResult)
{
  std::string longText(5000, 'x');
  EXPECT_EQ(str(convertToXML(longText.c_str())).size(), 5000u);
  EXPECT_EQ(str(convertToXML("a<")), "a&lt;");
}

TEST(ConvertToHtml, Cases)
{
  struct Case
  {
    const char *in;
    bool keep;
    const char *expected;
  } cases[] = {
      {"<b>\"it's\"</b>", true, "&lt;b&gt;&quot;it&#39;s&quot;&lt;/b&gt;"},
      {"&auml; & x", true, "&auml; &amp; x"},
      {"&auml; & x", false, "&amp;auml; &amp; x"},
      {"&#169;", true, "&#169;"},
      {"&amp;", true, "&amp;"},
      {"&;", true, "&;"},               // an ampersand straight before a semicolon is kept
      {"&a_b\xC3\xA4;", true, "&a_b\xC3\xA4;"},
      {"&a-b;", true, "&amp;a-b;"},     // a dash is no entity character
      {"a&b", true, "a&amp;b"},          // no semicolon before the end
      {"\xC3\xA4\x01", false, "\xC3\xA4"}, // UTF-8 kept, a control character left out
  };
  for (const Case &c : cases)
  {
    EXPECT_EQ(str(convertToHtml(c.in, c.keep)), c.expected) << c.in << " keep=" << c.keep;
  }
  EXPECT_TRUE(convertToHtml(nullptr).isEmpty());
  // a plain run longer than the shared buffer has grown to yet, then a short text after it
  std::string longText(5000, 'x');
  EXPECT_EQ(str(convertToHtml((longText + "<").c_str())), longText + "&lt;");
  EXPECT_EQ(str(convertToHtml("a>")), "a&gt;");
}

TEST(ConvertToJSString, EscapesQuotesBackslashesAndConvertsEntities)
{
  EXPECT_EQ(str(convertToJSString("say \"hi\"\\ &nbsp;&lt;")), "say \\\"hi\\\"\\\\ \xC2\xA0&lt;");
  EXPECT_EQ(str(convertToJSString("'")), "'");
  EXPECT_TRUE(convertToJSString(nullptr).isEmpty());
}

TEST(ConvertCharEntitiesToUTF8, AllKnownEntities)
{
  struct Entity
  {
    const char *name;
    const char *utf8;
  } entities[] = {
      {"copy", "©"},    {"tm", "™"},      {"trade", "™"},   {"reg", "®"},     {"lsquo", "‘"},
      {"rsquo", "’"},   {"ldquo", "“"},   {"rdquo", "”"},   {"ndash", "–"},   {"mdash", "—"},
      {"Auml", "Ä"},    {"Euml", "Ë"},    {"Iuml", "Ï"},    {"Ouml", "Ö"},    {"Uuml", "Ü"},
      {"Yuml", "Ÿ"},    {"auml", "ä"},    {"euml", "ë"},    {"iuml", "ï"},    {"ouml", "ö"},
      {"uuml", "ü"},    {"yuml", "ÿ"},    {"Aacute", "Á"},  {"Eacute", "É"},  {"Iacute", "Í"},
      {"Oacute", "Ó"},  {"Uacute", "Ú"},  {"aacute", "á"},  {"eacute", "é"},  {"iacute", "í"},
      {"oacute", "ó"},  {"uacute", "ú"},  {"Agrave", "À"},  {"Egrave", "È"},  {"Igrave", "Ì"},
      {"Ograve", "Ò"},  {"Ugrave", "Ù"},  {"agrave", "à"},  {"egrave", "è"},  {"igrave", "ì"},
      {"ograve", "ò"},  {"ugrave", "ù"},  {"Acirc", "Â"},   {"Ecirc", "Ê"},   {"Icirc", "Î"},
      {"Ocirc", "Ô"},   {"Ucirc", "Û"},   {"acirc", "â"},   {"ecirc", "ê"},   {"icirc", "î"},
      {"ocirc", "ô"},   {"ucirc", "û"},   {"Atilde", "Ã"},  {"Ntilde", "Ñ"},  {"Otilde", "Õ"},
      {"atilde", "ã"},  {"ntilde", "ñ"},  {"otilde", "õ"},  {"szlig", "ß"},   {"Ccedil", "Ç"},
      {"ccedil", "ç"},  {"Aring", "Å"},   {"aring", "å"},   {"nbsp", "\xC2\xA0"},
      {"Gamma", "Γ"},   {"Delta", "Δ"},   {"Theta", "Θ"},   {"Lambda", "Λ"},  {"Xi", "Ξ"},
      {"Pi", "Π"},      {"Sigma", "Σ"},   {"Upsilon", "Υ"}, {"Phi", "Φ"},     {"Psi", "Ψ"},
      {"Omega", "Ω"},   {"alpha", "α"},   {"beta", "β"},    {"gamma", "γ"},   {"delta", "δ"},
      {"epsilon", "ε"}, {"zeta", "ζ"},    {"eta", "η"},     {"theta", "θ"},   {"iota", "ι"},
      {"kappa", "κ"},   {"lambda", "λ"},  {"mu", "μ"},      {"nu", "ν"},      {"xi", "ξ"},
      {"pi", "π"},      {"rho", "ρ"},     {"sigma", "σ"},   {"tau", "τ"},     {"upsilon", "υ"},
      {"phi", "φ"},     {"chi", "χ"},     {"psi", "ψ"},     {"omega", "ω"},   {"sigmaf", "ς"},
      {"sect", "§"},    {"deg", "°"},     {"prime", "′"},   {"Prime", "″"},   {"infin", "∞"},
      {"empty", "∅"},   {"plusmn", "±"},  {"times", "×"},   {"minus", "−"},   {"sdot", "⋅"},
      {"part", "∂"},    {"nabla", "∇"},   {"radic", "√"},   {"perp", "⊥"},    {"sum", "∑"},
      {"int", "∫"},     {"prod", "∏"},    {"sim", "∼"},     {"asymp", "≈"},   {"ne", "≠"},
      {"equiv", "≡"},   {"prop", "∝"},    {"le", "≤"},      {"ge", "≥"},      {"larr", "←"},
      {"rarr", "→"},    {"isin", "∈"},    {"notin", "∉"},   {"lceil", "⌈"},   {"rceil", "⌉"},
      {"lfloor", "⌊"},  {"rfloor", "⌋"},
  };
  ASSERT_EQ(sizeof(entities) / sizeof(entities[0]), 131u);
  for (const Entity &e : entities)
  {
    std::string in = std::string("x&") + e.name + ";y";
    EXPECT_EQ(str(convertCharEntitiesToUTF8(in.c_str())), std::string("x") + e.utf8 + "y")
        << e.name;
    // The HTML writers keep every entity of the table as written, or escape it when asked.
    EXPECT_EQ(str(convertToHtml(in.c_str(), true)), in) << e.name;
    EXPECT_EQ(str(convertToHtml(in.c_str(), false)), std::string("x&amp;") + e.name + ";y")
        << e.name;
  }
}

TEST(ConvertCharEntitiesToUTF8, UnknownAndNonEntityTextStays)
{
  struct Case
  {
    const char *in, *expected;
  } cases[] = {
      {"&copy;", "\xC2\xA9"},
      // the ASCII ones stay escapes; every other entity of HTML 4 is its character
      {"&lt;&gt;&amp;&quot;&hellip;&bull;", "&lt;&gt;&amp;&quot;\xE2\x80\xA6\xE2\x80\xA2"},
      {"&sup2; &frac12;", "\xC2\xB2 \xC2\xBD"},
      {"&foo; &COPY;", "&foo; &COPY;"},       // names are case-sensitive
      {"&#169; &#x41;", "&#169; &#x41;"},     // numeric references stay
      {"&&eta;", "&\xCE\xB7"},
      {"&ab&Prime;", "&ab\xE2\x80\xB3"},
      {"& copy; &copy", "& copy; &copy"},
  };
  for (const Case &c : cases)
  {
    EXPECT_EQ(str(convertCharEntitiesToUTF8(c.in)), c.expected) << c.in;
  }
  EXPECT_TRUE(convertCharEntitiesToUTF8(QCString()).isEmpty());
}

TEST(FilterTitle, RemovesPercentBeforeWordsOnly)
{
  struct Case
  {
    const char *in, *expected;
  } cases[] = {
      {"The %Foo class", "The Foo class"},
      {"%_x and %9 and 50%", "_x and %9 and 50%"},
      {"%%a", "%a"},
      {"%", "%"},
  };
  for (const Case &c : cases) EXPECT_EQ(str(filterTitle(c.in)), c.expected) << c.in;
}

TEST(JavadocInlineCodeLength, OneLineSpansOnly)
{
  struct Case
  {
    const char *in;
    int len;
  } cases[] = {
      {"{@code x} y", 9},
      {"{@code\tm(){ {a} }} }", 18}, // nested braces balance
      {"{@code }", 8},
      {"{@code x\n}", 0},    // spans lines: a code block
      {"{@code { x}", 0},    // never closed
      {"{@code a */ b}", 0}, // the comment ends first
      {"{@codex}", 0},       // no blank after the command: another tag name
      {"{@code.x}", 0},
      {"{@code} bound}", 7},       // empty code
      {"{@code(\"name\")} x", 15}, // the tag name ends at the parenthesis
      {"{@code{a}} b", 10},
      {"{@link x}", 0},
      {"{@code", 0},
  };
  for (const Case &c : cases)
    EXPECT_EQ(javadocInlineCodeLength(c.in, (int)strlen(c.in)), c.len) << c.in;
  EXPECT_EQ(javadocInlineCodeLength("{@code x}", 8), 0); // the length bounds the search
}

TEST(CorrectURL, PrefixesOnlyRelativeLinks)
{
  struct Case
  {
    const char *url, *rel, *expected;
  } cases[] = {
      {"https://x.org/a", "../", "https://x.org/a"},
      {"http://x", "../", "http://x"},
      {"ftp://x", "../", "ftp://x"},
      {"file:///x", "../", "file:///x"},
      {"/abs/page.html", "../", "..//abs/page.html"},
      {"mailto:a@b", "../", "../mailto:a@b"},
      {"HTTP://x", "../", "../HTTP://x"}, // compared with letter case
      {"page.html", "", "page.html"},
  };
  for (const Case &c : cases) EXPECT_EQ(str(correctURL(c.url, c.rel)), c.expected) << c.url;
}

TEST(EscapeURIReference, EscapesOnlyWhatNoURIMayHold)
{
  struct Case
  {
    const char *url, *expected;
  } cases[] = {
      // kept as they are: what works as a link today
      {"https://x.org/a/b.html?q=1&r=(2)#frag", "https://x.org/a/b.html?q=1&r=(2)#frag"},
      {"mailto:a.b@c.org", "mailto:a.b@c.org"},
      {"../page.html#a-b_c~d", "../page.html#a-b_c~d"},
      {"a%20b%7e", "a%20b%7e"}, // escapes already written
      {"", ""},
      // a second fragment mark, as in a placeholder link of a comment
      {"${root}/spec.html##part", "$%7Broot%7D/spec.html#%23part"},
      {"a#b#c", "a#b%23c"},
      {"a b\"<x>", "a%20b%22%3Cx%3E"},
      {"100%", "100%25"},
      {"%4", "%254"},
      {"%zz", "%25zz"},
      {"x\\y|z^`", "x%5Cy%7Cz%5E%60"},
      {"caf\xc3\xa9", "caf%C3%A9"}, // UTF-8 bytes one by one
      // brackets only around a host's address, as a link typed with a stray one has them
      {"http://[::1]:8080/a", "http://[::1]:8080/a"},
      {"https://x.org/Classes/]", "https://x.org/Classes/%5D"},
      {"a[1].html", "a%5B1%5D.html"},
  };
  for (const Case &c : cases) EXPECT_EQ(str(escapeURIReference(c.url)), c.expected) << c.url;
}

TEST(WriteUtf8Char, WritesOneCharacterAndStopsAtTheEnd)
{
  struct Case
  {
    const char *in;
    int advance;
    const char *written;
  } cases[] = {
      {"ab", 1, "a"},
      {"\xC3\xA4x", 2, "\xC3\xA4"},
      {"\xE2\x82\xACx", 3, "\xE2\x82\xAC"},
      {"\xF0\x9F\x98\x80x", 4, "\xF0\x9F\x98\x80"},
      {"\xC0\x80x", 2, "\xC0\x80"},  // overlong form: the lead byte decides
      {"\xE2\x82", 2, "\xE2\x82"},   // truncated: stops at the terminator
      {"\xF0", 1, "\xF0"},
  };
  for (const Case &c : cases)
  {
    QGString out;
    {
      FTextStream t(&out);
      const char *next = writeUtf8Char(t, c.in);
      EXPECT_EQ(next - c.in, c.advance) << c.in;
    }
    EXPECT_EQ(std::string(out.data() ? out.data() : "", out.length()), c.written);
  }
}

TEST(NextUtf8CharPosition, StepsOverCharactersAndEntities)
{
  struct Case
  {
    const char *text;
    int start;
    int expected;
  } cases[] = {
      {"abc", 0, 1},
      {"abc", 3, 3},
      {"abc", 7, 3},
      {"\xC3\xA4z", 0, 2},
      {"\xE2\x82\xACz", 0, 3},
      {"\xF0\x9F\x98\x80z", 0, 4},
      {"&#169;z", 0, 6},
      {"&auml;z", 0, 6},
      {"&a_b;z", 0, 5},
      {"& &amp;", 0, 1},  // no entity here, even though one follows
      {"&#;", 0, 1},
      {"&#12a;", 0, 1},
      {"a\xE2\x82", 1, 3}, // truncated sequence: clamped to the length
      {"\xF0", 0, 1},
  };
  for (const Case &c : cases)
  {
    QCString s(c.text);
    EXPECT_EQ(nextUtf8CharPosition(s, (int)s.length(), c.start), c.expected)
        << c.text << " @" << c.start;
  }
  // A len shorter than the text clamps as well, and a len past the text is not trusted.
  EXPECT_EQ(nextUtf8CharPosition(QCString("\xE2\x82\xAC"), 2, 0), 2);
  EXPECT_EQ(nextUtf8CharPosition(QCString("ab"), 10, 1), 2);
}
