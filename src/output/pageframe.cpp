// The frame every page opens and closes with; the tab bar itself is the output list's.

#include "pageframe.h"

#include "config.h"
#include "definition.h"
#include "docparser.h"
#include "outputlist.h"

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
  docSetOutputPage(name);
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
  docSetOutputPage(QCString());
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
