// The search indices for the server-based and the external search: the words of every page
// and the documents they occur in.

#include "searchindex.h"

#include <cstdint>
#include <cstdio>

#include "classdef.h"
#include "config.h"
#include "definition.h"
#include "filenames.h"
#include "groupdef.h"
#include "memberdef.h"
#include "message.h"
#include "namehelpers.h"
#include "pagedef.h"
#include "quorvex.h"
#include "srclangext.h"
#include "textescape.h"
#include "translator.h"

namespace
{

// One slot for each pair of bytes, 256 times 256.
const int kSlots = 65536;
// Each slot takes a 32-bit offset, so the word lists start at 4 + 262144 = 262148.
const uint64_t kWordListStart = 4 + kSlots * 4; // magic and slot table

/** Slot of a word: its first two bytes, or -1 for a word that is too short. */
int charsToIndex(const char *word)
{
  // The unsigned casts keep bytes from 0x80 up from giving a negative slot. "ab" gives 97 * 256 +
  // 98 = 24930.
  if (word == nullptr || word[0] == '\0' || word[1] == '\0') return -1;
  return (unsigned char)word[0] * 256 + (unsigned char)word[1];
}

/** Position of the first upper-case letter that follows a lower-case letter, '_' or ':', or
 *  -1. The word "getFooBar" gives 3; an upper-case letter at the start splits nothing. */
int camelSplit(const char *word)
{
  // Looks at pairs of neighbouring bytes, so a hit is at least 1 and the tail that starts there is
  // shorter than the word. That is what ends the recursion in addWord.
  for (int i = 0; word[i] && word[i + 1]; i++)
  {
    char c = word[i], n = word[i + 1];
    bool before = (c >= 'a' && c <= 'z') || c == '_' || c == ':';
    if (before && n >= 'A' && n <= 'Z') return i + 1;
  }
  return -1;
}

// Changes ASCII capitals alone, so the bytes of multibyte characters and the length stay as they
// are, whatever the locale.
QCString asciiLower(const char *s)
{
  QCString r(s);
  for (char *p = r.data(); p && *p; p++)
    if (*p >= 'A' && *p <= 'Z') *p = (char)(*p - 'A' + 'a');
  return r;
}

QCString documentTitle(Definition *ctx)
{
  QCString title = ctx->qualifiedName();
  SrcLangExt lang = ctx->getLanguage();
  // Members are dealt with before the separator is replaced, so their qualified name is shown as
  // it comes.
  if (ctx->definitionType() == Definition::TypeMember)
  {
    QCString what = lang == SrcLangExt_Fortran ? theTranslator->trSubprogram(true, true)
                                               : theTranslator->trMember(true, true);
    return what + " " + title;
  }
  QCString sep = getLanguageSpecificSeparator(lang);
  // Where the language separates scopes with a dot, "a::b" is shown as "a.b".
  if (sep != "::") title = substitute(title, "::", sep);
  switch (ctx->definitionType())
  {
  case Definition::TypePage:
  {
    auto *pd = static_cast<PageDef *>(ctx);
    QCString shown = pd->title().isEmpty() ? pd->name() : pd->title();
    return theTranslator->trPage(true, true) + " " + shown;
  }
  case Definition::TypeClass:
    return static_cast<ClassDef *>(ctx)->compoundTypeString() + " " + title;
  case Definition::TypeNamespace:
    if (lang == SrcLangExt_Java || lang == SrcLangExt_CSharp)
      return theTranslator->trPackage(title);
    if (lang == SrcLangExt_Fortran) return theTranslator->trModule(true, true) + " " + title;
    return theTranslator->trNamespace(true, true) + " " + title;
  case Definition::TypeGroup:
  {
    auto *gd = static_cast<GroupDef *>(ctx);
    QCString gt = gd->groupTitle();
    if (!gt.isEmpty()) return theTranslator->trGroup(true, true) + " " + gt;
    return theTranslator->trGroup(true, true) + " " + title;
  }
  default:
    return title;
  }
}

/** Buffered big-endian writer; remembers a failed write so the caller can report it. */
struct IdxWriter
{
  explicit IdxWriter(FILE *file) : f(file) {}
  // Writes the low 32 bits, high byte first: 258 gives the bytes 0, 0, 1, 2. Larger values would
  // be cut off, which is why write() checks the total size before it uses this.
  void u32(uint64_t v)
  {
    putByte((unsigned char)(v >> 24));
    putByte((unsigned char)(v >> 16));
    putByte((unsigned char)(v >> 8));
    putByte((unsigned char)v);
  }
  // The terminator is always written, so an empty text takes one zero byte. The offsets computed
  // in write() count that byte.
  void str(const QCString &s)
  {
    if (!s.isEmpty() && fputs(s.data(), f) == EOF) ok = false;
    putByte(0);
  }
  void putByte(unsigned char c)
  {
    if (putc(c, f) == EOF) ok = false;
  }
  FILE *f;
  bool ok = true;
};

} // namespace

