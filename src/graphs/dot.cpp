// The graph tool run by the output phase: the embedded label font, DOTFONTPATH, and the
// queue of graph jobs that the workers run before the output files are patched.

#include "dot.h"

#include <algorithm>
#include <cstdio>

#include "config.h"
#include "dotfilepatcher.h"
#include "dotrunner.h"
#include "graphworkers.h"
#include "message.h"
#include "portable.h"
#include "qdir.h"
#include "qfileinfo.h"
#include "qvxassert.h"

// The copy of FreeSans embedded at build time.
extern const unsigned char g_freeSans[];
extern const size_t g_freeSans_size;

// ---------------------------------------------------------------------------------------
// Font file and font search path

void writeQvxFont(const char *dir)
{
  QCString name = QCString(dir) + "/FreeSans.ttf";
  FILE *f = portable_fopen(name.data(), "wb");
  if (!f)
  {
    fprintf(stderr, "error: Cannot open file %s for writing\n", name.data());
    return;
  }
  fwrite(g_freeSans, 1, g_freeSans_size, f);
  fclose(f);
}

void removeQvxFont(const char *dir)
{
  QCString name = QCString(dir) + "/FreeSans.ttf";
  std::remove(name.data());
}

// The value DOTFONTPATH had before pointDotFontPathAt changed it. Empty stands both for a variable
// that was not set and for nothing saved.
static QCString g_dotFontPath;

void pointDotFontPathAt(const char *path)
{
  // There is one slot for the old value, so each call needs its restoreDotFontPath before the
  // next; a second call in between would save the changed path as if it were the original.
  ASSERT(g_dotFontPath.isEmpty());
  g_dotFontPath = portable_getenv("DOTFONTPATH");
  QCString newPath = Config_getString("DOT_FONTPATH");
  QCString p = path;
  if (!newPath.isEmpty() && !p.isEmpty())
  {
    // The given directory goes in front of the configured ones: with ":" as separator, "html" and
    // "/fonts" give "html:/fonts".
    newPath = p + portable_pathListSeparator() + newPath;
  }
  else if (newPath.isEmpty() && !p.isEmpty())
  {
    newPath = p;
  }
  else
  {
    // Reached for every empty path, even when DOT_FONTPATH is set. The old value is already saved,
    // so a later restore still works.
    portable_unsetenv("DOTFONTPATH");
    return;
  }
  portable_setenv("DOTFONTPATH", newPath.data());
}

void restoreDotFontPath()
{
  if (g_dotFontPath.isEmpty())
    portable_unsetenv("DOTFONTPATH");
  else
    portable_setenv("DOTFONTPATH", g_dotFontPath.data());
  g_dotFontPath = "";
}

bool checkDeliverables(const QCString &file1, const QCString &file2)
{
  for (const QCString *f : {&file1, &file2})
  {
    // An empty name asks for nothing, so two empty names give true.
    if (f->isEmpty()) continue;
    QFileInfo fi(*f);
    if (!fi.exists() || fi.size() <= 0) return false;
  }
  return true;
}

// ---------------------------------------------------------------------------------------
// The manager

DotManager *DotManager::m_theInstance = nullptr;

DotManager *DotManager::instance()
{
  // The thread count is read on the first call only; a later change of DOT_NUM_THREADS has no
  // effect on this manager.
  if (!m_theInstance) m_theInstance = new DotManager(Config_getInt("DOT_NUM_THREADS"));
  return m_theInstance;
}

DotManager::DotManager(int numThreads)
    : m_dotMaps(1007), m_queue(std::make_unique<DotRunnerQueue>())
{
  // The dictionary owns the patchers that patcher() appends.
  m_dotMaps.setAutoDelete(true);
  m_numThreads = graphWorkerCount(numThreads);
}

// Defined here rather than in the header, because the unique_ptr members need the complete types
// that the header only forward declares.
DotManager::~DotManager() = default;

void DotManager::addRun(DotRunner *run)
{
  // Ownership is taken before the lookup, so a runner that is merged into a queued one is deleted
  // on return. The caller must not use its pointer afterwards.
  std::unique_ptr<DotRunner> owned(run);
  // A QCString may hold a null pointer, from which a std::string must not be built.
  std::string key = run->file().data() ? run->file().data() : "";
  auto it = m_runByFile.find(key);
  if (it != m_runByFile.end())
  {
    it->second->merge(*run);
    return;
  }
  // The map keeps a plain pointer. It stays valid when m_dotRuns grows, since only the unique_ptr
  // moves, not the runner.
  m_runByFile.emplace(key, run);
  m_dotRuns.push_back(std::move(owned));
}

DotFilePatcher *DotManager::patcher(const QCString &file)
{
  DotFilePatcher *map = m_dotMaps.find(file);
  if (!map)
  {
    map = new DotFilePatcher(file.data());
    m_dotMaps.append(file, map);
  }
  return map;
}

