// The UML look: boxes that list a class's attributes and methods.

#include <memory>
#include <string>

#include "classdef.h"
#include "graphfixture.h"
#include "memberdef.h"
#include "membergroup.h"
#include "memberlist.h"
#include "namespacedef.h"

using namespace graphtest;

namespace
{

// Checks the text of a class box in the UML look: which members it lists, in what order, and where
// a long list is cut. A test fills the class cd through member() and attributes(), optionally sets
// m_edges, and compares box() with the exact label. Where the configuration changes after a box
// was written, DotSettings::reset() comes before the next box() call. The global scope is a
// fixture member, and the pointer to it is cleared in TearDown before that member is destroyed.
class UmlTest : public GraphTest
{
protected:
  void SetUp() override
  {
    GraphTest::SetUp();
    Quorvex::globalScope = &m_global;
    Config_getBool("UML_LOOK") = true;
    cd = std::make_unique<ClassDef>("a.h", 1, 1, "C", ClassDef::Class);
  }
  void TearDown() override
  {
    Quorvex::globalScope = nullptr;
    GraphTest::TearDown();
  }

  // The fixture owns the member and the returned pointer stays good while m_members grows, since
  // the vector moves only the owning pointers. Every member is created Public, whatever list it
  // later goes into; the sign in the box therefore comes from the list.
  MemberDef *member(const char *name, MemberType mt, ClassDef *owner = nullptr)
  {
    m_members.push_back(std::make_unique<MemberDef>("a.h", 10, 1, "int", name, "", nullptr, Public,
                                                    Normal, false, Member, mt, nullptr, nullptr));
    MemberDef *md = m_members.back().get();
    md->setMemberClass(owner ? owner : cd.get());
    return md;
  }
  // Names the variables by prefix and number: n = 3 adds a0, a1 and a2.
  void attributes(MemberListType lt, int n, const char *prefix = "a")
  {
    for (int i = 0; i < n; i++)
      cd->addMemberToList(lt, member((prefix + std::to_string(i)).c_str(), MemberType_Variable),
                          true);
  }
  /** The label of the class's box in a collaboration graph. */
  std::string box(DotNode::GraphType gt = DotNode::Collaboration)
  {
    DotNode *n = node(1, "C", "", "", false, cd.get());
    // Each entry of m_edges becomes an outgoing edge with that label, because the names on such
    // edges affect the attribute section.
    for (const auto &e : m_edges)
      link(n, node(e.first, "T"), 3, 0, e.second.c_str());
    std::string s = written([&](FTextStream &t) { n->writeBox(t, gt, BITMAP, false); });
    // The 7 is the length of label=" and moves the start behind the opening quote; the cut ends
    // before the quote that precedes height.
    size_t from = s.find("label=\"") + 7;
    return s.substr(from, s.find("\",height") - from);
  }
  // Builds the expected member lines for the numbers from up to but not including to: lines("+",
  // "a", 0, 2) gives "+ a0\l+ a1\l".
  static std::string lines(const char *prot, const char *prefix, int from, int to,
                           const char *suffix = "")
  {
    std::string s;
    for (int i = from; i < to; i++)
      s += std::string(prot) + " " + prefix + std::to_string(i) + suffix + "\\l";
    return s;
  }

