/*
 * Turns entries, and the lists and strings in them, into a flat run of bytes in a store and builds
 * them again from it. Nothing in the stream names a field, so each reader must take the values in
 * exactly the order and width its writer used. Strings and lists are preceded by their length or
 * count, and a missing list is marked by NULL_LIST in place of the count. All bytes pass through
 * two small helpers that call corruptTempStore() when a transfer falls short. An entry is stored
 * alone or as a tree, in which its children follow it recursively.
 */
#include "marshal.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "entry.h"
#include "store.h"

namespace
{
// Callers get no result to test, so a short write has to be dealt with here; the same holds for
// readBytes().
inline void writeBytes(StorageIntf *s, const char *buf, uint n)
{
  if (!s->writeExact(buf, n)) corruptTempStore();
}

inline void readBytes(StorageIntf *s, char *buf, uint n)
{
  if (!s->readExact(buf, n)) corruptTempStore();
}

/** Reads \a n bytes of string data. A damaged length could be huge, so large
 *  texts are read in steps and the file's end stops the run before memory
 *  is wasted. */
constexpr uint kStep = 1 << 20;
/** Texts up to this length are read in one piece. */
constexpr uint kDirectRead = kStep;

// The buffer grows by one step only after the step before it was read in full. For n = 2621440 the
// chunks are 1048576, 1048576 and 524288 bytes; if the store ends early, at most one step was
// allocated in vain.
std::string readText(StorageIntf *s, uint n)
{
  std::string buf;
  uint done = 0;
  while (done < n)
  {
    uint chunk = std::min(kStep, n - done);
    buf.resize(done + chunk);
    readBytes(s, buf.data() + done, chunk);
    done += chunk;
  }
  return buf;
}

// The most significant byte goes first, whatever the byte order of the machine: 0x01020304 is
// stored as 01 02 03 04.
inline void writeUInt(StorageIntf *s, uint v)
{
  char b[4];
  b[0] = static_cast<char>((v >> 24) & 0xff);
  b[1] = static_cast<char>((v >> 16) & 0xff);
  b[2] = static_cast<char>((v >> 8) & 0xff);
  b[3] = static_cast<char>(v & 0xff);
  writeBytes(s, b, 4);
}

inline uint readUInt(StorageIntf *s)
{
  // The bytes must be unsigned: as a signed char, 0x80 would be extended to 0xffffff80 and spoil
  // the higher bytes when combined.
  unsigned char b[4];
  readBytes(s, reinterpret_cast<char *>(b), 4);
  return (uint(b[0]) << 24) | (uint(b[1]) << 16) | (uint(b[2]) << 8) | uint(b[3]);
}

inline void writeInt(StorageIntf *s, int v)
{
  // Negative values survive as their two's complement: -1 is stored as ff ff ff ff and readInt()
  // turns it back into -1.
  writeUInt(s, static_cast<uint>(v));
}

inline int readInt(StorageIntf *s)
{
  return static_cast<int>(readUInt(s));
}

inline void writeText(StorageIntf *s, const QCString &str)
{
  // The length comes first and no terminator is stored. A null string and an empty one both become
  // the length 0, so the difference between them is lost on reading.
  uint l = str.length();
  writeUInt(s, l);
  if (l > 0) writeBytes(s, str.data(), l);
}

/** The \a len bytes of a stored text (len > 0). */
QCString readTextOfLength(StorageIntf *s, uint len)
{
  // The limit itself still counts as short: 1048576 bytes are read in one piece, 1048577 in steps.
  if (len > kDirectRead)
  {
    std::string buf = readText(s, len);
    return QCString(buf.data(), len);
  }
  // text stops at a NUL, as it does when built from the bytes
  if (const char *p = s->readInPlace(len)) return QCString(p, len);
  // the usual short text goes straight into the string's own buffer
  QCString result(static_cast<int>(len) + 1);
  // The string was made one byte longer than the text, which leaves room for the terminator that
  // strlen() below depends on.
  readBytes(s, result.data(), len);
  // text stops at a NUL, as it would when built from the bytes
  if (strlen(result.data()) < len) result = QCString(result.data());
  return result;
}

/** Reads a stored text into \a dst, as dst = unmarshalQCString(s) would: most of an entry's
 *  texts are empty, and a field that is null already needs no new value. */
inline void readTextInto(StorageIntf *s, QCString &dst)
{
  // The length is read even if the field then stays as it is, because the store has to move on to
  // the next value.
  uint len = readUInt(s);
  if (len > 0)
    dst = readTextOfLength(s, len);
  else if (!dst.isNull())
    dst = QCString();
}

void marshalCount(StorageIntf *s, size_t count)
{
  // Tested while the count is still a size_t; after the cast to uint, a count of 4294967297 would
  // look like 1 and pass.
  if (count >= MAX_STORED_COUNT) corruptTempStore(); // could not be read back
  marshalUInt(s, static_cast<uint>(count));
}
} // namespace

