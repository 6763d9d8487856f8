#ifndef MODEL_DIRFIXTURE_H
#define MODEL_DIRFIXTURE_H

// What the directory tests share: the run's directory and relation collections and an input
// file-name list that the tests fill with files of their choosing.

#include <string>
#include <vector>

#include "collections.h"
#include "dirdef.h"
#include "dirpasses.h"
#include "filedef.h"
#include "filename.h"
#include "quorvex.h"

namespace dirfixture
{

struct DirWorld
{
  DirWorld()
  {
    Quorvex::directories = new DirSDict(17);
    Quorvex::directories->setAutoDelete(true);
    Quorvex::dirRelations = new SDict<DirRelation>(17);
    Quorvex::dirRelations->setAutoDelete(true);
    Quorvex::inputNameList = new FileNameList;
    Quorvex::inputNameList->setAutoDelete(true);
  }
  ~DirWorld()
  {
    delete Quorvex::dirRelations;
    delete Quorvex::directories;
    delete Quorvex::inputNameList;
    Quorvex::dirRelations = nullptr;
    Quorvex::directories = nullptr;
    Quorvex::inputNameList = nullptr;
  }
  DirWorld(const DirWorld &) = delete;
  DirWorld &operator=(const DirWorld &) = delete;

  /** An input file \a name in the directory \a path (ending in "/"); documented unless told
   *  otherwise; \a ref makes it a file of another project's tag file. */
  FileDef *addFile(const char *path, const char *name, bool documented = true,
                   const char *ref = nullptr)
  {
    auto *fn = new FileName((std::string(path) + name).c_str(), name);
    auto *fd = new FileDef(path, name, ref);
    if (documented) fd->setDocumentation("A file.", name, 1);
    fn->append(fd);
    Quorvex::inputNameList->append(fn);
    return fd;
  }

  static DirDef *dir(const char *path) { return Quorvex::directories->find(path); }
};

} // namespace dirfixture

#endif
