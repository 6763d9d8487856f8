#include "macroexpand.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "constexp.h"
#include "define.h"
#include "namehelpers.h"

namespace
{

bool g_nospaces = false;
MacroGetChar g_getChar = nullptr;
MacroReturnChar g_returnChar = nullptr;

/** Names of the macros whose replacement is being expanded; a name may be held twice when
 *  a non-recursive macro's rescan and a recursive expansion overlap. */
std::unordered_map<std::string, int> g_expandedDict;

void guardName(const std::string &name)
{
  g_expandedDict[name]++;
}

void unguardName(const std::string &name)
{
  auto it = g_expandedDict.find(name);
  if (it != g_expandedDict.end() && --it->second == 0) g_expandedDict.erase(it);
}

bool isGuarded(const std::string &name)
{
  return g_expandedDict.find(name) != g_expandedDict.end();
}

bool isIdStart(char c)
{
  unsigned char u = (unsigned char)c;
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u >= 0x80;
}

bool isDigit(char c)
{
  return c >= '0' && c <= '9';
}

bool isBlank(int c)
{
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string strip(const std::string &s)
{
  size_t b = 0, e = s.size();
  while (b < e && isBlank((unsigned char)s[b]))
    b++;
  while (e > b && isBlank((unsigned char)s[e - 1]))
    e--;
  return s.substr(b, e - b);
}

/** Text being expanded. Characters before \c off are consumed. Prepending reuses the
 *  consumed room, so replacing many macros of one long text stays linear; positions are
 *  indices into \c s and are only valid until the next prepend. */
struct Buf
{
  std::string s;
  size_t off = 0;

  Buf() = default;
  explicit Buf(std::string t) : s(std::move(t)) {}
  bool empty() const { return off >= s.size(); }
  size_t size() const { return s.size() - off; }
  void prepend(const std::string &r)
  {
    if (r.size() <= off)
    {
      off -= r.size();
      std::copy(r.begin(), r.end(), s.begin() + (long)off);
      return;
    }
    size_t room = std::max(r.size(), size());
    std::string n;
    n.reserve(room + r.size() + size());
    n.assign(room, '\0');
    n += r;
    n.append(s, off, std::string::npos);
    s.swap(n);
    off = room;
  }
  void prepend(char c) { prepend(std::string(1, c)); }
  std::string rest() const { return s.substr(off); }
};

void expandBuf(Buf &in, Buf *rest, std::string &out);

std::string expandString(const std::string &text)
{
  Buf b(text);
  std::string out;
  expandBuf(b, nullptr, out);
  return out;
}

/** Position of the next identifier in \a b from \a from, or npos; \a len its length.
 *  Numbers, string literals and block comments are skipped. */
size_t getNextId(const Buf &b, size_t from, size_t &len)
{
  const std::string &s = b.s;
  size_t n = s.size(), p = from;
  while (p < n)
  {
    char c = s[p++];
    if (isDigit(c))
    {
      while (p < n && isIdChar(s[p]))
        p++;
    }
    else if (isIdStart(c))
    {
      size_t start = p - 1;
      while (p < n && isIdChar(s[p]))
        p++;
      len = p - start;
      return start;
    }
    else if (c == '"')
    {
      while (p < n)
      {
        if (s[p] == '"' && (s[p - 1] != '\\' || (p >= 2 && s[p - 2] == '\\'))) break;
        p++;
      }
      if (p < n) p++;
    }
    else if (c == '/' && p < n && s[p] == '*')
    {
      size_t e = s.find("*/", p + 1);
      p = e == std::string::npos ? n : e + 2;
    }
    else if (c == '@' && p < n && s[p] == 'E')
    {
      p++; // an empty-argument marker, not the identifier E
    }
  }
  return std::string::npos;
}

/** The characters a function-like call reads: its text, then the front of \a rest, then the
 *  preprocessor's input. Everything taken from the latter two is remembered so that a call
 *  that turns out not to fit can give it all back. */
struct CharSource
{
  Buf &text;
  size_t pos;
  Buf *rest;
  struct Taken
  {
    char c;
    bool fromRest;
  };
  std::vector<Taken> taken;

  CharSource(Buf &t, size_t p, Buf *r) : text(t), pos(p), rest(r) {}

  int get()
  {
    fromInput = false;
    if (pos < text.s.size()) return (unsigned char)text.s[pos++];
    if (rest && !rest->empty())
    {
      char c = rest->s[rest->off++];
      taken.push_back({c, true});
      return (unsigned char)c;
    }
    int c = g_getChar ? g_getChar() : -1;
    if (c != -1) taken.push_back({(char)c, false});
    fromInput = c != -1;
    return c;
  }
  /** Appends \a c, just read, to an argument: an "@" of the preprocessor's input is plain text,
   *  unlike one of the marked-up text. */
  void append(std::string &arg, int c) const
  {
    if (c == '@' && fromInput) arg += '@';
    arg += (char)c;
  }
  bool fromInput = false; ///< the last get() read the preprocessor's input
  int peek()
  {
    if (pos < text.s.size()) return (unsigned char)text.s[pos];
    if (rest && !rest->empty()) return (unsigned char)rest->s[rest->off];
    int c = g_getChar ? g_getChar() : -1;
    if (c != -1 && g_returnChar) g_returnChar(c);
    return c;
  }
  void giveBack()
  {
    for (auto it = taken.rbegin(); it != taken.rend(); ++it)
    {
      if (it->fromRest)
        rest->prepend(it->c);
      else if (g_returnChar)
        g_returnChar((unsigned char)it->c);
    }
    taken.clear();
  }
  /** Copies a literal after its opening quote; true when \a term closed it (consumed, not
   *  copied). An escaped terminator does not end it. */
  bool addTillEndOfString(int term, std::string &arg)
  {
    int c;
    while ((c = get()) != -1 && c != 0)
    {
      if (c == '\\')
      {
        arg += (char)c;
        c = get();
        if (c == -1 || c == 0) return false;
        arg += (char)c;
      }
      else if (c == term)
        return true;
      else
        arg += (char)c;
    }
    return false;
  }
  void copyLiteral(int quote, std::string &arg)
  {
    arg += (char)quote;
    if (addTillEndOfString(quote, arg)) arg += (char)quote;
  }
};

/** \a s escaped for use inside a string literal; the definition supplies the quotes. */
std::string stringize(const std::string &s)
{
  std::string r;
  bool inString = false, inChar = false;
  char pc = 0;
  for (char c : s)
  {
    if (inString)
    {
      if (c == '"')
      {
        r += "\\\"";
        if (pc != '\\') inString = false;
      }
      else if (c == '\\')
        r += "\\\\";
      else
        r += c;
    }
    else if (inChar)
    {
      if (c == '\\')
        r += "\\\\";
      else
      {
        r += c;
        if (c == '\'' && pc != '\\') inChar = false;
      }
    }
    else if (c == '"')
    {
      r += "\\\"";
      inString = true;
    }
    else
    {
      if (c == '\'') inChar = true;
      r += c;
    }
    pc = c;
  }
  return r;
}

/** Applies the "##" operators of \a s: the operator and the blanks around it go, so the
 *  tokens on both sides join and may be expanded again. */
void processConcatOperators(std::string &s)
{
  auto ws = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
  size_t pos = 0;
  while (pos < s.size())
  {
    size_t q = s.find("##", pos);
    if (q == std::string::npos) break;
    size_t b = q;
    while (b > pos && ws(s[b - 1]))
      b--;
    size_t e = q + 2;
    while (e < s.size() && ws(s[e]))
      e++;
    if (s.compare(e, 2, "@-") == 0) e += 2;
    s.erase(b, e - b);
    size_t k = b;
    while (k > 0 && isIdChar(s[k - 1]))
      k--;
    if (k >= 2 && s[k - 2] == '@' && s[k - 1] == '-')
    {
      s.erase(k - 2, 2);
      b -= 2;
    }
    pos = b;
  }
}

/** Index of the argument a parameter marker's digits name, or -1. */
int argIndex(const std::string &digits, size_t count)
{
  if (digits.empty() || digits.size() > 9 || (digits.size() > 1 && digits[0] == '0')) return -1;
  size_t i = std::stoul(digits);
  return i < count ? (int)i : -1;
}

/** Reads the argument list of a call of \a def whose name ends just before \a pos and
 *  substitutes it into the definition. \a len is the number of characters of \a text the
 *  call took after the name. A call that does not fit gives back what it took. */
bool replaceFunctionMacro(Buf &text, Buf *rest, size_t pos, size_t &len, const Define *def,
                          std::string &result)
{
  len = 0;
  result.clear();
  CharSource src(text, pos, rest);
  while (isBlank(src.peek()))
    src.get();
  if (src.peek() != '(')
  {
    src.giveBack();
    return false;
  }
  src.get();

  std::vector<std::string> args;
  if (def->nargs == 0)
  {
    int c;
    while ((c = src.get()) != -1 && c != 0 && c != ')')
    {
    }
  }
  else
  {
    std::string arg;
    bool done = false;
    while (!done && ((int)args.size() < def->nargs || def->varArgs))
    {
      int c = src.get();
      if (c == -1 || c == 0) break;
      if (c == '(')
      {
        arg += '(';
        int level = 1;
        while (level > 0)
        {
          c = src.get();
          if (c == -1 || c == 0) break;
          if (c == '"' || c == '\'')
          {
            src.copyLiteral(c, arg);
            continue;
          }
          if (c == '(') level++;
          if (c == ')') level--;
          src.append(arg, c);
        }
      }
      else if (c == ',' && (int)args.size() == def->nargs - 1 && def->varArgs)
      {
        arg = strip(arg) + ",";
      }
      else if (c == ',' || c == ')')
      {
        args.push_back(strip(arg));
        arg.clear();
        if (c == ')') done = true;
      }
      else if (c == '"' || c == '\'')
      {
        src.copyLiteral(c, arg);
      }
      else
      {
        src.append(arg, c);
      }
    }
  }

  int count = (int)args.size();
  if (!(count == def->nargs || (def->varArgs && count > def->nargs)))
  {
    src.giveBack();
    return false;
  }

  std::string d = strip(def->definition.str());
  std::string res;
  bool inString = false;
  size_t k = 0;
  while (k < d.size())
  {
    char c = d[k];
    if (c == '@' && k + 1 < d.size() && (d[k + 1] == '@' || d[k + 1] == '-'))
    {
      res.append(d, k, 2);
      k += 2;
      continue;
    }
    if (c == '@')
    {
      bool hash = false;
      long j = (long)k - 1;
      if (j >= 0 && d[j] == '"') j--;
      while (j >= 0 && d[j] == ' ')
        j--;
      if (j >= 1 && d[j] == '#' && d[j - 1] == '#') hash = true;
      size_t m = k + 1;
      while (m < d.size() && isDigit(d[m]))
        m++;
      std::string digits = d.substr(k + 1, m - k - 1);
      if (!hash)
      {
        size_t r = m;
        if (r < d.size() && d[r] == '"') r++;
        while (r < d.size() && d[r] == ' ')
          r++;
        if (d.compare(r, 2, "##") == 0) hash = true;
      }
      k = m;
      int idx = argIndex(digits, args.size());
      if (idx >= 0)
      {
        std::string a = args[(size_t)idx];
        if (!hash) a = expandString(a);
        if (inString)
          res += stringize(a);
        else if (hash && a.empty())
          res += "@E";
        else if (g_nospaces)
          res += a;
        else
        {
          res += ' ';
          res += a;
          res += ' ';
        }
      }
      continue;
    }
    res += c;
    if (c == '"')
    {
      if (!inString)
        inString = true;
      else if (!(k >= 1 && d[k - 1] == '\\' && !(k >= 2 && d[k - 2] == '\\')))
        inString = false;
    }
    k++;
  }
  len = std::min(src.pos, text.s.size()) - pos;
  result = res;
  return true;
}

/** A stretch of the text that came from a non-recursive macro: its name stays guarded
 *  while the stretch is rescanned. \c tail is the length of the text after the stretch. */
struct Region
{
  std::string name;
  size_t tail;
};

/** Expands \a in from its current position, appending the finished text to \a out. */
void expandBuf(Buf &in, Buf *rest, std::string &out)
{
  bool definedTest = false;
  std::vector<Region> regions;
  DefineManager &mgr = DefineManager::instance();
  for (;;)
  {
    size_t l = 0;
    size_t p = getNextId(in, in.off, l);
    if (p == std::string::npos) break;
    while (!regions.empty() && in.s.size() - p <= regions.back().tail)
    {
      unguardName(regions.back().name);
      regions.pop_back();
    }
    // a marker may already have been moved to the output
    auto before = [&](size_t k) -> char
    {
      if (p >= in.off + k) return in.s[p - k];
      size_t back = k - (p - in.off);
      return back <= out.size() ? out[out.size() - back] : '\0';
    };
    bool marked = before(2) == '@' && before(1) == '-';
    out.append(in.s, in.off, p - in.off);
    std::string name = in.s.substr(p, l);
    in.off = p + l;
    if (marked)
    {
      out += name;
      continue;
    }
    if (isGuarded(name))
    {
      out += "@-";
      out += name;
      continue;
    }
    Define *def = mgr.isDefined(name.c_str());
    std::string repl;
    bool replaced = false;
    if (definedTest)
    {
      repl = def ? " 1 " : " 0 ";
      replaced = true;
      definedTest = false;
    }
    else if (def && def->nargs == -1)
    {
      repl = strip(def->definition.str());
      if (!g_nospaces) repl = " " + repl + " ";
      replaced = true;
    }
    else if (def)
    {
      size_t len = 0;
      if (replaceFunctionMacro(in, rest, p + l, len, def, repl))
      {
        replaced = true;
        in.off = p + l + len;
      }
    }
    else if (name == "defined")
    {
      definedTest = true;
    }
    if (!replaced)
    {
      out += name;
      continue;
    }
    processConcatOperators(repl);
    if (def && !def->nonRecursive)
    {
      guardName(name);
      Buf rb(std::move(repl));
      std::string expanded;
      expandBuf(rb, &in, expanded);
      unguardName(name);
      in.prepend(expanded);
    }
    else
    {
      size_t tail = in.size();
      in.prepend(repl);
      if (def)
      {
        // Rescanned in place rather than expanded recursively; keeping the name guarded
        // over the stretch stops a replacement that names the macro again.
        guardName(name);
        regions.push_back({name, tail});
      }
    }
  }
  out.append(in.s, in.off, std::string::npos);
  in.off = in.s.size();
  for (const Region &r : regions)
    unguardName(r.name);
}

} // namespace

void setMacroNoSpaces(bool on)
{
  g_nospaces = on;
}

bool macroNoSpaces()
{
  return g_nospaces;
}

void setMacroInputHooks(MacroGetChar getChar, MacroReturnChar returnChar)
{
  g_getChar = getChar;
  g_returnChar = returnChar;
}

void expandExpression(QCString &expr, QCString *rest, int pos)
{
  std::string s = expr.str();
  size_t start = std::min((size_t)std::max(pos, 0), s.size());
  std::string out = s.substr(0, start);
  Buf in(std::move(s));
  in.off = start;
  if (rest)
  {
    Buf r(rest->str());
    expandBuf(in, &r, out);
    *rest = QCString(r.rest());
  }
  else
  {
    expandBuf(in, nullptr, out);
  }
  expr = QCString(out);
}

QCString expandMacro(const QCString &text)
{
  QCString s = text;
  expandExpression(s, nullptr, 0);
  return removeMarkers(s);
}

QCString removeMarkers(const char *s)
{
  if (s == nullptr) return QCString();
  std::string r;
  size_t n = strlen(s), i = 0;
  r.reserve(n);
  while (i < n)
  {
    char c = s[i];
    if (c == '@')
    {
      if (i + 1 < n && s[i + 1] == '@') r += '@';
      i += 2;
    }
    else if (c == '/' && i + 1 < n && s[i + 1] == '*')
    {
      r += "/*";
      i += 2;
      while (i < n && !(s[i] == '*' && i + 1 < n && s[i + 1] == '/'))
      {
        if (s[i] == '@' && i + 1 < n && s[i + 1] == '@')
        {
          r += '@';
          i += 2;
        }
        else
          r += s[i++];
      }
      if (i < n)
      {
        r += "*/";
        i += 2;
      }
    }
    else if (c == '"' || c == '\'')
    {
      r += c;
      i++;
      while (i < n && !(s[i] == c && s[i - 1] != '\\'))
        r += s[i++];
      if (i < n) r += s[i++];
    }
    else
    {
      r += c;
      i++;
    }
  }
  return QCString(r);
}

/** The position after the block comment that opens at \a i of \a s (length \a n). */
static size_t afterComment(const char *s, size_t i, size_t n)
{
  const char *e = strstr(s + i + 2, "*/");
  return e ? (size_t)(e - s) + 2 : n;
}

QCString removeIdsAndMarkers(const char *s)
{
  if (s == nullptr) return QCString();
  std::string r;
  size_t n = strlen(s), i = 0;
  bool inNum = false;
  while (i < n)
  {
    char c = s[i];
    if (c == '@')
    {
      if (i + 1 < n && s[i + 1] == '@') r += '@';
      i += 2;
    }
    else if (isDigit(c))
    {
      r += c;
      inNum = true;
      i++;
    }
    else if (!inNum && c == '\'')
    {
      // a character literal keeps its letters: 'A' is 65, not zero
      r += c;
      i++;
      while (i < n && s[i] != '\'')
      {
        if (s[i] == '\\' && i + 1 < n) r += s[i++];
        r += s[i++];
      }
      if (i < n) r += s[i++];
    }
    else if (!inNum && strncmp(s + i, "defined", 7) == 0 && (s[i + 7] == ' ' || s[i + 7] == '('))
    {
      i += 7;
    }
    else if (!inNum && isIdStart(c))
    {
      r += "0L";
      while (i < n && isIdChar(s[i]))
        i++;
      if (i < n && s[i] == '(')
      {
        // the arguments of an undefined function-like macro go with it
        int level = 0;
        while (i < n)
        {
          if (s[i] == '/' && i + 1 < n && s[i + 1] == '*')
          {
            i = afterComment(s, i, n);
            continue;
          }
          if (s[i] == '(') level++;
          if (s[i] == ')' && --level == 0)
          {
            i++;
            break;
          }
          i++;
        }
      }
    }
    else if (c == '/' && i + 1 < n && s[i + 1] == '*')
    {
      i = afterComment(s, i, n);
    }
    else
    {
      r += c;
      inNum = isIdChar(c) || c == '.';
      i++;
    }
  }
  return QCString(r);
}

bool computeExpression(const QCString &expr, const char *fileName, int lineNr)
{
  QCString e = expr;
  expandExpression(e, nullptr, 0);
  e = removeIdsAndMarkers(e);
  if (e.isEmpty()) return false;
  return parseCppExpression(fileName, lineNr, e);
}
