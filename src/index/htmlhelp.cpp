// The HTML Help project: its project file, contents file and keyword index.

#include "htmlhelp.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "config.h"
#include "definition.h"
#include "filedef.h"
#include "groupdef.h"
#include "memberdef.h"
#include "message.h"
#include "portable.h"
#include "quorvex.h"
#include "qvxassert.h"
#include "translator.h"

namespace
{
// Minus one cast to a pointer is what iconv_open returns on failure. The converter handle also
// starts with it, so one comparison covers both a failed open and an object that was not
// initialized.
void *const kNoConversion = reinterpret_cast<void *>(-1);

std::string str(const QCString &s)
{
  // A null string becomes an empty one, since building a std::string from a null pointer is
  // undefined.
  return std::string(s.data() ? s.data() : "", s.length());
}

/** Whether \a p, just after an '&', starts a character reference ("name;", "#123;", "#x1f;"). */
bool isCharRef(const char *p)
{
  const char *q = p;
  if (*q == '#')
  {
    q++;
    bool hex = (*q == 'x' || *q == 'X');
    if (hex) q++;
    const char *b = q;
    while (hex ? isxdigit(static_cast<unsigned char>(*q)) : isdigit(static_cast<unsigned char>(*q)))
      q++;
    // At least one digit must stand before the semicolon, so "#;" and "#x;" do not count and their
    // '&' gets escaped.
    return q > b && *q == ';';
  }
  const char *b = q;
  while (isalnum(static_cast<unsigned char>(*q)))
    q++;
  // The first character must be a letter, later ones may be digits: "frac12;" passes, "1a;" does
  // not. The name is not looked up, so "foo;" passes too.
  return q > b && isalpha(static_cast<unsigned char>(*b)) && *q == ';';
}

/** Names reach this writer both raw and already as HTML text; a quote or bracket would end
 *  the attribute, and an '&' that already starts a reference must not be escaped twice. */
QCString escapeAttr(const QCString &s)
{
  QCString r;
  const char *p = s.data();
  if (!p) return r;
  for (; *p; p++)
  {
    switch (*p)
    {
    case '"': r += "&quot;"; break;
    case '<': r += "&lt;"; break;
    case '>': r += "&gt;"; break;
    // Only the '&' itself is decided here and the rest is copied by the following rounds: "a&lt;b"
    // keeps its '&', while "a&b" becomes "a&amp;b".
    case '&': r += isCharRef(p + 1) ? "&" : "&amp;"; break;
    default: r += *p; break;
    }
  }
  return r;
}

/** An anonymous scope or member carries "@" and digits in its name. */
bool isAnonymous(const QCString &key)
{
  const char *p = key.data();
  if (!p) return false;
  // Looking one character ahead stays inside the string, because after a final '@' it finds the
  // terminating zero, which is no digit.
  for (; *p; p++)
    if (*p == '@' && isdigit(static_cast<unsigned char>(p[1]))) return true;
  return false;
}

// Compares byte by byte. The terminating zero takes part, so "foo" sorts before "foobar". The
// unsigned pointers matter because tolower is undefined for negative values other than EOF.
int compareNoCase(const QCString &a, const QCString &b)
{
  const unsigned char *p = reinterpret_cast<const unsigned char *>(a.data() ? a.data() : "");
  const unsigned char *q = reinterpret_cast<const unsigned char *>(b.data() ? b.data() : "");
  for (;; p++, q++)
  {
    int c1 = tolower(*p), c2 = tolower(*q);
    if (c1 != c2 || c1 == 0) return c1 - c2;
  }
}

// With checkReversed set, the anchor is added only for a record that has the member first. A
// first-level line for a scope thus opens its page at the top, while one for a member jumps to the
// member.
QCString field2URL(const HtmlHelpIndexField &f, bool checkReversed)
{
  QCString result = f.url + Quorvex::htmlFileExtension;
  if (!f.anchor.isEmpty() && (!checkReversed || f.reversed)) result += "#" + f.anchor;
  return result;
}

// The first level of a key: "Foo?bar" gives "Foo", and a key without '?' is returned whole.
QCString beforeQuestion(const QCString &name)
{
  int i = name.find('?');
  return i == -1 ? name : name.left(i);
}

struct LanguageLine
{
  const char *id;
  const char *line;
};

// Ids are compared exactly, so a translator whose id is not in this table gets the English default
// of getLanguageString.
const LanguageLine languageLines[] = {
    {"czech", "0x405 Czech"},
    {"danish", "0x406 Danish"},
    {"dutch", "0x413 Dutch"},
    {"finnish", "0x40B Finnish"},
    {"french", "0x40C French"},
    {"german", "0x407 German"},
    {"greek", "0x408 Greece"},
    {"hungarian", "0x40E Hungarian"},
    {"italian", "0x410 Italian"},
    {"norwegian", "0x814 Norwegian"},
    {"polish", "0x415 Polish"},
    {"portuguese", "0x816 Portuguese(Portugal)"},
    {"brazil", "0x416 Portuguese(Brazil)"},
    {"russian", "0x419 Russian"},
    {"spanish", "0x40A Spanish(Traditional Sort)"},
    {"swedish", "0x41D Swedish"},
    {"turkish", "0x41F Turkey"},
    {"japanese", "0x411 Japanese"},
    {"japanese-en", "0x411 Japanese"},
    {"korean", "0x412 Korean"},
    {"korean-en", "0x412 Korean"},
    {"chinese", "0x804 Chinese (PRC)"},
    {"chinese-traditional", "0x404 Chinese (Taiwan)"},
    {"indonesian", "0x421 Indonesian"},
    {"croatian", "0x41A Croatian"},
    {"romanian", "0x418 Romanian"},
    {"slovene", "0x424 Slovenian"},
    {"slovak", "0x41B Slovak"},
    {"ukrainian", "0x422 Ukrainian"},
    {"serbian", "0x81A Serbian (Serbia, Latin)"},
    {"catalan", "0x403 Catalan"},
    {"lithuanian", "0x427 Lithuanian"},
    {"afrikaans", "0x436 Afrikaans"},
    {"vietnamese", "0x42A Vietnamese"},
    {"persian", "0x429 Persian (Iran)"},
    {"arabic", "0xC01 Arabic (Egypt)"},
    {"latvian", "0x426 Latvian"},
};

QCString getLanguageString()
{
  QCString id = theTranslator ? theTranslator->idLanguage() : QCString();
  if (!id.isEmpty())
    for (const LanguageLine &l : languageLines)
      if (id == l.id) return l.line;
  return "0x409 English (United States)";
}

// Shared by the contents file and the keyword index. The list it opens is the top list, which m_dc
// does not count; finalize closes it together with the body.
const char *const fileHead = "<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN\">\n"
                             "<HTML><HEAD></HEAD><BODY>\n"
                             "<OBJECT type=\"text/site properties\">\n"
                             "<param name=\"FrameName\" value=\"right\">\n"
                             "</OBJECT>\n"
                             "<UL>\n";

// The file goes into the caller's pointer because the stream keeps writing to it after this
// function returns. Failing to open it ends the program.
void openOrExit(std::unique_ptr<QFile> &f, FTextStream &t, const QCString &name)
{
  f = std::make_unique<QFile>(name);
  if (!f->open(IO_WriteOnly))
  {
    err("Could not open file %s for writing\n", name.data());
    exit(1);
  }
  t.setDevice(f.get());
  t << fileHead;
}
} // namespace

