#ifndef COMPOUNDWALK_H
#define COMPOUNDWALK_H

// The late passes visit the compounds in one order: classes, files (by input name),
// namespaces, groups.

#include "classdef.h"
#include "collections.h"
#include "filedef.h"
#include "filename.h"
#include "groupdef.h"
#include "namespacedef.h"
#include "quorvex.h"

/** Calls \a f for every class, every file in input-name order, every namespace and every
 *  group; \a f takes each as its own type. */
template <class F> void forEachCompound(F f)
{
  if (Quorvex::classSDict)
    for (ClassDef *cd : *Quorvex::classSDict)
      f(cd);
  if (Quorvex::inputNameList)
    for (FileName *fn : *Quorvex::inputNameList)
      for (FileDef *fd : *fn)
        f(fd);
  if (Quorvex::namespaceSDict)
    for (NamespaceDef *nd : *Quorvex::namespaceSDict)
      f(nd);
  if (Quorvex::groupSDict)
    for (GroupDef *gd : *Quorvex::groupSDict)
      f(gd);
}

#endif
