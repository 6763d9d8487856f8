// Helpers on qualified names: identifier characters, scopes and anonymous scope markers.

#include "namehelpers.h"

#include <cstring>

#include <cctype>
#include <ctime>
#include <string>
#include <unordered_map>

#include "grouping.h"
#include "portable.h"
#include "qfileinfo.h"
#include "qregexp.h"
#include "quorvex.h"
#include "textescape.h"

namespace
{

// Entry sections guessSection() reports.
const int kSourceSection = 0x400000;
const int kHeaderSection = 0x800000;

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }
// Digits do not count, so findWord() sees the word "foo" in "foo2". Bytes from 0x80 up count,
// which keeps UTF-8 letters inside a word.
inline bool isWordChar(char c)
{
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || (uchar)c >= 0x80;
}
inline bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

bool endsWith(const QCString &s, const char *suffix)
{
  // The length test comes first, so that the pointer below cannot start before the text.
  uint sl = s.length(), xl = qstrlen(suffix);
  return xl <= sl && strcmp(s.data() + sl - xl, suffix) == 0;
}

// "<=" and ">=" (and so "<<=", ">>=" and "<=>") compare or assign: no angle bracket of theirs
// opens or closes a list.
inline bool isComparison(const char *s, int i, int end)
{
  return i + 1 < end && s[i + 1] == '=';
}

// The number of "<" in s[0, end) that no ">" has closed. "<<" is a shift; ">>" closes two
// lists when two are open and is a shift otherwise.
int openAngles(const char *s, int end)
{
  // "A<B<C" gives 2, "A<B>" gives 0 and "a<<b" gives 0. A ">" with nothing open is ignored, so the
  // depth cannot become negative.
  int depth = 0;
  for (int i = 0; i < end; i++)
  {
    if ((s[i] == '<' || s[i] == '>') && isComparison(s, i, end)) continue;
    if (s[i] == '<')
    {
      if (i + 1 < end && s[i + 1] == '<')
        i++;
      else
        depth++;
    }
    else if (s[i] == '>')
    {
      if (i + 1 < end && s[i + 1] == '>')
      {
        // With fewer than two lists open the pair is taken as a shift and the depth stays as it
        // is.
        if (depth >= 2) depth -= 2;
        i++;
      }
      else if (depth > 0)
      {
        depth--;
      }
    }
  }
  return depth;
}

// Scans backwards for "::"; with \a honourBrackets a template argument list is skipped whole.
// \a balanced turns false when a ">" has no matching "<".
int findLastScopeSeparator(const char *s, int len, bool honourBrackets, bool &balanced)
{
  // The result is the index just after the "::", or -1 when there is none. For "A::B<C::D>" with
  // honourBrackets, the scan jumps from the final ">" to before its "<", passes "B" and returns 3;
  // without it, the "::" inside the list is found first and the result is 8.
  balanced = true;
  int p = len - 1;
  while (p >= 0)
  {
    char c = s[p];
    if (c == ':' && p > 0 && s[p - 1] == ':') return p + 1;
    if (c == '>' && honourBrackets && !isComparison(s, p, len))
    {
      // Number of closing brackets still waiting for their "<" while q moves left.
      int count = 1;
      int q = p - 1;
      if (p > 0 && s[p - 1] == '>')
      {
        // two closing brackets when two lists are open before them ("A<B<C>>"), else a shift
        // operator ("operator>>")
        if (openAngles(s, p - 1) < 2)
        {
          // Steps over both characters of the shift, so that neither is later taken for a closing
          // bracket.
          p -= 2;
          continue;
        }
        count = 2;
        q = p - 2;
      }
      // Moving left, a ")" enters a parenthesis and a "(" leaves it. In "A<(x>y)>" the inner ">"
      // is thus skipped and the last one pairs with the first "<".
      int parens = 0;
      while (q >= 0)
      {
        // what a pair of parentheses holds is an expression: its angle brackets are operators
        if (s[q] == ')')
          parens++;
        else if (s[q] == '(' && parens > 0)
          parens--;
        if (parens > 0 || s[q] == '(' || ((s[q] == '<' || s[q] == '>') && isComparison(s, q, len)))
        {
          q--;
          continue;
        }
        if (s[q] == '>')
        {
          count++;
        }
        else if (s[q] == '<')
        {
          if (q > 0 && s[q - 1] == '<') // a shift operator
          {
            q -= 2;
            continue;
          }
          if (--count == 0) break;
        }
        q--;
      }
      if (count > 0)
      {
        // No partner was found. This differs from finding no "::", and stripScope() uses the flag
        // to decide whether to search again.
        balanced = false;
        return -1;
      }
      // Continues before the "<" of the skipped list, with the template's own name.
      p = q - 1;
      continue;
    }
    p--;
  }
  return -1;
}

} // namespace

