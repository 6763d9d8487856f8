#include "refresolve.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "arguments.h"
#include "classdef.h"
#include "classresolve.h"
#include "collections.h"
#include "defargs.h"
#include "dirdef.h"
#include "filedef.h"
#include "filename.h"
#include "groupdef.h"
#include "linkify.h"
#include "memberdef.h"
#include "membername.h"
#include "namespacedef.h"
#include "pagedef.h"
#include "qcache.h"
#include "qfileinfo.h"
#include "quorvex.h"
#include "section.h"
#include "textescape.h"
#include "util.h"

namespace
{

// The distance minClassDistance gives for unrelated classes; here also "nothing found yet".
const int kNotFound = 100000;

/** What a search of one kind of scope gave: nothing, a linkable member, or a member that
 *  would be the answer but has no page (which ends the search without a dead link). */
enum class Found
{
  None,
  Linkable,
  Unlinkable
};

bool isEmptyArgs(const char *args)
{
  return args && strcmp(args, "()") == 0;
}

/** Java and C# write the parameter types of a link without their type arguments. */
bool linksErased(SrcLangExt lang)
{
  return lang == SrcLangExt_Java || lang == SrcLangExt_CSharp;
}

/** The type parameters a Java link may name by their erasure in an argument of \a md: the
 *  method's own, then those of its class and the classes around it. Empty for other languages,
 *  whose links write the parameters as declared. */
std::vector<const ArgumentList *> erasableTypeParameters(MemberDef *md)
{
  std::vector<const ArgumentList *> result;
  if (md->getLanguage() != SrcLangExt_Java) return result;
  result.push_back(md->templateArguments());
  for (Definition *d = md->getClassDef(); d && d->definitionType() == Definition::TypeClass;
       d = d->getOuterScope())
    result.push_back(static_cast<ClassDef *>(d)->templateArguments());
  return result;
}

/** The argument list read from \a args, made on first use and kept for one lookup. */
class TempArgs
{
public:
  explicit TempArgs(const char *args) : m_args(args) {}
  ArgumentList *get()
  {
    if (!m_list && m_args)
    {
      m_list = std::make_unique<ArgumentList>();
      stringToArgumentList(m_args, m_list.get());
    }
    return m_list.get();
  }

private:
  const char *m_args;
  std::unique_ptr<ArgumentList> m_list;
};

/** The scope tried for \a offset characters of \a scopeName, with \a mScope behind it. */
QCString scopeCandidate(const QCString &scopeName, int offset, const QCString &mScope)
{
  QCString result = scopeName.left((uint)offset);
  if (!result.isEmpty() && !mScope.isEmpty())
    result += "::" + mScope;
  else if (!mScope.isEmpty())
    result = mScope;
  return result;
}

/** The next, shorter scope prefix to try: up to the last "::" before \a offset, then the empty
 *  scope (0), then none (-1). */
int nextScopeOffset(const QCString &scopeName, int offset)
{
  if (offset == 0) return -1;
  int i = scopeName.findRev("::", offset - 1);
  return i == -1 ? 0 : i;
}

template <class Dict> auto *findIn(Dict *dict, const char *key)
{
  return dict && key ? dict->find(key) : nullptr;
}

MemberName *findMemberName(MemberNameSDict *dict, const QCString &name)
{
  return dict ? dict->find(name) : nullptr;
}

/** Where the members of one name sit in its list, by class; kept while the lists are settled
 *  and made again when the list has grown. */
struct ClassIndex
{
  uint count = 0;
  std::unordered_map<const ClassDef *, std::vector<uint>> byClass;
};
bool g_settled = false;
std::unordered_map<const MemberName *, ClassIndex> g_classIndex;

/** The positions in \a mn of the members whose class (a category counting as the class it
 *  extends) is \a fcd or one of its bases, in list order: only those can come nearer than
 *  "unrelated", so a lookup need not visit every class that has a member of the name.
 *  False when the lists are not settled, or when the bases of \a fcd are many or loop, where
 *  the distance itself decides. */
bool relatedPositions(MemberName *mn, ClassDef *fcd, std::vector<uint> &out)
{
  if (!g_settled) return false;
  std::unordered_set<const ClassDef *> seen{fcd};
  std::vector<ClassDef *> todo{fcd};
  while (!todo.empty())
  {
    ClassDef *c = todo.back();
    todo.pop_back();
    if (BaseClassList *bcl = c->baseClasses())
      for (BaseClassDef *link : *bcl)
        if (link->classDef && seen.insert(link->classDef).second) todo.push_back(link->classDef);
    if (seen.size() > 64) return false;
  }
  // a loop among the bases makes every class "near" (the distance reports it), so only a
  // loop-free ancestry may be narrowed: peel off classes without unpeeled bases
  std::unordered_set<const ClassDef *> left(seen);
  bool peeled = true;
  while (!left.empty() && peeled)
  {
    peeled = false;
    for (auto it = left.begin(); it != left.end();)
    {
      bool open = false;
      if (BaseClassList *bcl = (*it)->baseClasses())
        for (BaseClassDef *link : *bcl)
          if (link->classDef && left.count(link->classDef)) open = true;
      if (open)
        ++it;
      else
      {
        it = left.erase(it);
        peeled = true;
      }
    }
  }
  if (!left.empty()) return false;
  ClassIndex &ix = g_classIndex[mn];
  if (ix.count != mn->count() || ix.byClass.empty())
  {
    ix.byClass.clear();
    ix.count = mn->count();
    uint i = 0;
    for (MemberDef *mmd : *mn)
    {
      const ClassDef *mcd = mmd->getClassDef();
      if (mcd && mcd->compoundType() == ClassDef::Category && mcd->categoryOf())
        mcd = mcd->categoryOf();
      if (mcd) ix.byClass[mcd].push_back(i);
      i++;
    }
  }
  out.clear();
  for (const ClassDef *a : seen)
  {
    auto it = ix.byClass.find(a);
    if (it != ix.byClass.end()) out.insert(out.end(), it->second.begin(), it->second.end());
  }
  std::sort(out.begin(), out.end());
  return true;
}

/** A member of a class at or above the scopes of \a scopeName. */
Found findClassMember(MemberName *mn, const QCString &scopeName, const QCString &mScope,
                      const char *args, bool checkCV, MemberDef *&md, ClassDef *&cd, GroupDef *&gd)
{
  TempArgs argList(args);
  int scopeOffset = (int)scopeName.length();
  do
  {
    QCString className = scopeCandidate(scopeName, scopeOffset, mScope);
    ClassDef *fcd = getResolvedClass(Quorvex::globalScope, nullptr, className);
    if (fcd && fcd->isLinkable())
    {
      int mdist = kNotFound;
      std::vector<uint> positions;
      bool narrowed = relatedPositions(mn, fcd, positions);
      std::vector<MemberDef *> candidates;
      if (narrowed)
        for (uint p : positions)
          candidates.push_back(mn->at(p));
      else
        for (MemberDef *mmd : *mn)
          candidates.push_back(mmd);
      // an exact match first; only without one may a Java or C# link name a parameterised
      // type without its type arguments
      for (bool erased : {false, true})
      {
        if (erased && (mdist != kNotFound || args == nullptr || isEmptyArgs(args))) break;
        for (MemberDef *mmd : candidates)
        {
          ClassDef *mcd = mmd->getClassDef();
          if (mcd == nullptr) continue;
          if (erased && !linksErased(mmd->getLanguage())) continue;
          // the distance first: it is cheap, and a member that cannot come nearer than the one
          // found (every member of an unrelated class) needs no argument match
          int m = minClassDistance(fcd, mcd);
          if (m >= mdist) continue;
          bool match = args == nullptr ||
                       (erased ? matchArgumentsErased(mmd->getOuterScope(), mmd->getFileDef(),
                                                      mmd->argumentList(), fcd, fcd->getFileDef(),
                                                      argList.get(), erasableTypeParameters(mmd))
                               : matchArguments2(mmd->getOuterScope(), mmd->getFileDef(),
                                                 mmd->argumentList(), fcd, fcd->getFileDef(),
                                                 argList.get(), checkCV));
          if (!match) continue;
          if (mcd->isLinkable())
          {
            mdist = m;
            cd = mcd;
            md = mmd;
          }
        }
      }
      if (mdist == kNotFound && isEmptyArgs(args))
      {
        // "f()" stands for any overload when none has an empty list
        for (MemberDef *mmd : candidates)
        {
          ClassDef *mcd = mmd->getClassDef();
          if (mcd == nullptr) continue;
          int m = minClassDistance(fcd, mcd);
          if (m < mdist)
          {
            mdist = m;
            cd = mcd;
            md = mmd;
          }
        }
      }
      if (mdist < kNotFound)
      {
        if (!md->isLinkable())
        {
          md = nullptr;
          cd = nullptr;
          return Found::Unlinkable;
        }
        gd = md->getGroupDef();
        if (gd) cd = nullptr;
        return Found::Linkable;
      }
    }
    scopeOffset = nextScopeOffset(scopeName, scopeOffset);
  } while (scopeOffset >= 0);
  return Found::None;
}

/** A related or foreign member of a class, for a name written without a scope. */
bool findRelatedMember(MemberName *mn, const char *args, bool checkCV, MemberDef *&md,
                       ClassDef *&cd)
{
  TempArgs argList(args);
  bool hasEmptyArgs = isEmptyArgs(args);
  MemberDef *taken = nullptr;
  MemberDef *fallback = nullptr;
  for (MemberDef *mmd : *mn)
  {
    if (!mmd->isLinkable() || (!mmd->isRelated() && !mmd->isForeign()) ||
        mmd->getClassDef() == nullptr)
      continue;
    if (args == nullptr ||
        matchArguments2(mmd->getOuterScope(), mmd->getFileDef(), mmd->argumentList(),
                        Quorvex::globalScope, mmd->getFileDef(), argList.get(), checkCV))
    {
      taken = mmd;
      break;
    }
    if (hasEmptyArgs && fallback == nullptr) fallback = mmd;
  }
  if (taken == nullptr) taken = fallback;
  if (taken == nullptr) return false;
  md = taken;
  cd = taken->getClassDef();
  return true;
}

/** A member of a namespace at or above the scopes of \a scopeName. */
Found findNamespaceMember(MemberName *mn, const QCString &scopeName, const QCString &mScope,
                          const char *args, bool checkCV, MemberDef *&md, NamespaceDef *&nd,
                          GroupDef *&gd)
{
  TempArgs argList(args);
  int scopeOffset = (int)scopeName.length();
  do
  {
    QCString namespaceName = scopeCandidate(scopeName, scopeOffset, mScope);
    NamespaceDef *fnd =
        namespaceName.isEmpty() ? nullptr : findIn(Quorvex::namespaceSDict, namespaceName);
    if (fnd && fnd->isLinkable())
    {
      MemberDef *found = nullptr;
      for (MemberDef *mmd : *mn)
      {
        if (mmd->getNamespaceDef() != fnd) continue;
        if (args == nullptr || isEmptyArgs(args) ||
            matchArguments2(mmd->getOuterScope(), mmd->getFileDef(), mmd->argumentList(), fnd,
                            mmd->getFileDef(), argList.get(), checkCV))
        {
          found = mmd;
          break;
        }
      }
      if (found == nullptr && isEmptyArgs(args))
      {
        for (MemberDef *mmd : *mn)
          if (mmd->getNamespaceDef() == fnd)
          {
            found = mmd;
            break;
          }
      }
      if (found)
      {
        if (!found->isLinkable())
        {
          md = nullptr;
          nd = nullptr;
          return Found::Unlinkable;
        }
        md = found;
        nd = fnd;
        gd = found->getGroupDef();
        if (gd && gd->isLinkable())
          nd = nullptr;
        else
          gd = nullptr;
        return Found::Linkable;
      }
    }
    scopeOffset = nextScopeOffset(scopeName, scopeOffset);
  } while (scopeOffset >= 0);
  return Found::None;
}

/** An enumerator named with its enum ("Level::Verbose", in C# "Level.Verbose"): the enum is a
 *  member, no scope the class and namespace searches know. The enum is sought as \a mScope in
 *  \a scopeName and each scope around it, as a class would be, and then in the namespaces
 *  that \a file uses. */
bool findEnumerator(MemberName *mn, const QCString &scopeName, const QCString &mScope,
                    FileDef *file, MemberDef *&md, ClassDef *&cd, FileDef *&fd, NamespaceDef *&nd,
                    GroupDef *&gd)
{
  if (mn == nullptr || mScope.isEmpty()) return false;
  auto take = [&](const QCString &enumName)
  {
    for (MemberDef *emd : *mn)
    {
      MemberDef *en = emd->getEnumScope();
      if (!emd->isEnumValue() || en == nullptr || !emd->isLinkable()) continue;
      // the enum's name in the model's spelling, whatever separator its language shows
      Definition *outer = en->getOuterScope();
      QCString full = outer && outer != Quorvex::globalScope && !outer->name().isEmpty()
                          ? outer->name() + "::" + en->name()
                          : en->name();
      if (full != enumName) continue;
      md = emd;
      gd = emd->getGroupDef();
      if (gd && !gd->isLinkable()) gd = nullptr;
      if (gd == nullptr)
      {
        cd = emd->getClassDef();
        nd = cd ? nullptr : emd->getNamespaceDef();
        fd = cd || nd ? nullptr : emd->getFileDef();
      }
      return true;
    }
    return false;
  };
  int scopeOffset = (int)scopeName.length();
  do
  {
    if (take(scopeOffset > 0 ? scopeName.left((uint)scopeOffset) + "::" + mScope : mScope))
      return true;
    scopeOffset = nextScopeOffset(scopeName, scopeOffset);
  } while (scopeOffset >= 0);
  if (file && file->getUsedNamespaces())
    for (NamespaceDef *used : *file->getUsedNamespaces())
      if (take(used->name() + "::" + mScope)) return true;
  return false;
}

/** A global member: one of a file, or of a group. */
bool findGlobalMember(MemberName *mn, const char *args, FileDef *currentFile, bool checkCV,
                      const char *forceTagFile, MemberDef *&md, FileDef *&fd, GroupDef *&gd)
{
  std::vector<MemberDef *> members;
  // a static of the current file hides the statics of other files
  findMembersWithSpecificName(mn, args, true, currentFile, checkCV, forceTagFile, members);
  if (members.empty())
    findMembersWithSpecificName(mn, args, false, currentFile, checkCV, forceTagFile, members);
  if (members.size() != 1 && isEmptyArgs(args))
  {
    // "f()" when the overloads are ambiguous: the first one that has a page
    for (int i = (int)mn->count() - 1; i >= 0; i--)
    {
      MemberDef *mmd = mn->at((uint)i);
      GroupDef *mgd = mmd->getGroupDef();
      FileDef *mfd = mmd->getFileDef();
      if ((mgd && mgd->isLinkable()) || (mfd && mfd->isLinkable())) members.push_back(mmd);
    }
  }
  if (members.empty()) return false;
  md = members.back();
  fd = md->getFileDef();
  gd = md->getGroupDef();
  if (gd && gd->isLinkable())
    fd = nullptr;
  else
    gd = nullptr;
  return true;
}

} // namespace

