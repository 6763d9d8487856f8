// The graphical class hierarchy: which classes become parts, how the parts are named and
// ordered, and the table of pictures with their maps.

#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include "classdef.h"
#include "collections.h"
#include "dot.h"
#include "filenames.h"
#include "foundation/tempdir_fixture.h"
#include "graphfixture.h"

using namespace graphtest;

namespace
{

/** Classes of one case, in the run's class collection in the order they are made. */
struct Classes
{
  // Owns the class objects; the dictionary is given raw pointers to them. Declared before dict so
  // that the objects outlive it: members are destroyed in reverse order.
  std::vector<std::unique_ptr<ClassDef>> owned;
  ClassSDict dict{17};
  // DotGfxHierarchyTable takes no class list, so the classes reach it through this global pointer.
  // Only one Classes object can be in use at a time, and it must be filled before the table is
  // constructed.
  Classes() { Quorvex::classSDict = &dict; }
  // Takes back the global pointer first, then empties the dictionary while the classes it refers
  // to still exist. The owned objects go last, after this body.
  ~Classes()
  {
    Quorvex::classSDict = nullptr;
    dict.clear();
  }
  // The global points at the dict of this very object. Destroying a copy would set that pointer to
  // null while the first object was still in use.
  Classes(const Classes &) = delete;
  Classes &operator=(const Classes &) = delete;

  // Appends a class to both containers and returns a pointer that stays valid as long as this
  // object lives, since the vector may move its unique_ptr elements but not the classes
  // themselves.
  ClassDef *add(const char *name, bool documented = true)
  {
    owned.push_back(std::make_unique<ClassDef>("a.h", 1, 1, name, ClassDef::Class));
    ClassDef *cd = owned.back().get();
    // The brief description is what makes a class documented here; X, Y and Z in the order test go
    // without it.
    if (documented) cd->setBriefDescription("A class.", "a.h", 1);
    dict.append(name, cd);
    return cd;
  }
};

// Records the relation on both sides, so that the net can be followed from derived to base and
// from base to derived. Note the order of the arguments: the derived class comes first.
void derive(ClassDef *derived, ClassDef *base, Protection p = Public)
{
  derived->insertBaseClass(base, base->name(), p, Normal);
  base->insertSubClass(derived, p, Normal);
}

// Reduces each part to the label of the node that stands for it, in the order of the table, so
// that one comparison covers both the choice and the sorting of parts.
std::vector<std::string> partLabels(const DotGfxHierarchyTable &t)
{
  std::vector<std::string> labels;
  for (DotNode *n : t.subgraphs())
    labels.push_back(n->label().data());
  return labels;
}

class HierarchyTest : public GraphTest
{
};

} // namespace

TEST_F(HierarchyTest, PartsAndTheirOrder)
{
  using Labels = std::vector<std::string>;
  struct Case
  {
    const char *what;
    std::function<void(Classes &)> build;
    // Expected labels in order. The number of entries is also the expected number of parts.
    Labels parts;
  };
  const std::vector<Case> cases = {
      {"three unrelated classes, one part each in label order",
       [](Classes &c)
       {
         c.add("E");
         c.add("A");
         c.add("B");
       },
       {"A", "B", "E"}},
      {"a class derived from two roots joins them; the part is first met at the later root",
       [](Classes &c)
       {
         ClassDef *b = c.add("B");
         ClassDef *e = c.add("E");
         derive(c.add("D"), b);
         // The last owned class is the D added on the line above. Adding another class in between
         // would give the second base to the wrong class.
         derive(c.owned.back().get(), e);
       },
       {"E"}},
      {"an undocumented part is represented by the root where it is first met",
       [](Classes &c)
       {
         ClassDef *x = c.add("X", false);
         ClassDef *y = c.add("Y", false);
         ClassDef *z = c.add("Z", false);
         derive(z, x);
         derive(z, y);
       },
       {"Y"}},
      {"letter case is ignored in the order",
       [](Classes &c)
       {
         c.add("zeta");
         c.add("Alpha");
         c.add("beta");
       },
       {"Alpha", "beta", "zeta"}},
      {"a VHDL package is not drawn, an entity is",
       [](Classes &c)
       {
         ClassDef *pkg = c.add("pkg");
         pkg->setLanguage(SrcLangExt_VHDL);
         // For VHDL classes the protection value tells the kind of design unit, so it is set along
         // with the language. Package leaves the class out, while Public on the entity lets it
         // through.
         pkg->setProtection(Package);
         ClassDef *ent = c.add("ent");
         ent->setLanguage(SrcLangExt_VHDL);
         ent->setProtection(Public);
       },
       {"ent"}},
      {"a class whose only base is not visible is a root of its own",
       [](Classes &c)
       {
         ClassDef *top = c.add("Top");
         // This class has a brief description like the others, so it is the name @0 that keeps it
         // out of sight. Below then has no visible base and starts a part of its own instead of
         // joining the one of Top.
         ClassDef *hidden = c.add("@0");
         derive(hidden, top);
         derive(c.add("Below"), hidden);
       },
       {"Below", "Top"}},
  };
  for (const Case &c : cases)
  {
    // A fresh collection for each case. It is declared before the table, so the table is destroyed
    // first and its nodes never outlast the classes.
    Classes classes;
    c.build(classes);
    DotGfxHierarchyTable table;
    EXPECT_EQ(partLabels(table), c.parts) << c.what;
  }
}

