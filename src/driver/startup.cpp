// Start-up and shut-down: the run's global state, the parser registry, and the clean-up of
// the temporary stores on exit and interrupt.

#include "startup.h"

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "cite.h"
#include "classdef.h"
#include "classlist.h"
#include "code.h"
#include "collections.h"
#include "cmdmapper.h"
#include "config.h"
#include "dbusxmlscanner.h"
#include "debug.h"
#include "definition.h"
#include "dirdef.h"
#include "driverstate.h"
#include "entry.h"
#include "filedef.h"
#include "filename.h"
#include "filenames.h"
#include "formula.h"
#include "fortranscanner.h"
#include "groupdef.h"
#include "index.h"
#include "indexlist.h"
#include "langmap.h"
#include "language.h"
#include "markdown.h"
#include "membergroup.h"
#include "membername.h"
#include "message.h"
#include "namespacedef.h"
#include "outputlist.h"
#include "pagedef.h"
#include "parserintf.h"
#include "portable.h"
#include "reflist.h"
#include "pre.h"
#include "pyscanner.h"
#include "quorvex.h"
#include "scanner.h"
#include "section.h"
#include "store.h"
#include "tclscanner.h"
#include "unfinishedfile.h"
#include "translator.h"
#include "vhdlscanner.h"

// Members of Quorvex whose types live above the foundation.
std::unique_ptr<SectionDict> Quorvex::sectionDict;
std::unique_ptr<Store> Quorvex::symbolStorage;

QStrList g_inputFiles;
std::unique_ptr<OutputList> g_outputList;
NameSet g_pathsVisited;
bool g_dumpSymbolMap = false;
bool g_dumpConfigAsXML = false;
bool g_successfulRun = false;
Statistics g_s;

void initQuorvex()
{
  const char *lang = portable_getenv("LC_ALL");
  if (lang) portable_setenv("LANG", lang);
  // Character classes and number formats stay those of "C" whatever the user's
  // locale: scanners test bytes and output files must not depend on the machine.
  setlocale(LC_ALL, "");
  setlocale(LC_CTYPE, "C");
  setlocale(LC_NUMERIC, "C");

  Quorvex::runningTime.start();
  setFatalExitCleanUp(cleanUpQuorvex);
  initPreprocessor();

  Quorvex::parserManager = std::make_unique<ParserManager>();
  ParserManager &pm = *Quorvex::parserManager;
  pm.registerParser("c", std::make_unique<CLanguageScanner>(), true);
  pm.registerParser("python", std::make_unique<PythonLanguageScanner>());
  pm.registerParser("fortran", std::make_unique<FortranLanguageScanner>());
  pm.registerParser("vhdl", std::make_unique<VHDLLanguageScanner>());
  pm.registerParser("dbusxml", std::make_unique<DBusXMLScanner>());
  pm.registerParser("tcl", std::make_unique<TclLanguageScanner>());
  pm.registerParser("md", std::make_unique<MarkdownFileParser>());

  initDefaultExtensionMapping();
  initClassMemberIndices();
  initNamespaceMemberIndices();
  initFileMemberIndices();

  Quorvex::symbolMap = new SDict<DefinitionIntf>(50177);
  Quorvex::clangUsrMap = new SDict<Definition>(50177);
  Quorvex::memberNameSDict = new MemberNameSDict(10000);
  Quorvex::functionNameSDict = new MemberNameSDict(10000);
  Quorvex::classSDict = new ClassSDict(1009);
  Quorvex::classSDict->setAutoDelete(true);
  Quorvex::hiddenClasses = new ClassSDict(257);
  Quorvex::hiddenClasses->setAutoDelete(true);
  Quorvex::exampleSDict = new PageSDict(1009);
  Quorvex::exampleSDict->setAutoDelete(true);
  Quorvex::pageSDict = new PageSDict(1009);
  Quorvex::pageSDict->setAutoDelete(true);
  Quorvex::groupSDict = new GroupSDict(17);
  Quorvex::groupSDict->setAutoDelete(true);
  Quorvex::globalScope = new NamespaceDef("<globalScope>", 1, 1, "<globalScope>");
  Quorvex::namespaceSDict = new NamespaceSDict(20);
  Quorvex::namespaceSDict->setAutoDelete(true);
  Quorvex::directories = new DirSDict(17);
  Quorvex::directories->setAutoDelete(true);
  Quorvex::dirRelations = new SDict<DirRelation>(257);
  Quorvex::dirRelations->setAutoDelete(true);
  Quorvex::memGrpInfoDict = new SIntDict<MemberGroupInfo>(17);
  Quorvex::memGrpInfoDict->setAutoDelete(true);
  Quorvex::xrefLists = new SDict<RefList>(17);
  Quorvex::xrefLists->setAutoDelete(true);
  Quorvex::citeDict = new CiteDict(257);
  Quorvex::indexList = new IndexList;
  Quorvex::genericsDict = new GenericsSDict;
  Quorvex::sectionDict = std::make_unique<SectionDict>(257);
  Quorvex::sectionDict->setAutoDelete(true);

  static const char *const compoundKeywords[] = {
      "template class", "template struct", "class", "struct", "union", "interface", "exception"};
  for (const char *k : compoundKeywords)
    g_compoundKeywordDict.insert(k);
}

