/*
 * Exercises free functions on names, paths, comment text, languages and patterns, largely through
 * tables whose rows pair an input with its expected result. Some functions depend on global state
 * of Quorvex, here the HTML file extension and the tag file destinations; the tests that change it
 * restore or clear it at the end, so that later tests in the same process don't see it. The
 * identifier scan has no table of results: it is compared with a regular expression from every
 * start position.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "grouping.h"
#include "namehelpers.h"
#include "qfileinfo.h"
#include "qregexp.h"
#include "quorvex.h"

namespace
{
// A null QCString becomes an empty string here, because building a std::string from a null pointer
// is undefined. A check against "" therefore can't tell null from empty.
std::string str(const QCString &s) { return s.isNull() ? std::string() : std::string(s.data()); }
} // namespace

TEST(StripScope, Cases)
{
  // The cut comes after the last "::" that lies outside template brackets and parentheses. In
  // "A::B<C::D>::E" the one between C and D is skipped and the one before E counts, which leaves
  // "E"; "A<B::C>" has none outside its brackets and stays whole. The brackets in an operator's
  // name open or close no list.
  struct Case
  {
    const char *in, *expected;
  } cases[] = {
      {"A::B", "B"},
      {"A::B<C::D>::E", "E"},
      {"A<B::C>", "A<B::C>"},
      {"N::operator->", "operator->"},
      {"N::operator>>", "operator>>"},
      {"N::X<(a<<2)>", "X<(a<<2)>"},
      {"N::X<A<B::C> >", "X<A<B::C> >"},
      // ">>" closing two lists is two brackets, whichever way it is written
      {"detail::it_types<T*, enable_if_t<std::is_pointer<T*>::value>>",
       "it_types<T*, enable_if_t<std::is_pointer<T*>::value>>"},
      {"N::S<A, B<A::C>>", "S<A, B<A::C>>"},
      {"N::S<A, B<A::C> >", "S<A, B<A::C> >"},
      {"N::X<Y<Z<int>>>", "X<Y<Z<int>>>"},
      {"N::X<Y<A::B>>::f", "f"},
      {"A<B>::operator>>", "operator>>"},
      {"N::S<(a >> 1)>", "S<(a >> 1)>"},
      // comparisons and shifts written as operators in the arguments are no brackets
      {"n::Small< T, std::enable_if_t< sizeof(T)<=8 > >",
       "Small< T, std::enable_if_t< sizeof(T)<=8 > >"},
      {"n::Big< T, std::enable_if_t< 8 >=sizeof(T) > >",
       "Big< T, std::enable_if_t< 8 >=sizeof(T) > >"},
      {"n::S< (a >> 1), A::B >", "S< (a >> 1), A::B >"},
      {"n::S< (a > 1), A::B >", "S< (a > 1), A::B >"},
      {"n::S< 1<<2, A::B >", "S< 1<<2, A::B >"},
      {"N::operator<=", "operator<="},
      {"N::operator>=", "operator>="},
      {"N::operator<=>", "operator<=>"},
      {"A<B>::operator<", "operator<"},
      {"plain", "plain"},
      {"", ""},
  };
  for (const Case &c : cases) EXPECT_EQ(str(stripScope(c.in)), c.expected) << c.in;
}

TEST(AnonymousScopes, RemoveReplaceAndMarkers)
{
  // A marker is "@" followed by digits, so "mail@host" is left alone. The "::" that joined the
  // marker goes with it, at the start, middle or end of the name, and so do the blanks around it:
  // "A @3 B" becomes "AB".
  struct Case
  {
    const char *in, *expected;
  } removes[] = {
      {"A::@1::B", "A::B"},
      {"@1::B", "B"},
      {"A::@12", "A"},
      {"A::@1::@2::B", "A::B"},
      {"A @3 B", "AB"},
      {"mail@host", "mail@host"},
      {"", ""},
  };
  for (const Case &c : removes) EXPECT_EQ(str(removeAnonymousScopes(c.in)), c.expected) << c.in;

  EXPECT_EQ(str(replaceAnonymousScopes("N::@0::f")), "N::__anonymous__::f");
  // Each marker is replaced on its own and its number is lost, so @1 and @22 give the same text.
  EXPECT_EQ(str(replaceAnonymousScopes("@1::@22", "X")), "X::X");
  EXPECT_TRUE(replaceAnonymousScopes("").isEmpty());
  EXPECT_EQ(str(generateMarker(0)), "@0");
  EXPECT_EQ(str(generateMarker(42)), "@42");
}

TEST(PathHelpers, StripFromPathStripPathAndExtension)
{
  // Prefixes match in any letter case and the longest match wins, not the first in the list.
  // "/home/user/src/" leaves "a/b.h", where "/home/" would have left "User/Src/a/b.h".
  QStrList prefixes{"/home/", "/home/user/src/", "/HOME/USER/"};
  EXPECT_EQ(str(stripFromPath("/Home/User/Src/a/b.h", prefixes)), "a/b.h");
  EXPECT_EQ(str(stripFromPath("/opt/x.h", prefixes)), "/opt/x.h");
  // Two matching prefixes of equal length leave the same rest, whichever of them is taken.
  QStrList same{"/a/", "/A/"};
  EXPECT_EQ(str(stripFromPath("/a/f", same)), "f");

  // Both kinds of slash separate directories, and the last of either kind decides where the name
  // starts.
  EXPECT_EQ(str(stripPath("dir/sub\\file.h")), "file.h");
  EXPECT_EQ(str(stripPath("a\\b/c")), "c");
  EXPECT_EQ(str(stripPath("name")), "name");

  // The extension keeps its dot and is looked for in the last path component, so the dot in
  // "lib.formats/vec" doesn't count. With several dots the last one decides: "x.tar.gz" gives
  // ".gz".
  EXPECT_EQ(str(fileExtension("a/b.cpp")), ".cpp");
  EXPECT_EQ(str(fileExtension("lib.formats/vec")), "");
  EXPECT_EQ(str(fileExtension("Boost.Format/x.tar.gz")), ".gz");
  EXPECT_EQ(str(fileExtension("a.")), ".");
  EXPECT_EQ(str(fileExtension("name")), "");

  // The setting is global, so it is saved here and put back below. The EXPECT checks in between
  // don't leave the test when they fail, so the restoring line is still reached.
  QCString saved = Quorvex::htmlFileExtension;
  Quorvex::htmlFileExtension = ".html";
  EXPECT_EQ(str(stripExtension("index.html")), "index");
  EXPECT_EQ(str(stripExtension("index.HTML")), "index.HTML");
  EXPECT_EQ(str(stripExtension("index.htm")), "index.htm");
  Quorvex::htmlFileExtension = saved;
}

TEST(GuessSection, ByEnding)
{
  // Letter case is ignored and the last ending decides: "a.hpp.bak" gives 0 although ".hpp" occurs
  // in it.
  struct Case
  {
    const char *name;
    int expected;
  } cases[] = {
      {"main.CPP", 0x400000}, {"x.inl", 0x400000}, {"a.c++", 0x400000}, {"t.xml", 0x400000},
      {"x.hpp", 0x800000},    {"y.idl", 0x800000}, {"z.H", 0x800000},   {"readme.txt", 0},
      {"Makefile", 0},        {"a.hpp.bak", 0},
  };
  for (const Case &c : cases) EXPECT_EQ(guessSection(c.name), c.expected) << c.name;
}

TEST(FilterCRLF, NormalisesLineEndsAndInnerNuls)
{
  // Inputs with a NUL need an explicit length, since a std::string built from a plain literal
  // would end at the first NUL. In "\r\r\n" the first "\r" is a line end of its own and "\r\n" is
  // one more, which gives two line feeds.
  struct Case
  {
    std::string in, expected;
  } cases[] = {
      {std::string("a\r\nb\rc", 6), "a\nb\nc"},
      {std::string("a\0b\n", 4), "a b\n"},
      {std::string("ab\0\0", 4), std::string("ab\0\0", 4)}, // the last two bytes stay
      {std::string("\r\r\n", 3), "\n\n"},
      {"", ""},
  };
  for (const Case &c : cases)
  {
    // The filter rewrites the buffer in place and returns the new length. Bytes past n are left
    // over from the longer input, so the comparison stops at n.
    std::string buf = c.in;
    int n = filterCRLF(buf.data(), (int)buf.size());
    EXPECT_EQ(buf.substr(0, (size_t)n), c.expected);
  }
}

TEST(Words, ContainsAndRemove)
{
  EXPECT_TRUE(containsWord("unsigned int", "int"));
  EXPECT_FALSE(containsWord("unsigned int", "sign"));
  EXPECT_TRUE(containsWord("x2int", "int")); // a digit ends a word
  EXPECT_TRUE(containsWord("\xC3\xA4x y", "\xC3\xA4x"));
  EXPECT_FALSE(containsWord("", "int"));

  // One blank next to the word goes with it, so "static inline int" doesn't end up with two blanks
  // in the middle. In "inlined inline" the longer first word is passed over and the second is
  // removed.
  struct Case
  {
    const char *in, *word;
    bool found;
    const char *expected;
  } cases[] = {
      {"static inline int", "inline", true, "static int"},
      {"inline int", "inline", true, "int"},
      {"int inline", "inline", true, "int"},
      {"inlined inline", "inline", true, "inlined"},
      {"const", "const", true, ""},
      {"constant", "const", false, "constant"},
  };
  for (const Case &c : cases)
  {
    // The word is removed from the string passed in, so every row works on a fresh copy.
    QCString s = c.in;
    EXPECT_EQ(findAndRemoveWord(s, c.word), c.found) << c.in;
    EXPECT_EQ(str(s), c.expected) << c.in;
  }
}

TEST(StripLeadingAndTrailingEmptyLines, Cases)
{
  // lines counts the empty lines dropped in front; those dropped at the end don't move the line
  // number. For "\n\ntext\n" that is 2, so docLine goes from 10 to 12. A line of blanks is empty
  // too, but the indentation of the first line with text stays.
  struct Case
  {
    const char *in, *expected;
    int lines;
  } cases[] = {
      {"\n\ntext\n", "text", 2},
      {"  text  ", "  text  ", 0},
      {" \n  a\n  b  \n \n", "  a\n  b  ", 1},
      {"text\n\n", "text", 0},
      {"\n \n", "", 2},
  };
  for (const Case &c : cases)
  {
    // Starting at 10 shows that the count is added to the line number passed in rather than stored
    // over it.
    int docLine = 10;
    EXPECT_EQ(str(stripLeadingAndTrailingEmptyLines(c.in, docLine)), c.expected) << c.in;
    EXPECT_EQ(docLine, 10 + c.lines) << c.in;
  }
  int docLine = 0;
  EXPECT_TRUE(stripLeadingAndTrailingEmptyLines(QCString(), docLine).isEmpty());
}

TEST(ExternalRef, LocalUnknownAndTagFileDestinations)
{
  Quorvex::tagDestinationDict.clear();
  Quorvex::tagDestinationDict.insert("other.tag", "../other/html");
  Quorvex::tagDestinationDict.insert("abs.tag", "http://x.org/doc/");
  Quorvex::tagDestinationDict.insert("bad\".tag", "http://x.org/\"><script>");
  Quorvex::tagDestinationDict.insert("empty.tag", "");
  // With href true the result is the bare destination, otherwise an attribute with the tag file's
  // name, a colon and the destination, closed by a quote and a blank. A relative destination gets
  // rel in front: "../" and "../other/html" give "../../other/html/", with a slash added at the
  // end. An absolute URL takes no rel, and its final slash isn't doubled. In the attribute, quotes
  // and angle brackets are escaped so that they can't end it early.
  struct Case
  {
    const char *rel, *ref;
    bool href;
    const char *expected;
  } cases[] = {
      {"../", "", true, "../"},
      {"../", "", false, "../"},
      {"../", "unknown.tag", true, ""},
      {"../", "other.tag", true, "../../other/html/"},
      {"", "other.tag", true, "../other/html/"},
      {"../", "abs.tag", true, "http://x.org/doc/"},
      {"../", "other.tag", false, "quorvex=\"other.tag:../../other/html/\" "},
      {"../", "bad\".tag", false,
       "quorvex=\"bad&quot;.tag:http://x.org/&quot;&gt;&lt;script&gt;/\" "},
      {"../", "empty.tag", true, ""},
      {"../", "empty.tag", false, "quorvex=\"empty.tag:\" "},
  };
  for (const Case &c : cases)
  {
    EXPECT_EQ(str(externalRef(c.rel, c.ref, c.href)), c.expected) << c.ref << " " << c.href;
  }
  Quorvex::tagDestinationDict.clear();
}

TEST(ExtractBlock, Cases)
{
  // The block runs from the line after the first marker up to the start of the line that holds the
  // second, so the marker lines themselves are left out. Without a second marker the result is
  // empty.
  struct Case
  {
    const char *text, *expected;
  } cases[] = {
      {"head\n//! [x]\nline1\nline2\n//! [x]\ntail\n", "line1\nline2\n"},
      {"//! [x]\n//! [x]\n", ""},
      {"a //! [x] b //! [x]\nrest\n", "rest\n"},    // both on one line: to the end
      {"//! [x]\nbody\n//! [x]", "body\n//! [x]"},  // last marker line has no line feed
      {"x\n//! [x] y //! [x]", "//! [x] y //! [x]"}, // both on a last line without line feed
      {"//! [x]\nonly one\n", ""},
      {"no marker", ""},
  };
  for (const Case &c : cases) EXPECT_EQ(str(extractBlock(c.text, "//! [x]")), c.expected) << c.text;
}

TEST(Languages, NamesAndSeparators)
{
  EXPECT_EQ(str(langToString(SrcLangExt_CSharp)), "C#");
  EXPECT_EQ(str(langToString(SrcLangExt_ObjC)), "Objective-C");
  EXPECT_EQ(str(langToString(SrcLangExt_JS)), "Javascript");
  EXPECT_EQ(str(langToString((SrcLangExt)0x3)), "Unknown");
  // classScope matters for PHP, which joins namespaces with a backslash but class members with
  // "::".
  struct Case
  {
    SrcLangExt lang;
    bool classScope;
    const char *sep;
  } cases[] = {
      {SrcLangExt_Java, false, "."},  {SrcLangExt_CSharp, true, "."}, {SrcLangExt_Python, false, "."},
      {SrcLangExt_VHDL, false, "."},  {SrcLangExt_PHP, false, "\\"},  {SrcLangExt_PHP, true, "::"},
      {SrcLangExt_Cpp, false, "::"}, {SrcLangExt_Unknown, false, "::"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(str(getLanguageSpecificSeparator(c.lang, c.classScope)), c.sep) << c.lang;
}

TEST(Grouping, CommandNames)
{
  EXPECT_STREQ(Grouping::getGroupPriName(Grouping::GROUPING_LOWEST), "@weakgroup");
  EXPECT_STREQ(Grouping::getGroupPriName(Grouping::GROUPING_AUTO_ADD), "@addtogroup");
  EXPECT_STREQ(Grouping::getGroupPriName(Grouping::GROUPING_AUTO_DEF), "@defgroup");
  EXPECT_STREQ(Grouping::getGroupPriName(Grouping::GROUPING_INGROUP), "@ingroup");
  // The cast makes a value that is none of the named priorities, to reach the fallback text.
  EXPECT_STREQ(Grouping::getGroupPriName((Grouping::GroupPri_t)9), "???");
  EXPECT_STREQ(groupDocCommand(0), "\\defgroup");
  EXPECT_STREQ(groupDocCommand(1), "\\addtogroup");
  EXPECT_STREQ(groupDocCommand(2), "\\weakgroup");
  EXPECT_STREQ(groupDocCommand(7), "unknown group command");
  // With true the number of the command selects the priority; with false, command 0 gives the
  // lowest priority instead of GROUPING_AUTO_DEF.
  EXPECT_EQ(groupDocGroupingPri(true, 0), Grouping::GROUPING_AUTO_DEF);
  EXPECT_EQ(groupDocGroupingPri(true, 1), Grouping::GROUPING_AUTO_ADD);
  EXPECT_EQ(groupDocGroupingPri(true, 2), Grouping::GROUPING_AUTO_WEAK);
  EXPECT_EQ(groupDocGroupingPri(false, 0), Grouping::GROUPING_LOWEST);
}

TEST(YearToString, IsTheCurrentYear)
{
  // The result depends on the clock of the machine, so a wide range is checked instead of a fixed
  // year.
  int y = yearToString().toInt();
  EXPECT_GE(y, 2024);
  EXPECT_LT(y, 3000);
}

TEST(GetFilterFromList, FirstWholeNameMatchWins)
{
  // An entry without "=" is passed over. "src/main.c" matches both "*.c" entries and gets the
  // command of the earlier one.
  QStrList filters{"no equals sign", "*.c=sed -e s/a/b/", "*.h=hfilter", "*.c=second"};
  struct Case
  {
    const char *name;
    bool found;
    const char *command;
  } cases[] = {
      {"src/main.c", true, "sed -e s/a/b/"}, // a command line, not one quoted program name
      {"x.h", true, "hfilter"},
      {"main.cpp", false, ""},               // the wildcard must match the whole name
      {"c", false, ""},
  };
  for (const Case &c : cases)
  {
    // found starts as the opposite of the expected value, so a call that never sets it fails the
    // check below.
    bool found = !c.found;
    EXPECT_EQ(str(getFilterFromList(c.name, filters, found)), c.command) << c.name;
    EXPECT_EQ(found, c.found) << c.name;
  }
  bool found = true;
  EXPECT_TRUE(getFilterFromList("a.c", QStrList(), found).isEmpty());
  EXPECT_FALSE(found);
}

TEST(PatternMatch, NamePathAndAbsolutePath)
{
  QStrList pats{"", "*.cpp=ignored", "*/internal/*", "README"};
  struct Case
  {
    const char *file;
    bool expected;
  } cases[] = {
      {"src/a.cpp", true},             // by name
      {"src/a.CPP", false},            // case-sensitive
      {"lib/internal/x.h", true},      // by path as given
      {"internal/y.h", true},          // by absolute path
      {"docs/README", true},
      {"docs/README.md", false},
      {"src/a.h", false},
  };
  for (const Case &c : cases) EXPECT_EQ(patternMatch(QFileInfo(c.file), &pats), c.expected) << c.file;
  EXPECT_FALSE(patternMatch(QFileInfo("a.cpp"), nullptr));
}

// The scan stands in for the pattern below in the type substitutions: both must find the same
// word from every position, digits, scope colons, UTF-8 bytes and all.
TEST(FindIdentifier, AgreesWithTheIdentifierPatternFromEveryPosition)
{
  const QRegExp re("[a-z_A-Z\\x80-\\xFF][a-z_A-Z0-9\\x80-\\xFF]*");
  // A digit can't start an identifier but can continue one: in "9lives x2" the scan from 0 finds
  // "lives" at 1 with length 5. A start inside a word finds the rest of it, so "const T &" from 2
  // gives "nst".
  const char *texts[] = {"",           "   ",          "T",        "const T &",
                         "9lives x2",  "A::B<C, D*>", "_a1_ $b",  "\xC3\xA4rger<\xE2\x82\xAC>",
                         "x-y+z;",     "((int))",     "0x1F ULL", "vector<pair<K,V>>"};
  for (const char *t : texts)
  {
    int n = (int)strlen(t);
    // The end position n is included, where nothing is left to scan and both searches must give
    // -1.
    for (int from = 0; from <= n; from++)
    {
      // Neither search can yield a length of -7, so a length that only one of them sets shows up
      // as a difference. Lengths are compared only after a match.
      int len = -7, reLen = -7;
      int at = findIdentifier(t, from, &len);
      int reAt = re.match(t, from, &reLen);
      EXPECT_EQ(at, reAt) << '"' << t << "\" from " << from;
      if (reAt != -1) EXPECT_EQ(len, reLen) << '"' << t << "\" from " << from;
    }
  }
  int len = 0;
  EXPECT_EQ(findIdentifier(nullptr, 0, &len), -1);
}
