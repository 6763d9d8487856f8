#include "defargs.h"

#include "arguments.h"

void stringToArgumentList(const char *, ArgumentList *, QCString *)
{
  // not built yet: the argument-list parser (types, names, array parts, defaults,
  // const/volatile/pure qualifiers, trailing return type); until then the list stays empty
}
