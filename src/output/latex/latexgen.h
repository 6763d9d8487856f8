#ifndef LATEXGEN_H
#define LATEXGEN_H

#include "pendinggen.h"

class QFile;
class FTextStream;

/** Writes \a str to \a t with the LaTeX special characters escaped.
 *
 *  With \a insidePre only the characters that alltt still treats specially are escaped;
 *  otherwise every special character is, and hyphenation hints are added unless
 *  \a insideTabbing (where "\-" means something else). \a insideItem boxes brackets, which
 *  would otherwise end an item label. Runs that need no escaping are written in one go.
 */
void filterLatexString(FTextStream &t, const char *str, bool insideTabbing, bool insidePre,
                       bool insideItem);

/** Writes the Makefile of LATEX_OUTPUT for the DVI or the PDF route. */
void writeLatexMakefile();
/** There is no batch file on this platform: writes nothing. */
void writeMakeBat();
/** The preamble and the title page up to the title. */
void writeDefaultHeaderPart1(FTextStream &t);
/** The title page between the title and the generated-by phrase. */
void writeDefaultHeaderPart2(FTextStream &t);
/** The rest of the title page and the table of contents. */
void writeDefaultHeaderPart3(FTextStream &t);
/** The bibliography, the index and the end of the document. */
void writeDefaultFooter(FTextStream &t);
/** The built-in quorvex.sty, exactly as embedded. */
void writeDefaultStyleSheet(FTextStream &t);

/** The generator of the LaTeX output: refman.tex, quorvex.sty, the Makefile and one .tex
 *  file per page. It is also its own sink of highlighted source code. */
class LatexGenerator : public PendingGenerator<OutputGenerator::Latex>
{
public:
  LatexGenerator();
  ~LatexGenerator() override;

  /** Creates LATEX_OUTPUT (fatal when that fails), writes its Makefile and the
   *  sub-directories of CREATE_SUBDIRS. */
  static void init();
  static void writeHeaderFile(QFile &file);
  static void writeFooterFile(QFile &file);
  static void writeStyleSheetFile(QFile &file);

  void codify(const char *str) override;
  void docify(const char *str) override;
  void writeChar(char c) override;
  void writeString(const char *text) override;

  void startFile(const char *name, const char *manName, const char *title) override;
  void endFile() override;
  void startIndexSection(IndexSections is) override;
  void endIndexSection(IndexSections is) override;
  void writePageLink(const char *name, bool first) override;
  void startProjectNumber() override;
  void endProjectNumber() override {}
  void writeStyleInfo(int part) override;

  /** Writes the sort key of an index entry. */
  void escapeLabelName(const char *s);
  /** Writes the displayed text of an index entry, with makeindex's own characters quoted. */
  void escapeMakeIndexChars(const char *s);

  /** Writes the documentation tree \a n of \a ctx through a LatexDocVisitor. */
  void writeDoc(DocNode *n, Definition *ctx, MemberDef *md) override;

  // The remaining operations keep PendingGenerator's empty bodies.
  // not built yet: the LaTeX forms of links, anchors, titles, sections, index entries,
  // member lists, member documentation, parameters, code lines and graphs.

protected:
  int col = 0;                     ///< column inside highlighted code
  bool insideTabbing = false;      ///< a tabbing environment of a member summary is open
  bool firstDescItem = true;       ///< the next description item is the first one
  bool disableLinks = false;       ///< links are written as plain text
  QCString relPath;                ///< path from the current file back to the output root
  QCString sourceFileName;         ///< current file name without its directory
  int m_indent = 0;                ///< depth of the anonymous type scope being written
  bool templateMemberItem = false; ///< the item is a member's template-parameter line
  bool m_prettyCode;               ///< LATEX_SOURCE_CODE: source listings are written

private:
  // options of endIndexSection, read at its first call
  bool m_endOptionsRead = false;
  bool m_sourceBrowser = false;
  QCString m_latexHeader;
  QCString m_latexFooter;
};

#endif
