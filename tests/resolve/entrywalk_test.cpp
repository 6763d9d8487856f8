/*
 * Checks the entry-tree walker and the scope helpers used by the passes, on small trees and models
 * built by hand. The walker tests fill an EntryTree, run a walk or a pass over its root and
 * compare the names that come out. The scope tests register classes, namespaces and files through
 * a HandModel, then call lookups that aren't handed the model and find those definitions through
 * global state. The map of using declarations is global too, so the tests that fill it clear it
 * before and after use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "arguments.h"
#include "driverstate.h"
#include "entrywalk.h"
#include "passes.h"
#include "resolve/entrytree.h"
#include "resolve/modelfixture.h"
#include "util.h"

namespace
{

using EntryWalkTest = ResolveTest;

// Takes the walk by value, so installing the recording handler leaves the caller's options
// reusable for another run. The result lists the handled names in visiting order.
std::vector<std::string> visit(EntryNav *root, EntryWalk walk)
{
  std::vector<std::string> seen;
  walk.handle = [&](EntryNav *nav)
  {
    // the pass reads the loaded entry, which still carries the node's fields
    EXPECT_NE(nav->entry(), nullptr);
    if (nav->entry()) seen.push_back(str(nav->entry()->name));
  };
  walkEntryTree(root, walk);
  return seen;
}

TEST_F(EntryWalkTest, WalkVisitsNodesBeforeChildrenWithItsOptions)
{
  EntryTree t;
  EntryNav *cls = t.add(nullptr, Entry::CLASS_SEC, "A");
  t.add(cls, Entry::VARIABLE_SEC, "A::v");
  EntryNav *en = t.add(cls, Entry::ENUM_SEC, "A::E");
  t.add(en, Entry::VARIABLE_SEC, "A::E::inEnum");
  EntryNav *idl = t.add(nullptr, Entry::CLASS_SEC, "Svc", SrcLangExt_IDL);
  t.add(idl, Entry::VARIABLE_SEC, "Svc::x", SrcLangExt_IDL);
  EntryNav *java = t.add(nullptr, Entry::CLASS_SEC, "J", SrcLangExt_Java);
  t.add(java, Entry::VARIABLE_SEC, "J::y", SrcLangExt_Java);

  EntryWalk all;
  // The root is an EMPTY_SEC node, so this filter keeps its empty name out of the results.
  all.wants = [](const EntryNav *nav) { return nav->section() != Entry::EMPTY_SEC; };
  EXPECT_EQ(visit(t.root(), all), (std::vector<std::string>{"A", "A::v", "A::E", "A::E::inEnum",
                                                            "Svc", "Svc::x", "J", "J::y"}));

  EntryWalk vars;
  vars.wants = [](const EntryNav *nav) { return nav->section() == Entry::VARIABLE_SEC; };
  // Drops A::E::inEnum although its section matches. A::v still appears: a node that isn't wanted,
  // such as A, is passed over but its children are visited.
  vars.skipEnumChildren = true;
  EXPECT_EQ(visit(t.root(), vars), (std::vector<std::string>{"A::v", "Svc::x", "J::y"}));

  EntryWalk idlOnly = all;
  idlOnly.descendOnlyFromIdl = true;
  // the root has no language; the C++ and Java nodes are handled but not entered
  EXPECT_EQ(visit(t.root(), idlOnly), (std::vector<std::string>{"A", "Svc", "Svc::x", "J"}));

  // a kept node is never released: its entry stays after the walk, and section changes stick
  cls->changeSection(Entry::EMPTY_SEC);
  // A is now EMPTY_SEC, yet A::v below it is still reached, so the count stays at 3.
  EXPECT_EQ(visit(t.root(), vars).size(), 3u);
  EXPECT_NE(cls->entry(), nullptr);
  EXPECT_EQ(visit(t.root(), all).front(), "A::v");
}

TEST_F(EntryWalkTest, UsingDeclarationsOutsideClasses)
{
  HandModel m;
  FileDef *fd = m.file("/src/", "a.java");
  EntryTree t;
  EntryNav *file = t.add(nullptr, Entry::SOURCE_SEC, "a.java", SrcLangExt_Java, fd);
  // The dotted Java name is expected in the map as pkg::sub::Cls.
  t.add(file, Entry::USINGDECL_SEC, "pkg.sub.Cls", SrcLangExt_Java, fd);
  t.add(file, Entry::USINGDECL_SEC, "X::Y", SrcLangExt_Cpp, fd);
  // Without a file definition there is nothing to map the name to, so this one must not be listed.
  t.add(file, Entry::USINGDECL_SEC, "NoFile::Z", SrcLangExt_Cpp, nullptr);
  EntryNav *cls = t.add(file, Entry::CLASS_SEC, "K", SrcLangExt_Cpp, fd);
  // A using declaration inside a class must be left out as well.
  t.add(cls, Entry::USINGDECL_SEC, "Base::f", SrcLangExt_Cpp, fd);

  g_usingDeclarations.clear();
  buildListOfUsingDecls(t.root());
  std::vector<std::string> names;
  for (const auto &kv : g_usingDeclarations)
  {
    names.push_back(kv.first);
    EXPECT_EQ(kv.second, fd);
  }
  // Sorting makes the comparison independent of the map's iteration order; uppercase X sorts
  // before lowercase p.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"X::Y", "pkg::sub::Cls"}));
  g_usingDeclarations.clear();
}

TEST_F(EntryWalkTest, FindScopeFromQualifiedName)
{
  HandModel m;
  NamespaceDef *n = m.ns("N");
  ClassDef *c = m.cls("N::C");
  ClassDef *d = m.cls("N::C::D");
  ClassDef *a = m.cls("A");
  ClassDef *ab = m.cls("A::B");
  FileDef *usingN = m.file("/src/", "u.cpp");
  usingN->addUsingDirective(n);

  // A name without a qualifier yields the starting scope, or the global one when that is null.
  EXPECT_EQ(findScopeFromQualifiedName(nullptr, "f", nullptr), m.global());
  EXPECT_EQ(findScopeFromQualifiedName(a, "f", nullptr), a);
  EXPECT_EQ(findScopeFromQualifiedName(nullptr, "A::B::f", nullptr), ab);
  // Template arguments are ignored when matching, so this resolves through A and A::B just like
  // the plain name above.
  EXPECT_EQ(findScopeFromQualifiedName(nullptr, "A<T>::B<U>::f", nullptr), ab);
  // The lookup is relative to the starting scope: from N, C::D leads to N::C::D.
  EXPECT_EQ(findScopeFromQualifiedName(n, "C::D::g", nullptr), d);
  // through the file's using directive
  EXPECT_EQ(findScopeFromQualifiedName(nullptr, "C::f", usingN), c);
  EXPECT_EQ(findScopeFromQualifiedName(nullptr, "C::D::g", usingN), d);
  // The same name that resolved through the file's using directive fails without the file.
  EXPECT_EQ(findScopeFromQualifiedName(nullptr, "C::f", nullptr), nullptr);
  EXPECT_EQ(findScopeFromQualifiedName(nullptr, "Q::f", usingN), nullptr);

  // through the name of a using declaration: placeholder scopes are made
  g_usingDeclarations.clear();
  // Y matches the last part of X::Y, so Y::Inner::f resolves to X::Y::Inner.
  g_usingDeclarations.emplace("X::Y", usingN);
  Definition *inner = findScopeFromQualifiedName(nullptr, "Y::Inner::f", nullptr);
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(str(inner->name()), "X::Y::Inner");
  EXPECT_EQ(str(inner->getDefFileName()), "[generated]");
  ASSERT_NE(Quorvex::namespaceSDict->find("X::Y"), nullptr);
  EXPECT_EQ(inner->getOuterScope(), Quorvex::namespaceSDict->find("X::Y"));
  g_usingDeclarations.clear();
  // With the map empty, Y no longer resolves, even though the X::Y namespace made above still
  // exists.
  EXPECT_EQ(findScopeFromQualifiedName(nullptr, "Y::Other::f", nullptr), nullptr);
}

TEST_F(EntryWalkTest, BuildScopeFromQualifiedName)
{
  HandModel m;
  // The level counts the leading fragments to turn into scopes: 2 takes A and B and leaves c out.
  Definition *ab = buildScopeFromQualifiedName("A::B::c", 2, SrcLangExt_Cpp);
  NamespaceDef *a = Quorvex::namespaceSDict->find("A");
  ASSERT_NE(a, nullptr);
  ASSERT_EQ(ab, Quorvex::namespaceSDict->find("A::B"));
  EXPECT_EQ(str(a->getDefFileName()), "[generated]");
  EXPECT_EQ(a->getDefLine(), 1);
  EXPECT_EQ(a->getDefColumn(), 1);
  EXPECT_EQ(a->getLanguage(), SrcLangExt_Cpp);
  EXPECT_EQ(a->getOuterScope(), m.global());
  EXPECT_EQ(m.global()->findInnerCompound("A"), a);
  EXPECT_EQ(ab->getOuterScope(), a);
  EXPECT_EQ(a->findInnerCompound("B"), ab);
  EXPECT_EQ(str(ab->qualifiedName()), "A::B");

  // existing scopes are reused; a known class takes the place of a namespace
  EXPECT_EQ(buildScopeFromQualifiedName("A::B::d", 2, SrcLangExt_Cpp), ab);
  ClassDef *k = m.cls("K");
  // K is found as a class, so only L is created, inside it and with the language passed here.
  Definition *kl = buildScopeFromQualifiedName("K::L::m", 2, SrcLangExt_Java);
  ASSERT_NE(kl, nullptr);
  EXPECT_EQ(kl->getOuterScope(), k);
  EXPECT_EQ(kl->getLanguage(), SrcLangExt_Java);
  // Level 0 consumes no fragment, so the global scope comes back although K exists.
  EXPECT_EQ(buildScopeFromQualifiedName("K", 0, SrcLangExt_Cpp), m.global());
  // an empty fragment ends the walk with the scope reached
  EXPECT_EQ(buildScopeFromQualifiedName("K", 3, SrcLangExt_Cpp), k);
}

TEST_F(EntryWalkTest, TemplateArgumentsFromName)
{
  HandModel m;
  ClassDef *outer = m.cls("Outer");
  auto params = std::make_unique<ArgumentList>();
  // One argument gives Outer a template parameter list, so it uses up one of the lists passed in
  // below.
  params->append(std::make_unique<Argument>());
  outer->setTemplateArguments(params.get());
  m.cls("Plain");
  m.ns("Ns");

  std::vector<std::unique_ptr<ArgumentList>> lists;
  lists.push_back(std::make_unique<ArgumentList>());
  lists.push_back(std::make_unique<ArgumentList>());
  EXPECT_EQ(getTemplateArgumentsFromName("Outer::Inner", nullptr), nullptr);
  // Plain has no template parameters and uses up no list, so the first one belongs to Inner.
  EXPECT_EQ(getTemplateArgumentsFromName("Plain::Inner", &lists), lists[0].get());
  EXPECT_EQ(getTemplateArgumentsFromName("Ns::Inner", &lists), lists[0].get());
  // Outer takes lists[0], leaving lists[1] for Inner.
  EXPECT_EQ(getTemplateArgumentsFromName("Outer::Inner", &lists), lists[1].get());
  lists.pop_back();
  // The single remaining list goes to Outer, so nothing is left for Inner.
  EXPECT_EQ(getTemplateArgumentsFromName("Outer::Inner", &lists), nullptr);
}

} // namespace
