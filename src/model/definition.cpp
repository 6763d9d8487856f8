/*
 * Holds the state common to documented entities: names and scope, collected texts, body position,
 * groups, cross-references and sections. Construction enters a symbol in the global symbol map and
 * destruction takes it out again, using the key saved at entry. Brief and detailed texts pass
 * through one list of signatures that drops repeats, and a second brief is handed on to the
 * details. The optional records are made on first use, so getters return a default while one is
 * absent. The section writers only have something to write after addSectionsToDefinition() has
 * filled the definition's dictionary.
 */
#include "definition.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <vector>

#include "commenttext.h"
#include "config.h"
#include "entry.h"
#include "filenames.h"
#include "ftextstream.h"
#include "groupdef.h"
#include "indexlist.h"
#include "memberdef.h"
#include "memberlist.h"
#include "message.h"
#include "namehelpers.h"
#include "namespacedef.h"
#include "outputlist.h"
#include "pagedef.h"
#include "quorvex.h"
#include "qregexp.h"
#include "qvxassert.h"
#include "section.h"
#include "textescape.h"
#include "translator.h"
#include "util.h"

#ifndef TRUE
#define TRUE true
#endif


/** The private state of a definition; records and containers appear on first use. */
struct DefinitionImpl
{
  std::unique_ptr<SectionDict> sectionDict;   // records shared with the global dictionary
  std::unique_ptr<MemberSDict> sourceRefByDict; // members not owned
  std::unique_ptr<MemberSDict> sourceRefsDict;  // members not owned
  std::unique_ptr<std::vector<ListItemInfo>> xrefListItems;
  std::unique_ptr<GroupList> partOfGroups; // groups not owned
  std::unique_ptr<DocInfo> details;
  std::unique_ptr<DocInfo> inbodyDocs;
  std::unique_ptr<BriefInfo> brief;
  std::unique_ptr<BodyInfo> body;
  std::vector<uint64_t> docSignatures; // of the texts added, as textSignature() gives them
  QCString localName;
  // A cache filled by qualifiedName() and emptied when setOuterScope() changes the scope.
  QCString qualifiedName;
  // When not empty, the definition counts as a reference, and convertNameToFile() returns names
  // unchanged.
  QCString ref;
  // Can be switched on but not off again: setHidden() combines the old and new values, and
  // setOuterScope() only ever sets it.
  bool hidden = false;
  bool isArtificial = false;
  // Not owned; null for a definition made before the global scope exists.
  Definition *outerScope = nullptr;
  QCString defFileName;
  QCString defFileExt;
  SrcLangExt lang = SrcLangExt_Unknown;
  QCString id;
};

int GroupList::compareItems(const GroupDef *g1, const GroupDef *g2) const
{
  return qstrcmp(g1->groupTitle(), g2->groupTitle());
}

static Definition *globalScopeDef()
{
  return Quorvex::globalScope;
}

// ---------------------------------------------------------------------------
// Excluding symbols by pattern

static bool matchOnePattern(QCString pattern, const QCString &symName)
{
  // The markers are cut off before the search, because they are not part of the text to find.
  bool forceStart = false;
  bool forceEnd = false;
  if (!pattern.isEmpty() && pattern.at(0) == '^')
  {
    pattern = pattern.mid(1);
    forceStart = true;
  }
  if (!pattern.isEmpty() && pattern.at(pattern.length() - 1) == '$')
  {
    pattern = pattern.left(pattern.length() - 1);
    forceEnd = true;
  }
  const int symLen = static_cast<int>(symName.length());
  if (pattern.find('*') != -1) // wild-card mode
  {
    QRegExp re(substitute(pattern, "*", ".*"), true);
    // Receives the length of the matched text, which differs from the pattern's own length: "Foo*"
    // has four characters but can match all of "FooBar".
    int pl = 0;
    int i = re.match(symName, 0, &pl);
    if (i == -1) return false;
    const int patLen = static_cast<int>(pattern.length());
    // A star at this end of the pattern accepts whatever stands next to the match. The test for
    // position 0 comes first, so that the character before the match is only read when there is
    // one.
    bool startOk = i == 0 || pattern.at(0) == '*' ||
                   (!isIdChar(symName.at(i - 1)) && !forceStart);
    bool endOk = i + pl == symLen || pattern.at(patLen - 1) == '*' ||
                 (!isIdChar(symName.at(i + pl)) && !forceEnd);
    return startOk && endOk;
  }
  // Reached with an empty text for an empty pattern, or one made only of the markers; such a
  // pattern excludes nothing.
  if (pattern.isEmpty()) return false;
  int i = symName.find(pattern);
  if (i == -1) return false;
  const int pl = static_cast<int>(pattern.length());
  bool startOk = i == 0 || (!isIdChar(symName.at(i - 1)) && !forceStart);
  // The comparison with the name's length guards the read of the character after the match.
  bool endOk = i + pl == symLen || (!isIdChar(symName.at(i + pl)) && !forceEnd);
  return startOk && endOk;
}

