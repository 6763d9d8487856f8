#ifndef RESOURCEDATA_H
#define RESOURCEDATA_H

#include <cstddef>
#include <cstring>

/** One file of the resources/ folder, embedded into the binary at build time. */
struct ResourceData
{
  const char *name;          //!< path relative to resources/
  const unsigned char *data; //!< the bytes, followed by one NUL byte
  size_t size;               //!< number of bytes, without the NUL
};

/** All embedded files, sorted by name, ended by an entry with a null name. */
extern const ResourceData g_resourceTable[];

/** The embedded file at \a name (relative to resources/), or null. */
inline const ResourceData *findResource(const char *name)
{
  for (const ResourceData *r = g_resourceTable; r->name; r++)
    if (strcmp(r->name, name) == 0) return r;
  return nullptr;
}

#endif
