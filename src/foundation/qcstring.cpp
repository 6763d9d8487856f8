// The byte-string classes QCString and QGString.

#include "qcstring.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <limits>
#include <utility>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

// ---------------------------------------------------------------------------
// helpers

/** Bytes the block at \a p holds as the allocator tells, or 0 where it cannot tell. */
static size_t usableSize(const char *p)
{
#if defined(__GLIBC__)
  return malloc_usable_size(const_cast<char *>(p));
#else
  (void)p;
  return 0;
#endif
}

/** Bytes \a p can hold, terminator included; at least what the text in it needs. */
static size_t capacityOf(const char *p)
{
  size_t n = usableSize(p);
  return n ? n : strlen(p) + 1;
}

/** Whether a buffer of \a cap bytes is worth keeping for a text of \a len characters: it must
 *  fit, and a large buffer is not kept for a much shorter text. */
static bool reusable(size_t cap, size_t len)
{
  return len + 1 <= cap && (cap <= 256 || cap <= 2 * (len + 1));
}

static char *dupBytes(const char *s, uint len)
{
  char *p = static_cast<char *>(malloc(len + 1));
  if (p)
  {
    memcpy(p, s, len);
    p[len] = '\0';
  }
  return p;
}

int qstricmp(const char *s1, const char *s2)
{
  if (!s1 || !s2) return s1 ? 1 : (s2 ? -1 : 0);
  for (;; s1++, s2++)
  {
    int c1 = tolower((uchar)*s1), c2 = tolower((uchar)*s2);
    if (c1 != c2) return c1 - c2;
    if (c1 == 0) return 0;
  }
}

int qstrnicmp(const char *s1, const char *s2, size_t len)
{
  if (!s1 || !s2) return s1 ? 1 : (s2 ? -1 : 0);
  for (size_t i = 0; i < len; i++, s1++, s2++)
  {
    int c1 = tolower((uchar)*s1), c2 = tolower((uchar)*s2);
    if (c1 != c2) return c1 - c2;
    if (c1 == 0) return 0;
  }
  return 0;
}

int qstrcmp(const char *s1, const char *s2)
{
  if (!s1 || !s2) return s1 ? 1 : (s2 ? -1 : 0);
  return strcmp(s1, s2);
}

char *qstrdup(const char *s)
{
  if (!s) return nullptr;
  return dupBytes(s, (uint)strlen(s));
}

/** The last of the first \a n bytes of \a s that equals \a c, or null. */
static inline const void *lastByte(const char *s, char c, size_t n)
{
#if defined(__GLIBC__)
  return memrchr(s, c, n);
#else
  while (n > 0)
    if (s[--n] == c) return s + n;
  return nullptr;
#endif
}

