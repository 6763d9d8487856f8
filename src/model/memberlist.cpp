/*
 * Orders, counts and writes the members of one section of a class, namespace, file or module, as
 * summary rows or as detailed documentation. The section writers first call countDecMembers or
 * countDocMembers, which cache a total that includes the attached member groups, and write no rows
 * of their own when it is zero. Groups are written by calling into MemberGroup, whose own
 * MemberList runs through this same code. Members and groups must therefore be in place before the
 * first count. Compound pages also get a nestable frame that mutes HTML and warnings, and a writer
 * for quick-link rows.
 */
#include "memberlist.h"

#include <cctype>
#include <vector>

#include "classdef.h"
#include "config.h"
#include "docnode.h"
#include "docparser.h"
#include "filedef.h"
#include "groupdef.h"
#include "pageframe.h"
#include "memberdef.h"
#include "membergroup.h"
#include "message.h"
#include "namehelpers.h"
#include "namespacedef.h"
#include "outputlist.h"
#include "quorvex.h"
#include "qvxassert.h"
#include "textescape.h"
#include "translator.h"
#include "vhdldocgen.h"

MemberList::MemberList(MemberListType lt) : m_listType(lt) {}

MemberList::MemberList() {}

MemberList::~MemberList() = default;

static int memberWeight(const MemberDef *md)
{
  return md->isConstructor() ? 2 : md->isDestructor() ? 1 : 0;
}

int MemberList::compareItems(const MemberDef *c1, const MemberDef *c2) const
{
  if (Config_getBool("SORT_MEMBERS_CTORS_1ST"))
  {
    int w1 = memberWeight(c1), w2 = memberWeight(c2);
    // The reversed difference sorts the heavier member first: a constructor (2) against a plain
    // function (0) gives -2.
    if (w1 != w2) return w2 - w1;
  }
  int cmp = qstricmp(c1->name(), c2->name());
  // Overloads, and names that differ only in case, compare equal by name; the definition line then
  // decides, which keeps overloads from one file in source order.
  return cmp != 0 ? cmp : c1->getDefLine() - c2->getDefLine();
}

MemberSDict::MemberSDict(int size) : SDict<MemberDef>(size) {}
MemberSDict::~MemberSDict() = default;

// Same order as MemberList::compareItems but without the constructor rule, so a dictionary stays
// alphabetical whatever SORT_MEMBERS_CTORS_1ST says.
int MemberSDict::compareItems(const MemberDef *c1, const MemberDef *c2) const
{
  int cmp = qstricmp(c1->name(), c2->name());
  return cmp != 0 ? cmp : c1->getDefLine() - c2->getDefLine();
}

// These names reach the output: writeDeclarations passes them to startMemberHeader and, with '-'
// turned into '_', builds the ids of inherited sections from them. Renaming one changes those ids.
// A type without a case gives an empty string.
QCString MemberList::listTypeAsString(MemberListType type)
{
  switch (type)
  {
  case MemberListType_pubMethods:
    return "pub-methods";
  case MemberListType_proMethods:
    return "pro-methods";
  case MemberListType_pacMethods:
    return "pac-methods";
  case MemberListType_priMethods:
    return "pri-methods";
  case MemberListType_pubStaticMethods:
    return "pub-static-methods";
  case MemberListType_proStaticMethods:
    return "pro-static-methods";
  case MemberListType_pacStaticMethods:
    return "pac-static-methods";
  case MemberListType_priStaticMethods:
    return "pri-static-methods";
  case MemberListType_pubSlots:
    return "pub-slots";
  case MemberListType_proSlots:
    return "pro-slots";
  case MemberListType_priSlots:
    return "pri-slots";
  case MemberListType_pubAttribs:
    return "pub-attribs";
  case MemberListType_proAttribs:
    return "pro-attribs";
  case MemberListType_pacAttribs:
    return "pac-attribs";
  case MemberListType_priAttribs:
    return "pri-attribs";
  case MemberListType_pubStaticAttribs:
    return "pub-static-attribs";
  case MemberListType_proStaticAttribs:
    return "pro-static-attribs";
  case MemberListType_pacStaticAttribs:
    return "pac-static-attribs";
  case MemberListType_priStaticAttribs:
    return "pri-static-attribs";
  case MemberListType_pubTypes:
    return "pub-types";
  case MemberListType_proTypes:
    return "pro-types";
  case MemberListType_pacTypes:
    return "pac-types";
  case MemberListType_priTypes:
    return "pri-types";
  case MemberListType_related:
    return "related";
  case MemberListType_signals:
    return "signals";
  case MemberListType_friends:
    return "friends";
  case MemberListType_dcopMethods:
    return "dcop-methods";
  case MemberListType_properties:
    return "properties";
  case MemberListType_events:
    return "events";
  case MemberListType_interfaces:
    return "interfaces";
  case MemberListType_services:
    return "services";
  case MemberListType_decDefineMembers:
    return "define-members";
  case MemberListType_decProtoMembers:
    return "proto-members";
  case MemberListType_decTypedefMembers:
    return "typedef-members";
  case MemberListType_decEnumMembers:
    return "enum-members";
  case MemberListType_decFuncMembers:
    return "func-members";
  case MemberListType_decVarMembers:
    return "var-members";
  case MemberListType_decEnumValMembers:
    return "enumval-members";
  case MemberListType_decPubSlotMembers:
    return "pub-slot-members";
  case MemberListType_decProSlotMembers:
    return "pro-slot-members";
  case MemberListType_decPriSlotMembers:
    return "pri-slot-members";
  case MemberListType_decSignalMembers:
    return "signal-members";
  case MemberListType_decEventMembers:
    return "event-members";
  case MemberListType_decFriendMembers:
    return "friend-members";
  case MemberListType_decPropMembers:
    return "prop-members";
  case MemberListType_enumFields:
    return "enum-fields";
  case MemberListType_memberGroup:
    return "member-group";
  default:
    break;
  }
  return "";
}

