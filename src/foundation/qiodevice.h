/*
 * Defines the open modes, the status values and the abstract byte device that concrete devices
 * derive from. A subclass implements opening, closing and transfer, and records the outcome
 * through setOpen(), setClosed() and setStatus(), which the public queries then report.
 */
#ifndef QIODEVICE_H
#define QIODEVICE_H

#include "qcstring.h"

// Open modes of a device.
enum
{
  IO_Raw = 0x0040,
  IO_ReadOnly = 0x0001,
  IO_WriteOnly = 0x0002,
  // Both direction bits together (1 | 2 = 3), so isReadable() and isWritable() are both true.
  IO_ReadWrite = 0x0003,
  IO_Append = 0x0004,
  IO_Truncate = 0x0008,
  IO_Translate = 0x0010,
  IO_ModeMask = 0x00ff
};

// Device status values.
enum
{
  IO_Ok = 0,
  IO_ReadError = 1,
  IO_WriteError = 2,
  IO_FatalError = 3,
  IO_OpenError = 5,
  IO_AbortError = 6
};

/** Byte device that a text stream reads from or writes to. */
class QIODevice
{
public:
  QIODevice() = default;
  QIODevice(const QIODevice &) = delete;
  QIODevice &operator=(const QIODevice &) = delete;
  virtual ~QIODevice() = default;

  virtual bool open(int mode) = 0;
  virtual void close() = 0;
  virtual void flush() = 0;
  virtual long long size() const = 0;
  virtual long long at() const { return m_index; }
  // The base version accepts a negative position or one past the end; a device with limits must
  // override it.
  virtual bool at(long long pos)
  {
    m_index = pos;
    return true;
  }
  virtual long long readBlock(char *data, uint maxlen) = 0;
  virtual long long writeBlock(const char *data, uint len) = 0;
  virtual int getch() = 0;
  virtual int putch(int ch) = 0;
  virtual int ungetch(int ch) = 0;

  // A subclass that declares its own writeBlock() hides this overload; call it through a QIODevice
  // reference.
  long long writeBlock(const QCString &s) { return writeBlock(s.data(), s.length()); }

  bool isOpen() const { return m_open; }
  int mode() const { return m_mode; }
  bool isReadable() const { return (m_mode & IO_ReadOnly) != 0; }
  bool isWritable() const { return (m_mode & IO_WriteOnly) != 0; }
  int status() const { return m_status; }
  void resetStatus() { m_status = IO_Ok; }

protected:
  void setOpen(int mode)
  {
    m_mode = mode;
    m_open = true;
    m_status = IO_Ok;
  }
  // The mode is kept, so isReadable() and isWritable() still answer for the last open; test
  // isOpen() too.
  void setClosed() { m_open = false; }
  void setStatus(int s) { m_status = s; }

  long long m_index = 0;
  int m_mode = 0;
  bool m_open = false;
  int m_status = IO_Ok;
};

#endif
