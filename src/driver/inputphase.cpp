// The input phase: output directories, the temporary stores, the layout, the input files,
// tag files, parsing and the model-building passes.

#include "inputphase.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

#include "cite.h"
#include "collections.h"
#include "config.h"
#include "dirpasses.h"
#include "driverstate.h"
#include "entry.h"
#include "filecollect.h"
#include "filedef.h"
#include "filename.h"
#include "filenames.h"
#include "index.h"
#include "ftextstream.h"
#include "layout.h"
#include "lookupinfo.h"
#include "membername.h"
#include "message.h"
#include "parsepipeline.h"
#include "passes.h"
#include "portable.h"
#include "pre.h"
#include "pyscanner.h"
#include "qcache.h"
#include "qdir.h"
#include "qfile.h"
#include "qfileinfo.h"
#include "quorvex.h"
#include "scanner.h"
#include "startup.h"
#include "store.h"
#include "tagfiles.h"
#include "unfinishedfile.h"
#include "vhdldocgen.h"
#include "vhdlscanner.h"

namespace
{
// Drives a run from prepared output directories to a complete documentation model. parseInput
// opens the temporary stores, reads the layout, collects and parses the input, and then runs two
// groups of passes: runEntryPasses works on the parsed entry tree, runModelPasses on the shared
// collections after that tree has been freed. Entries are written to g_storage during parsing and
// read back during the first group, so the store is closed and reopened in between. The order of
// the steps is part of the design, since the passes pass results on through global state. This
// pointer owns the lookup cache that Quorvex::lookupCache refers to.
std::unique_ptr<QCache<LookupInfo>> g_lookupCache;

/** Runs \a f as one timed step of the run statistics. */
template <class F> void timedStep(const char *message, F f)
{
  g_s.begin(message);
  f();
  g_s.end();
}

/** Like timedStep, but only when the option \a gate is on; otherwise nothing is
 *  printed or recorded. */
template <class F> void gatedStep(const char *message, const char *gate, F f)
{
  // With the option off, f is not called at all.
  if (Config_getBool(gate)) timedStep(message, f);
}

void sortSymbolCollections()
{
  // Each collection is tested for null on its own, so one that was not created does not keep the
  // others from being sorted.
  if (Quorvex::memberNameSDict) Quorvex::memberNameSDict->sort();
  if (Quorvex::functionNameSDict) Quorvex::functionNameSDict->sort();
  if (Quorvex::hiddenClasses) Quorvex::hiddenClasses->sort();
  if (Quorvex::classSDict) Quorvex::classSDict->sort();
}

/** Ends the run: the file \a name cannot be created in the output directory \a dir for the
 *  reason \a error (an errno value). One message, before any other file is tried there. */
[[noreturn]] void unwritableOutputDirectory(const QCString &dir, const QCString &name, int error)
{
  err("cannot create the file %s in the output directory %s: %s\n", name.data(), dir.data(),
      strerror(error));
  cleanUpQuorvex();
  exit(1);
}

/** Whether files can be created in the directory \a dir: a file of this run is created
 *  there and removed again; an unwritable directory ends the run. */
void checkOutputDirectoryWritable(const QCString &dir)
{
  QCString name;
  // The process id keeps two runs that share an output directory from using the same probe name.
  name.sprintf("quorvex_check_%d.tmp", (int)portable_pid());
  QCString path = dir + "/" + name;
  // O_EXCL guarantees that an existing file is neither opened nor changed, so the unlink below can
  // only remove what this call created.
  int fd = ::open(path.data(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0 && errno == EEXIST) return; // left by an earlier process of this id: no verdict
  if (fd < 0) unwritableOutputDirectory(dir, name, errno);
  ::close(fd);
  ::unlink(path.data());
}

void prepareOutputDirectory()
{
  QCString &outputDirectory = Config_getString("OUTPUT_DIRECTORY");
  // The option itself is overwritten with the result, so later readers of OUTPUT_DIRECTORY get the
  // prepared path.
  outputDirectory = makeOutputDirectory("OUTPUT_DIRECTORY", outputDirectory);
}

void initDotFontPath()
{
  const QCString &dotFontPath = Config_getString("DOT_FONTPATH");
  if (dotFontPath.isEmpty())
  {
    // Without a configured path the current directory is put in front of whatever the environment
    // holds: "/fonts" becomes ".", the separator and "/fonts"; an unset or empty variable gives
    // just ".".
    QCString newPath = ".";
    const char *curFontPath = portable_getenv("DOTFONTPATH");
    if (curFontPath && *curFontPath)
    {
      newPath += portable_pathListSeparator();
      newPath += curFontPath;
    }
    portable_setenv("DOTFONTPATH", newPath);
  }
  else
  {
    // A configured path replaces the value from the environment instead of being added to it.
    portable_setenv("DOTFONTPATH", dotFontPath);
  }
}

void readLayout()
{
  // Has to come before parse(), and it is all that happens when no layout file can be opened.
  LayoutDocManager::instance().init();
  QCString &layoutFileName = Config_getString("LAYOUT_FILE");
  bool defaultLayoutUsed = false;
  if (layoutFileName.isEmpty())
  {
    // The default name is written into the option. The flag remembers that nobody asked for this
    // file, so its absence is normal and goes unreported, while a missing file that was configured
    // gives a warning.
    layoutFileName = "QuorvexLayout.xml";
    defaultLayoutUsed = true;
  }
  QFile layoutFile(layoutFileName);
  if (layoutFile.open(IO_ReadOnly))
  {
    msg("Parsing layout file %s...\n", layoutFileName.data());
    FTextStream t(&layoutFile);
    LayoutDocManager::instance().parse(t, layoutFileName);
  }
  else if (!defaultLayoutUsed)
  {
    warn_uncond("failed to open layout file '%s' for reading!\n", layoutFileName.data());
  }
}

// Everything here may use the entry tree, which is freed after the last step. Passes grouped in
// one timed step run in the order written and appear as a single entry in the statistics. A new
// pass that needs rootNav belongs here, not in runModelPasses.
void runEntryPasses(EntryNav *rootNav)
{
  timedStep("Building group list...\n",
            [&]
            {
              buildGroupList(rootNav);
              organizeSubGroups(rootNav);
            });
  timedStep("Building directory list...\n",
            [&]
            {
              buildDirectories();
              findDirDocumentation(rootNav);
            });
  timedStep("Building namespace list...\n",
            [&]
            {
              buildNamespaceList(rootNav);
              findUsingDirectives(rootNav);
            });
  timedStep("Building file list...\n", [&] { buildFileList(rootNav); });
  timedStep("Building class list...\n",
            [&]
            {
              buildClassList(rootNav);
              findClassImports(rootNav);
            });
  timedStep("Associating documentation with classes...\n",
            [&]
            {
              buildClassDocList(rootNav);
              buildListOfUsingDecls(rootNav);
            });
  timedStep("Computing nesting relations for classes...\n", [] { resolveClassNestingRelations(); });
  // Type resolutions cached so far were made before the nesting was known.
  Quorvex::lookupCache->clear();
  // A pass placed below this line starts from an empty collection; code that needs the
  // declarations gathered so far has to stay above it.
  g_usingDeclarations.clear();
  timedStep("Building example list...\n", [&] { buildExampleList(rootNav); });
  timedStep("Searching for enumerations...\n", [&] { findEnums(rootNav); });
  timedStep("Searching for documented typedefs...\n", [&] { buildTypedefList(rootNav); });
  timedStep("Searching for members imported via using declarations...\n",
            [&]
            {
              findUsingDeclImports(rootNav);
              findUsingDeclarations(rootNav);
            });
  timedStep("Searching for included using directives...\n", [] { findIncludedUsingDirectives(); });
  timedStep("Searching for documented variables...\n", [&] { buildVarList(rootNav); });
  timedStep("Building interface member list...\n", [&] { buildInterfaceAndServiceList(rootNav); });
  timedStep("Building member list...\n", [&] { buildFunctionList(rootNav); });
  timedStep("Searching for friends...\n", [] { findFriends(); });
  timedStep("Searching for documented defines...\n", [&] { findDefineDocumentation(rootNav); });
  timedStep("Computing class inheritance relations...\n",
            [&]
            {
              findClassEntries(rootNav);
              findInheritedTemplateInstances();
            });
  timedStep("Computing class usage relations...\n", [] { findUsedTemplateInstances(); });
  gatedStep("Searching for tag less structs...\n", "INLINE_SIMPLE_STRUCTS",
            [] { findTagLessClasses(); });
  // Runs before the instance members are created and the class relations computed, so that neither
  // builds on relations that have become stale.
  timedStep("Flushing cached template relations that have become invalid...\n",
            [] { flushCachedTemplateRelations(); });
  timedStep("Creating members for template instances...\n",
            [] { createTemplateInstanceMembers(); });
  timedStep("Computing class relations...\n",
            []
            {
              computeTemplateClassRelations();
              flushUnresolvedRelations();
              // The VHDL relations are worked out between the template relations and the general
              // class relations, and only for VHDL output.
              if (Config_getBool("OPTIMIZE_OUTPUT_VHDL"))
                VhdlDocGen::computeVhdlComponentRelations();
              computeClassRelations();
              // Emptied inside the step as soon as the class relations are done; later passes
              // cannot rely on it.
              g_classEntries.clear();
            });
  timedStep("Add enum values to enums...\n",
            [&]
            {
              addEnumValuesToEnums(rootNav);
              findEnumDocumentation(rootNav);
            });
  timedStep("Searching for member function documentation...\n",
            [&]
            {
              findObjCMethodDefinitions(rootNav);
              findMemberDocumentation(rootNav);
              transferRelatedFunctionDocumentation();
              transferFunctionDocumentation();
            });
  timedStep("Building page list...\n", [&] { buildPageList(rootNav); });
  timedStep("Search for main page...\n", [&] { findMainPage(rootNav); });
  timedStep("Computing page relations...\n",
            [&]
            {
              computePageRelations(rootNav);
              checkPageRelations();
            });
  timedStep("Determining the scope of groups...\n", [&] { findGroupScope(rootNav); });
  // Left until the end, so the collections are sorted once, after the passes above have run.
  timedStep("Sorting lists...\n", [] { sortSymbolCollections(); });
}

// None of these passes takes the entry tree, which no longer exists when they run; they work on
// the collections that the earlier passes filled.
void runModelPasses()
{
  timedStep("Determining which enums are documented\n", [] { findDocumentedEnumValues(); });
  timedStep("Computing member relations...\n",
            []
            {
              mergeCategories();
              computeMemberRelations();
            });
  timedStep("Building full member lists recursively...\n", [] { buildCompleteMemberLists(); });
  // Members are put into their groups first, and the optional step after it then hands out the
  // group documentation.
  timedStep("Adding members to member groups.\n", [] { addMembersToMemberGroup(); });
  gatedStep("Distributing member group documentation.\n", "DISTRIBUTE_GROUP_DOC",
            [] { distributeMemberGroupDocumentation(); });
  timedStep("Computing member references...\n", [] { computeMemberReferences(); });
  gatedStep("Inheriting documentation...\n", "INHERIT_DOCS", [] { inheritDocumentation(); });
  // inputNameList is used without a null test: searchInputFiles has created it through
  // ensureFileNameCollections, even when no input was found.
  timedStep("Generating disk names...\n", [] { Quorvex::inputNameList->generateDiskNames(); });
  timedStep("Adding source references...\n", [] { addSourceReferences(); });
  timedStep("Adding xrefitems...\n",
            []
            {
              addListReferences();
              generateXRefPages();
            });
  timedStep("Sorting member lists...\n", [] { sortMemberLists(); });
  gatedStep("Computing dependencies between directories...\n", "DIRECTORY_GRAPH",
            [] { computeDirDependencies(); });
  timedStep("Generating citations page...\n",
            []
            {
              // The citation dictionary may be null; the step is still timed and printed, but no
              // page is made.
              if (Quorvex::citeDict) Quorvex::citeDict->generatePage();
            });
  timedStep("Counting data structures...\n", [] { countDataStructures(); });
  timedStep("Resolving user defined references...\n", [] { resolveUserReferences(); });
  timedStep("Finding anchors and sections in the documentation...\n",
            [] { findSectionsInDocumentation(); });
  timedStep("Transferring function references...\n", [] { transferFunctionReferences(); });
  timedStep("Combining using relations...\n", [] { combineUsingRelations(); });
  timedStep("Adding members to index pages...\n", [] { addMembersToIndex(); });
}

} // namespace

QCString createOutputDirectory(const QCString &baseDirName, const char *formatDirOption,
                               const char *defaultDirName)
{
  // A reference to the stored option: the full path built below replaces the configured value, so
  // later readers of the option see the directory actually used.
  QCString &formatDirName = Config_getString(formatDirOption);
  if (formatDirName.isEmpty())
  {
    // The default brings its own slash: "/out" and "/html" give "/out/html".
    formatDirName = baseDirName + defaultDirName;
  }
  else if (formatDirName.at(0) != '/' &&
           (formatDirName.length() == 1 || formatDirName.at(1) != ':'))
  {
    // Only relative names get here: "web" under "/out" becomes "/out/web", while "/srv/web" and
    // "C:/web" stay as they are. The length test above keeps at(1) from being asked of a
    // one-letter name.
    formatDirName = baseDirName + "/" + formatDirName;
  }
  // An existing directory is reused; only a missing one that cannot be made ends the run.
  if (!QDir(formatDirName).exists() && !QDir::current().mkdir(formatDirName))
  {
    err("Could not create output directory %s: %s\n", formatDirName.data(), strerror(errno));
    cleanUpQuorvex();
    exit(1);
  }
  // Done for reused directories too, so a read-only one is reported now and not after all the
  // input has been parsed.
  checkOutputDirectoryWritable(formatDirName);
  return formatDirName;
}

void parseInput()
{
  installExitHandler();
  prepareOutputDirectory();
  // Copied only after prepareOutputDirectory has rewritten the option.
  const QCString outputDirectory = Config_getString("OUTPUT_DIRECTORY");

  Quorvex::symbolStorage = std::make_unique<Store>();

  int cacheSize = Config_getInt("LOOKUP_CACHE_SIZE");
  // The limits keep the shift within range: 0 gives 65536 entries and 9 gives 65536 << 9 =
  // 33554432, which still fits an int. A setting of 12 is treated as 9, and -1 as 0.
  if (cacheSize < 0) cacheSize = 0;
  if (cacheSize > 9) cacheSize = 9;
  int lookupSize = 65536 << cacheSize;
  g_lookupCache = std::make_unique<QCache<LookupInfo>>(lookupSize, lookupSize);
  Quorvex::lookupCache = g_lookupCache.get();

  // The process id in both names keeps parallel runs in one directory apart.
  Quorvex::objDBFileName.sprintf("quorvex_objdb_%d.tmp", (int)portable_pid());
  Quorvex::objDBFileName.prepend(outputDirectory + "/");
  Quorvex::entryDBFileName.sprintf("quorvex_entrydb_%d.tmp", (int)portable_pid());
  Quorvex::entryDBFileName.prepend(outputDirectory + "/");
  // The handlers need the names of both stores, so they go in only now; nothing of
  // the run is on disk before this point.
  installCleanupHandlers();

  // The symbol store is the first file of the run in the output directory.
  if (Quorvex::symbolStorage->open(Quorvex::objDBFileName) == -1)
  {
    // errno is saved first, because the calls that build the arguments could change it.
    int error = errno;
    unwritableOutputDirectory(outputDirectory, QFileInfo(Quorvex::objDBFileName).fileName(), error);
  }

  // Formats in this order; their directories are kept out of the input below.
  static const struct
  {
    const char *generate;
    const char *option;
    const char *defaultDir;
  } formats[] = {
      {"GENERATE_HTML", "HTML_OUTPUT", "/html"}, {"GENERATE_DOCBOOK", "DOCBOOK_OUTPUT", "/docbook"},
      {"GENERATE_XML", "XML_OUTPUT", "/xml"},    {"GENERATE_LATEX", "LATEX_OUTPUT", "/latex"},
      {"GENERATE_RTF", "RTF_OUTPUT", "/rtf"},    {"GENERATE_MAN", "MAN_OUTPUT", "/man"}};
  QStrList formatDirs;
  for (const auto &f : formats)
  {
    // Only enabled formats get a directory, and only those directories are cleared of stale files
    // and excluded from the input.
    if (Config_getBool(f.generate))
      formatDirs.push_back(createOutputDirectory(outputDirectory, f.option, f.defaultDir));
  }
  // what a killed run left behind is not published by this one
  removeStaleTemporaries(outputDirectory, formatDirs);

  if (Config_getBool("HAVE_DOT")) initDotFontPath();

  readLayout();

  // Generated output must never be taken for input.
  QStrList &exclPatterns = Config_getList("EXCLUDE_PATTERNS");
  // Must happen before searchInputFiles, which compiles EXCLUDE_PATTERNS once at its start. A
  // directory whose absolute path equals such a pattern is then not entered.
  for (const QCString &d : formatDirs)
    exclPatterns.push_back(d);

  searchInputFiles();

  if (Config_getBool("GENERATE_HTML")) readFormulaRepository();

  g_storage = std::make_unique<FileStorage>(Quorvex::entryDBFileName);
  if (!g_storage->open(IO_WriteOnly))
  {
    err("Failed to create temporary storage file %s\n", Quorvex::entryDBFileName.data());
    exit(1);
  }

  // The navigation node is built with the raw pointer and then takes ownership through setEntry.
  // rootEntry is null after the move, so root is fetched back from the node.
  auto rootEntry = std::make_unique<Entry>();
  auto rootNavOwner = std::make_unique<EntryNav>(nullptr, rootEntry.get());
  EntryNav *rootNav = rootNavOwner.get();
  rootNav->setEntry(std::move(rootEntry));
  Entry *root = rootNav->entry();

  msg("Reading and parsing tag files\n");
  // Tag files are read before the sources, into the same root entry, and are indexed after each
  // file.
  for (const QCString &tagFile : Config_getList("TAGFILES"))
  {
    readTagFile(root, tagFile);
    root->createNavigationIndex(rootNav, g_storage.get(), nullptr);
  }

  if (Config_getBool("BUILTIN_STL_SUPPORT")) addSTLClasses(rootNav);

  timedStep("Parsing files\n",
            [&]
            {
              parseFiles(root, rootNav, g_storage.get());
              // Closing belongs to the parsing step: writing is finished here, and the same file
              // is opened again below for reading.
              g_storage->close();
            });

  // Parsing is over at this point, so the scanners can give up their resources before the passes
  // start.
  preFreeScanner();
  scanFreeScanner();
  pyscanFreeScanner();
  vhdlscanFreeScanner();

  if (!g_storage->open(IO_ReadOnly))
  {
    err("Failed to open temporary storage file %s for reading", Quorvex::entryDBFileName.data());
    exit(1);
  }

  runEntryPasses(rootNav);

  msg("Freeing entry tree\n");
  // Frees the whole tree while the store is still there. rootNav and root point to nothing valid
  // from here on.
  rootNavOwner.reset();
  g_storage->close();
  g_storage.reset();
  // The file is deleted before its name is unregistered; the other way round, a run interrupted in
  // between could leave the store behind.
  remove(Quorvex::entryDBFileName.data());
  unregisterTempStore(Quorvex::entryDBFileName.data());

  runModelPasses();

  // All three conditions are needed: VHDL output, dot available, and svg as its image format. It
  // comes last, when the model passes are complete.
  if (Config_getBool("OPTIMIZE_OUTPUT_VHDL") && Config_getBool("HAVE_DOT") &&
      Config_getEnum("DOT_IMAGE_FORMAT") == "svg")
  {
    timedStep("Writing the VHDL design overview...\n", [] { VhdlDocGen::writeOverview(); });
  }
}
