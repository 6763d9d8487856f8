#ifndef DOTGFXHIERARCHYTABLE_H
#define DOTGFXHIERARCHYTABLE_H

#include "dotnode.h"
#include "qcstring.h"

class FTextStream;

/** The graphical class hierarchy: one graph per connected group of classes. */
class DotGfxHierarchyTable
{
public:
  // not built yet: collects the root classes and their connected groups
  DotGfxHierarchyTable() = default;
  DotGfxHierarchyTable(const DotGfxHierarchyTable &) = delete;
  DotGfxHierarchyTable &operator=(const DotGfxHierarchyTable &) = delete;
  // not built yet: writes one image with its map per group of classes into \a t; until then
  // writes nothing
  void writeGraph(FTextStream &t, const char *path, const char *fileName) const
  {
    (void)t, (void)path, (void)fileName;
  }
};

#endif
