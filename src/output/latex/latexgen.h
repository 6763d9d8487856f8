#ifndef LATEXGEN_H
#define LATEXGEN_H

#include "outputgen.h"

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

/** \a str as LaTeX text, escaped as filterLatexString escapes running text. */
QCString latexFilteredText(const char *str);

/** Writes \a url as the target of an \\href: "#" and "%" escaped, which the link needs when
 *  it stands in the argument of another command, as a brief text in the class list does. */
void writeLatexHrefUrl(FTextStream &t, const char *url);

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
class LatexGenerator : public TypedOutputGenerator<OutputGenerator::Latex>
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

  /** Writes the sort key of an index entry. */
  void escapeLabelName(const char *s);
  /** Writes the displayed text of an index entry, with makeindex's own characters quoted. */
  void escapeMakeIndexChars(const char *s);

  /** Writes the documentation tree \a n of \a ctx through a LatexDocVisitor. */
  void writeDoc(DocNode *n, Definition *ctx, MemberDef *md) override;

  // --- highlighted code
  void codify(const char *str) override;
  void writeCodeLink(const char *ref, const char *file, const char *anchor, const char *name,
                     const char *tooltip) override;
  void writeLineNumber(const char *ref, const char *file, const char *anchor, int l) override;
  void startCodeLine(bool) override { col = 0; }
  void endCodeLine() override { codify("\n"); }
  void startCodeAnchor(const char *name) override;
  void endCodeAnchor() override {}
  void startFontClass(const char *name) override;
  void endFontClass() override;
  void writeCodeAnchor(const char *) override {}
  void setCurrentDoc(Definition *, const char *, bool) override {}
  void addWord(const char *, bool) override {}

  // --- running text
  void startItemList() override;
  void startItemListItem() override;
  void endItemListItem() override {}
  void endItemList() override;
  void docify(const char *str) override;
  void writeChar(char c) override;
  void writeString(const char *text) override;
  void startParagraph() override;
  void endParagraph() override;
  void writeObjectLink(const char *ref, const char *file, const char *anchor,
                       const char *text) override;
  void startHtmlLink(const char *url) override;
  void endHtmlLink() override;
  void startBold() override;
  void endBold() override;
  void startTypewriter() override;
  void endTypewriter() override;
  void startEmphasis() override;
  void endEmphasis() override;
  void startCodeFragment() override;
  void endCodeFragment() override;
  void writeRuler() override;
  void startDescription() override;
  void endDescription() override;
  void startDescItem() override;
  void startDescForItem() override;
  void endDescForItem() override {}
  void endDescItem() override;
  void startCenter() override;
  void endCenter() override;
  void startSmall() override;
  void endSmall() override;
  void startSimpleSect(SectionTypes type, const char *file, const char *anchor,
                       const char *title) override;
  void endSimpleSect() override;
  void startParamList(ParamListTypes type, const char *title) override;
  void endParamList() override;
  void startTitle() override;
  void endTitle() override;
  void writeAnchor(const char *fName, const char *name) override;
  void startSection(const char *lab, const char *title, SectionInfo::SectionType type) override;
  void endSection(const char *lab, SectionInfo::SectionType type) override;
  void lineBreak(const char *style) override;
  void addIndexItem(const char *s1, const char *s2) override;
  void writeNonBreakableSpace(int n) override;
  void startDescTable(const char *title) override;
  void endDescTable() override;
  void startDescTableTitle() override;
  void endDescTableTitle() override;
  void startDescTableData() override {}
  void endDescTableData() override {}
  void startTextLink(const char *file, const char *anchor) override;
  void endTextLink() override;
  void startPageRef() override;
  void endPageRef(const char *clname, const char *anchor) override;
  void startSubsection() override;
  void endSubsection() override;
  void startSubsubsection() override;
  void endSubsubsection() override;

  // --- pages
  void startFile(const char *name, const char *manName, const char *title) override;
  void writeSearchInfo() override {}
  void writeFooter(const char *) override {}
  void endFile() override;
  void startIndexSection(IndexSections is) override;
  void endIndexSection(IndexSections is) override;
  void writePageLink(const char *name, bool first) override;
  void startProjectNumber() override;
  void endProjectNumber() override {}
  void writeStyleInfo(int part) override;
  void startTitleHead(const char *fileName) override;
  void endTitleHead(const char *fileName, const char *name) override;
  void startIndexListItem() override {}
  void endIndexListItem() override {}
  void startIndexList() override;
  void endIndexList() override;
  void startIndexKey() override;
  void endIndexKey() override {}
  void startIndexValue(bool hasBrief) override;
  void endIndexValue(const char *name, bool hasBrief) override;
  void startIndexItem(const char *ref, const char *file) override;
  void endIndexItem(const char *ref, const char *file) override;
  void startGroupHeader(int extraIndentLevel) override;
  void endGroupHeader(int extraIndentLevel) override;
  void startMemberSections() override {}
  void endMemberSections() override {}
  void startHeaderSection() override {}
  void endHeaderSection() override {}
  void startMemberHeader(const char *anchor) override;
  void endMemberHeader() override;
  void startMemberSubtitle() override {}
  void endMemberSubtitle() override {}
  void startMemberDocList() override {}
  void endMemberDocList() override {}
  void startMemberList() override;
  void endMemberList() override;
  void startInlineHeader() override;
  void endInlineHeader() override;
  void startAnonTypeScope(int indent) override;
  void endAnonTypeScope(int indent) override;
  void startMemberItem(const char *anchor, int annoType, const char *inheritId) override;
  void endMemberItem() override;
  void startMemberTemplateParams() override;
  void endMemberTemplateParams(const char *anchor, const char *inheritId) override;
  void startMemberGroupHeader(bool hasHeader) override;
  void endMemberGroupHeader() override;
  void startMemberGroupDocs() override;
  void endMemberGroupDocs() override;
  void startMemberGroup() override {}
  void endMemberGroup(bool hasHeader) override;
  void insertMemberAlign(bool) override {}
  void startMemberDoc(const char *clname, const char *memname, const char *anchor,
                      const char *title, bool showInline) override;
  void endMemberDoc(bool hasArgs) override;
  void startQuorAnchor(const char *fName, const char *manName, const char *anchor, const char *name,
                       const char *args) override;
  void endQuorAnchor(const char *fName, const char *anchor) override;
  void writeLatexSpacing() override;
  void writeStartAnnoItem(const char *kind, const char *file, const char *path,
                          const char *name) override;
  void writeEndAnnoItem(const char *name) override;
  void startMemberDescription(const char *anchor, const char *inheritId) override;
  void endMemberDescription() override;
  void startMemberDeclaration() override {}
  void endMemberDeclaration(const char *, const char *) override {}
  void writeInheritedSectionTitle(const char *, const char *, const char *, const char *,
                                  const char *, const char *) override
  {
  }
  void startIndent() override {}
  void endIndent() override {}
  void writeSynopsis() override {}
  void startClassDiagram() override {}
  void endClassDiagram(const ClassDiagram &d, const char *fileName, const char *name) override;
  void startDotGraph() override;
  void endDotGraph(const DotClassGraph &g) override;
  void startInclDepGraph() override {}
  void endInclDepGraph(const DotInclDepGraph &g) override;
  void startGroupCollaboration() override {}
  void endGroupCollaboration(const DotGroupCollaboration &g) override;
  void startCallGraph() override {}
  void endCallGraph(const DotCallGraph &g) override;
  void startDirDepGraph() override {}
  void endDirDepGraph(const DotDirDeps &g) override;
  void writeGraphicalHierarchy(const DotGfxHierarchyTable &) override {}
  void startQuickIndices() override {}
  void endQuickIndices() override {}
  void writeSplitBar(const char *) override {}
  void writeNavigationPath(const char *) override {}
  void writeLogo() override {}
  void writeQuickLinks(bool, HighlightedItem, const char *) override {}
  void writeSummaryLink(const char *, const char *, const char *, bool) override {}
  void startContents() override {}
  void endContents() override {}
  void startTextBlock(bool) override {}
  void endTextBlock(bool) override {}
  void lastIndexPage() override {}
  void startMemberDocPrefixItem() override {}
  void endMemberDocPrefixItem() override {}
  void startMemberDocName(bool) override {}
  void endMemberDocName() override {}
  void startParameterType(bool first, const char *key) override;
  void endParameterType() override;
  void startParameterName(bool) override;
  void endParameterName(bool last, bool emptyList, bool closeBracket) override;
  void startParameterList(bool openBracket) override;
  void endParameterList() override {}
  void exceptionEntry(const char *prefix, bool closeBracket) override;
  void startConstraintList(const char *header) override;
  void startConstraintParam() override;
  void endConstraintParam() override {}
  void startConstraintType() override;
  void endConstraintType() override;
  void startConstraintDocs() override {}
  void endConstraintDocs() override {}
  void endConstraintList() override;
  void startMemberDocSimple() override;
  void endMemberDocSimple() override;
  void startInlineMemberType() override {}
  void endInlineMemberType() override;
  void startInlineMemberName() override {}
  void endInlineMemberName() override;
  void startInlineMemberDoc() override {}
  void endInlineMemberDoc() override;
  void startLabels() override;
  void writeLabel(const char *l, bool isLast) override;
  void endLabels() override {}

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
  // options that do not change during a run, read when the generator is made
  bool m_hyperlinks;    ///< PDF_HYPERLINKS: links are written as \hyperlink and \href
  bool m_pdfTargets;    ///< PDF_HYPERLINKS with USE_PDFLATEX: \hypertarget anchors
  bool m_compactMember; ///< COMPACT_LATEX for the headings of member documentation
  // options of endIndexSection, read at its first call
  bool m_endOptionsRead = false;
  bool m_sourceBrowser = false;
  QCString m_latexHeader;
  QCString m_latexFooter;
  /** The first bytes of a character that a codify call ended in; the next call completes it. */
  QCString m_pendingCodeBytes;
  /** Writes bytes left by codify that no codify completed, as they are. */
  void flushPendingCode();
};

#endif
