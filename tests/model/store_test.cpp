/*
 * Exercises the block store, the list of temporary files that are removed together, and the
 * buffered entry file. The block store tests share a fixture that opens a new store in its own
 * directory; they write chains through the store and then look both at what it reads back and at
 * the raw bytes on disk. Raw checks flush first, since the file is read through a separate handle.
 * The expected offsets follow from 512-byte blocks, each with 504 bytes of data and an 8-byte
 * link, after a header block at offset 0.
 */
#include <cstring>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "foundation/tempdir_fixture.h"
#include "qiodevice.h"
#include "store.h"

namespace
{

class BlockStore : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_path = m_dir / "quorvex_objdb_1.tmp";
    ASSERT_EQ(m_store.open(m_path.c_str()), 0);
  }
  // Unregistering takes the path off the list that removeTempStores() works through. One test
  // closes the store itself, so close() is also called here on a store that is already closed.
  void TearDown() override
  {
    m_store.close();
    unregisterTempStore(m_path.c_str());
  }
  /** The 8-byte link at the end of the block at \a block, as written. */
  Store::Offset linkOf(Store::Offset block)
  {
    fflushAll();
    std::string bytes = TempDir::read(m_path);
    Store::Offset link = 0;
    // A file too short to hold the whole block leaves the link at 0, the same value as the end of
    // a chain.
    if (bytes.size() >= static_cast<size_t>(block + Store::BLOCK_SIZE))
      memcpy(&link, bytes.data() + block + Store::BLOCK_DATA_SIZE, sizeof(link));
    return link;
  }
  // A null argument makes fflush() write out all open output streams, which is needed because the
  // store's own stream is out of reach here.
  static void fflushAll() { fflush(nullptr); }
  // Keeps the order the store expects: alloc() starts a chain and gives its first block, write()
  // fills it, end() finishes it. The returned offset is what seek() and release() take later.
  Store::Offset writeChain(const std::string &data)
  {
    Store::Offset pos = m_store.alloc();
    m_store.write(data.data(), static_cast<uint>(data.size()));
    m_store.end();
    return pos;
  }
  // The caller has to know the length of the chain, since n bytes are requested and nothing here
  // reports a shorter result.
  std::string readChain(Store::Offset pos, size_t n)
  {
    std::string buf(n, '\0');
    m_store.seek(pos);
    m_store.read(buf.data(), static_cast<uint>(n));
    return buf;
  }

  // Members are destroyed in reverse order, so the store goes before the directory that holds its
  // file.
  TempDir m_dir;
  std::string m_path;
  Store m_store;
};

TEST_F(BlockStore, HeaderFillsTheFirstBlock)
{
  fflushAll();
  std::string bytes = TempDir::read(m_path);
  ASSERT_EQ(bytes.size(), 512u);
  // The explicit length keeps the terminating zero as the eighth byte. 512 / 8 gives 64 copies in
  // the header block.
  std::string magic("QUORVEX\0", 8);
  for (size_t i = 0; i < 512; i += 8)
    EXPECT_EQ(bytes.substr(i, 8), magic) << "at " << i;
  EXPECT_EQ(m_store.open(m_path.c_str()), 0) << "already open";
  fflushAll();
  EXPECT_EQ(TempDir::read(m_path), bytes);
}

