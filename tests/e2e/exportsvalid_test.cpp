// Every format of the bundled example together with a fixture of names that file names and ids
// must carry (a specialisation whose name passes what a file system takes, one over arrays, an
// anonymous namespace) and of Java documentation inherited into a paragraph: the run succeeds,
// the XML validates against the schemas it wrote and its style sheet merges every compound,
// every DocBook id and link target is an NCName, and every man page passes the man checkers.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "e2eutil.h"
#include "output/man_testgen.h"

namespace
{
namespace fs = std::filesystem;
const std::string kExample = QUORVEX_SOURCE_DIR "/examples/basic";
const std::string kFixture = std::string(QUORVEX_TEST_DATA) + "/exportsvalid";

std::string missingTools()
{
  std::string missing = missingManCheckers();
  if (system("command -v xmllint >/dev/null 2>&1") != 0) missing += " xmllint (libxml2-utils)";
  if (system("command -v xsltproc >/dev/null 2>&1") != 0) missing += " xsltproc (xsltproc)";
  return missing;
}
} // namespace

TEST(ExportsValid, ExampleAndNamesInEveryFormat)
{
  std::string missing = missingTools();
  if (!missing.empty()) GTEST_SKIP() << missing;
  TempDir dir;
  fs::copy(kExample, dir.path(), fs::copy_options::recursive);
  fs::copy(kFixture, dir / "names", fs::copy_options::recursive);
  std::string config = TempDir::read(dir / "Revororu");
  dir.write("Revororu", config + "\nINPUT = src doc names\n"
                                 "FILE_PATTERNS = *.h *.cpp *.md *.qvx *.java\n"
                                 "HAVE_DOT = NO\nGENERATE_TAGFILE =\n"
                                 "GENERATE_MAN = YES\nMAN_LINKS = YES\nGENERATE_RTF = YES\n"
                                 "GENERATE_XML = YES\nGENERATE_DOCBOOK = YES\n"
                                 "GENERATE_PERLMOD = YES\nGENERATE_AUTOGEN_DEF = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(contains(r.err, "Error")) << r.err;

  // No file name passes what a file system takes, and none that a URI names (man pages are
  // named by their own rule) holds a square bracket.
  for (const auto &e : fs::recursive_directory_iterator(dir / "out"))
  {
    std::string name = e.path().filename().string();
    EXPECT_LT(name.size(), 140u) << e.path();
    if (e.path().parent_path().parent_path() != dir / "out/man")
      EXPECT_EQ(name.find_first_of("[]"), std::string::npos) << e.path();
  }

  std::string xml = dir / "out/xml";
  std::string index = TempDir::read(xml + "/index.xml");
  std::string files;
  int compounds = 0;
  for (const auto &e : fs::directory_iterator(xml))
  {
    if (e.path().extension() != ".xml" || e.path().filename() == "index.xml") continue;
    files += " '" + e.path().string() + "'";
    compounds++;
  }
  EXPECT_EQ(countOf(index, "<compound "), compounds);
  EXPECT_EQ(capture("xmllint --noout --nonet --schema '" + xml + "/compound.xsd'" + files +
                    " 2>&1 | grep -v ' validates$'"),
            "");
  EXPECT_EQ(capture("xmllint --noout --nonet --schema '" + xml + "/index.xsd' '" + xml +
                    "/index.xml' 2>&1"),
            xml + "/index.xml validates\n");
  std::string all = capture("cd '" + xml + "' && xsltproc combine.xslt index.xml");
  EXPECT_EQ(countOf(all, "<compounddef "), compounds);
  EXPECT_TRUE(contains(all, "<compoundname>P&lt; T[N]&gt;</compoundname>"));
  // the inherited text is there, beside the paragraph that asked for it
  EXPECT_TRUE(contains(TempDir::read(xml + "/classp_1_1C.xml"),
                       "<para>Returns <computeroutput>true</computeroutput> if empty."));

  // Every xml:id and linkend of the book is an NCName, the anonymous namespace's among them.
  std::regex idOrLink("(?:xml:id|linkend)=\"([^\"]*)\"");
  std::regex ncName("[A-Za-z_][-A-Za-z0-9_.]*");
  int ids = 0;
  for (const auto &e : fs::directory_iterator(dir / "out/docbook"))
  {
    std::string text = TempDir::read(e.path().string());
    for (std::sregex_iterator m(text.begin(), text.end(), idOrLink), end; m != end; ++m, ++ids)
      EXPECT_TRUE(std::regex_match((*m)[1].str(), ncName)) << e.path() << ": " << (*m)[1];
  }
  EXPECT_GT(ids, 100);
  EXPECT_TRUE(contains(all, "<compoundname>outer::@")) << "the fixture's anonymous namespace";

  std::string man = dir / "out/man";
  EXPECT_EQ(manCheckerReport(man, "man3/*.3"), "");
  int longPages = 0;
  for (const auto &e : fs::directory_iterator(man + "/man3"))
    longPages += TempDir::read(e.path().string()).rfind(".TH \"S< ParameterOne", 0) == 0;
  EXPECT_EQ(longPages, 1);
}

TEST(ExportsValid, ManPageThatCannotBeCreatedCostsThatPageAlone)
{
  TempDir dir;
  fs::copy(kExample, dir.path(), fs::copy_options::recursive);
  std::string config = TempDir::read(dir / "Revororu");
  dir.write("Revororu", config + "\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\nHAVE_DOT = NO\n"
                                 "GENERATE_TAGFILE =\nGENERATE_MAN = YES\nGENERATE_XML = YES\n");
  // a directory where one page belongs
  fs::create_directories(dir / "out/man/man3/geo_Circle.3");
  RunResult r = runQuorvex(dir, "Revororu");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: cannot create the file geo_Circle.3 in the output directory " +
                       (dir / "out/man/man3") + ": Is a directory\n");
  EXPECT_TRUE(exists(dir / "out/man/man3/geo_Shape.3"));
  EXPECT_TRUE(exists(dir / "out/xml/classgeo_1_1Circle.xml"));
}
