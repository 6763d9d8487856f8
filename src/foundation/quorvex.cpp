// The run's global state: the static members of Quorvex that the foundation can define.

#include "quorvex.h"

#include "parserintf.h"

// Members of types above this folder are defined by the driver, which knows them.

ClassSDict *Quorvex::classSDict = nullptr;
// Null pointers are set by constant initialization, before any static constructor runs, so even
// early code can test them for null.
ClassSDict *Quorvex::hiddenClasses = nullptr;
PageSDict *Quorvex::exampleSDict = nullptr;
PageSDict *Quorvex::pageSDict = nullptr;
PageDef *Quorvex::mainPage = nullptr;
FileNameDict *Quorvex::includeNameDict = nullptr;
FileNameDict *Quorvex::exampleNameDict = nullptr;
FileNameDict *Quorvex::inputNameDict = nullptr;
FileNameList *Quorvex::inputNameList = nullptr;
FileNameDict *Quorvex::imageNameDict = nullptr;
FileNameDict *Quorvex::dotFileNameDict = nullptr;
FileNameDict *Quorvex::mscFileNameDict = nullptr;
MemberNameSDict *Quorvex::memberNameSDict = nullptr;
MemberNameSDict *Quorvex::functionNameSDict = nullptr;
GroupSDict *Quorvex::groupSDict = nullptr;
NamespaceSDict *Quorvex::namespaceSDict = nullptr;
NamespaceDef *Quorvex::globalScope = nullptr;
FormulaList *Quorvex::formulaList = nullptr;
FormulaDict *Quorvex::formulaDict = nullptr;
FormulaDict *Quorvex::formulaNameDict = nullptr;
SIntDict<MemberGroupInfo> *Quorvex::memGrpInfoDict = nullptr;
SDict<RefList> *Quorvex::xrefLists = nullptr;
SDict<DefinitionIntf> *Quorvex::symbolMap = nullptr;
SDict<Definition> *Quorvex::clangUsrMap = nullptr;
QCache<LookupInfo> *Quorvex::lookupCache = nullptr;
DirSDict *Quorvex::directories = nullptr;
SDict<DirRelation> *Quorvex::dirRelations = nullptr;
CiteDict *Quorvex::citeDict = nullptr;
IndexList *Quorvex::indexList = nullptr;
GenericsSDict *Quorvex::genericsDict = nullptr;
// These raw pointers have no destructor, so process exit alone deletes nothing they point to.
SearchIndexIntf *Quorvex::searchIndex = nullptr;

// Destroying this deletes the ParserManager, which needs its complete type here, not just the
// forward declaration in the header.
std::unique_ptr<ParserManager> Quorvex::parserManager;

// The number is a minimum bucket count, not a limit; the set starts empty and grows as needed. The
// order relative to static constructors in other source files is unspecified, so those must not
// use it.
NameSet Quorvex::inputPaths(1009);
FTextStream Quorvex::tagFile;
StringDict Quorvex::namespaceAliasDict(257);
StringDict Quorvex::tagDestinationDict(257);
StringDict Quorvex::aliasDict(257);
NameSet Quorvex::expandAsDefinedDict(257);
QCString Quorvex::htmlFileExtension;
QCString Quorvex::objDBFileName;
QCString Quorvex::entryDBFileName;
QCString Quorvex::spaces;
// Its constructor already reads the clock, so elapsed time counts from static initialization until
// start() is called.
QTime Quorvex::runningTime;

// The flags are plain variables without a lock, so threads that change them need their own
// synchronization.
bool Quorvex::insideMainPage = false;
bool Quorvex::parseSourcesNeeded = false;
bool Quorvex::outputToWizard = false;
bool Quorvex::suppressDocWarnings = false;
bool Quorvex::gatherDefines = true;
bool Quorvex::generatingXmlOutput = false;
bool Quorvex::markdownSupport = true;
int Quorvex::subpageNestingLevel = 0;