int DotManager::addMap(const QCString &file, const QCString &mapFile, const QCString &relPath,
                       bool urlOnly, const QCString &context, const QCString &label)
{
  return patcher(file)->addMap(mapFile, relPath, urlOnly, context, label);
}

int DotManager::addFigure(const QCString &file, const QCString &baseName,
                          const QCString &figureName, bool heightCheck)
{
  return patcher(file)->addFigure(baseName, figureName, heightCheck);
}

int DotManager::addSVGConversion(const QCString &file, const QCString &relPath, bool urlOnly,
                                 const QCString &context, bool zoomable, int graphId)
{
  return patcher(file)->addSVGConversion(relPath, urlOnly, context, zoomable, graphId);
}

int DotManager::addSVGObject(const QCString &file, const QCString &baseName,
                             const QCString &absImgName, const QCString &relPath)
{
  return patcher(file)->addSVGObject(baseName, absImgName, relPath);
}

// Threads exist only while there are jobs for them, so no exit path ever waits for a blocked
// worker.
void DotManager::startWorkers()
{
  if (m_numThreads <= 1 || !m_workers.empty()) return;
  for (int i = 0; i < m_numThreads; i++)
  {
    auto worker = std::make_unique<DotWorkerThread>(i, m_queue.get());
    worker->start();
    // A thread that did not start is dropped, so m_workers may end up shorter than m_numThreads,
    // or empty. Callers test m_workers.empty() and then do the work on their own thread.
    if (worker->isRunning()) m_workers.push_back(std::move(worker));
  }
  ASSERT(m_workers.size() > 0);
}

void DotManager::stopWorkers()
{
  // Each worker ends on taking one null job, so there must be as many as workers; with fewer, the
  // wait below would not return.
  for (size_t i = 0; i < m_workers.size(); i++)
    m_queue->enqueue(nullptr);
  for (const auto &worker : m_workers)
    worker->wait();
  // Cleanup starts only after the last worker has ended, so no job is still running when the graph
  // files go.
  for (const auto &worker : m_workers)
    worker->cleanup();
  m_workers.clear();
}

void DotManager::addPdfConversion(const QCString &eps, const QCString &pdf, bool classDiagram)
{
  QDir here = QDir::current();
  QCString absPdf = here.absFilePath(pdf);
  // The key is the absolute name, so equal relative names used in different working directories
  // count as different pictures.
  if (!m_conversionTargets.insert(absPdf.str()).second) return;
  if (classDiagram)
  {
    m_classDiagramConversions++;
    // enough for the start-up of the tools to count for little, few enough for every
    // worker to get some
    const size_t batchSize = 32;
    if (m_openBatch)
    {
      // The call that opens a batch puts in the first picture and the 32nd queues it. Of 70 class
      // diagrams, two batches of 32 start early and the last 6 wait for finishPdfConversions().
      m_openBatch->add(here.absFilePath(eps), absPdf);
      if (m_openBatch->size() >= batchSize)
      {
        queueConversion(m_openBatch);
        // A queued batch may already be running on a worker, so it must take no more pictures; the
        // next class diagram opens a new one.
        m_openBatch = nullptr;
      }
      return;
    }
    auto job = std::make_unique<PdfConversion>(here.absFilePath(eps), absPdf);
    // Not owned: m_conversions holds the job until the finish, and the queue too gets only plain
    // pointers.
    m_openBatch = job.get();
    m_conversions.push_back(std::move(job));
    return;
  }
  auto job = std::make_unique<PdfConversion>(here.absFilePath(eps), absPdf);
  queueConversion(job.get());
  m_conversions.push_back(std::move(job));
}

void DotManager::queueConversion(PdfConversion *job)
{
  startWorkers();
  if (m_workers.empty())
    m_unqueuedConversions.push_back(job);
  else
    m_queue->enqueue(job);
}

QCString DotManager::pdfConversionMessage() const
{
  int all = (int)m_conversionTargets.size(); // the pictures; a job may hold several
  int diagrams = m_classDiagramConversions;
  // With 40 targets, 38 of them class diagrams, the line names 38 class diagrams and 2 other
  // pictures.
  int others = all - diagrams;
  auto plural = [](int n) { return n == 1 ? "" : "s"; };
  QCString line;
  if (all == 0) return line;
  if (others == 0)
    line.sprintf("Converting %d class diagram%s to PDF...\n", diagrams, plural(diagrams));
  else if (diagrams == 0)
    line.sprintf("Converting %d picture%s to PDF...\n", others, plural(others));
  else
    line.sprintf("Converting %d class diagram%s and %d other picture%s to PDF...\n", diagrams,
                 plural(diagrams), others, plural(others));
  return line;
}

void DotManager::finishPdfConversions()
{
  if (m_conversions.empty()) return;
  // The last batch is usually not full and nothing else would queue it.
  if (m_openBatch) queueConversion(m_openBatch);
  m_openBatch = nullptr;
  portable_sysTimerStart();
  if (!m_workers.empty()) m_queue->waitUntilDone();
  for (PdfConversion *c : m_unqueuedConversions)
    c->run();
  portable_sysTimerStop();
  stopWorkers();
  m_unqueuedConversions.clear();
  // The jobs may be deleted only now, when no worker can hold a pointer to them. Clearing the
  // targets lets the same PDF be queued again later.
  m_conversions.clear();
  m_conversionTargets.clear();
  m_classDiagramConversions = 0;
}

