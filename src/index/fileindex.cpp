// The file list with the directory tree, the namespace list with the namespace tree, and the
// class-tree feeder that the namespace tree and the class list share.

#include "fileindex.h"

#include <memory>
#include <string>
#include <unordered_map>

#include "classdef.h"
#include "collections.h"
#include "config.h"
#include "contentsentries.h"
#include "dirdef.h"
#include "filedef.h"
#include "filelookup.h"
#include "filename.h"
#include "filenames.h"
#include "ftextstream.h"
#include "ftvhelp.h"
#include "index.h"
#include "indexlist.h"
#include "message.h"
#include "namespacedef.h"
#include "outputlist.h"
#include "quorvex.h"
#include "textescape.h"
#include "translator.h"

namespace
{
/** The files of the printed list grouped by path, the groups in path order ignoring case. */
class OutputNameList : public SList<FileList>
{
public:
  // The list owns its groups and deletes them with itself; other pointers to them, such as those
  // in writePrintedFileList's map, are borrowed.
  OutputNameList() { setAutoDelete(true); }
  int compareItems(const FileList *l1, const FileList *l2) const override
  {
    // Paths that differ only in case compare as equal here but remain separate groups, since
    // writePrintedFileList looks groups up by exact path.
    return qstricmp(l1->path(), l2->path());
  }
};

bool isAnonymous(const NamespaceDef *nd)
{
  return nd->localName().find('@') != -1;
}

bool atGlobalScope(const Definition *d)
{
  // A missing outer scope counts as global too, so a definition without one still shows up at the
  // root of a tree.
  return d->getOuterScope() == nullptr || d->getOuterScope() == Quorvex::globalScope;
}

/** The page base of namespace \a nd; VHDL namespaces are written as classes. */
QCString namespaceFileBase(const NamespaceDef *nd)
{
  QCString file = nd->getOutputFileBase();
  // Replaces the first nine characters, the length of "namespace", with "class": "namespacework"
  // becomes "classwork".
  if (nd->getLanguage() == SrcLangExt_VHDL) file = "class" + file.right(file.length() - 9);
  return file;
}

/** A file that is not listed on its own but has a source page: its entry points there. */
void addSourceOnlyFile(FileDef *fd)
{
  Quorvex::indexList->addContentsItem(false, convertToHtml(fd->name(), true), nullptr,
                                      fd->getSourceFileBase(), nullptr, false, true, fd);
}

/** The contents-tree entry of a file of the directory tree: a listed file with its members,
 *  a source-only file with its source page. */
void addFileToContents(FileDef *fd)
{
  bool src = false;
  // The call reports through src whether an unlisted file has a source page. When both results are
  // false, the file gets no entry.
  bool visible = fileVisibleInIndex(fd, src);
  if (visible)
    addMembersToIndex(fd, LayoutDocManager::File, fd->displayName(), QCString(), true);
  else if (src)
    addSourceOnlyFile(fd);
}

/** The tree-view entry of a listed or source-only file; only a listed file links. */
void addFileToTree(FTVHelp *ftv, FileDef *fd, bool visible)
{
  QCString ref = visible ? fd->getReference() : QCString();
  QCString file = visible ? fd->getOutputFileBase() : QCString();
  ftv->addContentsItem(false, fd->displayName(), ref, file, nullptr, false, false, fd);
}

const char *textOrNull(const QCString &s)
{
  // The result points into s and lives no longer than it does. Passing a temporary, as in
  // textOrNull(cd->getReference()), works because the temporary lasts until the whole call
  // statement ends.
  return s.isEmpty() ? nullptr : s.data();
}
} // namespace

LayoutNavEntry *findIndexNavEntry(LayoutNavEntry::Kind kind, LayoutNavEntry::Kind fallback)
{
  // Null means that the layout has neither tab, or no root at all. The page writers then take the
  // title and introduction from the translator and treat the page as visible.
  LayoutNavEntry *root = LayoutDocManager::instance().rootNavEntry();
  if (!root) return nullptr;
  LayoutNavEntry *lne = root->find(kind);
  if (!lne && fallback != kind) lne = root->find(fallback);
  return lne;
}

