#ifndef LATEXGRAPH_H
#define LATEXGRAPH_H

// How the LaTeX pages hand a graph to its writer. Templates, so that any type with a graph
// writer's interface can stand in for a graph kind.
#include "config.h"
#include "dotnode.h"

class FTextStream;

/** Has \a g write its figure for the LaTeX page \a fileName into \a t, with its picture in
 *  LATEX_OUTPUT (read at each call). LaTeX has no image maps or numbered graph sections, and
 *  the base name handed back is not needed. */
template <class Graph>
void writeLatexGraph(FTextStream &t, const Graph &g, const char *fileName, const char *relPath)
{
  g.writeGraph(t, EPS, Config_getString("LATEX_OUTPUT"), fileName, relPath, true, -1);
}

/** As writeLatexGraph for a class graph, whose writer takes its ranking flag first; the
 *  graph is ranked top to bottom. */
template <class Graph>
void writeLatexClassGraph(FTextStream &t, const Graph &g, const char *fileName, const char *relPath)
{
  g.writeGraph(t, EPS, Config_getString("LATEX_OUTPUT"), fileName, relPath, true, true, -1);
}

#endif
