#include "pyscannerhelpers.h"

#include <map>
#include <string>

#include "config.h"
#include "qfileinfo.h"

namespace
{
int g_tabSize = -1;
std::map<std::string, QCString> g_packageNameCache;
} // namespace

int pyComputeIndent(const char *text)
{
  if (g_tabSize < 0)
  {
    g_tabSize = Config_getInt("TAB_SIZE");
    if (g_tabSize < 1) g_tabSize = 1;
  }
  int col = 0;
  for (const char *p = text; p && *p; p++)
  {
    if (*p == ' ')
      col++;
    else if (*p == '\t')
      col = (col / g_tabSize) * g_tabSize + g_tabSize;
    else
      break;
  }
  return col;
}

QCString pyFindPackageScopeFromPath(const QCString &path)
{
  std::string key = path.isEmpty() ? "" : path.data();
  auto it = g_packageNameCache.find(key);
  if (it != g_packageNameCache.end()) return it->second;
  int sep = path.findRev('/');
  if (sep != -1 && QFileInfo(path + "/__init__.py").exists())
  {
    QCString scope = pyFindPackageScopeFromPath(path.left(sep));
    if (!scope.isEmpty()) scope += "::";
    scope += path.mid(sep + 1);
    g_packageNameCache.emplace(key, scope);
    return scope;
  }
  return QCString();
}

QCString pyFindPackageScope(const char *fileName)
{
  if (fileName == nullptr) return QCString();
  QFileInfo fi(fileName);
  return pyFindPackageScopeFromPath(fi.dirPath(true));
}

void pyResetScannerCaches()
{
  g_tabSize = -1;
  g_packageNameCache.clear();
}