void writeIndexBrief(OutputList &ol, Definition *d, const QCString &fileBase)
{
  // Tests the full brief but prints the abbreviated one. The end call below is made in both cases,
  // with the same flag as the start call, to keep the pair balanced.
  bool hasBrief = !d->briefDescription().isEmpty();
  ol.startIndexValue(hasBrief);
  if (hasBrief)
    ol.generateDoc(d->briefFile(), d->briefLine(), d, nullptr, d->briefDescription(true), false,
                   false, nullptr, true, true);
  ol.endIndexValue(fileBase, hasBrief);
}

void writeInlineTree(OutputList &ol, FTVHelp &ftv)
{
  // The inner block destroys the stream before html is read. A null buffer, from a tree that wrote
  // nothing, is replaced by an empty string.
  QGString html;
  {
    FTextStream t(&html);
    ftv.generateTreeViewInline(t);
  }
  ol.writeString(html.data() ? html.data() : "");
}

// ---------------------------------------------------------------------------
// Directories and files

bool dirHasVisibleChildren(DirDef *dd)
{
  // Documentation alone is enough, so a documented directory is shown even if nothing in it is
  // listed. Otherwise one listed or source-only file at any depth makes all directories above it
  // visible.
  if (dd->hasDocumentation()) return true;
  if (FileList *fl = dd->getFiles())
  {
    for (FileDef *fd : *fl)
    {
      bool src = false;
      if (fileVisibleInIndex(fd, src) || src) return true;
    }
  }
  for (DirDef *sub : dd->subDirs())
    if (dirHasVisibleChildren(sub)) return true;
  return false;
}

void writeDirTreeNode(OutputList &ol, DirDef *dd, int level, FTVHelp *ftv, bool addToIndex)
{
  // Levels 0 to 20 are written; a directory at level 21 is reported and skipped. The return comes
  // before any item or depth is opened, so nothing is left unbalanced for the caller.
  if (level > 20)
  {
    warn(dd->getDefFileName(), dd->getDefLine(),
         "maximum nesting level exceeded for directory %s: "
         "check for possible recursive directory relation!\n",
         dd->name().data());
    return;
  }
  if (!dirHasVisibleChildren(dd)) return;

  FileList *fileList = dd->getFiles();
  // Looks at all subdirectories and files, whether or not they are listed.
  bool isDir = !dd->subDirs().isEmpty() || (fileList && !fileList->isEmpty());
  if (addToIndex)
  {
    Quorvex::indexList->addContentsItem(isDir, dd->shortName(), dd->getReference(),
                                        dd->getOutputFileBase(), nullptr, true, true);
    // The depth is raised even if isDir is false, and the matching decrease at the end is just as
    // unconditional. An early return added between the two would shift all later entries.
    Quorvex::indexList->incContentsDepth();
  }
  if (ftv)
  {
    ftv->addContentsItem(isDir, dd->shortName(), dd->getReference(), dd->getOutputFileBase(),
                         nullptr, false, true, dd);
    ftv->incContentsDepth();
  }

  ol.startIndexListItem();
  ol.startIndexItem(dd->getReference(), dd->getOutputFileBase());
  ol.parseText(dd->shortName());
  ol.endIndexItem(dd->getReference(), dd->getOutputFileBase());
  if (dd->isReference())
  {
    ol.startTypewriter();
    ol.docify(" [external]");
    ol.endTypewriter();
  }

  if (!dd->subDirs().isEmpty())
  {
    startIndexHierarchy(ol, level + 1);
    // Subdirectories come before the directory's own files, in the printed hierarchy as well as in
    // both trees.
    for (DirDef *sub : dd->subDirs())
      writeDirTreeNode(ol, sub, level + 1, ftv, addToIndex);
    endIndexHierarchy(ol, level + 1);
  }

  // Counted beforehand so that the hierarchy is opened only if at least one file goes into it.
  // With three files, of which one is listed, one has just a source page and one has neither, the
  // count is 2.
  int fileCount = 0;
  if (fileList)
  {
    for (FileDef *fd : *fileList)
    {
      bool src = false;
      if (fileVisibleInIndex(fd, src) || src) fileCount++;
    }
  }
  if (fileCount > 0)
  {
    startIndexHierarchy(ol, level + 1);
    for (FileDef *fd : *fileList)
    {
      bool src = false;
      bool visible = fileVisibleInIndex(fd, src);
      if (!visible && !src) continue;
      QCString ref = visible ? fd->getReference() : QCString();
      QCString file = visible ? fd->getOutputFileBase() : QCString();
      ol.startIndexListItem();
      // A source-only file has empty strings here, which become null, so its name is written
      // without a link target.
      ol.startIndexItem(textOrNull(ref), textOrNull(file));
      ol.parseText(fd->displayName());
      ol.endIndexItem(textOrNull(ref), textOrNull(file));
      ol.endIndexListItem();
      if (ftv) addFileToTree(ftv, fd, visible);
    }
    endIndexHierarchy(ol, level + 1);
  }
  // A count above zero also proves that fileList is not null. The call itself passes over files
  // that are neither listed nor source-only, so no test is repeated here.
  if (addToIndex && fileCount > 0)
    for (FileDef *fd : *fileList)
      addFileToContents(fd);

  // The directory's item is closed last, which places the hierarchies of its subdirectories and
  // files inside it.
  ol.endIndexListItem();
  if (addToIndex) Quorvex::indexList->decContentsDepth();
  if (ftv) ftv->decContentsDepth();
}

