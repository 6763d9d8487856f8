// Escaping text for HTML, XML, JavaScript and the definition file, and character entities.

#include "textescape.h"

#include <cctype>
#include <cstring>
#include <string>
#include <unordered_map>

#include "ftextstream.h"
#include "growbuf.h"

namespace
{

// Plain range comparisons, so the answer does not depend on the locale, and a byte above 0x7F,
// negative where char is signed, is simply no letter; isalpha() would need a cast to unsigned char
// first.
inline bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }
inline bool startsWith(const QCString &s, const char *prefix)
{
  // data() is tested first because strncmp() must not be given a null pointer; a null string
  // therefore starts with nothing, not even with an empty prefix.
  return s.data() && strncmp(s.data(), prefix, strlen(prefix)) == 0;
}

// The escapers are called for nearly every emitted name, so each keeps one buffer for the run.
QCString takeResult(GrowBuf &buf)
{
  // The QCString is built from a bare pointer without a length, so the text must end in a zero
  // byte. An empty buffer thus gives an empty string.
  buf.addChar('\0');
  return QCString(buf.get());
}

// Length of the UTF-8 sequence announced by lead byte \a c.
inline int utf8SeqLength(uchar c)
{
  if (c < 0x80) return 1;
  if (c <= 0xDF) return 2;
  if (c <= 0xEF) return 3;
  return 4;
}

// Appends the UTF-8 bytes of cp, one to three of them, so cp must stay below 0x10000. The bits are
// split into groups of six from the low end: 0xA9 becomes C2 A9, and 0x2122 becomes E2 84 A2.
void appendUtf8(std::string &out, unsigned cp)
{
  if (cp < 0x80)
  {
    out += (char)cp;
  }
  else if (cp < 0x800)
  {
    out += (char)(0xC0 | (cp >> 6));
    out += (char)(0x80 | (cp & 0x3F));
  }
  else
  {
    out += (char)(0xE0 | (cp >> 12));
    out += (char)(0x80 | ((cp >> 6) & 0x3F));
    out += (char)(0x80 | (cp & 0x3F));
  }
}

// One row of the entity table. The name stands without '&' and ';' and is case-sensitive ("Alpha"
// and "alpha" are two entries); the code point must fit the three bytes appendUtf8() can write.
struct EntityDef
{
  const char *name;
  unsigned codePoint;
};

