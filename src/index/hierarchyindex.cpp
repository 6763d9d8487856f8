// The class hierarchy pages: the class tree as nested lists and as graphs.

#include "hierarchyindex.h"

#include "classdef.h"
#include "collections.h"
#include "config.h"
#include "dot.h"
#include "ftextstream.h"
#include "ftvhelp.h"
#include "index.h"
#include "indexlist.h"
#include "layout.h"
#include "outputlist.h"
#include "quorvex.h"
#include "scopehelpers.h"
#include "translator.h"
#include "vhdldocgen.h"

// VHDL design units inherit the other way round: an entity's "sub-classes" are what it is
// built on. Of them only entities (design-unit kind 0, kept as the protection) are shown.
static bool isVhdl(const ClassDef *cd)
{
  return cd->getLanguage() == SrcLangExt_VHDL;
}

static bool skippedVhdlUnit(const ClassDef *cd)
{
  return isVhdl(cd) && cd->protection() != VhdlDocGen::VHDL_ENTITY_UNIT;
}

static BaseClassList *downward(const ClassDef *cd)
{
  return isVhdl(cd) ? cd->baseClasses() : cd->subClasses();
}

static BaseClassList *upward(const ClassDef *cd)
{
  return isVhdl(cd) ? cd->subClasses() : cd->baseClasses();
}

static void addToContents(bool isDir, const QCString &name, const QCString &ref,
                          const QCString &file, const QCString &anchor)
{
  if (Quorvex::indexList)
    Quorvex::indexList->addContentsItem(isDir, name, ref, file, anchor, false, false, nullptr);
}

bool classHasVisibleChildren(ClassDef *cd)
{
  BaseClassList *bcl = downward(cd);
  if (bcl == nullptr) return false;
  for (BaseClassDef *bcd : *bcl)
    if (bcd->classDef && bcd->classDef->isVisibleInHierarchy()) return true;
  return false;
}

/** Opens the entry of \a cd; the caller writes its children and closes it. \a relation is the
 *  link the class was reached by, null at the top level. */
static void startClassEntry(OutputList &ol, ClassDef *cd, const BaseClassDef *relation,
                            bool hasChildren, FTVHelp *ftv, bool addToIndex)
{
  bool topLevel = relation == nullptr;
  ol.startIndexListItem();
  if (cd->isLinkable())
  {
    QCString ref = cd->getReference(), file = cd->getOutputFileBase();
    ol.startIndexItem(ref, file);
    ol.parseText(cd->displayName());
    ol.endIndexItem(ref, file);
    if (cd->isReference())
    {
      ol.startTypewriter();
      ol.docify(" [external]");
      ol.endTypewriter();
    }
    if (addToIndex && !(topLevel && isVhdl(cd)))
      addToContents(hasChildren, cd->displayName(), ref, file, cd->anchor());
    if (ftv)
    {
      QCString label = !topLevel && isVhdl(cd) ? relation->usedName : cd->displayName();
      ftv->addContentsItem(hasChildren, label, ref, file, cd->anchor(), false, false, cd);
    }
  }
  else
  {
    ol.startIndexItem(nullptr, nullptr);
    ol.parseText(topLevel ? cd->displayName() : cd->name());
    ol.endIndexItem(nullptr, nullptr);
    if (addToIndex)
      addToContents(hasChildren, cd->displayName(), QCString(), QCString(), QCString());
    if (ftv)
      ftv->addContentsItem(hasChildren, cd->displayName(), nullptr, nullptr, nullptr, false, false,
                           cd);
  }
}

/** One level below the top: the classes of \a bcl that hang from a visible class. A class met
 *  before in this walk is listed again but not expanded again. */
static void writeClassTree(OutputList &ol, BaseClassList *bcl, bool hideSuper, int level,
                           FTVHelp *ftv, bool addToIndex)
{
  if (bcl == nullptr) return;
  bool started = false;
  for (BaseClassDef *bcd : *bcl)
  {
    ClassDef *cd = bcd->classDef;
    if (cd == nullptr || skippedVhdlUnit(cd)) continue;
    if (!cd->isVisibleInHierarchy() || !hasVisibleRoot(upward(cd))) continue;
    if (!started)
    {
      startIndexHierarchy(ol, level);
      if (addToIndex && Quorvex::indexList) Quorvex::indexList->incContentsDepth();
      if (ftv) ftv->incContentsDepth();
      started = true;
    }
    bool hasChildren = !cd->visited && !hideSuper && classHasVisibleChildren(cd);
    startClassEntry(ol, cd, bcd, hasChildren, ftv, addToIndex);
    if (hasChildren)
    {
      bool wasVisited = cd->visited;
      cd->visited = true;
      writeClassTree(ol, downward(cd), wasVisited, level + 1, ftv, addToIndex);
    }
    ol.endIndexListItem();
  }
  if (started)
  {
    endIndexHierarchy(ol, level);
    if (addToIndex && Quorvex::indexList) Quorvex::indexList->decContentsDepth();
    if (ftv) ftv->decContentsDepth();
  }
}

/** The top level for one dictionary: its classes without a visible base. \a started is shared
 *  by both dictionaries of a walk, so they form one list. */
