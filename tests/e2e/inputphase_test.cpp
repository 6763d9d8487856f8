// The input phase as a user meets it: which files are found and read, in which
// order, what is passed over, the output directories, the temporary stores and the
// progress of the model-building passes.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "e2eutil.h"

namespace fs = std::filesystem;

namespace
{
/** Runs quorvex on the configuration file \a cfg in \a dir. */
RunResult runIn(const TempDir &dir, const std::string &cfg = "Revororu")
{
  return runQuorvex(dir, cfg);
}

/** The lines of \a text that begin with \a prefix, in order. */
std::vector<std::string> linesStartingWith(const std::string &text, const std::string &prefix)
{
  std::vector<std::string> result;
  // A line shorter than the prefix compares unequal, so it is skipped without a length check.
  for (const std::string &l : lines(text))
    if (l.compare(0, prefix.size(), prefix) == 0) result.push_back(l);
  return result;
}

// Counts overlapping hits too, because the search resumes one character after the last hit: "aa"
// is found twice in "aaa". The tests use it where a message must appear exactly once, which a
// plain substring check could not show.
size_t count(const std::string &text, const std::string &part)
{
  size_t n = 0;
  for (size_t pos = text.find(part); pos != std::string::npos; pos = text.find(part, pos + 1))
    n++;
  return n;
}

/** The temporary store files left in \a dir. */
std::vector<std::string> storesIn(const std::string &dir)
{
  std::vector<std::string> found;
  // With the error code, opening a directory that does not exist gives an empty range instead of
  // an exception. The interrupt test relies on this, since it polls before the run has created its
  // output directory.
  std::error_code ec;
  for (const auto &e : fs::directory_iterator(dir, ec))
  {
    std::string n = e.path().filename().string();
    if (n.rfind("quorvex_objdb_", 0) == 0 || n.rfind("quorvex_entrydb_", 0) == 0)
      found.push_back(n);
  }
  return found;
}

// Creates missing parents as well and accepts a directory that is already there, so "src/sub" also
// makes "src". TempDir::write is then used for the files inside.
void mkdirs(const TempDir &dir, const std::string &rel)
{
  fs::create_directories(dir / rel);
}

// Ends with a newline, so more options can be appended after it. As a plain array it can't be
// added to a string literal, which is why callers wrap the text before it in std::string.
const char kQuietFormats[] = "GENERATE_LATEX = NO\n";
} // namespace

