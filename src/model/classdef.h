#ifndef CLASSDEF_H
#define CLASSDEF_H

#include <vector>

#include "definition.h"

class OutputList;

class ArgumentList;
class MemberDef;
class OutputList;

/** A class-like compound: class, struct, union, interface, protocol, category, ... */
class ClassDef : public Definition
{
public:
  enum CompoundType
  {
    Class,
    Struct,
    Union,
    Interface,
    Protocol,
    Category,
    Exception,
    Service,
    Singleton
  };

  ClassDef(const char *defFileName, int defLine, int defColumn, const char *name,
           CompoundType ct, const char *ref = nullptr, const char *fName = nullptr,
           bool isSymbol = true, bool isJavaEnum = false)
      : Definition(defFileName, defLine, defColumn, name, nullptr, nullptr, isSymbol),
        m_compoundType(ct)
  {
    (void)fName;
    (void)isJavaEnum;
    if (ref) setReference(ref);
  }

  DefType definitionType() const override { return TypeClass; }
  // not built yet: the class's name with its scope and template arguments
  QCString displayName(bool = true) const override { return name(); }
  // not built yet: the class page's file name
  QCString getOutputFileBase() const override { return QCString(); }
  QCString anchor() const override { return QCString(); }
  // not built yet: documented, not hidden, not anonymous, protection, EXTRACT_LOCAL_CLASSES
  bool isLinkableInProject() const override { return false; }
  bool isLinkable() const override { return isLinkableInProject() || isReference(); }

  CompoundType compoundType() const { return m_compoundType; }
  /** The class name without its scope. */
  QCString className() const { return localName(); }
  // not built yet: true when the class is shown inside its outer scope's page
  bool isEmbeddedInOuterScope() const { return false; }
  // not built yet: writes the class's page
  void writeDocumentation(OutputList &ol) { (void)ol; }
  // not built yet: writes the page listing all members, inherited ones included
  void writeMemberList(OutputList &ol) { (void)ol; }
  // not built yet: writes the pages of the documented nested classes
  void writeDocumentationForInnerClasses(OutputList &ol) { (void)ol; }
  bool isObjectiveC() const { return getLanguage() == SrcLangExt_ObjC; }
  // not built yet: direct or indirect base class, following template instances
  virtual bool isBaseClass(ClassDef *, bool, int = 0) { return false; }
  // not built yet: a plain structure that may be shown inline (INLINE_SIMPLE_STRUCTS)
  virtual bool isSimple() const { return false; }
  // not built yet: the class's template parameter list
  ArgumentList *templateArguments() const { return nullptr; }
  // not built yet: the template the class is an instance of
  ClassDef *templateMaster() const { return nullptr; }
  // not built yet: appends the template parameter lists of the enclosing classes, outermost
  // first, then the class's own
  void getTemplateParameterLists(std::vector<ArgumentList *> &lists) const { (void)lists; }
  // not built yet: for an Objective-C category, the class it extends
  ClassDef *categoryOf() const { return nullptr; }

  // not built yet: writes the class's body inline as the type of an anonymous member
  void writeDeclaration(OutputList &ol, MemberDef *md, bool inGroup, ClassDef *inheritedFrom,
                        const char *inheritId)
  {
    (void)ol, (void)md, (void)inGroup, (void)inheritedFrom, (void)inheritId;
  }
  // not built yet: members of list kind \a lt inherited from \a inheritedFrom, grouped ones too
  int countMembersIncludingGrouped(int lt, ClassDef *inheritedFrom, bool additional)
  {
    (void)lt, (void)inheritedFrom, (void)additional;
    return 0;
  }
  // not built yet: writes the inherited grouped members of list kind \a lt
  void addGroupedInheritedMembers(OutputList &ol, int lt, ClassDef *inheritedFrom,
                                  const QCString &inheritId)
  {
    (void)ol, (void)lt, (void)inheritedFrom, (void)inheritId;
  }

private:
  CompoundType m_compoundType;
};

#endif
