#include "markdown.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "bufstr.h"
#include "commentcnv.h"
#include "commentscan.h"
#include "config.h"
#include "debug.h"
#include "entry.h"
#include "filedef.h"
#include "filename.h"
#include "filenames.h"
#include "growbuf.h"
#include "inputfile.h"
#include "langmap.h"
#include "qdir.h"
#include "qfileinfo.h"
#include "qregexp.h"
#include "quorvex.h"
#include "section.h"
#include "textescape.h"
#include "util.h"

// The conversion runs four passes (tab expansion, block quotes, blocks, inline
// markup), each producing a new text; the passes work line by line on bytes
// and treat only '\n' as a line end.

namespace
{

struct LinkRef
{
  LinkRef(const QCString &l, const QCString &t) : link(l), title(t) {}
  QCString link;
  QCString title;
};

using action_t = int (*)(GrowBuf &out, const char *data, int offset, int size);

enum Alignment
{
  AlignNone = 0,
  AlignLeft = 1,
  AlignCenter = 2,
  AlignRight = 3
};

const int codeBlockIndent = 4;

// Link reference definitions of the text being converted, by lower-cased id.
std::unordered_map<std::string, std::unique_ptr<LinkRef>> g_linkRefs;
Entry *g_current = nullptr;
QCString g_fileName;
action_t g_actions[256];

bool isIdChar(char c)
{
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isCmdChar(char c)
{
  return c == '\\' || c == '@';
}

// The length of the longest id in g_linkRefs: a longer text names none of them.
size_t g_linkRefMaxLength = 0;

const LinkRef *findLinkRef(const QCString &id)
{
  auto it = g_linkRefs.find(id.lower().str());
  return it == g_linkRefs.end() ? nullptr : it->second.get();
}

void addLinkRef(const QCString &id, const QCString &link, const QCString &title)
{
  // a later definition of the same id hides the earlier one
  std::string key = id.lower().str();
  g_linkRefMaxLength = std::max(g_linkRefMaxLength, key.size());
  g_linkRefs[key] = std::make_unique<LinkRef>(link, title);
}

void clearLinkRefs()
{
  g_linkRefs.clear();
  g_linkRefMaxLength = 0;
}

void convertStringFragment(QCString &result, const char *data, int size)
{
  result = QCString(data, size > 0 ? (uint)size : 0u);
}

/** The position just past the newline of the line starting at \a i, or \a size. */
int lineEnd(const char *data, int size, int i)
{
  const void *nl = i < size ? memchr(data + i, '\n', (size_t)(size - i)) : nullptr;
  return nl ? (int)(static_cast<const char *>(nl) - data) + 1 : size;
}

QCString passResult(GrowBuf &out)
{
  out.addChar('\0');
  return QCString(out.get());
}

void sizeFor(GrowBuf &out, int inputSize)
{
  // most passes change a text by a few markup words; an eighth more avoids any regrowth
  out.reserve(inputSize + inputSize / 8 + 64);
}

// ---------------------------------------------------------------------------
// inline markup

/** Copies a one-line Javadoc inline code or literal span as it stands: its text is literal. */
int processJavadocCode(GrowBuf &out, const char *data, int, int size)
{
  int len = javadocInlineCodeLength(data, size);
  if (len == 0) len = javadocInlineTagLength(data, size, "{@literal");
  if (len > 0) out.addStr(data, len);
  return len;
}

int processInline(GrowBuf &out, const char *data, int size);

/** The end marker of the block command starting at \a data, or a null string. */
QCString isBlockCommand(const char *data, int offset, int size)
{
  bool openBracket = offset > 0 && data[-1] == '{';
  if (offset > 0 && isCmdChar(data[-1])) return QCString();
  int end = 1;
  while (end < size && data[end] >= 'a' && data[end] <= 'z')
    end++;
  if (end == 1) return QCString();
  // asked at every command of every line: compare in place, build a text only for a hit
  std::string_view blockName(data + 1, (size_t)(end - 1));
  if (blockName == "code" && openBracket) return "}";
  static constexpr std::string_view verbatimLike[] = {
      "dot", "code", "msc", "verbatim", "latexonly", "htmlonly", "xmlonly", "rtfonly", "manonly",
      "docbookonly"};
  for (std::string_view name : verbatimLike)
  {
    if (blockName == name) return QCString("end") + name.data();
  }
  if (blockName == "f" && end < size)
  {
    if (data[end] == '$') return "f$";
    if (data[end] == '[') return "f]";
    if (data[end] == '{') return "f}";
  }
  return QCString();
}

/** Position of the command byte at or after \a i (not following a command byte) that is
 *  followed by \a marker, searching while below \a size minus the marker's length; -1 when
 *  there is none. */
int findEndMarker(const char *data, int i, int size, const QCString &marker)
{
  int l = (int)marker.length();
  for (; i < size - l; i++)
  {
    // a marker that is never found ("}" of "{@code") makes this run to the end of the text for
    // every such block: the command bytes are looked for sixteen at a time where the
    // processor compares them at once
#if defined(__SSE2__)
    const __m128i bs = _mm_set1_epi8('\\'), at = _mm_set1_epi8('@');
    for (; i + 16 <= size - l; i += 16)
    {
      __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
      int mask = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, bs), _mm_cmpeq_epi8(v, at)));
      if (mask)
      {
        i += __builtin_ctz((unsigned)mask);
        break;
      }
    }
    if (i >= size - l) break;
#endif
    if (isCmdChar(data[i]) && !isCmdChar(data[i - 1]) &&
        strncmp(data + i + 1, marker.data(), (size_t)l) == 0)
      return i;
  }
  return -1;
}

// The search memos below are keyed by the end of the range searched (the whole text, or
// an emphasised part of it) and a small number telling the searches apart.
struct RangeKey
{
  const char *end;
  int n;
  bool operator==(const RangeKey &o) const { return end == o.end && n == o.n; }
};
struct RangeKeyHash
{
  size_t operator()(const RangeKey &k) const
  {
    return std::hash<const char *>()(k.end) * 31 + (size_t)k.n;
  }
};

// Remembers the positions from which a search for an emphasis closer failed, so that
// a paragraph full of unmatched markers is not scanned again for each of them. A failed
// search depends only on where it stands, the end of the range, the marker byte and the
// run length, so any later search reaching one of those positions fails as well.
class EmphasisMemo
{
public:
  void clear() { m_failed.clear(); }
  bool failedAt(const char *rangeEnd, char c, int n, const char *p) const
  {
    auto it = m_failed.find(key(rangeEnd, c, n));
    if (it == m_failed.end()) return false;
    size_t d = (size_t)(rangeEnd - p);
    return d < it->second.size() && it->second[d];
  }
  void markFailed(const char *rangeEnd, char c, int n, const std::vector<const char *> &ps)
  {
    std::vector<bool> &v = m_failed[key(rangeEnd, c, n)];
    for (const char *p : ps)
    {
      size_t d = (size_t)(rangeEnd - p);
      if (d >= v.size()) v.resize(d + 1);
      v[d] = true;
    }
  }

private:
  static RangeKey key(const char *end, char c, int n)
  {
    return RangeKey{end, (unsigned char)c * 4 + n};
  }
  std::unordered_map<RangeKey, std::vector<bool>, RangeKeyHash> m_failed;
};

EmphasisMemo g_emphasisMemo;

/** Position of the closing run of exactly \a n bytes \a c, searching from position 1;
 *  0 when there is none before an empty line, a command or the end of the range. */
int findEmphasisChar(const char *data, int size, char c, int n)
{
  const char *rangeEnd = data + size;
  std::vector<const char *> visited;
  auto fail = [&]()
  {
    g_emphasisMemo.markFailed(rangeEnd, c, n, visited);
    return 0;
  };
  int i = 1;
  while (i < size)
  {
    if (g_emphasisMemo.failedAt(rangeEnd, c, n, data + i)) return fail();
    visited.push_back(data + i);
    while (i < size && data[i] != c && data[i] != '`' && !isCmdChar(data[i]) && data[i] != '\n')
      i++;
    if (i >= size) break;
    char before = data[i - 1];
    if (before == '(' || before == '{' || before == '[' || before == '<' || before == '=' ||
        before == '+' || before == '-' || isCmdChar(before))
    {
      i++;
      continue;
    }
    int len = 0;
    while (i + len < size && data[i + len] == c)
      len++;
    if (len > 0)
    {
      if (len == n && (i + len == size || !isIdChar(data[i + len]))) return i;
      i += len;
      continue;
    }
    if (data[i] == '`')
    {
      int snb = 0;
      while (i < size && data[i] == '`')
        snb++, i++;
      int enb = 0;
      while (i < size && enb < snb)
      {
        if (data[i] == '`') enb++;
        if (snb == 1 && data[i] == '\'') break;
        i++;
      }
    }
    else if (isCmdChar(data[i]))
    {
      QCString endBlockName = isBlockCommand(data + i, i, size - i);
      if (!endBlockName.isEmpty())
      {
        int m = findEndMarker(data, i + 1, size, endBlockName);
        i = m >= 0 ? m
                   : (size - (int)endBlockName.length() > i + 1 ? size - (int)endBlockName.length()
                                                                : i + 1);
      }
      else if (i < size - 1 && isIdChar(data[i + 1]))
      {
        return fail(); // a command inside the text prevents the emphasis
      }
      else
      {
        i++;
      }
    }
    else // newline
    {
      i++;
      while (i < size && data[i] == ' ')
        i++;
      if (i >= size || data[i] == '\n') return fail();
    }
  }
  return fail();
}

/** Converts an emphasis of \a n markers \a c whose text starts at \a data; the bytes
 *  consumed after the opening markers, 0 for none. */
