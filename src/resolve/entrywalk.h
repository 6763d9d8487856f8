#ifndef ENTRYWALK_H
#define ENTRYWALK_H

// The walk over the entry tree that the model-building passes share, and the scope services
// those passes use to place what they build.

#include <functional>
#include <memory>
#include <vector>

#include "qcstring.h"
#include "srclangext.h"

class ArgumentList;
class Definition;
class EntryNav;
class FileDef;

/** How a pass walks the entry tree. Each node is visited before its children; the pass tests
 *  the node's own fields (section, name, type, language, file, tag-file record) in \a wants,
 *  and only for a node it wants is the entry loaded, handed to \a handle and released again. */
struct EntryWalk
{
  std::function<bool(const EntryNav *)> wants;
  std::function<void(EntryNav *)> handle;
  /** Children whose section is ENUM_SEC are not entered (their values are no typedefs or
   *  variables of the enclosing scope). */
  bool skipEnumChildren = false;
  /** Descend only from nodes of unknown language or IDL (services live in IDL only). */
  bool descendOnlyFromIdl = false;
};

/** Walks the tree below and including \a rootNav as \a walk says. An entry that cannot be read
 *  back from the store ends the run. */
void walkEntryTree(EntryNav *rootNav, const EntryWalk &walk);

/** The scope in which the last fragment of the qualified name \a n lives, seen from
 *  \a startScope (the global scope when null) in \a fileScope; null when a scope on the way
 *  is unknown. */
Definition *findScopeFromQualifiedName(Definition *startScope, const QCString &n,
                                       FileDef *fileScope);

/** The scope named by the first \a level fragments of \a name; every one that does not exist
 *  is made as a placeholder namespace of language \a lang. Never null. */
Definition *buildScopeFromQualifiedName(const QCString &name, int level, SrcLangExt lang);

/** The template parameter list of \a tArgLists that belongs to the class \a name itself (the
 *  enclosing template classes take the lists before it), or null. */
ArgumentList *
getTemplateArgumentsFromName(const QCString &name,
                             const std::vector<std::unique_ptr<ArgumentList>> *tArgLists);

#endif
