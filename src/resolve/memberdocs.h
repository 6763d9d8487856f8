#ifndef MEMBERDOCS_H
#define MEMBERDOCS_H

// Merging what an entry says about a member into that member.

#include "qcstring.h"

class ArgumentList;
class EntryNav;
class MemberDef;
class NamespaceSDict;

/** Merges the documentation, definition text, argument names, body, initializer, flags,
 *  sections, groups and member group of the entry of \a rootNav into \a md. \a funcDecl is the
 *  declaration text; \a al, when given, the argument list to merge; \a over_load marks an
 *  \\overload block. */
void addMemberDocs(EntryNav *rootNav, MemberDef *md, const char *funcDecl, ArgumentList *al,
                   bool over_load, NamespaceSDict *nl = nullptr);

/** Attaches the entry of \a rootNav to the file or namespace member of \a name that it
 *  documents, warning when there is none. False only when \a name is empty or qualified. */
bool findGlobalMember(EntryNav *rootNav, const QCString &namespaceName, const char *type,
                      const char *name, const char *tempArg, const char *unused, const char *decl);

#endif
