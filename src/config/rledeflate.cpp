#include "rledeflate.h"

#include <cstdint>
#include <cstring>
#include <memory>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace
{

// Sizes and limits of zlib's deflate with these settings.
constexpr int kLiterals = 256;
constexpr int kLengthCodes = 29;
constexpr int kLCodes = kLiterals + 1 + kLengthCodes; // 286
constexpr int kDCodes = 30;
constexpr int kBLCodes = 19;
constexpr int kHeapSize = 2 * kLCodes + 1;
constexpr int kMaxBits = 15;
constexpr int kMaxBLBits = 7;
constexpr int kEndBlock = 256;
constexpr int kRep3to6 = 16;
constexpr int kRepZ3to10 = 17;
constexpr int kRepZ11to138 = 18;
constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 258;
constexpr size_t kWSize = 32768;           // window bits 15
constexpr size_t kWindowSize = 2 * kWSize; // zlib's window buffer
constexpr size_t kMinLookahead = kMaxMatch + kMinMatch + 1;
constexpr size_t kMaxDist = kWSize - kMinLookahead;
constexpr size_t kSymbolsPerBlock = (1u << (8 + 6)) - 1; // memLevel 8: a block ends after these
constexpr uint32_t kAdlerBase = 65521;

const int extraLBits[kLengthCodes] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                      2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
const int extraDBits[kDCodes] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
const int extraBLBits[kBLCodes] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 7};
const unsigned char blOrder[kBLCodes] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                         11, 4,  12, 3, 13, 2, 14, 1, 15};

/** A tree node as zlib keeps it: the frequency doubles as the code, the parent as the length. */
struct Node
{
  uint16_t fc; // frequency while building, then the code
  uint16_t dl; // parent while building, then the code length
};

unsigned bitReverse(unsigned code, int len)
{
  unsigned res = 0;
  do
  {
    res |= code & 1;
    code >>= 1, res <<= 1;
  } while (--len > 0);
  return res >> 1;
}

void genCodes(Node *tree, int maxCode, const uint16_t *blCount)
{
  uint16_t nextCode[kMaxBits + 1];
  unsigned code = 0;
  for (int bits = 1; bits <= kMaxBits; bits++)
  {
    code = (code + blCount[bits - 1]) << 1;
    nextCode[bits] = static_cast<uint16_t>(code);
  }
  for (int n = 0; n <= maxCode; n++)
  {
    int len = tree[n].dl;
    if (len == 0) continue;
    tree[n].fc = static_cast<uint16_t>(bitReverse(nextCode[len]++, len));
  }
}

struct StaticTables
{
  Node ltree[kLCodes + 2];
  Node dtree[kDCodes];
  unsigned char lengthCode[256]; // match length - 3 to its length code
  int baseLength[kLengthCodes];

  StaticTables()
  {
    int length = 0;
    int code;
    for (code = 0; code < kLengthCodes - 1; code++)
    {
      baseLength[code] = length;
      for (int n = 0; n < (1 << extraLBits[code]); n++)
        lengthCode[length++] = static_cast<unsigned char>(code);
    }
    // length 258 has a code of its own, shorter than the last code with five extra bits
    lengthCode[length - 1] = static_cast<unsigned char>(code);
    baseLength[kLengthCodes - 1] = 0;

    uint16_t blCount[kMaxBits + 1] = {};
    int n = 0;
    while (n <= 143)
      ltree[n++].dl = 8, blCount[8]++;
    while (n <= 255)
      ltree[n++].dl = 9, blCount[9]++;
    while (n <= 279)
      ltree[n++].dl = 7, blCount[7]++;
    while (n <= 287)
      ltree[n++].dl = 8, blCount[8]++;
    genCodes(ltree, kLCodes + 1, blCount);
    for (n = 0; n < kDCodes; n++)
    {
      dtree[n].dl = 5;
      dtree[n].fc = static_cast<uint16_t>(bitReverse(static_cast<unsigned>(n), 5));
    }
  }
};

const StaticTables &staticTables()
{
  static const StaticTables tables;
  return tables;
}

