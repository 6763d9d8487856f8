// Moving the members written inside a member-group block into the compound's member groups,
// and the passes that do so for every compound.

#include "compoundwalk.h"
#include "memberdef.h"
#include "membergroup.h"
#include "memberlist.h"
#include "passes.h"
#include "quorvex.h"
#include "qvxassert.h"
#include "util.h"

namespace
{

/** The group \a groupId of \a context, made with what \a info recorded when it is missing;
 *  the dictionary itself is made on the first group. */
MemberGroup *memberGroupFor(MemberGroupSDict **ppMemberGroupSDict, Definition *context, int groupId,
                            const MemberGroupInfo *info)
{
  if (*ppMemberGroupSDict == nullptr)
  {
    *ppMemberGroupSDict = new MemberGroupSDict(17);
    (*ppMemberGroupSDict)->setAutoDelete(true);
  }
  MemberGroup *mg = (*ppMemberGroupSDict)->find(groupId);
  if (mg == nullptr)
  {
    mg = new MemberGroup(context, groupId, info->header, info->doc, info->docFile);
    (*ppMemberGroupSDict)->append(groupId, mg);
  }
  return mg;
}

/** What the comment front end recorded for the group id of \a md, or null. */
const MemberGroupInfo *groupInfoOf(const MemberDef *md)
{
  int groupId = md->getMemberGroupId();
  if (groupId == -1 || Quorvex::memGrpInfoDict == nullptr) return nullptr;
  return Quorvex::memGrpInfoDict->find(groupId);
}

} // namespace

void addMembersToMemberGroup(MemberList *ml, MemberGroupSDict **ppMemberGroupSDict,
                             Definition *context)
{
  ASSERT(context != nullptr);
  if (ml == nullptr) return;
  uint index = 0;
  while (MemberDef *md = ml->at(index))
  {
    if (md->isEnumerate())
    {
      // enum values join their group but stay listed in their enumeration
      if (MemberList *fields = md->enumFieldList())
        for (MemberDef *fmd : *fields)
          if (const MemberGroupInfo *info = groupInfoOf(fmd))
          {
            MemberGroup *mg =
                memberGroupFor(ppMemberGroupSDict, context, fmd->getMemberGroupId(), info);
            mg->insertMember(fmd);
            fmd->setMemberGroup(mg);
          }
    }
    if (const MemberGroupInfo *info = groupInfoOf(md))
    {
      MemberGroup *mg = memberGroupFor(ppMemberGroupSDict, context, md->getMemberGroupId(), info);
      ml->take(index); // the next member moves into this place and is visited next
      mg->insertMember(md);
      mg->setRefItems(info->m_sli.get());
      md->setMemberGroup(mg);
    }
    else
    {
      index++;
    }
  }
}

void addMembersToMemberGroup()
{
  forEachCompound([](auto *d) { d->addMembersToMemberGroup(); });
}

void distributeMemberGroupDocumentation()
{
  forEachCompound([](auto *d) { d->distributeMemberGroupDocumentation(); });
}
