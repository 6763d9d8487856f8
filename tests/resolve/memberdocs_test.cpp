/*
 * Checks how a documented entry is matched to a known member and what the member takes over from
 * it. The fixture offers two builders: fn() makes a function and registers it by name, and entry()
 * makes the parsed entry that documents it. Tests then call addMemberDocs with a member already
 * chosen, or findGlobalMember, which has to search the registered ones by name, namespace, file,
 * arguments and template parameters. Warnings count as results too, so many calls run inside
 * stderrOf(), which returns what was printed. Where members are registered in a loop, the name is
 * removed at the end of each pass to keep the passes apart.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "config.h"
#include "debug.h"
#include "language.h"
#include "memberdocs.h"
#include "message.h"
#include "resolve/entrytree.h"
#include "resolve/modelfixture.h"
#include "translator.h"
#include "util.h"

namespace
{

/** An argument list "(int x)" style: one argument per type given. */
std::unique_ptr<ArgumentList> args(std::initializer_list<const char *> types)
{
  auto al = std::make_unique<ArgumentList>();
  // Names run from 'a' in order, so two types give arguments a and b. An empty list of types gives
  // an empty argument list, not a null one.
  char nm = 'a';
  for (const char *t : types)
  {
    auto a = std::make_unique<Argument>();
    a->type = t;
    a->name = QCString(std::string(1, nm++).c_str());
    al->append(std::move(a));
  }
  return al;
}

class MemberDocs : public ResolveTest
{
protected:
  // The expected texts are English and some warnings are compared with their file and line prefix,
  // so the language and the warning format have to be set before any test body runs.
  void SetUp() override
  {
    setTranslator("English");
    initWarningFormat();
  }

  /** A file function \a name declared in \a fd (its definition file "<dir><name>"). */
  MemberDef *fn(const char *name, FileDef *fd, std::unique_ptr<ArgumentList> al, bool stat = false,
                const ArgumentList *tal = nullptr, const char *type = "void")
  {
    // The argument string is derived from the same list that is passed on, so the two cannot
    // disagree.
    QCString argStr = argListToString(al.get());
    auto *md = new MemberDef(fd->absFilePath(), 3, 1, type, name, argStr, nullptr, Public, Normal,
                             stat, Member, MemberType_Function, tal, al.get());
    md->setFileDef(fd);
    // Members with one name share a single MemberName, which is how overloads come to be
    // candidates of the same lookup. It is created on first use and found again afterwards.
    MemberName *mn = Quorvex::functionNameSDict->find(name);
    if (mn == nullptr)
    {
      mn = new MemberName(name);
      Quorvex::functionNameSDict->append(name, mn);
    }
    mn->append(md);
    return md;
  }

  /** A function entry named \a name in \a fd, further filled by \a fill. */
  EntryNav *entry(const char *name, FileDef *fd, const std::function<void(Entry &)> &fill = nullptr)
  {
    return tree.add(nullptr, Entry::FUNCTION_SEC, name, SrcLangExt_Cpp, fd,
                    [&](Entry &e)
                    {
                      // An entry without a file gets a made-up documentation file, so that a
                      // position is still available for warnings.
                      e.fileName = fd ? fd->absFilePath() : QCString("/p/doc.txt");
                      e.startLine = 7;
                      e.docFile = e.fileName;
                      e.docLine = 7;
                      // Runs after the defaults are set, so a test can override any of them.
                      if (fill) fill(e);
                    });
  }

  /** What \a f wrote to standard error; \a f reads as a run of its own. */
  static std::string stderrOf(const std::function<void()> &f)
  {
    // Forgetting comes before the capture, so a warning that an earlier call already gave can be
    // seen again in this one.
    forgetGivenWarnings();
    testing::internal::CaptureStderr();
    f();
    return testing::internal::GetCapturedStderr();
  }

  HandModel model;
  EntryTree tree;
};

