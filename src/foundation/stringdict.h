#ifndef STRINGDICT_H
#define STRINGDICT_H

#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

#include "qcstring.h"

/** Dictionary from a byte-string key to a QCString value.
 *
 *  Keys are case-sensitive. Duplicate keys may be inserted; find() gives the
 *  newest. Iteration follows insertion order so that output is the same on
 *  every run. Values are held by value, so the dictionary always owns them.
 */
class StringDict
{
public:
  using Entry = std::pair<QCString, QCString>;
  using const_iterator = std::list<Entry>::const_iterator;
  using iterator = std::list<Entry>::iterator;

  /** \a size is the expected number of entries. */
  explicit StringDict(uint size = 17) { m_index.reserve(size); }
  StringDict(const StringDict &) = delete;
  StringDict &operator=(const StringDict &) = delete;

  /** Kept for callers written against owning dictionaries; values are always owned. */
  void setAutoDelete(bool) {}

  /** Adds an entry, even when \a key is present already. */
  void insert(const char *key, const QCString &value)
  {
    m_list.emplace_back(QCString(key), value);
    m_index[keyOf(key)].push_back(std::prev(m_list.end()));
  }
  /** Replaces the value of the newest entry of \a key, or adds one. */
  void replace(const char *key, const QCString &value)
  {
    QCString *v = find(key);
    if (v)
      *v = value;
    else
      insert(key, value);
  }
  /** The value of the newest entry of \a key, or null. */
  QCString *find(const char *key)
  {
    auto it = m_index.find(keyOf(key));
    return it == m_index.end() ? nullptr : &it->second.back()->second;
  }
  const QCString *find(const char *key) const
  {
    auto it = m_index.find(keyOf(key));
    return it == m_index.end() ? nullptr : &it->second.back()->second;
  }
  /** Removes the newest entry of \a key; false when there is none. */
  bool remove(const char *key)
  {
    auto it = m_index.find(keyOf(key));
    if (it == m_index.end()) return false;
    m_list.erase(it->second.back());
    it->second.pop_back();
    if (it->second.empty()) m_index.erase(it);
    return true;
  }
  void clear()
  {
    m_index.clear();
    m_list.clear();
  }
  uint count() const { return (uint)m_list.size(); }
  bool isEmpty() const { return m_list.empty(); }

  iterator begin() { return m_list.begin(); }
  iterator end() { return m_list.end(); }
  const_iterator begin() const { return m_list.begin(); }
  const_iterator end() const { return m_list.end(); }

private:
  static std::string keyOf(const char *key) { return key ? std::string(key) : std::string(); }
  std::list<Entry> m_list;
  std::unordered_map<std::string, std::vector<iterator>> m_index;
};

#endif