int processEmphasisRun(GrowBuf &out, const char *data, int size, char c, int n)
{
  static const char *const openTags[] = {"", "<em>", "<strong>", "<em><strong>"};
  static const char *const closeTags[] = {"", "</em>", "</strong>", "</strong></em>"};
  int i = 0;
  while (i < size)
  {
    int len = findEmphasisChar(data + i, size - i, c, n);
    if (len == 0) return 0;
    i += len;
    if (data[i - 1] == ' ' || data[i - 1] == '\n')
    {
      // a closer after a blank closes nothing: search on (a double one past its first byte)
      if (n == 2) i++;
      continue;
    }
    out.addStr(openTags[n]);
    processInline(out, data, i);
    out.addStr(closeTags[n]);
    return i + n;
  }
  return 0;
}

int processEmphasis(GrowBuf &out, const char *data, int offset, int size)
{
  if (offset > 0)
  {
    char b = data[-1];
    if (b != '\n' && b != ' ' && b != '\'' && b != '<' && b != '{' && b != '(' && b != '[' &&
        b != ',' && b != ':' && b != ';')
      return 0;
  }
  char c = data[0];
  int n = 1;
  while (n < size && n < 4 && data[n] == c)
    n++;
  if (n > 3 || size <= n + 1) return 0;
  // after one or two markers a word must start; a third marker makes a triple emphasis
  // rather than a rejected double one
  if (n < 3 && !isIdChar(data[n])) return 0;
  if (data[n] == ' ' || data[n] == '\n') return 0;
  int ret = processEmphasisRun(out, data + n, size - n, c, n);
  return ret == 0 ? 0 : ret + n;
}

QCString escapeSpecialChars(const QCString &s)
{
  if (s.isEmpty()) return "";
  GrowBuf growBuf;
  for (const char *p = s.data(); *p; p++)
  {
    switch (*p)
    {
    case '<':
      growBuf.addStr("\\<");
      break;
    case '>':
      growBuf.addStr("\\>");
      break;
    case '\\':
      growBuf.addStr("\\\\");
      break;
    case '@':
      growBuf.addStr("\\@");
      break;
    default:
      growBuf.addChar(*p);
      break;
    }
  }
  return passResult(growBuf);
}

// Remembers, for the text being converted, where the last searches for a closing run of
// backticks and for the second newline ended. The openers of a line are met left to
// right, so each search mostly continues where the previous one stopped instead of
// scanning the line again for every backtick.
class CodeSpanMemo
{
public:
  void clear()
  {
    m_closers.clear();
    m_newlines.clear();
  }

  /** Just past the first \a nb consecutive backticks that start at or after \a p, or null. */
  const char *closer(const char *p, const char *rangeEnd, int nb)
  {
    Closer &c = m_closers[RangeKey{rangeEnd, nb}];
    // every run found between c.from and the closer is shorter than nb
    if (c.from && p >= c.from && (c.at == nullptr || p <= c.at - nb)) return c.at;
    c.from = p;
    c.at = nullptr;
    int count = 0;
    for (const char *q = p; q < rangeEnd; q++)
    {
      count = *q == '`' ? count + 1 : 0;
      if (count == nb)
      {
        c.at = q + 1;
        break;
      }
    }
    return c.at;
  }

  /** The second newline at or after \a p, or null. */
  const char *secondNewline(const char *p, const char *rangeEnd)
  {
    Newlines &n = m_newlines[rangeEnd];
    if (n.from && p >= n.from)
    {
      if (n.first && p <= n.first) return n.second;
      if (n.second && p <= n.second)
      {
        n.from = n.first + 1;
        n.first = n.second;
        n.second = next(n.second + 1, rangeEnd);
        return n.second;
      }
      if (!n.first || !n.second) return nullptr;
    }
    n.from = p;
    n.first = next(p, rangeEnd);
    n.second = n.first ? next(n.first + 1, rangeEnd) : nullptr;
    return n.second;
  }

private:
  static const char *next(const char *p, const char *rangeEnd)
  {
    return p < rangeEnd ? static_cast<const char *>(memchr(p, '\n', (size_t)(rangeEnd - p)))
                        : nullptr;
  }
  struct Closer
  {
    const char *from = nullptr;
    const char *at = nullptr;
  };
  struct Newlines
  {
    const char *from = nullptr;
    const char *first = nullptr;
    const char *second = nullptr;
  };
  std::unordered_map<RangeKey, Closer, RangeKeyHash> m_closers;
  std::unordered_map<const char *, Newlines> m_newlines;
};

CodeSpanMemo g_codeSpanMemo;

int processCodeSpan(GrowBuf &out, const char *data, int, int size)
{
  int nb = 0;
  while (nb < size && data[nb] == '`')
    nb++;
  // the span needs a closing run of nb backticks before a second newline (a paragraph
  // break ends a span); a longer run closes it with its first nb backticks
  const char *closer = g_codeSpanMemo.closer(data + nb, data + size, nb);
  if (!closer) return 0;
  const char *newline = g_codeSpanMemo.secondNewline(data + nb, data + size);
  if (newline && newline < closer) return 0;
  int end = (int)(closer - data);
  int fBegin = nb, fEnd = end - nb;
  while (fBegin < fEnd && data[fBegin] == ' ')
    fBegin++;
  while (fEnd > fBegin && data[fEnd - 1] == ' ')
    fEnd--;
  if (nb == 1)
  {
    // a `quotation' is left alone, an apostrophe inside a word is not
    for (int j = fBegin; j < fEnd - 1; j++)
    {
      if (data[j] == '\'' && !isIdChar(data[j + 1])) return 0;
    }
  }
  if (fBegin < fEnd)
  {
    QCString codeFragment;
    convertStringFragment(codeFragment, data + fBegin, fEnd - fBegin);
    out.addStr("<tt>");
    out.addStr(escapeSpecialChars(codeFragment));
    out.addStr("</tt>");
  }
  return end;
}

int processSpecialCommand(GrowBuf &out, const char *data, int offset, int size)
{
  QCString endBlockName = isBlockCommand(data, offset, size);
  if (!endBlockName.isEmpty())
  {
    int m = findEndMarker(data, 1, size, endBlockName);
    if (m >= 0)
    {
      int len = m + 1 + (int)endBlockName.length();
      out.addStr(data, len);
      return len;
    }
  }
  if (size > 1 && data[0] == '\\')
  {
    char c = data[1];
    if (c == '[' || c == ']' || c == '*' || c == '+' || c == '-' || c == '!' || c == '(' ||
        c == ')' || c == '.' || c == '`' || c == '_')
    {
      out.addChar(c);
      return 2;
    }
  }
  return 0;
}

/** Writes a blank and \a text in double quotes. */
void writeQuoted(GrowBuf &out, const char *text)
{
  out.addStr(" \"");
  out.addStr(text);
  out.addStr("\"");
}

/** Writes the title attribute of an HTML link or image, when there is a title. */
void writeTitleAttribute(GrowBuf &out, const QCString &title)
{
  if (title.isEmpty()) return;
  out.addStr(" title=\"");
  out.addStr(substitute(title.simplifyWhiteSpace(), "\"", "&quot;"));
  out.addStr("\"");
}

QCString inputFileLinkTarget(const QCString &link);

/** Writes a link to \a target whose text, markup included, is \a text. */
void writeLinkCommand(GrowBuf &out, const QCString &target, const QCString &text)
{
  out.addStr("@link ");
  out.addStr(target);
  out.addStr(" ");
  out.addStr(text);
  out.addStr("@endlink");
}

// Where the bytes a link looks for stand in the text being converted, found once per byte: a
// bracket, parenthesis or quote that nothing closes is then given up at once instead of being
// searched for to the end of the text from every opener before it.
class LinkIndex
{
public:
  void reset(const char *text, int size)
  {
    m_text = text;
    m_size = size;
    for (Positions &p : m_positions)
      p.clear();
    m_built.fill(false);
    m_opens.clear();
    m_closes.clear();
    m_bracketsBuilt = false;
  }
  bool covers(const char *p) const { return m_text && p >= m_text && p <= m_text + m_size; }

  /** The first \a c at or after \a p and before \a end, or null. */
  const char *next(char c, const char *p, const char *end)
  {
    const Positions &v = positions((unsigned char)c);
    auto it = std::lower_bound(v.begin(), v.end(), (int)(p - m_text));
    return it != v.end() && *it < end - m_text ? m_text + *it : nullptr;
  }
  /** The number of line ends in [\a p, \a end); with \a unescaped only those not after a
   *  backslash. */
  int newlines(const char *p, const char *end, bool unescaped)
  {
    const Positions &v = positions(unescaped ? kUnescapedNewline : (unsigned char)'\n');
    auto b = std::lower_bound(v.begin(), v.end(), (int)(p - m_text));
    auto e = std::lower_bound(b, v.end(), (int)(end - m_text));
    return (int)(e - b);
  }
  /** The "]" that closes the "[" at \a p, counting nested pairs and skipping every byte after
   *  a backslash; null when none does. False when \a p is no "[" this index counts. */
  bool closingBracket(const char *p, const char *&close)
  {
    if (!m_bracketsBuilt) buildBrackets();
    int off = (int)(p - m_text);
    auto it = std::lower_bound(m_opens.begin(), m_opens.end(), off);
    if (it == m_opens.end() || *it != off) return false;
    int c = m_closes[(size_t)(it - m_opens.begin())];
    close = c < 0 ? nullptr : m_text + c;
    return true;
  }

private:
  using Positions = std::vector<int>;
  static const int kUnescapedNewline = 256;
  bool escaped(int i) const { return i > 0 && m_text[i - 1] == '\\'; }
  const Positions &positions(int key)
  {
    Positions &v = m_positions[(size_t)key];
    if (!m_built[(size_t)key])
    {
      m_built[(size_t)key] = true;
      char c = key == kUnescapedNewline ? '\n' : (char)key;
      for (const char *q = m_text, *e = m_text + m_size;
           (q = static_cast<const char *>(memchr(q, c, (size_t)(e - q)))) != nullptr; q++)
      {
        if (key != kUnescapedNewline || !escaped((int)(q - m_text))) v.push_back((int)(q - m_text));
      }
    }
    return v;
  }
  void buildBrackets()
  {
    m_bracketsBuilt = true;
    std::vector<size_t> open;
    for (int i = 0; i < m_size; i++)
    {
      char c = m_text[i];
      if ((c != '[' && c != ']') || escaped(i)) continue;
      if (c == '[')
      {
        open.push_back(m_opens.size());
        m_opens.push_back(i);
        m_closes.push_back(-1);
      }
      else if (!open.empty())
      {
        m_closes[open.back()] = i;
        open.pop_back();
      }
    }
  }
  const char *m_text = nullptr;
  int m_size = 0;
  std::array<Positions, 257> m_positions;
  std::array<bool, 257> m_built{};
  std::vector<int> m_opens, m_closes; ///< each unescaped "[" and the offset of its "]", or -1
  bool m_bracketsBuilt = false;
};