// Runs the same table twice. The first run finds no pictures, so it writes the graph files and
// leaves MAP markers in the page; the second finds matching checksums and existing maps and puts
// the maps straight into the page.
TEST_F(HierarchyTest, RowsFilesAndSecondRun)
{
  TempDir tmp;
  Classes classes;
  classes.add("B");
  classes.add("A");
  DotGfxHierarchyTable table;
  std::string page =
      written([&](FTextStream &t) { table.writeGraph(t, tmp.path().c_str(), "h1.html"); });
  // B was added first, yet A has file number 0: numbers follow the sorted order of the parts. The
  // name used for the map is the label of the part.
  EXPECT_EQ(page, "<table border=\"0\" cellspacing=\"10\" cellpadding=\"0\">\n"
                  "<tr><td><img src=\"inherit_graph_0.png\" border=\"0\" alt=\"\" usemap=\"#A\"/>\n"
                  "<!-- MAP 0 -->\n</td></tr>\n"
                  "<tr><td><img src=\"inherit_graph_1.png\" border=\"0\" alt=\"\" usemap=\"#B\"/>\n"
                  "<!-- MAP 1 -->\n</td></tr>\n"
                  "</table>\n");
  const std::string text0 = TempDir::read(tmp / "inherit_graph_0.dot");
  EXPECT_EQ(text0.rfind("digraph \"Graphical Class Hierarchy\"\n{\n", 0), 0u) << text0;
  EXPECT_NE(text0.find("  rankdir=\"LR\";\n  Node1 [label=\"A\""), std::string::npos) << text0;
  // The file holds exactly what partText returns for the part.
  EXPECT_EQ(text0, table.partText(table.subgraphs().at(0)).data());

  for (const char *b : {"inherit_graph_0", "inherit_graph_1"})
  {
    std::string text = TempDir::read(tmp / (std::string(b) + ".dot"));
    // Takes the place of a finished picture run: the checksum is made from the bytes of the graph
    // file, the same text the second run produces, and is stored beside it under the base name
    // without extension.
    writeMd5Signature((tmp / b).c_str(), md5Hex(text.data(), text.size()));
    tmp.write(std::string(b) + ".png", "png");
    tmp.write(std::string(b) + ".map",
              "<map id=\"x\" name=\"x\">\n<area href=\"$x.html\"/>\n</map>\n");
    // With the file gone, its absence after the second run proves that no new graph text was
    // written.
    std::remove((tmp / (std::string(b) + ".dot")).c_str());
  }
  page = written([&](FTextStream &t) { table.writeGraph(t, tmp.path().c_str(), "h2.html"); });
  // TempDir::read gives this text for a file that does not exist.
  EXPECT_EQ(TempDir::read(tmp / "inherit_graph_0.dot"), "<missing>");
  EXPECT_EQ(page.find("<!-- MAP"), std::string::npos) << page;
  // The stored map was called x. In the page it has to carry the label of the part, which the
  // usemap of the picture refers to.
  EXPECT_NE(page.find("<map name=\"A\" id=\"A\">"), std::string::npos) << page;
  EXPECT_NE(page.find("<map name=\"B\" id=\"B\">"), std::string::npos) << page;
}

