// A tree of the files that break careless readers: a binary file, a very large file, a file that
// is one long line, a file with a NUL byte that ends inside a comment, and a file whose name
// holds blanks, quotes and shell syntax. The run must end normally, document what can be
// documented, and name each bad file in a warning.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <regex>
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

// Each compound of an XML index with its members, one "kind name" a line, indented members
// after their compound, in the order of the index.
std::string indexEntries(const std::string &indexXml)
{
  std::string out;
  static const std::regex item(
      "<(compound|member) refid=\"[^\"]*\" kind=\"([a-z]+)\"><name>([^<]*)</name>");
  for (auto it = std::sregex_iterator(indexXml.begin(), indexXml.end(), item);
       it != std::sregex_iterator(); ++it)
    out += ((*it)[1] == "member" ? "  " : "") + (*it)[2].str() + " " + (*it)[3].str() + "\n";
  return out;
}

// One garbled line in a header and a binary file beside it: the header keeps every declaration
// but the garbled one, the binary file adds none, and each is named in a warning.
TEST(BadInput, AGarbledLineOrABinaryFileCostsOnlyItself)
{
  const std::string header = "/** \\file\n * A header. */\n"
                             "/** Opens. */\nint api_open(const char *name, int flags);\n"
                             "#define API_MAX 16\n"
                             "/** The info. */\n"
                             "struct api_info {\n  int size; /**< its size */\n  char *name;\n};\n"
                             "typedef enum { API_OK, API_FAIL } api_code;\n"
                             "/** Closes. */\nvoid api_close(struct api_info *info);\n"
                             "extern int api_count;\n";
  const std::string garbled = "int (( api_broken [ = ;\n";
  size_t at = header.find("/** The info. */");
  const std::string config = "INPUT = src\nFILE_PATTERNS = *.h *.bin\nEXTRACT_ALL = YES\n"
                             "GENERATE_XML = YES\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\n"
                             "QUIET = YES\n";

  TempDir clean, bad;
  std::filesystem::create_directories(clean / "src");
  std::filesystem::create_directories(bad / "src");
  clean.write("src/api.h", header);
  bad.write("src/api.h", header.substr(0, at) + garbled + header.substr(at));
  bad.write("src/blob.bin", binaryBytes(4096));
  clean.write("Revororu", config);
  bad.write("Revororu", config);
  RunResult cleanRun = runQuorvex(clean, "Revororu");
  RunResult badRun = runQuorvex(bad, "Revororu");
  ASSERT_EQ(cleanRun.status, 0) << cleanRun.err;
  ASSERT_EQ(badRun.status, 0) << badRun.err;
  EXPECT_EQ(cleanRun.err, "");
  int garbledLine = 1 + (int)std::count(header.begin(), header.begin() + (long)at, '\n');
  EXPECT_TRUE(hasLineWith(badRun.err, "/src/api.h:" + std::to_string(garbledLine) + ":",
                          "the file ends inside a parameter list that begins here"))
      << badRun.err;
  EXPECT_TRUE(hasLineWith(badRun.err, "/src/blob.bin:", "its contents are skipped")) << badRun.err;

  std::string cleanIndex = indexEntries(TempDir::read(clean / "xml/index.xml"));
  std::string badIndex = indexEntries(TempDir::read(bad / "xml/index.xml"));
  ASSERT_TRUE(contains(cleanIndex, "  variable api_count\n")) << cleanIndex;
  // the binary file is there, without a member
  const std::string blob = "file blob.bin\n";
  ASSERT_TRUE(contains(badIndex, blob)) << badIndex;
  size_t b = badIndex.find(blob);
  EXPECT_TRUE(b + blob.size() == badIndex.size() || badIndex[b + blob.size()] != ' ') << badIndex;
  badIndex.erase(b, blob.size());
  EXPECT_EQ(badIndex, cleanIndex);
}

// UTF-16, little end first, after its byte-order mark: the text of \a ascii.
std::string utf16le(const std::string &ascii)
{
  std::string out = "\xFF\xFE";
  for (char c : ascii)
  {
    out += c;
    out += '\0';
  }
  return out;
}

