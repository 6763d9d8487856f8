/*
 * Keeps a set of members under one header and text, and leaves counting and writing them to the
 * MemberList the group owns. insertMember records which section of the parent the members fall in;
 * addToDeclarationSection then attaches the group to that section's list, whose counting and
 * writing call back into the group. Totals are cached at the first count, so insertions have to
 * come before it. Cross-reference items added through setRefItems become list entries in
 * addListReferences, which links to the anchor derived from header and id.
 */
#include "membergroup.h"

#include "classdef.h"
#include "docparser.h"
#include "filenames.h"
#include "groupdef.h"
#include "memberdef.h"
#include "outputlist.h"
#include "translator.h"
#include "util.h"

// Leaves memberList null, so methods that go through it must wait until a list is in place.
MemberGroup::MemberGroup() {}

MemberGroup::MemberGroup(Definition *parent, int id, const char *header, const char *docs,
                         const char *docFile)
    : memberList(std::make_unique<MemberList>(MemberListType_memberGroup)), grpId(id),
      grpHeader(header), doc(docs), m_parent(parent), m_docFile(docFile)
{
}

MemberGroup::~MemberGroup() = default;

void MemberGroup::insertMember(MemberDef *md)
{
  // Must be read before the append below; afterwards a formerly empty list would return md itself
  // and the checks would compare it with itself.
  MemberDef *firstMd = memberList->first();
  MemberList *sl = md->getSectionList(m_parent);
  // The first member's section, if it has one, becomes inDeclSection. A member from another
  // section clears inSameSection for good but leaves inDeclSection alone: sections A, A, B end
  // with A and false.
  if (inSameSection && firstMd && firstMd->getSectionList(m_parent) != sl)
    inSameSection = false;
  else if (inDeclSection == nullptr)
    inDeclSection = sl;
  memberList->append(md);

  // a member joins the group (module) of the members before it
  if (firstMd && firstMd->getGroupDef())
  {
    GroupDef *gd = firstMd->getGroupDef();
    md->setGroupDef(gd, firstMd->getGroupPri(), firstMd->getGroupFileName(),
                    firstMd->getGroupStartLine(), firstMd->getGroupHasDocs());
    gd->insertMember(md, false);
  }
}

void MemberGroup::setAnchors()
{
  for (MemberDef *md : *memberList)
    if (!md->isReference()) md->setAnchor();
}

QCString MemberGroup::anchor() const
{
  // The id is part of the digest: two groups with the same (or no) header on one page
  // must not share an anchor.
  QCString text = grpHeader.isEmpty() ? QCString("[NOHEADER]") : grpHeader;
  // Header "Getters" with id 3 hashes "Getters:3", so changing either one changes the anchor and
  // breaks links made with the old one.
  text += ":";
  text += QCString().setNum(grpId);
  return "amgrp" + md5Hex(text.data(), text.length());
}

void MemberGroup::writeDeclarations(OutputList &ol, ClassDef *cd, NamespaceDef *nd, FileDef *fd,
                                    GroupDef *gd, bool showInline)
{
  QCString ldoc = doc;
  if (!ldoc.isEmpty())
  {
    // addListReferences puts the same string after the '#' of its link, so both places have to
    // take it from anchor().
    QCString anc = anchor();
    ldoc.prepend("<a name=\"" + anc + "\" id=\"" + anc + "\"></a>");
  }
  // a group without a header gets no heading: "[NOHEADER]" only marks it
  const char *title = grpHeader == "[NOHEADER]" ? nullptr : grpHeader.data();
  memberList->writeDeclarations(ol, cd, nd, fd, gd, title, ldoc, DefinitionIntf::TypeGroup,
                                false, showInline, nullptr);
}

void MemberGroup::writePlainDeclarations(OutputList &ol, ClassDef *cd, NamespaceDef *nd,
                                         FileDef *fd, GroupDef *gd, ClassDef *inheritedFrom,
                                         const char *inheritId)
{
  memberList->writePlainDeclarations(ol, cd, nd, fd, gd, DefinitionIntf::TypeGroup, inheritedFrom,
                                     inheritId);
}

void MemberGroup::writeDocumentation(OutputList &ol, const char *scopeName, Definition *container,
                                     bool showEnumValues, bool showInline)
{
  memberList->writeDocumentation(ol, scopeName, container, nullptr, showEnumValues, showInline);
}

void MemberGroup::writeDocumentationPage(OutputList &ol, const char *scopeName,
                                         Definition *container)
{
  memberList->writeDocumentationPage(ol, scopeName, container);
}

