// Lists: automatic lists written with markers, simple lists of "li" commands, HTML and XML
// lists, and description lists.

#include <memory>

#include "cmdmapper.h"
#include "docparser_p.h"

using namespace docparser;

namespace
{
// Builds the nodes of all the list kinds by recursive descent over the token stream. Each parse
// method pushes its node, parses its content, pops the node and returns the code that ended it; a
// list adds items while that code announces another. The code travels with the global g_token,
// which still holds the token that stopped the child, so a list must take the number or attributes
// from it before anything reads on. HTML, XML and description lists turn the code of their own end
// into RC_OK, so that the text around them continues.
bool isPartOfXmlItem(int retval)
{
  // The end of the text (0), the next item and RC_CLOSEXML end an item; other codes, such as
  // TK_NEWPARA, just start its next paragraph.
  return retval != 0 && retval != RC_LISTITEM && retval != RC_CLOSEXML;
}
} // namespace

// The token returned is still in g_token, so callers can look at its name, endTag and attributes;
// 0 means that the text ended.
int skipBlanks()
{
  int tok;
  while ((tok = doctokenizerYYlex()) == TK_WHITESPACE || tok == TK_NEWPARA)
  {
  }
  return tok;
}

void warnNoStartTag(int tok, const char *expected, const char *eofWarning, bool withSlash)
{
  if (tok == TK_HTMLTAG)
  {
    docWarn("expected %s tag but found <%s%s> instead!", expected,
            withSlash && g_token->endTag ? "/" : "", g_token->name.data());
    doctokenizerYYpushBackHtmlTag(g_token->name);
  }
  else if (tok == 0)
  {
    // Passed as an argument, since docWarn reads its first parameter as a printf format.
    docWarn("%s", eofWarning);
  }
  else
  {
    docWarn("expected %s tag but found %s token instead!", expected, tokToString(tok));
  }
}

// Entered with the first marker in g_token. When a marker does not fit, it stays there unread, and
// DocPara::parse opens a sibling list for it if the indent is the same.
int DocAutoList::parse()
{
  pushNode(this);
  int retval;
  int num = 1;
  do
  {
    // Must come before li->parse(), which overwrites the token. After an item 3, num is 4: a
    // marker 5 stays in the list and sets num to 5, while a marker 2 ends the list.
    if (g_token->id != -1) num = g_token->id; // the marker carried its own number
    auto *li = new DocAutoListItem(this, m_indent, num++);
    m_children.append(li);
    retval = li->parse();
    // a marker of another kind, column or a lower number starts a list of its own
  } while (retval == TK_LISTITEM && g_token->indent == m_indent &&
           g_token->isEnumList == m_isEnumList && (g_token->id == -1 || g_token->id >= num));
  popNode(this);
  return retval;
}

int DocAutoListItem::parse()
{
  pushNode(this);
  int retval;
  DocPara *lastPar = nullptr;
  do
  {
    auto par = std::make_unique<DocPara>(this);
    retval = par->parse();
    // Empty paragraphs are dropped, so the first and last marks fall on paragraphs with content;
    // an item may end up without children.
    if (!par->isEmpty())
    {
      if (lastPar)
        lastPar->markLast(false);
      else
        par->markFirst();
      // Taken before the move; the pointer stays valid because m_children then owns the paragraph.
      lastPar = par.get();
      m_children.append(std::move(par));
    }
    // only text indented past the marker stays in the item
  } while (retval == TK_NEWPARA && g_token->indent > m_indent);
  if (lastPar) lastPar->markLast();
  popNode(this);
  return retval;
}

int DocSimpleList::parse()
{
  pushNode(this);
  int retval;
  do
  {
    auto *li = new DocSimpleListItem(this);
    m_children.append(li);
    retval = li->parse();
  } while (retval == RC_LISTITEM);
  popNode(this);
  // A blank line only ends the list. Handed up as TK_NEWPARA, it would be read again by the
  // calling paragraph and end that too.
  return retval == TK_NEWPARA ? (int)RC_OK : retval;
}

int DocSimpleListItem::parse()
{
  pushNode(this);
  int retval = m_paragraph->parse();
  m_paragraph->markFirst();
  m_paragraph->markLast();
  popNode(this);
  return retval;
}

int DocHtmlList::parse()
{
  pushNode(this);
  int retval = RC_OK;
  int num = 1;
  int tok = skipBlanks();
  int tagId = tok == TK_HTMLTAG ? Mappers::htmlTagMapper->map(g_token->name) : 0;
  if (tok == TK_HTMLTAG && tagId == HTML_LI && !g_token->endTag)
  {
    do
    {
      // From the second round on, g_token is the li tag that ended the item before, so the
      // attributes belong to the item being created.
      auto *li = new DocHtmlListItem(this, g_token->attribs, num++);
      m_children.append(li);
      retval = li->parse();
    } while (retval == RC_LISTITEM);
    if (retval == 0)
      docWarn("unexpected end of comment while inside <%cl> block",
              m_type == Unordered ? 'u' : 'o');
  }
  else
  {
    // a list without items still gets one, so that the output stays valid
    m_children.append(new DocHtmlListItem(this, HtmlAttribList(), 1));
    // Only the end tag of the same list kind counts as an empty list; a ul closed by an ol end tag
    // gets the warning about a missing start tag.
    if (tok == TK_HTMLTAG && g_token->endTag &&
        ((tagId == HTML_UL && m_type == Unordered) || (tagId == HTML_OL && m_type == Ordered)))
    {
      docWarn("empty list!");
      retval = RC_ENDLIST;
    }
    else
    {
      warnNoStartTag(tok, "<li>", "unexpected end of comment while looking for a html list item",
                     true);
    }
  }
  popNode(this);
  // RC_ENDLIST is used up here: an enclosing list that received it would take itself for ended.
  return retval == RC_ENDLIST ? (int)RC_OK : retval;
}

