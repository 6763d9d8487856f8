/*
 * Turns a parsed documentation tree into XML description markup, written to a text stream while
 * the tree is visited. Leaf nodes write themselves in one visit call; composite nodes write a
 * start tag in visitPre and the end tag in visitPost, so whatever is visited in between lands
 * inside the element. Both halves must therefore decide alike whether to write. Output is silenced
 * while m_hide is set, which happens around runs of include operators, with the earlier value kept
 * on the m_enabled stack. Source code takes another path, through highlight into the code sink
 * m_ci. Paragraphs need the m_paras stack because a nested one has to be written beside its outer
 * one.
 */
#include "xmldocvisitor.h"

#include <memory>

#include "config.h"
#include "docnode.h"
#include "docparser.h"
#include "exportimage.h"
#include "filedef.h"
#include "ftextstream.h"
#include "includelisting.h"
#include "message.h"
#include "namehelpers.h"
#include "outpututil.h"
#include "parserintf.h"
#include "quorvex.h"
#include "qvxassert.h"
#include "xmltext.h"

// Both sinks are kept as references, so the stream and the code sink must outlive the visitor.
XmlDocVisitor::XmlDocVisitor(FTextStream &t, CodeOutputInterface &ci)
    : DocVisitor(DocVisitor_XML), m_t(t), m_ci(ci)
{
}

XmlDocVisitor::~XmlDocVisitor() = default;

// ---------------------------------------------------------------------------------------------
// helpers

void XmlDocVisitor::filter(const char *str)
{
  // There is no m_hide test here, nor in the attribute and link helpers: the caller has to make it
  // before calling, or hidden text would show up in the output.
  writeXMLText(m_t, str);
}

// The blank before the name is part of what is written, so callers write "<element" without a
// trailing blank and may chain any number of attributes before the closing ">".
void XmlDocVisitor::attribute(const char *name, const char *value)
{
  m_t << " " << name << "=\"";
  writeXMLAttribute(m_t, value);
  m_t << "\"";
}

// Serves both the "id" of a target and the "refid" of a link, which keeps the two spellings equal.
// File "page" with anchor "intro" gives "page_1intro" in either place; changing the separator for
// one use alone would break the links.
void XmlDocVisitor::idAttribute(const char *name, const QCString &file, const QCString &anchor)
{
  m_t << " " << name << "=\"";
  writeXMLAttribute(m_t, file);
  if (!anchor.isEmpty())
  {
    m_t << "_1";
    writeXMLAttribute(m_t, anchor);
  }
  m_t << "\"";
}

// An empty anchor means the link goes to a whole compound, otherwise to a member of it. The
// "external" attribute is written only for a non-empty ref. The element stays open for the link
// text, so the caller must reach endLink under the same condition that led here.
void XmlDocVisitor::startLink(const QCString &ref, const QCString &file, const QCString &anchor)
{
  m_t << "<ref";
  idAttribute("refid", file, anchor);
  attribute("kindref", anchor.isEmpty() ? "compound" : "member");
  if (!ref.isEmpty()) attribute("external", ref);
  m_t << ">";
}

void XmlDocVisitor::endLink()
{
  m_t << "</ref>";
}

// The stack holds values of m_hide, so despite the method's name a stored true means "hidden".
// Each push has to be matched by one popEnabled.
void XmlDocVisitor::pushEnabled()
{
  m_enabled.push_back(m_hide);
}

// Restores the value of m_hide saved last. On an empty stack m_hide keeps its current value,
// because back() and pop_back() on an empty vector are undefined.
void XmlDocVisitor::popEnabled()
{
  size_t v = m_enabled.size();
  // clang-format off
  ASSERT(v!=0);
  // clang-format on
  if (v == 0) return;
  m_hide = m_enabled.back();
  m_enabled.pop_back();
}

// The result goes to m_ci and not to m_t. Callers write the surrounding "<programlisting>" tags to
// m_t themselves, before and after this call.
void XmlDocVisitor::highlight(const char *extension, const QCString &context, const QCString &text,
                              bool isExample, const QCString &exampleFile, FileDef *fd)
{
  Quorvex::parserManager->getParser(extension)->parseCode(
      m_ci, context, text, isExample, exampleFile, fd, -1, -1, false, nullptr, true, nullptr);
}

// The kind is tested before each cast, since static_cast does no check of its own. Calling visit
// directly reuses the escaping and linking of ordinary words. A node of another kind writes
// nothing, which leaves the caller's element empty.
void XmlDocVisitor::writeParamWord(DocNode *n)
{
  if (n->kind() == DocNode::Kind_Word)
    visit(static_cast<DocWord *>(n));
  else if (n->kind() == DocNode::Kind_LinkedWord)
    visit(static_cast<DocLinkedWord *>(n));
}

// ---------------------------------------------------------------------------------------------
// leaf nodes

void XmlDocVisitor::visit(DocWord *w)
{
  if (m_hide) return;
  filter(w->word());
}

void XmlDocVisitor::visit(DocLinkedWord *w)
{
  if (m_hide) return;
  startLink(w->ref(), w->file(), w->anchor());
  filter(w->word());
  endLink();
}

