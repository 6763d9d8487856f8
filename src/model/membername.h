#ifndef MEMBERNAME_H
#define MEMBERNAME_H

#include "qcstring.h"
#include "sortdict.h"
#include "types.h"

class ClassDef;
class MemberDef;

/** Every member that bears one name: all overloads and same-named members of other scopes.
 *  It owns its members. */
class MemberName : public SList<MemberDef>
{
public:
  explicit MemberName(const char *name);
  ~MemberName() override;
  const char *memberName() const { return m_name; }

  int compareItems(const MemberDef *item1, const MemberDef *item2) const override;

private:
  QCString m_name;
};

using MemberNameIterator = SList<MemberDef>::const_iterator;

/** A member as seen from a class that holds or inherits it. */
struct MemberInfo
{
  MemberInfo(MemberDef *md, Protection p, Specifier v, bool inh)
      : memberDef(md), prot(p), virt(v), inherited(inh)
  {
  }
  MemberDef *memberDef; // not owned
  Protection prot;
  Specifier virt;
  bool inherited;
  QCString scopePath;
  QCString ambiguityResolutionScope;
  ClassDef *ambigClass = nullptr;
};

/** The members of one name as a class sees them; owns its records, not the members. */
class MemberNameInfo : public SList<MemberInfo>
{
public:
  explicit MemberNameInfo(const char *name);
  const char *memberName() const { return m_name; }

  int compareItems(const MemberInfo *item1, const MemberInfo *item2) const override;

private:
  QCString m_name;
};

/** Member names by name, sorted ignoring the prefixes of IGNORE_PREFIX; owns the names. */
class MemberNameSDict : public SDict<MemberName>
{
public:
  explicit MemberNameSDict(int size = 17) : SDict<MemberName>(size) { setAutoDelete(true); }
  int compareItems(const MemberName *item1, const MemberName *item2) const override;
};

/** A class's member names by name, sorted case-insensitively; owns the records. */
class MemberNameInfoSDict : public SDict<MemberNameInfo>
{
public:
  explicit MemberNameInfoSDict(int size = 17) : SDict<MemberNameInfo>(size) { setAutoDelete(true); }
  int compareItems(const MemberNameInfo *item1, const MemberNameInfo *item2) const override;
};

#endif
