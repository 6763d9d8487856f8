// The built-in class diagram: layout of the two trees, the bitmap with its map areas.

#include <tuple>

#include "diagramfixture.h"

using namespace diagramtest;

namespace
{

// ---------------------------------------------------------------------------------------
// Layout

TEST_F(DiagramTest, LayoutOfBothTrees)
{
  struct Case
  {
    const char *what;
    std::function<ClassDef *()> build;
    const char *base;
    const char *derived;
    uint baseRows, superRows;
  };
  const Case cases[] = {
      {"no visible relations", [&] { return cls("C"); }, "C:0", "C:0", 1, 1},
      {"a private base shows none of its own bases",
       [&]
       {
         ClassDef *c = cls("C"), *b = cls("B");
         derive(c, b, Private);
         derive(b, cls("A"));
         return c;
       },
       "C:0 / B:0", "C:0", 2, 1},
      {"a class hidden from hierarchies gets no box and no row",
       [&]
       {
         ClassDef *c = cls("C"), *h = cls("H");
         h->setProtection(Private); // private nested classes are not extracted
         derive(c, h);
         derive(h, c);
         return c;
       },
       "C:0", "C:0", 1, 1},
      {"seven derived classes stay a tree row",
       [&]
       {
         ClassDef *c = cls("C");
         around(c, "D", 7, false);
         return c;
       },
       "C:300", "C:300 / D0:0 D1:100 D2:200 D3:300 D4:400 D5:500 D6:600", 1, 2},
      {"eight derived classes fold into one column right of the class",
       [&]
       {
         ClassDef *c = cls("C");
         around(c, "D", 8, false);
         return c;
       },
       "C:0", "C:0 / D0:100* D1:100* D2:100* D3:100* D4:100* D5:100* D6:100* D7:100*", 1, 9},
      {"two children put the parent at their mean",
       [&]
       {
         ClassDef *c = cls("C");
         around(c, "B", 2, true);
         return c;
       },
       "C:50 / B0:0 B1:100", "C:50", 2, 1},
      {"roots at different x are aligned, the base side moving its bases along",
       [&]
       {
         ClassDef *c = cls("C");
         around(c, "B", 2, true);
         around(c, "D", 3, false);
         return c;
       },
       "C:100 / B0:50 B1:150", "C:100 / D0:0 D1:100 D2:200", 2, 2},
      {"a template base is labelled with its own name and the arguments",
       [&]
       {
         ClassDef *c = cls("C"), *b = cls("ns::Vec"), *p = cls("Proto-p");
         c->insertBaseClass(b, "Vec<int>", Public, Normal, "<int>");
         b->insertSubClass(c, Public, Normal);
         c->insertBaseClass(p, "Proto<X>", Public, Normal, "<X>");
         p->insertSubClass(c, Public, Normal);
         return c;
       },
       "C:50 / ns::Vec<int>:0 Proto<X>:100", "C:50", 2, 1},
      {"an inheritance cycle ends where a class comes back",
       [&]
       {
         ClassDef *a = cls("A"), *b = cls("B");
         derive(a, b);
         derive(b, a);
         return a;
       },
       "A:0 / B:0 / A:0", "A:0 / B:0 / A:0", 3, 3},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.what);
    ClassDiagram d(c.build());
    EXPECT_EQ(rows(d.bases()), c.base);
    EXPECT_EQ(rows(d.derived()), c.derived);
    EXPECT_EQ(d.bases().computeRows(), c.baseRows);
    EXPECT_EQ(d.derived().computeRows(), c.superRows);
  }
}