TEST_F(HierarchyTest, SvgGetsAMarkerOrTheExistingFile)
{
  TempDir tmp;
  Config_getEnum("DOT_IMAGE_FORMAT") = "svg";
  Classes classes;
  classes.add("A");
  DotGfxHierarchyTable table;
  std::string page =
      written([&](FTextStream &t) { table.writeGraph(t, tmp.path().c_str(), "s1.html"); });
  // Without a picture an SVG row consists of the marker alone, with no img element as for PNG.
  EXPECT_NE(page.find("<tr><td><!-- SVG 0 -->\n</td></tr>\n"), std::string::npos) << page;
  EXPECT_EQ(page.find("<img"), std::string::npos) << page;

  std::string text = TempDir::read(tmp / "inherit_graph_0.dot");
  // With a matching checksum and the files below in place, the second run refers to the SVG file
  // instead of leaving a marker.
  writeMd5Signature((tmp / "inherit_graph_0").c_str(), md5Hex(text.data(), text.size()));
  tmp.write("inherit_graph_0.svg",
            "<svg width=\"80pt\" height=\"40pt\"\n viewBox=\"0 0 80 40\">\n</svg>\n");
  tmp.write("inherit_graph_0.map", "<map id=\"x\" name=\"x\">\n</map>\n");
  page = written([&](FTextStream &t) { table.writeGraph(t, tmp.path().c_str(), "s2.html"); });
  EXPECT_EQ(page.find("<!-- SVG"), std::string::npos) << page;
  EXPECT_NE(page.find("inherit_graph_0.svg"), std::string::npos) << page;
}

TEST_F(HierarchyTest, PackageInheritanceUnderUmlLookHasNoBackDirection)
{
  Config_getBool("UML_LOOK") = true;
  // Graph settings are kept once read, so they are dropped after the option changes and before the
  // table is built.
  DotSettings::reset();
  Classes classes;
  ClassDef *base = classes.add("Base");
  derive(classes.add("Pkg"), base, Package);
  derive(classes.add("Pub"), base, Public);
  DotGfxHierarchyTable table;
  // Both derived classes hang below Base, so they form one part and its text contains both edges.
  const std::string text = table.partText(table.subgraphs().at(0)).data();
  // First makes sure that the class with package inheritance is drawn at all; otherwise the checks
  // on its edge would mean nothing.
  ASSERT_NE(text.find("label=\"Pkg\""), std::string::npos) << text;
  std::vector<std::string> arrows;
  // Collects each edge from its arrow to the end of the line. Stepping p by one moves past the
  // match just found, so the next search cannot find it again.
  for (size_t p = 0; (p = text.find(" -> ", p)) != std::string::npos; p++)
    arrows.push_back(text.substr(p, text.find('\n', p) - p));
  ASSERT_EQ(arrows.size(), 2u) << text;
  // Edge lines name nodes by number only, so the colour belonging to the protection tells which of
  // the two edges a line describes.
  const std::string pkgColor = std::string("color=\"") + umlEdgeProps.edgeColorMap[Package] + "\"";
  const std::string pubColor = std::string("color=\"") + umlEdgeProps.edgeColorMap[Public] + "\"";
  for (const std::string &line : arrows)
  {
    bool isPkg = line.find(pkgColor) != std::string::npos;
    // Exactly one of the two colours must occur in a line; both or neither fails.
    EXPECT_NE(isPkg, line.find(pubColor) != std::string::npos) << line;
    EXPECT_EQ(line.find("dir=\"back\"") == std::string::npos, isPkg) << line;
  }
}

TEST_F(HierarchyTest, UnwritableGraphFileSkipsItsRowAndClosesTheTable)
{
  TempDir tmp;
  Classes classes;
  classes.add("A");
  classes.add("B");
  // the first part's graph file cannot be created: a directory stands in its way
  mkdir((tmp / "inherit_graph_0.dot").c_str(), 0755);
  DotGfxHierarchyTable table;
  ::testing::internal::CaptureStderr();
  std::string page =
      written([&](FTextStream &t) { table.writeGraph(t, tmp.path().c_str(), "f.html"); });
  std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find("Could not open file " + (tmp / "inherit_graph_0.dot") + " for writing"),
            std::string::npos)
      << errors;
  EXPECT_EQ(page.find("inherit_graph_0"), std::string::npos) << page;
  // The second part keeps number 1. Skipping a row does not renumber the rest.
  EXPECT_NE(page.find("<img src=\"inherit_graph_1.png\""), std::string::npos) << page;
  // The closing tag with its line end is nine characters long.
  EXPECT_EQ(page.substr(page.size() - 9), "</table>\n") << page;
}
