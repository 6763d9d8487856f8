#ifndef CLASSDEF_H
#define CLASSDEF_H

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_set>
#include <vector>

#include "definition.h"
#include "grouping.h"
#include "memberlist.h"

class ArgumentList;
class ClassDef;
class Definition;
class ExampleSDict;
class ClassList;
class ClassSDict;
class FileDef;
class MemberDef;
class MemberGroup;
class MemberGroupSDict;
class MemberNameInfoSDict;
class OutputList;
struct ClassDefImpl;
struct IncludeInfo;

/** One inheritance link: the class at the other end and how it is inherited. */
struct BaseClassDef
{
  BaseClassDef(ClassDef *cd, const char *n, Protection p, Specifier v, const char *t)
      : classDef(cd), usedName(n), prot(p), virt(v), templSpecifiers(t)
  {
  }
  ClassDef *classDef; // not owned
  QCString usedName;  ///< the name as written in the base-class list, or empty
  Protection prot;
  Specifier virt;
  QCString templSpecifiers;
};

/** Base or derived classes of a class; owns its links. Sorted, the links are ordered by
 *  the name of the linked class ignoring case. */
class BaseClassList : public SList<BaseClassDef>
{
public:
  BaseClassList() { setAutoDelete(true); }
  int compareItems(const BaseClassDef *item1, const BaseClassDef *item2) const override;
};

/** One class used by another through its members: the class and the member names. */
struct UsesClassDef
{
  explicit UsesClassDef(ClassDef *cd) : classDef(cd), accessors(17) {}
  /** Records the access text \a s once. */
  void addAccessor(const char *s)
  {
    if (!accessors.find(s)) accessors.append(s, this); // any non-null marker will do
  }
  ClassDef *classDef; // not owned
  SDict<void> accessors;
  QCString templSpecifiers;
  bool containment = true;
};

/** Usage records by the name of the other class; owns them. */
class UsesClassDict : public SDict<UsesClassDef>
{
public:
  UsesClassDict() : SDict<UsesClassDef>(17) { setAutoDelete(true); }
};

/** The member lists of a class, in the order of their first use; owns them. */
class MemberLists : public SList<MemberList>
{
public:
  MemberLists() { setAutoDelete(true); }
  /** The list of type \a lt, or null. */
  MemberList *find(MemberListType lt) const
  {
    for (MemberList *ml : *this)
      if (ml->listType() == lt) return ml;
    return nullptr;
  }
  /** The list of type \a lt, appended first when there is none. */
  MemberList *findOrCreate(MemberListType lt)
  {
    if (MemberList *ml = find(lt)) return ml;
    auto *ml = new MemberList(lt);
    append(ml);
    return ml;
  }
  /** Sorts the lists marked as needing it and clears the marks. */
  void sortMarked()
  {
    for (MemberList *ml : *this)
    {
      if (!ml->needsSorting()) continue;
      ml->sort();
      ml->setNeedsSorting(false);
    }
  }
};

/** A class-like compound: class, struct, union, interface, protocol, category, exception,
 *  service, singleton, Java enum, Fortran module or type, VHDL design unit. */
class ClassDef : public Definition
{
public:
  using CompoundType = ::CompoundType;
  using enum CompoundKind::CompoundType;

  ClassDef(const char *defFileName, int defLine, int defColumn, const char *name, CompoundType ct,
           const char *ref = nullptr, const char *fName = nullptr, bool isSymbol = true,
           bool isJavaEnum = false);
  ~ClassDef() override;

  // ---- overrides of Definition ----
  DefType definitionType() const override { return TypeClass; }
  QCString displayName(bool includeScope = true) const override;
  QCString getOutputFileBase() const override;
  QCString anchor() const override;
  QCString getSourceFileBase() const override;
  bool hasDocumentation() const override;
  bool isLinkableInProject() const override;
  bool isLinkable() const override;
  QCString getReference() const override;
  bool isReference() const override;
  Definition *findInnerCompound(const char *name) override;
  void addInnerCompound(Definition *d) override;

