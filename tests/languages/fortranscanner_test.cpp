// The Fortran scanner as a whole: source form, the lines its rules read, and the file entry.
#include <string>
#include <utility>
#include <vector>

#include "fortranscannerfixture.h"

namespace
{

using Lines = std::vector<std::pair<int, std::string>>;

TEST_F(FortranScannerTest, SourceForm)
{
  const struct
  {
    const char *fileName;
    const char *text;
    bool fixed;
  } cases[] = {
      {"a.f", "      x = 1\n", true},            // first statement in column 7
      {"a.f", "      CALL f()\n", false},        // ... unless it begins with C
      {"a.f", "10    x = 1\n", false},           // a label in columns 1 to 5
      {"a.f", "  ! note\n      x = 1\n", false}, // "!" in column 3
      {"a.f", "c note\n  x = 1\n", true},         // a comment letter in column 1
      {"a.f", "\tx = 1\n", false},                // a tab is an ordinary character
      {"a.f90", "      x = 1\n", true},          // the extension does not count
      {"a.f90", "module m\nend module\n", false},
  };
  for (const auto &c : cases)
  {
    std::string out = progressOf(c.fileName, c.text);
    std::string prepass = std::string("Prepassing fixed form of ") + c.fileName + "\n";
    std::string parsing = std::string("Parsing file ") + c.fileName + "...\n";
    EXPECT_EQ(out, c.fixed ? prepass + parsing : parsing) << c.text;
  }
}

TEST_F(FortranScannerTest, LinesAsTheRulesReadThem)
{
  const struct
  {
    const char *fileName;
    const char *text;
    Lines lines;
  } cases[] = {
      // a continued line is read once, and its newline counts both lines
      {"a.f90", "a = b + &\n    & c\nd\n", {{1, "a = b +  c\n"}, {3, "d\n"}}},
      // two statements on one line: the second keeps the line's number
      {"a.f90", "a = 1; b = 2\nc\n", {{1, "a = 1\n"}, {1, " b = 2\n"}, {2, "c\n"}}},
      {"a.f90", "a;b;c\nd\n", {{1, "a\n"}, {1, "b\n"}, {1, "c\n"}, {2, "d\n"}}},
      // ... and after a continuation the number of its last line
      {"a.f90", "a = 1 &\n + 2; b = 3\nc\n", {{1, "a = 1  + 2\n"}, {2, " b = 3\n"}, {3, "c\n"}}},
      // semicolons in strings and comments split nothing
      {"a.f90", "s = 'x;y' // \"u;v\"\n", {{1, "s = 'x;y' // \"u;v\"\n"}}},
      {"a.f90", "x = 1 ! a; b\ny\n", {{1, "x = 1 ! a; b\n"}, {2, "y\n"}}},
      // a fixed-form continuation is joined the same way
      {"a.f", "      A = 1\n     &  + 2\n      B = 3\n",
       {{1, "      A = 1        + 2\n"}, {3, "      B = 3\n"}}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(scannedLines(c.fileName, c.text), c.lines) << c.text;
}

TEST_F(FortranScannerTest, LongInputIsReadWhole)
{
  // a statement continued over 100,000 lines, then one line of a megabyte
  std::string text = "x = 0";
  for (int i = 0; i < 100000; i++)
    text += " &\n + 1";
  text += "\n" + std::string(1 << 20, 'y') + "\nz\n";
  Lines lines = scannedLines("a.f90", text);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].first, 1);
  EXPECT_EQ(lines[1].first, 100002);
  EXPECT_EQ(lines[1].second.size(), (1u << 20) + 1);
  EXPECT_EQ(lines[2], (std::pair<int, std::string>(100003, "z\n")));
}

TEST_F(FortranScannerTest, NeedsPreprocessingForUpperCaseExtensions)
{
  FortranLanguageScanner scanner;
  EXPECT_TRUE(scanner.needsPreprocessing(".F90"));
  EXPECT_TRUE(scanner.needsPreprocessing(".F"));
  EXPECT_FALSE(scanner.needsPreprocessing(".f90"));
  EXPECT_FALSE(scanner.needsPreprocessing(".f"));
}

TEST_F(FortranScannerTest, FileEntryUnderTheRoot)
{
  for (const char *text : {"", "x = 1\n", "\x01\xff'\"!\n;;&\n&"})
  {
    auto root = parse("dir/a.f90", text);
    EXPECT_EQ(dumpEntries(*root), "SOURCE_SEC name='dir/a.f90'\n") << text;
    ASSERT_EQ(root->children().size(), 1u);
    EXPECT_EQ(root->children()[0]->lang, SrcLangExt_Fortran);
  }
}

} // namespace
