/*
 * Pins down the binary form in which entries and their parts are put into the temporary store, and
 * checks that reading gives them back. Values are written with the marshal functions into a
 * storage in memory or in a file, compared with bytes put together by hand, and read with the
 * matching unmarshal functions. The stream does not name its fields, so reading must follow the
 * order of writing exactly, and a change to the record has to be made on both sides and in the
 * expected bytes. The last tests damage the data and expect the process to end with an error after
 * removing its store file.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "entry.h"
#include "foundation/tempdir_fixture.h"
#include "marshal.h"
#include "membytes.h"
#include "qiodevice.h"
#include "store.h"

namespace
{

struct PrimitiveCase
{
  const char *what;
  // Writes a single value, so the bytes compared belong to it alone.
  std::function<void(StorageIntf *)> write;
  // Given with an explicit length wherever a NUL occurs, because a std::string made from a plain
  // literal would end there.
  std::string bytes;
};

// A string is a four-byte length and its characters without a closing NUL: "abc" takes 4 + 3 = 7
// bytes. Null and empty strings both become length 0, whereas an absent list is stored as
// 0xffffffff to differ from an empty one. Some literals are split after the length because \x03
// followed directly by abc would be read as one long hex escape.
TEST(Marshal, PrimitivesAreBigEndianAndUnpadded)
{
  // The 0x01 in the middle shows that characters are copied as they are, control characters
  // included.
  QGString five("ab\x01yz");
  const std::vector<PrimitiveCase> cases = {
      {"Int -1", [](StorageIntf *s) { marshalInt(s, -1); }, std::string("\xff\xff\xff\xff", 4)},
      {"Int", [](StorageIntf *s) { marshalInt(s, 0x01020304); },
       std::string("\x01\x02\x03\x04", 4)},
      {"UInt", [](StorageIntf *s) { marshalUInt(s, 0xfedcba98u); },
       std::string("\xfe\xdc\xba\x98", 4)},
      {"UInt64 Published", [](StorageIntf *s) { marshalUInt64(s, Entry::Published); },
       std::string("\x80\0\0\0\0\0\0\0", 8)},
      {"UInt64 words", [](StorageIntf *s) { marshalUInt64(s, 0x0102030405060708ull); },
       std::string("\x01\x02\x03\x04\x05\x06\x07\x08", 8)},
      {"Bool true", [](StorageIntf *s) { marshalBool(s, true); }, std::string("\x01", 1)},
      {"Bool false", [](StorageIntf *s) { marshalBool(s, false); }, std::string("\0", 1)},
      {"QCString", [](StorageIntf *s) { marshalQCString(s, QCString("abc")); },
       std::string("\0\0\0\x03"
                   "abc",
                   7)},
      {"null QCString", [](StorageIntf *s) { marshalQCString(s, QCString()); },
       std::string(4, '\0')},
      {"empty QCString", [](StorageIntf *s) { marshalQCString(s, QCString("")); },
       std::string(4, '\0')},
      {"QGString", [five](StorageIntf *s) { marshalQGString(s, five); },
       std::string("\0\0\0\x05"
                   "ab\x01yz",
                   9)},
      {"absent argument list", [](StorageIntf *s) { marshalArgumentList(s, nullptr); },
       std::string("\xff\xff\xff\xff", 4)},
      {"absent template lists", [](StorageIntf *s) { marshalArgumentLists(s, nullptr); },
       std::string("\xff\xff\xff\xff", 4)},
      {"absent item list", [](StorageIntf *s) { marshalItemInfoList(s, nullptr); },
       std::string("\xff\xff\xff\xff", 4)},
  };
  for (const auto &c : cases)
  {
    // A new storage for each case, so the data holds nothing from the case before.
    MemStorage m;
    c.write(&m);
    EXPECT_EQ(hex(m.data), hex(c.bytes)) << c.what;
  }
}

// Writing appends while reading starts at the first byte, so one storage serves for both, and the
// values must be fetched in the order in which they were put in.
TEST(Marshal, PrimitivesReadBack)
{
  MemStorage m;
  marshalInt(&m, -7);
  // The highest and the lowest bit are set, so a lost or swapped half of the 64 bits would show.
  marshalUInt64(&m, 0x8000000000000001ull);
  marshalQCString(&m, QCString(""));
  marshalQCString(&m, QCString("text"));
  QGString g("12345");
  marshalQGString(&m, g);
  // Added by hand because marshalBool itself writes only 0 or 1.
  m.data += '\x7f'; // any non-zero byte is true

  EXPECT_EQ(unmarshalInt(&m), -7);
  EXPECT_EQ(unmarshalUInt64(&m), 0x8000000000000001ull);
  QCString empty = unmarshalQCString(&m);
  EXPECT_TRUE(empty.isNull()) << "length 0 reads back as a null string";
  EXPECT_EQ(unmarshalQCString(&m), QCString("text"));
  QGString g2 = unmarshalQGString(&m);
  EXPECT_EQ(g2.length(), 5u);
  EXPECT_STREQ(g2.data(), "12345");
  EXPECT_TRUE(unmarshalBool(&m));
  // Nothing may be left over; a value read with too few bytes would show here even if it looked
  // right.
  EXPECT_TRUE(m.atEnd());
}

// Texts are read from the entry store's own buffer or, at its end, copied out of it: both
// ways a stored NUL ends the text, and a text that starts with one is null.
TEST(Marshal, TextsFromTheFileStoreStopAtANul)
{
  TempDir dir;
  std::string path = dir / "quorvex_entrydb_1.tmp";
  struct Case
  {
    // The full stored text, including what follows a NUL; its length field counts those bytes too.
    std::string stored;
    const char *text; // nullptr: a null string
  };
  const Case cases[] = {
      {"plain", "plain"},
      {std::string("ab\0cd", 5), "ab"},
      {std::string("\0xy", 3), nullptr},
      {"z", "z"},
  };
  // the second round starts each text at a different offset, so one of them crosses the
  // buffer's end when it is read
  const size_t mb = 1 << 20;
  // The record of "plain" takes 4 + 5 = 9 bytes. With a padding of mb - 9 it ends exactly at 1 MiB
  // and the next record starts there; with mb - 6 its text starts two bytes before that point, so
  // "pl" lies in front of it and "ain" behind.
  for (size_t pad : {size_t(0), mb - 9, mb - 6})
  {
    {
      // The writer has a scope of its own, so it is closed and gone before the same file is opened
      // for reading.
      FileStorage fs(path.c_str());
      ASSERT_TRUE(fs.open(IO_WriteOnly));
      std::string padding(pad, 'p');
      if (pad) ASSERT_TRUE(fs.writeExact(padding.data(), static_cast<uint>(pad)));
      for (const Case &c : cases)
      {
        Bytes b;
        // Bytes puts the record together instead of marshalQCString, so the whole text is stored,
        // NUL and tail included.
        b.str(c.stored);
        ASSERT_TRUE(fs.writeExact(b.bytes().data(), static_cast<uint>(b.bytes().size())));
      }
      fs.close();
      unregisterTempStore(path.c_str());
    }
    FileStorage fs(path.c_str());
    ASSERT_TRUE(fs.open(IO_ReadOnly));
    // Skips the padding, so the first read begins at the length of the first text.
    ASSERT_TRUE(fs.seek(static_cast<portable_off_t>(pad)));
    for (const Case &c : cases)
    {
      // The stored length, not the shortened text, decides where the next record starts: after
      // "ab\0cd" all five characters must be consumed, or the cases that follow would read
      // garbage.
      QCString t = unmarshalQCString(&fs);
      if (c.text)
        EXPECT_EQ(t, QCString(c.text)) << pad << " " << hex(c.stored);
      else
        EXPECT_TRUE(t.isNull()) << pad << " " << hex(c.stored);
    }
  }
}

TEST(Marshal, NullAndEmptyArgumentListsStayApart)
{
  // Has no arguments but does have properties, which would be lost if an empty list were stored
  // like a null one.
  ArgumentList empty;
  empty.constSpecifier = true;
  empty.trailingReturnType = "int";
  empty.requiresClause = "C<T>";
  MemStorage m;
  marshalArgumentList(&m, nullptr);
  marshalArgumentList(&m, &empty);
  // The null list is the marker alone. The empty one is a count of 0 followed by the three flags
  // const, volatile and pure and by three texts, the last of which was never set.
  EXPECT_EQ(
      hex(m.data),
      hex(Bytes().u32(0xffffffff).u32(0).b(true).b(false).b(false).str("int").str("C<T>").str("").bytes()));

  // The marker yields a null pointer and consumes only its four bytes; the list read next would
  // otherwise start in the wrong place.
  EXPECT_EQ(unmarshalArgumentList(&m), nullptr);
  auto back = unmarshalArgumentList(&m);
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->isEmpty());
  EXPECT_TRUE(back->constSpecifier);
  EXPECT_FALSE(back->volatileSpecifier);
  EXPECT_EQ(back->trailingReturnType, QCString("int"));
  EXPECT_EQ(back->requiresClause, QCString("C<T>"));
}

TEST(Marshal, ArgumentRecordKeepsAllSevenTexts)
{
  ArgumentList al;
  auto *a = new Argument;
  a->attrib = "[in]";
  a->type = "const char *";
  a->canType = "const char*";
  a->name = "p";
  a->array = "[4]";
  a->defval = "0";
  a->docs = "the text";
  al.append(a);
  // Checks that empty texts are not skipped: each still takes four bytes, or the reader could not
  // tell which of the seven is missing.
  al.append(new Argument); // an unnamed, untyped one: all texts empty
  al.volatileSpecifier = true;
  al.pureSpecifier = true;

  MemStorage m;
  ArgumentList::marshal(&m, &al);
  Bytes expected;
  // The count comes first, then the texts in the order attrib, type, canType, name, array, defval,
  // docs.
  expected.u32(2).str("[in]").str("const char *").str("const char*").str("p").str("[4]").str("0");
  expected.str("the text");
  for (int i = 0; i < 7; i++)
    expected.u32(0);
  // The properties follow the last argument: const is unset, volatile and pure are set, and the
  // three remaining texts are empty.
  expected.b(false).b(true).b(true).u32(0).u32(0).u32(0);
  EXPECT_EQ(hex(m.data), hex(expected.bytes()));

  auto back = ArgumentList::unmarshal(&m);
  ASSERT_EQ(back->count(), 2u);
  EXPECT_EQ(back->at(0)->canType, QCString("const char*")) << "the store keeps the cache";
  EXPECT_EQ(back->at(0)->docs, QCString("the text"));
  // An empty text does not survive as such; its length 0 reads back as null.
  EXPECT_TRUE(back->at(1)->name.isNull());
  EXPECT_TRUE(back->pureSpecifier);
  EXPECT_TRUE(m.atEnd());
}

/** An entry with every sub-record filled, and its stored form built item by item. */
struct RichEntry
{
  Entry e;
  // The entry's anchor list only points to this object, so it is kept beside the entry and not as
  // a local of the constructor. The last argument is the reference that must come back as ref.
  SectionInfo anchor{"file.md", "sec1", "Section One", SectionInfo::Subsection, 2, "ext.tag"};

