// Group collaboration graphs: the groups, pages and members a group relates to.

#include "dotgroupcollaboration.h"

#include "classdef.h"
#include "collections.h"
#include "config.h"
#include "dirdef.h"
#include "dotgraph.h"
#include "filedef.h"
#include "filename.h"
#include "filenames.h"
#include "ftextstream.h"
#include "groupdef.h"
#include "memberdef.h"
#include "memberlist.h"
#include "namespacedef.h"
#include "pagedef.h"
#include "quorvex.h"
#include "textescape.h"

namespace
{
// The enum value is the index, so the order must match EdgeType: tmember (0) gives darkorchid3 and
// thierarchy (6) gives midnightblue. There is no range check, so a new edge type needs its own
// colour here.
const char *linkTypeColor(DotGroupCollaboration::EdgeType t)
{
  static const char *const colors[] = {"darkorchid3", "orange", "blueviolet",  "darkgreen",
                                       "firebrick4",  "grey75", "midnightblue"};
  return colors[t];
}

// Joins the external reference and the page's base name with a '$'. The file extension is left out
// because DotNode::writeBox() appends it to a node's URL.
QCString groupUrl(const Definition *d)
{
  return d->getReference() + "$" + d->getOutputFileBase();
}

// Edge links are not passed through DotNode::writeBox(), so the extension is added here. Callers
// append an "#anchor" after it.
QCString itemUrl(const Definition *d)
{
  return groupUrl(d) + Quorvex::htmlFileExtension;
}
} // namespace

// With a null group the object stays empty: m_rootNode remains null, and graphText() and
// writeGraph() then return an empty string.
DotGroupCollaboration::DotGroupCollaboration(GroupDef *gd)
{
  if (gd == nullptr) return; // no group, nothing to draw
  m_nodes.push_back(
      std::make_unique<DotNode>(m_curNodeId++, gd->groupTitle(), "", groupUrl(gd).data(), true));
  m_rootNode = m_nodes.back().get();
  m_rootNode->markAsVisible();
  // The root must be registered before buildGraph() runs: groupNode() then finds it instead of
  // making a second node, and addCollaborationMember() can recognise it.
  m_usedNodes.emplace(gd->name().str(), m_rootNode);
  m_diskName = gd->getOutputFileBase();
  buildGraph(gd);
}

DotGroupCollaboration::~DotGroupCollaboration() = default;

// Keeps one node per group name, made on first request. m_nodes owns the node; the map only points
// to it, and the pointer stays valid when the vector grows because the vector moves unique_ptrs,
// not nodes.
DotNode *DotGroupCollaboration::groupNode(GroupDef *gd)
{
  auto it = m_usedNodes.find(gd->name().str());
  if (it != m_usedNodes.end()) return it->second;
  QCString tooltip = gd->briefDescriptionAsTooltip();
  m_nodes.push_back(std::make_unique<DotNode>(m_curNodeId++, gd->groupTitle(), tooltip.data(),
                                              groupUrl(gd).data()));
  DotNode *n = m_nodes.back().get();
  // DotNode::write() skips a node that is not visible, and this graph has no later marking step.
  n->markAsVisible();
  m_usedNodes.emplace(gd->name().str(), n);
  return n;
}

// The order of these sections fixes the node numbers and the order of the edges, and so the graph
// text. A group with parent A and nested group B gets root 0, A 1 and B 2.
void DotGroupCollaboration::buildGraph(GroupDef *gd)
{
  // Hierarchy edges start at the outer group in both loops, so a parent is the start here and the
  // root is the start for its nested groups. Edge::write() relies on this for its arrow.
  if (GroupList *parents = gd->partOfGroups())
    for (GroupDef *d : *parents)
      addEdge(groupNode(d), m_rootNode, thierarchy, QCString(), QCString());
  if (GroupList *subGroups = gd->getSubGroups())
    for (GroupDef *d : *subGroups)
      addEdge(m_rootNode, groupNode(d), thierarchy, QCString(), QCString());

  addMemberList(gd->getAllMembers());

  if (ClassSDict *classes = gd->getClasses())
    for (ClassDef *cd : *classes)
    {
      QCString url = itemUrl(cd);
      // Only a class with an anchor gets a fragment; otherwise the link ends at the page and not
      // in a bare '#'.
      if (!cd->anchor().isEmpty()) url += "#" + cd->anchor();
      addCollaborationMember(cd, url, tclass);
    }
  if (NamespaceSDict *namespaces = gd->getNamespaces())
    for (NamespaceDef *nd : *namespaces)
      addCollaborationMember(nd, itemUrl(nd), tnamespace);
  if (FileList *files = gd->getFiles())
    for (FileDef *fd : *files)
      addCollaborationMember(fd, itemUrl(fd), tfile);
  if (PageSDict *pages = gd->getPages())
    for (PageDef *pd : *pages)
      addCollaborationMember(pd, itemUrl(pd), tpages);
  if (DirList *dirs = gd->getDirs())
    for (DirDef *dd : *dirs)
      addCollaborationMember(dd, itemUrl(dd), tdir);
}

void DotGroupCollaboration::addMemberList(MemberList *ml)
{
  if (ml == nullptr) return;
  for (MemberDef *md : *ml)
    addCollaborationMember(md, itemUrl(md) + "#" + md->anchor(), tmember);
}

