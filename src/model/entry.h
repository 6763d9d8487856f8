#ifndef ENTRY_H
#define ENTRY_H

#include <cstdint>
#include <memory>
#include <vector>

#include "arguments.h"
#include "grouping.h"
#include "portable.h"
#include "qcstring.h"
#include "section.h"
#include "taginfo.h"
#include "types.h"

class EntryNav;
class FileDef;
class FileStorage;

/** A base class as written in a class declaration. */
struct BaseInfo
{
  BaseInfo() = default;
  BaseInfo(const char *n, Protection p, Specifier v) : name(n), prot(p), virt(v) {}
  QCString name;
  Protection prot = Public;
  Specifier virt = Normal;
};

/** An item of a cross-reference list (to-do, bug, ...) carried by an entity. */
struct ListItemInfo
{
  ListItemInfo() = default;
  ListItemInfo(const char *t, int id) : type(t), itemId(id) {}
  QCString type; // name of the cross-reference list
  int itemId = 0;
};

/** What a language scanner records for one entity found in an input file.
 *
 *  Scanners build a tree of entries under a root; after each file the tree
 *  goes to the entry store and only light EntryNav nodes stay in memory. */
class Entry
{
public:
  enum Sections
  {
    CLASS_SEC = 0x00000001,
    NAMESPACE_SEC = 0x00000010,
    COMPOUND_MASK = CLASS_SEC,
    SCOPE_MASK = COMPOUND_MASK | NAMESPACE_SEC,

    CLASSDOC_SEC = 0x00000800,
    STRUCTDOC_SEC = 0x00001000,
    UNIONDOC_SEC = 0x00002000,
    EXCEPTIONDOC_SEC = 0x00004000,
    NAMESPACEDOC_SEC = 0x00008000,
    INTERFACEDOC_SEC = 0x00010000,
    PROTOCOLDOC_SEC = 0x00020000,
    CATEGORYDOC_SEC = 0x00040000,
    SERVICEDOC_SEC = 0x00080000,
    SINGLETONDOC_SEC = 0x00100000,
    // namespaces are not compounds here, so their bit is left out
    COMPOUNDDOC_MASK = CLASSDOC_SEC | STRUCTDOC_SEC | UNIONDOC_SEC | INTERFACEDOC_SEC |
                       EXCEPTIONDOC_SEC | PROTOCOLDOC_SEC | CATEGORYDOC_SEC | SERVICEDOC_SEC |
                       SINGLETONDOC_SEC,

    SOURCE_SEC = 0x00400000,
    HEADER_SEC = 0x00800000,
    FILE_MASK = SOURCE_SEC | HEADER_SEC,

    ENUMDOC_SEC = 0x01000000,
    ENUM_SEC = 0x02000000,
    EMPTY_SEC = 0x03000000,
    PAGEDOC_SEC = 0x04000000,
    VARIABLE_SEC = 0x05000000,
    FUNCTION_SEC = 0x06000000,
    TYPEDEF_SEC = 0x07000000,
    MEMBERDOC_SEC = 0x08000000,
    OVERLOADDOC_SEC = 0x09000000,
    EXAMPLE_SEC = 0x0a000000,
    VARIABLEDOC_SEC = 0x0b000000,
    FILEDOC_SEC = 0x0c000000,
    DEFINEDOC_SEC = 0x0d000000,
    INCLUDE_SEC = 0x0e000000,
    DEFINE_SEC = 0x0f000000,
    GROUPDOC_SEC = 0x10000000,
    USINGDIR_SEC = 0x11000000,
    MAINPAGEDOC_SEC = 0x12000000,
    MEMBERGRP_SEC = 0x13000000,
    USINGDECL_SEC = 0x14000000,
    PACKAGE_SEC = 0x15000000,
    PACKAGEDOC_SEC = 0x16000000,
    OBJCIMPL_SEC = 0x17000000,
    DIRDOC_SEC = 0x18000000,
    EXPORTED_INTERFACE_SEC = 0x19000000,
    INCLUDED_SERVICE_SEC = 0x1A000000
  };

