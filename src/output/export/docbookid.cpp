#include "docbookid.h"

#include <cstring>
#include <string>
#include <unordered_set>

namespace docbookexport
{

QCString docbookId(const char *fileBase, const char *anchor)
{
  QCString id;
  if (fileBase)
  {
    const char *slash = strrchr(fileBase, '/');
    id = slash ? slash + 1 : fileBase;
  }
  if (anchor)
  {
    id += "_1";
    id += anchor;
  }
  // Every byte a name may not hold (the "@" of an anonymous scope, square brackets, and
  // bytes of other characters, some of which XML forbids in names) gets its byte form, so
  // the result is ASCII and the same text always gives the same id.
  static const char hexDigits[] = "0123456789ABCDEF";
  QCString result;
  for (uint i = 0; i < id.length(); i++)
  {
    unsigned char c = (unsigned char)id.at(i);
    bool nameChar = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '-' || c == '.';
    if (nameChar)
    {
      result += (char)c;
    }
    else
    {
      result += "_x";
      result += hexDigits[c >> 4];
      result += hexDigits[c & 0xf];
    }
  }
  if (!result.isEmpty())
  {
    char c = result.at(0);
    bool nameStart = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    if (!nameStart) result.prepend("_");
  }
  return result;
}

namespace
{
std::unordered_set<std::string> g_bookAnchors;
} // namespace

bool firstAnchorInBook(const QCString &id)
{
  return g_bookAnchors.insert(id.str()).second;
}

void resetBookAnchors()
{
  g_bookAnchors.clear();
}

} // namespace docbookexport