// The frequency holds two things: the number of occurrences times two, and in the lowest bit
// whether one of them had high priority. A normal, a high and a normal occurrence give 2, then 4 |
// 1 = 5, then 7: three occurrences, one of them important.
void IndexWord::addUrlIndex(int idx, bool hiPriority)
{
  auto it = m_pos.find(idx);
  size_t i;
  if (it == m_pos.end())
  {
    i = m_urls.size();
    // The map stores the position in m_urls, so a repeated word finds its document without a
    // search through the list.
    m_urls.emplace_back(idx, 0);
    m_pos.emplace(idx, i);
  }
  else
  {
    i = it->second;
  }
  m_urls[i].freq += 2;
  if (hiPriority) m_urls[i].freq |= 1;
}

SearchIndex::SearchIndex() : SearchIndexIntf(Internal), m_index(kSlots)
{
  // sized for large projects so the tables do not rehash while the pages are written
  m_words.reserve(328829);
  m_url2IdMap.reserve(10007);
}

// Selects the document that following words belong to, and registers it when it is new. A null
// context leaves the previous document selected.
void SearchIndex::setCurrentDoc(Definition *ctx, const char *anchor, bool isSourceFile)
{
  if (ctx == nullptr) return;
  QCString url = (isSourceFile ? ctx->getSourceFileBase() : ctx->getOutputFileBase()) +
                 Quorvex::htmlFileExtension;
  QCString baseUrl = url;
  if (anchor)
  {
    url += "#";
    // For a source page this anchor is not part of the key but is part of the stored address, so
    // the page's link keeps the anchor with which it was first announced.
    url += anchor;
  }
  // every line of a source page counts for the page; elsewhere each anchor is a document
  if (!isSourceFile) baseUrl = url;
  std::string key(baseUrl.isEmpty() ? "" : baseUrl.data());
  auto it = m_url2IdMap.find(key);
  if (it != m_url2IdMap.end())
  {
    m_urlIndex = it->second;
    return;
  }
  // The id is the position in m_urls, so the entry must be appended in the same call, before
  // another id is handed out.
  m_urlIndex = (int)m_urls.size();
  m_url2IdMap.emplace(std::move(key), m_urlIndex);
  m_urls.emplace_back(documentTitle(ctx), url);
}

void SearchIndex::addWord(const char *word, bool hiPriority)
{
  addWord(word, hiPriority, false);
}

