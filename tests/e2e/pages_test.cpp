// Groups, related pages, the main page, examples and directory documentation as a
// user's run meets them: the warnings at file and line, the run stopped by a page that is its
// own sub page, and the symbols the run records for groups and pages.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2eutil.h"

namespace fs = std::filesystem;

namespace
{

size_t count(const std::string &text, const std::string &part)
{
  size_t n = 0;
  for (size_t pos = text.find(part); pos != std::string::npos; pos = text.find(part, pos + 1))
    n++;
  return n;
}

const char kHeader[] = "/** \\addtogroup g Added title\n"
                       " *  Added text.\n"
                       " */\n"
                       "/** \\defgroup g A\n"
                       " *  Group text.\n"
                       " */\n"
                       "/** \\defgroup g B */\n"
                       "/** \\mainpage Welcome\n"
                       " *  Main text.\n"
                       " */\n"
                       "/** \\mainpage Again */\n"
                       "/** \\page x.html A\n"
                       " *  First.\n"
                       " */\n"
                       "/** \\page x.html B\n"
                       " *  Second.\n"
                       " */\n"
                       "/** \\dir src/util\n"
                       " *  The utilities.\n"
                       " */\n"
                       "/** \\dir nowhere\n"
                       " *  Nothing.\n"
                       " */\n"
                       "/** \\example demo.cpp\n"
                       " *  Demo one.\n"
                       " */\n"
                       "/** \\example demo.cpp\n"
                       " *  Demo two.\n"
                       " */\n"
                       "int f(void);\n";

/** A project with the header above in src/util and a second src/util below project/. */
void writeProject(const TempDir &dir, const std::string &extraConfig = "")
{
  fs::create_directories(dir / "src/util");
  fs::create_directories(dir / "project/src/util");
  dir.write("src/util/a.h", kHeader);
  dir.write("project/src/util/b.h", "int g(void);\n");
  dir.write("demo.cpp", "int main() { return 0; }\n");
  dir.write("Revororu", "INPUT = src project\nRECURSIVE = YES\nEXAMPLE_PATH = .\n"
                        "GENERATE_LATEX = NO\n" +
                            extraConfig);
}

} // namespace

TEST(PagesAndGroups, WarningsAtFileAndLine)
{
  TempDir dir;
  writeProject(dir);
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string at = dir.path() + "/src/util/a.h:";
  // the adding block comes first in the file but is handled after the defining ones
  EXPECT_TRUE(contains(r.err, at + "1: Warning: group g: ignoring title \"Added title\" that "
                                   "does not match old title \"A\""))
      << r.err;
  EXPECT_TRUE(contains(
      r.err, at + "7: Warning: group g: ignoring title \"B\" that does not match old title \"A\""))
      << r.err;
  EXPECT_TRUE(contains(r.err, at + "11: Warning: found more than one \\mainpage comment block! "
                                   "Skipping this block."))
      << r.err;
  EXPECT_TRUE(contains(r.err, at +
                                  "18: Warning: \\dir command matches multiple directories.\n"
                                  "  Applying the command for directory " +
                                  dir.path() +
                                  "/src/util/\n"
                                  "  Ignoring the command for directory " +
                                  dir.path() + "/project/src/util/\n"))
      << r.err;
  EXPECT_TRUE(contains(r.err, at + "21: Warning: No matching directory found for command "
                                   "\\dir nowhere"))
      << r.err;
  EXPECT_TRUE(contains(r.err, at + "27: Warning: Example demo.cpp was already documented. "
                                   "Ignoring documentation found here."))
      << r.err;
  EXPECT_EQ(count(r.err, "Example demo.cpp was already documented"), 1u) << r.err;
}

TEST(PagesAndGroups, SymbolsOfGroupsAndPages)
{
  TempDir dir;
  writeProject(dir);
  RunResult r = runQuorvex(dir, "-m Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  std::string sql = TempDir::read(dir / "symbols.sql");
  const std::string file = dir.path() + "/src/util/a.h";
  for (const std::string &row :
       {"VALUES('group__g.html','','g','" + file + "','4');",
        "VALUES('index.html','','index','" + file + "','9');",
        "VALUES('demo_8cpp-example.html','','demo.cpp','" + file + "','24');"})
    EXPECT_TRUE(contains(sql, row)) << row << "\n" << sql;
  // both blocks of "x.html" make the one page "x"
  EXPECT_EQ(count(sql, "'x.html','','x'"), 1u) << sql;
  EXPECT_FALSE(contains(sql, "'x.html','','x.html'")) << sql;
}

TEST(PagesAndGroups, PageThatIsItsOwnSubPageStopsTheRun)
{
  TempDir dir;
  dir.write("pages.qvx", "/** \\page p1 T1\n"
                         " *  \\subpage p2\n"
                         " */\n"
                         "/** \\page p2 T2\n"
                         " *  \\subpage p1\n"
                         " */\n");
  dir.write("Revororu", "INPUT = pages.qvx\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\n");
  RunResult r = runQuorvex(dir, "Revororu");
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(contains(r.err, "Error: page defined at line 2 of file " + dir.path() +
                                  "/pages.qvx with label p1 is a subpage of itself! Please "
                                  "remove this cyclic dependency."))
      << r.err;
  // nothing of the output phase ran, and the temporary stores are gone
  EXPECT_FALSE(fs::exists(dir / "out/html/index.html"));
  for (const auto &e : fs::directory_iterator(dir / "out"))
  {
    std::string n = e.path().filename().string();
    EXPECT_NE(n.rfind("quorvex_", 0), 0u) << n;
  }
}

// Macro documentation needs the preprocessor's macros: a \def block naming no macro is
// reported, and without preprocessing every such block is. The words after the name on the
// \def line are no part of the name.
TEST(PagesAndGroups, MacroDocumentationThroughTheRun)
{
  for (const char *block : {"/** \\def MISSING\n *  Not defined anywhere.\n */\n",
                            "/** \\def MISSING Not defined anywhere. */\n"})
    for (bool preprocessing : {true, false})
    {
      SCOPED_TRACE(block);
      TempDir dir;
      dir.write("a.h", std::string(block) + "/** The size. */\n"
                                            "#define SIZE 10\n");
      dir.write("Revororu",
                std::string("INPUT = a.h\nGENERATE_LATEX = NO\nENABLE_PREPROCESSING = ") +
                    (preprocessing ? "YES" : "NO") + "\n");
      RunResult r = runQuorvex(dir, "Revororu");
      ASSERT_EQ(r.status, 0) << r.err;
      const std::string at = dir.path() + "/a.h:1: Warning: ";
      if (preprocessing)
      {
        EXPECT_TRUE(contains(r.err, at + "documentation for unknown define MISSING found.\n"))
            << r.err;
        EXPECT_FALSE(contains(r.err, "ignoring it because ENABLE_PREPROCESSING")) << r.err;
      }
      else
      {
        EXPECT_TRUE(contains(r.err, at + "found documented #define but ignoring it because "
                                         "ENABLE_PREPROCESSING is NO.\n"))
            << r.err;
      }
    }
}
