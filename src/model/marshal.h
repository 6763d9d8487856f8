#ifndef MARSHAL_H
#define MARSHAL_H

#include <cstdint>
#include <memory>
#include <vector>

#include "arguments.h"
#include "qcstring.h"

class Entry;
class SectionInfoList;
class StorageIntf;
struct BaseInfo;
struct Grouping;
struct ListItemInfo;

// Compact big-endian byte form of entries for the temporary stores. Counts
// are 32 bits; NULL_LIST in place of a count marks an absent list. The
// stores are written and read by the same run only, so a failed write, a
// short read, a bad record header or an impossible count means the file was
// damaged: each ends the run (corruptTempStore).

constexpr uint NULL_LIST = 0xffffffff;
/** Records begin with the bytes "QVX!". */
constexpr uint ENTRY_HEADER = 0x51565821;
/** No list in a store holds this many items. */
constexpr uint MAX_STORED_COUNT = 1000000;

void marshalInt(StorageIntf *s, int v);
void marshalUInt(StorageIntf *s, uint v);
void marshalUInt64(StorageIntf *s, uint64_t v);
void marshalBool(StorageIntf *s, bool b);
void marshalQCString(StorageIntf *s, const QCString &str);
void marshalQGString(StorageIntf *s, const QGString &str);
void marshalArgumentList(StorageIntf *s, const ArgumentList *argList);
void marshalArgumentLists(StorageIntf *s, const ArgumentLists *argLists);
void marshalBaseInfoList(StorageIntf *s, const std::vector<BaseInfo> *baseList);
void marshalGroupingList(StorageIntf *s, const std::vector<Grouping> *groups);
void marshalSectionInfoList(StorageIntf *s, const SectionInfoList *anchors);
void marshalItemInfoList(StorageIntf *s, const std::vector<ListItemInfo> *sli);
void marshalEntry(StorageIntf *s, const Entry *e);
/** An entry, then the number of its sub-entries and each sub-entry's tree. */
void marshalEntryTree(StorageIntf *s, const Entry *e);

int unmarshalInt(StorageIntf *s);
uint unmarshalUInt(StorageIntf *s);
uint64_t unmarshalUInt64(StorageIntf *s);
bool unmarshalBool(StorageIntf *s);
/** A stored length of 0 reads back as a null string. */
QCString unmarshalQCString(StorageIntf *s);
QGString unmarshalQGString(StorageIntf *s);
std::unique_ptr<ArgumentList> unmarshalArgumentList(StorageIntf *s);
std::unique_ptr<ArgumentLists> unmarshalArgumentLists(StorageIntf *s);
std::unique_ptr<std::vector<BaseInfo>> unmarshalBaseInfoList(StorageIntf *s);
std::unique_ptr<std::vector<Grouping>> unmarshalGroupingList(StorageIntf *s);
/** The list owns the records it read. */
std::unique_ptr<SectionInfoList> unmarshalSectionInfoList(StorageIntf *s);
std::unique_ptr<std::vector<ListItemInfo>> unmarshalItemInfoList(StorageIntf *s);
std::unique_ptr<Entry> unmarshalEntry(StorageIntf *s);
std::unique_ptr<Entry> unmarshalEntryTree(StorageIntf *s);

/** Reads a list count: null marker passes through, a count at or above
 *  MAX_STORED_COUNT ends the run. */
uint unmarshalCount(StorageIntf *s);

#endif
