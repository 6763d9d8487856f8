#include <gtest/gtest.h>

#include <string>

#include "config/testutil.h"
#include "latex_testgen.h"

// PDF_HYPERLINKS and TAB_SIZE are read once per process, so each setting is tried in a
// child process.

namespace
{
struct FilterCase
{
  const char *in;
  bool tabbing, pre, item;
  const char *out;
};

void expectFiltered(const FilterCase *cases, size_t n)
{
  for (size_t i = 0; i < n; i++)
  {
    const FilterCase &c = cases[i];
    EXPECT_EQ(latexFiltered(c.in, c.tabbing, c.pre, c.item), c.out)
        << "input '" << c.in << "' tabbing=" << c.tabbing << " pre=" << c.pre << " item=" << c.item;
  }
}
} // namespace

TEST(LatexEscape, FilterWithoutHyperlinks)
{
  static const FilterCase cases[] = {
      // the three forms of an underscore
      {"a_b", false, false, false, "a\\-\\_\\-b"},
      {"a_b", true, false, false, "a\\_b"},
      {"a_b", false, true, false, "a\\_b"},
      // hyphenation hints
      {"MyClass", false, false, false, "My\\-Class"},
      {"URL", false, false, false, "U\\-R\\-L"},
      {"A B", false, false, false, "A B"},
      {"Abc", false, false, false, "Abc"},
      {"a::b", false, false, false, "a\\-::b"},
      {"x.y", false, false, false, "x.\\-y"},
      {"1.5", false, false, false, "1.\\-5"},
      {"x.\xc3\xa9", false, false, false, "x.\\-\xc3\xa9"},
      {"MyClass", true, false, false, "MyClass"}, // no hints inside tabbing
      // brackets: a thin space only inside an empty pair
      {"[]", false, false, false, "[$\\,$]"},
      {"[x]", false, false, false, "[x]"},
      {"[]", false, false, true, "\\mbox{[}$\\,$\\mbox{]}"},
      // backslashes
      {"\\<", false, false, false, "$<$"},
      {"\\>x", false, false, false, "$>$x"},
      {"a\\b", false, false, false, "a\\textbackslash{}b"},
      {"a\\", false, false, false, "a\\textbackslash{}"},
      {"\\\\", false, false, false, "\\textbackslash{}\\textbackslash{}"},
      // the other specials, and a quote
      {"--", false, false, false, "-\\/-\\/"},
      {"#$%&", false, false, false, "\\#\\$\\%\\&"},
      {"^*~", false, false, false, "$^\\wedge$$\\ast$$\\sim$"},
      {"<>|{}", false, false, false, "$<$$>$$|$\\{\\}"},
      {"\"q\"", false, false, false, "\\char`\\\"{}q\\char`\\\"{}"},
      // preformatted: only backslash, braces and underscore change, never a hint
      {"#%$&~^<>\"", false, true, false, "#%$&~^<>\""},
      {"\\{x}", false, true, false, "\\(\\backslash\\)\\{x\\}"},
      {"My.Class::x [] --", false, true, false, "My.Class::x [] --"},
      // control characters no reader takes are left out, in both forms
      {"a\x07\x0c\x1b\x7f_b\tc", false, false, false, "a\\-\\_\\-b\tc"},
      {"a\x07\x0c\x1b\x7f_b\tc", false, true, false, "a\\_b\tc"},
      // so are the C1 controls of text read as Latin-1, but not the letters after them
      {"a\xc2\x85\xc2\x9f_b\xc2\xa0", false, false, false, "a\\-\\_\\-b\xc2\xa0"},
      {"a\xc2\x80\xc2\x9f" "b", false, true, false, "ab"},
      // UTF-8 passes unchanged
      {"\xc3\xa9t\xc3\xa9", false, false, false, "\xc3\xa9t\xc3\xa9"},
      {"\xc3\xa9", false, true, false, "\xc3\xa9"},
      {"", false, false, false, ""},
  };
  EXPECT_IN_CHILD(Config::instance()->init(); Config_getBool("PDF_HYPERLINKS") = false;
                  expectFiltered(cases, std::size(cases));
                  EXPECT_EQ(latexFiltered(nullptr, false, false, false), "");
                  return !::testing::Test::HasFailure(););
}