// One matching pattern is enough; an empty or null name matches none.
bool matchSymbolPatterns(const QStrList &patterns, const char *name)
{
  QCString symName = name;
  if (symName.isEmpty()) return false;
  for (const QCString &p : patterns)
    if (matchOnePattern(p, symName)) return true;
  return false;
}

// Read at every call: definitions (the global scope first) can be made before
// the configuration is read, and a copy kept from then would stay empty.
static bool matchExcludedSymbols(const char *name)
{
  const QStrList &patterns = Config_getList("EXCLUDE_SYMBOLS");
  if (patterns.empty()) return false;
  return matchSymbolPatterns(patterns, name);
}

// ---------------------------------------------------------------------------
// Construction, copying, destruction

Definition::Definition(const char *df, int dl, int dc, const char *name, const char *b,
                       const char *d, bool isSymbol)
    : m_impl(std::make_unique<DefinitionImpl>()), m_name(name), m_defLine(dl), m_defColumn(dc)
{
  m_impl->defFileName = df;
  QCString ext = fileExtension(df);
  if (!ext.isEmpty()) m_impl->defFileExt = ext;
  // The name of the global scope is kept whole, because qualifiedName() compares against it. Other
  // names lose their scope here.
  m_impl->localName = m_name == "<globalScope>" ? m_name : stripScope(name);
  m_impl->outerScope = globalScopeDef();
  m_isSymbol = isSymbol;
  // From here on the map can hand out this object although its derived part is not built yet, so
  // nothing may use it as its derived type before construction ends.
  if (isSymbol) addToMap(name, this);
  // The brief goes first and leaves its signature, so a detailed text equal to the stored brief is
  // then dropped as a repeat.
  if (b) _setBriefDescription(b, df, dl);
  if (d) _setDocumentation(d, df, dl, true, false);
  if (matchExcludedSymbols(name)) m_impl->hidden = true;
}

// Copies the records, so later changes to the texts or the body of one definition do not show in
// the other. What the dictionaries and the group list point to stays shared, because it is not
// owned here.
Definition::Definition(const Definition &d)
    : DefinitionIntf(d), m_impl(std::make_unique<DefinitionImpl>()), m_name(d.m_name),
      m_defLine(d.m_defLine), m_defColumn(d.m_defColumn)
{
  const DefinitionImpl &s = *d.m_impl;
  // With the signatures copied too, the copy refuses texts that the source already holds.
  m_impl->docSignatures = s.docSignatures;
  m_impl->localName = s.localName;
  m_impl->qualifiedName = s.qualifiedName;
  m_impl->ref = s.ref;
  m_impl->defFileName = s.defFileName;
  m_impl->defFileExt = s.defFileExt;
  m_impl->id = s.id;
  m_impl->hidden = s.hidden;
  m_impl->isArtificial = s.isArtificial;
  m_impl->outerScope = s.outerScope;
  m_impl->lang = s.lang;
  if (s.sectionDict)
  {
    m_impl->sectionDict = std::make_unique<SectionDict>(17);
    // The copy refers to the same section records; their link back to a definition is left as it
    // was and does not move to the copy.
    for (auto it = s.sectionDict->begin(); it != s.sectionDict->end(); ++it)
      m_impl->sectionDict->append((*it)->label, *it);
  }
  auto copyRefs = [](const std::unique_ptr<MemberSDict> &from, std::unique_ptr<MemberSDict> &to) {
    if (!from) return;
    to = std::make_unique<MemberSDict>(17);
    MemberSDict::Iterator it(*from);
    for (MemberDef *md = it.toFirst(); md; md = ++it) to->append(it.currentKey(), md);
  };
  copyRefs(s.sourceRefByDict, m_impl->sourceRefByDict);
  copyRefs(s.sourceRefsDict, m_impl->sourceRefsDict);
  // Only the copy's own list is filled; the groups are not told about the new definition.
  if (s.partOfGroups)
    for (GroupDef *gd : *s.partOfGroups) makePartOfGroup(gd);
  setRefItems(s.xrefListItems.get());
  if (s.brief) m_impl->brief = std::make_unique<BriefInfo>(*s.brief);
  if (s.details) m_impl->details = std::make_unique<DocInfo>(*s.details);
  if (s.inbodyDocs) m_impl->inbodyDocs = std::make_unique<DocInfo>(*s.inbodyDocs);
  if (s.body) m_impl->body = std::make_unique<BodyInfo>(*s.body);
  m_isSymbol = d.m_isSymbol;
  // The copy is a symbol in its own right and gets an entry next to that of its source under the
  // same name.
  if (m_isSymbol) addToMap(m_name, this);
}

Definition::~Definition()
{
  // Without this the map would keep a pointer to a destroyed object. The body of a destructor runs
  // before the members are destroyed, so the saved key can still be read.
  if (m_isSymbol) removeFromMap(this);
}

