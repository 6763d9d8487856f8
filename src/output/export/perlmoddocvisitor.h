#ifndef PERLMODDOCVISITOR_H
#define PERLMODDOCVISITOR_H

#include "docvisitor.h"
#include "qcstring.h"

class PerlModOutput;

/** Writes one documentation tree as the Perl list "doc" of items, each a hash whose "type"
 *  says what it is. Runs of words and blanks become one "text" item. Construction opens the
 *  list; finish() closes it. */
class PerlModDocVisitor : public DocVisitor
{
public:
  explicit PerlModDocVisitor(PerlModOutput &output);
  ~PerlModDocVisitor() override = default;

  void finish();

  QVX_DOC_VISITOR_OPS(QVX_DOC_VISITOR_OVERRIDE)

private:
  void addLink(const QCString &ref, const QCString &file, const QCString &anchor);

  void enterText();
  void leaveText();

  void openItem(const char *name);
  void closeItem();
  void singleItem(const char *name);
  void openSubBlock(const char *name = nullptr);
  void closeSubBlock();
  /** An item \a name holding the sub-block "content". */
  void openContentItem(const char *name);
  void closeContentItem();

  PerlModOutput &m_output;
  bool m_textmode = false;
  /** Set when a sub-block opens: its first paragraph writes no paragraph break. */
  bool m_textblockstart = true;
};

#endif
