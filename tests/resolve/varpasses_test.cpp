/*
 * Checks the passes that turn parsed variable and typedef entries into members. A test creates
 * classes, namespaces and files through model, hangs scope nodes and declarations into tree, runs
 * buildVarList() or buildTypedefList() on the root, and looks the results up by name with
 * globals() and classMembers(). The counts tell whether entries with one name were merged or kept
 * apart; the texts show how type, name and arguments were put together. Two helpers that tell
 * declarators and constructed variables from functions are also called directly. Options and debug
 * flags are global, so a test that switches one on switches it off again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "config.h"
#include "debug.h"
#include "driverstate.h"
#include "language.h"
#include "memberpasses.h"
#include "message.h"
#include "passes.h"
#include "resolve/entrytree.h"
#include "resolve/modelfixture.h"

namespace
{

// Sets up the global state for the passes and offers shorthands to build entries and to find the
// resulting members. Each test gets a fresh model and a fresh tree.
class VarPasses : public ResolveTest
{
protected:
  void SetUp() override
  {
    setTranslator("English");
    initWarningFormat();
    for (const char *k : {"template class", "template struct", "class", "struct", "union",
                          "interface", "exception"})
      g_compoundKeywordDict.insert(k);
  }

  /** A data or function entry below \a parent, in \a fd, with its type and further fields. */
  EntryNav *decl(EntryNav *parent, int section, const char *type, const char *name, FileDef *fd,
                 const std::function<void(Entry &)> &fill = nullptr,
                 SrcLangExt lang = SrcLangExt_Cpp)
  {
    // The common fields are set before fill runs, so fill can add to them or override them. The
    // function handed to tree.add() captures by reference and is valid just for the duration of
    // this call. Without a file the entry gets an empty file name.
    EntryNav *nav = tree.add(parent, section, name, lang, fd,
                             [&](Entry &e)
                             {
                               e.type = type;
                               e.fileName = fd ? fd->absFilePath() : QCString();
                               e.startLine = 5;
                               if (fill) fill(e);
                             });
    return nav;
  }
  // Makes the node that declarations are hung under. It creates no symbol, so a test also
  // registers a class or namespace of the same name in model.
  EntryNav *scopeNode(int section, const char *name, EntryNav *parent = nullptr,
                      SrcLangExt lang = SrcLangExt_Cpp)
  {
    return tree.add(parent, section, name, lang);
  }

  // Collects the members of one name in the order they were added. An unknown name gives an empty
  // vector, so callers can test size() or empty() without a null check, but must make sure of the
  // size before they index.
  static std::vector<MemberDef *> members(MemberNameSDict *dict, const char *name)
  {
    std::vector<MemberDef *> v;
    if (MemberName *mn = dict->find(name))
      for (MemberDef *md : *mn)
        v.push_back(md);
    return v;
  }
  // Covers everything filed without a class, which includes members of namespaces as well as those
  // at file level.
  static std::vector<MemberDef *> globals(const char *name)
  {
    return members(Quorvex::functionNameSDict, name);
  }
  // Covers members filed with a class: true members, friends, and variables that were tied to the
  // class as related or foreign.
  static std::vector<MemberDef *> classMembers(const char *name)
  {
    return members(Quorvex::memberNameSDict, name);
  }

  HandModel model;
  EntryTree tree;
};

