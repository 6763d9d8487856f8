#ifndef FILEDEF_H
#define FILEDEF_H

#include "definition.h"

class DirDef;
class MemberDef;
class OutputList;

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
  /** The path the file was found under; readers open it to show source text. */
  QCString absFilePath() const { return m_path + name(); }
  // not built yet: the directory compound the file lies in
  DirDef *getDirDef() const { return nullptr; }
  // not built yet: the base name of the file's source-browser page
  QCString getSourceFileBase() const override { return QCString(); }

  // not built yet: the name under which the file is documented
  QCString docName() const { return name(); }
  /** True for a file that holds only documentation, told by its extension. */
  bool isDocumentationFile() const
  {
    static const char *const docEnds[] = {".doc", ".txt", ".qvx", ".md", ".markdown"};
    QCString n = name();
    for (const char *e : docEnds)
    {
      uint el = qstrlen(e);
      if (n.length() >= el && n.right(el) == e) return true;
    }
    return false;
  }
  // not built yet: true when a source page is to be written for the file
  bool generateSourceFile() const { return false; }
  // not built yet: prepares the code parser for this file's source
  void startParsing() {}
  // not built yet: ends the source parsing of this file
  void finishParsing() {}
  // not built yet: writes the file's highlighted source page
  void writeSource(OutputList &ol, bool sameTu, QStrList &filesInSameTu)
  {
    (void)ol, (void)sameTu, (void)filesInSameTu;
  }
  // not built yet: parses the file's source for cross-references without writing a page
  void parseSource(bool sameTu, QStrList &filesInSameTu) { (void)sameTu, (void)filesInSameTu; }
  // not built yet: writes the file's documentation page
  void writeDocumentation(OutputList &ol) { (void)ol; }
  // not built yet: files the member in the file's member lists (the file does not own it)
  void insertMember(MemberDef *md) { (void)md; }
  // not built yet: records that this file includes \a fd (null when unknown) as \a incName
  void addIncludeDependency(FileDef *fd, const char *incName, bool local, bool imported,
                            bool indirect)
  {
    (void)fd, (void)incName, (void)local, (void)imported, (void)indirect;
  }
  // not built yet: records that \a fd includes this file as \a incName
  void addIncludedByDependency(FileDef *fd, const char *incName, bool local, bool imported)
  {
    (void)fd, (void)incName, (void)local, (void)imported;
  }

  QCString m_path;
  QCString m_diskName;
};

#endif
