#ifndef QCACHE_H
#define QCACHE_H

#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "qcstring.h"

/** A cost-bounded cache that owns its items and drops the least recently used.
 *
 *  Each item has a cost (1 by default); the sum of the costs never exceeds
 *  maxCost(). Memory grows with the items actually inserted, never with the
 *  maximum: a cache sized for millions of entries costs nothing up front.
 *  Keys are copied and compared with case.
 */
template <class T> class QCache
{
public:
  /** \a size only hints at the expected number of entries. */
  explicit QCache(int maxCost = 100, int size = 17) : m_maxCost(maxCost < 0 ? 0 : maxCost)
  {
    (void)size;
  }
  QCache(const QCache &) = delete;
  QCache &operator=(const QCache &) = delete;

  int maxCost() const { return m_maxCost; }
  int totalCost() const { return m_totalCost; }
  uint count() const { return (uint)m_entries.size(); }
  bool isEmpty() const { return m_entries.empty(); }
  /** Number of find() calls that found their key, and that did not. */
  long hits() const { return m_hits; }
  long misses() const { return m_misses; }

  /** Lowers or raises the maximum; items are dropped until the total fits. */
  void setMaxCost(int maxCost)
  {
    m_maxCost = maxCost < 0 ? 0 : maxCost;
    makeRoom(0);
  }

  /** Stores \a item under \a key as the most recently used entry, dropping
   *  least recently used entries until it fits; an older entry under the same
   *  key is replaced. The cache takes the item in every case: when \a cost
   *  exceeds maxCost() the item is refused, freed at once, and false returned.
   *  A null item is refused too (find() could not tell it from a miss). */
  bool insert(const char *key, std::unique_ptr<T> item, int cost = 1)
  {
    if (cost < 0) cost = 0;
    if (!item || cost > m_maxCost) return false; // a refused item is freed on return
    remove(key);
    makeRoom(cost);
    auto [it, inserted] = m_index.emplace(std::string(key ? key : ""), m_entries.end());
    (void)inserted;
    m_entries.push_front(Entry{&it->first, std::move(item), cost});
    it->second = m_entries.begin();
    m_totalCost += cost;
    return true;
  }

  /** The item under \a key, or null. With \a ref the entry becomes the most
   *  recently used. Counts a hit or a miss. */
  T *find(const char *key, bool ref = true) { return find(std::string_view(key ? key : ""), ref); }
  /** As find(const char *), for a caller that holds the key as a string already. */
  T *find(const std::string &key, bool ref = true) { return find(std::string_view(key), ref); }
  T *find(std::string_view key, bool ref = true)
  {
    auto it = m_index.find(key);
    if (it == m_index.end())
    {
      m_misses++;
      return nullptr;
    }
    m_hits++;
    if (ref) m_entries.splice(m_entries.begin(), m_entries, it->second);
    return it->second->item.get();
  }

  /** Deletes the entry under \a key; false when there is none. */
  bool remove(const char *key)
  {
    auto it = m_index.find(std::string_view(key ? key : ""));
    if (it == m_index.end()) return false;
    erase(it);
    return true;
  }

  /** Hands the item under \a key to the caller (null when absent). */
  std::unique_ptr<T> take(const char *key)
  {
    auto it = m_index.find(std::string_view(key ? key : ""));
    if (it == m_index.end()) return nullptr;
    std::unique_ptr<T> item = std::move(it->second->item);
    erase(it);
    return item;
  }

  /** Deletes every entry for which \a pred(key, item) is true; returns how many. */
  template <class Pred> int removeIf(Pred pred)
  {
    int removed = 0;
    for (auto e = m_entries.begin(); e != m_entries.end();)
    {
      auto next = std::next(e);
      if (pred(QCString(e->key->c_str()), *e->item))
      {
        erase(m_index.find(*e->key));
        removed++;
      }
      e = next;
    }
    return removed;
  }

  void clear()
  {
    m_entries.clear();
    m_index.clear();
    m_totalCost = 0;
  }

private:
  struct Entry
  {
    const std::string *key; // points at the key held by m_index
    std::unique_ptr<T> item;
    int cost;
  };
  using EntryList = std::list<Entry>;
  // Lookups hash the caller's characters in place: no key string is built per find.
  struct KeyHash
  {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return qHashBytes(s.data(), s.size()); }
  };
  struct KeyEqual
  {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return a == b; }
  };
  using Index = std::unordered_map<std::string, typename EntryList::iterator, KeyHash, KeyEqual>;

  void erase(typename Index::iterator it)
  {
    m_totalCost -= it->second->cost;
    m_entries.erase(it->second);
    m_index.erase(it);
  }

  void makeRoom(int cost)
  {
    while (!m_entries.empty() && m_totalCost + cost > m_maxCost)
      erase(m_index.find(*m_entries.back().key));
  }

  EntryList m_entries; // most recently used first
  Index m_index;
  int m_maxCost;
  int m_totalCost = 0;
  long m_hits = 0;
  long m_misses = 0;
};

#endif
