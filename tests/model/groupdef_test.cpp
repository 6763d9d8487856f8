// Groups: their names and titles, what goes into them and in which order, and the group a
// member ends in when several grouping commands name it.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "arguments.h"
#include "classdef.h"
#include "collections.h"
#include "defargs.h"
#include "dirdef.h"
#include "docfixture.h"
#include "entry.h"
#include "filedef.h"
#include "groupdef.h"
#include "memberdef.h"
#include "membername.h"
#include "message.h"
#include "namespacedef.h"
#include "pagedef.h"
#include "quorvex.h"

namespace
{

/** The run's group dictionary with groups made on demand. */
struct Groups
{
  GroupSDict dict{17};
  Groups()
  {
    dict.setAutoDelete(true);
    Quorvex::groupSDict = &dict;
    Quorvex::htmlFileExtension = ".html";
    initWarningFormat();
  }
  ~Groups() { Quorvex::groupSDict = nullptr; }
  GroupDef *operator[](const char *n)
  {
    if (GroupDef *gd = dict.find(n)) return gd;
    auto *gd = new GroupDef("g.h", 1, n, n);
    dict.append(n, gd);
    return gd;
  }
};

std::unique_ptr<MemberDef> function(const char *name, const char *args = "()",
                                    const char *file = "a.h")
{
  // the argument list as the scanner hands it over
  ArgumentList al;
  stringToArgumentList(args, &al);
  return std::make_unique<MemberDef>(file, 10, 1, "void", name, args, nullptr, Public, Normal,
                                     false, Member, MemberType_Function, nullptr, &al);
}

/** One entry that carries grouping records, as the scanner hands it over. */
struct Step
{
  const char *file;
  int line;
  bool docs;
  std::vector<Grouping> records;
};

std::unique_ptr<Entry> entryOf(const Step &s)
{
  auto e = std::make_unique<Entry>();
  e->fileName = s.file;
  e->startLine = s.line;
  if (s.docs) e->doc = "Documented here.";
  e->groups = s.records;
  return e;
}

/** Whether \a md is anywhere in \a gd: its list of all members, its name records, or the
 *  function declaration and documentation lists. */
struct Presence
{
  bool all, names, dec, doc;
  bool operator==(const Presence &o) const
  {
    return all == o.all && names == o.names && dec == o.dec && doc == o.doc;
  }
};

Presence presenceIn(GroupDef *gd, MemberDef *md)
{
  auto inList = [&](MemberListType lt)
  {
    MemberList *ml = gd->getMemberList(lt);
    return ml && ml->containsRef(md);
  };
  bool names = false;
  if (MemberNameInfo *mni = gd->getMemberNameInfoSDict()->find(md->name()))
    for (MemberInfo *mi : *mni)
      names = names || mi->memberDef == md;
  return {gd->getAllMembers()->containsRef(md), names, inList(MemberListType_decFuncMembers),
          inList(MemberListType_docFuncMembers)};
}

/** A class whose qualified name is the name it was made with, as for a nested class once
 *  its outer scope is known. */
struct ScopedClass : ClassDef
{
  explicit ScopedClass(const char *n) : ClassDef("a.h", 1, 1, n, ClassDef::Class) {}
  QCString qualifiedName() const override { return name(); }
};

constexpr Grouping::GroupPri_t WEAK = Grouping::GROUPING_AUTO_WEAK;
constexpr Grouping::GroupPri_t ADD = Grouping::GROUPING_AUTO_ADD;
constexpr Grouping::GroupPri_t DEF = Grouping::GROUPING_AUTO_DEF;
constexpr Grouping::GroupPri_t INGROUP = Grouping::GROUPING_INGROUP;

} // namespace

