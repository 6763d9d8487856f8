// The job manager against a stand-in graph tool that logs what it was asked to do.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

#include "dot.h"
#include "dotfilepatcher.h"
#include "dotrunner.h"
#include "foundation/targetnames.h"
#include "foundation/tempdir_fixture.h"
#include "graphfixture.h"
#include "portable.h"

using namespace graphtest;

namespace
{

// Logs "S <pid> <font path> font=<yes|no>|<args one per field>" when it starts and
// "E <pid>" when it ends; sleeps 0.2 s; writes a PNG signature into every output; fails
// with status 1 for an output whose name holds "fail".
const char *kStandIn = R"(#!/bin/sh
LOG="$(dirname "$0")/tool.log"
fp="${DOTFONTPATH-<unset>}"
font=no; [ -f "${DOTFONTPATH%%:*}/FreeSans.ttf" ] && font=yes
args=""; for a in "$@"; do args="$args|$a"; done
echo "S $$ $fp font=$font$args" >> "$LOG"
sleep 0.2
status=0
while [ $# -gt 0 ]; do
  if [ "$1" = "-o" ]; then
    shift
    case "$1" in *fail*) status=1;; *) printf '\211PNG\r\n\032\n' > "$1";; esac
  fi
  shift
done
echo "E $$" >> "$LOG"
exit $status
)";

// Runs DotManager and DotRunner against a shell script that takes the place of the graph tool and
// appends a line to tool.log when it starts and when it ends. The fixture installs the script,
// points DOT_PATH at it and builds runners from short job strings. A test queues runners, calls
// runManager, and then reads the log back through calls() for the arguments and maxConcurrent()
// for the overlap. The log only grows, so a test that loops over several managers removes it at
// the start of each round.
struct ToolCall
{
  std::string fontPath;
  bool font;
  std::vector<std::string> args;
};

// Holds the temporary tree: bin/ with the script and its log, html/ with graph files and outputs.
// SetUp also saves and clears DOTFONTPATH, which belongs to the whole process and would otherwise
// leak between tests.
class RunnerTest : public GraphTest
{
protected:
  void SetUp() override
  {
    GraphTest::SetUp();
    m_tool = m_dir.path() + "/bin/";
    std::filesystem::create_directories(m_tool);
    std::filesystem::create_directories(html());
    std::string script = m_dir.write("bin/dot", kStandIn);
    chmod(script.c_str(), 0755);
    // The value ends in a slash, because the expected error texts show "dot" appended directly to
    // it.
    Config_getString("DOT_PATH") = m_tool.c_str();
    Config_getBool("GENERATE_HTML") = true;
    Config_getString("HTML_OUTPUT") = html().c_str();
    Config_getBool("DOT_CLEANUP") = false;
    const char *old = getenv("DOTFONTPATH");
    // Unset and empty are different states for the script and for getenv, so a flag is kept beside
    // the saved text.
    m_hadFontPath = old != nullptr;
    // The text is copied at once, since the pointer from getenv may not survive the unsetenv
    // below.
    if (old) m_oldFontPath = old;
    unsetenv("DOTFONTPATH");
  }
  void TearDown() override
  {
    if (m_hadFontPath)
      setenv("DOTFONTPATH", m_oldFontPath.c_str(), 1);
    else
      unsetenv("DOTFONTPATH");
    GraphTest::TearDown();
  }

  std::string html() const { return m_dir / "html"; }
  std::string out(const std::string &name) const { return html() + "/" + name; }

  /** A runner for html/<name>.dot with one job per format; the graph file exists. */
  DotRunner *runner(const std::string &name, const std::vector<std::string> &jobs)
  {
    // Both the graph file and the outputs get absolute paths under html/, which is what the tests
    // compare the logged arguments with.
    std::string dot = out(name + ".dot");
    m_dir.write("html/" + name + ".dot", "digraph G { a; }\n");
    auto *r = new DotRunner(dot.c_str(), html().c_str(), false);
    for (const std::string &job : jobs)
    {
      // A job is split at its first colon: "cmapx:a.map" gives the format cmapx and the file
      // a.map.
      std::string fmt = job.substr(0, job.find(':'));
      std::string file = job.substr(job.find(':') + 1);
      r->addJob(fmt.c_str(), out(file).c_str());
    }
    return r;
  }

  // Reads as "<missing>" when no tool process has started since the log was last removed.
  std::string log() const { return TempDir::read(m_tool + "tool.log"); }

