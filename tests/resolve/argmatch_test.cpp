/*
 * Builds argument lists and small class models by hand and checks how the resolver compares,
 * canonicalises and merges parameters, and how it measures the distance between classes. The
 * comparisons write to the lists they are given, by folding names into types and storing canonical
 * types, so the tables build new lists for each row. Types that the model knows are compared as
 * what they resolve to, others by their text with limited allowance for namespace qualifiers. The
 * inheritance tests link classes with derive and check the answers, cycles included, against fixed
 * numbers or against plainDistance, a simple walk without memory.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "argmatch.h"
#include "arguments.h"
#include "resolve/modelfixture.h"
#include "util.h"

namespace
{

using ArgMatch = ResolveTest;

// The defaults are empty strings, not null, so a row can give the type alone and the fields can
// still be joined to std::string in the checks.
struct Arg
{
  const char *type;
  const char *name = "";
  const char *defval = "";
  const char *docs = "";
};

// The caller owns the returned list and the list its arguments. isConst is the const of the
// method, not of a parameter.
std::unique_ptr<ArgumentList> args(const std::vector<Arg> &list, bool isConst = false)
{
  auto al = std::make_unique<ArgumentList>();
  for (const Arg &a : list)
  {
    auto arg = std::make_unique<Argument>();
    arg->type = a.type;
    arg->name = a.name;
    arg->defval = a.defval;
    arg->docs = a.docs;
    al->append(std::move(arg));
  }
  al->constSpecifier = isConst;
  return al;
}

TEST_F(ArgMatch, StripQualifiersAndKeywords)
{
  // Only a const that applies to the value itself goes, as it makes no difference to the caller;
  // the const of what a pointer or reference leads to stays and ends up in front. The doubled
  // blanks are part of the result and are compared too.
  const struct
  {
    const char *in, *out;
  } cv[] = {{"const int", "int"},
            {"int const", "int"},
            {"char * const", "char *"},
            {"int *const p", "int * p"},
            {"const char *", "const  char *"},
            {"T const *", "const T  *"},
            {"volatile const int &", "volatile const   int &"},
            {"constant", "constant"},
            {"const", ""}};
  for (const auto &c : cv)
  {
    QCString s = c.in;
    stripIrrelevantConstVolatile(s);
    EXPECT_EQ(str(s), c.out) << c.in;
  }

  // The keyword is dropped after other text, as in "const struct S *", but stays when it is the
  // very first word, as in "struct S".
  const struct
  {
    const char *in, *out;
  } kw[] = {{"A< class T >", "A< T >"},
            {"const struct S *", "const S *"},
            {"struct S", "struct S"},
            {"X< typename T, class U >", "X< typename T, U >"},
            {"Y< typename T >", "Y< T >"}};
  for (const auto &c : kw)
    EXPECT_EQ(str(stripDeclKeywords(c.in)), c.out) << c.in;
}

TEST_F(ArgMatch, MatchArguments)
{
  // Names such as clk::time_point, String and Options are left out of the model on purpose of the
  // rows that use them: they are compared by their text, not by a class found.
  HandModel m;
  NamespaceDef *n = m.ns("N");
  m.cls("N::B");
  m.cls("Foo");
  m.typedefOf(m.global(), "Foo *", "FooHandle");
  Definition *g = m.global();
  ClassDef *l = m.cls("L");
  l->setTemplateArguments(typeParams("T").get());
  m.cls("L::iterator");
  ClassDef *k = m.cls("K");
  k->setTemplateArguments(typeParams("T").get());
  // L and K both have an iterator, so a type qualified with K must not be taken for the one of L
  // just because the last word agrees.
  m.cls("K::iterator");
  m.ns("o");
  m.ns("o::d");
  // msg lies inside o and o::d, so for an unknown type named in this scope either namespace may be
  // written out or left out.
  ClassDef *msg = m.cls("o::d::msg");
  m.ns("lib");
  Definition *fs = m.ns("lib::fs");
  m.cls("lib::fs::path");
  m.ns("lib::old");
  // Shares its last name fs with lib::fs but has no path in it. The two scopes have only lib in
  // common, so lib:: may be left out between them and fs:: may not.
  Definition *oldFs = m.ns("lib::old::fs");

  // The scopes are given per side because a name is looked up from where it was written: B in N
  // and N::B in the global scope are the same class.
  const struct
  {
    const char *what;
    Definition *srcScope;
    std::vector<Arg> src;
    bool srcConst;
    Definition *dstScope;
    std::vector<Arg> dst;
    bool dstConst;
    // Decides whether the const of the two methods must agree. The const of a reference parameter
    // is a matter of its type and not of this flag's two method rows.
    bool checkCV;
    bool match;
  } cases[] = {
      {"top-level const", g, {{"const int"}}, false, g, {{"int"}}, false, true, true},
      {"const reference", g, {{"const int &"}}, false, g, {{"int &"}}, false, true, false},
      {"final parameter", g, {{"String", "s"}}, false, g, {{"final String", "s"}}, false, true, true},
      {"final on both sides",
       g,
       {{"final List< String >", "a"}},
       false,
       g,
       {{"final List< String >", "b"}},
       false,
       true,
       true},
      {"final is no part of a name", g, {{"finalist"}}, false, g, {{"ist"}}, false, true, false},
      {"annotated parameter",
       g,
       {{"Options", "o"}},
       false,
       g,
       {{"@SuppressWarnings(\"unused\") final Options", "o"}},
       false,
       true,
       true},
      {"annotations, one with a parenthesis in its string",
       g,
       {{"@Nullable @Size(max = 2, msg = \"a)\") int", "x"}},
       false,
       g,
       {{"int", "x"}},
       false,
       true,
       true},
      {"a qualified annotation without arguments", g, {{"@javax.annotation.Nonnull int"}}, false,
       g, {{"int"}}, false, true, true},
      {"an annotation is no type of its own", g, {{"@Deprecated int"}}, false, g, {{"long"}},
       false, true, false},
      {"a C# verbatim name stays the type", g, {{"@class"}}, false, g, {{"class"}}, false, true,
       false},
      {"same class named in two scopes",
       n,
       {{"B", "b"}},
       false,
       g,
       {{"N::B", "x"}},
       false,
       true,
       true},
      {"unknown class named in two scopes", g, {{"B"}}, false, g, {{"N::B"}}, false, true, false},
      {"typedef against its type", g, {{"FooHandle"}}, false, g, {{"Foo *"}}, false, true, true},
      {"const method, checked", g, {}, true, g, {}, false, true, false},
      {"const method, unchecked", g, {}, true, g, {}, false, false, true},
      {"different lengths", g, {{"int"}}, false, g, {{"int"}, {"int"}}, false, true, false},
      {"variadic", g, {{"int"}, {"..."}}, false, g, {{"int"}, {"..."}}, false, true, true},
      {"variadic against fixed",
       g,
       {{"int"}, {"..."}},
       false,
       g,
       {{"int"}, {"int"}},
       false,
       true,
       false},
      {"default values do not count",
       g,
       {{"int", "a", "1"}},
       false,
       g,
       {{"int"}},
       false,
       true,
       true},
      {"array part", g, {{"char", "b"}}, false, g, {{"char[4]"}}, false, true, false},
      // a definition outside its class names the class's own types through the class
      {"own qualification with typename",
       l,
       {{"iterator", "first"}, {"iterator", "last"}},
       false,
       l,
       {{"typename L< T >::iterator", "a"}, {"typename L<T>::iterator", "b"}},
       false,
       true,
       true},
      {"own qualification", l, {{"iterator"}}, false, l, {{"L::iterator"}}, false, true, true},
      {"another class's qualification",
       l,
       {{"iterator"}},
       false,
       l,
       {{"typename K< T >::iterator"}},
       false,
       true,
       false},
      // a type the model does not know (an alias of a library type) may be named with or
      // without the namespaces around the scope
      {"an enclosing namespace's qualifier",
       msg,
       {{"clk::time_point", "t"}, {"int", "a"}},
       false,
       msg,
       {{"o::clk::time_point", "t"}, {"int", "a"}},
       false,
       true,
       true},
      {"the innermost namespace, inside template arguments",
       msg,
       {{"const std::vector< d::tp > &"}},
       false,
       msg,
       {{"const std::vector< o::d::tp > &"}},
       false,
       true,
       true},
      {"a namespace that does not enclose the scope",
       msg,
       {{"clk::time_point"}},
       false,
       msg,
       {{"p::clk::time_point"}},
       false,
       true,
       false},
      {"a name that only ends like the namespace", msg, {{"clk"}}, false, msg, {{"foo::clk"}},
       false, true, false},
      // a namesake in another namespace: its class is no unknown type, and a namespace that
      // encloses one scope only is no qualifier to leave out
      {"a known class against the same word in a namespace of the same name",
       fs,
       {{"const lib::fs::path &", "p"}},
       false,
       oldFs,
       {{"const path &", "p"}},
       false,
       true,
       false},
      {"unknown types qualified with a namespace around one scope only", fs,
       {{"fs::handle"}}, false, oldFs, {{"handle"}}, false, true, false},
      {"unknown types qualified with a namespace around both scopes", fs,
       {{"lib::handle"}}, false, oldFs, {{"handle"}}, false, true, true},
      {"the class itself, named in full on both sides", fs, {{"const lib::fs::path &"}}, false,
       oldFs, {{"const lib::fs::path &"}}, false, true, true},
      {"outside the namespace the qualifier counts", g, {{"clk::time_point"}}, false, g,
       {{"o::clk::time_point"}}, false, true, false},
      {"typename after a qualifier",
       g,
       {{"const typename std::map< K, T > &", "o"}},
       false,
       g,
       {{"const std::map< K, T > &", "other"}},
       false,
       true,
       true},
  };
  for (const auto &c : cases)
  {
    // New lists for each row, as a comparison leaves canonical types and folded names behind in
    // its arguments.
    auto src = args(c.src, c.srcConst);
    auto dst = args(c.dst, c.dstConst);
    EXPECT_EQ(
        matchArguments2(c.srcScope, nullptr, src.get(), c.dstScope, nullptr, dst.get(), c.checkCV),
        c.match)
        << c.what;
  }

  // absent lists: a function never matches a non-function
  auto one = args({{"int"}});
  // Here null means that there is no parameter list at all, which differs from an empty list. Two
  // nulls match, one null does not, even with checkCV off.
  EXPECT_FALSE(matchArguments2(g, nullptr, one.get(), g, nullptr, nullptr, false));
  EXPECT_FALSE(matchArguments2(g, nullptr, nullptr, g, nullptr, one.get(), false));
  EXPECT_TRUE(matchArguments2(g, nullptr, nullptr, g, nullptr, nullptr, false));
}

TEST_F(ArgMatch, RefQualifiersCountWhereConstDoes)
{
  HandModel m;
  Definition *g = m.global();
  // The parameter lists are empty, so the result rests on constness and reference qualifier alone.
  // The last row has equal qualifiers and fails through const; the row before it differs in
  // qualifier and passes because checkCV is off.
  const struct
  {
    const char *src, *dst;
    bool srcConst, dstConst, checkCV, match;
  } cases[] = {
      {"&&", "&&", true, true, true, true},
      {"&&", "&", true, true, true, false},
      {"&", "", false, false, true, false},
      {"&&", "", true, true, true, false},
      {"&&", "&", false, false, false, true}, // a link without a signature names any
      {"&", "&", true, false, true, false},
  };
  for (const auto &c : cases)
  {
    auto src = args({}, c.srcConst);
    src->refQualifier = c.src;
    auto dst = args({}, c.dstConst);
    dst->refQualifier = c.dst;
    EXPECT_EQ(matchArguments2(g, nullptr, src.get(), g, nullptr, dst.get(), c.checkCV), c.match)
        << "'" << c.src << "' against '" << c.dst << "'";
  }
}

TEST_F(ArgMatch, TemplateParametersAgreeByKindNotByName)
{
  // The parameters of each list are matched by position, so T in the first and U in the second
  // count as the same when they are used in a later parameter. In the last row T is no parameter
  // of the second list and stays T, while the first list's own T is replaced, so the two differ.
  const struct
  {
    std::vector<Arg> a, b;
    bool same;
  } cases[] = {
      {{{"typename", "T"}}, {{"class", "U"}}, true},
      {{{"typename", "T"}, {"std::enable_if_t<std::is_pointer<T>::value, int>", "", "0"}},
       {{"class", "U"}, {"std::enable_if_t< std::is_pointer< U >::value,int >"}},
       true},
      {{{"typename", "T"}, {"std::enable_if_t<std::is_pointer<T>::value, int>", "", "0"}},
       {{"typename", "T"}, {"std::enable_if_t<!std::is_pointer<T>::value, int>", "", "0"}},
       false},
      {{{"typename", "T"}, {"int", "N"}}, {{"typename", "T"}, {"size_t", "N"}}, false},
      {{{"typename", "T"}}, {{"typename", "T"}, {"typename", "U"}}, false},
      {{{"typename...", "Ts"}}, {{"class...", "Args"}}, true},
      // a name that is no parameter of the list stays as written
      {{{"typename", "T"}, {"Tag<T>", "t"}}, {{"typename", "U"}, {"Tag<T>", "t"}}, false},
  };
  for (const auto &c : cases)
  {
    auto a = args(c.a);
    auto b = args(c.b);
    // On failure the last parameters are printed, which needs lists that are not empty. Empty and
    // null lists are therefore checked after the loop.
    EXPECT_EQ(sameTemplateParameters(a.get(), b.get()), c.same)
        << a->at(a->count() - 1)->type.data() << " against " << b->at(b->count() - 1)->type.data();
  }
  auto one = args({{"typename", "T"}});
  auto none = args({});
  // Unlike in matchArguments2, a null list here equals an empty one.
  EXPECT_TRUE(sameTemplateParameters(none.get(), nullptr));
  EXPECT_FALSE(sameTemplateParameters(one.get(), nullptr));
}

TEST_F(ArgMatch, ComparisonsChangeTheirLists)
{
  HandModel m;
  Definition *g = m.global();
  // f() against f(void), either way round: the empty list gains "void"
  for (bool emptyFirst : {true, false})
  {
    auto empty = args({});
    auto withVoid = args({{"void"}});
    ArgumentList *src = emptyFirst ? empty.get() : withVoid.get();
    ArgumentList *dst = emptyFirst ? withVoid.get() : empty.get();
    EXPECT_TRUE(matchArguments2(g, nullptr, src, g, nullptr, dst, true));
    // ASSERT and not EXPECT, because the next line dereferences the first argument, which an empty
    // list does not have.
    ASSERT_EQ(empty->count(), 1u);
    EXPECT_EQ(str(empty->getFirst()->type), "void");
    EXPECT_EQ(str(argListToString(empty.get())), str(argListToString(withVoid.get())));
  }

  // "unsigned int" read as type "unsigned" and name "int" folds into the type
  auto decl = args({{"unsigned", "int"}});
  auto def = args({{"unsigned int", "i"}});
  // The match succeeds only through the folding: "unsigned" alone is not "unsigned int". The name
  // is then empty, since its word now belongs to the type.
  EXPECT_TRUE(matchArguments2(g, nullptr, decl.get(), g, nullptr, def.get(), true));
  EXPECT_EQ(str(decl->getFirst()->type), "unsigned int");
  EXPECT_EQ(str(decl->getFirst()->name), "");
  EXPECT_EQ(str(decl->getFirst()->canType), "unsigned int");

  // the canonical type is kept: a later comparison from another scope reuses it
  auto a = args({{"B"}});
  auto b = args({{"N::B"}});
  // This model has neither N nor B, so both are unknown names and differ. The call matters mostly
  // for what it stores in the first argument.
  EXPECT_FALSE(matchArguments2(g, nullptr, a.get(), g, nullptr, b.get(), true));
  EXPECT_EQ(str(a->getFirst()->canType), "B");
}

TEST_F(ArgMatch, CanonicalTypes)
{
  HandModel m;
  NamespaceDef *n = m.ns("N");
  m.cls("N::B");
  ClassDef *vec = m.cls("N::Vec");
  vec->setTemplateArguments(typeParams("T").get());

  // Each type is resolved from the given scope, down into template arguments: Vec<B> in N becomes
  // N::Vec< N::B >, with the blanks of the canonical form. A keyword such as struct and a const on
  // the value itself are gone from the result.
  const struct
  {
    Definition *scope;
    const char *type, *canonical;
  } cases[] = {
      {n, "const B &", "const N::B &"},
      {n, "struct B *", "N::B *"},
      {n, "Vec<B>", "N::Vec< N::B >"},
      {m.global(), "N::B", "N::B"},
      {m.global(), "unsigned long", "unsigned long"},
      {n, "int const", "int"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(str(extractCanonicalType(c.scope, nullptr, c.type)), c.canonical) << c.type;

  // A declaration without a parameter name can be split at the wrong place, with part of the type
  // landing in the name. Type and name are put together again before the lookup, so B is still
  // found in N.
  Argument qualifierAsType;
  qualifierAsType.type = "const";
  qualifierAsType.name = "B &";
  EXPECT_EQ(str(extractCanonicalArgType(n, nullptr, &qualifierAsType)), "const N::B &");
  // The const read as a name belongs to the pointer itself and not to B, so it drops out of the
  // canonical type.
  Argument trailing;
  trailing.type = "B *";
  trailing.name = "const";
  EXPECT_EQ(str(extractCanonicalArgType(n, nullptr, &trailing)), "N::B *");
}

TEST_F(ArgMatch, MergeArguments)
{
  // The merge changes both lists, so each row gives both sides before and after. A missing
  // default, name or text is filled from the other side. If both have names, the documented side
  // wins: a against b with "doc" gives b twice. With documentation on neither side, each keeps its
  // own name unless force is set, and then the destination's name is used.
  const struct
  {
    const char *what;
    Arg src, dst;
    bool force;
    Arg srcAfter, dstAfter;
  } cases[] = {
      {"default on one side",
       {"int", "a", "1"},
       {"int", "b"},
       false,
       {"int", "a", "1"},
       {"int", "b", "1"}},
      {"names follow the documented side",
       {"int", "a", "", ""},
       {"int", "b", "", "doc"},
       false,
       {"int", "b", "", "doc"},
       {"int", "b", "", "doc"}},
      {"names follow the documented source",
       {"int", "a", "", "doc"},
       {"int", "b"},
       false,
       {"int", "a", "", "doc"},
       {"int", "a", "", "doc"}},
      {"forced names", {"int", "a"}, {"int", "b"}, true, {"int", "b"}, {"int", "b"}},
      {"undocumented names stay", {"int", "a"}, {"int", "b"}, false, {"int", "a"}, {"int", "b"}},
      {"only the source has a name", {"int", "a"}, {"int"}, false, {"int", "a"}, {"int", "a"}},
      {"only the destination has a name", {"int"}, {"int", "b"}, false, {"int", "b"}, {"int", "b"}},
      {"name read as the last word of the type",
       {"unsigned", "int"},
       {"unsigned int", "i"},
       false,
       {"unsigned int", "i"},
       {"unsigned int", "i"}},
      {"qualifier read as the name",
       {"int", "const"},
       {"int const", "x"},
       false,
       {"int const", "x"},
       {"int const", "x"}},
      {"source scope prefix", {"N::B", "x"}, {"B", "y"}, false, {"N::B", "x"}, {"N::B", "x"}},
      {"destination scope prefix", {"B", "p"}, {"N::B", "q"}, false, {"N::B", "q"}, {"N::B", "q"}},
  };
  for (const auto &c : cases)
  {
    auto src = args({c.src});
    auto dst = args({c.dst});
    mergeArguments(src.get(), dst.get(), c.force);
    const Argument *s = src->getFirst(), *d = dst->getFirst();
    // The four fields are joined into one string so that a failure shows the whole argument at
    // once, for instance "int|b|1|" for a filled default.
    EXPECT_EQ(str(s->type) + "|" + str(s->name) + "|" + str(s->defval) + "|" + str(s->docs),
              std::string(c.srcAfter.type) + "|" + c.srcAfter.name + "|" + c.srcAfter.defval + "|" +
                  c.srcAfter.docs)
        << c.what;
    EXPECT_EQ(str(d->type) + "|" + str(d->name) + "|" + str(d->defval) + "|" + str(d->docs),
              std::string(c.dstAfter.type) + "|" + c.dstAfter.name + "|" + c.dstAfter.defval + "|" +
                  c.dstAfter.docs)
        << c.what;
  }

  // lists of different length are left alone
  auto src = args({{"int", "a", "1"}});
  auto dst = args({{"int"}, {"int"}});
  // The first destination argument would be given the default 1 if the merge went ahead pairwise,
  // so an empty default shows that it stopped at the unequal counts.
  mergeArguments(src.get(), dst.get());
  EXPECT_TRUE(dst->getFirst()->defval.isEmpty());
  // There is nothing to compare afterwards; the call only has to return when the destination is
  // null.
  mergeArguments(src.get(), nullptr);
}

// ---------------------------------------------------------------------------
// Inheritance distance

void derive(ClassDef *derived, ClassDef *base)
{
  // A relation is entered at both ends, in the base list of the derived class and in the subclass
  // list of the base. Neither call checks for a cycle here, which the tests below make use of.
  derived->insertBaseClass(base, base->name(), Public, Normal);
  base->insertSubClass(derived, Public, Normal);
}

/** The walk over every path, as the memoised answer must behave; \a deep gets the class at
 *  which the depth limit was reached. */
