// Include graphs of files and the graphs of the files that include them.

#include "dotincldepgraph.h"

#include <deque>

#include "config.h"
#include "dotgraph.h"
#include "filedef.h"
#include "filenames.h"
#include "ftextstream.h"
#include "qvxassert.h"

// Builds the net of files reached from one file through its includes, or through its includers
// when inverse. The constructor creates the root, buildGraph() adds the complete net recursively,
// and markVisibleChildren() then picks the part to draw. Nodes are found again through
// m_usedNodes, so a file reached by several paths has one node with several parents. The
// destructor frees the net from its root. The number counter is shared by all graphs of this
// class, so node numbers do not restart with each graph.
int DotInclDepGraph::m_curNodeNumber = 0;

// Walks breadth first, so nodes near the root use up the budget first. With maxNodes 3 and a root
// with children A, B and C, the root, A and B become visible and C does not.
void markVisibleChildren(DotNode *root, int maxNodes)
{
  int depth = Config_getInt("MAX_DOT_GRAPH_DEPTH");
  // A setting of 0 or less means no practical limit, expressed as 1000 levels.
  const int maxDistance = depth <= 0 ? 1000 : depth;
  std::deque<DotNode *> queue{root};
  while (!queue.empty() && maxNodes > 0)
  {
    DotNode *n = queue.front();
    queue.pop_front();
    // A node already visible is skipped, which ends cycles and counts a shared node once.
    if (!n->isVisible() && n->distance() <= maxDistance)
    {
      n->markAsVisible();
      maxNodes--;
      for (DotNode *c : n->children()) queue.push_back(c);
    }
  }
  // This must follow the loop, since truncation depends on the final visibility of the children.
  determineTruncatedNodes(root, false);
}

DotInclDepGraph::DotInclDepGraph(FileDef *fd, bool inverse)
    : m_usedNodes(1009), m_inverse(inverse),
      m_hideUndocRelations(Config_getBool("HIDE_UNDOC_RELATIONS")),
      m_maxNodes(Config_getInt("DOT_GRAPH_MAX_NODES"))
{
  ASSERT(fd != nullptr);
  m_diskName = fd->diskName();
  // the root links the file's own page, so the exporters' link names a real compound
  QCString url = fd->getReference() + "$" + fd->getOutputFileBase();
  m_startNode = new DotNode(m_curNodeNumber++, fd->docName().data(), "", url.data(), true);
  m_startNode->setDistance(0);
  // Registered before buildGraph(), so an include chain leading back to this file finds the root.
  m_usedNodes.append(fd->absFilePath().data(), m_startNode);
  buildGraph(m_startNode, fd, 1);
  markVisibleChildren(m_startNode, m_maxNodes);
}

DotInclDepGraph::~DotInclDepGraph()
{
  // Each node was linked to its parent when created, so the walk from the root reaches all of
  // them.
  DotNode::deleteNodes(m_startNode);
}

void DotInclDepGraph::buildGraph(DotNode *n, FileDef *fd, int distance)
{
  IncludeInfoList *includeFiles = m_inverse ? fd->includedByFileList() : fd->includeFileList();
  if (includeFiles == nullptr) return;
  for (IncludeInfo *ii : *includeFiles)
  {
    FileDef *bfd = ii->fileDef;
    // The include name is the key only for an unresolved include; a resolved file is filed under
    // its absolute path.
    QCString in = ii->includeName;
    bool doc = true;
    bool src = false;
    if (bfd)
    {
      in = bfd->absFilePath();
      doc = bfd->isLinkable() && !bfd->isHidden();
      src = bfd->generateSourceFile();
    }
    // An unresolved include keeps doc at true and is therefore never dropped here.
    if (!doc && !src && m_hideUndocRelations) continue;
    QCString url;
    if (bfd) url = (src && !doc) ? bfd->getSourceFileBase() : bfd->getOutputFileBase();
    DotNode *bn = m_usedNodes.find(in.data());
    if (bn)
    {
      // A known node gets the extra edge and perhaps a smaller distance, but is not descended into
      // again.
      n->addChild(bn, 0, 0, nullptr);
      bn->addParent(n);
      bn->setDistance(distance);
      continue;
    }
    QCString tmpUrl;
    QCString tooltip;
    if (bfd)
    {
      if (doc || src) tmpUrl = bfd->getReference() + "$" + url;
      tooltip = bfd->briefDescriptionAsTooltip();
    }
    bn = new DotNode(m_curNodeNumber++, ii->includeName.data(), tooltip.data(), tmpUrl.data(),
                     false);
    n->addChild(bn, 0, 0, nullptr);
    bn->addParent(n);
    // The node has to be registered before the recursion below; otherwise files A and B including
    // each other would recurse without end.
    m_usedNodes.append(in.data(), bn);
    bn->setDistance(distance);
    if (bfd) buildGraph(bn, bfd, distance + 1);
  }
}

bool DotInclDepGraph::isTrivial() const
{
  return m_startNode->children().empty();
}

bool DotInclDepGraph::isTooBig() const
{
  return (long)m_startNode->children().size() >= (long)m_maxNodes;
}

QCString DotInclDepGraph::diskName() const
{
  // The suffixes keep a file's two graphs apart: "x" becomes "x_incl" or, inverse, "x_dep_incl",
  // before the conversion to a file name.
  QCString name = m_diskName;
  if (m_inverse) name += "_dep";
  name += "_incl";
  return convertNameToFile(name.data(), false, false);
}

QCString DotInclDepGraph::writeGraph(FTextStream &t, GraphOutputFormat format, const char *path,
                                     const char *fileName, const char *relPath,
                                     bool writeImageMap, int graphId) const
{
  DotGraphValues v;
  v.baseName = diskName();
  v.mapLabel = escapeCharsInString(m_startNode->label().data(), false, false);
  if (m_inverse) v.mapLabel += "dep";
  v.root = m_startNode;
  v.graphType = DotNode::Dependency;
  v.backArrows = m_inverse;
  return writeDotGraph(v, t, format, path, fileName, relPath, writeImageMap, graphId);
}

// Exports nodes the limits left undrawn too, so each child reference has its node.
void DotInclDepGraph::writeXML(FTextStream &t) const
{
  for (DotNode *n : m_usedNodes) n->writeXML(t, false);
}

void DotInclDepGraph::writeDocbook(FTextStream &t) const
{
  for (DotNode *n : m_usedNodes) n->writeDocbook(t, false);
}
