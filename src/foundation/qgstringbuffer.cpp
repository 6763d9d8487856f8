// A write-only device over a growing string.

#include "qgstringbuffer.h"

#include <cstdio>

bool QGStringBuffer::open(int mode)
{
  if (!m_str)
  {
    fprintf(stderr, "QGStringBuffer::open: No string\n");
    return false;
  }
  if (isOpen())
  {
    fprintf(stderr, "QGStringBuffer::open: Buffer already open\n");
    return false;
  }
  setOpen(mode);
  m_index = (mode & IO_Append) ? m_str->length() : 0;
  return true;
}

void QGStringBuffer::close()
{
  if (isOpen())
  {
    setClosed();
    m_index = 0;
  }
}

bool QGStringBuffer::at(long long pos)
{
  if (!isOpen())
  {
    fprintf(stderr, "QGStringBuffer::at: Buffer is not open\n");
    return false;
  }
  if (pos < 0 || pos >= (long long)m_str->length())
  {
    fprintf(stderr, "QGStringBuffer::at: Index %d out of range\n", (int)pos);
    return false;
  }
  m_index = pos;
  return true;
}

// Grows the string by half again when it is full, so that a page written byte by byte costs
// linear time rather than a reallocation every few dozen bytes.
bool QGStringBuffer::reserveFor(uint needed)
{
  if (m_str->data() && needed <= m_str->capacity()) return true;
  uint cap = m_str->capacity();
  uint target = needed;
  if (cap > 0 && cap + cap / 2 > needed) target = cap + cap / 2;
  return m_str->enlarge(target);
}

long long QGStringBuffer::writeBlock(const char *p, uint len)
{
  if (!m_str) return -1;
  uint pos = (uint)m_index;
  if (!reserveFor(pos + len + 1)) return -1;
  if (len > 0) memcpy(m_str->data() + pos, p, len);
  m_index += len;
  m_str->data()[m_index] = '\0';
  m_str->setLen((uint)m_index);
  return len;
}

int QGStringBuffer::putch(int ch)
{
  if (!m_str) return -1;
  uint pos = (uint)m_index;
  if (!reserveFor(pos + 2)) return -1;
  m_str->data()[pos] = (char)ch;
  m_index++;
  m_str->data()[m_index] = '\0';
  m_str->setLen((uint)m_index);
  return ch;
}