static inline bool isWhite(char c)
{
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// ---------------------------------------------------------------------------
// construction

QCString::QCString(int size) : m_data(nullptr)
{
  if (size < 1) return;
  m_data = static_cast<char *>(malloc(size));
  if (m_data)
  {
    memset(m_data, ' ', size - 1);
    m_data[size - 1] = '\0';
  }
}

/** A malloc'ed copy of \a s, or null for a null or empty text (or a failed allocation). */
static char *dupText(const char *s)
{
  if (!s || !*s) return nullptr;
  // one measure, and the terminator copied along with the text
  size_t n = strlen(s) + 1;
  char *p = static_cast<char *>(malloc(n));
  if (p) memcpy(p, s, n);
  return p;
}

QCString::QCString(const QCString &s) : m_data(dupText(s.m_data)) {}

QCString::QCString(const char *str) : m_data(dupText(str)) {}

QCString::QCString(const char *str, uint maxlen) : m_data(nullptr)
{
  if (!str) return;
  uint l = (uint)strnlen(str, maxlen);
  if (l > 0) m_data = dupBytes(str, l);
}

QCString &QCString::operator=(const char *str)
{
  if (str == m_data)
  {
    if (m_data && m_data[0] == '\0')
    {
      free(m_data);
      m_data = nullptr;
    }
    return *this;
  }
  if (!str || !*str)
  {
    free(m_data);
    m_data = nullptr;
    return *this;
  }
  // Texts are reassigned in tight loops (the tokenizers' current token): write into the
  // buffer we have when it fits instead of a new allocation. str may point into it.
  size_t len = strlen(str);
  if (m_data && reusable(capacityOf(m_data), len))
  {
    memmove(m_data, str, len);
    m_data[len] = '\0';
    return *this;
  }
  char *n = dupBytes(str, (uint)len);
  free(m_data);
  m_data = n;
  return *this;
}

QCString &QCString::duplicate(const char *str, int len)
{
  if (!str || len <= 0)
  {
    free(m_data);
    m_data = nullptr;
    return *this;
  }
  uint l = (uint)strnlen(str, (size_t)len);
  char *n = l > 0 ? dupBytes(str, l) : nullptr;
  free(m_data);
  m_data = n;
  return *this;
}

// ---------------------------------------------------------------------------
// sizing

bool QCString::resize(uint newlen)
{
  if (newlen == 0)
  {
    // the highlighters clear their names this way, mostly names that are null already
    if (m_data) free(m_data);
    m_data = nullptr;
    return true;
  }
  char *n = static_cast<char *>(realloc(m_data, newlen));
  if (!n) return false;
  if (!m_data) n[0] = '\0';
  m_data = n;
  m_data[newlen - 1] = '\0';
  return true;
}

bool QCString::fill(char c, int len)
{
  uint cur = length();
  uint nl = len < 0 ? cur : (uint)len;
  if (nl == 0)
  {
    free(m_data);
    m_data = nullptr;
    return true;
  }
  if (nl != cur || !m_data)
  {
    char *n = static_cast<char *>(realloc(m_data, nl + 1));
    if (!n) return false;
    m_data = n;
  }
  memset(m_data, c, nl);
  m_data[nl] = '\0';
  return true;
}

// ---------------------------------------------------------------------------
// formatting and numbers

QCString &QCString::sprintf(const char *format, ...)
{
  // at most 4094 characters: the limit is 4095 bytes including the terminator
  char buf[4096];
  va_list ap;
  va_start(ap, format);
  int n = vsnprintf(buf, 4095, format, ap);
  va_end(ap);
  if (n < 0) buf[0] = '\0';
  operator=(buf);
  return *this;
}

template <class T>
static QCString signedToString(T v)
{
  char buf[32];
  snprintf(buf, sizeof(buf), "%lld", (long long)v);
  return QCString(buf);
}

template <class T>
static QCString unsignedToString(T v)
{
  char buf[32];
  snprintf(buf, sizeof(buf), "%llu", (unsigned long long)v);
  return QCString(buf);
}

QCString &QCString::setNum(short n) { return *this = signedToString(n); }
QCString &QCString::setNum(int n) { return *this = signedToString(n); }
QCString &QCString::setNum(long n) { return *this = signedToString(n); }
QCString &QCString::setNum(ushort n) { return *this = unsignedToString(n); }
QCString &QCString::setNum(uint n) { return *this = unsignedToString(n); }
QCString &QCString::setNum(ulong n) { return *this = unsignedToString(n); }

// Whole-text decimal conversion: optional blanks around, an optional sign,
// at least one digit, nothing else.
static bool parseSigned(const char *s, long long lo, long long hi, long long &out)
{
  out = 0;
  if (!s) return false;
  while (isWhite(*s)) s++;
  if (!*s) return false;
  errno = 0;
  char *end = nullptr;
  long long v = strtoll(s, &end, 10);
  if (end == s || errno == ERANGE) return false;
  while (isWhite(*end)) end++;
  if (*end) return false;
  if (v < lo || v > hi) return false;
  out = v;
  return true;
}

static bool parseUnsigned(const char *s, unsigned long long hi, unsigned long long &out)
{
  out = 0;
  if (!s) return false;
  while (isWhite(*s)) s++;
  if (!*s || *s == '-') return false;
  errno = 0;
  char *end = nullptr;
  unsigned long long v = strtoull(s, &end, 10);
  if (end == s || errno == ERANGE) return false;
  while (isWhite(*end)) end++;
  if (*end) return false;
  if (v > hi) return false;
  out = v;
  return true;
}

template <class T>
static T toSignedT(const char *s, bool *ok)
{
  long long v;
  bool r = parseSigned(s, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), v);
  if (ok) *ok = r;
  return r ? (T)v : 0;
}

