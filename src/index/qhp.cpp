// The Qt help project written into the HTML output.

#include "qhp.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "config.h"
#include "definition.h"
#include "filedef.h"
#include "ftextstream.h"
#include "groupdef.h"
#include "memberdef.h"
#include "message.h"
#include "qfile.h"
#include "quorvex.h"
#include "qvxassert.h"
#include "textescape.h"

/** A small indenting writer: every element on a line of its own, two blanks per level. The
 *  text is kept in a standard string, whose growth is amortised, since a large project's
 *  keywords and files run to many megabytes. */
class QhpXmlWriter
{
public:
  // The level is the depth at which the text begins. The contents, keyword and file writers start
  // at 2, since their text ends up inside QtHelpProject and filterSection, both still open in
  // m_doc when it is inserted.
  explicit QhpXmlWriter(int indent) : m_indentLevel(indent) {}

  void declaration(const char *version, const char *encoding)
  {
    put("<?xml version=\"");
    put(version);
    put("\" encoding=\"");
    put(encoding);
    put("\"?>");
    newLine();
  }
  // The attributes are a flat list of name and value pointers, ended by a null in a name position.
  // The texts are copied during the call, so the caller's strings have to live just until it
  // returns. No stack of names is kept: the caller must pass the same name to the matching close.
  void open(const char *name, const char *const *attrs = nullptr)
  {
    indent();
    tag(name, attrs, false);
    newLine();
    m_indentLevel++;
  }
  void openClose(const char *name, const char *const *attrs)
  {
    indent();
    tag(name, attrs, true);
    newLine();
  }
  void openCloseContent(const char *name, const char *content)
  {
    indent();
    put("<");
    put(name);
    put(">");
    put(convertToXML(content));
    put("</");
    put(name);
    put(">");
    newLine();
  }
  void close(const char *name)
  {
    // The level drops before the indent is written, so that the closing tag lines up with its
    // opening one.
    m_indentLevel--;
    indent();
    put("</");
    put(name);
    put(">");
    newLine();
  }
  // Appends the other text as it stands, with no new indentation and no change to this writer's
  // level. Both writers must therefore be at the start of a line, as they are after each public
  // writing method.
  void insert(const QhpXmlWriter &other) { m_backend += other.m_backend; }
  void dumpTo(QFile &file)
  {
    if (!m_backend.empty()) file.writeBlock(m_backend.data(), static_cast<uint>(m_backend.size()));
  }

private:
  void put(const char *s)
  {
    if (s) m_backend += s;
  }
  void put(const QCString &s) { put(s.data()); }
  void indent()
  {
    if (m_curLineIndented) return;
    // The clamp matters because a negative level, left by one close too many, would turn into a
    // huge size_t here.
    m_backend.append(static_cast<size_t>(2 * std::max(m_indentLevel, 0)), ' ');
    m_curLineIndented = true;
  }
  void newLine()
  {
    m_backend += '\n';
    m_curLineIndented = false;
  }
  void tag(const char *name, const char *const *attrs, bool empty)
  {
    put("<");
    put(name);
    for (const char *const *a = attrs; a && a[0]; a += 2)
    {
      // A null value drops that attribute alone: {"title", "A", "ref", nullptr, nullptr} gives
      // title="A" and no ref. Contents items without a page rely on this.
      if (!a[1]) continue;
      put(" ");
      put(a[0]);
      put("=\"");
      put(convertToXML(a[1]));
      put("\"");
    }
    if (empty) put(" /");
    put(">");
  }

  std::string m_backend;
  int m_indentLevel;
  bool m_curLineIndented = false;
};