QCString stripScope(const char *name)
{
  QCString result = name;
  const char *s = result.data();
  int len = (int)result.length();
  bool balanced = true;
  // "N::operator->" shows why two passes may be needed: its ">" has no "<", so the first pass
  // fails as unbalanced and the second, ignoring brackets, finds index 3 and yields "operator->".
  int pos = findLastScopeSeparator(s, len, true, balanced);
  // Brackets that do not balance belong to an operator (e.g. "->"): look for "::" only.
  if (pos < 0 && !balanced) pos = findLastScopeSeparator(s, len, false, balanced);
  return pos < 0 ? result : result.right((uint)(len - pos));
}

// Drops each "@" plus digits with the blanks and colons around it: "A::@1::B" becomes "A::B",
// "@1::B" becomes "B" and "A::@1" becomes "A".
QCString removeAnonymousScopes(const QCString &s)
{
  if (s.isEmpty()) return QCString();
  const char *str = s.data();
  int len = (int)s.length();
  std::string result;
  int p = 0;
  for (int i = p; i + 1 < len; i++)
  {
    if (str[i] != '@' || !isDigit(str[i + 1])) continue;
    // The match begins at the run of blanks and colons just before the marker.
    int start = i;
    while (start > p && (str[start - 1] == ' ' || str[start - 1] == ':')) start--;
    int digitsEnd = i + 1;
    while (digitsEnd < len && isDigit(str[digitsEnd])) digitsEnd++;
    int end = digitsEnd;
    while (end < len && (str[end] == ':' || str[end] == ' ')) end++;
    // A separator is put back when colons stood on both sides. The colons between two adjacent
    // markers are consumed with the first, so "A::@1::@2::B" gets one "::" and becomes "A::B".
    bool colonBefore = memchr(str + start, ':', (size_t)(i - start)) != nullptr;
    bool colonAfter = memchr(str + digitsEnd, ':', (size_t)(end - digitsEnd)) != nullptr;
    result.append(str + p, (size_t)(start - p));
    if (colonBefore && colonAfter) result += "::";
    p = end;
    // The loop's own increment then lands on end, the first character not yet consumed.
    i = end - 1;
  }
  result.append(str + p, (size_t)(len - p));
  return QCString(result.c_str());
}

// Swaps just the marker and keeps the separators: "A::@12::B" becomes "A::__anonymous__::B" when
// replacement is null.
QCString replaceAnonymousScopes(const QCString &s, const char *replacement)
{
  if (s.isEmpty()) return QCString();
  const char *rep = replacement ? replacement : "__anonymous__";
  const char *str = s.data();
  int len = (int)s.length();
  std::string result;
  int i = 0;
  while (i < len)
  {
    if (str[i] == '@' && i + 1 < len && isDigit(str[i + 1]))
    {
      i++;
      while (i < len && isDigit(str[i])) i++;
      result += rep;
    }
    else
    {
      result += str[i++];
    }
  }
  return QCString(result.c_str());
}

// Makes the form that removeAnonymousScopes() and replaceAnonymousScopes() recognise. The id must
// not be negative: in "@-1" no digit follows the "@", so they would leave it in the name.
QCString generateMarker(int id)
{
  QCString result;
  result.sprintf("@%d", id);
  return result;
}

