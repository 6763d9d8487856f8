// Call and caller graphs of functions.

#include "dotcallgraph.h"

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "config.h"
#include "dotgraph.h"
#include "dotincldepgraph.h"
#include "ftextstream.h"
#include "memberdef.h"
#include "memberlist.h"
#include "refresolve.h"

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
  buildGraph(md);
  markVisibleChildren(m_startNode, m_maxNodes);
}

DotCallGraph::~DotCallGraph()
{
  DotNode::deleteNodes(m_startNode);
}

namespace
{
/** One function reached in a call graph's walk, before any node of the graph is made. */
struct Reached
{
  Reached(MemberDef *m, const QCString &i, int d) : md(m), id(i), depth(d) {}
  MemberDef *md;
  QCString id;
  int depth;           // where the walk first came to it
  int distance = 1000; // one more than the smallest depth among the functions calling it
  std::vector<int> children;
  std::vector<int> parents;
  bool visible = false;
  DotNode *node = nullptr;
};
} // namespace

// The distances follow a depth-first walk over everything reachable: a function met again
// keeps the depth it was first met at, and its distance (which MAX_DOT_GRAPH_DEPTH cuts at)
// is one more than the smallest depth of a function calling it. The walk itself is cheap;
// nodes, with their labels, tooltips and links, are made only for the functions that are
// drawn and those next to them, which decide whether a drawn node is cut.
void DotCallGraph::buildGraph(MemberDef *rootMd)
{
  std::vector<Reached> reached;
  std::unordered_map<std::string, int> byId;
  std::unordered_map<const MemberDef *, int> byMember;
  auto reach = [&](MemberDef *md, int depth) -> std::pair<int, bool>
  {
    auto m = byMember.find(md);
    if (m != byMember.end()) return {m->second, false};
    QCString id = uniqueId(md);
    auto [it, added] = byId.emplace(id.str(), (int)reached.size());
    byMember.emplace(md, it->second);
    if (added) reached.emplace_back(md, id, depth);
    return {it->second, added};
  };
  reach(rootMd, 0);
  reached[0].distance = 0;
  struct Frame
  {
    int index;
    MemberSDict *refs;
    MemberSDict::const_iterator it;
  };
  auto refsOf = [&](MemberDef *md)
  { return m_inverse ? md->getReferencedByMembers() : md->getReferencesMembers(); };
  std::vector<Frame> stack;
  auto enter = [&](int index)
  {
    MemberSDict *refs = refsOf(reached[index].md);
    if (refs) stack.push_back(Frame{index, refs, refs->begin()});
  };
  enter(0);
  while (!stack.empty())
  {
    Frame &f = stack.back();
    if (f.it == f.refs->end())
    {
      stack.pop_back();
      continue;
    }
    MemberDef *rmd = *f.it;
    ++f.it;
    if (!rmd->showInCallGraph()) continue;
    const int from = f.index;
    const int depth = reached[from].depth + 1;
    auto [to, added] = reach(rmd, depth);
    reached[from].children.push_back(to);
    reached[to].parents.push_back(from);
    if (depth < reached[to].distance) reached[to].distance = depth;
    if (added) enter(to); // f may move now
  }

  // the drawn functions, chosen as markVisibleChildren() chooses the nodes
  {
    int depthLimit = Config_getInt("MAX_DOT_GRAPH_DEPTH");
    const int maxDistance = depthLimit <= 0 ? 1000 : depthLimit;
    int left = m_maxNodes;
    std::deque<int> queue{0};
    while (!queue.empty() && left > 0)
    {
      Reached &r = reached[queue.front()];
      queue.pop_front();
      if (!r.visible && r.distance <= maxDistance)
      {
        r.visible = true;
        left--;
        for (int c : r.children) queue.push_back(c);
      }
    }
  }
  int number = 0;
  auto nodeOf = [&](int index)
  {
    Reached &r = reached[index];
    if (r.node) return r.node;
    const bool isRoot = index == 0;
    r.node = new DotNode(number++, nodeLabel(r.md, isRoot).data(),
                         isRoot ? "" : r.md->briefDescriptionAsTooltip().data(),
                         memberUrl(r.md, r.id).data(), isRoot);
    r.node->setDistance(r.distance);
    m_usedNodes.append(r.id.data(), r.node);
    return r.node;
  };
  m_startNode = nodeOf(0);
  for (size_t i = 0; i < reached.size(); i++)
  {
    Reached &r = reached[i];
    if (!r.visible && i != 0) continue; // the root's calls tell whether the graph is drawn
    DotNode *n = nodeOf((int)i);
    for (int c : r.children) n->addChild(nodeOf(c), 0, 0, nullptr);
  }
  // a node's callers, in the order the walk met them, as far as they have nodes
  for (Reached &r : reached)
    if (r.node)
      for (int p : r.parents)
        if (reached[p].node && reached[p].visible) r.node->addParent(reached[p].node);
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