  // Turns the start lines of the log into one ToolCall each, in the order the processes started.
  // End lines are skipped.
  std::vector<ToolCall> calls() const
  {
    std::vector<ToolCall> result;
    std::istringstream in(log());
    std::string line;
    while (std::getline(in, line))
    {
      if (line.rfind("S ", 0) != 0) continue;
      std::vector<std::string> fields;
      std::string f;
      // Arguments are separated by |, so an argument that held a | itself would be split in two;
      // the names used in these tests have none.
      std::istringstream ls(line);
      while (std::getline(ls, f, '|'))
        fields.push_back(withTargetNames(f));
      // "S <pid> <path> font=x"
      std::string head = fields[0];
      // The search starts at index 2, behind "S ", and so finds the space after the process id.
      // For "S 12 /f font=yes" p1 is 4 and p2 is 7, which gives the path "/f" and the word "yes"
      // from index 13.
      size_t p1 = head.find(' ', 2);
      // Searching from the end keeps a font path with spaces in one piece.
      size_t p2 = head.rfind(" font=");
      ToolCall c{head.substr(p1 + 1, p2 - p1 - 1), head.substr(p2 + 6) == "yes",
                 std::vector<std::string>(fields.begin() + 1, fields.end())};
      result.push_back(c);
    }
    return result;
  }

  /** The most tool processes that ran at the same time, from the order of the log lines. */
  int maxConcurrent() const
  {
    // Counts up on a start line and down on an end line: the order S S E S E E reaches 2, while S
    // E S E stays at 1.
    std::istringstream in(log());
    std::string line;
    int now = 0, most = 0;
    while (std::getline(in, line))
    {
      if (line.rfind("S ", 0) == 0) most = std::max(most, ++now);
      if (line.rfind("E ", 0) == 0) now--;
    }
    return most;
  }

  struct Output
  {
    bool ok;
    std::string out;
    std::string err;
  };
  // Captures both streams around the run and ends both captures before returning, so a failing
  // check in the test prints normally and the next capture can begin.
  Output runManager(DotManager &m)
  {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    bool ok = m.run();
    std::string o = testing::internal::GetCapturedStdout();
    std::string e = testing::internal::GetCapturedStderr();
    return {ok, o, e};
  }

  TempDir m_dir;
  std::string m_tool;
  bool m_hadFontPath = false;
  std::string m_oldFontPath;
};

// The progress lines for graphs from to to, both ends included; progress(1, 2, 3) gives "1/3" and
// "2/3".
std::string progress(int from, int to, int total)
{
  std::string s;
  for (int i = from; i <= to; i++)
    s += "Running dot for graph " + std::to_string(i) + "/" + std::to_string(total) + "\n";
  return s;
}

// With a single worker the start order is fixed, so the log can be compared call by call: two
// processes per graph, picture first and map second.
TEST_F(RunnerTest, OneWorkerRunsEveryJobInOrderWithQuotedNames)
{
  DotManager m(1);
  for (const char *name : {"a", "b", "c"})
    m.addRun(
        runner(name, {std::string("png:") + name + ".png", std::string("cmapx:") + name + ".map"}));
  Output r = runManager(m);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.out, "Generating dot graphs in single threaded mode...\n" + progress(1, 3, 3));
  EXPECT_EQ(r.err, "");
  std::vector<ToolCall> c = calls();
  ASSERT_EQ(c.size(), 6u);
  int i = 0;
  for (const char *name : {"a", "b", "c"})
  {
    std::string n = name;
    EXPECT_EQ(c[i++].args,
              (std::vector<std::string>{out(n + ".dot"), "-Tpng", "-o", out(n + ".png")}));
    EXPECT_EQ(c[i++].args,
              (std::vector<std::string>{out(n + ".dot"), "-Tcmapx", "-o", out(n + ".map")}));
  }
  EXPECT_EQ(maxConcurrent(), 1);
  // a second run does nothing
  Output again = runManager(m);
  EXPECT_TRUE(again.ok);
  EXPECT_EQ(again.out, "");
  EXPECT_EQ(calls().size(), 6u);
}

