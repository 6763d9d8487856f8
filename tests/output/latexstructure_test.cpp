/*
 * Checks the LaTeX text that the generator produces for navigation and structure by comparing
 * whole output strings. A table pairs a set of options and a sequence of generator calls with the
 * expected text, and one test runs the table through latexOf. The same call sequence,
 * linksAndTargets, appears under three option sets, so the differences between its expected
 * strings are the effect of the options alone. Calls within a row share one generator, so heading
 * state and the code column carry over from one call to the next. A second test covers a section
 * type that has no command, where the message on stderr matters as well as the text.
 */
#include <gtest/gtest.h>

#include <string>

#include "latex_testgen.h"

// Links, anchors, titles, headings and index entries of the LaTeX generator: each row drives
// a generator made under its options and gives exactly what it writes. "|col=N" in a row is
// the code column at that point, written by the row itself.

namespace
{
using Gen = StringLatexGenerator;

// The column is read before the mark is written, so it is the value left by the preceding call.
// Writing a mark does not move the column: in the row that writes two marks, both read 12.
void writeCol(Gen &g)
{
  g.writeString(("|col=" + std::to_string(g.column())).c_str());
}

// Rows are filled by position, so the order of the fields matters. The std::function member takes
// both lambdas and the shared function linksAndTargets.
struct Row
{
  const char *what;
  LatexOptions o;
  std::function<void(Gen &)> calls;
  const char *latex;
};

// These constants must stay above the table: the rows copy them, and objects in one source file
// are initialised in order of definition.
const LatexOptions plain{};
const LatexOptions linksOnly{.pdfHyperlinks = true};
// Both flags are needed for \hypertarget and for linked code names; pdfHyperlinks alone gives
// links in text but no targets.
const LatexOptions targets{.pdfHyperlinks = true, .usePdfLatex = true};
const LatexOptions compact{.compact = true};

/** The operations that name a target or write one, in one go. */
void linksAndTargets(Gen &g)
{
  g.startTextLink("classa", "a1");
  g.docify("x");
  g.endTextLink();
  g.writeObjectLink(nullptr, "classa", "a1", "y");
  // Without hyperlinks the URL is lost and only the typewriter text remains.
  g.startHtmlLink("http://h/?q=1");
  g.docify("h");
  g.endHtmlLink();
  g.writeString("\n");
  // The name "f" and the arguments "()" leave no trace in the output; only the file and the anchor
  // form the label.
  g.startQuorAnchor("classa", nullptr, "a1", "f", "()");
  g.endQuorAnchor("classa", "a1");
  // The \label is the bare anchor, a2, while the \hypertarget joins file and anchor to classa_a2.
  // With a null file, as in the next call, both are just a3.
  g.writeAnchor("classa", "a2");
  g.writeAnchor(nullptr, "a3");
  // With targets, the start opens \hypertarget{classa}{ around the heading and the end writes the
  // extra closing brace, so the two calls must be paired and agree on the file.
  g.startTitleHead("classa");
  g.docify("t");
  g.endTitleHead("classa", "a");
  g.startSection("sec", "s", SectionInfo::Section);
  g.endSection("sec", SectionInfo::Section);
  // The directory is dropped from the target: d1/src_l00001 becomes src_l00001.
  g.startCodeAnchor("d1/src_l00001");
  g.writeCodeLink(nullptr, "classa", "a1", "run", "tip");
}

const Row rows[] = {
    {"hyperlinks without pdflatex: links but no targets, plain code links", linksOnly,
     linksAndTargets,
     "\\hyperlink{classa_a1}{x}\\hyperlink{classa_a1}{y}\\href{http://h/?q=1}{\\tt h}\n"
     "\\label{classa_a1}\n"
     "\\label{a2}\n"
     "\\label{a3}\n"
     "\\section{t}\n"
     "\\label{classa}\\index{a@{a}}\n"
     "\\subsection{}\\label{sec}\n"
     "run"},
    {"hyperlinks with pdflatex: targets and code links too", targets, linksAndTargets,
     "\\hyperlink{classa_a1}{x}\\hyperlink{classa_a1}{y}\\href{http://h/?q=1}{\\tt h}\n"
     "\\hypertarget{classa_a1}{}\\label{classa_a1}\n"
     "\\label{a2}\n\\hypertarget{classa_a2}{}\n"
     "\\label{a3}\n\\hypertarget{a3}{}\n"
     "\\hypertarget{classa}{\\section{t}\n"
     "\\label{classa}\\index{a@{a}}\n"
     "}\n"
     "\\hypertarget{sec}{}\\subsection{}\\label{sec}\n"
     "\\hypertarget{src_l00001}{}\\hyperlink{classa_a1}{run}"},
    {"no hyperlinks: bold text, typewriter URL, labels only", plain, linksAndTargets,
     "{\\bf x}{\\bf y}{\\tt h}\n"
     "\\label{classa_a1}\n"
     "\\label{a2}\n"
     "\\label{a3}\n"
     "\\section{t}\n"
     "\\label{classa}\\index{a@{a}}\n"
     "\\subsection{}\\label{sec}\n"
     "run"},
    {"an external reference is bold even with hyperlinks", targets,
     [](Gen &g)
     {
       // A non-null first argument marks the reference as external, which overrides the options
       // for text links and code links alike.
       g.writeObjectLink("proj", "classa", "a1", "x");
       g.writeCodeLink("proj", "classa", "a1", "run", nullptr);
     },
     "{\\bf x}run"},
    {"labels without a file: joined begins with '_', paired is the anchor", linksOnly,
     [](Gen &g)
     {
       g.startTextLink(nullptr, "a1");
       g.endTextLink();
       g.writeObjectLink(nullptr, nullptr, "a1", "x");
       // An empty anchor and a null one both give the file name alone, with no trailing
       // underscore.
       g.startTextLink("classa", "");
       g.endTextLink();
       g.writeObjectLink(nullptr, "classa", nullptr, "z");
     },
     "\\hyperlink{_a1}{}\\hyperlink{a1}{x}\\hyperlink{classa}{}\\hyperlink{classa}{z}"},
    {"a file with a directory links to its label without the directory", linksOnly,
     [](Gen &g)
     {
       g.startTextLink("d1/d2/classa", nullptr);
       g.endTextLink();
       g.writeObjectLink(nullptr, "d1/classa", "a1", "x");
     },
     "\\hyperlink{classa}{}\\hyperlink{classa_a1}{x}"},
    {"no hyperlink inside a heading: links are bold until the heading ends", linksOnly,
     [](Gen &g)
     {
       // The heading start switches links off and its end switches them on again. The last link,
       // after both headings have ended, shows that the state was restored.
       g.startGroupHeader(0);
       g.writeObjectLink(nullptr, "f", "a", "x");
       g.startTextLink("f", nullptr);
       g.endTextLink();
       g.endGroupHeader(0);
       g.startMemberHeader("m");
       g.writeObjectLink(nullptr, "f", "a", "x");
       g.endMemberHeader();
       g.writeObjectLink(nullptr, "f", "a", "x");
     },
     "\\subsection{{\\bf x}{\\bf }}\n\\subsection*{{\\bf x}}\n\\hyperlink{f_a}{x}"},
    {"code link at column 75: a line break first, the name counted once", plain,
     [](Gen &g)
     {
       // 75 plus the 6 characters of the name is 81, past the limit of 80, so the line is broken
       // and the column restarts at 0. The 6 blanks of indentation are not counted, which leaves
       // the column at 6.
       g.column() = 75;
       g.writeCodeLink(nullptr, "f", "a", "abc_de", nullptr);
       writeCol(g);
     },
     "\n      abc_de|col=6"},
    {"code link at column 75 with a hyperlink: the name counted twice", targets,
     [](Gen &g)
     {
       // Here the column restarts at 0 and the 6 characters are added twice, giving 12. The escape
       // in abc\_de is not counted. A null name still writes an empty link but leaves the column
       // at 12.
       g.column() = 75;
       g.writeCodeLink(nullptr, "f", "a", "abc_de", nullptr);
       writeCol(g);
       g.writeCodeLink(nullptr, "f", "a", nullptr, nullptr);
       writeCol(g);
     },
     "\n      \\hyperlink{f_a}{abc\\_de}|col=12\\hyperlink{f_a}{}|col=12"},
    {"code link that just fits stays on the line", plain,
     [](Gen &g)
     {
       // 74 plus 6 is exactly 80, the largest column that does not cause a break.
       g.column() = 74;
       g.writeCodeLink(nullptr, "f", "a", "abc_de", nullptr);
       writeCol(g);
     },
     "abc_de|col=80"},
    {"section commands by type", plain,
     [](Gen &g)
     {
       // No section is ended here, so the braces stay open; the title "t" is not written by the
       // start call either.
       for (auto type : {SectionInfo::Page, SectionInfo::Section, SectionInfo::Subsection,
                         SectionInfo::Subsubsection, SectionInfo::Paragraph})
         g.startSection("s", "t", type);
     },
     "\\section{\\subsection{\\subsubsection{\\paragraph{\\subparagraph{"},
    {"section commands by type, one level lower when compact", compact,
     [](Gen &g)
     {
       // Shifting down runs out of levels: Subsubsection and Paragraph both end up as
       // \subparagraph.
       for (auto type : {SectionInfo::Page, SectionInfo::Section, SectionInfo::Subsection,
                         SectionInfo::Subsubsection, SectionInfo::Paragraph})
         g.startSection("s", "t", type);
     },
     "\\subsection{\\subsubsection{\\paragraph{\\subparagraph{\\subparagraph{"},
    {"a section label with a directory: the target drops it, the label keeps it", targets,
     [](Gen &g)
     {
       g.startSection("dir/sec", "t", SectionInfo::Section);
       g.endSection("dir/sec", SectionInfo::Section);
     },
     "\\hypertarget{sec}{}\\subsection{}\\label{dir/sec}\n"},
    {"group header levels", plain,
     [](Gen &g)
     {
       // Level 3 gets the starred form, which LaTeX neither numbers nor lists in the contents. The
       // level outside the range, -1, falls back to the same command as level 0.
       for (int level : {0, 1, 2, 3, -1})
       {
         g.startGroupHeader(level);
         g.endGroupHeader(level);
       }
     },
     "\\subsection{}\n\\subsubsection{}\n\\paragraph{}\n\\subparagraph*{}\n\\subsection{}\n"},
    {"group header levels 2 and 5 when compact", compact,
     [](Gen &g)
     {
       // Compact moves level 2 from \paragraph to \subparagraph*, and 5 shows the fallback for a
       // level that is too high.
       g.startGroupHeader(2);
       g.endGroupHeader(2);
       g.startGroupHeader(5);
       g.endGroupHeader(5);
     },
     "\\subparagraph*{}\n\\subsection{}\n"},
    {"the other headings, plain and compact", plain,
     [](Gen &g)
     {
       // endTitle closes the brace without a newline, unlike the ends of the other headings here.
       g.startTitle();
       g.endTitle();
       g.startInlineHeader();
       g.endInlineHeader();
       g.startSubsection();
       g.endSubsection();
       g.startSubsubsection();
       g.endSubsubsection();
     },
     "\\section{}\\subsubsection*{}\n\\subsection*{}\n\\subsubsection*{}\n"},
    {"the other headings when compact; sub-sections do not change", compact,
     [](Gen &g)
     {
       g.startTitle();
       g.endTitle();
       g.startInlineHeader();
       g.endInlineHeader();
       g.startMemberHeader(nullptr);
       g.endMemberHeader();
       g.startSubsection();
       g.endSubsection();
       g.startSubsubsection();
       g.endSubsubsection();
       // A null file and name leave out the \label and the \index entry, so only the heading
       // itself remains.
       g.startTitleHead(nullptr);
       g.endTitleHead(nullptr, nullptr);
     },
     "\\subsection{}\\paragraph*{}\n\\subsubsection*{}\n\\subsection*{}\n\\subsubsection*{}\n"
     "\\subsection{}\n"},
    {"index entries: two texts, one, a null first text", plain,
     [](Gen &g)
     {
       // Each entry has the form sort key@{shown text}, with both parts escaped alike. A null
       // first text suppresses the entry entirely, even when the second is given.
       g.addIndexItem("Foo", "bar");
       g.addIndexItem("x_y", nullptr);
       g.addIndexItem(nullptr, "bar");
     },
     "\\index{Foo@{Foo}!bar@{bar}}\\index{x\\-\\_\\-y@{x\\-\\_\\-y}}"},
    {"title head with a null name, with targets and a file", targets,
     [](Gen &g)
     {
       // Only ends are called, so the output is just closing braces. The first call closes the
       // heading and the target; the second, with no file, has no target to close and writes one
       // brace.
       g.endTitleHead("classa", nullptr);
       g.endTitleHead(nullptr, nullptr);
     },
     "}\n}\n}\n"},
    {"index pages: keys and values, items with and without a reference", plain,
     [](Gen &g)
     {
       g.startIndexList();
       g.startIndexListItem();
       g.startIndexKey();
       g.docify("k");
       g.endIndexKey();
       // The true flag puts a LaTeX line break between key and value; with false only a blank
       // separates them.
       g.startIndexValue(true);
       g.docify("v");
       g.endIndexValue("classa", true);
       g.startIndexKey();
       g.startIndexValue(false);
       g.endIndexValue("classb", false);
       g.endIndexListItem();
       g.startIndexItem(nullptr, "classa");
       g.docify("a");
       g.endIndexItem(nullptr, "classa");
       // A page reference needs a file and no external reference. This item and the one with a
       // null file become a bare \item with its text.
       g.startIndexItem("proj", "classb");
       g.docify("b");
       g.endIndexItem("proj", "classb");
       g.startIndexItem(nullptr, nullptr);
       g.docify("c");
       g.endIndexItem(nullptr, nullptr);
       // Ending an item without a page reference writes no newline, so the row supplies one.
       g.writeString("\n");
       g.writeStartAnnoItem("class", "classa", "d/", "a");
       g.docify("(note)");
       g.writeEndAnnoItem("classa");
       g.endIndexList();
     },
     "\\begin{QuorCompactList}\n"
     "\\item\\contentsline{section}{k \\\\*v}{\\pageref{classa}}{}\n"
     "\\item\\contentsline{section}{ }{\\pageref{classb}}{}\n"
     "\\item \\contentsline{section}{a}{\\pageref{classa}}{}\n"
     "\\item b\\item c\n"
     "\\item\\contentsline{section}{\\bf d/a} (note)}{\\pageref{classa}}{}\n"
     "\\end{QuorCompactList}\n"},
    // Under CREATE_SUBDIRS a page's file base has directories, but its \label never does.
    {"page references of a file in a sub-directory point at its label", plain,
     [](Gen &g)
     {
       g.startIndexKey();
       g.startIndexValue(false);
       g.endIndexValue("d4/d2a/classa", false);
       g.startIndexItem(nullptr, "d4/d2a/classa");
       g.endIndexItem(nullptr, "d4/d2a/classa");
       g.writeStartAnnoItem("class", "d4/d2a/classa", nullptr, "a");
       g.writeEndAnnoItem("d4/d2a/classa");
       g.startPageRef();
       g.docify("p.");
       // File and anchor are joined after the directory is removed, giving classa_a1; the null
       // anchor below gives the file alone.
       g.endPageRef("d4/d2a/classa", "a1");
       g.startPageRef();
       g.endPageRef("classb", nullptr);
     },
     "\\item\\contentsline{section}{ }{\\pageref{classa}}{}\n"
     "\\item \\contentsline{section}{}{\\pageref{classa}}{}\n"
     "\\item\\contentsline{section}{\\bf a} }{\\pageref{classa}}{}\n"
     " \\quorref{}{p.}{classa_a1} \\quorref{}{}{classb}"},
};
} // namespace

TEST(LatexStructure, OperationTable)
{
  ScopedTestTranslator st;
  // EXPECT_EQ does not stop the loop, so one run reports all failing rows, each named by its
  // description.
  for (const Row &r : rows)
    EXPECT_EQ(latexOf(r.o, r.calls), r.latex) << r.what;
}

TEST(LatexStructure, SectionOfAnUnknownTypeIsReportedAndWritesNoCommand)
{
  for (bool pdf : {false, true})
  {
    // Capturing has to start before the generator call and is ended by GetCapturedStderr, so each
    // pass of the loop sees only its own message.
    testing::internal::CaptureStderr();
    std::string latex = latexOf({.pdfHyperlinks = pdf, .usePdfLatex = pdf},
                                [](Gen &g) { g.startSection("s", "t", SectionInfo::Anchor); });
    std::string err = testing::internal::GetCapturedStderr();
    // The assertion reports but does not stop the run: the target is still written when targets
    // are on, followed by a backslash and the opening brace with no command name between them.
    EXPECT_EQ(latex, pdf ? "\\hypertarget{s}{}\\{" : "\\{");
    EXPECT_NE(err.find("ASSERT: \"0\""), std::string::npos) << err;
  }
}