LinkIndex g_linkIndex;

int processLink(GrowBuf &out, const char *data, int, int size)
{
  QCString content, link, title;
  bool isImageLink = false, isToc = false, explicitTitle = false;
  int i = 1;
  if (data[0] == '!')
  {
    isImageLink = true;
    if (size < 2 || data[1] != '[') return 0;
    i++;
  }
  int contentStart = i;
  int nl = 0;
  const char *close = nullptr;
  const char *end = data + size;
  if (g_linkIndex.covers(data) && g_linkIndex.closingBracket(data + i - 1, close))
  {
    if (close == nullptr || close >= end) return 0;
    if (g_linkIndex.newlines(data + i, close, true) > 1) return 0;
    i = (int)(close - data);
  }
  else
  {
    int level = 1;
    while (i < size)
    {
      if (data[i - 1] == '\\')
      {
        // an escaped byte does not count
      }
      else if (data[i] == '[')
        level++;
      else if (data[i] == ']')
      {
        level--;
        if (level <= 0) break;
      }
      else if (data[i] == '\n')
      {
        if (++nl > 1) return 0;
      }
      i++;
    }
    if (i >= size) return 0;
  }
  int contentEnd = i;
  if (!isImageLink && contentEnd == contentStart) return 0;
  // the text is taken only once the form is known: a long one that makes no link costs
  // nothing more
  bool contentTaken = false;
  auto takeContent = [&]()
  {
    if (!contentTaken) convertStringFragment(content, data + contentStart, contentEnd - contentStart);
    contentTaken = true;
  };
  // the first of the bytes \a stops at or after \a from, or size
  auto firstOf = [&](int from, std::initializer_list<char> stops)
  {
    int found = size;
    for (char c : stops)
    {
      const char *q = g_linkIndex.next(c, data + from, data + found);
      if (q) found = (int)(q - data);
    }
    return found;
  };
  bool indexed = g_linkIndex.covers(data);
  i++; // the ']'
  while (i < size && data[i] == ' ')
    i++;
  bool nextLine = false;
  if (i < size && data[i] == '\n')
  {
    nextLine = true;
    i++;
    while (i < size && data[i] == ' ')
      i++;
  }
  // an inline link's target starts on the line of its text: "[host:port]" and a
  // parenthesis on the next line are text
  if (i < size && data[i] == '(' && !nextLine) // inline form
  {
    i++;
    while (i < size && data[i] == ' ')
      i++;
    if (i < size && data[i] == '<') i++;
    int linkStart = i;
    nl = 0;
    if (indexed)
    {
      i = firstOf(i, {'\'', '"', ')'});
      if (g_linkIndex.newlines(data + linkStart, data + i, false) > 1) return 0;
    }
    else
    {
      while (i < size && data[i] != '\'' && data[i] != '"' && data[i] != ')')
      {
        if (data[i] == '\n' && ++nl > 1) return 0;
        i++;
      }
    }
    if (i >= size) return 0;
    convertStringFragment(link, data + linkStart, i - linkStart);
    link = link.stripWhiteSpace();
    if (link.isEmpty()) return 0;
    if (link.at(link.length() - 1) == '>') link = link.left(link.length() - 1);
    // blanks outside a quoted title, or markup, make no link target: "[a] (b c)" is text
    bool refTarget = link.left(5) == "@ref " || link.left(5) == "\\ref ";
    if (!refTarget && (link.find(' ') != -1 || link.find('\t') != -1 || link.find('\n') != -1 ||
                       link.find('<') != -1 || link.find('>') != -1))
      return 0;
    if (data[i] == '\'' || data[i] == '"')
    {
      char c = data[i];
      i++;
      int titleStart = i;
      nl = 0;
      if (indexed)
      {
        i = firstOf(i, {')'});
        if (g_linkIndex.newlines(data + titleStart, data + i, false) > 2) return 0;
      }
      else
      {
        while (i < size && data[i] != ')')
        {
          if (data[i] == '\n' && ++nl > 2) return 0;
          i++;
        }
      }
      if (i >= size) return 0;
      int titleEnd = i - 1;
      while (titleEnd > titleStart && data[titleEnd] == ' ')
        titleEnd--;
      if (data[titleEnd] != c) return 0;
      convertStringFragment(title, data + titleStart, titleEnd - titleStart);
    }
    i++; // the ')'
  }
  else if (i < size && data[i] == '[') // reference form
  {
    i++;
    int linkStart = i;
    nl = 0;
    if (indexed)
    {
      i = firstOf(i, {']'});
      if (g_linkIndex.newlines(data + linkStart, data + i, false) > 1) return 0;
    }
    else
    {
      while (i < size && data[i] != ']')
      {
        if (data[i] == '\n' && ++nl > 1) return 0;
        i++;
      }
    }
    if (i >= size) return 0;
    convertStringFragment(link, data + linkStart, i - linkStart);
    link = link.stripWhiteSpace();
    takeContent();
    if (link.isEmpty()) link = content; // [text][] uses the text as id
    const LinkRef *lr = findLinkRef(link);
    if (!lr) return 0;
    link = lr->link;
    title = lr->title;
    i++;
  }
  else if (i < size && data[i] != ':' && contentEnd > contentStart) // short form
  {
    // no id is longer than the longest one defined, and "TOC" has three bytes
    size_t len = (size_t)(contentEnd - contentStart);
    if (len > g_linkRefMaxLength && len != 3) return 0;
    takeContent();
    const LinkRef *lr = findLinkRef(content);
    if (lr)
    {
      link = lr->link;
      title = lr->title;
      explicitTitle = true;
    }
    else if (content == "TOC")
    {
      isToc = true;
    }
    else
    {
      return 0;
    }
    i = contentEnd + 1;
  }
  else
  {
    return 0;
  }

  takeContent();
  bool isRef = link.find("@ref ") != -1 || link.find("\\ref ") != -1;
  // the link text is Markdown itself: a code span in it is code
  auto linkText = [&]()
  {
    GrowBuf text;
    processInline(text, data + contentStart, contentEnd - contentStart);
    return passResult(text).simplifyWhiteSpace();
  };
  if (isToc)
  {
    if (g_current) g_current->stat = true;
  }
  else if (isImageLink)
  {
    bool ambig = false;
    FileDef *fd = nullptr;
    if (isRef || (fd = findFileDef(Quorvex::imageNameDict, link, ambig)) != nullptr)
    {
      out.addStr("@image html ");
      out.addStr(link.mid(fd ? 0 : 5));
      if (!explicitTitle && !content.isEmpty())
        writeQuoted(out, content);
      else if ((content.isEmpty() || explicitTitle) && !title.isEmpty())
        writeQuoted(out, title);
    }
    else
    {
      out.addStr("<img src=\"");
      out.addStr(link);
      out.addStr("\" alt=\"");
      out.addStr(content);
      out.addStr("\"");
      writeTitleAttribute(out, title);
      out.addStr("/>");
    }
  }
  else if (isRef)
  {
    QCString text = explicitTitle && !title.isEmpty() ? title : linkText();
    if (text == title || text == content.simplifyWhiteSpace())
    {
      out.addStr(link);
      writeQuoted(out, text == title ? title : content);
    }
    else
    {
      writeLinkCommand(out, link.mid(5).stripWhiteSpace(), text); // markup in the text
    }
  }
  else if (link.find('/') != -1 || link.find('.') != -1 || link.find('#') != -1)
  {
    QCString target = inputFileLinkTarget(link);
    if (!target.isEmpty())
    {
      // another input file: a link to its page, which every output format can follow
      writeLinkCommand(out, target, linkText());
    }
    else
    {
      out.addStr("<a href=\"");
      out.addStr(link);
      out.addStr("\"");
      writeTitleAttribute(out, title);
      out.addStr(">");
      out.addStr(linkText());
      out.addStr("</a>");
    }
  }
  else
  {
    return 0; // an index followed by a parenthesised argument stays text
  }
  return i;
}

