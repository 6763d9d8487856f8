#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "arguments.h"
#include "classresolve.h"
#include "config.h"
#include "config/testutil.h"
#include "resolve/modelfixture.h"
#include "util.h"

namespace
{

using ClassResolve = ResolveTest;

/** The model behind the resolution table. */
struct World
{
  FileDef *usingN = nullptr; // a file with "using namespace N;"

  explicit World(HandModel &m)
  {
    NamespaceDef *n = m.ns("N");
    m.cls("N::A");
    m.cls("N::B");
    m.cls("B");
    usingN = m.file("/src/", "u.cpp");
    usingN->addUsingDirective(n);
    Quorvex::namespaceAliasDict.insert("M", "N");

    // a class nested in a base class
    ClassDef *base = m.cls("Base");
    m.cls("Base::Inner");
    m.cls("Inner");
    ClassDef *derived = m.cls("Derived");
    derived->insertBaseClass(base, "Base", Public, Normal);
    base->insertSubClass(derived, Public, Normal);

    m.cls("Foo");
    m.typedefOf(m.global(), "Foo *", "FooHandle");
    ClassDef *tmpl = m.cls("Tmpl");
    tmpl->setTemplateArguments(typeParams("T").get());
    m.typedefOf(m.global(), "Tmpl<int>", "IntT");
    m.typedefOf(m.global(), "Foo (*", "Callback", ")(int)");
    ClassDef *wrap = m.cls("N::W");
    wrap->setTemplateArguments(typeParams("T").get());
    m.typedefOf(m.global(), "N::W<N::B>", "WB");
    m.typedefOf(m.global(), "N::W<B>", "WG");
    m.cls("P-p", ClassDef::Protocol);

    // "a::b" from a Java class means the package a, from a C++ class its nested class
    m.ns("a");
    m.cls("a::b");
    for (const char *outer : {"JavaCls", "CppCls"})
    {
      ClassDef *cd = m.cls(outer);
      m.cls((std::string(outer) + "::a").c_str());
      m.cls((std::string(outer) + "::a::b").c_str());
      if (outer[0] == 'J') cd->setLanguage(SrcLangExt_Java);
    }

    m.typedefOf(m.global(), "T", "T2");
    m.typedefOf(m.global(), "T2", "T");
  }
};

Definition *scopeNamed(const char *name)
{
  if (name[0] == '\0') return Quorvex::globalScope;
  if (Definition *d = Quorvex::classSDict->find(name)) return d;
  return Quorvex::namespaceSDict->find(name);
}

struct ResolveCase
{
  const char *what;
  const char *scope; // "" for the global scope
  bool usingFile;
  const char *name;
  const char *cls;     // expected class, or null
  const char *typeDef; // expected typedef name, or null
  const char *templSpec;
  const char *resolvedType;
};

const ResolveCase kCases[] = {
    {"nearer namespace member", "N::A", false, "B", "N::B", nullptr, "", "N::B"},
    {"used namespace beats global", "", true, "B", "N::B", nullptr, "", "N::B"},
    {"global without using", "", false, "B", "B", nullptr, "", "B"},
    {"qualified", "", false, "N::B", "N::B", nullptr, "", "N::B"},
    {"through a namespace alias", "", false, "M::B", "N::B", nullptr, "", "N::B"},
    {"nested in a base class", "Derived", false, "Inner", "Base::Inner", nullptr, "",
     "Base::Inner"},
    {"pointer typedef", "", false, "FooHandle", "Foo", "FooHandle", "", "Foo *"},
    // member types are stored with their blanks normalised
    {"typedef of a specialisation", "", false, "IntT", "Tmpl", "IntT", "< int >", "Tmpl"},
    // the scope ends at the last "::" outside the arguments: two aliases stay apart
    {"typedef of a scoped specialisation", "", false, "WB", "N::W", "WB", "< N::B >", "N::W"},
    {"its namesake with other arguments", "", false, "WG", "N::W", "WG", "< B >", "N::W"},
    {"function pointer", "", false, "Callback", nullptr, nullptr, "", ""},
    {"protocol", "", false, "P", "P-p", nullptr, "", "P-p"},
    {"java looks from the global scope", "JavaCls", false, "a::b", "a::b", nullptr, "", "a::b"},
    {"c++ looks from the class", "CppCls", false, "a::b", "CppCls::a::b", nullptr, "",
     "CppCls::a::b"},
    {"typedefs naming each other", "", false, "T", nullptr, "T", "", ""},
    {"unknown", "", false, "Nowhere", nullptr, nullptr, "", ""},
    {"empty", "", false, "", nullptr, nullptr, "", ""},
};

void runTable(HandModel &m, World &w)
{
  for (const ResolveCase &c : kCases)
  {
    SCOPED_TRACE(c.what);
    MemberDef *td = nullptr;
    QCString spec, resolved;
    ClassDef *cd = getResolvedClass(scopeNamed(c.scope), c.usingFile ? w.usingN : nullptr, c.name,
                                    &td, &spec, false, false, &resolved);
    EXPECT_EQ(cd ? str(cd->name()) : "(null)", c.cls ? c.cls : "(null)");
    EXPECT_EQ(td ? str(td->name()) : "(null)", c.typeDef ? c.typeDef : "(null)");
    EXPECT_EQ(str(spec), c.templSpec);
    EXPECT_EQ(str(resolved), c.resolvedType);
  }
  (void)m;
}

TEST_F(ClassResolve, TableGivesTheSameAnswersWithAnyCacheSize)
{
  for (int cost : {1, 65536})
  {
    SCOPED_TRACE(cost);
    HandModel m(cost);
    World w(m);
    runTable(m, w);
    if (cost == 1) continue;
    // the second time every answer comes from the cache
    long misses = m.cache().misses();
    runTable(m, w);
    EXPECT_EQ(m.cache().misses(), misses);
  }
}

TEST_F(ClassResolve, DistancesOfVisibility)
{
  HandModel m;
  World w(m);
  ClassDef *na = getClass("N::A");
  EXPECT_EQ(isAccessibleFrom(na, nullptr, getClass("N::B")), 2);
  EXPECT_EQ(isAccessibleFrom(na, nullptr, getClass("B")), 4);
  EXPECT_EQ(isAccessibleFrom(getClass("Derived"), nullptr, getClass("Base::Inner")), 1);
  EXPECT_EQ(isAccessibleFrom(m.global(), nullptr, getClass("N::B")), -1);
  EXPECT_EQ(isAccessibleFrom(m.global(), w.usingN, getClass("N::B")), 0);
  EXPECT_EQ(isAccessibleFromWithExpScope(m.global(), nullptr, getClass("N::B"), "N"), 0);
  EXPECT_EQ(isAccessibleFromWithExpScope(m.global(), nullptr, getClass("N::B"), "Q"), -1);
}

// A Java file's imports on demand ("import p.q.*;", "import p.q.T.*;") make the classes of a
// package, or the member types of a class, visible after its single-type imports and its own
// package; a name two of them hold stays unresolved.
TEST_F(ClassResolve, JavaImportsOnDemand)
{
  HandModel m;
  NamespaceDef *pq = m.ns("p::q");
  NamespaceDef *ps = m.ns("p::s");
  m.ns("p::r");
  m.cls("p::q::G");
  m.cls("p::q::X");
  m.cls("p::s::X");
  ClassDef *t = m.cls("p::q::T");
  m.cls("p::q::T::N");
  m.cls("p::r::Own");
  m.cls("p::s::Own");
  auto javaFile = [&](const char *name)
  {
    FileDef *fd = m.file("/src/p/r/", name);
    fd->setLanguage(SrcLangExt_Java);
    return fd;
  };
  FileDef *onePackage = javaFile("One.java");
  onePackage->addUsingDirective(pq);
  FileDef *twoPackages = javaFile("Two.java");
  twoPackages->addUsingDirective(pq);
  twoPackages->addUsingDirective(ps);
  FileDef *singleToo = javaFile("Single.java");
  singleToo->addUsingDirective(pq);
  singleToo->addUsingDirective(ps);
  singleToo->addUsingDeclaration(getClass("p::s::X"));
  FileDef *nested = javaFile("Nested.java");
  nested->addImportedClassScope(t);
  FileDef *cppFile = m.file("/src/p/r/", "two.h");
  cppFile->addUsingDirective(pq);
  cppFile->addUsingDirective(ps);
  const struct
  {
    const char *what;
    FileDef *file;
    const char *name;
    const char *cls;
  } cases[] = {
      {"a class of an imported package", onePackage, "G", "p::q::G"},
      {"one import, one class", onePackage, "X", "p::q::X"},
      {"a name two imports hold", twoPackages, "X", "(null)"},
      {"a name one of two imports holds", twoPackages, "G", "p::q::G"},
      {"the own package first", twoPackages, "Own", "p::r::Own"},
      {"a single-type import wins", singleToo, "X", "p::s::X"},
      {"a member type of an imported class", nested, "N", "p::q::T::N"},
      {"no import: nothing", nested, "G", "(null)"},
      {"C++ using directives as before: the first", cppFile, "X", "p::q::X"},
  };
  for (const auto &c : cases)
  {
    SCOPED_TRACE(c.what);
    ClassDef *cd = getResolvedClass(Quorvex::namespaceSDict->find("p::r"), c.file, c.name);
    EXPECT_EQ(cd ? str(cd->name()) : "(null)", c.cls);
  }
}

// Modules that all import each other: every answer must come without walking each path through
// the graph (twelve modules have 11! of them), whether the name is found, missing or qualified.
TEST_F(ClassResolve, MutuallyImportingModulesAreSearchedOncePerLookup)
{
  HandModel m;
  const int n = 12;
  std::vector<NamespaceDef *> mods;
  for (int i = 0; i < n; i++)
  {
    std::string name = "m" + std::to_string(i);
    mods.push_back(m.ns(name.c_str()));
    m.cls((name + "::S" + std::to_string(i)).c_str());
    m.cls((name + "::Shared").c_str());
  }
  for (NamespaceDef *a : mods)
    for (NamespaceDef *b : mods)
      if (a != b) a->addUsingDirective(b);
  m.ns("elsewhere");
  ClassDef *hidden = m.cls("elsewhere::Hidden");
  m.cls("elsewhere::Hidden::Inner");
  FileDef *fd = m.file("/src/", "main.d");
  fd->addUsingDirective(mods[0]);

  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(isAccessibleFrom(m.global(), fd, getClass("m11::S11")), 0);
  EXPECT_EQ(isAccessibleFrom(m.global(), fd, hidden), -1);
  EXPECT_EQ(isAccessibleFrom(mods[5], nullptr, hidden), -1);
  EXPECT_EQ(isAccessibleFromWithExpScope(m.global(), fd, getClass("elsewhere::Hidden::Inner"),
                                         "Hidden"),
            -1);
  EXPECT_EQ(getResolvedClass(mods[3], nullptr, "S7"), getClass("m7::S7"));
  EXPECT_EQ(getResolvedClass(m.global(), fd, "Hidden"), nullptr);
  double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(seconds, 5.0);
}

TEST_F(ClassResolve, CacheKeysNameScopeQualifierAndUsingFile)
{
  HandModel m;
  World w(m);
  getResolvedClass(getClass("N::A"), nullptr, "B");
  getResolvedClass(m.global(), w.usingN, "N::B");
  // a file without using statements shares the entries of the scope
  getResolvedClass(m.global(), m.file("/src/", "plain.h"), "N::B");
  getResolvedClass(m.global(), nullptr, "Nowhere"); // no symbol: nothing cached
  std::vector<std::string> keys;
  m.cache().removeIf(
      [&](const QCString &key, const LookupInfo &info)
      {
        keys.push_back(str(key) + (info.classDef ? "=" + str(info.classDef->name()) : "=null"));
        return false;
      });
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (std::vector<std::string>{"<globalScope>+B+N+/src/u.cpp=N::B",
                                            "<globalScope>+B+N=N::B", "N::A+B+=N::B"}));
}

