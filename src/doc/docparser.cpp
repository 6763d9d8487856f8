#include "docparser.h"

#include "doctokenizer.h"

DocRoot *validatingParseDoc(const char *, int, Definition *, MemberDef *, const char *, bool, bool,
                            const char *, bool, bool)
{
  return nullptr; // not built yet: the markup parser
}

DocRoot *validatingParseText(const char *)
{
  return nullptr; // not built yet: the markup parser
}

void docFindSections(const char *input, Definition *d, MemberGroup *mg, const char *fileName)
{
  doctokenizerYYFindSections(input, d, mg, fileName);
}
