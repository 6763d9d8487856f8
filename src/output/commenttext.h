#ifndef COMMENTTEXT_H
#define COMMENTTEXT_H

#include "qcstring.h"

class Definition;
class MemberDef;

// not built yet: parses the documentation text and renders it as plain text, cut short for
// use as a tooltip
inline QCString parseCommentAsText(Definition *scope, MemberDef *md, const QCString &doc,
                                   const QCString &fileName, int lineNr)
{
  (void)scope, (void)md, (void)doc, (void)fileName, (void)lineNr;
  return QCString();
}

#endif
