#ifndef DOTCLASSGRAPH_H
#define DOTCLASSGRAPH_H

#include "dotnode.h"
#include "qcstring.h"

class ClassDef;
class FTextStream;

/** The inheritance or collaboration graph of a class, drawn by the graph tool. */
class DotClassGraph
{
public:
  enum GraphType
  {
    Inheritance,
    Collaboration
  };
  // not built yet: collects the classes related to \a cd by inheritance or by use
  DotClassGraph(ClassDef *cd, GraphType t)
  {
    (void)cd;
    (void)t;
  }
  DotClassGraph(const DotClassGraph &) = delete;
  DotClassGraph &operator=(const DotClassGraph &) = delete;
  // not built yet: true when the class has no related class to draw; until then always
  bool isTrivial() const { return true; }
  // not built yet: writes the graph file into \a path, queues its picture and writes the
  // image (and map) markup for the page \a fileName; until then writes nothing
  QCString writeGraph(FTextStream &t, GraphOutputFormat format, const char *path,
                      const char *fileName, const char *relPath, bool TBRank = true,
                      bool imageMap = true, int graphId = -1) const
  {
    (void)t, (void)format, (void)path, (void)fileName, (void)relPath, (void)TBRank;
    (void)imageMap, (void)graphId;
    return QCString();
  }
  // not built yet: true when the node count reaches DOT_GRAPH_MAX_NODES
  bool isTooBig() const { return false; }
};

#endif
