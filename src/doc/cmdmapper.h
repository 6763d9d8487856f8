#ifndef CMDMAPPER_H
#define CMDMAPPER_H

namespace Mappers
{
// not built yet: frees the command and HTML-tag name tables.
inline void freeMappers() {}
} // namespace Mappers

#endif