void findMembersWithSpecificName(MemberName *mn, const char *args, bool checkStatics,
                                 FileDef *currentFile, bool checkCV, const char *forceTagFile,
                                 std::vector<MemberDef *> &members)
{
  if (mn == nullptr) return;
  TempArgs argList(args);
  for (MemberDef *md : *mn)
  {
    FileDef *fd = md->getFileDef();
    GroupDef *gd = md->getGroupDef();
    if (!((gd && gd->isLinkable()) || (fd && fd->isLinkable()) || md->isReference())) continue;
    if (md->getNamespaceDef() != nullptr || !md->isLinkable()) continue;
    if (checkStatics && (md->isStatic() || md->isDefine()) && currentFile && fd != currentFile)
      continue;
    bool match = args == nullptr || md->isDefine() || isEmptyArgs(args) ||
                 matchArguments2(md->getOuterScope(), fd, md->argumentList(), Quorvex::globalScope,
                                 fd, argList.get(), checkCV);
    if (!match) continue;
    if (forceTagFile && md->getReference() != forceTagFile) continue;
    members.push_back(md);
  }
}

SettledMemberLookups::SettledMemberLookups()
{
  g_classIndex.clear();
  g_settled = true;
  keepClassCandidates(true);
}

SettledMemberLookups::~SettledMemberLookups()
{
  g_settled = false;
  g_classIndex.clear();
  keepClassCandidates(false);
}

