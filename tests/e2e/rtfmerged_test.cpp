// The RTF output as one merged document: the bundled example and the small output-formats
// project documented with RTF, checked for the merge's traces, for links that find their
// bookmarks, for pictures that exist, and read back by LibreOffice.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "e2eutil.h"
#include "language.h"
#include "output/rtfcheck.h"
#include "translator.h"

namespace
{
namespace fs = std::filesystem;
const std::string kExample = QUORVEX_SOURCE_DIR "/examples/basic";
const std::string kFixture = std::string(QUORVEX_TEST_DATA) + "/outputformats";

/** Documents a copy of \a source in \a dir with RTF and hyperlinks and \a extra options. */
RunResult documentWithRtf(const TempDir &dir, const std::string &source,
                          const std::string &extra = "")
{
  fs::copy(source, dir.path(), fs::copy_options::recursive);
  std::string config = TempDir::read(dir / "Revororu");
  dir.write("Revororu", config +
                            "\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\nHAVE_DOT = NO\n"
                            "GENERATE_TAGFILE =\nGENERATE_RTF = YES\nRTF_HYPERLINKS = YES\n" +
                            extra);
  return runQuorvex(dir, "Revororu");
}

/** The tags that \a rtf refers to and finds no bookmark for. */
std::set<std::string> tagsWithoutBookmark(const std::string &rtf)
{
  std::set<std::string> marks;
  static const std::regex bookmark(R"(\\bkmkstart ([^}]+)\})");
  for (std::sregex_iterator i(rtf.begin(), rtf.end(), bookmark), e; i != e; ++i)
    marks.insert((*i)[1]);
  std::set<std::string> missing;
  static const std::regex reference(R"((?:PAGEREF |HYPERLINK  \\\\l ")([A-Z]+))");
  for (std::sregex_iterator i(rtf.begin(), rtf.end(), reference), e; i != e; ++i)
    if (!marks.count((*i)[1])) missing.insert((*i)[1]);
  return missing;
}

/** The checks every merged document passes; returns its text. */
std::string checkMerged(const TempDir &dir, const RunResult &r)
{
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(contains(r.err, "integrity")) << r.err;
  EXPECT_FALSE(contains(r.err, "post-processing")) << r.err;
  const std::string rtf = TempDir::read(dir / "out/rtf/refman.rtf");
  EXPECT_FALSE(rtf.empty());
  EXPECT_FALSE(contains(rtf, "INCLUDETEXT"));
  EXPECT_EQ(rtfProblem(rtf), "");
  size_t high = 0;
  for (char c : rtf)
    if ((unsigned char)c > 0x7F) high++;
  EXPECT_EQ(high, 0u) << "bytes above 0x7F";
  EXPECT_EQ(tagsWithoutBookmark(rtf), std::set<std::string>{});
  // left: the document, its pictures, and the pages the master document does not name (the
  // directory pages and the example list)
  for (const auto &e : fs::directory_iterator(dir / "out/rtf"))
  {
    const std::string name = e.path().filename().string();
    const std::string ext = e.path().extension().string();
    EXPECT_TRUE(name == "refman.rtf" || ext == ".png" || ext == ".svg" || ext == ".dot" ||
                ext == ".md5" || name == "examples.rtf" || name.rfind("dir_", 0) == 0)
        << name;
  }
  return rtf;
}
} // namespace

TEST(RtfMerged, ExampleAndFixtureReadBack)
{
  TempDir example;
  TempDir fixture;
  checkMerged(example, documentWithRtf(example, kExample));
  const std::string rtf = checkMerged(fixture, documentWithRtf(fixture, kFixture));
  EXPECT_TRUE(contains(rtf, "caf\\'E9")) << "café in code page 1252";
  EXPECT_TRUE(contains(rtf, "\\{braces\\} \\\\ backslash"));
  EXPECT_FALSE(fs::exists(fixture / "out/rtf/FreeSans.ttf"));
  if (sofficeProgram().empty()) GTEST_SKIP() << sofficeMissing();
  // one LibreOffice call, so the two files need names of their own
  fs::copy_file(example / "out/rtf/refman.rtf", example / "example.rtf");
  fs::copy_file(fixture / "out/rtf/refman.rtf", fixture / "fixture.rtf");
  auto texts = rtfToText(fixture.path(), {example / "example.rtf", fixture / "fixture.rtf"});
  ASSERT_EQ(texts.size(), 2u);
  const std::string &ex = texts[example / "example.rtf"];
  const std::string &fx = texts[fixture / "fixture.rtf"];
  for (const std::string *t : {&ex, &fx})
  {
    EXPECT_TRUE(contains(*t, "Table of contents"));
    EXPECT_FALSE(contains(*t, "includedstuff"));
  }
  for (const char *name : {"geo::Circle", "geo::Rectangle", "geo::Shape", "area.cpp"})
    EXPECT_TRUE(contains(ex, name)) << name;
  // bullets show as bullets and numbers as the numbers, in the order of the comments; a
  // member's list of examples and the line on where it is defined are two paragraphs
  const std::string b = "    \xE2\x80\xA2 "; // a bullet item as LibreOffice writes it
  const struct
  {
    const std::string &text;
    std::string part;
  } shown[] = {
      {ex, b + "Using the shapes shows how the pieces fit together.\n" + b +
               "The example area.cpp is a whole program."},
      {ex, "area.cpp.\nDefinition at line 19 of file shape.cpp.\n"},
      {ex, b + "src/shape.h\n" + b + "src/shape.cpp\n"},
      {fx, b + "the steps:\n1.\tmultiply\n2.\treturn\n" + b + "nothing else\n"},
  };
  for (const auto &s : shown)
    EXPECT_TRUE(contains(s.text, s.part)) << s.part << "\n" << s.text;
  // no list label is a number but those of the numbered lists
  static const std::regex numberLabel("(^|\n) +[0-9]+ ");
  EXPECT_FALSE(std::regex_search(ex, numberLabel)) << ex;
  EXPECT_FALSE(std::regex_search(fx, numberLabel)) << fx;
  // (the formula is left out: with HTML off no output format receives its text yet)
  for (const char *text : {"geo::Figure", "café", "{braces} \\ backslash", "MAXR",
                           "the colour of grass", "double y = scale(1.0, 2.0);"})
    EXPECT_TRUE(contains(fx, text)) << text << "\n" << fx;
}

