#ifndef MEMBERLIST_H
#define MEMBERLIST_H

#include <memory>

#include "definition.h"
#include "qcstring.h"
#include "sortdict.h"

class MemberDef;
class MemberGroup;
class ClassDef;
class NamespaceDef;
class FileDef;
class GroupDef;
class OutputList;

/** Kinds of member list: the position of the kind plus at most one of the flags. */
enum MemberListType
{
  MemberListType_privateLists = 0x0800,
  MemberListType_detailedLists = 0x1000,
  MemberListType_declarationLists = 0x2000,
  MemberListType_documentationLists = 0x4000,

  MemberListType_pubMethods = 0,
  MemberListType_proMethods = 1,
  MemberListType_pacMethods = 2,
  MemberListType_priMethods = 3 + MemberListType_privateLists,
  MemberListType_pubStaticMethods = 4,
  MemberListType_proStaticMethods = 5,
  MemberListType_pacStaticMethods = 6,
  MemberListType_priStaticMethods = 7 + MemberListType_privateLists,
  MemberListType_pubSlots = 8,
  MemberListType_proSlots = 9,
  MemberListType_priSlots = 10 + MemberListType_privateLists,
  MemberListType_pubAttribs = 11,
  MemberListType_proAttribs = 12,
  MemberListType_pacAttribs = 13,
  MemberListType_priAttribs = 14 + MemberListType_privateLists,
  MemberListType_pubStaticAttribs = 15,
  MemberListType_proStaticAttribs = 16,
  MemberListType_pacStaticAttribs = 17,
  MemberListType_priStaticAttribs = 18 + MemberListType_privateLists,
  MemberListType_pubTypes = 19,
  MemberListType_proTypes = 20,
  MemberListType_pacTypes = 21,
  MemberListType_priTypes = 22 + MemberListType_privateLists,
  MemberListType_related = 23,
  MemberListType_signals = 24,
  MemberListType_friends = 25,
  MemberListType_dcopMethods = 26,
  MemberListType_properties = 27,
  MemberListType_events = 28,

  MemberListType_typedefMembers = 29 + MemberListType_detailedLists,
  MemberListType_enumMembers = 30 + MemberListType_detailedLists,
  MemberListType_enumValMembers = 31 + MemberListType_detailedLists,
  MemberListType_functionMembers = 32 + MemberListType_detailedLists,
  MemberListType_relatedMembers = 33 + MemberListType_detailedLists,
  MemberListType_variableMembers = 34 + MemberListType_detailedLists,
  MemberListType_propertyMembers = 35 + MemberListType_detailedLists,
  MemberListType_eventMembers = 36 + MemberListType_detailedLists,
  MemberListType_constructors = 37 + MemberListType_detailedLists,

  MemberListType_allMembersList = 38,

  MemberListType_decDefineMembers = 39 + MemberListType_declarationLists,
  MemberListType_decProtoMembers = 40 + MemberListType_declarationLists,
  MemberListType_decTypedefMembers = 41 + MemberListType_declarationLists,
  MemberListType_decEnumMembers = 42 + MemberListType_declarationLists,
  MemberListType_decFuncMembers = 43 + MemberListType_declarationLists,
  MemberListType_decVarMembers = 44 + MemberListType_declarationLists,
  MemberListType_decEnumValMembers = 45 + MemberListType_declarationLists,
  MemberListType_decPubSlotMembers = 46 + MemberListType_declarationLists,
  MemberListType_decProSlotMembers = 47 + MemberListType_declarationLists,
  MemberListType_decPriSlotMembers = 48 + MemberListType_declarationLists,
  MemberListType_decSignalMembers = 49 + MemberListType_declarationLists,
  MemberListType_decEventMembers = 50 + MemberListType_declarationLists,
  MemberListType_decFriendMembers = 51 + MemberListType_declarationLists,
  MemberListType_decPropMembers = 52 + MemberListType_declarationLists,

  MemberListType_docDefineMembers = 53 + MemberListType_documentationLists,
  MemberListType_docProtoMembers = 54 + MemberListType_documentationLists,
  MemberListType_docTypedefMembers = 55 + MemberListType_documentationLists,
  MemberListType_docEnumMembers = 56 + MemberListType_documentationLists,
  MemberListType_docFuncMembers = 57 + MemberListType_documentationLists,
  MemberListType_docVarMembers = 58 + MemberListType_documentationLists,
  MemberListType_docEnumValMembers = 59 + MemberListType_documentationLists,
  MemberListType_docPubSlotMembers = 60 + MemberListType_documentationLists,
  MemberListType_docProSlotMembers = 61 + MemberListType_documentationLists,
  MemberListType_docPriSlotMembers = 62 + MemberListType_documentationLists,
  MemberListType_docSignalMembers = 63 + MemberListType_documentationLists,
  MemberListType_docEventMembers = 64 + MemberListType_documentationLists,
  MemberListType_docFriendMembers = 65 + MemberListType_documentationLists,
  MemberListType_docPropMembers = 66 + MemberListType_documentationLists,

