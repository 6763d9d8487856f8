#ifndef DOTGROUPCOLLABORATION_H
#define DOTGROUPCOLLABORATION_H

#include "dotnode.h"
#include "qcstring.h"

class GroupDef;
class FTextStream;

/** The graph of the groups, pages and members related to one group. */
class DotGroupCollaboration
{
public:
  // not built yet: collects the groups, pages and members that \a gd links to
  explicit DotGroupCollaboration(GroupDef *gd) { (void)gd; }
  DotGroupCollaboration(const DotGroupCollaboration &) = delete;
  DotGroupCollaboration &operator=(const DotGroupCollaboration &) = delete;
  // not built yet: true when the group has nothing to draw; until then always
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
};

#endif
