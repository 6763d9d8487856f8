#include "latexdocvisitor.h"

#include <cctype>
#include <cstdio>

#include "cite.h"
#include "config.h"
#include "docnode.h"
#include "docparser.h"
#include "filedef.h"
#include "ftextstream.h"
#include "graphfiles.h"
#include "latexgen.h"
#include "latexunicode.h"
#include "message.h"
#include "namehelpers.h"
#include "outputgen.h"
#include "outpututil.h"
#include "parserintf.h"
#include "portable.h"
#include "quorvex.h"
#include "qvxassert.h"
#include "textescape.h"
#include "translator.h"

// inline graphs and charts of the whole run get distinct file names in LATEX_OUTPUT
static int dotindex = 1;
static int mscindex = 1;

static const char *secLabels[] = {"section", "subsection", "subsubsection", "paragraph",
                                  "subparagraph"};

// options that cannot change during the output phase
static bool pdfHyperlinks()
{
  static const bool on = Config_getBool("PDF_HYPERLINKS");
  return on;
}

static const char *getSectionName(int level)
{
  static const bool compactLatex = Config_getBool("COMPACT_LATEX");
  int l = level;
  if (compactLatex) l++;
  if (Quorvex::insideMainPage) l--;
  if (l > 4) l = 4;
  if (l < 0) l = 0;
  return secLabels[l];
}

/** The sort key of an index entry. Unlike the generator's own, it also quotes the characters
 *  that makeindex itself reads ("!" and "|"), so an entry stays one entry. */
static QCString escapeLabelName(const char *s)
{
  QCString result;
  if (s == nullptr) return result;
  for (const char *p = s; *p; p++)
  {
    switch (*p)
    {
    case '%':
      result += "\\%";
      break;
    case '|':
      result += "\\texttt{\"|}";
      break;
    case '!':
      result += "\"!";
      break;
    default:
      result += *p;
      break;
    }
  }
  return result;
}

static void writeLabel(FTextStream &t, const QCString &file, const QCString &anchor)
{
  t << stripPath(file) << "_" << anchor;
}

LatexDocVisitor::LatexDocVisitor(FTextStream &t, CodeOutputInterface &ci, const char *langExt,
                                 bool insideTabbing)
    : DocVisitor(DocVisitor_Latex), m_t(t), m_ci(ci), m_insideTabbing(insideTabbing),
      m_langExt(langExt)
{
}

LatexDocVisitor::~LatexDocVisitor() = default;

// ---------------------------------------------------------------------------------------------
// helpers

void LatexDocVisitor::filter(const char *str)
{
  filterLatexString(m_t, str, m_insideTabbing, m_insidePre, m_insideItem);
}

void LatexDocVisitor::pushEnabled()
{
  m_enabled.push_back(m_hide);
}

void LatexDocVisitor::popEnabled()
{
  size_t v = m_enabled.size();
  // clang-format off
  ASSERT(v!=0);
  // clang-format on
  if (v == 0)
  {
    // an unpaired pop would otherwise silence the rest of the tree
    m_hide = false;
    return;
  }
  m_hide = m_enabled.back();
  m_enabled.pop_back();
}

void LatexDocVisitor::escapeMakeIndexChars(const char *s)
{
  if (s == nullptr) return;
  for (const char *p = s; *p; p++)
  {
    switch (*p)
    {
    case '!':
      m_t << "\"!";
      break;
    case '"':
      m_t << "\"\"";
      break;
    case '@':
      m_t << "\"@";
      break;
    case '|':
      m_t << "\\texttt{\"|}";
      break;
    case '[':
      m_t << "[";
      break;
    case ']':
      m_t << "]";
      break;
    default:
    {
      // one character at a time: the display text gets no hyphenation hints; a character of
      // several bytes goes whole, so that one the fonts lack gets its stand-in
      const int n = utf8CharLength(p);
      filter(QCString(p, (uint)n));
      p += n - 1;
      break;
    }
    }
  }
}

/** Writes verbatim text as it stands, but for the control characters no output keeps: inside
 *  a verbatim environment LaTeX still takes each of them for an invalid character. A text
 *  holding a character the fonts lack goes into \a env's alltt form instead, where its
 *  stand-in, a command, is read as one. */
static void writeVerbatimText(FTextStream &t, const char *env, const char *s)
{
  if (s == nullptr) s = "";
  if (latexTextNeedsReplacement(s))
  {
    t << "\\begin{" << env << "Alt}";
    // verbatim drops a line end that follows its start at once, and so does this form
    if (*s == '\n') s++;
    filterLatexString(t, s, false, true, false);
    t << "\\end{" << env << "Alt}";
    return;
  }
  t << "\\begin{" << env << "}";
  const char *run = s;
  const char *p = s;
  for (; *p; p++)
  {
    if (!isDroppedControlChar(*p)) continue;
    if (p > run) t.writeBlock(run, (uint)(p - run));
    run = p + 1;
  }
  if (p > run) t.writeBlock(run, (uint)(p - run));
  t << "\\end{" << env << "}";
}

static void highlight(CodeOutputInterface &ci, const char *langExt, const QCString &context,
                      const QCString &text, bool isExample, const QCString &exampleFile,
                      FileDef *fd)
{
  Quorvex::parserManager->getParser(langExt)->parseCode(ci, context, text, isExample, exampleFile,
                                                        fd, -1, -1, false, nullptr, true, nullptr);
}

// ---------------------------------------------------------------------------------------------
// links and figures

void LatexDocVisitor::startLink(const QCString &ref, const QCString &file, const QCString &anchor)
{
  if (m_insideCaption) return;
  if (ref.isEmpty() && pdfHyperlinks())
  {
    m_t << "\\hyperlink{";
    if (!file.isEmpty()) m_t << stripPath(file);
    if (!file.isEmpty() && !anchor.isEmpty()) m_t << "_";
    if (!anchor.isEmpty()) m_t << anchor;
    m_t << "}{";
  }
  else if (ref.isEmpty())
  {
    m_t << "\\quorref{";
  }
  else
  {
    m_t << "{\\bf ";
  }
}

void LatexDocVisitor::endLink(const QCString &ref, const QCString &file, const QCString &anchor)
{
  if (m_insideCaption) return;
  m_t << "}";
  if (ref.isEmpty() && !pdfHyperlinks())
  {
    m_t << "{";
    filter(theTranslator->trPageAbbreviation());
    // the label as anchors and sections write it, without the directory
    m_t << "}{" << stripPath(file);
    if (!anchor.isEmpty()) m_t << "_" << anchor;
    m_t << "}";
  }
}

