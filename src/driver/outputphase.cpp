// The output phase: every enabled format, the indices, the exporters, the graphs and the
// help projects, then the statistics and the clean-up.

#include "outputphase.h"

#include <cstdlib>
#include <memory>

#include "classbuild.h"
#include "classdef.h"
#include "config.h"
#include "debug.h"
#include "definition.h"
#include "dirdef.h"
#include "docsets.h"
#include "dot.h"
#include "driverstate.h"
#include "eclipsehelp.h"
#include "export/defgen.h"
#include "export/docbookgen.h"
#include "export/perlmodgen.h"
#include "export/xmlgen.h"
#include "formula.h"
#include "ftvhelp.h"
#include "htags.h"
#include "htmlgen.h"
#include "htmlhelp.h"
#include "index.h"
#include "indexlist.h"
#include "latex/latexgen.h"
#include "message.h"
#include "outputlist.h"
#include "perkind.h"
#include "portable.h"
#include "qcache.h"
#include "qdir.h"
#include "qfile.h"
#include "qhp.h"
#include "quorvex.h"
#include "refresolve.h"
#include "rtfman/mangen.h"
#include "rtfman/rtfgen.h"
#include "searchindex.h"
#include "startup.h"
#include "store.h"
#include "symboldump.h"
#include "tagfiles.h"

struct LookupInfo;

namespace
{
// The file under Quorvex::tagFile while the tag file is written.
std::unique_ptr<QFile> g_tagFileDevice;

bool searchEngineOn()
{
  static const bool on = Config_getBool("SEARCHENGINE");
  return on;
}

bool serverBasedSearchOn()
{
  static const bool on = Config_getBool("SERVER_BASED_SEARCH");
  return on;
}

/** A timed step: the message is printed when it begins. */
template <class F> void timedStep(const char *message, F &&body)
{
  g_s.begin(message);
  body();
  g_s.end();
}

void writeFontFiles(bool html, bool latex, bool rtf)
{
  if (html) writeQvxFont(Config_getString("HTML_OUTPUT"));
  if (latex) writeQvxFont(Config_getString("LATEX_OUTPUT"));
  if (rtf) writeQvxFont(Config_getString("RTF_OUTPUT"));
}

} // namespace

void openTagFile()
{
  const QCString &name = Config_getString("GENERATE_TAGFILE");
  if (name.isEmpty()) return;
  g_tagFileDevice = std::make_unique<QFile>(name);
  if (!g_tagFileDevice->open(IO_WriteOnly))
  {
    err("cannot open tag file %s for writing\n", name.data());
    g_tagFileDevice.reset();
    cleanUpQuorvex();
    exit(1);
  }
  Quorvex::tagFile.setDevice(g_tagFileDevice.get());
  Quorvex::tagFile << "<?xml version='1.0' encoding='UTF-8' standalone='yes' ?>" << endl;
  Quorvex::tagFile << "<tagfile>" << endl;
}

void closeTagFile()
{
  if (Config_getString("GENERATE_TAGFILE").isEmpty() || !g_tagFileDevice) return;
  writeEmbeddedClassTagSections(); // of a page that did not pass them on
  Quorvex::tagFile << "</tagfile>" << endl;
  Quorvex::tagFile.unsetDevice();
  g_tagFileDevice.reset(); // closes the file
}