// Links the root to the other groups that hold the same item. An item in the root, A and B gives
// the edges root-A and root-B, both labelled with its qualified name.
void DotGroupCollaboration::addCollaborationMember(Definition *def, const QCString &url,
                                                   EdgeType eType)
{
  GroupList *groups = def->partOfGroups();
  if (groups == nullptr) return;
  for (GroupDef *d : *groups)
  {
    auto it = m_usedNodes.find(d->name().str());
    // The item came from the root's own lists, so the root is normally among its groups; without
    // this test it would get an edge to itself.
    if (it != m_usedNodes.end() && it->second == m_rootNode) continue;
    addEdge(m_rootNode, groupNode(d), eType, def->qualifiedName(), url);
  }
}

// Start, end and type together identify an edge. Two classes shared with group A give one tclass
// edge with two links, while a file shared with A gets a separate tfile edge.
DotGroupCollaboration::Edge *DotGroupCollaboration::addEdge(DotNode *start, DotNode *end,
                                                            EdgeType eType, const QCString &label,
                                                            const QCString &url)
{
  Edge *edge = nullptr;
  for (const auto &e : m_edges)
    if (e->pNStart == start && e->pNEnd == end && e->eType == eType)
    {
      edge = e.get();
      break;
    }
  if (edge == nullptr)
  {
    m_edges.push_back(std::make_unique<Edge>(start, end, eType));
    edge = m_edges.back().get();
  }
  // Hierarchy edges pass an empty label, so their links stay empty and no label attribute is
  // written.
  if (!label.isEmpty()) edge->links.push_back({label, url});
  return edge;
}

// The root counts as one node and every other node is a related group; a null group gives zero
// nodes.
bool DotGroupCollaboration::isTrivial() const
{
  return m_nodes.size() <= 1;
}

void DotGroupCollaboration::Edge::write(FTextStream &t) const
{
  const int maxLabels = 10;
  t << "  Node" << pNStart->number() << "->Node" << pNEnd->number() << " [shape=plaintext";
  if (!links.empty())
  {
    t << ", label=\"";
    int count = 0;
    for (const Link &link : links)
    {
      if (count == maxLabels) break;
      // The separator precedes each label but the first. It is written as a backslash and an 'n',
      // which the graph tool reads as a line break.
      if (count > 0) t << "\\n";
      t << convertLabel(link.label.data());
      count++;
    }
    if (count == maxLabels) t << "\\n...";
    t << "\"";
  }
  t << ", color=\"" << linkTypeColor(eType) << "\"";
  // With dir="back" the arrow head sits at the start of the edge, the outer group. A shared item
  // gives no direction, so those edges have no head.
  if (eType == thierarchy)
    t << ", dir=\"back\", style=\"solid\"";
  else
    t << ", dir=\"none\", style=\"dashed\"";
  t << "];" << endl;
}

void DotGroupCollaboration::writeGraphHeader(FTextStream &t, const QCString &title) const
{
  const DotSettings &s = DotSettings::get();
  t << "digraph ";
  if (title.isEmpty())
    t << "\"Dot Graph\"";
  else
    t << "\"" << escapeTooltip(convertToXML(title).data()) << "\"";
  t << endl << "{" << endl;
  if (s.transparent) t << "  bgcolor=\"transparent\";" << endl;
  t << "  edge [fontname=\"" << s.fontName << "\",fontsize=\"" << s.fontSize
    << "\",labelfontname=\"" << s.fontName << "\",labelfontsize=\"" << s.fontSize << "\"];\n";
  t << "  node [fontname=\"" << s.fontName << "\",fontsize=\"" << s.fontSize
    << "\",shape=record];\n";
  // Edges run from left to right, which places outer groups left of the root and nested ones to
  // its right.
  t << "  rankdir=LR;\n";
}

QCString DotGroupCollaboration::graphText(GraphOutputFormat format) const
{
  if (m_rootNode == nullptr) return QCString();
  QGString buf;
  {
    FTextStream md5stream(&buf);
    writeGraphHeader(md5stream, m_rootNode->label());
    // DotNode::write() returns at once for a node already written, so without this reset a second
    // call would produce a text without boxes.
    for (const auto &n : m_nodes)
      n->clearWriteFlag();
    // The relations live in m_edges and not in the nodes' own child and parent lists, so this call
    // writes just the boxes; the loop below adds the edges.
    for (const auto &n : m_nodes)
      n->write(md5stream, DotNode::Inheritance, format, true, false, false, false);
    for (const auto &e : m_edges)
      e->write(md5stream);
    writeGraphFooter(md5stream);
  }
  resetReNumbering();
  return QCString(buf.data(), buf.length());
}

QCString DotGroupCollaboration::writeGraph(FTextStream &t, GraphOutputFormat format,
                                           const char *path, const char *fileName,
                                           const char *relPath, bool writeImageMap,
                                           int graphId) const
{
  if (m_rootNode == nullptr) return QCString();
  const QCString theGraph = graphText(format);
  DotGraphValues v;
  v.baseName = m_diskName;
  v.mapLabel = escapeCharsInString(m_diskName, false, false);
  // Only the address is stored, so theGraph must live until writeDotGraph() has returned.
  v.graphText = &theGraph;
  // a graph file that cannot be written makes the tool's run fail, which reports it
  v.reportDotFileError = false;
  v.checkResult = false;
  v.registerImage = false;
  v.mapAlwaysRequired = true;
  v.imageLine = "<img src=\"" + QCString(relPath) + m_diskName + "." +
                Config_getEnum("DOT_IMAGE_FORMAT") + "\" border=\"0\" alt=\"\" usemap=\"#" +
                v.mapLabel + "\"/>\n";
  v.blockOpen = "<center><table><tr><td>";
  v.blockClose = "</td></tr></table></center>\n";
  return writeDotGraph(v, t, format, path, fileName, relPath, writeImageMap, graphId);
}
