/*
 * Builds small classes in memory, files hand-made members into them and checks where each member
 * ends up: in which lists, under which name records and with what effect on the class's flags. The
 * fixture owns the scope, the class and the members; a test makes a member through it, inserts it
 * into the class and reads the result back from the class. Making and inserting are separate
 * steps, so a test can still change a member, for example hide it, before the class sees it.
 * Everything is built inside the function given to withOptions, under the options the test names.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "classdef.h"
#include "classfixture.h"
#include "config.h"
#include "groupdef.h"
#include "memberdef.h"
#include "memberlist.h"
#include "membername.h"
#include "namespacedef.h"
#include "quorvex.h"

// Filing members into a class's lists.

using namespace classfixture;

namespace
{

// Fields are destroyed in reverse order of declaration: first the members, then the class, then
// the global scope. Keep the scope above the class, since it has to exist before the class is made
// and to outlive it.
struct Fixture
{
  NamespaceDef global{"<globalScope>", 1, 1, "<globalScope>"};
  std::unique_ptr<ClassDef> cd;
  // Holding pointers rather than objects keeps every MemberDef at a fixed address, so the pointers
  // returned by member() stay valid while the vector grows.
  std::vector<std::unique_ptr<MemberDef>> members;

  explicit Fixture(const char *name = "A", ClassDef::CompoundType ct = ClassDef::Class)
  {
    // Each fixture brings its own scope object, so the global pointer is set again each time,
    // before the class is constructed.
    Quorvex::globalScope = &global;
    cd = std::make_unique<ClassDef>("a.h", 1, 1, name, ct);
    // Gives the class some documentation. The HIDE_UNDOC_CLASSES case further down builds its
    // class by hand without this step to get one that cannot be linked.
    cd->setBriefDescription("A class.", "a.h", 1);
  }
  // Makes a member and ties it to a class, but does not insert it; the test does that itself. The
  // fixture keeps ownership of the result. The defaults describe a public, non-static,
  // non-virtual, ordinary member.
  MemberDef *member(const char *type, const char *name, const char *args, MemberType mt,
                    Protection prot = Public, bool stat = false, Relationship rel = Member,
                    Specifier virt = Normal, ClassDef *owner = nullptr)
  {
    members.push_back(std::make_unique<MemberDef>("a.h", 10, 1, type, name, args, nullptr, prot,
                                                  virt, stat, rel, mt, nullptr, nullptr));
    MemberDef *md = members.back().get();
    // A null owner means the fixture's own class. Passing another class yields a member that
    // belongs elsewhere, which the name lookup test uses to imitate an inherited one.
    md->setMemberClass(owner ? owner : cd.get());
    return md;
  }
  /** The types of the lists of the class that hold \a md. */
  std::set<int> listsOf(const MemberDef *md) const
  {
    // An empty set means that no list holds the member. Being a set, it cannot tell a member filed
    // twice in one list from a member filed once; records() is the helper that counts.
    std::set<int> r;
    for (MemberList *ml : cd->getMemberLists())
      if (ml->containsRef(md)) r.insert(ml->listType());
    return r;
  }
  // Counts the entries filed under a name, one per insertion that leaves a record, so overloads
  // add up. Zero stands both for a name without entries and for a class that has no dictionary
  // yet; tests that care about the difference check memberNameInfoSDict() for null.
  int records(const char *name) const
  {
    MemberNameInfoSDict *d = cd->memberNameInfoSDict();
    MemberNameInfo *mni = d ? d->find(name) : nullptr;
    return mni ? static_cast<int>(mni->count()) : 0;
  }
};

// A null list gives an empty vector, so a list that was never created makes a comparison fail with
// a readable message instead of crashing the test.
std::vector<std::string> namesIn(const MemberList *ml)
{
  std::vector<std::string> v;
  if (ml)
    for (MemberDef *md : *ml)
      v.push_back(md->name().data());
  return v;
}

} // namespace

