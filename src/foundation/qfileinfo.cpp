// What the file system says about one path.

#include "qfileinfo.h"

#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "qdir.h"

// Answers questions about one stored path, some by system calls and some by cutting its text. The
// constructor taking a directory joins through QDir::filePath(), so the stored path can stay
// relative and then depends on the current directory until convertToAbs() replaces it. baseName()
// and extension() both work on the result of fileName(), so dots in directory names do not affect
// them.
QFileInfo::QFileInfo(const QDir &dir, const QCString &fileName)
{
  if (!fileName.isEmpty() && fileName.at(0) == '/')
    m_fn = fileName;
  else
    m_fn = dir.filePath(fileName);
}

namespace
{
bool statPath(const QCString &fn, struct stat &st)
{
  // False covers any stat() failure, such as a parent directory that may not be searched, not just
  // a missing file.
  return !fn.isEmpty() && stat(fn.data(), &st) == 0;
}
} // namespace

bool QFileInfo::exists() const
{
  struct stat st;
  return statPath(m_fn, st);
}

bool QFileInfo::isFile() const
{
  struct stat st;
  return statPath(m_fn, st) && S_ISREG(st.st_mode);
}

bool QFileInfo::isDir() const
{
  struct stat st;
  return statPath(m_fn, st) && S_ISDIR(st.st_mode);
}

bool QFileInfo::isSymLink() const
{
  struct stat st;
  return !m_fn.isEmpty() && lstat(m_fn.data(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool QFileInfo::isReadable() const
{
  // access() checks with the real user ID, not the effective one; this holds for the two queries
  // below as well.
  return !m_fn.isEmpty() && access(m_fn.data(), R_OK) == 0;
}

bool QFileInfo::isWritable() const
{
  return !m_fn.isEmpty() && access(m_fn.data(), W_OK) == 0;
}

bool QFileInfo::isExecutable() const
{
  // For a directory, X_OK means permission to search it, so a directory can pass too.
  return !m_fn.isEmpty() && access(m_fn.data(), X_OK) == 0;
}

QCString QFileInfo::fileName() const
{
  int pos = m_fn.findRev('/');
  if (pos == -1) return m_fn;
  return m_fn.mid((uint)pos + 1);
}

QCString QFileInfo::absFilePath() const
{
  if (m_fn.isEmpty()) return QCString();
  if (!isRelative()) return QDir::cleanDirPath(m_fn);
  return QDir::cleanDirPath(QDir::currentDirPath() + "/" + m_fn);
}

bool QFileInfo::convertToAbs()
{
  if (!isRelative()) return false;
  m_fn = absFilePath();
  return true;
}

QCString QFileInfo::baseName(bool complete) const
{
  QCString name = fileName();
  // For "a.tar.gz" this gives "a", or "a.tar" when complete; extension() gives "tar.gz" when
  // complete, otherwise "gz".
  int pos = complete ? name.findRev('.') : name.find('.');
  if (pos == -1) return name;
  return name.left((uint)pos);
}

QCString QFileInfo::extension(bool complete) const
{
  QCString name = fileName();
  int pos = complete ? name.find('.') : name.findRev('.');
  if (pos == -1) return QCString("");
  return name.mid((uint)pos + 1);
}

QCString QFileInfo::dirPath(bool absPath) const
{
  QCString s = absPath ? absFilePath() : m_fn;
  int pos = s.findRev('/');
  if (pos == -1) return QCString(".");
  // For "/usr" the only '/' is the root itself, and cutting before it would leave nothing.
  if (pos == 0) return QCString("/");
  return s.left((uint)pos);
}

QCString QFileInfo::readLink() const
{
  if (!isSymLink()) return QCString("");
  std::string buf(256, '\0');
  for (;;)
  {
    ssize_t n = ::readlink(m_fn.data(), buf.data(), buf.size());
    if (n < 0) return QCString("");
    // readlink() adds no terminator and cuts long targets silently. A full buffer is therefore
    // ambiguous: a target of exactly 256 bytes is read again with 512.
    if ((size_t)n < buf.size())
    {
      buf.resize((size_t)n);
      return QCString(buf);
    }
    buf.resize(buf.size() * 2); // the target may have been cut short
  }
}

long long QFileInfo::size() const
{
  struct stat st;
  return statPath(m_fn, st) ? (long long)st.st_size : 0;
}

std::time_t QFileInfo::lastModified() const
{
  struct stat st;
  return statPath(m_fn, st) ? st.st_mtime : 0;
}