TEST_F(ClassResolve, UnlinkableAndHiddenClasses)
{
  HandModel m;
  ClassDef *ref = m.cls("Ext");
  ref->setReference("other.tag");
  ClassDef *hidden = m.cls("Gone");
  hidden->setHidden(true);
  EXPECT_EQ(getResolvedClass(m.global(), nullptr, "Ext"), ref); // tag-file classes link
  EXPECT_EQ(getResolvedClass(m.global(), nullptr, "Gone"), nullptr);
  EXPECT_EQ(getResolvedClass(m.global(), nullptr, "Gone", nullptr, nullptr, false, true), hidden);
  EXPECT_EQ(getResolvedClass(m.global(), nullptr, "Gone", nullptr, nullptr, true), hidden);
}

TEST_F(ClassResolve, NamespaceAliases)
{
  HandModel m;
  NamespaceDef *std_ = m.ns("std");
  NamespaceDef *fsys = m.ns("std::filesystem");
  Quorvex::namespaceAliasDict.insert("fs", "std::filesystem");
  EXPECT_EQ(getResolvedNamespace("std"), std_);
  EXPECT_EQ(getResolvedNamespace("fs"), fsys);
  EXPECT_EQ(getResolvedNamespace("nope"), nullptr);
  EXPECT_EQ(getResolvedNamespace(""), nullptr);
  EXPECT_EQ(getResolvedNamespace(nullptr), nullptr);

  // chains: L0 -> L1 -> ... ; the last name is a namespace
  const struct
  {
    int links;
    bool warns;
  } chains[] = {{10, false}, {11, true}};
  for (const auto &c : chains)
  {
    Quorvex::namespaceAliasDict.clear();
    std::string prefix = "C" + std::to_string(c.links) + "_";
    for (int i = 0; i < c.links; i++)
      Quorvex::namespaceAliasDict.insert((prefix + std::to_string(i)).c_str(),
                                         (prefix + std::to_string(i + 1)).c_str());
    NamespaceDef *last = m.ns((prefix + std::to_string(c.links)).c_str());
    testing::internal::CaptureStderr();
    EXPECT_EQ(getResolvedNamespace((prefix + "0").c_str()), last) << c.links;
    std::string out = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out.find("possible recursive namespace alias detected for " + prefix + "0!") !=
                  std::string::npos,
              c.warns)
        << out;
  }
}

