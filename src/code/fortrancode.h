#ifndef FORTRANCODE_H
#define FORTRANCODE_H

// The Fortran highlighter: writes fixed- or free-form Fortran through a code sink with
// keywords, strings and comments in their font classes and names linked to what they
// document.

#include "qcstring.h"

class CodeOutputInterface;
class Definition;
class FileDef;
class FortranCodeModel;
class MemberDef;

/** Highlights \a s; lines are numbered when \a fd is given and \a showLineNumbers is set.
 *  \a className and \a memberDef are accepted for the common parameter list and not used. A
 *  text without a file is highlighted as an example block (\a exBlock) in a file named
 *  \a exName made for the call. Every call starts
 *  in ordinary code; the open units, their use statements and the current module carry over
 *  to later calls. */
void parseFortranCode(CodeOutputInterface &od, const char *className, const QCString &s,
                      bool exBlock, const char *exName, FileDef *fd, int startLine, int endLine,
                      bool inlineFragment, MemberDef *memberDef, bool showLineNumbers,
                      Definition *searchCtx);

/** Nothing to forget: the units, uses and current module are kept on purpose. */
void resetFortranCodeParserState();

/** The same highlighting over the state in \a model rather than the highlighter's own. */
void parseFortranCode(FortranCodeModel &model, CodeOutputInterface &od, const QCString &s,
                      bool exBlock, const char *exName, FileDef *fd, int startLine, int endLine,
                      bool inlineFragment, Definition *searchCtx, bool showLineNumbers = true);

#endif
