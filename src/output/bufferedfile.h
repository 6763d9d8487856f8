#ifndef BUFFEREDFILE_H
#define BUFFEREDFILE_H

#include <memory>

#include "qfile.h"
#include "qiodevice.h"

/** An output file written through a buffer of its own. Pages are written in many small pieces,
 *  and a library call per piece costs more than copying it; what is written reaches the file in
 *  the same order, at the latest when the device is closed or deleted. Write only. */
class BufferedFile : public QIODevice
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
  long long size() const override { return m_total; }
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
  std::unique_ptr<char[]> m_buffer;
  uint m_used = 0;
  long long m_total = 0;
};

#endif
