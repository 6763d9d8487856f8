// Documentation written apart from its declaration: out-of-line definitions, \fn, \var,
// \overload, \relates and \relatesalso blocks, friends, macros related to a class and
// Objective-C method implementations. Each is matched to the member it describes, or makes
// the member it describes, or is reported.

#include "findmembers.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "argmatch.h"
#include "arguments.h"
#include "classdef.h"
#include "classrelations.h"
#include "classresolve.h"
#include "collections.h"
#include "config.h"
#include "debug.h"
#include "declinfo.h"
#include "passstate.h"
#include "entry.h"
#include "entrywalk.h"
#include "filedef.h"
#include "groupdef.h"
#include "memberdef.h"
#include "memberdocs.h"
#include "membername.h"
#include "memberpasses.h"
#include "message.h"
#include "namehelpers.h"
#include "namespacedef.h"
#include "passes.h"
#include "qvxassert.h"
#include "quorvex.h"
#include "textescape.h"
#include "util.h"

namespace
{

/** An identifier character that may start one. */
bool isIdentStart(char c)
{
  // A digit is refused as first character, so the "3" in "a[3]" is not taken for the start of a
  // name, while "x3" is read as one identifier.
  return isIdChar(c) && !(c >= '0' && c <= '9');
}

/** The local name of a class without template arguments: the key of the member index. */
std::string classKey(const QCString &name)
{
  // Both sides of a lookup must be built by this function, or they would not meet: a class
  // "B<int>" and a declaration scope "B" both give the key "B". Classes of the same local name in
  // different scopes share a key, so a caller still has to check which class a position belongs
  // to.
  QCString local = stripScope(name);
  int i = local.find('<');
  if (i != -1) local = local.left((uint)i);
  return local.str();
}

/** The members of each member name by the local name of their class, in list order, so that
 *  a name with thousands of members is searched only among those of the right class. The
 *  positions are extended as members are appended. */
class MemberClassIndex
{
public:
  // Returns a reference into the index. It must not be held across a later call for the same name,
  // which may extend the vector or replace the whole slot.
  const std::vector<uint> &positions(MemberName *mn, const std::string &key)
  {
    Slot &slot = m_slots[mn];
    // Detects a list that is no longer the one indexed: another first member, or fewer members
    // than already seen. Other changes go unnoticed, so between two calls of clear() a list may
    // only grow at its end.
    if (slot.first != mn->first() || slot.seen > mn->count())
    {
      slot = Slot();
      slot.first = mn->first();
    }
    // Reads only what was appended since the last call. With 3 members seen and 5 in the list,
    // just positions 3 and 4 are classified. Since positions are pushed in rising order, each
    // vector stays sorted, which findClassMember relies on when it merges two of them.
    for (; slot.seen < mn->count(); slot.seen++)
    {
      MemberDef *md = mn->at(slot.seen);
      ClassDef *cd = md ? md->getClassDef() : nullptr;
      // Members without a class, and null entries, go under the empty key. Their position still
      // counts as seen, so positions keep agreeing with mn->at().
      slot.byClass[cd ? classKey(cd->name()) : std::string()].push_back(slot.seen);
    }
    auto it = slot.byClass.find(key);
    return it == slot.byClass.end() ? m_none : it->second;
  }
  void clear() { m_slots.clear(); }

private:
  struct Slot
  {
    // Identifies the list the slot was built from; compared by pointer and not dereferenced by the
    // index.
    MemberDef *first = nullptr;
    // Number of list entries already classified, and thus the next position to read.
    uint seen = 0;
    std::unordered_map<std::string, std::vector<uint>> byClass;
  };
  std::unordered_map<const MemberName *, Slot> m_slots;
  // Stays empty; it gives positions() something to refer to when a class has no member of the
  // name.
  std::vector<uint> m_none;
};

MemberClassIndex &memberIndex()
{
  // One index shared by the lookups of a pass. findMemberDocumentation clears it before and after,
  // because it is keyed by MemberName addresses that may not outlive the pass.
  static MemberClassIndex index;
  return index;
}

std::vector<ArgumentList *> listsOf(const ArgumentLists *lists)
{
  // The pointers are borrowed from the lists passed in, so the vector is usable only as long as
  // those lists live. A null argument gives an empty vector.
  std::vector<ArgumentList *> v;
  if (lists)
    for (const auto &al : *lists)
      v.push_back(al.get());
  return v;
}

MemberType memberTypeOf(MethodTypes mtype)
{
  switch (mtype)
  {
  case Signal:
    return MemberType_Signal;
  case Slot:
    return MemberType_Slot;
  case DCOP:
    return MemberType_DCOP;
  default:
    return MemberType_Function;
  }
}

/** The parts of one declaration while it is matched. */
struct Decl
{
  EntryNav *nav = nullptr;
  Entry *root = nullptr;
  // Filled in stages by findMember: parseFuncDecl splits the text, computeScope corrects scopeName
  // and sets funcSpec, and then scopeName is divided into className and namespaceName. After that
  // funcDecl is built anew from the parts, so its meaning depends on the stage.
  QCString funcDecl, scopeName, className, namespaceName, funcType, funcName, funcArgs,
      funcTempList, exceptions, funcSpec;
  // isRelated is set for any entry that names a class in its relates field, isMemberOf in addition
  // when the relation is MemberOf. isFunc tells that the argument list is kept apart from
  // funcDecl.
  bool isRelated = false, isMemberOf = false, isFriend = false, isFunc = false, overloaded = false;

