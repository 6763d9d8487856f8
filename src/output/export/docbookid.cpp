#include "docbookid.h"

#include <cstring>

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
  if (!id.isEmpty())
  {
    unsigned char c = (unsigned char)id.at(0);
    // bytes from 0x80 on begin the non-ASCII letters a name may start with
    bool nameStart = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x80;
    if (!nameStart) id.prepend("_");
  }
  return id;
}

} // namespace docbookexport
