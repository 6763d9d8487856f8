// Finding the file that a (partly qualified) file name denotes.

#include "filelookup.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "config.h"
#include "filedef.h"
#include "filename.h"
#include "filenames.h"
#include "qcache.h"
#include "qdir.h"
#include "qfileinfo.h"
#include "quorvex.h"
#include "util.h"

namespace
{

/** True when \a dir ends with the directory part \a part at a component boundary: the part
 *  is the whole of \a dir or follows a separator, so "b/" does not fit "/src/lib/". */
bool dirEndsWith(const QCString &dir, const QCString &part)
{
  uint dl = dir.length(), pl = part.length();
  if (pl == 0) return true;
  if (pl > dl) return false;
  if (strncmp(dir.data() + (dl - pl), part.data(), pl) != 0) return false;
  if (pl == dl) return true;
  char before = dir.at(dl - pl - 1);
  return before == '/' || before == '\\';
}

/** Splits \a name at the later of its last "/" and last "\": the directory part with its
 *  separator goes to \a path, the rest stays in \a name. */
void splitPath(QCString &name, QCString &path)
{
  path = QCString();
  if (name.isEmpty()) return;
  int slashPos = name.findRev('/');
  int bslashPos = name.findRev('\\');
  if (bslashPos > slashPos) slashPos = bslashPos;
  if (slashPos != -1)
  {
    path = name.left((uint)slashPos + 1);
    name = name.right(name.length() - (uint)slashPos - 1);
  }
}

} // namespace

QCache<FindFileCacheElem> &findFileDefCache()
{
  static QCache<FindFileCacheElem> cache(5000);
  return cache;
}

FileDef *findFileDef(const FileNameDict *fnDict, const char *n, bool &ambig)
{
  ambig = false;
  if (n == nullptr) return nullptr;

  char ptr[32];
  snprintf(ptr, sizeof(ptr), "%p:", static_cast<const void *>(fnDict));
  QCString key = QCString(ptr) + n;
  QCache<FindFileCacheElem> &cache = findFileDefCache();
  if (FindFileCacheElem *cached = cache.find(key.data()))
  {
    ambig = cached->isAmbig;
    return cached->fileDef;
  }

  auto result = std::make_unique<FindFileCacheElem>();
  // misses are remembered as well as hits
  auto done = [&](FileDef *fd)
  {
    cache.insert(key.data(), std::move(result), 1);
    return fd;
  };

  QCString name = QDir::cleanDirPath(QCString(n));
  QCString path;
  splitPath(name, path);
  if (name.isEmpty() || fnDict == nullptr) return done(nullptr);
  FileName *fn = fnDict->find(name);
  if (fn == nullptr) return done(nullptr);

  if (fn->count() == 1)
  {
    FileDef *fd = fn->at(0);
    if (path.isEmpty() || dirEndsWith(fd->getPath(), path))
    {
      result->fileDef = fd;
      return done(fd);
    }
    return done(nullptr);
  }

  QCString pathStripped = stripFromIncludePath(path);
  int count = 0;
  FileDef *lastMatch = nullptr;
  for (FileDef *fd : *fn)
  {
    QCString fdStripPath = stripFromIncludePath(fd->getPath());
    if (path.isEmpty() || dirEndsWith(fdStripPath, pathStripped))
    {
      count++;
      lastMatch = fd;
    }
  }
  ambig = count > 1;
  result->isAmbig = ambig;
  result->fileDef = lastMatch;
  return done(lastMatch);
}

FileDef *inputFileDef(const QCString &absPath)
{
  if (!Quorvex::inputNameDict) return nullptr;
  FileName *fn = Quorvex::inputNameDict->find(QFileInfo(absPath).fileName());
  if (!fn) return nullptr;
  for (FileDef *fd : *fn)
  {
    if (fd->getDefFileName() == absPath) return fd;
  }
  return nullptr;
}

QCString showFileDefMatches(const FileNameDict *fnDict, const char *n)
{
  QCString result;
  if (fnDict == nullptr || n == nullptr) return result;
  QCString name = n;
  QCString path;
  splitPath(name, path);
  if (name.isEmpty()) return result;
  FileName *fn = fnDict->find(name);
  if (fn == nullptr) return result;
  for (FileDef *fd : *fn)
  {
    if (path.isEmpty() || dirEndsWith(fd->getPath(), path))
    {
      result += "   " + fd->absFilePath() + "\n";
    }
  }
  return result;
}

bool fileVisibleInIndex(FileDef *fd, bool &genSourceFile)
{
  static bool allExternals = Config_getBool("ALLEXTERNALS");
  bool isDocFile = fd->isDocumentationFile();
  genSourceFile = !isDocFile && fd->generateSourceFile();
  return !isDocFile && ((allExternals && fd->isLinkable()) || fd->isLinkableInProject());
}
