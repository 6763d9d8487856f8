/*
 * Writes each node of a documentation tree to a text stream as a tag-like line, for a person to
 * read. Small lookup functions turn enum values into the names that are printed. Composite nodes
 * print an opening line in visitPre and a closing line in visitPost, and leaves between them run
 * together on one line. The layout rests on two shared fields, the nesting depth and a flag for a
 * line still open, which the four indent helpers keep up to date; a method therefore calls its
 * helper before writing anything. The depth returns to its start only if each visitPre is matched
 * by its visitPost.
 */
#include "printdocvisitor.h"

#include "docnode.h"
#include "ftextstream.h"

namespace
{
/** The printed form of a symbol not printed as its entity name, or null. */
const char *plainSymbolText(DocSymbol::SymType s)
{
  // These symbols print as the bare character, so a parsed less-than sign shows as < in the
  // output. The strings are literals with static storage, so the caller owns nothing.
  switch (s)
  {
  case DocSymbol::BSlash:
    return "\\";
  case DocSymbol::At:
    return "@";
  case DocSymbol::Less:
    return "<";
  case DocSymbol::Greater:
    return ">";
  case DocSymbol::Amp:
    return "&";
  case DocSymbol::Dollar:
    return "$";
  case DocSymbol::Hash:
    return "#";
  case DocSymbol::Percent:
    return "%";
  case DocSymbol::Pipe:
    return "|";
  case DocSymbol::Apos:
    return "'";
  case DocSymbol::Quot:
    return "\"";
  // Null is not an error here: it tells visit(DocSymbol *) to try the entity name next.
  default:
    return nullptr;
  }
}

// The switch has no default, which lets a compiler warn when a new style is added without a case.
// The empty string after it covers a value outside the cases, and such a style would print as <>.
const char *styleTag(DocStyleChange::Style s)
{
  switch (s)
  {
  case DocStyleChange::Bold:
    return "bold";
  case DocStyleChange::Italic:
    return "italic";
  case DocStyleChange::Code:
    return "code";
  case DocStyleChange::Center:
    return "center";
  case DocStyleChange::Small:
    return "small";
  case DocStyleChange::Subscript:
    return "sub";
  case DocStyleChange::Superscript:
    return "sup";
  case DocStyleChange::Preformatted:
    return "pre";
  case DocStyleChange::Span:
    return "span";
  case DocStyleChange::Div:
    return "div";
  }
  return "";
}

// The result is used for both the opening and the closing tag, so one case is enough to keep the
// two in step. A value outside the cases gives an empty name, never null, so the caller can stream
// it without a test.
const char *verbatimTag(DocVerbatim::Type t)
{
  switch (t)
  {
  case DocVerbatim::Code:
    return "code";
  case DocVerbatim::HtmlOnly:
    return "htmlonly";
  case DocVerbatim::ManOnly:
    return "manonly";
  case DocVerbatim::LatexOnly:
    return "latexonly";
  case DocVerbatim::RtfOnly:
    return "rtfonly";
  case DocVerbatim::XmlOnly:
    return "xmlonly";
  case DocVerbatim::Verbatim:
    return "verbatim";
  case DocVerbatim::Dot:
    return "dot";
  case DocVerbatim::Msc:
    return "msc";
  case DocVerbatim::DocbookOnly:
    return "docbookonly";
  }
  return "";
}

// Gives the value of the type attribute in the printed include tag; a value outside the cases
// leaves the attribute empty.
const char *includeTypeName(DocInclude::Type t)
{
  switch (t)
  {
  case DocInclude::Include:
    return "include";
  case DocInclude::DontInclude:
    return "dontinclude";
  case DocInclude::VerbInclude:
    return "verbinclude";
  case DocInclude::HtmlInclude:
    return "htmlinclude";
  case DocInclude::IncWithLines:
    return "incwithlines";
  case DocInclude::Snippet:
    return "snippet";
  }
  return "";
}

// Same scheme as includeTypeName, for the operators that step through an included file.
const char *incOperatorTypeName(DocIncOperator::Type t)
{
  switch (t)
  {
  case DocIncOperator::Line:
    return "line";
  case DocIncOperator::SkipLine:
    return "skipline";
  case DocIncOperator::Skip:
    return "skip";
  case DocIncOperator::Until:
    return "until";
  }
  return "";
}

// Names the output format an image is meant for, which is not necessarily the format of the
// visitor doing the walk.
const char *imageTypeName(DocImage::Type t)
{
  switch (t)
  {
  case DocImage::Html:
    return "html";
  case DocImage::Latex:
    return "latex";
  case DocImage::Rtf:
    return "rtf";
  }
  return "";
}

// The printer's own names: they differ from DocSimpleSect::typeString on purpose
// ("authors", "invar"), so that the printed tree shows exactly which type was parsed.
const char *simpleSectTypeName(DocSimpleSect::Type t)
{
  switch (t)
  {
  // Unknown has a case of its own, so a section whose type was not set prints as "unknown" and
  // stays distinct from the empty string returned for a value outside the enum's cases.
  case DocSimpleSect::Unknown:
    return "unknown";
  case DocSimpleSect::See:
    return "see";
  case DocSimpleSect::Return:
    return "return";
  case DocSimpleSect::Author:
    return "author";
  case DocSimpleSect::Authors:
    return "authors";
  case DocSimpleSect::Version:
    return "version";
  case DocSimpleSect::Since:
    return "since";
  case DocSimpleSect::Date:
    return "date";
  case DocSimpleSect::Note:
    return "note";
  case DocSimpleSect::Warning:
    return "warning";
  case DocSimpleSect::Copyright:
    return "copyright";
  case DocSimpleSect::Pre:
    return "pre";
  case DocSimpleSect::Post:
    return "post";
  case DocSimpleSect::Invar:
    return "invar";
  case DocSimpleSect::Remark:
    return "remark";
  case DocSimpleSect::Attention:
    return "attention";
  case DocSimpleSect::User:
    return "user";
  case DocSimpleSect::Rcs:
    return "rcs";
  }
  return "";
}

// As with simple sections, Unknown is a printed name, while an empty result means that no case
// matched.
const char *paramSectTypeName(DocParamSect::Type t)
{
  switch (t)
  {
  case DocParamSect::Unknown:
    return "unknown";
  case DocParamSect::Param:
    return "param";
  case DocParamSect::RetVal:
    return "retval";
  case DocParamSect::Exception:
    return "exception";
  case DocParamSect::TemplateParam:
    return "templateparam";
  }
  return "";
}

const char *yesNo(bool b)
{
  return b ? "yes" : "no";
}
} // namespace

