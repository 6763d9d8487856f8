// Pairing the members that stand for one function in two places (a friend and its definition,
// a prototype and its body, a related function and its global definition) and letting each
// carry what the other knows.

#include "argmatch.h"
#include "arguments.h"
#include "classdef.h"
#include "collections.h"
#include "memberdef.h"
#include "memberindex.h"
#include "memberlist.h"
#include "membername.h"
#include "passes.h"
#include "quorvex.h"
#include "util.h"

namespace
{

bool sameArguments(MemberDef *a, MemberDef *b)
{
  if (!mayMatchArguments(a->argumentList(), b->argumentList())) return false;
  return matchArguments2(a->getOuterScope(), a->getFileDef(), a->argumentList(), b->getOuterScope(),
                         b->getFileDef(), b->argumentList(), true);
}

/** A friend or related class member \a mmd and the global function \a fmd share what they
 *  know. */
void shareWithFriend(MemberDef *mmd, MemberDef *fmd)
{
  mergeArguments(mmd->argumentList(), fmd->argumentList());
  if (!fmd->documentation().isEmpty())
    mmd->setDocumentation(fmd->documentation(), fmd->docFile(), fmd->docLine());
  else if (!mmd->documentation().isEmpty())
    fmd->setDocumentation(mmd->documentation(), mmd->docFile(), mmd->docLine());
  if (mmd->briefDescription().isEmpty() && !fmd->briefDescription().isEmpty())
    mmd->setBriefDescription(fmd->briefDescription(), fmd->briefFile(), fmd->briefLine());
  else if (!mmd->briefDescription().isEmpty() && !fmd->briefDescription().isEmpty())
    fmd->setBriefDescription(mmd->briefDescription(), mmd->briefFile(), mmd->briefLine());
  if (!fmd->inbodyDocumentation().isEmpty())
    mmd->setInbodyDocumentation(fmd->inbodyDocumentation(), fmd->inbodyFile(), fmd->inbodyLine());
  else if (!mmd->inbodyDocumentation().isEmpty())
    fmd->setInbodyDocumentation(mmd->inbodyDocumentation(), mmd->inbodyFile(), mmd->inbodyLine());
  if (mmd->getStartBodyLine() == -1 && fmd->getStartBodyLine() != -1)
  {
    mmd->setBodySegment(fmd->getStartBodyLine(), fmd->getEndBodyLine());
    mmd->setBodyDef(fmd->getBodyDef());
  }
  else if (mmd->getStartBodyLine() != -1 && fmd->getStartBodyLine() == -1)
  {
    fmd->setBodySegment(mmd->getStartBodyLine(), mmd->getEndBodyLine());
    fmd->setBodyDef(mmd->getBodyDef());
  }
  mmd->setDocsForDefinition(fmd->isDocsForDefinition());
  mmd->enableCallGraph(mmd->hasCallGraph() || fmd->hasCallGraph());
  mmd->enableCallerGraph(mmd->hasCallerGraph() || fmd->hasCallerGraph());
  fmd->enableCallGraph(mmd->hasCallGraph() || fmd->hasCallGraph());
  fmd->enableCallerGraph(mmd->hasCallerGraph() || fmd->hasCallerGraph());
}

bool isDeclaration(const MemberDef *md)
{
  return md->isPrototype() || (md->isVariable() && md->isExternal());
}

/** The members of \a mn that pass \a test, in list order. */
template <class Test> std::vector<MemberDef *> membersWhere(const MemberName *mn, Test test)
{
  std::vector<MemberDef *> result;
  for (MemberDef *md : *mn)
    if (test(md)) result.push_back(md);
  return result;
}

/** The members a declaration can be combined with: functions with a body and defined
 *  variables, neither static. */
bool isDefinition(const MemberDef *md)
{
  return (md->isFunction() && !md->isStatic() && !md->isPrototype()) ||
         (md->isVariable() && !md->isExternal() && !md->isStatic());
}

} // namespace

void findFriends()
{
  for (MemberName *fn : *Quorvex::functionNameSDict)
  {
    MemberName *mn = Quorvex::memberNameSDict->find(fn->memberName());
    if (mn == nullptr) continue;
    // only friends and related functions pair with a global function
    std::vector<MemberDef *> partners =
        membersWhere(mn, [](const MemberDef *mmd)
                     { return mmd->isFriend() || (mmd->isRelated() && mmd->isFunction()); });
    if (partners.empty()) continue;
    for (MemberDef *fmd : *fn)
      for (MemberDef *mmd : partners)
        if (sameArguments(mmd, fmd)) shareWithFriend(mmd, fmd);
  }
}

void transferRelatedFunctionDocumentation()
{
  for (MemberName *fn : *Quorvex::functionNameSDict)
  {
    MemberName *mn = Quorvex::memberNameSDict->find(fn->memberName());
    if (mn == nullptr) continue;
    std::vector<MemberDef *> related =
        membersWhere(mn, [](const MemberDef *rmd) { return rmd->isRelated() || rmd->isForeign(); });
    if (related.empty()) continue;
    for (MemberDef *md : *fn)
    {
      for (MemberDef *rmd : related)
      {
        if (!sameArguments(md, rmd)) continue;
        if (rmd->relatedAlso())
          md->setRelatedAlso(rmd->relatedAlso());
        else if (rmd->isForeign())
          md->makeForeign();
        else
          md->makeRelated();
      }
    }
  }
}

void transferFunctionDocumentation()
{
  for (MemberName *mn : *Quorvex::functionNameSDict)
  {
    // a pair whose second member is no definition, or whose argument counts differ, is left
    // alone anyway; testing that first keeps a name with many overloads cheap
    std::vector<MemberDef *> definitions = membersWhere(mn, isDefinition);
    if (definitions.empty()) continue;
    // a namesake in another namespace is another function, whatever its arguments
    for (MemberDef *mdec : *mn)
      if (isDeclaration(mdec))
        for (MemberDef *mdef : definitions)
          if (mdef->getNamespaceDef() == mdec->getNamespaceDef() &&
              mayMatchArguments(mdef->argumentList(), mdec->argumentList()))
            combineDeclarationAndDefinition(mdec, mdef);
  }
}

void transferFunctionReferences()
{
  for (MemberName *mn : *Quorvex::functionNameSDict)
  {
    MemberDef *mdec = nullptr;
    MemberDef *mdef = nullptr;
    for (MemberDef *md : *mn)
    {
      if (isDeclaration(md))
        mdec = md;
      else if (isDefinition(md))
        mdef = md;
    }
    if (mdec == nullptr || mdef == nullptr || !sameArguments(mdef, mdec)) continue;
    // the lists keep one member per name, so each side gains only the names it lacks
    auto copyInto = [](MemberSDict *from, MemberDef *to, bool references)
    {
      if (from == nullptr) return;
      for (MemberDef *rmd : *from)
      {
        if (references)
          to->addSourceReferences(rmd);
        else
          to->addSourceReferencedBy(rmd);
      }
    };
    copyInto(mdef->getReferencesMembers(), mdec, true);
    copyInto(mdec->getReferencesMembers(), mdef, true);
    copyInto(mdef->getReferencedByMembers(), mdec, false);
    copyInto(mdec->getReferencedByMembers(), mdef, false);
  }
}
