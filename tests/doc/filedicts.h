#ifndef DOC_FILEDICTS_H
#define DOC_FILEDICTS_H

// Filling the program's dictionaries of named files (examples, images, …) in tests.

#include <string>

#include "filedef.h"
#include "filename.h"

/** Registers \a dir + "/" + \a name in \a dict, creating the dictionary on first use. */
inline void registerFile(FileNameDict *&dict, const std::string &dir, const char *name)
{
  if (!dict) dict = new FileNameDict(17);
  FileName *fn = dict->find(name);
  if (!fn)
  {
    fn = new FileName(name, name);
    dict->append(name, fn);
  }
  fn->append(new FileDef((dir + "/").c_str(), name));
}

#endif
