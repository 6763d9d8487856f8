// Real VHDL: the VHDL-2008 library sources that ghdl-common installs (the IEEE packages, std's
// standard, textio and env), documented whole with the source browser, the search and a tag
// file. Every page is valid, every link holds, and the tag file is well-formed XML with an
// anchor of its own for every member of a compound.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/pagecheck.h"
#include "e2eutil.h"

namespace
{
namespace fs = std::filesystem;

const char *const kLibrary = "/usr/lib/ghdl/src";

/** The VHDL-2008 set: ieee2008, std/v08 and std's env, by their paths below kLibrary. */
std::vector<std::string> corpusFiles()
{
  std::vector<std::string> files;
  for (const char *sub : {"ieee2008", "std/v08", "std"})
  {
    std::error_code ec;
    for (const auto &e : fs::directory_iterator(std::string(kLibrary) + "/" + sub, ec))
    {
      std::string name = e.path().filename().string();
      if (!e.is_regular_file() || e.path().extension() != ".vhdl") continue;
      if (std::string(sub) == "std" && name.rfind("env", 0) != 0) continue;
      files.push_back(std::string(sub) + "/" + name);
    }
  }
  return files;
}

} // namespace

TEST(VhdlCorpus, LibrarySourcesGiveValidPagesAndTagFile)
{
  std::vector<std::string> files = corpusFiles();
  if (files.empty()) GTEST_SKIP() << "ghdl-common is not installed; see scripts/deps.sh";
  // the set as Debian ships it; a different count means another release, still worth a run
  EXPECT_EQ(files.size(), 29u);
  TempDir dir;
  for (const std::string &f : files)
  {
    fs::create_directories(fs::path(dir / ("src/" + f)).parent_path());
    fs::copy_file(std::string(kLibrary) + "/" + f, dir / ("src/" + f));
  }
  // a few of the files carry a copyright sign in Latin-1, as VHDL sources may: with the
  // default encoding each is named once and read as Latin-1
  dir.write("Revororu", "INPUT = src\nRECURSIVE = YES\nFILE_PATTERNS = *.vhdl\n"
                        "OPTIMIZE_OUTPUT_VHDL = YES\nEXTRACT_ALL = YES\nSOURCE_BROWSER = YES\n"
                        "SEARCHENGINE = YES\nGENERATE_TAGFILE = corpus.tag\nGENERATE_LATEX = NO\n"
                        "QUIET = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(contains(r.err, "AddressSanitizer")) << r.err.substr(0, 4000);
  // the library sources are legal VHDL: nothing in them is reported
  EXPECT_FALSE(contains(r.err, "syntax error")) << r.err.substr(0, 4000);
  EXPECT_EQ(countOf(r.err, "not valid UTF-8"), 3) << r.err.substr(0, 4000);
  for (const char *latin1 :
       {"std/v08/standard.vhdl", "ieee2008/numeric_bit.vhdl", "ieee2008/numeric_std.vhdl"})
    EXPECT_EQ(countOf(r.err, std::string(latin1) + ":"), 1) << latin1 << "\n"
                                                            << r.err.substr(0, 4000);
  // a page per package, for example NUMERIC_STD and its body (named as the sources write them)
  EXPECT_TRUE(fs::exists(dir / "html/classNUMERIC__STD.html"));
  EXPECT_TRUE(fs::exists(dir / "html/class__NUMERIC__STD.html"));
  EXPECT_TRUE(fs::exists(dir / "html/search/search.js"));
  EXPECT_EQ(xhtmlComplaints(dir / "html"), "");
  EXPECT_EQ(linkComplaints(dir / "html"), "");
  int status = -1;
  std::string out =
      capture("xmllint --noout " + pagecheck::shellQuoted(dir / "corpus.tag") + " 2>&1", &status);
  EXPECT_EQ(status, 0) << out.substr(0, 4000);
  std::string tag = TempDir::read(dir / "corpus.tag");
  EXPECT_TRUE(contains(tag, "<name>NUMERIC_STD</name>"));
  // every overload, numeric_std's "+" and textio's read among them, has an anchor of its own
  EXPECT_EQ(sharedTagAnchors(tag), "");
}
