#ifndef MEMBERDOCS_H
#define MEMBERDOCS_H

// Merging what an entry says about a member into that member.

#include <memory>
#include <string>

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

/** While one is alive, findGlobalMember meets only the members of the namespaces that can hold
 *  the documented one, through an index of each name's members by namespace, and among many
 *  members of one namespace only those whose argument signature can match. Open one around a
 *  pass that calls it for many entries; inner ones share the outer index. A member must not
 *  change namespace while it is open. */
class GlobalMemberLookupScope
{
public:
  GlobalMemberLookupScope();
  ~GlobalMemberLookupScope();
  GlobalMemberLookupScope(const GlobalMemberLookupScope &) = delete;
  GlobalMemberLookupScope &operator=(const GlobalMemberLookupScope &) = delete;

  struct Indexes;

private:
  std::unique_ptr<Indexes> m_index;
};

#endif
