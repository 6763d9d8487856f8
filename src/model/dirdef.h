#ifndef DIRDEF_H
#define DIRDEF_H

#include "definition.h"

class OutputList;

/** The compound of one directory of the input. */
class DirDef : public Definition
{
public:
  explicit DirDef(const char *path) : Definition(path, 1, 1, path) {}

  DefType definitionType() const override { return TypeDir; }
  // not built yet: the directory's path, shortened by STRIP_FROM_PATH
  QCString displayName(bool = true) const override { return name(); }
  // not built yet: "dir_" and the digest of the path
  QCString getOutputFileBase() const override { return QCString(); }
  QCString anchor() const override { return QCString(); }
  // not built yet: documented (or EXTRACT_ALL) and not hidden
  bool isLinkableInProject() const override { return false; }
  bool isLinkable() const override { return isLinkableInProject() || isReference(); }

  /** The last component of the directory's path, without a trailing "/". */
  QCString shortName() const
  {
    QCString path = name();
    if (path.right(1) == "/") path = path.left(path.length() - 1);
    int i = path.findRev('/');
    return i == -1 ? path : path.mid((uint)i + 1);
  }
};

// not built yet: writes the pages of all directories and directory relations
inline void generateDirDocs(OutputList &ol)
{
  (void)ol;
}

#endif
