/*
 * Holds the data of member groups: MemberGroupInfo collects header, text and cross-reference items
 * for an id, MemberGroup is the group with its members, and MemberGroupSDict orders groups by id.
 * A MemberGroup owns its MemberList but only points to its parent and to the section it is
 * declared in. The statistics getters just read that list, so countDecMembers or countDocMembers
 * has to run before them.
 */
#ifndef MEMBERGROUP_H
#define MEMBERGROUP_H

#include <memory>
#include <vector>

#include "definition.h"
#include "entry.h"
#include "memberlist.h"
#include "qcstring.h"
#include "sortdict.h"

class ClassDef;
class NamespaceDef;
class FileDef;
class GroupDef;
class MemberDef;
class OutputList;

/** A block of members of one compound that share a header and documentation. */
class MemberGroup
{
public:
  /** An empty group, to be read back from storage. */
  MemberGroup();
  MemberGroup(Definition *parent, int id, const char *header, const char *docs,
              const char *docFile);
  ~MemberGroup();
  // The member list and the item vector have a single owner, and addToDeclarationSection() hands
  // out the group's own address, so a copy could not stand in for the original.
  MemberGroup(const MemberGroup &) = delete;
  MemberGroup &operator=(const MemberGroup &) = delete;

  const QCString &header() const { return grpHeader; }
  int groupId() const { return grpId; }
  const QCString &documentation() const { return doc; }
  bool allMembersInSameSection() const { return inSameSection; }
  MemberList *members() const { return memberList.get(); }
  Definition *parent() const { return m_parent; }

  void insertMember(MemberDef *md);
  void setAnchors();
  QCString anchor() const;

  void writeDeclarations(OutputList &ol, ClassDef *cd, NamespaceDef *nd, FileDef *fd, GroupDef *gd,
                         bool showInline = false);
  void writePlainDeclarations(OutputList &ol, ClassDef *cd, NamespaceDef *nd, FileDef *fd,
                              GroupDef *gd, ClassDef *inheritedFrom, const char *inheritId);
  void writeDocumentation(OutputList &ol, const char *scopeName, Definition *container,
                          bool showEnumValues, bool showInline);
  void writeDocumentationPage(OutputList &ol, const char *scopeName, Definition *container);
  void addGroupedInheritedMembers(OutputList &ol, ClassDef *cd, MemberListType lt,
                                  ClassDef *inheritedFrom, const QCString &inheritId);
  int countGroupedInheritedMembers(MemberListType lt);
  void addToDeclarationSection();

  int countDecMembers(GroupDef *gd = nullptr);
  int countDocMembers();
  int countInheritableMembers(ClassDef *inheritedFrom) const;
  // These getters read counters that the list fills in countDecMembers(); before that they have no
  // counted result to return.
  int varCount() const { return memberList->varCount(); }
  int funcCount() const { return memberList->funcCount(); }
  int enumCount() const { return memberList->enumCount(); }
  int enumValueCount() const { return memberList->enumValueCount(); }
  int typedefCount() const { return memberList->typedefCount(); }
  int protoCount() const { return memberList->protoCount(); }
  int defineCount() const { return memberList->defineCount(); }
  int friendCount() const { return memberList->friendCount(); }
  // Unlike countDecMembers() this does not count on demand; the list asserts that counting has
  // been done.
  int numDecMembers() const { return memberList->numDecMembers(); }
  int numDocMembers() const { return memberList->numDocMembers(); }

  void setInGroup(bool b) { memberList->setInGroup(b); }
  void distributeMemberGroupDocumentation();
  void addListReferences(Definition *d);
  void findSectionsInDocumentation();
  void setRefItems(const std::vector<ListItemInfo> *sli);
  const std::vector<ListItemInfo> *xrefListItems() const { return m_xrefListItems.get(); }

private:
  std::unique_ptr<MemberList> memberList;
  // Not owned: the section list that addToDeclarationSection() attaches the group to.
  MemberList *inDeclSection = nullptr;
  int grpId = 0;
  QCString grpHeader;
  QCString fileName;
  [[maybe_unused]] Definition *scope = nullptr; // kept for the stored form of a group
  QCString doc;
  // Changes from true to false at most once; later insertions do not set it back.
  bool inSameSection = true;
  // -1 means not counted yet. insertMember() does not reset it, so insert the members before the
  // first count.
  int m_numDecMembers = -1;
  int m_numDocMembers = -1;
  Definition *m_parent = nullptr;
  QCString m_docFile;
  // Null until a non-null item list arrives, so callers of xrefListItems() must expect null.
  std::unique_ptr<std::vector<ListItemInfo>> m_xrefListItems;
};

/** The member groups of a compound by group id, in ascending id order. */
class MemberGroupSDict : public SIntDict<MemberGroup>
{
public:
  explicit MemberGroupSDict(int size = 17) : SIntDict<MemberGroup>(size) {}
  int compareItems(const MemberGroup *item1, const MemberGroup *item2) const override
  {
    // A negative result puts item1 first: ids 2 and 5 give -3, so group 2 precedes group 5.
    return item1->groupId() - item2->groupId();
  }
};

/** Header and documentation gathered for a member-group id while the sources are read. */
class MemberGroupInfo
{
public:
  // Appends to the items already held, so repeated calls add up instead of replacing each other.
  void setRefItems(const std::vector<ListItemInfo> *sli);

  QCString header;
  QCString doc;
  QCString docFile;
  QCString compoundName;
  std::unique_ptr<std::vector<ListItemInfo>> m_sli;
};

#endif
