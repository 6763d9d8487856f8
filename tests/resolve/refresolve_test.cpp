/*
 * Checks how names written in documentation text are turned into definitions: members through
 * getDefs, references through resolveRef and resolveAutolink, explicit links through resolveLink
 * and scopes through getScopeDefs. The main fixture builds a small model by hand and fills the
 * global dictionaries that these functions read, then empties them again when the test ends. Its
 * helpers turn each answer into a short label such as "A::f(int) in A" or "false", so that tests
 * can be tables of questions and expected strings. Several tests ask the same questions before and
 * while an object such as SettledMemberLookups or SettledModelMemos is alive, because its lifetime
 * switches remembered answers on. The answers in both states must agree, so plain answers are
 * gathered before such an object is created.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "dirdef.h"
#include "filelookup.h"
#include "filename.h"
#include "groupdef.h"
#include "pagedef.h"
#include "refresolve.h"
#include "resolve/refworld.h"
#include "section.h"

namespace
{

/** A getDefs question and its answer as RefResolve::defs writes it. */
struct DefsCase
{
  // Shown through SCOPED_TRACE, so a failing row can be told from its neighbours.
  const char *what;
  // Handed to getDefs unchanged. A null args asks by name alone: "B::f" with null finds
  // A::B::f(int), while "(char *)" must match a parameter list and finds nothing.
  const char *scope, *name, *args;
  // The member's label, then " in " and its owner, as in "A::f(double) in A", or "false" when
  // nothing is found.
  const char *expected;
};

/** A model with members to find and the pages, groups, sections, examples, directories and
 *  files that links name. */
class RefResolve : public ResolveTest
{
protected:
  // The members m and w are already built when this body runs, so it can add to the model at once.
  // The tables below rely on the exact set of names here: a new member or class may change which
  // scope answers first.
  RefResolve()
  {
    ClassDef *a = w.cls("A");
    // The order of the two overloads counts: a reference "f()" with an empty list takes any
    // overload and is expected to give f(int), the first one added.
    w.member(a, "f", "(int)");
    w.member(a, "f", "(double)");
    // The "::" inside this name belongs to the conversion type. Splitting the name there would
    // look for T in a scope "operator N" and miss the member.
    w.member(a, "operator N::T", "()");
    w.member(a, "operator()", "(int) const");
    w.member(a, "operator==", "(const A &o)");
    m.member(a, MemberType_Function, "void", "undoc", "()"); // no documentation: no page
    // A related member belongs to A's documentation but is found without naming A: "rel" asked
    // from the empty scope gives A::rel().
    w.member(a, "rel", "()")->makeRelated();
    w.member(w.cls("A::B"), "f", "(int)");
    // without the repeated part dropped, "B::f" seen from A::B would find this one first
    w.member(w.cls("A::B::B"), "f", "(int)");
    // Neither A::B nor A::B::B has an h, so "B::h" asked from A::B has to move outward until it
    // reaches this global B.
    w.member(w.cls("B"), "h", "()");

    // Both directions of the inheritance are entered by hand, the base in Derived and the subclass
    // in Base. "inherited" exists in Base alone, while "own" exists in both, which shows that the
    // nearer class wins.
    ClassDef *base = w.cls("Base");
    ClassDef *derived = w.cls("Derived");
    derived->insertBaseClass(base, "Base", Public, Normal);
    base->insertSubClass(derived, Public, Normal);
    w.member(base, "inherited", "()");
    w.member(base, "own", "()");
    w.member(derived, "own", "()");

    // There is no class Foo<int> in the model, so "Foo<int>::bar" can be answered only by dropping
    // the template arguments and looking in Foo.
    w.member(w.cls("Foo"), "bar", "()");
    // The key of a protocol ends in "-p", but text names it without: "MyProto" has to lead to
    // "MyProto-p".
    w.cls("MyProto-p", ClassDef::Protocol);

    // An all lower-case name, so in running text it counts as an ordinary word; in a see-also
    // block it is a reference.
    w.member(nullptr, "value", "()");
    // N has no x of its own. "N::x" therefore falls back to this global when scopes are not
    // checked, and gives "false" when they are.
    w.member(nullptr, "x", "", MemberType_Variable, "int");
    NamespaceDef *n = w.ns("N");
    w.member(n, "y", "", MemberType_Variable, "int");
    m.member(n, MemberType_Variable, "int", "undocNs"); // no documentation: no page
    // The namespace name holds a dot that is not a scope separator. Were it replaced by "::" as in
    // "A.f", the name would no longer match.
    w.member(w.ns("anonymous_namespace{file.cpp}"), "x", "", MemberType_Variable, "int");
    // enums of a namespace and of a class, their enumerators named through them
    MemberDef *level = w.member(n, "Level", "", MemberType_Enumeration, "");
    MemberDef *verbose = w.member(n, "Verbose", "", MemberType_EnumValue, "");
    // The enumerator is a member of N itself, hence its label N::Verbose. The two calls tie it and
    // its enum together in both directions, which lets "N::Level::Verbose" find it too.
    verbose->setEnumScope(level);
    level->insertEnumField(verbose);
    // The same arrangement inside a class. Fast belongs to Mode, so "Level::Fast" asked from N
    // must give "false".
    MemberDef *mode = w.member(a, "Mode", "", MemberType_Enumeration, "");
    MemberDef *fast = w.member(a, "Fast", "", MemberType_EnumValue, "");
    fast->setEnumScope(mode);
    mode->insertEnumField(fast);

    // pages, groups, sections, examples, directories and input files
    Quorvex::pageSDict = new PageSDict(17);
    // With auto-delete on, the dictionary owns what is appended. The pages, groups and directories
    // below are created with new and go away with their dictionary in the destructor.
    Quorvex::pageSDict->setAutoDelete(true);
    Quorvex::groupSDict = new GroupSDict(17);
    Quorvex::groupSDict->setAutoDelete(true);
    Quorvex::exampleSDict = new PageSDict(17);
    Quorvex::exampleSDict->setAutoDelete(true);
    Quorvex::directories = new DirSDict(17);
    Quorvex::directories->setAutoDelete(true);
    Quorvex::sectionDict = std::make_unique<SectionDict>(17);
    Quorvex::sectionDict->setAutoDelete(true);
    // No auto-delete here: the one entry is owned by m_util, and deleting it from the dictionary
    // as well would free it twice.
    Quorvex::inputNameDict = new FileNameDict(17);
    // The cache is reached through a free function and outlives a fixture. Clearing it keeps
    // entries of one test's files from answering in the next.
    findFileDefCache().clear();

    // The label given here is what labelOf returns later, so the expected strings can say "group
    // grp" for an object that is not a class or member.
    GroupDef *grp = w.label(new GroupDef("g.qvx", 1, "grp", "The group"), "group grp");
    grp->setDocumentation("A group.", "g.qvx", 1);
    Quorvex::groupSDict->append("grp", grp);
    auto *inGroup = w.label(new PageDef("p.qvx", 1, "intro", "Text.", "Intro"), "page intro");
    // Being in a group changes the link's target: "intro" leads to the group with the page as
    // anchor, "group grp#intro", whereas "plain" leads to its own page.
    inGroup->makePartOfGroup(grp);
    Quorvex::pageSDict->append("intro", inGroup);
    // The page's name is entered as a section label too, with the page as its definition, so
    // "intro" can be found in two dictionaries.
    section("intro", inGroup);
    Quorvex::pageSDict->append(
        "plain", w.label(new PageDef("p.qvx", 1, "plain", "Text.", "Plain"), "page plain"));
    // The section's definition is class A, so the link "sec1" gives A as the context and the label
    // as the anchor: "A#sec1".
    section("sec1", a);
    Quorvex::exampleSDict->append(
        "ex.cpp", w.label(new PageDef("ex.cpp", 1, "ex.cpp", "", ""), "example ex.cpp"));
    // The key ends in a slash while the link in the test is written "/abs/dir", so the lookup has
    // to cope with the missing slash.
    Quorvex::directories->append("/abs/dir/", w.label(new DirDef("/abs/dir/"), "dir /abs/dir/"));

    // Kept by the fixture because inputNameDict holds a bare pointer to it. It has to live until
    // that dictionary is gone.
    m_util = std::make_unique<FileName>("util.h", "util.h");
    auto *util = w.label(new FileDef("/src/", "util.h"), "file util.h");
    util->setDocumentation("Helpers.", "util.h", 1);
    m_util->append(util);
    Quorvex::inputNameDict->append("util.h", m_util.get());
  }
  // The body runs before m and w are destroyed, so the dictionaries go while the model they point
  // into still exists. Each global pointer is set back to null, since a stale one would be visible
  // to the next test.
  ~RefResolve() override
  {
    findFileDefCache().clear();
    // The dictionary goes before m_util, whose FileName it points to.
    delete Quorvex::inputNameDict;
    Quorvex::inputNameDict = nullptr;
    m_util.reset();
    Quorvex::sectionDict.reset();
    // Pointers to the globals are looped over, not their values, so that each global can be both
    // deleted and set to null.
    for (auto **d : {&Quorvex::pageSDict, &Quorvex::exampleSDict})
    {
      delete *d;
      *d = nullptr;
    }
    delete Quorvex::groupSDict;
    Quorvex::groupSDict = nullptr;
    delete Quorvex::directories;
    Quorvex::directories = nullptr;
  }

