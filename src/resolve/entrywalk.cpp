// Walking the entry tree, the names of using declarations, and building scopes from names.

#include "entrywalk.h"

#include "arguments.h"
#include "classdef.h"
#include "collections.h"
#include "passstate.h"
#include "entry.h"
#include "filedef.h"
#include "namespacedef.h"
#include "passes.h"
#include "quorvex.h"
#include "store.h"
#include "textescape.h"
#include "util.h"

// Visits in pre-order by recursion, so the depth of the entry tree is the depth of the call stack.
// A null root is accepted and visits nothing.
void walkEntryTree(EntryNav *rootNav, const EntryWalk &walk)
{
  if (rootNav == nullptr) return;
  if (walk.wants(rootNav))
  {
    // nodes kept in memory load and release nothing; the store is needed only for the others
    if (!rootNav->loadEntry(g_storage.get())) corruptTempStore();
    walk.handle(rootNav);
    // The release comes before the descent, so an ancestor's entry is not held while its children
    // are walked. A handler must not count on a stored entry staying loaded after it returns.
    rootNav->releaseEntry();
  }
  // The node itself has been offered to the pass by now; only its subtree is cut off.
  if (walk.descendOnlyFromIdl && rootNav->lang() != SrcLangExt_Unknown &&
      rootNav->lang() != SrcLangExt_IDL)
    return;
  // by index: a pass may add children while the walk is below this node
  for (size_t i = 0; i < rootNav->children().size(); i++)
  {
    EntryNav *child = rootNav->children()[i].get();
    // Skips the enum node as well as everything below it, so wants is never asked about either.
    if (walk.skipEnumChildren && child->section() == Entry::ENUM_SEC) continue;
    walkEntryTree(child, walk);
  }
}

void buildListOfUsingDecls(EntryNav *rootNav)
{
  EntryWalk walk;
  walk.wants = [](const EntryNav *nav)
  {
    // a using declaration inside a class imports members; it names no scope
    return nav->section() == Entry::USINGDECL_SEC &&
           !(nav->parent() && (nav->parent()->section() & Entry::CLASS_SEC));
  };
  walk.handle = [](EntryNav *nav)
  {
    // Turns a dotted name such as "A.B" into "A::B", the form the scope lookup compares against.
    QCString name = substitute(nav->entry()->name, ".", "::");
    // The first file to declare a name keeps it; later duplicates and nodes without a file are
    // dropped.
    if (nav->fileDef() && g_usingDeclarations.find(name.str()) == g_usingDeclarations.end())
      g_usingDeclarations.emplace(name.str(), nav->fileDef());
  };
  walkEntryTree(rootNav, walk);
}

// Looks one fragment ahead, so the last one is never looked up: for "A::B::c" the loop resolves A,
// then B, and stops when nothing follows c. A plain "c" gives the start scope unchanged.
Definition *findScopeFromQualifiedName(Definition *startScope, const QCString &n,
                                       FileDef *fileScope)
{
  Definition *resultScope = startScope ? startScope : Quorvex::globalScope;
  if (resultScope == nullptr) return nullptr;
  QCString scope = stripTemplateSpecifiersFromScope(n, false);
  int l1 = 0, i1 = getScopeFragment(scope, 0, &l1);
  if (i1 == -1) return resultScope;
  int p = i1 + l1, l2 = 0, i2 = 0;
  while ((i2 = getScopeFragment(scope, p, &l2)) != -1)
  {
    QCString nestedNameSpecifier = scope.mid((uint)i1, (uint)l1);
    Definition *orgScope = resultScope;
    resultScope = resultScope->findInnerCompound(nestedNameSpecifier);
    if (resultScope == nullptr)
    {
      NamespaceSDict *usedNamespaces = fileScope ? fileScope->getUsedNamespaces() : nullptr;
      if (orgScope == Quorvex::globalScope && usedNamespaces)
      {
        for (NamespaceDef *nd : *usedNamespaces)
        {
          // The whole name is tried again inside each used namespace. That call starts below the
          // global scope, so a miss on its first fragment does not expand the used namespaces
          // again.
          resultScope = findScopeFromQualifiedName(nd, n, fileScope);
          if (resultScope) break;
        }
        if (resultScope)
        {
          // the scope found may already end with the fragments walked so far
          if (rightScopeMatch(resultScope->name(), scope.left((uint)(i2 + l2)))) return resultScope;
          i1 = i2;
          l1 = l2;
          p = i2 + l2;
          continue;
        }
      }
      // a using declaration may name the outer scope
      SrcLangExt lang = startScope ? startScope->getLanguage()
                                   : (Quorvex::globalScope ? Quorvex::globalScope->getLanguage()
                                                           : SrcLangExt_Unknown);
      for (const auto &[usedName, fd] : g_usingDeclarations)
      {
        (void)fd;
        QCString name = usedName.c_str();
        if (!rightScopeMatch(name, nestedNameSpecifier)) continue;
        // Here p is the end of the fragment that failed, so the rest begins with its separator.
        // With the declaration "A::B" and the scope "B::c", the result is "A::B::c"; its two
        // separators give level 2, which yields the scope A::B. This lookup can therefore add
        // placeholder namespaces to the model.
        QCString fqn = name + scope.mid((uint)p);
        Definition *candidate = buildScopeFromQualifiedName(fqn, fqn.contains("::"), lang);
        if (candidate) return candidate;
      }
      return nullptr;
    }
    i1 = i2;
    l1 = l2;
    p = i2 + l2;
  }
  return resultScope;
}

