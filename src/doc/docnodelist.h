#ifndef DOCNODELIST_H
#define DOCNODELIST_H

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace docnodelist_detail
{
/** Keeps the larger node arrays of finished trees for the next ones. A paragraph holds a
 *  hundred nodes and more, and a fresh array of that size from the C allocator makes it
 *  reorganise all the small blocks just freed, once per comment; that cost more than the
 *  parsing. One cache per thread, a few blocks per power-of-two size. */
constexpr size_t minBlock = 512;
constexpr size_t maxBlock = 64 * 1024;
/** The size of the block that serves \a bytes; 0 when such requests are not cached. */
inline size_t blockSize(size_t bytes)
{
  if (bytes < minBlock / 2 || bytes > maxBlock) return 0;
  size_t b = minBlock;
  while (b < bytes)
    b *= 2;
  return b;
}
void *getBlock(size_t block);
void putBlock(void *p, size_t block);

/** Nodes themselves are kept the same way, per 16-byte size class up to maxNode bytes: a tree
 *  is thousands of small nodes built and freed together. */
constexpr size_t maxNode = 256;
void *getNode(size_t size);
void putNode(void *p, size_t size);

/** Gives the calling thread's cached arrays and nodes back to the C allocator now rather
 *  than when the thread ends; for leak checks between documents, which see them as lost. */
void releaseCache();

template <class T> struct NodeArrayAllocator
{
  using value_type = T;
  NodeArrayAllocator() = default;
  template <class U> NodeArrayAllocator(const NodeArrayAllocator<U> &) {}
  T *allocate(size_t n)
  {
    size_t block = blockSize(n * sizeof(T));
    if (block == 0) return std::allocator<T>().allocate(n);
    return static_cast<T *>(getBlock(block));
  }
  void deallocate(T *p, size_t n)
  {
    size_t block = blockSize(n * sizeof(T));
    if (block == 0)
      std::allocator<T>().deallocate(p, n);
    else
      putBlock(p, block);
  }
  template <class U> bool operator==(const NodeArrayAllocator<U> &) const { return true; }
  template <class U> bool operator!=(const NodeArrayAllocator<U> &) const { return false; }
};
} // namespace docnodelist_detail

/** An owning list of nodes in document order. The parser moves nodes between lists, so a node
 *  can also be handed out without being deleted. */
template <class T> class DocOwnList
{
public:
  using Ptr = std::unique_ptr<T>;
  using Storage = std::vector<Ptr, docnodelist_detail::NodeArrayAllocator<Ptr>>;

  /** Hands out plain pointers; the list keeps ownership. */
  class const_iterator
  {
  public:
    using Base = typename Storage::const_iterator;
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
    reserveFirst();
    m_list.emplace_back(n);
    return n;
  }
  T *append(Ptr n)
  {
    reserveFirst();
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
  /** Skips the first few doublings: most lists that get a node get several. */
  void reserveFirst()
  {
    if (m_list.capacity() == 0) m_list.reserve(8);
  }
  Storage m_list;
};

#endif
