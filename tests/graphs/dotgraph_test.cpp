// Graph files: header lines, checksum files, the PNG check, renumbering and change
// detection.

#include <sys/stat.h>

#include <string>

#include "foundation/tempdir_fixture.h"
#include "graphfixture.h"

using namespace graphtest;

namespace
{

// Checks the text and the files behind a graph: header lines that follow the options, checksum
// files that tell whether a picture is still current, the check of finished PNG files, and the
// numbering of nodes. Small nets are turned into graph text and compared with complete expected
// texts, so the order of nodes, edges and attributes counts as well. The checksum is made from
// that text, which is why equal nets must give equal text whatever their node numbers. A checksum
// is stored in a separate step after the picture exists, so the tests call that step themselves.
// Font settings are kept after their first use and need a reset before a changed option shows.
const char *kEdgeLine =
    "  edge [fontname=\"Helvetica\",fontsize=\"10\",labelfontname=\"Helvetica\","
    "labelfontsize=\"10\"];\n";
// The two font lines for default options, used again as the start of the expected texts further
// down. A change to the header format is made here once for all of them.
const char *kNodeLine = "  node [fontname=\"Helvetica\",fontsize=\"10\",shape=record];\n";

struct HeaderRow
{
  const char *name;
  // Runs after the options are back at their defaults, so a row states only what differs from
  // them.
  std::function<void()> setOptions;
  const char *title;
  std::string expected;
};

class HeaderTest : public GraphTest
{
};

TEST_F(HeaderTest, LinesFollowOptionsAndTitle)
{
  // An empty font name falls back to Helvetica, a size of 2 is raised to 4, and an empty title
  // becomes Dot Graph. The interactive and transparent rows each add one line right after the
  // opening brace.
  const std::vector<HeaderRow> rows = {
      {"defaults", [] {}, "A", std::string("digraph \"A\"\n{\n") + kEdgeLine + kNodeLine},
      {"empty font name", [] { Config_getString("DOT_FONTNAME") = ""; }, "A",
       std::string("digraph \"A\"\n{\n") + kEdgeLine + kNodeLine},
      {"font size below 4", [] { Config_getInt("DOT_FONTSIZE") = 2; }, "A",
       "digraph \"A\"\n{\n"
       "  edge [fontname=\"Helvetica\",fontsize=\"4\",labelfontname=\"Helvetica\","
       "labelfontsize=\"4\"];\n"
       "  node [fontname=\"Helvetica\",fontsize=\"4\",shape=record];\n"},
      {"other font", [] { Config_getString("DOT_FONTNAME") = "FreeSans"; }, "A",
       "digraph \"A\"\n{\n"
       "  edge [fontname=\"FreeSans\",fontsize=\"10\",labelfontname=\"FreeSans\","
       "labelfontsize=\"10\"];\n"
       "  node [fontname=\"FreeSans\",fontsize=\"10\",shape=record];\n"},
      {"empty title", [] {}, "", std::string("digraph \"Dot Graph\"\n{\n") + kEdgeLine + kNodeLine},
      {"title with markup", [] {}, "a<b&\"c\"",
       std::string("digraph \"a&lt;b&amp;&quot;c&quot;\"\n{\n") + kEdgeLine + kNodeLine},
      {"interactive svg", [] { Config_getBool("INTERACTIVE_SVG") = true; }, "A",
       std::string("digraph \"A\"\n{\n // INTERACTIVE_SVG=YES\n") + kEdgeLine + kNodeLine},
      {"transparent", [] { Config_getBool("DOT_TRANSPARENT") = true; }, "A",
       std::string("digraph \"A\"\n{\n  bgcolor=\"transparent\";\n") + kEdgeLine + kNodeLine},
  };
  for (const HeaderRow &row : rows)
  {
    // Defaults first, then the kept settings, then the options of the row. Running setOptions
    // before init would lose its changes, and without the reset the font of an earlier row would
    // still be used.
    Config::instance()->init();
    DotSettings::reset();
    row.setOptions();
    EXPECT_EQ(written([&](FTextStream &t) { writeGraphHeader(t, row.title); }), row.expected)
        << row.name;
  }
  EXPECT_EQ(written([](FTextStream &t) { writeGraphFooter(t); }), "}\n");
}

TEST_F(HeaderTest, FontIsReadOncePerRun)
{
  Config_getString("DOT_FONTNAME") = "FreeSans";
  EXPECT_EQ(getDotFontName(), QCString("FreeSans"));
  Config_getString("DOT_FONTNAME") = "Courier";
  Config_getInt("DOT_FONTSIZE") = 20;
  EXPECT_EQ(getDotFontName(), QCString("FreeSans"));
  // The size was changed before it was first asked for in this test, and still the default 10
  // comes back: reading the font name has already fixed the size too.
  EXPECT_EQ(getDotFontSize(), 10);
}

// --- checksum files --------------------------------------------------------------------

class Md5FileTest : public GraphTest
{
protected:
  // Googletest makes a new fixture object for each test, so each one starts with an empty
  // directory.
  TempDir dir;
  // Path without extension, as the checksum functions expect it; they add .md5 themselves, which
  // gives the file named by md5Name.
  QCString base() const { return QCString((dir / "graph").c_str()); }
  std::string md5Name() const { return dir / "graph.md5"; }
};

// Thirty-two hexadecimal digits, the length of an MD5 checksum in text form. The functions only
// compare or store it, so it need not belong to any text.
const char *kDigest = "0123456789abcdef0123456789abcdef";

// A true result means that a new picture is needed. Despite its name the function must not write
// the new checksum: if making the picture failed after that, the next run would wrongly take the
// old picture as current.
TEST_F(Md5FileTest, StaleOrMissingDigestIsReportedAndLeftAlone)
{
  struct Row
  {
    const char *name;
    bool present;
    std::string stored;
  };
  // The 31-byte row agrees with the checksum in each digit it has, so it shows that a file which
  // is too short never counts as a match.
  const std::vector<Row> rows = {
      {"no file", false, ""},
      {"31 bytes", true, std::string(kDigest).substr(0, 31)},
      {"other digits", true, "ffffffffffffffffffffffffffffffff"},
      {"empty file", true, ""},
  };
  for (const Row &row : rows)
  {
    // Removes what the row before left behind, which matters for a row that needs the file to be
    // absent.
    std::remove(md5Name().c_str());
    if (row.present) dir.write("graph.md5", row.stored);
    EXPECT_TRUE(checkAndUpdateMd5Signature(base(), kDigest)) << row.name;
    // the new digest is stored only once the picture was made
    if (row.present)
      EXPECT_EQ(TempDir::read(md5Name()), row.stored) << row.name;
    else
      EXPECT_FALSE(std::filesystem::exists(md5Name())) << row.name;
  }
}

TEST_F(Md5FileTest, StoredDigestIsExactlyThirtyTwoBytesAndThenMatches)
{
  // The old content is longer than 32 bytes, so a writer that did not shorten the file would leave
  // a rest behind the checksum.
  dir.write("graph.md5", "a much longer text than any digest, with a line end\n");
  ASSERT_TRUE(writeMd5Signature(base(), kDigest));
  EXPECT_EQ(TempDir::read(md5Name()), kDigest);
  EXPECT_FALSE(checkAndUpdateMd5Signature(base(), kDigest));
  EXPECT_EQ(TempDir::read(md5Name()), kDigest);
  // one more byte after the digest does not count
  dir.write("graph.md5", std::string(kDigest) + "\n");
  // Only the first 32 bytes are compared, so a file of 33 bytes still matches.
  EXPECT_FALSE(checkAndUpdateMd5Signature(base(), kDigest));
}

TEST_F(Md5FileTest, UnwritableDigestFileIsReportedToTheCaller)
{
  QCString inMissingDir((dir / "no/such/dir/graph").c_str());
  EXPECT_FALSE(writeMd5Signature(inMissingDir, kDigest));
  // Where no checksum can be read, the answer is that a new picture is needed, the same as for a
  // missing file.
  EXPECT_TRUE(checkAndUpdateMd5Signature(inMissingDir, kDigest));
}

TEST_F(Md5FileTest, RemoveDotGraphFollowsDotCleanup)
{
  std::string dotFile = dir.write("g.dot", "digraph {}\n");
  Config_getBool("DOT_CLEANUP") = false;
  removeDotGraph(dotFile.c_str());
  EXPECT_TRUE(std::filesystem::exists(dotFile));
  // The first removeDotGraph call has read DOT_CLEANUP and its value is kept. Without this reset
  // the change to true would go unnoticed and the file would stay.
  DotSettings::reset();
  Config_getBool("DOT_CLEANUP") = true;
  removeDotGraph(dotFile.c_str());
  EXPECT_FALSE(std::filesystem::exists(dotFile));
}

// --- the PNG check ---------------------------------------------------------------------

TEST_F(Md5FileTest, PngCheckMessages)
{
  const std::string notPng = "Image `%s' produced by dot is not a valid PNG!\nYou should either "
                             "select a different format (DOT_IMAGE_FORMAT in the config file) or "
                             "install a more recent version of graphviz (1.7+)\n";
  struct Row
  {
    const char *name;
    const char *format;
    bool present;
    std::string content;
    std::string message; // %s stands for the file name
  };
  // The check needs four bytes and looks at the second to fourth: GIF89a has IF8 there and fails,
  // xPNG passes although its first byte is wrong, and a file of three bytes gives the read error.
  // The svg row has no file at all and must stay silent.
  const std::vector<Row> rows = {
      {"missing", "png", false, "", "Error: Could not open image `%s' generated by dot!\n"},
      {"short", "png", true, "\x89PN", "Error: Could not read image `%s' generated by dot!\n"},
      {"not png", "png", true, "GIF89a", "Error: " + notPng},
      {"png", "png", true, std::string("\x89PNG\r\n\x1a\n", 8), ""},
      {"any first byte", "png", true, "xPNG", ""},
      {"svg is not checked", "svg", false, "", ""},
  };
  for (const Row &row : rows)
  {
    Config_getEnum("DOT_IMAGE_FORMAT") = row.format;
    std::string name = dir / "img.png";
    // The missing and svg rows depend on this, because earlier rows leave a picture under the same
    // name.
    std::remove(name.c_str());
    if (row.present) dir.write("img.png", row.content);
    testing::internal::CaptureStderr();
    checkDotResult(name.c_str());
    std::string out = testing::internal::GetCapturedStderr();
    std::string expected = row.message;
    size_t pos = expected.find("%s");
    // A row that expects no output has no placeholder, and its empty text is compared as it is.
    if (pos != std::string::npos) expected.replace(pos, 2, name);
    EXPECT_EQ(out, expected) << row.name;
  }
}

// --- renumbering and change detection ---------------------------------------------------

class ChangeTest : public GraphTest
{
protected:
  /** A class with a base and a used class, its nodes numbered from \a first. */
  DotNode *classNet(int first)
  {
    // Helper is reached both from the root and through Base. A correct text therefore contains the
    // node once and two edges to it.
    DotNode *root = node(first, "Derived", "", "", true);
    DotNode *base = node(first + 1, "Base", "$classBase", "The base.");
    DotNode *used = node(first + 2, "Helper", "$classHelper");
    link(root, base, 0);
    link(root, used, 3, 0, "m_helper");
    link(base, used, 3, 0, "m_shared");
    return root;
  }
  // Makes the collaboration text of a net for bitmap output and returns it; the checksum is handed
  // out through md5 if a pointer is given.
  std::string text(DotNode *root, bool lrRank = false, QCString *md5 = nullptr)
  {
    QCString s;
    QCString sig = computeMd5Signature(root, DotNode::Collaboration, BITMAP, lrRank, false, true,
                                       "Derived", s);
    if (md5) *md5 = sig;
    return s.str();
  }
};

TEST_F(ChangeTest, SameNetGivesSameTextWhateverItsNodeNumbers)
{
  DotNode *other = node(1, "Other");
  link(other, node(2, "More"));
  // Another graph is written first, to show that its numbers do not carry over into the next one.
  text(other);
  QCString md5a, md5b;
  // The nets are numbered 500 to 502 and 17 to 19. Both come out as 1 to 3, given in the order in
  // which the nodes are met.
  std::string a = text(classNet(500), false, &md5a);
  std::string b = text(classNet(17), false, &md5b);
  EXPECT_EQ(a, b);
  EXPECT_EQ(md5a, md5b);
  EXPECT_EQ(md5a.length(), 32u);
  const std::string header = "digraph \"Derived\"\n{\n" + std::string(kEdgeLine) + kNodeLine;
  // The order is depth first: after the edge to Base comes Base with everything below it. Helper
  // is thus met through Base and becomes Node3 there, and the second edge of the root follows last
  // without writing Helper again.
  EXPECT_EQ(a, header + "  Node1 [label=\"Derived\",height=0.2,width=0.4,color=\"black\", "
                        "fillcolor=\"grey75\", style=\"filled\" fontcolor=\"black\"];\n"
                        "  Node2 -> Node1 [dir=\"back\",color=\"midnightblue\",fontsize=\"10\","
                        "style=\"solid\",fontname=\"Helvetica\"];\n"
                        "  Node2 [label=\"Base\",height=0.2,width=0.4,color=\"black\", "
                        "fillcolor=\"white\", style=\"filled\",URL=\"$classBase.html\","
                        "tooltip=\"The base.\"];\n"
                        "  Node3 -> Node2 [dir=\"back\",color=\"darkorchid3\",fontsize=\"10\","
                        "style=\"solid\",label=\" m_shared\" ,fontname=\"Helvetica\"];\n"
                        "  Node3 [label=\"Helper\",height=0.2,width=0.4,color=\"black\", "
                        "fillcolor=\"white\", style=\"filled\",URL=\"$classHelper.html\"];\n"
                        "  Node3 -> Node1 [dir=\"back\",color=\"darkorchid3\",fontsize=\"10\","
                        "style=\"solid\",label=\" m_helper\" ,fontname=\"Helvetica\"];\n"
                        "}\n");
  // Each graph text clears the numbering table when it is done, so nothing is left for the next
  // graph.
  EXPECT_EQ(reNumberTableSize(), 0u);
}

TEST_F(ChangeTest, StoredDigestMeansNoNewPicture)
{
  TempDir dir;
  QCString base((dir / "classDerived_coll_graph").c_str());
  QCString md5;
  // No checksum is stored yet, so a picture is needed. The graph file is written and the new
  // checksum handed back through the last argument.
  EXPECT_TRUE(updateDotGraph(classNet(40), DotNode::Collaboration, base, BITMAP, false, false, true,
                             "Derived", &md5));
  EXPECT_EQ(TempDir::read(dir / "classDerived_coll_graph.dot"), text(classNet(60)));
  EXPECT_FALSE(std::filesystem::exists(dir / "classDerived_coll_graph.md5"));
  // Stands where a run has made the picture. Only from here on does the stored checksum vouch for
  // it.
  ASSERT_TRUE(writeMd5Signature(base, md5));
  // Numbered from 80 instead of 40, the net still gives the same text and hence the stored
  // checksum.
  EXPECT_FALSE(updateDotGraph(classNet(80), DotNode::Collaboration, base, BITMAP, false, false,
                              true, "Derived"));
  // a changed net asks for a new picture again
  DotNode *changed = classNet(100);
  // One more child adds a node and an edge to the text, so the checksum no longer fits.
  link(changed, node(200, "Extra"));
  EXPECT_TRUE(
      updateDotGraph(changed, DotNode::Collaboration, base, BITMAP, false, false, true, "Derived"));
}

TEST_F(ChangeTest, TableGrowsByHalfPlusFive)
{
  // With false the number passes through unchanged and no table is set up.
  EXPECT_EQ(reNumberNode(250, false), 250);
  EXPECT_EQ(reNumberTableSize(), 0u);
  EXPECT_EQ(reNumberNode(250, true), 1);
  // The size comes from the number asked for: 250 * 3 / 2 + 5 = 380.
  EXPECT_EQ(reNumberTableSize(), 380u);
  EXPECT_EQ(reNumberNode(3, true), 2);
  // A number seen before keeps its result and uses up no new one, which is why the next new node
  // gets 3.
  EXPECT_EQ(reNumberNode(250, true), 1);
  // A table of 380 entries ends at index 379, so 380 is the smallest number that makes it grow.
  // The results given earlier must survive the growth.
  EXPECT_EQ(reNumberNode(380, true), 3);
  EXPECT_EQ(reNumberTableSize(), 575u); // 380 * 3 / 2 + 5
  resetReNumbering();
  EXPECT_EQ(reNumberTableSize(), 0u);
  // The reset starts the count again too: node 3 had 2 before and gets 1 now.
  EXPECT_EQ(reNumberNode(3, true), 1);
}

TEST_F(ChangeTest, RankDirectionIsPartOfTheText)
{
  QCString md5Plain, md5Lr;
  std::string plain = text(classNet(1), false, &md5Plain);
  std::string lr = text(classNet(1), true, &md5Lr);
  EXPECT_EQ(plain.find("rankdir"), std::string::npos);
  std::string header = "digraph \"Derived\"\n{\n" + std::string(kEdgeLine) + kNodeLine;
  const std::string rankLine = "  rankdir=\"LR\";\n";
  // The direction line comes directly after the font lines, so header and line together have to be
  // the beginning of the text.
  EXPECT_EQ(lr.substr(0, header.size() + rankLine.size()), header + rankLine);
  EXPECT_NE(md5Plain, md5Lr);
}

TEST_F(ChangeTest, OptionsOfTheHeaderChangeEveryDigest)
{
  // Returns the checksums of two unrelated nets, so that a change is seen to act through the
  // header and not through one particular net.
  auto digests = [&]
  {
    QCString a, b;
    text(classNet(1), false, &a);
    DotNode *small = node(10, "Single");
    text(small, false, &b);
    return std::vector<QCString>{a, b};
  };
  std::vector<QCString> plain = digests();
  const std::vector<std::pair<const char *, std::function<void()>>> changes = {
      {"INTERACTIVE_SVG", [] { Config_getBool("INTERACTIVE_SVG") = true; }},
      {"DOT_FONTNAME", [] { Config_getString("DOT_FONTNAME") = "FreeSans"; }},
  };
  for (const auto &change : changes)
  {
    Config::instance()->init();
    // Taking the plain checksums has already read the font. Without the reset FreeSans would not
    // reach the header and both comparisons would fail.
    DotSettings::reset();
    change.second();
    std::vector<QCString> changed = digests();
    EXPECT_NE(changed[0], plain[0]) << change.first;
    EXPECT_NE(changed[1], plain[1]) << change.first;
  }
}

TEST_F(ChangeTest, InheritanceGraphAddsTheDerivedPartOnce)
{
  DotNode *root = node(10, "Mid", "", "", true);
  DotNode *base = node(20, "Base", "$classBase");
  DotNode *derived = node(30, "Derived", "$classDerived");
  DotNode *hidden = node(40, "Hidden", "$classHidden");
  hidden->markAsVisible(false);
  link(root, base, 0);
  // The root is the child in this link, so Derived lies on its parent side. That side is drawn
  // only because the call below asks for it with its fifth argument, which the text helper passes
  // as false.
  link(derived, root, 1);
  link(hidden, root, 2);
  QCString s;
  computeMd5Signature(root, DotNode::Inheritance, EPS, false, true, true, "Mid", s);
  std::string header = "digraph \"Mid\"\n{\n" + std::string(kEdgeLine) + kNodeLine;
  // The parent side follows the child side and continues its numbers: Base is Node2, Derived is
  // Node3, and the hidden parent gets neither a node nor an edge. The edges carry no fontname,
  // unlike those for bitmap output.
  EXPECT_EQ(s.str(), header +
                         "  Node1 [label=\"Mid\",height=0.2,width=0.4,color=\"black\", "
                         "fillcolor=\"grey75\", style=\"filled\" fontcolor=\"black\"];\n"
                         "  Node2 -> Node1 [dir=\"back\",color=\"midnightblue\",fontsize=\"10\","
                         "style=\"solid\"];\n"
                         "  Node2 [label=\"Base\",height=0.2,width=0.4,color=\"black\", "
                         "fillcolor=\"white\", style=\"filled\",URL=\"$classBase.html\"];\n"
                         "  Node1 -> Node3 [dir=\"back\",color=\"darkgreen\",fontsize=\"10\","
                         "style=\"solid\"];\n"
                         "  Node3 [label=\"Derived\",height=0.2,width=0.4,color=\"black\", "
                         "fillcolor=\"white\", style=\"filled\",URL=\"$classDerived.html\"];\n"
                         "}\n");
}

TEST_F(ChangeTest, CallGraphsPointFromParentToChild)
{
  DotNode *root = node(5, "f", "", "", true);
  link(root, node(6, "g", "$file#a1"), 0);
  QCString s;
  computeMd5Signature(root, DotNode::CallGraph, EPS, true, false, false, "", s);
  // With the back direction turned off, the edge runs from parent to child and has no dir
  // attribute. In the inheritance text the same kind of edge is written as Node2 -> Node1 with dir
  // set to back.
  EXPECT_NE(s.str().find("  Node1 -> Node2 [color=\"midnightblue\",fontsize=\"10\","
                         "style=\"solid\"];\n"),
            std::string::npos)
      << s.str();
}

TEST_F(ChangeTest, NodeListOrdersByLabelIgnoringCase)
{
  DotNodeList list;
  DotNode *beta = node(1, "beta");
  DotNode *alphaUpper = node(2, "Alpha");
  DotNode *alphaLower = node(3, "alpha");
  list.inSort(beta);
  list.inSort(alphaUpper);
  list.inSort(alphaLower);
  ASSERT_EQ(list.count(), 3u);
  // The labels alpha and Alpha are equal when case is ignored, and the one inserted later goes in
  // front of its equal.
  EXPECT_EQ(list.at(0), alphaLower);
  EXPECT_EQ(list.at(1), alphaUpper);
  EXPECT_EQ(list.at(2), beta);
  // after an append the place is searched from the front
  DotNodeList mixed;
  // Appending does not sort, so the list holds beta before Alpha when the sorted insert begins.
  // The new node goes before the first entry that is not smaller, which is beta at index 0.
  mixed.append(beta);
  mixed.append(alphaUpper);
  mixed.inSort(alphaLower);
  EXPECT_EQ(mixed.at(0), alphaLower);
}

} // namespace
