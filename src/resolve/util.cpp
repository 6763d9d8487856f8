#include "util.h"

#include <cctype>

#include "arguments.h"
#include "outputgen.h"
#include "translator.h"

void linkifyText(const TextGeneratorIntf &out, Definition *, FileDef *, Definition *,
                 const char *text, bool, bool, bool keepSpaces, int)
{
  // not built yet: looks up each word and writes the ones that name documented symbols as
  // links, breaking long texts; until then the text is written as it stands
  out.writeString(text, keepSpaces);
}

void writeExample(OutputList &, ExampleSDict *)
{
  // not built yet: the translated list sentence with a link to each example's page
}

QCString getOverloadDocs()
{
  return theTranslator->trOverloadText();
}
