// Functions and methods: making class methods and global functions from function entries, and
// merging a global function with an earlier declaration or definition of it.

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "argmatch.h"
#include "arguments.h"
#include "classbuild.h"
#include "classdef.h"
#include "classresolve.h"
#include "collections.h"
#include "config.h"
#include "debug.h"
#include "defargs.h"
#include "entry.h"
#include "entrywalk.h"
#include "filedef.h"
#include "groupdef.h"
#include "memberdef.h"
#include "memberindex.h"
#include "membername.h"
#include "memberpasses.h"
#include "message.h"
#include "namehelpers.h"
#include "namespacedef.h"
#include "passes.h"
#include "qregexp.h"
#include "quorvex.h"
#include "textescape.h"
#include "util.h"

namespace
{

/** A parenthesised pointer or reference prefix in a type, such as "int (*" or "void (C::*". */
const QRegExp &pointerPrefix()
{
  static const QRegExp re("([a-z_A-Z0-9: ]*[ &*]+[ ]*");
  return re;
}

/** Start of the pointer prefix in \a type (its length in \a len), -1 when there is none or it
 *  lies inside a template argument list. */
int pointerPrefixOutsideTemplate(const QCString &type, int *len)
{
  int ts = type.find('<');
  int te = type.findRev('>');
  int i = pointerPrefix().match(type, 0, len);
  if (i != -1 && ts != -1 && ts < te && ts < i && i < te) return -1;
  return i;
}

/** A Tcl procedure is named by whatever word the command gave ("trim*", "a<b"); names of
 *  the other languages are declarators, whose blanks are normalised. */
bool nameAsWritten(const Entry *root)
{
  return root->lang == SrcLangExt_Tcl;
}

QCString functionName(const Entry *root, const QCString &rname)
{
  return nameAsWritten(root) ? rname : removeRedundantWhiteSpace(rname);
}

/** Python and Fortran parameters are no C declarations: the member keeps the scanner's own
 *  parameters as its declaration's (a Fortran list names the parameters, their declarations
 *  give the types), and a Python member the header as written (the C-minded blank rules would
 *  join "a: int" into "a:int"). */
void keepScannedSignature(MemberDef *md, const Entry *root)
{
  if (!hasScannedParameters(root->lang)) return;
  if (root->lang == SrcLangExt_Python) md->setArgsString(root->args);
  md->setDeclArgumentList(root->argList->deepCopy());
}

/** A VHDL parameter or result type for comparison: case and blanks do not count. */
QCString vhdlTypeKey(const QCString &type)
{
  QCString key = type.lower();
  key = substitute(key, " ", "");
  return substitute(key, "\t", "");
}

/** For the entry of a VHDL subprogram body (it has an end line), the member made for its
 *  declaration earlier in the same unit \a cd: same name and kind, same result type and the
 *  same class, mode and type for every parameter. Null when there is none. */
MemberDef *vhdlDeclarationOf(const Entry *root, ClassDef *cd, const QCString &name)
{
  if (cd->getLanguage() != SrcLangExt_VHDL || root->endBodyLine == -1) return nullptr;
  MemberName *mn = Quorvex::memberNameSDict->find(name);
  if (mn == nullptr) return nullptr;
  for (MemberDef *md : *mn)
  {
    // a declaration has no end line; a body that joined it has one
    if (md->getClassDef() != cd || md->getEndBodyLine() != -1 ||
        md->getMemberSpecifiers() != root->spec ||
        vhdlTypeKey(md->typeString()) != vhdlTypeKey(root->type))
      continue;
    const ArgumentList *al = md->argumentList();
    const ArgumentList *bl = root->argList.get();
    size_t n = al ? al->size() : 0;
    if (n != (bl ? bl->size() : 0)) continue;
    bool same = true;
    for (size_t i = 0; i < n && same; i++)
      same = vhdlTypeKey((*al)[i]->type) == vhdlTypeKey((*bl)[i]->type) &&
             vhdlTypeKey((*al)[i]->defval) == vhdlTypeKey((*bl)[i]->defval) &&
             vhdlTypeKey((*al)[i]->attrib) == vhdlTypeKey((*bl)[i]->attrib);
    if (same) return md;
  }
  return nullptr;
}

/** The body joins its declaration \a md: one member, located at the body, with the
 *  documentation of both. */
void joinVhdlBody(EntryNav *rootNav, MemberDef *md)
{
  Entry *root = rootNav->entry();
  md->setDocumentation(root->doc, root->docFile, root->docLine);
  md->setBriefDescription(root->brief, root->briefFile, root->briefLine);
  md->setInbodyDocumentation(root->inbodyDocs, root->inbodyFile, root->inbodyLine);
  md->setDocsForDefinition(true);
  md->setBodySegment(root->bodyLine, root->endBodyLine);
  md->setBodyDef(rootNav->fileDef());
  md->addSectionsToDefinition(root->anchors.get());
  md->enableCallGraph(md->hasCallGraph() || root->callGraph);
  md->enableCallerGraph(md->hasCallerGraph() || root->callerGraph);
  if (md->getGroupDef() == nullptr) addMemberToGroups(root, md);
  rootNav->changeSection(Entry::EMPTY_SEC);
}

/** What holds \a md: the enumeration for a value that lives inside it, else its class or
 *  namespace. */
const Definition *holderOf(const MemberDef *md)
{
  if (md->livesInsideEnum() && md->getEnumScope()) return md->getEnumScope();
  if (md->getClassDef()) return md->getClassDef();
  return md->getNamespaceDef();
}

} // namespace