TEST_F(BlockStore, ChainsSpanBlocksThroughLinks)
{
  const std::string one(504, 'a');
  Store::Offset p1 = writeChain(one);
  EXPECT_EQ(p1, 512);
  EXPECT_EQ(linkOf(p1), 0) << "504 bytes fill one block";

  std::string two(505, 'b');
  // Marks index 504, the first byte that no longer fits the first block, so losing or repeating a
  // byte at the boundary would show.
  two[504] = 'Z';
  Store::Offset p2 = writeChain(two);
  EXPECT_EQ(p2, 1024);
  EXPECT_EQ(linkOf(p2), 1536) << "the 505th byte goes to a linked block";
  EXPECT_EQ(linkOf(1536), 0);

  // 3000 bytes need six blocks, as five hold only 2520. The byte pattern repeats every 256
  // positions and a block holds 504, so these six blocks all begin differently and a swapped one
  // would be noticed.
  std::string big;
  for (int i = 0; i < 3000; i++)
    big += static_cast<char>(i * 7);
  Store::Offset p3 = writeChain(big);

  // The chains are read in another order than written, which makes seek() go backwards as well as
  // forwards.
  EXPECT_EQ(readChain(p2, two.size()), two);
  EXPECT_EQ(readChain(p1, one.size()), one);
  EXPECT_EQ(readChain(p3, big.size()), big);
  EXPECT_EQ(m_store.state(), Store::Reading);
}

TEST_F(BlockStore, ReleasedBlocksAreReusedLastFirst)
{
  Store::Offset p1 = writeChain(std::string(600, 'x')); // blocks 512 and 1024
  Store::Offset p2 = writeChain("y");                   // block 1536
  m_store.release(p1);
  EXPECT_EQ(m_store.alloc(), 1024) << "the last block released comes back first";
  // 504 bytes fill block 1024 and the other 6 go to the next free block, 512. The temporary string
  // lives until the call has returned.
  m_store.write(std::string(510, 'z').data(), 510); // continues in block 512
  m_store.end();
  EXPECT_EQ(linkOf(1024), 512);
  Store::Offset p3 = writeChain("w");
  EXPECT_EQ(p3, 2048) << "the file grows only when no block is free";
  EXPECT_EQ(readChain(1024, 510), std::string(510, 'z'));
  EXPECT_EQ(readChain(p2, 1), "y");
}

TEST_F(BlockStore, DamagedChainEndsTheRun)
{
  GTEST_FLAG_SET(death_test_style, "fast"); // the child must see this store
  // 1500 bytes take three blocks, at 512, 1024 and 1536. Cutting the file at 1124 keeps the first
  // whole and leaves 100 bytes of the second.
  std::string data(1500, 'q');
  Store::Offset pos = writeChain(data);
  fflushAll();
  ASSERT_EQ(truncate(m_path.c_str(), 1024 + 100), 0); // cut inside the second block
  // The read runs in a forked child, because the store is expected to end the process with code 1.
  // The removal of the file is still visible to the parent afterwards.
  EXPECT_EXIT(
      {
        std::string buf(data.size(), '\0');
        m_store.seek(pos);
        m_store.read(buf.data(), static_cast<uint>(buf.size()));
      },
      ::testing::ExitedWithCode(1), "corrupt temporary store");
  struct stat st;
  EXPECT_NE(stat(m_path.c_str(), &st), 0) << "the store file was removed";
}