void HtmlHelpIndex::addItem(const char *level1, const char *level2, const char *url,
                            const char *anchor, bool reversed)
{
  QCString key = level1;
  // Member "bar" of "Foo" is filed as "Foo?bar" and, by a second call, as "bar?Foo". writeFields
  // splits the key again at the first '?'.
  if (level2) key += QCString("?") + level2;
  if (isAnonymous(key)) return;
  // The set decides and the vector stays untouched for a known key, so a later record with another
  // target does not replace the first.
  if (!m_keys.insert(str(key)).second) return;
  m_fields.push_back({key, url, anchor, reversed});
}

void HtmlHelpIndex::writeFields(FTextStream &t)
{
  // The sort is stable, so names that differ only in case keep the order in which they were added.
  std::stable_sort(m_fields.begin(), m_fields.end(),
                   [](const HtmlHelpIndexField &a, const HtmlHelpIndexField &b)
                   { return compareNoCase(a.name, b.name) < 0; });
  QCString lastLevel1;
  bool first = true;
  bool level2Started = false;
  for (size_t i = 0; i < m_fields.size(); i++)
  {
    const HtmlHelpIndexField &f = m_fields[i];
    int q = f.name.find('?');
    QCString level1 = q == -1 ? f.name : f.name.left(q);
    QCString level2 = q == -1 ? QCString() : f.name.mid(q + 1);
    if (first || level1 != lastLevel1)
    {
      // A sublist still open belongs to the previous first level and must end before the next
      // heading is written.
      if (level2Started)
      {
        t << "  </UL>\n";
        level2Started = false;
      }
      // A heading with a single record gets no sublist. For "bar?Foo", "Foo?bar", "Foo?baz", the
      // next heading after "bar" is "Foo", so "bar" is one line linking to the member, whereas
      // "Foo" becomes a heading with "bar" and "baz" below it.
      bool sameNext = i + 1 < m_fields.size() && beforeQuestion(m_fields[i + 1].name) == level1;
      if (!sameNext) level2 = QCString();
      t << "  <LI><OBJECT type=\"text/sitemap\">"
        << "<param name=\"Local\" value=\"" << field2URL(f, true) << "\">"
        << "<param name=\"Name\" value=\"" << m_help->attrText(level1) << "\"></OBJECT>\n";
    }
    if (!level2Started && !level2.isEmpty())
    {
      t << "  <UL>\n";
      level2Started = true;
    }
    else if (level2Started && level2.isEmpty())
    {
      t << "  </UL>\n";
      level2Started = false;
    }
    // The record that produced the heading is also written as the first line of its sublist, this
    // time with its anchor.
    if (level2Started)
    {
      t << "    <LI><OBJECT type=\"text/sitemap\">"
        << "<param name=\"Local\" value=\"" << field2URL(f, false) << "\">"
        << "<param name=\"Name\" value=\"" << m_help->attrText(level2) << "\"></OBJECT>\n";
    }
    lastLevel1 = level1;
    first = false;
  }
  if (level2Started) t << "  </UL>\n";
}

