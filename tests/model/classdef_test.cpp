/*
 * Builds small ClassDef objects and checks the file names, display names, link and visibility
 * answers and nested-class lookups they give. Table-driven cases pair a builder with the answers
 * expected of the class it returns. The World of a case is made inside the body handed to
 * withOptions, so its classes, the global scope pointer and options that are read once belong to
 * one child process and cannot affect the next case. A failed check in the child comes back as
 * false, which is why the withOptions calls sit in EXPECT_TRUE.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "arguments.h"
#include "classdef.h"
#include "classfixture.h"
#include "classlist.h"
#include "collections.h"
#include "config.h"
#include "filedef.h"
#include "groupdef.h"
#include "membername.h"
#include "namespacedef.h"
#include "quorvex.h"
#include "util.h"

using namespace classfixture;

namespace
{

// Answers both overridden questions with fixed values: linkability comes from the constructor
// flag, and the output base is a_8h whichever name the file was given.
struct File : FileDef
{
  // In linkable(linkable) the outer name is the member and the inner one the parameter that hides
  // it.
  File(const char *name, bool linkable) : FileDef("/src/", name), linkable(linkable) {}
  bool isLinkableInProject() const override { return linkable; }
  QCString getOutputFileBase() const override { return "a_8h"; }
  bool linkable;
};

/** A global scope, a namespace N and the file a.h, in which the cases create their classes. */
struct World
{
  // Members are destroyed in reverse order, so the classes, declared last, go before the
  // namespaces and files whose addresses the cases hand to them.
  NamespaceDef global{"<globalScope>", 1, 1, "<globalScope>"};
  NamespaceDef ns{"a.h", 1, 1, "N"};
  File documentedFile{"a.h", true};
  File undocumentedFile{"b.h", false};
  // Holding each class through a unique_ptr keeps the raw pointers returned by make valid when the
  // vector grows; a builder may create a second class while it still uses the first.
  std::vector<std::unique_ptr<ClassDef>> classes;

  World()
  {
    // Points into this World, so a class must be questioned while the World that made it is alive.
    Quorvex::globalScope = &global;
    Quorvex::htmlFileExtension = ".html";
    // Puts N below the global scope, so that a class placed in N has a complete chain of scopes
    // above it.
    ns.setOuterScope(&global);
  }

  // The World owns the class and the caller gets a plain pointer. A non-null ref makes it a class
  // from a tag file, and fName can then give its page name. The class has no description and no
  // outer scope: a name such as N::Foo does not attach it to N, so cases that need the scope set
  // it themselves.
  ClassDef *make(const char *name, ClassDef::CompoundType ct = ClassDef::Class,
                 const char *file = "a.h", const char *ref = nullptr, const char *fName = nullptr)
  {
    classes.push_back(std::make_unique<ClassDef>(file, 1, 1, name, ct, ref, fName));
    return classes.back().get();
  }
  // The brief description is what makes the class count as documented, which decides its links
  // once HIDE_UNDOC_CLASSES is on.
  ClassDef *documented(const char *name, ClassDef::CompoundType ct = ClassDef::Class,
                       const char *file = "a.h")
  {
    ClassDef *cd = make(name, ct, file);
    cd->setBriefDescription("A class.", "a.h", 1);
    return cd;
  }
};

} // namespace

// ---------------------------------------------------------------------------
// Names

