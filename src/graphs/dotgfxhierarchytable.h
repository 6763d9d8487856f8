#ifndef DOTGFXHIERARCHYTABLE_H
#define DOTGFXHIERARCHYTABLE_H

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "dotnode.h"
#include "qcstring.h"

class ClassDef;
class ClassSDict;
class FTextStream;

/** The graphical class hierarchy: every class taking part in the hierarchy is a node, every
 *  inheritance an edge, and each connected part of the forest is drawn as its own picture. */
class DotGfxHierarchyTable
{
public:
  DotGfxHierarchyTable();
  ~DotGfxHierarchyTable();
  DotGfxHierarchyTable(const DotGfxHierarchyTable &) = delete;
  DotGfxHierarchyTable &operator=(const DotGfxHierarchyTable &) = delete;
  /** Writes one table row with an image and its map per part into \a t; \a path is the
   *  HTML output directory and \a fileName the page being written. */
  void writeGraph(FTextStream &t, const char *path, const char *fileName) const;
  /** One representative node per part, in the order of the rows. */
  const DotNodeList &subgraphs() const { return m_rootSubgraphs; }
  /** The graph text of the part that \a n represents. */
  QCString partText(DotNode *n) const;

private:
  void addClassList(ClassSDict *cl);
  void addHierarchy(DotNode *n, ClassDef *cd, bool hideSuper);
  DotNode *newNode(ClassDef *cd);

  std::deque<DotNode *> m_rootNodes;
  // insertion order for the owned nodes, a hash for the look-up by class name
  std::vector<std::unique_ptr<DotNode>> m_nodes;
  std::unordered_map<std::string, DotNode *> m_usedNodes;
  DotNodeList m_rootSubgraphs;
  int m_curNodeNumber = 0;
};

#endif