namespace
{

void writeSearchIndices()
{
  QCString searchDirName = Config_getString("HTML_OUTPUT") + "/search";
  QDir searchDir(searchDirName);
  if (!searchDir.exists() && !QDir(".").mkdir(searchDirName))
  {
    err("Could not create search results directory '%s' $PWD='%s'\n", searchDirName.data(),
        QDir::currentDirPath().data());
    exit(1);
  }
  HtmlGenerator::writeSearchData(searchDirName);
  if (!serverBasedSearchOn()) writeJavascriptSearchIndex();
}

void writeServerSearchIndex()
{
  SearchIndexIntf *index = Quorvex::searchIndex;
  if (index == nullptr || index->kind() == SearchIndexIntf::Internal)
  {
    HtmlGenerator::writeSearchPage();
    if (index) index->write(Config_getString("HTML_OUTPUT") + "/search/search.idx");
    return;
  }
  HtmlGenerator::writeExternalSearchPage();
  QCString dataFile = Config_getString("SEARCHDATA_FILE");
  if (dataFile.isEmpty()) dataFile = "searchdata.xml";
  if (!portable_isAbsolutePath(dataFile))
    dataFile = Config_getString("OUTPUT_DIRECTORY") + "/" + dataFile;
  index->write(dataFile);
}

/** Runs \a program with \a args in the HTML output directory, timed as an
 *  external tool; \a failure is reported when it does not succeed. */
void runInHtmlOutput(const QCString &program, const QCString &args, const char *failure)
{
  QCString oldDir = QDir::currentDirPath();
  if (!QDir::setCurrent(Config_getString("HTML_OUTPUT")))
  {
    err("%s", failure);
    return;
  }
  portable_sysTimerStart();
  // the tool writes to the same output: what this run printed must come out first
  fflush(stdout);
  fflush(stderr);
  if (portable_system(program, args, false) != 0) err("%s", failure);
  portable_sysTimerStop();
  QDir::setCurrent(oldDir);
}

void reportLookupCache()
{
  QCache<LookupInfo> *cache = Quorvex::lookupCache;
  unsigned count = cache ? cache->count() : 0;
  int size = cache ? cache->maxCost() : 0;
  long hits = cache ? cache->hits() : 0;
  long misses = cache ? cache->misses() : 0;
  msg("lookup cache used %d/%d hits=%d misses=%d\n", (int)count, size, (int)hits, (int)misses);
  int ideal = computeIdealCacheParam((unsigned)(misses * 2 / 3));
  if (ideal > Config_getInt("LOOKUP_CACHE_SIZE"))
    msg("Note: based on cache misses the ideal setting for LOOKUP_CACHE_SIZE is %d at the cost of "
        "higher memory usage.\n",
        ideal);
}

// A release build leaves the model to the end of the process: freeing it one object at a
// time costs a second on a large tree and gives nothing back. Builds that look for leaks
// free everything, so what is left over means something.
#if defined(NDEBUG) && !defined(QUORVEX_SANITIZE)
constexpr bool kFreeTheModel = false;
#else
constexpr bool kFreeTheModel = true;
#endif

void closeStores()
{
  if (Quorvex::symbolStorage) Quorvex::symbolStorage->close();
  if (!Quorvex::objDBFileName.isEmpty())
  {
    QDir::current().remove(Quorvex::objDBFileName);
    unregisterTempStore(Quorvex::objDBFileName.data()); // nothing left to clean up at exit
  }
}

void tearDown()
{
  if (!kFreeTheModel)
  {
    // the writers go, so whatever they hold open is closed; the model stays, and what the
    // exit still frees need not leave the symbol map
    Quorvex::symbolMap = nullptr;
    destroyGlobal(Quorvex::indexList);
    g_outputList.reset();
    closeStores();
    fflush(stdout);
    fflush(stderr);
    g_successfulRun = true;
    return;
  }
  // Nothing looks a symbol up any more: the definitions need not leave the map one by one
  // as they go, each taking time in proportion to the map's size.
  SDict<DefinitionIntf> *map = Quorvex::symbolMap;
  Quorvex::symbolMap = nullptr;
  cleanUpQuorvex();
  releaseImportedMembers();
  finalizeSearchIndexer();
  closeStores();
  Config::deleteInstance();
  if (map)
  {
    // The lists of names belong to the map; the definitions do not.
    for (DefinitionIntf *intf : *map)
      if (intf->definitionType() == DefinitionIntf::TypeSymbolList) delete intf;
    delete map;
  }
  destroyGlobal(Quorvex::clangUsrMap);
  Quorvex::symbolStorage.reset();
  g_successfulRun = true;
}
} // namespace

QCString getQchFileName()
{
  QCString const &qchFile = Config_getString("QCH_FILE");
  if (!qchFile.isEmpty()) return qchFile;
  QCString const &projectName = Config_getString("PROJECT_NAME");
  QCString const &versionText = Config_getString("PROJECT_NUMBER");
  return QCString("../qch/") + (projectName.isEmpty() ? QCString("index") : projectName) +
         (versionText.isEmpty() ? QCString("") : QCString("-") + versionText) + ".qch";
}

