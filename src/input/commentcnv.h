#ifndef COMMENTCNV_H
#define COMMENTCNV_H

class BufStr;

/** Normalises the comments of \a inBuf (the text of \a fileName) into the one form the
 *  scanners read and appends the result to \a outBuf, keeping the line numbers. */
void convertCppComments(BufStr *inBuf, BufStr *outBuf, const char *fileName);

/** Whether the text \a rest, which follows a comment end inside a block called \a blockName
 *  ("code", "verbatim", ...), holds the block's end command before the next comment opens:
 *  then the comment end is text of the block, else the block was left open and the comment
 *  ends there, as the compiler has it. */
bool blockClosedBeforeNextComment(const char *rest, const char *blockName);

/** What the converter writes in place of the slash of a comment end that stands in a line
 *  comment it joins into a block comment, where the comment end is text; the comment front
 *  end turns it back into the slash. */
extern const char *const commentEndSlashMarker;

#endif