// The longest matching prefix wins, whatever the order of the list: with "/src/" and "/src/lib/",
// the path "/src/lib/a.h" becomes "a.h". The comparison ignores case and knows nothing of path
// steps, so a prefix without its final slash leaves that slash on the result.
QCString stripFromPath(const QCString &path, QStrList &l)
{
  uint bestLen = 0;
  for (const QCString &prefix : l)
  {
    uint pl = prefix.length();
    if (pl > bestLen && path.length() >= pl && qstrnicmp(path.data(), prefix.data(), pl) == 0)
    {
      bestLen = pl;
    }
  }
  return bestLen > 0 ? path.right(path.length() - bestLen) : path;
}

int guessSection(const char *name)
{
  static const char *const sourceEnds[] = {".c",  ".cc", ".cxx", ".cpp", ".c++", ".java", ".m",
                                           ".mm", ".ii", ".ixx", ".ipp", ".i++", ".inl", ".xml"};
  static const char *const headerEnds[] = {".h",   ".hh",  ".hxx", ".hpp",
                                           ".h++", ".idl", ".ddl", ".pidl"};
  // Lower-casing first lets "Foo.CPP" match ".cpp"; the tables must therefore stay in lower case.
  // A name that matches neither table gives 0.
  QCString n = QCString(name).lower();
  for (const char *e : sourceEnds)
    if (endsWith(n, e)) return kSourceSection;
  for (const char *e : headerEnds)
    if (endsWith(n, e)) return kHeaderSection;
  return 0;
}

// Turns CR LF and a lone CR into LF, in place, and returns the new length: the 6 bytes "a\r\nb\rc"
// become the 5 bytes "a\nb\nc". No terminator is written, so the caller must use the returned
// length.
int filterCRLF(char *buf, int len)
{
  if (len <= 0) return 0;
  // Most texts hold neither carriage returns nor NUL bytes: find the first one with memchr and
  // start copying there, so the common case is two fast scans and no writes.
  const char *cr = static_cast<const char *>(memchr(buf, '\r', (size_t)len));
  const char *nul = static_cast<const char *>(memchr(buf, '\0', (size_t)len));
  const char *first = cr && (!nul || cr < nul) ? cr : nul;
  if (first == nullptr) return len;
  // Each step reads at least one byte and writes exactly one, so dest cannot overtake src and
  // overwrite unread input.
  int src = (int)(first - buf), dest = src;
  while (src < len)
  {
    char c = buf[src++];
    if (c == '\r')
    {
      buf[dest++] = '\n';
      if (src < len && buf[src] == '\n') src++;
    }
    else if (c == '\0' && src < len - 1)
    {
      buf[dest++] = ' '; // an inner NUL would end the text early
    }
    else
    {
      buf[dest++] = c;
    }
  }
  return dest;
}

namespace
{
// The same few user patterns are tried against every input file: compile each once
// (main thread only, like the file collection and input reading that call these).
const QRegExp &wildcardFor(const QCString &pattern, bool caseSensitive)
{
  // One cache per case mode, as the same pattern text compiles differently in each. The returned
  // reference stays valid when later patterns are added, because unordered_map does not move its
  // elements on a rehash.
  static std::unordered_map<std::string, QRegExp> cache[2];
  auto &m = cache[caseSensitive ? 1 : 0];
  auto it = m.find(pattern.str());
  if (it == m.end()) it = m.emplace(pattern.str(), QRegExp(pattern, caseSensitive, true)).first;
  return it->second;
}
} // namespace

// Entries have the form pattern=command and the first match wins. The found flag tells a matching
// entry with an empty command from no match at all.
QCString getFilterFromList(const char *name, const QStrList &filterList, bool &found)
{
  found = false;
  for (const QCString &entry : filterList)
  {
    // Splitting at the first '=' lets the command hold more of them, but a pattern cannot contain
    // one.
    int i = entry.find('=');
    if (i == -1) continue;
    const QRegExp &re = wildcardFor(entry.left((uint)i), portable_fileSystemIsCaseSensitive());
    if (re.exactMatch(name ? name : ""))
    {
      found = true;
      // The command is a shell command line, like INPUT_FILTER: quoting it as a whole would
      // turn "sed -e s/a/b/" into the name of a program that does not exist.
      return entry.mid((uint)i + 1);
    }
  }
  return QCString("");
}

