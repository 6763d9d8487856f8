#ifndef SORTDICT_H
#define SORTDICT_H

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "qcstring.h"

/** \file
 *  Ordered containers of element pointers.
 *
 *  The list always defines the order (insertion order, or the order of the
 *  container's virtual compareItems() after sort()/inSort()); a hash only
 *  indexes, so walking a container never depends on hash order and output is
 *  the same on every run. With auto-delete on, the container owns its elements
 *  and deletes them on remove, clear and destruction.
 */

namespace sortdict_detail
{

/** A stamp for a container that has just changed: no two changes anywhere in the run get
 *  the same one, so an index built over a container can tell whether it is still current. */
inline uint64_t nextGeneration()
{
  static std::atomic<uint64_t> counter{0};
  return counter.fetch_add(1, std::memory_order_relaxed) + 1;
}

template <class T> inline void destroy(T *p)
{
  // SDict<void> is used as a set of keys; its elements are never deleted.
  if constexpr (!std::is_void_v<T>)
  {
    delete p;
  }
  else
  {
    (void)p;
  }
}

/** Forward iterator that yields the element pointer of each node. */
template <class Node, class T> class ItemIterator
{
public:
  using It = typename std::vector<Node>::const_iterator;
  explicit ItemIterator(It it) : m_it(it) {}
  T *operator*() const { return m_it->item; }
  ItemIterator &operator++()
  {
    ++m_it;
    return *this;
  }
  bool operator==(const ItemIterator &o) const { return m_it == o.m_it; }
  bool operator!=(const ItemIterator &o) const { return m_it != o.m_it; }

private:
  It m_it;
};

/** Index of the first node e with cmp(e, d) >= 0, or the size when there is none.
 *  When the nodes are known to be in cmp order (only inSort and sort have ordered them)
 *  this is a binary search, so inserting n elements one by one costs n log n comparisons;
 *  a list that got elements by append or prepend as well is scanned from the front, as a
 *  binary search there could pick a later place than the first such element. */
template <class Node, class T, class Cmp>
size_t sortedPosition(const std::vector<Node> &v, const T *d, Cmp cmp, bool inOrder)
{
  auto notSmaller = [&](const Node &n) { return cmp(n.item, d) >= 0; };
  auto it = inOrder ? std::partition_point(v.begin(), v.end(),
                                           [&](const Node &n) { return !notSmaller(n); })
                    : std::find_if(v.begin(), v.end(), notSmaller);
  return (size_t)(it - v.begin());
}

template <class Node, class Cmp> void sortNodes(std::vector<Node> &v, Cmp cmp)
{
  std::stable_sort(v.begin(), v.end(),
                   [&cmp](const Node &a, const Node &b) { return cmp(a.item, b.item) < 0; });
}

/** Hash and equality of text keys that take a std::string_view, so that a lookup hashes
 *  the caller's characters in place instead of copying them into a std::string first.
 *  When \a fold is set, ASCII letters compare without case; stored keys are already
 *  folded, so both sides may be folded on the fly. */
struct TextKeyHash
{
  using is_transparent = void;
  bool fold = false;
  size_t operator()(std::string_view s) const
  {
    if (!fold) return qHashBytes(s.data(), s.size());
    size_t h = 14695981039346656037ull;
    for (char c : s)
    {
      if (c >= 'A' && c <= 'Z') c = (char)(c - 'A' + 'a');
      h = (h ^ (unsigned char)c) * 1099511628211ull;
    }
    return h;
  }
};
struct TextKeyEqual
{
  using is_transparent = void;
  bool fold = false;
  bool operator()(std::string_view a, std::string_view b) const
  {
    if (!fold || a.size() != b.size()) return a == b;
    for (size_t i = 0; i < a.size(); i++)
    {
      char x = a[i], y = b[i];
      if (x >= 'A' && x <= 'Z') x = (char)(x - 'A' + 'a');
      if (y >= 'A' && y <= 'Z') y = (char)(y - 'A' + 'a');
      if (x != y) return false;
    }
    return true;
  }
};

} // namespace sortdict_detail

//---------------------------------------------------------------------------

/** A list of element pointers ordered by insertion or by compareItems().
 *
 *  Derive from it and override compareItems() to give the list an order for
 *  sort() and inSort(). Removal is by identity. Not copyable: it may own its
 *  elements.
 */
