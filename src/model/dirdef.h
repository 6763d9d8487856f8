#ifndef DIRDEF_H
#define DIRDEF_H

#include <memory>

#include "definition.h"
#include "qstrlist.h"
#include "sortdict.h"

class DirDef;
class FileDef;
class FileList;
class FTextStream;
class OutputList;

/** Directories sorted by their last path component, ignoring case; refers, does not own. */
class DirList : public SList<DirDef>
{
public:
  int compareItems(const DirDef *d1, const DirDef *d2) const override;
};

/** An include of one file by another, where the two lie in different directories. */
struct FilePair
{
  FilePair(FileDef *src, FileDef *dst) : m_src(src), m_dst(dst) {}
  FileDef *source() const { return m_src; }
  FileDef *destination() const { return m_dst; }
  FileDef *m_src; ///< the including file
  FileDef *m_dst; ///< the included file
};

/** File pairs keyed by the two output file bases joined, sorted by the including file's name
 *  and then the included file's name, both ignoring case; owns its pairs. */
class FilePairDict : public SDict<FilePair>
{
public:
  explicit FilePairDict(int size = 7) : SDict<FilePair>(size) { setAutoDelete(true); }
  int compareItems(const FilePair *left, const FilePair *right) const override;
};

/** One directory that another depends on, with the file pairs that cause it. */
class UsedDir
{
public:
  UsedDir(DirDef *dir, bool inherited);
  virtual ~UsedDir();
  UsedDir(const UsedDir &) = delete;
  UsedDir &operator=(const UsedDir &) = delete;
  /** Records that \a srcFd includes \a dstFd, in sorted position. */
  void addFileDep(FileDef *srcFd, FileDef *dstFd);
  /** The pair under \a name (the two output file bases joined), or null. */
  FilePair *findFilePair(const char *name);
  const FilePairDict &filePairs() const { return *m_filePairs; }
  DirDef *dir() const { return m_dir; }
  /** True when recorded on behalf of a sub-directory of the depending directory. */
  bool inherited() const { return m_inherited; }

private:
  DirDef *m_dir;
  std::unique_ptr<FilePairDict> m_filePairs;
  bool m_inherited;
};

/** The compound of one directory of the input; its name is its full path ending in "/". */
class DirDef : public Definition
{
public:
  explicit DirDef(const char *path);
  ~DirDef() override;
  DirDef(const DirDef &) = delete;
  DirDef &operator=(const DirDef &) = delete;

  DefType definitionType() const override { return TypeDir; }
  QCString displayName(bool = true) const override { return m_dispName; }
  QCString getOutputFileBase() const override;
  QCString anchor() const override { return QCString(); }
  bool isLinkableInProject() const override { return !isReference(); }
  bool isLinkable() const override { return isReference() || isLinkableInProject(); }

  /** The last component of the directory's path, without slashes. */
  const QCString &shortName() const { return m_shortName; }
  /** The path without the prefix that all directories of the run share. */
  const QCString &diskName() const { return m_diskName; }
  void setDiskName(const QCString &name) { m_diskName = name; }
  FileList *getFiles() const { return m_fileList.get(); }
  const DirList &subDirs() const { return m_subdirs; }
  bool isCluster() const { return !m_subdirs.isEmpty(); }
  int level() const { return m_level; }
  DirDef *parent() const { return m_parent; }
  int dirCount() const { return m_dirCount; }
  SDict<UsedDir> *usedDirs() const { return m_usedDirs.get(); }

  /** The directory registered under \a path, created and registered when missing. */
  static DirDef *createNewDir(const char *path);
  /** True when some entry of \a l begins with \a path, ignoring case. */
  static bool matchPath(const QCString &path, const QStrList &l);
  /** Creates the directories along the directory path \a path, except at or above a stripped
   *  path; returns the deepest one, or null when none was made. */
  static DirDef *mergeDirectoryInTree(const QCString &path);

  void addSubDir(DirDef *subdir);
  void addFile(FileDef *fd);
  /** Computes the depth in the tree, the parents first. */
  void setLevel();
  /** True when this directory is a proper ancestor of \a dir. */
  bool isParentOf(const DirDef *dir) const;

  /** Records the directories that the files of this directory include documented files of. */
  void computeDependencies();
  /** Records that this directory depends on \a dir because \a srcFd includes \a dstFd; the
   *  ancestors of \a dir are used too, and the ancestors of this directory inherit it. */
  void addUsesDependency(DirDef *dir, FileDef *srcFd, FileDef *dstFd, bool inherited);

  /** A directory's graph always has the directory itself to show. */
  bool depGraphIsTrivial() const { return false; }

  void writeDocumentation(OutputList &ol);

  /** Mark of walks over the directory tree. */
  bool visited = false;

private:
  void writeBriefDescription(OutputList &ol);
  void writeDetailedDescription(OutputList &ol, const QCString &title);
  /** The brief text of a sub-directory's or file's row, placed as this directory's brief. */
  void writeRowBrief(OutputList &ol, Definition *d, const QCString &anchor);
  void writeSubDirList(OutputList &ol);
  void writeFileList(OutputList &ol);
  void writeDirectoryGraph(OutputList &ol);

  DirList m_subdirs;
  QCString m_dispName;
  QCString m_shortName;
  QCString m_diskName;
  std::unique_ptr<FileList> m_fileList;
  int m_dirCount;
  int m_level = -1;
  DirDef *m_parent = nullptr;
  std::unique_ptr<SDict<UsedDir>> m_usedDirs;
};

/** One drawn dependency edge between two directories, with a page of its own listing the
 *  file pairs behind it. */
class DirRelation
{
public:
  DirRelation(const QCString &name, DirDef *src, UsedDir *dst)
      : m_name(name), m_src(src), m_dst(dst)
  {
  }
  DirDef *source() const { return m_src; }
  UsedDir *destination() const { return m_dst; }
  /** The relation's name, which is also its page's file base. */
  const QCString &getOutputFileBase() const { return m_name; }
  void writeDocumentation(OutputList &ol);

private:
  QCString m_name;
  DirDef *m_src;
  UsedDir *m_dst;
};

/** Writes the page of every directory and, with DIRECTORY_GRAPH, of every relation. */
void generateDirDocs(OutputList &ol);

#endif
