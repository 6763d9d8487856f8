#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "config.h"
#include "driverstate.h"
#include "language.h"
#include "memberlist.h"
#include "message.h"
#include "passes.h"
#include "resolve/entrytree.h"
#include "resolve/modelfixture.h"

namespace
{

class EnumPasses : public ResolveTest
{
protected:
  void SetUp() override
  {
    setTranslator("English");
    initWarningFormat();
  }

  EntryNav *node(EntryNav *parent, int section, const char *type, const char *name,
                 const std::function<void(Entry &)> &fill = nullptr)
  {
    return tree.add(parent, section, name, m_lang, m_file,
                    [&](Entry &e)
                    {
                      e.type = type;
                      e.fileName = m_file->absFilePath();
                      e.startLine = 9;
                      if (fill) fill(e);
                    });
  }
  /** An enumeration with its values as children, and (for a classic one) the same values
   *  beside it, as the scanner writes them: each enumerator on a line of its own. A value
   *  "name=text" has the initializer "=text". */
  EntryNav *enumeration(EntryNav *parent, const char *name, std::vector<const char *> values,
                        const std::function<void(Entry &)> &fill = nullptr, bool classic = true,
                        const std::function<void(Entry &)> &valueFill = nullptr)
  {
    EntryNav *en = node(parent, Entry::ENUM_SEC, "", name, fill);
    for (const char *v : values)
    {
      std::string text = v;
      size_t eq = text.find('=');
      std::string valueName = text.substr(0, eq);
      auto place = [line = ++m_valueLine, text, eq, &valueFill](Entry &e)
      {
        e.startLine = line;
        if (eq != std::string::npos) e.initializer = text.substr(eq).c_str();
        if (valueFill) valueFill(e);
      };
      node(en, Entry::VARIABLE_SEC, "@", valueName.c_str(), place);
      if (classic) node(parent, Entry::VARIABLE_SEC, "@", valueName.c_str(), place);
    }
    return en;
  }
  void runPasses()
  {
    findEnums(tree.root());
    buildVarList(tree.root());
    addEnumValuesToEnums(tree.root());
    findEnumDocumentation(tree.root());
    findDocumentedEnumValues();
  }
  static MemberDef *first(MemberNameSDict *dict, const char *name, int skip = 0)
  {
    MemberName *mn = dict->find(name);
    if (mn == nullptr) return nullptr;
    for (MemberDef *md : *mn)
      if (skip-- == 0) return md;
    return nullptr;
  }
  static std::vector<std::string> fields(MemberDef *md)
  {
    std::vector<std::string> v;
    if (md && md->enumFieldList())
      for (MemberDef *f : *md->enumFieldList())
        v.push_back(str(f->getOuterScope()->name()) + "/" + str(f->name()));
    return v;
  }

