#ifndef MEMBERDEF_H
#define MEMBERDEF_H

#include <cstdint>
#include <memory>

#include "arguments.h"
#include "definition.h"
#include "grouping.h"
#include "qcstring.h"
#include "qstrlist.h"
#include "types.h"

class ClassDef;
class FileDef;
class NamespaceDef;
class GroupDef;
class MemberList;
class MemberGroup;
class OutputList;
class ExampleSDict;
struct TagInfo;
struct MemberDefImpl;

/** A member of a class, namespace, file or group: function, variable, typedef,
 *  enumeration or value, macro, signal, slot, friend, property, event, ... */
class MemberDef : public Definition
{
public:
  /** The blanks of \a name and \a args are normalised as in a C-like declaration, unless
   *  \a asWritten: then they are kept as the source wrote them (a Tcl name such as "trim*"
   *  is no declarator), only the blanks around the argument text dropped. */
  MemberDef(const char *defFileName, int defLine, int defColumn, const char *type,
            const char *name, const char *args, const char *excp, Protection prot,
            Specifier virt, bool stat, Relationship related, MemberType t,
            const ArgumentList *tal, const ArgumentList *al, bool asWritten = false);
  ~MemberDef() override;

  DefType definitionType() const override { return TypeMember; }
  QCString displayName(bool includeScope = true) const override;
  QCString qualifiedName() const override;
  QCString getOutputFileBase() const override;
  QCString anchor() const override;
  bool hasDocumentation() const override;
  bool isLinkableInProject() const override;
  bool isLinkable() const override;
  QCString getReference() const override;
  void setDocumentation(const char *d, const char *docFile, int docLine,
                        bool stripWhiteSpace = true) override;
  void setBriefDescription(const char *b, const char *briefFile, int briefLine) override;
  void setInbodyDocumentation(const char *d, const char *inbodyFile, int inbodyLine) override;
  void setHidden(bool b) override;

  // --- texts
  const char *declaration() const;
  const char *definition() const;
  const char *extraTypeChars() const;
  const char *typeString() const;
  const char *argsString() const;
  const char *excpString() const;
  const char *bitfieldString() const;
  const QCString &initializer() const;
  int initializerLines() const;
  const char *getReadAccessor() const;
  const char *getWriteAccessor() const;
  QCString enumBaseType() const;

  // --- kind and flags
  MemberType memberType() const;
  Protection protection() const;
  uint64_t getMemberSpecifiers() const;
  bool isStatic() const;
  bool isPrototype() const;
  bool isImplementation() const;
  bool isExternal() const;
  bool isTemplateSpecialization() const;
  bool isDocsForDefinition() const;
  bool hasDocumentedParams() const;
  bool hasDocumentedReturnType() const;
  bool hasDocumentedEnumValues() const;
  bool fromAnonymousScope() const;
  bool anonymousDeclShown() const;
  bool hasCallGraph() const;
  bool hasCallerGraph() const;
  bool livesInsideEnum() const;
  bool isDMember() const;
  unsigned int tagDataWritten() const;
  void setTagDataWritten(unsigned int bits);

  bool isDefine() const;
  bool isFunction() const;
  bool isVariable() const;
  bool isTypedef() const;
  bool isEnumerate() const;
  bool isEnumValue() const;
  bool isSignal() const;
  bool isSlot() const;
  bool isFriend() const;
  bool isDCOP() const;
  bool isProperty() const;
  bool isEvent() const;
  bool isRelated() const;
  bool isForeign() const;
  bool isFunctionPtr() const;
  bool isObjCMethod() const;
  bool isObjCProperty() const;
  bool showInCallGraph() const;
  bool hasExamples() const;
  bool isConstructor() const;
  bool isDestructor() const;

