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

// Both options are read on first use and kept for the run.
static bool disableIndex()
{
  static const bool value = Config_getBool("DISABLE_INDEX");
  return value;
}

static bool generateTreeView()
{
  static const bool value = Config_getBool("GENERATE_TREEVIEW");
  return value;
}

void startFile(OutputList &ol, const char *name, const char *manName, const char *title,
               HighlightedItem hli, bool additionalIndices, const char *altSidebarName)
{
  ol.startFile(name, manName, title);
  ol.startQuickIndices();
  if (!disableIndex()) ol.writeQuickLinks(true, hli, name);
  if (!additionalIndices) ol.endQuickIndices();
  // the tree view marks the entry of this page; some pages stand for another one's entry
  ol.writeSplitBar(altSidebarName ? altSidebarName : name);
  ol.writeSearchInfo();
}

void endFile(OutputList &ol, bool skipNavIndex, bool skipEndContents, const QCString &navPath)
{
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  if (!skipNavIndex)
  {
    if (!skipEndContents) ol.endContents();
    // closes the content block that the split bar opened beside the tree
    if (generateTreeView()) ol.writeString("</div><!-- doc-content -->\n");
  }
  ol.writeFooter(navPath);
  ol.popGeneratorState();
  ol.endFile();
}

void endFileWithNavPath(Definition *d, OutputList &ol)
{
  QCString navPath;
  if (generateTreeView())
  {
    ol.pushGeneratorState();
    ol.disableAllBut(OutputGenerator::Html);
    ol.writeString("</div><!-- doc-content -->\n");
    ol.popGeneratorState();
    navPath = d->navigationPathAsString();
  }
  endFile(ol, generateTreeView(), true, navPath);
}

void startTitle(OutputList &ol, const char *fileName, Definition *def)
{
  ol.startHeaderSection();
  if (def) def->writeSummaryLinks(ol);
  ol.startTitleHead(fileName);
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Man);
}

void endTitle(OutputList &ol, const char *fileName, const char *name)
{
  ol.popGeneratorState();
  ol.endTitleHead(fileName, name);
  ol.endHeaderSection();
}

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