HtmlHelp::HtmlHelp() : m_index(std::make_unique<HtmlHelpIndex>(this)) {}

// Detaches the streams while the files still exist, which matters when finalize did not run.
HtmlHelp::~HtmlHelp()
{
  m_cts.setDevice(nullptr);
  m_kts.setDevice(nullptr);
  if (m_fromUtf8 != kNoConversion) portable_iconv_close(m_fromUtf8);
}

QCString HtmlHelp::recode(const QCString &s)
{
  size_t n = s.length();
  if (n == 0 || m_fromUtf8 == kNoConversion) return s;
  // Reserves four output bytes for each input byte and one more, so 10 bytes get a buffer of 41.
  size_t outSize = 4 * n + 1;
  std::string out(outSize, '\0');
  const char *in = s.data();
  size_t inLeft = n;
  char *op = out.data();
  size_t outLeft = outSize;
  // Success is only a result of zero. An error and a count of characters converted irreversibly
  // both give back the UTF-8 text, not a partial result.
  if (portable_iconv(m_fromUtf8, &in, &inLeft, &op, &outLeft) != 0) return s;
  return QCString(out.data(), static_cast<uint>(outSize - outLeft));
}

QCString HtmlHelp::attrText(const QCString &s)
{
  // Escaping must come first: it looks for single ASCII bytes, and after conversion to an encoding
  // such as UTF-16 those values can be part of another character.
  return recode(escapeAttr(s));
}

void HtmlHelp::initialize()
{
  QCString enc = Config_getString("CHM_INDEX_ENCODING");
  if (enc.isEmpty()) enc = "CP1250";
  // The target encoding is the first argument and the source the second, as with iconv_open.
  m_fromUtf8 = portable_iconv_open(enc, "UTF-8");
  if (m_fromUtf8 == kNoConversion)
  {
    err("unsupported character conversion for CHM_INDEX_ENCODING: '%s'->'UTF-8'\n", enc.data());
    exit(1);
  }
  m_separateMemberPages = Config_getBool("SEPARATE_MEMBER_PAGES");
  QCString dir = Config_getString("HTML_OUTPUT");
  openOrExit(m_cf, m_cts, dir + "/index.hhc");
  openOrExit(m_kf, m_kts, dir + "/index.hhk");
}

void HtmlHelp::incContentsDepth()
{
  if (!m_cf) return;
  // Indents one step more than the current depth. decContentsDepth indents by the depth before
  // lowering it, so both tags of a list line up: going from 0 to 1 and back writes one step each
  // time.
  for (int i = 0; i < m_dc + 1; i++)
    m_cts << "  ";
  m_cts << "<UL>\n";
  m_dc++;
}

void HtmlHelp::decContentsDepth()
{
  if (!m_cf) return;
  // a surplus decrease would close the top list of the file
  ASSERT(m_dc > 0);
  if (m_dc <= 0) return;
  for (int i = 0; i < m_dc; i++)
    m_cts << "  ";
  m_cts << "</UL>\n";
  m_dc--;
}

void HtmlHelp::addContentsItem(bool isDir, const char *name, const char *, const char *file,
                               const char *anchor, bool, bool, Definition *)
{
  if (!m_cf) return;
  // With a binary contents tree, folder entries are written without a link.
  if (Config_getBool("BINARY_TOC") && isDir)
  {
    file = nullptr;
    anchor = nullptr;
  }
  for (int i = 0; i < m_dc; i++)
    m_cts << "  ";
  m_cts << "<LI><OBJECT type=\"text/sitemap\">"
        << "<param name=\"Name\" value=\"" << attrText(name) << "\">";
  if (file)
  {
    // The marker comes from the tabs of the layout: '^' is an absolute address and '!' a path
    // within the output. The rest is written as given, without file extension or anchor.
    if (file[0] == '^' || file[0] == '!')
    {
      m_cts << "<param name=\"" << (file[0] == '^' ? "URL" : "Local") << "\" value=\"" << file + 1;
    }
    else
    {
      m_cts << "<param name=\"Local\" value=\"" << file << Quorvex::htmlFileExtension;
      if (anchor) m_cts << "#" << anchor;
    }
    m_cts << "\">";
  }
  m_cts << "<param name=\"ImageNumber\" value=\"" << (isDir ? 1 : 11) << "\">";
  m_cts << "</OBJECT>\n";
}

