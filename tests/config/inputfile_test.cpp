/*
 * Checks how input files become the text the program works on: byte-order marks and
 * INPUT_ENCODING, line ends, NUL bytes and binary files, filters, and plain copying. Two readers
 * are tested, readInputFile(), which fills a BufStr, and fileToString(), which returns a string.
 * Cases that change options or redirect standard streams run in a child process, so the settings
 * do not reach later tests, and they hand back text and messages through files in a temporary
 * directory.
 */
#include <gtest/gtest.h>

#include "bufstr.h"
#include "config.h"
#include "inputfile.h"
#include "message.h"
#include "testutil.h"

// curPos() is the number of bytes in use; passing it as a length keeps NUL bytes, at which a plain
// C string would end.
static std::string bufText(BufStr &b)
{
  return std::string(b.data(), b.curPos());
}

// A file name that means something to a shell.
static const char *kNastyName = "it's a $(touch PWNED) `x`.c";

TEST(InputFile, EncodingsAndMarks)
{
  TempDir dir;
  struct Case
  {
    const char *what;
    // UTF-16 and binary samples contain NUL bytes, so they are built with an explicit length. A
    // literal is split after \xFE because the letter a would be read as part of the escape. The
    // units D83D and DE00 join to U+1F600, which is F0 9F 98 80 in UTF-8.
    std::string bytes;
    const char *encoding;
    // A newline is appended whether or not the text ends in one, so a skipped binary file gives
    // one newline rather than nothing.
    std::string expected;
  } cases[] = {
      {"plain", "int a;", "UTF-8", "int a;\n"},
      {"newline kept, one added", "a\n", "UTF-8", "a\n\n"},
      {"crlf", "a\r\nb\rc", "UTF-8", "a\nb\nc\n"},
      {"utf-8 mark dropped, not converted", "\xEF\xBB\xBF\xC3\xA9", "ISO-8859-1",
       "\xC3\xA9\n"},
      {"latin-1", "caf\xE9", "ISO-8859-1", "caf\xC3\xA9\n"},
      {"one byte", "\xE9", "ISO-8859-1", "\xC3\xA9\n"},
      {"utf-16le with a character outside the basic plane",
       std::string("\xFF\xFE" "a\0\x3D\xD8\x00\xDE", 8), "ISO-8859-1", "a\xF0\x9F\x98\x80\n"},
      {"utf-16be", std::string("\xFE\xFF\0a\0b", 6), "UTF-8", "ab\n"},
      {"utf-16be with a character outside the basic plane",
       std::string("\xFE\xFF\0a\xD8\x3D\xDE\x00", 8), "ISO-8859-1", "a\xF0\x9F\x98\x80\n"},
      {"a text file keeps its control bytes, a NUL is a blank",
       std::string("/* a bell \x07 */\n\x0c\nint a = 1; /* and more text */") + '\0' + "int b;",
       "UTF-8", std::string("/* a bell \x07 */\n\x0c\nint a = 1; /* and more text */ int b;\n")},
      {"a binary file: its contents are skipped",
       std::string("\x01\x02\x03\0\t\r\nint x;\x0c\x1b\x7f\xC2\x85\xC2\xA9", 20), "UTF-8",
       "\n"},
      {"a binary file that is no valid UTF-8: skipped",
       std::string("\0\x01\x85\x02\xE9", 5), "UTF-8", "\n"},
      {"a binary file in a single-byte encoding: skipped",
       std::string("\0\x01\x85\x02int y;\xE9", 11), "ISO-8859-1", "\n"},
  };
  for (const auto &c : cases)
  {
    std::string path = dir.file("in.txt");
    writeFile(path, c.bytes);
    std::string got;
    // The child sets its own copy of got, so the text reaches the parent through the .out file.
    // The return value also checks that a zero byte follows the used part of the buffer.
    bool child = inChild([&] {
      Config::instance()->init();
      Config_getString("INPUT_ENCODING") = c.encoding;
      BufStr buf(0);
      if (!readInputFile(path.c_str(), buf)) return false;
      got = bufText(buf);
      writeFile(path + ".out", got);
      return buf.data()[buf.curPos()] == '\0';
    });
    EXPECT_TRUE(child) << c.what;
    EXPECT_EQ(readFile(path + ".out"), c.expected) << c.what;
  }
}

