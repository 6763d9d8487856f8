// The LaTeX generator's links, anchors, titles, headings and index entries.
#include "config.h"
#include "ftextstream.h"
#include "latexgen.h"
#include "namehelpers.h"
#include "qvxassert.h"

// ---------------------------------------------------------------------------
// Labels. A page is labelled with its file base without the directory part (so labels stay
// the same with and without CREATE_SUBDIRS); every reference to it must do the same.

static inline bool given(const char *s)
{
  // Null and the empty string both count as absent.
  return s && *s;
}

/** The file's label, then "_" and the anchor when there is one. */
static void writeJoinedLabel(FTextStream &t, const char *file, const char *anchor)
{
  // For dir/classFoo and a1 this gives classFoo_a1. Without a file the underscore stays, giving
  // _a1, which is where it differs from writePairedLabel.
  if (given(file)) t << stripPath(file);
  if (given(anchor)) t << "_" << anchor;
}

/** The file's label and the anchor, joined by "_" only when both are there. */
static void writePairedLabel(FTextStream &t, const char *file, const char *anchor)
{
  if (given(file)) t << stripPath(file);
  // Without a file the anchor stands alone, a1 and not _a1, so a target has to be written in the
  // same form to be found.
  if (given(file) && given(anchor)) t << "_";
  if (given(anchor)) t << anchor;
}

// ---------------------------------------------------------------------------
// Links

void LatexGenerator::startHtmlLink(const char *url)
{
  if (m_hyperlinks)
  {
    t << "\\href{";
    writeLatexHrefUrl(t, url);
    t << "}";
  }
  // With links on, this group is the second argument of \href; without them it just sets the text
  // in typewriter. Either way one brace is open, and endHtmlLink closes it.
  t << "{\\tt ";
}

void LatexGenerator::endHtmlLink()
{
  t << "}";
}

void LatexGenerator::startTextLink(const char *file, const char *anchor)
{
  // Both branches leave exactly one group open, so endTextLink need not know which was taken.
  if (!disableLinks && m_hyperlinks)
  {
    t << "\\hyperlink{";
    writeJoinedLabel(t, file, anchor);
    t << "}{";
  }
  else
  {
    t << "{\\bf ";
  }
}

void LatexGenerator::endTextLink()
{
  t << "}";
}

void LatexGenerator::writeObjectLink(const char *ref, const char *file, const char *anchor,
                                     const char *text)
{
  // The test is for null, so an empty ref also rules out the link and the text is set in bold.
  if (!disableLinks && ref == nullptr && m_hyperlinks)
  {
    t << "\\hyperlink{";
    writePairedLabel(t, file, anchor);
    t << "}{";
  }
  else
  {
    t << "{\\bf ";
  }
  docify(text);
  t << "}";
}

void LatexGenerator::writeCodeLink(const char *ref, const char *file, const char *anchor,
                                   const char *name, const char *)
{
  // Held-back code comes before the link on the line, so it must be written first.
  flushPendingCode();
  const int l = name ? (int)qstrlen(name) : 0;
  // A name that would pass column 80 goes to a new line: at column 70 a name of 12 characters
  // makes 82 and breaks. The six spaces of the continuation are not counted in col.
  if (col + l > 80)
  {
    t << "\n      ";
    col = 0;
  }
  // Code links depend on m_pdfTargets, the switch that also makes startCodeAnchor write the
  // targets, and not on m_hyperlinks as text links do.
  if (!disableLinks && ref == nullptr && m_pdfTargets)
  {
    t << "\\hyperlink{";
    writePairedLabel(t, file, anchor);
    t << "}{";
    codify(name);
    t << "}";
  }
  else if (name)
  {
    t << name;
  }
  // on top of what codify counted: the link command takes room on the line as well
  col += l;
}

void LatexGenerator::startPageRef()
{
  // Opens the second argument of \quorref and leaves the first empty. endPageRef adds the label as
  // the third, built in the same way as the \label in endQuorAnchor, so the two match.
  t << " \\quorref{}{";
}

void LatexGenerator::endPageRef(const char *clname, const char *anchor)
{
  t << "}{";
  writeJoinedLabel(t, clname, anchor);
  t << "}";
}

// ---------------------------------------------------------------------------
// Anchors