MemberDef *sameMemberFromAnotherFile(EntryNav *rootNav, MemberNameSDict *dict,
                                     const Definition *holder, const QCString &name,
                                     MemberType mtype)
{
  const Entry *root = rootNav->entry();
  if (holder == nullptr || (root->lang != SrcLangExt_XML && root->lang != SrcLangExt_IDL))
    return nullptr;
  MemberName *mn = dict->find(name);
  if (mn == nullptr) return nullptr;
  FileDef *fd = rootNav->fileDef();
  for (MemberDef *md : *mn)
  {
    if (holderOf(md) != holder || md->memberType() != mtype ||
        md->getDefFileName() == root->fileName)
      continue;
    // a function matches on its arguments; an enumeration or a value has none
    ArgumentList *al = md->argumentList();
    if (al == nullptr ||
        matchArguments2(md->getOuterScope(), md->getFileDef(), al, const_cast<Definition *>(holder),
                        fd, root->argList.get(), true))
      return md;
  }
  return nullptr;
}

void joinMemberFromAnotherFile(EntryNav *rootNav, MemberDef *held, bool keepEntry)
{
  const Entry *root = rootNav->entry();
  // the text of a later file fills in what the first left undocumented
  if (held->documentation().isEmpty())
    held->setDocumentation(root->doc, root->docFile, root->docLine);
  if (held->briefDescription().isEmpty())
    held->setBriefDescription(root->brief, root->briefFile, root->briefLine);
  if (!keepEntry) rootNav->changeSection(Entry::EMPTY_SEC);
}

