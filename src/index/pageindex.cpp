// The example index, the related-page index, the module index and the graph legend page.

#include "pageindex.h"

#include <memory>

#include "classdef.h"
#include "collections.h"
#include "config.h"
#include "contentsentries.h"
#include "dirdef.h"
#include "dot.h"
#include "filedef.h"
#include "fileindex.h"
#include "filename.h"
#include "ftvhelp.h"
#include "groupdef.h"
#include "index.h"
#include "indexhierarchy.h"
#include "indexlist.h"
#include "layout.h"
#include "memberdef.h"
#include "memberlist.h"
#include "message.h"
#include "namespacedef.h"
#include "outputlist.h"
#include "pagedef.h"
#include "quorvex.h"
#include "section.h"
#include "textescape.h"
#include "translator.h"

namespace
{
/** What an index page takes from its tab: whether it adds contents entries, its title and
 *  its introduction, with the defaults when the layout has no such tab. */
struct TabText
{
  bool addToIndex;
  QCString title;
  QCString intro;
};

// Finds the tab in the navigation tree of the layout. Without a root entry, or without a tab of
// this kind, the two translated defaults apply and the page still gets its contents entries.
TabText tabText(LayoutNavEntry::Kind kind, const QCString &defTitle, const QCString &defIntro)
{
  LayoutNavEntry *root = LayoutDocManager::instance().rootNavEntry();
  LayoutNavEntry *lne = root ? root->find(kind) : nullptr;
  // The values fill TabText in the order of its fields, so reordering the struct would swap title
  // and introduction. A hidden tab still supplies its own title and introduction; only addToIndex
  // becomes false for it.
  return {lne == nullptr || lne->visible(), lne ? lne->title() : defTitle,
          lne ? lne->intro() : defIntro};
}

// May return null, so callers either test the pointer themselves or run only under a flag that
// already includes the test.
IndexList *indexList()
{
  return Quorvex::indexList;
}

// Call it after startFile, since it writes into the open page. It also opens the contents area and
// leaves it open for the text that follows; the page writers then finish with endFile.
void writeTitleArea(OutputList &ol, const QCString &title)
{
  startTitle(ol, nullptr);
  ol.parseText(title);
  endTitle(ol, nullptr, nullptr);
  ol.startContents();
}

void writeIntro(OutputList &ol, const QCString &intro)
{
  ol.startTextBlock(false);
  ol.parseText(intro);
  ol.endTextBlock(false);
}
} // namespace

// ---------------------------------------------------------------------------
// Examples

void writeExampleIndex(OutputList &ol)
{
  // The test comes before the generator state is pushed, so this early return has nothing to
  // restore.
  if (!Quorvex::exampleSDict || Quorvex::exampleSDict->isEmpty()) return;
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Man);
  TabText tab = tabText(LayoutNavEntry::Examples, theTranslator->trExamples(),
                        theTranslator->trExamplesDescription());
  IndexList *il = indexList();

  startFile(ol, "examples", nullptr, tab.title, HLI_Examples);
  writeTitleArea(ol, tab.title);
  // The entry for the page itself comes first and the depth is raised after it, which puts the
  // examples below it. The matching decrease after the loop has the same condition, so the depth
  // is balanced whether or not entries are added.
  if (tab.addToIndex && il)
  {
    il->addContentsItem(true, tab.title, nullptr, "examples", nullptr, true, true);
    il->incContentsDepth();
  }
  writeIntro(ol, tab.intro);
  ol.startItemList();
  for (PageDef *pd : *Quorvex::exampleSDict)
  {
    ol.startItemListItem();
    QCString n = pd->getOutputFileBase();
    // an example without a title is listed under its file name
    bool hasTitle = !pd->title().isEmpty();
    // The contents entry gets a title through filterTitle, while the link on the page gets the
    // label as it is. A file name goes unfiltered to both.
    QCString label = hasTitle ? pd->title() : pd->name();
    ol.writeObjectLink(nullptr, n, nullptr, label);
    if (tab.addToIndex && il)
      il->addContentsItem(false, hasTitle ? filterTitle(label) : label, pd->getReference(), n,
                          nullptr, false, true);
    ol.endItemListItem();
    ol.writeString("\n");
  }
  ol.endItemList();
  if (tab.addToIndex && il) il->decContentsDepth();
  endFile(ol);
  ol.popGeneratorState();
}

