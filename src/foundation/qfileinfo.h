#ifndef QFILEINFO_H
#define QFILEINFO_H

#include <ctime>
#include <vector>

#include "qcstring.h"

class QDir;

/** What the file system says about one path.
 *
 *  Nothing is cached: every query looks at the file system again. exists(),
 *  isFile() and isDir() follow symbolic links, so a dangling link does not
 *  exist; isSymLink() looks at the link itself. The absolute path is built
 *  textually (current directory + cleaned path) and never resolves links,
 *  so two spellings of one file through different links stay different.
 */
class QFileInfo
{
public:
  QFileInfo() = default;
  QFileInfo(const QCString &file) : m_fn(file) {}
  QFileInfo(const char *file) : m_fn(file) {}
  /** The entry \a fileName inside \a dir (\a fileName itself when it is absolute). */
  QFileInfo(const QDir &dir, const QCString &fileName);

  void setFile(const QCString &file) { m_fn = file; }

  bool exists() const;
  bool isFile() const;
  bool isDir() const;
  bool isSymLink() const;
  bool isReadable() const;
  bool isWritable() const;
  bool isExecutable() const;
  bool isRelative() const { return m_fn.isEmpty() || m_fn.at(0) != '/'; }

  /** The path as it was given. */
  QCString filePath() const { return m_fn; }
  /** The last component of the path. */
  QCString fileName() const;
  /** The current directory joined with the path, cleaned; links are not resolved. */
  QCString absFilePath() const;
  /** Replaces the stored path by absFilePath(); false when it already was absolute. */
  bool convertToAbs();
  /** The file name up to its first '.', or up to its last one when \a complete. */
  QCString baseName(bool complete = false) const;
  /** What follows the first '.' of the file name, or the last one when not \a complete. */
  QCString extension(bool complete = true) const;
  /** The directory part of the path ("." when there is none), absolute when \a absPath. */
  QCString dirPath(bool absPath = false) const;
  /** The target of a symbolic link as stored in it; empty for anything else. */
  QCString readLink() const;
  /** Size in bytes of the file (of a link's target); 0 when it does not exist. */
  long long size() const;
  /** Time of the last change of the contents; 0 when it does not exist. */
  std::time_t lastModified() const;

private:
  QCString m_fn;
};

using QFileInfoList = std::vector<QFileInfo>;

#endif
