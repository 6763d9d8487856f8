#ifndef PYCODE_H
#define PYCODE_H

// The Python highlighter: writes Python text through a code sink with keywords, strings and
// comments in their font classes and names linked to what they document.

#include "qcstring.h"

class CodeOutputInterface;
class Definition;
class FileDef;
class MemberDef;
class PyCodeModel;

/** Highlights \a s; lines are numbered when \a fd is given and \a showLineNumbers is set.
 *  \a className, \a inlineFragment and \a memberDef are accepted for the common parameter list
 *  and not used; \a exBlock has no effect. Every call
 *  starts outside any suite; the classes the text defines are kept for later calls. */
void parsePythonCode(CodeOutputInterface &od, const char *className, const QCString &s,
                     bool exBlock, const char *exName, FileDef *fd, int startLine, int endLine,
                     bool inlineFragment, MemberDef *memberDef, bool showLineNumbers,
                     Definition *searchCtx);

/** Forgets the current definition and the open suites. */
void resetPythonCodeParserState();

/** The same highlighting over the state in \a model rather than the highlighter's own. */
void parsePythonCode(PyCodeModel &model, CodeOutputInterface &od, const QCString &s,
                     const char *exName, FileDef *fd, int startLine, int endLine,
                     Definition *searchCtx, bool showLineNumbers = true);

#endif
