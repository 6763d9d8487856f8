#ifndef FILECOLLECT_H
#define FILECOLLECT_H

#include <vector>

#include "qcstring.h"
#include "qregexp.h"
#include "qstrlist.h"
#include "quorvex.h"

class QFileInfo;
class StringDict;

/** Wildcard patterns of one list option, compiled once.
 *
 *  A pattern may carry a filter after "="; only the part before it is matched,
 *  against a file's name, its path as given or its absolute path.
 */
class PatternList
{
public:
  explicit PatternList(const QStrList &patterns);
  /** Whether one of the patterns matches; an empty list matches nothing. */
  bool matches(const QFileInfo &fi) const;

private:
  std::vector<QRegExp> m_patterns;
};

/** Creates the run's file-name collections (Quorvex::inputNameList, inputNameDict,
 *  includeNameDict, exampleNameDict, imageNameDict, dotFileNameDict, mscFileNameDict)
 *  where they do not exist yet. */
void ensureFileNameCollections();

/** Fills the input, include, example, image, dot and msc file collections from the
 *  paths the configuration names, and the list of files to parse. */
void searchInputFiles();

/** Warns once when USE_MDFILE_AS_MAINPAGE is set but selects none of the collected input files. */
void warnUnmatchedMdFileAsMainPage();

/** Takes one configured path, a file or a directory. Every pointer may be null,
 *  which switches that use off. Gives the summed size of what was taken. */
long long readFileOrDirectory(const char *s, FileNameList *fnList, FileNameDict *fnDict,
                              StringDict *exclDict, const PatternList *patList,
                              const PatternList *exclPatList, QStrList *resultList,
                              StringDict *resultDict, bool recursive, bool errorIfNotExist,
                              NameSet *killDict, NameSet *paths);

/** Reads one directory (see readFileOrDirectory; the two flags come in the other order). */
long long readDir(const QFileInfo &fi, FileNameList *fnList, FileNameDict *fnDict,
                  StringDict *exclDict, const PatternList *patList, const PatternList *exclPatList,
                  QStrList *resultList, StringDict *resultDict, bool errorIfNotExist,
                  bool recursive, NameSet *killDict, NameSet *paths);

/** \a path with every symbolic link in it resolved; empty when the links form a loop. */
QCString resolveSymlink(QCString path);

#endif