void LatexDocVisitor::startFigure(const QCString &baseName, const QCString &width,
                                  const QCString &height, bool hasCaption)
{
  if (hasCaption)
    m_t << "\n\\begin{QuorImage}\n";
  else
    m_t << "\n\\begin{QuorImageNoCaption}\n  \\mbox{";
  m_t << "\\includegraphics";
  if (!width.isEmpty())
    m_t << "[width=" << width << "]";
  else if (!height.isEmpty())
    m_t << "[height=" << height << "]";
  else
    m_t << "[width=\\textwidth,height=\\textheight/2,keepaspectratio=true]";
  m_t << "{" << baseName << "}";
  if (hasCaption)
  {
    m_t << "\n\\caption{";
    m_insideCaption = true;
  }
}

void LatexDocVisitor::endFigure(bool hasCaption)
{
  if (m_hide) return;
  m_insideCaption = false;
  m_t << "}\n";
  m_t << (hasCaption ? "\\end{QuorImage}\n" : "\\end{QuorImageNoCaption}\n");
}

void LatexDocVisitor::startDotFile(const QCString &fileName, const QCString &width,
                                   const QCString &height, bool hasCaption)
{
  QCString baseName = graphFileBaseName("dot_", fileName);
  writeDotGraphFromFile(fileName, Config_getString("LATEX_OUTPUT"), baseName, EPS);
  startFigure(baseName, width, height, hasCaption);
}

void LatexDocVisitor::endDotFile(bool hasCaption)
{
  endFigure(hasCaption);
}

void LatexDocVisitor::startMscFile(const QCString &fileName, const QCString &width,
                                   const QCString &height, bool hasCaption)
{
  QCString baseName = graphFileBaseName("msc_", fileName);
  writeMscGraphFromFile(fileName, Config_getString("LATEX_OUTPUT"), baseName, MSC_EPS);
  startFigure(baseName, width, height, hasCaption);
}

void LatexDocVisitor::endMscFile(bool hasCaption)
{
  endFigure(hasCaption);
}

void LatexDocVisitor::writeMscFile(const QCString &baseName)
{
  QCString shortName = baseName;
  int i = shortName.findRev('/');
  if (i != -1) shortName = shortName.right(shortName.length() - (uint)i - 1);
  writeMscGraphFromFile(baseName + ".msc", Config_getString("LATEX_OUTPUT"), shortName, MSC_EPS);
  m_t << "\n\\begin{QuorImageNoCaption}  \\mbox{\\includegraphics{" << shortName << "}}\n";
  m_t << "\\end{QuorImageNoCaption}\n";
}

// ---------------------------------------------------------------------------------------------
// leaf nodes

void LatexDocVisitor::visit(DocWord *w)
{
  if (m_hide) return;
  filter(w->word());
}

void LatexDocVisitor::visit(DocLinkedWord *w)
{
  if (m_hide) return;
  startLink(w->ref(), w->file(), w->anchor());
  filter(w->word());
  endLink(w->ref(), w->file(), w->anchor());
}

void LatexDocVisitor::visit(DocWhiteSpace *w)
{
  if (m_hide) return;
  if (m_insidePre)
    m_t << w->chars();
  else
    m_t << " ";
}

/** The fixed text of a symbol; null for the accented letters, "<", ">" and the unknown ones. */
static const char *latexSymbolText(DocSymbol::SymType s)
{
  static const struct
  {
    DocSymbol::SymType sym;
    const char *text;
  } fixed[] = {{DocSymbol::BSlash, "\\textbackslash{}"},
               {DocSymbol::At, "@"},
               {DocSymbol::Amp, "\\&"},
               {DocSymbol::Dollar, "\\$"},
               {DocSymbol::Hash, "\\#"},
               {DocSymbol::DoubleColon, "::"},
               {DocSymbol::Percent, "\\%"},
               {DocSymbol::Copy, "\\copyright"},
               {DocSymbol::Tm, "\\texttrademark"},
               {DocSymbol::Reg, "\\textregistered"},
               {DocSymbol::Apos, "'"},
               {DocSymbol::Rsquo, "'"},
               {DocSymbol::Prime, "'"},
               {DocSymbol::Quot, "\""},
               {DocSymbol::Lsquo, "`"},
               {DocSymbol::Ldquo, "``"},
               {DocSymbol::Rdquo, "''"},
               {DocSymbol::DoublePrime, "''"},
               {DocSymbol::Szlig, "{\\ss}"},
               {DocSymbol::Nbsp, "~"},
               {DocSymbol::Ndash, "--"},
               {DocSymbol::Mdash, "---"},
               {DocSymbol::Aelig, "{\\ae}"},
               {DocSymbol::AElig, "{\\AE}"},
               {DocSymbol::GrkGamma, "{$\\Gamma$}"},
               {DocSymbol::GrkDelta, "{$\\Delta$}"},
               {DocSymbol::GrkTheta, "{$\\Theta$}"},
               {DocSymbol::GrkLambda, "{$\\Lambda$}"},
               {DocSymbol::GrkXi, "{$\\Xi$}"},
               {DocSymbol::GrkPi, "{$\\Pi$}"},
               {DocSymbol::GrkSigma, "{$\\Sigma$}"},
               {DocSymbol::GrkUpsilon, "{$\\Upsilon$}"},
               {DocSymbol::GrkPhi, "{$\\Phi$}"},
               {DocSymbol::GrkPsi, "{$\\Psi$}"},
               {DocSymbol::GrkOmega, "{$\\Omega$}"},
               {DocSymbol::Grkalpha, "{$\\alpha$}"},
               {DocSymbol::Grkbeta, "{$\\beta$}"},
               {DocSymbol::Grkgamma, "{$\\gamma$}"},
               {DocSymbol::Grkdelta, "{$\\delta$}"},
               {DocSymbol::Grkepsilon, "{$\\varepsilon$}"},
               {DocSymbol::Grkzeta, "{$\\zeta$}"},
               {DocSymbol::Grketa, "{$\\eta$}"},
               {DocSymbol::Grktheta, "{$\\theta$}"},
               {DocSymbol::Grkiota, "{$\\iota$}"},
               {DocSymbol::Grkkappa, "{$\\kappa$}"},
               {DocSymbol::Grklambda, "{$\\lambda$}"},
               {DocSymbol::Grkmu, "{$\\mu$}"},
               {DocSymbol::Grknu, "{$\\nu$}"},
               {DocSymbol::Grkxi, "{$\\xi$}"},
               {DocSymbol::Grkpi, "{$\\pi$}"},
               {DocSymbol::Grkrho, "{$\\rho$}"},
               {DocSymbol::Grksigma, "{$\\sigma$}"},
               {DocSymbol::Grktau, "{$\\tau$}"},
               {DocSymbol::Grkupsilon, "{$\\upsilon$}"},
               {DocSymbol::Grkphi, "{$\\varphi$}"},
               {DocSymbol::Grkchi, "{$\\chi$}"},
               {DocSymbol::Grkpsi, "{$\\psi$}"},
               {DocSymbol::Grkomega, "{$\\omega$}"},
               {DocSymbol::Grkvarsigma, "{$\\varsigma$}"},
               {DocSymbol::Section, "{$\\S$}"},
               {DocSymbol::Degree, "\\textdegree"},
               {DocSymbol::Infinity, "{$\\infty$}"},
               {DocSymbol::EmptySet, "{$\\emptyset$}"},
               {DocSymbol::PlusMinus, "{$\\pm$}"},
               {DocSymbol::Times, "{$\\times$}"},
               {DocSymbol::Minus, "-"},
               {DocSymbol::CenterDot, "{$\\cdot$}"},
               {DocSymbol::Partial, "{$\\partial$}"},
               {DocSymbol::Nabla, "{$\\nabla$}"},
               {DocSymbol::SquareRoot, "{$\\surd$}"},
               {DocSymbol::Perpendicular, "{$\\perp$}"},
               {DocSymbol::Sum, "{$\\sum$}"},
               {DocSymbol::Integral, "{$\\int$}"},
               {DocSymbol::Product, "{$\\prod$}"},
               {DocSymbol::Similar, "{$\\sim$}"},
               {DocSymbol::Approx, "{$\\approx$}"},
               {DocSymbol::NotEqual, "{$\\ne$}"},
               {DocSymbol::Equivalent, "{$\\equiv$}"},
               {DocSymbol::Proportional, "{$\\propto$}"},
               {DocSymbol::LessEqual, "{$\\le$}"},
               {DocSymbol::GreaterEqual, "{$\\ge$}"},
               {DocSymbol::LeftArrow, "{$\\leftarrow$}"},
               {DocSymbol::RightArrow, "{$\\rightarrow$}"},
               {DocSymbol::SetIn, "{$\\in$}"},
               {DocSymbol::SetNotIn, "{$\\notin$}"},
               {DocSymbol::LeftCeil, "{$\\lceil$}"},
               {DocSymbol::RightCeil, "{$\\rceil$}"},
               {DocSymbol::LeftFloor, "{$\\lfloor$}"},
               {DocSymbol::RightFloor, "{$\\rfloor$}"},
               {DocSymbol::Pipe, "$|$"}};
  // looked up by kind, built once
  static const std::vector<const char *> byKind = []
  {
    std::vector<const char *> v(DocSymbol::Pipe + 1, nullptr);
    for (const auto &f : fixed)
      v[f.sym] = f.text;
    return v;
  }();
  return s >= 0 && s < (int)byKind.size() ? byKind[s] : nullptr;
}