  // Enters a section label whose links lead to d. The dictionary takes over the SectionInfo, as
  // its auto-delete is on, while d stays owned by whoever made it.
  void section(const char *label, Definition *d)
  {
    auto *si = new SectionInfo("p.qvx", label, "Title", SectionInfo::Section, 1);
    si->definition = d;
    Quorvex::sectionDict->append(label, si);
  }

  /** What getDefs answers: the member's name and where it lives, or "false". */
  std::string defs(const char *scope, const char *name, const char *args,
                   bool forceEmptyScope = false)
  {
    // The outputs start as null so that the check after a failed lookup can tell whether getDefs
    // wrote to one of them.
    MemberDef *md = nullptr;
    ClassDef *cd = nullptr;
    FileDef *fd = nullptr;
    NamespaceDef *nd = nullptr;
    GroupDef *gd = nullptr;
    bool found = getDefs(scope, name, args, md, cd, fd, nd, gd, forceEmptyScope);
    if (!found)
    {
      // A failed lookup must leave no output behind, as a caller could take a leftover pointer for
      // an answer.
      EXPECT_TRUE(md == nullptr && cd == nullptr && fd == nullptr && nd == nullptr && gd == nullptr)
          << "outputs left set";
      return "false";
    }
    // The class is asked first, then the namespace, the file and the group, so a member with more
    // than one owner set is reported under the first of these. A::f(int) gives " in A", the global
    // x gives " in file f.h".
    std::string where = cd   ? " in " + w.labelOf(cd)
                        : nd ? " in " + w.labelOf(nd)
                        : fd ? " in file " + str(fd->name())
                        : gd ? " in " + w.labelOf(gd)
                             : "";
    return w.labelOf(md) + where;
  }

  /** What resolveRef answers: the context, marked when it is also the member; or "false". */
  std::string ref(const char *scope, const char *name, bool inSeeBlock, bool checkScope = false)
  {
    // Both outputs start as null for the same reason as in defs: a failed reference must not leave
    // half an answer.
    Definition *ctx = nullptr;
    MemberDef *md = nullptr;
    if (!resolveRef(scope, name, inSeeBlock, &ctx, &md, true, nullptr, checkScope))
    {
      EXPECT_TRUE(ctx == nullptr && md == nullptr) << "outputs left set";
      return "false";
    }
    // For a member the context is the member itself, so "A#f" gives "A::f(int) (member)". For a
    // class or namespace md is not the context and the bare label is returned.
    return w.labelOf(ctx) + (md && md == ctx ? " (member)" : "");
  }

  /** Checks each case's getDefs answer, both before and while the output phase keeps its
   *  index of members by class; \a more runs extra checks in each of the two states. */
  template <size_t N>
  void expectDefs(const DefsCase (&cases)[N], const std::function<void()> &more = {})
  {
    // The state without the index comes first, so its answers cannot depend on anything the index
    // has gathered.
    for (bool settled : {false, true})
    {
      SCOPED_TRACE(settled ? "settled" : "not settled");
      // Declared outside the if so that it lives to the end of the round, including the call of
      // more. It is destroyed before the next round starts.
      std::unique_ptr<SettledMemberLookups> lookups;
      if (settled) lookups = std::make_unique<SettledMemberLookups>();
      for (const DefsCase &c : cases)
      {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(defs(c.scope, c.name, c.args), c.expected);
      }
      if (more) more();
    }
  }

  /** What resolveLink answers: the context and the anchor; or "false". */
  std::string link(const char *scope, const char *target)
  {
    // The anchor is added behind a "#" only when there is one: "sec1" gives "A#sec1", "plain"
    // gives just "page plain".
    Definition *ctx = nullptr;
    QCString anchor;
    if (!resolveLink(scope, target, false, &ctx, anchor)) return "false";
    return w.labelOf(ctx) + (anchor.isEmpty() ? "" : "#" + str(anchor));
  }

  // The order of these members matters: w is built from m and so has to come after it, and is
  // destroyed before it.
  HandModel m;
  RefWorld w{m};
  std::unique_ptr<FileName> m_util;
};

