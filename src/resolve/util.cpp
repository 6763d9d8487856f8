/*
 * Fetches the overloaded-member text from theTranslator, which must already be installed.
 */
#include "util.h"

#include <cctype>

#include "arguments.h"
#include "outputgen.h"
#include "translator.h"

QCString getOverloadDocs()
{
  return theTranslator->trOverloadText();
}
