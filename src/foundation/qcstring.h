#ifndef QCSTRING_H
#define QCSTRING_H

#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

typedef unsigned int uint;
typedef unsigned short ushort;
typedef unsigned long ulong;
typedef unsigned char uchar;

class QRegExp;

/** Plain NUL-terminated byte string with value semantics.
 *
 *  The null state (no buffer) is the normal form of an empty string. A
 *  non-null empty string (a buffer holding only the terminator) can arise
 *  from a few in-place operations; isEmpty() is true for both forms, but
 *  operator== tells them apart, so emptiness is always tested with isEmpty().
 *  There is no cached length: length() scans, which keeps it right after
 *  writes through data() or at().
 */
class QCString
{
public:
  QCString() : m_data(nullptr) {}
  explicit QCString(int size);
  QCString(const QCString &s);
  QCString(QCString &&s) noexcept : m_data(s.m_data) { s.m_data = nullptr; }
  QCString(const char *str);
  QCString(const char *str, uint maxlen);
  QCString(const std::string &s) : QCString(s.c_str()) {}
  ~QCString()
  {
    if (m_data) free(m_data);
  }

  QCString &operator=(const QCString &s) { return operator=(s.m_data); }
  QCString &operator=(QCString &&s) noexcept
  {
    if (this != &s)
    {
      if (m_data) free(m_data);
      m_data = s.m_data;
      s.m_data = nullptr;
      // keep the rule that an assignment of an empty text gives null
      if (m_data && m_data[0] == '\0')
      {
        free(m_data);
        m_data = nullptr;
      }
    }
    return *this;
  }
  QCString &operator=(const char *str);
  QCString &assign(const char *str) { return operator=(str); }

  bool isNull() const { return m_data == nullptr; }
  bool isEmpty() const { return m_data == nullptr || m_data[0] == '\0'; }
  uint length() const { return m_data ? (uint)strlen(m_data) : 0; }
  uint size() const { return length(); }
  char *data() const { return m_data; }
  operator const char *() const { return m_data; }
  char &at(uint i) const { return m_data[i]; }
  char &operator[](int i) const { return m_data[i]; }
  QCString copy() const { return *this; }
  std::string str() const { return m_data ? std::string(m_data) : std::string(); }

  /** Duplicates the first \a len bytes of \a str (stops early at a NUL). */
  QCString &duplicate(const char *str, int len);

  bool resize(uint newlen);
  bool truncate(uint pos) { return resize(pos + 1); }
  bool fill(char c, int len = -1);

  QCString &sprintf(const char *format, ...)
#if defined(__GNUC__)
      __attribute__((format(printf, 2, 3)))
#endif
      ;
  QCString &setNum(short n);
  QCString &setNum(ushort n);
  QCString &setNum(int n);
  QCString &setNum(uint n);
  QCString &setNum(long n);
  QCString &setNum(ulong n);

  short toShort(bool *ok = nullptr) const;
  ushort toUShort(bool *ok = nullptr) const;
  int toInt(bool *ok = nullptr) const;
  uint toUInt(bool *ok = nullptr) const;
  long toLong(bool *ok = nullptr) const;
  ulong toULong(bool *ok = nullptr) const;

  int find(char c, int index = 0, bool cs = true) const;
  int find(const char *str, int index = 0, bool cs = true) const;
  int find(const QCString &str, int index = 0, bool cs = true) const
  {
    return find(str.data(), index, cs);
  }
  int find(const QRegExp &rx, int index = 0) const;
  int findRev(char c, int index = -1, bool cs = true) const;
  int findRev(const char *str, int index = -1, bool cs = true) const;
  int findRev(const QRegExp &rx, int index = -1) const;
  int contains(char c, bool cs = true) const;
  int contains(const char *str, bool cs = true) const;
  int contains(const QRegExp &rx) const;

  QCString left(uint len) const;
  QCString right(uint len) const;
  QCString mid(uint index, uint len = 0xffffffff) const;
  QCString lower() const;
  QCString upper() const;
  QCString stripWhiteSpace() const;
  QCString simplifyWhiteSpace() const;

  QCString &insert(uint index, const char *s);
  QCString &insert(uint index, char c);
  QCString &append(const char *s) { return operator+=(s); }
  QCString &prepend(const char *s) { return insert(0, s); }
  QCString &remove(uint index, uint len);
  QCString &replace(uint index, uint len, const char *s);
  QCString &replace(const QRegExp &rx, const char *str);
  bool stripPrefix(const char *prefix);

  QCString &operator+=(const char *s);
  QCString &operator+=(const QCString &s) { return operator+=(s.data()); }
  QCString &operator+=(char c);

  /** Reports an out-of-range index (kept for callers; at() checks nothing). */
  static void msg_index(uint index);

  /** Concatenation for the operator+ family; \a b has \a lb bytes and may be null. */
  static QCString joined(const char *a, const char *b, size_t lb);
  /** As joined(), but the text of \a a is taken over and extended in place where it can be. */
  static QCString appended(QCString &&a, const char *b, size_t lb);

private:
  char *m_data;
};