// The list of groups is created with the first group, which is why other methods test it for null.
// A group added after countDecMembers or countDocMembers has run is missing from the cached
// totals.
void MemberList::addMemberGroup(MemberGroup *mg)
{
  if (!m_memberGroupList) m_memberGroupList = std::make_unique<MemberGroupList>();
  m_memberGroupList->append(mg);
}

int MemberList::numDecMembers() const
{
  // -1 marks a list that has not been counted; callers must run countDecMembers first.
  ASSERT(m_numDecMembers != -1);
  return m_numDecMembers;
}

int MemberList::numDocMembers() const
{
  ASSERT(m_numDocMembers != -1);
  return m_numDocMembers;
}

// Member types are stored as numbers; anything past the last kind is corrupt data.
static bool knownMemberType(const MemberDef *md)
{
  // The signed conversion lets a negative stored value be caught as well. MemberType_Service has
  // to stay the last kind, or kinds added after it are rejected here.
  int t = (int)md->memberType();
  return t >= 0 && t <= (int)MemberType_Service;
}

// Whether a brief-visible function or macro counts as a row of its list: a related function
// without its class is listed elsewhere, a macro without value, arguments or documentation is
// left out unless everything is extracted. The count decides whether the list's section is
// written, and the summary bar links the section exactly then.
static bool hasDeclarationRow(const MemberDef *md)
{
  switch (md->memberType())
  {
  case MemberType_Define:
    return Config_getBool("EXTRACT_ALL") || md->argsString() || !md->initializer().isEmpty() ||
           md->hasDocumentation();
  case MemberType_Function:
  case MemberType_Signal:
  case MemberType_Slot:
  case MemberType_DCOP:
  case MemberType_Interface:
  case MemberType_Service:
    return !md->isRelated() || md->getClassDef();
  default:
    return true;
  }
}

