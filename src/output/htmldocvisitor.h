#ifndef HTMLDOCVISITOR_H
#define HTMLDOCVISITOR_H

#include <vector>

#include "docvisitor.h"
#include "qcstring.h"

class CodeOutputInterface;
class Definition;
class DocNode;
class FileDef;
class FTextStream;
class HtmlAttribList;
class MemberDef;

/** Writes a documentation tree as an HTML fragment into the stream of the page being
 *  written; highlighted code goes to the code sink. */
class HtmlDocVisitor : public DocVisitor
{
public:
  /** With \a insideParagraph the caller has a paragraph open: a one-line text written in it
   *  ends it before a block and restarts it after. */
  HtmlDocVisitor(FTextStream &t, CodeOutputInterface &ci, Definition *ctx, MemberDef *md,
                 bool insideParagraph = false);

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
  int suspendStyles();
  void resumeStyles(int block);
  void closeStylesAbove(size_t frame, size_t index, int block);
  void closeParagraph();
  void reopenParagraph(DocNode *n);
  void styleStart(DocStyleChange *s, const char *tag, bool block);
  void styleEnd(DocStyleChange *s, const char *tag, bool block);
  void updateInsidePre();
  void highlight(const QCString &lang, const QCString &context, const QCString &text,
                 bool isExample, const QCString &exampleFile, FileDef *fd, bool inlineFragment,
                 bool lineNumbers, DocNode *block);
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

  /** An inline style or a block style change whose start tag has been written. */
  struct OpenStyle
  {
    int style;        //!< a DocStyleChange::Style
    const char *tag;  //!< the element written for it
    QCString attribs; //!< its attributes, as written at its start
    bool shown;       //!< its start tag is open in the output
    int suspendedBy;  //!< the block that closed it for a while, 0 when none
    int block;        //!< for pre, div and center: the block it counts as
  };
  /** A paragraph being written, with the styles started inside it. */
  struct ParaFrame
  {
    DocPara *para; //!< null for the text outside every paragraph
    bool open;     //!< its "<p>" has been written and not closed yet
    std::vector<OpenStyle> styles;
  };
  std::vector<ParaFrame> m_paras;
  /** Blocks that closed the styles open before them, to reopen those after them. */
  std::vector<std::pair<DocNode *, int>> m_blocks;
  int m_blockCount = 0;
  bool m_callerParagraph;    // the caller's paragraph is open around the text
  bool m_callerOpen = false; // ... and this tree is written in it
};

/** The attributes with a non-empty value as ` name="value"` pieces, values escaped. */
QCString htmlAttribsToString(const HtmlAttribList &attribs);
/** True for the nodes written as HTML blocks, which close and reopen a paragraph. */
bool mustBeOutsideParagraph(DocNode *n);
/** A word as an anchor name: bytes other than letters, digits, "-", "." and "_" become ":"
 *  and two lower-case hex digits. */
QCString convertIndexWordToAnchor(const QCString &word);

#endif
