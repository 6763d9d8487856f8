#include "vhdldocgen.h"

#include "classdef.h"
#include "memberdef.h"

bool VhdlDocGen::isMisc(const MemberDef *mdef)
{
  return mdef && mdef->getMemberSpecifiers() == MISCELLANEOUS;
}

// Singular and plural titles of the member kinds 1 to 27, in kind order.
static const char *const g_vhdlTypeTitles[][2] = {
    {"Library", "Libraries"},
    {"Entity", "Entities"},
    {"Package Body", "Package Body"},
    {"Architecture", "Architectures"},
    {"Package", "Packages"},
    {"Attribute", "Attributes"},
    {"Signal", "Signals"},
    {"Component", "Components"},
    {"Constant", "Constants"},
    {"Type", "Types"},
    {"Subtype", "Subtypes"},
    {"Function", "Functions"},
    {"Record", "Records"},
    {"Procedure", "Procedures"},
    {"use clause", "Use Clauses"},
    {"Process", "Processes"},
    {"Port", "Ports"},
    {"Units", "Units"},
    {"Generic", "Generics"},
    {"Instantiation", "Instantiations"},
    {"Group", "Groups"},
    {"File", "Files"},
    {"Shared Variable", "Shared Variables"},
    {"Configuration", "Configurations"},
    {"Alias", "Aliases"},
    {"Miscellaneous", "Miscellaneous"},
    {"Constraints", "Constraints"},
};

QCString VhdlDocGen::trVhdlType(uint64_t type, bool sing)
{
  const uint64_t count = sizeof(g_vhdlTypeTitles) / sizeof(g_vhdlTypeTitles[0]);
  if (type < 1 || type > count) return "Class";
  return g_vhdlTypeTitles[type - 1][sing ? 0 : 1];
}

QCString VhdlDocGen::getProtectionName(int prot)
{
  switch (prot)
  {
  case 0:
    return "entity";
  case 1:
    return "package body";
  case 2:
    return "architecture";
  case 3:
    return "package";
  default:
    return "";
  }
}

QCString VhdlDocGen::trDesignUnitHierarchy()
{
  return "Design Unit Hierarchy";
}
QCString VhdlDocGen::trDesignUnitList()
{
  return "Design Unit List";
}
QCString VhdlDocGen::trDesignUnitMembers()
{
  return "Design Unit Members";
}
QCString VhdlDocGen::trDesignUnitListDescription()
{
  return "Here is a list of all design unit members with links to the Entities  they belong to:";
}
QCString VhdlDocGen::trDesignUnitIndex()
{
  return "Design Unit Index";
}
QCString VhdlDocGen::trDesignUnits()
{
  return "Design Units";
}
QCString VhdlDocGen::trFunctionAndProc()
{
  return "Functions/Procedures/Processes";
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

