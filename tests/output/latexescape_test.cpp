#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/testutil.h"
#include "latex_testgen.h"
#include "outputlist.h"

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

// Characters beyond the Latin ones: what pdflatex cannot typeset from UTF-8 becomes math or
// a stand-in, in running text, in code and in the tabbing of member lists alike.
TEST(LatexEscape, CharactersBeyondLatin)
{
  struct Row
  {
    const char *in, *out;
  };
  static const Row rows[] = {
      {"\xce\xb1\xce\xb2\xce\x93\xce\xa9", // Greek letters
       "\\ensuremath{\\alpha}\\ensuremath{\\beta}\\ensuremath{\\Gamma}\\ensuremath{\\Omega}"},
      {"\xce\x91\xcf\x82\xcf\x95",
       "\\ensuremath{\\mathrm{A}}\\ensuremath{\\varsigma}\\ensuremath{\\phi}"},
      {"\xe2\x89\xa4\xe2\x89\xa5\xe2\x89\xa0\xe2\x89\x88", // <= >= != ~~
       "\\ensuremath{\\leq}\\ensuremath{\\geq}\\ensuremath{\\neq}\\ensuremath{\\approx}"},
      {"\xe2\x88\x9e\xe2\x87\x92\xe2\x88\x88\xe2\x88\x91\xe2\x88\x9a", // oo => in sum sqrt
       "\\ensuremath{\\infty}\\ensuremath{\\Rightarrow}\\ensuremath{\\in}\\ensuremath{\\sum}"
       "\\ensuremath{\\surd}"},
      {"\xe2\x9c\x93", "\\ensuremath{\\checkmark}"},
      {"\xe6\x97\xa5\xe6\x9c\xac", "\\QuorUnicode{65E5}\\QuorUnicode{672C}"}, // CJK
      {"\xf0\x9f\x98\x80", "\\QuorUnicode{1F600}"},                           // emoji
      {"\xe2\x98\x83", "\\QuorUnicode{2603}"},
      // a table drawn with box-drawing characters stays readable
      {"\xe2\x94\x8c\xe2\x94\x80\xe2\x94\x90\xe2\x94\x82", "+-{}+\\textbar{}"},
      {"\xd0\x96", "\\QuorUnicode{0416}"}, // Cyrillic, with no language that loads it
      // what the encodings know passes unchanged: Latin letters, the euro, arrows, dots
      {"\xc3\xa9\xc3\x9f\xc5\x82\xc2\xb5\xc2\xb0\xc3\x97\xc2\xb1",
       "\xc3\xa9\xc3\x9f\xc5\x82\xc2\xb5\xc2\xb0\xc3\x97\xc2\xb1"},
      {"\xe2\x82\xac\xe2\x86\x92\xe2\x80\xa6\xe2\x80\x93",
       "\xe2\x82\xac\xe2\x86\x92\xe2\x80\xa6\xe2\x80\x93"},
      // a broken sequence is left as it is
      {"x\xce", "x\xce"},
  };
  // in running text, in code and in the tabbing of member lists alike
  auto filterEveryWay = [&]()
  {
    for (const Row &row : rows)
    {
      for (bool pre : {false, true})
      {
        for (bool tabbing : {false, true})
        {
          EXPECT_EQ(latexFiltered(row.in, tabbing, pre, false), row.out)
              << row.in << " pre=" << pre << " tabbing=" << tabbing;
        }
      }
    }
  };
  EXPECT_IN_CHILD(
      Config::instance()->init(); Config_getBool("PDF_HYPERLINKS") = false;
      testing::internal::CaptureStderr(); filterEveryWay();
      std::string warnings = testing::internal::GetCapturedStderr();
      // one warning per character shown by its code, not one per time it was met
      EXPECT_EQ(
          warnings,
          "Warning: the LaTeX output cannot typeset the character \xe6\x97\xa5 (U+65E5); the "
          "manual shows its code instead\n"
          "Warning: the LaTeX output cannot typeset the character \xe6\x9c\xac (U+672C); the "
          "manual shows its code instead\n"
          "Warning: the LaTeX output cannot typeset the character \xf0\x9f\x98\x80 (U+1F600); "
          "the manual shows its code instead\n"
          "Warning: the LaTeX output cannot typeset the character \xe2\x98\x83 (U+2603); the "
          "manual shows its code instead\n"
          "Warning: the LaTeX output cannot typeset the character \xe2\x94\x8c (U+250C); the "
          "manual shows a look-alike instead\n"
          "Warning: the LaTeX output cannot typeset the character \xe2\x94\x80 (U+2500); the "
          "manual shows a look-alike instead\n"
          "Warning: the LaTeX output cannot typeset the character \xe2\x94\x90 (U+2510); the "
          "manual shows a look-alike instead\n"
          "Warning: the LaTeX output cannot typeset the character \xe2\x94\x82 (U+2502); the "
          "manual shows a look-alike instead\n"
          "Warning: the LaTeX output cannot typeset the character \xd0\x96 (U+0416); the "
          "manual shows its code instead\n");
      // next to other text: the hints and escapes around it stay
      EXPECT_EQ(latexFiltered("a_\xce\xb1.b", false, false, false),
                "a\\-\\_\\-\\ensuremath{\\alpha}.\\-b");
      return !::testing::Test::HasFailure(););
}

