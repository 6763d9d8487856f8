#ifndef PAGEFRAME_H
#define PAGEFRAME_H

// The frame of every page: opening it with the tab bar and search box, its title area, and
// closing it with the footer.

#include "outputgen.h"

class Definition;
class OutputList;

/** Opens a page on every generator: the file with its header, the tab bar with \a hli
 *  highlighted (unless DISABLE_INDEX), the split bar and the search box. With
 *  \a additionalIndices the tab block stays open for the caller to close. The split bar
 *  names \a altSidebarName when given, else \a name. */
void startFile(OutputList &ol, const char *name, const char *manName, const char *title,
               HighlightedItem hli = HLI_None, bool additionalIndices = false,
               const char *altSidebarName = nullptr);
/** Closes a page: the contents and the tree view's content block (unless \a skipNavIndex;
 *  the contents also not with \a skipEndContents), the footer with \a navPath, the file. */
void endFile(OutputList &ol, bool skipNavIndex = false, bool skipEndContents = false,
             const QCString &navPath = QCString());
/** Closes the page of \a d; with the tree view its footer shows the navigation path of \a d. */
void endFileWithNavPath(Definition *d, OutputList &ol);
/** Opens the title area; the title that follows does not reach the man page. */
void startTitle(OutputList &ol, const char *fileName, Definition *def = nullptr);
/** Closes the title area that startTitle opened. */
void endTitle(OutputList &ol, const char *fileName, const char *name);

#endif
