// Collecting the input, example, image and include files from the options' paths and patterns.

#include "filecollect.h"

#include "config.h"
#include "driverstate.h"
#include "filedef.h"
#include "filename.h"
#include "markdown.h"
#include "message.h"
#include "qdir.h"
#include "qfileinfo.h"
#include "stringdict.h"

// Walks the paths named in the configuration and sorts the files found there into name
// dictionaries, an exclusion set and the list of files to parse. searchInputFiles compiles the
// pattern lists and runs one step per option; each item goes to readFileOrDirectory, which takes a
// file itself or hands a directory to the recursive readDir, and both record files through
// takeFile. EXCLUDE has to be searched before INPUT, which consults its result. In a PatternList
// only the text before '=' is compiled: "*.c=filter" becomes "*.c", while "=filter" and empty
// entries are dropped.
PatternList::PatternList(const QStrList &patterns)
{
  for (const QCString &entry : patterns)
  {
    if (entry.isEmpty()) continue;
    int i = entry.find('=');
    QCString pattern = i == -1 ? entry : entry.left((uint)i);
    if (pattern.isEmpty()) continue;
    m_patterns.emplace_back(pattern, true, true);
  }
}

bool PatternList::matches(const QFileInfo &fi) const
{
  // An empty list and a null list pointer differ for the callers: an empty include list rejects
  // every file met in a directory, a null one accepts them all.
  if (m_patterns.empty()) return false;
  QCString fn = fi.fileName();
  QCString fp = fi.filePath();
  QCString afp = fi.absFilePath();
  // A QCString can hold a null pointer, which is turned into an empty text before matching.
  auto text = [](const QCString &s) { return s.data() ? s.data() : ""; };
  for (const QRegExp &re : m_patterns)
  {
    if (re.exactMatch(text(fn)) || re.exactMatch(text(fp)) || re.exactMatch(text(afp))) return true;
  }
  return false;
}

namespace
{

bool excludedSymlink(const QFileInfo &fi)
{
  return Config_getBool("EXCLUDE_SYMLINKS") && fi.isSymLink();
}

void addPath(NameSet *paths, const QCString &path)
{
  if (paths) paths->insert(path.str());
}

/** Records one file in the collections that were asked for; gives its share of the size. */
long long takeFile(const QFileInfo &fi, const QCString &dirPath, FileNameList *fnList,
                   FileNameDict *fnDict, QStrList *resultList, StringDict *resultDict,
                   NameSet *killDict)
{
  QCString name = fi.fileName();
  QCString absPath = fi.absFilePath();
  // The share is the file size plus the path length plus 4: a file of 100 bytes at "/src/a.c"
  // counts as 100 + 8 + 4 = 112.
  long long size = fi.size() + (long long)absPath.length() + 4;
  if (fnDict)
  {
    // One FileName gathers all files of the same bare name: "/a/x.h" and "/b/x.h" give a single
    // entry "x.h" with two FileDefs.
    FileDef *fd = new FileDef(dirPath + "/", name);
    FileName *fn = name.isEmpty() ? nullptr : fnDict->find(name);
    if (fn)
    {
      fn->append(fd);
    }
    else
    {
      // The list owns its names when there is one, otherwise the dictionary does.
      fn = new FileName(absPath, name);
      fn->append(fd);
      if (fnList) fnList->inSort(fn);
      fnDict->append(name, fn);
    }
  }
  if (resultList) resultList->push_back(absPath);
  if (resultDict) resultDict->insert(absPath, absPath);
  // Only recorded here; the callers test killDict before they call, so a file reached by two
  // routes is taken once.
  if (killDict) killDict->insert(absPath.str());
  return size;
}

} // namespace

