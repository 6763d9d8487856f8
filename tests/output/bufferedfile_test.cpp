#include <gtest/gtest.h>

#include <string>

#include "bufferedfile.h"
#include "config/testutil.h"
#include "ftextstream.h"

// What a page writes reaches its file whole and in order: pieces smaller and larger than the
// buffer, single characters, and two streams on the one file as the code writer uses.
TEST(BufferedFile, EverythingWrittenReachesTheFileInOrder)
{
  TempDir tmp;
  std::string path = tmp.path() + "/page.html";
  std::string expected;
  {
    auto file = std::make_unique<QFile>(path.c_str());
    ASSERT_TRUE(file->open(IO_WriteOnly));
    BufferedFile dev(std::move(file));
    FTextStream t(&dev);
    FTextStream code(&dev);
    std::string big(200000, 'x');
    for (int i = 0; i < 1000; i++)
    {
      t << "<p>" << i << "</p>\n";
      expected += "<p>" + std::to_string(i) + "</p>\n";
      code << 'c';
      expected += 'c';
      if (i % 250 == 0)
      {
        t << big.c_str();
        expected += big;
      }
    }
    dev.putch('!');
    expected += '!';
    EXPECT_EQ(dev.size(), (long long)expected.size());
    EXPECT_EQ(dev.status(), IO_Ok);
  } // the device goes first: it writes what it holds
  EXPECT_EQ(readFile(path), expected);
}
