#ifndef COMMENTCNV_H
#define COMMENTCNV_H

#include "bufstr.h"

// not built yet: normalises the comments of \a inBuf (the text of \a fileName) into the one
// form the scanners read and appends the result to \a outBuf. Until then the text passes
// through unchanged.
inline void convertCppComments(BufStr *inBuf, BufStr *outBuf, const char *fileName)
{
  (void)fileName;
  outBuf->addArray(inBuf->data(), (int)inBuf->curPos());
}

#endif