int plainDistance(const ClassDef *cd, const ClassDef *bcd, int level, std::string &deep)
{
  // Comes before the depth check and before the bases are visited, so a target that lies on a
  // cycle is still found: from X to Y, with each derived from the other, the answer is 1.
  if (cd == bcd) return level;
  if (level == 256)
  {
    deep = cd->name().str();
    return -1;
  }
  // The value for a class that is not reached. It is larger than any level the walk can return, so
  // a real distance replaces it.
  int m = 100000;
  if (BaseClassList *bcl = cd->baseClasses())
  {
    for (BaseClassDef *link : *bcl)
    {
      int d = plainDistance(link->classDef, bcd, level + 1, deep);
      // A -1 from below is smaller than any distance, so it replaces even one already found
      // through an earlier base. The walk then stops at once, which keeps deep at the first class
      // that hit the limit.
      if (d < m) m = d;
      if (m < 0) break;
    }
  }
  return m;
}

int countOf(const std::string &text, const std::string &what)
{
  // The search goes on one character after each hit, so overlapping occurrences would be counted
  // as well.
  int n = 0;
  for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1))
    n++;
  return n;
}

TEST_F(ArgMatch, MinClassDistance)
{
  HandModel m;
  ClassDef *top = m.cls("Top");
  ClassDef *mid = m.cls("Mid");
  ClassDef *leaf = m.cls("Leaf");
  ClassDef *other = m.cls("Other");
  derive(mid, top);
  derive(leaf, mid);
  EXPECT_EQ(minClassDistance(leaf, leaf), 0);
  EXPECT_EQ(minClassDistance(leaf, leaf, 3), 3);
  EXPECT_EQ(minClassDistance(leaf, top), 2);
  // The third argument is the level to start from and is added to the steps: 5 + 2 = 7.
  EXPECT_EQ(minClassDistance(leaf, top, 5), 7);
  EXPECT_EQ(minClassDistance(leaf, other), 100000);
  EXPECT_EQ(minClassDistance(top, leaf), 100000);

  // a relation added later is seen
  derive(other, leaf);
  // leaf was already asked about before other was put below it. The path is now other, leaf, mid,
  // top, which makes three steps.
  EXPECT_EQ(minClassDistance(other, top), 3);

  // an Objective-C category stands for the class it extends
  ClassDef *cat = m.cls("Top(Extras)", ClassDef::Category);
  // The distance is measured to Top, two steps from leaf, although no class is derived from the
  // category itself.
  cat->setCategoryOf(top);
  EXPECT_EQ(minClassDistance(leaf, cat), 2);

  // a cycle: -1 and one warning, unless the target is met first
  ClassDef *x = m.cls("X");
  ClassDef *y = m.cls("Y");
  derive(x, y);
  derive(y, x);
  testing::internal::CaptureStderr();
  EXPECT_EQ(minClassDistance(x, top), -1);
  std::string out = testing::internal::GetCapturedStderr();
  EXPECT_EQ(countOf(out, "seem to have a recursive inheritance relation!"), 1) << out;
  EXPECT_NE(out.find("class X seem"), std::string::npos) << out; // depth 256 is even: X
  testing::internal::CaptureStderr();
  // y is met at level 1, before its own bases are followed, so this call gives no warning. The
  // count of one below therefore belongs to the repeated question alone.
  EXPECT_EQ(minClassDistance(x, y), 1);
  EXPECT_EQ(minClassDistance(x, top), -1); // asked again: the same answer and warning
  out = testing::internal::GetCapturedStderr();
  EXPECT_EQ(countOf(out, "recursive inheritance"), 1) << out;
}