void cleanUpQuorvex()
{
  // The compounds leave the symbol map as they are deleted; the map itself goes last,
  // with the output phase's teardown.
  destroyGlobal(Quorvex::memberNameSDict);
  destroyGlobal(Quorvex::functionNameSDict);
  destroyGlobal(Quorvex::classSDict);
  destroyGlobal(Quorvex::hiddenClasses);
  destroyGlobal(Quorvex::exampleSDict);
  destroyGlobal(Quorvex::pageSDict);
  destroyGlobal(Quorvex::mainPage);
  destroyGlobal(Quorvex::groupSDict);
  destroyGlobal(Quorvex::namespaceSDict);
  destroyGlobal(Quorvex::globalScope);
  destroyGlobal(Quorvex::dirRelations); // refers to the directories' dependencies
  destroyGlobal(Quorvex::directories);
  destroyGlobal(Quorvex::indexList); // with the help writers the output phase gave it
  destroyGlobal(Quorvex::genericsDict);
  destroyGlobal(Quorvex::memGrpInfoDict);
  destroyGlobal(Quorvex::xrefLists);
  destroyGlobal(Quorvex::citeDict);
  Quorvex::sectionDict.reset();
  // Parsers are owned by the registry; dropping it frees them and the extension map.
  Quorvex::parserManager.reset();
  cleanUpPreprocessor();
  delete theTranslator;
  theTranslator = nullptr;
  g_outputList.reset();
  Mappers::freeMappers();
  codeFreeScanner();
}

// ---------------------------------------------------------------------------
// Removing the temporary stores when the run ends early

namespace
{
// Copies of the store names, made before the handlers are installed, so that the
// interrupt handler needs no allocation to find them.
constexpr size_t kMaxPath = 4096;
char g_entryStorePath[kMaxPath];
char g_symbolStorePath[kMaxPath];
bool g_quiet = false;

void preparePath(char *buf, const QCString &name)
{
  buf[0] = '\0';
  if (name.isEmpty() || name.length() >= kMaxPath) return;
  memcpy(buf, name.data(), name.length() + 1);
}

void writeAll(int fd, const char *text)
{
  size_t len = strlen(text);
  while (len > 0)
  {
    ssize_t n = write(fd, text, len);
    if (n <= 0) return;
    text += n;
    len -= (size_t)n;
  }
}
} // namespace

void installExitHandler()
{
  static bool installed = false;
  if (installed) return;
  installed = true;
  atexit(exitQuorvex);
}

void installCleanupHandlers()
{
  preparePath(g_entryStorePath, Quorvex::entryDBFileName);
  preparePath(g_symbolStorePath, Quorvex::objDBFileName);
  g_quiet = Config_getBool("QUIET");
  installExitHandler();
  struct sigaction sa;
  memset(&sa, 0, sizeof(sa));
  sa.sa_handler = stopQuorvex;
  sigemptyset(&sa.sa_mask);
  // a run ended by its terminal or by kill cleans up as one that is interrupted
  for (int sig : {SIGINT, SIGTERM, SIGHUP})
    sigaction(sig, &sa, nullptr);
}