long long readDir(const QFileInfo &fi, FileNameList *fnList, FileNameDict *fnDict,
                  StringDict *exclDict, const PatternList *patList, const PatternList *exclPatList,
                  QStrList *resultList, StringDict *resultDict, bool errorIfNotExist,
                  bool recursive, NameSet *killDict, NameSet *paths)
{
  QCString dirName = fi.absFilePath();
  // The path is noted as it was reached, before a link is replaced by its target.
  addPath(paths, dirName);
  if (fi.isSymLink())
  {
    dirName = resolveSymlink(dirName);
    if (dirName.isEmpty()) return 0; // a link loop
    // Stops the recursion when links lead back into the tree. Only directories reached through a
    // link are recorded, under their resolved path, so a second link to the same target ends here.
    if (g_pathsVisited.count(dirName.str())) return 0;
    g_pathsVisited.insert(dirName.str());
  }
  QDir dir(dirName);
  // System too: dangling links and link cycles are neither files nor directories, and are reported
  QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System);
  msg("Searching for files in directory %s\n", fi.absFilePath().data());

  long long total = 0;
  for (const QFileInfo &cfi : entries)
  {
    QCString absPath = cfi.absFilePath();
    // Comes before the readability test, so an excluded entry that is broken causes no warning.
    if (exclDict && exclDict->find(absPath)) continue;
    if (!cfi.exists() || !cfi.isReadable())
    {
      if (errorIfNotExist)
        warn_uncond("source %s is not a readable file or directory... skipping.\n", absPath.data());
      continue;
    }
    if (cfi.isFile())
    {
      if (excludedSymlink(cfi)) continue;
      if (patList && !patList->matches(cfi)) continue;
      if (exclPatList && exclPatList->matches(cfi)) continue;
      // The cheap set lookup only matters for files that passed the patterns; one already taken
      // through another path adds nothing to the total.
      if (killDict && killDict->count(absPath.str())) continue;
      total += takeFile(cfi, cfi.dirPath(true), fnList, fnDict, resultList, resultDict, killDict);
    }
    else if (recursive && cfi.isDir())
    {
      if (excludedSymlink(cfi)) continue;
      if (exclPatList && exclPatList->matches(cfi)) continue;
      // Also keeps the walk out of "." and ".." should the listing contain them. Hidden files have
      // no such test and are taken when the patterns allow.
      if (cfi.fileName().at(0) == '.') continue; // hidden directories are never entered
      total += readDir(cfi, fnList, fnDict, exclDict, patList, exclPatList, resultList, resultDict,
                       errorIfNotExist, recursive, killDict, paths);
    }
  }
  return total;
}

long long readFileOrDirectory(const char *s, FileNameList *fnList, FileNameDict *fnDict,
                              StringDict *exclDict, const PatternList *patList,
                              const PatternList *exclPatList, QStrList *resultList,
                              StringDict *resultDict, bool recursive, bool errorIfNotExist,
                              NameSet *killDict, NameSet *paths)
{
  if (s == nullptr) return 0;
  QCString fs = s;
  char lc = fs.isEmpty() ? '\0' : fs.at(fs.length() - 1);
  // One trailing separator is removed, so "src/" and "src" give the same path for the exclusion
  // lookup.
  if (lc == '/' || lc == '\\') fs = fs.left(fs.length() - 1);
  QFileInfo fi(fs);
  // Exclusion wins even over a file that is named explicitly.
  if (exclDict && exclDict->find(fi.absFilePath())) return 0;
  if (!fi.exists() || !fi.isReadable())
  {
    if (errorIfNotExist)
      warn_uncond("source %s is not a readable file or directory... skipping.\n", s);
    return 0;
  }
  if (excludedSymlink(fi)) return 0;
  if (fi.isFile())
  {
    // A file named explicitly is taken whatever the patterns say.
    QCString dirPath = fi.dirPath(true);
    QCString absPath = fi.absFilePath();
    // The directory of a single named file is noted too, even when the file itself turns out to be
    // taken already.
    addPath(paths, dirPath);
    if (killDict && killDict->count(absPath.str())) return 0;
    return takeFile(fi, dirPath, fnList, fnDict, resultList, resultDict, killDict);
  }
  if (fi.isDir())
  {
    return readDir(fi, fnList, fnDict, exclDict, patList, exclPatList, resultList, resultDict,
                   errorIfNotExist, recursive, killDict, paths);
  }
  // Something that exists but is neither file nor directory, such as a socket, contributes
  // nothing.
  return 0;
}

