// Normal form of type and declaration texts, and the argument-list writers that produce it.

#include <array>
#include <cctype>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>

#include "arguments.h"
#include "config.h"
#include "util.h"

namespace
{

inline bool isSpace(char c)
{
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

/** Answers findOperator and findOperator2 for a left-to-right scan of one text in amortised
 *  constant time: it remembers the last "operator" seen and the first blank-breaking and
 *  identifier characters after it, so each text is looked at once. */
class OperatorTracker
{
public:
  OperatorTracker(const char *s, int l) : m_s(s), m_l(l) {}
  /** findOperator(s, i) for non-decreasing i. */
  bool onlySpaceAfter(int i)
  {
    advance(i);
    return m_op >= 0 && (m_firstNonSpace < 0 || m_firstNonSpace >= i);
  }
  /** findOperator2(s, i) for non-decreasing i. */
  bool noIdAfter(int i)
  {
    advance(i);
    return m_op >= 0 && (m_firstId < 0 || m_firstId >= i);
  }

private:
  void advance(int i)
  {
    for (; m_next <= i && m_next < m_l; m_next++)
    {
      int k = m_next;
      if (k + 8 <= m_l && memcmp(m_s + k, "operator", 8) == 0)
      {
        m_op = k;
        m_firstNonSpace = -1;
        m_firstId = -1;
      }
      if (m_op >= 0 && k >= m_op + 8)
      {
        if (m_firstNonSpace < 0 && !isSpace(m_s[k])) m_firstNonSpace = k;
        if (m_firstId < 0 && isIdChar(m_s[k])) m_firstId = k;
      }
    }
  }
  const char *m_s;
  int m_l;
  int m_next = 0;
  int m_op = -1;
  int m_firstNonSpace = -1;
  int m_firstId = -1;
};

/** When the double quote at \a q opens a raw string (R"delim(...)delim"), the position just
 *  after its closing quote (or \a l when it never closes); otherwise -1. */
int rawStringEnd(const char *s, int l, int q)
{
  // the R must begin a word, maybe after an encoding prefix u8, u, U or L
  int r = q - 1;
  int w = r;
  while (w > 0 && isIdChar(s[w - 1]))
    w--;
  QCString prefix(s + w, (uint)(r - w + 1));
  if (prefix != "R" && prefix != "u8R" && prefix != "uR" && prefix != "UR" && prefix != "LR")
    return -1;
  int d = q + 1;
  while (d < l && d - q - 1 <= 16 && s[d] != '(' && s[d] != ' ' && s[d] != '\t' && s[d] != ')' &&
         s[d] != '\\' && s[d] != '"' && s[d] != '\n')
    d++;
  if (d >= l || s[d] != '(' || d - q - 1 > 16) return -1;
  std::string closing = ")" + std::string(s + q + 1, (size_t)(d - q - 1)) + "\"";
  const char *e = strstr(s + d + 1, closing.c_str());
  return e ? (int)(e - s) + (int)closing.size() : l;
}

/** When the double quote at \a q opens a D string without escapes (r"...", q"(...)", q"[...]",
 *  q"{...}", q"<...>" or q"ID, a line end, ..., ID" at a line's start), the position just after
 *  its closing quote (or \a l when it never closes); otherwise -1. */
int dStringEnd(const char *s, int l, int q)
{
  int p = q - 1;
  if (p < 0 || (s[p] != 'r' && s[p] != 'q') || (p > 0 && isIdChar(s[p - 1]))) return -1;
  if (s[p] == 'r')
  {
    const char *e = (const char *)memchr(s + q + 1, '"', (size_t)(l - q - 1));
    return e ? (int)(e - s) + 1 : l;
  }
  if (q + 1 >= l) return -1;
  char open = s[q + 1];
  char close = open == '(' ? ')' : open == '[' ? ']' : open == '{' ? '}' : open == '<' ? '>' : 0;
  if (close)
  {
    for (int i = q + 2; i + 1 < l; i++)
      if (s[i] == close && s[i + 1] == '"') return i + 2;
    return l;
  }
  int d = q + 1;
  while (d < l && isIdChar(s[d]))
    d++;
  if (d == q + 1 || d >= l || s[d] != '\n') return -1;
  size_t n = (size_t)(d - q - 1);
  for (int i = d; i + 1 + (int)n < l; i++)
    if (s[i] == '\n' && memcmp(s + i + 1, s + q + 1, n) == 0 && s[i + 1 + n] == '"')
      return i + 2 + (int)n;
  return l;
}

/** The \a n characters at \a s begin with the word "extends" or "super". */
bool isWildcardBound(const char *s, int n)
{
  for (const char *w : {"extends", "super"})
  {
    int wl = (int)strlen(w);
    if (n >= wl && memcmp(s, w, (size_t)wl) == 0 && (n == wl || !isIdChar(s[wl]))) return true;
  }
  return false;
}

template <class Pred> bool findOperatorWith(const QCString &s, int i, Pred ok)
{
  if (s.isEmpty() || i < 0) return false;
  int p = s.findRev("operator", i);
  if (p == -1) return false;
  for (int k = p + 8; k < i; k++)
    if (!ok(s.at((uint)k))) return false;
  return true;
}

/** True when \a buf ends with the whole word \a w. */
bool endsWithWord(const std::string &buf, const char *w)
{
  size_t n = strlen(w);
  return buf.size() >= n && buf.compare(buf.size() - n, n, w) == 0 &&
         (buf.size() == n || !isIdChar(buf[buf.size() - n - 1]));
}

/** True when \a buf ends with a type followed by "...", as before a variadic parameter's
 *  name. */
bool followsVariadicType(const std::string &buf)
{
  size_t n = buf.size();
  if (n < 4 || buf.compare(n - 3, 3, "...") != 0) return false;
  char t = buf[n - 4];
  return isIdChar(t) || t == '>' || t == ']';
}

/** What isPlainName() makes of a character: part of a plain name, the start of something to
 *  look at more closely (".", "c", "v"), or never in a plain name. */
enum class NameChar : unsigned char
{
  Plain,
  Check,
  Other
};

constexpr std::array<NameChar, 256> makeNameCharTable()
{
  std::array<NameChar, 256> t{};
  for (int c = 0; c < 256; c++)
  {
    // the characters isIdChar() accepts, and the ':' of a qualifier
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                 c == '_' || c >= 0x80 || c == ':';
    if (c == '.' || c == 'c' || c == 'v')
      t[(size_t)c] = NameChar::Check;
    else if (plain)
      t[(size_t)c] = NameChar::Plain;
    else
      t[(size_t)c] = NameChar::Other;
  }
  return t;
}

constexpr std::array<NameChar, 256> kNameChar = makeNameCharTable();

/** True when removeRedundantWhiteSpace() would give \a s back unchanged: a plain (qualified)
 *  name, which is what most lookups pass. Names holding the words that get a blank after them
 *  ("const", "virtual") or a "..." take the full scan. */
bool isPlainName(const char *s)
{
  // the terminator is an Other character that ends the scan
  for (const char *p = s;; p++)
  {
    NameChar k = kNameChar[(unsigned char)*p];
    if (k == NameChar::Plain) continue;
    if (k == NameChar::Other) return *p == '\0';
    if (*p == '.')
    {
      if (p[1] == '.') return false;
    }
    else if (*p == 'c')
    {
      if (strncmp(p, "const", 5) == 0) return false;
    }
    else // 'v'
    {
      if (strncmp(p, "virtual", 7) == 0) return false;
    }
  }
}

QCString normalizeBlanks(const QCString &s, bool cliSupport, std::string &buf);

} // namespace

bool findOperator(const QCString &s, int i)
{
  return findOperatorWith(s, i, [](char c) { return isSpace(c); });
}

bool findOperator2(const QCString &s, int i)
{
  return findOperatorWith(s, i, [](char c) { return !isIdChar(c); });
}

namespace
{
/** The normal form of \a s when it is not \a s itself, from a bounded memo; null when \a s is
 *  its own normal form (empty or a plain name), so that the caller can hand \a s back. */
const QCString *normalFormIfChanged(const QCString &s)
{
  static bool cliSupport = Config_getBool("CPP_CLI_SUPPORT");
  // reused by every call so that only the result is allocated
  static std::string buf;
  if (s.isEmpty()) return nullptr;
  if (isPlainName(s.data())) return nullptr;

  // The same types and argument lists come back all the time (each use of a type, each
  // overload): answers are remembered, in a bounded table forgotten all at once when full.
  struct Hash
  {
    using is_transparent = void;
    size_t operator()(std::string_view v) const { return std::hash<std::string_view>()(v); }
  };
  static std::unordered_map<std::string, QCString, Hash, std::equal_to<>> memo;
  constexpr size_t kMemoSize = 1024;
  const std::string_view key(s.data(), s.length());
  auto hit = memo.find(key);
  if (hit != memo.end()) return &hit->second;
  if (memo.size() >= kMemoSize) memo.clear();
  return &memo.emplace(key, normalizeBlanks(s, cliSupport, buf)).first->second;
}
} // namespace

QCString removeRedundantWhiteSpace(const QCString &s)
{
  const QCString *normal = normalFormIfChanged(s);
  return normal ? *normal : s;
}

QCString removeRedundantWhiteSpace(QCString &&s)
{
  // most texts are their own normal form: a temporary is then handed back without a copy
  const QCString *normal = normalFormIfChanged(s);
  return normal ? *normal : std::move(s);
}

namespace
{
/** The work of removeRedundantWhiteSpace() on a text that needs it; \a buf is scratch space. */
QCString normalizeBlanks(const QCString &s, bool cliSupport, std::string &buf)
{
  static const char constScope[] = "const:";
  static const char virtualScope[] = "virtual:";
  const char *src = s.data();
  const int l = (int)s.length();
  buf.clear();
  if (buf.capacity() < (size_t)l * 2) buf.reserve(((size_t)l * 2 / 1024 + 1) * 1024);
  OperatorTracker op(src, l);
  auto lastOut = [&]() -> char { return buf.empty() ? '\0' : buf.back(); };

  int csp = 0; // progress through "const:"
  int vsp = 0; // progress through "virtual:"
  for (int i = 0; i < l; i++)
  {
    char c = src[i];
    char pc = i > 0 ? src[i - 1] : '\0';
    if (c == constScope[csp] && (csp > 0 || i == 0 || !isIdChar(pc)))
      csp++;
    else
      csp = 0;
    if (c == virtualScope[vsp] && (vsp > 0 || i == 0 || !isIdChar(pc)))
      vsp++;
    else
      vsp = 0;
    char nc = i + 1 < l ? src[i + 1] : '\0';

    if (c == '"' && pc == 'R')
    {
      // a raw string: its text, blanks and quotes included, is copied as it is
      int end = rawStringEnd(src, l, i);
      if (end != -1)
      {
        buf.append(src + i, (size_t)(end - i));
        i = end - 1;
        continue;
      }
    }
    if (c == '"' && (pc == 'r' || pc == 'q'))
    {
      // a D string has no escapes: its text is copied as it is
      int end = dStringEnd(src, l, i);
      if (end != -1)
      {
        buf.append(src + i, (size_t)(end - i));
        i = end - 1;
        continue;
      }
    }
    if (c == '"')
    {
      buf += c;
      i++;
      while (i < l)
      {
        char cc = src[i];
        buf += cc;
        if (cc == '\\' && i + 1 < l)
        {
          buf += src[++i];
        }
        else if (cc == '"')
        {
          break;
        }
        i++;
      }
      continue;
    }
    if (c == '<' && i < l - 2 && (isIdChar(nc) || isSpace(nc)) && (i < 8 || !op.onlySpaceAfter(i)))
    {
      buf += "< ";
      continue;
    }
    const bool afterPack = i > 2 && pc == '.' && src[i - 2] == '.' && src[i - 3] == '.';
    if (c == '>' && i > 0 && (isIdChar(pc) || isSpace(pc) || pc == '*' || pc == '&' || afterPack) &&
        (i < 8 || !op.onlySpaceAfter(i)))
    {
      buf += " >";
      continue;
    }
    if (c == ',' && i > 0 && !isSpace(pc) &&
        ((i < l - 1 && isIdChar(nc)) || (i < l - 2 && nc == '$' && isIdChar(src[i + 2])) ||
         (i < l - 3 && nc == '&' && src[i + 2] == '$' && isIdChar(src[i + 3]))))
    {
      buf += ", ";
      continue;
    }
    if (i > 0 && ((isIdChar(c) && pc == ')') || (c == '\'' && pc == ' ')))
    {
      buf += ' ';
      buf += c;
      continue;
    }
    if ((c == 't' && csp == 5) || (c == 'l' && vsp == 7))
    {
      if (i + 1 < l && !isIdChar(nc) && nc != ')' && nc != ',')
      {
        buf += c;
        buf += ' ';
        // a run of white space counts as the one blank that is skipped
        while (i + 1 < l && isSpace(src[i + 1]))
          i++;
        if (c == 't')
          csp = 0;
        else
          vsp = 0;
        continue;
      }
    }
    if (isSpace(c))
    {
      // a run of white space is judged, and kept, as one blank
      int j = i + 1;
      while (j < l && isSpace(src[j]))
        j++;
      char after = j < l ? src[j] : '\0';
      char after1 = j + 1 < l ? src[j + 1] : '\0';
      char after2 = j + 2 < l ? src[j + 2] : '\0';
      bool keep = i > 0 && j < l &&
                  (isIdChar(pc) || pc == ')' || pc == ',' || pc == '>' || pc == ']') &&
                  (isIdChar(after) || (after == '$' && isIdChar(after1)) ||
                   (after == '&' && after1 == '$' && isIdChar(after2)));
      // a wildcard reads "? extends T" and "A, ? super T" as written
      if (i > 0 && ((pc == ',' && after == '?') || (pc == '?' && isWildcardBound(src + j, l - j))))
        keep = true;
      // a nullable type, "object? value" and "int[]? a", keeps the blank before its name
      if (i > 1 && pc == '?' && isIdChar(after) &&
          (isIdChar(src[i - 2]) || src[i - 2] == ']' || src[i - 2] == '>'))
        keep = true;
      // a PHP modifier before a nullable type: "readonly ?int", "private ?Foo"
      if (after == '?' && (isIdChar(after1) || after1 == '\\') &&
          (endsWithWord(buf, "readonly") || endsWithWord(buf, "public") ||
           endsWithWord(buf, "protected") || endsWithWord(buf, "private")))
        keep = true;
      if (keep) buf += c;
      i = j - 1;
      csp = 0;
      vsp = 0;
      continue;
    }
    if (c == '*' || c == '&' || c == '@' || c == '$')
    {
      char lc = lastOut();
      if ((isIdChar(lc) || lc == '>') && ((c != '*' && c != '&') || !op.noIdAfter(i))) buf += ' ';
    }
    else if (isIdChar(c) && !isIdChar(pc) && followsVariadicType(buf))
    {
      // a variadic parameter reads "String... args", however it was spaced
      buf += ' ';
    }
    else if (c == '-')
    {
      // the arrow of a trailing return type follows the argument list or its qualifiers
      if (nc == '>' && (lastOut() == ')' || lastOut() == '&' || endsWithWord(buf, "noexcept") ||
                        endsWithWord(buf, "volatile")))
        buf += ' ';
    }
    buf += c;
    if (cliSupport && (c == '^' || c == '%') && i > 1 && isIdChar(pc) && !op.onlySpaceAfter(i))
      buf += ' ';
  }
  return QCString(buf.c_str());
}
} // namespace

QCString argListToString(const ArgumentList *al, bool useCanonicalType, bool showDefVals)
{
  QCString result;
  if (al == nullptr) return result;
  result += "(";
  bool first = true;
  for (const auto &a : *al)
  {
    if (!first) result += ", ";
    first = false;
    QCString type1 = useCanonicalType && !a->canType.isEmpty() ? a->canType : a->type;
    QCString type2;
    int i = type1.find(")("); // a function-pointer type keeps its parameter list apart
    if (i != -1)
    {
      type2 = type1.mid((uint)i);
      type1 = type1.left((uint)i);
    }
    if (!a->attrib.isEmpty()) result += a->attrib + " ";
    if (!a->name.isEmpty() || !a->array.isEmpty())
      result += type1 + " " + a->name + type2 + a->array;
    else
      result += type1 + type2;
    if (!a->defval.isEmpty() && showDefVals) result += "=" + a->defval;
  }
  result += ")";
  if (al->constSpecifier) result += " const";
  if (al->volatileSpecifier) result += " volatile";
  if (!al->refQualifier.isEmpty()) result += " " + al->refQualifier;
  if (!al->trailingReturnType.isEmpty()) result += al->trailingReturnType;
  if (al->pureSpecifier) result += " =0";
  return removeRedundantWhiteSpace(result);
}

namespace
{

/** The position in \a text after the annotations that open it ("@A", "@B(x = 1)"). */
int javaAnnotationsEnd(const QCString &text)
{
  const int l = (int)text.length();
  int i = 0;
  for (;;)
  {
    while (i < l && isSpace(text.at((uint)i)))
      i++;
    if (i >= l || text.at((uint)i) != '@') break;
    i++;
    while (i < l && (isIdChar(text.at((uint)i)) || text.at((uint)i) == '.'))
      i++;
    while (i < l && isSpace(text.at((uint)i)))
      i++;
    if (i < l && text.at((uint)i) == '(')
    {
      int depth = 0;
      for (; i < l; i++)
      {
        char c = text.at((uint)i);
        if (c == '(') depth++;
        if (c == ')' && --depth == 0)
        {
          i++;
          break;
        }
      }
    }
  }
  return i;
}

/** True when \a text begins with the word \a word. */
bool startsWithWord(const QCString &text, const char *word)
{
  const uint wl = (uint)strlen(word);
  return text.length() >= wl && strncmp(text.data(), word, wl) == 0 &&
         (text.length() == wl || !isIdChar(text.at(wl)));
}

/** The text of a Java type parameter as the argument reader split it: its type and name
 *  joined again ("T extends" and "Number", "T extends java.lang." and "Number"). */
QCString javaTypeParameterSource(const Argument &a)
{
  QCString text = a.type;
  if (!a.name.isEmpty())
  {
    if (!text.isEmpty() && text.at(text.length() - 1) != '.') text += " ";
    text += a.name;
  }
  return text;
}

/** The name a Java type parameter declares: the name of a split parameter, or else its
 *  first identifier once any annotations are passed ("T" of "T extends Comparable<T>", of
 *  "@A T" and of "T" read into the type "T extends" and the name "Number"); empty when
 *  there is none. */
QCString javaTypeParameterName(const Argument &a)
{
  if (!a.name.isEmpty() && (a.type.isEmpty() || startsWithWord(a.type, "extends")))
    return a.name;
  QCString text = javaTypeParameterSource(a);
  const int l = (int)text.length();
  int start = javaAnnotationsEnd(text);
  int i = start;
  while (i < l && isIdChar(text.at((uint)i)))
    i++;
  return text.mid((uint)start, (uint)(i - start));
}

/** A bound in normal form: each type of an intersection normalised, joined by " & ". */
QCString normalJavaBound(const QCString &bound)
{
  QCString result;
  int depth = 0;
  int start = 0;
  const int l = (int)bound.length();
  for (int i = 0; i <= l; i++)
  {
    char c = i < l ? bound.at((uint)i) : '&';
    if (c == '<') depth++;
    if (c == '>' && depth > 0) depth--;
    if (c == '&' && depth == 0)
    {
      QCString part = removeRedundantWhiteSpace(bound.mid((uint)start, (uint)(i - start)));
      if (!result.isEmpty()) result += " & ";
      result += part.stripWhiteSpace();
      start = i + 1;
    }
  }
  return result;
}

} // namespace

void splitJavaTypeParameters(ArgumentList *al)
{
  if (al == nullptr) return;
  for (auto &a : *al)
  {
    QCString text = javaTypeParameterSource(*a);
    const int l = (int)text.length();
    int start = javaAnnotationsEnd(text);
    int i = start;
    while (i < l && isIdChar(text.at((uint)i)))
      i++;
    if (i == start) continue; // no name: kept as read
    QCString annotations = text.left((uint)start).stripWhiteSpace();
    QCString bound = text.mid((uint)i).stripWhiteSpace();
    if (startsWithWord(bound, "extends"))
      bound = "extends " + normalJavaBound(bound.mid(7));
    else if (!bound.isEmpty())
      bound = removeRedundantWhiteSpace(bound);
    if (!annotations.isEmpty()) a->attrib = annotations;
    a->name = text.mid((uint)start, (uint)(i - start));
    a->type = bound;
  }
}

QCString javaTypeParameterText(const Argument &a)
{
  QCString text = a.attrib;
  if (!text.isEmpty()) text += " ";
  text += a.name;
  if (!a.type.isEmpty()) text += (a.name.isEmpty() ? "" : " ") + a.type;
  return text;
}

QCString javaTypeParameterListText(const ArgumentList *al)
{
  QCString text = "<";
  bool first = true;
  for (const auto &a : *al)
  {
    if (!first) text += ", ";
    first = false;
    text += javaTypeParameterText(*a);
  }
  return text + ">";
}

QCString tempArgListToString(const ArgumentList *al, SrcLangExt lang)
{
  QCString result;
  if (al == nullptr) return result;
  result = "<";
  bool first = true;
  for (const auto &a : *al)
  {
    if (!first) result += ", ";
    first = false;
    // a Java parameter's bound follows its name and belongs to the parameter list alone
    QCString javaName = lang == SrcLangExt_Java ? javaTypeParameterName(*a) : QCString();
    if (!javaName.isEmpty())
    {
      result += javaName;
    }
    else if (!a->name.isEmpty())
    {
      if (a->type == "out")
        result += "out ";
      else if (a->type == "in")
        result += "in ";
      result += a->name;
    }
    else
    {
      // a nameless parameter shows the identifier its type ends with ("class T" gives "T")
      int i = (int)a->type.length() - 1;
      while (i >= 0 && isIdChar(a->type.at((uint)i)))
        i--;
      if (i > 0)
        result += a->type.right(a->type.length() - (uint)i - 1);
      else
        result += a->type;
    }
  }
  result += ">";
  return removeRedundantWhiteSpace(result);
}

int findParameterList(const QCString &name)
{
  int pos = -1;
  int templateDepth = 0;
  int cur = (int)name.length() - 1; // last position still to be read
  while (cur >= 0)
  {
    if (templateDepth == 0)
    {
      int nextOpenPos = name.findRev('(', cur);
      int nextClosePos = name.findRev('>', cur);
      if (nextClosePos == -1 || (nextOpenPos != -1 && nextOpenPos > nextClosePos))
      {
        pos = nextOpenPos;
        break;
      }
      templateDepth++;
      cur = nextClosePos - 1;
    }
    else
    {
      int nextOpenPos = name.findRev('<', cur);
      int nextClosePos = name.findRev('>', cur);
      if (nextClosePos == -1 || (nextOpenPos != -1 && nextOpenPos > nextClosePos))
      {
        if (nextOpenPos == -1) break;
        templateDepth--;
        cur = nextOpenPos - 1;
      }
      else
      {
        templateDepth++;
        cur = nextClosePos - 1;
      }
    }
  }
  return pos;
}

bool rightScopeMatch(const QCString &scope, const QCString &name)
{
  uint sl = scope.length(), nl = name.length();
  return name == scope || (scope.right(nl) == name && sl > nl && scope.at(sl - nl - 1) == ':');
}

bool leftScopeMatch(const QCString &scope, const QCString &name)
{
  uint sl = scope.length(), nl = name.length();
  return name == scope || (scope.left(nl) == name && sl > nl && scope.at(nl) == ':');
}