void writeDirHierarchy(OutputList &ol, FTVHelp *ftv, bool addToIndex)
{
  // Read once, on the first call; a later change of the option has no effect here.
  static const bool fullPathNames = Config_getBool("FULL_PATH_NAMES");
  // With a tree the HTML comes from writeInlineTree, so direct HTML output is switched off during
  // the walk; otherwise the same hierarchy would appear twice.
  if (ftv)
  {
    ol.pushGeneratorState();
    ol.disable(OutputGenerator::Html);
  }
  startIndexHierarchy(ol, 0);
  if (fullPathNames && Quorvex::directories)
  {
    // Starts at the top directories only, since writeDirTreeNode reaches the others by recursion.
    for (DirDef *dd : *Quorvex::directories)
      if (dd->getOuterScope() == Quorvex::globalScope) writeDirTreeNode(ol, dd, 0, ftv, addToIndex);
  }
  if (ftv && Quorvex::inputNameList)
  {
    for (FileName *fn : *Quorvex::inputNameList)
    {
      for (FileDef *fd : *fn)
      {
        // With full path names, a file that has a directory belongs to the directory walk above
        // and would be entered twice. Without them that walk does not run, so all listed files are
        // added here as one flat list.
        if (fullPathNames && fd->getDirDef()) continue;
        bool src = false;
        bool visible = fileVisibleInIndex(fd, src);
        if (!visible && !src) continue;
        addFileToTree(ftv, fd, visible);
        if (addToIndex) addFileToContents(fd);
      }
    }
  }
  endIndexHierarchy(ol, 0);
  if (ftv) ol.popGeneratorState();
}

/** A file of the printed list: not documentation, not external, and with a page or a
 *  source page. */
static bool listedInPrintedFileList(FileDef *fd)
{
  return !fd->isDocumentationFile() && !fd->isReference() &&
         (fd->isLinkableInProject() || fd->generateSourceFile());
}

static void writePrintedFileEntry(OutputList &ol, FileDef *fd, bool fullPathNames)
{
  ol.startIndexKey();
  QCString path;
  // Stays empty without full path names, so the key is then just the file name.
  if (fullPathNames) path = stripFromPath(fd->getPath());
  ol.docify(path);
  if (fd->isLinkableInProject())
  {
    ol.writeObjectLink(nullptr, fd->getOutputFileBase(), nullptr, fd->name());
  }
  else
  {
    // a source-only file: its name without a link
    ol.startBold();
    ol.docify(fd->name());
    ol.endBold();
  }
  ol.endIndexKey();
  writeIndexBrief(ol, fd, fd->getOutputFileBase());
}

