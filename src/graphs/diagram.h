#ifndef DIAGRAM_H
#define DIAGRAM_H

#include <memory>
#include <vector>

#include "qcstring.h"
#include "types.h"

class ClassDef;
class FTextStream;
class Image;
class TreeDiagram;

/** One box of a class diagram: a class and the relation through which it was reached. */
class DiagramItem
{
public:
  DiagramItem(DiagramItem *p, int number, ClassDef *cd, Protection pr, Specifier vi,
              const char *ts);
  DiagramItem(const DiagramItem &) = delete;
  DiagramItem &operator=(const DiagramItem &) = delete;

  /** The text shown in the box. */
  QCString label() const;
  /** The x the item should have to stand above (or below) its children. */
  int avgChildPos() const;
  void addChild(DiagramItem *di) { children.push_back(di); }

  std::vector<DiagramItem *> children; // not owned: the rows own the items
  DiagramItem *parent;                 // not owned; null for the root
  int x = 0;
  int y = 0;
  int num; // index within its row when created
  Protection prot;
  Specifier virt;
  QCString templSpec;
  bool inList = false; // belongs to a folded row
  ClassDef *classDef;  // not owned
};

using DiagramItemList = std::vector<DiagramItem *>;

/** One row of boxes; owns its items. */
class DiagramRow
{
public:
  DiagramRow(TreeDiagram *d, uint l) : diagram(d), level(l) {}
  /** Adds a box for \a cd below \a parent and, depth first, the boxes of its relations. */
  void insertClass(DiagramItem *parent, ClassDef *cd, bool doBases, Protection prot, Specifier virt,
                   const char *ts);
  uint count() const { return static_cast<uint>(items.size()); }
  DiagramItem *at(uint i) const { return items[i].get(); }
  DiagramItem *first() const { return items.empty() ? nullptr : items.front().get(); }

  std::vector<std::unique_ptr<DiagramItem>> items;
  TreeDiagram *diagram;
  uint level;
};

/** The ancestors (doBases) or the descendants of a class, row by row; owns its rows. */
class TreeDiagram
{
public:
  TreeDiagram(ClassDef *root, bool doBases);
  TreeDiagram(const TreeDiagram &) = delete;
  TreeDiagram &operator=(const TreeDiagram &) = delete;

  void computeLayout();
  bool layoutTree(DiagramItem *root, uint r);
  void moveChildren(DiagramItem *root, int dx);
  /** Number of box rows the drawn tree takes, a folded row counted by its longest column. */
  uint computeRows() const;
  /** Widest label in pixels of the bitmap font and largest x; a null pointer is skipped. */
  void computeExtremes(uint *maxLabelLen, uint *maxXPos) const;
  /** The boxes; in bitmap mode into \a image with the map areas into \a t, else as
   *  PostScript statements into \a t. */
  void drawBoxes(FTextStream &t, Image *image, bool doBase, bool bitmap, uint baseRows,
                 uint superRows, uint cellWidth, uint cellHeight, const QCString &relPath,
                 bool generateMap) const;
  void drawConnectors(FTextStream &t, Image *image, bool doBase, bool bitmap, uint baseRows,
                      uint superRows, uint cellWidth, uint cellHeight) const;

  uint count() const { return static_cast<uint>(rows.size()); }
  DiagramRow *row(uint i) const { return rows[i].get(); }
  DiagramRow *addRow(uint level);

  std::vector<std::unique_ptr<DiagramRow>> rows;
};

/** The built-in class diagram: the class with its bases above and derived classes below. */
class ClassDiagram
{
public:
  /** Lays out the bases and derived classes of \a root; a null root gives a diagram
   *  without trees, which writes nothing. */
  explicit ClassDiagram(ClassDef *root);
  ~ClassDiagram();
  ClassDiagram(const ClassDiagram &) = delete;
  ClassDiagram &operator=(const ClassDiagram &) = delete;

  /** Saves the diagram as \a file + ".png" in \a path; with \a generateMap writes one map
   *  area per linkable box and "</map>" into \a t. */
  void writeImage(FTextStream &t, const char *path, const char *relPath, const char *file,
                  bool generateMap = true) const;
  /** Writes the LaTeX figure into \a t and the picture as \a path + "/" + \a file + ".eps"
   *  (and ".pdf" with USE_PDFLATEX). An unchanged picture whose PDF is up to date is left
   *  as it is, so a rerun converts nothing. */
  void writeFigure(FTextStream &t, const char *path, const char *file) const;

  // the laid-out trees; not for a diagram without a root
  const TreeDiagram &bases() const { return *base; }
  const TreeDiagram &derived() const { return *super; }

private:
  std::unique_ptr<TreeDiagram> base;
  std::unique_ptr<TreeDiagram> super;
};

// Styles of a relation: dash mask and palette colour of its connectors, PostScript dash name.
uint protToMask(Protection p);
uint protToColor(Protection p);
QCString protToString(Protection p);
uint virtToMask(Specifier v);
/** The protection the shared connector of \a l is drawn with; \a l is not empty. */
Protection getMinProtectionLevel(const DiagramItemList &l);

#endif
