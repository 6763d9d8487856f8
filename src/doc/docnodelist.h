#ifndef DOCNODELIST_H
#define DOCNODELIST_H

#include <memory>
#include <vector>

/** An owning list of nodes in document order. The parser moves nodes between lists, so a node
 *  can also be handed out without being deleted. */
template <class T> class DocOwnList
{
public:
  using Ptr = std::unique_ptr<T>;

  /** Hands out plain pointers; the list keeps ownership. */
  class const_iterator
  {
  public:
    using Base = typename std::vector<Ptr>::const_iterator;
    explicit const_iterator(Base it) : m_it(it) {}
    T *operator*() const { return m_it->get(); }
    const_iterator &operator++()
    {
      ++m_it;
      return *this;
    }
    bool operator==(const const_iterator &o) const { return m_it == o.m_it; }
    bool operator!=(const const_iterator &o) const { return m_it != o.m_it; }

  private:
    Base m_it;
  };

  DocOwnList() = default;
  DocOwnList(const DocOwnList &) = delete;
  DocOwnList &operator=(const DocOwnList &) = delete;

  /** Takes ownership of \a n and returns it. */
  T *append(T *n)
  {
    m_list.emplace_back(n);
    return n;
  }
  T *append(Ptr n)
  {
    m_list.push_back(std::move(n));
    return m_list.back().get();
  }
  T *insert(unsigned i, Ptr n)
  {
    T *p = n.get();
    m_list.insert(m_list.begin() + i, std::move(n));
    return p;
  }
  /** Removes the node at \a i from the list without deleting it. */
  Ptr take(unsigned i)
  {
    Ptr n = std::move(m_list[i]);
    m_list.erase(m_list.begin() + i);
    return n;
  }
  Ptr takeLast()
  {
    Ptr n = std::move(m_list.back());
    m_list.pop_back();
    return n;
  }
  /** Removes and deletes the node at \a i. */
  void remove(unsigned i) { m_list.erase(m_list.begin() + i); }
  void removeLast() { m_list.pop_back(); }
  void clear() { m_list.clear(); }

  unsigned count() const { return (unsigned)m_list.size(); }
  bool isEmpty() const { return m_list.empty(); }
  T *at(unsigned i) const { return m_list[i].get(); }
  T *getFirst() const { return m_list.empty() ? nullptr : m_list.front().get(); }
  T *getLast() const { return m_list.empty() ? nullptr : m_list.back().get(); }
  /** Position of \a n in the list, or -1 when the list does not hold it. */
  template <class U> int findRef(const U *n) const
  {
    for (unsigned i = 0; i < m_list.size(); i++)
      if (m_list[i].get() == n) return (int)i;
    return -1;
  }

  const_iterator begin() const { return const_iterator(m_list.begin()); }
  const_iterator end() const { return const_iterator(m_list.end()); }

private:
  std::vector<Ptr> m_list;
};

#endif
