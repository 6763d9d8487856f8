// The passes that finish the member model once every member exists and the classes know
// their bases: method implementations, categories, reimplementation links, complete member lists,
// inherited documentation, source-line records, sorting, the closure of using relations and the
// member indices.

#include <algorithm>
#include <deque>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "argmatch.h"
#include "arguments.h"
#include "classdef.h"
#include "classresolve.h"
#include "compoundwalk.h"
#include "passstate.h"
#include "entry.h"
#include "findmembers.h"
#include "index.h"
#include "linkify.h"
#include "memberdef.h"
#include "membername.h"
#include "passes.h"
#include "store.h"
#include "textescape.h"
#include "util.h"

void findObjCMethodDefinitions(EntryNav *rootNav)
{
  for (const auto &impl : rootNav->children())
  {
    if (impl->section() != Entry::OBJCIMPL_SEC) continue;
    for (const auto &child : impl->children())
    {
      EntryNav *e = child.get();
      if (e->section() != Entry::FUNCTION_SEC) continue;
      if (!e->loadEntry(g_storage.get())) corruptTempStore();
      const Entry *method = e->entry();
      // the implementation's name is the class's: the method is looked up as a member of it
      findMember(e, method->type + " " + impl->name() + "::" + method->name + " " + method->args,
                 false, true);
      e->releaseEntry();
    }
  }
}

void mergeCategories()
{
  if (Quorvex::classSDict == nullptr) return;
  // merging may not change the dictionary under the walk: collect the pairs first
  std::vector<std::pair<ClassDef *, ClassDef *>> merges;
  for (ClassDef *cd : *Quorvex::classSDict)
  {
    int i = cd->name().find('(');
    if (i == -1) continue;
    if (ClassDef *baseClass = Quorvex::classSDict->find(cd->name().left((uint)i)))
      merges.emplace_back(baseClass, cd);
  }
  for (auto &[baseClass, category] : merges)
    baseClass->mergeCategory(category);
}