int processHtmlTag(GrowBuf &out, const char *data, int offset, int size)
{
  if (offset > 0 && data[-1] == '\\') return 0;
  int i = 1;
  while (i < size && isIdChar(data[i]))
    i++;
  int l = i - 1;
  if (l == 3 && qstrnicmp(data + 1, "pre", 3) == 0)
  {
    bool insideStr = false;
    // at least six bytes must remain for the closing tag
    while (i <= size - 6)
    {
      char c = data[i];
      if (!insideStr && c == '<')
      {
        if (data[i + 1] == '/' && tolower((unsigned char)data[i + 2]) == 'p' &&
            tolower((unsigned char)data[i + 3]) == 'r' &&
            tolower((unsigned char)data[i + 4]) == 'e' && data[i + 5] == '>')
        {
          out.addStr(data, i + 6);
          return i + 6;
        }
      }
      else if (insideStr && c == '"')
      {
        if (data[i - 1] != '\\') insideStr = false;
      }
      else if (c == '"')
      {
        insideStr = true;
      }
      i++;
    }
  }
  else if (l > 0 && i < size)
  {
    if (data[i] == '/' && i < size - 1 && data[i + 1] == '>')
    {
      out.addStr(data, i + 2);
      return i + 2;
    }
    if (data[i] == '>')
    {
      out.addStr(data, i + 1);
      return i + 1;
    }
    if (data[i] == ' ')
    {
      i++;
      bool insideAttr = false;
      while (i < size)
      {
        if (!insideAttr && data[i] == '"')
          insideAttr = true;
        else if (data[i] == '"' && data[i - 1] != '\\')
          insideAttr = false;
        else if (!insideAttr && data[i] == '>')
        {
          out.addStr(data, i + 1);
          return i + 1;
        }
        i++;
      }
    }
  }
  return 0;
}

int processNmdash(GrowBuf &out, const char *data, int, int size)
{
  int count = 0;
  while (count < size && count < 4 && data[count] == '-')
    count++;
  if (count == 2)
  {
    out.addStr("&ndash;");
    return 2;
  }
  if (count == 3)
  {
    out.addStr("&mdash;");
    return 3;
  }
  return 0;
}

int processQuoted(GrowBuf &out, const char *data, int, int size)
{
  int i = 1, nl = 0;
  while (i < size && data[i] != '"' && nl < 2)
  {
    if (data[i] == '\n') nl++;
    i++;
  }
  if (i < size && data[i] == '"' && nl < 2)
  {
    out.addStr(data, i + 1);
    return i + 1;
  }
  return 0;
}

int processInline(GrowBuf &out, const char *data, int size)
{
  int i = 0, end = 0;
  action_t action = nullptr;
  while (i < size)
  {
    while (end < size && (action = g_actions[(unsigned char)data[end]]) == nullptr)
      end++;
    out.addStr(data + i, end - i);
    if (end >= size) break;
    i = end;
    int consumed = action(out, data + i, i, size - i);
    if (consumed == 0)
    {
      end = i + 1; // the trigger byte goes out with the next run of text
    }
    else
    {
      i += consumed;
      end = i;
    }
  }
  return i;
}

void fillActions()
{
  g_actions[(unsigned char)'_'] = processEmphasis;
  g_actions[(unsigned char)'*'] = processEmphasis;
  g_actions[(unsigned char)'`'] = processCodeSpan;
  g_actions[(unsigned char)'\\'] = processSpecialCommand;
  g_actions[(unsigned char)'@'] = processSpecialCommand;
  g_actions[(unsigned char)'['] = processLink;
  g_actions[(unsigned char)'!'] = processLink;
  g_actions[(unsigned char)'<'] = processHtmlTag;
  g_actions[(unsigned char)'-'] = processNmdash;
  g_actions[(unsigned char)'"'] = processQuoted;
  g_actions[(unsigned char)'{'] = processJavadocCode;
}

// ---------------------------------------------------------------------------
// tables

Alignment markersToAlignment(bool leftMarker, bool rightMarker)
{
  if (leftMarker && rightMarker) return AlignCenter;
  if (leftMarker) return AlignLeft;
  if (rightMarker) return AlignRight;
  return AlignNone;
}

bool isUnescapedBar(const char *data, int i)
{
  return data[i] == '|' && (i == 0 || data[i - 1] != '\\');
}

/** Analyses one row: its content runs from \a start through \a end (inclusive, outer bars
 *  excluded). Returns the position just after the row's newline. */
int findTableColumns(const char *data, int size, int &start, int &end, int &columns)
{
  int i = 0, n = 0;
  while (i < size && data[i] == ' ')
    i++;
  if (i < size && data[i] == '|')
  {
    i++;
    n++;
  }
  start = i;
  while (i < size && data[i] != '\n')
    i++;
  int eol = i < size ? i + 1 : size;
  i--;
  while (i > 0 && data[i] == ' ')
    i--;
  if (i > 0 && data[i] == '|')
  {
    i--;
    n++;
  }
  end = i;
  columns = 0;
  if (end > start)
  {
    for (i = start; i <= end; i++)
    {
      if (isUnescapedBar(data, i)) columns++;
      if (columns == 1) columns++; // k inner bars make k+1 columns
    }
  }
  if (n == 2 && columns == 0) columns = 1; // |cell|
  return eol;
}

bool isTableBlock(const char *data, int size)
{
  // asked at every line; a header row needs a bar, which most lines do not hold
  if (!memchr(data, '|', (size_t)lineEnd(data, size, 0))) return false;
  int cc0, start, end;
  int i = findTableColumns(data, size, start, end, cc0);
  if (i >= size || cc0 < 1) return false;
  int cc1;
  int ret = findTableColumns(data + i, size - i, start, end, cc1);
  for (int j = i + start; j <= i + end; j++)
  {
    char c = data[j];
    if (c != ':' && c != '-' && c != '|' && c != ' ') return false;
  }
  if (cc1 != cc0) return false;
  i += ret;
  int cc2;
  findTableColumns(data + i, size - i, start, end, cc2);
  return cc1 == cc2;
}

void writeAlignment(GrowBuf &out, Alignment a)
{
  switch (a)
  {
  case AlignLeft:
    out.addStr(" align=\"left\"");
    break;
  case AlignRight:
    out.addStr(" align=\"right\"");
    break;
  case AlignCenter:
    out.addStr(" align=\"center\"");
    break;
  case AlignNone:
    break;
  }
}

int writeTableBlock(GrowBuf &out, const char *data, int size)
{
  int columns, start, end, cc;
  int i = findTableColumns(data, size, start, end, columns);
  int headerStart = start, headerEnd = end;
  out.addStr("<table>");
  out.addStr("<tr>");

  int ret = findTableColumns(data + i, size - i, start, end, cc);
  std::vector<Alignment> columnAlignment((size_t)columns, AlignNone);
  bool leftMarker = false, rightMarker = false, startFound = false;
  int k = 0;
  for (int j = start + i; j <= end + i; j++)
  {
    if (!startFound)
    {
      if (data[j] == ':')
      {
        leftMarker = true;
        startFound = true;
      }
      if (data[j] == '-') startFound = true;
    }
    if (data[j] == '-')
      rightMarker = false;
    else if (data[j] == ':')
      rightMarker = true;
    if (isUnescapedBar(data, j))
    {
      if (k < columns)
      {
        columnAlignment[(size_t)k] = markersToAlignment(leftMarker, rightMarker);
        leftMarker = rightMarker = startFound = false;
      }
      k++;
    }
  }
  if (k < columns) columnAlignment[(size_t)k] = markersToAlignment(leftMarker, rightMarker);
  i += ret;

  int m = headerStart;
  for (k = 0; k < columns; k++)
  {
    out.addStr("<th");
    writeAlignment(out, columnAlignment[(size_t)k]);
    out.addStr(">");
    while (m <= headerEnd && !isUnescapedBar(data, m))
      out.addChar(data[m++]);
    m++;
  }
  out.addStr("\n</th>\n"); // header cells get no closing tags of their own

  while (i < size)
  {
    ret = findTableColumns(data + i, size - i, start, end, cc);
    if (cc != columns) break;
    out.addStr("<tr>");
    k = 0;
    bool cellStart = true;
    for (int j = start + i; j <= end + i; j++)
    {
      if (cellStart)
      {
        out.addStr("<td");
        if (k < columns) writeAlignment(out, columnAlignment[(size_t)k]);
        out.addStr(">");
        cellStart = false;
      }
      if (isUnescapedBar(data, j))
      {
        cellStart = true;
        k++;
      }
      else
      {
        out.addChar(data[j]);
      }
    }
    out.addStr("\n");
    i += ret;
  }
  out.addStr("</table> ");
  return i;
}

// ---------------------------------------------------------------------------
// block structure

/** Whether the \a size bytes of \a data hold neither a tab nor a byte of 128 or more. Asked of
 *  every comment, so eight bytes are looked at a step. */
bool isPlainAscii(const char *data, int size)
{
  const uint64_t ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
  int k = 0;
  for (; k + 8 <= size; k += 8)
  {
    uint64_t v;
    memcpy(&v, data + k, 8);
    // a high bit in v, or a zero byte in v ^ tabs (exact while v has no high bit)
    uint64_t t = v ^ (ones * '\t');
    if ((v | ((t - ones) & ~t)) & highs) return false;
  }
  for (; k < size; k++)
    if (data[k] == '\t' || (unsigned char)data[k] >= 0x80) return false;
  return true;
}

QCString detab(const QCString &s, int &refIndent)
{
  static int tabSize = Config_getInt("TAB_SIZE");
  const char *data = s.data();
  int size = (int)s.length();
  int minIndent = 1000000;
  // Most texts hold neither tabs nor multi-byte characters: then the text stays as it is and
  // only the smallest indent of a line holding more than blanks is wanted.
  if (isPlainAscii(data, size))
  {
    for (int ls = 0; ls < size;)
    {
      int k = ls;
      while (k < size && data[k] == ' ')
        k++;
      if (k < size && data[k] != '\n' && k - ls < minIndent) minIndent = k - ls;
      ls = lineEnd(data, size, k);
    }
    refIndent = minIndent == 1000000 ? 0 : minIndent;
    return s;
  }
  GrowBuf out;
  sizeFor(out, size);
  int i = 0, col = 0;
  while (i < size)
  {
    char c = data[i++];
    switch (c)
    {
    case '\t':
    {
      int stop = tabSize - (col % tabSize);
      col += stop;
      while (stop--)
        out.addChar(' ');
    }
    break;
    case '\n':
      out.addChar(c);
      col = 0;
      break;
    case ' ':
      out.addChar(c);
      col++;
      break;
    default:
      if (col < minIndent) minIndent = col;
      out.addChar(c);
      if ((unsigned char)c >= 0x80)
      {
        // a multi-byte character counts as one column
        if (i < size) out.addChar(data[i++]);
        if ((unsigned char)c >= 0xE0 && i < size) out.addChar(data[i++]);
        if ((unsigned char)c >= 0xF0 && i < size) out.addChar(data[i++]);
      }
      col++;
      break;
    }
  }
  refIndent = minIndent == 1000000 ? 0 : minIndent;
  return passResult(out);
}

