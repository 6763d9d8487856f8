// Directories: paths, listings and the operations the program needs on them.

#include "qdir.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

// Joins names onto a stored directory path and passes the result to POSIX calls or QFileInfo, so a
// relative path is resolved against the process's current directory at the time of each call.
// Listings collect the names, sort them, then filter by name, link and type. Path cleaning works
// on text alone, without asking the file system.
QCString QDir::absPath() const
{
  if (!isRelative()) return cleanDirPath(m_path);
  return cleanDirPath(currentDirPath() + "/" + m_path);
}

QCString QDir::filePath(const QCString &name) const
{
  if (!isRelativePath(name)) return name;
  if (m_path.isEmpty()) return name;
  if (m_path.at(m_path.length() - 1) == '/') return m_path + name;
  return m_path + "/" + name;
}

QCString QDir::absFilePath(const QCString &name) const
{
  if (!isRelativePath(name)) return name;
  QCString abs = absPath();
  // The root already ends in '/', so it gets no second one. The name is not cleaned: "../x" inside
  // "/a" gives "/a/../x".
  if (abs == "/") return abs + name;
  return abs + "/" + name;
}

bool QDir::exists() const
{
  return QFileInfo(m_path).isDir();
}

bool QDir::exists(const QCString &name) const
{
  if (name.isEmpty()) return false;
  return QFileInfo(filePath(name)).exists();
}

bool QDir::cd(const QCString &name)
{
  if (name.isEmpty()) return false;
  QCString target = isRelativePath(name) ? filePath(name) : name;
  if (!QFileInfo(target).isDir()) return false;
  // Reached only after the check, so a failed cd() keeps the old path. Cleaning stops the path
  // from growing: from "a/b", ".." gives "a/b/..", which is stored as "a".
  m_path = cleanDirPath(target);
  return true;
}

bool QDir::mkdir(const QCString &name) const
{
  if (name.isEmpty()) return false;
  // Creates one level only, so the parent must exist; an existing entry gives false. The umask
  // reduces 0777.
  return ::mkdir(filePath(name).data(), 0777) == 0;
}

bool QDir::rmdir(const QCString &name) const
{
  if (name.isEmpty()) return false;
  return ::rmdir(filePath(name).data()) == 0;
}

bool QDir::remove(const QCString &name) const
{
  if (name.isEmpty()) return false;
  return ::unlink(filePath(name).data()) == 0;
}

bool QDir::rename(const QCString &oldName, const QCString &newName) const
{
  if (oldName.isEmpty() || newName.isEmpty()) return false;
  // An existing file under the new name is replaced.
  return ::rename(filePath(oldName).data(), filePath(newName).data()) == 0;
}

namespace
{
// ASCII only, so the order does not depend on the locale.
int asciiLower(unsigned char c)
{
  return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
}

// Compares folded bytes, then length, then raw bytes: "foo" precedes "foo.h", and "Makefile"
// precedes "makefile" because 'M' is 77 and 'm' is 109.
bool nameLess(const std::string &a, const std::string &b)
{
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; i++)
  {
    int ca = asciiLower((unsigned char)a[i]), cb = asciiLower((unsigned char)b[i]);
    if (ca != cb) return ca < cb;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b; // names that differ only in case: a fixed order all the same
}
} // namespace

QFileInfoList QDir::entryInfoList(int filterSpec) const
{
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  std::error_code ec;
  // With an error_code, failing to open or advance does not throw; it ends the loop, and names
  // already read are kept.
  fs::directory_iterator it(m_path.data(), ec), end;
  while (!ec && it != end)
  {
    names.push_back(it->path().filename().native());
    it.increment(ec);
  }
  std::sort(names.begin(), names.end(), nameLess);

  QFileInfoList result;
  for (const std::string &name : names)
  {
    if (name == "." || name == "..") continue;
    if (!(filterSpec & Hidden) && name[0] == '.') continue;
    QFileInfo fi(filePath(QCString(name)));
    if ((filterSpec & NoSymLinks) && fi.isSymLink()) continue;
    // stat() follows links, so a link to a directory counts as a directory. When it fails, as for
    // a dangling link, both flags stay false and only System lets the entry in.
    struct stat st;
    bool known = stat(fi.filePath().data(), &st) == 0;
    bool isDir = known && S_ISDIR(st.st_mode);
    bool isFile = known && S_ISREG(st.st_mode);
    if ((isDir && (filterSpec & Dirs)) || (isFile && (filterSpec & Files)) ||
        (!isDir && !isFile && (filterSpec & System)))
    {
      result.push_back(fi);
    }
  }
  return result;
}

QStrList QDir::entryList(int filterSpec) const
{
  QStrList names;
  for (const QFileInfo &fi : entryInfoList(filterSpec))
    names.push_back(fi.fileName());
  return names;
}

QCString QDir::currentDirPath()
{
  std::string buf(1024, '\0');
  for (;;)
  {
    if (getcwd(buf.data(), buf.size()) != nullptr)
    {
      buf.resize(strlen(buf.c_str()));
      return QCString(buf);
    }
    // ERANGE means the buffer was too small, so it doubles, 1024 to 2048 and so on; other errors
    // give a null string.
    if (errno != ERANGE) return QCString();
    buf.resize(buf.size() * 2);
  }
}

bool QDir::setCurrent(const QCString &path)
{
  return !path.isEmpty() && chdir(path.data()) == 0;
}

QCString QDir::cleanDirPath(const QCString &path)
{
  if (path.isEmpty()) return path;
  const char *s = path.data();
  bool absolute = s[0] == '/';
  std::vector<std::string> parts;
  const char *p = s;
  while (*p)
  {
    while (*p == '/')
      p++;
    const char *start = p;
    while (*p && *p != '/')
      p++;
    std::string part(start, (size_t)(p - start));
    if (part.empty() || part == ".") continue;
    if (part == "..")
    {
      // In "a/../../b" the first ".." removes "a"; the second finds nothing to remove and is kept,
      // giving "../b". A kept ".." must not be removed by the next one, or "../.." would shrink to
      // ".".
      if (!parts.empty() && parts.back() != "..")
        parts.pop_back();
      else if (!absolute)
        parts.push_back(part); // a relative path cannot fold what lies above it
      continue;                // the root is its own parent
    }
    parts.push_back(part);
  }
  if (parts.empty()) return QCString(absolute ? "/" : ".");
  std::string result;
  for (size_t i = 0; i < parts.size(); i++)
  {
    if (absolute || i > 0) result += '/';
    result += parts[i];
  }
  return QCString(result);
}
