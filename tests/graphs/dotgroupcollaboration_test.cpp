// Group collaboration graphs: which groups become nodes, the edges between them and their
// labels, the graph title, and the page markup around the picture.

#include <memory>
#include <string>
#include <vector>

#include "classdef.h"
#include "dot.h"
#include "filenames.h"
#include "foundation/tempdir_fixture.h"
#include "graphfixture.h"
#include "groupdef.h"
#include "memberdef.h"
#include "memberlist.h"

using namespace graphtest;

namespace
{

/** Groups, classes and functions of one case; items are put into groups on both sides. */
struct World
{
  // World owns every object it makes, and the raw pointers handed out stay valid when the vectors
  // grow, because only the owning pointers move. They end with World, so a graph has to be built
  // and used while it lives. Fields are destroyed in reverse order, which lets members and classes
  // go before the groups they point to.
  std::vector<std::unique_ptr<GroupDef>> groups;
  std::vector<std::unique_ptr<ClassDef>> classes;
  std::vector<std::unique_ptr<MemberDef>> members;

  // Without a title the name serves as the title, so the node of such a group is labelled with its
  // name.
  GroupDef *group(const char *name, const char *title = nullptr)
  {
    groups.push_back(std::make_unique<GroupDef>("g.h", 1, name, title ? title : name));
    return groups.back().get();
  }
  // Both directions are set, because the cases build graphs from the parent as well as from the
  // nested group.
  void nest(GroupDef *parent, GroupDef *child)
  {
    parent->addGroup(child);
    child->makePartOfGroup(parent);
  }
  // Puts one class into all the given groups. Two groups in the list make it a shared item, while
  // one group leaves it without any partner to draw an edge to.
  void cls(const char *name, const std::vector<GroupDef *> &in)
  {
    classes.push_back(std::make_unique<ClassDef>("a.h", 1, 1, name, ClassDef::Class));
    for (GroupDef *g : in)
    {
      g->addClass(classes.back().get());
      classes.back()->makePartOfGroup(g);
    }
  }
  // The function counterpart of cls. The member has no class of its own and goes straight into the
  // group's list of all members, besides being told of the group itself.
  void func(const std::string &name, const std::vector<GroupDef *> &in)
  {
    members.push_back(std::make_unique<MemberDef>("a.h", 1, 1, "void", name.c_str(), "()", nullptr,
                                                  Public, Normal, false, Member,
                                                  MemberType_Function, nullptr, nullptr));
    for (GroupDef *g : in)
    {
      g->getAllMembers()->append(members.back().get());
      members.back()->makePartOfGroup(g);
    }
  }
};

/** The edge lines of a graph text. */
std::string edgeLines(const std::string &text)
{
  std::string out;
  size_t p = 0;
  // Lines keep their line breaks and their order, so a comparison with the result also fixes the
  // order in which edges are written. The text has to end in a line break.
  while (p < text.size())
  {
    size_t e = text.find('\n', p);
    std::string line = text.substr(p, e - p + 1);
    if (line.find("->") != std::string::npos) out += line;
    p = e + 1;
  }
  return out;
}

// Builds the expected statement for one edge. With a label, edge(0, 1, "Shared", "orange", false)
// gives `  Node0->Node1 [shape=plaintext, label="Shared", color="orange", dir="none",
// style="dashed"];`. An empty label leaves out the whole attribute, and a nesting edge is solid
// with its arrow at the tail.
std::string edge(int from, int to, const std::string &label, const char *color, bool hier)
{
  return "  Node" + std::to_string(from) + "->Node" + std::to_string(to) + " [shape=plaintext" +
         (label.empty() ? "" : ", label=\"" + label + "\"") + ", color=\"" + color + "\", " +
         (hier ? "dir=\"back\", style=\"solid\"" : "dir=\"none\", style=\"dashed\"") + "];\n";
}

class GroupGraphTest : public GraphTest
{
};

} // namespace

