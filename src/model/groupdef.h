#ifndef GROUPDEF_H
#define GROUPDEF_H

#include "definition.h"

class OutputList;

class ClassDef;
class MemberDef;

/** A group (module) compound. */
class GroupDef : public Definition
{
public:
  GroupDef(const char *fileName, int line, const char *name, const char *title,
           const char *refFileName = nullptr)
      : Definition(fileName, line, 1, name), m_title(title)
  {
    (void)refFileName;
  }

  DefType definitionType() const override { return TypeGroup; }
  QCString displayName(bool = true) const override { return m_title; }
  // not built yet: the group page's file name
  QCString getOutputFileBase() const override { return QCString(); }
  QCString anchor() const override { return QCString(); }
  // not built yet: not hidden and not read from a tag file
  bool isLinkableInProject() const override { return false; }
  bool isLinkable() const override { return isLinkableInProject() || isReference(); }

  /** The group's title; null when the group has none. */
  const char *groupTitle() const { return m_title; }
  bool hasGroupTitle() const { return !m_title.isEmpty(); }
  // not built yet: the scope the group belongs to, null for none
  Definition *getGroupScope() const { return nullptr; }
  // not built yet: adds the class to the group's classes
  bool addClass(const ClassDef *cd)
  {
    (void)cd;
    return false;
  }
  // not built yet: adds the member to the group's member lists
  bool insertMember(MemberDef *, bool = false) { return false; }
  // not built yet: writes the group's page
  void writeDocumentation(OutputList &ol) { (void)ol; }

private:
  QCString m_title;
};

#endif
