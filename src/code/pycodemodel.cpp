/*
 * Links the names in Python text while following its indentation and the classes it defines. A
 * reader begins with startRun, closes suites through adjustScopesAndSuites, and reports a class
 * header through startClass, addClassBase and endClassHeader, in that order, which leaves a
 * code-local class behind. A function name is looked for in the bases of such a class, then in the
 * scope itself, then as a class, namespace or dotted member, and is written plain if that fails.
 * The link helpers that return a bool write nothing when they return false, which lets these
 * attempts be chained.
 */
#include "pycodemodel.h"

#include <algorithm>

#include "classdef.h"
#include "classresolve.h"
#include "collections.h"
#include "definition.h"
#include "filedef.h"
#include "groupdef.h"
#include "memberdef.h"
#include "namespacedef.h"
#include "outputgen.h"
#include "quorvex.h"
#include "refresolve.h"
#include "textescape.h"
#include "util.h"

CodeLinePolicy pythonLinePolicy()
{
  CodeLinePolicy p;
  p.searchThroughSink = false;
  p.projectLinkableOnly = true;
  return p;
}

namespace
{
/** "a.b.c" as "a::b::c". A plain loop: a dotted name can be as long as its line, and a search
 *  for each dot from where the last one ended must not read the rest of the line again. */
QCString dotsToScope(const QCString &name)
{
  std::string r;
  r.reserve(name.length() + 16);
  for (const char *p = name.data(); p && *p; p++)
    if (*p == '.')
      r += "::";
    else
      r += *p;
  return QCString(r.c_str());
}

bool scopeLinkable(MemberDef *md)
{
  Definition *d = memberScope(md);
  return d != nullptr && d->isLinkable();
}
} // namespace

PyCodeModel::PyCodeModel()
{
  lines.listener = this;
}

PyCodeModel::~PyCodeModel() = default;

void PyCodeModel::startRun()
{
  indents.clear();
  noSuiteFound = false;
  lines.currentDefinition = nullptr;
  lines.currentMemberDef = nullptr;
}

void PyCodeModel::definitionLineStarted(Definition *d)
{
  classScope = d->name();
}

bool PyCodeModel::adjustScopesAndSuites(unsigned indentLength)
{
  // With suites {4, 8} a line indented by 4 closes the 8 and leaves the 4 open, since the indent
  // must be strictly smaller; a line indented by 0 closes both and moves the definition out twice.
  while (!indents.empty() && indentLength < indents.back())
  {
    indents.pop_back();
    lines.currentMemberDef = nullptr;
    // The walk outwards may end in null before the suites run out, so the pointer is tested on
    // each turn.
    if (lines.currentDefinition) lines.currentDefinition = lines.currentDefinition->getOuterScope();
  }
  return !indents.empty();
}

// ---------------------------------------------------------------------------
// Class headers

void PyCodeModel::startClass(const char *name)
{
  curClassName = name;
  curClassBases.clear();
}

void PyCodeModel::addClassBase(const char *name)
{
  QCString n = name;
  // upper_bound puts a repeated name after its equal, so duplicates are kept and the list stays
  // sorted.
  curClassBases.insert(std::upper_bound(curClassBases.begin(), curClassBases.end(), n), n);
}

ClassDef *PyCodeModel::codeClass(const QCString &name) const
{
  return codeClassSDict ? codeClassSDict->find(name) : nullptr;
}