// Works like parse(), except that a list without a first item stays without children.
int DocHtmlList::parseXml()
{
  pushNode(this);
  int retval = RC_OK;
  int num = 1;
  int tok = skipBlanks();
  if (tok == TK_HTMLTAG && Mappers::htmlTagMapper->map(g_token->name) == XML_ITEM &&
      !g_token->endTag)
  {
    do
    {
      auto *li = new DocHtmlListItem(this, g_token->attribs, num++);
      m_children.append(li);
      retval = li->parseXml();
    } while (retval == RC_LISTITEM);
    if (retval == 0)
      docWarn("unexpected end of comment while inside <list type=\"%s\"> block",
              m_type == Unordered ? "bullet" : "number");
  }
  else
  {
    warnNoStartTag(tok, "<item>", "unexpected end of comment while looking for a html list item",
                   false);
  }
  popNode(this);
  return (retval == RC_ENDLIST || retval == RC_CLOSEXML || g_token->name == "list") ? (int)RC_OK
                                                                                    : retval;
}

int DocHtmlListItem::parse()
{
  pushNode(this);
  int retval = parseParagraphs(this, m_children, isNewPara);
  popNode(this);
  return retval;
}

int DocHtmlListItem::parseXml()
{
  pushNode(this);
  int retval = parseParagraphs(this, m_children, isPartOfXmlItem);
  popNode(this);
  return retval;
}

int DocHtmlDescList::parse()
{
  pushNode(this);
  int retval = RC_OK;
  int tok = skipBlanks();
  if (tok == TK_HTMLTAG && Mappers::htmlTagMapper->map(g_token->name) == HTML_DT &&
      !g_token->endTag)
  {
    do
    {
      // Title and data are always added as a pair, before it is known whether data follows. For
      // two titles in a row, the first keeps an unparsed data node.
      auto *dt = new DocHtmlDescTitle(this, g_token->attribs);
      m_children.append(dt);
      auto *dd = new DocHtmlDescData(this);
      m_children.append(dd);
      retval = dt->parse();
      if (retval == RC_DESCDATA)
        retval = dd->parse();
      else if (retval != RC_DESCTITLE)
        break; // the list ended without a data part
    } while (retval == RC_DESCTITLE);
    if (retval == 0) docWarn("unexpected end of comment while inside <dl> block");
  }
  else
  {
    warnNoStartTag(tok, "<dt>",
                   "unexpected end of comment while looking for a html description title", false);
  }
  popNode(this);
  return retval == RC_ENDDESC ? (int)RC_OK : retval;
}

int DocHtmlDescTitle::parse()
{
  pushNode(this);
  // Stays 0 unless the tag handler below meets a tag that ends the title, so 0 means that the text
  // ran out.
  int retval = 0;
  readInlineUntil(
      this, m_children,
      [&]
      {
        // A copy, because reading the command's argument replaces the name in g_token.
        QCString cmdName = g_token->name;
        switch (Mappers::cmdMapper->map(cmdName))
        {
        case CMD_REF:
          readRef(this, m_children, cmdName);
          break;
        case CMD_LINK:
          readLink(this, m_children, cmdName, false);
          break;
        case CMD_JAVALINK:
          readLink(this, m_children, cmdName, true);
          break;
        default:
          docWarn("Illegal command %s as part of a <dt> tag", cmdName.data());
          break;
        }
      },
      [&]
      {
        int tagId = Mappers::htmlTagMapper->map(g_token->name);
        bool end = g_token->endTag;
        if (tagId == HTML_DD && !end)
          retval = RC_DESCDATA;
        else if (tagId == HTML_DT && !end)
          retval = RC_DESCTITLE; // the title before had no data
        else if (tagId == HTML_DL && end)
          retval = RC_ENDDESC;
        else if (tagId == HTML_DT || (tagId == HTML_A && end))
          return false;
        else if (tagId == HTML_A)
        {
          HtmlAttribList attribs = g_token->attribs;
          handleAHref(this, m_children, attribs);
          return false;
        }
        else
        {
          docWarn("Unexpected html tag <%s%s> found within <dt> context", end ? "/" : "",
                  g_token->name.data());
          return false;
        }
        // Reached only when one of the first three branches has set retval; true stops the
        // reading.
        return true;
      });
  if (retval == 0) docWarn("Unexpected end of comment while inside <dt> tag");
  handlePendingStyleCommands(this, m_children);
  popNode(this);
  return retval;
}

int DocHtmlDescData::parse()
{
  // Here g_token is still the dd tag that ended the title; parsing the paragraphs would overwrite
  // its attributes.
  m_attribs = g_token->attribs;
  pushNode(this);
  int retval = parseParagraphs(this, m_children, isNewPara);
  popNode(this);
  return retval;
}
