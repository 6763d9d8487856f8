/*
 * Collects the classes, files, members and other items of a documentation group, and puts model
 * items into the groups their entries name. The free functions at the end look up the groups and
 * call GroupDef's add methods; makePartOfGroup or setGroupDef then records the way back from item
 * to group. Classes live in m_classOrder, indexed by m_classPos, while m_classSDict is a view
 * rebuilt on demand by getClasses. Members are held by name, in a full list and in lists per type,
 * which insertMember and removeMember must keep in step.
 */
#include "groupdef.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "classdef.h"
#include "collections.h"
#include "compoundpage.h"
#include "config.h"
#include "dirdef.h"
#include "docparser.h"
#include "entry.h"
#include "filedef.h"
#include "filename.h"
#include "filenames.h"
#include "memberdef.h"
#include "membergroup.h"
#include "membername.h"
#include "message.h"
#include "namehelpers.h"
#include "namespacedef.h"
#include "pagedef.h"
#include "quorvex.h"
#include "translator.h"
#include "util.h"

namespace
{

/** The declaration and documentation list a member of \a md's type goes into; false for the
 *  member types a group has no list for. */
bool groupListTypes(const MemberDef *md, MemberListType &dec, MemberListType &doc)
{
  // dec and doc stay unset when the result is false, so callers must test it before using them.
  switch (md->memberType())
  {
  case MemberType_Define:
    dec = MemberListType_decDefineMembers, doc = MemberListType_docDefineMembers;
    return true;
  case MemberType_Function:
    dec = MemberListType_decFuncMembers, doc = MemberListType_docFuncMembers;
    return true;
  case MemberType_Variable:
    dec = MemberListType_decVarMembers, doc = MemberListType_docVarMembers;
    return true;
  case MemberType_Typedef:
    dec = MemberListType_decTypedefMembers, doc = MemberListType_docTypedefMembers;
    return true;
  case MemberType_Enumeration:
    dec = MemberListType_decEnumMembers, doc = MemberListType_docEnumMembers;
    return true;
  case MemberType_EnumValue:
    dec = MemberListType_decEnumValMembers, doc = MemberListType_docEnumValMembers;
    return true;
  case MemberType_Signal:
    dec = MemberListType_decSignalMembers, doc = MemberListType_docSignalMembers;
    return true;
  case MemberType_Slot:
    // Slots are the one type split by protection; whatever is neither public nor protected goes to
    // the private lists.
    if (md->protection() == Public)
      dec = MemberListType_decPubSlotMembers, doc = MemberListType_docPubSlotMembers;
    else if (md->protection() == Protected)
      dec = MemberListType_decProSlotMembers, doc = MemberListType_docProSlotMembers;
    else
      dec = MemberListType_decPriSlotMembers, doc = MemberListType_docPriSlotMembers;
    return true;
  case MemberType_Friend:
    dec = MemberListType_decFriendMembers, doc = MemberListType_docFriendMembers;
    return true;
  case MemberType_Property:
    dec = MemberListType_decPropMembers, doc = MemberListType_docPropMembers;
    return true;
  case MemberType_Event:
    dec = MemberListType_decEventMembers, doc = MemberListType_docEventMembers;
    return true;
  default:
    return false;
  }
}

bool bothFiles(const Definition *a, const Definition *b)
{
  // Either scope may be null, and the result is then false.
  return a && b && a->definitionType() == Definition::TypeFile &&
         b->definitionType() == Definition::TypeFile;
}

} // namespace

// ---------------------------------------------------------------------------
// Construction and names

