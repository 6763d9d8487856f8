/*
 * Checks how an argument list copies itself, decides whether it counts as documented, and is
 * walked by its iterator. Lists are filled through one helper that allocates a bare argument, and
 * the tests compare plain values, so nothing has to be parsed first. The tests share no state and
 * can run in any order.
 */
#include <gtest/gtest.h>

#include "arguments.h"

namespace
{

// Leaving out docs passes a null pointer, which the tests use as the undocumented state.
Argument *arg(const char *type, const char *name, const char *docs = nullptr)
{
  auto *a = new Argument;
  a->type = type;
  a->name = name;
  a->docs = docs;
  return a;
}

TEST(ArgumentList, DeepCopyDropsTheCanonicalTypeCache)
{
  ArgumentList al;
  Argument *a = arg("const T &", "v", "value");
  a->attrib = "[in]";
  a->canType = "const T&";
  a->array = "[2]";
  a->defval = "T()";
  al.append(a);
  al.volatileSpecifier = true;
  al.trailingReturnType = "-> int";
  al.requiresClause = "std::integral<T>";

  auto copy = al.deepCopy();
  // An assertion rather than an expectation, because at(0) below needs an element to exist.
  ASSERT_EQ(copy->count(), 1u);
  const Argument *c = copy->at(0);
  EXPECT_NE(c, a);
  EXPECT_TRUE(c->canType.isEmpty());
  EXPECT_EQ(c->attrib, a->attrib);
  EXPECT_EQ(c->type, a->type);
  EXPECT_EQ(c->name, a->name);
  EXPECT_EQ(c->array, a->array);
  EXPECT_EQ(c->defval, a->defval);
  EXPECT_EQ(c->docs, a->docs);
  EXPECT_TRUE(copy->volatileSpecifier);
  EXPECT_FALSE(copy->constSpecifier);
  EXPECT_EQ(copy->trailingReturnType, QCString("-> int"));
  EXPECT_EQ(copy->requiresClause, QCString("std::integral<T>"));

  // List-level flags must survive even when there is no argument to copy.
  ArgumentList empty;
  empty.constSpecifier = true;
  auto emptyCopy = empty.deepCopy();
  EXPECT_TRUE(emptyCopy->isEmpty());
  EXPECT_TRUE(emptyCopy->constSpecifier);
}

TEST(ArgumentList, HasDocumentationNeedsANamedDocumentedArgument)
{
  struct Case
  {
    const char *what;
    std::vector<std::pair<const char *, const char *>> args; // name, docs
    bool expected;
  };
  const Case cases[] = {
      {"empty list", {}, false},
      {"documented but unnamed", {{"", "docs"}}, false},
      {"named, undocumented", {{"a", nullptr}}, false},
      {"second one documented", {{"a", nullptr}, {"b", "docs"}}, true},
  };
  for (const Case &c : cases)
  {
    ArgumentList al;
    for (const auto &[name, docs] : c.args)
      al.append(arg("int", name, docs));
    EXPECT_EQ(al.hasDocumentation(), c.expected) << c.what;
  }
}

TEST(ArgumentList, IteratorWalksInOrder)
{
  ArgumentList al;
  al.append(arg("int", "a"));
  al.append(arg("int", "b"));
  ArgumentListIterator it(al);
  QCString names;
  // Stepping past the last element yields null, which ends the loop.
  for (Argument *a = it.toFirst(); a; a = ++it)
    names += a->name;
  EXPECT_EQ(names, QCString("ab"));
  EXPECT_EQ(it.toLast()->name, QCString("b"));
  EXPECT_EQ((--it)->name, QCString("a"));
  // Stepping back from the first element yields null too, so both ends look alike to a caller.
  EXPECT_EQ(--it, nullptr);

  ArgumentList none;
  ArgumentListIterator empty(none);
  EXPECT_EQ(empty.current(), nullptr);
}

} // namespace