void XmlDocVisitor::visit(DocWhiteSpace *w)
{
  if (m_hide) return;
  // Outside preformatted text a run of blanks and line ends shrinks to one blank; inside it the
  // characters are kept, as the layout matters there. m_insidePre is switched by
  // visit(DocStyleChange).
  if (m_insidePre)
    m_t << w->chars();
  else
    m_t << " ";
}

namespace
{
// Selects how visit(DocSymbol) uses the markup column of the table below: as output text or as an
// element name.
enum class SymbolForm
{
  Text,    ///< written as it stands (already escaped), no element
  Accent,  ///< an empty element whose "char" attribute holds the accented letter
  Element, ///< an empty element without attributes
};

struct SymbolMarkup
{
  DocSymbol::SymType symbol;
  SymbolForm form;
  const char *markup; ///< the text, or the element's name
};

// Looked up by symbol, so the order of the rows has no meaning. Text rows are streamed without
// passing through filter, so characters special to XML must already stand as entities here, as
// "&lt;" does. Element names are case-sensitive: "gamma" and "Gamma", or "prime" and "Prime", are
// different symbols.
const SymbolMarkup g_symbolMarkup[] = {
    {DocSymbol::BSlash, SymbolForm::Text, "\\"},
    {DocSymbol::At, SymbolForm::Text, "@"},
    {DocSymbol::Less, SymbolForm::Text, "&lt;"},
    {DocSymbol::Greater, SymbolForm::Text, "&gt;"},
    {DocSymbol::Amp, SymbolForm::Text, "&amp;"},
    {DocSymbol::Dollar, SymbolForm::Text, "$"},
    {DocSymbol::Hash, SymbolForm::Text, "#"},
    {DocSymbol::DoubleColon, SymbolForm::Text, "::"},
    {DocSymbol::Percent, SymbolForm::Text, "%"},
    {DocSymbol::Pipe, SymbolForm::Text, "|"},
    {DocSymbol::Apos, SymbolForm::Text, "'"},
    {DocSymbol::Quot, SymbolForm::Text, "\""},
    {DocSymbol::Uml, SymbolForm::Accent, "umlaut"},
    {DocSymbol::Acute, SymbolForm::Accent, "acute"},
    {DocSymbol::Grave, SymbolForm::Accent, "grave"},
    {DocSymbol::Circ, SymbolForm::Accent, "circ"},
    {DocSymbol::Tilde, SymbolForm::Accent, "tilde"},
    {DocSymbol::Cedil, SymbolForm::Accent, "cedil"},
    {DocSymbol::Ring, SymbolForm::Accent, "ring"},
    {DocSymbol::Slash, SymbolForm::Accent, "slash"},
    {DocSymbol::Copy, SymbolForm::Element, "copy"},
    {DocSymbol::Tm, SymbolForm::Element, "trademark"},
    {DocSymbol::Reg, SymbolForm::Element, "registered"},
    {DocSymbol::Lsquo, SymbolForm::Element, "lsquo"},
    {DocSymbol::Rsquo, SymbolForm::Element, "rsquo"},
    {DocSymbol::Ldquo, SymbolForm::Element, "ldquo"},
    {DocSymbol::Rdquo, SymbolForm::Element, "rdquo"},
    {DocSymbol::Ndash, SymbolForm::Element, "ndash"},
    {DocSymbol::Mdash, SymbolForm::Element, "mdash"},
    {DocSymbol::Szlig, SymbolForm::Element, "szlig"},
    {DocSymbol::Nbsp, SymbolForm::Element, "nonbreakablespace"},
    {DocSymbol::Aelig, SymbolForm::Element, "aelig"},
    {DocSymbol::AElig, SymbolForm::Element, "AElig"},
    {DocSymbol::GrkGamma, SymbolForm::Element, "Gamma"},
    {DocSymbol::GrkDelta, SymbolForm::Element, "Delta"},
    {DocSymbol::GrkTheta, SymbolForm::Element, "Theta"},
    {DocSymbol::GrkLambda, SymbolForm::Element, "Lambda"},
    {DocSymbol::GrkXi, SymbolForm::Element, "Xi"},
    {DocSymbol::GrkPi, SymbolForm::Element, "Pi"},
    {DocSymbol::GrkSigma, SymbolForm::Element, "Sigma"},
    {DocSymbol::GrkUpsilon, SymbolForm::Element, "Upsilon"},
    {DocSymbol::GrkPhi, SymbolForm::Element, "Phi"},
    {DocSymbol::GrkPsi, SymbolForm::Element, "Psi"},
    {DocSymbol::GrkOmega, SymbolForm::Element, "Omega"},
    {DocSymbol::Grkalpha, SymbolForm::Element, "alpha"},
    {DocSymbol::Grkbeta, SymbolForm::Element, "beta"},
    {DocSymbol::Grkgamma, SymbolForm::Element, "gamma"},
    {DocSymbol::Grkdelta, SymbolForm::Element, "delta"},
    {DocSymbol::Grkepsilon, SymbolForm::Element, "epsilon"},
    {DocSymbol::Grkzeta, SymbolForm::Element, "zeta"},
    {DocSymbol::Grketa, SymbolForm::Element, "eta"},
    {DocSymbol::Grktheta, SymbolForm::Element, "theta"},
    {DocSymbol::Grkiota, SymbolForm::Element, "iota"},
    {DocSymbol::Grkkappa, SymbolForm::Element, "kappa"},
    {DocSymbol::Grklambda, SymbolForm::Element, "lambda"},
    {DocSymbol::Grkmu, SymbolForm::Element, "mu"},
    {DocSymbol::Grknu, SymbolForm::Element, "nu"},
    {DocSymbol::Grkxi, SymbolForm::Element, "xi"},
    {DocSymbol::Grkpi, SymbolForm::Element, "pi"},
    {DocSymbol::Grkrho, SymbolForm::Element, "rho"},
    {DocSymbol::Grksigma, SymbolForm::Element, "sigma"},
    {DocSymbol::Grktau, SymbolForm::Element, "tau"},
    {DocSymbol::Grkupsilon, SymbolForm::Element, "upsilon"},
    {DocSymbol::Grkphi, SymbolForm::Element, "phi"},
    {DocSymbol::Grkchi, SymbolForm::Element, "chi"},
    {DocSymbol::Grkpsi, SymbolForm::Element, "psi"},
    {DocSymbol::Grkomega, SymbolForm::Element, "omega"},
    {DocSymbol::Grkvarsigma, SymbolForm::Element, "sigmaf"},
    {DocSymbol::Section, SymbolForm::Element, "sect"},
    {DocSymbol::Degree, SymbolForm::Element, "deg"},
    {DocSymbol::Prime, SymbolForm::Element, "prime"},
    {DocSymbol::DoublePrime, SymbolForm::Element, "Prime"},
    {DocSymbol::Infinity, SymbolForm::Element, "infin"},
    {DocSymbol::EmptySet, SymbolForm::Element, "empty"},
    {DocSymbol::PlusMinus, SymbolForm::Element, "plusmn"},
    {DocSymbol::Times, SymbolForm::Element, "times"},
    {DocSymbol::Minus, SymbolForm::Element, "minus"},
    {DocSymbol::CenterDot, SymbolForm::Element, "sdot"},
    {DocSymbol::Partial, SymbolForm::Element, "part"},
    {DocSymbol::Nabla, SymbolForm::Element, "nabla"},
    {DocSymbol::SquareRoot, SymbolForm::Element, "radic"},
    {DocSymbol::Perpendicular, SymbolForm::Element, "perp"},
    {DocSymbol::Sum, SymbolForm::Element, "sum"},
    {DocSymbol::Integral, SymbolForm::Element, "int"},
    {DocSymbol::Product, SymbolForm::Element, "prod"},
    {DocSymbol::Similar, SymbolForm::Element, "sim"},
    {DocSymbol::Approx, SymbolForm::Element, "asymp"},
    {DocSymbol::NotEqual, SymbolForm::Element, "ne"},
    {DocSymbol::Equivalent, SymbolForm::Element, "equiv"},
    {DocSymbol::Proportional, SymbolForm::Element, "prop"},
    {DocSymbol::LessEqual, SymbolForm::Element, "le"},
    {DocSymbol::GreaterEqual, SymbolForm::Element, "ge"},
    {DocSymbol::LeftArrow, SymbolForm::Element, "larr"},
    {DocSymbol::RightArrow, SymbolForm::Element, "rarr"},
    {DocSymbol::SetIn, SymbolForm::Element, "isin"},
    {DocSymbol::SetNotIn, SymbolForm::Element, "notin"},
    {DocSymbol::LeftCeil, SymbolForm::Element, "lceil"},
    {DocSymbol::RightCeil, SymbolForm::Element, "rceil"},
    {DocSymbol::LeftFloor, SymbolForm::Element, "lfloor"},
    {DocSymbol::RightFloor, SymbolForm::Element, "rfloor"},
};

// A linear search in which the first matching row wins. It returns null for a symbol without a
// row, and the caller must check for that; otherwise the pointer refers to the static table and
// stays valid.
const SymbolMarkup *findSymbolMarkup(DocSymbol::SymType s)
{
  for (const SymbolMarkup &m : g_symbolMarkup)
    if (m.symbol == s) return &m;
  return nullptr;
}
} // namespace

