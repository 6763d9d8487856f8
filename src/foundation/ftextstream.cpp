// A minimal text stream over a device.

#include "ftextstream.h"

#include "qfile.h"
#include "qgstringbuffer.h"

FTextStream::FTextStream() : m_dev(nullptr), m_owndev(false) {}

FTextStream::FTextStream(QIODevice *dev) : m_dev(dev), m_owndev(false) {}

FTextStream::FTextStream(QGString *s) : m_dev(nullptr), m_owndev(true)
{
  m_dev = new QGStringBuffer(s);
  m_dev->open(IO_WriteOnly);
}

FTextStream::FTextStream(FILE *fh) : m_dev(nullptr), m_owndev(true)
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
    m_owndev = false;
  }
  m_dev = dev;
}

FTextStream &FTextStream::operator<<(char c)
{
  if (m_dev) m_dev->putch((uchar)c);
  return *this;
}

FTextStream &FTextStream::operator<<(const char *s)
{
  if (m_dev && s && *s) m_dev->writeBlock(s, (uint)strlen(s));
  return *this;
}

FTextStream &FTextStream::writeBlock(const char *data, uint len)
{
  if (m_dev && data && len > 0) m_dev->writeBlock(data, len);
  return *this;
}

FTextStream &FTextStream::operator<<(const QCString &s)
{
  return operator<<(s.data());
}

FTextStream &FTextStream::output_int(unsigned long n, bool neg)
{
  char buf[24];
  char *p = buf + sizeof(buf);
  do
  {
    *--p = (char)('0' + n % 10);
    n /= 10;
  } while (n > 0);
  if (neg) *--p = '-';
  if (m_dev) m_dev->writeBlock(p, (uint)(buf + sizeof(buf) - p));
  return *this;
}

static unsigned long magnitude(long v)
{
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
  char buf[512];
  snprintf(buf, sizeof(buf), "%f", d);
  return operator<<((const char *)buf);
}

FTextStream &endl(FTextStream &s)
{
  return s << '\n';
}
