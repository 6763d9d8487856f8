#ifndef DOTINCLDEPGRAPH_H
#define DOTINCLDEPGRAPH_H

#include "dotnode.h"
#include "qcstring.h"
#include "sortdict.h"

class FileDef;
class FTextStream;

/** The include graph of a file, or with inverse set the graph of the files including it.
 *  The whole closure is built; the limits only decide what is drawn. */
class DotInclDepGraph
{
public:
  DotInclDepGraph(FileDef *fd, bool inverse);
  ~DotInclDepGraph();
  DotInclDepGraph(const DotInclDepGraph &) = delete;
  DotInclDepGraph &operator=(const DotInclDepGraph &) = delete;

  /** True when the file includes (or, inverse, is included by) nothing drawn. */
  bool isTrivial() const;
  /** True when the file has at least DOT_GRAPH_MAX_NODES direct neighbours. */
  bool isTooBig() const;
  /** The base name of the graph's files. */
  QCString diskName() const;
  /** Writes the graph file into \a path, queues its picture and writes the page fragment
   *  for \a fileName; returns the base name. */
  QCString writeGraph(FTextStream &t, GraphOutputFormat format, const char *path,
                      const char *fileName, const char *relPath, bool writeImageMap = true,
                      int graphId = -1) const;

  /** The nodes for the exporters, in the order they were added to the graph. */
  void writeXML(FTextStream &t) const;
  void writeDocbook(FTextStream &t) const;

  const DotNode *root() const { return m_startNode; }
  /** The node filed under \a key (an absolute path or an unresolved include name). */
  const DotNode *findNode(const char *key) const { return m_usedNodes.find(key); }

private:
  void buildGraph(DotNode *n, FileDef *fd, int distance);

  DotNode *m_startNode = nullptr;
  SDict<DotNode> m_usedNodes; ///< does not own the nodes
  QCString m_diskName;
  bool m_inverse;
  bool m_hideUndocRelations;
  int m_maxNodes;

  static int m_curNodeNumber;
};

/** Marks the part of the net below \a root that is drawn: breadth first over children, at
 *  most \a maxNodes nodes counting the root, down to MAX_DOT_GRAPH_DEPTH; then marks every
 *  drawn node with an undrawn child as truncated. Shared by the include and call graphs. */
void markVisibleChildren(DotNode *root, int maxNodes);

#endif