TEST(GroupDef, TitleNameAndFileBase)
{
  struct Case
  {
    const char *name;
    const char *title;
    const char *ref;
    const char *groupTitle;
    bool titleSet;
    const char *display;
    const char *fileBase;
  } cases[] = {
      {"core", "Core parts", nullptr, "Core parts", true, "Core parts", "group__core"},
      {"core", nullptr, nullptr, "Core", false, "core", "group__core"},
      {"core", "", nullptr, "Core", false, "core", "group__core"},
      // another project's group keeps its page name, only without the extension
      {"ext", "Ext", "ext_Page.html", "Ext", true, "Ext", "ext_Page"},
      {"ext", "Ext", "ext_page.htm", "Ext", true, "Ext", "ext_page.htm"},
  };
  for (const Case &c : cases)
    EXPECT_SCENARIO({
      Groups g;
      GroupDef gd("g.h", 1, c.name, c.title, c.ref);
      if (c.ref) gd.setReference("other.tag");
      EXPECT_STREQ(gd.groupTitle(), c.groupTitle);
      EXPECT_EQ(gd.hasGroupTitle(), c.titleSet);
      EXPECT_EQ(gd.displayName(), c.display);
      EXPECT_EQ(gd.getOutputFileBase(), c.fileBase);
    });
}

TEST(GroupDef, LinkableOnlyWithUserDocumentation)
{
  EXPECT_SCENARIO({
    Groups g;
    GroupDef plain("g.h", 1, "plain", "Plain");
    EXPECT_FALSE(plain.isLinkable());
    EXPECT_FALSE(plain.isLinkableInProject());
    GroupDef doc("g.h", 1, "doc", "Doc");
    doc.setBriefDescription("Brief.", "g.h", 1);
    EXPECT_TRUE(doc.isLinkable());
    EXPECT_TRUE(doc.isLinkableInProject());
    GroupDef ext("g.h", 1, "ext", "Ext", "ext.html");
    ext.setReference("other.tag");
    ext.setDocumentation("Docs.", "g.h", 1);
    EXPECT_TRUE(ext.isLinkable());
    EXPECT_FALSE(ext.isLinkableInProject());
  });
}

// Without SORT_BRIEF_DOCS nested classes follow their outer class in arrival order; with it
// the classes are in class order, and either way a class is taken once.
TEST(GroupDef, ClassOrder)
{
  struct Case
  {
    bool sortBrief;
    std::vector<const char *> added;
    std::vector<std::string> order;
  } cases[] = {
      {false, {"A", "B", "A::C"}, {"A", "A::C", "B"}},
      {false, {"A", "B", "A::C", "A::D", "A::C::E"}, {"A", "A::C", "A::C::E", "A::D", "B"}},
      {false, {"A", "A::C", "A::D", "A::C::E", "A::F"}, {"A", "A::C", "A::C::E", "A::D", "A::F"}},
      // the run behind A is every class whose name starts with "A", nested or not
      {false, {"A", "AB", "B", "A::C"}, {"A", "AB", "A::C", "B"}},
      {false, {"A", "A::C", "AZ", "A::D"}, {"A", "A::C", "AZ", "A::D"}},
      {false, {"p.Q", "p", "x", "p.R"}, {"p.Q", "p", "p.R", "x"}},
      {false, {"A::C", "B", "A"}, {"A::C", "B", "A"}}, // outer class unknown when C came
      {false, {"A", "B", "A"}, {"A", "B"}},
      // equal names ignoring case: the later one first, as inserting one at a time gives
      {true, {"b", "A::C", "a", "B"}, {"a", "B", "b", "A::C"}},
  };
  for (const Case &c : cases)
    EXPECT_SCENARIO({
      Config_getBool("SORT_BRIEF_DOCS") = c.sortBrief;
      Config_getBool("SORT_BY_SCOPE_NAME") = false;
      Groups g;
      GroupDef *gd = g["grp"];
      std::vector<std::unique_ptr<ScopedClass>> classes;
      std::vector<bool> taken;
      for (const char *n : c.added)
      {
        classes.push_back(std::make_unique<ScopedClass>(n));
        taken.push_back(gd->addClass(classes.back().get()));
      }
      std::vector<std::string> order;
      for (ClassDef *cd : *gd->getClasses())
        order.push_back(cd->name().data());
      EXPECT_EQ(order, c.order);
      EXPECT_EQ(gd->getClasses()->count(), c.order.size());
      // a name already in the group is refused
      std::set<std::string> seen;
      for (size_t i = 0; i < taken.size(); i++)
        EXPECT_EQ(taken[i], seen.insert(c.added[i]).second) << c.added[i];
    });
}