bool getDefs(const QCString &scName, const QCString &memberName, const char *args, MemberDef *&md,
             ClassDef *&cd, FileDef *&fd, NamespaceDef *&nd, GroupDef *&gd, bool forceEmptyScope,
             FileDef *currentFile, bool checkCV, const char *forceTagFile)
{
  md = nullptr;
  cd = nullptr;
  fd = nullptr;
  nd = nullptr;
  gd = nullptr;
  if (memberName.isEmpty()) return false;

  // PHP writes namespaces with backslashes
  QCString scopeName = substitute(scName, "\\", "::");

  // "B::f" written in scope "A::B": the repeated "B" goes from the scope
  int is = 0, im = 0, pm = 0;
  while ((is = scopeName.findRev("::")) != -1 && (im = memberName.find("::", pm)) != -1 &&
         scopeName.right(scopeName.length() - (uint)is - 2) ==
             memberName.mid((uint)pm, (uint)(im - pm)))
  {
    scopeName = scopeName.left((uint)is);
    pm = im + 2;
  }

  QCString mName = memberName;
  QCString mScope;
  // a conversion operator ("operator A::B") is not split at its "::"
  if (memberName.left(9) != "operator " && (im = memberName.findRev("::")) != -1 &&
      im < (int)memberName.length() - 2)
  {
    mScope = memberName.left((uint)im);
    mName = memberName.right(memberName.length() - (uint)im - 2);
  }
  if (mScope == scopeName) scopeName = QCString();

  MemberName *mn = findMemberName(Quorvex::memberNameSDict, mName);
  if (mn && (!scopeName.isEmpty() || !mScope.isEmpty()) &&
      (!forceEmptyScope || scopeName.isEmpty()))
  {
    Found f = findClassMember(mn, scopeName, mScope, args, checkCV, md, cd, gd);
    if (f != Found::None) return f == Found::Linkable;
  }
  if (mn && scopeName.isEmpty() && mScope.isEmpty())
  {
    if (findRelatedMember(mn, args, checkCV, md, cd)) return true;
  }

  MemberName *fn = findMemberName(Quorvex::functionNameSDict, mName);
  if (findEnumerator(mn, scopeName, mScope, currentFile, md, cd, fd, nd, gd) ||
      findEnumerator(fn, scopeName, mScope, currentFile, md, cd, fd, nd, gd))
    return true;
  if (fn == nullptr) return false;
  Found f = findNamespaceMember(fn, scopeName, mScope, args, checkCV, md, nd, gd);
  if (f != Found::None) return f == Found::Linkable;
  return findGlobalMember(fn, args, currentFile, checkCV, forceTagFile, md, fd, gd);
}

