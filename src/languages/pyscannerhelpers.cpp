/*
 * Helpers that measure the indentation of Python text, find the package a file lies in, and tidy
 * signatures and base class names. The tab size and the package scopes found are shared between
 * calls, so a changed TAB_SIZE or directory tree goes unnoticed until pyResetScannerCaches has
 * run.
 */
#include "pyscannerhelpers.h"

#include <cctype>
#include <cstring>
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
    // At least 1, since the tab rule below divides by it.
    if (g_tabSize < 1) g_tabSize = 1;
  }
  // With a tab size of 8, a tab at column 3 leads to 3 / 8 * 8 + 8 = 8, and one at column 8 to 16.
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

int pyNextCodeIndent(const char *text)
{
  const char *p = text ? strchr(text, '\n') : nullptr;
  while (p)
  {
    const char *line = p + 1;
    const char *q = line;
    while (*q == ' ' || *q == '\t' || *q == '\f' || *q == '\r')
      q++;
    if (*q == '\0') return -1;
    if (*q != '\n' && *q != '#') return pyComputeIndent(line);
    // On a blank line q already stands on the newline, which is found at once; on a comment line
    // the search passes over the comment.
    p = strchr(q, '\n');
  }
  return -1;
}

QCString pyFindPackageScopeFromPath(const QCString &path)
{
  std::string key = path.isEmpty() ? "" : path.data();
  auto it = g_packageNameCache.find(key);
  if (it != g_packageNameCache.end()) return it->second;
  int sep = path.findRev('/');
  // a stub package marks itself as a package of sources does
  if (sep != -1 &&
      (QFileInfo(path + "/__init__.py").exists() || QFileInfo(path + "/__init__.pyi").exists()))
  {
    // The recursion climbs until a directory has no marker and gives the empty scope: for /src/a/b
    // with markers in a and b it returns "a" and then "a::b".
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

QCString pyNormaliseSignature(const char *text)
{
  std::string out;
  bool blank = false; // a blank is due before the next character
  auto put = [&](char c)
  {
    bool closer = c == ')' || c == ']' || c == '}' || c == ',';
    char last = out.empty() ? '\0' : out.back();
    bool afterOpener = last == '(' || last == '[' || last == '{';
    // The blank is written late, when the characters on both sides are known: "( a , b )" becomes
    // "(a, b)".
    if (blank && !out.empty() && !closer && !afterOpener) out += ' ';
    blank = false;
    out += c;
  };
  for (const char *p = text; p && *p; p++)
  {
    char c = *p;
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || (c == '\\' && p[1] == '\n'))
    {
      if (c == '\\') p++;
      blank = true;
    }
    else if (c == '#')
    {
      while (p[1] && p[1] != '\n')
        p++;
      blank = true;
    }
    else if (c == '\'' || c == '"')
    {
      bool triple = p[1] == c && p[2] == c;
      put(c);
      if (triple)
      {
        out += c;
        out += c;
        p += 2;
      }
      for (p++; *p; p++)
      {
        out += *p;
        if (*p == '\\' && p[1])
          out += *++p;
        else if (*p == c && (!triple || (p[1] == c && p[2] == c)))
        {
          if (triple)
          {
            out += c;
            out += c;
            p += 2;
          }
          break;
        }
      }
      // An unterminated string leaves p on the final null, and the outer loop's p++ would step
      // past it.
      if (!*p) break;
    }
    else
    {
      put(c);
    }
  }
  return QCString(out.c_str());
}

QCString pyBaseClassName(const char *text)
{
  auto idStart = [](unsigned char c) { return c == '_' || c >= 0x80 || std::isalpha(c); };
  auto idChar = [&](unsigned char c) { return idStart(c) || std::isdigit(c); };
  const char *p = text;
  while (*p == ' ' || *p == '\t')
    p++;
  std::string name;
  for (;;)
  {
    // Asked again after each dot, so "a." is rejected just as "*bases" and an empty text are.
    if (!idStart((unsigned char)*p)) return QCString();
    while (idChar((unsigned char)*p))
      name += *p++;
    if (*p != '.') break;
    name += "::";
    p++;
  }
  while (*p == ' ' || *p == '\t')
    p++;
  // a subscript ("[T]") keeps the name; whatever else follows makes the argument no name
  if (*p == '[')
  {
    const char *end = p + std::strlen(p);
    while (end > p && (end[-1] == ' ' || end[-1] == '\t'))
      end--;
    return end[-1] == ']' ? QCString(name.c_str()) : QCString();
  }
  return *p ? QCString() : QCString(name.c_str());
}

void pyResetScannerCaches()
{
  g_tabSize = -1;
  g_packageNameCache.clear();
}
