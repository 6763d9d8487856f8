#ifndef MEMBERDEF_H
#define MEMBERDEF_H

#include "definition.h"

/** A member of a class, namespace, file or group. */
class MemberDef : public Definition
{
public:
  MemberDef(const char *defFileName, int defLine, int defColumn, const char *name)
      : Definition(defFileName, defLine, defColumn, name)
  {
  }

  DefType definitionType() const override { return TypeMember; }
  // not built yet: the member's name, with its scope when asked
  QCString displayName(bool = true) const override { return name(); }
  // not built yet: the file the member is documented in
  QCString getOutputFileBase() const override { return QCString(); }
  // not built yet: the member's anchor made from the digest of its signature
  QCString anchor() const override { return QCString(); }
  // not built yet: documented, visible and in a linkable scope
  bool isLinkableInProject() const override { return false; }
  bool isLinkable() const override { return isLinkableInProject() || isReference(); }
  // not built yet: the qualified name of the member's class or namespace
  QCString getScopeString() const { return QCString(); }
};

#endif
