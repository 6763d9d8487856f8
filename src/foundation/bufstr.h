#ifndef BUFSTR_H
#define BUFSTR_H

#include <cstdlib>
#include <cstring>

#include "qcstring.h"

/** Growable byte buffer that holds a whole input file while it is processed.
 *  Not NUL-terminated unless the user writes a 0 byte.
 */
class BufStr
{
public:
  explicit BufStr(int size)
      : m_size((uint)size), m_writeOffset(0), m_spareRoom(10240),
        m_buf(static_cast<char *>(malloc(size > 0 ? (size_t)size : 1)))
  {
  }
  ~BufStr() { free(m_buf); }
  BufStr(const BufStr &) = delete;
  BufStr &operator=(const BufStr &) = delete;

  void addChar(char c)
  {
    makeRoomFor(1);
    m_buf[m_writeOffset++] = c;
  }
  void addArray(const char *a, int len)
  {
    if (len <= 0) return;
    makeRoomFor((uint)len);
    memcpy(m_buf + m_writeOffset, a, (size_t)len);
    m_writeOffset += (uint)len;
  }
  void skip(uint s)
  {
    makeRoomFor(s);
    m_writeOffset += s;
  }
  void shrink(uint newlen)
  {
    m_writeOffset = newlen;
    resize(newlen);
  }
  void resize(uint newlen)
  {
    m_size = newlen;
    if (m_writeOffset >= m_size) m_size = m_writeOffset + (uint)m_spareRoom;
    char *n = static_cast<char *>(realloc(m_buf, m_size ? m_size : 1));
    if (n) m_buf = n;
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
  void makeRoomFor(uint size)
  {
    if (m_writeOffset + size >= m_size) resize(m_size + size + (uint)m_spareRoom);
  }
  uint m_size;
  uint m_writeOffset;
  const int m_spareRoom;
  char *m_buf;
};

#endif
