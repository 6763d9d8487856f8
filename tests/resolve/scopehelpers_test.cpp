#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "arguments.h"
#include "resolve/modelfixture.h"
#include "scopehelpers.h"
#include "util.h"

namespace
{

using ScopeHelpers = ResolveTest;

TEST_F(ScopeHelpers, StripAnonymousNamespaceScope)
{
  HandModel m;
  m.ns("@0");
  m.ns("N");
  m.ns("N::@1");
  m.cls("N::@1::A");
  const struct
  {
    const char *in, *out;
  } cases[] = {{"@0::X", "X"},           {"N::@1::A", "N::A"},     {"@0", ""},   {"N::@1", "N"},
               {"N::A::@3", "N::A::@3"}, {"Q::@2::B", "Q::@2::B"}, {"::A", "A"}, {"", ""}};
  for (const auto &c : cases)
    EXPECT_EQ(str(stripAnonymousNamespaceScope(c.in)), c.out) << c.in;
}

TEST_F(ScopeHelpers, ExtractNamespaceName)
{
  HandModel m;
  m.ns("N");
  m.ns("N::M");
  m.cls("N::M::A");
  m.cls("A");
  m.cls("A::B");
  m.ns("Both");
  m.cls("Both");
  m.cls("P-p", ClassDef::Protocol);
  Quorvex::namespaceAliasDict.insert("Alias", "N::M");
  const struct
  {
    const char *scope;
    bool allowEmptyClass;
    const char *cls, *ns;
  } cases[] = {
      {"N::M::A", false, "A", "N::M"},
      {"N", false, "N", ""},
      {"N", true, "", "N"},
      {"A::B", false, "A::B", ""},
      {"Both", true, "Both", ""},
      {"P-p", false, "P", ""},
      {"Alias::C", false, "C", "N::M"},
      {"Unknown::C", false, "Unknown::C", ""},
      {"", false, "", ""},
  };
  for (const auto &c : cases)
  {
    QCString cls = "junk", ns = "junk";
    extractNamespaceName(c.scope, cls, ns, c.allowEmptyClass);
    EXPECT_EQ(str(cls), c.cls) << c.scope;
    EXPECT_EQ(str(ns), c.ns) << c.scope;
  }
}

TEST_F(ScopeHelpers, InsertTemplateSpecifierInScope)
{
  HandModel m;
  ClassDef *a = m.cls("A");
  a->setTemplateArguments(typeParams("T").get());
  m.cls("A::B");
  m.cls("C");
  m.cls("C::D");
  m.cls("F<T>");
  const struct
  {
    const char *scope, *templ, *out;
  } cases[] = {{"A::B", "<T>", "A<T>::B"}, {"C::D", "<T>", "C::D<T>"},
               {"E", "<T>", "E<T>"},       {"A<int>::B", "<T>", "A<int>::B"},
               {"A::B", "", "A::B"},       {"F::G", "<T>", "F<T>::G"}};
  for (const auto &c : cases)
    EXPECT_EQ(str(insertTemplateSpecifierInScope(c.scope, c.templ)), c.out) << c.scope;
}

TEST_F(ScopeHelpers, HierarchyMarks)
{
  HandModel m;
  ClassDef *top = m.cls("Top");
  ClassDef *mid = m.cls("Mid");
  ClassDef *leaf = m.cls("Leaf");
  mid->insertBaseClass(top, "Top", Public, Normal);
  top->insertSubClass(mid, Public, Normal);
  leaf->insertBaseClass(mid, "Mid", Public, Normal);
  mid->insertSubClass(leaf, Public, Normal);
  // a private class is not shown in the hierarchy
  mid->setProtection(Private);

  EXPECT_TRUE(hasVisibleRoot(mid->baseClasses()));
  EXPECT_FALSE(hasVisibleRoot(leaf->baseClasses())); // only direct bases count
  EXPECT_FALSE(hasVisibleRoot(top->baseClasses()));
  EXPECT_FALSE(hasVisibleRoot(nullptr));

  for (ClassDef *cd : {top, mid, leaf})
    cd->visited = true;
  initBaseClassHierarchy(leaf->baseClasses());
  EXPECT_FALSE(mid->visited);
  EXPECT_TRUE(top->visited); // the bases' own bases are not reached
  initBaseClassHierarchy(nullptr);
  mid->visited = true;
  initClassHierarchy(Quorvex::classSDict);
  for (ClassDef *cd : {top, mid, leaf})
    EXPECT_FALSE(cd->visited) << cd->name().data();
}

TEST_F(ScopeHelpers, NormalizeNonTemplateArguments)
{
  HandModel m;
  m.ns("N");
  ClassDef *c = m.cls("N::C");
  m.cls("N::D");
  m.cls("N::T"); // a class named like the formal parameter: the parameter wins
  auto formal = typeParams("T");
  EXPECT_EQ(str(normalizeNonTemplateArgumentsInString("Base<T, D>", c, formal.get())),
            "Base< T, N::D >");
  EXPECT_EQ(str(normalizeNonTemplateArgumentsInString("Base<T, D>", c, nullptr)),
            "Base< N::T, N::D >");
  EXPECT_EQ(str(normalizeNonTemplateArgumentsInString("Plain", c, formal.get())), "Plain");
  EXPECT_EQ(str(normalizeNonTemplateArgumentsInString("X<Unknown>", c, formal.get())),
            "X< Unknown >");
}

} // namespace