  // Specifier bits of `spec`: bits 0-15 describe compounds, 16 and 24-63 members.
  static constexpr uint64_t Template = 1ULL << 0;
  static constexpr uint64_t Generic = 1ULL << 1;
  static constexpr uint64_t Ref = 1ULL << 2;
  static constexpr uint64_t Value = 1ULL << 3;
  static constexpr uint64_t Interface = 1ULL << 4;
  static constexpr uint64_t Struct = 1ULL << 5;
  static constexpr uint64_t Union = 1ULL << 6;
  static constexpr uint64_t Exception = 1ULL << 7;
  static constexpr uint64_t Protocol = 1ULL << 8;
  static constexpr uint64_t Category = 1ULL << 9;
  static constexpr uint64_t SealedClass = 1ULL << 10;
  static constexpr uint64_t AbstractClass = 1ULL << 11;
  static constexpr uint64_t Enum = 1ULL << 12;
  static constexpr uint64_t Service = 1ULL << 13;
  static constexpr uint64_t Singleton = 1ULL << 14;
  // a Java or C# record: a class (or struct) declared by its components
  static constexpr uint64_t Record = 1ULL << 15;
  // a C# property with an "init" accessor (settable only while the object is made)
  static constexpr uint64_t Initable = 1ULL << 16;

  static constexpr uint64_t Inline = 1ULL << 24;
  static constexpr uint64_t Explicit = 1ULL << 25;
  static constexpr uint64_t Mutable = 1ULL << 26;
  static constexpr uint64_t Settable = 1ULL << 27;
  static constexpr uint64_t Gettable = 1ULL << 28;
  static constexpr uint64_t Readable = 1ULL << 29;
  static constexpr uint64_t Writable = 1ULL << 30;
  static constexpr uint64_t Final = 1ULL << 31;
  static constexpr uint64_t Abstract = 1ULL << 32;
  static constexpr uint64_t Addable = 1ULL << 33;
  static constexpr uint64_t Removable = 1ULL << 34;
  static constexpr uint64_t Raisable = 1ULL << 35;
  static constexpr uint64_t Override = 1ULL << 36;
  static constexpr uint64_t New = 1ULL << 37;
  static constexpr uint64_t Sealed = 1ULL << 38;
  static constexpr uint64_t Initonly = 1ULL << 39;
  static constexpr uint64_t Optional = 1ULL << 40;
  static constexpr uint64_t Required = 1ULL << 41;
  static constexpr uint64_t NonAtomic = 1ULL << 42;
  static constexpr uint64_t Copy = 1ULL << 43;
  static constexpr uint64_t Retain = 1ULL << 44;
  static constexpr uint64_t Assign = 1ULL << 45;
  static constexpr uint64_t Strong = 1ULL << 46;
  static constexpr uint64_t Weak = 1ULL << 47;
  static constexpr uint64_t Unretained = 1ULL << 48;
  static constexpr uint64_t Alias = 1ULL << 49;
  static constexpr uint64_t ConstExp = 1ULL << 50;
  static constexpr uint64_t Default = 1ULL << 51;
  static constexpr uint64_t Delete = 1ULL << 52;
  static constexpr uint64_t NoExcept = 1ULL << 53;
  static constexpr uint64_t Attribute = 1ULL << 54;
  static constexpr uint64_t Property = 1ULL << 55;
  static constexpr uint64_t Readonly = 1ULL << 56;
  static constexpr uint64_t Bound = 1ULL << 57;
  static constexpr uint64_t Constrained = 1ULL << 58;
  static constexpr uint64_t Transient = 1ULL << 59;
  static constexpr uint64_t MaybeVoid = 1ULL << 60;
  static constexpr uint64_t MaybeDefault = 1ULL << 61;
  static constexpr uint64_t MaybeAmbiguous = 1ULL << 62;
  static constexpr uint64_t Published = 1ULL << 63;

  enum GroupDocType
  {
    GROUPDOC_NORMAL, // a group definition
    GROUPDOC_ADD,    // an add-to-group block
    GROUPDOC_WEAK    // a weak group
  };

  Entry();
  /** Deep copy: every list, record and sub-entry is copied; the copies of
   *  the sub-entries have the new entry as parent. */
  Entry(const Entry &e);
  Entry &operator=(const Entry &) = delete;
  ~Entry();

  /** Restores the fresh state so a scanner can reuse the object; `read` and
   *  `write` keep their values. */
  void reset();

  /** Appends \a e as the last sub-entry; this entry takes ownership. */
  void addSubEntry(Entry *e) { addSubEntry(std::unique_ptr<Entry>(e)); }
  void addSubEntry(std::unique_ptr<Entry> e);
  /** Takes \a e out of the sub-entries without deleting it (it keeps its
   *  parent pointer); null when \a e is not a sub-entry. */
  std::unique_ptr<Entry> removeSubEntry(Entry *e);
  /** Takes all sub-entries out, in order; they keep their parent pointer. */
  std::vector<std::unique_ptr<Entry>> takeSubEntries()
  {
    std::vector<std::unique_ptr<Entry>> taken;
    taken.swap(m_sublist);
    return taken;
  }
  void addSpecialListItem(const char *listName, int itemId);

