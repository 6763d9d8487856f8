/*
 * Copies argument lists and moves them to and from temporary storage. The stored form is a bare
 * sequence of values without field names, so unmarshal() must read in exactly the order in which
 * marshal() writes; a field added to one needs the same place in the other. A missing list and an
 * empty one stay distinct on both paths.
 */
#include "arguments.h"

#include <algorithm>

#include "marshal.h"
#include "store.h"

std::unique_ptr<ArgumentList> ArgumentList::deepCopy() const
{
  // The Argument copies start with an empty canType, whereas a trip through marshal() and
  // unmarshal() carries canType along.
  auto result = std::make_unique<ArgumentList>();
  result->reserve(size());
  for (const auto &a : *this)
    result->append(std::make_unique<Argument>(*a));
  result->constSpecifier = constSpecifier;
  result->volatileSpecifier = volatileSpecifier;
  result->pureSpecifier = pureSpecifier;
  result->refQualifier = refQualifier;
  result->trailingReturnType = trailingReturnType;
  result->requiresClause = requiresClause;
  return result;
}

bool ArgumentList::hasDocumentation() const
{
  return std::any_of(begin(), end(), [](const auto &a) { return a->hasDocumentation(); });
}

void ArgumentList::marshal(StorageIntf *s, const ArgumentList *argList)
{
  if (!argList)
  {
    marshalUInt(s, NULL_LIST);
    return;
  }
  if (argList->count() >= MAX_STORED_COUNT) corruptTempStore(); // could not be read back
  marshalUInt(s, argList->count());
  for (const auto &a : *argList)
  {
    marshalQCString(s, a->attrib);
    marshalQCString(s, a->type);
    marshalQCString(s, a->canType);
    marshalQCString(s, a->name);
    marshalQCString(s, a->array);
    marshalQCString(s, a->defval);
    marshalQCString(s, a->docs);
  }
  marshalBool(s, argList->constSpecifier);
  marshalBool(s, argList->volatileSpecifier);
  marshalBool(s, argList->pureSpecifier);
  marshalQCString(s, argList->trailingReturnType);
  marshalQCString(s, argList->requiresClause);
  marshalQCString(s, argList->refQualifier);
}

std::unique_ptr<ArgumentList> ArgumentList::unmarshal(StorageIntf *s)
{
  uint count = unmarshalCount(s);
  // NULL_LIST stands in the place of the count and nothing follows it, so reading on would consume
  // the values of the next stored item.
  if (count == NULL_LIST) return nullptr;
  auto result = std::make_unique<ArgumentList>();
  result->reserve(count);
  for (uint i = 0; i < count; i++)
  {
    auto a = std::make_unique<Argument>();
    a->attrib = unmarshalQCString(s);
    a->type = unmarshalQCString(s);
    a->canType = unmarshalQCString(s);
    a->name = unmarshalQCString(s);
    a->array = unmarshalQCString(s);
    a->defval = unmarshalQCString(s);
    a->docs = unmarshalQCString(s);
    result->append(std::move(a));
  }
  result->constSpecifier = unmarshalBool(s);
  result->volatileSpecifier = unmarshalBool(s);
  result->pureSpecifier = unmarshalBool(s);
  result->trailingReturnType = unmarshalQCString(s);
  result->requiresClause = unmarshalQCString(s);
  result->refQualifier = unmarshalQCString(s);
  return result;
}

std::unique_ptr<ArgumentLists> copyArgumentLists(const ArgumentLists &lists)
{
  // Null entries stay null and keep their position, so entry i of the copy still matches entry i
  // of the source.
  auto result = std::make_unique<ArgumentLists>();
  result->reserve(lists.size());
  for (const auto &al : lists)
    result->push_back(al ? al->deepCopy() : nullptr);
  return result;
}
