// A file device over a buffered stdio stream.

#include "qfile.h"

#include <sys/stat.h>
#include <unistd.h>

// Wraps a stdio stream, either opened here by name or lent by the caller. The ownership flag set
// by the two open() functions decides whether close() ends the stream or only flushes it, and
// whether several of the I/O calls skip stdio's locking. Without a stream, transfers return -1,
// and failed opens, block reads and writes are recorded through setStatus().
bool QFile::open(int mode)
{
  if (isOpen()) close();
  if (m_name.isEmpty())
  {
    setStatus(IO_OpenError);
    return false;
  }
  const char *fm;
  bool rd = (mode & IO_ReadOnly) != 0, wr = (mode & IO_WriteOnly) != 0;
  // "r+b" keeps the contents but needs an existing file, hence the exists() test; "w+b" creates or
  // empties it. Write-only without IO_Append empties the file even when IO_Truncate is not given.
  if (rd && wr)
    fm = (mode & IO_Truncate) ? "w+b" : (QFile::exists(m_name) ? "r+b" : "w+b");
  else if (wr)
    fm = (mode & IO_Append) ? "ab" : "wb";
  else
    fm = "rb";
  m_fh = fopen(m_name.data(), fm);
  if (!m_fh)
  {
    setStatus(IO_OpenError);
    return false;
  }
  m_ownsHandle = true;
  setOpen(mode);
  // "r+b" starts at offset 0, so appending needs this seek. Unlike "ab", it sets the position only
  // once.
  if (rd && wr && (mode & IO_Append)) fseeko(m_fh, 0, SEEK_END);
  return true;
}

bool QFile::open(int mode, FILE *fh)
{
  if (isOpen()) close();
  if (!fh)
  {
    setStatus(IO_OpenError);
    return false;
  }
  m_fh = fh;
  m_ownsHandle = false;
  setOpen(mode);
  return true;
}

void QFile::close()
{
  // Makes a second close harmless, which the destructor relies on after an explicit close().
  if (!m_fh) return;
  if (m_ownsHandle)
  {
    // fclose() writes out what is still buffered, so a full disk may show up only here.
    if (fclose(m_fh) != 0) setStatus(IO_WriteError);
  }
  else
  {
    fflush(m_fh);
  }
  m_fh = nullptr;
  m_ownsHandle = false;
  setClosed();
}

void QFile::flush()
{
  if (m_fh) fflush(m_fh);
}

long long QFile::size() const
{
  struct stat st;
  // The open stream is asked first, so size() follows the opened file even if its name now leads
  // elsewhere. Bytes still in stdio's buffer are not counted.
  if (m_fh && fstat(fileno(m_fh), &st) == 0) return st.st_size;
  if (!m_name.isEmpty() && stat(m_name.data(), &st) == 0) return st.st_size;
  return 0;
}

long long QFile::at() const
{
  return m_fh ? (long long)ftello(m_fh) : 0;
}

bool QFile::at(long long pos)
{
  if (!m_fh) return false;
  return fseeko(m_fh, (off_t)pos, SEEK_SET) == 0;
}

bool QFile::atEnd() const
{
  if (!m_fh) return true;
  // Reads one byte ahead and pushes it back, so the end is noticed before a read has failed, which
  // feof() alone would not do.
  int c = m_ownsHandle ? fgetc_unlocked(m_fh) : fgetc(m_fh);
  if (c == EOF) return true;
  ungetc(c, m_fh);
  return false;
}

long long QFile::readBlock(char *data, uint maxlen)
{
  if (!m_fh) return -1;
  // a handle opened here is used by this object alone: the stream needs no locking
  size_t n = m_ownsHandle ? fread_unlocked(data, 1, maxlen, m_fh) : fread(data, 1, maxlen, m_fh);
  if (n < maxlen && ferror(m_fh))
  {
    setStatus(IO_ReadError);
    return -1;
  }
  return (long long)n;
}

long long QFile::writeBlock(const char *data, uint len)
{
  if (!m_fh) return -1;
  if (len == 0) return 0;
  size_t n = m_ownsHandle ? fwrite_unlocked(data, 1, len, m_fh) : fwrite(data, 1, len, m_fh);
  if (n != len) setStatus(IO_WriteError);
  return (long long)n;
}

long long QFile::readLine(char *data, uint maxlen)
{
  if (!m_fh || maxlen == 0) return -1;
  // The limit includes the terminator: with maxlen 4, "abcdef\n" arrives as "abc", "def" and "\n".
  if (!fgets(data, (int)maxlen, m_fh)) return -1;
  return (long long)strlen(data);
}

QCString QFile::readAll()
{
  QCString result;
  if (!m_fh) return result;
  std::string buf;
  char chunk[65536];
  size_t n;
  while ((n = fread(chunk, 1, sizeof(chunk), m_fh)) > 0) buf.append(chunk, n);
  return QCString(buf.c_str());
}

int QFile::getch()
{
  if (!m_fh) return -1;
  int c = fgetc(m_fh);
  return c == EOF ? -1 : c;
}

int QFile::putch(int ch)
{
  if (!m_fh) return -1;
  if ((m_ownsHandle ? fputc_unlocked(ch, m_fh) : fputc(ch, m_fh)) == EOF)
  {
    setStatus(IO_WriteError);
    return -1;
  }
  return ch;
}

int QFile::ungetch(int ch)
{
  if (!m_fh) return -1;
  // Only one byte of pushback is guaranteed between reads.
  return ungetc(ch, m_fh) == EOF ? -1 : ch;
}

bool QFile::exists(const QCString &name)
{
  struct stat st;
  return !name.isEmpty() && stat(name.data(), &st) == 0;
}

bool QFile::remove(const QCString &name)
{
  return !name.isEmpty() && unlink(name.data()) == 0;
}
