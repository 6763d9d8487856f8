#include "xmltext.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "config.h"
#include "ftextstream.h"
#include "textescape.h"

namespace
{
const char g_replacement[] = "\xEF\xBF\xBD"; // U+FFFD

/** The configured tab size, read at the first tab of the run and kept. */
int tabSize()
{
  static int size = Config_getInt("TAB_SIZE");
  return size > 0 ? size : 1;
}

bool isXMLChar(unsigned long c)
{
  if (c < 0x20) return c == 0x09 || c == 0x0A || c == 0x0D;
  if (c >= 0xD800 && c <= 0xDFFF) return false;
  if (c == 0xFFFE || c == 0xFFFF) return false;
  return c <= 0x10FFFF;
}

/** The length of the well-formed UTF-8 character of at least two bytes at \a p whose value
 *  XML allows, or 0. */
int validMultiByteChar(const unsigned char *p)
{
  unsigned char c = p[0];
  int len;
  unsigned long value;
  unsigned long least;
  if (c >= 0xC2 && c <= 0xDF)
  {
    len = 2;
    value = c & 0x1F;
    least = 0x80;
  }
  else if (c >= 0xE0 && c <= 0xEF)
  {
    len = 3;
    value = c & 0x0F;
    least = 0x800;
  }
  else if (c >= 0xF0 && c <= 0xF4)
  {
    len = 4;
    value = c & 0x07;
    least = 0x10000;
  }
  else
  {
    return 0;
  }
  for (int i = 1; i < len; i++)
  {
    // the terminating NUL is no continuation byte, so a cut sequence stops here
    if ((p[i] & 0xC0) != 0x80) return 0;
    value = (value << 6) | (p[i] & 0x3F);
  }
  if (value < least || !isXMLChar(value)) return 0;
  return len;
}

/** The length of the character reference at \a p ("&#...;" or "&#x...;") when it names a
 *  character XML allows, or 0. */
int numericReferenceLength(const char *p)
{
  const char *q = p + 2; // after "&#"
  bool hex = *q == 'x';
  if (hex) q++;
  unsigned long value = 0;
  const char *digits = q;
  for (; *q; q++)
  {
    int d;
    if (*q >= '0' && *q <= '9')
      d = *q - '0';
    else if (hex && *q >= 'a' && *q <= 'f')
      d = *q - 'a' + 10;
    else if (hex && *q >= 'A' && *q <= 'F')
      d = *q - 'A' + 10;
    else
      break;
    value = value * (hex ? 16 : 10) + (unsigned long)d;
    if (value > 0x10FFFF) return 0;
  }
  if (q == digits || *q != ';' || !isXMLChar(value)) return 0;
  return (int)(q - p) + 1;
}

/** The length of the reference that begins at the "&" at \a p, or 0 when none begins there. */
int referenceLength(const char *p)
{
  static const char *const named[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"};
  if (p[1] == '#') return numericReferenceLength(p);
  for (const char *n : named)
  {
    size_t len = strlen(n);
    if (strncmp(p, n, len) == 0) return (int)len;
  }
  return 0;
}

/** How the text writers treat a byte: most bytes are copied as they are, so the writers look
 *  up each byte once and copy runs of plain ones. */
enum ByteClass : unsigned char
{
  Plain,     ///< copied (in code text it takes one column)
  Special,   ///< one of the five characters, or (in code text) a blank or a tab
  Lead,      ///< begins a character of several bytes, or no valid character
  Dropped,   ///< a control character XML forbids, or DEL
  Terminator ///< the NUL that ends the text
};

struct ByteClasses
{
  ByteClass of[256];
  explicit ByteClasses(bool code) : of()
  {
    for (int c = 0; c < 256; c++)
    {
      if (c == 0)
        of[c] = Terminator;
      else if (c >= 0x80)
        of[c] = Lead;
      else if (isDroppedControlChar((char)c))
        of[c] = Dropped;
      else if (c == '<' || c == '>' || c == '&' || c == '"' || c == '\'' ||
               (code && (c == ' ' || c == '\t')))
        of[c] = Special;
      else
        of[c] = Plain;
    }
  }
};

const ByteClasses g_textBytes(false);
const ByteClasses g_codeBytes(true);

/** The first byte from \a p on that \a classes does not count as plain; the NUL at the latest. */
inline const char *skipPlain(const ByteClasses &classes, const char *p)
{
  const unsigned char *q = (const unsigned char *)p;
  // four bytes a round: most text is plain, and a byte is only read after a plain one
  for (;; q += 4)
  {
    if (classes.of[q[0]] != Plain) return (const char *)q;
    if (classes.of[q[1]] != Plain) return (const char *)q + 1;
    if (classes.of[q[2]] != Plain) return (const char *)q + 2;
    if (classes.of[q[3]] != Plain) return (const char *)q + 3;
  }
}

/** A replacement with its length, so that it is written without measuring it. */
struct Piece
{
  const char *text;
  uint len;
};

template <uint N> constexpr Piece piece(const char (&s)[N])
{
  return Piece{s, N - 1};
}

/** The reference of one of the five characters. */
Piece charReference(char c)
{
  switch (c)
  {
  case '<':
    return piece("&lt;");
  case '>':
    return piece("&gt;");
  case '&':
    return piece("&amp;");
  case '\'':
    return piece("&apos;");
  default: // '"'
    return piece("&quot;");
  }
}

/** Writes \a n copies of \a blank. */
void writeBlanks(FTextStream &t, const char *blank, int n)
{
  constexpr int kCopies = 32;
  // the blank last written and kCopies of it in a row: a code listing uses one blank throughout
  static thread_local std::string s_blank, s_copies;
  if (s_blank != blank)
  {
    s_blank = blank;
    s_copies.clear();
    for (int i = 0; i < kCopies; i++)
      s_copies += s_blank;
  }
  for (; n > 0; n -= kCopies)
    t.writeBlock(s_copies.data(), (uint)(std::min(n, kCopies) * s_blank.size()));
}

void writeEscaped(FTextStream &t, const char *s, bool keepReferences)
{
  if (s == nullptr) return;
  const char *run = s; // start of the bytes not yet written
  const char *p = s;
  for (;;)
  {
    p = skipPlain(g_textBytes, p);
    Piece subst;
    switch (g_textBytes.of[(unsigned char)*p])
    {
    case Special:
      if (*p == '&' && keepReferences && referenceLength(p) > 0)
      {
        p++;
        continue;
      }
      subst = charReference(*p);
      break;
    case Lead:
    {
      int len = validMultiByteChar((const unsigned char *)p);
      if (len > 0)
      {
        p += len;
        continue;
      }
      subst = piece(g_replacement);
      break;
    }
    case Dropped:
      subst = Piece{"", 0}; // forbidden in XML 1.0, or DEL, which no output keeps
      break;
    default: // the end
      if (p > run) t.writeBlock(run, (uint)(p - run));
      return;
    }
    if (p > run) t.writeBlock(run, (uint)(p - run));
    t.writeBlock(subst.text, subst.len);
    p++;
    run = p;
  }
}
} // namespace

void writeXMLText(FTextStream &t, const char *s)
{
  writeEscaped(t, s, false);
}

void writeXMLAttribute(FTextStream &t, const char *s)
{
  writeEscaped(t, s, true);
}

int xmlCharLength(const char *p)
{
  unsigned char c = (unsigned char)*p;
  if (c == 0) return 0;
  if (c < 0x80) return isDroppedControlChar((char)c) ? 0 : 1;
  return validMultiByteChar((const unsigned char *)p);
}

void writeXMLCodeText(FTextStream &t, const char *s, int &col, const char *blank)
{
  if (s == nullptr) return;
  const char *run = s; // start of the plain bytes not yet written
  const char *p = s;
  for (;;)
  {
    const char *plain = p;
    p = skipPlain(g_codeBytes, p);
    col += (int)(p - plain);
    Piece subst;
    int width = 1; // columns taken by the byte replaced
    switch (g_codeBytes.of[(unsigned char)*p])
    {
    case Special:
      if (*p == ' ' || *p == '\t')
      {
        if (p > run) t.writeBlock(run, (uint)(p - run));
        // a run of blanks and tabs (the indentation, mostly) goes out in one go
        int from = col;
        for (; *p == ' ' || *p == '\t'; p++)
          col += *p == ' ' ? 1 : tabSize() - (col % tabSize());
        writeBlanks(t, blank, col - from);
        run = p;
        continue;
      }
      subst = charReference(*p);
      break;
    case Lead:
    {
      int len = validMultiByteChar((const unsigned char *)p);
      if (len > 0)
      {
        p += len;
        col++;
        continue;
      }
      subst = piece(g_replacement); // a byte that begins no valid character
      break;
    }
    case Dropped:
      subst = Piece{"", 0}; // a control byte XML does not allow (a form feed, say) takes no column
      width = 0;
      break;
    default: // the end
      if (p > run) t.writeBlock(run, (uint)(p - run));
      return;
    }
    if (p > run) t.writeBlock(run, (uint)(p - run));
    t.writeBlock(subst.text, subst.len);
    p++;
    col += width;
    run = p;
  }
}