// A file that ends inside a brace initializer, a file in UTF-16 with its byte-order mark and a
// binary file beside a clean header: the clean header's XML is the same as without them, the
// cut-off file loses only the cut-off declaration, the UTF-16 file is listed as its text, the
// binary one gets no listing, and no warning is given that is not true.
TEST(BadInput, CutOffMarkedOrBinaryFilesBesideACleanOneLoseNothingElse)
{
  const std::string header = "/** \\file\n * A header. */\n"
                             "/** Opens. */\nint api_open(const char *name, int flags);\n"
                             "/** The count. */\nextern int api_count;\n";
  const std::string braces = "/** \\file */\n/** A. */ int arr[] = { 1, 2, ;\n"
                             "/** After. */ int after(void);\n";
  const std::string wide = "/** \\file\n * Wide. */\n/** Wide function. */\nint wide_f(void);\n";
  std::string blob = "\x7f" "ELF\x02\x01\x01";
  for (int i = 0; i < 4000; i++)
    blob += std::string(1, (char)(i * 37 % 256)) + '\0';
  const std::string config = "INPUT = src\nFILE_PATTERNS = *.h\nEXTRACT_ALL = YES\n"
                             "SOURCE_BROWSER = YES\nGENERATE_XML = YES\nGENERATE_LATEX = NO\n"
                             "QUIET = YES\n";
  TempDir clean, bad;
  std::filesystem::create_directories(clean / "src");
  std::filesystem::create_directories(bad / "src");
  clean.write("src/api.h", header);
  bad.write("src/api.h", header);
  bad.write("src/braces.h", braces);
  bad.write("src/wide.h", utf16le(wide));
  bad.write("src/blob.h", blob);
  clean.write("Revororu", config);
  bad.write("Revororu", config);
  RunResult cleanRun = runQuorvex(clean, "Revororu");
  RunResult badRun = runQuorvex(bad, "Revororu");
  ASSERT_EQ(cleanRun.status, 0) << cleanRun.err;
  ASSERT_EQ(badRun.status, 0) << badRun.err;
  EXPECT_FALSE(sanitizerReport(badRun.err)) << badRun.err.substr(0, 4000);

  // the clean header's page is the same, but for the directory it stands in
  auto xmlOf = [](const TempDir &d)
  {
    std::string xml = TempDir::read(d / "xml/api_8h.xml");
    for (size_t p = xml.find(d.path()); p != std::string::npos; p = xml.find(d.path(), p))
      xml.replace(p, d.path().size(), "DIR");
    return xml;
  };
  ASSERT_TRUE(contains(xmlOf(clean), "api_count"));
  EXPECT_EQ(xmlOf(bad), xmlOf(clean));

  // two warnings, each true: where the initializer begins, and the binary file
  EXPECT_TRUE(hasLineWith(badRun.err, "/src/braces.h:2:",
                          "the file ends inside an initializer that begins here"))
      << badRun.err;
  EXPECT_TRUE(hasLineWith(badRun.err, "/src/blob.h:", "its contents are skipped")) << badRun.err;
  EXPECT_EQ(std::count(badRun.err.begin(), badRun.err.end(), '\n'), 2) << badRun.err;

  std::string braceXml = TempDir::read(bad / "xml/braces_8h.xml");
  EXPECT_TRUE(contains(braceXml, "<name>after</name>")) << braceXml;
  EXPECT_TRUE(contains(braceXml, "After.")) << braceXml;
  EXPECT_FALSE(contains(braceXml, "<name>arr</name>")) << braceXml;

  // the binary file: no source page, nothing said of its contents
  EXPECT_FALSE(exists(bad / "html/blob_8h_source.html"));
  std::string blobPage = TempDir::read(bad / "html/blob_8h.html");
  EXPECT_TRUE(contains(blobPage, "blob.h")) << blobPage;
  EXPECT_FALSE(contains(blobPage, "blob_8h_source")) << blobPage;
  EXPECT_FALSE(contains(TempDir::read(bad / "xml/blob_8h.xml"), "<codeline"));

  // the UTF-16 file is read as its text wherever it is read, whatever INPUT_ENCODING says
  for (const char *encoding : {"UTF-8", "UTF-16LE"})
  {
    SCOPED_TRACE(encoding);
    TempDir d;
    std::filesystem::create_directories(d / "src");
    d.write("src/wide.h", utf16le(wide));
    d.write("Revororu", config + "INPUT_ENCODING = " + encoding + "\n");
    RunResult r = runQuorvex(d, "Revororu");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    std::string wideXml = TempDir::read(d / "xml/wide_8h.xml");
    EXPECT_TRUE(contains(wideXml, "<name>wide_f</name>")) << wideXml;
    EXPECT_TRUE(contains(wideXml, "Wide function.")) << wideXml;
    // the listings are the text: its words, not the mark's bytes or blanks between letters
    std::string source = TempDir::read(d / "html/wide_8h_source.html");
    EXPECT_TRUE(contains(source, ">wide_f</a>(")) << source;
    EXPECT_FALSE(contains(source, "\xC3\xBF")) << source; // the mark read as Latin-1
    EXPECT_TRUE(contains(wideXml, "kindref=\"member\">wide_f</ref>(")) << wideXml;
  }
}

} // namespace
