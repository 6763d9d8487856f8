// Directory dependency graphs: the directories whose files a directory's files include.

#include "dotdirdeps.h"

#include "config.h"
#include "dirdef.h"
#include "dotgraph.h"
#include "filenames.h"
#include "ftextstream.h"
#include "quorvex.h"
#include "sortdict.h"
#include "textescape.h"

namespace
{
// Directory names come from the documented tree and may hold quotes and backslashes; inside
// a quoted string of the graph language they must not end the string early.
QCString quoted(const QCString &name)
{
  return escapeTooltip(name.data());
}

// Two top-level directories, both without a parent, count as siblings too.
bool sameParent(const DirDef *a, const DirDef *b)
{
  return a->parent() == b->parent();
}
} // namespace

// The nodes are written first and collected in dirsInGraph; the edges come last because an edge is
// drawn only when both its ends are in that collection.
void writeDotDirDepGraph(FTextStream &t, DirDef *dd)
{
  const DotSettings &s = DotSettings::get();
  const QCString &ext = Quorvex::htmlFileExtension;
  const QCString fontName = s.fontName;
  const int fontSize = s.fontSize;
  t << "digraph \"" << quoted(dd->displayName()) << "\" {\n";
  if (s.transparent) t << "  bgcolor=transparent;\n";
  t << "  compound=true\n";
  t << "  node [ fontsize=\"" << fontSize << "\", fontname=\"" << fontName << "\"];\n";
  t << "  edge [ labelfontsize=\"" << fontSize << "\", labelfontname=\"" << fontName << "\"];\n";

  // insertion order keeps the text, and so its digest, the same between runs
  SDict<DirDef> dirsInGraph(257);
  // A directory may turn up both as a subdirectory and as a used one; the look-up keeps it from
  // being entered, and its edges from being written, twice.
  auto addToGraph = [&](DirDef *d)
  {
    if (!dirsInGraph.find(d->getOutputFileBase())) dirsInGraph.append(d->getOutputFileBase(), d);
  };
  addToGraph(dd);

  const QCString base = dd->getOutputFileBase();
  DirDef *parent = dd->parent();
  // The parent's box opened here stays open until the directory itself is written; the closing
  // brace further down depends on the same test.
  if (parent)
  {
    t << "  subgraph cluster" << parent->getOutputFileBase() << " {\n";
    t << "    graph [ bgcolor=\"#ddddee\", pencolor=\"black\", label=\""
      << quoted(parent->shortName()) << "\" fontname=\"" << fontName << "\", fontsize=\""
      << fontSize << "\", URL=\"" << parent->getOutputFileBase() << ext << "\"]\n";
  }
  if (dd->isCluster())
  {
    t << "  subgraph cluster" << base << " {\n";
    t << "    graph [ bgcolor=\"#eeeeff\", pencolor=\"black\", label=\"\""
      << " URL=\"" << base << ext << "\"];\n";
    // The edges name directories by their output file base, so a directory drawn as a box around
    // its subdirectories still needs a node of that name; this borderless one also shows the title
    // the box leaves empty.
    t << "    " << base << " [shape=plaintext label=\"" << quoted(dd->shortName()) << "\"];\n";
    for (DirDef *sdir : dd->subDirs())
    {
      t << "    " << sdir->getOutputFileBase() << " [shape=box label=\""
        << quoted(sdir->shortName()) << "\"";
      // A red border tells that the subdirectory is itself a cluster, whose contents are not
      // unfolded here.
      t << (sdir->isCluster() ? " color=\"red\"" : " color=\"black\"");
      t << " fillcolor=\"white\" style=\"filled\"";
      t << " URL=\"" << sdir->getOutputFileBase() << ext << "\"";
      t << "];\n";
      addToGraph(sdir);
    }
    t << "  }\n";
  }
  else
  {
    t << "  " << base << " [shape=box, label=\"" << quoted(dd->shortName())
      << "\", style=\"filled\", fillcolor=\"#eeeeff\","
      << " pencolor=\"black\", URL=\"" << base << ext << "\"];\n";
  }
  if (parent) t << "  }\n";

  // the used directories that are siblings of the directory or of one of its ancestors
  if (dd->usedDirs())
  {
    for (UsedDir *udir : *dd->usedDirs())
    {
      DirDef *usedDir = udir->dir();
      if (usedDir->isParentOf(dd)) continue;
      // Climbs from the directory towards the top until the used one is a sibling. For a/b/c using
      // a/d, c does not match but its parent b does, so a/d is drawn; a/d/e matches at no level
      // and is not added here. The break keeps the node from being written once per level.
      for (const DirDef *d = dd; d; d = d->parent())
      {
        if (d != usedDir && sameParent(d, usedDir))
        {
          t << "  " << usedDir->getOutputFileBase() << " [shape=box label=\""
            << quoted(usedDir->shortName()) << "\"";
          if (usedDir->isCluster())
          {
            if (!s.transparent) t << " fillcolor=\"white\" style=\"filled\"";
            t << " color=\"red\"";
          }
          t << " URL=\"" << usedDir->getOutputFileBase() << ext << "\"];\n";
          addToGraph(usedDir);
          break;
        }
      }
    }
  }

  // the dependencies between the drawn directories
  for (DirDef *dir : dirsInGraph)
  {
    if (!dir->usedDirs()) continue;
    for (UsedDir *udir : *dir->usedDirs())
    {
      DirDef *usedDir = udir->dir();
      // Dependencies flagged as inherited are dropped when they start or end at the directory
      // itself, but kept between the others. A dependency on an ancestor is not drawn, as the
      // ancestor encloses the directory.
      if ((dir != dd || !udir->inherited()) && (usedDir != dd || !udir->inherited()) &&
          !usedDir->isParentOf(dir) && dirsInGraph.find(usedDir->getOutputFileBase()))
      {
        QCString relationName;
        // Counts 3 and 12 give dir_000003_000012, which serves both as the key of the relation and
        // as the page the edge's number links to.
        relationName.sprintf("dir_%06d_%06d", dir->dirCount(), usedDir->dirCount());
        // Graphs of different directories can draw the same edge, so the relation is registered at
        // the first one. Without a relation list the edge is still drawn.
        if (Quorvex::dirRelations && !Quorvex::dirRelations->find(relationName))
          Quorvex::dirRelations->append(relationName, new DirRelation(relationName, dir, udir));
        // The number at the arrow's head is the count of file pairs behind the dependency.
        t << "  " << dir->getOutputFileBase() << "->" << usedDir->getOutputFileBase()
          << " [headlabel=\"" << (int)udir->filePairs().count() << "\", labeldistance=1.5"
          << " headhref=\"" << relationName << ext << "\"];\n";
      }
    }
  }
  t << "}\n";
}

bool DotDirDeps::isTrivial() const
{
  return m_dir == nullptr || m_dir->depGraphIsTrivial();
}

QCString DotDirDeps::writeGraph(FTextStream &out, GraphOutputFormat format, const char *path,
                                const char *fileName, const char *relPath, bool generateImageMap,
                                int graphId) const
{
  if (m_dir == nullptr) return QCString(); // no directory, nothing to draw
  // The text is built in memory first and passed on whole. The inner block ends the stream before
  // the buffer is read.
  QGString buf;
  {
    FTextStream t(&buf);
    writeDotDirDepGraph(t, m_dir);
  }
  const QCString theGraph(buf.data(), buf.length());
  DotGraphValues v;
  v.baseName = m_dir->getOutputFileBase() + "_dep";
  v.mapLabel = escapeCharsInString(v.baseName, false, false);
  v.altText = convertToXML(m_dir->displayName());
  // Only a pointer is handed over, so theGraph has to outlive the call to writeDotGraph().
  v.graphText = &theGraph;
  v.reportDotFileError = true;
  // The links in this text are finished page names, without the '$' form that class and call
  // graphs use.
  v.mapUrlOnly = true;
  return writeDotGraph(v, out, format, path, fileName, relPath, generateImageMap, graphId);
}
