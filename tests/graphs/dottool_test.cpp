// Graph jobs with the real graph tool: what it makes must pass our own checks and patches.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "dot.h"
#include "dotfilepatcher.h"
#include "dotrunner.h"
#include "foundation/tempdir_fixture.h"
#include "graphfixture.h"

using namespace graphtest;

namespace
{

// Runs graph jobs through the real tool and checks that the results fit together: image maps
// patched into a page that a DTD validator accepts, figure sizes that agree between SVG,
// PostScript and PDF, and equal files for any of the two worker counts tried. graphText supplies
// the input, and runManager runs a manager while keeping its output out of the test log. The tests
// are skipped when dot is not installed.
const char *kXhtmlDtd =
    "/usr/share/xml/w3c-sgml-lib/schema/dtd/REC-xhtml1-20020801/xhtml1-transitional.dtd";

// Builds a star: Node1 has an edge to each of the others. With nodes = 3 there are the edges Node1
// -> Node2 and Node1 -> Node3, and with 1 there are none. Each node has a URL of the form
// "$classa1.html", which gives the map and the SVG links to patch.
std::string graphText(const std::string &name, int nodes)
{
  std::string g = "digraph \"" + name + "\"\n{\n  node [fontname=\"Helvetica\",shape=record];\n";
  for (int i = 1; i <= nodes; i++)
  {
    g += "  Node" + std::to_string(i) + " [label=\"" + name + std::to_string(i) +
         "\",URL=\"$class" + name + std::to_string(i) + ".html\"];\n";
    if (i > 1) g += "  Node1 -> Node" + std::to_string(i) + ";\n";
  }
  return g + "}\n";
}

class ToolTest : public GraphTest
{
protected:
  void SetUp() override
  {
    GraphTest::SetUp();
    // GTEST_SKIP returns from SetUp, and the test body is then not run.
    if (std::system("command -v dot >/dev/null 2>&1") != 0)
      GTEST_SKIP() << "the graph tool dot is not installed (scripts/deps.sh installs graphviz)";
    Config_getBool("GENERATE_HTML") = true;
    // The graph files must outlive the run, because the comparison of two output directories
    // counts them too.
    Config_getBool("DOT_CLEANUP") = false;
  }

  struct Output
  {
    bool ok;
    std::string err;
  };
  // Progress text is captured and dropped; what the tool or the checks complain about comes back
  // in err.
  Output runManager(DotManager &m)
  {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    bool ok = m.run();
    testing::internal::GetCapturedStdout();
    return {ok, testing::internal::GetCapturedStderr()};
  }

  /** Graphs g0..g5 with png, map and svg jobs, and a page per graph showing its map and
   *  its SVG, all under \a dir, drawn by a manager with \a workers workers. */
  void drawSet(const TempDir &dir, int workers)
  {
    Config_getString("HTML_OUTPUT") = dir.path().c_str();
    DotManager m(workers);
    for (int i = 0; i < 6; i++)
    {
      std::string n = "g" + std::to_string(i);
      // The graphs grow from 2 to 7 nodes, so the jobs differ in size and parallel workers do not
      // finish in step.
      dir.write(n + ".dot", graphText(n, i + 2));
      auto *r = new DotRunner((dir / (n + ".dot")).c_str(), dir.path().c_str(), true,
                              (dir / (n + ".png")).c_str());
      r->addJob("png", (dir / (n + ".png")).c_str());
      r->addJob("cmapx", (dir / (n + ".map")).c_str());
      r->addJob("svg", (dir / (n + ".svg")).c_str());
      m.addRun(r);
      // Marker numbers follow the order of the add calls for a page, so addMap has to come before
      // addSVGObject here.
      std::string page = dir.write(n + ".html", "<div>\n<!-- MAP 0 -->\n<!-- SVG 1 -->\n</div>\n");
      m.addMap(page.c_str(), (dir / (n + ".map")).c_str(), "", false, "", n + "_map");
      m.addSVGObject(page.c_str(), n, (dir / (n + ".svg")).c_str(), "");
      m.addSVGConversion((dir / (n + ".svg")).c_str(), "", false, "", true, -1);
    }
    Output r = runManager(m);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.err, "");
  }
};