// ---------------------------------------------------------------------------
// Primitives

void marshalInt(StorageIntf *s, int v)
{
  // Gives the same four bytes as the local writeInt(), so either form of writing can be read with
  // either readInt() or unmarshalInt().
  marshalUInt(s, static_cast<uint>(v));
}

void marshalUInt(StorageIntf *s, uint v)
{
  writeUInt(s, v);
}

void marshalUInt64(StorageIntf *s, uint64_t v)
{
  // The high half goes first: 0x0000000100000002 is stored as the two values 1 and 2.
  marshalUInt(s, static_cast<uint>(v >> 32));
  marshalUInt(s, static_cast<uint>(v & 0xffffffff));
}

void marshalBool(StorageIntf *s, bool b)
{
  // One byte of 1 or 0 is written rather than the bool's own memory, whose size is up to the
  // compiler.
  char c = b ? 1 : 0;
  writeBytes(s, &c, 1);
}

void marshalQCString(StorageIntf *s, const QCString &str)
{
  writeText(s, str);
}

void marshalQGString(StorageIntf *s, const QGString &str)
{
  // Same layout as for a QCString, a length and then the bytes.
  uint l = str.length();
  marshalUInt(s, l);
  if (l > 0) writeBytes(s, str.data(), l);
}

int unmarshalInt(StorageIntf *s)
{
  return static_cast<int>(unmarshalUInt(s));
}

uint unmarshalUInt(StorageIntf *s)
{
  return readUInt(s);
}

uint64_t unmarshalUInt64(StorageIntf *s)
{
  // Two statements keep the halves in order; within a single expression the compiler could make
  // the two calls in either order and swap them.
  uint64_t hi = unmarshalUInt(s);
  uint64_t lo = unmarshalUInt(s);
  return (hi << 32) | lo;
}

bool unmarshalBool(StorageIntf *s)
{
  char c;
  readBytes(s, &c, 1);
  return c != 0;
}

QCString unmarshalQCString(StorageIntf *s)
{
  uint len = readUInt(s);
  if (len == 0) return QCString();
  return readTextOfLength(s, len);
}

QGString unmarshalQGString(StorageIntf *s)
{
  uint len = unmarshalUInt(s);
  if (len == 0) return QGString();
  // The text is collected in steps first, so that the result is only allocated once all len bytes
  // have really been read. memcpy() then copies every byte, a NUL among them included.
  std::string buf = readText(s, len);
  QGString result(len);
  memcpy(result.data(), buf.data(), len);
  return result;
}

// Lets NULL_LIST through, so a caller must compare with it before using the result as a number.
// Any other value is below MAX_STORED_COUNT on return, which bounds what the list readers reserve.
uint unmarshalCount(StorageIntf *s)
{
  uint count = unmarshalUInt(s);
  if (count != NULL_LIST && count >= MAX_STORED_COUNT) corruptTempStore();
  return count;
}

// ---------------------------------------------------------------------------
// Lists

void marshalArgumentList(StorageIntf *s, const ArgumentList *argList)
{
  ArgumentList::marshal(s, argList);
}

std::unique_ptr<ArgumentList> unmarshalArgumentList(StorageIntf *s)
{
  return ArgumentList::unmarshal(s);
}