/** The bytes findEndOfLine acts on; plain text in between is skipped. */
constexpr std::array<bool, 256> lineStops()
{
  std::array<bool, 256> t{};
  for (unsigned char c : {'\n', '\\', '@', '<', '`'})
    t[c] = true;
  return t;
}
constexpr std::array<bool, 256> kLineStops = lineStops();

/** The first position from \a j on, below \a limit, that holds one of the line stops;
 *  \a limit when there is none. Every line of every comment is scanned: sixteen bytes a step
 *  where the processor compares them at once. */
int nextLineStop(const char *data, int j, int limit)
{
#if defined(__SSE2__)
  const __m128i nl = _mm_set1_epi8('\n'), bs = _mm_set1_epi8('\\'), at = _mm_set1_epi8('@'),
                lt = _mm_set1_epi8('<'), bt = _mm_set1_epi8('`');
  for (; j + 16 <= limit; j += 16)
  {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + j));
    __m128i hit =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, nl), _mm_cmpeq_epi8(v, bs)),
                     _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, at), _mm_cmpeq_epi8(v, lt)),
                                  _mm_cmpeq_epi8(v, bt)));
    if (int mask = _mm_movemask_epi8(hit)) return j + __builtin_ctz((unsigned)mask);
  }
#endif
  while (j < limit && !kLineStops[(unsigned char)data[j]])
    j++;
  return j;
}

/** Finds the end of the line starting at \a i; the bodies of block commands and of
 *  "<pre>" blocks are written to \a out at once (with the pending line \a pi). */
void findEndOfLine(GrowBuf &out, const char *data, int size, int &pi, int &i, int &end)
{
  int nb = 0; // length of an open code-span delimiter
  end = i + 1;
  while (end < size && data[end - 1] != '\n')
  {
    // the next stop among the bytes data[end - 1] .. data[size - 2]
    end = nextLineStop(data, end - 1, size - 1) + 1;
    if (end >= size || data[end - 1] == '\n') break;
    int j = end - 1;
    char c = data[j];
    if (isCmdChar(c) && (j == 0 || !isCmdChar(data[j - 1])))
    {
      QCString endBlockName = isBlockCommand(data + j, j, size - j);
      if (!endBlockName.isEmpty())
      {
        int l = (int)endBlockName.length();
        int m = findEndMarker(data, end, size, endBlockName);
        if (m >= 0)
        {
          if (pi != -1) out.addStr(data + pi, i - pi);
          out.addStr(data + i, m + 1 + l - i);
          pi = -1;
          i = m + 1 + l;
          end = i + 1;
          continue;
        }
        // no end marker: the rest of the text up to the marker length belongs to this line
        end = size - l > end ? size - l : end + 1;
      }
      else
      {
        end++;
      }
    }
    else if (nb == 0 && c == '<' && end < size - 6 && (j == 0 || !isCmdChar(data[j - 1])) &&
             tolower((unsigned char)data[end]) == 'p' &&
             tolower((unsigned char)data[end + 1]) == 'r' &&
             tolower((unsigned char)data[end + 2]) == 'e' && data[end + 3] == '>')
    {
      if (pi != -1) out.addStr(data + pi, i - pi);
      out.addStr(data + i, j - i);
      int len = processHtmlTag(out, data + j, j, size - j);
      i = j + len;
      pi = -1;
      end = i + 1;
      return;
    }
    else if (c == '`')
    {
      int run = 0;
      while (j + run < size && data[j + run] == '`')
        run++;
      if (nb == 0)
        nb = run;
      else if (run == nb)
        nb = 0;
      end = j + run + 1;
    }
    else
    {
      end++;
    }
  }
  if (end > size) end = size;
}

bool isBlockQuote(const char *data, int size, int indent)
{
  int i = 0;
  while (i < size && data[i] == ' ')
    i++;
  if (i >= indent + codeBlockIndent) return false;
  int level = 0;
  while (i < size && (data[i] == '>' || data[i] == ' '))
  {
    if (data[i] == '>') level++;
    i++;
  }
  return level > 0 && i < size && (data[i - 1] == ' ' || data[i] == '\n');
}

int writeBlockQuote(GrowBuf &out, const char *data, int size)
{
  int i = 0, curLevel = 0;
  while (i < size)
  {
    int end = lineEnd(data, size, i);
    int j = i, level = 0, indent = i;
    while (j < end && (data[j] == ' ' || data[j] == '>'))
    {
      if (data[j] == '>')
      {
        level++;
        indent = j + 1;
      }
      else if (j > 0 && data[j - 1] == '>')
      {
        indent = j + 1;
      }
      j++;
    }
    // a '>' glued to the text stays in it
    if (j > i && data[j - 1] == '>' && j < size && data[j] != '\n') indent--;
    for (int l = curLevel; l < level; l++)
      out.addStr("<blockquote>\n");
    for (int l = level; l < curLevel; l++)
      out.addStr("\n</blockquote>\n");
    curLevel = level;
    if (level == 0) break; // no lazy continuation lines
    out.addStr(data + indent, end - indent);
    i = end;
  }
  for (int l = 0; l < curLevel; l++)
    out.addStr("\n</blockquote>\n");
  return i;
}

bool isFencedCodeBlock(const char *data, int offset, int size, int refIndent, QCString &lang,
                       int &start, int &end, int &blockEnd);

QCString processQuotations(const QCString &s, int refIndent)
{
  const char *data = s.data();
  int size = (int)s.length();
  GrowBuf out;
  sizeFor(out, size);
  int i = 0, end = 0, pi = -1;
  while (i < size)
  {
    findEndOfLine(out, data, size, pi, i, end);
    if (pi != -1)
    {
      QCString lang;
      int blockStart, blockEnd, blockOffset;
      if (isFencedCodeBlock(data + pi, pi, size - pi, refIndent, lang, blockStart, blockEnd,
                            blockOffset))
      {
        // a fenced block's lines are code, never quotes
        out.addStr(data + pi, blockOffset);
        i = pi + blockOffset;
        pi = -1;
        end = i + 1;
        continue;
      }
      if (isBlockQuote(data + pi, i - pi, refIndent))
      {
        i = pi + writeBlockQuote(out, data + pi, size - pi);
        pi = -1;
        end = i + 1;
        continue;
      }
      out.addStr(data + pi, i - pi);
    }
    pi = i;
    i = end;
  }
  if (pi != -1 && pi < size)
  {
    if (isBlockQuote(data + pi, size - pi, refIndent))
      writeBlockQuote(out, data + pi, size - pi);
    else
      out.addStr(data + pi, size - pi);
  }
  return passResult(out);
}

int isHeaderline(const char *data, int size)
{
  int i = 0;
  while (i < size && data[i] == ' ')
    i++;
  if (i >= size || (data[i] != '=' && data[i] != '-')) return 0;
  char c = data[i];
  int count = 0;
  while (i < size && data[i] == c)
    i++, count++;
  while (i < size && data[i] == ' ')
    i++;
  if (count < 2 || (i < size && data[i] != '\n')) return 0;
  return c == '=' ? 1 : 2;
}

/** Takes a trailing "{#id}" off \a title and returns the id, or an empty string. */
QCString extractTitleId(QCString &title)
{
  static const QRegExp r2("\\{#[a-z_A-Z][a-z_A-Z0-9\\-]*\\}");
  if (title.isEmpty()) return "";
  int l = 0;
  int i = r2.match(title.data(), 0, &l);
  if (i != -1 && title.mid((uint)(i + l)).stripWhiteSpace().isEmpty())
  {
    QCString id = title.mid((uint)i + 2, (uint)l - 3);
    title = title.left((uint)i);
    return id;
  }
  return "";
}

int isHRuler(const char *data, int size)
{
  if (size > 0 && data[size - 1] == '\n') size--;
  int i = 0;
  while (i < size && data[i] == ' ')
    i++;
  if (i >= size) return 0;
  char c = data[i];
  if (c != '*' && c != '-' && c != '_') return 0;
  int n = 0;
  for (; i < size; i++)
  {
    if (data[i] == c)
      n++;
    else if (data[i] != ' ')
      return 0;
  }
  return n >= 3 ? 1 : 0;
}

int isAtxHeader(const char *data, int size, QCString &header, QCString &id)
{
  int i = 0, level = 0, blanks = 0;
  while (i < size && data[i] == ' ')
    i++;
  if (i >= size || data[i] != '#') return 0;
  while (i < size && level < 6 && data[i] == '#')
    i++, level++;
  while (i < size && data[i] == ' ')
    i++, blanks++;
  if (level == 1 && blanks == 0) return 0; // "#word" stays text
  int end = i;
  while (end < size && data[end] != '\n')
    end++;
  while (end > i && (data[end - 1] == '#' || data[end - 1] == ' '))
    end--;
  convertStringFragment(header, data + i, end - i);
  id = extractTitleId(header);
  if (!id.isEmpty())
  {
    int l = (int)header.length();
    while (l > 0 && (header.at((uint)l - 1) == '#' || header.at((uint)l - 1) == ' '))
      l--;
    header = l > 0 ? header.left((uint)l) : QCString("");
  }
  return level;
}

