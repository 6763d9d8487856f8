/*
 * Builds the model of one file: the names its pages use, its include records in both directions,
 * the using relations it takes over from its includes, the line maps, and its lists of members,
 * classes and namespaces. The constructor settles the names and asks the version filter, and the
 * insert and add methods then fill containers that are mostly created on first use, so an absent
 * container means nothing was added. The model passes at the end work on those containers. The two
 * using-relation passes share the `visited` marker, which nothing here clears, so it has to be
 * reset before another pass can do its work. Include closures are cached per file and checked
 * against one counter common to all files.
 */
#include "filedef.h"

#include <cstdio>
#include <unordered_set>

#include "classdef.h"
#include "collections.h"
#include "compoundpage.h"
#include "config.h"
#include "debug.h"
#include "docparser.h"
#include "entry.h"
#include "filenames.h"
#include "htags.h"
#include "langmap.h"
#include "memberdef.h"
#include "membergroup.h"
#include "message.h"
#include "namehelpers.h"
#include "namespacedef.h"
#include "portable.h"
#include "translator.h"
#include "usingrelations.h"
#include "util.h"

namespace
{
// Bumped by every new include record anywhere: a remembered include closure is valid only
// while the include graph has not changed since it was computed.
unsigned g_includeGeneration = 0;

bool endsWithDocSuffix(const QCString &n)
{
  // The suffix includes the dot: "notes.md" matches because its last 3 characters are ".md", while
  // "cmd" does not.
  static const char *const docEnds[] = {".doc", ".txt", ".qvx", ".md", ".markdown"};
  for (const char *e : docEnds)
  {
    uint el = qstrlen(e);
    if (n.length() >= el && n.right(el) == e) return true;
  }
  return false;
}
} // namespace

// ---------------------------------------------------------------------------
// Construction and names

FileDef::FileDef(const char *p, const char *nm, const char *lref, const char *dn)
    : Definition(QCString(p) + nm, 1, 1, nm), m_memberLists(std::make_unique<MemberLists>())
{
  const bool fullPathNames = Config_getBool("FULL_PATH_NAMES");
  const bool subGrouping = Config_getBool("SUBGROUPING");
  m_path = p;
  m_filePath = m_path + nm;
  m_fileName = nm;
  // A null and an empty disk name are treated alike: the plain file name stands in.
  m_diskName = (dn && *dn) ? QCString(dn) : QCString(nm);
  // Has to come before acquireFileVersion(), which tests isReference() to leave files of other
  // projects alone.
  setReference(lref);
  m_isSource = guessSection(nm) == Entry::SOURCE_SEC;
  m_docname = nm;
  if (fullPathNames) m_docname.prepend(stripFromPath(m_path));
  // With FULL_PATH_NAMES, name() answers from m_fileName, so that member must be set by now.
  setLanguage(getLanguageFromFileName(name()));
  acquireFileVersion();
  m_subGrouping = subGrouping;
}

// Defined here, where the dictionary and list classes are complete; the header only declares them,
// and unique_ptr cannot delete an incomplete type.
FileDef::~FileDef() = default;

// Runs the filter command with the file's path as its last argument and keeps the trimmed output
// as the version. The version stays empty when no filter is set, the command cannot start or
// fails, or it prints only white space.
void FileDef::acquireFileVersion()
{
  QCString filter = Config_getString("FILE_VERSION_FILTER");
  // a file of another project is known by its tag file alone and is never opened
  if (filter.isEmpty() || isReference() || m_filePath.isEmpty() || m_filePath == "generated")
    return;
  msg("Version of %s : ", m_filePath.data());
  // The path comes from the input tree or from another project's tag file: quoted for the
  // shell so that no name can add a command of its own.
  QCString cmd = filter + " " + portable_shellQuote(m_filePath);
  Debug::print(Debug::ExtCmd, 0, "Executing popen(`%s`)\n", cmd.data());
  FILE *f = portable_popen(cmd, "r");
  if (f == nullptr)
  {
    err("could not execute %s\n", filter.data());
    return;
  }
  // A filter may write its answer in pieces: read up to the end or the limit.
  char buf[1024];
  size_t numRead = 0;
  // Each read asks only for the room left: after 1000 bytes the next one may take 24. A read of 0
  // bytes ends the loop, at the end of the output or on an error.
  while (numRead < sizeof(buf))
  {
    size_t n = fread(buf + numRead, 1, sizeof(buf) - numRead, f);
    if (n == 0) break;
    numRead += n;
  }
  // The exit status is known only once the pipe is closed, so the text is judged after this call.
  // The bytes stay in buf, which has no terminating zero and is therefore used with numRead.
  int status = portable_pclose(f);
  // what a failing filter printed is its complaint, not a version
  if (numRead > 0 && status == 0)
  {
    m_fileVersion = QCString(buf, (uint)numRead).stripWhiteSpace();
    if (!m_fileVersion.isEmpty())
    {
      msg("%s\n", m_fileVersion.data());
      return;
    }
  }
  m_fileVersion = QCString();
  msg("no version available\n");
}

