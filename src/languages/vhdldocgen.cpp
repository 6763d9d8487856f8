#include "vhdldocgen.h"

#include "memberdef.h"

bool VhdlDocGen::isMisc(const MemberDef *mdef)
{
  return mdef && mdef->getMemberSpecifiers() == MISCELLANEOUS;
}

QCString VhdlDocGen::trTypeString(uint64_t)
{
  // not built yet: the word for each VHDL member kind ("signal", "port", "process", ...)
  return QCString();
}

void VhdlDocGen::writeSource(MemberDef *, OutputList &, QCString &)
{
  // not built yet: the member's body through the VHDL code parser, then its source sentences
}

bool VhdlDocGen::writeVHDLTypeDocumentation(const MemberDef *, const Definition *, OutputList &)
{
  // not built yet: the kind-specific heading of a VHDL member
  return false;
}