void addSection(const QCString &id, const QCString &title, SectionInfo::SectionType type, int level)
{
  if (!Quorvex::sectionDict) return; // start-up creates it; nothing to own the record otherwise
  SectionInfo *si = new SectionInfo(g_fileName, id, title, type, level);
  si->fromMarkdown = true;
  if (g_current) g_current->anchors->append(si);
  Quorvex::sectionDict->append(id, si);
}

void writeOneLineHeaderOrRuler(GrowBuf &out, const char *data, int size)
{
  QCString header, id;
  int level;
  if (isHRuler(data, size))
  {
    out.addStr("<hr>\n");
  }
  else if ((level = isAtxHeader(data, size, header, id)) > 0)
  {
    if (level < 5 && !id.isEmpty())
    {
      static const char *const cmds[] = {"@section ", "@subsection ", "@subsubsection ",
                                         "@paragraph "};
      static const SectionInfo::SectionType types[] = {
          SectionInfo::Section, SectionInfo::Subsection, SectionInfo::Subsubsection,
          SectionInfo::Paragraph};
      out.addStr(cmds[level - 1]);
      out.addStr(id);
      out.addStr(" ");
      out.addStr(header);
      out.addStr("\n");
      addSection(id, header, types[level - 1], level);
    }
    else
    {
      if (!id.isEmpty())
      {
        out.addStr("\\anchor ");
        out.addStr(id);
        out.addStr("\n");
      }
      QCString hTag;
      hTag.sprintf("h%d", level);
      out.addStr("<");
      out.addStr(hTag);
      out.addStr(">");
      out.addStr(header);
      out.addStr("</");
      out.addStr(hTag);
      out.addStr(">\n");
    }
  }
  else
  {
    out.addStr(data, size);
  }
}

/** Length of the link reference definition at \a data, 0 for none. */
int isLinkRef(const char *data, int size, QCString &refid, QCString &link, QCString &title)
{
  int i = 0;
  while (i < size && data[i] == ' ')
    i++;
  if (i >= size || data[i] != '[') return 0;
  i++;
  int refIdStart = i;
  while (i < size && data[i] != '\n' && data[i] != ']')
    i++;
  if (i >= size || data[i] != ']') return 0;
  convertStringFragment(refid, data + refIdStart, i - refIdStart);
  if (refid.isEmpty()) return 0;
  i++;
  if (i >= size || data[i] != ':') return 0;
  i++;

  while (i < size && data[i] == ' ')
    i++;
  if (i < size && data[i] == '\n')
  {
    i++;
    while (i < size && data[i] == ' ')
      i++;
  }
  if (i >= size) return 0;

  if (data[i] == '<') i++;
  int linkStart = i;
  while (i < size && data[i] != ' ' && data[i] != '\n')
    i++;
  int linkEnd = i;
  if (linkEnd > linkStart && data[linkEnd - 1] == '>') linkEnd--;
  if (linkEnd <= linkStart) return 0;
  // a target written as Markdown ("[^note]: [text](url)", a footnote) is text, not a target
  if (data[linkStart] == '[') return 0;
  convertStringFragment(link, data + linkStart, linkEnd - linkStart);
  if (link == "@ref" || link == "\\ref")
  {
    int argStart = i;
    while (i < size && data[i] != '\n' && data[i] != '"')
      i++;
    QCString refArg;
    convertStringFragment(refArg, data + argStart, i - argStart);
    link += refArg;
  }

  title = "";
  int eol = 0; // the position after a newline consumed before a possible title
  while (i < size && data[i] == ' ')
    i++;
  if (i < size && data[i] == '\n')
  {
    eol = ++i;
    while (i < size && data[i] == ' ')
      i++;
  }
  if (i >= size) return i;

  char c = data[i];
  if (c == '\'' || c == '"' || c == '(')
  {
    i++;
    char closer = c == '(' ? ')' : c;
    int titleStart = i;
    while (i < size && data[i] != '\n')
      i++;
    int j = i - 1;
    while (j >= titleStart && data[j] != closer)
      j--;
    if (j > titleStart) convertStringFragment(title, data + titleStart, j - titleStart);
  }
  while (i < size && data[i] == ' ')
    i++;
  if (i >= size) return i;
  if (data[i] == '\n') return i + 1;
  return eol; // 0 when the line goes on after the link
}

int textIndentBefore(const char *text, int pos);
bool isEmptyLine(const char *data, int size);

/** Whether the line at \a data, at \a offset in the text, opens a fenced code block of three
 *  or more '~' or '`', and where it ends. \a start is the opening line's newline, \a end the
 *  newline before the closing line (so the body holds exactly the lines between the fences)
 *  and \a blockEnd the position just after the closing fence. A fence may be indented less
 *  than \a refIndent plus four, or, in a list item, less than the item text's indentation
 *  plus four. */
bool isFencedCodeBlock(const char *data, int offset, int size, int refIndent, QCString &lang,
                       int &start, int &end, int &blockEnd)
{
  int i = 0, indent = 0, startRun = 0;
  while (i < size && data[i] == ' ')
    indent++, i++;
  char fence = i < size ? data[i] : '\0';
  if (fence != '~' && fence != '`') return false;
  if (indent >= refIndent + 4 && indent >= textIndentBefore(data - offset, offset) + 4)
    return false;
  while (i < size && data[i] == fence)
    startRun++, i++;
  if (startRun < 3) return false;
  while (i < size && data[i] == ' ')
    i++; // "~~~ {.cpp}" names its language too
  if (i < size && data[i] == '{') i++;
  int startLang = i;
  while (i < size && data[i] != '\n' && data[i] != '}' && data[i] != ' ')
    i++;
  convertStringFragment(lang, data + startLang, i - startLang);
  while (i < size && data[i] != '\n')
    i++;
  // backticks after a backtick run make it an inline code span, not a fence
  if (fence == '`' && memchr(data + startLang, '`', (size_t)(i - startLang))) return false;
  start = i;
  // the newline before the closing fence when only blanks precede it on its line
  auto bodyEnd = [&](int fencePos)
  {
    int k = fencePos - 1;
    while (k > start && data[k] == ' ')
      k--;
    return data[k] == '\n' ? k : fencePos - 1;
  };
  if (fence == '`')
  {
    // a line holding only a run of at least as many backticks closes the block; without one
    // the block runs to the end of the text, or of the block quote it is in
    int j = i < size ? i + 1 : size;
    while (j < size)
    {
      int k = j, run = 0;
      while (k < size && data[k] == ' ')
        k++;
      int fencePos = k;
      while (k < size && data[k] == '`')
        run++, k++;
      while (k < size && data[k] == ' ')
        k++;
      if (run >= startRun && (k == size || data[k] == '\n'))
      {
        end = bodyEnd(fencePos);
        blockEnd = k;
        return true;
      }
      if (run == 0 && strncmp(data + fencePos, "</blockquote>\n", 14) == 0) break;
      j = lineEnd(data, size, j);
    }
    end = j > start && data[j - 1] == '\n' ? j - 1 : j;
    // the empty lines that ended the quote follow the block
    for (int ls = end; end > start; end = ls - 1)
    {
      ls = end;
      while (ls > start && data[ls - 1] != '\n')
        ls--;
      if (!isEmptyLine(data + ls, end - ls)) break;
    }
    blockEnd = end;
    return true;
  }
  while (i < size)
  {
    if (data[i] == '~')
    {
      end = bodyEnd(i);
      int endTildes = 0;
      while (i < size && data[i] == '~')
        endTildes++, i++;
      while (i < size && data[i] == ' ')
        i++;
      if (i == size || data[i] == '\n')
      {
        blockEnd = i;
        return endTildes == startRun; // the first run that ends a line decides
      }
      continue;
    }
    i++;
  }
  return false;
}

bool isEmptyLine(const char *data, int size)
{
  for (int i = 0; i < size; i++)
  {
    if (data[i] == '\n') return true;
    if (data[i] != ' ') return false;
  }
  return true;
}

/** The indentation of a line, counting one list marker ("-", "+", "*", "-#", "1." or
 *  "<li>") as indentation, so that it is the indentation of the item's text. */
int computeIndentExcludingListMarkers(const char *data, int size)
{
  int i = 0, indent = 0;
  bool listMarkerSkipped = false;
  while (i < size)
  {
    char c = data[i];
    bool isDigit = false, isLi = false;
    if (c != ' ')
    {
      if (listMarkerSkipped) break;
      isDigit = c >= '1' && c <= '9';
      isLi = i < size - 3 && c == '<' && qstrnicmp(data + i + 1, "li>", 3) == 0;
      bool isBullet = c == '+' || c == '-' || c == '*' || (c == '#' && i > 0 && data[i - 1] == '-');
      if (!isBullet && !isDigit && !isLi) break;
    }
    if (isDigit)
    {
      // an ordered-list marker is digits and a dot followed by a blank
      int j = i + 1;
      while (j < size && ((data[j] >= '0' && data[j] <= '9') || data[j] == '.'))
      {
        if (data[j] == '.')
        {
          if (j < size - 1 && data[j + 1] == ' ')
          {
            indent += j - i + 1;
            listMarkerSkipped = true;
            i = j + 1;
          }
          break;
        }
        j++;
      }
      if (!listMarkerSkipped) break;
      continue;
    }
    if (isLi)
    {
      i += 3;
      indent += 3;
      listMarkerSkipped = true;
    }
    else if (c == '-' && i < size - 2 && data[i + 1] == '#' && data[i + 2] == ' ')
    {
      i++;
      indent++;
      listMarkerSkipped = true;
    }
    else if (c != ' ' && i < size - 1 && data[i + 1] == ' ')
    {
      listMarkerSkipped = true;
    }
    if (data[i] != ' ' && !listMarkerSkipped) break;
    indent++;
    i++;
  }
  return indent;
}

