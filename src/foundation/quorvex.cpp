#include "quorvex.h"

#include "parserintf.h"

StringDict Quorvex::aliasDict(257);
StringDict Quorvex::tagDestinationDict(257);
QCString Quorvex::htmlFileExtension;
std::unique_ptr<ParserManager> Quorvex::parserManager;
bool Quorvex::parseSourcesNeeded = false;
