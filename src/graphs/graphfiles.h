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

// not built yet: renders the graph file \a inFile into \a outDir as \a outFile in \a format
inline void writeDotGraphFromFile(const char *inFile, const char *outDir, const char *outFile,
                                  GraphOutputFormat format)
{
  (void)inFile, (void)outDir, (void)outFile, (void)format;
}

// not built yet: writes the rendered graph's image and its clickable map into \a t
inline void writeDotImageMapFromFile(FTextStream &t, const QCString &inFile, const QCString &outDir,
                                     const QCString &relPath, const QCString &baseName,
                                     const QCString &context, int graphId)
{
  (void)t, (void)inFile, (void)outDir, (void)relPath, (void)baseName, (void)context, (void)graphId;
}

// not built yet: renders the chart file \a inFile into \a outDir as \a outFile in \a format
inline void writeMscGraphFromFile(const char *inFile, const char *outDir, const char *outFile,
                                  MscOutputFormat format)
{
  (void)inFile, (void)outDir, (void)outFile, (void)format;
}

// not built yet: writes the rendered chart's image and its clickable map into \a t
inline void writeMscImageMapFromFile(FTextStream &t, const QCString &inFile, const QCString &outDir,
                                     const QCString &relPath, const QCString &baseName,
                                     const QCString &context)
{
  (void)t, (void)inFile, (void)outDir, (void)relPath, (void)baseName, (void)context;
}

#endif