bool getScopeDefs(const char *docScope, const char *scope, ClassDef *&cd, NamespaceDef *&nd)
{
  cd = nullptr;
  nd = nullptr;
  if (scope == nullptr || scope[0] == '\0') return false;
  bool explicitGlobalScope = false;
  if (scope[0] == ':' && scope[1] == ':')
  {
    scope += 2;
    explicitGlobalScope = true;
  }
  QCString docScopeName = docScope;
  int scopeOffset = explicitGlobalScope ? 0 : (int)docScopeName.length();
  // every candidate is built in one buffer: this runs for each word a comment may link
  std::string fullName;
  do
  {
    fullName.clear();
    if (scopeOffset > 0)
    {
      fullName.append(docScopeName.data(), (size_t)scopeOffset);
      fullName += "::";
    }
    fullName += scope;
    ClassDef *fcd = getClass(fullName.c_str());
    if (fcd == nullptr)
    {
      fullName += "-p";
      fcd = getClass(fullName.c_str());
      fullName.resize(fullName.size() - 2);
    }
    if (fcd && fcd->isLinkable())
    {
      cd = fcd;
      return true;
    }
    // an empty name (the scope was just "::") names no namespace
    NamespaceDef *fnd =
        fullName.empty() ? nullptr : findIn(Quorvex::namespaceSDict, fullName.c_str());
    if (fnd && fnd->isLinkable())
    {
      nd = fnd;
      return true;
    }
    scopeOffset = nextScopeOffset(docScopeName, scopeOffset);
  } while (scopeOffset >= 0);
  return false;
}

