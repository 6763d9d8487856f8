// The counters of documented things that decide which index pages and tabs exist.
#include "classdef.h"
#include "classindex.h"
#include "collections.h"
#include "dirdef.h"
#include "filedef.h"
#include "filelookup.h"
#include "filename.h"
#include "groupdef.h"
#include "index.h"
#include "namespacedef.h"
#include "pagedef.h"
#include "quorvex.h"
#include "scopehelpers.h"

// Walks the global dictionaries held by Quorvex and stores the totals in global counters such as
// annotatedClasses, which writers like writeAnnotatedIndex test before they start a page.
// countDataStructures drives the helpers and overwrites the counters it covers, so the
// dictionaries have to be filled before it runs. A null dictionary counts as zero. Some passes do
// more than count: groups and directories also get their visited flags cleared.
int countAnnotatedClasses(int *cp, int *listed)
{
  int count = 0;
  int countPrinted = 0;
  int countListed = 0;
  if (Quorvex::classSDict)
  {
    for (ClassDef *cd : *Quorvex::classSDict)
    {
      // The same filter as in writeAnnotatedClassList, so that the counts agree with what that
      // list writes.
      if (!cd->isLinkableInProject() || cd->templateMaster()) continue;
      if (!cd->isEmbeddedInOuterScope())
      {
        countPrinted++;
        // Example: a VHDL package outside any outer scope adds to count and countPrinted but not
        // to countListed, hence listed <= printed <= count.
        if (isInClassList(cd)) countListed++;
      }
      count++;
    }
  }
  *cp = countPrinted;
  // Only listed is optional; cp is written unconditionally.
  if (listed) *listed = countListed;
  return count;
}

static int countClassesInHierarchy(ClassSDict *cl)
{
  int count = 0;
  if (!cl) return count;
  for (ClassDef *cd : *cl)
  {
    if (!hasVisibleRoot(cd->baseClasses()) && cd->isVisibleInHierarchy() && cd->subClasses() &&
        !cd->subClasses()->isEmpty())
      count++;
  }
  return count;
}

static int countClassHierarchy()
{
  initClassHierarchy(Quorvex::classSDict);
  initClassHierarchy(Quorvex::hiddenClasses);
  return countClassesInHierarchy(Quorvex::classSDict) +
         countClassesInHierarchy(Quorvex::hiddenClasses);
}

static void countFiles(int &htmlFiles, int &files)
{
  htmlFiles = 0;
  files = 0;
  if (!Quorvex::inputNameList) return;
  for (FileName *fn : *Quorvex::inputNameList)
  {
    for (FileDef *fd : *fn)
    {
      // Reset for each file, since fileVisibleInIndex reports through it. A file with src set but
      // not visible adds to htmlFiles only.
      bool src = false;
      bool visible = fileVisibleInIndex(fd, src);
      if (visible || src) htmlFiles++;
      if (visible) files++;
    }
  }
}

static void countRelatedPages(int &docPages, int &indexPages)
{
  docPages = 0;
  indexPages = 0;
  if (!Quorvex::pageSDict) return;
  for (PageDef *pd : *Quorvex::pageSDict)
  {
    if (pd->visibleInIndex()) indexPages++;
    if (pd->documentedPage()) docPages++;
  }
}

static int countGroups()
{
  int count = 0;
  if (!Quorvex::groupSDict) return count;
  for (GroupDef *gd : *Quorvex::groupSDict)
  {
    if (gd->isReference()) continue;
    gd->visited = false;
    count++;
  }
  return count;
}

static int countNamespaces()
{
  int count = 0;
  if (!Quorvex::namespaceSDict) return count;
  for (NamespaceDef *nd : *Quorvex::namespaceSDict)
    if (nd->isLinkableInProject()) count++;
  return count;
}

static int countDirs()
{
  int count = 0;
  if (!Quorvex::directories) return count;
  for (DirDef *dd : *Quorvex::directories)
  {
    if (!dd->isLinkableInProject()) continue;
    dd->visited = false;
    count++;
  }
  return count;
}

void countDataStructures()
{
  annotatedClasses = countAnnotatedClasses(&annotatedClassesPrinted, &annotatedClassesListed);
  hierarchyClasses = countClassHierarchy();
  countFiles(documentedHtmlFiles, documentedFiles);
  countRelatedPages(documentedPages, indexedPages);
  documentedGroups = countGroups();
  documentedNamespaces = countNamespaces();
  documentedDirs = countDirs();
}
