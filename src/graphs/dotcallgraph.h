#ifndef DOTCALLGRAPH_H
#define DOTCALLGRAPH_H

#include "dotnode.h"
#include "qcstring.h"
#include "sortdict.h"

class Definition;
class MemberDef;
class FTextStream;

/** The call graph of a function (inverse false) or its caller graph (inverse true). The
 *  whole closure is built; the limits only decide what is drawn. */
class DotCallGraph
{
public:
  DotCallGraph(MemberDef *md, bool inverse);
  ~DotCallGraph();
  DotCallGraph(const DotCallGraph &) = delete;
  DotCallGraph &operator=(const DotCallGraph &) = delete;

  /** True when the function calls (or, inverse, is called by) nothing drawn. */
  bool isTrivial() const;
  /** True when the function has at least DOT_GRAPH_MAX_NODES direct neighbours. */
  bool isTooBig() const;
  /** Writes the graph file into \a path, queues its picture and writes the page fragment
   *  for \a fileName; returns the base name. */
  QCString writeGraph(FTextStream &t, GraphOutputFormat format, const char *path,
                      const char *fileName, const char *relPath, bool writeImageMap = true,
                      int graphId = -1) const;

  const DotNode *root() const { return m_startNode; }
  /** The node filed under the member's unique id. */
  const DotNode *findNode(const char *key) const { return m_usedNodes.find(key); }
  /** The key of \a md in every call graph: reference, page and anchor. */
  static QCString uniqueId(const MemberDef *md);

private:
  void buildGraph(MemberDef *md);
  QCString nodeLabel(const MemberDef *md, bool isRoot) const;

  DotNode *m_startNode = nullptr;
  SDict<DotNode> m_usedNodes; ///< does not own the nodes
  bool m_inverse;
  QCString m_diskName;
  Definition *m_scope;
  bool m_hideScopeNames;
  int m_maxNodes;
};

#endif