// Counts once per list: the arguments of the first call decide, and later calls return with the
// totals unchanged. gd matters only to the member groups, which count enum values when it is set.
void MemberList::countDecMembers(bool countEnumValues, GroupDef *gd)
{
  if (m_numDecMembers != -1) return;
  m_varCnt = m_funcCnt = m_enumCnt = m_enumValCnt = 0;
  m_typeCnt = m_protoCnt = m_defCnt = m_friendCnt = 0;
  m_numDecMembers = 0;
  for (MemberDef *md : *this)
  {
    if (!md->isBriefSectionVisible()) continue;
    // Tested before the switch, which has no default and would drop such a member without a
    // message.
    if (!knownMemberType(md))
    {
      err("Unknown member type found for member `%s'\n!", md->name().data());
      continue;
    }
    switch (md->memberType())
    {
    case MemberType_Variable:
    case MemberType_Property:
    case MemberType_Event:
      m_varCnt++, m_numDecMembers++;
      break;
    case MemberType_Function:
    case MemberType_Signal:
    case MemberType_Slot:
    case MemberType_DCOP:
    case MemberType_Interface:
    case MemberType_Service:
      // The comma puts both increments under the if; as two statements without braces, the total
      // would also grow for functions that get no row.
      if (hasDeclarationRow(md)) m_funcCnt++, m_numDecMembers++;
      break;
    case MemberType_Enumeration:
      m_enumCnt++, m_numDecMembers++;
      break;
    case MemberType_EnumValue:
      if (countEnumValues) m_enumValCnt++, m_numDecMembers++;
      break;
    case MemberType_Typedef:
      m_typeCnt++, m_numDecMembers++;
      break;
    case MemberType_Define:
      if (hasDeclarationRow(md)) m_defCnt++, m_numDecMembers++;
      break;
    case MemberType_Friend:
      m_friendCnt++, m_numDecMembers++;
      break;
    }
  }
  if (m_memberGroupList)
  {
    for (MemberGroup *mg : *m_memberGroupList)
    {
      // The group has to count first, since the getters below read its stored counters. A list
      // with 3 rows of its own and groups of 2 and 4 ends at 9.
      mg->countDecMembers(gd);
      m_varCnt += mg->varCount();
      m_funcCnt += mg->funcCount();
      m_enumCnt += mg->enumCount();
      m_enumValCnt += mg->enumValueCount();
      m_typeCnt += mg->typedefCount();
      m_protoCnt += mg->protoCount();
      m_defCnt += mg->defineCount();
      m_friendCnt += mg->friendCount();
      m_numDecMembers += mg->numDecMembers();
    }
  }
}

// Cached like countDecMembers, so the first countEnumValues wins. Visibility is asked with
// m_inGroup and m_inFile, which therefore have to be set before the first count.
void MemberList::countDocMembers(bool countEnumValues)
{
  if (m_numDocMembers != -1) return;
  m_numDocMembers = 0;
  for (MemberDef *md : *this)
  {
    if (md->isDetailedSectionVisible(m_inGroup, m_inFile) &&
        (countEnumValues || !md->isEnumValue()))
      m_numDocMembers++;
  }
  if (m_memberGroupList)
  {
    for (MemberGroup *mg : *m_memberGroupList)
    {
      // Groups count without enum values, whatever countEnumValues says here.
      mg->countDocMembers();
      m_numDocMembers += mg->numDocMembers();
    }
  }
}

// Not cached, because the answer depends on inheritedFrom. Friends, enum values and members that
// inheritedFrom reimplements are left out: of 5 visible members with one friend and one
// reimplemented function, 3 remain.
int MemberList::countInheritableMembers(ClassDef *inheritedFrom) const
{
  int count = 0;
  for (MemberDef *md : *this)
  {
    if (!md->isBriefSectionVisible()) continue;
    if (md->memberType() == MemberType_Friend || md->memberType() == MemberType_EnumValue) continue;
    if (md->isReimplementedBy(inheritedFrom)) continue;
    count++;
  }
  if (m_memberGroupList)
    for (MemberGroup *mg : *m_memberGroupList)
      count += mg->countInheritableMembers(inheritedFrom);
  return count;
}

static bool isAnonymousName(const QCString &name)
{
  int i = name.findRev("::");
  // The scope is cut off first: in "Outer::@3" findRev gives 5 and the length is 9, so the last 9
  // - 5 - 2 = 2 characters, "@3", are tested.
  QCString local = i == -1 ? name : name.right(name.length() - (uint)i - 2);
  return !local.isEmpty() && local.at(0) == '@';
}

// Counts the members of this list whose type string contains the name of md, such as a variable of
// type "enum @3" for the enumeration "@3". With mark set, each of them is also pointed at md, so
// the method changes members although it is const. A caller that only wants the number passes
// false.
int MemberList::countEnumValuesOfAnonymousType(MemberDef *md, bool mark) const
{
  int count = 0;
  const QCString &name = md->name();
  for (MemberDef *vmd : *this)
  {
    QCString vtype = vmd->typeString();
    if (!vtype.isEmpty() && vtype.find(name) != -1)
    {
      count++;
      if (mark) vmd->setAnonymousEnumType(md);
    }
  }
  return count;
}