TEST_F(VarPasses, FunctionPointerDeclarators)
{
  // pos is the index of the opening parenthesis, and len runs through the closing one. "int
  // (*[4])" gives 4 and 6, as "(*[4])" has six characters; "typedef int(WSAAPI *)" gives 11 and
  // 10. A pos of -1 means the type holds no function pointer declarator.
  struct Case
  {
    const char *type;
    int lang;
    int pos;
    int len;
  } cases[] = {
      {"int (*)", SrcLangExt_Cpp, 4, 3},
      {"int (*[4])", SrcLangExt_Cpp, 4, 6},
      {"void (^)", SrcLangExt_ObjC, 5, 3},
      {"vector<int (*)(int)>", SrcLangExt_Cpp, -1, 0}, // inside template arguments
      {"bool operator (*)", SrcLangExt_Cpp, -1, 0},
      {"int (*)", SrcLangExt_Fortran, -1, 0},
      {"int (*)(int)", SrcLangExt_Cpp, -1, 0},         // ")(" outside a typedef
      {"typedef int (*)(int)", SrcLangExt_Cpp, 12, 3}, // a typedef may hold ")("
      // the scanner's calling-convention declarators, the convention inside the parentheses
      {"typedef int(WSAAPI *)", SrcLangExt_Cpp, 11, 10},
      {"typedef int(WSAAPI*)", SrcLangExt_Cpp, 11, 9},
      {"void(PASCAL *)", SrcLangExt_Cpp, 4, 10},
      {"", SrcLangExt_Cpp, -1, 0},
      {"int", SrcLangExt_Cpp, -1, 0},
  };
  for (const Case &c : cases)
  {
    int len = 0;
    EXPECT_EQ(findFunctionPtr(c.type, c.lang, &len), c.pos) << c.type;
    // The length is compared for hits alone; in rows with -1 the len column is just a filler.
    if (c.pos != -1) EXPECT_EQ(len, c.len) << c.type;
  }
}

TEST_F(VarPasses, VariablesConstructedWithArguments)
{
  model.cls("Foo");
  model.cls("Bar");
  model.ns("std");
  model.cls("std::string");
  FileDef *cpp = model.file("/p/", "a.cpp");
  FileDef *c = model.file("/p/", "a.c");
  FileDef *h = model.file("/p/", "a.h");
  // Parent for the last row: inside a class the same text "Foo g(x)" declares a function, whatever
  // its argument looks like.
  EntryNav *cls = scopeNode(Entry::CLASS_SEC, "Foo");
  // "Foo g(x)" can be a variable built from x or a function that takes an x. It is a variable if
  // Foo is a known class and the argument reads as a value, such as a literal, a number or an
  // unknown name. A type keyword, a known class, a name after the type, a pointer or an empty list
  // makes it a function. C files and headers give false too.
  struct Case
  {
    const char *what;
    const char *type;
    std::vector<std::pair<const char *, const char *>> args;
    FileDef *fd;
    EntryNav *parent;
    bool want;
  } cases[] = {
      {"string literal argument", "std::string", {{"\"abc\"", ""}}, cpp, nullptr, true},
      {"type keyword argument", "std::string", {{"int", ""}}, cpp, nullptr, false},
      {"class argument", "Foo", {{"Bar", ""}}, cpp, nullptr, false},
      {"expression argument", "Foo", {{"x", ""}}, cpp, nullptr, true},
      {"type and name", "Foo", {{"int", "a"}}, cpp, nullptr, false},
      {"empty list", "Foo", {}, cpp, nullptr, false},
      {"pointer argument", "Foo", {{"x*", ""}}, cpp, nullptr, false},
      {"number argument", "const Foo", {{"3", ""}}, cpp, nullptr, true},
      {"not a class", "Baz", {{"x", ""}}, cpp, nullptr, false},
      {"C source", "Foo", {{"x", ""}}, c, nullptr, false},
      {"C header", "Foo", {{"x", ""}}, h, nullptr, false},
      {"inside a class", "Foo", {{"x", ""}}, cpp, cls, false},
  };
  for (const Case &k : cases)
  {
    EntryNav *nav = decl(k.parent, Entry::FUNCTION_SEC, k.type, "g", k.fd,
                         [&](Entry &e)
                         {
                           auto al = std::make_unique<ArgumentList>();
                           for (const auto &p : k.args)
                           {
                             auto a = std::make_unique<Argument>();
                             a->type = p.first;
                             a->name = p.second;
                             al->append(std::move(a));
                           }
                           e.argList = std::move(al);
                         });
    // The helper is asked directly here and no pass has run, so the entries are still the
    // functions they were added as.
    EXPECT_EQ(isVarWithConstructor(nav), k.want) << k.what;
  }

  // through the pass: the constructed one is a variable, the prototype is left alone
  EntryTree t;
  // These entries go into a tree of their own, so that the pass does not also meet the rows of the
  // table, which all share the name "g".
  auto oneArg = [](const char *type)
  {
    // The pointer has to be captured by value, since the returned function is called after
    // oneArg() and its parameter are gone.
    return [type](Entry &e)
    {
      e.type = "std::string";
      e.fileName = "/p/a.cpp";
      auto a = std::make_unique<Argument>();
      a->type = type;
      // Appends to the list the entry already has, where the table above puts a new list in its
      // place.
      e.argList->append(std::move(a));
    };
  };
  t.add(nullptr, Entry::FUNCTION_SEC, "s", SrcLangExt_Cpp, cpp, oneArg("\"abc\""));
  t.add(nullptr, Entry::FUNCTION_SEC, "f", SrcLangExt_Cpp, cpp, oneArg("int"));
  buildVarList(t.root());
  ASSERT_EQ(globals("s").size(), 1u);
  EXPECT_TRUE(globals("s")[0]->isVariable());
  EXPECT_TRUE(globals("f").empty());
  // The prototype must keep its section as well as stay out of the dictionary, so that it can
  // still be recognised as a function after this pass.
  EXPECT_EQ(t.root()->children()[1]->section(), Entry::FUNCTION_SEC);
}

