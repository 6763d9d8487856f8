#ifndef RESOURCEDATA_H
#define RESOURCEDATA_H

#include <cstddef>

/** One file of the resources/ folder, embedded into the binary at build time. */
struct ResourceData
{
  const char *name;          //!< path relative to resources/
  const unsigned char *data; //!< the bytes, followed by one NUL byte
  size_t size;               //!< number of bytes, without the NUL
};

/** All embedded files, sorted by name, ended by an entry with a null name. */
extern const ResourceData g_resourceTable[];

/** The embedded file of that path relative to resources/, or null. */
const ResourceData *findResource(const char *name);

#endif
