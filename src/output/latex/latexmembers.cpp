// The LaTeX generator's member summaries and documentation, parameter captions, description
// lists, code lines, graphs and simple markup.
#include <cstdio>

#include "config.h"
#include "diagram.h"
#include "dotcallgraph.h"
#include "dotclassgraph.h"
#include "dotdirdeps.h"
#include "dotgroupcollaboration.h"
#include "dotincldepgraph.h"
#include "ftextstream.h"
#include "latexgen.h"
#include "latexgraph.h"
#include "translator.h"

// ---------------------------------------------------------------------------
// Member summaries. Members of nested anonymous types go into one tabbing environment,
// opened by the outermost scope; inside it tab moves and line ends replace list commands.

void LatexGenerator::startAnonTypeScope(int indent)
{
  // Only the outermost scope, indent 0, opens the environment, because LaTeX does not allow one
  // tabbing inside another. Deeper scopes just change m_indent, so the calls have to be paired
  // with endAnonTypeScope from the outside in.
  if (indent == 0)
  {
    t << "\\begin{tabbing}" << endl;
    // A pattern line that \kill drops from the output after it has set nine tab stops, each two x
    // wide. A \> past the last stop is a LaTeX error, so the m_indent + 2 moves made in
    // startMemberDescription must stay within nine.
    t << "xx\\=xx\\=xx\\=xx\\=xx\\=xx\\=xx\\=xx\\=xx\\=\\kill" << endl;
    // From here until the outermost scope ends, lists, items, descriptions, spaces and line breaks
    // take their tabbing form.
    insideTabbing = true;
  }
  m_indent = indent;
}

void LatexGenerator::endAnonTypeScope(int indent)
{
  if (indent == 0)
  {
    // The line end comes first, so that the closing command stands on a line of its own.
    t << endl << "\\end{tabbing}";
    insideTabbing = false;
  }
  m_indent = indent;
}

void LatexGenerator::startMemberList()
{
  // A list environment cannot be opened within the rows of a tabbing. endMemberList tests the same
  // flag, so a list begun outside the tabbing must also end outside it, or its \end is lost.
  if (!insideTabbing) t << "\\begin{QuorCompactItemize}" << endl;
}

void LatexGenerator::endMemberList()
{
  if (!insideTabbing) t << "\\end{QuorCompactItemize}" << endl;
}

void LatexGenerator::startMemberItem(const char *, int annoType, const char *)
{
  if (!insideTabbing)
  {
    t << "\\item " << endl;
    // Remembered for the two template parameter methods, which do not get the item's type
    // themselves. Within a tabbing the flag is not assigned, so there it keeps the false that
    // endMemberItem left.
    templateMemberItem = (annoType == 3);
  }
}

void LatexGenerator::endMemberItem()
{
  // In a tabbing each member is one row and has to be ended by hand; outside it the next \item
  // does this.
  if (insideTabbing) t << "\\\\";
  templateMemberItem = false;
  t << endl;
}

void LatexGenerator::startMemberTemplateParams()
{
  // Opens a group in small type that endMemberTemplateParams closes with a line break, so the
  // template line stands above the declaration. Both test the same flag, which must not change
  // between them, or the braces no longer balance.
  if (templateMemberItem) t << "{\\footnotesize ";
}

void LatexGenerator::endMemberTemplateParams(const char *, const char *)
{
  if (templateMemberItem) t << "}\\\\";
}

void LatexGenerator::startMemberDescription(const char *, const char *)
{
  if (!insideTabbing)
  {
    // A list with a single item sets the description off from its member. \em needs no brace here,
    // as it ends with the environment.
    t << "\\begin{QuorCompactList}\\small\\item\\em ";
  }
  else
  {
    // The text is moved two stops further in than its scope: with m_indent 1 the row starts with
    // three \> moves. The group opened after them keeps \em to this row.
    for (int i = 0; i < m_indent + 2; i++)
      t << "\\>";
    t << "{\\em ";
  }
}

void LatexGenerator::endMemberDescription()
{
  // Must see the same insideTabbing as startMemberDescription, since one form closes an
  // environment and the other a group and a row.
  if (!insideTabbing)
    t << "\\end{QuorCompactList}";
  else
    t << "}\\\\\n";
}

void LatexGenerator::writeNonBreakableSpace(int)
{
  // one space is enough in LaTeX; inside the tabbing it moves to the next tab stop
  t << (insideTabbing ? "\\>" : "~");
}

