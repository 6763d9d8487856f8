// The walk over the navigation tabs that writes the index pages, the main page in every
// format, and the pages of generated tab groups.

#include "indexhierarchy.h"

#include <vector>

#include "classindex.h"
#include "collections.h"
#include "config.h"
#include "fileindex.h"
#include "hierarchyindex.h"
#include "index.h"
#include "indexlist.h"
#include "memberindex.h"
#include "message.h"
#include "outputlist.h"
#include "pagedef.h"
#include "pageindex.h"
#include "quorvex.h"
#include "textescape.h"
#include "translator.h"
#include "vhdldocgen.h"

// Which tab kinds have had their page written; only ever set, so a page is written once.
static std::vector<bool> g_indexWritten;

// A main page titled "notitle", in any case, counts as having no title, the same as an empty title
// or no main page at all.
bool mainPageHasTitle()
{
  PageDef *mp = Quorvex::mainPage;
  return mp && !mp->title().isEmpty() && mp->title().lower() != "notitle";
}

namespace
{
IndexList *indexList()
{
  return Quorvex::indexList;
}

/** The entry of a tab that groups other tabs, and one level deeper for its children. */
void openLevel(const LayoutNavEntry *lne, bool &needsClosing)
{
  // Without a contents tree nothing is written, yet needsClosing is still set. That is harmless
  // because the walk checks for the tree again before it lowers the depth.
  if (IndexList *il = indexList())
  {
    il->addContentsItem(true, lne->title(), nullptr, nullptr, nullptr, false, false);
    il->incContentsDepth();
  }
  needsClosing = true;
}

/** A container tab writes the list page of its kind only when no tab stands for that list,
 *  so that a tab bar linking to the page never links to nothing. */
bool containerWritesList(LayoutNavEntry::Kind listKind)
{
  // The whole tab tree is searched, not just the children of the container. If a list tab is found
  // anywhere, its own turn in the walk writes the page.
  LayoutNavEntry *root = LayoutDocManager::instance().rootNavEntry();
  if (root && root->find(listKind)) return false;
  if ((size_t)listKind >= g_indexWritten.size()) g_indexWritten.resize(listKind + 1, false);
  if (g_indexWritten[listKind]) return false;
  // Marks the kind of the list, not that of the container, so the answer is true at most once for
  // each list kind.
  g_indexWritten[listKind] = true;
  return true;
}

/** The link of a user tab, marked for the contents tree: "!" relative to the output
 *  directory, "^" absolute. */
QCString userTabURL(const LayoutNavEntry *lne, bool &isRelative, bool &isRef)
{
  QCString url = correctURL(lne->url(), "!");
  isRelative = url.at(0) == '!';
  // An empty link stays empty and gets no marker, which lets addUserGroupEntry recognize it.
  if (!url.isEmpty() && !isRelative) url.prepend("^");
  QCString base = lne->baseFile();
  isRef = base.left(4) == "@ref" || base.left(4) == "\\ref";
  return url;
}

// Chooses between three entries: without a link the tab points to its base file, the "none" link
// gives a plain folder, and another link is used with its marker.
void addUserGroupEntry(const LayoutNavEntry *lne)
{
  IndexList *il = indexList();
  if (!il) return;
  bool isRelative = false;
  bool isRef = false;
  QCString url = userTabURL(lne, isRelative, isRef);
  if (url.isEmpty())
    il->addContentsItem(true, lne->title(), nullptr, lne->baseFile(), nullptr, true, true);
  else if (url == "![none]") // a group tab that links nowhere
    il->addContentsItem(true, lne->title(), nullptr, nullptr, nullptr, false, false);
  else
    il->addContentsItem(true, lne->title(), nullptr, url, nullptr, false, isRef || isRelative);
  // The level opens in all three cases, because the walk sets needsClosing for each visible group
  // tab and closes one level after its children.
  il->incContentsDepth();
}
} // namespace