// Stops at the first of the list's own members that qualifies. It neither uses nor fills the
// cached totals, so it can be called before or after countDecMembers.
bool MemberList::declVisible() const
{
  for (MemberDef *md : *this)
  {
    if (!md->isBriefSectionVisible() || !knownMemberType(md)) continue;
    switch (md->memberType())
    {
    case MemberType_Enumeration:
      // This break leaves the switch, not the loop: the enumeration is shown with its variables,
      // and those are judged on their own turn.
      if (isAnonymousName(md->name()) && countEnumValuesOfAnonymousType(md, false) > 0) break;
      return true;
    case MemberType_EnumValue:
      // Matches writePlainDeclarations, which gives an enum value a row only when m_inGroup is
      // set.
      if (m_inGroup) return true;
      break;
    default:
      if (hasDeclarationRow(md)) return true;
      break;
    }
  }
  return false;
}

// Writes the rows of the list's own members; attached groups are left to writeDeclarations,
// although they are part of the total tested first.
void MemberList::writePlainDeclarations(OutputList &ol, ClassDef *cd, NamespaceDef *nd, FileDef *fd,
                                        GroupDef *gd, DefinitionIntf::DefType compoundType,
                                        ClassDef *inheritedFrom, const char *inheritId)
{
  countDecMembers();
  if (numDecMembers() == 0) return;

  ol.pushGeneratorState();
  bool first = true;
  // The first row opens the list. The total takes no account of inheritedFrom, so each member may
  // still be skipped below, and then neither the start nor the end of a list is written.
  auto openList = [&]()
  {
    if (first)
    {
      ol.startMemberList();
      first = false;
    }
  };

  for (MemberDef *md : *this)
  {
    if (inheritedFrom && md->isReimplementedBy(inheritedFrom)) continue;
    if (!md->isBriefSectionVisible() || !knownMemberType(md)) continue;
    switch (md->memberType())
    {
    case MemberType_Define:
    case MemberType_Function:
    case MemberType_Variable:
    case MemberType_Typedef:
    case MemberType_Signal:
    case MemberType_Slot:
    case MemberType_DCOP:
    case MemberType_Property:
    case MemberType_Event:
    case MemberType_Interface:
    case MemberType_Service:
      openList();
      md->writeDeclaration(ol, cd, nd, fd, gd, m_inGroup, compoundType, inheritedFrom, inheritId);
      break;
    case MemberType_Enumeration:
    {
      int enumVars = 0;
      if (isAnonymousName(md->name())) enumVars = countEnumValuesOfAnonymousType(md, true);
      if (enumVars == 0) // otherwise the enumeration is shown inside its variables' rows
      {
        openList();
        ol.startMemberDeclaration();
        ol.startMemberItem(md->anchor(), 0, inheritId);
        ol.writeString("enum ");
        ol.insertMemberAlign(false);
        md->writeEnumDeclaration(ol, cd, nd, fd, gd, compoundType);
        ol.endMemberItem();
        if (!md->briefDescription().isEmpty() && Config_getBool("BRIEF_MEMBER_DESC"))
        {
          std::unique_ptr<DocRoot> rootNode(validatingParseDoc(md->briefFile(), md->briefLine(), cd,
                                                               md, md->briefDescription(), true,
                                                               false, nullptr, true, false));
          if (rootNode && !rootNode->isEmpty())
          {
            ol.startMemberDescription(md->anchor(), nullptr);
            ol.writeDoc(rootNode.get(), cd, md);
            if (md->isDetailedSectionLinkable() && md->isLinkableInProject())
            {
              // the caller's enabled set must survive the HTML-only link
              ol.pushGeneratorState();
              ol.disableAllBut(OutputGenerator::Html);
              ol.docify(" ");
              ol.startTextLink(md->getOutputFileBase(), md->anchor());
              ol.parseText(theTranslator->trMore());
              ol.endTextLink();
              ol.popGeneratorState();
            }
            ol.endMemberDescription();
          }
        }
        ol.endMemberDeclaration(md->anchor(), inheritId);
      }
      // Placed after the if so that an enumeration folded into its variables is checked for
      // missing documentation too.
      md->warnIfUndocumented();
      break;
    }
    case MemberType_Friend:
      // In an inherited list a friend falls through to the enum value case and gets a row only if
      // m_inGroup is set.
      if (inheritedFrom == nullptr)
      {
        openList();
        md->writeDeclaration(ol, cd, nd, fd, gd, m_inGroup, compoundType, nullptr, inheritId);
        break;
      }
      [[fallthrough]];
    case MemberType_EnumValue:
      if (m_inGroup)
      {
        openList();
        md->writeDeclaration(ol, cd, nd, fd, gd, true, compoundType, inheritedFrom, inheritId);
      }
      break;
    }
  }

  // members of anonymous structures are shown once more on their class page
  if (cd)
  {
    for (MemberDef *md : *this)
    {
      if (md->fromAnonymousScope() && !md->anonymousDeclShown())
      {
        // The flag is off for the visibility test as well as for the row, so both treat the member
        // as an ordinary one. It is set again afterwards to leave the member as it was found.
        md->setFromAnonymousScope(false);
        if (md->isBriefSectionVisible())
        {
          openList();
          md->writeDeclaration(ol, cd, nd, fd, gd, m_inGroup, compoundType, nullptr, nullptr);
        }
        md->setFromAnonymousScope(true);
      }
    }
  }

  if (!first) ol.endMemberList();
  ol.popGeneratorState();
}