void MemberGroup::addGroupedInheritedMembers(OutputList &ol, ClassDef *cd, MemberListType lt,
                                             ClassDef *inheritedFrom, const QCString &inheritId)
{
  for (MemberDef *md : *memberList)
  {
    MemberList *ml = md->getSectionList(m_parent);
    if (ml && lt == ml->listType())
    {
      // A temporary list with one member and type lt lets the normal row writer, with its
      // visibility checks and inherit id, handle just this member. A group with members from
      // several sections thus spreads its rows over them.
      MemberList single(lt);
      single.append(md);
      single.writePlainDeclarations(ol, cd, nullptr, nullptr, nullptr, DefinitionIntf::TypeGroup,
                                    inheritedFrom, inheritId);
    }
  }
}

int MemberGroup::countGroupedInheritedMembers(MemberListType lt)
{
  int count = 0;
  for (MemberDef *md : *memberList)
  {
    MemberList *ml = md->getSectionList(m_parent);
    if (ml && lt == ml->listType()) count++;
  }
  return count;
}

void MemberGroup::addToDeclarationSection()
{
  // While no section is recorded, this call attaches the group nowhere.
  if (inDeclSection) inDeclSection->addMemberGroup(this);
}

int MemberGroup::countDecMembers(GroupDef *gd)
{
  // The first call fixes the result: gd being set decides whether enum values count, and a later
  // call with another gd still gets the cached number.
  if (m_numDecMembers == -1)
  {
    memberList->countDecMembers(gd != nullptr, nullptr);
    m_numDecMembers = memberList->numDecMembers();
  }
  return m_numDecMembers;
}

int MemberGroup::countDocMembers()
{
  if (m_numDocMembers == -1)
  {
    memberList->countDocMembers(false);
    m_numDocMembers = memberList->numDocMembers();
  }
  return m_numDocMembers;
}

int MemberGroup::countInheritableMembers(ClassDef *inheritedFrom) const
{
  return memberList->countInheritableMembers(inheritedFrom);
}

static bool hasAnyDocs(const MemberDef *md)
{
  return !md->documentation().isEmpty() || !md->briefDescription().isEmpty() ||
         !md->inbodyDocumentation().isEmpty();
}

void MemberGroup::distributeMemberGroupDocumentation()
{
  MemberDef *docMd = nullptr;
  for (MemberDef *md : *memberList)
  {
    if (hasAnyDocs(md))
    {
      docMd = md;
      break;
    }
  }
  if (docMd == nullptr) return;
  for (MemberDef *md : *memberList)
  {
    // Only a member without text of any kind takes the copy; one that has just a brief description
    // keeps it and receives no detailed text from docMd.
    if (md == docMd || hasAnyDocs(md)) continue;
    md->setBriefDescription(docMd->briefDescription(), docMd->briefFile(), docMd->briefLine());
    md->setDocumentation(docMd->documentation(), docMd->docFile(), docMd->docLine());
    md->setInbodyDocumentation(docMd->inbodyDocumentation(), docMd->inbodyFile(),
                               docMd->inbodyLine());
  }
}

void MemberGroup::addListReferences(Definition *def)
{
  memberList->addListReferences(def);
  if (m_xrefListItems && def)
  {
    QCString name = def->getOutputFileBase() + "#" + anchor();
    addRefItem(m_xrefListItems.get(), name, theTranslator->trGroup(true, true), name, grpHeader,
               nullptr, nullptr);
  }
}

void MemberGroup::findSectionsInDocumentation()
{
  docFindSections(doc, nullptr, this, m_docFile);
  memberList->findSectionsInDocumentation();
}

static void appendRefItems(std::unique_ptr<std::vector<ListItemInfo>> &dst,
                           const std::vector<ListItemInfo> *sli)
{
  if (sli == nullptr) return;
  std::vector<ListItemInfo> items = *sli; // sli may be dst itself
  if (!dst) dst = std::make_unique<std::vector<ListItemInfo>>();
  // Looping over the copy matters because push_back may reallocate dst and invalidate iterators
  // into it. If dst holds 2 items and sli points to it, the result has 4.
  for (const ListItemInfo &lii : items)
    dst->push_back(ListItemInfo(lii.type, lii.itemId));
}

void MemberGroup::setRefItems(const std::vector<ListItemInfo> *sli)
{
  appendRefItems(m_xrefListItems, sli);
}

void MemberGroupInfo::setRefItems(const std::vector<ListItemInfo> *sli)
{
  appendRefItems(m_sli, sli);
}
