// Call and caller graphs of functions.

#include "dotcallgraph.h"

#include "config.h"
#include "dotgraph.h"
#include "dotincldepgraph.h"
#include "ftextstream.h"
#include "memberdef.h"
#include "memberlist.h"
#include "refresolve.h"

int DotCallGraph::m_curNodeNumber = 0;

QCString DotCallGraph::uniqueId(const MemberDef *md)
{
  return md->getReference() + "$" + md->getOutputFileBase() + "#" + md->anchor();
}

// A node links to the member's page only when that page exists; an undocumented member
// would otherwise become a box whose link leads nowhere.
static QCString memberUrl(const MemberDef *md, const QCString &id)
{
  return md->isLinkable() ? id : QCString();
}

QCString DotCallGraph::nodeLabel(const MemberDef *md, bool isRoot) const
{
  QCString name;
  if (m_hideScopeNames)
    name = (isRoot || md->getOuterScope() == m_scope) ? md->name() : md->qualifiedName();
  else
    name = md->qualifiedName();
  return linkToText(md->getLanguage(), name.data(), false);
}

DotCallGraph::DotCallGraph(MemberDef *md, bool inverse)
    : m_usedNodes(1009), m_inverse(inverse), m_scope(md->getOuterScope()),
      m_hideScopeNames(Config_getBool("HIDE_SCOPE_NAMES")),
      m_maxNodes(Config_getInt("DOT_GRAPH_MAX_NODES"))
{
  m_diskName = md->getOutputFileBase() + "_" + md->anchor();
  QCString id = uniqueId(md);
  m_startNode = new DotNode(m_curNodeNumber++, nodeLabel(md, true).data(), "",
                            memberUrl(md, id).data(), true);
  m_startNode->setDistance(0);
  m_usedNodes.append(id.data(), m_startNode);
  buildGraph(m_startNode, md, 1);
  markVisibleChildren(m_startNode, m_maxNodes);
}

DotCallGraph::~DotCallGraph()
{
  DotNode::deleteNodes(m_startNode);
}

void DotCallGraph::buildGraph(DotNode *n, MemberDef *md, int distance)
{
  MemberSDict *refs = m_inverse ? md->getReferencedByMembers() : md->getReferencesMembers();
  if (refs == nullptr) return;
  for (MemberDef *rmd : *refs)
  {
    if (!rmd->showInCallGraph()) continue;
    QCString id = uniqueId(rmd);
    DotNode *bn = m_usedNodes.find(id.data());
    if (bn)
    {
      n->addChild(bn, 0, 0, nullptr);
      bn->addParent(n);
      bn->setDistance(distance);
      continue;
    }
    bn = new DotNode(m_curNodeNumber++, nodeLabel(rmd, false).data(),
                     rmd->briefDescriptionAsTooltip().data(), memberUrl(rmd, id).data(), false);
    n->addChild(bn, 0, 0, nullptr);
    bn->addParent(n);
    bn->setDistance(distance);
    m_usedNodes.append(id.data(), bn);
    buildGraph(bn, rmd, distance + 1);
  }
}

bool DotCallGraph::isTrivial() const
{
  return m_startNode->children().empty();
}

bool DotCallGraph::isTooBig() const
{
  return (long)m_startNode->children().size() >= (long)m_maxNodes;
}

QCString DotCallGraph::writeGraph(FTextStream &t, GraphOutputFormat format, const char *path,
                                  const char *fileName, const char *relPath, bool writeImageMap,
                                  int graphId) const
{
  DotGraphValues v;
  v.baseName = m_diskName + (m_inverse ? "_icgraph" : "_cgraph");
  v.mapLabel = v.baseName;
  v.root = m_startNode;
  v.graphType = DotNode::CallGraph;
  v.lrRank = true;
  v.backArrows = m_inverse;
  return writeDotGraph(v, t, format, path, fileName, relPath, writeImageMap, graphId);
}
