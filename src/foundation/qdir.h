#ifndef QDIR_H
#define QDIR_H

#include "qcstring.h"
#include "qfileinfo.h"
#include "qstrlist.h"

/** A directory path with the operations the program needs on directories.
 *
 *  Relative names given to the member functions are taken inside this
 *  directory; absolute names are used as they are.
 */
class QDir
{
public:
  /** What a listing shows. */
  enum FilterSpec
  {
    Dirs = 0x001,
    Files = 0x002,
    All = 0x003,
    NoSymLinks = 0x008, ///< leave symbolic links out
    Hidden = 0x100,     ///< show names that start with '.'
    System = 0x200,     ///< show what is neither file nor directory (dangling links, devices, ...)
    DefaultFilter = Dirs | Files | Hidden
  };

  QDir() : m_path(".") {}
  QDir(const QCString &path) : m_path(path.isEmpty() ? QCString(".") : path) {}
  QDir(const char *path) : QDir(QCString(path)) {}

  QCString path() const { return m_path; }
  void setPath(const QCString &path) { m_path = path.isEmpty() ? QCString(".") : path; }
  /** The directory as an absolute, cleaned path (links are not resolved). */
  QCString absPath() const;
  /** \a name inside this directory, as a path relative to where this one is given. */
  QCString filePath(const QCString &name) const;
  /** \a name inside this directory as an absolute path. */
  QCString absFilePath(const QCString &name) const;
  bool isRelative() const { return isRelativePath(m_path); }

  /** Whether this directory exists. */
  bool exists() const;
  /** Whether the entry \a name exists (file or directory). */
  bool exists(const QCString &name) const;

  /** Enters the sub-directory \a name; false, and nothing changes, when it is not one. */
  bool cd(const QCString &name);

  bool mkdir(const QCString &name) const;
  bool rmdir(const QCString &name) const;
  /** Removes the file \a name. */
  bool remove(const QCString &name) const;
  bool rename(const QCString &oldName, const QCString &newName) const;

  /** The entries, sorted by name without regard to ASCII case, ties by bytes.
   *  "." and ".." are never listed. An unreadable directory gives an empty list. */
  QFileInfoList entryInfoList(int filterSpec = DefaultFilter) const;
  /** The names of entryInfoList(), in the same order. */
  QStrList entryList(int filterSpec = DefaultFilter) const;

  static QCString currentDirPath();
  static bool setCurrent(const QCString &path);
  static QDir current() { return QDir(currentDirPath()); }
  static bool isRelativePath(const QCString &path) { return path.isEmpty() || path.at(0) != '/'; }
  /** The path with "." components dropped, ".." folded into its parent and
   *  repeated '/' collapsed, textually. A relative path keeps the ".." it cannot
   *  fold; the root has no parent. An empty result is "." ("/" for the root). */
  static QCString cleanDirPath(const QCString &path);

private:
  QCString m_path;
};

#endif
