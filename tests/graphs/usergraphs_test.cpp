// Graphs and charts that users write, drawn at once, against stand-in tools that log their
// arguments; the real tools are used by the end-to-end tests of user graphs.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "config.h"
#include "foundation/targetnames.h"
#include "foundation/tempdir_fixture.h"
#include "graphfiles.h"
#include "graphfixture.h"
#include "indexintf.h"
#include "indexlist.h"
#include "quorvex.h"

using namespace graphtest;

namespace
{

// Logs "<cwd>|<args>" and writes a small file into every -o output; an ismap output gets one
// area line. Exits with status 3 when a file "fail" is beside it.
const char *kTool = R"TOOL(#!/bin/sh
d="$(dirname "$0")"
echo "$(pwd)|$*" >> "$d/tool.log"
[ -f "$d/fail" ] && exit 3
type=""
while [ $# -gt 0 ]; do
  case "$1" in
    -T) shift; type="$1";;
    -o) shift; if [ "$type" = ismap ]; then echo "rect http://a.example 10,20 5,8" > "$1"; else echo picture > "$1"; fi;;
  esac
  shift
done
exit 0
)TOOL";

// Both tools are the same script in one bin directory, so their calls land in a single log in the
// order they were made. Pictures are expected in out and sources in docs, which lets a test tell
// whether something was written beside the user's file.
class UserGraphs : public GraphTest
{
protected:
  void SetUp() override
  {
    // Must come before the options below, because it initialises the configuration.
    GraphTest::SetUp();
    std::filesystem::create_directories(m_dir / "bin");
    std::filesystem::create_directories(m_dir / "out");
    std::filesystem::create_directories(m_dir / "docs");
    for (const char *name : {"bin/dot", "bin/mscgen"})
    {
      std::string script = m_dir.write(name, kTool);
      chmod(script.c_str(), 0755);
    }
    // The trailing slash matters: the tool's name is appended directly to this text, as the
    // message for a missing tool shows.
    Config_getString("DOT_PATH") = (m_dir / "bin/").c_str();
    Config_getString("MSCGEN_PATH") = (m_dir / "bin/").c_str();
    Config_getBool("DOT_CLEANUP") = true; // the user's files stay all the same
    m_savedIndex = Quorvex::indexList;
    m_index.addIndex(std::make_unique<ImageRecorder>(&m_images));
    // The global now points into this fixture, so TearDown() has to put the saved pointer back
    // before the fixture is destroyed.
    Quorvex::indexList = &m_index;
  }
  void TearDown() override
  {
    Quorvex::indexList = m_savedIndex;
    GraphTest::TearDown();
  }
  /** What the tool was asked, with the names of the files it was to make. */
  std::string log() const { return withTargetNames(TempDir::read(m_dir / "bin/tool.log")); }

  TempDir m_dir;
  // Declared before m_index, so it outlives the recorder that m_index owns and that writes through
  // a plain pointer to this vector.
  std::vector<std::string> m_images;
  IndexList m_index;
  IndexList *m_savedIndex = nullptr;
};

TEST_F(UserGraphs, LatexFigureIsPdfOrPostScriptAndItsImageIsRegistered)
{
  std::string graph = m_dir.write("docs/g.dot", "digraph G { a -> b }\n");
  for (bool pdf : {true, false})
  {
    SCOPED_TRACE(pdf);
    // The script appends to its log, so without this the second pass would also see the call of
    // the first. The image list is cleared for the same reason.
    std::remove((m_dir / "bin/tool.log").c_str());
    m_images.clear();
    Config_getBool("USE_PDFLATEX") = pdf;
    CwdGuard cwd;
    std::filesystem::current_path(m_dir.path());
    writeDotGraphFromFile(graph.c_str(), "out", "dot_g", EPS); // a relative output directory
    std::string out = m_dir / "out/dot_g";
    // The logged directory is the current one, not out, and the relative "out" has become an
    // absolute path in the argument. With USE_PDFLATEX on, the tool makes dot_g.pdf through -Tpdf;
    // with it off, dot_g.eps through -Tps.
    EXPECT_EQ(log(), m_dir.path() + "|" + graph + " " +
                         (pdf ? "-Tpdf -o " + out + ".pdf" : "-Tps -o " + out + ".eps") + "\n");
    // The registered name is the .png in both passes, whichever format was really written.
    EXPECT_EQ(m_images, std::vector<std::string>{"dot_g.png"});
    EXPECT_TRUE(std::filesystem::exists(graph));
  }
}

TEST_F(UserGraphs, ChartRunsInTheOutputDirectoryOnAnAbsoluteInputAndMapsBesideThePicture)
{
  m_dir.write("docs/c.msc", "msc { a,b; a->b; }\n");
  std::string out = m_dir / "out";
  CwdGuard cwd;
  std::filesystem::current_path(m_dir.path());
  std::string before = std::filesystem::current_path();

  // The input is given relative to m_dir, but the tool runs in out, where "docs/c.msc" would not
  // be found; the log must therefore show the absolute path.
  writeMscGraphFromFile("docs/c.msc", out.c_str(), "msc_c", MSC_BITMAP);
  std::string page =
      written([&](FTextStream &t)
              { writeMscImageMapFromFile(t, "docs/c.msc", out.c_str(), "../", "msc_c", ""); });

  std::string in = m_dir / "docs/c.msc";
  EXPECT_EQ(log(), out + "|-T png -i " + in + " -o " + out + "/msc_c.png\n" + out +
                       "|-T ismap -i " + in + " -o " + out + "/msc_c.map\n");
  // The script reports the corners as "10,20 5,8"; the area lists the smaller x and y first,
  // giving 5,8,10,20.
  EXPECT_EQ(page, "<img src=\"../msc_c.png\" alt=\"msc_c\" border=\"0\" usemap=\"#msc_c.map\"/>\n"
                  "<map name=\"msc_c.map\" id=\"msc_c.map\"><area href=\"http://a.example\" "
                  "shape=\"rect\" coords=\"5,8,10,20\" alt=\"\"/>\n</map>\n");
  // The map is only an intermediate file: once its areas are in the page it must be gone from out.
  EXPECT_FALSE(std::filesystem::exists(out + "/msc_c.map"));
  EXPECT_EQ(std::filesystem::current_path(), before);
  std::vector<std::string> docs;
  for (const auto &e : std::filesystem::directory_iterator(m_dir / "docs"))
    docs.push_back(e.path().filename());
  // Neither a map nor a picture may turn up next to the user's chart.
  EXPECT_EQ(docs, std::vector<std::string>{"c.msc"});
}