// ---------------------------------------------------------------------------
// The symbol map

void Definition::addToMap(const char *name, Definition *d)
{
  SDict<DefinitionIntf> *map = Quorvex::symbolMap;
  if (map == nullptr) return; // no map outside a run
  QCString symbolName = name;
  // The key is the name without its scope: if the index found for "ns::Reader" is 2, skipping the
  // two colons as well leaves "Reader". For VHDL the name is used as it stands.
  if (!Config_getBool("OPTIMIZE_OUTPUT_VHDL"))
  {
    int index = computeQualifiedIndex(symbolName);
    if (index != -1) symbolName = symbolName.mid(static_cast<uint>(index + 2));
  }
  if (symbolName.isEmpty()) return;
  // Every name gets a list of its own from the start: turning a single entry into a list
  // when a second symbol of the name comes would take the entry out of the map's ordered
  // list, which costs time in proportion to the map's size, for each such name.
  DefinitionIntf *di = map->find(symbolName);
  if (di == nullptr)
  {
    auto *dl = new DefinitionList; // deleted with the map's lists by the driver's clean-up
    dl->append(d);
    map->append(symbolName, dl);
  }
  else if (di->definitionType() == DefinitionIntf::TypeSymbolList)
  {
    static_cast<DefinitionList *>(di)->append(d);
  }
  else
  {
    // an entry put there by other means than this function
    map->take(symbolName);
    // The lone entry and the new definition go into one list, which takes the place of the entry
    // under the same key. The entry was taken out first, so the key is free for the list.
    auto *dl = new DefinitionList;
    dl->append(static_cast<Definition *>(di));
    dl->append(d);
    map->append(symbolName, dl);
  }
  // Saved for removeFromMap(), which has to find the same key even after setName() has changed the
  // name.
  d->_setSymbolName(symbolName);
}

namespace
{
unsigned long g_symbolMapRemovals = 0;
}

// Two equal readings mean that no definition with a map key went through removeFromMap() in
// between, as long as the map existed.
unsigned long Definition::symbolMapRemovals()
{
  return g_symbolMapRemovals;
}

// Does nothing for a definition that was never entered, as its saved key is empty, or when there
// is no map.
void Definition::removeFromMap(Definition *d)
{
  SDict<DefinitionIntf> *map = Quorvex::symbolMap;
  QCString symbolName = d->m_symbolName;
  if (map == nullptr || symbolName.isEmpty()) return;
  g_symbolMapRemovals++;
  DefinitionIntf *di = map->find(symbolName);
  if (di == nullptr) return;
  // Compared by address before the type is asked for. This runs from the base destructor, where a
  // virtual call on the definition itself would no longer reach its derived class.
  if (di == d)
  {
    map->take(symbolName);
  }
  else if (di->definitionType() == DefinitionIntf::TypeSymbolList)
  {
    auto *dl = static_cast<DefinitionList *>(di);
    bool b = dl->removeRef(d);
    ASSERT(b==TRUE);
    // An empty list is taken out of the map before it is deleted, so the map does not point to
    // freed memory and a later symbol of this name starts a new list.
    if (dl->isEmpty())
    {
      map->take(symbolName);
      delete dl;
    }
  }
}

// ---------------------------------------------------------------------------
// Identity

void Definition::setName(const char *name)
{
  if (name == nullptr) return;
  m_name = name;
}

const QCString &Definition::localName() const { return m_impl->localName; }
void Definition::setLocalName(const QCString name) { m_impl->localName = name; }
QCString Definition::getDefFileName() const { return m_impl->defFileName; }
QCString Definition::getDefFileExtension() const { return m_impl->defFileExt; }
QCString Definition::id() const { return m_impl->id; }

void Definition::setId(const char *id)
{
  // A null id leaves the old one in place. The map of ids is optional and is only filled when it
  // exists.
  if (id == nullptr) return;
  m_impl->id = id;
  if (Quorvex::clangUsrMap) Quorvex::clangUsrMap->append(id, this);
}

SrcLangExt Definition::getLanguage() const { return m_impl->lang; }
void Definition::setLanguage(SrcLangExt lang) { m_impl->lang = lang; }
bool Definition::isHidden() const { return m_impl->hidden; }
bool Definition::isArtificial() const { return m_impl->isArtificial; }
void Definition::setArtificial(bool b) { m_impl->isArtificial = b; }
void Definition::setReference(const char *r) { m_impl->ref = r; }
void Definition::setHidden(bool b) { m_impl->hidden = m_impl->hidden || b; }

// The name of a reference is returned as given; only names of the project's own definitions are
// turned into file names.
QCString Definition::convertNameToFile(const char *name, bool allowDots) const
{
  if (m_impl->ref.isEmpty()) return ::convertNameToFile(name, allowDots, false);
  return name;
}

