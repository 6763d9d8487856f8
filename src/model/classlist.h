#ifndef CLASSLIST_H
#define CLASSLIST_H

#include "sortdict.h"

class ClassDef;

/** A plain list of classes; never owns them. Sorted, it has the order of ClassSDict. */
class ClassList : public SList<ClassDef>
{
public:
  int compareItems(const ClassDef *c1, const ClassDef *c2) const override;
};

using ClassListIterator = SList<ClassDef>::Iterator;

#endif
