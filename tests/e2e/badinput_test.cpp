// A tree of the files that break careless readers: a binary file, a very large file, a file that
// is one long line, a file with a NUL byte that ends inside a comment, and a file whose name
// holds blanks, quotes and shell syntax. The run must end normally, document what can be
// documented, and name each bad file in a warning.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

#include "e2eutil.h"

namespace
{

// Bytes of every value, NULs among them, from a fixed generator: the same file on every run.
std::string binaryBytes(size_t n)
{
  std::string s(n, '\0');
  uint32_t x = 2463534242u;
  for (char &c : s)
  {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    c = (char)(x & 0xff);
  }
  return s;
}

std::string repeated(const std::string &piece, size_t bytes)
{
  std::string s;
  s.reserve(bytes + piece.size());
  while (s.size() < bytes)
    s += piece;
  return s;
}

// Every page written below \a dir, read back into one text.
std::string allPages(const std::string &dir)
{
  std::string all;
  for (const auto &e : std::filesystem::recursive_directory_iterator(dir))
    if (e.is_regular_file() && e.path().extension() == ".html") all += TempDir::read(e.path());
  return all;
}

// True when one line of \a text holds \a a and, after it, \b.
bool hasLineWith(const std::string &text, const std::string &a, const std::string &b)
{
  for (size_t p = text.find(a); p != std::string::npos; p = text.find(a, p + 1))
  {
    size_t end = text.find('\n', p);
    if (text.substr(p, end == std::string::npos ? std::string::npos : end - p).find(b) !=
        std::string::npos)
      return true;
  }
  return false;
}

bool sanitizerReport(const std::string &err)
{
  return contains(err, "AddressSanitizer") || contains(err, "LeakSanitizer") ||
         contains(err, "runtime error:");
}

TEST(BadInput, EveryFileIsReadWithoutACrashAndEachBadOneNamedInAWarning)
{
  TempDir dir;
  std::filesystem::create_directories(dir / "src");
  const std::string oddName = "a b 'c\" $(touch pwned).hh";
  dir.write("src/blob.bin", binaryBytes(64 * 1024));
  // The benchmark script documents a 50 MB file; here a smaller one keeps the suite quick under
  // the sanitizers while still taking the paths of a file far larger than any buffer, and of
  // tens of thousands of members in one file.
  std::string huge;
  for (int i = 0; huge.size() < 1024 * 1024; i++)
    huge += "/** Function " + std::to_string(i) + ". */ int function_number_" + std::to_string(i) +
            "(int a);\n";
  dir.write("src/huge.h", huge);
  dir.write("src/oneline.h",
            "/** First. */ int first_on_the_line; " +
                repeated("int a_rather_long_name_for_a_variable_on_one_line = 1; ", 1024 * 1024));
  dir.write("src/nul.h", std::string("/** Before the NUL. */\nint before_nul();\nint g") + '\0' +
                             "ok;\n/** after_nul_comment is never closed\n");
  dir.write("src/" + oddName, "/** Odd name. */\nint odd_function();\n");
  // A filter for the odd file alone: its name is passed to the shell with it.
  dir.write("Revororu", "INPUT = src\nFILE_PATTERNS = *.h *.hh *.bin\n"
                        "FILTER_PATTERNS = *.hh=cat\nEXTRACT_ALL = YES\nSOURCE_BROWSER = YES\n"
                        "GENERATE_LATEX = NO\nQUIET = YES\n");

  RunResult r = runQuorvex(dir, "Revororu");
  EXPECT_EQ(r.status, 0) << r.err.substr(0, 4000);
  EXPECT_FALSE(sanitizerReport(r.err)) << r.err.substr(0, 4000);

  const std::pair<const char *, const char *> warnings[] = {
      {"/src/blob.bin:", "file looks binary"},
      {"/src/nul.h:3:", "1 NUL byte"},
      {"/src/nul.h:4:", "the file ends inside a documentation comment"},
  };
  for (const auto &[where, text] : warnings)
    EXPECT_TRUE(hasLineWith(r.err, where, text)) << where << " " << text << "\n"
                                                 << r.err.substr(0, 4000);

  EXPECT_FALSE(exists(dir / "pwned"));
  EXPECT_FALSE(exists(dir / "src/pwned"));
  std::string pages = allPages(dir / "html");
  for (const char *name : {"function_number_0", "function_number_18000", "first_on_the_line",
                           "before_nul", "odd_function"})
    EXPECT_TRUE(contains(pages, name)) << name;
}

} // namespace
