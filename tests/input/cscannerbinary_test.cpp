// The C-family scanner as a user meets it: through the quorvex binary on small trees.
#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <string>

#include "e2e/e2eutil.h"

namespace
{
// With HTML and LaTeX both off, no output format is left, which is why expectWarningsAtFileAndLine
// lets the "No output formats selected!" warning through. WARN_FORMAT fixes the shape "file:line:
// text" that its regular expression expects, so the two have to change together.
const char *kOptions = "GENERATE_HTML = NO\nGENERATE_LATEX = NO\nENABLE_PREPROCESSING = NO\n"
                       "WARN_FORMAT = \"$file:$line: $text\"\n";

/** The lines at which the comment front end was handed a comment of \a file. */
std::vector<int> handOverLines(const std::string &out, const std::string &file)
{
  std::vector<int> lines;
  std::string marker = "CommentScanner: " + file + ":";
  // Resuming at p + 1 finds the next marker, and atoi stops at the first character that is no
  // digit, so "a.h:15:" gives 15. The lines keep the order of the output and repeats are kept, so
  // comparing the vector also shows that no comment was handed over twice.
  for (size_t p = out.find(marker); p != std::string::npos; p = out.find(marker, p + 1))
  {
    lines.push_back(atoi(out.c_str() + p + marker.size()));
  }
  return lines;
}

/** Every warning or error names a file of \a dir and a line. */
void expectWarningsAtFileAndLine(const std::string &err, const std::string &dir)
{
  std::regex located("^" + dir + "/[^:]+:[0-9]+: .*");
  size_t start = 0;
  while (start < err.size())
  {
    size_t end = err.find('\n', start);
    // Text after the last line break is still checked: end becomes the size, start becomes the
    // size plus one, and the loop stops.
    if (end == std::string::npos) end = err.size();
    std::string line = err.substr(start, end - start);
    bool noFormats = line.rfind("Warning: No output formats selected!", 0) == 0;
    // "rror" matches both "Error" and "error". Other lines, such as plain progress text, are
    // passed over without a check.
    if (!noFormats &&
        (line.find("Warning") != std::string::npos || line.find("rror") != std::string::npos))
    {
      EXPECT_TRUE(std::regex_match(line, located)) << line;
    }
    start = end + 1;
  }
}
} // namespace

TEST(CScannerBinary, EverySpecialCommentReachesTheFrontEnd)
{
  const std::string header = "/** Star. */\n"                     // 1
                             "/*! Bang. Rest. */\n"               // 2
                             "/// one\n"                          // 3
                             "///   two\n"                        // 4
                             "/// three\n"                        // 5
                             "int x;\n"                           // 6
                             "//! Excl.\n"                        // 7
                             "////\n"                             // 8
                             "int y;\n"                           // 9
                             "/**/ /*** Not special. */\n"        // 10
                             "/** \\code\n"                       // 11
                             " x */ y\n"                          // 12
                             " \\endcode\n"                       // 13
                             " */\n"                              // 14
                             "/** Fence.\n"                       // 15
                             " ~~~~\n"                            // 16
                             " a */\n"                            // 17
                             " ~~~\n"                             // 18
                             " ~~~~\n"                            // 19
                             " */\n"                              // 20
                             "/**\n <pre>\n x */\n </pre>\n */\n" // 21-25
                             "/** \\f[ a */ \\f] */\n";           // 26
  for (bool autoBrief : {true, false})
  {
    TempDir dir;
    dir.write("a.h", header);
    dir.write("b.cpp", "/// In b.\nint b;\n");
    dir.write("Revororu", std::string("INPUT = a.h b.cpp\n") + kOptions +
                              "QT_AUTOBRIEF = " + (autoBrief ? "YES" : "NO") + "\n");
    RunResult r = runQuorvex(dir, "-d commentscan Revororu");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(contains(r.out, "Parsing file " + dir.path() + "/a.h...\n")) << r.out;
    EXPECT_TRUE(contains(r.out, "Parsing file " + dir.path() + "/b.cpp...\n")) << r.out;
    EXPECT_EQ(handOverLines(r.out, dir.path() + "/a.h"),
              (std::vector<int>{1, 2, 3, 7, 11, 15, 21, 26}))
        << r.out;
    EXPECT_EQ(handOverLines(r.out, dir.path() + "/b.cpp"), std::vector<int>{1}) << r.out;
    // one hand-over for the three lines, the blanks in front of "two" kept
    EXPECT_TRUE(contains(r.out, "input=[\none\n  two\nthree")) << r.out;
    EXPECT_FALSE(contains(r.out, "Not special")) << r.out;
    // QT_AUTOBRIEF makes the first sentence of the "/*!" block its brief
    EXPECT_EQ(contains(r.out, "brief=[line=2\nBang.]"), autoBrief) << r.out;
    // the comment end inside the code section, the fence, the pre block and the formula
    EXPECT_TRUE(contains(r.out, "x */ y")) << r.out;
    EXPECT_TRUE(contains(r.out, "a */\n~~~\n~~~~")) << r.out;
    EXPECT_TRUE(contains(r.out, "<pre>\nx */\n</pre>")) << r.out;
    EXPECT_TRUE(contains(r.out, "\\f[ a */ \\f]")) << r.out;
    expectWarningsAtFileAndLine(r.err, dir.path());
  }
}

TEST(CScannerBinary, HostileInputEndsWithWarningsOnly)
{
  // A fixed seed gives the same 65536 bytes on each run, so a failure can be repeated.
  std::mt19937 rng(37);
  std::string binary(64 * 1024, '\0');
  for (char &c : binary)
    c = static_cast<char>(rng() & 0xff);
  std::string slashes;
  for (int i = 0; i < 100000; i++)
    slashes += "///\n";
  struct Case
  {
    const char *name;
    std::string text;
  };
  const Case cases[] = {
      {"binary.c", binary},
      {"nul.cpp", std::string("/** \\class A */\nint a;\0/** \\class B */\n", 39)},
      {"longline.h", std::string(1024 * 1024, 'x')},
      {"longcomment.h", "/// " + std::string(1024 * 1024, 'y')},
      {"slashes.h", slashes},
      {"open.c", "/** \\class A\n \\code\n"},
  };
  for (const Case &c : cases)
  {
    TempDir dir;
    dir.write(c.name, c.text);
    dir.write("Revororu", std::string("INPUT = ") + c.name + "\n" + kOptions);
    RunResult r = runQuorvex(dir, "Revororu");
    EXPECT_EQ(r.status, 0) << c.name << "\n" << r.err;
    EXPECT_TRUE(contains(r.out, std::string("Parsing file ") + dir.path() + "/" + c.name))
        << c.name;
    expectWarningsAtFileAndLine(r.err, dir.path());
  }
}