// Meant to be overridden: a call that reaches this version trips the assertion, and the returned
// text is only a placeholder.
QCString Definition::getSourceFileBase() const
{
  ASSERT(0);
  return "NULL";
}

bool Definition::isVisibleInProject() const { return isLinkableInProject() && !m_impl->hidden; }
bool Definition::isVisible() const { return isLinkable() && !m_impl->hidden; }
QCString Definition::getReference() const { return m_impl->ref; }
bool Definition::isReference() const { return !m_impl->ref.isEmpty(); }
Definition *Definition::findInnerCompound(const char *) { return nullptr; }
void Definition::addInnerCompound(Definition *) { err("Definition::addInnerCompound() called\n"); }
void Definition::writeQuickMemberLinks(OutputList &, MemberDef *) const {}
void Definition::writeSummaryLinks(OutputList &) {}

// ---------------------------------------------------------------------------
// Documentation merging

/** A 64-bit FNV-1a hash of \a p as simplifyWhiteSpace() would give it, computed without
 *  building that text: texts that differ only in blanks have the same signature. */
static uint64_t textSignature(const char *p)
{
  // The table is built once, on the first call, so that each character costs a single lookup. The
  // index is cast to unsigned char because a plain char can be negative.
  static const auto blank = []
  {
    std::array<bool, 256> t{};
    for (unsigned char c : {' ', '\t', '\n', '\v', '\f', '\r'}) t[c] = true;
    return t;
  }();
  const uint64_t prime = 1099511628211ull;
  uint64_t h = 14695981039346656037ull;
  // Null gives the start value, and so does a text of blanks only. "a  b" followed by a line break
  // and " a b" both hash the three bytes a, blank, b.
  if (p == nullptr) return h;
  while (blank[(unsigned char)*p]) p++;
  while (*p)
  {
    // a word, then its blanks: they count as one blank when another word follows
    do
      h = (h ^ (unsigned char)*p++) * prime;
    while (*p && !blank[(unsigned char)*p]);
    while (blank[(unsigned char)*p]) p++;
    // The blank is only counted when another word follows, which keeps trailing blanks out of the
    // signature.
    if (*p) h = (h ^ (unsigned char)' ') * prime;
  }
  return h;
}

QCString docFileLineMarker(const QCString &fileName, int line)
{
  if (fileName.isEmpty() || line <= 0) return QCString();
  QCString s;
  s.sprintf("\\_fileline %d ", line);
  return s + fileName + "\n";
}

// The question has a side effect: a text not seen before is recorded at once, so asking a second
// time about the same text answers true. Ask only when the text is about to be stored.
bool Definition::_docsAlreadyAdded(const QCString &doc)
{
  // asked for every piece of documentation added; a hash of the text, not a digest of a copy
  uint64_t sig = textSignature(doc.data());
  std::vector<uint64_t> &sigs = m_impl->docSignatures;
  if (std::find(sigs.begin(), sigs.end(), sig) != sigs.end()) return true;
  sigs.push_back(sig);
  return false;
}

void Definition::_setDocumentation(const char *d, const char *docFile, int docLine,
                                   bool stripWhiteSpace, bool atTop)
{
  if (d == nullptr) return;
  QCString doc = d;
  // Done before the signature is taken and before the line is stored.
  if (stripWhiteSpace) doc = stripLeadingAndTrailingEmptyLines(doc, docLine);
  if (_docsAlreadyAdded(doc)) return;
  if (!m_impl->details) m_impl->details = std::make_unique<DocInfo>();
  DocInfo &di = *m_impl->details;
  int line = docLine == -1 ? 1 : docLine;
  if (di.doc.isEmpty())
  {
    di.doc = doc;
  }
  else if (doc.stripWhiteSpace().isEmpty() || (di.file == docFile && di.line == line))
  {
    if (atTop)
      di.doc = doc + "\n\n" + di.doc;
    else
      di.doc += "\n\n" + doc;
  }
  else
  {
    // several fragments, maybe from several files: each says where it was written, so that
    // a warning about it names its own file and line
    QCString mark = docFileLineMarker(docFile, line);
    QCString oldMark =
        di.doc.left(11) == "\\_fileline " ? QCString() : docFileLineMarker(di.file, di.line);
    if (atTop)
      di.doc = mark + doc + "\n\n" + oldMark + di.doc;
    else
      di.doc = oldMark + di.doc + "\n\n" + mark + doc;
  }
  // Describes the fragment added last, wherever it was put; the next call compares its own place
  // with this one.
  di.file = docFile;
  di.line = line;
}

void Definition::setDocumentation(const char *d, const char *docFile, int docLine,
                                  bool stripWhiteSpace)
{
  if (d == nullptr) return;
  _setDocumentation(d, docFile, docLine, stripWhiteSpace, false);
}