// ---------------------------------------------------------------------------
// Related pages

void writePages(PageDef *pd, FTVHelp *ftv)
{
  LayoutNavEntry *root = LayoutDocManager::instance().rootNavEntry();
  LayoutNavEntry *lne = root ? root->find(LayoutNavEntry::Pages) : nullptr;
  // a hidden pages tab keeps every page out of the trees, the main page's sub-pages too
  if (lne && !lne->visible()) return;
  IndexList *il = indexList();

  bool hasSubPages = pd->hasSubPages();
  bool hasSections = pd->hasSections();
  bool isMainPage = pd == Quorvex::mainPage;
  // Visibility governs only the entry of this page. The sections and sub-pages of an invisible
  // page are still visited below.
  if (pd->visibleInIndex())
  {
    QCString pageTitle = pd->title().isEmpty() ? pd->name() : pd->title();
    if (ftv)
      ftv->addContentsItem(hasSubPages, pageTitle, pd->getReference(), pd->getOutputFileBase(),
                           nullptr, hasSubPages, true, pd);
    // The main page gets an entry in the inline tree but none from here in the contents list.
    if (!isMainPage && il)
      il->addContentsItem(hasSubPages, pageTitle, pd->getReference(), pd->getOutputFileBase(),
                          nullptr, hasSubPages, true);
  }
  // The two depths follow different conditions. For an untitled main page with sub-pages and an
  // ftv, the inline tree indents the sub-pages below the main page, while the contents list keeps
  // them at the current depth because doIndent is false. A page with sections but no sub-pages
  // indents only the contents list.
  if (hasSubPages && ftv) ftv->incContentsDepth();
  // an untitled main page has no entry of its own to hang its sections below
  bool doIndent = (hasSections || hasSubPages) && (!isMainPage || mainPageHasTitle());
  if (doIndent && il) il->incContentsDepth();
  if (hasSections) pd->addSectionsToIndex();
  if (PageSDict *subPages = pd->getSubPages())
    for (PageDef *sub : *subPages)
      writePages(sub, ftv);
  if (hasSubPages && ftv) ftv->decContentsDepth();
  if (doIndent && il) il->decContentsDepth();
}

void writePageIndex(OutputList &ol)
{
  // Depends on the global count of indexed pages, not on the page dictionary, which is tested
  // separately below.
  if (indexedPages == 0) return;
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  // Only the title and introduction are used here. Whether the tab is visible is checked by
  // writePages, so with a hidden tab the page is still written, but its tree stays empty.
  TabText tab = tabText(LayoutNavEntry::Pages, theTranslator->trRelatedPages(),
                        theTranslator->trRelatedPagesDescription());
  startFile(ol, "pages", nullptr, tab.title, HLI_Pages);
  writeTitleArea(ol, tab.title);
  writeIntro(ol, tab.intro);
  {
    // The tree is collected completely before writeInlineTree outputs it, so the loop has to come
    // first.
    FTVHelp ftv(false);
    if (Quorvex::pageSDict)
    {
      for (PageDef *pd : *Quorvex::pageSDict)
      {
        // a sub-page is listed below its parent only
        Definition *outer = pd->getOuterScope();
        // Pages whose outer scope is something other than a page count as top-level here. For a
        // page A with sub-page B, the loop passes over B, and the recursion from A adds it one
        // level deeper.
        if (outer == nullptr || outer->definitionType() != Definition::TypePage)
          writePages(pd, &ftv);
      }
    }
    writeInlineTree(ol, ftv);
  }
  endFile(ol);
  ol.popGeneratorState();
}

// ---------------------------------------------------------------------------
// Groups