// Files the word and then its tails, each as a word of its own. Without a matching prefix,
// "getFooBar" is filed as "getfoobar", "foobar" and "bar". The recurse flag marks a tail, from
// which no further prefix is removed.
void SearchIndex::addWord(const char *word, bool hiPriority, bool recurse)
{
  // Until a document is selected m_urlIndex is -1 and words are dropped.
  if (word == nullptr || word[0] == '\0' || m_urlIndex == -1) return;
  QCString wStr = asciiLower(word);
  std::string key(wStr.data());
  auto it = m_words.find(key);
  IndexWord *w;
  if (it == m_words.end())
  {
    int idx = charsToIndex(wStr.data());
    // A word of a single byte has no slot and is not indexed; this also ends the split of a word
    // such as "aB".
    if (idx == -1) return;
    auto owned = std::make_unique<IndexWord>(wStr.data());
    w = owned.get();
    // The slot holds a plain pointer, while m_words owns the word. The object is on the heap and
    // does not move when the map grows, so the pointer lasts as long as the map entry.
    m_index[(size_t)idx].push_back(w);
    m_words.emplace(std::move(key), std::move(owned));
  }
  else
  {
    w = it->second.get();
  }
  w->addUrlIndex(m_urlIndex, hiPriority);
  if (!recurse)
  {
    // Prefix and case are looked up in the word as given, because the lower-case copy has lost the
    // capitals that mark a split.
    int i = getPrefixIndex(QCString(word));
    if (i > 0)
    {
      addWord(word + i, hiPriority, true);
      return;
    }
  }
  int i = camelSplit(word);
  if (i > 0) addWord(word + i, hiPriority, true);
}

// The file holds, in this order, the magic, the slot table, the word lists, padding, the hit
// lists, and the document titles and addresses. Offsets count from the start of the file. The
// sizes summed first must match byte for byte what is written later, so any change to the format
// has to be made in both halves.
void SearchIndex::write(const char *fileName)
{
  // offsets first, so the file is written front to back in one pass
  std::vector<uint64_t> slotOffset(kSlots, 0);
  uint64_t size = kWordListStart;
  for (int k = 0; k < kSlots; k++)
  {
    if (m_index[(size_t)k].empty()) continue;
    slotOffset[(size_t)k] = size;
    for (IndexWord *w : m_index[(size_t)k])
      size += w->word().length() + 1 + 4;
    size += 1; // the empty string that ends the slot's list
  }
  // Brings the hit lists to a multiple of four. With "foo" as the only word the lists end at
  // 262148 + 8 + 1 = 262157, which leaves a remainder of 1 and needs 3 bytes. The outer remainder
  // turns a padding of 4 into 0.
  uint64_t padding = (4 - size % 4) % 4;
  size += padding;
  std::unordered_map<const IndexWord *, uint64_t> hitOffset;
  hitOffset.reserve(m_words.size());
  for (const auto &slot : m_index)
  {
    for (IndexWord *w : slot)
    {
      hitOffset.emplace(w, size);
      // A count, then an offset and a frequency for each document.
      size += 4 + 8 * (uint64_t)w->urls().size();
    }
  }
  std::vector<uint64_t> urlOffset(m_urls.size());
  for (size_t i = 0; i < m_urls.size(); i++)
  {
    urlOffset[i] = size;
    size += m_urls[i].name.length() + 1 + m_urls[i].url.length() + 1;
  }
  // Checked before the file is opened, so an index that is too large does not overwrite an
  // existing file.
  if (size > UINT32_MAX)
  {
    // the format holds 32-bit offsets: a larger index would point into the wrong places
    err("The search index would take %llu bytes, more than its 32-bit offsets can address; "
        "%s is not written\n",
        (unsigned long long)size, fileName);
    return;
  }

  std::vector<char> buffer(1 << 16); // outlives the file, which writes through it
  FILE *f = fopen(fileName, "wb");
  if (f == nullptr)
  {
    err("Failed to open file %s for writing!\n", fileName);
    return;
  }
  setvbuf(f, buffer.data(), _IOFBF, buffer.size());
  IdxWriter out(f);
  out.putByte('Q');
  out.putByte('V');
  out.putByte('X');
  out.putByte('S');
  for (uint64_t off : slotOffset)
    out.u32(off);
  // Walks the slots in the same order as the size pass, and so do the hit lists below; the
  // precomputed offsets hold for no other order.
  for (const auto &slot : m_index)
  {
    if (slot.empty()) continue;
    for (IndexWord *w : slot)
    {
      out.str(w->word());
      out.u32(hitOffset[w]);
    }
    out.putByte(0);
  }
  for (uint64_t i = 0; i < padding; i++)
    out.putByte(0);
  for (const auto &slot : m_index)
  {
    for (IndexWord *w : slot)
    {
      out.u32(w->urls().size());
      for (const URLInfo &ui : w->urls())
      {
        // urlIdx is the position in m_urls, and urlOffset has one entry for each of those.
        out.u32(urlOffset[(size_t)ui.urlIdx]);
        out.u32((uint64_t)ui.freq);
      }
    }
  }
  for (const URL &u : m_urls)
  {
    out.str(u.name);
    out.str(u.url);
  }
  // Closing writes out what is still buffered, so a full disk may show only here; the result
  // counts as much as that of the single writes.
  bool closed = fclose(f) == 0;
  if (!out.ok || !closed) err("Failed to write the search index %s\n", fileName);
}