static bool hasGroupHeader(const QCString &header)
{
  return !header.isEmpty() && header != "[NOHEADER]";
}

// Writes a whole summary section: heading, subtitle, own rows, then the member groups. With
// inheritedFrom set, the members of cd are listed for a class that inherits them; the heading then
// becomes an inherited-section title and the subtitle is not written.
void MemberList::writeDeclarations(OutputList &ol, ClassDef *cd, NamespaceDef *nd, FileDef *fd,
                                   GroupDef *gd, const char *title, const char *subtitle,
                                   DefinitionIntf::DefType compoundType, bool showEnumValues,
                                   bool showInline, ClassDef *inheritedFrom)
{
  (void)showEnumValues;
  bool optimizeVhdl = Config_getBool("OPTIMIZE_OUTPUT_VHDL");
  QCString inheritId;

  // Has to come before numDecMembers(), which asserts that counting is done. The total is then
  // cached, so the count in writePlainDeclarations changes nothing.
  countDecMembers(false, gd);
  Definition *ctx = cd;
  if (ctx == nullptr) ctx = nd;
  if (ctx == nullptr) ctx = gd;
  if (ctx == nullptr) ctx = fd;

  int num = numDecMembers();
  if (inheritedFrom)
  {
    if (cd && !optimizeVhdl &&
        cd->countMembersIncludingGrouped(m_listType, inheritedFrom, true) > 0)
    {
      ol.pushGeneratorState();
      ol.disableAllBut(OutputGenerator::Html);
      // the id goes into class names and a script call: a file name read from another
      // project's tag file keeps only the characters our own file names are made of
      QCString base = stripPath(cd->getOutputFileBase());
      for (uint i = 0; i < base.length(); i++)
      {
        char c = base.at(i);
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // can hold for non-ASCII bytes.
        if (!isalnum((unsigned char)c) && c != '_' && c != '-') base.at(i) = '_';
      }
      // The pub-methods list and the base "classA+B" give "pub_methods_classA_B".
      inheritId = substitute(listTypeAsString(), "-", "_") + "_" + base;
      if (title)
        ol.writeInheritedSectionTitle(inheritId, cd->getReference(),
                                      cd->isLinkable() ? cd->getOutputFileBase() : QCString(),
                                      cd->anchor(), title, cd->displayName(true));
      ol.popGeneratorState();
    }
  }
  else if (num > 0)
  {
    if (title)
    {
      if (showInline)
        ol.startInlineHeader();
      else
        ol.startMemberHeader(listTypeAsString());
      ol.parseText(title);
      if (showInline)
        ol.endInlineHeader();
      else
        ol.endMemberHeader();
    }
    // A subtitle of blanks alone counts as none, so no empty subtitle block is written.
    if (subtitle && !QCString(subtitle).stripWhiteSpace().isEmpty())
    {
      ol.startMemberSubtitle();
      ol.generateDoc("[generated]", -1, ctx, nullptr, subtitle, false, false, nullptr, false,
                     false);
      ol.endMemberSubtitle();
    }
  }
  if (num > 0)
  {
    // the VHDL writer places the member groups inside its own sections
    if (optimizeVhdl)
      VhdlDocGen::writeVhdlDeclarations(this, ol, gd, cd, fd, nd);
    else
      writePlainDeclarations(ol, cd, nd, fd, gd, compoundType, inheritedFrom, inheritId);

    if (m_memberGroupList && !optimizeVhdl)
    {
      for (MemberGroup *mg : *m_memberGroupList)
      {
        bool hasHeader = hasGroupHeader(mg->header());
        // A non-empty inheritId means an inherited section: the groups' headers, texts and frames
        // are left out and just their rows are written, carrying the id. The endMemberGroup call
        // below must keep the same condition, or starts and ends no longer pair up.
        if (inheritId.isEmpty())
        {
          ol.startMemberGroupHeader(hasHeader);
          if (hasHeader) ol.parseText(mg->header());
          ol.endMemberGroupHeader();
          if (!mg->documentation().isEmpty())
          {
            ol.startMemberGroupDocs();
            ol.generateDoc("[generated]", -1, ctx, nullptr, mg->documentation() + "\n", false,
                           false, nullptr, false, false);
            ol.endMemberGroupDocs();
          }
          ol.startMemberGroup();
        }
        mg->writePlainDeclarations(ol, cd, nd, fd, gd, inheritedFrom, inheritId);
        if (inheritId.isEmpty()) ol.endMemberGroup(hasHeader);
      }
    }
  }
  // Runs even when num is 0, because members of this list type can also sit in member groups,
  // whose rows are picked out by type and written with the same inheritId.
  if (inheritedFrom && cd) cd->addGroupedInheritedMembers(ol, m_listType, inheritedFrom, inheritId);
}

