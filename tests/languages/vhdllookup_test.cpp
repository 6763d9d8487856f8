// VHDL symbol lookup over a small design made here, and the text helpers that the VHDL
// scanner, parser and highlighter share.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "arguments.h"
#include "classdef.h"
#include "collections.h"
#include "config.h"
#include "memberdef.h"
#include "quorvex.h"
#include "vhdldocgen.h"

namespace
{

std::string str(const QCString &s)
{
  return s.data() ? s.data() : "";
}

std::unique_ptr<ArgumentList> params(std::vector<std::pair<const char *, const char *>> ps)
{
  auto al = std::make_unique<ArgumentList>();
  for (auto &[name, type] : ps)
  {
    auto *a = new Argument;
    a->name = name;
    a->type = type;
    a->attrib = "in";
    al->append(a);
  }
  return al;
}

/** A design of entity top (signal clk_sig, port din, a use clause of pa), its
 *  architectures top::rtl (nested in top) and top::beh (not nested), packages pa and pb
 *  that use each other, the package body _pa, and two functions f of pa. */
class VhdlLookup : public ::testing::Test
{
protected:
  std::vector<std::unique_ptr<MemberDef>> members;
  std::vector<std::unique_ptr<ClassDef>> units;
  ClassSDict dict{17};
  ClassDef *top, *rtl, *beh, *pa, *pb, *body;
  MemberDef *clk, *din, *ca, *cb, *srtl, *f1, *f2;

  void SetUp() override
  {
    Config::instance()->init();
    Quorvex::classSDict = &dict;
    top = unit("top", VhdlDocGen::VHDL_ENTITY_UNIT);
    rtl = unit("top::rtl", VhdlDocGen::VHDL_ARCHITECTURE_UNIT);
    rtl->setOuterScope(top);
    pa = unit("pa", VhdlDocGen::VHDL_PACKAGE_UNIT);
    beh = unit("top::beh", VhdlDocGen::VHDL_ARCHITECTURE_UNIT);
    pb = unit("pb", VhdlDocGen::VHDL_PACKAGE_UNIT);
    body = unit("_pa", VhdlDocGen::VHDL_PACKAGE_BODY_UNIT);

    clk = member(top, "clk_sig", VhdlDocGen::SIGNAL);
    din = member(top, "din", VhdlDocGen::PORT);
    member(top, "pa", VhdlDocGen::USE);
    srtl = member(rtl, "s_rtl", VhdlDocGen::SIGNAL);
    member(pa, "pb", VhdlDocGen::USE);
    member(pa, "missing_pkg", VhdlDocGen::USE);
    ca = member(pa, "c_a", VhdlDocGen::CONSTANT);
    f1 = member(pa, "f", VhdlDocGen::FUNCTION, params({{"a", "integer"}}));
    f2 = member(pa, "f", VhdlDocGen::FUNCTION, params({{"a", "integer"}, {"b", "bit"}}));
    member(pb, "pa", VhdlDocGen::USE);
    cb = member(pb, "c_b", VhdlDocGen::CONSTANT);
  }
  void TearDown() override
  {
    Quorvex::classSDict = nullptr;
    dict.clear();
  }