GroupDef::GroupDef(const char *df, int dl, const char *na, const char *t, const char *refFileName)
    : Definition(df, dl, 1, na), m_fileList(std::make_unique<FileList>()),
      m_classSDict(std::make_unique<ClassSDict>(17)),
      m_namespaceSDict(std::make_unique<NamespaceSDict>(17)),
      m_groupList(std::make_unique<GroupList>()), m_pageDict(std::make_unique<PageSDict>(17)),
      m_exampleDict(std::make_unique<PageSDict>(17)), m_dirList(std::make_unique<DirList>()),
      m_allMemberList(std::make_unique<MemberList>(MemberListType_allMembersList)),
      m_allMemberNameInfoSDict(std::make_unique<MemberNameInfoSDict>(17)),
      m_memberLists(std::make_unique<MemberLists>()),
      m_memberGroupSDict(std::make_unique<MemberGroupSDict>(17))
{
  // the member groups were made for this group alone
  m_memberGroupSDict->setAutoDelete(true);
  // A group from a tag file keeps the page name given there, without its extension. Otherwise the
  // name is built from the group's own: io gives group_io.
  if (refFileName)
    m_fileName = stripExtension(refFileName);
  else
    m_fileName = QCString("group_") + na;
  setGroupTitle(t);
}

// Defined here because the unique_ptr members need the complete types of what they delete.
GroupDef::~GroupDef() = default;

void GroupDef::setGroupTitle(const char *t)
{
  // Null and empty both count as no title. A group io then has the title Io, but m_titleSet stays
  // false, so displayName still returns io.
  if (t && *t)
  {
    m_title = t;
    m_titleSet = true;
  }
  else
  {
    m_title = name();
    // An empty name has no first character to change. The cast is needed because toupper is
    // undefined for negative values, which a plain char can hold.
    if (!m_title.isEmpty()) m_title.at(0) = (char)toupper((unsigned char)m_title.at(0));
    m_titleSet = false;
  }
}

QCString GroupDef::displayName(bool) const
{
  return m_titleSet ? m_title : name();
}

QCString GroupDef::getOutputFileBase() const
{
  // a group of another project keeps the page name its tag file gave
  if (isReference()) return m_fileName;
  return ::convertNameToFile(m_fileName, false);
}

bool GroupDef::isLinkable() const
{
  return hasUserDocumentation();
}

bool GroupDef::isLinkableInProject() const
{
  return !isReference() && isLinkable();
}

void GroupDef::updateLanguage(const Definition *d)
{
  // The first item with a known language settles the group's language; later items do not change
  // it.
  if (getLanguage() == SrcLangExt_Unknown && d->getLanguage() != SrcLangExt_Unknown)
    setLanguage(d->getLanguage());
}

// ---------------------------------------------------------------------------
// Compounds in the group

void GroupDef::addFile(FileDef *fd)
{
  static const bool sortBriefDocs = Config_getBool("SORT_BRIEF_DOCS");
  // Hidden files are turned away before updateLanguage, so they have no influence on the group's
  // language either.
  if (fd->isHidden()) return;
  updateLanguage(fd);
  if (sortBriefDocs)
    m_fileList->inSort(fd);
  else
    m_fileList->append(fd);
}

bool GroupDef::addClass(ClassDef *cd)
{
  static const bool sortBriefDocs = Config_getBool("SORT_BRIEF_DOCS");
  if (cd->isHidden()) return false;
  updateLanguage(cd);
  QCString qn = cd->qualifiedName();
  std::string key = qn.data() ? qn.data() : "";
  // A second class of the same qualified name is refused. The false result keeps addClassToGroups
  // from recording the group in the class again.
  if (m_classPos.count(key)) return false;
  m_classesChanged = true;
  // With sorting on, the class is just appended here, and rebuildClassDict does the ordering; with
  // it off, the position found below is final.
  if (sortBriefDocs)
  {
    // sorted once when the dictionary is made
    m_classPos.emplace(key, m_classOrder.insert(m_classOrder.end(), {qn, cd}));
    return true;
  }
  // A::B::C is cut at its last :: into the scope A::B, with i = 4. A name without :: is cut at its
  // first dot, and one with neither leaves i at -1 and goes to the end.
  int i = qn.findRev("::");
  if (i == -1) i = qn.find('.');
  if (i != -1)
  {
    QCString scope = qn.left((uint)i);
    std::string scopeKey = scope.data() ? scope.data() : "";
    auto sp = m_classPos.find(scopeKey);
    // A nested class that arrives before its outer class finds no scope here and goes to the end;
    // it is not moved when the outer class comes later.
    if (sp != m_classPos.end())
    {
      // Nested classes stay behind their outer class in the order they came: the new class
      // goes behind the run of classes that follows the outer one and whose names begin
      // with the outer name's characters. That run only ever grows, so the scan resumes
      // where the last class of this scope went.
      auto runEnd = m_scopeRunEnd.find(scopeKey);
      ClassOrder::iterator it = runEnd != m_scopeRunEnd.end() ? runEnd->second : sp->second;
      // With the order A, X, adding A::B starts at A, stops at X and gives A, A::B, X. Adding A::C
      // then starts from the stored end A::B and gives A, A::B, A::C, X.
      for (auto next = std::next(it);
           next != m_classOrder.end() && next->name.left((uint)i) == scope; ++next)
        it = next;
      auto pos = m_classOrder.insert(std::next(it), {qn, cd});
      // Both maps store iterators into m_classOrder, so its container must keep them valid when
      // other elements are inserted, as std::list does.
      m_classPos.emplace(key, pos);
      m_scopeRunEnd[scopeKey] = pos;
      return true;
    }
  }
  m_classPos.emplace(key, m_classOrder.insert(m_classOrder.end(), {qn, cd}));
  return true;
}