  bool isInline() const;
  /** True when the member's pages label it "inline": INLINE_INFO is set and the member is an
   *  inline one of a language that has the word (a Java method with a body has not). */
  bool hasInlineLabel() const;
  bool isExplicit() const;
  bool isMutable() const;
  bool isSettable() const;
  bool isInitable() const;
  bool isGettable() const;
  bool isReadable() const;
  bool isWritable() const;
  bool isFinal() const;
  bool isAbstract() const;
  bool isAddable() const;
  bool isRemovable() const;
  bool isRaisable() const;
  bool isOverride() const;
  bool isNew() const;
  bool isSealed() const;
  bool isInitonly() const;
  bool isOptional() const;
  bool isRequired() const;
  bool isNonAtomic() const;
  bool isCopy() const;
  bool isRetain() const;
  bool isAssign() const;
  bool isStrong() const;
  bool isWeak() const;
  bool isUnretained() const;
  bool isAlias() const;
  bool isDefault() const;
  bool isDelete() const;
  bool isNoExcept() const;
  bool isAttribute() const;
  bool isUNOProperty() const;
  bool isReadonly() const;
  bool isBound() const;
  bool isConstrained() const;
  bool isTransient() const;
  bool isMaybeVoid() const;
  bool isMaybeDefault() const;
  bool isMaybeAmbiguous() const;
  bool isPublished() const;

  bool hasOneLineInitializer() const;
  bool hasMultiLineInitializer() const;

  // --- scopes and relations
  ClassDef *getClassDef() const;
  FileDef *getFileDef() const;
  NamespaceDef *getNamespaceDef() const;
  MemberDef *getEnumScope() const;
  MemberDef *getAnonymousEnumType() const;
  MemberList *enumFieldList() const;
  MemberDef *reimplements() const;
  MemberList *reimplementedBy() const;
  bool isReimplementedBy(ClassDef *cd) const;
  MemberDef *memberDefinition() const;
  MemberDef *memberDeclaration() const;
  ClassDef *relatedAlso() const;
  MemberDef *inheritsDocsFrom() const;
  MemberDef *getGroupAlias() const;
  MemberDef *templateMaster() const;
  ClassDef *category() const;
  MemberDef *categoryRelation() const;
  ExampleSDict *getExamples() const;
  MemberDef *fromAnonymousMember() const;
  ClassDef *accessorClass() const;
  const char *getAccessorType() const;
  MemberList *getSectionList(Definition *d) const;

  // --- groups
  GroupDef *getGroupDef() const;
  Grouping::GroupPri_t getGroupPri() const;
  const char *getGroupFileName() const;
  int getGroupStartLine() const;
  bool getGroupHasDocs() const;
  int getMemberGroupId() const;
  MemberGroup *getMemberGroup() const;

  // --- argument lists
  ArgumentList *argumentList() const;
  ArgumentList *declArgumentList() const;
  ArgumentList *templateArguments() const;
  ArgumentList *typeConstraints() const;
  ArgumentLists *definitionTemplateParameterLists() const;

  // --- typedef resolution cache
  bool isTypedefValCached() const;
  ClassDef *getCachedTypedefVal() const;
  QCString getCachedTypedefTemplSpec() const;
  QCString getCachedResolvedTypedef() const;
  void cacheTypedefVal(ClassDef *val, const QCString &templSpec, const QCString &resolvedType);
  void invalidateTypedefValCache();