struct TreeDesc
{
  Node *dynTree;
  int maxCode;
  const Node *staticTree;
  const int *extraBits;
  int extraBase;
  int elems;
  int maxLength;
};

/** LSB-first bit writer appending to a byte vector, through a buffer of its own. */
class BitWriter
{
public:
  explicit BitWriter(std::vector<unsigned char> &out) : m_out(out) {}
  ~BitWriter() { flush(); }
  BitWriter(const BitWriter &) = delete;
  BitWriter &operator=(const BitWriter &) = delete;

  /** Sends the \a len (at most 32) low bits of \a value. */
  void send(uint32_t value, int len) { send(value, len, m_buf, m_count); }
  /** send() on pending bits kept by the caller (in registers, for a long loop) between
   *  takePending() and restorePending(). */
  void send(uint32_t value, int len, uint64_t &buf, int &count)
  {
    buf |= static_cast<uint64_t>(value) << count;
    count += len;
    if (count >= 32)
    {
      if (m_used + 4 > sizeof(m_bytes)) flush();
      for (int k = 0; k < 4; k++)
        m_bytes[m_used + k] = static_cast<unsigned char>(buf >> (8 * k));
      m_used += 4;
      buf >>= 32;
      count -= 32;
    }
  }
  void takePending(uint64_t &buf, int &count) const { buf = m_buf, count = m_count; }
  void restorePending(uint64_t buf, int count) { m_buf = buf, m_count = count; }
  /** Pads with zero bits to the next byte boundary. */
  void windup()
  {
    while (m_count > 0)
    {
      putByte(static_cast<unsigned char>(m_buf));
      m_buf >>= 8;
      m_count = m_count > 8 ? m_count - 8 : 0;
    }
    m_buf = 0;
  }
  void putByte(unsigned char c)
  {
    if (m_used == sizeof(m_bytes)) flush();
    m_bytes[m_used++] = c;
  }
  void putBytes(const unsigned char *p, size_t n)
  {
    flush();
    m_out.insert(m_out.end(), p, p + n);
  }
  /** Moves the whole bytes written so far to the output vector. */
  void flush()
  {
    m_out.insert(m_out.end(), m_bytes, m_bytes + m_used);
    m_used = 0;
  }

private:
  std::vector<unsigned char> &m_out;
  uint64_t m_buf = 0;
  int m_count = 0;
  size_t m_used = 0;
  unsigned char m_bytes[4096];
};

/** The block encoder: zlib's tree construction and block choice, on a block of symbols. */
class Deflater
{
public:
  explicit Deflater(std::vector<unsigned char> &out) : m_st(staticTables()), m_bits(out)
  {
    m_lDesc = {m_dynLTree, 0, m_st.ltree, extraLBits, kLiterals + 1, kLCodes, kMaxBits};
    m_dDesc = {m_dynDTree, 0, m_st.dtree, extraDBits, 0, kDCodes, kMaxBits};
    m_blDesc = {m_blTree, 0, nullptr, extraBLBits, 0, kBLCodes, kMaxBLBits};
    initBlock();
  }

  void literal(unsigned char c)
  {
    m_syms[m_symCount++] = c;
    m_dynLTree[c].fc++;
  }
  /** A match of distance 1 and length \a len. */
  void match(unsigned len)
  {
    unsigned lc = len - kMinMatch;
    m_syms[m_symCount++] = static_cast<uint16_t>(kLiterals + lc);
    m_dynLTree[m_st.lengthCode[lc] + kLiterals + 1].fc++;
    m_dynDTree[0].fc++; // the code of distance 1
  }
  /** The literal at \a pos and those after it up to \a limit, until three bytes equal to the
   *  one before them; adds them to the Adler-32 sums \a a and \a b. Returns where they end.
   *  Needs \a pos > 0, three bytes to read after every position before \a limit, and room
   *  in the block up to \a limit. */
  size_t literals(const unsigned char *in, size_t pos, size_t limit, uint64_t &a, uint64_t &b)
  {
    uint16_t *syms = m_syms.get();
    size_t count = m_symCount;
    uint64_t sa = a, sb = b;
    size_t p = pos;
    do
    {
      unsigned char c = in[p];
      syms[count++] = c;
      m_dynLTree[c].fc++;
      sa += c;
      sb += sa;
      p++;
    } while (p < limit && !(in[p - 1] == in[p] && in[p] == in[p + 1] && in[p] == in[p + 2]));
    m_symCount = count;
    a = sa;
    b = sb;
    return p;
  }
  bool blockFull() const { return m_symCount == kSymbolsPerBlock; }
  size_t room() const { return kSymbolsPerBlock - m_symCount; }