/** The accent command written before "{letter}", or null for the other symbols. */
static const char *latexAccent(DocSymbol::SymType s)
{
  switch (s)
  {
  case DocSymbol::Uml:
    return "\\\"";
  case DocSymbol::Acute:
    return "\\'";
  case DocSymbol::Grave:
    return "\\`";
  case DocSymbol::Circ:
    return "\\^";
  case DocSymbol::Tilde:
    return "\\~";
  case DocSymbol::Cedil:
    return "\\c";
  default:
    return nullptr;
  }
}

void LatexDocVisitor::visit(DocSymbol *s)
{
  if (m_hide) return;
  DocSymbol::SymType sym = s->symbol();
  char letter = s->letter();
  if (sym == DocSymbol::Less)
  {
    m_t << (m_insidePre ? "<" : "$<$");
  }
  else if (sym == DocSymbol::Greater)
  {
    m_t << (m_insidePre ? ">" : "$>$");
  }
  else if (const char *text = latexSymbolText(sym))
  {
    m_t << text;
  }
  else if (const char *accent = latexAccent(sym))
  {
    // these four put their accent on a dotless i
    bool dotless = letter == 'i' && sym != DocSymbol::Tilde && sym != DocSymbol::Cedil;
    m_t << accent << "{";
    if (dotless)
      m_t << "\\i";
    else
      m_t << letter;
    m_t << "}";
  }
  else if (sym == DocSymbol::Ring)
  {
    m_t << "\\" << letter << letter;
  }
  else if (sym == DocSymbol::Slash)
  {
    if (tolower((unsigned char)letter) == 'o')
      m_t << "{\\" << letter << "}";
    else
      m_t << letter;
  }
  else
  {
    err("unknown symbol found\n");
  }
}

void LatexDocVisitor::visit(DocURL *u)
{
  if (m_hide) return;
  if (pdfHyperlinks() && !m_insideCaption)
  {
    m_t << "\\href{";
    if (u->isEmail()) m_t << "mailto:";
    writeLatexHrefUrl(m_t, u->url());
    m_t << "}";
  }
  m_t << "{\\tt ";
  filter(u->url());
  m_t << "}";
}

void LatexDocVisitor::visit(DocLineBreak *)
{
  if (m_hide) return;
  if (m_insideHeading)
    m_t << " ";
  else
    m_t << (m_insideTable ? "\\newline\n" : "\\par\n");
}

void LatexDocVisitor::visit(DocHorRuler *)
{
  if (m_hide) return;
  m_t << "\n\n";
}

void LatexDocVisitor::visit(DocStyleChange *s)
{
  if (m_hide) return;
  bool on = s->enable();
  switch (s->style())
  {
  case DocStyleChange::Bold:
    m_t << (on ? "{\\bfseries " : "}");
    break;
  case DocStyleChange::Italic:
    m_t << (on ? "{\\itshape " : "}");
    break;
  case DocStyleChange::Code:
    m_t << (on ? "{\\ttfamily " : "}");
    break;
  case DocStyleChange::Center:
    m_t << (on ? "\\begin{center}" : "\\end{center} ");
    break;
  case DocStyleChange::Small:
    m_t << (on ? "\n\\footnotesize " : "\n\\normalsize ");
    break;
  case DocStyleChange::Subscript:
    m_t << (on ? "$_{\\mbox{" : "}}$ ");
    break;
  case DocStyleChange::Superscript:
    m_t << (on ? "$^{\\mbox{" : "}}$ ");
    break;
  case DocStyleChange::Preformatted:
    if (on)
    {
      m_t << "\n\\begin{QuorPre}";
      m_insidePre = true;
    }
    else
    {
      m_insidePre = false;
      m_t << "\\end{QuorPre}\n";
    }
    break;
  case DocStyleChange::Span:
  case DocStyleChange::Div:
    break;
  }
}

