#ifndef BUFFEREDFILE_H
#define BUFFEREDFILE_H

#include <memory>

#include "ftextstream.h"
#include "qfile.h"
#include "qiodevice.h"

/** An output file written through a buffer of its own. Pages are written in many small pieces,
 *  and a library call per piece costs more than copying it; what is written reaches the file in
 *  the same order, at the latest when the device is closed or deleted. The streams over it
 *  copy into the buffer themselves. Write only. */
class BufferedFile : public QIODevice, public DirectWriteBuffer
{
public:
  /** Writes to \a file, which is open for writing and empty; the device owns it from then
   *  on. */
  explicit BufferedFile(std::unique_ptr<QFile> file);
  BufferedFile(const BufferedFile &) = delete;
  BufferedFile &operator=(const BufferedFile &) = delete;
  ~BufferedFile() override; // the file closes itself when deleted

  bool open(int) override { return true; }
  void close() override;
  void flush() override;
  /** The bytes written through the device (the file was empty when it came). */
  long long size() const override { return m_drained + (m_put - m_buffer.get()); }
  long long readBlock(char *, uint) override { return -1; }
  long long writeBlock(const char *data, uint len) override;
  int getch() override { return -1; }
  int putch(int ch) override;
  int ungetch(int) override { return -1; }

private:
  static constexpr uint kCapacity = 1u << 16;

  long long write(const char *data, uint len);
  void drain();

  std::unique_ptr<QFile> m_file;
  std::unique_ptr<char[]> m_buffer; ///< holds the bytes up to m_put, ends at m_end
  long long m_drained = 0;          ///< the bytes handed to the file so far
};

#endif
