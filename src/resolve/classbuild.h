#ifndef CLASSBUILD_H
#define CLASSBUILD_H

// Helpers of the class-building passes that other passes and the tests reach.

#include <cstdint>
#include <memory>

#include "classdef.h"

class Entry;
class GroupDef;
class MemberDef;
struct Grouping;
class FileDef;
class NamespaceDef;
class NamespaceSDict;

/** The compound kind of a class entry: a documentation section names it, otherwise the first
 *  kind bit of \a specifier does (Class when there is none). */
ClassDef::CompoundType convertToCompoundType(int section, uint64_t specifier);

/** Works out the include line shown for \a cd from the entry \a root that documents it;
 *  \a ifd is the file the entry was found in, or null. */
void addIncludeFile(ClassDef *cd, FileDef *ifd, Entry *root);

/** The first namespace "U::name" for a namespace U of \a unl that exists, or null. */
NamespaceDef *findUsedNamespace(NamespaceSDict *unl, const QCString &name);

/** The group a grouping record of an entry names, when it exists. */
GroupDef *existingGroup(const Grouping &g);

/** Frees the members that using declarations copied into classes; the run's end calls it
 *  before the symbol map goes. */
void releaseImportedMembers();

/** Keeps a member that a class lists but no global member dictionary owns (copies made for
 *  using declarations and tag-less structures) until releaseImportedMembers. */
void keepDetachedMember(std::unique_ptr<MemberDef> md);

#endif