void LatexDocVisitor::visit(DocVerbatim *s)
{
  if (m_hide) return;
  QCString lang = m_langExt;
  if (!s->language().isEmpty()) lang = s->language();
  switch (s->type())
  {
  case DocVerbatim::Code:
  {
    ScopedBoolOption keepComments("STRIP_CODE_COMMENTS", false, s->keepsComments());
    m_t << "\n\\begin{QuorCode}\n";
    highlight(m_ci, lang, s->context(), s->text(), s->isExample(), s->exampleFile(), nullptr);
    m_t << "\\end{QuorCode}\n";
    break;
  }
  case DocVerbatim::LatexOnly:
    m_t << s->text();
    break;
  case DocVerbatim::Verbatim:
    writeVerbatimText(m_t, "QuorVerb", s->text());
    m_t << "\n";
    break;
  case DocVerbatim::Dot:
  {
    QCString fileName;
    fileName.sprintf("%s%d%s", (Config_getString("LATEX_OUTPUT") + "/inline_dotgraph_").data(),
                     dotindex++, ".dot");
    writeInlineGraphSource(fileName, "", s->text(), "");
    m_t << "\\begin{center}\n";
    startDotFile(fileName, QCString(""), QCString(""), false);
    endDotFile(false);
    m_t << "\\end{center}\n";
    if (Config_getBool("DOT_CLEANUP")) remove(fileName);
    break;
  }
  case DocVerbatim::Msc:
  {
    QCString baseName;
    baseName.sprintf("%s%d", (Config_getString("LATEX_OUTPUT") + "/inline_mscgraph_").data(),
                     mscindex++);
    QCString fileName = baseName + ".msc";
    writeInlineGraphSource(fileName, "msc {", s->text(), "}");
    m_t << "\\begin{center}\n";
    writeMscFile(baseName);
    m_t << "\\end{center}\n";
    if (Config_getBool("DOT_CLEANUP")) remove(fileName);
    break;
  }
  default: // the other formats' own blocks
    break;
  }
}

void LatexDocVisitor::visit(DocAnchor *anc)
{
  if (m_hide) return;
  // a text the page shows twice (a brief repeated above its details) defines its labels once
  if (!docFirstAnchorOnPage(id(), anc->file(), anc->anchor())) return;
  m_t << "\\label{";
  writeLabel(m_t, anc->file(), anc->anchor());
  m_t << "}%" << endl;
  if (!anc->file().isEmpty() && pdfHyperlinks())
  {
    m_t << "\\hypertarget{";
    writeLabel(m_t, anc->file(), anc->anchor());
    m_t << "}{}%" << endl;
  }
}

void LatexDocVisitor::visit(DocInclude *inc)
{
  if (m_hide) return;
  switch (inc->type())
  {
  case DocInclude::Include:
    m_t << "\n\\begin{QuorCodeInclude}\n";
    highlight(m_ci, inc->extension(), inc->context(), inc->text(), inc->isExample(),
              inc->exampleFile(), nullptr);
    m_t << "\\end{QuorCodeInclude}\n";
    break;
  case DocInclude::IncWithLines:
  {
    m_t << "\n\\begin{QuorCodeInclude}\n";
    std::unique_ptr<FileDef> fd = includedFileDef(inc->file());
    highlight(m_ci, inc->extension(), inc->context(), inc->text(), inc->isExample(),
              inc->exampleFile(), fd.get());
    m_t << "\\end{QuorCodeInclude}" << endl;
    break;
  }
  case DocInclude::Snippet:
    m_t << "\n\\begin{QuorCodeInclude}\n";
    highlight(m_ci, inc->extension(), inc->context(), extractBlock(inc->text(), inc->blockId()),
              inc->isExample(), inc->exampleFile(), nullptr);
    m_t << "\\end{QuorCodeInclude}" << endl;
    break;
  case DocInclude::VerbInclude:
    m_t << "\n";
    writeVerbatimText(m_t, "QuorVerbInclude", QCString("\n") + inc->text());
    m_t << "\n";
    break;
  case DocInclude::DontInclude:
  case DocInclude::HtmlInclude:
    break;
  }
}

void LatexDocVisitor::visit(DocIncOperator *op)
{
  if (op->isFirst())
  {
    if (!m_hide) m_t << "\n\\begin{QuorCodeInclude}\n";
    pushEnabled();
    m_hide = true;
  }
  if (op->type() != DocIncOperator::Skip)
  {
    popEnabled();
    if (!m_hide)
      highlight(m_ci, m_langExt, op->context(), op->text(), op->isExample(), op->exampleFile(),
                nullptr);
    pushEnabled();
    m_hide = true;
  }
  if (op->isLast())
  {
    popEnabled();
    if (!m_hide) m_t << "\n\\end{QuorCodeInclude}\n";
  }
  else
  {
    if (!m_hide) m_t << endl;
  }
}

void LatexDocVisitor::visit(DocFormula *f)
{
  if (m_hide) return;
  // the stored text carries its own math delimiters
  QCString text = f->text();
  if (m_insideTable && text.find("\\\\") != -1)
    // in a table cell \\ ends the row, also inside math; in the formula it is a line break
    m_t << "{\\let\\\\\\newline " << text << "}";
  else
    m_t << text;
}

void LatexDocVisitor::visit(DocIndexEntry *i)
{
  if (m_hide) return;
  m_t << "\\index{" << escapeLabelName(i->entry()) << "@{";
  escapeMakeIndexChars(i->entry());
  m_t << "}}";
}

void LatexDocVisitor::visit(DocSimpleSectSep *) {}

void LatexDocVisitor::visit(DocCite *cite)
{
  if (m_hide) return;
  if (!cite->file().isEmpty())
  {
    QCString anchor = cite->anchor();
    uint n = CiteConsts::anchorPrefix.length();
    m_t << "\\cite{" << (anchor.length() > n ? anchor.mid(n) : QCString()) << "}";
  }
  else
  {
    m_t << "{\\bfseries [";
    filter(cite->text());
    m_t << "]}";
  }
}

// ---------------------------------------------------------------------------------------------
// lists, paragraphs and sections

void LatexDocVisitor::visitPre(DocAutoList *l)
{
  m_listDepth++;
  if (m_hide) return;
  m_t << (l->isEnumList() ? "\n\\begin{QuorEnumerate}" : "\n\\begin{QuorItemize}");
}

