#ifndef CONSTEXP_H
#define CONSTEXP_H

#include "qcstring.h"

/** Evaluates the constant expression \a expr (macros already replaced, identifiers turned
 *  into zeros) and tells whether its value, as an integer, is not zero. A syntax error or
 *  too deep nesting is warned about for \a fileName and \a lineNr and gives false. */
bool parseCppExpression(const char *fileName, int lineNr, const QCString &expr);

// Shared by the grammar and its token scanner.
class CPPValue;
/** The text of the last number or character token. */
const QCString &constExpToken();
/** Keeps the value of a whole expression the grammar has accepted. */
void constExpSetResult(const CPPValue &v);
/** Warns about a syntax error or stack exhaustion at the expression's place. */
void constExpError(const char *s);

#endif
