#ifndef QREGEXP_H
#define QREGEXP_H

#include <memory>

#include "qcstring.h"

namespace re2
{
class RE2;
}

/** A pattern over bytes, compiled once and matched in linear time.
 *
 *  Text is treated as Latin-1, so every byte is one character and classes
 *  such as "[a-z_A-Z\x80-\xFF]" work on UTF-8 text byte by byte.
 *
 *  Pattern syntax (regular-expression mode): `.` any byte (newlines too);
 *  `*`, `+`, `?` after an atom; `[...]` and `[^...]` classes with ranges;
 *  `^` as the first character anchors at the start of the whole text and `$`
 *  as the last at its end; escapes `\t \n \r \f \v \s \S \d \D`, `\xHH`
 *  (hex), `\0OOO` (octal) and `\c` for a literal c. Parentheses, braces, `|`
 *  and `^`/`$` elsewhere are ordinary characters: there is no grouping or
 *  alternation. `\s` is ASCII white space only, so UTF-8 sequences are never
 *  split by it.
 *
 *  Wildcard mode: the pattern must match the whole text; `*` is any run of
 *  bytes (including '/'), `?` one byte, `[...]` a class and `[!...]` or
 *  `[^...]` its complement; everything else is literal.
 *
 *  Without case sensitivity ASCII letters match either case. A pattern that
 *  does not compile (an unterminated class, say) matches nothing.
 */
class QRegExp
{
public:
  QRegExp();
  explicit QRegExp(const QCString &pattern, bool caseSensitive = true, bool wildcard = false);
  QRegExp(const QRegExp &) = default;
  QRegExp &operator=(const QRegExp &) = default;
  QRegExp(QRegExp &&) noexcept = default;
  QRegExp &operator=(QRegExp &&) noexcept = default;
  ~QRegExp();

  QCString pattern() const { return m_pattern; }
  void setPattern(const QCString &pattern);
  bool caseSensitive() const { return m_caseSensitive; }
  void setCaseSensitive(bool b);
  bool wildcard() const { return m_wildcard; }
  void setWildcard(bool b);

  bool isEmpty() const { return m_pattern.isEmpty(); }
  /** False for an empty pattern or one that does not compile. */
  bool isValid() const { return m_re != nullptr; }

  /** Position of the first match that starts at or after \a index, or -1.
   *  The match length goes to \a len (when given) and to matchedLength(). */
  int match(const char *str, int index = 0, int *len = nullptr) const;
  /** Position of the last match that starts at or before \a index (a negative
   *  \a index counts from the end, -1 being the last byte), or -1. */
  int matchRev(const char *str, int index = -1, int *len = nullptr) const;
  /** Whether the whole of \a str matches. */
  bool exactMatch(const char *str) const;
  /** Length of the last match found, or -1 after a failed search. */
  int matchedLength() const { return m_matchLen; }

private:
  friend class QCString; // its loops pass the length they already know
  int matchIn(const char *str, size_t n, int index, int *len) const;
  void compile();
  QCString m_pattern;
  bool m_caseSensitive = true;
  bool m_wildcard = false;
  std::shared_ptr<const re2::RE2> m_re; // shared by copies; never changed once built
  mutable int m_matchLen = -1;
};

#endif
