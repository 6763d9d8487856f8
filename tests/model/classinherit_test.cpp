/*
 * Links small classes with derive, runs mergeMembers, mergeCategory or the isBaseClass and
 * isSubClass walks on them, and compares the results with short text lines or captured error
 * output. A Hierarchy built in the child process owns the classes and members of a case. Members
 * and relations have to be in place before a merge, which carries records from the bases down;
 * records then turns one name's entry into lines that a row can compare whole. SectionMapping and
 * InheritanceSpecifier need no classes and run in the test process itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "arguments.h"
#include "classdef.h"
#include "classfixture.h"
#include "config.h"
#include "memberdef.h"
#include "memberlist.h"
#include "membername.h"
#include "namespacedef.h"
#include "quorvex.h"
#include "output/recordinggenerator.h"
#include "outputlist.h"

// Base and derived classes, the inheritance merge into the all-members dictionary and the
// folding of Objective-C categories.

using namespace classfixture;

namespace
{

/** A few classes related by the cases, each with members of the cases' choosing. */
struct Hierarchy
{
  // Destruction runs from the last member to the first: the member definitions go before their
  // classes, and the classes before the scope they sit in.
  NamespaceDef global{"<globalScope>", 1, 1, "<globalScope>"};
  std::vector<std::unique_ptr<ClassDef>> classes;
  std::vector<std::unique_ptr<MemberDef>> members;

  Hierarchy() { Quorvex::globalScope = &global; }
  // The body runs before the vectors are destroyed, so the copied members are deleted while the
  // classes they refer to still exist. Deleting a null pointer does nothing, which covers cases
  // without a category merge.
  ~Hierarchy()
  {
    delete Quorvex::memberNameSDict; // the copies made by category merges
    Quorvex::memberNameSDict = nullptr;
  }

  // The file name matters to some cases: Foo.m marks a category as local to a source file, while
  // Foo.h does not. The Hierarchy keeps ownership of the class returned.
  ClassDef *cls(const char *name, ClassDef::CompoundType ct = ClassDef::Class,
                const char *file = "a.h")
  {
    classes.push_back(std::make_unique<ClassDef>(file, 1, 1, name, ct));
    classes.back()->setOuterScope(&global);
    return classes.back().get();
  }
  /** A member of \a cd whose parameter types are \a params. */
  MemberDef *member(ClassDef *cd, const char *name, std::vector<const char *> params = {},
                    Protection prot = Public, MemberType mt = MemberType_Function,
                    const char *type = "void")
  {
    // Parameter types go into this list only. The argument text passed below is () in all cases,
    // so f(int) and f(double) differ by nothing but the list.
    ArgumentList al;
    for (const char *p : params)
    {
      auto a = std::make_unique<Argument>();
      a->type = p;
      al.append(std::move(a));
    }
    members.push_back(std::make_unique<MemberDef>("a.h", 10, 1, type, name, "()", nullptr, prot,
                                                  Normal, false, Member, mt, nullptr, &al));
    MemberDef *md = members.back().get();
    // Both directions are needed: the class has to hold the member, and records asks the member
    // for its class to print the owner.
    md->setMemberClass(cd);
    cd->insertMember(md);
    return md;
  }
};

// The switch has no default, so a compiler can warn about an enumerator that is not handled; the
// question mark is reached only by a value outside the four.
const char *protName(Protection p)
{
  switch (p)
  {
  case Public:
    return "public";
  case Protected:
    return "protected";
  case Private:
    return "private";
  case Package:
    return "package";
  }
  return "?";
}

/** The records of \a name in \a cd, one line each: owner, protection, virtualness, path,
 *  resolution scope and ambiguity class. */
