/*
 * Keeps the tree of parsed entries and moves it out of memory into a FileStorage. An Entry owns
 * its sub-entries and points back to its parent without owning it. createNavigationIndex walks
 * such a tree, writes each entry below the root to the storage and leaves a light EntryNav node in
 * its place, which keeps the storage offset and a few fields such as name and section. Later,
 * loadEntry reads the full entry back into its node and releaseEntry drops it again. An entry
 * handed over with setEntry stays in its node, and the storage is then not used for it.
 */
#include "entry.h"

#include <algorithm>

#include "marshal.h"
#include "store.h"

Entry::Entry()
    : section(EMPTY_SEC), protection(Public), mtype(Method), spec(0), initLines(-1), stat(false),
      explicitExternal(false), proto(false), subGrouping(true), callGraph(false),
      callerGraph(false), virt(Normal), argList(std::make_unique<ArgumentList>()), docLine(-1),
      briefLine(-1), inbodyLine(-1), relatesType(Simple), bodyLine(-1), endBodyLine(-1), mGrpId(-1),
      anchors(std::make_unique<SectionInfoList>(false)), startLine(1), startColumn(1),
      lang(SrcLangExt_Unknown), hidden(false), artificial(false), groupDocType(GROUPDOC_NORMAL)
{
  // the members start as reset() leaves them: null texts, empty lists, the values above
}

// Copies the whole subtree. The copy keeps the source's parent pointer but is not in that parent's
// list of sub-entries; addSubEntry makes it part of a tree.
Entry::Entry(const Entry &e)
    : section(e.section), type(e.type), name(e.name), protection(e.protection), mtype(e.mtype),
      spec(e.spec), initLines(e.initLines), stat(e.stat), explicitExternal(e.explicitExternal),
      proto(e.proto), subGrouping(e.subGrouping), callGraph(e.callGraph),
      callerGraph(e.callerGraph), virt(e.virt), args(e.args), bitfields(e.bitfields),
      argList(e.argList ? e.argList->deepCopy() : std::make_unique<ArgumentList>()),
      program(e.program), initializer(e.initializer), includeFile(e.includeFile),
      includeName(e.includeName), doc(e.doc), docLine(e.docLine), docFile(e.docFile),
      brief(e.brief), briefLine(e.briefLine), briefFile(e.briefFile), inbodyDocs(e.inbodyDocs),
      inbodyLine(e.inbodyLine), inbodyFile(e.inbodyFile), relates(e.relates),
      relatesType(e.relatesType), read(e.read), write(e.write), inside(e.inside),
      exception(e.exception), bodyLine(e.bodyLine), endBodyLine(e.endBodyLine), mGrpId(e.mGrpId),
      extends(e.extends), groups(e.groups),
      // the copy has its own anchor records, so its list owns them
      anchors(std::make_unique<SectionInfoList>(true)), fileName(e.fileName),
      startLine(e.startLine), startColumn(e.startColumn), lang(e.lang), hidden(e.hidden),
      artificial(e.artificial), groupDocType(e.groupDocType), id(e.id), m_parent(e.m_parent)
{
  if (e.tagInfo) tagInfo = std::make_unique<TagInfo>(*e.tagInfo);
  if (e.tArgLists) tArgLists = copyArgumentLists(*e.tArgLists);
  if (e.typeConstr) typeConstr = e.typeConstr->deepCopy();
  for (const SectionInfo *si : *e.anchors)
    anchors->append(new SectionInfo(*si));
  if (e.sli) sli = std::make_unique<std::vector<ListItemInfo>>(*e.sli);
  m_sublist.reserve(e.m_sublist.size());
  for (const auto &sub : e.m_sublist)
  {
    auto copy = std::make_unique<Entry>(*sub);
    // The copy constructor has just taken over the parent of the source, a node of the old tree,
    // so the pointer is set to the new one.
    copy->m_parent = this;
    m_sublist.push_back(std::move(copy));
  }
}

Entry::~Entry() = default;