static void writePrintedFileList(OutputList &ol)
{
  static const bool fullPathNames = Config_getBool("FULL_PATH_NAMES");
  ol.pushGeneratorState();
  // HTML is left out because writeFileIndex gives it the directory tree instead.
  ol.disable(OutputGenerator::Html);

  OutputNameList outputNameList;
  // Finds the group of a path quickly, while outputNameList keeps the order and the ownership. The
  // pointers are valid as long as that list lives.
  std::unordered_map<std::string, FileList *> outputNameDict;
  if (fullPathNames && Quorvex::inputNameList)
  {
    for (FileName *fn : *Quorvex::inputNameList)
    {
      for (FileDef *fd : *fn)
      {
        QCString path = fd->getPath();
        // Files without a path share one group under this name, which is sorted like any path.
        if (path.isEmpty()) path = "[external]";
        auto it = outputNameDict.find(path.str());
        FileList *fl;
        if (it != outputNameDict.end())
        {
          fl = it->second;
        }
        else
        {
          fl = new FileList(path);
          // The group can be sorted in while still empty, because the order depends on its path
          // alone, which is set at construction.
          outputNameList.inSort(fl);
          outputNameDict.emplace(path.str(), fl);
        }
        fl->inSort(fd);
      }
    }
  }

  ol.startIndexList();
  if (fullPathNames)
  {
    // Groups were filled with all input files, and the filter is applied only now. A group with no
    // printable file leaves no trace, since groups have no heading of their own.
    for (FileList *fl : outputNameList)
      for (FileDef *fd : *fl)
        if (listedInPrintedFileList(fd)) writePrintedFileEntry(ol, fd, true);
  }
  else if (Quorvex::inputNameList)
  {
    for (FileName *fn : *Quorvex::inputNameList)
      for (FileDef *fd : *fn)
        if (listedInPrintedFileList(fd)) writePrintedFileEntry(ol, fd, false);
  }
  ol.endIndexList();
  ol.popGeneratorState();
}

void writeFileIndex(OutputList &ol)
{
  // The two counters differ in reach: with no HTML files there is no page at all, while with HTML
  // files but documentedFiles at 0 the page is written for HTML alone.
  if (documentedHtmlFiles == 0) return;
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Man);
  if (documentedFiles == 0) ol.disableAllBut(OutputGenerator::Html);

  LayoutNavEntry *lne = findIndexNavEntry(LayoutNavEntry::FileList, LayoutNavEntry::Files);
  QCString title = lne ? lne->title() : theTranslator->trFileList();
  // A layout without the tab counts as visible; only a tab that is present and hidden keeps the
  // page out of the contents tree.
  bool addToIndex = lne == nullptr || lne->visible();

  startFile(ol, "files", nullptr, title, HLI_Files);
  startTitle(ol, nullptr);
  ol.parseText(title);
  endTitle(ol, nullptr, nullptr);
  ol.startContents();
  ol.startTextBlock(false);
  if (addToIndex)
  {
    Quorvex::indexList->addContentsItem(true, title, nullptr, "files", nullptr, true, true);
    // Opened before the walk so that the directories and files land below the page's entry. The
    // decrease after the tree is written must use the same condition.
    Quorvex::indexList->incContentsDepth();
  }
  ol.parseText(lne ? lne->intro()
                   : theTranslator->trFileListDescription(Config_getBool("EXTRACT_ALL")));
  ol.endTextBlock(false);

  writePrintedFileList(ol);

  ol.pushGeneratorState();
  // The state pushed just before restores the other formats for the end of the page.
  ol.disableAllBut(OutputGenerator::Html);
  {
    auto ftv = std::make_unique<FTVHelp>(false);
    // Fills the tree, which must happen before writeInlineTree renders it.
    writeDirHierarchy(ol, ftv.get(), addToIndex);
    writeInlineTree(ol, *ftv);
  }
  ol.popGeneratorState();

  if (addToIndex) Quorvex::indexList->decContentsDepth();
  endFile(ol);
  ol.popGeneratorState();
}

