// The late passes that settle what the output phase links to: member anchors, the
// cross-reference lists and their pages, and the files that section labels live in.

#include <cctype>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "compoundwalk.h"
#include "dirdef.h"
#include "memberdef.h"
#include "membername.h"
#include "pagedef.h"
#include "passes.h"
#include "reflist.h"
#include "section.h"
#include "translator.h"
#include "util.h"

namespace
{

/** The compound whose page documents \a md, as its output file says. */
const Definition *pageOf(const MemberDef *md)
{
  if (md->getGroupDef()) return md->getGroupDef();
  if (md->getClassDef()) return md->getClassDef();
  if (md->getNamespaceDef()) return md->getNamespaceDef();
  return md->getFileDef();
}

/** Gives each member that shares its anchor with an earlier member of its page another
 *  anchor, so every link reaches its own member. Members are taken in the order of the name
 *  dictionaries, so the first keeps its anchor and the others get the same ones every run.
 *  Enumeration values come last: their anchors start with their enumeration's. */
void makeAnchorsDistinct()
{
  std::unordered_map<const Definition *, std::unordered_set<std::string>> taken;
  for (bool values : {false, true})
    for (MemberNameSDict *dict : {Quorvex::memberNameSDict, Quorvex::functionNameSDict})
      if (dict)
        for (MemberName *mn : *dict)
          for (MemberDef *md : *mn)
          {
            MemberDef *scope = md->getEnumScope();
            if ((scope && scope != md) != values || !md->hasOwnAnchor()) continue;
            const Definition *page = pageOf(md);
            if (page == nullptr || md->anchor().isEmpty()) continue;
            std::unordered_set<std::string> &anchors = taken[page];
            for (int variant = 1; !anchors.insert(md->anchor().str()).second; variant++)
              md->setAnchor(variant);
          }
}

} // namespace

void computeMemberReferences()
{
  forEachCompound([](auto *d) { d->computeAnchors(); });
  makeAnchorsDistinct();
}

void addListReferences()
{
  // a member's own list operation marks it again once it joins the lists
  for (MemberNameSDict *dict : {Quorvex::memberNameSDict, Quorvex::functionNameSDict})
    if (dict)
      for (MemberName *mn : *dict)
        for (MemberDef *md : *mn)
          md->visited = false;

  forEachCompound([](auto *d) { d->addListReferences(); });

  if (Quorvex::pageSDict)
    for (PageDef *pd : *Quorvex::pageSDict)
    {
      QCString name = pd->getOutputFileBase();
      if (pd->getGroupDef()) name = pd->getGroupDef()->getOutputFileBase();
      addRefItem(pd->xrefListItems(), name, theTranslator->trPage(true, true), name, pd->title(),
                 nullptr, nullptr);
    }
  if (Quorvex::directories)
    for (DirDef *dd : *Quorvex::directories)
    {
      QCString name = dd->getOutputFileBase();
      addRefItem(dd->xrefListItems(), name, theTranslator->trDir(true, true), name,
                 dd->displayName(), nullptr, nullptr);
    }
}

void generateXRefPages()
{
  if (Quorvex::xrefLists == nullptr) return;
  for (RefList *rl : *Quorvex::xrefLists)
    rl->generatePage();
}

namespace
{

/** True for the label the program gives an item of the list \a listName: "_", the list's
 *  name and the item number in (at least) six digits. A user's own label that merely starts
 *  the same way, such as "_todo_overview", is not one of them. */
bool isListItemLabel(const QCString &label, const QCString &listName)
{
  const uint n = listName.length();
  if (n == 0 || label.length() < n + 7 || label.at(0) != '_') return false;
  if (label.mid(1, n) != listName) return false;
  for (uint i = n + 1; i < label.length(); i++)
    if (!isdigit(static_cast<unsigned char>(label.at(i)))) return false;
  return true;
}

} // namespace

void resolveUserReferences()
{
  if (!Quorvex::sectionDict) return;
  for (SectionInfo *si : *Quorvex::sectionDict)
  {
    if (Quorvex::xrefLists)
      for (RefList *rl : *Quorvex::xrefLists)
        if (isListItemLabel(si->label, rl->listName()))
        {
          si->fileName = rl->listName();
          si->generated = true;
          break;
        }
    if (si->generated) continue;
    // a label on a grouped page or in a grouped member's documentation is written on the
    // group's page
    if (Quorvex::pageSDict && !si->fileName.isEmpty())
      if (PageDef *pd = Quorvex::pageSDict->find(si->fileName))
        if (GroupDef *gd = pd->getGroupDef()) si->fileName = gd->getOutputFileBase();
    if (si->definition && si->definition->definitionType() == DefinitionIntf::TypeMember)
      if (GroupDef *gd = static_cast<MemberDef *>(si->definition)->getGroupDef())
        si->fileName = gd->getOutputFileBase();
  }
}

void findSectionsInDocumentation()
{
  forEachCompound([](auto *d) { d->findSectionsInDocumentation(); });
  if (Quorvex::pageSDict)
    for (PageDef *pd : *Quorvex::pageSDict)
      pd->findSectionsInDocumentation();
  if (Quorvex::mainPage) Quorvex::mainPage->findSectionsInDocumentation();
}