void DotManager::runJobs(int numDotRuns, int numDotMaps)
{
  startWorkers();
  if (numDotRuns + numDotMaps > 1)
  {
    if (m_workers.empty())
      msg("Generating dot graphs in single threaded mode...\n");
    else
      msg("Generating dot graphs using %d parallel threads...\n",
          std::min(numDotRuns + numDotMaps, (int)m_workers.size()));
  }
  portable_sysTimerStart();
  if (m_workers.empty())
  {
    int i = 1;
    for (const auto &dr : m_dotRuns)
    {
      msg("Running dot for graph %d/%d\n", i++, numDotRuns);
      dr->run();
    }
    // As in the threaded branch, cleanup waits until every graph has been drawn.
    for (const auto &dr : m_dotRuns)
      removeCleanupItem(dr->cleanup());
  }
  else
  {
    for (const auto &dr : m_dotRuns)
      m_queue->enqueue(dr.get());
    // a job counts as done once a worker has taken it
    int next = 1;
    int left;
    while ((left = (int)m_queue->count()) > 0)
    {
      // With 10 jobs and 7 left in the queue, 3 have been taken, and the lines up to 3 not printed
      // yet follow. Only this thread prints them, so they stay in order.
      int done = numDotRuns - left;
      for (; next <= done; next++)
        msg("Running dot for graph %d/%d\n", next, numDotRuns);
      portable_sleep(100);
    }
    // The queue may run empty between two polls; this prints the lines still owed.
    for (; next <= numDotRuns; next++)
      msg("Running dot for graph %d/%d\n", next, numDotRuns);
    // An empty queue only means that every job was taken. This waits for those still running, so
    // that the pictures are finished before patchFiles().
    stopWorkers();
  }
  portable_sysTimerStop();
}

bool DotManager::patchFiles()
{
  int numDotMaps = (int)m_dotMaps.count();
  int count = 1;
  bool ok = true;
  // An SVG object's page reads the size the SVG file's own patch puts in, so the SVG files
  // go first.
  for (int pass = 0; pass < 2; pass++)
  {
    for (DotFilePatcher *map : m_dotMaps)
    {
      bool isSvg = map->file().right(4) == ".svg";
      // Pass 0 takes the ".svg" files and pass 1 the others, so each file is patched once and
      // count runs on to numDotMaps.
      if (isSvg != (pass == 0)) continue;
      msg("Patching output file %d/%d\n", count, numDotMaps);
      // one bad file must not leave raw markers in every file after it
      if (!map->run()) ok = false;
      count++;
    }
  }
  return ok;
}

bool DotManager::run()
{
  if (m_done) return true;
  // Set before the work starts; later calls return true whatever the first one returned.
  m_done = true;
  finishPdfConversions(); // the graph jobs' progress counts only graph jobs
  int numDotRuns = (int)m_dotRuns.size();
  int numDotMaps = (int)m_dotMaps.count();

  bool setPath = false;
  // Only the first enabled format in the order HTML, LaTeX, RTF gives the font directory. With
  // none enabled the variable is left alone, and setPath keeps restoreDotFontPath() from unsetting
  // it.
  if (Config_getBool("GENERATE_HTML"))
  {
    pointDotFontPathAt(Config_getString("HTML_OUTPUT"));
    setPath = true;
  }
  else if (Config_getBool("GENERATE_LATEX"))
  {
    pointDotFontPathAt(Config_getString("LATEX_OUTPUT"));
    setPath = true;
  }
  else if (Config_getBool("GENERATE_RTF"))
  {
    pointDotFontPathAt(Config_getString("RTF_OUTPUT"));
    setPath = true;
  }

  // Joined without a separator, so DOT_PATH has to end in one; an empty DOT_PATH gives plain
  // "dot".
  QCString dotExe = Config_getString("DOT_PATH") + "dot";
  if (numDotRuns > 0 && portable_findExecutable(dotExe.data()).isEmpty())
  {
    err("The graph tool '%s' cannot be started, so %d graph%s not drawn. Install graphviz, "
        "or set DOT_PATH to the directory that holds dot.\n",
        dotExe.data(), numDotRuns, numDotRuns == 1 ? " is" : "s are");
    // The marks stay set while patchFiles() runs and are cleared right after it.
    for (const auto &dr : m_dotRuns)
      for (const QCString &out : dr->outputs())
        markGraphOutputSkipped(out);
  }
  else
  {
    runJobs(numDotRuns, numDotMaps);
  }

  if (setPath) restoreDotFontPath();

  // Patching also takes place when no graph could be drawn, since the pages hold markers that have
  // to be replaced.
  bool ok = patchFiles();
  clearSkippedGraphOutputs();
  return ok;
}