void LatexDocVisitor::visitPost(DocAutoList *l)
{
  m_listDepth--;
  if (m_hide) return;
  m_t << (l->isEnumList() ? "\n\\end{QuorEnumerate}" : "\n\\end{QuorItemize}");
}

void LatexDocVisitor::visitPre(DocAutoListItem *)
{
  if (m_hide) return;
  m_t << "\n\\item ";
}

void LatexDocVisitor::visitPost(DocAutoListItem *) {}

void LatexDocVisitor::visitPre(DocPara *) {}

void LatexDocVisitor::visitPost(DocPara *p)
{
  if (m_hide) return;
  bool inParamSect = p->parent() && p->parent()->kind() == DocNode::Kind_ParamSect;
  if (!p->isLast() && !inParamSect) m_t << endl << endl;
}

void LatexDocVisitor::visitPre(DocRoot *) {}
void LatexDocVisitor::visitPost(DocRoot *) {}

namespace
{
struct SimpleSectText
{
  const char *env; ///< the environment, without "Quor"
  QCString heading;
};
} // namespace

static SimpleSectText simpleSectText(DocSimpleSect::Type t)
{
  switch (t)
  {
  case DocSimpleSect::See:
    return {"SeeAlso", theTranslator->trSeeAlso()};
  case DocSimpleSect::Return:
    return {"Return", theTranslator->trReturns()};
  case DocSimpleSect::Author:
    return {"Author", theTranslator->trAuthor(true, true)};
  case DocSimpleSect::Authors:
    return {"Author", theTranslator->trAuthor(true, false)};
  case DocSimpleSect::Version:
    return {"Version", theTranslator->trVersion()};
  case DocSimpleSect::Since:
    return {"Since", theTranslator->trSince()};
  case DocSimpleSect::Date:
    return {"Date", theTranslator->trDate()};
  case DocSimpleSect::Note:
    return {"Note", theTranslator->trNote()};
  case DocSimpleSect::Warning:
    return {"Warning", theTranslator->trWarning()};
  case DocSimpleSect::Copyright:
    return {"Copyright", theTranslator->trCopyright()};
  case DocSimpleSect::Pre:
    return {"Precond", theTranslator->trPrecondition()};
  case DocSimpleSect::Post:
    return {"Postcond", theTranslator->trPostcondition()};
  case DocSimpleSect::Invar:
    return {"Invariant", theTranslator->trInvariant()};
  case DocSimpleSect::Remark:
    return {"Remark", theTranslator->trRemarks()};
  case DocSimpleSect::Attention:
    return {"Attention", theTranslator->trAttention()};
  case DocSimpleSect::User:
  case DocSimpleSect::Rcs:
    return {"Paragraph", QCString()};
  case DocSimpleSect::Unknown:
    break;
  }
  return {nullptr, QCString()};
}

void LatexDocVisitor::visitPre(DocSimpleSect *s)
{
  m_listDepth++;
  if (m_hide) return;
  SimpleSectText st = simpleSectText(s->type());
  if (st.env == nullptr) return;
  m_t << "\\begin{Quor" << st.env << "}{";
  if (s->type() == DocSimpleSect::User || s->type() == DocSimpleSect::Rcs)
  {
    // the title node writes the heading and closes the brace
    m_insideItem = true;
    return;
  }
  filter(st.heading);
  m_t << "}\n";
}

void LatexDocVisitor::visitPost(DocSimpleSect *s)
{
  m_listDepth--;
  if (m_hide) return;
  SimpleSectText st = simpleSectText(s->type());
  if (st.env == nullptr) return;
  m_t << "\n\\end{Quor" << st.env << "}\n";
}

void LatexDocVisitor::visitPre(DocTitle *) {}

void LatexDocVisitor::visitPost(DocTitle *)
{
  if (m_hide) return;
  m_insideItem = false;
  m_t << "}\n";
}

void LatexDocVisitor::visitPre(DocSimpleList *)
{
  if (m_hide) return;
  m_t << "\\begin{QuorItemize}" << endl;
}

void LatexDocVisitor::visitPost(DocSimpleList *)
{
  if (m_hide) return;
  m_t << "\\end{QuorItemize}" << endl;
}

void LatexDocVisitor::visitPre(DocSimpleListItem *)
{
  if (m_hide) return;
  m_t << "\\item ";
}

void LatexDocVisitor::visitPost(DocSimpleListItem *) {}

void LatexDocVisitor::visitPre(DocSection *s)
{
  if (m_hide) return;
  if (pdfHyperlinks())
  {
    m_t << "\\hypertarget{";
    writeLabel(m_t, s->file(), s->anchor());
    m_t << "}{}";
  }
  m_t << "\\" << getSectionName(s->level()) << "{";
  filter(convertCharEntitiesToUTF8(s->title()));
  m_t << "}\\label{";
  writeLabel(m_t, s->file(), s->anchor());
  m_t << "}" << endl;
}

void LatexDocVisitor::visitPost(DocSection *) {}

void LatexDocVisitor::visitPre(DocHtmlList *s)
{
  m_listDepth++;
  if (m_hide) return;
  m_t << (s->type() == DocHtmlList::Ordered ? "\n\\begin{QuorEnumerate}"
                                            : "\n\\begin{QuorItemize}");
}

void LatexDocVisitor::visitPost(DocHtmlList *s)
{
  m_listDepth--;
  if (m_hide) return;
  m_t << (s->type() == DocHtmlList::Ordered ? "\n\\end{QuorEnumerate}" : "\n\\end{QuorItemize}");
}

void LatexDocVisitor::visitPre(DocHtmlListItem *)
{
  if (m_hide) return;
  m_t << "\n\\item ";
}

void LatexDocVisitor::visitPost(DocHtmlListItem *) {}

static bool isRefList(DocHtmlDescList *dl)
{
  for (const HtmlAttrib &a : dl->attribs())
    if (a.name == "class") return a.value == "reflist";
  return false;
}

void LatexDocVisitor::visitPre(DocHtmlDescList *dl)
{
  m_listDepth++;
  if (m_hide) return;
  m_t << (isRefList(dl) ? "\n\\begin{QuorRefList}" : "\n\\begin{QuorDescription}");
}

void LatexDocVisitor::visitPost(DocHtmlDescList *dl)
{
  m_listDepth--;
  if (m_hide) return;
  m_t << (isRefList(dl) ? "\n\\end{QuorRefList}" : "\n\\end{QuorDescription}");
}

void LatexDocVisitor::visitPre(DocHtmlDescTitle *)
{
  if (m_hide) return;
  m_t << "\n\\item[";
  m_insideItem = true;
}