void XmlDocVisitor::visit(DocSymbol *s)
{
  if (m_hide) return;
  const SymbolMarkup *m = findSymbolMarkup(s->symbol());
  // A symbol missing from the table is reported and leaves no trace in the output; the rest of the
  // text goes on.
  if (m == nullptr)
  {
    err("unknown symbol found\n");
    return;
  }
  switch (m->form)
  {
  case SymbolForm::Text:
    m_t << m->markup;
    break;
  case SymbolForm::Accent:
  {
    // attribute takes a C string, so the single letter is given a terminating zero. An umlaut on
    // the letter a becomes <umlaut char="a"/>.
    char letter[2] = {s->letter(), 0};
    m_t << "<" << m->markup;
    attribute("char", letter);
    m_t << "/>";
    break;
  }
  case SymbolForm::Element:
    m_t << "<" << m->markup << "/>";
    break;
  }
}

void XmlDocVisitor::visit(DocURL *u)
{
  if (m_hide) return;
  m_t << "<ulink url=\"";
  // The scheme is added to the link target only; the visible text below stays the bare address.
  if (u->isEmail()) m_t << "mailto:";
  writeXMLAttribute(m_t, u->url());
  m_t << "\">";
  filter(u->url());
  m_t << "</ulink>";
}

void XmlDocVisitor::visit(DocLineBreak *)
{
  if (m_hide) return;
  m_t << (m_insideHeading ? " " : "<linebreak/>\n");
}

