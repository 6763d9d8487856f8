#include "memberindex.h"

#include "arguments.h"
#include "filedef.h"
#include "memberdef.h"
#include "namespacedef.h"

std::vector<MemberDef *> allMembers(const MemberName *mn)
{
  std::vector<MemberDef *> result;
  result.reserve(mn->count());
  for (MemberDef *md : *mn)
    result.push_back(md);
  return result;
}

std::string placeKey(const QCString &nsName, const QCString &filePath)
{
  if (!nsName.isEmpty()) return "n:" + std::string(nsName.data());
  return "f:" + std::string(filePath.isEmpty() ? "" : filePath.data());
}

std::string memberPlaceKey(const MemberDef *md)
{
  if (NamespaceDef *nd = md->getNamespaceDef())
    if (!nd->name().isEmpty()) return placeKey(nd->name(), QCString());
  FileDef *fd = md->getFileDef();
  return placeKey(QCString(), fd ? fd->absFilePath() : QCString());
}

std::string memberNamespaceKey(const MemberDef *md)
{
  NamespaceDef *nd = md->getNamespaceDef();
  return nd && !nd->name().isEmpty() ? std::string(nd->name().data()) : std::string();
}

namespace
{
bool isVoidOnly(const ArgumentList *al)
{
  return al->count() == 1 && al->getFirst()->type.stripWhiteSpace() == "void";
}
} // namespace

bool mayMatchArguments(const ArgumentList *a, const ArgumentList *b)
{
  if (a == nullptr || b == nullptr) return a == b;
  if (a->count() == b->count()) return true;
  // "f()" matches "f(void)"
  return (a->count() == 0 && isVoidOnly(b)) || (b->count() == 0 && isVoidOnly(a));
}
