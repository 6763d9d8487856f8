#ifndef DOTDIRDEPS_H
#define DOTDIRDEPS_H

#include "dotnode.h"
#include "qcstring.h"

class DirDef;
class FTextStream;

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

#endif