std::vector<std::string> records(ClassDef *cd, const char *name)
{
  // A line for an inherited member reads like A public via B::A::, while a member of the class
  // itself has no path and reads like C public.
  std::vector<std::string> r;
  MemberNameInfoSDict *d = cd->memberNameInfoSDict();
  MemberNameInfo *mni = d ? d->find(name) : nullptr;
  // Tells a missing name or dictionary from an entry that exists but holds no records, which gives
  // an empty list. Several rows depend on that difference.
  if (mni == nullptr) return {"(no entry)"};
  for (MemberInfo *mi : *mni)
  {
    std::string line = str(mi->memberDef->getClassDef()->name()) + " " + protName(mi->prot);
    if (mi->virt == Virtual) line += " virtual";
    if (mi->inherited) line += " via " + str(mi->scopePath);
    // Present only when the plain name is not enough to reach the member from this class.
    if (!mi->ambiguityResolutionScope.isEmpty())
      line += " resolve " + str(mi->ambiguityResolutionScope);
    if (mi->ambigClass) line += " hidden-in " + str(mi->ambigClass->name());
    r.push_back(line);
  }
  return r;
}

using Lines = std::vector<std::string>;

} // namespace

// Each row ends with a merge of the class it returns. The bases usually have not been merged
// before, so mergeMembers has to bring them up to date itself: in the first row only C is merged,
// yet f arrives from A through B.
TEST(ClassInheritance, AllMembersAfterTheMerge)
{
  struct Row
  {
    const char *what;
    Options options;
    /** Builds the classes and returns the one whose records are checked. */
    std::function<ClassDef *(Hierarchy &)> build;
    const char *name;
    // Compared as a whole, so the order of the records counts too: a member of the class comes
    // before those of its bases, and bases keep the order in which they were added.
    Lines expected;
  };
  using H = Hierarchy;
  const std::vector<Row> rows = {
      {"public chain",
       {},
       [](H &h)
       {
         // The path grows at each step: B sees f through A::, and C puts B:: in front of it.
         ClassDef *a = h.cls("A"), *b = h.cls("B"), *c = h.cls("C");
         h.member(a, "f");
         derive(b, a);
         derive(c, b);
         return c;
       },
       "f",
       {"A public via B::A::"}},
      {"protected derivation makes public protected",
       {},
       [](H &h)
       {
         // B still has f as public; the protected step from C to B lowers it.
         ClassDef *a = h.cls("A"), *b = h.cls("B"), *c = h.cls("C");
         h.member(a, "f");
         derive(b, a);
         derive(c, b, Protected);
         return c;
       },
       "f",
       {"A protected via B::A::"}},
      {"private derivation makes everything private",
       {},
       [](H &h)
       {
         // Private derivation also lowers a protected member, but the record itself stays in C.
         // What stops at a class is a member that is already private in its base.
         ClassDef *a = h.cls("A"), *b = h.cls("B"), *c = h.cls("C");
         h.member(a, "f", {}, Protected);
         derive(b, a);
         derive(c, b, Private);
         return c;
       },
       "f",
       {"A private via B::A::"}},
      {"a private member of the base reaches no derived class",
       {},
       [](H &h)
       {
         // The expected empty list means that C has an entry for g without a record. A missing
         // entry would give the text (no entry) instead.
         ClassDef *a = h.cls("A"), *b = h.cls("B"), *c = h.cls("C");
         h.member(a, "g", {}, Private);
         derive(b, a);
         derive(c, b);
         // Merged explicitly so that the intermediate class can be looked at before C is.
         b->mergeMembers();
         EXPECT_EQ(records(b, "g"), Lines{}); // the entry is there, with no record
         return c;
       },
       "g",
       {}},
      {"a privately inherited member reaches no further, even past a same-named member",
       {},
       [](H &h)
       {
         // In B the inherited f is private, so C gets nothing from it. C::f then has no rival and
         // needs no qualification, despite the different signature.
         ClassDef *a = h.cls("A"), *b = h.cls("B"), *c = h.cls("C");
         h.member(a, "f", {"int"});
         h.member(c, "f", {"double"});
         derive(b, a, Private);
         derive(c, b);
         return c;
       },
       "f",
       {"C public"}},
      {"a protected base stays protected past a hiding member",
       {},
       [](H &h)
       {
         // Differs from the private row in one word: as a protected member of B, A::f does reach
         // C. There it meets C::f(double), so it is marked hidden and has to be named through B::.
         ClassDef *a = h.cls("A"), *b = h.cls("B"), *c = h.cls("C");
         h.member(a, "f", {"int"});
         h.member(c, "f", {"double"});
         derive(b, a, Protected);
         derive(c, b);
         return c;
       },
       "f",
       {"C public", "A protected via B::A:: resolve B:: hidden-in B"}},
      {"an override with the same signature replaces the base member",
       {},
       [](H &h)
       {
         // Both versions take an int, so the record of the base is dropped instead of being marked
         // as hidden.
         ClassDef *a = h.cls("A"), *b = h.cls("B");
         h.member(a, "f", {"int"});
         h.member(b, "f", {"int"});
         derive(b, a);
         return b;
       },
       "f",
       {"B public"}},
      {"a redeclaration with another signature hides the base member",
       {},
       [](H &h)
       {
         // int and double are different signatures, so both records stay and the one from A has to
         // be written A::f.
         ClassDef *a = h.cls("A"), *b = h.cls("B");
         h.member(a, "f", {"int"});
         h.member(b, "f", {"double"});
         derive(b, a);
         return b;
       },
       "f",
       {"B public", "A public via A:: resolve A:: hidden-in A"}},
      {"the hidden record passes on to a further derived class",
       {},
       [](H &h)
       {
         // C declares no f and takes over both records from B. The paths gain B:: in front, while
         // the resolution scope A:: settled in B is passed on unchanged.
         ClassDef *a = h.cls("A"), *b = h.cls("B"), *c = h.cls("C");
         h.member(a, "f", {"int"});
         h.member(b, "f", {"double"});
         derive(b, a);
         derive(c, b);
         return c;
       },
       "f",
       {"B public via B::", "A public via B::A:: resolve A:: hidden-in A"}},
      {"non-virtual diamond: one record per path, each naming its path",
       {},
       [](H &h)
       {
         // D contains A twice, once below each base, so a plain f is ambiguous. Naming the first
         // step, B1:: or B2::, picks one of the two.
         ClassDef *a = h.cls("A"), *b1 = h.cls("B1"), *b2 = h.cls("B2"), *d = h.cls("D");
         h.member(a, "f");
         derive(b1, a);
         derive(b2, a);
         derive(d, b1);
         derive(d, b2);
         return d;
       },
       "f",
       {"A public via B1::A:: resolve B1::", "A public via B2::A:: resolve B2::"}},
      {"virtual diamond: one shared record",
       {},
       [](H &h)
       {
         // Both sides derive virtually, so D contains A once. The second path adds no record, and
         // the first one found, through B1, is the path that stays.
         ClassDef *a = h.cls("A"), *b1 = h.cls("B1"), *b2 = h.cls("B2"), *d = h.cls("D");
         h.member(a, "f");
         derive(b1, a, Public, Virtual);
         derive(b2, a, Public, Virtual);
         derive(d, b1);
         derive(d, b2);
         return d;
       },
       "f",
       {"A public virtual via B1::A::"}},
      {"an interface reached twice is listed once",
       {},
       [](H &h)
       {
         // The derivations are not virtual here; the kind of the base is enough to have it treated
         // as shared. The path through B1 is kept, as in the virtual diamond.
         ClassDef *i = h.cls("I", ClassDef::Interface), *b1 = h.cls("B1"), *b2 = h.cls("B2"),
                  *d = h.cls("D");
         h.member(i, "f");
         derive(b1, i);
         derive(b2, i);
         derive(d, b1);
         derive(d, b2);
         return d;
       },
       "f",
       {"I public via B1::I::"}},
      {"unrelated bases with the same name: both qualified by their path",
       {},
       [](H &h)
       {
         // Neither class derives from the other, so neither f hides the other and both records
         // need their own scope.
         ClassDef *x = h.cls("X"), *y = h.cls("Y"), *d = h.cls("D");
         h.member(x, "f");
         h.member(y, "f");
         derive(d, x);
         derive(d, y);
         return d;
       },
       "f",
       {"X public via X:: resolve X::", "Y public via Y:: resolve Y::"}},
      {"friends are never inherited",
       {},
       [](H &h)
       {
         // B checks that the friend of A is not passed down, and C that its own friend F is not
         // treated as hiding or clashing with that of the base.
         ClassDef *a = h.cls("A"), *b = h.cls("B"), *c = h.cls("C");
         h.member(a, "F", {}, Public, MemberType_Friend, "friend void");
         h.member(c, "F", {}, Public, MemberType_Friend, "friend void");
         derive(b, a);
         derive(c, a);
         b->mergeMembers();
         EXPECT_EQ(records(b, "F"), Lines{});
         return c;
       },
       "F",
       {"C public"}},
      {"Java members are reached through dots",
       {},
       [](H &h)
       {
         ClassDef *a = h.cls("A", ClassDef::Class, "A.java"),
                  *b = h.cls("B", ClassDef::Class, "B.java");
         // The path separator follows the language: A. where the C++ rows have A::.
         a->setLanguage(SrcLangExt_Java);
         b->setLanguage(SrcLangExt_Java);
         h.member(a, "f");
         derive(b, a);
         return b;
       },
       "f",
       {"A public via A."}},
  };
  for (const Row &r : rows)
  {
    SCOPED_TRACE(r.what);
    EXPECT_TRUE(withOptions(r.options,
                            [&]
                            {
                              Hierarchy h;
                              ClassDef *cd = r.build(h);
                              cd->mergeMembers();
                              EXPECT_EQ(records(cd, r.name), r.expected);
                              // a second merge changes nothing
                              cd->mergeMembers();
                              EXPECT_EQ(records(cd, r.name), r.expected);
                            }));
  }
}

