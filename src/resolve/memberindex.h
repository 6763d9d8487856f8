#ifndef MEMBERINDEX_H
#define MEMBERINDEX_H

// An index of the members of each name by a key such as the class, namespace or file they live
// in, so that a pass meeting an entry looks only at the members that can match it instead of
// every member of that name (names like "size" or "operator=" have thousands).

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "membername.h"

class ArgumentList;
class Definition;
class FileDef;

/** Splits the list of each `MemberName` by the key \a keyOf gives a member; every part keeps
 *  list order, so the first member of a part that passes a test is the first of the whole list
 *  that would have passed it (given the test fails for every member outside the part).
 *
 *  The index follows a list that grows at its end, so a pass may add members while it looks
 *  members up; a list that lost members or got some in front is indexed again. A list sorted
 *  meanwhile, or a member whose key changed, goes unnoticed: keep one index for the length of
 *  one pass, in which members get their place before they join their name's list. */
template <class Key, class Hash = std::hash<Key>> class MemberIndex
{
public:
  using KeyOf = std::function<Key(const MemberDef *)>;

  explicit MemberIndex(KeyOf keyOf) : m_keyOf(std::move(keyOf)) {}

  /** The members of \a mn whose key is \a key, in list order. */
  std::vector<MemberDef *> find(const MemberName *mn, const Key &key)
  {
    std::vector<MemberDef *> result;
    if (mn == nullptr) return result;
    const Parts &parts = update(mn);
    auto it = parts.byKey.find(key);
    if (it == parts.byKey.end()) return result;
    result.reserve(it->second.size());
    for (uint pos : it->second)
      result.push_back(mn->at(pos));
    return result;
  }

  /** How many members of \a mn have the key \a key. */
  size_t count(const MemberName *mn, const Key &key)
  {
    if (mn == nullptr) return 0;
    const Parts &parts = update(mn);
    auto it = parts.byKey.find(key);
    return it == parts.byKey.end() ? 0 : it->second.size();
  }

  /** The members of \a mn whose key is any of \a keys, in list order, each once. */
  std::vector<MemberDef *> findAny(const MemberName *mn, const std::vector<Key> &keys)
  {
    std::vector<MemberDef *> result;
    if (mn == nullptr) return result;
    const Parts &parts = update(mn);
    std::vector<uint> positions;
    std::vector<const std::vector<uint> *> seen;
    for (const Key &key : keys)
    {
      auto it = parts.byKey.find(key);
      if (it == parts.byKey.end()) continue;
      if (std::find(seen.begin(), seen.end(), &it->second) != seen.end()) continue;
      seen.push_back(&it->second);
      positions.insert(positions.end(), it->second.begin(), it->second.end());
    }
    if (seen.size() > 1) std::sort(positions.begin(), positions.end());
    result.reserve(positions.size());
    for (uint pos : positions)
      result.push_back(mn->at(pos));
    return result;
  }

  /** Files \a md of \a mn again under the key it has now: call it after a pass changed what
   *  the key is made of for a member it met. Nothing happens while \a mn or \a md is not
   *  indexed yet. */
  void refresh(const MemberName *mn, const MemberDef *md)
  {
    // a list not indexed yet gets every key from the state it has when it is
    if (mn == nullptr || m_names.find(mn) == m_names.end()) return;
    Parts &parts = update(mn);
    auto at = parts.keyOfPos.find(md);
    if (at == parts.keyOfPos.end()) return;
    Key key = m_keyOf(md);
    if (key == at->second.second) return;
    uint pos = at->second.first;
    std::vector<uint> &from = parts.byKey[at->second.second];
    from.erase(std::lower_bound(from.begin(), from.end(), pos));
    std::vector<uint> &to = parts.byKey[key];
    to.insert(std::lower_bound(to.begin(), to.end(), pos), pos);
    at->second.second = std::move(key);
  }

private:
  struct Parts
  {
    uint indexed = 0;
    const MemberDef *first = nullptr;
    const MemberDef *last = nullptr;
    std::unordered_map<Key, std::vector<uint>, Hash> byKey;
    // where each member sits and under which key, for refresh
    std::unordered_map<const MemberDef *, std::pair<uint, Key>> keyOfPos;
  };

  Parts &update(const MemberName *mn)
  {
    Parts &parts = m_names[mn];
    // members were removed, inserted in front or reordered: index the list again
    if (parts.indexed > mn->count() ||
        (parts.indexed > 0 &&
         (mn->first() != parts.first || mn->at(parts.indexed - 1) != parts.last)))
      parts = Parts();
    for (uint pos = parts.indexed; pos < mn->count(); pos++)
    {
      const MemberDef *md = mn->at(pos);
      Key key = m_keyOf(md);
      parts.byKey[key].push_back(pos);
      parts.keyOfPos[md] = {pos, std::move(key)};
    }
    parts.indexed = mn->count();
    parts.first = mn->first();
    parts.last = mn->last();
    return parts;
  }

  KeyOf m_keyOf;
  std::unordered_map<const MemberName *, Parts> m_names;
};

/** Every member of \a mn, in list order: the candidates when no index is at hand. */
std::vector<MemberDef *> allMembers(const MemberName *mn);

/** Where a member lives, as a key: its namespace's name, or when it has none the absolute path
 *  of its file (empty when it has neither). Namespaces and files never share a key. */
std::string memberPlaceKey(const MemberDef *md);

/** The key of the namespace named \a nsName, or when that is empty, of the file \a filePath
 *  outside any namespace. */
std::string placeKey(const QCString &nsName, const QCString &filePath);

/** The name of a member's namespace, empty when it has none. */
std::string memberNamespaceKey(const MemberDef *md);

/** False only when `matchArguments2` would reject the two lists at once for their lengths,
 *  before it looks at (and settles the canonical types of) any argument: a cheap test to run
 *  before it. */
bool mayMatchArguments(const ArgumentList *a, const ArgumentList *b);

/** A text that two argument lists share whenever `matchArguments2` (without the const test)
 *  would find them equal: the argument count and each argument's canonical type. Empty when no
 *  such text can be given without running the comparison: a list with no arguments or only
 *  "void", an argument whose canonical type is not settled yet, or one that the comparison may
 *  rewrite against another list (an argument name that may be the last word of the other type).
 *  A member with an empty signature must be compared with every entry. */
std::string memberArgSignature(const ArgumentList *al);

/** The same text for an entry's list as the comparison in the scope \a scope and file \a fs
 *  would see it: a canonical type not settled yet is worked out here (and not kept). */
std::string entryArgSignature(const ArgumentList *al, Definition *scope, FileDef *fs);

/** The type and name of each argument of \a al, to notice that a comparison rewrote them. */
std::vector<QCString> argumentTexts(const ArgumentList *al);

/** A member key of place \a place and signature \a signature. */
std::string signatureKey(const std::string &place, const std::string &signature);

#endif