void addMethodToClass(EntryNav *rootNav, ClassDef *cd, const QCString &rname, bool isFriend)
{
  Entry *root = rootNav->entry();
  FileDef *fd = rootNav->fileDef();
  int l = 0;
  int i = root->type.isEmpty() ? -1 : pointerPrefixOutsideTemplate(root->type, &l);
  if (cd->getLanguage() == SrcLangExt_Cpp && !root->type.isEmpty() &&
      (root->spec & Entry::Alias) == 0 && i != -1)
  {
    // a function variable keeps its pointer prefix in the type; the rest is argument text
    root->args += root->type.right(root->type.length() - (uint)(i + l));
    root->type = root->type.left((uint)(i + l));
  }

  QCString name = functionName(root, rname);
  name.stripPrefix("::");

  MemberType mtype;
  if (isFriend)
    mtype = MemberType_Friend;
  else if (root->mtype == Signal)
    mtype = MemberType_Signal;
  else if (root->mtype == Slot)
    mtype = MemberType_Slot;
  else if (root->mtype == DCOP)
    mtype = MemberType_DCOP;
  else
    mtype = MemberType_Function;

  // an operator's "<" and ">" (operator<=>) are its symbol, no template specifier
  const bool isOperator =
      name.left(8) == "operator" && (name.length() == 8 || !isIdChar(name.at(8)));
  if ((fd == nullptr || fd->getLanguage() == SrcLangExt_Cpp) && !isOperator &&
      name.find('<') != -1 && name.find('>') != -1)
    name = name.left((uint)name.find('<')); // a constructor written with its template specifier

  if (MemberDef *decl = vhdlDeclarationOf(root, cd, name))
  {
    joinVhdlBody(rootNav, decl);
    return;
  }
  if (MemberDef *held =
          sameMemberFromAnotherFile(rootNav, Quorvex::memberNameSDict, cd, name, mtype))
  {
    joinMemberFromAnotherFile(rootNav, held);
    return;
  }

  const ArgumentList *tal =
      root->tArgLists && !root->tArgLists->empty() ? root->tArgLists->back().get() : nullptr;
  Relationship rel = root->relates.isEmpty()         ? Member
                     : root->relatesType == MemberOf ? Foreign
                                                     : Related;
  auto *md = new MemberDef(root->fileName, root->startLine, root->startColumn, root->type, name,
                           root->args, root->exception, root->protection, root->virt,
                           root->stat && root->relatesType != MemberOf, rel, mtype, tal,
                           root->argList.get(), nameAsWritten(root));
  keepScannedSignature(md, root);
  md->setTagInfo(rootNav->tagInfo());
  md->setMemberClass(cd);
  md->setDocumentation(root->doc, root->docFile, root->docLine);
  md->setDocsForDefinition(!root->proto);
  md->setBriefDescription(root->brief, root->briefFile, root->briefLine);
  md->setInbodyDocumentation(root->inbodyDocs, root->inbodyFile, root->inbodyLine);
  md->setBodySegment(root->bodyLine, root->endBodyLine);
  md->setMemberSpecifiers(root->spec);
  md->setMemberGroupId(root->mGrpId);
  md->setTypeConstraints(root->typeConstr.get());
  md->setLanguage(root->lang);
  md->setId(root->id);
  md->setBodyDef(fd);
  md->setFileDef(fd);
  md->addSectionsToDefinition(root->anchors.get());

  QCString qualScope = cd->qualifiedNameWithTemplateParameters();
  QCString sep = getLanguageSpecificSeparator(cd->getLanguage(), true);
  if (sep != "::") qualScope = substitute(qualScope, "::", sep);
  if (cd->getLanguage() == SrcLangExt_PHP) sep = "::"; // members are written Class::method

  QCString def;
  if (!root->relates.isEmpty() || isFriend || Config_getBool("HIDE_SCOPE_NAMES"))
    def = root->type.isEmpty() ? name : root->type + " " + name;
  else
    def = root->type.isEmpty() ? qualScope + sep + name : root->type + " " + qualScope + sep + name;
  // no argument text: the heading writes the parameters from the argument list, which every
  // entry has, an empty one included; "f() const" would otherwise show its "()" twice
  def.stripPrefix("friend ");
  md->setDefinition(def);
  md->enableCallGraph(root->callGraph);
  md->enableCallerGraph(root->callerGraph);
  Debug::print(Debug::Functions, 0,
               "  Func Member:\n"
               "    `%s' `%s'::`%s' `%s' proto=%d\n"
               "    def=`%s'\n",
               traceText(root->type), traceText(qualScope), traceText(rname), traceText(root->args),
               root->proto, traceText(def));

  addToMemberName(Quorvex::memberNameSDict, name, md);
  cd->insertMember(md);
  cd->insertUsedFile(root->fileName);
  addMemberToGroups(root, md);
  rootNav->changeSection(Entry::EMPTY_SEC);
  md->setRefItems(root->sli.get());
}

