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

private:
  struct Parts
  {
    uint indexed = 0;
    const MemberDef *first = nullptr;
    const MemberDef *last = nullptr;
    std::unordered_map<Key, std::vector<uint>, Hash> byKey;
  };

  const Parts &update(const MemberName *mn)
  {
    Parts &parts = m_names[mn];
    // members were removed, inserted in front or reordered: index the list again
    if (parts.indexed > mn->count() ||
        (parts.indexed > 0 &&
         (mn->first() != parts.first || mn->at(parts.indexed - 1) != parts.last)))
      parts = Parts();
    for (uint pos = parts.indexed; pos < mn->count(); pos++)
      parts.byKey[m_keyOf(mn->at(pos))].push_back(pos);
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

#endif
