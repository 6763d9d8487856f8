#include "fortranprepass.h"

#include <cstring>

std::string prepassFixedForm(const char *text)
{
  std::string out;
  if (text == nullptr) return out;
  size_t inLen = strlen(text);
  out.reserve(inLen + 2);
  int column = 0;
  bool labelBlank = true;   // nothing but blanks so far in the label field of this line
  size_t lineStartIn = 0;   // where the current line begins in the input
  size_t lineStartOut = 0;  // ... and in the output
  bool havePrev = false;
  size_t prevStartOut = 0;  // where the previous line begins in the output
  int prevLength = 0;       // its length, newline included
  int prevAmpOrExcl = -1;   // its trailing "&" or comment, relative to its start
  for (size_t i = 0; i < inLen; i++)
  {
    char c = text[i];
    column++;
    switch (c)
    {
    case '\n':
      prevAmpOrExcl = getAmpOrExclAtTheEnd(text + lineStartIn, (int)(i + 1 - lineStartIn));
      prevLength = (int)(i + 1 - lineStartIn);
      prevStartOut = lineStartOut;
      havePrev = true;
      out += '\n';
      lineStartIn = i + 1;
      lineStartOut = out.size();
      column = 0;
      labelBlank = true;
      break;
    case ' ':
    case '\t':
      out += c;
      break;
    case 'C':
    case 'c':
    case '*':
      if (column != 6)
      {
        labelBlank = false;
        out += column == 1 ? '!' : c;
        break;
      }
      [[fallthrough]];
    default:
      if (column == 6 && c == '0')
      {
        out += c; // an explicit "no continuation"
      }
      else if (column == 6 && labelBlank)
      {
        out += ' ';
        // The first line of a file continues nothing: there is no line to give the "&".
        if (havePrev)
        {
          size_t at = prevStartOut + (prevAmpOrExcl == -1 ? prevLength - 1 : prevAmpOrExcl);
          out.insert(at, 1, '&');
          lineStartOut++;
        }
      }
      else
      {
        out += c;
        labelBlank = false;
      }
      break;
    }
  }
  return out;
}

int getAmpersandAtTheStart(const char *buf, int length)
{
  for (int i = 0; i < length && buf[i]; i++)
  {
    if (buf[i] == ' ' || buf[i] == '\t') continue;
    return buf[i] == '&' ? i : -1;
  }
  return -1;
}

int getAmpOrExclAtTheEnd(const char *buf, int length)
{
  bool inString = false;
  char quote = 0;
  int amp = -1;
  int excl = -1;
  for (int i = 0; i < length && buf[i]; i++)
  {
    char c = buf[i];
    if (inString && c == '\\') continue; // the character after it is looked at as usual
    if (c == '"' || c == '\'')
    {
      amp = -1;
      if (!inString)
      {
        inString = true;
        quote = c;
      }
      else if (c == quote)
      {
        inString = false;
      }
    }
    else if (c == '&')
    {
      amp = i;
    }
    else if (c == '!')
    {
      if (!inString)
      {
        excl = i;
        break;
      }
    }
    else if (c != ' ' && c != '\t' && c != '\n')
    {
      amp = -1;
    }
  }
  return amp != -1 ? amp : excl;
}

void truncatePrepass(std::string &joined, int index, std::vector<CommentInPrepass> &comments)
{
  size_t n = joined.size();
  // Only the first "!<" behind the cut is kept: any later one on the same line would get the
  // same column, and a column finds the first comment recorded for it, so it could never be
  // claimed (and keeping each would make a line full of markers quadratic).
  for (size_t i = (size_t)index + 1; i + 1 < n; i++)
  {
    if (joined[i] == '!' && joined[i + 1] == '<')
    {
      CommentInPrepass c;
      c.column = index;
      c.str = QCString(joined.c_str() + i + 2);
      comments.push_back(c);
      break;
    }
  }
  if ((size_t)index < n) joined.resize(index);
}

/** What a physical line is to the joiner: a line of code, a line with nothing to join (blank,
 *  a comment line, or a preprocessor line), or one of the preprocessor's markers where an
 *  included file's text begins or ends. */
enum class LineKind
{
  Code,
  Empty,
  Comment,
  IncludeStart,
  IncludeEnd
};