// A derives-privately relation turns the public f and the protected p into private members of B,
// so with the option on both land in the private section. Without the option the sections hold
// only what B declares itself, which is nothing.
TEST(ClassInheritance, InlineInheritedMembersFileTheMethodsIntoTheSections)
{
  for (bool inlined : {false, true})
  {
    SCOPED_TRACE(inlined);
    EXPECT_TRUE(withOptions(inlined ? Options{"INLINE_INHERITED_MEMB"} : Options{},
                            [&]
                            {
                              Hierarchy h;
                              ClassDef *a = h.cls("A"), *b = h.cls("B");
                              h.member(a, "f");
                              // A constructor, a destructor and an assignment belong to their own
                              // class. They are not filed into the sections of B, even with the
                              // option on.
                              h.member(a, "A");
                              h.member(a, "~A");
                              h.member(a, "operator=", {"const A &"});
                              h.member(a, "p", {}, Protected);
                              derive(b, a, Private);
                              b->mergeMembers();
                              std::vector<std::string> pri;
                              // A section without members has no list, so pri stays empty and
                              // matches the expectation for the option being off.
                              if (MemberList *ml = b->getMemberList(MemberListType_priMethods))
                                for (MemberDef *md : *ml)
                                  pri.push_back(str(md->name()));
                              // the inherited protection decides the section
                              EXPECT_EQ(pri, (inlined ? Lines{"f", "p"} : Lines{}));
                              // f is public in A, but its protection after the private derivation
                              // counts, so no public section appears in B.
                              EXPECT_EQ(b->getMemberList(MemberListType_pubMethods), nullptr);
                              // all four are still listed among all members
                              EXPECT_EQ(records(b, "A"), Lines{"A private via A::"});
                              EXPECT_EQ(records(b, "operator="), Lines{"A private via A::"});
                            }));
  }
}

