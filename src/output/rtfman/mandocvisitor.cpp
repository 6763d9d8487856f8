/*
 * Turns a parsed documentation tree into troff text that uses the man macros. A visit method
 * writes a leaf node; a visitPre and visitPost pair writes what stands before and after a node's
 * children. Plain text goes through filter or filterCode to m_t, while highlighted code goes
 * through a language parser to m_ci. The methods share state: m_firstCol tells whether the output
 * is at the start of a line, where a request has to begin, m_hide silences the output, and
 * m_indent grows with list nesting. A method that writes to m_t has to leave m_firstCol right for
 * the next node.
 */
#include "mandocvisitor.h"

#include "outpututil.h"

#include "config.h"
#include "docnode.h"
#include "filedef.h"
#include "ftextstream.h"
#include "mangen.h"
#include "namehelpers.h"
#include "outputgen.h"
#include "parserintf.h"
#include "quorvex.h"
#include "qvxassert.h"
#include "translator.h"

// Both t and ci have to lead to the same page: the requests around a code block are written to t
// and the code between them to ci. With inQuotedArg set the text lands inside a quoted macro
// argument, so visit(DocLineBreak) must not break the line.
ManDocVisitor::ManDocVisitor(FTextStream &t, CodeOutputInterface &ci, const char *langExt,
                             bool inQuotedArg)
    : DocVisitor(DocVisitor_Man), m_t(t), m_ci(ci), m_langExt(langExt), m_inQuotedArg(inQuotedArg)
{
}

ManDocVisitor::~ManDocVisitor() = default;

// ---------------------------------------------------------------------------------------------
// helpers

void ManDocVisitor::filter(const char *str)
{
  if (str == nullptr) return;
  for (const char *p = str; *p; p++)
  {
    if (const char *rep = manEscape(*p, false))
      m_t << rep;
    else
      m_t << *p;
  }
}

// Same loop as filter, but asks manEscape with true; used for verbatim text, URLs and formulas.
void ManDocVisitor::filterCode(const char *str)
{
  if (str == nullptr) return;
  for (const char *p = str; *p; p++)
  {
    if (const char *rep = manEscape(*p, true))
      m_t << rep;
    else
      m_t << *p;
  }
}

// Ends the current line only if something is on it, so calling it twice adds no blank line.
// Requests such as .PP are recognized only at the start of a line, which is why it is called
// before they are written.
void ManDocVisitor::lineStart()
{
  if (!m_firstCol) m_t << "\n";
  m_firstCol = true;
}

// Despite the name, the stack holds values of m_hide: true means hidden. Each push needs its
// popEnabled, or the text after it keeps the wrong state.
void ManDocVisitor::pushEnabled()
{
  m_enabled.push_back(m_hide);
}

void ManDocVisitor::popEnabled()
{
  size_t v = m_enabled.size();
  // clang-format off
  ASSERT(v!=0);
  // clang-format on
  if (v == 0) return; // m_hide keeps its value
  m_hide = m_enabled.back();
  m_enabled.pop_back();
}

// Picks the parser by langExt and lets it write to m_ci, not to m_t. A null fd means that the code
// belongs to no file.
void ManDocVisitor::highlight(const char *langExt, const QCString &context, const QCString &text,
                              bool isExample, const QCString &exampleFile, FileDef *fd)
{
  Quorvex::parserManager->getParser(langExt)->parseCode(m_ci, context, text, isExample, exampleFile,
                                                        fd, -1, -1, false, nullptr, true, nullptr);
}

// Opens a bold title line and an indented block with .RS 4. Each call needs an endTitleBlock,
// whose .RE takes the indent back; without it the rest of the page would stay shifted to the
// right.
void ManDocVisitor::startTitleBlock(const char *title)
{
  if (!m_firstCol) m_t << "\n.PP\n";
  m_t << "\\fB" << title << ":\\fP\n.RS 4\n";
  m_firstCol = true;
}

// Also closes blocks that other methods opened with their own .RS 4: titled sections,
// cross-reference items and block quotes.
void ManDocVisitor::endTitleBlock()
{
  lineStart();
  m_t << ".RE\n.PP\n";
  m_firstCol = true;
}