void marshalArgumentLists(StorageIntf *s, const ArgumentLists *argLists)
{
  // A null list and an empty one stay distinct: null is stored as NULL_LIST, empty as the count 0,
  // and the reader returns a null pointer for the first and an empty list for the second. The
  // other list functions follow the same rule.
  if (!argLists)
  {
    marshalUInt(s, NULL_LIST);
    return;
  }
  marshalCount(s, argLists->size());
  for (const auto &al : *argLists)
    marshalArgumentList(s, al.get());
}

std::unique_ptr<ArgumentLists> unmarshalArgumentLists(StorageIntf *s)
{
  uint count = unmarshalCount(s);
  if (count == NULL_LIST) return nullptr;
  auto result = std::make_unique<ArgumentLists>();
  result->reserve(count);
  for (uint i = 0; i < count; i++)
    result->push_back(unmarshalArgumentList(s));
  return result;
}

void marshalBaseInfoList(StorageIntf *s, const std::vector<BaseInfo> *baseList)
{
  if (!baseList)
  {
    marshalUInt(s, NULL_LIST);
    return;
  }
  marshalCount(s, baseList->size());
  for (const BaseInfo &bi : *baseList)
  {
    // The enumerations are stored as their numeric values, so renumbering one changes what bytes
    // already in a store mean.
    marshalQCString(s, bi.name);
    marshalInt(s, static_cast<int>(bi.prot));
    marshalInt(s, static_cast<int>(bi.virt));
  }
}

std::unique_ptr<std::vector<BaseInfo>> unmarshalBaseInfoList(StorageIntf *s)
{
  uint count = unmarshalCount(s);
  if (count == NULL_LIST) return nullptr;
  auto result = std::make_unique<std::vector<BaseInfo>>();
  result->reserve(count);
  for (uint i = 0; i < count; i++)
  {
    // Name, protection and virtualness are read in separate statements, in the order
    // marshalBaseInfoList() wrote them.
    BaseInfo bi;
    bi.name = unmarshalQCString(s);
    bi.prot = static_cast<Protection>(unmarshalInt(s));
    bi.virt = static_cast<Specifier>(unmarshalInt(s));
    result->push_back(bi);
  }
  return result;
}

void marshalGroupingList(StorageIntf *s, const std::vector<Grouping> *groups)
{
  if (!groups)
  {
    marshalUInt(s, NULL_LIST);
    return;
  }
  marshalCount(s, groups->size());
  for (const Grouping &g : *groups)
  {
    marshalQCString(s, g.groupname);
    marshalInt(s, static_cast<int>(g.pri));
  }
}

std::unique_ptr<std::vector<Grouping>> unmarshalGroupingList(StorageIntf *s)
{
  uint count = unmarshalCount(s);
  if (count == NULL_LIST) return nullptr;
  auto result = std::make_unique<std::vector<Grouping>>();
  result->reserve(count);
  for (uint i = 0; i < count; i++)
  {
    // The priority has to come back with the name, since it decides which group a member goes to
    // when several are named.
    Grouping g;
    g.groupname = unmarshalQCString(s);
    g.pri = static_cast<Grouping::GroupPri_t>(unmarshalInt(s));
    result->push_back(g);
  }
  return result;
}

void marshalSectionInfoList(StorageIntf *s, const SectionInfoList *anchors)
{
  if (!anchors)
  {
    marshalUInt(s, NULL_LIST);
    return;
  }
  // The count must equal the number of sections the loop visits, as the reader takes exactly that
  // many records.
  marshalCount(s, anchors->count());
  for (const SectionInfo *si : *anchors)
  {
    marshalQCString(s, si->label);
    marshalQCString(s, si->title);
    marshalQCString(s, si->ref);
    marshalInt(s, static_cast<int>(si->type));
    marshalQCString(s, si->fileName);
    marshalInt(s, si->level);
  }
}

std::unique_ptr<SectionInfoList> unmarshalSectionInfoList(StorageIntf *s)
{
  uint count = unmarshalCount(s);
  if (count == NULL_LIST) return nullptr;
  auto result = std::make_unique<SectionInfoList>(true);
  for (uint i = 0; i < count; i++)
  {
    // The values go into locals first because the constructor takes them in another order than the
    // store holds them, and the order in which call arguments are evaluated is not fixed.
    QCString label = unmarshalQCString(s);
    QCString title = unmarshalQCString(s);
    QCString ref = unmarshalQCString(s);
    auto type = static_cast<SectionInfo::SectionType>(unmarshalInt(s));
    QCString fileName = unmarshalQCString(s);
    int level = unmarshalInt(s);
    result->append(new SectionInfo(fileName, label, title, type, level, ref));
  }
  return result;
}