//---------------------------------------------------------------------------------------------

namespace
{

struct SearchDocEntry
{
  QCString type;
  QCString name;
  QCString args;
  QCString extId;
  QCString url;
  std::string importantText;
  std::string normalText;
};

// Takes the byte as it stands in the word, without case folding, so capitals are listed here as
// well.
bool isIdStartByte(unsigned char c)
{
  return c == '_' || c >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         (c >= '0' && c <= '9');
}

} // namespace

struct SearchIndexExternal::Private
{
  // Owns the entries; byKey and current point into them. As each entry is a separate heap object,
  // those pointers survive the growth of the vector.
  std::vector<std::unique_ptr<SearchDocEntry>> docEntries; // in order of first announcement
  std::unordered_map<std::string, SearchDocEntry *> byKey;
  SearchDocEntry *current = nullptr;
};

SearchIndexExternal::SearchIndexExternal() : SearchIndexIntf(External), p(new Private)
{
  p->byKey.reserve(12251);
}

SearchIndexExternal::~SearchIndexExternal() = default;

// The first matching kind wins: a member that is both related and a friend gives "related".
// Classes return their own compound type instead of a fixed word.
QCString definitionToName(Definition *ctx)
{
  switch (ctx->definitionType())
  {
  case Definition::TypeMember:
  {
    auto *md = static_cast<MemberDef *>(ctx);
    if (md->isFunction()) return "function";
    if (md->isSlot()) return "slot";
    if (md->isSignal()) return "signal";
    if (md->isVariable()) return "variable";
    if (md->isTypedef()) return "typedef";
    if (md->isEnumerate()) return "enum";
    if (md->isEnumValue()) return "enumvalue";
    if (md->isProperty()) return "property";
    if (md->isEvent()) return "event";
    if (md->isRelated() || md->isForeign()) return "related";
    if (md->isFriend()) return "friend";
    if (md->isDefine()) return "define";
    return "unknown";
  }
  case Definition::TypeClass:
    return static_cast<ClassDef *>(ctx)->compoundTypeString();
  case Definition::TypeFile:
    return "file";
  case Definition::TypeNamespace:
    return "namespace";
  case Definition::TypeGroup:
    return "group";
  case Definition::TypePackage:
    return "package";
  case Definition::TypePage:
    return "page";
  case Definition::TypeDir:
    return "dir";
  default:
    return "unknown";
  }
}