  ClassDef *unit(const char *name, Protection kind)
  {
    units.push_back(
        std::make_unique<ClassDef>("d.vhd", 1, 1, name, ClassDef::Class, nullptr, nullptr, false));
    ClassDef *cd = units.back().get();
    cd->setProtection(kind);
    cd->setLanguage(SrcLangExt_VHDL);
    dict.append(name, cd);
    return cd;
  }
  MemberDef *member(ClassDef *cd, const char *name, uint64_t kind,
                    std::unique_ptr<ArgumentList> al = nullptr)
  {
    bool sub = kind == VhdlDocGen::FUNCTION || kind == VhdlDocGen::PROCEDURE;
    members.push_back(std::make_unique<MemberDef>(
        "d.vhd", 1, 1, "", name, "", nullptr, Public, Normal, false, Member,
        sub ? MemberType_Function : MemberType_Variable, nullptr, al.get()));
    MemberDef *md = members.back().get();
    md->setMemberSpecifiers(kind);
    cd->insertMember(md);
    return md;
  }
};

TEST_F(VhdlLookup, UnitsByName)
{
  EXPECT_EQ(VhdlDocGen::getClass("  top \t"), top);
  EXPECT_EQ(VhdlDocGen::getClass(""), nullptr);
  EXPECT_EQ(VhdlDocGen::getClass(nullptr), nullptr);
  EXPECT_EQ(VhdlDocGen::getClass("TOP"), nullptr); // the dictionary key is exact
  EXPECT_EQ(VhdlDocGen::getPackageName(" pb "), pb);
  EXPECT_EQ(VhdlDocGen::findVhdlClass("TOP::Beh"), beh);
  EXPECT_EQ(VhdlDocGen::findVhdlClass("nowhere"), nullptr);
  EXPECT_EQ(VhdlDocGen::findArchitecture(top), rtl); // the first in dictionary order
  EXPECT_EQ(VhdlDocGen::findArchitecture(pa), nullptr);
}

TEST_F(VhdlLookup, MembersVisibleInAUnit)
{
  struct Row
  {
    const char *unit, *name;
    MemberDef *found;
  };
  const Row rows[] = {
      {"top::rtl", "s_rtl", srtl},  // the unit's own
      {"top::rtl", "CLK_SIG", clk}, // its entity, reached as its outer scope
      {"top::beh", "Din", din},     // its entity, reached by the name before "::"
      {" top ", "c_a", ca},         // a package the unit uses
      {"top", "C_B", cb},           // a package named only by that package's use clause
      {"top::rtl", "c_b", cb},      // the packages of the architecture's entity
      {"_pa", "c_a", ca},           // the package of a package body
      {"_pa", "c_b", cb},
      {"pb", "c_a", ca}, // two packages that use each other
      {"pa", "c_b", cb},
      {"top", "f", f1},          // public methods too, the first of the name
      {"top", "s_rtl", nullptr}, // an architecture's members are not the entity's
      {"top", "nothing", nullptr},
      {"nowhere", "c_a", nullptr},
  };
  for (const Row &r : rows)
    EXPECT_EQ(VhdlDocGen::findMember(r.unit, r.name), r.found) << r.unit << " " << r.name;

  EXPECT_EQ(VhdlDocGen::findMemberDef(top, "DIN", MemberListType_variableMembers), din);
  EXPECT_EQ(VhdlDocGen::findMemberDef(top, "din", MemberListType_pubMethods), nullptr);
  EXPECT_EQ(VhdlDocGen::findMemberDef(nullptr, "din", MemberListType_variableMembers), nullptr);
}

TEST_F(VhdlLookup, PackagesReachableThroughUseClauses)
{
  auto keys = [](const char *unit)
  {
    SDict<QCString> found(17, false);
    found.setAutoDelete(true);
    VhdlDocGen::findAllPackages(unit, found);
    std::string s;
    for (QCString *k : found)
      s += str(*k) + " ";
    return s;
  };
  EXPECT_EQ(keys("top"), "pa pb ");
  EXPECT_EQ(keys("pa"), "pb pa "); // the cycle ends at the package seen first
  EXPECT_EQ(keys("top::rtl"), "");
  EXPECT_EQ(keys("nowhere"), "");
}

TEST_F(VhdlLookup, FunctionsByNameAndParameters)
{
  auto one = params({{"x", "INTEGER "}});
  auto two = params({{"x", "integer"}, {"y", " bit"}});
  auto wrong = params({{"x", "integer"}, {"y", "std_logic"}});
  auto three = params({{"x", "integer"}, {"y", "bit"}, {"z", "bit"}});
  ArgumentList none;
  struct Row
  {
    const ArgumentList *ql;
    const char *name, *package;
    MemberDef *found;
  };
  const Row rows[] = {
      {two.get(), "f", "pa", f2}, // a one-parameter f comes first but does not match
      {one.get(), " F ", "pa", f1},      {&none, "f", "pa", f1}, // no parameters asks by name alone
      {wrong.get(), "f", "pa", nullptr}, {three.get(), "f", "pa", nullptr},
      {one.get(), "c_a", "pa", nullptr}, // not a subprogram
      {one.get(), "f", "pb", nullptr},   {one.get(), "f", "nowhere", nullptr},
  };
  for (const Row &r : rows)
    EXPECT_EQ(VhdlDocGen::findFunction(*r.ql, r.name, r.package, false), r.found)
        << r.name << " in " << r.package << " with " << r.ql->count();
}

TEST_F(VhdlLookup, ArchitecturesOfAnEntity)
{
  QStrList archs{"kept"};
  VhdlDocGen::findAllArchitectures(archs, top);
  EXPECT_EQ(archs, (QStrList{"top::beh", "top::rtl", "kept"}));
  QStrList none;
  VhdlDocGen::findAllArchitectures(none, pa);
  VhdlDocGen::findAllArchitectures(none, rtl);
  EXPECT_TRUE(none.empty());
}

TEST_F(VhdlLookup, IndexesFollowTheModel)
{
  // every lookup below runs once before the model changes, so that its index exists
  EXPECT_EQ(VhdlDocGen::findMember("top", "late"), nullptr);
  EXPECT_EQ(VhdlDocGen::findMember("top", "c_new"), nullptr);
  EXPECT_EQ(VhdlDocGen::findVhdlClass("PNEW"), nullptr);
  QStrList archs;
  VhdlDocGen::findAllArchitectures(archs, top);
  EXPECT_EQ(archs.size(), 2u);

  MemberDef *late = member(top, "late", VhdlDocGen::SIGNAL);
  EXPECT_EQ(VhdlDocGen::findMember("top::rtl", "LATE"), late);
  ClassDef *pnew = unit("pnew", VhdlDocGen::VHDL_PACKAGE_UNIT);
  MemberDef *cnew = member(pnew, "c_new", VhdlDocGen::CONSTANT);
  EXPECT_EQ(VhdlDocGen::findVhdlClass("PNEW"), pnew);
  EXPECT_EQ(VhdlDocGen::findMember("top", "c_new"), nullptr); // not used yet
  member(pb, "pnew", VhdlDocGen::USE);                        // reached through pa and pb
  EXPECT_EQ(VhdlDocGen::findMember("top", "c_new"), cnew);
  unit("top::gate", VhdlDocGen::VHDL_ARCHITECTURE_UNIT);
  archs.clear();
  VhdlDocGen::findAllArchitectures(archs, top);
  EXPECT_EQ(archs, (QStrList{"top::gate", "top::beh", "top::rtl"}));

  // a member list whose order changes gives its new first member of a name
  MemberDef *clk2 = member(top, "CLK_SIG", VhdlDocGen::CONSTANT);
  EXPECT_EQ(VhdlDocGen::findMember("top", "clk_sig"), clk);
  MemberList *ml = top->getMemberList(MemberListType_variableMembers);
  ml->removeRef(clk2);
  ml->prepend(clk2);
  EXPECT_EQ(VhdlDocGen::findMember("top", "clk_sig"), clk2);
}

TEST_F(VhdlLookup, SubClassWalkEndsOnACycle)
{
  auto relate = [](ClassDef *upper, ClassDef *lower)
  {
    lower->insertBaseClass(upper, upper->name(), Public, Normal);
    upper->insertSubClass(lower, Public, Normal);
  };
  // pa and pb instantiate each other; pb also contains top
  relate(pa, pb);
  relate(pb, pa);
  relate(pb, top);
  EXPECT_TRUE(VhdlDocGen::isSubClass(pa, pb, true, 0));
  EXPECT_TRUE(VhdlDocGen::isSubClass(pa, top, true, 0));
  EXPECT_FALSE(VhdlDocGen::isSubClass(top, pa, true, 0)); // no sub-classes at all

  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(VhdlDocGen::isSubClass(pa, rtl, true, 0));
  EXPECT_FALSE(VhdlDocGen::isSubClass(pa, rtl, true, 0));
  std::string e = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(e, "Error: Possible recursive class relation while inside pb and looking for "
               "top::rtl\n");

  // a class reached along two paths is no cycle
  ::testing::internal::CaptureStderr();
  relate(top, rtl);
  relate(top, beh);
  relate(rtl, body);
  relate(beh, body);
  EXPECT_FALSE(VhdlDocGen::isSubClass(top, pa, true, 0));
  EXPECT_TRUE(VhdlDocGen::isSubClass(top, body, true, 0));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST(VhdlWords, IndexWordsAndCounters)
{
  struct Row
  {
    const char *text;
    int index;
    const char *word;
  };
  const Row rows[] = {
      {"signal a : bit", 0, "signal"}, {"signal a : bit", 1, "a"}, {"signal a : bit", 2, "bit"},
      {"signal a : bit", 5, ""},       {"a|b::c\td", 3, "d"},      {"", 0, ""},
  };
  for (const Row &r : rows)
    EXPECT_EQ(str(VhdlDocGen::getIndexWord(r.text, r.index)), r.word) << r.text << r.index;

  VhdlDocGen::resetCounters();
  EXPECT_EQ(str(VhdlDocGen::getProcessNumber()), "PROCESS_0");
  EXPECT_EQ(str(VhdlDocGen::getProcessNumber()), "PROCESS_1");
  EXPECT_EQ(str(VhdlDocGen::getRecordNumber()), "0");
  EXPECT_EQ(str(VhdlDocGen::getRecordNumber()), "1");
  EXPECT_EQ(str(VhdlDocGen::getProcessNumber()), "PROCESS_2"); // the counters are apart

  EXPECT_EQ(str(VhdlDocGen::convertFileNameToClassName("class_my__unit_1_1rtl")), "my_unit::rtl");
}

TEST(VhdlWords, Numbers)
{
  struct Row
  {
    const char *text;
    bool number;
  };
  const Row rows[] = {
      {"16#FF#", true},
      {"1_000", true},
      {"3.14", true},
      {"1e+3", true},
      {"x1", false},
      {"", false},
      {"12g", false},
      {"1 2", false},
      // "#-+" is a range from '#' to '+': it holds '$', and '-' is no member
      {"1$2", true},
      {"1e-3", false},
  };
  for (const Row &r : rows)
    EXPECT_EQ(VhdlDocGen::isNumber(r.text), r.number) << r.text;
}

TEST(VhdlWords, FunctionPrototypes)
{
  struct Row
  {
    const char *text;
    bool doc;
    const char *name, *ret;
  };
  const Row rows[] = {
      {"function foo(a : integer) return std_logic;", false, "foo", "std_logic"},
      {"  FUNCTION Foo (a : integer) RETURN Bit ; ", false, "Foo", "Bit"},
      {"function baz return bit;", false, "baz", "bit"},
      {"procedure bar (x : in bit)", false, "bar", ""},
      {" foo (a, b) ", true, "foo", "function"},
      {"foo", true, "foo", ""},
  };
  for (const Row &r : rows)
  {
    ArgumentList ql;
    ql.append(new Argument);
    QCString name, ret;
    VhdlDocGen::parseFuncProto(r.text, ql, name, ret, r.doc);
    EXPECT_EQ(str(name), r.name) << r.text;
    EXPECT_EQ(str(ret), r.ret) << r.text;
    EXPECT_EQ(ql.count(), 1u); // the parameters are left to the caller
  }
}

TEST(VhdlWords, CommentAndCharacterHelpers)
{
  QCString c = "--! text --!\n";
  VhdlDocGen::prepareComment(c);
  EXPECT_EQ(str(c), "text");
  c = "--!--!";
  VhdlDocGen::prepareComment(c);
  EXPECT_EQ(str(c), "");

  QCString s = "a;b;c";
  EXPECT_TRUE(VhdlDocGen::deleteCharRev(s, ';'));
  EXPECT_EQ(str(s), "a;bc");
  EXPECT_FALSE(VhdlDocGen::deleteCharRev(s, '%'));
  EXPECT_EQ(str(s), "a;bc");

  s = "in%std_logic%% ";
  VhdlDocGen::deleteAllChars(s, '%');
  EXPECT_EQ(str(s), "instd_logic ");
  s = "%%";
  VhdlDocGen::deleteAllChars(s, '%');
  EXPECT_EQ(str(s), "");
}

} // namespace