const QCString &FileDef::name() const
{
  const bool fullPathNames = Config_getBool("FULL_PATH_NAMES");
  return fullPathNames ? m_fileName : Definition::name();
}

QCString FileDef::getOutputFileBase() const
{
  // a file of another project keeps the page name its tag file gives
  if (isReference()) return m_diskName;
  return convertNameToFile(m_diskName);
}

QCString FileDef::getSourceFileBase() const
{
  if (Htags::useHtags) return Htags::path2URL(m_filePath);
  // The suffix keeps the source page apart from the documentation page, whose name
  // getOutputFileBase() makes from the same disk name.
  return convertNameToFile(m_diskName) + "_source";
}

bool FileDef::isLinkableInProject() const
{
  const bool showFiles = Config_getBool("SHOW_FILES");
  // A file of another project fails this test, yet isLinkable() still accepts it through its own
  // reference check.
  return hasDocumentation() && !isReference() && showFiles;
}

bool FileDef::isDocumentationFile() const
{
  return endsWithDocSuffix(name());
}

bool FileDef::generateSourceFile() const
{
  const bool sourceBrowser = Config_getBool("SOURCE_BROWSER");
  const bool verbatimHeaders = Config_getBool("VERBATIM_HEADERS");
  // setLooksBinary() may be called after construction, so the answer can turn from true to false
  // once the file has been read.
  if (isReference() || m_looksBinary) return false;
  // With SOURCE_BROWSER off, only a file whose name is guessed to be a header gets through, and
  // only if VERBATIM_HEADERS is on.
  if (!sourceBrowser && !(verbatimHeaders && guessSection(name()) == Entry::HEADER_SEC))
    return false;
  return !endsWithDocSuffix(name());
}

// ---------------------------------------------------------------------------
// Include relations

void FileDef::addInclude(std::unique_ptr<SDict<IncludeInfo>> &dict,
                         std::unique_ptr<IncludeInfoList> &list, FileDef *fd, const char *incName,
                         bool local, bool imported, bool indirect)
{
  // A known file is keyed by its full path, an unresolved include by the name as written.
  // isIncluded() must be asked with the same form.
  QCString key = fd ? fd->absFilePath() : QCString(incName);
  if (key.isEmpty()) return;
  if (dict && dict->find(key)) return; // the first record for a file wins
  // Dictionary and list are created together, so testing one is enough for both.
  if (!dict)
  {
    dict = std::make_unique<SDict<IncludeInfo>>(61);
    list = std::make_unique<IncludeInfoList>();
  }
  auto *ii = new IncludeInfo;
  ii->fileDef = fd;
  ii->includeName = incName;
  ii->local = local;
  ii->imported = imported;
  ii->indirect = indirect;
  list->append(ii);
  dict->append(key, ii);
  // Reached only when a record was really added; a repeated include leaves all remembered closures
  // valid.
  g_includeGeneration++;
}

void FileDef::addIncludeDependency(FileDef *fd, const char *incName, bool local, bool imported,
                                   bool indirect)
{
  addInclude(m_includeDict, m_includeList, fd, incName, local, imported, indirect);
}

void FileDef::addIncludedByDependency(FileDef *fd, const char *incName, bool local, bool imported)
{
  addInclude(m_includedByDict, m_includedByList, fd, incName, local, imported, false);
}

// For a resolved include the name must be the full path, since that is its key; the text of the
// include statement finds only unresolved ones.
bool FileDef::isIncluded(const QCString &name) const
{
  return !name.isEmpty() && m_includeDict && m_includeDict->find(name) != nullptr;
}

// The starting file is not put in `taken` first, so a cycle can bring it into its own result: if a
// includes b and b includes a, starting at a gives b, then a. The walk ends there because b is
// already taken.
void FileDef::collectIncludes(QStrList &out, std::unordered_set<std::string> &taken) const
{
  if (!m_includeList) return;
  // True only the first time a path is seen. A null string is turned into "" because std::string
  // cannot be built from a null pointer.
  auto take = [&](const QCString &path)
  { return taken.insert(path.data() ? path.data() : "").second; };
  for (IncludeInfo *ii : *m_includeList)
  {
    FileDef *inc = ii->fileDef;
    // take() stands last so that only accepted files are marked. Unresolved includes and files of
    // other projects are skipped together with whatever they include.
    if (inc == nullptr || inc->isReference() || !take(inc->absFilePath())) continue;
    out.push_back(inc->absFilePath());
    // a file whose closure is known brings it along instead of being walked again
    if (inc->m_includeClosure && inc->m_includeClosureGeneration == g_includeGeneration)
    {
      // The remembered closure was computed without regard to this walk, so its paths still have
      // to be checked against `taken`.
      for (const QCString &path : *inc->m_includeClosure)
        if (take(path)) out.push_back(path);
    }
    else
      inc->collectIncludes(out, taken);
  }
}

