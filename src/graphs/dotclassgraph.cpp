// Inheritance and collaboration graphs of classes.

#include "dotclassgraph.h"

#include <deque>
#include <vector>

#include "classdef.h"
#include "config.h"
#include "dotgraph.h"
#include "filenames.h"
#include "ftextstream.h"
#include "message.h"
#include "namehelpers.h"
#include "util.h"

// Builds the graph of classes around one class and hands it to writeDotGraph(). The constructor
// does all the work: it makes the root node, lets buildGraph() and addClass() call each other
// until the related classes are used up, then marks which nodes are drawn. In the finished graph a
// node's children are its base or used classes and its parents the classes deriving from or using
// it, whichever way the walk went. The counter below runs on across graph objects, so a graph's
// node numbers need not start at 0.
int DotClassGraph::m_curNodeNumber = 0;

/** The deepest distance drawn; a configured 0 stands for no limit worth speaking of. */
static int maxGraphDepth()
{
  int depth = Config_getInt("MAX_DOT_GRAPH_DEPTH");
  return depth <= 0 ? 1000 : depth;
}

// The link has the form reference$page#anchor, and the '$' is present even when the reference is
// empty; replaceRef() later splits the link there. A class that is hidden or not linkable gets an
// empty link.
static QCString classUrl(ClassDef *cd)
{
  QCString url;
  if (cd->isLinkable() && !cd->isHidden())
  {
    url = cd->getReference() + "$" + cd->getOutputFileBase();
    if (!cd->anchor().isEmpty()) url += "#" + cd->anchor();
  }
  return url;
}

DotClassGraph::DotClassGraph(ClassDef *cd, GraphType t)
    : m_usedNodes(1009), m_graphType(t), m_hideUndocClasses(Config_getBool("HIDE_UNDOC_CLASSES")),
      m_hideScopeNames(Config_getBool("HIDE_SCOPE_NAMES")),
      m_templateRelations(Config_getBool("TEMPLATE_RELATIONS")),
      m_maxNodes(Config_getInt("DOT_GRAPH_MAX_NODES"))
{
  QCString label = cd->displayName();
  m_startNode = new DotNode(m_curNodeNumber++, label.data(),
                            cd->briefDescriptionAsTooltip().data(), classUrl(cd).data(), true, cd);
  m_startNode->setDistance(0);
  // The root is filed before the walk starts, under the display name that addClass() falls back
  // to, so a relation leading back to this class finds the root instead of making a second node.
  m_usedNodes.append(label.data(), m_startNode);
  buildGraph(cd, m_startNode, true, 1);
  if (t == Inheritance) buildGraph(cd, m_startNode, false, 1);
  // Visibility is settled after both walks, since it needs the finished child and parent lists,
  // and before the truncation step.
  m_lrRank = determineVisibleNodes(m_startNode, m_maxNodes, t == Inheritance);
  determineTruncatedNodes(m_startNode, t == Inheritance);
  m_diskName = cd->getFileBase();
}

// The nodes are freed from the root; m_usedNodes holds plain pointers to the same nodes.
DotClassGraph::~DotClassGraph()
{
  DotNode::deleteNodes(m_startNode);
}

