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

// not built yet: opens a page in every generator with its header and quick-index bar
inline void startFile(OutputList &ol, const char *name, const char *manName, const char *title,
                      HighlightedItem hli = HLI_None, bool additionalIndices = false,
                      const char *altSidebarName = nullptr)
{
  (void)ol, (void)name, (void)manName, (void)title, (void)hli, (void)additionalIndices,
      (void)altSidebarName;
}
// not built yet: closes a page with its footer
inline void endFile(OutputList &ol, bool skipNavIndex = false, bool skipEndContents = false,
                    const QCString &navPath = QCString())
{
  (void)ol, (void)skipNavIndex, (void)skipEndContents, (void)navPath;
}
// not built yet: closes a page whose footer shows the navigation path of \a d
inline void endFileWithNavPath(Definition *d, OutputList &ol) { (void)d, (void)ol; }

#endif