TEST(RtfMerged, CompactWithStyleSheetAndExtensions)
{
  TempDir dir;
  ASSERT_EQ(runQuorvex(dir, "-w rtf style.cfg").status, 0);
  ASSERT_EQ(runQuorvex(dir, "-e rtf ext.cfg").status, 0);
  dir.write("ext.cfg", TempDir::read(dir / "ext.cfg") + "Title = The {Manual}\nAuthor = Me\n");
  const std::string rtf =
      checkMerged(dir, documentWithRtf(dir, kFixture,
                                       "COMPACT_RTF = YES\nRTF_STYLESHEET_FILE = style.cfg\n"
                                       "RTF_EXTENSIONS_FILE = ext.cfg\n"));
  // the extensions values are the user's own RTF
  EXPECT_TRUE(contains(rtf, "}The {Manual}}\n{\\author Me}\n")) << rtf.substr(0, 3000);
  // a compact chapter breaks no page
  EXPECT_TRUE(contains(rtf, "\\sect\\sbknone\n"));
  EXPECT_FALSE(contains(rtf, "\\sect\\sbkpage\n"));
}

TEST(RtfMerged, GraphsAsPictures)
{
  if (system("command -v dot >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "graphviz dot is not installed";
  TempDir dir;
  const std::string rtf =
      checkMerged(dir, documentWithRtf(dir, kExample, "HAVE_DOT = YES\nCALL_GRAPH = YES\n"));
  static const std::regex picture(R"(INCLUDEPICTURE \"([^\"]+)\")");
  int graphs = 0;
  for (std::sregex_iterator i(rtf.begin(), rtf.end(), picture), e; i != e; ++i)
  {
    const std::string name = (*i)[1];
    EXPECT_TRUE(fs::exists(dir / ("out/rtf/" + name))) << name;
    if (name.find("_incl") != std::string::npos || name.find("_cgraph") != std::string::npos ||
        name.find("coll__graph") != std::string::npos)
      graphs++;
  }
  EXPECT_GT(graphs, 2);
}

TEST(RtfMerged, CodePagesOfTheOutputLanguage)
{
  struct Case
  {
    const char *language;
    const char *header;
  };
  const Case cases[] = {{"Russian", "\\ansicpg1251\\uc1 "},
                        {"Japanese", "\\ansicpg932\\uc1 "},
                        {"Esperanto", "\\ansicpg\\uc1 "}};
  std::vector<std::unique_ptr<TempDir>> dirs;
  std::vector<std::string> files;
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.language);
    dirs.push_back(std::make_unique<TempDir>());
    TempDir &dir = *dirs.back();
    const std::string rtf = checkMerged(
        dir, documentWithRtf(dir, kFixture, std::string("OUTPUT_LANGUAGE = ") + c.language + "\n"));
    EXPECT_EQ(rtf.rfind(std::string("{\\rtf1\\ansi") + c.header, 0), 0u) << rtf.substr(0, 80);
    fs::copy_file(dir / "out/rtf/refman.rtf", dir / (std::string(c.language) + ".rtf"));
    files.push_back(dir / (std::string(c.language) + ".rtf"));
  }
  if (sofficeProgram().empty()) GTEST_SKIP() << sofficeMissing();
  auto texts = rtfToText(dirs[0]->path(), files);
  for (size_t i = 0; i < files.size(); i++)
  {
    setTranslator(cases[i].language);
    const std::string word = theTranslator->trClassDocumentation().data();
    EXPECT_TRUE(contains(texts[files[i]], word)) << cases[i].language << ": " << word;
    EXPECT_TRUE(contains(texts[files[i]], "café")) << cases[i].language;
  }
}