  HandModel model;
  EntryTree tree;
  FileDef *fd = model.file("/p/", "a.h");
  // the file and language of the entries made next
  FileDef *m_file = fd;
  SrcLangExt m_lang = SrcLangExt_Cpp;
  int m_valueLine = 20;
};

TEST_F(EnumPasses, StronglyTypedValuesLiveInTheEnumeration)
{
  NamespaceDef *n = model.ns("N");
  EntryNav *nn = node(nullptr, Entry::NAMESPACE_SEC, "", "N");
  enumeration(
      nn, "N::Color", {"Red", "Green"},
      [](Entry &e)
      {
        e.args = "int";
        e.spec |= Entry::Strong;
      },
      false);
  runPasses();
  MemberDef *color = first(Quorvex::functionNameSDict, "Color");
  ASSERT_NE(color, nullptr);
  EXPECT_EQ(str(color->definition()), "N::Color : int");
  EXPECT_EQ(color->getNamespaceDef(), n);
  EXPECT_EQ(fields(color), (std::vector<std::string>{"N/Red", "N/Green"}));
  MemberDef *red = first(Quorvex::functionNameSDict, "Red");
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(red->getEnumScope(), color);
  EXPECT_TRUE(red->livesInsideEnum());

  EXPECT_EQ(red->protection(), Public);

  // the values are exactly as visible as their enumeration: a private one's are private
  model.cls("path");
  EntryNav *pn = node(nullptr, Entry::CLASS_SEC, "", "path");
  const std::pair<const char *, Protection> scoped[] = {
      {"_Split", Private}, {"_Kind", Protected}, {"_Form", Public}};
  for (const auto &[name, prot] : scoped)
    enumeration(
        pn, ("path::" + std::string(name)).c_str(), {(std::string(name) + "_a").c_str()},
        [prot = prot](Entry &e)
        {
          e.spec |= Entry::Strong;
          e.protection = prot;
        },
        false);
  runPasses();
  for (const auto &[name, prot] : scoped)
  {
    MemberDef *value = first(Quorvex::memberNameSDict, (std::string(name) + "_a").c_str());
    ASSERT_NE(value, nullptr) << name;
    EXPECT_EQ(value->protection(), prot) << name;
  }

  Config_getBool("HIDE_SCOPE_NAMES") = true;
  enumeration(nn, "N::Plain", {}, [](Entry &e) { e.args = "char"; });
  findEnums(tree.root());
  Config_getBool("HIDE_SCOPE_NAMES") = false;
  EXPECT_EQ(str(first(Quorvex::functionNameSDict, "Plain")->definition()), "Plain : char");
}

TEST_F(EnumPasses, ClassicValuesAreLinkedFromTheirOwnScope)
{
  ClassDef *c = model.cls("C");
  model.cls("D");
  ClassDef *rc = model.cls("R");
  EntryNav *cn = node(nullptr, Entry::CLASS_SEC, "", "C");
  EntryNav *dn = node(nullptr, Entry::CLASS_SEC, "", "D");
  enumeration(cn, "E", {"A", "B"});
  node(dn, Entry::VARIABLE_SEC, "@", "A"); // a value of the same name elsewhere
  enumeration(nullptr, "Rel", {"RV"}, [](Entry &e) { e.relates = "R"; });
  runPasses();
  MemberDef *e = first(Quorvex::memberNameSDict, "E");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->getClassDef(), c);
  EXPECT_EQ(str(e->definition()), "C::E");
  EXPECT_EQ(fields(e), (std::vector<std::string>{"C/A", "C/B"}));
  EXPECT_EQ(first(Quorvex::memberNameSDict, "A", 1)->getEnumScope(), nullptr); // D's A

  MemberDef *rel = first(Quorvex::memberNameSDict, "Rel");
  ASSERT_NE(rel, nullptr);
  EXPECT_EQ(str(rel->definition()), "Rel");
  MemberDef *rv = first(Quorvex::functionNameSDict, "RV");
  ASSERT_NE(rv, nullptr);
  EXPECT_EQ(rv->getEnumScope(), rel);
  EXPECT_EQ(rv->getOuterScope(), rc);
  EXPECT_TRUE(rv->isRelated());
}

TEST_F(EnumPasses, DocumentationBlocksAndDocumentedValues)
{
  EntryNav *m = node(nullptr, Entry::NAMESPACE_SEC, "", "M");
  model.ns("M");
  enumeration(nullptr, "E", {"X", "Y"});
  enumeration(nullptr, "Quiet", {"Q"});
  fd->setBriefDescription("A file.", "a.h", 1); // values of an undocumented file link nowhere
  // "N::E" inside M: no class M::N, so the global E takes the block
  node(m, Entry::ENUMDOC_SEC, "", "N::E", [](Entry &e) { e.brief = "An E."; });
  EntryNav *missing = node(nullptr, Entry::ENUMDOC_SEC, "", "Missing");
  (void)missing;
  testing::internal::CaptureStderr();
  findEnums(tree.root());
  buildVarList(tree.root());
  first(Quorvex::functionNameSDict, "X")->setBriefDescription("Documented.", "a.h", 3);
  addEnumValuesToEnums(tree.root());
  findEnumDocumentation(tree.root());
  findDocumentedEnumValues();
  std::string w = testing::internal::GetCapturedStderr();
  MemberDef *e = first(Quorvex::functionNameSDict, "E");
  EXPECT_EQ(str(e->briefDescription()), "An E.");
  EXPECT_NE(w.find("/p/a.h:9: Warning: Documentation for undefined enum `Missing' found."),
            std::string::npos)
      << w;
  EXPECT_TRUE(e->hasDocumentedEnumValues());
  EXPECT_FALSE(first(Quorvex::functionNameSDict, "Quiet")->hasDocumentedEnumValues());
}

