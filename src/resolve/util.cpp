#include "util.h"

#include <cctype>

#include "arguments.h"
#include "outputgen.h"
#include "translator.h"

static QCString withoutBlanks(const QCString &s)
{
  QCString r;
  for (const char *p = s.data(); p && *p; ++p)
    if (!isspace(static_cast<unsigned char>(*p))) r += *p;
  return r;
}

static bool isVoidList(const ArgumentList *al)
{
  return al->count() == 1 && withoutBlanks(al->getFirst()->type) == "void" &&
         al->getFirst()->name.isEmpty();
}

bool matchArguments2(Definition *, FileDef *, ArgumentList *srcAl, Definition *, FileDef *,
                     ArgumentList *dstAl, bool checkCV)
{
  // not built yet: the canonical form of each type in its own scope and file (typedefs,
  // using directives, namespace aliases); until then the written types are compared
  // with their blanks removed
  if (srcAl == nullptr || dstAl == nullptr) return srcAl == dstAl;
  uint srcCount = isVoidList(srcAl) ? 0 : srcAl->count();
  uint dstCount = isVoidList(dstAl) ? 0 : dstAl->count();
  if (srcCount != dstCount) return false;
  if (checkCV && (srcAl->constSpecifier != dstAl->constSpecifier ||
                  srcAl->volatileSpecifier != dstAl->volatileSpecifier))
    return false;
  for (uint i = 0; i < srcCount; i++)
  {
    if (withoutBlanks(srcAl->at(i)->type + srcAl->at(i)->array) !=
        withoutBlanks(dstAl->at(i)->type + dstAl->at(i)->array))
      return false;
  }
  return true;
}

PageDef *addRelatedPage(const char *, const QCString &, const QCString &, const SectionInfoList *,
                        const char *, int, const std::vector<ListItemInfo> *, GroupDef *, TagInfo *,
                        SrcLangExt)
{
  // not built yet: creates or extends the related page of that name with the text
  return nullptr;
}

QCString stripAnonymousNamespaceScope(const QCString &s)
{
  // not built yet: drops the leading anonymous-namespace scopes of a qualified name
  return s;
}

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