TEST(ClassNames, FileBasesOfPageMembersAndSource)
{
  struct Row
  {
    const char *what;
    // Options to switch on for the row; an empty list leaves the default configuration.
    Options options;
    std::function<ClassDef *(World &)> make;
    // The expected answers. An empty anchor also says that the class is expected to have a page of
    // its own rather than to be embedded in another one.
    const char *fileBase, *page, *members, *source, *anchor;
  };
  // The two tag-file rows differ in the file name argument. Without it the page keeps the raw
  // colons; with it classN_1_1Foo.html loses its extension and serves as file base, page and stem
  // of the source name. The members page stays at the raw name in both.
  const std::vector<Row> rows = {
      {"class in a namespace",
       {},
       [](World &w)
       {
         // The file base keeps the name as written, while the page, members and source names
         // escape it: each colon becomes _1, so N::Foo gives classN_1_1Foo.
         ClassDef *cd = w.documented("N::Foo");
         cd->setOuterScope(&w.ns);
         return cd;
       },
       "classN::Foo",
       "classN_1_1Foo",
       "classN_1_1Foo-members",
       "classN_1_1Foo_source",
       ""},
      {"class from a tag file keeps its names",
       {},
       [](World &w) { return w.make("N::Foo", ClassDef::Class, "t.tag", "other.tag"); },
       "classN::Foo",
       "classN::Foo",
       "classN::Foo-members",
       "classN::Foo_source",
       ""},
      {"tag-file class with its file name",
       {},
       [](World &w)
       { return w.make("N::Foo", ClassDef::Class, "t.tag", "other.tag", "classN_1_1Foo.html"); },
       "classN_1_1Foo",
       "classN_1_1Foo",
       "classN::Foo-members",
       "classN_1_1Foo_source",
       ""},
      {"template instance answers with its master",
       {},
       [](World &w)
       {
         // The instance takes file base, page and source name from its master but keeps a members
         // page of its own. Vec<int> becomes classVec_3_01int_01_4 there: _3 and _4 are the angle
         // brackets and _01 is a blank, so the name is held with blanks inside the brackets.
         ClassDef *master = w.documented("Vec");
         ClassDef *inst = w.make("Vec<int>");
         inst->setTemplateMaster(master);
         return inst;
       },
       "classVec",
       "classVec",
       "classVec_3_01int_01_4-members",
       "classVec_source",
       ""},
      {"simple struct embedded in a documented file",
       {"INLINE_SIMPLE_STRUCTS"},
       [](World &w)
       {
         ClassDef *cd = w.documented("S", ClassDef::Struct);
         // The file is linkable, so the struct moves onto the page a_8h and is reached by the
         // anchor structS. Its file base, members and source names do not change.
         cd->setFileDef(&w.documentedFile);
         return cd;
       },
       "structS",
       "a_8h",
       "structS-members",
       "structS_source",
       "structS"},
      {"simple struct in an undocumented file keeps its page",
       {"INLINE_SIMPLE_STRUCTS"},
       [](World &w)
       {
         ClassDef *cd = w.documented("S", ClassDef::Struct);
         // Same struct and option as in the row before, but the file has no page to embed it in,
         // so the struct stays on structS and needs no anchor.
         cd->setFileDef(&w.undocumentedFile);
         return cd;
       },
       "structS",
       "structS",
       "structS-members",
       "structS_source",
       ""},
  };
  for (const Row &r : rows)
  {
    SCOPED_TRACE(r.what);
    EXPECT_TRUE(withOptions(r.options,
                            [&]
                            {
                              // Created in the child, after the options are set, so that nothing
                              // asks a class for an answer under the wrong configuration.
                              World w;
                              ClassDef *cd = r.make(w);
                              EXPECT_EQ(str(cd->getFileBase()), r.fileBase);
                              EXPECT_EQ(str(cd->getOutputFileBase()), r.page);
                              EXPECT_EQ(str(cd->getMemberListFileName()), r.members);
                              EXPECT_EQ(str(cd->getSourceFileBase()), r.source);
                              EXPECT_EQ(str(cd->anchor()), r.anchor);
                              // Ties the two answers together: a class is embedded exactly when it
                              // needs an anchor to be found on the other page.
                              EXPECT_EQ(cd->isEmbeddedInOuterScope(), *r.anchor != '\0');
                            }));
  }
}

