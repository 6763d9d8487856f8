// A project whose bytes and names are not what the outputs' readers take as they are: Latin-1
// text under the default encoding, a file name with quotes in a directory with a blank, Python
// values over several lines, a formula LaTeX cannot typeset. Every output must still be read
// by its reader: the pages are valid XHTML in UTF-8 with their links whole, the tag file is
// XML, the LaTeX document builds, and every man page passes groff, mandoc and the indexer. So
// do sources with control bytes in them, and a binary file among the inputs.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "e2eutil.h"
#include "output/man_testgen.h"
#include "pagecheck.h"

namespace
{
namespace fs = std::filesystem;

const char *const kQuoted = "sp dir/my \"quoted\" file's name.h";

void writeFixture(const TempDir &dir)
{
  fs::create_directories(dir / "sp dir");
  dir.write(kQuoted, "/** \\file\n * \\brief A quoted file.\n */\n"
                     "/** \\brief A class. Formula \\f$\\binom{a}{b}\\f$. */\n"
                     "class Q { public: int x; /**< \\brief The x. */ };\n");
  dir.write("sp dir/lat.h", "/** \\file\n * \\brief Latin-1 header.\n */\n"
                            "/** \\brief Returns \xA9 2008. */\nint latin();\n");
  dir.write("sp dir/lat.vhd", "--! @file\n--! @brief Latin-1 VHDL.\n\n"
                              "library ieee;\n-- \xA9 2008\nuse ieee.std_logic_1164.all;\n");
  dir.write("sp dir/m.py", "## @file\n# @brief The module file.\n## @package m\n# @brief M.\n"
                           "\"\"\"Module m.\"\"\"\n"
                           "A = [1,\n     2]\nB = {\"x\": 1,\n     \"y\": 2}\n");
  dir.write("Revororu", "INPUT = \"sp dir\"\nFILE_PATTERNS = *.h *.py *.vhd\nEXTRACT_ALL = YES\n"
                        "SOURCE_BROWSER = YES\nGENERATE_LATEX = YES\nGENERATE_MAN = YES\n"
                        "GENERATE_TAGFILE = out.tag\nHAVE_DOT = NO\nQUIET = YES\n");
}
} // namespace

TEST(OddInput, EveryOutputIsReadByItsReader)
{
  std::string missing = missingManCheckers();
  if (system("command -v lexgrog >/dev/null 2>&1 && command -v pdflatex >/dev/null 2>&1") != 0)
    missing += " lexgrog (man-db) or pdflatex";
  if (!missing.empty()) GTEST_SKIP() << missing;
  TempDir dir;
  writeFixture(dir);
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(contains(r.err, "AddressSanitizer")) << r.err;

  // each Latin-1 file is named once, at the line of its first such byte
  EXPECT_EQ(countOf(r.err, "not valid UTF-8"), 2) << r.err;
  EXPECT_TRUE(contains(r.err, "sp dir/lat.h:4: Warning:")) << r.err;
  EXPECT_TRUE(contains(r.err, "sp dir/lat.vhd:5: Warning:")) << r.err;

  const std::string html = dir / "html";
  EXPECT_EQ(xhtmlComplaints(html), "");
  EXPECT_EQ(linkComplaints(html), "");
  EXPECT_TRUE(fs::exists(html + "/my_01_x22quoted_x22_01file_x27s_01name_8h_source.html"));
  std::string lat = TempDir::read(html + "/lat_8h.html");
  EXPECT_TRUE(contains(lat, "Returns \xC2\xA9 2008.")) << lat;
  // the values are fragments: no numbered lines, so no line anchors twice on the page
  std::string module = TempDir::read(html + "/namespacem.html");
  EXPECT_EQ(countOf(module, "Initial value:"), 2) << module;
  EXPECT_EQ(countOf(module, "name=\"l0000"), 0) << module;
  // the formula LaTeX cannot typeset is shown as its text, in the index too
  for (const char *page : {"/classQ.html", "/annotated.html"})
  {
    std::string text = TempDir::read(html + page);
    EXPECT_TRUE(contains(text, "<code>$\\binom{a}{b}$</code>")) << page << "\n" << text;
    EXPECT_FALSE(contains(text, "form_0.png")) << page;
  }

  int status = -1;
  std::string out =
      capture("xmllint --noout " + pagecheck::shellQuoted(dir / "out.tag") + " 2>&1", &status);
  EXPECT_EQ(status, 0) << out;

  const std::string latex = dir / "latex";
  out = capture("cd '" + latex + "' && timeout 300 make </dev/null 2>&1", &status);
  EXPECT_EQ(status, 0) << out.substr(out.size() > 4000 ? out.size() - 4000 : 0);
  EXPECT_TRUE(fs::exists(latex + "/refman.pdf"));

  const std::string man = dir / "man";
  EXPECT_EQ(manCheckerReport(man, "man3/*.3"), "");
  int pages = 0;
  for (const auto &e : fs::directory_iterator(man + "/man3"))
  {
    pages++;
    std::string read =
        capture("lexgrog " + pagecheck::shellQuoted(e.path().string()) + " 2>&1", &status);
    EXPECT_FALSE(contains(read, "parse failed")) << read;
    EXPECT_TRUE(contains(read, " - ")) << read;
  }
  EXPECT_GT(pages, 0);
  // the directory's page is named by the directory, not by its absolute path
  EXPECT_TRUE(fs::exists(man + "/man3/sp dir.3"));
}

