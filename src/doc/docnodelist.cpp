#include "docnodelist.h"

#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define QVX_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QVX_ASAN 1
#endif
#endif
#if defined(QVX_ASAN)
#include <sanitizer/asan_interface.h>
// a cached block counts as freed: touching it through a stale pointer is still reported
#define QVX_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define QVX_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define QVX_POISON(p, n) ((void)(p), (void)(n))
#define QVX_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace docnodelist_detail
{
namespace
{
constexpr int sizes = 8; // 512 bytes ... 64 KiB
constexpr int perSize = 8;

int slot(size_t block)
{
  int i = 0;
  for (size_t b = minBlock; b < block; b *= 2)
    i++;
  return i;
}

constexpr size_t nodeStep = 16;
constexpr int nodeClasses = (int)(maxNode / nodeStep);
constexpr int nodesPerClass = 1024;

/** A free node block; the link lives in the block itself. */
struct FreeNode
{
  FreeNode *next;
};

// Plain data, so that it stays usable after the thread's destructors have run: a tree
// destroyed that late gives its memory straight back to the C allocator.
struct Cache
{
  void *blocks[sizes][perSize];
  int count[sizes];
  FreeNode *nodes[nodeClasses];
  int nodeCount[nodeClasses];
  bool closed;
};
thread_local Cache t_cache;

void releaseAll()
{
  for (int s = 0; s < sizes; s++)
  {
    for (int i = 0; i < t_cache.count[s]; i++)
    {
      QVX_UNPOISON(t_cache.blocks[s][i], minBlock << s);
      free(t_cache.blocks[s][i]);
    }
    t_cache.count[s] = 0;
  }
  for (int c = 0; c < nodeClasses; c++)
  {
    while (FreeNode *n = t_cache.nodes[c])
    {
      QVX_UNPOISON(n, (size_t)(c + 1) * nodeStep);
      t_cache.nodes[c] = n->next;
      free(n);
    }
    t_cache.nodeCount[c] = 0;
  }
}

/** Empties the cache when its thread ends. */
struct Closer
{
  bool armed = false;
  ~Closer()
  {
    releaseAll();
    t_cache.closed = true;
  }
};
thread_local Closer t_closer;
} // namespace

void *getBlock(size_t block)
{
  int s = slot(block);
  if (t_cache.count[s] > 0)
  {
    void *p = t_cache.blocks[s][--t_cache.count[s]];
    QVX_UNPOISON(p, block);
    return p;
  }
  void *p = malloc(block);
  if (!p) throw std::bad_alloc();
  return p;
}

void putBlock(void *p, size_t block)
{
  int s = slot(block);
  if (!t_cache.closed && t_cache.count[s] < perSize)
  {
    t_closer.armed = true; // registers the clean-up for this thread
    QVX_POISON(p, block);
    t_cache.blocks[s][t_cache.count[s]++] = p;
    return;
  }
  free(p);
}
void releaseCache()
{
  releaseAll();
}

void *getNode(size_t size)
{
  if (size == 0 || size > maxNode) return ::operator new(size);
  int c = (int)((size - 1) / nodeStep);
  if (FreeNode *n = t_cache.nodes[c])
  {
    QVX_UNPOISON(n, (size_t)(c + 1) * nodeStep);
    t_cache.nodes[c] = n->next;
    t_cache.nodeCount[c]--;
    return n;
  }
  void *p = malloc((size_t)(c + 1) * nodeStep);
  if (!p) throw std::bad_alloc();
  return p;
}

void putNode(void *p, size_t size)
{
  if (!p) return;
  if (size == 0 || size > maxNode)
  {
    ::operator delete(p);
    return;
  }
  int c = (int)((size - 1) / nodeStep);
  if (!t_cache.closed && t_cache.nodeCount[c] < nodesPerClass)
  {
    t_closer.armed = true; // registers the clean-up for this thread
    FreeNode *n = new (p) FreeNode{t_cache.nodes[c]};
    QVX_POISON(n, (size_t)(c + 1) * nodeStep);
    t_cache.nodes[c] = n;
    t_cache.nodeCount[c]++;
    return;
  }
  free(p);
}
} // namespace docnodelist_detail
