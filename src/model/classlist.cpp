#include "classlist.h"

#include "classdef.h"
#include "collections.h"
#include "config.h"

int ClassList::compareItems(const ClassDef *c1, const ClassDef *c2) const
{
  // read on the first comparison and kept, as for ClassSDict
  static const bool sortByScope = Config_getBool("SORT_BY_SCOPE_NAME");
  return ClassSDict::compareClasses(c1, c2, sortByScope);
}
