#ifndef CODE_H
#define CODE_H

#include "qcstring.h"

class CodeOutputInterface;
class Definition;
class FileDef;
class MemberDef;

// not built yet: frees the C-family highlighter's buffers.
inline void codeFreeScanner() {}

// not built yet: resets the C-family highlighter to its starting state.
inline void resetCCodeParserState() {}

// not built yet: writes C-family code highlighted and cross-linked to the output.
inline void parseCCode(CodeOutputInterface &, const char *, const QCString &, bool, const char *,
                       FileDef *, int, int, bool, MemberDef *, bool, Definition *)
{
}

#endif
