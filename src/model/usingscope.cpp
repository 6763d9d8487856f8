// The using directives and declarations that a file or a namespace records.

#include "usingscope.h"

#include "usingrelations.h"

UsingScope::UsingScope() = default;
UsingScope::~UsingScope() = default;

void UsingScope::addUsingDirective(NamespaceDef *nd)
{
  addUsingRelation(m_usingDirList, nd);
}

void UsingScope::addUsingDeclaration(Definition *d)
{
  addUsingRelation(m_usingDeclList, d);
}

void UsingScope::addImportedClassScope(ClassDef *cd)
{
  for (ClassDef *known : m_importedClassScopes)
    if (known == cd) return;
  m_importedClassScopes.push_back(cd);
}