  RichEntry()
  {
    e.section = Entry::FUNCTION_SEC;
    e.type = "int";
    e.name = "f";
    // Set although it is not part of the record: expectedBytes() has nothing for it, and the round
    // trip expects a null pointer.
    e.tagInfo = std::make_unique<TagInfo>(TagInfo{"t.tag", "x.html", "a1"});
    e.protection = Protected;
    e.mtype = Slot;
    // Published occupies the topmost of the 64 bits, so the flags would not survive being stored
    // in 32.
    e.spec = Entry::Inline | Entry::Published;
    e.initLines = 3;
    e.stat = true;
    e.proto = true;
    // A fresh entry has true in this place, so the opposite value shows that the field is really
    // stored and read.
    e.subGrouping = false;
    e.callerGraph = true;
    e.virt = Pure;
    e.args = "(int a)";
    e.bitfields = ":3";
    auto *a = new Argument;
    a->type = "int";
    a->name = "a";
    e.argList->append(a);
    e.argList->constSpecifier = true;
    e.tArgLists = std::make_unique<ArgumentLists>();
    e.tArgLists->push_back(std::make_unique<ArgumentList>());
    auto *t = new Argument;
    t->type = "class";
    t->name = "T";
    e.tArgLists->back()->append(t);
    e.tArgLists->back()->requiresClause = "C<T>";
    e.program = "{ return a; }";
    e.initializer = "= 0";
    e.includeFile = "f.h";
    e.includeName = "<f.h>";
    e.doc = "Details.";
    e.docLine = 10;
    e.docFile = "f.cpp";
    e.brief = "Brief.";
    e.briefLine = 9;
    e.briefFile = "f.h";
    e.inbodyDocs = "Inside.";
    e.inbodyLine = 20;
    e.inbodyFile = "f.cpp";
    e.relates = "C";
    e.relatesType = MemberOf;
    e.read = "getX";
    e.write = "setX";
    e.inside = "N::";
    e.exception = "throw()";
    // Present but without content, which must stay distinct from the null pointer of a fresh
    // entry.
    e.typeConstr = std::make_unique<ArgumentList>();
    e.bodyLine = 12;
    e.endBodyLine = 14;
    e.mGrpId = 5;
    e.extends.emplace_back("Base", Private, Virtual);
    e.groups.emplace_back("grp", Grouping::GROUPING_INGROUP);
    e.anchors->append(&anchor); // borrowed, like a scanner's anchors
    e.fileName = "f.cpp";
    e.startLine = 11;
    e.startColumn = 7;
    e.addSpecialListItem("todo", 4);
    e.lang = SrcLangExt_Cpp;
    e.hidden = true;
    e.artificial = true;
    e.groupDocType = Entry::GROUPDOC_WEAK;
    e.id = "id1";
  }