// tm is the trade mark sign, like trade.
const EntityDef g_entities[] = {
    {"copy", 0xA9},     {"tm", 0x2122},     {"trade", 0x2122},  {"reg", 0xAE},
    {"lsquo", 0x2018},  {"rsquo", 0x2019},  {"ldquo", 0x201C},  {"rdquo", 0x201D},
    {"ndash", 0x2013},  {"mdash", 0x2014},  {"Auml", 0xC4},     {"Euml", 0xCB},
    {"Iuml", 0xCF},     {"Ouml", 0xD6},     {"Uuml", 0xDC},     {"Yuml", 0x178},
    {"auml", 0xE4},     {"euml", 0xEB},     {"iuml", 0xEF},     {"ouml", 0xF6},
    {"uuml", 0xFC},     {"yuml", 0xFF},     {"Aacute", 0xC1},   {"Eacute", 0xC9},
    {"Iacute", 0xCD},   {"Oacute", 0xD3},   {"Uacute", 0xDA},   {"aacute", 0xE1},
    {"eacute", 0xE9},   {"iacute", 0xED},   {"oacute", 0xF3},   {"uacute", 0xFA},
    {"Agrave", 0xC0},   {"Egrave", 0xC8},   {"Igrave", 0xCC},   {"Ograve", 0xD2},
    {"Ugrave", 0xD9},   {"agrave", 0xE0},   {"egrave", 0xE8},   {"igrave", 0xEC},
    {"ograve", 0xF2},   {"ugrave", 0xF9},   {"Acirc", 0xC2},    {"Ecirc", 0xCA},
    {"Icirc", 0xCE},    {"Ocirc", 0xD4},    {"Ucirc", 0xDB},    {"acirc", 0xE2},
    {"ecirc", 0xEA},    {"icirc", 0xEE},    {"ocirc", 0xF4},    {"ucirc", 0xFB},
    {"Atilde", 0xC3},   {"Ntilde", 0xD1},   {"Otilde", 0xD5},   {"atilde", 0xE3},
    {"ntilde", 0xF1},   {"otilde", 0xF5},   {"szlig", 0xDF},    {"Ccedil", 0xC7},
    {"ccedil", 0xE7},   {"Aring", 0xC5},    {"aring", 0xE5},    {"nbsp", 0xA0},
    {"Gamma", 0x393},   {"Delta", 0x394},   {"Theta", 0x398},   {"Lambda", 0x39B},
    {"Xi", 0x39E},      {"Pi", 0x3A0},      {"Sigma", 0x3A3},   {"Upsilon", 0x3A5},
    {"Phi", 0x3A6},     {"Psi", 0x3A8},     {"Omega", 0x3A9},   {"alpha", 0x3B1},
    {"beta", 0x3B2},    {"gamma", 0x3B3},   {"delta", 0x3B4},   {"epsilon", 0x3B5},
    {"zeta", 0x3B6},    {"eta", 0x3B7},     {"theta", 0x3B8},   {"iota", 0x3B9},
    {"kappa", 0x3BA},   {"lambda", 0x3BB},  {"mu", 0x3BC},      {"nu", 0x3BD},
    {"xi", 0x3BE},      {"pi", 0x3C0},      {"rho", 0x3C1},     {"sigma", 0x3C3},
    {"tau", 0x3C4},     {"upsilon", 0x3C5}, {"phi", 0x3C6},     {"chi", 0x3C7},
    {"psi", 0x3C8},     {"omega", 0x3C9},   {"sigmaf", 0x3C2},  {"sect", 0xA7},
    {"deg", 0xB0},      {"prime", 0x2032},  {"Prime", 0x2033},  {"infin", 0x221E},
    {"empty", 0x2205},  {"plusmn", 0xB1},   {"times", 0xD7},    {"minus", 0x2212},
    {"sdot", 0x22C5},   {"part", 0x2202},   {"nabla", 0x2207},  {"radic", 0x221A},
    {"perp", 0x22A5},   {"sum", 0x2211},    {"int", 0x222B},    {"prod", 0x220F},
    {"sim", 0x223C},    {"asymp", 0x2248},  {"ne", 0x2260},     {"equiv", 0x2261},
    {"prop", 0x221D},   {"le", 0x2264},     {"ge", 0x2265},     {"larr", 0x2190},
    {"rarr", 0x2192},   {"isin", 0x2208},   {"notin", 0x2209},  {"lceil", 0x2308},
    {"rceil", 0x2309},  {"lfloor", 0x230A}, {"rfloor", 0x230B},
    // the other entities of HTML 4 but the four ASCII ones, which stay escapes
    {"iexcl", 0xA1}, {"cent", 0xA2}, {"pound", 0xA3}, {"curren", 0xA4}, {"yen", 0xA5},
    {"brvbar", 0xA6}, {"uml", 0xA8}, {"ordf", 0xAA}, {"laquo", 0xAB}, {"not", 0xAC},
    {"shy", 0xAD}, {"macr", 0xAF}, {"sup2", 0xB2}, {"sup3", 0xB3}, {"acute", 0xB4},
    {"micro", 0xB5}, {"para", 0xB6}, {"middot", 0xB7}, {"cedil", 0xB8}, {"sup1", 0xB9},
    {"ordm", 0xBA}, {"raquo", 0xBB}, {"frac14", 0xBC}, {"frac12", 0xBD}, {"frac34", 0xBE},
    {"iquest", 0xBF}, {"AElig", 0xC6}, {"ETH", 0xD0}, {"Oslash", 0xD8}, {"Yacute", 0xDD},
    {"THORN", 0xDE}, {"aelig", 0xE6}, {"eth", 0xF0}, {"divide", 0xF7}, {"oslash", 0xF8},
    {"yacute", 0xFD}, {"thorn", 0xFE}, {"fnof", 0x192}, {"Alpha", 0x391}, {"Beta", 0x392},
    {"Epsilon", 0x395}, {"Zeta", 0x396}, {"Eta", 0x397}, {"Iota", 0x399}, {"Kappa", 0x39A},
    {"Mu", 0x39C}, {"Nu", 0x39D}, {"Omicron", 0x39F}, {"Rho", 0x3A1}, {"Tau", 0x3A4},
    {"Chi", 0x3A7}, {"omicron", 0x3BF}, {"thetasym", 0x3D1}, {"upsih", 0x3D2}, {"piv", 0x3D6},
    {"bull", 0x2022}, {"hellip", 0x2026}, {"oline", 0x203E}, {"frasl", 0x2044},
    {"weierp", 0x2118}, {"image", 0x2111}, {"real", 0x211C}, {"alefsym", 0x2135},
    {"uarr", 0x2191}, {"darr", 0x2193}, {"harr", 0x2194}, {"crarr", 0x21B5}, {"lArr", 0x21D0},
    {"uArr", 0x21D1}, {"rArr", 0x21D2}, {"dArr", 0x21D3}, {"hArr", 0x21D4}, {"forall", 0x2200},
    {"exist", 0x2203}, {"ni", 0x220B}, {"lowast", 0x2217}, {"ang", 0x2220}, {"and", 0x2227},
    {"or", 0x2228}, {"cap", 0x2229}, {"cup", 0x222A}, {"there4", 0x2234}, {"cong", 0x2245},
    {"sub", 0x2282}, {"sup", 0x2283}, {"nsub", 0x2284}, {"sube", 0x2286}, {"supe", 0x2287},
    {"oplus", 0x2295}, {"otimes", 0x2297}, {"lang", 0x2329}, {"rang", 0x232A}, {"loz", 0x25CA},
    {"spades", 0x2660}, {"clubs", 0x2663}, {"hearts", 0x2665}, {"diams", 0x2666},
    {"OElig", 0x152}, {"oelig", 0x153}, {"Scaron", 0x160}, {"scaron", 0x161}, {"circ", 0x2C6},
    {"tilde", 0x2DC}, {"ensp", 0x2002}, {"emsp", 0x2003}, {"thinsp", 0x2009}, {"zwnj", 0x200C},
    {"zwj", 0x200D}, {"lrm", 0x200E}, {"rlm", 0x200F}, {"sbquo", 0x201A}, {"bdquo", 0x201E},
    {"dagger", 0x2020}, {"Dagger", 0x2021}, {"permil", 0x2030}, {"lsaquo", 0x2039},
    {"rsaquo", 0x203A}, {"euro", 0x20AC},
};

