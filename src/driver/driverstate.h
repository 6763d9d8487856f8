#ifndef DRIVERSTATE_H
#define DRIVERSTATE_H

#include <memory>
#include <string>
#include <unordered_map>

#include "qstrlist.h"
#include "quorvex.h"
#include "sortdict.h"
#include "passstate.h"
#include "statistics.h"

class EntryNav;
class FileDef;
class FileStorage;
class OutputList;

// State shared by the steps of the driver (start-up, command line, the phases).

/** Deletes a global collection the driver created and leaves its pointer null. */
template <class T> inline void destroyGlobal(T *&p)
{
  delete p;
  p = nullptr;
}

extern QStrList g_inputFiles;                    ///< input files to parse, in collection order
extern std::unique_ptr<OutputList> g_outputList; ///< fan-out list of generators (output phase)
extern NameSet g_pathsVisited;                   ///< directories already visited during collection
extern bool g_dumpSymbolMap;                     ///< -m: write the symbol dump at the end
extern bool g_dumpConfigAsXML;                   ///< -x: write config.xml with -g
extern bool g_successfulRun;                     ///< the output phase completed
extern Statistics g_s;                           ///< timings of the phases

#endif