  /** The declaration as warnings show it. */
  QCString fullDecl() const
  {
    QCString s = funcDecl;
    // For a function, findMember leaves the arguments out of funcDecl, so they are added here from
    // the parsed list; otherwise funcDecl already ends in its arguments.
    if (isFunc) s += argListToString(root->argList.get(), true);
    return s;
  }
  bool inObjCImplementation() const
  {
    return nav->parent() && nav->parent()->section() == Entry::OBJCIMPL_SEC;
  }
};

void localObjCMethod(Decl &d)
{
  const bool extractLocalMethods = Config_getBool("EXTRACT_LOCAL_METHODS");
  Entry *root = d.root;
  // With EXTRACT_LOCAL_METHODS off, or with an unknown class, the method is dropped without a
  // warning: a method found only in the implementation is nothing unusual in Objective-C.
  ClassDef *cd = extractLocalMethods ? getClass(d.scopeName) : nullptr;
  if (cd == nullptr) return;
  Debug::print(Debug::FindMembers, 0,
               "4. Local objective C method %s\n  scopeName=%s className=%s\n",
               traceText(root->name), traceText(d.scopeName), traceText(d.className));
  auto *md = new MemberDef(root->fileName, root->startLine, root->startColumn, d.funcType,
                           d.funcName, d.funcArgs, d.exceptions, root->protection, root->virt,
                           root->stat, Member, MemberType_Function, nullptr, root->argList.get());
  md->setTagInfo(d.nav->tagInfo());
  md->setLanguage(root->lang);
  md->setId(root->id);
  md->makeImplementationDetail();
  md->setMemberClass(cd);
  md->setDefinition(d.funcDecl);
  md->enableCallGraph(root->callGraph);
  md->enableCallerGraph(root->callerGraph);
  md->setDocumentation(root->doc, root->docFile, root->docLine);
  md->setBriefDescription(root->brief, root->briefFile, root->briefLine);
  md->setInbodyDocumentation(root->inbodyDocs, root->inbodyFile, root->inbodyLine);
  // Documentation on a prototype counts as that of the declaration, any other as that of the
  // definition. The two calls here must stay consistent with each other.
  md->setDocsForDefinition(!root->proto);
  md->setPrototype(root->proto);
  md->addSectionsToDefinition(root->anchors.get());
  md->setBodySegment(root->bodyLine, root->endBodyLine);
  md->setBodyDef(d.nav->fileDef());
  md->setMemberSpecifiers(root->spec);
  md->setMemberGroupId(root->mGrpId);
  cd->insertMember(md);
  cd->insertUsedFile(root->fileName);
  md->setRefItems(root->sli.get());
  // Enters the member by name as well, so that later entries of this name can find it through the
  // dictionary and not just through the class.
  addToMemberName(Quorvex::memberNameSDict, root->name, md);
}

/** The text of the warning for a class member that nothing matched. */
QCString unmatchedMemberText(const Decl &d, MemberName *mn, const std::vector<uint> &candidatePos,
                             int noMatchCount)
{
  Entry *root = d.root;
  QCString warnMsg = "no ";
  // The count is of members of this name that belong to other classes. With two or more of them
  // the text becomes "no uniquely matching class member found".
  if (noMatchCount > 1) warnMsg += "uniquely ";
  warnMsg += "matching class member found for \n";
  if (root->tArgLists)
  {
    for (const auto &al : *root->tArgLists)
    {
      warnMsg += "  template ";
      warnMsg += tempArgListToString(al.get(), root->lang);
      warnMsg += "\n";
    }
  }
  warnMsg += "  ";
  warnMsg += d.fullDecl();
  warnMsg += "\n";
  if (!candidatePos.empty())
  {
    warnMsg += "Possible candidates:\n";
    // The candidates are positions in mn, so the list must not have been changed other than by
    // appending since they were collected.
    for (uint pos : candidatePos)
    {
      MemberDef *md = mn->at(pos);
      ClassDef *cd = md->getClassDef();
      if (md->templateArguments())
      {
        warnMsg += "  'template ";
        warnMsg += tempArgListToString(md->templateArguments(), root->lang);
        warnMsg += "\n";
      }
      warnMsg += "  ";
      QCString type = md->typeString();
      if (!type.isEmpty())
      {
        warnMsg += type;
        warnMsg += " ";
      }
      QCString qScope = cd ? cd->qualifiedNameWithTemplateParameters() : QCString();
      if (!qScope.isEmpty()) warnMsg += qScope + "::" + md->name();
      warnMsg += md->argsString();
      if (noMatchCount > 1)
        warnMsg +=
            "' at line " + QCString().setNum(md->getDefLine()) + " of file " + md->getDefFileName();
      warnMsg += "\n";
    }
  }
  return warnMsg;
}

/** Compares the member \a md of \a cd with the entry; true on a match. A partial
 *  specialisation of the member is added to \a cd and sets \a done. */
bool matchesClassMember(Decl &d, MemberDef *md, ClassDef *cd, bool &done)
{
  Entry *root = d.root;
  FileDef *fd = d.nav->fileDef();
  // Builds the declaration's template lists: those of the class, then the member's own as the last
  // one. The definition's lists must come in the same order, because they are paired by index. For
  // a template f in a class template A, both sides have two lists.
  std::vector<ArgumentList *> declTemplArgs;
  cd->getTemplateParameterLists(declTemplArgs);
  if (md->templateArguments()) declTemplArgs.push_back(md->templateArguments());
  std::vector<ArgumentList *> defTemplArgs = listsOf(root->tArgLists.get());
  ArgumentList *mdAl = md->argumentList();

  // T of the class template and U of "template<class U> void A<U>::f(U)" compare equal
  std::unique_ptr<ArgumentList> argList;
  // Parameters can be renamed only when both sides have equally many lists. Otherwise, or for a
  // member without an argument list, argList stays null and the declared arguments are compared as
  // they stand.
  if (!declTemplArgs.empty() && declTemplArgs.size() == defTemplArgs.size() && mdAl)
  {
    argList = std::make_unique<ArgumentList>();
    substituteTemplatesInArgList(declTemplArgs, defTemplArgs, mdAl, argList.get());
  }
  ArgumentList *cmpAl = argList ? argList.get() : mdAl;
  Debug::print(Debug::FindMembers, 0, "5. matching `%s'<=>`%s' className=%s namespaceName=%s\n",
               traceText(argListToString(cmpAl, true)),
               traceText(argListToString(root->argList.get(), true)), traceText(d.className),
               traceText(d.namespaceName));

  // Variables and typedefs match on name and class alone. Without a declared argument list an
  // entry with no arguments matches too; in the remaining cases the argument lists decide. The
  // entry's argList is dereferenced here, so it has to exist.
  bool matching = md->isVariable() || md->isTypedef() ||
                  (mdAl == nullptr && root->argList->empty()) ||
                  matchArguments2(md->getClassDef(), md->getFileDef(), cmpAl, cd, fd,
                                  root->argList.get(), true);
  // an Objective-C instance variable is never the target of a method
  if (md->getLanguage() == SrcLangExt_ObjC && md->isVariable() &&
      root->section == Entry::FUNCTION_SEC)
    matching = false;
  bool hasTempLists = root->tArgLists && !root->tArgLists->empty();
  if (md->templateArguments() && hasTempLists)
  {
    // the definition's type has no "static" and may name the class ("RE2::Arg" for "Arg")
    QCString declType = md->typeString();
    declType.stripPrefix("static ");
    // Function templates may be overloaded on return type or on their number of template
    // parameters, which equal arguments do not reveal: "template<class T> T *get(int)" and
    // "template<class T> T &get(int)" differ in the type only. So the last template list and the
    // type are compared as well.
    if (md->templateArguments()->count() != root->tArgLists->back()->count() ||
        withoutOwnQualification(cd, declType) != withoutOwnQualification(cd, d.funcType))
      matching = false;
  }
  Debug::print(Debug::FindMembers, 0, "6. match results of matchArguments2 = %d\n", matching);

  if (argList)
  {
    if (matching)
    {
      // The member takes over the definition's parameter names together with the arguments
      // rewritten to use them. Both must change together, or a signature with U would be shown
      // under a template list declaring T. argList is empty after the move.
      md->setDefinitionTemplateParameterLists(root->tArgLists.get());
      md->setArgumentList(std::move(argList));
    }
    else if (!d.funcTempList.isEmpty() && isSpecialization(declTemplArgs, defTemplArgs))
    {
      // a partial specialisation of the member: a member of its own
      root->protection = md->protection();
      addMethodToClass(d.nav, cd, md->name(), d.isFriend);
      // Makes findClassMember return at once. The function still returns false, since the entry
      // was not merged into md but became a member itself.
      done = true;
    }
  }
  return matching;
}

/** Case of a member of a class: the members of that name and class are tried in order. */
void findClassMember(Decl &d, MemberName *mn)
{
  // When set, the fallbacks further down that accept a lone candidate or an equal argument text
  // are skipped, and a mismatch ends in the warning.
  const bool strictProtoMatching = Config_getBool("STRICT_PROTO_MATCHING");
  Entry *root = d.root;
  FileDef *fd = d.nav->fileDef();
  Debug::print(Debug::FindMembers, 0, "2. member name exists (%d members with this name)\n",
               mn->count());
  NamespaceDef *nd = d.namespaceName.isEmpty() ? nullptr : getResolvedNamespace(d.namespaceName);
  // May be null, for instance when the scope cannot be resolved from this file. The loops below
  // then compare class names as text.
  ClassDef *scopeCd = findClassDefinition(fd, nd, d.scopeName);

  std::string key = classKey(d.className);
  // A copy, not a reference: the vector may be merged with a second one below, and the index must
  // not be altered by that.
  std::vector<uint> tried = memberIndex().positions(mn, key);
  if (scopeCd && classKey(scopeCd->name()) != key)
  {
    // reached through a typedef: its members are listed under the class's own name
    const std::vector<uint> &more = memberIndex().positions(mn, classKey(scopeCd->name()));
    std::vector<uint> merged;
    // Both inputs are sorted and share no position, since a member is filed under one key. Merging
    // keeps list order, so the first match is the same as in a walk over the whole list: {0, 4}
    // and {2} give {0, 2, 4}.
    std::merge(tried.begin(), tried.end(), more.begin(), more.end(), std::back_inserter(merged));
    tried.swap(merged);
  }

  int count = 0, noMatchCount = 0;
  for (uint pos : tried)
  {
    MemberDef *md = mn->at(pos);
    ClassDef *cd = md->getClassDef();
    Debug::print(Debug::FindMembers, 0,
                 "3. member definition found, scope needed=`%s' scope=`%s' args=`%s' "
                 "fileName=%s\n",
                 traceText(d.scopeName), cd ? traceText(cd->name()) : "<none>",
                 traceText(md->argsString()), traceText(root->fileName));
    if (cd == nullptr) continue;
    // The class the scope stands for is settled per member: the resolved one if there is one, else
    // the member's own class if its name without anonymous namespaces equals the scope. If neither
    // applies, tcd stays null and the member is passed over.
    ClassDef *tcd = scopeCd;
    if (tcd == nullptr && stripAnonymousNamespaceScope(cd->name()) == d.scopeName) tcd = cd;
    if (tcd != cd)
    {
      noMatchCount++;
      continue;
    }
    Debug::print(Debug::FindMembers, 0, "4. class definition %s found\n", traceText(cd->name()));
    bool done = false;
    bool matching = matchesClassMember(d, md, cd, done);
    // Must come before the test of matching, which is false for a partial specialisation; going on
    // would try further members and end in a warning for an entry already dealt with.
    if (done) return;
    if (matching)
    {
      // The first match gets the documentation and ends the search, so the order of the positions
      // decides between several members that would match.
      addMemberDocs(d.nav, md, d.funcDecl, nullptr, d.overloaded);
      count++;
      break;
    }
  }
  if (count != 0) return;
  // A method in an Objective-C implementation that matches no declared one is taken as local to
  // the implementation, and no warning is given.
  if (d.inObjCImplementation())
  {
    localObjCMethod(d);
    return;
  }
  // A friend class that matched nothing is dropped silently, as it documents no function that
  // could be missing.
  if (d.isFriend && d.funcType == "class") return;

  // A second, more lenient round: the class need only pass rightScopeMatch, and arguments are
  // compared as text. The candidates collected here also fill the warning if nothing is accepted.
  std::vector<uint> candidatePos;
  MemberDef *exactMd = nullptr, *uniqueMd = nullptr;
  QCString entryArgs = argListToString(root->argList.get(), true, false);
  // Walks the index's own vector. The body must therefore not call positions() for this name, and
  // it returns as soon as it has added a member.
  for (uint pos : memberIndex().positions(mn, key))
  {
    MemberDef *md = mn->at(pos);
    ClassDef *ccd = md->getClassDef();
    if (ccd == nullptr || !rightScopeMatch(ccd->name(), d.className)) continue;
    candidatePos.push_back(pos);
    // A definition with no more template parameters than the candidate counts as its
    // specialisation. "template<> void A::f<int>(int)" has 0 parameters against the 1 of
    // "template<class T> void f(T)", and 0 <= 1 holds.
    if (root->tArgLists && !root->tArgLists->empty() && md->templateArguments() &&
        root->tArgLists->back()->count() <= md->templateArguments()->count())
    {
      // a specialisation written outside the class has its declaration's protection
      root->protection = md->protection();
      addMethodToClass(d.nav, ccd, md->name(), d.isFriend);
      return;
    }
    bool exact = QCString(md->argsString()) == entryArgs;
    Debug::print(Debug::FindMembers, 0, "7. new candidate className=%s scope=%s args=%s %s\n",
                 traceText(d.className), traceText(ccd->name()), traceText(md->argsString()),
                 exact ? "exact match" : "no match");
    // Later candidates overwrite earlier ones, so the last exact match wins. uniqueMd is
    // meaningful only when there was a single candidate, and is used only then.
    if (exact) exactMd = md;
    uniqueMd = md;
  }
  if (!strictProtoMatching)
  {
    // A lone candidate takes the documentation even if its arguments differ: text written for
    // "f(long)" goes to the only "f(int)" of the class.
    if (candidatePos.size() == 1 && uniqueMd)
    {
      addMemberDocs(d.nav, uniqueMd, d.funcDecl, nullptr, d.overloaded);
      return;
    }
    // With several candidates a guess would be arbitrary, so one is accepted only if its argument
    // text equals that of the entry.
    if (candidatePos.size() > 1 && exactMd)
    {
      addMemberDocs(d.nav, exactMd, d.funcDecl, nullptr, d.overloaded);
      return;
    }
  }
  // The index gave only the members of classes with the entry's local class name; the warning
  // counts every member of that name in another class, so it tells whether the name was
  // unique.
  noMatchCount = 0;
  // Walks the full list where the index gave a selection. This costs time for common names, but is
  // done only when a warning is due.
  for (MemberDef *md : *mn)
  {
    ClassDef *cd = md ? md->getClassDef() : nullptr;
    if (cd == nullptr) continue;
    ClassDef *tcd = scopeCd;
    if (tcd == nullptr && stripAnonymousNamespaceScope(cd->name()) == d.scopeName) tcd = cd;
    // Uses the same choice of class as the matching loop, so a member of the wanted class whose
    // arguments did not fit is not counted.
    if (tcd != cd) noMatchCount++;
  }
  // the declarations are text, never a format: they may hold "%"
  warn_simple(root->fileName, root->startLine,
              unmatchedMemberText(d, mn, candidatePos, noMatchCount).data());
}

/** Case of an explicit specialisation of a member of a known class. */
void addMemberSpecialization(Decl &d, MemberName *mn)
{
  Entry *root = d.root;
  ClassDef *cd = getClass(d.scopeName);
  if (cd == nullptr) return;
  // Looks for the first member of this name in the class, whose protection the specialisation
  // inherits: written outside the class, "template<> void A<int>::f()" has no access section of
  // its own. If there is none, the entry's protection is used.
  MemberDef *declMd = nullptr;
  for (MemberDef *md : *mn)
  {
    if (md->getClassDef() == cd)
    {
      declMd = md;
      break;
    }
  }
  // An empty list rather than a null pointer, in keeping with "template<>", which declares no
  // parameters.
  ArgumentList noTemplateArgs;
  auto *md = new MemberDef(root->fileName, root->startLine, root->startColumn, d.funcType,
                           d.funcName, d.funcArgs, d.exceptions,
                           declMd ? declMd->protection() : root->protection, root->virt, root->stat,
                           Member, MemberType_Function, &noTemplateArgs, root->argList.get());
  md->setTagInfo(d.nav->tagInfo());
  md->setLanguage(root->lang);
  md->setId(root->id);
  md->setMemberClass(cd);
  md->setTemplateSpecialization(true);
  md->setTypeConstraints(root->typeConstr.get());
  md->setDefinition(d.funcDecl);
  md->enableCallGraph(root->callGraph);
  md->enableCallerGraph(root->callerGraph);
  md->setDocumentation(root->doc, root->docFile, root->docLine);
  md->setInbodyDocumentation(root->inbodyDocs, root->inbodyFile, root->inbodyLine);
  md->setDocsForDefinition(!root->proto);
  md->setPrototype(root->proto);
  md->addSectionsToDefinition(root->anchors.get());
  md->setBodySegment(root->bodyLine, root->endBodyLine);
  md->setBodyDef(d.nav->fileDef());
  md->setMemberSpecifiers(root->spec);
  md->setMemberGroupId(root->mGrpId);
  // Done after the loop over the list has ended. Appending leaves positions already indexed valid,
  // and the next positions() call picks up the new one.
  mn->append(md);
  cd->insertMember(md);
  md->setRefItems(root->sli.get());
}

/** Case of an \\overload block for a name whose members all belong to one class. */
void addOverload(Decl &d, MemberName *mn)
{
  Entry *root = d.root;
  // The first member sets the class and the rest must agree by class name. A null member or one
  // without a class ends the function with nothing added, so an overload block for a name that is
  // also a global member creates no member here.
  ClassDef *cd = nullptr;
  QCString className;
  for (MemberDef *md : *mn)
  {
    ASSERT(md);
    if (md == nullptr) return;
    ClassDef *mcd = md->getClassDef();
    ASSERT(mcd);
    if (mcd == nullptr) return;
    if (cd == nullptr)
    {
      cd = mcd;
      className = mcd->name();
    }
    else if (mcd->name() != className)
    {
      return; // members of different classes: the overload has no one place
    }
  }
  if (cd == nullptr) return;
  // The name is put together with its class so that template lists belonging to the class can be
  // told from the one of the function itself.
  ArgumentList *tArgList =
      getTemplateArgumentsFromName(cd->name() + "::" + d.funcName, root->tArgLists.get());
  auto *md =
      new MemberDef(root->fileName, root->startLine, root->startColumn, d.funcType, d.funcName,
                    d.funcArgs, d.exceptions, root->protection, root->virt, root->stat, Related,
                    memberTypeOf(root->mtype), tArgList, root->argList.get());
  md->setTagInfo(d.nav->tagInfo());
  md->setLanguage(root->lang);
  md->setId(root->id);
  md->setTypeConstraints(root->typeConstr.get());
  md->setMemberClass(cd);
  md->setDefinition(d.funcDecl);
  md->enableCallGraph(root->callGraph);
  md->enableCallerGraph(root->callerGraph);
  // The general overload text comes first and the block's own documentation follows as a new
  // paragraph, so a block without text still explains the member.
  QCString doc = getOverloadDocs();
  doc += "<p>";
  doc += root->doc;
  md->setDocumentation(doc, root->docFile, root->docLine);
  md->setInbodyDocumentation(root->inbodyDocs, root->inbodyFile, root->inbodyLine);
  md->setDocsForDefinition(!root->proto);
  md->setPrototype(root->proto);
  md->addSectionsToDefinition(root->anchors.get());
  md->setBodySegment(root->bodyLine, root->endBodyLine);
  md->setBodyDef(d.nav->fileDef());
  md->setMemberSpecifiers(root->spec);
  md->setMemberGroupId(root->mGrpId);
  mn->append(md);
  cd->insertMember(md);
  cd->insertUsedFile(root->fileName);
  md->setRefItems(root->sli.get());
}

/** Case of a function (or macro) documented as related to a class. */
void addRelatedFunction(Decl &d)
{
  Entry *root = d.root;
  Debug::print(Debug::FindMembers, 0, "2. related function\n  scopeName=%s className=%s\n",
               traceText(d.scopeName), traceText(d.className));
  // Needed by the warning below and by the comparison with scope names, both of which use
  // className. It is empty when the scope was taken for a namespace.
  if (d.className.isEmpty()) d.className = root->relates;
  ClassDef *cd = getClass(d.scopeName);
  if (cd == nullptr)
  {
    warn_undoc(root->fileName, root->startLine,
               "class `%s' for related function `%s' is not documented.", d.className.data(),
               d.funcName.data());
    return;
  }
  // A macro is recognised by name alone: the first define called funcName decides that the entry
  // describes a macro and not a function.
  MemberDef *mdDefine = nullptr;
  if (MemberName *fmn = Quorvex::functionNameSDict->find(d.funcName))
  {
    for (MemberDef *md : *fmn)
    {
      if (md->isDefine())
      {
        mdDefine = md;
        break;
      }
    }
  }
  bool isDefine = mdDefine != nullptr;
  FileDef *fd = d.nav->fileDef();

  MemberName *mn = Quorvex::memberNameSDict->find(d.funcName);
  // Holds a newly made name list until it is filled. With no list there was nothing to search, so
  // found stays false and the list reaches the dictionary at the end of the block below.
  std::unique_ptr<MemberName> newMn;
  bool found = false;
  if (mn == nullptr)
  {
    newMn = std::make_unique<MemberName>(d.funcName);
    mn = newMn.get();
  }
  else
  {
    for (MemberDef *md : *mn)
    {
      Definition *scope = md->getOuterScope();
      // An existing member is reused only if both its scope name and its arguments fit. It then
      // receives the documentation and no second member is made, so several blocks for one related
      // function end up together.
      if (scope && scope->name() == d.className &&
          matchArguments2(scope, md->getFileDef(), md->argumentList(), cd, fd, root->argList.get(),
                          true))
      {
        addMemberDocs(d.nav, md, d.funcDecl, nullptr, d.overloaded);
        found = true;
        break;
      }
    }
  }

  if (!found)
  {
    MemberType mtype = isDefine ? MemberType_Define : memberTypeOf(root->mtype);
    if (isDefine)
    {
      // the macro is shown with the class from now on
      mdDefine->setHidden(true);
      // The declaration is rebuilt from the macro: for a macro MAX, funcDecl becomes "#define
      // MAX", and the arguments are those of the macro's definition, not of the documentation
      // block.
      d.funcType = "#define";
      d.funcArgs = mdDefine->argsString();
      d.funcDecl = d.funcType + " " + d.funcName;
    }
    // The last list belongs to the function itself; those before it belong to enclosing templates.
    const ArgumentList *tal =
        root->tArgLists && !root->tArgLists->empty() ? root->tArgLists->back().get() : nullptr;
    // An entry marked as MemberOf is created as Foreign and loses its static flag, any other as
    // Related. The argument list is passed only if there are arguments in text form, so that a
    // related variable does not get an empty "()" list.
    auto *md = new MemberDef(root->fileName, root->startLine, root->startColumn, d.funcType,
                             d.funcName, d.funcArgs, d.exceptions, root->protection, root->virt,
                             root->stat && !d.isMemberOf, d.isMemberOf ? Foreign : Related, mtype,
                             tal, d.funcArgs.isEmpty() ? nullptr : root->argList.get());
    // Carries the macro's replacement text over, since the entry's documentation block does not
    // hold it.
    if (isDefine) md->setInitializer(mdDefine->initializer());
    md->setDefinitionTemplateParameterLists(root->tArgLists.get());
    md->setTagInfo(d.nav->tagInfo());

    bool bodyFound = false;
    if (root->bodyLine == -1)
    {
      // a declaration only: the body is that of the file member it stands for
      if (MemberName *rmn = Quorvex::functionNameSDict->find(d.funcName))
      {
        for (MemberDef *rmd : *rmn)
        {
          // Overloads share the name, so the arguments must fit before a body is taken over. The
          // first fitting function is used.
          if (matchArguments2(rmd->getOuterScope(), rmd->getFileDef(), rmd->argumentList(), cd, fd,
                              root->argList.get(), true))
          {
            md->setBodySegment(rmd->getStartBodyLine(), rmd->getEndBodyLine());
            md->setBodyDef(rmd->getBodyDef());
            bodyFound = true;
            break;
          }
        }
      }
    }
    // Covers both an entry with a body of its own and a declaration for which no function was
    // found; the latter passes on the -1.
    if (!bodyFound)
    {
      md->setBodySegment(root->bodyLine, root->endBodyLine);
      md->setBodyDef(fd);
    }
    md->setMemberClass(cd);
    md->setMemberSpecifiers(root->spec);
    md->setDefinition(d.funcDecl);
    md->enableCallGraph(root->callGraph);
    md->enableCallerGraph(root->callerGraph);
    md->setDocumentation(root->doc, root->docFile, root->docLine);
    md->setInbodyDocumentation(root->inbodyDocs, root->inbodyFile, root->inbodyLine);
    md->setDocsForDefinition(!root->proto);
    md->setPrototype(root->proto);
    md->setBriefDescription(root->brief, root->briefFile, root->briefLine);
    md->addSectionsToDefinition(root->anchors.get());
    md->setMemberGroupId(root->mGrpId);
    md->setLanguage(root->lang);
    md->setId(root->id);
    mn->append(md);
    cd->insertMember(md);
    cd->insertUsedFile(root->fileName);
    md->setRefItems(root->sli.get());
    if (root->relatesType == Duplicate) md->setRelatedAlso(cd);
    // Group membership is added here for functions only; a macro is left out.
    if (!isDefine) addMemberToGroups(root, md);
    // The dictionary gets the list after the member was appended, and release() hands over the
    // pointer so that it is not deleted on return.
    if (newMn) Quorvex::memberNameSDict->append(d.funcName, newMn.release());
  }

  // With relatesType Duplicate the function belongs to its file or namespace as well, so the
  // global member is looked up whether or not a related member already existed. The warning
  // concerns this second place only; the class part is already done.
  if (root->relatesType == Duplicate &&
      !findGlobalMember(d.nav, d.namespaceName, d.funcType, d.funcName, d.funcTempList, d.funcArgs,
                        d.funcDecl))
    warn(root->fileName, root->startLine,
         "Cannot determine file/namespace for relatedalso function\n%s", d.fullDecl().data());
}

/** Repeatedly strips the leading specifiers of \a decl; some become bits of the entry. */
void stripLeadingSpecifiers(Decl &d)
{
  // Specifiers may come in any order, so rounds are repeated until one strips nothing. "virtual
  // inline void f()" loses "virtual " in the first round and "inline " in the second, and the
  // third ends the loop.
  bool done;
  do
  {
    done = true;
    if (d.funcDecl.stripPrefix("friend "))
    {
      d.isFriend = true;
      done = false;
    }
    if (d.funcDecl.stripPrefix("inline "))
    {
      d.root->spec |= Entry::Inline;
      done = false;
    }
    if (d.funcDecl.stripPrefix("explicit "))
    {
      d.root->spec |= Entry::Explicit;
      done = false;
    }
    if (d.funcDecl.stripPrefix("mutable "))
    {
      d.root->spec |= Entry::Mutable;
      done = false;
    }
    // Removed from the text without setting a bit in the entry's specifiers.
    if (d.funcDecl.stripPrefix("virtual ")) done = false;
  } while (!done);
}

/** Works out the scope the declaration belongs to (steps that only read the model). */
void computeScope(Decl &d)
{
  Entry *root = d.root;
  if (!root->relates.isEmpty())
  {
    d.isRelated = true;
    d.isMemberOf = root->relatesType == MemberOf;
    // If relates is no class by itself, it may be one nested in the scope written in the
    // declaration, so both are merged; otherwise relates replaces that scope altogether.
    if (getClass(root->relates) == nullptr && !d.scopeName.isEmpty())
      d.scopeName = mergeScopes(d.scopeName, root->relates);
    else
      d.scopeName = root->relates;
  }

  EntryNav *parent = d.nav->parent();
  // An entry written inside a named scope has its name completed by that scope. A related one is
  // excluded, because its scope comes from the relates field and not from where it is written.
  if (root->relates.isEmpty() && parent &&
      ((parent->section() & Entry::SCOPE_MASK) || parent->section() == Entry::OBJCIMPL_SEC) &&
      !parent->name().isEmpty())
  {
    // Inside N, a member of "A" is tried as "N::A" first, and that name is taken only if such a
    // class or namespace exists. With an empty scope the joined name would be "N::", hence the
    // test before the lookup.
    QCString joinedName = parent->name() + "::" + d.scopeName;
    if (!d.scopeName.isEmpty() &&
        (getClass(joinedName) || Quorvex::namespaceSDict->find(joinedName)))
      d.scopeName = joinedName;
    else
      d.scopeName = mergeScopes(parent->name(), d.scopeName);
  }
  else if (FileDef *fd = d.nav->fileDef())
  {
    // Outside a named scope the using directives of the file may complete it. Only a joined name
    // that is itself a known namespace counts, and the first one found ends the search.
    if (NamespaceSDict *fnl = fd->getUsedNamespaces())
    {
      for (NamespaceDef *fnd : *fnl)
      {
        QCString joinedName = fnd->name() + "::" + d.scopeName;
        if (Quorvex::namespaceSDict->find(joinedName))
        {
          d.scopeName = joinedName;
          break;
        }
      }
    }
  }

  // Takes template arguments off the scope, as class lookups use the plain name, and collects them
  // in funcSpec. What remains there later decides the path in findMember: a non-empty funcSpec
  // leads to addMemberSpecialization, an empty one to findClassMember.
  d.scopeName =
      stripTemplateSpecifiersFromScope(removeRedundantWhiteSpace(d.scopeName), false, &d.funcSpec);
  // only the "template<>" of an explicit member specialisation keeps the specifier
  if (!(root->tArgLists && !root->tArgLists->empty() && root->tArgLists->front()->empty()))
    d.funcSpec.resize(0);
}

} // namespace

