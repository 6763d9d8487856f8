// Groups and member groups while the sources are scanned. Auto groups ("@{" after a group
// definition) nest; member groups do not and belong to the compound being scanned. The
// state outlives single comment blocks and is reset at file and compound boundaries.

#include <vector>

#include "commentscan.h"
#include "commentscanstate.h"
#include "entry.h"
#include "membergroup.h"
#include "message.h"
#include "namehelpers.h"
#include "quorvex.h"
#include "sortdict.h"

namespace commentscan
{

bool inGroupParamFound = false;
int g_memberGroupId = -1;

} // namespace commentscan

using namespace commentscan;

namespace
{

std::vector<Grouping> g_autoGroupStack; // innermost on top (back)
QCString g_memberGroupDocs;
QCString g_memberGroupRelates;
QCString g_compoundName;

void forgetMemberGroup()
{
  g_memberGroupId = -1;
  g_memberGroupRelates.resize(0);
  g_memberGroupDocs.resize(0);
}

/** The id for a member group with \a info's header: that of an earlier group of the same
 *  compound with the same header (letter case ignored), else a new one. */
int findExistingGroup(int &groupId, const MemberGroupInfo *info)
{
  if (Quorvex::memGrpInfoDict)
  {
    SIntDict<MemberGroupInfo>::Iterator di(*Quorvex::memGrpInfoDict);
    for (MemberGroupInfo *mi = di.toFirst(); mi; mi = ++di)
    {
      if (g_compoundName == mi->compoundName && !mi->header.isEmpty() &&
          qstricmp(mi->header, info->header) == 0)
      {
        return static_cast<int>(di.currentKey());
      }
    }
  }
  return ++groupId;
}

bool groupCommand(int docType)
{
  bool stop = makeStructuralIndicator(Entry::GROUPDOC_SEC);
  if (!declarationInBody) current->groupDocType = static_cast<Entry::GroupDocType>(docType);
  enterState(ScanState::InGroupNameArg);
  return stop;
}

} // namespace

void groupEnterFile(const char *fileName, int)
{
  g_autoGroupStack.clear();
  forgetMemberGroup();
  g_compoundName = fileName;
}

void groupLeaveFile(const char *fileName, int line)
{
  forgetMemberGroup();
  if (!g_autoGroupStack.empty())
  {
    warn(fileName, line, "end of file while inside a group\n");
    // the group ends with its file: the compound bodies read after this take no part in it
    g_autoGroupStack.clear();
  }
}

void groupEnterCompound(const char *fileName, int line, const char *name)
{
  if (g_memberGroupId != -1)
  {
    warn(fileName, line, "try to put compound %s inside a member group\n", name ? name : "");
  }
  forgetMemberGroup();
  g_compoundName = name;
  int i = g_compoundName.find('(');
  if (i != -1) g_compoundName = g_compoundName.left(static_cast<uint>(i)); // drop a category
  if (g_compoundName.isEmpty()) g_compoundName = fileName;
}

void groupLeaveCompound(const char *, int, const char *)
{
  forgetMemberGroup();
  g_compoundName.resize(0);
}

void openGroup(Entry *e, const char *, int)
{
  if (e->section == Entry::GROUPDOC_SEC)
  {
    g_autoGroupStack.emplace_back(e->name.data(), e->groupingPri());
  }
  else if (g_memberGroupId == -1)
  {
    static int curGroupId = 0; // ids are unique in the whole run
    auto info = std::make_unique<MemberGroupInfo>();
    info->header = g_memberGroupHeader.stripWhiteSpace();
    info->compoundName = g_compoundName;
    g_memberGroupId = findExistingGroup(curGroupId, info.get());
    if (Quorvex::memGrpInfoDict) Quorvex::memGrpInfoDict->append(g_memberGroupId, info.release());
    g_memberGroupRelates = e->relates;
    e->mGrpId = g_memberGroupId;
  }
}

void closeGroup(Entry *e, const char *fileName, int, bool foundInline)
{
  if (g_memberGroupId != -1)
  {
    MemberGroupInfo *info =
        Quorvex::memGrpInfoDict ? Quorvex::memGrpInfoDict->find(g_memberGroupId) : nullptr;
    if (info)
    {
      info->doc = g_memberGroupDocs;
      info->docFile = fileName;
    }
    forgetMemberGroup();
    e->mGrpId = -1;
  }
  else if (!g_autoGroupStack.empty())
  {
    g_autoGroupStack.pop_back();
    if (!foundInline)
    {
      // the marker stood in the code after the entry of the next declaration had been
      // given the group that ends here
      if (!e->groups.empty()) e->groups.pop_back();
      initGroupInfo(e);
    }
  }
}

void initGroupInfo(Entry *e)
{
  e->mGrpId = g_memberGroupId;
  e->relates = g_memberGroupRelates;
  if (!g_autoGroupStack.empty()) e->groups.push_back(g_autoGroupStack.back());
}

namespace commentscan
{

void groupAddDocs(Entry *e, const char *fileName)
{
  if (e->section != Entry::MEMBERGRP_SEC) return;
  g_memberGroupDocs = e->brief.stripWhiteSpace();
  e->doc = stripLeadingAndTrailingEmptyLines(e->doc, e->docLine);
  if (!g_memberGroupDocs.isEmpty() && !e->doc.isEmpty()) g_memberGroupDocs += "\n\n";
  g_memberGroupDocs += e->doc;
  MemberGroupInfo *info =
      Quorvex::memGrpInfoDict ? Quorvex::memGrpInfoDict->find(g_memberGroupId) : nullptr;
  if (info)
  {
    info->doc = g_memberGroupDocs;
    info->docFile = fileName;
    info->setRefItems(e->sli.get());
  }
  // the text of a "name" block documents the member group, not an entry
  e->doc.resize(0);
  e->brief.resize(0);
}

bool handleDefGroup(const QCString &)
{
  return groupCommand(Entry::GROUPDOC_NORMAL);
}

bool handleAddToGroup(const QCString &)
{
  return groupCommand(Entry::GROUPDOC_ADD);
}

bool handleWeakGroup(const QCString &)
{
  return groupCommand(Entry::GROUPDOC_WEAK);
}

bool handleIngroup(const QCString &)
{
  inGroupParamFound = false;
  enterState(ScanState::InInGroupArg);
  return false;
}

bool handleName(const QCString &)
{
  if (makeStructuralIndicator(Entry::MEMBERGRP_SEC)) return true;
  g_memberGroupHeader.resize(0);
  enterState(ScanState::InMemberGroupTitleArg);
  if (declarationInBody) return false;
  // a new header ends the member group before it
  if (g_memberGroupId != -1) closeGroup(current, yyFileName.data(), yyLineNr, true);
  return false;
}

} // namespace commentscan
