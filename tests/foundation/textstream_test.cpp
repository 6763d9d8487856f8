/*
 * Writes text through FTextStream to a QGString, a QFile and a stdio stream, then checks the bytes
 * that arrive, reading files back from disk. QGStringBuffer, a device over a QGString, is driven
 * directly for its open, seek and read refusals. BufStr and GrowBuf are filled in memory and
 * checked for both content and capacity, since the growth policy shows only in the capacity. The
 * tests share no objects; inner blocks end a stream's life before its target is inspected.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "bufstr.h"
#include "ftextstream.h"
#include "growbuf.h"
#include "qfile.h"
#include "qgstringbuffer.h"

TEST(FTextStream, ValuesToBytesOverString)
{
  QGString s("abc");
  {
    FTextStream t(&s);
    t << "x";
    EXPECT_STREQ(s.data(), "x"); // the first write replaces what the string held
    EXPECT_EQ(s.length(), 1u);
    // Null and empty strings both add no byte and cause no failure, so the length stays 1 after
    // three writes.
    t << (const char *)nullptr << QCString() << QCString("");
    EXPECT_EQ(s.length(), 1u);
    t << -42 << ' ' << 0u << ' ' << (short)-7 << ' ' << 123456789012L << ' ' << 1.5 << ' '
      << 0.25f;
    t << endl;
  }
  EXPECT_STREQ(s.data(), "x-42 0 -7 123456789012 1.500000 0.250000\n");
}

TEST(FTextStream, EndlWritesOneNewline)
{
  QGString s;
  FTextStream t(&s);
  t << endl;
  EXPECT_EQ(s.length(), 1u);
  EXPECT_EQ(s.at(0), '\n');
}

TEST(FTextStream, OverFileAndSetDevice)
{
  char path[] = "/tmp/qvx_ts_XXXXXX";
  int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  close(fd);
  {
    QFile f(path);
    ASSERT_TRUE(f.open(IO_WriteOnly));
    FTextStream t;
    t.setDevice(&f);
    t << "line " << 1 << endl << QCString("two") << '\n';
    // Detached before f is closed, so the stream holds no device by then and closing f remains the
    // test's own step.
    t.unsetDevice();
    EXPECT_EQ(t.device(), nullptr);
    f.close();
    EXPECT_TRUE(f.status() == IO_Ok);
  }
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  EXPECT_EQ(ss.str(), "line 1\ntwo\n");
  unlink(path);
}

TEST(FTextStream, OverStdStreamFlushesButDoesNotClose)
{
  char path[] = "/tmp/qvx_std_XXXXXX";
  int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  FILE *fh = fdopen(fd, "w");
  ASSERT_NE(fh, nullptr);
  {
    FTextStream t(fh);
    t << "hello";
  } // destroying the stream flushes fh but leaves it open
  EXPECT_GE(fputs(" world", fh), 0); // still writable
  fclose(fh);
  std::ifstream in(path);
  std::string text;
  std::getline(in, text);
  EXPECT_EQ(text, "hello world");
  unlink(path);

  // and the same over stdout: nothing breaks, stdout remains usable
  {
    FTextStream out(stdout);
    out << "";
  }
  EXPECT_NE(fputs("", stdout), EOF);
}

TEST(QGStringBuffer, MisuseIsRefused)
{
  QGString s("abc");
  QGStringBuffer b(&s);
  EXPECT_FALSE(b.at(0)); // not open
  EXPECT_TRUE(b.open(IO_WriteOnly | IO_Append));
  EXPECT_EQ(b.at(), 3);
  EXPECT_FALSE(b.open(IO_WriteOnly)); // already open
  // Append mode put the position at 3, the string's length, yet seeking to 3 is refused. After
  // at(1) the two bytes overwrite 'b' and 'c', so the length stays 3.
  EXPECT_FALSE(b.at(3));              // out of range
  EXPECT_TRUE(b.at(1));
  b.writeBlock("XY", 2);
  EXPECT_STREQ(s.data(), "aXY");
  EXPECT_EQ(b.readBlock(nullptr, 0), -1);
  EXPECT_EQ(b.getch(), -1);
  b.close();
  EXPECT_EQ(b.at(), 0);
  QGStringBuffer none(nullptr);
  EXPECT_FALSE(none.open(IO_WriteOnly));
  EXPECT_EQ(none.size(), 0);
}

TEST(BufStr, GrowthAndDrop)
{
  BufStr b(100);
  b.skip(95);
  EXPECT_EQ(b.size(), 100u);
  char ten[10] = {0};
  b.addArray(ten, 10);
  // The write needs 95 + 10 = 105 bytes, more than 100, and the new size is 100 + 10 + 10240 =
  // 10350.
  EXPECT_EQ(b.size(), 10350u);
  EXPECT_EQ(b.curPos(), 105u);

  BufStr bom(16);
  bom.addArray("\xEF\xBB\xBFtext", 7);
  bom.addChar('\0');
  bom.dropFromStart(3);
  EXPECT_STREQ(bom.data(), "text");
  EXPECT_EQ(bom.curPos(), 5u);

  BufStr s(4);
  EXPECT_TRUE(s.isEmpty());
  for (int i = 0; i < 50000; i++) s.addChar((char)('a' + i % 26));
  EXPECT_EQ(s.curPos(), 50000u);
  EXPECT_EQ(s.at(26), 'a');
  s.shrink(10);
  EXPECT_EQ(s.curPos(), 10u);
  EXPECT_EQ(s.size(), 10u + 10240u);
}

TEST(GrowBuf, Appends)
{
  GrowBuf g;
  g.addStr("abc");
  g.addStr("defgh", 2);
  // The length is an upper limit: copying ends at the terminator after "xy", so 'z' follows
  // directly. The position 9 counts the eight letters and the '\0' added by hand.
  g.addStr("xy", 10);
  g.addChar('z');
  g.addChar('\0');
  EXPECT_STREQ(g.get(), "abcdexyz");
  EXPECT_EQ(g.getPos(), 9);
  std::string big(5000, 'q');
  g.clear();
  g.addStr(big.c_str());
  EXPECT_EQ(g.getPos(), 5000);
  EXPECT_EQ(g.at(4999), 'q');
}

// Appending byte by byte must not reallocate every kilobyte: the number of
// capacity changes stays logarithmic in the size.
TEST(GrowBuf, GrowsGeometricallyAndCanBePresized)
{
  GrowBuf g;
  int changes = 0, cap = g.capacity();
  for (int i = 0; i < 1 << 20; i++)
  {
    g.addChar((char)('a' + i % 26));
    if (g.capacity() != cap) changes++, cap = g.capacity();
  }
  EXPECT_EQ(g.getPos(), 1 << 20);
  EXPECT_EQ(g.at((1 << 20) - 1), (char)('a' + ((1 << 20) - 1) % 26));
  EXPECT_LE(changes, 12);

  GrowBuf p;
  ASSERT_TRUE(p.reserve(5000));
  EXPECT_EQ(p.capacity(), 5000);
  std::string text(4999, 'x');
  p.addStr(text.c_str());
  EXPECT_EQ(p.capacity(), 5000);
  EXPECT_TRUE(p.reserve(10)); // never shrinks
  EXPECT_EQ(p.capacity(), 5000);
}

TEST(BufStr, GrowsGeometricallyAndRefusesWhatCannotFit)
{
  BufStr b(16);
  int changes = 0;
  uint cap = b.size();
  for (int i = 0; i < 1 << 22; i++)
  {
    b.addChar('y');
    if (b.size() != cap) changes++, cap = b.size();
  }
  EXPECT_EQ(b.curPos(), 1u << 22);
  // Fixed steps of 10240 bytes would need about 409 changes to reach 4194304, so this bound holds
  // only if the step grows with the size.
  EXPECT_LE(changes, 12);

  // a request beyond what the capacity can express leaves the buffer as it was
  BufStr s(8);
  s.addArray("abc", 3);
  // In 32 bits 3 + 0xFFFFFFFE wraps round to 1, which would seem to fit into 8 bytes; the size
  // check has to notice the overflow.
  s.skip(0xFFFFFFFEu);
  EXPECT_EQ(s.curPos(), 3u);
  EXPECT_EQ(s.size(), 8u);
  s.addChar('d');
  EXPECT_EQ(std::string(s.data(), s.curPos()), "abcd");
}