void FileDef::getAllIncludeFilesRecursively(QStrList &incFiles) const
{
  if (!m_includeClosure || m_includeClosureGeneration != g_includeGeneration)
  {
    auto closure = std::make_shared<QStrList>();
    std::unordered_set<std::string> taken;
    collectIncludes(*closure, taken);
    // Only this outermost result is remembered. A nested collectIncludes() call leaves out files
    // taken earlier in the walk, so what it adds need not be that file's full closure.
    m_includeClosure = closure;
    m_includeClosureGeneration = g_includeGeneration;
  }
  // Appends without clearing or comparing, so paths the caller already had may occur twice.
  incFiles.insert(incFiles.end(), m_includeClosure->begin(), m_includeClosure->end());
}

// ---------------------------------------------------------------------------
// Using relations

void FileDef::addIncludedUsingDirectives()
{
  if (visited) return;
  // Set before the recursion, so that files including each other do not recurse forever.
  visited = true;
  if (!m_includeList) return;
  for (IncludeInfo *ii : *m_includeList)
    if (ii->fileDef && !ii->fileDef->visited) ii->fileDef->addIncludedUsingDirectives();
  // Backwards while prepending: the relations of earlier includes end up first, in order.
  for (int i = (int)m_includeList->count() - 1; i >= 0; i--)
  {
    FileDef *fd = m_includeList->at((uint)i)->fileDef;
    // A file that includes itself is skipped, as its own lists would otherwise grow while being
    // walked.
    if (fd == nullptr || fd == this) continue;
    if (NamespaceSDict *dirs = fd->getUsedNamespaces())
    {
      if (!m_usingDirList) m_usingDirList = std::make_unique<NamespaceSDict>(17);
      for (int j = (int)dirs->count() - 1; j >= 0; j--)
      {
        NamespaceDef *nd = dirs->at((uint)j);
        if (m_usingDirList->find(nd->qualifiedName()) == nullptr)
          m_usingDirList->prepend(nd->qualifiedName(), nd);
      }
    }
    if (SDict<Definition> *decls = fd->getUsedDefinitions())
    {
      if (!m_usingDeclList) m_usingDeclList = std::make_unique<SDict<Definition>>(17);
      for (int j = (int)decls->count() - 1; j >= 0; j--)
      {
        Definition *d = decls->at((uint)j);
        if (m_usingDeclList->find(d->qualifiedName()) == nullptr)
          m_usingDeclList->prepend(d->qualifiedName(), d);
      }
    }
  }
}

void FileDef::combineUsingRelations()
{
  if (visited) return;
  visited = true;
  // Java imports are not transitive: a package imported on demand lends the file its types,
  // never the imports its own files make (the package holds those of all its files, and taking
  // them into every file that imports it, java.lang into each, costs memory and lookups)
  if (getLanguage() == SrcLangExt_Java) return;
  combineUsingRelationsOf(*this);
}

// ---------------------------------------------------------------------------
// Source-line maps

void FileDef::addSourceRef(int line, Definition *d, MemberDef *md)
{
  // Without a definition the member is dropped too.
  if (d == nullptr) return;
  m_srcDefDict[line] = d; // the newest registration of a line is the one found
  if (md) m_srcMemberDict[line] = md;
}

Definition *FileDef::getSourceDefinition(int lineNr) const
{
  // Only the exact line matches; a line that was never registered gives null, not the nearest
  // definition above it.
  auto it = m_srcDefDict.find(lineNr);
  return it == m_srcDefDict.end() ? nullptr : it->second;
}

MemberDef *FileDef::getSourceMember(int lineNr) const
{
  auto it = m_srcMemberDict.find(lineNr);
  return it == m_srcMemberDict.end() ? nullptr : it->second;
}

// ---------------------------------------------------------------------------
// Contents