TEST_F(ClassResolve, AliasCycleEndsWithOneWarning)
{
  HandModel m;
  m.ns("a");
  m.cls("a::X");
  Quorvex::namespaceAliasDict.insert("a", "b");
  Quorvex::namespaceAliasDict.insert("b", "a");
  testing::internal::CaptureStderr();
  ClassDef *cd = getResolvedClass(m.global(), nullptr, "a::X");
  std::string out = testing::internal::GetCapturedStderr();
  // ten replacements bring the text back to "a"
  EXPECT_EQ(cd, getClass("a::X"));
  EXPECT_NE(out.find("possible recursive namespace alias detected for a!"), std::string::npos);
  EXPECT_EQ(out.find("detected", out.find("detected") + 1), std::string::npos) << out;

  QCString scope = "b::Y";
  testing::internal::CaptureStderr();
  replaceNamespaceAliases(scope, 1);
  out = testing::internal::GetCapturedStderr();
  EXPECT_EQ(str(scope), "b::Y");
  EXPECT_NE(out.find("for b::Y!"), std::string::npos) << out;
}

TEST_F(ClassResolve, TypedefLookups)
{
  HandModel m;
  World w(m);
  ClassDef *c = m.cls("C");
  m.typedefOf(c, "int", "Size");
  m.typedefOf(m.global(), "void (*", "Fp", ")(int)");
  m.typedefOf(m.global(), "char", "Buf", "[16]");

  const struct
  {
    Definition *context;
    const char *name;
    const char *type;
    Definition *typedefContext;
  } cases[] = {
      {m.global(), "FooHandle", "Foo *", m.global()},
      {c, "Size", "int", c},
      {m.global(), "C::Size", "int", c},
      {getClass("N::A"), "Size", "", getClass("N::A")},
      {m.global(), "Fp", "void(*)(int)", m.global()},
      {m.global(), "Buf", "char[16]", m.global()},
      {m.global(), "C::", "", m.global()},
  };
  for (const auto &cs : cases)
  {
    Definition *ctx = nullptr;
    EXPECT_EQ(str(resolveTypeDef(cs.context, cs.name, &ctx)), cs.type) << cs.name;
    EXPECT_EQ(ctx, cs.typedefContext) << cs.name;
  }
  EXPECT_TRUE(resolveTypeDef(m.global(), "").isEmpty());

  MemberDef *size = getMemberFromSymbol(m.global(), nullptr, "C::Size");
  ASSERT_NE(size, nullptr);
  EXPECT_EQ(size->getOuterScope(), c);
  EXPECT_EQ(getMemberFromSymbol(m.global(), nullptr, "Size"), nullptr); // not visible there
  EXPECT_EQ(getMemberFromSymbol(c, nullptr, "Size"), size);
  EXPECT_EQ(getMemberFromSymbol(m.global(), nullptr, "Foo"), nullptr); // a class, no member
  EXPECT_EQ(getMemberFromSymbol(m.global(), nullptr, ""), nullptr);
  EXPECT_TRUE(checkIfTypedef(m.global(), nullptr, "FooHandle"));
  EXPECT_TRUE(checkIfTypedef(nullptr, nullptr, "C::Size"));
  EXPECT_FALSE(checkIfTypedef(m.global(), nullptr, "Foo"));

  MemberDef *handle = getMemberFromSymbol(m.global(), nullptr, "FooHandle");
  ASSERT_NE(handle, nullptr);
  QCString resolved;
  EXPECT_EQ(newResolveTypedef(nullptr, handle, nullptr, nullptr, &resolved), getClass("Foo"));
  EXPECT_EQ(str(resolved), "Foo *");
  EXPECT_TRUE(handle->isTypedefValCached());
}