  MemberListType_redefinedBy = 67,
  MemberListType_enumFields = 68,
  MemberListType_memberGroup = 69,
  MemberListType_interfaces = 70,
  MemberListType_interfaceMembers = 71 + MemberListType_detailedLists,
  MemberListType_services = 72,
  MemberListType_serviceMembers = 73 + MemberListType_detailedLists
};

/** The member groups attached to a member list; it owns none of them. */
class MemberGroupList : public SList<MemberGroup>
{
};

/** A typed list of members, one per section of a compound's page. It never owns its
 *  members (the MemberName that holds a member does). */
class MemberList : public SList<MemberDef>
{
public:
  explicit MemberList(MemberListType lt);
  /** An empty list of no particular kind, to be filled by unmarshal(). */
  MemberList();
  ~MemberList() override;

  MemberListType listType() const { return m_listType; }
  static QCString listTypeAsString(MemberListType type);
  QCString listTypeAsString() const { return listTypeAsString(m_listType); }

  void addMemberGroup(MemberGroup *mg);
  MemberGroupList *getMemberGroupList() const { return m_memberGroupList.get(); }

  void setInGroup(bool inGroup) { m_inGroup = inGroup; }
  void setInFile(bool inFile) { m_inFile = inFile; }
  bool needsSorting() const { return m_needsSorting; }
  void setNeedsSorting(bool b) { m_needsSorting = b; }

  int varCount() const { return m_varCnt; }
  int funcCount() const { return m_funcCnt; }
  int enumCount() const { return m_enumCnt; }
  int enumValueCount() const { return m_enumValCnt; }
  int typedefCount() const { return m_typeCnt; }
  int protoCount() const { return m_protoCnt; }
  int defineCount() const { return m_defCnt; }
  int friendCount() const { return m_friendCnt; }
  int numDecMembers() const;
  int numDocMembers() const;

  void countDecMembers(bool countEnumValues = false, GroupDef *gd = nullptr);
  void countDocMembers(bool countEnumValues = false);
  int countInheritableMembers(ClassDef *inheritedFrom) const;
  bool declVisible() const;

  void writePlainDeclarations(OutputList &ol, ClassDef *cd, NamespaceDef *nd, FileDef *fd,
                              GroupDef *gd, DefinitionIntf::DefType compoundType,
                              ClassDef *inheritedFrom, const char *inheritId);
  void writeDeclarations(OutputList &ol, ClassDef *cd, NamespaceDef *nd, FileDef *fd, GroupDef *gd,
                         const char *title, const char *subtitle,
                         DefinitionIntf::DefType compoundType, bool showEnumValues = false,
                         bool showInline = false, ClassDef *inheritedFrom = nullptr);
  void writeDocumentation(OutputList &ol, const char *scopeName, Definition *container,
                          const char *title, bool showEnumValues = false, bool showInline = false);
  void writeSimpleDocumentation(OutputList &ol, Definition *container);
  void writeDocumentationPage(OutputList &ol, const char *scopeName, Definition *container);

  void addListReferences(Definition *def);
  void findSectionsInDocumentation();

  int compareItems(const MemberDef *item1, const MemberDef *item2) const override;

private:
  /** Number of variables in the list whose type is the anonymous enumeration \a md;
   *  with \a mark, each such variable is told so. */
  int countEnumValuesOfAnonymousType(MemberDef *md, bool mark) const;

  int m_varCnt = 0;
  int m_funcCnt = 0;
  int m_enumCnt = 0;
  int m_enumValCnt = 0;
  int m_typeCnt = 0;
  int m_protoCnt = 0;
  int m_defCnt = 0;
  int m_friendCnt = 0;
  int m_numDecMembers = -1;
  int m_numDocMembers = -1;
  std::unique_ptr<MemberGroupList> m_memberGroupList;
  bool m_inGroup = false;
  bool m_inFile = false;
  MemberListType m_listType = MemberListType_pubMethods;
  bool m_needsSorting = false;
};

/** Members by name, sorted case-insensitively and then by definition line; never owns them. */
class MemberSDict : public SDict<MemberDef>
{
public:
  explicit MemberSDict(int size = 17);
  ~MemberSDict() override;
  int compareItems(const MemberDef *item1, const MemberDef *item2) const override;
};

// ---- frames shared by the compound pages ----

/** Opens the frame of a page's detailed member documentation. With SEPARATE_MEMBER_PAGES the
 *  documentation reaches HTML only on the member pages and its warnings are suppressed. Frames
 *  nest (an embedded class opens its own), so each restores what it found. */
void startMemberDocumentationFrame(OutputList &ol);
/** Closes the frame startMemberDocumentationFrame opened. */
void endMemberDocumentationFrame(OutputList &ol);
/** Writes the quick-link row of \a md, labelled \a label and highlighted when it is
 *  \a currentMd, for the navigation table of a member page. */
void writeQuickMemberLinkRow(OutputList &ol, const MemberDef *md, const MemberDef *currentMd,
                             const QCString &label);

#endif