TEST_F(VarPasses, DeclaratorRepairsAndPlacement)
{
  FileDef *cpp = model.file("/p/", "a.cpp");
  ClassDef *c = model.cls("C");
  model.cls("Other");
  EntryNav *cnode = scopeNode(Entry::CLASS_SEC, "C");
  // For a function pointer the name belongs inside the parentheses. The type "int (*)" with "fp"
  // and "(int)" is shown as "int (* fp)(int)", and the argument text keeps what follows the name,
  // ")(int)". With an array, "[4]" moves behind the name as well.
  decl(nullptr, Entry::FUNCTION_SEC, "int (*)", "fp", cpp, [](Entry &e) { e.args = "(int)"; });
  decl(nullptr, Entry::FUNCTION_SEC, "int (*[4])", "fa", cpp, [](Entry &e) { e.args = "(int)"; });
  // Stands for "int *(var[10])", where the type was read as the name and the real name sits in the
  // arguments. The pass has to sort this into type "int *", name "var" and arguments "[10]".
  decl(nullptr, Entry::VARIABLE_SEC, "", "int *", cpp, [](Entry &e) { e.args = "(var[10])"; });
  // No scope named A is registered, so this entry makes no member, neither as "x" nor under its
  // qualified name.
  decl(nullptr, Entry::VARIABLE_SEC, "int", "A::x", cpp, [](Entry &e) { e.initializer = "= 0"; });
  // A friend declaration becomes a member of the class that grants it, C, and is filed under the
  // whole name "N::X".
  decl(cnode, Entry::VARIABLE_SEC, "friend class", "N::X", cpp);
  // Naming a class in relates moves a global variable to the class dictionary. It counts as
  // related by default and as foreign when relatesType is MemberOf, as in the next entry.
  decl(nullptr, Entry::VARIABLE_SEC, "int", "rel", cpp, [](Entry &e) { e.relates = "Other"; });
  decl(nullptr, Entry::VARIABLE_SEC, "int", "mem", cpp,
       [](Entry &e)
       {
         e.relates = "Other";
         e.relatesType = MemberOf;
       });
  // The type is nothing but a compound keyword, one of those that SetUp() inserts, so there is no
  // variable to make.
  decl(nullptr, Entry::VARIABLE_SEC, "class", "Skipped", cpp);
  EntryNav *en = decl(nullptr, Entry::ENUM_SEC, "", "E", cpp);
  // A variable below an enum node is not made into a member of its own.
  decl(en, Entry::VARIABLE_SEC, "int", "inEnum", cpp);
  // The non-ASCII name must not hide that "(int)" is a parameter list. The next test has the same
  // name without arguments, and there it is a variable.
  decl(nullptr, Entry::FUNCTION_SEC, "int", "größe", cpp, [](Entry &e) { e.args = "(int)"; });
  buildVarList(tree.root());

  ASSERT_EQ(globals("fp").size(), 1u);
  EXPECT_EQ(str(globals("fp")[0]->definition()), "int (* fp)(int)");
  EXPECT_EQ(str(globals("fp")[0]->argsString()), ")(int)");
  ASSERT_EQ(globals("fa").size(), 1u);
  EXPECT_EQ(str(globals("fa")[0]->definition()), "int (* fa[4])(int)");
  EXPECT_EQ(str(globals("fa")[0]->argsString()), "[4])(int)");
  ASSERT_EQ(globals("var").size(), 1u);
  EXPECT_EQ(str(globals("var")[0]->typeString()), "int *");
  EXPECT_EQ(str(globals("var")[0]->argsString()), "[10]");
  EXPECT_TRUE(globals("x").empty());
  EXPECT_TRUE(globals("A::x").empty());
  // The sizes are asserted before the first element is used, because indexing an empty vector
  // would crash the test program and take the other tests with it.
  ASSERT_EQ(classMembers("N::X").size(), 1u);
  EXPECT_EQ(classMembers("N::X")[0]->getClassDef(), c);
  EXPECT_EQ(classMembers("N::X")[0]->memberType(), MemberType_Friend);
  ASSERT_EQ(classMembers("rel").size(), 1u);
  EXPECT_EQ(str(classMembers("rel")[0]->getClassDef()->name()), "Other");
  EXPECT_TRUE(classMembers("rel")[0]->isRelated());
  ASSERT_EQ(classMembers("mem").size(), 1u);
  EXPECT_TRUE(classMembers("mem")[0]->isForeign());
  EXPECT_TRUE(globals("Skipped").empty());
  EXPECT_TRUE(globals("inEnum").empty());
  EXPECT_TRUE(globals("größe").empty()); // a prototype, left for the function pass
}