TEST_F(GroupGraphTest, NodesAndEdges)
{
  // The separator is a backslash followed by the letter n, as it stands in the graph text, not a
  // real line break: f0\nf1 and so on up to f9.
  std::string tenNames;
  for (int i = 0; i < 10; i++)
    tenNames += (i ? "\\n" : "") + std::string("f") + std::to_string(i);
  struct Case
  {
    const char *what;
    // Fills an empty World and returns the group whose graph is to be drawn. That group becomes
    // Node0 whatever the order of creation.
    std::function<GroupDef *(World &)> build;
    bool trivial;
    // The complete edge text in the order written, so an additional edge fails the case as much as
    // a missing one.
    std::string edges;
  };
  const std::vector<Case> cases = {
      {"a group on its own", [](World &w) { return w.group("g"); }, true, ""},
      {"a nested group: an edge from the parent",
       [](World &w)
       {
         // p is made first, yet the graph starts at g: g is Node0 and the parent Node1. The edge
         // still runs from the parent to the nested group, hence 1 to 0.
         GroupDef *p = w.group("p"), *g = w.group("g");
         w.nest(p, g);
         return g;
       },
       false, edge(1, 0, "", "midnightblue", true)},
      {"the parent's view: an edge to the nested group",
       [](World &w)
       {
         GroupDef *p = w.group("p"), *g = w.group("g");
         w.nest(p, g);
         return p;
       },
       false, edge(0, 1, "", "midnightblue", true)},
      {"a class shared with another group",
       [](World &w)
       {
         // Sharing a class is what brings b into the graph. The edge starts at the group being
         // drawn and is labelled with the shared class.
         GroupDef *g = w.group("g"), *b = w.group("b");
         w.cls("Shared", {g, b});
         return g;
       },
       false, edge(0, 1, "Shared", "orange", false)},
      {"twelve functions shared: ten names and the continuation mark",
       [](World &w)
       {
         GroupDef *g = w.group("g"), *b = w.group("b");
         for (int i = 0; i < 12; i++)
           w.func("f" + std::to_string(i), {g, b});
         return g;
       },
       false, edge(0, 1, tenNames + "\\n...", "darkorchid3", false)},
      {"exactly ten functions get the mark as well",
       [](World &w)
       {
         // The mark appears as soon as ten names are in the label, not only when an eleventh has
         // been left out, so ten and twelve functions give the same text.
         GroupDef *g = w.group("g"), *b = w.group("b");
         for (int i = 0; i < 10; i++)
           w.func("f" + std::to_string(i), {g, b});
         return g;
       },
       false, edge(0, 1, tenNames + "\\n...", "darkorchid3", false)},
      {"two classes and a function: one edge per kind",
       [](World &w)
       {
         // Items of one kind share an edge and are joined in its label. The function edge comes
         // first in the text although the classes were added before it.
         GroupDef *g = w.group("g"), *b = w.group("b");
         w.cls("C1", {g, b});
         w.cls("C2", {g, b});
         w.func("f", {g, b});
         return g;
       },
       false, edge(0, 1, "f", "darkorchid3", false) + edge(0, 1, "C1\\nC2", "orange", false)},
      {"an item of this group only draws nothing",
       [](World &w)
       {
         GroupDef *g = w.group("g");
         w.cls("Mine", {g});
         w.func("mine", {g});
         return g;
       },
       true, ""},
      {"a parent that also shares a member: two edges",
       [](World &w)
       {
         // p is reached twice, as parent and through the shared function, but stays one node. The
         // two edges run in opposite directions: nesting from Node1 to Node0, sharing from Node0
         // to Node1.
         GroupDef *p = w.group("p"), *g = w.group("g");
         w.nest(p, g);
         w.func("f", {g, p});
         return g;
       },
       false, edge(1, 0, "", "midnightblue", true) + edge(0, 1, "f", "darkorchid3", false)},
  };
  for (const Case &c : cases)
  {
    // A new World for each case keeps groups of earlier rows out. It is declared before the graph,
    // so it is also destroyed after it.
    World w;
    GroupDef *gd = c.build(w);
    DotGroupCollaboration graph(gd);
    EXPECT_EQ(graph.isTrivial(), c.trivial) << c.what;
    EXPECT_EQ(edgeLines(graph.graphText(BITMAP).data()), c.edges) << c.what;
  }
}