  // --- setters
  void setMemberType(MemberType t);
  void setProtection(Protection p);
  void makeRelated();
  void makeForeign();
  void setTemplateMaster(MemberDef *mt);
  void setFileDef(FileDef *fd);
  void setMemberClass(ClassDef *cd);
  void setEnumClassScope(ClassDef *cd);
  void setNamespace(NamespaceDef *nd);
  void setGroupDef(GroupDef *gd, Grouping::GroupPri_t pri, const QCString &fileName, int startLine,
                   bool hasDocs, MemberDef *member = nullptr);
  void setEnumScope(MemberDef *md, bool livesInsideEnum = false);
  void setMemberSpecifiers(uint64_t s);
  void mergeMemberSpecifiers(uint64_t s);
  void setMaxInitLines(int lines);
  void setAnonymousUsed();
  void makeImplementationDetail();
  void setAccessorType(ClassDef *cd, const char *t);
  void setArgumentList(std::unique_ptr<ArgumentList> al);
  void setDeclArgumentList(std::unique_ptr<ArgumentList> al);
  void setTypeConstraints(const ArgumentList *al);
  void setDefinitionTemplateParameterLists(const ArgumentLists *lists);
  void enableCallGraph(bool e);
  void enableCallerGraph(bool e);
  void setInitializer(const char *i);
  void setReimplements(MemberDef *md);
  void setRelatedAlso(ClassDef *cd);
  void setInheritsDocsFrom(MemberDef *md);
  void setAnonymousEnumType(MemberDef *md);
  void setFromAnonymousMember(MemberDef *m);
  void setFromAnonymousScope(bool b);
  void setGroupAlias(MemberDef *md);
  void setMemberDefinition(MemberDef *md);
  void setMemberDeclaration(MemberDef *md);
  void setCategory(ClassDef *cd);
  void setCategoryRelation(MemberDef *md);
  void setMemberGroup(MemberGroup *grp);
  void setMemberGroupId(int id);
  void setPrototype(bool p);
  void setExplicitExternal(bool b);
  void setTemplateSpecialization(bool b);
  void setHasDocumentedParams(bool b);
  void setHasDocumentedReturnType(bool b);
  void setDocumentedEnumValues(bool value);
  void setDocsForDefinition(bool b);
  void setType(const char *t);
  void setArgsString(const char *as);
  void setDefinition(const char *d);
  void setBitfields(const char *s);
  void setReadAccessor(const char *r);
  void setWriteAccessor(const char *w);
  void setEnumBaseType(const QCString &type);
  /** Computes the anchor from the definition, name and arguments. A non-zero \a variant
   *  gives another anchor of the same member, for a member whose page already holds its
   *  anchor: the template parameter list is digested too, and a counter where that is not
   *  enough. */
  void setAnchor(int variant = 0);
  /** False when anchor() is not this member's own but read from a tag file or taken from the
   *  member it stands for (group alias, template master, the member its group shows). */
  bool hasOwnAnchor() const;
  void setTagInfo(const TagInfo *t);

  // --- lists held by the member
  void insertEnumField(MemberDef *md);
  void insertReimplementedBy(MemberDef *md);
  bool addExample(const char *anchor, const char *name, const char *file);
  void setSectionList(Definition *d, MemberList *sl);

  // --- visibility, names and identity
  bool isBriefSectionVisible() const;
  bool isDetailedSectionLinkable() const;
  bool isDetailedSectionVisible(bool inGroup, bool inFile) const;
  bool isFriendClass() const;
  bool isDocumentedFriendClass() const;
  QCString objCMethodName(bool localLink, bool showStatic) const;
  QCString getScopeString() const;
  Specifier virtualness(int count = 0) const;
  ClassDef *getClassDefOfAnonymousType() const;
  bool visibleMemberGroup(bool hideNoHeader) const;

  // --- copies, template instances
  std::unique_ptr<MemberDef> deepCopy() const;
  void moveTo(Definition *scope);
  std::unique_ptr<MemberDef> createTemplateInstanceMember(const ArgumentList *formalArgs,
                                                          const ArgumentList *actualArgs) const;
  void copyArgumentNames(const MemberDef *bmd);
  void invalidateCachedArgumentTypes();

  // --- declaration rows and tag-file records
  void writeDeclaration(OutputList &ol, ClassDef *cd, NamespaceDef *nd, FileDef *fd, GroupDef *gd,
                        bool inGroup, DefType compoundType, ClassDef *inheritedFrom = nullptr,
                        const char *inheritId = nullptr);
  void writeLink(OutputList &ol, ClassDef *cd, NamespaceDef *nd, FileDef *fd, GroupDef *gd,
                 bool onlyText = false);
  void writeEnumDeclaration(OutputList &typeDecl, ClassDef *cd, NamespaceDef *nd, FileDef *fd,
                            GroupDef *gd, DefType compoundType);
  void _writeTagData(DefType compoundType);

