#ifndef HTMLGEN_H
#define HTMLGEN_H

#include "htmlcodegen.h"
#include "pendinggen.h"
#include "qcstring.h"

class QFile;
class FTextStream;

// ---- the template language of page headers and footers ----

/** The header and footer templates and the extra MathJax configuration of this run, loaded
 *  once before the first page. */
extern QCString g_header;
extern QCString g_footer;
extern QCString g_mathjax_code;

/** The header or footer template \a s filled for one page: the common keywords, the HTML
 *  keywords and blocks, and no blank lines. \a title is HTML-escaped already; \a relPath
 *  leads from the page to the output root; \a navPath is the navigation-path markup. */
QCString substituteHtmlKeywords(const QCString &s, const char *title, const char *relPath,
                                const char *navPath = nullptr);

/** Keeps the blocks named \a name (dropping their negations) when \a enable, else cuts them
 *  (keeping the negations). */
QCString selectBlock(const QCString &s, const QCString &name, bool enable);

/** \a s without each stretch from \a begin to the next \a end, both markers included; a
 *  \a begin without an end and all after it stay. */
QCString clearBlock(const char *s, const char *begin, const char *end);

/** \a s without the lines that hold only blanks and tabs. */
QCString removeEmptyLines(const QCString &s);

/** The HTML of the server search box when \a serverSide, else of the client search box. */
QCString getSearchBox(bool serverSide, const QCString &relPath, bool highlightSearch);
void writeClientSearchBox(FTextStream &t, const QCString &relPath);
/** With \a highlightSearch the form is left open for the search page to close. */
void writeServerSearchBox(FTextStream &t, const QCString &relPath, bool highlightSearch);

/** The text of the embedded file \a name (a path below resources/); empty when unknown. */
QCString htmlResource(const char *name);

/** The built-in header and footer templates. */
QCString builtInHtmlHeader();
QCString builtInHtmlFooter();

// not built yet: the HTML page frame, the quick links and the blocks of include, group,
// directory and hierarchy graphs; until then they accept every call and write nothing.
class HtmlGenerator : public PendingGenerator<OutputGenerator::Html>
{
public:
  /** Writes into HTML_OUTPUT. */
  HtmlGenerator();

  /** Creates HTML_OUTPUT, loads the header, footer and MathJax templates and writes the
   *  tab style sheet and the scripts. */
  static void init();
  /** Writes the tinted images and the shading of member documentation. */
  static void writeTabData();
  /** Writes the images of the search box into \a dir and the search style sheet. */
  static void writeSearchData(const char *dir);
  /** Writes the main style sheet (the default one or HTML_STYLESHEET) for \a part 0. */
  void writeStyleInfo(int part) override;
  /** Writes the default style sheet, colours applied, for "-w html". */
  static void writeStyleSheetFile(QFile &file);
  /** Writes the built-in header template for "-w html", after a version comment; \a cssName
   *  is not used. */
  static void writeHeaderFile(QFile &file, const char *cssName);
  /** Writes the built-in footer template for "-w html", after a version comment. */
  static void writeFooterFile(QFile &file);
  /** Writes the result page and the scripts of the server-based search. */
  static void writeSearchPage();
  /** Writes the result page and the script of the external search. */
  static void writeExternalSearchPage();

  // code: the embedded code writer does the work; search words go to the search index
#define QVX_DECLARE_OP(name, params, args) void name params override;
  QVX_CODE_OPS(QVX_DECLARE_OP)
  QVX_DOC_OPS(QVX_DECLARE_OP)
#undef QVX_DECLARE_OP
  void writeDoc(DocNode *n, Definition *ctx, MemberDef *md) override;

  // the text-structure operations among the page operations
  void startTitleHead(const char *fileName) override;
  void endTitleHead(const char *fileName, const char *name) override;
  void startHeaderSection() override;
  void endHeaderSection() override;
  void startTextBlock(bool dense) override;
  void endTextBlock(bool flag) override;
  void startIndexList() override;
  void endIndexList() override;
  void startIndexKey() override;
  void endIndexKey() override;
  void startIndexValue(bool hasBrief) override;
  void endIndexValue(const char *name, bool hasBrief) override;
  void startIndexListItem() override;
  void endIndexListItem() override;
  void startIndexItem(const char *ref, const char *f) override;
  void endIndexItem(const char *ref, const char *f) override;
  void writeStartAnnoItem(const char *kind, const char *f, const char *path,
                          const char *name) override;
  void writeEndAnnoItem(const char *name) override;
  void startQuorAnchor(const char *fName, const char *manName, const char *anchor, const char *name,
                       const char *args) override;