void writeUserGroupStubPage(OutputList &ol, LayoutNavEntry *lne)
{
  // only page names the layout reader made up: a link the user gave may name any path
  if (!isGeneratedUserGroupFile(lne->baseFile())) return;
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  startFile(ol, lne->baseFile(), nullptr, lne->title(), HLI_UserGroup);
  startTitle(ol, nullptr);
  ol.parseText(lne->title());
  endTitle(ol, nullptr, nullptr);
  ol.startContents();
  // Visible children are counted first so that a group without them does not get an empty list.
  int visible = 0;
  for (const auto &child : lne->children())
    if (child->visible()) visible++;
  if (visible > 0)
  {
    ol.writeString("<ul>\n");
    for (const auto &child : lne->children())
    {
      if (!child->visible()) continue;
      ol.writeString("<li><a href=\"");
      ol.writeString(convertToHtml(child->url(), true));
      ol.writeString("\"><span>");
      ol.writeString(fixSpaces(child->title()));
      ol.writeString("</span></a></li>\n");
    }
    ol.writeString("</ul>\n");
  }
  endFile(ol);
  ol.popGeneratorState();
}

// ---------------------------------------------------------------------------
// The main page

namespace
{
// Opens and closes a section of the same kind around its heading, so callers cannot mismatch the
// two ends.
void indexSection(OutputList &ol, IndexSections is, const QCString &text)
{
  ol.startIndexSection(is);
  ol.parseText(text);
  ol.endIndexSection(is);
}

// Expects only the HTML generator to be enabled, which writeIndex arranges. It works with and
// without a user-written main page: lacking one, the page consists of the frame, a heading made
// from the project name, and possibly the tabs.
void writeMainPageHtml(OutputList &ol, const QCString &projectName, const QCString &projPrefix)
{
  PageDef *mp = Quorvex::mainPage;
  static const bool disableIndex = Config_getBool("DISABLE_INDEX");
  QCString defFileName = mp ? mp->docFile() : QCString("[generated]");
  int defLine = mp ? mp->docLine() : -1;
  QCString title = mainPageHasTitle() ? filterTitle(mp->title()) : theTranslator->trMainPage();
  const char *indexName = "index";

  ol.startFile(indexName, nullptr, title);
  if (mp)
  {
    IndexList *il = indexList();
    // The page gets its own contents entry only when its title says more than the project name.
    // The comparison ignores case, so "My Tool" in project "my tool" adds none.
    if (il && !projectName.isEmpty() && mainPageHasTitle() && qstricmp(title, projectName) != 0)
    {
      bool isDir = mp->hasSubPages();
      il->addContentsItem(isDir, title, nullptr, indexName, nullptr, isDir, true);
    }
    if (mp->hasSubPages() || mp->hasSections()) writePages(mp, nullptr);
  }

  ol.startQuickIndices();
  if (!disableIndex) ol.writeQuickLinks(true, HLI_Main, nullptr);
  ol.endQuickIndices();
  ol.writeSplitBar(indexName);
  ol.writeSearchInfo();

  // Remembers whether a heading was begun, since it must be ended only then. A real title is
  // parsed as documentation; "notitle" gives no heading; with an empty title or no main page, the
  // project name is used if there is one.
  bool headerWritten = false;
  if (mp && !mp->title().isEmpty())
  {
    if (mp->title().lower() != "notitle")
    {
      ol.startHeaderSection();
      ol.startTitleHead(nullptr);
      ol.generateDoc(mp->docFile(), mp->docLine(), mp, nullptr, mp->title(), true, false, nullptr,
                     true, false);
      headerWritten = true;
    }
  }
  else if (!projectName.isEmpty())
  {
    ol.startHeaderSection();
    ol.startTitleHead(nullptr);
    ol.parseText(projPrefix + theTranslator->trDocumentation());
    headerWritten = true;
  }
  if (headerWritten)
  {
    ol.endTitleHead(nullptr, nullptr);
    ol.endHeaderSection();
  }

  ol.startContents();
  // When the tab bar is switched off and there is no main page, the links go into the body, which
  // would otherwise be empty.
  if (disableIndex && !mp) ol.writeQuickLinks(false, HLI_Main, nullptr);
  if (mp)
  {
    // The flag is global, so it must be reset as soon as the text of the main page is done;
    // otherwise it would still hold for the pages written next.
    Quorvex::insideMainPage = true;
    if (mp->showToc() && mp->hasSections()) mp->writeToc(ol);
    ol.startTextBlock(false);
    ol.generateDoc(defFileName, defLine, mp, nullptr, mp->documentation(), true, false);
    ol.endTextBlock(false);
    Quorvex::insideMainPage = false;
  }
  endFile(ol);
}

// Writes the master document of the printed formats in reading order: title page, main page,
// related pages, index chapters, documentation chapters. The text of the main page follows in a
// file of its own.
void writeRefman(OutputList &ol, const QCString &projPrefix, bool fortranOpt, bool vhdlOpt)
{
  PageDef *mp = Quorvex::mainPage;
  // The project number is parsed as documentation even without a main page, so a substitute file
  // name and line are needed for that case.
  QCString defFileName = mp ? mp->docFile() : QCString("[generated]");
  int defLine = mp ? mp->docLine() : -1;
  Translator *tr = theTranslator;

  ol.startFile("refman", nullptr, nullptr);
  ol.startIndexSection(isTitlePageStart);
  // a user's own LaTeX header brings its own title page
  if (!Config_getString("LATEX_HEADER").isEmpty()) ol.disable(OutputGenerator::Latex);
  ol.parseText(projPrefix.isEmpty() ? tr->trReferenceManual() : projPrefix);
  QCString projectNumber = Config_getString("PROJECT_NUMBER");
  if (!projectNumber.isEmpty())
  {
    ol.startProjectNumber();
    ol.generateDoc(defFileName, defLine, mp, nullptr, projectNumber, false, false);
    ol.endProjectNumber();
  }
  ol.endIndexSection(isTitlePageStart);
  indexSection(ol, isTitlePageAuthor, tr->trGeneratedBy());
  // Ends the suppression that a user's LaTeX header caused above. Without this line the rest of
  // the manual would be missing from the LaTeX output.
  ol.enable(OutputGenerator::Latex);
  ol.lastIndexPage();

  if (mp) indexSection(ol, isMainPage, mainPageHasTitle() ? mp->title() : tr->trMainPage());
  if (documentedPages > 0 && Quorvex::pageSDict)
  {
    // Passed on with each page link, and true only for the first page when no main page section
    // came before it.
    bool first = mp == nullptr;
    for (PageDef *pd : *Quorvex::pageSDict)
    {
      // Pages in a group and pages from external tag files get no chapter of their own here.
      if (pd->getGroupDef() || pd->isReference()) continue;
      // Of the subpages, only those directly below the main page are listed. If the main page has
      // subpage A and A has subpage B, then A gets a chapter and B is skipped.
      if (pd->hasParentPage() && pd->getOuterScope() != mp) continue;
      // the citation list is made by LaTeX itself from the bibliography
      bool isCitationPage = pd->name() == "citelist";
      if (isCitationPage)
      {
        ol.pushGeneratorState();
        ol.disable(OutputGenerator::Latex);
      }
      QCString title = pd->title().isEmpty() ? pd->name() : pd->title();
      indexSection(ol, isPageDocumentation, title);
      // RTF gets a second section with the same title. The inner push and pop restore the state
      // set above, so LaTeX stays off for the citation list until its own pop below.
      ol.pushGeneratorState();
      ol.disableAllBut(OutputGenerator::RTF);
      indexSection(ol, isPageDocumentation2, title);
      ol.popGeneratorState();
      ol.writeAnchor(nullptr, pd->name());
      ol.writePageLink(pd->getOutputFileBase(), first);
      first = false;
      if (isCitationPage) ol.popGeneratorState();
    }
  }

  // This setting drops only the index chapters; the documentation chapters further down are
  // written regardless.
  if (!Config_getBool("LATEX_HIDE_INDICES"))
  {
    if (documentedGroups > 0) indexSection(ol, isModuleIndex, tr->trModuleIndex());
    if (documentedNamespaces > 0)
      indexSection(ol, isNamespaceIndex,
                   fortranOpt ? tr->trModulesIndex() : tr->trNamespaceIndex());
    // Fortran takes precedence over VHDL when both options are set. An empty string means neither
    // is, and each chapter below then uses its own default title.
    QCString compoundIndex = fortranOpt ? tr->trCompoundIndexFortran()
                             : vhdlOpt  ? VhdlDocGen::trDesignUnitIndex()
                                        : QCString();
    // Each chapter depends on its counter, so none appears without entries. The counters must
    // therefore be final before the walk starts.
    if (hierarchyClasses > 0)
      indexSection(ol, isClassHierarchyIndex,
                   compoundIndex.isEmpty() ? tr->trHierarchicalIndex() : compoundIndex);
    // Uses a narrower counter than the class documentation chapter below, because VHDL packages
    // and their bodies are documented but not listed. The documentation chapter can thus exist
    // without this index.
    if (annotatedClassesListed > 0)
      indexSection(ol, isCompoundIndex,
                   compoundIndex.isEmpty() ? tr->trCompoundIndex() : compoundIndex);
    if (documentedFiles > 0) indexSection(ol, isFileIndex, tr->trFileIndex());
  }
  if (documentedGroups > 0) indexSection(ol, isModuleDocumentation, tr->trModuleDocumentation());
  if (documentedNamespaces > 0)
    indexSection(ol, isNamespaceDocumentation,
                 fortranOpt ? tr->trModuleDocumentation() : tr->trNamespaceDocumentation());
  if (annotatedClassesPrinted > 0)
    indexSection(ol, isClassDocumentation,
                 fortranOpt ? tr->trTypeDocumentation() : tr->trClassDocumentation());
  if (documentedFiles > 0) indexSection(ol, isFileDocumentation, tr->trFileDocumentation());
  if (Quorvex::exampleSDict && !Quorvex::exampleSDict->isEmpty())
    indexSection(ol, isExampleDocumentation, tr->trExampleDocumentation());
  ol.endIndexSection(isEndIndex);
  endFile(ol);

  // The file starts only after the master document has been closed. It is named after the page,
  // and the global flag is set around it as for the HTML version.
  if (mp)
  {
    Quorvex::insideMainPage = true;
    startFile(ol, mp->name(), nullptr, mp->title(), HLI_None);
    ol.startContents();
    ol.startTextBlock(false);
    ol.generateDoc(defFileName, defLine, mp, nullptr, mp->documentation(), false, false);
    ol.endTextBlock(false);
    endFile(ol);
    Quorvex::insideMainPage = false;
  }
}
} // namespace

