#ifndef DEFARGS_H
#define DEFARGS_H

#include "qcstring.h"

class ArgumentList;

/** Parses an argument-list text such as "(int a, char *b) const" into \a al; the text after
 *  the list that belongs to the type goes to \a extraTypeChars when given. */
void stringToArgumentList(const char *argsString, ArgumentList *al,
                          QCString *extraTypeChars = nullptr);

/** JavaScript parameters carry no types: in \a al, a lone word is the parameter's name. */
void fixArgumentListForJavaScript(ArgumentList *al);

#endif