TEST_F(DiagramTest, FoldedRowKeepsALoneChildInLineAndIgnoresDeeperRows)
{
  // row 2 holds 1 + 7 items: the first parent's only child stays below it, the seven of
  // the second parent form a column one cell to its right
  ClassDef *c = cls("C");
  std::vector<ClassDef *> d = around(c, "D", 2, false);
  ClassDef *e = cls("E");
  derive(e, d[0]);
  std::vector<ClassDef *> f = around(d[1], "F", 7, false);
  derive(cls("G"), f[3]); // below the folded row: built, never laid out or measured
  ClassDiagram diagram(c);
  const TreeDiagram &t = diagram.derived();
  ASSERT_EQ(t.count(), 4u);
  const DiagramItem *d0 = t.row(1)->at(0), *d1 = t.row(1)->at(1);
  EXPECT_EQ(t.row(2)->at(0)->x, d0->x);
  for (uint i = 1; i < 8; i++)
  {
    EXPECT_TRUE(t.row(2)->at(i)->inList);
    EXPECT_EQ(t.row(2)->at(i)->x, d1->x + 100) << i;
  }
  EXPECT_EQ(t.computeRows(), 2u + 7u);
  uint label = 0, maxX = 0;
  t.computeExtremes(&label, &maxX);
  EXPECT_EQ(maxX, static_cast<uint>(d1->x + 100));
  t.computeExtremes(nullptr, nullptr); // either result may be left out
}

TEST_F(DiagramTest, HiddenScopeNamesKeepScopesInsideTemplateArguments)
{
  EXPECT_TRUE(classfixture::withOptions({"HIDE_SCOPE_NAMES"},
                                        [&]
                                        {
                                          ClassDef *c = cls("ns::C"), *b = cls("ns::Base");
                                          c->insertBaseClass(b, "Base", Public, Normal, "<a::b>");
                                          b->insertSubClass(c, Public, Normal);
                                          ClassDiagram d(c);
                                          EXPECT_EQ(rows(d.bases()), "C:0 / Base<a::b>:0");
                                        }));
}

TEST_F(DiagramTest, StyleHelpers)
{
  EXPECT_EQ(protToMask(Public), 0xFFFFFFFFu);
  EXPECT_EQ(protToMask(Protected), 0xCCCCCCCCu);
  EXPECT_EQ(protToMask(Package), 0xCCCCCCCCu);
  EXPECT_EQ(protToMask(Private), 0xAAAAAAAAu);
  EXPECT_EQ(protToColor(Public), 6u);
  EXPECT_EQ(protToColor(Protected), 5u);
  EXPECT_EQ(protToColor(Private), 4u);
  EXPECT_EQ(str(protToString(Package)), "dashed");
  EXPECT_EQ(str(protToString(Private)), "dotted");
  EXPECT_EQ(virtToMask(Virtual), 0xF0F0F0F0u);
  EXPECT_EQ(virtToMask(Pure), 0u);
  struct Case
  {
    std::vector<Protection> prots;
    Protection min;
  };
  const Case cases[] = {
      {{Protected, Public}, Public},     {{Protected, Private}, Protected},
      {{Private, Protected}, Protected}, {{Private, Public, Protected}, Public},
      {{Package, Public}, Package},
  };
  for (const Case &c : cases)
  {
    std::vector<std::unique_ptr<DiagramItem>> items;
    DiagramItemList l;
    for (Protection p : c.prots)
    {
      items.push_back(std::make_unique<DiagramItem>(nullptr, 0, nullptr, p, Normal, nullptr));
      l.push_back(items.back().get());
    }
    EXPECT_EQ(getMinProtectionLevel(l), c.min);
  }
}

// ---------------------------------------------------------------------------------------
// Drawing

TEST_F(DiagramTest, LoneClassIsOneOutlinedBoxWithoutArea)
{
  ClassDiagram d(cls("C"));
  Png png;
  EXPECT_EQ(draw(d, png), "</map>\n");
  int w = static_cast<int>(width("C") + 12);
  ASSERT_EQ(png.width, w);
  ASSERT_EQ(png.height, 24);
  EXPECT_EQ(png.at(0, 0), 1);
  EXPECT_EQ(png.at(w - 1, 23), 1);
  EXPECT_EQ(png.at(1, 1), 0); // the class's own box is not filled
}