// The struct gets both a linkable file and a group. The file alone would lead to a_8h under
// INLINE_SIMPLE_STRUCTS, so the answer group__grp shows that the group is asked first.
TEST(ClassNames, EmbeddingFollowsTheGroupFirst)
{
  struct Group : GroupDef
  {
    Group() : GroupDef("g.h", 1, "grp", "Group") {}
    QCString getOutputFileBase() const override { return "group__grp"; }
  };
  // Either option alone is enough to move a struct in a group onto the group's page.
  for (const char *option : {"INLINE_GROUPED_CLASSES", "INLINE_SIMPLE_STRUCTS"})
  {
    SCOPED_TRACE(option);
    EXPECT_TRUE(withOptions({option},
                            [&]
                            {
                              World w;
                              Group g;
                              ClassDef *cd = w.documented("S", ClassDef::Struct);
                              cd->setFileDef(&w.documentedFile);
                              cd->makePartOfGroup(&g);
                              EXPECT_EQ(str(cd->getOutputFileBase()), "group__grp");
                              EXPECT_EQ(str(cd->anchor()), "structS");
                              // the XML export documents every class on a page of its own
                              Quorvex::generatingXmlOutput = true;
                              // The same object answers differently once the flag is set, so the
                              // flag has to be looked at on each call and the earlier page must
                              // not be remembered.
                              EXPECT_EQ(str(cd->getOutputFileBase()), "structS");
                              EXPECT_EQ(str(cd->anchor()), "");
                            }));
  }
}

// The word depends on language and compound type together: Class is a module in Fortran, while
// Java says class or enum according to the flag. A pair without a word, such as a Fortran service,
// gives unknown.
TEST(ClassNames, KindWordsPerLanguage)
{
  struct Row
  {
    SrcLangExt lang;
    ClassDef::CompoundType ct;
    bool javaEnum;
    const char *word;
  };
  const std::vector<Row> rows = {
      {SrcLangExt_Fortran, ClassDef::Class, false, "module"},
      {SrcLangExt_Fortran, ClassDef::Struct, false, "type"},
      {SrcLangExt_Fortran, ClassDef::Service, false, "unknown"},
      {SrcLangExt_ObjC, ClassDef::Interface, false, "class"},
      {SrcLangExt_Cpp, ClassDef::Interface, false, "interface"},
      {SrcLangExt_Java, ClassDef::Class, true, "enum"},
      {SrcLangExt_Java, ClassDef::Class, false, "class"},
      {SrcLangExt_Cpp, ClassDef::Singleton, false, "singleton"},
  };
  EXPECT_TRUE(withOptions({},
                          [&]
                          {
                            World w;
                            for (const Row &r : rows)
                            {
                              SCOPED_TRACE(r.word);
                              // Made directly because World::make has no parameter for the Java
                              // enum flag, which is the last argument here.
                              ClassDef cd("a.h", 1, 1, "C", r.ct, nullptr, nullptr, true,
                                          r.javaEnum);
                              // The language must be set before the word is asked for, since the
                              // constructor is not given one.
                              cd.setLanguage(r.lang);
                              EXPECT_EQ(str(cd.compoundTypeString()), r.word);
                              EXPECT_EQ(cd.isJavaEnum(), r.javaEnum);
                            }
                          }));
}

TEST(ClassNames, DisplayNames)
{
  struct Row
  {
    SrcLangExt lang;
    ClassDef::CompoundType ct;
    const char *name;
    const char *withScope, *withoutScope;
  };
  // The language picks the separator between scope and name. For a protocol the suffix -p is
  // dropped and the brackets go round the whole text, so P-p inside A reads <A::P>, not A::<P>.
  const std::vector<Row> rows = {
      {SrcLangExt_Cpp, ClassDef::Class, "B", "A::B", "B"},
      {SrcLangExt_PHP, ClassDef::Class, "B", "A\\B", "B"},
      {SrcLangExt_Java, ClassDef::Class, "B", "A.B", "B"},
      {SrcLangExt_ObjC, ClassDef::Protocol, "P-p", "<A::P>", "<P>"},
  };
  EXPECT_TRUE(withOptions({},
                          [&]
                          {
                            World w;
                            for (const Row &r : rows)
                            {
                              SCOPED_TRACE(r.withScope);
                              // Each row makes an A of its own and links it by pointer, so a scope
                              // from an earlier row, with another language, plays no part.
                              ClassDef *outer = w.make("A");
                              // Scope and inner class get the same language, so the expected
                              // separator holds whichever of the two it is taken from.
                              outer->setLanguage(r.lang);
                              ClassDef *inner = w.make(r.name, r.ct);
                              inner->setLanguage(r.lang);
                              inner->setOuterScope(outer);
                              EXPECT_EQ(str(inner->displayName()), r.withScope);
                              EXPECT_EQ(str(inner->displayName(false)), r.withoutScope);
                            }
                            // a protocol at global scope is shown in angle brackets only
                            ClassDef *p = w.make("Proto-p", ClassDef::Protocol);
                            EXPECT_EQ(str(p->displayName()), "<Proto>");
                            // an explicit class name replaces the local name
                            ClassDef *c = w.make("N::Impl");
                            c->setClassName("Shown");
                            EXPECT_EQ(str(c->displayName(false)), "Shown");
                          }));
}

