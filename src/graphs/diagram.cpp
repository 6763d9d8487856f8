// Built-in class diagrams: boxes laid out in rows above and below the class, drawn into
// bitmaps (PNG, with an image map) and into LaTeX pictures.

#include "diagram.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "classdef.h"
#include "collections.h"
#include "config.h"
#include "dot.h"
#include "filenames.h"
#include "ftextstream.h"
#include "image.h"
#include "indexlist.h"
#include "message.h"
#include "namehelpers.h"
#include "portable.h"
#include "quorvex.h"
#include "textescape.h"
#include "util.h"

namespace
{

// computeLayout() folds the first row that holds this many items or more: a row of 7 stays side by
// side, a row of 8 is folded into columns.
const uint maxTreeWidth = 8;
// Item positions are kept in hundredths of a grid cell, so that a parent can sit between two
// columns without floating point: x = 150 lies halfway between the second and the third column.
const int gridWidth = 100;
const int gridHeight = 100;
const uint labelHorSpacing = 10;  // pixels between two boxes side by side
const uint labelVertSpacing = 32; // pixels between two rows of boxes
const uint labelHorMargin = 6;    // pixels between a label and the box's side
const uint labelVertMargin = 6;   // pixels between a label and the box's top or bottom
// With the vertical margins this gives a box height of 12 + 2 * 6 = 24 pixels, and with the gap a
// row step of 24 + 32 = 56 pixels.
const uint fontHeight = 12;

void clearVisitFlags()
{
  if (Quorvex::classSDict == nullptr) return;
  for (ClassDef *cd : *Quorvex::classSDict)
    cd->visited = false;
}

/** True when \a cd already has a box on the way from the root to \a di (inclusive). */
bool onPath(const DiagramItem *di, const ClassDef *cd)
{
  for (; di; di = di->parent)
    if (di->classDef == cd) return true;
  return false;
}

/** \a s as the text of a PostScript string: a backslash or a parenthesis in a name would
 *  otherwise end the string early or swallow the next character. */
QCString psString(const QCString &s)
{
  QCString result;
  // The test of p covers a string without data, which gives an empty result.
  for (const char *p = s.data(); p && *p; p++)
  {
    if (*p == '\\' || *p == '(' || *p == ')') result += '\\';
    result += *p;
  }
  return result;
}

// ---------------------------------------------------------------------------------------
// Pixel geometry

struct Geometry
{
  // The row counts come from computeRows(), and both include the row of the class itself. The
  // other values are pixels, and imageHeight is filled in by geometry().
  uint baseRows, superRows, cellWidth, cellHeight, imageHeight;