TEST(GroupDef, ClassesEnterTheGroupsTheirEntryNames)
{
  EXPECT_SCENARIO({
    Groups g;
    g["a"], g["b"];
    ClassDef cd("a.h", 1, 1, "K", ClassDef::Class);
    cd.setLanguage(SrcLangExt_Java);
    ClassDef hidden("a.h", 1, 1, "H", ClassDef::Class);
    hidden.setHidden(true);
    auto e =
        entryOf({"a.h", 3, false, {{"a", WEAK}, {"missing", INGROUP}, {"b", INGROUP}, {"a", ADD}}});
    addClassToGroups(e.get(), &cd);
    addClassToGroups(e.get(), &hidden);
    // every named group counts, whatever the priority, and a group is entered once
    ASSERT_NE(cd.partOfGroups(), nullptr);
    EXPECT_EQ(cd.partOfGroups()->count(), 2u);
    EXPECT_EQ(g["a"]->getClasses()->count(), 1u);
    EXPECT_EQ(g["b"]->getClasses()->count(), 1u);
    EXPECT_EQ(hidden.partOfGroups(), nullptr);
    // the group takes the language of what it gets first
    EXPECT_EQ(g["a"]->getLanguage(), SrcLangExt_Java);
  });
}

// The group a member lands in, and what is said about it, after the grouping records of
// one or more entries.
TEST(GroupDef, GroupingPriorities)
{
  struct Case
  {
    const char *what;
    std::vector<Step> steps;
    const char *group;
    std::string warnings;
  } cases[] = {
      {"ingroup beats addtogroup", {{"a.h", 5, true, {{"B", ADD}, {"A", INGROUP}}}}, "A", ""},
      {"the later of two ingroups wins",
       {{"a.h", 5, true, {{"A", INGROUP}, {"B", INGROUP}}}},
       "B",
       "a.h:5: Warning: Member f found in multiple @ingroup groups! The member will be put in "
       "group B, and not in group A\n"},
      {"a lower later record does not count",
       {{"a.h", 5, true, {{"A", DEF}, {"B", WEAK}}}},
       "A",
       ""},
      {"same priority, both documented: the first stays",
       {{"one.h", 3, true, {{"A", INGROUP}}}, {"two.h", 7, true, {{"B", INGROUP}}}},
       "A",
       "one.h:3: Warning: Member documentation for f found several times in @ingroup groups!\n"
       "two.h:7: The member will remain in group A, and won't be put into group B\n"},
      {"same priority, only the second documented: it moves",
       {{"one.h", 3, false, {{"A", ADD}}}, {"two.h", 7, true, {{"B", ADD}}}},
       "B",
       ""},
      {"same priority, second undocumented: it stays",
       {{"one.h", 3, true, {{"A", ADD}}}, {"two.h", 7, false, {{"B", ADD}}}},
       "A",
       ""},
      {"a higher priority later moves it",
       {{"one.h", 3, true, {{"A", WEAK}}}, {"two.h", 7, false, {{"B", DEF}}}},
       "B",
       ""},
      {"a lower priority later leaves it",
       {{"one.h", 3, false, {{"A", INGROUP}}}, {"two.h", 7, true, {{"B", ADD}}}},
       "A",
       ""},
  };
  for (const Case &c : cases)
    EXPECT_SCENARIO({
      SCOPED_TRACE(c.what);
      Groups g;
      g["A"], g["B"];
      auto md = function("f");
      std::vector<std::unique_ptr<Entry>> entries;
      ::testing::internal::CaptureStderr();
      for (const Step &s : c.steps)
      {
        entries.push_back(entryOf(s));
        addMemberToGroups(entries.back().get(), md.get());
      }
      EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.warnings);
      ASSERT_NE(md->getGroupDef(), nullptr);
      EXPECT_EQ(md->getGroupDef()->name(), c.group);
      // the member is in every list of its group and in none of the other one
      for (const char *n : {"A", "B"})
      {
        bool here = std::string(n) == c.group;
        EXPECT_EQ(presenceIn(g[n], md.get()), (Presence{here, here, here, here})) << n;
        EXPECT_EQ(g[n]->getMemberNameInfoSDict()->find("f") != nullptr, here) << n;
      }
    });
}

