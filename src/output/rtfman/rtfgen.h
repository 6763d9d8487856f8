#ifndef RTFGEN_H
#define RTFGEN_H

#include "outputgen.h"

class QFile;

/** The current local date and time as RTF time control words ("\yr2026\mo12..."). */
QCString dateToRTFDateString();

/** The generator of the RTF output: one RTF file per page in RTF_OUTPUT, each with the same
 *  document header, its paragraphs formatted through the styles of rtfstyle.h. It is also its
 *  own sink of highlighted source code. */
class RTFGenerator : public TypedOutputGenerator<OutputGenerator::RTF>
{
public:
  RTFGenerator();
  ~RTFGenerator() override;

  /** Writes the commented style-sheet template to the open \a file. */
  static void writeStyleSheetFile(QFile &file);
  /** Writes the commented extensions template to the open \a file. */
  static void writeExtensionsFile(QFile &file);
  /** Once per run: creates RTF_OUTPUT (fatal when that fails), loads the styles, the user's
   *  style sheet and extensions, and makes the CREATE_SUBDIRS sub-directories. */
  static void init();
  /** Orders the styles of rtf_Style by number for the style sheet of every file's header,
   *  reporting each number that two styles share; init does this after loading the styles. */
  static void prepareStyleSheet();
  /** Merges the master document \a name of the output directory \a path with every part
   *  its include fields name, converting the text to the output language's code page, and
   *  replaces it by the merged document. False, with the master and the parts kept, when
   *  the merge fails. */
  static bool preProcessFileInplace(const char *path, const char *name);

  // --- the file frame
  void startFile(const char *name, const char *manName, const char *title) override;
  void endFile() override;
  void startProjectNumber() override;
  void endProjectNumber() override {}
  void writeStyleInfo(int) override {}

  // --- the master document
  void startIndexSection(IndexSections is) override;
  void endIndexSection(IndexSections is) override;
  void writePageLink(const char *name, bool first) override;
  void lastIndexPage() override;

  // --- code fragments and the code sink
  void writeCodeLink(const char *ref, const char *file, const char *anchor, const char *name,
                     const char *tooltip) override;
  void writeLineNumber(const char *ref, const char *file, const char *anchor,
                       int lineNumber) override;
  void startCodeLine(bool) override { col = 0; }
  void endCodeLine() override { lineBreak(nullptr); }
  void startCodeAnchor(const char *) override {}
  void endCodeAnchor() override {}
  void startFontClass(const char *) override {}
  void endFontClass() override {}
  void writeCodeAnchor(const char *) override {}
  void setCurrentDoc(Definition *, const char *, bool) override {}
  void addWord(const char *, bool) override {}
  void startCodeFragment() override;
  void endCodeFragment() override;

  // --- diagrams and graphs
  void startClassDiagram() override {}
  void endClassDiagram(const ClassDiagram &d, const char *fileName, const char *name) override;
  void startDotGraph() override {}
  void endDotGraph(const DotClassGraph &g) override;
  void startInclDepGraph() override {}
  void endInclDepGraph(const DotInclDepGraph &g) override;
  void startGroupCollaboration() override {}
  void endGroupCollaboration(const DotGroupCollaboration &) override {}
  void startCallGraph() override {}
  void endCallGraph(const DotCallGraph &g) override;
  void startDirDepGraph() override {}
  void endDirDepGraph(const DotDirDeps &g) override;
  void writeGraphicalHierarchy(const DotGfxHierarchyTable &) override {}

  // --- documentation blocks
  void startSimpleSect(SectionTypes, const char *file, const char *anchor,
                       const char *title) override;
  void endSimpleSect() override { endTitledBlock(); }
  void startParamList(ParamListTypes, const char *title) override;
  void endParamList() override { endTitledBlock(); }
  void startConstraintList(const char *header) override;
  void startConstraintParam() override { startEmphasis(); }
  void endConstraintParam() override;
  void startConstraintType() override { startEmphasis(); }
  void endConstraintType() override;
  void startConstraintDocs() override {}
  void endConstraintDocs() override { newParagraph(); }
  void endConstraintList() override { endTitledBlock(); }
  void startDescTable(const char *title) override;
  void endDescTable() override;
  void startDescTableTitle() override;
  void endDescTableTitle() override;
  void startDescTableData() override { m_omitParagraph = false; }
  void endDescTableData() override;
  void writeDoc(DocNode *n, Definition *ctx, MemberDef *md) override;