void LatexDocVisitor::visitPost(DocHtmlDescTitle *)
{
  if (m_hide) return;
  m_insideItem = false;
  m_t << "]";
}

void LatexDocVisitor::visitPre(DocHtmlDescData *) {}
void LatexDocVisitor::visitPost(DocHtmlDescData *) {}

void LatexDocVisitor::visitPre(DocHtmlHeader *header)
{
  if (m_hide) return;
  m_t << "\\" << getSectionName(header->level()) << "*{";
  m_insideHeading = true;
}

void LatexDocVisitor::visitPost(DocHtmlHeader *)
{
  if (m_hide) return;
  m_insideHeading = false;
  m_t << "}";
}

void LatexDocVisitor::visitPre(DocInternal *) {}
void LatexDocVisitor::visitPost(DocInternal *) {}

void LatexDocVisitor::visitPre(DocHtmlBlockQuote *)
{
  m_listDepth++;
  if (m_hide) return;
  m_t << "\\begin{quotation}" << endl;
}

void LatexDocVisitor::visitPost(DocHtmlBlockQuote *)
{
  m_listDepth--;
  if (m_hide) return;
  m_t << "\\end{quotation}" << endl;
}

void LatexDocVisitor::visitPre(DocText *) {}
void LatexDocVisitor::visitPost(DocText *) {}
void LatexDocVisitor::visitPre(DocVhdlFlow *) {}
void LatexDocVisitor::visitPost(DocVhdlFlow *) {}
void LatexDocVisitor::visitPre(DocCopy *) {}
void LatexDocVisitor::visitPost(DocCopy *) {}

// ---------------------------------------------------------------------------------------------
// tables

/** The width of a cell spanning \a span of \a numCols columns in a row of \a visibleCells. */
static void writeSpanWidth(FTextStream &t, int numCols, int visibleCells, int span)
{
  t << "p{(\\linewidth-\\tabcolsep*" << numCols << "-\\arrayrulewidth*" << visibleCells << ")*"
    << span << "/" << numCols;
}

static int visibleCellsOf(DocHtmlCell *c)
{
  DocNode *p = c->parent();
  if (p && p->kind() == DocNode::Kind_HtmlRow) return static_cast<DocHtmlRow *>(p)->visibleCells();
  return 0;
}

bool LatexDocVisitor::insideOuterTable() const
{
  return !m_outerTables.empty() && m_outerTables.back().insideTable;
}

void LatexDocVisitor::visitPre(DocHtmlTable *t)
{
  // a table in a cell keeps the state of the table around it for that table's later cells
  m_outerTables.push_back(TableState{m_insideTable, m_numCols, m_currentColumn, m_inRowspan,
                                     m_inColspan, m_captionFloats, std::move(m_rowSpans)});
  m_rowSpans.clear();
  m_currentColumn = 0;
  m_inRowspan = false;
  m_inColspan = false;
  m_insideTable = true;
  // A float in a quotation or list that LaTeX puts elsewhere leaves the list with no item
  // ("perhaps a missing \item"): there the caption is a centred line below the table.
  m_captionFloats = t->hasCaption() && m_listDepth == 0;
  if (m_hide) return;
  int n = t->numColumns();
  if (insideOuterTable())
  {
    // xtabular cannot stand in a table cell: a plain tabular with TabularC's columns, in a
    // group that keeps the column width to itself
    m_t << "{\\setlength{\\tmplength}{\\linewidth/(" << n << ")-\\tabcolsep*2-\\arrayrulewidth*("
        << n << "+1)/(" << n << ")}\\begin{tabular}{*{" << n
        << "}{|>{\\PBS\\raggedright\\hspace{0pt}}p{\\the\\tmplength}}|}\n";
  }
  else
  {
    if (m_captionFloats) m_t << "\\begin{table}[h]";
    m_t << "\\begin{TabularC}{" << n << "}\n";
  }
  m_numCols = n;
  m_t << "\\hline\n";
}

void LatexDocVisitor::visitPost(DocHtmlTable *t)
{
  m_insideTable = false;
  if (!m_hide)
  {
    if (insideOuterTable())
      m_t << (t->hasCaption() ? "\\par}\n" : "\\end{tabular}}\n");
    else if (m_captionFloats)
      m_t << "\\end{table}\n";
    else if (!t->hasCaption()) // else the caption below it ended the table
      m_t << "\\end{TabularC}\n";
  }
  if (!m_outerTables.empty())
  {
    TableState &outer = m_outerTables.back();
    m_insideTable = outer.insideTable;
    m_numCols = outer.numCols;
    m_currentColumn = outer.currentColumn;
    m_inRowspan = outer.inRowspan;
    m_inColspan = outer.inColspan;
    m_captionFloats = outer.captionFloats;
    m_rowSpans = std::move(outer.rowSpans);
    m_outerTables.pop_back();
  }
}

void LatexDocVisitor::visitPre(DocHtmlCaption *)
{
  if (m_hide) return;
  // a table in a cell is no float, so its caption is a centred line below it
  if (insideOuterTable())
    m_t << "\\end{tabular}\\par\n\\centering ";
  else if (m_captionFloats)
  {
    m_t << "\\end{TabularC}\n\\centering\n\\caption{";
    m_insideCaption = true;
  }
  else
    m_t << "\\end{TabularC}\n{\\centering ";
}

void LatexDocVisitor::visitPost(DocHtmlCaption *)
{
  if (m_hide) return;
  m_insideCaption = false;
  m_t << (insideOuterTable() ? "\n" : m_captionFloats ? "}\n" : "\\par}\n");
}

void LatexDocVisitor::visitPre(DocHtmlRow *r)
{
  m_currentColumn = 0;
  if (m_hide) return;
  if (r->isHeading()) m_t << "\\rowcolor{lightgray}";
}

void LatexDocVisitor::visitPost(DocHtmlRow *row)
{
  if (m_hide) return;
  // positions after the last cell that spans from rows above still cover
  for (int c = m_currentColumn; c <= m_numCols; c++)
  {
    for (const ActiveRowSpan &span : m_rowSpans)
    {
      if (span.rowSpan > 0 && span.column == c && row->rowIndex() > span.cell->rowIndex())
      {
        m_t << "&";
        if (span.colSpan > 1)
        {
          m_t << "\\multicolumn{" << span.colSpan << "}{";
          writeSpanWidth(m_t, m_numCols, row->visibleCells(), span.colSpan);
          m_t << "}|}{}";
        }
        else
        {
          m_t << "\\multicolumn{1}{c|}{}";
        }
      }
    }
  }
  m_t << "\\\\";
  // rules under the row, with gaps below the spans that go on
  int col = 1;
  for (ActiveRowSpan &span : m_rowSpans)
  {
    if (span.rowSpan > 0) span.rowSpan--;
    if (span.rowSpan <= 0) continue;
    if (span.column > col) m_t << "\\cline{" << col << "-" << span.column - 1 << "}";
    col = span.column + span.colSpan;
  }
  if (col <= m_numCols) m_t << "\\cline{" << col << "-" << m_numCols << "}";
  m_t << "\n";
}