TEST_F(ArgMatch, MinClassDistanceOfStackedDiamondsAnswersAtOnce)
{
  // Each layer has two ways down, so 40 layers give 2 to the power of 40 paths over only 121
  // classes. A walk over each path would not end in useful time; remembering the answer per class
  // makes it short.
  HandModel m;
  ClassDef *bottom = m.cls("D0");
  ClassDef *cur = bottom;
  for (int i = 1; i <= 40; i++)
  {
    std::string s = std::to_string(i);
    ClassDef *l = m.cls(("L" + s).c_str());
    ClassDef *r = m.cls(("R" + s).c_str());
    ClassDef *d = m.cls(("D" + s).c_str());
    derive(l, cur);
    derive(r, cur);
    derive(d, l);
    derive(d, r);
    cur = d;
  }
  ClassDef *elsewhere = m.cls("Elsewhere");
  // Each layer costs two steps, from D to L or R and on to the next D, so 40 layers make 80.
  EXPECT_EQ(minClassDistance(cur, bottom), 80);
  // The harder question, as a missing target gives no reason to stop early and the whole graph has
  // to be covered.
  EXPECT_EQ(minClassDistance(cur, elsewhere), 100000);
  // the accessibility tests ask the same of isBaseClass
  EXPECT_TRUE(cur->isBaseClass(bottom, true));
  EXPECT_FALSE(cur->isBaseClass(elsewhere, true));
  // The new base is added at the far end, 80 steps below the class that was asked, so an answer of
  // false remembered from above must not be used again.
  derive(bottom, elsewhere); // a new relation is seen
  EXPECT_TRUE(cur->isBaseClass(elsewhere, true));
}