// Covers the search order of getDefs: the scope itself, its bases, then outer scopes, and the
// choice among overloads.
TEST_F(RefResolve, GetDefsFindsMembersFromTheirScopes)
{
  // For "B::f" from A::B, the B that ends the scope and begins the name is counted once, which
  // gives A::B::f. For "N\M" there is no M, so the search moves out to N and finds y there. The
  // rows giving "false" matter as much: they show that a miss does not slip through to some other
  // member.
  const DefsCase cases[] = {
      {"repeated scope part", "A::B", "B::f", nullptr, "A::B::f(int) in A::B"},
      {"then the outer class of that name", "A::B", "B::h", nullptr, "B::h() in B"},
      {"conversion operator kept whole", "A", "operator N::T", nullptr, "A::operator N::T() in A"},
      {"base-class member from a derived class", "Derived", "inherited", nullptr,
       "Base::inherited() in Base"},
      {"own member before the base's", "Derived", "own", nullptr, "Derived::own() in Derived"},
      {"arguments pick the overload", "A", "f", "(double)", "A::f(double) in A"},
      {"no overload fits", "A", "f", "(char *)", "false"},
      {"qualified from the global scope", "", "A::f", "(int)", "A::f(int) in A"},
      {"related member without a scope", "", "rel", nullptr, "A::rel() in A"},
      {"namespace member", "N", "y", nullptr, "N::y in N"},
      {"namespace member, qualified", "", "N::y", nullptr, "N::y in N"},
      {"global from a class", "A", "x", nullptr, "x in file f.h"},
      {"unknown", "A", "nothing", nullptr, "false"},
      {"empty name", "A", "", nullptr, "false"},
      {"an undocumented class member", "A", "undoc", nullptr, "false"},
      {"an undocumented namespace member", "N", "undocNs", nullptr, "false"},
      {"backslash scopes", "N\\M", "y", nullptr, "N::y in N"},
  };
  // a forced empty scope skips the class members of the scope
  expectDefs(cases, [this] { EXPECT_EQ(defs("A", "f", "(int)", true), "false"); });
}

// Java and C# links name parameter types erased: "Supplier" for "Supplier<String>". Such a
// link finds the member when no overload matches exactly; C++ links stay exact.
TEST_F(RefResolve, JavaLinksNameParameterisedTypesErased)
{
  // The language is set on each member because the looser matching depends on it. A member without
  // it, such as cpp::V::g below, is matched exactly.
  auto java = [&](Definition *scope, const char *name, const char *args)
  {
    MemberDef *md = w.member(scope, name, args);
    md->setLanguage(SrcLangExt_Java);
    return md;
  };
  w.ns("p");
  w.ns("cpp");
  ClassDef *a = w.cls("p::A");
  // These four members write the same parameter type with a type argument, a wildcard, a type
  // variable and none at all. The link "(Supplier)" has to fit each of them.
  java(a, "plain", "(Supplier<String> s)");
  java(a, "wild", "(Supplier<? extends String> s)");
  java(a, "gen", "(Supplier<T> s)");
  java(a, "raw", "(Supplier s)");
  ClassDef *c = w.cls("p::Collectors");
  // The three overloads differ in their number of parameters. Commas inside angle brackets do not
  // count: "Function<? super T, ? extends K>" is one parameter, so "(Function, Collector)" has two
  // and picks the second overload.
  java(c, "groupingBy", "(Function<? super T, ? extends K> classifier)");
  java(c, "groupingBy",
       "(Function<? super T, ? extends K> classifier, Collector<? super T, A, D> downstream)");
  java(c, "groupingBy",
       "(Function<? super T, ? extends K> classifier, "
       "Supplier<M> mapFactory, Collector<? super T, A, D> downstream)");
  // the erased match comes first in the list, the exact one second
  java(c, "pick", "(List<String> a)");
  java(c, "pick", "(List a)");
  // Both lists erase to "(Map)", so a link cannot tell them apart and the first one added is the
  // answer.
  java(c, "twice", "(Map<K, V> m)");
  java(c, "twice", "(Map<V, K> m)");
  // Added without the java helper, so "(std::vector)" must not match it; the link has to write
  // "(std::vector<int>)".
  w.member(w.cls("cpp::V"), "g", "(std::vector<int> v)");
  // a class with type parameters as the Java scanner stores them: "E", "N extends Number"
  ClassDef *lc = w.cls("p::L");
  ArgumentList lParams;
  // The text is split at its last part: "N extends" is stored as the type and "Number" as the
  // name, so the bound has to be read from the name. For C the erasure is the first bound without
  // its arguments, which turns "Comparable<? super C> & Runnable" into "Comparable".
  for (auto [type, name] : {std::pair{"E", ""}, {"N extends", "Number"},
                            {"C extends", "Comparable<? super C> & Runnable"}})
  {
    auto a = std::make_unique<Argument>();
    a->type = type;
    a->name = name;
    lParams.append(std::move(a));
  }
  lc->setTemplateArguments(&lParams);
  // E has no bound, so in a link it may be written as Object, and E[] in toArray as Object[]. The
  // plain "(E)" still works.
  java(lc, "add", "(E e)");
  java(lc, "set", "(int index, E element)");
  java(lc, "toArray", "(E[] a)");
  java(lc, "sum", "(N n)");
  java(lc, "cmp", "(C c)");
  java(lc, "take", "(final String text)");
  java(lc, "mark", "(@NonNull String s)");
  // The annotation has parentheses of its own, which must go with it. "final @Size(max = 2) String
  // s, E... more" comes down to String and Object....
  java(lc, "note", "(final @Size(max = 2) String s, E... more)");
  // The second put erases to "(Object)" as well. A link that writes Object has to reach the member
  // whose declaration says Object.
  java(lc, "put", "(Object o)");
  java(lc, "put", "(E e)");
  // E.Inner begins with the name of a type parameter but is a different type, so it must not turn
  // into Object.Inner.
  java(lc, "elem", "(E.Inner e)");
  // A link may write varargs as an array: "char[]" fits "char...". The element type still counts,
  // so "int[]" does not.
  java(lc, "join", "(String s, char... chars)");
  // "(Map)" fits because the declared type's last part after a dot is Map. "(apMap)" must fail, so
  // a comparison of mere endings is not enough. The nested brackets in "Class<?>>" have to be
  // matched in pairs as well.
  java(lc, "getObject", "(java.util.Map<String, Class<?>> map)");
  // Makes Fn a real nested class of L, so that the parameter "final Fn<A, B>" can be resolved as a
  // type and not just compared as text.
  w.cls("p::L::Fn");
  java(lc, "apply", "(final Fn<A, B> f)");
  java(lc, "insert", "(int a, int... b)");
  // The declaration says String and the link below says java.lang.String, the reverse of the Map
  // case.
  java(lc, "setName", "(String name)");

  // Most rows ask for an erased type. The "false" rows mark the limits: type arguments that are
  // written must agree, so "(Supplier<Integer>)" does not fit Supplier<String>, and a bounded
  // parameter is not Object.
  const DefsCase cases[] = {
      {"type argument", "p::A", "plain", "(Supplier)", "p::A::plain(Supplier<String> s) in p::A"},
      {"wildcard", "p::A", "wild", "(Supplier)",
       "p::A::wild(Supplier<? extends String> s) in p::A"},
      {"the method's own type parameter", "p::A", "gen", "(Supplier)",
       "p::A::gen(Supplier<T> s) in p::A"},
      {"raw type", "p::A", "raw", "(Supplier)", "p::A::raw(Supplier s) in p::A"},
      {"another type", "p::A", "plain", "(Function)", "false"},
      {"type arguments written that differ", "p::A", "plain", "(Supplier<Integer>)", "false"},
      {"two parameters pick the overload", "p::Collectors", "groupingBy", "(Function, Collector)",
       "p::Collectors::groupingBy(Function<? super T, ? extends K> classifier, Collector<? super "
       "T, A, D> downstream) in p::Collectors"},
      {"three parameters", "p::Collectors", "groupingBy", "(Function, Supplier, Collector)",
       "p::Collectors::groupingBy(Function<? super T, ? extends K> classifier, Supplier<M> "
       "mapFactory, Collector<? super T, A, D> downstream) in p::Collectors"},
      {"an exact match wins", "p::Collectors", "pick", "(List)",
       "p::Collectors::pick(List a) in "
       "p::Collectors"},
      {"an exact match with arguments", "p::Collectors", "pick", "(List<String>)",
       "p::Collectors::pick(List<String> a) in p::Collectors"},
      {"two equal matches: the first", "p::Collectors", "twice", "(Map)",
       "p::Collectors::twice(Map<K, V> m) in p::Collectors"},
      {"Object for the class's E", "p::L", "add", "(Object)", "p::L::add(E e) in p::L"},
      {"beside another parameter", "p::L", "set", "(int, Object)",
       "p::L::set(int index, E element) in p::L"},
      {"Object[] for E[]", "p::L", "toArray", "(Object[])", "p::L::toArray(E[] a) in p::L"},
      {"the bound for a bounded parameter", "p::L", "sum", "(Number)", "p::L::sum(N n) in p::L"},
      {"not Object for a bounded one", "p::L", "sum", "(Object)", "false"},
      {"the first bound without its arguments", "p::L", "cmp", "(Comparable)",
       "p::L::cmp(C c) in p::L"},
      {"final is no part of the type", "p::L", "take", "(String)",
       "p::L::take(final String text) in p::L"},
      {"nor an annotation", "p::L", "mark", "(String)", "p::L::mark(@NonNull String s) in p::L"},
      {"both, with varargs of E", "p::L", "note", "(String, Object...)",
       "p::L::note(final @Size(max = 2) String s, E... more) in p::L"},
      {"the parameter by its own name still", "p::L", "add", "(E)", "p::L::add(E e) in p::L"},
      {"an exact Object wins over the erased E", "p::L", "put", "(Object)",
       "p::L::put(Object o) in p::L"},
      {"a member type of a parameter is no parameter", "p::L", "elem", "(Object.Inner)",
       "false"},
      {"an array for varargs", "p::L", "join", "(String, char[])",
       "p::L::join(String s, char... chars) in p::L"},
      {"varargs as declared", "p::L", "insert", "(int, int...)",
       "p::L::insert(int a, int... b) in p::L"},
      {"not an array of another type", "p::L", "join", "(String, int[])", "false"},
      {"a raw type of another package, unqualified", "p::L", "getObject", "(Map)",
       "p::L::getObject(java.util.Map<String, Class<?>> map) in p::L"},
      {"not another name ending the same", "p::L", "getObject", "(apMap)", "false"},
      {"a nested generic type after final", "p::L", "apply", "(Fn)",
       "p::L::apply(final Fn<A, B> f) in p::L"},
      {"C++ stays exact", "cpp::V", "g", "(std::vector)", "false"},
      {"C++ exact", "cpp::V", "g", "(std::vector<int>)", "cpp::V::g(std::vector<int> v) in cpp::V"},
  };
  expectDefs(cases);
  // a link written in the class finds them as its comment would
  std::string l = link("p::A", "#gen(Supplier)");
  // The member's own anchor follows the "#" and is cut off. When there is no "#", find returns
  // npos and substr keeps the whole string, so a failed link still shows as "false".
  EXPECT_EQ(l.substr(0, l.find('#')), "p::A::gen(Supplier<T> s)");
  // as written in a comment: a qualified raw type, and the dots of varargs kept
  l = link("p::L", "#getObject(java.util.Map)");
  EXPECT_EQ(l.substr(0, l.find('#')), "p::L::getObject(java.util.Map<String, Class<?>> map)");
  l = link("p::L", "#insert(int, int...)");
  EXPECT_EQ(l.substr(0, l.find('#')), "p::L::insert(int a, int... b)");
  // a type the declaration names through its imports, the link by its full name
  l = link("p::L", "#setName(java.lang.String)");
  EXPECT_EQ(l.substr(0, l.find('#')), "p::L::setName(String name)");
}