  // Spelled out value by value and not derived from e, so that a field moved, added or dropped in
  // marshalEntry makes the comparison fail. It has to be kept in step with the constructor above.
  static std::string expectedBytes()
  {
    Bytes b;
    // The four magic characters have no length in front of them. The name comes before the type,
    // unlike the order in which the constructor sets them.
    b.raw("QVX!").str("f").str("int").u32(Entry::FUNCTION_SEC).i32(Protected).i32(Slot);
    b.u64(Entry::Inline | Entry::Published).i32(3);
    b.b(true).b(false).b(true).b(false).b(false).b(true); // stat .. callerGraph
    b.i32(Pure).str("(int a)").str(":3");
    // argList: one argument, then const/volatile/pure, the trailing return type, the
    // requires-clause and the ref-qualifier
    b.u32(1).str("").str("int").str("").str("a").str("").str("").str("");
    b.b(true).b(false).b(false).str("").str("").str("");
    // tArgLists: one list holding "class T", constrained
    b.u32(1).u32(1).str("").str("class").str("").str("T").str("").str("").str("");
    b.b(false).b(false).b(false).str("").str("C<T>").str("");
    b.str("{ return a; }").str("= 0").str("f.h").str("<f.h>");
    b.str("Details.").i32(10).str("f.cpp").str("Brief.").i32(9).str("f.h");
    b.str("Inside.").i32(20).str("f.cpp").str("C").i32(MemberOf);
    b.str("getX").str("setX").str("N::").str("throw()");
    b.u32(0).b(false).b(false).b(false).str("").str("").str(""); // typeConstr: present but empty
    // bodyLine, endBodyLine and mGrpId, three numbers in a row that could be swapped unnoticed if
    // their values were equal.
    b.i32(12).i32(14).i32(5);
    b.u32(1).str("Base").i32(Private).i32(Virtual);
    b.u32(1).str("grp").i32(Grouping::GROUPING_INGROUP);
    // The anchor is stored as label, title, reference and type, followed by its file and level on
    // the next line.
    b.u32(1).str("sec1").str("Section One").str("ext.tag").i32(SectionInfo::Subsection);
    b.str("file.md").i32(2);
    b.str("f.cpp").i32(11).i32(7); // startLine, then startColumn
    b.u32(1).str("todo").i32(4);
    b.i32(SrcLangExt_Cpp).b(true).b(true).i32(Entry::GROUPDOC_WEAK).str("id1");
    return b.bytes();
  }
};

