#ifndef FILEDEF_H
#define FILEDEF_H

#include "definition.h"

/** The compound of one input file. */
class FileDef : public Definition
{
public:
  FileDef(const char *p, const char *nm, const char *lref = nullptr, const char *dn = nullptr)
      : Definition(QCString(p) + nm, 1, 1, nm), m_path(p), m_diskName(dn ? dn : nm)
  {
    if (lref) setReference(lref);
  }

  DefType definitionType() const override { return TypeFile; }
  QCString displayName(bool = true) const override { return name(); }
  // not built yet: the file page's name made from the disk name
  QCString getOutputFileBase() const override { return QCString(); }
  QCString anchor() const override { return QCString(); }
  // not built yet: documented (or EXTRACT_ALL) and not hidden
  bool isLinkableInProject() const override { return false; }
  bool isLinkable() const override { return isLinkableInProject() || isReference(); }

  /** The directory part of the file's path, ending in "/". */
  const QCString &getPath() const { return m_path; }
  /** The name the file's output files are made from; unique among files of one plain name. */
  const QCString &diskName() const { return m_diskName; }
  void setDiskName(const QCString &name) { m_diskName = name; }
  // not built yet: the base name of the file's source-browser page
  QCString getSourceFileBase() const override { return QCString(); }

  QCString m_path;
  QCString m_diskName;
};

#endif
