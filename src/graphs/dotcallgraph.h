#ifndef DOTCALLGRAPH_H
#define DOTCALLGRAPH_H

#include "dotnode.h"
#include "qcstring.h"

class MemberDef;
class FTextStream;

/** The call graph of a function (inverse false) or its caller graph (inverse true). */
class DotCallGraph
{
public:
  // not built yet: follows the member references from the function to build the graph
  DotCallGraph(MemberDef *md, bool inverse)
  {
    (void)md;
    (void)inverse;
  }
  DotCallGraph(const DotCallGraph &) = delete;
  DotCallGraph &operator=(const DotCallGraph &) = delete;
  // not built yet: true when the start node has no edges; until then every graph is trivial
  bool isTrivial() const { return true; }
  // not built yet: writes the graph file into \a path, queues its picture and writes the
  // image (and map) markup for the page \a fileName; until then writes nothing
  QCString writeGraph(FTextStream &t, GraphOutputFormat format, const char *path,
                      const char *fileName, const char *relPath, bool writeImageMap = true,
                      int graphId = -1) const
  {
    (void)t, (void)format, (void)path, (void)fileName, (void)relPath, (void)writeImageMap;
    (void)graphId;
    return QCString();
  }
  // not built yet: true when the node count reaches DOT_GRAPH_MAX_NODES
  bool isTooBig() const { return false; }
};

#endif
