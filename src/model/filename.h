#ifndef FILENAME_H
#define FILENAME_H

#include "qcstring.h"
#include "sortdict.h"

class FileDef;

/** A list of files; sorted, by name ignoring case. Owns its files only when told to. */
class FileList : public SList<FileDef>
{
public:
  FileList() : m_pathName("tmp") {}
  explicit FileList(const char *path) : m_pathName(path) {}
  // defined where FileDef is complete, so that owned files are deleted properly
  ~FileList() override;
  QCString path() const { return m_pathName; }
  int compareItems(const FileDef *f1, const FileDef *f2) const override;

private:
  QCString m_pathName;
};

/** All input files that share one plain file name, in the order they were found. */
class FileName : public FileList
{
public:
  /** \a fn is the full name, \a n the plain name; the list owns its files. */
  FileName(const char *fn, const char *n);
  QCString fileName() const { return name; }
  QCString fullName() const { return fName; }
  /** Gives each file not read from a tag file an output name unique within this list. */
  void generateDiskNames();

private:
  QCString name;
  QCString fName;
};

using FileNameIterator = SList<FileDef>::Iterator;

/** The file-name lists of the input; sorted by full name with FULL_PATH_NAMES, else by
 *  plain name, ignoring case either way. */
class FileNameList : public SList<FileName>
{
public:
  FileNameList() = default;
  void generateDiskNames();
  int compareItems(const FileName *f1, const FileName *f2) const override;
};

using FileNameListIterator = SList<FileName>::Iterator;

/** File-name lists by name; keys ignore case unless CASE_SENSE_NAMES is set. */
class FileNameDict : public SDict<FileName>
{
public:
  explicit FileNameDict(uint size);
};

/** CASE_SENSE_NAMES, read once for the run. */
bool getCaseSenseNames();

#endif