void LatexGenerator::startQuorAnchor(const char *fName, const char *, const char *anchor,
                                     const char *, const char *)
{
  // The text up to endQuorAnchor becomes the second argument of \hypertarget. The end method tests
  // the same flag before closing it, but writes the \label in any case, as page references need it
  // without PDF targets too.
  if (m_pdfTargets)
  {
    t << "\\hypertarget{";
    writeJoinedLabel(t, fName, anchor);
    t << "}{";
  }
}

void LatexGenerator::endQuorAnchor(const char *fName, const char *anchor)
{
  if (m_pdfTargets) t << "}";
  t << "\\label{";
  writeJoinedLabel(t, fName, anchor);
  t << "}" << endl;
}

void LatexGenerator::writeAnchor(const char *fName, const char *name)
{
  t << "\\label{";
  // The label is the name alone, while the PDF target below carries the page in front: for
  // classFoo and sec1 they are sec1 and classFoo_sec1. References must use the form that belongs
  // to their command.
  if (name) t << name;
  t << "}" << endl;
  if (m_pdfTargets)
  {
    t << "\\hypertarget{";
    if (fName) t << stripPath(fName) << "_";
    if (name) t << name;
    t << "}{}" << endl;
  }
}

void LatexGenerator::startCodeAnchor(const char *name)
{
  flushPendingCode();
  if (m_pdfTargets) t << "\\hypertarget{" << stripPath(name) << "}{}";
}

// ---------------------------------------------------------------------------
// Titles and headings

void LatexGenerator::startTitleHead(const char *fileName)
{
  // The whole heading is placed inside the target's second argument, which endTitleHead closes
  // last, after the label. Both calls must therefore agree on whether fileName is null.
  if (m_pdfTargets && fileName) t << "\\hypertarget{" << stripPath(fileName) << "}{";
  t << (Config_getBool("COMPACT_LATEX") ? "\\subsection{" : "\\section{");
}

void LatexGenerator::endTitleHead(const char *fileName, const char *name)
{
  t << "}" << endl;
  if (name)
  {
    // This is the page label that the \pageref of the index pages resolves to. In the index entry,
    // the part before @ sorts and the part after it is shown.
    t << "\\label{" << stripPath(fileName) << "}\\index{";
    escapeLabelName(name);
    t << "@{";
    escapeMakeIndexChars(name);
    t << "}}" << endl;
  }
  if (m_pdfTargets && fileName) t << "}" << endl;
}

void LatexGenerator::startTitle()
{
  t << (Config_getBool("COMPACT_LATEX") ? "\\subsection{" : "\\section{");
}

void LatexGenerator::endTitle()
{
  t << "}";
}

void LatexGenerator::startSection(const char *lab, const char *, SectionInfo::SectionType type)
{
  // The target is complete with its empty text, so endSection has only the heading to close.
  if (m_pdfTargets) t << "\\hypertarget{" << stripPath(lab) << "}{}";
  t << "\\";
  const bool compact = Config_getBool("COMPACT_LATEX");
  // Each case completes the command begun by the backslash above. Compact output moves a heading
  // one level down, Section from subsection to subsubsection; Paragraph is at LaTeX's lowest level
  // already and stays there.
  switch (type)
  {
  case SectionInfo::Page:
    t << (compact ? "subsection" : "section");
    break;
  case SectionInfo::Section:
    t << (compact ? "subsubsection" : "subsection");
    break;
  case SectionInfo::Subsection:
    t << (compact ? "paragraph" : "subsubsection");
    break;
  case SectionInfo::Subsubsection:
    t << (compact ? "subparagraph" : "paragraph");
    break;
  case SectionInfo::Paragraph:
    t << "subparagraph";
    break;
  default:
    ASSERT(0);
    break;
  }
  t << "{";
}

void LatexGenerator::endSection(const char *lab, SectionInfo::SectionType)
{
  t << "}\\label{";
  if (lab) t << lab;
  t << "}" << endl;
}

