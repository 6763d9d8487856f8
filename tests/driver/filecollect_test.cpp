/*
 * Checks the steps that find input files: resolving symbolic links, matching paths against
 * patterns and reading a directory. The link tests build real links in a temporary directory and
 * compare full paths, so they start from its canonical path. The readDir() test runs in a child
 * process, which keeps the configuration it initialises away from the other tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "config.h"
#include "config/testutil.h"
#include "filecollect.h"
#include "foundation/tempdir_fixture.h"
#include "qfileinfo.h"

namespace fs = std::filesystem;

TEST(ResolveSymlink, FollowsEveryLinkInThePathAndGivesEmptyForALoop)
{
  TempDir tmp;
  // The temporary directory may itself lie behind a link; without the canonical path the expected
  // results would differ from the resolved ones.
  std::string t = fs::canonical(tmp.path()).string();
  fs::create_directories(t + "/real/deep");
  fs::create_directories(t + "/long/longer");
  fs::create_directory_symlink(t + "/real", t + "/abs");                 // absolute target
  fs::create_directory_symlink("real", t + "/rel");                      // relative target
  fs::create_directory_symlink("rel", t + "/chain");                     // link to a link
  // A relative target counts from the directory holding the link: /long/longer plus ../../rel/deep
  // is /rel/deep, which becomes /real/deep.
  fs::create_directory_symlink("../../rel/deep", t + "/long/longer/up"); // back through a link
  symlink("loopb", (t + "/loopa").c_str());
  symlink("loopa", (t + "/loopb").c_str());
  // The path grows at each step (grow/x, grow/x/x), so looking for a path seen before would not
  // end the search.
  symlink("grow/x", (t + "/grow").c_str()); // never repeats, never ends

  struct
  {
    std::string in;
    std::string out;
  } cases[] = {
      {t + "/real/deep", t + "/real/deep"},
      {t + "/abs/deep", t + "/real/deep"},
      {t + "/rel", t + "/real"},
      {t + "/chain/deep", t + "/real/deep"},
      {t + "/long/longer/up", t + "/real/deep"},
      {t + "/loopa", ""},
      {t + "/loopa/x", ""},
      {t + "/grow", ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(resolveSymlink(QCString(c.in)).str(), c.out) << c.in;
}

TEST(PatternList, MatchesNameOrPathAndIgnoresTheFilterPart)
{
  PatternList pats({"*.c=myfilter", "", "*/gen/*", "Makefile"});
  struct
  {
    const char *path;
    bool match;
  } cases[] = {{"src/a.c", true},      {"src/a.cpp", false}, {"/x/gen/b.h", true},
               {"sub/Makefile", true}, {"makefile", false},  {"a.C", false}};
  for (const auto &c : cases)
    EXPECT_EQ(pats.matches(QFileInfo(c.path)), c.match) << c.path;
  EXPECT_FALSE(PatternList({}).matches(QFileInfo("a.c")));
}

TEST(ReadDir, DanglingLinksAndLinkCyclesAreReportedOnceEach)
{
  TempDir tmp;
  std::string t = fs::canonical(tmp.path()).string();
  fs::create_directories(t + "/in");
  tmp.write("in/a.c", "int a;\n");
  symlink("gone.c", (t + "/in/dangling.c").c_str());
  symlink("cycb.c", (t + "/in/cyca.c").c_str());
  symlink("cyca.c", (t + "/in/cycb.c").c_str());
  EXPECT_TRUE(inChild([&] {
    Config::instance()->init();
    QStrList files;
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    readDir(QFileInfo((t + "/in").c_str()), nullptr, nullptr, nullptr, nullptr, nullptr, &files,
            nullptr, true, true, nullptr, nullptr);
    std::string errors = ::testing::internal::GetCapturedStderr();
    ::testing::internal::GetCapturedStdout();
    bool ok = files.size() == 1 && files[0] == QCString((t + "/in/a.c").c_str());
    for (const char *name : {"dangling.c", "cyca.c", "cycb.c"})
    {
      std::string line = "source " + t + "/in/" + name + " is not a readable file or directory";
      size_t at = errors.find(line);
      // The second search starts one character after the first hit, so a message reported twice
      // makes the check fail.
      ok = ok && at != std::string::npos && errors.find(line, at + 1) == std::string::npos;
    }
    // The parent learns only whether the body succeeded, so the child prints the captured messages
    // itself.
    if (!ok) fprintf(stderr, "%s", errors.c_str());
    return ok;
  }));
}
