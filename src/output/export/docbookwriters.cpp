// The writers every part of the DocBook export shares: links, linkified text, template
// parameter lists, documentation blocks and the code sink.

#include "docbookwriters.h"

#include <cstring>
#include <memory>
#include <string>

#include "arguments.h"
#include "classdef.h"
#include "config.h"
#include "docbookdocvisitor.h"
#include "docbookid.h"
#include "docnode.h"
#include "docparser.h"
#include "ftextstream.h"
#include "memberdef.h"
#include "namespacedef.h"
#include "util.h"
#include "xmltext.h"

namespace docbookexport
{

namespace
{
// The sink lives for one call and writes straight to t, so linked words become "link" elements in
// place and the rest goes out escaped.
void linkified(FTextStream &t, Definition *scope, FileDef *fileScope, const char *text)
{
  TextGeneratorDocbookImpl sink(t);
  linkifyText(sink, scope, fileScope, nullptr, text, false, true, false, 0);
}

// Null and "" both mean a target inside this book; a non-empty reference marks one from another
// project.
bool external(const char *extRef)
{
  return extRef != nullptr && *extRef != '\0';
}

/** Whether every element of the DocBook \a text may stand inside inline markup (an emphasis):
 *  links, code, styles, anchors, index terms. A table, a heading or a list may not. */
bool onlyInlineElements(const QCString &text)
{
  // These names are compared whole and case sensitively. An element missing here counts as a
  // block, which keeps a brief out of inline form but loses none of it.
  static const char *const inlineNames[] = {
      "link",      "emphasis",    "computeroutput", "literal",   "phrase",
      "subscript", "superscript", "replaceable",    "anchor",    "indexterm",
      "primary",   "secondary",   "tertiary",       "mathphrase", "inlineequation"};
  const char *s = text.data();
  if (s == nullptr) return true;
  for (const char *p = strchr(s, '<'); p; p = strchr(p + 1, '<'))
  {
    // Closing tags are checked by the same name as opening ones, so "</link>" is read as "link".
    const char *name = p[1] == '/' ? p + 2 : p + 1;
    // The name ends at a blank, a slash or the closing bracket: "<link linkend=..." gives "link"
    // with length 4. Comparing the length as well keeps a longer name that merely starts like a
    // known one from matching.
    size_t len = strcspn(name, " \t\n/>");
    bool known = false;
    for (const char *n : inlineNames)
      if (strlen(n) == len && strncmp(n, name, len) == 0) known = true;
    if (!known) return false;
  }
  return true;
}
} // namespace

// ---------------------------------------------------------------------------------------------
// links and linkified text

void writeDocbookLink(FTextStream &t, const char *extRef, const char *compoundId,
                      const char *anchorId, const char *text, const char *)
{
  // The text still goes out, so the sentence around an external name stays whole.
  if (external(extRef))
  {
    writeXMLText(t, text);
    return;
  }
  t << "<link linkend=\"";
  writeXMLAttribute(t, docbookId(compoundId, anchorId));
  t << "\">";
  writeXMLText(t, text);
  t << "</link>";
}

// Passing writeDocbookLink to the base is all that makes this sink DocBook; its writeLink calls
// back through that pointer with a null tooltip.
TextGeneratorDocbookImpl::TextGeneratorDocbookImpl(FTextStream &t)
    : MarkupTextGenerator(t, writeDocbookLink)
{
}

// ---------------------------------------------------------------------------------------------
// template parameter lists

void writeTemplateArgumentList(const ArgumentList *al, FTextStream &t, Definition *scope,
                               FileDef *fileScope, int indent)
{
  // A null list writes nothing, while a list without arguments still writes the head "template
  // &lt;&gt;".
  if (al == nullptr) return;
  // DocBook has no element for a template head: it is written as the declaration reads
  t << std::string(indent > 0 ? (size_t)indent : 0, ' ') << "<para>template &lt;";
  bool first = true;
  for (const auto &a : *al)
  {
    if (!first) t << ", ";
    first = false;
    if (!a->type.isEmpty()) linkified(t, scope, fileScope, a->type);
    // Only types, defaults and the requires clause are linkified; the argument's own name is plain
    // escaped text. The blank depends on the type, so "class T" keeps one and an argument with
    // only a name gets none in front.
    if (!a->name.isEmpty())
    {
      if (!a->type.isEmpty()) t << " ";
      writeXMLText(t, a->name);
    }
    if (!a->defval.isEmpty())
    {
      t << " = ";
      linkified(t, scope, fileScope, a->defval);
    }
  }
  // With an indent of 4, the arguments "class T" and "int N = 3" end up as four blanks and
  // "<para>template &lt;class T, int N = 3&gt;</para>".
  t << "&gt;";
  if (!al->requiresClause.isEmpty())
  {
    t << " requires ";
    linkified(t, scope, fileScope, al->requiresClause);
  }
  t << "</para>" << endl;
}

void writeTemplateList(ClassDef *cd, FTextStream &t)
{
  // The class itself is the scope in which names are looked up, and no file scope is given.
  writeTemplateArgumentList(cd->templateArguments(), t, cd, nullptr, 4);
}

// ---------------------------------------------------------------------------------------------
// documentation

void writeDocbookDocBlock(FTextStream &t, const QCString &fileName, int lineNr, Definition *scope,
                          MemberDef *md, const QCString &text, bool singleLine)
{
  // This test comes before the parse, so callers may pass the text of an undocumented entity
  // without checking it first.
  if (text.stripWhiteSpace().isEmpty()) return;
  std::unique_ptr<DocRoot> root(validatingParseDoc(fileName, lineNr, scope, md, text, false, false,
                                                   nullptr, singleLine, false));
  auto code = std::make_unique<DocbookCodeGenerator>(t);
  auto visitor = std::make_unique<DocbookDocVisitor>(t, *code);
  root->accept(visitor.get());
  // The visitor was built on a reference to the code sink, so it has to go before the sink does.
  visitor.reset();
  code.reset();
}

QCString docbookDocBlock(const QCString &fileName, int lineNr, Definition *scope, MemberDef *md,
                         const QCString &text, bool singleLine)
{
  QGString out;
  {
    // The inner block ends the stream's life before out is read, so nothing can still be pending
    // in it.
    FTextStream t(&out);
    writeDocbookDocBlock(t, fileName, lineNr, scope, md, text, singleLine);
  }
  QCString written = out.data();
  return written.stripWhiteSpace().isEmpty() ? QCString("") : written;
}

QCString docbookMemberBrief(MemberDef *md, bool &isInline)
{
  // Set first, so that each early return below reports block content; only the path to the end
  // sets it to true.
  isInline = false;
  // The surrounding white space is stripped because the tests for "<para>" and "</para>" need them
  // at the very ends of the text.
  QCString text = docbookDocBlock(md->briefFile(), md->briefLine(), md->getOuterScope(), md,
                                  md->briefDescription(), true)
                      .stripWhiteSpace();
  static const char open[] = "<para>", close[] = "</para>";
  const int openLen = (int)sizeof(open) - 1, closeLen = (int)sizeof(close) - 1;
  // An empty brief also leaves here, as it does not start with "<para>", and is returned empty
  // with isInline false.
  if (text.left((uint)openLen) != open || text.right((uint)closeLen) != close) return text;
  // The markers are 6 and 7 characters long, so "<para>See <link>x</link></para>" yields "See
  // <link>x</link>". A text like "<para>a</para><para>b</para>" passes the test above too, and is
  // caught by the search for an inner paragraph below.
  QCString inner = text.mid((uint)openLen, text.length() - (uint)(openLen + closeLen));
  // one paragraph and nothing else: its content goes inline, where line ends are blanks (an
  // inline element keeps no line breaks)
  if (inner.find("<para") != -1 || inner.find("</para>") != -1) return text;
  // blocks in the paragraph (a table, a heading, code whose line ends count) stay blocks
  if (!onlyInlineElements(inner)) return text;
  isInline = true;
  inner = inner.stripWhiteSpace();
  for (uint i = 0; i < inner.length(); i++)
    if (inner.at(i) == '\n') inner.at(i) = ' ';
  return inner;
}

// ---------------------------------------------------------------------------------------------
// code

void writeDocbookCodeString(FTextStream &t, const char *s, int &col)
{
  writeXMLCodeText(t, s, col, "&#32;");
}

DocbookCodeGenerator::DocbookCodeGenerator(FTextStream &t) : m_t(t) {}

void DocbookCodeGenerator::codify(const char *text)
{
  // The column is shared with writeCodeLink, so a tab after a link in the same line still expands
  // to the right stop.
  writeDocbookCodeString(m_t, text, col);
}

void DocbookCodeGenerator::writeCodeLink(const char *ref, const char *file, const char *anchor,
                                         const char *name, const char *tooltip)
{
  writeDocbookLink(m_t, ref, file, anchor, name, tooltip);
  // Only the visible name moves the column; the markup around it takes no room on the page.
  col += (int)qstrlen(name);
}

void DocbookCodeGenerator::writeLineNumber(const char *extRef, const char *compId,
                                           const char *anchorId, int l)
{
  // The number is only remembered here and startCodeLine writes it, so this call has to come
  // before the line is started.
  m_lineNumber = l;
  // a line of another project's file has no id in this book to link to
  if (compId && !external(extRef)) m_refId = docbookId(compId, anchorId);
}

void DocbookCodeGenerator::startCodeLine(bool)
{
  // A value of -1 means that no number was announced for this line, and then neither number nor
  // link is written.
  if (m_lineNumber != -1)
  {
    if (!m_refId.isEmpty())
    {
      m_t << "<link linkend=\"";
      writeXMLAttribute(m_t, m_refId);
      m_t << "\">";
    }
    m_t << m_lineNumber;
    if (!m_refId.isEmpty()) m_t << "</link>";
  }
  m_insideCodeLine = true;
  // Reset after the number is written, so its digits do not shift the tab stops of the code.
  col = 0;
}

void DocbookCodeGenerator::endCodeLine()
{
  m_t << endl;
  // Number and link target belong to one line. Without this reset, a following line with no number
  // of its own would repeat them.
  m_lineNumber = -1;
  m_refId = QCString();
  m_insideCodeLine = false;
}

void DocbookCodeGenerator::startCodeAnchor(const char *id)
{
  m_t << "<anchor id=\"";
  writeXMLAttribute(m_t, id);
  m_t << "\">";
}

void DocbookCodeGenerator::endCodeAnchor()
{
  m_t << "</anchor>";
}

void DocbookCodeGenerator::startFontClass(const char *)
{
  // The class name is dropped, so different kinds of highlighting look alike; each start needs its
  // endFontClass to keep the elements balanced.
  m_t << "<emphasis>";
}

void DocbookCodeGenerator::endFontClass()
{
  m_t << "</emphasis>";
}

// ---------------------------------------------------------------------------------------------
// file bases

QCString classOutputFileBase(const ClassDef *cd)
{
  return cd->getOutputFileBase();
}

bool hasDocbookFile(const NamespaceDef *nd)
{
  return !nd->isReference() && !nd->isHidden() && !nd->isEmptyPlaceholder();
}

QCString memberOutputFileBase(const MemberDef *md)
{
  return md->getOutputFileBase();
}

} // namespace docbookexport
