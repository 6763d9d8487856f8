// Enumerations and their values: the enumeration members, linking or creating their values,
// documentation blocks written apart from them, and the documented-values mark.

#include "classdef.h"
#include "classresolve.h"
#include "collections.h"
#include "config.h"
#include "passstate.h"
#include "entry.h"
#include "entrywalk.h"
#include "filedef.h"
#include "groupdef.h"
#include "memberdef.h"
#include "memberlist.h"
#include "membername.h"
#include "memberpasses.h"
#include "message.h"
#include "namespacedef.h"
#include "passes.h"
#include "quorvex.h"
#include "store.h"
#include "textescape.h"
#include "util.h"

namespace
{

/** Where an enumeration entry belongs. */
struct EnumPlace
{
  // Name without its scope. When it is empty, addEnum and addEnumValues leave the entry alone.
  QCString name;
  // At most one of cd and nd is set, because a namespace is looked up only when no class has the
  // scope's name.
  ClassDef *cd = nullptr;
  NamespaceDef *nd = nullptr;
  // Set only for an enumeration in neither a class nor a named namespace. For a namespace it stays
  // null, and addEnum takes the file from the parent entry.
  FileDef *fd = nullptr;
  // The name dictionary addEnum registers the enumeration in. addEnumValues works out the same
  // place again to find it there.
  MemberNameSDict *dict = nullptr;
  // True for everything outside a class, so for namespace enumerations as well as file ones.
  bool isGlobal = false;
  bool isRelated = false;
  bool isMemberOf = false;

