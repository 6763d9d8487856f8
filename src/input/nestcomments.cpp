#include "nestcomments.h"

#include <cstring>

#include "namehelpers.h"

namespace
{

/** True when the quote at \a i is preceded by the one-letter prefix \a p, not by a longer
 *  word ending in it. */
bool prefixedBy(const char *text, size_t i, char p)
{
  return i > 0 && text[i - 1] == p && (i < 2 || !isIdChar(text[i - 2]));
}

/** The position after the quoted text that starts at \a i with the quote \a q. */
size_t skipQuoted(const char *text, size_t len, size_t i, char q, bool escapes)
{
  size_t j = i + 1;
  while (j < len && text[j] != q)
  {
    // a character literal never spans lines; a stray quote then costs only its line
    if (q == '\'' && text[j] == '\n') return j;
    if (escapes && text[j] == '\\' && j + 1 < len) j++;
    j++;
  }
  return j < len ? j + 1 : len;
}

/** The position after a delimited string q"(...)": its closing bracket followed by a quote. */
size_t skipDelimited(const char *text, size_t len, size_t i)
{
  char open = text[i + 1];
  char close = open == '(' ? ')' : open == '[' ? ']' : open == '{' ? '}' : '>';
  for (size_t j = i + 2; j + 1 < len; j++)
    if (text[j] == close && text[j + 1] == '"') return j + 2;
  return len;
}

/** Rewrites the nesting comment whose opener stands at \a i; returns the position after it. */
size_t rewriteOne(char *text, size_t len, size_t i)
{
  bool doc = i + 3 < len && text[i + 2] == '+' && text[i + 3] != '/' && text[i + 3] != '+';
  text[i + 1] = '*';
  size_t j = i + 2;
  if (doc) text[j++] = '*';
  int depth = 1;
  bool lineStart = false;
  while (j < len)
  {
    char c = text[j];
    char n = j + 1 < len ? text[j + 1] : '\0';
    if (c == '+' && n == '/')
    {
      if (--depth == 0)
      {
        text[j] = '*';
        return j + 2;
      }
      j += 2;
    }
    else if (c == '/' && n == '+')
    {
      depth++;
      j += 2;
    }
    else if (c == '*' && n == '/')
    {
      // a block-comment end would close the rewritten comment early; where its slash also
      // opens a nested level, the star goes instead
      if (j + 2 < len && text[j + 2] == '+')
      {
        text[j] = ' ';
        j++;
      }
      else
      {
        text[j + 1] = ' ';
        j += 2;
      }
    }
    else if (c == '+' && lineStart)
    {
      // the decoration of a continuation line, as a star would be
      text[j++] = '*';
      continue;
    }
    else
    {
      j++;
    }
    if (c == '\n')
      lineStart = true;
    else if (c != ' ' && c != '\t' && c != '\r')
      lineStart = false;
  }
  return len;
}

/** The position after the quoted text, comment or other token that starts at \a i, or
 *  \a i + 1 for a character of code. */
size_t skipToken(const char *text, size_t len, size_t i)
{
  char c = text[i];
  char n = i + 1 < len ? text[i + 1] : '\0';
  if (c == '/' && n == '/')
  {
    while (i < len && text[i] != '\n') i++;
    return i;
  }
  if (c == '/' && (n == '*' || n == '+'))
  {
    // nesting comments are block comments by now, or are skipped to their first closer
    char star = n;
    i += 2;
    while (i + 1 < len && !(text[i] == star && text[i + 1] == '/')) i++;
    return i + 1 < len ? i + 2 : len;
  }
  if (c == '"')
  {
    if (prefixedBy(text, i, 'q') && n != '\0' && std::strchr("([{<", n) != nullptr)
      return skipDelimited(text, len, i);
    return skipQuoted(text, len, i, '"', !prefixedBy(text, i, 'r'));
  }
  if (c == '`') return skipQuoted(text, len, i, '`', false);
  if (c == '\'') return skipQuoted(text, len, i, '\'', true);
  return i + 1;
}

/** The first character of code at or after \a i, blanks, line ends and comments aside. */
char nextCode(const char *text, size_t len, size_t i)
{
  while (i < len)
  {
    char c = text[i];
    char n = i + 1 < len ? text[i + 1] : '\0';
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
      i++;
    else if (c == '/' && (n == '/' || n == '*' || n == '+'))
      i = skipToken(text, len, i);
    else
      return c;
  }
  return '\0';
}

} // namespace

bool rewriteNestingComments(char *text, size_t len)
{
  bool changed = false;
  size_t i = 0;
  while (i < len)
  {
    if (text[i] == '/' && i + 1 < len && text[i + 1] == '+')
    {
      i = rewriteOne(text, len, i);
      changed = true;
    }
    else
    {
      i = skipToken(text, len, i);
    }
  }
  return changed;
}

bool markTrailingLineDocs(char *text, size_t len)
{
  bool changed = false;
  char lastCode = '\0'; // the last character of code on the current line
  size_t i = 0;
  while (i < len)
  {
    char c = text[i];
    if (c == '\n')
    {
      lastCode = '\0';
      i++;
    }
    else if (c == ' ' || c == '\t' || c == '\r')
    {
      i++;
    }
    else if (c == '/' && i + 4 < len && text[i + 1] == '/' && text[i + 2] == '/' &&
             (text[i + 3] == ' ' || text[i + 3] == '\t') && lastCode != '\0')
    {
      bool completed = lastCode == ';' || lastCode == ',' || lastCode == '}' ||
                       (isIdChar(lastCode) && nextCode(text, len, i) == '}');
      if (completed)
      {
        text[i + 3] = '<';
        changed = true;
      }
      i = skipToken(text, len, i);
    }
    else
    {
      size_t next = skipToken(text, len, i);
      // a string or character literal ends a value, as a name does
      lastCode = next > i + 1 ? (c == '/' ? lastCode : 'x') : c;
      i = next;
    }
  }
  return changed;
}

bool markTrailingLineDocs(std::string &text)
{
  if (text.find("///") == std::string::npos) return false;
  return markTrailingLineDocs(text.data(), text.size());
}

bool rewriteNestingComments(std::string &text)
{
  if (text.find("/+") == std::string::npos) return false;
  return rewriteNestingComments(text.data(), text.size());
}