// True when the last character of the UTF-8 text \a s is not a single byte;
// such scripts do not end sentences with an ASCII full stop.
static bool lastCharIsMultibyte(const QCString &s)
{
  int l = static_cast<int>(s.length());
  int p = 0;
  // Ends up at the start of the last character. For "a" followed by a two-byte letter the length
  // is 3 and the starts are 0 and 1, so byte 1 is tested and found to be 0x80 or above.
  int pp = -1;
  while ((p = nextUtf8CharPosition(s, l, p)) < l) pp = p;
  return pp != -1 && static_cast<unsigned char>(s.at(pp)) >= 0x80;
}

// Latin-1 upper-case letters (Unicode category Lu).
static bool isLatin1Upper(unsigned char c)
{
  // 0xD7 lies inside the range of capitals but is the multiplication sign.
  return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
}

void Definition::_setBriefDescription(const char *b, const char *briefFile, int briefLine)
{
  const QCString outputLanguage = Config_getEnum("OUTPUT_LANGUAGE");
  static const bool needsDot = outputLanguage != "Japanese" && outputLanguage != "Chinese" &&
                               outputLanguage != "Korean";
  QCString brief = b;
  brief = brief.stripWhiteSpace();
  if (brief.isEmpty()) return;
  int bl = static_cast<int>(brief.length());
  if (needsDot)
  {
    // Texts that already end in one of these marks are left alone. Otherwise "Opens a file"
    // becomes "Opens a file.", while "opens a file" stays as it is, because only a text starting
    // with a capital is taken for a sentence.
    switch (brief.at(bl - 1))
    {
    case '.':
    case '!':
    case '?':
    case '>':
    case ':':
    case ')':
      break;
    default:
      if (isLatin1Upper(static_cast<unsigned char>(brief.at(0))) && !lastCharIsMultibyte(brief))
        brief += '.';
      break;
    }
  }
  // Has to come before the signature test below: _setDocumentation() makes that test itself, and
  // would refuse the text as a repeat if it had already been recorded here.
  if (m_impl->brief && !m_impl->brief->doc.isEmpty())
  {
    // a second brief text becomes the first paragraph of the details
    _setDocumentation(brief, briefFile, briefLine, false, true);
    return;
  }
  // The signature is that of the finished text, with any full stop added above.
  if (_docsAlreadyAdded(brief)) return;
  if (!m_impl->brief) m_impl->brief = std::make_unique<BriefInfo>();
  m_impl->brief->doc = brief;
  m_impl->brief->file = briefFile;
  m_impl->brief->line = briefLine == -1 ? 1 : briefLine;
}

void Definition::setBriefDescription(const char *b, const char *briefFile, int briefLine)
{
  if (b == nullptr) return;
  _setBriefDescription(b, briefFile, briefLine);
}

// Later fragments are joined as paragraphs, while file and line stay those of the first one.
// Unlike the details, these texts are not checked for repeats.
void Definition::_setInbodyDocumentation(const char *doc, const char *inbodyFile, int inbodyLine)
{
  if (!m_impl->inbodyDocs) m_impl->inbodyDocs = std::make_unique<DocInfo>();
  DocInfo &di = *m_impl->inbodyDocs;
  if (di.doc.isEmpty())
  {
    di.doc = doc;
    di.file = inbodyFile;
    di.line = inbodyLine;
  }
  else
  {
    di.doc += QCString("\n\n") + doc;
  }
}

void Definition::setInbodyDocumentation(const char *d, const char *inbodyFile, int inbodyLine)
{
  if (d == nullptr) return;
  _setInbodyDocumentation(d, inbodyFile, inbodyLine);
}

bool Definition::hasUserDocumentation() const
{
  // asked for every member on every page: test the stored texts without copying them
  return (m_impl->details && !m_impl->details->doc.isEmpty()) ||
         (m_impl->brief && !m_impl->brief->doc.isEmpty()) ||
         (m_impl->inbodyDocs && !m_impl->inbodyDocs->doc.isEmpty());
}

bool Definition::hasDocumentation() const
{
  // With EXTRACT_ALL undocumented definitions count as documented too; hasUserDocumentation()
  // tells whether there is a real text.
  const bool extractAll = Config_getBool("EXTRACT_ALL");
  return hasUserDocumentation() || extractAll;
}

QCString Definition::documentation() const
{
  return m_impl->details ? m_impl->details->doc : QCString("");
}

int Definition::docLine() const { return m_impl->details ? m_impl->details->line : 1; }

QCString Definition::docFile() const
{
  // Without a record the name in angle brackets stands in for a file, and docLine() gives 1, so
  // messages still have a place to name. The brief and in-body getters do the same.
  return m_impl->details ? m_impl->details->file : "<" + m_name + ">";
}

QCString Definition::inbodyDocumentation() const
{
  return m_impl->inbodyDocs ? m_impl->inbodyDocs->doc : QCString("");
}

int Definition::inbodyLine() const { return m_impl->inbodyDocs ? m_impl->inbodyDocs->line : 1; }