namespace
{
// A leading '!' marks a name to be used as it is: "!a.htm" gives "a.htm", while "a" gets the HTML
// extension. An empty base stays empty.
QCString makeFileName(const QCString &base)
{
  if (base.isEmpty()) return base;
  if (base.at(0) == '!') return base.mid(1);
  return base + Quorvex::htmlFileExtension;
}

QCString makeRef(const QCString &base, const QCString &anchor)
{
  QCString result = makeFileName(base);
  if (!anchor.isEmpty()) result += "#" + anchor;
  return result;
}

/** The words of a filter list, split at blanks, empty pieces dropped. */
std::vector<QCString> filterWords(const QCString &list)
{
  std::vector<QCString> words;
  const char *p = list.data();
  if (!p) return words;
  while (*p)
  {
    while (*p == ' ')
      p++;
    const char *b = p;
    while (*p && *p != ' ')
      p++;
    // After trailing blanks b already stands on the terminator, so p equals b and no empty word is
    // added.
    if (p > b) words.emplace_back(b, static_cast<uint>(p - b));
  }
  return words;
}
} // namespace

Qhp::Qhp()
    : m_doc(std::make_unique<QhpXmlWriter>(0)), m_toc(std::make_unique<QhpXmlWriter>(2)),
      m_index(std::make_unique<QhpXmlWriter>(2)), m_files(std::make_unique<QhpXmlWriter>(2))
{
}

Qhp::~Qhp() = default;

// Gives the root section its title and lets addContentsItem recognise the main page's item; both
// uses must agree, or the main page would appear again below itself.
QCString Qhp::getFullProjectName()
{
  QCString name = Config_getString("PROJECT_NAME");
  if (name.isEmpty()) name = "Root";
  QCString number = Config_getString("PROJECT_NUMBER");
  if (!number.isEmpty()) name += " " + number;
  return name;
}

// Must run once before any item or file is added. It leaves filterSection, the root section,
// keywords and files open in their writers, and finalize closes them.
void Qhp::initialize()
{
  m_separateMemberPages = Config_getBool("SEPARATE_MEMBER_PAGES");
  m_doc->declaration("1.0", "UTF-8");
  const char *rootAttrs[] = {"version", "1.0", nullptr};
  m_doc->open("QtHelpProject", rootAttrs);
  m_doc->openCloseContent("namespace", Config_getString("QHP_NAMESPACE"));
  m_doc->openCloseContent("virtualFolder", Config_getString("QHP_VIRTUAL_FOLDER"));

  QCString custName = Config_getString("QHP_CUST_FILTER_NAME");
  if (!custName.isEmpty())
  {
    const char *attrs[] = {"name", custName.data(), nullptr};
    m_doc->open("customFilter", attrs);
    for (const QCString &w : filterWords(Config_getString("QHP_CUST_FILTER_ATTRS")))
      m_doc->openCloseContent("filterAttribute", w);
    m_doc->close("customFilter");
  }

  m_doc->open("filterSection");
  std::vector<QCString> words = filterWords(Config_getString("QHP_SECT_FILTER_ATTRS"));
  bool hasOwn = false;
  for (const QCString &w : words)
    if (w == "quorvex") hasOwn = true;
  // Added just when the configured list lacks it, so that a list naming it already does not get it
  // twice.
  if (!hasOwn) words.emplace_back("quorvex");
  for (const QCString &w : words)
    m_doc->openCloseContent("filterAttribute", w);

  m_toc->open("toc");
  QCString fullName = getFullProjectName();
  QCString mainRef = "index" + Quorvex::htmlFileExtension;
  const char *sectAttrs[] = {"title", fullName.data(), "ref", mainRef.data(), nullptr};
  m_toc->open("section", sectAttrs);

  m_index->open("keywords");
  m_files->open("files");
}

// Whether an item becomes an empty section or an opening tag depends on the call after it, so one
// item is held back. For A, increase, B, C, decrease: the increase opens A, the arrival of C
// writes B as empty, and the decrease writes C and closes A.
void Qhp::flushPending()
{
  if (m_pending == Pending::Item)
  {
    QCString ref = makeRef(m_prevSectionBaseName, m_prevSectionAnchor);
    const char *attrs[] = {"title", m_prevSectionTitle.data(), "ref",
                           m_prevSectionBaseName.isNull() ? nullptr : ref.data(), nullptr};
    m_toc->openClose("section", attrs);
  }
  m_pending = Pending::None;
}

