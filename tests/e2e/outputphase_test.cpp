// A documentation run's output phase as a user meets it: the progress lines in
// order, the tag file, the help compilers it calls, the symbol dump, and a clean end.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "e2eutil.h"

namespace
{
// Runs the program on a project that the caller has already written to the directory; the tests
// that need their own input files call it directly, the others go through runProject.
RunResult runIn(const TempDir &dir, const std::string &args)
{
  return runQuorvex(dir, args);
}

/** A project with one header; \a extra is appended to the configuration. */
RunResult runProject(const TempDir &dir, const std::string &extra, const std::string &args = "")
{
  dir.write("a.h", "/** A function. */\nvoid f();\n");
  // The extra settings are joined on by plain concatenation, so each of them has to end with its
  // own newline.
  dir.write("Revororu", "INPUT = a.h\nGENERATE_LATEX = NO\n" + extra);
  // Options go before the configuration name: "-d time" becomes "-d time Revororu", while empty
  // args leave only a leading space.
  return runIn(dir, args + " Revororu");
}

/** True when every line of \a expected appears in \a text in that order. */
::testing::AssertionResult inOrder(const std::string &text, const std::vector<std::string> &expected)
{
  // End of the previous match, where the next search starts. Other output may stand between two
  // expected lines: for "a" then "b" in "a x b", the first match ends at 1 and the second is found
  // at 4.
  size_t pos = 0;
  for (const std::string &line : expected)
  {
    // This is a substring search, so an expected entry may be just the fixed start of a line, such
    // as "lookup cache used ", whose remainder varies.
    size_t at = text.find(line, pos);
    if (at == std::string::npos)
      return ::testing::AssertionFailure() << "missing or out of order: " << line << "\nin:\n"
                                           << text;
    // Stepping past the match keeps one occurrence from satisfying two equal entries.
    pos = at + line.size();
  }
  return ::testing::AssertionSuccess();
}

/** A help-compiler stand-in: records its working directory and each argument, one a line. */
std::string writeRecorder(const TempDir &dir, const std::string &name, int status)
{
  // The script's first redirection truncates the log and the later ones append, so the log
  // describes the last call only. The quoted "$@" keeps an argument with spaces on one line, which
  // lets a test tell one argument from two.
  std::string path = dir.write(name, "#!/bin/sh\npwd > '" + dir.path() + "/" + name +
                                         ".log'\nfor a in \"$@\"; do echo \"$a\" >> '" +
                                         dir.path() + "/" + name + ".log'; done\nexit " +
                                         std::to_string(status) + "\n");
  // The script is started as a program by its path, which needs the execute bit.
  chmod(path.c_str(), 0755);
  return path;
}

// Tells whether a run left temporary store files anywhere below the directory. A name counts when
// it starts with "quorvex_" and ends in ".tmp": quorvex_1.tmp does, quorvex_1.log does not.
bool storesLeft(const TempDir &dir)
{
  for (const auto &e : std::filesystem::recursive_directory_iterator(dir.path()))
  {
    std::string n = e.path().filename().string();
    if (n.rfind("quorvex_", 0) == 0 && n.size() > 4 && n.substr(n.size() - 4) == ".tmp") return true;
  }
  return false;
}
} // namespace

// Switches on many outputs at once so that a single run shows their progress lines relative to
// each other. An output step that moves before or after its neighbours fails here even if its own
// files are right.
TEST(OutputPhase, PrintsEveryStepInOrderAndEndsCleanly)
{
  TempDir dir;
  RunResult r = runProject(dir, "GENERATE_RTF = YES\nGENERATE_XML = YES\nGENERATE_DOCBOOK = YES\n"
                          "GENERATE_AUTOGEN_DEF = YES\nGENERATE_PERLMOD = YES\nHAVE_DOT = YES\n"
                          "GENERATE_LEGEND = YES\nSERVER_BASED_SEARCH = YES\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(inOrder(r.out, {"Generating style sheet...\n",
                              "Generating search indices...\n",
                              "Generating example documentation...\n",
                              "Generating file sources...\n",
                              "Generating file documentation...\n",
                              "Generating page documentation...\n",
                              "Generating group documentation...\n",
                              "Generating class documentation...\n",
                              "Generating namespace index...\n",
                              "Generating graph info page...\n",
                              "Generating directory documentation...\n",
                              "finalizing index lists...\n",
                              "Generating XML output...\n",
                              "Generating Docbook output...\n",
                              "Generating AutoGen DEF output...\n",
                              "Generating Perl module output...\n",
                              "Generating search index\n",
                              "Combining RTF output...\n",
                              "Running dot...\n",
                              "lookup cache used ",
                              "finished...\n"}));
  // "Exiting..." belongs to the end through the exit handler, as in the symbol dump test below; a
  // full run has to end without it.
  EXPECT_FALSE(contains(r.out, "Exiting...")) << r.out;
  EXPECT_FALSE(storesLeft(dir));
}

