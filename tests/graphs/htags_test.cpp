// Running htags and reading its file map, against a stand-in that logs how it was run.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "config.h"
#include "config/testutil.h"
#include "htags.h"
#include "qdir.h"

namespace
{
// Logs its working directory and then every argument on a line of its own; fails when the
// file "fail" exists next to it.
const char *kStandIn = R"(#!/bin/sh
log="$(dirname "$0")/htags.log"
pwd > "$log"
for a in "$@"; do printf '%s\n' "$a" >> "$log"; done
[ -f "$(dirname "$0")/fail" ] && exit 1
exit 0
)";

// The script and its log live in m_bin while the run works in m_work, so the log never mixes with
// the files a test looks for. The children and the test body share results through these
// directories: a child runs the tool, and the body then checks which files exist.
class HtagsTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    std::string tool = m_bin.write("htags", kStandIn);
    // The lookup through PATH only finds files that may be executed, so a failure here ends the
    // set-up at once.
    ASSERT_EQ(chmod(tool.c_str(), 0755), 0);
    std::filesystem::create_directories(m_work / "src");
    std::filesystem::create_directories(m_work / "html");
  }
  /** In a child: the options, PATH led by the stand-in, the working directory m_work. */
  void prepare(const std::vector<std::string> &input)
  {
    Config::instance()->init();
    QStrList &list = Config_getList("INPUT");
    // Emptied first so that an empty input really leaves INPUT empty. The case without input
    // relies on this: htags is then expected to run in m_work itself instead of in m_work/src.
    list.clear();
    for (const std::string &i : input)
      list.push_back(i.c_str());
    // m_bin goes in front, so the script is found before an htags installed on the machine.
    std::string path = m_bin.path() + ":" + getenv("PATH");
    setenv("PATH", path.c_str(), 1);
    std::filesystem::current_path(m_work.path());
  }
  // The script starts its log afresh on each run, so this is the last run only: the working
  // directory first, then one argument per line.
  std::string log() const { return TempDir::read(m_bin / "htags.log"); }

  TempDir m_bin;
  TempDir m_work;
  // Declared last and therefore destroyed first, while both directories still exist.
  CwdGuard m_cwd;
};
} // namespace

TEST_F(HtagsTest, ArgumentsAndWorkingDirectory)
{
  struct Case
  {
    const char *name;
    const char *number;
    bool quiet;
    bool warnings;
    std::vector<std::string> input;
    std::string expected; // %w the working directory, %h the HTML directory
  };
  // The rows show how options become arguments: -v appears when QUIET is off, -w when WARNINGS is
  // on, and -t takes name and number joined by a dash. Without a number the title is plain "Demo";
  // without a name -t is left out, even though the number is "1.2".
  const Case cases[] = {
      {"Demo", "1.2", false, true, {"src"}, "%w/src\n-g\n-s\n-a\n-n\n-v\n-w\n-t\nDemo-1.2\n%h\n"},
      {"Demo", "", true, false, {"src"}, "%w/src\n-g\n-s\n-a\n-n\n-t\nDemo\n%h\n"},
      {"", "1.2", true, false, {}, "%w\n-g\n-s\n-a\n-n\n%h\n"},
      // configured text reaches htags as one argument and nothing of it is run
      {"a\"b $(touch PWNED) `touch PWNED`",
       "",
       true,
       false,
       {"src"},
       "%w/src\n-g\n-s\n-a\n-n\n-t\na\"b $(touch PWNED) `touch PWNED`\n%h\n"},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.name);
    std::string expected = c.expected;
    // Both keys are two characters long, hence the 2. The inner loop ends only because the paths
    // put in do not contain the key themselves.
    for (auto [key, value] :
         {std::pair<std::string, std::string>{"%w", m_work.path()}, {"%h", m_work / "html"}})
      for (size_t p; (p = expected.find(key)) != std::string::npos;)
        expected.replace(p, 2, value);
    EXPECT_IN_CHILD({
      prepare(c.input);
      Config_getString("PROJECT_NAME") = c.name;
      Config_getString("PROJECT_NUMBER") = c.number;
      Config_getBool("QUIET") = c.quiet;
      Config_getBool("WARNINGS") = c.warnings;
      bool ok = Htags::execute("html");
      EXPECT_TRUE(ok);
      EXPECT_EQ(log(), expected);
      EXPECT_EQ(QDir::currentDirPath().data(), m_work.path()) << "working directory not restored";
      return ok && log() == expected;
    });
    // A relative touch would have left its file in one of these two: the directory the child
    // starts in, or the one htags runs in.
    for (const char *dir : {"", "src"})
      EXPECT_FALSE(exists(m_work / dir + "/PWNED"));
  }
}

