#ifndef HTMLDOCVISITOR_H
#define HTMLDOCVISITOR_H

#include <vector>

#include "docvisitor.h"
#include "qcstring.h"

class CodeOutputInterface;
class Definition;
class DocNode;
class FTextStream;
class HtmlAttribList;
class MemberDef;

/** Writes a documentation tree as an HTML fragment into the stream of the page being
 *  written; highlighted code goes to the code sink. */
class HtmlDocVisitor : public DocVisitor
{
public:
  HtmlDocVisitor(FTextStream &t, CodeOutputInterface &ci, Definition *ctx, MemberDef *md);

  QVX_DOC_VISITOR_OPS(QVX_DOC_VISITOR_OVERRIDE)

private:
  void filter(const char *s);
  void filterQuotedCdataAttr(const char *s);
  void startLink(const QCString &ref, const QCString &file, const QCString &relPath,
                 const QCString &anchor, const QCString &tooltip);
  void endLink();
  void pushEnabled();
  void popEnabled();
  void forceEndParagraph(DocNode *n);
  void forceStartParagraph(DocNode *n);
  void writeDotFile(const QCString &fileName, const QCString &relPath, const QCString &context);
  void writeMscFile(const QCString &fileName, const QCString &relPath, const QCString &context);
  void writeObfuscatedMailAddress(const QCString &url);
  void writeAttrValue(const QCString &s);

  FTextStream &m_t;
  CodeOutputInterface &m_ci;
  bool m_insidePre = false;
  bool m_hide = false;
  std::vector<bool> m_enabled;
  Definition *m_ctx;
  [[maybe_unused]] MemberDef *m_md;
  QCString m_langExt;
  // per open paragraph: its start fell in hidden output, so its end is not written either
  std::vector<bool> m_paraHidden;
};

/** The attributes with a non-empty value as ` name="value"` pieces, values escaped. */
QCString htmlAttribsToString(const HtmlAttribList &attribs);
/** True for the nodes written as HTML blocks, which close and reopen a paragraph. */
bool mustBeOutsideParagraph(DocNode *n);
/** A word as an anchor name: bytes other than letters, digits, "-", "." and "_" become ":"
 *  and two lower-case hex digits. */
QCString convertIndexWordToAnchor(const QCString &word);

#endif