TEST_F(MemberDocs, DocumentationTextsAndDefinition)
{
  FileDef *fd = model.file("/p/", "a.h");
  QCString overload = theTranslator->trOverloadText();
  struct Case
  {
    const char *what;
    bool overload;
    const char *doc;
    const char *decl;
    // A std::string because some expected texts are put together from the translator's sentence at
    // run time.
    std::string wantDoc;
    const char *wantDef;
  } cases[] = {
      {"overload without text is the sentence alone", true, "", "void f", str(overload), "void f"},
      {"overload with text", true, "More.", "void f", str(overload) + "<p>More.", "void f"},
      {"plain block, extern dropped", false, "Does f.", "extern void f", "Does f.", "void f"},
  };
  for (const Case &c : cases)
  {
    // Every case gets a new member, since documentation left by the previous case would otherwise
    // mix with that of the next.
    MemberDef *md = fn("f", fd, args({"int"}));
    EntryNav *nav = entry("f", fd,
                          [&](Entry &e)
                          {
                            e.doc = c.doc;
                            // Marks the entry as a prototype, which is why the documentation is
                            // expected not to count as that of the definition.
                            e.proto = true;
                          });
    addMemberDocs(nav, md, c.decl, nullptr, c.overload);
    EXPECT_EQ(str(md->documentation()), c.wantDoc) << c.what;
    EXPECT_EQ(str(md->definition()), c.wantDef) << c.what;
    EXPECT_FALSE(md->isDocsForDefinition()) << c.what;
  }
}

TEST_F(MemberDocs, AnObjectiveCPropertyKeepsItsDeclarationBesideItsGetter)
{
  FileDef *m = model.file("/p/", "Foo.m");
  ClassDef *cd = model.cls("Foo");
  cd->setLanguage(SrcLangExt_ObjC);
  MemberDef *prop = model.member(cd, MemberType_Property, "Foo *", "sharedFoo");
  // Set first, so that the test can tell a definition that is kept from one that was never there.
  prop->setDefinition("Foo * Foo::sharedFoo");
  // the getter written in the implementation documents the property, its signature does not
  addMemberDocs(entry("sharedFoo", m,
                      [](Entry &e)
                      {
                        e.mtype = Method;
                        e.doc = "Made once.";
                      }),
                prop, "nonnull instancetype Foo::sharedFoo", nullptr, false);
  // The entry was a method, so its declaration text was not taken over, although its documentation
  // was.
  EXPECT_EQ(str(prop->definition()), "Foo * Foo::sharedFoo");
  EXPECT_EQ(str(prop->documentation()), "Made once.");
  // a second declaration of the property itself is its declaration
  addMemberDocs(entry("sharedFoo", m, [](Entry &e) { e.mtype = Property; }), prop,
                "Foo * Foo::sharedFoo2", nullptr, false);
  // The entry was a property this time, and its text replaces the old one. The name ending in 2
  // only serves to make the change visible.
  EXPECT_EQ(str(prop->definition()), "Foo * Foo::sharedFoo2");
}

TEST_F(MemberDocs, KeepsTheFirstBodyAndInitializerAndMergesArgumentNames)
{
  FileDef *h = model.file("/p/", "a.h");
  FileDef *c = model.file("/p/", "a.c");
  MemberDef *md = fn("f", h, args({"int"}));
  md->setBodySegment(10, 12);
  md->setBodyDef(h);
  auto al = args({"int"});
  // fn() named this argument "a"; the entry's list calls it "count", and that name has to reach
  // the member's own list.
  al->front()->name = "count";
  EntryNav *nav = entry("f", c,
                        [](Entry &e)
                        {
                          e.bodyLine = 40;
                          e.endBodyLine = 44;
                          e.initializer = QGString("= 3");
                          e.callGraph = true;
                          e.doc = "Counts.";
                        });
  addMemberDocs(nav, md, "void f", al.get(), false);
  EXPECT_EQ(md->getStartBodyLine(), 10);
  EXPECT_EQ(md->getBodyDef(), h);
  // Unlike the body, the initializer was still unset, so the entry's value is taken.
  EXPECT_EQ(str(md->initializer()), "= 3");
  EXPECT_TRUE(md->hasCallGraph());
  EXPECT_TRUE(md->isDocsForDefinition()); // the entry is no prototype
  EXPECT_EQ(str(md->argumentList()->front()->name), "count");

  // a member without a body takes the entry's
  MemberDef *g = fn("g", h, args({}));
  // The null argument list leaves nothing to merge, so only the body matters in this call.
  addMemberDocs(entry("g", c,
                      [](Entry &e)
                      {
                        e.bodyLine = 5;
                        e.endBodyLine = 6;
                      }),
                g, "void g", nullptr, false);
  EXPECT_EQ(g->getStartBodyLine(), 5);
  EXPECT_EQ(g->getBodyDef(), c);
}