TEST(ClassInheritance, ObjectiveCCategoriesAndExtensions)
{
  struct Row
  {
    const char *what;
    Options options;
    const char *categoryName, *categoryFile;
    // merged says whether the class takes in the category at all; extension marks the nameless
    // kind, whose protocols move to the class as well.
    bool merged, extension;
  };
  const std::vector<Row> rows = {
      {"category in a header", {}, "Foo(Cat)", "Foo.h", true, false},
      {"category in a source file is ignored", {}, "Foo(Cat)", "Foo.m", false, false},
      {"category in a source file, local methods extracted",
       {"EXTRACT_LOCAL_METHODS"},
       "Foo(Cat)",
       "Foo.m",
       true,
       false},
      {"class extension", {}, "Foo()", "Foo.h", true, true},
  };
  for (const Row &r : rows)
  {
    SCOPED_TRACE(r.what);
    EXPECT_TRUE(withOptions(
        r.options,
        [&]
        {
          Hierarchy h;
          ClassDef *foo = h.cls("Foo", ClassDef::Interface, "Foo.h");
          ClassDef *cat = h.cls(r.categoryName, ClassDef::Category, r.categoryFile);
          ClassDef *proto = h.cls("P-p", ClassDef::Protocol, "P.h");
          // The category adopts a protocol, so that the end of the case can tell whether the
          // relation stays with the category or moves to Foo.
          derive(cat, proto);
          // bar exists on both sides and has to be joined; baz exists only in the category and has
          // to be copied into the class.
          MemberDef *decl = h.member(foo, "bar");
          MemberDef *impl = h.member(cat, "bar");
          MemberDef *extra = h.member(cat, "baz", {}, Protected);
          foo->mergeCategory(cat);

          EXPECT_EQ(cat->categoryOf(), r.merged ? foo : nullptr);
          if (!r.merged)
          {
            // An ignored category leaves no trace in the class: the new name is not added and the
            // shared one is not linked. The return leaves only the body of this row.
            EXPECT_EQ(records(foo, "baz"), Lines{"(no entry)"});
            EXPECT_EQ(decl->categoryRelation(), nullptr);
            return;
          }
          // a name the class has: declaration and implementation are joined
          EXPECT_EQ(decl->category(), cat);
          // The link is made in both directions, so each of the two members leads to its partner.
          EXPECT_EQ(decl->categoryRelation(), impl);
          EXPECT_EQ(impl->categoryRelation(), decl);
          // a new name: a copy of the member moves into the class
          ASSERT_EQ(records(foo, "baz"), Lines{"Foo protected"});
          // The check above has made sure that the entry exists and holds a record, so find and
          // first can be followed here.
          MemberDef *copy = foo->memberNameInfoSDict()->find("baz")->first()->memberDef;
          EXPECT_NE(copy, extra);
          // The copy is owned by Foo, so this is what still tells where it came from.
          EXPECT_EQ(copy->category(), cat);
          EXPECT_EQ(copy->categoryRelation(), extra);
          EXPECT_EQ(extra->categoryRelation(), copy);
          // The copy counts as an implementation if it comes from an extension, wherever that is
          // written, or from a source file. A category in Foo.h gives a declaration.
          EXPECT_EQ(copy->isImplementation(), r.extension || str(r.categoryFile) == "Foo.m");
          ASSERT_NE(foo->getMemberList(MemberListType_proMethods), nullptr);
          // baz is protected in the category, and the copy is filed under the same protection.
          EXPECT_TRUE(foo->getMemberList(MemberListType_proMethods)->containsRef(copy));
          // The merge also enters the copy in the global dictionary, through which ~Hierarchy
          // later deletes it.
          ASSERT_NE(Quorvex::memberNameSDict, nullptr);
          ASSERT_NE(Quorvex::memberNameSDict->find("baz"), nullptr);
          EXPECT_TRUE(Quorvex::memberNameSDict->find("baz")->containsRef(copy));

          // an extension's protocols become the class's bases; the extension disappears
          EXPECT_EQ(cat->isArtificial(), r.extension);
          BaseClassList *bases = foo->baseClasses();
          // The class may have no base list at all, which counts as zero here and is right for a
          // plain category.
          ASSERT_EQ(bases ? bases->count() : 0u, r.extension ? 1u : 0u);
          // The protocol keeps exactly one derived class: for an extension the entry is changed
          // from the category to Foo, not added beside it.
          ASSERT_EQ(proto->subClasses()->count(), 1u);
          EXPECT_EQ(proto->subClasses()->first()->classDef, r.extension ? foo : cat);
          if (r.extension)
          {
            EXPECT_EQ(bases->first()->classDef, proto);
            // The derivation test sees the moved relation as well as the list does.
            EXPECT_TRUE(foo->isBaseClass(proto, true));
          }
        }));
  }
}

