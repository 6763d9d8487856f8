#include "vhdldocgen.h"

#include "classdef.h"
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

QCString VhdlDocGen::getClassName(const ClassDef *cd)
{
  // not built yet: the unit's name with its architecture or package-body suffix
  return cd ? cd->name() : QCString();
}

QCString VhdlDocGen::trVhdlType(uint64_t, bool)
{
  // not built yet: the translated title of each VHDL member kind
  return QCString();
}
