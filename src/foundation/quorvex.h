#ifndef QUORVEX_H
#define QUORVEX_H

#include <memory>
#include <string>
#include <unordered_set>

#include "ftextstream.h"
#include "qcstring.h"
#include "qtime.h"
#include "stringdict.h"

class IndexList;
class ParserManager;
class SectionDict;
class Store;

// Collections whose classes live in higher folders; the start-up code creates them.
class ClassSDict;
class PageSDict;
class PageDef;
class FileNameDict;
class FileNameList;
class MemberNameSDict;
class GroupSDict;
class NamespaceSDict;
class NamespaceDef;
class FormulaList;
class FormulaDict;
class MemberGroupInfo;
class RefList;
class SearchIndexIntf;
class DefinitionIntf;
class Definition;
struct LookupInfo;
class DirSDict;
class DirRelation;
class CiteDict;
class IndexList;
class GenericsSDict;
template <class T> class SDict;
template <class T> class SIntDict;
template <class T> class QCache;

/** A set of names (a dictionary used only to ask whether a key is present). */
using NameSet = std::unordered_set<std::string>;

/** The run's global state; static members only.
 *
 *  Pointer members are null until initQuorvex() or the phase that owns them
 *  creates them; cleanUpQuorvex() frees what initQuorvex() created.
 */
class Quorvex
{
public:
  Quorvex() = delete;

  // --- symbol collections ---
  static ClassSDict *classSDict;             ///< every class-like compound (owning)
  static ClassSDict *hiddenClasses;          ///< classes made up for names in relations (owning)
  static PageSDict *exampleSDict;            ///< example pages (owning)
  static PageSDict *pageSDict;               ///< related pages (owning)
  static PageDef *mainPage;                  ///< the main page, if any (owned)
  static FileNameDict *includeNameDict;      ///< include files by name
  static FileNameDict *exampleNameDict;      ///< example files by name (owning)
  static FileNameDict *inputNameDict;        ///< input files by name
  static FileNameList *inputNameList;        ///< input file names (owns the FileName lists)
  static FileNameDict *imageNameDict;        ///< image files by name (owning)
  static FileNameDict *dotFileNameDict;      ///< dot files by name
  static FileNameDict *mscFileNameDict;      ///< msc files by name
  static MemberNameSDict *memberNameSDict;   ///< members of classes by name (owning)
  static MemberNameSDict *functionNameSDict; ///< members of files and namespaces by name (owning)
  static GroupSDict *groupSDict;             ///< groups (owning)
  static NamespaceSDict *namespaceSDict;     ///< namespaces (owning)
  static NamespaceDef *globalScope;          ///< the namespace standing for the global scope
  static FormulaList *formulaList;           ///< formulas in order of creation
  static FormulaDict *formulaDict;           ///< formula text to formula
  static FormulaDict *formulaNameDict;       ///< formula name to formula
  static SIntDict<MemberGroupInfo> *memGrpInfoDict; ///< member-group information by id (owning)
  static SDict<RefList> *xrefLists;                 ///< cross-reference lists by list name (owning)
  static SDict<DefinitionIntf> *symbolMap;          ///< the global symbol map
  static SDict<Definition> *clangUsrMap;            ///< definitions by unified symbol id
  static QCache<LookupInfo> *lookupCache;           ///< cache of type resolutions (input phase)
  static DirSDict *directories;                     ///< directories (owning)
  static SDict<DirRelation> *dirRelations;          ///< directory dependency relations (owning)
  static CiteDict *citeDict;                        ///< citations
  static IndexList *indexList;                      ///< contents and keyword-index sinks
  static GenericsSDict *genericsDict;               ///< collections of generic classes (owning)
  static SearchIndexIntf *searchIndex; ///< search-word sink of the output phase, or null

  // --- collections of built classes ---
  static std::unique_ptr<SectionDict> sectionDict;     ///< every section and anchor by label
  static std::unique_ptr<ParserManager> parserManager; ///< the parser registry
  static std::unique_ptr<Store> symbolStorage;         ///< symbol block store (input phase)

  // --- value members, alive from before main until process exit ---
  static NameSet inputPaths;            ///< input paths seen during collection
  static FTextStream tagFile;           ///< stream on the tag file being written
  static StringDict namespaceAliasDict; ///< namespace alias to aliased name
  static StringDict tagDestinationDict; ///< tag-file path to its documentation location
  static StringDict aliasDict;          ///< alias name (maybe with "{n}") to alias text
  static NameSet expandAsDefinedDict;   ///< macro names of EXPAND_AS_DEFINED
  static QCString htmlFileExtension;    ///< HTML_FILE_EXTENSION, with its dot
  static QCString objDBFileName;        ///< path of the symbol block store
  static QCString entryDBFileName;      ///< path of the entry store
  static QCString spaces;               ///< TAB_SIZE blanks
  static QTime runningTime;             ///< the run timer, started by initQuorvex

  // --- run flags ---
  static bool insideMainPage;      ///< the main page is being written
  static bool parseSourcesNeeded;  ///< sources must be parsed for graphs or references
  static bool outputToWizard;      ///< standard output is unbuffered (-b)
  static bool suppressDocWarnings; ///< documentation warnings are suppressed while set
  static bool gatherDefines;       ///< the preprocessor records macro definitions
  static bool generatingXmlOutput; ///< the XML output is being written
  static bool markdownSupport;     ///< Markdown processing of comments is on
  static int subpageNestingLevel;  ///< nesting depth of sub-pages being written
};

#endif