  Entry *parent() const { return m_parent; }
  void setParent(Entry *p) { m_parent = p; }
  const std::vector<std::unique_ptr<Entry>> &children() const { return m_sublist; }

  Grouping::GroupPri_t groupingPri() const
  {
    return groupDocGroupingPri(section == GROUPDOC_SEC, groupDocType);
  }
  const char *groupDocCmd() const { return groupDocCommand(groupDocType); }

  int getSize() const { return static_cast<int>(sizeof(Entry)); }

  /** Stores this entry and its subtree below \a nav, in depth-first
   *  pre-order, and frees the stored sub-entries. */
  void createSubtreeIndex(EntryNav *nav, FileStorage *storage, FileDef *fd);
  /** Stores every sub-entry of this root below \a rootNav and frees them;
   *  the root itself stays, empty, for the next file. */
  void createNavigationIndex(EntryNav *rootNav, FileStorage *storage, FileDef *fd);

  int section;
  QCString type;
  QCString name;
  std::unique_ptr<TagInfo> tagInfo; // set for entities read from a tag file
  Protection protection;
  MethodTypes mtype;
  uint64_t spec;
  int initLines; // lines of the initializer to show; -1 for the configured default
  bool stat;
  bool explicitExternal;
  bool proto;
  bool subGrouping;
  bool callGraph;
  bool callerGraph;
  Specifier virt;
  QCString args;
  QCString bitfields;
  std::unique_ptr<ArgumentList> argList; // never null
  std::unique_ptr<ArgumentLists> tArgLists;
  QGString program;
  QGString initializer;
  QCString includeFile;
  QCString includeName;
  QCString doc;
  int docLine;
  QCString docFile;
  QCString brief;
  int briefLine;
  QCString briefFile;
  QCString inbodyDocs;
  int inbodyLine;
  QCString inbodyFile;
  QCString relates;
  RelatesType relatesType;
  QCString read;  // property read accessor
  QCString write; // property write accessor
  QCString inside;
  QCString exception;
  std::unique_ptr<ArgumentList> typeConstr;
  int bodyLine;
  int endBodyLine;
  int mGrpId;
  std::vector<BaseInfo> extends;
  std::vector<Grouping> groups;
  std::unique_ptr<SectionInfoList> anchors; // never null
  QCString fileName;
  int startLine;
  int startColumn;
  std::unique_ptr<std::vector<ListItemInfo>> sli;
  SrcLangExt lang;
  bool hidden;
  bool artificial;
  GroupDocType groupDocType;
  QCString id;

private:
  Entry *m_parent = nullptr;
  std::vector<std::unique_ptr<Entry>> m_sublist;
};

/** The in-memory node of a stored entry: what the passes test before they
 *  decide to load the full entry from the store. */
class EntryNav
{
public:
  EntryNav(EntryNav *parent, const Entry *e);
  EntryNav(const EntryNav &) = delete;
  EntryNav &operator=(const EntryNav &) = delete;
  ~EntryNav();

  /** Appends \a child; this node takes ownership. */
  void addChild(std::unique_ptr<EntryNav> child);
  /** Remembers the store position and writes \a e there. */
  bool saveEntry(const Entry *e, FileStorage *storage);
  /** Reads a fresh copy of the entry; false for a node never saved or a
   *  failed seek. Name, type and section are taken from the node. */
  bool loadEntry(FileStorage *storage);
  void releaseEntry();
  /** Attaches \a e for good: the node never loads or releases again. */
  void setEntry(std::unique_ptr<Entry> e);

  void changeSection(int section) { m_section = section; }
  void setFileDef(FileDef *fd) { m_fileDef = fd; }

  Entry *entry() const { return m_info.get(); }
  int section() const { return m_section; }
  SrcLangExt lang() const { return m_lang; }
  const QCString &type() const { return m_type; }
  const QCString &name() const { return m_name; }
  const TagInfo *tagInfo() const { return m_tagInfo.get(); }
  const std::vector<std::unique_ptr<EntryNav>> &children() const { return m_subList; }
  EntryNav *parent() const { return m_parent; }
  FileDef *fileDef() const { return m_fileDef; }
  portable_off_t offset() const { return m_offset; }

private:
  EntryNav *m_parent;
  std::vector<std::unique_ptr<EntryNav>> m_subList;
  int m_section;
  QCString m_type;
  QCString m_name;
  std::unique_ptr<TagInfo> m_tagInfo;
  FileDef *m_fileDef = nullptr;
  SrcLangExt m_lang;
  std::unique_ptr<Entry> m_info;
  portable_off_t m_offset = -1;
  bool m_noLoad = false;
};

#endif
