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
  /** A directory's graph always shows at least the directory itself. */
  bool isTrivial() const;
  /** Writes the graph file into \a path when its text changed, queues its picture and
   *  writes the image (and map) markup for the page \a fileName; returns the base name. */
  QCString writeGraph(FTextStream &out, GraphOutputFormat format, const char *path,
                      const char *fileName, const char *relPath, bool generateImageMap = true,
                      int graphId = -1) const;
  DirDef *dir() const { return m_dir; }

private:
  DirDef *m_dir;
};

/** Writes the graph text of \a dd's dependencies into \a t and registers a DirRelation in
 *  Quorvex::dirRelations for every edge it draws (once per relation name). */
void writeDotDirDepGraph(FTextStream &t, DirDef *dd);

#endif