void LatexGenerator::startMemberGroupHeader(bool hasHeader)
{
  // The Indent environment stays open past the header and is closed by endMemberGroup, which has
  // to be given the same hasHeader. The bold group ends earlier, in endMemberGroupHeader.
  if (hasHeader) t << "\\begin{Indent}";
  t << "{\\bf ";
}

void LatexGenerator::endMemberGroupHeader()
{
  t << "}\\par" << endl;
}

void LatexGenerator::startMemberGroupDocs()
{
  t << "{\\em ";
}

void LatexGenerator::endMemberGroupDocs()
{
  t << "}";
}

void LatexGenerator::endMemberGroup(bool hasHeader)
{
  if (hasHeader) t << "\\end{Indent}";
  t << endl;
}

// ---------------------------------------------------------------------------
// Member documentation

void LatexGenerator::startMemberDoc(const char *clname, const char *memname, const char *,
                                    const char *title, bool showInline)
{
  const bool hasClass = clname && *clname;
  // anonymous entities have names beginning with '@' and no place in the index
  if (memname && *memname && memname[0] != '@')
  {
    // A member is entered under its class and under its own name. For class Foo and member bar,
    // with nothing to escape, this gives \index{Foo@{Foo}!bar@{bar}} and then
    // \index{bar@{bar}!Foo@{Foo}}.
    if (hasClass)
      addIndexItem(clname, memname);
    else
      addIndexItem(memname, nullptr);
    t << endl;
    // the class as the sub-entry, quoted as it is where it is the main entry: a name like
    // float_info<N, (N == 64 || N == 128)> must not cut the entry
    addIndexItem(memname, clname);
    t << endl;
  }
  // Indexed by the level computed next, 0 to 3. LaTeX has no heading below subparagraph, so the
  // last two places share it.
  static const char *const levelLab[] = {"subsubsection", "paragraph", "subparagraph",
                                         "subparagraph"};
  // An inline member goes two levels down and compact output one more: inline alone gives 2,
  // subparagraph, while compact alone gives 1, paragraph.
  const int level = (showInline ? 2 : 0) + (m_compactMember ? 1 : 0);
  t << "\\" << levelLab[level];
  // The short title feeds the table of contents and the PDF bookmarks, not makeindex, so
  // it is plain escaped text; the braces keep brackets in it from ending the option.
  t << "[{";
  docify(title);
  t << "}]";
  // Opens the heading's own argument, which stays open for the caller's text until endMemberDoc
  // writes the brace. The stretchable right margin lets a long declaration break early instead of
  // being spread to the full width.
  t << "{\\setlength{\\rightskip}{0pt plus 5cm}";
  // Until endMemberDoc clears the flag, the link methods write bold or plain text in place of
  // \hyperlink, which keeps link commands out of the heading.
  disableLinks = true;
}

void LatexGenerator::endMemberDoc(bool)
{
  disableLinks = false;
  t << "}";
}

void LatexGenerator::startMemberDocSimple()
{
  // The translated caption is the argument of the environment; the rows follow. Each row is built
  // by the three endInline methods below: type & name & documentation, then a row end and a rule.
  t << "\\begin{QuorFields}{";
  docify(theTranslator->trCompoundMembers());
  t << "}" << endl;
}

void LatexGenerator::endMemberDocSimple()
{
  t << "\\end{QuorFields}" << endl;
}

void LatexGenerator::endInlineMemberType()
{
  t << "&" << endl;
}

void LatexGenerator::endInlineMemberName()
{
  t << "&" << endl;
}

void LatexGenerator::endInlineMemberDoc()
{
  t << "\\\\\n\\hline\n" << endl;
}

void LatexGenerator::startLabels()
{
  t << "\\hspace{0.3cm}";
}

void LatexGenerator::writeLabel(const char *l, bool isLast)
{
  t << "{\\ttfamily [";
  docify(l); // unsafe_unretained, null_resettable: their underscores are LaTeX commands
  t << "]}";
  // The separator belongs to the label before it, so the caller must know which label is the last.
  if (!isLast) t << ", ";
}

// ---------------------------------------------------------------------------
// Parameter captions

void LatexGenerator::startParameterList(bool openBracket)
{
  if (openBracket) t << "(";
  t << endl << "\\begin{QuorParamCaption}" << endl;
}

