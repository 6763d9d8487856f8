// Inheritance and collaboration graphs built from a model made in memory: which nodes and
// edges they have, what is drawn within the limits, and the display tests.

#include <memory>
#include <string>

#include "classdef.h"
#include "dotclassgraph.h"
#include "foundation/tempdir_fixture.h"
#include "graphfixture.h"
#include "resolve/modelfixture.h"

using namespace graphtest;

namespace
{

class ClassGraphTest : public GraphTest
{
protected:
  HandModel model;

  ClassDef *cls(const char *name, bool documented = true)
  {
    ClassDef *cd = model.cls(name);
    if (documented) cd->setBriefDescription("Brief.", "f.h", 1);
    return cd;
  }
  static void derive(ClassDef *derived, ClassDef *base, Protection p = Public)
  {
    derived->insertBaseClass(base, base->name(), p, Normal);
    base->insertSubClass(derived, p, Normal);
  }
  /** \a user uses \a used through members m0, m1, ... */
  static void use(ClassDef *user, ClassDef *used, int members)
  {
    for (int i = 0; i < members; i++)
    {
      std::string m = "m" + std::to_string(i);
      user->addUsedClass(used, m.c_str(), Public);
      used->addUsedByClass(user, m.c_str(), Public);
    }
  }
  static std::string labels(const std::vector<DotNode *> &nodes)
  {
    std::string s;
    for (const DotNode *n : nodes) s += (s.empty() ? "" : " ") + str(n->label());
    return s;
  }
  static std::string visible(const DotClassGraph &g, std::initializer_list<const char *> keys)
  {
    std::string s;
    for (const char *k : keys)
    {
      const DotNode *n = g.findNode(k);
      s += n == nullptr ? "-" : n->isVisible() ? "V" : "i";
    }
    return s;
  }
};

TEST_F(ClassGraphTest, TrivialClassAndTheUmlCollaborationBox)
{
  ClassDef *a = cls("A");
  {
    DotClassGraph inh(a, DotClassGraph::Inheritance);
    DotClassGraph coll(a, DotClassGraph::Collaboration);
    EXPECT_TRUE(inh.isTrivial());
    EXPECT_TRUE(coll.isTrivial());
    EXPECT_EQ(str(inh.diskName()), "classA_inherit_graph");
    EXPECT_EQ(str(coll.diskName()), "classA_coll_graph");
    // the root links its own page and is filed under its label
    EXPECT_EQ(str(inh.root()->url()), "$classA");
    EXPECT_EQ(inh.findNode("A"), inh.root());
  }
  Config_getBool("UML_LOOK") = true;
  DotSettings::reset();
  DotClassGraph coll(a, DotClassGraph::Collaboration);
  EXPECT_FALSE(coll.isTrivial());
}

TEST_F(ClassGraphTest, DiamondGivesOneNodeForTheTopAtDistanceTwo)
{
  ClassDef *top = cls("Top"), *left = cls("Left"), *right = cls("Right"), *bottom = cls("Bottom");
  derive(left, top);
  derive(right, top);
  derive(bottom, left);
  derive(bottom, right, Protected);
  DotClassGraph g(bottom, DotClassGraph::Inheritance);
  const DotNode *t = g.findNode("Top");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->distance(), 2);
  EXPECT_EQ(labels(t->parents()), "Left Right");
  EXPECT_EQ(labels(g.root()->children()), "Left Right");
  // public base: colour 0, protected base: colour 1, both solid and unlabelled
  const EdgeInfo &pub = g.root()->edgeInfo()[0];
  const EdgeInfo &prot = g.root()->edgeInfo()[1];
  EXPECT_EQ(pub.m_color, 0);
  EXPECT_EQ(prot.m_color, 1);
  EXPECT_EQ(prot.m_style, 0);
  EXPECT_EQ(str(prot.m_label), "");
  // Top's own page is reached through the derived classes' nodes only
  EXPECT_FALSE(g.isTrivial());
  EXPECT_TRUE(g.root()->parents().empty());
}

