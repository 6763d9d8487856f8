/*
 * Helpers for checking binary marshalling: MemStorage collects written bytes in a string and reads
 * them back from a moving position, Bytes spells out the stream that string should equal, and hex
 * makes a mismatch legible.
 */
#ifndef MEMBYTES_H
#define MEMBYTES_H

#include <cstdint>
#include <string>

#include "store.h"

/** Storage over a byte string: shows exactly what the marshal functions write. */
class MemStorage : public StorageIntf
{
public:
  MemStorage() = default;
  explicit MemStorage(std::string bytes) : data(std::move(bytes)) {}
  int read(char *buf, uint size) override
  {
    /* A read past the end is cut short: with 3 bytes left, a request for 4 copies 3 and returns 3,
       and the next one returns 0. */
    size_t n = std::min<size_t>(size, data.size() - readPos);
    data.copy(buf, n, readPos);
    readPos += n;
    return static_cast<int>(n);
  }
  int write(const char *buf, uint size) override
  {
    data.append(buf, size);
    return static_cast<int>(size);
  }
  bool atEnd() const { return readPos == data.size(); }

  std::string data;
  size_t readPos = 0;
};

/** Builds an expected byte stream item by item, in the store's big-endian form. */
class Bytes
{
public:
  Bytes &u32(uint32_t v)
  {
    /* Highest byte first: 258 becomes 00 00 01 02. */
    for (int shift = 24; shift >= 0; shift -= 8)
      m_s += static_cast<char>((v >> shift) & 0xff);
    return *this;
  }
  Bytes &i32(int v) { return u32(static_cast<uint32_t>(v)); }
  Bytes &u64(uint64_t v)
  {
    return u32(static_cast<uint32_t>(v >> 32)).u32(static_cast<uint32_t>(v));
  }
  Bytes &b(bool v)
  {
    m_s += v ? '\1' : '\0';
    return *this;
  }
  Bytes &str(const std::string &t)
  {
    /* The length goes before the characters, so "ab" gives 00 00 00 02 61 62; raw() adds no
       length. */
    u32(static_cast<uint32_t>(t.size()));
    m_s += t;
    return *this;
  }
  Bytes &raw(const std::string &t)
  {
    m_s += t;
    return *this;
  }
  const std::string &bytes() const { return m_s; }

private:
  std::string m_s;
};

/** Hex form for readable failure output. */
inline std::string hex(const std::string &s)
{
  static const char digits[] = "0123456789abcdef";
  std::string out;
  /* The bytes must be unsigned here: a negative char would index before the start of digits. */
  for (unsigned char c : s)
  {
    out += digits[c >> 4];
    out += digits[c & 15];
    out += ' ';
  }
  return out;
}

#endif
