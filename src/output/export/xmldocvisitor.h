#ifndef XMLDOCVISITOR_H
#define XMLDOCVISITOR_H

#include <vector>

#include "docvisitor.h"
#include "qcstring.h"

class CodeOutputInterface;
class DocNode;
class DocPara;
class FileDef;
class FTextStream;

/** Writes one documentation tree as the description markup of the XML export, straight
 *  into the compound file being written. Code found in the tree is highlighted into the
 *  code sink, which writes its lines into the same file. */
class XmlDocVisitor : public DocVisitor
{
public:
  XmlDocVisitor(FTextStream &t, CodeOutputInterface &ci);
  ~XmlDocVisitor() override;

  QVX_DOC_VISITOR_OPS(QVX_DOC_VISITOR_OVERRIDE)

private:
  void filter(const char *str);
  /** Writes " name="value"" with the value escaped for an attribute. */
  void attribute(const char *name, const char *value);
  /** Writes " name="file_1anchor"", or only the file when the anchor is empty. */
  void idAttribute(const char *name, const QCString &file, const QCString &anchor);
  void startLink(const QCString &ref, const QCString &file, const QCString &anchor);
  void endLink();
  void pushEnabled();
  void popEnabled();
  /** Highlights \a text with the parser for \a extension into the code sink. */
  void highlight(const char *extension, const QCString &context, const QCString &text,
                 bool isExample, const QCString &exampleFile, FileDef *fd = nullptr);
  /** A parameter's name or type node, written when it is a word or a linked word. */
  void writeParamWord(DocNode *n);

  FTextStream &m_t;
  CodeOutputInterface &m_ci;
  bool m_insidePre = false;
  bool m_insideHeading = false; ///< a line break there is a blank: a heading is one line
  bool m_hide = false;
  std::vector<bool> m_enabled;
  QCString m_langExt;
  /** A paragraph being written and whether its "<para>" is open: inherited documentation
   *  nests paragraphs in a paragraph, and those are written beside it instead. */
  struct ParaFrame
  {
    DocPara *para;
    bool open;
  };
  std::vector<ParaFrame> m_paras;
};

#endif
