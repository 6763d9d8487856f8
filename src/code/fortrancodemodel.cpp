/*
 * Turns names in Fortran text into links by tracking the open program units and what they use and
 * declare. startScope and endScope bracket a unit; addUse and addLocalVar file their facts under
 * the innermost one and in flat indexes, so a lookup need not walk the stack. endScope takes the
 * same facts out again, which is why stack and indexes must change together. generateLink asks the
 * lookups and falls back to plain text. The last function stands apart and tells the source form
 * from the first line that decides.
 */
#include "fortrancodemodel.h"

#include <algorithm>
#include <iterator>

#include "classdef.h"
#include "collections.h"
#include "definition.h"
#include "filedef.h"
#include "groupdef.h"
#include "memberdef.h"
#include "membername.h"
#include "namespacedef.h"
#include "outputgen.h"
#include "quorvex.h"
#include "util.h"

CodeLinePolicy fortranLinePolicy()
{
  CodeLinePolicy p;
  p.searchThroughSink = false;
  p.linkTooltips = false;
  return p;
}

FortranCodeModel::FortranCodeModel()
{
  lines.listener = this;
}

FortranCodeModel::~FortranCodeModel() = default;

void FortranCodeModel::definitionLineStarted(Definition *)
{
  // The line that starts a definition does not yet count as its body: getLink records no
  // cross-reference until the flag is set again.
  insideBody = false;
}

// ---------------------------------------------------------------------------
// Units, uses and local variables

void FortranCodeModel::startScope()
{
  scopeStack.emplace_back();
}

namespace
{
/** Removes \a x from \a v, looking from the back: what goes is mostly what came last. */
template <class T, class Pred> void eraseLast(std::vector<T> &v, Pred pred)
{
  for (auto it = v.rbegin(); it != v.rend(); ++it)
  {
    if (pred(*it))
    {
      // A reverse iterator's base lies one past the element it shows, hence the step: for {a, b,
      // a} and a search for a, next(it).base() is index 2 and the last a goes.
      v.erase(std::next(it).base());
      return;
    }
  }
}
} // namespace

bool FortranCodeModel::refreshClassScopes() const
{
  const ClassSDict *dict = Quorvex::classSDict;
  unsigned count = dict ? dict->count() : 0;
  if (dict == m_classScopesDict && count == m_classScopesCount) return false;
  m_classScopesDict = dict;
  m_classScopesCount = count;
  m_classScopes.clear();
  if (dict)
  {
    ClassSDict::Iterator it(*dict);
    for (it.toFirst(); it.current(); ++it)
    {
      QCString key = it.currentKey();
      int i = key.findRev("::");
      // The key mod::sub::t adds mod::sub; a name without a scope gives -1 and adds nothing.
      if (i > 0) m_classScopes.insert(key.left((uint)i).lower().data());
    }
  }
  return true;
}

void FortranCodeModel::rebuildTypeModules() const
{
  // Walking m_usedModules in order keeps the result in order of first use, and that order decides
  // which module wins in getFortranTypeDefs.
  m_typeModules.clear();
  for (const QCString &module : m_usedModules)
    if (m_classScopes.count(module.lower().data())) m_typeModules.push_back(module);
}

void FortranCodeModel::forgetUse(UseEntry *ue)
{
  auto m = m_usesByModule.find(ue->module.data() ? ue->module.data() : "");
  if (m != m_usesByModule.end())
  {
    eraseLast(m->second, [ue](UseEntry *p) { return p == ue; });
    if (m->second.empty())
    {
      QCString module = ue->module;
      m_usesByModule.erase(m);
      eraseLast(m_usedModules, [&module](const QCString &n) { return n == module; });
      eraseLast(m_typeModules, [&module](const QCString &n) { return n == module; });
    }
  }
  // useMembers owns the entry, so this destroys it and must come last: the steps before it still
  // read ue.
  eraseLast(useMembers, [ue](const std::unique_ptr<UseEntry> &p) { return p.get() == ue; });
}