TEST_F(BlockStore, CreatedPrivatelyWithoutFollowingLinks)
{
  m_store.close();
  std::string target = m_dir.write("victim", "precious");
  unlink(m_path.c_str());
  // A link now sits where the store wants its file. Opening has to put a regular file in its place
  // and leave the link's target as it was.
  ASSERT_EQ(symlink(target.c_str(), m_path.c_str()), 0);
  Store s;
  ASSERT_EQ(s.open(m_path.c_str()), 0);
  EXPECT_EQ(TempDir::read(target), "precious");
  struct stat st;
  // lstat() looks at the path itself; stat() would follow a link and report its target as a
  // regular file.
  ASSERT_EQ(lstat(m_path.c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  Store bad;
  EXPECT_EQ(bad.open((m_dir / "missing/dir/objdb.tmp").c_str()), -1);
}

TEST(TempStores, RemovedTogether)
{
  TempDir dir;
  std::string a = dir.write("a.tmp", "1");
  std::string b = dir.write("b.tmp", "2");
  std::string kept = dir.write("kept.tmp", "3");
  registerTempStore(a.c_str());
  registerTempStore(b.c_str());
  registerTempStore(kept.c_str());
  unregisterTempStore(kept.c_str());
  removeTempStores();
  struct stat st;
  EXPECT_NE(stat(a.c_str(), &st), 0);
  EXPECT_NE(stat(b.c_str(), &st), 0);
  EXPECT_EQ(stat(kept.c_str(), &st), 0);
}

// The entry store buffers by itself: pieces of every size, crossing its buffer's edges and
// read back from positions before and after the part it holds, come back as written.
TEST(EntryStorage, PiecesCrossingTheBufferComeBackAtAnyPosition)
{
  TempDir dir;
  std::string path = dir / "quorvex_entrydb_1.tmp";
  const size_t mb = 1 << 20;
  std::string expected;
  {
    FileStorage fs(path.c_str());
    ASSERT_TRUE(fs.open(IO_WriteOnly));
    // An ASSERT that fails inside the lambda leaves only the lambda, not the test. The comparison
    // of the whole file further down still catches the damage.
    auto put = [&](const std::string &piece)
    {
      ASSERT_TRUE(fs.writeExact(piece.data(), static_cast<uint>(piece.size())));
      expected += piece;
      ASSERT_EQ(fs.pos(), static_cast<portable_off_t>(expected.size()));
    };
    // The lengths cycle through 1 to 7 bytes, so pieces do not line up with the edge at 1 MiB.
    for (uint i = 0; expected.size() < mb + 100; i++) // small pieces across the first edge
      put(std::string(1 + i % 7, static_cast<char>('a' + i % 26)));
    std::string big(2 * mb + 333, 'x'); // larger than the buffer
    for (size_t i = 0; i < big.size(); i += 4099)
      big[i] = static_cast<char>(i % 251);
    put(big);
    put("tail");
    fs.close();
    unregisterTempStore(path.c_str());
  }
  ASSERT_EQ(TempDir::read(path), expected);

  FileStorage fs(path.c_str());
  ASSERT_TRUE(fs.open(IO_ReadOnly));
  const portable_off_t size = static_cast<portable_off_t>(expected.size());
  struct Case
  {
    portable_off_t pos;
    size_t len;
  };
  // The order of the rows matters: they share one open file, so each seek starts from what the row
  // before left in the buffer.
  const Case cases[] = {
      {0, 4},                               // the start
      {mb - 2, 5},                          // across the first refill
      {3 * mb - 10, 40},                    // far ahead
      {10, 3},                              // far back
      {mb + 50, mb + 7},                    // one read over several refills
      {mb + 40, 20},                        // a little back from where that read began
      {size - 4, 4},                        // the last bytes
      {static_cast<portable_off_t>(mb), 1}, // a block's first byte
  };
  for (const Case &c : cases)
  {
    ASSERT_TRUE(fs.seek(c.pos)) << c.pos;
    std::string buf(c.len, '\0');
    ASSERT_TRUE(fs.readExact(buf.data(), static_cast<uint>(c.len))) << c.pos;
    EXPECT_EQ(buf, expected.substr(static_cast<size_t>(c.pos), c.len)) << c.pos;
    EXPECT_EQ(fs.pos(), c.pos + static_cast<portable_off_t>(c.len)) << c.pos;
  }
  char byte;
  ASSERT_TRUE(fs.seek(size));
  EXPECT_FALSE(fs.readExact(&byte, 1)) << "nothing after the end";
  // Seeking beyond the end succeeds; it is the read after it that fails.
  ASSERT_TRUE(fs.seek(size + 100));
  EXPECT_FALSE(fs.readExact(&byte, 1)) << "nothing past the end";
  ASSERT_TRUE(fs.seek(size - 2));
  char two[4];
  EXPECT_EQ(fs.read(two, 4), 2) << "a read stops at the end";
}

} // namespace