template <class T>
static T toUnsignedT(const char *s, bool *ok)
{
  unsigned long long v;
  bool r = parseUnsigned(s, std::numeric_limits<T>::max(), v);
  if (ok) *ok = r;
  return r ? (T)v : 0;
}

short QCString::toShort(bool *ok) const { return toSignedT<short>(m_data, ok); }
ushort QCString::toUShort(bool *ok) const { return toUnsignedT<ushort>(m_data, ok); }
int QCString::toInt(bool *ok) const { return toSignedT<int>(m_data, ok); }
uint QCString::toUInt(bool *ok) const { return toUnsignedT<uint>(m_data, ok); }
long QCString::toLong(bool *ok) const { return toSignedT<long>(m_data, ok); }
ulong QCString::toULong(bool *ok) const { return toUnsignedT<ulong>(m_data, ok); }

// ---------------------------------------------------------------------------
// searching

int QCString::find(char c, int index, bool cs) const
{
  // only the first index bytes need measuring to know the start lies inside the text
  if (!m_data || index < 0 || (index > 0 && strnlen(m_data, (size_t)index) < (size_t)index))
    return -1;
  const char *p = m_data + index;
  if (cs)
  {
    p = strchr(p, c);
    return p ? (int)(p - m_data) : -1;
  }
  else
  {
    int lc = tolower((uchar)c);
    while (*p && tolower((uchar)*p) != lc) p++;
  }
  if (*p == '\0' && c != '\0') return -1;
  return (int)(p - m_data);
}

int QCString::find(const char *str, int index, bool cs) const
{
  uint len = length();
  if (!m_data || !str || index < 0 || (uint)index > len) return -1;
  if (!*str) return index;
  uint sl = (uint)strlen(str);
  if (sl > len) return -1;
  if (cs)
  {
    // the needles are short: find the first byte, then compare the rest
    const char *p = m_data + index;
    const char *last = m_data + (len - sl);
    while (p <= last)
    {
      p = static_cast<const char *>(memchr(p, str[0], (size_t)(last - p) + 1));
      if (p == nullptr) return -1;
      if (memcmp(p + 1, str + 1, sl - 1) == 0) return (int)(p - m_data);
      p++;
    }
    return -1;
  }
  for (uint i = (uint)index; i + sl <= len; i++)
  {
    if (qstrnicmp(m_data + i, str, sl) == 0) return (int)i;
  }
  return -1;
}

int QCString::findRev(char c, int index, bool cs) const
{
  uint len = length();
  if (len == 0) return -1;
  if (index < 0)
    index = (int)len - 1;
  else if ((uint)index > len)
    return -1;
  else if ((uint)index == len)
    index = (int)len - 1;
  if (cs)
  {
    const void *p = lastByte(m_data, c, (size_t)index + 1);
    return p ? (int)(static_cast<const char *>(p) - m_data) : -1;
  }
  int lc = tolower((uchar)c);
  for (int i = index; i >= 0; i--)
  {
    if (tolower((uchar)m_data[i]) == lc) return i;
  }
  return -1;
}

int QCString::findRev(const char *str, int index, bool cs) const
{
  int slen = str ? (int)strlen(str) : 0;
  int len = (int)length();
  if (index > len) return -1;
  if (slen > len) return -1;
  if (index < 0 || index > len - slen) index = len - slen;
  if (!m_data)
  {
    return slen == 0 && index == 0 ? 0 : -1;
  }
  if (slen == 0) return index;
  if (cs)
  {
    // jump between occurrences of the first byte; the rest fits after each one
    size_t n = (size_t)index + 1;
    while (n > 0)
    {
      const char *p = static_cast<const char *>(lastByte(m_data, str[0], n));
      if (!p) return -1;
      if (memcmp(p + 1, str + 1, (size_t)slen - 1) == 0) return (int)(p - m_data);
      n = (size_t)(p - m_data);
    }
    return -1;
  }
  for (int i = index; i >= 0; i--)
  {
    if (qstrnicmp(m_data + i, str, (size_t)slen) == 0) return i;
  }
  return -1;
}