// The text of a formula without image stands in the manual as running text: every special
// escaped, a Greek letter as math.
// A byte no UTF-8 text holds (a file name in Latin-1 in a title) is written as the Latin-1
// character: LaTeX stops at the raw byte. Bytes that may be pieces of a character stay.
TEST(LatexEscape, BytesNoUtf8TextHoldsAreTheirLatin1Characters)
{
  struct Row
  {
    const char *in, *out;
  } rows[] = {
      {"bad\xffname\xfe.h", "bad\xc3\xbfname\xc3\xbe.\\-h"},
      {"\xc0\xc1\xf5", "\xc3\x80\xc3\x81\xc3\xb5"},
      {"\xc3\xbf", "\xc3\xbf"}, // the character itself passes as before
      {"x\xce", "x\xce"},         // the first byte of a character written in pieces
  };
  EXPECT_IN_CHILD(Config::instance()->init(); Config_getBool("PDF_HYPERLINKS") = false;
                  for (const Row &row
                       : rows) {
                    EXPECT_EQ(latexFiltered(row.in, false, false, false), row.out) << row.in;
                    EXPECT_EQ(latexFiltered(row.in, true, false, false),
                              std::string(row.out) == "bad\xc3\xbfname\xc3\xbe.\\-h"
                                  ? "bad\xc3\xbfname\xc3\xbe.h"
                                  : row.out)
                        << row.in;
                  } return !::testing::Test::HasFailure(););
}

TEST(LatexEscape, FilteredTextIsEscapedAsRunningText)
{
  EXPECT_IN_CHILD({
    Config::instance()->init();
    Config_getBool("PDF_HYPERLINKS") = false;
    auto filtered = [](const char *in)
    {
      QCString out = latexFilteredText(in);
      return std::string(out.isEmpty() ? "" : out.data());
    };
    for (const char *in : {"$ \\theta_2 = \xcf\x80/2$", "\\[a & {b}\\]", ""})
      EXPECT_EQ(filtered(in), latexFiltered(in, false, false, false)) << in;
    EXPECT_EQ(filtered("$\xcf\x80$"), "\\$\\ensuremath{\\pi}\\$");
    return !::testing::Test::HasFailure();
  });
}

