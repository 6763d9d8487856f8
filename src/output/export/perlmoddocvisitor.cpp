/*
 * Turns a parsed documentation tree into nested hashes and lists of the Perl output, where most
 * nodes become a hash with a "type" field. Words, blanks and simple symbols are gathered into one
 * "text" item whose quoted string stays open from one visit to the next, and the helpers that open
 * or close structure end that string first. What a visitPre opens, the matching visitPost has to
 * close in reverse order. The constructor opens the outer list "doc" and finish closes it, so the
 * tree is walked between the two and finish comes last.
 */
#include "perlmoddocvisitor.h"

#include "docnode.h"
#include "message.h"
#include "perlmodoutput.h"

PerlModDocVisitor::PerlModDocVisitor(PerlModOutput &output)
    : DocVisitor(DocVisitor_Other), m_output(output)
{
  m_output.openList("doc");
}

// Documentation that ends in a word leaves its string and hash open, so they are ended before the
// list; otherwise the end of the list would land inside the quotes.
void PerlModDocVisitor::finish()
{
  leaveText();
  m_output.closeList();
}

// ---------------------------------------------------------------------------------------------
// helpers

void PerlModDocVisitor::addLink(const QCString &, const QCString &file, const QCString &anchor)
{
  // File "classA" with anchor "a1" gives "classA_1a1"; without an anchor the file name stands
  // alone. The unnamed first argument is not used, so the project a target comes from does not
  // show in the output.
  QCString link = file;
  if (!anchor.isEmpty()) link += "_1" + anchor;
  // A null file name is written as an empty string, so the "link" field is present in either case.
  m_output.addFieldQuotedString("link", link.isNull() ? "" : link.data());
}

// Leaves the hash open for the caller to add further fields, and closeItem ends it. Running text
// is ended first because an item cannot begin inside a quoted string.
void PerlModDocVisitor::openItem(const char *name)
{
  leaveText();
  m_output.openHash().addFieldQuotedString("type", name);
}

// Children may have left a text item open inside this one; it has to be closed before the hash
// around it.
void PerlModDocVisitor::closeItem()
{
  leaveText();
  m_output.closeHash();
}

// For nodes that carry no data: the hash holds nothing but its "type".
void PerlModDocVisitor::singleItem(const char *name)
{
  openItem(name);
  closeItem();
}

// Does nothing while a text item is open, which is how neighbouring nodes join: the word "a", a
// blank and the word "b" end up as one item with the content 'a b'.
void PerlModDocVisitor::enterText()
{
  if (m_textmode) return;
  openItem("text");
  // The opening quote is written by hand and its partner comes from leaveText, so that any number
  // of visits can add to the string in between.
  m_output.addField("content").add('\'');
  // Set only after openItem, which calls leaveText itself: with the flag already true, that call
  // would close a string and a hash that were never opened.
  m_textmode = true;
}

// Harmless when no text is open, so the helpers call it without asking. It ends the string and
// then the hash that enterText opened.
void PerlModDocVisitor::leaveText()
{
  if (!m_textmode) return;
  m_textmode = false;
  m_output.add('\'').closeHash();
}

// Opens a list, as the field of the given name or, for list items, without a name. Setting
// m_textblockstart tells visitPre(DocPara) that the next paragraph is the first of this block and
// needs no break before it.
void PerlModDocVisitor::openSubBlock(const char *name)
{
  leaveText();
  m_output.openList(name);
  m_textblockstart = true;
}

// Ends the list but not the hash that may hold it; the caller closes that one.
void PerlModDocVisitor::closeSubBlock()
{
  leaveText();
  m_output.closeList();
}

// The usual shape of a node with children: a hash with its type and a list "content" that the
// children's items fill. Nodes that need another field in between call the two steps themselves.
void PerlModDocVisitor::openContentItem(const char *name)
{
  openItem(name);
  openSubBlock("content");
}

// The list lies inside the hash, so it is closed first.
void PerlModDocVisitor::closeContentItem()
{
  closeSubBlock();
  closeItem();
}

// ---------------------------------------------------------------------------------------------
// leaf nodes

void PerlModDocVisitor::visit(DocWord *w)
{
  enterText();
  // A word can hold quotes or backslashes, so it goes through addQuoted and not through the raw
  // add used for the delimiters.
  m_output.addQuoted(w->word());
}