TEST_F(MemberDocs, SecondMemberGroupIsIgnoredWithAWarning)
{
  FileDef *fd = model.file("/p/", "a.h");
  MemberDef *md = fn("f", fd, args({}));
  // Joining a first group is silent and sets the member's group to 4, which gives the second call
  // something to clash with.
  std::string w = stderrOf(
      [&] {
        addMemberDocs(entry("f", fd, [](Entry &e) { e.mGrpId = 4; }), md, "void f", nullptr, false);
      });
  EXPECT_EQ(w, "");
  EXPECT_EQ(md->getMemberGroupId(), 4);
  w = stderrOf(
      [&] {
        addMemberDocs(entry("f", fd, [](Entry &e) { e.mGrpId = 5; }), md, "void f", nullptr, false);
      });
  EXPECT_EQ(md->getMemberGroupId(), 4);
  EXPECT_NE(w.find("/p/a.h:7: Warning: member f belongs to two different groups. The second one "
                   "found here will be ignored."),
            std::string::npos)
      << w;
}

TEST_F(MemberDocs, GlobalMemberSearch)
{
  FileDef *a = model.file("/p/", "a.c");
  FileDef *b = model.file("/p/", "b.c");
  // Two static functions of one name in different files. Nothing but the file of the entry tells
  // them apart.
  MemberDef *sa = fn("s", a, args({}), true);
  MemberDef *sb = fn("s", b, args({}), true);
  std::string w = stderrOf(
      [&]
      {
        EXPECT_TRUE(findGlobalMember(entry("s", b, [](Entry &e) { e.doc = "In b."; }), "", "void",
                                     "s", "", "", "void s"));
      });
  EXPECT_EQ(w, "");
  EXPECT_EQ(str(sa->documentation()), "");
  EXPECT_EQ(str(sb->documentation()), "In b.");

  // empty and qualified names are refused without a word
  w = stderrOf(
      [&]
      {
        // The refusal shows in the false return value alone. A plain name that finds no match
        // prints a warning instead, so silence here means that no search took place.
        EXPECT_FALSE(findGlobalMember(entry("A::f", a), "", "void", "A::f", "", "", "void A::f"));
        EXPECT_FALSE(findGlobalMember(entry("", a), "", "void", "", "", "", ""));
      });
  EXPECT_EQ(w, "");
}