QCString Definition::inbodyFile() const
{
  return m_impl->inbodyDocs ? m_impl->inbodyDocs->file : "<" + m_name + ">";
}

int Definition::briefLine() const { return m_impl->brief ? m_impl->brief->line : 1; }

QCString Definition::briefFile() const
{
  return m_impl->brief ? m_impl->brief->file : "<" + m_name + ">";
}

// Removes \a word from the start of \a s when it is there.
static bool stripWord(QCString &s, const QCString &word)
{
  if (s.left(word.length()) == word)
  {
    s = s.mid(word.length());
    return true;
  }
  return false;
}

// The brief text without the boiler-plate openings of ABBREVIATE_BRIEF.
static QCString abbreviate(const char *s, const char *name)
{
  QCString scopelessName = name;
  int i = scopelessName.findRev("::");
  if (i != -1) scopelessName = scopelessName.mid(static_cast<uint>(i + 2));
  QCString result = s;
  result = result.stripWhiteSpace();
  if (!result.isEmpty() && result.at(result.length() - 1) == '.')
    result = result.left(result.length() - 1);
  const QStrList &entries = Config_getList("ABBREVIATE_BRIEF");
  // The entries are tried in order, each on what the one before has left. For "ns::Reader", the
  // text "The Reader class reads files." and the entry "The $name class", the result is "Reads
  // files".
  for (const QCString &entry : entries)
  {
    QCString word = substitute(entry, "$name", scopelessName);
    // The added blank makes an entry match whole words only, so "The" does not cut into "Then".
    word += " ";
    stripWord(result, word);
  }
  if (!result.isEmpty())
  {
    char c = result.at(0);
    if (c >= 'a' && c <= 'z') result.at(0) = static_cast<char>(c - 'a' + 'A');
  }
  return result;
}

QCString Definition::briefDescription(bool abbr) const
{
  if (!m_impl->brief) return QCString("");
  return abbr ? abbreviate(m_impl->brief->doc, displayName()) : m_impl->brief->doc;
}

QCString Definition::briefDescriptionAsTooltip() const
{
  if (!m_impl->brief) return QCString("");
  BriefInfo &bi = *m_impl->brief;
  // Shared by all definitions: while one tooltip is being made, a nested request for another that
  // is not ready returns an empty text without storing it, and a later call makes it.
  static bool reentering = false; // parsing the text may ask for the tooltip again
  if (bi.tooltip.isEmpty() && !bi.doc.isEmpty() && !reentering)
  {
    reentering = true;
    Definition *self = const_cast<Definition *>(this);
    // A member's text is read in the scope that holds the member; another definition is its own
    // scope.
    if (definitionType() == TypeMember)
      bi.tooltip = parseCommentAsText(getOuterScope(), static_cast<MemberDef *>(self), bi.doc,
                                      bi.file, bi.line);
    else
      bi.tooltip = parseCommentAsText(self, nullptr, bi.doc, bi.file, bi.line);
    reentering = false;
  }
  return bi.tooltip;
}

// ---------------------------------------------------------------------------
// Body and source references

void Definition::setBodySegment(int bls, int ble)
{
  if (!m_impl->body) m_impl->body = std::make_unique<BodyInfo>();
  m_impl->body->startLine = bls;
  m_impl->body->endLine = ble;
}

void Definition::setBodyDef(FileDef *fd)
{
  // The body record is made by whichever setter comes first, so the file and the line range can be
  // set in either order.
  if (!m_impl->body) m_impl->body = std::make_unique<BodyInfo>();
  m_impl->body->fileDef = fd;
}

int Definition::getStartBodyLine() const { return m_impl->body ? m_impl->body->startLine : -1; }
int Definition::getEndBodyLine() const { return m_impl->body ? m_impl->body->endLine : -1; }
FileDef *Definition::getBodyDef() const { return m_impl->body ? m_impl->body->fileDef : nullptr; }

static void addSourceRef(std::unique_ptr<MemberSDict> &dict, MemberDef *md)
{
  if (md == nullptr) return;
  QCString name = md->name();
  QCString scope = md->getScopeString();
  // The scope is part of the key, so members of equal name in different scopes are both kept. Of
  // several members with the same full name, such as overloads, the first one added stays.
  if (!scope.isEmpty()) name.prepend(scope + "::");
  if (!dict) dict = std::make_unique<MemberSDict>(17);
  if (dict->find(name) == nullptr) dict->append(name, md);
}

void Definition::addSourceReferencedBy(MemberDef *md) { addSourceRef(m_impl->sourceRefByDict, md); }
void Definition::addSourceReferences(MemberDef *md) { addSourceRef(m_impl->sourceRefsDict, md); }
MemberSDict *Definition::getReferencedByMembers() const { return m_impl->sourceRefByDict.get(); }
MemberSDict *Definition::getReferencesMembers() const { return m_impl->sourceRefsDict.get(); }

// ---------------------------------------------------------------------------
// Names and scope

