// The member index filters and the rows of extra tabs of the index pages.

#include "index.h"

#include "classindex.h"
#include "config.h"
#include "definition.h"
#include "fileindex.h"
#include "hierarchyindex.h"
#include "memberindex.h"
#include "message.h"
#include "outputlist.h"
#include "textescape.h"

void startQuickIndexList(OutputList &ol, bool letterTabs)
{
  if (letterTabs)
    ol.writeString("  <div id=\"navrow4\" class=\"tabs3\">\n");
  else
    ol.writeString("  <div id=\"navrow3\" class=\"tabs2\">\n");
  ol.writeString("    <ul class=\"tablist\">\n");
}

void endQuickIndexList(OutputList &ol)
{
  ol.writeString("    </ul>\n");
  ol.writeString("  </div>\n");
}

void startQuickIndexItem(OutputList &ol, const char *l, bool hl, bool /*compact*/, bool &first)
{
  first = false;
  ol.writeString("      <li");
  if (hl) ol.writeString(" class=\"current\"");
  ol.writeString("><a ");
  ol.writeString("href=\"");
  ol.writeString(l);
  ol.writeString("\">");
  ol.writeString("<span>");
}

void endQuickIndexItem(OutputList &ol)
{
  ol.writeString("</span>");
  ol.writeString("</a>");
  ol.writeString("</li>\n");
}

QCString fixSpaces(const QCString &s)
{
  return substitute(s, " ", "&#160;");
}

// One level of a tree index: LaTeX and RTF get an index list (their list depth is limited, so
// not beyond level 5), HTML and man pages an item list.
static void indexHierarchyLevel(OutputList &ol, int level, bool start)
{
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Man);
  ol.disable(OutputGenerator::Html);
  if (level < 6)
  {
    if (start)
      ol.startIndexList();
    else
      ol.endIndexList();
  }
  ol.enableAll(); // back to the pushed state: what the caller switched off stays off
  ol.disable(OutputGenerator::Latex);
  ol.disable(OutputGenerator::RTF);
  if (start)
    ol.startItemList();
  else
    ol.endItemList();
  ol.popGeneratorState();
}

void startIndexHierarchy(OutputList &ol, int level)
{
  indexHierarchyLevel(ol, level, true);
}

void endIndexHierarchy(OutputList &ol, int level)
{
  indexHierarchyLevel(ol, level, false);
}
