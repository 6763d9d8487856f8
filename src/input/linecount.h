#ifndef LINECOUNT_H
#define LINECOUNT_H

#include <cstdint>
#include <cstring>

// Counting helpers for the scanners, which track lines and columns over every token they
// match: eight bytes are tested at a time instead of one.

/** The eight bytes at \a p, in memory order. */
inline uint64_t loadBytes8(const char *p)
{
  uint64_t w;
  memcpy(&w, p, sizeof w);
  return w;
}

/** The value with 0x80 in each byte where \a w holds \a c and 0 in every other byte. */
inline uint64_t bytesEqual8(uint64_t w, char c)
{
  const uint64_t low7 = 0x7f7f7f7f7f7f7f7fULL;
  uint64_t v = w ^ (0x0101010101010101ULL * static_cast<unsigned char>(c));
  return ~(((v & low7) + low7) | v | low7);
}

/** Number of newlines in [p, e). */
inline int countNewlines(const char *p, const char *e)
{
  int n = 0;
  while (e - p >= 8)
  {
    // a count per byte; 31 rounds keep each below 256, so their sum is exact
    uint64_t counts = 0;
    for (int round = 0; round < 31 && e - p >= 8; round++, p += 8)
      counts += bytesEqual8(loadBytes8(p), '\n') >> 7;
    n += static_cast<int>((counts * 0x0101010101010101ULL) >> 56);
  }
  for (; p < e; p++)
    n += *p == '\n';
  return n;
}

/** Moves \a p past the last newline of [p, e) and gives the number of newlines passed; 0,
 *  with \a p unchanged, when there is none. Only the text after the last one moves columns. */
inline int skipPastLastNewline(const char *&p, const char *e)
{
  const char *nl = static_cast<const char *>(memrchr(p, '\n', static_cast<size_t>(e - p)));
  if (nl == nullptr) return 0;
  int lines = 1 + countNewlines(p, nl);
  p = nl + 1;
  return lines;
}

/** Moves \a p over the groups of eight bytes of [p, e) that hold no tab (nor a newline: the
 *  caller has passed them) and gives the number of bytes passed, each one column. */
inline int skipTabFreeGroups(const char *&p, const char *e)
{
  const char *start = p;
  for (; e - p >= 8 && !bytesEqual8(loadBytes8(p), '\t'); p += 8)
  {
  }
  return static_cast<int>(p - start);
}

#endif