void XmlDocVisitor::visit(DocHorRuler *)
{
  if (m_hide) return;
  m_t << "<hruler/>\n";
}

// Start and end of a style arrive as two separate nodes, told apart by enable(), so each call
// writes just one tag. Spans and divs have no counterpart here and write nothing, while the text
// between them is still written by its own nodes.
void XmlDocVisitor::visit(DocStyleChange *s)
{
  if (m_hide) return;
  const char *element = nullptr;
  switch (s->style())
  {
  case DocStyleChange::Bold:
    element = "bold";
    break;
  case DocStyleChange::Italic:
    element = "emphasis";
    break;
  case DocStyleChange::Code:
    element = "computeroutput";
    break;
  case DocStyleChange::Subscript:
    element = "subscript";
    break;
  case DocStyleChange::Superscript:
    element = "superscript";
    break;
  case DocStyleChange::Center:
    element = "center";
    break;
  case DocStyleChange::Small:
    element = "small";
    break;
  case DocStyleChange::Preformatted:
    element = "preformatted";
    // Follows the tag, so that visit(DocWhiteSpace) keeps the layout from the start tag up to the
    // end tag.
    m_insidePre = s->enable();
    break;
  case DocStyleChange::Span:
  case DocStyleChange::Div:
    break;
  }
  if (element == nullptr) return;
  m_t << (s->enable() ? "<" : "</") << element << ">";
}

// Code and XML-only blocks are finished inside the switch and return. The other types only choose
// an element name there, and the common tail writes their text through filter, so markup meant for
// another format appears as plain character data. A type not listed leaves the name null and
// writes nothing.
void XmlDocVisitor::visit(DocVerbatim *s)
{
  if (m_hide) return;
  const char *element = nullptr;
  switch (s->type())
  {
  case DocVerbatim::Code:
  {
    // This has to be a named local in the block of the case: a temporary would be destroyed at the
    // end of its own statement, before highlight runs.
    ScopedBoolOption keepComments("STRIP_CODE_COMMENTS", false, s->keepsComments());
    m_t << "<programlisting>";
    highlight(m_langExt.data(), s->context(), s->text(), s->isExample(), s->exampleFile());
    m_t << "</programlisting>";
    return;
  }
  case DocVerbatim::XmlOnly:
    // the author's own markup for this output
    m_t << s->text();
    return;
  case DocVerbatim::Verbatim:
    element = "verbatim";
    break;
  case DocVerbatim::HtmlOnly:
    element = "htmlonly";
    break;
  case DocVerbatim::RtfOnly:
    element = "rtfonly";
    break;
  case DocVerbatim::ManOnly:
    element = "manonly";
    break;
  case DocVerbatim::LatexOnly:
    element = "latexonly";
    break;
  case DocVerbatim::DocbookOnly:
    element = "docbookonly";
    break;
  case DocVerbatim::Dot:
    element = "dot";
    break;
  case DocVerbatim::Msc:
    element = "msc";
    break;
  }
  if (element == nullptr) return;
  m_t << "<" << element << ">";
  filter(s->text());
  m_t << "</" << element << ">";
}

// The hide test comes before the question whether the anchor is the first on the page, so a hidden
// anchor is not asked about at all.
void XmlDocVisitor::visit(DocAnchor *anc)
{
  if (m_hide) return;
  // a text the page shows twice (a brief repeated above its details) defines its ids once
  if (!docFirstAnchorOnPage(id(), anc->file(), anc->anchor())) return;
  m_t << "<anchor";
  idAttribute("id", anc->file(), anc->anchor());
  m_t << "/>";
}

void XmlDocVisitor::visit(DocInclude *inc)
{
  if (m_hide) return;
  // Lets the shared listing writer call back into this visitor's highlight. It captures this, so
  // it is valid only as long as the visitor; here it is used during the call below.
  auto highlighter = [this](const char *ext, const QCString &context, const QCString &text,
                            bool isExample, const QCString &exampleFile, FileDef *fd)
  { highlight(ext, context, text, isExample, exampleFile, fd); };
  // A true result means the include has been dealt with. What remains are the two types whose text
  // is put in an element unhighlighted; other types write nothing.
  if (writeIncludeListing(m_t, inc, highlighter)) return;
  switch (inc->type())
  {
  case DocInclude::HtmlInclude:
    m_t << "<htmlonly>";
    filter(inc->text());
    m_t << "</htmlonly>";
    break;
  case DocInclude::VerbInclude:
    m_t << "<verbatim>";
    filter(inc->text());
    m_t << "</verbatim>";
    break;
  default:
    break;
  }
}


