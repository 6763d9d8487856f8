// A minimal text stream over a device.

#include "ftextstream.h"

#include "qfile.h"
#include "qgstringbuffer.h"

FTextStream::FTextStream() : m_dev(nullptr), m_buf(nullptr), m_owndev(false) {}

FTextStream::FTextStream(QIODevice *dev)
    : m_dev(dev), m_buf(dynamic_cast<DirectWriteBuffer *>(dev)), m_owndev(false)
{
}

FTextStream::FTextStream(QGString *s) : m_dev(nullptr), m_buf(nullptr), m_owndev(true)
{
  // Owned, so the destructor or setDevice() deletes it. m_buf stays null here, which sends the
  // writes through putSlow().
  m_dev = new QGStringBuffer(s);
  m_dev->open(IO_WriteOnly);
}

FTextStream::FTextStream(FILE *fh) : m_dev(nullptr), m_buf(nullptr), m_owndev(true)
{
  QFile *f = new QFile;
  f->open(IO_WriteOnly, fh);
  m_dev = f;
}

FTextStream::~FTextStream()
{
  if (m_owndev) delete m_dev;
}

void FTextStream::setDevice(QIODevice *dev)
{
  if (m_owndev)
  {
    delete m_dev;
    // The device handed in is borrowed, so ownership ends with the old one.
    m_owndev = false;
  }
  m_dev = dev;
  // Must change together with m_dev, or inline writes would land in the former device's buffer.
  m_buf = dynamic_cast<DirectWriteBuffer *>(dev);
}

void FTextStream::putSlow(const char *data, size_t len)
{
  if (m_dev && len > 0) m_dev->writeBlock(data, (uint)len);
}

void FTextStream::putSlow(char c)
{
  if (m_dev) m_dev->putch((uchar)c);
}

FTextStream &FTextStream::output_int(unsigned long n, bool neg)
{
  // Holds the 20 digits of the largest 64-bit value plus a sign; put() takes a length, so no
  // terminator is needed.
  char buf[24];
  char *p = buf + sizeof(buf);
  // Digits are stored from the end backwards, 42 as '2' then '4'; testing after the step gives 0
  // its one digit.
  do
  {
    *--p = (char)('0' + n % 10);
    n /= 10;
  } while (n > 0);
  if (neg) *--p = '-';
  put(p, (size_t)(buf + sizeof(buf) - p));
  return *this;
}

static unsigned long magnitude(long v)
{
  // Negating as unsigned also works for LONG_MIN, whose magnitude does not fit in a long.
  return v < 0 ? 0UL - (unsigned long)v : (unsigned long)v;
}

FTextStream &FTextStream::operator<<(signed short i) { return output_int(magnitude(i), i < 0); }
FTextStream &FTextStream::operator<<(unsigned short i) { return output_int(i, false); }
FTextStream &FTextStream::operator<<(signed int i) { return output_int(magnitude(i), i < 0); }
FTextStream &FTextStream::operator<<(unsigned int i) { return output_int(i, false); }
FTextStream &FTextStream::operator<<(signed long i) { return output_int(magnitude(i), i < 0); }
FTextStream &FTextStream::operator<<(unsigned long i) { return output_int(i, false); }

FTextStream &FTextStream::operator<<(float f)
{
  return operator<<((double)f);
}

FTextStream &FTextStream::operator<<(double d)
{
  // The largest double has 309 digits before the point, so "%f" with sign and six decimals fits.
  char buf[512];
  snprintf(buf, sizeof(buf), "%f", d);
  return operator<<((const char *)buf);
}

