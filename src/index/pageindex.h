#ifndef PAGEINDEX_H
#define PAGEINDEX_H

// The example index (page "examples"), the related-page index ("pages"), the module index
// ("modules") and the page that explains the graphs ("graph_legend").

class FTVHelp;
class GroupDef;
class OutputList;
class PageDef;

/** Writes the page "examples"; nothing without examples. */
void writeExampleIndex(OutputList &ol);
/** Adds \a pd and its sub-pages to the contents tree and, when given, to \a ftv. Nothing at
 *  all when the tab of the related pages is hidden. */
void writePages(PageDef *pd, FTVHelp *ftv);
/** Writes the page "pages": the tree of the related pages; nothing without indexed pages. */
void writePageIndex(OutputList &ol);
/** One group at \a level with what it holds and, recursively, its nested groups. Beyond
 *  level 20 (a cycle of group relations, most likely) it warns and writes nothing. */
void writeGroupTreeNode(OutputList &ol, GroupDef *gd, int level, FTVHelp *ftv, bool addToIndex);
/** All top-level groups; with \a ftv the HTML form is that tree and HTML gets nothing. */
void writeGroupHierarchy(OutputList &ol, FTVHelp *ftv, bool addToIndex);
/** Writes the page "modules": the printed group tree and in HTML the inline tree. */
void writeGroupIndex(OutputList &ol);

#endif