// Between operators the stack holds the hide state from before the run, and m_hide is true. A
// visible run of one line operator goes: write the start tag, push false, hide; pop to false,
// highlight, push false, hide; pop to false, write the end tag. If the surroundings were hidden,
// true is pushed instead and each of these writes is skipped. The order of steps matters, as one
// node can be both first and last.
void XmlDocVisitor::visit(DocIncOperator *op)
{
  // a run of operators is one listing; what stands between them is hidden
  if (op->isFirst())
  {
    if (!m_hide) m_t << "<programlisting>";
    pushEnabled();
    m_hide = true;
  }
  if (op->type() != DocIncOperator::Skip)
  {
    // Brings back the state from before the run, not plain visibility, so code inside a hidden
    // part stays hidden. A Skip operator passes this block by and leaves both stack and m_hide
    // alone.
    popEnabled();
    if (!m_hide)
      highlight(m_langExt.data(), op->context(), op->text(), op->isExample(), op->exampleFile());
    pushEnabled();
    m_hide = true;
  }
  if (op->isLast())
  {
    popEnabled();
    if (!m_hide) m_t << "</programlisting>";
  }
}

void XmlDocVisitor::visit(DocFormula *f)
{
  if (m_hide) return;
  m_t << "<formula id=\"" << f->id() << "\">";
  filter(f->text());
  m_t << "</formula>";
}

void XmlDocVisitor::visit(DocIndexEntry *ie)
{
  if (m_hide) return;
  m_t << "<indexentry><primaryie>";
  filter(ie->entry());
  m_t << "</primaryie><secondaryie></secondaryie></indexentry>";
}

void XmlDocVisitor::visit(DocSimpleSectSep *)
{
  if (m_hide) return;
  m_t << "<simplesectsep/>";
}

void XmlDocVisitor::visit(DocCite *cite)
{
  if (m_hide) return;
  // A citation without a file has nothing to link to and is written as bare text. The same test
  // guards endLink, which keeps the tags paired.
  if (!cite->file().isEmpty()) startLink(cite->ref(), cite->file(), cite->anchor());
  filter(cite->text());
  if (!cite->file().isEmpty()) endLink();
}

// ---------------------------------------------------------------------------------------------
// composite nodes

void XmlDocVisitor::visitPre(DocAutoList *l)
{
  if (m_hide) return;
  m_t << (l->isEnumList() ? "<orderedlist>\n" : "<itemizedlist>\n");
}

void XmlDocVisitor::visitPost(DocAutoList *l)
{
  if (m_hide) return;
  m_t << (l->isEnumList() ? "</orderedlist>\n" : "</itemizedlist>\n");
}

void XmlDocVisitor::visitPre(DocAutoListItem *)
{
  if (m_hide) return;
  m_t << "<listitem>";
}

void XmlDocVisitor::visitPost(DocAutoListItem *)
{
  if (m_hide) return;
  m_t << "</listitem>";
}

/** Whether the children of a paragraph from position \a i up to the next paragraph nested in
 *  it hold more than white space. */
static bool partHasContent(const DocNodeList &children, uint i)
{
  // Stops at the first node that decides. For the children blank, paragraph, word a start at 0
  // gives false, because the paragraph comes before any content, and a start at 2 gives true. An
  // index at or past the end gives false.
  for (; i < children.count(); i++)
  {
    DocNode *n = children.at(i);
    if (n->kind() == DocNode::Kind_Para) return false;
    if (n->kind() != DocNode::Kind_WhiteSpace) return true;
  }
  return false;
}

// Looks at direct children only: a paragraph inside a list item does not count for the paragraph
// around the list.
static bool holdsParagraph(const DocNodeList &children)
{
  for (DocNode *n : children)
    if (n->kind() == DocNode::Kind_Para) return true;
  return false;
}

// For an outer paragraph with the children word, paragraph, blank, word, the output is a paragraph
// for the first word, one for the nested node, and one for the rest, which visitPost opens. Only a
// direct parent is closed: a paragraph in a list item has the item as parent, so the paragraph
// around the list stays open. A paragraph without nested ones gets its element even if it is
// empty.
void XmlDocVisitor::visitPre(DocPara *p)
{
  // a paragraph cannot hold another: the outer one ends before a nested one starts
  if (!m_paras.empty() && p->parent() == m_paras.back().para && m_paras.back().open)
  {
    m_t << "</para>";
    m_paras.back().open = false;
  }
  // a part holding only white space before a nested paragraph gets no paragraph of its own
  bool open = !m_hide && (!holdsParagraph(p->children()) || partHasContent(p->children(), 0));
  // Pushed even when nothing is opened, because visitPost pops one frame per paragraph. The push
  // must follow the test above, which needs the outer paragraph on top of the stack.
  m_paras.push_back({p, open});
  if (open) m_t << "<para>";
}