TEST_F(VarPasses, MembersMergeOnlyInTheSamePlace)
{
  FileDef *ah = model.file("/p/", "a.h");
  FileDef *ac = model.file("/p/", "a.c");
  model.ns("N");
  model.cls("A");
  EntryNav *a = scopeNode(Entry::CLASS_SEC, "A");
  EntryNav *n = scopeNode(Entry::NAMESPACE_SEC, "N");
  auto stat = [](Entry &e) { e.stat = true; };
  // These two entries and the "A::count" below come from two files but mean one member of A. It
  // collects the brief text of the first and the documentation of the second, and its definition
  // reads "int A::count" without "static".
  decl(a, Entry::VARIABLE_SEC, "static int", "count", ah, [](Entry &e) { e.brief = "First."; });
  decl(a, Entry::VARIABLE_SEC, "static int", "count", ah, [](Entry &e) { e.doc = "More."; });
  decl(nullptr, Entry::VARIABLE_SEC, "int", "A::count", ac);
  // Same class, file and name, but the types "int" and "long" differ, so the entries stay two
  // members.
  decl(a, Entry::VARIABLE_SEC, "int", "x", ah);
  decl(a, Entry::VARIABLE_SEC, "long", "x", ah);
  // At file level the file is part of the identity: one g for a.h and one for a.c, where the
  // second entry of a.c merges into the first.
  decl(nullptr, Entry::VARIABLE_SEC, "int", "g", ah);
  decl(nullptr, Entry::VARIABLE_SEC, "int", "g", ac);
  decl(nullptr, Entry::VARIABLE_SEC, "int", "g", ac);
  // Static variables of a namespace belong to their file, so the same name in two files gives two
  // members, although the namespace is the same.
  decl(n, Entry::VARIABLE_SEC, "static int", "n", ah, stat);
  decl(n, Entry::VARIABLE_SEC, "static int", "n", ac, stat);
  decl(nullptr, Entry::VARIABLE_SEC, "int", "größe", ac);
  // a function-like macro of the same name never takes the variable
  auto *macro = new MemberDef("/p/a.c", 1, 1, "", "v", "(x)", nullptr, Public, Normal, false,
                              Member, MemberType_Define, nullptr, nullptr);
  // The macro is put into the dictionary by hand before the pass runs, so the pass finds a member
  // of that name, in that file, already there. The variable has to be added behind it, at index 1.
  macro->setFileDef(ac);
  Quorvex::functionNameSDict->append("v", new MemberName("v"));
  Quorvex::functionNameSDict->find("v")->append(macro);
  decl(nullptr, Entry::VARIABLE_SEC, "int", "v", ac);
  buildVarList(tree.root());

  ASSERT_EQ(classMembers("count").size(), 1u);
  MemberDef *count = classMembers("count")[0];
  EXPECT_EQ(str(count->briefDescription()), "First.");
  EXPECT_EQ(str(count->documentation()), "More.");
  EXPECT_EQ(str(count->definition()), "int A::count");
  EXPECT_EQ(classMembers("x").size(), 2u);
  EXPECT_EQ(globals("g").size(), 2u);
  EXPECT_EQ(globals("n").size(), 2u);
  ASSERT_EQ(globals("größe").size(), 1u);
  EXPECT_EQ(str(globals("größe")[0]->definition()), "int größe");
  ASSERT_EQ(globals("v").size(), 2u);
  EXPECT_TRUE(globals("v")[1]->isVariable());
}