TEST_F(EnumPasses, EachEnumeratorBelongsToTheEnumerationThatDeclaredIt)
{
  // enumerators written through a macro that was not expanded all take the macro's name
  enumeration(nullptr, "A", {"M=(A1, 1)", "M=(A2, 2)"});
  enumeration(nullptr, "B", {"M=(B1, 3)"});
  // the same name in two enumerations of one C file: a clash the compiler would reject
  enumeration(nullptr, "P", {"X=1"});
  enumeration(nullptr, "Q", {"X=2"});
  // a scoped and a plain enumeration of one namespace sharing a value name
  NamespaceDef *d = model.ns("d");
  EntryNav *dn = node(nullptr, Entry::NAMESPACE_SEC, "", "d");
  enumeration(
      dn, "d::float_format", {"general", "fixed"}, [](Entry &e) { e.spec |= Entry::Strong; },
      false);
  enumeration(dn, "d::dragon", {"fixup=2", "fixed=4"});
  runPasses();

  struct Expected
  {
    const char *enumName;
    std::vector<std::string> initializers; // of its values, in order
  };
  const Expected rows[] = {
      {"A", {"=(A1, 1)", "=(A2, 2)"}}, {"B", {"=(B1, 3)"}},      {"P", {"=1"}}, {"Q", {"=2"}},
      {"float_format", {"", ""}},      {"dragon", {"=2", "=4"}},
  };
  std::set<const MemberDef *> seen;
  for (const Expected &row : rows)
  {
    SCOPED_TRACE(row.enumName);
    MemberDef *en = first(Quorvex::functionNameSDict, row.enumName);
    ASSERT_NE(en, nullptr);
    ASSERT_NE(en->enumFieldList(), nullptr);
    std::vector<std::string> initializers;
    for (MemberDef *v : *en->enumFieldList())
    {
      initializers.push_back(str(v->initializer()));
      EXPECT_EQ(v->getEnumScope(), en);
      EXPECT_TRUE(seen.insert(v).second) << str(v->name()) << " is a value of two enumerations";
    }
    EXPECT_EQ(initializers, row.initializers);
  }
  // the plain enumeration's "fixed" is its own; the scoped one's lives in its enumeration
  std::vector<std::string> dragon = fields(first(Quorvex::functionNameSDict, "dragon"));
  EXPECT_EQ(dragon, (std::vector<std::string>{"d/fixup", "d/fixed"}));
  for (MemberDef *v : *first(Quorvex::functionNameSDict, "dragon")->enumFieldList())
  {
    EXPECT_FALSE(v->livesInsideEnum()) << str(v->name());
    EXPECT_EQ(v->getNamespaceDef(), d);
  }
  // the four values named M are members of their own, and so are the two named X
  EXPECT_EQ(Quorvex::functionNameSDict->find("M")->count(), 3u);
  EXPECT_EQ(Quorvex::functionNameSDict->find("X")->count(), 2u);
}

