/*
 * Chooses the type text exported for a member.
 */
#include "exporttype.h"

#include "arguments.h"
#include "memberdef.h"

QCString exportedMemberType(const MemberDef *md)
{
  if (md->getLanguage() == SrcLangExt_Python && md->isFunction())
  {
    const ArgumentList *al = md->argumentList();
    QCString ret = al ? al->trailingReturnType.stripWhiteSpace() : QCString();
    // The annotation is stored with its arrow: "-> int" gives "int".
    if (ret.left(2) == "->") return ret.mid(2).stripWhiteSpace();
  }
  return md->typeString();
}