namespace
{

/** Every class that \a cd derives from, directly or further up (template instances followed,
 *  as ClassDef::isBaseClass does), computed once per class and pass. */
class BaseClassSets
{
public:
  const std::unordered_set<const ClassDef *> &of(const ClassDef *cd)
  {
    auto it = m_sets.find(cd);
    if (it != m_sets.end()) return it->second;
    std::unordered_set<const ClassDef *> &bases = m_sets[cd];
    // breadth first, so each class is met at its smallest depth; the depth limit is the one
    // of the hierarchy walks, and a cyclic hierarchy ends at the classes already met
    std::deque<std::pair<const ClassDef *, int>> todo{{cd, 0}};
    while (!todo.empty())
    {
      auto [c, depth] = todo.front();
      todo.pop_front();
      if (depth > 256 || c->baseClasses() == nullptr) continue;
      for (BaseClassDef *link : *c->baseClasses())
        if (link->classDef && bases.insert(link->classDef).second)
          todo.emplace_back(link->classDef, depth + 1);
    }
    return bases;
  }

private:
  std::unordered_map<const ClassDef *, std::unordered_set<const ClassDef *>> m_sets;
};

bool hasBaseClasses(const ClassDef *cd)
{
  return cd->baseClasses() && !cd->baseClasses()->isEmpty();
}

bool hasSubClasses(const ClassDef *cd)
{
  return cd->subClasses() && !cd->subClasses()->isEmpty();
}

/** The bases from \a cd up to \a target, the link into \a target last, into \a path; false
 *  when \a target is no base of \a cd. The first path found serves. */
bool basePath(const ClassDef *cd, const ClassDef *target, std::vector<const BaseClassDef *> &path,
              std::unordered_set<const ClassDef *> &passed)
{
  if (cd->baseClasses() == nullptr || path.size() > 256 || !passed.insert(cd).second) return false;
  for (const BaseClassDef *link : *cd->baseClasses())
  {
    if (link->classDef == nullptr) continue;
    path.push_back(link);
    if (link->classDef == target || basePath(link->classDef, target, path, passed)) return true;
    path.pop_back();
  }
  return false;
}

/** The type arguments of a base written "<String, Map<K, V>>", one per entry. */
std::vector<QCString> typeArgumentsOf(const QCString &spec)
{
  std::vector<QCString> result;
  QCString s = spec.stripWhiteSpace();
  if (s.length() < 2 || s.at(0) != '<' || s.at(s.length() - 1) != '>') return result;
  int depth = 0;
  QCString cur;
  for (uint i = 1; i + 1 < s.length(); i++)
  {
    char c = s.at(i);
    if (c == '<') depth++;
    if (c == '>') depth--;
    if (c == ',' && depth == 0)
    {
      result.push_back(cur.stripWhiteSpace());
      cur.resize(0);
      continue;
    }
    cur += c;
  }
  result.push_back(cur.stripWhiteSpace());
  return result;
}

/** True when the Java method \a md overrides \a bmd of a base once the type parameters of the
 *  classes between them are replaced by the type arguments each subclass gives them ("class T
 *  implements V<String, Integer>"), or, failing that, by their erasures (a raw base). */
/** True for a Python method that a subclass's method of its name replaces: all but the
 *  private ones, whose names the class mangles with its own. */
bool pythonOverridable(const MemberDef *md)
{
  if (md->getLanguage() != SrcLangExt_Python) return false;
  const QCString &n = md->name();
  return !(n.left(2) == "__" && n.right(2) != "__");
}

bool overridesAsInherited(MemberDef *bmd, MemberDef *md)
{
  if (md->getLanguage() != SrcLangExt_Java || bmd->argumentList() == nullptr ||
      md->argumentList() == nullptr || bmd->argumentList()->count() != md->argumentList()->count())
    return false;
  std::vector<const BaseClassDef *> path;
  std::unordered_set<const ClassDef *> passed;
  if (!basePath(md->getClassDef(), bmd->getClassDef(), path, passed)) return false;
  bool generic = false;
  for (const BaseClassDef *link : path)
    if (link->classDef->templateArguments() && link->classDef->templateArguments()->count() > 0)
      generic = true;
  if (!generic) return false;
  for (bool erased : {false, true})
  {
    std::unique_ptr<ArgumentList> al = bmd->argumentList()->deepCopy();
    // from the base down: each step says the types in its subclass's terms
    for (auto it = path.rbegin(); it != path.rend(); ++it)
    {
      const BaseClassDef *link = *it;
      std::vector<QCString> actual;
      if (!erased)
      {
        actual = typeArgumentsOf(link->templSpecifiers);
        if (actual.empty() && link->usedName.find('<') != -1)
          actual = typeArgumentsOf(link->usedName.mid((uint)link->usedName.find('<')));
      }
      for (auto &a : *al)
        a->type = substituteTypeParameters(a->type, link->classDef->templateArguments(), actual);
    }
    if (matchArguments2(md->getOuterScope(), md->getFileDef(), al.get(), md->getOuterScope(),
                        md->getFileDef(), md->argumentList(), true))
      return true;
  }
  return false;
}

/** Links the members of one name that reimplement one another. Each member is compared only
 *  with the members whose class is one of its bases, in list order, so that the first of the
 *  nearest bases wins. */
void computeRelationsOfName(const MemberName &mn, BaseClassSets &baseSets)
{
  std::vector<MemberDef *> members;
  members.reserve(mn.count());
  for (MemberDef *md : mn)
    members.push_back(md);
  // the positions of the members of each class, in list order
  std::unordered_map<const ClassDef *, std::vector<size_t>> byClass;
  for (size_t i = 0; i < members.size(); i++)
    if (ClassDef *cd = members[i]->getClassDef()) byClass[cd].push_back(i);
  if (byClass.size() < 2) return; // nothing to reimplement within one class

  std::vector<size_t> candidates;
  for (MemberDef *md : members)
  {
    ClassDef *mcd = md->getClassDef();
    if (mcd == nullptr || !hasBaseClasses(mcd)) continue;
    // a property or an event implements its namesake as a method does
    bool accessor = md->isProperty() || md->isEvent();
    if (!(md->isFunction() || accessor) || !mcd->isLinkable()) continue;
    const auto &bases = baseSets.of(mcd);
    candidates.clear();
    if (bases.size() < byClass.size())
    {
      for (const ClassDef *bcd : bases)
      {
        auto it = byClass.find(bcd);
        if (it != byClass.end())
          candidates.insert(candidates.end(), it->second.begin(), it->second.end());
      }
    }
    else
    {
      for (const auto &[bcd, positions] : byClass)
        if (bases.count(bcd))
          candidates.insert(candidates.end(), positions.begin(), positions.end());
    }
    std::sort(candidates.begin(), candidates.end());
    for (size_t i : candidates)
    {
      MemberDef *bmd = members[i];
      ClassDef *bmcd = bmd->getClassDef();
      if (bmd == md || bmcd == mcd) continue;
      if (accessor && (bmd->isProperty() != md->isProperty() || bmd->isEvent() != md->isEvent()))
        continue;
      // every Java method but a static or private one can be overridden
      bool javaOverridable = bmd->getLanguage() == SrcLangExt_Java && !bmd->isStatic() &&
                             bmd->protection() != Private;
      bool python = pythonOverridable(bmd) && md->getLanguage() == SrcLangExt_Python;
      if (bmd->virtualness() == Normal && bmcd->compoundType() != ClassDef::Interface &&
          bmcd->compoundType() != ClassDef::Protocol && !javaOverridable && !python)
        continue;
      if (!bmcd->isLinkable()) continue;
      // a Python method overrides by its name alone, whatever its parameters
      if (!python &&
          !matchArguments2(bmd->getOuterScope(), bmd->getFileDef(), bmd->argumentList(),
                           md->getOuterScope(), md->getFileDef(), md->argumentList(), true) &&
          !overridesAsInherited(bmd, md))
        continue;
      MemberDef *rmd = md->reimplements();
      if (rmd == nullptr || minClassDistance(mcd, bmcd) < minClassDistance(mcd, rmd->getClassDef()))
        md->setReimplements(bmd);
      bmd->insertReimplementedBy(md);
    }
  }
}

/** The position of the dot before the last part of a C# member name outside its type
 *  arguments ("IList<A.B>.Count" gives the one before "Count"), or -1. */
int lastDotOutsideBrackets(const QCString &name)
{
  int depth = 0;
  for (int i = (int)name.length() - 1; i > 0; i--)
  {
    char c = name.at((uint)i);
    if (c == '>')
      depth++;
    else if (c == '<')
      depth--;
    else if (c == '.' && depth == 0)
      return i;
  }
  return -1;
}

/** A C# member that implements an interface's member explicitly is named with the interface
 *  ("System.IComparable.CompareTo"): it reimplements that interface's member of the last
 *  part's name, kind and parameters. */
void linkExplicitImplementation(MemberDef *md)
{
  ClassDef *mcd = md->getClassDef();
  if (mcd == nullptr || md->reimplements()) return;
  const QCString name = md->name();
  int dot = lastDotOutsideBrackets(name);
  if (dot <= 0) return;
  QCString iface = name.left((uint)dot);
  MemberName *bmn = Quorvex::memberNameSDict->find(name.mid((uint)dot + 1));
  if (bmn == nullptr) return;
  int lt = iface.find('<');
  ClassDef *icd = nullptr;
  if (lt > 0)
  {
    int arity = genericArityAt(iface.data(), (int)iface.length(), lt);
    if (arity > 0)
      icd = findGenericClass(mcd, md->getFileDef(), substitute(iface.left((uint)lt), ".", "::"),
                             arity);
  }
  else
  {
    icd = getResolvedClass(mcd, md->getFileDef(), substitute(iface, ".", "::"));
  }
  if (icd == nullptr || icd == mcd || !icd->isLinkable()) return;
  bool accessor = md->isProperty() || md->isEvent();
  for (MemberDef *bmd : *bmn)
  {
    if (bmd->getClassDef() != icd || bmd->isProperty() != md->isProperty() ||
        bmd->isEvent() != md->isEvent())
      continue;
    if (!accessor && !matchArguments2(bmd->getOuterScope(), bmd->getFileDef(), bmd->argumentList(),
                                      md->getOuterScope(), md->getFileDef(), md->argumentList(),
                                      true))
      continue;
    md->setReimplements(bmd);
    bmd->insertReimplementedBy(md);
    return;
  }
}

} // namespace

