#ifndef QFILE_H
#define QFILE_H

#include <cstdio>

#include "qiodevice.h"

/** File device over a buffered stdio stream.
 *
 *  Opened by name it owns the stream; opened over an existing stream (stdout,
 *  stderr, a pipe) closing it only flushes, the stream stays open.
 */
class QFile : public QIODevice
{
public:
  QFile() = default;
  explicit QFile(const QCString &name) : m_name(name) {}
  ~QFile() override { close(); }

  void setName(const QCString &name) { m_name = name; }
  const QCString &name() const { return m_name; }

  bool open(int mode) override;
  /** Uses the already open stream \a fh; close() flushes but does not close it. */
  bool open(int mode, FILE *fh);
  void close() override;
  void flush() override;
  long long size() const override;
  long long at() const override;
  bool at(long long pos) override;
  bool atEnd() const;
  long long readBlock(char *data, uint maxlen) override;
  long long writeBlock(const char *data, uint len) override;
  using QIODevice::writeBlock;
  /** Reads one line of at most \a maxlen - 1 bytes, with its newline; -1 at end. */
  long long readLine(char *data, uint maxlen);
  QCString readAll();
  int getch() override;
  int putch(int ch) override;
  int ungetch(int ch) override;

  FILE *handle() const { return m_fh; }
  bool exists() const { return exists(m_name); }
  bool remove() { return remove(m_name); }
  static bool exists(const QCString &name);
  static bool remove(const QCString &name);

private:
  QCString m_name;
  FILE *m_fh = nullptr;
  bool m_ownsHandle = false;
};

#endif