template <class T> class SList
{
  struct Node
  {
    T *item;
  };

public:
  SList() = default;
  SList(const SList &) = delete;
  SList &operator=(const SList &) = delete;
  virtual ~SList() { clear(); }

  void setAutoDelete(bool b) { m_autoDelete = b; }
  bool autoDelete() const { return m_autoDelete; }

  uint count() const { return (uint)m_nodes.size(); }
  bool isEmpty() const { return m_nodes.empty(); }

  /** Changes whenever elements are added or removed or their order changes; never the
   *  same for two changes, even of different containers. 0 for one never changed. */
  uint64_t generation() const { return m_generation; }

  void append(T *d)
  {
    m_inOrder = m_nodes.empty();
    m_nodes.push_back({d});
    touch();
  }
  void prepend(T *d)
  {
    m_inOrder = m_nodes.empty();
    m_nodes.insert(m_nodes.begin(), {d});
    touch();
  }
  /** Inserts at position \a i; false (and nothing inserted) when \a i > count(). */
  bool insert(uint i, T *d)
  {
    if (i > m_nodes.size()) return false;
    m_inOrder = m_nodes.empty();
    m_nodes.insert(m_nodes.begin() + i, {d});
    touch();
    return true;
  }
  /** Inserts before the first element e with compareItems(e, d) >= 0. */
  void inSort(T *d)
  {
    size_t pos = sortdict_detail::sortedPosition(m_nodes, d, cmpFn(), m_inOrder);
    m_nodes.insert(m_nodes.begin() + pos, {d});
    touch();
  }

  T *at(uint i) const { return i < m_nodes.size() ? m_nodes[i].item : nullptr; }
  T *first() const { return m_nodes.empty() ? nullptr : m_nodes.front().item; }
  T *last() const { return m_nodes.empty() ? nullptr : m_nodes.back().item; }

  /** Position of \a d itself (by identity), or -1. */
  int findRef(const T *d) const
  {
    for (size_t i = 0; i < m_nodes.size(); i++)
      if (m_nodes[i].item == d) return (int)i;
    return -1;
  }
  bool containsRef(const T *d) const { return findRef(d) != -1; }

  /** Unlinks \a d itself (deleting it under auto-delete); false when absent. */
  bool removeRef(const T *d)
  {
    int i = findRef(d);
    return i != -1 && remove((uint)i);
  }
  bool remove(uint i)
  {
    if (i >= m_nodes.size()) return false;
    T *d = take(i);
    if (m_autoDelete) sortdict_detail::destroy(d);
    return true;
  }
  /** Unlinks the element at \a i and hands it to the caller. */
  T *take(uint i)
  {
    if (i >= m_nodes.size()) return nullptr;
    T *d = m_nodes[i].item;
    m_nodes.erase(m_nodes.begin() + i);
    touch();
    return d;
  }
  bool takeRef(const T *d)
  {
    int i = findRef(d);
    if (i == -1) return false;
    m_nodes.erase(m_nodes.begin() + i);
    touch();
    return true;
  }

  void clear()
  {
    std::vector<Node> nodes;
    nodes.swap(m_nodes); // elements' destructors may look at the list
    m_inOrder = true;
    touch();
    if (m_autoDelete)
      for (auto &n : nodes)
        sortdict_detail::destroy(n.item);
  }

  /** Sorts by compareItems(); elements that compare equal keep their order. */
  void sort()
  {
    sortdict_detail::sortNodes(m_nodes, cmpFn());
    m_inOrder = true;
    touch();
  }

  /** The order of the list: negative, 0 or positive. The default only tells
   *  identity (0 for the same element, 1 otherwise). */
  virtual int compareItems(const T *item1, const T *item2) const { return item1 == item2 ? 0 : 1; }

  using const_iterator = sortdict_detail::ItemIterator<Node, T>;
  const_iterator begin() const { return const_iterator(m_nodes.begin()); }
  const_iterator end() const { return const_iterator(m_nodes.end()); }

  /** Position-based walk; safe against appends during the walk. */
  class Iterator
  {
  public:
    explicit Iterator(const SList &l) : m_list(&l) {}
    virtual ~Iterator() = default;
    T *toFirst()
    {
      m_index = 0;
      return current();
    }
    T *toLast()
    {
      m_index = (long)m_list->count() - 1;
      return current();
    }
    T *current() const
    {
      return m_index >= 0 && m_index < (long)m_list->count() ? m_list->at((uint)m_index) : nullptr;
    }
    T *operator++()
    {
      if (m_index < (long)m_list->count()) m_index++;
      return current();
    }
    T *operator--()
    {
      if (m_index >= 0) m_index--;
      return current();
    }

  private:
    const SList *m_list;
    long m_index = 0;
  };

private:
  auto cmpFn() const
  {
    return [this](const T *a, const T *b) { return compareItems(a, b); };
  }
  void touch() { m_generation = sortdict_detail::nextGeneration(); }
  std::vector<Node> m_nodes;
  bool m_autoDelete = false;
  bool m_inOrder = true; // only inSort and sort have placed the elements
  uint64_t m_generation = 0;
};

