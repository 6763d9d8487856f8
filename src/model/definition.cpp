// not built yet: the symbol map, protection against storing a text twice, the brief
// description's full stop and abbreviation, EXCLUDE_SYMBOLS, sections, source references
// and cross-reference items. Until then a definition keeps its texts, scope and body as given.
#include "definition.h"

#include "namehelpers.h"

struct DocText
{
  QCString doc;
  QCString file;
  int line = 1;
  bool set = false;
};

struct DefinitionImpl
{
  DocText details, brief, inbody;
  int bodyStart = -1, bodyEnd = -1;
  FileDef *bodyDef = nullptr;
  QCString localName, defFileName, ref;
  bool hidden = false;
  Definition *outerScope = nullptr;
  SrcLangExt lang = SrcLangExt_Unknown;
};

Definition::Definition(const char *df, int dl, int dc, const char *name, const char *b,
                       const char *d, bool isSymbol)
    : m_impl(std::make_unique<DefinitionImpl>()), m_name(name), m_isSymbol(isSymbol),
      m_defLine(dl), m_defColumn(dc)
{
  m_impl->defFileName = df;
  m_impl->localName = m_name == "<globalScope>" ? m_name : stripScope(name);
  if (b) setBriefDescription(b, df, dl);
  if (d) setDocumentation(d, df, dl);
}

Definition::Definition(const Definition &d)
    : DefinitionIntf(), m_impl(std::make_unique<DefinitionImpl>(*d.m_impl)), m_name(d.m_name),
      m_isSymbol(d.m_isSymbol), m_defLine(d.m_defLine), m_defColumn(d.m_defColumn)
{
}

Definition::~Definition() = default;

QCString Definition::qualifiedName() const
{
  if (m_impl->outerScope == nullptr)
    return m_impl->localName == "<globalScope>" ? QCString() : m_impl->localName;
  if (m_impl->outerScope->name() == "<globalScope>") return m_impl->localName;
  return m_impl->outerScope->qualifiedName() + getLanguageSpecificSeparator(m_impl->lang) +
         m_impl->localName;
}

bool Definition::hasUserDocumentation() const
{
  return !m_impl->details.doc.isEmpty() || !m_impl->brief.doc.isEmpty() ||
         !m_impl->inbody.doc.isEmpty();
}
bool Definition::hasDocumentation() const { return hasUserDocumentation(); }
QCString Definition::getReference() const { return m_impl->ref; }
bool Definition::isReference() const { return !m_impl->ref.isEmpty(); }
Definition *Definition::getOuterScope() const { return m_impl->outerScope; }

static void storeText(DocText &t, const char *text, const char *file, int line)
{
  if (t.doc.isEmpty())
    t.doc = text;
  else
    t.doc += QCString("\n\n") + text;
  t.file = file;
  t.line = line == -1 ? 1 : line;
  t.set = true;
}

void Definition::setDocumentation(const char *d, const char *docFile, int docLine, bool)
{
  if (d) storeText(m_impl->details, d, docFile, docLine);
}

void Definition::setBriefDescription(const char *b, const char *briefFile, int briefLine)
{
  if (b == nullptr) return;
  QCString t = QCString(b).stripWhiteSpace();
  if (t.isEmpty()) return;
  if (!m_impl->brief.doc.isEmpty())
  {
    m_impl->details.doc = m_impl->details.doc.isEmpty() ? t : t + "\n\n" + m_impl->details.doc;
    return;
  }
  storeText(m_impl->brief, t, briefFile, briefLine);
}

void Definition::setInbodyDocumentation(const char *d, const char *inbodyFile, int inbodyLine)
{
  if (d) storeText(m_impl->inbody, d, inbodyFile, inbodyLine);
}

void Definition::setOuterScope(Definition *d)
{
  m_impl->outerScope = d;
  if (d && d->isHidden()) m_impl->hidden = true;
}

void Definition::setHidden(bool b) { m_impl->hidden = m_impl->hidden || b; }
QCString Definition::localName() const { return m_impl->localName; }
void Definition::setLocalName(const QCString &name) { m_impl->localName = name; }
QCString Definition::getDefFileName() const { return m_impl->defFileName; }
QCString Definition::getDefFileExtension() const
{
  int i = m_impl->defFileName.findRev('.');
  return i == -1 ? QCString() : m_impl->defFileName.mid(static_cast<uint>(i));
}
SrcLangExt Definition::getLanguage() const { return m_impl->lang; }
void Definition::setLanguage(SrcLangExt lang) { m_impl->lang = lang; }
bool Definition::isHidden() const { return m_impl->hidden; }
void Definition::setReference(const char *r) { m_impl->ref = r; }

static QCString noRecordFile(const QCString &name) { return "<" + name + ">"; }

QCString Definition::documentation() const { return m_impl->details.doc; }
int Definition::docLine() const { return m_impl->details.set ? m_impl->details.line : 1; }
QCString Definition::docFile() const
{
  return m_impl->details.set ? m_impl->details.file : noRecordFile(m_name);
}
QCString Definition::briefDescription(bool) const { return m_impl->brief.doc; }
int Definition::briefLine() const { return m_impl->brief.set ? m_impl->brief.line : 1; }
QCString Definition::briefFile() const
{
  return m_impl->brief.set ? m_impl->brief.file : noRecordFile(m_name);
}
QCString Definition::inbodyDocumentation() const { return m_impl->inbody.doc; }
int Definition::inbodyLine() const { return m_impl->inbody.set ? m_impl->inbody.line : 1; }
QCString Definition::inbodyFile() const
{
  return m_impl->inbody.set ? m_impl->inbody.file : noRecordFile(m_name);
}

void Definition::setBodySegment(int bls, int ble)
{
  m_impl->bodyStart = bls;
  m_impl->bodyEnd = ble;
}
void Definition::setBodyDef(FileDef *fd) { m_impl->bodyDef = fd; }
int Definition::getStartBodyLine() const { return m_impl->bodyStart; }
int Definition::getEndBodyLine() const { return m_impl->bodyEnd; }
FileDef *Definition::getBodyDef() const { return m_impl->bodyDef; }

void Definition::mergeRefItems(Definition *) {}