namespace
{

/** Merges the entry into the matching global function \a md. */
void mergeIntoFunction(EntryNav *rootNav, MemberDef *md)
{
  Entry *root = rootNav->entry();
  FileDef *rfd = rootNav->fileDef();
  // an undocumented definition read first is shown with the documented declaration's
  // parameters, names and defaults, as a reader of the header wrote them
  const bool documentedDeclaration = root->proto && !md->isPrototype() &&
                                     md->documentation().isEmpty() &&
                                     md->briefDescription().isEmpty() &&
                                     (!root->doc.isEmpty() || !root->brief.isEmpty());
  mergeArguments(md->argumentList(), root->argList.get(), !root->doc.isEmpty());
  if (md->documentation().isEmpty() && !root->doc.isEmpty())
  {
    auto argList = std::make_unique<ArgumentList>();
    stringToArgumentList(root->args, argList.get());
    if (root->proto)
      md->setDeclArgumentList(std::move(argList));
    else
      md->setArgumentList(std::move(argList));
  }
  md->setDocumentation(root->doc, root->docFile, root->docLine);
  md->setInbodyDocumentation(root->inbodyDocs, root->inbodyFile, root->inbodyLine);
  md->setDocsForDefinition(!root->proto);
  if (md->getStartBodyLine() == -1)
  {
    md->setBodySegment(root->bodyLine, root->endBodyLine);
    md->setBodyDef(rfd);
  }
  if ((md->briefDescription().isEmpty() && !root->brief.isEmpty()) || documentedDeclaration)
    md->setArgsString(nameAsWritten(root) ? root->args.stripWhiteSpace() : root->args);
  md->setBriefDescription(root->brief, root->briefFile, root->briefLine);
  md->addSectionsToDefinition(root->anchors.get());
  md->enableCallGraph(md->hasCallGraph() || root->callGraph);
  md->enableCallerGraph(md->hasCallerGraph() || root->callerGraph);
  if (md->getGroupDef() == nullptr && !root->groups.empty())
    addMemberToGroups(root, md);
  else if (md->getGroupDef() && root->groups.empty())
    root->groups.emplace_back(md->getGroupDef()->name(), md->getGroupPri());
  if (md->isPrototype() && !root->proto) md->setPrototype(false);
}

/** The global functions of each name by place, so that an entry meets only the functions it
 *  can merge with; kept for one run of the pass. The signature indices split a place further
 *  by argument signature, for names with many overloads in one place. */
struct FunctionIndex
{
  MemberIndex<std::string> byPlace{memberPlaceKey};
  MemberIndex<std::string> byNamespace{memberNamespaceKey};
  MemberIndex<std::string> byPlaceSig{[](const MemberDef *md) {
    return signatureKey(memberPlaceKey(md), memberArgSignature(md->argumentList()));
  }};
  MemberIndex<std::string> byNamespaceSig{[](const MemberDef *md) {
    return signatureKey(memberNamespaceKey(md), memberArgSignature(md->argumentList()));
  }};

