#ifndef CMDLINE_H
#define CMDLINE_H

#include "qcstring.h"

class QFile;

/** Handles the command line: either runs a one-shot mode and ends the process,
 *  or returns with the configuration file read for a documentation run. */
void readConfiguration(int argc, char **argv);

/** The argument of the option at argv[optind]: the rest of that word, else the
 *  next word unless it starts with '-' (then optind moves on), else null. */
const char *getArg(int argc, char **argv, int &optind);

/** Prints the help text with \a name as the program and ends with status 1. */
[[noreturn]] void usage(const char *name);

/** Opens \a outFile for writing ("-" is standard output), first renaming an
 *  existing file to the same name with ".bak" appended. */
bool openOutputFile(const char *outFile, QFile &f);

/** Writes the configuration template (or the upgraded configuration with
 *  \a updateOnly) to \a configFile; ends the process when it cannot be opened. */
void generateConfigFile(const char *configFile, bool shortList, bool updateOnly = false);

/** Writes the configuration as XML to "config.xml" in the current directory. */
void dumpConfigAsXML();

#endif
