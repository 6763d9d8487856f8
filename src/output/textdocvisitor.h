#ifndef TEXTDOCVISITOR_H
#define TEXTDOCVISITOR_H

#include "docvisitor.h"

class FTextStream;

/** Writes a documentation tree as one line of plain text whose HTML-special characters are
 *  escaped, fit for an attribute value such as a tooltip. */
class TextDocVisitor : public DocVisitor
{
public:
  explicit TextDocVisitor(FTextStream &t) : DocVisitor(DocVisitor_Text), m_t(t) {}

  QVX_DOC_VISITOR_OPS(QVX_DOC_VISITOR_OVERRIDE)

private:
  void filter(const char *str);

  FTextStream &m_t;
};

#endif
