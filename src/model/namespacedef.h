#ifndef NAMESPACEDEF_H
#define NAMESPACEDEF_H

#include <memory>

#include "definition.h"
#include "memberlist.h"
#include "qstrlist.h"
#include "usingscope.h"

class ArgumentList;
class ClassDef;
class ClassSDict;
class MemberDef;
class MemberGroupSDict;
class MemberLists;
class NamespaceSDict;
class OutputList;

/** A named scope that is not a class: a C++ or C# namespace, a Java package, a PHP
 *  namespace, a Fortran module, an IDL module or constant group; also the global scope.
 *  It refers to its classes, nested namespaces and members but owns none of them. */
class NamespaceDef : public Definition, public UsingScope
{
public:
  enum NamespaceType
  {
    NAMESPACE = 0,
    MODULE = 1,        ///< an IDL module
    CONSTANT_GROUP = 2 ///< an IDL constant group
  };

  /** \a refFile, when given, is the page's file name (from a tag file); \a type is the
   *  kind word: "module", "constants" or anything else for a plain namespace. */
  NamespaceDef(const char *defFileName, int defLine, int defColumn, const char *name,
               const char *ref = nullptr, const char *refFile = nullptr, const char *type = nullptr,
               bool isPublished = false);
  ~NamespaceDef() override;
  NamespaceDef(const NamespaceDef &) = delete;
  NamespaceDef &operator=(const NamespaceDef &) = delete;

  // ---- overrides of Definition ----
  DefType definitionType() const override { return TypeNamespace; }
  QCString displayName(bool includeScope = true) const override;
  QCString getOutputFileBase() const override;
  QCString anchor() const override { return QCString(); }
  bool isLinkableInProject() const override;
  bool isLinkable() const override;
  Definition *findInnerCompound(const char *name) override;
  void addInnerCompound(Definition *d) override;
  void writeQuickMemberLinks(OutputList &ol, MemberDef *currentMd) const override;
  void writeSummaryLinks(OutputList &ol) override;

  // ---- kind ----
  NamespaceType namespaceType() const { return m_type; }
  bool isConstantGroup() const { return m_type == CONSTANT_GROUP; }
  bool isModule() const { return m_type == MODULE; }
  bool isPublished() const { return m_isPublished; }
  /** A D template block's parameters and constraint, as its title shows them after the name. */
  const QCString &templateHead() const { return m_templateHead; }
  void setTemplateHead(const QCString &head) { m_templateHead = head; }
  /** A D template block's parameter list; null for every other namespace. */
  const ArgumentList *templateArguments() const { return m_templateArguments.get(); }
  void setTemplateArguments(const ArgumentList *al);

  // ---- contents ----
  void insertUsedFile(const char *fname);
  /** The source files that declare the namespace. */
  const QStrList &usedFiles() const { return m_files; }
  void insertClass(ClassDef *cd);
  void insertNamespace(NamespaceDef *nd);
  void insertMember(MemberDef *md);
  /** The member stored last under that local name, or null. */
  MemberDef *getMemberByName(const QCString &name) const;
  ClassSDict *getClassSDict() const { return m_classSDict.get(); }
  NamespaceSDict *getNamespaceSDict() const { return m_namespaceSDict.get(); }
  MemberGroupSDict *getMemberGroupSDict() const { return m_memberGroupSDict.get(); }
  bool subGrouping() const { return m_subGrouping; }
  /** Whether the namespace was made up for a name that is only used or imported (a D or
   *  Fortran module is a class) and holds no class, namespace or member. It has no page, and
   *  the exports give it no compound either. */
  bool isEmptyPlaceholder() const;

  // ---- member lists ----
  void addMemberToList(MemberListType lt, MemberDef *md);
  MemberList *createMemberList(MemberListType lt);
  MemberList *getMemberList(MemberListType lt) const;
  const MemberLists &getMemberLists() const { return *m_memberLists; }
  void sortMemberLists();

  // ---- model-building passes ----
  void computeAnchors();
  void addMembersToMemberGroup();
  void distributeMemberGroupDocumentation();
  void findSectionsInDocumentation();
  void addListReferences();
  /** Makes the using directives transitive: takes over the directives and declarations of
   *  every namespace this one uses, and of the ones those use. Runs once per namespace. */
  void combineUsingRelations();

  // ---- the page ----
  void writeDocumentation(OutputList &ol);
  void writeMemberPages(OutputList &ol);

  /** Marker of combineUsingRelations. */
  bool visited = false;

private:
  QCString pageTitle() const;
  void writeBriefDescription(OutputList &ol);
  void writeDetailedDescription(OutputList &ol, const QCString &title);
  void startMemberDeclarations(OutputList &ol);
  void endMemberDeclarations(OutputList &ol);
  void startMemberDocumentation(OutputList &ol);
  void endMemberDocumentation(OutputList &ol);
  void writeClassDeclarations(OutputList &ol, const QCString &title);
  void writeInlineClasses(OutputList &ol);
  void writeNamespaceDeclarations(OutputList &ol, const QCString &title, bool isConstantGroup);
  void writeMemberGroups(OutputList &ol);
  void writeMemberDeclarations(OutputList &ol, MemberListType lt, const QCString &title);
  void writeMemberDocumentation(OutputList &ol, MemberListType lt, const QCString &title);
  void writeAuthorSection(OutputList &ol);
  void addNamespaceAttributes(OutputList &ol);

  QCString m_fileName;
  QStrList m_files;
  std::unique_ptr<SDict<Definition>> m_innerCompounds;
  std::unique_ptr<MemberSDict> m_allMembersDict;
  std::unique_ptr<MemberLists> m_memberLists;
  std::unique_ptr<MemberGroupSDict> m_memberGroupSDict;
  std::unique_ptr<ClassSDict> m_classSDict;
  std::unique_ptr<NamespaceSDict> m_namespaceSDict;
  bool m_subGrouping = true;
  NamespaceType m_type = NAMESPACE;
  bool m_isPublished = false;
  QCString m_templateHead;
  std::unique_ptr<ArgumentList> m_templateArguments;
};

#endif
