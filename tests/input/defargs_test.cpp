/*
 * Checks stringToArgumentList, which reads a parameter list, with the qualifiers and trailing
 * return type after it, into an ArgumentList. Table rows go through readsAs, which compares both
 * sides as text made by describe. In the main table the list is then written by argListToString
 * and read again, and has to give the same arguments. The remaining tests cover repeated calls on
 * one list, null input, text that ends inside brackets, and very long values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arguments.h"
#include "defargs.h"
#include "input/inputfixture.h"
#include "util.h"

namespace
{

using DefArgs = InputTest;

// What one parameter is expected to hold. A row gives the fields in this order and may stop early,
// since those after the name default to empty.
struct Arg
{
  const char *type;
  const char *name;
  const char *array = "";
  const char *defval = "";
  const char *docs = "";
  const char *attrib = "";
};

struct ListCase
{
  const char *text;
  // An empty list expects no arguments at all: "()" gives none, while "(void)" gives one of type
  // "void".
  std::vector<Arg> args;
  const char *qualifiers = ""; // "c" const, "v" volatile, "p" pure
  const char *trailing = "";
  const char *requiresClause = "";
};

// Puts the fields into one labelled string, so a mismatch shows the whole argument, and the
// brackets make blanks at the edges of a value visible.
std::string describe(const Argument &a, bool withDocs)
{
  std::string s = "attrib[" + a.attrib.str() + "] type[" + a.type.str() + "] name[" + a.name.str() +
                  "] array[" + a.array.str() + "] defval[" + a.defval.str() + "]";
  if (withDocs) s += " docs[" + a.docs.str() + "]";
  return s;
}

// Copies the expected values into an Argument first, so both sides are formatted by the same
// overload.
std::string describe(const Arg &a, bool withDocs)
{
  Argument x;
  x.attrib = a.attrib;
  x.type = a.type;
  x.name = a.name;
  x.array = a.array;
  x.defval = a.defval;
  x.docs = a.docs;
  return describe(x, withDocs);
}

// The letters come in the fixed order c, v, p, whatever the order in the source; a row has to
// spell them that way, as "cvp" for "const volatile =0".
std::string qualifiers(const ArgumentList &al)
{
  return std::string(al.constSpecifier ? "c" : "") + (al.volatileSpecifier ? "v" : "") +
         (al.pureSpecifier ? "p" : "");
}

/** Reads \a c's text into \a al and checks its arguments, qualifiers and trailing return type;
 *  false when the number of arguments is wrong, which leaves nothing more to compare. */
bool readsAs(const ListCase &c, ArgumentList &al, bool withDocs)
{
  // The reader appends to al, so callers pass a fresh list; otherwise the count and the indexes
  // would not line up with c.args.
  stringToArgumentList(c.text, &al);
  EXPECT_EQ(al.count(), c.args.size());
  // EXPECT_EQ records the mismatch but lets execution go on; this return keeps the loop below from
  // indexing past the end of the shorter list.
  if (al.count() != c.args.size()) return false;
  for (uint i = 0; i < al.count(); i++)
    EXPECT_EQ(describe(*al.at(i), withDocs), describe(c.args[i], withDocs)) << i;
  EXPECT_EQ(qualifiers(al), c.qualifiers);
  EXPECT_EQ(al.trailingReturnType, QCString(c.trailing));
  return true;
}

