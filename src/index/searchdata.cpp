// The data of the search that runs in the browser alone: per category and first byte of the
// names a results page and a data script in HTML_OUTPUT/search, the table of which pages exist
// in search.js, and the category menu of the search box.

#include "searchdata.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "classdef.h"
#include "collections.h"
#include "config.h"
#include "filedef.h"
#include "filename.h"
#include "ftextstream.h"
#include "groupdef.h"
#include "index.h"
#include "memberdef.h"
#include "membername.h"
#include "message.h"
#include "namehelpers.h"
#include "namespacedef.h"
#include "pagedef.h"
#include "qfile.h"
#include "quorvex.h"
#include "resourcedata.h"
#include "searchindex.h"
#include "textescape.h"
#include "translator.h"
#include "version.h"

namespace
{

// This count, the names below, the Category values and the labels in writeSearchCategories go
// together by position. A new category has to be added to all of them at the same place.
const int kCategories = 15;

const char *g_searchIndexName[kCategories] = {"all",        "classes",    "namespaces", "files",
                                              "functions",  "variables",  "typedefs",   "enums",
                                              "enumvalues", "properties", "events",     "related",
                                              "defines",    "groups",     "pages"};

/** The symbols of one category and first byte, grouped by name regardless of case. */
class SearchIndexList
{
public:
  // Names that differ just in case share one list: "Open" and "open" both have the key "open" and
  // become one entry with two results. The map holds positions in m_lists, which stay valid while
  // lists are added at the end.
  void append(Definition *d)
  {
    std::string key = d->name().lower().data() ? d->name().lower().data() : "";
    auto it = m_byKey.find(key);
    if (it == m_byKey.end())
    {
      it = m_byKey.emplace(key, m_lists.size()).first;
      m_lists.emplace_back();
    }
    m_lists[it->second].push_back(d);
  }
  bool isEmpty() const { return m_lists.empty(); }
  void sort()
  {
    // Each list got its first element when it was created, so front() exists. The sort is stable,
    // so lists whose first names compare equal keep the order in which they were filed.
    std::stable_sort(m_lists.begin(), m_lists.end(),
                     [](const std::vector<Definition *> &a, const std::vector<Definition *> &b)
                     { return qstricmp(a.front()->localName(), b.front()->localName()) < 0; });
    m_byKey.clear(); // positions changed; nothing is appended after sorting
  }
  const std::vector<std::vector<Definition *>> &lists() const { return m_lists; }

private:
  std::unordered_map<std::string, size_t> m_byKey;
  std::vector<std::vector<Definition *>> m_lists;
};

// One list per category and first byte, 15 times 256 in all. Nothing in this code empties the
// lists or the counts, so symbols collected twice would appear twice.
SearchIndexList g_searchIndexSymbols[kCategories][256];
// Counts definitions, not distinct names. Zero means that the category is left out of the tables
// in search.js and of the menu, which keeps the numbering of the two alike.
int g_searchIndexCount[kCategories];

enum Category
{
  CatAll,
  CatClasses,
  CatNamespaces,
  CatFiles,
  CatFunctions,
  CatVariables,
  CatTypedefs,
  CatEnums,
  CatEnumValues,
  CatProperties,
  CatEvents,
  CatRelated,
  CatDefines,
  CatGroups,
  CatPages
};

// Neither index is checked: cat must be a Category value and letter a byte from 0 to 255, as
// letterOf returns it.
void file(int cat, int letter, Definition *d)
{
  g_searchIndexSymbols[cat][letter].append(d);
  g_searchIndexCount[cat]++;
}

// Folds ASCII capitals, so "Queue" and "queue" both give 0x71. The unsigned type keeps bytes from
// 0x80 up positive, as they are used as array positions. An empty name gives 0.
int letterOf(const QCString &s)
{
  unsigned char c = s.isEmpty() ? 0 : (unsigned char)s.at(0);
  if (c >= 'A' && c <= 'Z') c = (unsigned char)(c - 'A' + 'a');
  return c;
}

// Expects the result of letterOf: capitals are not in the ranges because they have been folded
// already. The 0 of an empty name is refused; bytes from 0x80 up pass, so names starting with a
// UTF-8 multibyte character are kept.
bool isIdStart(int c)
{
  return c == '_' || c >= 0x80 || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool isHiddenFriend(MemberDef *md)
{
  // Read once, at the first call; the configuration must be complete by then.
  static bool hideFriends = Config_getBool("HIDE_FRIEND_COMPOUNDS");
  if (!hideFriends) return false;
  QCString type = md->typeString();
  return type == "friend class" || type == "friend struct" || type == "friend union";
}

/** Escapes \a s for the inside of a single-quoted script string. */
QCString scriptEscape(const QCString &s)
{
  // built in one buffer: appending to a QCString byte by byte measures and grows it each time
  std::string r;
  r.reserve(s.length() + 8);
  // One pass over the input, so the backslashes it adds are not escaped again: it's becomes it\'s.
  // Bytes of multibyte characters are copied unchanged.
  for (const char *p = s.data(); p && *p; p++)
  {
    switch (*p)
    {
    case '\\':
      r += "\\\\";
      break;
    case '\'':
      r += "\\'";
      break;
    case '\n':
      r += "\\n";
      break;
    case '\r':
      r += "\\r";
      break;
    default:
      r += *p;
      break;
    }
  }
  return QCString(r.c_str());
}

/** Text shown as HTML inside a script string: XML escaping first, then the script's. */
QCString shownText(const QCString &s)
{
  return scriptEscape(convertToXML(s.data()));
}

} // namespace

// A member is filed under "all" and under the first kind that matches, so the order of the tests
// decides for members that answer to several. Unlike the other symbols, members are not held to
// isIdStart: a name such as "~Foo" is filed at byte 0x7e.
void addMemberToSearchIndex(MemberDef *md)
{
  if (!md->isLinkable()) return;
  ClassDef *cd = md->getClassDef();
  GroupDef *gd = md->getGroupDef();
  NamespaceDef *nd = md->getNamespaceDef();
  FileDef *fd = md->getFileDef();
  QCString n = md->name();
  // A member of a linkable class or group is handled here even if it also has a namespace or file.
  // Members of a class that has a template master do not qualify through that class.
  if ((cd && cd->isLinkable() && cd->templateMaster() == nullptr) || (gd && gd->isLinkable()))
  {
    if (n.isEmpty()) return;
    int p = letterOf(n);
    // A hidden friend is kept out of "all" here, and its friendship alone does not bring it into
    // the related category below.
    bool hidden = md->isFriend() && isHiddenFriend(md);
    if (!hidden) file(CatAll, p, md);
    if (md->isFunction() || md->isSlot() || md->isSignal())
      file(CatFunctions, p, md);
    else if (md->isVariable())
      file(CatVariables, p, md);
    else if (md->isTypedef())
      file(CatTypedefs, p, md);
    else if (md->isEnumerate())
      file(CatEnums, p, md);
    else if (md->isEnumValue())
      file(CatEnumValues, p, md);
    else if (md->isProperty())
      file(CatProperties, p, md);
    else if (md->isEvent())
      file(CatEvents, p, md);
    else if (md->isRelated() || md->isForeign() || (md->isFriend() && !hidden))
      file(CatRelated, p, md);
  }
  else if ((nd && nd->isLinkable()) || (fd && fd->isLinkable()))
  {
    // An empty name has no first byte to be filed at, and its entry would have no text to show.
    if (n.isEmpty()) return;
    int p = letterOf(n);
    file(CatAll, p, md);
    if (md->isFunction())
      file(CatFunctions, p, md);
    else if (md->isVariable())
      file(CatVariables, p, md);
    else if (md->isTypedef())
      file(CatTypedefs, p, md);
    else if (md->isEnumerate())
      file(CatEnums, p, md);
    else if (md->isEnumValue())
      file(CatEnumValues, p, md);
    else if (md->isDefine())
      file(CatDefines, p, md);
  }
}

// The underscore is escaped too, so an underscore in the result can only begin an escape: "Get_X"
// gives "get_5fx" and "a<" gives "a_3c". Case is lost, so "Foo" and "foo" give the same id.
QCString searchId(const QCString &s)
{
  QCString r;
  for (const char *p = s.data(); p && *p; p++)
  {
    unsigned char c = (unsigned char)*p;
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'))
      r += (char)c;
    else if (c >= 'A' && c <= 'Z')
      r += (char)(c - 'A' + 'a');
    else
    {
      // Room for the underscore, two hexadecimal digits and the terminator; a byte needs no more
      // than two digits.
      char hex[4];
      snprintf(hex, sizeof(hex), "_%02x", c);
      r += hex;
    }
  }
  return r;
}

namespace
{

// Fills the tables from the global dictionaries, each of which may be null, and sorts at the end.
// Everything that writes pages or tables relies on this having run, and it must run once, since it
// adds to whatever is there.
void collect()
{
  if (Quorvex::classSDict)
    for (ClassDef *cd : *Quorvex::classSDict)
    {
      int p = letterOf(cd->localName());
      if (cd->isLinkable() && isIdStart(p))
      {
        file(CatAll, p, cd);
        file(CatClasses, p, cd);
      }
    }
  if (Quorvex::namespaceSDict)
    for (NamespaceDef *nd : *Quorvex::namespaceSDict)
    {
      int p = letterOf(nd->localName());
      if (nd->isLinkable() && isIdStart(p))
      {
        file(CatAll, p, nd);
        file(CatNamespaces, p, nd);
      }
    }
  if (Quorvex::inputNameList)
    for (FileName *fn : *Quorvex::inputNameList)
      for (FileDef *fd : *fn)
      {
        int p = letterOf(fd->name());
        if (fd->isLinkable() && isIdStart(p))
        {
          file(CatAll, p, fd);
          file(CatFiles, p, fd);
        }
      }
  for (MemberNameSDict *names : {Quorvex::memberNameSDict, Quorvex::functionNameSDict})
    if (names)
      for (MemberName *mn : *names)
        for (MemberDef *md : *mn)
          addMemberToSearchIndex(md);
  if (Quorvex::groupSDict)
    for (GroupDef *gd : *Quorvex::groupSDict)
    {
      // Groups and pages are filed by title, not by name, because searchName shows the title; the
      // byte must be that of the shown text for a results page to hold what its name promises.
      QCString title = gd->groupTitle();
      if (!gd->isLinkable() || title.isEmpty()) continue;
      int p = letterOf(title);
      if (!isIdStart(p)) continue;
      file(CatAll, p, gd);
      file(CatGroups, p, gd);
    }
  if (Quorvex::pageSDict)
    for (PageDef *pd : *Quorvex::pageSDict)
    {
      if (!pd->isLinkable() || pd->title().isEmpty()) continue;
      int p = letterOf(pd->title());
      if (!isIdStart(p)) continue;
      file(CatAll, p, pd);
      file(CatPages, p, pd);
    }
  // The main page is held in a variable of its own and is filed in addition to the page
  // dictionary.
  if (PageDef *mp = Quorvex::mainPage)
  {
    int p = letterOf(mp->title());
    if (!mp->title().isEmpty() && isIdStart(p))
    {
      file(CatAll, p, mp);
      file(CatPages, p, mp);
    }
  }
  // Sorting comes after the last symbol, because it drops the map that append uses to find an
  // existing name.
  for (auto &cat : g_searchIndexSymbols)
    for (SearchIndexList &l : cat)
      if (!l.isEmpty()) l.sort();
}

// The text a reader sees and searches for. The casts rest on the definition type tested on the
// same line.
QCString searchName(Definition *d)
{
  if (d->definitionType() == Definition::TypeGroup) return static_cast<GroupDef *>(d)->groupTitle();
  if (d->definitionType() == Definition::TypePage) return static_cast<PageDef *>(d)->title();
  return d->localName();
}

QCString urlOf(Definition *d)
{
  // The results pages lie in the search directory, one level below the documentation pages, hence
  // the "../". The result is escaped for a script string but gets no quotes; the caller adds them.
  QCString url = externalRef("../", d->getReference(), true) + d->getOutputFileBase() +
                 Quorvex::htmlFileExtension;
  if (!d->anchor().isEmpty()) url += "#" + d->anchor();
  return scriptEscape(url);
}

// The comma belongs to the returned text, so the next field can be written straight after it. The
// flag is 0 only for a definition with an external reference while EXT_LINKS_IN_WINDOW is set.
const char *windowFlag(Definition *d)
{
  static bool extLinksInWindow = Config_getBool("EXT_LINKS_IN_WINDOW");
  return extLinksInWindow && !d->getReference().isEmpty() ? "0," : "1,";
}

Definition *scopeOf(Definition *d)
{
  return d ? d->getOuterScope() : nullptr;
}

bool isGlobal(Definition *s)
{
  return s == nullptr || s == Quorvex::globalScope;
}

// Prefers the file that holds the body to the member's own file; the result can still be null,
// which callers test for.
FileDef *fileOfMember(MemberDef *md)
{
  FileDef *fd = md->getBodyDef();
  return fd ? fd : md->getFileDef();
}

// The scope shown beside a name that has one result. The quotes are included, so even a definition
// with neither scope nor file yields a valid empty script string.
QCString singleScope(Definition *d)
{
  Definition *s = d->getOuterScope();
  if (!isGlobal(s)) return "'" + shownText(dottedForLanguage(s->name(), s->getLanguage())) + "'";
  if (d->definitionType() == Definition::TypeMember)
  {
    FileDef *fd = fileOfMember(static_cast<MemberDef *>(d));
    if (fd) return "'" + shownText(fd->localName()) + "'";
  }
  return "''";
}

// The label of one result among several of the same name, which has to tell them apart: by scope,
// by file for global members, and by arguments for overloads. The neighbours matter because an
// overload is recognised by sharing its outer scope with the entry before or after it.
QCString resultName(Definition *d, Definition *prev, Definition *next)
{
  Definition *s = d->getOuterScope();
  bool isMember = d->definitionType() == Definition::TypeMember;
  QCString prefix;
  MemberDef *md = isMember ? static_cast<MemberDef *>(d) : nullptr;
  if (md)
  {
    Definition *ps = scopeOf(prev), *ns = scopeOf(next);
    // The null tests keep a missing neighbour, whose scope counts as null, from matching a
    // definition that has no outer scope itself.
    bool overloaded = (md->isFunction() || md->isSlot()) &&
                      ((ps != nullptr && ps == s) || (s != nullptr && s == ns));
    prefix = convertToXML(md->localName());
    prefix += overloaded ? convertToXML(md->argsString()) : QCString("()");
  }
  QCString r;
  if (d->definitionType() == Definition::TypeClass ||
      d->definitionType() == Definition::TypeNamespace)
    r = convertToXML(d->displayName());
  else if (isGlobal(s) && md && fileOfMember(md))
    r = prefix + ":&#160;" + convertToXML(fileOfMember(md)->localName());
  else if (!isGlobal(s) && md && (md->getClassDef() || md->getNamespaceDef()))
    r = convertToXML(dottedForLanguage(s->qualifiedName(), md->getLanguage())) +
        getLanguageSpecificSeparator(md->getLanguage()) + prefix;
  else if (!isGlobal(s))
    r = prefix + convertToXML(s->name());
  else
    r = prefix + "(" + theTranslator->trGlobalNamespace() + ")";
  return scriptEscape(r);
}

// Needs a non-empty list. One result gives ['id',['name',['url',1,'scope']]]; two give
// ['id',['name',['url1',1,'A::f()'],['url2',1,'B::f()']]]. The brackets opened here are closed in
// the two branches and after them, so they must be changed together.
void writeEntry(FTextStream &t, const std::vector<Definition *> &l)
{
  Definition *d = l.front();
  QCString name = searchName(d);
  t << "  ['" << searchId(name) << "',['" << shownText(name) << "',[";
  if (l.size() == 1)
  {
    t << "'" << urlOf(d) << "'," << windowFlag(d) << singleScope(d) << "]]";
  }
  else
  {
    for (size_t i = 0; i < l.size(); i++)
    {
      if (i > 0) t << "],[";
      Definition *prev = i > 0 ? l[i - 1] : nullptr;
      Definition *next = i + 1 < l.size() ? l[i + 1] : nullptr;
      t << "'" << urlOf(l[i]) << "'," << windowFlag(l[i]) << "'" << resultName(l[i], prev, next)
        << "'";
    }
    t << "]]";
  }
  t << "]";
}

const char *kDocType = "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                       "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">";

bool openOrReport(QFile &f, const QCString &path, bool report)
{
  f.setName(path);
  if (f.open(IO_WriteOnly)) return true;
  if (report) err("Failed to open file %s for writing!\n", path.data());
  return false;
}

void writeLetterFiles(const QCString &dir, int cat, int letter)
{
  // The longest category names have ten characters, so with the underscore, two hexadecimal digits
  // and the terminator the buffer has room to spare. Functions starting with "f" give
  // "functions_66".
  char base[64];
  snprintf(base, sizeof(base), "%s_%02x", g_searchIndexName[cat], letter);
  QCString html = dir + "/" + base + ".html";
  QFile hf(html), jf(dir + "/" + base + ".js");
  // The page loads the script by name and is of no use without it, so both files must open before
  // anything is written.
  if (!hf.open(IO_WriteOnly) || !jf.open(IO_WriteOnly))
  {
    err("Failed to open file '%s' for writing...\n", html.data());
    return;
  }
  FTextStream t(&hf);
  Translator *tr = theTranslator;
  t << kDocType << "\n"
    << "<html><head><title></title>\n"
    << "<meta http-equiv=\"Content-Type\" content=\"text/xhtml;charset=UTF-8\"/>\n"
    << "<meta name=\"generator\" content=\"Quorvex " << versionString << "\"/>\n"
    << "<link rel=\"stylesheet\" type=\"text/css\" href=\"search.css\"/>\n"
    << "<script type=\"text/javascript\" src=\"" << base << ".js\"></script>\n"
    << "<script type=\"text/javascript\" src=\"search.js\"></script>\n"
    << "</head>\n"
    << "<body class=\"SRPage\">\n"
    << "<div id=\"SRIndex\">\n"
    << "<div class=\"SRStatus\" id=\"Loading\">" << tr->trLoading() << "</div>\n"
    << "<div id=\"SRResults\"></div>\n"
    << "<script type=\"text/javascript\"><!--\n"
    << "createResults();\n"
    << "--></script>\n"
    << "<div class=\"SRStatus\" id=\"Searching\">" << tr->trSearching() << "</div>\n"
    << "<div class=\"SRStatus\" id=\"NoMatches\">" << tr->trNoMatches() << "</div>\n"
    << "<script type=\"text/javascript\"><!--\n"
    << "document.getElementById(\"Loading\").style.display=\"none\";\n"
    << "document.getElementById(\"NoMatches\").style.display=\"none\";\n"
    << "var searchResults = new SearchResults(\"searchResults\");\n"
    << "searchResults.Search();\n"
    << "--></script>\n"
    << "</div>\n"
    << "</body>\n"
    << "</html>\n";
  // Declared after its file, as t is, so that both streams are destroyed before the files they
  // write to.
  FTextStream j(&jf);
  j << "var searchData=\n[\n";
  bool first = true;
  for (const auto &l : g_searchIndexSymbols[cat][letter].lists())
  {
    // The comma goes before each entry but the first, which leaves none after the last.
    if (!first) j << ",\n";
    writeEntry(j, l);
    first = false;
  }
  if (!first) j << "\n";
  j << "];\n";
}

void writeSearchScript(const QCString &dir)
{
  QFile f;
  if (!openOrReport(f, dir + "/search.js", true)) return;
  FTextStream t(&f);
  t << "// Search script generated by quorvex\n"
    << "// Part of Quorvex, distributed under the terms of its licence.\n\n"
    << "// The search box and the results pages of the search that runs\n"
    << "// in the reader's browser, without a server; the tables below tell\n"
    << "// which results pages exist.\n\n";
  t << "var indexSectionsWithContent =\n{\n";
  // Numbers just the categories that have symbols. With symbols only in "all" and "functions",
  // these become 0 and 1. The second table below and writeSearchCategories skip by the same test
  // and so arrive at the same numbers.
  int j = 0;
  for (int c = 0; c < kCategories; c++)
  {
    if (g_searchIndexCount[c] == 0) continue;
    if (j > 0) t << ",\n";
    // One character per possible first byte: position 102 (0x66) is '1' when there is a page for
    // names starting with "f". The test matches the one that decides which pages are written.
    std::string row(256, '0');
    for (int p = 0; p < 256; p++)
      if (!g_searchIndexSymbols[c][p].isEmpty()) row[(size_t)p] = '1';
    t << "  " << j << ": \"" << row.c_str() << "\"";
    j++;
  }
  if (j > 0) t << "\n";
  t << "};\n\n";
  t << "var indexSectionNames =\n{\n";
  j = 0;
  for (int c = 0; c < kCategories; c++)
  {
    if (g_searchIndexCount[c] == 0) continue;
    if (j > 0) t << ",\n";
    t << "  " << j << ": \"" << g_searchIndexName[c] << "\"";
    j++;
  }
  if (j > 0) t << "\n";
  t << "};\n\n";
  // The fixed part of the script follows the tables. It is streamed as a C string, so the resource
  // data has to end with a null byte.
  if (const ResourceData *r = findResource("html/search/search.js"))
    t << reinterpret_cast<const char *>(r->data);
}

void writeNoMatches(const QCString &dir)
{
  QFile f;
  if (!openOrReport(f, dir + "/nomatches.html", true)) return;
  FTextStream t(&f);
  t << kDocType << "\n"
    << "<html><head><title></title>\n"
    << "<meta http-equiv=\"Content-Type\" content=\"text/xhtml;charset=UTF-8\"/>\n"
    << "<link rel=\"stylesheet\" type=\"text/css\" href=\"search.css\"/>\n"
    << "<script type=\"text/javascript\" src=\"search.js\"></script>\n"
    << "</head>\n"
    << "<body class=\"SRPage\">\n"
    << "<div id=\"SRIndex\">\n"
    << "<div class=\"SRStatus\" id=\"NoMatches\">" << theTranslator->trNoMatches() << "</div>\n"
    << "</div>\n"
    << "</body>\n"
    << "</html>\n";
}

} // namespace

void writeJavascriptSearchIndex()
{
  // With HTML switched off nothing is collected here and the category counts are left untouched.
  if (!Config_getBool("GENERATE_HTML")) return;
  // Has to come first: the loops and the script below read the tables it fills.
  collect();
  QCString dir = Config_getString("HTML_OUTPUT") + "/search";
  for (int c = 0; c < kCategories; c++)
    for (int p = 0; p < 256; p++)
      if (!g_searchIndexSymbols[c][p].isEmpty()) writeLetterFiles(dir, c, p);
  writeSearchScript(dir);
  writeNoMatches(dir);
}

void writeSearchCategories(FTextStream &t)
{
  // Built at the first call and kept, so the translator must be set by then; a later change of
  // language would not show.
  static std::unique_ptr<QCString[]> labels;
  if (!labels)
  {
    Translator *tr = theTranslator;
    labels.reset(new QCString[kCategories]{
        tr->trAll(), tr->trClasses(), tr->trNamespace(true, false), tr->trFile(true, false),
        tr->trFunctions(), tr->trVariables(), tr->trTypedefs(), tr->trEnumerations(),
        tr->trEnumerationValues(), tr->trProperties(), tr->trEvents(), tr->trFriends(),
        tr->trDefines(), tr->trGroup(true, false), tr->trPage(true, false)});
  }
  int j = 0;
  for (int i = 0; i < kCategories; i++)
  {
    // The number passed to the search box is j, not i, because search.js numbers the non-empty
    // categories alone. Before collection all counts are zero unless members were filed directly,
    // and the menu has no items for empty categories.
    if (g_searchIndexCount[i] == 0) continue;
    t << "<a class=\"SelectItem\" href=\"javascript:void(0)\" onclick=\"searchBox.OnSelectItem("
      << j << ")\"><span class=\"SelectionMark\">&#160;</span>"
      << convertToXML(labels[(size_t)i].data()) << "</a>";
    j++;
  }
}