// A pattern may match the bare name, the path as given or the absolute path. Text from '=' on is
// ignored, so lists of pattern=command entries work here too. Unlike getFilterFromList(), matching
// is case sensitive on every file system.
bool patternMatch(const QFileInfo &fi, const QStrList *patList)
{
  if (patList == nullptr) return false;
  QCString fn = fi.fileName();
  QCString fp = fi.filePath();
  QCString afp = fi.absFilePath();
  for (const QCString &entry : *patList)
  {
    if (entry.isEmpty()) continue;
    int i = entry.find('=');
    QCString pattern = i == -1 ? entry : entry.left((uint)i);
    const QRegExp &re = wildcardFor(pattern, true);
    if (re.exactMatch(fn.data() ? fn.data() : "") || re.exactMatch(fp.data() ? fp.data() : "") ||
        re.exactMatch(afp.data() ? afp.data() : ""))
    {
      return true;
    }
  }
  return false;
}

QCString yearToString()
{
  time_t now = time(nullptr);
  struct tm tmv;
  // Fills the caller's own struct, where localtime() would share a static one between threads.
  localtime_r(&now, &tmv);
  QCString result;
  result.sprintf("%d", tmv.tm_year + 1900);
  return result;
}

// Removes the configured HTML extension and no other: if that is ".html", "a.cpp.html" becomes
// "a.cpp" and "a.cpp" stays.
QCString stripExtension(const char *fName)
{
  QCString result = fName;
  const QCString &ext = Quorvex::htmlFileExtension;
  if (!ext.isEmpty() && endsWith(result, ext.data()))
  {
    result = result.left(result.length() - ext.length());
  }
  return result;
}

QCString fileExtension(const char *path)
{
  QCString p = path;
  int slash = p.findRev('/');
  int dot = p.findRev('.');
  // The result includes the dot, as ".gz" for "a.tar.gz". A dot before the last slash belongs to a
  // directory, so "dir.d/file" gives a null string; so does a name with neither, where both
  // positions are -1.
  return dot > slash ? p.mid((uint)dot) : QCString();
}

QCString stripPath(const char *s)
{
  QCString result = s;
  int i = result.findRev('/');
  if (i != -1) result = result.mid((uint)i + 1);
  // The second cut works on what the first left, so a path mixing both separators also ends up as
  // its last step.
  i = result.findRev('\\');
  if (i != -1) result = result.mid((uint)i + 1);
  return result;
}

namespace
{
// Calls f(start, length) for every word of s until it returns true; the start of that word.
template <class F> int findWord(const QCString &s, F f)
{
  // Words are maximal runs of isWordChar() characters, so f sees whole words and not parts of
  // them. The result is -1 when f accepts none.
  const char *str = s.data();
  int len = (int)s.length();
  int i = 0;
  while (i < len)
  {
    if (!isWordChar(str[i]))
    {
      i++;
      continue;
    }
    int start = i;
    while (i < len && isWordChar(str[i])) i++;
    if (f(start, i - start)) return start;
  }
  return -1;
}
} // namespace

bool containsWord(const QCString &s, const QCString &word)
{
  if (word.isEmpty()) return false;
  uint wl = word.length();
  // Comparing lengths first keeps "in" from matching the start of "inline".
  return findWord(s, [&](int start, int l)
                  { return (uint)l == wl && strncmp(s.data() + start, word.data(), wl) == 0; }) >= 0;
}

// Removes the first whole-word occurrence and returns whether there was one.
bool findAndRemoveWord(QCString &s, const QCString &word)
{
  if (word.isEmpty()) return false;
  int wl = (int)word.length();
  int pos = findWord(s, [&](int start, int l)
                     { return l == wl && strncmp(s.data() + start, word.data(), (size_t)wl) == 0; });
  if (pos < 0) return false;
  // One neighbouring blank goes with the word, preferably the one before it, so that no double
  // blank remains: removing "inline" from "static inline f" leaves "static f". At the start of the
  // text the blank after the word goes instead.
  if (pos > 0 && isSpace(s.at((uint)pos - 1)))
  {
    s.remove((uint)pos - 1, (uint)wl + 1);
  }
  else if (pos + wl < (int)s.length() && isSpace(s.at((uint)(pos + wl))))
  {
    s.remove((uint)pos, (uint)wl + 1);
  }
  else
  {
    s.remove((uint)pos, (uint)wl);
  }
  return true;
}