TEST(ClassInheritance, DerivationTestsStopOnAPlantedCycle)
{
  EXPECT_TRUE(withOptions({},
                          [&]
                          {
                            Hierarchy h;
                            ClassDef *a = h.cls("A"), *b = h.cls("B"), *c = h.cls("C");
                            ClassDef *other = h.cls("Other");
                            // a cycle that the relation passes would have refused
                            derive(a, b);
                            derive(b, c);
                            derive(c, a);
                            // C is found two steps up, through B, before the walk would come back
                            // to A, so no error is printed.
                            EXPECT_TRUE(a->isBaseClass(c, true));
                            EXPECT_TRUE(c->isSubClass(b));

                            testing::internal::CaptureStderr();
                            // The walk goes from A to B to C, whose base is A again. It gives up
                            // there, which is why the message names C.
                            EXPECT_FALSE(a->isBaseClass(other, true));
                            std::string e = testing::internal::GetCapturedStderr();
                            // reported once, by the class where the walk gave up
                            EXPECT_EQ(e, "Error: Possible recursive class relation while inside "
                                         "C and looking for base class Other\n");

                            testing::internal::CaptureStderr();
                            // In the other direction A leads to C and then to B, whose derived
                            // class is A again, so B is named. A null class is never found, and
                            // its name is empty in the message.
                            EXPECT_FALSE(a->isSubClass(nullptr));
                            e = testing::internal::GetCapturedStderr();
                            EXPECT_EQ(e, "Error: Possible recursive class relation while inside "
                                         "B and looking for derived class \n");

                            // the merge visits each class once and ends
                            h.member(c, "f");
                            // f passes from C through B into A, and the relation from C back to A
                            // must not start the merge of A again.
                            a->mergeMembers();
                            EXPECT_EQ(records(a, "f"), Lines{"C public via B::C::"});
                          }));
}

