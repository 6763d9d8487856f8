#ifndef CODE_H
#define CODE_H

// The C-family highlighter: writes C, C++, Objective-C, Java, C#, IDL, PHP, D and JavaScript
// code highlighted and cross-linked to a code sink.

#include "qcstring.h"

class CodeOutputInterface;
class Definition;
class FileDef;
class MemberDef;

/** Releases the scanner's buffers; once, at the end of the program. */
void codeFreeScanner();

/** Forgets what runs keep from one to the next: variables, code-local classes, base names,
 *  the forced tag file and the example anchor counter. */
void resetCCodeParserState();

/** Writes \a s highlighted to \a od. \a startLine and \a endLine are -1 when not given;
 *  \a exName, \a fd, \a memberDef and \a searchCtx may be null. */
void parseCCode(CodeOutputInterface &od, const char *className, const QCString &s, bool exBlock,
                const char *exName, FileDef *fd, int startLine, int endLine, bool inlineFragment,
                MemberDef *memberDef, bool showLineNumbers, Definition *searchCtx);

#endif