TEST(ClassNames, TemplateParametersComeFromTheirOwnRendering)
{
  EXPECT_TRUE(withOptions({},
                          [&]
                          {
                            World w;
                            ArgumentList al;
                            auto t = std::make_unique<Argument>();
                            t->type = "typename";
                            t->name = "T";
                            // The list takes over the argument; t is null afterwards.
                            al.append(std::move(t));
                            ClassDef *cd = w.make("N::Foo");
                            cd->setOuterScope(&w.ns);
                            cd->setTemplateArguments(&al);
                            // The argument list is dereferenced on the next step, so the case
                            // stops here if the class has none.
                            ASSERT_TRUE(cd->isTemplate());
                            // The expected text is built with the same function that renders
                            // template arguments elsewhere, so the check pins down that the
                            // parameters follow the scoped name, not how they are spelled.
                            QCString params =
                                tempArgListToString(cd->templateArguments(), cd->getLanguage());
                            EXPECT_EQ(str(cd->displayName()), str("N::Foo" + params));
                            EXPECT_EQ(str(cd->displayName(false)), "Foo");
                            // an explicit specialisation shows only its own name
                            ClassDef *spec = w.make("Foo<int>");
                            // The class carries the same argument list as Foo above, yet nothing
                            // is appended, because the name already has arguments in angle
                            // brackets.
                            spec->setTemplateArguments(&al);
                            EXPECT_EQ(str(spec->displayName()), str(removeRedundantWhiteSpace("Foo<int>")));
                          }));
}

TEST(ClassNames, ExtensionsAreCategoriesWithoutAName)
{
  // Blanks between the parentheses count as empty. The last row has both parentheses in the wrong
  // order, which must not be taken for an empty pair.
  const std::vector<std::pair<const char *, bool>> rows = {
      {"Foo()", true}, {"Foo(  )", true}, {"Foo(Cat)", false}, {"Foo", false}, {"Foo)(", false}};
  EXPECT_TRUE(withOptions({},
                          [&]
                          {
                            World w;
                            for (const auto &[name, ext] : rows)
                            {
                              SCOPED_TRACE(name);
                              // The kind is Category in all rows, so the name alone decides the
                              // answer.
                              EXPECT_EQ(w.make(name, ClassDef::Category)->isExtension(), ext);
                            }
                          }));
}

// ---------------------------------------------------------------------------
// Linkability and hierarchy visibility

