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

/** The text with the spacing of a type or declaration normalised. */
QCString removeRedundantWhiteSpace(const QCString &s);

/** True when the two argument lists denote the same signature, each type taken in its own
 *  scope and file; "void" equals an empty list; with \a checkCV const and volatile must agree. */
bool matchArguments2(Definition *srcScope, FileDef *srcFileScope, ArgumentList *srcAl,
                     Definition *dstScope, FileDef *dstFileScope, ArgumentList *dstAl,
                     bool checkCV);

/** \a name with each formal template parameter name replaced by the matching actual argument. */
QCString substituteTemplateArgumentsInString(const QCString &name, const ArgumentList *formalArgs,
                                             const ArgumentList *actualArgs);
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

/** The qualified name without its leading anonymous-namespace scopes. */
QCString stripAnonymousNamespaceScope(const QCString &s);

#endif