// Starts a fresh output line: it ends a line that leaves have left open, then writes one dot per
// level. At depth 2 after a word, it writes a newline and two dots.
void PrintDocVisitor::indent()
{
  // Without this test, a tag that follows a word would land on the word's line. Composite tags end
  // their own line and leave the flag false, so no blank line appears between two tags.
  if (m_needsEnter) m_t << "\n";
  for (int i = 0; i < m_indent; i++)
    m_t << ".";
  // Cleared because the open line has now been ended; indent_leaf() sets it again after its own
  // call.
  m_needsEnter = false;
}

// Opens a composite. The tag is written at the current depth and only what follows goes one level
// deeper, so the increment has to come after indent().
void PrintDocVisitor::indent_pre()
{
  indent();
  m_indent++;
}

// Closes a composite. The depth drops first, so the closing tag gets as many dots as its opening
// tag: opened at depth 1, the content sits at depth 2 and the end tag is back at 1.
void PrintDocVisitor::indent_post()
{
  m_indent--;
  indent();
}

// Lets consecutive leaves share a line. Within a paragraph at depth 1, the word "Hi", a blank and
// the word "all" print as "..Hi all": the first leaf writes the two dots, the other two find the
// flag set and add only their text. The closing tag then begins with the newline that ends this
// line.
void PrintDocVisitor::indent_leaf()
{
  if (!m_needsEnter) indent();
  // Set even when it was set already; the next indent() relies on it to end the line.
  m_needsEnter = true;
}

// --- leaves -----------------------------------------------------------------------------------

void PrintDocVisitor::visit(DocWord *w)
{
  // Called before the text, since the dots must come first if this word opens the line.
  indent_leaf();
  m_t << w->word();
}

