// Lookup of the files of resources/ embedded into the binary.

#include "resourcedata.h"

#include <cstring>

const ResourceData *findResource(const char *name)
{
  if (name == nullptr) return nullptr;
  static const size_t count = []()
  {
    size_t n = 0;
    while (g_resourceTable[n].name)
      n++;
    return n;
  }();
  // the build sorts the table by name, byte by byte
  size_t lo = 0, hi = count;
  while (lo < hi)
  {
    size_t mid = lo + (hi - lo) / 2;
    int c = strcmp(g_resourceTable[mid].name, name);
    if (c == 0) return &g_resourceTable[mid];
    if (c < 0)
      lo = mid + 1;
    else
      hi = mid;
  }
  return nullptr;
}