// Resolves the name as seen from the namespace and file given. A null result is possible, and
// findClassMember then falls back on comparing names.
ClassDef *findClassDefinition(FileDef *fd, NamespaceDef *nd, const char *scopeName)
{
  return getResolvedClass(nd, fd, scopeName, nullptr, nullptr, true, true);
}

// Compares only the shape of the lists, not the names in them. Declared <T>,<U> against <X>,<Y> is
// no specialisation, against <X>,<> it is. A missing or null list counts as a difference, while
// surplus lists on the second side are ignored.
bool isSpecialization(const std::vector<ArgumentList *> &srcTempArgLists,
                      const std::vector<ArgumentList *> &dstTempArgLists)
{
  for (size_t i = 0; i < srcTempArgLists.size(); i++)
  {
    if (i >= dstTempArgLists.size()) return true;
    ArgumentList *sal = srcTempArgLists[i], *dal = dstTempArgLists[i];
    if (sal == nullptr || dal == nullptr || sal->count() != dal->count()) return true;
  }
  return false;
}

// Replaces whole identifiers only. With T declared and X in the definition, "const T &" becomes
// "const X &", but "TT" or "T1" stays as it is. Names pair up by list and by position in the list.
QCString substituteTemplatesInString(const std::vector<ArgumentList *> &srcTempArgLists,
                                     const std::vector<ArgumentList *> &dstTempArgLists,
                                     const QCString &src)
{
  QCString dst;
  const char *s = src.data();
  int len = (int)src.length();
  // p is the reading position, copied the end of the last identifier dealt with. The text between
  // them is not yet in dst and is added unchanged before the next identifier.
  int p = 0, copied = 0;
  while (p < len)
  {
    if (!isIdentStart(s[p]))
    {
      p++;
      continue;
    }
    int start = p;
    while (p < len && isIdChar(s[p]))
      p++;
    dst += src.mid((uint)copied, (uint)(start - copied));
    copied = p;
    QCString name = src.mid((uint)start, (uint)(p - start));
    bool found = false;
    for (size_t i = 0; i < srcTempArgLists.size() && i < dstTempArgLists.size() && !found; i++)
    {
      ArgumentList *sal = srcTempArgLists[i], *dal = dstTempArgLists[i];
      if (sal == nullptr || dal == nullptr) continue;
      for (uint j = 0; j < sal->count() && j < dal->count() && !found; j++)
      {
        Argument *sa = sal->at(j), *da = dal->at(j);
        // A parameter may have its name still joined to its type, as in type "class X" with an
        // empty name. It is split into type "class" and name "X". This changes the caller's list
        // for good, so the next call finds it already split.
        if (da->name.isEmpty())
        {
          if (da->type.left(6) == "class ")
          {
            da->name = da->type.mid(6).stripWhiteSpace();
            da->type = "class";
          }
          else if (da->type.left(9) == "typename ")
          {
            da->name = da->type.mid(9).stripWhiteSpace();
            da->type = "typename";
          }
        }
        // A parameter left unnamed in the definition offers no replacement, so the declared name
        // is kept instead of being erased.
        if (name == templateParamName(sa) && !da->name.isEmpty())
        {
          dst += da->name;
          found = true;
        }
      }
    }
    if (!found) dst += name;
  }
  // Adds what follows the last identifier, such as " &". Without any identifier this is the whole
  // of src.
  dst += src.mid((uint)copied, (uint)(len - copied));
  return dst;
}