  /** The document header every file begins with; leaves the document group open. */
  void beginRTFDocument();
  /** A new chapter: a page break (or a ruler with COMPACT_RTF) and the Heading1 style. */
  void beginRTFChapter();
  /** A new section: a page break (or a ruler with COMPACT_RTF) and the Heading2 style. */
  void beginRTFSection();

  // --- text and paragraphs
  void codify(const char *str) override;
  void docify(const char *str) override;
  void writeChar(char c) override;
  void writeString(const char *text) override;
  void startParagraph() override;
  void endParagraph() override;
  void lineBreak(const char *style) override;
  void writeNonBreakableSpace(int) override;
  void startTextBlock(bool dense) override;
  void endTextBlock(bool) override;
  void startIndent() override;
  void endIndent() override;

  // --- fonts
  void startBold() override { t << "{\\b "; }
  void endBold() override { t << "}"; }
  void startEmphasis() override { t << "{\\i "; }
  void endEmphasis() override { t << "}"; }
  void startTypewriter() override { t << "{\\f2 "; }
  void endTypewriter() override { t << "}"; }
  void startSmall() override { t << "{\\sub "; }
  void endSmall() override { t << "}"; }
  void startCenter() override;
  void endCenter() override { t << "}"; }

  // --- rulers
  void writeRuler() override { rtfwriteRuler_thin(); }
  void rtfwriteRuler_thin();
  void rtfwriteRuler_thick();
  void rtfwriteRuler_emboss();

  // --- item and description lists
  void startItemList() override;
  void startItemListItem() override;
  void endItemListItem() override {}
  void endItemList() override;
  void startDescription() override;
  void endDescription() override;
  void startDescItem() override;
  void startDescForItem() override {}
  void endDescForItem() override {}
  void endDescItem() override;

  // --- links, anchors and index entries
  void writeAnchor(const char *fileName, const char *name) override;
  /** A field showing the page number of the bookmark of link key \a label. */
  void writeRTFReference(const char *label);
  void addIndexItem(const char *s1, const char *s2) override;
  void startTextLink(const char *file, const char *anchor) override;
  void endTextLink() override;
  void writeObjectLink(const char *ref, const char *file, const char *anchor,
                       const char *name) override;
  void startHtmlLink(const char *url) override;
  void endHtmlLink() override;
  void startPageRef() override;
  void endPageRef(const char *c, const char *a) override;

  // --- index lists
  void startIndexList() override;
  void endIndexList() override;
  void startIndexListItem() override {}
  void endIndexListItem() override;
  void startIndexItem(const char *ref, const char *f) override;
  void endIndexItem(const char *ref, const char *f) override;
  void startIndexKey() override { t << "{\\b "; }
  void endIndexKey() override {}
  void startIndexValue(bool hasBrief) override;
  void endIndexValue(const char *name, bool hasBrief) override;
  void writeStartAnnoItem(const char *kind, const char *f, const char *path,
                          const char *name) override;
  void writeEndAnnoItem(const char *name) override;

  // --- titles, headings and sections
  void startTitle() override;
  void endTitle() override {}
  void startTitleHead(const char *fileName) override;
  void endTitleHead(const char *fileName, const char *name) override;
  void startGroupHeader(int extraIndentLevel) override;
  void endGroupHeader(int extraIndentLevel) override;
  void startSubsection() override;
  void endSubsection() override;
  void startSubsubsection() override;
  void endSubsubsection() override;
  void startSection(const char *lab, const char *title, SectionInfo::SectionType type) override;
  void endSection(const char *lab, SectionInfo::SectionType type) override;

  // --- navigation and layout of other formats: nothing in RTF
  void writeSearchInfo() override {}
  void writeFooter(const char *) override {}
  void startQuickIndices() override {}
  void endQuickIndices() override {}
  void writeSplitBar(const char *) override {}
  void writeNavigationPath(const char *) override {}
  void writeLogo() override {}
  void writeQuickLinks(bool, HighlightedItem, const char *) override {}
  void writeSummaryLink(const char *, const char *, const char *, bool) override {}
  void startContents() override {}
  void endContents() override {}
  void startHeaderSection() override {}
  void endHeaderSection() override {}