TEST_F(ClassGraphTest, UseEdgesAreLabelledWithAtMostTenMemberNames)
{
  const struct
  {
    int members;
    std::string label;
  } rows[] = {
      {1, "m0"},
      {10, "m0\nm1\nm2\nm3\nm4\nm5\nm6\nm7\nm8\nm9\n..."},
      {12, "m0\nm1\nm2\nm3\nm4\nm5\nm6\nm7\nm8\nm9\n..."},
  };
  for (const auto &row : rows)
  {
    std::string name = "User" + std::to_string(row.members);
    ClassDef *user = cls(name.c_str());
    ClassDef *used = cls(("Used" + std::to_string(row.members)).c_str());
    use(user, used, row.members);
    DotClassGraph g(user, DotClassGraph::Collaboration);
    ASSERT_EQ(g.root()->edgeInfo().size(), 1u) << row.members;
    const EdgeInfo &e = g.root()->edgeInfo()[0];
    EXPECT_EQ(str(e.m_label), row.label) << row.members;
    EXPECT_EQ(e.m_color, 3) << row.members;
    EXPECT_EQ(e.m_style, 1) << row.members;
    // the inheritance graph does not show uses
    EXPECT_TRUE(DotClassGraph(user, DotClassGraph::Inheritance).isTrivial()) << row.members;
  }
}

// The class model reads HIDE_UNDOC_CLASSES once per process, so the base in the middle is
// made unlinkable by hiding it, which is what being undocumented amounts to under that option.
TEST_F(ClassGraphTest, HiddenUndocumentedBaseTakesItsBasesAlong)
{
  ClassDef *a = cls("A"), *b = cls("B", false), *c = cls("C");
  b->setHidden(true);
  derive(b, a);
  derive(c, b);
  {
    DotClassGraph g(c, DotClassGraph::Inheritance);
    EXPECT_EQ(visible(g, {"A", "B"}), "VV");
    EXPECT_EQ(str(g.findNode("B")->url()), ""); // not linkable: no link
  }
  Config_getBool("HIDE_UNDOC_CLASSES") = true;
  DotClassGraph g(c, DotClassGraph::Inheritance);
  EXPECT_EQ(visible(g, {"A", "B"}), "--");
  EXPECT_TRUE(g.isTrivial());
}

TEST_F(ClassGraphTest, TemplateRelations)
{
  ClassDef *t = cls("T");
  bool fresh = false;
  ClassDef *x = t->insertTemplateInstance("f.h", 1, 1, "<int>", fresh);
  ASSERT_TRUE(fresh);
  Quorvex::classSDict->append(x->name(), x);
  ASSERT_EQ(x->templateMaster(), t);
  EXPECT_TRUE(DotClassGraph(x, DotClassGraph::Collaboration).isTrivial());

  Config_getBool("TEMPLATE_RELATIONS") = true;
  for (auto type : {DotClassGraph::Inheritance, DotClassGraph::Collaboration})
  {
    DotClassGraph g(x, type);
    ASSERT_EQ(labels(g.root()->children()), "T") << type;
    const EdgeInfo &e = g.root()->edgeInfo()[0];
    EXPECT_EQ(e.m_color, 5) << type;
    EXPECT_EQ(e.m_style, 1) << type;
    EXPECT_EQ(str(e.m_label), "<int>") << type;
  }
  // the template's inheritance graph shows the instance as a parent
  DotClassGraph g(t, DotClassGraph::Inheritance);
  EXPECT_EQ(labels(g.root()->parents()), str(x->displayName()));
}

// Classes nested in a class: their display names keep that scope whatever the option.
TEST_F(ClassGraphTest, HiddenScopeNamesLeaveTheRootsScope)
{
  cls("Outer");
  ClassDef *root = cls("Outer::Root"), *base = cls("Outer::Base");
  derive(root, base);
  Config_getBool("HIDE_SCOPE_NAMES") = true;
  DotClassGraph g(root, DotClassGraph::Inheritance);
  EXPECT_EQ(str(g.root()->label()), "Outer::Root");
  const DotNode *b = g.findNode("Outer::Base"); // the key keeps the full name
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(str(b->label()), "Base");
}