namespace
{
// Counts only lists whose type has a documentation bit set, so members in other kinds of lists do
// not contribute. The result feeds the decision whether a group has anything below it.
int countDocumentationMembers(GroupDef *gd)
{
  int n = 0;
  for (MemberList *ml : gd->getMemberLists())
    if (ml->listType() & MemberListType_documentationLists) n += (int)ml->count();
  return n;
}

// Lets the caller add up the containers of a group without testing each for null; a missing one
// counts as zero.
template <class Dict> int countOf(const Dict *d)
{
  return d ? (int)d->count() : 0;
}

// Uses the contents list without a null test, so it may be called only when that list exists;
// writeGroupTreeNode ensures this through toIndex. A group without a list of this type adds
// nothing.
void addGroupMembers(GroupDef *gd, MemberListType type, bool addToIndex)
{
  MemberList *ml = gd->getMemberList(type);
  if (!ml) return;
  IndexList *il = indexList();
  for (MemberDef *md : *ml)
  {
    MemberList *enumList = md->enumFieldList();
    bool isDir = enumList != nullptr && md->isEnumerate();
    // an anonymous enumeration has no entry, but its values are listed
    if (md->isVisible() && md->name().find('@') == -1)
      il->addContentsItem(isDir, md->name(), md->getReference(), md->getOutputFileBase(),
                          md->anchor(), false, addToIndex);
    // The depth is raised even when the enumeration got no entry of its own. The values of an
    // anonymous enumeration are therefore still entered one level deeper than the other members.
    if (isDir)
    {
      il->incContentsDepth();
      for (MemberDef *emd : *enumList)
        if (emd->isVisible())
          il->addContentsItem(false, emd->name(), emd->getReference(), emd->getOutputFileBase(),
                              emd->anchor(), false, addToIndex);
      il->decContentsDepth();
    }
  }
}

// Requires an existing contents list, like addGroupMembers. The entries link to the output file of
// the group, not to a file of the page, with the section label as anchor when the page name is a
// known section.
void addGroupPageDocs(GroupDef *gd)
{
  PageSDict *pages = gd->getPages();
  if (!pages) return;
  IndexList *il = indexList();
  for (PageDef *pd : *pages)
  {
    SectionInfo *si = nullptr;
    if (!pd->name().isEmpty() && Quorvex::sectionDict) si = Quorvex::sectionDict->find(pd->name());
    bool hasSections = pd->hasSections();
    bool isDir = pd->hasSubPages() || hasSections;
    il->addContentsItem(isDir, convertToHtml(pd->title(), true), gd->getReference(),
                        gd->getOutputFileBase(), si ? si->label.data() : nullptr, isDir, true);
    if (isDir) il->incContentsDepth();
    if (hasSections) pd->addSectionsToIndex();
    // The null tree keeps these pages out of the inline module tree, which receives only groups.
    writePages(pd, nullptr);
    if (isDir) il->decContentsDepth();
  }
}
} // namespace