TEST(Marshal, EntryRecordLayout)
{
  RichEntry r;
  MemStorage m;
  marshalEntry(&m, &r.e);
  EXPECT_EQ(hex(m.data), hex(RichEntry::expectedBytes()));
}

// Fixes the defaults as well as the layout: a changed initial value in Entry shows up here even if
// marshalEntry stays the same.
TEST(Marshal, FreshEntryRecordLayout)
{
  Entry e;
  MemStorage m;
  marshalEntry(&m, &e);
  Bytes b;
  // The last number is initLines, which is -1 until it is set.
  b.raw("QVX!").str("").str("").u32(Entry::EMPTY_SEC).i32(Public).i32(Method).u64(0).i32(-1);
  b.b(false).b(false).b(false).b(true).b(false).b(false).i32(Normal).str("").str("");
  b.u32(0).b(false).b(false).b(false).str("").str("").str(""); // an empty argument list, not an absent one
  b.u32(0xffffffff);                                   // no template lists
  b.str("").str("").str("").str("").str("").i32(-1).str("").str("").i32(-1).str("");
  b.str("").i32(-1).str("").str("").i32(Simple).str("").str("").str("").str("");
  b.u32(0xffffffff).i32(-1).i32(-1).i32(-1); // no type constraints
  // Zero bases, groups and anchors are stored as empty lists, then come the file name and line and
  // column, both 1. The marker at the end stands for the special list items, which a fresh entry
  // does not have at all.
  b.u32(0).u32(0).u32(0).str("").i32(1).i32(1).u32(0xffffffff);
  b.i32(SrcLangExt_Unknown).b(false).b(false).i32(Entry::GROUPDOC_NORMAL).str("");
  EXPECT_EQ(hex(m.data), hex(b.bytes()));
}