TEST_F(UserGraphs, FailingChartToolIsReportedAndThePageKeepsThePicture)
{
  std::string chart = m_dir.write("docs/c.msc", "msc { }\n");
  // With this file present the script logs its call and exits with 3 before writing any output,
  // which is the exit code in the messages below.
  m_dir.write("bin/fail", "");
  std::string out = m_dir / "out";
  testing::internal::CaptureStderr();
  writeMscGraphFromFile(chart.c_str(), out.c_str(), "msc_c", MSC_BITMAP);
  std::string page =
      written([&](FTextStream &t)
              { writeMscImageMapFromFile(t, chart.c_str(), out.c_str(), "", "msc_c", ""); });
  std::string errors = testing::internal::GetCapturedStderr();
  std::string mscgen = m_dir / "bin/mscgen";
  // Two messages are expected, because the picture and the map are separate runs and each failure
  // is reported.
  EXPECT_EQ(errors, "Error: Problems running mscgen: exit code=3, command='" + mscgen +
                        "', arguments='-T png -i '" + chart + "' -o '" + out +
                        "/msc_c.png''\nError: Problems running mscgen: exit code=3, command='" +
                        mscgen + "', arguments='-T ismap -i '" + chart + "' -o '" + out +
                        "/msc_c.map''\n");
  // the picture stays, and with no areas there is no map (an empty one is no valid XHTML)
  EXPECT_EQ(page, "<img src=\"msc_c.png\" alt=\"msc_c\" border=\"0\"/>\n");
}

TEST_F(UserGraphs, MissingChartToolIsReportedOncePerRun)
{
  std::string chart = m_dir.write("docs/c.msc", "msc { }\n");
  std::string missing = m_dir / "nowhere/";
  Config_getString("MSCGEN_PATH") = missing.c_str();
  std::string out = m_dir / "out";
  testing::internal::CaptureStderr();
  // Two charts with a picture and a map each make four attempts to start the tool, yet the text
  // expected below holds the message once.
  for (const char *name : {"msc_1", "msc_2"})
  {
    writeMscGraphFromFile(chart.c_str(), out.c_str(), name, MSC_BITMAP);
    written([&](FTextStream &t)
            { writeMscImageMapFromFile(t, chart.c_str(), out.c_str(), "", name, ""); });
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Error: The program '" + missing +
                "mscgen' cannot be started, so message-sequence charts are not drawn. Install "
                "it, or configure where it is.\n");
}

TEST_F(UserGraphs, ChartMapLinesBecomeAreas)
{
  struct Case
  {
    const char *map;
    const char *areas;
  };
  // Corners are sorted per axis: "7,4 3,9" has x values 7 and 3 and y values 4 and 9, so it
  // becomes 3,4,7,9. Lines that are not a rect with a target and two corners add nothing and are
  // no error.
  for (Case k : {
           Case{"rect http://a.example 10,20 5,8\n",
                "<area href=\"http://a.example\" shape=\"rect\" coords=\"5,8,10,20\" alt=\"\"/>\n"},
           {"rect u 1,2 3,4\nrect v 7,4 3,9", // the last line without a line end
            "<area href=\"u\" shape=\"rect\" coords=\"1,2,3,4\" alt=\"\"/>\n"
            "<area href=\"v\" shape=\"rect\" coords=\"3,4,7,9\" alt=\"\"/>\n"},
           {"circle u 1,2 3\nrect\nrect u 1,2\n# rect u 1,2 3,4\n", ""},
           // a documentation reference; unresolved here, so it links to no page
           {"rect \\ref Nowhere 10,20 5,8\n",
            "<area href=\"\" shape=\"rect\" coords=\"5,8,10,20\" alt=\"\"/>\n"},
       })
  {
    SCOPED_TRACE(k.map);
    std::string map = m_dir.write("out/m.map", k.map);
    // written() returns only the text, so the result of the conversion is carried out of the
    // lambda through this variable.
    bool ok = false;
    EXPECT_EQ(written([&](FTextStream &t) { ok = convertMscMapFile(t, map.c_str(), "", ""); }),
              k.areas);
    EXPECT_TRUE(ok);
  }
  testing::internal::CaptureStderr();
  // A map that cannot be opened gives false, unlike one without usable lines. The temporary stream
  // lives until the end of the whole expression, so the reference stays valid during the call.
  EXPECT_FALSE(convertMscMapFile(*std::make_unique<FTextStream>().get(),
                                 (m_dir / "out/none.map").c_str(), "", ""));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("failed to open map file"),
            std::string::npos);
}

} // namespace
