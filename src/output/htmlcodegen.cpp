#include "htmlcodegen.h"

#include <cstdio>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "config.h"
#include "filenames.h"
#include "namehelpers.h"
#include "quorvex.h"
#include "textescape.h"

static int readTabSize()
{
  int tabSize = Config_getInt("TAB_SIZE");
  return tabSize > 0 ? tabSize : 1; // the option's range starts at 1; never divide by zero
}

HtmlCodeGenerator::HtmlCodeGenerator() : m_tabSize(readTabSize()) {}

HtmlCodeGenerator::HtmlCodeGenerator(FTextStream &t, const QCString &relPath)
    : m_relPath(relPath), m_tabSize(readTabSize())
{
  setTextStream(t);
}

void HtmlCodeGenerator::setTextStream(FTextStream &t)
{
  m_streamSet = t.device() != nullptr;
  m_t.setDevice(t.device());
}

void HtmlCodeGenerator::setRelativePath(const QCString &path)
{
  m_relPath = path;
}

namespace
{
#if defined(__SSE2__)
/** Of the sixteen bytes at \a p: the bits of those that end a plain run of codify() (every
 *  control character, DEL and the five HTML specials) in \a stops, the bits of the UTF-8
 *  continuation bytes in \a cont. */
void classify16(const char *p, unsigned &stops, unsigned &cont)
{
  __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
  __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8(0x1F)), v);
  __m128i special = _mm_or_si128(
      _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(0x7F)), _mm_cmpeq_epi8(v, _mm_set1_epi8('<'))),
      _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('>')),
                                _mm_cmpeq_epi8(v, _mm_set1_epi8('&'))),
                   _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('"')),
                                _mm_cmpeq_epi8(v, _mm_set1_epi8('\'')))));
  stops = (unsigned)_mm_movemask_epi8(_mm_or_si128(control, special));
  cont = (unsigned)_mm_movemask_epi8(
      _mm_cmpeq_epi8(_mm_and_si128(v, _mm_set1_epi8((char)0xC0)), _mm_set1_epi8((char)0x80)));
}
#endif
} // namespace

void HtmlCodeGenerator::codify(const char *s)
{
  if (s == nullptr) return;
  static const char blanks[] = "                "; // the widest tab stop TAB_SIZE allows
  // every byte of every highlighted line comes here: the bytes that end a run are found
  // through a table, or sixteen at a time where the processor compares them at once
  static constexpr StopBytes special = stopBytes("\n\t\r<>&\"'");
  const char *run = s; // start of the bytes written as they are
  const char *p = s;
#if defined(__SSE2__)
  const char *const end = s + strlen(s);
#endif
  for (;;)
  {
#if defined(__SSE2__)
    if (end - p >= 16)
    {
      unsigned stops, cont;
      classify16(p, stops, cont);
      int plain = stops ? __builtin_ctz(stops) : 16;
      unsigned below = plain == 16 ? 0xFFFFu : (1u << plain) - 1;
      // a UTF-8 character takes one column, its continuation bytes none
      m_col += plain - __builtin_popcount(cont & below);
      p += plain;
      if (plain == 16) continue; // else p stands on the byte that ends the run
    }
#endif
    char c = *p;
    if (!special.stop[(unsigned char)c])
    {
      // source is shown as written, so a backslash is an ordinary character
      if (((unsigned char)c & 0xC0) != 0x80) m_col++;
      p++;
      continue;
    }
    if (c == '\0') break;
    p++;
    if (c == '\n')
    {
      m_col = 0; // the newline stays in the run
      continue;
    }
    const char *esc = htmlCharEntity(c);
    m_t.writeBlock(run, (uint)(p - 1 - run));
    run = p;
    if (esc)
    {
      m_t << esc;
      m_col++;
    }
    else if (c == '\t')
    {
      int n = m_tabSize - (m_col % m_tabSize);
      m_col += n;
      for (int k; n > 0; n -= k)
      {
        k = n < (int)sizeof(blanks) - 1 ? n : (int)sizeof(blanks) - 1;
        m_t.writeBlock(blanks, (uint)k);
      }
    }
    // a carriage return is dropped, and so is a control character no output keeps: a form
    // feed alone on its line leaves the line empty
  }
  m_t.writeBlock(run, (uint)(p - run));
}

