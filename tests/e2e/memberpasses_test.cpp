// Variables, functions and enum documentation as the member passes see them through the real
// scanner: the symbols of both places of a function, the traces and the warnings.
#include <gtest/gtest.h>

#include <string>

#include "e2eutil.h"

namespace
{

// The numbers beside the strings are the lines of a.h, and the tests expect them in the symbol
// rows and in the warning. Inserting or joining a line here means changing those numbers as well.
void writeProject(const TempDir &dir)
{
  dir.write("a.h", "/** Does f. */\n"         // 1
                   "void f(int x);\n"         // 2
                   "int x;\n"                 // 3
                   "int größe;\n"             // 4
                   "/** \\enum Missing */\n"  // 5
                   "class A { void g(); };\n" // 6
  );
  dir.write("a.cpp", "void f(int x) { }\n");
  dir.write("Revororu", "INPUT = a.h a.cpp\nGENERATE_LATEX = NO\nQUIET = YES\n");
}

TEST(MemberPasses, SymbolsOfBothPlacesOfAFunction)
{
  TempDir dir;
  writeProject(dir);
  RunResult r = runQuorvex(dir, "-m Revororu");
  EXPECT_EQ(r.status, 0) << r.err;
  std::string sql = TempDir::read(dir / "symbols.sql");
  std::string h = dir / "a.h";
  std::string cpp = dir / "a.cpp";
  // Each fragment runs from the name to the end of the statement, so name, file and line are
  // checked together. The name größe must come through with its non-ASCII letters intact.
  for (const std::string &row : {"'f','" + h + "','2');", "'f','" + cpp + "','1');",
                                 "'x','" + h + "','3');", "'größe','" + h + "','4');"})
    EXPECT_TRUE(contains(sql, row)) << row << "\n" << sql;
  EXPECT_TRUE(contains(r.err, h + ":5: Warning: Documentation for undefined enum `Missing' found."))
      << r.err;
}

TEST(MemberPasses, FunctionAndVariableTraces)
{
  TempDir dir;
  writeProject(dir);
  // The run without -d shows that the traces stay out of normal output.
  RunResult quiet = runQuorvex(dir, "Revororu");
  EXPECT_FALSE(contains(quiet.out, "new function")) << quiet.out;
  RunResult r = runQuorvex(dir, "-d functions -d variables Revororu");
  EXPECT_EQ(r.status, 0) << r.err;
  const std::string fn = "  --> new function f found!\n";
  size_t first = r.out.find(fn);
  ASSERT_NE(first, std::string::npos) << r.out;
  // Searching from first + 1 skips the match already found, so only a second trace line satisfies
  // this.
  EXPECT_NE(r.out.find(fn, first + 1), std::string::npos) << r.out; // one for each file
  EXPECT_TRUE(contains(r.out, "  --> member g of class A!\n")) << r.out;
  EXPECT_TRUE(contains(r.out, "VARIABLE_SEC: ")) << r.out;
  EXPECT_TRUE(contains(r.out, "    new variable, nd=<global>!\n")) << r.out;
}

} // namespace