// Comparison: when either side is null, equal only if both are null. Inline: millions of
// comparisons a run, most of them decided by strcmp's first bytes.
inline bool qstrEqual(const char *a, const char *b)
{
  return a && b ? strcmp(a, b) == 0 : a == b;
}
inline bool operator==(const QCString &s1, const QCString &s2) { return qstrEqual(s1.data(), s2.data()); }
inline bool operator==(const QCString &s1, const char *s2) { return qstrEqual(s1.data(), s2); }
inline bool operator==(const char *s1, const QCString &s2) { return qstrEqual(s1, s2.data()); }
inline bool operator!=(const QCString &s1, const QCString &s2) { return !qstrEqual(s1.data(), s2.data()); }
inline bool operator!=(const QCString &s1, const char *s2) { return !qstrEqual(s1.data(), s2); }
inline bool operator!=(const char *s1, const QCString &s2) { return !qstrEqual(s1, s2.data()); }
// Ordering by unsigned bytes; a null side orders as the empty text.
bool operator<(const QCString &s1, const char *s2);
bool operator<=(const QCString &s1, const char *s2);
bool operator>(const QCString &s1, const char *s2);
bool operator>=(const QCString &s1, const char *s2);
bool operator<(const QCString &s1, const QCString &s2);
bool operator<=(const QCString &s1, const QCString &s2);
bool operator>(const QCString &s1, const QCString &s2);
bool operator>=(const QCString &s1, const QCString &s2);

QCString operator+(const QCString &s1, const QCString &s2);
QCString operator+(const QCString &s1, const char *s2);
QCString operator+(const char *s1, const QCString &s2);
QCString operator+(const QCString &s1, char c);
QCString operator+(char c, const QCString &s);
// A temporary on the left (the middle of a + b + c) lends its buffer to the result.
QCString operator+(QCString &&s1, const QCString &s2);
QCString operator+(QCString &&s1, const char *s2);
QCString operator+(QCString &&s1, char c);

/** Case-insensitive comparison with the C library's tolower (ASCII in the C locale). */
int qstricmp(const char *s1, const char *s2);
int qstrnicmp(const char *s1, const char *s2, size_t len);
/** strcmp/strlen that accept null pointers (null orders before anything). */
int qstrcmp(const char *s1, const char *s2);
inline uint qstrlen(const char *s) { return s ? (uint)strlen(s) : 0; }
/** Duplicates with malloc; null gives null. */
char *qstrdup(const char *s);

/** Hash of \a n bytes for the program's own hash tables. Only lookups use it (no table
 *  is walked in hash order), so it is free to trade the library hash's generality for
 *  speed: keys are mostly short names, read here eight bytes at a time, inline. */
inline size_t qHashBytes(const char *p, size_t n)
{
  const uint64_t k = 0x9E3779B97F4A7C15ull;
  auto load8 = [](const char *q) {
    uint64_t v;
    memcpy(&v, q, 8);
    return v;
  };
  auto load4 = [](const char *q) {
    uint32_t v;
    memcpy(&v, q, 4);
    return (uint64_t)v;
  };
  uint64_t h = (uint64_t)n * k;
  if (n >= 8)
  {
    const char *end = p + n;
    while (end - p > 8)
    {
      h = (h ^ load8(p)) * k;
      h ^= h >> 29;
      p += 8;
    }
    h = (h ^ load8(end - 8)) * k; // the last eight bytes, overlapping the loop's when short
  }
  else if (n >= 4)
  {
    h = (h ^ (load4(p) | (load4(p + n - 4) << 32))) * k;
  }
  else if (n > 0)
  {
    uint64_t v = (uint64_t)(uchar)p[0] | ((uint64_t)(uchar)p[n / 2] << 8) |
                 ((uint64_t)(uchar)p[n - 1] << 16);
    h = (h ^ v) * k;
  }
  h ^= h >> 32;
  h *= 0xD6E8FEB86659FD93ull;
  h ^= h >> 32;
  return (size_t)h;
}

struct QCStringHash
{
  size_t operator()(const QCString &s) const
  {
    const char *d = s.data();
    return d ? qHashBytes(d, strlen(d)) : qHashBytes("", 0);
  }
};

/** Growable byte buffer with a stored length; capacity grows in 64-byte steps. */
class QGString
{
public:
  QGString() : m_data(nullptr), m_len(0), m_memSize(0) {}
  explicit QGString(uint size);
  QGString(const QGString &s);
  QGString(const char *str);
  ~QGString() { free(m_data); }
  QGString &operator=(const QGString &s);
  QGString &operator=(const char *str);

  bool resize(uint newlen);
  bool enlarge(uint newlen);
  void setLen(uint len) { m_len = len <= m_memSize ? len : m_memSize; }

  QGString &operator+=(const QGString &s);
  QGString &operator+=(const char *str);
  QGString &operator+=(char c);

  bool isNull() const { return m_data == nullptr; }
  bool isEmpty() const { return m_len == 0; }
  uint length() const { return m_len; }
  uint capacity() const { return m_memSize; }
  /** Exchanges the texts of two strings without copying either. */
  void swap(QGString &o) noexcept
  {
    char *d = m_data;
    m_data = o.m_data;
    o.m_data = d;
    uint l = m_len;
    m_len = o.m_len;
    o.m_len = l;
    uint m = m_memSize;
    m_memSize = o.m_memSize;
    o.m_memSize = m;
  }
  char *data() const { return m_data; }
  operator const char *() const { return m_data; }
  char &at(uint i) const { return m_data[i]; }
  char &operator[](int i) const { return m_data[i]; }

  /** Capacity the rule gives for a text of \a len characters. */
  static uint capacityFor(uint len) { return (len + 64) & ~63u; }

private:
  bool grow(uint addLen);
  char *m_data;
  uint m_len;
  uint m_memSize;
};

#endif
