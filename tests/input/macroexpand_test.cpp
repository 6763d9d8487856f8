/*
 * Checks expandMacro and expandExpression against exact results, blanks included. ExpandTest
 * installs two hooks through which the expansion can read on past its own text; they work on
 * g_input, which a test fills and then inspects for what was consumed or given back. Macros are
 * entered through define() and have to be there before the expansion is called.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "macrofixture.h"
#include "macroexpand.h"

namespace
{

// An nargs of -1 stands for an object-like macro. In a definition @0 and @1 mark the parameters,
// and "@@" gives a literal at sign.
struct Macro
{
  const char *name;
  const char *definition;
  int nargs = -1;
  bool varArgs = false;
  bool nonRecursive = false;
};

struct ExpandRow
{
  const char *what;
  std::vector<Macro> macros;
  const char *input;
  const char *expected;
  bool noSpaces = false;
};

// The preprocessor's input after the current token, as the expansion reads it.
std::string g_input;
// Returns -1 at the end of the input. The cast to unsigned char keeps bytes from 0x80 up from
// turning negative and being taken for that end.
int inputGet()
{
  if (g_input.empty()) return -1;
  int c = (unsigned char)g_input[0];
  g_input.erase(0, 1);
  return c;
}
// Puts the character back in front, so several have to be returned last one first to restore the
// text.
void inputReturn(int c)
{
  g_input.insert(g_input.begin(), (char)c);
}

class ExpandTest : public MacroTest
{
protected:
  void SetUp() override
  {
    MacroTest::SetUp();
    g_input.clear();
    setMacroInputHooks(inputGet, inputReturn);
  }
  // The hooks and the no-spaces mode are not part of the fixture object, so they are reset here
  // before the next test.
  void TearDown() override
  {
    setMacroInputHooks(nullptr, nullptr);
    setMacroNoSpaces(false);
    MacroTest::TearDown();
  }
  void defineAll(const std::vector<Macro> &macros)
  {
    for (const Macro &m : macros)
      define(m.name, m.definition, m.nargs, m.varArgs, m.nonRecursive);
  }
};

} // namespace

TEST_F(ExpandTest, ExpandMacroTable)
{
  // The blanks follow from the nesting. With A as "B" and B as "A", A becomes " B ", and the B in
  // it becomes " A ", which gives "  A  ". In F(F(2)) the inner call gives " 2 +1"; the outer one
  // puts a blank on each side of that argument and adds "+1", giving "  2 +1 +1".
  const std::vector<ExpandRow> rows = {
      {"a cycle ends at the name met again", {{"A", "B"}, {"B", "A"}}, "A", "  A  "},
      {"a self-reference expands once", {{"X", "X+1"}}, "X", " X+1 "},
      {"a non-recursive self-reference ends", {{"X", "X+1", -1, false, true}}, "X", " X+1 "},
      {"a non-recursive macro still expands other macros",
       {{"X", "X+Y", -1, false, true}, {"Y", "2"}},
       "X",
       " X+ 2  "},
      {"a non-recursive name reached through another macro stays",
       {{"X", "Z", -1, false, true}, {"Z", "X"}},
       "X;X",
       "  X  ;  X  "},
      {"object-like macros get a blank on each side", {{"O", "1"}}, "a O b", "a  1  b"},
      {"no blanks in no-spaces mode", {{"O", "1"}, {"F", "<@0>", 1}}, "O F(x)", "1 <x>", true},
      {"a call inside an argument", {{"F", "@0+1", 1}}, "F(F(2))", "  2 +1 +1"},
      {"pasting joins unexpanded arguments",
       {{"P", "@0 ## @1", 2}, {"Q", "no"}},
       "P(Q,y) P(x,)",
       " Qy   x"},
      {"a pasted name is expanded again",
       {{"P", "@0##@1", 2}, {"ab", "pasted"}},
       "P(a,b)",
       "  pasted  "},
      {"stringizing a quoted argument", {{"S", "\"@0\"", 1}}, "S(\"q\")", "\"\\\"q\\\"\""},
      {"defined with and without parentheses",
       {{"X", "1"}},
       "defined X defined(X) defined Y",
       "defined  1  defined( 1 ) defined  0 "},
      {"a variadic macro with three arguments",
       {{"V", "f(@0;@1)", 2, true}},
       "V(1,2, 3)",
       "f( 1 ; 2, 3 )"},
      {"a variadic macro with one argument is left", {{"V", "f(@0;@1)", 2, true}}, "V(1)", "V(1)"},
      {"literals and comments",
       {{"O", "1"}},
       "'O' \"O\" /* O */ // O",
       "' 1 ' \"O\" /* O */ //  1 "},
      {"a call that does not fit gives its characters back",
       {{"A", "F"}, {"F", "@0@1", 2}},
       "A(1) + x;",
       " F (1) + x;"},
      {"a name without arguments is left", {{"F", "@0", 1}}, "F + F", "F + F"},
      {"a UTF-8 name holding a macro's name", {{"lan", "X"}}, "\xc3\xa9lan lan", "\xc3\xa9lan  X "},
      {"literal at signs", {{"M", "a@@b"}}, "M", " a@b "},
  };
  for (const ExpandRow &row : rows)
  {
    SetUp();
    defineAll(row.macros);
    // Set after SetUp and for each row, since TearDown turns the mode off again.
    setMacroNoSpaces(row.noSpaces);
    EXPECT_EQ(expandMacro(row.input).str(), std::string(row.expected)) << row.what;
    TearDown();
  }
}

// A call completed from the text after the expression, or from the preprocessor's input.
TEST_F(ExpandTest, ArgumentsFromTheFollowingText)
{
  define("F", "[@0]", 1);
  QCString expr = "F", rest = " (3) tail";
  expandExpression(expr, &rest, 0);
  // The argument list is taken out of rest, blank before it included, and only the unused tail
  // stays there.
  EXPECT_EQ(expr.str(), "[ 3 ]");
  EXPECT_EQ(rest.str(), " tail");

  g_input = "(4);next";
  EXPECT_EQ(expandMacro("F").str(), "[ 4 ]");
  EXPECT_EQ(g_input, ";next");

  // a call that fails gives back what it read from the input, line ends included
  define("A", "G");
  define("G", "@0@1", 2);
  g_input = "\n (1);";
  // A expands to G, which needs two arguments but finds one in "(1)". The name is kept, and the
  // line end, blank and call text all return to the input.
  EXPECT_EQ(expandMacro("A").str(), " G ");
  EXPECT_EQ(g_input, "\n (1);");
}

// A long text with many uses, and a long chain of macros, expand in reasonable time.
TEST_F(ExpandTest, LongAndDeepExpansions)
{
  define("O", "o");
  std::string text;
  for (int i = 0; i < 20000; i++)
    text += "O+";
  std::string expected;
  for (int i = 0; i < 20000; i++)
    expected += " o +";
  EXPECT_EQ(expandMacro(text.c_str()).str(), expected);

  for (int i = 0; i < 300; i++)
    define(("M" + std::to_string(i)).c_str(), ("M" + std::to_string(i + 1)).c_str());
  std::string deep = expandMacro("M0").str();
  // M300 has no definition, so a chain followed to its end stops there; a chain cut short would
  // leave an earlier name such as M299 in the result.
  EXPECT_NE(deep.find("M300"), std::string::npos);
  EXPECT_EQ(deep.find("M299"), std::string::npos);
}