TEST_F(ArgMatch, IsBaseClassThroughACycleReportsOnce)
{
  HandModel m;
  ClassDef *x = m.cls("X");
  ClassDef *y = m.cls("Y");
  ClassDef *z = m.cls("Z");
  derive(x, y);
  derive(y, x);
  derive(y, z);
  // The second round repeats the question about z and uses a new unrelated class, so it shows that
  // the messages come again and do not pile up.
  for (int round = 0; round < 2; round++)
  {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(x->isBaseClass(m.cls(("Unrelated" + std::to_string(round)).c_str()), true));
    EXPECT_TRUE(x->isBaseClass(z, true));
    std::string out = testing::internal::GetCapturedStderr();
    // one message per question: the deepest point of the cycle is met once
    EXPECT_EQ(countOf(out, "Possible recursive class relation"), 2) << out;
  }
}

TEST_F(ArgMatch, MinClassDistanceEqualsTheWalkOverEveryPath)
{
  // small random graphs, cycles included
  std::mt19937 rng(7);
  for (int round = 0; round < 40; round++)
  {
    HandModel m;
    std::vector<ClassDef *> classes;
    for (int i = 0; i < 6; i++)
      classes.push_back(m.cls(("K" + std::to_string(i)).c_str()));
    // Seven draws over six classes leave some classes unconnected and make cycles likely over 40
    // rounds. A class drawn with itself is skipped, while the same pair may be drawn more than
    // once.
    for (int e = 0; e < 7; e++)
    {
      int a = (int)(rng() % 6), b = (int)(rng() % 6);
      if (a != b) derive(classes[a], classes[b]);
    }
    for (ClassDef *from : classes)
      for (ClassDef *to : classes)
      {
        std::string deep;
        // deep stays empty unless the walk reaches its limit, and it is used only when the
        // expected answer is -1.
        int expected = plainDistance(from, to, 0, deep);
        testing::internal::CaptureStderr();
        int got = minClassDistance(from, to);
        std::string out = testing::internal::GetCapturedStderr();
        EXPECT_EQ(got, expected) << from->name().data() << " -> " << to->name().data();
        // The warning has to name the very class at which the plain walk gave up, so the bases
        // must be followed in the same order and the limit reached at the same depth. For any
        // other answer nothing may be printed.
        if (expected == -1)
          EXPECT_EQ(out, "Warning: class " + deep +
                             " seem to have a recursive inheritance "
                             "relation!\n");
        else
          EXPECT_EQ(out, "");
      }
  }
}

} // namespace