// Two graphs share one page, which also shows that each map lands at its own marker. Validation
// needs the complete XHTML frame, and the usemap names have to match the names given to addMap.
TEST_F(ToolTest, MapsFromTheToolMakeValidPagesAndThePngPassesItsCheck)
{
  TempDir dir;
  Config_getString("HTML_OUTPUT") = dir.path().c_str();
  DotManager m(2);
  for (const char *n : {"a", "b"})
  {
    std::string name = n;
    dir.write(name + ".dot", graphText(name, 3));
    auto *r = new DotRunner((dir / (name + ".dot")).c_str(), dir.path().c_str(), true,
                            (dir / (name + ".png")).c_str());
    r->addJob("png", (dir / (name + ".png")).c_str());
    r->addJob("cmapx", (dir / (name + ".map")).c_str());
    m.addRun(r);
  }
  std::string page = dir.write(
      "page.html",
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
      "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n"
      "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n<head><title>t</title></head>\n<body>\n"
      "<div><img src=\"a.png\" usemap=\"#a_map\" alt=\"\"/></div>\n<!-- MAP 0 -->\n"
      "<div><img src=\"b.png\" usemap=\"#b_map\" alt=\"\"/></div>\n<!-- MAP 1 -->\n"
      "</body>\n</html>\n");
  m.addMap(page.c_str(), (dir / "a.map").c_str(), "", false, "", "a_map");
  m.addMap(page.c_str(), (dir / "b.map").c_str(), "", false, "", "b_map");
  Output r = runManager(m);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.err, ""); // the PNG check is silent
  std::string text = TempDir::read(page);
  EXPECT_NE(text.find("<area shape=\"rect\" href=\"classa1.html\""), std::string::npos) << text;
  // The tool writes its own ids on the areas. With two maps in one page they would repeat, which
  // XHTML forbids, so they must be gone.
  EXPECT_EQ(text.find(" id=\"node"), std::string::npos) << text;
  // The option --nonet keeps xmllint off the network; the DTD is read from the local path instead.
  std::string cmd = std::string("xmllint --noout --nonet --dtdvalid ") + kXhtmlDtd + " '" + page +
                    "' 2>'" + (dir / "lint.txt") + "'";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << TempDir::read(dir / "lint.txt") << text;
}

// One graph is written in three formats and the size read from the SVG is the yardstick for the
// other two.
TEST_F(ToolTest, PdfAndPostScriptFiguresShowTheDrawingAtItsSize)
{
  TempDir dir;
  Config_getString("HTML_OUTPUT") = dir.path().c_str();
  dir.write("f.dot", graphText("f", 3));
  DotManager m(1);
  auto *r = new DotRunner((dir / "f.dot").c_str(), dir.path().c_str(), false);
  r->addJob("pdf", (dir / "f.pdf").c_str());
  r->addJob("ps", (dir / "f.eps").c_str());
  r->addJob("svg", (dir / "f.svg").c_str());
  m.addRun(r);
  ASSERT_TRUE(runManager(m).ok);
  int svgW = 0, svgH = 0, epsW = 0, epsH = 0, pdfW = 0, pdfH = 0;
  ASSERT_TRUE(readSVGSize((dir / "f.svg").c_str(), &svgW, &svgH));
  // The last argument tells the reader which kind of file it has: true for PostScript, false for
  // PDF.
  ASSERT_TRUE(readBoundingBox((dir / "f.eps").c_str(), &epsW, &epsH, true));
  ASSERT_TRUE(readBoundingBox((dir / "f.pdf").c_str(), &pdfW, &pdfH, false));
  // the PostScript box starts at the page margin, not at 0 0
  EXPECT_EQ(epsW, svgW);
  EXPECT_EQ(epsH, svgH);
  // the PDF page is the drawing with the tool's margin around it
  EXPECT_GE(pdfW, svgW);
  // The margin may add up to 72 units in each direction; a larger page would mean that the wrong
  // box was read.
  EXPECT_LE(pdfW, svgW + 72);
  EXPECT_GE(pdfH, svgH);
  EXPECT_LE(pdfH, svgH + 72);
  // Without pdflatex the figure is described from the PostScript file, and its width must equal
  // that of the SVG.
  Config_getBool("USE_PDFLATEX") = false;
  std::string tex =
      written([&](FTextStream &t) { EXPECT_TRUE(writeVecGfxFigure(t, "f", (dir / "f").c_str())); });
  EXPECT_NE(tex.find("\\includegraphics[width=" + std::to_string(svgW) + "pt]{f}"),
            std::string::npos)
      << tex;
}

// The two sets lie in different directories and are compared byte for byte, so neither the order
// of work nor the directory name may show in an output.
TEST_F(ToolTest, OneWorkerAndFourGiveTheSameFiles)
{
  TempDir one, four;
  drawSet(one, 1);
  drawSet(four, 4);
  // The count guards against an empty or partly filled directory, for which the loop alone would
  // pass.
  int compared = 0;
  for (const auto &entry : std::filesystem::directory_iterator(one.path()))
  {
    std::string name = entry.path().filename();
    EXPECT_EQ(TempDir::read(one / name), TempDir::read(four / name)) << name;
    compared++;
  }
  EXPECT_EQ(compared, 6 * 5); // dot, png, map, svg and the page
  // Pages left unpatched in both sets would be equal as well, so one page is checked for its map.
  EXPECT_NE(TempDir::read(one / "g5.html").find("<map name=\"g5_map\""), std::string::npos);
}

} // namespace