bool isLowerCase(const char *s)
{
  for (const char *p = s; p && *p; p++)
    if (!islower(static_cast<unsigned char>(*p))) return false;
  return true;
}

bool isLowerCase(const QCString &s)
{
  return isLowerCase(s.data());
}

bool resolveRef(const char *scName, const char *name, bool inSeeBlock, Definition **resContext,
                MemberDef **resMember, bool lookForSpecialization, FileDef *currentFile,
                bool checkScope)
{
  *resContext = nullptr;
  *resMember = nullptr;
  // lower-case single words are ordinary words outside see-also blocks; most words of running
  // text are, so they are turned down before any string is built
  if (!inSeeBlock && isLowerCase(name)) return false;

  QCString tsName = name;
  QCString fullName = substitute(tsName, "#", "::");
  // the dots of "anonymous_namespace{file.cpp}" and of template arguments stay
  if (fullName.find("anonymous_namespace{") == -1 && fullName.find('<') == -1)
    fullName = dotsAsScopes(fullName);
  fullName = removeRedundantWhiteSpace(fullName);

  int bracePos = findParameterList(fullName);
  // "value::operator()": the parentheses are the operator's name, and like a list they show
  // that a function is meant; a list may follow them
  const bool callOperator = bracePos >= 8 && fullName.mid((uint)bracePos, 2) == "()" &&
                            fullName.mid((uint)bracePos - 8, 8) == "operator" &&
                            (bracePos == 8 || !isIdChar(fullName.at((uint)bracePos - 9)));
  if (callOperator) bracePos = fullName.find('(', (uint)bracePos + 2);
  int endNamePos = bracePos != -1 ? bracePos : (int)fullName.length();
  int scopePos = endNamePos > 0 ? fullName.findRev("::", endNamePos - 1) : -1;
  bool explicitScope =
      fullName.left(2) == "::" && (scopePos > 2 || tsName.left(2) == "::" || scName == nullptr);

  QCString scopeStr = scName;

  if (bracePos == -1 && !callOperator)
  {
    ClassDef *cd = nullptr;
    NamespaceDef *nd = nullptr;
    if (scopeStr != fullName && getScopeDefs(scName, fullName, cd, nd))
    {
      if (cd)
        *resContext = cd;
      else
        *resContext = nd;
      return true;
    }
    if (scopeStr == fullName || (!inSeeBlock && scopePos == -1)) return false;
  }

  QCString nameStr = fullName.left((uint)endNamePos);
  if (explicitScope) nameStr = nameStr.mid(2);
  QCString argsStr;
  if (bracePos != -1) argsStr = fullName.right(fullName.length() - (uint)bracePos);

  bool tryUnspecializedVersion = false;
  int templPos = nameStr.find('<');
  if (templPos != -1 && nameStr.find("operator") == -1)
  {
    int endTemplPos = nameStr.findRev('>');
    if (endTemplPos > templPos)
    {
      if (!lookForSpecialization)
        nameStr =
            nameStr.left((uint)templPos) + nameStr.right(nameStr.length() - (uint)endTemplPos - 1);
      else
        tryUnspecializedVersion = true;
    }
  }

  MemberDef *md = nullptr;
  ClassDef *cd = nullptr;
  FileDef *fd = nullptr;
  NamespaceDef *nd = nullptr;
  GroupDef *gd = nullptr;
  if (getDefs(scopeStr, nameStr, argsStr.isEmpty() ? nullptr : argsStr.data(), md, cd, fd, nd, gd,
              explicitScope, currentFile, true))
  {
    // a global member must not answer a qualified reference
    if (checkScope && md && md->getOuterScope() == Quorvex::globalScope &&
        (!scopeStr.isEmpty() || nameStr.find("::") > 0))
      return false;
    if (md)
    {
      *resMember = md;
      *resContext = md;
    }
    else if (cd)
      *resContext = cd;
    else if (nd)
      *resContext = nd;
    else if (fd)
      *resContext = fd;
    else if (gd)
      *resContext = gd;
    else
      return false;
    return true;
  }
  if (inSeeBlock && !nameStr.isEmpty())
  {
    if (GroupDef *fgd = findIn(Quorvex::groupSDict, nameStr))
    {
      *resContext = fgd;
      return true;
    }
  }
  if (tsName.find('.') != -1 && Quorvex::inputNameDict)
  {
    bool ambig = false;
    FileDef *ffd = findFileDef(Quorvex::inputNameDict, tsName, ambig);
    if (ffd && !ambig)
    {
      *resContext = ffd;
      return true;
    }
  }
  if (tryUnspecializedVersion)
    return resolveRef(scName, name, inSeeBlock, resContext, resMember, false, nullptr, checkScope);
  return false;
}