// A qualifier that is a typedef is read afresh by each lookup: a base class added between two
// lookups brings a nearer typedef of the same name, and the second lookup goes through it.
TEST_F(ClassResolve, TypedefQualifierFollowsTheModelBetweenLookups)
{
  HandModel m;
  m.cls("Outer");
  ClassDef *outerInner = m.cls("Outer::Inner");
  m.cls("Other");
  ClassDef *otherInner = m.cls("Other::Inner");
  m.typedefOf(m.global(), "Outer", "Alias");
  ClassDef *base = m.cls("B");
  m.typedefOf(base, "Other", "Alias");
  ClassDef *d = m.cls("D");

  // each candidate asks about the qualifier again: both get the global typedef's answer
  EXPECT_EQ(isAccessibleFromWithExpScope(d, nullptr, outerInner, "Alias"), 0);
  EXPECT_EQ(isAccessibleFromWithExpScope(d, nullptr, otherInner, "Alias"), -1);
  EXPECT_EQ(getMemberFromSymbol(d, nullptr, "Alias")->getOuterScope(), m.global());

  d->insertBaseClass(base, "B", Public, Normal);
  base->insertSubClass(d, Public, Normal);
  EXPECT_EQ(isAccessibleFromWithExpScope(d, nullptr, otherInner, "Alias"), 0);
  // from the enclosing (global) scope the qualifier still names Outer
  EXPECT_EQ(isAccessibleFromWithExpScope(d, nullptr, outerInner, "Alias"), 2);
  EXPECT_EQ(getMemberFromSymbol(d, nullptr, "Alias")->getOuterScope(), base);
}

