#ifndef HIERARCHYINDEX_H
#define HIERARCHYINDEX_H

class ClassDef;
class FTVHelp;
class OutputList;

/** Writes the page "hierarchy": the class tree as nested index lists for the printed
 *  formats and as an inline tree for HTML, and its entries in the contents tree. */
void writeHierarchicalIndex(OutputList &ol);
/** Writes the HTML page "inherits": the class hierarchy as graphs. */
void writeGraphicalClassHierarchy(OutputList &ol);
/** One walk over the class tree of both class dictionaries; feeds \a ftv when given (and
 *  then writes nothing to HTML) and the contents tree when \a addToIndex. */
void writeClassHierarchy(OutputList &ol, FTVHelp *ftv, bool addToIndex);
/** True when a class one level down the hierarchy of \a cd is visible in it. */
bool classHasVisibleChildren(ClassDef *cd);
/** The number of hierarchy roots that have sub-classes, over both class dictionaries. */
int countClassHierarchy();

#endif