  /** Ends the block of the \a storedLen bytes at \a buf; \a storable is whether zlib would
   *  still have them in its window to write them as they are. */
  void flushBlock(const unsigned char *buf, size_t storedLen, bool storable, bool last);

private:
  void initBlock()
  {
    for (int n = 0; n < kLCodes; n++)
      m_dynLTree[n].fc = 0;
    for (int n = 0; n < kDCodes; n++)
      m_dynDTree[n].fc = 0;
    for (int n = 0; n < kBLCodes; n++)
      m_blTree[n].fc = 0;
    m_dynLTree[kEndBlock].fc = 1;
    m_optLen = m_staticLen = 0;
    m_symCount = 0;
  }
  bool smaller(const Node *tree, int n, int m) const
  {
    return tree[n].fc < tree[m].fc || (tree[n].fc == tree[m].fc && m_depth[n] <= m_depth[m]);
  }
  void pqDownHeap(const Node *tree, int k)
  {
    int v = m_heap[k];
    int j = k << 1;
    while (j <= m_heapLen)
    {
      if (j < m_heapLen && smaller(tree, m_heap[j + 1], m_heap[j])) j++;
      if (smaller(tree, v, m_heap[j])) break;
      m_heap[k] = m_heap[j];
      k = j;
      j <<= 1;
    }
    m_heap[k] = v;
  }
  void genBitLen(TreeDesc &desc);
  void buildTree(TreeDesc &desc);
  void scanTree(Node *tree, int maxCode);
  void sendTree(const Node *tree, int maxCode);
  int buildBLTree();
  void sendAllTrees(int lcodes, int dcodes, int blcodes);
  void sendCode(int c, const Node *tree) { m_bits.send(tree[c].fc, tree[c].dl); }
  void compressBlock(const Node *ltree, const Node *dtree);

  const StaticTables &m_st;
  BitWriter m_bits;
  Node m_dynLTree[kHeapSize];
  Node m_dynDTree[2 * kDCodes + 1];
  Node m_blTree[2 * kBLCodes + 1];
  TreeDesc m_lDesc;
  TreeDesc m_dDesc;
  TreeDesc m_blDesc;
  uint16_t m_blCount[kMaxBits + 1] = {};
  int m_heap[kHeapSize] = {};
  int m_heapLen = 0;
  int m_heapMax = 0;
  unsigned char m_depth[kHeapSize] = {};
  uint64_t m_optLen = 0; // unsigned like zlib's: it may wrap below zero for a moment
  uint64_t m_staticLen = 0;
  // the block's symbols: a literal byte, or kLiterals + match length - 3
  std::unique_ptr<uint16_t[]> m_syms{new uint16_t[kSymbolsPerBlock]};
  size_t m_symCount = 0;
};