// Writes the detailed blocks of the members and then of the groups.
// MemberGroup::writeDocumentation calls back with a null title, which skips ruler and heading, so
// a group's members continue under the heading of this list.
void MemberList::writeDocumentation(OutputList &ol, const char *scopeName, Definition *container,
                                    const char *title, bool showEnumValues, bool showInline)
{
  countDocMembers(showEnumValues);
  if (numDocMembers() == 0) return;

  if (title)
  {
    ol.pushGeneratorState();
    ol.disable(OutputGenerator::Html);
    ol.writeRuler();
    ol.popGeneratorState();
    ol.startGroupHeader(showInline ? 2 : 0);
    ol.parseText(title);
    ol.endGroupHeader(showInline ? 2 : 0);
  }
  ol.startMemberDocList();
  for (MemberDef *md : *this)
    md->writeDocumentation(this, ol, scopeName, container, m_inGroup, showEnumValues, showInline);
  if (m_memberGroupList)
    for (MemberGroup *mg : *m_memberGroupList)
      mg->writeDocumentation(ol, scopeName, container, showEnumValues, showInline);
  ol.endMemberDocList();
}

void MemberList::writeSimpleDocumentation(OutputList &ol, Definition *container)
{
  // Enum values stay out of the count, unless an earlier countDocMembers call already fixed the
  // total.
  countDocMembers(false);
  if (numDocMembers() == 0) return;
  ol.startMemberDocSimple();
  for (MemberDef *md : *this)
    md->writeMemberDocSimple(ol, container);
  ol.endMemberDocSimple();
}

// Writes one output file per visible member, then has the groups do the same. With the tree view a
// page holds just the documentation, and the navigation path is written as the file ends. Without
// it the path comes first, and a table puts the quick links beside the documentation.
void MemberList::writeDocumentationPage(OutputList &ol, const char *scopeName,
                                        Definition *container)
{
  bool generateTreeView = Config_getBool("GENERATE_TREEVIEW");
  for (MemberDef *md : *this)
  {
    // a page of its own only for a member whose detailed section would be shown
    if (!md->isDetailedSectionVisible(m_inGroup, m_inFile)) continue;

    QCString diskName = md->getOutputFileBase();
    QCString title = md->qualifiedName();
    startFile(ol, diskName, md->name(), title, HLI_None, !generateTreeView,
              container->getOutputFileBase());
    if (!generateTreeView)
    {
      container->writeNavigationPath(ol);
      ol.endQuickIndices();
    }
    ol.startContents();

    if (generateTreeView)
    {
      md->writeDocumentation(this, ol, scopeName, container, m_inGroup, false, false);
      ol.endContents();
      endFileWithNavPath(container, ol);
    }
    else
    {
      ol.writeString("<table cellspacing=\"0\" cellpadding=\"0\" border=\"0\">\n"
                     "  <tr>\n"
                     "   <td valign=\"top\">\n");
      container->writeQuickMemberLinks(ol, md);
      ol.writeString("   </td>\n");
      ol.writeString("   <td valign=\"top\" class=\"mempage\">\n");
      md->writeDocumentation(this, ol, scopeName, container, m_inGroup, false, false);
      ol.writeString("    </td>\n");
      ol.writeString("  </tr>\n");
      ol.writeString("</table>\n");
      endFile(ol);
    }
  }
  if (m_memberGroupList)
    for (MemberGroup *mg : *m_memberGroupList)
      mg->writeDocumentationPage(ol, scopeName, container);
}

