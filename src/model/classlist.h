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

/** The generic classes of one base name by their number of generic parameters; does not
 *  own the classes. */
class GenericsCollection : public SIntDict<ClassDef>
{
public:
  GenericsCollection() : SIntDict<ClassDef>(17) {}
};

/** Generic classes by base name (the text before "<"), then by parameter count; owns the
 *  collections. Keeps insertion order. */
class GenericsSDict
{
public:
  GenericsSDict() : m_dict(17) { m_dict.setAutoDelete(true); }
  /** Registers \a cd under the base name and argument count of \a key ("List<T>"); a key
   *  without arguments registers nothing, and the first class of a count stays. */
  void insert(const QCString &key, ClassDef *cd);
  /** The class for \a key: by base name and argument count, or for a bare name the class
   *  when only one generic bears it; null otherwise. */
  ClassDef *find(const QCString &key);

private:
  SDict<GenericsCollection> m_dict;
};

#endif
