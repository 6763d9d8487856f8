#ifndef STORE_H
#define STORE_H

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "portable.h"
#include "qcstring.h"

/** Byte sink and source that the marshal functions write to and read from. */
class StorageIntf
{
public:
  virtual ~StorageIntf() = default;
  /** Reads up to \a size bytes into \a buf; returns how many were read. */
  virtual int read(char *buf, uint size) = 0;
  /** Writes \a size bytes from \a buf; returns how many were written. */
  virtual int write(const char *buf, uint size) = 0;

  /** Reads exactly \a size bytes into \a buf; false when fewer were there. */
  bool readExact(char *buf, uint size)
  {
    if (m_getPtr && size <= static_cast<size_t>(m_getEnd - m_getPtr))
    {
      memcpy(buf, m_getPtr, size);
      m_getPtr += size;
      return true;
    }
    return read(buf, size) == static_cast<int>(size);
  }
  /** The next \a size bytes, read where they are in the buffer, valid until the next read;
   *  nullptr (and nothing read) when the buffer does not hold them all. */
  const char *readInPlace(uint size)
  {
    if (!m_getPtr || size > static_cast<size_t>(m_getEnd - m_getPtr)) return nullptr;
    const char *p = m_getPtr;
    m_getPtr += size;
    return p;
  }
  /** Writes all \a size bytes of \a buf; false when not all were written. */
  bool writeExact(const char *buf, uint size)
  {
    if (m_putPtr && size <= static_cast<size_t>(m_putEnd - m_putPtr))
    {
      memcpy(m_putPtr, buf, size);
      m_putPtr += size;
      return true;
    }
    return write(buf, size) == static_cast<int>(size);
  }

protected:
  // A storage with a buffer of its own shows the part ready for reading, or free for
  // writing, here: a record's many small pieces are copied without a virtual call each, and
  // read() or write() is called only at the window's end. Null where there is no window.
  const char *m_getPtr = nullptr;
  const char *m_getEnd = nullptr;
  char *m_putPtr = nullptr;
  char *m_putEnd = nullptr;
};

/** A temporary file written once from start to end and then read back by
 *  position; holds the entries while the model is built. */
class FileStorage : public StorageIntf
{
public:
  FileStorage() = default;
  explicit FileStorage(const QCString &name) : m_name(name) {}
  FileStorage(const FileStorage &) = delete;
  FileStorage &operator=(const FileStorage &) = delete;
  ~FileStorage() override;

  void setName(const char *name) { m_name = name; }
  const QCString &name() const { return m_name; }
  /** IO_WriteOnly creates a new private file (anything already at the name is
   *  removed first, a symbolic link is never followed); IO_ReadOnly opens it
   *  for reading. False when the file cannot be opened. */
  bool open(int mode);
  bool seek(portable_off_t pos);
  portable_off_t pos() const;
  /** Closes the file; a write that fails only now ends the run. */
  void close();
  bool isOpen() const { return m_file != nullptr; }

  int read(char *buf, uint size) override;
  int write(const char *buf, uint size) override;

private:
  bool flushBuffer();
  bool refillBuffer();
  QCString m_name;
  bool m_readOnly = false;
  FILE *m_file = nullptr;           // unbuffered: this object buffers itself
  std::unique_ptr<char[]> m_buffer; // the window's bytes
  portable_off_t m_bufPos = 0;      // file position of m_buffer[0]
};

/** A temporary file of 512-byte blocks holding chains of marshalled data that
 *  are written, read back by position and given back for reuse. */
class Store : public StorageIntf
{
public:
  using Offset = portable_off_t;
  static constexpr int BLOCK_SIZE = 512;
  static constexpr int BLOCK_POINTER_SIZE = 8;
  static constexpr int BLOCK_DATA_SIZE = BLOCK_SIZE - BLOCK_POINTER_SIZE;

  enum State
  {
    Init = 0,
    Reading = 1,
    Writing = 2
  };

  Store() = default;
  Store(const Store &) = delete;
  Store &operator=(const Store &) = delete;
  ~Store() override;

  /** Creates the file and writes its header; 0 on success (also when the
   *  store is already open), -1 when the file cannot be created. */
  int open(const char *name);
  void close();

  /** Starts a new chain and returns its position. */
  Offset alloc();
  int write(const char *buf, uint size) override;
  /** Ends the chain being written. */
  void end();
  /** Gives the blocks of the chain at \a pos back for reuse. */
  void release(Offset pos);
  /** Moves to the start of the chain at \a pos for reading. */
  void seek(Offset pos);
  int read(char *buf, uint size) override;

  void printStats();
  void printFreeList();
  void dumpBlock(Offset start, Offset end);

  State state() const { return m_state; }

private:
  void requireState(State s, const char *op) const;
  Offset takeBlock();
  void seekTo(Offset pos, const char *fmt);

  FILE *m_file = nullptr;
  QCString m_name;
  Offset m_front = 0;             // where the next new block goes
  Offset m_cur = 0;               // current read or write position
  std::vector<Offset> m_freeList; // released blocks, most recent last
  State m_state = Init;
  int m_reads = 0;
  int m_writes = 0;
};

// The temporary stores of a run are removed however the run ends. Paths are
// kept in fixed buffers so removeTempStores() is safe in a signal handler.

/** Records \a path as a temporary store to remove when the run ends. */
void registerTempStore(const char *path);
/** Forgets \a path (after the store was closed and removed regularly). */
void unregisterTempStore(const char *path);
/** Removes every registered store file and forgets them; async-signal-safe. */
void removeTempStores();
/** Ends the run because a temporary store is unreadable or unwritable:
 *  prints "corrupt temporary store", removes the stores, exit status 1. */
[[noreturn]] void corruptTempStore();

#endif
