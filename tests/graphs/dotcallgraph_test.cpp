// Call and caller graphs built from members made in memory.

#include <string>

#include "classdef.h"
#include "dotcallgraph.h"
#include "foundation/tempdir_fixture.h"
#include "graphfixture.h"
#include "memberdef.h"
#include "resolve/modelfixture.h"

using namespace graphtest;

namespace
{

// Builds small call structures by hand, turns them into DotCallGraph objects, and checks nodes,
// labels, distances, visibility and written files. fn() makes a member, calls() links two of them,
// and each graph is built once the calls it shows are in place. The second constructor argument
// picks the direction: false walks from a function to what it calls, true to its callers. Tests
// find a node through DotCallGraph::uniqueId, not by its label, since overloads share a label.
// Limits and naming options are global configuration, set before the graph they are meant for is
// constructed.
class CallGraphTest : public GraphTest
{
protected:
  HandModel model;

  MemberDef *fn(Definition *scope, const char *name, bool documented = true,
                MemberType mt = MemberType_Function, const char *args = "()")
  {
    MemberDef *md = model.member(scope, mt, "void", name, args);
    // Without a brief the member counts as undocumented; its node then has an empty URL, as
    // KeysAndLinks checks.
    if (documented) md->setBriefDescription("Brief.", "f.h", 1);
    // Node keys end in the anchor, so it must be set before a graph or key is made from the
    // member.
    md->setAnchor();
    return md;
  }
  static void calls(MemberDef *from, MemberDef *to)
  {
    // Both ends are recorded, because the same calls are walked forwards by one graph and
    // backwards by an inverse one.
    from->addSourceReferences(to);
    to->addSourceReferencedBy(from);
  }
  static std::string labels(const std::vector<DotNode *> &nodes)
  {
    std::string s;
    // Keeps the order of the nodes, so a comparison with "A::g A::h" checks order as well as
    // content; an empty list gives "".
    for (const DotNode *n : nodes) s += (s.empty() ? "" : " ") + str(n->label());
    return s;
  }
};

TEST_F(CallGraphTest, Shapes)
{
  ClassDef *a = model.cls("A");
  a->setBriefDescription("Brief.", "f.h", 1);
  MemberDef *f = fn(a, "f"), *g = fn(a, "g"), *h = fn(a, "h"), *k = fn(a, "k");
  MemberDef *var = fn(a, "v", true, MemberType_Variable, "");
  calls(f, g);
  calls(f, h);
  calls(f, var); // a variable is no node
  calls(g, k);
  calls(h, k);
  EXPECT_TRUE(DotCallGraph(k, false).isTrivial()); // calls nothing
  EXPECT_TRUE(DotCallGraph(f, true).isTrivial());  // nobody calls it
  DotCallGraph cg(f, false);
  EXPECT_EQ(labels(cg.root()->children()), "A::g A::h");
  const DotNode *kn = cg.findNode(DotCallGraph::uniqueId(k));
  ASSERT_NE(kn, nullptr);
  // k is two steps away through either g or h. Both calls lead to one shared node, hence distance
  // 2 and two parents.
  EXPECT_EQ(kn->distance(), 2);
  EXPECT_EQ(kn->parents().size(), 2u);
  EXPECT_EQ(cg.findNode(DotCallGraph::uniqueId(var)), nullptr);
  DotCallGraph callers(k, true);
  // In an inverse graph children() holds the callers, so the walk from k meets g and h first and f
  // behind them.
  EXPECT_EQ(labels(callers.root()->children()), "A::g A::h");
  EXPECT_NE(callers.findNode(DotCallGraph::uniqueId(f)), nullptr);
}

TEST_F(CallGraphTest, SelfCallAndOverloads)
{
  MemberDef *r = fn(nullptr, "r");
  calls(r, r);
  DotCallGraph g(r, false);
  // A self-call counts as an edge, and that edge leads back to the root node instead of making a
  // second one.
  EXPECT_FALSE(g.isTrivial());
  ASSERT_EQ(g.root()->children().size(), 1u);
  EXPECT_EQ(g.root()->children()[0], g.root());

  MemberDef *caller = fn(nullptr, "caller");
  MemberDef *o1 = fn(nullptr, "o", true, MemberType_Function, "(int)");
  MemberDef *o2 = fn(nullptr, "o", true, MemberType_Function, "(double)");
  MemberDef *mid = fn(nullptr, "mid");
  // a body's references keep one member per name, so the second overload is reached through
  // another function
  calls(caller, o1);
  calls(caller, mid);
  calls(mid, o2);
  // With equal anchors both keys would be the same and the lookups below would find one node.
  ASSERT_NE(o1->anchor(), o2->anchor());
  DotCallGraph cg(caller, false);
  const DotNode *n1 = cg.findNode(DotCallGraph::uniqueId(o1));
  const DotNode *n2 = cg.findNode(DotCallGraph::uniqueId(o2));
  ASSERT_TRUE(n1 && n2);
  EXPECT_NE(n1, n2);
  EXPECT_EQ(str(n1->label()), str(n2->label()));
}

TEST_F(CallGraphTest, HiddenScopeNames)
{
  ClassDef *a = model.cls("A"), *b = model.cls("B");
  MemberDef *f = fn(a, "f"), *g = fn(a, "g"), *h = fn(b, "h");
  calls(f, g);
  calls(f, h);
  Config_getBool("HIDE_SCOPE_NAMES") = true;
  DotCallGraph cg(f, false);
  EXPECT_EQ(str(cg.root()->label()), "f");
  // g shares the root's scope A and loses it; h lies in B, so its scope stays in the label.
  EXPECT_EQ(labels(cg.root()->children()), "g B::h");
}

TEST_F(CallGraphTest, KeysAndLinks)
{
  ClassDef *a = model.cls("A");
  a->setBriefDescription("Brief.", "f.h", 1);
  MemberDef *f = fn(a, "f");
  MemberDef *undoc = fn(a, "undocumented", false);
  MemberDef *ext = fn(nullptr, "external");
  ext->setReference("other.tag");
  calls(f, undoc);
  calls(f, ext);
  DotCallGraph cg(f, false);
  QCString id = DotCallGraph::uniqueId(undoc);
  // the key names the member's page; the link is there only when that page is
  const DotNode *u = cg.findNode(id);
  ASSERT_NE(u, nullptr);
  EXPECT_EQ(str(u->url()), "");
  // The key is "$", the output file base, "#" and the anchor. It is formed for an undocumented
  // member too.
  EXPECT_EQ(str(id), "$" + str(undoc->getOutputFileBase()) + "#" + str(undoc->anchor()));
  const DotNode *e = cg.findNode(DotCallGraph::uniqueId(ext));
  ASSERT_NE(e, nullptr);
  // rfind with position 0 can match only at the start, so a result of 0 means the URL begins with
  // the tag file's name.
  EXPECT_EQ(str(e->url()).rfind("other.tag$", 0), 0u);
  EXPECT_EQ(str(cg.root()->url()), str(DotCallGraph::uniqueId(f)));
}

TEST_F(CallGraphTest, BaseNamesAndNodeLimit)
{
  ClassDef *a = model.cls("A");
  MemberDef *f = fn(a, "f");
  for (const char *n : {"c1", "c2", "c3"}) calls(f, fn(a, n));
  // Gives the inverse graph of f a caller to show, so that both directions have an edge to write.
  calls(fn(a, "caller"), f);
  TempDir dir;
  std::string base = str(f->getOutputFileBase()) + "_" + str(f->anchor());
  for (bool inverse : {false, true})
  {
    DotCallGraph g(f, inverse);
    std::string b = base + (inverse ? "_icgraph" : "_cgraph");
    std::string html = written([&](FTextStream &t)
                               { g.writeGraph(t, BITMAP, dir.path().c_str(), "classA.html", ""); });
    // Only the first line, the image, is compared. If no newline were written, npos + 1 would wrap
    // to 0 and the empty string would fail the check.
    EXPECT_EQ(html.substr(0, html.find("\n") + 1),
              "<div class=\"center\"><img src=\"" + b + ".png\" border=\"0\" usemap=\"#" + b +
                  "\" alt=\"\"/></div>\n")
        << inverse;
    std::string dot = TempDir::read(dir / (b + ".dot"));
    EXPECT_NE(dot.find("rankdir=\"LR\""), std::string::npos) << inverse;
  }
  // f and its three calls make four nodes. With a limit of 2 only f and c1 are drawn; c2 and c3
  // keep their nodes but stay invisible, which marks the root as truncated.
  Config_getInt("DOT_GRAPH_MAX_NODES") = 2;
  DotCallGraph g(f, false);
  EXPECT_TRUE(g.isTooBig());
  EXPECT_EQ(g.root()->isTruncated(), DotNode::Truncated);
  EXPECT_EQ(labels(g.root()->children()), "A::c1 A::c2 A::c3");
  EXPECT_TRUE(g.root()->children()[0]->isVisible());
  EXPECT_FALSE(g.root()->children()[1]->isVisible());
  // Four nodes at a limit of four still fit: the limit itself is allowed.
  Config_getInt("DOT_GRAPH_MAX_NODES") = 4;
  EXPECT_FALSE(DotCallGraph(f, false).isTooBig());
}

// A graph makes nodes only for what it draws and what is next to it, numbered from its own
// start; the distances that MAX_DOT_GRAPH_DEPTH cuts at are those of the walk that meets
// everything reachable first along the first call.
TEST_F(CallGraphTest, NodesForWhatIsDrawnAndDistancesOfTheWalk)
{
  ClassDef *a = model.cls("A");
  MemberDef *f = fn(a, "f"), *g = fn(a, "g"), *h = fn(a, "h"), *k = fn(a, "k"), *m = fn(a, "m");
  calls(f, g);
  calls(g, h);
  calls(h, k);
  calls(f, k); // met at depth 3 first: k's own distance is 1, its call's 4
  calls(k, m);
  Config_getInt("MAX_DOT_GRAPH_DEPTH") = 2;
  {
    DotCallGraph cg(f, false);
    const DotNode *kn = cg.findNode(DotCallGraph::uniqueId(k));
    const DotNode *mn = cg.findNode(DotCallGraph::uniqueId(m));
    ASSERT_TRUE(kn && mn);
    EXPECT_EQ(kn->distance(), 1);
    EXPECT_TRUE(kn->isVisible());
    // m got its distance when k was first met at depth 3. The direct call f to k lowers k to 1 but
    // leaves m at 4, beyond the depth limit of 2.
    EXPECT_EQ(mn->distance(), 4);
    EXPECT_FALSE(mn->isVisible());
    EXPECT_EQ(kn->isTruncated(), DotNode::Truncated);
    EXPECT_EQ(cg.root()->number(), 0);
  }
  Config_getInt("MAX_DOT_GRAPH_DEPTH") = 0;

  // a wide graph cut at its limit: the drawn nodes and their calls have nodes, nothing further
  MemberDef *wide = fn(a, "wide");
  std::vector<MemberDef *> level1, level2, level3;
  for (int i = 0; i < 6; i++)
  {
    std::string n = std::to_string(i);
    level1.push_back(fn(a, ("c" + n).c_str()));
    level2.push_back(fn(a, ("d" + n).c_str()));
    level3.push_back(fn(a, ("e" + n).c_str()));
    calls(wide, level1.back());
    calls(level1.back(), level2.back());
    calls(level2.back(), level3.back());
  }
  // Room for exactly wide and its six direct calls, 1 + 6 = 7, so the cut falls between the first
  // and second level.
  Config_getInt("DOT_GRAPH_MAX_NODES") = 7;
  DotCallGraph cg(wide, false);
  EXPECT_EQ(cg.root()->number(), 0);
  EXPECT_FALSE(cg.isTooBig());
  EXPECT_EQ(labels(cg.root()->children()), "A::c0 A::c1 A::c2 A::c3 A::c4 A::c5");
  for (int i = 0; i < 6; i++)
  {
    EXPECT_TRUE(cg.findNode(DotCallGraph::uniqueId(level1[i]))->isVisible());
    const DotNode *d = cg.findNode(DotCallGraph::uniqueId(level2[i]));
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(cg.findNode(DotCallGraph::uniqueId(level3[i])), nullptr);
  }
  // All of the root's calls are drawn, so it is not truncated; c0 is, because its call d0 has a
  // node that is not drawn.
  EXPECT_EQ(cg.root()->isTruncated(), DotNode::Untruncated);
  EXPECT_EQ(cg.findNode(DotCallGraph::uniqueId(level1[0]))->isTruncated(), DotNode::Truncated);
  // what is written is the drawn part
  TempDir dir;
  std::string base = str(wide->getOutputFileBase()) + "_" + str(wide->anchor()) + "_cgraph";
  // The returned markup is dropped; the call is made for the graph file it writes.
  written([&](FTextStream &t) { cg.writeGraph(t, BITMAP, dir.path().c_str(), "classA.html", ""); });
  std::string dot = TempDir::read(dir / (base + ".dot"));
  EXPECT_NE(dot.find("A::c5"), std::string::npos);
  EXPECT_EQ(dot.find("A::d0"), std::string::npos);
}

} // namespace
