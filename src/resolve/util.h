#ifndef UTIL_H
#define UTIL_H

#include "qcstring.h"

class ArgumentList;
class ClassDef;
class Definition;
class FileDef;

/** The text with the spacing of a type or declaration normalised. */
QCString removeRedundantWhiteSpace(const QCString &s);

/** True when the two argument lists denote the same signature, each type taken in its own
 *  scope and file; "void" equals an empty list; with \a checkCV const and volatile must agree. */
bool matchArguments2(Definition *srcScope, FileDef *srcFileScope, ArgumentList *srcAl,
                     Definition *dstScope, FileDef *dstFileScope, ArgumentList *dstAl,
                     bool checkCV);

/** \a name with each formal template parameter name replaced by the matching actual argument. */
QCString substituteTemplateArgumentsInString(const QCString &name, const ArgumentList *formalArgs,
                                             const ArgumentList *actualArgs);

/** The class of that full name, or null. */
ClassDef *getClass(const char *key);

/** The qualified name without its leading anonymous-namespace scopes. */
QCString stripAnonymousNamespaceScope(const QCString &s);

#endif