TEST_F(VarPasses, AVhdlNameDeclaredInTwoGenerateBranchesIsTwoMembers)
{
  // "g_a: if ... generate signal r : two_r; ..." and "g_b: ... generate" again: each branch's
  // record type and signal are members as written; the C++ class beside it still merges
  FileDef *fd = model.file("/p/", "e.vhd");
  // Both the class and its scope node are marked as VHDL, as are the declarations below them.
  ClassDef *rtl = model.cls("e::rtl");
  rtl->setLanguage(SrcLangExt_VHDL);
  model.cls("B");
  EntryNav *arch = scopeNode(Entry::CLASS_SEC, "e::rtl", nullptr, SrcLangExt_VHDL);
  EntryNav *b = scopeNode(Entry::CLASS_SEC, "B");
  // Adds one declaration to the architecture. The brief text differs from call to call, so the
  // result shows which entry a member came from.
  auto vhdl = [&](const char *type, const char *name, const char *args, const char *brief)
  {
    decl(
        arch, Entry::VARIABLE_SEC, type, name, fd,
        [&](Entry &e)
        {
          e.args = args;
          e.brief = brief;
        },
        SrcLangExt_VHDL);
  };
  vhdl("is record", "two_r", "record Valid:std_logic", "First record.");
  vhdl("two_r", "r", "", "The first r.");
  vhdl("is record", "two_r", "record Ready:std_logic_vector(3 downto 0)", "Second record.");
  // This entry equals the first r in type, name and arguments, so neither of them can tell the two
  // apart; in VHDL a repeated declaration counts as a new member.
  vhdl("two_r", "r", "", "The second r.");
  vhdl("std_logic", "tail_s", "", "After them.");
  // The control case: two equal declarations in a C++ class, in the same file, must still become
  // one member that holds both texts.
  decl(b, Entry::VARIABLE_SEC, "int", "y", fd, [](Entry &e) { e.brief = "Once."; });
  decl(b, Entry::VARIABLE_SEC, "int", "y", fd, [](Entry &e) { e.doc = "Again."; });
  buildVarList(tree.root());

  // Renders each member as "arguments | brief | documentation". An empty part leaves its
  // separators in place, so "r" reads " | The first r. | ".
  auto shown = [](const char *name)
  {
    std::vector<std::string> v;
    for (MemberDef *md : classMembers(name))
      v.push_back(str(md->argsString()) + " | " + str(md->briefDescription()) + " | " +
                  str(md->documentation()));
    return v;
  };
  EXPECT_EQ(shown("two_r"), (std::vector<std::string>{
                                "record Valid:std_logic | First record. | ",
                                "record Ready:std_logic_vector(3 downto 0) | Second record. | "}));
  EXPECT_EQ(shown("r"), (std::vector<std::string>{" | The first r. | ", " | The second r. | "}));
  EXPECT_EQ(shown("tail_s"), (std::vector<std::string>{" | After them. | "}));
  EXPECT_EQ(shown("y"), (std::vector<std::string>{" | Once. | Again."}));
}

