// The graphical class hierarchy: one graph per connected part of the class tree.

#include "dotgfxhierarchytable.h"

#include "classdef.h"
#include "collections.h"
#include "config.h"
#include "dot.h"
#include "dotfilepatcher.h"
#include "dotgraph.h"
#include "dotwritehelpers.h"
#include "filenames.h"
#include "ftextstream.h"
#include "indexlist.h"
#include "language.h"
#include "message.h"
#include "qdir.h"
#include "quorvex.h"
#include "scopehelpers.h"
#include "srclangext.h"
#include "translator.h"
#include "vhdldocgen.h"

namespace
{
// The link text is the reference, a "$" and the output file base, with "#" and the anchor added
// when there is one: reference "ext", file "classA" and anchor "a1" give "ext$classA#a1". An
// unlinkable or hidden class gives a null string.
QCString classUrl(const ClassDef *cd)
{
  QCString url;
  if (cd->isLinkable() && !cd->isHidden())
  {
    url = cd->getReference() + "$" + cd->getOutputFileBase();
    if (!cd->anchor().isEmpty()) url += "#" + cd->anchor();
  }
  return url;
}
} // namespace

DotGfxHierarchyTable::DotGfxHierarchyTable()
{
  // The visited marks that the steps below read live in the ClassDef objects, not in this table,
  // so both lists are initialised before the first addClassList call.
  initClassHierarchy(Quorvex::classSDict);
  initClassHierarchy(Quorvex::hiddenClasses);
  addClassList(Quorvex::classSDict);
  addClassList(Quorvex::hiddenClasses);

  // split the forest into connected parts, each named after a documented class in it
  int curColor = 0;
  bool done = false;
  while (!done)
  {
    done = true;
    // Roots were pushed to the front, so walking backwards follows the order in which they were
    // added: roots added as B, A, H stand as H, A, B, and B gets colour 0.
    for (auto it = m_rootNodes.rbegin(); it != m_rootNodes.rend(); ++it)
    {
      DotNode *n = *it;
      if (n->subgraphId() != -1) continue;
      done = false;
      n->setSubgraphId(curColor);
      n->markAsVisible();
      n->colorConnectedNodes(curColor);
      curColor++;
      // The representative need not be a root, because partText uses nothing of it but its
      // subgraph id.
      const DotNode *dn = n->findDocNode();
      m_rootSubgraphs.inSort(dn ? const_cast<DotNode *>(dn) : n);
    }
  }
}

DotGfxHierarchyTable::~DotGfxHierarchyTable() = default;

DotNode *DotGfxHierarchyTable::newNode(ClassDef *cd)
{
  QCString tooltip = cd->briefDescriptionAsTooltip();
  m_nodes.push_back(std::make_unique<DotNode>(m_curNodeNumber++, cd->displayName().data(),
                                              tooltip.data(), classUrl(cd).data()));
  DotNode *n = m_nodes.back().get();
  // m_nodes owns the node; this table keeps a plain pointer, which stays valid when the vector
  // grows. If the name is already present, emplace keeps the earlier entry.
  m_usedNodes.emplace(cd->name().str(), n);
  return n;
}

void DotGfxHierarchyTable::addClassList(ClassSDict *cl)
{
  if (cl == nullptr) return;
  // The test runs before the decrement takes effect in the body, so a count of 3 visits 2, 1, 0
  // and an empty list ends at once despite the unsigned index.
  for (uint i = cl->count(); i-- > 0;)
  {
    ClassDef *cd = cl->at(i);
    // among VHDL units only entities take part; their protection holds the unit kind
    if (cd->getLanguage() == SrcLangExt_VHDL && cd->protection() != VhdlDocGen::VHDL_ENTITY_UNIT)
      continue;
    // A class with a visible base is no root; addHierarchy reaches it from that base instead.
    if (hasVisibleRoot(cd->baseClasses()) || !cd->isVisibleInHierarchy()) continue;
    DotNode *n = newNode(cd);
    m_rootNodes.push_front(n);
    if (!cd->visited && cd->subClasses())
    {
      addHierarchy(n, cd, cd->visited);
      cd->visited = true;
    }
  }
}

void DotGfxHierarchyTable::addHierarchy(DotNode *n, ClassDef *cd, bool hideSuper)
{
  BaseClassList *bcl = cd->subClasses();
  if (bcl == nullptr) return;
  for (BaseClassDef *bcd : *bcl)
  {
    ClassDef *bClass = bcd->classDef;
    // Skipping a subclass here also skips whatever lies below it on this path.
    if (!bClass->isVisibleInHierarchy() || !hasVisibleRoot(bClass->baseClasses())) continue;
    DotNode *bn;
    auto it = m_usedNodes.find(bClass->name().str());
    if (it != m_usedNodes.end())
    {
      // The class already has a node, so at most an edge is added, and none if this parent is
      // already linked to it.
      bn = it->second;
      bool linked = false;
      for (DotNode *c : n->children())
        if (c == bn) linked = true;
      if (!linked)
      {
        n->addChild(bn, (int)bcd->prot);
        bn->addParent(n);
      }
    }
    else
    {
      bn = newNode(bClass);
      n->addChild(bn, (int)bcd->prot);
      bn->addParent(n);
    }
    if (!bClass->visited && !hideSuper && bClass->subClasses())
    {
      bool wasVisited = bClass->visited;
      // Marked before descending, so a class is expanded once: if D derives from B and C, D's
      // subclasses are added on the first path and the second adds just the edge from the other
      // base.
      bClass->visited = true;
      addHierarchy(bn, bClass, wasVisited);
    }
  }
}

