#ifndef MACROEXPAND_H
#define MACROEXPAND_H

#include "qcstring.h"

/** \a text with every macro of the current context expanded and the expansion markers
 *  removed. */
QCString expandMacro(const QCString &text);

/** Expands, in place, every macro use in \a expr from \a pos on. Characters a function-like
 *  call needs beyond the end of \a expr come from the front of \a rest while it has any,
 *  otherwise from the preprocessor's input. The result still holds the markers: "@-" before
 *  a name that must not be expanded again, "@@" for a literal "@", "@E" for an empty
 *  argument next to "##". */
void expandExpression(QCString &expr, QCString *rest, int pos);

/** \a s without the expansion markers; comments and literals are left as they are. */
QCString removeMarkers(const char *s);

/** An expanded `#if` condition made ready for evaluation: markers and the word `defined`
 *  dropped, every identifier left (and the argument list of an undefined function-like
 *  macro) turned into 0L. Numbers and character literals pass through. */
QCString removeIdsAndMarkers(const char *s);

/** The truth of an `#if` or `#elif` condition as the preprocessor collected it; warnings
 *  name \a fileName and \a lineNr. */
bool computeExpression(const QCString &expr, const char *fileName, int lineNr);

/** When on, replacement texts and arguments are inserted without a blank on each side (the
 *  preprocessor uses it for the operand of an include directive). */
void setMacroNoSpaces(bool on);
bool macroNoSpaces();

/** Where the expansion reads when a call runs past the text it was given: \a getChar gives
 *  the next character of the preprocessor's input (-1 at its end), \a returnChar pushes one
 *  back. Null hooks read nothing. */
using MacroGetChar = int (*)();
using MacroReturnChar = void (*)(int c);
void setMacroInputHooks(MacroGetChar getChar, MacroReturnChar returnChar);

#endif
