#ifndef OUTPUTPHASE_H
#define OUTPUTPHASE_H

#include "qcstring.h"

/** The second phase of a run: every enabled format, the indices, the exporters,
 *  the search data, the graph jobs and the help compilers, then the teardown.
 *  With -m it writes the symbol dump instead and ends the process. */
void generateOutput();
/** Opens GENERATE_TAGFILE (when set) as Quorvex::tagFile with its XML declaration and root
 *  element; a file that cannot be written ends the run. */
void openTagFile();
/** Writes what is still pending and the end of the root element, and closes the tag file. */
void closeTagFile();
/** The name of the compressed Qt help file: QCH_FILE, or one made from the project. */
QCString getQchFileName();
/** The LOOKUP_CACHE_SIZE that would have held \a v entries: the bits of \a v
 *  beyond 16, clamped to 0..9. */
int computeIdealCacheParam(unsigned v);

#endif