TEST_F(HtagsTest, FailuresDoNotRunOrReportSuccess)
{
  struct Case
  {
    std::vector<std::string> input;
    bool failingTool;
    const char *message;
    // Whether the log must exist afterwards. A wrong INPUT has to be caught before the tool
    // starts, whereas a failing tool has already written its log when it exits with 1.
    bool runs;
  };
  const Case cases[] = {
      {{"src", "other"},
       false,
       "Error: If you use USE_HTAGS then INPUT should specific a single directory. \n",
       false},
      {{"missing"},
       false,
       "Error: Cannot find directory missing. Check the value of the INPUT tag in the "
       "configuration "
       "file.\n",
       false},
      {{"src"}, true, "", true},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.message);
    // Removes the log of the previous row, since its mere existence is what gets checked below.
    std::remove((m_bin / "htags.log").c_str());
    // The file stays for the rest of the test, so rows that need a succeeding tool must come
    // before this one.
    if (c.failingTool) m_bin.write("fail", "");
    EXPECT_IN_CHILD({
      prepare(c.input);
      testing::internal::CaptureStderr();
      bool ok = Htags::execute("html");
      std::string err = testing::internal::GetCapturedStderr();
      EXPECT_FALSE(ok);
      EXPECT_EQ(err, c.message);
      return !ok && err == c.message;
    });
    EXPECT_EQ(exists(m_bin / "htags.log"), c.runs);
  }
}

TEST_F(HtagsTest, FileMapAndPageLookup)
{
  std::filesystem::create_directories(m_work / "html/HTML");
  // Each line is a source name, a tab and a page. The lookups below expect blanks around both
  // parts to be dropped, only the last ".html" to be cut ("S/4.tar.html" gives "S/4.tar"), the
  // later of two d.c lines to win and the line without a tab to be ignored.
  m_work.write("html/HTML/FILEMAP", "dir/a.c\tS/3.html\n"
                                    "a line without a tab\n"
                                    "  b.c \t S/4.tar.html \n"
                                    "c.c\tS/5\n"
                                    "d.c\tS/1.html\n"
                                    "d.c\tS/2.html\n");
  EXPECT_IN_CHILD({
    prepare({"src"});
    const std::string in = m_work / "src";
    EXPECT_FALSE(Htags::loadFilemap((m_work / "nohtml").c_str()));
    if (!Htags::execute("html") || !Htags::loadFilemap((m_work / "html").c_str())) return false;
    std::string outside = in;
    outside[1] = outside[1] == 'Z' ? 'Y' : 'Z'; // same length, another directory
    struct Row
    {
      // An absolute path is looked up relative to the input directory. The rows with an empty url
      // include near misses: a directory of equal length that differs in one letter, and "srcx",
      // which merely begins with the same text.
      std::string path;
      const char *url;
    };
    const Row rows[] = {
        {in + "/dir/a.c", "HTML/S/3"},
        {in + "/b.c", "HTML/S/4.tar"},
        {in + "/c.c", "HTML/S/5"},
        {in + "/d.c", "HTML/S/2"},
        {in + "/a line without a tab", ""},
        {in + "/", ""},
        {outside + "/dir/a.c", ""},
        {"dir/a.c", ""},
        {in + "x/a.c", ""},
    };
    bool ok = true;
    for (const Row &r : rows)
    {
      QCString url = Htags::path2URL(r.path.c_str());
      // An empty result is turned into "" without using data(), because a std::string must not be
      // built from a null pointer.
      std::string got = url.isEmpty() ? "" : url.data();
      EXPECT_EQ(got, r.url) << r.path;
      ok = ok && got == r.url;
    }
    return ok;
  });
}
