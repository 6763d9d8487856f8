/*
 * Checks how names, members, namespaces, classes, pages, groups and directories are ordered. The
 * comparison functions are called directly and their results reduced by sign(), while the
 * dictionaries are filled in an unsorted order, sorted or filled through inSort(), and read back
 * with names(). The fixture initialises the configuration before each test because some orders
 * depend on options, such as IGNORE_PREFIX for members and SORT_BY_SCOPE_NAME for classes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classdef.h"
#include "collections.h"
#include "config.h"
#include "dirdef.h"
#include "groupdef.h"
#include "namespacedef.h"
#include "pagedef.h"

namespace
{
class CollectionsTest : public ::testing::Test
{
protected:
  void SetUp() override { Config::instance()->init(); }
};

// Comparison functions promise a sign, not a size, so results are reduced before they are
// compared: -32 and -1 both become -1.
int sign(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

// Collects names in iteration order, so the result shows the order of the dictionary itself. It
// works for a container whose iterator yields pointers to objects with a name().
template <class D> std::vector<std::string> names(const D &dict)
{
  std::vector<std::string> result;
  for (auto *item : dict) result.push_back(item->name().str());
  return result;
}
} // namespace

TEST_F(CollectionsTest, NameComparisonsWithAndWithoutCase)
{
  struct Case
  {
    const char *a;
    const char *b;
    int noCase; // sign of compareNamesNoCase(a, b)
    int withCase;
  };
  // A null name counts as an empty one. The row "a_b" and "aB" pins folding to lower case: '_'
  // (0x5f) is below 'b' (0x62) but above 'B' (0x42), so folding to upper case would turn the
  // expected -1 into 1.
  const Case cases[] = {
      {"Alpha", "alpha", 0, -1},   {"alpha", "Beta", -1, 1}, {"beta", "Alpha", 1, 1},
      {"alpha", "alpha2", -1, -1}, {"", "a", -1, -1},        {nullptr, "a", -1, -1},
      {nullptr, "", 0, 0},         {"", "", 0, 0},           {"\xe9", "z", 1, 1}, // unsigned bytes
      {"a_b", "aB", -1, 1},
  };
  for (const Case &c : cases)
  {
    // Building a std::string from a null pointer is undefined, so null names get a printable
    // label.
    SCOPED_TRACE(std::string(c.a ? c.a : "(null)") + " vs " + (c.b ? c.b : "(null)"));
    EXPECT_EQ(sign(compareNamesNoCase(c.a, c.b)), c.noCase);
    // Swapping the arguments must flip the sign, otherwise a sort using the comparison would have
    // no consistent order.
    EXPECT_EQ(sign(compareNamesNoCase(c.b, c.a)), -c.noCase);
    EXPECT_EQ(sign(compareNamesCase(c.a, c.b)), c.withCase);
  }
}

TEST_F(CollectionsTest, MemberNamesSkipTheIgnoredPrefix)
{
  Config_getList("IGNORE_PREFIX") = QStrList{"m_"};
  struct Case
  {
    const char *a;
    const char *b;
    int expected;
  };
  // "m_" against "a" gives 1 because 'm' is above 'a'; stripped to an empty name it would give -1.
  const Case cases[] = {
      {"length", "m_size", -1}, // compared as "length" and "size"
      {"m_Size", "size", 0},
      {"m_", "a", 1}, // a name that is only the prefix keeps it
      {"M_size", "length", 1}, // the prefix itself is matched with case
      {"", "x", -1},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
    EXPECT_EQ(sign(compareMemberNames(c.a, c.b)), c.expected);
  }
}

TEST_F(CollectionsTest, NamespacesEnterInSortedPositionIgnoringCase)
{
  NamespaceSDict dict(17);
  // The dictionary owns the definitions created with new below and deletes them when it goes out
  // of scope.
  dict.setAutoDelete(true);
  for (const char *n : {"beta", "Alpha", "alpha2"})
    dict.inSort(n, new NamespaceDef("f.h", 1, 1, n, nullptr, nullptr, nullptr, false));
  EXPECT_EQ(names(dict), (std::vector<std::string>{"Alpha", "alpha2", "beta"}));
  // among equal names the newest comes first
  dict.inSort("ALPHA", new NamespaceDef("f.h", 1, 1, "ALPHA"));
  EXPECT_EQ(names(dict), (std::vector<std::string>{"ALPHA", "Alpha", "alpha2", "beta"}));
}

TEST_F(CollectionsTest, ClassesSortByNameOrByScopeName)
{
  NamespaceDef ns1("f.h", 1, 1, "ns1"), ns2("f.h", 1, 1, "ns2");
  // The names are chosen so that the two orders disagree: A comes before B, but ns1::B comes
  // before ns2::A.
  ClassDef a("f.h", 1, 1, "ns2::A", ClassDef::Class);
  ClassDef b("f.h", 1, 1, "ns1::B", ClassDef::Class);
  a.setOuterScope(&ns2);
  b.setOuterScope(&ns1);
  EXPECT_LT(ClassSDict::compareClasses(&a, &b, false), 0); // A before B
  EXPECT_GT(ClassSDict::compareClasses(&a, &b, true), 0);  // ns1::B before ns2::A

  // the dictionary itself follows SORT_BY_SCOPE_NAME, NO by default
  ClassSDict dict(17);
  // No setAutoDelete(true) here: a and b are local objects that the dictionary must not delete.
  dict.append("ns1::B", &b);
  dict.append("ns2::A", &a);
  dict.sort();
  EXPECT_EQ(names(dict), (std::vector<std::string>{"ns2::A", "ns1::B"}));
}

TEST_F(CollectionsTest, PagesIgnoreCaseGroupsKeepIt)
{
  PageSDict pages(17);
  pages.setAutoDelete(true);
  for (const char *n : {"zeta", "Beta", "alpha"})
    pages.append(n, new PageDef("p.md", 1, n, "", ""));
  pages.sort();
  EXPECT_EQ(names(pages), (std::vector<std::string>{"alpha", "Beta", "zeta"}));

  struct Case
  {
    const char *title1;
    const char *title2;
    const char *first; // name of the group sorted first
  };
  // In the last row "Alpha" still wins, as 'A' (0x41) is below the 'G' (0x47) of "G1".
  const Case cases[] = {
      {"beta", "Alpha", "g2"}, // 'A' (0x41) is below 'b' (0x62)
      {"alpha", "Beta", "g2"}, // 'B' (0x42) is below 'a' (0x61)
      {"", "Alpha", "g2"},     // no title: the name capitalised, "G1", is the title
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(std::string(c.title1) + " / " + c.title2);
    GroupSDict groups(17);
    groups.setAutoDelete(true);
    // Each case expects g2 although g1 is appended first, so a sort that did nothing would fail.
    groups.append("g1", new GroupDef("g.h", 1, "g1", c.title1));
    groups.append("g2", new GroupDef("g.h", 1, "g2", c.title2));
    groups.sort();
    EXPECT_EQ(groups.at(0)->name().str(), c.first);
  }
}

TEST_F(CollectionsTest, DirectoriesSortByShortNameOnly)
{
  DirSDict dirs(17);
  dirs.setAutoDelete(true);
  for (const char *p : {"/p/src/Util/", "/p/lib/util/", "/p/lib/", "/p/Alpha/"})
    dirs.append(p, new DirDef(p));
  // By full path /p/lib/util/ would come before /p/src/Util/; the expected result has them the
  // other way round, which shows that the path takes no part.
  dirs.sort();
  // src/Util and lib/util compare equal, so they keep their order
  EXPECT_EQ(names(dirs),
            (std::vector<std::string>{"/p/Alpha/", "/p/lib/", "/p/src/Util/", "/p/lib/util/"}));
  EXPECT_EQ(DirDef("/p/src/Util/").shortName(), "Util");
  EXPECT_EQ(DirDef("/p/src/Util").shortName(), "Util");
  EXPECT_EQ(DirDef("top").shortName(), "top");
}
