#ifndef UTIL_H
#define UTIL_H

#include <vector>

#include "namehelpers.h"
#include "qcstring.h"
#include "types.h"

class ArgumentList;
class ClassDef;
class Definition;
class FileDef;
class FileNameDict;
class PageDef;
class GroupDef;
class SectionInfoList;
struct TagInfo;
struct ListItemInfo;

/** The position of the last "::" that lies before the first "<" of \a name, or -1. */
int computeQualifiedIndex(const QCString &name);

/** Creates (or extends) the related page \a name with the documentation text \a doc. */
PageDef *addRelatedPage(const char *name, const QCString &ptitle, const QCString &doc,
                        const SectionInfoList *anchors, const char *fileName, int startLine,
                        const std::vector<ListItemInfo> *sli, GroupDef *gd = nullptr,
                        TagInfo *tagInfo = nullptr, SrcLangExt lang = SrcLangExt_Unknown);

/** The class of that full name, or null. */
ClassDef *getClass(const char *key);

#endif