/** The text indentation (a list marker counted as indentation) of the last line before
 *  position \a pos of \a text that is not blank; 0 when there is none. */
int textIndentBefore(const char *text, int pos)
{
  int lineStart = pos;
  while (lineStart > 0)
  {
    int prevStart = lineStart - 1;
    while (prevStart > 0 && text[prevStart - 1] != '\n')
      prevStart--;
    if (!isEmptyLine(text + prevStart, lineStart - prevStart))
      return computeIndentExcludingListMarkers(text + prevStart, lineStart - prevStart);
    lineStart = prevStart;
  }
  return 0;
}

/** Whether the line at \a data (at \a offset in the text) starts an indented code block. */
bool isCodeBlock(const char *data, int offset, int size, int &indent)
{
  int i = 0, blanks = 0;
  while (i < size && data[i] == ' ')
    i++, blanks++;
  if (blanks < codeBlockIndent) return false;
  if (i == size || data[i] == '\n') return false; // only blanks
  const char *base = data - offset;
  int nlPos[3];
  int nl = 0, j = offset;
  while (j > 0 && nl < 3)
  {
    j--;
    if (base[j] == '\n') nlPos[nl++] = j + 1;
  }
  if (j == 0 && nl == 2) nlPos[nl++] = 0; // the start of the text ends the line before
  if (nl == 3)
  {
    // the line before must be blank; the one before that sets the indentation
    if (!isEmptyLine(base + nlPos[1], nlPos[0] - nlPos[1] - 1)) return false;
    indent = computeIndentExcludingListMarkers(base + nlPos[2], nlPos[1] - nlPos[2]);
    return blanks >= indent + codeBlockIndent;
  }
  if (nl == 1)
  {
    if (!isEmptyLine(base, nlPos[0] - 1)) return false;
    return blanks >= indent + codeBlockIndent;
  }
  return blanks >= indent + codeBlockIndent;
}

int writeCodeBlock(GrowBuf &out, const char *data, int size, int refIndent)
{
  int i = 0, emptyLines = 0;
  out.addStr("@verbatim\n");
  while (i < size)
  {
    int end = lineEnd(data, size, i);
    int j = i;
    while (j < end && data[j] == ' ')
      j++;
    int indent = j - i;
    if (j == end || data[j] == '\n')
    {
      emptyLines++;
      i = end;
    }
    else if (indent >= refIndent + codeBlockIndent)
    {
      for (; emptyLines > 0; emptyLines--)
        out.addStr("\n");
      int skip = refIndent + codeBlockIndent;
      out.addStr(data + i + skip, end - i - skip);
      i = end;
    }
    else
    {
      break;
    }
  }
  out.addStr("@endverbatim\n");
  for (; emptyLines > 0; emptyLines--)
    out.addStr("\n");
  return i;
}

QCString processBlocks(const QCString &s, int indent)
{
  const char *data = s.data();
  int size = (int)s.length();
  GrowBuf out;
  sizeFor(out, size);
  int i = 0, pi = -1, ref, level;
  QCString id, link, title;
  int blockIndent = indent;

  int end = lineEnd(data, size, 0);
  if (end > codeBlockIndent && isCodeBlock(data, 0, end, blockIndent))
  {
    i = writeCodeBlock(out, data, size, blockIndent);
    end = i + 1;
  }

  while (i < size)
  {
    findEndOfLine(out, data, size, pi, i, end);
    if (pi == -1)
    {
      pi = i;
      i = end;
      continue;
    }
    blockIndent = indent;
    int blockStart, blockEnd, blockOffset;
    QCString lang;
    // a fence line is no text of a header or table
    if (isFencedCodeBlock(data + pi, pi, size - pi, indent, lang, blockStart, blockEnd,
                          blockOffset))
    {
      if (!lang.isEmpty() && lang.at(0) == '.') lang = lang.mid(1);
      out.addStr("@code");
      if (!lang.isEmpty())
      {
        out.addStr("{");
        out.addStr(lang);
        out.addStr("}");
      }
      out.addStr(data + pi + blockStart, blockEnd - blockStart);
      out.addStr("\n");
      out.addStr("@endcode");
      i = pi + blockOffset;
      pi = -1;
      end = i + 1;
      continue;
    }
    if ((level = isHeaderline(data + i, size - i)) > 0)
    {
      // setext header: the previous line is its text, the underline writes nothing
      while (pi < size && data[pi] == ' ')
        pi++;
      QCString header;
      convertStringFragment(header, data + pi, i - pi - 1);
      id = extractTitleId(header);
      if (header.isEmpty())
      {
        out.addStr("<hr>\n");
      }
      else if (!id.isEmpty())
      {
        out.addStr(level == 1 ? "@section " : "@subsection ");
        out.addStr(id);
        out.addStr(" ");
        out.addStr(header);
        out.addStr("\n\n");
        addSection(id, header, level == 1 ? SectionInfo::Section : SectionInfo::Subsection, level);
      }
      else
      {
        out.addStr(level == 1 ? "<h1>" : "<h2>");
        out.addStr(header);
        out.addStr(level == 1 ? "\n</h1>\n" : "\n</h2>\n");
      }
      pi = -1;
      i = end;
      end = i + 1;
      continue;
    }
    if ((ref = isLinkRef(data + pi, size - pi, id, link, title)) > 0)
    {
      addLinkRef(id, link, title);
      i = ref + pi;
      pi = -1;
      end = i + 1;
      continue;
    }
    if (isCodeBlock(data + i, i, end - i, blockIndent))
    {
      // the blank line before the block is dropped: "@verbatim" takes its place
      i += writeCodeBlock(out, data + i, size - i, blockIndent);
      pi = -1;
      end = i + 1;
      continue;
    }
    if (isTableBlock(data + pi, size - pi))
    {
      i = pi + writeTableBlock(out, data + pi, size - pi);
      pi = -1;
      end = i + 1;
      continue;
    }
    writeOneLineHeaderOrRuler(out, data + pi, i - pi);
    pi = i;
    i = end;
  }
  if (pi != -1 && pi < size)
  {
    if ((ref = isLinkRef(data + pi, size - pi, id, link, title)) > 0)
      addLinkRef(id, link, title);
    else
      writeOneLineHeaderOrRuler(out, data + pi, size - pi);
  }
  return passResult(out);
}

/** Takes the title of a Markdown page off the start of \a docs and returns it, with the id a
 *  "{#id}" after it gives. A setext title leaves its lines behind as empty lines, so that
 *  line numbers still count from the start of the file. */
/** The end of the HTML comment or the anchor element ("<a id="x"></a>") that starts at \a i,
 *  or -1 where no such markup starts there. */
int pageTitleMarkupEnd(const char *data, int size, int i)
{
  if (i + 4 <= size && strncmp(data + i, "<!--", 4) == 0)
  {
    for (int j = i + 4; j + 3 <= size; j++)
      if (strncmp(data + j, "-->", 3) == 0) return j + 3;
    return -1;
  }
  if (i + 3 < size && data[i] == '<' && (data[i + 1] == 'a' || data[i + 1] == 'A') &&
      (data[i + 2] == ' ' || data[i + 2] == '\t'))
  {
    int j = i + 3;
    while (j < size && data[j] != '>' && data[j] != '\n') j++;
    if (j >= size || data[j] != '>') return -1;
    j++;
    while (j < size && (data[j] == ' ' || data[j] == '\t')) j++;
    if (j + 4 <= size && qstrnicmp(data + j, "</a>", 4) == 0) return j + 4;
  }
  return -1;
}

QCString extractPageTitle(QCString &docs, QCString &id)
{
  int ln = 0;
  int size = (int)docs.length();
  const char *data = docs.data();
  int i = 0;
  // HTML comments and anchors on lines of their own ("<!-- Old headings. -->", "<a id=...>")
  // may stand before the heading that titles the page; they stay in the page's text
  int kept = 0;
  for (;;)
  {
    while (i < size && (data[i] == ' ' || data[i] == '\n'))
    {
      if (data[i] == '\n') ln++;
      i++;
    }
    int end = pageTitleMarkupEnd(data, size, i);
    if (end < 0) break;
    int e = end;
    while (e < size && (data[e] == ' ' || data[e] == '\t')) e++;
    if (e < size && data[e] != '\n') break; // text follows on the same line
    for (int j = i; j < e; j++)
      if (data[j] == '\n') ln++;
    i = e;
    kept = i;
  }
  if (i >= size) return "";
  if (kept > 0)
  {
    QCString rest = docs.mid((uint)i);
    QCString title = extractPageTitle(rest, id);
    if (!title.isEmpty())
    {
      // the lines between the markup and the heading stay counted
      QCString gap;
      gap.fill('\n', (uint)std::count(data + kept, data + i, '\n'));
      docs = docs.left((uint)kept) + gap + rest;
    }
    return title;
  }
  int end1 = i + 1;
  while (end1 < size && data[end1 - 1] != '\n')
    end1++;
  QCString title;
  if (end1 < size)
  {
    ln++;
    int end2 = end1 + 1;
    while (end2 < size && data[end2 - 1] != '\n')
      end2++;
    if (isHeaderline(data + end1, size - end1))
    {
      convertStringFragment(title, data + i, end1 - i - 1);
      QCString lns;
      lns.fill('\n', (uint)ln);
      docs = lns + docs.mid((uint)end2);
      id = extractTitleId(title);
      return title;
    }
  }
  if (isAtxHeader(data + i, end1 - i, title, id))
  {
    docs = docs.mid((uint)end1);
  }
  return title;
}