void FileDef::insertMember(MemberDef *md)
{
  if (md->isHidden()) return;
  // the list of all members keeps insertion order until the member pages sort it
  MemberList *all = m_memberLists->findOrCreate(MemberListType_allMembersList);
  // The set turns away a member inserted twice before it can reach any of the lists by kind.
  if (!m_allMemberSet.insert(md).second) return;
  all->append(md);
  switch (md->memberType())
  {
  case MemberType_Define:
    addMemberToList(MemberListType_decDefineMembers, md);
    addMemberToList(MemberListType_docDefineMembers, md);
    break;
  case MemberType_Function:
    addMemberToList(MemberListType_decFuncMembers, md);
    addMemberToList(MemberListType_docFuncMembers, md);
    break;
  case MemberType_Variable:
  case MemberType_Property:
    addMemberToList(MemberListType_decVarMembers, md);
    addMemberToList(MemberListType_docVarMembers, md);
    break;
  case MemberType_Typedef:
    addMemberToList(MemberListType_decTypedefMembers, md);
    addMemberToList(MemberListType_docTypedefMembers, md);
    break;
  case MemberType_Enumeration:
    addMemberToList(MemberListType_decEnumMembers, md);
    addMemberToList(MemberListType_docEnumMembers, md);
    break;
  case MemberType_EnumValue:
    break; // listed with its enumeration
  // The member is already in the list of all members here; it only gets no list by kind.
  default:
    err("FileDef::insertMembers(): member `%s' with class scope `%s' inserted in file scope "
        "`%s'!\n",
        md->name().data(), md->getClassDef() ? md->getClassDef()->name().data() : "<global>",
        name().data());
    break;
  }
}

void FileDef::addMemberToList(MemberListType lt, MemberDef *md)
{
  MemberList *ml = createMemberList(lt);
  appendToCompoundList(ml, md, this);
  if (lt & MemberListType_documentationLists) ml->setInFile(true);
}

MemberList *FileDef::createMemberList(MemberListType lt)
{
  return m_memberLists->findOrCreate(lt);
}

MemberList *FileDef::getMemberList(MemberListType lt) const
{
  // Unlike createMemberList(), this adds nothing, so callers must expect null.
  return m_memberLists->find(lt);
}

void FileDef::insertClass(ClassDef *cd)
{
  const bool sortBriefDocs = Config_getBool("SORT_BRIEF_DOCS");
  if (cd->isHidden()) return;
  if (!m_classSDict) m_classSDict = std::make_unique<ClassSDict>(17);
  // Sorting happens at insertion; without SORT_BRIEF_DOCS the classes keep the order they were
  // inserted in.
  if (sortBriefDocs)
    m_classSDict->inSort(cd->name(), cd);
  else
    m_classSDict->append(cd->name(), cd);
}

void FileDef::insertNamespace(NamespaceDef *nd)
{
  const bool sortBriefDocs = Config_getBool("SORT_BRIEF_DOCS");
  if (nd->isHidden() || nd->name().isEmpty()) return;
  if (!m_namespaceSDict) m_namespaceSDict = std::make_unique<NamespaceSDict>(17);
  // A file may open the same namespace several times; the first insertion under a name stays.
  if (m_namespaceSDict->find(nd->name())) return;
  if (sortBriefDocs)
    m_namespaceSDict->inSort(nd->name(), nd);
  else
    m_namespaceSDict->append(nd->name(), nd);
}

// ---------------------------------------------------------------------------
// Model-building passes

void FileDef::computeAnchors()
{
  // The list exists only after insertMember() has met a member that is not hidden.
  if (MemberList *all = getMemberList(MemberListType_allMembersList)) setAnchors(all);
}

void FileDef::distributeMemberGroupDocumentation()
{
  if (!m_memberGroupSDict) return;
  for (MemberGroup *mg : *m_memberGroupSDict)
    mg->distributeMemberGroupDocumentation();
}

void FileDef::findSectionsInDocumentation()
{
  findSectionsInCompound(this, m_memberGroupSDict.get(), *m_memberLists);
}

void FileDef::addMembersToMemberGroup()
{
  // May create the group dictionary, which is why it is tested for null only afterwards.
  addCompoundMembersToMemberGroups(*m_memberLists, m_memberGroupSDict, this);
  if (!m_memberGroupSDict) return;
  m_memberGroupSDict->setAutoDelete(true); // the file owns the groups made for it
  if (!m_subGrouping) return;
  for (MemberGroup *mg : *m_memberGroupSDict)
    if (mg->allMembersInSameSection()) mg->addToDeclarationSection();
}

void FileDef::addListReferences()
{
  addRefItem(xrefListItems(), getOutputFileBase(), theTranslator->trFile(true, true),
             getOutputFileBase(), name(), nullptr, nullptr);
  if (m_memberGroupSDict)
    for (MemberGroup *mg : *m_memberGroupSDict)
      mg->addListReferences(this);
  // Most kinds of member stand in both a declaration and a documentation list; taking only the
  // latter avoids visiting them twice.
  for (MemberList *ml : *m_memberLists)
    if (ml->listType() & MemberListType_documentationLists) ml->addListReferences(this);
}

void FileDef::sortMemberLists()
{
  m_memberLists->sortMarked();
}
