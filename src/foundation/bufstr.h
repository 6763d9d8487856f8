#ifndef BUFSTR_H
#define BUFSTR_H

#include <climits>
#include <cstdlib>
#include <cstring>

#include "qcstring.h"

/** Growable byte buffer that holds a whole input file while it is processed.
 *  Not NUL-terminated unless the user writes a 0 byte.
 *
 *  The capacity at least doubles when an append needs room, so a scanner that
 *  appends byte by byte costs linear time. When the allocator fails the buffer
 *  keeps its contents and capacity and the write is dropped, as the
 *  foundation's strings do.
 */
class BufStr
{
public:
  explicit BufStr(int size)
      : m_size((uint)size), m_writeOffset(0), m_spareRoom(10240),
        m_buf(static_cast<char *>(malloc(size > 0 ? (size_t)size : 1)))
  {
    if (!m_buf) m_size = 0; // the first append tries again
  }
  ~BufStr() { free(m_buf); }
  BufStr(const BufStr &) = delete;
  BufStr &operator=(const BufStr &) = delete;

  void addChar(char c)
  {
    if (!makeRoomFor(1)) return;
    m_buf[m_writeOffset++] = c;
  }
  void addArray(const char *a, int len)
  {
    if (len <= 0 || !makeRoomFor((uint)len)) return;
    memcpy(m_buf + m_writeOffset, a, (size_t)len);
    m_writeOffset += (uint)len;
  }
  void skip(uint s)
  {
    if (!makeRoomFor(s)) return;
    m_writeOffset += s;
  }
  void shrink(uint newlen)
  {
    m_writeOffset = newlen;
    resize(newlen);
  }
  /** Returns false when the allocator fails; the buffer is then unchanged. */
  bool resize(uint newlen)
  {
    uint size = newlen;
    if (m_writeOffset >= size) size = m_writeOffset + (uint)m_spareRoom;
    char *n = static_cast<char *>(realloc(m_buf, size ? size : 1));
    if (!n) return false;
    m_buf = n;
    m_size = size;
    return true;
  }
  void dropFromStart(uint bytes)
  {
    if (bytes > m_size) bytes = m_size;
    if (bytes > 0) memmove(m_buf, m_buf + bytes, m_size - bytes);
    m_size -= bytes;
    m_writeOffset = m_writeOffset >= bytes ? m_writeOffset - bytes : 0;
  }
  uint size() const { return m_size; }
  uint curPos() const { return m_writeOffset; }
  char *data() const { return m_buf; }
  operator const char *() const { return m_buf; }
  char &at(uint i) const { return m_buf[i]; }
  bool isEmpty() const { return m_writeOffset == 0; }

private:
  bool makeRoomFor(uint size)
  {
    unsigned long long need = (unsigned long long)m_writeOffset + size;
    if (need < m_size) return true;
    unsigned long long grown = (unsigned long long)m_size + size + (uint)m_spareRoom;
    if (grown < 2ULL * m_size) grown = 2ULL * m_size;
    if (grown > UINT_MAX) grown = UINT_MAX;
    if (need >= grown) return false;
    return resize((uint)grown);
  }
  uint m_size;
  uint m_writeOffset;
  const int m_spareRoom;
  char *m_buf;
};

#endif
