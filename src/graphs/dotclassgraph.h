#ifndef DOTCLASSGRAPH_H
#define DOTCLASSGRAPH_H

#include "dotnode.h"
#include "qcstring.h"
#include "sortdict.h"

class ClassDef;
class FTextStream;

/** The inheritance or collaboration graph of a class, drawn by the graph tool. The whole
 *  closure of related classes is built; DOT_GRAPH_MAX_NODES and MAX_DOT_GRAPH_DEPTH only
 *  decide which part of it is drawn. */
class DotClassGraph
{
public:
  using GraphType = DotNode::GraphType;
  static constexpr GraphType Inheritance = DotNode::Inheritance;
  static constexpr GraphType Collaboration = DotNode::Collaboration;

  DotClassGraph(ClassDef *cd, GraphType t);
  ~DotClassGraph();
  DotClassGraph(const DotClassGraph &) = delete;
  DotClassGraph &operator=(const DotClassGraph &) = delete;

  /** True when there is nothing to draw besides the class itself. */
  bool isTrivial() const;
  /** True when the class has at least DOT_GRAPH_MAX_NODES direct neighbours. */
  bool isTooBig() const;
  /** The base name of the graph's files before the file-name conversion. */
  QCString diskName() const;
  /** Writes the graph file into \a path, queues its picture and writes the page fragment
   *  for \a fileName; returns the base name. \a TBRank is not used. */
  QCString writeGraph(FTextStream &t, GraphOutputFormat format, const char *path,
                      const char *fileName, const char *relPath, bool TBRank = true,
                      bool imageMap = true, int graphId = -1) const;

  /** The nodes for the exporters, in the order they were added to the graph. */
  void writeXML(FTextStream &t) const;
  void writeDocbook(FTextStream &t) const;
  void writeDEF(FTextStream &t) const;

  /** The root node (for inspection). */
  const DotNode *root() const { return m_startNode; }
  /** The node filed under \a key, or null. */
  const DotNode *findNode(const char *key) const { return m_usedNodes.find(key); }
  bool lrRank() const { return m_lrRank; }

private:
  void buildGraph(ClassDef *cd, DotNode *n, bool base, int distance);
  void addClass(ClassDef *cd, DotNode *n, int prot, const char *label, const char *usedName,
                const char *templSpec, bool base, int distance);
  bool determineVisibleNodes(DotNode *rootNode, int maxNodes, bool includeParents);

  DotNode *m_startNode = nullptr;
  SDict<DotNode> m_usedNodes; ///< does not own the nodes
  GraphType m_graphType;
  QCString m_diskName;
  bool m_lrRank = false;
  // options read at construction, so that building needs no look-up per class
  bool m_hideUndocClasses;
  bool m_hideScopeNames;
  bool m_templateRelations;
  int m_maxNodes;

  static int m_curNodeNumber;
};

#endif