int QCString::contains(char c, bool cs) const
{
  if (!m_data) return 0;
  int count = 0;
  int lc = tolower((uchar)c);
  for (const char *p = m_data; *p; p++)
  {
    if (cs ? *p == c : tolower((uchar)*p) == lc) count++;
  }
  return count;
}

int QCString::contains(const char *str, bool cs) const
{
  if (isEmpty() || !str || !*str) return 0;
  int count = 0;
  size_t sl = strlen(str);
  for (const char *p = m_data; *p; p++)
  {
    if (cs ? strncmp(p, str, sl) == 0 : qstrnicmp(p, str, sl) == 0) count++;
  }
  return count;
}

// ---------------------------------------------------------------------------
// new strings from parts

QCString QCString::left(uint len) const
{
  if (isEmpty() || len == 0) return QCString();
  // measure no further than the part taken; a shorter text is taken whole
  QCString r;
  r.m_data = dupBytes(m_data, (uint)strnlen(m_data, len));
  return r;
}

QCString QCString::right(uint len) const
{
  if (isEmpty()) return QCString();
  uint l = length();
  if (len >= l) len = l;
  if (len == 0) return QCString();
  QCString r;
  r.m_data = dupBytes(m_data + l - len, len);
  return r;
}

QCString QCString::mid(uint index, uint len) const
{
  uint l = length();
  if (isEmpty() || index >= l) return QCString();
  if (len == 0xffffffff || len > l - index) len = l - index;
  if (len == 0) return QCString();
  QCString r;
  r.m_data = dupBytes(m_data + index, len);
  return r;
}

QCString QCString::lower() const
{
  QCString r(*this);
  if (r.m_data)
    for (char *p = r.m_data; *p; p++) *p = (char)tolower((uchar)*p);
  return r;
}

QCString QCString::upper() const
{
  QCString r(*this);
  if (r.m_data)
    for (char *p = r.m_data; *p; p++) *p = (char)toupper((uchar)*p);
  return r;
}

QCString QCString::stripWhiteSpace() const
{
  if (isEmpty()) return QCString();
  uint l = length();
  uint s = 0, e = l;
  while (s < e && isWhite(m_data[s])) s++;
  while (e > s && isWhite(m_data[e - 1])) e--;
  if (s == e) return QCString();
  QCString r;
  r.m_data = dupBytes(m_data + s, e - s);
  return r;
}

QCString QCString::simplifyWhiteSpace() const
{
  if (isEmpty()) return QCString();
  // the result is never longer than the text: write it straight into its buffer
  QCString result((int)length() + 1);
  char *out = result.data();
  char *o = out;
  bool pendingBlank = false;
  for (const char *p = m_data; *p; p++)
  {
    if (isWhite(*p))
    {
      pendingBlank = o != out;
    }
    else
    {
      if (pendingBlank) *o++ = ' ';
      pendingBlank = false;
      *o++ = *p;
    }
  }
  *o = '\0';
  if (o == out) return QCString(""); // all blanks: empty, not null
  return result;
}

// ---------------------------------------------------------------------------
// editing in place

QCString &QCString::insert(uint index, const char *s)
{
  if (!s || !*s) return *this;
  uint len = length();
  uint sl = (uint)strlen(s);
  if (index >= len)
  {
    char *n = static_cast<char *>(realloc(m_data, index + sl + 1));
    if (!n) return *this;
    m_data = n;
    memset(m_data + len, ' ', index - len);
    memcpy(m_data + index, s, sl);
    m_data[index + sl] = '\0';
  }
  else
  {
    // s may point into our own buffer: copy it first
    std::string tmp(s, sl);
    char *n = static_cast<char *>(realloc(m_data, len + sl + 1));
    if (!n) return *this;
    m_data = n;
    memmove(m_data + index + sl, m_data + index, len - index + 1);
    memcpy(m_data + index, tmp.data(), sl);
  }
  return *this;
}