void HtmlHelp::addIndexItem(Definition *context, MemberDef *md, const char *sectionAnchor,
                            const char *word)
{
  if (md)
  {
    // Without a context from the caller, the group of the member is preferred to its file. A
    // member with neither is left out of the index.
    if (!context) context = md->getGroupDef();
    if (!context) context = md->getFileDef();
    if (!context) return;
    QCString cfname = md->getOutputFileBase();
    QCString cfiname = context->getOutputFileBase();
    QCString level1 = context->name();
    QCString level2 = md->name();
    QCString anchor = sectionAnchor ? QCString(sectionAnchor) : md->anchor();
    // With separate member pages the scope's entry has to lead to the member's own page. Otherwise
    // it leads to the page of the scope, where the anchor is found.
    QCString contRef = m_separateMemberPages ? cfname : cfiname;
    m_index->addItem(level1, level2, contRef, anchor, false);
    m_index->addItem(level2, level1, cfname, anchor, true);
  }
  else if (context)
  {
    QCString level1 = word ? QCString(word) : context->name();
    m_index->addItem(level1, nullptr, context->getOutputFileBase(), sectionAnchor, false);
  }
}

void HtmlHelp::addIndexFile(const char *name)
{
  // The set only filters repeated names; the vector keeps the order in which the project file
  // lists them.
  if (!m_indexFileSet.insert(name ? name : "").second) return;
  m_indexFiles.emplace_back(name);
}

void HtmlHelp::addImageFile(const char *name)
{
  m_imageFiles.emplace_back(name);
}

void HtmlHelp::finalize()
{
  // The contents file exists only between initialize and this function, so a second call does
  // nothing, and contents entries that arrive later are dropped.
  if (!m_cf) return;
  // lists the callers left open are closed so that the nesting stays balanced
  while (m_dc > 0)
    decContentsDepth();
  m_cts << "</UL>\n</BODY>\n</HTML>\n";
  // The stream is detached before the file object it writes to is destroyed.
  m_cts.setDevice(nullptr);
  m_cf->close();
  m_cf.reset();

  // Keywords are written only now because sorting and grouping need the complete set.
  m_index->writeFields(m_kts);
  m_kts << "</UL>\n</BODY>\n</HTML>\n";
  m_kts.setDevice(nullptr);
  m_kf->close();
  m_kf.reset();

  createProjectFile();
}

void HtmlHelp::createProjectFile()
{
  QCString name = Config_getString("HTML_OUTPUT") + "/index.hhp";
  QFile f(name);
  if (!f.open(IO_WriteOnly))
  {
    err("Could not open file %s for writing\n", name.data());
    return;
  }
  FTextStream t(&f);
  QCString indexName = "index" + Quorvex::htmlFileExtension;
  t << "[OPTIONS]\n";
  QCString chmFile = Config_getString("CHM_FILE");
  if (!chmFile.isEmpty()) t << "Compiled file=" << chmFile << "\n";
  t << "Compatibility=1.1\n"
       "Full-text search=Yes\n"
       "Contents file=index.hhc\n"
       "Default Window=main\n"
       "Default topic="
    << indexName << "\n"
    << "Index file=index.hhk\n"
       "Language="
    << getLanguageString() << "\n";
  if (Config_getBool("BINARY_TOC")) t << "Binary TOC=YES\n";
  if (Config_getBool("GENERATE_CHI")) t << "Create CHI file=YES\n";
  QCString project = Config_getString("PROJECT_NAME");
  // The title is a plain line and is only recoded, while the window definition below puts the name
  // between double quotes and so uses the escaped form.
  t << "Title=" << recode(project) << "\n\n";
  t << "[WINDOWS]\n";
  t << "main=\"" << attrText(project) << "\",\"index.hhc\",\"index.hhk\",\"" << indexName << "\",\""
    << indexName << "\",,,,,0x23520,,0x10387e,,,,,,,,0\n\n";
  t << "[FILES]\n";
  for (const QCString &s : m_indexFiles)
    t << s << "\n";
  for (const QCString &s : m_imageFiles)
    t << s << "\n";
}
