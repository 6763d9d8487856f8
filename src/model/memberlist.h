#ifndef MEMBERLIST_H
#define MEMBERLIST_H

#include "sortdict.h"

class MemberDef;

/** Kinds of member list. Only the kinds a member keeps inside itself are named so far. */
enum MemberListType
{
  MemberListType_redefinedBy = 67,
  MemberListType_enumFields = 68,
};

/** An ordered list of members; it never owns them (their MemberName does). */
class MemberList : public SList<MemberDef>
{
public:
  explicit MemberList(MemberListType lt) : m_listType(lt) {}
  MemberListType listType() const { return m_listType; }
  // not built yet: the member order (constructors first with SORT_MEMBERS_CTORS_1ST, then
  // case-insensitive name, then definition line); until then inSort keeps insertion order
  int compareItems(const MemberDef *, const MemberDef *) const override { return -1; }

private:
  MemberListType m_listType;
};

/** Members by name, in the order added; never owns them. */
class MemberSDict : public SDict<MemberDef>
{
public:
  explicit MemberSDict(int size = 17) : SDict<MemberDef>(size) {}
  // not built yet: the member order of sorted member dictionaries (name, then definition line)
  int compareItems(const MemberDef *m1, const MemberDef *m2) const override
  {
    return m1 == m2 ? 0 : 1;
  }
};

#endif