// One tree with everything the collection must tell apart.
TEST(InputCollection, ReadsEachMatchingFileOnceInDirectoryOrder)
{
  TempDir dir;
  // The run prints paths with links resolved, so the expected lines need the canonical form; the
  // temporary directory may itself lie behind a link.
  const std::string src = fs::canonical(dir.path()).string() + "/src";
  mkdirs(dir, "src/sub");
  mkdirs(dir, "src/.svn");
  mkdirs(dir, "src/gen");
  mkdirs(dir, "src/old");
  dir.write("src/Alpha.c", "int alpha;\n");
  dir.write("src/beta.c", "int beta;\n");
  dir.write("src/Gamma.h", "int gamma;\n");
  dir.write("src/notes.txt", "not a source\n");
  dir.write("src/.hidden.c", "int hidden;\n"); // hidden file that matches: taken
  dir.write("src/.svn/x.c", "int svn;\n");     // hidden directory: never entered
  dir.write("src/gen/made.c", "int made;\n");  // EXCLUDE_PATTERNS
  dir.write("src/old/old.c", "int old;\n");    // EXCLUDE directory
  dir.write("src/excl.c", "int excl;\n");      // EXCLUDE file
  dir.write("src/sub/delta.c", "int delta;\n");
  dir.write("README.txt", "given by name\n");             // matches no pattern, named in INPUT
  // The target of a link is resolved from the directory that holds the link, so "sub" here means
  // src/sub.
  fs::create_directory_symlink("sub", dir / "src/again"); // a directory read twice
  fs::create_directory_symlink(".", dir / "src/self");    // back to where it lies
  // The two links name each other and never resolve to a file or directory. Neither may show up
  // among the searched directories.
  symlink("loop2", (dir / "src/loop1").c_str());          // a link loop
  symlink("loop1", (dir / "src/loop2").c_str());
  // src/beta.c is reached twice, through src/ and by its own name, but may be read only once. The
  // output directory lies inside the input on purpose, and `nothere' and `gone' name nothing that
  // exists.
  dir.write("Revororu", std::string("INPUT = src/ README.txt src/beta.c nothere\n"
                                    "FILE_PATTERNS = *.c *.h\n"
                                    "RECURSIVE = YES\n"
                                    "EXCLUDE = src/old src/excl.c gone\n"
                                    "EXCLUDE_PATTERNS = */gen/*\n"
                                    "OUTPUT_DIRECTORY = src/out\n"
                                    "ENABLE_PREPROCESSING = NO\n") +
                            kQuietFormats);
  // Output of an earlier run inside the input is never taken for input.
  mkdirs(dir, "src/out/html");
  // The name matches *.c and no exclude setting covers it, so its place in the output directory is
  // the sole reason to pass it over.
  dir.write("src/out/html/page.c", "int generated;\n");

  RunResult r = runIn(dir);
  ASSERT_EQ(r.status, 0) << r.err;
  // Names sort without regard to case: Alpha, beta, Gamma, where byte order would put Gamma before
  // beta. delta.c comes before Alpha.c because it is first reached through the link "again", which
  // sorts there, yet it is printed under its real path in src/sub. The second visit, through
  // src/sub itself, adds no line.
  std::vector<std::string> expected = {
      "Reading " + src + "/.hidden.c...",
      "Reading " + src + "/sub/delta.c...",
      "Reading " + src + "/Alpha.c...",
      "Reading " + src + "/beta.c...",
      "Reading " + src + "/Gamma.h...",
      "Reading " + fs::canonical(dir.path()).string() + "/README.txt...",
  };
  // The slash in the prefix selects lines with absolute paths, leaving out steps such as "Reading
  // formula repository...".
  EXPECT_EQ(linesStartingWith(r.out, "Reading /"), expected) << r.out;

  std::vector<std::string> searched = linesStartingWith(r.out, "Searching for files in directory ");
  // These checks would also pass on an empty list; the two searches expected below make sure that
  // there are such lines.
  for (const std::string &l : searched)
  {
    EXPECT_FALSE(contains(l, ".svn")) << l;
    EXPECT_FALSE(contains(l, "/out/html")) << l;
    EXPECT_FALSE(contains(l, "loop")) << l;
  }
  // The linked directory is read through its link once, and again where it lies.
  EXPECT_TRUE(contains(r.out, "Searching for files in directory " + src + "/again\n"));
  // The newline ends the path, so a directory further down can't satisfy the check.
  EXPECT_TRUE(contains(r.out, "Searching for files in directory " + src + "/sub\n"));

  // A missing INPUT item is reported once, by the check of the configuration; a missing
  // EXCLUDE item not at all.
  EXPECT_EQ(count(r.err, "nothere"), 1u) << r.err;
  // Together with the count above, this shows that the single mention of the name is this very
  // warning.
  EXPECT_EQ(count(r.err, "Warning: tag INPUT: input source `nothere' does not exist"), 1u) << r.err;
  EXPECT_FALSE(contains(r.err, "gone")) << r.err;
}

// The command `false' serves as the filter for *.bad and exits with status 1. That must cost a
// message but neither the exit status nor the files that follow.
TEST(InputCollection, UnreadableFileIsReportedAndTheRunGoesOn)
{
  TempDir dir;
  dir.write("a.c", "int a;\n");
  dir.write("b.bad", "int b;\n");
  dir.write("c.c", "int c;\n");
  dir.write("Revororu",
            std::string("INPUT = a.c b.bad c.c\nFILTER_PATTERNS = *.bad=false\n") + kQuietFormats);
  RunResult r = runIn(dir);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(contains(r.err, "filter false failed with status 1 on file")) << r.err;
  // c.c comes after the failing file in INPUT, so finding it directly before the first pass shows
  // that reading went on to the end.
  EXPECT_TRUE(contains(r.out, "/c.c...\nBuilding group list...\n")) << r.out;
}