// Writes the main page twice from the same source, once for HTML and once for the printed formats.
// Each pass restores the generator state, so the index pages that follow see the caller's
// selection.
void writeIndex(OutputList &ol)
{
  static const bool fortranOpt = Config_getBool("OPTIMIZE_FOR_FORTRAN");
  static const bool vhdlOpt = Config_getBool("OPTIMIZE_OUTPUT_VHDL");
  static const QCString projectName = Config_getString("PROJECT_NAME");
  // The trailing blank belongs to the prefix: project "Foo" yields "Foo " in front of the
  // translated word, and an unnamed project adds no stray blank.
  QCString projPrefix = projectName.isEmpty() ? QCString() : projectName + " ";

  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  writeMainPageHtml(ol, projectName, projPrefix);
  ol.popGeneratorState();

  // the printed formats; man pages have no master document
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Html);
  ol.disable(OutputGenerator::Man);
  writeRefman(ol, projPrefix, fortranOpt, vhdlOpt);
  ol.popGeneratorState();
}

// ---------------------------------------------------------------------------
// The walk

void writeIndexHierarchyEntries(OutputList &ol, const LayoutNavEntry::ChildList &entries)
{
  // The function calls itself for each level of tabs. These settings are read once and kept for
  // the whole run.
  static const bool showNamespaces = Config_getBool("SHOW_NAMESPACES");
  static const bool showFiles = Config_getBool("SHOW_FILES");
  using K = LayoutNavEntry;
  // by index: writing an index may append entries to this very list
  for (size_t i = 0; i < entries.size(); i++)
  {
    // The entry itself is held by pointer, so it stays valid even if the list has to move its
    // elements while growing.
    LayoutNavEntry *lne = entries[i].get();
    K::Kind kind = lne->kind();
    // The vector starts empty and grows to the highest kind met so far: kind 5 as the first tab
    // makes six flags, all false.
    if ((size_t)kind >= g_indexWritten.size()) g_indexWritten.resize(kind + 1, false);
    // Visibility controls the levels opened in the contents tree, not whether a page is written,
    // so links from elsewhere to the index page of a hidden tab still work.
    bool addToIndex = lne->visible();
    bool needsClosing = false;
    // A second tab of a kind already written gets neither a page nor a contents level, but its
    // children are still walked below.
    if (!g_indexWritten[kind])
    {
      switch (kind)
      {
      case K::MainPage:
        msg("Generating index page...\n");
        writeIndex(ol);
        break;
      case K::Pages:
        msg("Generating page index...\n");
        writePageIndex(ol);
        break;
      case K::Modules:
        msg("Generating module index...\n");
        writeGroupIndex(ol);
        break;
      case K::Namespaces:
        if (showNamespaces)
        {
          // The level needs at least one documented namespace and a visible tab. Writing the list
          // is decided separately, so a hidden container can still produce it.
          if (documentedNamespaces > 0 && addToIndex) openLevel(lne, needsClosing);
          if (containerWritesList(K::NamespaceList))
          {
            msg("Generating namespace index...\n");
            writeNamespaceIndex(ol);
          }
        }
        break;
      case K::NamespaceList:
        if (showNamespaces)
        {
          msg("Generating namespace index...\n");
          writeNamespaceIndex(ol);
        }
        break;
      case K::NamespaceMembers:
        msg("Generating namespace member index...\n");
        writeNamespaceMemberIndex(ol);
        break;
      case K::Classes:
        if (annotatedClasses > 0 && addToIndex) openLevel(lne, needsClosing);
        if (containerWritesList(K::ClassList))
        {
          msg("Generating annotated compound index...\n");
          writeAnnotatedIndex(ol);
        }
        break;
      case K::ClassList:
        msg("Generating annotated compound index...\n");
        writeAnnotatedIndex(ol);
        break;
      case K::ClassIndex:
        msg("Generating alphabetical compound index...\n");
        writeAlphabeticalIndex(ol);
        break;
      case K::ClassHierarchy:
        msg("Generating hierarchical class index...\n");
        writeHierarchicalIndex(ol);
        // The graphs belong to the hierarchy tab and need both options. Without them only the
        // textual tree is written.
        if (Config_getBool("HAVE_DOT") && Config_getBool("GRAPHICAL_HIERARCHY"))
        {
          msg("Generating graphical class hierarchy...\n");
          writeGraphicalClassHierarchy(ol);
        }
        break;
      case K::ClassMembers:
        msg("Generating member index...\n");
        writeClassMemberIndex(ol);
        break;
      case K::Files:
        if (showFiles)
        {
          if (documentedHtmlFiles > 0 && addToIndex) openLevel(lne, needsClosing);
          if (containerWritesList(K::FileList))
          {
            msg("Generating file index...\n");
            writeFileIndex(ol);
          }
        }
        break;
      case K::FileList:
        if (showFiles)
        {
          msg("Generating file index...\n");
          writeFileIndex(ol);
        }
        break;
      case K::FileGlobals:
        msg("Generating file member index...\n");
        writeFileMemberIndex(ol);
        break;
      case K::Examples:
        msg("Generating example index...\n");
        writeExampleIndex(ol);
        break;
      case K::User:
        if (IndexList *il = indexList())
        {
          bool isRelative = false;
          bool isRef = false;
          QCString url = userTabURL(lne, isRelative, isRef);
          il->addContentsItem(true, lne->title(), nullptr, url, nullptr, false,
                              isRef || isRelative);
        }
        break;
      case K::UserGroup:
        if (addToIndex)
        {
          addUserGroupEntry(lne);
          // Set even without a contents tree, in which case neither the opening nor the closing
          // changes a depth.
          needsClosing = true;
        }
        writeUserGroupStubPage(ol, lne);
        break;
      }
      // User tabs and user groups may occur many times, each with its own title and link, so their
      // kinds are not marked as done.
      if (kind != K::User && kind != K::UserGroup) g_indexWritten[kind] = true;
    }
    // The children are walked while the level opened above is still open, so their contents
    // entries land below this tab.
    writeIndexHierarchyEntries(ol, lne->children());
    if (needsClosing)
    {
      // Lists exactly the kinds whose cases above can set needsClosing. A new container kind has
      // to be added here too, or its level stays open and the tabs after it end up nested inside.
      switch (kind)
      {
      case K::Namespaces:
      case K::Classes:
      case K::Files:
      case K::UserGroup:
        if (IndexList *il = indexList()) il->decContentsDepth();
        break;
      default:
        break;
      }
    }
  }
}

void writeIndexHierarchy(OutputList &ol)
{
  // Without a navigation tree in the layout, no index page is written, not even the main page.
  LayoutNavEntry *root = LayoutDocManager::instance().rootNavEntry();
  if (root) writeIndexHierarchyEntries(ol, root->children());
}