  /** After a comparison or a merge changed what \a md's signature is made of. */
  void refresh(const MemberName *mn, const MemberDef *md)
  {
    byPlaceSig.refresh(mn, md);
    byNamespaceSig.refresh(mn, md);
  }
};

// Below this many functions in one place the signature costs more than it saves.
constexpr size_t kSignatureThreshold = 16;

/** The global function of the entry's name that it declares or defines again, or null. */
MemberDef *findSameFunction(EntryNav *rootNav, const QCString &rname, const QCString &scope,
                            FunctionIndex &index)
{
  MemberName *mn = Quorvex::functionNameSDict->find(rname);
  if (mn == nullptr) return nullptr;
  Entry *root = rootNav->entry();
  Debug::print(Debug::Functions, 0, "  --> function %s already found!\n", traceText(rname));
  FileDef *rfd = rootNav->fileDef();
  QCString parentName = rootNav->parent() ? rootNav->parent()->name() : QCString();
  QCString fullScope = scope;
  if (!parentName.isEmpty() && !leftScopeMatch(parentName, scope))
    fullScope = scope.isEmpty() ? parentName : parentName + "::" + scope;
  NamespaceDef *rnd = getResolvedNamespace(fullScope);
  QCString rnsName = rnd ? rnd->name() : QCString();
  Definition *dstScope = rnd ? static_cast<Definition *>(rnd) : Quorvex::globalScope;
  const ArgumentLists *tls = root->tArgLists.get();
  GroupDef *gd = root->groups.empty() ? nullptr : existingGroup(root->groups.front());
  // only a function of the same namespace, or outside namespaces of the entry's file, can
  // match; a member of the entry's group counts from any file, so then every function outside
  // namespaces is a candidate
  bool byNamespace = rnsName.isEmpty() && (gd || rnd);
  std::string place = !rnsName.isEmpty() ? placeKey(rnsName, QCString())
                      : byNamespace      ? std::string()
                                         : placeKey(QCString(), root->fileName);
  MemberIndex<std::string> &plain = byNamespace ? index.byNamespace : index.byPlace;
  MemberIndex<std::string> &withSig = byNamespace ? index.byNamespaceSig : index.byPlaceSig;
  // With many functions in the place, only those of the entry's signature can match, besides
  // those whose signature is not settled (compared as always). The comparison may rewrite the
  // entry's arguments against one of the latter; then the signature no longer holds and the
  // rest of the place is compared in full.
  std::string sig;
  if (plain.count(mn, place) > kSignatureThreshold)
    sig = entryArgSignature(root->argList.get(), dstScope, rfd);
  std::vector<MemberDef *> candidates =
      sig.empty() ? plain.find(mn, place)
                  : withSig.findAny(mn, {signatureKey(place, sig), signatureKey(place, "")});
  std::vector<QCString> entryTexts;
  if (!sig.empty()) entryTexts = argumentTexts(root->argList.get());
  for (size_t ci = 0; ci < candidates.size(); ci++)
  {
    MemberDef *md = candidates[ci];
    NamespaceDef *mnd = md->getNamespaceDef();
    FileDef *mfd = md->getFileDef();
    QCString nsName = mnd ? mnd->name() : QCString();
    bool sameTemplateParams = true;
    bool matchingReturnTypes = true;
    if (md->templateArguments() && tls && !tls->empty())
    {
      if (!sameTemplateParameters(md->templateArguments(), tls->back().get()))
        sameTemplateParams = false;
      if (md->typeString() != removeRedundantWhiteSpace(root->type)) matchingReturnTypes = false;
    }
    bool staticsInDifferentFiles =
        root->stat && md->isStatic() && root->fileName != md->getDefFileName();
    if (!sameTemplateParams || !matchingReturnTypes || staticsInDifferentFiles) continue;
    // a Tcl proc defined twice (one per platform, say) is two procs, each with its body and text
    bool twoTclBodies = root->lang == SrcLangExt_Tcl && !root->proto && root->bodyLine != -1 &&
                        !md->isPrototype() && md->getStartBodyLine() != -1;
    if (twoTclBodies) continue;
    // the place decides before the (costly) argument comparison; a member of the same group
    // counts wherever it was written
    bool samePlace =
        (mnd && rnd && nsName == rnsName) ||
        (mnd == nullptr && rnd == nullptr && mfd && mfd->absFilePath() == root->fileName) ||
        (gd && gd == md->getGroupDef() && nsName == rnsName);
    if (!samePlace || !mayMatchArguments(md->argumentList(), root->argList.get())) continue;
    bool found = matchArguments2(md->getOuterScope(), mfd, md->argumentList(), dstScope, rfd,
                                 root->argList.get(), false);
    index.refresh(mn, md);
    if (found) return md;
    if (!sig.empty() && argumentTexts(root->argList.get()) != entryTexts)
    {
      // go on with the members after this one, all of them
      std::vector<MemberDef *> all = plain.find(mn, place);
      auto it = std::find(all.begin(), all.end(), md);
      candidates.assign(it == all.end() ? all.end() : it + 1, all.end());
      ci = (size_t)-1;
      sig.clear();
    }
  }
  return nullptr;
}

void addGlobalFunction(EntryNav *rootNav, const QCString &rname, const QCString &scope)
{
  Entry *root = rootNav->entry();
  FileDef *fd = rootNav->fileDef();
  Debug::print(Debug::Functions, 0, "  --> new function %s found!\n", traceText(rname));
  QCString name = functionName(root, rname);
  const ArgumentList *tal =
      root->tArgLists && !root->tArgLists->empty() ? root->tArgLists->back().get() : nullptr;
  auto *md =
      new MemberDef(root->fileName, root->startLine, root->startColumn, root->type, name,
                    root->args, root->exception, root->protection, root->virt, root->stat, Member,
                    MemberType_Function, tal, root->argList.get(), nameAsWritten(root));
  keepScannedSignature(md, root);
  md->setTagInfo(rootNav->tagInfo());
  md->setLanguage(root->lang);
  md->setId(root->id);
  md->setDocumentation(root->doc, root->docFile, root->docLine);
  md->setBriefDescription(root->brief, root->briefFile, root->briefLine);
  md->setInbodyDocumentation(root->inbodyDocs, root->inbodyFile, root->inbodyLine);
  md->setPrototype(root->proto);
  md->setDocsForDefinition(!root->proto);
  md->setTypeConstraints(root->typeConstr.get());
  md->setBodySegment(root->bodyLine, root->endBodyLine);
  md->setBodyDef(fd);
  md->addSectionsToDefinition(root->anchors.get());
  md->setMemberSpecifiers(root->spec);
  md->setMemberGroupId(root->mGrpId);

  EntryNav *parent = rootNav->parent();
  NamespaceDef *nd = nullptr;
  if (parent && parent->section() == Entry::NAMESPACE_SEC && !parent->name().isEmpty())
    nd = getResolvedNamespace(parent->name());

  QCString qscope = scope;
  if (!qscope.isEmpty())
  {
    QCString sep = getLanguageSpecificSeparator(root->lang);
    if (sep != "::") qscope = substitute(qscope, "::", sep);
    qscope += sep;
  }
  // without the argument text, which the heading writes from the argument list
  QCString def = root->type.isEmpty() ? qscope + name : root->type + " " + qscope + name;
  Debug::print(Debug::Functions, 0,
               "  Global Function:\n"
               "    `%s' `%s'::`%s' `%s' proto=%d\n"
               "    def=`%s'\n",
               traceText(root->type), parent ? traceText(parent->name()) : "", traceText(rname),
               traceText(root->args), root->proto, traceText(def));
  md->setDefinition(def);
  md->enableCallGraph(root->callGraph);
  md->enableCallerGraph(root->callerGraph);
  md->setRefItems(root->sli.get());

  if (nd && !nd->name().isEmpty() && nd->name().at(0) != '@')
  {
    md->setNamespace(nd);
    nd->insertMember(md);
  }
  if (fd)
  {
    md->setFileDef(fd);
    fd->insertMember(md);
  }
  addToMemberName(Quorvex::functionNameSDict, name, md);
  addMemberToGroups(root, md);
  if (root->relatesType == Simple) rootNav->changeSection(Entry::EMPTY_SEC);
}

void addFunction(EntryNav *rootNav, FunctionIndex &index)
{
  Entry *root = rootNav->entry();
  EntryNav *parent = rootNav->parent();
  QCString parentName = parent ? parent->name() : QCString();
  int parentSection = parent ? parent->section() : 0;
  traceMemberEntry("FUNCTION_SEC", rootNav);

  bool isFriend = root->type.find("friend ") != -1;
  QCString rname = functionName(root, root->name);
  QCString scope = parentName;
  if (rname.isEmpty())
  {
    warn(root->fileName, root->startLine, "Illegal member name found.");
    return;
  }
  if (scope.find('@') != -1) return; // an anonymous scope

  scope = stripTemplateSpecifiersFromScope(scope, false);
  int memIndex = rname.findRev("::");
  ClassDef *cd = getClass(scope);
  // a method written with its own class as qualifier ("A::f" inside A, or A<int>::f inside
  // A<int>): the qualifier tested is the one cut
  if (cd && rname.left(scope.length() + 2) == scope + "::")
    rname = rname.right(rname.length() - scope.length() - 2);

  bool isMember = false;
  if (memIndex != -1)
  {
    int ts = rname.find('<');
    int te = rname.find('>');
    if (memIndex > 0 && (ts == -1 || te == -1))
      isMember = true;
    else
      isMember = memIndex < ts || memIndex > te;
  }

  int ts = root->type.find('<');
  int te = root->type.findRev('>');
  int l = 0;
  int ti = root->type.isEmpty() ? -1 : pointerPrefix().match(root->type, 0, &l);
  if (!parentName.isEmpty() && (parentSection & Entry::COMPOUND_MASK) && cd &&
      (root->type.isEmpty() || ti == -1 || (ts != -1 && ts < te && ts < ti && ti < te) ||
       root->args.find(")[") != -1 || root->type.find(")(") != -1 ||
       root->type.find("operator") != -1 || cd->getLanguage() != SrcLangExt_Cpp))
  {
    Debug::print(Debug::Functions, 0, "  --> member %s of class %s!\n", traceText(rname),
                 traceText(cd->name()));
    addMethodToClass(rootNav, cd, rname, isFriend);
    return;
  }

  if ((parentSection & Entry::COMPOUND_MASK) || parentSection == Entry::OBJCIMPL_SEC || isMember ||
      (!root->relates.isEmpty() && root->relatesType != Duplicate) ||
      root->type.left(7) == "extern " || root->type.left(8) == "typedef ")
  {
    Debug::print(Debug::Functions, 0, "  --> %s not processed!\n", traceText(rname));
    return;
  }

  // Python has no declarations to pair with definitions: a second def of a name (a version
  // variant, an overload's implementation) is a member of its own
  MemberDef *same =
      root->lang == SrcLangExt_Python ? nullptr : findSameFunction(rootNav, rname, scope, index);
  if (MemberDef *md = same)
  {
    mergeIntoFunction(rootNav, md);
    index.refresh(Quorvex::functionNameSDict->find(rname), md);
    if (FileDef *rfd = rootNav->fileDef()) rfd->insertMember(md);
    return;
  }
  addGlobalFunction(rootNav, rname, scope);
}

} // namespace