// Appends to dst, which should therefore start empty. Each argument is copied first and then only
// its type and array part are rewritten; src itself is left unchanged.
void substituteTemplatesInArgList(const std::vector<ArgumentList *> &srcTempArgLists,
                                  const std::vector<ArgumentList *> &dstTempArgLists,
                                  const ArgumentList *src, ArgumentList *dst)
{
  for (const auto &sa : *src)
  {
    auto da = std::make_unique<Argument>(*sa);
    da->type = substituteTemplatesInString(srcTempArgLists, dstTempArgLists, sa->type);
    da->array = substituteTemplatesInString(srcTempArgLists, dstTempArgLists, sa->array);
    dst->append(std::move(da));
  }
  // These belong to the list and not to an argument, so the loop does not carry them over. Without
  // them the copy made for "f() const" would look like that of "f()", and the two overloads could
  // not be told apart.
  dst->constSpecifier = src->constSpecifier;
  dst->volatileSpecifier = src->volatileSpecifier;
  dst->pureSpecifier = src->pureSpecifier;
  dst->refQualifier = src->refQualifier;
  dst->trailingReturnType =
      substituteTemplatesInString(srcTempArgLists, dstTempArgLists, src->trailingReturnType);
}

void findMember(EntryNav *rootNav, QCString funcDecl, bool overloaded, bool isFunc)
{
  const bool hideScopeNames = Config_getBool("HIDE_SCOPE_NAMES");
  Entry *root = rootNav->entry();
  Debug::print(Debug::FindMembers, 0,
               "findMember(root=%p,funcDecl=`%s',related=`%s',overload=%d,isFunc=%d mGrpId=%d "
               "tArgList=%p (#=%d) spec=%lld lang=%x\n",
               (void *)root, traceText(funcDecl), traceText(root->relates), overloaded, isFunc,
               root->mGrpId, (void *)root->tArgLists.get(),
               root->tArgLists ? (int)root->tArgLists->size() : 0, (long long)root->spec,
               (unsigned)root->lang);
  Decl d;
  d.nav = rootNav;
  d.root = root;
  d.funcDecl = funcDecl;
  d.overloaded = overloaded;
  d.isFunc = isFunc;

  // Has to run before parsing, which would otherwise meet words such as "inline" in front of the
  // type, and before the tests on isFriend below.
  stripLeadingSpecifiers(d);
  int sep;
  while ((sep = d.funcDecl.find(';')) != -1)
    d.funcDecl = (d.funcDecl.left((uint)sep) + d.funcDecl.right(d.funcDecl.length() - sep - 1))
                     .stripWhiteSpace();
  if (!d.funcDecl.isEmpty() && d.funcDecl.at(0) != ' ') d.funcDecl.prepend(" ");
  // Joins the parts of a qualified name, so that "A :: ~ A" becomes "A :: ~A", then "A ::~A" and
  // finally "A::~A".
  d.funcDecl = substitute(d.funcDecl, "~ ", "~");
  d.funcDecl = substitute(d.funcDecl, ":: ", "::");
  d.funcDecl = substitute(d.funcDecl, " ::", "::");
  d.funcDecl = d.funcDecl.stripWhiteSpace();

  // For a friend class or struct the rest of the text is the name, with no type or arguments to
  // parse: "class B" gives "B". Since the scope is not set either, it comes from the enclosing
  // entry.
  if (d.isFriend && d.funcDecl.left(6) == "class ")
    d.funcName = d.funcDecl.right(d.funcDecl.length() - 6);
  else if (d.isFriend && d.funcDecl.left(7) == "struct ")
    d.funcName = d.funcDecl.right(d.funcDecl.length() - 7);
  else
    parseFuncDecl(d.funcDecl, root->lang == SrcLangExt_ObjC, d.scopeName, d.funcType, d.funcName,
                  d.funcArgs, d.funcTempList, d.exceptions);

  // Needs the scope found by parsing, and must precede the split into namespace and class, which
  // works on the completed scope.
  computeScope(d);

  extractNamespaceName(d.scopeName, d.className, d.namespaceName, true);
  if (d.namespaceName.find('@') != -1) return; // inside an anonymous namespace

  // Puts the scope together again from its parts. For namespace N and class A it is "N::A" if the
  // entry is a related one or if no class is found as plain "A"; otherwise it is "A".
  if (!d.namespaceName.isEmpty() && d.className.isEmpty())
    d.scopeName = d.namespaceName;
  else if (!d.namespaceName.isEmpty() && !d.className.isEmpty())
    d.scopeName = (!root->relates.isEmpty() || getClass(d.className) == nullptr)
                      ? d.namespaceName + "::" + d.className
                      : d.className;
  else if (!d.className.isEmpty())
    d.scopeName = d.className;
  else
    d.scopeName.resize(0);

  // Serves the declaration text alone. Lookups go on using scopeName, which carries no template
  // arguments.
  QCString tempScopeName = d.scopeName;
  if (ClassDef *cd = getClass(d.scopeName))
  {
    if (d.funcSpec.isEmpty())
    {
      // The entry's own lists are handed over so that the class is written with the parameter
      // names of the definition rather than those of the class declaration.
      std::vector<ArgumentList *> lists = listsOf(root->tArgLists.get());
      uint index = 0;
      tempScopeName =
          cd->qualifiedNameWithTemplateParameters(root->tArgLists ? &lists : nullptr, &index);
    }
    else
    {
      // For an explicit specialisation the stripped arguments are put back: "A" and "<int>" give
      // "A<int>".
      tempScopeName = d.scopeName + d.funcSpec;
    }
  }

  // A function ends in its template arguments only, since fullDecl() adds the argument list later;
  // for anything else the arguments are part of the text.
  QCString tail = d.isFunc ? d.funcTempList : d.funcArgs;
  QCString typePart = d.funcType.isEmpty() ? QCString() : d.funcType + " ";
  // Related functions and friends are not members of the scope, so they are shown without it. For
  // type "void", scope "A<T>" and name "f" the member becomes "void A<T>::f".
  if (!d.scopeName.isEmpty() && !d.isRelated && !d.isFriend && !hideScopeNames)
    d.funcDecl = typePart + tempScopeName + "::" + d.funcName + tail;
  else
    d.funcDecl = typePart + d.funcName + tail;

  if (d.funcType == "template class" && !d.funcTempList.isEmpty()) return; // an instantiation

  Debug::print(Debug::FindMembers, 0,
               "findMember() Parse results:\n"
               "  namespaceName=`%s'\n"
               "  className=`%s`\n"
               "  funcType=`%s'\n"
               "  funcSpec=`%s'\n"
               "  funcName=`%s'\n"
               "  funcArgs=`%s'\n"
               "  funcTempList=`%s'\n"
               "  funcDecl=`%s'\n"
               "  related=`%s'\n"
               "  exceptions=`%s'\n"
               "  isRelated=%d\n"
               "  isMemberOf=%d\n"
               "  isFriend=%d\n"
               "  isFunc=%d\n\n",
               traceText(d.namespaceName), traceText(d.className), traceText(d.funcType),
               traceText(d.funcSpec), traceText(d.funcName), traceText(d.funcArgs),
               traceText(d.funcTempList), traceText(d.funcDecl), traceText(root->relates),
               traceText(d.exceptions), d.isRelated, d.isMemberOf, d.isFriend, d.isFunc);

  // The lookups below all go by name, so nothing can be done with an entry that has none.
  if (d.funcName.isEmpty())
  {
    warn(root->fileName, root->startLine, "member with no name found.");
    return;
  }
  Debug::print(Debug::FindMembers, 0, "1. funcName=`%s'\n", traceText(d.funcName));
  // a conversion operator may name its type with the class's scope
  if (d.funcName.left(9) == "operator " && !d.className.isEmpty())
    d.funcName = substitute(d.funcName, d.className + "::", "");

  MemberName *mn = nullptr;
  // The name with its template arguments is tried first, so that a member listed as "f<int>" is
  // preferred to the general "f".
  if (!d.funcTempList.isEmpty()) mn = Quorvex::memberNameSDict->find(d.funcName + d.funcTempList);
  if (mn == nullptr) mn = Quorvex::memberNameSDict->find(d.funcName);

  // The order of the cases matters. A class name leads to a member or, with funcSpec set, to a
  // specialisation; without one an overload block is tried, and then a file or namespace member.
  // Related entries skip all this even if the name is known, because a member of that name need
  // not belong to the related class.
  if (!d.isRelated && mn)
  {
    if (!d.className.isEmpty() && d.funcSpec.isEmpty())
      findClassMember(d, mn);
    else if (!d.className.isEmpty())
      addMemberSpecialization(d, mn);
    else if (d.overloaded)
      addOverload(d, mn);
    else if (!findGlobalMember(rootNav, d.namespaceName, d.funcType, d.funcName, d.funcTempList,
                               d.funcArgs, d.funcDecl))
      warn(root->fileName, root->startLine, "Cannot determine class for function\n%s",
           d.fullDecl().data());
  }
  else if (d.isRelated && !root->relates.isEmpty())
  {
    addRelatedFunction(d);
  }
  else if (d.inObjCImplementation())
  {
    // Reached only if no member has this name yet. If one has, findClassMember makes the same call
    // after its search fails.
    localObjCMethod(d);
  }
  else if (!findGlobalMember(rootNav, d.namespaceName, d.funcType, d.funcName, d.funcTempList,
                             d.funcArgs, d.funcDecl))
  {
    if (d.className.isEmpty())
      warn(root->fileName, root->startLine, "class for member `%s' cannot be found.",
           d.funcName.data());
    else
      warn(root->fileName, root->startLine, "member `%s' of class `%s' cannot be found",
           d.funcName.data(), d.className.data());
  }
}

