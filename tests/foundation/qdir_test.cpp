/*
 * Checks QDir's path cleaning on plain text, and its listings, file operations and current
 * directory on a real file system. The tests that touch files work in a TempDir of their own.
 * Set-up calls are asserted, so a failed mkdir or symlink ends the test before it can give
 * misleading results. Steps within a test build on each other, as when a directory can be removed
 * only after the file in it is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "qdir.h"
#include "tempdir_fixture.h"

TEST(QDir, CleanDirPath)
{
  // On an absolute path a ".." at the root is dropped, while a relative path keeps what it cannot
  // cancel: "a/../../b" gives "../b". Only whole components count, so ".b", "..c" and "..." stay.
  struct Case
  {
    const char *in, *out;
  } cases[] = {
      {"", ""},
      {"/", "/"},
      {"//", "/"},
      {"/a//b/", "/a/b"},
      {"/a/./b/.", "/a/b"},
      {"/a/../b", "/b"},
      {"/a/b/c/../../d", "/a/d"},
      {"/..", "/"},
      {"/../a", "/a"},
      {".", "."},
      {"./", "."},
      {"a/..", "."},
      {"a/b/", "a/b"},
      {"./a/./b", "a/b"},
      {"../a", "../a"},
      {"a/../../b", "../b"},
      {"a/b/../../..", ".."},
      {"../../x/./y/..", "../../x"},
      {"a/.b/..c/...", "a/.b/..c/..."},
  };
  for (const Case &c : cases)
  {
    EXPECT_EQ(QDir::cleanDirPath(c.in), QCString(c.out)) << "\"" << c.in << "\"";
  }
  // No path stays no path; it does not turn into ".".
  EXPECT_TRUE(QDir::cleanDirPath(QCString()).isNull());
}

namespace
{
std::vector<std::string> names(const QStrList &l)
{
  std::vector<std::string> r;
  for (const QCString &s : l)
    r.push_back(s.str());
  return r;
}
} // namespace

TEST(QDir, ListingOrderAndFilters)
{
  TempDir tmp;
  // Three of the names differ only in case, so the test needs a file system that tells them apart.
  for (const char *n : {"readme", "Zeta", "README", "alpha", "_u", ".hidden", "Readme"})
    tmp.write(n, "x");
  ASSERT_EQ(mkdir((tmp / "sub").c_str(), 0755), 0);
  ASSERT_EQ(mkdir((tmp / ".git").c_str(), 0755), 0);
  // This link leads to a file and is listed as one unless NoSymLinks is given. The one below leads
  // nowhere and shows up under System alone.
  ASSERT_EQ(symlink("alpha", (tmp / "link").c_str()), 0);
  ASSERT_EQ(symlink("nowhere", (tmp / "broken").c_str()), 0);

  QDir d(tmp.path().c_str());
  using V = std::vector<std::string>;
  struct Case
  {
    int filter;
    V expected;
  } cases[] = {
      // Case folded first ('_' sorts before letters), then bytes: README < Readme < readme.
      {QDir::DefaultFilter,
       V{".git", ".hidden", "_u", "alpha", "link", "README", "Readme", "readme", "sub", "Zeta"}},
      {QDir::Files | QDir::Hidden,
       V{".hidden", "_u", "alpha", "link", "README", "Readme", "readme", "Zeta"}},
      {QDir::Dirs | QDir::Hidden, V{".git", "sub"}},
      {QDir::Dirs, V{"sub"}},
      {QDir::Files | QDir::NoSymLinks, V{"_u", "alpha", "README", "Readme", "readme", "Zeta"}},
      {QDir::System, V{"broken"}},
  };
  for (const Case &c : cases)
  {
    EXPECT_EQ(names(d.entryList(c.filter)), c.expected) << "filter " << c.filter;
  }

  QFileInfoList infos = d.entryInfoList(QDir::Dirs);
  ASSERT_EQ(infos.size(), 1u);
  EXPECT_EQ(infos[0].filePath(), QCString((tmp / "sub").c_str()));
  EXPECT_TRUE(infos[0].isDir());

  EXPECT_TRUE(QDir((tmp / "missing").c_str()).entryInfoList().empty());
}

TEST(QDir, UnreadableDirectoryListsNothing)
{
  if (geteuid() == 0) GTEST_SKIP() << "root reads everything";
  TempDir tmp;
  ASSERT_EQ(mkdir((tmp / "closed").c_str(), 0755), 0);
  tmp.write("closed/f", "x");
  ASSERT_EQ(chmod((tmp / "closed").c_str(), 0), 0);
  EXPECT_TRUE(QDir((tmp / "closed").c_str()).entryInfoList().empty());
  // The rights are put back before tmp is destroyed, since without them an ordinary user cannot
  // delete the file inside.
  chmod((tmp / "closed").c_str(), 0755);
}

TEST(QDir, CreateEnterRenameRemove)
{
  TempDir tmp;
  QDir d(tmp.path().c_str());
  EXPECT_TRUE(d.exists());
  EXPECT_TRUE(d.mkdir("x"));
  EXPECT_FALSE(d.mkdir("x")); // already there
  // One level is created at a time; missing parents are not.
  EXPECT_FALSE(d.mkdir("no/such/parent"));
  EXPECT_TRUE(d.exists("x"));
  EXPECT_FALSE(d.exists("y"));

  QDir sub = d;
  // A failed cd() must leave the path as it was.
  EXPECT_FALSE(sub.cd("nope"));
  EXPECT_EQ(sub.path(), d.path());
  EXPECT_TRUE(sub.cd("x"));
  EXPECT_EQ(sub.path(), QCString((tmp / "x").c_str()));
  EXPECT_TRUE(sub.cd(".."));
  EXPECT_EQ(sub.path(), d.path());

  tmp.write("x/f.txt", "data");
  QDir x((tmp / "x").c_str());
  EXPECT_EQ(x.filePath("f.txt"), QCString((tmp / "x/f.txt").c_str()));
  // An absolute name is returned as it stands, without the directory in front.
  EXPECT_EQ(x.filePath("/abs"), QCString("/abs"));
  EXPECT_TRUE(x.rename("f.txt", "g.txt"));
  EXPECT_FALSE(x.exists("f.txt"));
  EXPECT_EQ(TempDir::read(tmp / "x/g.txt"), "data");
  EXPECT_FALSE(x.rename("f.txt", "h.txt"));
  EXPECT_FALSE(d.rmdir("x")); // not empty
  EXPECT_TRUE(x.remove("g.txt"));
  EXPECT_FALSE(x.remove("g.txt"));
  EXPECT_TRUE(d.rmdir("x"));
  EXPECT_FALSE(d.exists("x"));
}

TEST(QDir, CurrentDirectoryAndAbsolutePaths)
{
  TempDir tmp;
  // The working directory belongs to the whole process. Declared after tmp, the guard is destroyed
  // before it.
  CwdGuard cwd;
  ASSERT_EQ(mkdir((tmp / "w").c_str(), 0755), 0);
  EXPECT_FALSE(QDir::setCurrent((tmp / "missing").c_str()));
  ASSERT_TRUE(QDir::setCurrent((tmp / "w").c_str()));
  // Paths are compared with what is reported here, since tmp.path() could spell the same directory
  // differently, for example through a link.
  QCString here = QDir::currentDirPath();
  EXPECT_EQ(QFileInfo(here).fileName(), QCString("w"));
  EXPECT_EQ(QDir::current().path(), here);

  QDir rel("a/../b");
  EXPECT_TRUE(rel.isRelative());
  EXPECT_EQ(rel.absPath(), here + "/b");
  EXPECT_EQ(rel.absFilePath("f"), here + "/b/f");
  EXPECT_EQ(QDir("/").absFilePath("etc"), QCString("/etc"));
  EXPECT_EQ(QDir().path(), QCString("."));
  EXPECT_TRUE(QDir().exists());

  // A relative directory's entries keep the relative spelling.
  ASSERT_EQ(mkdir("s", 0755), 0);
  // The directory is still empty, so even All must not list "." and "..".
  QFileInfoList l = QDir("s/").entryInfoList(QDir::All);
  EXPECT_TRUE(l.empty());
  tmp.write("w/s/f", "");
  l = QDir("s").entryInfoList(QDir::All);
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0].filePath(), QCString("s/f"));
  EXPECT_EQ(QFileInfo(QDir("s"), "f").filePath(), QCString("s/f"));
}