void PrintDocVisitor::visit(DocLinkedWord *w)
{
  indent_leaf();
  m_t << w->word();
}

// A run of white space is one node and prints as one blank, whatever the source text held there.
void PrintDocVisitor::visit(DocWhiteSpace *)
{
  indent_leaf();
  m_t << " ";
}

// Tries three forms in turn and prints the first that exists: the bare character, the entity name,
// then an accented letter. The order matters, because a symbol found in plainSymbolText never
// reaches the entity lookup.
void PrintDocVisitor::visit(DocSymbol *s)
{
  indent_leaf();
  if (const char *text = plainSymbolText(s->symbol()))
  {
    m_t << text;
  }
  else if (const char *entity = DocSymbol::entityText(s->symbol()))
  {
    m_t << entity;
  }
  else if (const char *ending =
               s->symbol() == DocSymbol::Slash ? nullptr : DocSymbol::accentEnding(s->symbol()))
  {
    // An accented letter is put together from the ampersand, the base letter kept in the node and
    // the ending that belongs to the accent. Slash is kept out of the accentEnding lookup by the
    // condition above, so it does not get here.
    m_t << "&" << s->letter() << ending;
  }
  else
  {
    m_t << "unknown symbol found\n";
  }
}

void PrintDocVisitor::visit(DocURL *u)
{
  indent_leaf();
  m_t << u->url();
}

// A style change is a leaf although it looks like a tag: enabling and disabling are two separate
// nodes, and neither alters the depth. Bold text thus stays on the line of its neighbours, as in
// <bold>word</bold>.
void PrintDocVisitor::visit(DocStyleChange *s)
{
  indent_leaf();
  m_t << (s->enable() ? "<" : "</") << styleTag(s->style()) << ">";
}

void PrintDocVisitor::visit(DocVerbatim *v)
{
  indent_leaf();
  const char *tag = verbatimTag(v->type());
  // The text goes out exactly as stored. If it spans several lines, only the first carries the
  // dots, because indent() does not see newlines inside the text.
  m_t << "<" << tag << ">" << v->text() << "</" << tag << ">";
}

void PrintDocVisitor::visit(DocLineBreak *)
{
  indent_leaf();
  m_t << "<br/>";
}

void PrintDocVisitor::visit(DocHorRuler *)
{
  indent_leaf();
  m_t << "<hr>";
}

void PrintDocVisitor::visit(DocAnchor *a)
{
  indent_leaf();
  m_t << "<anchor name=\"" << a->anchor() << "\"/>";
}

void PrintDocVisitor::visit(DocInclude *inc)
{
  indent_leaf();
  // Only the file and the kind of include are shown, not the included text.
  m_t << "<include file=\"" << inc->file() << "\" type=\"" << includeTypeName(inc->type())
      << "\"/>";
}

void PrintDocVisitor::visit(DocIncOperator *op)
{
  indent_leaf();
  m_t << "<incoperator pattern=\"" << op->pattern() << "\" type=\""
      << incOperatorTypeName(op->type()) << "\"/>";
}

void PrintDocVisitor::visit(DocFormula *f)
{
  indent_leaf();
  m_t << "<formula name=" << f->name() << " test=" << f->text() << "/>";
}

void PrintDocVisitor::visit(DocIndexEntry *i)
{
  indent_leaf();
  m_t << "<indexentry>" << i->entry() << "</indexentry>\n";
}

void PrintDocVisitor::visit(DocSimpleSectSep *)
{
  indent_leaf();
  m_t << "<simplesectsep/>";
}

void PrintDocVisitor::visit(DocCite *c)
{
  indent_leaf();
  m_t << "<cite ref=\"" << c->ref() << "\" file=\"" << c->file() << "\" anchor=\"" << c->anchor()
      << "\" text=\"" << c->text() << "\"/>\n";
}

// --- composites -------------------------------------------------------------------------------

void PrintDocVisitor::visitPre(DocAutoList *l)
{
  indent_pre();
  // The list type is read from the node both here and in visitPost, so the tags agree as long as
  // the node does not change during the walk.
  m_t << (l->isEnumList() ? "<ol>\n" : "<ul>\n");
}

