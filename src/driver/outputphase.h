#ifndef OUTPUTPHASE_H
#define OUTPUTPHASE_H

#include "qcstring.h"

/** The second phase of a run: every enabled format, the indices, the exporters,
 *  the search data, the graph jobs and the help compilers, then the teardown.
 *  With -m it writes the symbol dump instead and ends the process. */
void generateOutput();
/** The name of the compressed Qt help file: QCH_FILE, or one made from the project. */
QCString getQchFileName();
/** The LOOKUP_CACHE_SIZE that would have held \a v entries: the bits of \a v
 *  beyond 16, clamped to 0..9. */
int computeIdealCacheParam(unsigned v);

#endif
