#ifndef DOTWRITEHELPERS_H
#define DOTWRITEHELPERS_H

#include <utility>
#include <vector>

#include "qcstring.h"

// Small steps of writing a graph that every graph writer shares.

/** Ends the run when the output directory \a path is missing: no picture could be kept. */
void checkGraphOutputDir(const char *path);

/** Writes \a text to \a fileName exactly; false when the file cannot be written. */
bool writeGraphText(const QCString &fileName, const QCString &text);

/** Queues a run of the graph tool for \a absDotName in \a absPath with the (format, output)
 *  \a jobs; the digest \a md5 is stored as \a absBaseName + ".md5" once all jobs succeeded. */
void queueGraphRun(const QCString &absDotName, const QCString &absPath, bool checkResult,
                   const QCString &imageName,
                   const std::vector<std::pair<QCString, QCString>> &jobs,
                   const QCString &absBaseName, const QCString &md5);

#endif
