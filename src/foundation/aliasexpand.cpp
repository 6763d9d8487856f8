// Expansion of the alias commands of ALIASES in comment text.

#include "aliasexpand.h"

#include <string>
#include <unordered_set>
#include <vector>

#include "quorvex.h"
#include "textescape.h"

namespace
{

// Alias keys whose expansion is in progress on the current path; stops self-reference.
std::unordered_set<std::string> &aliasesProcessed()
{
  static std::unordered_set<std::string> set;
  return set;
}

inline bool isIdStart(char c)
{
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
inline bool isIdChar(char c) { return isIdStart(c) || (c >= '0' && c <= '9'); }
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Finds the next command (a backslash or at-sign, then an identifier) at or after \a from.
bool findCommand(const char *s, int len, int from, int &index, int &length)
{
  for (int i = from; i + 1 < len; i++)
  {
    if ((s[i] == '\\' || s[i] == '@') && isIdStart(s[i + 1]))
    {
      int e = i + 2;
      while (e < len && isIdChar(s[e])) e++;
      index = i;
      length = e - i;
      return true;
    }
  }
  return false;
}

// A comma separates arguments unless a backslash comes right before it.
inline bool isSeparatingComma(const char *s, int i) { return s[i] == ',' && (i == 0 || s[i - 1] != '\\'); }

// The decimal number after a marker's backslash; very long numbers saturate (no such argument).
int markerNumber(const char *digits, int count)
{
  int n = 0;
  for (int i = 0; i < count; i++)
  {
    if (n > 100000000) return n;
    n = n * 10 + (digits[i] - '0');
  }
  return n;
}

struct Marker
{
  int pos;
  int number;
  int size;
};

} // namespace

QCString expandAlias(const QCString &aliasName, const QCString &aliasValue)
{
  aliasesProcessed().clear();
  aliasesProcessed().insert(aliasName.str());
  return expandAliasRec(aliasValue);
}

QCString resolveAliasCmd(const QCString &aliasCmd)
{
  aliasesProcessed().clear();
  return expandAliasRec(aliasCmd);
}

QCString expandAliasRec(const QCString &s)
{
  const char *str = s.data();
  int len = (int)s.length();
  std::string result;
  int p = 0, i = 0, l = 0;
  while (findCommand(str, len, p, i, l))
  {
    result.append(str + p, (size_t)(i - p));
    QCString args = extractAliasArgs(s, i + l);
    bool hasArgs = !args.isEmpty(); // "{}" counts as no arguments
    int argsLen = (int)args.length();
    QCString name(std::string(str + i + 1, (size_t)(l - 1)));
    QCString key = name;
    int numArgs = 0;
    if (hasArgs)
    {
      numArgs = countAliasArguments(args);
      key += QCString().sprintf("{%d}", numArgs);
    }
    const QCString *aliasText = Quorvex::aliasDict.find(key);
    if (aliasText == nullptr && numArgs > 1)
    {
      // Let a one-argument alias take the whole text, commas and all.
      QCString oneArgKey = name + "{1}";
      aliasText = Quorvex::aliasDict.find(oneArgKey);
      if (aliasText)
      {
        key = oneArgKey;
        args = escapeCommas(args);
      }
    }
    if (aliasText == nullptr || aliasesProcessed().count(key.str()))
    {
      // Not expanded: copy the command; any argument text is scanned as ordinary text.
      result.append(str + i, (size_t)l);
      p = i + l;
      continue;
    }
    aliasesProcessed().insert(key.str());
    QCString value = *aliasText;
    if (hasArgs) value = replaceAliasArguments(value, args);
    QCString expanded = expandAliasRec(value);
    if (!expanded.isEmpty()) result.append(expanded.data());
    aliasesProcessed().erase(key.str());
    p = i + l;
    if (hasArgs) p += argsLen + 2;
  }
  if (p < len) result.append(str + p, (size_t)(len - p));
  return QCString(result.c_str());
}

QCString extractAliasArgs(const QCString &args, int pos)
{
  int len = (int)args.length();
  if (pos < 0 || pos >= len || args.at((uint)pos) != '{') return QCString();
  const char *s = args.data();
  int braceCount = 0;
  bool afterBackslash = false;
  for (int i = pos; i < len; i++)
  {
    char c = s[i];
    if (afterBackslash)
    {
      // The escaped character is skipped and escapes nothing itself.
      afterBackslash = false;
      continue;
    }
    if (c == '\\')
    {
      afterBackslash = true;
    }
    else if (c == '{')
    {
      braceCount++;
    }
    else if (c == '}')
    {
      braceCount--;
      if (braceCount == 0) return args.mid((uint)pos + 1, (uint)(i - pos - 1));
    }
  }
  return QCString();
}

int countAliasArguments(const QCString &argList)
{
  const char *s = argList.data();
  int len = (int)argList.length();
  int count = 1;
  for (int i = 0; i < len; i++)
  {
    if (isSeparatingComma(s, i)) count++;
  }
  return count;
}

QCString replaceAliasArguments(const QCString &aliasValue, const QCString &argList)
{
  // Split at the separating commas; escaping backslashes stay in the arguments.
  std::vector<QCString> args;
  const char *a = argList.data();
  int alen = (int)argList.length();
  int start = 0;
  for (int i = 0; i < alen; i++)
  {
    if (isSeparatingComma(a, i))
    {
      args.push_back(argList.mid((uint)start, (uint)(i - start)));
      start = i + 1;
    }
  }
  if (start < alen) args.push_back(argList.mid((uint)start));

  // Find the \N markers.
  std::vector<Marker> markers;
  const char *v = aliasValue.data();
  int vlen = (int)aliasValue.length();
  int markerStart = -1;
  for (int i = 0; i < vlen; i++)
  {
    char c = v[i];
    if (markerStart < 0)
    {
      if (c == '\\') markerStart = i;
    }
    else if (!isDigit(c))
    {
      // This character ends the marker and does not start a new one, even a backslash.
      if (i - markerStart > 1) markers.push_back({markerStart, markerNumber(v + markerStart + 1, i - markerStart - 1), i - markerStart});
      markerStart = -1;
    }
  }
  if (markerStart >= 0 && vlen - markerStart > 1)
  {
    markers.push_back({markerStart, markerNumber(v + markerStart + 1, vlen - markerStart - 1),
                       vlen - markerStart});
  }

  std::string result;
  int p = 0;
  for (const Marker &m : markers)
  {
    result.append(v + p, (size_t)(m.pos - p));
    if (m.number > 0 && m.number <= (int)args.size())
    {
      const QCString &arg = args[(size_t)m.number - 1];
      if (!arg.isEmpty()) result.append(arg.data());
    }
    p = m.pos + m.size;
  }
  if (p < vlen) result.append(v + p, (size_t)(vlen - p));

  QCString text = result.c_str();
  text = substitute(text, "\\{", "{");
  text = substitute(text, "\\}", "}");
  text = substitute(text, "\\,", ",");
  return expandAliasRec(text);
}

QCString escapeCommas(const QCString &s)
{
  const char *str = s.data();
  int len = (int)s.length();
  std::string result;
  for (int i = 0; i < len; i++)
  {
    if (isSeparatingComma(str, i)) result += '\\';
    result += str[i];
  }
  return QCString(result.c_str());
}