TEST_F(MemberDocs, GlobalMemberOfTheNamedOrAUsedNamespace)
{
  FileDef *a = model.file("/p/", "a.h");
  FileDef *b = model.file("/p/", "b.c");
  NamespaceDef *m = model.ns("M");
  NamespaceDef *n = model.ns("N");
  // Only b.c uses N, so the same unqualified lookup gives different members from b.c and from a.h.
  b->addUsingDirective(n);
  // the same lookups with and without the index of one lookup scope
  for (bool indexed : {false, true})
  {
    // The scope object lives for one pass of the loop and is created before the members it has to
    // find.
    std::unique_ptr<GlobalMemberLookupScope> scope;
    if (indexed) scope = std::make_unique<GlobalMemberLookupScope>();
    // The three functions have equal names, types and arguments, so that the namespace is the only
    // thing that can decide between them.
    MemberDef *hm = fn("h", a, args({"int"}));
    hm->setNamespace(m);
    MemberDef *hn = fn("h", a, args({"int"}));
    hn->setNamespace(n);
    MemberDef *hg = fn("h", a, args({"int"}));
    // from b.c, outside namespaces: N is used there and comes before the global one
    findGlobalMember(entry("h", b,
                           [](Entry &e)
                           {
                             e.doc = "Used.";
                             e.argList = args({"int"});
                           }),
                     "", "void", "h", "", "", "void h");
    // in M: M's own member comes first
    findGlobalMember(entry("h", b,
                           [](Entry &e)
                           {
                             e.doc = "In M.";
                             e.argList = args({"int"});
                           }),
                     "M", "void", "h", "", "", "void h");
    // from a.h nothing is used: the global one
    findGlobalMember(entry("h", a,
                           [](Entry &e)
                           {
                             e.doc = "Global.";
                             e.argList = args({"int"});
                           }),
                     "", "void", "h", "", "", "void h");
    EXPECT_EQ(str(hm->documentation()), "In M.") << indexed;
    EXPECT_EQ(str(hn->documentation()), "Used.") << indexed;
    EXPECT_EQ(str(hg->documentation()), "Global.") << indexed;
    // Without this the second pass would also find the three members of the first and could
    // document those. It comes after the last use of the pointers hm, hn and hg.
    Quorvex::functionNameSDict->remove("h");
  }
}

TEST_F(MemberDocs, TemplateParameterCountsMustAgree)
{
  FileDef *a = model.file("/p/", "a.h");
  auto one = typeParams("T");
  MemberDef *t = fn("t", a, args({}), false, one.get(), "void");
  // Returns a filler that gives an entry one template parameter list with n parameters: T for the
  // first, U for a second. The inner lambda takes n by value because it runs after withLists has
  // returned.
  auto withLists = [](int n)
  {
    return [n](Entry &e)
    {
      e.tArgLists = std::make_unique<ArgumentLists>();
      auto l = std::make_unique<ArgumentList>();
      for (int i = 0; i < n; i++)
      {
        auto p = std::make_unique<Argument>();
        p->type = "class";
        p->name = i == 0 ? "T" : "U";
        l->append(std::move(p));
      }
      e.tArgLists->push_back(std::move(l));
      e.doc = "Templ.";
    };
  };
  std::string w = stderrOf(
      [&] { findGlobalMember(entry("t", a, withLists(2)), "", "void", "t", "", "", "void t"); });
  // The empty documentation shows that the entry with T and U was not attached to t, which has T
  // alone. It also makes sure that the text found after the second attempt stems from that
  // attempt.
  EXPECT_EQ(str(t->documentation()), "");
  EXPECT_NE(w.find("no matching file member found for \nvoid t"), std::string::npos) << w;
  findGlobalMember(entry("t", a, withLists(1)), "", "void", "t", "", "", "void t");
  EXPECT_EQ(str(t->documentation()), "Templ.");
}

TEST_F(MemberDocs, UnmatchedAndUndeclaredWarnings)
{
  FileDef *a = model.file("/p/", "a.h");
  // The percent signs here and in the declaration below must come out literally. If the texts were
  // used as a format, "%d" and "%s" would be replaced or would read arguments that are not there.
  fn("p", a, args({"int"}), false, nullptr, "int /*100%d*/");
  std::string w = stderrOf(
      [&]
      {
        findGlobalMember(entry("p", a, [](Entry &e) { e.argList = args({"char *"}); }), "", "void",
                         "p", "", "", "void p /* 5%s */");
      });
  EXPECT_NE(w.find("/p/a.h:7: Warning: no matching file member found for \nvoid p /* 5%s */(char "
                   "*a)\nPossible candidates:\n 'int/*100%d */ p(int a)' at line 3 of file /p/a.h"),
            std::string::npos)
      << w;

  // No function named q is registered, so the type alone decides whether the missing declaration
  // is reported. Friend classes and unions are passed over in silence, and a typedef struct only
  // while the option to hide structs is on.
  struct Case
  {
    const char *type;
    bool hides;
    bool warns;
  } cases[] = {
      {"int", false, true},
      {"friend class", false, false},
      {"friend union", false, false},
      {"typedef struct", false, true},
      {"typedef struct", true, false},
  };
  for (const Case &c : cases)
  {
    Config_getBool("TYPEDEF_HIDES_STRUCT") = c.hides;
    w = stderrOf([&] { findGlobalMember(entry("q", a), "", c.type, "q", "", "", "int q"); });
    // Put back before the check, so that the next case and later tests start with the option off.
    Config_getBool("TYPEDEF_HIDES_STRUCT") = false;
    // Compares presence with expectation, so a warning too many fails just as a missing one does.
    EXPECT_EQ(w.find("documented symbol `int q' was not declared or defined.") != std::string::npos,
              c.warns)
        << c.type << " " << w;
  }
}

} // namespace

