#ifndef USINGRELATIONS_H
#define USINGRELATIONS_H

// The using directives and declarations that namespaces and files keep alike.

#include <memory>

#include "collections.h"
#include "namespacedef.h"

/** Adds \a d to \a dict under its qualified name, unless that name is there; the dictionary
 *  is made on first use. */
template <class Dict, class T> void addUsingRelation(std::unique_ptr<Dict> &dict, T *d)
{
  if (!dict) dict = std::make_unique<Dict>(17);
  if (dict->find(d->qualifiedName()) == nullptr) dict->append(d->qualifiedName(), d);
}

/** Makes the using directives of \a scope (a namespace or a file) transitive: every used
 *  namespace first combines its own, then its directives and declarations are taken over. The
 *  lists grow while they are walked and what is appended is walked too, hence the index
 *  loops; a scope that ends up using itself takes over nothing new. */
template <class Scope> void combineUsingRelationsOf(Scope &scope)
{
  NamespaceSDict *dirs = scope.getUsedNamespaces();
  if (dirs == nullptr) return;
  for (uint i = 0; i < dirs->count(); i++)
    dirs->at(i)->combineUsingRelations();
  for (uint i = 0; i < dirs->count(); i++)
  {
    NamespaceDef *nd = dirs->at(i);
    if (NamespaceSDict *used = nd->getUsedNamespaces())
      for (uint j = 0; j < used->count(); j++)
        scope.addUsingDirective(used->at(j));
    if (SDict<Definition> *decls = nd->getUsedDefinitions())
      for (uint j = 0; j < decls->count(); j++)
        scope.addUsingDeclaration(decls->at(j));
  }
}

#endif