void MemberList::addListReferences(Definition *def)
{
  bool defIsGroup = def && def->definitionType() == DefinitionIntf::TypeGroup;
  for (MemberDef *md : *this)
  {
    // A member that belongs to a module is registered only when def is a module; otherwise its
    // class or file would add an entry for the same member.
    if (md->getGroupDef() == nullptr || defIsGroup)
    {
      md->addListReference(def);
      MemberList *enumFields = md->enumFieldList();
      // Enum values are reached through their enumeration, so their entries do not depend on being
      // members of this list.
      if (md->memberType() == MemberType_Enumeration && enumFields)
        for (MemberDef *vmd : *enumFields)
          vmd->addListReference(def);
    }
  }
  if (m_memberGroupList)
    for (MemberGroup *mg : *m_memberGroupList)
      mg->addListReferences(def);
}

void MemberList::findSectionsInDocumentation()
{
  for (MemberDef *md : *this)
    md->findSectionsInDocumentation();
  if (m_memberGroupList)
    for (MemberGroup *mg : *m_memberGroupList)
      mg->findSectionsInDocumentation();
}

// ---------------------------------------------------------------------------
// Frames shared by the compound pages

namespace
{
/** Values of Quorvex::suppressDocWarnings saved by the open member-documentation frames. */
std::vector<bool> g_savedSuppressDocWarnings;
} // namespace

// Opens a frame around the member documentation of a compound page. With SEPARATE_MEMBER_PAGES the
// HTML details go on pages of their own, so inside the frame HTML is off, other formats keep their
// state, and documentation warnings are muted. Each call needs a matching
// endMemberDocumentationFrame.
void startMemberDocumentationFrame(OutputList &ol)
{
  const bool separateMemberPages = Config_getBool("SEPARATE_MEMBER_PAGES");
  if (!separateMemberPages) return;
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Html);
  // A stack lets frames nest: an inner frame saves and restores true, and only the outermost one
  // brings back the initial value.
  g_savedSuppressDocWarnings.push_back(Quorvex::suppressDocWarnings);
  Quorvex::suppressDocWarnings = true;
}

void endMemberDocumentationFrame(OutputList &ol)
{
  // Read again here, so the setting must not change between start and end, or the pushed state and
  // the saved flag are not undone.
  const bool separateMemberPages = Config_getBool("SEPARATE_MEMBER_PAGES");
  if (!separateMemberPages) return;
  ol.popGeneratorState();
  // back() on an empty vector is undefined, so without a saved value the flag is left alone.
  if (g_savedSuppressDocWarnings.empty()) return;
  Quorvex::suppressDocWarnings = g_savedSuppressDocWarnings.back();
  g_savedSuppressDocWarnings.pop_back();
}

// Writes one table row of quick links. A member that cannot be linked still gets its row and cell,
// left empty, which keeps the table markup balanced.
void writeQuickMemberLinkRow(OutputList &ol, const MemberDef *md, const MemberDef *currentMd,
                             const QCString &label)
{
  const bool createSubDirs = Config_getBool("CREATE_SUBDIRS");
  ol.writeString("          <tr><td class=\"navtab\">");
  if (md->isLinkableInProject())
  {
    ol.writeString(md == currentMd ? "<a class=\"qindexHL\" " : "<a class=\"qindex\" ");
    ol.writeString("href=\"");
    // With CREATE_SUBDIRS the link climbs two directory levels before naming the file, as in
    // "../../" followed by the page, '#' and the anchor.
    if (createSubDirs) ol.writeString("../../");
    ol.writeString(md->getOutputFileBase() + Quorvex::htmlFileExtension + "#" + md->anchor());
    ol.writeString("\">");
    // The label is converted because names such as "operator&" contain characters with a meaning
    // in HTML, while the tags around it are written as they are.
    ol.writeString(convertToHtml(label));
    ol.writeString("</a>");
  }
  ol.writeString("</td></tr>\n");
}
