#ifndef INDEX_H
#define INDEX_H

#include "outputgen.h"

class Definition;
class OutputList;

// not built yet: resets the class member index tables.
inline void initClassMemberIndices() {}
// not built yet: resets the namespace member index tables.
inline void initNamespaceMemberIndices() {}
// not built yet: resets the file member index tables.
inline void initFileMemberIndices() {}


#include "outputgen.h"

class OutputList;

// not built yet: the number of files with a documentation page, counted before the output phase
inline int documentedHtmlFiles = 0;
// not built yet: the number of related pages with a page, counted before the output phase
inline int documentedPages = 0;

// not built yet: starts a page: the file, its header, the navigation bar with \a hli highlighted
inline void startFile(OutputList &ol, const char *name, const char *manName, const char *title,
                      HighlightedItem hli = HLI_None, bool additionalIndices = false,
                      const char *altSidebarName = nullptr)
{
  (void)ol, (void)name, (void)manName, (void)title, (void)hli, (void)additionalIndices,
      (void)altSidebarName;
}
// not built yet: ends a page: the contents, the navigation path and the footer
inline void endFile(OutputList &ol, bool skipNavIndex = false, bool skipEndContents = false,
                    const QCString &navPath = QCString())
{
  (void)ol, (void)skipNavIndex, (void)skipEndContents, (void)navPath;
}
// not built yet: closes a page whose footer shows the navigation path of \a d
inline void endFileWithNavPath(Definition *d, OutputList &ol) { (void)d, (void)ol; }
// not built yet: starts the title block of a page
inline void startTitle(OutputList &ol, const char *fileName, Definition *def = nullptr)
{
  (void)ol, (void)fileName, (void)def;
}
// not built yet: ends the title block of a page
inline void endTitle(OutputList &ol, const char *fileName, const char *name)
{
  (void)ol, (void)fileName, (void)name;
}
// not built yet: writes every index page and the navigation tree
inline void writeIndexHierarchy(OutputList &ol)
{
  (void)ol;
}
// not built yet: writes the page that explains the graphs
inline void writeGraphInfo(OutputList &ol)
{
  (void)ol;
}
// not built yet: writes the search index as scripts for the browser-side search
inline void writeJavascriptSearchIndex() {}

#endif