// The only base recorded for D is the instance. The second argument decides what that base stands
// for: itself, or the template it was made from.
TEST(ClassInheritance, TemplateInstancesAsBases)
{
  EXPECT_TRUE(withOptions({},
                          [&]
                          {
                            Hierarchy h;
                            ClassDef *tmpl = h.cls("T");
                            ClassDef *inst = h.cls("T<int>");
                            ClassDef *d = h.cls("D");
                            inst->setTemplateMaster(tmpl);
                            derive(d, inst);
                            EXPECT_TRUE(d->isBaseClass(inst, true));
                            EXPECT_FALSE(d->isBaseClass(tmpl, true));
                            // without following instances the template stands for them
                            EXPECT_TRUE(d->isBaseClass(tmpl, false));
                            // With its master in its place, the instance itself is no longer
                            // found.
                            EXPECT_FALSE(d->isBaseClass(inst, false));
                          }));
}

// Asks which sections of a base feed a given section of the derived class. With protected
// derivation, for instance, public and protected methods of the base both become protected:
// proMethods draws on two sections and pubSlots on none.
TEST(ClassInheritance, SectionMapping)
{
  struct Row
  {
    MemberListType in;
    Protection prot;
    // Plain integers, because -1 stands for no section and is not a list type.
    int out1, out2;
  };
  const std::vector<Row> rows = {
      {MemberListType_pubMethods, Public, MemberListType_pubMethods, -1},
      {MemberListType_proAttribs, Public, MemberListType_proAttribs, -1},
      {MemberListType_priTypes, Public, -1, -1},
      {MemberListType_pubSlots, Protected, -1, -1},
      {MemberListType_priStaticMethods, Protected, -1, -1},
      {MemberListType_proMethods, Protected, MemberListType_pubMethods, MemberListType_proMethods},
      {MemberListType_proStaticAttribs, Protected, MemberListType_pubStaticAttribs,
       MemberListType_proStaticAttribs},
      {MemberListType_proSlots, Private, -1, -1},
      {MemberListType_pubTypes, Private, -1, -1},
      {MemberListType_priTypes, Private, MemberListType_pubTypes, MemberListType_proTypes},
      {MemberListType_priSlots, Private, MemberListType_pubSlots, MemberListType_proSlots},
      {MemberListType_signals, Private, MemberListType_signals, -1},
      {MemberListType_priMethods, Package, MemberListType_priMethods, -1},
  };
  for (const Row &r : rows)
  {
    SCOPED_TRACE(testing::Message() << r.in << " " << protName(r.prot));
    // Started at 0, so an expected -1 shows that the function has written the output.
    int o1 = 0, o2 = 0;
    convertProtectionLevel(r.in, r.prot, &o1, &o2);
    EXPECT_EQ(o1, r.out1);
    EXPECT_EQ(o2, r.out2);
  }
}