// Maps an entity name to its UTF-8 text. It is built on the first call and never changed
// afterwards, so pointers to its strings stay valid for the rest of the run, which
// namedEntityUtf8() relies on.
const std::unordered_map<std::string, std::string> &entityTable()
{
  static const std::unordered_map<std::string, std::string> table = []
  {
    std::unordered_map<std::string, std::string> t;
    t.reserve(sizeof(g_entities) / sizeof(g_entities[0]));
    for (const EntityDef &e : g_entities)
    {
      std::string utf8;
      appendUtf8(utf8, e.codePoint);
      // emplace() keeps an existing entry, so if a name were listed twice in g_entities the first
      // row would count.
      t.emplace(e.name, utf8);
    }
    return t;
  }();
  return table;
}

// Length of a match of "&[a-zA-Z][a-zA-Z0-9]*;" starting at p ("&sup2;" too), or 0.
int namedEntityLength(const char *p)
{
  if (*p != '&') return 0;
  const char *q = p + 1;
  while (isAsciiLetter(*q) || (q > p + 1 && isDigit(*q))) q++;
  // At least one letter and the closing ';' are required, so "&;" and "a & b" give no match. For
  // "&sup2;" q stops 5 bytes after p and the result is 6; callers subtract 2 to get the length of
  // the bare name.
  if (q == p + 1 || *q != ';') return 0;
  return (int)(q - p) + 1;
}