void XmlDocVisitor::visitPost(DocPara *p)
{
  if (m_paras.empty()) return;
  // Relies on the recorded flag and not on m_hide, so that the end tag depends on whether a start
  // tag is still unmatched.
  if (m_paras.back().open) m_t << "</para>";
  m_paras.pop_back();
  // After the pop the top frame is the enclosing paragraph, if there is one. Nothing is reopened
  // unless that paragraph is the direct parent, since in other cases it was not closed for this
  // one.
  if (m_hide || m_paras.empty() || p->parent() != m_paras.back().para) return;
  // the outer paragraph goes on after the nested one when more than white space follows
  const DocNodeList &siblings = m_paras.back().para->children();
  for (uint i = 0; i < siblings.count(); i++)
  {
    // Finds the position of the nested paragraph by identity, since the part to test begins right
    // after it. With another paragraph next, or only white space left, the outer one stays closed
    // and the next visitPre finds nothing to close.
    if (siblings.at(i) != p) continue;
    if (partHasContent(siblings, i + 1))
    {
      m_t << "<para>";
      m_paras.back().open = true;
    }
    break;
  }
}

// The root has no element of its own; its children supply the whole markup.
void XmlDocVisitor::visitPre(DocRoot *) {}

void XmlDocVisitor::visitPost(DocRoot *) {}

void XmlDocVisitor::visitPre(DocSimpleSect *s)
{
  if (m_hide) return;
  m_t << "<simplesect";
  attribute("kind", DocSimpleSect::exportKind(s->type()));
  m_t << ">";
}

void XmlDocVisitor::visitPost(DocSimpleSect *)
{
  if (m_hide) return;
  m_t << "</simplesect>\n";
}

void XmlDocVisitor::visitPre(DocTitle *)
{
  if (m_hide) return;
  m_t << "<title>";
}

void XmlDocVisitor::visitPost(DocTitle *)
{
  if (m_hide) return;
  m_t << "</title>";
}

void XmlDocVisitor::visitPre(DocSimpleList *)
{
  if (m_hide) return;
  m_t << "<itemizedlist>\n";
}

void XmlDocVisitor::visitPost(DocSimpleList *)
{
  if (m_hide) return;
  m_t << "</itemizedlist>\n";
}

void XmlDocVisitor::visitPre(DocSimpleListItem *)
{
  if (m_hide) return;
  m_t << "<listitem>";
}

void XmlDocVisitor::visitPost(DocSimpleListItem *)
{
  if (m_hide) return;
  m_t << "</listitem>\n";
}

namespace
{
/** The element level of \a s: one below the section around it. A Markdown heading may open
 *  below a missing level (under the page title taken from the first heading); its element
 *  still nests as the schema asks. */
int xmlSectionLevel(const DocSection *s)
{
  // Counts the sections among all ancestors, whatever nodes lie between. A section with no section
  // around it gets 1, one inside two others gets 3. The start and end tags both call this, so
  // their names agree as long as the tree is not changed during the visit.
  int level = 1;
  for (const DocNode *n = s->parent(); n; n = n->parent())
    if (n->kind() == DocNode::Kind_Section) level++;
  return level;
}
} // namespace

void XmlDocVisitor::visitPre(DocSection *s)
{
  if (m_hide) return;
  m_t << "<sect" << xmlSectionLevel(s);
  idAttribute("id", s->file(), s->anchor());
  m_t << ">\n";
  m_t << "<title>";
  filter(s->title());
  m_t << "</title>\n";
}

void XmlDocVisitor::visitPost(DocSection *s)
{
  if (m_hide) return;
  m_t << "</sect" << xmlSectionLevel(s) << ">\n";
}

void XmlDocVisitor::visitPre(DocHtmlList *s)
{
  if (m_hide) return;
  m_t << (s->type() == DocHtmlList::Ordered ? "<orderedlist>\n" : "<itemizedlist>\n");
}

void XmlDocVisitor::visitPost(DocHtmlList *s)
{
  if (m_hide) return;
  m_t << (s->type() == DocHtmlList::Ordered ? "</orderedlist>\n" : "</itemizedlist>\n");
}

void XmlDocVisitor::visitPre(DocHtmlListItem *)
{
  if (m_hide) return;
  m_t << "<listitem>\n";
}

void XmlDocVisitor::visitPost(DocHtmlListItem *)
{
  if (m_hide) return;
  m_t << "</listitem>\n";
}

void XmlDocVisitor::visitPre(DocHtmlDescList *)
{
  if (m_hide) return;
  m_t << "<variablelist>\n";
}

void XmlDocVisitor::visitPost(DocHtmlDescList *)
{
  if (m_hide) return;
  m_t << "</variablelist>\n";
}

// The entry is closed again after its term, so the description follows as a sibling "<listitem>"
// and not as a child; a reader pairs them by their order.
void XmlDocVisitor::visitPre(DocHtmlDescTitle *)
{
  if (m_hide) return;
  m_t << "<varlistentry><term>";
}

void XmlDocVisitor::visitPost(DocHtmlDescTitle *)
{
  if (m_hide) return;
  m_t << "</term></varlistentry>\n";
}

void XmlDocVisitor::visitPre(DocHtmlDescData *)
{
  if (m_hide) return;
  m_t << "<listitem>";
}

void XmlDocVisitor::visitPost(DocHtmlDescData *)
{
  if (m_hide) return;
  m_t << "</listitem>\n";
}

void XmlDocVisitor::visitPre(DocHtmlTable *t)
{
  if (m_hide) return;
  // Text goes straight to the stream and cannot be amended later, so the size is taken from the
  // node before any row is visited.
  m_t << "<table rows=\"" << t->numRows() << "\" cols=\"" << t->numColumns() << "\">";
}