QCString DotGfxHierarchyTable::partText(DotNode *n) const
{
  QGString buf;
  {
    FTextStream md5stream(&buf);
    writeGraphHeader(md5stream, theTranslator->trGraphicalHierarchy());
    md5stream << "  rankdir=\"LR\";" << endl;
    // Flags are cleared for all roots of the part before the first write, so that clearing for a
    // later root cannot undo the mark of a node already written.
    for (DotNode *r : m_rootNodes)
      if (r->subgraphId() == n->subgraphId()) r->clearWriteFlag();
    for (DotNode *r : m_rootNodes)
      if (r->subgraphId() == n->subgraphId())
        r->write(md5stream, DotNode::Hierarchy, BITMAP, false, true, true, true);
    writeGraphFooter(md5stream);
  }
  // Numbering restarts at 1 for the next text; otherwise a part's text, and with it the digest,
  // would depend on the graphs written before.
  resetReNumbering();
  return QCString(buf.data(), buf.length());
}

void DotGfxHierarchyTable::writeGraph(FTextStream &out, const char *path,
                                      const char *fileName) const
{
  if (m_rootSubgraphs.count() == 0) return;
  checkGraphOutputDir(path);
  const QCString absPath = QDir(path).absPath();

  // opened with the first row: a table without rows is not valid XHTML
  bool tableOpen = false;
  int count = 0;
  for (DotNode *n : m_rootSubgraphs)
  {
    const QCString imgExt = Config_getEnum("DOT_IMAGE_FORMAT");
    QCString baseName;
    // The number is the row position, not the colour, and it advances even when a part is skipped
    // below, so later parts keep their names.
    baseName.sprintf("inherit_graph_%d", count++);
    const QCString imgName = baseName + "." + imgExt;
    const QCString mapName = baseName + ".map";
    const QCString absImgName = absPath + "/" + imgName;
    const QCString absMapName = absPath + "/" + mapName;
    const QCString absBaseName = absPath + "/" + baseName;
    const QCString absDotName = absBaseName + ".dot";

    const QCString theGraph = partText(n);
    const QCString sigStr = md5Hex(theGraph.data(), theGraph.length());
    // The files are checked only when the digest is unchanged; either a new digest or a missing
    // file causes a new drawing.
    bool regenerate = checkAndUpdateMd5Signature(absBaseName, sigStr) ||
                      !checkDeliverables(absImgName, absMapName);
    if (regenerate)
    {
      if (!writeGraphText(absDotName, theGraph))
      {
        // the other parts can still be drawn, and the table must stay well formed
        err("Could not open file %s for writing\n", absDotName.data());
        continue;
      }
      queueGraphRun(absDotName, absPath, true, absImgName,
                    {{imgExt, absImgName}, {"cmapx", absMapName}}, absBaseName, sigStr);
    }
    else
    {
      // The kept picture needs no graph file, so one still lying there goes when DOT_CLEANUP is
      // set.
      removeDotGraph(absDotName);
    }
    if (Quorvex::indexList) Quorvex::indexList->addImageFile(imgName);

    const QCString mapLabel = escapeCharsInString(n->label(), false, false);
    if (!tableOpen) out << "<table border=\"0\" cellspacing=\"10\" cellpadding=\"0\">" << endl;
    tableOpen = true;
    out << "<tr><td>";
    if (imgExt == "svg")
    {
      // A queued picture is not ready to be measured, so its row gets a marker; a kept one is
      // embedded directly unless its size cannot be read.
      if (regenerate || !writeSVGFigureLink(out, QCString(), baseName, absImgName))
      {
        if (regenerate)
          DotManager::instance()->addSVGConversion(absImgName, QCString(), false, QCString(), false,
                                                   0);
        // The id is the patch's index among those of the page, and the marker must carry exactly
        // this number for the patcher to match them.
        int mapId =
            DotManager::instance()->addSVGObject(fileName, baseName, absImgName, QCString());
        out << "<!-- SVG " << mapId << " -->";
      }
      // the same line end whether the figure is written now or patched in for the comment
      out << endl;
    }
    else
    {
      // The image needs just its file name and can be written now; usemap must use the same label
      // that is passed on with the map below.
      out << "<img src=\"" << imgName << "\" border=\"0\" alt=\"\" usemap=\"#" << mapLabel << "\"/>"
          << endl;
      if (regenerate || !insertMapFile(out, absMapName, QCString(), mapLabel))
      {
        int mapId = DotManager::instance()->addMap(fileName, absMapName, QCString(), false,
                                                   QCString(), mapLabel);
        out << "<!-- MAP " << mapId << " -->" << endl;
      }
    }
    out << "</td></tr>" << endl;
  }
  if (tableOpen) out << "</table>" << endl;
}
