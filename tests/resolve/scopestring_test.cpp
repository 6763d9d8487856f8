/*
 * Checks the string helpers that take qualified names, types and template argument lists apart and
 * put them together again. Tests feed literal texts to a helper and compare positions and results,
 * often from a table with one row per case. Helpers that walk along a string are run as whole
 * walks, because each call starts where the one before it stopped. Formal and actual template
 * arguments are built with params(). Tests that depend on known classes run on a fixture that
 * registers them in the shared class dictionary and takes them out again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "arguments.h"
#include "classdef.h"
#include "collections.h"
#include "quorvex.h"
#include "resolve/resolvefixture.h"
#include "util.h"

namespace
{

using ScopeString = ResolveTest;

// One expected hit of the walk: the index returned, the name found there and its template
// specifier, "" when there is none.
struct Found
{
  int index;
  const char *name;
  const char *templSpec;
};

struct ExtractCase
{
  const char *type;
  SrcLangExt lang;
  std::vector<Found> found;
};

TEST_F(ScopeString, ExtractClassNameFromType)
{
  const ExtractCase cases[] = {
      {"const std::vector<int> &", SrcLangExt_Cpp, {{0, "const", ""}, {6, "std::vector", "<int>"}}},
      {"map< K , V > m", SrcLangExt_Cpp, {{0, "map", "< K , V >"}, {13, "m", ""}}},
      // ">>" closes two levels; the specifier ends at its own bracket
      {"A<B<C>> x", SrcLangExt_Cpp, {{0, "A", "<B<C>>"}, {8, "x", ""}}},
      {"A<B<C<D>>> y", SrcLangExt_Cpp, {{0, "A", "<B<C<D>>>"}, {11, "y", ""}}},
      // with one level open ">>" is a shift operator
      {"A<(x>>2)> y", SrcLangExt_Cpp, {{0, "A", "<(x>>2)>"}, {10, "y", ""}}},
      {"A<B", SrcLangExt_Cpp, {{0, "A", "<B"}}},
      {"**", SrcLangExt_Cpp, {}},
      {"", SrcLangExt_Cpp, {}},
      {"character(len=10) x", SrcLangExt_Fortran, {{0, "character(len=10)", ""}, {18, "x", ""}}},
      {"TYPE(point) p", SrcLangExt_Fortran, {{0, "TYPE", ""}, {5, "point", ""}, {12, "p", ""}}},
  };
  // The hits of a row must come in order, since pos carries over from call to call. For "const
  // std::vector<int> &" the first call returns 0 for "const" and the second returns 6 for
  // "std::vector" with "<int>".
  for (const ExtractCase &c : cases)
  {
    SCOPED_TRACE(c.type);
    QCString type = c.type;
    int pos = 0;
    QCString name, spec;
    for (const Found &f : c.found)
    {
      EXPECT_EQ(extractClassNameFromType(type, pos, name, spec, c.lang), f.index);
      EXPECT_EQ(name, QCString(f.name));
      EXPECT_EQ(spec, QCString(f.templSpec));
    }
    // One call past the last hit must report the end in three ways: -1, a position at the end of
    // the text, and both outputs cleared of the previous hit. Rows without hits, such as "**",
    // come straight here.
    EXPECT_EQ(extractClassNameFromType(type, pos, name, spec, c.lang), -1);
    EXPECT_EQ(pos, (int)type.length());
    EXPECT_TRUE(name.isEmpty() && spec.isEmpty());
  }

  // blanks after a name without specifier are not consumed
  int pos = 0;
  QCString name, spec;
  EXPECT_EQ(extractClassNameFromType("T  x", pos, name, spec), 0);
  EXPECT_EQ(pos, 1);
  // a "," ends the walk over a Fortran type and leaves the position
  pos = 4;
  EXPECT_EQ(extractClassNameFromType("real, dimension(3)", pos, name, spec, SrcLangExt_Fortran),
            -1);
  EXPECT_EQ(pos, 4);
}

// Builds an argument list from rows of type, name and default value. The last two may be left out
// and become ""; the type is read without a check, so a row must not be empty.
std::unique_ptr<ArgumentList> params(std::vector<std::vector<const char *>> list)
{
  auto al = std::make_unique<ArgumentList>();
  for (const auto &p : list)
  {
    auto a = std::make_unique<Argument>();
    a->type = p[0];
    a->name = p.size() > 1 ? p[1] : "";
    a->defval = p.size() > 2 ? p[2] : "";
    al->append(std::move(a));
  }
  return al;
}

TEST_F(ScopeString, SubstituteTemplateArguments)
{
  // The first formal keeps keyword and name together in its type, the second has them apart; both
  // forms must be recognised. With one actual argument T becomes "double" and N falls back to its
  // default "4". A blank follows each inserted text.
  auto formal = params({{"class T"}, {"int", "N", "4"}});
  auto actual = params({{"double"}});
  EXPECT_EQ(substituteTemplateArgumentsInString("Array<T,N>", formal.get(), actual.get()),
            QCString("Array<double ,4 >"));
  // an actual argument with a name part ("unsigned" "int")
  auto twoWords = params({{"unsigned", "int"}});
  EXPECT_EQ(substituteTemplateArgumentsInString("X<T>", formal.get(), twoWords.get()),
            QCString("X<unsigned int >"));
  // no actual argument: the default, itself substituted
  auto withDefault = params({{"class", "T"}, {"class", "A", "std::vector<T>"}});
  auto onlyT = params({{"int"}});
  EXPECT_EQ(substituteTemplateArgumentsInString("Y<T,A>", withDefault.get(), onlyT.get()),
            QCString("Y<int ,std::vector<int > >"));
  // A::T for the formal A would grow without end
  auto formalA = params({{"typename", "A"}});
  auto scoped = params({{"A::T"}});
  EXPECT_EQ(substituteTemplateArgumentsInString("Z<A>", formalA.get(), scoped.get()),
            QCString("Z<A>"));
  // defaults that name each other end
  auto cyclic = params({{"class", "T", "U"}, {"class", "U", "T"}});
  // Without actual arguments both defaults apply, T giving U and U giving T. What matters is that
  // the call returns, so just the start of the result is compared.
  QCString r = substituteTemplateArgumentsInString("W<T>", cyclic.get(), nullptr);
  EXPECT_EQ(r.left(2), QCString("W<"));
  EXPECT_EQ(substituteTemplateArgumentsInString("V<T>", nullptr, actual.get()), QCString("V<T>"));
  // how a formal is written decides whether it is a type parameter; only whole words match
  auto mixed = params({{"typename U"}, {"template<class> class", "C"}, {"int", "K"}});
  // U becomes "long" and C becomes "std::vector", but K stays although "char" is supplied for it:
  // its type is "int", so it is a value and not a type parameter. UU and U2 merely contain the
  // letter U and stay too.
  auto threeActuals = params({{"long"}, {"std::vector"}, {"char"}});
  EXPECT_EQ(substituteTemplateArgumentsInString("C<U> *UU, U2, K, C::U", mixed.get(),
                                                threeActuals.get()),
            QCString("std::vector <long > *UU, U2, K, std::vector ::long"));
}

// Provides registered classes for helpers that look names up. The dictionary is a global that may
// already exist, so m_created records whether this fixture made it and has to delete it.
class ScopeStringClasses : public ScopeString
{
protected:
  void SetUp() override
  {
    if (Quorvex::classSDict == nullptr)
    {
      Quorvex::classSDict = new ClassSDict(17);
      Quorvex::classSDict->setAutoDelete(true);
      m_created = true;
    }
    for (const char *n : {"A::B<U>", "N::C", "P<int>"})
      Quorvex::classSDict->append(n, new ClassDef("f.h", 1, 1, n, ClassDef::Class));
  }
  void TearDown() override
  {
    // These must be the same keys that SetUp() appended. A key left behind in a dictionary that
    // existed before the test would be visible to the tests that follow.
    for (const char *n : {"A::B<U>", "N::C", "P<int>"})
      Quorvex::classSDict->remove(n);
    if (m_created)
    {
      delete Quorvex::classSDict;
      Quorvex::classSDict = nullptr;
    }
  }
  bool m_created = false;
};

TEST_F(ScopeStringClasses, GetClassAndStripTemplateSpecifiers)
{
  // The lookup needs the full name: "C" alone does not find "N::C", and empty or null names give
  // null.
  ASSERT_NE(getClass("N::C"), nullptr);
  EXPECT_EQ(getClass("N::C")->name(), QCString("N::C"));
  EXPECT_EQ(getClass("C"), nullptr);
  EXPECT_EQ(getClass(""), nullptr);
  EXPECT_EQ(getClass(nullptr), nullptr);

  QCString stripped;
  // A<T> is not registered, so its specifier is cut and handed back through the last argument.
  // "A::B<U>" is registered under that very name, so <U> belongs to the class and stays.
  EXPECT_EQ(stripTemplateSpecifiersFromScope("A<T>::B<U>::f", true, &stripped),
            QCString("A::B<U>::f"));
  EXPECT_EQ(stripped, QCString("<T>"));
  // with parentOnly the last scope keeps its specifier
  EXPECT_EQ(stripTemplateSpecifiersFromScope("A<T>::B<V>", true), QCString("A::B<V>"));
  EXPECT_EQ(stripTemplateSpecifiersFromScope("A<T>::B<V>", false), QCString("A::B"));
  // P<int> is a registered class and keeps its specifier, while <X<Y>> is removed as one piece,
  // inner brackets included.
  EXPECT_EQ(stripTemplateSpecifiersFromScope("P<int>::Q<X<Y>>::g", false),
            QCString("P<int>::Q::g"));
  EXPECT_EQ(stripTemplateSpecifiersFromScope("plain::name", false), QCString("plain::name"));
}

TEST_F(ScopeString, QualifiedIndexMergeAndFragments)
{
  EXPECT_EQ(computeQualifiedIndex("A::B<C::D>"), 1);
  EXPECT_EQ(computeQualifiedIndex("A::B::c"), 4);
  EXPECT_EQ(computeQualifiedIndex("f"), -1);
  // only a "::" wholly before the first '<' counts; of ":::" the later pair
  const struct
  {
    const char *name;
    int index;
  } qualified[] = {
      {"", -1}, {"A<B>::C", -1}, {"A:<B::C>", -1}, {"A::<B>", 1}, {"a:::b", 2},
      {"::x", 0}, {"x::", 1}, {"x:", -1}, {"A::B<C>::D<E::F>", 1},
  };
  for (const auto &c : qualified)
    EXPECT_EQ(computeQualifiedIndex(c.name), c.index) << c.name;
  EXPECT_EQ(computeQualifiedIndex(QCString()), -1);

  // A tail of the left scope that equals the head of the right one is written once: "N::A::B" and
  // "A::B::C" share "A::B" and give "N::A::B::C". Without such an overlap the two are joined by
  // "::", and an empty side gives the other side unchanged.
  const struct
  {
    const char *left, *right, *merged;
  } merges[] = {{"A", "A::B", "A::B"},
                {"A::B", "B::C", "A::B::C"},
                {"A::B", "B", "A::B"},
                {"A", "B", "A::B"},
                {"", "B", "B"},
                {"A", "", "A"},
                {"N::A::B", "A::B::C", "N::A::B::C"}};
  for (const auto &m : merges)
    EXPECT_EQ(mergeScopes(m.left, m.right), QCString(m.merged)) << m.left << " " << m.right;

  const struct
  {
    const char *s;
    std::vector<std::string> fragments;
  } walks[] = {{"A<B::C>::D", {"A<B::C>", "D"}}, {"::A", {"A"}}, {"A<B", {"A<B"}}, {"", {}}};
  for (const auto &w : walks)
  {
    QCString s = w.s;
    std::vector<std::string> got;
    // The next search starts right behind the fragment, and the helper skips the "::" itself. In
    // "A<B::C>::D" the first fragment is at 0 with length 7, so the search goes on from 7 and
    // finds "D" at 9.
    int p = 0, l = 0, i = 0;
    while ((i = getScopeFragment(s, p, &l)) != -1)
    {
      got.push_back(s.mid((uint)i, (uint)l).str());
      p = i + l;
    }
    EXPECT_EQ(got, w.fragments) << w.s;
  }
  int l = 0;
  EXPECT_EQ(getScopeFragment("::A", 0, &l), 2);
  EXPECT_EQ(l, 1);
}

} // namespace
