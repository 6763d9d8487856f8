#ifndef MANGEN_H
#define MANGEN_H

#include "outputgen.h"

/** The man section the pages go to, from MAN_EXTENSION: "3" when it is empty or just ".",
 *  without a leading dot, and with "3" in front unless it begins with a digit 1 to 8. */
QCString getExtension();

/** The file name of the man page \a name: characters that troff or the shell treat specially
 *  become "_" ("::" one "_"), and "." + the section is appended unless the name ends with it.
 *  A null name gives "noname". */
QCString buildFileName(const char *name);

/** The troff text of a character that cannot be written as itself: a backslash (written as
 *  the printable escape character, which stays one inside macro arguments too), and a dot or
 *  an apostrophe, which start a request at a line start. In documentation text a double quote
 *  (which would end a quoted macro argument) becomes the special character "\(dq", which
 *  prints as that quote; in \a code text it stays.
 *  A control character no output keeps (isDroppedControlChar) gives the empty text. Null for
 *  every other character. */
const char *manEscape(char c, bool code);

/** The generator of the man pages: one troff page per compound or page in MAN_OUTPUT/man<section>,
 *  and with MAN_LINKS a one-line page per documented member that refers to its page. It is also
 *  its own sink of highlighted source code.
 *
 *  The generator keeps no model of the page; it writes troff as the operations arrive and keeps
 *  a few flags about how the stream ends, so that every request starts on a line of its own and
 *  a paragraph break is not repeated. */
class ManGenerator : public TypedOutputGenerator<OutputGenerator::Man>
{
public:
  ManGenerator();
  ~ManGenerator() override;

  /** Creates MAN_OUTPUT and its section directory; either failing ends the run. */
  static void init();

  /** Writes the documentation tree \a n of \a ctx through a ManDocVisitor. */
  void writeDoc(DocNode *n, Definition *ctx, MemberDef *md) override;

  /** A paragraph break, unless one is in effect already. */
  void newParagraph();

  // --- highlighted code
  void codify(const char *text) override;
  void writeCodeLink(const char *ref, const char *file, const char *anchor, const char *name,
                     const char *tooltip) override;
  void writeLineNumber(const char *ref, const char *file, const char *anchor, int l) override;
  void startCodeLine(bool) override {}
  void endCodeLine() override;
  void startCodeAnchor(const char *) override {}
  void endCodeAnchor() override {}
  void startFontClass(const char *) override {}
  void endFontClass() override {}
  void writeCodeAnchor(const char *) override {}
  void setCurrentDoc(Definition *, const char *, bool) override {}
  void addWord(const char *, bool) override {}

  // --- running text
  void startItemList() override {}
  void startItemListItem() override;
  void endItemListItem() override {}
  void endItemList() override { newParagraph(); }
  void docify(const char *text) override;
  void writeChar(char c) override;
  void writeString(const char *text) override { docify(text); }
  void startParagraph() override { newParagraph(); }
  void endParagraph() override {}
  void writeObjectLink(const char *ref, const char *file, const char *anchor,
                       const char *name) override;
  void startHtmlLink(const char *) override {}
  void endHtmlLink() override {}
  void startBold() override { font("\\fB"); }
  void endBold() override { font("\\fP"); }
  void startTypewriter() override { font("\\fC"); }
  void endTypewriter() override { font("\\fP"); }
  void startEmphasis() override { font("\\fI"); }
  void endEmphasis() override { font("\\fP"); }
  void startCodeFragment() override;
  void endCodeFragment() override;
  void writeRuler() override {}
  void startDescription() override {}
  void endDescription() override {}
  void startDescItem() override;
  void startDescForItem() override;
  void endDescForItem() override {}
  void endDescItem() override;
  void startCenter() override {}
  void endCenter() override {}
  void startSmall() override {}
  void endSmall() override {}
  void startSimpleSect(SectionTypes type, const char *file, const char *anchor,
                       const char *title) override;
  void endSimpleSect() override {}
  void startParamList(ParamListTypes type, const char *title) override;
  void endParamList() override {}
  void startTitle() override;
  void endTitle() override;
  void writeAnchor(const char *, const char *) override {}
  void startSection(const char *lab, const char *title, SectionInfo::SectionType type) override;
  void endSection(const char *lab, SectionInfo::SectionType type) override;
  void lineBreak(const char *style) override;
  void addIndexItem(const char *, const char *) override {}
  void writeNonBreakableSpace(int n) override;
  void startDescTable(const char *title) override;
  void endDescTable() override;
  void startDescTableTitle() override;
  void endDescTableTitle() override;
  void startDescTableData() override;
  void endDescTableData() override {}
  void startTextLink(const char *, const char *) override {}
  void endTextLink() override {}
  void startPageRef() override {}
  void endPageRef(const char *, const char *) override {}
  void startSubsection() override;
  void endSubsection() override;
  void startSubsubsection() override;
  void endSubsubsection() override;