TEST(GroupDef, GroupingWithoutAKnownGroupDoesNothing)
{
  EXPECT_SCENARIO({
    Groups g;
    auto md = function("f");
    auto e = entryOf({"a.h", 1, true, {{"", INGROUP}, {"nowhere", INGROUP}}});
    addMemberToGroups(e.get(), md.get());
    EXPECT_EQ(md->getGroupDef(), nullptr);
  });
}

// Which members a group takes in: one per declaration and definition pair, every overload,
// and the doc-only members of a class grouped as a whole.
TEST(GroupDef, InsertMember)
{
  EXPECT_SCENARIO({
    Groups g;
    GroupDef *gd = g["A"];
    FileDef header("", "a.h"), source("", "a.cpp");

    // declaration in the header, definition in the source: the second is an alias
    auto decl = function("f", "(int)", "a.h");
    auto def = function("f", "(int)", "a.cpp");
    decl->setOuterScope(&header);
    def->setOuterScope(&source);
    auto e1 = entryOf({"a.h", 3, true, {{"A", INGROUP}}});
    auto e2 = entryOf({"a.cpp", 9, true, {{"A", INGROUP}}});
    addMemberToGroups(e1.get(), decl.get());
    addMemberToGroups(e2.get(), def.get());
    EXPECT_EQ(def->getGroupAlias(), decl.get());
    EXPECT_EQ(def->getGroupDef(), nullptr); // not grouped itself
    EXPECT_EQ(gd->getAllMembers()->count(), 1u);
    // a third copy points to the first as well, not to the second
    auto again = function("f", "(int)", "b.cpp");
    again->setOuterScope(&source);
    EXPECT_FALSE(gd->insertMember(again.get()));
    EXPECT_EQ(again->getGroupAlias(), decl.get());

    // an overload is a member of its own under the same name
    auto overload = function("f", "(double)");
    overload->setOuterScope(&header);
    EXPECT_TRUE(gd->insertMember(overload.get()));
    EXPECT_FALSE(gd->insertMember(overload.get()));
    EXPECT_EQ(gd->getMemberNameInfoSDict()->find("f")->count(), 2u);
    EXPECT_EQ(gd->getMemberList(MemberListType_decFuncMembers)->count(), 2u);

    // doc-only: documented with the group but not declared on its page
    auto field =
        std::make_unique<MemberDef>("a.h", 4, 1, "int", "x", nullptr, nullptr, Public, Normal,
                                    false, Member, MemberType_Variable, nullptr, nullptr);
    EXPECT_TRUE(gd->insertMember(field.get(), true));
    EXPECT_EQ(gd->getMemberList(MemberListType_decVarMembers), nullptr);
    EXPECT_TRUE(gd->getMemberList(MemberListType_docVarMembers)->containsRef(field.get()));
    EXPECT_TRUE(gd->getAllMembers()->containsRef(field.get()));
    EXPECT_NE(gd->getMemberNameInfoSDict()->find("x"), nullptr);
    EXPECT_EQ(gd->countMembers(), 3);
    // the typed lists know they belong to a group
    EXPECT_EQ(gd->getMemberLists().count(), 3u);
  });
}