// Writes one group to three places: the list in the enabled output formats, the contents list when
// toIndex is set, and the inline tree when ftv is given. Both tree depths are raised after the
// group's own entry and lowered at the end, so what is added between them lands below the group.
void writeGroupTreeNode(OutputList &ol, GroupDef *gd, int level, FTVHelp *ftv, bool addToIndex)
{
  // Levels 0 to 20 are written and level 21 stops the recursion. If top group T holds A, A holds B
  // and B holds A again, A recurs at levels 1, 3, 5 and so on until the call at level 21 warns.
  // The return precedes any change of depth, so the callers' trees stay balanced.
  if (level > 20)
  {
    warn(gd->getDefFileName(), gd->getDefLine(),
         "maximum nesting level exceeded for group %s: check for possible recursive group "
         "relation!\n",
         gd->name().data());
    return;
  }
  // Both options are read on the first call that gets this far and kept for the rest of the run,
  // so later changes to them have no effect here.
  static const bool externalGroups = Config_getBool("EXTERNAL_GROUPS");
  static const bool sortGroupNames = Config_getBool("SORT_GROUP_NAMES");
  // A subgroup met in the top-level loop is skipped at level 0 and written at level 1 or deeper
  // through its parent. Without this test it would appear twice. Groups from external references
  // need EXTERNAL_GROUPS.
  if ((gd->isASubGroup() && level == 0) || !gd->isVisible() ||
      (gd->isReference() && !externalGroups))
    return;
  IndexList *il = indexList();
  // the index list is gone only in a run that writes no help at all
  bool toIndex = addToIndex && il;

  GroupList *subGroups = gd->getSubGroups();
  bool hasSubGroups = subGroups && !subGroups->isEmpty();
  bool hasSubPages = countOf(gd->getPages()) > 0;
  int numSubItems = countDocumentationMembers(gd) + countOf(gd->getNamespaces()) +
                    countOf(gd->getClasses()) + countOf(gd->getFiles()) + countOf(gd->getDirs()) +
                    countOf(gd->getPages());
  // Only whether the sum is above zero matters, not its size.
  bool isDir = hasSubGroups || hasSubPages || numSubItems > 0;

  if (toIndex)
  {
    il->addContentsItem(isDir, gd->groupTitle(), gd->getReference(), gd->getOutputFileBase(),
                        nullptr, isDir, true);
    il->incContentsDepth();
  }
  if (ftv)
  {
    // The first argument is hasSubGroups rather than isDir because the inline tree shows nothing
    // but groups. A group that holds only classes is a leaf here but a folder in the contents
    // list.
    ftv->addContentsItem(hasSubGroups, gd->groupTitle(), gd->getReference(),
                         gd->getOutputFileBase(), nullptr, false, false, gd);
    ftv->incContentsDepth();
  }

  ol.startIndexListItem();
  ol.startIndexItem(gd->getReference(), gd->getOutputFileBase());
  ol.parseText(gd->groupTitle());
  ol.endIndexItem(gd->getReference(), gd->getOutputFileBase());
  if (gd->isReference())
  {
    ol.startTypewriter();
    ol.docify(" [external]");
    ol.endTypewriter();
  }

  // The layout decides the order of the entries below a group, and also whether a kind appears at
  // all: without a nested-groups entry the subgroups are not written.
  for (const auto &lde : LayoutDocManager::instance().docEntries(LayoutDocManager::Group))
  {
    switch (lde->kind())
    {
    case LayoutDocEntry::MemberDef:
      // The cast relies on the kind tested by the case label, and the entry names the member list
      // to add.
      if (toIndex)
        addGroupMembers(gd, static_cast<const LayoutDocEntryMemberDef *>(lde.get())->type,
                        addToIndex);
      break;
    case LayoutDocEntry::GroupClasses:
      if (toIndex && gd->getClasses())
        for (ClassDef *cd : *gd->getClasses())
          if (cd->isVisible())
            addMembersToIndex(cd, LayoutDocManager::Class, cd->displayName(false), cd->anchor(),
                              addToIndex, true);
      break;
    case LayoutDocEntry::GroupNamespaces:
      if (toIndex && gd->getNamespaces())
        for (NamespaceDef *nd : *gd->getNamespaces())
          if (nd->isVisible())
            il->addContentsItem(false, nd->localName(), nd->getReference(), nd->getOutputFileBase(),
                                nullptr, false, false);
      break;
    case LayoutDocEntry::GroupFiles:
      if (toIndex && gd->getFiles())
        for (FileDef *fd : *gd->getFiles())
          if (fd->isVisible())
            il->addContentsItem(false, fd->displayName(), fd->getReference(),
                                fd->getOutputFileBase(), nullptr, false, false);
      break;
    case LayoutDocEntry::GroupDirs:
      if (toIndex && gd->getDirs())
        for (DirDef *dd : *gd->getDirs())
          if (dd->isVisible())
            il->addContentsItem(false, dd->shortName(), dd->getReference(), dd->getOutputFileBase(),
                                nullptr, false, false);
      break;
    case LayoutDocEntry::GroupPageDocs:
      if (toIndex) addGroupPageDocs(gd);
      break;
    case LayoutDocEntry::GroupNestedGroups:
      // Unlike the other cases this one does not depend on toIndex, since nested groups also
      // belong in the printed list and the inline tree. Sorting has to precede the loop because it
      // reorders the list being walked.
      if (hasSubGroups)
      {
        startIndexHierarchy(ol, level + 1);
        if (sortGroupNames) gd->sortSubGroups();
        for (GroupDef *sub : *subGroups)
          writeGroupTreeNode(ol, sub, level + 1, ftv, addToIndex);
        endIndexHierarchy(ol, level + 1);
      }
      break;
    default:
      break;
    }
  }

  ol.endIndexListItem();
  if (toIndex) il->decContentsDepth();
  if (ftv) ftv->decContentsDepth();
}