// Length of a match of "&[A-Z_a-z]+;" or "&#[0-9]+;" starting at p, or 0.
int entityLengthAt(const char *p)
{
  if (*p != '&') return 0;
  const char *q = p + 1;
  if (*q == '#')
  {
    q++;
    const char *digits = q;
    while (isDigit(*q)) q++;
    // A numeric reference needs at least one digit: "&#39;" gives 5, "&#;" gives 0.
    if (q != digits && *q == ';') return (int)(q - p) + 1;
    return 0;
  }
  while (isAsciiLetter(*q) || *q == '_') q++;
  if (q == p + 1 || *q != ';') return 0;
  return (int)(q - p) + 1;
}

} // namespace

// Replaces every occurrence of src in one pass from left to right, without overlaps: "aaa" with
// "aa" replaced by "b" gives "ba". A null or empty dst deletes the occurrences.
QCString substitute(const char *s, const char *src, const char *dst)
{
  if (s == nullptr) return QCString();
  if (src == nullptr || *src == '\0') return QCString(s); // an empty pattern would never advance
  size_t srcLen = strlen(src);
  size_t dstLen = dst ? strlen(dst) : 0;
  std::string result;
  result.reserve(strlen(s));
  const char *p = s;
  const char *q;
  while ((q = strstr(p, src)) != nullptr)
  {
    result.append(p, (size_t)(q - p));
    if (dstLen) result.append(dst, dstLen);
    // The search goes on behind the match in the source text, never in the replacement, so a dst
    // that contains src cannot make the loop run forever.
    p = q + srcLen;
  }
  result.append(p);
  return QCString(result.c_str());
}

// Escapes the five characters that XML predefines entities for. Every '&' is escaped, even one
// that begins an entity, so "&lt;" becomes "&amp;lt;"; text that is already escaped must not be
// passed again.
QCString convertToXML(const char *s)
{
  static GrowBuf growBuf;
  // The buffer outlives the call and still holds the previous result, so it has to be emptied
  // before anything is added.
  growBuf.clear();
  if (s == nullptr) return QCString();
  for (const char *p = s; *p; p++)
  {
    switch (*p)
    {
    case '<': growBuf.addStr("&lt;"); break;
    case '>': growBuf.addStr("&gt;"); break;
    case '&': growBuf.addStr("&amp;"); break;
    case '\'': growBuf.addStr("&apos;"); break;
    case '"': growBuf.addStr("&quot;"); break;
    default:
      if (!isDroppedControlChar(*p)) growBuf.addChar(*p);
      break;
    }
  }
  return takeResult(growBuf);
}

// Escapes text for HTML. With keepEntities, something that has the form of an entity is copied
// unchanged, so "&copy; & <" gives "&copy; &amp; &lt;"; without it, the first '&' becomes "&amp;"
// too.
QCString convertToHtml(const char *s, bool keepEntities)
{
  static GrowBuf growBuf;
  growBuf.clear();
  if (s == nullptr) return QCString();
  const char *p = s;
  while (*p)
  {
    char c = *p;
    switch (c)
    {
    case '<': growBuf.addStr("&lt;"); p++; break;
    case '>': growBuf.addStr("&gt;"); p++; break;
    case '"': growBuf.addStr("&quot;"); p++; break;
    case '\'': growBuf.addStr("&#39;"); p++; break;
    case '&':
      if (keepEntities)
      {
        const char *e = p + 1;
        // Only the form is checked here, not whether entityTable() knows the name. The scan ends
        // at the terminating zero at the latest, as that byte is in none of the accepted ranges.
        while (isAsciiLetter(*e) || isDigit(*e) || *e == '_' || *e == '#' || (uchar)*e >= 0x80)
        {
          e++;
        }
        if (*e == ';')
        {
          growBuf.addStr(p, (int)(e - p) + 1);
          p = e + 1;
          // Leaves the switch with p already behind the ';', so the "&amp;" below is written only
          // for an '&' that starts no entity.
          break;
        }
      }
      growBuf.addStr("&amp;");
      p++;
      break;
    default:
    {
      // plain text goes over as one run rather than a character at a time
      static constexpr StopBytes special = stopBytes("<>\"'&");
      const char *e = plainRunEnd(p, special);
      // The five special characters have their own cases above, so an empty run here means a byte
      // that is to be dropped. p must still move past it, or the outer loop would never end.
      if (e == p)
        p++; // a control character no output keeps
      else
      {
        growBuf.addStr(p, (int)(e - p));
        p = e;
      }
      break;
    }
    }
  }
  return takeResult(growBuf);
}