// Slots sort by protection; member types a group has no list for are reported and kept in
// the list of all members only.
TEST(GroupDef, MemberTypesAndTheirLists)
{
  struct Case
  {
    MemberType mt;
    Protection prot;
    MemberListType dec, doc;
  } cases[] = {
      {MemberType_Slot, Public, MemberListType_decPubSlotMembers, MemberListType_docPubSlotMembers},
      {MemberType_Slot, Protected, MemberListType_decProSlotMembers,
       MemberListType_docProSlotMembers},
      {MemberType_Slot, Package, MemberListType_decPriSlotMembers,
       MemberListType_docPriSlotMembers},
      {MemberType_EnumValue, Public, MemberListType_decEnumValMembers,
       MemberListType_docEnumValMembers},
      {MemberType_Property, Public, MemberListType_decPropMembers, MemberListType_docPropMembers},
  };
  for (const Case &c : cases)
    EXPECT_SCENARIO({
      Groups g;
      GroupDef *gd = g["A"];
      MemberDef md("a.h", 1, 1, "int", "m", nullptr, nullptr, c.prot, Normal, false, Member, c.mt,
                   nullptr, nullptr);
      EXPECT_TRUE(gd->insertMember(&md));
      EXPECT_TRUE(gd->getMemberList(c.dec)->containsRef(&md));
      EXPECT_TRUE(gd->getMemberList(c.doc)->containsRef(&md));
      gd->removeMember(&md);
      EXPECT_EQ(gd->getMemberList(c.dec)->count(), 0u);
      EXPECT_EQ(gd->getMemberList(c.doc)->count(), 0u);
      EXPECT_EQ(gd->getAllMembers()->count(), 0u);
    });
  EXPECT_SCENARIO({
    Groups g;
    GroupDef *gd = g["A"];
    MemberDef md("a.h", 1, 1, "", "svc", nullptr, nullptr, Public, Normal, false, Member,
                 MemberType_Service, nullptr, nullptr);
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(gd->insertMember(&md));
    gd->removeMember(&md);
    std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("GroupDef::insertMembers(): member `svc' (typeid=" +
                          std::to_string((int)MemberType_Service) +
                          ") with scope `' inserted in group scope `A'!"),
              std::string::npos)
        << errors;
    EXPECT_NE(errors.find("GroupDef::removeMember(): unexpected member remove in file!"),
              std::string::npos)
        << errors;
    EXPECT_EQ(gd->getMemberLists().count(), 0u);
  });
}

// With members Foo and foo in one group, moving one leaves the other where it is.
TEST(GroupDef, RemovingOneOfTwoNamesThatDifferInCase)
{
  EXPECT_SCENARIO({
    Groups g;
    g["A"], g["B"];
    auto upper = function("Foo");
    auto lower = function("foo");
    auto inA = entryOf({"a.h", 1, false, {{"A", ADD}}});
    addMemberToGroups(inA.get(), upper.get());
    addMemberToGroups(inA.get(), lower.get());
    auto inB = entryOf({"a.h", 9, true, {{"B", INGROUP}}});
    addMemberToGroups(inB.get(), upper.get());
    EXPECT_EQ(upper->getGroupDef(), g["B"]);
    EXPECT_EQ(lower->getGroupDef(), g["A"]);
    EXPECT_EQ(presenceIn(g["A"], lower.get()), (Presence{true, true, true, true}));
    EXPECT_EQ(presenceIn(g["A"], upper.get()), (Presence{false, false, false, false}));
    EXPECT_EQ(g["A"]->getAllMembers()->count(), 1u);
  });
}