// A Java parameter of a nested type is linked as javadoc reads such links: with or without
// its outer types and package, and without its type arguments, whether or not the declaring
// file imports anything; an exact match still wins over such a spelling.
TEST_F(RefResolve, JavaLinkArgumentsNameNestedTypes)
{
  w.ns("p");
  w.ns("q");
  // No link below names this class. It is there to be imported, so that I.java has an import that
  // should make no difference.
  w.cls("q::Other");
  FileDef *bare = m.file("/src/p/", "O.java");
  FileDef *importing = m.file("/src/p/", "I.java");
  for (FileDef *fd : {bare, importing})
    fd->setLanguage(SrcLangExt_Java);
  importing->addUsingDeclaration(Quorvex::classSDict->find("q::Other"));
  // Besides the language, the member gets its declaring file, since a parameter type is read with
  // that file's imports in view.
  auto java = [&](Definition *scope, const char *name, const char *args, FileDef *fd)
  {
    MemberDef *md = w.member(scope, name, args);
    md->setLanguage(SrcLangExt_Java);
    md->setFileDef(fd);
    return md;
  };
  for (auto [cls, fd] : {std::pair{"p::O", bare}, {"p::I", importing}})
  {
    ClassDef *cd = w.cls(cls);
    w.cls((std::string(cls) + "::Category").c_str());
    // cls + 3 steps over "p::", so "p::O" yields the list "(O.Category c)". This member names the
    // type with its outer class, while pick below uses the plain name.
    std::string own = std::string("(") + (cls + 3) + ".Category c)";
    java(cd, "get", own.c_str(), fd);
    // Shares its name with the overload that takes a Category. "#get()" has to pick this one,
    // although elsewhere an empty list may take any overload.
    java(cd, "get", "()", fd);
    java(cd, "pick", "(Category c)", fd);
    // Same first parameter as the overload before it, so the count decides: "(I.Category, int)"
    // needs two.
    java(cd, "pick", "(Category c, int n)", fd);
  }
  // a generic outer type's nested type, declared with the outer type and its arguments
  ClassDef *resp = w.cls("p::Resp");
  ArgumentList respParams;
  auto t = std::make_unique<Argument>();
  t->type = "T";
  respParams.append(std::move(t));
  resp->setTemplateArguments(&respParams);
  // Resp and its nested Handler both have the type parameter T. The members below write the
  // arguments after the nested name, as "Resp.Handler<T>", and links leave them out.
  w.cls("p::Resp::Handler")->setTemplateArguments(&respParams);
  ClassDef *client = w.cls("p::Client");
  // The one declared type "Resp.Handler<T>" is linked as Handler, Resp.Handler and p.Resp.Handler.
  // "andler" must fail, as a name has to match from a dot or from its start.
  java(client, "send", "(Req r, Resp.Handler<T> h)", importing);
  java(client, "sendAsync", "(Req r, Resp.Handler<T> h, int n)", importing);
  // Gives the link's "p.Req" a class to name; the declarations write plain "Req".
  w.cls("p::Req");
  // The nested type is written through the class that declares the member, and its two type
  // arguments contain a comma that does not separate parameters.
  java(w.cls("p::Map"), "put", "(Map.Entry<K, V> e)", bare);
  w.cls("p::Map::Entry");

  // All targets begin with "#" for a member of the scope itself, or name the class first, as
  // "O#get(...)" does from p::Client.
  struct Case
  {
    const char *what, *scope, *target, *expected;
  } cases[] = {
      {"with its outer type", "p::O", "#get(O.Category)", "p::O::get(O.Category c)"},
      {"with its package", "p::O", "#get(p.O.Category)", "p::O::get(O.Category c)"},
      {"without its outer type", "p::O", "#get(Category)", "p::O::get(O.Category c)"},
      {"from another class", "p::Client", "O#get(O.Category)", "p::O::get(O.Category c)"},
      {"a file with an import: with its outer type", "p::I", "#get(I.Category)",
       "p::I::get(I.Category c)"},
      {"with its package", "p::I", "#get(p.I.Category)", "p::I::get(I.Category c)"},
      {"without its outer type", "p::I", "#get(Category)", "p::I::get(I.Category c)"},
      {"from another class", "p::Client", "I#get(I.Category)", "p::I::get(I.Category c)"},
      {"the empty overload stays itself", "p::I", "#get()", "p::I::get()"},
      {"a declared plain name, linked with its outer type", "p::O", "#pick(O.Category)",
       "p::O::pick(Category c)"},
      {"the overload with more parameters", "p::I", "#pick(I.Category, int)",
       "p::I::pick(Category c, int n)"},
      {"a generic outer type: the nested name alone", "p::Client", "#send(Req, Handler)",
       "p::Client::send(Req r, Resp.Handler<T> h)"},
      {"with its outer type", "p::Client", "#send(Req, Resp.Handler)",
       "p::Client::send(Req r, Resp.Handler<T> h)"},
      {"with its package", "p::Client", "#send(p.Req, p.Resp.Handler)",
       "p::Client::send(Req r, Resp.Handler<T> h)"},
      {"the next overload by its count", "p::Client", "#sendAsync(Req, Handler, int)",
       "p::Client::sendAsync(Req r, Resp.Handler<T> h, int n)"},
      {"a generic nested type of another package's name", "p::Map", "#put(Map.Entry)",
       "p::Map::put(Map.Entry<K, V> e)"},
      {"another outer type is another type", "p::O", "#get(I.Category)", "false"},
      {"a name that only ends the same", "p::Client", "#send(Req, andler)", "false"},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.what);
    std::string l = link(c.scope, c.target);
    // The anchor is cut off, so a row expects just the member's label. The link is added to the
    // failure message because several rows share their description.
    EXPECT_EQ(l.substr(0, l.find('#')), c.expected) << c.target;
  }
}

