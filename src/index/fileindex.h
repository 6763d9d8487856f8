#ifndef FILEINDEX_H
#define FILEINDEX_H

// The file list with the directory tree, the namespace list with the namespace tree, and the
// class-tree feeder that the namespace tree and the class list share.

#include "layout.h"
#include "qcstring.h"

class ClassDef;
class ClassSDict;
class Definition;
class DirDef;
class FTVHelp;
class NamespaceDef;
class NamespaceSDict;
class OutputList;

/** Writes the page "files": the printed file list, and in HTML the directory tree. */
void writeFileIndex(OutputList &ol);
/** The directory tree and the files outside any directory; with \a ftv the walk only feeds
 *  that tree and (with \a addToIndex) the contents tree. */
void writeDirHierarchy(OutputList &ol, FTVHelp *ftv, bool addToIndex);
/** One directory at \a level and what it holds, recursively. */
void writeDirTreeNode(OutputList &ol, DirDef *dd, int level, FTVHelp *ftv, bool addToIndex);
/** True when \a dd has documentation or holds a listed file, at any depth. */
bool dirHasVisibleChildren(DirDef *dd);

/** Writes the page "namespaces": the printed namespace list, and in HTML the namespace tree. */
void writeNamespaceIndex(OutputList &ol);
/** Feeds the namespaces of \a nsDict (only those at global scope with \a rootOnly), their
 *  nested namespaces and, with \a showClasses, their classes to \a ftv and (with
 *  \a addToIndex) to the contents tree. Anonymous namespaces are left out. */
void writeNamespaceTree(NamespaceSDict *nsDict, FTVHelp *ftv, bool rootOnly, bool showClasses,
                        bool addToIndex);
/** True when \a nd has a listed namespace below it, or with \a includeClasses a listed class. */
bool containsVisibleChild(NamespaceDef *nd, bool includeClasses);
/** Feeds the classes of \a clDict (only those at global scope with \a globalOnly) and their
 *  nested classes to \a ftv, and with \a addToIndex the outermost ones with their members to
 *  the contents tree. */
void writeClassTree(ClassSDict *clDict, FTVHelp *ftv, bool addToIndex, bool globalOnly);
/** True when \a cd is listed in the class trees. */
bool classVisibleInIndex(ClassDef *cd);

/** The tab of the first of \a kind found below the root, else of \a fallback. */
LayoutNavEntry *findIndexNavEntry(LayoutNavEntry::Kind kind, LayoutNavEntry::Kind fallback);
/** The value column of a printed index list: the abbreviated brief of \a d, if any. */
void writeIndexBrief(OutputList &ol, Definition *d, const QCString &fileBase);
/** Writes the inline HTML of \a ftv into the page. */
void writeInlineTree(OutputList &ol, FTVHelp &ftv);

#endif