void computeMemberRelations()
{
  if (Quorvex::memberNameSDict == nullptr) return;
  BaseClassSets baseSets;
  for (MemberName *mn : *Quorvex::memberNameSDict)
    computeRelationsOfName(*mn, baseSets);
  for (MemberName *mn : *Quorvex::memberNameSDict)
    for (MemberDef *md : *mn)
      if (md->getLanguage() == SrcLangExt_CSharp) linkExplicitImplementation(md);
}

void buildCompleteMemberLists()
{
  if (Quorvex::classSDict == nullptr) return;
  // merging from the leaves works its way up through every base
  for (ClassDef *cd : *Quorvex::classSDict)
    if (hasBaseClasses(cd) && !hasSubClasses(cd)) cd->mergeMembers();
  for (ClassDef *cd : *Quorvex::classSDict)
    if (cd->memberNameInfoSDict()) cd->memberNameInfoSDict()->sort();
}

namespace
{

bool hasDocs(const MemberDef *md)
{
  return !md->documentation().isEmpty() || !md->briefDescription().isEmpty();
}

/** The nearest member up the reimplements chain of \a md that has documentation; null when
 *  there is none. The chain may be cyclic (relations read from tag files): the walk stops at
 *  a member it has passed. */
MemberDef *documentedAncestor(MemberDef *md)
{
  std::vector<const MemberDef *> passed{md};
  for (MemberDef *bmd = md->reimplements(); bmd; bmd = bmd->reimplements())
  {
    if (std::find(passed.begin(), passed.end(), bmd) != passed.end()) return nullptr;
    if (hasDocs(bmd)) return bmd;
    passed.push_back(bmd);
  }
  return nullptr;
}

/** The details that take the base's details where the brief \a brief is, or holds, C#'s
 *  <inheritdoc/>: the command, or the element naming its cref. The text must differ from the
 *  brief, as a text added once is not added again. Empty without such an element. */
QCString inheritDocDetails(const QCString &brief)
{
  int start = brief.find("<inheritdoc");
  if (start == -1) return QCString();
  int end = brief.find('>', start);
  if (end == -1) return QCString();
  QCString tag = brief.mid((uint)start, (uint)(end - start + 1));
  if (tag.find("cref") == -1) return "@inheritdoc";
  QCString head = tag.left(tag.length() - (tag.right(2) == "/>" ? 2 : 1)).stripWhiteSpace();
  return tag.find(" />") != -1 ? head + "/>" : head + " />";
}

} // namespace