TEST_F(DiagramTest, BoxFillsOutlinesAndArrowStyles)
{
  // C : U (undocumented, hidden), virtual V, protected P, private Q
  ClassDef *c = cls("C"), *u = cls("U", false), *v = cls("V"), *p = cls("P"), *q = cls("Q");
  u->setHidden(true);
  derive(c, u);
  derive(c, v, Public, Virtual);
  derive(c, p, Protected);
  derive(c, q, Private);
  ClassDiagram d(c);
  Png png;
  std::string map = draw(d, png);
  uint widest = 0;
  for (const char *l : {"C", "U", "V", "P", "Q"})
    widest = std::max(widest, width(l));
  int cw = static_cast<int>(widest + 12);
  auto left = [&](int x) { return x * (cw + 10) / 100; };
  const DiagramRow *r1 = d.bases().row(1);
  ASSERT_EQ(r1->count(), 4u);
  // U: grey fill, black outline, no area
  int xu = left(r1->at(0)->x);
  EXPECT_EQ(png.at(xu + 1, 1), 7);
  EXPECT_EQ(png.at(xu, 0), 1);
  EXPECT_EQ(map.find("alt=\"U\""), std::string::npos);
  // V: stripes of 0xF0F0F0F0 in the fill and a dashed outline
  int xv = left(r1->at(1)->x);
  EXPECT_EQ(png.at(xv + 1, 1), 0);
  EXPECT_EQ(png.at(xv + 1 + 4, 1), 2);
  EXPECT_EQ(png.at(xv + 1 + 8, 1), 0);
  EXPECT_EQ(png.at(xv + 1 + 4, 1 + 4), 0); // (r + c) & 31 = 8 is clear
  EXPECT_EQ(png.at(xv, 0), 0);
  EXPECT_EQ(png.at(xv + 7, 0), 3);
  // P and Q: arrows up from the gap to their box bottoms, dashes of their masks
  for (auto [i, col, on, off] : {std::tuple{2, 5, 10, 8}, std::tuple{3, 4, 9, 10}})
  {
    SCOPED_TRACE(i);
    int cx = left(r1->at(i)->x) + cw / 2;
    int bottom = 24;                         // the bases' boxes fill pixel rows 0 to 23
    EXPECT_EQ(png.at(cx, bottom), col);      // the arrow head touches the box
    EXPECT_EQ(png.at(cx, bottom + on), col); // a set bit of the mask
    EXPECT_EQ(png.at(cx, bottom + off), 0);  // a clear one
  }
  EXPECT_EQ(png.at(left(r1->at(1)->x) + cw / 2, 24 + 8), 6); // public: solid
}

TEST_F(DiagramTest, TenDerivedClassesStackDownwardInOneColumn)
{
  ClassDef *c = cls("C");
  std::vector<ClassDef *> d = around(c, "D", 10, false);
  derive(cls("E"), d[3]);
  ClassDiagram diagram(c);
  Png png;
  std::string map = draw(diagram, png);
  int cw = static_cast<int>(width("D0") + 12);
  ASSERT_EQ(png.height, 11 * 24 + 10 * 32);
  EXPECT_EQ(countOf(map, "<area "), 10);
  int x = cw + 10;
  for (int k = 0; k < 10; k++)
  {
    SCOPED_TRACE(k);
    int top = 56 + k * 56;
    std::string area = "alt=\"D" + std::to_string(k) + "\" shape=\"rect\" coords=\"" +
                       std::to_string(x) + "," + std::to_string(top) + "," +
                       std::to_string(x + cw) + "," + std::to_string(top + 24) + "\"/>";
    EXPECT_NE(map.find(area), std::string::npos) << map;
    EXPECT_EQ(png.at(x, top), 3);
    EXPECT_EQ(png.at(cw / 2 + 3, top + 12), 6);              // the line in from the class's centre
    EXPECT_EQ(png.at(x + cw - 2, top + 18), k == 3 ? 3 : 2); // corner mark of D3 only
  }
  // the vertical line runs from the gap below the class to the last box's centre
  EXPECT_EQ(png.at(cw / 2, 40), 6);
  EXPECT_EQ(png.at(cw / 2, 56 + 9 * 56 + 12), 6);
  EXPECT_EQ(png.at(cw / 2, 56 + 9 * 56 + 13), 0);
}