  // --- member lists and declarations
  void startMemberList() override;
  void endMemberList() override;
  void startMemberItem(const char *anchor, int annoType, const char *inheritId) override;
  void endMemberItem() override;
  void startMemberDescription(const char *anchor, const char *inheritId) override;
  void endMemberDescription() override;
  void startMemberSubtitle() override;
  void endMemberSubtitle() override;
  void startMemberHeader(const char *) override { startGroupHeader(0); }
  void endMemberHeader() override { endGroupHeader(0); }
  void startMemberGroupHeader(bool hasHeader) override;
  void endMemberGroupHeader() override;
  void startMemberGroupDocs() override { startEmphasis(); }
  void endMemberGroupDocs() override;
  void startMemberGroup() override;
  void endMemberGroup(bool hasHeader) override;

  // --- member documentation
  void startMemberDoc(const char *clname, const char *memname, const char *anchor,
                      const char *title, bool showInline) override;
  void endMemberDoc(bool hasArgs) override;
  void startQuorAnchor(const char *, const char *, const char *, const char *,
                       const char *) override
  {
  }
  void endQuorAnchor(const char *fName, const char *anchor) override;
  void startInlineHeader() override;
  void endInlineHeader() override;
  void startParameterType(bool first, const char *key) override;
  void endParameterType() override { t << " "; }
  void exceptionEntry(const char *prefix, bool closeBracket) override;
  void startLabels() override {}
  void writeLabel(const char *l, bool isLast) override;
  void endLabels() override {}

  // --- field tables
  void startMemberDocSimple() override;
  void endMemberDocSimple() override;
  void startInlineMemberType() override { t << "{\\qr "; }
  void endInlineMemberType() override { t << "\\cell }"; }
  void startInlineMemberName() override { t << "{"; }
  void endInlineMemberName() override { t << "\\cell }"; }
  void startInlineMemberDoc() override { t << "{"; }
  void endInlineMemberDoc() override;

  // --- parts of the member layout of other formats: nothing in RTF
  void startMemberSections() override {}
  void endMemberSections() override {}
  void startMemberDocList() override {}
  void endMemberDocList() override {}
  void startAnonTypeScope(int) override {}
  void endAnonTypeScope(int) override {}
  void startMemberTemplateParams() override {}
  void endMemberTemplateParams(const char *, const char *) override {}
  void insertMemberAlign(bool) override {}
  void startMemberDeclaration() override {}
  void endMemberDeclaration(const char *, const char *) override {}
  void writeInheritedSectionTitle(const char *, const char *, const char *, const char *,
                                  const char *, const char *) override
  {
  }
  void startMemberDocPrefixItem() override {}
  void endMemberDocPrefixItem() override {}
  void startMemberDocName(bool) override {}
  void endMemberDocName() override {}
  void startParameterList(bool) override {}
  void endParameterList() override {}
  void startParameterName(bool) override {}
  void endParameterName(bool, bool, bool) override {}
  void writeLatexSpacing() override {}
  void writeSynopsis() override {}

  /** A paragraph break, unless one has just been written. */
  void newParagraph();
  void incrementIndentLevel();
  void decrementIndentLevel();

  // the reference of the per-level style of the current indentation level
  const char *rtf_CList_DepthStyle();
  const char *rtf_LCList_DepthStyle();
  const char *rtf_BList_DepthStyle();
  const char *rtf_EList_DepthStyle();
  const char *rtf_DList_DepthStyle();
  const char *rtf_Code_DepthStyle();

protected:
  /** The reference of style \a name; empty when the dictionary has no such style. */
  static const char *styleReference(const char *name);

  int col = 0;                  ///< column of the code being written, for tab expansion
  int m_listLevel = 0;          ///< indentation level, 0 to rtf_maxIndentLevels - 1
  bool m_omitParagraph = false; ///< a paragraph has just ended: no break before the next
  QCString relPath;             ///< path from the current file back to the output root
  QCString m_fileBase;          ///< the name given to startFile, without ".rtf"

private:
  const char *depthStyle(const char *base) const;
  /** The opening of a block with a bold title; \a writeTitle writes the title. */
  template <class WriteTitle> void startTitledBlock(WriteTitle writeTitle);
  void endTitledBlock();
  /** The centred field that shows the picture \a fileName of the output directory. */
  void writePictureBlock(const QCString &fileName);
  /** The picture block of the graph file \a baseName in DOT_IMAGE_FORMAT. */
  void writeGraphPicture(const QCString &baseName);
  /** A hidden table-of-contents entry for \a text, escaped when \a escape is set. */
  void writeTocEntry(const QCString &text, bool escape);
  /** The title page and the table of contents of the master document. */
  void writeTitlePage();
  int m_tabSize; ///< TAB_SIZE
};

#endif