// A linked word interrupts the running text: "see Foo now" gives a text item 'see ', an item "url"
// for Foo and a second text item ' now'.
void PerlModDocVisitor::visit(DocLinkedWord *w)
{
  openItem("url");
  addLink(w->ref(), w->file(), w->anchor());
  m_output.addFieldQuotedString("content", w->word());
  closeItem();
}

// Whatever blanks or line ends the node stands for, one blank is written.
void PerlModDocVisitor::visit(DocWhiteSpace *)
{
  enterText();
  m_output.add(' ');
}

namespace
{
// Decides how visit(DocSymbol) writes a symbol: as part of the running text, or as an item of its
// own that splits the text around it.
enum class SymbolForm
{
  Text,   ///< raw into the open text item (already escaped for a quoted string)
  Item,   ///< an item "symbol" naming it
  Accent, ///< an item "accent" with the accented letter
};

// One row of the symbol table. What text means depends on form: literal output, the name of a
// symbol or the name of an accent.
struct SymbolEntry
{
  DocSymbol::SymType symbol;
  SymbolForm form;
  const char *text;
};

// Rows of the Text form must be escaped here for a single-quoted Perl string: a backslash is
// stored as two characters and an apostrophe as a backslash and an apostrophe, while a double
// quote needs nothing. Different symbols may share an output, as the two sigma forms do, and a
// reader of the export cannot tell those apart.
const SymbolEntry g_symbols[] = {
    {DocSymbol::BSlash, SymbolForm::Text, "\\\\"},
    {DocSymbol::At, SymbolForm::Text, "@"},
    {DocSymbol::Less, SymbolForm::Text, "<"},
    {DocSymbol::Greater, SymbolForm::Text, ">"},
    {DocSymbol::Amp, SymbolForm::Text, "&"},
    {DocSymbol::Dollar, SymbolForm::Text, "$"},
    {DocSymbol::Hash, SymbolForm::Text, "#"},
    {DocSymbol::DoubleColon, SymbolForm::Text, "::"},
    {DocSymbol::Percent, SymbolForm::Text, "%"},
    {DocSymbol::Pipe, SymbolForm::Text, "|"},
    {DocSymbol::Quot, SymbolForm::Text, "\""},
    {DocSymbol::Ldquo, SymbolForm::Text, "\""},
    {DocSymbol::Rdquo, SymbolForm::Text, "\""},
    {DocSymbol::DoublePrime, SymbolForm::Text, "\""},
    {DocSymbol::Apos, SymbolForm::Text, "\\'"},
    {DocSymbol::Lsquo, SymbolForm::Text, "\\'"},
    {DocSymbol::Rsquo, SymbolForm::Text, "\\'"},
    {DocSymbol::Prime, SymbolForm::Text, "\\'"},
    {DocSymbol::Nbsp, SymbolForm::Text, " "},
    {DocSymbol::Ndash, SymbolForm::Text, "-"},
    {DocSymbol::Minus, SymbolForm::Text, "-"},
    {DocSymbol::Mdash, SymbolForm::Text, "--"},
    {DocSymbol::Times, SymbolForm::Text, "*"},
    {DocSymbol::CenterDot, SymbolForm::Text, "."},
    {DocSymbol::Similar, SymbolForm::Text, "~"},
    {DocSymbol::PlusMinus, SymbolForm::Text, "+/-"},
    {DocSymbol::NotEqual, SymbolForm::Text, "!="},
    {DocSymbol::LessEqual, SymbolForm::Text, "<="},
    {DocSymbol::GreaterEqual, SymbolForm::Text, ">="},
    {DocSymbol::LeftArrow, SymbolForm::Text, "<-"},
    {DocSymbol::RightArrow, SymbolForm::Text, "->"},
    {DocSymbol::Copy, SymbolForm::Item, "copyright"},
    {DocSymbol::Tm, SymbolForm::Item, "trademark"},
    {DocSymbol::Reg, SymbolForm::Item, "registered"},
    {DocSymbol::Szlig, SymbolForm::Item, "szlig"},
    {DocSymbol::Aelig, SymbolForm::Item, "aelig"},
    {DocSymbol::AElig, SymbolForm::Item, "AElig"},
    {DocSymbol::GrkGamma, SymbolForm::Item, "Gamma"},
    {DocSymbol::GrkDelta, SymbolForm::Item, "Delta"},
    {DocSymbol::GrkTheta, SymbolForm::Item, "Theta"},
    {DocSymbol::GrkLambda, SymbolForm::Item, "Lambda"},
    {DocSymbol::GrkXi, SymbolForm::Item, "Xi"},
    {DocSymbol::GrkPi, SymbolForm::Item, "Pi"},
    {DocSymbol::GrkSigma, SymbolForm::Item, "Sigma"},
    {DocSymbol::GrkUpsilon, SymbolForm::Item, "Upsilon"},
    {DocSymbol::GrkPhi, SymbolForm::Item, "Phi"},
    {DocSymbol::GrkPsi, SymbolForm::Item, "Psi"},
    {DocSymbol::GrkOmega, SymbolForm::Item, "Omega"},
    {DocSymbol::Grkalpha, SymbolForm::Item, "alpha"},
    {DocSymbol::Grkbeta, SymbolForm::Item, "beta"},
    {DocSymbol::Grkgamma, SymbolForm::Item, "gamma"},
    {DocSymbol::Grkdelta, SymbolForm::Item, "delta"},
    {DocSymbol::Grkepsilon, SymbolForm::Item, "epsilon"},
    {DocSymbol::Grkzeta, SymbolForm::Item, "zeta"},
    {DocSymbol::Grketa, SymbolForm::Item, "eta"},
    {DocSymbol::Grktheta, SymbolForm::Item, "theta"},
    {DocSymbol::Grkiota, SymbolForm::Item, "iota"},
    {DocSymbol::Grkkappa, SymbolForm::Item, "kappa"},
    {DocSymbol::Grklambda, SymbolForm::Item, "lambda"},
    {DocSymbol::Grkmu, SymbolForm::Item, "mu"},
    {DocSymbol::Grknu, SymbolForm::Item, "nu"},
    {DocSymbol::Grkxi, SymbolForm::Item, "xi"},
    {DocSymbol::Grkpi, SymbolForm::Item, "pi"},
    {DocSymbol::Grkrho, SymbolForm::Item, "rho"},
    {DocSymbol::Grksigma, SymbolForm::Item, "sigma"},
    {DocSymbol::Grkvarsigma, SymbolForm::Item, "sigma"},
    {DocSymbol::Grktau, SymbolForm::Item, "tau"},
    {DocSymbol::Grkupsilon, SymbolForm::Item, "upsilon"},
    {DocSymbol::Grkphi, SymbolForm::Item, "phi"},
    {DocSymbol::Grkchi, SymbolForm::Item, "chi"},
    {DocSymbol::Grkpsi, SymbolForm::Item, "psi"},
    {DocSymbol::Grkomega, SymbolForm::Item, "omega"},
    {DocSymbol::Section, SymbolForm::Item, "sect"},
    {DocSymbol::Degree, SymbolForm::Item, "deg"},
    {DocSymbol::Infinity, SymbolForm::Item, "inf"},
    {DocSymbol::EmptySet, SymbolForm::Item, "empty"},
    {DocSymbol::Partial, SymbolForm::Item, "partial"},
    {DocSymbol::Nabla, SymbolForm::Item, "nabla"},
    {DocSymbol::SquareRoot, SymbolForm::Item, "sqrt"},
    {DocSymbol::Perpendicular, SymbolForm::Item, "perp"},
    {DocSymbol::Sum, SymbolForm::Item, "sum"},
    {DocSymbol::Integral, SymbolForm::Item, "int"},
    {DocSymbol::Product, SymbolForm::Item, "prod"},
    {DocSymbol::Approx, SymbolForm::Item, "approx"},
    {DocSymbol::Equivalent, SymbolForm::Item, "equiv"},
    {DocSymbol::Proportional, SymbolForm::Item, "propto"},
    {DocSymbol::SetIn, SymbolForm::Item, "in"},
    {DocSymbol::SetNotIn, SymbolForm::Item, "notin"},
    {DocSymbol::LeftCeil, SymbolForm::Item, "lceil"},
    {DocSymbol::RightCeil, SymbolForm::Item, "rceil"},
    {DocSymbol::LeftFloor, SymbolForm::Item, "lfloor"},
    {DocSymbol::RightFloor, SymbolForm::Item, "rfloor"},
    {DocSymbol::Uml, SymbolForm::Accent, "umlaut"},
    {DocSymbol::Acute, SymbolForm::Accent, "acute"},
    {DocSymbol::Grave, SymbolForm::Accent, "grave"},
    {DocSymbol::Circ, SymbolForm::Accent, "circ"},
    {DocSymbol::Tilde, SymbolForm::Accent, "tilde"},
    {DocSymbol::Cedil, SymbolForm::Accent, "cedilla"},
    {DocSymbol::Ring, SymbolForm::Accent, "ring"},
    {DocSymbol::Slash, SymbolForm::Accent, "slash"},
};

// A linear search in which the first matching row wins; null when the table has no row for the
// symbol.
const SymbolEntry *findSymbol(DocSymbol::SymType s)
{
  for (const SymbolEntry &e : g_symbols)
    if (e.symbol == s) return &e;
  return nullptr;
}
} // namespace