TEST_F(ClassGraphTest, NodeLimitMarksVisibleAndTruncatedNodes)
{
  ClassDef *root = cls("Root");
  for (const char *b : {"B1", "B2", "B3", "B4"}) derive(root, cls(b));
  for (const char *d : {"D1", "D2"}) derive(cls(d), root);

  const struct
  {
    int maxNodes;
    DotClassGraph::GraphType type;
    std::string visible; // Root B1 B2 B3 B4 D1 D2
  } rows[] = {
      {1, DotClassGraph::Inheritance, "Viiiiii"},
      // the root and two base classes
      {3, DotClassGraph::Collaboration, "VVVii--"},
      // the root takes two units, and the last pass adds a base and a derived class
      {3, DotClassGraph::Inheritance, "VViiiVi"},
      {50, DotClassGraph::Inheritance, "VVVVVVV"},
  };
  for (const auto &row : rows)
  {
    Config_getInt("DOT_GRAPH_MAX_NODES") = row.maxNodes;
    DotClassGraph g(root, row.type);
    std::string got = visible(g, {"Root", "B1", "B2", "B3", "B4", "D1", "D2"});
    EXPECT_EQ(got, row.visible) << row.maxNodes << " " << row.type;
    EXPECT_EQ(g.root()->isTruncated(),
              row.maxNodes == 50 ? DotNode::Untruncated : DotNode::Truncated)
        << row.maxNodes << " " << row.type;
  }
}

TEST_F(ClassGraphTest, TooBigAtExactlyTheLimit)
{
  ClassDef *root = cls("Root");
  derive(root, cls("B1"));
  derive(root, cls("B2"));
  derive(cls("D1"), root);
  const struct
  {
    int maxNodes;
    bool inhTooBig;
    bool collTooBig;
  } rows[] = {{3, true, false}, {4, false, false}, {2, true, true}};
  for (const auto &row : rows)
  {
    Config_getInt("DOT_GRAPH_MAX_NODES") = row.maxNodes;
    EXPECT_EQ(DotClassGraph(root, DotClassGraph::Inheritance).isTooBig(), row.inhTooBig)
        << row.maxNodes;
    EXPECT_EQ(DotClassGraph(root, DotClassGraph::Collaboration).isTooBig(), row.collTooBig)
        << row.maxNodes;
  }
}

TEST_F(ClassGraphTest, WideLevelsTurnTheGraphLeftToRightUnlessUml)
{
  ClassDef *root = cls("Root");
  for (int i = 0; i < 5; i++)
    derive(cls(("DerivedClassNo" + std::to_string(100 + i)).c_str()), root); // 17 characters
  EXPECT_TRUE(DotClassGraph(root, DotClassGraph::Inheritance).lrRank());
  Config_getBool("UML_LOOK") = true;
  DotSettings::reset();
  EXPECT_FALSE(DotClassGraph(root, DotClassGraph::Inheritance).lrRank());
  // four of them are 68 bytes wide: top to bottom
  Config_getBool("UML_LOOK") = false;
  DotSettings::reset();
  ClassDef *root4 = cls("Root4");
  for (int i = 0; i < 4; i++)
    derive(cls(("DerivedClassNo" + std::to_string(200 + i)).c_str()), root4);
  EXPECT_FALSE(DotClassGraph(root4, DotClassGraph::Inheritance).lrRank());
}

TEST_F(ClassGraphTest, MissingOutputDirectoryEndsTheRun)
{
  ClassDef *a = cls("A");
  derive(cls("B"), a);
  TempDir dir;
  std::string missing = dir / "nowhere";
  EXPECT_EXIT(
      {
        DotClassGraph g(a, DotClassGraph::Inheritance);
        QGString buf;
        FTextStream t(&buf);
        g.writeGraph(t, BITMAP, missing.c_str(), "classA.html", "");
      },
      ::testing::ExitedWithCode(1), "Output dir " + missing + " does not exist!");
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

} // namespace