// Writes the .IP request that starts a list item; a number of 0 or less gives a bullet. The tag is
// padded by m_indent - 2 spaces, and the width after it is 2 larger for numbers. With m_indent 4,
// item 3 becomes .IP "  3." 6 and a bullet .IP "  \(bu" 4. The lists raise m_indent by 2 before
// their items come here.
void ManDocVisitor::itemLine(int number)
{
  lineStart();
  m_t << ".IP \"";
  for (int i = 0; i < m_indent - 2; i++)
    m_t << " ";
  if (number > 0)
    m_t << number << ".\" " << (m_indent + 2);
  else
    m_t << "\\(bu\" " << m_indent;
  m_t << "\n";
  m_firstCol = true;
}

/** The start of a code block: a paragraph break and no-fill mode. */
static void startNoFill(FTextStream &t)
{
  t << ".PP\n.nf\n";
}

// ---------------------------------------------------------------------------------------------
// leaf nodes

void ManDocVisitor::visit(DocWord *w)
{
  if (m_hide) return;
  filter(w->word());
  m_firstCol = false;
}

void ManDocVisitor::visit(DocLinkedWord *w)
{
  if (m_hide) return;
  m_t << "\\fB";
  filter(w->word());
  m_t << "\\fP";
  m_firstCol = false;
}

void ManDocVisitor::visit(DocWhiteSpace *w)
{
  if (m_hide) return;
  if (m_insidePre)
  {
    // Preformatted text keeps its white space as it is, so the last character decides whether the
    // line is fresh: "  \n" leaves m_firstCol true, "\n  " leaves it false. Elsewhere a run of any
    // length shrinks to one space.
    const QCString &chars = w->chars();
    m_t << chars;
    m_firstCol = !chars.isEmpty() && chars.at(chars.length() - 1) == '\n';
  }
  else
  {
    m_t << " ";
    m_firstCol = false;
  }
}

/** The troff text of a symbol that has a fixed one, or null. */
static const char *fixedSymbolText(DocSymbol::SymType s)
{
  switch (s)
  {
  case DocSymbol::BSlash:
    // \e prints a backslash; a bare one would start an escape sequence.
    return "\\e";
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
  case DocSymbol::DoubleColon:
    return "::";
  case DocSymbol::Percent:
    return "%";
  case DocSymbol::Pipe:
    return "|";
  case DocSymbol::Copy:
    return "(C)";
  case DocSymbol::Tm:
    return "(TM)";
  case DocSymbol::Reg:
    return "(R)";
  // an apostrophe at a line start would begin a control line
  case DocSymbol::Apos:
    return "\\&'";
  case DocSymbol::Quot:
    return "\\(dq"; // the glyph: a plain double quote would end a quoted macro argument
  case DocSymbol::Lsquo:
    return "`";
  case DocSymbol::Rsquo:
    return "\\&'";
  case DocSymbol::Ldquo:
    return "``";
  case DocSymbol::Rdquo:
    return "\\&'\\&'";
  case DocSymbol::Ndash:
    return "--";
  case DocSymbol::Mdash:
    return "---";
  case DocSymbol::Nbsp:
    return " ";
  default:
    return nullptr;
  }
}

void ManDocVisitor::visit(DocSymbol *s)
{
  if (m_hide) return;
  if (const char *text = fixedSymbolText(s->symbol()))
  {
    m_t << text;
  }
  else if (const char *text = DocSymbol::utf8Text(s->symbol(), s->letter()))
  {
    m_t << text;
  }
  else if (DocSymbol::accentEnding(s->symbol()))
  {
    // a letter that takes no such mark is written without it
    m_t << s->letter();
  }
  m_firstCol = false;
}

void ManDocVisitor::visit(DocURL *u)
{
  if (m_hide) return;
  filterCode(u->url());
  m_firstCol = false;
}

void ManDocVisitor::visit(DocLineBreak *)
{
  if (m_hide) return;
  // A newline would end the request line in the middle of its quoted argument, so a space stands
  // in for the break.
  if (m_inQuotedArg || m_insideHeading)
  {
    m_t << " ";
    m_firstCol = false;
    return;
  }
  m_t << "\n.br\n";
  m_firstCol = true;
}