TEST(OutputPhase, StepsFollowTheConfiguration)
{
  // One configuration with the lines it must and must not print. Only presence is tested here, not
  // order.
  struct Case
  {
    const char *config;
    const char *args;
    std::vector<std::string> present;
    std::vector<std::string> absent;
  };
  // The "-d time" case adds no settings and expects the timing summary in place of the
  // "finished..." line.
  const Case cases[] = {
      // nothing but the exporters: no search data, no index pages, still a full ending
      {"GENERATE_HTML = NO\nGENERATE_XML = YES\n", "",
       {"Generating style sheet...\n", "Generating XML output...\n", "lookup cache used ",
        "finished...\n"},
       {"Generating search indices...\n", "Running dot...\n"}},
      {"SEARCHENGINE = NO\nGENERATE_LEGEND = NO\n", "",
       {"Generating file sources...\n", "finished...\n"},
       {"Generating search indices...\n", "Generating graph info page...\n",
        "Combining RTF output...\n"}},
      // with htags the source pages are not ours to write
      {"USE_HTAGS = YES\nSOURCE_BROWSER = YES\n", "",
       {"Generating file documentation...\n", "finished...\n"},
       {"Generating file sources...\n"}},
      {"", "-d time",
       {"Total elapsed time: ", "seconds waiting for external tools to finish)\n",
        "Spent "},
       {"finished...\n"}},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.config);
    // A new directory for each case keeps the output of one configuration from reaching the next.
    TempDir dir;
    RunResult r = runProject(dir, c.config, c.args);
    EXPECT_EQ(r.status, 0) << r.err;
    for (const std::string &p : c.present)
      EXPECT_TRUE(contains(r.out, p)) << p << "\nin:\n" << r.out;
    for (const std::string &a : c.absent)
      EXPECT_FALSE(contains(r.out, a)) << a << "\nin:\n" << r.out;
  }
}

TEST(OutputPhase, TagFileHasItsFrameAndAnUnwritableOneEndsTheRun)
{
  TempDir dir;
  RunResult r = runProject(dir, "GENERATE_TAGFILE = project.tag\n");
  EXPECT_EQ(r.status, 0) << r.err;
  // The whole file is compared, so any entry inside the tagfile element would fail the test as
  // well.
  EXPECT_EQ(TempDir::read(dir / "project.tag"),
            "<?xml version='1.0' encoding='UTF-8' standalone='yes' ?>\n<tagfile>\n</tagfile>\n");

  // The directory nodir is not created, so the tag file cannot be opened. The missing style sheet
  // line then shows that the run stopped before it began writing output.
  TempDir bad;
  r = runProject(bad, "GENERATE_TAGFILE = nodir/project.tag\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(contains(r.err, "cannot open tag file nodir/project.tag for writing\n")) << r.err;
  EXPECT_FALSE(contains(r.out, "Generating style sheet...")) << r.out;
}

TEST(OutputPhase, UncreatableSearchDirectoryEndsTheRun)
{
  TempDir dir;
  dir.write("a.h", "void f();\n");
  // The html directory has to exist before a plain file can take the name search inside it; that
  // file then makes creating the search directory fail.
  std::filesystem::create_directories(dir / "html");
  dir.write("html/search", "a file where the directory should be\n");
  dir.write("Revororu", "INPUT = a.h\nGENERATE_LATEX = NO\n");
  RunResult r = runIn(dir, "Revororu");
  EXPECT_EQ(r.status, 1);
  // The message is checked in two pieces, which leaves open how the path before html/search is
  // written. The second piece also pins the working directory reported after it.
  EXPECT_TRUE(contains(r.err, "Could not create search results directory '")) << r.err;
  EXPECT_TRUE(contains(r.err, "html/search' $PWD='" + dir.path() + "'\n")) << r.err;
  EXPECT_FALSE(contains(r.out, "Generating example documentation...")) << r.out;
}

TEST(OutputPhase, HelpCompilersRunInTheHtmlOutput)
{
  TempDir dir;
  std::string hhc = writeRecorder(dir, "hhc", 0);
  std::string qhg = writeRecorder(dir, "qhg", 0);
  // a project name with shell syntax must reach the tool as plain text
  RunResult r = runProject(dir, "GENERATE_HTMLHELP = YES\nHHC_LOCATION = " + hhc +
                              "\nGENERATE_QHP = YES\nQHP_NAMESPACE = org.example\n"
                              "QHG_LOCATION = " + qhg +
                              "\nPROJECT_NAME = \"My Proj;touch pwned\"\nPROJECT_NUMBER = 1.0\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(inOrder(r.out, {"Running html help compiler...\n", "Running qhelpgenerator...\n",
                              "finished...\n"}));
  // The recorder logs its working directory with pwd; canonical gives the html path with symbolic
  // links resolved, so that a linked temporary directory does not upset the comparison.
  std::string html = std::filesystem::canonical(dir / "html").string();
  // The first log line is the working directory and the rest are arguments, so this tool got
  // index.hhp alone.
  EXPECT_EQ(TempDir::read(dir / "hhc.log"), html + "\nindex.hhp\n");
  // Three arguments are expected: the project file, -o and the output path. The name and number
  // are joined by a hyphen, and the space and semicolon stay inside one argument.
  EXPECT_EQ(TempDir::read(dir / "qhg.log"),
            html + "\nindex.qhp\n-o\n../qch/My Proj;touch pwned-1.0.qch\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "html/pwned"));
  EXPECT_FALSE(contains(r.err, "failed to run")) << r.err;
}