TEST_F(DefArgs, ReadsEveryFormOfParameter)
{
  // Types are expected in normalised spelling: "std::map<int, int>" becomes "std::map< int, int
  // >". A function pointer's name is lifted out of its type, so "void (*cb)(int)" gives the type
  // "void(*)(int)" and the name "cb". Default values keep the spelling of the input in these rows.
  const ListCase cases[] = {
      {"(int a, const char *b = \"x,y\", void (*cb)(int) = 0) const",
       {{"int", "a"}, {"const char *", "b", "", "\"x,y\""}, {"void(*)(int)", "cb", "", "0"}},
       "c"},
      {"()", {}},
      {"(void)", {{"void", ""}}},
      {"<class T, int N = 3>", {{"class T", ""}, {"int", "N", "", "3"}}},
      {"(struct A, const struct B)", {{"struct A", ""}, {"const struct B", ""}}},
      {"(unsigned)", {{"unsigned", ""}}},
      {"(std::string)", {{"std::string", ""}}},
      {"(int a /**< first */, int b ///< second\n)",
       {{"int", "a", "", "", "first"}, {"int", "b", "", "", "second"}}},
      {"(int x, ///< the x\nint y)", {{"int", "x", "", "", "the x"}, {"int", "y"}}},
      {"(/** the a */ int a, int b //!< the b\n)",
       {{"int", "a", "", "", "the a"}, {"int", "b", "", "", "the b"}}},
      {"(int a[10], char *(b[3]))", {{"int", "a", "[10]"}, {"char *", "b", "[3]"}}},
      {"(String[] args)", {{"String[]", "args"}}},
      // C#'s nullable marks, of the elements and of the array
      {"(object?[]? values, object? value, int[]? n)",
       {{"object?[]?", "values"}, {"object?", "value"}, {"int[]?", "n"}}},
      {"(int x = a ? b : c, int y)", {{"int", "x", "", "a ? b : c"}, {"int", "y"}}},
      {"($x, $y = 5)", {{"", "$x"}, {"", "$y", "", "5"}}},
      {"(std::map<int, int> m = {1, 2})", {{"std::map< int, int >", "m", "", "{1, 2}"}}},
      {"(int a = x >> 2, bool b = a <= 3)",
       {{"int", "a", "", "x >> 2"}, {"bool", "b", "", "a <= 3"}}},
      {"(char c = ')', char d = '\\'', char e = '\\0')",
       {{"char", "c", "", "')'"}, {"char", "d", "", "'\\''"}, {"char", "e", "", "'\\0'"}}},
      {"(const char *s = R\"d(a)b)\" )d\", int n)",
       {{"const char *", "s", "", "R\"d(a)b)\" )d\""}, {"int", "n"}}},
      {"(const char *s = \"a\\\")\")", {{"const char *", "s", "", "\"a\\\")\""}}},
      {"([in] int x, [out] long *y)",
       {{"int", "x", "", "", "", "[in]"}, {"long *", "y", "", "", "", "[out]"}}},
      {"(int (*p)[3], int (*q))", {{"int(*)", "p", "[3]"}, {"int *", "q"}}},
      {"(int (&r)(char))", {{"int(&)(char)", "r"}}},
      {"(int a) const volatile =0", {{"int", "a"}}, "cvp"},
      {"() = 0", {}, "p"},
      {"() -> std::vector<int> override", {}, "", " ->  std::vector<int>"},
      {"(int a) const -> int = 0", {{"int", "a"}}, "cp", " ->  int "},
      {"(T t) const requires C<T, 2> && (sizeof(T) > 1)",
       {{"T", "t"}},
       "c",
       "",
       "C<T, 2> && (sizeof(T) > 1)"},
      {"(T t) requiresX", {{"T", "t"}}},
      // handed over without the closing ")": the last parameter is kept
      {"(int a, int b", {{"int", "a"}, {"int", "b"}}},
      {"(int a, int b = 3", {{"int", "a"}, {"int", "b", "", "3"}}},
      {"(int a ///< the a", {{"int", "a", "", "", "the a"}}},
      // a line break between two words still separates them; elsewhere it is dropped
      {"(unsigned\nint x, const char\n*p)", {{"unsigned int", "x"}, {"const char *", "p"}}},
      {"(  )", {}},
  };
  for (const ListCase &c : cases)
  {
    SCOPED_TRACE(c.text);
    ArgumentList al;
    // The wrong count is already reported, so only this row is given up and the next one still
    // runs.
    if (!readsAs(c, al, true)) continue;
    EXPECT_EQ(al.requiresClause, QCString(c.requiresClause));

    // what the writer makes of the list reads back as the same arguments
    QCString written = argListToString(&al);
    SCOPED_TRACE(written.str());
    ArgumentList again;
    stringToArgumentList(written, &again);
    // Ends the whole test on a mismatch, because the loop below indexes both lists by al's count.
    ASSERT_EQ(again.count(), al.count());
    for (uint i = 0; i < al.count(); i++)
    {
      // the writer normalises default values too
      al.at(i)->defval = removeRedundantWhiteSpace(al.at(i)->defval);
      // Documentation is left out of this comparison; attributes, types, names, array parts and
      // default values have to survive the round trip.
      EXPECT_EQ(describe(*again.at(i), false), describe(*al.at(i), false)) << i;
    }
    EXPECT_EQ(qualifiers(again), qualifiers(al));
  }
}