  // ---- kind, flags and names ----
  CompoundType compoundType() const;
  void setCompoundType(CompoundType t);
  /** The word for the kind of compound in the class's language ("class", "struct", ...). */
  QCString compoundTypeString() const;
  Protection protection() const;
  void setProtection(Protection p);
  FileDef *getFileDef() const;
  void setFileDef(FileDef *fd);
  /** Defined in a C++ or Objective-C source file rather than in a header. */
  bool isLocal() const;
  void setIsStatic(bool b);
  void setSubGrouping(bool enabled);
  bool subGrouping() const;
  /** Only public data members and simple public types: may be shown inside its container. */
  virtual bool isSimple() const;
  /** The class's "operator->", or null: a class that has one is a smart pointer. */
  MemberDef *isSmartPointer() const;
  bool isTemplateArgument() const;
  void makeTemplateArgument(bool b = true);
  bool isUsedOnly() const;
  void setUsedOnly(bool b);
  /** For an Objective-C category, the class it extends. */
  ClassDef *categoryOf() const;
  void setCategoryOf(ClassDef *cd);
  bool isJavaEnum() const;
  /** A PHP trait: read and shown as a class, named by its own keyword in declaration lists. */
  bool isTrait() const;
  void setTrait(bool b);
  bool isGeneric() const;
  void setClassSpecifier(uint64_t spec);
  bool isAbstract() const;
  bool isFinal() const;
  bool isSealed() const;
  /** A Java or C# record: a class declared by its components. */
  bool isRecord() const;
  bool isPublished() const;
  bool isObjectiveC() const;
  bool isCSharp() const;
  /** An Objective-C class extension: a category without a category name. */
  bool isExtension() const;
  /** The class name without its scope, unless one was set explicitly. */
  QCString className() const;
  void setClassName(const char *name);
  /** Members of the class and of its bases are shown in hierarchies and diagrams. */
  bool isVisibleInHierarchy() const;
  /** True when this class or one derived from it is a linkable class of this project. */
  bool hasNonReferenceSuperClass() const;

  // ---- file names and placement ----
  /** The base of the class's own file names, unconverted (class graphs use it). */
  QCString getFileBase() const;
  /** The base of the page listing all members. */
  QCString getMemberListFileName() const;
  /** Documented on the page of its group or outer scope instead of a page of its own. */
  bool isEmbeddedInOuterScope() const;

  // ---- nested classes ----
  ClassSDict *getClassSDict() const;
  void addTaggedInnerClass(ClassDef *cd);
  ClassList *getTaggedInnerClasses() const;
  void setTagLessReference(ClassDef *cd);
  ClassDef *tagLessReference() const;

  // ---- inheritance ----
  BaseClassList *baseClasses() const;
  BaseClassList *subClasses() const;
  void insertBaseClass(ClassDef *cd, const char *name, Protection p, Specifier s,
                       const char *t = nullptr);
  void insertSubClass(ClassDef *cd, Protection p, Specifier s, const char *t = nullptr);
  /** True when \a bcd is a direct or indirect base; without \a followInstances a base that
   *  is a template instance counts as its template. */
  virtual bool isBaseClass(ClassDef *bcd, bool followInstances, int level = 0);
  /** Every class reached along the bases, a template instance as itself (those for which
   *  isBaseClass(cd, true) holds), each once, into \a out; false, \a out left empty, where a
   *  circle of bases can be reached, so that the questions are asked one by one there. */
  bool basesWithoutCircle(std::vector<ClassDef *> &out);
  /** True when \a cd derives from this class, directly or indirectly. */
  bool isSubClass(ClassDef *cd, int level = 0);
  /** Adds the members inherited from the bases to the dictionary of all member names. */
  void mergeMembers();
  /** Folds the Objective-C category or class extension \a category into this class. */
  void mergeCategory(ClassDef *category);

  // ---- templates ----
  ArgumentList *templateArguments() const;
  void setTemplateArguments(ArgumentList *al);
  ArgumentList *typeConstraints() const;
  void setTypeConstraints(ArgumentList *al);
  bool isTemplate() const;
  ClassDef *templateMaster() const;
  void setTemplateMaster(ClassDef *tm);
  /** Instances of this template by template-argument text, or null. */
  SDict<ClassDef> *getTemplateInstances() const;
  /** The instance for the argument text \a templSpec, made on first request, when
   *  \a freshInstance is set. A fresh instance is not owned by the template: the caller
   *  hands it to the global class collections. */
  ClassDef *insertTemplateInstance(const QCString &fileName, int startLine, int startColumn,
                                   const QCString &templSpec, bool &freshInstance);
  /** The instance for a variable declared with the arguments \a templSpec; owned here.
   *  \a fresh, when given, tells whether this call made it (and so added members). */
  ClassDef *getVariableInstance(const char *templSpec, bool *fresh = nullptr);
  /** Gives this instance of \a templateClass a copy of each of its members. */
  void addMembersToTemplateInstance(ClassDef *templateClass, const char *templSpec);
  void setTemplateBaseClassNames(SDict<int> *templateNames);
  SDict<int> *getTemplateBaseClassNames() const;
  /** The qualified name with each template class's parameters; \a actualParams, when given,
   *  supplies the arguments from the outermost template class on, advancing \a actualParamIndex. */
  QCString
  qualifiedNameWithTemplateParameters(const std::vector<ArgumentList *> *actualParams = nullptr,
                                      uint *actualParamIndex = nullptr) const;
  /** Appends the parameter lists of the enclosing template classes, outermost first, then
   *  the class's own. */
  void getTemplateParameterLists(std::vector<ArgumentList *> &lists) const;

