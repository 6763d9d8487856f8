/*
 * Flattens a documentation tree into a single line of text on the stream. Text held by leaf nodes
 * goes through filter, which turns newlines into spaces and escapes special characters. Symbols
 * bypass filter and are written straight to the stream from one of three lookups. Composite nodes
 * get empty pre and post handlers generated from the shared operation list, so only leaves produce
 * output.
 */
#include "textdocvisitor.h"

#include "docnode.h"
#include "ftextstream.h"
#include "message.h"
#include "textescape.h"

void TextDocVisitor::visit(DocWord *w)
{
  filter(w->word());
}

void TextDocVisitor::visit(DocLinkedWord *w)
{
  filter(w->word());
}

void TextDocVisitor::visit(DocURL *u)
{
  filter(u->url());
}

void TextDocVisitor::visit(DocVerbatim *s)
{
  filter(s->text());
}

void TextDocVisitor::visit(DocWhiteSpace *)
{
  m_t << " ";
}

// A space instead of a newline keeps the output on one line.
void TextDocVisitor::visit(DocLineBreak *)
{
  m_t << " ";
}

/** The text of the symbols not written as their HTML entity name. */
static const char *plainSymbolText(DocSymbol::SymType s)
{
  switch (s)
  {
  case DocSymbol::BSlash:
    return "\\";
  case DocSymbol::At:
    return "@";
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
  case DocSymbol::Apos:
    return "'";
  case DocSymbol::Quot:
    return "\"";
  // The result is not passed through filter, so markup characters must already be entities here.
  case DocSymbol::Less:
    return "&lt;";
  case DocSymbol::Greater:
    return "&gt;";
  case DocSymbol::Amp:
    return "&amp;";
  case DocSymbol::Tm:
    return "&tm;";
  case DocSymbol::Reg:
    return "&reg;";
  default:
    return nullptr;
  }
}

// The lookups run in order and the first non-null one wins; the accent form combines the node's
// own letter with a suffix chosen by the symbol.
void TextDocVisitor::visit(DocSymbol *s)
{
  if (const char *text = plainSymbolText(s->symbol()))
  {
    m_t << text;
  }
  else if (const char *entity = DocSymbol::entityText(s->symbol()))
  {
    m_t << entity;
  }
  else if (const char *suffix = DocSymbol::accentEnding(s->symbol()))
  {
    m_t << "&" << s->letter() << suffix;
  }
  else
  {
    err("unknown symbol found\n");
  }
}

// nodes that have no text of their own
void TextDocVisitor::visit(DocStyleChange *) {}
void TextDocVisitor::visit(DocHorRuler *) {}
void TextDocVisitor::visit(DocAnchor *) {}
void TextDocVisitor::visit(DocInclude *) {}
void TextDocVisitor::visit(DocIncOperator *) {}
void TextDocVisitor::visit(DocFormula *) {}
void TextDocVisitor::visit(DocIndexEntry *) {}
void TextDocVisitor::visit(DocSimpleSectSep *) {}
void TextDocVisitor::visit(DocCite *) {}

// Composite nodes write nothing themselves: their children are visited in document order.
#define QVX_TEXT_EMPTY_visit(T)
#define QVX_TEXT_EMPTY_visitPre(T)                                                                 \
  void TextDocVisitor::visitPre(T *) {}
#define QVX_TEXT_EMPTY_visitPost(T)                                                                \
  void TextDocVisitor::visitPost(T *) {}
// Pastes op onto the macro name; visit expands to nothing because leaf handlers are written by
// hand above.
#define QVX_TEXT_EMPTY(op, T) QVX_TEXT_EMPTY_##op(T)
QVX_DOC_VISITOR_OPS(QVX_TEXT_EMPTY)
#undef QVX_TEXT_EMPTY
#undef QVX_TEXT_EMPTY_visit
#undef QVX_TEXT_EMPTY_visitPre
#undef QVX_TEXT_EMPTY_visitPost

void TextDocVisitor::filter(const char *str)
{
  // Null text writes nothing.
  if (str == nullptr) return;
  const char *run = str; // start of the bytes written as they are
  const char *p = str;
  for (; *p; p++)
  {
    const char *esc = *p == '\n' ? " " : htmlCharEntity(*p);
    if (esc == nullptr) continue;
    // Flushes the unescaped bytes before this character: for "ab\ncd" that is "ab", then a space,
    // and run moves to "c".
    m_t.writeBlock(run, (uint)(p - run));
    m_t << esc;
    run = p + 1;
  }
  // Writes the tail after the last replacement, or the whole string if nothing was replaced.
  m_t.writeBlock(run, (uint)(p - run));
}