void Deflater::genBitLen(TreeDesc &desc)
{
  Node *tree = desc.dynTree;
  int maxCode = desc.maxCode;
  const Node *stree = desc.staticTree;
  const int *extra = desc.extraBits;
  int base = desc.extraBase;
  int maxLength = desc.maxLength;
  int h;
  int overflow = 0;
  for (int bits = 0; bits <= kMaxBits; bits++)
    m_blCount[bits] = 0;
  tree[m_heap[m_heapMax]].dl = 0; // the root
  for (h = m_heapMax + 1; h < kHeapSize; h++)
  {
    int n = m_heap[h];
    int bits = tree[tree[n].dl].dl + 1;
    if (bits > maxLength) bits = maxLength, overflow++;
    tree[n].dl = static_cast<uint16_t>(bits);
    if (n > maxCode) continue; // not a leaf
    m_blCount[bits]++;
    int xbits = 0;
    if (n >= base) xbits = extra[n - base];
    uint16_t f = tree[n].fc;
    m_optLen += static_cast<uint64_t>(f) * static_cast<unsigned>(bits + xbits);
    if (stree) m_staticLen += static_cast<uint64_t>(f) * static_cast<unsigned>(stree[n].dl + xbits);
  }
  if (overflow == 0) return;
  do
  {
    int bits = maxLength - 1;
    while (m_blCount[bits] == 0)
      bits--;
    m_blCount[bits]--;
    m_blCount[bits + 1] += 2;
    m_blCount[maxLength]--;
    overflow -= 2;
  } while (overflow > 0);
  for (int bits = maxLength; bits != 0; bits--)
  {
    int n = m_blCount[bits];
    while (n != 0)
    {
      int m = m_heap[--h];
      if (m > maxCode) continue;
      if (static_cast<unsigned>(tree[m].dl) != static_cast<unsigned>(bits))
      {
        m_optLen += (static_cast<uint64_t>(bits) - tree[m].dl) * tree[m].fc;
        tree[m].dl = static_cast<uint16_t>(bits);
      }
      n--;
    }
  }
}

void Deflater::buildTree(TreeDesc &desc)
{
  Node *tree = desc.dynTree;
  const Node *stree = desc.staticTree;
  int elems = desc.elems;
  int maxCode = -1;
  m_heapLen = 0, m_heapMax = kHeapSize;
  for (int n = 0; n < elems; n++)
  {
    if (tree[n].fc != 0)
    {
      m_heap[++m_heapLen] = maxCode = n;
      m_depth[n] = 0;
    }
    else
    {
      tree[n].dl = 0;
    }
  }
  // A tree needs two codes at least: force some in.
  while (m_heapLen < 2)
  {
    int node = m_heap[++m_heapLen] = (maxCode < 2 ? ++maxCode : 0);
    tree[node].fc = 1;
    m_depth[node] = 0;
    m_optLen--;
    if (stree) m_staticLen -= stree[node].dl;
  }
  desc.maxCode = maxCode;
  for (int n = m_heapLen / 2; n >= 1; n--)
    pqDownHeap(tree, n);
  int node = elems;
  do
  {
    int n = m_heap[1];
    m_heap[1] = m_heap[m_heapLen--];
    pqDownHeap(tree, 1);
    int m = m_heap[1];
    m_heap[--m_heapMax] = n;
    m_heap[--m_heapMax] = m;
    tree[node].fc = static_cast<uint16_t>(tree[n].fc + tree[m].fc);
    m_depth[node] =
        static_cast<unsigned char>((m_depth[n] >= m_depth[m] ? m_depth[n] : m_depth[m]) + 1);
    tree[n].dl = tree[m].dl = static_cast<uint16_t>(node);
    m_heap[1] = node++;
    pqDownHeap(tree, 1);
  } while (m_heapLen >= 2);
  m_heap[--m_heapMax] = m_heap[1];
  genBitLen(desc);
  genCodes(tree, maxCode, m_blCount);
}

/** Walks the code lengths 0..\a maxCode of \a tree (a guard behind them) in the runs the
 *  code-length alphabet sends: \a run(len, count, prevLen, apart) for each run of \a count equal
 *  lengths \a len after a run of \a prevLen; \a apart when the run is too short for a repeat
 *  code, so that each of its lengths goes on its own. */
template <class Run>
void forEachLengthRun(const Node *tree, int maxCode, Run &&run)
{
  int prevlen = -1;
  int nextlen = tree[0].dl;
  int count = 0;
  int maxCount = 7;
  int minCount = 4;
  if (nextlen == 0) maxCount = 138, minCount = 3;
  for (int n = 0; n <= maxCode; n++)
  {
    int curlen = nextlen;
    nextlen = tree[n + 1].dl;
    if (++count < maxCount && curlen == nextlen) continue;
    run(curlen, count, prevlen, count < minCount);
    count = 0;
    prevlen = curlen;
    if (nextlen == 0)
      maxCount = 138, minCount = 3;
    else if (curlen == nextlen)
      maxCount = 6, minCount = 3;
    else
      maxCount = 7, minCount = 4;
  }
}

