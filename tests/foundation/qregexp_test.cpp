/*
 * Runs QRegExp, and the QCString calls that take one, against tables of patterns, texts and
 * expected results. The tests for program patterns, syntax and case folding pass their tables to
 * one shared checker; the others use loops or single calls of their own. Positions and lengths
 * count bytes, so a two-byte UTF-8 letter adds two. The EXPECT checks do not stop a test, so a
 * failing row is reported and the remaining rows still run.
 */
#include <gtest/gtest.h>

#include <string>

#include "qcstring.h"
#include "qregexp.h"

namespace
{

// One search for checkMatches, starting at byte offset index. With pattern "&[a-zA-Z]+;" and text
// "a &amp; b" the bare "a " is passed over and the five bytes of "&amp;" are found at 2. Rows that
// expect no match carry 0 in len, which is then not compared.
struct MatchCase
{
  const char *pattern;
  const char *text;
  int index;
  int pos; // expected position, -1 for none
  int len; // expected length when found
};

// The table arrives as a pointer, so the caller must supply its row count in n. The cs flag
// applies to the whole table; rows that need the other setting need a table of their own.
void checkMatches(const MatchCase *cases, size_t n, bool cs = true)
{
  for (size_t i = 0; i < n; i++)
  {
    const MatchCase &c = cases[i];
    QRegExp rx(c.pattern, cs);
    EXPECT_TRUE(rx.isValid()) << c.pattern;
    // No row expects -7, so a successful match() that fails to store a length is caught by the
    // comparison below.
    int len = -7;
    int pos = rx.match(c.text, c.index, &len);
    EXPECT_EQ(pos, c.pos) << "pattern " << c.pattern << " on '" << c.text << "'";
    if (c.pos >= 0)
    {
      EXPECT_EQ(len, c.len) << "pattern " << c.pattern << " on '" << c.text << "'";
      EXPECT_EQ(rx.matchedLength(), c.len);
    }
    else
    {
      // After a failed search the object must report -1 rather than a stale length; what len holds
      // then is left unchecked.
      EXPECT_EQ(rx.matchedLength(), -1);
    }
  }
}

// The patterns the program's text helpers, alias expansion, settings reader,
// colour styles and scanners are built on, with texts they meet.
TEST(QRegExpTest, ProgramPatterns)
{
  // The index is where searching starts, not an anchor: from 4, inside the accented word, the
  // match is the remaining five bytes. The single-level reference pattern finds nothing in
  // "$(ProgramFiles(x86))" because its class holds no parenthesis: after "ProgramFiles" it needs
  // ")" but meets "(".
  const MatchCase cases[] = {
      // character entities
      {"&[a-zA-Z]+;", "a &amp; b", 0, 2, 5},
      {"&[a-zA-Z]+;", "a & b;", 0, -1, 0},
      {"&#[0-9]+;", "x&#169;y", 0, 1, 6},
      {"&[A-Z_a-z]+;", "&nbsp_x;", 0, 0, 8},
      {"%[A-Z_a-z]", "100% sure %Foo", 0, 10, 2},
      // alias commands: backslash or at-sign, then an identifier (longest)
      {"[\\\\@][a-z_A-Z][a-z_A-Z0-9]*", "see \\brief_x2{a}", 0, 4, 9},
      {"[\\\\@][a-z_A-Z][a-z_A-Z0-9]*", "mail @1x and @note", 0, 13, 5},
      // words, anonymous scopes
      {"[a-z_A-Z\x80-\xFF]+", "12 caf\xc3\xa9s!", 0, 3, 6},
      {"[a-z_A-Z\x80-\xFF]+", "12 caf\xc3\xa9s!", 4, 4, 5},
      {"[ :]*@[0-9]+[: ]*", "A::@1::B", 0, 1, 6},
      {"@[0-9]+", "ns::@12", 0, 4, 3},
      {"@[0-9]+$", "A::@12", 0, 3, 3},
      {"@[0-9]+$", "@12x", 0, -1, 0},
      // environment references in settings
      {"\\$\\([a-z_A-Z0-9.-]+\\)", "x $(HOME)/bin", 0, 2, 7},
      {"\\$\\([a-z_A-Z0-9.-]+\\([a-z_A-Z0-9.-]+\\)\\)", "$(ProgramFiles(x86))\\bin", 0, 0, 20},
      {"\\$\\([a-z_A-Z0-9.-]+\\)", "$(ProgramFiles(x86))", 0, -1, 0},
      // colour markers
      {"##[0-9A-Fa-f][0-9A-Fa-f]", "color: ##8f;", 0, 7, 4},
      {"##[0-9A-Fa-f][0-9A-Fa-f]", "##8g ##", 0, -1, 0},
      // parentheses are ordinary characters
      {"([^)]*[*&][^)]*)", "void (*)(int)", 0, 5, 3},
      {"([a-z_A-Z0-9: ]*[ &*]+[ ]*", "void (Cls::*f)()", 0, 5, 7},
      {"$?[a-zA-Z0-9_\\x80-\\xFF]+\\.*", "$args..., y", 0, 0, 8},
      {"$?[a-zA-Z0-9_\\x80-\\xFF]+\\.*", "$args..., y", 8, 10, 1},
      {"\\{#[a-z_A-Z][a-z_A-Z0-9\\-]*\\}", "Title {#my-id}", 0, 6, 8},
      {"\\[[^\\]]+\\]", "[in,out] x", 0, 0, 8},
      {"[\\s:|]", "a|b", 0, 1, 1},
      {"[\\s:|]", "ab\tc", 0, 2, 1},
      {"[0-9][0-9eEfFbBcCdDaA_.#-+?xXzZ]*", "x 16#FF#;", 0, 2, 6},
      {"[_a-z:][A-Z]", "getValue", 0, 2, 2},
      {"[a-zA-Z_][-a-zA-Z_0-9]*", "  my-word x", 0, 2, 7},
      {"[ \\t\\n]*##[ \\t\\n]*", "a \n## b", 0, 1, 5},
      {"[%]", "50%", 0, 2, 1},
  };
  checkMatches(cases, sizeof(cases) / sizeof(cases[0]));
}

TEST(QRegExpTest, SyntaxDetails)
{
  // In "\\x41\\0102" hexadecimal 41 is A and octal 102 is B, so "AB" is found at 1. For "a**" the
  // a* takes one byte and the literal star the next, giving length 2. The pattern x* matches empty
  // text where the search starts, hence position 1 and length 0. A start at the text's length,
  // beyond it or below zero finds no b.
  const MatchCase cases[] = {
      {"^ab", "abab", 0, 0, 2},     {"^ab", "abab", 2, -1, 0}, // ^ is the start of the whole text
      {"ab$", "abab", 0, 2, 2},     {"a$b", "xa$b", 0, 1, 3},  // $ inside is ordinary
      {"a^b", "a^b", 0, 0, 3},                                 // so is ^
      {"a|b", "xa|b", 0, 1, 3},                                // no alternation
      {"a{2}", "aa a{2}", 0, 3, 4},                            // no counted repetition
      {"*a", "x*a", 0, 1, 2},                                  // nothing to repeat: literal
      {"a**", "a**", 0, 0, 2},    // second quantifier is literal: a* then *
      {"a.c", "a\nc", 0, 0, 3},   // . matches newlines too
      {"[]x]+", "a]x]", 0, 1, 3}, // ] first in a class is literal
      {"[^a-c]", "abcd", 0, 3, 1},  {"[^a]", "a\n", 0, 1, 1},   {"\\d+", "ab 042", 0, 3, 3},
      {"\\s+", "a \t\nb", 0, 1, 3}, {"\\S+", "  xy ", 0, 2, 2}, {"\\x41\\0102", "zAB", 0, 1, 2},
      {"x*", "abc", 1, 1, 0},       {"b", "abc", 3, -1, 0},     {"b", "abc", 4, -1, 0},
      {"b", "abc", -1, -1, 0},
  };
  checkMatches(cases, sizeof(cases) / sizeof(cases[0]));
}

TEST(QRegExpTest, CaseInsensitiveFoldsAsciiOnly)
{
  // With folding, [^a-z] excludes the capitals too, so in "abCD1" the first hit is the digit at 4.
  // The last two rows differ in one byte above 0x7F: A9 equals itself, but 89 is not taken as its
  // capital.
  const MatchCase cases[] = {
      {"[a-c]+x", "zABCX", 0, 1, 4},
      {"Hello", "say hELLO", 0, 4, 5},
      {"[^a-z]", "abCD1", 0, 4, 1}, // folding happens before complementing
      {"caf\xc3\xa9", "CAF\xc3\xa9", 0, 0, 5},
      {"caf\xc3\xa9", "caf\xc3\x89", 0, -1, 0},
  };
  checkMatches(cases, sizeof(cases) / sizeof(cases[0]), false);
  QRegExp rx("hello");
  EXPECT_EQ(rx.match("HELLO"), -1);
  // The setting changes on an object that has already searched, so the next match must not use the
  // old one.
  rx.setCaseSensitive(false);
  EXPECT_EQ(rx.match("HELLO"), 0);
}

// A wildcard pattern has to cover the whole text: "?.h" rejects "ab.h" although "b.h" occurs in
// it. The star also crosses slashes, "[!" complements a class, and dots, plus signs and
// parentheses stand for themselves.
TEST(QRegExpTest, Wildcards)
{
  struct Case
  {
    const char *pattern;
    const char *text;
    bool cs;
    bool matches;
  };
  const Case cases[] = {
      {"*.c", "main.c", true, true},
      {"*.c", "main.cpp", true, false},
      {"*.c", "src/lib/main.c", true, true},
      {"*/test/*", "src/test/a.c", true, true},
      {"*test*", "a/testing/b.h", true, true},
      {"?.h", "a.h", true, true},
      {"?.h", "ab.h", true, false},
      {"a.c", "abc", true, false},
      {"[abc]*.h", "b_x.h", true, true},
      {"[!abc]*.h", "b_x.h", true, false},
      {"[!abc]*.h", "d_x.h", true, true},
      {"*.[ch]", "x.h", true, true},
      {"*.[ch]", "x.o", true, false},
      {"*.CPP", "file.cpp", false, true},
      {"*.CPP", "file.cpp", true, false},
      {"a[b", "a[b", true, true},
      {"file(1)+.txt", "file(1)+.txt", true, true},
      {"dir\\*.c", "dir\\x.c", true, true},
      {"*", "", true, true},
      {"*.c", "main.c\nx", true, false},
  };
  for (const auto &c : cases)
  {
    QRegExp rx(c.pattern, c.cs, true);
    EXPECT_EQ(rx.match(c.text) == 0, c.matches) << c.pattern << " on " << c.text;
    EXPECT_EQ(rx.exactMatch(c.text), c.matches) << c.pattern << " on " << c.text;
  }
  QRegExp rx("*.h", true, true);
  EXPECT_EQ(rx.match("x.h"), 0);
  EXPECT_EQ(rx.matchedLength(), 3);
  rx.setWildcard(false); // now a regular expression: the leading * is literal
  EXPECT_EQ(rx.match("x.h"), -1);
  // As a regular expression "*.h" means a star, one byte of any kind, then h, so it is found
  // inside "a*.h" at 1.
  EXPECT_EQ(rx.match("a*.h"), 1);
}

TEST(QRegExpTest, ReverseSearch)
{
  QRegExp rx("ab");
  struct Case
  {
    const char *text;
    int index;
    int pos;
  };
  // The result is the last start position not beyond index: in "abab", index 1 gives 0 and index
  // 4, the text's length, still gives 2. Index -1 searches from the end, while 5 and -5 fall
  // outside the text and give -1.
  const Case cases[] = {
      {"abab", -1, 2}, {"abab", 1, 0},   {"abab", 2, 2}, {"abab", 4, 2},
      {"abab", 5, -1}, {"abab", -5, -1}, {"", -1, -1},   {"xyz", -1, -1},
  };
  for (const auto &c : cases)
    EXPECT_EQ(rx.matchRev(c.text, c.index), c.pos) << c.text << " " << c.index;

  QRegExp word("[a-z]+");
  int len = 0;
  // Going backwards, the single "o" at 6 already satisfies the pattern, so the search stops there
  // and does not widen to "two".
  EXPECT_EQ(word.matchRev("one two", -1, &len), 6);
  EXPECT_EQ(len, 1); // the match that starts at the position found
  EXPECT_EQ(QRegExp("^a").matchRev("aaa"), 0);
}

TEST(QRegExpTest, InvalidPatternsMatchNothing)
{
  // In turn: a class left open, a range running backwards, a hexadecimal number above 0xFF, a
  // range ending in a character group, and an empty pattern.
  for (const char *p : {"[abc", "[z-a]", "\\x1FFF", "[a-\\s]", ""})
  {
    QRegExp rx(p);
    EXPECT_FALSE(rx.isValid()) << p;
    EXPECT_EQ(rx.match("abc [abc xyz"), -1) << p;
    EXPECT_EQ(rx.matchRev("abc [abc xyz"), -1) << p;
    EXPECT_FALSE(rx.exactMatch("")) << p;
    // The text holds "[abc" literally at 4, so treating a broken pattern as plain text would show
    // up as a hit.
    QCString s("abc [abc");
    EXPECT_EQ(s.find(rx), -1);
    EXPECT_EQ(s.contains(rx), 0);
    s.replace(rx, "X");
    EXPECT_EQ(s, QCString("abc [abc"));
  }
  // What an exclusion setting may hold after "*" became ".*": still no crash.
  QRegExp excl(".*::(anon");
  EXPECT_TRUE(excl.isValid());
  // The open parenthesis is an ordinary character, so ".*" takes "ns" and the rest matches
  // literally.
  EXPECT_EQ(excl.match("ns::(anon)"), 0);
}

TEST(QRegExpTest, ByteStringOperations)
{
  QCString s("abab");
  EXPECT_EQ(s.find(QRegExp("b")), 1);
  EXPECT_EQ(s.find(QRegExp("b"), 2), 3);
  EXPECT_EQ(s.find(QRegExp("b"), 5), -1);
  EXPECT_EQ(s.findRev(QRegExp("ab")), 2);
  EXPECT_EQ(s.findRev(QRegExp("ab"), 1), 0);
  EXPECT_EQ(s.findRev(QRegExp("ab"), 5), -1);
  EXPECT_EQ(QCString().find(QRegExp("a")), -1);
  EXPECT_EQ(QCString().findRev(QRegExp("a")), -1);

  struct CountCase
  {
    const char *text, *pattern;
    int count;
  };
  // In "aaaa" the pattern "aa" matches at 0, 1 and 2, hence 3. In "ab cd" the starts 0, 1, 3 and 4
  // count. "^a" counts once because ^ stays tied to the start of the text, and empty text gives 0
  // even for a pattern that can match nothing.
  const CountCase counts[] = {
      {"aaaa", "aa", 3},      // overlapping
      {"ab cd", "[a-z]+", 4}, // each search restarts one byte after a match start
      {"aaa", "^a", 1},       {"", "a*", 0}, {"xyz", "a", 0},
  };
  for (const auto &c : counts)
    EXPECT_EQ(QCString(c.text).contains(QRegExp(c.pattern)), c.count) << c.text;
  EXPECT_EQ(QCString().contains(QRegExp("a")), 0);

  struct ReplaceCase
  {
    const char *text, *pattern, *with, *result;
  };
  // Unlike counting, replacing goes on after the end of a match, so "[a-z]*" turns "abc" into one
  // X. With x* an empty match is replaced before each byte and at the end, and the bytes between
  // are kept: "-a-b-c-".
  const ReplaceCase replaces[] = {
      {"A::@1::B@22", "@[0-9]+", "__anonymous__", "A::__anonymous__::B__anonymous__"},
      {"a1b22c", "[0-9]+", "", "abc"},
      {"a.b", ".", "\\1$&", "\\1$&\\1$&\\1$&"}, // the replacement is literal text
      {"abc", "[a-z]*", "X", "X"},
      {"abc", "x*", "-", "-a-b-c-"},
      {"aaa", "^a", "b", "baa"},
      {"no match", "[0-9]", "#", "no match"},
  };
  for (const auto &c : replaces)
  {
    QCString t(c.text);
    t.replace(QRegExp(c.pattern), c.with);
    EXPECT_EQ(t, QCString(c.result)) << c.text << " / " << c.pattern;
  }
  QCString t("a1");
  // A null replacement deletes the matched text, as an empty one does.
  t.replace(QRegExp("[0-9]"), nullptr);
  EXPECT_EQ(t, QCString("a"));
  QCString null;
  // Replacing in a null string must leave it null, not turn it into "" or "x".
  null.replace(QRegExp("^"), "x");
  EXPECT_TRUE(null.isNull());
}

TEST(QRegExpTest, CopiesShareTheCompiledPattern)
{
  QRegExp a("[0-9]+");
  QRegExp b = a;
  EXPECT_EQ(b.match("ab12"), 2);
  EXPECT_EQ(b.matchedLength(), 2);
  // Giving the original a new pattern must not reach the copy: on "12ab" the original now finds
  // the letter at 2, the copy still the digits at 0.
  a.setPattern("[a-z]");
  EXPECT_EQ(a.match("12ab"), 2);
  EXPECT_EQ(b.match("12ab"), 0); // the copy keeps its own pattern
  EXPECT_EQ(b.pattern(), QCString("[0-9]+"));
}

} // namespace
