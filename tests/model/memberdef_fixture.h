/*
 * Supplies containers with chosen answers and a base class for tests of the member rules. The
 * container types override linkability and output file name, so a rule that asks a member's
 * container gets what the test decided. MemberTest puts the options into a known state before each
 * test, and its static helpers build members and argument lists that the caller owns. Containers
 * are handed to members by address and must stay alive as long as a member is asked about them.
 */
#ifndef MEMBERDEF_FIXTURE_H
#define MEMBERDEF_FIXTURE_H

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "arguments.h"
#include "classdef.h"
#include "config.h"
#include "filedef.h"
#include "groupdef.h"
#include "memberdef.h"
#include "message.h"
#include "namespacedef.h"
#include "quorvex.h"

// Containers whose answers a test decides, so each member rule can be tried alone.
struct TestClass : ClassDef
{
  explicit TestClass(const char *n, bool link = true, const char *base = "classA")
      : ClassDef("a.h", 1, 1, n, ClassDef::Class), linkable(link), fileBase(base)
  {
  }
  bool isLinkableInProject() const override { return linkable; }
  QCString getOutputFileBase() const override { return fileBase; }
  bool isSimple() const override { return simple; }
  // Searches just the classes listed in bases and ignores the other two arguments. A test that
  // needs an indirect base has to list it here itself.
  bool isBaseClass(ClassDef *bcd, bool, int) override
  {
    for (ClassDef *b : bases)
      if (b == bcd) return true;
    return false;
  }
  bool linkable;
  QCString fileBase;
  bool simple = false;
  // Pointers to classes owned by the test.
  std::vector<ClassDef *> bases;
};

struct TestFile : FileDef
{
  explicit TestFile(bool link = true) : FileDef("/src/", "a.c"), linkable(link) {}
  bool isLinkableInProject() const override { return linkable; }
  QCString getOutputFileBase() const override { return "a_8c"; }
  bool linkable;
};

struct TestNamespace : NamespaceDef
{
  explicit TestNamespace(bool link = true) : NamespaceDef("a.h", 1, 1, "ns"), linkable(link) {}
  bool isLinkableInProject() const override { return linkable; }
  QCString getOutputFileBase() const override { return "namespacens"; }
  bool linkable;
};

struct TestGroup : GroupDef
{
  explicit TestGroup(bool link = true) : GroupDef("a.h", 1, "grp", "Group"), linkable(link) {}
  bool isLinkableInProject() const override { return linkable; }
  QCString getOutputFileBase() const override { return "group__grp"; }
  bool linkable;
};

/** Sets every option the member rules read to a known value before each test. */
class MemberTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Comes first, so that the assignments below have the last word.
    Config::instance()->init();
    for (const char *opt : {"EXTRACT_ALL", "EXTRACT_STATIC", "EXTRACT_PRIVATE", "EXTRACT_PACKAGE",
                            "HIDE_UNDOC_MEMBERS", "HIDE_FRIEND_COMPOUNDS", "ALWAYS_DETAILED_SEC",
                            "SEPARATE_MEMBER_PAGES", "INLINE_SIMPLE_STRUCTS"})
      Config_getBool(opt) = false;
    Config_getBool("BRIEF_MEMBER_DESC") = true;
    Config_getBool("REPEAT_BRIEF") = true;
    Config_getInt("MAX_INITIALIZER_LINES") = 30;
    Config_getBool("WARNINGS") = true;
    Config_getString("WARN_FORMAT") = "$file:$line: $text";
    // Has to follow the assignment of WARN_FORMAT, the format it prepares.
    initWarningFormat();
    Quorvex::htmlFileExtension = ".html";
  }

  static std::unique_ptr<MemberDef> member(const char *type, const char *name, const char *args,
                                           MemberType mt = MemberType_Function,
                                           Protection prot = Public, bool stat = false,
                                           Relationship rel = Member,
                                           const ArgumentList *tal = nullptr,
                                           const ArgumentList *al = nullptr,
                                           const char *file = "a.h")
  {
    return std::make_unique<MemberDef>(file, 10, 1, type, name, args, nullptr, prot, Normal, stat,
                                       rel, mt, tal, al);
  }

  static std::unique_ptr<ArgumentList> args(std::initializer_list<const char *> types)
  {
    auto al = std::make_unique<ArgumentList>();
    char n = 'a';
    for (const char *t : types)
    {
      auto a = std::make_unique<Argument>();
      a->type = t;
      // Names follow the position: types "int" and "char" give a and b.
      a->name = QCString(std::string(1, n++));
      al->append(std::move(a));
    }
    return al;
  }
};

#endif