// Cuts whole blank lines and keeps the indentation of the first text line: "\n\n  a\nb\n\n"
// becomes "  a\nb". docLine grows by the number of leading lines dropped, here 2, so that it still
// names the line where the text starts.
QCString stripLeadingAndTrailingEmptyLines(const QCString &s, int &docLine)
{
  if (s.isNull()) return QCString();
  const char *str = s.data();
  int len = (int)s.length();
  auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  int start = -1, end = -1;
  for (int b = 0; b < len && isBlank(str[b]); b++)
  {
    if (str[b] == '\n')
    {
      start = b + 1;
      docLine++;
    }
  }
  for (int e = len - 1; e >= 0 && isBlank(str[e]); e--)
  {
    // The scan runs leftwards, so end finishes at the first line feed after the last text, and
    // that line feed is cut as well.
    if (str[e] == '\n') end = e;
  }
  if (start == -1 && end == -1) return s;
  if (start == -1) start = 0;
  if (end == -1) end = len;
  // In a text of blank lines the two scans cross; "\n\n" gives start 2 and end 0.
  if (start >= end) return QCString();
  return s.mid((uint)start, (uint)(end - start));
}

// An empty ref means a local target and gives relPath; a ref with no known destination gives a
// null string. With href the bare location is returned, otherwise a complete attribute holding ref
// and location, with a trailing blank so that another attribute can follow.
QCString externalRef(const QCString &relPath, const QCString &ref, bool href)
{
  if (ref.isEmpty()) return relPath;
  const QCString *dest = Quorvex::tagDestinationDict.find(ref.data());
  if (dest == nullptr) return QCString();
  QCString result = *dest;
  // A destination starting with '.' is relative, so it must first be led back from the current
  // page through relPath.
  if (!relPath.isEmpty() && !result.isEmpty() && result.at(0) == '.') result.prepend(relPath);
  // Tests the stored destination, so an empty one stays empty and does not turn into the root "/".
  if (!dest->isEmpty() && !endsWith(*dest, "/")) result += "/";
  if (!href)
  {
    // Tag files come from other projects: neither name may break out of the attribute.
    QCString attr = "quorvex=\"";
    attr += convertToHtml(ref, false);
    attr += ":";
    attr += convertToHtml(result, false);
    attr += "\" ";
    return attr;
  }
  return result;
}

// Returns the lines between the two lines that hold the marker, without those lines: "x
// [a]\nfoo\ny [a]\n" with "[a]" gives "foo\n". A marker that occurs fewer than two times gives an
// empty string.
QCString extractBlock(const QCString text, const QCString marker)
{
  if (text.isEmpty() || marker.isEmpty()) return QCString("");
  int m1 = text.find(marker);
  if (m1 == -1) return QCString("");
  int m2 = text.find(marker, m1 + (int)marker.length());
  if (m2 == -1) return QCString("");
  int firstLineEnd = text.find('\n', m1);
  if (firstLineEnd == -1)
  {
    // Both markers on a last line without a line feed: that whole line.
    int lineStart = m1 > 0 ? text.findRev('\n', m1 - 1) + 1 : 0;
    return text.mid((uint)lineStart);
  }
  int start = firstLineEnd + 1;
  // With both markers on the first line, or no line feed after the second, the block runs from
  // start to the end of the text.
  if (m2 < start || text.find('\n', m2) == -1) return text.mid((uint)start);
  int secondLineStart = text.findRev('\n', m2) + 1;
  // The marker lines are adjacent, so nothing lies between them.
  if (secondLineStart <= start) return QCString("");
  return text.mid((uint)start, (uint)(secondLineStart - start));
}

