// The group passes, and making related pages from page entries.

#include "collections.h"
#include "entry.h"
#include "entrywalk.h"
#include "groupdef.h"
#include "message.h"
#include "namespacedef.h"
#include "pagedef.h"
#include "pagepasses.h"
#include "passes.h"
#include "quorvex.h"
#include "taginfo.h"
#include "textescape.h"
#include "util.h"

namespace
{
bool isNamedGroupNode(const EntryNav *nav)
{
  return nav->section() == Entry::GROUPDOC_SEC && !nav->name().isEmpty();
}

/** True when the entry's command is the one this round of a group pass handles: the defining
 *  command in the first round, adding and weak commands in the second. */
bool fitsRound(const Entry *root, bool additional)
{
  return (root->groupDocType == Entry::GROUPDOC_NORMAL) != additional;
}

void handleGroupEntry(EntryNav *nav)
{
  Entry *root = nav->entry();
  GroupDef *gd = Quorvex::groupSDict->find(root->name);
  if (gd)
  {
    if (!gd->hasGroupTitle())
    {
      gd->setGroupTitle(root->type);
    }
    else if (!root->type.isEmpty() && root->type != root->name && root->type != gd->groupTitle())
    {
      warn(root->fileName, root->startLine,
           "group %s: ignoring title \"%s\" that does not match old title \"%s\"\n",
           root->name.data(), root->type.data(), gd->groupTitle());
    }
    gd->setBriefDescription(root->brief, root->briefFile, root->briefLine);
    gd->setDocumentation(root->doc, root->docFile, root->docLine);
    gd->setInbodyDocumentation(root->inbodyDocs, root->inbodyFile, root->inbodyLine);
    gd->addSectionsToDefinition(root->anchors.get());
  }
  else
  {
    const TagInfo *tag = nav->tagInfo();
    gd = new GroupDef(root->fileName, root->startLine, root->name, root->type,
                      tag ? tag->fileName.data() : nullptr);
    if (tag) gd->setReference(tag->tagName);
    gd->setBriefDescription(root->brief, root->briefFile, root->briefLine);
    // a group without text still counts as documented
    gd->setDocumentation(root->doc.isEmpty() ? QCString(" ") : root->doc, root->docFile,
                         root->docLine, false);
    gd->setInbodyDocumentation(root->inbodyDocs, root->inbodyFile, root->inbodyLine);
    gd->addSectionsToDefinition(root->anchors.get());
    Quorvex::groupSDict->append(root->name, gd);
  }
  gd->setRefItems(root->sli.get());
  gd->setLanguage(root->lang);
}

void buildGroupListFiltered(EntryNav *rootNav, bool additional, bool includeExternal)
{
  EntryWalk walk;
  walk.wants = [includeExternal](const EntryNav *nav)
  { return isNamedGroupNode(nav) && (nav->tagInfo() != nullptr) == includeExternal; };
  walk.handle = [additional](EntryNav *nav)
  {
    if (fitsRound(nav->entry(), additional)) handleGroupEntry(nav);
  };
  walkEntryTree(rootNav, walk);
}

void organizeSubGroupsFiltered(EntryNav *rootNav, bool additional)
{
  EntryWalk walk;
  walk.wants = isNamedGroupNode;
  walk.handle = [additional](EntryNav *nav)
  {
    Entry *root = nav->entry();
    if (!fitsRound(root, additional)) return;
    if (GroupDef *gd = Quorvex::groupSDict->find(root->name)) addGroupToGroups(root, gd);
  };
  walkEntryTree(rootNav, walk);
}

/** The qualified name \a name would have inside the scope of \a nav's parent entry. */
QCString nameInParentScope(const EntryNav *nav, const QCString &name)
{
  const EntryNav *parent = nav->parent();
  QCString scope = parent->name();
  if (parent->section() == Entry::PACKAGEDOC_SEC) scope = substitute(scope, ".", "::");
  return stripAnonymousNamespaceScope(scope) + "::" + name;
}

void findGroupScopeOf(EntryNav *nav)
{
  if (isNamedGroupNode(nav) && nav->parent() && !nav->parent()->name().isEmpty())
  {
    if (GroupDef *gd = Quorvex::groupSDict->find(nav->name()))
    {
      Definition *d = findScopeFromQualifiedName(Quorvex::globalScope,
                                                 nameInParentScope(nav, gd->name()), nullptr);
      if (d) gd->setGroupScope(d);
    }
  }
  for (const auto &child : nav->children())
    findGroupScopeOf(child.get());
}
} // namespace

void buildGroupList(EntryNav *rootNav)
{
  // every defining entry before any adding one, and the project's own groups before those of
  // tag files, so that the first title given is the one that stays
  buildGroupListFiltered(rootNav, false, false);
  buildGroupListFiltered(rootNav, true, false);
  buildGroupListFiltered(rootNav, false, true);
  buildGroupListFiltered(rootNav, true, true);
}

void organizeSubGroups(EntryNav *rootNav)
{
  organizeSubGroupsFiltered(rootNav, false);
  organizeSubGroupsFiltered(rootNav, true);
}

void findGroupScope(EntryNav *rootNav)
{
  // reads only the nodes: nothing is loaded from the entry store
  if (rootNav) findGroupScopeOf(rootNav);
}

void addPageToContext(PageDef *pd, EntryNav *nav)
{
  if (nav->parent() == nullptr) return;
  Definition *d =
      findScopeFromQualifiedName(Quorvex::globalScope, nameInParentScope(nav, pd->name()), nullptr);
  if (d) pd->setPageScope(d);
}

void addRelatedPage(EntryNav *nav)
{
  Entry *root = nav->entry();
  GroupDef *gd = nullptr;
  for (const Grouping &g : root->groups)
  {
    if (!g.groupname.isEmpty() && (gd = Quorvex::groupSDict->find(g.groupname))) break;
  }
  QCString doc = root->brief.isEmpty() ? root->doc + root->inbodyDocs
                                       : root->brief + "\n\n" + root->doc + root->inbodyDocs;
  PageDef *pd = addRelatedPage(root->name, root->args, doc, root->anchors.get(), root->docFile,
                               root->docLine, root->sli.get(), gd, nav->tagInfo(), root->lang);
  if (pd == nullptr) return;
  pd->setBriefDescription(root->brief, root->briefFile, root->briefLine);
  pd->addSectionsToDefinition(root->anchors.get());
  pd->setShowToc(root->stat);
  addPageToContext(pd, nav);
}
