// Runs that are interrupted or meet a failing tool, an unwritable output directory or a
// missing input, as a user meets them: what they print, how they end, and that what they
// leave behind never breaks the next run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <lodepng.h>

#include "e2eutil.h"
#include "portable.h"

namespace fs = std::filesystem;

namespace
{

bool haveTools(const std::vector<const char *> &tools, std::string &missing)
{
  for (const char *t : tools)
    if (portable_findExecutable(t).isEmpty()) missing += std::string(" ") + t;
  return missing.empty();
}

/** Starts quorvex on Revororu in \a dir with \a dir/bin first on PATH, its standard input
 *  from \a stdinFd (or /dev/null) and its output in .stdout and .stderr. */
pid_t startQuorvex(const TempDir &dir, int stdinFd = -1, bool ownGroup = false)
{
  std::string path = (dir / "bin") + ":" + (getenv("PATH") ? getenv("PATH") : "/usr/bin:/bin");
  pid_t pid = fork();
  if (pid == 0)
  {
    // in a group of its own, as a shell runs a command: a terminal's interrupt goes to it
    if (ownGroup) setpgid(0, 0);
    if (chdir(dir.path().c_str()) != 0) _exit(99);
    setenv("PATH", path.c_str(), 1);
    int in = stdinFd >= 0 ? stdinFd : open("/dev/null", O_RDONLY);
    int out = open(".stdout", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open(".stderr", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    execl(QUORVEX_BIN, QUORVEX_BIN, "Revororu", (char *)nullptr);
    _exit(98);
  }
  return pid;
}

/** The exit status of \a pid once it ended, waiting at most \a seconds; -1 when it did not
 *  end normally, -2 when it was still running (it is killed then). */
int waitWithin(pid_t pid, int seconds)
{
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0)
  {
    if (std::chrono::steady_clock::now() > deadline)
    {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -2;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool waitForFile(const std::string &path, int seconds)
{
  for (int i = 0; i < seconds * 100; i++)
  {
    if (fs::exists(path)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

/** Makes this test the parent of every process a run leaves behind, so that the test sees
 *  whether one outlived the run, and ends them all whatever the outcome: a process left
 *  behind holds the descriptors of whoever ran the tests, and a stand-in may wait for ever. */
class LeftBehind
{
public:
  LeftBehind() { prctl(PR_SET_CHILD_SUBREAPER, 1); }
  ~LeftBehind()
  {
    endAll();
    prctl(PR_SET_CHILD_SUBREAPER, 0);
  }
  LeftBehind(const LeftBehind &) = delete;
  LeftBehind &operator=(const LeftBehind &) = delete;

  /** The command lines of the processes still running, once those that are ending have had
   *  \a ms milliseconds to go (one killed as the run ended may take a moment). */
  std::vector<std::string> running(int ms)
  {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    std::vector<std::string> alive;
    for (;;)
    {
      reapEnded();
      alive.clear();
      for (pid_t pid : adopted())
        alive.push_back(std::to_string(pid) + ": " + commandLine(pid));
      if (alive.empty() || std::chrono::steady_clock::now() > deadline) return alive;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

private:
  static void reapEnded()
  {
    while (waitpid(-1, nullptr, WNOHANG) > 0)
    {
    }
  }

  /** The children of this process that have not ended. */
  static std::vector<pid_t> adopted()
  {
    std::vector<pid_t> result;
    const std::string self = std::to_string(getpid());
    std::error_code ec;
    for (const auto &e : fs::directory_iterator("/proc", ec))
    {
      std::string name = e.path().filename().string();
      if (name.find_first_not_of("0123456789") != std::string::npos) continue;
      std::string stat = TempDir::read(e.path().string() + "/stat");
      size_t close = stat.rfind(')'); // the command name may hold anything
      if (close == std::string::npos) continue;
      std::istringstream fields(stat.substr(close + 1));
      std::string state, ppid;
      fields >> state >> ppid;
      if (ppid == self && state != "Z") result.push_back(std::stoi(name));
    }
    return result;
  }

  static std::string commandLine(pid_t pid)
  {
    std::string line = TempDir::read("/proc/" + std::to_string(pid) + "/cmdline");
    for (char &ch : line)
      if (ch == '\0') ch = ' ';
    return line;
  }

  /** Kills what is left with the process groups it leads, whose members then come here too. */
  static void endAll()
  {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline)
    {
      for (pid_t pid : adopted())
      {
        pid_t group = getpgid(pid);
        if (group > 0 && group != getpgrp()) kill(-group, SIGKILL);
        kill(pid, SIGKILL);
      }
      reapEnded();
      if (waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
};

/** The files under \a dir with their sizes. */
std::map<std::string, uintmax_t> filesIn(const std::string &dir)
{
  std::map<std::string, uintmax_t> result;
  std::error_code ec;
  for (const auto &e : fs::recursive_directory_iterator(dir, ec))
    if (e.is_regular_file(ec)) result[e.path().string()] = e.file_size(ec);
  return result;
}

std::string makeExecutable(const TempDir &dir, const std::string &name, const std::string &text)
{
  fs::create_directories(dir / "bin");
  std::string file = dir.write("bin/" + name, text);
  chmod(file.c_str(), 0755);
  return file;
}

/** Files under \a dir that a run must never leave: temporary names and empty pictures (a
 *  half-written page is made again by every run; a picture is kept). */
std::vector<std::string> brokenFiles(const std::string &dir)
{
  static const std::regex temporary(".*\\.tmp[0-9]+-[0-9]+(\\..*)?|quorvex_.*\\.tmp");
  std::vector<std::string> result;
  for (const auto &e : fs::recursive_directory_iterator(dir))
  {
    if (!e.is_regular_file()) continue;
    std::string name = e.path().filename().string();
    std::string ext = e.path().extension().string();
    bool picture = ext == ".pdf" || ext == ".png" || ext == ".map";
    if ((picture && e.file_size() == 0) || std::regex_match(name, temporary))
      result.push_back(name);
  }
  return result;
}

bool validPng(const std::string &file)
{
  std::vector<unsigned char> bytes, raw;
  unsigned w = 0, h = 0;
  return lodepng::load_file(bytes, file) == 0 && lodepng::decode(raw, w, h, bytes) == 0 && w > 0 &&
         h > 0;
}

bool validPdf(const std::string &file)
{
  std::string pdf = TempDir::read(file);
  return pdf.compare(0, 5, "%PDF-") == 0 &&
         contains(pdf.substr(pdf.size() > 64 ? pdf.size() - 64 : 0), "%%EOF");
}

/** What is wrong with the pictures of extension \a ext in \a dir (at least one expected). */
std::string pictureComplaints(const std::string &dir, const std::string &ext)
{
  std::string out;
  int seen = 0;
  for (const auto &e : fs::directory_iterator(dir))
  {
    if (e.path().extension() != ext) continue;
    seen++;
    bool ok = ext == ".pdf" ? validPdf(e.path().string()) : validPng(e.path().string());
    if (!ok) out += e.path().filename().string() + " is broken\n";
  }
  if (seen == 0) out += "no " + ext + " pictures\n";
  return out;
}

std::string hierarchy()
{
  std::string s = "/** \\file */\n/** The root. */ class Base {};\n";
  for (int i = 0; i < 6; i++)
    s += "/** Derived " + std::to_string(i) + ". */ class D" + std::to_string(i) +
         " : public Base {};\n";
  return s;
}

const char *kFormulas = "/** \\file */\n"
                        "/** Binomial:\n"
                        " *  \\f$ p(i) = \\binom{t}{i} \\f$ and a plain one \\f$ x^2 \\f$. */\n"
                        "int binom(int t, int i);\n";

// ---------------------------------------------------------------------------------------
// Interrupted conversions

struct InterruptCase
{
  const char *name;
  const char *tool;    // the converter the stand-in replaces while the run is interrupted
  const char *options; // besides the input
  const char *outDir;
  const char *picture; // extension of the pictures checked after the complete run
  std::vector<const char *> tools;
};

class InterruptedConversion : public testing::TestWithParam<InterruptCase>
{
};

// The stand-in creates its output empty, as a converter may before writing it, says so, and
// waits on a fifo nobody writes: the interrupt comes while the file is still empty.
TEST_P(InterruptedConversion, LeavesNothingThatTheNextRunTrusts)
{
  const InterruptCase &c = GetParam();
  std::string missing;
  if (!haveTools(c.tools, missing)) GTEST_SKIP() << "not installed (scripts/deps.sh):" << missing;
  TempDir dir;
  dir.write("h.h", hierarchy());
  dir.write("Revororu", std::string("INPUT = h.h\nSEARCHENGINE = NO\n") + c.options);
  const std::string started = dir / "started";
  const std::string fifo = dir / "wait.fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  makeExecutable(dir, c.tool,
                 "#!/bin/sh\nout=\"\"; prev=\"\"\nfor a in \"$@\"; do\n"
                 "  case \"$a\" in --outfile=*) out=\"${a#--outfile=}\";;\n"
                 "    -sOutputFile=*) out=$(echo \"${a#-sOutputFile=}\" | sed 's/%d/1/');; esac\n"
                 "  [ \"$prev\" = \"-o\" ] && out=\"$a\"\n  prev=\"$a\"\ndone\n"
                 ": > \"$out\"\necho \"$out\" >> '" +
                     started + "'\ncat '" + fifo + "' > /dev/null\n");

  LeftBehind leftBehind;
  pid_t pid = startQuorvex(dir);
  ASSERT_TRUE(waitForFile(started, 120)) << TempDir::read(dir / ".stderr");
  kill(pid, SIGINT);
  EXPECT_EQ(waitWithin(pid, 60), 1);
  EXPECT_EQ(leftBehind.running(1000), std::vector<std::string>{})
      << "still running after the interrupted run ended";
  const std::string out = dir / c.outDir;
  EXPECT_EQ(brokenFiles(out), std::vector<std::string>{}) << TempDir::read(started);

  // a complete run with the real tools makes every picture
  fs::remove_all(dir / "bin");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(pictureComplaints(out, c.picture), "");
  EXPECT_EQ(brokenFiles(out), std::vector<std::string>{});
  if (std::string(c.picture) == ".pdf")
  {
    std::string cmd = "cd '" + out +
                      "' && timeout 300 pdflatex -interaction=nonstopmode refman.tex "
                      "</dev/null >pdflatex.txt 2>&1";
    EXPECT_EQ(system(cmd.c_str()), 0) << TempDir::read(out + "/pdflatex.txt");
  }
}

const InterruptCase interruptCases[] = {
    // the class diagrams are converted together, by one Ghostscript run
    {"ClassDiagramPdf",
     "gs",
     "HAVE_DOT = NO\nGENERATE_HTML = NO\n",
     "latex",
     ".pdf",
     {"epstopdf", "gs", "pdflatex", "timeout"}},
    {"GraphImage", "dot", "HAVE_DOT = YES\nGENERATE_LATEX = NO\n", "html", ".png", {"dot"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, InterruptedConversion, testing::ValuesIn(interruptCases),
                         [](const testing::TestParamInfo<InterruptCase> &info)
                         { return std::string(info.param.name); });

/** A header with a root class and \a n classes derived from it, each pointing to the root: a
 *  graph or two to draw for each. */
static std::string derivedClasses(int n)
{
  std::string classes = "/** \\file */\n/** The root. */ class Base {};\n";
  for (int i = 0; i < n; i++)
    classes += "/** Derived " + std::to_string(i) + ". */ class D" + std::to_string(i) +
               " : public Base { Base *b; };\n";
  return classes;
}

/** Whether \a file holds at least \a lines lines within two minutes. */
static bool waitForLines(const std::string &file, int lines)
{
  for (int i = 0; i < 12000; i++)
  {
    if (countOf(TempDir::read(file), "\n") >= lines) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// Many graphs in flight, drawn by a stand-in that writes its picture slowly through a helper it
// waits for (more processes than worker threads) and, every other time, ignores the interrupt
// as some tools do; the workers whose tool stopped look for the next graph meanwhile.
TEST(InterruptedRun, LeavesNoToolRunningAndNothingWrittenAfterItsExit)
{
  TempDir dir;
  dir.write("h.h", derivedClasses(16));
  dir.write("Revororu", "INPUT = h.h\nSEARCHENGINE = NO\nQUIET = YES\nHAVE_DOT = YES\n"
                        "GENERATE_LATEX = NO\nDOT_NUM_THREADS = 3\n");
  const std::string starts = dir / "starts";
  makeExecutable(dir, "dot",
                 "#!/bin/sh\necho $$ >> '" + starts + "'\n"
                 "[ $(($(wc -l < '" + starts + "') % 2)) = 0 ] && trap '' INT\n"
                 "( for i in $(seq 60); do prev=\"\"\n"
                 "    for a in \"$@\"; do [ \"$prev\" = \"-o\" ] && echo x >> \"$a\"; prev=\"$a\"; done\n"
                 "    sleep 0.1\n  done ) &\nwait\n");

  LeftBehind leftBehind;
  pid_t pid = startQuorvex(dir);
  bool inFlight = waitForLines(starts, 3); // every worker busy
  ASSERT_TRUE(inFlight) << TempDir::read(dir / ".stderr");
  kill(pid, SIGINT);
  EXPECT_EQ(waitWithin(pid, 60), 1);
  const std::string out = dir / "html";
  auto atExit = filesIn(out);
  EXPECT_EQ(leftBehind.running(1000), std::vector<std::string>{})
      << "still running after the interrupted run ended";
  EXPECT_TRUE(filesIn(out) == atExit) << "the output changed after the run ended";
  EXPECT_EQ(brokenFiles(out), std::vector<std::string>{});
  EXPECT_FALSE(contains(TempDir::read(dir / ".stderr"), "Problems running dot"))
      << TempDir::read(dir / ".stderr");
}

// A run ended by kill or by its terminal cleans up as an interrupted one; what a run killed
// without a chance to clean up left behind (its stores and unfinished pictures) goes with the
// next run, while the files of a process still running stay.
TEST(InterruptedRun, TerminatedLeavesNothingAndTheNextRunRemovesWhatAKilledOneLeft)
{
  for (int sig : {SIGTERM, SIGHUP})
  {
    SCOPED_TRACE(sig == SIGTERM ? "SIGTERM" : "SIGHUP");
    TempDir dir;
    dir.write("h.h", derivedClasses(8));
    dir.write("Revororu", "INPUT = h.h\nSEARCHENGINE = NO\nQUIET = YES\nHAVE_DOT = YES\n"
                          "GENERATE_LATEX = NO\nGENERATE_RTF = YES\nDOT_NUM_THREADS = 2\n");
    const std::string starts = dir / "starts";
    makeExecutable(dir, "dot",
                   "#!/bin/sh\necho $$ >> '" + starts + "'\nprev=\"\"\n"
                   "for a in \"$@\"; do [ \"$prev\" = \"-o\" ] && echo x > \"$a\"; prev=\"$a\"; done\n"
                   "sleep 30\n");
    LeftBehind leftBehind;
    pid_t pid = startQuorvex(dir);
    bool drawing = waitForLines(starts, 2);
    ASSERT_TRUE(drawing) << TempDir::read(dir / ".stderr");
    kill(pid, sig);
    EXPECT_EQ(waitWithin(pid, 60), 1);
    EXPECT_EQ(leftBehind.running(1000), std::vector<std::string>{});
    EXPECT_EQ(brokenFiles(dir.path()), std::vector<std::string>{});

    // what a process that is gone left, and what one that runs (this test) has open
    pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    std::string g = std::to_string(gone), mine = std::to_string(getpid());
    dir.write("quorvex_objdb_" + g + ".tmp", "x");
    dir.write("quorvex_entrydb_" + g + ".tmp", "x");
    dir.write("html/classBase__coll__graph.tmp" + g + "-7.png", "x");
    dir.write("rtf/classD1__inherit__graph.tmp" + g + "-12.png", "x");
    dir.write("quorvex_objdb_" + mine + ".tmp", "x");
    dir.write("html/kept.tmp" + mine + "-1.png", "x");
    dir.write("notes.tmp" + g + "-1.txt", "x"); // not in a format's directory
    makeExecutable(dir, "dot", "#!/bin/sh\nprev=\"\"\nfor a in \"$@\"; do [ \"$prev\" = \"-o\" ] && "
                               "echo x > \"$a\"; prev=\"$a\"; done\n");
    pid = startQuorvex(dir);
    EXPECT_EQ(waitWithin(pid, 300), 0) << TempDir::read(dir / ".stderr");
    std::vector<std::string> left = brokenFiles(dir.path());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"kept.tmp" + mine + "-1.png", "notes.tmp" + g + "-1.txt",
                                              "quorvex_objdb_" + mine + ".tmp"}));
  }
}

/** The graph files (.dot) under \a dir. */
std::vector<std::string> graphFiles(const std::string &dir)
{
  std::vector<std::string> result;
  for (const auto &e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file() && e.path().extension() == ".dot") result.push_back(e.path().string());
  return result;
}

/** What in \a text is not lines of text: control characters but line ends and tabs, and
 *  bytes that are no UTF-8. */
bool isPlainText(const std::string &text)
{
  for (unsigned char c : text)
    if ((c < 0x20 && c != '\n' && c != '\t') || c == 0x7F || c == 0x89) return false;
  return true;
}

const std::string kBinaryNoise = "printf '\\211PNG\\r\\n\\032\\n\\000\\000\\000\\rIHDR\\001'";

// An interrupt, sent to the run's group as a terminal sends it, while the graph tool draws:
// a tool that writes binary data and messages of its own and then takes its time puts
// nothing on the terminal, and no graph file waiting to be drawn stays behind.
TEST(InterruptedRun, PrintsOnlyItsOwnLinesAndLeavesNoGraphFiles)
{
  TempDir dir;
  dir.write("h.h", derivedClasses(12));
  dir.write("Revororu", "INPUT = h.h\nSEARCHENGINE = NO\nHAVE_DOT = YES\n"
                        "GENERATE_LATEX = NO\nDOT_NUM_THREADS = 2\n");
  const std::string starts = dir / "starts";
  makeExecutable(dir, "dot",
                 "#!/bin/sh\necho $$ >> '" + starts + "'\n" + kBinaryNoise + "\n" + kBinaryNoise +
                     " >&2\n"
                     "echo 'dot: emit.c:3: emit_page: Assertion (job) failed.' >&2\n"
                     "sleep 30\n");

  LeftBehind leftBehind;
  pid_t pid = startQuorvex(dir, -1, true);
  bool drawing = waitForLines(starts, 2);
  ASSERT_TRUE(drawing) << TempDir::read(dir / ".stderr");
  kill(-pid, SIGINT);
  EXPECT_EQ(waitWithin(pid, 60), 1);
  EXPECT_EQ(leftBehind.running(1000), std::vector<std::string>{});
  const std::string out = TempDir::read(dir / ".stdout"), err = TempDir::read(dir / ".stderr");
  EXPECT_TRUE(isPlainText(out + err)) << out << err;
  for (const char *noise : {"PNG", "IHDR", "Assertion", "Aborted", "dot:"})
    EXPECT_FALSE(contains(out + err, noise)) << noise << "\n" << out << err;
  EXPECT_TRUE(contains(out, "Cleaning up...\n")) << out;
  EXPECT_EQ(graphFiles(dir / "html"), std::vector<std::string>{});
}

// What a failing graph tool says becomes warnings about its graph file, its binary output
// left out; the graph file it could not draw stays, to be looked at.
TEST(FailingGraphTool, ItsMessagesAreWarningsNamedByFile)
{
  TempDir dir;
  dir.write("h.h", "/** \\file */\n/** The root. */ class Base {};\n"
                   "/** Derived. */ class D : public Base {};\n");
  dir.write("Revororu", "INPUT = h.h\nSEARCHENGINE = NO\nHAVE_DOT = YES\nQUIET = YES\n"
                        "GENERATE_LATEX = NO\nDOT_NUM_THREADS = 1\n"
                        "WARN_FORMAT = \"$file:$line: $text\"\n");
  makeExecutable(dir, "dot",
                 "#!/bin/sh\n" + kBinaryNoise +
                     "\necho\n"
                     "echo 'Error: syntax error in line 1 near x' >&2\n"
                     "echo 'Warning: something else' >&2\nexit 1\n");
  LeftBehind leftBehind;
  pid_t pid = startQuorvex(dir);
  EXPECT_EQ(waitWithin(pid, 120), 0);
  const std::string err = TempDir::read(dir / ".stderr");
  EXPECT_TRUE(isPlainText(err)) << err;
  EXPECT_FALSE(contains(err, "PNG")) << err;
  const std::regex named(".*/html/[^/]+\\.dot:1: Warning: dot: Error: syntax error in line 1 "
                         "near x");
  std::istringstream lines(err);
  std::string line;
  int errorLines = 0, warningLines = 0, problems = 0;
  while (std::getline(lines, line))
  {
    if (std::regex_match(line, named)) errorLines++;
    if (contains(line, ": Warning: dot: Warning: something else")) warningLines++;
    if (contains(line, "Problems running dot")) problems++;
  }
  EXPECT_GT(problems, 0) << err;
  EXPECT_EQ(errorLines, problems) << err;
  EXPECT_EQ(warningLines, problems) << err;
  EXPECT_FALSE(graphFiles(dir / "html").empty());
}

// A picture left empty by an older run (before its pictures were written under temporary
// names) is made again, though it is newer than its source.
TEST(EmptyPicture, IsMadeAgain)
{
  struct Row
  {
    const char *options;
    const char *source;
    const char *picture;
  } rows[] = {
      {"HAVE_DOT = NO\nGENERATE_HTML = NO\n", "h", "latex/classBase.pdf"},
      {"GENERATE_LATEX = NO\n", "f", "html/form_1.png"},
  };
  std::string missing;
  if (!haveTools({"epstopdf", "latex", "dvips", "gs"}, missing))
    GTEST_SKIP() << "not installed (scripts/deps.sh):" << missing;
  for (const Row &row : rows)
  {
    SCOPED_TRACE(row.picture);
    TempDir dir;
    dir.write("h.h", row.source[0] == 'h' ? hierarchy() : kFormulas);
    dir.write("Revororu",
              std::string("INPUT = h.h\nSEARCHENGINE = NO\nQUIET = YES\n") + row.options);
    ASSERT_EQ(runQuorvex(dir, "Revororu").status, 0);
    const std::string picture = dir / row.picture;
    ASSERT_TRUE(fs::exists(picture));
    fs::resize_file(picture, 0);
    RunResult r = runQuorvex(dir, "Revororu");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_GT(fs::file_size(picture), 0u);
    EXPECT_TRUE(fs::path(picture).extension() == ".pdf" ? validPdf(picture) : validPng(picture));
  }
}

// ---------------------------------------------------------------------------------------
// Formulas LaTeX cannot typeset

TEST(FormulaLatex, NeverWaitsForInput)
{
  TempDir dir;
  const std::string argsSeen = dir / "args.txt";
  // It reads its standard input as LaTeX does at an error prompt.
  std::string latex = makeExecutable(
      dir, "latex", "#!/bin/sh\necho \"$*\" > '" + argsSeen + "'\nread answer\nexit 1\n");
  dir.write("h.h", kFormulas);
  dir.write("Revororu", "INPUT = h.h\nGENERATE_LATEX = NO\nSEARCHENGINE = NO\nQUIET = YES\n"
                        "LATEX_CMD_NAME = " +
                            latex + "\n");
  int in[2];
  ASSERT_EQ(pipe(in), 0); // its writing end stays open: reading it would wait for ever
  pid_t pid = startQuorvex(dir, in[0]);
  close(in[0]);
  int status = waitWithin(pid, 60);
  close(in[1]);
  EXPECT_EQ(status, 0) << "(-2: the run was still waiting after a minute)";
  EXPECT_EQ(TempDir::read(argsSeen), "-interaction=nonstopmode _formulas.tex\n");
  EXPECT_TRUE(contains(TempDir::read(dir / ".stderr"), "Error: Problems running latex."));
}

TEST(FormulaLatex, TheOthersGetImagesAndTheFailingOneIsNamedAtItsComment)
{
  std::string missing;
  if (!haveTools({"latex", "dvips", "gs"}, missing))
    GTEST_SKIP() << "not installed (scripts/deps.sh):" << missing;
  TempDir dir;
  dir.write("h.h", kFormulas);
  dir.write("Revororu", "INPUT = h.h\nGENERATE_LATEX = NO\nSEARCHENGINE = NO\nQUIET = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string html = dir / "html";
  EXPECT_EQ(TempDir::read(html + "/formula.repository"),
            "\\form#0:$ p(i) = \\binom{t}{i} $\n\\form#1:$ x^2 $\n");
  EXPECT_TRUE(validPng(html + "/form_1.png"));
  EXPECT_FALSE(fs::exists(html + "/form_0.png"));
  std::string where = fs::canonical(dir / "h.h").string() + ":3: ";
  EXPECT_EQ(lines(r.err),
            std::vector<std::string>{where + "Warning: LaTeX could not typeset the formula "
                                             "$ p(i) = \\binom{t}{i} $, so it gets no image: "
                                             "! Undefined control sequence."})
      << r.err;
  for (const char *tmp : {"_formulas.tex", "_formulas.log", "_formulas.dvi"})
    EXPECT_FALSE(fs::exists(html + "/" + tmp)) << tmp;
}

// ---------------------------------------------------------------------------------------
// Unwritable output directories

/** Makes \a dir unwritable for this process; the system's reason for refusing a new file
 *  there, or "" when the directory still takes files (then nothing can be tested). */
std::string makeUnwritable(const std::string &dir)
{
  chmod(dir.c_str(), 0555);
  if (geteuid() == 0)
  {
    std::string cmd = "chattr +i '" + dir + "' 2>/dev/null";
    if (system(cmd.c_str()) != 0) return "";
  }
  std::string probe = dir + "/probe";
  int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  if (fd >= 0)
  {
    close(fd);
    unlink(probe.c_str());
    return "";
  }
  return strerror(errno);
}

void makeWritable(const std::string &dir)
{
  if (geteuid() == 0)
  {
    std::string cmd = "chattr -i '" + dir + "' 2>/dev/null";
    if (system(cmd.c_str()) != 0) return;
  }
  chmod(dir.c_str(), 0755);
}

TEST(UnwritableOutput, StopsTheRunWithOneErrorAndItsReason)
{
  struct Row
  {
    const char *made;       // directories that exist before the run
    const char *unwritable; // the one made unwritable
    const char *file;       // start of the name of the file the error names
  } rows[] = {
      {"out2", "out2", "quorvex_objdb_"},
      {"out2/html", "out2/html", "quorvex_check_"},
  };
  for (const Row &row : rows)
  {
    SCOPED_TRACE(row.unwritable);
    TempDir dir;
    dir.write("a.h", "/** \\file */\n/** A. */ int a;\n");
    dir.write("Revororu", "INPUT = a.h\nOUTPUT_DIRECTORY = out2\nQUIET = YES\n");
    fs::create_directories(dir / row.made);
    const std::string target = fs::canonical(dir / row.unwritable).string();
    std::string reason = makeUnwritable(target);
    if (reason.empty())
    {
      makeWritable(target);
      GTEST_SKIP() << "cannot make a directory unwritable here";
    }
    RunResult r = runQuorvex(dir, "Revororu");
    makeWritable(target);
    EXPECT_EQ(r.status, 1);
    std::vector<std::string> errLines = lines(r.err);
    ASSERT_EQ(errLines.size(), 1u) << r.err;
    EXPECT_TRUE(std::regex_match(
        errLines[0], std::regex("Error: cannot create the file " + std::string(row.file) +
                                "[0-9]+\\.tmp in the output directory (.*): (.*)")))
        << errLines[0];
    EXPECT_TRUE(contains(errLines[0], " in the output directory " + target + ": " + reason))
        << errLines[0];
  }
}

// ---------------------------------------------------------------------------------------
// Missing input

TEST(MissingInput, OneWarningPerEntryAndOneWhenNothingIsLeft)
{
  struct Row
  {
    const char *input;
    std::vector<std::string> warnings;
  } rows[] = {
      {"srcc",
       {"Warning: tag INPUT: input source `srcc' does not exist (line 1, file Revororu)",
        "Warning: no input files found; the documentation has no sources"}},
      {"srcc a.h",
       {"Warning: tag INPUT: input source `srcc' does not exist (line 1, file Revororu)"}},
  };
  for (const Row &row : rows)
  {
    SCOPED_TRACE(row.input);
    TempDir dir;
    dir.write("a.h", "/** \\file */\n/** A. */ int a;\n");
    dir.write("Revororu",
              std::string("INPUT = ") + row.input + "\nQUIET = YES\nGENERATE_LATEX = NO\n");
    RunResult r = runQuorvex(dir, "Revororu");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(lines(r.err), row.warnings) << r.err;
    EXPECT_TRUE(fs::exists(dir / "html/index.html"));
  }
}

} // namespace