void PerlModDocVisitor::visit(DocSymbol *sy)
{
  const SymbolEntry *e = findSymbol(sy->symbol());
  // A symbol without a row is reported and left out. An open text item is not touched, so the
  // words around it run on in the same string.
  if (e == nullptr)
  {
    err("unknown symbol found\n");
    return;
  }
  switch (e->form)
  {
  case SymbolForm::Text:
    enterText();
    // The table text is escaped already, so it is added raw; quoting it once more would double its
    // backslashes. The word "a", Less and the word "b" join to 'a<b'.
    m_output.add(e->text);
    break;
  case SymbolForm::Item:
    openItem("symbol");
    m_output.addFieldQuotedString("symbol", e->text);
    closeItem();
    break;
  case SymbolForm::Accent:
    openItem("accent");
    // The accent and its base letter stay separate fields: an umlaut on "a" gives accent "umlaut"
    // and letter "a", and the reader has to combine them.
    m_output.addFieldQuotedString("accent", e->text).addFieldQuotedChar("letter", sy->letter());
    closeItem();
    break;
  }
}

// Has the same type as a linked word but no "link" field, since the address itself is the content.
void PerlModDocVisitor::visit(DocURL *u)
{
  openItem("url");
  m_output.addFieldQuotedString("content", u->url());
  closeItem();
}

