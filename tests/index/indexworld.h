/*
 * Sets up the global dictionaries for a test and removes them again when the IndexWorld goes out
 * of scope. Its helper methods create classes, files and namespaces and register them in those
 * dictionaries, which take ownership, so the returned pointers are valid only while the object
 * lives. Since the state is global, two such objects must not exist at the same time.
 */
#ifndef INDEXWORLD_H
#define INDEXWORLD_H

// The run's global collections as the index writers read them, filled by hand and torn down
// again.

#include "classdef.h"
#include "collections.h"
#include "dirdef.h"
#include "filedef.h"
#include "filename.h"
#include "groupdef.h"
#include "namespacedef.h"
#include "pagedef.h"
#include "quorvex.h"

struct IndexWorld
{
  IndexWorld()
  {
    // Kept in a member as well, so the destructor can still delete it after the global pointer is
    // cleared.
    m_global = new NamespaceDef("<globalScope>", 1, 1, "<globalScope>");
    Quorvex::globalScope = m_global;
    Quorvex::classSDict = new ClassSDict(17);
    Quorvex::classSDict->setAutoDelete(true);
    Quorvex::hiddenClasses = new ClassSDict(17);
    Quorvex::hiddenClasses->setAutoDelete(true);
    Quorvex::namespaceSDict = new NamespaceSDict(17);
    Quorvex::namespaceSDict->setAutoDelete(true);
    Quorvex::pageSDict = new PageSDict(17);
    Quorvex::pageSDict->setAutoDelete(true);
    Quorvex::groupSDict = new GroupSDict(17);
    Quorvex::groupSDict->setAutoDelete(true);
    Quorvex::directories = new DirSDict(17);
    Quorvex::directories->setAutoDelete(true);
    Quorvex::inputNameList = new FileNameList;
    Quorvex::inputNameList->setAutoDelete(true);
  }
  ~IndexWorld()
  {
    delete Quorvex::inputNameList;
    delete Quorvex::directories;
    delete Quorvex::groupSDict;
    delete Quorvex::pageSDict;
    delete Quorvex::classSDict;
    delete Quorvex::hiddenClasses;
    delete Quorvex::namespaceSDict;
    Quorvex::inputNameList = nullptr;
    Quorvex::directories = nullptr;
    Quorvex::groupSDict = nullptr;
    Quorvex::pageSDict = nullptr;
    Quorvex::classSDict = nullptr;
    Quorvex::hiddenClasses = nullptr;
    Quorvex::namespaceSDict = nullptr;
    // Cleared before the delete below, so the global never points to a destroyed scope.
    Quorvex::globalScope = nullptr;
    delete m_global;
  }
  // A copy would delete the same global collections a second time.
  IndexWorld(const IndexWorld &) = delete;
  IndexWorld &operator=(const IndexWorld &) = delete;

  /** A class of the global class dictionary (or of the hidden classes), documented or not. */
  ClassDef *cls(const char *name, bool documented, bool hidden = false)
  {
    // Without a brief description the class stays undocumented, which lets a test cover both
    // states.
    auto *cd = new ClassDef("a.h", 1, 1, name, ClassDef::Class);
    if (documented) cd->setBriefDescription("A class.", "a.h", 1);
    (hidden ? Quorvex::hiddenClasses : Quorvex::classSDict)->append(name, cd);
    return cd;
  }
  /** An input file; documented or not. */
  FileDef *file(const char *path, const char *name, bool documented)
  {
    // The path is joined to the name as it stands, so it must end in a slash: "/p/" and "w.h" give
    // "/p/w.h". Each call adds a new FileName, even for a name already in the list.
    auto *fn = new FileName((QCString(path) + name).data(), name);
    auto *fd = new FileDef(path, name);
    if (documented) fd->setBriefDescription("A file.", name, 1);
    fn->append(fd);
    Quorvex::inputNameList->append(fn);
    return fd;
  }
  NamespaceDef *ns(const char *name, bool documented)
  {
    auto *nd = new NamespaceDef("a.h", 1, 1, name);
    if (documented) nd->setBriefDescription("A namespace.", "a.h", 1);
    Quorvex::namespaceSDict->append(name, nd);
    return nd;
  }

private:
  NamespaceDef *m_global;
};

/** Makes \a derived a sub-class of \a base, both ways round. */
inline void derive(ClassDef *derived, ClassDef *base)
{
  // Both links are needed, since a hierarchy can be walked from the base down or from the derived
  // class up.
  derived->insertBaseClass(base, base->name(), Public, Normal);
  base->insertSubClass(derived, Public, Normal);
}

#endif