// Inserts one member per row and compares the complete set of lists that hold it, so a member
// turning up in an extra list fails just like one missing from an expected list.
TEST(ClassMembers, PlacementByKindAndProtection)
{
  struct Row
  {
    const char *what;
    Options options;
    // A callback rather than a finished member, because the member must be made inside withOptions
    // and belong to the fresh fixture of its row.
    std::function<MemberDef *(Fixture &)> make;
    std::set<int> lists;
  };
  using F = Fixture;
  // A row normally names two lists: a section of the class summary and a list for the detailed
  // documentation. Filtering by protection takes away the second one only: a private method gives
  // {priMethods}, and with EXTRACT_PRIVATE it gives {priMethods, functionMembers}. Some kinds do
  // not follow the plain pattern: a package slot is filed with the protected slots, a private
  // signal or friend keeps its detailed list without any option, and a related function with a
  // filtered protection falls back to the section of its protection, here priMethods.
  const std::vector<Row> rows = {
      {"public method",
       {},
       [](F &f) { return f.member("void", "f", "()", MemberType_Function); },
       {MemberListType_pubMethods, MemberListType_functionMembers}},
      {"private method, private members filtered",
       {},
       [](F &f) { return f.member("void", "f", "()", MemberType_Function, Private); },
       {MemberListType_priMethods}},
      {"private method, EXTRACT_PRIVATE",
       {"EXTRACT_PRIVATE"},
       [](F &f) { return f.member("void", "f", "()", MemberType_Function, Private); },
       {MemberListType_priMethods, MemberListType_functionMembers}},
      {"protected slot",
       {},
       [](F &f) { return f.member("void", "s", "()", MemberType_Slot, Protected); },
       {MemberListType_proSlots, MemberListType_functionMembers}},
      {"package slot, package members filtered",
       {},
       [](F &f) { return f.member("void", "s", "()", MemberType_Slot, Package); },
       {MemberListType_proSlots}},
      {"private slot, private members filtered",
       {},
       [](F &f) { return f.member("void", "s", "()", MemberType_Slot, Private); },
       {MemberListType_priSlots}},
      {"private signal",
       {},
       [](F &f) { return f.member("void", "sig", "()", MemberType_Signal, Private); },
       {MemberListType_signals, MemberListType_functionMembers}},
      {"constructor",
       {},
       [](F &f) { return f.member("", "A", "()", MemberType_Function); },
       {MemberListType_pubMethods, MemberListType_constructors}},
      {"destructor",
       {},
       [](F &f) { return f.member("", "~A", "()", MemberType_Function); },
       {MemberListType_pubMethods, MemberListType_constructors}},
      {"protected static field",
       {},
       [](F &f) { return f.member("int", "n", "", MemberType_Variable, Protected, true); },
       {MemberListType_proStaticAttribs, MemberListType_variableMembers}},
      {"package static function, EXTRACT_PACKAGE",
       {"EXTRACT_PACKAGE"},
       [](F &f) { return f.member("int", "g", "()", MemberType_Function, Package, true); },
       {MemberListType_pacStaticMethods, MemberListType_functionMembers}},
      {"public field",
       {},
       [](F &f) { return f.member("int", "x", "", MemberType_Variable); },
       {MemberListType_pubAttribs, MemberListType_variableMembers}},
      {"protected typedef",
       {},
       [](F &f) { return f.member("int", "T", "", MemberType_Typedef, Protected); },
       {MemberListType_proTypes, MemberListType_typedefMembers}},
      {"enumeration",
       {},
       [](F &f) { return f.member("", "E", "", MemberType_Enumeration); },
       {MemberListType_pubTypes, MemberListType_enumMembers}},
      {"enumeration value",
       {},
       [](F &f) { return f.member("", "V", "", MemberType_EnumValue); },
       {MemberListType_pubTypes, MemberListType_enumValMembers}},
      {"friend class",
       {},
       [](F &f) { return f.member("friend class", "B", "", MemberType_Friend, Private); },
       {MemberListType_friends, MemberListType_relatedMembers}},
      {"related function",
       {},
       [](F &f)
       { return f.member("void", "r", "()", MemberType_Function, Public, false, Related); },
       {MemberListType_related, MemberListType_relatedMembers}},
      {"related function with a filtered protection",
       {},
       [](F &f)
       { return f.member("void", "r", "()", MemberType_Function, Private, false, Related); },
       {MemberListType_priMethods}},
      {"property",
       {},
       [](F &f) { return f.member("int", "p", "", MemberType_Property); },
       {MemberListType_properties, MemberListType_propertyMembers}},
      {"event",
       {},
       [](F &f) { return f.member("int", "e", "", MemberType_Event); },
       {MemberListType_events, MemberListType_eventMembers}},
      {"DCOP method",
       {},
       [](F &f) { return f.member("void", "d", "()", MemberType_DCOP); },
       {MemberListType_dcopMethods, MemberListType_functionMembers}},
      {"UNO interface",
       {},
       [](F &f) { return f.member("", "I", "", MemberType_Interface); },
       {MemberListType_interfaces, MemberListType_interfaceMembers}},
      {"UNO service",
       {},
       [](F &f) { return f.member("", "S", "", MemberType_Service); },
       {MemberListType_services, MemberListType_serviceMembers}},
  };
  for (const Row &r : rows)
  {
    SCOPED_TRACE(r.what);
    EXPECT_TRUE(withOptions(r.options,
                            [&]
                            {
                              // A new fixture per row keeps the counts independent; several rows
                              // use the name f, and the record count below must be exactly 1.
                              Fixture f;
                              MemberDef *md = r.make(f);
                              f.cd->insertMember(md);
                              EXPECT_EQ(f.listsOf(md), r.lists);
                              EXPECT_EQ(f.records(md->name()), 1);
                              // member groups find the declaration section through the member
                              for (int lt : r.lists)
                                if ((lt & MemberListType_detailedLists) == 0)
                                  EXPECT_EQ(md->getSectionList(f.cd.get()),
                                            f.cd->getMemberList(static_cast<MemberListType>(lt)));
                            }));
  }
}

