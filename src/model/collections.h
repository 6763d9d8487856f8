#ifndef COLLECTIONS_H
#define COLLECTIONS_H

#include "classdef.h"
#include "sortdict.h"

class Definition;
class DirDef;
class OutputList;
class GroupDef;
class NamespaceDef;
class PageDef;

// The sorted dictionaries of the run's compounds. Each one differs from a plain
// SDict only in its order, which every index and list page walking it inherits.

/** Compares two names byte by byte ignoring ASCII case; a null name counts as
 *  empty, so empty names are equal to each other and sort before any other. */
int compareNamesNoCase(const char *n1, const char *n2);
/** As compareNamesNoCase, but the bytes are compared as they are. */
int compareNamesCase(const char *n1, const char *n2);
/** The order of member names: ignoring case, after the IGNORE_PREFIX prefix of each. */
int compareMemberNames(const char *n1, const char *n2);

/** Classes by qualified name. Sorted by the qualified names with
 *  SORT_BY_SCOPE_NAME, otherwise by the class names without their scope. */
class ClassSDict : public SDict<ClassDef>
{
public:
  explicit ClassSDict(int size = 17);
  ~ClassSDict() override;
  int compareItems(const ClassDef *c1, const ClassDef *c2) const override;
  /** The order for a given SORT_BY_SCOPE_NAME value. */
  static int compareClasses(const ClassDef *c1, const ClassDef *c2, bool sortByScope);
  /** True when at least one class (of type \a filter, when given) gets a declaration row. */
  bool declVisible(const ClassDef::CompoundType *filter = nullptr) const;
  /** Writes the declaration rows of the classes (of type \a filter, when given) as one
   *  list under \a header; nothing at all when no class gets a row. With \a localNames
   *  the classes are shown without their scope. */
  void writeDeclaration(OutputList &ol, const char *header = nullptr, bool localNames = false,
                        const ClassDef::CompoundType *filter = nullptr);
  /** Writes the documentation of the classes that are embedded in the page of their outer
   *  scope. With a \a container (a namespace or file page) grouped classes are left to the
   *  page of their group, which passes none. */
  void writeDocumentation(OutputList &ol, Definition *container = nullptr);
};

/** Namespaces by qualified name, sorted by name ignoring case. */
class NamespaceSDict : public SDict<NamespaceDef>
{
public:
  explicit NamespaceSDict(int size = 17);
  ~NamespaceSDict() override;
  int compareItems(const NamespaceDef *n1, const NamespaceDef *n2) const override;
};

/** Pages by name, sorted by name ignoring case. */
class PageSDict : public SDict<PageDef>
{
public:
  explicit PageSDict(int size = 17);
  ~PageSDict() override;
  int compareItems(const PageDef *p1, const PageDef *p2) const override;
};

/** Groups by name, sorted by title with case. */
class GroupSDict : public SDict<GroupDef>
{
public:
  explicit GroupSDict(int size = 17);
  ~GroupSDict() override;
  int compareItems(const GroupDef *g1, const GroupDef *g2) const override;
};

/** Directories by full path, sorted by their last path component ignoring case. */
class DirSDict : public SDict<DirDef>
{
public:
  explicit DirSDict(int size = 17);
  ~DirSDict() override;
  int compareItems(const DirDef *d1, const DirDef *d2) const override;
};

#endif
