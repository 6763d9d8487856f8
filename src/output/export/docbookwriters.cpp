// The writers every part of the DocBook export shares: links, linkified text, template
// parameter lists, documentation blocks and the code sink.

#include "docbookwriters.h"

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
#include "util.h"
#include "xmltext.h"

namespace docbookexport
{

namespace
{
void linkified(FTextStream &t, Definition *scope, FileDef *fileScope, const char *text)
{
  TextGeneratorDocbookImpl sink(t);
  linkifyText(sink, scope, fileScope, nullptr, text, false, true, false, 0);
}

/** The configured tab size, read at the first tab of the run and kept. */
int tabSize()
{
  static int size = Config_getInt("TAB_SIZE");
  return size > 0 ? size : 1;
}

bool external(const char *extRef)
{
  return extRef != nullptr && *extRef != '\0';
}
} // namespace

// ---------------------------------------------------------------------------------------------
// links and linkified text

void writeDocbookLink(FTextStream &t, const char *extRef, const char *compoundId,
                      const char *anchorId, const char *text, const char *)
{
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

void TextGeneratorDocbookImpl::writeString(const char *s, bool) const
{
  writeXMLText(m_t, s);
}

void TextGeneratorDocbookImpl::writeBreak(int) const {}

void TextGeneratorDocbookImpl::writeLink(const char *extRef, const char *file, const char *anchor,
                                         const char *text) const
{
  writeDocbookLink(m_t, extRef, file, anchor, text, nullptr);
}

// ---------------------------------------------------------------------------------------------
// template parameter lists

void writeTemplateArgumentList(const ArgumentList *al, FTextStream &t, Definition *scope,
                               FileDef *fileScope, int indent)
{
  if (al == nullptr) return;
  std::string spaces(indent > 0 ? (size_t)indent : 0, ' ');
  const char *ind = spaces.c_str();
  t << ind << "<templateparamlist>" << endl;
  for (const auto &a : *al)
  {
    t << ind << "  <param>" << endl;
    if (!a->type.isEmpty())
    {
      t << ind << "    <type>";
      linkified(t, scope, fileScope, a->type);
      t << "</type>" << endl;
    }
    if (!a->name.isEmpty())
    {
      t << ind << "    <declname>";
      writeXMLText(t, a->name);
      t << "</declname>" << endl;
      t << ind << "    <defname>";
      writeXMLText(t, a->name);
      t << "</defname>" << endl;
    }
    if (!a->defval.isEmpty())
    {
      t << ind << "    <defval>";
      linkified(t, scope, fileScope, a->defval);
      t << "</defval>" << endl;
    }
    t << ind << "  </param>" << endl;
  }
  t << ind << "</templateparamlist>" << endl;
}

void writeTemplateList(ClassDef *cd, FTextStream &t)
{
  writeTemplateArgumentList(cd->templateArguments(), t, cd, nullptr, 4);
}

// ---------------------------------------------------------------------------------------------
// documentation

void writeDocbookDocBlock(FTextStream &t, const QCString &fileName, int lineNr, Definition *scope,
                          MemberDef *md, const QCString &text)
{
  if (text.stripWhiteSpace().isEmpty()) return;
  std::unique_ptr<DocRoot> root(
      validatingParseDoc(fileName, lineNr, scope, md, text, false, false, nullptr, false, false));
  auto code = std::make_unique<DocbookCodeGenerator>(t);
  auto visitor = std::make_unique<DocbookDocVisitor>(t, *code);
  root->accept(visitor.get());
  visitor.reset();
  code.reset();
}

// ---------------------------------------------------------------------------------------------
// code

void writeDocbookCodeString(FTextStream &t, const char *s, int &col)
{
  if (s == nullptr) return;
  const char *run = s; // start of the plain bytes not yet written
  const char *p = s;
  auto flush = [&]
  {
    if (p > run) t.writeBlock(run, (uint)(p - run));
  };
  while (*p)
  {
    const char *subst = nullptr;
    int width = 1; // columns taken by the byte replaced
    switch (*p)
    {
    case '\t':
    {
      int spaces = tabSize() - (col % tabSize());
      flush();
      for (int i = 0; i < spaces; i++)
        t << "&#32;";
      col += spaces;
      p++;
      run = p;
      continue;
    }
    case ' ':
      subst = "&#32;";
      break;
    case '<':
      subst = "&lt;";
      break;
    case '>':
      subst = "&gt;";
      break;
    case '&':
      subst = "&amp;";
      break;
    case '\'':
      subst = "&apos;";
      break;
    case '"':
      subst = "&quot;";
      break;
    default:
    {
      int len = xmlCharLength(p);
      if (len > 0)
      {
        p += len;
        col++;
        continue;
      }
      if ((unsigned char)*p < 0x20)
      {
        subst = ""; // a control byte XML does not allow (a form feed, say) takes no column
        width = 0;
      }
      else
      {
        subst = "\xEF\xBF\xBD"; // U+FFFD for a byte that begins no valid character
      }
      break;
    }
    }
    flush();
    t << subst;
    p++;
    col += width;
    run = p;
  }
  flush();
}

DocbookCodeGenerator::DocbookCodeGenerator(FTextStream &t) : m_t(t) {}

void DocbookCodeGenerator::codify(const char *text)
{
  writeDocbookCodeString(m_t, text, col);
}

void DocbookCodeGenerator::writeCodeLink(const char *ref, const char *file, const char *anchor,
                                         const char *name, const char *tooltip)
{
  writeDocbookLink(m_t, ref, file, anchor, name, tooltip);
  col += (int)qstrlen(name);
}

void DocbookCodeGenerator::writeLineNumber(const char *extRef, const char *compId,
                                           const char *anchorId, int l)
{
  m_lineNumber = l;
  // a line of another project's file has no id in this book to link to
  if (compId && !external(extRef)) m_refId = docbookId(compId, anchorId);
}

void DocbookCodeGenerator::startCodeLine(bool)
{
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
  col = 0;
}

void DocbookCodeGenerator::endCodeLine()
{
  m_t << endl;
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

QCString memberOutputFileBase(const MemberDef *md)
{
  return md->getOutputFileBase();
}

} // namespace docbookexport