TEST(Marshal, EntryRoundTripKeepsEveryStoredField)
{
  RichEntry r;
  MemStorage m;
  marshalEntry(&m, &r.e);
  std::unique_ptr<Entry> back = unmarshalEntry(&m);
  EXPECT_TRUE(m.atEnd());
  // storing it again gives the same bytes: every field came back
  MemStorage again;
  marshalEntry(&again, back.get());
  // Covers everything that is stored without naming each field. It cannot notice a field that the
  // record leaves out, which is why some are checked one by one below.
  EXPECT_EQ(hex(again.data), hex(m.data));

  EXPECT_EQ(back->tagInfo, nullptr) << "the tag record lives in the navigation node";
  EXPECT_EQ(back->startColumn, 7);
  ASSERT_EQ(back->anchors->count(), 1u);
  // Written from a borrowed anchor but read into a new object, so here the list itself has to own
  // its items.
  EXPECT_TRUE(back->anchors->ownsItems());
  const SectionInfo *si = back->anchors->at(0);
  EXPECT_NE(si, &r.anchor);
  // Neither the definition nor the generated flag is in the record; both must have defined values
  // after reading.
  EXPECT_EQ(si->definition, nullptr);
  EXPECT_FALSE(si->generated);
  EXPECT_EQ(si->ref, QCString("ext.tag"));
  ASSERT_NE(back->sli, nullptr);
  EXPECT_EQ((*back->sli)[0].itemId, 4);
  ASSERT_NE(back->typeConstr, nullptr);
  EXPECT_TRUE(back->typeConstr->isEmpty());
}