// No line is drawn; the ruler becomes a paragraph break.
void ManDocVisitor::visit(DocHorRuler *)
{
  if (m_hide) return;
  lineStart();
  m_t << ".PP\n";
  m_firstCol = true;
}

void ManDocVisitor::visit(DocStyleChange *s)
{
  if (m_hide) return;
  switch (s->style())
  {
  case DocStyleChange::Bold:
    m_t << (s->enable() ? "\\fB" : "\\fP");
    m_firstCol = false;
    break;
  case DocStyleChange::Italic:
    m_t << (s->enable() ? "\\fI" : "\\fP");
    m_firstCol = false;
    break;
  case DocStyleChange::Code:
    m_t << (s->enable() ? "\\fC" : "\\fP");
    m_firstCol = false;
    break;
  case DocStyleChange::Subscript:
  case DocStyleChange::Superscript:
    // troff text has no lowered or raised script the man macros offer; the text stays in line
    m_firstCol = false;
    break;
  case DocStyleChange::Preformatted:
    if (s->enable())
    {
      // .nf has to start a line, and m_insidePre makes visit(DocWhiteSpace) keep line breaks and
      // indentation until the style is switched off again.
      lineStart();
      startNoFill(m_t);
      m_insidePre = true;
    }
    else
    {
      m_insidePre = false;
      lineStart();
      m_t << ".fi\n.PP\n";
      m_firstCol = true;
    }
    break;
  case DocStyleChange::Center:
  case DocStyleChange::Small:
  case DocStyleChange::Span:
  case DocStyleChange::Div:
    break;
  }
}

void ManDocVisitor::visit(DocVerbatim *s)
{
  if (m_hide) return;
  switch (s->type())
  {
  case DocVerbatim::Code:
  {
    // A named object, so that it lives to the end of this case and the option still holds while
    // highlight runs.
    ScopedBoolOption keepComments("STRIP_CODE_COMMENTS", false, s->keepsComments());
    lineStart();
    startNoFill(m_t);
    highlight(m_langExt, s->context(), s->text(), s->isExample(), s->exampleFile(), nullptr);
    if (!m_firstCol) m_t << "\n";
    m_t << ".fi\n.PP\n";
    m_firstCol = true;
    break;
  }
  case DocVerbatim::Verbatim:
  {
    lineStart();
    startNoFill(m_t);
    const QCString &text = s->text();
    filterCode(text);
    // the request that ends the block needs a line of its own
    if (!text.isEmpty() && text.at(text.length() - 1) != '\n') m_t << "\n";
    m_t << ".fi\n.PP\n";
    m_firstCol = true;
    break;
  }
  case DocVerbatim::ManOnly:
    // Meant for this format alone, so it goes out unescaped and its troff requests take effect.
    // The blocks for other formats write nothing here.
    m_t << s->text();
    break;
  case DocVerbatim::HtmlOnly:
  case DocVerbatim::LatexOnly:
  case DocVerbatim::RtfOnly:
  case DocVerbatim::XmlOnly:
  case DocVerbatim::DocbookOnly:
  case DocVerbatim::Dot:
  case DocVerbatim::Msc:
    break;
  }
}

void ManDocVisitor::visit(DocAnchor *) {}

