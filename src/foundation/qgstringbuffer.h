/*
 * Lets code that writes to a QIODevice fill a QGString held by pointer. size() asks the string for
 * its current length, while at() reports the base class's m_index, and the three reading calls
 * fail with -1.
 */
#ifndef QGSTRINGBUFFER_H
#define QGSTRINGBUFFER_H

#include "qiodevice.h"

/** Write-only device over a QGString; the string's length follows the written bytes. */
class QGStringBuffer : public QIODevice
{
public:
  /* The string is borrowed: the destructor leaves it alone, so it must outlive this device. */
  explicit QGStringBuffer(QGString *str) : m_str(str) {}
  ~QGStringBuffer() override = default;

  bool open(int mode) override;
  void close() override;
  void flush() override {}
  long long size() const override { return m_str ? m_str->length() : 0; }
  long long at() const override { return m_index; }
  bool at(long long pos) override;
  long long readBlock(char *, uint) override { return -1; }
  long long writeBlock(const char *p, uint len) override;
  int getch() override { return -1; }
  int putch(int ch) override;
  int ungetch(int) override { return -1; }

private:
  bool reserveFor(uint needed);
  QGString *m_str;
};

#endif
