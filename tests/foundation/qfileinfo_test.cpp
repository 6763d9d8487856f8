/*
 * Checks how QFileInfo takes names apart, makes paths absolute and reports on what is on disk. The
 * name tests need no files, while the others build files, directories and links in a TempDir and
 * query them by path. Kind, size and time describe what a link leads to, but isSymLink() and
 * readLink() describe the link itself.
 */
#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "qdir.h"
#include "qfileinfo.h"
#include "tempdir_fixture.h"

TEST(QFileInfo, NamePieces)
{
  // The default forms split at the first dot of the file name, the others at the last:
  // "archive.tar.gz" gives "archive" and "tar.gz", or "archive.tar" and "gz". In ".hidden" the
  // first dot is at 0, which leaves the base name empty. Dots in the directory part do not count.
  struct Case
  {
    const char *path, *fileName, *base, *baseComplete, *ext, *extLast, *dir;
  } cases[] = {
      {"dir/archive.tar.gz", "archive.tar.gz", "archive", "archive.tar", "tar.gz", "gz", "dir"},
      {"noext", "noext", "noext", "noext", "", "", "."},
      {"/top.h", "top.h", "top", "top", "h", "h", "/"},
      {"a/b/.hidden", ".hidden", "", "", "hidden", "hidden", "a/b"},
      {"a.d/file", "file", "file", "file", "", "", "a.d"},
      {"trail.", "trail.", "trail", "trail", "", "", "."},
  };
  for (const Case &c : cases)
  {
    QFileInfo fi(c.path);
    EXPECT_EQ(fi.filePath(), QCString(c.path));
    EXPECT_EQ(fi.fileName(), QCString(c.fileName)) << c.path;
    EXPECT_EQ(fi.baseName(), QCString(c.base)) << c.path;
    EXPECT_EQ(fi.baseName(true), QCString(c.baseComplete)) << c.path;
    EXPECT_EQ(fi.extension(), QCString(c.ext)) << c.path;
    EXPECT_EQ(fi.extension(false), QCString(c.extLast)) << c.path;
    EXPECT_EQ(fi.dirPath(), QCString(c.dir)) << c.path;
  }
}

TEST(QFileInfo, AbsolutePathIsTextualAndKeepsLinks)
{
  TempDir tmp;
  CwdGuard cwd;
  ASSERT_EQ(mkdir((tmp / "real").c_str(), 0755), 0);
  // If absFilePath() resolved links, "ln" would come out as "real" in the paths below.
  ASSERT_EQ(symlink("real", (tmp / "ln").c_str()), 0);
  ASSERT_TRUE(QDir::setCurrent(tmp.path().c_str()));
  QCString here = QDir::currentDirPath();

  // There is no directory "sub"; the ".." cancels it as text.
  EXPECT_EQ(QFileInfo("sub/../x.c").absFilePath(), here + "/x.c");
  EXPECT_EQ(QFileInfo("./ln//f.c").absFilePath(), here + "/ln/f.c");
  EXPECT_EQ(QFileInfo("/a/./b/../c").absFilePath(), QCString("/a/c"));
  EXPECT_EQ(QFileInfo("ln/f.c").dirPath(true), here + "/ln");

  QFileInfo fi("ln/../real");
  EXPECT_TRUE(fi.isRelative());
  EXPECT_TRUE(fi.convertToAbs());
  EXPECT_FALSE(fi.isRelative());
  EXPECT_EQ(fi.filePath(), here + "/real");
  // The result tells whether the path was changed, so a second call returns false.
  EXPECT_FALSE(fi.convertToAbs());
  // An empty path stays empty and does not become the current directory.
  EXPECT_TRUE(QFileInfo().absFilePath().isEmpty());
}

TEST(QFileInfo, KindsFollowLinksButSymLinkDoesNot)
{
  TempDir tmp;
  tmp.write("file", "12345");
  ASSERT_EQ(mkdir((tmp / "dir").c_str(), 0755), 0);
  ASSERT_EQ(symlink("file", (tmp / "lfile").c_str()), 0);
  ASSERT_EQ(symlink("dir", (tmp / "ldir").c_str()), 0);
  ASSERT_EQ(symlink("gone", (tmp / "dangling").c_str()), 0);
  // This link names itself, so following it never arrives anywhere: it counts as a link that does
  // not exist.
  ASSERT_EQ(symlink("loop", (tmp / "loop").c_str()), 0);

  struct Case
  {
    const char *name;
    bool exists, isFile, isDir, isSymLink;
    const char *link;
    // -1 marks rows whose size is not compared, because the size of a directory depends on the
    // file system.
    long long size;
  } cases[] = {
      {"file", true, true, false, false, "", 5},
      {"dir", true, false, true, false, "", -1},
      {"lfile", true, true, false, true, "file", 5},
      {"ldir", true, false, true, true, "dir", -1},
      {"dangling", false, false, false, true, "gone", 0},
      {"loop", false, false, false, true, "loop", 0},
      {"missing", false, false, false, false, "", 0},
  };
  for (const Case &c : cases)
  {
    QFileInfo fi(QCString((tmp / c.name).c_str()));
    EXPECT_EQ(fi.exists(), c.exists) << c.name;
    EXPECT_EQ(fi.isFile(), c.isFile) << c.name;
    EXPECT_EQ(fi.isDir(), c.isDir) << c.name;
    EXPECT_EQ(fi.isSymLink(), c.isSymLink) << c.name;
    EXPECT_EQ(fi.readLink(), QCString(c.link)) << c.name;
    if (c.size >= 0) EXPECT_EQ(fi.size(), c.size) << c.name;
    // A time of 0 stands for nothing found, which includes a link whose target is gone.
    EXPECT_EQ(fi.lastModified() != 0, c.exists) << c.name;
  }
  EXPECT_FALSE(QFileInfo("").exists());
}

TEST(QFileInfo, AccessRights)
{
  TempDir tmp;
  std::string f = tmp.write("locked", "x");
  EXPECT_TRUE(QFileInfo(f.c_str()).isReadable());
  EXPECT_TRUE(QFileInfo(f.c_str()).isWritable());
  EXPECT_FALSE(QFileInfo(f.c_str()).isExecutable());
  EXPECT_FALSE(QFileInfo((tmp / "missing").c_str()).isReadable());
  // The checks above hold for root too, but the rest relies on permission bits that do not bind
  // root.
  if (geteuid() == 0) GTEST_SKIP() << "root reads everything";
  // Each check builds a new QFileInfo, so nothing looked up before the change can carry over.
  ASSERT_EQ(chmod(f.c_str(), 0), 0);
  EXPECT_TRUE(QFileInfo(f.c_str()).exists());
  EXPECT_FALSE(QFileInfo(f.c_str()).isReadable());
}

TEST(QFileInfo, LongLinkTargetIsReadWhole)
{
  TempDir tmp;
  // A link stores its target as mere text, so it need not exist. readlink() cuts at the size of
  // the buffer without an error, and a buffer that is too small would show here as a shortened
  // target.
  std::string target(600, 'x');
  ASSERT_EQ(symlink(target.c_str(), (tmp / "long").c_str()), 0);
  EXPECT_EQ(QFileInfo((tmp / "long").c_str()).readLink(), QCString(target.c_str()));
}