void Deflater::scanTree(Node *tree, int maxCode)
{
  tree[maxCode + 1].dl = 0xffff; // guard
  forEachLengthRun(tree, maxCode,
                   [this](int curlen, int count, int prevlen, bool apart)
                   {
                     if (apart)
                       m_blTree[curlen].fc = static_cast<uint16_t>(m_blTree[curlen].fc + count);
                     else if (curlen != 0)
                     {
                       if (curlen != prevlen) m_blTree[curlen].fc++;
                       m_blTree[kRep3to6].fc++;
                     }
                     else if (count <= 10)
                       m_blTree[kRepZ3to10].fc++;
                     else
                       m_blTree[kRepZ11to138].fc++;
                   });
}

void Deflater::sendTree(const Node *tree, int maxCode)
{
  // the guard is still in place from scanTree()
  forEachLengthRun(tree, maxCode,
                   [this](int curlen, int count, int prevlen, bool apart)
                   {
                     if (apart)
                     {
                       do
                       {
                         sendCode(curlen, m_blTree);
                       } while (--count != 0);
                     }
                     else if (curlen != 0)
                     {
                       if (curlen != prevlen)
                       {
                         sendCode(curlen, m_blTree);
                         count--;
                       }
                       sendCode(kRep3to6, m_blTree);
                       m_bits.send(static_cast<unsigned>(count - 3), 2);
                     }
                     else if (count <= 10)
                     {
                       sendCode(kRepZ3to10, m_blTree);
                       m_bits.send(static_cast<unsigned>(count - 3), 3);
                     }
                     else
                     {
                       sendCode(kRepZ11to138, m_blTree);
                       m_bits.send(static_cast<unsigned>(count - 11), 7);
                     }
                   });
}

int Deflater::buildBLTree()
{
  scanTree(m_dynLTree, m_lDesc.maxCode);
  scanTree(m_dynDTree, m_dDesc.maxCode);
  buildTree(m_blDesc);
  int maxBLIndex;
  for (maxBLIndex = kBLCodes - 1; maxBLIndex >= 3; maxBLIndex--)
  {
    if (m_blTree[blOrder[maxBLIndex]].dl != 0) break;
  }
  m_optLen += 3 * (static_cast<uint64_t>(maxBLIndex) + 1) + 5 + 5 + 4;
  return maxBLIndex;
}

void Deflater::sendAllTrees(int lcodes, int dcodes, int blcodes)
{
  m_bits.send(static_cast<unsigned>(lcodes - 257), 5);
  m_bits.send(static_cast<unsigned>(dcodes - 1), 5);
  m_bits.send(static_cast<unsigned>(blcodes - 4), 4);
  for (int rank = 0; rank < blcodes; rank++)
    m_bits.send(m_blTree[blOrder[rank]].dl, 3);
  sendTree(m_dynLTree, lcodes - 1);
  sendTree(m_dynDTree, dcodes - 1);
}

void Deflater::compressBlock(const Node *ltree, const Node *dtree)
{
  // Each symbol's bits in one piece: a match is its length code, the length's extra bits
  // and the code of distance 1 (which has no extra bits).
  uint64_t code[kLiterals * 2];
  unsigned char bits[kLiterals * 2];
  for (int c = 0; c < kLiterals; c++)
  {
    code[c] = ltree[c].fc;
    bits[c] = static_cast<unsigned char>(ltree[c].dl);
  }
  for (unsigned lc = 0; lc < kLiterals; lc++)
  {
    unsigned lcode = m_st.lengthCode[lc];
    const Node &l = ltree[lcode + kLiterals + 1];
    if (l.dl == 0 || l.dl > kMaxBits) // a length that does not occur (or the guard of scanTree)
    {
      code[kLiterals + lc] = 0;
      bits[kLiterals + lc] = 0;
      continue;
    }
    uint64_t v = l.fc;
    int n = l.dl;
    int extra = extraLBits[lcode];
    if (extra != 0) // (length 258 has none: its code stands for it alone)
      v |= static_cast<uint64_t>(lc - static_cast<unsigned>(m_st.baseLength[lcode])) << n;
    n += extra;
    v |= static_cast<uint64_t>(dtree[0].fc) << n;
    n += dtree[0].dl;
    code[kLiterals + lc] = v;
    bits[kLiterals + lc] = static_cast<unsigned char>(n);
  }
  uint64_t buf;
  int count;
  m_bits.takePending(buf, count);
  const uint16_t *syms = m_syms.get();
  for (size_t i = 0, end = m_symCount; i < end; i++)
  {
    uint16_t s = syms[i];
    int n = bits[s];
    if (n <= 32)
    {
      m_bits.send(static_cast<uint32_t>(code[s]), n, buf, count);
    }
    else // a long length code with a long distance code: in two parts
    {
      m_bits.send(static_cast<uint32_t>(code[s] & 0xffff), 16, buf, count);
      m_bits.send(static_cast<uint32_t>(code[s] >> 16), n - 16, buf, count);
    }
  }
  m_bits.restorePending(buf, count);
  sendCode(kEndBlock, ltree);
}

