#ifndef GROWBUF_H
#define GROWBUF_H

#include <climits>
#include <cstdlib>
#include <cstring>

/** Append-only byte buffer (the Markdown processor's output).
 *
 *  The capacity at least doubles when it grows, so appending N bytes costs
 *  O(N) copies; `reserve` presizes a buffer whose final size is known. When
 *  the allocator fails the buffer stays as it was and the append is dropped,
 *  as the foundation's strings do. */
class GrowBuf
{
public:
  GrowBuf() : str(nullptr), pos(0), len(0) {}
  ~GrowBuf()
  {
    free(str);
    str = nullptr;
    pos = 0;
    len = 0;
  }
  GrowBuf(const GrowBuf &) = delete;
  GrowBuf &operator=(const GrowBuf &) = delete;

  void clear() { pos = 0; }
  void addChar(char c)
  {
    if (!makeRoomFor(1)) return;
    str[pos++] = c;
  }
  void addStr(const char *s)
  {
    if (!s) return;
    addBytes(s, (int)strlen(s));
  }
  void addStr(const char *s, int n)
  {
    if (!s || n <= 0) return;
    addBytes(s, (int)strnlen(s, (size_t)n));
  }
  /** Makes room for \a capacity bytes in all, so that appends up to that size
   *  do not reallocate. Returns false when the allocator fails. */
  bool reserve(int capacity)
  {
    if (capacity <= len) return true;
    char *n = static_cast<char *>(realloc(str, (size_t)capacity));
    if (!n) return false;
    str = n;
    len = capacity;
    return true;
  }
  const char *get() { return str; }
  int getPos() const { return pos; }
  int capacity() const { return len; }
  char at(int i) const { return str[i]; }

private:
  void addBytes(const char *s, int l)
  {
    if (l <= 0 || !makeRoomFor(l)) return;
    memcpy(str + pos, s, (size_t)l);
    pos += l;
  }
  bool makeRoomFor(int l)
  {
    long long need = (long long)pos + l;
    if (need < len) return true;
    long long grown = (long long)len + l + 1024;
    if (grown < 2LL * len) grown = 2LL * len;
    if (grown > INT_MAX) grown = INT_MAX;
    if (need >= grown) return false;
    return reserve((int)grown);
  }
  char *str;
  int pos;
  int len;
};

#endif
