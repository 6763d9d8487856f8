/*
 * Checks how preprocessor conditions come out as true or false, and the messages they give on the
 * way. ExprTest adds a known configuration and warning format to the macro set-up, so that
 * warnings can be compared word for word. The main table sends each row through computeExpression
 * with standard error captured. A bad escape sequence is tested apart because its message goes to
 * standard output. The last table calls the text clean-up directly and needs no fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config.h"
#include "constexp.h"
#include "macroexpand.h"
#include "macrofixture.h"
#include "message.h"

namespace
{

// Only truth is returned, so a row that is about a number compares it inside the expression, as in
// "10/0 == 10". An empty warning means that nothing may be printed.
struct ExprRow
{
  const char *expr;
  bool value;
  const char *warning = ""; // expected on standard error
};

class ExprTest : public MacroTest
{
protected:
  void SetUp() override
  {
    // The order matters: the format is assigned after the options are initialised and before
    // initWarningFormat takes it up.
    MacroTest::SetUp();
    Config::instance()->init();
    Config_getString("WARN_FORMAT") = "$file:$line: $text";
    initWarningFormat();
  }
};

} // namespace

TEST_F(ExprTest, ComputeExpressionTable)
{
  // 150 nested parentheses must still evaluate, 201 must fail with a warning. The rows keep bare
  // pointers into both strings, so these have to outlive the table.
  std::string deep(201, '('), shallow(150, '(');
  deep += "1" + std::string(201, ')');
  shallow += "1" + std::string(150, ')');
  const char *syntaxError = "f.c:7: Warning: preprocessing issue while doing constant expression "
                            "evaluation: syntax error\n";
  // Some rows traced: 3 > 2 > 1 is 1 > 1, hence false; 1.0/2 is 0.5, cut to 0; in 1 | 6 ^ 3 & 5
  // the steps give 1, then 7, then 7. Unknown names and calls count as 0, so FOO(1, (2)) + 1 is 1.
  const std::vector<ExprRow> rows = {
      // division by an integer zero uses 1
      {"10/0 == 10", true},
      {"10%0 == 0", true},
      {"1/2", false},
      {"1.0/2 == 0.5", true},
      {"1.0/2", false}, // a Float result is taken as an integer
      {"1.0/0 > 1e308", true},
      // literals
      {"020 == 16 && 0x10 == 16 && 0X1F == 31", true},
      {"1UL == 1 && 0x1fu == 31 && 07llu == 7 && 12Lu == 12", true},
      {"'A' == 65 && '\\n' == 10 && '\\101' == 65 && '\\x41' == 65 && '\\'' == 39", true},
      {"1.5e1f == 15 && 2e2 == 200 && .5L == 0.5 && 3. == 3", true},
      {"18446744073709551617 == 1", true}, // wraps at 64 bits
      // the middle and the last operand of ?: are no conditionals
      {"1 ? 2 : 3 ? 4 : 5", false, syntaxError},
      {"(1 ? 2 : (3 ? 4 : 5)) == 2", true},
      {"0 ? 1 : 0.0", false},
      {"1 +", false, syntaxError},
      // comparisons chain left to right
      {"1 < 2 < 3", true},
      {"3 > 2 > 1", false},
      // shifts take the count modulo 64; >> keeps the sign
      {"-1 >> 1 == -1", true},
      {"1 << 64 == 1", true},
      {"1 << 63 < 0", true},
      // integer arithmetic wraps
      {"9223372036854775807 + 1 < 0", true},
      {"(-9223372036854775807 - 1) / -1 == -9223372036854775807 - 1", true},
      {"(-9223372036854775807 - 1) % -1 == 0", true},
      {"-7 / 2 == -3 && -7 % 2 == -1", true},
      // unary operators and skipped characters
      {"- - 1 == 1 && +5 == 5 && ~0 == -1 && !0 == 1", true},
      {"1 =+ 2 == 3", true},
      {"(1 | 6 ^ 3 & 5) == 7", true}, // 1 | (6 ^ (3 & 5))
      // nesting
      {shallow.c_str(), true},
      {deep.c_str(), false,
       "f.c:7: Warning: preprocessing issue while doing constant expression evaluation: memory "
       "exhausted\n"},
      // identifiers and macros
      {"UNDEFINED", false},
      {"FOO(1, (2)) + 1", true},
      {"defined(X) || defined Y", true},
      {"defined X && defined(Y)", false},
      {"TWO * 2 == 4", true},
      {"dfun(1, 2) + 1 == 1", true},
      {"\xc3\xa9t\xc3\xa9 == 0", true},
      {"", false},
  };
  // Y has an empty body and still counts as defined; X stays undefined.
  define("Y", "");
  define("TWO", "2");
  for (const ExprRow &row : rows)
  {
    forgetGivenWarnings(); // each row reads as a run of its own
    testing::internal::CaptureStderr();
    bool value = computeExpression(row.expr, "f.c", 7);
    // Pushes buffered text into the capture of this row before it is read.
    fflush(stderr);
    std::string warning = testing::internal::GetCapturedStderr();
    EXPECT_EQ(value, row.value) << row.expr;
    EXPECT_EQ(warning, row.warning) << row.expr;
  }
}

TEST_F(ExprTest, InvalidEscapeSequence)
{
  // The capture ends before the value is checked, so a failure there is still printed. The bad
  // escape itself counts as 0.
  testing::internal::CaptureStdout();
  bool value = computeExpression("'\\9' == 0", "f.c", 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Invalid escape sequence '\\9' found!\n");
  EXPECT_TRUE(value);
}

TEST(RemoveIdsAndMarkers, Table)
{
  // In the row with @-X, the markers @- and @E vanish, @@ becomes a single @, and the names X, a
  // and b each turn into 0L. A call is replaced together with its arguments, and a parenthesis
  // inside a comment does not close it.
  const std::vector<std::pair<const char *, const char *>> rows = {
      {"defined  1  || defined( 0 )", "  1  || ( 0 )"}, {"FOO(1, (2), /* ) */ 3) + 1", "0L + 1"},
      {"0x1fUL + 1e5 + 12abc", "0x1fUL + 1e5 + 12abc"}, {"'a' + x", "'a' + 0L"},
      {"@-X + a@@b + @E1", "0L + 0L@0L + 1"},           {"1 /* c */ + 2 / 3", "1  + 2 / 3"},
  };
  for (const auto &row : rows)
    EXPECT_EQ(removeIdsAndMarkers(row.first).str(), row.second) << row.first;
}