// Destroys the sub-entries but leaves m_parent alone, so an entry inside a tree keeps its place.
void Entry::reset()
{
  name = QCString();
  type = QCString();
  args = QCString();
  bitfields = QCString();
  exception = QCString();
  program = QGString();
  includeFile = QCString();
  includeName = QCString();
  doc = QCString();
  docFile = QCString();
  docLine = -1;
  relates = QCString();
  relatesType = Simple;
  brief = QCString();
  briefFile = QCString();
  briefLine = -1;
  inbodyDocs = QCString();
  inbodyFile = QCString();
  inbodyLine = -1;
  inside = QCString();
  fileName = QCString();
  initializer = QGString();
  initLines = -1;
  startLine = 1;
  startColumn = 1;
  bodyLine = -1;
  endBodyLine = -1;
  mGrpId = -1;
  callGraph = false;
  callerGraph = false;
  section = EMPTY_SEC;
  mtype = Method;
  virt = Normal;
  stat = false;
  proto = false;
  explicitExternal = false;
  spec = 0;
  lang = SrcLangExt_Unknown;
  hidden = false;
  artificial = false;
  subGrouping = true;
  protection = Public;
  groupDocType = GROUPDOC_NORMAL;
  id = QCString();
  m_sublist.clear();
  extends.clear();
  groups.clear();
  anchors->clear();
  // the qualifiers of the argument list are left as they are
  argList->clear();
  tagInfo.reset();
  tArgLists.reset();
  sli.reset();
  typeConstr.reset();
}

void Entry::addSubEntry(std::unique_ptr<Entry> e)
{
  if (!e) return;
  e->m_parent = this;
  m_sublist.push_back(std::move(e));
}

// Searches the direct sub-entries only and returns null when e is not among them. The caller
// becomes the owner; m_parent of the result stays as it was until addSubEntry sets another.
std::unique_ptr<Entry> Entry::removeSubEntry(Entry *e)
{
  auto it = std::find_if(m_sublist.begin(), m_sublist.end(),
                         [e](const std::unique_ptr<Entry> &p) { return p.get() == e; });
  if (it == m_sublist.end()) return nullptr;
  std::unique_ptr<Entry> result = std::move(*it);
  m_sublist.erase(it);
  return result;
}

void Entry::addSpecialListItem(const char *listName, int itemId)
{
  if (!sli) sli = std::make_unique<std::vector<ListItemInfo>>();
  sli->emplace_back(listName, itemId);
}

void Entry::createSubtreeIndex(EntryNav *nav, FileStorage *storage, FileDef *fd)
{
  auto node = std::make_unique<EntryNav>(nav, this);
  // Taken before the move below, which leaves node empty; the object itself stays at the same
  // address, now owned by nav.
  EntryNav *current = node.get();
  nav->addChild(std::move(node));
  current->setFileDef(fd);
  // The entry is stored before its sub-entries are visited. Each of those frees its own children
  // at the end of its call, so memory is given back while the index is still growing.
  current->saveEntry(this, storage);
  for (const auto &sub : m_sublist)
    sub->createSubtreeIndex(current, storage, fd);
  // the subtree is stored: give its memory back right away
  m_sublist.clear();
}

void Entry::createNavigationIndex(EntryNav *rootNav, FileStorage *storage, FileDef *fd)
{
  // The root entry gets no node of its own: its sub-entries hang directly under rootNav.
  for (const auto &sub : m_sublist)
    sub->createSubtreeIndex(rootNav, storage, fd);
  m_sublist.clear();
}

// ---------------------------------------------------------------------------

EntryNav::EntryNav(EntryNav *parent, const Entry *e)
    : m_parent(parent), m_section(e->section), m_type(e->type), m_name(e->name), m_lang(e->lang)
{
  if (e->tagInfo) m_tagInfo = std::make_unique<TagInfo>(*e->tagInfo);
}

EntryNav::~EntryNav() = default;

void EntryNav::addChild(std::unique_ptr<EntryNav> child)
{
  if (child) m_subList.push_back(std::move(child));
}

bool EntryNav::saveEntry(const Entry *e, FileStorage *storage)
{
  // Read before writing, since marshalEntry moves the position on and loadEntry must seek to the
  // start of the entry.
  m_offset = storage->pos();
  marshalEntry(storage, e);
  return true;
}

bool EntryNav::loadEntry(FileStorage *storage)
{
  // An entry given to setEntry is already in place. Otherwise an offset of -1 means that saveEntry
  // has not run for this node, so there is nothing to read.
  if (m_noLoad) return true;
  if (m_offset == -1) return false;
  if (!storage->seek(m_offset)) return false;
  m_info = unmarshalEntry(storage);
  // the node's section may have been changed by a pass since the entry was stored
  m_info->name = m_name;
  m_info->type = m_type;
  m_info->section = m_section;
  return true;
}

void EntryNav::releaseEntry()
{
  // An entry given to setEntry is kept, because loadEntry would not read it back from the storage.
  if (!m_noLoad) m_info.reset();
}

void EntryNav::setEntry(std::unique_ptr<Entry> e)
{
  m_info = std::move(e);
  m_noLoad = true;
}
