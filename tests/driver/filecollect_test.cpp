#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "filecollect.h"
#include "foundation/tempdir_fixture.h"
#include "qfileinfo.h"

namespace fs = std::filesystem;

TEST(ResolveSymlink, FollowsEveryLinkInThePathAndGivesEmptyForALoop)
{
  TempDir tmp;
  std::string t = fs::canonical(tmp.path()).string();
  fs::create_directories(t + "/real/deep");
  fs::create_directories(t + "/long/longer");
  fs::create_directory_symlink(t + "/real", t + "/abs");                 // absolute target
  fs::create_directory_symlink("real", t + "/rel");                      // relative target
  fs::create_directory_symlink("rel", t + "/chain");                     // link to a link
  fs::create_directory_symlink("../../rel/deep", t + "/long/longer/up"); // back through a link
  symlink("loopb", (t + "/loopa").c_str());
  symlink("loopa", (t + "/loopb").c_str());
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
