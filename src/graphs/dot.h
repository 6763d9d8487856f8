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

/** The inheritance or collaboration graph of a class, drawn by the graph tool. */
class DotClassGraph
{
public:
  enum GraphType
  {
    Inheritance,
    Collaboration
  };
  // not built yet: collects the classes related to \a cd by inheritance or by use
  DotClassGraph(ClassDef *cd, GraphType t)
  {
    (void)cd;
    (void)t;
  }
  DotClassGraph(const DotClassGraph &) = delete;
  DotClassGraph &operator=(const DotClassGraph &) = delete;
  // not built yet: true when the class has no related class to draw; until then always
  bool isTrivial() const { return true; }
  // not built yet: writes the graph file into \a path, queues its picture and writes the
  // image (and map) markup for the page \a fileName; until then writes nothing
  QCString writeGraph(FTextStream &t, GraphOutputFormat format, const char *path,
                      const char *fileName, const char *relPath, bool TBRank = true,
                      bool imageMap = true, int graphId = -1) const
  {
    (void)t, (void)format, (void)path, (void)fileName, (void)relPath, (void)TBRank;
    (void)imageMap, (void)graphId;
    return QCString();
  }
  // not built yet: true when the node count reaches DOT_GRAPH_MAX_NODES
  bool isTooBig() const { return false; }
};

/** The include graph of a file, or with inverse set the graph of the files including it. */
class DotInclDepGraph
{
public:
  // not built yet: follows the include relations of \a fd, or with \a inverse the included-by
  // relations
  DotInclDepGraph(FileDef *fd, bool inverse)
  {
    (void)fd;
    (void)inverse;
  }
  DotInclDepGraph(const DotInclDepGraph &) = delete;
  DotInclDepGraph &operator=(const DotInclDepGraph &) = delete;
  // not built yet: true when there is no include relation to draw; until then always
  bool isTrivial() const { return true; }
  // not built yet: writes the graph file into \a path, queues its picture and writes the
  // image (and map) markup for the page \a fileName; until then writes nothing
  QCString writeGraph(FTextStream &t, GraphOutputFormat format, const char *path,
                      const char *fileName, const char *relPath, bool writeImageMap = true,
                      int graphId = -1) const
  {
    (void)t, (void)format, (void)path, (void)fileName, (void)relPath, (void)writeImageMap;
    (void)graphId;
    return QCString();
  }
  // not built yet: true when the node count reaches DOT_GRAPH_MAX_NODES
  bool isTooBig() const { return false; }
};

class GroupDef;
class DirDef;

/** The graph of the groups, pages and members related to one group. */
class DotGroupCollaboration
{
public:
  // not built yet: collects the groups, pages and members that \a gd links to
  explicit DotGroupCollaboration(GroupDef *gd) { (void)gd; }
  DotGroupCollaboration(const DotGroupCollaboration &) = delete;
  DotGroupCollaboration &operator=(const DotGroupCollaboration &) = delete;
  // not built yet: true when the group has nothing to draw; until then always
  bool isTrivial() const { return true; }
  // not built yet: writes the graph file into \a path, queues its picture and writes the
  // image (and map) markup for the page \a fileName; until then writes nothing
  QCString writeGraph(FTextStream &t, GraphOutputFormat format, const char *path,
                      const char *fileName, const char *relPath, bool writeImageMap = true,
                      int graphId = -1) const
  {
    (void)t, (void)format, (void)path, (void)fileName, (void)relPath, (void)writeImageMap;
    (void)graphId;
    return QCString();
  }
};

/** The graphical class hierarchy: one graph per connected group of classes. */
class DotGfxHierarchyTable
{
public:
  // not built yet: collects the root classes and their connected groups
  DotGfxHierarchyTable() = default;
  DotGfxHierarchyTable(const DotGfxHierarchyTable &) = delete;
  DotGfxHierarchyTable &operator=(const DotGfxHierarchyTable &) = delete;
  // not built yet: writes one image with its map per group of classes into \a t; until then
  // writes nothing
  void writeGraph(FTextStream &t, const char *path, const char *fileName) const
  {
    (void)t, (void)path, (void)fileName;
  }
};

/** The call graph of a function (inverse false) or its caller graph (inverse true). */
class DotCallGraph
{
public:
  // not built yet: follows the member references from the function to build the graph
  DotCallGraph(MemberDef *md, bool inverse)
  {
    (void)md;
    (void)inverse;
  }
  DotCallGraph(const DotCallGraph &) = delete;
  DotCallGraph &operator=(const DotCallGraph &) = delete;
  // not built yet: true when the start node has no edges; until then every graph is trivial
  bool isTrivial() const { return true; }
  // not built yet: writes the graph file into \a path, queues its picture and writes the
  // image (and map) markup for the page \a fileName; until then writes nothing
  QCString writeGraph(FTextStream &t, GraphOutputFormat format, const char *path,
                      const char *fileName, const char *relPath, bool writeImageMap = true,
                      int graphId = -1) const
  {
    (void)t, (void)format, (void)path, (void)fileName, (void)relPath, (void)writeImageMap;
    (void)graphId;
    return QCString();
  }
  // not built yet: true when the node count reaches DOT_GRAPH_MAX_NODES
  bool isTooBig() const { return false; }
};

/** The dependency graph of a directory: the directories its files include files from. */
class DotDirDeps
{
public:
  explicit DotDirDeps(DirDef *dir) : m_dir(dir) {}
  DotDirDeps(const DotDirDeps &) = delete;
  DotDirDeps &operator=(const DotDirDeps &) = delete;
  // not built yet: true when the directory depends on nothing; until then always
  bool isTrivial() const { return true; }
  // not built yet: writes the graph file into \a path, queues its picture and writes the
  // image (and map) markup for the page \a fileName; until then writes nothing
  QCString writeGraph(FTextStream &out, GraphOutputFormat format, const char *path,
                      const char *fileName, const char *relPath, bool generateImageMap = true,
                      int graphId = -1) const
  {
    (void)out, (void)format, (void)path, (void)fileName, (void)relPath, (void)generateImageMap;
    (void)graphId;
    return QCString();
  }
  DirDef *dir() const { return m_dir; }

private:
  DirDef *m_dir;
};

// not built yet: writes the graph text of \a dd's dependencies into \a t and registers a
// DirRelation in Quorvex::dirRelations for every edge it draws
inline void writeDotDirDepGraph(FTextStream &t, DirDef *dd)
{
  (void)t, (void)dd;
}

// not built yet: writes the legend graph of made-up classes into \a path and queues its picture
inline void generateGraphLegend(const char *path)
{
  (void)path;
}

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
