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

class MemberDef;
// not built yet: lists a class member in the class member index when it belongs there
inline void addClassMemberNameToIndex(MemberDef *md)
{
  (void)md;
}
// not built yet: lists a namespace member in the namespace member index when it belongs there
inline void addNamespaceMemberNameToIndex(MemberDef *md)
{
  (void)md;
}
// not built yet: lists a file member in the file member index when it belongs there
inline void addFileMemberNameToIndex(MemberDef *md)
{
  (void)md;
}

// not built yet: the number of files with a documentation page, counted before the output phase
inline int documentedHtmlFiles = 0;
// not built yet: the number of related pages with a page, counted before the output phase
inline int documentedPages = 0;
// not built yet: the number of related pages listed in the page index, counted before the
// output phase
inline int indexedPages = 0;
// not built yet: the number of documented groups, counted before the output phase
inline int documentedGroups = 0;
// not built yet: the number of documented namespaces, counted before the output phase
inline int documentedNamespaces = 0;
// not built yet: the number of classes in the class list, counted before the output phase
inline int annotatedClasses = 0;
// not built yet: the number of classes in the class hierarchy, counted before the output phase
inline int hierarchyClasses = 0;

/** The filters of the class member index. */
enum ClassMemberHighlight
{
  CMHL_All = 0,
  CMHL_Functions,
  CMHL_Variables,
  CMHL_Typedefs,
  CMHL_Enums,
  CMHL_EnumValues,
  CMHL_Properties,
  CMHL_Events,
  CMHL_Related,
  CMHL_Total
};
/** The filters of the file member index. */
enum FileMemberHighlight
{
  FMHL_All = 0,
  FMHL_Functions,
  FMHL_Variables,
  FMHL_Typedefs,
  FMHL_Enums,
  FMHL_EnumValues,
  FMHL_Defines,
  FMHL_Total
};
/** The filters of the namespace member index. */
enum NamespaceMemberHighlight
{
  NMHL_All = 0,
  NMHL_Functions,
  NMHL_Variables,
  NMHL_Typedefs,
  NMHL_Enums,
  NMHL_EnumValues,
  NMHL_Total
};
// not built yet: the documented class members per filter, counted before the output phase
inline int documentedClassMembers[CMHL_Total] = {};
// not built yet: the documented file members per filter, counted before the output phase
inline int documentedFileMembers[FMHL_Total] = {};
// not built yet: the documented namespace members per filter, counted before the output phase
inline int documentedNamespaceMembers[NMHL_Total] = {};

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

// One row of extra tabs below the tab bar, written as HTML.
void startQuickIndexList(OutputList &ol, bool letterTabs = false);
void endQuickIndexList(OutputList &ol);
void startQuickIndexItem(OutputList &ol, const char *l, bool hl, bool compact, bool &first);
void endQuickIndexItem(OutputList &ol);
/** \a s with every blank as a non-breaking space, so that a tab label does not wrap. */
QCString fixSpaces(const QCString &s);

/** Opens one nesting level of a tree-shaped index: an item list on HTML and man pages, and an
 *  index list on LaTeX and RTF up to level 5. Generators the caller switched off stay off. */
void startIndexHierarchy(OutputList &ol, int level);
/** Closes what startIndexHierarchy opened at the same \a level. */
void endIndexHierarchy(OutputList &ol, int level);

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