// Escapes text for a JavaScript string in double quotes; a single quote is left as it is.
QCString convertToJSString(const char *s)
{
  static GrowBuf growBuf;
  growBuf.clear();
  if (s == nullptr) return QCString();
  for (const char *p = s; *p; p++)
  {
    switch (*p)
    {
    case '"': growBuf.addStr("\\\""); break;
    case '\\': growBuf.addStr("\\\\"); break;
    default:
      if (!isDroppedControlChar(*p)) growBuf.addChar(*p);
      break;
    }
  }
  // Entities are decoded after the escaping. That order works because the table has no entity for
  // a quote or a backslash: its code points all lie at 0xA0 or above, so decoding cannot bring in
  // a character that would need escaping.
  return convertCharEntitiesToUTF8(takeResult(growBuf));
}

// Gives the UTF-8 text of a string that is exactly one known entity, else null. The pointer refers
// to the shared table, so the caller must not free it.
const char *namedEntityUtf8(const QCString &entity)
{
  if (entity.isEmpty()) return nullptr;
  int l = namedEntityLength(entity.data());
  // The match has to cover the whole string: "&copy;x" matches 6 of its 7 bytes and is refused.
  if (l == 0 || l != (int)entity.length()) return nullptr;
  const auto &table = entityTable();
  auto it = table.find(std::string(entity.data() + 1, (size_t)l - 2));
  return it == table.end() ? nullptr : it->second.c_str();
}

// Decodes named entities in a single pass. An unknown one is copied whole, and output is not
// scanned again: "&amp;copy;" stays as it is, because "amp" is not in the table and the remaining
// "copy;" has no '&'.
QCString convertCharEntitiesToUTF8(const QCString &s)
{
  static GrowBuf growBuf;
  growBuf.clear();
  if (s.isEmpty()) return QCString();
  const auto &table = entityTable();
  const char *p = s.data();
  while (*p)
  {
    int l = namedEntityLength(p);
    if (l > 0)
    {
      auto it = table.find(std::string(p + 1, (size_t)l - 2));
      if (it != table.end())
        growBuf.addStr(it->second.c_str());
      else
        growBuf.addStr(p, l);
      p += l;
    }
    else
    {
      growBuf.addChar(*p++);
    }
  }
  return takeResult(growBuf);
}

int javadocInlineCodeLength(const char *s, int len)
{
  return javadocInlineTagLength(s, len, "{@code");
}

// Length of the inline tag at s up to and including its closing brace, or 0 when there is none.
// The tag is passed with its opening brace, as in "{@code", and nothing beyond len bytes is
// examined.
int javadocInlineTagLength(const char *s, int len, const char *tag)
{
  const int n = (int)strlen(tag);
  // Requiring n + 1 bytes guarantees that s[n], the character after the tag name, may be read
  // below.
  if (s == nullptr || len < n + 1 || strncmp(s, tag, (size_t)n) != 0) return 0;
  // the tag name ends at a blank, which is no part of the text, or at any character that
  // cannot continue it ("{@code}" is empty code, "{@code(x)}" the code "(x)")
  char next = s[n];
  // The name goes on, so this is a different, longer tag, such as "{@codebase" when "{@code" is
  // asked for.
  if (isAsciiLetter(next) || (next >= '0' && next <= '9') || next == '_' || next == '.' ||
      next == ':' || next == '-')
    return 0;
  // The tag's own opening brace counts as the first level, and braces inside must balance: "{@code
  // a{b}c}" ends at the last brace and gives 13, not at the one after b.
  int depth = 1;
  for (int i = next == ' ' || next == '\t' ? n + 1 : n; i < len; i++)
  {
    char c = s[i];
    // The tag has to close on the line it starts on.
    if (c == '\n' || c == '\0') return 0;
    if (c == '*' && i + 1 < len && s[i + 1] == '/') return 0;
    if (c == '{')
      depth++;
    else if (c == '}' && --depth == 0)
      return i + 1;
  }
  return 0;
}