void ManDocVisitor::visit(DocInclude *inc)
{
  if (m_hide) return;
  switch (inc->type())
  {
  case DocInclude::Include:
    lineStart();
    startNoFill(m_t);
    highlight(inc->extension(), inc->context(), inc->text(), inc->isExample(), inc->exampleFile(),
              nullptr);
    lineStart();
    m_t << ".fi\n.PP\n";
    m_firstCol = true;
    break;
  case DocInclude::IncWithLines:
  {
    lineStart();
    startNoFill(m_t);
    // Owns the file definition until the case ends; highlight only gets the raw pointer, so this
    // must not be destroyed before that call returns.
    std::unique_ptr<FileDef> fd = includedFileDef(inc->file());
    highlight(inc->extension(), inc->context(), inc->text(), inc->isExample(), inc->exampleFile(),
              fd.get());
    lineStart();
    m_t << ".fi\n.PP\n";
    m_firstCol = true;
    break;
  }
  case DocInclude::Snippet:
    lineStart();
    startNoFill(m_t);
    // Only the part of the file that blockId selects is highlighted, not the whole text.
    highlight(inc->extension(), inc->context(), extractBlock(inc->text(), inc->blockId()),
              inc->isExample(), inc->exampleFile(), nullptr);
    lineStart();
    m_t << ".fi\n.PP\n";
    m_firstCol = true;
    break;
  case DocInclude::VerbInclude:
  {
    lineStart();
    startNoFill(m_t);
    const QCString &text = inc->text();
    filterCode(text);
    if (!text.isEmpty() && text.at(text.length() - 1) != '\n') m_t << "\n";
    m_t << ".fi\n.PP\n";
    m_firstCol = true;
    break;
  }
  case DocInclude::DontInclude:
  case DocInclude::HtmlInclude:
    break;
  }
}

// A run of operators shares one no-fill block, opened by the first and closed by the last. Between
// them m_hide is true, and the state from before the run waits on the stack. This method has no
// early return on m_hide, because pushes and pops must stay balanced in hidden text too. Starting
// with m_hide false, the first operator pushes false and hides, a showing one pops false, writes
// its lines, pushes and hides again, and the last pops false and writes .fi.
void ManDocVisitor::visit(DocIncOperator *op)
{
  if (op->isFirst())
  {
    if (!m_hide)
    {
      lineStart();
      startNoFill(m_t);
    }
    pushEnabled();
    m_hide = true;
  }
  if (op->type() != DocIncOperator::Skip)
  {
    // Brings back the state from before the run for the length of one highlight call; if the
    // surrounding text was hidden, this code stays hidden as well.
    popEnabled();
    if (!m_hide)
      highlight(m_langExt, op->context(), op->text(), op->isExample(), op->exampleFile(), nullptr);
    pushEnabled();
    m_hide = true;
  }
  if (op->isLast())
  {
    popEnabled();
    if (!m_hide)
    {
      lineStart();
      m_t << ".fi\n.PP\n";
      m_firstCol = true;
    }
  }
  else
  {
    if (!m_hide) m_t << "\n";
  }
}

void ManDocVisitor::visit(DocFormula *f)
{
  if (m_hide) return;
  filterCode(f->text());
  // An empty formula writes nothing, so the line position stays as it was.
  if (!f->text().isEmpty()) m_firstCol = false;
}

void ManDocVisitor::visit(DocIndexEntry *) {}

void ManDocVisitor::visit(DocSimpleSectSep *) {}

void ManDocVisitor::visit(DocCite *cite)
{
  if (m_hide) return;
  // A citation without a file gets its brackets here: the text "Knu97" comes out as a bold
  // "[Knu97]".
  const bool noFile = cite->file().isEmpty();
  m_t << "\\fB";
  if (noFile) m_t << "[";
  filter(cite->text());
  if (noFile) m_t << "]";
  m_t << "\\fP";
  m_firstCol = false;
}

// ---------------------------------------------------------------------------------------------
// lists and paragraphs

void ManDocVisitor::visitPre(DocAutoList *)
{
  if (m_hide) return;
  // Must be undone by visitPost. Both skip the change while m_hide is set, so m_indent balances
  // only if m_hide is the same at both ends of the list.
  m_indent += 2;
}

void ManDocVisitor::visitPost(DocAutoList *)
{
  if (m_hide) return;
  m_indent -= 2;
  // Can do without lineStart, since the visitPost of the last item has just ended the line.
  m_t << ".PP\n";
  m_firstCol = true;
}

void ManDocVisitor::visitPre(DocAutoListItem *li)
{
  if (m_hide) return;
  // The cast is unchecked and relies on the parser placing these items directly under a
  // DocAutoList. Items of a list that is not enumerated pass 0 and so get a bullet.
  const auto *list = static_cast<const DocAutoList *>(li->parent());
  itemLine(list && list->isEnumList() ? li->itemNumber() : 0);
}

void ManDocVisitor::visitPost(DocAutoListItem *)
{
  if (m_hide) return;
  m_t << "\n";
  m_firstCol = true;
}

