#ifndef MANDOCVISITOR_H
#define MANDOCVISITOR_H

#include <vector>

#include "docvisitor.h"
#include "qcstring.h"

class CodeOutputInterface;
class FTextStream;
class FileDef;

/** Writes one documentation tree as troff into the man page being written; highlighted code
 *  goes to the code sink (the man-page generator itself), which escapes it.
 *
 *  The visitor keeps its own record of whether its last write ended a line; it does not see
 *  what the code sink writes. */
class ManDocVisitor : public DocVisitor
{
public:
  /** With \a inQuotedArg the text goes into a quoted macro argument (a brief in a summary
   *  row), where a line break is a blank: a request there would end the argument. */
  ManDocVisitor(FTextStream &t, CodeOutputInterface &ci, const char *langExt,
                bool inQuotedArg = false);
  ~ManDocVisitor() override;

  QVX_DOC_VISITOR_OPS(QVX_DOC_VISITOR_OVERRIDE)

private:
  /** Writes comment text with the characters that troff reads escaped. */
  void filter(const char *str);
  /** Writes the text of a verbatim block, a URL or a formula as code text is written. */
  void filterCode(const char *str);
  /** Ends the current line unless the last write ended one. */
  void lineStart();
  /** The bold title line and indentation of a titled block. */
  void startTitleBlock(const char *title);
  void endTitleBlock();
  /** The .IP line of a list item: numbered with \a number, or with a bullet when it is 0. */
  void itemLine(int number);
  void highlight(const char *langExt, const QCString &context, const QCString &text, bool isExample,
                 const QCString &exampleFile, FileDef *fd);
  void pushEnabled();
  void popEnabled();

  FTextStream &m_t;
  CodeOutputInterface &m_ci;
  bool m_insidePre = false;
  bool m_insideHeading = false; ///< a line break there is a blank: a heading is one line
  bool m_hide = false;
  bool m_firstCol = false;
  int m_indent = 0;
  std::vector<bool> m_enabled;
  QCString m_langExt;
  bool m_inQuotedArg;
};

#endif