void inheritDocumentation()
{
  if (Quorvex::memberNameSDict == nullptr) return;
  for (MemberName *mn : *Quorvex::memberNameSDict)
    for (MemberDef *md : *mn)
    {
      if (hasDocs(md))
      {
        // a brief made of the first sentence of "{@inheritDoc}" stands for the base's brief:
        // the base's details then are the member's details (written as the command, since
        // the same text as the brief counts as added already)
        if (md->documentation().stripWhiteSpace().isEmpty() && md->reimplements() &&
            md->briefDescription().find("{@inheritDoc") != -1)
          md->setDocumentation("@inheritdoc", md->briefFile(), md->briefLine());
        // so does C#'s <inheritdoc/> (with or without a cref) standing as the brief
        else if (md->documentation().stripWhiteSpace().isEmpty())
          if (QCString details = inheritDocDetails(md->briefDescription()); !details.isEmpty())
            md->setDocumentation(details, md->briefFile(), md->briefLine());
        continue;
      }
      MemberDef *bmd = documentedAncestor(md);
      if (bmd == nullptr) continue;
      md->setInheritsDocsFrom(bmd);
      md->setDocumentation(bmd->documentation(), bmd->docFile(), bmd->docLine());
      md->setDocsForDefinition(bmd->isDocsForDefinition());
      md->setBriefDescription(bmd->briefDescription(), bmd->briefFile(), bmd->briefLine());
      // a Python method's parameter names are its keyword names: an override may rename
      // them, and its list need not line up with the base's
      if (md->getLanguage() != SrcLangExt_Python) md->copyArgumentNames(bmd);
      md->setInbodyDocumentation(bmd->inbodyDocumentation(), bmd->inbodyFile(), bmd->inbodyLine());
    }
}

