#include <gtest/gtest.h>

#include <string>

#include "aliasexpand.h"
#include "quorvex.h"

namespace
{
std::string str(const QCString &s) { return s.isNull() ? std::string() : std::string(s.data()); }

class AliasExpansion : public ::testing::Test
{
protected:
  void SetUp() override
  {
    Quorvex::aliasDict.clear();
    Quorvex::aliasDict.insert("B{1}", "<b>\\1</b>");
    Quorvex::aliasDict.insert("L{2}", "\\ref \\1 \\2");
    Quorvex::aliasDict.insert("S", "\\par Note:");
    Quorvex::aliasDict.insert("R", "see \\R here");
    Quorvex::aliasDict.insert("P{2}", "\\1\\2");
    Quorvex::aliasDict.insert("T{9}", "[\\10]");
    Quorvex::aliasDict.insert("Outer", "(\\Inner)");
    Quorvex::aliasDict.insert("Inner", "<\\Outer>");
  }
  void TearDown() override { Quorvex::aliasDict.clear(); }
};
} // namespace

TEST_F(AliasExpansion, CommandsInText)
{
  struct Case
  {
    const char *in, *expected;
  } cases[] = {
      {"a \\S b", "a \\par Note: b"},
      {"a @S b", "a \\par Note: b"},
      {"\\Sx stays", "\\Sx stays"},                  // a longer name is another command
      {"\\B{bold}", "<b>bold</b>"},
      {"\\B{a,b}", "<b>a,b</b>"},                    // falls back to the one-argument form
      {"\\L{x,y}", "\\ref x y"},
      {"\\L{x\\,y,z}", "\\ref x,y z"},               // an escaped comma stays in its argument
      {"\\B{}", "\\B{}"},                            // empty braces: no arguments, no B
      {"\\S{text}", "\\S{text}"},                    // no one-argument S
      {"\\B{f{x}}.", "<b>f{x}</b>."},               // nested braces stay balanced
      {"\\B{a\\}b}", "<b>a}b</b>"},                 // an escaped closing brace loses its backslash
      {"\\P{x,y}", "x\\2"},                          // a marker right after a marker is not one
      {"\\T{1,2,3,4,5,6,7,8,9}", "[]"},             // marker 10 of nine arguments: removed
      {"\\B{\\S}", "<b>\\par Note:</b>"},           // arguments are expanded too
      {"\\unknown{x} \\S", "\\unknown{x} \\par Note:"},
      {"\\B{unclosed", "\\B{unclosed"},
      {"text only", "text only"},
  };
  for (const Case &c : cases)
  {
    EXPECT_EQ(str(resolveAliasCmd(c.in)), c.expected) << c.in;
  }
}

TEST_F(AliasExpansion, SelfReferenceExpandsOncePerPath)
{
  // Expanding R's own value leaves the inner R as written.
  EXPECT_EQ(str(expandAlias("R", "see \\R here")), "see \\R here");
  // Resolving R in a comment gives its value once.
  EXPECT_EQ(str(resolveAliasCmd("\\R")), "see \\R here");
  // Through another alias: the cycle stops where it comes back.
  EXPECT_EQ(str(resolveAliasCmd("\\Outer")), "(<\\Outer>)");
  EXPECT_EQ(str(expandAlias("Inner", "<\\Outer>")), "<(\\Inner)>");
}

TEST(AliasHelpers, ExtractCountEscape)
{
  struct ExtractCase
  {
    const char *text;
    int pos;
    const char *expected;
  } extracts[] = {
      {"\\B{abc} rest", 2, "abc"},
      {"{a{b}c}d", 0, "a{b}c"},
      {"{a\\}b}", 0, "a\\}b"},
      {"{a\\\\}b}", 0, "a\\\\"},   // an escaped backslash escapes nothing after it
      {"x{a}", 0, ""},
      {"{open", 0, ""},
      {"{}", 0, ""},
      {"ab", 5, ""},
  };
  for (const ExtractCase &c : extracts)
  {
    EXPECT_EQ(str(extractAliasArgs(c.text, c.pos)), c.expected) << c.text;
  }

  struct CountCase
  {
    const char *args;
    int expected;
  } counts[] = {{"a", 1}, {"a,b", 2}, {"a\\,b", 1}, {",a", 2}, {"a,b,", 3}, {"", 1}};
  for (const CountCase &c : counts) EXPECT_EQ(countAliasArguments(c.args), c.expected) << c.args;

  EXPECT_EQ(str(escapeCommas("a,b\\,c,")), "a\\,b\\,c\\,");
  EXPECT_EQ(str(escapeCommas(",x")), "\\,x");
}

TEST_F(AliasExpansion, ReplaceArgumentsSplitsAndUnescapes)
{
  EXPECT_EQ(str(replaceAliasArguments("1=\\1 2=\\2 0=\\0", "a,b")), "1=a 2=b 0=");
  // A trailing separating comma gives no empty last argument; "\\," and "\\{" are unescaped.
  EXPECT_EQ(str(replaceAliasArguments("[\\1][\\2]", "x\\{,")), "[x{][]");
  EXPECT_EQ(str(replaceAliasArguments("a\\b", "x")), "a\\b"); // backslash without digits
  EXPECT_EQ(str(replaceAliasArguments("end\\", "x")), "end\\");
  EXPECT_EQ(str(replaceAliasArguments("\\99999999999999999999", "x")), "");
}