// ---------------------------------------------------------------------------
// Namespaces and classes

bool containsVisibleChild(NamespaceDef *nd, bool includeClasses)
{
  // The search goes on below a nested namespace that does not count itself. If a::b is not
  // linkable but a::b::c is, the answer for a is still true.
  if (NamespaceSDict *nested = nd->getNamespaceSDict())
  {
    for (NamespaceDef *sub : *nested)
    {
      if (sub->isLinkable() && !isAnonymous(sub)) return true;
      if (containsVisibleChild(sub, includeClasses)) return true;
    }
  }
  if (includeClasses)
  {
    if (ClassSDict *classes = nd->getClassSDict())
      for (ClassDef *cd : *classes)
        if (cd->isLinkableInProject() && cd->templateMaster() == nullptr) return true;
  }
  return false;
}

void writeNamespaceTree(NamespaceSDict *nsDict, FTVHelp *ftv, bool rootOnly, bool showClasses,
                        bool addToIndex)
{
  if (!nsDict) return;
  for (NamespaceDef *nd : *nsDict)
  {
    // With rootOnly the nested namespaces are passed over because the recursion reaches them below
    // their parents; that recursion passes false, or it would reject them all.
    if (isAnonymous(nd) || (rootOnly && !atGlobalScope(nd))) continue;
    bool hasChildren = containsVisibleChild(nd, showClasses);
    bool isLinkable = nd->isLinkableInProject();
    QCString ref;
    QCString file;
    if (isLinkable)
    {
      ref = nd->getReference();
      file = namespaceFileBase(nd);
    }
    // A namespace without a page is kept as a plain heading if something below it is shown, and
    // dropped otherwise.
    if (!isLinkable && !hasChildren) continue;

    ftv->addContentsItem(hasChildren, nd->localName(), textOrNull(ref), textOrNull(file), nullptr,
                         false, true, nd);
    if (addToIndex)
      Quorvex::indexList->addContentsItem(hasChildren, nd->localName(), textOrNull(ref),
                                          textOrNull(file), nullptr, hasChildren && !file.isEmpty(),
                                          addToIndex);
    if (hasChildren)
    {
      // Both trees go down and up together, and the same hasChildren test guards each increase and
      // decrease. Nested namespaces are fed before classes.
      if (addToIndex) Quorvex::indexList->incContentsDepth();
      ftv->incContentsDepth();
      writeNamespaceTree(nd->getNamespaceSDict(), ftv, false, showClasses, addToIndex);
      // Passes false for globalOnly, since classes inside a namespace are not at global scope and
      // would all be filtered out.
      if (showClasses) writeClassTree(nd->getClassSDict(), ftv, addToIndex, false);
      ftv->decContentsDepth();
      if (addToIndex) Quorvex::indexList->decContentsDepth();
    }
  }
}

bool classVisibleInIndex(ClassDef *cd)
{
  static const bool allExternals = Config_getBool("ALLEXTERNALS");
  // With ALLEXTERNALS any linkable class qualifies, otherwise only those linkable within the
  // project. The option is read once, on the first call.
  return (allExternals && cd->isLinkable()) || cd->isLinkableInProject();
}