// The output directory as the user names it.
TEST(OutputDirectory, CreatedWithANoticeOrFatalWithoutItsParent)
{
  struct Case
  {
    const char *value;
    int status;
    const char *out;
    const char *err;
    const char *made; // a directory that exists afterwards
  };
  // A single missing level is created, as for `newout', whereas `no/such/out' lacks its parent too
  // and ends the run with status 1.
  const Case cases[] = {
      {"newout", 0,
       "Notice: Output directory `newout' does not exist. I have created it for you.\n", "",
       "newout/html"},
      {"", 0, "", "", "html"},
      {"no/such/out", 1, "Exiting...\n",
       "tag OUTPUT_DIRECTORY: Output directory `no/such/out' does not exist and cannot be "
       "created: No such file or directory\n",
       nullptr},
  };
  for (const Case &c : cases)
  {
    TempDir dir;
    // The input names nothing that exists, which is not fatal, so the exit status depends on the
    // output directory alone.
    dir.write("Revororu", std::string("OUTPUT_DIRECTORY = ") + c.value + "\n" + kQuietFormats +
                              "INPUT = nothing_here\n");
    RunResult r = runIn(dir);
    EXPECT_EQ(r.status, c.status) << c.value << r.err;
    EXPECT_TRUE(contains(r.out, c.out)) << c.value << r.out;
    EXPECT_TRUE(contains(r.err, c.err)) << c.value << r.err;
    if (c.made) EXPECT_TRUE(fs::is_directory(dir / c.made)) << c.value;
    // The fatal case must stop before any files are collected.
    if (c.status != 0) EXPECT_FALSE(contains(r.out, "Searching for")) << c.value;
  }
}

// Both stores exist while files are parsed and are gone afterwards.
TEST(TemporaryStores, ExistDuringTheRunAndAreRemovedAfterANormalRun)
{
  TempDir dir;
  const std::string out = dir / "out";
  // The filter runs while the file is parsed and records what the output directory holds.
  dir.write("lister.sh", "ls '" + out + "' > '" + (dir / "seen.txt") + "'\ncat \"$1\"\n");
  dir.write("a.c", "int a;\n");
  // The script receives the file name as $1 and has to print the file after listing the directory,
  // because the parser reads the filter's output in place of the file.
  dir.write("Revororu", std::string("INPUT = a.c\nOUTPUT_DIRECTORY = out\n"
                                    "FILTER_PATTERNS = \"*.c=sh lister.sh\"\n") +
                            kQuietFormats);
  RunResult r = runIn(dir);
  ASSERT_EQ(r.status, 0) << r.err;
  // This listing dates from the middle of the run, while storesIn looks at the directory after the
  // run has ended.
  std::string seen = TempDir::read(dir / "seen.txt");
  EXPECT_TRUE(contains(seen, "quorvex_objdb_")) << seen;
  EXPECT_TRUE(contains(seen, "quorvex_entrydb_")) << seen;
  EXPECT_TRUE(storesIn(out).empty());
}

TEST(TemporaryStores, AreRemovedAfterAFatalError)
{
  TempDir dir;
  // `out' can be created, but the HTML directory below it lacks two parents, so the failure comes
  // once the output directory has been dealt with.
  dir.write("Revororu", std::string("INPUT = .\nOUTPUT_DIRECTORY = out\n"
                                    "HTML_OUTPUT = missing/parent/html\n") +
                            kQuietFormats);
  RunResult r = runIn(dir);
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(contains(r.err, "Could not create output directory " +
                                  fs::canonical(dir.path()).string() +
                                  "/out/missing/parent/html: No such file or directory\n"))
      << r.err;
  EXPECT_TRUE(storesIn(dir / "out").empty());
}

