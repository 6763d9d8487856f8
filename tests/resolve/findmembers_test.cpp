// Documentation written apart from its declaration, matched to members on a model and an entry
// tree held in memory: the cases the command line cannot reach yet.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "config.h"
#include "language.h"
#include "message.h"
#include "passes.h"
#include "resolve/entrytree.h"
#include "resolve/modelfixture.h"
#include "translator.h"

namespace
{

// Both sides are built by hand here: member() puts declared members into the model, entry() hangs
// documentation blocks into the tree, and run() lets the pass join the two. A test must create its
// classes and members before run(), since an entry can only match what the model already holds.
// gtest constructs the fixture anew for each test, so model and tree start fresh.
class FindMembers : public ResolveTest
{
protected:
  void SetUp() override
  {
    // The overload test reads its expected text through theTranslator, and other tests compare
    // warnings word for word, so both must be set up before the pass runs.
    setTranslator("English");
    initWarningFormat();
  }

  /** A member of \a cd (a class) or of the file \a fd, with one argument per type. */
  MemberDef *member(ClassDef *cd, FileDef *fd, MemberType mt, const char *type, const char *name,
                    std::vector<const char *> argTypes, bool withArgs = true)
  {
    // The argument list and its text are built side by side. The types {"int", "char"} give two
    // arguments and "(int,char)"; an empty vector gives an empty list and "()".
    ArgumentList al;
    std::string text = "(";
    for (const char *t : argTypes)
    {
      auto a = std::make_unique<Argument>();
      a->type = t;
      al.append(std::move(a));
      // At first the text holds just "(", so a size above 1 means that an argument is already
      // there and a comma is due.
      text += std::string(text.size() > 1 ? "," : "") + t;
    }
    text += ")";
    // Without arguments the member gets empty text and no list at all, which suits variables and
    // friend classes. A function without parameters is different: it has "()" and an empty list.
    // The file and line given here turn up in the candidate lines of the warnings.
    auto *md = new MemberDef("/p/a.h", 2, 1, type, name, withArgs ? text.c_str() : "", nullptr,
                             Public, Normal, false, Member, mt, nullptr, withArgs ? &al : nullptr);
    MemberNameSDict *dict = Quorvex::functionNameSDict;
    if (cd)
    {
      // The link is made in both directions: the member knows its class and the class lists the
      // member. The name then goes into the dictionary for class members instead of the one for
      // functions.
      md->setMemberClass(cd);
      cd->insertMember(md);
      dict = Quorvex::memberNameSDict;
    }
    else
    {
      md->setFileDef(fd);
    }
    // Overloads share one MemberName, so a second f is appended to the first one's list. Tests
    // rely on that order when they pick a member by index.
    MemberName *mn = dict->find(name);
    if (mn == nullptr)
    {
      mn = new MemberName(name);
      dict->append(name, mn);
    }
    mn->append(md);
    return md;
  }

  /** An entry of \a section under \a parent (the root when null). */
  EntryNav *entry(EntryNav *parent, int section, const char *type, const char *name,
                  const char *args, std::vector<const char *> argTypes = {},
                  const std::function<void(Entry &)> &fill = nullptr,
                  SrcLangExt lang = SrcLangExt_Cpp)
  {
    return tree.add(parent, section, name, lang, fd,
                    [&](Entry &e)
                    {
                      e.type = type;
                      e.args = args;
                      for (const char *t : argTypes)
                      {
                        auto a = std::make_unique<Argument>();
                        a->type = t;
                        e.argList->append(std::move(a));
                      }
                      // Warnings about an entry are expected to start with this file and line,
                      // "/p/a.cpp:9:".
                      e.fileName = "/p/a.cpp";
                      e.startLine = 9;
                      e.doc = "Docs.";
                      e.docFile = e.fileName;
                      e.docLine = 9;
                      // Runs last, so a test can replace any default set above, such as the text
                      // "Docs.".
                      if (fill) fill(e);
                    });
  }

  static std::vector<MemberDef *> named(MemberNameSDict *dict, const char *name)
  {
    // A name that is not in the dictionary gives an empty vector, so tests can check for absence
    // without handling a null MemberName.
    std::vector<MemberDef *> v;
    if (MemberName *mn = dict->find(name))
      for (MemberDef *md : *mn)
        v.push_back(md);
    return v;
  }
  /** Runs the pass and gives what it printed. */
  std::string run()
  {
    // Capturing has to start before the pass, and fetching the text ends it. Comparing the result
    // with "" therefore also proves that the pass gave no warning. A second run in one test starts
    // from the same root, with whatever the first left there.
    testing::internal::CaptureStderr();
    findMemberDocumentation(tree.root());
    return testing::internal::GetCapturedStderr();
  }