QCString &QCString::insert(uint index, char c)
{
  if (c == '\0') return *this;
  char buf[2] = {c, '\0'};
  return insert(index, buf);
}

QCString &QCString::operator+=(const char *s)
{
  if (!s) return *this;
  uint len = length();
  uint sl = (uint)strlen(s);
  size_t need = (size_t)len + sl + 1;
  if (!m_data || capacityOf(m_data) < need)
  {
    // s may point into our own buffer, which can move
    uintptr_t sp = reinterpret_cast<uintptr_t>(s), dp = reinterpret_cast<uintptr_t>(m_data);
    bool alias = m_data && sp >= dp && sp <= dp + len;
    size_t offset = alias ? (size_t)(sp - dp) : 0;
    // a text that keeps growing gets some room ahead, so that appending stays linear
    size_t cap = need < 64 ? need : need + need / 2;
    char *n = static_cast<char *>(realloc(m_data, cap));
    if (!n) return *this;
    if (!m_data) n[0] = '\0';
    m_data = n;
    if (alias) s = m_data + offset;
  }
  // the source ends at or before our terminator, so the two ranges do not overlap
  memcpy(m_data + len, s, sl);
  m_data[len + sl] = '\0';
  return *this;
}

QCString &QCString::operator+=(char c)
{
  uint len = length();
  size_t need = (size_t)len + 2;
  if (!m_data || capacityOf(m_data) < need)
  {
    size_t cap = need < 64 ? need : need + need / 2;
    char *n = static_cast<char *>(realloc(m_data, cap));
    if (!n) return *this;
    m_data = n;
  }
  m_data[len] = c;
  m_data[len + 1] = '\0';
  return *this;
}

QCString &QCString::remove(uint index, uint len)
{
  uint l = length();
  if (index >= l || len == 0) return *this;
  if ((unsigned long long)index + len >= l)
  {
    m_data[index] = '\0';
  }
  else
  {
    memmove(m_data + index, m_data + index + len, l - index - len + 1);
  }
  return *this;
}

QCString &QCString::replace(uint index, uint len, const char *s)
{
  remove(index, len);
  return insert(index, s);
}

bool QCString::stripPrefix(const char *prefix)
{
  if (!prefix || !m_data) return false;
  if (!*prefix) return true;
  size_t pl = strlen(prefix);
  if (strncmp(m_data, prefix, pl) != 0) return false;
  memmove(m_data, m_data + pl, strlen(m_data + pl) + 1);
  return true;
}

void QCString::msg_index(uint index)
{
  fprintf(stderr, "SCString::at: Absolute index %d out of range\n", (int)index);
}

// ---------------------------------------------------------------------------
// comparison and concatenation

static int ord(const char *a, const char *b)
{
  return strcmp(a ? a : "", b ? b : "");
}

bool operator<(const QCString &s1, const char *s2) { return ord(s1.data(), s2) < 0; }
bool operator<=(const QCString &s1, const char *s2) { return ord(s1.data(), s2) <= 0; }
bool operator>(const QCString &s1, const char *s2) { return ord(s1.data(), s2) > 0; }
bool operator>=(const QCString &s1, const char *s2) { return ord(s1.data(), s2) >= 0; }
bool operator<(const QCString &s1, const QCString &s2) { return ord(s1.data(), s2.data()) < 0; }
bool operator<=(const QCString &s1, const QCString &s2) { return ord(s1.data(), s2.data()) <= 0; }
bool operator>(const QCString &s1, const QCString &s2) { return ord(s1.data(), s2.data()) > 0; }
bool operator>=(const QCString &s1, const QCString &s2) { return ord(s1.data(), s2.data()) >= 0; }

/** \a a followed by \a b, measured once and allocated once (a copy of \a a that \a b is
 *  appended to measures \a a twice and reallocates). Null when \a a is empty and \a b is
 *  null, as that copy would be. */