void exitQuorvex()
{
  if (g_successfulRun) return;
  msg("Exiting...\n");
  removeUnfinishedFiles();
  removeIntermediateFiles();
  if (!Quorvex::entryDBFileName.isEmpty()) remove(Quorvex::entryDBFileName.data());
  if (!Quorvex::objDBFileName.isEmpty()) remove(Quorvex::objDBFileName.data());
}

void stopQuorvex(int)
{
  // Only async-signal-safe calls here: the interrupted code may hold stdio or
  // allocator locks.
  if (!g_quiet) writeAll(STDOUT_FILENO, "Cleaning up...\n");
  if (g_entryStorePath[0]) unlink(g_entryStorePath);
  if (g_symbolStorePath[0]) unlink(g_symbolStorePath);
  // Stop the tools we started ourselves, not the shell or make that started us, and let
  // them end (killing what does not stop within the grace) before their half-written
  // pictures are removed, so none appears afterwards and none outlives the run.
  portable_signalChildren(SIGINT);
  portable_waitForChildren(2000);
  removeUnfinishedFiles();
  removeIntermediateFiles();
  _exit(1);
}

// ---------------------------------------------------------------------------

void clearAll()
{
  g_inputFiles.clear();
  if (Quorvex::sectionDict) Quorvex::sectionDict->clear();
  Quorvex::tagDestinationDict.clear();
  for (auto *dict : {Quorvex::classSDict, Quorvex::hiddenClasses})
    if (dict) dict->clear();
  for (auto *dict : {Quorvex::pageSDict, Quorvex::exampleSDict})
    if (dict) dict->clear();
  if (Quorvex::namespaceSDict) Quorvex::namespaceSDict->clear();
  destroyGlobal(Quorvex::mainPage);
  // the input-name dictionary refers to the lists that the input-name list owns
  for (FileNameDict *dict :
       {Quorvex::inputNameDict, Quorvex::includeNameDict, Quorvex::exampleNameDict,
        Quorvex::imageNameDict, Quorvex::dotFileNameDict, Quorvex::mscFileNameDict})
    if (dict) dict->clear();
  if (Quorvex::inputNameList) Quorvex::inputNameList->clear();
  destroyGlobal(Quorvex::citeDict);
  // the dictionaries point to the formulas that the list owns
  for (FormulaDict *dict : {Quorvex::formulaDict, Quorvex::formulaNameDict})
    if (dict) dict->clear();
  if (Quorvex::formulaList) Quorvex::formulaList->clear();
}

static void printSetStats(const char *name, const NameSet &set)
{
  fprintf(stderr, "--- %s stats ----\n", name);
  fprintf(stderr, "%zu entries in %zu buckets\n", set.size(), set.bucket_count());
}

static void printDictStats(const char *name, uint count)
{
  fprintf(stderr, "--- %s stats ----\n", name);
  fprintf(stderr, "%u entries\n", count);
}

void statistics()
{
  printDictStats("aliasDict", Quorvex::aliasDict.count());
  printDictStats("namespaceAliasDict", Quorvex::namespaceAliasDict.count());
  printDictStats("tagDestinationDict", Quorvex::tagDestinationDict.count());
  printSetStats("g_compoundKeywordDict", g_compoundKeywordDict);
  printSetStats("expandAsDefinedDict", Quorvex::expandAsDefinedDict);
  const std::pair<const char *, FileNameDict *> nameDicts[] = {
      {"inputNameDict", Quorvex::inputNameDict},     {"includeNameDict", Quorvex::includeNameDict},
      {"exampleNameDict", Quorvex::exampleNameDict}, {"imageNameDict", Quorvex::imageNameDict},
      {"dotFileNameDict", Quorvex::dotFileNameDict}, {"mscFileNameDict", Quorvex::mscFileNameDict}};
  for (const auto &nd : nameDicts)
    if (nd.second) printDictStats(nd.first, nd.second->count());
  if (Quorvex::memGrpInfoDict) printDictStats("memGrpInfoDict", Quorvex::memGrpInfoDict->count());
  if (Quorvex::formulaDict) printDictStats("formulaDict", Quorvex::formulaDict->count());
  if (Quorvex::formulaNameDict) printDictStats("formulaNameDict", Quorvex::formulaNameDict->count());
}
