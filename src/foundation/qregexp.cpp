// Regular expressions and wildcards over bytes, matched in linear time.

#include "qregexp.h"

#include <bitset>
#include <string>

#include <re2/re2.h>

namespace
{

using ByteSet = std::bitset<256>;

bool isAsciiLetter(unsigned c)
{
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A byte that is not an ASCII letter comes back unchanged.
unsigned otherCase(unsigned c)
{
  return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c;
}

// The -1 for a non-digit also covers the terminating NUL, which stops digit loops at the pattern's
// end.
int hexValue(char c)
{
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void addSpaces(ByteSet &set)
{
  for (unsigned c : {9u, 10u, 11u, 12u, 13u, 32u})
    set.set(c);
}

void addDigits(ByteSet &set)
{
  for (unsigned c = '0'; c <= '9'; c++)
    set.set(c);
}

/** Reads one escape at p (just after the backslash). Sets either \a value
 *  (a single byte) or \a set (a class escape). Returns false when the escape
 *  names a byte beyond 0xFF. */
bool readEscape(const char *&p, int &value, ByteSet &set, bool &isSet)
{
  isSet = false;
  // The caller must have checked that a byte follows the backslash; otherwise this would step over
  // the terminating NUL.
  char c = *p++;
  switch (c)
  {
  case 't':
    value = '\t';
    return true;
  case 'n':
    value = '\n';
    return true;
  case 'r':
    value = '\r';
    return true;
  case 'f':
    value = '\f';
    return true;
  case 'v':
    value = '\v';
    return true;
  case 's':
  case 'S':
  case 'd':
  case 'D':
    isSet = true;
    set.reset();
    if (c == 's' || c == 'S')
      addSpaces(set);
    else
      addDigits(set);
    // The complement is taken over all 256 values, so \S and \D include the bytes from 0x80 up.
    if (c == 'S' || c == 'D') set.flip();
    return true;
  case 'x':
  {
    int v = 0, n = 0;
    // Takes up to four digits greedily: \x41g gives 0x41, but \x41bc gives 0x41bc, which is over
    // 0xFF and rejects the pattern.
    while (n < 4 && hexValue(*p) >= 0)
    {
      v = v * 16 + hexValue(*p++);
      n++;
    }
    if (n == 0)
    {
      value = 'x';
      return true;
    }
    value = v;
    return v <= 0xFF;
  }
  case '0':
  {
    int v = 0, n = 0;
    // Up to three octal digits follow the 0: \0101 is 65 ('A'), \0777 is 511 and fails, and a bare
    // \0 is byte 0.
    while (n < 3 && *p >= '0' && *p <= '7')
    {
      v = v * 8 + (*p++ - '0');
      n++;
    }
    value = v;
    return v <= 0xFF;
  }
  default:
    // The cast keeps bytes from 0x80 up positive, since the value later serves as a bitset index.
    value = (unsigned char)c;
    return true;
  }
}

void foldCase(ByteSet &set)
{
  for (unsigned c = 'A'; c <= 'Z'; c++)
  {
    if (set.test(c) || set.test(otherCase(c)))
    {
      set.set(c);
      set.set(otherCase(c));
    }
  }
}

// Needs c below 256, as each half indexes the 16 digits: '/' is 47 and becomes \x{2f}. The closing
// brace keeps a following literal digit from being read as part of the number.
void appendByte(std::string &out, unsigned c)
{
  static const char hex[] = "0123456789abcdef";
  out += "\\x{";
  out += hex[c >> 4];
  out += hex[c & 15];
  out += '}';
}

/** Writes \a set as an RE2 class made of byte ranges. */
void appendSet(std::string &out, const ByteSet &set)
{
  // Reached by a class such as [^\s\S], whose complement is empty; RE2 has no direct spelling for
  // an empty class.
  if (set.none())
  {
    out += "[^\\x{00}-\\x{ff}]"; // matches nothing
    return;
  }
  out += '[';
  for (unsigned c = 0; c < 256;)
  {
    if (!set.test(c))
    {
      c++;
      continue;
    }
    // Neighbouring bytes are merged into one range, so the ten digits become [\x{30}-\x{39}].
    unsigned e = c;
    while (e + 1 < 256 && set.test(e + 1))
      e++;
    appendByte(out, c);
    if (e > c)
    {
      out += '-';
      appendByte(out, e);
    }
    c = e + 1;
  }
  out += ']';
}

// Letters and digits go out as they are and all else in hex, so bytes such as ( or | lose their
// RE2 meaning. Without case sensitivity 'a' becomes [\x{41}\x{61}].
void appendLiteral(std::string &out, unsigned c, bool cs)
{
  if (!cs && isAsciiLetter(c))
  {
    ByteSet set;
    set.set(c);
    set.set(otherCase(c));
    appendSet(out, set);
  }
  else if ((c >= '0' && c <= '9') || isAsciiLetter(c))
  {
    out += (char)c;
  }
  else
  {
    appendByte(out, c);
  }
}

/** Parses a class body at p (just after '['). In wildcard patterns '!' also
 *  negates and backslashes are ordinary (they are path separators there).
 *  Returns false for an unterminated class or a bad range. */
bool readClass(const char *&p, bool cs, bool wildcard, ByteSet &result)
{
  ByteSet set;
  bool negate = false;
  if (*p == '^' || (wildcard && *p == '!'))
  {
    negate = true;
    p++;
  }
  bool first = true;
  // A ']' in first place, also after the negation sign, is a member: []a] holds ']' and 'a'.
  while (*p && (*p != ']' || first))
  {
    first = false;
    int lo = 0;
    bool isSet = false;
    ByteSet escSet;
    if (*p == '\\' && !wildcard && p[1])
    {
      p++;
      if (!readEscape(p, lo, escSet, isSet)) return false;
    }
    else
    {
      lo = (unsigned char)*p++;
    }
    // A class escape cannot begin a range: [\d-z] holds the digits, '-' and 'z'.
    if (isSet)
    {
      set |= escSet;
      continue;
    }
    // A '-' just before the closing bracket is a plain member, as in [a-].
    if (*p == '-' && p[1] && p[1] != ']')
    {
      p++;
      int hi = 0;
      bool hiSet = false;
      if (*p == '\\' && !wildcard && p[1])
      {
        p++;
        if (!readEscape(p, hi, escSet, hiSet) || hiSet) return false;
      }
      else
      {
        hi = (unsigned char)*p++;
      }
      if (hi < lo) return false;
      for (int c = lo; c <= hi; c++)
        set.set((size_t)c);
    }
    else
    {
      set.set((size_t)lo);
    }
  }
  if (*p != ']') return false;
  p++;
  // Folding must come before the complement. For [^a] it removes both 'a' and 'A'; done
  // afterwards, the 'A' left in the complement would bring 'a' back.
  if (!cs) foldCase(set);
  result = negate ? ~set : set;
  return true;
}

// On false, out may hold a partial translation, which the caller must discard.
bool translateRegex(const char *p, bool cs, std::string &out)
{
  if (*p == '^')
  {
    out += '^';
    p++;
  }
  bool haveAtom = false; // something a quantifier may apply to
  while (*p)
  {
    char c = *p;
    if (c == '$' && p[1] == '\0')
    {
      out += '$';
      p++;
      haveAtom = false;
    }
    else if ((c == '*' || c == '+' || c == '?') && haveAtom)
    {
      // Clearing haveAtom also keeps RE2's lazy forms out: in "a*?" the '?' is emitted as a
      // literal question mark.
      out += c;
      p++;
      haveAtom = false; // a second quantifier in a row is a literal
    }
    else if (c == '.')
    {
      out += '.';
      p++;
      haveAtom = true;
    }
    else if (c == '[')
    {
      p++;
      ByteSet set;
      if (!readClass(p, cs, false, set)) return false;
      appendSet(out, set);
      haveAtom = true;
    }
    else if (c == '\\' && p[1])
    {
      p++;
      int value = 0;
      bool isSet = false;
      ByteSet set;
      if (!readEscape(p, value, set, isSet)) return false;
      if (isSet)
        appendSet(out, set);
      else
        appendLiteral(out, (unsigned)value, cs);
      haveAtom = true;
    }
    else
    {
      // Also takes a quantifier with nothing before it, as in "^*", and a lone backslash at the
      // pattern's end.
      appendLiteral(out, (unsigned char)c, cs);
      p++;
      haveAtom = true;
    }
  }
  return true;
}

void translateWildcard(const char *p, bool cs, std::string &out)
{
  while (*p)
  {
    char c = *p;
    if (c == '*')
    {
      out += ".*";
      p++;
    }
    else if (c == '?')
    {
      out += '.';
      p++;
    }
    else if (c == '[')
    {
      // Parsing moves a copy, so after a failed class p still stands on the '['.
      const char *q = p + 1;
      ByteSet set;
      if (readClass(q, cs, true, set))
      {
        appendSet(out, set);
        p = q;
      }
      else // no closing bracket: an ordinary character
      {
        appendLiteral(out, '[', cs);
        p++;
      }
    }
    else
    {
      appendLiteral(out, (unsigned char)c, cs);
      p++;
    }
  }
}

} // namespace

QRegExp::QRegExp() = default;

QRegExp::QRegExp(const QCString &pattern, bool caseSensitive, bool wildcard)
    : m_pattern(pattern), m_caseSensitive(caseSensitive), m_wildcard(wildcard)
{
  compile();
}

QRegExp::~QRegExp() = default;

void QRegExp::setPattern(const QCString &pattern)
{
  m_pattern = pattern;
  compile();
}

void QRegExp::setCaseSensitive(bool b)
{
  if (b == m_caseSensitive) return;
  m_caseSensitive = b;
  compile();
}

void QRegExp::setWildcard(bool b)
{
  if (b == m_wildcard) return;
  m_wildcard = b;
  compile();
}

void QRegExp::compile()
{
  // Dropped first, so every early return below leaves the object invalid rather than matching with
  // the previous pattern. Copies keep their own reference to the old program.
  m_re.reset();
  if (m_pattern.isEmpty()) return;
  std::string translated;
  if (m_wildcard)
    translateWildcard(m_pattern.data(), m_caseSensitive, translated);
  else if (!translateRegex(m_pattern.data(), m_caseSensitive, translated))
    return;
  RE2::Options opts;
  // With Latin-1, \x{ff} means the single byte 0xFF; under UTF-8 it would mean a two-byte
  // sequence.
  opts.set_encoding(RE2::Options::EncodingLatin1);
  opts.set_dot_nl(true);
  opts.set_log_errors(false); // patterns come from user settings; a bad one just never matches
  auto re = std::make_shared<const RE2>(translated, opts);
  if (re->ok()) m_re = std::move(re);
}

int QRegExp::match(const char *str, int index, int *len) const
{
  return matchIn(str, str ? strlen(str) : 0, index, len);
}

int QRegExp::matchIn(const char *str, size_t n, int index, int *len) const
{
  m_matchLen = -1;
  if (len) *len = -1;
  if (!m_re) return -1;
  // An index equal to n is allowed, so an empty match at the end can be found: "$" on "abc" from 3
  // gives 3.
  if (index < 0 || (size_t)index > n) return -1;
  re2::StringPiece text(str ? str : "", n);
  re2::StringPiece found;
  RE2::Anchor anchor = m_wildcard ? RE2::ANCHOR_BOTH : RE2::UNANCHORED;
  // The whole text is passed with a start offset, not a shortened pointer, so '^' still refers to
  // byte 0. A wildcard must cover everything from index to the end.
  if (!m_re->Match(text, (size_t)index, n, anchor, &found, 1)) return -1;
  m_matchLen = (int)found.size();
  if (len) *len = m_matchLen;
  // RE2 returns a view into the given text, so the pointer difference is the byte offset.
  return (int)(found.data() - text.data());
}

int QRegExp::matchRev(const char *str, int index, int *len) const
{
  m_matchLen = -1;
  if (len) *len = -1;
  if (!m_re) return -1;
  long n = str ? (long)strlen(str) : 0;
  long start = index;
  // For "abc", -1 becomes 2, while -4 becomes -1 and fails; on an empty text every negative index
  // fails.
  if (start < 0)
  {
    start += n;
    if (start < 0) return -1;
  }
  else if (start > n)
  {
    return -1;
  }
  re2::StringPiece text(str ? str : "", (size_t)n);
  re2::StringPiece found;
  RE2::Anchor anchor = m_wildcard ? RE2::ANCHOR_BOTH : RE2::ANCHOR_START;
  // Each position is tried as the exact start of a match, going down: "ab" in "abab" fails at 3
  // and is found at 2. Every step is a separate RE2 run, so long texts cost more than with
  // match().
  for (long pos = start; pos >= 0; pos--)
  {
    if (m_re->Match(text, (size_t)pos, (size_t)n, anchor, &found, 1))
    {
      m_matchLen = (int)found.size();
      if (len) *len = m_matchLen;
      return (int)pos;
    }
  }
  return -1;
}

// Leaves matchedLength() untouched, so that still describes the last search.
bool QRegExp::exactMatch(const char *str) const
{
  if (!m_re) return false;
  size_t n = str ? strlen(str) : 0;
  re2::StringPiece text(str ? str : "", n);
  return m_re->Match(text, 0, n, RE2::ANCHOR_BOTH, nullptr, 0);
}

//---------------------------------------------------------------------------
// The pattern operations of QCString.

int QCString::find(const QRegExp &rx, int index) const
{
  return rx.match(m_data ? m_data : "", index);
}

int QCString::findRev(const QRegExp &rx, int index) const
{
  return rx.matchRev(m_data ? m_data : "", index);
}

int QCString::contains(const QRegExp &rx) const
{
  // Overlapping count: each search starts one byte after the previous match's start.
  int count = 0;
  int n = (int)length();
  int pos = 0;
  // Stopping before n leaves out an empty match at the very end: "x*" on "ab" counts 2. Overlaps
  // do count: "aa" on "aaaa" gives 3.
  while (pos < n)
  {
    int m = rx.matchIn(m_data, (size_t)n, pos, nullptr);
    if (m < 0) break;
    count++;
    pos = m + 1;
  }
  return count;
}

// Builds the result aside and assigns it last, since s points into the string being replaced.
// Replacing "x*" by "-" in "axb" gives "-a-b-": the empty match at 2 touches the replaced x and is
// skipped, while those at 0 and 3 are replaced.
QCString &QCString::replace(const QRegExp &rx, const char *str)
{
  if (isEmpty() || !rx.isValid()) return *this;
  const char *s = m_data;
  int n = (int)length();
  std::string out;
  int pos = 0;      // first byte not yet copied
  int lastEnd = -1; // end of the last non-empty match
  // Runs up to n inclusive, so an empty match at the end is replaced too.
  while (pos <= n)
  {
    int len = 0;
    int m = rx.matchIn(s, (size_t)n, pos, &len);
    if (m < 0) break;
    if (len == 0 && m == lastEnd)
    {
      // An empty match right after a replaced one belongs to it; step on.
      if (m >= n) break;
      out.append(s + pos, (size_t)(m + 1 - pos));
      pos = m + 1;
      continue;
    }
    out.append(s + pos, (size_t)(m - pos));
    // A null replacement deletes the matches.
    if (str) out += str;
    if (len > 0)
    {
      pos = m + len;
      lastEnd = pos;
    }
    else
    {
      // Empty match: keep the byte it sits before and search on after it.
      if (m < n) out += s[m];
      pos = m + 1;
    }
  }
  // After an empty match at the end pos is n + 1, so the test also keeps the length from going
  // negative.
  if (pos < n) out.append(s + pos, (size_t)(n - pos));
  *this = QCString(out.c_str());
  return *this;
}