QCString Definition::qualifiedName() const
{
  if (!m_impl->qualifiedName.isEmpty()) return m_impl->qualifiedName;
  // Without an outer scope the result is not cached, so a scope set later is taken into account.
  // The global scope itself has an empty qualified name.
  if (m_impl->outerScope == nullptr)
    return m_impl->localName == "<globalScope>" ? QCString() : m_impl->localName;
  if (m_impl->outerScope->name() == "<globalScope>")
    m_impl->qualifiedName = m_impl->localName;
  else
    m_impl->qualifiedName = m_impl->outerScope->qualifiedName() +
                            getLanguageSpecificSeparator(getLanguage()) + m_impl->localName;
  return m_impl->qualifiedName;
}

Definition *Definition::getOuterScope() const { return m_impl->outerScope; }

void Definition::setOuterScope(Definition *d)
{
  // Only a real change of scope empties the cached name; it is built again on the next request.
  if (m_impl->outerScope != d)
  {
    m_impl->qualifiedName.resize(0);
    m_impl->outerScope = d;
  }
  // A definition inside a hidden scope is hidden as well, and stays so if it is moved elsewhere
  // later.
  if (d && d->isHidden()) m_impl->hidden = true;
}

QCString Definition::pathFragment() const
{
  QCString result;
  Definition *outer = m_impl->outerScope;
  // The recursion stops below the global scope, which adds nothing to the path.
  if (outer && outer != globalScopeDef()) result = outer->pathFragment();
  if (isLinkable())
  {
    if (!result.isEmpty()) result += "/";
    if (definitionType() == TypeGroup && static_cast<const GroupDef *>(this)->hasGroupTitle())
      result += static_cast<const GroupDef *>(this)->groupTitle();
    else if (definitionType() == TypePage &&
             !static_cast<const PageDef *>(this)->title().isEmpty())
      result += static_cast<const PageDef *>(this)->title();
    else
      result += m_impl->localName;
  }
  else
  {
    result += m_impl->localName;
  }
  return result;
}

// ---------------------------------------------------------------------------
// Groups and cross-reference items

void Definition::makePartOfGroup(GroupDef *gd)
{
  if (!m_impl->partOfGroups) m_impl->partOfGroups = std::make_unique<GroupList>();
  m_impl->partOfGroups->append(gd);
}

GroupList *Definition::partOfGroups() const { return m_impl->partOfGroups.get(); }

// Adds to the items already present instead of replacing them. The list passed in must not be this
// definition's own, since adding while walking it would invalidate the loop.
void Definition::setRefItems(const std::vector<ListItemInfo> *sli)
{
  if (sli == nullptr) return;
  if (!m_impl->xrefListItems) m_impl->xrefListItems = std::make_unique<std::vector<ListItemInfo>>();
  for (const ListItemInfo &lii : *sli) m_impl->xrefListItems->push_back(lii);
}

void Definition::mergeRefItems(Definition *d)
{
  std::vector<ListItemInfo> *xrefList = d->xrefListItems();
  if (xrefList == nullptr || xrefList->empty()) return;
  if (!m_impl->xrefListItems) m_impl->xrefListItems = std::make_unique<std::vector<ListItemInfo>>();
  // The test sees items added earlier in this same loop. If the other definition has two items of
  // a type that is missing here, only the first is taken over.
  for (const ListItemInfo &lii : *xrefList)
    if (_getXRefListId(lii.type) == -1) m_impl->xrefListItems->push_back(lii);
}

int Definition::_getXRefListId(const char *listName) const
{
  if (m_impl->xrefListItems)
    for (const ListItemInfo &lii : *m_impl->xrefListItems)
      if (qstrcmp(lii.type, listName) == 0) return lii.itemId;
  return -1;
}

std::vector<ListItemInfo> *Definition::xrefListItems() const { return m_impl->xrefListItems.get(); }

// ---------------------------------------------------------------------------
// Sections and anchors

static bool isHeading(SectionInfo::SectionType t)
{
  return t >= SectionInfo::Section && t <= SectionInfo::Paragraph;
}

SectionDict *Definition::getSectionDict() const { return m_impl->sectionDict.get(); }

void Definition::addSectionsToDefinition(const SectionInfoList *anchorList)
{
  if (anchorList == nullptr) return;
  if (!Quorvex::sectionDict)
  {
    Quorvex::sectionDict = std::make_unique<SectionDict>(257);
    // The global dictionary owns the records. The dictionaries of the definitions only point to
    // them, and are therefore made without this setting.
    Quorvex::sectionDict->setAutoDelete(true);
  }
  for (SectionInfo *si : *anchorList)
  {
    SectionInfo *gsi = Quorvex::sectionDict->find(si->label);
    if (gsi == nullptr)
    {
      // A copy is stored, so the caller's list can go away afterwards. If the label is already
      // known, the first record is used and the new one's data is ignored.
      gsi = new SectionInfo(*si);
      Quorvex::sectionDict->append(si->label, gsi);
    }
    if (!m_impl->sectionDict) m_impl->sectionDict = std::make_unique<SectionDict>(17);
    if (m_impl->sectionDict->find(gsi->label) == nullptr)
    {
      m_impl->sectionDict->append(gsi->label, gsi);
      // A record shared by several definitions points back to the one that added it last.
      gsi->definition = this;
    }
  }
}