// A Java file's single-type imports, and a C# file's using directives, take part in its links
// as in its declarations: the first part of a link names the imported class, also a nested
// one, and what follows is looked up in it. Another language's file, or a name the file does
// not import, gives nothing.
TEST_F(RefResolve, JavaLinksSeeTheImportsOfTheirFile)
{
  w.ns("p");
  w.ns("q");
  ClassDef *outer = w.cls("p::Outer");
  ClassDef *inner = w.cls("p::Outer::Inner");
  w.member(inner, "run", "()")->setLanguage(SrcLangExt_Java);
  // Every link below is asked from this class. It is in q, where there is no Outer or Inner, so
  // these names can be reached only through the file's imports.
  w.cls("q::User");
  w.ns("r");
  // A second Outer, which makes the name ambiguous for a file that imports both p and r on demand.
  w.cls("r::Outer");
  // Each of these files holds one form of import, so a row can tell which form gave the answer.
  FileDef *onDemand = m.file("/src/q/", "OnDemand.java");
  FileDef *nestedOnDemand = m.file("/src/q/", "Nested.java");
  FileDef *twoOnDemand = m.file("/src/q/", "Two.java");
  FileDef *singleAndOnDemand = m.file("/src/q/", "Both.java");
  for (FileDef *fd : {onDemand, nestedOnDemand, twoOnDemand, singleAndOnDemand})
    fd->setLanguage(SrcLangExt_Java);
  // An import of a whole package is entered as a using directive. An import of a class's member
  // types goes through addImportedClassScope, and a single class through addUsingDeclaration.
  onDemand->addUsingDirective(Quorvex::namespaceSDict->find("p"));
  nestedOnDemand->addImportedClassScope(outer);
  twoOnDemand->addUsingDirective(Quorvex::namespaceSDict->find("p"));
  // Now p::Outer and r::Outer are equally near. The link is expected to give "false" and not
  // whichever package was added first.
  twoOnDemand->addUsingDirective(Quorvex::namespaceSDict->find("r"));
  singleAndOnDemand->addUsingDirective(Quorvex::namespaceSDict->find("r"));
  // The directive alone would give r::Outer. The declaration names p::Outer directly and has to
  // win.
  singleAndOnDemand->addUsingDeclaration(outer);
  FileDef *csFile = m.file("/src/q/", "User.cs");
  csFile->setLanguage(SrcLangExt_CSharp);
  csFile->addUsingDirective(Quorvex::namespaceSDict->find("p"));
  FileDef *javaFile = m.file("/src/q/", "User.java");
  FileDef *cppFile = m.file("/src/q/", "user.h");
  javaFile->setLanguage(SrcLangExt_Java); // as the extension map makes it in a run
  cppFile->setLanguage(SrcLangExt_Cpp);
  // The C++ file gets the same declarations as the Java file, so the language is the only thing
  // that can make "Inner" fail there.
  for (FileDef *fd : {javaFile, cppFile})
  {
    fd->addUsingDeclaration(inner);
    fd->addUsingDeclaration(outer);
  }
  struct Case
  {
    const char *what;
    // The file whose imports are used; null stands for text without a file, where "Inner" cannot
    // be found.
    FileDef *file;
    const char *target;
    const char *expected;
  } cases[] = {
      {"an imported nested class", javaFile, "Inner", "p::Outer::Inner"},
      {"an imported class", javaFile, "Outer", "p::Outer"},
      {"a member of an imported class", javaFile, "Inner#run()", "p::Outer::Inner::run()#"},
      {"a nested class through its imported outer class", javaFile, "Outer.Inner",
       "p::Outer::Inner"},
      {"a name not imported", javaFile, "Other", "false"},
      {"no file", nullptr, "Inner", "false"},
      {"a C++ file", cppFile, "Inner", "false"},
      {"a class of a package imported on demand", onDemand, "Outer", "p::Outer"},
      {"its member", onDemand, "Outer.Inner#run()", "p::Outer::Inner::run()#"},
      {"a member type of a class imported on demand", nestedOnDemand, "Inner",
       "p::Outer::Inner"},
      {"and its member", nestedOnDemand, "Inner#run()", "p::Outer::Inner::run()#"},
      {"a name two imports on demand hold", twoOnDemand, "Outer", "false"},
      {"a single-type import wins over one on demand", singleAndOnDemand, "Outer", "p::Outer"},
      {"a class of a namespace a C# file uses", csFile, "Outer", "p::Outer"},
      {"a nested class through it", csFile, "Outer.Inner", "p::Outer::Inner"},
      {"and its member", csFile, "Outer.Inner.run", "p::Outer::Inner::run()#"},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.what);
    Definition *ctx = nullptr;
    QCString anchor;
    // The "#" added to the label marks an answer that is a member. It does not stand for the
    // anchor here, which this test leaves unchecked.
    std::string got = "false";
    if (resolveLink("q::User", c.target, false, &ctx, anchor, c.file))
      got = w.labelOf(ctx) + (ctx->definitionType() == Definition::TypeMember ? "#" : "");
    EXPECT_EQ(got, c.expected);
  }
}