// Adds the direct relations of one class to its node; addClass() calls back here for a class it
// has not met before, one step further from the root. With base true the walk goes to base and
// used classes, otherwise to derived and using ones. It never turns round on the way, so siblings
// of the root's class are not collected through a shared base.
void DotClassGraph::buildGraph(ClassDef *cd, DotNode *n, bool base, int distance)
{
  BaseClassList *bcl = base ? cd->baseClasses() : cd->subClasses();
  if (bcl)
  {
    for (BaseClassDef *bcd : *bcl)
      addClass(bcd->classDef, n, bcd->prot, nullptr, bcd->usedName.data(),
               bcd->templSpecifiers.data(), base, distance);
  }
  if (m_graphType == Collaboration)
  {
    UsesClassDict *dict = base ? cd->usedImplementationClasses() : cd->usedByImplementationClasses();
    if (dict)
    {
      for (UsesClassDef *ucd : *dict)
      {
        // The edge label lists the accessors one per line and stops after ten names, so that a
        // heavily used class does not swell the picture.
        const int maxLabels = 10;
        QCString label;
        int count = 0;
        SDict<void>::Iterator it(ucd->accessors);
        for (it.toFirst(); it.current() && count < maxLabels; ++it, ++count)
        {
          if (count > 0) label += "\n";
          label += it.currentKey();
        }
        if (count == maxLabels) label += "\n...";
        addClass(ucd->classDef, n, 3, label.isEmpty() ? nullptr : label.data(), nullptr,
                 ucd->templSpecifiers.data(), base, distance);
      }
    }
  }
  if (m_templateRelations)
  {
    if (base)
    {
      // An instance looks itself up among its template master's instances because the key it is
      // filed under there, not its name, becomes the edge label.
      ClassDef *templMaster = cd->templateMaster();
      SDict<ClassDef> *instances = templMaster ? templMaster->getTemplateInstances() : nullptr;
      if (instances)
      {
        SDict<ClassDef>::Iterator it(*instances);
        for (it.toFirst(); it.current(); ++it)
          if (it.current() == cd)
            addClass(templMaster, n, 5, it.currentKey().data(), nullptr, nullptr, true, distance);
      }
    }
    else
    {
      SDict<ClassDef> *instances = cd->getTemplateInstances();
      if (instances)
      {
        SDict<ClassDef>::Iterator it(*instances);
        for (it.toFirst(); it.current(); ++it)
          addClass(it.current(), n, 5, it.currentKey().data(), nullptr, nullptr, false, distance);
      }
    }
  }
}

void DotClassGraph::addClass(ClassDef *cd, DotNode *n, int prot, const char *label,
                             const char *usedName, const char *templSpec, bool base, int distance)
{
  if (cd == nullptr) return;
  if (m_hideUndocClasses && !cd->isLinkable()) return;

  // An edge with a label or a template relation (prot 5) gets style 1, plain inheritance style 0.
  int edgeStyle = (label || prot == 5) ? 1 : 0;
  // The name chosen here is also the node's key. One class reached under two used names or
  // template specifiers therefore gets two nodes.
  QCString className;
  if (usedName && *usedName)
    className = usedName;
  else if (templSpec && *templSpec)
    className = insertTemplateSpecifierInScope(cd->name(), templSpec);
  else
    className = cd->displayName();

  // Edges are stored from the derived or using class to the base or used one. Walking towards
  // derived classes, the class just met is thus the one that receives n as a child.
  auto link = [&](DotNode *bn)
  {
    if (base)
    {
      n->addChild(bn, prot, edgeStyle, label);
      bn->addParent(n);
    }
    else
    {
      bn->addChild(n, prot, edgeStyle, label);
      n->addParent(bn);
    }
  };

  DotNode *bn = m_usedNodes.find(className.data());
  if (bn)
  {
    // A known node gets the extra edge but is not walked again, which is what ends the recursion
    // when classes refer to each other.
    link(bn);
    bn->setDistance(distance);
    return;
  }
  // Scope stripping touches the label alone; the key keeps the full name, so N1::A and N2::A stay
  // two nodes even if both show A.
  QCString displayName = m_hideScopeNames ? stripScope(className.data()) : className;
  bn = new DotNode(m_curNodeNumber++, displayName.data(), cd->briefDescriptionAsTooltip().data(),
                   classUrl(cd).data(), false, cd);
  link(bn);
  bn->setDistance(distance);
  // Filing must come before the recursion: if A uses B and B uses A, the walk from B has to find A
  // already here.
  m_usedNodes.append(className.data(), bn);
  buildGraph(cd, bn, base, distance + 1);
}