namespace
{
struct AutolinkAnswer
{
  bool found;
  Definition *compound;
  MemberDef *member;
};

// Words repeat within a page and its briefs, which are read several times: the most recent
// answers are kept. On java.base this bound keeps nearly all the hits of an unbounded memo
// (six in ten lookups) in a few hundred kilobytes.
const int kMaxAutolinkAnswers = 4096;

/** What resolveLink() found for a target written in a scope and file. */
struct LinkAnswer
{
  bool found;
  Definition *target;
  QCString anchor;
};
// Explicit links repeat less than words: briefs are read several times, and each page links
// the same few members from its text.
const int kMaxLinkAnswers = 2048;

struct Memos
{
  bool on = false;
  std::thread::id owner;
  int protocols = -1; // unknown
  std::unique_ptr<QCache<AutolinkAnswer>> autolinks;
  std::unique_ptr<QCache<LinkAnswer>> links;
  // the keys of the latest lookups, kept to spare an allocation per word or link
  std::string key;
  std::string linkKey;
  // the last parts of the names of all classes and namespaces, and the sizes of the two
  // lists they were read from (made again should a list grow)
  std::unordered_set<std::string> scopeLastParts;
  int classCount = -1;
  int namespaceCount = -1;
};
Memos g_memos;

/** True when \a word is a name as a comment writes it and nothing more: letters, digits and
 *  underscores, its own normal form. */
bool isBareName(const QCString &word)
{
  if (word.isEmpty()) return false;
  for (const char *p = word.data(); *p; p++)
  {
    unsigned char c = static_cast<unsigned char>(*p);
    if (!isalnum(c) && c != '_') return false;
  }
  return removeRedundantWhiteSpace(word) == word;
}

/** Whether some class, protocol or namespace has \a part as the last part of its name. */
bool namesScope(const std::string &part)
{
  Memos &m = g_memos;
  int classes = Quorvex::classSDict ? (int)Quorvex::classSDict->count() : 0;
  int namespaces = Quorvex::namespaceSDict ? (int)Quorvex::namespaceSDict->count() : 0;
  if (classes != m.classCount || namespaces != m.namespaceCount)
  {
    m.scopeLastParts.clear();
    auto addLastPart = [&m](const char *name)
    {
      if (name == nullptr) return;
      const char *last = name;
      for (const char *p = name; (p = strstr(p, "::")) != nullptr; p += 2) last = p + 2;
      m.scopeLastParts.emplace(last);
    };
    if (Quorvex::classSDict)
    {
      ClassSDict::Iterator it(*Quorvex::classSDict);
      for (it.toFirst(); it.current(); ++it) addLastPart(it.currentKey());
    }
    if (Quorvex::namespaceSDict)
    {
      NamespaceSDict::Iterator it(*Quorvex::namespaceSDict);
      for (it.toFirst(); it.current(); ++it) addLastPart(it.currentKey());
    }
    m.classCount = classes;
    m.namespaceCount = namespaces;
  }
  return m.scopeLastParts.count(part) != 0;
}

/** False when the bare name \a word, outside a see-also block, can link nothing whatever the
 *  scope and file it is written in. Such a word links only to a class, protocol or namespace
 *  of that last name (tried from each enclosing scope) or, in a Java file, to a class its
 *  imports bring in, which is a symbol of that name. */
bool bareNameMayLink(const QCString &word)
{
  if (Quorvex::symbolMap && Quorvex::symbolMap->find(word)) return true;
  std::string protocol = word.str() + "-p";
  if (Quorvex::symbolMap && Quorvex::symbolMap->find(protocol.c_str())) return true;
  return namesScope(word.str()) || namesScope(protocol);
}

bool resolveAutolinkUncached(const QCString &context, const QCString &word, bool inSeeBlock,
                             FileDef *currentFile, Definition **compound, MemberDef **member)
{
  if (resolveRef(context, word, inSeeBlock, compound, member, true, currentFile, true) ||
      (!context.isEmpty() &&
       resolveRef("", word, inSeeBlock, compound, member, false, nullptr, true)))
    return true;
  QCString imported = nameThroughImports(context, word, currentFile);
  return !imported.isEmpty() &&
         resolveRef(context, imported, inSeeBlock, compound, member, true, nullptr, true);
}
} // namespace

