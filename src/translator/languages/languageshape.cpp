/*
 * Gives the language classes their shared word picking and joining: the caller supplies stems,
 * endings or tables, and an index outside a table yields an empty string.
 */
#include "languageshape.h"

#include "namehelpers.h"

QCString markerList(int numEntries, const char *finalSeparator)
{
  QCString result;
  for (int i = 0; i < numEntries; i++)
  {
    result += generateMarker(i);
    // With 3 entries, i = 0 adds ", ", i = 1 adds the final separator and i = 2 adds nothing; a
    // single entry gets no separator.
    if (i < numEntries - 2)
      result += ", ";
    else if (i == numEntries - 2)
      result += finalSeparator;
  }
  return result;
}

QCString nounForm(bool first_capital, bool singular, const char *capitalStem, const char *lowerStem,
                  const char *singularEnding, const char *pluralEnding)
{
  QCString result(first_capital ? capitalStem : lowerStem);
  result += singular ? singularEnding : pluralEnding;
  return result;
}

const char *compoundKindWord(CompoundType compType, const char *const words[7])
{
  // The kind's value is the index, so tables must follow the enum order.
  const int kind = compType;
  return kind >= CompoundKind::Class && kind <= CompoundKind::Exception ? words[kind] : "";
}

const char *dayName(const char *const days[7], int dayOfWeek)
{
  return dayOfWeek >= 1 && dayOfWeek <= 7 ? days[dayOfWeek - 1] : "";
}

const char *monthName(const char *const months[12], int month)
{
  return month >= 1 && month <= 12 ? months[month - 1] : "";
}