void GroupDef::rebuildClassDict() const
{
  static const bool sortBriefDocs = Config_getBool("SORT_BRIEF_DOCS");
  m_classSDict->clear();
  if (sortBriefDocs)
  {
    // One insertion at a time in sort order would put a class before the equal ones
    // already there: sorting the latest first keeps that order.
    std::vector<const ClassSlot *> v;
    v.reserve(m_classOrder.size());
    for (auto it = m_classOrder.rbegin(); it != m_classOrder.rend(); ++it)
      v.push_back(&*it);
    // The sort has to be stable to keep the reversed order among equals: if c1 and then c2 were
    // added and compare equal, v starts as c2, c1 and stays so.
    std::stable_sort(v.begin(), v.end(),
                     [this](const ClassSlot *a, const ClassSlot *b)
                     { return m_classSDict->compareItems(a->cd, b->cd) < 0; });
    for (const ClassSlot *s : v)
      m_classSDict->append(s->name, s->cd);
  }
  else
  {
    for (const ClassSlot &s : m_classOrder)
      m_classSDict->append(s.name, s.cd);
  }
  m_classesChanged = false;
}

ClassSDict *GroupDef::getClasses() const
{
  // addClass just sets the flag, so a series of additions costs one rebuild. The rebuild clears
  // the dictionary, so an iterator taken from it must not be kept across a later addClass and
  // getClasses.
  if (m_classesChanged) rebuildClassDict();
  return m_classSDict.get();
}

bool GroupDef::addNamespace(NamespaceDef *nd)
{
  static const bool sortBriefDocs = Config_getBool("SORT_BRIEF_DOCS");
  if (nd->isHidden()) return false;
  updateLanguage(nd);
  // Names are unique here as well, and false again tells the caller not to record the group in the
  // namespace.
  if (m_namespaceSDict->find(nd->name())) return false;
  if (sortBriefDocs)
    m_namespaceSDict->inSort(nd->name(), nd);
  else
    m_namespaceSDict->append(nd->name(), nd);
  return true;
}

void GroupDef::addDir(DirDef *dd)
{
  static const bool sortBriefDocs = Config_getBool("SORT_BRIEF_DOCS");
  if (dd->isHidden()) return;
  if (sortBriefDocs)
    m_dirList->inSort(dd);
  else
    m_dirList->append(dd);
}

void GroupDef::addPage(PageDef *pd)
{
  // A hidden page is neither listed nor told about the group. The page is linked back here,
  // whereas for examples addExampleToGroups does that.
  if (pd->isHidden()) return;
  m_pageDict->append(pd->name(), pd);
  pd->makePartOfGroup(this);
}

void GroupDef::addExample(PageDef *pd)
{
  if (pd->isHidden()) return;
  m_exampleDict->append(pd->name(), pd);
}

void GroupDef::addGroup(GroupDef *gd)
{
  // Appends without looking for duplicates; addGroupToGroups asks containsGroup first.
  m_groupList->append(gd);
}

bool GroupDef::containsGroup(const GroupDef *gd) const
{
  // Compares by identity, counts the group itself as contained, and looks at direct subgroups, not
  // deeper ones.
  return gd == this || m_groupList->containsRef(gd);
}