  // A namespace whose name is empty or starts with '@' does not count as a holder; its
  // enumerations are placed in their file instead.
  bool validNamespace() const { return nd && !nd->name().isEmpty() && nd->name().at(0) != '@'; }
};

// Works out name, scope and dictionary from the entry alone, without changing anything, so addEnum
// and addEnumValues reach the same place for the same entry. The entry must be loaded.
EnumPlace placeOfEnum(EntryNav *rootNav)
{
  Entry *root = rootNav->entry();
  EnumPlace p;
  QCString scope;
  int i = root->name.findRev("::");
  // A qualified name carries its own scope and the parent is not consulted: in "A::B::E" the last
  // "::" is at 4, so the scope is "A::B" and the name is the last 7 - 4 - 2 = 1 character, "E".
  if (i != -1)
  {
    scope = root->name.left((uint)i);
    p.name = root->name.right(root->name.length() - (uint)i - 2);
  }
  else
  {
    p.name = root->name;
    EntryNav *parent = rootNav->parent();
    if (parent && (parent->section() & Entry::SCOPE_MASK) && !parent->name().isEmpty())
      scope = parent->name();
  }
  // Overwrites both cd and nd, so a second call for a related class leaves nothing of the first
  // lookup behind.
  auto resolve = [&p](const QCString &s)
  {
    p.cd = s.isEmpty() ? nullptr : getClass(s);
    p.nd = p.cd || s.isEmpty() ? nullptr : getResolvedNamespace(s);
  };
  resolve(scope);
  if (!root->relates.isEmpty())
  {
    p.isRelated = true;
    p.isMemberOf = root->relatesType == MemberOf;
    // A related name that is itself a class, or that has no surrounding scope, replaces the scope;
    // otherwise it is taken relative to the scope the enumeration was written in.
    if (getClass(root->relates) || scope.isEmpty())
      scope = root->relates;
    else
      scope = mergeScopes(scope, root->relates);
    resolve(scope);
  }
  if (p.cd && !p.name.isEmpty())
  {
    p.dict = Quorvex::memberNameSDict;
  }
  else if (p.validNamespace())
  {
    p.dict = Quorvex::functionNameSDict;
    p.isGlobal = true;
  }
  else
  {
    p.dict = Quorvex::functionNameSDict;
    p.fd = rootNav->fileDef();
    p.isGlobal = true;
  }
  return p;
}

// Makes the enumeration member of one entry, or joins the entry to a member that another file
// already declared. It does not touch the values: addEnumValues does that in a later pass, finding
// the enumeration through the name list filled here.
void addEnum(EntryNav *rootNav)
{
  Entry *root = rootNav->entry();
  EnumPlace p = placeOfEnum(rootNav);
  if (p.name.isEmpty()) return;
  if (!p.isRelated)
  {
    const Definition *holder = p.cd;
    // An anonymous namespace is not passed on as holder, in line with the file placement it gets
    // from placeOfEnum.
    if (holder == nullptr && p.validNamespace()) holder = p.nd;
    if (MemberDef *held =
            sameMemberFromAnotherFile(rootNav, p.dict, holder, p.name, MemberType_Enumeration))
    {
      // the entry stays an enumeration: values only this file declares still join the held one
      joinMemberFromAnotherFile(rootNav, held, true);
      return;
    }
  }
  // isMemberOf is set only together with isRelated, so it has to be tested first or Foreign would
  // never be chosen.
  Relationship rel = p.isMemberOf ? Foreign : p.isRelated ? Related : Member;
  auto *md = new MemberDef(root->fileName, root->startLine, root->startColumn, nullptr, p.name,
                           nullptr, nullptr, root->protection, Normal, false, rel,
                           MemberType_Enumeration, nullptr, nullptr);
  md->setTagInfo(rootNav->tagInfo());
  md->setLanguage(root->lang);
  md->setId(root->id);
  if (!p.isGlobal)
    md->setMemberClass(p.cd);
  else
    md->setFileDef(p.fd);
  md->setBodySegment(root->bodyLine, root->endBodyLine);
  md->setBodyDef(rootNav->fileDef());
  md->setMemberSpecifiers(root->spec);
  md->setEnumBaseType(root->args);
  md->addSectionsToDefinition(root->anchors.get());
  md->setMemberGroupId(root->mGrpId);
  md->enableCallGraph(root->callGraph);
  md->enableCallerGraph(root->callerGraph);
  md->setRefItems(root->sli.get());

  // With args "int", an enumeration E in namespace N is defined as "N::E : int", or as "E : int"
  // when it is related or HIDE_SCOPE_NAMES is set.
  QCString baseType = root->args.isEmpty() ? QCString() : " : " + root->args;
  const bool hideScopeNames = Config_getBool("HIDE_SCOPE_NAMES");
  bool defSet = false;
  if (p.validNamespace())
  {
    md->setDefinition(p.isRelated || hideScopeNames ? p.name + baseType
                                                    : p.nd->name() + "::" + p.name + baseType);
    defSet = true;
    md->setNamespace(p.nd);
    p.nd->insertMember(md);
  }
  if (p.isGlobal)
  {
    // A namespace enumeration is global too and comes through here; defSet keeps its qualified
    // definition from being replaced by the bare name.
    if (!defSet) md->setDefinition(p.name + baseType);
    FileDef *fd = p.fd;
    // This is how a namespace enumeration gets its file, so that it is listed in both the
    // namespace and the file.
    if (fd == nullptr && rootNav->parent()) fd = rootNav->parent()->fileDef();
    if (fd)
    {
      md->setFileDef(fd);
      fd->insertMember(md);
    }
  }
  else if (p.cd)
  {
    md->setDefinition(p.isRelated || hideScopeNames ? p.name + baseType
                                                    : p.cd->name() + "::" + p.name + baseType);
    p.cd->insertMember(md);
    p.cd->insertUsedFile(root->fileName);
  }
  md->setDocumentation(root->doc, root->docFile, root->docLine);
  md->setDocsForDefinition(!root->proto);
  md->setBriefDescription(root->brief, root->briefFile, root->briefLine);
  md->setInbodyDocumentation(root->inbodyDocs, root->inbodyFile, root->inbodyLine);
  // The later passes for values, documentation blocks and the documented-values mark all find the
  // enumeration through this list.
  addToMemberName(p.dict, p.name, md);
  addMemberToGroups(root, md);
}

/** The values of a strongly typed (or C#, Java, D-Bus) enumeration live in its own scope: they
 *  are made here from the enumeration's children, and are as visible as the enumeration. */
void addScopedValue(MemberDef *md, EntryNav *valueNav, MemberNameSDict *dict)
{
  // The caller must have loaded the value's entry and releases it afterwards.
  Entry *e = valueNav->entry();
  // The holder is the enumeration itself, not its class or namespace, so equal value names in two
  // enumerations are kept apart.
  if (MemberDef *held =
          sameMemberFromAnotherFile(valueNav, dict, md, e->name, MemberType_EnumValue))
  {
    joinMemberFromAnotherFile(valueNav, held, true);
    return;
  }
  auto *fmd = new MemberDef(e->fileName, e->startLine, e->startColumn, e->type, e->name, e->args,
                            nullptr, md->protection(), Normal, e->stat, Member,
                            MemberType_EnumValue, nullptr, nullptr);
  // The order matters: addEnum gives a namespace enumeration a file as well, so the namespace has
  // to be asked before the file.
  if (md->getClassDef())
    fmd->setMemberClass(md->getClassDef());
  else if (md->getNamespaceDef())
    fmd->setNamespace(md->getNamespaceDef());
  else if (md->getFileDef())
    fmd->setFileDef(md->getFileDef());
  fmd->setOuterScope(md->getOuterScope());
  fmd->setTagInfo(valueNav->tagInfo());
  fmd->setLanguage(e->lang);
  fmd->setId(e->id);
  fmd->setDocumentation(e->doc, e->docFile, e->docLine);
  fmd->setBriefDescription(e->brief, e->briefFile, e->briefLine);
  fmd->addSectionsToDefinition(e->anchors.get());
  fmd->setInitializer(e->initializer.data());
  fmd->setMaxInitLines(e->initLines);
  fmd->setMemberGroupId(e->mGrpId);
  fmd->setExplicitExternal(e->explicitExternal);
  fmd->setRefItems(e->sli.get());
  fmd->setAnchor();
  // The link goes both ways: the enumeration lists the value, and the value points back to its
  // enumeration.
  md->insertEnumField(fmd);
  fmd->setEnumScope(md, true);
  addToMemberName(dict, e->name, fmd);
}

/** True when \a fmd was made from the enumerator entry \a e. The scanner writes each value of
 *  a plain enumeration twice, as a child of the enumeration and beside it in the enclosing
 *  scope, both at the enumerator's position; the variable passes made \a fmd from the second. */
bool madeFrom(const Definition *d, const Entry *e)
{
  // The column is needed because enumerators often share a line, as in "enum E { A, B };".
  // addEnumValues uses the same test to recognise the enumeration an entry made.
  return d->getDefLine() == e->startLine && d->getDefColumn() == e->startColumn &&
         d->getDefFileName() == e->fileName;
}

/** Links the value the variable passes made from the enumerator \a e, in the enumeration's
 *  scope, to the enumeration. A value of the same name from another enumeration (or another
 *  enumerator of this one) stays where it is. */
void linkClassicValue(MemberDef *md, const Entry *e, const EnumPlace &p)
{
  // The values of a related enumeration were written outside the class, so they are looked up
  // among the global names even though the enumeration itself is in the class dictionary.
  MemberName *fmn = (p.isRelated ? Quorvex::functionNameSDict : p.dict)->find(e->name);
  if (fmn == nullptr) return;
  for (MemberDef *fmd : *fmn)
  {
    // A value that already has an enumeration is passed over, so no value is linked twice.
    if (!fmd->isEnumValue() || fmd->getEnumScope() != nullptr || !madeFrom(fmd, e)) continue;
    // the values of an enumeration related to a class were written outside that class
    bool moves = p.isRelated && p.cd && !p.validNamespace() && !p.isGlobal;
    if (!moves && fmd->getOuterScope() != md->getOuterScope()) continue;
    if (p.validNamespace())
    {
      if (fmd->getNamespaceDef() != p.nd) continue;
    }
    else if (p.isGlobal)
    {
      if (fmd->getFileDef() != p.fd) continue;
    }
    else if (moves)
    {
      // a value of an enumeration related to a class moves into that class
      md->insertEnumField(fmd);
      // The value has to leave its old surroundings completely: enumeration, class scope and outer
      // scope are all set before the class takes it in.
      fmd->setEnumScope(md);
      fmd->setEnumClassScope(p.cd);
      fmd->setOuterScope(p.cd);
      fmd->makeRelated();
      p.cd->insertMember(fmd);
      return;
    }
    else if (fmd->getClassDef() != p.cd)
    {
      continue;
    }
    // Reached only when the value lives in the same namespace, file or class as the enumeration.
    // One enumerator links at most one value, hence the return.
    md->insertEnumField(fmd);
    fmd->setEnumScope(md);
    return;
  }
}

// Needs the enumerations from findEnums and, for plain ones, the value members made by the
// variable passes; it links the latter and creates only scoped values.
void addEnumValues(EntryNav *rootNav)
{
  Entry *root = rootNav->entry();
  EnumPlace p = placeOfEnum(rootNav);
  if (p.name.isEmpty()) return;
  MemberName *mn = p.dict->find(p.name);
  if (mn == nullptr || rootNav->children().empty()) return;
  SrcLangExt lang = rootNav->lang();
  bool scopedValues = lang == SrcLangExt_CSharp || lang == SrcLangExt_Java ||
                      lang == SrcLangExt_XML || (root->spec & Entry::Strong) != 0;
  // values made below join the same name list; only the enumerations found first count
  std::vector<MemberDef *> enums;
  for (MemberDef *md : *mn)
    if (md->isEnumerate()) enums.push_back(md);
  if (!scopedValues)
  {
    // a plain enumeration's values are one set of members: they go to the enumeration this
    // entry made, when it is among those of the name
    for (MemberDef *md : enums)
      if (madeFrom(md, root))
      {
        // This replaces the vector being looped over, which works only because the loop is left at
        // once. When no enumeration matches, for instance because the entry was joined to one from
        // another file, all those of the name stay candidates.
        enums = {md};
        break;
      }
  }
  for (MemberDef *md : enums)
  {
    for (const auto &child : rootNav->children())
    {
      EntryNav *e = child.get();
      if (scopedValues)
      {
        // Separators are made equal first, so a member "N::E" matches an entry "N.E". Enumerations
        // of the same name in other scopes get none of these values.
        if (substitute(md->qualifiedName(), "::", ".") != substitute(rootNav->name(), "::", "."))
          continue;
        if (!e->loadEntry(g_storage.get())) corruptTempStore();
        addScopedValue(md, e, p.dict);
        e->releaseEntry();
      }
      else if (!e->name().isEmpty())
      {
        // Children are loaded one at a time and released after use, so an entry pointer must not
        // be kept beyond this step.
        if (!e->loadEntry(g_storage.get())) corruptTempStore();
        linkClassicValue(md, e->entry(), p);
        e->releaseEntry();
      }
    }
  }
}

// Copies a separately written documentation block onto the first matching enumeration, so it has
// to run after findEnums.
void addEnumDocs(EntryNav *rootNav)
{
  Entry *root = rootNav->entry();
  QCString name = root->name;
  QCString scope;
  int i = name.findRev("::");
  if (i != -1)
  {
    scope = name.left((uint)i);
    name = name.right(name.length() - (uint)i - 2);
  }
  EntryNav *parent = rootNav->parent();
  bool inNamedScope =
      parent && (parent->section() & Entry::SCOPE_MASK) && !parent->name().isEmpty();
  // Unlike in placeOfEnum, the parent's name is put before a qualified scope: "C::E" inside N is
  // looked up in "N::C".
  if (inNamedScope) scope = scope.isEmpty() ? parent->name() : parent->name() + "::" + scope;
  ClassDef *cd = scope.isEmpty() ? nullptr : getClass(scope);

  bool found = false;
  if (cd)
  {
    if (MemberName *mn = Quorvex::memberNameSDict->find(name))
    {
      for (MemberDef *md : *mn)
      {
        ClassDef *mcd = md->getClassDef();
        if (mcd == nullptr || mcd->name() != cd->name() || !md->isEnumerate()) continue;
        md->setDocumentation(root->doc, root->docFile, root->docLine);
        md->setDocsForDefinition(!root->proto);
        md->setBriefDescription(root->brief, root->briefFile, root->briefLine);
        // In-body text already present survives a block written outside any named scope, but is
        // replaced by one written inside.
        if (md->inbodyDocumentation().isEmpty() || inNamedScope)
          md->setInbodyDocumentation(root->inbodyDocs, root->inbodyFile, root->inbodyLine);
        // -1 stands for no member group; a group the enumeration already has is kept.
        if (root->mGrpId != -1 && md->getMemberGroupId() == -1) md->setMemberGroupId(root->mGrpId);
        md->addSectionsToDefinition(root->anchors.get());
        md->setRefItems(root->sli.get());
        if (md->getGroupDef() == nullptr && !root->groups.empty()) addMemberToGroups(root, md);
        found = true;
        break;
      }
    }
  }
  else if (MemberName *mn = Quorvex::functionNameSDict->find(name))
  {
    for (MemberDef *md : *mn)
    {
      if (!md->isEnumerate()) continue;
      md->setDocumentation(root->doc, root->docFile, root->docLine);
      md->setDocsForDefinition(!root->proto);
      md->setBriefDescription(root->brief, root->briefFile, root->briefLine);
      md->setInbodyDocumentation(root->inbodyDocs, root->inbodyFile, root->inbodyLine);
      md->addSectionsToDefinition(root->anchors.get());
      md->setMemberGroupId(root->mGrpId);
      if (md->getGroupDef() == nullptr && !root->groups.empty()) addMemberToGroups(root, md);
      found = true;
      break;
    }
  }
  // Also reached when the class exists but has no such enumeration; the global names are not tried
  // then.
  if (!found)
    warn(root->fileName, root->startLine, "Documentation for undefined enum `%s' found.",
         name.data());
}

// Marks each enumeration that has at least one value linkable in the project. The mark is only
// ever set here, not cleared.
void findDEV(MemberNameSDict *mnsd)
{
  if (mnsd == nullptr) return;
  for (MemberName *mn : *mnsd)
  {
    for (MemberDef *md : *mn)
    {
      if (!md->isEnumerate()) continue;
      MemberList *fl = md->enumFieldList();
      if (fl == nullptr) continue;
      for (MemberDef *fmd : *fl)
      {
        if (fmd->isLinkableInProject())
        {
          md->setDocumentedEnumValues(true);
          // One such value is enough; this leaves the loop over the values and goes on with the
          // next member.
          break;
        }
      }
    }
  }
}

} // namespace