// A member type that has no place in a class is not dropped: it is reported on stderr, yet it
// still gets its public section and its name record, though no detailed list.
TEST(ClassMembers, AMacroInAClassIsReportedAndKeepsItsDeclaration)
{
  EXPECT_TRUE(withOptions(
      {},
      [&]
      {
        Fixture f;
        MemberDef *md = f.member("#define", "M", "", MemberType_Define);
        testing::internal::CaptureStderr();
        f.cd->insertMember(md);
        // Reading the text also ends the capture, so this comes before the expectations, whose own
        // output should not be swallowed.
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("Unexpected member type 0 found!"), std::string::npos) << err;
        EXPECT_EQ(f.listsOf(md), std::set<int>{MemberListType_pubMethods});
        EXPECT_EQ(f.records("M"), 1);
      }));
}

// Turns on sorting for the detailed lists alone, which lets one call to sortMemberLists() show
// three outcomes: a list that is sorted, a list left alone because its option is off, and the
// constructor list that is exempt.
TEST(ClassMembers, SortingFollowsTheOptionsButNeverConstructors)
{
  EXPECT_TRUE(withOptions(
      {"SORT_MEMBER_DOCS"},
      [&]
      {
        Fixture f;
        // Both pairs go in against alphabetical order, so a sort would be visible: "~A" sorts
        // after "A", and "zeta" after "alpha".
        for (const char *n : {"~A", "A"})
          f.cd->insertMember(f.member("", n, "()", MemberType_Function));
        for (const char *n : {"zeta", "alpha"})
          f.cd->insertMember(f.member("void", n, "()", MemberType_Function));
        f.cd->sortMemberLists();
        using V = std::vector<std::string>;
        // The extra parentheses around the braced list are needed because the preprocessor would
        // otherwise split the macro arguments at the comma inside the braces.
        EXPECT_EQ(namesIn(f.cd->getMemberList(MemberListType_constructors)), (V{"~A", "A"}));
        EXPECT_EQ(namesIn(f.cd->getMemberList(MemberListType_functionMembers)),
                  (V{"alpha", "zeta"}));
        // SORT_BRIEF_DOCS is off: the summary keeps declaration order
        EXPECT_EQ(namesIn(f.cd->getMemberList(MemberListType_pubMethods)),
                  (V{"~A", "A", "zeta", "alpha"}));
      }));
}