QCString nameThroughImports(const char *scName, const char *name, FileDef *file)
{
  if (file == nullptr ||
      (file->getLanguage() != SrcLangExt_Java && file->getLanguage() != SrcLangExt_CSharp))
    return QCString();
  QCString full = substitute(QCString(name), "#", "::");
  if (full.find('<') == -1) full = dotsAsScopes(full);
  int end = full.find("::");
  int paren = full.find('(');
  if (paren != -1 && (end == -1 || paren < end)) end = paren;
  if (end == -1) end = (int)full.length();
  if (end == 0) return QCString(); // a member of the scope itself, or a global name
  QCString head = full.left((uint)end);
  // the imports are seen from the scope the text was written in, as for its declarations
  Definition *scope = getClassOrNamespace(scName);
  if (scope == nullptr) scope = Quorvex::globalScope;
  // a C# generic is the one with that many type parameters (its namesakes are other types),
  // named as its class is
  int lt = head.find('<');
  if (lt > 0 && file->getLanguage() == SrcLangExt_CSharp)
  {
    int arity = genericArityAt(head.data(), (int)head.length(), lt);
    ClassDef *gcd = arity > 0 ? findGenericClass(scope, file, head.left((uint)lt), arity) : nullptr;
    return gcd && gcd->isLinkable() ? gcd->name() + full.mid((uint)end) : QCString();
  }
  ClassDef *cd = getResolvedClass(scope, file, head);
  if (cd == nullptr || !cd->isLinkable() || cd->qualifiedName() == head) return QCString();
  return cd->qualifiedName() + full.mid((uint)end);
}

SettledModelMemos::SettledModelMemos()
{
  g_memos.on = true;
  g_memos.owner = std::this_thread::get_id();
  g_memos.protocols = -1;
  g_memos.autolinks = std::make_unique<QCache<AutolinkAnswer>>(kMaxAutolinkAnswers);
  g_memos.links = std::make_unique<QCache<LinkAnswer>>(kMaxLinkAnswers);
}

SettledModelMemos::~SettledModelMemos()
{
  g_memos.on = false;
  g_memos.protocols = -1;
  g_memos.autolinks.reset();
  g_memos.links.reset();
  std::string().swap(g_memos.key);
  std::string().swap(g_memos.linkKey);
  std::unordered_set<std::string>().swap(g_memos.scopeLastParts);
  g_memos.classCount = -1;
  g_memos.namespaceCount = -1;
  clearLinkifyMemo();
}

bool SettledModelMemos::active()
{
  return g_memos.on && std::this_thread::get_id() == g_memos.owner;
}

bool resolveAutolink(const QCString &context, const QCString &word, bool inSeeBlock,
                     FileDef *currentFile, Definition **compound, MemberDef **member)
{
  if (!SettledModelMemos::active())
    return resolveAutolinkUncached(context, word, inSeeBlock, currentFile, compound, member);
  // Most capitalised words of running text name nothing at all: they are turned down without
  // a lookup from each scope. (With namespace aliases every lookup is made, for its warnings.)
  if (!inSeeBlock && Quorvex::namespaceAliasDict.isEmpty() && !isLowerCase(word) &&
      isBareName(word) && !bareNameMayLink(word))
  {
    *compound = nullptr;
    *member = nullptr;
    return false;
  }
  std::string &key = g_memos.key;
  key.assign(context.data() ? context.data() : "");
  key += '\x01';
  key.append(word.data() ? word.data() : "");
  key += '\x01';
  key += inSeeBlock ? '1' : '0';
  appendPointerKey(key, currentFile);
  if (const AutolinkAnswer *a = g_memos.autolinks->find(key))
  {
    *compound = a->compound;
    *member = a->member;
    return a->found;
  }
  bool found = resolveAutolinkUncached(context, word, inSeeBlock, currentFile, compound, member);
  g_memos.autolinks->insert(
      key.c_str(), std::make_unique<AutolinkAnswer>(AutolinkAnswer{found, *compound, *member}));
  return found;
}

bool runHasProtocols()
{
  if (!SettledModelMemos::active()) return true;
  if (g_memos.protocols < 0)
  {
    g_memos.protocols = 0;
    if (Quorvex::classSDict)
    {
      ClassSDict::Iterator it(*Quorvex::classSDict);
      for (it.toFirst(); it.current(); ++it)
        if (it.currentKey().right(2) == "-p")
        {
          g_memos.protocols = 1;
          break;
        }
    }
  }
  return g_memos.protocols == 1;
}