// The anchor is part of the key for source pages too, so here each anchored place of a source page
// becomes an entry of its own, unlike in SearchIndex. Announcing a place again selects its
// existing entry, and later words are added to that.
void SearchIndexExternal::setCurrentDoc(Definition *ctx, const char *anchor, bool isSourceFile)
{
  if (ctx == nullptr) return;
  QCString extId = stripPath(Config_getString("EXTERNAL_SEARCH_ID"));
  QCString url = (isSourceFile ? ctx->getSourceFileBase() : ctx->getOutputFileBase()) +
                 Quorvex::htmlFileExtension;
  if (anchor)
  {
    url += "#";
    url += anchor;
  }
  std::string key = std::string(extId.isEmpty() ? "" : extId.data()) + ";" + url.data();
  auto it = p->byKey.find(key);
  if (it != p->byKey.end())
  {
    p->current = it->second;
    return;
  }
  auto e = std::make_unique<SearchDocEntry>();
  e->type = isSourceFile ? QCString("source") : definitionToName(ctx);
  e->name = ctx->qualifiedName();
  if (ctx->definitionType() == Definition::TypeMember)
    e->args = static_cast<MemberDef *>(ctx)->argsString();
  e->extId = extId;
  e->url = url;
  p->current = e.get();
  p->byKey.emplace(std::move(key), e.get());
  p->docEntries.push_back(std::move(e));
}

// Words are collected as running text, separated by blanks, without folding or splitting them. A
// word whose first byte is not a letter, digit, underscore or non-ASCII byte is dropped, which
// includes the empty word.
void SearchIndexExternal::addWord(const char *word, bool hiPriority)
{
  if (word == nullptr || p->current == nullptr || !isIdStartByte((unsigned char)word[0])) return;
  std::string &text = hiPriority ? p->current->importantText : p->current->normalText;
  if (!text.empty()) text += ' ';
  text += word;
}

void SearchIndexExternal::write(const char *fileName)
{
  FILE *f = fopen(fileName, "wb");
  if (f == nullptr)
  {
    err("Failed to open file %s for writing!\n", fileName);
    return;
  }
  // Escapes the value, as names, arguments and page text may contain markup characters. An empty
  // value gives an empty field and is not passed to the conversion.
  auto field = [f](const char *name, const QCString &value)
  {
    fprintf(f, "    <field name=\"%s\">%s</field>\n", name,
            value.isEmpty() ? "" : convertToXML(value.data()).data());
  };
  fputs("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<add>\n", f);
  for (const auto &e : p->docEntries)
  {
    fputs("  <doc>\n", f);
    fprintf(f, "    <field name=\"type\">%s</field>\n", e->type.isEmpty() ? "" : e->type.data());
    field("name", e->name);
    // The arguments and the tag are left out when empty, while the other fields appear in each
    // entry.
    if (!e->args.isEmpty()) field("args", e->args);
    if (!e->extId.isEmpty()) field("tag", e->extId);
    field("url", e->url);
    field("keywords", QCString(e->importantText.c_str()));
    field("text", QCString(e->normalText.c_str()));
    fputs("  </doc>\n", f);
  }
  fputs("</add>\n", f);
  if (ferror(f) | fclose(f)) err("Failed to write the search data %s\n", fileName);
}

//---------------------------------------------------------------------------------------------

void initSearchIndexer()
{
  bool searchEngine = Config_getBool("SEARCHENGINE");
  bool serverBased = Config_getBool("SERVER_BASED_SEARCH");
  bool external = Config_getBool("EXTERNAL_SEARCH");
  // A repeated call starts afresh: the old index and the words in it are dropped. The pointer
  // stays null unless both SEARCHENGINE and SERVER_BASED_SEARCH are set, so users of it have to
  // test it.
  delete Quorvex::searchIndex;
  Quorvex::searchIndex = nullptr;
  if (searchEngine && serverBased)
  {
    if (external)
      Quorvex::searchIndex = new SearchIndexExternal;
    else
      Quorvex::searchIndex = new SearchIndex;
  }
}

// Releases the index without writing it, so write() has to be called before this if the words are
// wanted. Clearing the pointer makes a second call harmless.
void finalizeSearchIndexer()
{
  delete Quorvex::searchIndex;
  Quorvex::searchIndex = nullptr;
}
