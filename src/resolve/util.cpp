#include "util.h"

int computeQualifiedIndex(const QCString &name)
{
  int i = name.find('<');
  return i == -1 ? name.findRev("::") : name.findRev("::", i);
}

PageDef *addRelatedPage(const char *, const QCString &, const QCString &, const SectionInfoList *,
                        const char *, int, const std::vector<ListItemInfo> *, GroupDef *,
                        TagInfo *, SrcLangExt)
{
  // not built yet: creates or extends the related page of that name with the text
  return nullptr;
}

ClassDef *getClass(const char *)
{
  // not built yet: lookup of the full name in the global class dictionary
  return nullptr;
}
