#ifndef USINGSCOPE_H
#define USINGSCOPE_H

// The using directives and declarations that a file or a namespace records.

#include <memory>
#include <vector>

#include "sortdict.h"

class ClassDef;
class Definition;
class NamespaceDef;
class NamespaceSDict;

class UsingScope
{
public:
  void addUsingDirective(NamespaceDef *nd);
  /** The namespaces named in using directives, or null. */
  NamespaceSDict *getUsedNamespaces() const { return m_usingDirList.get(); }
  void addUsingDeclaration(Definition *d);
  /** The symbols named in using declarations, or null. */
  SDict<Definition> *getUsedDefinitions() const { return m_usingDeclList.get(); }
  /** Records a class whose member types an import on demand ("import p.C.*;") makes visible. */
  void addImportedClassScope(ClassDef *cd);
  /** The classes recorded by addImportedClassScope, in the order of their imports. */
  const std::vector<ClassDef *> &getImportedClassScopes() const { return m_importedClassScopes; }

protected:
  UsingScope();
  ~UsingScope();

  std::unique_ptr<NamespaceSDict> m_usingDirList;
  std::unique_ptr<SDict<Definition>> m_usingDeclList;
  std::vector<ClassDef *> m_importedClassScopes;
};

#endif