// The option decides about the name records only. Both friends stay in the friend lists whatever
// its value, and a friend function keeps its record as well.
TEST(ClassMembers, FriendCompoundsAndTheAllMembersRecords)
{
  for (bool hide : {false, true})
  {
    SCOPED_TRACE(hide);
    EXPECT_TRUE(withOptions(
        hide ? Options{"HIDE_FRIEND_COMPOUNDS"} : Options{},
        [&]
        {
          Fixture f;
          // The two members share the type MemberType_Friend; what sets the befriended class apart
          // from the function is the type text, "friend class" against "friend void".
          MemberDef *fc = f.member("friend class", "B", "", MemberType_Friend);
          MemberDef *ff = f.member("friend void", "g", "()", MemberType_Friend);
          f.cd->insertMember(fc);
          f.cd->insertMember(ff);
          std::set<int> friendLists{MemberListType_friends, MemberListType_relatedMembers};
          EXPECT_EQ(f.listsOf(fc), friendLists);
          EXPECT_EQ(f.listsOf(ff), friendLists);
          EXPECT_EQ(f.records("B"), hide ? 0 : 1);
          EXPECT_EQ(f.records("g"), 1);
        }));
  }
}

// A struct starts out simple under INLINE_SIMPLE_STRUCTS and loses that state when a member is
// inserted that is more than a plain public data field or type.
TEST(ClassMembers, SimpleStructTracking)
{
  struct Row
  {
    const char *what;
    std::function<MemberDef *(Fixture &)> make;
    bool simple;
  };
  using F = Fixture;
  // The two function-pointer rows split the declarator differently. The field has its name in the
  // middle, "void(*" + "cb" + ")(int)", while the typedef carries the whole "void(*)(int)" as its
  // type and has no arguments; both must be recognised.
  const std::vector<Row> rows = {
      {"public field", [](F &f) { return f.member("int", "x", "", MemberType_Variable); }, true},
      {"public typedef", [](F &f) { return f.member("int", "T", "", MemberType_Typedef); }, true},
      {"public enumeration", [](F &f) { return f.member("", "E", "", MemberType_Enumeration); },
       true},
      {"function-pointer field",
       [](F &f) { return f.member("void(*", "cb", ")(int)", MemberType_Variable); }, false},
      {"function-pointer typedef",
       [](F &f) { return f.member("void(*)(int)", "Cb", "", MemberType_Typedef); }, false},
      {"static field",
       [](F &f) { return f.member("int", "n", "", MemberType_Variable, Public, true); }, false},
      {"private field", [](F &f) { return f.member("int", "p", "", MemberType_Variable, Private); },
       false},
      {"method", [](F &f) { return f.member("void", "f", "()", MemberType_Function); }, false},
      {"hidden method",
       [](F &f)
       {
         MemberDef *md = f.member("void", "f", "()", MemberType_Function);
         // Hidden before it reaches the class, so a method that would normally end the simple
         // state leaves it alone.
         md->setHidden(true);
         return md;
       },
       true},
  };
  for (const Row &r : rows)
  {
    SCOPED_TRACE(r.what);
    EXPECT_TRUE(withOptions({"INLINE_SIMPLE_STRUCTS"},
                            [&]
                            {
                              Fixture f("S", ClassDef::Struct);
                              // Confirms the starting state first; without it, a row expecting
                              // false would also pass for a struct that never was simple.
                              ASSERT_TRUE(f.cd->isSimple());
                              f.cd->insertMember(r.make(f));
                              EXPECT_EQ(f.cd->isSimple(), r.simple);
                            }));
  }
  // without the option no class starts out simple
  EXPECT_TRUE(
      withOptions({}, [&] { EXPECT_FALSE(Fixture("S", ClassDef::Struct).cd->isSimple()); }));
}