namespace
{

/** Records the scope \a d at its start line in its body file. */
void addScopeSourceRef(Definition *d)
{
  FileDef *fd = d->getBodyDef();
  if (fd && d->isLinkableInProject() && d->getStartBodyLine() != -1)
    fd->addSourceRef(d->getStartBodyLine(), d, nullptr);
}

void addMemberSourceRefs(MemberNameSDict *dict)
{
  if (dict == nullptr) return;
  for (MemberName *mn : *dict)
    for (MemberDef *md : *mn)
    {
      FileDef *fd = md->getBodyDef();
      if (fd && md->getStartBodyLine() != -1 && md->isLinkableInProject() &&
          (fd->generateSourceFile() || Quorvex::parseSourcesNeeded))
        fd->addSourceRef(md->getStartBodyLine(), md->getOuterScope(), md);
    }
}

} // namespace

void addSourceReferences()
{
  if (Quorvex::classSDict)
    for (ClassDef *cd : *Quorvex::classSDict)
      addScopeSourceRef(cd);
  if (Quorvex::namespaceSDict)
    for (NamespaceDef *nd : *Quorvex::namespaceSDict)
      addScopeSourceRef(nd);
  addMemberSourceRefs(Quorvex::memberNameSDict);
  addMemberSourceRefs(Quorvex::functionNameSDict);
}

void sortMemberLists()
{
  forEachCompound([](auto *d) { d->sortMemberLists(); });
}

void combineUsingRelations()
{
  if (Quorvex::inputNameList)
  {
    for (FileName *fn : *Quorvex::inputNameList)
      for (FileDef *fd : *fn)
        fd->visited = false;
    for (FileName *fn : *Quorvex::inputNameList)
      for (FileDef *fd : *fn)
        fd->combineUsingRelations();
  }
  if (Quorvex::namespaceSDict)
  {
    for (NamespaceDef *nd : *Quorvex::namespaceSDict)
      nd->visited = false;
    for (NamespaceDef *nd : *Quorvex::namespaceSDict)
      nd->combineUsingRelations();
  }
}

void addMembersToIndex()
{
  if (Quorvex::memberNameSDict)
    for (MemberName *mn : *Quorvex::memberNameSDict)
      for (MemberDef *md : *mn)
        addClassMemberNameToIndex(md);
  if (Quorvex::functionNameSDict)
    for (MemberName *mn : *Quorvex::functionNameSDict)
      for (MemberDef *md : *mn)
      {
        if (md->getNamespaceDef())
          addNamespaceMemberNameToIndex(md);
        else
          addFileMemberNameToIndex(md);
      }
}