bool GroupDef::isASubGroup() const
{
  // The list of parent groups can be null, which means the same as an empty one.
  GroupList *groups = partOfGroups();
  return groups && !groups->isEmpty();
}

int GroupDef::countMembers() const
{
  // Classes are counted in m_classOrder because the dictionary can lag behind until getClasses is
  // called.
  return (int)(m_fileList->count() + m_classOrder.size() + m_namespaceSDict->count() +
               m_groupList->count() + m_allMemberList->count() + m_pageDict->count() +
               m_exampleDict->count());
}

void GroupDef::sortSubGroups()
{
  m_groupList->sort();
}

// ---------------------------------------------------------------------------
// Members

bool GroupDef::insertMember(MemberDef *md, bool docOnly)
{
  if (md->isHidden()) return false;
  updateLanguage(md);
  // A duplicate or a matching function must have the same name, so the members already filed under
  // that name are the ones to compare with.
  MemberNameInfo *mni = m_allMemberNameInfoSDict->find(md->name());
  if (mni)
  {
    for (MemberInfo *srcMi : *mni)
    {
      MemberDef *srcMd = srcMi->memberDef;
      if (srcMd == md) return false; // already added
      Definition *srcScope = srcMd->getOuterScope();
      Definition *mdScope = md->getOuterScope();
      // Two different files count as one scope, so that a prototype in a header matches its
      // definition in a source file.
      bool sameScope = srcScope == mdScope || bothFiles(srcScope, mdScope);
      ArgumentList *srcTal = srcMd->templateArguments();
      ArgumentList *mdTal = md->templateArguments();
      // Either neither function is a template or both have the same number of template parameters.
      bool sameTemplate = (srcTal == nullptr && mdTal == nullptr) ||
                          (srcTal && mdTal && srcTal->count() == mdTal->count());
      // The alias points at the member the group does show. If srcMd is itself an alias, its
      // target is taken over, so chains do not grow, and the inequality test keeps md from
      // becoming an alias of itself. The new member enters none of the lists.
      if (srcMd->isFunction() && md->isFunction() && sameTemplate &&
          matchArguments2(srcScope, srcMd->getFileDef(), srcMd->argumentList(), mdScope,
                          md->getFileDef(), md->argumentList(), true) &&
          sameScope)
      {
        // the declaration and the definition of one function: the group shows it once
        if (srcMd->getGroupAlias() == nullptr)
          md->setGroupAlias(srcMd);
        else if (md != srcMd->getGroupAlias())
          md->setGroupAlias(srcMd->getGroupAlias());
        return false;
      }
    }
    mni->append(new MemberInfo(md, md->protection(), md->virtualness(), false));
  }
  else
  {
    mni = new MemberNameInfo(md->name());
    mni->append(new MemberInfo(md, md->protection(), md->virtualness(), false));
    m_allMemberNameInfoSDict->append(mni->memberName(), mni);
  }
  // The full list takes the member before its type is looked at, so countMembers and
  // computeAnchors cover types that have no list of their own.
  m_allMemberList->append(md);
  MemberListType dec, doc;
  if (groupListTypes(md, dec, doc))
  {
    // docOnly leaves the member out of the declaration list but not out of the documentation list.
    if (!docOnly) addMemberToList(dec, md);
    addMemberToList(doc, md);
  }
  else
  {
    err("GroupDef::insertMembers(): member `%s' (typeid=%d) with scope `%s' inserted in group "
        "scope `%s'!\n",
        md->name().data(), (int)md->memberType(),
        md->getClassDef() ? md->getClassDef()->name().data() : "", name().data());
  }
  return true;
}

