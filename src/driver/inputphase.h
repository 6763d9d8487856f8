#ifndef INPUTPHASE_H
#define INPUTPHASE_H

#include "qcstring.h"

/** The first phase of a run: output directories, the temporary stores, the layout,
 *  the input files, tag files and formulas, every file parsed into entries, and the
 *  passes that build the model from them. */
void parseInput();

/** Resolves the directory of one output format below \a baseDirName (the option's
 *  value, or \a defaultDirName when it is empty), creates it when missing, stores the
 *  path into the option \a formatDirOption and gives it. A directory that cannot be
 *  created ends the run. */
QCString createOutputDirectory(const QCString &baseDirName, const char *formatDirOption,
                               const char *defaultDirName);

#endif
