// A project whose bytes and names are not what the outputs' readers take as they are: Latin-1
// text under the default encoding, a file name with quotes in a directory with a blank, Python
// values over several lines, a formula LaTeX cannot typeset. Every output must still be read
// by its reader: the pages are valid XHTML in UTF-8 with their links whole, the tag file is
// XML, the LaTeX document builds, and every man page passes groff, mandoc and the indexer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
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
