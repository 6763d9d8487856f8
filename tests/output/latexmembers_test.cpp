#include <gtest/gtest.h>

#include <string>

#include "latex/latexgraph.h"
#include "latex_testgen.h"

// Member summaries and documentation, parameter captions, description lists, code lines,
// graphs and generator selection of the LaTeX generator. Each row drives a generator made
// under its options and gives exactly what it writes; "|…" marks are written by the row.

namespace
{
using Gen = StringLatexGenerator;

void mark(Gen &g, const std::string &s)
{
  g.writeString(("|" + s).c_str());
}

struct Row
{
  const char *what;
  LatexOptions o;
  std::function<void(Gen &)> calls;
  const char *latex;
};

const LatexOptions plain{};
const LatexOptions linksOnly{.pdfHyperlinks = true};
const LatexOptions compact{.compact = true};

void memberList(Gen &g)
{
  g.startMemberList();
  g.startMemberItem("a1", 0, nullptr);
  g.docify("int x");
  g.endMemberItem();
  g.endMemberList();
}

void memberDoc(Gen &g, const char *clname, const char *memname, const char *title, bool showInline)
{
  g.startMemberDoc(clname, memname, "a1", title, showInline);
  g.writeObjectLink(nullptr, "f", "a", "x"); // inside the heading: never a link
  g.endMemberDoc(true);
  g.writeString("\n");
}

const Row rows[] = {
    {"a member list outside an anonymous scope", plain, memberList,
     "\\begin{QuorCompactItemize}\n\\item \nint x\n\\end{QuorCompactItemize}\n"},
    {"the same list inside an anonymous scope: tabbing lines, no list", plain,
     [](Gen &g)
     {
       g.startAnonTypeScope(0);
       memberList(g);
       g.endAnonTypeScope(0);
       g.writeNonBreakableSpace(1); // the tabbing is closed again
     },
     R"(\begin{tabbing}
xx\=xx\=xx\=xx\=xx\=xx\=xx\=xx\=xx\=\kill
int x\\

\end{tabbing}~)"},
    {"a nested scope moves its description three tab stops in", plain,
     [](Gen &g)
     {
       g.startAnonTypeScope(0);
       g.startAnonTypeScope(1);
       g.startMemberDescription(nullptr, nullptr);
       g.docify("d");
       g.endMemberDescription();
       g.endAnonTypeScope(1);
       g.writeNonBreakableSpace(3);
       g.endAnonTypeScope(0);
       g.writeNonBreakableSpace(3);
       g.startMemberDescription(nullptr, nullptr);
       g.docify("d");
       g.endMemberDescription();
     },
     R"(\begin{tabbing}
xx\=xx\=xx\=xx\=xx\=xx\=xx\=xx\=xx\=\kill
\>\>\>{\em d}\\
\>
\end{tabbing}~\begin{QuorCompactList}\small\item\em d\end{QuorCompactList})"},
    {"a template line is small and ends the line; other items are not", plain,
     [](Gen &g)
     {
       for (int annoType : {3, 0})
       {
         g.startMemberItem(nullptr, annoType, nullptr);
         g.startMemberTemplateParams();
         g.docify("tpl");
         g.endMemberTemplateParams(nullptr, nullptr);
         g.endMemberItem();
       }
       g.startMemberTemplateParams(); // the end of the item forgot it
     },
     "\\item \n{\\footnotesize tpl}\\\\\n\\item \ntpl\n"},
    {"member groups with and without a header", plain,
     [](Gen &g)
     {
       for (bool hasHeader : {true, false})
       {
         g.startMemberGroupHeader(hasHeader);
         g.docify("h");
         g.endMemberGroupHeader();
         g.startMemberGroupDocs();
         g.docify("d");
         g.endMemberGroupDocs();
         g.startMemberGroup();
         g.endMemberGroup(hasHeader);
       }
     },
     "\\begin{Indent}{\\bf h}\\par\n{\\em d}\\end{Indent}\n{\\bf h}\\par\n{\\em d}\n"},
    {"member documentation without a class: two entries and the heading", linksOnly,
     [](Gen &g)
     {
       memberDoc(g, nullptr, "f", "f()", false);
       g.writeObjectLink(nullptr, "f", "a", "x");
     },
     R"(\index{f@{f}}
\index{f@{f}}
\subsubsection[{f()}]{\setlength{\rightskip}{0pt plus 5cm}{\bf x}}
\hyperlink{f_a}{x})"},
    {"member documentation of a class: the member under the class and the other way", plain,
     [](Gen &g) { memberDoc(g, "a", "f", "a::f()", false); },
     R"(\index{a@{a}!f@{f}}
\index{f@{f}!a@{a}}
\subsubsection[{a\-::f()}]{\setlength{\rightskip}{0pt plus 5cm}{\bf x}}
)"},
    // makeindex reads | ! @ " in the class's name as its own: quoted in both entries, and
    // the entries of the member after it are as ever
    {"a class name with makeindex's characters is quoted where it is the sub-entry too", plain,
     [](Gen &g)
     {
       memberDoc(g, "info<(N == 64 || N == 128)>", "bits", "bits", false);
       memberDoc(g, "q<a!b, c@d, \"e\">", "f", "f", false);
       memberDoc(g, "a", "g", "g", false);
     },
     R"(\index{info$<$(\-N == 64 \texttt{"|}\texttt{"|} N == 128)$>$@{info$<$(\-N == 64 \texttt{"|}\texttt{"|} N == 128)$>$}!bits@{bits}}
\index{bits@{bits}!info$<$(\-N == 64 \texttt{"|}\texttt{"|} N == 128)$>$@{info$<$(\-N == 64 \texttt{"|}\texttt{"|} N == 128)$>$}}
\subsubsection[{bits}]{\setlength{\rightskip}{0pt plus 5cm}{\bf x}}
\index{q$<$a"!b, c"@d, ""e""$>$@{q$<$a"!b, c"@d, ""e""$>$}!f@{f}}
\index{f@{f}!q$<$a"!b, c"@d, ""e""$>$@{q$<$a"!b, c"@d, ""e""$>$}}
\subsubsection[{f}]{\setlength{\rightskip}{0pt plus 5cm}{\bf x}}
\index{a@{a}!g@{g}}
\index{g@{g}!a@{a}}
\subsubsection[{g}]{\setlength{\rightskip}{0pt plus 5cm}{\bf x}}
)"},
    {"an anonymous member is not indexed", plain,
     [](Gen &g) { memberDoc(g, "a", "@0", "@0", false); },
     "\\subsubsection[{@0}]{\\setlength{\\rightskip}{0pt plus 5cm}{\\bf x}}\n"},
    {"heading levels inline and not", plain,
     [](Gen &g)
     {
       memberDoc(g, nullptr, nullptr, "f", false);
       memberDoc(g, nullptr, nullptr, "f", true);
     },
     "\\subsubsection[{f}]{\\setlength{\\rightskip}{0pt plus 5cm}{\\bf x}}\n"
     "\\subparagraph[{f}]{\\setlength{\\rightskip}{0pt plus 5cm}{\\bf x}}\n"},
    {"heading levels inline and not when compact", compact,
     [](Gen &g)
     {
       memberDoc(g, nullptr, nullptr, "f", false);
       memberDoc(g, nullptr, nullptr, "f", true);
     },
     "\\paragraph[{f}]{\\setlength{\\rightskip}{0pt plus 5cm}{\\bf x}}\n"
     "\\subparagraph[{f}]{\\setlength{\\rightskip}{0pt plus 5cm}{\\bf x}}\n"},
    // The short title is for the contents and the bookmarks: makeindex quoting has no place
    // there and would show as '"@' and '""'.
    {"a short title with '@' and a double quote is plain escaped text", plain,
     [](Gen &g) { g.startMemberDoc(nullptr, "f", nullptr, "f(c='@', s=\"\")", false); },
     R"(\index{f@{f}}
\index{f@{f}}
\subsubsection[{f(c='@', s=\char`\"{}\char`\"{})}]{\setlength{\rightskip}{0pt plus 5cm})"},
    {"the field table of a simple structure", plain,
     [](Gen &g)
     {
       g.startMemberDocSimple();
       g.startInlineMemberType();
       g.docify("int");
       g.endInlineMemberType();
       g.startInlineMemberName();
       g.docify("x");
       g.endInlineMemberName();
       g.startInlineMemberDoc();
       g.docify("d");
       g.endInlineMemberDoc();
       g.endMemberDocSimple();
     },
     "\\begin{QuorFields}{Class Members}\nint&\nx&\nd\\\\\n\\hline\n\n\\end{QuorFields}\n"},
    {"labels", plain,
     [](Gen &g)
     {
       g.startLabels();
       g.writeLabel("inline", false);
       g.writeLabel("static", true);
       g.endLabels();
     },
     "\\hspace{0.3cm}{\\ttfamily [inline]}, {\\ttfamily [static]}"},
    {"labels with underscores are escaped; the next label is as ever", plain,
     [](Gen &g)
     {
       g.startLabels();
       g.writeLabel("unsafe_unretained", false);
       g.writeLabel("null_resettable", false);
       g.writeLabel("atomic", true);
       g.endLabels();
     },
     "\\hspace{0.3cm}{\\ttfamily [unsafe\\-\\_\\-unretained]}, {\\ttfamily [null\\-\\_\\-resettable]}, "
     "{\\ttfamily [atomic]}"},
    {"a parameter caption in brackets", plain,
     [](Gen &g)
     {
       g.startParameterList(true);
       g.startParameterType(true, "and");
       g.docify("int");
       g.endParameterType();
       g.startParameterName(false);
       g.docify("a");
       g.endParameterName(false, false, true); // not the last: no closing bracket yet
       g.startParameterType(false, "and");
       g.docify(" char");
       g.endParameterType();
       g.startParameterName(false);
       g.docify("b");
       g.endParameterName(true, false, true);
       g.endParameterList();
     },
     "(\n\\begin{QuorParamCaption}\n\\item[{int}]{a}\n\\item[{and char}]{b}\n"
     "\\end{QuorParamCaption}\n)"},
    {"a parameter caption without brackets", plain,
     [](Gen &g)
     {
       g.startParameterList(false);
       g.startParameterType(false, nullptr);
       g.endParameterType();
       g.startParameterName(false);
       g.endParameterName(true, false, false);
     },
     "\n\\begin{QuorParamCaption}\n\\item[{}]{}\n\\end{QuorParamCaption}\n"},
    {"exception entries", plain,
     [](Gen &g)
     {
       g.exceptionEntry("throw", true);
       mark(g, "");
       g.exceptionEntry(nullptr, true);
       mark(g, "");
       g.exceptionEntry(nullptr, false);
     },
     " throw (|)| "},
    {"an exception list reads as written, the prefix's own blank dropped", plain,
     [](Gen &g)
     {
       g.exceptionEntry("raises ", false);
       g.docify("E,");
       g.exceptionEntry(nullptr, false);
       g.docify("F");
       g.exceptionEntry(nullptr, true);
     },
     " raises (E, F)"},
    {"a description item closed twice breaks the line the second time", plain,
     [](Gen &g)
     {
       g.startDescription();
       g.startDescItem();
       g.docify("t");
       g.endDescItem();
       g.docify("x");
       g.endDescItem();
       g.tabbing() = true;
       g.endDescItem();
       g.tabbing() = false;
       g.startDescForItem();
       g.endDescForItem();
       g.endDescription();
       g.endDescItem(); // the end of the list starts over
     },
     "\\begin{description}\n\\item[t]\nx\\\\*\n\\\\\n\\par\n\\end{description}\n]\n"},
    {"simple sections, parameter lists, description tables and constraints", linksOnly,
     [](Gen &g)
     {
       g.startSimpleSect(BaseOutputDocInterface::Examples, "classa", "a1", "see");
       g.endSimpleSect();
       g.startSimpleSect(BaseOutputDocInterface::Examples, nullptr, nullptr, "ex");
       g.endSimpleSect();
       g.startParamList(BaseOutputDocInterface::Param, "params");
       g.endParamList();
       g.startDescTable("values");
       g.startDescTableTitle();
       g.docify("v");
       g.endDescTableTitle();
       g.startDescTableData();
       g.docify("d");
       g.endDescTableData();
       g.endDescTable();
       g.startConstraintList("constraints");
       g.startConstraintParam();
       g.docify("t");
       g.endConstraintParam();
       g.startConstraintType();
       g.docify("int");
       g.endConstraintType();
       g.startConstraintDocs();
       g.docify("d");
       g.endConstraintDocs();
       g.endConstraintList();
     },
     R"(\begin{Desc}
\item[\hyperlink{classa_a1}{see}]\end{Desc}
\begin{Desc}
\item[ex]\end{Desc}
\begin{Desc}
\item[params]\end{Desc}
\begin{Desc}
\item[values]\par
\begin{description}
\item[{\em 
v}]d\end{description}
\end{Desc}
\begin{Desc}
\item[constraints]\begin{description}
\item[{\em t} : {\em int}]d\end{description}
\end{Desc}
)"},
    {"a code fragment with a font class; lines start and end at column 0", plain,
     [](Gen &g)
     {
       g.startCodeFragment();
       g.column() = 50;
       g.startCodeLine(true);
       mark(g, "col=" + std::to_string(g.column()));
       g.startFontClass("keyword");
       g.codify("int");
       g.endFontClass();
       g.codify(" x;");
       g.endCodeLine();
       mark(g, "col=" + std::to_string(g.column()));
       g.endCodeFragment();
     },
     "\n\\begin{QuorCode}\n|col=0\\textcolor{keyword}{int} x;\n|col=0\\end{QuorCode}\n"},
    {"line numbers without LATEX_SOURCE_CODE are plain numbers", plain,
     [](Gen &g)
     {
       g.sourceFile() = "a_8c_source";
       g.writeLineNumber(nullptr, "a_8c", "a1", 7);
     },
     "7 "},
    {"line numbers with LATEX_SOURCE_CODE: five digits, a link only from a source file",
     {.sourceCode = true},
     [](Gen &g)
     {
       g.writeLineNumber(nullptr, nullptr, nullptr, 7);
       g.writeLineNumber(nullptr, "a_8c", "a1", 8); // no file open
       g.sourceFile() = "a_8c_source";
       g.writeLineNumber(nullptr, "a_8c", "a1", 123456);
     },
     "00007 00008 123456 "},
    {"line numbers with LATEX_SOURCE_CODE and targets: an anchor and a link",
     {.pdfHyperlinks = true, .usePdfLatex = true, .sourceCode = true},
     [](Gen &g)
     {
       g.sourceFile() = "a_8c_source";
       g.writeLineNumber(nullptr, "a_8c", "a1", 7);
       g.writeLineNumber("proj", "a_8c", "a1", 8);
       g.writeLineNumber(nullptr, nullptr, nullptr, 9);
       mark(g, "col=" + std::to_string(g.column()));
     },
     "\\hypertarget{a_8c_source_l00007}{}\\hyperlink{a_8c_a1}{00007} "
     "\\hypertarget{a_8c_source_l00008}{}00008 00009 |col=20"},
    {"only the class graph start writes something", plain,
     [](Gen &g)
     {
       g.startDotGraph();
       g.startInclDepGraph();
       g.startCallGraph();
       g.startDirDepGraph();
       g.startGroupCollaboration();
       g.startClassDiagram();
     },
     "\n\n"},
    {"simple markup", plain,
     [](Gen &g)
     {
       g.startParagraph();
       g.endParagraph();
       g.writeRuler();
       g.lineBreak(nullptr);
       g.tabbing() = true;
       g.lineBreak("x");
       g.tabbing() = false;
       g.writeLatexSpacing();
       g.startSmall();
       g.endSmall();
       g.startCenter();
       g.endCenter();
       g.startEmphasis();
       g.endEmphasis();
       g.startTypewriter();
       g.endTypewriter();
       g.startBold();
       g.endBold();
       g.startItemList();
       g.startItemListItem();
       g.endItemListItem();
       g.endItemList();
     },
     "\n\n\n\n\n\n\\\\*\n\\\\\n\\hspace{0.3cm}\\footnotesize \\normalsize \\begin{center}\n"
     "\\end{center}\n{\\em }{\\ttfamily }{\\bfseries }\\begin{QuorCompactItemize}\n\\item \n"
     "\\end{QuorCompactItemize}\n"},
    {"operations without a LaTeX form write nothing", linksOnly,
     [](Gen &g)
     {
       g.startMemberSections();
       g.endMemberSections();
       g.startHeaderSection();
       g.endHeaderSection();
       g.startMemberSubtitle();
       g.endMemberSubtitle();
       g.startMemberDocList();
       g.endMemberDocList();
       g.startMemberDeclaration();
       g.endMemberDeclaration("a", nullptr);
       g.insertMemberAlign(true);
       g.startMemberDocPrefixItem();
       g.endMemberDocPrefixItem();
       g.startMemberDocName(false);
       g.endMemberDocName();
       g.writeInheritedSectionTitle("i", nullptr, "f", "a", "t", "n");
       g.startIndent();
       g.endIndent();
       g.writeSynopsis();
       g.startQuickIndices();
       g.endQuickIndices();
       g.writeSplitBar("x");
       g.writeNavigationPath("x");
       g.writeLogo();
       g.writeQuickLinks(true, HLI_Main, nullptr);
       g.writeSummaryLink("f", "a", "t", true);
       g.startContents();
       g.endContents();
       g.startTextBlock(true);
       g.endTextBlock(false);
       g.lastIndexPage();
       g.writeSearchInfo();
       g.writeFooter("x");
       g.addWord("w", true);
       g.setCurrentDoc(nullptr, "a", false);
       g.writeCodeAnchor("x");
       g.endCodeAnchor();
       g.startIndexListItem();
       g.endIndexListItem();
       g.endIndexKey();
       g.endProjectNumber();
     },
     ""},
};

/** Stands in for a graph kind: writes what its writer was asked for. */
struct RecordingGraph
{
  QCString writeGraph(FTextStream &t, GraphOutputFormat format, const char *path,
                      const char *fileName, const char *relPath, bool imageMap, int graphId) const
  {
    t << "[" << (format == EPS ? "eps" : "bitmap") << " " << path << " " << fileName << " "
      << relPath << (imageMap ? " map " : " nomap ") << graphId << "]";
    return "base";
  }
};

/** Stands in for a class graph, whose writer takes its ranking flag first. */
struct RecordingClassGraph
{
  QCString writeGraph(FTextStream &t, GraphOutputFormat format, const char *path,
                      const char *fileName, const char *relPath, bool topToBottom, bool imageMap,
                      int graphId) const
  {
    t << "[class " << (format == EPS ? "eps" : "bitmap") << " " << path << " " << fileName << " "
      << relPath << (topToBottom ? " tb" : " lr") << (imageMap ? " map " : " nomap ") << graphId
      << "]";
    return "base";
  }
};
} // namespace

TEST(LatexMembers, OperationTable)
{
  ScopedTestTranslator st;
  for (const Row &r : rows)
    EXPECT_EQ(latexOf(r.o, r.calls), r.latex) << r.what;
}

TEST(LatexMembers, GraphsAreHandedToTheirWritersForTheCurrentOutputDirectory)
{
  std::string latex =
      latexOf(plain,
              [](Gen &g)
              {
                Config_getString("LATEX_OUTPUT") = "out/latex";
                writeLatexGraph(g.stream(), RecordingGraph(), "d1/filea", "../");
                Config_getString("LATEX_OUTPUT") = "other";
                writeLatexClassGraph(g.stream(), RecordingClassGraph(), "classa", "");
              });
  EXPECT_EQ(latex, "[eps out/latex d1/filea ../ map -1][class eps other classa  tb map -1]");
}

TEST(LatexMembers, GeneratorSelection)
{
  Config::instance()->init();
  StringLatexGenerator g;
  EXPECT_TRUE(g.isEnabled(OutputGenerator::Latex));
  EXPECT_FALSE(g.isEnabled(OutputGenerator::Html));
  EXPECT_EQ(g.get(OutputGenerator::Latex), &g);
  EXPECT_EQ(g.get(OutputGenerator::Html), nullptr);

  g.disable();
  g.pushGeneratorState();
  g.enable(); // inside the bracket it can only go back to the saved state
  EXPECT_FALSE(g.isEnabled(OutputGenerator::Latex));
  g.popGeneratorState();
  g.enable();
  EXPECT_TRUE(g.isEnabled(OutputGenerator::Latex));

  g.disableIfNot(OutputGenerator::Latex);
  g.disableIf(OutputGenerator::Html);
  EXPECT_TRUE(g.isEnabled(OutputGenerator::Latex));
  g.disableIf(OutputGenerator::Latex);
  EXPECT_FALSE(g.isEnabled(OutputGenerator::Latex));
  g.enableIf(OutputGenerator::Html);
  EXPECT_FALSE(g.isEnabled(OutputGenerator::Latex));
  g.enableIf(OutputGenerator::Latex);
  EXPECT_TRUE(g.isEnabled(OutputGenerator::Latex));
  g.disableIfNot(OutputGenerator::Html);
  EXPECT_FALSE(g.isEnabled(OutputGenerator::Latex));
}