TEST_F(VarPasses, DefinitionTexts)
{
  FileDef *fd = model.file("/p/", "a.h");
  model.ns("N");
  model.cls("C");
  model.ns("p");
  ClassDef *java = model.cls("p::J");
  java->setLanguage(SrcLangExt_Java);
  EntryNav *c = scopeNode(Entry::CLASS_SEC, "C");
  EntryNav *n = scopeNode(Entry::NAMESPACE_SEC, "N");
  EntryNav *j = scopeNode(Entry::CLASS_SEC, "p::J", nullptr, SrcLangExt_Java);
  // Marks a typedef entry as an alias, which makes its definition read "using name = type" instead
  // of the typedef form.
  auto alias = [](Entry &e) { e.spec |= Entry::Alias; };
  decl(c, Entry::VARIABLE_SEC, "typedef Node*", "Ptr", fd, alias);
  decl(n, Entry::VARIABLE_SEC, "typedef Node*", "NPtr", fd, alias);
  decl(nullptr, Entry::VARIABLE_SEC, "typedef Node*", "FPtr", fd, alias);
  decl(n, Entry::VARIABLE_SEC, "int", "nv", fd, [](Entry &e) { e.args = "[3]"; });
  decl(j, Entry::VARIABLE_SEC, "int", "x", fd, nullptr, SrcLangExt_Java);
  // The tree holds typedefs and variables together. The typedef pass takes the first kind, and the
  // variable pass then takes nv and x.
  buildTypedefList(tree.root());
  buildVarList(tree.root());
  // The scope of the class is part of the name. Two blanks follow the "=" because what is left of
  // "typedef Node*" without its first word still begins with a blank.
  EXPECT_EQ(str(classMembers("Ptr")[0]->definition()), "using C::Ptr =  Node*");
  EXPECT_EQ(classMembers("Ptr")[0]->memberType(), MemberType_Typedef);
  EXPECT_EQ(str(globals("NPtr")[0]->definition()), "using N::NPtr =  Node*");
  // At file level there is no scope to put before the name.
  EXPECT_EQ(str(globals("FPtr")[0]->definition()), "using FPtr =  Node*");
  EXPECT_EQ(str(globals("nv")[0]->definition()), "int N::nv[3]");
  // In a Java class the scope separators are shown as dots, so the class registered as "p::J"
  // appears as "p.J".
  EXPECT_EQ(str(classMembers("x")[0]->definition()), "int p.J.x");

  // The option is global and read while the pass builds the definition, so it is on just around
  // this run. The text is stored in the member, which is why it can be checked after the option is
  // off again.
  Config_getBool("HIDE_SCOPE_NAMES") = true;
  decl(c, Entry::VARIABLE_SEC, "int", "hidden", fd);
  buildVarList(tree.root());
  Config_getBool("HIDE_SCOPE_NAMES") = false;
  EXPECT_EQ(str(classMembers("hidden")[0]->definition()), "int hidden");
}