void PerlModDocVisitor::visit(DocLineBreak *)
{
  singleItem("linebreak");
}

void PerlModDocVisitor::visit(DocHorRuler *)
{
  singleItem("hruler");
}

// A style is not a container here. Its start and its end are two separate items, so bold text
// gives "style" with enable true, the text item, and "style" with enable false.
void PerlModDocVisitor::visit(DocStyleChange *s)
{
  // The switch has no default, so a style added to the enumeration needs a case here; without one,
  // the null pointer would be passed on as the style.
  const char *style = nullptr;
  switch (s->style())
  {
  case DocStyleChange::Bold:
    style = "bold";
    break;
  case DocStyleChange::Italic:
    style = "italic";
    break;
  case DocStyleChange::Code:
    style = "code";
    break;
  case DocStyleChange::Center:
    style = "center";
    break;
  case DocStyleChange::Small:
    style = "small";
    break;
  case DocStyleChange::Subscript:
    style = "subscript";
    break;
  case DocStyleChange::Superscript:
    style = "superscript";
    break;
  case DocStyleChange::Preformatted:
    style = "preformatted";
    break;
  case DocStyleChange::Span:
    style = "span";
    break;
  case DocStyleChange::Div:
    style = "div";
    break;
  }
  openItem("style");
  m_output.addFieldQuotedString("style", style).addFieldBoolean("enable", s->enable());
  closeItem();
}

void PerlModDocVisitor::visit(DocVerbatim *s)
{
  const char *type = nullptr;
  switch (s->type())
  {
  case DocVerbatim::Code:
    // Leaves before openItem, so a code block writes nothing and does not end the running text
    // either.
    return;
  case DocVerbatim::HtmlOnly:
    type = "htmlonly";
    break;
  case DocVerbatim::ManOnly:
    type = "manonly";
    break;
  case DocVerbatim::LatexOnly:
    type = "latexonly";
    break;
  case DocVerbatim::RtfOnly:
    type = "rtfonly";
    break;
  case DocVerbatim::XmlOnly:
    type = "xmlonly";
    break;
  case DocVerbatim::Verbatim:
    // Verbatim text shares this type with a verbatim include, so the two read the same in the
    // export.
    type = "preformatted";
    break;
  case DocVerbatim::Dot:
    type = "dot";
    break;
  case DocVerbatim::Msc:
    type = "msc";
    break;
  case DocVerbatim::DocbookOnly:
    type = "docbookonly";
    break;
  }
  openItem(type);
  m_output.addFieldQuotedString("content", s->text());
  closeItem();
}