void FortranCodeModel::endScope()
{
  if (scopeStack.empty()) return; // an END without its unit
  std::vector<UseEntry *> &uses = scopeStack.back().uses;
  for (auto it = uses.rbegin(); it != uses.rend(); ++it)
    forgetUse(*it);
  for (const std::string &v : scopeStack.back().localVars)
  {
    auto it = m_localVarCount.find(v);
    // A name declared in two open units has count 2 and stays local after the inner one ends. At
    // zero the key itself must go, because isLocalVar tests for presence and not for the number.
    if (it != m_localVarCount.end() && --it->second == 0) m_localVarCount.erase(it);
  }
  scopeStack.pop_back();
}

UseEntry *FortranCodeModel::addUse(const QCString &moduleName)
{
  useMembers.push_back(std::make_unique<UseEntry>());
  UseEntry *ue = useMembers.back().get();
  ue->module = moduleName;
  std::vector<UseEntry *> &same = m_usesByModule[moduleName.data() ? moduleName.data() : ""];
  if (same.empty())
  {
    // The module is listed before the refresh so that a rebuild already picks it up. Without a
    // rebuild it is added by hand; doing both would list it twice.
    m_usedModules.push_back(moduleName);
    if (refreshClassScopes())
      rebuildTypeModules();
    else if (m_classScopes.count(moduleName.lower().data()))
      m_typeModules.push_back(moduleName);
  }
  same.push_back(ue);
  // A use outside any unit stays known for the texts that follow.
  if (!scopeStack.empty()) scopeStack.back().uses.push_back(ue);
  return ue;
}

void FortranCodeModel::addLocalVar(const QCString &varName)
{
  if (scopeStack.empty() || varName.isEmpty()) return;
  // A repeated declaration in one unit is counted once, matching the single decrement in endScope.
  if (scopeStack.back().localVars.insert(varName.lower().data()).second)
    m_localVarCount[varName.lower().data()]++;
}

bool FortranCodeModel::isLocalVar(const QCString &name) const
{
  if (name.isEmpty()) return false;
  return m_localVarCount.count(name.lower().data()) != 0;
}

// ---------------------------------------------------------------------------
// Lookups

bool FortranCodeModel::getFortranTypeDefs(const QCString &tname, const QCString &moduleName,
                                          ClassDef *&cd) const
{
  if (tname.isEmpty() || Quorvex::classSDict == nullptr) return false;
  if ((cd = Quorvex::classSDict->find(tname))) return true;
  if (!moduleName.isNull() && (cd = Quorvex::classSDict->find(moduleName + "::" + tname)))
    return true;
  // Classes may have been added since the last use statement, so the module list is brought up to
  // date before it is searched.
  if (refreshClassScopes()) rebuildTypeModules();
  for (const QCString &module : m_typeModules)
    if ((cd = Quorvex::classSDict->find(module + "::" + tname))) return true;
  cd = nullptr;
  return false;
}

bool FortranCodeModel::getFortranDefs(const QCString &memberName, const QCString &moduleName,
                                      MemberDef *&md) const
{
  md = nullptr;
  if (memberName.isEmpty()) return false;
  if (isLocalVar(memberName)) return false; // local variables are never linked
  MemberName *mn =
      Quorvex::functionNameSDict ? Quorvex::functionNameSDict->find(memberName) : nullptr;
  // The second dictionary is tried when the first has no entry under the name, not when its
  // entries turn out to be invisible.
  if (mn == nullptr && Quorvex::memberNameSDict) mn = Quorvex::memberNameSDict->find(memberName);
  if (mn == nullptr) return false;
  for (MemberDef *m : *mn)
  {
    GroupDef *gd = m->getGroupDef();
    FileDef *fd = m->getFileDef();
    if (!((gd && gd->isLinkable()) || (fd && fd->isLinkable()))) continue;
    NamespaceDef *nd = m->getNamespaceDef();
    bool visible = nd == nullptr || moduleName == nd->name();
    if (!visible)
    {
      auto uses = m_usesByModule.find(nd->name().data() ? nd->name().data() : "");
      if (uses != m_usesByModule.end())
      {
        // the first use of the module decides; ONLY names are kept lower-cased, like the word
        // looked up: Fortran ignores case
        const UseEntry *ue = uses->second.front();
        // An empty list imports everything. If m is first used with only a and later without a
        // list, b stays hidden until the first entry is forgotten.
        visible = ue->onlyNames.empty() || std::find(ue->onlyNames.begin(), ue->onlyNames.end(),
                                                     memberName) != ue->onlyNames.end();
      }
    }
    if (visible)
    {
      md = m;
      return true;
    }
  }
  return false;
}