void LatexGenerator::startParameterType(bool first, const char *key)
{
  // The inner brace keeps a bracket in the type, as in int[3], from ending the optional argument
  // of \item. endParameterType closes both.
  t << "\\item[{";
  // The key goes in front of every parameter but the first, so it acts as a separator and not as a
  // terminator.
  if (!first && key) t << key;
}

void LatexGenerator::endParameterType()
{
  t << "}]";
}

void LatexGenerator::startParameterName(bool)
{
  t << "{";
}

void LatexGenerator::endParameterName(bool last, bool, bool closeBracket)
{
  t << "}" << endl;
  // Only the last parameter closes the environment opened by startParameterList, and closeBracket
  // counts only together with it. A caller that marks no parameter as last leaves the environment
  // open.
  if (last)
  {
    t << "\\end{QuorParamCaption}" << endl;
    if (closeBracket) t << ")";
  }
}

void LatexGenerator::exceptionEntry(const char *prefix, bool closeBracket)
{
  writeInlineExceptionEntry(prefix, closeBracket);
}

// ---------------------------------------------------------------------------
// Simple sections, parameter lists, descriptions and constraint lists

void LatexGenerator::startSimpleSect(SectionTypes, const char *file, const char *anchor,
                                     const char *title)
{
  t << "\\begin{Desc}\n\\item[";
  // The null ref lets writeObjectLink make a link within the manual. The class name in front binds
  // the call to this class even where a subclass overrides the method.
  if (file)
    LatexGenerator::writeObjectLink(nullptr, file, anchor, title);
  else
    docify(title);
  t << "]";
}

void LatexGenerator::endSimpleSect()
{
  t << "\\end{Desc}" << endl;
}

void LatexGenerator::startParamList(ParamListTypes, const char *title)
{
  t << "\\begin{Desc}\n\\item[";
  docify(title);
  t << "]";
}

void LatexGenerator::endParamList()
{
  t << "\\end{Desc}" << endl;
}

void LatexGenerator::startDescription()
{
  t << "\\begin{description}" << endl;
}

void LatexGenerator::endDescription()
{
  t << "\\end{description}" << endl;
  firstDescItem = true;
}

void LatexGenerator::startDescItem()
{
  // Marks the \item[ written next as still open, so that the following endDescItem knows it has a
  // bracket to close.
  firstDescItem = true;
  t << "\\item[";
}

void LatexGenerator::endDescItem()
{
  // The first call after startDescItem closes the label; a further call without a new item only
  // breaks the line. Start, end, end thus gives \item[...] followed by a line break.
  if (firstDescItem)
  {
    t << "]" << endl;
    firstDescItem = false;
  }
  else
  {
    LatexGenerator::lineBreak(nullptr);
  }
}

void LatexGenerator::startDescForItem()
{
  t << "\\par" << endl;
}

void LatexGenerator::startDescTable(const char *title)
{
  // Two environments are nested here, Desc for the titled section and description for its entries.
  // endDescTable closes them in the reverse order.
  LatexGenerator::startSimpleSect(EnumValues, nullptr, nullptr, title);
  LatexGenerator::startDescForItem();
  t << "\\begin{description}" << endl;
}

void LatexGenerator::endDescTable()
{
  t << "\\end{description}" << endl;
  LatexGenerator::endDescForItem();
  LatexGenerator::endSimpleSect();
}

void LatexGenerator::startDescTableTitle()
{
  t << "\\item[{\\em " << endl;
}

void LatexGenerator::endDescTableTitle()
{
  t << "}]";
}

void LatexGenerator::startConstraintList(const char *header)
{
  t << "\\begin{Desc}\n\\item[";
  docify(header);
  t << "]";
  t << "\\begin{description}" << endl;
}

void LatexGenerator::startConstraintParam()
{
  // The label is put together by three methods: with T and Base written between the calls it reads
  // \item[{\em T} : {\em Base}].
  t << "\\item[{\\em ";
}

void LatexGenerator::startConstraintType()
{
  t << "} : {\\em ";
}

void LatexGenerator::endConstraintType()
{
  t << "}]";
}

void LatexGenerator::endConstraintList()
{
  t << "\\end{description}" << endl;
  t << "\\end{Desc}" << endl;
}

// ---------------------------------------------------------------------------
// Code

void LatexGenerator::startCodeFragment()
{
  t << "\n\\begin{QuorCode}\n";
}

void LatexGenerator::endCodeFragment()
{
  t << "\\end{QuorCode}\n";
}

