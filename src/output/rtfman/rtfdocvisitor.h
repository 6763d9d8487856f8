#ifndef RTFDOCVISITOR_H
#define RTFDOCVISITOR_H

#include <vector>

#include "docvisitor.h"
#include "qcstring.h"

class CodeOutputInterface;
class FTextStream;

/** Writes one documentation tree as RTF into the file being written; highlighted code goes to
 *  the code sink (the RTF generator itself), which escapes it. */
class RTFDocVisitor : public DocVisitor
{
public:
  RTFDocVisitor(FTextStream &t, CodeOutputInterface &ci, const char *langExt);
  ~RTFDocVisitor() override;

  QVX_DOC_VISITOR_OPS(QVX_DOC_VISITOR_OVERRIDE)

private:
  /** The reference of the per-level style \a name at the current indentation level. */
  QCString getStyle(const char *name);
  void incIndentLevel();
  void decIndentLevel();
  /** Writes \a str with braces and backslashes escaped; with \a verbatim each line end
   *  becomes a paragraph mark. */
  void filter(const char *str, bool verbatim = false);
  void startLink(const QCString &ref, const QCString &file, const QCString &anchor);
  void endLink(const QCString &ref);
  void pushEnabled();
  void popEnabled();
  /** Renders the graph file \a fileName into RTF_OUTPUT and writes its picture field. */
  void writeDotFile(const QCString &fileName);
  /** Renders the chart \a fileName + ".msc" into RTF_OUTPUT and writes its picture field. */
  void writeMscFile(const QCString &fileName);
  /** Writes the centred picture field of \a pictureName, a file of RTF_OUTPUT. */
  void writePicture(const QCString &pictureName);
  /** Opens the group that code is written in. */
  void startCodeFrame();
  void writeListLabel();

  FTextStream &m_t;
  CodeOutputInterface &m_ci;
  bool m_insidePre = false;
  bool m_insideHeading = false; ///< a line break there is a blank: a heading is one line
  bool m_hide = false;
  int m_indentLevel = 0;
  std::vector<bool> m_enabled;
  bool m_lastIsPara = false;
  QCString m_langExt;
};

#endif
