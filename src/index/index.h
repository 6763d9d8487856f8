#ifndef INDEX_H
#define INDEX_H

#include "outputgen.h"
#include "pageframe.h"

class Definition;
class MemberDef;
class OutputList;

/** Empties the letter lists and counters of the class member index. */
void initClassMemberIndices();
/** Empties the letter lists and counters of the namespace member index. */
void initNamespaceMemberIndices();
/** Empties the letter lists and counters of the file member index. */
void initFileMemberIndices();
/** Files \a md, a member of a documented class, under its index letter in the class member
 *  index: under all members and its category. */
void addClassMemberNameToIndex(MemberDef *md);
/** Files \a md, a member of a documented file, in the file member index. */
void addFileMemberNameToIndex(MemberDef *md);
/** Files \a md, a member of a documented namespace, in the namespace member index. */
void addNamespaceMemberNameToIndex(MemberDef *md);

// The index counters: set once by countDataStructures at the end of the input phase and only
// read afterwards; they decide which index pages and tabs exist.
/** Linkable classes of this project that are not template instances. */
inline int annotatedClasses = 0;
/** Of those, the classes not embedded in an outer scope (they appear in the printed lists). */
inline int annotatedClassesPrinted = 0;
/** Of those, the classes the printed class list names (not VHDL packages and their bodies). */
inline int annotatedClassesListed = 0;
/** Roots of the class hierarchy that have sub-classes. */
inline int hierarchyClasses = 0;
/** Input files listed in the file index or given a source page. */
inline int documentedHtmlFiles = 0;
/** Input files listed in the file index. */
inline int documentedFiles = 0;
/** Related pages that are documented pages. */
inline int documentedPages = 0;
/** Related pages listed in the page index. */
inline int indexedPages = 0;
/** Groups that are not references to an external tag file. */
inline int documentedGroups = 0;
/** Namespaces linkable in this project. */
inline int documentedNamespaces = 0;
/** Directories linkable in this project. */
inline int documentedDirs = 0;

/** Counts the documented classes, files, pages, groups, namespaces and directories. */
void countDataStructures();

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
// The members filed per filter of each member index; the tab bar reads them too.
inline int documentedClassMembers[CMHL_Total] = {};
inline int documentedFileMembers[FMHL_Total] = {};
inline int documentedNamespaceMembers[NMHL_Total] = {};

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

/** Walks the tabs of the layout and writes every index page once, in tab order, with the
 *  main page and the tabs' own entries in the contents tree. */
void writeIndexHierarchy(OutputList &ol);
/** Writes the page that explains the graphs (with HAVE_DOT and GENERATE_HTML only). */
void writeGraphInfo(OutputList &ol);
/** Writes the data of the browser-side search (see searchdata.h). */
void writeJavascriptSearchIndex();

#endif
