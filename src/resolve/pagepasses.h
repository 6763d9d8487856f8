#ifndef PAGEPASSES_H
#define PAGEPASSES_H

// What the group and page passes share.

#include "qcstring.h"

class EntryNav;
class PageDef;

/** The key of a related page: \a name without a trailing ".tex" or HTML file extension. */
QCString relatedPageBaseName(const QCString &name);

/** Makes or extends the related page of the page entry loaded on \a nav, in the first of its
 *  groups that exists. */
void addRelatedPage(EntryNav *nav);

/** Gives \a pd the scope that the entry of \a nav was written in, when that scope is known. */
void addPageToContext(PageDef *pd, EntryNav *nav);

#endif