  // The gap scales with the position just as the cell does. With cellWidth 80, x = 150 gives 150 *
  // 90 / 100 = 135. The arithmetic is unsigned, so x must not be negative.
  uint left(const DiagramItem *di) const { return di->x * (cellWidth + labelHorSpacing) / 100; }
  uint rowStep() const { return cellHeight + labelVertSpacing; }
  uint baseTop(const DiagramItem *di) const
  {
    // The base side is measured from the bottom of the image, because its y grows upwards. With 2
    // base rows, 2 super rows and cells 24 high, the image is 136 high: y = 0 gives 136 - 48 - 32
    // = 56 and y = 100 gives 0.
    return imageHeight - superRows * cellHeight - (superRows - 1) * labelVertSpacing -
           di->y * rowStep() / 100;
  }
  uint baseBottom(const DiagramItem *di) const
  {
    return imageHeight - (superRows - 1) * rowStep() - di->y * rowStep() / 100;
  }
  uint superTop(const DiagramItem *di) const
  {
    // The derived side is measured from the top. At y = 0 it must agree with baseTop(), since both
    // trees share the class's own box: with 2 base rows and cells 24 high this gives 1 * 56 = 56
    // as well.
    return (baseRows - 1) * rowStep() + di->y * rowStep() / 100;
  }
  uint top(const DiagramItem *di, bool doBase) const { return doBase ? baseTop(di) : superTop(di); }
};

// Both row counts contain the class itself, so one is subtracted for the total. Baserows 2 and
// superrows 2 make 3 rows, and with cells 24 high 3 * 24 + 2 * 32 = 136 pixels.
Geometry geometry(uint baseRows, uint superRows, uint cellWidth, uint cellHeight)
{
  Geometry g{baseRows, superRows, cellWidth, cellHeight, 0};
  uint rows = baseRows + superRows - 1;
  g.imageHeight = rows * cellHeight + (rows - 1) * labelVertSpacing;
  return g;
}

/** Grid position of an item in the PostScript picture, whose y axis points up. */
float psX(const DiagramItem *di)
{
  return static_cast<float>(di->x) / gridWidth;
}
// The unit here is a whole row, counted from the bottom of the picture. The class sits at
// superRows - 1 for either tree; bases are above it and derived classes below, down to row 0.
float psY(const DiagramItem *di, bool doBase, uint superRows)
{
  float y = static_cast<float>(di->y) / gridHeight;
  return doBase ? y + superRows - 1 : superRows - 1 - y;
}

// ---------------------------------------------------------------------------------------
// Boxes

void writeBitmapBox(const DiagramItem *di, Image *image, int x, int y, int w, int h, bool firstRow,
                    bool hasDocs, bool children)
{
  // The colours are palette indexes. The fill tells the class itself (0) from its relatives (2)
  // and from classes that cannot be linked to (7); the latter win over the first-row choice.
  uchar colFill = hasDocs ? (firstRow ? 0 : 2) : 7;
  uchar colBorder = (firstRow || !hasDocs) ? 1 : 3;
  uint mask = virtToMask(di->virt);
  image->fillRect(x + 1, y + 1, w - 2, h - 2, colFill, mask);
  image->drawRect(x, y, w, h, colBorder, mask);
  QCString label = di->label();
  image->writeString(x + (w - static_cast<int>(Image::stringLength(label.data()))) / 2,
                     y + (h - static_cast<int>(fontHeight)) / 2, label.data(), 1);
  if (children)
  {
    // Draws a filled corner at the lower right from five lines that grow from one to five pixels.
    // It stands for children that are not drawn, because drawing ends at a folded row.
    for (int i = 0; i < 5; i++)
      image->drawHorzLine(y + h - 6 + i, x + w - 2 - i, x + w - 2, firstRow ? 1 : 3, 0xffffffff);
  }
}

// Emits calls to the box and mark procedures that writeFigure() defines in the PostScript
// prologue. The dash pattern is set outside box, so it has to be put back to solid here or the
// boxes that follow would be dashed too.
void writeVectorBox(FTextStream &t, const DiagramItem *di, float x, float y, bool children)
{
  if (di->virt == Virtual) t << "dashed\n";
  t << " (" << psString(di->label()) << ") " << x << " " << y << " box\n";
  if (children) t << x << " " << y << " mark\n";
  if (di->virt == Virtual) t << "solid\n";
}

void writeMapArea(FTextStream &t, const ClassDef *cd, const QCString &relPath, int x, int y, int w,
                  int h)
{
  if (!cd->isLinkable()) return;
  QCString ref = cd->getReference();
  t << "<area ";
  if (!ref.isEmpty()) t << externalLinkTarget() << externalRef(relPath, ref, false);
  // the page of a class of another project is named by that project's tag file
  t << "href=\"" << externalRef(relPath, ref, true) << convertToHtml(cd->getOutputFileBase(), false)
    << Quorvex::htmlFileExtension;
  QCString anchor = cd->anchor();
  if (!anchor.isEmpty()) t << "#" << convertToHtml(anchor, false);
  t << "\" ";
  QCString tooltip = cd->briefDescriptionAsTooltip();
  if (!tooltip.isEmpty())
  {
    // the tooltip is escaped already, except for a quote symbol the text writer leaves raw
    t << "title=\"";
    for (const char *p = tooltip.data(); *p; p++)
    {
      if (*p == '"')
        t << "&quot;";
      else
        t << *p;
    }
    t << "\" ";
  }
  t << "alt=\"" << convertToXML(cd->displayName().data());
  // The area takes two corners, not a size: a box at 10,56 of 80 by 24 pixels is written as
  // 10,56,90,80.
  t << "\" shape=\"rect\" coords=\"" << x << "," << y << "," << x + w << "," << y + h << "\"/>\n";
}

/** The items of a folded row that share \a start's parent, from index \a start on. */
uint groupEnd(const DiagramRow *dr, uint start)
{
  // Relies on siblings being neighbours in their row, which insertClass() ensures by adding the
  // children of one item in a single loop. The start index must be below the row's count.
  uint end = start + 1;
  while (end < dr->count() && dr->at(end)->parent == dr->at(start)->parent)
    end++;
  return end;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Styles

uint protToMask(Protection p)
{
  // The bits form the line pattern: all set is a solid line, pairs of set bits give dashes, and
  // alternating bits give dots. A value outside the cases gives an empty pattern.
  switch (p)
  {
  case Public:
    return 0xFFFFFFFF;
  case Package:
  case Protected:
    return 0xCCCCCCCC;
  case Private:
    return 0xAAAAAAAA;
  }
  return 0;
}

uint protToColor(Protection p)
{
  switch (p)
  {
  case Public:
    return 6;
  case Package:
  case Protected:
    return 5;
  case Private:
    return 4;
  }
  return 0;
}

// The names are PostScript procedures defined in the prologue that writeFigure() writes, so a name
// changed here must be changed there as well.
QCString protToString(Protection p)
{
  switch (p)
  {
  case Public:
    return "solid";
  case Package:
  case Protected:
    return "dashed";
  case Private:
    return "dotted";
  }
  return "";
}

uint virtToMask(Specifier v)
{
  switch (v)
  {
  case Normal:
    return 0xFFFFFFFF;
  case Virtual:
    return 0xF0F0F0F0;
  default:
    return 0;
  }
}

// Chooses the style of a line that several relations share. Among private, protected and public
// the least restricted wins: private, protected, public ends as public. The list must not be
// empty, because the search starts from its front item.
Protection getMinProtectionLevel(const DiagramItemList &l)
{
  Protection result = l.front()->prot;
  for (const DiagramItem *di : l)
  {
    Protection p = di->prot;
    if (p == result) continue;
    if (result == Protected && p == Public)
      result = p;
    else if (result == Private)
      result = p;
  }
  return result;
}

// ---------------------------------------------------------------------------------------
// Items

DiagramItem::DiagramItem(DiagramItem *p, int number, ClassDef *cd, Protection pr, Specifier vi,
                         const char *ts)
    : parent(p), num(number), prot(pr), virt(vi), templSpec(ts ? ts : ""), classDef(cd)
{
}

// A base reached with template arguments is labelled with those arguments put into its name;
// otherwise the display name is used. The box width is computed from this text, so measuring and
// drawing must both go through this method.
QCString DiagramItem::label() const
{
  QCString result;
  if (templSpec.isEmpty())
  {
    result = classDef->displayName(true);
  }
  else
  {
    QCString n = classDef->name();
    if (n.right(2) == "-p") n = n.left(n.length() - 2);
    result = insertTemplateSpecifierInScope(n, templSpec);
  }
  if (Config_getBool("HIDE_SCOPE_NAMES")) result = stripScope(result.data());
  return result;
}

// The x at which this item would be centred over its children. Children at 0, 100, 200 give the
// middle one, 100; with a fourth at 300 the two middle ones give 150. In a folded row the group's
// first item counts, and an item without children returns its own x, so nothing moves.
int DiagramItem::avgChildPos() const
{
  size_t c = children.size();
  if (c == 0) return x;
  if (children.front()->inList) return children.front()->x;
  if (c & 1) return children[c / 2]->x;
  return (children[c / 2 - 1]->x + children[c / 2]->x) / 2;
}

// ---------------------------------------------------------------------------------------
// Building and laying out a tree

void DiagramRow::insertClass(DiagramItem *parent, ClassDef *cd, bool doBases, Protection prot,
                             Specifier virt, const char *ts)
{
  // The number must stay equal to the item's index in its row, because layoutTree() uses it as the
  // start of the part of the row that it shifts. The first x is simply that index in cells.
  int n = static_cast<int>(count());
  auto owned = std::make_unique<DiagramItem>(parent, n, cd, prot, virt, ts);
  DiagramItem *di = owned.get();
  if (parent) parent->addChild(di);
  di->x = n * gridWidth;
  di->y = static_cast<int>(level) * gridHeight;
  items.push_back(std::move(owned));

  // A class met again on its own path (a broken tag file can make inheritance circular)
  // gets its box but is not followed any further.
  if (parent && onPath(parent, cd)) return;

  // Everything from here on is the descent to the next level; the box of this class already
  // exists, so an early return only leaves it without children.
  BaseClassList *bcl = doBases ? cd->baseClasses() : cd->subClasses();
  if (bcl == nullptr) return;
  // The visible relations are counted before a row is requested. Creating the row first could
  // leave it empty, and the layout and drawing code take the first item of each row.
  int visible = 0;
  for (BaseClassDef *bcd : *bcl)
    if (bcd->classDef && bcd->classDef->isVisibleInHierarchy()) visible++;
  // The bases of a privately inherited base are not shown. On the derived side a private relation
  // does not end the descent.
  if (visible == 0 || (doBases && prot == Private)) return;

  // The next level may exist already through a sibling's branch; its row is then shared, and the
  // new items are appended at its end. Rows are held by pointer, so this one stays valid while
  // deeper calls add further rows.
  DiagramRow *next =
      level + 1 < diagram->count() ? diagram->row(level + 1) : diagram->addRow(level + 1);
  for (BaseClassDef *bcd : *bcl)
  {
    ClassDef *ccd = bcd->classDef;
    if (ccd == nullptr || !ccd->isVisibleInHierarchy()) continue;
    // Only the base side passes on the virtual flag and the template arguments. Derived classes
    // are entered as Normal and without arguments, so their boxes are never dashed and carry the
    // plain display name.
    if (doBases)
      next->insertClass(di, ccd, true, bcd->prot, bcd->virt, bcd->templSpecifiers.data());
    else
      next->insertClass(di, ccd, false, bcd->prot, Normal, nullptr);
  }
}

TreeDiagram::TreeDiagram(ClassDef *root, bool doBases)
{
  // The root has no parent and counts as public, so the rule that stops at private bases cannot
  // apply to it.
  addRow(0)->insertClass(nullptr, root, doBases, Public, Normal, nullptr);
}

// Appends at the end whatever the level is, so the caller must ask for the level that equals the
// present number of rows.
DiagramRow *TreeDiagram::addRow(uint level)
{
  rows.push_back(std::make_unique<DiagramRow>(this, level));
  return rows.back().get();
}

// Shifts the descendants but not the root passed in; the caller moves that one itself.
void TreeDiagram::moveChildren(DiagramItem *root, int dx)
{
  for (DiagramItem *di : root->children)
  {
    di->x += dx;
    moveChildren(di, dx);
  }
}

// Makes at most one correction and returns true when it did. A shift can put other parents off
// centre, so computeLayout() starts again at the root until a whole walk finds nothing to move.
bool TreeDiagram::layoutTree(DiagramItem *root, uint r)
{
  bool moved = false;
  if (root->children.empty()) return false;
  int pPos = root->x;
  int cPos = root->avgChildPos();
  if (pPos > cPos)
  {
    // The parent is too far right: its children move under it, together with the items to their
    // right in that row. Moving the whole tail by one amount keeps the distances in it, and as
    // shifts only go right, no box is pushed onto its left neighbour.
    DiagramRow *dr = row(r + 1);
    for (uint k = static_cast<uint>(root->children.front()->num); k < dr->count(); k++)
      dr->at(k)->x += pPos - cPos;
    moved = true;
  }
  else if (pPos < cPos)
  {
    // The children are centred further right, so the parent and the items after it move. A root at
    // 0 over children at 0, 100 and 200 moves to 100.
    DiagramRow *dr = row(r);
    for (uint k = static_cast<uint>(root->num); k < dr->count(); k++)
      dr->at(k)->x += cPos - pPos;
    moved = true;
  }
  for (DiagramItem *di : root->children)
  {
    // Stops at the first move, since the positions read so far are then out of date. Below a
    // folded row nothing is aligned, because nothing there is drawn.
    if (moved || di->inList) break;
    moved = layoutTree(di, r + 1);
  }
  return moved;
}

void TreeDiagram::computeLayout()
{
  DiagramRow *listRow = nullptr;
  for (const auto &dr : rows)
  {
    // Only the first wide row is folded, because drawing ends with it and wider rows further down
    // do not appear. Row 0 holds just the root, so each item of a folded row has a parent.
    if (dr->count() >= maxTreeWidth)
    {
      listRow = dr.get();
      break;
    }
  }
  if (listRow)
  {
    // fold the row: a group's items from the second on share one column
    int delta = 0;
    // The first item of a group keeps a column of its own for now. A row that begins with groups
    // of 3 and 2 goes from 0, 100, 200, 300, 400 to 0, 100, 100, 200, 300: each group takes two
    // columns, one under the parent and one for the stack.
    const DiagramItem *opi = nullptr;
    bool first = true;
    for (const auto &di : listRow->items)
    {
      const DiagramItem *pi = di->parent;
      if (pi == opi && !first) delta -= gridWidth;
      first = pi != opi;
      opi = pi;
      di->x += delta;
      di->inList = true;
    }
  }

  // Must run after the folding, since avgChildPos() looks at the inList flags and at the folded
  // positions.
  DiagramItem *root = row(0)->first();
  while (layoutTree(root, 0))
  {
  }

  // This has to wait until the layout is done: the parent was aligned with the group's first item,
  // and moving that item earlier would make the parent follow. Now the first item joins the others
  // in the column beside the parent, which leaves room for the connecting lines. A single item
  // stays in line with its parent.
  if (listRow)
  {
    // a group of two or more moves one cell to the right of its parent
    for (uint k = 0; k < listRow->count();)
    {
      DiagramItem *di = listRow->at(k);
      uint end = groupEnd(listRow, k);
      if (di->parent->children.size() > 1)
      {
        di->x += gridWidth;
        k = end;
      }
      else
      {
        k++;
      }
    }
  }
}

// Counts the rows the drawing needs, the root's included, and depends on the flags set by
// computeLayout(). A folded row needs as many rows as its longest group: two normal rows above
// groups of 4, 3 and 2 items make 2 + 4 = 6.
uint TreeDiagram::computeRows() const
{
  uint count = 0;
  const DiagramRow *listRow = nullptr;
  for (const auto &dr : rows)
  {
    if (dr->first()->inList)
    {
      listRow = dr.get();
      break;
    }
    count++;
  }
  if (listRow)
  {
    uint maxListLen = 0;
    for (uint k = 0; k < listRow->count(); k = groupEnd(listRow, k))
      maxListLen = std::max(maxListLen, groupEnd(listRow, k) - k);
    count += maxListLen;
  }
  return count;
}

// Measures only what will be drawn: the folded row is still included, the rows below it are not.
// Label widths are in pixels and positions in grid units; either result pointer may be null.
void TreeDiagram::computeExtremes(uint *maxLabelLen, uint *maxXPos) const
{
  uint ml = 0, mx = 0;
  bool done = false;
  for (const auto &dr : rows)
  {
    for (const auto &di : dr->items)
    {
      if (di->inList) done = true;
      mx = std::max(mx, static_cast<uint>(di->x));
      ml = std::max(ml, Image::stringLength(di->label().data()));
    }
    if (done) break;
  }
  if (maxLabelLen) *maxLabelLen = ml;
  if (maxXPos) *maxXPos = mx;
}

// ---------------------------------------------------------------------------------------
// Drawing

void TreeDiagram::drawBoxes(FTextStream &t, Image *image, bool doBase, bool bitmap, uint baseRows,
                            uint superRows, uint cellWidth, uint cellHeight,
                            const QCString &relPath, bool generateMap) const
{
  // Used by the bitmap branches only. For the vector picture the cell sizes are passed as 0, the
  // image is null, and positions come from psX() and psY().
  Geometry g = geometry(baseRows, superRows, cellWidth, cellHeight);
  bool firstRow = doBase;
  // the class itself is drawn once, with the bases
  for (uint r = doBase ? 0 : 1; r < count(); r++)
  {
    const DiagramRow *dr = row(r);
    if (!dr->first()->inList)
    {
      for (const auto &di : dr->items)
      {
        if (bitmap)
        {
          int x = static_cast<int>(g.left(di.get()));
          int y = static_cast<int>(g.top(di.get(), doBase));
          writeBitmapBox(di.get(), image, x, y, cellWidth, cellHeight, firstRow,
                         di->classDef->isLinkable(), false);
          // The class itself gets no map area, only its relatives do.
          if (generateMap && !firstRow)
            writeMapArea(t, di->classDef, relPath, x, y, cellWidth, cellHeight);
        }
        else
        {
          writeVectorBox(t, di.get(), psX(di.get()), psY(di.get(), doBase, superRows), false);
        }
      }
    }
    else
    {
      // Folded row: each group is a column; the base side stacks upwards from the group's
      // last item, so its first item ends on top; the derived side stacks downwards.
      int n = static_cast<int>(dr->count());
      // A change of parent starts a new column at the row's own position; further items of the
      // group move one row step away from the class. On the base side a group of 3 puts its last
      // item on the row's line and its first 2 * 56 = 112 pixels higher.
      const DiagramItem *opi = nullptr;
      int x = 0, y = 0;
      float xf = 0, yf = 0;
      for (int i = 0; i < n; i++)
      {
        const DiagramItem *di = dr->at(static_cast<uint>(doBase ? n - 1 - i : i));
        if (di->parent != opi)
        {
          x = static_cast<int>(g.left(di));
          y = static_cast<int>(g.top(di, doBase));
          xf = psX(di);
          yf = psY(di, doBase, superRows);
        }
        else
        {
          int step = static_cast<int>(g.rowStep());
          y += doBase ? -step : step;
          yf += doBase ? 1.0f : -1.0f;
        }
        opi = di->parent;
        bool children = !di->children.empty();
        if (bitmap)
        {
          writeBitmapBox(di, image, x, y, cellWidth, cellHeight, firstRow,
                         di->classDef->isLinkable(), children);
          if (generateMap && !firstRow)
            writeMapArea(t, di->classDef, relPath, x, y, cellWidth, cellHeight);
        }
        else
        {
          writeVectorBox(t, di, xf, yf, children);
        }
      }
      // Rows below a folded one are not drawn; the corner mark on a box tells that it has
      // children.
      break;
    }
    firstRow = false;
  }
}

void TreeDiagram::drawConnectors(FTextStream &t, Image *image, bool doBase, bool bitmap,
                                 uint baseRows, uint superRows, uint cellWidth,
                                 uint cellHeight) const
{
  Geometry g = geometry(baseRows, superRows, cellWidth, cellHeight);
  // The two halves of a connection meet here. One item draws from its box to the middle of the
  // gap, the item on the other side draws the rest, so both must use the same value.
  const int half = static_cast<int>(labelVertSpacing / 2); // middle of the gap between rows
  const float sr = static_cast<float>(superRows);

  // In-connector of one item: towards the item's parent row, arrow head at the ancestor.
  auto inConnector = [&](const DiagramItem *di)
  {
    if (bitmap)
    {
      int cx = static_cast<int>(g.left(di) + cellWidth / 2);
      uchar col = static_cast<uchar>(protToColor(di->prot));
      uint mask = protToMask(di->prot);
      if (doBase)
      {
        // A base is the ancestor of its connection, so its end gets the arrow head. For a derived
        // class the head belongs to the parent's end and is drawn by the outgoing part below.
        int b = static_cast<int>(g.baseBottom(di));
        image->drawVertArrow(cx, b, b + half, col, mask);
      }
      else
      {
        int top = static_cast<int>(g.superTop(di));
        image->drawVertLine(cx, top - half, top, col, mask);
      }
    }
    else
    {
      t << protToString(di->prot) << "\n";
      // The procedures in and out start from fixed offsets to a grid row, so the derived side
      // corrects with fractions. A row step is 80 units: for a box at row sr - 1 - y, the operand
      // sr - 0.25 - y lies 60 units higher, and in takes off 20, which gives the box's top edge at
      // 40.
      float y = static_cast<float>(di->y) / gridHeight;
      if (doBase)
        t << "1 " << psX(di) << " " << (y + sr - 1) << " in\n";
      else
        t << "0 " << psX(di) << " " << (sr - 0.25f - y) << " in\n";
    }
  };

  for (uint r = 0; r < count(); r++)
  {
    const DiagramRow *dr = row(r);
    if (!dr->first()->inList)
    {
      for (const auto &owned : dr->items)
      {
        const DiagramItem *di = owned.get();
        if (di->parent) inConnector(di);
        if (di->children.empty()) continue;
        // The outgoing line is shared by all children, so it takes the style of their least
        // restricted relation, while each child's own part keeps its own style.
        Protection p = getMinProtectionLevel(di->children);
        uchar col = static_cast<uchar>(protToColor(p));
        uint mask = protToMask(p);
        const DiagramItem *first = di->children.front();
        const DiagramItem *last = di->children.back();
        // A horizontal joint is needed only for several children side by side. A single child lies
        // straight in line, and a folded group is joined by a vertical line further down.
        bool join = first != last && !first->inList;
        float y = static_cast<float>(di->y) / gridHeight;
        if (bitmap)
        {
          int cx = static_cast<int>(g.left(di) + cellWidth / 2);
          int top = static_cast<int>(g.top(di, doBase));
          int bottom = top + static_cast<int>(cellHeight);
          if (doBase)
            image->drawVertLine(cx, top - half, top - 1, col, mask);
          else
            image->drawVertArrow(cx, bottom, bottom + half - 1, col, mask);
          if (join)
          {
            int xs = static_cast<int>(g.left(first) + cellWidth / 2);
            int xe = static_cast<int>(g.left(last) + cellWidth / 2);
            // The line runs in the middle of the gap between the first and the last child, which
            // are the outermost ones because children are stored from left to right.
            image->drawHorzLine(doBase ? top - half : bottom + half, xs, xe, col, mask);
          }
        }
        else
        {
          t << protToString(p) << "\n";
          if (doBase)
            t << "0 " << psX(di) << " " << (y + sr - 1) << " out\n";
          else
            t << "1 " << psX(di) << " " << (sr - 1.75f - y) << " out\n";
          if (join)
          {
            float fy = static_cast<float>(first->y) / gridHeight;
            t << protToString(p) << "\n";
            t << psX(first) << " " << psX(last) << " " << (doBase ? fy + sr - 1 : sr - fy)
              << " conn\n";
          }
        }
      }
    }
    else
    {
      for (uint k = 0; k < dr->count();)
      {
        uint end = groupEnd(dr, k);
        uint n = end - k;
        const DiagramItem *firstDi = dr->at(k);
        // A group of one was not moved aside by computeLayout(), so it is still in line with its
        // parent and is connected like an item of a normal row.
        if (n == 1)
        {
          inConnector(firstDi);
          k = end;
          continue;
        }
        const DiagramItem *pi = firstDi->parent;
        Protection p = getMinProtectionLevel(pi->children);
        if (bitmap)
        {
          int px = static_cast<int>(g.left(pi) + cellWidth / 2);
          int step = static_cast<int>(g.rowStep());
          int ch = static_cast<int>(cellHeight);
          // the box walk puts the group's last base on the row's own line, the first
          // derived class too, and stacks the others away from the class
          auto itemTop = [&](uint i)
          {
            // Must give the same tops as the folded branch of drawBoxes(), or the lines miss their
            // boxes. With 3 items and a step of 56 the base side gives base - 112, base - 56 and
            // base.
            int base = static_cast<int>(g.top(firstDi, doBase));
            return doBase ? base - static_cast<int>(n - 1 - i) * step
                          : base + static_cast<int>(i) * step;
          };
          for (uint i = 0; i < n; i++)
          {
            const DiagramItem *di = dr->at(k + i);
            int yc = itemTop(i) + ch / 2;
            // From the middle of the parent's column to the left side of the boxes, which stand
            // one cell further right: half a cell plus the gap. With cells 80 wide this is 40 + 10
            // = 50 pixels.
            int xe = px + static_cast<int>(cellWidth / 2) + static_cast<int>(labelHorSpacing);
            uchar col = static_cast<uchar>(protToColor(di->prot));
            if (doBase)
              image->drawHorzArrow(yc, px, xe, col, protToMask(di->prot));
            else
              image->drawHorzLine(yc, px, xe, col, protToMask(di->prot));
          }
          // The vertical line links the stack to the parent's outgoing line. It runs from the
          // middle of the gap next to the parent to the middle of the box farthest from it, so
          // that each horizontal line touches it.
          uchar col = static_cast<uchar>(protToColor(p));
          if (doBase)
          {
            int ys = static_cast<int>(g.baseBottom(firstDi));
            image->drawVertLine(px, itemTop(0) + ch / 2, ys + half, col, protToMask(p));
          }
          else
          {
            int ys = static_cast<int>(g.superTop(firstDi));
            image->drawVertLine(px, ys - half, itemTop(n - 1) + ch / 2, col, protToMask(p));
          }
        }
        else
        {
          float xf = psX(pi);
          float fy = static_cast<float>(firstDi->y) / gridHeight;
          if (doBase)
          {
            // Both edge procedures take off half a box height, 20 units. Adding 0.5 row, 40 units,
            // therefore puts a horizontal edge at the middle of a box, while the unchanged row
            // value is the middle of the gap below it.
            float ysf = fy + sr - 1;
            for (uint i = 0; i < n; i++)
            {
              const DiagramItem *di = dr->at(k + i);
              t << protToString(di->prot) << "\n";
              t << "1 " << xf << " " << (ysf + static_cast<float>(n - 1 - i) + 0.5f) << " hedge\n";
            }
            t << protToString(p) << "\n";
            t << xf << " " << ysf << " " << (ysf + 0.5f + static_cast<float>(n - 1)) << " vedge\n";
          }
          else
          {
            // This is the box row, sr - 1 - fy, plus 0.75. Taking off 0.25 gives the middle of the
            // first box and adding 0.25 gives the middle of the gap above it, once the edge
            // procedures have subtracted their 20 units.
            float ysf = sr - 0.25f - fy;
            for (uint i = 0; i < n; i++)
            {
              const DiagramItem *di = dr->at(k + i);
              t << protToString(di->prot) << "\n";
              t << "0 " << xf << " " << (ysf - 0.25f - static_cast<float>(i)) << " hedge\n";
            }
            t << protToString(p) << "\n";
            t << xf << " " << (ysf + 0.25f) << " " << (ysf - 0.25f - static_cast<float>(n - 1))
              << " vedge\n";
          }
        }
        k = end;
      }
      // Matches drawBoxes(): there are no boxes below a folded row, so lines there would lead
      // nowhere.
      break;
    }
  }
}

// ---------------------------------------------------------------------------------------
// The diagram

ClassDiagram::ClassDiagram(ClassDef *root)
{
  if (root == nullptr) return; // nothing to draw; the writers then write nothing
  clearVisitFlags();
  // The two trees are built and laid out independently, each with its own copy of the class as
  // root; only afterwards are they brought into line.
  base = std::make_unique<TreeDiagram>(root, true);
  base->computeLayout();
  clearVisitFlags();
  super = std::make_unique<TreeDiagram>(root, false);
  super->computeLayout();

  DiagramItem *baseItem = base->row(0)->first();
  DiagramItem *superItem = super->row(0)->first();
  // The root's box is drawn by the base tree alone, but the derived tree draws its connectors from
  // its own root, so both roots need the same x. The tree whose root is further left moves as a
  // whole to the right, which keeps positions from becoming negative.
  int xbase = baseItem->x;
  int xsuper = superItem->x;
  if (xbase > xsuper)
  {
    superItem->x = xbase;
    super->moveChildren(superItem, xbase - xsuper);
  }
  else if (xbase < xsuper)
  {
    baseItem->x = xsuper;
    base->moveChildren(baseItem, xsuper - xbase);
  }
}

ClassDiagram::~ClassDiagram() = default;

void ClassDiagram::writeImage(FTextStream &t, const char *path, const char *relPath,
                              const char *fileName, bool generateMap) const
{
  if (!base) return;
  uint baseRows = base->computeRows();
  uint superRows = super->computeRows();
  uint rows = baseRows + superRows - 1;

  uint lb, ls, xb, xs;
  base->computeExtremes(&lb, &xb);
  super->computeExtremes(&ls, &xs);
  // One cell size serves both trees, so the widest label of either decides it.
  uint cellWidth = std::max(lb, ls) + labelHorMargin * 2;
  uint maxXPos = std::max(xb, xs);
  // The last column still needs a full cell, but no gap after it. With maxXPos 200 and cells 80
  // wide: 300 * 80 / 100 + 200 * 10 / 100 = 260, three boxes and two gaps.
  uint imageWidth =
      (maxXPos + gridWidth) * cellWidth / gridWidth + maxXPos * labelHorSpacing / gridWidth;
  uint cellHeight = fontHeight + labelVertMargin * 2;
  uint imageHeight = rows * cellHeight + (rows - 1) * labelVertSpacing;

  // The height must be computed just as in geometry(), because the base side places its boxes from
  // the bottom edge.
  Image image(static_cast<int>(imageWidth), static_cast<int>(imageHeight));
  QCString rp = relPath;
  base->drawBoxes(t, &image, true, true, baseRows, superRows, cellWidth, cellHeight, rp,
                  generateMap);
  super->drawBoxes(t, &image, false, true, baseRows, superRows, cellWidth, cellHeight, rp,
                   generateMap);
  base->drawConnectors(t, &image, true, true, baseRows, superRows, cellWidth, cellHeight);
  super->drawConnectors(t, &image, false, true, baseRows, superRows, cellWidth, cellHeight);

  QCString image_name = QCString(path) + "/" + fileName + ".png";
  image.save(image_name.data(), 0); // a failed save has been reported by the image itself
  if (Quorvex::indexList) Quorvex::indexList->addImageFile(QCString(fileName) + ".png");

  // Only the areas and this closing tag are written here, so the opening tag must be in the stream
  // before the call.
  if (generateMap) t << "</map>\n";
}

namespace
{

/** Whether \a name holds exactly \a len bytes equal to \a text. */
bool fileHolds(const QCString &name, const char *text, size_t len)
{
  FILE *f = fopen(name.data(), "rb");
  if (!f) return false;
  std::string buf;
  char chunk[8192];
  size_t n;
  // Reading ends once more than len bytes are collected: the file is then longer than the text,
  // and the size test below fails without the rest.
  while ((n = fread(chunk, 1, sizeof(chunk), f)) > 0 && buf.size() <= len)
    buf.append(chunk, n);
  // A read error may end the loop at just the expected length, so it is asked for before the file
  // is closed.
  bool ok = !ferror(f);
  fclose(f);
  return ok && buf.size() == len && (len == 0 || memcmp(buf.data(), text, len) == 0);
}

/** True when \a pdf exists, is not empty and is not older than \a eps. */
bool pdfUpToDate(const QCString &eps, const QCString &pdf)
{
  struct stat se, sp;
  // An empty PDF counts as missing, so the conversion is queued again.
  if (stat(eps.data(), &se) != 0 || stat(pdf.data(), &sp) != 0 || sp.st_size == 0) return false;
  // The nanoseconds decide only when the seconds are equal, and equal times count as up to date.
  if (sp.st_mtim.tv_sec != se.st_mtim.tv_sec) return sp.st_mtim.tv_sec > se.st_mtim.tv_sec;
  return sp.st_mtim.tv_nsec >= se.st_mtim.tv_nsec;
}

/** Queues the conversion of \a epsBaseName + ".eps" to PDF; a missing tool is reported once
 *  per run. */
void convertToPdf(const QCString &epsBaseName)
{
  // Static, so the flag outlives the call: the search for the tool is repeated for each diagram,
  // but the message appears once.
  static bool missingReported = false;
  if (portable_findExecutable("epstopdf").isEmpty())
  {
    if (!missingReported)
      err("The tool 'epstopdf' cannot be started, so class diagrams get no PDF picture "
          "(their EPS files are written). Install the TeX font utilities, or set "
          "USE_PDFLATEX = NO.\n");
    missingReported = true;
    return;
  }
  DotManager::instance()->addPdfConversion(epsBaseName + ".eps", epsBaseName + ".pdf", true);
}

} // namespace

void ClassDiagram::writeFigure(FTextStream &output, const char *path, const char *fileName) const
{
  if (!base) return;
  uint baseRows = base->computeRows();
  uint superRows = super->computeRows();
  uint rows = baseRows - 1 + superRows;

  uint lb, ls, xb, xs;
  base->computeExtremes(&lb, &xb);
  super->computeExtremes(&ls, &xs);
  // Rounds up to whole columns and adds the last cell: a largest x of 0 gives 1 column, 100 gives
  // 2, and 150 gives 349 / 100 = 3.
  uint cols = (std::max(xb, xs) + gridWidth * 2 - 1) / gridWidth;
  uint estHeight = rows * 40;
  uint estWidth = cols * (std::max(lb, ls) + 20);
  const float pageWidth = 14.0f;
  // Allows one centimetre per row, at most 12, and shrinks the height when the width would exceed
  // the page. Three rows, an estimated height of 120 and width of 720 give 3 cm by 18 cm, so the
  // height becomes 3 * 14 / 18, about 2.33 cm.
  float realHeight = static_cast<float>(std::min(rows, 12u));
  float realWidth = realHeight * estWidth / estHeight;
  if (realWidth > pageWidth) realHeight *= pageWidth / realWidth;

  // The LaTeX part is written on every call, before the test for an unchanged picture: the
  // document needs the reference even when the picture file is left alone.
  output << "\\begin{figure}[H]\n"
            "\\begin{center}\n"
            "\\leavevmode\n";
  output << "\\includegraphics[height=" << realHeight << "cm]{" << fileName << "}\n";
  output << "\\end{center}\n"
            "\\end{figure}\n";

  // The picture is built in memory first, so that it can be compared with the existing file before
  // anything is overwritten.
  QGString text;
  {
    FTextStream t(&text);
    // The header holds fixed words where a date or a class name could stand. Text that varied from
    // run to run would make the comparison below fail each time and cause a new conversion for
    // each diagram.
    t << "%!PS-Adobe-2.0 EPSF-2.0\n"
         "%%Title: ClassName\n"
         "%%Creator: Quorvex\n"
         "%%CreationDate: Time\n"
         "%%For: \n"
         "%Magnification: 1.00\n"
         "%%Orientation: Portrait\n";
    // The box is 500 units wide and as high as the estimated proportions demand. The variable
    // boundaspect below is the inverse ratio of the same two estimates, so the two must be changed
    // together.
    t << "%%BoundingBox: 0 0 500 " << estHeight * 500.0 / estWidth << "\n";
    t << "%%Pages: 0\n"
         "%%BeginSetup\n"
         "%%EndSetup\n"
         "%%EndComments\n"
         "\n"
         "% ----- variables -----\n"
         "\n"
         "/boxwidth 0 def\n"
         "/boxheight 40 def\n"
         "/fontheight 24 def\n"
         "/marginwidth 10 def\n"
         "/distx 20 def\n"
         "/disty 40 def\n";
    t << "/boundaspect " << static_cast<float>(estWidth) / static_cast<float>(estHeight)
      << " def  % aspect ratio of the BoundingBox (width/height)\n";
    t << "/boundx 500 def\n"
         "/boundy boundx boundaspect div def\n"
         "/xspacing 0 def\n"
         "/yspacing 0 def\n";
    t << "/rows " << rows << " def\n";
    t << "/cols " << cols << " def\n";
    // The procedures take grid positions and look up the spacing when they run. They can therefore
    // be defined here, but must not be called before the spacing and scalefactor get their real
    // values after the label measurements.
    t << "/scalefactor 0 def\n"
         "/boxfont /Times-Roman findfont fontheight scalefont def\n"
         "\n"
         "% ----- procedures -----\n"
         "\n"
         "/dotted { [1 4] 0 setdash } def\n"
         "/dashed { [5] 0 setdash } def\n"
         "/solid  { [] 0 setdash } def\n"
         "\n"
         "/max % a b -> the larger of a and b\n"
         "{ 2 copy lt { exch } if pop } def\n"
         "\n"
         "/xoffset % -> left margin that centres the columns, at least 0\n"
         "{ scalefactor boxwidth cols mul distx cols 1 sub mul add sub 2 div 0 max } def\n"
         "\n"
         "/cw % label -> boxwidth grows to the label's width\n"
         "{ stringwidth pop boxwidth max /boxwidth exch def } def\n"
         "\n"
         "/box % label x y -> a box with the label centred, lower left at grid (x,y)\n"
         "{ gsave\n"
         "  2 setlinewidth\n"
         "  newpath\n"
         "  exch xspacing mul xoffset add exch yspacing mul moveto\n"
         "  boxwidth 0 rlineto 0 boxheight rlineto boxwidth neg 0 rlineto closepath\n"
         "  dup stringwidth pop neg boxwidth add 2 div\n"
         "  boxheight fontheight 2 div sub 2 div rmoveto\n"
         "  show stroke\n"
         "  grestore\n"
         "} def\n"
         "\n"
         "/mark\n"
         "{ newpath\n"
         "  exch xspacing mul xoffset add boxwidth add exch yspacing mul moveto\n"
         "  0 boxheight 4 div rlineto\n"
         "  boxheight 4 div neg dup rlineto\n"
         "  closepath gsave eofill grestore stroke\n"
         "} def\n"
         "\n"
         "/arrow\n"
         "{ newpath moveto\n"
         "  3 -8 rlineto -6 0 rlineto 3 8 rlineto\n"
         "  closepath gsave eofill grestore stroke\n"
         "} def\n"
         "\n"
         "/out % flag x y -> line up from the box's top, an arrow on it when flag is 1\n"
         "{ exch xspacing mul xoffset add boxwidth 2 div add\n"
         "  exch yspacing mul boxheight add\n"
         "  /y exch def /x exch def\n"
         "  newpath x y moveto 0 disty 2 div rlineto stroke\n"
         "  1 eq { x y disty 2 div add arrow } if\n"
         "} def\n"
         "\n"
         "/in % flag x y -> line up to the box's bottom, an arrow on it when flag is 1\n"
         "{ exch xspacing mul xoffset add boxwidth 2 div add\n"
         "  exch yspacing mul disty 2 div sub\n"
         "  /y exch def /x exch def\n"
         "  newpath x y moveto 0 disty 2 div rlineto stroke\n"
         "  1 eq { x y disty 2 div add arrow } if\n"
         "} def\n"
         "\n"
         "/hedge\n"
         "{ exch xspacing mul xoffset add boxwidth 2 div add\n"
         "  exch yspacing mul boxheight 2 div sub\n"
         "  /y exch def /x exch def\n"
         "  newpath x y moveto boxwidth 2 div distx add 0 rlineto stroke\n"
         "  1 eq\n"
         "  { newpath x boxwidth 2 div distx add add y moveto\n"
         "    -8 3 rlineto 0 -6 rlineto 8 3 rlineto\n"
         "    closepath gsave eofill grestore stroke\n"
         "  } if\n"
         "} def\n"
         "\n"
         "/vedge\n"
         "{ /ye exch def /ys exch def /xs exch def\n"
         "  newpath\n"
         "  xs xspacing mul xoffset add boxwidth 2 div add dup\n"
         "  ys yspacing mul boxheight 2 div sub moveto\n"
         "  ye yspacing mul boxheight 2 div sub lineto stroke\n"
         "} def\n"
         "\n"
         "/conn % xs xe y -> line from column xs to column xe in the gap below row y\n"
         "{ /ys exch def /xe exch def /xs exch def\n"
         "  newpath\n"
         "  xs xspacing mul xoffset add boxwidth 2 div add\n"
         "  ys yspacing mul disty 2 div sub moveto\n"
         "  xspacing xe xs sub mul 0 rlineto stroke\n"
         "} def\n"
         "\n"
         "% ----- main ------\n"
         "\n"
         "boxfont setfont\n"
         "1 boundaspect scale\n";

    // the widest label sets the box width
    bool done = false;
    // The labels are measured by the PostScript interpreter, in the font selected just before. As
    // in drawBoxes(), a folded row is the last one considered, so labels that are not drawn do not
    // widen the boxes.
    for (uint r = 0; r < base->count() && !done; r++)
    {
      for (const auto &di : base->row(r)->items)
      {
        done = di->inList;
        t << "(" << psString(di->label()) << ") cw\n";
      }
    }
    done = false;
    // Starts at row 1, since the class's own label was measured with the base tree.
    for (uint r = 1; r < super->count() && !done; r++)
    {
      for (const auto &di : super->row(r)->items)
      {
        done = di->inList;
        t << "(" << psString(di->label()) << ") cw\n";
      }
    }

    // These values need the final boxwidth, so they follow the measurements. The scalefactor is
    // the larger of the width and the height times the aspect ratio, so the drawing fits both
    // ways. The y axis was already stretched by boundaspect, which cancels against boundy = boundx
    // / boundaspect and leaves letters undistorted.
    t << "/boxwidth boxwidth marginwidth 2 mul add def\n"
         "/xspacing boxwidth distx add def\n"
         "/yspacing boxheight disty add def\n"
         "/scalefactor \n"
         "  boxwidth cols mul distx cols 1 sub mul add\n"
         "  boxheight rows mul disty rows 1 sub mul add boundaspect mul \n"
         "  max def\n"
         "boundx scalefactor div boundy scalefactor div scale\n";

    t << "\n% ----- classes -----\n\n";
    // The null image and the zero cell sizes are allowed because the vector branches use neither
    // of them.
    base->drawBoxes(t, nullptr, true, false, baseRows, superRows, 0, 0, QCString(), false);
    super->drawBoxes(t, nullptr, false, false, baseRows, superRows, 0, 0, QCString(), false);

    t << "\n% ----- relations -----\n\n";
    base->drawConnectors(t, nullptr, true, false, baseRows, superRows, 0, 0);
    super->drawConnectors(t, nullptr, false, false, baseRows, superRows, 0, 0);
  }

  bool usePdfLatex = Config_getBool("USE_PDFLATEX");
  QCString epsBaseName = QCString(path) + "/" + fileName;
  QCString epsName = epsBaseName + ".eps";
  QCString pdfName = epsBaseName + ".pdf";

  // An unchanged picture is left alone: converting costs a process per diagram.
  bool same = fileHolds(epsName, text.data(), text.length());
  // When the text is the same but the PDF is missing or older, the EPS file is not rewritten and
  // only the conversion is queued.
  if (same && (!usePdfLatex || pdfUpToDate(epsName, pdfName))) return;

  if (!same)
  {
    FILE *f = fopen(epsName.data(), "wb");
    if (f == nullptr)
    {
      // A picture file that cannot be opened ends the whole program, whereas a failed write or
      // close is only reported.
      err("Could not open file %s for writing\n", epsName.data());
      exit(1);
    }
    bool ok = fwrite(text.data(), 1, text.length(), f) == text.length();
    if (fclose(f) != 0) ok = false;
    if (!ok) err("Could not write the picture %s\n", epsName.data());
  }

  if (usePdfLatex) convertToPdf(epsBaseName);
}