static LineKind lineKind(const char *line, size_t len)
{
  size_t i = 0;
  while (i < len && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
    i++;
  if (i == len || line[i] == '\n') return LineKind::Empty;
  if (line[i] == '!') return LineKind::Comment;
  if (line[i] != '#') return LineKind::Code;
  // "# <line> "<file>" 1" opens an included file's text, "... 2" goes back to the includer
  i++;
  while (i < len && line[i] == ' ')
    i++;
  size_t digits = i;
  while (i < len && line[i] >= '0' && line[i] <= '9')
    i++;
  if (i == digits || i >= len || line[i] != ' ' || i + 1 >= len || line[i + 1] != '"')
    return LineKind::Empty;
  const char *close = (const char *)memchr(line + i + 2, '"', len - i - 2);
  if (close == nullptr) return LineKind::Empty;
  size_t j = (size_t)(close - line) + 1;
  while (j < len && line[j] == ' ')
    j++;
  if (j < len && line[j] == '1') return LineKind::IncludeStart;
  if (j < len && line[j] == '2') return LineKind::IncludeEnd;
  return LineKind::Empty;
}

void ContinuationJoiner::keepDocLine(const char *line, size_t len, int fileLines,
                                     JoinedStatement &out)
{
  size_t i = 0;
  while (i < len && (line[i] == ' ' || line[i] == '\t'))
    i++;
  if (i + 1 >= len || line[i] != '!' || (line[i + 1] != '>' && line[i + 1] != '!')) return;
  size_t end = len;
  while (end > i + 2 && (line[end - 1] == '\n' || line[end - 1] == '\r'))
    end--;
  QCString text(line + i + 2, end - i - 2);
  int column = (int)out.text.size();
  if (line[i + 1] == '!')
  {
    // "!!" goes on with the "!>" block just before it, and is an ordinary comment elsewhere
    if (!out.comments.empty() && out.comments.back().before &&
        out.comments.back().column == column)
      out.comments.back().str += "\n" + text;
    return;
  }
  CommentInPrepass c;
  c.column = column;
  c.str = text;
  c.before = true;
  c.lineOffset = fileLines - 1;
  out.comments.push_back(c);
}

bool ContinuationJoiner::next(JoinedStatement &out)
{
  out.text.clear();
  out.extraLines = 0;
  out.comments.clear();
  bool collecting = false;
  int fileLines = 0; // lines of the file itself this statement holds
  while (m_text[m_pos])
  {
    const char *line = m_text + m_pos;
    const char *nl = strchr(line, '\n');
    size_t len = nl ? (size_t)(nl - line) + 1 : strlen(line);
    m_pos += len;
    LineKind kind = lineKind(line, len);
    // an included file's lines are not lines of this file; the marker that ends it stands
    // where the #include did
    if (kind == LineKind::IncludeStart)
      m_includeDepth++;
    else if (kind == LineKind::IncludeEnd && m_includeDepth > 0)
      m_includeDepth--;
    if (m_includeDepth == 0 && kind != LineKind::IncludeStart) fileLines++;
    if (collecting && kind != LineKind::Code)
    {
      // a continued statement goes on over the blank, comment and preprocessor lines between
      // its parts; a "!>" line there documents the name that comes next
      if (kind == LineKind::Comment && m_includeDepth == 0) keepDocLine(line, len, fileLines, out);
      continue;
    }
    int start = getAmpersandAtTheStart(line, (int)len);
    int end = getAmpOrExclAtTheEnd(line, (int)len);
    if (end != -1 && line[end] == '!') end = -1;
    size_t from = collecting ? (size_t)(start + 1) : 0;
    if (end == -1)
    {
      out.text.append(line + from, len - from);
      if (out.text.empty() || out.text.back() != '\n') out.text += '\n';
      out.extraLines = fileLines - 1;
      return true;
    }
    // a continued line: the next line's text goes where the "&" stood
    from = (size_t)(start + 1);
    size_t oldLen = out.text.size();
    out.text.append(line + from, len - from);
    collecting = true;
    truncatePrepass(out.text, (int)(oldLen + end - from), out.comments);
  }
  if (!collecting) return false;
  // the text ends on a continued line
  out.text += '\n';
  out.extraLines = fileLines - 1;
  return true;
}