void ManDocVisitor::visitPre(DocPara *) {}

void ManDocVisitor::visitPost(DocPara *p)
{
  if (m_hide) return;
  // Parameter sections separate their entries with .br in visitPost(DocParamList), so a paragraph
  // there adds no .PP. The last paragraph leaves the spacing to whatever encloses it.
  bool inParamSect = p->parent() && p->parent()->kind() == DocNode::Kind_ParamSect;
  if (!p->isLast() && !inParamSect)
  {
    lineStart();
    m_t << ".PP\n";
    m_firstCol = true;
  }
}

void ManDocVisitor::visitPre(DocRoot *) {}

void ManDocVisitor::visitPost(DocRoot *) {}


void ManDocVisitor::visitPre(DocSimpleSect *s)
{
  if (m_hide) return;
  // These two types carry a title of their own; the other types take a fixed one from typeTitle
  // and open the whole block at once.
  if (s->type() == DocSimpleSect::User || s->type() == DocSimpleSect::Rcs)
  {
    // the section's title node writes the title and closes the title line
    if (!m_firstCol) m_t << "\n.PP\n";
    m_t << "\\fB";
    m_firstCol = false;
    // With no title there is no title node to write .RS 4, so it is written here; visitPost closes
    // the section with .RE in both cases.
    if (s->title() == nullptr)
    {
      m_t << "\\fP\n.RS 4\n";
      m_firstCol = true;
    }
    return;
  }
  startTitleBlock(DocSimpleSect::typeTitle(s->type()));
}

void ManDocVisitor::visitPost(DocSimpleSect *)
{
  if (m_hide) return;
  endTitleBlock();
}

void ManDocVisitor::visitPre(DocTitle *) {}

// Finishes the bold line begun by visitPre(DocSimpleSect) and opens the indented block that
// endTitleBlock later closes.
void ManDocVisitor::visitPost(DocTitle *)
{
  if (m_hide) return;
  m_t << "\\fP\n.RS 4\n";
  m_firstCol = true;
}

void ManDocVisitor::visitPre(DocSimpleList *)
{
  if (m_hide) return;
  m_indent += 2;
  lineStart();
  // Sets the distance between paragraphs to zero, so that the items follow one another without
  // blank lines.
  m_t << ".PD 0\n";
  m_firstCol = true;
}

void ManDocVisitor::visitPost(DocSimpleList *)
{
  if (m_hide) return;
  m_indent -= 2;
  m_t << ".PP\n";
  m_firstCol = true;
}

void ManDocVisitor::visitPre(DocSimpleListItem *)
{
  if (m_hide) return;
  itemLine(0);
}

void ManDocVisitor::visitPost(DocSimpleListItem *)
{
  if (m_hide) return;
  m_t << "\n";
  m_firstCol = true;
}

void ManDocVisitor::visitPre(DocSection *s)
{
  if (m_hide) return;
  lineStart();
  // Man pages have two heading levels: level 1 becomes .SH and every deeper one .SS. The title is
  // quoted to stay one argument, whatever spaces it contains.
  m_t << (s->level() == 1 ? ".SH" : ".SS") << " \"";
  filter(s->title());
  m_t << "\"\n";
  if (s->level() == 1) m_t << ".PP\n";
  m_firstCol = true;
}

void ManDocVisitor::visitPost(DocSection *) {}

void ManDocVisitor::visitPre(DocHtmlList *)
{
  if (m_hide) return;
  m_indent += 2;
  lineStart();
  m_t << ".PD 0\n";
  m_firstCol = true;
}

void ManDocVisitor::visitPost(DocHtmlList *)
{
  if (m_hide) return;
  m_indent -= 2;
  lineStart();
  m_t << ".PP\n";
  m_firstCol = true;
}

void ManDocVisitor::visitPre(DocHtmlListItem *li)
{
  if (m_hide) return;
  // Only an ordered list passes its item numbers on; any other type passes 0, which itemLine turns
  // into a bullet.
  const auto *list = static_cast<const DocHtmlList *>(li->parent());
  itemLine(list && list->type() == DocHtmlList::Ordered ? li->itemNumber() : 0);
}