// With DOT_MULTI_TARGETS the jobs of a runner share one command line: the graph file is named once
// and a -T and -o pair follows for each output. Three runners with two jobs each make 3 processes
// instead of 6.
TEST_F(RunnerTest, MultiTargetsMakesOneProcessPerGraph)
{
  Config_getBool("DOT_MULTI_TARGETS") = true;
  DotManager m(1);
  for (const char *name : {"a", "b", "c"})
    m.addRun(
        runner(name, {std::string("png:") + name + ".png", std::string("cmapx:") + name + ".map"}));
  Output r = runManager(m);
  std::vector<ToolCall> c = calls();
  ASSERT_EQ(c.size(), 3u);
  EXPECT_EQ(c[1].args, (std::vector<std::string>{out("b.dot"), "-Tpng", "-o", out("b.png"),
                                                 "-Tcmapx", "-o", out("b.map")}));
}

// The announced thread count is the smaller of workers and runners: 3 workers with 2 graphs
// announce 2. A single graph gets no such line, even with 4 workers.
TEST_F(RunnerTest, WorkersRunAtMostTheirNumberOfProcessesAndReportEveryGraphOnce)
{
  struct Row
  {
    int workers;
    int runners;
    const char *generating; // expected first line, "" for none
  } rows[] = {
      {4, 8, "Generating dot graphs using 4 parallel threads...\n"},
      {3, 2, "Generating dot graphs using 2 parallel threads...\n"},
      {4, 1, ""},
  };
  for (const Row &row : rows)
  {
    SCOPED_TRACE(row.workers);
    std::filesystem::remove(m_tool + "tool.log");
    DotManager m(row.workers);
    for (int i = 0; i < row.runners; i++)
    {
      // The worker count is part of the name, so a row cannot find the pictures of an earlier row.
      std::string name = "g" + std::to_string(row.workers) + "_" + std::to_string(i);
      m.addRun(runner(name, {"png:" + name + ".png"}));
    }
    Output r = runManager(m);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.out, row.generating + progress(1, row.runners, row.runners));
    EXPECT_EQ(calls().size(), (size_t)row.runners);
    // This is an upper bound only, as the scheduler may start fewer at once.
    EXPECT_LE(maxConcurrent(), row.workers);
    // Eight jobs that sleep 0.2 s each on 4 workers must overlap somewhere; without this check a
    // manager that ran them one by one would pass. The log is printed to show the order when it
    // fails.
    if (row.runners == 8) EXPECT_GT(maxConcurrent(), 1) << log();
  }
}

// Runner b has three jobs and its second one fails: the PNG before it is made, the SVG after it is
// not started, and runners a and c are unaffected. The result must be the same with 1 and with 3
// workers.
TEST_F(RunnerTest, AFailingJobStopsOnlyItsRunnerAndKeepsItsGraphFile)
{
  Config_getBool("DOT_CLEANUP") = true;
  for (int workers : {1, 3})
  {
    SCOPED_TRACE(workers);
    std::filesystem::remove(m_tool + "tool.log");
    DotManager m(workers);
    std::string w = std::to_string(workers);
    m.addRun(runner("a" + w, {"png:a" + w + ".png"}));
    m.addRun(
        runner("b" + w, {"png:b" + w + ".png", "cmapx:b" + w + "_fail.map", "svg:b" + w + ".svg"}));
    m.addRun(runner("c" + w, {"png:c" + w + ".png"}));
    Output r = runManager(m);
    // The arguments hold quotes of their own and are printed inside another pair, hence the
    // doubled quotes at both ends.
    EXPECT_EQ(withTargetNames(r.err), "Error: Problems running dot: exit code=1, command='" +
                                          m_tool + "dot', arguments=''" + out("b" + w + ".dot") +
                                          "' -Tcmapx -o '" + out("b" + w + "_fail.map") + "''\n");
    // The last argument of a call is its output file. The list is sorted because several workers
    // start their jobs in no fixed order.
    std::vector<std::string> made;
    for (const ToolCall &c : calls())
      made.push_back(c.args.back());
    std::sort(made.begin(), made.end());
    EXPECT_EQ(made, (std::vector<std::string>{out("a" + w + ".png"), out("b" + w + ".png"),
                                              out("b" + w + "_fail.map"), out("c" + w + ".png")}));
    // DOT_CLEANUP removes the graph files of runners that succeeded; the one that failed stays, so
    // the command in the error message can be repeated by hand.
    EXPECT_FALSE(std::filesystem::exists(out("a" + w + ".dot")));
    EXPECT_TRUE(std::filesystem::exists(out("b" + w + ".dot")));
    EXPECT_FALSE(std::filesystem::exists(out("c" + w + ".dot")));
  }
}