// Template arguments that hold qualifiers of their own, nested deep and read from a deep scope:
// each part is read once per scope, not once per path through the nesting.
TEST_F(ClassResolve, NestedQualifiersInTemplateArgumentsResolveQuickly)
{
  HandModel m;
  // ten nested namespaces: a part is read from each of them in turn
  std::string scope = "s0";
  NamespaceDef *deep = m.ns(scope.c_str());
  for (int i = 1; i < 10; i++)
  {
    scope += "::s" + std::to_string(i);
    deep = m.ns(scope.c_str());
  }
  ClassDef *x = m.cls("X");
  m.typedefOf(x, "int", "T");
  std::string name = "X";
  for (int i = 0; i < 20; i++)
    name = "X<s0::" + name + ">";
  name += "::T";

  auto start = std::chrono::steady_clock::now();
  Definition *ctx = nullptr;
  // the arguments name no scope that holds a typedef T
  EXPECT_TRUE(resolveTypeDef(deep, name.c_str(), &ctx).isEmpty());
  EXPECT_EQ(ctx, deep);
  EXPECT_EQ(str(resolveTypeDef(deep, "X::T", &ctx)), "int");
  EXPECT_EQ(ctx, x);
  double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(seconds, 5.0);
}

TEST_F(ClassResolve, VhdlFindsOnlyExactNames)
{
  // the option is read once per run: a fresh run of this test alone sees it
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        Config::instance()->init();
        Config_getBool("OPTIMIZE_OUTPUT_VHDL") = true;
        HandModel m;
        ClassDef *cd = m.cls("work::ent");
        MemberDef *untouched = reinterpret_cast<MemberDef *>(&m); // any marker will do
        MemberDef *td = untouched;
        QCString spec = "kept";
        bool ok = getResolvedClass(m.global(), nullptr, "work::ent", &td, &spec) == cd &&
                  getResolvedClass(m.global(), nullptr, "ent", &td, &spec) == nullptr &&
                  td == untouched && str(spec) == "kept";
        exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

} // namespace