QCString langToString(SrcLangExt lang)
{
  switch (lang)
  {
  case SrcLangExt_Unknown: return "Unknown";
  case SrcLangExt_IDL: return "IDL";
  case SrcLangExt_Java: return "Java";
  case SrcLangExt_CSharp: return "C#";
  case SrcLangExt_D: return "D";
  case SrcLangExt_PHP: return "PHP";
  case SrcLangExt_ObjC: return "Objective-C";
  case SrcLangExt_Cpp: return "C++";
  case SrcLangExt_JS: return "Javascript";
  case SrcLangExt_Python: return "Python";
  case SrcLangExt_Fortran: return "Fortran";
  case SrcLangExt_VHDL: return "VHDL";
  case SrcLangExt_XML: return "XML";
  case SrcLangExt_Tcl: return "Tcl";
  case SrcLangExt_Markdown: return "Markdown";
  }
  // Reached for a value outside the enumerators; with no default label above, compilers can warn
  // when a new language has no case.
  return "Unknown";
}

QCString getLanguageSpecificSeparator(SrcLangExt lang, bool classScope)
{
  if (lang == SrcLangExt_Java || lang == SrcLangExt_CSharp || lang == SrcLangExt_VHDL ||
      lang == SrcLangExt_Python)
  {
    return ".";
  }
  // PHP joins namespaces with a backslash but class members with "::", which is why the caller has
  // to say which scope it means.
  if (lang == SrcLangExt_PHP && !classScope) return "\\";
  return "::";
}

QCString dottedForLanguage(const QCString &name, SrcLangExt lang)
{
  // Asks for the class separator, so PHP names come back unchanged, while "a::b" becomes "a.b" for
  // Java.
  return getLanguageSpecificSeparator(lang, true) == "." ? substitute(name, "::", ".") : name;
}

void stackTrace() {}

const char *Grouping::getGroupPriName(GroupPri_t p)
{
  // GROUPING_LOWEST, GROUPING_AUTO_HIGHEST and GROUPING_HIGHEST share values with the enumerators
  // below; giving them cases too would not compile.
  switch (p)
  {
  case GROUPING_AUTO_WEAK: return "@weakgroup";
  case GROUPING_AUTO_ADD: return "@addtogroup";
  case GROUPING_AUTO_DEF: return "@defgroup";
  case GROUPING_INGROUP: return "@ingroup";
  }
  return "???";
}

Grouping::GroupPri_t groupDocGroupingPri(bool isGroupDocSection, int groupDocType)
{
  // GROUPING_LOWEST equals GROUPING_AUTO_WEAK, so the result alone does not tell such an entry
  // from one of type 2.
  if (!isGroupDocSection) return Grouping::GROUPING_LOWEST;
  switch (groupDocType)
  {
  case 0: return Grouping::GROUPING_AUTO_DEF;
  case 1: return Grouping::GROUPING_AUTO_ADD;
  case 2: return Grouping::GROUPING_AUTO_WEAK;
  }
  return Grouping::GROUPING_LOWEST;
}

const char *groupDocCommand(int groupDocType)
{
  switch (groupDocType)
  {
  case 0: return "\\defgroup";
  case 1: return "\\addtogroup";
  case 2: return "\\weakgroup";
  }
  return "unknown group command";
}

// Decides from the text before at whether a slash there can open a regular expression or must be a
// division. The character at at is not read, and begin bounds the backward scan.
bool jsRegexMayStartAt(const char *begin, const char *at)
{
  const char *p = at;
  while (p > begin && (p[-1] == ' ' || p[-1] == '\t' || p[-1] == '\r' || p[-1] == '\n')) p--;
  if (p == begin) return true;
  char c = p[-1];
  // After a name or value a slash divides, as in "a / b"; after one of these keywords an operand
  // must follow, as in "return /x/".
  if (isIdChar(c))
  {
    const char *end = p;
    while (p > begin && isIdChar(p[-1])) p--;
    QCString word(p, (uint)(end - p));
    return word == "return" || word == "typeof" || word == "case" || word == "throw" ||
           word == "in" || word == "of" || word == "delete" || word == "void" || word == "new";
  }
  // After an operator or opening bracket an operand is due, so "x=/a/" gives true. A ")" or "]"
  // ends a value and is not in the list, so "(a+b)/2" gives false.
  return strchr("(,=:[!&|?{};~+-*%<>^", c) != nullptr;
}
