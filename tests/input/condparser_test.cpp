#include <gtest/gtest.h>

#include "condparser.h"
#include "warncapture.h"

TEST(CondParser, ValuesAndWarnings)
{
  resetConfigForInput();
  Config_getList("ENABLED_SECTIONS") = {"X", "Y", "A", "A1_b"};
  struct Case
  {
    const char *expr;
    bool value;
    const char *error; // nullptr: no warning
  } cases[] = {
      {"", false, nullptr},
      {" \t ", false, nullptr},
      {"X", true, nullptr},
      {"x", false, nullptr}, // names are case-sensitive
      {"Z", false, nullptr},
      {"A1_b", true, nullptr},
      {"!X", false, nullptr},
      {"! X", false, nullptr},
      {"!Z", true, nullptr},
      {"!(X && Z)", true, nullptr},
      {"X || Y && Z", false, nullptr}, // same precedence, left to right
      {"Z && X || Y", true, nullptr},
      {"X || (Y && Z)", true, nullptr},
      {"(X)", true, nullptr},
      {"A B", true, nullptr}, // text after a complete expression is ignored
      {"A)", true, nullptr},
      {"X &| Z", true, nullptr}, // no operator: the expression ends after X
      {"!!X", false, "Value expected"},
      {"(A", false, "Parenthesis ) missing"},
      {"X || (B", true, "Parenthesis ) missing"}, // the failing part is false
      {"A &&", false, "Unexpected end of expression"},
      {"1A", false, "Syntax error in part '1A'"},
      {"A && $B", false, "Value expected"}, // the later error replaces the syntax error
  };
  for (const Case &c : cases)
  {
    bool value = false;
    std::string errText = stderrOf([&] { value = CondParser().parse("f.h", 7, c.expr); });
    EXPECT_EQ(value, c.value) << c.expr;
    std::string expected;
    if (c.error)
      expected = std::string("f.h:7: Warning: problem evaluating expression '") + c.expr +
                 "': " + c.error + "\n";
    EXPECT_EQ(errText, expected) << c.expr;
  }
}

TEST(CondParser, EmptySectionList)
{
  resetConfigForInput();
  CondParser p;
  EXPECT_FALSE(p.parse("f.h", 1, "X"));
  EXPECT_TRUE(p.parse("f.h", 1, "!X || X")); // one parser may be reused
  EXPECT_FALSE(CondParser().parse("f.h", 1, nullptr));
}