void PrintDocVisitor::visitPost(DocAutoList *l)
{
  indent_post();
  m_t << (l->isEnumList() ? "</ol>\n" : "</ul>\n");
}

void PrintDocVisitor::visitPre(DocAutoListItem *)
{
  indent_pre();
  m_t << "<li>\n";
}

void PrintDocVisitor::visitPost(DocAutoListItem *)
{
  indent_post();
  m_t << "</li>\n";
}

void PrintDocVisitor::visitPre(DocPara *)
{
  indent_pre();
  // The newline ends the tag's line, which is why indent_pre() leaves the flag false and the first
  // child starts a line of its own.
  m_t << "<para>\n";
}

void PrintDocVisitor::visitPost(DocPara *)
{
  indent_post();
  m_t << "</para>\n";
}

void PrintDocVisitor::visitPre(DocRoot *)
{
  indent_pre();
  m_t << "<root>\n";
}

void PrintDocVisitor::visitPost(DocRoot *)
{
  indent_post();
  m_t << "</root>\n";
}

void PrintDocVisitor::visitPre(DocSimpleSect *s)
{
  indent_pre();
  m_t << "<simplesect type=" << simpleSectTypeName(s->type()) << ">\n";
}

void PrintDocVisitor::visitPost(DocSimpleSect *)
{
  indent_post();
  m_t << "</simplesect>\n";
}

void PrintDocVisitor::visitPre(DocTitle *)
{
  indent_pre();
  m_t << "<title>\n";
}

void PrintDocVisitor::visitPost(DocTitle *)
{
  indent_post();
  m_t << "</title>\n";
}

void PrintDocVisitor::visitPre(DocSimpleList *)
{
  indent_pre();
  m_t << "<ul>\n";
}

void PrintDocVisitor::visitPost(DocSimpleList *)
{
  indent_post();
  m_t << "</ul>\n";
}

void PrintDocVisitor::visitPre(DocSimpleListItem *)
{
  indent_pre();
  m_t << "<li>\n";
}

void PrintDocVisitor::visitPost(DocSimpleListItem *)
{
  indent_post();
  m_t << "</li>\n";
}

void PrintDocVisitor::visitPre(DocSection *s)
{
  indent_pre();
  // The level becomes part of the tag name: a section of level 2 opens with <sect2> and closes
  // with </sect2>.
  m_t << "<sect" << s->level() << ">\n";
}

void PrintDocVisitor::visitPost(DocSection *s)
{
  indent_post();
  m_t << "</sect" << s->level() << ">\n";
}

void PrintDocVisitor::visitPre(DocHtmlList *l)
{
  indent_pre();
  // Anything but Ordered prints as <ul>; visitPost makes the same test, so both ends match.
  m_t << (l->type() == DocHtmlList::Ordered ? "<ol>\n" : "<ul>\n");
}

void PrintDocVisitor::visitPost(DocHtmlList *l)
{
  indent_post();
  m_t << (l->type() == DocHtmlList::Ordered ? "</ol>\n" : "</ul>\n");
}

void PrintDocVisitor::visitPre(DocHtmlListItem *)
{
  indent_pre();
  m_t << "<li>\n";
}

void PrintDocVisitor::visitPost(DocHtmlListItem *)
{
  indent_post();
  m_t << "</li>\n";
}

void PrintDocVisitor::visitPre(DocHtmlDescList *)
{
  indent_pre();
  m_t << "<dl>\n";
}

void PrintDocVisitor::visitPost(DocHtmlDescList *)
{
  indent_post();
  m_t << "</dl>\n";
}

void PrintDocVisitor::visitPre(DocHtmlDescTitle *)
{
  indent_pre();
  m_t << "<dt>\n";
}

void PrintDocVisitor::visitPost(DocHtmlDescTitle *)
{
  indent_post();
  m_t << "</dt>\n";
}

void PrintDocVisitor::visitPre(DocHtmlDescData *)
{
  indent_pre();
  m_t << "<dd>\n";
}

void PrintDocVisitor::visitPost(DocHtmlDescData *)
{
  indent_post();
  m_t << "</dd>\n";
}

