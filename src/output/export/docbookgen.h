#ifndef DOCBOOKGEN_H
#define DOCBOOKGEN_H

// not built yet: writes the documentation as DocBook files.
inline void generateDocbook() {}

#endif
