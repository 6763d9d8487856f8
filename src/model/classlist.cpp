/*
 * Orders class lists, finds generic classes by base name and argument count, and writes the class
 * sections of a page. Generic lookup has two levels: the text before "<" selects a collection, and
 * the argument count selects a class in it. For pages, one predicate decides which classes get a
 * row, and both the visibility query and the list writer use it. Some options are held in function
 * statics, so the configuration must be complete before the first call.
 */
#include "classlist.h"

#include "arguments.h"
#include "classdef.h"
#include "collections.h"
#include "config.h"
#include "defargs.h"
#include "language.h"
#include "outputlist.h"
#include "translator.h"

int ClassList::compareItems(const ClassDef *c1, const ClassDef *c2) const
{
  // read on the first comparison and kept, as for ClassSDict
  static const bool sortByScope = Config_getBool("SORT_BY_SCOPE_NAME");
  return ClassSDict::compareClasses(c1, c2, sortByScope);
}

namespace
{
/** The number of generic arguments in \a text, which starts at its "<". */
long genericArgumentCount(const QCString &text)
{
  ArgumentList al;
  stringToArgumentList(text, &al);
  return static_cast<long>(al.count());
}
} // namespace

void GenericsSDict::insert(const QCString &key, ClassDef *cd)
{
  int i = key.find('<');
  if (i == -1) return;
  long count = genericArgumentCount(key.mid(static_cast<uint>(i)));
  // Leaving before the lookup means no collection is created without a class to put in it.
  if (count == 0) return;
  QCString baseName = key.left(static_cast<uint>(i));
  // "List<T>" and "List<K,V>" share the collection "List", under the counts 1 and 2.
  GenericsCollection *collection = m_dict.find(baseName);
  if (collection == nullptr)
  {
    collection = new GenericsCollection;
    m_dict.append(baseName, collection);
  }
  if (collection->find(count) == nullptr) collection->append(count, cd);
}

ClassDef *GenericsSDict::find(const QCString &key)
{
  int i = key.find('<');
  if (i == -1)
  {
    GenericsCollection *collection = m_dict.find(key);
    // A bare name carries no count to choose by, so with two or more generics of that name the
    // answer is null rather than an arbitrary one.
    return collection && collection->count() == 1 ? collection->at(0) : nullptr;
  }
  GenericsCollection *collection = m_dict.find(key.left(static_cast<uint>(i)));
  if (collection == nullptr) return nullptr;
  // Only the number of arguments matters, so "List<int>" finds the class registered as "List<T>".
  return collection->find(genericArgumentCount(key.mid(static_cast<uint>(i))));
}

// ---------------------------------------------------------------------------
// The class lists of a page

namespace
{
bool isAnonymous(const ClassDef *cd)
{
  return cd->name().find('@') != -1;
}

bool matches(const ClassDef *cd, const ClassDef::CompoundType *filter)
{
  return filter == nullptr || cd->compoundType() == *filter;
}

/** Whether the class list of a page has a row for \a cd. The summary bar asks the same
 *  question, so it links the list exactly when the list is written. */
bool listedInDeclaration(const ClassDef *cd, const ClassDef::CompoundType *filter)
{
  if (isAnonymous(cd) || cd->isExtension() || !matches(cd, filter)) return false;
  // This test comes before the linkable one, so a private class stays out even if it is linkable,
  // unless EXTRACT_PRIVATE is set.
  if (cd->protection() == Private && !Config_getBool("EXTRACT_PRIVATE")) return false;
  return cd->isLinkable() || (!Config_getBool("HIDE_UNDOC_CLASSES") &&
                              (!cd->isLocal() || Config_getBool("EXTRACT_LOCAL_CLASSES")));
}
} // namespace

bool ClassSDict::declVisible(const ClassDef::CompoundType *filter) const
{
  for (ClassDef *cd : *this)
    if (listedInDeclaration(cd, filter)) return true;
  return false;
}

void ClassSDict::writeDeclaration(OutputList &ol, const char *header, bool localNames,
                                  const ClassDef::CompoundType *filter)
{
  if (count() == 0) return;
  // Nothing in this loop sets the flag except writeDeclarationLink, which receives it on every
  // call; the list is closed only if some call turned it on.
  bool found = false;
  for (ClassDef *cd : *this)
    if (listedInDeclaration(cd, filter)) cd->writeDeclarationLink(ol, found, header, localNames);
  if (found) ol.endMemberList();
}

void ClassSDict::writeDocumentation(OutputList &ol, Definition *container)
{
  static const bool fortranOpt = Config_getBool("OPTIMIZE_FOR_FORTRAN");
  static const bool inlineGroupedClasses = Config_getBool("INLINE_GROUPED_CLASSES");
  static const bool inlineSimpleClasses = Config_getBool("INLINE_SIMPLE_STRUCTS");
  if ((!inlineGroupedClasses && !inlineSimpleClasses) || count() == 0) return;
  bool found = false;
  for (ClassDef *cd : *this)
  {
    if (isAnonymous(cd) || !cd->isLinkableInProject() || !cd->isEmbeddedInOuterScope()) continue;
    // With a null container this test is skipped, so grouped classes are written too.
    if (container && cd->partOfGroups()) continue; // documented on its group's page
    // The heading waits for the first class that passes the filters, so a list with none leaves no
    // empty section.
    if (!found)
    {
      ol.writeRuler();
      ol.startGroupHeader(0);
      ol.parseText(fortranOpt ? theTranslator->trTypeDocumentation()
                              : theTranslator->trClassDocumentation());
      ol.endGroupHeader(0);
      found = true;
    }
    cd->writeInlineDocumentation(ol);
  }
}