  // ---- usage, examples, include information, files ----
  void addUsedClass(ClassDef *cd, const char *accessName, Protection prot);
  void addUsedByClass(ClassDef *cd, const char *accessName, Protection prot);
  UsesClassDict *usedImplementationClasses() const;
  UsesClassDict *usedByImplementationClasses() const;
  /** Records an example; false when one of that name is already there. */
  bool addExample(const char *anchor, const char *name, const char *file);
  bool hasExamples() const;
  ExampleSDict *exampleList() const;
  /** The first call naming a file or an include text fixes the include line; \a force
   *  replaces its text. */
  void setIncludeFile(FileDef *fd, const char *incName, bool local, bool force);
  IncludeInfo *includeInfo() const;
  /** Records a source file holding part of the declaration, here and in the instances. */
  void insertUsedFile(const char *fileName);
  const std::vector<QCString> &usedFiles() const;

  // ---- members ----
  void insertMember(MemberDef *md);
  /** Files \a md into the declaration and documentation lists for protection \a prot;
   *  with \a addToAllList it also gets a record among all member names. */
  void internalInsertMember(MemberDef *md, Protection prot, bool addToAllList);
  void reclassifyMember(MemberDef *md, MemberType t);
  void addMemberToList(MemberListType lt, MemberDef *md, bool isBrief);
  MemberList *createMemberList(MemberListType lt);
  MemberList *getMemberList(MemberListType lt) const;
  const MemberLists &getMemberLists() const;
  MemberGroupSDict *getMemberGroupSDict() const;
  MemberNameInfoSDict *memberNameInfoSDict() const;
  const SDict<QCString> &vhdlSummaryTitles() const;
  void sortMemberLists();
  void computeAnchors();
  void addMembersToMemberGroup();
  void distributeMemberGroupDocumentation();
  void findSectionsInDocumentation();
  /** The nearest linkable member of that name that the class has or inherits, or null. */
  MemberDef *getMemberByName(const QCString &name) const;
  bool isAccessibleMember(MemberDef *md);
  void setGroupDefForAllMembers(GroupDef *gd, Grouping::GroupPri_t pri, const QCString &fileName,
                                int startLine, bool hasDocs);

  // ---- pages ----
  /** Writes the class's page, and its member pages with SEPARATE_MEMBER_PAGES. */
  void writeDocumentation(OutputList &ol);
  /** Writes the HTML page listing all members, inherited ones included. */
  void writeMemberList(OutputList &ol);
  /** Writes the class's row of a class list; the first row (\a found false) opens the
   *  list under \a header and sets \a found. */
  void writeDeclarationLink(OutputList &ol, bool &found, const char *header, bool localNames);
  /** Writes the documentation of a class embedded in the page of its outer scope or group. */
  void writeInlineDocumentation(OutputList &ol);
  /** Writes the pages of the nested classes that get one, at every depth. */
  void writeDocumentationForInnerClasses(OutputList &ol);
  /** The title of the class's page. */
  QCString title() const;
  /** The body of the page between its title and its footer. */
  void writeDocumentationContents(OutputList &ol);
  void writeBriefDescription(OutputList &ol, bool exampleFlag);
  void writeDetailedDescription(OutputList &ol, bool exampleFlag, const QCString &title);
  /** The text of the detailed description; embedded classes use it too. */
  void writeDetailedDocumentationBody(OutputList &ol);
  void writeMoreLink(OutputList &ol, const QCString &anchor);
  void showUsedFiles(OutputList &ol);
  void writeInheritanceGraph(OutputList &ol);
  void writeCollaborationGraph(OutputList &ol);
  void writeIncludeFiles(OutputList &ol);
  void writeMemberGroups(OutputList &ol, bool showInline = false);
  void writeNestedClasses(OutputList &ol, const QCString &title);
  void writeInlineClasses(OutputList &ol);
  void startMemberDeclarations(OutputList &ol);
  void endMemberDeclarations(OutputList &ol);
  void startMemberDocumentation(OutputList &ol);
  void endMemberDocumentation(OutputList &ol);
  void writeMemberDocumentation(OutputList &ol, MemberListType lt, const QCString &title,
                                bool showInline = false);
  void writeSimpleMemberDocumentation(OutputList &ol, MemberListType lt);
  void writeAuthorSection(OutputList &ol);
  void addClassAttributes(OutputList &ol);
  void writeSummaryLinks(OutputList &ol) override;
  void writeQuickMemberLinks(OutputList &ol, MemberDef *md) const override;
  void writeMemberPages(OutputList &ol);
  /** Enters the class and its members into the cross-reference lists. */
  void addListReferences();
  /** Opens the class's section of the tag file. */
  void writeTagFileMarker();
  /** Writes the body of this anonymous class inside the declaration row of \a md. */
  void writeDeclaration(OutputList &ol, MemberDef *md, bool inGroup, ClassDef *inheritedFrom,
                        const char *inheritId);