TEST_F(GroupGraphTest, TitleIsEscapedAndTheHeaderLaysOutLeftToRight)
{
  World w;
  GroupDef *g = w.group("g", "Less < & more");
  GroupDef *b = w.group("b");
  w.cls("C", {g, b});
  DotGroupCollaboration graph(g);
  const std::string text = graph.graphText(BITMAP).data();
  // Searching backwards from position 0 can only match at the very start, so a result of 0 means
  // that the text begins with exactly this header. The title is written with "<" and "&" as
  // entities.
  EXPECT_EQ(text.rfind("digraph \"Less &lt; &amp; more\"\n{\n"
                       "  edge [fontname=\"Helvetica\",fontsize=\"10\",labelfontname=\"Helvetica\","
                       "labelfontsize=\"10\"];\n"
                       "  node [fontname=\"Helvetica\",fontsize=\"10\",shape=record];\n"
                       "  rankdir=LR;\n  Node0 [",
                       0),
            0u)
      << text;
  EXPECT_NE(text.find("  Node1 [label=\"b\""), std::string::npos) << text;
  EXPECT_EQ(text.substr(text.size() - 2), "}\n");
  // the same model gives the same text, so an unchanged graph is not drawn again
  EXPECT_EQ(DotGroupCollaboration(g).graphText(BITMAP), graph.graphText(BITMAP));
}

TEST_F(GroupGraphTest, BitmapIsWrappedInOneTableCell)
{
  TempDir tmp;
  World w;
  GroupDef *g = w.group("g");
  GroupDef *b = w.group("b");
  w.cls("C", {g, b});
  DotGroupCollaboration graph(g);
  const std::string base = g->getOutputFileBase().data();
  const std::string label = escapeCharsInString(base.c_str(), false, false).data();
  // The returned base name is checked inside the lambda, because written hands back only the text
  // of the stream.
  std::string page = written(
      [&](FTextStream &t) {
        EXPECT_EQ(graph.writeGraph(t, BITMAP, tmp.path().c_str(), "grp1.html", "../"),
                  base.c_str());
      });
  EXPECT_EQ(page, "<center><table><tr><td><img src=\"../" + base +
                      ".png\" border=\"0\" alt=\"\" usemap=\"#" + label +
                      "\"/>\n<!-- MAP 0 -->\n</td></tr></table></center>\n");
  // The file holds exactly the graph text, so a digest of the bytes read here is the one the next
  // run has to find.
  const std::string text = TempDir::read(tmp / (base + ".dot"));
  EXPECT_EQ(text, graph.graphText(BITMAP).data());

  // drawn: digest, image and map exist; the next run writes no graph file and copies the map
  writeMd5Signature((tmp / base).c_str(), md5Hex(text.data(), text.size()));
  tmp.write(base + ".png", "png");
  tmp.write(base + ".map", "<map id=\"x\" name=\"x\">\n<area href=\"$b.html\"/>\n</map>\n");
  // Removed by hand, so that a graph file found after the second write could only come from that
  // write.
  std::remove((tmp / (base + ".dot")).c_str());
  page = written([&](FTextStream &t)
                 { graph.writeGraph(t, BITMAP, tmp.path().c_str(), "grp2.html", "../"); });
  // TempDir::read answers "<missing>" for a file that is not there, which here proves that no new
  // drawing was requested.
  EXPECT_EQ(TempDir::read(tmp / (base + ".dot")), "<missing>");
  EXPECT_NE(page.find("<map name=\"" + label + "\""), std::string::npos) << page;
  EXPECT_EQ(page.find("<!-- MAP"), std::string::npos) << page;
  // The closing markup is 28 characters long including its line break, so the copied map must end
  // inside the table cell.
  EXPECT_EQ(page.substr(page.size() - 28), "</td></tr></table></center>\n");
}