// A class's own full name links to it from its own text too, as from anywhere else.
TEST_F(RefResolve, AClassesOwnFullNameResolvesInItsOwnText)
{
  w.ns("p");
  w.ns("p::q");
  w.cls("p::q::A");
  w.cls("p::q::A::In");
  // Asked from the class itself, from its namespace and from the global scope. The first is the
  // special one: a bare "A" asked from A gives "false" in another test, but the full name has to
  // resolve.
  for (const char *scope : {"p::q::A", "p::q", ""})
  {
    SCOPED_TRACE(scope);
    EXPECT_EQ(link(scope, "p.q.A"), "p::q::A");
    EXPECT_EQ(link(scope, "p.q.A.In"), "p::q::A::In");
  }
  // The same for a nested class asked from its own scope.
  EXPECT_EQ(link("p::q::A::In", "p.q.A.In"), "p::q::A::In");
  // The parts "p.q" do exist, so finding a valid beginning must not be enough.
  EXPECT_EQ(link("p::q::A", "p.q.Nowhere"), "false");
}

TEST_F(RefResolve, SettledLookupsAnswerAcrossLoopingBases)
{
  // The index stays on for the whole test. P, Q and their members are added after the first
  // lookup, so it also has to notice a model that grows while it is alive.
  SettledMemberLookups lookups;
  EXPECT_EQ(defs("Derived", "inherited", nullptr), "Base::inherited() in Base");
  // bases that loop: the lookup still answers as the distance decides, without hanging
  ClassDef *p = w.cls("P");
  // Q is a base of P and P is a base of Q. A walk up the bases that did not remember where it had
  // been would never end; "looped" is one step away from P.
  ClassDef *q = w.cls("Q");
  p->insertBaseClass(q, "Q", Public, Normal);
  q->insertBaseClass(p, "P", Public, Normal);
  w.member(q, "looped", "()");
  EXPECT_EQ(defs("P", "looped", nullptr), "Q::looped() in Q");
}

// Takes a reference as it stands in text through every stage of resolveRef, from separators and
// argument lists to the fallbacks.
TEST_F(RefResolve, ResolveRefTurnsReferencesIntoDefinitions)
{
  struct Case
  {
    const char *what;
    const char *scope, *name;
    // checkScope decides what happens when the qualifying scope does not hold the name: "N::x"
    // falls back to the global x without it and fails with it.
    bool inSeeBlock, checkScope;
    // The same form as the ref helper returns, with " (member)" behind an answer that is a member
    // and not a class, namespace, group or file.
    const char *expected;
  } cases[] = {
      {"lower-case word outside a see-also block", "", "value", false, false, "false"},
      {"lower-case word inside one", "", "value", true, false, "value() (member)"},
      {"hash as scope separator", "", "A#f", false, false, "A::f(int) (member)"},
      {"dot as scope separator", "", "A.f", false, false, "A::f(int) (member)"},
      {"global hash reference", nullptr, "#value", false, false, "value() (member)"},
      {"anonymous namespace keeps its dots", "", "anonymous_namespace{file.cpp}::x", false, false,
       "anonymous_namespace{file.cpp}::x (member)"},
      {"argument list picks the overload", "A", "f(double)", false, false, "A::f(double) (member)"},
      {"empty list takes any overload", "A", "f()", false, false, "A::f(int) (member)"},
      {"specialisation falls back to the template", "", "Foo<int>::bar", false, false,
       "Foo::bar() (member)"},
      {"qualified name without a global", "", "N::x", false, true, "false"},
      {"global answers when scopes are not checked", "", "N::x", false, false, "x (member)"},
      {"the nearest class of that name", "A::B", "B", false, false, "A::B::B"},
      {"a class of an outer scope", "A::B::B", "A::B", false, false, "A::B"},
      {"a namespace", "A", "N", false, false, "N"},
      {"a protocol", "", "MyProto", false, false, "MyProto-p"},
      {"the scope itself", "A", "A", false, false, "false"},
      {"a group in a see-also block", "", "grp", true, false, "group grp"},
      {"a group elsewhere", "", "grp", false, false, "false"},
      {"a file name", "", "util.h", false, false, "file util.h"},
      {"an undocumented member", "A", "undoc()", false, false, "false"},
      {"unknown", "A", "Nowhere::thing", false, false, "false"},
      {"an enumerator under its enum", "", "N::Level::Verbose", false, false,
       "N::Verbose (member)"},
      {"the same with dots, from the enum's namespace", "N", "Level.Verbose", false, false,
       "N::Verbose (member)"},
      {"an enumerator of a class's enum", "A::B", "Mode::Fast", false, true, "A::Fast (member)"},
      {"an enum without that enumerator", "N", "Level::Fast", false, true, "false"},
      // an operator's name may end in parentheses of its own
      {"the call operator", "", "A::operator()", false, false, "A::operator()(int) const (member)"},
      {"the call operator from its class", "A", "operator()", false, false,
       "A::operator()(int) const (member)"},
      {"the call operator with its list", "", "A::operator()(int) const", false, false,
       "A::operator()(int) const (member)"},
      {"another operator", "", "A::operator==", false, false, "A::operator==(const A &o) (member)"},
      {"a name that only ends in operator", "", "A::cooperator()", false, false, "false"},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ref(c.scope, c.name, c.inSeeBlock, c.checkScope), c.expected);
  }
  // an enum of a namespace the text's file uses
  FileDef *user = m.file("/src/", "user.cs");
  Definition *ctx = nullptr;
  MemberDef *md = nullptr;
  // Level is found from N but not from A, and the file does not use N yet. Scopes are checked, so
  // no global can answer either.
  EXPECT_FALSE(resolveRef("A", "Level.Verbose", false, &ctx, &md, true, user, true));
  // The directive is the one change between the two calls, so it alone accounts for the second one
  // succeeding.
  user->addUsingDirective(Quorvex::namespaceSDict->find("N"));
  EXPECT_TRUE(resolveRef("A", "Level.Verbose", false, &ctx, &md, true, user, true));
  EXPECT_EQ(w.labelOf(md), "N::Verbose");
}

