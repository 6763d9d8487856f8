#ifndef DOCBOOKDOCVISITOR_H
#define DOCBOOKDOCVISITOR_H

#include <utility>
#include <vector>

#include "docvisitor.h"
#include "qcstring.h"

class CodeOutputInterface;
class DocNode;
class FileDef;
class FTextStream;

/** Writes one documentation tree as DocBook markup, straight into the DocBook file being
 *  written. Code found in the tree is highlighted into the code sink, which writes its
 *  program-listing lines into the same file. Graphs and charts are drawn into DOCBOOK_OUTPUT
 *  while the tree is written, and images are copied there. */
class DocbookDocVisitor : public DocVisitor
{
public:
  DocbookDocVisitor(FTextStream &t, CodeOutputInterface &ci);
  ~DocbookDocVisitor() override;

  QVX_DOC_VISITOR_OPS(QVX_DOC_VISITOR_OVERRIDE)

private:
  void filter(const char *str);
  /** Writes " name="value"" with the value escaped for an attribute. */
  void attribute(const char *name, const char *value);
  /** Writes " name="id"" for the id of \a anchor in \a file; every id and link target of
   *  this visitor is formed here. The "_1" between them is left out for an empty anchor
   *  unless \a alwaysSeparate. */
  void idAttribute(const char *name, const QCString &file, const QCString &anchor,
                   bool alwaysSeparate = false);
  /** True when a link to \a file of the tag file \a ref can be written: the target was
   *  found, and it lies in this documentation rather than another project's. */
  static bool linkable(const QCString &ref, const QCString &file);
  void startLink(const QCString &file, const QCString &anchor);
  void endLink();
  /** Ends the blocks of a list item; an \a empty item gets an empty paragraph. */
  void endItemBlocks(bool empty);
  void pushEnabled();
  void popEnabled();
  /** Highlights \a text with the parser for \a extension into the code sink. */
  void highlight(const char *extension, const QCString &context, const QCString &text,
                 bool isExample, const QCString &exampleFile, FileDef *fd = nullptr);
  /** A parameter's name node, written when it is a word or a linked word. */
  void writeParamWord(DocNode *n);
  /** The opening lines of a parameter table titled \a title. */
  void startParamTable(const char *title);

  // graphs and charts: the path arguments are absolute
  void writeDotFile(const QCString &baseName);
  void writeMscFile(const QCString &baseName);
  void startDotFile(const QCString &fileName, const QCString &width, const QCString &height,
                    bool hasCaption);
  void endDotFile(bool hasCaption);
  void startMscFile(const QCString &fileName, const QCString &width, const QCString &height,
                    bool hasCaption);
  void endMscFile(bool hasCaption);
  /** Opens the figure of a graph or chart file drawn as \a baseName + "." + \a extension. */
  void startDiagramFigure(const QCString &baseName, const char *extension, const QCString &width,
                          const QCString &height, bool hasCaption);
  void endDiagramFigure(bool hasCaption);
  /** The imagedata line of an inline graph or chart drawn as \a baseName + "." + \a extension. */
  void writeInlineImageData(const QCString &baseName, const char *extension);

  FTextStream &m_t;
  CodeOutputInterface &m_ci;
  bool m_insidePre = false;
  bool m_insideHeading = false; ///< a line break there is a blank: a heading is one line
  int m_inlineStyles = 0; // inline style elements open around the text being written
  int m_scripts = 0;      // sub- and superscripts open around the text being written
  int m_codes = 0;        // code elements open around the text being written
  int m_replaceables = 0; // replaceables open around the text being written
  /** How an open bold, italic or code style was written, so its end matches. */
  enum class InlineShape
  {
    None,
    Element,
    Phrase,
    Replaceable
  };
  /** The bold, italic and code styles open, outermost first, with how each was written; a
   *  style may be open inside itself. */
  std::vector<std::pair<int, InlineShape>> m_openInline;
  void writeInlineStart(int style, InlineShape shape);
  void writeInlineEnd(int style, InlineShape shape);
  /** Ends the open styles before a block and starts them again after it. */
  void suspendInline();
  void resumeInline();
  bool m_hide = false;
  std::vector<bool> m_enabled;
  QCString m_langExt;
  /** DOCBOOK_OUTPUT as an absolute path: the graph tools may run in another directory. */
  QCString m_outputDir;
  /** Per open section: whether its start tag was written, so its end matches. */
  std::vector<bool> m_sectionWritten;
  /** Per open description list: whether a "varlistentry" waits for its "listitem". */
  std::vector<bool> m_descEntryOpen;
};

#endif