  // Must stay above fd: fields are initialised in the order they are declared, and the initialiser
  // of fd calls model.file().
  HandModel model;
  EntryTree tree;
  FileDef *fd = model.file("/p/", "a.cpp");
};

// A variable block and a method use the same qualified name, Foo::count. The block must reach the
// variable, while the method must end in a warning and leave the variable's text as it was.
TEST_F(FindMembers, ObjectiveCInstanceVariableTakesItsVarBlock)
{
  Config_getBool("STRICT_PROTO_MATCHING") = true; // no candidate may cover a failed match
  ClassDef *foo = model.cls("Foo");
  MemberDef *count = member(foo, nullptr, MemberType_Variable, "int", "count", {}, false);
  count->setLanguage(SrcLangExt_ObjC);
  entry(nullptr, Entry::VARIABLEDOC_SEC, "", "Foo::count", "", {}, nullptr, SrcLangExt_ObjC);
  EXPECT_EQ(run(), "");
  EXPECT_EQ(str(count->documentation()), "Docs.");

  // a method implementation is never matched to the variable of that name
  entry(
      nullptr, Entry::FUNCTION_SEC, "int", "Foo::count", "()", {},
      [](Entry &e) { e.doc = "Method."; }, SrcLangExt_ObjC);
  std::string err = run();
  EXPECT_NE(err.find("no matching class member found for"), std::string::npos) << err;
  EXPECT_EQ(str(count->documentation()), "Docs.");
  // The option is global, so it is set back for tests that run later in the same process.
  Config_getBool("STRICT_PROTO_MATCHING") = false;
}

// An overload block that fits no declared f(char) creates that member, provided the name points to
// a single class.
TEST_F(FindMembers, OverloadBlockMakesARelatedMember)
{
  ClassDef *a = model.cls("A");
  member(a, nullptr, MemberType_Function, "void", "f", {"int"});
  // The whole declaration is passed as the name and the argument text stays empty. The "(char c)"
  // expected below can therefore only come from the name.
  entry(nullptr, Entry::OVERLOADDOC_SEC, "", "void f(char c)", "", {"char"});
  EXPECT_EQ(run(), "");
  std::vector<MemberDef *> fs = named(Quorvex::memberNameSDict, "f");
  ASSERT_EQ(fs.size(), 2u);
  // The declared f(int) was appended first, so index 1 is the member that the pass added.
  MemberDef *o = fs[1];
  EXPECT_EQ(o->getClassDef(), a);
  EXPECT_TRUE(o->isRelated());
  EXPECT_EQ(str(o->documentation()), str(theTranslator->trOverloadText()) + "<p>Docs.");
  EXPECT_EQ(str(o->argsString()), "(char c)");

  // members in classes of different names: no one place for the overload
  member(model.cls("B"), nullptr, MemberType_Function, "void", "g", {"int"});
  // With B::g and C::g both present, the count must stay at two: no third g is made in either
  // class.
  member(model.cls("C"), nullptr, MemberType_Function, "void", "g", {"int"});
  entry(nullptr, Entry::OVERLOADDOC_SEC, "", "void g(char c)", "", {"char"});
  run();
  EXPECT_EQ(named(Quorvex::memberNameSDict, "g").size(), 2u);
}

// Two ways to relate a file member to a class. The plain form moves the macro to A and hides the
// one in the file; the Duplicate form gives A a member of its own and documents the file's g too.
TEST_F(FindMembers, RelatedMacroAndRelatesAlso)
{
  ClassDef *a = model.cls("A");
  MemberDef *macro = member(nullptr, fd, MemberType_Define, "#define", "MAX", {"a", "b"});
  // The new member in the class must show the same macro body, so it is set here to be compared
  // after the pass.
  macro->setInitializer("((a)>(b)?(a):(b))");
  entry(nullptr, Entry::DEFINE_SEC, "", "MAX", "(a,b)", {}, [](Entry &e) { e.relates = "A"; });
  MemberDef *g = member(nullptr, fd, MemberType_Function, "void", "g", {"int"});
  entry(nullptr, Entry::FUNCTION_SEC, "void", "g", "(int)", {"int"},
        [](Entry &e)
        {
          e.relates = "A";
          e.relatesType = Duplicate;
        });
  EXPECT_EQ(run(), "");

  // Both members were created without a class and so went into functionNameSDict. Whatever is
  // found in memberNameSDict was made by the pass.
  std::vector<MemberDef *> ms = named(Quorvex::memberNameSDict, "MAX");
  ASSERT_EQ(ms.size(), 1u);
  EXPECT_EQ(ms[0]->getClassDef(), a);
  EXPECT_TRUE(ms[0]->isDefine());
  EXPECT_EQ(str(ms[0]->typeString()), "#define");
  EXPECT_EQ(str(ms[0]->argsString()), str(macro->argsString()));
  EXPECT_EQ(str(ms[0]->initializer()), "((a)>(b)?(a):(b))");
  EXPECT_TRUE(macro->isHidden());

  std::vector<MemberDef *> gs = named(Quorvex::memberNameSDict, "g");
  ASSERT_EQ(gs.size(), 1u);
  EXPECT_EQ(gs[0]->getClassDef(), a);
  EXPECT_EQ(gs[0]->relatedAlso(), a);
  EXPECT_EQ(str(g->documentation()), "Docs."); // the file's g has the text as well
}

// None of these entries may document anything or cause a warning. One run covers all the cases, as
// they sit in the same tree.
TEST_F(FindMembers, EntriesThatAreLeftAlone)
{
  model.cls("A");
  model.ns("@1");
  member(nullptr, fd, MemberType_Function, "void", "h", {});
  EntryNav *anon = tree.add(nullptr, Entry::NAMESPACE_SEC, "@1");
  struct Case
  {
    const char *what;
    EntryNav *parent;
    int section;
    const char *type, *name, *args;
  } cases[] = {
      {"an explicit instantiation", nullptr, Entry::FUNCTION_SEC, "template class", "A<int>", ""},
      {"a block in an anonymous namespace", anon, Entry::MEMBERDOC_SEC, "void", "h", "()"},
      {"an enumeration's body", nullptr, Entry::ENUM_SEC, "", "E", ""},
  };
  for (const Case &c : cases)
  {
    EntryNav *nav = entry(c.parent, c.section, c.type, c.name, c.args);
    // No member called "missing" exists, so a pass that went down into the enumeration would
    // report it and the output would not be empty.
    if (c.section == Entry::ENUM_SEC) entry(nav, Entry::MEMBERDOC_SEC, "void", "missing", "()");
  }
  EXPECT_EQ(run(), "");
  // The file has a function h with the same signature as the block in the namespace. Matching by
  // the bare name would have given it the text.
  EXPECT_EQ(str(named(Quorvex::functionNameSDict, "h")[0]->documentation()), "");
}

// The friend has no argument list, and the entry's name carries no scope: class A is known only
// from the parent node.
TEST_F(FindMembers, FriendClassIsNamedWithoutTheParser)
{
  ClassDef *a = model.cls("A");
  MemberDef *b = member(a, nullptr, MemberType_Friend, "friend class", "B", {}, false);
  EntryNav *an = tree.add(nullptr, Entry::CLASS_SEC, "A");
  entry(an, Entry::FUNCTION_SEC, "friend class", "B", "");
  EXPECT_EQ(run(), "");
  EXPECT_EQ(str(b->documentation()), "Docs.");
}

// Foo declares no method run, so the implementation has nothing to match. With the option off that
// is accepted silently and no member is made.
TEST_F(FindMembers, LocalObjectiveCMethodNeedsTheOption)
{
  model.cls("Foo");
  EntryNav *impl = tree.add(nullptr, Entry::OBJCIMPL_SEC, "Foo", SrcLangExt_ObjC);
  entry(impl, Entry::FUNCTION_SEC, "void", "run", "()", {}, nullptr, SrcLangExt_ObjC);
  EXPECT_EQ(run(), "");
  EXPECT_TRUE(named(Quorvex::memberNameSDict, "run").empty());
}

TEST_F(FindMembers, LocalObjectiveCMethodWithTheOption)
{
  // Has to be set before run(), as the pass decides then whether an undeclared method becomes a
  // member.
  Config_getBool("EXTRACT_LOCAL_METHODS") = true;
  ClassDef *foo = model.cls("Foo");
  EntryNav *impl = tree.add(nullptr, Entry::OBJCIMPL_SEC, "Foo", SrcLangExt_ObjC);
  entry(impl, Entry::FUNCTION_SEC, "void", "run", "()", {}, nullptr, SrcLangExt_ObjC);
  EXPECT_EQ(run(), "");
  std::vector<MemberDef *> rs = named(Quorvex::memberNameSDict, "run");
  ASSERT_EQ(rs.size(), 1u);
  EXPECT_EQ(rs[0]->getClassDef(), foo);
  EXPECT_EQ(str(rs[0]->documentation()), "Docs.");
  Config_getBool("EXTRACT_LOCAL_METHODS") = false;
}

/** Template parameter lists for an entry, one list per group of names. */
std::unique_ptr<ArgumentLists> templateLists(std::vector<std::vector<const char *>> lists)
{
  // The outer list has one element per template header. {{"T"}, {}} stands for "template<class T>
  // template<>": the empty inner list is added as well, because the number of headers matters for
  // a specialisation.
  auto all = std::make_unique<ArgumentLists>();
  for (const auto &names : lists)
  {
    auto al = std::make_unique<ArgumentList>();
    for (const char *n : names)
    {
      auto a = std::make_unique<Argument>();
      a->type = "class";
      a->name = n;
      al->append(std::move(a));
    }
    all->push_back(std::move(al));
  }
  return all;
}

// Covers two definitions outside their class: one that only renames the class's template
// parameter, and one that specialises a member template and so needs a second member.
TEST_F(FindMembers, TemplateMembersAndPartialSpecialisations)
{
  ClassDef *a = model.cls("A");
  a->setTemplateArguments(typeParams("T").get());
  MemberDef *f = member(a, nullptr, MemberType_Function, "void", "f", {"T"});
  auto u = typeParams("U");
  ArgumentList gArgs;
  auto ga = std::make_unique<Argument>();
  ga->type = "U";
  gArgs.append(std::move(ga));
  // Built by hand because member() makes public members without template parameters, while this
  // one must be protected and carry the list U. The steps after it repeat what member() does: link
  // the class both ways, then register the name.
  auto *g = new MemberDef("/p/a.h", 2, 1, "void", "g", "(U u)", nullptr, Protected, Normal, false,
                          Member, MemberType_Function, u.get(), &gArgs);
  g->setMemberClass(a);
  a->insertMember(g);
  MemberName *gmn = new MemberName("g");
  Quorvex::memberNameSDict->append("g", gmn);
  gmn->append(g);

  // the class's T and the definition's V compare equal; the member takes the definition's lists
  entry(nullptr, Entry::FUNCTION_SEC, "void", "A<V>::f", "(V v)", {"V"},
        [](Entry &e) { e.tArgLists = templateLists({{"V"}}); });
  // g specialised for int*: a list of another shape, so a member of its own
  entry(nullptr, Entry::FUNCTION_SEC, "void", "A<T>::g<int*>", "(int *p)", {"int *"},
        [](Entry &e) {
          e.tArgLists = templateLists({{"T"}, {}});
        });
  EXPECT_EQ(run(), "");
  EXPECT_EQ(str(f->documentation()), "Docs.");
  ASSERT_NE(f->definitionTemplateParameterLists(), nullptr);
  // The declaration said T. Reading V here shows that the argument list was replaced by the
  // definition's.
  EXPECT_EQ(str(f->argumentList()->at(0)->type), "V");
  // The text of the specialisation must not land on the general template.
  EXPECT_EQ(str(g->documentation()), "");
  std::vector<MemberDef *> gs = named(Quorvex::memberNameSDict, "g");
  ASSERT_EQ(gs.size(), 2u);
  EXPECT_EQ(gs[1]->getClassDef(), a);
  EXPECT_EQ(str(gs[1]->documentation()), "Docs.");
  EXPECT_EQ(gs[1]->protection(), Protected); // taken over from the declaration
}

// The block names A::g with no arguments, while every declared g takes an int, so nothing fits.
// The three classes whose last name part is A are listed as candidates in the order they were
// made; B::g is left out.
TEST_F(FindMembers, ClassesOfOneNameInOtherScopesMakeTheWarningName)
{
  model.ns("X");
  model.ns("Y");
  for (const char *cls : {"X::A", "A", "Y::A"})
    member(model.cls(cls), nullptr, MemberType_Function, "void", "g", {"int"});
  member(model.cls("B"), nullptr, MemberType_Function, "void", "g", {"int"});
  entry(nullptr, Entry::MEMBERDOC_SEC, "void", "A::g", "()");
  EXPECT_EQ(run(), "/p/a.cpp:9: Warning: no uniquely matching class member found for \n"
                   "  void A::g()\n"
                   "Possible candidates:\n"
                   "  void X::A::g(int)' at line 2 of file /p/a.h\n"
                   "  void A::g(int)' at line 2 of file /p/a.h\n"
                   "  void Y::A::g(int)' at line 2 of file /p/a.h\n");
}

TEST_F(FindMembers, MembersOfOtherClassesCountForTheWarning)
{
  // members of that name in classes of other names count as well: the name was not unique,
  // and each candidate tells where it is declared
  ClassDef *a = model.cls("A");
  // The two overloads in A both fail against the empty argument list and become the candidates.
  // B::g and C::g are not listed.
  member(a, nullptr, MemberType_Function, "void", "g", {"int"});
  member(a, nullptr, MemberType_Function, "void", "g", {"char"});
  member(model.cls("B"), nullptr, MemberType_Function, "void", "g", {"int"});
  member(model.cls("C"), nullptr, MemberType_Function, "void", "g", {"char"});
  entry(nullptr, Entry::MEMBERDOC_SEC, "void", "A::g", "()");
  EXPECT_EQ(run(), "/p/a.cpp:9: Warning: no uniquely matching class member found for \n"
                   "  void A::g()\n"
                   "Possible candidates:\n"
                   "  void A::g(int)' at line 2 of file /p/a.h\n"
                   "  void A::g(char)' at line 2 of file /p/a.h\n");
}

} // namespace
