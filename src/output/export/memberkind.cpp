// A member as the exported models see it: its kind word and its type.

#include "memberkind.h"

#include "arguments.h"
#include "memberdef.h"
#include "vhdldocgen.h"

ExportMemberKind exportMemberKind(MemberType type)
{
  switch (type)
  {
  case MemberType_Define:
    return {"define", false};
  case MemberType_Function:
    return {"function", true};
  case MemberType_Variable:
    return {"variable", false};
  case MemberType_Typedef:
    return {"typedef", false};
  case MemberType_Enumeration:
    return {"enum", false};
  case MemberType_EnumValue:
    return {"enumvalue", false};
  case MemberType_Signal:
    return {"signal", true};
  case MemberType_Slot:
    return {"slot", true};
  case MemberType_Friend:
    return {"friend", true};
  case MemberType_DCOP:
    return {"dcop", true};
  case MemberType_Property:
    return {"property", false};
  case MemberType_Event:
    return {"event", false};
  case MemberType_Interface:
    return {"interface", false};
  case MemberType_Service:
    return {"service", false};
  }
  return {"", false};
}

QCString exportedMemberType(const MemberDef *md)
{
  if (md->getLanguage() == SrcLangExt_Python && md->isFunction())
  {
    const ArgumentList *al = md->argumentList();
    QCString ret = al ? al->trailingReturnType.stripWhiteSpace() : QCString();
    if (ret.left(2) == "->") return ret.mid(2).stripWhiteSpace();
  }
  // the formats that write a type whole show a VHDL type as its pages do
  return VhdlDocGen::shownType(md);
}
