#include "quorvex.h"

#include "parserintf.h"

StringDict Quorvex::aliasDict(257);
StringDict Quorvex::tagDestinationDict(257);
QCString Quorvex::htmlFileExtension;
std::unique_ptr<ParserManager> Quorvex::parserManager;

// Members of types above this folder are only pointers here.
NamespaceDef *Quorvex::globalScope = nullptr;
SDict<RefList> *Quorvex::xrefLists = nullptr;
SDict<DefinitionIntf> *Quorvex::symbolMap = nullptr;
SDict<Definition> *Quorvex::clangUsrMap = nullptr;
IndexList *Quorvex::indexList = nullptr;
FTextStream Quorvex::tagFile;
