// Graphs and charts written in the documentation, drawn with the real dot and mscgen.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "e2eutil.h"
#include "pagecheck.h"

namespace
{

// Foo gives the \ref in the pictures' URLs a target. The last two file names contain a command
// substitution: if a shell ever expanded them, touch would create a file called PWNED, which the
// first test looks for.
const char *kHeader = R"(/** \file */
/** A class the pictures link to. */
class Foo {};

/** \mainpage Pictures

Inline graph:
\dot
digraph G { a [label="Foo", URL="\ref Foo"]; b [URL="http://example.org/b"]; a -> b; }
\enddot

Inline chart:
\msc
  a,b;
  a->b [label="call", URL="\ref Foo"];
\endmsc

A chart from its own directory: \mscfile chart.msc

Names the shell would run:

\mscfile "x$(touch PWNED).msc"

\dotfile "x$(touch PWNED).dot"
*/
)";

// Lists the direct entries only. A set is used because the iteration order of a directory is
// unspecified and the caller compares the whole result.
std::set<std::string> names(const std::string &dir)
{
  std::set<std::string> result;
  for (const auto &e : std::filesystem::directory_iterator(dir))
    result.insert(e.path().filename());
  return result;
}

// Compares complete file names, so "x$(touch PWNED).msc" does not count as "PWNED". A directory
// that cannot be read ends the search with false instead of throwing.
bool existsBelow(const std::string &dir, const std::string &name)
{
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    if (it->path().filename() == name) return true;
  return false;
}

} // namespace

