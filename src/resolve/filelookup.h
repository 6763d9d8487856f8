#ifndef FILELOOKUP_H
#define FILELOOKUP_H

#include "qcstring.h"

class FileDef;
class FileNameDict;
template <class T> class QCache;

// findFileDef itself is declared in util.h, where its callers look for it.

/** The remembered answer of one file lookup. */
struct FindFileCacheElem
{
  FileDef *fileDef = nullptr;
  bool isAmbig = false;
};

/** The run-long cache of file lookups, keyed by dictionary and name as passed. */
QCache<FindFileCacheElem> &findFileDefCache();

/** Every file of \a fnDict that the name \a n fits, one line each: three blanks, the file's
 *  absolute path, a newline. Callers append it to their ambiguity warnings. */
QCString showFileDefMatches(const FileNameDict *fnDict, const char *n);

/** True when \a fd is listed in the file index; \a genSourceFile tells whether it gets a
 *  source page. */
bool fileVisibleInIndex(FileDef *fd, bool &genSourceFile);

#endif
