#include "util.h"

#include <cctype>

#include "arguments.h"
#include "outputgen.h"
#include "translator.h"

PageDef *addRelatedPage(const char *, const QCString &, const QCString &, const SectionInfoList *,
                        const char *, int, const std::vector<ListItemInfo> *, GroupDef *, TagInfo *,
                        SrcLangExt)
{
  // not built yet: creates or extends the related page of that name with the text
  return nullptr;
}

QCString getOverloadDocs()
{
  return theTranslator->trOverloadText();
}
