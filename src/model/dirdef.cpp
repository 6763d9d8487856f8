// The directory tree derived from the paths of the input files, and the dependencies between
// directories that the includes of their files make.

#include "dirdef.h"

#include <cstring>

#include "collections.h"
#include "config.h"
#include "dirpasses.h"
#include "filedef.h"
#include "filename.h"
#include "filenames.h"
#include "qvxassert.h"
#include "quorvex.h"

namespace
{
int g_dirCount = 0;

/** The end of the parent part of \a path (the "/" before its last component), searching
 *  backwards from \a from; -1 when there is none. A negative start means there is nothing left
 *  to search, not (as for findRev) the whole string. */
int parentSlash(const QCString &path, int from)
{
  return from < 0 ? -1 : path.findRev('/', from);
}

/** The longest path ending in "/" that every directory name extends, or empty. */
QCString commonDirPrefix(const DirSDict &dirs)
{
  // The first candidate is the parent of the first directory, not that directory itself: a run
  // with only /p/src/ gives the prefix /p/ and the disk name src/.
  DirDef *first = dirs.at(0);
  if (first == nullptr) return QCString();
  QCString path = first->name();
  int i = parentSlash(path, (int)path.length() - 2);
  if (i == -1) return QCString();
  path = path.left((uint)i + 1);
  // Each round tests one candidate against the directories in turn. The first that does not extend
  // it ends the round with i at the slash to cut at, and the shorter candidate is tested from the
  // start again. It shrinks every round, so the search ends: /p/a/ against /p/b/x/ falls back to
  // /p/.
  for (;;)
  {
    uint l = path.length();
    uint passed = 0;
    for (DirDef *dir : dirs)
    {
      const QCString &dirName = dir->name();
      if (dirName.length() > l)
      {
        if (strncmp(dirName.data(), path.data(), l) == 0)
        {
          passed++;
          continue;
        }
        i = parentSlash(path, (int)l - 2);
      }
      else
      {
        // A name no longer than the candidate cannot extend it, even when equal, so the cut starts
        // from that name: candidate /p/src/ and directory /p/ give /. A prefix found is thus
        // shorter than every name, and no disk name becomes empty.
        path = dirName;
        i = parentSlash(path, (int)path.length() - 2);
      }
      break;
    }
    if (passed == dirs.count()) return path;
    if (i == -1) return QCString();
    path = path.left((uint)i + 1);
  }
}
} // namespace

// ---------------------------------------------------------------------------
// Lists of directories and file pairs

int DirList::compareItems(const DirDef *d1, const DirDef *d2) const
{
  return qstricmp(d1->shortName(), d2->shortName());
}

int FilePairDict::compareItems(const FilePair *left, const FilePair *right) const
{
  int r = qstricmp(left->source()->name(), right->source()->name());
  return r != 0 ? r : qstricmp(left->destination()->name(), right->destination()->name());
}

UsedDir::UsedDir(DirDef *dir, bool inherited)
    : m_dir(dir), m_filePairs(std::make_unique<FilePairDict>(7)), m_inherited(inherited)
{
}

UsedDir::~UsedDir() = default;

void UsedDir::addFileDep(FileDef *srcFd, FileDef *dstFd)
{
  // The key must be joined as in addUsesDependency, source base first, or findFilePair would miss
  // the pair. The dictionary owns the new pair.
  m_filePairs->inSort(srcFd->getOutputFileBase() + dstFd->getOutputFileBase(),
                      new FilePair(srcFd, dstFd));
}

FilePair *UsedDir::findFilePair(const char *name)
{
  if (name == nullptr || *name == '\0') return nullptr;
  return m_filePairs->find(name);
}

// ---------------------------------------------------------------------------
// The directory

DirDef::DirDef(const char *path)
    : Definition(path, 1, 1, path), m_fileList(std::make_unique<FileList>()),
      m_dirCount(g_dirCount++), m_usedDirs(std::make_unique<SDict<UsedDir>>(257))
{
  static const bool fullPathNames = Config_getBool("FULL_PATH_NAMES");
  m_usedDirs->setAutoDelete(true);
  m_shortName = path;
  m_diskName = path;
  if (m_shortName.right(1) == "/") m_shortName = m_shortName.left(m_shortName.length() - 1);
  int pi = m_shortName.findRev('/');
  if (pi != -1) m_shortName = m_shortName.mid((uint)pi + 1);
  setLocalName(m_shortName);
  m_dispName = fullPathNames ? stripFromPath(QCString(path)) : m_shortName;
  if (!m_dispName.isEmpty() && m_dispName.right(1) == "/")
    m_dispName = m_dispName.left(m_dispName.length() - 1);
}

DirDef::~DirDef() = default;

QCString DirDef::getOutputFileBase() const
{
  // Hashes the disk name, so the result changes with setDiskName(). buildDirectories has to set
  // the final names before computeDirDependencies uses these bases as keys.
  return "dir_" + md5Hex(m_diskName.data(), m_diskName.length());
}

DirDef *DirDef::createNewDir(const char *path)
{
  ASSERT(path != nullptr);
  if (path == nullptr) return nullptr;
  DirDef *dir = Quorvex::directories->find(path);
  if (dir == nullptr)
  {
    dir = new DirDef(path);
    Quorvex::directories->inSort(path, dir);
  }
  return dir;
}