void ManDocVisitor::visitPost(DocHtmlListItem *)
{
  if (m_hide) return;
  m_t << "\n";
  m_firstCol = true;
}

void ManDocVisitor::visitPre(DocHtmlDescList *) {}

void ManDocVisitor::visitPost(DocHtmlDescList *)
{
  if (m_hide) return;
  lineStart();
  m_t << ".PP\n";
  m_firstCol = true;
}

void ManDocVisitor::visitPre(DocHtmlDescTitle *)
{
  if (m_hide) return;
  lineStart();
  // Leaves the quoted tag of .IP open while the children write the term; visitPost ends the bold
  // font, closes the quote and sets the indent of the description to 1c, one centimetre.
  m_t << ".IP \"\\fB";
  m_firstCol = false;
}

void ManDocVisitor::visitPost(DocHtmlDescTitle *)
{
  if (m_hide) return;
  m_t << "\\fP\" 1c\n";
  m_firstCol = true;
}

// Descriptions need no request, as the .IP of their title already indents them. Tables get no
// layout: rows and cells add nothing around what their children write.
void ManDocVisitor::visitPre(DocHtmlDescData *) {}
void ManDocVisitor::visitPost(DocHtmlDescData *) {}
void ManDocVisitor::visitPre(DocHtmlTable *) {}
void ManDocVisitor::visitPost(DocHtmlTable *) {}
void ManDocVisitor::visitPre(DocHtmlCaption *) {}
void ManDocVisitor::visitPost(DocHtmlCaption *) {}
void ManDocVisitor::visitPre(DocHtmlRow *) {}
void ManDocVisitor::visitPost(DocHtmlRow *) {}
void ManDocVisitor::visitPre(DocHtmlCell *) {}
void ManDocVisitor::visitPost(DocHtmlCell *) {}
void ManDocVisitor::visitPre(DocInternal *) {}
void ManDocVisitor::visitPost(DocInternal *) {}

// ---------------------------------------------------------------------------------------------
// links, headers and pictures

void ManDocVisitor::visitPre(DocHRef *)
{
  if (m_hide) return;
  m_t << "\\fC";
  m_firstCol = false;
}

void ManDocVisitor::visitPost(DocHRef *)
{
  if (m_hide) return;
  m_t << "\\fP";
  m_firstCol = false;
}

void ManDocVisitor::visitPre(DocHtmlHeader *header)
{
  if (m_hide) return;
  lineStart();
  m_t << (header->level() == 1 ? ".SH" : ".SS") << " \"";
  m_firstCol = false;
  // The children write the heading text inside the open quote. Until visitPost closes it, this
  // flag makes visit(DocLineBreak) write a space.
  m_insideHeading = true;
}

void ManDocVisitor::visitPost(DocHtmlHeader *header)
{
  if (m_hide) return;
  m_insideHeading = false;
  m_t << "\"\n";
  if (header->level() == 1) m_t << ".PP\n";
  m_firstCol = true;
}

// man pages carry no pictures; a caption is written as running text
void ManDocVisitor::visitPre(DocImage *) {}
void ManDocVisitor::visitPost(DocImage *) {}
void ManDocVisitor::visitPre(DocDotFile *) {}
void ManDocVisitor::visitPost(DocDotFile *) {}
void ManDocVisitor::visitPre(DocMscFile *) {}
void ManDocVisitor::visitPost(DocMscFile *) {}

void ManDocVisitor::visitPre(DocLink *)
{
  if (m_hide) return;
  m_t << "\\fB";
  m_firstCol = false;
}

void ManDocVisitor::visitPost(DocLink *)
{
  if (m_hide) return;
  m_t << "\\fP";
  m_firstCol = false;
}

void ManDocVisitor::visitPre(DocRef *ref)
{
  if (m_hide) return;
  m_t << "\\fB";
  // A reference with its own link text has children that write it; otherwise the title of the
  // target is written, so that the bold text is not empty.
  if (!ref->hasLinkText()) filter(ref->targetTitle());
  m_firstCol = false;
}

void ManDocVisitor::visitPost(DocRef *)
{
  if (m_hide) return;
  m_t << "\\fP";
  m_firstCol = false;
}