// Marks nodes breadth first from the root, so near classes win when the budget runs short, and
// returns whether the graph should be laid out left to right. Children and parents take turns, one
// of each per round. The root counts once per queue: with a limit of 4 and both directions, round
// one spends 2 on the root and round two 2 on a child and a parent, giving three nodes.
bool DotClassGraph::determineVisibleNodes(DotNode *rootNode, int maxNodes, bool includeParents)
{
  std::deque<DotNode *> childQueue{rootNode};
  std::deque<DotNode *> parentQueue;
  if (includeParents) parentQueue.push_back(rootNode);
  std::vector<int> childTreeWidth;
  std::vector<int> parentTreeWidth;
  bool firstNode = true;
  const int maxDistance = maxGraphDepth();

  // Sums label lengths per distance as an estimate of each level's width: labels of 4 and 5
  // characters at distance 1 make widths[0] 9. The root, at distance 0, is left out.
  auto account = [](std::vector<int> &widths, DotNode *n)
  {
    int d = n->distance();
    if (d > 0)
    {
      if ((int)widths.size() < d) widths.resize((size_t)d, 0);
      widths[(size_t)d - 1] += (int)n->label().length();
    }
  };

  while ((!childQueue.empty() || !parentQueue.empty()) && maxNodes > 0)
  {
    if (!childQueue.empty())
    {
      DotNode *n = childQueue.front();
      childQueue.pop_front();
      if (!n->isVisible() && n->distance() <= maxDistance)
      {
        account(childTreeWidth, n);
        n->markAsVisible();
        maxNodes--;
        for (DotNode *c : n->children()) childQueue.push_back(c);
      }
    }
    if (includeParents && !parentQueue.empty())
    {
      DotNode *n = parentQueue.front();
      parentQueue.pop_front();
      // The child pass has already marked the root visible; without firstNode its parents would
      // never be queued.
      if ((!n->isVisible() || firstNode) && n->distance() <= maxDistance)
      {
        firstNode = false;
        account(parentTreeWidth, n);
        n->markAsVisible();
        maxNodes--;
        for (DotNode *p : n->parents()) parentQueue.push_back(p);
      }
    }
  }
  if (DotSettings::get().umlLook) return false;
  int maxWidth = 0;
  for (int w : childTreeWidth) maxWidth = std::max(maxWidth, w);
  for (int w : parentTreeWidth) maxWidth = std::max(maxWidth, w);
  size_t maxHeight = std::max(childTreeWidth.size(), parentTreeWidth.size());
  // Three labels of 30 characters on one level make 90, over 80, so a shallow graph like that is
  // turned on its side.
  return maxWidth > 80 && maxHeight < 12;
}

bool DotClassGraph::isTrivial() const
{
  if (m_graphType == Inheritance)
    return m_startNode->children().empty() && m_startNode->parents().empty();
  // Under the UML look a collaboration graph is never trivial, even with no used classes.
  return !DotSettings::get().umlLook && m_startNode->children().empty();
}

bool DotClassGraph::isTooBig() const
{
  size_t count = m_startNode->children().size();
  if (m_graphType == Inheritance) count += m_startNode->parents().size();
  return (long)count >= (long)m_maxNodes;
}

QCString DotClassGraph::diskName() const
{
  switch (m_graphType)
  {
    case Inheritance: return m_diskName + "_inherit_graph";
    case Collaboration: return m_diskName + "_coll_graph";
    default:
      warn_uncond("Internal inconsistency: a class graph of type %d\n", (int)m_graphType);
      return m_diskName;
  }
}

QCString DotClassGraph::writeGraph(FTextStream &t, GraphOutputFormat format, const char *path,
                                   const char *fileName, const char *relPath, bool /*TBRank*/,
                                   bool imageMap, int graphId) const
{
  QCString mapName;
  DotGraphValues v;
  switch (m_graphType)
  {
    case Inheritance:
      mapName = "inherit_map";
      v.altText = "Inheritance graph";
      v.renderParents = true;
      break;
    case Collaboration:
      mapName = "coll_map";
      v.altText = "Collaboration graph";
      break;
    default:
      warn_uncond("Internal inconsistency: a class graph of type %d\n", (int)m_graphType);
      break;
  }
  v.baseName = convertNameToFile(diskName().data(), false, false);
  // The map label comes from the root's label and the graph type, so the two graphs of one class
  // on a page get different map names.
  v.mapLabel = escapeCharsInString(m_startNode->label().data(), false, false) + "_" +
               escapeCharsInString(mapName.data(), false, false);
  v.root = m_startNode;
  v.graphType = m_graphType;
  v.lrRank = m_lrRank;
  v.backArrows = true;
  return writeDotGraph(v, t, format, path, fileName, relPath, imageMap, graphId);
}

void DotClassGraph::writeXML(FTextStream &t) const
{
  // Goes through all filed nodes, including those left out of the drawing.
  for (DotNode *n : m_usedNodes) n->writeXML(t, true);
}

void DotClassGraph::writeDocbook(FTextStream &t) const
{
  for (DotNode *n : m_usedNodes) n->writeDocbook(t, true);
}

void DotClassGraph::writeDEF(FTextStream &t) const
{
  for (DotNode *n : m_usedNodes) n->writeDEF(t);
}