void PrintDocVisitor::visitPre(DocHtmlTable *t)
{
  indent_pre();
  // The counts come from the table node itself and are not tallied from the rows printed below it.
  m_t << "<table rows=\"" << t->numRows() << "\" cols=\"" << t->numColumns() << "\">\n";
}

void PrintDocVisitor::visitPost(DocHtmlTable *)
{
  indent_post();
  m_t << "</table>\n";
}

void PrintDocVisitor::visitPre(DocHtmlRow *)
{
  indent_pre();
  m_t << "<tr>\n";
}

void PrintDocVisitor::visitPost(DocHtmlRow *)
{
  indent_post();
  m_t << "</tr>\n";
}

void PrintDocVisitor::visitPre(DocHtmlCell *c)
{
  indent_pre();
  // Completes the tag name with one letter, giving <th> for a heading cell and <td> for any other.
  // Both alternatives are char, so the expression stays a char and is not turned into an int.
  m_t << "<t" << (c->isHeading() ? 'h' : 'd') << ">\n";
}

void PrintDocVisitor::visitPost(DocHtmlCell *c)
{
  indent_post();
  m_t << "</t" << (c->isHeading() ? 'h' : 'd') << ">\n";
}

void PrintDocVisitor::visitPre(DocHtmlCaption *)
{
  indent_pre();
  m_t << "<caption>\n";
}

void PrintDocVisitor::visitPost(DocHtmlCaption *)
{
  indent_post();
  m_t << "</caption>\n";
}

void PrintDocVisitor::visitPre(DocInternal *)
{
  indent_pre();
  m_t << "<internal>\n";
}

void PrintDocVisitor::visitPost(DocInternal *)
{
  indent_post();
  m_t << "</internal>\n";
}

void PrintDocVisitor::visitPre(DocHRef *h)
{
  indent_pre();
  m_t << "<a url=\"" << h->url() << "\">\n";
}

void PrintDocVisitor::visitPost(DocHRef *)
{
  indent_post();
  m_t << "</a>\n";
}

void PrintDocVisitor::visitPre(DocHtmlHeader *h)
{
  indent_pre();
  // Built like the section tag, so level 3 gives <h3>, with the level read again for the closing
  // tag.
  m_t << "<h" << h->level() << ">\n";
}

void PrintDocVisitor::visitPost(DocHtmlHeader *h)
{
  indent_post();
  m_t << "</h" << h->level() << ">\n";
}

void PrintDocVisitor::visitPre(DocImage *img)
{
  indent_pre();
  m_t << "<image src=\"" << img->name() << "\" type=\"";
  // Shows the format the image was given for, so images for other formats can be recognised in the
  // tree.
  m_t << imageTypeName(img->type());
  m_t << "\" width=" << img->width() << " height=" << img->height() << ">\n";
}

void PrintDocVisitor::visitPost(DocImage *)
{
  indent_post();
  m_t << "</image>\n";
}

void PrintDocVisitor::visitPre(DocDotFile *df)
{
  indent_pre();
  m_t << "<dotfile src=\"" << df->file() << "\">\n";
}

void PrintDocVisitor::visitPost(DocDotFile *)
{
  indent_post();
  m_t << "</dotfile>\n";
}

void PrintDocVisitor::visitPre(DocMscFile *df)
{
  indent_pre();
  m_t << "<mscfile src=\"" << df->file() << "\">\n";
}

void PrintDocVisitor::visitPost(DocMscFile *)
{
  indent_post();
  m_t << "</mscfile>\n";
}

void PrintDocVisitor::visitPre(DocLink *lnk)
{
  indent_pre();
  m_t << "<link ref=\"" << lnk->ref() << "\" file=\"" << lnk->file() << "\" anchor=\""
      << lnk->anchor() << "\">\n";
}

void PrintDocVisitor::visitPost(DocLink *)
{
  indent_post();
  m_t << "</link>\n";
}

void PrintDocVisitor::visitPre(DocRef *ref)
{
  indent_pre();
  // The three yes/no attributes print flags of the node that its text alone would not reveal, such
  // as whether the link text was written by hand or is left to the target title.
  m_t << "<ref ref=\"" << ref->ref() << "\" file=\"" << ref->file() << "\" anchor=\""
      << ref->anchor() << "\" targetTitle=\"" << ref->targetTitle() << "\" hasLinkText=\""
      << yesNo(ref->hasLinkText()) << "\" refToAnchor=\"" << yesNo(ref->refToAnchor())
      << "\" refToSection=\"" << yesNo(ref->refToSection()) << "\">\n";
}