// Drops a '%' that stands directly before a letter or underscore and keeps any other: "%Foo 50%"
// becomes "Foo 50%". Looking at p[1] is fine even for the last character, where it is the
// terminating zero.
QCString filterTitle(const QCString &title)
{
  if (title.isEmpty()) return title;
  std::string result;
  result.reserve(title.length());
  for (const char *p = title.data(); *p; p++)
  {
    if (*p == '%' && (isAsciiLetter(p[1]) || p[1] == '_')) continue;
    result += *p;
  }
  return QCString(result.c_str());
}

// Puts relPath in front of a URL unless it starts with one of the listed schemes: with "../",
// "a.html" becomes "../a.html". An empty relPath leaves the URL unchanged.
QCString correctURL(const QCString &url, const QCString &relPath)
{
  QCString result = url;
  if (!relPath.isEmpty() && !startsWith(url, "http:") && !startsWith(url, "https:") &&
      !startsWith(url, "ftp:") && !startsWith(url, "file:"))
  {
    result.prepend(relPath);
  }
  return result;
}

// Percent-encodes the bytes that may not stand in a URI reference and leaves existing escapes
// alone, so "a b%20c" gives "a%20b%20c". It works byte by byte: a two-byte UTF-8 character such as
// C3 A9 becomes "%C3%A9".
QCString escapeURIReference(const QCString &url)
{
  // what a URI holds besides letters, digits, '%' and '#': the unreserved and reserved marks
  static const char kAllowed[] = "-._~:/?@!$&'()*+,;=";
  static const char kHex[] = "0123456789ABCDEF";
  QCString result;
  bool fragment = false;
  bool ipLiteral = false; // inside the brackets of a host "[::1]", the only place they may stand
  const int len = url.length();
  for (int i = 0; i < len; i++)
  {
    const uchar c = (uchar)url.at(i);
    // The test for zero is needed because strchr() also finds the terminator of kAllowed and would
    // report a zero byte as allowed.
    bool keep = c < 0x80 && (isalnum(c) || (c != 0 && strchr(kAllowed, c) != nullptr));
    // A '[' is kept only directly after "://" and only if a ']' follows somewhere; any other
    // bracket is encoded. The test i >= 3 comes first so that the unsigned start position cannot
    // wrap around.
    if (c == '[' && !ipLiteral && i >= 3 && url.mid((uint)i - 3, 3) == "://")
    {
      ipLiteral = url.find(']', i) != -1;
      keep = ipLiteral;
    }
    else if (c == ']' && ipLiteral)
    {
      keep = true;
      ipLiteral = false;
    }
    else if (c == '%')
      keep = i + 2 < len && isxdigit((uchar)url.at(i + 1)) && isxdigit((uchar)url.at(i + 2));
    else if (c == '#')
    {
      // Only the first '#' separates the fragment; later ones become "%23".
      keep = !fragment;
      fragment = true;
    }
    if (keep)
    {
      result += (char)c;
      continue;
    }
    result += '%';
    // High four bits first, then the low ones: a blank, 0x20, gives "%20".
    result += kHex[c >> 4];
    result += kHex[c & 0xF];
  }
  return result;
}

// Writes the character at s and returns the position behind it. At the end of the text s itself
// comes back, so a loop over the text must test for the terminating zero.
const char *writeUtf8Char(FTextStream &t, const char *s)
{
  if (s == nullptr || *s == '\0') return s;
  int len = utf8SeqLength((uchar)*s);
  // The test of *s keeps a sequence that is cut off by the end of the string from being read past
  // its terminator.
  for (int i = 0; i < len && *s; i++) t << *s++;
  return s;
}

