#ifndef GRAPHFILES_H
#define GRAPHFILES_H

#include "dotnode.h"
#include "qcstring.h"

class FTextStream;

/** The picture a message-sequence chart is rendered to. */
enum MscOutputFormat
{
  MSC_BITMAP = 0,
  MSC_EPS = 1,
  MSC_SVG = 2
};

// Graphs and charts that users write themselves (inline blocks and the files that commands
// name) are drawn at once on the main thread, never queued; their files are the user's and
// are never removed.

/** Draws the graph file \a inFile into \a outDir as \a outFile (no extension) in \a format:
 *  the configured bitmap, or the vector figure of the LaTeX output. */
void writeDotGraphFromFile(const char *inFile, const char *outDir, const char *outFile,
                           GraphOutputFormat format);

/** Writes into the HTML page \a t the clickable image map, or the SVG embedding, of the graph
 *  that writeDotGraphFromFile drew from \a inFile as \a baseName. */
void writeDotImageMapFromFile(FTextStream &t, const QCString &inFile, const QCString &outDir,
                              const QCString &relPath, const QCString &baseName,
                              const QCString &context, int graphId);

/** Draws the chart file \a inFile into \a outDir as \a outFile + ".png" or ".eps" (and
 *  ".pdf" for a PDF LaTeX run). */
void writeMscGraphFromFile(const char *inFile, const char *outDir, const char *outFile,
                           MscOutputFormat format);

/** The area elements of the image map of the chart \a inFile, whose picture is \a baseName;
 *  the tool's temporary map is written into \a outDir as \a baseName + ".map". Empty when
 *  the tool fails. */
QCString getMscImageMapFromFile(const QCString &inFile, const QCString &outDir,
                                const QCString &relPath, const QCString &context,
                                const QCString &baseName);

/** Writes into the HTML page \a t the chart's image \a baseName + ".png" and its map. */
void writeMscImageMapFromFile(FTextStream &t, const QCString &inFile, const QCString &outDir,
                              const QCString &relPath, const QCString &baseName,
                              const QCString &context);

/** Writes an area element for every "rect" line of the chart tool's image map \a mapName,
 *  a "\ref" target resolved in \a context into a link from the page at \a relPath; false
 *  when the map cannot be read. */
bool convertMscMapFile(FTextStream &t, const char *mapName, const QCString &relPath,
                       const QCString &context);

#endif
