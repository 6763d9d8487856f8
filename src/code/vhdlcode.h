#ifndef VHDLCODE_H
#define VHDLCODE_H

// The VHDL highlighter: writes VHDL text, and the lines of pin-constraint files, through a
// code sink with keywords, numbers, strings and comments in their font classes and names
// linked to the design units and members they denote.

#include "qcstring.h"

class CodeOutputInterface;
class Definition;
class FileDef;
class MemberDef;

/** Highlights \a s. Names link into the design unit of \a memberDef, else into the unit that
 *  \a className names; the text's own unit headers change it. With \a memberDef the text is
 *  a member's body that begins with a line break, so that its first line is \a startLine.
 *  A text without a file is highlighted in a file named \a exName made for the call. Lines are
 *  numbered when \a fd is given and \a showLineNumbers is set; the flag after \a s belongs
 *  to the parser interface and is not used.
 *  Every call starts outside any unit header, component, map and subprogram. */
void parseVhdlCode(CodeOutputInterface &od, const char *className, const QCString &s, bool,
                   const char *exName, FileDef *fd, int startLine, int endLine, bool inlineFragment,
                   MemberDef *memberDef, bool, Definition *searchCtx);

/** Forgets the names declared in the current process or subprogram. */
void resetVhdlCodeParserState();

/** Releases the scanner's buffers once it has run. */
void codeFreeVhdlScanner();

#endif