TEST(LatexEscape, FilterWithHyperlinks)
{
  static const FilterCase cases[] = {
      {"[]", false, false, false, "\\mbox{[}$\\,$\\mbox{]}"},
      {"[x]", false, false, false, "\\mbox{[}x\\mbox{]}"},
      {"v[2]", false, true, false, "v[2]"}, // the preformatted form never boxes
  };
  EXPECT_IN_CHILD(Config::instance()->init(); Config_getBool("PDF_HYPERLINKS") = true;
                  expectFiltered(cases, std::size(cases)); return !::testing::Test::HasFailure(););
}

TEST(LatexEscape, GeneratorWritersAndIndexTexts)
{
  EXPECT_IN_CHILD(
      Config::instance()->init(); Config_getBool("PDF_HYPERLINKS") = true;
      struct Case {
        std::function<void(StringLatexGenerator &)> write;
        const char *out;
      } cases[] =
          {
              {[](StringLatexGenerator &g) { g.writeChar('%'); }, "\\%"},
              {[](StringLatexGenerator &g) { g.writeChar('_'); }, "\\-\\_\\-"},
              {[](StringLatexGenerator &g) { g.docify("Ab_c"); }, "Ab\\-\\_\\-c"},
              {[](StringLatexGenerator &g)
               {
                 g.tabbing() = true;
                 g.docify("Ab_c");
               },
               "Ab\\_c"},
              {[](StringLatexGenerator &g) { g.writeString("\\textbf{a_b}%"); }, "\\textbf{a_b}%"},
              {[](StringLatexGenerator &g) { g.writeString(nullptr); }, ""},
              {[](StringLatexGenerator &g) { g.escapeLabelName("50%"); }, "50\\%"},
              {[](StringLatexGenerator &g) { g.escapeLabelName("a_b%Cd"); }, "a\\-\\_\\-b\\%Cd"},
              {[](StringLatexGenerator &g) { g.escapeMakeIndexChars("x@y"); }, "x\"@y"},
              {[](StringLatexGenerator &g) { g.escapeMakeIndexChars("v[2]"); }, "v[2]"},
              {[](StringLatexGenerator &g) { g.escapeMakeIndexChars("a\"b_c"); },
               "a\"\"b\\-\\_\\-c"},
              {[](StringLatexGenerator &g) { g.escapeMakeIndexChars(nullptr); }, ""},
              // makeindex's own characters in operator names are quoted in both texts
              {[](StringLatexGenerator &g) { g.escapeLabelName("operator!=|@\""); },
               "operator\"!=\\texttt{\"|}\"@\"\""},
              {[](StringLatexGenerator &g) { g.escapeMakeIndexChars("operator!=|"); },
               "operator\"!=\\texttt{\"|}"},
          };
      for (const Case &c
           : cases) {
        StringLatexGenerator g;
        c.write(g);
        EXPECT_EQ(g.text(), c.out);
      } return !::testing::Test::HasFailure(););
}

TEST(LatexEscape, Codify)
{
  struct Case
  {
    const char *in;
    int startCol;
    const char *out;
    int endCol;
  };
  const std::string w120(120, 'w');
  const std::string expected120 = "\n      " + std::string(108, 'w') + std::string(12, 'w');
  const std::string shortLine = "x{_}\\" + std::string(100, 'y');
  const Case cases[] = {
      {"\tx", 0, "    x", 5},
      {"ab\tc", 0, "ab  c", 5},
      {"abc\t", 2, "abc   ", 8}, // the tab stop counts from the start column
      {"\f", 0, "", 0},
      {"a\fb", 3, "ab", 5},
      {"a\x07\x1b[0m\x7f\tb", 0, "a[0m    b", 9}, // other control characters take no column
      {w120.c_str(), 0, expected120.c_str(), 12},
      {"a b", 107, "\n      a b", 2},
      {"a b c", 0, "a b c", 5},
      {"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", 0, "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", 3},
      {"ab\ncd", 7, "ab\ncd", 2},
      {"#x {a_b} %\\", 0, "#x \\{a\\_b\\} %\\(\\backslash\\)", 11},
  };
  EXPECT_IN_CHILD(Config::instance()->init(); Config_getInt("TAB_SIZE") = 4; for (const Case &c
                                                                                  : cases) {
    StringLatexGenerator g;
    g.column() = c.startCol;
    g.codify(c.in);
    EXPECT_EQ(g.text(), c.out) << "input '" << c.in << "'";
    EXPECT_EQ(g.column(), c.endCol) << "input '" << c.in << "'";
  } StringLatexGenerator g;
                  g.column() = 9; g.codify(nullptr); EXPECT_EQ(g.column(), 9);
                  EXPECT_EQ(g.text(), ""); return !::testing::Test::HasFailure(););
}
