#include "memberindex.h"

#include "argmatch.h"
#include "arguments.h"
#include "filedef.h"
#include "memberdef.h"
#include "namehelpers.h"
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

namespace
{
bool isWord(const QCString &s)
{
  for (uint i = 0; i < s.length(); i++)
    if (!isIdChar(s.at(i))) return false;
  return true;
}

/** False when the comparison might move a name into this argument's type or its own name into
 *  the other type: that happens when " name" of one side ends the (const-stripped) type of the
 *  other, so a type ending in a space or in a word after a space, or a name that is not one
 *  word, keeps the list out of the index. */
bool argCannotBeRewritten(const Argument *a)
{
  if (!isWord(a->name)) return false;
  QCString t = a->type;
  stripIrrelevantConstVolatile(t);
  int end = (int)t.length();
  if (end > 0 && t.at((uint)end - 1) == ' ') return false;
  int k = end;
  while (k > 0 && isIdChar(t.at((uint)k - 1)))
    k--;
  return !(k < end && k > 0 && t.at((uint)k - 1) == ' ');
}

template <class CanType> std::string argSignature(const ArgumentList *al, CanType canTypeOf)
{
  if (al == nullptr || al->count() == 0 || isVoidOnly(al)) return std::string();
  std::string sig = std::to_string(al->count());
  for (uint i = 0; i < al->count(); i++)
  {
    const Argument *a = al->at(i);
    if (!argCannotBeRewritten(a)) return std::string();
    QCString ct = canTypeOf(a);
    if (ct.isEmpty()) return std::string();
    sig += '\x1f';
    sig += ct.data();
  }
  return sig;
}
} // namespace

std::string memberArgSignature(const ArgumentList *al)
{
  return argSignature(al, [](const Argument *a) { return a->canType; });
}

std::string entryArgSignature(const ArgumentList *al, Definition *scope, FileDef *fs)
{
  return argSignature(
      al, [scope, fs](const Argument *a)
      { return a->canType.isEmpty() ? extractCanonicalArgType(scope, fs, a) : a->canType; });
}

std::string signatureKey(const std::string &place, const std::string &signature)
{
  return place + '\x1e' + signature;
}

std::vector<QCString> argumentTexts(const ArgumentList *al)
{
  std::vector<QCString> texts;
  if (al)
    for (uint i = 0; i < al->count(); i++)
    {
      texts.push_back(al->at(i)->type);
      texts.push_back(al->at(i)->name);
    }
  return texts;
}
