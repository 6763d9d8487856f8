// Man pages of the bundled example and of the output-formats fixture, read back with the tools
// a user reads them with: groff and mandoc find nothing to warn about, the indexer reads every
// NAME line, man renders a page, and a link page leads groff to the page it names.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "e2eutil.h"
#include "pagecheck.h"
#include "output/man_testgen.h"

namespace
{
namespace fs = std::filesystem;
const std::string kExample = QUORVEX_SOURCE_DIR "/examples/basic";
const std::string kFixture = std::string(QUORVEX_TEST_DATA) + "/outputformats";

/** Documents a copy of \a source in \a dir with man pages and \a extra options. */
RunResult documentWithMan(const TempDir &dir, const std::string &source,
                          const std::string &extra = "")
{
  fs::copy(source, dir.path(), fs::copy_options::recursive);
  std::string config = TempDir::read(dir / "Revororu");
  dir.write("Revororu", config +
                            "\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\nHAVE_DOT = NO\n"
                            "GENERATE_TAGFILE =\nGENERATE_MAN = YES\nMAN_LINKS = YES\n" +
                            extra);
  return runQuorvex(dir, "Revororu");
}

/** The names of the files in \a dir, sorted. */
std::vector<std::string> fileNames(const std::string &dir)
{
  std::vector<std::string> names;
  for (const auto &e : fs::directory_iterator(dir))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string missingTools()
{
  std::string missing = missingManCheckers();
  if (system("command -v lexgrog >/dev/null 2>&1 && command -v man >/dev/null 2>&1") != 0)
    missing += " lexgrog and man (package man-db)";
  return missing;
}

/** Every page in \a manDir/man3 passes both checkers, run from \a manDir so that link pages
 *  find their targets, and the indexer reads each NAME line. */
void checkPages(const std::string &manDir)
{
  EXPECT_EQ(manCheckerReport(manDir, "man3/*.3"), "");
  for (const std::string &name : fileNames(manDir + "/man3"))
  {
    std::string read = capture("cd '" + manDir + "' && lexgrog 'man3/" + name + "' 2>&1");
    EXPECT_EQ(read.find("parse failed"), std::string::npos) << read;
    EXPECT_NE(read.find(" - "), std::string::npos) << read;
  }
}
} // namespace

TEST(ManPages, TheExample)
{
  std::string missing = missingTools();
  if (!missing.empty()) GTEST_SKIP() << missing;
  TempDir dir;
  RunResult r = documentWithMan(dir, kExample);
  ASSERT_EQ(r.status, 0) << r.err;
  std::string man = dir.file("out/man");
  for (const char *page : {"geo_Circle.3", "geo_Shape.3", "shape.h.3"})
    EXPECT_TRUE(exists(man + "/man3/" + page)) << page;
  // composite.h is read first, so its class page is the first one with a member "area"
  EXPECT_EQ(TempDir::read(man + "/man3/area.3"), ".so man3/geo_Composite.3\n");
  checkPages(man);
  std::string shown = capture("cd '" + man + "' && MANWIDTH=200 man -l man3/geo_Circle.3 2>&1");
  EXPECT_NE(shown.find("geo::Circle - A circle given by its radius."), std::string::npos) << shown;
  // the link page shows the page it names
  EXPECT_NE(
      pagecheck::manRenderedText(man, "man3/area.3").find("geo::Composite<Part> - A shape made of"),
      std::string::npos);
}

TEST(ManPages, TheFixture)
{
  std::string missing = missingTools();
  if (!missing.empty()) GTEST_SKIP() << missing;
  TempDir dir;
  RunResult r = documentWithMan(dir, kFixture);
  ASSERT_EQ(r.status, 0) << r.err;
  std::string man = dir.file("out/man");
  EXPECT_EQ(fileNames(man + "/man3"),
            (std::vector<std::string>{"Color.3", "Green.3", "MAXR.3", "Red.3", "color.3", "geo.3",
                                      "geo.h.3", "geo_Figure.3", "notes.3", "paint.3", "scale.3"}));
  checkPages(man);
  std::string text =
      pagecheck::manRenderedText(man, "man3/geo.3 man3/geo.h.3 man3/geo_Figure.3 man3/notes.3");
  for (const char *shown :
       {"café", "{braces} \\ backslash", "'til the end", "äx", "H2O", ".PHONY: all",
        "printf(\"a\\n\");", "double y = scale(1.0, 2.0);", "https://example.org/scale", "Red = 1"})
    EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
  EXPECT_NE(
      pagecheck::manRenderedText(man, "man3/paint.3").find("geo::Figure - A figure with a colour."),
      std::string::npos);
}

TEST(ManPages, SectionFromTheExtension)
{
  std::string missing = missingManCheckers();
  if (!missing.empty()) GTEST_SKIP() << missing;
  TempDir dir;
  RunResult r = documentWithMan(dir, kFixture, "MAN_EXTENSION = .3qt\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::string sect = dir.file("out/man/man3qt");
  EXPECT_EQ(TempDir::read(sect + "/paint.3qt"), ".so man3qt/geo_Figure.3qt\n");
  EXPECT_EQ(TempDir::read(sect + "/geo_Figure.3qt").rfind(".TH \"geo::Figure\" 3qt ", 0), 0u);
  EXPECT_EQ(manCheckerReport(dir.file("out/man"), "man3qt/*.3qt"), "");
}

TEST(ManPages, NoSubDirectoriesInTheSection)
{
  TempDir dir;
  RunResult r = documentWithMan(dir, kFixture, "CREATE_SUBDIRS = YES\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::string sect = dir.file("out/man/man3");
  std::vector<std::string> others;
  for (const auto &e : fs::directory_iterator(sect))
    if (!e.is_regular_file()) others.push_back(e.path().filename().string());
  EXPECT_TRUE(others.empty()) << others.size() << " entries such as " << others.front();
  EXPECT_TRUE(exists(sect + "/geo_Figure.3"));
}

TEST(ManPages, LongGenericTypeStaysInItsQuotedArgument)
{
  // the summary row's type is long enough to be broken in HTML; a man page keeps it on the
  // row's one macro line, so no quote shows and no line starts inside the argument
  std::string missing = missingTools();
  if (!missing.empty()) GTEST_SKIP() << missing;
  TempDir dir;
  fs::create_directories(dir / "src");
  dir.write("src/R.java", "package p; /** R. */ public class R<T> {}\n");
  dir.write("src/C.java", "package p;\n/** A client. */\npublic abstract class C {\n"
                          "  /** Sends. */ public abstract <T> CompletableFuture<R<T>> a(T x);\n"
                          "  /** Opens<br>and reads. */ public abstract void b();\n"
                          "}\n");
  dir.write("Revororu", "INPUT = src\nOUTPUT_DIRECTORY = out\nQUIET = YES\n"
                        "GENERATE_HTML = NO\nGENERATE_LATEX = NO\nGENERATE_MAN = YES\n"
                        "JAVADOC_AUTOBRIEF = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  std::string page = TempDir::read(dir / "out/man/man3/p_C.3");
  EXPECT_TRUE(contains(page, "\n.RI \"abstract <T> CompletableFuture< \\fBR\\fP< T > > \\fBa\\fP "
                             "(T x)\"\n.br\n"))
      << page;
  // a line with an odd number of unescaped quotes leaves its macro argument open
  for (const std::string &line : lines(page))
  {
    int quotes = 0;
    for (size_t i = 0; i < line.size(); i++)
      if (line[i] == '"' && (i == 0 || line[i - 1] != '\\')) quotes++;
    EXPECT_EQ(quotes % 2, 0) << line << "\n" << page;
  }
  checkPages(dir.file("out/man"));
  std::string text = pagecheck::manRenderedText(dir.file("out/man"), "man3/p_C.3");
  EXPECT_TRUE(contains(text, "abstract <T> CompletableFuture< R< T > > a (T x) Sends.")) << text;
  // a line break in a brief shown in the summary's quoted argument is a blank there
  EXPECT_TRUE(contains(page, "\n.RI \"\\fIOpens and reads\\&. \\fP\"\n")) << page;
  EXPECT_TRUE(contains(text, "Opens and reads.")) << text;
}
