#ifndef QUORVEX_H
#define QUORVEX_H

#include <memory>

#include "ftextstream.h"
#include "qcstring.h"
#include "stringdict.h"

class ParserManager;
class SectionDict;
class NamespaceDef;
class RefList;
class DefinitionIntf;
class Definition;
class IndexList;
template <class T> class SDict;

/** The run's global state; static members only. */
class Quorvex
{
public:
  Quorvex() = delete;

  static StringDict aliasDict;          ///< alias name (maybe with "{n}") to alias text
  static StringDict tagDestinationDict; ///< tag-file path to its documentation location
  static QCString htmlFileExtension;    ///< HTML_FILE_EXTENSION, with its dot
  static std::unique_ptr<ParserManager> parserManager; ///< the parser registry
  static NamespaceDef *globalScope;                   ///< the namespace standing for the global scope
  static SDict<RefList> *xrefLists;                   ///< cross-reference lists by list name (owning)
  static SDict<DefinitionIntf> *symbolMap;            ///< the global symbol map
  static SDict<Definition> *clangUsrMap;              ///< definitions by unified symbol id
  static IndexList *indexList;                        ///< contents and keyword-index sinks
  static std::unique_ptr<SectionDict> sectionDict;    ///< every section and anchor by label
  static FTextStream tagFile;                         ///< stream on the tag file being written
};

#endif
