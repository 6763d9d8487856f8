#ifndef DOTGROUPCOLLABORATION_H
#define DOTGROUPCOLLABORATION_H

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "dotnode.h"
#include "qcstring.h"

class Definition;
class GroupDef;
class FTextStream;
class MemberList;

/** The graph of the groups related to one group: the groups it belongs to, its nested
 *  groups, and the groups that share one of its members, classes, namespaces, files, pages
 *  or directories. Parallel relations of one kind become one edge listing the items. */
class DotGroupCollaboration
{
public:
  enum EdgeType
  {
    tmember = 0,
    tclass,
    tnamespace,
    tfile,
    tpages,
    tdir,
    thierarchy
  };

  struct Link
  {
    QCString label;
    QCString url;
  };

  struct Edge
  {
    Edge(DotNode *start, DotNode *end, EdgeType type) : pNStart(start), pNEnd(end), eType(type) {}
    DotNode *pNStart;
    DotNode *pNEnd;
    EdgeType eType;
    std::vector<Link> links;
    void write(FTextStream &t) const;
  };

  explicit DotGroupCollaboration(GroupDef *gd);
  ~DotGroupCollaboration();
  DotGroupCollaboration(const DotGroupCollaboration &) = delete;
  DotGroupCollaboration &operator=(const DotGroupCollaboration &) = delete;
  /** True when the group relates to no other group. */
  bool isTrivial() const;
  /** Writes the graph file into \a path when its text changed, queues its picture and writes
   *  the image (and map) markup for the page \a fileName; returns the base name. */
  QCString writeGraph(FTextStream &t, GraphOutputFormat format, const char *path,
                      const char *fileName, const char *relPath, bool writeImageMap = true,
                      int graphId = -1) const;
  void writeGraphHeader(FTextStream &t, const QCString &title) const;
  /** The whole graph text; its digest decides whether the picture is made again. */
  QCString graphText(GraphOutputFormat format) const;
  const std::vector<std::unique_ptr<Edge>> &edges() const { return m_edges; }

private:
  void buildGraph(GroupDef *gd);
  void addMemberList(MemberList *ml);
  void addCollaborationMember(Definition *def, const QCString &url, EdgeType eType);
  Edge *addEdge(DotNode *start, DotNode *end, EdgeType eType, const QCString &label,
                const QCString &url);
  DotNode *groupNode(GroupDef *gd);

  DotNode *m_rootNode = nullptr;
  int m_curNodeId = 0;
  // the nodes in order of creation, so the text (and its digest) is the same every run
  std::vector<std::unique_ptr<DotNode>> m_nodes;
  std::unordered_map<std::string, DotNode *> m_usedNodes;
  QCString m_diskName;
  std::vector<std::unique_ptr<Edge>> m_edges;
};

#endif