TEST_F(DiagramTest, TenBasesStackUpwardWithTheFirstOnTop)
{
  ClassDef *c = cls("C");
  around(c, "B", 10, true);
  ClassDiagram diagram(c);
  Png png;
  std::string map = draw(diagram, png);
  int cw = static_cast<int>(width("B0") + 12);
  ASSERT_EQ(png.height, 11 * 24 + 10 * 32);
  int x = cw + 10;
  for (int k = 0; k < 10; k++)
  {
    SCOPED_TRACE(k);
    int top = k * 56;
    EXPECT_NE(map.find("alt=\"B" + std::to_string(k) + "\" shape=\"rect\" coords=\"" +
                       std::to_string(x) + "," + std::to_string(top) + ","),
              std::string::npos);
    EXPECT_EQ(png.at(cw / 2 + cw / 2 + 10, top + 12), 6); // the arrow's head at the column
  }
  // the vertical line: from the top box's centre down to the middle of the gap above C
  EXPECT_EQ(png.at(cw / 2, 11), 0);
  EXPECT_EQ(png.at(cw / 2, 12), 6);
  EXPECT_EQ(png.at(cw / 2, 560 - 16), 6);
  EXPECT_EQ(png.at(cw / 2, 559), 6); // where the class's own line up begins
  EXPECT_EQ(png.at(cw / 2, 560), 1); // the class's box
}

TEST_F(DiagramTest, NoMapWritesNothingAtAll)
{
  ClassDef *c = cls("C");
  around(c, "B", 2, true);
  ClassDiagram d(c);
  Png png;
  EXPECT_EQ(draw(d, png, false), "");
  EXPECT_GT(png.width, 0);
}

TEST_F(DiagramTest, MapAreasByteForByte)
{
  ClassDef *c = cls("C"), *b = cls("ns::B<int>", false);
  // the text writer leaves a quote symbol raw; the attribute must stay closed
  b->setBriefDescription("Say &quot;hi&quot; &amp; go.", "a.h", 1);
  derive(c, b);
  ClassDef *r = cls("Ext");
  r->setReference("ext.tag");
  Quorvex::tagDestinationDict.insert("ext.tag", QCString("../ext"));
  derive(c, r);
  ClassDiagram d(c);
  Png png;
  std::string map = draw(d, png);
  Quorvex::tagDestinationDict.remove("ext.tag");
  std::string label = str(b->displayName()); // the scope-less test model shows "B< int >"
  int cw = static_cast<int>(std::max(width(label.c_str()), width("Ext")) + 12);
  auto coords = [&](int x) { return std::to_string(x) + ",0," + std::to_string(x + cw) + ",24"; };
  EXPECT_EQ(map, "<area href=\"" + str(b->getOutputFileBase()) +
                     ".html\" title=\"Say &quot;hi&quot; &amp; go. \" "
                     "alt=\"B&lt; int &gt;\" shape=\"rect\" coords=\"" +
                     coords(0) + "\"/>\n" + "<area quorvex=\"ext.tag:../ext/\" href=\"../ext/" +
                     str(r->getOutputFileBase()) +
                     ".html\" title=\"About Ext. \" alt=\"Ext\" "
                     "shape=\"rect\" coords=\"" +
                     coords(cw + 10) + "\"/>\n</map>\n");
}

} // namespace