  // ---- member declarations and inherited members ----
  /** Base classes already handled while one section is written. */
  using VisitedClasses = std::unordered_set<const ClassDef *>;
  /** Writes the declaration section of list \a lt (continued by list \a lt2 when not -1)
   *  and, unless inherited members are inlined, the blocks inherited from the bases. */
  void writeMemberDeclarations(OutputList &ol, MemberListType lt, const QCString &title,
                               const QCString &subTitle = QCString(), bool showInline = false,
                               ClassDef *inheritedFrom = nullptr, int lt2 = -1, bool invert = false,
                               VisitedClasses *visited = nullptr);
  /** Writes the blocks that the bases contribute to section \a lt; with \a invert only
   *  when this class has no members of that type itself. */
  void writeInheritedMemberDeclarations(OutputList &ol, MemberListType lt, const QCString &title,
                                        ClassDef *inheritedFrom, bool invert,
                                        VisitedClasses *visited);
  /** Members of list kind \a lt this class contributes, grouped ones included: with
   *  \a additional those of groups with a section of their own, else the others. */
  int countMembersIncludingGrouped(MemberListType lt, ClassDef *inheritedFrom, bool additional);
  /** Inheritable members of list kind \a lt in all bases, a base counted once per path. */
  int countInheritedDecMembersRec(MemberListType lt, ClassDef *inheritedFrom);
  /** Members of list kind \a lt that go to the section of additional inherited members. */
  int countInheritedDecMembers(MemberListType lt);
  int countAdditionalInheritedMembers();
  void writeAdditionalInheritedMembers(OutputList &ol);
  /** Adds the inherited members of list kind \a lt of the groups with a section of their
   *  own; the member list calls this while it writes an inherited block. */
  void addGroupedInheritedMembers(OutputList &ol, MemberListType lt, ClassDef *inheritedFrom,
                                  const QCString &inheritId);
  void writePlainMemberDeclaration(OutputList &ol, MemberListType lt, bool inGroup,
                                   ClassDef *inheritedFrom, const char *inheritId);

  /** Set and cleared by recursive passes to mark the classes they have seen. */
  bool visited = false;

private:
  bool containerLinkable() const;
  /** A member group that is written as a section of its own. */
  bool hasOwnSection(const MemberGroup *mg) const;
  int countInheritedDecMembersRec(MemberListType lt, ClassDef *inheritedFrom,
                                  std::map<std::pair<const ClassDef *, int>, int> &memo);
  std::unique_ptr<ClassDefImpl> m_impl;
};

/** Raised whenever a base or derived class is recorded anywhere: answers memoised over the
 *  inheritance graph are valid while it stays the same. */
uint64_t classRelationGeneration();

/** Writes to the tag file the sections of the classes embedded since the last call. A page
 *  that embeds classes calls it right after closing its own section. */
void writeEmbeddedClassTagSections();

/** The sections of a base class whose members a derived class shows in its section
 *  \a inListType when it inherits with \a inProt; -1 where there is none. */
void convertProtectionLevel(MemberListType inListType, Protection inProt, int *outListType1,
                            int *outListType2);

/** Writes the bracketed protection and virtualness of a non-plain inheritance link. */
void writeInheritanceSpecifier(OutputList &ol, const BaseClassDef *bcd);

/** Collects the template parameter lists of \a d and its enclosing classes, outermost
 *  first, and extends \a name with the scoped name they belong to. */
void searchTemplateSpecs(Definition *d, std::vector<ArgumentList *> &result, QCString &name);

/** Writes the "template<...>" header lines of \a d followed by the kind word \a type and
 *  the name; nothing when no class in its scope chain is a template. */
void writeTemplateSpec(OutputList &ol, Definition *d, const QCString &type);
/** The head of a generic Java class as written, "class N<T extends Number>", where a C++
 *  class page shows its template head; nothing for a class without type parameters. */
void writeJavaTypeParameterHead(OutputList &ol, ClassDef *cd);

#endif
