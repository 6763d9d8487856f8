/*
 * Checks how member lists, name dictionaries and member groups sort, count, show and write the
 * members put into them. Members are built by hand, released into a MemberName and usually entered
 * in a MemberList too, so one object is reachable from several containers. Classes and files are
 * declared before the containers, which makes them outlive the members that point to them.
 * Settings are global and change the results, so they are reset before each test and then set
 * inside the test that needs them. Tests of written output compare the recorded generator calls,
 * joined by line breaks.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "memberfixture.h"
#include "membergroup.h"
#include "memberlist.h"
#include "membername.h"

using namespace memberfixture;

// Several tests switch global settings on and never switch them back. The reset in SetUp keeps
// them from leaking into the next test, so a test that changes settings should use this fixture.
class MemberListTest : public ::testing::Test
{
protected:
  void SetUp() override { resetMemberEnvironment(); }
};

// Copies the names in list order, so that a whole order can be compared, and printed on failure,
// as one value.
static std::vector<std::string> namesOf(const MemberList &ml)
{
  std::vector<std::string> v;
  for (MemberDef *md : ml)
    v.push_back(md->name().data());
  return v;
}

// Case is ignored, so alpha comes before Beta, and beta and Beta come out in the order of their
// lines, 3 and 9, although beta was added first. By default ~A sorts behind zeta.
TEST_F(MemberListTest, SortOrder)
{
  PageClass cd("A");
  MemberName owner("all");
  auto add = [&](const char *name, int line)
  {
    auto md = makeMember("void", name, "()", MemberType_Function, Public, Normal, false, line);
    // A and ~A are the constructor and destructor only because the class has the name A. Without
    // this call the second sort would have nothing to move to the front.
    md->setMemberClass(&cd);
    owner.append(md.get());
    return md.release();
  };
  MemberList ml(MemberListType_pubMethods);
  for (MemberDef *md :
       {add("zeta", 1), add("~A", 2), add("beta", 9), add("Beta", 3), add("A", 4), add("alpha", 5)})
    ml.append(md);

  ml.sort();
  EXPECT_EQ(namesOf(ml), (std::vector<std::string>{"A", "alpha", "Beta", "beta", "zeta", "~A"}));

  // The setting is read when sorting, so sorting the same list again is enough to bring A and ~A
  // to the front. The other names keep their relative order.
  Config_getBool("SORT_MEMBERS_CTORS_1ST") = true;
  ml.sort();
  EXPECT_EQ(namesOf(ml), (std::vector<std::string>{"A", "~A", "alpha", "Beta", "beta", "zeta"}));
}

TEST_F(MemberListTest, MemberNamesSortIgnoringPrefixesAndByScope)
{
  Config_getList("IGNORE_PREFIX").push_back("m_");
  MemberNameSDict dict;
  for (const char *n : {"m_zeta", "Beta", "alpha"})
    dict.append(n, new MemberName(n));
  dict.sort();
  std::vector<std::string> order;
  for (MemberName *mn : dict)
    order.push_back(mn->memberName());
  // Ignoring a prefix concerns the comparison only: the stored name still reads m_zeta.
  EXPECT_EQ(order, (std::vector<std::string>{"alpha", "Beta", "m_zeta"}));

  PageClass b("B"), a("A");
  PageFile f("f.h");
  MemberName mn("f");
  // The three members agree in name, arguments and line, so only their scope can tell them apart.
  // Class A sorts before class B although inB is appended first.
  auto inB = makeMember("void", "f", "()", MemberType_Function).release();
  auto inA = makeMember("void", "f", "()", MemberType_Function).release();
  auto inFile = makeMember("void", "f", "()", MemberType_Function).release();
  inB->setMemberClass(&b);
  inA->setMemberClass(&a);
  inFile->setFileDef(&f);
  mn.append(inB);
  mn.append(inA);
  mn.append(inFile);
  EXPECT_LT(mn.compareItems(inA, inB), 0);
  EXPECT_EQ(mn.compareItems(inA, inFile), 0) << "a class member and a file member are equal";
}

// Follows ten members through the counters. The property counts as a variable, which makes two,
// and the enum value, the bare define and the related function count nowhere. The total is 1
// function + 2 variables + 1 enum + 1 typedef + 1 define + 1 friend = 7.
TEST_F(MemberListTest, CountsDeclarationMembersByKind)
{
  PageFile fd("f.h");
  MemberName owner("all");
  MemberList ml(MemberListType_decFuncMembers);
  // Setting the file gives the member a scope, as these members have no class. args stays null for
  // kinds without an argument list, and for a define that null is part of what keeps it from being
  // listed.
  auto add = [&](MemberType t, const char *args = nullptr)
  {
    auto md = makeMember("int", "m", args, t).release();
    md->setFileDef(&fd);
    owner.append(md);
    ml.append(md);
    return md;
  };
  add(MemberType_Function, "()");
  add(MemberType_Variable);
  add(MemberType_Property);
  add(MemberType_Enumeration);
  add(MemberType_EnumValue);
  add(MemberType_Typedef);
  add(MemberType_Define, "(x)");
  add(MemberType_Define); // no arguments, value or documentation: not listed
  add(MemberType_Friend);
  MemberDef *related = add(MemberType_Function, "()");
  related->makeRelated(); // related, but without its class

  ml.countDecMembers();
  EXPECT_EQ(ml.funcCount(), 1);
  EXPECT_EQ(ml.varCount(), 2);
  EXPECT_EQ(ml.enumCount(), 1);
  EXPECT_EQ(ml.enumValueCount(), 0);
  EXPECT_EQ(ml.typedefCount(), 1);
  EXPECT_EQ(ml.defineCount(), 1);
  EXPECT_EQ(ml.friendCount(), 1);
  EXPECT_EQ(ml.numDecMembers(), 7);

  // counted once: a later call with other settings keeps the first totals
  Config_getBool("EXTRACT_ALL") = true;
  ml.countDecMembers(true);
  EXPECT_EQ(ml.numDecMembers(), 7);

  // Totals stay with the list that was counted, so the new settings need a list that hasn't been
  // counted yet. It holds the same member objects as ml. With the flag and EXTRACT_ALL the enum
  // value and the bare define are added, 7 + 2 = 9, while the related function is still left out.
  MemberList fresh(MemberListType_decFuncMembers);
  for (MemberDef *md : ml)
    fresh.append(md);
  fresh.countDecMembers(true);
  EXPECT_EQ(fresh.enumValueCount(), 1);
  EXPECT_EQ(fresh.defineCount(), 2);
  EXPECT_EQ(fresh.numDecMembers(), 9);
}

// The summary bar links a member list when declVisible says so: members that the count
// leaves out give no section, so no link either.
TEST_F(MemberListTest, ListOfMembersWithoutRowsIsNotVisible)
{
  PageFile fd("f.h");
  MemberName owner("all");
  MemberList ml(MemberListType_decDefineMembers);
  auto add = [&](MemberType t, const char *args)
  {
    auto md = makeMember("", "M", args, t).release();
    md->setFileDef(&fd);
    owner.append(md);
    ml.append(md);
    return md;
  };
  add(MemberType_Define, nullptr);            // no arguments, value or documentation
  add(MemberType_Function, "()")->makeRelated(); // related, but without its class
  ml.countDecMembers();
  EXPECT_EQ(ml.numDecMembers(), 0);
  EXPECT_FALSE(ml.declVisible());
  // One member that would get a row is enough. declVisible turns true without another call of
  // countDecMembers.
  add(MemberType_Define, "(x)");
  EXPECT_TRUE(ml.declVisible());
}

// Fixes the number as well as the anchor text of each kind in the table, so a kind whose number
// shifts fails here even if its anchor still matches.
TEST_F(MemberListTest, ListKindsAndTheirAnchors)
{
  struct Case
  {
    MemberListType lt;
    int value;
    const char *anchor;
  } cases[] = {
      {MemberListType_pubMethods, 0, "pub-methods"},
      {MemberListType_priMethods, 2051, "pri-methods"},
      {MemberListType_priSlots, 2058, "pri-slots"},
      {MemberListType_events, 28, "events"},
      {MemberListType_typedefMembers, 4125, ""},
      {MemberListType_decDefineMembers, 8231, "define-members"},
      {MemberListType_decPropMembers, 8244, "prop-members"},
      {MemberListType_docPropMembers, 16450, ""},
      {MemberListType_memberGroup, 69, "member-group"},
      {MemberListType_serviceMembers, 4169, ""},
      {MemberListType_services, 72, "services"},
  };
  for (const Case &c : cases)
  {
    EXPECT_EQ((int)c.lt, c.value);
    // Kinds without an anchor are written as "" in the table. EXPECT_STREQ treats a null pointer
    // and an empty string as different, so a null result is turned into "" before comparing.
    EXPECT_STREQ(
        MemberList::listTypeAsString(c.lt).data() ? MemberList::listTypeAsString(c.lt).data() : "",
        c.anchor);
  }
}

// A class with one member group; members go to the public functions or attributes list.
struct GroupFixture
{
  // Registers the member with its section twice over: setSectionList tells the member which list
  // it belongs to, and append puts it into that list. Groups depend on the first when they compare
  // sections. Variables get null arguments.
  MemberDef *member(const char *name, MemberList &section, MemberType t = MemberType_Function)
  {
    auto md = makeMember("int", name, t == MemberType_Function ? "()" : nullptr, t).release();
    md->setMemberClass(&cd);
    md->setSectionList(&cd, &section);
    owner.append(md);
    section.append(md);
    return md;
  }
  // Fields are destroyed in reverse order, so the class has to stay ahead of owner and the lists,
  // whose members refer to it.
  PageClass cd{"A"};
  MemberName owner{"all"};
  MemberList funcs{MemberListType_pubMethods};
  MemberList attribs{MemberListType_pubAttribs};
};

TEST_F(MemberListTest, MemberGroupSectionsAndGroupPropagation)
{
  GroupFixture f;
  MemberGroup mg(&f.cd, 1, "Accessors", "", "a.h");
  mg.insertMember(f.member("get", f.funcs));
  mg.insertMember(f.member("set", f.funcs));
  EXPECT_TRUE(mg.allMembersInSameSection());
  mg.insertMember(f.member("value", f.attribs, MemberType_Variable));
  EXPECT_FALSE(mg.allMembersInSameSection());
  mg.addToDeclarationSection();
  ASSERT_NE(f.funcs.getMemberGroupList(), nullptr);
  EXPECT_EQ(f.funcs.getMemberGroupList()->first(), &mg);
  EXPECT_EQ(f.attribs.getMemberGroupList(), nullptr);

  PageGroup g("G");
  MemberGroup grouped(&f.cd, 2, "", "", "a.h");
  MemberDef *first = f.member("first", f.funcs);
  // Has to happen before the insertions below, because second gets its group while it is being
  // inserted.
  first->setGroupDef(&g, Grouping::GROUPING_INGROUP, "g.h", 3, true);
  grouped.insertMember(first);
  MemberDef *second = f.member("second", f.funcs);
  grouped.insertMember(second);
  EXPECT_EQ(second->getGroupDef(), &g);
  EXPECT_EQ(second->getGroupStartLine(), 3);
}

// a and b differ only in their id, and so do c and d, which also share a header, so the id has to
// enter the anchor. The length is 5 characters of prefix plus 32, 37 in all. The last check
// changes only the file name and expects the same anchor.
TEST_F(MemberListTest, MemberGroupAnchorsAreDistinct)
{
  PageClass cd("A");
  MemberGroup a(&cd, 1, "", "", "a.h");
  MemberGroup b(&cd, 2, "", "", "a.h");
  MemberGroup c(&cd, 3, "Same", "", "a.h");
  MemberGroup d(&cd, 4, "Same", "", "a.h");
  std::set<std::string> anchors;
  for (MemberGroup *mg : {&a, &b, &c, &d})
  {
    std::string anc = mg->anchor().data();
    EXPECT_EQ(anc.rfind("amgrp", 0), 0u);
    EXPECT_EQ(anc.size(), 5u + 32u);
    anchors.insert(anc);
  }
  EXPECT_EQ(anchors.size(), 4u);
  EXPECT_EQ(a.anchor(), MemberGroup(&cd, 1, "", "", "b.h").anchor()) << "stable for one group";
}

TEST_F(MemberListTest, MemberGroupSharesDocumentationAndCopiesRefItems)
{
  GroupFixture f;
  MemberGroup mg(&f.cd, 1, "Both", "", "a.h");
  MemberDef *m1 = f.member("one", f.funcs);
  MemberDef *m2 = f.member("two", f.funcs);
  MemberDef *m3 = f.member("three", f.funcs);
  // The documentation sits on the last of the three members, so the group has to search beyond its
  // first member before it can share the texts.
  m3->setBriefDescription("Brief.", "a.h", 7);
  m3->setDocumentation("Details.", "a.h", 8);
  m3->setInbodyDocumentation("Inside.", "a.cpp", 20);
  for (MemberDef *md : {m1, m2, m3})
    mg.insertMember(md);
  mg.distributeMemberGroupDocumentation();
  for (MemberDef *md : {m1, m2})
  {
    EXPECT_EQ(md->briefDescription(), "Brief.");
    EXPECT_EQ(md->documentation(), "Details.");
    EXPECT_EQ(md->inbodyDocumentation(), "Inside.");
    EXPECT_EQ(md->inbodyLine(), 20);
  }

  // With no documented member there is nothing to share, and the text of four stays empty.
  MemberGroup undocumented(&f.cd, 2, "None", "", "a.h");
  MemberDef *m4 = f.member("four", f.funcs);
  undocumented.insertMember(m4);
  undocumented.distributeMemberGroupDocumentation();
  EXPECT_TRUE(m4->documentation().isEmpty());

  std::vector<ListItemInfo> items{ListItemInfo("todo", 3)};
  mg.setRefItems(nullptr);
  EXPECT_EQ(mg.xrefListItems(), nullptr);
  mg.setRefItems(&items);
  // Setting items again adds to those already there instead of replacing them: one item set twice
  // gives two entries, and index 1 is the second one. A null list, as above, leaves the group
  // without any.
  mg.setRefItems(&items);
  ASSERT_NE(mg.xrefListItems(), nullptr);
  ASSERT_EQ(mg.xrefListItems()->size(), 2u);
  EXPECT_EQ(mg.xrefListItems()->at(1).type, "todo");
  EXPECT_EQ(mg.xrefListItems()->at(1).itemId, 3);
}

TEST_F(MemberListTest, SeparatePagesOnlyForVisibleMembers)
{
  Config_getBool("SEPARATE_MEMBER_PAGES") = true;
  PageFile fd("f.h");
  MemberName owner("all");
  MemberList ml(MemberListType_docFuncMembers);
  // Two of the three members are documented, so two pages are expected. The hidden one stands
  // between them to show that skipping it doesn't end the run.
  for (bool documented : {true, false, true})
  {
    auto *md =
        makeMember("int", documented ? "shown" : "hidden", "()", MemberType_Function).release();
    md->setFileDef(&fd);
    if (documented) md->setDocumentation("Docs.", "f.h", 1);
    owner.append(md);
    ml.append(md);
  }
  RecordingOutput out;
  ml.writeDocumentationPage(out.ol, "f.h", &fd);
  std::string t = out.text();
  int pages = 0;
  // Continues one character behind the last hit, since starting at p again would find the same
  // call forever.
  for (size_t p = t.find("startContents()"); p != std::string::npos;
       p = t.find("startContents()", p + 1))
    pages++;
  EXPECT_EQ(pages, 2) << t;
  // each page is opened and closed through the page frame; the tab block stays open for the
  // navigation path and the split bar names the container's entry
  EXPECT_EQ(t.rfind("startFile(\"f.h_8h_\",\"shown\",\"shown\")\nstartQuickIndices()\n"
                    "writeQuickLinks(true,0,\"f.h_8h_\")\nwriteSplitBar(\"f.h_8h\")\n"
                    "writeSearchInfo()\nwriteNavigationPath(",
                    0),
            0u)
      << t;
  int closed = 0;
  // The three calls must follow each other directly. As many of these endings as startContents
  // calls means that no page is left open when the next one starts.
  const std::string close = "endContents()\nwriteFooter(null)\nendFile()\n";
  for (size_t p = t.find(close); p != std::string::npos; p = t.find(close, p + 1)) closed++;
  EXPECT_EQ(closed, 2) << t;
  EXPECT_NE(t.find("writeString(\"   <td valign=\"top\" class=\"mempage\">\n\")"),
            std::string::npos)
      << t;
}

// The header [NOHEADER] must not be printed as text. The expected string has endMemberGroupHeader
// right behind startMemberGroupHeader, so any call between them would break the match.
TEST_F(MemberListTest, GroupWithoutHeaderGetsAnEmptyGroupHeader)
{
  GroupFixture f;
  MemberGroup mg(&f.cd, 1, "[NOHEADER]", "", "a.h");
  MemberDef *md = f.member("get", f.funcs);
  md->setDocumentation("Docs.", "a.h", 2);
  mg.insertMember(md);
  mg.addToDeclarationSection();
  MemberList &ml = f.funcs;
  // Removes the member from the list without destroying it, as mg and owner still refer to it.
  ml.takeRef(md); // only the group shows it
  MemberDef *plain = f.member("plain", f.funcs);
  plain->setDocumentation("Docs.", "a.h", 3);
  RecordingOutput out;
  // Writes the group and the remaining plain member under one heading, whose anchor "pub-methods"
  // comes from the kind of the list.
  ml.writeDeclarations(out.ol, &f.cd, nullptr, nullptr, nullptr, "Functions", nullptr,
                       DefinitionIntf::TypeClass);
  std::string t = out.text();
  EXPECT_NE(t.find("startMemberHeader(\"pub-methods\")"), std::string::npos) << t;
  EXPECT_NE(t.find("startMemberGroupHeader(false)\nendMemberGroupHeader()\nstartMemberGroup()\n"
                   "startMemberList()"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("endMemberList()\nendMemberGroup(false)"), std::string::npos) << t;
}