// The order of steps matters: the input files are written first, then their directory is locked,
// and it is unlocked again as soon as the run is over.
TEST(UserGraphs, BitmapsWithMapsFromGraphsAndCharts)
{
  TempDir dir;
  dir.write("foo.h", kHeader);
  std::filesystem::create_directories(dir / "charts");
  // A chart file needs the msc { } wrapper of the mscgen language, which the inline chart in the
  // header leaves out.
  dir.write("charts/chart.msc", "msc { p,q; p->q [label=\"go\"]; }\n");
  dir.write("charts/x$(touch PWNED).msc", "msc { p,q; p->q; }\n");
  dir.write("charts/x$(touch PWNED).dot", "digraph G { p -> q }\n");
  // the documented tree may be read-only: nothing is written beside the user's files
  std::filesystem::permissions(dir / "charts", std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  // no legend page: its picture is not the subject here
  dir.write("Revororu", "INPUT = foo.h\nGENERATE_LATEX = NO\nHAVE_DOT = YES\n"
                        "MSCFILE_DIRS = charts\nDOTFILE_DIRS = charts\nSEARCHENGINE = NO\n"
                        "GENERATE_LEGEND = NO\n");
  RunResult r = runQuorvex(dir, "Revororu");
  // Write access comes back before the first ASSERT, because a failing ASSERT leaves the test at
  // once and the directory would stay locked.
  std::filesystem::permissions(dir / "charts", std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(contains(r.err, "Error")) << r.err;

  std::string page = TempDir::read(dir / "html/index.html");
  // the graph: picture, map with the reference resolved, no map file left
  EXPECT_TRUE(contains(page,
                       "<img src=\"dot_inline_dotgraph_1.png\" alt=\"dot_inline_dotgraph_1.png\" "
                       "border=\"0\" usemap=\"#dot_inline_dotgraph_1.map\"/>\n"
                       "<map name=\"dot_inline_dotgraph_1.map\" id=\"dot_inline_dotgraph_1.map\">"))
      << page;
  // The page also holds the chart's map, which links to Foo as well. Cutting out this one map
  // makes sure that the links found belong to the graph.
  size_t map = page.find("<map name=\"dot_inline_dotgraph_1.map\"");
  size_t mapEnd = page.find("</map>", map);
  std::string areas = page.substr(map, mapEnd - map);
  EXPECT_TRUE(contains(areas, "href=\"classFoo.html\"")) << areas;
  EXPECT_TRUE(contains(areas, "href=\"http://example.org/b\"")) << areas;
  EXPECT_TRUE(std::filesystem::exists(dir / "html/dot_inline_dotgraph_1.png"));
  // The map is only an intermediate result: its areas now stand in the page, so the file must be
  // gone.
  EXPECT_FALSE(std::filesystem::exists(dir / "html/dot_inline_dotgraph_1.map"));

  // the chart: picture first, then its areas
  EXPECT_TRUE(contains(page,
                       "<img src=\"msc_inline_mscgraph_1.png\" alt=\"msc_inline_mscgraph_1\" "
                       "border=\"0\" usemap=\"#msc_inline_mscgraph_1.map\"/>\n"
                       "<map name=\"msc_inline_mscgraph_1.map\" id=\"msc_inline_mscgraph_1.map\">"
                       "<area href=\"classFoo.html\" shape=\"rect\" coords=\""))
      << page;
  EXPECT_TRUE(std::filesystem::exists(dir / "html/msc_inline_mscgraph_1.png"));
  EXPECT_FALSE(std::filesystem::exists(dir / "html/msc_inline_mscgraph_1.map"));

  // the chart file of the read-only directory
  EXPECT_TRUE(contains(page, "<img src=\"msc_chart.png\"")) << page;
  EXPECT_TRUE(std::filesystem::exists(dir / "html/msc_chart.png"));
  // An exact comparison catches any file added beside the inputs, even for a user such as root
  // whom the missing write permission does not stop.
  EXPECT_EQ(names(dir / "charts"),
            (std::set<std::string>{"chart.msc", "x$(touch PWNED).msc", "x$(touch PWNED).dot"}));

  // names with shell syntax are drawn and run nothing
  EXPECT_TRUE(std::filesystem::exists(dir / "html/msc_x$(touch PWNED).png"));
  // The picture keeps the literal name, which shows that the odd name reached the tool unexpanded
  // and was drawn.
  EXPECT_TRUE(std::filesystem::exists(dir / "html/dot_x$(touch PWNED).png"));
  // The search covers the whole temporary directory, since touch would create its file in whatever
  // directory the command ran in.
  EXPECT_FALSE(existsBelow(dir.path(), "PWNED"));

  EXPECT_EQ(xhtmlComplaints(dir / "html"), "");
  EXPECT_EQ(linkComplaints(dir / "html"), "");
}

// The two graphs differ in size on purpose of the zoom check: the second fixes its node at 9 by 7
// inches, while the first stays small.
TEST(UserGraphs, SvgGraphsAreEmbeddedWithTheirLinksAndLargeOnesZoom)
{
  TempDir dir;
  dir.write("foo.h", R"(/** A class the pictures link to. */
class Foo {};

/** \mainpage Pictures

\dot
digraph G { a [label="Foo", URL="\ref Foo"]; a -> b; }
\enddot

\dot
digraph G { a [label="Foo", URL="\ref Foo", width=9, height=7, fixedsize=true]; }
\enddot
*/
)");
  // With SVG the links live inside the picture, so the page needs no image map. INTERACTIVE_SVG
  // enables the zooming that only the large graph is expected to get.
  dir.write("Revororu", "INPUT = foo.h\nGENERATE_LATEX = NO\nHAVE_DOT = YES\n"
                        "DOT_IMAGE_FORMAT = svg\nINTERACTIVE_SVG = YES\nSEARCHENGINE = NO\n"
                        "GENERATE_LEGEND = NO\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(contains(r.err, "Error")) << r.err;

  std::string page = TempDir::read(dir / "html/index.html");
  // each framed at the size the tool drew it, 96 pixels to 72 points
  EXPECT_TRUE(contains(page, "<iframe scrolling=\"no\" frameborder=\"0\" "
                             "src=\"dot_inline_dotgraph_1.svg\" width=\""))
      << page;
  // The node is 9 by 7 inches, or 648 by 504 points, and dot pads each side with 4 points, giving
  // 656 by 512. Times 96/72 that is 874.7 by 682.7, rounded to 875 by 683. The first graph's size
  // depends on its font, so its numbers are left open above.
  EXPECT_TRUE(contains(page, "<iframe scrolling=\"no\" frameborder=\"0\" "
                             "src=\"dot_inline_dotgraph_2.svg\" width=\"875\" height=\"683\">"))
      << page;
  std::string small = TempDir::read(dir / "html/dot_inline_dotgraph_1.svg");
  std::string large = TempDir::read(dir / "html/dot_inline_dotgraph_2.svg");
  for (const std::string *svg : {&small, &large})
  {
    EXPECT_TRUE(contains(*svg, "xlink:href=\"classFoo.html\"")) << *svg;
    // dot knows nothing of \ref, so the reference must have been replaced by the address of the
    // class page in both pictures.
    EXPECT_FALSE(contains(*svg, "\\ref")) << *svg;
  }
  // A picture that fits its frame must not load the panning script, even with INTERACTIVE_SVG
  // switched on.
  EXPECT_FALSE(contains(small, "svgpan.js"));
  // the large one zooms and pans inside its frame
  EXPECT_TRUE(contains(large, "<!--zoomable ")) << large;
  EXPECT_TRUE(contains(large, "<script xlink:href=\"svgpan.js\"/>")) << large;
  // No map file may remain for either graph, just as in the bitmap case.
  EXPECT_FALSE(std::filesystem::exists(dir / "html/dot_inline_dotgraph_1.map"));
  EXPECT_FALSE(std::filesystem::exists(dir / "html/dot_inline_dotgraph_2.map"));
  EXPECT_EQ(xhtmlComplaints(dir / "html"), "");
  EXPECT_EQ(linkComplaints(dir / "html"), "");
}
