/*
 * Collects small writes in a 64 KiB buffer and passes them to the owned file in order, when the
 * buffer is too full for the next piece and on flush, close and destruction.
 */
#include "bufferedfile.h"

#include <cstring>

BufferedFile::BufferedFile(std::unique_ptr<QFile> file)
    : m_file(std::move(file)), m_buffer(new char[kCapacity])
{
  m_put = m_buffer.get();
  m_end = m_put + kCapacity;
  setOpen(IO_WriteOnly);
}

BufferedFile::~BufferedFile()
{
  drain();
}

void BufferedFile::close()
{
  drain();
  m_file->close();
  setClosed();
}

void BufferedFile::flush()
{
  drain();
  m_file->flush();
}

long long BufferedFile::writeBlock(const char *data, uint len)
{
  // With 65,000 bytes held, 536 are free: a piece of 1,000 is copied after a drain, one of 70,000
  // then goes straight to the file.
  if (len > (uint)(m_end - m_put))
  {
    drain();
    if (len >= kCapacity)
    {
      m_drained += len;
      return write(data, len);
    }
  }
  if (len > 0) memcpy(m_put, data, len);
  m_put += len;
  return (long long)len;
}

int BufferedFile::putch(int ch)
{
  char c = (char)ch;
  return writeBlock(&c, 1) == 1 ? ch : -1;
}

long long BufferedFile::write(const char *data, uint len)
{
  long long n = m_file->writeBlock(data, len);
  if (n != (long long)len) setStatus(IO_WriteError);
  return n;
}

void BufferedFile::drain()
{
  uint used = (uint)(m_put - m_buffer.get());
  if (used == 0) return;
  m_drained += used;
  write(m_buffer.get(), used);
  m_put = m_buffer.get();
}
