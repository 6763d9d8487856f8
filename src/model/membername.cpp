/*
 * Sets up the owning lists of same-named members and supplies the comparisons their sorting uses,
 * with one scope comparison shared by plain members and a class's member records.
 */
#include "membername.h"

#include "collections.h"

#include "classdef.h"
#include "filedef.h"
#include "filenames.h"
#include "memberdef.h"

MemberName::MemberName(const char *name) : m_name(name)
{
  setAutoDelete(true);
}

MemberName::~MemberName() = default;

// Same-named members are ordered by their class, else by their file; the rest stay put.
static int compareMembersByScope(const MemberDef *m1, const MemberDef *m2)
{
  ClassDef *c1 = m1->getClassDef(), *c2 = m2->getClassDef();
  // Classes decide only when both members have one; a class member against a member without a
  // class falls through to the files, and without two files the pair ties.
  if (c1 && c2) return qstrcmp(c1->name(), c2->name());
  FileDef *f1 = m1->getFileDef(), *f2 = m2->getFileDef();
  if (f1 && f2) return qstrcmp(f1->name(), f2->name());
  return 0;
}

int MemberName::compareItems(const MemberDef *m1, const MemberDef *m2) const
{
  return compareMembersByScope(m1, m2);
}

MemberNameInfo::MemberNameInfo(const char *name) : m_name(name)
{
  setAutoDelete(true);
}

int MemberNameInfo::compareItems(const MemberInfo *m1, const MemberInfo *m2) const
{
  return compareMembersByScope(m1->memberDef, m2->memberDef);
}

int MemberNameSDict::compareItems(const MemberName *n1, const MemberName *n2) const
{
  return compareMemberNames(n1->memberName(), n2->memberName());
}

int MemberNameInfoSDict::compareItems(const MemberNameInfo *n1, const MemberNameInfo *n2) const
{
  // Plain case-insensitive order, unlike MemberNameSDict, which leaves the comparison to
  // compareMemberNames.
  return qstricmp(n1->memberName(), n2->memberName());
}