void writeGroupHierarchy(OutputList &ol, FTVHelp *ftv, bool addToIndex)
{
  // With a tree given, HTML is switched off for the list output, so the groups reach HTML only
  // through ftv. The caller writes that tree after this function has restored the generator state.
  if (ftv)
  {
    ol.pushGeneratorState();
    ol.disable(OutputGenerator::Html);
  }
  startIndexHierarchy(ol, 0);
  if (Quorvex::groupSDict)
  {
    if (Config_getBool("SORT_GROUP_NAMES")) Quorvex::groupSDict->sort();
    // The loop passes all groups, subgroups included, and leaves it to writeGroupTreeNode to drop
    // those that do not belong at level 0.
    for (GroupDef *gd : *Quorvex::groupSDict)
      writeGroupTreeNode(ol, gd, 0, ftv, addToIndex);
  }
  endIndexHierarchy(ol, 0);
  if (ftv) ol.popGeneratorState();
}

void writeGroupIndex(OutputList &ol)
{
  if (documentedGroups == 0) return;
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Man);
  TabText tab = tabText(LayoutNavEntry::Modules, theTranslator->trModules(),
                        theTranslator->trModulesDescription());
  IndexList *il = indexList();
  // Includes the null test, so the code guarded by addToIndex can use the list directly.
  bool addToIndex = tab.addToIndex && il;

  startFile(ol, "modules", nullptr, tab.title, HLI_Modules);
  writeTitleArea(ol, tab.title);
  writeIntro(ol, tab.intro);

  // the printed tree: no HTML, no contents entries (the HTML pass adds them)
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Html);
  // The list has to be enabled again before the HTML pass, which is the one that adds the entries.
  if (il) il->disable();
  writeGroupHierarchy(ol, nullptr, false);
  if (il) il->enable();
  ol.popGeneratorState();

  // the HTML tree
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  if (addToIndex)
  {
    il->addContentsItem(true, tab.title, nullptr, "modules", nullptr, true, true);
    il->incContentsDepth();
  }
  {
    FTVHelp ftv(false);
    // Only HTML is enabled at this point and writeGroupHierarchy disables that too, so this call
    // produces no list output. It fills ftv and the contents list, and writeInlineTree then writes
    // the tree.
    writeGroupHierarchy(ol, &ftv, addToIndex);
    ol.disableAllBut(OutputGenerator::Html);
    writeInlineTree(ol, ftv);
  }
  if (addToIndex) il->decContentsDepth();
  ol.popGeneratorState();

  endFile(ol);
  ol.popGeneratorState();
}

// ---------------------------------------------------------------------------
// Graph legend

void writeGraphInfo(OutputList &ol)
{
  // The legend needs both the graph tool and the HTML output; if either is off, neither the
  // pictures nor the page is produced.
  if (!Config_getBool("HAVE_DOT") || !Config_getBool("GENERATE_HTML")) return;
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  generateGraphLegend(Config_getString("HTML_OUTPUT"));

  QCString title = theTranslator->trLegendTitle();
  startFile(ol, "graph_legend", nullptr, title);
  writeTitleArea(ol, title);

  QCString legendDocs = theTranslator->trLegendDocs();
  int s = legendDocs.find("<center>");
  int e = legendDocs.find("</center>");
  // Both tags have to be found, as find gives -1 otherwise and the cut positions would be
  // meaningless. The 8 is the length of the opening tag, so both tags stay and only the text
  // between them is replaced. For "<center>X</center>", s is 0 and e is 9: left(8) keeps the
  // opening tag, mid(9) starts at the closing one, and X gives way to the marker.
  if (Config_getEnum("DOT_IMAGE_FORMAT") == "svg" && s != -1 && e != -1)
  {
    // the graph post-processing puts the SVG picture where the marker stands
    legendDocs = legendDocs.left(s + 8) + "[!-- SVG 0 --]\n" + legendDocs.mid(e);
  }
  {
    // the legend shows code fragments whose comments are the point of the example
    ScopedBoolOption keepComments("STRIP_CODE_COMMENTS", false);
    // A temporary file definition serves as the scope for the legend text. It is destroyed at the
    // end of this block, together with the option override, before the page is closed.
    FileDef fd("", "graph_legend");
    ol.generateDoc("graph_legend", 1, &fd, nullptr, legendDocs, false, false);
  }

  endFile(ol);
  ol.popGeneratorState();
}