// A Unicode engine, which the DVI route can run, typesets the characters themselves.
TEST(LatexEscape, UnicodeEngineGetsTheCharacters)
{
  for (const char *engine : {"lualatex", "/usr/bin/xelatex"})
  {
    SCOPED_TRACE(engine);
    EXPECT_IN_CHILD(Config::instance()->init(); Config_getBool("USE_PDFLATEX") = false;
                    Config_getString("LATEX_CMD_NAME") = engine;
                    EXPECT_EQ(latexFiltered("\xce\xb1\xe2\x98\x83", false, false, false),
                              "\xce\xb1\xe2\x98\x83");
                    EXPECT_EQ(latexFiltered("\xe6\x97\xa5", false, true, false), "\xe6\x97\xa5");
                    return !::testing::Test::HasFailure(););
  }
  // the PDF route runs pdflatex whatever the command is
  EXPECT_IN_CHILD(Config::instance()->init(); Config_getBool("USE_PDFLATEX") = true;
                  Config_getString("LATEX_CMD_NAME") = "lualatex"; EXPECT_EQ(
                      latexFiltered("\xce\xb1", false, false, false), "\\ensuremath{\\alpha}");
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
      // a character shown by its code still takes one column
      {"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", 0, "\xc3\xa9\xe2\x82\xac\\QuorUnicode{1F600}", 3},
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

// A default value is written with its spaces kept, one character at a time: a character of
// several bytes still goes to the generator whole and gets its stand-in.
TEST(LatexEscape, TextWrittenCharacterByCharacterKeepsWholeCharacters)
{
  struct Case
  {
    const char *in;
    bool keepSpaces;
    const char *out;
  };
  const Case cases[] = {
      {"\"\xe2\x9c\x93\" \xe3\x81\x93\xc3\xa9", true,
       "\\char`\\\"{}\\ensuremath{\\checkmark}\\char`\\\"{}~\\QuorUnicode{3053}\xc3\xa9"},
      {"\xf0\x9f\x8e\x89", true, "\\QuorUnicode{1F389}"},
      {"a \xe2\x9c\x93", false, "a \\ensuremath{\\checkmark}"},
      {"x\xe5", true, "x\xe5"}, // cut short: left as it is
  };
  EXPECT_IN_CHILD(Config::instance()->init(); Config_getBool("PDF_HYPERLINKS") = false;
                  for (const Case &c
                       : cases) {
                    auto *g = new StringLatexGenerator;
                    OutputList ol;
                    ol.add(g);
                    TextGeneratorOLImpl(ol).writeString(c.in, c.keepSpaces);
                    EXPECT_EQ(g->text(), c.out) << c.in;
                  } return !::testing::Test::HasFailure(););
}

// A highlighter that reads byte by byte hands a character over in pieces; it is written whole.
TEST(LatexEscape, CodifyGathersACharacterHandedOverInPieces)
{
  struct Case
  {
    std::vector<const char *> pieces;
    bool linkAfter;
    const char *out;
  };
  const Case cases[] = {
      {{"T = \xe5", "\x9e", "\x8b", ">"}, false, "T = \\QuorUnicode{578B}>"},
      {{"\xf0\x9f", "\x98\x80x"}, false, "\\QuorUnicode{1F600}x"},
      {{"\xe2\x9c", "\x93"}, false, "\\ensuremath{\\checkmark}"},
      {{"a\xc3", "\xa9"}, false, "a\xc3\xa9"},
      // a character cut short stays as it was, before what follows it
      {{"a\xe5", "b"},
       false,
       "a\xe5"
       "b"},
      {{"a\xe5\x9e"}, true, "a\xe5\x9e\\hyperlink{f_a}{n}"},
  };
  EXPECT_IN_CHILD(Config::instance()->init(); Config_getBool("PDF_HYPERLINKS") = true;
                  for (const Case &c
                       : cases) {
                    StringLatexGenerator g;
                    for (const char *piece : c.pieces)
                      g.codify(piece);
                    if (c.linkAfter) g.writeCodeLink(nullptr, "f", "a", "n", nullptr);
                    EXPECT_EQ(g.text(), c.out) << c.pieces[0];
                  } return !::testing::Test::HasFailure(););
}