void Deflater::flushBlock(const unsigned char *buf, size_t storedLen, bool storable, bool last)
{
  buildTree(m_lDesc);
  buildTree(m_dDesc);
  int maxBLIndex = buildBLTree();
  uint64_t optLenb = (m_optLen + 3 + 7) >> 3;
  uint64_t staticLenb = (m_staticLen + 3 + 7) >> 3;
  if (staticLenb <= optLenb) optLenb = staticLenb;
  unsigned lastBit = last ? 1 : 0;
  if (storedLen + 4 <= optLenb && storable)
  {
    m_bits.send((0u << 1) + lastBit, 3);
    m_bits.windup();
    m_bits.putByte(static_cast<unsigned char>(storedLen));
    m_bits.putByte(static_cast<unsigned char>(storedLen >> 8));
    m_bits.putByte(static_cast<unsigned char>(~storedLen));
    m_bits.putByte(static_cast<unsigned char>(~storedLen >> 8));
    m_bits.putBytes(buf, storedLen);
  }
  else if (staticLenb == optLenb)
  {
    m_bits.send((1u << 1) + lastBit, 3);
    compressBlock(m_st.ltree, m_st.dtree);
  }
  else
  {
    m_bits.send((2u << 1) + lastBit, 3);
    sendAllTrees(m_lDesc.maxCode + 1, m_dDesc.maxCode + 1, maxBLIndex + 1);
    compressBlock(m_dynLTree, m_dynDTree);
  }
  initBlock();
  if (last)
  {
    m_bits.windup();
    m_bits.flush();
  }
}

/** Length of the run of bytes equal to \a c at \a p, at most \a max. */
size_t runLength(const unsigned char *p, unsigned char c, size_t max)
{
  size_t k = 0;
#ifdef __SSE2__
  const __m128i pattern = _mm_set1_epi8(static_cast<char>(c));
  // background runs are long: 32 bytes a step while they last
  while (k + 32 <= max)
  {
    __m128i v0 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + k));
    __m128i v1 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + k + 16));
    __m128i both = _mm_and_si128(_mm_cmpeq_epi8(v0, pattern), _mm_cmpeq_epi8(v1, pattern));
    if (_mm_movemask_epi8(both) != 0xffff) break;
    k += 32;
  }
  while (k + 16 <= max)
  {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + k));
    unsigned same = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, pattern)));
    if (same != 0xffff) return k + static_cast<size_t>(__builtin_ctz(~same));
    k += 16;
  }
#endif
  const uint64_t pattern8 = 0x0101010101010101ull * c;
  while (k + 8 <= max)
  {
    uint64_t w;
    memcpy(&w, p + k, 8);
    uint64_t diff = w ^ pattern8;
    if (diff != 0) return k + static_cast<size_t>(__builtin_ctzll(diff) >> 3);
    k += 8;
  }
  while (k < max && p[k] == c)
    k++;
  return k;
}

/** Reduces the Adler-32 sums \a a and \a b when they come near overflowing. They are kept
 *  below 2^32 and 2^60 between the steps; a step (a run, or the literals of one block) adds
 *  less than 2^25 to \a a and 2^50 to \a b. */