void LatexGenerator::startFontClass(const char *name)
{
  // Code held back so far has to reach the page before the colour command, or it would come out
  // inside the coloured group. endFontClass flushes for the same reason, so that the last coloured
  // code is not left outside.
  flushPendingCode();
  t << "\\textcolor{";
  if (name) t << name;
  t << "}{";
}

void LatexGenerator::endFontClass()
{
  flushPendingCode();
  t << "}";
}

void LatexGenerator::writeLineNumber(const char *ref, const char *fileName, const char *anchor,
                                     int l)
{
  flushPendingCode();
  // Without pretty code the number is written bare, with neither padding, anchor nor link.
  if (!m_prettyCode)
  {
    t << l << " ";
    return;
  }
  char lineNumber[32];
  snprintf(lineNumber, sizeof(lineNumber), "%05d", l);
  if (fileName && !sourceFileName.isEmpty())
  {
    char lineAnchor[32];
    snprintf(lineAnchor, sizeof(lineAnchor), "_l%05d", l);
    // The target names this line of the listing, while the link inside it leads to the
    // documentation given by fileName and anchor.
    LatexGenerator::startCodeAnchor(sourceFileName + lineAnchor);
    LatexGenerator::writeCodeLink(ref, fileName, anchor, lineNumber, nullptr);
    LatexGenerator::endCodeAnchor();
  }
  else
  {
    codify(lineNumber);
  }
  t << " ";
}

// ---------------------------------------------------------------------------
// Graphs and diagrams: the writers put the figure into the page and queue the picture.

void LatexGenerator::startDotGraph()
{
  t << endl << endl;
}

void LatexGenerator::endDotGraph(const DotClassGraph &g)
{
  writeLatexClassGraph(t, g, fileName, relPath);
}

void LatexGenerator::endInclDepGraph(const DotInclDepGraph &g)
{
  writeLatexGraph(t, g, fileName, relPath);
}

void LatexGenerator::endCallGraph(const DotCallGraph &g)
{
  writeLatexGraph(t, g, fileName, relPath);
}

void LatexGenerator::endDirDepGraph(const DotDirDeps &g)
{
  writeLatexGraph(t, g, fileName, relPath);
}

void LatexGenerator::endGroupCollaboration(const DotGroupCollaboration &g)
{
  writeLatexGraph(t, g, fileName, relPath);
}

void LatexGenerator::endClassDiagram(const ClassDiagram &d, const char *fName, const char *)
{
  d.writeFigure(t, dir, fName);
}

// ---------------------------------------------------------------------------
// Simple markup

void LatexGenerator::startParagraph()
{
  t << endl << endl;
}

void LatexGenerator::endParagraph()
{
  t << endl << endl;
}

void LatexGenerator::writeRuler()
{
  // No line is drawn; a ruler becomes a paragraph break.
  t << endl << endl;
}

void LatexGenerator::lineBreak(const char *)
{
  // Outside a tabbing the star forbids a page break after this line.
  t << (insideTabbing ? "\\\\\n" : "\\\\*\n");
}

void LatexGenerator::writeLatexSpacing()
{
  t << "\\hspace{0.3cm}";
}

void LatexGenerator::startSmall()
{
  // This is a switch and not a group, so it holds until endSmall, which goes to \normalsize
  // whatever size was in force before.
  t << "\\footnotesize ";
}

void LatexGenerator::endSmall()
{
  t << "\\normalsize ";
}

void LatexGenerator::startCenter()
{
  t << "\\begin{center}" << endl;
}

void LatexGenerator::endCenter()
{
  t << "\\end{center}" << endl;
}

void LatexGenerator::startEmphasis()
{
  t << "{\\em ";
}

void LatexGenerator::endEmphasis()
{
  t << "}";
}

void LatexGenerator::startTypewriter()
{
  t << "{\\ttfamily ";
}

void LatexGenerator::endTypewriter()
{
  t << "}";
}

void LatexGenerator::startBold()
{
  t << "{\\bfseries ";
}

void LatexGenerator::endBold()
{
  t << "}";
}

void LatexGenerator::startItemList()
{
  t << "\\begin{QuorCompactItemize}" << endl;
}

void LatexGenerator::startItemListItem()
{
  t << "\\item " << endl;
}

void LatexGenerator::endItemList()
{
  t << "\\end{QuorCompactItemize}" << endl;
}
