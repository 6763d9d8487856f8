#ifndef FTEXTSTREAM_H
#define FTEXTSTREAM_H

#include <cstdio>

#include "qcstring.h"

class QIODevice;

/** Minimal unbuffered text stream over a device: values become bytes, nothing more. */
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

  FTextStream &operator<<(char c);
  FTextStream &operator<<(const char *s);
  FTextStream &operator<<(const QCString &s);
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
  FTextStream &writeBlock(const char *data, uint len);

private:
  FTextStream &output_int(unsigned long n, bool neg);
  QIODevice *m_dev;
  bool m_owndev;
};

/** Writes one newline byte; does not flush. */
FTextStream &endl(FTextStream &s);

#endif
