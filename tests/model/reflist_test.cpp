/*
 * Fills reference lists by hand and compares the page text they produce. An item is created with
 * addRefItem, fetched again by the number that call returns, given its fields, and filed under a
 * key with insertIntoList, which pageDocumentation needs before it has anything to render. Each
 * test builds its own lists, so numbering starts afresh.
 */
#include <gtest/gtest.h>

#include "reflist.h"

namespace
{

TEST(RefList, ItemsAreNumberedFromOne)
{
  RefList rl("todo", "Todo List", "Todo");
  EXPECT_EQ(rl.getRefItem(1), nullptr);
  EXPECT_EQ(rl.getFirstRefItem(), nullptr);
  EXPECT_EQ(rl.addRefItem(), 1);
  EXPECT_EQ(rl.addRefItem(), 2);
  EXPECT_NE(rl.getRefItem(1), nullptr);
  EXPECT_NE(rl.getRefItem(1), rl.getRefItem(2));
  EXPECT_EQ(rl.getRefItem(0), nullptr);
  EXPECT_EQ(rl.getRefItem(3), nullptr);
  // The list keeps one position for this pair of calls: getFirstRefItem sets it to item 1 and
  // getNextRefItem moves it on, so these checks depend on their order.
  EXPECT_EQ(rl.getFirstRefItem(), rl.getRefItem(1));
  EXPECT_EQ(rl.getNextRefItem(), rl.getRefItem(2));
  EXPECT_EQ(rl.getNextRefItem(), nullptr);
  // never grouped: no page
  EXPECT_TRUE(rl.pageDocumentation().isEmpty());
}

TEST(RefList, PageTextGroupsPerSymbolAndSortsByTitle)
{
  RefList rl("bug", "Bug List", "Bug");
  struct
  {
    const char *key, *title, *args, *text;
  } items[] = {
      {"b", "beta", "(int x)", "first beta"},
      {"a", "Alpha", "", "alpha"},
      {"g", "gamma", "", "gamma"},
      {"b", "beta", "", "second beta"},
  };
  for (auto &it : items)
  {
    int id = rl.addRefItem();
    RefItem *ri = rl.getRefItem(id);
    ri->title = it.title;
    ri->name = it.key;
    ri->args = it.args;
    ri->text = it.text;
    ri->prefix = "Class";
    ri->listAnchor.sprintf("_bug%06d", id);
    rl.insertIntoList(it.key, ri);
    rl.insertIntoList(it.key, ri); // the same item twice changes nothing
  }
  // Items 1 and 4 share the key b, so they form one entry under item 1's heading, (int x)
  // included. The entries follow their titles, Alpha, beta, gamma, which is items 2, 1, 3.
  EXPECT_EQ(rl.pageDocumentation(),
            QCString("<dl class=\"reflist\">"
                     " <dt>\\anchor _bug000002\nClass \\_internalref a \"Alpha\" </dt><dd> alpha</dd>"
                     " <dt>\\anchor _bug000001\nClass \\_internalref b \"beta\" (int x)</dt><dd> "
                     "first beta<p>\\anchor _bug000004\nsecond beta</dd>"
                     " <dt>\\anchor _bug000003\nClass \\_internalref g \"gamma\" </dt><dd> gamma</dd>"
                     "</dl>\n"));
}

// A symbol's name and arguments are text of its entry, whatever they hold: nothing in them
// may open markup, close the quoted link text or break the line the title stands on.
TEST(RefList, TitlesAndArgumentsAreText)
{
  struct
  {
    const char *title, *args, *entry;
  } rows[] = {
      {"operator<", "(const T &a, X<\"q\"> b)",
       "\"operator\\<\" (const T \\&a, X\\<\\\"q\\\"\\> b)</dt>"},
      {"std::__detail::f\nsecond", "(int a,\n int b) @ #x $y %z \\w",
       "\"std::__detail::f second\" (int a,  int b) \\@ \\#x \\$y \\%z \\\\w</dt>"},
  };
  for (auto &r : rows)
  {
    RefList rl("todo", "Todo List", "Todo");
    RefItem *ri = rl.getRefItem(rl.addRefItem());
    ri->title = r.title;
    ri->args = r.args;
    // The name is the link target and is written as it stands: its # stays bare, while the one in
    // the second row's arguments gets a backslash.
    ri->name = "f.html#a";
    ri->text = "fix";
    rl.insertIntoList("k", ri);
    std::string doc = rl.pageDocumentation().data();
    EXPECT_NE(doc.find(std::string("\\_internalref f.html#a ") + r.entry), std::string::npos)
        << doc;
  }
}

} // namespace
