#ifndef NAMESPACEDEF_H
#define NAMESPACEDEF_H

#include "definition.h"

class OutputList;
class ClassSDict;

/** A namespace compound (also the global scope). */
class NamespaceDef : public Definition
{
public:
  NamespaceDef(const char *defFileName, int defLine, int defColumn, const char *name,
               const char *ref = nullptr, const char *refFile = nullptr,
               const char *type = nullptr, bool isPublished = false)
      : Definition(defFileName, defLine, defColumn, name)
  {
    (void)refFile;
    (void)type;
    (void)isPublished;
    if (ref) setReference(ref);
  }

  DefType definitionType() const override { return TypeNamespace; }
  // not built yet: the namespace name with its scope, in the language's separator
  QCString displayName(bool = true) const override { return name(); }
  // not built yet: "namespace" + name made into a file name
  QCString getOutputFileBase() const override { return QCString(); }
  QCString anchor() const override { return QCString(); }
  // not built yet: documented, not hidden, not anonymous
  bool isLinkableInProject() const override { return false; }
  bool isLinkable() const override { return isLinkableInProject() || isReference(); }
  // not built yet: writes the namespace's page
  void writeDocumentation(OutputList &ol) { (void)ol; }
  // not built yet: the classes directly in the namespace
  ClassSDict *getClassSDict() const { return nullptr; }
};

#endif