TEST(TemporaryStores, AreRemovedWhenTheRunIsInterrupted)
{
  TempDir dir;
  // Enough files, each through a filter process, that the run is still reading when
  // the signal comes.
  mkdirs(dir, "tree");
  // 20 directories of 50 files make 1000 files, and as many filter processes.
  for (int d = 0; d < 20; d++)
  {
    mkdirs(dir, "tree/d" + std::to_string(d));
    for (int f = 0; f < 50; f++)
      dir.write("tree/d" + std::to_string(d) + "/f" + std::to_string(f) + ".c", "int x;\n");
  }
  dir.write("Revororu", std::string("INPUT = tree\nRECURSIVE = YES\nOUTPUT_DIRECTORY = out\n"
                                    "FILE_PATTERNS = *.c\nINPUT_FILTER = cat\n") +
                            kQuietFormats);
  const std::string out = dir / "out";

  // Started by hand, since the test needs the process id to send a signal while the run is still
  // going.
  pid_t pid = fork();
  if (pid == 0)
  {
    // The configuration and its paths are relative, hence the change of directory. Status 99 or 98
    // marks a child that never became the program, distinct from the 1 expected below. _exit
    // leaves the output buffers inherited from the test unflushed, so nothing is printed twice.
    if (chdir(dir.path().c_str()) != 0) _exit(99);
    int nul = open("/dev/null", O_RDWR);
    dup2(nul, 0);
    dup2(nul, 1);
    dup2(nul, 2);
    // execl returns only on failure. The cast matters because a variadic call needs a null of
    // pointer type as its end mark.
    execl(QUORVEX_BIN, QUORVEX_BIN, "Revororu", (char *)nullptr);
    _exit(98);
  }
  // Wait until the files are being parsed: both stores are then on disk.
  bool bothSeen = false;
  // Gives up after 20000 sleeps of 1 ms, at least 20 seconds, so a run that never creates its
  // stores fails the test instead of hanging it.
  for (int i = 0; i < 20000 && !bothSeen; i++)
  {
    bothSeen = storesIn(out).size() == 2;
    if (!bothSeen) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(bothSeen);
  kill(pid, SIGINT);
  int status = 0;
  waitpid(pid, &status, 0);
  // A process killed by SIGINT itself would not count as exited. The run must therefore catch the
  // signal, clean up and leave with status 1.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  EXPECT_TRUE(storesIn(out).empty());
}

// An interrupt stops the filter the run started, but not the other members of the
// process group (the shell or make that started the run).
TEST(TemporaryStores, InterruptStopsOurFilterAndSparesTheProcessGroup)
{
  TempDir dir;
  const std::string stopped = dir / "stopped";
  const std::string started = dir / "started";
  std::string script = "#!/bin/sh\n";
  script += "trap 'kill $!; echo INT > \"" + stopped + "\"; exit 1' INT\n";
  // Written after the trap is set, so once this file exists an interrupt is sure to reach the
  // trap.
  script += "touch '" + started + "'\n";
  // A shell puts off its trap until a foreground command ends, but a trapped signal breaks off
  // `wait' at once. That is why the sleep runs in the background and the trap kills it through $!.
  script += "sleep 30 &\nwait\n";
  std::string filter = dir.write("filter.sh", script);
  chmod(filter.c_str(), 0755);
  dir.write("a.c", "int a;\n");
  dir.write("Revororu", std::string("INPUT = a.c\nOUTPUT_DIRECTORY = out\n"
                                    "INPUT_FILTER = ./filter.sh\n") +
                            kQuietFormats);

  pid_t run = fork();
  if (run == 0)
  {
    // Parent and child both set the group, as either may run first. The group must exist before
    // the bystander can join it, and must be separate from the test's own.
    setpgid(0, 0);
    if (chdir(dir.path().c_str()) != 0) _exit(99);
    int nul = open("/dev/null", O_RDWR);
    dup2(nul, 0);
    dup2(nul, 1);
    dup2(nul, 2);
    execl(QUORVEX_BIN, QUORVEX_BIN, "Revororu", (char *)nullptr);
    _exit(98);
  }
  setpgid(run, run);
  pid_t bystander = fork();
  if (bystander == 0)
  {
    // Stands in for the shell or make: it keeps the default action for SIGINT, so a signal sent to
    // the whole group would end it.
    setpgid(0, run);
    pause();
    _exit(0);
  }
  setpgid(bystander, run);

  bool filterRunning = false;
  for (int i = 0; i < 20000 && !filterRunning; i++)
  {
    filterRunning = fs::exists(started);
    if (!filterRunning) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(filterRunning);
  // A positive id addresses this one process, not its group. Whatever reaches the filter or the
  // bystander has been sent on by the run.
  kill(run, SIGINT);
  int status = 0;
  waitpid(run, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;

  // The filter got the interrupt; give its trap a moment to write.
  for (int i = 0; i < 5000 && !fs::exists(stopped); i++)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(fs::exists(stopped));
  // With WNOHANG, 0 means the child exists and has not ended; its process id would be returned had
  // the signal killed it.
  EXPECT_EQ(waitpid(bystander, &status, WNOHANG), 0) << "the process group was interrupted";
  kill(bystander, SIGKILL);
  waitpid(bystander, &status, 0);
  EXPECT_TRUE(storesIn(dir / "out").empty());
}

// Tag files, the formula repository and the passes, in the order the run prints them.
TEST(InputPhase, PrintsEveryStepInOrder)
{
  // Compared word for word, including the endings, which vary between "...", "." and nothing. A
  // new or moved pass has to be entered here at its place in the output.
  const std::vector<std::string> entryPasses = {
      "Building group list...",
      "Building directory list...",
      "Building namespace list...",
      "Building file list...",
      "Building class list...",
      "Associating documentation with classes...",
      "Computing nesting relations for classes...",
      "Building example list...",
      "Searching for enumerations...",
      "Searching for documented typedefs...",
      "Searching for members imported via using declarations...",
      "Searching for included using directives...",
      "Searching for documented variables...",
      "Building interface member list...",
      "Building member list...",
      "Searching for friends...",
      "Searching for documented defines...",
      "Computing class inheritance relations...",
      "Computing class usage relations...",
      "Searching for tag less structs...",
      "Flushing cached template relations that have become invalid...",
      "Creating members for template instances...",
      "Computing class relations...",
      "Add enum values to enums...",
      "Searching for member function documentation...",
      "Building page list...",
      "Search for main page...",
      "Computing page relations...",
      "Determining the scope of groups...",
      "Sorting lists...",
      "Freeing entry tree",
      "Determining which enums are documented",
      "Computing member relations...",
      "Building full member lists recursively...",
      "Adding members to member groups.",
      "Distributing member group documentation.",
      "Computing member references...",
      "Inheriting documentation...",
      "Generating disk names...",
      "Adding source references...",
      "Adding xrefitems...",
      "Sorting member lists...",
      "Computing dependencies between directories...",
      "Generating citations page...",
      "Counting data structures...",
      "Resolving user defined references...",
      "Finding anchors and sections in the documentation...",
      "Transferring function references...",
      "Combining using relations...",
      "Adding members to index pages...",
  };
  struct Case
  {
    const char *options;
    // Must repeat the text in entryPasses exactly, otherwise the step stays expected.
    std::vector<std::string> absent; // gated steps whose option is off
  };
  // The first case leaves INHERIT_DOCS and DIRECTORY_GRAPH unset and still expects their steps, so
  // it also checks that both are on by default. It expects 11 + 50 = 61 lines; the second drops
  // four and expects 57.
  const Case cases[] = {
      {"INLINE_SIMPLE_STRUCTS = YES\nDISTRIBUTE_GROUP_DOC = YES\n", {}},
      {"INLINE_SIMPLE_STRUCTS = NO\nDISTRIBUTE_GROUP_DOC = NO\nINHERIT_DOCS = NO\n"
       "DIRECTORY_GRAPH = NO\n",
       {"Searching for tag less structs...", "Distributing member group documentation.",
        "Inheriting documentation...", "Computing dependencies between directories..."}},
  };
  for (const Case &c : cases)
  {
    TempDir dir;
    mkdirs(dir, "out/html");
    // The second formula contains a colon of its own. The third line has none and brings on the
    // warning about a corrupted repository, which must not end the run.
    dir.write("out/html/formula.repository", "\\form#0:$a$\n\\form#1:$b:c$\nbroken\n");
    dir.write("there.tag", "<?xml version='1.0'?>\n<tagfile></tagfile>\n");
    dir.write("a.c", "int a;\n");
    dir.write("Revororu", std::string("INPUT = a.c\nOUTPUT_DIRECTORY = out\n"
                                      "TAGFILES = missing.tag there.tag=../there/html\n") +
                              kQuietFormats + c.options);
    RunResult r = runIn(dir);
    ASSERT_EQ(r.status, 0) << r.err;

    // missing.tag has no line here, since it is skipped with a warning before any reading is
    // announced.
    std::vector<std::string> expected = {
        "Searching for include files...",
        "Searching for example files...",
        "Searching for images...",
        "Searching for dot files...",
        "Searching for msc files...",
        "Searching for files to exclude",
        "Searching for files to process...",
        "Reading formula repository...",
        "Reading and parsing tag files",
        "Reading tag file `there.tag', location `../there/html'...",
        "Parsing files"};
    for (const std::string &p : entryPasses)
    {
      bool off = false;
      for (const std::string &a : c.absent)
        off = off || a == p;
      if (!off) expected.push_back(p);
    }
    std::vector<std::string> got;
    for (const std::string &l : lines(r.out))
    {
      if (l == "Generating style sheet...") break; // the output phase begins
      // Drops the lines that depend on paths and files. The patterns are narrow enough to keep
      // "Searching for files to process..." and "Reading tag file ...", which belong to the
      // sequence.
      if (l.rfind("Notice:", 0) == 0 || l.rfind("Searching for files in", 0) == 0 ||
          l.rfind("Reading /", 0) == 0 || l.rfind("Preprocessing /", 0) == 0 ||
          l.rfind("Parsing file /", 0) == 0 || l == "Exiting...")
        continue;
      got.push_back(l);
    }
    EXPECT_EQ(got, expected) << c.options;
    EXPECT_TRUE(contains(r.err, "Tag file `missing.tag' does not exist or is not a file. "
                                "Skipping it...\n"))
        << r.err;
    EXPECT_TRUE(contains(r.err, "formula.repository is corrupted!\n")) << r.err;
    EXPECT_TRUE(storesIn(dir / "out").empty());
  }
}

// A layout file that is named but missing is a warning; the default name may be absent.
TEST(InputPhase, LayoutFileWarnsOnlyWhenNamed)
{
  struct Case
  {
    const char *option;
    bool writeDefault;
    const char *out;
    const char *err;
  };
  // A null message means that no line of that kind may appear at all. With the default name, a
  // missing file passes silently and an existing one is announced.
  const Case cases[] = {
      {"", false, nullptr, nullptr},
      {"LAYOUT_FILE = mine.xml\n", false, nullptr,
       "failed to open layout file 'mine.xml' for reading!\n"},
      {"", true, "Parsing layout file QuorvexLayout.xml...\n", nullptr},
  };
  for (const Case &c : cases)
  {
    TempDir dir;
    if (c.writeDefault) dir.write("QuorvexLayout.xml", "<quorvexlayout/>\n");
    dir.write("Revororu", std::string("INPUT = none\n") + kQuietFormats + c.option);
    RunResult r = runIn(dir);
    EXPECT_EQ(r.status, 0) << r.err;
    // Comparing two truth values checks both directions: the message is there when expected and
    // absent otherwise. The exact text is then tested only where there is one.
    EXPECT_EQ(contains(r.out, "Parsing layout file"), c.out != nullptr) << c.option << r.out;
    if (c.out) EXPECT_TRUE(contains(r.out, c.out)) << r.out;
    EXPECT_EQ(contains(r.err, "layout file"), c.err != nullptr) << c.option << r.err;
    if (c.err) EXPECT_TRUE(contains(r.err, c.err)) << r.err;
  }
}
