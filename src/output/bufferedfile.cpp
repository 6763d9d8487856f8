#include "bufferedfile.h"

#include <cstring>

BufferedFile::BufferedFile(std::unique_ptr<QFile> file)
    : m_file(std::move(file)), m_buffer(new char[kCapacity])
{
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
  m_total += len;
  if (len > kCapacity - m_used)
  {
    drain();
    if (len >= kCapacity) return write(data, len);
  }
  memcpy(m_buffer.get() + m_used, data, len);
  m_used += len;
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
  if (m_used == 0) return;
  write(m_buffer.get(), m_used);
  m_used = 0;
}
