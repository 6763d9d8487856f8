#ifndef COMMENTCNV_H
#define COMMENTCNV_H

class BufStr;

/** Normalises the comments of \a inBuf (the text of \a fileName) into the one form the
 *  scanners read and appends the result to \a outBuf, keeping the line numbers. */
void convertCppComments(BufStr *inBuf, BufStr *outBuf, const char *fileName);

#endif