void HtmlCodeGenerator::docify(const char *s)
{
  if (s == nullptr) return;
  const char *run = s;
  const char *p = s;
  for (; *p; p++)
  {
    const char *start = p; // first byte of what an escape replaces
    // in text, \< and \> stand for the bare characters
    if (*p == '\\' && (p[1] == '<' || p[1] == '>')) p++;
    const char *esc = *p == '\'' ? nullptr : isDroppedControlChar(*p) ? "" : htmlCharEntity(*p);
    if (esc == nullptr) continue;
    m_t.writeBlock(run, (uint)(start - run));
    m_t << esc;
    run = p + 1;
  }
  m_t.writeBlock(run, (uint)(p - run));
}

namespace
{
/** The number as "%5d" and the anchor as "l%05d" would print them; every source line has one,
 *  so the digits are written by hand rather than by two formatted prints. */
void formatLineNumber(char (&number)[32], char (&anchor)[32], int n)
{
  if (n < 0)
  {
    snprintf(number, sizeof(number), "%5d", n);
    snprintf(anchor, sizeof(anchor), "l%05d", n);
    return;
  }
  char digits[16];
  int len = 0;
  unsigned v = (unsigned)n;
  do
  {
    digits[len++] = (char)('0' + v % 10);
    v /= 10;
  } while (v != 0);
  int pad = len < 5 ? 5 - len : 0;
  char *p = number;
  char *a = anchor;
  *a++ = 'l';
  for (int i = 0; i < pad; i++)
  {
    *p++ = ' ';
    *a++ = '0';
  }
  while (len > 0)
  {
    char c = digits[--len];
    *p++ = c;
    *a++ = c;
  }
  *p = '\0';
  *a = '\0';
}
} // namespace

void HtmlCodeGenerator::writeLineNumber(const char *ref, const char *file, const char *anchor,
                                        int lineNumber)
{
  char number[32];
  char lineAnchor[32];
  formatLineNumber(number, lineAnchor, lineNumber);
  startCodeAnchor(lineAnchor);
  if (file)
    writeCodeLink(ref, file, anchor, number, nullptr);
  else
    codify(number);
  endCodeAnchor();
  m_t << "&#160;";
}

void HtmlCodeGenerator::writeCodeLink(const char *ref, const char *file, const char *anchor,
                                      const char *name, const char *tooltip)
{
  if (!m_streamSet) return;
  if (ref)
    m_t << "<a class=\"codeRef\" " << externalLinkTarget() << externalRef(m_relPath, ref, false);
  else
    m_t << "<a class=\"code\" ";
  m_t << "href=\"" << externalRef(m_relPath, ref, true);
  // file and anchor may come from another project's tag file: keep them inside the attribute
  if (file) m_t << convertToHtml(file, true) << Quorvex::htmlFileExtension;
  if (anchor) m_t << "#" << convertToHtml(anchor, true);
  m_t << "\"";
  // tooltips come from parseCommentAsText, which has escaped them for an attribute already
  if (tooltip) m_t << " title=\"" << tooltip << "\"";
  m_t << ">";
  docify(name);
  m_t << "</a>";
  if (name) m_col += (int)strlen(name);
}

void HtmlCodeGenerator::startCodeLine(bool hasLineNumbers)
{
  if (!hasLineNumbers) m_t << "<div class=\"line\">";
  m_col = 0;
}

void HtmlCodeGenerator::endCodeLine()
{
  m_t << "</div>\n";
}

void HtmlCodeGenerator::startCodeAnchor(const char *label)
{
  m_t << "<div class=\"line\"><a name=\"" << label << "\"></a><span class=\"lineno\">";
}

void HtmlCodeGenerator::endCodeAnchor()
{
  m_t << "</span>";
}

void HtmlCodeGenerator::startFontClass(const char *c)
{
  if (m_streamSet) m_t << "<span class=\"" << c << "\">";
}

void HtmlCodeGenerator::endFontClass()
{
  if (m_streamSet) m_t << "</span>";
}

void HtmlCodeGenerator::writeCodeAnchor(const char *name)
{
  if (m_streamSet) m_t << "<a name=\"" << name << "\"></a>";
}

// search words reach the index through the page generator
void HtmlCodeGenerator::setCurrentDoc(Definition *, const char *, bool) {}
void HtmlCodeGenerator::addWord(const char *, bool) {}
