/*
 * Keeps data in temporary files during a run, in two forms. FileStorage is one stream behind a 1
 * MiB window that the inline functions of StorageIntf copy through, with read() and write() called
 * when the window does not suffice. Store cuts its file into 512-byte blocks linked into chains:
 * alloc(), write() and end() build a chain, seek() and read() fetch it, release() frees its blocks
 * for reuse. Both record their path in one static table on creation, so that a fatal error can
 * remove the files before the run exits with status 1.
 */
#include "store.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "message.h"
#include "portable.h"
#include "qiodevice.h"

// ---------------------------------------------------------------------------
// Registry of temporary store files

namespace
{
constexpr int kMaxStores = 4;
constexpr size_t kMaxPath = 4096;
char g_storePaths[kMaxStores][kMaxPath];

// One entry is many small reads and writes; a large buffer keeps them cheap.
constexpr size_t kStoreBufferSize = 1 << 20;

/** Opens a new private file at \a path. Whatever is already there is removed
 *  first (a symbolic link is removed, not followed), and the file is created
 *  exclusively, so another user of a shared directory cannot redirect it. */
FILE *createPrivateFile(const char *path, const char *mode)
{
  if (unlink(path) != 0 && errno != ENOENT) return nullptr;
  int fd = ::open(path, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return nullptr;
  FILE *f = fdopen(fd, mode);
  if (!f) ::close(fd);
  return f;
}

[[noreturn]] void storeFailure(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void storeFailure(const char *fmt, ...)
{
  va_list args;
  va_start(args, fmt);
  vfprintf(stderr, fmt, args);
  va_end(args);
  removeTempStores();
  exit(1);
}
} // namespace

void registerTempStore(const char *path)
{
  if (!path || strlen(path) >= kMaxPath) return;
  int freeSlot = -1;
  // The loop goes on after finding a free slot, because the path may be recorded further on. An
  // empty path equals a free slot and is not stored; a fifth path finds no slot and is not
  // recorded.
  for (int i = 0; i < kMaxStores; i++)
  {
    if (strcmp(g_storePaths[i], path) == 0) return;
    if (freeSlot < 0 && g_storePaths[i][0] == '\0') freeSlot = i;
  }
  if (freeSlot >= 0) strcpy(g_storePaths[freeSlot], path);
}

void unregisterTempStore(const char *path)
{
  if (!path) return;
  for (int i = 0; i < kMaxStores; i++)
    if (strcmp(g_storePaths[i], path) == 0) g_storePaths[i][0] = '\0';
}

void removeTempStores()
{
  for (int i = 0; i < kMaxStores; i++)
  {
    if (g_storePaths[i][0] != '\0')
    {
      unlink(g_storePaths[i]);
      g_storePaths[i][0] = '\0';
    }
  }
}

void corruptTempStore()
{
  err("corrupt temporary store\n");
  fflush(stderr);
  removeTempStores();
  exit(1);
}

// ---------------------------------------------------------------------------
// FileStorage

FileStorage::~FileStorage()
{
  if (m_file)
  {
    if (!m_readOnly) flushBuffer();
    fclose(m_file);
    m_file = nullptr;
  }
}

bool FileStorage::open(int mode)
{
  if (m_file || m_name.isEmpty()) return false;
  m_readOnly = (mode == IO_ReadOnly);
  if (m_readOnly)
  {
    int fd = ::open(m_name.data(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    m_file = fdopen(fd, "rb");
    if (!m_file)
    {
      ::close(fd);
      return false;
    }
  }
  else
  {
    m_file = createPrivateFile(m_name.data(), "wb");
    if (!m_file) return false;
    registerTempStore(m_name.data());
  }
  // Stdio's buffer is switched off because the window already gathers the bytes; this has to come
  // before any other operation on the stream.
  setvbuf(m_file, nullptr, _IONBF, 0);
  m_buffer = std::make_unique<char[]>(kStoreBufferSize);
  m_bufPos = 0;
  char *b = m_buffer.get();
  if (m_readOnly)
  {
    // An empty window sends the first read to refillBuffer(). With the put pair null, writeExact()
    // falls through to write(), which refuses in this mode.
    m_getPtr = m_getEnd = b;
    m_putPtr = m_putEnd = nullptr;
  }
  else
  {
    m_getPtr = m_getEnd = nullptr;
    m_putPtr = b;
    m_putEnd = b + kStoreBufferSize;
  }
  return true;
}

bool FileStorage::flushBuffer()
{
  char *b = m_buffer.get();
  size_t n = static_cast<size_t>(m_putPtr - b);
  if (n == 0) return true;
  // With 100 bytes held and 60 accepted, m_bufPos grows by 60 and 40 bytes move to the front, so a
  // later call can try them again.
  size_t written = fwrite_unlocked(b, 1, n, m_file);
  m_bufPos += static_cast<portable_off_t>(written);
  // unwritten bytes stay in front, so that pos() still counts them
  memmove(b, b + written, n - written);
  m_putPtr = b + (n - written);
  return written == n;
}

bool FileStorage::refillBuffer()
{
  char *b = m_buffer.get();
  // The new window starts where the old one ended; at the end of the file it is empty and m_bufPos
  // stays there.
  m_bufPos += static_cast<portable_off_t>(m_getEnd - b);
  size_t n = fread_unlocked(b, 1, kStoreBufferSize, m_file);
  m_getPtr = b;
  m_getEnd = b + n;
  return n > 0;
}

bool FileStorage::seek(portable_off_t pos)
{
  if (!m_file || pos < 0) return false;
  char *b = m_buffer.get();
  if (!m_readOnly)
  {
    // Buffered bytes belong to the old position, so they go out before the file moves.
    if (!flushBuffer() || portable_fseek(m_file, pos, SEEK_SET) != 0) return false;
    m_bufPos = pos;
    return true;
  }
  // The window's end counts as inside: the stream already stands there, so the next read refills
  // from it.
  if (pos >= m_bufPos && pos <= m_bufPos + (m_getEnd - b))
  {
    m_getPtr = b + (pos - m_bufPos);
    return true;
  }
  // from the start of pos's block, so that going back a little stays in the window
  portable_off_t start = pos - pos % static_cast<portable_off_t>(kStoreBufferSize);
  // Position 2,500,000 gives start 2,097,152 and lands 402,848 bytes into the window.
  if (portable_fseek(m_file, start, SEEK_SET) != 0) return false;
  m_bufPos = start;
  // Emptied first, since refillBuffer() adds the window's length to m_bufPos.
  m_getPtr = m_getEnd = b;
  if (start < pos)
  {
    refillBuffer();
    if (pos > m_bufPos + (m_getEnd - b))
    {
      // past the end of the file: reading from there fails
      if (portable_fseek(m_file, pos, SEEK_SET) != 0) return false;
      m_bufPos = pos;
      m_getPtr = m_getEnd = b;
      return true;
    }
    m_getPtr = b + (pos - start);
  }
  return true;
}

portable_off_t FileStorage::pos() const
{
  if (!m_file) return -1;
  const char *b = m_buffer.get();
  return m_bufPos + (m_readOnly ? m_getPtr - b : m_putPtr - b);
}

void FileStorage::close()
{
  if (!m_file) return;
  // buffered writes only reach the disk here; losing them would lose entries
  bool failed = !m_readOnly && !flushBuffer();
  // fclose stands first in the condition, so the file is closed even after a failed flush.
  failed = fclose(m_file) != 0 || failed;
  // Cleared before the run may end: exit() destroys static objects, and the destructor must not
  // close the file a second time.
  m_file = nullptr;
  m_buffer.reset();
  m_getPtr = m_getEnd = nullptr;
  m_putPtr = m_putEnd = nullptr;
  if (failed && !m_readOnly) corruptTempStore();
}

int FileStorage::read(char *buf, uint size)
{
  if (!m_file || !m_readOnly) return 0;
  size_t done = 0;
  while (done < size)
  {
    // A request may span windows: with 4 bytes left, a read of 10 copies 4, refills and copies 6.
    if (m_getPtr == m_getEnd && !refillBuffer()) break;
    size_t n = std::min(static_cast<size_t>(size) - done, static_cast<size_t>(m_getEnd - m_getPtr));
    memcpy(buf + done, m_getPtr, n);
    m_getPtr += n;
    done += n;
  }
  return static_cast<int>(done);
}

int FileStorage::write(const char *buf, uint size)
{
  if (m_readOnly)
  {
    fprintf(stderr, "ASSERT: \"%s\" in %s (%d)\n", "m_readOnly==FALSE", __FILE__, __LINE__);
    return 0;
  }
  if (!m_file) return 0;
  // After a full flush the whole buffer is free, so a size below its capacity fits. A larger piece
  // skips the buffer and must come after the flushed bytes to keep the order.
  if (!flushBuffer()) return 0;
  if (size >= kStoreBufferSize)
  {
    size_t n = fwrite_unlocked(buf, 1, size, m_file);
    m_bufPos += static_cast<portable_off_t>(n);
    return static_cast<int>(n);
  }
  memcpy(m_putPtr, buf, size);
  m_putPtr += size;
  return static_cast<int>(size);
}

// ---------------------------------------------------------------------------
// Store

Store::~Store()
{
  if (m_file) fclose(m_file);
}

int Store::open(const char *name)
{
  if (m_file) return 0;
  requireState(Init, "open");
  m_file = createPrivateFile(name, "w+b");
  if (!m_file) return -1;
  m_name = name;
  registerTempStore(name);
  // header: the magic with its terminator, repeated to fill the first block
  static const char magic[8] = {'Q', 'U', 'O', 'R', 'V', 'E', 'X', '\0'};
  for (int i = 0; i < BLOCK_SIZE / 8; i++)
  {
    if (fwrite(magic, 1, 8, m_file) != 8) storeFailure("Error writing: %s\n", strerror(errno));
  }
  if (fflush(m_file) != 0) storeFailure("Error writing: %s\n", strerror(errno));
  // Block 0 holds only the header, which leaves position 0 free to mean the end of a chain.
  m_front = BLOCK_SIZE;
  m_cur = BLOCK_SIZE;
  m_freeList.clear();
  m_state = Reading;
  return 0;
}

void Store::close()
{
  if (m_file)
  {
    fclose(m_file);
    m_file = nullptr;
  }
  m_state = Init;
}

void Store::requireState(State s, const char *op) const
{
  if (m_state != s || (s != Init && !m_file))
  {
    storeFailure("Internal inconsistency: Store::%s called in state %d\n", op, (int)m_state);
  }
}

void Store::seekTo(Offset pos, const char *fmt)
{
  if (portable_fseek(m_file, pos, SEEK_SET) != 0)
  {
    storeFailure(fmt, (int)pos, strerror(errno));
  }
}

Store::Offset Store::takeBlock()
{
  // The block released last is reused first. Its old bytes need no clearing, because write() and
  // end() together fill a block up to its last byte, link included.
  if (!m_freeList.empty())
  {
    Offset pos = m_freeList.back();
    m_freeList.pop_back();
    return pos;
  }
  Offset pos = m_front;
  m_front += BLOCK_SIZE;
  return pos;
}

Store::Offset Store::alloc()
{
  requireState(Reading, "alloc");
  m_state = Writing;
  // Both branches reposition the file, as stdio requires when a stream turns from reading to
  // writing.
  if (!m_freeList.empty())
  {
    m_cur = takeBlock();
    seekTo(m_cur, "Store::alloc: Error seeking to position %d: %s\n");
  }
  else
  {
    m_cur = takeBlock();
    if (portable_fseek(m_file, m_cur, SEEK_SET) != 0)
    {
      storeFailure("Store::alloc: Error seeking to end of file: %s\n", strerror(errno));
    }
  }
  return m_cur;
}

int Store::write(const char *buf, uint size)
{
  requireState(Writing, "write");
  while (size > 0)
  {
    // The mask works because 512 is a power of two. For 600 bytes from position 512, the link is
    // at 1016: 504 bytes fit, the link names the next block, say 1024, and the other 96 leave
    // m_cur at 1120.
    Offset linkPos = (m_cur & ~Offset(BLOCK_SIZE - 1)) + BLOCK_DATA_SIZE;
    uint n = static_cast<uint>(std::min<Offset>(size, linkPos - m_cur));
    if (n > 0)
    {
      if (fwrite(buf, 1, n, m_file) != n)
      {
        storeFailure("Error writing to store: %s\n", strerror(errno));
      }
      m_writes++;
      m_cur += n;
      buf += n;
      size -= n;
    }
    if (size > 0) // block full: continue in a linked block
    {
      // The stream stands at linkPos, so the link needs no seek. It is written only when more data
      // follows; a chain that exactly fills its block gets its zero link from end().
      Offset next = takeBlock();
      if (fwrite(&next, 1, BLOCK_POINTER_SIZE, m_file) != BLOCK_POINTER_SIZE)
      {
        storeFailure("Error writing: %s\n", strerror(errno));
      }
      seekTo(next, "Store::write: Error seeking to position %d: %s\n");
      m_cur = next;
    }
  }
  return 0;
}

void Store::end()
{
  requireState(Writing, "end");
  // zero the rest of the block, which also makes the chain's last link 0
  Offset blockEnd = (m_cur & ~Offset(BLOCK_SIZE - 1)) + BLOCK_SIZE;
  static const char zeros[BLOCK_SIZE] = {};
  // With m_cur at 1120 this is 416. It is never below 8, since write() does not move m_cur past
  // the link.
  size_t n = static_cast<size_t>(blockEnd - m_cur);
  if (fwrite(zeros, 1, n, m_file) != n) storeFailure("Error writing: %s\n", strerror(errno));
  m_cur = blockEnd;
  m_state = Reading;
}

void Store::release(Offset pos)
{
  requireState(Reading, "release");
  if (pos <= 0 || pos % BLOCK_SIZE != 0 || pos >= m_front)
  {
    storeFailure("Internal inconsistency: Store::release of invalid position %d\n", (int)pos);
  }
  // a corrupt link could form a cycle; a chain never has more blocks than the file
  Offset maxBlocks = m_front / BLOCK_SIZE;
  // Blocks are listed in chain order, so the chain's last block is reused first. Release a chain
  // once only: a block listed twice would end up in two chains.
  Offset cur = pos;
  for (Offset i = 0; cur != 0; i++)
  {
    // With m_front at 2048, maxBlocks is 4, and a cycle ends the run at the fifth step at the
    // latest.
    if (i >= maxBlocks || cur % BLOCK_SIZE != 0 || cur < BLOCK_SIZE || cur >= m_front)
    {
      corruptTempStore();
    }
    m_freeList.push_back(cur);
    seekTo(cur + BLOCK_DATA_SIZE, "Store::release: Error seeking to position %d: %s\n");
    Offset next = 0;
    if (fread(&next, 1, BLOCK_POINTER_SIZE, m_file) != BLOCK_POINTER_SIZE)
    {
      if (ferror(m_file))
        storeFailure("Store::release: Error reading from store: %s\n", strerror(errno));
      corruptTempStore();
    }
    cur = next;
  }
}

void Store::seek(Offset pos)
{
  requireState(Reading, "seek");
  if (pos <= 0 || pos % BLOCK_SIZE != 0)
  {
    storeFailure("Internal inconsistency: Store::seek to invalid position %d\n", (int)pos);
  }
  seekTo(pos, "Store::seek: Error seeking to position %d: %s\n");
  m_cur = pos;
}

int Store::read(char *buf, uint size)
{
  requireState(Reading, "read");
  while (size > 0)
  {
    // Position alone tells where a link is, so reads need not be cut into the same pieces as the
    // writes were.
    Offset linkPos = (m_cur & ~Offset(BLOCK_SIZE - 1)) + BLOCK_DATA_SIZE;
    uint n = static_cast<uint>(std::min<Offset>(size, linkPos - m_cur));
    if (n > 0)
    {
      if (fread(buf, 1, n, m_file) != n)
      {
        if (ferror(m_file)) storeFailure("Error reading from store: %s\n", strerror(errno));
        corruptTempStore();
      }
      m_reads++;
      m_cur += n;
      buf += n;
      size -= n;
    }
    if (size > 0) // follow the chain into its next block
    {
      Offset next = 0;
      if (fread(&next, 1, BLOCK_POINTER_SIZE, m_file) != BLOCK_POINTER_SIZE)
      {
        if (ferror(m_file)) storeFailure("Error reading from store: %s\n", strerror(errno));
        corruptTempStore();
      }
      // a chain that ends before its data does, or a link off the block
      // grid, means the file is not what this run wrote
      if (next < BLOCK_SIZE || next % BLOCK_SIZE != 0 || next >= m_front) corruptTempStore();
      seekTo(next, "Store::read: Error seeking to position %d: %s\n");
      m_cur = next;
    }
  }
  return 0;
}

void Store::printStats()
{
  printf("ObjStore: block size %d bytes, total size %ld blocks, wrote %d blocks, read %d blocks\n",
         BLOCK_SIZE, (long)(m_front / BLOCK_SIZE), m_writes, m_reads);
}

void Store::printFreeList()
{
  printf("FreeList: ");
  for (auto it = m_freeList.rbegin(); it != m_freeList.rend(); ++it)
    printf("%x ", (unsigned)*it);
  printf("\n");
}

void Store::dumpBlock(Offset start, Offset end)
{
  if (!m_file) return;
  // Restored at the end, and m_cur stays untouched, so an interrupted read or write can go on.
  Offset saved = portable_ftell(m_file);
  if (portable_fseek(m_file, start, SEEK_SET) != 0) return;
  unsigned char line[16];
  for (Offset pos = start; pos < end; pos += 16)
  {
    size_t want = static_cast<size_t>(std::min<Offset>(16, end - pos));
    size_t got = fread(line, 1, want, m_file);
    if (got == 0) break;
    printf("%08x: ", (unsigned)pos);
    for (size_t i = 0; i < got; i++)
      printf("%02x ", line[i]);
    printf("  ");
    for (size_t i = 0; i < got; i++)
      printf("%c", line[i]);
    printf("\n");
    if (got < want) break;
  }
  portable_fseek(m_file, saved, SEEK_SET);
}