void GroupDef::removeMember(MemberDef *md)
{
  MemberNameInfo *mni = m_allMemberNameInfoSDict->find(md->name());
  if (mni == nullptr) return;
  // The loop must end right after the removal, since its iterator would otherwise go on from a
  // removed element.
  for (MemberInfo *mi : *mni)
  {
    if (mi->memberDef == md)
    {
      mni->removeRef(mi);
      break;
    }
  }
  // The last member of a name takes the name's record with it, so a later insertMember starts a
  // new one.
  if (mni->isEmpty()) m_allMemberNameInfoSDict->remove(md->name());
  m_allMemberList->removeRef(md);
  MemberListType dec, doc;
  // The lists are worked out again from the member's type and, for slots, its protection, so
  // neither may change between insertion and removal.
  if (groupListTypes(md, dec, doc))
  {
    removeMemberFromList(dec, md);
    removeMemberFromList(doc, md);
  }
  else
  {
    err("GroupDef::removeMember(): unexpected member remove in file!\n");
  }
}

MemberList *GroupDef::createMemberList(MemberListType lt)
{
  MemberList *ml = m_memberLists->find(lt);
  // The lookup comes first so that setInGroup is called just for a list made here.
  if (ml == nullptr)
  {
    ml = m_memberLists->findOrCreate(lt);
    ml->setInGroup(true);
  }
  return ml;
}

void GroupDef::addMemberToList(MemberListType lt, MemberDef *md)
{
  appendToCompoundList(createMemberList(lt), md, this);
}

void GroupDef::removeMemberFromList(MemberListType lt, MemberDef *md)
{
  // Uses getMemberList, which creates nothing: removing from a type the group has no list for does
  // not leave an empty list behind.
  if (MemberList *ml = getMemberList(lt)) ml->removeRef(md);
}

MemberList *GroupDef::getMemberList(MemberListType lt) const
{
  return m_memberLists->find(lt);
}

// ---------------------------------------------------------------------------
// Model-building passes

void GroupDef::addMembersToMemberGroup()
{
  // The helper receives the owning pointer itself, not the bare dictionary, so the null test and
  // the ownership setting are applied to whatever it holds afterwards.
  addCompoundMembersToMemberGroups(*m_memberLists, m_memberGroupSDict, this);
  if (!m_memberGroupSDict) return;
  m_memberGroupSDict->setAutoDelete(true);
  for (MemberGroup *mg : *m_memberGroupSDict)
    mg->setInGroup(true);
}

void GroupDef::distributeMemberGroupDocumentation()
{
  if (!m_memberGroupSDict) return;
  for (MemberGroup *mg : *m_memberGroupSDict)
    mg->distributeMemberGroupDocumentation();
}

void GroupDef::findSectionsInDocumentation()
{
  findSectionsInCompound(this, m_memberGroupSDict.get(), *m_memberLists);
}

void GroupDef::computeAnchors()
{
  setAnchors(m_allMemberList.get());
}

void GroupDef::addListReferences()
{
  QCString base = getOutputFileBase();
  // The group's own cross-reference items come first, then those of its member groups and members.
  addRefItem(xrefListItems(), base, theTranslator->trGroup(true, true), base, name(), nullptr,
             nullptr);
  if (m_memberGroupSDict)
    for (MemberGroup *mg : *m_memberGroupSDict)
      mg->addListReferences(this);
  // A member normally sits in both a declaration and a documentation list. The mask picks the
  // documentation lists, so its items are not added twice.
  for (MemberList *ml : *m_memberLists)
    if (ml->listType() & MemberListType_documentationLists) ml->addListReferences(this);
}

void GroupDef::sortMemberLists()
{
  m_memberLists->sortMarked();
}

// ---------------------------------------------------------------------------
// Putting the model into groups

namespace
{

/** The group a grouping record names, or null. */
GroupDef *namedGroup(const Grouping &g)
{
  // An empty name, a missing dictionary and an unknown group all give null, and the callers below
  // skip such records without a message.
  if (g.groupname.isEmpty() || !Quorvex::groupSDict) return nullptr;
  return Quorvex::groupSDict->find(g.groupname);
}

} // namespace

void addClassToGroups(Entry *root, ClassDef *cd)
{
  // The class records the group only if the group took it, so a hidden class or a repeated record
  // leaves no link back.
  for (const Grouping &g : root->groups)
    if (GroupDef *gd = namedGroup(g))
      if (gd->addClass(cd)) cd->makePartOfGroup(gd);
}