namespace
{
// The bytes no output may hold as they are: the C0 controls but tab, line feed and carriage
// return, and DEL. One line per file below \a dir that holds one, with the first such byte.
std::string rawControlBytes(const std::string &dir)
{
  std::string report;
  for (const auto &e : fs::recursive_directory_iterator(dir))
  {
    if (!e.is_regular_file()) continue;
    static const std::set<std::string> texts = {".html", ".xml", ".tag", ".qhp", ".js",
                                                ".tex",  ".3",   ".rtf", ".plist"};
    if (!texts.count(e.path().extension().string())) continue;
    std::string text = TempDir::read(e.path());
    for (unsigned char c : text)
      if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F)
      {
        report += e.path().string() + ": byte " + std::to_string(c) + "\n";
        break;
      }
  }
  return report;
}

// The text of line \a n of a source listing page: the line's element, tags and line number
// left out.
std::string listingLine(const std::string &page, int n)
{
  char anchor[32];
  snprintf(anchor, sizeof(anchor), "name=\"l%05d\"", n);
  size_t at = page.find(anchor);
  if (at == std::string::npos) return "(no line " + std::to_string(n) + ")";
  size_t end = page.find("</div>", at);
  std::string line = page.substr(at, end - at);
  std::string text;
  bool inTag = true; // from inside the anchor's tag
  for (char c : line)
  {
    if (c == '<')
      inTag = true;
    else if (c == '>')
      inTag = false;
    else if (!inTag)
      text += c;
  }
  // the line number and the blank after it
  size_t first = text.find_first_not_of(" 0123456789");
  text = first == std::string::npos ? "" : text.substr(first);
  if (text.rfind("&#160;", 0) == 0) text = text.substr(6);
  return pagecheck::decodeEntities(text);
}
} // namespace