void LatexDocVisitor::visitPre(DocHtmlCell *c)
{
  if (m_hide) return;
  DocNode *parent = c->parent();
  bool inRow = parent && parent->kind() == DocNode::Kind_HtmlRow;
  int visible = visibleCellsOf(c);
  m_currentColumn++;
  // positions in front of the cell that spans from rows above still cover
  for (const ActiveRowSpan &span : m_rowSpans)
  {
    if (span.rowSpan > 0 && span.column == m_currentColumn)
    {
      if (inRow && span.colSpan > 1)
      {
        m_t << "\\multicolumn{" << span.colSpan << "}{";
        if (m_currentColumn == 1) m_t << "|";
        writeSpanWidth(m_t, m_numCols, visible, span.colSpan);
        m_t << "}|}{}";
        m_currentColumn += span.colSpan;
      }
      else
      {
        m_currentColumn++;
      }
      m_t << "&";
    }
  }
  int cs = c->colSpan();
  if (cs > 1 && inRow)
  {
    m_inColspan = true;
    m_t << "\\multicolumn{" << cs << "}{";
    if (c->columnIndex() == 1) m_t << "|";
    writeSpanWidth(m_t, m_numCols, visible, cs);
    m_t << "}|}{";
    if (c->isHeading()) m_t << "\\cellcolor{lightgray}";
  }
  int rs = c->rowSpan();
  if (rs > 0)
  {
    m_inRowspan = true;
    m_rowSpans.push_back(ActiveRowSpan{c, rs, cs, m_currentColumn});
    m_t << "\\multirow{" << rs << "}{\\linewidth}{";
  }
  switch (c->alignment())
  {
  case DocHtmlCell::Center:
    m_t << "\\PBS\\centering ";
    break;
  case DocHtmlCell::Right:
    m_t << "\\PBS\\raggedleft ";
    break;
  case DocHtmlCell::Left:
    break;
  }
  if (c->isHeading()) m_t << "{\\bf ";
  if (cs > 1) m_currentColumn += cs - 1;
}

void LatexDocVisitor::visitPost(DocHtmlCell *c)
{
  if (m_hide) return;
  if (c->isHeading()) m_t << "}";
  if (m_inRowspan)
  {
    m_inRowspan = false;
    m_t << "}";
  }
  if (m_inColspan)
  {
    m_inColspan = false;
    m_t << "}";
  }
  if (!c->isLast()) m_t << "&";
}

// ---------------------------------------------------------------------------------------------
// hyperlinks, images, references, parameters and cross-reference items

void LatexDocVisitor::visitPre(DocHRef *href)
{
  if (m_hide) return;
  // a link to an anchor of the text's own page refers to its label, as links to anchors do
  if (!href->file().isEmpty())
  {
    startLink(QCString(), href->file(), href->url().mid(1));
    return;
  }
  if (pdfHyperlinks() && !m_insideCaption)
  {
    m_t << "\\href{";
    writeLatexHrefUrl(m_t, href->url());
    m_t << "}";
  }
  m_t << "{\\tt ";
}

void LatexDocVisitor::visitPost(DocHRef *href)
{
  if (m_hide) return;
  if (!href->file().isEmpty())
    endLink(QCString(), href->file(), href->url().mid(1));
  else
    m_t << "}";
}

void LatexDocVisitor::visitPre(DocImage *img)
{
  if (img->type() != DocImage::Latex)
  {
    // the caption belongs to another format's picture
    pushEnabled();
    m_hide = true;
    return;
  }
  if (m_hide) return;
  bool caption = img->hasCaption();
  if (caption)
    m_t << "\n\\begin{QuorImage}\n";
  else
    m_t << "\n\\begin{QuorImageNoCaption}\n  \\mbox{";
  QCString name = img->name();
  if (name.right(4) == ".eps" || name.right(4) == ".pdf") name = name.left(name.length() - 4);
  m_t << "\\includegraphics";
  if (!img->width().isEmpty())
    m_t << "[width=" << img->width() << "]";
  else if (!img->height().isEmpty())
    m_t << "[height=" << img->height() << "]";
  m_t << "{" << name << "}";
  if (caption)
  {
    m_t << "\n\\caption{";
    m_insideCaption = true;
  }
}

void LatexDocVisitor::visitPost(DocImage *img)
{
  if (img->type() != DocImage::Latex)
  {
    popEnabled();
    return;
  }
  endFigure(img->hasCaption());
}

void LatexDocVisitor::visitPre(DocDotFile *df)
{
  if (m_hide) return;
  startDotFile(df->file(), df->width(), df->height(), df->hasCaption());
}

void LatexDocVisitor::visitPost(DocDotFile *df)
{
  if (m_hide) return;
  endDotFile(df->hasCaption());
}

void LatexDocVisitor::visitPre(DocMscFile *df)
{
  if (m_hide) return;
  startMscFile(df->file(), df->width(), df->height(), df->hasCaption());
}

void LatexDocVisitor::visitPost(DocMscFile *df)
{
  if (m_hide) return;
  endMscFile(df->hasCaption());
}

// a link whose target was not found is its text alone (the parser has warned about it)
void LatexDocVisitor::visitPre(DocLink *lnk)
{
  if (m_hide || lnk->file().isEmpty()) return;
  startLink(lnk->ref(), lnk->file(), lnk->anchor());
}

void LatexDocVisitor::visitPost(DocLink *lnk)
{
  if (m_hide || lnk->file().isEmpty()) return;
  endLink(lnk->ref(), lnk->file(), lnk->anchor());
}

void LatexDocVisitor::visitPre(DocRef *ref)
{
  if (m_hide) return;
  if (ref->isSubPage())
    startLink(ref->ref(), QCString(), ref->anchor());
  else if (!ref->file().isEmpty())
    startLink(ref->ref(), ref->file(), ref->anchor());
  if (!ref->hasLinkText()) filter(ref->targetTitle());
}