// Example: in "/a/link/b", with link pointing to "../c", the prefix "/a" is no link and becomes
// oldPrefix. "/a/link" is one, so its target is joined to "/a" and cleaned to "/c", the rest is
// added to give "/c/b", and the walk restarts.
QCString resolveSymlink(QCString path)
{
  // Each prefix of the path is tested in turn; a link is replaced by its target and
  // the walk starts again from the root, since a target with ".." may lead back
  // through links already passed. Prefixes known not to be links cost no second look.
  constexpr int kMaxLinks = 40; // a target that keeps growing never repeats
  int sepPos = 0;
  int links = 0;
  NameSet nonSymlinks(17);
  NameSet known(17);
  QCString result = path;
  QCString oldPrefix = "/";
  do
  {
    // Searching from sepPos + 1 skips the leading slash on the first round. With no further slash
    // the prefix is the whole path, and the loop ends after testing it.
    sepPos = result.find('/', sepPos + 1);
    QCString prefix = sepPos == -1 ? result : result.left((uint)sepPos);
    if (nonSymlinks.count(prefix.str()))
    {
      oldPrefix = prefix;
      // In a do-while loop this jumps to the condition, so a known prefix that is the whole path
      // still ends the walk.
      continue;
    }
    QFileInfo fi(prefix);
    if (fi.isSymLink())
    {
      QCString target = fi.readLink();
      // A relative target counts from the directory holding the link, which is oldPrefix, the last
      // prefix passed.
      if (QFileInfo(target).isRelative()) target = QDir::cleanDirPath(oldPrefix + "/" + target);
      if (sepPos != -1)
      {
        if (target.isEmpty() || target.at(target.length() - 1) != '/') target += "/";
        target += result.mid((uint)sepPos + 1);
      }
      result = QDir::cleanDirPath(target);
      // Two guards: a path seen before means a cycle, and the counter stops chains that yield a
      // new path each time. The 40th link is still followed, the 41st gives the empty result.
      if (known.count(result.str()) || ++links > kMaxLinks) return QCString(); // a loop
      known.insert(result.str());
      sepPos = 0;
      oldPrefix = "/";
    }
    else
    {
      nonSymlinks.insert(prefix.str());
      oldPrefix = prefix;
    }
  } while (sepPos != -1);
  return QDir::cleanDirPath(result);
}

namespace
{
/** Runs \a read for every item of the list option \a option as one timed step. */
template <class F> void searchStep(const char *message, const char *option, F read)
{
  g_s.begin(message);
  for (const QCString &item : Config_getList(option))
  {
    // An empty item names no path; it is passed over rather than reported.
    if (!item.isEmpty()) read(item);
  }
  g_s.end();
}
} // namespace

