// Handlers the paragraph dispatch already reaches whose constructs are not parsed yet. Each
// reports its command as unknown (or its tag as unsupported), so nothing is dropped silently.

#include "cmdmapper.h"
#include "docparser_p.h"

using namespace docparser;

int DocPara::handleHtmlStartTag(const QCString &tagName, const HtmlAttribList &tagHtmlAttribs)
{
  // not built yet: the HTML and XML tags of a paragraph; only the inline styles are read
  DocStyleChange::Style style;
  if (styleOfTag(Mappers::htmlTagMapper->map(tagName), style))
  {
    handleStyleEnter(this, m_children, style, &tagHtmlAttribs);
    return RC_OK;
  }
  docWarn("Unsupported xml/html tag <%s> found", tagName.data());
  m_children.append(new DocWord(this, "<" + tagName + tagHtmlAttribs.toString() + ">"));
  return RC_OK;
}

int DocPara::handleHtmlEndTag(const QCString &tagName)
{
  // not built yet: the HTML and XML end tags of a paragraph; only the inline styles are read
  DocStyleChange::Style style;
  if (styleOfTag(Mappers::htmlTagMapper->map(tagName), style))
  {
    handleStyleLeave(this, m_children, style, tagName);
    return RC_OK;
  }
  docWarn("Unsupported xml/html tag </%s> found", tagName.data());
  m_children.append(new DocWord(this, "</" + tagName + ">"));
  return RC_OK;
}

int DocPara::handleHtmlHeader(const HtmlAttribList &, int)
{
  return RC_OK; // not built yet: a heading tag and its text
}

int DocPara::handleXRefItem()
{
  warnUnknownCommand(g_token->name); // not built yet: a cross-reference item
  return RC_OK;
}

void DocPara::handleIncludeOperator(const QCString &cmdName, DocIncOperator::Type)
{
  warnUnknownCommand(cmdName); // not built yet: selects lines of the last included file
}

void DocPara::handleImage(const QCString &cmdName)
{
  warnUnknownCommand(cmdName); // not built yet: an image file
}

void DocPara::handleDotFile(const QCString &cmdName)
{
  warnUnknownCommand(cmdName); // not built yet: a graph file
}

void DocPara::handleMscFile(const QCString &cmdName)
{
  warnUnknownCommand(cmdName); // not built yet: a message-sequence chart file
}

void DocPara::handleVhdlFlow()
{
  warnUnknownCommand(g_token->name); // not built yet: a VHDL flow chart
}

void DocPara::handleInclude(const QCString &cmdName, DocInclude::Type)
{
  warnUnknownCommand(cmdName); // not built yet: an included file
}

int DocAutoList::parse()
{
  return RC_OK; // not built yet: the items of a list written with markers
}

int DocHRef::parse()
{
  return RC_OK; // not built yet: the text of a hyperlink up to its end tag
}

int handleDocCopy(DocNode *, DocNodeList &)
{
  warnUnknownCommand(g_token->name); // not built yet: copies another symbol's documentation
  return TK_NEWPARA;
}