void ManDocVisitor::visitPre(DocSecRefItem *)
{
  if (m_hide) return;
  itemLine(0);
}

void ManDocVisitor::visitPost(DocSecRefItem *)
{
  if (m_hide) return;
  m_t << "\n";
  m_firstCol = true;
}

void ManDocVisitor::visitPre(DocSecRefList *)
{
  if (m_hide) return;
  m_indent += 2;
}

void ManDocVisitor::visitPost(DocSecRefList *)
{
  if (m_hide) return;
  m_indent -= 2;
  lineStart();
  m_t << ".PP\n";
  m_firstCol = true;
}

// ---------------------------------------------------------------------------------------------
// parameters and cross-references

void ManDocVisitor::visitPre(DocParamSect *s)
{
  if (m_hide) return;
  QCString title;
  switch (s->type())
  {
  case DocParamSect::Param:
    title = theTranslator->trParameters();
    break;
  case DocParamSect::RetVal:
    title = theTranslator->trReturnValues();
    break;
  case DocParamSect::Exception:
    title = theTranslator->trExceptions();
    break;
  case DocParamSect::TemplateParam:
    title = "Template Parameters";
    break;
  default:
    ASSERT(0);
    break;
  }
  // Reached by every type, so that visitPost always finds a block to close.
  startTitleBlock(title);
}

void ManDocVisitor::visitPost(DocParamSect *)
{
  if (m_hide) return;
  endTitleBlock();
}

void ManDocVisitor::visitPre(DocParamList *pl)
{
  if (m_hide) return;
  m_t << "\\fI";
  bool first = true;
  // The names are written here by calling the visit methods directly, joined by commas without
  // spaces: two words a and b come out as "a,b". Other kinds of node have no text written for
  // them.
  for (DocNode *param : pl->parameters())
  {
    if (!first) m_t << ",";
    first = false;
    if (param->kind() == DocNode::Kind_Word)
      visit(static_cast<DocWord *>(param));
    else if (param->kind() == DocNode::Kind_LinkedWord)
      visit(static_cast<DocLinkedWord *>(param));
  }
  m_t << "\\fP ";
  m_firstCol = false;
}

void ManDocVisitor::visitPost(DocParamList *pl)
{
  if (m_hide) return;
  // A break between entries puts each on a line of its own; after the last, endTitleBlock ends the
  // line.
  if (!pl->isLast())
  {
    lineStart();
    m_t << ".br\n";
    m_firstCol = true;
  }
}

void ManDocVisitor::visitPre(DocXRefItem *x)
{
  if (m_hide) return;
  // Built like startTitleBlock, but the title is escaped by filter and gets no colon.
  if (!m_firstCol) m_t << "\n.PP\n";
  m_t << "\\fB";
  filter(x->title());
  m_t << "\\fP\n.RS 4\n";
  m_firstCol = true;
}

void ManDocVisitor::visitPost(DocXRefItem *)
{
  if (m_hide) return;
  endTitleBlock();
}

void ManDocVisitor::visitPre(DocInternalRef *)
{
  if (m_hide) return;
  m_t << "\\fB";
  m_firstCol = false;
}

void ManDocVisitor::visitPost(DocInternalRef *)
{
  if (m_hide) return;
  m_t << "\\fP";
  m_firstCol = false;
}

void ManDocVisitor::visitPre(DocCopy *) {}
void ManDocVisitor::visitPost(DocCopy *) {}
void ManDocVisitor::visitPre(DocText *) {}
void ManDocVisitor::visitPost(DocText *) {}

void ManDocVisitor::visitPre(DocHtmlBlockQuote *)
{
  if (m_hide) return;
  if (!m_firstCol) m_t << "\n.PP\n";
  // An indented block without a title, which lets visitPost share endTitleBlock for the matching
  // .RE.
  m_t << ".RS 4\n";
  m_firstCol = true;
}

void ManDocVisitor::visitPost(DocHtmlBlockQuote *)
{
  if (m_hide) return;
  endTitleBlock();
}

void ManDocVisitor::visitPre(DocVhdlFlow *) {}
void ManDocVisitor::visitPost(DocVhdlFlow *) {}
