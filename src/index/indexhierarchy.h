#ifndef INDEXHIERARCHY_H
#define INDEXHIERARCHY_H

// The walk over the navigation tabs that writes the index pages, the main page in every
// format, and the pages of generated tab groups.

#include "layout.h"

class OutputList;

/** Writes, for each tab of \a entries and then its children, the index page it stands for
 *  (each kind once per run) and the tab's own entry in the contents tree. */
void writeIndexHierarchyEntries(OutputList &ol, const LayoutNavEntry::ChildList &entries);
/** The main page: the HTML page "index" and the master document "refman" of the printed
 *  formats with its title page and its index and documentation sections. */
void writeIndex(OutputList &ol);
/** The HTML page of a tab group whose page file the layout reader generated: a list of its
 *  visible children. */
void writeUserGroupStubPage(OutputList &ol, LayoutNavEntry *lne);
/** True when there is a main page with a title that is not "notitle" in any case. */
bool mainPageHasTitle();

#endif