void XmlDocVisitor::visitPost(DocHtmlTable *)
{
  if (m_hide) return;
  m_t << "</table>\n";
}

void XmlDocVisitor::visitPre(DocHtmlRow *)
{
  if (m_hide) return;
  m_t << "<row>\n";
}

void XmlDocVisitor::visitPost(DocHtmlRow *)
{
  if (m_hide) return;
  m_t << "</row>\n";
}

void XmlDocVisitor::visitPre(DocHtmlCell *c)
{
  if (m_hide) return;
  m_t << "<entry";
  attribute("thead", c->isHeading() ? "yes" : "no");
  m_t << ">";
}

void XmlDocVisitor::visitPost(DocHtmlCell *)
{
  if (m_hide) return;
  m_t << "</entry>";
}

void XmlDocVisitor::visitPre(DocHtmlCaption *)
{
  if (m_hide) return;
  m_t << "<caption>";
}

void XmlDocVisitor::visitPost(DocHtmlCaption *)
{
  if (m_hide) return;
  m_t << "</caption>\n";
}

void XmlDocVisitor::visitPre(DocInternal *)
{
  if (m_hide) return;
  m_t << "<internal>";
}

void XmlDocVisitor::visitPost(DocInternal *)
{
  if (m_hide) return;
  m_t << "</internal>\n";
}

void XmlDocVisitor::visitPre(DocHRef *href)
{
  if (m_hide) return;
  // a link to an anchor of the text's own page is a reference as links to other anchors are
  if (!href->file().isEmpty())
  {
    // The first character of the URL, the "#", is cut off to get the anchor: "#intro" on file
    // "page" becomes the refid "page_1intro". The ref is empty, so no "external" attribute
    // appears.
    startLink(QCString(), href->file(), href->url().mid(1));
    return;
  }
  m_t << "<ulink";
  attribute("url", href->url());
  m_t << ">";
}

void XmlDocVisitor::visitPost(DocHRef *href)
{
  if (m_hide) return;
  // Must test the same condition as visitPre, because the two cases opened different elements.
  if (!href->file().isEmpty())
    endLink();
  else
    m_t << "</ulink>";
}

void XmlDocVisitor::visitPre(DocHtmlHeader *header)
{
  if (m_hide) return;
  m_t << "<heading level=\"" << header->level() << "\">";
  // While this is set, visit(DocLineBreak) writes a blank in place of its element. visitPost
  // clears it.
  m_insideHeading = true;
}

void XmlDocVisitor::visitPost(DocHtmlHeader *)
{
  if (m_hide) return;
  m_insideHeading = false;
  m_t << "</heading>\n";
}

void XmlDocVisitor::visitPre(DocImage *img)
{
  if (m_hide) return;
  static const char *const types[] = {"html", "latex", "rtf"};
  m_t << "<image";
  attribute("type", types[img->type()]);
  attribute("name", imageBaseName(img->name()));
  // At most one dimension is written: the width if there is one, otherwise the height.
  if (!img->width().isEmpty())
    attribute("width", img->width());
  else if (!img->height().isEmpty())
    attribute("height", img->height());
  m_t << ">";
  // The markup carries just the base name, so the image itself is copied to the XML output
  // directory. A hidden image returns earlier and is not copied.
  copyImageToOutput(img->name(), Config_getString("XML_OUTPUT"));
}

void XmlDocVisitor::visitPost(DocImage *)
{
  if (m_hide) return;
  m_t << "</image>\n";
}

void XmlDocVisitor::visitPre(DocDotFile *df)
{
  if (m_hide) return;
  m_t << "<dotfile";
  // The name is passed on as the node gives it; unlike for images, no file is copied here.
  attribute("name", df->file());
  m_t << ">";
}

void XmlDocVisitor::visitPost(DocDotFile *)
{
  if (m_hide) return;
  m_t << "</dotfile>\n";
}

void XmlDocVisitor::visitPre(DocMscFile *df)
{
  if (m_hide) return;
  m_t << "<mscfile";
  attribute("name", df->file());
  m_t << ">";
}

void XmlDocVisitor::visitPost(DocMscFile *)
{
  if (m_hide) return;
  m_t << "</mscfile>\n";
}

void XmlDocVisitor::visitPre(DocLink *lnk)
{
  if (m_hide) return;
  // a target that was not found leaves the text alone; its warning was given at parse time
  if (!lnk->file().isEmpty()) startLink(lnk->ref(), lnk->file(), lnk->anchor());
}

void XmlDocVisitor::visitPost(DocLink *lnk)
{
  if (m_hide) return;
  if (!lnk->file().isEmpty()) endLink();
}

void XmlDocVisitor::visitPre(DocRef *ref)
{
  if (m_hide) return;
  // A reference to a subpage drops the anchor and so links to the page as a compound instead of to
  // a member of it.
  if (!ref->file().isEmpty())
    startLink(ref->ref(), ref->file(), ref->isSubPage() ? QCString() : ref->anchor());
  // Stands outside the test for a file, so a reference without a target still shows its title as
  // plain text. When the reference has a text of its own, nothing is added here.
  if (!ref->hasLinkText()) filter(ref->targetTitle());
}