Definition *buildScopeFromQualifiedName(const QCString &name, int level, SrcLangExt lang)
{
  Definition *prevScope = Quorvex::globalScope;
  QCString fullScope;
  int p = 0, l = 0;
  for (int i = 0; i < level; i++)
  {
    int idx = getScopeFragment(name, p, &l);
    QCString nsName = idx == -1 ? QCString() : name.mid((uint)idx, (uint)l);
    // When the name has fewer fragments than level, the deepest scope reached is returned; level 0
    // gives the global scope.
    if (nsName.isEmpty()) return prevScope;
    if (!fullScope.isEmpty()) fullScope += "::";
    fullScope += nsName;
    // A namespace wins over a class of the same full name.
    Definition *innerScope = Quorvex::namespaceSDict->find(fullScope);
    if (innerScope == nullptr) innerScope = getClass(fullScope);
    if (innerScope == nullptr)
    {
      // an outer scope nobody declared: a placeholder the namespace pass may take over
      auto *nd = new NamespaceDef("[generated]", 1, 1, fullScope);
      nd->setLanguage(lang);
      // Registered under its full name, so the next request finds this placeholder instead of
      // making a second one.
      Quorvex::namespaceSDict->inSort(fullScope, nd);
      innerScope = nd;
    }
    // Both directions are linked, for existing scopes too, since lookups go down through the inner
    // compounds.
    prevScope->addInnerCompound(innerScope);
    innerScope->setOuterScope(prevScope);
    p = idx + l + 2;
    prevScope = innerScope;
  }
  return prevScope;
}

ArgumentList *
getTemplateArgumentsFromName(const QCString &name,
                             const std::vector<std::unique_ptr<ArgumentList>> *tArgLists)
{
  if (tArgLists == nullptr) return nullptr;
  size_t cursor = 0;
  int i = 0, p = 0;
  while ((i = name.find("::", p)) != -1)
  {
    // The prefixes grow from the start of the name: "A::B::C" tests "A", then "A::B", never the
    // full name.
    QCString prefix = name.left((uint)i);
    if (Quorvex::namespaceSDict == nullptr || Quorvex::namespaceSDict->find(prefix) == nullptr)
    {
      ClassDef *cd = getClass(prefix);
      // Only a known class with template parameters uses up a list. For "A::B" with A a template
      // and the lists <T> and <U>, the cursor moves to 1 and <U> is returned; with <T> alone the
      // result is null.
      if (cd && cd->templateArguments()) cursor++;
    }
    p = i + 2;
  }
  // The list still belongs to tArgLists; the caller must not delete it.
  return cursor < tArgLists->size() ? (*tArgLists)[cursor].get() : nullptr;
}