void LatexDocVisitor::visitPost(DocRef *ref)
{
  if (m_hide) return;
  if (ref->isSubPage())
    endLink(ref->ref(), QCString(), ref->anchor());
  else if (!ref->file().isEmpty())
    endLink(ref->ref(), ref->file(), ref->anchor());
}

void LatexDocVisitor::visitPre(DocSecRefItem *)
{
  if (m_hide) return;
  m_t << "\\item \\contentsline{section}{";
}

void LatexDocVisitor::visitPost(DocSecRefItem *ref)
{
  if (m_hide) return;
  // the label as the section wrote it, without the directory
  m_t << "}{\\ref{";
  writeLabel(m_t, ref->file(), ref->anchor());
  m_t << "}}{}" << endl;
}

void LatexDocVisitor::visitPre(DocSecRefList *)
{
  if (m_hide) return;
  m_t << "\\footnotesize" << endl;
  m_t << "\\begin{multicols}{2}" << endl;
  m_t << "\\begin{QuorCompactList}" << endl;
}

void LatexDocVisitor::visitPost(DocSecRefList *)
{
  if (m_hide) return;
  m_t << "\\end{QuorCompactList}" << endl;
  m_t << "\\end{multicols}" << endl;
  m_t << "\\normalsize" << endl;
}

static const char *paramSectEnv(DocParamSect::Type t)
{
  switch (t)
  {
  case DocParamSect::Param:
    return "QuorParams";
  case DocParamSect::RetVal:
    return "QuorRetVals";
  case DocParamSect::Exception:
    return "QuorExceptions";
  case DocParamSect::TemplateParam:
    return "QuorTemplParams";
  case DocParamSect::Unknown:
    break;
  }
  return nullptr;
}

void LatexDocVisitor::visitPre(DocParamSect *s)
{
  m_listDepth++;
  if (m_hide) return;
  const char *env = paramSectEnv(s->type());
  if (env == nullptr) return;
  m_t << "\n\\begin{" << env << "}";
  QCString heading;
  switch (s->type())
  {
  case DocParamSect::Param:
  {
    int specifiers = (s->hasInOutSpecifier() ? 1 : 0) + (s->hasTypeSpecifier() ? 1 : 0);
    if (specifiers > 0) m_t << "[" << specifiers << "]";
    heading = theTranslator->trParameters();
    break;
  }
  case DocParamSect::RetVal:
    heading = theTranslator->trReturnValues();
    break;
  case DocParamSect::Exception:
    heading = theTranslator->trExceptions();
    break;
  default:
    heading = "Template Parameters";
    break;
  }
  m_t << "{";
  filter(heading);
  m_t << "}\n";
}

void LatexDocVisitor::visitPost(DocParamSect *s)
{
  m_listDepth--;
  if (m_hide) return;
  const char *env = paramSectEnv(s->type());
  if (env == nullptr) return;
  m_t << "\\end{" << env << "}\n";
}

void LatexDocVisitor::writeParamWords(const DocOwnList<DocNode> &nodes, const char *separator)
{
  bool first = true;
  for (DocNode *n : nodes)
  {
    if (!first) m_t << separator;
    first = false;
    if (n->kind() == DocNode::Kind_Word)
      visit(static_cast<DocWord *>(n));
    else if (n->kind() == DocNode::Kind_LinkedWord)
      visit(static_cast<DocLinkedWord *>(n));
  }
}

void LatexDocVisitor::visitPre(DocParamList *pl)
{
  if (m_hide) return;
  DocParamSect *sect = nullptr;
  if (pl->parent() && pl->parent()->kind() == DocNode::Kind_ParamSect)
    sect = static_cast<DocParamSect *>(pl->parent());
  DocParamSect::Type kind = sect ? sect->type() : DocParamSect::Unknown;
  bool tableRow = paramSectEnv(kind) != nullptr;
  if (!tableRow) m_t << "\\item[";
  if (sect && sect->hasInOutSpecifier())
  {
    if (pl->direction() != DocParamSect::Unspecified)
    {
      m_t << "\\mbox{\\tt ";
      switch (pl->direction())
      {
      case DocParamSect::In:
        m_t << "in";
        break;
      case DocParamSect::Out:
        m_t << "out";
        break;
      case DocParamSect::InOut:
        m_t << "in,out";
        break;
      case DocParamSect::Unspecified:
        break;
      }
      m_t << "} ";
    }
    if (tableRow) m_t << " & ";
  }
  if (sect && sect->hasTypeSpecifier())
  {
    writeParamWords(pl->paramTypes(), " | ");
    if (tableRow) m_t << " & ";
  }
  m_t << "{\\em ";
  bool first = true;
  for (DocNode *n : pl->parameters())
  {
    if (!first) m_t << ",";
    first = false;
    m_insideItem = true;
    if (n->kind() == DocNode::Kind_Word)
      visit(static_cast<DocWord *>(n));
    else if (n->kind() == DocNode::Kind_LinkedWord)
      visit(static_cast<DocLinkedWord *>(n));
    m_insideItem = false;
  }
  m_t << "}";
  m_t << (tableRow ? " & " : "]");
}

void LatexDocVisitor::visitPost(DocParamList *pl)
{
  if (m_hide) return;
  DocNode *parent = pl->parent();
  DocParamSect::Type kind = parent && parent->kind() == DocNode::Kind_ParamSect
                                ? static_cast<DocParamSect *>(parent)->type()
                                : DocParamSect::Unknown;
  if (paramSectEnv(kind) != nullptr) m_t << "\\\\" << endl << "\\hline" << endl;
}

void LatexDocVisitor::visitPre(DocXRefItem *x)
{
  m_listDepth++;
  if (m_hide) return;
  m_t << "\\begin{QuorRefDesc}{";
  filter(x->title());
  m_t << "}" << endl;
  m_t << "\\item[";
  if (pdfHyperlinks() && x->file() != "@")
  {
    m_t << "\\hyperlink{";
    writeLabel(m_t, x->file(), x->anchor());
    m_t << "}{";
  }
  else
  {
    m_t << "{\\bf ";
  }
  m_insideItem = true;
  filter(x->title());
  m_insideItem = false;
  m_t << "}]";
}

void LatexDocVisitor::visitPost(DocXRefItem *)
{
  m_listDepth--;
  if (m_hide) return;
  m_t << "\\end{QuorRefDesc}" << endl;
}

void LatexDocVisitor::visitPre(DocInternalRef *ref)
{
  if (m_hide) return;
  startLink(QCString(), ref->file(), ref->anchor());
}

void LatexDocVisitor::visitPost(DocInternalRef *ref)
{
  if (m_hide) return;
  endLink(QCString(), ref->file(), ref->anchor());
}
