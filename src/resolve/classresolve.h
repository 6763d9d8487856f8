#ifndef CLASSRESOLVE_H
#define CLASSRESOLVE_H

// Turning a name written in some scope into the class, typedef or namespace it denotes.

#include "qcstring.h"

class ArgumentList;
class ClassDef;
class Definition;
class FileDef;
class MemberDef;
class NamespaceDef;

/** While on (the model is settled), the class lookups keep, for each long list of symbols of
 *  one name, the symbols that can answer them: the classes, typedefs and enumerations. */
void keepClassCandidates(bool on);

/** The class that \a n denotes seen from \a scope in \a fileScope, or null. The typedef the
 *  name went through, the template specifier met on the way and the fully qualified type go to
 *  the outputs that are given. Unlinkable classes count only with \a mayBeUnlinkable, hidden
 *  ones also with \a mayBeHidden. Every answer is kept in the lookup cache. */
ClassDef *getResolvedClass(Definition *scope, FileDef *fileScope, const char *n,
                           MemberDef **pTypeDef = nullptr, QCString *pTemplSpec = nullptr,
                           bool mayBeUnlinkable = false, bool mayBeHidden = false,
                           QCString *pResolvedType = nullptr);

/** The namespace \a name denotes after following namespace aliases, or null. */
NamespaceDef *getResolvedNamespace(const char *name);

/** The type that the typedef \a qualifiedName stands for, looked up from \a context outwards;
 *  empty when there is none. \a typedefContext receives the typedef's scope. */
QCString resolveTypeDef(Definition *context, const QCString &qualifiedName,
                        Definition **typedefContext = nullptr);

/** The class the typedef \a md stands for (following chains of typedefs), or null. */
ClassDef *newResolveTypedef(FileDef *fileScope, MemberDef *md, MemberDef **pMemType = nullptr,
                            QCString *pTemplSpec = nullptr, QCString *pResolvedType = nullptr,
                            ArgumentList *actTemplParams = nullptr);

/** The nearest member named \a n that is visible from \a scope in \a fileScope, or null. */
MemberDef *getMemberFromSymbol(Definition *scope, FileDef *fileScope, const char *n);

/** True when \a n, seen from \a scope, names a typedef. */
bool checkIfTypedef(Definition *scope, FileDef *fileScope, const char *n);

/** The distance at which \a item is visible from \a scope (0 inside, +2 per enclosing scope,
 *  1 for a class nested in a base class), or -1 when it is not visible. */
int isAccessibleFrom(Definition *scope, FileDef *fileScope, Definition *item);

/** As isAccessibleFrom, for a name written with the qualifier \a explicitScopePart. */
int isAccessibleFromWithExpScope(Definition *scope, FileDef *fileScope, Definition *item,
                                 const QCString &explicitScopePart);

/** Replaces the namespace aliases that start the first \a i characters of \a scope. */
void replaceNamespaceAliases(QCString &scope, int i);

#endif