void PerlModDocVisitor::visit(DocAnchor *anc)
{
  // File and anchor are joined with "_1" exactly as in addLink, so the "link" value of a reference
  // equals the "id" of its anchor. Change both together.
  QCString anchor = anc->file() + "_1" + anc->anchor();
  openItem("anchor");
  m_output.addFieldQuotedString("id", anchor);
  closeItem();
}

void PerlModDocVisitor::visit(DocInclude *inc)
{
  const char *type = nullptr;
  switch (inc->type())
  {
  case DocInclude::VerbInclude:
    type = "preformatted";
    break;
  case DocInclude::HtmlInclude:
    // An included HTML file is exported like an HTML-only block written in the comment itself.
    type = "htmlonly";
    break;
  // These kinds write nothing: they return before an item is opened, so text before and after them
  // can share one item.
  case DocInclude::Include:
  case DocInclude::DontInclude:
  case DocInclude::IncWithLines:
  case DocInclude::Snippet:
    return;
  }
  openItem(type);
  m_output.addFieldQuotedString("content", inc->text());
  closeItem();
}

// Produces no output, in keeping with the include kinds that visit(DocInclude) skips.
void PerlModDocVisitor::visit(DocIncOperator *) {}

void PerlModDocVisitor::visit(DocFormula *f)
{
  QCString id;
  // The number is turned into a string because the id is written as a quoted field.
  id.setNum(f->id());
  openItem("formula");
  m_output.addFieldQuotedString("id", id).addFieldQuotedString("content", f->text());
  closeItem();
}

void PerlModDocVisitor::visit(DocIndexEntry *) {}

void PerlModDocVisitor::visit(DocSimpleSectSep *) {}

// Only the text of the citation is exported, without a link to its entry.
void PerlModDocVisitor::visit(DocCite *cite)
{
  openItem("cite");
  m_output.addFieldQuotedString("text", cite->text());
  closeItem();
}

// ---------------------------------------------------------------------------------------------
// composite nodes

void PerlModDocVisitor::visitPre(DocAutoList *l)
{
  openItem("list");
  // The style is added between the type and the content because fields of the hash can no longer
  // be added once the "content" list is open. That is why openContentItem is not used here,
  // although closeContentItem still fits the end.
  m_output.addFieldQuotedString("style", l->isEnumList() ? "ordered" : "itemized");
  openSubBlock("content");
}

void PerlModDocVisitor::visitPost(DocAutoList *)
{
  closeContentItem();
}

// An item is a plain unnamed list inside "content", without a type. Opening it as a block also
// lets its first paragraph start without a break.
void PerlModDocVisitor::visitPre(DocAutoListItem *)
{
  openSubBlock();
}

void PerlModDocVisitor::visitPost(DocAutoListItem *)
{
  closeSubBlock();
}

void PerlModDocVisitor::visitPre(DocPara *)
{
  // Breaks are written between paragraphs, not around them: two paragraphs in a block give text,
  // "parbreak", text. A paragraph that follows a nested list gets a break too, as the flag was
  // used up by the paragraph before the list.
  if (m_textblockstart)
    m_textblockstart = false;
  else
    singleItem("parbreak");
}

void PerlModDocVisitor::visitPost(DocPara *) {}

// Writes nothing, because the constructor has already opened the list that holds the whole
// documentation.
void PerlModDocVisitor::visitPre(DocRoot *) {}

void PerlModDocVisitor::visitPost(DocRoot *) {}


void PerlModDocVisitor::visitPre(DocSimpleSect *s)
{
  // The kind word becomes the name of the list inside the hash, so these sections are recognised
  // by their field name and not by a "type" field.
  const char *key = DocSimpleSect::exportKind(s->type());
  if (*key == '\0')
  {
    err("unknown simple section found\n");
    key = nullptr;
  }
  // The hash is opened directly and not through openItem, so the running text has to be ended by
  // hand.
  leaveText();
  m_output.openHash();
  openSubBlock(key);
}

