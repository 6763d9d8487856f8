#ifndef FTVHELP_H
#define FTVHELP_H

#include "pendingindex.h"

// not built yet: writes the navigation tree (the side panel and its scripts).
class FTVHelp : public PendingIndexIntf
{
public:
  explicit FTVHelp(bool topLevelIndex) : m_topLevelIndex(topLevelIndex) {}
  // not built yet: writes the tree's arrow and folder images into the HTML output
  static void generateTreeViewImages() {}
  bool topLevelIndex() const { return m_topLevelIndex; }

private:
  bool m_topLevelIndex;
};

#endif
