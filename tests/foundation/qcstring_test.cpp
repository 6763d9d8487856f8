/*
 * Pins down what QCString, QGString, QCStringHash and qHashBytes give for ordinary and boundary
 * input, with the difference between a null and an empty string coming back in many places.
 * Several tests fill a table whose results are computed while it is initialised, and a loop then
 * compares each row and names the one that fails. Where a table cannot reach far enough, a
 * std::string driven by the same steps, or a second way to compute the same text, serves as the
 * reference. The tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "qcstring.h"

TEST(QCString, NullVersusEmptyAcrossConstructors)
{
  // Truncating yields a string that is empty yet not null, which building from "" does not. The
  // two asserts are fatal because the copy row in the table would prove nothing if this string
  // were already null.
  QCString nonNullEmpty("x");
  nonNullEmpty.truncate(0);
  ASSERT_FALSE(nonNullEmpty.isNull());
  ASSERT_TRUE(nonNullEmpty.isEmpty());

  struct Case
  {
    const char *what;
    QCString s;
  } cases[] = {
      {"default", QCString()},
      {"from empty literal", QCString("")},
      {"from null pointer", QCString((const char *)nullptr)},
      {"copy of non-null empty", QCString(nonNullEmpty)},
      {"left(0)", QCString("abc").left(0)},
      {"maxlen 0", QCString("abc", 0)},
      {"size 0", QCString(0)},
      {"mid past end", QCString("abcdef").mid(6)},
      {"strip of blanks", QCString(" \t\n ").stripWhiteSpace()},
      {"simplify of blanks", QCString(" \t\n ").simplifyWhiteSpace()},
      {"sum of nulls", QCString() + QCString()},
  };
  // Copying drops the distinction: nonNullEmpty goes in non-null and its copy comes out null. A
  // null string must still answer length() with 0.
  for (const auto &c : cases)
  {
    EXPECT_TRUE(c.s.isNull()) << c.what;
    EXPECT_TRUE(c.s.isEmpty()) << c.what;
    EXPECT_EQ(c.s.length(), 0u) << c.what;
  }

  // Assignment normalises as construction does: both "" and a non-null empty string turn the
  // target null.
  QCString assigned("a");
  assigned = "";
  EXPECT_TRUE(assigned.isNull());
  assigned = nonNullEmpty;
  EXPECT_TRUE(assigned.isNull());

  // in-place operations that may leave a non-null empty string
  QCString r("abc");
  // Removing all three characters keeps the string non-null, whereas left(0) gives a null one.
  r.remove(0, 3);
  EXPECT_FALSE(r.isNull());
  EXPECT_TRUE(r.isEmpty());
  QCString p("pre");
  EXPECT_TRUE(p.stripPrefix("pre"));
  EXPECT_FALSE(p.isNull());
  QCString a;
  // Appending an empty text adds no characters but still turns a null string into a non-null one.
  a += "";
  EXPECT_FALSE(a.isNull());
  EXPECT_TRUE(a.isEmpty());
  QCString rs("abc");
  // The size given to resize() counts the terminating NUL, so 1 leaves room for the terminator
  // alone.
  rs.resize(1);
  EXPECT_FALSE(rs.isNull());
  EXPECT_TRUE(rs.isEmpty());
}

TEST(QCString, EqualityTellsNullFromEmpty)
{
  QCString null;
  QCString emptyBuf("z");
  emptyBuf.truncate(0);
  // A null string equals another null string or a null pointer, but not an empty text. A
  // comparison with "" therefore misses null strings, while isEmpty() covers both.
  EXPECT_FALSE(null == "");
  EXPECT_TRUE(null != "");
  EXPECT_TRUE(null == QCString());
  EXPECT_TRUE(null == (const char *)nullptr);
  EXPECT_FALSE(null == emptyBuf);
  EXPECT_TRUE(emptyBuf == "");
  EXPECT_TRUE(QCString("a") == "a");
  EXPECT_TRUE("a" == QCString("a"));
  EXPECT_TRUE(QCString("a") != "b");
  EXPECT_TRUE(QCString("a") < QCString("b"));
  EXPECT_TRUE(QCString("\xe9") > QCString("z")); // unsigned byte order
  EXPECT_TRUE(QCString("ab") <= "ab");
  EXPECT_TRUE(QCString("ab") >= "aa");
}

TEST(QCString, FindBoundaries)
{
  // With six characters, a character search that starts at -1 or 6 fails. The empty needle matches
  // at the start index itself up to the length, so 6 succeeds and 7 does not. In a null string not
  // even the empty needle is found.
  QCString s("abcdef");
  struct Case
  {
    int got, expected;
  } cases[] = {
      {s.find('a', -1), -1},
      {s.find('a', 6), -1},
      {s.find('f', 5), 5},
      {s.find('c'), 2},
      {s.find('C', 0, false), 2},
      {s.find('C'), -1},
      {s.find("", 3), 3},
      {s.find("", 6), 6},
      {s.find("", 7), -1},
      {s.find("cd"), 2},
      {s.find("CD", 0, false), 2},
      {s.find("cd", 3), -1},
      {s.find((const char *)nullptr), -1},
      {QCString().find('a'), -1},
      {QCString().find(""), -1},
      {s.find(QCString("ef")), 4},
  };
  for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); i++)
    EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
}

TEST(QCString, FindRevBoundaries)
{
  // The last place where a needle of 2 fits into 4 characters is 4 - 2 = 2. Index -1 starts there,
  // index 1 passes over that match and finds the one at 0, and index 5 lies beyond the length and
  // gives -1.
  QCString s("abab");
  struct Case
  {
    int got, expected;
  } cases[] = {
      {s.findRev("ab"), 2},
      {s.findRev("ab", 1), 0},
      {s.findRev("ab", 3), 2}, // too large to fit: starts at length - strlen
      {s.findRev("ab", 5), -1},
      {s.findRev("ababab"), -1},
      {s.findRev("AB", -1, false), 2},
      {s.findRev('a'), 2},
      {s.findRev('a', 1), 0},
      {s.findRev('a', 5), -1},
      {s.findRev('B', -1, false), 3},
      {QCString().findRev('a'), -1},
      {QCString().findRev("a"), -1},
  };
  for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); i++)
    EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
}

// findRev against a plain scan from the end, over texts where the first byte of the needle
// occurs often and the needle fits only in places, at every start index.
TEST(QCString, FindRevAgreesWithAScanFromTheEnd)
{
  // Reference for the character form. An index equal to the length is pulled back to the last
  // character, and a larger one gives up: in "a::" index 3 scans from 2, index 4 returns -1.
  auto scanChar = [](const std::string &t, char c, int index) {
    int len = (int)t.size();
    if (len == 0 || index > len) return -1;
    if (index < 0 || index == len) index = len - 1;
    for (int i = index; i >= 0; i--)
      if (t[(size_t)i] == c) return i;
    return -1;
  };
  // Reference for the text form. Needles longer than the text are refused first, so len - sl
  // cannot go negative in the clamp below. An empty needle matches at once where the scan starts:
  // in "::" index -1 gives 2, the length.
  auto scanText = [](const std::string &t, const std::string &n, int index) {
    int len = (int)t.size(), sl = (int)n.size();
    if (index > len || sl > len) return -1;
    if (index < 0 || index > len - sl) index = len - sl;
    for (int i = index; i >= 0; i--)
      if (t.compare((size_t)i, (size_t)sl, n) == 0) return i;
    return -1;
  };
  // The long runs of colons make the first byte of "::a" occur almost everywhere, while the needle
  // itself matches just once, at 298 in the 301 characters of the first run, and nowhere in the
  // second.
  const std::string texts[] = {"", ":", "a", "::", ":::", "a::b::c", "java::util::Map<K,V>",
                               "x:y::z:", std::string(300, ':') + "a", "a" + std::string(200, ':'),
                               "aXbXXbXXXb"};
  const std::string needles[] = {":", "::", "a", "b", "Xb", "XXb", "c", "zz", "::a", "a::b::c"};
  for (const auto &t : texts)
  {
    QCString s(t.c_str());
    int len = (int)t.size();
    // For short texts some of these coincide or drop below -1: the empty text gives -2 for len -
    // 2, which has to act like -1. The last one, len + 1, must be refused.
    for (int index : {-1, 0, 1, 2, len / 2, len - 2, len - 1, len, len + 1})
    {
      for (const auto &n : needles)
      {
        EXPECT_EQ(s.findRev(n.c_str(), index), scanText(t, n, index))
            << "'" << t << "' '" << n << "' " << index;
        EXPECT_EQ(s.findRev(n[0], index), scanChar(t, n[0], index))
            << "'" << t << "' '" << n[0] << "' " << index;
      }
      // The empty text makes s null, and for an index of 0 or below the expected result is 0 here,
      // although find("") on a null string gives -1.
      EXPECT_EQ(s.findRev("", index), scanText(t, "", index)) << "'" << t << "' " << index;
      // The terminator is not part of the text, so a search for it must fail even when it starts
      // at the length.
      EXPECT_EQ(s.findRev('\0', index), -1) << "'" << t << "' " << index;
    }
  }
}

TEST(QCString, ContainsCountsOverlapping)
{
  // "aa" starts at 0, 1 and 2 in "aaaa". After a match the count goes on one character further,
  // not past the whole needle.
  EXPECT_EQ(QCString("aaaa").contains("aa"), 3);
  EXPECT_EQ(QCString("aaa").contains("aa"), 2);
  EXPECT_EQ(QCString("aAaA").contains("aa", false), 3);
  EXPECT_EQ(QCString("abcabc").contains('b'), 2);
  EXPECT_EQ(QCString("aBcb").contains('b', false), 2);
  EXPECT_EQ(QCString().contains('a'), 0);
  EXPECT_EQ(QCString().contains("a"), 0);
  // An empty needle counts as 0, although find() does locate it.
  EXPECT_EQ(QCString("abc").contains(""), 0);
}

TEST(QCString, PartsAndBounds)
{
  QCString s("abcdef");
  EXPECT_EQ(s.left(2), "ab");
  EXPECT_EQ(s.left(100), "abcdef");
  EXPECT_EQ(s.right(2), "ef");
  EXPECT_EQ(s.right(100), "abcdef");
  // A part without characters comes back null, not as a non-null empty string; the same goes for
  // mid() at the end of the text.
  EXPECT_TRUE(s.right(0).isNull());
  EXPECT_EQ(s.mid(2), "cdef");
  EXPECT_TRUE(s.mid(6).isNull());
  EXPECT_EQ(s.mid(4, 10), "ef");
  EXPECT_EQ(s.mid(1, 2), "bc");
  EXPECT_TRUE(QCString().mid(0).isNull());
  EXPECT_EQ(QCString("aBc").upper(), "ABC");
  EXPECT_EQ(QCString("aBc").lower(), "abc");
  // Here the inner run of blanks and newline shrinks to one blank as well; stripWhiteSpace() below
  // touches the two ends only.
  EXPECT_EQ(QCString(" \t a  \n b\r\n").simplifyWhiteSpace(), "a b");
  EXPECT_EQ(QCString("\t a b \n").stripWhiteSpace(), "a b");
  EXPECT_EQ(QCString("ab").stripWhiteSpace(), "ab");
}

TEST(QCString, EditingInPlace)
{
  // Inserting past the end pads with blanks up to the index: "ab" with x at 5 gets blanks at 2, 3
  // and 4. A null pointer or a NUL character inserts nothing, and a removal that asks for more
  // than there is stops at the end.
  struct Case
  {
    const char *what;
    QCString got;
    const char *expected;
  } cases[] = {
      {"insert char past end", QCString("ab").insert(5, 'x'), "ab   x"},
      {"insert middle", QCString("ad").insert(1, "bc"), "abcd"},
      {"insert at end", QCString("ab").insert(2, "c"), "abc"},
      {"insert into null", QCString().insert(0, "x"), "x"},
      {"insert null", QCString("ab").insert(1, (const char *)nullptr), "ab"},
      {"insert NUL char", QCString("ab").insert(1, '\0'), "ab"},
      {"remove past end", QCString("abcdef").remove(1, 100), "a"},
      {"remove at end", QCString("abcdef").remove(6, 1), "abcdef"},
      {"remove zero", QCString("abcdef").remove(2, 0), "abcdef"},
      {"remove middle", QCString("abcdef").remove(1, 2), "adef"},
      {"replace", QCString("abcdef").replace(1, 2, "XYZ"), "aXYZdef"},
      {"prepend", QCString("bc").prepend("a"), "abc"},
      {"append", QCString("ab").append("c"), "abc"},
      {"append char", QCString("ab") += 'c', "abc"},
      {"append null", QCString("ab").append(nullptr), "ab"},
  };
  for (const auto &c : cases) EXPECT_STREQ(c.got.data(), c.expected) << c.what;

  // The source lies in the string being edited, so it must not be read after the edit has shifted
  // it. The insertion into "abab" has to give a + abab + bab.
  QCString self("ab");
  self += self.data();
  EXPECT_EQ(self, "abab");
  self.insert(1, self.data());
  EXPECT_EQ(self, "aababbab");

  QCString pre("prefix.rest");
  // The prefix counts at the start only, so "rest" fails although the text ends with it. An empty
  // prefix succeeds and removes nothing, which leaves "prefix." in place for the call after it.
  EXPECT_FALSE(pre.stripPrefix("rest"));
  EXPECT_FALSE(pre.stripPrefix(nullptr));
  EXPECT_TRUE(pre.stripPrefix(""));
  EXPECT_TRUE(pre.stripPrefix("prefix."));
  EXPECT_EQ(pre, "rest");
  EXPECT_FALSE(QCString().stripPrefix("a"));
}

// Assignment writes into the buffer it has when the text fits and appending keeps room
// ahead, so texts taken from the string itself and texts of changing length must come out right.
TEST(QCString, ReassignedAndGrownTextsStayExact)
{
  QCString s("abcdef");
  s = s.data() + 2; // the source lies inside the buffer being written
  EXPECT_EQ(s, "cdef");
  s = s.data();
  EXPECT_EQ(s, "cdef");
  // s holds "cdef" by now, so the pointer is at its terminating NUL: the source reads as empty and
  // the assignment makes s null.
  s = s.data() + 4;
  EXPECT_TRUE(s.isNull());

  // a copy taken before a reassignment keeps its own text
  QCString t("longer text");
  QCString copy = t;
  // If copy shared a buffer with t, writing in place here would change copy too.
  t = "x";
  EXPECT_EQ(copy, "longer text");
  EXPECT_EQ(t, "x");
  EXPECT_EQ(t.length(), 1u);
  t = "longer text again";
  EXPECT_EQ(t, "longer text again");

  std::string expected;
  QCString g;
  // Pieces of five characters and of one, each followed by a letter, make the length grow in
  // uneven steps up to 100 * 6 + 200 * 2 = 1000.
  for (int i = 0; i < 300; i++)
  {
    const char *piece = i % 3 == 0 ? "word " : "x";
    g += piece;
    g += (char)('a' + i % 26);
    expected += piece;
    expected += (char)('a' + i % 26);
  }
  EXPECT_EQ(g.str(), expected);
  // appending part of itself, both when the buffer has room and when it must grow
  g = "0123456789";
  for (int i = 0; i < 8; i++)
  {
    // The text is saved first because g is both source and target. Each round turns n characters
    // into 2n - 5: 10, 15, 25 and so on up to 1285.
    std::string before = g.str();
    g += g.data() + 5;
    EXPECT_EQ(g.str(), before + before.substr(5)) << i;
  }
  // a long text reassigned a short one and grown again
  QCString big(std::string(5000, 'y'));
  // The next append has to start right after "ab", not behind what the 5000 characters may have
  // left in the buffer.
  big = "ab";
  EXPECT_EQ(big.length(), 2u);
  big += std::string(3000, 'z').c_str();
  EXPECT_EQ(big.str(), "ab" + std::string(3000, 'z'));
}

TEST(QCString, SizingAndFill)
{
  // The size counts the terminating NUL, so 4 gives three blanks. The second argument of fill()
  // counts characters instead: 5 gives five of them, and 0 a null string.
  QCString s(4);
  EXPECT_EQ(s, "   ");
  s.fill('x');
  EXPECT_EQ(s, "xxx");
  s.fill('y', 5);
  EXPECT_EQ(s, "yyyyy");
  s.fill('z', 0);
  EXPECT_TRUE(s.isNull());
  QCString t("abcdef");
  t.truncate(3);
  EXPECT_EQ(t, "abc");
  // Size 0 leaves no room even for the terminator and gives null, whereas size 1 gives a non-null
  // empty string.
  t.resize(0);
  EXPECT_TRUE(t.isNull());

  // length follows writes through data()
  QCString buf(10);
  // Size 10 means nine blanks. The NUL at index 3 ends the text there, and length() must say 3,
  // not 9.
  buf.at(3) = '\0';
  EXPECT_EQ(buf.length(), 3u);
}

TEST(QCString, SprintfLimit)
{
  std::string big(5000, 'x');
  QCString s;
  s.sprintf("%s", big.c_str());
  // Longer output is cut without an error: 4094 of the 5000 characters remain.
  EXPECT_EQ(s.length(), 4094u);
  s.sprintf("%d-%s", 42, "a");
  EXPECT_EQ(s, "42-a");
  // Only emptiness is asked for; whether the result is null stays open.
  s.sprintf("%s", "");
  EXPECT_TRUE(s.isEmpty());
}

TEST(QCString, Numbers)
{
  QCString s;
  EXPECT_EQ(s.setNum(-42L), "-42");
  EXPECT_EQ(s.setNum(0u), "0");
  EXPECT_EQ(s.setNum((short)-7), "-7");
  // This is 2^32 - 1, which would print as -1 if it passed through a signed 32-bit int.
  EXPECT_EQ(s.setNum(4294967295u), "4294967295");

  // The whole text must be a decimal number, with blanks around it allowed: "4x" and "0x10" fail
  // as a whole rather than yielding 4 or 0 with success. A failure returns 0, so only ok tells it
  // from a real zero.
  struct Case
  {
    const char *text;
    bool ok;
    int value;
  } cases[] = {
      {"42", true, 42},   {"-42", true, -42},         {" 7 ", true, 7},
      {"4x", false, 0},   {"", false, 0},             {"x", false, 0},
      {"+3", true, 3},    {"99999999999", false, 0},  {"0x10", false, 0},
  };
  for (const auto &c : cases)
  {
    // Starting from the opposite of the expected flag catches a toInt() that leaves ok unwritten.
    bool ok = !c.ok;
    int v = QCString(c.text).toInt(&ok);
    EXPECT_EQ(ok, c.ok) << c.text;
    EXPECT_EQ(v, c.value) << c.text;
  }
  bool ok;
  // Values outside the target type are refused, not wrapped: in 16 bits 70000 would otherwise turn
  // into 70000 - 65536 = 4464. The largest one that fits, 65535, is accepted.
  EXPECT_EQ(QCString("-1").toUInt(&ok), 0u);
  EXPECT_FALSE(ok);
  EXPECT_EQ(QCString("70000").toShort(&ok), 0);
  EXPECT_FALSE(ok);
  EXPECT_EQ(QCString("65535").toUShort(&ok), 65535);
  EXPECT_TRUE(ok);
  EXPECT_EQ(QCString().toLong(&ok), 0);
  EXPECT_FALSE(ok);
}

TEST(QCString, Concatenation)
{
  EXPECT_EQ(QCString("a") + "b", "ab");
  EXPECT_EQ("a" + QCString("b"), "ab");
  EXPECT_EQ(QCString("a") + 'b', "ab");
  EXPECT_EQ('a' + QCString("b"), "ab");
  // A null side adds nothing, and the other side comes out unchanged.
  EXPECT_EQ(QCString() + "b", "b");
  EXPECT_EQ(QCString("a") + QCString(), "a");
}

// A temporary on the left of + gives the same result as a named string there, null or not,
// whatever the right side is (including a right side inside the temporary's own buffer).
TEST(QCString, ConcatenationOntoATemporaryMatchesTheCopyingForm)
{
  auto nonNullEmpty = [] {
    QCString e("x");
    e.truncate(0);
    return e;
  };
  // Nullness is compared apart from the text, so that a null result on one side and an empty one
  // on the other counts as a difference.
  auto same = [](const QCString &a, const QCString &b) {
    return a.isNull() == b.isNull() && qstrcmp(a.data(), b.data()) == 0;
  };
  auto grown = [] {
    QCString g;
    for (int i = 0; i < 40; i++) g += "ab"; // room ahead of its text
    return g;
  };
  const char *rights[] = {nullptr, "", "x", "::", "a longer right side than the left one"};
  // These are functions, not strings, because + may use up the temporary on its left: every
  // expression below needs a fresh one.
  std::function<QCString()> lefts[] = {[] { return QCString(); }, nonNullEmpty,
                                       [] { return QCString("a"); },
                                       [] { return QCString("Scope::Name"); }, grown};
  for (size_t l = 0; l < sizeof(lefts) / sizeof(lefts[0]); l++)
  {
    for (const char *r : rights)
    {
      // A named const string cannot give up its buffer, so + has to take the copying form here.
      const QCString left = lefts[l]();
      const QCString right(r);
      std::string what = std::to_string(l) + " + " + (r ? r : "(null)");
      EXPECT_TRUE(same(lefts[l]() + r, left + r)) << what;
      EXPECT_TRUE(same(lefts[l]() + right, left + right)) << what;
    }
    for (char c : {'c', '\0'})
    {
      const QCString left = lefts[l]();
      EXPECT_TRUE(same(lefts[l]() + c, left + c)) << l << " + char " << (int)c;
      // the copying form: a copy of the left side with the character appended
      QCString byHand(left);
      // This third route guards against both forms of + agreeing on the same wrong text.
      byHand += c;
      EXPECT_TRUE(same(left + c, byHand)) << l << " + char " << (int)c;
    }
  }
  // a chain, and a right side that lies in the temporary's buffer
  EXPECT_EQ(QCString("ns") + "::" + QCString("Cls") + "::" + "member" + '(' + ')',
            "ns::Cls::member()");
  QCString t("abc");
  // std::move() itself moves nothing, it only allows + to take over the buffer. The right side
  // points into that same buffer, so its text must survive any growth of it.
  QCString r = std::move(t) + t.data();
  EXPECT_EQ(r, "abcabc");
  QCString u("tail");
  const char *inside = u.data() + 2;
  QCString v = std::move(u) + inside;
  EXPECT_EQ(v, "tailil");
}

TEST(QCString, Duplicate)
{
  QCString s;
  s.duplicate("abcdef", 3);
  EXPECT_EQ(s, "abc");
  // The escape ends before c, which is no octal digit, so the five bytes are a, b, NUL, c, d. All
  // five are offered, but the text ends at the NUL.
  s.duplicate("ab\0cd", 5);
  EXPECT_EQ(s, "ab");
  s.duplicate("x", 0);
  EXPECT_TRUE(s.isNull());
}

TEST(QGString, CapacityRule)
{
  // The capacity is the length plus one for the terminator, rounded up to a multiple of 64: 63 + 1
  // fits into 64, 64 + 1 needs 128, and 128 + 1 needs 192.
  struct Case
  {
    uint len, cap;
  } cases[] = {{0, 64}, {1, 64}, {63, 64}, {64, 128}, {127, 128}, {128, 192}};
  for (const auto &c : cases) EXPECT_EQ(QGString::capacityFor(c.len), c.cap) << c.len;

  QGString g(std::string(63, 'a').c_str());
  EXPECT_EQ(g.capacity(), 64u);
  g += 'b';
  EXPECT_EQ(g.capacity(), 128u);
  EXPECT_EQ(g.length(), 64u);
  // A length beyond the buffer is capped at the capacity, so 1000 becomes 128.
  g.setLen(1000);
  EXPECT_EQ(g.length(), 128u);

  QGString empty;
  EXPECT_TRUE(empty.isNull());
  // A null string reports 0 although capacityFor(0) is 64: the rule applies once there is a
  // buffer.
  EXPECT_EQ(empty.capacity(), 0u);
  QGString zero(0u);
  EXPECT_TRUE(zero.isNull());
  // The size counts characters here, unlike QCString(4), which holds three blanks.
  QGString blanks(3u);
  EXPECT_STREQ(blanks.data(), "   ");
  EXPECT_EQ(blanks.capacity(), 64u);
}

// Appends that grow the buffer many times, with sources inside the buffer itself and after a
// shortened length: the text stays exact and the capacity follows the rule at every step.
TEST(QGString, GrowingAppendsKeepTextAndCapacityRule)
{
  QGString g("0123456789");
  std::string expected = "0123456789";
  for (int i = 0; i < 12; i++)
  {
    // Each round turns n characters into 2n - 3, so ten grow to 28675 in twelve rounds.
    g += g.data() + 3; // the source lies in the buffer that may move
    expected += expected.substr(3);
    ASSERT_EQ(std::string(g.data()), expected) << i;
    ASSERT_EQ(g.length(), expected.size()) << i;
    ASSERT_EQ(g.capacity(), QGString::capacityFor((uint)expected.size())) << i;
  }
  g.setLen(5); // shorter than the bytes held: the next append writes from there
  expected = expected.substr(0, 5);
  for (int i = 0; i < 500; i++)
  {
    const char piece[] = "piece of text ";
    // Varying start offsets give pieces of different length, and every seventh round appends an
    // empty text, which must disturb neither text nor capacity.
    g += (i % 7 == 0) ? "" : piece + i % 10;
    g += (char)('a' + i % 26);
    expected += (i % 7 == 0) ? "" : piece + i % 10;
    expected += (char)('a' + i % 26);
    // The capacity also follows the length down: the first round ends with 6 characters and
    // expects 64, although the buffer held 28675 before setLen().
    ASSERT_EQ(g.capacity(), QGString::capacityFor((uint)expected.size())) << i;
  }
  EXPECT_EQ(std::string(g.data()), expected);
  EXPECT_EQ(g.length(), expected.size());
  QGString copy(g);
  EXPECT_EQ(std::string(copy.data()), expected);
  EXPECT_EQ(copy.capacity(), g.capacity());
}

// The hash of n bytes depends on those bytes only: a key inside a longer buffer hashes as the
// same key on its own (a table would otherwise miss it), and every byte of it counts.
TEST(QCString, HashReadsExactlyItsBytes)
{
  for (size_t n = 0; n <= 40; n++)
  {
    std::string key;
    for (size_t i = 0; i < n; i++) key += (char)('a' + (i * 7) % 26);
    // Both begin with the same n bytes and differ right after them, so a hash that reads too far
    // gives itself away.
    std::string a = key + std::string(16, 'x'), b = key + std::string(16, 'y');
    size_t h = qHashBytes(key.data(), n);
    EXPECT_EQ(qHashBytes(a.data(), n), h) << n;
    EXPECT_EQ(qHashBytes(b.data(), n), h) << n;
    EXPECT_EQ(QCStringHash()(QCString(key.c_str())), h) << n;
    for (size_t i = 0; i < n; i++)
    {
      std::string changed = key;
      // Flipping one bit turns a letter into its upper case form, the smallest change a byte can
      // have.
      changed[i] = (char)(changed[i] ^ 0x20);
      EXPECT_NE(qHashBytes(changed.data(), n), h) << n << " " << i;
    }
  }
  // A trailing NUL counts as a byte like the others, so the length matters and not just the
  // visible text.
  EXPECT_NE(qHashBytes("ab", 2), qHashBytes("ab\0", 3));
}

TEST(QGString, AppendCopyResize)
{
  QGString g;
  g += "abc";
  g += (const char *)nullptr;
  g += QGString();
  QGString other("de");
  g += other;
  g += 'f';
  EXPECT_STREQ(g.data(), "abcdef");
  EXPECT_EQ(g.length(), 6u);

  QGString copy(g);
  EXPECT_STREQ(copy.data(), "abcdef");
  EXPECT_EQ(copy.capacity(), g.capacity());
  copy = "xy";
  EXPECT_EQ(copy.length(), 2u);

  // This resize() counts characters without the terminator, so 3 keeps all of "abc". Size 0 then
  // gives up the buffer as well, leaving capacity 0.
  g.resize(3);
  EXPECT_STREQ(g.data(), "abc");
  EXPECT_EQ(g.length(), 3u);
  g.resize(0);
  EXPECT_TRUE(g.isNull());
  EXPECT_EQ(g.capacity(), 0u);

  QGString big;
  std::string expected;
  for (int i = 0; i < 1000; i++)
  {
    big += "0123456789";
    expected += "0123456789";
  }
  EXPECT_EQ(big.length(), expected.size());
  EXPECT_EQ(std::string(big.data()), expected);
  // 10000 characters and the terminator round up to 157 * 64 = 10048.
  EXPECT_EQ(big.capacity(), QGString::capacityFor((uint)expected.size()));
}