namespace
{
bool resolveLinkUncached(const char *scName, const char *lr, Definition **resContext,
                         QCString &resAnchor, FileDef *currentFile)
{
  *resContext = nullptr;
  QCString linkRef = lr;
  if (linkRef.isEmpty()) return false;

  if (PageDef *pd = findIn(Quorvex::pageSDict, linkRef))
  {
    if (GroupDef *gd = pd->getGroupDef())
    {
      // a page inside a group is shown on the group's page, under its own label
      if (SectionInfo *si = findIn(Quorvex::sectionDict.get(), pd->name())) resAnchor = si->label;
      *resContext = gd;
    }
    else
    {
      *resContext = pd;
    }
    return true;
  }
  if (linkRef == "index" && Quorvex::mainPage)
  {
    *resContext = Quorvex::mainPage; // its section record names no definition
    return true;
  }
  if (SectionInfo *si = findIn(Quorvex::sectionDict.get(), linkRef))
  {
    *resContext = si->definition;
    resAnchor = si->label;
    return true;
  }
  if (PageDef *pd = findIn(Quorvex::exampleSDict, linkRef))
  {
    *resContext = pd;
    return true;
  }
  if (GroupDef *gd = findIn(Quorvex::groupSDict, linkRef))
  {
    *resContext = gd;
    return true;
  }
  if (Quorvex::inputNameDict)
  {
    bool ambig = false;
    FileDef *fd = findFileDef(Quorvex::inputNameDict, linkRef, ambig);
    if (fd && fd->isLinkable())
    {
      *resContext = fd;
      return true;
    }
  }
  ClassDef *cd = getClass(linkRef);
  if (cd == nullptr) cd = getClass(linkRef + "-p"); // an Objective-C protocol
  // a full name written with dots ("p.q.A"); the lookup by scope below passes over the class
  // the text belongs to, which this still finds
  if (cd == nullptr && linkRef.find('.') != -1 && linkRef.find('(') == -1 &&
      linkRef.find('<') == -1)
    cd = getClass(substitute(linkRef, ".", "::"));
  if (cd)
  {
    *resContext = cd;
    resAnchor = cd->anchor();
    return true;
  }
  if (NamespaceDef *nd = findIn(Quorvex::namespaceSDict, linkRef))
  {
    *resContext = nd;
    return true;
  }
  if (Quorvex::directories)
  {
    DirDef *dir = Quorvex::directories->find(QFileInfo(linkRef).absFilePath() + "/");
    if (dir && dir->isLinkable())
    {
      *resContext = dir;
      return true;
    }
  }
  MemberDef *md = nullptr;
  bool res = resolveRef(scName, lr, true, resContext, &md, true, nullptr, false);
  if (!res)
  {
    QCString imported = nameThroughImports(scName, lr, currentFile);
    if (!imported.isEmpty())
      res = resolveRef(scName, imported, true, resContext, &md, true, nullptr, false);
  }
  if (md) resAnchor = md->anchor();
  return res;
}
} // namespace

bool resolveLink(const char *scName, const char *lr, bool /*inSeeBlock*/, Definition **resContext,
                 QCString &resAnchor, FileDef *currentFile)
{
  // A lookup may warn about a cycle of namespace aliases: with aliases each one is made.
  if (!SettledModelMemos::active() || !Quorvex::namespaceAliasDict.isEmpty())
    return resolveLinkUncached(scName, lr, resContext, resAnchor, currentFile);
  std::string &key = g_memos.linkKey;
  key.assign(scName ? scName : "");
  key += '\x01';
  key.append(lr ? lr : "");
  key += '\x01';
  appendPointerKey(key, currentFile);
  if (const LinkAnswer *a = g_memos.links->find(key))
  {
    *resContext = a->target;
    if (!a->anchor.isEmpty()) resAnchor = a->anchor;
    return a->found;
  }
  // the callers hand over an empty anchor: only a found one is kept
  QCString anchor;
  bool found = resolveLinkUncached(scName, lr, resContext, anchor, currentFile);
  g_memos.links->insert(key.c_str(),
                        std::make_unique<LinkAnswer>(LinkAnswer{found, *resContext, anchor}));
  if (!anchor.isEmpty()) resAnchor = anchor;
  return found;
}

QCString linkToText(SrcLangExt lang, const char *link, bool isFileName)
{
  QCString result = link;
  if (result.isEmpty()) return QCString();
  result = substitute(result, "#", "::");
  if (!isFileName && result.find('<') == -1) result = dotsAsScopes(result);
  if (result.left(2) == "::") result = result.mid(2);
  QCString sep = getLanguageSpecificSeparator(lang);
  if (sep != "::") result = substitute(result, "::", sep);
  return result;
}