void XmlDocVisitor::visitPost(DocRef *ref)
{
  if (m_hide) return;
  if (!ref->file().isEmpty()) endLink();
}

void XmlDocVisitor::visitPre(DocSecRefItem *ref)
{
  if (m_hide) return;
  m_t << "<tocitem";
  idAttribute("id", ref->file(), ref->anchor());
  m_t << ">";
}

void XmlDocVisitor::visitPost(DocSecRefItem *)
{
  if (m_hide) return;
  m_t << "</tocitem>\n";
}

void XmlDocVisitor::visitPre(DocSecRefList *)
{
  if (m_hide) return;
  m_t << "<toclist>\n";
}

void XmlDocVisitor::visitPost(DocSecRefList *)
{
  if (m_hide) return;
  m_t << "</toclist>\n";
}

// The kind strings are part of the exported format, and readers of the XML tell the lists apart by
// them. Should execution go on after the ASSERT for an unknown type, the attribute is written with
// an empty value.
void XmlDocVisitor::visitPre(DocParamSect *s)
{
  if (m_hide) return;
  const char *kind = "";
  switch (s->type())
  {
  case DocParamSect::Param:
    kind = "param";
    break;
  case DocParamSect::RetVal:
    kind = "retval";
    break;
  case DocParamSect::Exception:
    kind = "exception";
    break;
  case DocParamSect::TemplateParam:
    kind = "templateparam";
    break;
  default:
    ASSERT(0);
    break;
  }
  m_t << "<parameterlist";
  attribute("kind", kind);
  m_t << ">";
}

void XmlDocVisitor::visitPost(DocParamSect *)
{
  if (m_hide) return;
  m_t << "</parameterlist>\n";
}

// With the type int and the names a and b the output is int, a, int, b: the types are repeated for
// every name. Parameter names and types are written here, while the description element is left
// open for the nodes visited before visitPost.
void XmlDocVisitor::visitPre(DocParamList *pl)
{
  if (m_hide) return;
  m_t << "<parameteritem>\n";
  m_t << "<parameternamelist>\n";
  for (DocNode *param : pl->parameters())
  {
    // the whole type list stands before every name
    for (DocNode *type : pl->paramTypes())
    {
      m_t << "<parametertype>";
      writeParamWord(type);
      m_t << "</parametertype>\n";
    }
    m_t << "<parametername";
    switch (pl->direction())
    {
    case DocParamSect::In:
      attribute("direction", "in");
      break;
    case DocParamSect::Out:
      attribute("direction", "out");
      break;
    case DocParamSect::InOut:
      attribute("direction", "inout");
      break;
    // Without a stated direction the attribute is left out altogether, not written empty.
    case DocParamSect::Unspecified:
      break;
    }
    m_t << ">";
    writeParamWord(param);
    m_t << "</parametername>\n";
  }
  m_t << "</parameternamelist>\n";
  m_t << "<parameterdescription>\n";
}

void XmlDocVisitor::visitPost(DocParamList *)
{
  if (m_hide) return;
  m_t << "</parameterdescription>\n";
  m_t << "</parameteritem>\n";
}

// The title is complete when this returns, but the description stays open and takes the visited
// children. visitPost closes the two open elements, innermost first.
void XmlDocVisitor::visitPre(DocXRefItem *x)
{
  if (m_hide) return;
  m_t << "<xrefsect";
  idAttribute("id", x->file(), x->anchor());
  m_t << ">";
  m_t << "<xreftitle>";
  filter(x->title());
  m_t << "</xreftitle>";
  m_t << "<xrefdescription>";
}

void XmlDocVisitor::visitPost(DocXRefItem *)
{
  if (m_hide) return;
  m_t << "</xrefdescription>";
  m_t << "</xrefsect>";
}

void XmlDocVisitor::visitPre(DocInternalRef *ref)
{
  if (m_hide) return;
  startLink(QCString(), ref->file(), ref->anchor());
}

void XmlDocVisitor::visitPost(DocInternalRef *)
{
  if (m_hide) return;
  endLink();
  // The blank keeps the link text apart from whatever follows.
  m_t << " ";
}

void XmlDocVisitor::visitPre(DocCopy *c)
{
  if (m_hide) return;
  m_t << "<copydoc";
  attribute("link", c->link());
  m_t << ">";
}

void XmlDocVisitor::visitPost(DocCopy *)
{
  if (m_hide) return;
  m_t << "</copydoc>\n";
}

// Plain text containers and, below, flow charts add no markup; the overrides are empty on purpose
// of the format having no element written for them here.
void XmlDocVisitor::visitPre(DocText *) {}

void XmlDocVisitor::visitPost(DocText *) {}

void XmlDocVisitor::visitPre(DocHtmlBlockQuote *)
{
  if (m_hide) return;
  m_t << "<blockquote>";
}

void XmlDocVisitor::visitPost(DocHtmlBlockQuote *)
{
  if (m_hide) return;
  m_t << "</blockquote>";
}

void XmlDocVisitor::visitPre(DocVhdlFlow *) {}

void XmlDocVisitor::visitPost(DocVhdlFlow *) {}