TEST(ClassLinks, LinkabilityAndHierarchyMatrix)
{
  struct Row
  {
    const char *what;
    Options options;
    std::function<ClassDef *(World &)> make;
    // inProject asks for a page in this project, and linkable also accepts a page known from a tag
    // file. In the table the two differ for the reference classes only.
    bool inProject, linkable, inHierarchy;
  };
  const std::vector<Row> rows = {
      {"documented", {}, [](World &w) { return w.documented("A"); }, true, true, true},
      {"undocumented", {}, [](World &w) { return w.make("A"); }, true, true, true},
      {"undocumented, HIDE_UNDOC_CLASSES",
       {"HIDE_UNDOC_CLASSES"},
       [](World &w) { return w.make("A"); },
       false,
       false,
       false},
      {"undocumented, HIDE_UNDOC_CLASSES and EXTRACT_ALL",
       {"HIDE_UNDOC_CLASSES", "EXTRACT_ALL"},
       [](World &w) { return w.make("A"); },
       true,
       true,
       true},
      {"anonymous", {}, [](World &w) { return w.documented("A::@1"); }, false, false, false},
      {"private nested class",
       {},
       [](World &w)
       {
         ClassDef *cd = w.documented("A::P");
         // The class is documented, so its protection is the one thing that can take its page away
         // while EXTRACT_PRIVATE is off.
         cd->setProtection(Private);
         return cd;
       },
       false,
       false,
       false},
      {"private nested class, EXTRACT_PRIVATE",
       {"EXTRACT_PRIVATE"},
       [](World &w)
       {
         ClassDef *cd = w.documented("A::P");
         cd->setProtection(Private);
         return cd;
       },
       true,
       true,
       true},
      {"local class",
       {},
       [](World &w) { return w.documented("L", ClassDef::Class, "a.cpp"); },
       true,
       true,
       true},
      {"local class, EXTRACT_LOCAL_CLASSES off",
       {},
       [](World &w)
       {
         // withOptions can only switch options on, so this one, on by default, is switched off
         // here. It has to happen before the class answers its first question, as the value read
         // then is kept.
         Config_getBool("EXTRACT_LOCAL_CLASSES") = false;
         return w.documented("L", ClassDef::Class, "a.cpp");
       },
       false,
       false,
       false},
      {"class in a header is not local, EXTRACT_LOCAL_CLASSES off",
       {},
       [](World &w)
       {
         // Same setting as in the row before; only the file extension differs, and it decides
         // whether a class counts as local.
         Config_getBool("EXTRACT_LOCAL_CLASSES") = false;
         return w.documented("L", ClassDef::Class, "a.hpp");
       },
       true,
       true,
       true},
      {"static class",
       {},
       [](World &w)
       {
         ClassDef *cd = w.documented("S");
         // Being static outweighs the description: with the default options the class gets neither
         // a link nor a place in the hierarchy.
         cd->setIsStatic(true);
         return cd;
       },
       false,
       false,
       false},
      {"reference class",
       {},
       [](World &w) { return w.make("R", ClassDef::Class, "t.tag", "other.tag"); },
       false,
       true,
       false},
      {"reference class, ALLEXTERNALS",
       {"ALLEXTERNALS"},
       [](World &w) { return w.make("R", ClassDef::Class, "t.tag", "other.tag"); },
       false,
       true,
       true},
      {"reference class with a project class derived from it",
       {},
       [](World &w)
       {
         ClassDef *r = w.make("R", ClassDef::Class, "t.tag", "other.tag");
         // R alone stays out of the hierarchy, and the project class D below it brings it in.
         // Recording D on R is enough, because the search runs from a base to its derived classes.
         // R still has no page in this project.
         r->insertSubClass(w.documented("D"), Public, Normal);
         return r;
       },
       false,
       true,
       true},
      {"undocumented instance of a documented template, HIDE_UNDOC_CLASSES",
       {"HIDE_UNDOC_CLASSES"},
       [](World &w)
       {
         ClassDef *inst = w.make("T<int>");
         // The instance has no description, so with undocumented classes hidden it is kept by the
         // documentation of its master.
         inst->setTemplateMaster(w.documented("T"));
         return inst;
       },
       true,
       true,
       true},
      {"hidden",
       {},
       [](World &w)
       {
         ClassDef *cd = w.documented("H");
         // Hiding wins over the description for all three answers.
         cd->setHidden(true);
         return cd;
       },
       false,
       false,
       false},
  };
  for (const Row &r : rows)
  {
    SCOPED_TRACE(r.what);
    EXPECT_TRUE(withOptions(r.options,
                            [&]
                            {
                              World w;
                              ClassDef *cd = r.make(w);
                              EXPECT_EQ(cd->isLinkableInProject(), r.inProject);
                              EXPECT_EQ(cd->isLinkable(), r.linkable);
                              EXPECT_EQ(cd->isVisibleInHierarchy(), r.inHierarchy);
                            }));
  }
}

