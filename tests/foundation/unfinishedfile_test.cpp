// Files written under a temporary name and renamed onto their target when complete.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "foundation/targetnames.h"
#include "foundation/tempdir_fixture.h"
#include "unfinishedfile.h"

namespace fs = std::filesystem;

TEST(UnfinishedFile, TakesTheTargetsNameOnlyWhenItHasContent)
{
  struct Row
  {
    const char *target;
    const char *written; // null: the tool wrote nothing at all
    const char *old;     // the target before, null for none
    bool committed;
    const char *after; // the target afterwards, null for none
  } rows[] = {
      {"a.pdf", "new", nullptr, true, "new"},  {"b.pdf", "new", "old", true, "new"},
      {"c.pdf", "", "old", false, "old"},      // an empty file is no picture
      {"d.pdf", nullptr, "old", false, "old"}, // the tool failed before writing
      {"e.pdf", "", nullptr, false, nullptr},
  };
  TempDir dir;
  for (const Row &row : rows)
  {
    SCOPED_TRACE(row.target);
    std::string target = dir / row.target;
    if (row.old) dir.write(row.target, row.old);
    UnfinishedFile f(target.c_str());
    std::string name = f.name().data();
    // beside the target, with its extension, and named back by the tests' helper
    EXPECT_EQ(fs::path(name).parent_path(), fs::path(target).parent_path());
    EXPECT_EQ(fs::path(name).extension(), ".pdf");
    EXPECT_EQ(withTargetNames(name), target);
    if (row.written)
    {
      FILE *out = fopen(name.c_str(), "wb");
      ASSERT_NE(out, nullptr);
      fputs(row.written, out);
      fclose(out);
    }
    EXPECT_EQ(f.commit(), row.committed);
    EXPECT_FALSE(fs::exists(name));
    EXPECT_EQ(TempDir::read(target), row.after ? row.after : "<missing>");
  }
}

TEST(UnfinishedFile, IsRemovedWhenAbandonedOrInterrupted)
{
  TempDir dir;
  std::string abandoned;
  {
    UnfinishedFile f((dir / "x.png").c_str());
    abandoned = f.name().data();
    dir.write(fs::path(abandoned).filename().string(), "half");
  }
  EXPECT_FALSE(fs::exists(abandoned));

  // The interrupt handler's call, in a child that then ends as the handler does.
  std::string open = dir / "open.txt";
  pid_t pid = fork();
  if (pid == 0)
  {
    UnfinishedFile f((dir / "y.png").c_str());
    FILE *out = fopen(f.name().data(), "wb");
    fputs("half", out);
    fclose(out);
    FILE *names = fopen(open.c_str(), "w");
    fputs(f.name().data(), names);
    fclose(names);
    removeUnfinishedFiles();
    _exit(fs::exists(f.name().data()) ? 1 : 0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_NE(TempDir::read(open), "<missing>");
  EXPECT_FALSE(fs::exists(dir / "y.png"));
}
