// The text preparation of the Fortran scanner: fixed form to free form, the ampersands and
// comments at the ends of lines, and the joining of continued lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fortranprepass.h"

namespace
{

TEST(FortranPrepass, FixedFormToFreeForm)
{
  const struct
  {
    const char *in;
    const char *out;
  } cases[] = {
      // a column-6 mark continues the line; the "&" goes before the previous line's comment
      {"      X = A ! note\n     &  + B\n", "      X = A &! note\n        + B\n"},
      // ... or before its newline, and any character but "0" marks it, "C" included
      {"      X = A\n     1 + B\n     c + C\n", "      X = A&\n       + B&\n       + C\n"},
      // "0" in column 6 continues nothing
      {"      X = 1\n     0Y = 2\n", "      X = 1\n     0Y = 2\n"},
      // a label in columns 1 to 5 makes column 6 ordinary text
      {"100  1X = 1\n", "100  1X = 1\n"},
      // comment letters in column 1 become "!", elsewhere they stay
      {"C hi\n*x\nc\n      CALL F\n", "! hi\n!x\n!\n      CALL F\n"},
      // tabs are blanks
      {"      X = A\n\t\t\t\t\t&B\n", "      X = A&\n\t\t\t\t\t B\n"},
      // the first line of a file continues nothing
      {"     &X\n", "      X\n"},
      {"", ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(prepassFixedForm(c.in), c.out) << c.in;
}

TEST(FortranPrepass, ContinuationsGrowTheTextWithoutLimit)
{
  // Every continuation line adds a byte to the text, so the converted text ends up longer
  // than the input; each insertion lands in the right line.
  std::string in = "      X = A\n";
  std::string out = "      X = A";
  for (int i = 0; i < 3000; i++)
  {
    in += "     &+B\n";
    out += "&\n      +B";
  }
  out += "\n";
  EXPECT_EQ(prepassFixedForm(in.c_str()), out);
}

TEST(FortranPrepass, AmpersandAtTheStart)
{
  const struct
  {
    const char *text;
    int index;
  } cases[] = {{"  & x", 2}, {"\t&", 1}, {"&", 0}, {"x &", -1}, {"   ", -1}, {"", -1}};
  for (const auto &c : cases)
    EXPECT_EQ(getAmpersandAtTheStart(c.text, (int)strlen(c.text)), c.index) << c.text;
}

TEST(FortranPrepass, AmpersandOrCommentAtTheEnd)
{
  const struct
  {
    const char *text;
    int index;
  } cases[] = {
      {"x = 1 &\n", 6},
      {"x = 1 &  \t\n", 6},
      {"x = 1 & ! why\n", 6},    // a comment may follow the ampersand
      {"x = 1 & y\n", -1},       // code after it makes it text
      {"x = 1\n", -1},
      {"x = 1 ! note &\n", 6},   // inside a comment it is no continuation: the "!" is found
      {"a = 'x &\n", 7},         // an open string at the line end still continues
      {"a = \"x' &\n", 8},       // the other quote does not close the string
      {"a = 'x\\' &\n", 9},      // a backslash is stepped over, the quote after it closes
      {"a = 'x\\\\' y &\n", 12}, // the second of two is text
      {"x = '!' &\n", 8},        // "!" inside a string starts no comment
      {"x = '!' ! c\n", 8},
      {"x = 1 &' \n", -1},       // a quote after it forgets it
  };
  for (const auto &c : cases)
    EXPECT_EQ(getAmpOrExclAtTheEnd(c.text, (int)strlen(c.text)), c.index) << c.text;
  // only the given length is looked at
  EXPECT_EQ(getAmpOrExclAtTheEnd("x &", 1), -1);
}

TEST(FortranPrepass, TruncateRecordsTheCutOutComments)
{
  std::vector<CommentInPrepass> comments;
  std::string joined = "call f(a, & !< first !< more\n";
  truncatePrepass(joined, 10, comments);
  EXPECT_EQ(joined, "call f(a, ");
  ASSERT_EQ(comments.size(), 1u);
  EXPECT_EQ(comments[0].column, 10);
  EXPECT_STREQ(comments[0].str.data(), " first !< more\n");
  // a plain comment behind the cut is dropped with it
  joined = "x & ! plain\n";
  truncatePrepass(joined, 2, comments);
  EXPECT_EQ(joined, "x ");
  EXPECT_EQ(comments.size(), 1u);
}

struct Joined
{
  std::string text;
  int extraLines;
  bool operator==(const Joined &o) const { return text == o.text && extraLines == o.extraLines; }
};

std::ostream &operator<<(std::ostream &os, const Joined &j)
{
  return os << "{\"" << j.text << "\", " << j.extraLines << "}";
}

std::vector<Joined> joinAll(const char *text)
{
  std::vector<Joined> result;
  ContinuationJoiner joiner(text);
  JoinedStatement st;
  while (joiner.next(st))
    result.push_back({st.text, st.extraLines});
  return result;
}

TEST(FortranPrepass, JoiningContinuedLines)
{
  const struct
  {
    const char *text;
    std::vector<Joined> lines;
  } cases[] = {
      // the first line up to its "&", then the second after its "&"
      {"a = b + &\n    & c\nd\n", {{"a = b +  c\n", 1}, {"d\n", 0}}},
      // without a leading "&" the whole next line follows
      {"a = b + &\n  c &\n  + e\n", {{"a = b +   c   + e\n", 2}}},
      // an ampersand in an open string continues the string
      {"s = 'ab &\n  &cd'\n", {{"s = 'ab cd'\n", 1}}},
      // behind a comment it continues nothing
      {"x = 1 ! a &\ny\n", {{"x = 1 ! a &\n", 0}, {"y\n", 0}}},
      // a leading "&" on a line that continues nothing stays
      {"& x\n", {{"& x\n", 0}}},
      // the text may end without a newline, or on a continued line
      {"a\nb", {{"a\n", 0}, {"b\n", 0}}},
      {"a &\n", {{"a \n", 0}}},
      {"", {}},
      // blank lines and the lines a preprocessor leaves do not end a continued statement
      {"g => a, &\n\n#ifdef B\n  b, &\n#endif\n  c\nx = 1\n",
       {{"g => a,   b,   c\n", 5}, {"x = 1\n", 0}}},
      // an included file's lines inside the statement are not lines of this file; the
      // marker at its end stands on the line of the #include
      {"f(me,&\n# 1 \"a.inc\" 1\na,&\nb&\n# 2 \"m.F90\" 2\n)\nx = 1\n",
       {{"f(me,a,b)\n", 2}, {"x = 1\n", 0}}},
      // a statement that ends inside the included text leaves the marker a line of its own
      {"f(me,&\n# 1 \"a.inc\" 1\na)\nb = 2\n# 2 \"m.F90\" 2\nx = 1\n",
       {{"f(me,a)\n", 0}, {"b = 2\n", -1}, {"# 2 \"m.F90\" 2\n", 0}, {"x = 1\n", 0}}},
      // so do comment lines, as in an included argument list that opens with its comment
      {"f(me,&\n! The arguments.\n!\n  a)\n! after\n", {{"f(me,  a)\n", 3}, {"! after\n", 0}}},
      // outside a continued statement a blank line is a line of its own
      {"a\n\nb\n", {{"a\n", 0}, {"\n", 0}, {"b\n", 0}}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(joinAll(c.text), c.lines) << c.text;
}

TEST(FortranPrepass, JoinedLinesKeepTheirCommentsAndColumns)
{
  ContinuationJoiner joiner("call f(a, & !< first\n"
                            "       b, & !< second\n"
                            "       c)\n");
  JoinedStatement st;
  ASSERT_TRUE(joiner.next(st));
  EXPECT_EQ(st.text, "call f(a,        b,        c)\n");
  EXPECT_EQ(st.extraLines, 2);
  ASSERT_EQ(st.comments.size(), 2u);
  EXPECT_EQ(st.comments[0].column, 10);
  EXPECT_STREQ(st.comments[0].str.data(), " first\n");
  EXPECT_EQ(st.comments[1].column, 20);
  EXPECT_STREQ(st.comments[1].str.data(), " second\n");
  EXPECT_FALSE(joiner.next(st));
}

TEST(FortranPrepass, LongContinuationIsJoinedInOnePass)
{
  std::string text = "x = 0";
  for (int i = 0; i < 100000; i++)
    text += " &\n + 1";
  text += "\n";
  ContinuationJoiner joiner(text.c_str());
  JoinedStatement st;
  ASSERT_TRUE(joiner.next(st));
  EXPECT_EQ(st.extraLines, 100000);
  EXPECT_EQ(st.text.size(), 5 + 100000 * 5 + 1u);
  EXPECT_FALSE(joiner.next(st));
}

} // namespace