bool Definition::hasSections() const
{
  if (!m_impl->sectionDict) return false;
  for (SectionInfo *si : *m_impl->sectionDict)
    if (isHeading(si->type)) return true;
  return false;
}

void Definition::addSectionsToIndex()
{
  if (!m_impl->sectionDict || Quorvex::indexList == nullptr) return;
  IndexList *il = Quorvex::indexList;
  int level = 1;
  for (SectionInfo *si : *m_impl->sectionDict)
  {
    if (!isHeading(si->type)) continue;
    int nextLevel = static_cast<int>(si->type);
    // At most one of the two loops runs. For heading levels 1, 3, 1 the depth goes up twice before
    // the second heading and down twice before the third.
    for (int i = level; i < nextLevel; i++) il->incContentsDepth();
    for (int i = nextLevel; i < level; i++) il->decContentsDepth();
    QCString title = si->title.isEmpty() ? si->label : si->title;
    il->addContentsItem(true, title, getReference(), getOutputFileBase(), si->label, false, true,
                        nullptr);
    level = nextLevel;
  }
  // Goes back to the starting depth, so that index entries written afterwards are not nested under
  // this definition.
  while (level > 1)
  {
    il->decContentsDepth();
    level--;
  }
}

void Definition::writeToc(OutputList &ol)
{
  SectionDict *sd = m_impl->sectionDict.get();
  if (sd == nullptr) return;
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  ol.writeString("<div class=\"toc\">");
  ol.writeString("<h3>");
  ol.writeString(theTranslator ? theTranslator->trRTFTableOfContents() : QCString());
  ol.writeString("</h3>\n");
  ol.writeString("<ul>");
  // Tells for each level whether a list item is still open. It is indexed by the heading type, so
  // the numeric values of the headings must stay below 5.
  bool inLi[5] = {false, false, false, false, false};
  int level = 1;
  for (SectionInfo *si : *sd)
  {
    if (!isHeading(si->type)) continue;
    int nextLevel = static_cast<int>(si->type);
    if (nextLevel > level)
    {
      // The item of the level above is left open, because the deeper list belongs inside it. A
      // skipped level, as from 1 to 3, gets a list without an item.
      for (int l = level; l < nextLevel; l++) ol.writeString("<ul>");
    }
    else if (nextLevel < level)
    {
      // Closes from the inside out, first the open item and then its list, and clears the flag so
      // that a later list at that level starts fresh.
      for (int l = level; l > nextLevel; l--)
      {
        if (inLi[l]) ol.writeString("</li>\n");
        inLi[l] = false;
        ol.writeString("</ul>\n");
      }
    }
    // Ends the previous item at the same level. For levels 1, 2, 1 the first item is closed only
    // here, after the inner list has been closed.
    if (inLi[nextLevel]) ol.writeString("</li>\n");
    // titles and labels are user text: a template name or an ampersand must
    // not break the page
    QCString item = "<li class=\"level" + QCString().setNum(nextLevel) + "\"><a href=\"#" +
                    convertToHtml(si->label) + "\">" + convertToHtml(si->title) + "</a>";
    ol.writeString(item);
    inLi[nextLevel] = true;
    level = nextLevel;
  }
  // Closes the levels still open at the end; the outermost list, opened before the loop, is closed
  // separately below.
  while (level > 1)
  {
    if (inLi[level]) ol.writeString("</li>\n");
    inLi[level] = false;
    ol.writeString("</ul>\n");
    level--;
  }
  if (inLi[level]) ol.writeString("</li>\n");
  inLi[level] = false;
  ol.writeString("</ul>\n");
  ol.writeString("</div>\n");
  ol.popGeneratorState();
}

void Definition::writeDocAnchorsToTagFile()
{
  if (!tagFileWanted() || !m_impl->sectionDict) return;
  FTextStream &t = Quorvex::tagFile;
  for (SectionInfo *si : *m_impl->sectionDict)
  {
    // Labels marked as generated are left out of the tag file.
    if (si->generated) continue;
    if (definitionType() == TypeMember) t << "  ";
    // every text is escaped so that another project can read the tag file
    t << "    <docanchor file=\"" << convertToXML(si->fileName) << "\"";
    if (!si->title.isEmpty()) t << " title=\"" << convertToXML(si->title) << "\"";
    t << ">" << convertToXML(si->label) << "</docanchor>" << endl;
  }
}

bool tagFileWanted()
{
  return !Config_getString("GENERATE_TAGFILE").isEmpty();
}