TEST(GroupDef, SubGroups)
{
  EXPECT_SCENARIO({
    Groups g;
    GroupDef *top = g["top"];
    GroupDef *sub = g["sub"];
    initWarningFormat();
    auto e = entryOf(
        {"s.h", 4, false, {{"top", ADD}, {"sub", INGROUP}, {"top", INGROUP}, {"sub", WEAK}}});
    ::testing::internal::CaptureStderr();
    addGroupToGroups(e.get(), sub);
    std::string warnings = ::testing::internal::GetCapturedStderr();
    // the records that name the group itself give one warning, as they give it at one place;
    // the second mention of top adds nothing
    EXPECT_EQ(warnings, "s.h:4: Warning: Trying to add group sub to itself!\n");
    EXPECT_EQ(top->getSubGroups()->count(), 1u);
    EXPECT_TRUE(top->containsGroup(sub));
    EXPECT_TRUE(top->containsGroup(top));
    EXPECT_FALSE(sub->containsGroup(top));
    EXPECT_TRUE(sub->isASubGroup());
    EXPECT_FALSE(top->isASubGroup());
    EXPECT_EQ(sub->partOfGroups()->count(), 1u);
  });
}

TEST(GroupDef, PagesExamplesAndNamespaces)
{
  EXPECT_SCENARIO({
    Groups g;
    GroupDef *gd = g["grp"];
    PageDef page("p.md", 1, "intro", "Text.", "Intro");
    PageDef hiddenPage("p.md", 1, "gone", "Text.", "Gone");
    hiddenPage.setHidden(true);
    gd->addPage(&page);
    gd->addPage(&hiddenPage);
    EXPECT_EQ(gd->getPages()->count(), 1u);
    EXPECT_EQ(page.getGroupDef(), gd);
    EXPECT_EQ(hiddenPage.getGroupDef(), nullptr);

    PageDef example("ex.cpp", 1, "ex.cpp", "", "");
    auto e = entryOf({"ex.cpp", 1, false, {{"grp", WEAK}}});
    addExampleToGroups(e.get(), &example);
    EXPECT_EQ(gd->getExamples()->count(), 1u);
    EXPECT_EQ(example.getGroupDef(), gd);

    NamespaceDef nd("a.h", 1, 1, "ns");
    addNamespaceToGroups(e.get(), &nd);
    addNamespaceToGroups(e.get(), &nd); // already there: not again
    EXPECT_EQ(gd->getNamespaces()->count(), 1u);
    EXPECT_EQ(nd.partOfGroups()->count(), 1u);
    // a hidden directory is not listed but still names the group
    DirDef dir("src/"), hiddenDir("gen/");
    hiddenDir.setHidden(true);
    addDirToGroups(e.get(), &dir);
    addDirToGroups(e.get(), &hiddenDir);
    EXPECT_EQ(gd->getDirs()->count(), 1u);
    EXPECT_EQ(hiddenDir.partOfGroups()->count(), 1u);
    // pages, examples and namespaces count, directories do not
    EXPECT_EQ(gd->countMembers(), 3);
  });
}

// A variable of an anonymous struct's type takes the struct, as a whole, into its group.
TEST(GroupDef, AnonymousTypeFollowsItsVariable)
{
  EXPECT_SCENARIO({
    Groups g;
    g["A"];
    ClassSDict classes(17);
    Quorvex::classSDict = &classes;
    ClassDef anon("a.h", 2, 1, "@0", ClassDef::Struct);
    classes.append("@0", &anon);
    MemberDef var("a.h", 4, 1, "struct @0", "point", nullptr, nullptr, Public, Normal, false,
                  Member, MemberType_Variable, nullptr, nullptr);
    auto e = entryOf({"a.h", 4, true, {{"A", INGROUP}}});
    addMemberToGroups(e.get(), &var);
    Quorvex::classSDict = nullptr;
    EXPECT_EQ(var.getGroupDef(), g["A"]);
    ASSERT_EQ(g["A"]->getClasses()->count(), 1u);
    EXPECT_EQ(g["A"]->getClasses()->at(0), &anon);
  });
}