  // collapsible blocks around diagrams and graphs
  void startClassDiagram() override;
  void endClassDiagram(const ClassDiagram &d, const char *fileName, const char *name) override;
  void startDotGraph() override;
  void endDotGraph(const DotClassGraph &g) override;
  void startCallGraph() override;
  void endCallGraph(const DotCallGraph &g) override;

  // member declaration tables and summaries
  void startMemberSections() override;
  void endMemberSections() override;
  void startMemberHeader(const char *anchor) override;
  void endMemberHeader() override;
  void startMemberSubtitle() override;
  void endMemberSubtitle() override;
  void startInlineHeader() override;
  void endInlineHeader() override;
  void startGroupHeader(int extraIndentLevel) override;
  void endGroupHeader(int extraIndentLevel) override;
  void startMemberItem(const char *anchor, int annoType, const char *inheritId) override;
  void endMemberItem() override;
  void endMemberTemplateParams(const char *anchor, const char *inheritId) override;
  void insertMemberAlign(bool templ) override;
  void startMemberDescription(const char *anchor, const char *inheritId) override;
  void endMemberDescription() override;
  void endMemberDeclaration(const char *anchor, const char *inheritId) override;
  void startMemberGroupHeader(bool hasHeader) override;
  void endMemberGroupHeader() override;
  void startMemberGroupDocs() override;
  void endMemberGroupDocs() override;
  void writeInheritedSectionTitle(const char *id, const char *ref, const char *file,
                                  const char *anchor, const char *title, const char *name) override;
  void writeSummaryLink(const char *file, const char *anchor, const char *title,
                        bool first) override;

  // member documentation blocks
  void startMemberDoc(const char *clname, const char *memname, const char *anchor,
                      const char *title, bool showInline) override;
  void endMemberDoc(bool hasArgs) override;
  void startMemberDocPrefixItem() override;
  void endMemberDocPrefixItem() override;
  void startMemberDocName(bool flag) override;
  void endMemberDocName() override;
  void startIndent() override;
  void endIndent() override;
  void startParameterList(bool openBracket) override;
  void startParameterType(bool first, const char *key) override;
  void endParameterType() override;
  void startParameterName(bool flag) override;
  void endParameterName(bool last, bool emptyList, bool closeBracket) override;
  void endParameterList() override;
  void exceptionEntry(const char *prefix, bool closeBracket) override;
  void startLabels() override;
  void writeLabel(const char *l, bool isLast) override;
  void endLabels() override;
  void startMemberDocSimple() override;
  void endMemberDocSimple() override;
  void startInlineMemberType() override;
  void endInlineMemberType() override;
  void startInlineMemberName() override;
  void endInlineMemberName() override;
  void startInlineMemberDoc() override;
  void endInlineMemberDoc() override;
  void startConstraintList(const char *header) override;
  void startConstraintParam() override;
  void endConstraintParam() override;
  void startConstraintType() override;
  void endConstraintType() override;
  void startConstraintDocs() override;
  void endConstraintDocs() override;
  void endConstraintList() override;

  /** Binds the page stream to the code writer; the page frame calls it when a page opens. */
  void setRelPath(const QCString &path);

protected:
  /** "<a class=..." up to and including the open href value: steps shared by links and
   *  index items. */
  void writeLinkStart(const char *ref);
  void startSectionHeader();
  void endSectionHeader();
  void startSectionSummary();
  void endSectionSummary();
  void startSectionContent();
  void endSectionContent();
  /** Closes the header and opens the content part of the current block. */
  void openBlockContent();
  /** Closes the content part and moves on to the next block id. */
  void closeBlock();

  /** Opens the declaration table when the area has none open yet. */
  void openDeclTable();
  /** The class attribute value of a row: \a kind + \a anchor, then the inherit classes. */
  void writeRowClass(const char *kind, const char *anchor, const char *inheritId);

  QCString relPath;
  int m_sectionCount = 0;
  bool m_emptySection = false;
  bool m_treeView = false;        // GENERATE_TREEVIEW, read once per generator
  bool m_dynamicSections = false; // HTML_DYNAMIC_SECTIONS
  bool m_legend = false;          // GENERATE_LEGEND and not UML_LOOK
  HtmlCodeGenerator m_codeGen;
};

#endif
