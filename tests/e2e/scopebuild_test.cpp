// Documentation blocks for files, classes and namespaces, as the scope-building passes see
// them through the real scanner: the warnings a user gets, the class traces and the symbols.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2eutil.h"

namespace
{

// Runs the program on a small tree of documentation blocks that name files, classes and a
// namespace which no code declares, and checks stderr, the class traces on stdout and the rows of
// symbols.sql. writeProject lays out the tree in a fresh TempDir, runQuorvex runs there, and the
// tests search the captured text. The numbers at the line ends of kDocs are the line numbers in
// docs.h; the expected warnings and rows repeat them, so a line put in or taken out of kDocs
// shifts the expectations of two tests.
const char *kDocs = "/** \\file util.h */\n"                          // 1
                    "\n"                                              // 2
                    "/** \\file nosuch.h */\n"                        // 3
                    "\n"                                              // 4
                    "/** \\class A nosuch.h\n"                        // 5
                    " *  A class with some text.\n"                   // 6
                    " */\n"                                           // 7
                    "\n"                                              // 8
                    "/** \\class B util.h\n"                          // 9
                    " *  A class whose header name fits two files.\n" // 10
                    " */\n"                                           // 11
                    "\n"                                              // 12
                    "/** \\class X::Y\n"                              // 13
                    " *  Nested in a scope nobody declares.\n"        // 14
                    " */\n"                                           // 15
                    "\n"                                              // 16
                    "/** \\namespace NS\n"                            // 17
                    " *  A namespace.\n"                              // 18
                    " */\n"                                           // 19
                    "\n"                                              // 20
                    "/** \\class NS::C\n"                             // 21
                    " *  A class in NS.\n"                            // 22
                    " */\n"                                           // 23
                    "\n"                                              // 24
                    "/** \\struct NS::C\n"                            // 25
                    " *  Documented a second time.\n"                 // 26
                    " */\n";                                          // 27

/** The fixture tree: two util.h files and the documentation blocks. */
void writeProject(const TempDir &dir, const std::string &extra = "")
{
  std::filesystem::create_directories(dir / "a");
  std::filesystem::create_directories(dir / "b");
  dir.write("a/util.h", "int x;\n");
  dir.write("b/util.h", "int y;\n");
  dir.write("docs.h", kDocs);
  // The extra settings follow the last newline, so they have to be whole lines with newlines of
  // their own.
  dir.write("Revororu", "INPUT = docs.h a b\nGENERATE_LATEX = NO\nQUIET = YES\n" + extra);
}

TEST(ScopeBuildingPasses, WarningsNameTheFileAndLine)
{
  TempDir dir;
  writeProject(dir);
  RunResult r = runQuorvex(dir, "Revororu");
  // Warnings alone leave the exit status at 0.
  EXPECT_EQ(r.status, 0) << r.err;
  std::string docs = dir / "docs.h";
  // Both candidates are listed with their full paths, a before b. The text ends two of the
  // expected warnings, the one for \\file and the one for \\class.
  std::string matches = "matches the following input files:\n   " + (dir / "a/util.h") + "\n   " +
                        (dir / "b/util.h") +
                        "\nPlease use a more specific name by including a (larger) part of the "
                        "path!\n";
  const std::string expected[] = {
      docs +
          ":1: Warning: the name `util.h' supplied as the second argument in the \\file "
          "statement " +
          matches,
      docs + ":3: Warning: the name `nosuch.h' supplied as the second argument in the \\file "
             "statement is not an input file\n",
      docs + ":5: Warning: the name `nosuch.h' supplied as the argument of the \\class, "
             "\\struct, \\union, or \\include command is not an input file\n",
      docs +
          ":9: Warning: the name `util.h' supplied as the argument of the \\class, \\struct, "
          "\\union, or \\include command " +
          matches,
      docs + ":13: Warning: Internal inconsistency: scope for class X::Y not found!\n",
  };
  for (const std::string &w : expected)
    EXPECT_TRUE(contains(r.err, w)) << w << "\n--- got:\n" << r.err;
  EXPECT_FALSE(contains(r.err, "NS::C")) << r.err;
}

TEST(ScopeBuildingPasses, ClassTracesOnlyWithTheClassesFlag)
{
  TempDir dir;
  writeProject(dir, "GENERATE_HTML = NO\n");
  RunResult quiet = runQuorvex(dir, "Revororu");
  // The two streams are joined, so a trace on either of them fails the check.
  EXPECT_FALSE(contains(quiet.out + quiet.err, "Found class")) << quiet.out;
  RunResult r = runQuorvex(dir, "-d classes Revororu");
  EXPECT_EQ(r.status, 0) << r.err;
  // The first block of NS::C finds no class yet, so its pointer prints as (nil); the second finds
  // the class the first one made. That address differs from run to run, so the check below stops
  // after 0x.
  EXPECT_TRUE(contains(r.out, "  Found class with name NS::C (qualifiedName=NS::C -> cd=(nil))\n"))
      << r.out;
  EXPECT_TRUE(contains(r.out, "  Found class with name NS::C (qualifiedName=NS::C -> cd=0x"))
      << r.out;
  EXPECT_TRUE(contains(r.out, "  Existing class NS::C!\n")) << r.out;
}

TEST(ScopeBuildingPasses, SymbolDumpHoldsTheDocumentedScopes)
{
  for (bool stl : {false, true})
  {
    // Each turn has a directory of its own, so the dump of the first run cannot answer for the
    // second.
    TempDir dir;
    writeProject(dir, stl ? "BUILTIN_STL_SUPPORT = YES\n" : "");
    RunResult r = runQuorvex(dir, "-m Revororu");
    EXPECT_EQ(r.status, 0) << r.err;
    std::string sql = TempDir::read(dir / "symbols.sql");
    std::string docs = dir / "docs.h";
    const std::string rows[] = {
        "'NS','" + docs + "','17');",   "'NS::C','" + docs + "','21');", "'A','" + docs + "','5');",
        "'X::Y','" + docs + "','13');", "'X','[generated]','1');",
    };
    for (const std::string &row : rows)
      EXPECT_TRUE(contains(sql, row)) << row << "\n" << sql;
    // Comparing with stl checks both ways: the row is there with the setting and absent without
    // it.
    EXPECT_EQ(contains(sql, "'std::vector','[STL]','1');"), stl) << sql;
    EXPECT_EQ(contains(sql, "'std::vector::iterator','[STL]','1');"), stl) << sql;
  }
}

} // namespace
