// The legend picture: its text, when it is drawn again, and a graph file that cannot be
// written.

#include <sys/stat.h>

#include <string>

#include "dot.h"
#include "filenames.h"
#include "foundation/tempdir_fixture.h"
#include "graphfixture.h"

using namespace graphtest;

namespace
{

// Builds the expected statements between the header and the closing brace from three small
// builders for plain boxes, linked boxes and edges. Font size, font name and page extension are
// parameters, and everything else is fixed text.
std::string legendText(const std::string &fs, const std::string &fn, const std::string &ext)
{
  auto box = [&](const std::string &n, const std::string &label, const std::string &rest)
  {
    return "  " + n + " [shape=\"box\",label=\"" + label + "\",fontsize=\"" + fs +
           "\",height=0.2,width=0.4,fontname=\"" + fn + "\"," + rest + "];\n";
  };
  // A linked box is a plain box whose last attributes are a colour and a URL. For "classUsed" and
  // ".html" the URL is "$classUsed.html".
  auto linked = [&](const std::string &n, const std::string &label, const std::string &color,
                    const std::string &cls)
  { return box(n, label, "color=\"" + color + "\",URL=\"$" + cls + ext + "\""); };
  // An empty label leaves out the attribute with its comma, so the style is then followed directly
  // by the font name.
  auto edge = [&](const std::string &from, const std::string &to, const std::string &color,
                  const std::string &style, const std::string &label = "")
  {
    return "  " + from + " -> " + to + " [dir=\"back\",color=\"" + color + "\",fontsize=\"" + fs +
           "\",style=\"" + style + "\"," + (label.empty() ? "" : "label=\"" + label + "\",") +
           "fontname=\"" + fn + "\"];\n";
  };
  // The order is part of the comparison: each edge line comes directly before the box of the node
  // it leads to. The numbers are fixed as well, and Node12 does not occur.
  return box("Node9", "Inherited", "fillcolor=\"grey75\",style=\"filled\" fontcolor=\"black\"") +
         edge("Node10", "Node9", "midnightblue", "solid") +
         linked("Node10", "PublicBase", "black", "classPublicBase") +
         edge("Node11", "Node10", "midnightblue", "solid") +
         linked("Node11", "Truncated", "red", "classTruncated") +
         edge("Node13", "Node9", "darkgreen", "solid") +
         linked("Node13", "ProtectedBase", "black", "classProtectedBase") +
         edge("Node14", "Node9", "firebrick4", "solid") +
         linked("Node14", "PrivateBase", "black", "classPrivateBase") +
         edge("Node15", "Node9", "midnightblue", "solid") +
         box("Node15", "Undocumented", "color=\"grey75\"") +
         edge("Node16", "Node9", "midnightblue", "solid") +
         linked("Node16", "Templ< int >", "black", "classTempl") +
         edge("Node17", "Node16", "orange", "dashed", "< int >") +
         linked("Node17", "Templ< T >", "black", "classTempl") +
         edge("Node18", "Node9", "darkorchid3", "dashed", "m_usedClass") +
         linked("Node18", "Used", "black", "classUsed");
}

// Holds the output directory for the legend and the step that turns a written graph file into a
// finished picture, so that a test can run the generator again against existing results.
class LegendTest : public GraphTest
{
protected:
  TempDir tmp;
  std::string dotFile() const { return tmp / "graph_legend.dot"; }
  /** As if the job of the first run had drawn the picture. */
  void drawn(const char *ext = "png")
  {
    // The text must be read before the graph file is removed, since the digest is made from it.
    // After the removal, a graph file can only come from a later run.
    std::string text = TempDir::read(dotFile());
    writeMd5Signature((tmp / "graph_legend").c_str(), md5Hex(text.data(), text.size()));
    tmp.write(std::string("graph_legend.") + ext, "picture");
    std::remove(dotFile().c_str());
  }
};

} // namespace

TEST_F(LegendTest, ExactTextWithTheDefaultFont)
{
  generateGraphLegend(tmp.path().c_str());
  // The header comes from the same function the program uses, so this case checks the legend's own
  // statements and leaves the header to other expectations.
  const std::string expected =
      written([](FTextStream &t) { writeGraphHeader(t, "Graph Legend"); }) +
      legendText("10", "Helvetica", ".html") + "}\n";
  const std::string text = TempDir::read(dotFile());
  EXPECT_EQ(text, expected);
  // Written out in full rather than through legendText, so this URL is checked without relying on
  // the helper.
  EXPECT_NE(text.find(",color=\"black\",URL=\"$classPublicBase.html\"];\n"), std::string::npos);
}

TEST_F(LegendTest, DrawnAgainOnlyWhenTheTextChangesOrTheImageIsMissing)
{
  generateGraphLegend(tmp.path().c_str());
  drawn();
  generateGraphLegend(tmp.path().c_str());
  EXPECT_EQ(TempDir::read(dotFile()), "<missing>") << "unchanged: no graph file, no job";

  struct Change
  {
    const char *what;
    std::function<void()> apply;
    const char *inText;
  };
  // The changes add up: the font row still runs in German, and the image row with both earlier
  // changes. Calling drawn after each row makes the state current again, so only the newest change
  // can cause the next graph file. The image row leaves the text unchanged, and Node18 merely
  // shows that a legend was written.
  const std::vector<Change> changes = {
      {"output language", [] { setTranslator("german"); }, "digraph \"Erkl"},
      {"font", [] { Config_getString("DOT_FONTNAME") = "FreeSans"; }, "fontname=\"FreeSans\""},
      {"image missing", [&] { std::remove((tmp / "graph_legend.png").c_str()); }, "Node18"},
  };
  for (const Change &c : changes)
  {
    c.apply();
    // Placed between the change and the run, so that the generator does not work with settings
    // taken before the change.
    DotSettings::reset();
    generateGraphLegend(tmp.path().c_str());
    EXPECT_NE(TempDir::read(dotFile()).find(c.inText), std::string::npos) << c.what;
    drawn();
  }
  // Undoes the language change of the first row, which would otherwise outlast the loop.
  setTranslator("english");
}

TEST_F(LegendTest, SvgRegistersTheLegendPagesFirstObject)
{
  // Set before the generator runs, because the image format decides whether the page registers an
  // SVG object.
  Config_getEnum("DOT_IMAGE_FORMAT") = "svg";
  generateGraphLegend(tmp.path().c_str());
  EXPECT_NE(TempDir::read(dotFile()), "<missing>");
  // the legend page's first registration is the legend's own: any further one gets 1
  EXPECT_EQ(DotManager::instance()->addSVGObject((tmp / "graph_legend.html").c_str(), "x",
                                                 (tmp / "x.svg").c_str(), ""),
            1);
}

// Opening a directory for writing fails whatever rights the user has, so the case also works for a
// privileged user. Returning normally from the generator is part of what is tested.
TEST_F(LegendTest, UnwritableGraphFileIsReportedAndTheRunGoesOn)
{
  // a directory stands where the graph file should go
  mkdir(dotFile().c_str(), 0755);
  ::testing::internal::CaptureStderr();
  // Standard error is captured around this call alone, and the message must name the full path of
  // the graph file.
  generateGraphLegend(tmp.path().c_str());
  std::string out = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(out.find("Could not open file " + dotFile() + " for writing\n"), std::string::npos)
      << out;
}
