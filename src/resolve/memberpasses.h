#ifndef MEMBERPASSES_H
#define MEMBERPASSES_H

// Services of the passes that turn variable, typedef, enum and function entries into members.

#include "qcstring.h"
#include "types.h"

class ClassDef;
class Definition;
class EntryNav;
class MemberDef;
class MemberNameSDict;

/** The text of \a s for a trace; an empty string for a null one. */
inline const char *traceText(const QCString &s)
{
  return s.isEmpty() ? "" : s.data();
}

/** Prints the function-level trace of the member entry of \a rootNav under the heading
 *  \a section (e.g. "FUNCTION_SEC"). */
void traceMemberEntry(const char *section, EntryNav *rootNav);

/** Appends \a md to the list of \a name in \a dict, making the list when there is none. */
void addToMemberName(MemberNameSDict *dict, const QCString &name, MemberDef *md);

/** Position of the function-pointer declarator "(*...)" in \a type (its length in \a pLength),
 *  or -1 when the type declares no function pointer. */
int findFunctionPtr(const QCString &type, int lang, int *pLength = nullptr);

/** True when the function entry of \a rootNav is really a variable constructed with arguments,
 *  as in "std::string s("abc");". */
bool isVarWithConstructor(EntryNav *rootNav);

/** Makes the function entry of \a rootNav the member \a rname of \a cd (a friend with
 *  \a isFriend). */
void addMethodToClass(EntryNav *rootNav, ClassDef *cd, const QCString &rname, bool isFriend);

/** The member held by \a holder (a class, a namespace, or the enumeration a value lives in),
 *  listed in \a dict and declared in another file than the entry of \a rootNav, with the
 *  entry's name \a name, kind \a mtype and arguments: a D-Bus or IDL scope declared in
 *  several files holds each member once. Null for other languages and when there is none. */
MemberDef *sameMemberFromAnotherFile(EntryNav *rootNav, MemberNameSDict *dict,
                                     const Definition *holder, const QCString &name,
                                     MemberType mtype);

/** The entry of \a rootNav declares \a held again: its documentation fills in what \a held
 *  lacks, and unless \a keepEntry the entry has nothing left to place. */
void joinMemberFromAnotherFile(EntryNav *rootNav, MemberDef *held, bool keepEntry = false);

/** Places one variable, typedef, friend, property or event entry; \a isFuncPtr is the position
 *  of a function-pointer declarator in its type, -1 when none or not yet known. */
void addVariable(EntryNav *rootNav, int isFuncPtr = -1);

/** Makes the entry of \a rootNav a member of \a cd, or merges it into the member of the same
 *  name and type there. */
MemberDef *addVariableToClass(EntryNav *rootNav, ClassDef *cd, MemberType mtype,
                              const QCString &name, bool fromAnnScope, MemberDef *fromAnnMemb,
                              Protection prot, Relationship related);

/** Makes the entry of \a rootNav a member of the namespace \a scope (if any) and of its file, or
 *  merges it into the same member there; null when it renamed a struct or lies in an
 *  anonymous scope. */
MemberDef *addVariableToFile(EntryNav *rootNav, MemberType mtype, const QCString &scope,
                             const QCString &name, bool fromAnnScope, MemberDef *fromAnnMemb);

#endif