bool FortranCodeModel::getLink(const QCString &memberText, CodeOutputInterface &ol,
                               const char *text)
{
  QCString memberName = removeRedundantWhiteSpace(memberText);
  MemberDef *md = nullptr;
  if (!getFortranDefs(memberName, currentModule, md) || !md->isLinkable()) return false;
  Definition *d = memberScope(md);
  if (d == nullptr || !d->isLinkable()) return false;
  // References are recorded from inside a body, and a member that names itself is not counted as
  // its own user.
  if (lines.currentDefinition && lines.currentMemberDef && md != lines.currentMemberDef &&
      insideBody)
    addDocCrossReference(lines.currentMemberDef, md);
  const char *t = text ? text : memberText.data();
  lines.writeMultiLineCodeLink(ol, md->getReference(), md->getOutputFileBase(), md->anchor(), t,
                               nullptr);
  lines.addToSearchIndex(t);
  return true;
}

void FortranCodeModel::generateLink(CodeOutputInterface &ol, const char *text)
{
  // Names are looked up lower-cased and normalised but written as they stand.
  QCString word = removeRedundantWhiteSpace(QCString(text).lower());
  ClassDef *cd = nullptr;
  // A type wins over a member of the same name. getLink writes nothing when it returns false, so
  // the text appears once whichever way is taken.
  if (getFortranTypeDefs(word, currentModule, cd) && cd->isLinkable())
  {
    lines.writeMultiLineCodeLink(ol, cd->getReference(), cd->getOutputFileBase(), cd->anchor(),
                                 text, nullptr);
    lines.addToSearchIndex(text);
    return;
  }
  if (getLink(word, ol, text)) return;
  lines.codifyLines(text);
  lines.addToSearchIndex(text);
}

void FortranCodeModel::generateModuleLink(CodeOutputInterface &ol, const char *text)
{
  // a module is a namespace of the model, which the type and member lookups do not reach
  QCString word = QCString(text).lower();
  NamespaceDef *nd = Quorvex::namespaceSDict ? Quorvex::namespaceSDict->find(word) : nullptr;
  if (nd && nd->isLinkable())
  {
    lines.writeMultiLineCodeLink(ol, nd->getReference(), nd->getOutputFileBase(), nullptr, text,
                                 nullptr);
    lines.addToSearchIndex(text);
    return;
  }
  generateLink(ol, text);
}

// ---------------------------------------------------------------------------

bool recognizeFixedForm(const char *contents)
{
  if (contents == nullptr) return false;
  int column = 0;
  bool skipLine = false; // the rest of the line is a comment
  for (const char *p = contents;; ++p)
  {
    column++;
    switch (*p)
    {
    case '\0':
      return false;
    case '\n':
      column = 0;
      skipLine = false;
      break;
    case ' ':
      break;
    case '!':
      // An exclamation mark in columns 2 to 6 rules out fixed form; in column 1 or from column 7
      // on it starts a comment and the search goes on.
      if (column > 1 && column < 7) return false;
      skipLine = true;
      break;
    case 'C':
    case 'c':
    case '*':
      if (column == 1) return true;
      if (!skipLine) return false;
      break;
    default:
      // Six blanks and then x put x in column 7 and give true; x in column 5 gives false. Inside a
      // comment the character decides nothing.
      if (!skipLine) return column == 7;
      break;
    }
  }
}