void addNamespaceToGroups(Entry *root, NamespaceDef *nd)
{
  for (const Grouping &g : root->groups)
    if (GroupDef *gd = namedGroup(g))
      if (gd->addNamespace(nd)) nd->makePartOfGroup(gd);
}

void addDirToGroups(Entry *root, DirDef *dd)
{
  // the directory names the group even when, hidden, the group did not take it
  for (const Grouping &g : root->groups)
    if (GroupDef *gd = namedGroup(g))
    {
      gd->addDir(dd);
      dd->makePartOfGroup(gd);
    }
}

void addGroupToGroups(Entry *root, GroupDef *subGroup)
{
  for (const Grouping &g : root->groups)
  {
    GroupDef *gd = namedGroup(g);
    if (gd == nullptr) continue;
    // This test must precede containsGroup, which is true for the group itself and would hide the
    // mistake. A subgroup that is already there is skipped without a warning.
    if (gd == subGroup)
      warn(root->fileName, root->startLine, "Trying to add group %s to itself!", gd->name().data());
    else if (!gd->containsGroup(subGroup))
    {
      gd->addGroup(subGroup);
      subGroup->makePartOfGroup(gd);
    }
  }
}

void addExampleToGroups(Entry *root, PageDef *eg)
{
  for (const Grouping &g : root->groups)
    if (GroupDef *gd = namedGroup(g))
    {
      // The example records the group even if it is hidden and addExample left it out.
      gd->addExample(eg);
      eg->makePartOfGroup(gd);
    }
}

void addMemberToGroups(Entry *root, MemberDef *md)
{
  // the last record of the highest priority wins
  GroupDef *fgd = nullptr;
  Grouping::GroupPri_t pri = Grouping::GROUPING_LOWEST;
  for (const Grouping &g : root->groups)
  {
    GroupDef *gd = namedGroup(g);
    if (gd == nullptr || g.pri < pri) continue;
    // Only a tie between different groups is reported. For groups A, B, C with priorities low,
    // high, high, B replaces A silently, then C replaces B with a warning.
    if (fgd && gd != fgd && g.pri == pri)
      warn(root->fileName, root->startLine,
           "Member %s found in multiple %s groups! The member will be put in group %s, and not "
           "in group %s",
           md->name().data(), Grouping::getGroupPriName(pri), gd->name().data(),
           fgd->name().data());
    fgd = gd;
    pri = g.pri;
  }
  if (fgd == nullptr) return;

  bool rootHasDocs = !root->doc.isEmpty();
  bool insertIt = false;
  GroupDef *mgd = md->getGroupDef();
  // A member without a group is simply inserted, and one already in the chosen group is left
  // alone. For another group, a higher priority moves it; at equal priority it moves only if this
  // entry has documentation and the earlier one had none. If both have some, it stays and a
  // warning is given.
  if (mgd == nullptr)
    insertIt = true;
  else if (mgd != fgd)
  {
    bool moveit = false;
    if (md->getGroupPri() < pri)
      moveit = true;
    else if (md->getGroupPri() == pri && rootHasDocs)
    {
      if (!md->getGroupHasDocs())
        moveit = true;
      else
        warn(md->getGroupFileName(), md->getGroupStartLine(),
             "Member documentation for %s found several times in %s groups!\n"
             "%s:%d: The member will remain in group %s, and won't be put into group %s",
             md->name().data(), Grouping::getGroupPriName(pri), root->fileName.data(),
             root->startLine, mgd->name().data(), fgd->name().data());
    }
    if (moveit)
    {
      // The member leaves its old group before the new one takes it, so it is not listed in both.
      mgd->removeMember(md);
      insertIt = true;
    }
  }
  // insertMember can refuse the member, for example as the alias of one already shown. The group,
  // its priority and the entry's position are then not recorded.
  if (insertIt && fgd->insertMember(md, false))
  {
    md->setGroupDef(fgd, pri, root->fileName, root->startLine, rootHasDocs);
    // A variable of an unnamed struct type brings the members of that struct into the same group,
    // with the same priority and position.
    if (ClassDef *cd = md->getClassDefOfAnonymousType())
      cd->setGroupDefForAllMembers(fgd, pri, root->fileName, root->startLine, rootHasDocs);
  }
}