void marshalItemInfoList(StorageIntf *s, const std::vector<ListItemInfo> *sli)
{
  if (!sli)
  {
    marshalUInt(s, NULL_LIST);
    return;
  }
  marshalCount(s, sli->size());
  for (const ListItemInfo &lii : *sli)
  {
    // The type text comes before the id, and unmarshalItemInfoList() reads them in that order.
    marshalQCString(s, lii.type);
    marshalInt(s, lii.itemId);
  }
}

std::unique_ptr<std::vector<ListItemInfo>> unmarshalItemInfoList(StorageIntf *s)
{
  uint count = unmarshalCount(s);
  if (count == NULL_LIST) return nullptr;
  auto result = std::make_unique<std::vector<ListItemInfo>>();
  result->reserve(count);
  for (uint i = 0; i < count; i++)
  {
    ListItemInfo lii;
    lii.type = unmarshalQCString(s);
    lii.itemId = unmarshalInt(s);
    result->push_back(lii);
  }
  return result;
}

// ---------------------------------------------------------------------------
// Entries

void marshalEntry(StorageIntf *s, const Entry *e)
{
  // The header lets the reader notice that it is not at the start of an entry. From here on the
  // order of the lines is the format: a field that is added, moved or given another type needs the
  // same change at the same place in unmarshalEntry(). The children are not stored here but by
  // marshalEntryTree().
  writeUInt(s, ENTRY_HEADER);
  writeText(s, e->name);
  writeText(s, e->type);
  writeInt(s, e->section);
  writeInt(s, static_cast<int>(e->protection));
  writeInt(s, static_cast<int>(e->mtype));
  marshalUInt64(s, e->spec);
  writeInt(s, e->initLines);
  marshalBool(s, e->stat);
  marshalBool(s, e->explicitExternal);
  marshalBool(s, e->proto);
  marshalBool(s, e->subGrouping);
  marshalBool(s, e->callGraph);
  marshalBool(s, e->callerGraph);
  writeInt(s, static_cast<int>(e->virt));
  writeText(s, e->args);
  writeText(s, e->bitfields);
  // May be null, in which case the marker for no list takes its place, so the following values
  // keep their positions.
  marshalArgumentList(s, e->argList.get());
  marshalArgumentLists(s, e->tArgLists.get());
  marshalQGString(s, e->program);
  marshalQGString(s, e->initializer);
  writeText(s, e->includeFile);
  writeText(s, e->includeName);
  writeText(s, e->doc);
  writeInt(s, e->docLine);
  writeText(s, e->docFile);
  writeText(s, e->brief);
  writeInt(s, e->briefLine);
  writeText(s, e->briefFile);
  writeText(s, e->inbodyDocs);
  writeInt(s, e->inbodyLine);
  writeText(s, e->inbodyFile);
  writeText(s, e->relates);
  writeInt(s, static_cast<int>(e->relatesType));
  writeText(s, e->read);
  writeText(s, e->write);
  writeText(s, e->inside);
  writeText(s, e->exception);
  marshalArgumentList(s, e->typeConstr.get());
  writeInt(s, e->bodyLine);
  writeInt(s, e->endBodyLine);
  writeInt(s, e->mGrpId);
  // These two are held in the entry by value, so their addresses are never null and an empty list
  // is stored as the count 0.
  marshalBaseInfoList(s, &e->extends);
  marshalGroupingList(s, &e->groups);
  marshalSectionInfoList(s, e->anchors.get());
  writeText(s, e->fileName);
  writeInt(s, e->startLine);
  writeInt(s, e->startColumn);
  marshalItemInfoList(s, e->sli.get());
  writeInt(s, static_cast<int>(e->lang));
  marshalBool(s, e->hidden);
  marshalBool(s, e->artificial);
  writeInt(s, static_cast<int>(e->groupDocType));
  writeText(s, e->id);
}