// The first two runners name the same a.dot. Their jobs are merged: a.map is asked for twice and
// made once, a.svg is added, and the progress total counts 2 graphs for 3 runners.
TEST_F(RunnerTest, ARunnerForAQueuedGraphFileOnlyAddsWhatIsMissing)
{
  DotManager m(2);
  m.addRun(runner("a", {"png:a.png", "cmapx:a.map"}));
  m.addRun(runner("a", {"cmapx:a.map", "svg:a.svg"}));
  m.addRun(runner("b", {"png:b.png"}));
  Output r = runManager(m);
  EXPECT_EQ(r.out, "Generating dot graphs using 2 parallel threads...\n" + progress(1, 2, 2));
  std::vector<std::string> made;
  for (const ToolCall &c : calls())
    made.push_back(c.args.back());
  std::sort(made.begin(), made.end());
  EXPECT_EQ(made,
            (std::vector<std::string>{out("a.map"), out("a.png"), out("a.svg"), out("b.png")}));
}

// While the tool runs, DOTFONTPATH is the HTML directory, followed by a colon and DOT_FONTPATH if
// that is set. Afterwards it has its former value again, or is unset again if it was unset before.
TEST_F(RunnerTest, TheFontPathPointsAtTheOutputOnlyWhileTheToolRuns)
{
  struct Row
  {
    const char *before; // null: unset
    const char *dotFontPath;
    std::string during;
  } rows[] = {
      {"/fonts", "", html()},
      {"/fonts", "/f", html() + ":/f"},
      {nullptr, "", html()},
  };
  for (const Row &row : rows)
  {
    SCOPED_TRACE(row.dotFontPath);
    std::filesystem::remove(m_tool + "tool.log");
    if (row.before)
      setenv("DOTFONTPATH", row.before, 1);
    else
      unsetenv("DOTFONTPATH");
    Config_getString("DOT_FONTPATH") = row.dotFontPath;
    // The script looks for FreeSans.ttf in the first directory of the path, so the font has to be
    // there before the run for it to log font=yes.
    writeQvxFont(html().c_str());
    DotManager m(1);
    m.addRun(runner("a", {"png:a.png"}));
    runManager(m);
    std::vector<ToolCall> c = calls();
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].fontPath, row.during);
    EXPECT_TRUE(c[0].font);
    const char *after = getenv("DOTFONTPATH");
    if (row.before)
      EXPECT_STREQ(after, row.before);
    else
      EXPECT_EQ(after, nullptr);
    removeQvxFont(html().c_str());
    EXPECT_FALSE(std::filesystem::exists(out("FreeSans.ttf")));
  }
}

TEST_F(RunnerTest, TheFontIsWrittenUnchanged)
{
  writeQvxFont(html().c_str());
  std::string ours = TempDir::read(out("FreeSans.ttf"));
  // Compares the whole file with the installed system font, so this test needs that font on the
  // machine.
  EXPECT_EQ(ours, TempDir::read("/usr/share/fonts/truetype/freefont/FreeSans.ttf"));
  removeQvxFont(html().c_str());
  removeQvxFont(html().c_str()); // a missing file is no error
  testing::internal::CaptureStderr();
  // The parent directory does not exist, so opening fails; the function reports it on the error
  // stream and the test goes on.
  writeQvxFont((m_dir / "no/such/dir").c_str());
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "error: Cannot open file " + m_dir / "no/such/dir" + "/FreeSans.ttf for writing\n");
}

TEST_F(RunnerTest, ThreadCounts)
{
  // A count of 0 asks for one thread more than the ideal number, but at least 2: with an ideal of
  // 8 it gives 9, with 1 it gives 2. Given counts are kept up to a ceiling of 32, so 40 becomes
  // 32.
  int ideal = QThread::idealThreadCount();
  EXPECT_EQ(DotManager(0).threadCount(), std::max(ideal + 1, 2));
  EXPECT_EQ(DotManager(1).threadCount(), 1);
  EXPECT_EQ(DotManager(5).threadCount(), 5);
  EXPECT_EQ(DotManager(40).threadCount(), 32);
}