// A D-Bus or IDL scope declared in two files holds its enumeration and each value once; the
// second file documents what the first left bare, and adds what only it declares. C++ keeps
// an enumeration per declaration.
TEST_F(EnumPasses, AnEnumerationDeclaredInTwoFilesOfAnInterfaceLanguage)
{
  FileDef *first = model.file("/p/", "a.idl");
  FileDef *second = model.file("/p/", "b.idl");
  struct Row
  {
    const char *scope; // "m" a module, "m::I" an interface in it
    SrcLangExt lang;
    bool classic; // values beside the enumeration too, as IDL and C++ write them
    std::vector<const char *> firstValues, secondValues;
    size_t enums;                    // enumerations named Kind in the scope
    std::vector<std::string> values; // of the first one
  };
  const Row rows[] = {
      {"m0", SrcLangExt_IDL, true, {"a", "b"}, {"a", "b"}, 1, {"m0/a", "m0/b"}},
      {"m1::I", SrcLangExt_IDL, true, {"a", "b"}, {"a", "b"}, 1, {"m1::I/a", "m1::I/b"}},
      {"m2", SrcLangExt_IDL, true, {"a"}, {"a", "c"}, 1, {"m2/a", "m2/c"}},
      {"m3", SrcLangExt_XML, false, {"a", "b"}, {"a", "b"}, 1, {"m3/a", "m3/b"}},
      {"m4", SrcLangExt_Cpp, true, {"a", "b"}, {"a", "b"}, 2, {"m4/a", "m4/b"}},
  };
  auto documented = [](Entry &e) { e.brief = "From the second file."; };
  // each enumeration on a line of its own, as the passes tell them apart by their places
  int line = 100;
  auto placed = [&line](const std::function<void(Entry &)> &fill)
  {
    return [&line, fill](Entry &e)
    {
      e.startLine = ++line;
      if (fill) fill(e);
    };
  };
  for (const Row &row : rows)
  {
    std::string scope = row.scope;
    size_t sep = scope.find("::");
    std::string module = scope.substr(0, sep);
    model.ns(module.c_str());
    if (sep != std::string::npos) model.cls(row.scope, ClassDef::Interface);
    m_lang = row.lang;
    for (FileDef *file : {first, second})
    {
      m_file = file;
      EntryNav *parent = node(nullptr, Entry::NAMESPACE_SEC, "", module.c_str());
      if (sep != std::string::npos) parent = node(parent, Entry::CLASS_SEC, "", row.scope);
      bool isSecond = file == second;
      enumeration(parent, (scope + "::Kind").c_str(), isSecond ? row.secondValues : row.firstValues,
                  placed(isSecond ? std::function<void(Entry &)>(documented) : nullptr),
                  row.classic, isSecond ? std::function<void(Entry &)>(documented) : nullptr);
      // the declaration after it keeps its own enumeration, values and text
      if (isSecond)
        enumeration(parent, (scope + "::After").c_str(), {"z"},
                    placed([](Entry &e) { e.brief = "Its own."; }), row.classic);
    }
  }
  runPasses();

  for (const Row &row : rows)
  {
    SCOPED_TRACE(row.scope);
    bool inInterface = std::string(row.scope).find("::") != std::string::npos;
    MemberNameSDict *dict = inInterface ? Quorvex::memberNameSDict : Quorvex::functionNameSDict;
    auto ofScope = [&](const char *name)
    {
      std::vector<MemberDef *> found;
      if (MemberName *mn = dict->find(name))
        for (MemberDef *md : *mn)
          if (md->isEnumerate() && str(md->getOuterScope()->name()) == row.scope)
            found.push_back(md);
      return found;
    };
    std::vector<MemberDef *> kinds = ofScope("Kind");
    ASSERT_EQ(kinds.size(), row.enums);
    EXPECT_EQ(fields(kinds[0]), row.values);
    std::vector<MemberDef *> after = ofScope("After");
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(str(after[0]->briefDescription()), "Its own.");
    EXPECT_EQ(fields(after[0]), (std::vector<std::string>{std::string(row.scope) + "/z"}));
    for (MemberDef *v : *after[0]->enumFieldList())
      EXPECT_EQ(str(v->briefDescription()), "");
    if (row.enums == 1)
    {
      // the bare first declaration takes the second file's text, for itself and its values
      EXPECT_EQ(str(kinds[0]->briefDescription()), "From the second file.");
      for (MemberDef *v : *kinds[0]->enumFieldList())
        EXPECT_EQ(str(v->briefDescription()), "From the second file.") << str(v->name());
    }
    else
    {
      EXPECT_EQ(str(kinds[0]->briefDescription()), "");
      EXPECT_EQ(str(kinds[1]->briefDescription()), "From the second file.");
    }
  }
}

} // namespace