QCString QCString::joined(const char *a, const char *b, size_t lb)
{
  size_t la = a ? strlen(a) : 0;
  QCString r;
  if (la == 0 && b == nullptr) return r;
  char *n = static_cast<char *>(malloc(la + lb + 1));
  if (!n) return r;
  if (la) memcpy(n, a, la);
  if (lb) memcpy(n + la, b, lb);
  n[la + lb] = '\0';
  r.m_data = n;
  return r;
}

QCString QCString::appended(QCString &&a, const char *b, size_t lb)
{
  QCString r(std::move(a));
  if (!r.m_data) return joined(nullptr, b, lb);
  size_t la = strlen(r.m_data);
  uintptr_t bp = reinterpret_cast<uintptr_t>(b), dp = reinterpret_cast<uintptr_t>(r.m_data);
  // the same results as joined(): null for an empty left side and a null right side, and a
  // right side that lies in the buffer itself is copied out before the buffer can move
  if ((la == 0 && b == nullptr) || (b && bp >= dp && bp <= dp + la)) return joined(r.m_data, b, lb);
  char *n = static_cast<char *>(realloc(r.m_data, la + lb + 1));
  if (!n) return QCString(); // r still owns the old buffer and frees it
  r.m_data = n;
  if (lb) memcpy(n + la, b, lb);
  n[la + lb] = '\0';
  return r;
}

QCString operator+(QCString &&s1, const QCString &s2)
{
  const char *b = s2.data();
  return QCString::appended(std::move(s1), b, qstrlen(b));
}
QCString operator+(QCString &&s1, const char *s2)
{
  return QCString::appended(std::move(s1), s2, qstrlen(s2));
}
QCString operator+(QCString &&s1, char c)
{
  return QCString::appended(std::move(s1), &c, 1);
}

QCString operator+(const QCString &s1, const QCString &s2)
{
  return QCString::joined(s1.data(), s2.data(), qstrlen(s2.data()));
}
QCString operator+(const QCString &s1, const char *s2)
{
  return QCString::joined(s1.data(), s2, qstrlen(s2));
}
QCString operator+(const char *s1, const QCString &s2)
{
  return QCString::joined(s1, s2.data(), qstrlen(s2.data()));
}
QCString operator+(const QCString &s1, char c)
{
  return QCString::joined(s1.data(), &c, 1);
}
QCString operator+(char c, const QCString &s)
{
  QCString r;
  r += c;
  r += s.data();
  return r;
}

// ---------------------------------------------------------------------------
// QGString

QGString::QGString(uint size) : m_data(nullptr), m_len(0), m_memSize(0)
{
  if (size == 0) return;
  m_memSize = capacityFor(size);
  m_data = static_cast<char *>(malloc(m_memSize));
  if (!m_data)
  {
    m_memSize = 0;
    return;
  }
  memset(m_data, ' ', size);
  m_data[size] = '\0';
  m_len = size;
}

QGString::QGString(const QGString &s) : m_data(nullptr), m_len(0), m_memSize(0)
{
  if (s.m_memSize == 0) return;
  m_data = static_cast<char *>(malloc(s.m_memSize));
  if (!m_data) return;
  m_memSize = s.m_memSize;
  m_len = s.m_len;
  size_t n = s.m_data ? strnlen(s.m_data, s.m_memSize - 1) : 0;
  memcpy(m_data, s.m_data, n);
  m_data[n] = '\0';
  if (m_len >= m_memSize) m_len = m_memSize - 1;
  m_data[m_len] = '\0';
}

QGString::QGString(const char *str) : m_data(nullptr), m_len(0), m_memSize(0)
{
  if (!str) return;
  uint l = (uint)strlen(str);
  m_memSize = capacityFor(l);
  m_data = static_cast<char *>(malloc(m_memSize));
  if (!m_data)
  {
    m_memSize = 0;
    return;
  }
  memcpy(m_data, str, l + 1);
  m_len = l;
}

QGString &QGString::operator=(const QGString &s)
{
  if (this == &s) return *this;
  QGString tmp(s);
  free(m_data);
  m_data = tmp.m_data;
  m_len = tmp.m_len;
  m_memSize = tmp.m_memSize;
  tmp.m_data = nullptr;
  tmp.m_len = tmp.m_memSize = 0;
  return *this;
}

