#ifndef FTEXTSTREAM_H
#define FTEXTSTREAM_H

#include <cstdio>

#include "qcstring.h"

class QIODevice;

/** The free part of a device's own write buffer, which the streams over the device fill
 *  directly: bytes copied to m_put (up to m_end) are the device's as if its writeBlock had
 *  taken them, in the same order with every other write to it. Pages are written in many tiny
 *  pieces, and a call through the device per piece costs more than the copy. */
class DirectWriteBuffer
{
protected:
  friend class FTextStream;
  DirectWriteBuffer() = default;
  ~DirectWriteBuffer() = default;
  char *m_put = nullptr;
  char *m_end = nullptr;
};

/** Minimal text stream over a device, with no buffer of its own: values become bytes, nothing
 *  more. */
class FTextStream
{
public:
  FTextStream();
  explicit FTextStream(QIODevice *dev);
  /** Writes into \a s, replacing its text from the first byte written. */
  explicit FTextStream(QGString *s);
  /** Writes to the open stream \a fh (closing the stream's device flushes, never closes fh). */
  explicit FTextStream(FILE *fh);
  FTextStream(const FTextStream &) = delete;
  FTextStream &operator=(const FTextStream &) = delete;
  virtual ~FTextStream();

  QIODevice *device() const { return m_dev; }
  void setDevice(QIODevice *dev);
  void unsetDevice() { setDevice(nullptr); }

  FTextStream &operator<<(char c)
  {
    if (m_buf && m_buf->m_put != m_buf->m_end)
      *m_buf->m_put++ = c;
    else
      putSlow(c);
    return *this;
  }
  // inline, so that the length of a literal is known where it is written
  FTextStream &operator<<(const char *s)
  {
    if (s) put(s, strlen(s));
    return *this;
  }
  FTextStream &operator<<(const QCString &s) { return operator<<(s.data()); }
  FTextStream &operator<<(signed short i);
  FTextStream &operator<<(unsigned short i);
  FTextStream &operator<<(signed int i);
  FTextStream &operator<<(unsigned int i);
  FTextStream &operator<<(signed long i);
  FTextStream &operator<<(unsigned long i);
  FTextStream &operator<<(float f);
  FTextStream &operator<<(double d);
  FTextStream &operator<<(FTextStream &(*manip)(FTextStream &)) { return manip(*this); }
  /** Writes \a len bytes of \a data as they are, in one call on the device. */
  FTextStream &writeBlock(const char *data, uint len)
  {
    if (data) put(data, len);
    return *this;
  }

private:
  void put(const char *data, size_t len)
  {
    if (m_buf && len <= (size_t)(m_buf->m_end - m_buf->m_put))
    {
      memcpy(m_buf->m_put, data, len);
      m_buf->m_put += len;
    }
    else
    {
      putSlow(data, len);
    }
  }
  void putSlow(const char *data, size_t len);
  void putSlow(char c);
  FTextStream &output_int(unsigned long n, bool neg);
  QIODevice *m_dev;
  DirectWriteBuffer *m_buf; ///< the device's buffer when it lends one, else null
  bool m_owndev;
};

/** Writes one newline byte; does not flush. */
inline FTextStream &endl(FTextStream &s)
{
  return s << '\n';
}

#endif