int computeIdealCacheParam(unsigned v)
{
  int r = 0;
  while (v != 0)
  {
    v >>= 1;
    r++;
  }
  r -= 16;
  return r < 0 ? 0 : (r > 9 ? 9 : r);
}

void generateOutput()
{
  if (g_dumpSymbolMap)
  {
    // the exit handler removes the temporary stores
    exit(dumpSymbolMap() ? 0 : 1);
  }
  // the input phase is over: no member changes its class or place in its name's list now
  SettledMemberLookups settledLookups;
  SettledModelMemos settledMemos;

  initSearchIndexer();

  bool generateHtml = Config_getBool("GENERATE_HTML");
  bool generateLatex = Config_getBool("GENERATE_LATEX");
  bool generateMan = Config_getBool("GENERATE_MAN");
  bool generateRtf = Config_getBool("GENERATE_RTF");

  g_outputList = std::make_unique<OutputList>();
  if (generateHtml)
  {
    g_outputList->add(new HtmlGenerator);
    HtmlGenerator::init();
    if (Quorvex::indexList)
    {
      IndexList &il = *Quorvex::indexList;
      if (Config_getBool("GENERATE_ECLIPSEHELP")) il.addIndex(std::make_unique<EclipseHelp>());
      if (Config_getBool("GENERATE_HTMLHELP")) il.addIndex(std::make_unique<HtmlHelp>());
      if (Config_getBool("GENERATE_QHP")) il.addIndex(std::make_unique<Qhp>());
      if (Config_getBool("GENERATE_TREEVIEW")) il.addIndex(std::make_unique<FTVHelp>(true));
      if (Config_getBool("GENERATE_DOCSET")) il.addIndex(std::make_unique<DocSets>());
      il.initialize();
    }
    HtmlGenerator::writeTabData();
    copyStyleSheet();
    copyLogo();
    copyExtraFiles("HTML_EXTRA_FILES", "HTML_OUTPUT");
    FTVHelp::generateTreeViewImages();
  }
  if (generateLatex)
  {
    g_outputList->add(new LatexGenerator);
    LatexGenerator::init();
    copyExtraFiles("LATEX_EXTRA_FILES", "LATEX_OUTPUT");
  }
  if (generateMan)
  {
    g_outputList->add(new ManGenerator);
    ManGenerator::init();
  }
  if (generateRtf)
  {
    g_outputList->add(new RTFGenerator);
    RTFGenerator::init();
  }

  if (Config_getBool("USE_HTAGS"))
  {
    Htags::useHtags = true;
    QCString htmlOutput = Config_getString("HTML_OUTPUT");
    if (!Htags::execute(htmlOutput)) err("USE_HTAGS is YES but htags(1) failed. \n");
    if (!Htags::loadFilemap(htmlOutput))
      err("htags(1) ended normally but failed to load the filemap. \n");
  }

  openTagFile();
  writeFontFiles(generateHtml, generateLatex, generateRtf);

  timedStep("Generating style sheet...\n", [] { g_outputList->writeStyleInfo(0); });

  if (generateHtml && searchEngineOn())
    timedStep("Generating search indices...\n", writeSearchIndices);

  timedStep("Generating example documentation...\n", generateExampleDocs);
  // with htags the source pages come from htags
  if (!Htags::useHtags) timedStep("Generating file sources...\n", generateFileSources);
  timedStep("Generating file documentation...\n", generateFileDocs);
  timedStep("Generating page documentation...\n", generatePageDocs);
  timedStep("Generating group documentation...\n", generateGroupDocs);
  timedStep("Generating class documentation...\n", generateClassDocs);
  timedStep("Generating namespace index...\n", generateNamespaceDocs);
  if (Config_getBool("GENERATE_LEGEND"))
    timedStep("Generating graph info page...\n", [] { writeGraphInfo(*g_outputList); });
  timedStep("Generating directory documentation...\n", [] { generateDirDocs(*g_outputList); });

  if (Quorvex::formulaList && Quorvex::formulaList->count() > 0 && generateHtml &&
      !Config_getBool("USE_MATHJAX"))
  {
    timedStep("Generating bitmaps for formulas in HTML...\n",
              [] { Quorvex::formulaList->generateBitmaps(Config_getString("HTML_OUTPUT")); });
  }

  writeMainPageTagFileData();

  if (g_outputList->count() > 0) writeIndexHierarchy(*g_outputList);

  // every page that can show a formula is written now
  if (Quorvex::formulaList && Quorvex::formulaList->count() > 0 && generateHtml &&
      !Config_getBool("USE_MATHJAX"))
  {
    Quorvex::formulaList->showFormulasWithoutImageAsText(Config_getString("HTML_OUTPUT"));
    if (Config_getBool("GENERATE_LATEX"))
      Quorvex::formulaList->showUntypesetFormulasAsTextInLatex(
          Config_getString("LATEX_OUTPUT"),
          [](const QCString &text)
          {
            QCString shown = latexFilteredText(text.data());
            return std::string(shown.isEmpty() ? "" : shown.data());
          });
  }

  timedStep("finalizing index lists...\n", [] {
    if (Quorvex::indexList) Quorvex::indexList->finalize();
  });

  closeTagFile();

  if (Config_getBool("GENERATE_XML"))
  {
    timedStep("Generating XML output...\n", [] {
      Quorvex::generatingXmlOutput = true;
      generateXML();
      Quorvex::generatingXmlOutput = false;
    });
  }
  if (Config_getBool("GENERATE_DOCBOOK")) timedStep("Generating Docbook output...\n", generateDocbook);
  if (Config_getBool("GENERATE_AUTOGEN_DEF"))
    timedStep("Generating AutoGen DEF output...\n", generateDEF);
  if (Config_getBool("GENERATE_PERLMOD"))
    timedStep("Generating Perl module output...\n", generatePerlMod);

  if (generateHtml && searchEngineOn() && serverBasedSearchOn())
    timedStep("Generating search index\n", writeServerSearchIndex);

  if (generateRtf)
  {
    timedStep("Combining RTF output...\n", [] {
      if (!RTFGenerator::preProcessFileInplace(Config_getString("RTF_OUTPUT"), "refman.rtf"))
        err("An error occurred during post-processing the RTF files!\n");
    });
  }

  // The PDF pictures of the LaTeX output were made on the graph workers while the pages were
  // written; the run is over only once the last of them is there.
  static QCString conversions;
  conversions = DotManager::instance()->pdfConversionMessage();
  if (!conversions.isEmpty())
    timedStep(conversions.data(), [] { DotManager::instance()->finishPdfConversions(); });

  if (Config_getBool("HAVE_DOT"))
    timedStep("Running dot...\n", [] { DotManager::instance()->run(); });

  // The queued graphs need the font, so it goes only once they are drawn.
  if (Config_getBool("DOT_CLEANUP"))
  {
    if (generateHtml) removeQvxFont(Config_getString("HTML_OUTPUT"));
    if (generateRtf) removeQvxFont(Config_getString("RTF_OUTPUT"));
    if (generateLatex) removeQvxFont(Config_getString("LATEX_OUTPUT"));
  }

  if (generateHtml && Config_getBool("GENERATE_HTMLHELP") &&
      !Config_getString("HHC_LOCATION").isEmpty())
  {
    timedStep("Running html help compiler...\n", [] {
      runInHtmlOutput(Config_getString("HHC_LOCATION"), portable_shellQuote("index.hhp"),
                      "failed to run html help compiler on index.hhp\n");
    });
  }

  if (generateHtml && Config_getBool("GENERATE_QHP") && !Config_getString("QHG_LOCATION").isEmpty())
  {
    timedStep("Running qhelpgenerator...\n", [] {
      // the project name is part of the file name: quoted, it cannot become shell syntax
      QCString args = portable_shellQuote(Qhp::getQhpFileName()) + " -o " +
                      portable_shellQuote(getQchFileName());
      runInHtmlOutput(Config_getString("QHG_LOCATION"), args,
                      "failed to run qhelpgenerator on index.qhp\n");
    });
  }

  reportLookupCache();

  if (Debug::isFlagSet(Debug::Time))
  {
    msg("Total elapsed time: %.3f seconds\n(of which %.3f seconds waiting for external tools to "
        "finish)\n",
        ((double)Quorvex::runningTime.elapsed()) / 1000.0, portable_getSysElapsedTime());
    g_s.print();
  }
  else
  {
    msg("finished...\n");
  }

  tearDown();
}