QGString &QGString::operator=(const char *str)
{
  QGString tmp(str);
  free(m_data);
  m_data = tmp.m_data;
  m_len = tmp.m_len;
  m_memSize = tmp.m_memSize;
  tmp.m_data = nullptr;
  tmp.m_len = tmp.m_memSize = 0;
  return *this;
}

bool QGString::resize(uint newlen)
{
  if (newlen == 0)
  {
    free(m_data);
    m_data = nullptr;
    m_len = m_memSize = 0;
    return true;
  }
  uint ms = capacityFor(newlen);
  char *n = static_cast<char *>(realloc(m_data, ms));
  if (!n) return false;
  if (!m_data) n[0] = '\0';
  m_data = n;
  m_memSize = ms;
  m_data[newlen] = '\0';
  m_len = (uint)strlen(m_data);
  return true;
}

bool QGString::enlarge(uint newlen)
{
  if (newlen == 0)
  {
    free(m_data);
    m_data = nullptr;
    m_len = m_memSize = 0;
    return true;
  }
  uint ms = capacityFor(newlen);
  if (ms != m_memSize || !m_data)
  {
    char *n = static_cast<char *>(realloc(m_data, ms));
    if (!n) return false;
    if (!m_data) n[0] = '\0';
    m_data = n;
    m_memSize = ms;
  }
  m_data[newlen - 1] = '\0';
  if (m_len > newlen) m_len = newlen;
  return true;
}

/** Whether the capacity rule keeps a buffer of \a memSize bytes for a text of \a len
 *  characters: most appends stay within the current 64-byte step. */
static inline bool sameCapacity(const char *data, uint len, uint memSize)
{
  return data && QGString::capacityFor(len) == memSize;
}

bool QGString::grow(uint addLen)
{
  uint ms = capacityFor(m_len + addLen);
  if (ms != m_memSize || !m_data)
  {
    // The capacity follows the 64-byte rule, but a text built by many appends would move
    // to a new block every few steps: the block itself grows by half again, so that the
    // next steps find their room in it without a copy.
    if (m_data && ms <= std::max(usableSize(m_data), (size_t)m_memSize))
    {
      m_memSize = ms;
      return true;
    }
    size_t block = ms;
    if (m_data && ms > m_memSize)
    {
      size_t ahead = (size_t)m_memSize + m_memSize / 2;
      if (ahead > block && ahead <= UINT_MAX) block = ahead;
    }
    char *n = static_cast<char *>(realloc(m_data, block));
    if (!n) return false;
    if (!m_data) n[0] = '\0';
    m_data = n;
    m_memSize = ms;
  }
  return true;
}

QGString &QGString::operator+=(const QGString &s)
{
  if (s.m_memSize == 0) return *this;
  uint l = s.m_len;
  if (&s == this)
  {
    QGString copy(s);
    return operator+=(copy);
  }
  if (!sameCapacity(m_data, m_len + l, m_memSize) && !grow(l)) return *this;
  memcpy(m_data + m_len, s.m_data, l);
  m_len += l;
  m_data[m_len] = '\0';
  return *this;
}

QGString &QGString::operator+=(const char *str)
{
  if (!str) return *this;
  uint l = (uint)strlen(str);
  // str may point into our own buffer, which can move
  uintptr_t sp = reinterpret_cast<uintptr_t>(str), dp = reinterpret_cast<uintptr_t>(m_data);
  bool alias = m_data && sp >= dp && sp < dp + m_memSize;
  size_t offset = alias ? (size_t)(sp - dp) : 0;
  if (!sameCapacity(m_data, m_len + l, m_memSize) && !grow(l)) return *this;
  if (alias) str = m_data + offset;
  memmove(m_data + m_len, str, l);
  m_len += l;
  m_data[m_len] = '\0';
  return *this;
}

QGString &QGString::operator+=(char c)
{
  if (!sameCapacity(m_data, m_len + 1, m_memSize) && !grow(1)) return *this;
  m_data[m_len++] = c;
  m_data[m_len] = '\0';
  return *this;
}
