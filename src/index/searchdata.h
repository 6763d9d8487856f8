#ifndef SEARCHDATA_H
#define SEARCHDATA_H

#include "qcstring.h"

class FTextStream;
class MemberDef;

/** Writes the results pages, data scripts, search.js and nomatches.html of the browser search
 *  into HTML_OUTPUT/search; the category counts it leaves feed writeSearchCategories. */
void writeJavascriptSearchIndex();
/** Writes the items of the search box's category menu, numbered as in search.js. */
void writeSearchCategories(FTextStream &t);
/** Files one member under "all" and its kind's category, at the first byte of its name. */
void addMemberToSearchIndex(MemberDef *md);
/** \a s as an identifier: lower-case ASCII letters and digits, every other byte as _xx. */
QCString searchId(const QCString &s);

#endif