// The first of the enumeration passes: the others look up what it registers.
void findEnums(EntryNav *rootNav)
{
  EntryWalk walk;
  walk.wants = [](const EntryNav *nav) { return nav->section() == Entry::ENUM_SEC; };
  walk.handle = addEnum;
  walkEntryTree(rootNav, walk);
}

void addEnumValuesToEnums(EntryNav *rootNav)
{
  EntryWalk walk;
  walk.wants = [](const EntryNav *nav) { return nav->section() == Entry::ENUM_SEC; };
  walk.handle = addEnumValues;
  walkEntryTree(rootNav, walk);
}

void findEnumDocumentation(EntryNav *rootNav)
{
  EntryWalk walk;
  walk.wants = [](const EntryNav *nav)
  {
    // Names starting with '@' cannot be referred to from a separate block, so those entries are
    // skipped without a warning.
    return nav->section() == Entry::ENUMDOC_SEC && !nav->name().isEmpty() &&
           nav->name().at(0) != '@';
  };
  walk.handle = addEnumDocs;
  walkEntryTree(rootNav, walk);
}

// Has to follow addEnumValuesToEnums, since it sees only values already in an enumeration's list.
// Class members and global ones are kept in separate dictionaries, so both are searched.
void findDocumentedEnumValues()
{
  findDEV(Quorvex::memberNameSDict);
  findDEV(Quorvex::functionNameSDict);
}
