#ifndef LATEXDOCVISITOR_H
#define LATEXDOCVISITOR_H

#include <vector>

#include "docvisitor.h"
#include "qcstring.h"

class CodeOutputInterface;
class DocNode;
class FTextStream;
template <class T> class DocOwnList;

/** Writes one documentation tree as LaTeX into the page being written; highlighted code goes
 *  to the code sink (the LaTeX generator itself). */
class LatexDocVisitor : public DocVisitor
{
public:
  LatexDocVisitor(FTextStream &t, CodeOutputInterface &ci, const char *langExt, bool insideTabbing);
  ~LatexDocVisitor() override;

  QVX_DOC_VISITOR_OPS(QVX_DOC_VISITOR_OVERRIDE)

  /** A row span still covering rows of the current table. */
  struct ActiveRowSpan
  {
    DocHtmlCell *cell; ///< the cell that opened it; the tree outlives the walk
    int rowSpan;       ///< rows still covered, this one included; inactive at 0 or less
    int colSpan;       ///< columns the opening cell spans
    int column;        ///< first column of the span, counted from 1
  };
  using RowSpanList = std::vector<ActiveRowSpan>;

private:
  void filter(const char *str);
  void startLink(const QCString &ref, const QCString &file, const QCString &anchor);
  void endLink(const QCString &ref, const QCString &file, const QCString &anchor);
  void startDotFile(const QCString &fileName, const QCString &width, const QCString &height,
                    bool hasCaption);
  void endDotFile(bool hasCaption);
  void startMscFile(const QCString &fileName, const QCString &width, const QCString &height,
                    bool hasCaption);
  void endMscFile(bool hasCaption);
  void writeMscFile(const QCString &baseName);
  void startFigure(const QCString &baseName, const QCString &width, const QCString &height,
                   bool hasCaption);
  void endFigure(bool hasCaption);
  /** The current table stands in a cell of another table. */
  bool insideOuterTable() const;
  void pushEnabled();
  void popEnabled();
  void escapeMakeIndexChars(const char *s);
  void writeParamWords(const DocOwnList<DocNode> &nodes, const char *separator);

  FTextStream &m_t;
  CodeOutputInterface &m_ci;
  bool m_insidePre = false;
  bool m_insideHeading = false; ///< a line break there is a blank: a heading is one line
  int m_listDepth = 0;          ///< quotations and lists (LaTeX's list environments) around
  bool m_captionFloats = false; ///< the current table is a float with its caption
  bool m_insideItem = false;
  bool m_hide = false;
  bool m_insideTabbing;
  bool m_insideTable = false;
  /** Inside a \\caption, a moving argument: links are their text alone, as nothing
   *  that makes a link survives being moved. */
  bool m_insideCaption = false;
  int m_numCols = 0;
  std::vector<bool> m_enabled;
  QCString m_langExt;
  RowSpanList m_rowSpans;
  int m_currentColumn = 0;
  bool m_inRowspan = false;
  bool m_inColspan = false;

  /** What a table inside a table cell hides of the table around it until it ends. */
  struct TableState
  {
    bool insideTable;
    int numCols;
    int currentColumn;
    bool inRowspan;
    bool inColspan;
    bool captionFloats;
    RowSpanList rowSpans;
  };
  std::vector<TableState> m_outerTables;
};

#endif
