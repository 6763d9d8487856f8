#include "languageshape.h"

#include "namehelpers.h"

QCString markerList(int numEntries, const char *finalSeparator)
{
  QCString result;
  for (int i = 0; i < numEntries; i++)
  {
    result += generateMarker(i);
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