void Qhp::addContentsItem(bool, const char *name, const char *, const char *file,
                          const char *anchor, bool, bool, Definition *)
{
  flushPending();
  QCString title = name;
  if (title.isEmpty()) title = " ";
  // An absolute address cannot be part of a help collection, and the level-1 item for the
  // main page is the root section itself; either way the item's children take its place.
  if ((file && file[0] == '^') || (m_levels.empty() && title == getFullProjectName()))
  {
    // The flush writes nothing in this state, and a following increase records a level without a
    // section.
    m_pending = Pending::Skipped;
    return;
  }
  m_pending = Pending::Item;
  m_prevSectionTitle = title;
  m_prevSectionBaseName = (file && file[0]) ? QCString(file) : QCString();
  m_prevSectionAnchor = anchor;
}

void Qhp::incContentsDepth()
{
  // Has to be read before the state is reset below. A skipped or absent item still pushes an
  // entry, so that increases and decreases stay paired.
  bool opened = m_pending == Pending::Item;
  if (opened)
  {
    QCString ref = makeRef(m_prevSectionBaseName, m_prevSectionAnchor);
    const char *attrs[] = {"title", m_prevSectionTitle.data(), "ref",
                           m_prevSectionBaseName.isNull() ? nullptr : ref.data(), nullptr};
    m_toc->open("section", attrs);
  }
  m_pending = Pending::None;
  m_levels.push_back(opened);
}

void Qhp::decContentsDepth()
{
  // The last child may still be waiting and has to be written before its parent's closing tag.
  flushPending();
  ASSERT(!m_levels.empty());
  if (m_levels.empty()) return;
  bool opened = m_levels.back();
  m_levels.pop_back();
  if (opened) m_toc->close("section");
}

void Qhp::addIndexItem(Definition *context, MemberDef *md, const char *sectionAnchor,
                       const char *title)
{
  if (md)
  {
    // Without a given context the member's group is preferred to its file; a member with neither
    // gets no keyword.
    if (!context) context = md->getGroupDef();
    if (!context) context = md->getFileDef();
    if (!context) return;
    QCString name = (title && title[0]) ? QCString(title) : md->name();
    // The id carries the scope, so members of the same name stay apart: "bar" in context "Foo"
    // gives "Foo::bar".
    QCString id = context->name() + "::" + name;
    QCString page = m_separateMemberPages ? md->getOutputFileBase() : context->getOutputFileBase();
    QCString anchor = (sectionAnchor && sectionAnchor[0]) ? QCString(sectionAnchor) : md->anchor();
    QCString ref = makeRef(page, anchor);
    const char *attrs[] = {"name", name.data(), "id", id.data(), "ref", ref.data(), nullptr};
    m_index->openClose("keyword", attrs);
  }
  else if (context)
  {
    QCString name = (title && title[0]) ? QCString(title) : context->name();
    QCString ref = makeRef(context->getOutputFileBase(), sectionAnchor);
    const char *attrs[] = {"name", name.data(), "id", name.data(), "ref", ref.data(), nullptr};
    m_index->openClose("keyword", attrs);
  }
}

void Qhp::addFile(const char *name)
{
  m_files->openCloseContent("file", name);
}

void Qhp::finalize()
{
  flushPending();
  // Levels left open are closed from the innermost outwards, with a tag just for those that opened
  // a section.
  while (!m_levels.empty())
  {
    if (m_levels.back()) m_toc->close("section");
    m_levels.pop_back();
  }
  m_toc->close("section");
  m_toc->close("toc");
  // Each part is closed before it is copied, because insert takes the text as it is at that
  // moment; filterSection closes after all three are in.
  m_doc->insert(*m_toc);
  m_index->close("keywords");
  m_doc->insert(*m_index);
  m_files->close("files");
  m_doc->insert(*m_files);
  m_doc->close("filterSection");
  m_doc->close("QtHelpProject");

  QCString name = Config_getString("HTML_OUTPUT") + "/" + getQhpFileName();
  QFile file(name);
  if (!file.open(IO_WriteOnly))
  {
    err("Could not open file %s for writing\n", name.data());
    exit(1);
  }
  m_doc->dumpTo(file);
}