TEST(ClassInheritance, InheritanceSpecifier)
{
  struct Row
  {
    Protection prot;
    Specifier virt;
    // The generator calls in order. Public and not virtual is the plain case and must write
    // nothing, not even empty brackets; two words are joined by a comma.
    std::vector<std::string> calls;
  };
  const std::vector<Row> rows = {
      {Public, Normal, {}},
      {Public,
       Virtual,
       {"startTypewriter()", "docify(\" [\")", "docify(\"virtual\")", "docify(\"]\")",
        "endTypewriter()"}},
      {Protected,
       Virtual,
       {"startTypewriter()", "docify(\" [\")", "docify(\"protected\")", "docify(\", \")",
        "docify(\"virtual\")", "docify(\"]\")", "endTypewriter()"}},
      {Private,
       Normal,
       {"startTypewriter()", "docify(\" [\")", "docify(\"private\")", "docify(\"]\")",
        "endTypewriter()"}},
  };
  for (const Row &r : rows)
  {
    SCOPED_TRACE(testing::Message() << protName(r.prot) << " " << r.virt);
    // Declared before the output list, so it outlives the generator that writes into it through
    // the pointer.
    std::vector<std::string> trace;
    OutputList ol;
    ol.add(new RecordingGenerator<OutputGenerator::Html>(&trace));
    // The link needs no class, as the text depends on protection and virtualness alone.
    BaseClassDef link(nullptr, nullptr, r.prot, r.virt, nullptr);
    writeInheritanceSpecifier(ol, &link);
    EXPECT_EQ(trace, r.calls);
  }
}