// In "<int I, enable_if_t<(I < 2), bool> = true, class U>" the "<" inside the round brackets opens
// no template level. The ">" after "bool" therefore closes enable_if_t, and "= true" becomes the
// default of that unnamed parameter.
TEST_F(DefArgs, ComparisonsInsideBrackets)
{
  // comparisons are text inside the brackets that hold them; the parameter or the qualifier
  // after them keeps its own reading
  const ListCase cases[] = {
      {"<int I, enable_if_t<(I < 2), bool> = true, class U>",
       {{"int", "I"}, {"enable_if_t<(I< 2), bool >", "", "", "true"}, {"class U", ""}}},
      {"<enable_if_t<(I > 2) && (J >= (K < 1)), bool> = true, int N = 3>",
       {{"enable_if_t<(I > 2)&&(J >=(K< 1)), bool >", "", "", "true"}, {"int", "N", "", "3"}}},
      {"() -> std::enable_if_t<sizeof(int) == 0, int>",
       {},
       "",
       " ->  std::enable_if_t<sizeof(int) == 0, int>"},
      {"(int a) const -> E<(1 != 0) && (2 <= 3)> = 0",
       {{"int", "a"}},
       "cp",
       " ->  E<(1 != 0) && (2 <= 3)> "},
  };
  for (const ListCase &c : cases)
  {
    SCOPED_TRACE(c.text);
    ArgumentList al;
    // The result can be ignored, as nothing is read from al afterwards.
    readsAs(c, al, false);
  }
}

TEST_F(DefArgs, ExtraTypeCharsAndAppending)
{
  ArgumentList al;
  QCString extra = "stale";
  stringToArgumentList("(int a)) [4]", &al, &extra);
  // The first ")" closes the list; the text from the second one on goes to extra and replaces the
  // old "stale".
  EXPECT_EQ(extra, QCString(") [4]"));
  // The same list is passed again, so "b" is added behind "a", while extra becomes empty because
  // nothing follows the closing bracket.
  stringToArgumentList("(char b)", &al, &extra);
  EXPECT_TRUE(extra.isEmpty());
  ASSERT_EQ(al.count(), 2u);
  EXPECT_EQ(al.at(0)->name, QCString("a"));
  EXPECT_EQ(al.at(1)->name, QCString("b"));

  // the flags are only ever set, never cleared by a later text
  stringToArgumentList("() const", &al);
  stringToArgumentList("()", &al);
  EXPECT_TRUE(al.constSpecifier);

  stringToArgumentList(nullptr, &al);
  // Null text leaves the two earlier arguments in place; the "()" texts in between added none.
  EXPECT_EQ(al.count(), 2u);
  stringToArgumentList("(int c)", nullptr); // nothing to fill, nothing happens
}

// Bracket depth or a half-read default value kept from the first call would show in the type, name
// or default of the second list.
TEST_F(DefArgs, StateDoesNotLeakIntoTheNextCall)
{
  ArgumentList first;
  stringToArgumentList("(int a = f(1, {2", &first); // ends inside nested groups
  ArgumentList second;
  stringToArgumentList("(int b)", &second);
  ASSERT_EQ(second.count(), 1u);
  EXPECT_EQ(second.at(0)->type, QCString("int"));
  EXPECT_EQ(second.at(0)->name, QCString("b"));
  EXPECT_TRUE(second.at(0)->defval.isEmpty());
}

TEST_F(DefArgs, DeepNestingAndLongValuesStayLinear)
{
  std::string nested = "(int a = ";
  for (int i = 0; i < 10000; i++)
    nested += '(';
  for (int i = 0; i < 10000; i++)
    nested += ')';
  nested += ", int b)";
  ArgumentList al;
  stringToArgumentList(nested.c_str(), &al);
  ASSERT_EQ(al.count(), 2u);
  // 10000 opening plus 10000 closing brackets. The comma behind them is back at the outer level
  // and so starts "int b".
  EXPECT_EQ(al.at(0)->defval.length(), 20000u);

  std::string big = "(const char *s = \"" + std::string(1 << 20, 'x') + "\", int n)";
  ArgumentList bl;
  stringToArgumentList(big.c_str(), &bl);
  ASSERT_EQ(bl.count(), 2u);
  // The two quotes belong to the default value, hence 2 more than the 2^20 letters.
  EXPECT_EQ(bl.at(0)->defval.length(), (1u << 20) + 2);
}

} // namespace