// Text said to be UTF-8 that is not is read as ISO-8859-1 after one warning per file, naming the
// line of the first bad byte; valid text is kept byte for byte.
TEST(InputFile, InvalidUtf8IsReadAsLatin1WithOneWarning)
{
  TempDir dir;
  struct Case
  {
    const char *what;
    std::string bytes;
    // The fallback converts the whole file, one character per byte: E2 82 becomes C3 A2 C2 82. C0
    // AF and E0 80 AF are overlong forms of a slash and ED A0 80 is a surrogate; valid UTF-8
    // excludes them although the sequences look complete.
    std::string expected; // as readInputFile gives it
    int warnLine;         // 0: no warning
  } cases[] = {
      {"valid UTF-8 kept", "a\n\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80",
       "a\n\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\n", 0},
      {"latin-1 byte", "int a;\n/** \xA9 2008 */", "int a;\n/** \xC2\xA9 2008 */\n", 2},
      {"cut-off sequence at the end", "x\ny\nz\xE2\x82", "x\ny\nz\xC3\xA2\xC2\x82\n", 3},
      {"cut-off sequence before ASCII", "\xC3(", "\xC3\x83(\n", 1},
      {"overlong form", "\xC0\xAF", "\xC3\x80\xC2\xAF\n", 1},
      {"overlong three-byte form", "a\xE0\x80\xAF", "a\xC3\xA0\xC2\x80\xC2\xAF\n", 1},
      {"surrogate", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80\n", 1},
  };
  for (const auto &c : cases)
  {
    std::string path = dir.file("in.txt");
    std::string errFile = dir.file("err");
    writeFile(path, c.bytes);
    bool child = inChild(
        [&]
        {
          if (!freopen(errFile.c_str(), "w", stderr)) return false;
          Config::instance()->init();
          // The format is set before initWarningFormat() so that the call can pick it up. With
          // just file, line and text in it, the start of a warning can be compared exactly.
          Config_getString("WARN_FORMAT") = "$file:$line: $text";
          initWarningFormat();
          BufStr buf(0);
          if (!readInputFile(path.c_str(), buf)) return false;
          writeFile(path + ".out", bufText(buf));
          // the source page reads the same file again: same text, no second warning
          QCString again = fileToString(path.c_str());
          return std::string(again.data()) == bufText(buf);
        });
    EXPECT_TRUE(child) << c.what;
    EXPECT_EQ(readFile(path + ".out"), c.expected) << c.what;
    std::string err = readFile(errFile);
    if (c.warnLine == 0)
    {
      EXPECT_EQ(err, "") << c.what;
    }
    else
    {
      // Finding this at position 0 shows that nothing is printed before the warning. The second
      // search starts behind its word Warning:, so a repeat by either reader is found.
      std::string head = path + ":" + std::to_string(c.warnLine) + ": Warning:";
      EXPECT_EQ(err.find(head), 0u) << c.what << ": " << err;
      EXPECT_NE(err.find("INPUT_ENCODING"), std::string::npos) << c.what;
      EXPECT_EQ(err.find("Warning:", head.size()), std::string::npos) << c.what << ": " << err;
    }
  }
}

// \a text after a byte-order mark in UTF-16 (\a width 2, characters of the basic plane) or
// UTF-32 (\a width 4), little or big end first.
static std::string withMark(const std::u32string &text, int width, bool little)
{
  std::string out;
  // Writes one unit of width bytes: at width 2, U+20AC gives AC 20 little end first and 20 AC big
  // end first. The mark goes through it too and so comes out in the same byte order. Characters
  // above FFFF would lose their upper bits at width 2.
  auto put = [&](char32_t c)
  {
    for (int i = 0; i < width; i++)
      out += static_cast<char>((c >> (8 * (little ? i : width - 1 - i))) & 0xFF);
  };
  put(0xFEFF);
  for (char32_t c : text)
    put(c);
  return out;
}

// A byte-order mark decides the encoding for every reader of the file, whatever INPUT_ENCODING
// says: the parser's text and the source listing's are the same, the mark is dropped, and
// nothing is reported.
TEST(InputFile, AByteOrderMarkDecidesTheEncodingForEveryReader)
{
  TempDir dir;
  const std::u32string text = U"/** @file */\nint caf\u00E9; int \u20AC;";
  const std::string utf8 = "/** @file */\nint caf\xC3\xA9; int \xE2\x82\xAC;\n";
  struct Case
  {
    const char *what;
    std::string bytes;
  } cases[] = {
      {"utf-16le", withMark(text, 2, true)},
      {"utf-16be", withMark(text, 2, false)},
      {"utf-32le", withMark(text + U"\U0001F600", 4, true)},
      {"utf-32be", withMark(text + U"\U0001F600", 4, false)},
      {"utf-8", "\xEF\xBB\xBF/** @file */\nint caf\xC3\xA9; int \xE2\x82\xAC;"},
  };
  for (const auto &c : cases)
  {
    // UTF-16LE is the wrong setting for four of the five files and would garble them if it took
    // precedence over the mark.
    for (const char *encoding : {"UTF-8", "UTF-16LE", "ISO-8859-1"})
    {
      SCOPED_TRACE(std::string(c.what) + " read with INPUT_ENCODING " + encoding);
      std::string path = dir.file("in.h"), errFile = dir.file("err");
      writeFile(path, c.bytes);
      EXPECT_IN_CHILD({
        if (!freopen(errFile.c_str(), "w", stderr)) return false;
        Config::instance()->init();
        Config_getString("INPUT_ENCODING") = encoding;
        BufStr buf(0);
        if (!readInputFile(path.c_str(), buf)) return false;
        writeFile(path + ".parsed", bufText(buf));
        writeFile(path + ".listed", fileToString(path.c_str()).data());
        return true;
      });
      // The UTF-32 inputs end in one more character, U+1F600. It belongs before the newline that
      // reading appends, hence size() - 1.
      std::string expected = utf8;
      if (std::string(c.what).rfind("utf-32", 0) == 0)
        expected.insert(expected.size() - 1, "\xF0\x9F\x98\x80");
      EXPECT_EQ(readFile(path + ".parsed"), expected);
      EXPECT_EQ(readFile(path + ".listed"), expected);
      EXPECT_EQ(readFile(errFile), "");
    }
  }
  // Starting at 9 shows that mark is set even when nothing is found, to 0. FF FE begins both the
  // UTF-16LE and the UTF-32LE mark, so the longer one takes precedence when all four of its bytes
  // are there.
  size_t mark = 9;
  EXPECT_STREQ(byteOrderMark("\xFF\xFE\0\0", 4, mark), "UTF-32LE");
  EXPECT_EQ(mark, 4u);
  EXPECT_STREQ(byteOrderMark("\xFF\xFE\0", 3, mark), "UTF-16LE"); // too short for UTF-32
  EXPECT_EQ(mark, 2u);
  EXPECT_EQ(byteOrderMark("\xEF\xBB", 2, mark), nullptr);
  EXPECT_EQ(mark, 0u);
}

// A NUL in program text is named with its line; a file that looks binary gets one warning that
// says its contents are skipped and which setting leaves such files out, and no advice on
// encodings, which would not help.
TEST(InputFile, NulBytesAndBinaryFilesAreNamedInOneWarning)
{
  TempDir dir;
  struct Case
  {
    const char *what;
    std::string bytes;
    std::string warning; // the whole of what is printed
  } cases[] = {
      {"one NUL in text", std::string("int a;\nint b;\0\n", 15),
       ":2: Warning: file contains 1 NUL byte, read as blanks\n"},
      {"binary, also invalid UTF-8",
       std::string("\x7f" "ELF\x02\x01\x01\0\0\0\xff\xfe\x03\0", 14),
       ":1: Warning: file looks binary (4 NUL bytes among 14 bytes): its contents are skipped; "
       "EXCLUDE_PATTERNS can leave such files out\n"},
  };
  for (const auto &c : cases)
  {
    std::string path = dir.file("in.h");
    std::string errFile = dir.file("err");
    writeFile(path, c.bytes);
    EXPECT_IN_CHILD({
      if (!freopen(errFile.c_str(), "w", stderr)) return false;
      Config::instance()->init();
      Config_getString("WARN_FORMAT") = "$file:$line: $text";
      initWarningFormat();
      BufStr buf(0);
      return readInputFile(path.c_str(), buf);
    }) << c.what;
    // Comparing the whole output rules out a second warning, such as one about invalid UTF-8 in
    // the binary sample.
    EXPECT_EQ(readFile(errFile), path + c.warning) << c.what;
  }
}

TEST(InputFile, UnreadableOrBadlyEncodedFileIsSkipped)
{
  TempDir dir;
  std::string bad = dir.file("bad.txt");
  writeFile(bad, std::string("\xFF\xFE\x00\xDC", 4)); // a lone low surrogate
  std::string errFile = dir.file("err");
  // The mark selects UTF-16LE, and the unit DC00 has no high surrogate before it, so conversion
  // fails. The read then returns false and leaves an empty, terminated buffer.
  EXPECT_IN_CHILD({
    if (!freopen(errFile.c_str(), "w", stderr)) return false;
    Config::instance()->init();
    BufStr buf(0);
    bool r1 = readInputFile(bad.c_str(), buf);
    bool emptyAfterFailure = buf.curPos() == 0 && buf.data()[0] == '\0';
    BufStr buf2(0);
    bool r2 = readInputFile((dir.path() + "/missing.c").c_str(), buf2);
    return !r1 && emptyAfterFailure && !r2 && buf2.curPos() == 0;
  });
  EXPECT_NE(readFile(errFile).find("failed to translate characters from UTF-16LE to UTF-8"),
            std::string::npos);
}

TEST(InputFile, FiltersRunThroughTheShellWithTheNameQuoted)
{
  TempDir dir;
  // The name holds a quote, spaces and two forms of command substitution. Unquoted, it would make
  // the shell create PWNED in the current directory, so the child changes to dir first. It ends in
  // .c to match the filter pattern.
  std::string name = dir.file(kNastyName);
  writeFile(name, "hello\n");
  std::string errFile = dir.file("err");
  std::string pwned = dir.file("PWNED");
  // INPUT_FILTER is the command false, which fails, so reading succeeds only when the matching
  // pattern takes precedence. sed keeps the newline after hello and one more is appended, hence
  // the two.
  EXPECT_IN_CHILD({
    if (chdir(dir.path().c_str()) != 0) return false;
    if (!freopen(errFile.c_str(), "w", stderr)) return false;
    Config::instance()->init();
    // a pattern's filter is a command line, not one quoted program name
    Config_getList("FILTER_PATTERNS") = QStrList{"*.c=sed -e s/hello/bye/", "*.skip="};
    Config_getString("INPUT_FILTER") = "false";
    BufStr buf(0);
    bool ok = readInputFile(name.c_str(), buf) && bufText(buf) == "bye\n\n";
    QCString s = fileToString(name.c_str(), true, false);
    ok = ok && s == "bye\n\n"; // filtered text gets a newline appended
    // "pattern=" turns filtering off; other files fall back to INPUT_FILTER
    ok = ok && getFileFilter("x.skip", false).isEmpty() && getFileFilter("x.h", false) == "false";
    return ok;
  }) << readFile(errFile);
  EXPECT_NE(access(pwned.c_str(), F_OK), 0) << "the file name was run as a command";
}

TEST(InputFile, FailingFilterIsReportedAndItsOutputUnused)
{
  TempDir dir;
  std::string name = dir.file("a.c");
  writeFile(name, "text\n");
  std::string errFile = dir.file("err");
  // The file name is added behind the last semicolon, and exit 3 ends the shell before it gets
  // there. By then partial has been printed, so both readers have to drop output that came before
  // the failure.
  EXPECT_IN_CHILD({
    if (!freopen(errFile.c_str(), "w", stderr)) return false;
    Config::instance()->init();
    Config_getString("INPUT_FILTER") = "echo partial; exit 3;";
    BufStr buf(0);
    bool r = readInputFile(name.c_str(), buf);
    QCString s = fileToString(name.c_str(), true, false);
    return !r && buf.curPos() == 0 && s.isEmpty();
  });
  std::string e = readFile(errFile);
  EXPECT_NE(e.find("filter echo partial; exit 3; failed with status 3 on file " + name),
            std::string::npos)
      << e;
}

TEST(InputFile, SourcePatternsApplyOnlyToSourceOutput)
{
  EXPECT_IN_CHILD({
    Config::instance()->init();
    Config_getString("INPUT_FILTER") = "filt";
    Config_getList("FILTER_SOURCE_PATTERNS") = QStrList{"*.c="};
    Config_getList("FILTER_PATTERNS") = QStrList{"noequals", "src/*.c=pfilt"};
    return getFileFilter("x.c", true).isEmpty() && getFileFilter("x.c", false) == "filt" &&
           getFileFilter("src/x.c", false) == "pfilt" && getFileFilter(nullptr, false).isEmpty();
  });
}

TEST(InputFile, FileToString)
{
  TempDir dir;
  std::string name = dir.file("t.txt");
  writeFile(name, "a\r\nb");
  std::string errFile = dir.file("err");
  EXPECT_IN_CHILD({
    if (!freopen(errFile.c_str(), "w", stderr)) return false;
    Config::instance()->init();
    bool ok = fileToString(name.c_str()) == "a\nb\n";
    ok = ok && fileToString(nullptr).isEmpty() && fileToString("").isEmpty();
    ok = ok && fileToString(dir.path().c_str()).isEmpty(); // a directory is not a file
    return ok;
  });
  // This is read before the next child runs, which reopens errFile for writing and so empties it.
  EXPECT_NE(readFile(errFile).find("file `" + dir.path() + "' not found"), std::string::npos);

  // INPUT_ENCODING converts the text; a text it cannot convert is reported and kept as it is
  std::string latin1 = dir.file("l1.txt"), ascii = dir.file("ascii.txt");
  writeFile(latin1, "caf\xE9");
  EXPECT_IN_CHILD({
    if (!freopen(errFile.c_str(), "w", stderr)) return false;
    Config::instance()->init();
    Config_getString("INPUT_ENCODING") = "ISO-8859-1";
    return fileToString(latin1.c_str()) == "caf\xC3\xA9\n";
  });
  // E9 is not ASCII. Where readInputFile() returns false for the UTF-16 text it cannot convert,
  // fileToString() gives back the original bytes with the newline added.
  writeFile(ascii, "caf\xE9");
  EXPECT_IN_CHILD({
    if (!freopen(errFile.c_str(), "w", stderr)) return false;
    Config::instance()->init();
    Config_getString("INPUT_ENCODING") = "ASCII";
    return fileToString(ascii.c_str()) == "caf\xE9\n";
  });
  EXPECT_NE(readFile(errFile).find("failed to translate characters from ASCII to UTF-8"),
            std::string::npos);

  // standard input: an extra newline, no transcoding
  std::string in = dir.file("stdin");
  writeFile(in, "x\r\ny");
  EXPECT_IN_CHILD({
    if (!freopen(in.c_str(), "r", stdin)) return false;
    Config::instance()->init();
    return fileToString("-") == "x\ny\n";
  });
}

TEST(InputFile, CopyFile)
{
  TempDir dir;
  std::string src = dir.file("src.css"), dst = dir.file("dst.css");
  // The size takes copying beyond a small buffer, and the NUL at position 5 would cut the copy
  // short if the contents were handled as a C string.
  std::string bytes(200000, 'c');
  bytes[5] = '\0';
  writeFile(src, bytes);
  std::string errFile = dir.file("err");
  EXPECT_IN_CHILD({
    if (!freopen(errFile.c_str(), "w", stderr)) return false;
    Config::instance()->init();
    bool ok = copyFile(src.c_str(), dst.c_str());
    ok = ok && !copyFile((dir.path() + "/none").c_str(), dst.c_str());
    ok = ok && !copyFile(src.c_str(), (dir.path() + "/no/dir/x").c_str());
    ok = ok && !copyFile(src.c_str(), "/dev/full"); // the write fails
    return ok;
  });
  // A later copy to dst failed for lack of a source. dst still having its bytes shows that a
  // missing source leaves an existing target untouched.
  EXPECT_EQ(readFile(dst), bytes);
  std::string e = readFile(errFile);
  EXPECT_NE(e.find("could not open user specified file"), std::string::npos);
  EXPECT_NE(e.find("could not write to file"), std::string::npos);
  EXPECT_NE(e.find("could not copy file"), std::string::npos);
}