// The words of running text as the automatic links see them: first in the context, then
// globally. With the model settled the answers are remembered per context, word, see-also
// flag and file; they must be those of the uncached path, also for a word whose answer
// differs with the context or the see-also block. Every case is asked twice with the memo on,
// the second time from it.
TEST_F(RefResolve, RememberedAutolinksAnswerAsTheUncachedPath)
{
  // Rows come in groups that differ in one part of the key. The word "B" gives A::B::B from A::B
  // but the global B from the empty context, and "value" depends on the see-also flag. A memo that
  // left out one of these parts would return the wrong row's answer.
  struct Case
  {
    const char *context, *word;
    bool inSeeBlock;
    bool inFile;
  } cases[] = {
      {"", "value", false, false},
      {"", "value", true, false},
      {"A", "value", true, true},
      {"A::B", "B", false, false},
      {"", "B", false, false},
      {"A::B::B", "A::B", false, true},
      {"A", "f(double)", false, false},
      {"B", "f(double)", false, false},
      {"A", "N", false, false},
      {"", "MyProto", false, false},
      {"", "grp", true, false},
      {"", "grp", false, false},
      {"", "util.h", false, true},
      {"A", "A", false, false},
      {"", "Nowhere::thing", true, false},
      {"Derived", "inherited", true, false},
      {"Base", "own", true, false},
      {"Derived", "own", true, false},
  };
  // Used both with and without the memos, so the two paths are compared through exactly the same
  // call.
  auto answer = [&](const Case &c)
  {
    Definition *ctx = nullptr;
    MemberDef *md = nullptr;
    if (!resolveAutolink(c.context, c.word, c.inSeeBlock, c.inFile ? w.file() : nullptr, &ctx, &md))
      return std::string("false");
    return w.labelOf(ctx) + (md && md == ctx ? " (member)" : "");
  };
  // Has to be filled before memos is created below, or the remembered answers would be compared
  // with themselves.
  std::vector<std::string> uncached;
  for (const Case &c : cases)
    uncached.push_back(answer(c));
  // the uncached path is the two lookups of resolveRef
  EXPECT_EQ(uncached[0], "false");
  // A few plain answers are pinned down, as two paths that were wrong in the same way would still
  // agree. The indices count the rows from 0, so a row put in before row 17 shifts them: 16 is
  // "own" from Base, 17 is "own" from Derived.
  EXPECT_EQ(uncached[1], "value() (member)");
  EXPECT_EQ(uncached[3], "A::B::B");
  EXPECT_EQ(uncached[4], "B");
  EXPECT_EQ(uncached[8], "N");
  EXPECT_EQ(uncached[16], "Base::own() (member)");
  EXPECT_EQ(uncached[17], "Derived::own() (member)");
  SettledModelMemos memos;
  // The first round fills the memos and the second reads them. Each round runs through all rows,
  // so an entry has to survive the questions that follow it.
  for (int round = 0; round < 2; round++)
    for (size_t i = 0; i < std::size(cases); i++)
    {
      const Case &c = cases[i];
      SCOPED_TRACE(std::string(c.context) + " / " + c.word + (c.inSeeBlock ? " see" : "") +
                   " round " + std::to_string(round));
      EXPECT_EQ(answer(c), uncached[i]);
    }
}

// A capitalised bare word of running text that names nothing is turned down at once with the
// model settled; one that is the last part of a class, protocol or namespace name, or that a
// Java file's imports bring in, still takes the full path, from every scope. A class that
// comes into being while the memos live is seen too.
TEST_F(RefResolve, BareWordsAnswerAsTheUncachedPath)
{
  w.ns("p");
  w.cls("p::Outer");
  FileDef *javaFile = m.file("/src/q/", "User.java");
  javaFile->setLanguage(SrcLangExt_Java);
  // Brings in p::Outer for this file alone: "Outer" resolves with the file and gives "false"
  // without it.
  javaFile->addUsingDirective(Quorvex::namespaceSDict->find("p"));
  // The "q" context names nothing in this model; the file's import still has to answer from there.
  struct Case
  {
    const char *context, *word;
    FileDef *file;
  } cases[] = {
      {"A::B", "B", nullptr},      {"Derived", "Base", nullptr}, {"", "MyProto", nullptr},
      {"", "N", nullptr},          {"A", "Nothing", nullptr},    {"", "Outer", javaFile},
      {"q", "Outer", javaFile},    {"", "Outer", nullptr},       {"A", "B2", nullptr},
      {"A", "Late", nullptr},      {"", "The", javaFile},
  };
  auto answer = [&](const Case &c)
  {
    Definition *ctx = nullptr;
    MemberDef *md = nullptr;
    if (!resolveAutolink(c.context, c.word, false, c.file, &ctx, &md)) return std::string("false");
    return w.labelOf(ctx);
  };
  std::vector<std::string> uncached;
  for (const Case &c : cases)
    uncached.push_back(answer(c));
  // Sample answers from both kinds of row, words that resolve and words that do not, so that the
  // comparison below is not just "false" against "false".
  EXPECT_EQ(uncached[0], "A::B::B");
  EXPECT_EQ(uncached[1], "Base");
  EXPECT_EQ(uncached[4], "false");
  EXPECT_EQ(uncached[5], "p::Outer");
  EXPECT_EQ(uncached[7], "false");
  EXPECT_EQ(uncached[9], "false");
  {
    SettledModelMemos memos;
    for (size_t i = 0; i < std::size(cases); i++)
    {
      SCOPED_TRACE(std::string(cases[i].context) + " / " + cases[i].word);
      EXPECT_EQ(answer(cases[i]), uncached[i]);
    }
    // "Late" was turned down a moment ago, asked from A. It is now asked from the global scope, a
    // pair not yet remembered, so what must have changed is the knowledge of which names exist.
    w.cls("Late");
    EXPECT_EQ(answer({"", "Late", nullptr}), "Late");
  }
}

