#ifndef DOT_H
#define DOT_H

#include <memory>
#include <set>
#include <unordered_map>
#include <string>
#include <vector>

#include "dotnode.h"
#include "qcstring.h"
#include "sortdict.h"

class ClassDef;
class DirDef;
class FileDef;
class FTextStream;
class MemberDef;
class DotRunner;
class DotRunnerQueue;
class PdfConversion;
class DotWorkerThread;
class DotFilePatcher;


#include "dotcallgraph.h"
#include "dotclassgraph.h"
#include "dotdirdeps.h"
#include "dotgfxhierarchytable.h"
#include "dotgroupcollaboration.h"
#include "dotincldepgraph.h"
#include "dotlegend.h"

/** Writes the font the graph tool draws labels with as "FreeSans.ttf" into \a dir. */
void writeQvxFont(const char *dir);
/** Removes the font file of writeQvxFont from \a dir; a missing file is no error. */
void removeQvxFont(const char *dir);

/** Points DOTFONTPATH at \a path (followed by DOT_FONTPATH when set), keeping the old value
 *  for restoreDotFontPath. An empty \a path removes the variable. */
void pointDotFontPathAt(const char *path);
/** Gives DOTFONTPATH back the value it had before pointDotFontPathAt. */
void restoreDotFontPath();

/** True when each non-empty name of the two names an existing file of more than 0 bytes. */
bool checkDeliverables(const QCString &file1, const QCString &file2 = QCString());

/** The graph jobs collected while the pages are written, and the patches of the pages that
 *  show their pictures. run() draws every graph and then patches every registered file.
 *  The PDF conversions of the LaTeX output's pictures run on the same workers, beside the
 *  page writing, and are waited for by finishPdfConversions(). */
class DotManager
{
public:
  /** The manager of the run, created on first use with DOT_NUM_THREADS and never destroyed. */
  static DotManager *instance();

  /** A manager with \a numThreads workers: 0 means the processor count plus one (at least
   *  2), 1 means none (everything runs on the calling thread), above 32 means 32. */
  explicit DotManager(int numThreads);
  virtual ~DotManager();
  DotManager(const DotManager &) = delete;
  DotManager &operator=(const DotManager &) = delete;

  /** Takes ownership of \a run. A runner for a graph file that is already queued only adds
   *  the jobs the queued one lacks, so no two processes ever write the same picture. */
  void addRun(DotRunner *run);

  int addMap(const QCString &file, const QCString &mapFile, const QCString &relPath, bool urlOnly,
             const QCString &context, const QCString &label);
  int addFigure(const QCString &file, const QCString &baseName, const QCString &figureName,
                bool heightCheck);
  int addSVGConversion(const QCString &file, const QCString &relPath, bool urlOnly,
                       const QCString &context, bool zoomable, int graphId);
  int addSVGObject(const QCString &file, const QCString &baseName, const QCString &absImgName,
                   const QCString &relPath);

  /** Queues the conversion of the EPS picture \a eps into \a pdf with epstopdf; \a
   *  classDiagram says what the progress line counts it as. With workers the conversion
   *  starts at once, while the main thread goes on writing pages; without, it runs in
   *  finishPdfConversions(). Class diagrams are converted in batches (see
   *  convertClassDiagramsToPdf): theirs starts once it is full, or in the finish. Relative names are taken in the working directory of the call,
   *  which may change before the job runs. A PDF that is queued already is not queued again:
   *  its job reads the picture as it is when the job starts. */
  void addPdfConversion(const QCString &eps, const QCString &pdf, bool classDiagram);
  /** The progress line, with its count, for the conversions queued since the last
   *  finishPdfConversions(); empty when there are none. */
  QCString pdfConversionMessage() const;
  /** Waits for every queued conversion (running them here when there are no workers), then
   *  ends the workers. A failed conversion has reported itself. */
  void finishPdfConversions();

  /** Runs every queued graph job, then patches every registered file. False when a file
   *  could not be patched. Only the first call does anything. */
  bool run();

  /** The number of worker threads run() starts; 1 stands for none. */
  int threadCount() const { return m_numThreads; }

private:
  DotFilePatcher *patcher(const QCString &file);
  void runJobs(int numDotRuns, int numDotMaps);
  bool patchFiles();
  /** Starts the workers unless they run already or the manager has none. */
  void startWorkers();
  /** Tells every worker to end once the queue is through, waits for them and removes the
   *  graph files their runs recorded. */
  void stopWorkers();

  static DotManager *m_theInstance;
  std::vector<std::unique_ptr<DotRunner>> m_dotRuns;
  std::unordered_map<std::string, DotRunner *> m_runByFile;
  SDict<DotFilePatcher> m_dotMaps;
  std::unique_ptr<DotRunnerQueue> m_queue;
  std::vector<std::unique_ptr<DotWorkerThread>> m_workers;
  std::vector<std::unique_ptr<PdfConversion>> m_conversions; // since the last finish
  std::vector<PdfConversion *> m_unqueuedConversions;        // of those, left for the finish
  PdfConversion *m_openBatch = nullptr; // of those, the class diagrams not queued yet
  /** Queues \a job, or leaves it for the finish when there are no workers. */
  void queueConversion(PdfConversion *job);
  std::set<std::string> m_conversionTargets;
  int m_classDiagramConversions = 0;
  int m_numThreads;
  bool m_done = false;
};

#endif