namespace
{

void filterMemberDocumentation(EntryNav *rootNav)
{
  Entry *root = rootNav->entry();
  Debug::print(Debug::FindMembers, 0,
               "findMemberDocumentation(): root->type=`%s' root->inside=`%s' root->name=`%s' "
               "root->args=`%s' section=%x root->spec=%lld root->mGrpId=%d\n",
               traceText(root->type), traceText(root->inside), traceText(root->name),
               traceText(root->args), (unsigned)root->section, (long long)root->spec, root->mGrpId);
  // Cleared below for function pointers and function types: their parentheses belong to the type,
  // and treating them as functions would drop the arguments from the declaration text.
  bool isFunc = true;

  if (root->relatesType == Duplicate && !root->relates.isEmpty())
  {
    // documentation for the class and for the file: first as the file's
    QCString tmp = root->relates;
    // Emptying the field makes the inner call handle the entry as an unrelated one and keeps it
    // from recursing again. The value is restored afterwards, so that the rest of this call deals
    // with the class.
    root->relates.resize(0);
    filterMemberDocumentation(rootNav);
    root->relates = tmp;
  }

  // Receives the length of the match, so i + l is the point where the type is split. The tail has
  // to be prepended to the arguments before the type is shortened, or it would be lost.
  int l = 0;
  int i = findFunctionPtr(root->type, root->lang, &l);
  if (i != -1)
  {
    // "int (*f)(int)": the declarator stays in the type, the rest goes to the arguments
    root->args.prepend(root->type.right(root->type.length() - (uint)(i + l)));
    root->type = root->type.left((uint)(i + l));
    isFunc = false;
  }
  else if (root->type.left(8) == "typedef " && root->args.find('(') != -1)
  {
    isFunc = false; // a function type
  }

  int section = root->section;
  bool compoundType = g_compoundKeywordDict.count(root->type.str()) != 0;
  if (section == Entry::MEMBERDOC_SEC)
  {
    QCString decl = root->type.isEmpty() ? root->name : root->type + " " + root->name;
    findMember(rootNav, decl + root->args + root->exception, false, isFunc);
  }
  else if (section == Entry::OVERLOADDOC_SEC)
  {
    // Only the name is passed. Without a scope in it, findMember can take the class from the
    // enclosing entry or, failing that, reach addOverload.
    findMember(rootNav, root->name, true, isFunc);
  }
  else if (section == Entry::FUNCTION_SEC ||
           (section == Entry::VARIABLE_SEC && !root->type.isEmpty() && !compoundType))
  {
    // The word "friend" is kept in the text because findMember derives isFriend from it; isFunc is
    // false as there are no arguments.
    if (root->type == "friend class" || root->type == "friend struct" ||
        root->type == "friend union")
      findMember(rootNav, root->type + " " + root->name, false, false);
    else if (root->lang == SrcLangExt_Tcl)
    {
      // A procedure defined twice was joined to the first definition when the functions were
      // built. Only one related to a class is looked up, by its name: Tcl arguments are words,
      // no declarator that could follow the name.
      if (!root->relates.isEmpty()) findMember(rootNav, root->inside + root->name, false, isFunc);
    }
    else if (root->lang == SrcLangExt_Python && root->relates.isEmpty() &&
             !(rootNav->parent() && (rootNav->parent()->section() & Entry::COMPOUND_MASK)))
    {
      // a module's function or variable was made a member with its documentation when the
      // members were built, each def its own; matching its annotation as a declaration would
      // hand a later variant's text to an earlier one, or find a type name undeclared
    }
    else if (!root->type.isEmpty())
      findMember(rootNav,
                 root->type + " " + root->inside + root->name + root->args + root->exception, false,
                 isFunc);
    else
      findMember(rootNav, root->inside + root->name + root->args + root->exception, false, isFunc);
  }
  else if (section == Entry::DEFINE_SEC && !root->relates.isEmpty())
  {
    // A macro counts as a function if it has arguments. One that is not related to a class needs
    // no matching and is passed over.
    findMember(rootNav, root->name + root->args, false, !root->args.isEmpty());
  }
  else if (section == Entry::VARIABLEDOC_SEC)
  {
    findMember(rootNav, root->name, false, false);
  }
  else if (section == Entry::EXPORTED_INTERFACE_SEC || section == Entry::INCLUDED_SERVICE_SEC)
  {
    findMember(rootNav, root->type + " " + root->name, false, false);
  }
}

} // namespace