//---------------------------------------------------------------------------

/** Common body of SDict (text keys) and SIntDict (integer keys).
 *
 *  Duplicate keys are allowed: find() gives the element inserted last under a
 *  key and remove() takes that one. The list order is insertion order unless
 *  sort() or inSort() is used; both go through the virtual compareItems().
 */
template <class K, class T> class OrderedDict
{
protected:
  static constexpr bool kIntKeys = std::is_integral_v<K>;
  using HashKey = std::conditional_t<kIntKeys, K, std::string>;
  // Text keys are passed as plain pointers so that a lookup copies nothing.
  using KeyArg = std::conditional_t<kIntKeys, K, const char *>;
  struct Node
  {
    K key;
    T *item;
  };

public:
  OrderedDict(const OrderedDict &) = delete;
  OrderedDict &operator=(const OrderedDict &) = delete;
  virtual ~OrderedDict() { clear(); }

  void setAutoDelete(bool b) { m_autoDelete = b; }
  bool autoDelete() const { return m_autoDelete; }
  uint count() const { return (uint)m_list.size(); }
  bool isEmpty() const { return m_list.empty(); }
  /** Changes whenever elements are added or removed or their order changes; never the
   *  same for two changes, even of different containers. 0 for one never changed. */
  uint64_t generation() const { return m_generation; }

  void append(KeyArg key, T *d)
  {
    m_inOrder = m_list.empty();
    insertNode(m_list.size(), key, d);
  }
  void prepend(KeyArg key, T *d)
  {
    m_inOrder = m_list.empty();
    insertNode(0, key, d);
  }
  /** Inserts at list position \a i (clamped to the end). */
  void insertAt(uint i, KeyArg key, T *d)
  {
    m_inOrder = m_list.empty();
    insertNode(std::min<size_t>(i, m_list.size()), key, d);
  }
  /** Inserts before the first element e with compareItems(e, d) >= 0. */
  void inSort(KeyArg key, T *d)
  {
    insertNode(sortdict_detail::sortedPosition(m_list, d, cmpFn(), m_inOrder), key, d);
  }

  /** Removes the element find(key) gives, that very element (deleting it
   *  under auto-delete); false when the key is absent. */
  bool remove(KeyArg key)
  {
    bool found = false;
    T *d = takeItem(key, found);
    if (found && m_autoDelete) sortdict_detail::destroy(d);
    return found;
  }
  /** As remove() but hands the element to the caller instead of deleting it. */
  T *take(KeyArg key)
  {
    bool found = false;
    return takeItem(key, found);
  }

  T *find(KeyArg key) const
  {
    auto it = m_dict.find(lookupKey(key));
    return it == m_dict.end() ? nullptr : it->second.back();
  }
  T *operator[](KeyArg key) const { return find(key); }
  /** List position of the element find(key) gives, or -1. */
  int findAt(KeyArg key) const
  {
    auto it = m_dict.find(lookupKey(key));
    return it == m_dict.end() ? -1 : (int)nodeIndex(it->first, it->second.back());
  }

  T *at(uint i) const { return i < m_list.size() ? m_list[i].item : nullptr; }

  void clear()
  {
    std::vector<Node> nodes;
    nodes.swap(m_list); // elements' destructors may look at the dictionary
    m_dict.clear();
    m_inOrder = true;
    m_generation = sortdict_detail::nextGeneration();
    if (m_autoDelete)
      for (auto &n : nodes)
        sortdict_detail::destroy(n.item);
  }

  /** Sorts the list by compareItems(); equal elements keep their order. */
  void sort()
  {
    sortdict_detail::sortNodes(m_list, cmpFn());
    m_inOrder = true;
    m_generation = sortdict_detail::nextGeneration();
  }

  /** The order of the collection: negative, 0 or positive. The default only
   *  tells identity, so sort() keeps insertion order and inSort() prepends. */
  virtual int compareItems(const T *item1, const T *item2) const { return item1 == item2 ? 0 : 1; }

  using const_iterator = sortdict_detail::ItemIterator<Node, T>;
  const_iterator begin() const { return const_iterator(m_list.begin()); }
  const_iterator end() const { return const_iterator(m_list.end()); }

  /** Walk in list order by position; appending while walking is safe. */
  class Iterator
  {
  public:
    explicit Iterator(const OrderedDict &d) : m_dict(&d) {}
    virtual ~Iterator() = default;
    T *toFirst()
    {
      m_index = 0;
      return current();
    }
    T *toLast()
    {
      m_index = (long)m_dict->m_list.size() - 1;
      return current();
    }
    T *current() const { return valid() ? m_dict->m_list[(size_t)m_index].item : nullptr; }
    /** Key of the current element (a default key past the end). */
    K currentKey() const { return valid() ? m_dict->m_list[(size_t)m_index].key : K(); }
    T *operator++()
    {
      if (m_index < (long)m_dict->m_list.size()) m_index++;
      return current();
    }
    T *operator--()
    {
      if (m_index >= 0) m_index--;
      return current();
    }

  private:
    bool valid() const { return m_index >= 0 && m_index < (long)m_dict->m_list.size(); }
    const OrderedDict *m_dict;
    long m_index = 0;
  };
  /** Walks in list order too: hash order would make output vary between runs. */
  using IteratorDict = Iterator;

protected:
  explicit OrderedDict(bool caseSensitive)
      : m_dict(0, Hash{!caseSensitive}, Equal{!caseSensitive}), m_caseSensitive(caseSensitive)
  {
  }

private:
  static HashKey hashKeyOf(const K &key, bool cs)
  {
    if constexpr (kIntKeys)
      return key;
    else
      return hashKeyOf(key.data(), cs);
  }
  static HashKey hashKeyOf(const char *key, bool cs) requires(!kIntKeys)
  {
    std::string s(key ? key : "");
    if (!cs)
      for (auto &c : s)
        if (c >= 'A' && c <= 'Z') c = (char)(c - 'A' + 'a');
    return s;
  }
  HashKey hashKey(KeyArg key) const { return hashKeyOf(key, m_caseSensitive); }
  /** What find() looks up: the key itself, uncopied (the hash folds case when needed). */
  auto lookupKey(KeyArg key) const
  {
    if constexpr (kIntKeys)
      return key;
    else
      return std::string_view(key ? key : "");
  }
  bool sameKey(const HashKey &hk, const K &key) const
  {
    return hashKeyOf(key, m_caseSensitive) == hk;
  }

  size_t nodeIndex(const HashKey &hk, const T *d) const
  {
    // The newest entry for a key is the last matching node.
    for (size_t i = m_list.size(); i-- > 0;)
      if (m_list[i].item == d && sameKey(hk, m_list[i].key)) return i;
    return m_list.size();
  }

  void insertNode(size_t pos, KeyArg key, T *d)
  {
    m_list.insert(m_list.begin() + pos, Node{key, d});
    m_dict[hashKey(key)].push_back(d);
    m_generation = sortdict_detail::nextGeneration();
  }

  T *takeItem(KeyArg key, bool &found)
  {
    auto it = m_dict.find(lookupKey(key));
    if (it == m_dict.end())
    {
      found = false;
      return nullptr;
    }
    T *d = it->second.back();
    size_t i = nodeIndex(it->first, d);
    if (i < m_list.size()) m_list.erase(m_list.begin() + i);
    it->second.pop_back();
    if (it->second.empty()) m_dict.erase(it);
    m_generation = sortdict_detail::nextGeneration();
    found = true;
    return d;
  }

  auto cmpFn() const
  {
    return [this](const T *a, const T *b) { return compareItems(a, b); };
  }

  std::vector<Node> m_list;
  struct IntHashFlag : std::hash<HashKey>
  {
    explicit IntHashFlag(bool) {}
  };
  struct IntEqualFlag : std::equal_to<HashKey>
  {
    explicit IntEqualFlag(bool) {}
  };
  using Hash = std::conditional_t<kIntKeys, IntHashFlag, sortdict_detail::TextKeyHash>;
  using Equal = std::conditional_t<kIntKeys, IntEqualFlag, sortdict_detail::TextKeyEqual>;
  std::unordered_map<HashKey, std::vector<T *>, Hash, Equal> m_dict;
  bool m_caseSensitive;
  bool m_autoDelete = false;
  bool m_inOrder = true; // only inSort and sort have placed the elements
  uint64_t m_generation = 0;
};

/** Ordered dictionary with text keys (copied; ASCII case folded when not
 *  case-sensitive). The size only hints at the expected count. */
template <class T> class SDict : public OrderedDict<QCString, T>
{
public:
  explicit SDict(int size = 17, bool caseSensitive = true) : OrderedDict<QCString, T>(caseSensitive)
  {
    (void)size;
  }
};

/** Ordered dictionary with integer keys. */
template <class T> class SIntDict : public OrderedDict<long, T>
{
public:
  explicit SIntDict(int size = 17) : OrderedDict<long, T>(true) { (void)size; }
};

/** The list of an integer-keyed collection behaves as any other list. */
template <class T> using SIntList = SList<T>;

// Dictionary of owned strings keyed by text (e.g. names already written).
extern template class OrderedDict<QCString, QCString>;
extern template class SDict<QCString>;

#endif
