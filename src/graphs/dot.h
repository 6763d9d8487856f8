#ifndef DOT_H
#define DOT_H

#include <memory>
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
 *  for unsetDotFontPath. An empty \a path removes the variable. */
void setDotFontPath(const char *path);
/** Gives DOTFONTPATH back the value it had before setDotFontPath. */
void unsetDotFontPath();

/** True when each non-empty name of the two names an existing file of more than 0 bytes. */
bool checkDeliverables(const QCString &file1, const QCString &file2 = QCString());

/** The graph jobs collected while the pages are written, and the patches of the pages that
 *  show their pictures. run() draws every graph and then patches every registered file. */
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

  /** Runs every queued graph job, then patches every registered file. False when a file
   *  could not be patched. Only the first call does anything. */
  bool run();

  /** The number of worker threads run() starts; 1 stands for none. */
  int threadCount() const { return m_numThreads; }

private:
  DotFilePatcher *patcher(const QCString &file);
  void runJobs(int numDotRuns, int numDotMaps);
  bool patchFiles();

  static DotManager *m_theInstance;
  std::vector<std::unique_ptr<DotRunner>> m_dotRuns;
  std::unordered_map<std::string, DotRunner *> m_runByFile;
  SDict<DotFilePatcher> m_dotMaps;
  std::unique_ptr<DotRunnerQueue> m_queue;
  std::vector<std::unique_ptr<DotWorkerThread>> m_workers;
  int m_numThreads;
  bool m_done = false;
};

#endif
