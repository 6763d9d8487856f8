#ifndef PASSSTATE_H
#define PASSSTATE_H

// State the model-building passes share with the input phase that runs them.

#include <memory>
#include <string>
#include <unordered_map>

#include "quorvex.h"
#include "sortdict.h"

class EntryNav;
class FileDef;
class FileStorage;

extern NameSet g_compoundKeywordDict; ///< keywords that start a compound declaration
extern std::unordered_map<std::string, FileDef *>
    g_usingDeclarations;                       ///< files with using-declarations
extern SDict<EntryNav> g_classEntries;         ///< navigation nodes of class entries by name
extern std::unique_ptr<FileStorage> g_storage; ///< the entry store (input phase)

#endif
