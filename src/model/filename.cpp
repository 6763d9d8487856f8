/*
 * Orders input files and gives files that share a plain name output names that tell them apart.
 * The list-wide generateDiskNames calls the one of each FileName, which puts the differing tail of
 * the path before the name. Files read from tag files keep their names.
 */
#include "filename.h"

#include "config.h"
#include "filedef.h"

FileList::~FileList() = default;

int FileList::compareItems(const FileDef *f1, const FileDef *f2) const
{
  return qstricmp(f1->name(), f2->name());
}

FileName::FileName(const char *fn, const char *n) : name(n), fName(fn) { setAutoDelete(true); }

void FileName::generateDiskNames()
{
  int count = 0;
  FileDef *first = nullptr;
  for (FileDef *fd : *this)
  {
    if (fd->isReference()) continue;
    if (first == nullptr) first = fd;
    count++;
  }
  if (count == 1)
  {
    first->setDiskName(name);
    return;
  }
  if (count == 0) return;

  // Find the common directory prefix of the paths; the distinguishing tail
  // starts after the last "/" before the first difference.
  const QCString &firstPath = first->getPath();
  const int firstLen = static_cast<int>(firstPath.length());
  int i = 0;
  int j = 0;
  bool found = false;
  while (!found)
  {
    char c = i < firstLen ? firstPath.at(static_cast<uint>(i)) : '\0';
    if (c == '/') j = i;
    bool pastFirst = false;
    for (FileDef *fd : *this)
    {
      // Files ahead of first are references, so skipping up to and including it loses no
      // candidate.
      if (!pastFirst)
      {
        pastFirst = fd == first;
        continue;
      }
      if (fd->isReference()) continue;
      const QCString &p = fd->getPath();
      int l = static_cast<int>(p.length());
      if (l == i || (i < l ? p.at(static_cast<uint>(i)) : '\0') != c)
      {
        found = true;
        break;
      }
    }
    // identical paths: stop at their end rather than read past it
    if (!found && i >= firstLen) break;
    i++;
  }
  for (FileDef *fd : *this)
  {
    if (fd->isReference()) continue;
    const QCString &p = fd->getPath();
    // For /p/a/ and /p/b/ with the name x.h, j ends at 2, the tails are a/ and b/, and the results
    // are a/x.h and b/x.h.
    QCString tail = static_cast<int>(p.length()) > j + 1 ? p.mid(static_cast<uint>(j + 1)) : "";
    // Relative paths that differ in their first directory leave j at 0, where no slash stands;
    // cutting at 1 would lose a character, so the whole path is kept.
    if (j == 0 && !p.isEmpty() && p.at(0) != '/') tail = p;
    QCString prefix = tail + name;
    fd->setName(prefix);
    fd->setDiskName(prefix);
  }
}

void FileNameList::generateDiskNames()
{
  for (FileName *fn : *this) fn->generateDiskNames();
}

int FileNameList::compareItems(const FileName *f1, const FileName *f2) const
{
  return Config_getBool("FULL_PATH_NAMES") ? qstricmp(f1->fullName(), f2->fullName())
                                           : qstricmp(f1->fileName(), f2->fileName());
}

bool getCaseSenseNames()
{
  static const bool caseSenseNames = Config_getBool("CASE_SENSE_NAMES");
  return caseSenseNames;
}

// Case handling is fixed at construction, so the configuration must be read before.
FileNameDict::FileNameDict(uint size) : SDict<FileName>(static_cast<int>(size), getCaseSenseNames())
{
}