// Counts the bytes that are really there instead of trusting the lead byte: E2 82 followed by 'a'
// gives 2. A stray continuation byte counts as a character of its own, so the result is 0 only for
// null or the end of the text.
int utf8CharLength(const char *s)
{
  if (s == nullptr || *s == '\0') return 0;
  int n = 1;
  if ((uchar)*s >= 0xC0)
  {
    while (n < 4 && ((uchar)s[n] & 0xC0) == 0x80)
      n++;
  }
  return n;
}

// Number of bytes at the end of s that begin a character but do not complete it, so that a caller
// splitting text into blocks can hold them back. Text ending in E2 82 gives 2, as E2 announces
// three bytes; with AC added it gives 0.
int incompleteUtf8Tail(const char *s, int len)
{
  // a character has at most four bytes, so its lead byte is among the last three
  for (int back = 1; back <= 3 && back <= len; back++)
  {
    const uchar c = (uchar)s[len - back];
    if ((c & 0xC0) == 0x80) continue; // a continuation byte: the lead is further back
    // Continuation bytes were skipped above, so this one is plain ASCII and no character is left
    // open.
    if (c < 0xC0) return 0;
    return utf8SeqLength(c) > back ? back : 0;
  }
  return 0;
}

// Position of the character after startPos, at most len, which is itself limited to the length of
// the text. An entity that entityLengthAt() recognises counts as one character: from the '&' of
// "&#39;" the step is 5.
int nextUtf8CharPosition(const QCString &utf8Str, int len, int startPos)
{
  int textLen = (int)utf8Str.length();
  if (len > textLen) len = textLen;
  if (startPos >= len) return len;
  if (startPos < 0) startPos = 0;
  const char *p = utf8Str.data() + startPos;
  uchar c = (uchar)*p;
  int step = 1;
  if (c >= 0x80)
  {
    step = utf8SeqLength(c);
  }
  else if (c == '&')
  {
    int l = entityLengthAt(p);
    if (l > 0) step = l;
  }
  // A sequence or entity that reaches beyond len ends the walk at len.
  return startPos + step < len ? startPos + step : len;
}

namespace
{
const char g_marker[] = "_EnD_oF_dEf_TeXt_";
} // namespace

// Writes s in single quotes with a backslash before each quote and backslash: it's becomes
// 'it\'s'. A null s is written as an empty pair of quotes.
void writeDEFString(FTextStream &t, const char *s)
{
  t << '\'';
  if (s)
  {
    const char *run = s; // start of the bytes not yet written
    const char *p = s;
    for (; *p; p++)
    {
      if (*p != '\'' && *p != '\\') continue;
      if (p > run) t.writeBlock(run, (uint)(p - run));
      t << '\\' << *p;
      // The special byte has just been written with its backslash, so the next run starts behind
      // it.
      run = p + 1;
    }
    if (p > run) t.writeBlock(run, (uint)(p - run));
  }
  t << '\'';
}

// Returns a marker that occurs nowhere in the text: the plain one if possible, else the first free
// one with 1, 2, 3 and so on appended. The search ends because a finite text can contain only
// finitely many of them.
QCString defHereDocMarker(const char *text)
{
  QCString marker = g_marker;
  if (text == nullptr || strstr(text, g_marker) == nullptr) return marker;
  // No line of the text may begin with the marker, so no occurrence of it is allowed at all:
  // "M1" also occurs in a line "M12".
  for (int n = 1;; n++)
  {
    QCString candidate = marker + QCString().setNum(n);
    if (strstr(text, candidate.data()) == nullptr) return candidate;
  }
}

void writeDEFHereDoc(FTextStream &t, const char *text)
{
  QCString marker = defHereDocMarker(text);
  t << "<<" << marker << endl;
  // The line end after the text puts the closing marker at the start of its own line even when the
  // text does not end in a newline. Null is written as empty text.
  t << (text ? text : "") << endl;
  t << marker << ";" << endl;
}