// GNU-style sources put a form feed between sections; a bell, an escape or a DEL turn up in
// comments and string literals. Every output leaves them out: every XML file stays
// well-formed, every page valid, the LaTeX manual builds, the listing keeps its line numbers,
// and the text around each such byte is all there.
TEST(OddInput, ControlCharactersReachNoOutput)
{
  std::string missing = missingManCheckers();
  if (system("command -v pdflatex >/dev/null 2>&1") != 0) missing += " pdflatex";
  if (!missing.empty()) GTEST_SKIP() << missing;
  TempDir dir;
  dir.write("ff.h", "/** @file ff.h A header. */\n"
                    "\x0c\n"
                    "/** Adds. A bell \x07 here, an escape \x1b there, a DEL \x7f too. */\n"
                    "int add(int a, int b);\n"
                    "\x0c\n"
                    "/** The \x07greeting. */\n"
                    "const char *greeting = \"hi\x1b[0m\x07\";\n"
                    "/** \\page bells Bells \x07 and more\n"
                    " *  Rung \x1b twice.\n"
                    " *  \\verbatim\n ding\x07 dong\n \\endverbatim */\n");
  dir.write("Revororu",
            "PROJECT_NAME = \"Bell\x07s\"\nINPUT = ff.h\nSOURCE_BROWSER = YES\n"
            "GENERATE_XML = YES\nGENERATE_DOCBOOK = YES\nGENERATE_LATEX = YES\n"
            "GENERATE_MAN = YES\nGENERATE_RTF = YES\nGENERATE_TAGFILE = out.tag\n"
            "SERVER_BASED_SEARCH = YES\nEXTERNAL_SEARCH = YES\nGENERATE_QHP = YES\n"
            "QHP_NAMESPACE = org.bells\nGENERATE_ECLIPSEHELP = YES\nGENERATE_DOCSET = YES\n"
            "HAVE_DOT = NO\nQUIET = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(contains(r.err, "AddressSanitizer")) << r.err;
  EXPECT_EQ(rawControlBytes(dir.path()), "");

  const std::string html = dir / "html";
  EXPECT_EQ(xhtmlComplaints(html), "");
  EXPECT_EQ(docbookComplaints(dir / "docbook"), "");

  // each file of the XML based outputs, with a text that shows around a control byte
  struct Case
  {
    const char *file;
    const char *shows;
  } cases[] = {
      {"html/ff_8h.html", "A bell  here, an escape  there, a DEL  too."},
      {"html/bells.html", "Bells  and more"},
      {"xml/ff_8h.xml", "A bell  here, an escape  there, a DEL  too."},
      {"xml/bells.xml", "ding dong"},
      {"docbook/ff_8h.xml", "A bell  here, an escape  there, a DEL  too."},
      {"out.tag", "Bells  and more"},
      {"searchdata.xml", "Adds A bell here an escape there a DEL too"},
      {"html/index.qhp", "Bells  and more"},
      {"html/toc.xml", "Bells  and more"},
      {"html/Nodes.xml", "Bells  and more"},
      {"latex/ff_8h.tex", "A bell  here, an escape  there, a D\\-E\\-L  too."},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.file);
    std::string path = dir / c.file;
    ASSERT_TRUE(fs::exists(path));
    EXPECT_TRUE(contains(pagecheck::decodeEntities(TempDir::read(path)), c.shows));
    if (fs::path(path).extension() == ".tex") continue;
    int status = -1;
    std::string out = capture("xmllint --noout --nonet " + pagecheck::shellQuoted(path) + " 2>&1",
                              &status);
    EXPECT_EQ(status, 0) << out;
  }

  // a form feed alone on its line leaves that line empty, and every line keeps its number
  std::string listing = TempDir::read(html + "/ff_8h_source.html");
  const std::pair<int, const char *> listed[] = {
      {2, ""}, {4, "int add(int a, int b);"}, {5, ""}, {7, "const char *greeting = \"hi[0m\";"}};
  for (const auto &[line, text] : listed)
    EXPECT_EQ(listingLine(listing, line), text) << line;

  int status = -1;
  std::string out =
      capture("cd '" + std::string(dir / "latex") + "' && timeout 300 make </dev/null 2>&1", &status);
  EXPECT_EQ(status, 0) << out.substr(out.size() > 4000 ? out.size() - 4000 : 0);
  EXPECT_EQ(manCheckerReport(dir / "man", "man3/*.3"), "");
}

// A binary file among the inputs documents nothing: its pages and the LaTeX manual are read by
// their readers all the same, and the warning names the file.
TEST(OddInput, BinaryFileContentsAreSkipped)
{
  if (system("command -v pdflatex >/dev/null 2>&1") != 0) GTEST_SKIP() << "no pdflatex";
  TempDir dir;
  // the start of the program itself: an ELF header, NUL bytes and every other control byte
  dir.write("blob.h", TempDir::read(QUORVEX_BIN).substr(0, 20000));
  dir.write("ok.h", "/** \\file\n * A header beside the blob. */\n/** Works. */\nint works();\n");
  dir.write("Revororu", "INPUT = blob.h ok.h\nEXTRACT_ALL = YES\nSOURCE_BROWSER = YES\n"
                        "GENERATE_LATEX = YES\nHAVE_DOT = NO\nQUIET = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(contains(r.err, "AddressSanitizer")) << r.err.substr(0, 4000);
  EXPECT_TRUE(contains(r.err, "blob.h:1: Warning: file looks binary (")) << r.err.substr(0, 4000);
  EXPECT_TRUE(contains(r.err, "among 20000 bytes): its contents are skipped; EXCLUDE_PATTERNS"))
      << r.err.substr(0, 4000);

  const std::string html = dir / "html";
  // the binary file gets no listing of its bytes; the header beside it does
  EXPECT_FALSE(fs::exists(html + "/blob_8h_source.html"));
  EXPECT_TRUE(fs::exists(html + "/ok_8h_source.html"));
  EXPECT_EQ(xhtmlComplaints(html), "");
  EXPECT_EQ(rawControlBytes(dir.path()), "");
  EXPECT_TRUE(contains(TempDir::read(html + "/ok_8h.html"), "A header beside the blob."));

  int status = -1;
  std::string out =
      capture("cd '" + std::string(dir / "latex") + "' && timeout 300 make </dev/null 2>&1", &status);
  EXPECT_EQ(status, 0) << out.substr(out.size() > 4000 ? out.size() - 4000 : 0);
  EXPECT_TRUE(fs::exists(dir / "latex/refman.pdf"));
}