// The member is a pure virtual operator->, so if the class looked at it at all, it would become
// both abstract and a smart pointer. Lists and dictionary are made on demand, and neither may
// appear here.
TEST(ClassMembers, AHiddenMemberChangesNothing)
{
  EXPECT_TRUE(withOptions({},
                          [&]
                          {
                            Fixture f;
                            MemberDef *md = f.member("T*", "operator->", "()", MemberType_Function,
                                                     Public, false, Member, Pure);
                            md->setHidden(true);
                            f.cd->insertMember(md);
                            EXPECT_TRUE(f.cd->getMemberLists().isEmpty());
                            EXPECT_EQ(f.cd->memberNameInfoSDict(), nullptr);
                            EXPECT_EQ(f.cd->isSmartPointer(), nullptr);
                            EXPECT_FALSE(f.cd->isAbstract());
                          }));
}

// Inserts two arrow operators, of which only the second is pure. The abstract flag must therefore
// change between the two insertions, and the smart pointer operator must be the one inserted last.
TEST(ClassMembers, PureVirtualsAndArrowOperatorsMarkTheClass)
{
  EXPECT_TRUE(withOptions({},
                          [&]
                          {
                            Fixture f;
                            MemberDef *first =
                                f.member("T*", "operator->", "()", MemberType_Function);
                            MemberDef *second =
                                f.member("const T*", "operator->", "() const", MemberType_Function,
                                         Public, false, Member, Pure);
                            f.cd->insertMember(first);
                            EXPECT_FALSE(f.cd->isAbstract());
                            f.cd->insertMember(second);
                            EXPECT_TRUE(f.cd->isAbstract());
                            EXPECT_EQ(f.cd->isSmartPointer(), second);
                            // Overloads share one name entry and add a record each.
                            EXPECT_EQ(f.records("operator->"), 2);
                          }));
}

TEST(ClassMembers, InternalInsertWithInheritedProtectionAndNoRecord)
{
  EXPECT_TRUE(withOptions(
      {},
      [&]
      {
        Fixture f;
        MemberDef *md = f.member("void", "f", "()", MemberType_Function);
        // The protection passed here wins over the member's own: the method is public but lands in
        // proMethods. The final false suppresses the name record, so the dictionary is not even
        // created.
        f.cd->internalInsertMember(md, Protected, false);
        EXPECT_EQ(f.listsOf(md),
                  (std::set<int>{MemberListType_proMethods, MemberListType_functionMembers}));
        EXPECT_EQ(f.cd->memberNameInfoSDict(), nullptr);
      }));
}

// Reclassifying takes the member out of its old lists and files it anew under the new type. The
// emptied list object stays with the class, which is why the old section is tested with isEmpty()
// and not for null.
TEST(ClassMembers, ReclassifyingFilesTheMemberAgain)
{
  EXPECT_TRUE(withOptions(
      {},
      [&]
      {
        Fixture f;
        MemberDef *md = f.member("int", "x", "", MemberType_Variable);
        f.cd->insertMember(md);
        f.cd->reclassifyMember(md, MemberType_Function);
        EXPECT_EQ(f.listsOf(md),
                  (std::set<int>{MemberListType_pubMethods, MemberListType_functionMembers}));
        EXPECT_TRUE(f.cd->getMemberList(MemberListType_pubAttribs)->isEmpty());
        // Filing again adds a second record, while the one from the first insertion remains.
        EXPECT_EQ(f.records("x"), 2);
      }));
}