// A digest stored too early would make the next run take a missing or stale picture for current.
// The first run has a failing map job and must leave the old digest in place; the second succeeds
// and replaces it.
TEST_F(RunnerTest, TheDigestIsStoredOnlyWhenThePictureWasMade)
{
  std::string base = out("sig");
  std::string oldMd5(32, '0');
  std::string newMd5(32, 'a');
  m_dir.write("html/sig.md5", oldMd5);
  {
    DotManager m(1);
    DotRunner *r = runner("sig", {"png:sig.png", "cmapx:sig_fail.map"});
    r->setSignature(base.c_str(), newMd5.c_str());
    m.addRun(r);
    runManager(m);
  }
  EXPECT_EQ(TempDir::read(base + ".md5"), oldMd5);
  // True means the stored digest differs and the graph must be drawn again; after the good run
  // below the same call returns false.
  EXPECT_TRUE(checkAndUpdateMd5Signature(base.c_str(), newMd5.c_str()));
  {
    DotManager m(1);
    DotRunner *r = runner("sig", {"png:sig.png"});
    r->setSignature(base.c_str(), newMd5.c_str());
    m.addRun(r);
    runManager(m);
  }
  EXPECT_EQ(TempDir::read(base + ".md5"), newMd5);
  EXPECT_FALSE(checkAndUpdateMd5Signature(base.c_str(), newMd5.c_str()));
}

// DOT_PATH names a directory that does not exist. The missing tool is reported once for both
// graphs, not per job, run() still returns true, and the patching step follows so that no markers
// stay in the page.
TEST_F(RunnerTest, WithoutTheToolOneMessageAndThePagesAreStillPatched)
{
  Config_getString("DOT_PATH") = (m_dir.path() + "/nowhere/").c_str();
  DotManager m(4);
  m.addRun(runner("a", {"png:a.png", "cmapx:a.map"}));
  m.addRun(runner("b", {"svg:b.svg"}));
  // The number in a marker is the position of the matching add call for this page: addMap comes
  // first and gets 0, addSVGObject gets 1.
  std::string page = m_dir.write("html/page.html", "<p>\n<!-- MAP 0 -->\n<!-- SVG 1 -->\n</p>\n");
  m.addMap(page.c_str(), out("a.map").c_str(), "", false, "", "a_map");
  m.addSVGObject(page.c_str(), "b", out("b.svg").c_str(), "");
  Output r = runManager(m);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.err, "Error: The graph tool '" + m_dir.path() +
                       "/nowhere/dot' cannot be started, so 2 graphs are not drawn. Install "
                       "graphviz, or set DOT_PATH to the directory that holds dot.\n");
  EXPECT_EQ(r.out, "Patching output file 1/1\n");
  EXPECT_EQ(log(), "<missing>");
  // no map file means no areas; the image still names the map, which must hold an area
  EXPECT_EQ(TempDir::read(page), "<p>\n<map name=\"a_map\" id=\"a_map\">\n<area shape=\"rect\" "
                                 "coords=\"0,0,0,0\" alt=\"\" nohref=\"nohref\"/>\n</map>\n\n</p>\n");
}

// The name holds a command substitution and both kinds of quotes. It must reach the tool as one
// unchanged argument; had a shell expanded it, a file PWNED would appear in the working directory.
TEST_F(RunnerTest, AGraphFileNameNeverBecomesShellSyntax)
{
  // The working directory is shared by the whole process, so the guard is set up before it is
  // changed to html/, where the stray file would be looked for.
  CwdGuard cwd;
  std::filesystem::current_path(html());
  std::string name = "x$(touch PWNED)'q\"";
  DotManager m(1);
  m.addRun(runner(name, {"png:" + name + ".png"}));
  Output r = runManager(m);
  EXPECT_EQ(r.err, "");
  std::vector<ToolCall> c = calls();
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(c[0].args,
            (std::vector<std::string>{out(name + ".dot"), "-Tpng", "-o", out(name + ".png")}));
  EXPECT_TRUE(std::filesystem::exists(out(name + ".png")));
  EXPECT_FALSE(std::filesystem::exists(out("PWNED")));
  EXPECT_FALSE(std::filesystem::exists(m_tool + "PWNED"));
}

// A deliverable has to exist and hold at least one byte. An empty name stands for no file to
// check, so two empty names pass.
TEST_F(RunnerTest, Deliverables)
{
  std::string full = m_dir.write("full", "x");
  std::string empty = m_dir.write("empty", "");
  std::string none = m_dir / "none";
  EXPECT_TRUE(checkDeliverables(full.c_str(), full.c_str()));
  EXPECT_TRUE(checkDeliverables(full.c_str(), ""));
  EXPECT_TRUE(checkDeliverables("", ""));
  EXPECT_FALSE(checkDeliverables(full.c_str(), empty.c_str()));
  EXPECT_FALSE(checkDeliverables(none.c_str(), ""));
}

} // namespace
