#ifndef FILEDEF_H
#define FILEDEF_H

#include <memory>
#include <unordered_map>
#include <string>
#include <unordered_set>

#include "definition.h"
#include "includeinfo.h"
#include "memberlist.h"
#include "qstrlist.h"
#include "usingscope.h"

class ClassDef;
class ClassSDict;
class DirDef;
class MemberDef;
class MemberGroupSDict;
class MemberLists;
class NamespaceDef;
class NamespaceSDict;
class OutputList;

/** The include records of a file, in the order they were added; owns them. */
class IncludeInfoList : public SList<IncludeInfo>
{
public:
  IncludeInfoList() { setAutoDelete(true); }
};

/** The compound of one file: an input file, a file of another project's tag file, or the
 *  pseudo-file of a highlighted fragment that belongs to no input file. */
class FileDef : public Definition, public UsingScope
{
public:
  /** \a p is the directory part (with a trailing "/" for input files), \a nm the file name,
   *  \a lref the tag-file reference of another project's file, \a dn the disk name. */
  FileDef(const char *p, const char *nm, const char *lref = nullptr, const char *dn = nullptr);
  ~FileDef() override;
  FileDef(const FileDef &) = delete;
  FileDef &operator=(const FileDef &) = delete;

  // ---- overrides of Definition ----
  DefType definitionType() const override { return TypeFile; }
  QCString displayName(bool = true) const override { return name(); }
  QCString getOutputFileBase() const override;
  QCString anchor() const override { return QCString(); }
  QCString getSourceFileBase() const override;
  bool isLinkableInProject() const override;
  bool isLinkable() const override { return isLinkableInProject() || isReference(); }

  // ---- names and paths ----
  /** With FULL_PATH_NAMES the name as given, otherwise the name the file-name list may have
   *  lengthened to keep same-named files apart. */
  const QCString &name() const;
  /** The directory part of the file's path, as its creator gave it. */
  const QCString &getPath() const { return m_path; }
  /** The directory part followed by the file name. */
  const QCString &absFilePath() const { return m_filePath; }
  /** The name the file's output files are made from; unique among files of one plain name. */
  const QCString &diskName() const { return m_diskName; }
  void setDiskName(const QCString &name) { m_diskName = name; }
  /** The name shown in titles: with FULL_PATH_NAMES it carries the stripped path. */
  const QCString &docName() const { return m_docname; }
  /** The page that shows the file's source; the same as getSourceFileBase. */
  QCString includeName() const { return getSourceFileBase(); }
  /** The version text of FILE_VERSION_FILTER, or empty. */
  const QCString &getVersion() const { return m_fileVersion; }
  bool isSource() const { return m_isSource; }
  /** Set when reading found the file binary: it has no text to list, and no source page. */
  void setLooksBinary() { m_looksBinary = true; }
  bool looksBinary() const { return m_looksBinary; }
  DirDef *getDirDef() const { return m_dir; }
  void setDirDef(DirDef *dd) { m_dir = dd; }
  /** True for a file that holds only documentation, told by its extension. */
  bool isDocumentationFile() const;
  /** True when a source page is to be written for the file. */
  bool generateSourceFile() const;

  // ---- include relations ----
  void addIncludeDependency(FileDef *fd, const char *incName, bool local, bool imported,
                            bool indirect);
  void addIncludedByDependency(FileDef *fd, const char *incName, bool local, bool imported);
  IncludeInfoList *includeFileList() const { return m_includeList.get(); }
  IncludeInfoList *includedByFileList() const { return m_includedByList.get(); }
  /** True when \a name is the key of one of the file's include records. */
  bool isIncluded(const QCString &name) const;
  /** Appends the full paths of the files this file includes, directly or not, depth first. */
  void getAllIncludeFilesRecursively(QStrList &incFiles) const;

  // ---- using relations ----
  /** Takes over the using relations of the files this file includes, earlier includes
   *  first. */
  void addIncludedUsingDirectives();
  void combineUsingRelations();

  // ---- source-line maps ----
  void addSourceRef(int line, Definition *d, MemberDef *md);
  Definition *getSourceDefinition(int lineNr) const;
  MemberDef *getSourceMember(int lineNr) const;