void PrintDocVisitor::visitPost(DocRef *)
{
  indent_post();
  m_t << "</ref>\n";
}

void PrintDocVisitor::visitPre(DocSecRefItem *ref)
{
  indent_pre();
  m_t << "<secrefitem target=\"" << ref->target() << "\">\n";
}

void PrintDocVisitor::visitPost(DocSecRefItem *)
{
  indent_post();
  m_t << "</secrefitem>\n";
}

void PrintDocVisitor::visitPre(DocSecRefList *)
{
  indent_pre();
  m_t << "<secreflist>\n";
}

void PrintDocVisitor::visitPost(DocSecRefList *)
{
  indent_post();
  m_t << "</secreflist>\n";
}

void PrintDocVisitor::visitPre(DocParamSect *ps)
{
  indent_pre();
  m_t << "<paramsect type=" << paramSectTypeName(ps->type()) << ">\n";
}

void PrintDocVisitor::visitPost(DocParamSect *)
{
  indent_post();
  m_t << "</paramsect>\n";
}

// Prints the parameter names itself, from the node's list, before anything else that belongs to
// the entry; the closing tag follows in visitPost.
void PrintDocVisitor::visitPre(DocParamList *pl)
{
  indent_pre();
  m_t << "<parameters>";
  for (DocNode *param : pl->parameters())
  {
    m_t << "<param>";
    // The overload of visit is picked by the static type, so the kind is tested first and the
    // pointer cast to match. A parameter of another kind prints as an empty <param></param> pair.
    if (param->kind() == DocNode::Kind_Word)
      visit(static_cast<DocWord *>(param));
    else if (param->kind() == DocNode::Kind_LinkedWord)
      visit(static_cast<DocLinkedWord *>(param));
    m_t << "</param>";
  }
  m_t << "\n";
}

void PrintDocVisitor::visitPost(DocParamList *)
{
  indent_post();
  m_t << "</parameters>\n";
}

void PrintDocVisitor::visitPre(DocXRefItem *x)
{
  indent_pre();
  m_t << "<xrefitem file=\"" << x->file() << "\" anchor=\"" << x->anchor() << "\" title=\""
      << x->title() << "\"/>\n";
}

void PrintDocVisitor::visitPost(DocXRefItem *)
{
  indent_post();
  m_t << "<xrefitem/>\n";
}

void PrintDocVisitor::visitPre(DocInternalRef *r)
{
  indent_pre();
  m_t << "<internalref file=" << r->file() << " anchor=" << r->anchor() << ">\n";
}

void PrintDocVisitor::visitPost(DocInternalRef *)
{
  indent_post();
  m_t << "</internalref>\n";
}

void PrintDocVisitor::visitPre(DocCopy *c)
{
  indent_pre();
  // Prints the link that names the source of the copy; whatever the node contains follows as
  // nested lines.
  m_t << "<copy link=\"" << c->link() << "\">\n";
}

void PrintDocVisitor::visitPost(DocCopy *)
{
  indent_post();
  m_t << "</copy>\n";
}

void PrintDocVisitor::visitPre(DocText *)
{
  indent_pre();
  m_t << "<text>\n";
}

void PrintDocVisitor::visitPost(DocText *)
{
  indent_post();
  m_t << "</text>\n";
}

void PrintDocVisitor::visitPre(DocHtmlBlockQuote *)
{
  indent_pre();
  m_t << "<blockquote>\n";
}

void PrintDocVisitor::visitPost(DocHtmlBlockQuote *)
{
  indent_post();
  m_t << "</blockquote>\n";
}

void PrintDocVisitor::visitPre(DocVhdlFlow *)
{
  indent_pre();
  m_t << "<vhdlflow>\n";
}

void PrintDocVisitor::visitPost(DocVhdlFlow *)
{
  indent_post();
  m_t << "</vhdlflow>\n";
}
