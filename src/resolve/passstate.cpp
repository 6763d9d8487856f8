// State the model-building passes share with the input phase that runs them.

#include "passstate.h"

#include "entry.h"
#include "store.h"

NameSet g_compoundKeywordDict(7);
std::unordered_map<std::string, FileDef *> g_usingDeclarations(1009);
SDict<EntryNav> g_classEntries(1009);
std::unique_ptr<FileStorage> g_storage;
