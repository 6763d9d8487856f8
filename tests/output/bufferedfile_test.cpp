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

// Pieces of every size up to well past the buffer's, from two streams and the device itself,
// so that pieces end exactly at the buffer's end, straddle it and overflow it.
TEST(BufferedFile, PiecesAroundTheBufferEndStayWholeAndInOrder)
{
  TempDir tmp;
  std::string path = tmp.path() + "/page.xml";
  std::string expected;
  {
    auto file = std::make_unique<QFile>(path.c_str());
    ASSERT_TRUE(file->open(IO_WriteOnly));
    BufferedFile dev(std::move(file));
    FTextStream a(&dev);
    FTextStream b(&dev);
    std::string piece;
    for (size_t n = 1; n < 70000; n = n * 3 / 2 + 1)
    {
      piece.assign(n, (char)('a' + n % 26));
      piece.back() = '|';
      a.writeBlock(piece.data(), (uint)piece.size());
      b << piece.c_str() << '#';
      dev.writeBlock(piece.data(), (uint)piece.size());
      expected += piece + piece + "#" + piece;
      EXPECT_EQ(dev.size(), (long long)expected.size()) << n;
    }
    a.writeBlock(nullptr, 3);
    b << (const char *)nullptr << "";
    a.unsetDevice(); // a stream without device writes nowhere, not into the old buffer
    a << "lost" << 'x';
    EXPECT_EQ(dev.size(), (long long)expected.size());
    EXPECT_EQ(dev.status(), IO_Ok);
  }
  EXPECT_EQ(readFile(path), expected);
}
