#ifndef PRINTDOCVISITOR_H
#define PRINTDOCVISITOR_H

#include "docvisitor.h"

class FTextStream;

/** Prints a documentation tree as indented tag-like text, one dot per nesting level, so
 *  that one can see how a text was parsed. */
class PrintDocVisitor : public DocVisitor
{
public:
  explicit PrintDocVisitor(FTextStream &t) : DocVisitor(DocVisitor_Other), m_t(t) {}

  QVX_DOC_VISITOR_OPS(QVX_DOC_VISITOR_OVERRIDE)

private:
  void indent();
  void indent_pre();
  void indent_post();
  void indent_leaf();

  FTextStream &m_t;
  int m_indent = 0;
  bool m_needsEnter = false;
};

#endif
