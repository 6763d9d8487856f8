// Scope names taken apart (anonymous namespaces, namespace and class parts, template
// specifiers) and the visited marks of the class hierarchy.

#include "scopehelpers.h"

#include "classdef.h"
#include "classresolve.h"
#include "collections.h"
#include "namespacedef.h"
#include "quorvex.h"
#include "util.h"

// Walks the scope fragment by fragment and asks for each prefix whether it is a known namespace.
// With namespaces A and A::@1, "A::@1::B::@2" gives "A", skips "@1", then finds that "A::@1::B" is
// no namespace and appends the rest unchanged, giving "A::B::@2".
QCString stripAnonymousNamespaceScope(const QCString &s)
{
  QCString newScope;
  int i = 0, p = 0, l = 0;
  while ((i = getScopeFragment(s, p, &l)) != -1)
  {
    // The prefix is cut from the original text, anonymous parts included, because newScope has
    // already lost them and would not match the dictionary key.
    QCString prefix = s.left((uint)(i + l));
    if (Quorvex::namespaceSDict && Quorvex::namespaceSDict->find(prefix))
    {
      if (s.at((uint)i) != '@')
      {
        if (!newScope.isEmpty()) newScope += "::";
        newScope += s.mid((uint)i, (uint)l);
      }
    }
    else
    {
      // the class part starts here: it is kept whole, anonymous scopes inside it included
      if (!newScope.isEmpty()) newScope += "::";
      newScope += s.mid((uint)i);
      break;
    }
    p = i + l;
  }
  return newScope;
}

// Splits from the right: for "N::C::D" it tries "N::C::D", "N::C", then "N", and if only N is a
// namespace the results are "N" and "C::D". A name that is also a class never counts as a
// namespace. The namespace name comes from the definition found, not from the text.
void extractNamespaceName(const QCString &scopeName, QCString &className, QCString &namespaceName,
                          bool allowEmptyClass)
{
  QCString clName = scopeName;
  NamespaceDef *nd = nullptr;
  bool done = false;
  if (!clName.isEmpty() && (nd = getResolvedNamespace(clName)) && getClass(clName) == nullptr)
  {
    // the whole name is a namespace
    namespaceName = nd->name();
    className.resize(0);
    done = true;
  }
  else
  {
    // the longest prefix that is a namespace and not a class
    int p = (int)clName.length() - 2;
    int i = 0;
    while (p >= 0 && (i = clName.findRev("::", p)) != -1)
    {
      QCString prefix = clName.left((uint)i);
      if (i > 0 && (nd = getResolvedNamespace(prefix)) && getClass(prefix) == nullptr)
      {
        namespaceName = nd->name();
        className = clName.mid((uint)i + 2);
        done = true;
        break;
      }
      p = i - 2;
    }
  }
  if (!done)
  {
    // Without a namespace prefix the whole text is the class name, any "::" included.
    className = scopeName;
    namespaceName.resize(0);
  }
  // Happens when the whole name was a namespace: a caller that cannot take an empty class gets it
  // as the class name.
  if (className.isEmpty() && !namespaceName.isEmpty() && !allowEmptyClass)
  {
    className = namespaceName;
    namespaceName.resize(0);
  }
  if (className.right(2) == "-p") className = className.left(className.length() - 2);
}

// The leftmost prefix that is a template, or is known as a class with templ attached, receives it:
// "A::B" and "<T>" give "A<T>::B" if A qualifies, otherwise "A::B<T>".
QCString insertTemplateSpecifierInScope(const QCString &scope, const QCString &templ)
{
  QCString result = scope;
  if (templ.isEmpty() || scope.find('<') != -1) return result;
  int si = 0, pi = 0;
  while ((si = scope.find("::", pi)) != -1)
  {
    QCString prefix = scope.left((uint)si);
    ClassDef *cd = getClass(prefix);
    if (getClass(prefix + templ) || (cd && cd->templateArguments()))
      return prefix + templ + scope.mid((uint)si);
    pi = si + 2;
  }
  return scope + templ;
}

void initBaseClassHierarchy(BaseClassList *bcl)
{
  if (bcl == nullptr) return;
  for (BaseClassDef *bcd : *bcl)
    if (bcd->classDef) bcd->classDef->visited = false;
}

// Does not recurse: a base's own bases are reset only if that base is in the list too.
void initClassHierarchy(ClassSDict *cl)
{
  if (cl == nullptr) return;
  for (ClassDef *cd : *cl)
  {
    cd->visited = false;
    initBaseClassHierarchy(cd->baseClasses());
  }
}

bool hasVisibleRoot(BaseClassList *bcl)
{
  if (bcl == nullptr) return false;
  for (BaseClassDef *bcd : *bcl)
    if (bcd->classDef && bcd->classDef->isVisibleInHierarchy()) return true;
  return false;
}