bool DirDef::matchPath(const QCString &path, const QStrList &l)
{
  // Compares over the length of path, so an entry matches its own path and those above it, not
  // those below: /home/proj/ matches /home/ but not /home/proj/src/.
  for (const QCString &s : l)
    if (qstrnicmp(s.data(), path.data(), path.length()) == 0) return true;
  return false;
}

DirDef *DirDef::mergeDirectoryInTree(const QCString &path)
{
  const QStrList &stripped = Config_getList("STRIP_FROM_PATH");
  DirDef *dir = nullptr;
  int p = 0, i;
  // Takes each prefix that ends in a slash. With /home/proj/ stripped, /home/proj/src/ui/ makes
  // nothing for /, /home/ and /home/proj/, then creates /home/proj/src/ and /home/proj/src/ui/ and
  // returns the last. Text after the final slash is ignored.
  while ((i = path.find('/', p)) != -1)
  {
    QCString part = path.left((uint)i + 1);
    if (part != "/" && part != "//" && !matchPath(part, stripped)) dir = createNewDir(part);
    p = i + 1;
  }
  return dir;
}

void DirDef::addSubDir(DirDef *subdir)
{
  m_subdirs.inSort(subdir);
  subdir->setOuterScope(this);
  subdir->m_parent = this;
}

void DirDef::addFile(FileDef *fd)
{
  m_fileList->inSort(fd);
  fd->setDirDef(this);
}

void DirDef::setLevel()
{
  // -1 marks a level not computed yet. A level is not computed again, so the parent links must be
  // final by now.
  if (m_level != -1) return;
  if (m_parent)
  {
    m_parent->setLevel();
    m_level = m_parent->m_level + 1;
  }
  else
    m_level = 0;
}

bool DirDef::isParentOf(const DirDef *dir) const
{
  for (const DirDef *p = dir ? dir->m_parent : nullptr; p; p = p->m_parent)
    if (p == this) return true;
  return false;
}

void DirDef::computeDependencies()
{
  for (FileDef *fd : *m_fileList)
  {
    IncludeInfoList *includes = fd->includeFileList();
    if (includes == nullptr) continue;
    for (IncludeInfo *ii : *includes)
    {
      FileDef *used = ii->fileDef;
      if (used && used->isLinkable() && used->getDirDef())
        addUsesDependency(used->getDirDef(), fd, used, false);
    }
  }
}

void DirDef::addUsesDependency(DirDef *dir, FileDef *srcFd, FileDef *dstFd, bool inherited)
{
  if (this == dir) return;
  QCString key = dir->getOutputFileBase();
  QCString pairKey = srcFd->getOutputFileBase() + dstFd->getOutputFileBase();
  bool added = false;
  if (UsedDir *usedDir = m_usedDirs->find(key))
  {
    if (usedDir->findFilePair(pairKey) == nullptr)
    {
      usedDir->addFileDep(srcFd, dstFd);
      added = true;
    }
  }
  else
  {
    // The inherited flag is fixed by the first pair recorded; later pairs for the same directory
    // leave it as it is.
    auto *newDir = new UsedDir(dir, inherited);
    newDir->addFileDep(srcFd, dstFd);
    m_usedDirs->append(key, newDir);
    added = true;
  }
  // A known pair has already been passed on to the ancestors, so the recursion stops here. For a
  // file in p/a/ that includes one in p/b/, the calls record a on b, a on p and p on b, each with
  // the same pair.
  if (!added) return;
  if (dir->m_parent) addUsesDependency(dir->m_parent, srcFd, dstFd, inherited);
  if (m_parent) m_parent->addUsesDependency(dir, srcFd, dstFd, true);
}

// ---------------------------------------------------------------------------
// The passes

void buildDirectories()
{
  DirSDict &dirs = *Quorvex::directories;
  if (Quorvex::inputNameList)
    for (FileName *fn : *Quorvex::inputNameList)
      for (FileDef *fd : *fn)
      {
        if (fd->isReference() || fd->isDocumentationFile()) continue;
        DirDef *dir = dirs.find(fd->getPath());
        // Null when every part of the path is at or above a stripped path; the file then gets no
        // directory here.
        if (dir == nullptr) dir = DirDef::mergeDirectoryInTree(fd->getPath());
        if (dir) dir->addFile(fd);
      }

  // Parents are looked up by name, so the tree is linked only once all directories are registered.
  // /src/model/ looks up /src/; for /src/ the slash found is at 0 and no lookup is made, as / is
  // never created.
  for (DirDef *dir : dirs)
  {
    const QCString &name = dir->name();
    int i = parentSlash(name, (int)name.length() - 2);
    if (i > 0)
      if (DirDef *parent = dirs.find(name.left((uint)i + 1))) parent->addSubDir(dir);
  }

  QCString prefix = commonDirPrefix(dirs);
  for (DirDef *dir : dirs)
    dir->setDiskName(dir->name().mid(prefix.length()));
}

void computeDirDependencies()
{
  for (DirDef *dir : *Quorvex::directories)
    dir->setLevel();
  for (DirDef *dir : *Quorvex::directories)
    dir->computeDependencies();
}
