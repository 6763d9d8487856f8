#ifndef ARGMATCH_H
#define ARGMATCH_H

// Comparing and merging argument lists through the canonical form of their types.

#include <vector>

#include "qcstring.h"

struct Argument;
class ArgumentList;
class Definition;
class FileDef;

/** Makes two matched argument lists agree: default values, documentation, names and scope
 *  prefixes go to the side that lacks them. Nothing happens for lists of different length. */
void mergeArguments(ArgumentList *srcAl, ArgumentList *dstAl, bool forceNameOverwrite = false);

/** The canonical form of \a type seen from scope \a d in file \a fs: names made fully
 *  qualified, typedefs followed, irrelevant qualifiers and keywords dropped. */
QCString extractCanonicalType(Definition *d, FileDef *fs, QCString type);

/** The canonical form of one argument's type (with its array part). */
QCString extractCanonicalArgType(Definition *d, FileDef *fs, const Argument *arg);

/** \a s without the first " class ", " typename ", " union " or " struct " keyword. */
QCString stripDeclKeywords(const QCString &s);

/** \a type without the qualification by the class \a d itself ("L<T>::iterator" inside
 *  L<T> is "iterator"), written with the class's own template parameters or none; \a type
 *  as it is when \a d is no class or the type is not so qualified. */
QCString withoutOwnQualification(Definition *d, const QCString &type);

/** Drops "const" and "volatile" where they do not change a signature; in place. */
void stripIrrelevantConstVolatile(QCString &s);

/** Drops the whole word \a str from \a target where it does not qualify a pointed-to or
 *  referenced type, and moves it to the front where it does; in place. */
void stripIrrelevantString(QCString &target, const QCString &str);

/** The erasure of the Java type parameter \a param ("T", "T extends Number & Runnable"): its
 *  first bound without type arguments, or "Object"; its name goes to \a name. */
QCString typeParameterErasure(const Argument &param, QCString &name);

/** \a type with every Java type parameter of \a formal it names replaced: by the type
 *  argument at its position in \a actual, or, where \a actual gives none, by its erasure. */
QCString substituteTypeParameters(const QCString &type, const ArgumentList *formal,
                                  const std::vector<QCString> &actual);

/** True when the template parameter lists \a a and \a b declare the same parameters: of the
 *  same number and kinds ("typename" or "class", or the type of a value parameter, written
 *  with its own parameters' names as any others), whatever their names and defaults. Function
 *  templates that differ only there (as through enable_if) are two overloads. */
bool sameTemplateParameters(const ArgumentList *a, const ArgumentList *b);

#endif
