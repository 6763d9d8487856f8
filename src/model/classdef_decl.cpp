// The member summary of a class: its declaration sections, the blocks its bases contribute to
// them, and the body of an anonymous class inside a member's declaration row.

#include "classdef.h"
#include "config.h"
#include "layout.h"
#include "memberdef.h"
#include "membergroup.h"
#include "memberlist.h"
#include "outputlist.h"
#include "vhdldocgen.h"

namespace
{
const LayoutDocManager::EntryList &classLayout()
{
  return LayoutDocManager::instance().docEntries(LayoutDocManager::Class);
}

/** A list writes a header for any title it is given, so an empty one is passed as none. */
const char *orNull(const QCString &s)
{
  return s.isEmpty() ? nullptr : s.data();
}

/** Java does not inherit the static methods of an interface. */
bool staticOfInterface(const ClassDef *base, int lt)
{
  if (base->getLanguage() != SrcLangExt_Java || base->compoundType() != ClassDef::Interface)
    return false;
  return lt == MemberListType_pubStaticMethods || lt == MemberListType_proStaticMethods ||
         lt == MemberListType_pacStaticMethods || lt == MemberListType_priStaticMethods;
}
} // namespace

bool ClassDef::hasOwnSection(const MemberGroup *mg) const
{
  return !mg->allMembersInSameSection() || !subGrouping();
}

void ClassDef::writeMemberDeclarations(OutputList &ol, MemberListType lt, const QCString &title,
                                       const QCString &subTitle, bool showInline,
                                       ClassDef *inheritedFrom, int lt2, bool invert,
                                       VisitedClasses *visited)
{
  static const bool inlineInheritedMembers = Config_getBool("INLINE_INHERITED_MEMB");
  MemberList *ml = getMemberList(lt);
  if (getLanguage() == SrcLangExt_VHDL)
  {
    if (ml) VhdlDocGen::writeVhdlDeclarations(ml, ol, nullptr, this, nullptr, nullptr);
    return;
  }
  QCString tt = title, st = subTitle;
  if (ml)
  {
    ml->writeDeclarations(ol, this, nullptr, nullptr, nullptr, orNull(tt), orNull(st),
                          definitionType(), false, showInline, inheritedFrom);
    tt = QCString(); // the second list continues the section
    st = QCString();
  }
  if (lt2 != -1)
  {
    // a base with only the second list still heads its block
    if (MemberList *ml2 = getMemberList(static_cast<MemberListType>(lt2)))
      ml2->writeDeclarations(ol, this, nullptr, nullptr, nullptr, orNull(tt), orNull(st),
                             definitionType(), false, showInline, inheritedFrom);
  }
  if (inlineInheritedMembers) return;
  VisitedClasses fresh;
  writeInheritedMemberDeclarations(ol, lt, title, inheritedFrom ? inheritedFrom : this, invert,
                                   visited ? visited : &fresh);
}

void ClassDef::writeInheritedMemberDeclarations(OutputList &ol, MemberListType lt,
                                                const QCString &title, ClassDef *inheritedFrom,
                                                bool invert, VisitedClasses *visited)
{
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  // whether the documented class has members of the kind decides which section its bases'
  // blocks go to; below it every base is walked, whether or not it adds members of its own
  bool walk = true;
  if (inheritedFrom == this)
    walk = (countMembersIncludingGrouped(lt, inheritedFrom, false) > 0) != invert;
  BaseClassList *bases = baseClasses();
  if (walk && bases)
  {
    for (BaseClassDef *bcd : *bases)
    {
      ClassDef *base = bcd->classDef;
      if (base == nullptr) continue;
      int lt1 = -1, lt2 = -1;
      convertProtectionLevel(lt, bcd->prot, &lt1, &lt2);
      // a base reached again along another path is written once per section
      if (staticOfInterface(base, lt1)) continue;
      if (!visited->insert(base).second) continue;
      if (lt1 != -1)
        base->writeMemberDeclarations(ol, static_cast<MemberListType>(lt1), title, QCString(),
                                      false, inheritedFrom, lt2, invert, visited);
    }
  }
  ol.popGeneratorState();
}

int ClassDef::countMembersIncludingGrouped(MemberListType lt, ClassDef *inheritedFrom,
                                           bool additional)
{
  int count = 0;
  if (MemberList *ml = getMemberList(lt)) count = ml->countInheritableMembers(inheritedFrom);
  if (MemberGroupSDict *groups = getMemberGroupSDict())
    for (MemberGroup *mg : *groups)
      if (hasOwnSection(mg) == additional) count += mg->countGroupedInheritedMembers(lt);
  return count;
}

int ClassDef::countInheritedDecMembersRec(MemberListType lt, ClassDef *inheritedFrom)
{
  std::map<std::pair<const ClassDef *, int>, int> memo;
  return countInheritedDecMembersRec(lt, inheritedFrom, memo);
}

