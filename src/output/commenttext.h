#ifndef COMMENTTEXT_H
#define COMMENTTEXT_H

#include "qcstring.h"

class Definition;
class MemberDef;

/** The documentation text \a doc as one short line of plain text for a tooltip: parsed in the
 *  context of \a scope and \a md (warnings located at \a fileName, \a lineNr), with named
 *  entities as UTF-8 and the characters special in an attribute value escaped; a text
 *  longer than about one line is cut and ends in "...". */
QCString parseCommentAsText(Definition *scope, MemberDef *md, const QCString &doc,
                            const QCString &fileName, int lineNr);

#endif
