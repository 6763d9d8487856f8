// Stand-ins for the declaration-row helpers the documentation block shares; the member
// declaration writer replaces this file.
#include "memberdef.h"

bool writeDefArgumentList(OutputList &, ClassDef *, const QCString &, MemberDef *)
{
  // not built yet: writes "(" type name = default, ... ")" with const/volatile and the
  // trailing return type of the member's argument list
  return false;
}

void writeExceptionList(OutputList &, ClassDef *, MemberDef *)
{
  // not built yet: writes the member's exception specification after its arguments
}

void writeTemplatePrefix(OutputList &, ArgumentList *)
{
  // not built yet: writes "template<" the parameters ">"
}

void MemberDef::writeEnumDeclaration(OutputList &, ClassDef *, NamespaceDef *, FileDef *,
                                     GroupDef *, DefinitionIntf::DefType)
{
  // not built yet: writes "enum" name "{" the linked values "}"
}
