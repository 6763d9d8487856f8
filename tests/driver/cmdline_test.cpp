#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cmdline.h"
#include "config/testutil.h"
#include "qfile.h"
#include "qiodevice.h"


TEST(GetArg, TakesGluedTextOrTheNextWordButNeverAnOption)
{
  struct Case
  {
    std::vector<const char *> words; // argv[1..]
    const char *expected;            // null: no argument
    int optindAfter;
  };
  const Case cases[] = {
      {{"-gname.cfg"}, "name.cfg", 1},     // glued to the letter
      {{"-g", "name.cfg"}, "name.cfg", 2}, // the next word, consumed
      {{"-g", "-s"}, nullptr, 1},          // an option is not an argument
      {{"-g", "-"}, nullptr, 1},           // neither is a lone dash
      {{"-g"}, nullptr, 1},                // nothing left
  };
  for (const Case &c : cases)
  {
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>("quorvex"));
    for (const char *w : c.words)
      argv.push_back(const_cast<char *>(w));
    int optind = 1;
    const char *arg = getArg((int)argv.size(), argv.data(), optind);
    SCOPED_TRACE(c.words[0]);
    if (c.expected)
      EXPECT_STREQ(arg, c.expected);
    else
      EXPECT_EQ(arg, nullptr);
    EXPECT_EQ(optind, c.optindAfter);
  }
}

TEST(OpenOutputFile, KeepsThePreviousFileAsBackup)
{
  TempDir dir;
  std::string target = dir.write("out.txt", "first");
  dir.write("out.txt.bak", "older");
  {
    QFile f;
    ASSERT_TRUE(openOutputFile(target.c_str(), f));
    f.writeBlock("second", 6);
  }
  EXPECT_EQ(readFile(target), "second");
  EXPECT_EQ(readFile(target + ".bak"), "first"); // the older backup is replaced

  QFile g;
  EXPECT_FALSE(openOutputFile((dir / "missing/out.txt").c_str(), g));
}
