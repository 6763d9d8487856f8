/*
 * Keeps the state shared by the Tcl lexer and command handlers and supplies the operations they
 * build on. Handlers resolve a written name into namespace and last part, then fetch the entry
 * that owns it, which is created under tcl.entry_main on first use, so that root must be set
 * beforehand. New entries are recorded in tcl.entry until the final cleanup, which deletes those
 * that never got a parent. The list functions cut argument lists into elements without
 * substituting anything.
 */
#include "tclscannerhelpers.h"

#include <cstring>
#include <string>
#include <vector>

#include "commentscan.h"
#include "entry.h"
#include "srclangext.h"

TclScannerState tcl;

namespace
{
// An empty QCString may hold a null pointer, which std::string must not be built from, so it maps
// to the empty key.
std::string key(const QCString &s)
{
  return s.isEmpty() ? std::string() : std::string(s.data(), s.length());
}

bool isTclSpace(char c)
{
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
} // namespace

// The scan stack must not be empty: back() on an empty container is undefined.
tcl_scan &tcl_top()
{
  return *tcl.scan.back();
}

// The raw pointer is also listed in tcl.entry, so an entry that is never attached to a parent can
// still be freed by tcl_free_unattached().
Entry *tcl_entry_new()
{
  Entry *e = new Entry;
  e->section = Entry::EMPTY_SEC;
  e->name = "";
  e->brief = "";
  e->protection = Public;
  e->fileName = tcl.file_name;
  e->lang = SrcLangExt_Tcl;
  initGroupInfo(e);
  tcl.entry.push_back(e);
  return e;
}

// Entries with a parent survive, as they belong to it. Pointers to parentless ones must not be
// used after this call.
void tcl_free_unattached()
{
  // Collect first: freeing an entry frees its sub-entries, which are in the list too.
  std::vector<Entry *> loose;
  for (Entry *e : tcl.entry)
  {
    if (e->parent() == nullptr) loose.push_back(e);
  }
  tcl.entry.clear();
  for (Entry *e : loose)
    delete e;
}

void tcl_protection(Entry *e)
{
  // Entries start public; one that no comment made protected or private takes the protection
  // in force ("private method ...", a private block, a private section).
  if (e->protection != Protected && e->protection != Private) e->protection = tcl.protection;
  if (e->protection != Protected && e->protection != Private) e->protection = Public;
}

// Splits at the last "::" after qualifying the name. With ns0 "a" and name0 "b::c", full is
// "a::b::c", i is 4, and the results are "a::b" and "c". A leading "::" makes ns0 irrelevant, and
// a trailing one leaves the name empty.
void tcl_name(const QCString &ns0, const QCString &name0, QCString &ns, QCString &name)
{
  QCString full;
  if (name0.left(2) == "::")
    full = name0.mid(2);
  else if (!ns0.isEmpty() && ns0 != " ")
    full = ns0 + "::" + name0;
  else
    full = name0;
  int i = full.findRev("::");
  if (i == -1)
  {
    ns = "";
    name = full;
  }
  else
  {
    ns = full.left((uint)i);
    name = full.mid((uint)i + 2);
  }
  if (name.isNull()) name = "";
}

QCString tcl_namespace_command(const QCString &ns)
{
  QCString outer, last;
  tcl_name("", ns, outer, last);
  return last;
}

QCString tcl_unquoted(const QCString &word)
{
  // The length check keeps a lone quote from counting as both opening and closing.
  uint n = word.length();
  if (n >= 2 && ((word.at(0) == '{' && word.at(n - 1) == '}') ||
                 (word.at(0) == '"' && word.at(n - 1) == '"')))
    return word.mid(1, n - 2);
  return word;
}

bool tcl_name_known(const QCString &name)
{
  return name.find('$') == -1 && name.find('[') == -1;
}

// Returns null for a name made at run time, so callers must check. The global namespace has an
// empty name but is stored under the key "::".
Entry *tcl_entry_namespace(QCString ns)
{
  if (!tcl_name_known(ns)) return nullptr;
  std::string k = ns.isEmpty() ? std::string("::") : key(ns);
  auto it = tcl.ns.find(k);
  if (it != tcl.ns.end()) return it->second;
  Entry *e = tcl_entry_new();
  e->section = Entry::NAMESPACE_SEC;
  e->name = ns;
  tcl.entry_main->addSubEntry(e);
  tcl.ns[k] = e;
  return e;
}

Entry *tcl_entry_class(QCString cl)
{
  // Unlike a namespace, an empty class name has no entry.
  if (cl.isEmpty() || !tcl_name_known(cl)) return nullptr;
  auto it = tcl.cl.find(key(cl));
  if (it != tcl.cl.end()) return it->second;
  Entry *e = tcl_entry_new();
  e->section = Entry::CLASS_SEC;
  e->name = cl;
  tcl.entry_main->addSubEntry(e);
  tcl.cl[key(cl)] = e;
  return e;
}

// --- Tcl lists

int TclFindElement(const char *list, int length, const char **elementPtr, const char **nextPtr,
                   int *sizePtr, int *bracePtr)
{
  const char *p = list;
  const char *limit = list + (length > 0 ? length : 0);
  while (p < limit && isTclSpace(*p))
    p++;
  if (p == limit)
  {
    *elementPtr = *nextPtr = p;
    if (sizePtr) *sizePtr = 0;
    if (bracePtr) *bracePtr = 0;
    return 0;
  }
  int openBraces = 0;
  bool inQuotes = false;
  if (*p == '{')
  {
    openBraces = 1;
    p++;
  }
  else if (*p == '"')
  {
    inQuotes = true;
    p++;
  }
  const char *elemStart = p;
  if (bracePtr) *bracePtr = openBraces;
  // A negative size means that the element's end has not been found yet.
  int size = -1;
  while (p < limit && size < 0)
  {
    switch (*p)
    {
    case '{':
      // Braces nest only in an element that began with one; in a bare or quoted word they are
      // ordinary characters.
      if (openBraces != 0) openBraces++;
      break;
    case '}':
      if (openBraces > 1)
        openBraces--;
      else if (openBraces == 1)
      {
        size = (int)(p - elemStart);
        p++;
        if (p < limit && !isTclSpace(*p)) return 1; // "{a}b"
        continue;
      }
      break;
    case '\\':
      // Skipping it keeps an escaped brace, quote or space from ending the element. The backslash
      // stays in the result.
      if (p + 1 < limit) p++; // the next character is ordinary
      break;
    case '"':
      if (inQuotes)
      {
        size = (int)(p - elemStart);
        p++;
        if (p < limit && !isTclSpace(*p)) return 1; // "\"a\"b"
        continue;
      }
      break;
    default:
      if (isTclSpace(*p) && openBraces == 0 && !inQuotes)
      {
        size = (int)(p - elemStart);
        continue;
      }
      break;
    }
    p++;
  }
  if (size < 0)
  {
    // A bare word may end with the text, but an unclosed brace or quote makes the list malformed.
    if (openBraces != 0 || inQuotes) return 1;
    size = (int)(p - elemStart);
  }
  while (p < limit && isTclSpace(*p))
    p++;
  *elementPtr = elemStart;
  *nextPtr = p;
  if (sizePtr) *sizePtr = size;
  return 0;
}

// Returns 0 on success, or 1 with no elements if the list is malformed.
int Tcl_SplitList(const char *text, std::vector<QCString> &elements)
{
  elements.clear();
  if (!text) text = "";
  size_t length = strlen(text);
  // one slot per element that white space can separate, and one for the end
  size_t slots = 2;
  for (size_t i = 0; i < length; i++)
  {
    if (isTclSpace(text[i]) && (i == 0 || !isTclSpace(text[i - 1]))) slots++;
  }
  const char *p = text;
  const char *limit = text + length;
  while (p < limit)
  {
    const char *element = nullptr;
    const char *next = nullptr;
    int size = 0;
    if (TclFindElement(p, (int)(limit - p), &element, &next, &size, nullptr) != 0 ||
        (element < limit && elements.size() + 1 >= slots))
    {
      elements.clear();
      return 1;
    }
    p = next;
    // Only white space was left. An empty element such as "{}" starts before the limit, so it is
    // kept.
    if (element >= limit) break;
    elements.emplace_back(std::string(element, (size_t)size));
  }
  return 0;
}

// Strips one outer layer from str itself, so the caller's string changes. "{a {b 1}}" becomes "a
// {b 1}" and yields "a" and "b 1"; splitting the latter again gives name and default. A malformed
// list yields the whole text as one element.
void tcl_split_list(QCString &str, std::vector<QCString> &list)
{
  list.clear();
  uint len = str.length();
  if (len >= 2 && ((str.at(0) == '{' && str.at(len - 1) == '}') ||
                   (str.at(0) == '"' && str.at(len - 1) == '"')))
  {
    str = str.mid(1, len - 2);
  }
  std::vector<QCString> elements;
  if (Tcl_SplitList(str.isEmpty() ? "" : str.data(), elements) != 0)
  {
    list.push_back(str.isNull() ? QCString("") : str);
    return;
  }
  list = std::move(elements);
}
