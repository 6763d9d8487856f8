// Tables: HTML tables with an optional caption and row groups, and the table form of the XML list
// element.

#include "cmdmapper.h"
#include "docparser_p.h"

using namespace docparser;

namespace
{
// The end tag check matters because "</tr>" and "<tr>" map to the same id. The name is only looked
// at once the token is known to be a tag.
bool isStartTag(int tok, int tagId)
{
  return tok == TK_HTMLTAG && !g_token->endTag &&
         Mappers::htmlTagMapper->map(g_token->name) == tagId;
}

bool isRowGroup(int tagId)
{
  return tagId == HTML_THEAD || tagId == HTML_TBODY || tagId == HTML_TFOOT;
}

// These two codes mean that a cell ended because the start tag of a further cell was read, so the
// row goes on.
bool isCell(int retval)
{
  return retval == RC_TABLECELL || retval == RC_TABLEHCELL;
}

/** Appends cells to \a row while the last one ends at the start of another; the first cell is
 *  the one whose start tag is the current token. */
int parseCells(DocHtmlRow *row, DocNodeList &children, bool isHeading, bool xml)
{
  int retval;
  DocHtmlCell *cell = nullptr;
  do
  {
    // The attributes are taken before the cell is parsed, because parsing reads further tokens
    // into g_token.
    cell = new DocHtmlCell(row, g_token->attribs, isHeading);
    if (children.isEmpty()) cell->markFirst();
    children.append(cell);
    retval = xml ? cell->parseXml() : cell->parse();
    // In HTML the tag that ended this cell decides the kind of the next: for "<th>A<td>B", A is a
    // heading, its parse returns RC_TABLECELL, and B becomes a plain cell. In XML the flag passed
    // in holds for the whole row.
    if (!xml) isHeading = retval == RC_TABLEHCELL;
  } while (isCell(retval));
  // The loop body runs at least once, so cell is set here; a lone cell is marked both first and
  // last.
  cell->markLast();
  return retval;
}
} // namespace

int DocHtmlTable::parse()
{
  pushNode(this);
  int retval = RC_OK;
  // Covers only what stands before the first row. Later rows are announced by the result of the
  // row before them, in the loop below.
  for (;;)
  {
    int tok = skipBlanks();
    if (isStartTag(tok, HTML_TR))
    {
      retval = RC_TABLEROW;
    }
    else if (isStartTag(tok, HTML_CAPTION))
    {
      if (m_caption)
      {
        docWarn("table already has a caption, found another one");
      }
      else
      {
        m_caption = std::make_unique<DocHtmlCaption>(this, g_token->attribs);
        if (m_caption->parse() == RC_OK) continue; // now look for the first row
      }
    }
    else if (tok == TK_HTMLTAG && isRowGroup(Mappers::htmlTagMapper->map(g_token->name)))
    {
      // The end tag is not checked, so "</thead>" is skipped just like "<thead>".
      continue; // the rows inside a row group are the table's own
    }
    else if (tok == TK_HTMLTAG)
    {
      docWarn("expected <tr> or <caption> tag but found <%s%s> instead!",
              g_token->endTag ? "/" : "", g_token->name.data());
    }
    else if (tok == 0)
    {
      docWarn("unexpected end of comment while looking for a <tr> or <caption> tag");
    }
    else
    {
      docWarn("expected <tr> tag but found %s token instead!", tokToString(tok));
    }
    break;
  }
  // Each pass starts with the row's start tag as the current token, whose attributes go to the new
  // row.
  while (retval == RC_TABLEROW)
  {
    auto *tr = new DocHtmlRow(this, g_token->attribs);
    m_children.append(tr);
    retval = tr->parse();
  }
  // Runs after the last row has been added, since the grid depends on all rows.
  computeTableGrid();
  popNode(this);
  // The table's own end tag is a normal end for the caller; other codes, such as an end of comment
  // inside a cell, are passed on.
  return retval == RC_ENDTABLE ? (int)RC_OK : retval;
}

int DocHtmlTable::parseXml()
{
  pushNode(this);
  int retval = RC_OK;
  int tok = skipBlanks();
  bool isHeader = isStartTag(tok, XML_LISTHEADER);
  // Either tag opens the first row, but only a list header makes it a heading row.
  if (isHeader || isStartTag(tok, XML_ITEM)) retval = RC_TABLEROW;
  while (retval == RC_TABLEROW)
  {
    auto *tr = new DocHtmlRow(this, g_token->attribs);
    m_children.append(tr);
    retval = tr->parseXml(isHeader);
    isHeader = false; // only a first header row counts
  }
  computeTableGrid();
  popNode(this);
  return retval == RC_ENDTABLE ? (int)RC_OK : retval;
}

int DocHtmlRow::parse()
{
  pushNode(this);
  int retval = RC_OK;
  int tok = skipBlanks();
  bool isTd = isStartTag(tok, HTML_TD);
  if (isTd || isStartTag(tok, HTML_TH))
  {
    // The row's first cell is a heading when it was opened by "<th>", that is, when isTd is false.
    retval = parseCells(this, m_children, !isTd, false);
  }
  else
  {
    warnNoStartTag(tok, "<td> or <th>",
                   "unexpected end of comment while looking for a <td> or <th> tag", false);
  }
  popNode(this);
  return retval;
}

int DocHtmlRow::parseXml(bool isHeading)
{
  pushNode(this);
  int retval = RC_OK;
  int tok = skipBlanks();
  if (isStartTag(tok, XML_TERM) || isStartTag(tok, XML_DESCRIPTION))
  {
    retval = parseCells(this, m_children, isHeading, true);
  }
  else
  {
    warnNoStartTag(tok, "<term> or <description>",
                   "unexpected end of comment while looking for a <term> or <description> tag",
                   false);
  }
  popNode(this);
  return retval;
}

int DocHtmlCell::parse()
{
  pushNode(this);
  // The result tells parseCells whether another cell follows, and otherwise travels up through the
  // row to the table.
  int retval = parseParagraphs(this, m_children, isNewPara);
  popNode(this);
  return retval;
}

int DocHtmlCell::parseXml()
{
  return parse(); // XML cells end at the same tags
}

// Returns RC_OK only if "</caption>" was read; DocHtmlTable::parse then goes on looking for the
// first row. Reaching the end of the comment gives 0.
int DocHtmlCaption::parse()
{
  pushNode(this);
  bool ended = readInlineUntil(
      this, m_children,
      [this]
      {
        // a caption names things as the text around the table does
        if (Mappers::cmdMapper->map(g_token->name) == CMD_JAVALINK)
        {
          readLink(this, m_children, g_token->name, true);
          return;
        }
        docWarn("Illegal command %s as part of a <caption> tag", g_token->name.data());
      },
      []
      {
        // Only the end tag stops the reading; any other tag, even a nested "<caption>", is warned
        // about and reading goes on.
        if (g_token->endTag && Mappers::htmlTagMapper->map(g_token->name) == HTML_CAPTION)
          return true;
        docWarn("Unexpected html tag <%s%s> found within <caption> context",
                g_token->endTag ? "/" : "", g_token->name.data());
        return false;
      });
  if (!ended) docWarn("Unexpected end of comment while inside <caption> tag");
  handlePendingStyleCommands(this, m_children);
  popNode(this);
  return ended ? (int)RC_OK : 0;
}