// Explicit links with the model settled answer as without, the anchor too, asked twice.
TEST_F(RefResolve, RememberedLinksAnswerAsTheUncachedPath)
{
  // One target of each kind: class, overload, unknown name, global function, enumerator, group,
  // protocol and a member of a base. "Nowhere" is at index 3, which the check below relies on.
  const char *targets[] = {"A", "A::f(double)", "A#f(int)", "Nowhere", "value()", "N::Verbose",
                           "grp", "MyProto", "Base::own"};
  auto answer = [&](const char *target)
  {
    Definition *ctx = nullptr;
    QCString anchor;
    if (!resolveLink("Derived", target, true, &ctx, anchor, w.file())) return std::string("false");
    // The "#" is always written, also before an empty anchor, so that an anchor lost by the memo
    // shows up as a difference.
    return w.labelOf(ctx) + " #" + anchor.str();
  };
  std::vector<std::string> uncached;
  for (const char *t : targets)
    uncached.push_back(answer(t));
  EXPECT_EQ(uncached[3], "false");
  // Created after the plain answers are complete; from here on the first round stores and the
  // second one reads back.
  SettledModelMemos memos;
  for (int round = 0; round < 2; round++)
    for (size_t i = 0; i < std::size(targets); i++)
    {
      SCOPED_TRACE(std::string(targets[i]) + " round " + std::to_string(round));
      EXPECT_EQ(answer(targets[i]), uncached[i]);
    }
}

// Looking a word up as an Objective-C protocol pays only when the run has one: with the model
// settled the classes are looked at once; before, the lookup is always made.
class RefResolveProtocols : public ResolveTest
{
};

// The other fixture's model always contains MyProto-p, so the case without protocols needs a model
// of its own.
TEST_F(RefResolveProtocols, LookupOnlyWhenTheRunHasProtocols)
{
  struct Case
  {
    const char *what;
    const char *protocol; // a protocol's key, or none
    bool settled;
    bool expected;
  } cases[] = {
      {"no protocol, model still growing", nullptr, false, true},
      {"no protocol, model settled", nullptr, true, false},
      {"a protocol, model settled", "Proto-p", true, true},
      {"a protocol, model still growing", "Proto-p", false, true},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.what);
    // A new model for each row keeps the protocol of one row out of the next.
    HandModel m;
    RefWorld w{m};
    w.cls("Plain");
    w.cls("Scoped::Name");
    if (c.protocol) w.cls(c.protocol, ClassDef::Protocol);
    // Declared after the model, so it is destroyed first and never outlives the definitions it may
    // refer to.
    std::unique_ptr<SettledModelMemos> memos;
    if (c.settled) memos = std::make_unique<SettledModelMemos>();
    EXPECT_EQ(runHasProtocols(), c.expected);
    EXPECT_EQ(runHasProtocols(), c.expected); // the second answer is the remembered one
    // another thread does not share the settled view
    bool elsewhere = false;
    // The settled state belongs to the thread that created the memos. The new thread sees none and
    // answers true, even in the row where this thread answers false. The join comes before
    // elsewhere is read, so there is no race on it.
    std::thread([&] { elsewhere = runHasProtocols(); }).join();
    EXPECT_TRUE(elsewhere);
  }
}

// Each name in the table fits a different dictionary filled by the fixture, so a kind of target
// that is left out fails its own row.
TEST_F(RefResolve, ResolveLinkTriesEachKindOfTarget)
{
  struct Case
  {
    const char *what;
    const char *target;
    const char *expected;
  } cases[] = {
      {"page in a group gives the group", "intro", "group grp#intro"},
      {"page of its own", "plain", "page plain"},
      {"section label with its anchor", "sec1", "A#sec1"},
      {"example", "ex.cpp", "example ex.cpp"},
      {"group", "grp", "group grp"},
      {"file name with a dot", "util.h", "file util.h"},
      {"class", "Foo", "Foo"},
      {"protocol", "MyProto", "MyProto-p"},
      {"namespace", "N", "N"},
      {"directory by absolute path", "/abs/dir", "dir /abs/dir/"},
      {"member through a reference", "A::f(double)", "A::f(double)#"},
      {"unknown", "nowhere", "false"},
      {"empty", "", "false"},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.what);
    std::string expected = c.expected;
    // A "#" at the end of an expected string stands for an anchor that is only known at run time.
    // The test for an empty string has to come first, since back() needs at least one character.
    if (!expected.empty() && expected.back() == '#')
    {
      // a member link carries the member's anchor
      MemberDef *md = nullptr;
      ClassDef *cd = nullptr;
      FileDef *fd = nullptr;
      NamespaceDef *nd = nullptr;
      GroupDef *gd = nullptr;
      // A fatal check, because md would be null after a failed lookup and is used on the next
      // line. The anchor it gives completes "A::f(double)#".
      ASSERT_TRUE(getDefs("A", "f", "(double)", md, cd, fd, nd, gd));
      expected += str(md->anchor());
    }
    EXPECT_EQ(link("", c.target), expected);
  }
}

// From A::B the scope "B" is tried as A::B::B first, and from A as A::B. A leading "::" skips the
// documentation scope, so "::B" from A gives the global B. Names with nothing usable in them, "",
// "::" and ":B", give "false".
TEST_F(RefResolve, ScopeDefsTryTheDocumentationScopeFromInsideOut)
{
  const struct
  {
    const char *docScope, *scope, *expected;
  } cases[] = {
      {"A::B", "B", "A::B::B"},      {"A", "B", "A::B"},           {"A", "::B", "B"},
      {"A::B", "::A::B", "A::B"},    {"", "MyProto", "MyProto-p"}, {"A", "N", "N"},
      {"A::B", "Nowhere", "false"},  {nullptr, "Foo", "Foo"},      {"A", "", "false"},
      {"A", "::", "false"},          {"A", ":B", "false"},
  };
  for (const auto &c : cases)
  {
    SCOPED_TRACE(std::string(c.docScope ? c.docScope : "(null)") + " / " + c.scope);
    // Reset for each row, so that a pointer from an earlier row cannot pass for this one's answer.
    ClassDef *cd = nullptr;
    NamespaceDef *nd = nullptr;
    bool found = getScopeDefs(c.docScope, c.scope, cd, nd);
    // "(none)" would show a lookup that claims success but sets neither output, which no row
    // expects.
    std::string got = !found ? "false" : cd ? w.labelOf(cd) : nd ? w.labelOf(nd) : "(none)";
    EXPECT_EQ(got, c.expected);
    // At most one of the two may be set, as a scope is either a class or a namespace.
    EXPECT_FALSE(cd && nd);
  }
}

// Works on text alone, so it needs no fixture or model. Digits and underscores count as not lower
// case: "value2" and "my_value" are false and so may be references even in running text.
TEST(RefResolveText, LowerCaseWords)
{
  struct Case
  {
    const char *text;
    bool lower;
  } cases[] = {{"value", true},   {"", true},          {"Value", false},
               {"value2", false}, {"my_value", false}, {"vAlue", false}};
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(isLowerCase(QCString(c.text)), c.lower);
  }
  // A null string is treated like the empty one in the table: it holds no character that could
  // break the rule.
  EXPECT_TRUE(isLowerCase(QCString()));
}

} // namespace