void PerlModDocVisitor::visitPost(DocSimpleSect *)
{
  // Closes the two levels that visitPre opened, the list and then the hash.
  closeSubBlock();
  m_output.closeHash();
}

void PerlModDocVisitor::visitPre(DocTitle *)
{
  openContentItem("title");
}

void PerlModDocVisitor::visitPost(DocTitle *)
{
  closeContentItem();
}

void PerlModDocVisitor::visitPre(DocSimpleList *)
{
  openItem("list");
  // These lists have no numbered form, so the style is fixed; the rest has the same shape as the
  // other lists, and a reader can treat them alike.
  m_output.addFieldQuotedString("style", "itemized");
  openSubBlock("content");
}

void PerlModDocVisitor::visitPost(DocSimpleList *)
{
  closeContentItem();
}

void PerlModDocVisitor::visitPre(DocSimpleListItem *)
{
  openSubBlock();
}

void PerlModDocVisitor::visitPost(DocSimpleListItem *)
{
  closeSubBlock();
}

void PerlModDocVisitor::visitPre(DocSection *s)
{
  // The level is part of the type: a section of level 2 becomes an item "sect2". Its title arrives
  // as a child item and not as a field.
  QCString sect = QCString().sprintf("sect%d", s->level());
  openContentItem(sect);
}

void PerlModDocVisitor::visitPost(DocSection *)
{
  closeContentItem();
}

void PerlModDocVisitor::visitPre(DocHtmlList *l)
{
  openItem("list");
  // Any list type other than Ordered is exported as "itemized".
  m_output.addFieldQuotedString("style",
                                l->type() == DocHtmlList::Ordered ? "ordered" : "itemized");
  openSubBlock("content");
}

void PerlModDocVisitor::visitPost(DocHtmlList *)
{
  closeContentItem();
}

void PerlModDocVisitor::visitPre(DocHtmlListItem *)
{
  openSubBlock();
}

void PerlModDocVisitor::visitPost(DocHtmlListItem *)
{
  closeSubBlock();
}

// Description lists, tables, links and pictures have no item of their own: their children's
// items stand in their place.
void PerlModDocVisitor::visitPre(DocHtmlDescList *) {}
void PerlModDocVisitor::visitPost(DocHtmlDescList *) {}
void PerlModDocVisitor::visitPre(DocHtmlDescTitle *) {}
void PerlModDocVisitor::visitPost(DocHtmlDescTitle *) {}
void PerlModDocVisitor::visitPre(DocHtmlDescData *) {}
void PerlModDocVisitor::visitPost(DocHtmlDescData *) {}
void PerlModDocVisitor::visitPre(DocHtmlTable *) {}
void PerlModDocVisitor::visitPost(DocHtmlTable *) {}
void PerlModDocVisitor::visitPre(DocHtmlCaption *) {}
void PerlModDocVisitor::visitPost(DocHtmlCaption *) {}
void PerlModDocVisitor::visitPre(DocHtmlRow *) {}
void PerlModDocVisitor::visitPost(DocHtmlRow *) {}
void PerlModDocVisitor::visitPre(DocHtmlCell *) {}
void PerlModDocVisitor::visitPost(DocHtmlCell *) {}
void PerlModDocVisitor::visitPre(DocInternal *) {}
void PerlModDocVisitor::visitPost(DocInternal *) {}
// The target of the link is not written. As nothing here ends the running text, the words before,
// inside and after the link can end up in one text item.
void PerlModDocVisitor::visitPre(DocHRef *) {}
void PerlModDocVisitor::visitPost(DocHRef *) {}
void PerlModDocVisitor::visitPre(DocHtmlHeader *) {}
void PerlModDocVisitor::visitPost(DocHtmlHeader *) {}
// The picture's name is not exported; only what its child nodes write appears.
void PerlModDocVisitor::visitPre(DocImage *) {}
void PerlModDocVisitor::visitPost(DocImage *) {}
void PerlModDocVisitor::visitPre(DocDotFile *) {}
void PerlModDocVisitor::visitPost(DocDotFile *) {}
void PerlModDocVisitor::visitPre(DocMscFile *) {}
void PerlModDocVisitor::visitPost(DocMscFile *) {}
void PerlModDocVisitor::visitPre(DocSecRefItem *) {}
void PerlModDocVisitor::visitPost(DocSecRefItem *) {}
void PerlModDocVisitor::visitPre(DocSecRefList *) {}
void PerlModDocVisitor::visitPost(DocSecRefList *) {}
void PerlModDocVisitor::visitPre(DocCopy *) {}
void PerlModDocVisitor::visitPost(DocCopy *) {}
void PerlModDocVisitor::visitPre(DocText *) {}
void PerlModDocVisitor::visitPost(DocText *) {}
void PerlModDocVisitor::visitPre(DocVhdlFlow *) {}
void PerlModDocVisitor::visitPost(DocVhdlFlow *) {}