TEST(OutputPhase, FailingHelpCompilersAreReportedAndTheRunGoesOn)
{
  TempDir dir;
  // The two recorders exit with 3 and 2, so both tools run but report failure.
  std::string hhc = writeRecorder(dir, "hhc", 3);
  std::string qhg = writeRecorder(dir, "qhg", 2);
  RunResult r = runProject(dir, "GENERATE_HTMLHELP = YES\nHHC_LOCATION = " + hhc +
                              "\nGENERATE_QHP = YES\nQHP_NAMESPACE = org.example\n"
                              "QHG_LOCATION = " + qhg + "\n");
  // A failing help compiler costs an error message, not the exit status, which stays 0.
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(inOrder(r.err, {"failed to run html help compiler on index.hhp\n",
                              "failed to run qhelpgenerator on index.qhp\n"}));
  EXPECT_TRUE(contains(r.out, "finished...\n")) << r.out;
}

TEST(OutputPhase, SymbolDumpReplacesTheOutputAndLoadsIntoSqlite)
{
  TempDir dir;
  // The quote in the file name is the point of this project: inside an SQL string literal it has
  // to be doubled, or the literal would end early.
  dir.write("it's.h", "/** A class. */\nclass A { public: void f(); };\n");
  dir.write("Revororu", "INPUT = \"it's.h\"\nGENERATE_LATEX = NO\n");
  RunResult r = runIn(dir, "-m Revororu");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(contains(r.out, "Generating style sheet...")) << r.out;
  // the run ends through the exit handler, which takes the stores away
  EXPECT_TRUE(contains(r.out, "Exiting...\n")) << r.out;
  EXPECT_FALSE(storesLeft(dir));
  // Fatal on failure, because the steps below load this file.
  ASSERT_TRUE(std::filesystem::exists(dir / "symbols.sql"));
  // The table is created before the dump is read into it. The query then picks the symbols whose
  // file ends in /it's.h and prefixes their names with "file=", which makes the result easy to
  // find in the output.
  dir.write("load.sql", "CREATE TABLE symbols (symbol_id TEXT PRIMARY KEY, scope_id TEXT, "
                        "name TEXT, file TEXT, line TEXT);\n.read symbols.sql\n"
                        "SELECT 'file=' || name FROM symbols WHERE file LIKE '%/it''s.h';\n");
  // The cd lets .read find the dump by its bare name. With -bail, sqlite3 stops at the first SQL
  // error instead of carrying on, and the in-memory database leaves no file behind. Errors go to
  // db.out too, so a failed check can print them.
  std::string cmd = "cd '" + dir.path() + "' && sqlite3 -bail :memory: < load.sql > db.out 2>&1";
  EXPECT_EQ(system(cmd.c_str()), 0) << TempDir::read(dir / "db.out");
  // the file itself is a symbol; its quote survived the round trip
  EXPECT_TRUE(contains(TempDir::read(dir / "db.out"), "file=it's.h\n"))
      << TempDir::read(dir / "db.out");
}

TEST(OutputPhase, UnwritableSymbolDumpIsAnError)
{
  TempDir dir;
  dir.write("a.h", "void f();\n");
  dir.write("Revororu", "INPUT = a.h\n");
  std::filesystem::create_directories(dir / "symbols.sql"); // a directory cannot be written
  RunResult r = runIn(dir, "-m Revororu");
  // Unlike a failing help compiler, a dump that cannot be written ends with status 1. Only the
  // file name is looked for, not the wording of the message.
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(contains(r.err, "symbols.sql")) << r.err;
}