  NamespaceDef m_global{"<globalScope>", 1, 1, "<globalScope>"};
  std::unique_ptr<ClassDef> cd;
  std::vector<std::unique_ptr<MemberDef>> m_members;
  std::vector<std::unique_ptr<MemberGroup>> m_groups;
  std::vector<std::pair<int, std::string>> m_edges;
};

// A list may run over the limit by half before it is cut, so that no box says "and 1 more" for a
// small excess. With limit 10, 15 names are shown whole, while 16 become 10 names and "and 6
// more...". With limit 2, 4 names become 2 and "and 2 more...". A limit of 0 turns the cut off.
TEST_F(UmlTest, AttributeLimit)
{
  struct Row
  {
    const char *name;
    int count;
    int limit;
    std::string expected;
  };
  const std::vector<Row> rows = {
      {"16 with the default limit", 16, 10,
       "{C\\n|" + lines("+", "a", 0, 10) + "and 6 more...\\l|}"},
      {"15 are all listed", 15, 10, "{C\\n|" + lines("+", "a", 0, 15) + "|}"},
      {"no limit", 16, 0, "{C\\n|" + lines("+", "a", 0, 16) + "|}"},
      {"limit 2 and 4 members", 4, 2, "{C\\n|" + lines("+", "a", 0, 2) + "and 2 more...\\l|}"},
  };
  for (const Row &row : rows)
  {
    DotSettings::reset();
    Config_getInt("UML_LIMIT_NUM_FIELDS") = row.limit;
    // A new class for each row, or the attributes of the earlier rows would be counted as well.
    cd = std::make_unique<ClassDef>("a.h", 1, 1, "C", ClassDef::Class);
    attributes(MemberListType_pubAttribs, row.count);
    EXPECT_EQ(box(), row.expected) << row.name;
  }
}

// The members are added out of order on purpose. The box must sort them as public, public static,
// package, protected and private, with slots placed among the methods, and must leave the private
// ones out until EXTRACT_PRIVATE is on.
TEST_F(UmlTest, FieldsInProtectionOrder)
{
  cd->addMemberToList(MemberListType_proAttribs, member("pro", MemberType_Variable), true);
  cd->addMemberToList(MemberListType_pubStaticAttribs, member("stat", MemberType_Variable), true);
  cd->addMemberToList(MemberListType_priAttribs, member("hid", MemberType_Variable), true);
  cd->addMemberToList(MemberListType_pacAttribs, member("pac", MemberType_Variable), true);
  cd->addMemberToList(MemberListType_pubAttribs, member("pub", MemberType_Variable), true);
  cd->addMemberToList(MemberListType_priMethods, member("hidden", MemberType_Function), true);
  cd->addMemberToList(MemberListType_proSlots, member("slot", MemberType_Slot), true);
  cd->addMemberToList(MemberListType_pubMethods, member("f", MemberType_Function), true);
  // a member of another class in the list is not this class's
  ClassDef other("b.h", 1, 1, "Other", ClassDef::Class);
  cd->addMemberToList(MemberListType_pubMethods, member("foreign", MemberType_Function, &other),
                      true);
  EXPECT_EQ(box(), "{C\\n|+ pub\\l+ stat\\l~ pac\\l# pro\\l|+ f()\\l# slot()\\l}");
  DotSettings::reset();
  Config_getBool("EXTRACT_PRIVATE") = true;
  EXPECT_EQ(box(),
            "{C\\n|+ pub\\l+ stat\\l~ pac\\l# pro\\l- hid\\l|+ f()\\l# slot()\\l- hidden()\\l}");
  // other graph kinds and the normal look show the plain label
  EXPECT_EQ(box(DotNode::Dependency), "C");
  DotSettings::reset();
  Config_getBool("UML_LOOK") = false;
  EXPECT_EQ(box(), "C");
}

// A member drawn as an edge is not repeated as an attribute. Edge labels are split at line breaks
// and lose their protection sign, so "m_x\n#m_second" hides m_second, and m_x matches nothing. The
// method m_child() shares its name with a hidden attribute and stays, as methods are not filtered.
TEST_F(UmlTest, NamesOnOutgoingEdgesAreLeftOutOfTheAttributes)
{
  cd->addMemberToList(MemberListType_pubAttribs, member("m_child", MemberType_Variable), true);
  cd->addMemberToList(MemberListType_pubAttribs, member("m_other", MemberType_Variable), true);
  cd->addMemberToList(MemberListType_proAttribs, member("m_second", MemberType_Variable), true);
  cd->addMemberToList(MemberListType_pubMethods, member("m_child", MemberType_Function), true);
  m_edges = {{2, "+m_child"}, {3, "m_x\n#m_second"}};
  EXPECT_EQ(box(), "{C\\n|+ m_other\\l|+ m_child()\\l}");
  // the skipped names are not counted against the limit either
  DotSettings::reset();
  Config_getInt("UML_LIMIT_NUM_FIELDS") = 2; // lists up to 3 names whole
  cd->addMemberToList(MemberListType_pubAttribs, member("m_third", MemberType_Variable), true);
  // The public list now holds four names, one of them on an edge. Three remain, which limit 2
  // still shows whole; counting m_child too would cut the list to two names.
  cd->addMemberToList(MemberListType_pubAttribs, member("m_fourth", MemberType_Variable), true);
  EXPECT_EQ(box(), "{C\\n|+ m_other\\l+ m_third\\l+ m_fourth\\l|+ m_child()\\l}");
}

// The limit applies to the list and to each of its groups separately. The 2 direct members are
// shown whole, the group of 16 is cut to 10 names with 6 more, and the group of 12 stays whole
// because it is under 15. One count over all 30 would cut far earlier.
TEST_F(UmlTest, MemberGroupsOfAListAreLimitedOneByOne)
{
  attributes(MemberListType_pubAttribs, 2);
  MemberList *ml = cd->getMemberList(MemberListType_pubAttribs);
  for (int g = 0; g < 2; g++)
  {
    m_groups.push_back(std::make_unique<MemberGroup>(cd.get(), g + 1, "G", "", "a.h"));
    MemberGroup *mg = m_groups.back().get();
    const char *prefix = g == 0 ? "g" : "h";
    for (int i = 0; i < (g == 0 ? 16 : 12); i++)
      mg->insertMember(member((prefix + std::to_string(i)).c_str(), MemberType_Variable));
    ml->addMemberGroup(mg);
  }
  EXPECT_EQ(box(), "{C\\n|" + lines("+", "a", 0, 2) + lines("+", "g", 0, 10) + "and 6 more...\\l" +
                       lines("+", "h", 0, 12) + "|}");
}

// The method name already ends in its colon, so no "()" is added. The two bars in a row are the
// attribute section, which is kept even when empty.
TEST_F(UmlTest, ObjectiveCMethodsHaveNoParentheses)
{
  cd->setLanguage(SrcLangExt_ObjC);
  MemberDef *md = member("send:", MemberType_Function);
  md->setLanguage(SrcLangExt_ObjC);
  cd->addMemberToList(MemberListType_pubMethods, md, true);
  EXPECT_EQ(box(), "{C\\n||+ send:\\l}");
}

} // namespace
