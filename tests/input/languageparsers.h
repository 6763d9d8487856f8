#ifndef INPUT_LANGUAGEPARSERS_H
#define INPUT_LANGUAGEPARSERS_H

#include <memory>

#include "langmap.h"
#include "parserintf.h"
#include "quorvex.h"

/** Registers a stand-in for every parser the default extension map names and enters that
 *  map, so file names decide the language as they do in a run. */
inline void registerStandInParsers()
{
  Quorvex::parserManager = std::make_unique<ParserManager>();
  bool first = true;
  for (const char *name : {"c", "python", "fortran", "vhdl", "dbusxml", "tcl", "md"})
  {
    Quorvex::parserManager->registerParser(name, std::make_unique<NullParser>(), first);
    first = false;
  }
  initDefaultExtensionMapping();
}

#endif