void buildFunctionList(EntryNav *rootNav)
{
  EntryWalk walk;
  walk.wants = [](const EntryNav *nav) { return nav->section() == Entry::FUNCTION_SEC; };
  FunctionIndex index;
  // a Fortran procedure after its host's "contains" cannot be called from outside the host: it
  // is no function of the file nor a global, and no later pass looks for it. Hosts are
  // remembered as the walk meets them, since adding a host to its module takes its section
  // away before its children are reached.
  std::unordered_set<const EntryNav *> fortranHosts;
  walk.handle = [&index, &fortranHosts](EntryNav *nav)
  {
    if (nav->lang() == SrcLangExt_Fortran)
    {
      if (fortranHosts.count(nav->parent()) != 0)
      {
        nav->changeSection(Entry::EMPTY_SEC);
        return;
      }
      fortranHosts.insert(nav);
    }
    addFunction(nav, index);
  };
  walkEntryTree(rootNav, walk);
}

void traceMemberEntry(const char *section, EntryNav *rootNav)
{
  Entry *root = rootNav->entry();
  EntryNav *parent = rootNav->parent();
  QCString parentName = parent ? parent->name() : QCString();
  Debug::print(Debug::Functions, 0,
               "%s:\n"
               "  `%s' `%s'::`%s' `%s' relates=`%s' relatesType=`%d' file=`%s' line=`%d' "
               "bodyLine=`%d' #tArgLists=%d mGrpId=%d spec=%llx proto=%d docFile=%s\n",
               section, traceText(root->type), traceText(parentName), traceText(root->name),
               traceText(root->args), traceText(root->relates), root->relatesType,
               traceText(root->fileName), root->startLine, root->bodyLine,
               root->tArgLists ? (int)root->tArgLists->size() : -1, root->mGrpId,
               (unsigned long long)root->spec, root->proto, traceText(root->docFile));
}
