// The passes that make related pages, the main page and the example pages, and the check that
// no page is its own sub page.

#include "pagepasses.h"

#include <cstdio>
#include <cstdlib>
#include <unordered_set>

#include "collections.h"
#include "entry.h"
#include "entrywalk.h"
#include "filenames.h"
#include "message.h"
#include "pagedef.h"
#include "passes.h"
#include "quorvex.h"
#include "section.h"
#include "translator.h"
#include "util.h"

namespace
{
/** Brief, detailed and in-body text of a page as one text, a blank line between the parts that
 *  are there, so that the brief sentence stays a paragraph of its own. */
QCString joinedPageDocs(const Entry *root)
{
  QCString result;
  for (const QCString *part : {&root->brief, &root->doc, &root->inbodyDocs})
  {
    if (part->isEmpty()) continue;
    if (!result.isEmpty()) result += "\n\n";
    result += *part;
  }
  return result;
}

bool isPageNode(const EntryNav *nav)
{
  return nav->section() == Entry::PAGEDOC_SEC || nav->section() == Entry::MAINPAGEDOC_SEC;
}
} // namespace

void buildPageList(EntryNav *rootNav)
{
  EntryWalk walk;
  walk.wants = isPageNode;
  walk.handle = [](EntryNav *nav)
  {
    Entry *root = nav->entry();
    if (nav->section() == Entry::PAGEDOC_SEC)
    {
      if (!root->name.isEmpty()) addRelatedPage(nav);
      return;
    }
    QCString title = root->args.stripWhiteSpace();
    if (title.isEmpty()) title = theTranslator->trMainPage();
    addRefItem(root->sli.get(), "index", "page", "index", title, nullptr, nullptr);
  };
  walkEntryTree(rootNav, walk);
}

void findMainPage(EntryNav *rootNav)
{
  EntryWalk walk;
  walk.wants = [](const EntryNav *nav) { return nav->section() == Entry::MAINPAGEDOC_SEC; };
  walk.handle = [](EntryNav *nav)
  {
    Entry *root = nav->entry();
    if (Quorvex::mainPage)
    {
      warn(root->fileName, root->startLine,
           "found more than one \\mainpage comment block! Skipping this block.");
      return;
    }
    QCString title = root->args.stripWhiteSpace();
    auto *pd = new PageDef(root->docFile, root->docLine, "index", joinedPageDocs(root), title);
    Quorvex::mainPage = pd;
    pd->setBriefDescription(root->brief, root->briefFile, root->briefLine);
    pd->setFileName("index");
    pd->setShowToc(root->stat);
    addPageToContext(pd, nav);
    if (Quorvex::sectionDict)
    {
      Quorvex::sectionDict->append(
          "index", new SectionInfo("index", pd->name(), pd->title(), SectionInfo::Page, 0));
    }
    pd->addSectionsToDefinition(root->anchors.get());
  };
  walkEntryTree(rootNav, walk);
}

void computePageRelations(EntryNav *rootNav)
{
  EntryWalk walk;
  walk.wants = [](const EntryNav *nav) { return isPageNode(nav) && !nav->name().isEmpty(); };
  walk.handle = [](EntryNav *nav)
  {
    Entry *root = nav->entry();
    PageDef *pd = nav->section() == Entry::PAGEDOC_SEC
                      ? Quorvex::pageSDict->find(relatedPageBaseName(root->name))
                      : Quorvex::mainPage;
    if (pd == nullptr) return;
    for (const BaseInfo &bi : root->extends)
    {
      // a \subpage naming no page is left to the markup, which reports the dead link
      if (PageDef *subPd = Quorvex::pageSDict->find(relatedPageBaseName(bi.name)))
        pd->addInnerCompound(subPd);
    }
  };
  walkEntryTree(rootNav, walk);
}

void checkPageRelations()
{
  if (Quorvex::pageSDict == nullptr) return;
  for (PageDef *pd : *Quorvex::pageSDict)
  {
    // a cycle above this page that does not pass through it is reported at one of its own
    std::unordered_set<const Definition *> passed;
    for (Definition *ppd = pd->getOuterScope(); ppd; ppd = ppd->getOuterScope())
    {
      if (ppd == pd)
      {
        err("page defined at line %d of file %s with label %s is a subpage of itself! Please "
            "remove this cyclic dependency.\n",
            pd->docLine(), pd->docFile().data(), pd->name().data());
        fflush(stderr);
        // the exit handler removes the temporary stores
        exit(1);
      }
      if (!passed.insert(ppd).second) break;
    }
  }
}

void buildExampleList(EntryNav *rootNav)
{
  EntryWalk walk;
  walk.wants = [](const EntryNav *nav)
  { return nav->section() == Entry::EXAMPLE_SEC && !nav->name().isEmpty(); };
  walk.handle = [](EntryNav *nav)
  {
    Entry *root = nav->entry();
    if (Quorvex::exampleSDict->find(root->name))
    {
      warn(root->fileName, root->startLine,
           "Example %s was already documented. Ignoring documentation found here.",
           root->name.data());
      return;
    }
    auto *pd =
        new PageDef(root->fileName, root->startLine, root->name, joinedPageDocs(root), root->args);
    pd->setBriefDescription(root->brief, root->briefFile, root->briefLine);
    pd->setFileName(convertNameToFile(root->name + "-example", false, true));
    pd->addSectionsToDefinition(root->anchors.get());
    pd->setLanguage(root->lang);
    Quorvex::exampleSDict->inSort(root->name, pd);
  };
  walkEntryTree(rootNav, walk);
}