TEST(ClassInheritance, DerivationTestsOnStackedDiamondsAndDeepChains)
{
  EXPECT_TRUE(withOptions(
      {},
      [&]
      {
        Hierarchy h;
        // a ladder: each class derives from the two before it, so the number of paths
        // between the ends grows like the Fibonacci numbers
        std::vector<ClassDef *> c;
        // c[0] and c[1] each have one path down to c[0], and a later class has the sum of the two
        // before it, which makes 102334155 for c[39]. The questions can finish only if a class
        // already visited is not walked again.
        for (int i = 0; i < 40; i++)
        {
          c.push_back(h.cls(("L" + std::to_string(i)).c_str()));
          if (i >= 1) derive(c[i], c[i - 1]);
          if (i >= 2) derive(c[i], c[i - 2]);
        }
        ClassDef *other = h.cls("Other");
        // a chain deeper than any walk along every path could follow
        std::vector<ClassDef *> chain;
        // K299 lies 299 derivations below K0. That is deeper than the 257 steps at which a circle
        // is reported further down, so depth by itself must not be taken for a circle.
        for (int i = 0; i < 300; i++)
        {
          chain.push_back(h.cls(("K" + std::to_string(i)).c_str()));
          if (i >= 1) derive(chain[i], chain[i - 1]);
        }

        // One capture spans the whole table, so a message from any of its questions shows up in
        // the check after the loop.
        testing::internal::CaptureStderr();
        struct Row
        {
          ClassDef *from, *to;
          bool base, sub; // from->isBaseClass(to), from->isSubClass(to)
        };
        // The pairs cover both ends of ladder and chain, direct neighbours and an unrelated class.
        // A class asked about itself is neither its own base nor its own derived class.
        const Row rows[] = {
            {c[39], c[0], true, false},          {c[0], c[39], false, true},
            {c[39], c[38], true, false},         {c[38], c[39], false, true},
            {c[39], other, false, false},        {c[20], c[21], false, true},
            {c[0], c[0], false, false},          {chain[299], chain[0], true, false},
            {chain[0], chain[299], false, true},
        };
        for (const Row &r : rows)
        {
          SCOPED_TRACE(std::string(r.from->name().data()) + " " + r.to->name().data());
          EXPECT_EQ(r.from->isBaseClass(r.to, true), r.base);
          // None of these classes is a template instance, so the second argument must make no
          // difference.
          EXPECT_EQ(r.from->isBaseClass(r.to, false), r.base);
          EXPECT_EQ(r.from->isSubClass(r.to), r.sub);
        }
        // without a circle there is nothing to report, however deep the chain
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

        // a new relation is seen by the next question
        derive(c[0], other);
        // The table got false for this very pair. The new base of c[0] lies at the far end of the
        // ladder, so an answer kept for c[39] would now be out of date.
        EXPECT_TRUE(c[39]->isBaseClass(other, true));
        EXPECT_TRUE(other->isSubClass(c[39]));

        // closing the ladder into a circle: each question reports it once and ends
        derive(c[0], c[39]);
        testing::internal::CaptureStderr();
        // K0 is unrelated, so the search meets the circle. Following first bases, L39 leads down
        // to L0 and back to L39 in 40 steps. Depth 257 is six rounds and 17 steps, and 39 minus 17
        // gives L22, the class the message has to name.
        EXPECT_FALSE(c[39]->isBaseClass(chain[0], true));
        std::string e = testing::internal::GetCapturedStderr();
        // a walk along every path would go round the circle of 40 and stop at depth 257
        EXPECT_EQ(e, "Error: Possible recursive class relation while inside L22 and looking for "
                     "base class K0\n");
        testing::internal::CaptureStderr();
        // c[0] was given Other as a base before c[39], so the search comes upon it before it turns
        // back into the circle.
        EXPECT_TRUE(c[39]->isBaseClass(other, true));
        // The same capture covers this question and the one above, so the single message expected
        // below can come only from this one.
        EXPECT_FALSE(c[10]->isSubClass(chain[0]));
        e = testing::internal::GetCapturedStderr();
        // found before the circle is met: nothing to report; the derived classes meet it once
        size_t first = e.find("Possible recursive class relation");
        // Without a first match the next search would make no sense: npos plus one wraps round to
        // 0.
        ASSERT_NE(first, std::string::npos) << e;
        EXPECT_EQ(e.find("Possible recursive class relation", first + 1), std::string::npos) << e;
        // Checks the direction and the class looked for, and leaves open in which class the walk
        // gave up.
        EXPECT_NE(e.find("looking for derived class K0\n"), std::string::npos) << e;
      }));
}