void findMemberDocumentation(EntryNav *rootNav)
{
  // Entries left from an earlier run could refer to name lists that have since been replaced,
  // possibly at the same address, so the pass starts with an empty index.
  memberIndex().clear();
  EntryWalk walk;
  walk.wants = [](const EntryNav *nav)
  {
    // These are the sections filterMemberDocumentation handles. A new case there needs its section
    // here too, or its entries will not reach it.
    switch (nav->section())
    {
    case Entry::MEMBERDOC_SEC:
    case Entry::OVERLOADDOC_SEC:
    case Entry::FUNCTION_SEC:
    case Entry::VARIABLE_SEC:
    case Entry::VARIABLEDOC_SEC:
    case Entry::DEFINE_SEC:
    case Entry::INCLUDED_SERVICE_SEC:
    case Entry::EXPORTED_INTERFACE_SEC:
      return true;
    default:
      return false;
    }
  };
  walk.handle = filterMemberDocumentation;
  walk.skipEnumChildren = true;
  {
    // many entries look up file and namespace members of one name: index them for the pass
    GlobalMemberLookupScope lookup;
    // Must stay inside the block that holds lookup, since the index for global members is tied to
    // the lifetime of that object.
    walkEntryTree(rootNav, walk);
  }
  // Releases the memory and drops the pointers to name lists, which later passes are free to
  // change.
  memberIndex().clear();
}