static void writeClassTreeForList(OutputList &ol, ClassSDict *cl, bool &started, FTVHelp *ftv,
                                  bool addToIndex)
{
  if (cl == nullptr) return;
  for (ClassDef *cd : *cl)
  {
    if (skippedVhdlUnit(cd)) continue;
    if (hasVisibleRoot(upward(cd)) || !cd->isVisibleInHierarchy()) continue;
    if (!started)
    {
      startIndexHierarchy(ol, 0);
      if (addToIndex && Quorvex::indexList) Quorvex::indexList->incContentsDepth();
      started = true;
    }
    bool hasChildren = !cd->visited && classHasVisibleChildren(cd);
    startClassEntry(ol, cd, nullptr, hasChildren, ftv, addToIndex);
    if (hasChildren)
    {
      writeClassTree(ol, downward(cd), cd->visited, 1, ftv, addToIndex);
      cd->visited = true;
    }
    ol.endIndexListItem();
  }
}

void writeClassHierarchy(OutputList &ol, FTVHelp *ftv, bool addToIndex)
{
  initClassHierarchy(Quorvex::classSDict);
  initClassHierarchy(Quorvex::hiddenClasses);
  if (ftv)
  {
    // this walk feeds the tree; the tree writes the HTML afterwards
    ol.pushGeneratorState();
    ol.disable(OutputGenerator::Html);
  }
  bool started = false;
  writeClassTreeForList(ol, Quorvex::classSDict, started, ftv, addToIndex);
  writeClassTreeForList(ol, Quorvex::hiddenClasses, started, ftv, addToIndex);
  if (started)
  {
    endIndexHierarchy(ol, 0);
    if (addToIndex && Quorvex::indexList) Quorvex::indexList->decContentsDepth();
  }
  if (ftv) ol.popGeneratorState();
}

static int countClassesInTreeList(const ClassSDict &cl)
{
  int count = 0;
  for (ClassDef *cd : cl)
    if (!hasVisibleRoot(cd->baseClasses()) && cd->isVisibleInHierarchy() && cd->subClasses())
      count++;
  return count;
}

int countClassHierarchy()
{
  initClassHierarchy(Quorvex::classSDict);
  initClassHierarchy(Quorvex::hiddenClasses);
  int count = 0;
  if (Quorvex::classSDict) count += countClassesInTreeList(*Quorvex::classSDict);
  if (Quorvex::hiddenClasses) count += countClassesInTreeList(*Quorvex::hiddenClasses);
  return count;
}

static LayoutNavEntry *hierarchyTab()
{
  LayoutNavEntry *root = LayoutDocManager::instance().rootNavEntry();
  return root ? root->find(LayoutNavEntry::ClassHierarchy) : nullptr;
}

static QCString hierarchyTitle(const LayoutNavEntry *lne)
{
  return lne ? lne->title() : theTranslator->trClassHierarchy();
}

void writeHierarchicalIndex(OutputList &ol)
{
  if (hierarchyClasses == 0) return;
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Man);

  LayoutNavEntry *lne = hierarchyTab();
  QCString title = hierarchyTitle(lne);
  bool addToIndex = lne == nullptr || lne->visible();

  startFile(ol, "hierarchy", nullptr, title, HLI_Hierarchy);
  startTitle(ol, nullptr);
  ol.parseText(title);
  endTitle(ol, nullptr, nullptr);
  ol.startContents();
  ol.startTextBlock(false);
  if (Config_getBool("HAVE_DOT") && Config_getBool("GRAPHICAL_HIERARCHY"))
  {
    ol.disable(OutputGenerator::Latex);
    ol.disable(OutputGenerator::RTF);
    ol.startParagraph();
    ol.startTextLink("inherits", nullptr);
    ol.parseText(theTranslator->trGotoGraphicalHierarchy());
    ol.endTextLink();
    ol.endParagraph();
    ol.enable(OutputGenerator::Latex);
    ol.enable(OutputGenerator::RTF);
  }
  ol.parseText(lne ? lne->intro() : theTranslator->trClassHierarchyDescription());
  ol.endTextBlock(false);

  // the printed formats get the tree as nested lists, without reporting it
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Html);
  if (Quorvex::indexList) Quorvex::indexList->disable();
  writeClassHierarchy(ol, nullptr, addToIndex);
  if (Quorvex::indexList) Quorvex::indexList->enable();
  ol.popGeneratorState();

  // HTML gets an inline tree; the same walk puts the classes below the page's entry
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  if (addToIndex && Quorvex::indexList)
    Quorvex::indexList->addContentsItem(true, title, nullptr, "hierarchy", nullptr, true, true);
  {
    FTVHelp ftv(false);
    writeClassHierarchy(ol, &ftv, addToIndex);
    QGString buf;
    {
      FTextStream t(&buf);
      ftv.generateTreeViewInline(t);
    }
    if (buf.length() > 0) ol.writeString(buf.data());
  }
  ol.popGeneratorState();

  endFile(ol);
  ol.popGeneratorState();
}

void writeGraphicalClassHierarchy(OutputList &ol)
{
  if (hierarchyClasses == 0) return;
  ol.disableAllBut(OutputGenerator::Html);
  QCString title = hierarchyTitle(hierarchyTab());
  startFile(ol, "inherits", nullptr, title, HLI_Hierarchy, false, "hierarchy");
  startTitle(ol, nullptr);
  ol.parseText(title);
  endTitle(ol, nullptr, nullptr);
  ol.startContents();
  ol.startTextBlock(false);
  ol.startParagraph();
  ol.startTextLink("hierarchy", nullptr);
  ol.parseText(theTranslator->trGotoTextualHierarchy());
  ol.endTextLink();
  ol.endParagraph();
  ol.endTextBlock(false);
  DotGfxHierarchyTable g;
  ol.writeGraphicalHierarchy(g);
  endFile(ol);
  ol.enableAll();
}
