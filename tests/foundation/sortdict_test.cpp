/*
 * Checks the insertion-ordered containers SDict, SIntDict and SList: lookup, duplicate keys,
 * sorting, ownership, iteration and generation numbers. Elements are mostly Items, which keep a
 * static count of live instances that the fixture resets before each test and expects to be zero
 * afterwards. A container with auto-delete on destroys what it removes, clears or still holds at
 * its end, while take() passes the element to the test, which must delete it. Order is compared as
 * one comma-separated string of names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "sortdict.h"

namespace
{

// Element that counts live instances, so ownership mistakes show up as counts
// (and as leaks or double frees under the sanitizers).
struct Item
{
  // Only the constructor below counts up, so tests handle Items by pointer: a copied Item would be
  // counted down without having been counted up.
  static int alive;
  std::string name;
  int rank;
  Item(std::string n, int r = 0) : name(std::move(n)), rank(r) { alive++; }
  ~Item() { alive--; }
};
int Item::alive = 0;

// Orders by name without regard to case, like the symbol collections do.
class NameDict : public SDict<Item>
{
public:
  explicit NameDict(bool caseSensitive = true) : SDict<Item>(17, caseSensitive) {}
  // The order ignores case even when the keys do not, so "Foo" and "foo" can be two separate keys
  // and still compare equal here. It looks at the element's name, not its key.
  int compareItems(const Item *a, const Item *b) const override
  {
    return qstricmp(a->name.c_str(), b->name.c_str());
  }
};

class RankList : public SList<Item>
{
public:
  // Only the sign matters; the ranks used in these tests are small enough for the subtraction not
  // to overflow.
  int compareItems(const Item *a, const Item *b) const override { return a->rank - b->rank; }
};

// Works for the dictionaries and the list alike, since iterating either yields element pointers.
// The comma depends on s being non-empty, so elements need non-empty names.
template <class C> std::string names(const C &c)
{
  std::string s;
  for (const Item *it : c)
    s += (s.empty() ? "" : ",") + it->name;
  return s;
}

// TearDown runs after the test body's local containers are gone, so a non-zero count there means
// an Item was leaked or deleted twice.
class SortDictTest : public ::testing::Test
{
protected:
  void SetUp() override { Item::alive = 0; }
  void TearDown() override { EXPECT_EQ(Item::alive, 0); }
};

TEST_F(SortDictTest, DuplicateKeysFindNewestAndRemoveInTurn)
{
  SDict<Item> d;
  d.setAutoDelete(true);
  d.append("k", new Item("first"));
  d.append("other", new Item("other"));
  d.append("k", new Item("second"));
  EXPECT_EQ(d.count(), 3u);
  EXPECT_EQ(d.find("k")->name, "second");
  // findAt gives the list position of the newest entry: the second "k" was appended third, so 2.
  EXPECT_EQ(d.findAt("k"), 2);
  EXPECT_EQ(d.findAt("absent"), -1);

  EXPECT_TRUE(d.remove("k"));
  EXPECT_EQ(d.find("k")->name, "first");
  EXPECT_EQ(names(d), "first,other");
  EXPECT_TRUE(d.remove("k"));
  EXPECT_EQ(d.find("k"), nullptr);
  EXPECT_FALSE(d.remove("k"));
  EXPECT_EQ(names(d), "other");
  // Three Items were created and each successful remove deleted one; the failed remove must leave
  // the count alone.
  EXPECT_EQ(Item::alive, 1);
}

TEST_F(SortDictTest, RemoveUnlinksTheVeryElementFound)
{
  // Foo and foo compare equal under the collection's order, but removing "foo"
  // must unlink and delete the element stored under "foo", not the first equal one.
  NameDict d;
  d.setAutoDelete(true);
  d.append("Foo", new Item("Foo"));
  d.append("foo", new Item("foo"));
  // Guards the premise: if the two did not compare equal, the checks below would prove nothing.
  ASSERT_EQ(d.compareItems(d.at(0), d.at(1)), 0);
  EXPECT_TRUE(d.remove("foo"));
  ASSERT_EQ(d.count(), 1u);
  EXPECT_EQ(d.at(0)->name, "Foo");
  EXPECT_EQ(d.find("Foo")->name, "Foo");
  EXPECT_EQ(Item::alive, 1);

  // Unlike remove, take does not delete even with auto-delete on, so the test owns the Item and
  // must free it before TearDown counts.
  Item *taken = d.take("Foo");
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(d.count(), 0u);
  EXPECT_EQ(Item::alive, 1); // take hands the element over
  delete taken;
}

TEST_F(SortDictTest, InSortPlacesBeforeFirstNotSmaller)
{
  struct Case
  {
    std::vector<std::string> inserted;
    std::string expected;
  };
  // For a, B, b: the first element not smaller than b is B, its equal, so b lands between a and B.
  // An element greater than the others, such as zz, finds no such place and goes last.
  const Case cases[] = {
      {{"b", "a", "c"}, "a,b,c"},
      {{"a", "B", "b"}, "a,b,B"}, // equal elements: the newcomer goes first
      {{"z"}, "z"},
      {{"m", "m", "A", "zz"}, "A,m,m,zz"},
  };
  for (const auto &c : cases)
  {
    NameDict d;
    d.setAutoDelete(true);
    for (const auto &n : c.inserted)
      d.inSort(n.c_str(), new Item(n));
    EXPECT_EQ(names(d), c.expected);
  }
}

TEST_F(SortDictTest, InSortAfterAppendPlacesBeforeFirstNotSmaller)
{
  // Elements added by append are in no particular order; inSort still goes before the
  // first element that is not smaller, counted from the front. After sort() the list is
  // in order again.
  struct Case
  {
    std::vector<std::string> appended;
    bool sortFirst;
    std::string inserted, expected;
  };
  // With c, a in the list, b goes before c, the first element not smaller. A binary search would
  // look at a, find it smaller and put b last, so the first row tells the two apart. In d, e, a
  // nothing is as large as f, so f ends up last.
  const Case cases[] = {
      {{"c", "a"}, false, "b", "b,c,a"},
      {{"a", "c", "b", "d"}, false, "bb", "a,bb,c,b,d"},
      {{"d", "e", "a"}, false, "f", "d,e,a,f"},
      {{"a", "d", "b"}, false, "c", "a,c,d,b"},
      {{"c", "a"}, true, "b", "a,b,c"},
      {{"d", "b", "a", "c"}, true, "bb", "a,b,bb,c,d"},
  };
  for (const auto &c : cases)
  {
    NameDict d;
    d.setAutoDelete(true);
    RankList l;
    l.setAutoDelete(true);
    for (const auto &n : c.appended)
    {
      d.append(n.c_str(), new Item(n));
      // The rank mirrors the order of these lowercase names, so dictionary and list can share one
      // expected string: b is 98*100+1 = 9801, bb is 9802 and c is 9901.
      l.append(new Item(n, n[0] * 100 + (int)n.size()));
    }
    if (c.sortFirst)
    {
      d.sort();
      l.sort();
    }
    d.inSort(c.inserted.c_str(), new Item(c.inserted));
    l.inSort(new Item(c.inserted, c.inserted[0] * 100 + (int)c.inserted.size()));
    EXPECT_EQ(names(d), c.expected) << c.inserted;
    EXPECT_EQ(names(l), c.expected) << c.inserted;
    // The new element must be reachable by its key as well as stand in the right place.
    EXPECT_EQ(d.find(c.inserted.c_str())->name, c.inserted);
  }
}

TEST_F(SortDictTest, SortUsesCompareItemsAndDefaultKeepsOrder)
{
  NameDict d;
  d.setAutoDelete(true);
  for (const char *n : {"delta", "Alpha", "charlie", "bravo"})
    d.append(n, new Item(n));
  d.sort();
  EXPECT_EQ(names(d), "Alpha,bravo,charlie,delta");
  // Sorting moves elements, yet the key must still lead to the same one, now at position 2.
  EXPECT_EQ(d.find("charlie"), d.at(2));

  // The default comparison only tells identity: sort keeps insertion order,
  // inSort puts the newcomer first.
  SDict<Item> plain;
  plain.setAutoDelete(true);
  for (const char *n : {"c", "a", "b"})
    plain.append(n, new Item(n));
  plain.sort();
  EXPECT_EQ(names(plain), "c,a,b");
  plain.inSort("z", new Item("z"));
  EXPECT_EQ(names(plain), "z,c,a,b");
}

TEST_F(SortDictTest, CaseFoldingOfKeys)
{
  struct Case
  {
    bool caseSensitive;
    const char *stored, *looked;
    bool found;
  };
  const Case cases[] = {
      {false, "MyClass", "myclass", true},
      {false, "MyClass", "MYCLASS", true},
      {false, "caf\xc3\xa9", "CAF\xc3\xa9", true},
      {false, "caf\xc3\xa9", "caf\xc3\x89", false}, // only ASCII letters fold
      {true, "MyClass", "myclass", false},
      {true, "MyClass", "MyClass", true},
  };
  for (const auto &c : cases)
  {
    SDict<Item> d(17, c.caseSensitive);
    d.setAutoDelete(true);
    d.append(c.stored, new Item(c.stored));
    EXPECT_EQ(d.find(c.looked) != nullptr, c.found) << c.stored << " / " << c.looked;
    // The QCString overload has to fold keys in the same way as the plain char pointer.
    EXPECT_EQ(d.find(QCString(c.looked)) != nullptr, c.found);
  }
}

TEST_F(SortDictTest, AutoDeleteOnRemoveClearAndDestruction)
{
  // This Item lives on the stack and so must not enter an owning dictionary. It accounts for one
  // in the counts below.
  Item keep("keep");
  {
    SDict<Item> owning;
    owning.setAutoDelete(true);
    owning.append("a", new Item("a"));
    owning.append("b", new Item("b"));
    owning.append("c", new Item("c"));
    owning.remove("a");
    // Four Items existed; with "a" deleted, keep, "b" and "c" remain.
    EXPECT_EQ(Item::alive, 3);
    owning.clear();
    EXPECT_EQ(Item::alive, 1);
    EXPECT_EQ(owning.count(), 0u);
    EXPECT_EQ(owning.find("b"), nullptr);
    // Left in place on purpose, so that the count after the block shows whether the destructor
    // deletes too.
    owning.append("d", new Item("d"));
  }
  EXPECT_EQ(Item::alive, 1);
  {
    // The element leaves in three ways: by remove, by clear and by the dictionary's destruction.
    // None may delete it.
    SDict<Item> viewing; // not owning: only unlinks
    viewing.append("keep", &keep);
    EXPECT_TRUE(viewing.remove("keep"));
    viewing.append("keep", &keep);
    viewing.clear();
    viewing.append("keep", &keep);
  }
  EXPECT_EQ(Item::alive, 1);
  EXPECT_EQ(keep.name, "keep");
}

TEST_F(SortDictTest, PositionalInsertionAndIteration)
{
  SDict<Item> d;
  d.setAutoDelete(true);
  // On an empty dictionary the iterator must answer null from each of these calls.
  SDict<Item>::Iterator empty(d);
  EXPECT_EQ(empty.current(), nullptr);
  EXPECT_EQ(empty.toFirst(), nullptr);
  EXPECT_EQ(empty.toLast(), nullptr);

  d.append("b", new Item("b"));
  d.prepend("a", new Item("a"));
  d.append("d", new Item("d"));
  // Position 2 in a, b, d belongs to d, so c goes in before it. Position 99 lies past the end and
  // appends.
  d.insertAt(2, "c", new Item("c"));
  d.insertAt(99, "e", new Item("e"));
  EXPECT_EQ(names(d), "a,b,c,d,e");
  EXPECT_EQ(d.at(5), nullptr);

  std::string walked, keys;
  SDict<Item>::Iterator it(d);
  for (it.toFirst(); it.current(); ++it)
  {
    walked += it.current()->name;
    keys += it.currentKey().data();
  }
  EXPECT_EQ(walked, "abcde");
  EXPECT_EQ(keys, "abcde");
  EXPECT_EQ(it.current(), nullptr);
  std::string back;
  // Starts from an iterator that has run off the end, so toLast must work from there. Stepping
  // back past the first element yields null, which ends the loop.
  for (Item *x = it.toLast(); x; x = --it)
    back += x->name;
  EXPECT_EQ(back, "edcba");
}

TEST_F(SortDictTest, InsertionOrderIsKeptAtScale)
{
  // Iteration must never follow hash order.
  SDict<Item> d(10000);
  d.setAutoDelete(true);
  // 7919 shares no factor with 1000, so the keys are 1000 distinct numbers in scattered order: 999
  // gives 81, 998 gives 162, 997 gives 243. The Item's name is the loop value itself, which
  // reveals the insertion order.
  for (int i = 999; i >= 0; i--)
    d.append(std::to_string(i * 7919 % 1000).c_str(), new Item(std::to_string(i)));
  int expected = 999;
  // One flag gathers the comparisons, so a wrong order is reported once rather than up to a
  // thousand times.
  bool inOrder = true;
  for (const Item *x : d)
    inOrder = inOrder && x->name == std::to_string(expected--);
  EXPECT_TRUE(inOrder);
  EXPECT_EQ(d.find("0")->name, "0");
}

TEST_F(SortDictTest, IntegerKeys)
{
  // Integer keys follow the same rule for duplicates: the newest is found, and removing it brings
  // the older one back. Negative keys are allowed.
  SIntDict<Item> d;
  d.setAutoDelete(true);
  d.append(7, new Item("seven"));
  d.append(-1, new Item("minus"));
  d.append(7, new Item("seven again"));
  EXPECT_EQ(d.find(7)->name, "seven again");
  EXPECT_EQ(d[-1]->name, "minus");
  EXPECT_EQ(d.find(3), nullptr);
  EXPECT_TRUE(d.remove(7));
  EXPECT_EQ(d.find(7)->name, "seven");
  EXPECT_FALSE(d.remove(3));
  EXPECT_EQ(d.count(), 2u);
}

TEST_F(SortDictTest, StringValuesAndKeySets)
{
  SDict<QCString> libs(1009);
  libs.setAutoDelete(true);
  libs.append("ieee", new QCString("ieee"));
  EXPECT_EQ(*libs.find("ieee"), QCString("ieee"));
  EXPECT_EQ(libs.find("work"), nullptr);

  static int marker;
  // This local hides the names() helper within the test. The marker was not created with new, so
  // clear() must drop only the entry, even with auto-delete on.
  SDict<void> names;
  names.setAutoDelete(true); // a set of keys: nothing to delete
  names.append("scope", &marker);
  EXPECT_EQ(names.find("scope"), &marker);
  names.clear();
}

TEST_F(SortDictTest, OwningList)
{
  RankList l;
  l.setAutoDelete(true);
  for (int r : {3, 1, 2})
    l.append(new Item("r" + std::to_string(r), r));
  l.sort();
  EXPECT_EQ(names(l), "r1,r2,r3");
  // r2b has the same rank as r2 and goes before it, which puts r2 at position 2.
  l.inSort(new Item("r2b", 2));
  EXPECT_EQ(names(l), "r1,r2b,r2,r3");
  Item *two = l.at(2);
  EXPECT_EQ(l.findRef(two), 2);
  EXPECT_TRUE(l.removeRef(two));
  // The first call deleted the Item, so from here two serves only as an address to compare and
  // must not be dereferenced.
  EXPECT_FALSE(l.removeRef(two));
  EXPECT_EQ(names(l), "r1,r2b,r3");
  Item *first = l.take(0);
  EXPECT_EQ(first->name, "r1");
  delete first;
  // A position past the end is refused and the list stays as it was.
  EXPECT_FALSE(l.remove(7));
  EXPECT_EQ(l.count(), 2u);
}

TEST_F(SortDictTest, GenerationChangesWithContentsAndOrderOnly)
{
  // indexes built over a container compare its generation to know they are current
  NameDict d;
  d.setAutoDelete(true);
  RankList l;
  l.setAutoDelete(true);
  EXPECT_EQ(d.generation(), 0u);
  EXPECT_EQ(l.generation(), 0u);
  // Holds the generations seen from both containers, starting with the 0 of an empty one, so
  // falling back to 0 or repeating the other container's number fails as well.
  std::vector<uint64_t> seen{0};
  auto changed = [&](uint64_t g)
  {
    bool fresh = std::find(seen.begin(), seen.end(), g) == seen.end();
    seen.push_back(g);
    return fresh;
  };
  d.append("b", new Item("b"));
  EXPECT_TRUE(changed(d.generation()));
  l.append(new Item("x", 2)); // another container never repeats a generation
  EXPECT_TRUE(changed(l.generation()));
  d.inSort("a", new Item("a"));
  EXPECT_TRUE(changed(d.generation()));
  uint64_t g = d.generation();
  EXPECT_NE(d.find("a"), nullptr);
  for (Item *it : d)
    (void)it;
  EXPECT_EQ(d.generation(), g); // reading changes nothing
  // The elements are already in order, a then b, yet sorting still has to give a new generation.
  d.sort();
  EXPECT_TRUE(changed(d.generation()));
  EXPECT_TRUE(d.remove("a"));
  EXPECT_TRUE(changed(d.generation()));
  d.clear();
  EXPECT_TRUE(changed(d.generation()));
  l.prepend(new Item("y", 1));
  EXPECT_TRUE(changed(l.generation()));
  l.sort();
  EXPECT_TRUE(changed(l.generation()));
  Item *y = l.take(0);
  EXPECT_TRUE(changed(l.generation()));
  delete y;
  l.inSort(new Item("z", 3));
  EXPECT_TRUE(changed(l.generation()));
}

} // namespace