TEST_F(VarPasses, TypedefHidingAStructAndObjCProperty)
{
  FileDef *fd = model.file("/p/", "a.h");
  ClassDef *tag = model.cls("tagS", ClassDef::Struct);
  // With this option "typedef struct tagS S" makes no member of its own. The struct is shown under
  // the name S instead and takes over the brief text of the typedef.
  Config_getBool("TYPEDEF_HIDES_STRUCT") = true;
  decl(nullptr, Entry::VARIABLE_SEC, "typedef struct tagS", "S", fd,
       [](Entry &e) { e.brief = "An S."; });
  buildTypedefList(tree.root());
  Config_getBool("TYPEDEF_HIDES_STRUCT") = false;
  EXPECT_TRUE(globals("S").empty());
  // The option is already off here, so the new display name must have been stored in the class and
  // not worked out on request.
  EXPECT_EQ(str(tag->displayName()), "S");
  EXPECT_EQ(str(tag->briefDescription()), "An S.");

  ClassDef *oc = model.cls("OC");
  EntryNav *o = scopeNode(Entry::CLASS_SEC, "OC", nullptr, SrcLangExt_ObjC);
  decl(
      o, Entry::VARIABLE_SEC, "int", "val", fd, [](Entry &e) { e.protection = Protected; },
      SrcLangExt_ObjC);
  // An Objective-C property of the same name as an instance variable takes its place: one member
  // remains, now a property, with the protection of the property and not the "Protected" of the
  // variable.
  decl(
      o, Entry::VARIABLE_SEC, "int", "val", fd,
      [](Entry &e)
      {
        e.mtype = Property;
        e.protection = Public;
      },
      SrcLangExt_ObjC);
  buildVarList(tree.root());
  ASSERT_EQ(classMembers("val").size(), 1u);
  EXPECT_EQ(classMembers("val")[0]->memberType(), MemberType_Property);
  EXPECT_EQ(classMembers("val")[0]->protection(), Public);
  EXPECT_EQ(classMembers("val")[0]->getClassDef(), oc);
}

TEST_F(VarPasses, PhpArrayElementsStayApart)
{
  FileDef *fd = model.file("/p/", "a.php");
  // The rows are entered in this order, and the sequence of the texts in the result depends on it.
  struct Case
  {
    const char *args;
    const char *doc;
  } cases[] = {{"[0]", "Zero."}, {"[1]", "One."}, {"[0]", "Zero again."}, {"", "Plain."}};
  for (const Case &c : cases)
    decl(
        nullptr, Entry::VARIABLE_SEC, "", "a", fd,
        [&](Entry &e)
        {
          e.args = c.args;
          e.doc = c.doc;
        },
        SrcLangExt_PHP);
  buildVarList(tree.root());
  // another element of the array is a variable of its own; the same element, or a text
  // without "[", merges
  std::vector<MemberDef *> a = globals("a");
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(str(a[0]->argsString()), "[0]");
  // Element 0 gets its own second text and the one without an index, each after an empty line. The
  // plain entry joins the first member of the name, so "[1]" keeps just "One.".
  EXPECT_EQ(str(a[0]->documentation()), "Zero.\n\nZero again.\n\nPlain.");
  EXPECT_EQ(str(a[1]->argsString()), "[1]");
}

TEST_F(VarPasses, APythonNameAssignedAgainKeepsItsFirstType)
{
  // the branches of a version test annotate or assign one module variable twice: one member
  // whose definition is made of the type it shows, whatever the later branch says, and the
  // documentation matching reads no annotation as a declaration
  FileDef *py = model.file("/p/", "m.py");
  model.ns("m");
  EntryNav *m = scopeNode(Entry::NAMESPACE_SEC, "m", nullptr, SrcLangExt_Python);
  // The later type is either a variant spelling of the first or a quite different one; in both
  // cases the first must win.
  const struct
  {
    const char *name, *firstType, *laterType;
  } cases[] = {
      {"cmp_op", "tuple[int, str]", "tuple[int, str,]"},
      {"__all__", "tuple", "list[str]"},
  };
  for (const auto &c : cases)
  {
    decl(m, Entry::VARIABLE_SEC, c.firstType, c.name, py, nullptr, SrcLangExt_Python);
    decl(m, Entry::VARIABLE_SEC, c.laterType, c.name, py, nullptr, SrcLangExt_Python);
  }
  // The capture spans both passes, since the documentation pass must stay silent too. That pass
  // runs second because it matches against the members the first one has made.
  testing::internal::CaptureStderr();
  buildVarList(tree.root());
  findMemberDocumentation(tree.root());
  std::string warnings = testing::internal::GetCapturedStderr();
  EXPECT_EQ(warnings, "");
  for (const auto &c : cases)
  {
    std::vector<MemberDef *> v = globals(c.name);
    ASSERT_EQ(v.size(), 1u) << c.name;
    EXPECT_EQ(str(v[0]->typeString()), c.firstType);
    // Type and definition are checked together so that they cannot drift apart: "cmp_op" must read
    // "tuple[int, str] m::cmp_op".
    EXPECT_EQ(str(v[0]->definition()), std::string(c.firstType) + " m::" + c.name);
  }
}