void reduceNearOverflow(uint64_t &a, uint64_t &b)
{
  if (a >= (1ull << 32) || b >= (1ull << 60))
  {
    a %= kAdlerBase;
    b %= kAdlerBase;
  }
}

/** Adds \a run bytes \a c to the Adler-32 sums \a a and \a b. */
void addRunToAdler(uint64_t &a, uint64_t &b, unsigned char c, size_t run)
{
  while (run > 0)
  {
    // in steps that keep the products within 64 bits
    uint64_t n = run < 65536 ? run : 65536;
    b += n * a + c * (n * (n + 1) / 2);
    a += n * c;
    reduceNearOverflow(a, b);
    run -= n;
  }
}

} // namespace

void rleZlibCompress(const unsigned char *in, size_t size, std::vector<unsigned char> &out)
{
  // zlib header: deflate, 32K window, the "fastest" level flag that zlib gives a run-only
  // strategy, no dictionary
  unsigned header = (8 + ((15 - 8) << 4)) << 8;
  header += 31 - (header % 31);
  out.push_back(static_cast<unsigned char>(header >> 8));
  out.push_back(static_cast<unsigned char>(header));

  Deflater d(out);
  uint64_t a = 1, b = 0; // Adler-32, reduced when near overflow

  // zlib reads the input into a window of twice 32K and slides it by 32K when the next match
  // could reach past its end. A block whose start has slid out cannot be written stored, so
  // the window's position is followed here, though the data is read in place.
  size_t windowBase = 0;
  size_t windowEnd = size < kWindowSize ? size : kWindowSize;
  size_t pos = 0;
  size_t blockStart = 0;
  // The run being matched: the bytes before runEnd equal the one before pos. zlib measures
  // it again for every match of at most 258 bytes; here it is measured once.
  size_t runEnd = 0;
  for (;;)
  {
    if (windowEnd - pos <= static_cast<size_t>(kMaxMatch))
    {
      if (pos - windowBase >= kWSize + kMaxDist) windowBase += kWSize;
      windowEnd = size - windowBase < kWindowSize ? size : windowBase + kWindowSize;
      if (windowEnd == pos) break;
    }
    if (pos < runEnd) // within the run: matches while at least three of its bytes are left
    {
      size_t len = runEnd - pos;
      if (len >= static_cast<size_t>(kMinMatch))
      {
        if (len > static_cast<size_t>(kMaxMatch)) len = kMaxMatch;
        d.match(static_cast<unsigned>(len));
        pos += len;
      }
      else // its last bytes are in the checksum already
      {
        d.literal(in[pos]);
        pos++;
      }
    }
    else
    {
      unsigned char c = in[pos];
      if (pos > 0 && size - pos >= static_cast<size_t>(kMinMatch) && in[pos - 1] == c &&
          in[pos + 1] == c && in[pos + 2] == c)
      {
        size_t run = 3 + runLength(in + pos + 3, c, size - pos - 3);
        runEnd = pos + run;
        addRunToAdler(a, b, c, run);
        size_t len = run > static_cast<size_t>(kMaxMatch) ? kMaxMatch : run;
        d.match(static_cast<unsigned>(len));
        pos += len;
      }
      else if (pos > 0 && windowEnd - pos > static_cast<size_t>(kMaxMatch))
      {
        // literals up to the next run, while the block has room and the window need not be
        // looked at (which also leaves three bytes to compare at least)
        size_t limit = windowEnd - kMaxMatch;
        if (limit - pos > d.room()) limit = pos + d.room();
        pos = d.literals(in, pos, limit, a, b);
        reduceNearOverflow(a, b);
      }
      else
      {
        d.literal(c);
        a += c;
        b += a;
        reduceNearOverflow(a, b);
        pos++;
      }
    }
    if (d.blockFull())
    {
      d.flushBlock(in + blockStart, pos - blockStart, blockStart >= windowBase, false);
      blockStart = pos;
    }
  }
  d.flushBlock(in + blockStart, pos - blockStart, blockStart >= windowBase, true);

  a %= kAdlerBase;
  b %= kAdlerBase;
  uint32_t adler = static_cast<uint32_t>((b << 16) | a);
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<unsigned char>(adler >> shift));
}