void PyCodeModel::endClassHeader()
{
  if (!codeClassSDict)
  {
    codeClassSDict = std::make_unique<ClassSDict>(17);
    // The dictionary is made on first use and deletes its classes, so the raw pointer appended
    // below needs no other owner.
    codeClassSDict->setAutoDelete(true);
  }
  auto *cd =
      new ClassDef("<code>", 1, 1, curClassName, ClassDef::Class, nullptr, nullptr, false, false);
  // Appended before the bases are resolved, so class A(A) can find itself under its own base name;
  // the bcd != cd test then keeps it from becoming its own base.
  codeClassSDict->append(curClassName, cd);
  for (const QCString &base : curClassBases)
  {
    ClassDef *bcd = codeClass(base);
    // Classes of the text are preferred to documented ones; a base found in neither is left out.
    if (bcd == nullptr) bcd = getResolvedClass(lines.currentDefinition, lines.sourceFileDef, base);
    if (bcd && bcd != cd) cd->insertBaseClass(bcd, base, Public, Normal, nullptr);
  }
  // getLink takes a non-empty name as a header still being read, so it has to be emptied here.
  curClassName.resize(0);
  curClassBases.clear();
}

// ---------------------------------------------------------------------------
// Symbol links

void PyCodeModel::writeLink(CodeOutputInterface &ol, Definition *d, const char *text)
{
  lines.writeMultiLineCodeLink(ol, d->getReference(), d->getOutputFileBase(), d->anchor(), text,
                               d->briefDescriptionAsTooltip());
  lines.addToSearchIndex(text);
}

bool PyCodeModel::getLinkInScope(const QCString &c, const QCString &m, const char *memberText,
                                 CodeOutputInterface &ol, const char *text)
{
  MemberDef *md = nullptr;
  ClassDef *cd = nullptr;
  FileDef *fd = nullptr;
  NamespaceDef *nd = nullptr;
  GroupDef *gd = nullptr;
  if (!getDefs(c, m, "()", md, cd, fd, nd, gd, false, lines.sourceFileDef) || md == nullptr ||
      !md->isLinkable() || !scopeLinkable(md))
    return false;
  if (lines.currentDefinition && lines.currentMemberDef && md != lines.currentMemberDef)
    addDocCrossReference(lines.currentMemberDef, md);
  writeLink(ol, md, text ? text : memberText);
  return true;
}

bool PyCodeModel::getLink(const char *className, const char *memberName, CodeOutputInterface &ol,
                          const char *text)
{
  QCString m = removeRedundantWhiteSpace(memberName);
  QCString c = className;
  if (getLinkInScope(c, m, memberName, ol, text)) return true;
  // For class D while the header of C is read, the second try is C::D; with no class given it is
  // C.
  if (curClassName.isEmpty()) return false;
  // the class whose header is being read may hold the member
  c = c.isEmpty() ? curClassName : curClassName + "::" + c;
  return getLinkInScope(c, m, memberName, ol, text);
}

void PyCodeModel::generateClassOrGlobalLink(CodeOutputInterface &ol, const char *clName,
                                            bool typeOnly)
{
  QCString name = clName;
  if (name.isEmpty()) return;
  QCString scope = dotsToScope(name);
  MemberDef *md = nullptr;
  ClassDef *cd = getResolvedClass(lines.currentDefinition, lines.sourceFileDef, scope, &md);
  if (cd == nullptr && md == nullptr)
  {
    // a package or module
    if (NamespaceDef *nd = getResolvedNamespace(scope))
    {
      writeLink(ol, nd, name);
      return;
    }
    if (getLink(classScope, name, ol, name)) return;
  }
  auto crossReference = [this](MemberDef *target)
  {
    if (target && target->isLinkable() && scopeLinkable(target) && lines.currentMemberDef)
      addDocCrossReference(lines.currentMemberDef, target);
  };
  if (cd && cd->isLinkable())
  {
    writeLink(ol, cd, name);
    crossReference(md);
    return;
  }
  int dot = name.findRev('.');
  if (dot != -1 && !typeOnly)
  {
    // the last part may be a member of a documented class or namespace: module.Class.method
    QCString owner = dotsToScope(name.left((uint)dot));
    // For m.C.f the last dot is at 3, giving owner m::C and member f.
    QCString memberName = name.mid((uint)dot + 1);
    // a class of this text documents nothing itself: its methods are those of its bases
    if (linkThroughCodeBases(ol, owner, memberName, name)) return;
    MemberDef *mmd = nullptr;
    // A class of that name rules out a namespace, even when the class lacks the member.
    if (ClassDef *ocd = getClass(owner))
      mmd = ocd->getMemberByName(memberName);
    else if (NamespaceDef *ond = getResolvedNamespace(owner))
      mmd = ond->getMemberByName(memberName);
    if (mmd && mmd->isLinkable())
    {
      writeLink(ol, mmd, name);
      crossReference(mmd);
      return;
    }
  }
  // Nothing linkable was found, so the name is written as it stands but still goes into the search
  // index.
  lines.codifyLines(name);
  lines.addToSearchIndex(name);
}

