#ifndef EXPORTDIR_H
#define EXPORTDIR_H

#include "qcstring.h"

/** Makes the directory \a sub inside OUTPUT_DIRECTORY (the current directory when that is
 *  empty) and gives its absolute path in \a path. An OUTPUT_DIRECTORY that cannot be created
 *  ends the program; a directory that still cannot be made gives an error and false. */
bool createExportDir(const char *sub, QCString &path);

#endif
