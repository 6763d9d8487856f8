#ifndef EXPORTIMAGE_H
#define EXPORTIMAGE_H

#include "qcstring.h"

// Images named in documentation, as the XML and DocBook exports place them.

/** The part of \a name after its last "/", else after its last backslash, else all of it. */
QCString imageBaseName(const QCString &name);

/** Copies the image \a name into \a outputDir under its base name. Only images found in the
 *  image search path are copied, never a file named by the documentation itself; an image
 *  that is not there is skipped silently (the markup engine warned about it), a failing copy
 *  is reported. */
void copyImageToOutput(const QCString &name, const QCString &outputDir);

#endif