bool PyCodeModel::linkThroughCodeBases(CodeOutputInterface &ol, const QCString &scope,
                                       const QCString &memberName, const char *text)
{
  ClassDef *ccd = scope.isEmpty() ? nullptr : codeClass(scope);
  if (ccd == nullptr || ccd->baseClasses() == nullptr) return false;
  for (BaseClassDef *bcd : *ccd->baseClasses())
    if (getLink(bcd->classDef->name(), memberName, ol, text)) return true;
  return false;
}

void PyCodeModel::generateFunctionLink(CodeOutputInterface &ol, const char *funcName)
{
  QCString scope = classScope;
  QCString locFunc = removeRedundantWhiteSpace(funcName);
  int i = locFunc.findRev("::");
  // A::f gives scope A and function f, replacing classScope. A leading :: is at 0 and is not split
  // off.
  if (i > 0)
  {
    scope = locFunc.left((uint)i);
    locFunc = locFunc.mid((uint)i + 2).stripWhiteSpace();
  }
  if (linkThroughCodeBases(ol, scope, locFunc, funcName)) return;
  // The last resort writes any non-empty name in some form, so the text is not lost when the
  // lookups fail.
  if (!getLink(scope, locFunc, ol, funcName)) generateClassOrGlobalLink(ol, funcName, false);
}

void PyCodeModel::findMemberLink(CodeOutputInterface &ol, const char *symName)
{
  if (lines.currentDefinition && Quorvex::symbolMap)
  {
    if (DefinitionIntf *di = Quorvex::symbolMap->find(symName))
    {
      // An entry of the symbol map is either one definition or a list of those sharing the name;
      // the type must be tested before the cast.
      if (di->definitionType() == DefinitionIntf::TypeSymbolList)
      {
        for (Definition *sym : *static_cast<DefinitionList *>(di))
          if (findMemberLink(ol, sym, symName)) return;
      }
      else if (findMemberLink(ol, static_cast<Definition *>(di), symName))
      {
        return;
      }
    }
  }
  ol.codify(symName);
}

bool PyCodeModel::findMemberLink(CodeOutputInterface &ol, Definition *sym, const char *symName)
{
  Definition *outer = sym->getOuterScope();
  Definition *cur = lines.currentDefinition;
  if (outer == nullptr || outer->definitionType() != DefinitionIntf::TypeClass || cur == nullptr ||
      cur->definitionType() != DefinitionIntf::TypeClass)
    return false;
  auto *symClass = static_cast<ClassDef *>(outer);
  auto *curClass = static_cast<ClassDef *>(cur);
  // A member qualifies when its class is the current one or one of its bases, so inherited members
  // are linked too.
  if (symClass != curClass && !curClass->isBaseClass(symClass, true)) return false;
  // a member the pages do not write (a private one, say) has no anchor to link to
  if (!sym->isLinkable()) return false;
  // Recorded only with the link: a member of an unrelated class of the same name is no use.
  if (sym->definitionType() == DefinitionIntf::TypeMember && lines.currentMemberDef)
    addDocCrossReference(lines.currentMemberDef, static_cast<MemberDef *>(sym));
  lines.writeMultiLineCodeLink(ol, sym->getReference(), sym->getOutputFileBase(), sym->anchor(),
                               symName, sym->briefDescriptionAsTooltip());
  return true;
}