  // --- documentation block
  /** Writes the member's block of the detailed part of \a container's page; \a ml is the list
   *  being written (searched for the anonymous enumeration of a variable's type). */
  void writeDocumentation(MemberList *ml, OutputList &ol, const char *scName,
                          Definition *container, bool inGroup, bool showEnumValues = false,
                          bool showInline = false);
  /** Writes one row of the field table of a simple structure shown inline. */
  void writeMemberDocSimple(OutputList &ol, Definition *container);
  /** The member's kind in words ("function", "variable", ...). */
  QCString memberTypeName() const;
  /** Warns about a member that ought to be documented but is not. */
  void warnIfUndocumented();

  /** Enters the member's names into the search index. */
  void _addToSearchIndex();
  /** Enters the member's cross-reference items into their lists; \a d is not used. */
  void addListReference(Definition *d);
  /** Registers the section labels of the member's detailed documentation. */
  void findSectionsInDocumentation();

  /** Mark of the cross-reference pass. */
  bool visited = false;
  /** Nesting depth of the declaration writer. */
  static int s_indentLevel;

private:
  // Only deepCopy() uses this: it copies the Definition part and fills the record itself.
  MemberDef(const MemberDef &md);
  MemberDef &operator=(const MemberDef &) = delete;

  void _getLabels(QStrList &sl, Definition *container) const;
  void _writeEnumValues(OutputList &ol, Definition *container, const QCString &cfname,
                        const QCString &ciname, const QCString &cname);
  void _writeReimplements(OutputList &ol);
  void _writeReimplementedBy(OutputList &ol);
  void _writeCategoryRelation(OutputList &ol);
  void _writeExamples(OutputList &ol);
  void _writeTypeConstraints(OutputList &ol);
  void _writeCallGraph(OutputList &ol);
  void _writeCallerGraph(OutputList &ol);

  bool _computeLinkableInProject() const;
  bool _computeIsConstructor() const;
  bool _computeIsDestructor() const;
  void clearLinkableCache() { m_isLinkableCached = 0; }

  std::unique_ptr<MemberDefImpl> m_impl;
  // 0 not computed, 1 false, 2 true
  mutable uint8_t m_isLinkableCached = 0;
  mutable uint8_t m_isConstructorCached = 0;
  mutable uint8_t m_isDestructorCached = 0;
};

/** Writes the argument list of a member heading; false when there is none to write. */
bool writeDefArgumentList(OutputList &ol, ClassDef *cd, const QCString &scopeName, MemberDef *md);
/** Writes the member's exception list with the types linked. */
void writeExceptionList(OutputList &ol, ClassDef *cd, MemberDef *md);
/** Writes "template<...> " for the parameter list \a al. */
void writeTemplatePrefix(OutputList &ol, ArgumentList *al);
/** A Java method's type or definition with its type parameters where the language writes
 *  them: after the modifiers, before the return type ("static <T> T"). */
QCString withJavaTypeParameters(const QCString &type, const ArgumentList *al);
/** A D template's parameter list as D writes it, after the name: "(T, alias pred = x)". */
QCString dTemplateParameterText(const ArgumentList *al);
/** \a s with the template text \a t appended to each bare use of the class name \a n. */
QCString addTemplateNames(const QCString &s, const QCString &n, const QCString &t);
/** A type text shortened for the field table of a simple structure: no anonymous scopes, no
 *  "ns::" prefixes, and of a dotted name only its last component but one. */
QCString simplifyTypeForTable(const QCString &s);

/** Splits a leading "[in]", "[out]" or "[in,out]" off a parameter description. */
QCString extractDirection(QCString &docs);

/** Exchanges parameter documentation between a declaration's and a definition's list. */
void transferArgumentDocumentation(ArgumentList *decAl, ArgumentList *defAl);

/** Documents a separately written declaration and definition as one member. */
void combineDeclarationAndDefinition(MemberDef *mdec, MemberDef *mdef);

#endif