void LatexGenerator::startGroupHeader(int extraIndentLevel)
{
  // Compact output counts as one more indent level: an extra level of 1 gives \subsubsection
  // normally and \paragraph when compact. Level 0 is served by the default case.
  const int level = extraIndentLevel + (Config_getBool("COMPACT_LATEX") ? 1 : 0);
  switch (level)
  {
  case 3:
    t << "\\subparagraph*{";
    break;
  case 2:
    t << "\\paragraph{";
    break;
  case 1:
    t << "\\subsubsection{";
    break;
  default:
    t << "\\subsection{";
    break;
  }
  disableLinks = true;
}

void LatexGenerator::endGroupHeader(int)
{
  // The flag is a plain bool and not a counter, so headings that turn links off must not be
  // nested: the inner end would turn them on again for the rest of the outer one.
  disableLinks = false;
  t << "}" << endl;
}

void LatexGenerator::startMemberHeader(const char *)
{
  // The starred form has no number and no entry in the table of contents.
  t << (Config_getBool("COMPACT_LATEX") ? "\\subsubsection*{" : "\\subsection*{");
  disableLinks = true;
}

void LatexGenerator::endMemberHeader()
{
  disableLinks = false;
  t << "}" << endl;
}

void LatexGenerator::startInlineHeader()
{
  // Unlike the member and group headers, this one leaves disableLinks alone, so links in it stay
  // links.
  t << (Config_getBool("COMPACT_LATEX") ? "\\paragraph*{" : "\\subsubsection*{");
}

void LatexGenerator::endInlineHeader()
{
  t << "}" << endl;
}

void LatexGenerator::startSubsection()
{
  t << "\\subsection*{";
}

void LatexGenerator::endSubsection()
{
  t << "}" << endl;
}

void LatexGenerator::startSubsubsection()
{
  t << "\\subsubsection*{";
}

void LatexGenerator::endSubsubsection()
{
  t << "}" << endl;
}

// ---------------------------------------------------------------------------
// Index entries and index pages

void LatexGenerator::addIndexItem(const char *s1, const char *s2)
{
  // A null main entry writes nothing at all, while a null or empty s2 only drops the sub-entry.
  // The ! separates the two levels, and each level has its own sort key before the @.
  if (s1 == nullptr) return;
  t << "\\index{";
  escapeLabelName(s1);
  t << "@{";
  escapeMakeIndexChars(s1);
  t << "}";
  if (given(s2))
  {
    t << "!";
    escapeLabelName(s2);
    t << "@{";
    escapeMakeIndexChars(s2);
    t << "}";
  }
  t << "}";
}

void LatexGenerator::startIndexList()
{
  t << "\\begin{QuorCompactList}" << endl;
}

void LatexGenerator::endIndexList()
{
  t << "\\end{QuorCompactList}" << endl;
}

void LatexGenerator::startIndexKey()
{
  // Begins a contents line that endIndexValue completes with the page number:
  // \contentsline{section}{text}{\pageref{label}}{}.
  t << "\\item\\contentsline{section}{";
}

void LatexGenerator::startIndexValue(bool hasBrief)
{
  t << " ";
  // Puts the brief description on a new line and keeps it on the same page as its key.
  if (hasBrief) t << "\\\\*";
}

void LatexGenerator::endIndexValue(const char *name, bool)
{
  t << "}{\\pageref{";
  writeJoinedLabel(t, name, nullptr);
  t << "}}{}" << endl;
}

void LatexGenerator::startIndexItem(const char *ref, const char *file)
{
  t << "\\item ";
  // The contents line is opened only for an entry with a page in this manual. endIndexItem repeats
  // the test, so both must be given the same ref and file, or the braces do not balance.
  if (ref == nullptr && given(file)) t << "\\contentsline{section}{";
}

void LatexGenerator::endIndexItem(const char *ref, const char *file)
{
  if (ref == nullptr && given(file))
  {
    t << "}{\\pageref{";
    writeJoinedLabel(t, file, nullptr);
    t << "}}{}" << endl;
  }
}

void LatexGenerator::writeStartAnnoItem(const char *, const char *, const char *path,
                                        const char *name)
{
  t << "\\item\\contentsline{section}{\\bf ";
  if (path) docify(path);
  docify(name);
  t << "} ";
}

void LatexGenerator::writeEndAnnoItem(const char *name)
{
  t << "}{\\pageref{";
  writeJoinedLabel(t, name, nullptr);
  t << "}}{}" << endl;
}
