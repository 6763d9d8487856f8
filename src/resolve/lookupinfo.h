/*
 * Bundles the class, typedef and two strings that resolving a type name yields, so they can be
 * stored together.
 */
#ifndef LOOKUPINFO_H
#define LOOKUPINFO_H

#include "qcstring.h"

class ClassDef;
class MemberDef;

/** A cached resolution of a type name. */
struct LookupInfo
{
  LookupInfo() = default;
  LookupInfo(ClassDef *cd, MemberDef *td, const QCString &ts, const QCString &rt)
      : classDef(cd), typeDef(td), templSpec(ts), resolvedType(rt)
  {
  }
  /* Not owned: copies share both pointers, and destroying an entry deletes neither definition. */
  ClassDef *classDef = nullptr;
  MemberDef *typeDef = nullptr;
  QCString templSpec;
  QCString resolvedType;
};

#endif
