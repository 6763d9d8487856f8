/*
 * Checks the entry record by itself, then the navigation tree that stands in for entries written
 * to a temporary store. The first tests pin constant values, what a reset and a copy keep, and who
 * owns sub-entries. The store tests share a fixture that opens a fresh store for writing:
 * createNavigationIndex moves a root's sub-entries into it and leaves nodes that know their
 * offsets. The store must then be closed and reopened for reading before loadEntry can bring an
 * entry back. The last tests cover a replaced, a truncated and an unopenable store file.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "entry.h"
#include "foundation/tempdir_fixture.h"
#include "qiodevice.h"
#include "store.h"

namespace
{

TEST(Entry, SectionValues)
{
  // Sections are tested with bit masks, so the exact bits matter: 0x1F7800 sets bits 11 to 14 and
  // 16 to 20 and leaves a gap at 0x8000.
  EXPECT_EQ(Entry::COMPOUNDDOC_MASK, 0x1F7800) << "namespaces are not compound documentation";
  EXPECT_EQ(Entry::SCOPE_MASK, 0x11);
  EXPECT_EQ(Entry::FILE_MASK, 0xC00000);
  EXPECT_EQ(Entry::EMPTY_SEC, 0x3000000);
  EXPECT_EQ(Entry::INCLUDED_SERVICE_SEC, 0x1A000000);
  EXPECT_EQ(Entry::Singleton, 0x4000u);
  EXPECT_EQ(Entry::Inline, 0x1000000u);
  // Bits 36 and 63 do not fit in 32 bits, so the type that holds these flags has to be an unsigned
  // 64-bit one.
  EXPECT_EQ(Entry::Override, 0x1000000000ull);
  EXPECT_EQ(Entry::Published, 0x8000000000000000ull);
}

TEST(Entry, ResetKeepsAccessorNamesAndQualifiers)
{
  // The fields get values that differ from the ones expected after the reset; otherwise an
  // untouched field would pass as a cleared one.
  Entry e;
  e.name = "n";
  e.type = "t";
  e.doc = "d";
  e.read = "getX";
  e.write = "setX";
  e.program = "body";
  e.section = Entry::CLASS_SEC;
  e.spec = Entry::Struct;
  e.startLine = 40;
  e.startColumn = 3;
  e.mGrpId = 2;
  e.argList->append(new Argument);
  e.argList->constSpecifier = true;
  e.tArgLists = std::make_unique<ArgumentLists>();
  e.typeConstr = std::make_unique<ArgumentList>();
  e.tagInfo = std::make_unique<TagInfo>();
  e.extends.emplace_back("B", Public, Normal);
  e.groups.emplace_back("g", Grouping::GROUPING_INGROUP);
  e.addSpecialListItem("bug", 1);
  e.addSubEntry(new Entry);

  e.reset();
  EXPECT_TRUE(e.name.isEmpty());
  EXPECT_TRUE(e.type.isEmpty());
  EXPECT_TRUE(e.doc.isEmpty());
  EXPECT_TRUE(e.program.isEmpty());
  EXPECT_EQ(e.read, QCString("getX"));
  EXPECT_EQ(e.write, QCString("setX"));
  EXPECT_EQ(e.section, Entry::EMPTY_SEC);
  EXPECT_EQ(e.spec, 0u);
  // The reset values are not all zero: line and column go back to 1 and the group id to -1.
  EXPECT_EQ(e.startLine, 1);
  EXPECT_EQ(e.startColumn, 1);
  EXPECT_EQ(e.mGrpId, -1);
  // The argument list is emptied in place, while the template lists, type constraints and tag info
  // become null. The fatal assertion stops the test before a null list is dereferenced.
  ASSERT_NE(e.argList, nullptr);
  EXPECT_TRUE(e.argList->isEmpty());
  EXPECT_TRUE(e.argList->constSpecifier) << "qualifiers survive a reset";
  EXPECT_EQ(e.tArgLists, nullptr);
  EXPECT_EQ(e.typeConstr, nullptr);
  EXPECT_EQ(e.tagInfo, nullptr);
  EXPECT_EQ(e.sli, nullptr);
  EXPECT_TRUE(e.extends.empty());
  EXPECT_TRUE(e.groups.empty());
  EXPECT_TRUE(e.children().empty());
  EXPECT_TRUE(e.subGrouping);
}

TEST(Entry, CopyIsDeep)
{
  // Declared before the entry so that it outlives it: the entry's anchor list gets the address of
  // this local object, which it must not delete.
  SectionInfo global("f.md", "lbl", "Title", SectionInfo::Section, 1);
  Entry e;
  e.name = "outer";
  e.tagInfo = std::make_unique<TagInfo>(TagInfo{"t.tag", "f.html", "a"});
  auto *a = new Argument;
  a->name = "x";
  // Set so that the check on the copy means something: canType is left behind when an argument is
  // copied, while the name is carried over.
  a->canType = "int";
  e.argList->append(a);
  e.tArgLists = std::make_unique<ArgumentLists>();
  e.tArgLists->push_back(std::make_unique<ArgumentList>());
  e.anchors->append(&global);
  e.addSpecialListItem("todo", 3);
  auto *child = new Entry;
  child->name = "inner";
  // Two levels of nesting show that the copy recurses and sets the parent pointers at each level.
  child->addSubEntry(new Entry);
  e.addSubEntry(child);

  Entry copy(e);
  // The copy takes over the source's parent pointer, but its sub-entries must point at the copy;
  // otherwise walking up from them would lead into the source tree.
  EXPECT_EQ(copy.parent(), e.parent());
  ASSERT_EQ(copy.children().size(), 1u);
  Entry *c = copy.children()[0].get();
  EXPECT_NE(c, child);
  EXPECT_EQ(c->parent(), &copy);
  EXPECT_EQ(c->name, QCString("inner"));
  ASSERT_EQ(c->children().size(), 1u);
  EXPECT_EQ(c->children()[0]->parent(), c);

  ASSERT_NE(copy.tagInfo, nullptr);
  EXPECT_NE(copy.tagInfo.get(), e.tagInfo.get());
  EXPECT_EQ(copy.tagInfo->anchor, QCString("a"));
  EXPECT_NE(copy.argList.get(), e.argList.get());
  EXPECT_EQ(copy.argList->at(0)->name, QCString("x"));
  EXPECT_TRUE(copy.argList->at(0)->canType.isEmpty());
  ASSERT_NE(copy.tArgLists, nullptr);
  EXPECT_EQ(copy.tArgLists->size(), 1u);
  ASSERT_EQ(copy.anchors->count(), 1u);
  EXPECT_NE(copy.anchors->at(0), &global) << "the copy owns copies of the anchors";
  EXPECT_EQ(copy.anchors->at(0)->title, QCString("Title"));
  ASSERT_NE(copy.sli, nullptr);
  EXPECT_EQ((*copy.sli)[0].type, QCString("todo"));
}

TEST(Entry, SubEntries)
{
  Entry parent;
  auto *a = new Entry;
  auto *b = new Entry;
  parent.addSubEntry(a);
  parent.addSubEntry(b);
  EXPECT_EQ(a->parent(), &parent);

  Entry stranger;
  // Asking for an entry that is not a direct child yields null and leaves the list as it was.
  EXPECT_EQ(parent.removeSubEntry(&stranger), nullptr);
  EXPECT_EQ(parent.children().size(), 2u);

  // Removal hands ownership to the caller. The parent pointer is not cleared, so it must not be
  // followed once the old parent is gone.
  std::unique_ptr<Entry> taken = parent.removeSubEntry(a);
  EXPECT_EQ(taken.get(), a);
  EXPECT_EQ(taken->parent(), &parent) << "a removed entry keeps its parent";
  ASSERT_EQ(parent.children().size(), 1u);
  EXPECT_EQ(parent.children()[0].get(), b);
}

TEST(Entry, GroupHelpers)
{
  struct Case
  {
    int section;
    Entry::GroupDocType docType;
    Grouping::GroupPri_t pri;
    const char *cmd;
  };
  // The last row separates the two helpers: outside a group section the priority drops to the
  // lowest, yet the command still follows the doc type alone.
  const Case cases[] = {
      {Entry::GROUPDOC_SEC, Entry::GROUPDOC_NORMAL, Grouping::GROUPING_AUTO_DEF, "\\defgroup"},
      {Entry::GROUPDOC_SEC, Entry::GROUPDOC_ADD, Grouping::GROUPING_AUTO_ADD, "\\addtogroup"},
      {Entry::GROUPDOC_SEC, Entry::GROUPDOC_WEAK, Grouping::GROUPING_AUTO_WEAK, "\\weakgroup"},
      {Entry::CLASS_SEC, Entry::GROUPDOC_ADD, Grouping::GROUPING_LOWEST, "\\addtogroup"},
  };
  for (const Case &c : cases)
  {
    Entry e;
    e.section = c.section;
    e.groupDocType = c.docType;
    EXPECT_EQ(e.groupingPri(), c.pri) << c.cmd;
    EXPECT_STREQ(e.groupDocCmd(), c.cmd);
  }
}

// ---------------------------------------------------------------------------
// The navigation tree over the entry store

class EntryStoreTest : public ::testing::Test
{
protected:
  // A fatal failure here makes GoogleTest skip the test body, so the tests can rely on a store
  // that is open for writing.
  void SetUp() override
  {
    m_path = m_dir / "quorvex_entrydb_1.tmp";
    m_storage.setName(m_path.c_str());
    ASSERT_TRUE(m_storage.open(IO_WriteOnly));
  }
  void TearDown() override
  {
    m_storage.close();
    unregisterTempStore(m_path.c_str());
  }
  // Reopening keeps the content, so offsets noted while writing stay valid. The fatal assertion
  // leaves just this helper, not the calling test.
  void reopenForReading()
  {
    m_storage.close();
    ASSERT_TRUE(m_storage.open(IO_ReadOnly));
  }
  // The caller owns the result until addSubEntry takes it. The doc text is built from the name, so
  // a loaded entry can be checked against its node: "f" must come back with "doc of f".
  static Entry *makeEntry(const char *name, int section)
  {
    auto *e = new Entry;
    e->name = name;
    e->section = section;
    e->doc = QCString("doc of ") + name;
    return e;
  }
  // Declared first and therefore destroyed last, after the storage object that has its file in
  // this directory.
  TempDir m_dir;
  std::string m_path;
  FileStorage m_storage;
};

TEST_F(EntryStoreTest, TreeRoundTrip)
{
  Entry root;
  EntryNav rootNav(nullptr, &root);
  Entry *cls = makeEntry("C", Entry::CLASS_SEC);
  cls->tagInfo = std::make_unique<TagInfo>(TagInfo{"lib.tag", "c.html", ""});
  cls->addSubEntry(makeEntry("f", Entry::FUNCTION_SEC));
  cls->addSubEntry(makeEntry("v", Entry::VARIABLE_SEC));
  root.addSubEntry(cls);
  root.addSubEntry(makeEntry("g", Entry::FUNCTION_SEC));

  // Frees the entries once they are written, so cls dangles from here on; the nodes are the way
  // back to the data.
  root.createNavigationIndex(&rootNav, &m_storage, nullptr);
  EXPECT_TRUE(root.children().empty()) << "stored entries are freed";

  ASSERT_EQ(rootNav.children().size(), 2u);
  EntryNav *cNav = rootNav.children()[0].get();
  EntryNav *gNav = rootNav.children()[1].get();
  ASSERT_EQ(cNav->children().size(), 2u);
  EntryNav *fNav = cNav->children()[0].get();
  EntryNav *vNav = cNav->children()[1].get();
  EXPECT_EQ(cNav->parent(), &rootNav);
  EXPECT_EQ(fNav->parent(), cNav);
  EXPECT_EQ(cNav->name(), QCString("C"));
  EXPECT_EQ(cNav->section(), Entry::CLASS_SEC);
  ASSERT_NE(cNav->tagInfo(), nullptr);
  EXPECT_EQ(cNav->tagInfo()->tagName, QCString("lib.tag"));
  // depth-first pre-order: each entry before its sub-entries
  EXPECT_EQ(cNav->offset(), 0);
  // The store order is C, f, v, g: the members of C come before g, although g is a sibling of C.
  EXPECT_LT(cNav->offset(), fNav->offset());
  EXPECT_LT(fNav->offset(), vNav->offset());
  EXPECT_LT(vNav->offset(), gNav->offset());
  EXPECT_EQ(cNav->entry(), nullptr);

  reopenForReading();
  // Changes the node alone; the record already in the store still says FUNCTION_SEC.
  gNav->changeSection(Entry::MEMBERDOC_SEC);
  for (EntryNav *nav : {vNav, cNav, gNav, fNav}) // any order: nodes know their positions
  {
    ASSERT_TRUE(nav->loadEntry(&m_storage)) << nav->name().data();
    ASSERT_NE(nav->entry(), nullptr);
    EXPECT_EQ(nav->entry()->doc, QCString("doc of ") + nav->name());
    EXPECT_EQ(nav->entry()->section, nav->section());
    // A loaded entry comes without sub-entries, as the nesting is kept by the nodes.
    EXPECT_TRUE(nav->entry()->children().empty());
  }
  EXPECT_EQ(gNav->entry()->section, Entry::MEMBERDOC_SEC) << "the node's section wins";

  // a second load gives a fresh copy; changes to the first are lost
  fNav->entry()->doc = "changed";
  ASSERT_TRUE(fNav->loadEntry(&m_storage));
  EXPECT_EQ(fNav->entry()->doc, QCString("doc of f"));
  fNav->releaseEntry();
  EXPECT_EQ(fNav->entry(), nullptr);
}

TEST_F(EntryStoreTest, AttachedAndUnsavedNodes)
{
  Entry root;
  EntryNav rootNav(nullptr, &root);
  root.createNavigationIndex(&rootNav, &m_storage, nullptr);
  EXPECT_TRUE(rootNav.children().empty());
  EXPECT_EQ(m_storage.pos(), 0) << "an empty root writes nothing";
  reopenForReading();

  // Indexing stores the sub-entries of the root and not the root itself, so its node has no record
  // to load.
  EXPECT_FALSE(rootNav.loadEntry(&m_storage)) << "never saved";

  auto attached = std::make_unique<Entry>();
  attached->name = "std";
  // Kept before the move so that the later checks can compare identity, not just content.
  Entry *raw = attached.get();
  rootNav.setEntry(std::move(attached));
  EXPECT_TRUE(rootNav.loadEntry(&m_storage));
  EXPECT_EQ(rootNav.entry(), raw);
  rootNav.releaseEntry();
  EXPECT_EQ(rootNav.entry(), raw) << "an attached entry stays";
}

TEST_F(EntryStoreTest, StoreFileIsPrivateAndReplacesWhatWasThere)
{
  // a symbolic link planted at the store's name must not redirect the writes
  std::string target = m_dir.write("victim", "precious");
  // SetUp has already created the file, and symlink fails when the name exists, so the file is
  // closed and removed first.
  m_storage.close();
  unlink(m_path.c_str());
  ASSERT_EQ(symlink(target.c_str(), m_path.c_str()), 0);
  ASSERT_TRUE(m_storage.open(IO_WriteOnly));
  Entry root;
  EntryNav rootNav(nullptr, &root);
  root.addSubEntry(makeEntry("x", Entry::FUNCTION_SEC));
  root.createNavigationIndex(&rootNav, &m_storage, nullptr);
  m_storage.close();

  EXPECT_EQ(TempDir::read(target), "precious");
  struct stat st;
  // lstat looks at the name itself; stat would follow a link and report on its target instead.
  ASSERT_EQ(lstat(m_path.c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_TRUE(m_storage.open(IO_ReadOnly));
  ASSERT_TRUE(rootNav.children()[0]->loadEntry(&m_storage));
  EXPECT_EQ(rootNav.children()[0]->entry()->name, QCString("x"));
}

TEST_F(EntryStoreTest, DamagedStoreFileEndsTheRun)
{
  GTEST_FLAG_SET(death_test_style, "fast"); // the child must see this store
  Entry root;
  EntryNav rootNav(nullptr, &root);
  root.addSubEntry(makeEntry("x", Entry::FUNCTION_SEC));
  root.createNavigationIndex(&rootNav, &m_storage, nullptr);
  // Writing is sequential, so the position after the last write equals the file size; it has to be
  // read before the close.
  portable_off_t size = m_storage.pos();
  m_storage.close();
  ASSERT_EQ(truncate(m_path.c_str(), size - 3), 0); // the last field is cut short
  ASSERT_TRUE(m_storage.open(IO_ReadOnly));
  EntryNav *nav = rootNav.children()[0].get();
  // The load runs in a child process, which must exit with status 1 and print the message to
  // stderr; the parent goes on afterwards.
  EXPECT_EXIT(nav->loadEntry(&m_storage), ::testing::ExitedWithCode(1),
              "Error: corrupt temporary store");
  struct stat st;
  // The child's memory is separate, but the file system is shared, so its removal of the file
  // shows here.
  EXPECT_NE(stat(m_path.c_str(), &st), 0) << "the store file was removed";
}

TEST_F(EntryStoreTest, OpenFailures)
{
  // Opening for writing does not create missing directories, and opening for reading does not
  // create a missing file.
  FileStorage missingDir((m_dir / "no/such/dir/db.tmp").c_str());
  EXPECT_FALSE(missingDir.open(IO_WriteOnly));
  FileStorage missingFile((m_dir / "absent.tmp").c_str());
  EXPECT_FALSE(missingFile.open(IO_ReadOnly));
}

} // namespace
