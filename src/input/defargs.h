#ifndef DEFARGS_H
#define DEFARGS_H

#include "qcstring.h"
#include "srclangext.h"

class ArgumentList;

/** Parses an argument-list text such as "(int a, char *b) const" into \a al; the text after
 *  the list that belongs to the type goes to \a extraTypeChars when given; \a lang tells
 *  which strings have no escapes (D's). */
void stringToArgumentList(const char *argsString, ArgumentList *al,
                          QCString *extraTypeChars = nullptr,
                          SrcLangExt lang = SrcLangExt_Unknown);

/** JavaScript parameters carry no types: in \a al, a lone word is the parameter's name. */
void fixArgumentListForJavaScript(ArgumentList *al);

#endif