  // --- pages
  void startFile(const char *name, const char *manName, const char *title) override;
  void writeSearchInfo() override {}
  void writeFooter(const char *) override {}
  void endFile() override;
  void startIndexSection(IndexSections) override {}
  void endIndexSection(IndexSections) override {}
  void writePageLink(const char *, bool) override {}
  void startProjectNumber() override {}
  void endProjectNumber() override {}
  void writeStyleInfo(int) override {}
  void startTitleHead(const char *) override {}
  void endTitleHead(const char *fileName, const char *name) override;
  void startIndexListItem() override {}
  void endIndexListItem() override {}
  void startIndexList() override {}
  void endIndexList() override { newParagraph(); }
  void startIndexKey() override {}
  void endIndexKey() override {}
  void startIndexValue(bool) override {}
  void endIndexValue(const char *, bool) override {}
  void startIndexItem(const char *, const char *) override {}
  void endIndexItem(const char *, const char *) override {}
  void startGroupHeader(int extraIndentLevel) override;
  void endGroupHeader(int extraIndentLevel) override;
  void startMemberSections() override {}
  void endMemberSections() override {}
  void startHeaderSection() override {}
  void endHeaderSection() override;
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
  void startAnonTypeScope(int indentLevel) override;
  void endAnonTypeScope(int indentLevel) override;
  void startMemberItem(const char *anchor, int annoType, const char *inheritId) override;
  void endMemberItem() override;
  void startMemberTemplateParams() override {}
  void endMemberTemplateParams(const char *, const char *) override {}
  void startMemberGroupHeader(bool hasHeader) override;
  void endMemberGroupHeader() override;
  void startMemberGroupDocs() override {}
  void endMemberGroupDocs() override;
  void startMemberGroup() override;
  void endMemberGroup(bool hasHeader) override;
  void insertMemberAlign(bool) override {}
  void startMemberDoc(const char *clname, const char *memname, const char *anchor,
                      const char *title, bool showInline) override;
  void endMemberDoc(bool hasArgs) override;
  void startQuorAnchor(const char *fName, const char *manName, const char *anchor, const char *name,
                       const char *args) override;
  void endQuorAnchor(const char *, const char *) override {}
  void writeLatexSpacing() override {}
  void writeStartAnnoItem(const char *, const char *, const char *, const char *) override {}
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
  void writeSynopsis() override;
  // man pages carry no pictures
  void startClassDiagram() override {}
  void endClassDiagram(const ClassDiagram &, const char *, const char *) override {}
  void startDotGraph() override {}
  void endDotGraph(const DotClassGraph &) override {}
  void startInclDepGraph() override {}
  void endInclDepGraph(const DotInclDepGraph &) override {}
  void startGroupCollaboration() override {}
  void endGroupCollaboration(const DotGroupCollaboration &) override {}
  void startCallGraph() override {}
  void endCallGraph(const DotCallGraph &) override {}
  void startDirDepGraph() override {}
  void endDirDepGraph(const DotDirDeps &) override {}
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
  void startParameterType(bool, const char *) override {}
  void endParameterType() override;
  void startParameterName(bool) override {}
  void endParameterName(bool, bool, bool) override {}
  void startParameterList(bool) override {}
  void endParameterList() override {}
  void exceptionEntry(const char *prefix, bool closeBracket) override;
  void startConstraintList(const char *header) override;
  void startConstraintParam() override;
  void endConstraintParam() override;
  void startConstraintType() override { startEmphasis(); }
  void endConstraintType() override { endEmphasis(); }
  void startConstraintDocs() override {}
  void endConstraintDocs() override;
  void endConstraintList() override {}
  void startMemberDocSimple() override;
  void endMemberDocSimple() override;
  void startInlineMemberType() override {}
  void endInlineMemberType() override;
  void startInlineMemberName() override;
  void endInlineMemberName() override;
  void startInlineMemberDoc() override {}
  void endInlineMemberDoc() override;
  void startLabels() override {}
  void writeLabel(const char *l, bool isLast) override;
  void endLabels() override {}

protected:
  /** Ends the current line unless the stream stands at the start of one. */
  void lineStart();
  /** The bold title of a simple section, a parameter list or a constraint list. */
  void startTitledBlock(const char *title);
  void font(const char *escape);

  bool firstCol = true;       ///< the stream stands at the start of a line
  bool paragraph = true;      ///< a paragraph break is in effect and nothing was written since
  int col = 0;                ///< column in the current line of code, for tab expansion
  bool insideTabbing = false; ///< an anonymous scope of level 0 is open: no member-list indent
  bool inHeader = false;      ///< the title head is written, its first section has not ended
  bool inQuotedArg = false;   ///< a quoted macro argument is open: no line may end in it
};

#endif
