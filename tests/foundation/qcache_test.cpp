#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "qcache.h"

namespace
{

struct Value
{
  static int alive;
  int v;
  explicit Value(int x) : v(x) { alive++; }
  ~Value() { alive--; }
};
int Value::alive = 0;

std::unique_ptr<Value> val(int x)
{
  return std::make_unique<Value>(x);
}

class QCacheTest : public ::testing::Test
{
protected:
  void SetUp() override { Value::alive = 0; }
  void TearDown() override { EXPECT_EQ(Value::alive, 0); }
};

TEST_F(QCacheTest, EvictsLeastRecentlyUsed)
{
  QCache<Value> c(3);
  EXPECT_TRUE(c.insert("a", val(1)));
  EXPECT_TRUE(c.insert("b", val(2)));
  EXPECT_TRUE(c.insert("c", val(3)));
  ASSERT_NE(c.find("a"), nullptr); // a is now the most recent; b the least
  EXPECT_TRUE(c.insert("d", val(4)));
  EXPECT_EQ(c.count(), 3u);
  EXPECT_EQ(Value::alive, 3); // the dropped entry was deleted
  EXPECT_EQ(c.find("b"), nullptr);
  EXPECT_EQ(c.find("a")->v, 1);

  // A look without ref leaves the order alone: c stays the least recent.
  EXPECT_EQ(c.find("c", false)->v, 3);
  EXPECT_TRUE(c.insert("e", val(5)));
  EXPECT_EQ(c.find("c"), nullptr);
  EXPECT_NE(c.find("d"), nullptr);
  EXPECT_NE(c.find("e"), nullptr);
}

TEST_F(QCacheTest, CostsAndRefusal)
{
  QCache<Value> c(10);
  EXPECT_TRUE(c.insert("a", val(1), 4));
  EXPECT_TRUE(c.insert("b", val(2), 4));
  EXPECT_EQ(c.totalCost(), 8);
  // Too expensive for the whole cache: refused and freed, nothing dropped.
  EXPECT_FALSE(c.insert("huge", val(3), 11));
  EXPECT_EQ(Value::alive, 2);
  EXPECT_EQ(c.count(), 2u);
  EXPECT_FALSE(c.insert("null", nullptr));
  // Fits only after dropping the least recent entry.
  EXPECT_TRUE(c.insert("c", val(4), 5));
  EXPECT_EQ(c.find("a"), nullptr);
  EXPECT_EQ(c.totalCost(), 9);
  // Exactly the maximum: everything else goes.
  EXPECT_TRUE(c.insert("all", val(5), 10));
  EXPECT_EQ(c.count(), 1u);
  EXPECT_EQ(c.totalCost(), 10);
  c.setMaxCost(3);
  EXPECT_TRUE(c.isEmpty());
  EXPECT_EQ(c.totalCost(), 0);
}

TEST_F(QCacheTest, ReplaceRemoveTakeAndCounters)
{
  QCache<Value> c(5);
  c.insert("k", val(1), 2);
  c.insert("k", val(2), 3); // replaces, the old item is deleted
  EXPECT_EQ(c.count(), 1u);
  EXPECT_EQ(c.totalCost(), 3);
  EXPECT_EQ(Value::alive, 1);
  EXPECT_EQ(c.find("k")->v, 2);
  EXPECT_EQ(c.find("K"), nullptr); // keys keep their case
  EXPECT_EQ(c.find("x"), nullptr);
  EXPECT_EQ(c.hits(), 1);
  EXPECT_EQ(c.misses(), 2);

  std::unique_ptr<Value> taken = c.take("k");
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->v, 2);
  EXPECT_EQ(c.totalCost(), 0);
  EXPECT_FALSE(c.remove("k"));
  c.insert("r", val(3));
  EXPECT_TRUE(c.remove("r"));
  EXPECT_EQ(Value::alive, 1); // only the taken one
}

TEST_F(QCacheTest, RemoveIfAndLargeMaximum)
{
  // The largest lookup cache (2^25 entries) is built at once: memory follows the entries.
  QCache<Value> c(65536 << 9, 65536 << 9);
  for (int i = 0; i < 100; i++)
    c.insert(std::to_string(i).c_str(), val(i));
  int removed = c.removeIf([](const QCString &key, const Value &v)
                           { return v.v % 2 == 0 && !key.isEmpty(); });
  EXPECT_EQ(removed, 50);
  EXPECT_EQ(c.count(), 50u);
  EXPECT_EQ(c.totalCost(), 50);
  EXPECT_EQ(c.find("4"), nullptr);
  EXPECT_EQ(c.find("5")->v, 5);
  c.clear();
  EXPECT_EQ(Value::alive, 0);
  EXPECT_EQ(c.totalCost(), 0);
}

} // namespace
