/*
 * Checks that StringDict keeps string pairs in insertion order: insert adds an entry even for a
 * key already present, find and remove act on the newest, and replace changes an existing entry
 * where it stands or appends a missing one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stringdict.h"

TEST(StringDict, NewestWinsAndInsertionOrder)
{
  StringDict d(257);
  d.insert("b", "1");
  d.insert("a", "2");
  d.insert("b", "3");
  ASSERT_NE(d.find("b"), nullptr);
  EXPECT_EQ(std::string(d.find("b")->data()), "3");
  EXPECT_EQ(d.find("B"), nullptr); // keys are case-sensitive
  EXPECT_EQ(d.count(), 3u);

  d.replace("a", "4");
  d.replace("c", "5");
  std::vector<std::string> seen;
  for (const auto &e : d) seen.push_back(std::string(e.first.data()) + "=" + e.second.data());
  EXPECT_EQ(seen, (std::vector<std::string>{"b=1", "a=4", "b=3", "c=5"}));

  EXPECT_TRUE(d.remove("b")); // the newest goes, the older one is found again
  EXPECT_EQ(std::string(d.find("b")->data()), "1");
  EXPECT_TRUE(d.remove("b"));
  EXPECT_FALSE(d.remove("b"));
  EXPECT_EQ(d.find("b"), nullptr);
  d.clear();
  EXPECT_TRUE(d.isEmpty());
}