TEST(ClassLinks, DerivedClassWalkEndsOnCycles)
{
  EXPECT_TRUE(withOptions({},
                          [&]
                          {
                            World w;
                            ClassDef *r1 = w.make("R1", ClassDef::Class, "t.tag", "o.tag");
                            ClassDef *r2 = w.make("R2", ClassDef::Class, "t.tag", "o.tag");
                            ClassDef *r3 = w.make("R3", ClassDef::Class, "t.tag", "o.tag");
                            // a cycle planted through tag-file relations
                            r1->insertSubClass(r2, Public, Normal);
                            // Only the side from base to derived class is recorded, since the walk
                            // under test goes in that direction.
                            r2->insertSubClass(r3, Public, Normal);
                            r3->insertSubClass(r1, Public, Normal);
                            // From R1 the walk goes to R2, R3 and back to R1. None of them belongs
                            // to the project, so the walk has to notice the return and answer
                            // false instead of going round.
                            EXPECT_FALSE(r1->hasNonReferenceSuperClass());
                            // Entering the circle at another class gives the same result: R2 is a
                            // reference class with no project class below it.
                            EXPECT_FALSE(r2->isVisibleInHierarchy());
                            // a project class behind the cycle is still found
                            r3->insertSubClass(w.documented("D"), Public, Normal);
                            // R1 answered false before D was added, so an earlier answer must not
                            // be kept when a relation changes.
                            EXPECT_TRUE(r1->hasNonReferenceSuperClass());
                          }));
}

// ---------------------------------------------------------------------------
// Nested classes and class lists

TEST(ClassNesting, InnerClassesByLocalNameInOrder)
{
  EXPECT_TRUE(withOptions({},
                          [&]
                          {
                            World w;
                            ClassDef *outer = w.make("O");
                            ClassDef *b = w.make("O::b");
                            ClassDef *a = w.make("O::A");
                            // A lookup before the first nested class is added must give null
                            // rather than fail.
                            EXPECT_EQ(outer->findInnerCompound("A"), nullptr);
                            outer->addInnerCompound(b);
                            outer->addInnerCompound(a);
                            outer->addInnerCompound(&w.ns); // only classes nest in a class
                            // The dictionary is dereferenced below, so the case ends here if there
                            // is none.
                            ASSERT_NE(outer->getClassSDict(), nullptr);
                            ASSERT_EQ(outer->getClassSDict()->count(), 2u);
                            // O::b was added first, yet O::A leads: the order follows the names,
                            // not the calls.
                            EXPECT_EQ(outer->getClassSDict()->at(0), a);
                            // The lookup takes the local name b, although the class is called
                            // O::b.
                            EXPECT_EQ(outer->findInnerCompound("b"), b);
                            EXPECT_EQ(outer->findInnerCompound(nullptr), nullptr);
                            EXPECT_EQ(outer->findInnerCompound("N"), nullptr);
                          }));
}

// The two sort keys disagree on purpose. By full name B::Z comes before C::a; by local name a
// comes before Z, which holds only when case is ignored, as Z has the smaller character code.
TEST(ClassNesting, ClassListOrderFollowsSortByScopeName)
{
  for (bool byScope : {false, true})
  {
    SCOPED_TRACE(byScope);
    EXPECT_TRUE(withOptions(byScope ? Options{"SORT_BY_SCOPE_NAME"} : Options{},
                            [&]
                            {
                              World w;
                              ClassList list;
                              ClassDef *z = w.make("B::Z");
                              ClassDef *a = w.make("C::a");
                              // The scopes are attached explicitly, because make does not derive
                              // them from the qualified name.
                              z->setOuterScope(w.make("B"));
                              a->setOuterScope(w.make("C"));
                              list.append(a);
                              list.append(z);
                              list.sort();
                              EXPECT_EQ(list.first(), byScope ? z : a);
                            }));
  }
}
