#ifndef QUORVEX_H
#define QUORVEX_H

#include <memory>

#include "qcstring.h"
#include "stringdict.h"

class ParserManager;

/** The run's global state; static members only. */
class Quorvex
{
public:
  Quorvex() = delete;

  static StringDict aliasDict;          ///< alias name (maybe with "{n}") to alias text
  static StringDict tagDestinationDict; ///< tag-file path to its documentation location
  static QCString htmlFileExtension;    ///< HTML_FILE_EXTENSION, with its dot
  static std::unique_ptr<ParserManager> parserManager; ///< the parser registry
  static bool parseSourcesNeeded; ///< sources must be parsed for graphs or reference relations
};

#endif
