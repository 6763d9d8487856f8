#ifndef GROUPDEF_H
#define GROUPDEF_H

#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "definition.h"
#include "memberlist.h"

class ClassDef;
class ClassSDict;
class DirDef;
class DirList;
class Entry;
class FileDef;
class FileList;
class MemberDef;
class MemberGroupSDict;
class MemberLists;
class MemberNameInfoSDict;
class NamespaceDef;
class NamespaceSDict;
class OutputList;
class PageDef;
class PageSDict;

/** A group (module): a compound the user defines with the grouping commands, holding the
 *  files, classes, namespaces, sub-groups, pages, examples, directories and members put
 *  into it. It owns its containers but none of the compounds or members in them. */
class GroupDef : public Definition
{
public:
  /** A non-null \a refFileName marks a group read from a tag file; it names its page. */
  GroupDef(const char *fileName, int line, const char *name, const char *title,
           const char *refFileName = nullptr);
  ~GroupDef() override;
  GroupDef(const GroupDef &) = delete;
  GroupDef &operator=(const GroupDef &) = delete;

  // ---- overrides of Definition ----
  DefType definitionType() const override { return TypeGroup; }
  /** The title when one was given, else the name. */
  QCString displayName(bool = true) const override;
  QCString getOutputFileBase() const override;
  QCString anchor() const override { return QCString(); }
  bool isLinkableInProject() const override;
  bool isLinkable() const override;

  // ---- title ----
  /** An empty \a t leaves the group with its name, capitalised, as title. */
  void setGroupTitle(const char *t);
  const char *groupTitle() const { return m_title; }
  bool hasGroupTitle() const { return m_titleSet; }

  // ---- contents ----
  void addFile(FileDef *fd);
  /** False when the class is hidden or already in the group. */
  bool addClass(ClassDef *cd);
  /** False when the namespace is hidden or already in the group. */
  bool addNamespace(NamespaceDef *nd);
  /** Adds the directory unless it is hidden; a directory may be added twice. */
  void addDir(DirDef *dd);
  void addPage(PageDef *pd);
  void addExample(PageDef *pd);
  void addGroup(GroupDef *gd);
  /** True for this group itself and for its direct sub-groups. */
  bool containsGroup(const GroupDef *gd) const;
  /** True when the group is part of another group. */
  bool isASubGroup() const;
  /** Adds \a md to the group's lists, only to the documentation list of its type with
   *  \a docOnly. False when it was not added: hidden, already there, or the other half of
   *  a declaration and definition pair already in the group (which becomes its alias). */
  bool insertMember(MemberDef *md, bool docOnly = false);
  void removeMember(MemberDef *md);
  /** Files, classes, namespaces, sub-groups, members, pages and examples together. */
  int countMembers() const;

  FileList *getFiles() const { return m_fileList.get(); }
  ClassSDict *getClasses() const;
  NamespaceSDict *getNamespaces() const { return m_namespaceSDict.get(); }
  GroupList *getSubGroups() const { return m_groupList.get(); }
  PageSDict *getPages() const { return m_pageDict.get(); }
  PageSDict *getExamples() const { return m_exampleDict.get(); }
  DirList *getDirs() const { return m_dirList.get(); }
  MemberList *getAllMembers() const { return m_allMemberList.get(); }
  MemberNameInfoSDict *getMemberNameInfoSDict() const { return m_allMemberNameInfoSDict.get(); }
  const MemberLists &getMemberLists() const { return *m_memberLists; }
  MemberGroupSDict *getMemberGroupSDict() const { return m_memberGroupSDict.get(); }
  /** The first typed list of type \a lt, or null. */
  MemberList *getMemberList(MemberListType lt) const;

  /** The class or namespace the group was defined in, or null. */
  Definition *getGroupScope() const { return m_groupScope; }
  void setGroupScope(Definition *d) { m_groupScope = d; }

  // ---- model-building passes ----
  void addMembersToMemberGroup();
  void distributeMemberGroupDocumentation();
  void findSectionsInDocumentation();
  void computeAnchors();
  void addListReferences();
  void sortMemberLists();
  void sortSubGroups();

  // ---- the group's page ----
  /** Writes the page, its section of the tag file and, with SEPARATE_MEMBER_PAGES, the
   *  member pages. */
  void writeDocumentation(OutputList &ol);
  void writeSummaryLinks(OutputList &ol) override;
  void writeQuickMemberLinks(OutputList &ol, MemberDef *currentMd) const override;

  /** Mark of walks over the group tree. */
  bool visited = false;

private:
  void writeBriefDescription(OutputList &ol);
  void writeDetailedDescription(OutputList &ol, const QCString &title);
  void writeGroupGraph(OutputList &ol);
  void writeFiles(OutputList &ol, const QCString &title);
  void writeNestedGroups(OutputList &ol, const QCString &title);
  void writeDirs(OutputList &ol, const QCString &title);
  void writePageDocumentation(OutputList &ol);
  void writeMemberGroups(OutputList &ol);
  void writeMemberDeclarations(OutputList &ol, MemberListType lt, const QCString &title);
  void writeMemberDocumentation(OutputList &ol, MemberListType lt, const QCString &title);
  /** One row of the file, nested-group and directory lists, with its tag-file line. */
  void writeListRow(OutputList &ol, Definition *d, const QCString &typeWord, bool parsed,
                    const QCString &linkText, const QCString &tagLine);

  void updateLanguage(const Definition *d);
  MemberList *createMemberList(MemberListType lt);
  void addMemberToList(MemberListType lt, MemberDef *md);
  void removeMemberFromList(MemberListType lt, MemberDef *md);
  void rebuildClassDict() const;

  QCString m_title;
  bool m_titleSet = false;
  QCString m_fileName;
  std::unique_ptr<FileList> m_fileList;
  // The classes in their final order are kept as a list while the group fills, so that
  // placing a nested class behind its outer class costs no shifting; the dictionary that
  // readers get is made from it when first asked for after a change.
  struct ClassSlot
  {
    QCString name;
    ClassDef *cd;
  };
  using ClassOrder = std::list<ClassSlot>;
  ClassOrder m_classOrder;
  std::unordered_map<std::string, ClassOrder::iterator> m_classPos;
  // per outer class name: the last class known to follow it, where the next scan resumes
  std::unordered_map<std::string, ClassOrder::iterator> m_scopeRunEnd;
  mutable std::unique_ptr<ClassSDict> m_classSDict;
  mutable bool m_classesChanged = false;
  std::unique_ptr<NamespaceSDict> m_namespaceSDict;
  std::unique_ptr<GroupList> m_groupList;
  std::unique_ptr<PageSDict> m_pageDict;
  std::unique_ptr<PageSDict> m_exampleDict;
  std::unique_ptr<DirList> m_dirList;
  std::unique_ptr<MemberList> m_allMemberList;
  std::unique_ptr<MemberNameInfoSDict> m_allMemberNameInfoSDict;
  Definition *m_groupScope = nullptr;
  std::unique_ptr<MemberLists> m_memberLists;
  std::unique_ptr<MemberGroupSDict> m_memberGroupSDict;
};

// Putting the compounds and members made from an entry into the groups its grouping
// records name. Every record counts for compounds; a member goes to one group only, the
// one of its highest-priority record.
void addClassToGroups(Entry *root, ClassDef *cd);
void addNamespaceToGroups(Entry *root, NamespaceDef *nd);
void addDirToGroups(Entry *root, DirDef *dd);
void addGroupToGroups(Entry *root, GroupDef *subGroup);
void addMemberToGroups(Entry *root, MemberDef *md);
void addExampleToGroups(Entry *root, PageDef *eg);

#endif