namespace
{
// A name that many members share and a few classes and typedefs too: with the model settled
// the lookups look only at the classes and typedefs of the name's list, and see those that
// join it later.
TEST_F(ClassResolve, LongSymbolListsGiveTheSameAnswersWhenSettled)
{
  HandModel m(1); // every lookup is made: none comes from the cache
  NamespaceDef *n = m.ns("N");
  m.cls("N::Node");
  for (int i = 0; i < 40; i++)
  {
    ClassDef *owner = m.cls(("C" + std::to_string(i)).c_str());
    m.member(owner, MemberType_Function, "int", "Node", "()");
  }
  FileDef *usingN = m.file("/src/", "u.cpp");
  usingN->addUsingDirective(n);
  auto lookUp = [&](Definition *scope, FileDef *file)
  {
    ClassDef *cd = getResolvedClass(scope, file, "Node", nullptr, nullptr, true, true);
    return cd ? std::string(cd->name().data()) : std::string("none");
  };
  for (bool settled : {false, true})
  {
    SCOPED_TRACE(settled);
    keepClassCandidates(settled);
    EXPECT_EQ(lookUp(n, nullptr), "N::Node");
    EXPECT_EQ(lookUp(m.global(), nullptr), "none");
    EXPECT_EQ(lookUp(m.global(), usingN), "N::Node");
    EXPECT_EQ(lookUp(getClass("C3"), nullptr), "none");
  }
  // a class and then a typedef of the name join the list while the candidates are kept
  m.cls("Node");
  EXPECT_EQ(lookUp(m.global(), nullptr), "Node");
  NamespaceDef *q = m.ns("Q");
  m.typedefOf(q, "N::Node", "Node");
  EXPECT_EQ(lookUp(q, nullptr), "N::Node");
  keepClassCandidates(false);
}
} // namespace