void writeClassTree(ClassSDict *clDict, FTVHelp *ftv, bool addToIndex, bool globalOnly)
{
  if (!clDict) return;
  for (ClassDef *cd : *clDict)
  {
    if (cd->getLanguage() == SrcLangExt_VHDL)
    {
      // For VHDL the protection value serves as the kind of design unit, so it is compared by
      // number rather than as an access level.
      int kind = static_cast<int>(cd->protection());
      if (kind == 3 || kind == 1) continue;        // packages and package bodies
      if (kind == 2) cd->setClassName(cd->name()); // an architecture shows its full name
    }
    if (globalOnly && !atGlobalScope(cd)) continue;

    // Decides both whether the entry is a folder and whether the recursion below runs.
    int count = 0;
    if (ClassSDict *nested = cd->getClassSDict())
      for (ClassDef *ncd : *nested)
        if (ncd->isLinkableInProject() && ncd->templateMaster() == nullptr) count++;

    // Leaving out a class also leaves out its nested classes, because the recursion comes after
    // this test.
    if (!classVisibleInIndex(cd) || cd->templateMaster() != nullptr) continue;
    ftv->addContentsItem(count > 0, cd->displayName(false), textOrNull(cd->getReference()),
                         cd->getOutputFileBase(), textOrNull(cd->anchor()), false, true, cd);
    Definition *outer = cd->getOuterScope();
    // A class nested in another class gets no contents entry here, although addToIndex is handed
    // down unchanged. For Outer::Inner both go into ftv, but only Outer is passed to
    // addMembersToIndex.
    if (addToIndex && (outer == nullptr || outer->definitionType() != Definition::TypeClass))
    {
      // Membership in at least one group turns the last argument of the call to false; a null or
      // empty group list counts as no group.
      bool inGroup = cd->partOfGroups() && !cd->partOfGroups()->isEmpty();
      addMembersToIndex(cd, LayoutDocManager::Class, cd->displayName(false), cd->anchor(),
                        !inGroup);
    }
    if (count > 0)
    {
      // Only ftv changes depth here, as the nested classes add nothing to the contents tree at
      // this point.
      ftv->incContentsDepth();
      writeClassTree(cd->getClassSDict(), ftv, addToIndex, false);
      ftv->decContentsDepth();
    }
  }
}

static void writePrintedNamespaceList(OutputList &ol)
{
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Html);
  // The list is opened at the first linkable namespace and closed only if that happened. If none
  // is linkable, no empty list is written.
  bool first = true;
  if (Quorvex::namespaceSDict)
  {
    for (NamespaceDef *nd : *Quorvex::namespaceSDict)
    {
      if (!nd->isLinkableInProject()) continue;
      if (first)
      {
        ol.startIndexList();
        first = false;
      }
      ol.startIndexKey();
      ol.writeObjectLink(nullptr, namespaceFileBase(nd), nullptr, nd->displayName());
      ol.endIndexKey();
      writeIndexBrief(ol, nd, nd->getOutputFileBase());
    }
  }
  if (!first) ol.endIndexList();
  ol.popGeneratorState();
}

void writeNamespaceIndex(OutputList &ol)
{
  // Without documented namespaces there is neither a page nor a contents entry.
  if (documentedNamespaces == 0) return;
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Man);

  LayoutNavEntry *lne =
      findIndexNavEntry(LayoutNavEntry::NamespaceList, LayoutNavEntry::Namespaces);
  QCString title = lne ? lne->title() : theTranslator->trNamespaceList();
  bool addToIndex = lne == nullptr || lne->visible();

  startFile(ol, "namespaces", nullptr, title, HLI_Namespaces);
  startTitle(ol, nullptr);
  ol.parseText(title);
  endTitle(ol, nullptr, nullptr);
  ol.startContents();
  ol.startTextBlock(false);
  ol.parseText(lne ? lne->intro()
                   : theTranslator->trNamespaceListDescription(Config_getBool("EXTRACT_ALL")));
  ol.endTextBlock(false);

  writePrintedNamespaceList(ol);

  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  if (addToIndex)
  {
    Quorvex::indexList->addContentsItem(true, title, nullptr, "namespaces", nullptr, true, true);
    // Makes the root namespaces children of the page's entry; the decrease after the tree depends
    // on the same flag.
    Quorvex::indexList->incContentsDepth();
  }
  {
    auto ftv = std::make_unique<FTVHelp>(false);
    // Starts from the global namespaces and leaves classes out, so a namespace that holds nothing
    // but classes appears as a leaf.
    writeNamespaceTree(Quorvex::namespaceSDict, ftv.get(), true, false, addToIndex);
    writeInlineTree(ol, *ftv);
  }
  if (addToIndex) Quorvex::indexList->decContentsDepth();
  ol.popGeneratorState();

  endFile(ol);
  // Undoes the first push, which switched off man pages, only after endFile, so the whole page is
  // written under that setting.
  ol.popGeneratorState();
}