std::unique_ptr<Entry> unmarshalEntry(StorageIntf *s)
{
  auto e = std::make_unique<Entry>();
  // Checked before any field is used: if an earlier read took too many or too few bytes, the value
  // found here is most likely not the header.
  if (readUInt(s) != ENTRY_HEADER) corruptTempStore();
  readTextInto(s, e->name);
  readTextInto(s, e->type);
  e->section = readInt(s);
  e->protection = static_cast<Protection>(readInt(s));
  e->mtype = static_cast<MethodTypes>(readInt(s));
  e->spec = unmarshalUInt64(s);
  e->initLines = readInt(s);
  e->stat = unmarshalBool(s);
  e->explicitExternal = unmarshalBool(s);
  e->proto = unmarshalBool(s);
  e->subGrouping = unmarshalBool(s);
  e->callGraph = unmarshalBool(s);
  e->callerGraph = unmarshalBool(s);
  e->virt = static_cast<Specifier>(readInt(s));
  readTextInto(s, e->args);
  readTextInto(s, e->bitfields);
  // an entry always has an argument list; the marker is only written for none
  if (auto al = unmarshalArgumentList(s)) e->argList = std::move(al);
  // Assigned without a test, unlike the argument list above: null is a valid state for this field
  // and has to be restored as such. The same goes for typeConstr and sli below.
  e->tArgLists = unmarshalArgumentLists(s);
  e->program = unmarshalQGString(s);
  e->initializer = unmarshalQGString(s);
  readTextInto(s, e->includeFile);
  readTextInto(s, e->includeName);
  readTextInto(s, e->doc);
  e->docLine = readInt(s);
  readTextInto(s, e->docFile);
  readTextInto(s, e->brief);
  e->briefLine = readInt(s);
  readTextInto(s, e->briefFile);
  readTextInto(s, e->inbodyDocs);
  e->inbodyLine = readInt(s);
  readTextInto(s, e->inbodyFile);
  readTextInto(s, e->relates);
  e->relatesType = static_cast<RelatesType>(readInt(s));
  readTextInto(s, e->read);
  readTextInto(s, e->write);
  readTextInto(s, e->inside);
  readTextInto(s, e->exception);
  e->typeConstr = unmarshalArgumentList(s);
  e->bodyLine = readInt(s);
  e->endBodyLine = readInt(s);
  e->mGrpId = readInt(s);
  // The reader returns a pointer while the field is a plain vector, so the contents are moved out;
  // on null the empty vector of the new entry stays.
  if (auto extends = unmarshalBaseInfoList(s)) e->extends = std::move(*extends);
  if (auto groups = unmarshalGroupingList(s)) e->groups = std::move(*groups);
  // On null the entry keeps whatever anchors its constructor gave it, instead of being reset.
  if (auto anchors = unmarshalSectionInfoList(s)) e->anchors = std::move(anchors);
  readTextInto(s, e->fileName);
  e->startLine = readInt(s);
  e->startColumn = readInt(s);
  e->sli = unmarshalItemInfoList(s);
  e->lang = static_cast<SrcLangExt>(readInt(s));
  e->hidden = unmarshalBool(s);
  e->artificial = unmarshalBool(s);
  e->groupDocType = static_cast<Entry::GroupDocType>(readInt(s));
  readTextInto(s, e->id);
  return e;
}

void marshalEntryTree(StorageIntf *s, const Entry *e)
{
  // Each entry is followed by the number of its children and then by their trees. A root with
  // children A and B, where A has a child C, is stored as root, 2, A, 1, C, 0, B, 0.
  marshalEntry(s, e);
  marshalCount(s, e->children().size());
  for (const auto &child : e->children())
    marshalEntryTree(s, child.get());
}

std::unique_ptr<Entry> unmarshalEntryTree(StorageIntf *s)
{
  // The entry has to be read before its count, and each child's whole subtree is consumed before
  // the next child starts, so the recursion needs no offsets to find its way.
  std::unique_ptr<Entry> e = unmarshalEntry(s);
  uint count = unmarshalCount(s);
  if (count == NULL_LIST) corruptTempStore(); // a tree always stores its count
  // Children are added in stored order, which keeps the order they had in the tree that was
  // written.
  for (uint i = 0; i < count; i++)
    e->addSubEntry(unmarshalEntryTree(s));
  return e;
}