TEST(Marshal, EntryTreeCarriesSubEntries)
{
  Entry root;
  root.name = "root";
  auto *child = new Entry;
  child->name = "child";
  // A third level without a name, to show that children of children are stored too.
  child->addSubEntry(new Entry);
  root.addSubEntry(child);
  MemStorage m;
  marshalEntryTree(&m, &root);
  auto back = unmarshalEntryTree(&m);
  ASSERT_EQ(back->children().size(), 1u);
  EXPECT_EQ(back->children()[0]->name, QCString("child"));
  // The link to the parent has to point into the new tree, so it is set up while reading and not
  // taken from the stored data.
  EXPECT_EQ(back->children()[0]->parent(), back.get());
  EXPECT_EQ(back->children()[0]->children().size(), 1u);
  EXPECT_TRUE(m.atEnd());
}

// ---------------------------------------------------------------------------
// A damaged store ends the run and takes the store files with it.

class CorruptStore : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // forked, not re-run: the child must see this test's store path
    GTEST_FLAG_SET(death_test_style, "fast");
    m_store = m_dir.write("quorvex_entrydb_1.tmp", "x");
  }
  // Runs f in a child process with the store registered, and expects exit code 1 and the message
  // on the error stream. Registration happens only in the child, so the test process keeps no
  // trace of it, but the removed file is visible to both.
  void expectFatal(const std::function<void()> &f, const char *what)
  {
    EXPECT_EXIT(
        {
          registerTempStore(m_store.c_str());
          f();
        },
        ::testing::ExitedWithCode(1), "Error: corrupt temporary store")
        << what;
    // A result other than 0 means that the file can no longer be found.
    struct stat st;
    EXPECT_NE(stat(m_store.c_str(), &st), 0) << what << ": the store file was removed";
    // Puts the file back for the next call; without it the check above would pass there even if
    // nothing had been removed.
    m_dir.write("quorvex_entrydb_1.tmp", "x");
  }
  TempDir m_dir;
  std::string m_store;
};

// Accepts less than it is offered: one byte of a longer write and none of a single byte, so every
// write with content falls short.
class RefusingStorage : public MemStorage
{
public:
  int write(const char *, uint size) override { return size > 1 ? 1 : 0; }
};

TEST_F(CorruptStore, DamageIsFatal)
{
  // A valid record that the first two cases damage in one place each, so that nothing else can be
  // the reason for the failure.
  std::string good;
  {
    Entry e;
    e.extends.emplace_back("B", Public, Normal);
    MemStorage m;
    marshalEntry(&m, &e);
    good = m.data;
  }
  // Only the first four bytes are replaced; the rest of the record is intact.
  expectFatal(
      [&]
      {
        MemStorage m("XVX!" + good.substr(4));
        unmarshalEntry(&m);
      },
      "bad magic");
  // The record ends with the empty id, a length of four bytes. Cutting off two leaves half a
  // length, so the very last read comes up short.
  expectFatal(
      [&]
      {
        MemStorage m(good.substr(0, good.size() - 2));
        unmarshalEntry(&m);
      },
      "short read");
  // 1000000 itself is already refused; CountBelowTheBoundIsRead shows that 999999 still passes.
  expectFatal(
      []
      {
        MemStorage m(Bytes().u32(1000000).bytes());
        unmarshalBaseInfoList(&m);
      },
      "count at the bound");
  expectFatal(
      []
      {
        MemStorage m(Bytes().u32(2000000).bytes());
        ArgumentList::unmarshal(&m);
      },
      "argument count above the bound");
  // The length is followed by no characters at all, and it is not the marker 0xffffffff, so it has
  // to be treated as a real length.
  expectFatal(
      []
      {
        MemStorage m(Bytes().u32(0xfffffff0u).bytes());
        unmarshalQCString(&m);
      },
      "string longer than the store");
  expectFatal(
      []
      {
        RefusingStorage s;
        Entry e;
        marshalEntry(&s, &e);
      },
      "failed write");
}

// Reads only the counts, so no elements are needed. The marker is far above the bound but must be
// let through, as it stands for an absent list and not for a number of items.
TEST_F(CorruptStore, CountBelowTheBoundIsRead)
{
  MemStorage m(Bytes().u32(999999).bytes());
  EXPECT_EQ(unmarshalCount(&m), 999999u);
  MemStorage marker(Bytes().u32(0xffffffff).bytes());
  EXPECT_EQ(unmarshalCount(&marker), NULL_LIST);
}

} // namespace