TEST_F(VarPasses, ManyPlacesOfOneName)
{
  // entries of one name spread over classes, a namespace and files each merge into the member
  // of their own place, whichever members of that name came before
  FileDef *ah = model.file("/p/", "a.h");
  FileDef *bh = model.file("/p/", "b.h");
  model.ns("N");
  model.cls("A");
  model.cls("B");
  EntryNav *a = scopeNode(Entry::CLASS_SEC, "A");
  EntryNav *b = scopeNode(Entry::CLASS_SEC, "B");
  EntryNav *n = scopeNode(Entry::NAMESPACE_SEC, "N");
  // In the texts the letter names the place, with lower case for files, and the digit tells the
  // first visit from the second. The rows mix the places, so the member to merge with is often not
  // the one added last.
  struct Case
  {
    EntryNav *parent;
    FileDef *fd;
    const char *doc;
  } cases[] = {{a, ah, "A1."},       {b, ah, "B1."},      {n, ah, "N1."}, {nullptr, ah, "a1."},
               {nullptr, bh, "b1."}, {a, bh, "A2."},      {n, bh, "N2."}, {nullptr, ah, "a2."},
               {b, bh, "B2."},       {nullptr, bh, "b2."}};
  for (const Case &c : cases)
    decl(c.parent, Entry::VARIABLE_SEC, "int", "m", c.fd, [&](Entry &e) { e.doc = c.doc; });
  buildVarList(tree.root());
  std::vector<MemberDef *> cm = classMembers("m");
  // The second entry of each class comes from another file, b.h, and still merges: for a class
  // member the file does not matter.
  ASSERT_EQ(cm.size(), 2u);
  EXPECT_EQ(str(cm[0]->documentation()), "A1.\n\nA2.");
  EXPECT_EQ(str(cm[1]->documentation()), "B1.\n\nB2.");
  std::vector<MemberDef *> gm = globals("m");
  // The global dictionary holds one member for N, whose entries from two files merge, and one each
  // for a.h and b.h, where the file does matter. They stand in the order of their first entries.
  ASSERT_EQ(gm.size(), 3u);
  EXPECT_EQ(str(gm[0]->documentation()), "N1.\n\nN2.");
  EXPECT_EQ(str(gm[1]->documentation()), "a1.\n\na2.");
  EXPECT_EQ(str(gm[2]->documentation()), "b1.\n\nb2.");
}

TEST_F(VarPasses, Traces)
{
  FileDef *fd = model.file("/p/", "a.h");
  decl(nullptr, Entry::VARIABLE_SEC, "int", "x", fd);
  // The flag must be set before the pass and the capture started before any output. The flag is
  // cleared before the checks, so a failed one does not leave tracing on for later tests.
  Debug::setFlag("variables");
  testing::internal::CaptureStdout();
  buildVarList(tree.root());
  std::string out = testing::internal::GetCapturedStdout();
  Debug::clearFlag("variables");
  EXPECT_NE(out.find("VARIABLE_SEC: "), std::string::npos) << out;
  // The variable has neither class nor namespace, which the trace writes as "<global>". The whole
  // output is added to the message on failure.
  EXPECT_NE(out.find("    new variable, nd=<global>!\n"), std::string::npos) << out;
}

} // namespace