void searchInputFiles()
{
  // The steps below pass the dictionaries by value as pointers, and a null one would switch the
  // recording off.
  ensureFileNameCollections();
  bool recursive = Config_getBool("RECURSIVE");
  StringDict excludeNameDict(1009);

  // Every pattern list is compiled once for the whole search.
  QStrList &includePatterns = Config_getList("INCLUDE_FILE_PATTERNS");
  // includePatterns refers to the option's stored value, so this assignment fills
  // INCLUDE_FILE_PATTERNS itself, not a local copy.
  if (includePatterns.empty()) includePatterns = Config_getList("FILE_PATTERNS");
  PatternList exclPatterns(Config_getList("EXCLUDE_PATTERNS"));
  PatternList filePatterns(Config_getList("FILE_PATTERNS"));
  PatternList inclPatterns(includePatterns);
  PatternList examplePatterns(Config_getList("EXAMPLE_PATTERNS"));

  searchStep("Searching for include files...\n", "INCLUDE_PATH",
             [&](const QCString &s)
             {
               readFileOrDirectory(s, nullptr, Quorvex::includeNameDict, nullptr, &inclPatterns,
                                   &exclPatterns, nullptr, nullptr, recursive, true, nullptr,
                                   nullptr);
             });
  // Examples can be searched in depth on their own; RECURSIVE switches it on for them as well.
  bool exampleRecursive = recursive || Config_getBool("EXAMPLE_RECURSIVE");
  searchStep("Searching for example files...\n", "EXAMPLE_PATH",
             [&](const QCString &s)
             {
               readFileOrDirectory(s, nullptr, Quorvex::exampleNameDict, nullptr, &examplePatterns,
                                   nullptr, nullptr, nullptr, exampleRecursive, true, nullptr,
                                   nullptr);
             });
  searchStep("Searching for images...\n", "IMAGE_PATH",
             [&](const QCString &s)
             {
               readFileOrDirectory(s, nullptr, Quorvex::imageNameDict, nullptr, nullptr, nullptr,
                                   nullptr, nullptr, recursive, true, nullptr, nullptr);
             });
  searchStep("Searching for dot files...\n", "DOTFILE_DIRS",
             [&](const QCString &s)
             {
               readFileOrDirectory(s, nullptr, Quorvex::dotFileNameDict, nullptr, nullptr, nullptr,
                                   nullptr, nullptr, recursive, true, nullptr, nullptr);
             });
  searchStep("Searching for msc files...\n", "MSCFILE_DIRS",
             [&](const QCString &s)
             {
               readFileOrDirectory(s, nullptr, Quorvex::mscFileNameDict, nullptr, nullptr, nullptr,
                                   nullptr, nullptr, recursive, true, nullptr, nullptr);
             });
  // Collects the paths of single files, not of directories: a directory under EXCLUDE is expanded
  // here, and the INPUT walk then drops its files one by one. Missing paths are ignored without a
  // warning.
  searchStep("Searching for files to exclude\n", "EXCLUDE",
             [&](const QCString &s)
             {
               readFileOrDirectory(s, nullptr, nullptr, nullptr, &filePatterns, nullptr, nullptr,
                                   &excludeNameDict, recursive, false, nullptr, nullptr);
             });

  // Shared by all INPUT items, so overlapping entries such as "src" and "src/a.c" yield each file
  // once.
  NameSet killDict(10007);
  searchStep("Searching for files to process...\n", "INPUT",
             [&](const QCString &item)
             {
               QCString path = item;
               uint l = path.length();
               if (l > 0 && (path.at(l - 1) == '/' || path.at(l - 1) == '\\'))
                 path = path.left(l - 1);
               if (path.isEmpty()) return;
               // A missing entry was reported by the configuration check, with its place.
               if (!QFileInfo(path).exists()) return;
               readFileOrDirectory(path, Quorvex::inputNameList, Quorvex::inputNameDict,
                                   &excludeNameDict, &filePatterns, &exclPatterns, &g_inputFiles,
                                   nullptr, recursive, true, &killDict, &Quorvex::inputPaths);
             });
  if (g_inputFiles.empty()) warn_uncond("no input files found; the documentation has no sources\n");
  // Depends on g_inputFiles being complete, hence after the INPUT step.
  warnUnmatchedMdFileAsMainPage();
}

void warnUnmatchedMdFileAsMainPage()
{
  const QCString &value = Config_getString("USE_MDFILE_AS_MAINPAGE");
  if (value.isEmpty()) return;
  for (const QCString &f : g_inputFiles)
    if (isMdFileAsMainPage(f)) return;
  warn_uncond("USE_MDFILE_AS_MAINPAGE names '%s', which is not among the input files; no main page "
              "is taken from it\n",
              value.data());
}

namespace
{
// These own the collections, while the Quorvex pointers only refer to them. Destruction runs in
// reverse order of declaration, so the input dictionary goes before the list that owns its names.
std::unique_ptr<FileNameList> g_inputNameList;
std::unique_ptr<FileNameDict> g_fileNameDicts[6];

void ensureDict(FileNameDict *&dict, std::unique_ptr<FileNameDict> &owner, uint size, bool owning)
{
  // A collection that is already set is kept with its contents, which makes repeated calls
  // harmless.
  if (dict) return;
  owner = std::make_unique<FileNameDict>(size);
  owner->setAutoDelete(owning);
  dict = owner.get();
}
} // namespace

void ensureFileNameCollections()
{
  if (!Quorvex::inputNameList)
  {
    g_inputNameList = std::make_unique<FileNameList>();
    g_inputNameList->setAutoDelete(true);
    Quorvex::inputNameList = g_inputNameList.get();
  }
  // The input names belong to the list; the other dictionaries have no list and own theirs.
  ensureDict(Quorvex::inputNameDict, g_fileNameDicts[0], 10007, false);
  ensureDict(Quorvex::includeNameDict, g_fileNameDicts[1], 10007, true);
  ensureDict(Quorvex::exampleNameDict, g_fileNameDicts[2], 1009, true);
  ensureDict(Quorvex::imageNameDict, g_fileNameDicts[3], 257, true);
  ensureDict(Quorvex::dotFileNameDict, g_fileNameDicts[4], 257, true);
  ensureDict(Quorvex::mscFileNameDict, g_fileNameDicts[5], 257, true);
}
