#ifndef DOTINCLDEPGRAPH_H
#define DOTINCLDEPGRAPH_H

#include "dotnode.h"
#include "qcstring.h"

class FileDef;
class FTextStream;

/** The include graph of a file, or with inverse set the graph of the files including it. */
class DotInclDepGraph
{
public:
  // not built yet: follows the include relations of \a fd, or with \a inverse the included-by
  // relations
  DotInclDepGraph(FileDef *fd, bool inverse)
  {
    (void)fd;
    (void)inverse;
  }
  DotInclDepGraph(const DotInclDepGraph &) = delete;
  DotInclDepGraph &operator=(const DotInclDepGraph &) = delete;
  // not built yet: true when there is no include relation to draw; until then always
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