TEST_F(MemberDocs, ManyOverloadsOfOneNamespaceMatchByTheirTypes)
{
  FileDef *a = model.file("/p/", "a.h");
  FileDef *b = model.file("/p/", "b.c");
  NamespaceDef *n = model.ns("N");
  // enough overloads of one count that the lookup splits them by signature; the same results
  // with and without the index of a lookup scope
  for (bool indexed : {false, true})
  {
    std::unique_ptr<GlobalMemberLookupScope> scope;
    if (indexed) scope = std::make_unique<GlobalMemberLookupScope>();
    std::vector<MemberDef *> byType;
    // The overloads take A0 to A19, so they agree in name, namespace and argument count, and only
    // the argument type can single one out.
    for (int i = 0; i < 20; i++)
    {
      std::string t = "A" + std::to_string(i) + " &";
      byType.push_back(fn("h", a, args({t.c_str()})));
      byType.back()->setNamespace(n);
    }
    MemberDef *hu = fn("h", a, args({"unsigned int"}));
    hu->setNamespace(n);
    // Documents h in N through an entry with the given arguments and returns the warnings. An
    // empty result therefore means that a member was found.
    auto doc = [&](const char *text, std::function<void(Entry &)> argsOf)
    {
      std::string w = stderrOf(
          [&]
          {
            findGlobalMember(entry("h", b,
                                   [&](Entry &e)
                                   {
                                     e.doc = text;
                                     argsOf(e);
                                   }),
                             "N", "void", "h", "", "", "void h");
          });
      return w;
    };
    // no match: the entry meets every member, which settles their signatures
    EXPECT_NE(doc("None.", [](Entry &e) { e.argList = args({"A20 &"}); })
                  .find("no matching file member found"),
              std::string::npos);
    EXPECT_EQ(doc("Seven.", [](Entry &e) { e.argList = args({"A7 &"}); }), "");
    // Written without the blank before the ampersand, while the member has "A19 &". The difference
    // in spacing must not prevent the match, even when candidates are split by signature.
    EXPECT_EQ(doc("Nineteen.", [](Entry &e) { e.argList = args({"A19&"}); }), "");
    EXPECT_EQ(doc("Three.", [](Entry &e) { e.argList = args({"A3 &"}); }), "");
    // "unsigned" with the name "int": the comparison moves the name into the type first
    EXPECT_EQ(doc("Unsigned.",
                  [](Entry &e)
                  {
                    // The entry's argument has type "unsigned" and name "int", where the member
                    // has the type "unsigned int" with the name a. A split on the raw type text
                    // would miss this pair.
                    e.argList = args({"unsigned"});
                    e.argList->at(0)->name = "int";
                  }),
              "");
    // Looks at all twenty overloads, so a text that landed on a wrong one is noticed as well as
    // one that is missing.
    for (int i = 0; i < 20; i++)
      EXPECT_EQ(str(byType[i]->documentation()), i == 3    ? "Three."
                                                 : i == 7  ? "Seven."
                                                 : i == 19 ? "Nineteen."
                                                           : "")
          << i << " " << indexed;
    EXPECT_EQ(str(hu->documentation()), "Unsigned.") << indexed;
    // Clears the name so that the indexed pass starts with its own 21 members and not with those
    // of the first pass as well.
    Quorvex::functionNameSDict->remove("h");
  }
}