// Stacked diamonds reach the same base along many paths; each (class, list) pair is counted
// once and its total reused, which gives the per-path sum in linear time. An entry is made
// before the bases are visited, so a cyclic relation read from a tag file counts nothing more.
int ClassDef::countInheritedDecMembersRec(MemberListType lt, ClassDef *inheritedFrom,
                                          std::map<std::pair<const ClassDef *, int>, int> &memo)
{
  auto key = std::make_pair(static_cast<const ClassDef *>(this), static_cast<int>(lt));
  auto it = memo.find(key);
  if (it != memo.end()) return it->second;
  memo[key] = 0;
  int count = 0;
  if (BaseClassList *bases = baseClasses())
  {
    for (BaseClassDef *bcd : *bases)
    {
      ClassDef *base = bcd->classDef;
      if (base == nullptr) continue;
      int lt1 = -1, lt2 = -1;
      convertProtectionLevel(lt, bcd->prot, &lt1, &lt2);
      for (int t : {lt1, lt2})
      {
        if (t == -1 || staticOfInterface(base, t)) continue;
        auto type = static_cast<MemberListType>(t);
        if (base->getMemberList(type))
          count += base->countMembersIncludingGrouped(type, inheritedFrom, true);
        count += base->countInheritedDecMembersRec(type, inheritedFrom, memo);
      }
    }
  }
  memo[key] = count;
  return count;
}

int ClassDef::countInheritedDecMembers(MemberListType lt)
{
  MemberList *ml = getMemberList(lt);
  // inherited members of a type the class has itself are shown in its own section
  if (ml && ml->countInheritableMembers(this) > 0) return 0;
  return countInheritedDecMembersRec(lt, this);
}

int ClassDef::countAdditionalInheritedMembers()
{
  int total = 0;
  for (const auto &e : classLayout())
  {
    if (e->kind() != LayoutDocEntry::MemberDecl) continue;
    auto *lmd = static_cast<const LayoutDocEntryMemberDecl *>(e.get());
    if (lmd->type != MemberListType_friends) total += countInheritedDecMembers(lmd->type);
  }
  return total;
}

void ClassDef::writeAdditionalInheritedMembers(OutputList &ol)
{
  for (const auto &e : classLayout())
  {
    if (e->kind() != LayoutDocEntry::MemberDecl) continue;
    auto *lmd = static_cast<const LayoutDocEntryMemberDecl *>(e.get());
    MemberList *ml = getMemberList(lmd->type);
    if (ml && ml->numDecMembers() > 0) continue;
    VisitedClasses visited;
    writeInheritedMemberDeclarations(ol, lmd->type, lmd->title(getLanguage()), this, true,
                                     &visited);
  }
}

void ClassDef::addGroupedInheritedMembers(OutputList &ol, MemberListType lt,
                                          ClassDef *inheritedFrom, const QCString &inheritId)
{
  if (MemberGroupSDict *groups = getMemberGroupSDict())
    for (MemberGroup *mg : *groups)
      if (hasOwnSection(mg)) mg->addGroupedInheritedMembers(ol, this, lt, inheritedFrom, inheritId);
}

void ClassDef::writePlainMemberDeclaration(OutputList &ol, MemberListType lt, bool inGroup,
                                           ClassDef *inheritedFrom, const char *inheritId)
{
  MemberList *ml = getMemberList(lt);
  if (ml == nullptr) return;
  ml->setInGroup(inGroup);
  ml->writePlainDeclarations(ol, this, nullptr, nullptr, nullptr, definitionType(), inheritedFrom,
                             inheritId);
}

void ClassDef::writeDeclaration(OutputList &ol, MemberDef *md, bool inGroup,
                                ClassDef *inheritedFrom, const char *inheritId)
{
  ol.docify(compoundTypeString());
  QCString cn = name();
  int ri = cn.findRev("::");
  if (ri != -1) cn = cn.right(cn.length() - static_cast<uint>(ri) - 2);
  if (!cn.isEmpty() && cn.at(0) != '@' && md)
  {
    if (cn.right(2) == "-p") cn = cn.left(cn.length() - 2); // protocol suffix
    ol.docify(" ");
    if (isLinkable())
    {
      ol.writeObjectLink(nullptr, nullptr, md->anchor(), cn);
    }
    else
    {
      ol.startBold();
      ol.docify(cn);
      ol.endBold();
    }
  }
  ol.docify(" {");
  ol.endMemberItem();
  if (MemberGroupSDict *groups = getMemberGroupSDict())
  {
    for (MemberGroup *mg : *groups)
    {
      mg->setInGroup(inGroup);
      mg->writePlainDeclarations(ol, this, nullptr, nullptr, nullptr, inheritedFrom, inheritId);
    }
  }
  for (const auto &e : classLayout())
  {
    if (e->kind() != LayoutDocEntry::MemberDecl) continue;
    auto *lmd = static_cast<const LayoutDocEntryMemberDecl *>(e.get());
    writePlainMemberDeclaration(ol, lmd->type, inGroup, inheritedFrom, inheritId);
  }
}
