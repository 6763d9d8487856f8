#ifndef MEMBERINDEX_H
#define MEMBERINDEX_H

#include <vector>

#include "definition.h"
#include "index.h"

class MemberDef;
class OutputList;

/** The members of one index letter of one filter; does not own them. Sorted, they are in
 *  name order ignoring ASCII case, members of equal names in the order they were added. */
class MemberIndexList
{
public:
  void append(MemberDef *md) { m_members.push_back(md); }
  void clear() { m_members.clear(); }
  bool isEmpty() const { return m_members.empty(); }
  int count() const { return (int)m_members.size(); }
  void sort();
  std::vector<MemberDef *>::const_iterator begin() const { return m_members.begin(); }
  std::vector<MemberDef *>::const_iterator end() const { return m_members.end(); }

private:
  std::vector<MemberDef *> m_members;
};

/** Letter codes of a member index: one list per byte value. */
constexpr int kMemberIndexLetters = 256;

/** The page file base name and title of one filter of a member index. */
struct MemberIndexFilterInfo
{
  const char *fname;
  QCString title;
};
const MemberIndexFilterInfo *getCmhlInfo(int hl);
const MemberIndexFilterInfo *getFmhlInfo(int hl);
const MemberIndexFilterInfo *getNmhlInfo(int hl);

/** The index letter of a member name: the first byte after an ignored prefix, ASCII letters
 *  in lower case; -1 for an empty name. */
int memberIndexLetter(const QCString &name);

/** The pages of every filter of a family with members, and the family's contents entry. */
void writeClassMemberIndex(OutputList &ol);
void writeFileMemberIndex(OutputList &ol);
void writeNamespaceMemberIndex(OutputList &ol);
/** The pages of one filter: one page, or one page per used letter above 200 members. */
void writeClassMemberIndexFiltered(OutputList &ol, ClassMemberHighlight hl);
void writeFileMemberIndexFiltered(OutputList &ol, FileMemberHighlight hl);
void writeNamespaceMemberIndexFiltered(OutputList &ol, NamespaceMemberHighlight hl);

/** The row of letter tabs of a filter whose letter lists are \a letters; \a page is the letter
 *  of the page being written (-1 on a single page). */
void writeQuickMemberIndex(OutputList &ol, const MemberIndexList letters[kMemberIndexLetters],
                           int page, const char *fname, bool multiPage);
/** The list of names, each with links to its scopes (\a type: class, file or namespace), of
 *  the letter \a page or of all letters (-1); with \a useSections one section per letter. */
void writeMemberList(OutputList &ol, bool useSections, int page,
                     MemberIndexList letters[kMemberIndexLetters], Definition::DefType type);

#endif