void PerlModDocVisitor::visitPre(DocLink *lnk)
{
  openItem("link");
  addLink(lnk->ref(), lnk->file(), lnk->anchor());
}

void PerlModDocVisitor::visitPost(DocLink *)
{
  closeItem();
}

void PerlModDocVisitor::visitPre(DocRef *ref)
{
  openItem("ref");
  // A reference without link text of its own gets the title of its target as "text". With link
  // text the field is absent and the words are found in "content", which is opened in both cases.
  if (!ref->hasLinkText()) m_output.addFieldQuotedString("text", ref->targetTitle());
  openSubBlock("content");
}

void PerlModDocVisitor::visitPost(DocRef *)
{
  closeContentItem();
}

void PerlModDocVisitor::visitPre(DocParamSect *s)
{
  const char *type = nullptr;
  switch (s->type())
  {
  case DocParamSect::Param:
    type = "params";
    break;
  case DocParamSect::RetVal:
    type = "retvals";
    break;
  case DocParamSect::Exception:
    type = "exceptions";
    break;
  case DocParamSect::TemplateParam:
    type = "templateparam";
    break;
  case DocParamSect::Unknown:
    err("unknown parameter section found\n");
    break;
  }
  leaveText();
  // Only a list is opened and no hash around it, so visitPost closes just one level, unlike the
  // simple sections.
  openSubBlock(type);
}

void PerlModDocVisitor::visitPost(DocParamSect *)
{
  closeSubBlock();
}

// Writes one hash for parameters that share a description. For "a" and "b" documented together,
// "parameters" holds a hash with the name "a" and one with the name "b", and "doc" holds their
// common text.
void PerlModDocVisitor::visitPre(DocParamList *pl)
{
  leaveText();
  m_output.openHash().openList("parameters");
  for (DocNode *param : pl->parameters())
  {
    // Stays null for a node that is neither a word nor a linked word. Its hash is still written,
    // without a name, so the list keeps one entry per parameter.
    QCString name;
    if (param->kind() == DocNode::Kind_Word)
      name = static_cast<DocWord *>(param)->word();
    else if (param->kind() == DocNode::Kind_LinkedWord)
      name = static_cast<DocLinkedWord *>(param)->word();
    m_output.openHash();
    if (!name.isNull()) m_output.addFieldQuotedString("name", name);
    m_output.closeHash();
  }
  m_output.closeList();
  // Left open on purpose: the description's nodes are visited next and fill it, until visitPost
  // closes the list and the hash.
  openSubBlock("doc");
}

void PerlModDocVisitor::visitPost(DocParamList *)
{
  closeSubBlock();
  m_output.closeHash();
}

// Nothing is read from the node itself; the item carries just what its children write.
void PerlModDocVisitor::visitPre(DocXRefItem *)
{
  openContentItem("xrefitem");
}

void PerlModDocVisitor::visitPost(DocXRefItem *)
{
  closeContentItem();
}

void PerlModDocVisitor::visitPre(DocInternalRef *ref)
{
  openItem("ref");
  // An internal target has no external reference, so an empty one is passed. The link has to be
  // written before "content" opens, while the hash still takes fields.
  addLink(QCString(), ref->file(), ref->anchor());
  openSubBlock("content");
}

void PerlModDocVisitor::visitPost(DocInternalRef *)
{
  closeContentItem();
}

// The quote is a block of its own, so its first paragraph has no break and later ones do.
void PerlModDocVisitor::visitPre(DocHtmlBlockQuote *)
{
  openContentItem("blockquote");
}

void PerlModDocVisitor::visitPost(DocHtmlBlockQuote *)
{
  closeContentItem();
}
