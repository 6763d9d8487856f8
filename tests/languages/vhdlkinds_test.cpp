// VHDL member and unit kinds: their labels and titles, the tests of a member's kind, the
// names and titles of design units, and the words the highlighter colours.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "classdef.h"
#include "config.h"
#include "memberdef.h"
#include "vhdldocgen.h"

namespace
{

std::string str(const QCString &s)
{
  return s.data() ? s.data() : "";
}

std::string fontClass(const char *word)
{
  const QCString *c = VhdlDocGen::findKeyWord(word);
  return c ? str(*c) : "(none)";
}

TEST(VhdlKinds, LabelsAndTitlesOfMemberKinds)
{
  struct Row
  {
    uint64_t kind;
    const char *label, *singular, *plural;
  };
  const Row rows[] = {
      {0, "", "Class", "Class"},
      {1, "Library", "Library", "Libraries"},
      {3, "Package Body", "Package Body", "Package Body"},
      {15, "Package", "use clause", "Use Clauses"},
      {18, "Units", "Units", "Units"},
      {23, "Shared Variable", "Shared Variable", "Shared Variables"},
      {26, "Miscellaneous", "Miscellaneous", "Miscellaneous"},
      {27, "Constraints", "Constraints", "Constraints"},
      {28, "", "Class", "Class"},
  };
  for (const Row &r : rows)
  {
    SCOPED_TRACE(r.kind);
    EXPECT_EQ(str(VhdlDocGen::trTypeString(r.kind)), r.label);
    EXPECT_EQ(str(VhdlDocGen::trVhdlType(r.kind, true)), r.singular);
    EXPECT_EQ(str(VhdlDocGen::trVhdlType(r.kind, false)), r.plural);
  }
  EXPECT_EQ(str(VhdlDocGen::getProtectionName(4)), "");
  EXPECT_EQ(str(VhdlDocGen::getProtectionName(VhdlDocGen::VHDL_PACKAGE_BODY_UNIT)), "package body");
}

TEST(VhdlKinds, EachTestAnswersItsOwnKindOnly)
{
  Config::instance()->init();
  using Test = bool (*)(const MemberDef *);
  struct Row
  {
    uint64_t enumerator, value;
    Test test;
  };
  const Row rows[] = {
      {VhdlDocGen::LIBRARY, 1, VhdlDocGen::isLibrary},
      {VhdlDocGen::ENTITY, 2, VhdlDocGen::isEntity},
      {VhdlDocGen::PACKAGE_BODY, 3, VhdlDocGen::isPackageBody},
      {VhdlDocGen::ARCHITECTURE, 4, VhdlDocGen::isArchitecture},
      {VhdlDocGen::ATTRIBUTE, 6, VhdlDocGen::isAttribute},
      {VhdlDocGen::SIGNAL, 7, VhdlDocGen::isSignal},
      {VhdlDocGen::SIGNAL, 7, VhdlDocGen::isSignals},
      {VhdlDocGen::COMPONENT, 8, VhdlDocGen::isComponent},
      {VhdlDocGen::CONSTANT, 9, VhdlDocGen::isConstant},
      {VhdlDocGen::TYPE, 10, VhdlDocGen::isVType},
      {VhdlDocGen::SUBTYPE, 11, VhdlDocGen::isSubType},
      {VhdlDocGen::FUNCTION, 12, VhdlDocGen::isVhdlFunction},
      {VhdlDocGen::RECORD, 13, VhdlDocGen::isRecord},
      {VhdlDocGen::PROCEDURE, 14, VhdlDocGen::isProcedure},
      {VhdlDocGen::USE, 15, VhdlDocGen::isPackage},
      {VhdlDocGen::PROCESS, 16, VhdlDocGen::isProcess},
      {VhdlDocGen::PORT, 17, VhdlDocGen::isPort},
      {VhdlDocGen::UNITS, 18, VhdlDocGen::isUnit},
      {VhdlDocGen::GENERIC, 19, VhdlDocGen::isGeneric},
      {VhdlDocGen::INSTANTIATION, 20, VhdlDocGen::isCompInst},
      {VhdlDocGen::GROUP, 21, VhdlDocGen::isGroup},
      {VhdlDocGen::FILE_OBJECT, 22, VhdlDocGen::isFile},
      {VhdlDocGen::SHARED_VARIABLE, 23, VhdlDocGen::isVariable},
      {VhdlDocGen::CONFIGURATION, 24, VhdlDocGen::isConfig},
      {VhdlDocGen::ALIAS, 25, VhdlDocGen::isAlias},
      {VhdlDocGen::MISCELLANEOUS, 26, VhdlDocGen::isMisc},
      {VhdlDocGen::CONSTRAINT, 27, VhdlDocGen::isConstraint},
  };
  MemberDef md("a.vhd", 1, 1, "", "m", "", nullptr, Public, Normal, false, Member,
               MemberType_Variable, nullptr, nullptr);
  for (const Row &r : rows)
  {
    SCOPED_TRACE(r.value);
    EXPECT_EQ(r.enumerator, r.value);
    md.setMemberSpecifiers(r.value);
    EXPECT_TRUE(r.test(&md));
    md.setMemberSpecifiers(r.value + 1);
    EXPECT_FALSE(r.test(&md));
    md.setMemberSpecifiers(r.value - 1);
    EXPECT_FALSE(r.test(&md));
  }
  // the test named for packages answers use clauses; a package itself (5) has none
  md.setMemberSpecifiers(VhdlDocGen::PACKAGE);
  EXPECT_FALSE(VhdlDocGen::isPackage(&md));
}

TEST(VhdlKinds, UnitNamesAndTitles)
{
  Config::instance()->init();
  EXPECT_EQ(VhdlDocGen::VHDL_ENTITY_UNIT, 0);
  EXPECT_EQ(VhdlDocGen::VHDL_PACKAGE_BODY_UNIT, 1);
  EXPECT_EQ(VhdlDocGen::VHDL_ARCHITECTURE_UNIT, 2);
  EXPECT_EQ(VhdlDocGen::VHDL_PACKAGE_UNIT, 3);

  auto unit = [](const char *name, Protection kind)
  {
    auto cd =
        std::make_unique<ClassDef>("a.vhd", 1, 1, name, ClassDef::Class, nullptr, nullptr, false);
    cd->setProtection(kind);
    return cd;
  };
  auto alu = unit("alu", VhdlDocGen::VHDL_ENTITY_UNIT);
  auto top = unit("top", VhdlDocGen::VHDL_ENTITY_UNIT);
  top->setClassName("lib::top");
  auto rtl = unit("alu::rtl", VhdlDocGen::VHDL_ARCHITECTURE_UNIT);
  rtl->setOuterScope(alu.get());
  auto pkg = unit("pkg", VhdlDocGen::VHDL_PACKAGE_UNIT);
  auto body = unit("_pkg", VhdlDocGen::VHDL_PACKAGE_BODY_UNIT);

  struct Row
  {
    const ClassDef *cd;
    const char *name, *title;
  };
  const Row before[] = {
      {nullptr, "", ""},
      {alu.get(), "alu", "alu Entity "},
      {top.get(), "lib.top", "lib.top Entity "},
      {rtl.get(), "rtl", "rtl Architecture "},
      {pkg.get(), "pkg", "pkg Package "},
      {body.get(), "pkg", "pkg Package Body "},
  };
  for (const Row &r : before)
  {
    SCOPED_TRACE(r.title);
    EXPECT_EQ(str(VhdlDocGen::getClassName(r.cd)), r.name);
    EXPECT_EQ(str(VhdlDocGen::getClassTitle(r.cd)), r.title);
  }
  // the tree view later gives an architecture its full name as class name
  rtl->setClassName("alu::rtl");
  EXPECT_EQ(str(VhdlDocGen::getClassName(rtl.get())), "alu.rtl");
  EXPECT_EQ(str(VhdlDocGen::getClassTitle(rtl.get())), "alu.rtl Architecture ");
}

TEST(VhdlKinds, HighlightingWordsAskKeywordsFirst)
{
  VhdlDocGen::init();
  struct Row
  {
    const char *word, *fontClass;
  };
  const Row rows[] = {
      {"signal", "vhdlkeyword"},
      {"SiGnAl", "vhdlkeyword"},
      {"STD_Logic_Vector", "comment"},
      {"time", "comment"},
      {"xnor", "vhdlkeyword"}, // an operator, but keywords are asked first
      {"sll", "vhdlkeyword"},
      {"protected", "vhdlkeyword"},
      {"restrict_guarantee", "vhdlkeyword"},
      {"xnor2", "(none)"},
      {"clk", "(none)"},
      {"", "(none)"},
  };
  for (int round = 0; round < 2; round++)
  {
    for (const Row &r : rows)
      EXPECT_EQ(fontClass(r.word), r.fontClass) << r.word << " after init #" << round + 1;
    VhdlDocGen::init(); // a second fill changes nothing
  }
  // the class text is the same object every time, alive to the end of the run
  EXPECT_EQ(VhdlDocGen::findKeyWord("and"), VhdlDocGen::findKeyWord("ENTITY"));
}

} // namespace