// getMemberList() only looks a list up and gives null when there is none; createMemberList() makes
// it on first use and returns the same object afterwards. The order of creation is the order in
// which the lists are walked.
TEST(ClassMembers, ListsAppearInTheOrderOfFirstUse)
{
  EXPECT_TRUE(withOptions({},
                          [&]
                          {
                            Fixture f;
                            EXPECT_EQ(f.cd->getMemberList(MemberListType_pubTypes), nullptr);
                            MemberList *types = f.cd->createMemberList(MemberListType_pubTypes);
                            MemberList *methods = f.cd->createMemberList(MemberListType_pubMethods);
                            EXPECT_EQ(f.cd->createMemberList(MemberListType_pubTypes), types);
                            // Must stop the test on failure, since the next two lines index into
                            // the lists.
                            ASSERT_EQ(f.cd->getMemberLists().count(), 2u);
                            EXPECT_EQ(f.cd->getMemberLists().at(0), types);
                            EXPECT_EQ(f.cd->getMemberLists().at(1), methods);
                          }));
}

// Puts an inherited member and an own member under one name, with the inherited one first, so an
// implementation that simply takes the first record would return the wrong one.
TEST(ClassMembers, GetMemberByNamePrefersTheClassesOwnLinkableMember)
{
  EXPECT_TRUE(withOptions({},
                          [&]
                          {
                            Fixture f("B");
                            ClassDef base("a.h", 1, 1, "A", ClassDef::Class);
                            base.setBriefDescription("Base.", "a.h", 1);
                            // Kept in the fixture's storage but owned by the base class; it is
                            // never inserted into a class and reaches B through the hand-made
                            // record alone.
                            MemberDef *inherited = f.member("void", "f", "()", MemberType_Function,
                                                            Public, false, Member, Normal, &base);
                            MemberDef *own = f.member("void", "f", "()", MemberType_Function);
                            // the record a merge of A's members leaves comes first
                            f.cd->insertMember(f.member("int", "other", "", MemberType_Variable));
                            auto *mni = new MemberNameInfo("f");
                            mni->append(new MemberInfo(inherited, Public, Normal, true));
                            // The dictionary exists at this point only because the insertion of
                            // "other" created it; without that insertion this would dereference
                            // null.
                            f.cd->memberNameInfoSDict()->append("f", mni);
                            f.cd->insertMember(own);
                            EXPECT_EQ(f.cd->getMemberByName("f"), own);
                            EXPECT_EQ(f.cd->getMemberByName("missing"), nullptr);
                          }));
  EXPECT_TRUE(withOptions({"HIDE_UNDOC_CLASSES"},
                          [&]
                          {
                            // a member of a class that cannot be linked is never the answer
                            NamespaceDef global("<globalScope>", 1, 1, "<globalScope>");
                            Quorvex::globalScope = &global;
                            // No brief description is set, so under HIDE_UNDOC_CLASSES the class
                            // is not linkable. The member is inserted all the same, which shows
                            // that the null answer comes from the class's state and not from a
                            // missing record.
                            ClassDef hidden("a.h", 1, 1, "H", ClassDef::Class);
                            MemberDef md("a.h", 10, 1, "void", "f", "()", nullptr, Public, Normal,
                                         false, Member, MemberType_Function, nullptr, nullptr);
                            md.setMemberClass(&hidden);
                            hidden.insertMember(&md);
                            EXPECT_EQ(hidden.getMemberByName("f"), nullptr);
                          }));
}

TEST(ClassMembers, HandingTheMembersToAGroup)
{
  EXPECT_TRUE(withOptions({},
                          [&]
                          {
                            Fixture f;
                            GroupDef gd("g.h", 1, "grp", "Group");
                            MemberDef *a = f.member("void", "a", "()", MemberType_Function);
                            MemberDef *b = f.member("int", "b", "", MemberType_Variable, Private);
                            f.cd->insertMember(a);
                            f.cd->insertMember(b);
                            // Works on the members the class already holds, so both insertions
                            // have to come first. One member is private, to show that protection
                            // does not matter here.
                            f.cd->setGroupDefForAllMembers(&gd, Grouping::GROUPING_INGROUP, "g.h",
                                                           3, true);
                            for (MemberDef *md : {a, b})
                            {
                              EXPECT_EQ(md->getGroupDef(), &gd);
                              EXPECT_EQ(md->getGroupPri(), Grouping::GROUPING_INGROUP);
                              EXPECT_EQ(md->getGroupStartLine(), 3);
                            }
                          }));
}
