// Include and included-by graphs built from files made in memory.

#include <string>

#include "dotincldepgraph.h"
#include "filedef.h"
#include "filenames.h"
#include "foundation/tempdir_fixture.h"
#include "graphfixture.h"
#include "resolve/modelfixture.h"

using namespace graphtest;

namespace
{

// Files are made in a model and joined by include, and graphs are then built from one of them in
// either direction. Both ends of a relation must be recorded before a graph is built, since the
// same files serve for include and included-by graphs.
class InclGraphTest : public GraphTest
{
protected:
  HandModel model;

  // A documented file gets a brief description, while passing false leaves it without one. The
  // directory and name together form the path by which findNode later looks the file up.
  FileDef *file(const char *name, bool documented = true, const char *dir = "/src/")
  {
    FileDef *fd = model.file(dir, name);
    if (documented) fd->setBriefDescription("Brief.", name, 1);
    return fd;
  }
  /** \a from includes \a to (null: a name no file matches) written as \a as. */
  static void include(FileDef *from, FileDef *to, const char *as)
  {
    // The includer keeps the name as written even when no file matches. The reverse entry needs a
    // real file to hold it and carries the includer's document name, which is what the labels of
    // an included-by graph show.
    from->addIncludeDependency(to, as, true, false, false);
    if (to) to->addIncludedByDependency(from, from->docName(), true, false);
  }
  // Joins the labels with single spaces in list order, so comparisons check the order of nodes as
  // well as their presence.
  static std::string labels(const std::vector<DotNode *> &nodes)
  {
    std::string s;
    for (const DotNode *n : nodes) s += (s.empty() ? "" : " ") + str(n->label());
    return s;
  }
};

TEST_F(InclGraphTest, Shapes)
{
  // The files form a diamond: a includes b and c, and both include d.
  FileDef *a = file("a.h"), *b = file("b.h"), *c = file("c.h"), *d = file("d.h");
  include(a, b, "b.h");
  include(a, c, "c.h");
  include(b, d, "d.h");
  include(c, d, "d.h");
  {
    // a file that includes nothing, and one that nobody includes
    EXPECT_TRUE(DotInclDepGraph(d, false).isTrivial());
    EXPECT_TRUE(DotInclDepGraph(a, true).isTrivial());
    EXPECT_FALSE(DotInclDepGraph(d, true).isTrivial());
  }
  DotInclDepGraph g(a, false);
  EXPECT_EQ(labels(g.root()->children()), "b.h c.h");
  const DotNode *dn = g.findNode("/src/d.h");
  ASSERT_NE(dn, nullptr);
  // Two steps from a.h, by way of either b.h or c.h. Both paths end at the same node, which
  // therefore has two parents.
  EXPECT_EQ(dn->distance(), 2);
  EXPECT_EQ(labels(dn->parents()), "b.h c.h");
  EXPECT_EQ(str(dn->url()), "$d_8h");
  // the included-by graph of d.h leads back up
  DotInclDepGraph inv(d, true);
  EXPECT_EQ(labels(inv.root()->children()), str(b->docName()) + " " + str(c->docName()));
  EXPECT_EQ(inv.findNode("/src/a.h")->distance(), 2);
}

TEST_F(InclGraphTest, IncludeCycleEndsAtTheDictionary)
{
  FileDef *x = file("x.h"), *y = file("y.h");
  include(x, y, "y.h");
  include(y, x, "x.h");
  DotInclDepGraph g(x, false);
  const DotNode *yn = g.findNode("/src/y.h");
  ASSERT_NE(yn, nullptr);
  // The include back to x.h adds an edge but no new node: the child of y.h is the root object
  // itself. Without this reuse the walk around the cycle would not end.
  ASSERT_EQ(yn->children().size(), 1u);
  EXPECT_EQ(yn->children()[0], g.root());
}

TEST_F(InclGraphTest, WhichIncludesBecomeNodesAndWhereTheyLink)
{
  FileDef *root = file("root.cpp");
  FileDef *header = file("u.h", false);  // undocumented, has a source page
  FileDef *source = file("u.cpp", false); // undocumented, no source page
  FileDef *x = file("x.h", true, "/src/sub/");
  FileDef *mid = file("mid.h");
  // A name without a file still becomes a node, found under the name as written and without a
  // link.
  include(root, nullptr, "sys/stat.h");
  include(root, header, "u.h");
  include(root, source, "u.cpp");
  include(root, x, "x.h");
  include(root, mid, "mid.h");
  // Reaches x.h a second time under another spelling. That adds mid.h as a second parent but does
  // not change the label "x.h" given by the root's own include.
  include(mid, x, "sub/x.h");
  const struct
  {
    bool hideUndocRelations;
    std::string children;
  } rows[] = {{true, "sys/stat.h u.h x.h mid.h"}, {false, "sys/stat.h u.h u.cpp x.h mid.h"}};
  for (const auto &row : rows)
  {
    // Hiding removes only u.cpp, which has neither documentation nor a source page. The equally
    // undocumented u.h stays in both rows and links to its source page.
    Config_getBool("HIDE_UNDOC_RELATIONS") = row.hideUndocRelations;
    DotInclDepGraph g(root, false);
    // x.h and sub/x.h are one file: one node, labelled as it was first reached
    EXPECT_EQ(labels(g.root()->children()), row.children);
    const DotNode *sys = g.findNode("sys/stat.h");
    ASSERT_NE(sys, nullptr);
    EXPECT_EQ(str(sys->url()), "");
    EXPECT_EQ(str(g.findNode("/src/u.h")->url()), "$u_8h_source");
    const DotNode *src = g.findNode("/src/u.cpp");
    if (row.hideUndocRelations)
      EXPECT_EQ(src, nullptr);
    else
      EXPECT_EQ(str(src->url()), "");
    EXPECT_EQ(g.findNode("/src/sub/x.h")->parents().size(), 2u);
  }
}

TEST_F(InclGraphTest, NodeLimitAndTooBig)
{
  FileDef *root = file("r.h");
  for (const char *n : {"i1.h", "i2.h", "i3.h"}) include(root, file(n), n);
  // The graph has four files and the limit counts the root. With 2 there is room for the root and
  // i1.h, so i2.h is hidden and the root marked truncated; with 3 one file is still left out; with
  // 4 all fit.
  Config_getInt("DOT_GRAPH_MAX_NODES") = 2;
  {
    DotInclDepGraph g(root, false);
    EXPECT_TRUE(g.findNode("/src/i1.h")->isVisible());
    EXPECT_FALSE(g.findNode("/src/i2.h")->isVisible());
    EXPECT_EQ(g.root()->isTruncated(), DotNode::Truncated);
    EXPECT_TRUE(g.isTooBig());
  }
  Config_getInt("DOT_GRAPH_MAX_NODES") = 3;
  EXPECT_TRUE(DotInclDepGraph(root, false).isTooBig());
  Config_getInt("DOT_GRAPH_MAX_NODES") = 4;
  DotInclDepGraph g(root, false);
  EXPECT_FALSE(g.isTooBig());
  EXPECT_EQ(g.root()->isTruncated(), DotNode::Untruncated);
}

TEST_F(InclGraphTest, BaseNamesAndMapLabels)
{
  FileDef *foo = file("foo.h"), *bar = file("bar.h");
  include(foo, bar, "bar.h");
  // The second include closes a cycle, so foo.h both includes and is included and the graph has an
  // edge in either direction.
  include(bar, foo, "foo.h");
  TempDir dir;
  const struct
  {
    bool inverse;
    const char *base;
    const char *map;
  } rows[] = {{false, "foo_8h__incl", "foo_8h"}, {true, "foo_8h__dep__incl", "foo_8hdep"}};
  Config_getBool("FULL_PATH_NAMES") = false;
  for (const auto &row : rows)
  {
    DotInclDepGraph g(foo, row.inverse);
    EXPECT_EQ(str(g.diskName()), row.base);
    std::string html = written([&](FTextStream &t)
                               { g.writeGraph(t, BITMAP, dir.path().c_str(), "foo_8h.html", ""); });
    // The comparison stops before the alt text. The map label comes from the escaped document
    // name, with "dep" appended for the inverse graph, so the two graphs of one file do not share
    // a map name.
    EXPECT_EQ(html.substr(0, html.find(" alt=")),
              std::string("<div class=\"center\"><img src=\"") + row.base +
                  ".png\" border=\"0\" usemap=\"#" +
                  str(escapeCharsInString(foo->docName(), false, false)) +
                  (row.inverse ? "dep" : "") + "\"");
  }
}

} // namespace