  // ---- contents ----
  void insertMember(MemberDef *md);
  void insertClass(ClassDef *cd);
  void insertNamespace(NamespaceDef *nd);
  MemberList *getMemberList(MemberListType lt) const;
  const MemberLists &getMemberLists() const { return *m_memberLists; }
  MemberGroupSDict *getMemberGroupSDict() const { return m_memberGroupSDict.get(); }
  ClassSDict *getClassSDict() const { return m_classSDict.get(); }
  NamespaceSDict *getNamespaceSDict() const { return m_namespaceSDict.get(); }
  bool subGrouping() const { return m_subGrouping; }

  // ---- model-building passes ----
  void computeAnchors();
  void distributeMemberGroupDocumentation();
  void findSectionsInDocumentation();
  void addMembersToMemberGroup();
  void addListReferences();
  void sortMemberLists();

  // ---- pages ----
  void writeDocumentation(OutputList &ol);
  void writeMemberPages(OutputList &ol);
  void writeSummaryLinks(OutputList &ol) override;
  void writeQuickMemberLinks(OutputList &ol, MemberDef *currentMd) const override;
  /** Source parsing around the source page needs no preparation here. */
  void startParsing() {}
  void finishParsing() {}
  /** Writes the source page: the file's text through its language's code highlighter. The
   *  translation-unit arguments are not used. */
  void writeSource(OutputList &ol);
  /** Runs the highlighter over the file with its output dropped, for the cross-references it
   *  records. */
  void parseSource();

  /** Marker of the recursive using-relation passes. */
  bool visited = false;

private:
  void writeDetailedDescription(OutputList &ol, const QCString &title);
  void writeIncludeFiles(OutputList &ol);
  void writeIncludeGraph(OutputList &ol, bool inverse);
  void writeSourceLink(OutputList &ol);
  void writeMemberDeclarations(OutputList &ol, MemberListType lt, const QCString &title);
  void writeMemberDocumentation(OutputList &ol, MemberListType lt, const QCString &title);
  void acquireFileVersion();
  /** Depth first: appends each included file not yet in \a taken, then what it includes. */
  void collectIncludes(QStrList &out, std::unordered_set<std::string> &taken) const;
  void addMemberToList(MemberListType lt, MemberDef *md);
  MemberList *createMemberList(MemberListType lt);
  static void addInclude(std::unique_ptr<SDict<IncludeInfo>> &dict,
                         std::unique_ptr<IncludeInfoList> &list, FileDef *fd, const char *incName,
                         bool local, bool imported, bool indirect);

  std::unique_ptr<SDict<IncludeInfo>> m_includeDict; // the records belong to the list
  std::unique_ptr<IncludeInfoList> m_includeList;
  std::unique_ptr<SDict<IncludeInfo>> m_includedByDict;
  std::unique_ptr<IncludeInfoList> m_includedByList;
  QCString m_path;
  QCString m_filePath;
  QCString m_diskName;
  QCString m_fileName;
  QCString m_docname;
  // every highlighted line asks these, so they answer in constant time
  std::unordered_map<int, Definition *> m_srcDefDict;
  std::unordered_map<int, MemberDef *> m_srcMemberDict;
  bool m_isSource = false;
  bool m_looksBinary = false;
  QCString m_fileVersion;
  DirDef *m_dir = nullptr;
  std::unique_ptr<MemberLists> m_memberLists;
  // the members of the list of all members, so that adding one more costs no walk of it
  std::unordered_set<const MemberDef *> m_allMemberSet;
  std::unique_ptr<MemberGroupSDict> m_memberGroupSDict;
  std::unique_ptr<NamespaceSDict> m_namespaceSDict;
  std::unique_ptr<ClassSDict> m_classSDict;
  bool m_subGrouping = true;
  // the files this one includes, directly or not, as last computed, and the include
  // generation they were computed in
  mutable std::shared_ptr<QStrList> m_includeClosure;
  mutable unsigned m_includeClosureGeneration = 0;
};

#endif
