#ifndef CONTENTSENTRIES_H
#define CONTENTSENTRIES_H

// The entries a class or file page adds below its own entry in the contents tree: its
// documented members in the order of its page, enumeration values one level below their
// enumeration, then its nested classes with their members.

#include "classdef.h"
#include "collections.h"
#include "config.h"
#include "indexlist.h"
#include "layout.h"
#include "memberdef.h"
#include "memberlist.h"
#include "quorvex.h"

namespace contentsentries_detail
{
/** The contents entry of member \a md of \a def; a member a class inherits links into the
 *  page of \a def, where it is documented. Any other member links to the page that documents
 *  it: a file lists the members of its namespaces and groups, which its own page only names. */
template <class T> void addMemberItem(T *def, MemberDef *md, bool isDir, bool addToIndex)
{
  bool own = md->getOuterScope() == def || def->definitionType() != Definition::TypeClass;
  Quorvex::indexList->addContentsItem(
      isDir, md->name(), own ? md->getReference() : def->getReference(),
      own ? md->getOutputFileBase() : def->getOutputFileBase(), md->anchor(), false, addToIndex);
}
} // namespace contentsentries_detail

/** Adds \a def (a class or a file) to the contents tree as \a name at \a anchor of its page,
 *  with its members and nested classes below it. \a part is the page layout of its kind;
 *  \a addToIndex puts the entries into the navigation index too; \a preventSeparateIndex
 *  keeps the compound from getting an index of its own. */
template <class T>
void addMembersToIndex(T *def, LayoutDocManager::LayoutPart part, const QCString &name,
                       const QCString &anchor, bool addToIndex = true,
                       bool preventSeparateIndex = false)
{
  static const bool hideUndocMembers = Config_getBool("HIDE_UNDOC_MEMBERS");
  static const bool extractStatic = Config_getBool("EXTRACT_STATIC");
  IndexList *il = Quorvex::indexList;
  if (!il) return;

  bool hasMembers = !def->getMemberLists().isEmpty() || def->getMemberGroupSDict();
  il->addContentsItem(hasMembers, name, def->getReference(), def->getOutputFileBase(), anchor,
                      hasMembers && !preventSeparateIndex, addToIndex, def);
  int numClasses = 0;
  ClassSDict *classes = def->getClassSDict();
  if (classes)
    for (ClassDef *cd : *classes)
      if (cd->isLinkable()) numClasses++;
  if (!hasMembers && numClasses == 0) return;

  il->incContentsDepth();
  for (const auto &lde : LayoutDocManager::instance().docEntries(part))
  {
    switch (lde->kind())
    {
    case LayoutDocEntry::MemberDef:
    {
      auto *lmd = static_cast<const LayoutDocEntryMemberDef *>(lde.get());
      MemberList *ml = def->getMemberList(lmd->type);
      if (!ml) break;
      for (MemberDef *md : *ml)
      {
        MemberList *enumList = md->enumFieldList();
        bool isDir = enumList != nullptr && md->isEnumerate();
        bool isAnonymous = md->name().find('@') != -1;
        bool added = false;
        // a member the page does not show (an undocumented destructor, say) gets no entry
        if (!isAnonymous && (!hideUndocMembers || md->hasDocumentation()) &&
            (!md->isStatic() || extractStatic) && md->isBriefSectionVisible())
        {
          contentsentries_detail::addMemberItem(def, md, isDir, addToIndex);
          added = true;
        }
        if (isDir)
        {
          // The values go one level below their enumeration only when its entry is there;
          // otherwise they would hang under whatever entry came before.
          if (added) il->incContentsDepth();
          for (MemberDef *emd : *enumList)
            contentsentries_detail::addMemberItem(def, emd, false, addToIndex);
          if (added) il->decContentsDepth();
        }
      }
      break;
    }
    case LayoutDocEntry::ClassNestedClasses:
    case LayoutDocEntry::NamespaceClasses:
    case LayoutDocEntry::FileClasses:
      if (classes)
      {
        for (ClassDef *cd : *classes)
        {
          bool inGroup = cd->partOfGroups() && !cd->partOfGroups()->isEmpty();
          if (!cd->isLinkable() || (inGroup && def->definitionType() != Definition::TypeGroup))
            continue;
          addMembersToIndex(cd, LayoutDocManager::Class, cd->displayName(false), cd->anchor(),
                            def->definitionType() == Definition::TypeClass && addToIndex,
                            preventSeparateIndex || cd->isEmbeddedInOuterScope());
        }
      }
      break;
    default:
      break;
    }
  }
  il->decContentsDepth();
}

#endif