/** The page name a Markdown file gets when its title gives no id. */
QCString defaultPageName(const QCString &fileName)
{
  QFileInfo fi(fileName);
  QCString path = stripFromPath(fi.absFilePath());
  int dot = path.findRev('.');
  if (dot != -1) path = path.left((uint)dot);
  return "md_" + substitute(substitute(path, " ", "_"), "/", "_");
}

/** Whether \a name is the id of the main page, which is referred to as "index". */
bool isMainPageId(const QCString &id)
{
  return id == "mainpage" || id == "index";
}

/** Whether the text of a file gives the label \a name to a header or anchor. */
bool definesLabel(const QCString &text, const QCString &name)
{
  if (text.find("{#" + name + "}") != -1) return true;
  for (const char *cmd : {"\\anchor ", "@anchor "})
  {
    QCString anchor = cmd + name;
    for (int i = text.find(anchor); i != -1; i = text.find(anchor, i + 1))
    {
      char after = text.at((uint)(i + (int)anchor.length()));
      if (!isIdChar(after) && after != '-') return true;
    }
  }
  return false;
}

/** What a link to a relative path refers to when the path names an input file: the label of
 *  its page (the page of a Markdown file, or a source file's own), or the header or anchor
 *  "#name" names when that file defines it; empty otherwise. */
QCString inputFileLinkTarget(const QCString &link)
{
  if (link.find("://") != -1 || link.left(7) == "mailto:") return "";
  int hash = link.find('#');
  QCString path = hash == -1 ? link : link.left((uint)hash);
  QCString name = hash == -1 ? QCString() : link.mid((uint)hash + 1);
  if (path.isEmpty()) return ""; // an anchor of this text: linked where it stands
  if (path.at(0) != '/') path = QFileInfo(g_fileName).dirPath(true) + "/" + path;
  path = QDir::cleanDirPath(path);
  FileDef *fd = inputFileDef(path);
  if (!fd && QFileInfo(path).extension(false).isEmpty())
  {
    // a page written without its extension, as a web site of the pages is linked
    fd = inputFileDef(path + ".md");
    if (fd) path += ".md";
  }
  if (!fd) return "";

  struct Target
  {
    QCString label;
    QCString text;
  };
  // a run links to the same few files again and again
  static std::unordered_map<std::string, Target> targets;
  auto it = targets.find(path.str());
  if (it == targets.end())
  {
    Target t;
    t.text = fileToString(path);
    if (getLanguageFromFileName(path) == SrcLangExt_Markdown)
    {
      QCString docs = t.text, id;
      extractPageTitle(docs, id);
      if (isMdFileAsMainPage(path) || isMainPageId(id))
        t.label = "index";
      else
        t.label = id.isEmpty() ? defaultPageName(path) : id;
    }
    else
    {
      FileName *fn = Quorvex::inputNameDict->find(fd->name());
      // the name alone unless another input file has it
      t.label = fn && fn->count() == 1 ? fd->name() : fd->absFilePath();
    }
    it = targets.emplace(path.str(), std::move(t)).first;
  }
  if (!name.isEmpty() && definesLabel(it->second.text, name)) return name;
  return it->second.label;
}

} // namespace

int markdownRefIndent(const QCString &text)
{
  int refIndent = 0;
  detab(text, refIndent);
  return refIndent;
}

int markdownFencedBlockEnd(const QCString &text, int pos, int refIndent)
{
  int size = (int)text.length();
  if (pos < 0 || pos >= size) return -1;
  QCString lang;
  int start = 0, end = 0, blockEnd = 0;
  if (!isFencedCodeBlock(text.data() + pos, pos, size - pos, refIndent, lang, start, end,
                         blockEnd))
    return -1;
  return pos + blockEnd;
}

int markdownIndentedBlockEnd(const QCString &text, int pos, int refIndent)
{
  int blockIndent = refIndent;
  if (!markdownIndentedBlockStarts(text, pos, blockIndent)) return -1;
  return markdownIndentedBlockLast(text, pos, blockIndent);
}

bool markdownIndentedBlockStarts(const QCString &text, int pos, int &blockIndent)
{
  const char *data = text.data();
  int size = (int)text.length();
  if (pos < 0 || pos >= size) return false;
  return isCodeBlock(data + pos, pos, lineEnd(data, size, pos) - pos, blockIndent);
}

int markdownIndentedBlockLast(const QCString &text, int pos, int blockIndent)
{
  const char *data = text.data();
  int size = (int)text.length();
  if (pos < 0 || pos >= size) return -1;
  // the lines writeCodeBlock takes, without the empty lines after the last one: those stay
  // ordinary text, a paragraph break
  int i = pos, last = -1;
  while (i < size)
  {
    int end = lineEnd(data, size, i);
    int j = i;
    while (j < end && data[j] == ' ')
      j++;
    if (j < end && data[j] != '\n')
    {
      if (j - i < blockIndent + codeBlockIndent) break;
      last = end > i && data[end - 1] == '\n' ? end - 1 : end;
    }
    i = end;
  }
  return last;
}

bool isMdFileAsMainPage(const QCString &fileName)
{
  const QCString &value = Config_getString("USE_MDFILE_AS_MAINPAGE");
  if (value.isEmpty() || fileName.isEmpty()) return false;
  QFileInfo fi(fileName);
  if (fi.fileName() == value) return true; // a bare name selects the file in any directory
  if (value.find('/') == -1) return false;
  // a path, read as INPUT is: relative to the working directory
  return QDir::cleanDirPath(QFileInfo(value).absFilePath()) ==
         QDir::cleanDirPath(fi.absFilePath());
}

void MarkdownFileParser::parseInput(const char *fileName, const char *fileBuf, Entry *root, bool,
                                    QStrList &)
{
  auto current = std::make_unique<Entry>();
  current->lang = SrcLangExt_Markdown;
  current->fileName = fileName;
  current->docFile = fileName;
  current->docLine = 1;

  int len = fileBuf ? (int)strlen(fileBuf) : 0;
  BufStr input(len + 1);
  input.addArray(fileBuf, len);
  BufStr output(len + 1024);
  convertCppComments(&input, &output, fileName);
  output.addChar('\0');
  QCString docs = output.data();

  QCString id;
  QCString title = extractPageTitle(docs, id).stripWhiteSpace();
  QFileInfo fi(fileName);
  if (id.isEmpty()) id = defaultPageName(fileName);
  if (title.isEmpty()) title = fi.baseName();

  if (isMdFileAsMainPage(fileName))
    docs.prepend("@mainpage\n");
  else if (isMainPageId(id))
    docs.prepend("@mainpage " + title + "\n");
  else
    docs.prepend("@page " + id + " " + title + "\n");

  bool savedMarkdownSupport = Quorvex::markdownSupport;
  Quorvex::markdownSupport = true;
  int lineNr = 1;
  int position = 0;
  bool needsEntry = false;
  Protection prot = Public;
  while (parseCommentBlock(this, current.get(), docs, fileName, lineNr, false, false, false, prot,
                           position, needsEntry))
  {
    if (needsEntry)
    {
      QCString docFile = current->docFile;
      root->addSubEntry(std::move(current));
      current = std::make_unique<Entry>();
      current->lang = SrcLangExt_Markdown;
      current->docFile = docFile;
      current->docLine = lineNr;
    }
  }
  if (needsEntry) root->addSubEntry(std::move(current));
  Quorvex::markdownSupport = savedMarkdownSupport;
}

namespace
{
/** The parser that highlights code, unless the registry would hand back this one. */
ParserInterface *codeParser(ParserInterface *self)
{
  ParserInterface *p =
      Quorvex::parserManager ? Quorvex::parserManager->getParser("*.cpp") : nullptr;
  return p == self ? nullptr : p;
}
} // namespace

void MarkdownFileParser::parseCode(CodeOutputInterface &codeOutIntf, const char *scopeName,
                                   const QCString &input, bool isExampleBlock,
                                   const char *exampleName, FileDef *fileDef, int startLine,
                                   int endLine, bool inlineFragment, MemberDef *memberDef,
                                   bool showLineNumbers, Definition *searchCtx)
{
  if (ParserInterface *p = codeParser(this))
  {
    p->parseCode(codeOutIntf, scopeName, input, isExampleBlock, exampleName, fileDef, startLine,
                 endLine, inlineFragment, memberDef, showLineNumbers, searchCtx);
  }
}

void MarkdownFileParser::resetCodeParserState()
{
  if (ParserInterface *p = codeParser(this)) p->resetCodeParserState();
}

void MarkdownFileParser::parsePrototype(const char *text)
{
  if (ParserInterface *p = codeParser(this)) p->parsePrototype(text);
}

QCString processMarkdown(const QCString &fileName, Entry *e, const QCString &input)
{
  static GrowBuf out;
  static bool init = false;
  if (!init)
  {
    fillActions();
    init = true;
  }
  clearLinkRefs();
  g_current = e;
  g_fileName = fileName;
  if (input.isEmpty()) return input;

  out.clear();
  int refIndent = 0;
  QCString s = detab(input, refIndent);
  s = processQuotations(s, refIndent);
  s = processBlocks(s, refIndent);
  int size = (int)s.length();
  out.reserve(size + size / 8 + 64);
  g_emphasisMemo.clear();
  g_codeSpanMemo.clear();
  g_linkIndex.reset(s.data(), size);
  processInline(out, s.data(), size);
  // their keys point into the text about to be freed
  g_emphasisMemo.clear();
  g_codeSpanMemo.clear();
  g_linkIndex.reset(nullptr, 0);
  out.addChar('\0');
  Debug::print(Debug::Markdown, 0,
               "======== Markdown =========\n---- input ------- \n%s\n---- output -----\n%s\n"
               "---------\n",
               input.data(), out.get());
  return QCString(out.get());
}
