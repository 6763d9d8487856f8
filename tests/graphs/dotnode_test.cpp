// Graph nodes: node and edge statements, label escaping, the walk over a net and its
// release.

#include <string>

#include "graphfixture.h"

using namespace graphtest;

namespace
{

class NodeTest : public GraphTest
{
};

// The attributes of an ordinary linked box: black border and white fill, neither root nor
// truncated. Rows that differ in colour or fill spell out their text instead.
const char *kLinked =
    ",height=0.2,width=0.4,color=\"black\", fillcolor=\"white\", style=\"filled\"";

TEST_F(NodeTest, BoxStatements)
{
  // One node with the options it is written under and the exact statement expected. The url is in
  // the node's internal form, with "$" before the page name and no extension.
  struct Row
  {
    const char *name;
    std::function<void()> setOptions;
    const char *label, *url, *tip;
    bool root, truncated;
    std::string expected;
  };
  // The extension goes before a "#", so "$classA#a1" becomes "$classA.html#a1", and text before
  // the "$" is kept in front. The root loses its URL and tooltip although both are given. A
  // truncated node is red when it has a link and grey when it has none. Quotes and markup in a URL
  // are percent-encoded, for example "<b>" as "%3Cb%3E", whereas in a label the angle brackets get
  // a backslash.
  const std::vector<Row> rows = {
      {"linked", [] {}, "A", "$classA", "A brief text.", false, false,
       "  Node3 [label=\"A\",height=0.2,width=0.4,color=\"black\", fillcolor=\"white\", "
       "style=\"filled\",URL=\"$classA.html\",tooltip=\"A brief text.\"];\n"},
      {"root", [] {}, "R", "$classR", "Tip.", true, false,
       "  Node3 [label=\"R\",height=0.2,width=0.4,color=\"black\", fillcolor=\"grey75\", "
       "style=\"filled\" fontcolor=\"black\"];\n"},
      {"anchor", [] {}, "a1", "$classA#a1", "", false, false,
       std::string("  Node3 [label=\"a1\"") + kLinked + ",URL=\"$classA.html#a1\"];\n"},
      {"external", [] {}, "B", "ext$classB", "", false, false,
       std::string("  Node3 [label=\"B\"") + kLinked + ",URL=\"ext$classB.html\"];\n"},
      {"transparent", [] { Config_getBool("DOT_TRANSPARENT") = true; }, "A", "$classA", "", false,
       false, "  Node3 [label=\"A\",height=0.2,width=0.4,color=\"black\",URL=\"$classA.html\"];\n"},
      {"linked truncated", [] {}, "T", "$classT", "", false, true,
       "  Node3 [label=\"T\",height=0.2,width=0.4,color=\"red\", fillcolor=\"white\", "
       "style=\"filled\",URL=\"$classT.html\"];\n"},
      {"unlinked truncated", [] {}, "U", "", "", false, true,
       "  Node3 [label=\"U\",height=0.2,width=0.4,color=\"grey75\", fillcolor=\"white\", "
       "style=\"filled\"];\n"},
      {"a tag file's name with quotes stays inside the URL", [] {}, "E",
       "ext$a\",label=\"X\\#q\"", "", false, false,
       std::string("  Node3 [label=\"E\"") + kLinked +
           ",URL=\"ext$a%22,label=%22X\\\\.html#q%22\"];\n"},
      {"a tag file's name with markup cannot break the graph tool's SVG", [] {}, "E",
       "ext$a<b>&c", "", false, false,
       std::string("  Node3 [label=\"E\"") + kLinked + ",URL=\"ext$a%3Cb%3E%26c.html\"];\n"},
      {"escapes", [] {}, "A<B>", "", "say \"hi\" <b> C:\\", false, false,
       "  Node3 [label=\"A\\<B\\>\",height=0.2,width=0.4,color=\"grey75\", fillcolor=\"white\", "
       "style=\"filled\",tooltip=\"say \\\"hi\\\" <b> C:\\\\\"];\n"},
  };
  for (const Row &row : rows)
  {
    // Restores the default options before a row sets its own; otherwise the transparent setting
    // would carry over into the rows after it.
    Config::instance()->init();
    DotSettings::reset();
    row.setOptions();
    // The constructor takes the tooltip before the url, the reverse of the order in Row.
    DotNode n(3, row.label, row.tip, row.url, row.root);
    EXPECT_EQ(written([&](FTextStream &t)
                      { n.writeBox(t, DotNode::Collaboration, BITMAP, row.truncated); }),
              row.expected)
        << row.name;
  }
}

TEST_F(NodeTest, EdgeStatements)
{
  // One edge from parent to child with its drawing flags. The numbers for colour and style are
  // indexes: 0 gives midnightblue and 3 darkorchid3, style 0 is solid and 1 dashed.
  struct Row
  {
    const char *name;
    bool uml;
    DotNode::GraphType gt;
    GraphOutputFormat format;
    int color, style;
    const char *label;
    bool topDown, pointBack;
    std::string attrs; // between the brackets
  };
  const std::string fn = ",fontname=\"Helvetica\"";
  // EPS output leaves out the font name. Without pointBack the dir attribute disappears. The UML
  // look has its own values, so colour 3 with style 1 turns from dashed darkorchid3 into solid
  // grey25 with a diamond, and inheritance gets an open arrow at whichever end it points to. An
  // include graph keeps the ordinary form even with the UML look on.
  const std::vector<Row> rows = {
      {"top down", false, DotNode::Inheritance, BITMAP, 0, 0, nullptr, true, true,
       "dir=\"back\",color=\"midnightblue\",fontsize=\"10\",style=\"solid\"" + fn},
      {"bottom up", false, DotNode::Inheritance, BITMAP, 0, 0, nullptr, false, true,
       "dir=\"back\",color=\"midnightblue\",fontsize=\"10\",style=\"solid\"" + fn},
      {"eps", false, DotNode::Inheritance, EPS, 1, 0, nullptr, true, true,
       "dir=\"back\",color=\"darkgreen\",fontsize=\"10\",style=\"solid\""},
      {"usage dashed with label", false, DotNode::Collaboration, BITMAP, 3, 1, "m_a\nm_b", true,
       true,
       "dir=\"back\",color=\"darkorchid3\",fontsize=\"10\",style=\"dashed\",label=\" m_a\\nm_b\" " +
           fn},
      {"not pointing back", false, DotNode::Collaboration, BITMAP, 0, 0, nullptr, true, false,
       "color=\"midnightblue\",fontsize=\"10\",style=\"solid\"" + fn},
      {"uml inheritance", true, DotNode::Inheritance, BITMAP, 2, 0, nullptr, true, true,
       "dir=\"back\",color=\"firebrick4\",fontsize=\"10\",style=\"solid\","
       "arrowtail=\"onormal\"" +
           fn},
      {"uml usage", true, DotNode::Collaboration, BITMAP, 3, 1, "+m_a", true, true,
       "color=\"grey25\",fontsize=\"10\",style=\"solid\",label=\" +m_a\" ,"
       "arrowhead=\"odiamond\"" +
           fn},
      {"uml inheritance without pointing back", true, DotNode::Inheritance, BITMAP, 0, 0, nullptr,
       true, false,
       "color=\"midnightblue\",fontsize=\"10\",style=\"solid\",arrowhead=\"onormal\"" + fn},
      {"uml look in an include graph", true, DotNode::Dependency, BITMAP, 0, 0, nullptr, true, true,
       "dir=\"back\",color=\"midnightblue\",fontsize=\"10\",style=\"solid\"" + fn},
      {"uml colour 4", true, DotNode::Collaboration, BITMAP, 4, 0, nullptr, true, true,
       "dir=\"back\",color=\"grey75\",fontsize=\"10\",style=\"solid\"" + fn},
      {"uml colour 5", true, DotNode::Collaboration, BITMAP, 5, 0, nullptr, true, true,
       "dir=\"back\",color=\"orange\",fontsize=\"10\",style=\"solid\"" + fn},
  };
  for (const Row &row : rows)
  {
    Config::instance()->init();
    DotSettings::reset();
    // Set after the configuration is initialised, which would otherwise put the option back to its
    // default.
    Config_getBool("UML_LOOK") = row.uml;
    DotNode parent(1, "P", "", "");
    DotNode child(2, "C", "", "");
    // The first child added gets entry 0 of the parent's edge list, and that is the entry handed
    // to writeArrow below.
    parent.addChild(&child, row.color, row.style, row.label);
    // Top down names the child first, so the statement reads "Node2 -> Node1"; otherwise the
    // parent comes first. The attributes do not depend on this, as the first two rows show.
    std::string order = row.topDown ? "  Node2 -> Node1 [" : "  Node1 -> Node2 [";
    EXPECT_EQ(written(
                  [&](FTextStream &t)
                  {
                    parent.writeArrow(t, row.gt, row.format, &child, &parent.edgeInfo()[0],
                                      row.topDown, row.pointBack);
                  }),
              order + row.attrs + "];\n")
        << row.name;
  }
}

TEST_F(NodeTest, ConvertLabel)
{
  // Long names are broken with "\l", which ends a left-aligned line in the graph language. The
  // rows show a break before a capital letter, after a comma, before an underscore and before
  // "::". The 17 letters without such a place stay whole, a real line break becomes "\n", and
  // characters with a meaning in record labels get a backslash.
  const std::vector<std::pair<const char *, const char *>> rows = {
      {"QList<DotNode>", "QList\\<DotNode\\>"},
      {"SomeVeryLongClassNameWithCamelCaseParts", "SomeVeryLongClassNameWith\\lCamelCaseParts"},
      {"std::map< std::string, int >", "std::map\\< std::string,\\l int \\>"},
      {"namespace_one::namespace_two::ClassName", "namespace_one::namespace\\l_two::ClassName"},
      {"m_a\nm_b", "m_a\\nm_b"},
      {"abcdefghijklmnopq", "abcdefghijklmnopq"},
      {"aaaaaaaaaaaaaaaaaa::bbbbbbbb", "aaaaaaaaaaaaaaaaaa\\l::bbbbbbbb"},
      {"x|y{z}\"q\\", "x\\|y\\{z\\}\\\"q\\\\"},
      {"", ""},
  };
  for (const auto &row : rows)
    EXPECT_EQ(convertLabel(row.first).str(), row.second) << row.first;
  // A null label gives an empty result, the same as an empty string.
  EXPECT_TRUE(convertLabel(nullptr).isEmpty());
}

TEST_F(NodeTest, TooltipAndProtectionHelpers)
{
  // Only quotes and backslashes are escaped in a tooltip. Angle brackets stay as they are, because
  // a tooltip is not a record label.
  EXPECT_EQ(escapeTooltip("a \"b\" <c> d\\").str(), "a \\\"b\\\" <c> d\\\\");
  EXPECT_TRUE(escapeTooltip("").isEmpty());
  // One leading "+", "-", "~" or "#" is removed. A "*" is no protection mark and stays, as does a
  // name without any prefix.
  const std::vector<std::pair<const char *, const char *>> rows = {
      {"+m_a", "m_a"}, {"-m_a", "m_a"},  {"~m_a", "m_a"},
      {"#m_a", "m_a"}, {"*m_a", "*m_a"}, {"m_a", "m_a"},
  };
  for (const auto &row : rows)
    EXPECT_EQ(stripProtectionPrefix(row.first).str(), row.second) << row.first;
}

/** Statement lines of a walk from \a start, node statements given as their label. */
std::string walk(DotNode *start, bool toChildren = true)
{
  // Writing marks the nodes it has visited, so without this a second walk over the same net would
  // find them already written.
  start->clearWriteFlag();
  std::string s =
      written([&](FTextStream &t)
              { start->write(t, DotNode::Dependency, EPS, false, toChildren, false, false); });
  std::string out;
  size_t pos = 0;
  // Shortens every statement to its core: `  Node1 [label="a",...` becomes "Node1=a; " and `
  // Node1 -> Node2 [...` becomes "Node1 -> Node2; ". The 2 skips the indent and the 7 is the
  // length of `label="`.
  while (pos < s.size())
  {
    size_t e = s.find('\n', pos);
    std::string line = s.substr(pos, e - pos);
    // Only edge statements contain an arrow here, so it tells the two kinds apart. Labels used in
    // these tests must not contain one.
    size_t arrow = line.find(" -> ");
    if (arrow != std::string::npos)
      out += line.substr(2, line.find(" [") - 2) + "; ";
    else
      out += line.substr(2, line.find(" [") - 2) + "=" +
             line.substr(line.find("label=\"") + 7, line.find("\",") - line.find("label=\"") - 7) +
             "; ";
    pos = e + 1;
  }
  return out;
}

TEST_F(NodeTest, WalkWritesEveryNodeOnceAndEveryEdgeAtItsParent)
{
  // a diamond: both edges into the shared node, its box once
  DotNode *a = node(1, "a");
  DotNode *b = node(2, "b");
  DotNode *c = node(3, "c");
  DotNode *d = node(4, "d");
  // The order of the links fixes the order of the walk. It goes depth first, so Node4 is written
  // below Node2, and when Node3 reaches it later only the edge is added.
  link(a, b);
  link(a, c);
  link(b, d);
  link(c, d);
  EXPECT_EQ(walk(a), "Node1=a; Node1 -> Node2; Node2=b; Node2 -> Node4; Node4=d; Node1 -> Node3; "
                     "Node3=c; Node3 -> Node4; ");
  // a second pass after clearing the marks writes the same again
  EXPECT_EQ(walk(a), walk(a));
  // upwards from d through the parents
  EXPECT_EQ(walk(d, false), "Node4=d; Node4 -> Node2; Node2=b; Node2 -> Node1; Node1=a; "
                            "Node4 -> Node3; Node3=c; Node3 -> Node1; ");
}

TEST_F(NodeTest, InvisibleNodesStopTheWalk)
{
  DotNode *a = node(1, "a");
  DotNode *hidden = node(2, "hidden");
  DotNode *behind = node(3, "behind");
  // Hides the middle node only. The node behind it remains visible but cannot be reached, and the
  // edge to the hidden node is left out too.
  hidden->markAsVisible(false);
  link(a, hidden);
  link(hidden, behind);
  EXPECT_EQ(walk(a), "Node1=a; ");
  a->markAsVisible(false);
  // An invisible start writes nothing at all, not even its own box.
  EXPECT_EQ(walk(a), "");
}

TEST_F(NodeTest, NodeThatIsItsOwnChild)
{
  DotNode *self = node(7, "self");
  link(self, self);
  // The node must be marked as written before its children are visited, or the walk would call
  // itself without end. The edge to itself is still written.
  EXPECT_EQ(walk(self), "Node7=self; Node7 -> Node7; ");
}

TEST_F(NodeTest, MarksAndDistance)
{
  DotNode *n = node(1, "n");
  // A new node starts at 1000, and setDistance keeps the smaller value: after 3, the call with 5
  // changes nothing. The result is therefore the shortest distance seen.
  EXPECT_EQ(n->distance(), 1000);
  n->setDistance(3);
  n->setDistance(5);
  EXPECT_EQ(n->distance(), 3);
  // Truncation has three states: until markAsTruncated is called the answer is unknown, which
  // differs from a definite no.
  EXPECT_EQ(n->isTruncated(), DotNode::Unknown);
  n->markAsTruncated(false);
  EXPECT_EQ(n->isTruncated(), DotNode::Untruncated);
  DotNode *c = node(2, "c");
  // Adding the same child again makes another edge instead of replacing the first. The label
  // colour follows the edge colour, here 5, unless it is given itself.
  n->addChild(c, 5, 1, "lab", "url");
  n->addChild(c);
  ASSERT_EQ(n->edgeInfo().size(), 2u);
  EXPECT_EQ(n->edgeInfo()[0].m_labColor, 5);
  EXPECT_EQ(n->edgeInfo()[0].m_url, QCString("url"));
  // The defaulted call uses colour 3, the one for usage edges.
  EXPECT_EQ(n->edgeInfo()[1].m_color, 3);
  // An explicit last argument separates the two colours: the edge has colour 0 and its label
  // colour 2.
  n->addChild(c, 0, 0, nullptr, nullptr, 2);
  EXPECT_EQ(n->edgeInfo()[2].m_labColor, 2);
}

TEST_F(NodeTest, ColouringAndDocumentedNodeSearch)
{
  DotNode *a = node(1, "a");
  DotNode *b = node(2, "b");
  DotNode *c = node(3, "c", "$classC");
  DotNode *apart = node(4, "apart", "$classApart");
  b->markAsVisible(false);
  c->markAsVisible(false);
  // b is a child of both a and c, so c can be reached from a only by going down to b and then up
  // to its other parent.
  link(a, b);
  link(c, b);
  // The start node gets its id by hand; the call after it spreads the id to the connected nodes
  // and makes them visible again.
  a->setSubgraphId(9);
  a->colorConnectedNodes(9);
  EXPECT_EQ(b->subgraphId(), 9);
  EXPECT_EQ(c->subgraphId(), 9);
  EXPECT_TRUE(b->isVisible() && c->isVisible());
  EXPECT_EQ(apart->subgraphId(), -1);
  // c is the first connected node with a link. "apart" has one as well but is not joined to a, so
  // it keeps the id -1 and is not found.
  EXPECT_EQ(a->findDocNode(), c);
  // A node without neighbours and without a link gives null.
  EXPECT_EQ(node(5, "lonely")->findDocNode(), nullptr);
}

TEST_F(NodeTest, ReleaseFreesEveryConnectedNodeOnce)
{
  // Freed through deleteNodes only; the sanitizers report a double free or a leak.
  {
    // Allocated directly, since deleteNodes takes over the ownership. Being its own child and
    // parent, the node is met again from both sides and must still be freed once.
    DotNode *self = new DotNode(1, "self", "", "");
    self->addChild(self);
    self->addParent(self);
    DotNode::deleteNodes(self);
  }
  {
    DotNode *a = new DotNode(1, "a", "", "");
    DotNode *b = new DotNode(2, "b", "", "");
    DotNode *c = new DotNode(3, "c", "", "");
    DotNode *d = new DotNode(4, "d", "", "");
    link(a, b);
    link(a, c);
    link(b, d);
    link(c, d);
    DotNode::deleteNodes(d); // from any node of the net
  }
  {
    // shared nodes reached through parents and children, a cycle and a double edge
    std::vector<DotNode *> n;
    // Starting from node 0, node 3 is found only as a parent of node 2, and node 5 only as a
    // parent of node 4. All six are freed only if the walk follows both directions.
    for (int i = 0; i < 6; i++)
      n.push_back(new DotNode(i, "n", "", ""));
    link(n[0], n[1]);
    link(n[0], n[1]);
    link(n[1], n[2]);
    link(n[2], n[0]);
    link(n[3], n[2]);
    link(n[3], n[4]);
    link(n[5], n[4]);
    DotNode::deleteNodes(n[0]);
  }
  // Null is accepted and does nothing.
  DotNode::deleteNodes(nullptr);
}

TEST_F(NodeTest, OwningNodeListFreesItsEntries)
{
  DotNodeList list;
  // Makes the list the owner of its entries; the raw pointers passed in below are not deleted by
  // the test.
  list.setAutoDelete(true);
  // Insertion sorts by label, so "a", put in after "b", ends up at position 0.
  list.inSort(new DotNode(1, "b", "", ""));
  list.inSort(new DotNode(2, "a", "", ""));
  EXPECT_EQ(list.at(0)->label(), QCString("a"));
  list.clear();
  EXPECT_EQ(list.count(), 0u);
  // Left in the list on purpose: this entry has to be freed when the list itself is destroyed,
  // where the others were freed by clear.
  list.append(new DotNode(3, "c", "", ""));
}

} // namespace
