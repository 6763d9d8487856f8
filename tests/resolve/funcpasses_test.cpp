/*
 * Checks how buildFunctionList turns function entries into members: methods are looked up in
 * Quorvex::memberNameSDict, functions of files and namespaces in Quorvex::functionNameSDict. The
 * tests create files, classes and namespaces in a hand-made model, hang entries under scope nodes
 * of the same names, run the pass from the root and read the members back by name. Most of the
 * checks ask when two entries of one name become one member and when they stay apart. Members come
 * back in the order they were appended, which tells overloads apart. Some tests run
 * findMemberDocumentation afterwards, to show that the later pass keeps the result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "config.h"
#include "debug.h"
#include "groupdef.h"
#include "language.h"
#include "message.h"
#include "passes.h"
#include "resolve/entrytree.h"
#include "resolve/modelfixture.h"

namespace
{

// func() makes the entries, scopeNode() the parents they can hang under, and named() fetches what
// the pass made of them. A scope node is only half of a scope: the class or namespace has to be
// made in the model as well.
class FuncPasses : public ResolveTest
{
protected:
  void SetUp() override
  {
    // Needed before the pass can report anything; the last test looks for a warning with its file
    // and line in front.
    setTranslator("English");
    initWarningFormat();
  }

  /** A function entry; \a args is the argument text, parsed into one argument per type. */
  EntryNav *func(EntryNav *parent, const char *type, const char *name, FileDef *fd,
                 std::vector<const char *> argTypes = {},
                 const std::function<void(Entry &)> &fill = nullptr,
                 SrcLangExt lang = SrcLangExt_Cpp)
  {
    return tree.add(parent, Entry::FUNCTION_SEC, name, lang, fd,
                    [&](Entry &e)
                    {
                      e.type = type;
                      // A null fd leaves the file name empty instead of being dereferenced.
                      e.fileName = fd ? fd->absFilePath() : QCString();
                      e.startLine = 4;
                      std::string args = "(";
                      for (const char *t : argTypes)
                      {
                        auto a = std::make_unique<Argument>();
                        a->type = t;
                        e.argList->append(std::move(a));
                        // Only the opening parenthesis is there before the first type, so the
                        // comma starts with the second: {"int", "char"} gives "(int,char)".
                        args += std::string(args.size() > 1 ? "," : "") + t;
                      }
                      e.args = (args + ")").c_str();
                      // Called once the list and text are complete. A test can then name the
                      // arguments, clear the list or replace the text without the other being
                      // rebuilt.
                      if (fill) fill(e);
                    });
  }
  // The node goes directly under the root. Calling this twice with one name gives two nodes, like
  // a namespace that is opened in two files.
  EntryNav *scopeNode(int section, const char *name, SrcLangExt lang = SrcLangExt_Cpp)
  {
    return tree.add(nullptr, section, name, lang);
  }
  static std::vector<MemberDef *> named(MemberNameSDict *dict, const char *name)
  {
    // Stays empty for an unknown name, which lets tests assert that no member was made.
    std::vector<MemberDef *> v;
    if (MemberName *mn = dict->find(name))
      for (MemberDef *md : *mn)
        v.push_back(md);
    return v;
  }

  HandModel model;
  EntryTree tree;
};

// Follows methods from their entry to the class of the parent node, and checks the definition text
// that each language and option gives.
TEST_F(FuncPasses, MethodsOfTheEnclosingClass)
{
  FileDef *h = model.file("/p/", "a.h");
  ClassDef *a = model.cls("A");
  a->setLanguage(SrcLangExt_Cpp);
  ClassDef *j = model.cls("J");
  j->setLanguage(SrcLangExt_Java);
  EntryNav *an = scopeNode(Entry::CLASS_SEC, "A");
  EntryNav *jn = scopeNode(Entry::CLASS_SEC, "J", SrcLangExt_Java);
  // The name repeats the class that the parent already gives. The definition must still read "void
  // A::f", with the class once.
  func(an, "void", "A::f", h, {"int"});
  func(an, "int (*", "fp", h, {"int"}); // a function variable in C++: no method here
  func(jn, "int (*", "jp", h, {"int"}, nullptr, SrcLangExt_Java);
  // Only the list is cleared; the text "(A,A)" remains. The member must be recognised as a friend
  // from its type, and its definition has neither the word "friend" nor the class scope.
  func(an, "friend bool", "operator==", h, {"A", "A"}, [](Entry &e) { e.argList->clear(); });
  // Children keep the order in which they were added, so index 1 is fp. The pointer is taken now
  // to see after the pass that the entry was left as it was.
  EntryNav *fpNode = an->children()[1].get();
  buildFunctionList(tree.root());

  ASSERT_EQ(named(Quorvex::memberNameSDict, "f").size(), 1u);
  MemberDef *f = named(Quorvex::memberNameSDict, "f")[0];
  EXPECT_EQ(f->getClassDef(), a);
  EXPECT_EQ(str(f->definition()), "void A::f");
  EXPECT_TRUE(named(Quorvex::memberNameSDict, "fp").empty());
  // An unchanged section means that the pass did not use up the entry, neither as a method nor as
  // a global function.
  EXPECT_EQ(fpNode->section(), Entry::FUNCTION_SEC);
  EXPECT_TRUE(named(Quorvex::functionNameSDict, "fp").empty());
  ASSERT_EQ(named(Quorvex::memberNameSDict, "jp").size(), 1u);
  ASSERT_EQ(named(Quorvex::memberNameSDict, "operator==").size(), 1u);
  MemberDef *eq = named(Quorvex::memberNameSDict, "operator==")[0];
  EXPECT_EQ(eq->memberType(), MemberType_Friend);
  EXPECT_EQ(str(eq->definition()), "bool operator==");

  // PHP: the namespace keeps its own separator, the member follows "::"
  model.ns("Ns");
  model.cls("Ns::P")->setLanguage(SrcLangExt_PHP);
  func(scopeNode(Entry::CLASS_SEC, "Ns::P", SrcLangExt_PHP), "void", "m", h, {}, nullptr,
       SrcLangExt_PHP);
  // New entries join the same tree, and the pass is run again from the root for each further case.
  buildFunctionList(tree.root());
  ASSERT_EQ(named(Quorvex::memberNameSDict, "m").size(), 1u);
  EXPECT_EQ(str(named(Quorvex::memberNameSDict, "m")[0]->definition()), "void Ns\\P::m");

  // The definition text is composed during the pass, so the option is on for this run only. The
  // next function, k, gets its scope "A::" again.
  Config_getBool("HIDE_SCOPE_NAMES") = true;
  func(an, "void", "h", h);
  buildFunctionList(tree.root());
  Config_getBool("HIDE_SCOPE_NAMES") = false;
  EXPECT_EQ(str(named(Quorvex::memberNameSDict, "h")[0]->definition()), "void h");
  // an empty list keeps its argument text out of the definition too: the heading writes the
  // "()" and the qualifiers from the list, so they would show twice
  func(an, "int", "k", h, {}, [](Entry &e) { e.args = "() const"; });
  buildFunctionList(tree.root());
  EXPECT_EQ(str(named(Quorvex::memberNameSDict, "k")[0]->definition()), "int A::k");
}

// The parent node is called A<int> while the method's qualifier is just A. The method must still
// be filed as plain f in class A.
TEST_F(FuncPasses, QualifierOfATemplateParentIsCutWhole)
{
  FileDef *h = model.file("/p/", "a.h");
  ClassDef *a = model.cls("A");
  EntryNav *an = scopeNode(Entry::CLASS_SEC, "A<int>");
  func(an, "void", "A::f", h);
  buildFunctionList(tree.root());
  ASSERT_EQ(named(Quorvex::memberNameSDict, "f").size(), 1u);
  EXPECT_EQ(named(Quorvex::memberNameSDict, "f")[0]->getClassDef(), a);
}

// Puts pairs of equal names side by side and counts the members. Scope, file, static, template
// parameters and qualified names each decide some of the pairs.
TEST_F(FuncPasses, GlobalFunctionsMergeOnlyWhereTheyMay)
{
  FileDef *h = model.file("/p/", "a.h");
  FileDef *c = model.file("/p/", "a.c");
  FileDef *b = model.file("/p/", "b.c");
  model.ns("N");
  // Two nodes for one namespace, the first used for entries from the header and the second for
  // those from the source file.
  EntryNav *nh = scopeNode(Entry::NAMESPACE_SEC, "N");
  EntryNav *nc = scopeNode(Entry::NAMESPACE_SEC, "N");
  auto proto = [](Entry &e)
  {
    e.proto = true;
    e.doc = "Does f.";
  };
  auto stat = [](Entry &e) { e.stat = true; };
  // Gives one template header with n parameters, named T and then U: templ(1) stands for
  // "template<class T>", templ(2) for "template<class T, class U>".
  auto templ = [](int n)
  {
    return [n](Entry &e)
    {
      e.tArgLists = std::make_unique<ArgumentLists>();
      auto l = std::make_unique<ArgumentList>();
      for (int i = 0; i < n; i++)
      {
        auto p = std::make_unique<Argument>();
        p->type = "class";
        p->name = i ? "U" : "T";
        l->append(std::move(p));
      }
      e.tArgLists->push_back(std::move(l));
    };
  };
  func(nullptr, "void", "f", h, {"int"}, proto); // header prototype
  func(nullptr, "void", "f", c, {"int"});        // source definition: a second member
  func(nullptr, "void", "g", c, {"int"}, proto); // same file: one member
  func(nullptr, "void", "g", c, {"int"});        //
  func(nh, "void", "n", h, {"int"}, proto);      // one namespace, two files: one member
  func(nc, "void", "n", c, {"int"});             //
  func(nullptr, "void", "s", c, {}, stat);       // statics of two files: two
  func(nullptr, "void", "s", b, {}, stat);       //
  func(nullptr, "void", "t", c, {}, templ(1));   // template parameter counts differ: two
  func(nullptr, "void", "t", c, {}, templ(2));   //
  func(nullptr, "void", "N::q", c);              // qualified: left for documentation matching
  func(nullptr, "void", "f<a::b>", c);           // "::" inside template arguments
  func(nullptr, "void", "dup", c, {},
       [](Entry &e)
       {
         e.relates = "X";
         e.relatesType = Duplicate;
       });
  func(nullptr, "extern void", "ext", c);
  buildFunctionList(tree.root());

  // In the global scope a header prototype and a definition in a source file stay two members. The
  // entry f<a::b> does not add to this count, as it is filed under its own name.
  EXPECT_EQ(named(Quorvex::functionNameSDict, "f").size(), 2u);
  ASSERT_EQ(named(Quorvex::functionNameSDict, "g").size(), 1u);
  // The definition came second and merged into the prototype, so the member now counts as defined.
  EXPECT_FALSE(named(Quorvex::functionNameSDict, "g")[0]->isPrototype());
  ASSERT_EQ(named(Quorvex::functionNameSDict, "n").size(), 1u);
  // Within a namespace the file does not matter. The member keeps the header's file and text from
  // the first entry, and the second only makes it a definition.
  MemberDef *n = named(Quorvex::functionNameSDict, "n")[0];
  EXPECT_EQ(str(n->definition()), "void N::n");
  EXPECT_EQ(str(n->documentation()), "Does f.");
  EXPECT_FALSE(n->isPrototype());
  EXPECT_EQ(n->getFileDef(), h);
  EXPECT_EQ(named(Quorvex::functionNameSDict, "s").size(), 2u);
  EXPECT_EQ(named(Quorvex::functionNameSDict, "t").size(), 2u);
  EXPECT_TRUE(named(Quorvex::functionNameSDict, "N::q").empty());
  EXPECT_TRUE(named(Quorvex::functionNameSDict, "q").empty());
  EXPECT_EQ(named(Quorvex::functionNameSDict, "f< a::b >").size(), 1u);
  EXPECT_EQ(named(Quorvex::functionNameSDict, "dup").size(), 1u);
  EXPECT_TRUE(named(Quorvex::functionNameSDict, "ext").empty());
  // a duplicate stays visible to the documentation matching; the others are done
  int functionNodes = 0;
  // Only direct children of the root are counted, so the two entries for n under the namespace
  // nodes play no part. Of the twelve function entries at the root, four keep their section.
  for (const auto &child : tree.root()->children())
    if (child->section() == Entry::FUNCTION_SEC) functionNodes++;
  EXPECT_EQ(functionNodes, 4); // N::q, dup, ext, and g that merged into its prototype
}

// Return type, name and arguments are the same for both functions named sort; just the condition
// in the unnamed template parameter differs. They must stay apart, yet a mere renaming of
// parameters must not split a function.
TEST_F(FuncPasses, TemplatesToldApartByAnEnableIfParameterStayTwo)
{
  FileDef *h = model.file("/p/", "a.h");
  auto templ = [](std::vector<std::pair<const char *, const char *>> params, const char *doc,
                  bool proto)
  {
    // Captured by value, because the returned lambda is called by func() after the parameters of
    // templ are gone.
    return [params, doc, proto](Entry &e)
    {
      e.tArgLists = std::make_unique<ArgumentLists>();
      auto l = std::make_unique<ArgumentList>();
      for (const auto &[type, name] : params)
      {
        auto p = std::make_unique<Argument>();
        p->type = type;
        p->name = name;
        l->append(std::move(p));
      }
      e.tArgLists->push_back(std::move(l));
      e.doc = doc;
      e.proto = proto;
    };
  };
  // two overloads, each with its own text
  func(nullptr, "void", "sort", h, {"T"},
       templ({{"typename", "T"}, {"std::enable_if_t< std::is_pointer< T >::value, int >", ""}},
             "For pointers.", true));
  func(nullptr, "void", "sort", h, {"T"},
       templ({{"typename", "T"}, {"std::enable_if_t<!std::is_pointer< T >::value, int >", ""}},
             "For the rest.", true));
  // a declaration and its definition, their parameters named apart: one member
  func(nullptr, "void", "one", h, {"T"},
       templ({{"typename", "T"}, {"std::enable_if_t< X< T >::value, int >", ""}}, "One.", true));
  // T has become U and "typename" has become "class". The conditions X< T > and X< U > mean the
  // same once the parameters are matched by position, so this merges with the declaration.
  func(nullptr, "void", "one", h, {"T"},
       templ({{"class", "U"}, {"std::enable_if_t< X< U >::value, int >", ""}}, "", false));
  // Follows the template cases to check that an ordinary function read after them is still
  // handled.
  func(nullptr, "void", "after", h, {}, [](Entry &e) { e.doc = "After."; });
  buildFunctionList(tree.root());

  std::vector<MemberDef *> sorts = named(Quorvex::functionNameSDict, "sort");
  ASSERT_EQ(sorts.size(), 2u);
  EXPECT_EQ(str(sorts[0]->documentation()), "For pointers.");
  EXPECT_EQ(str(sorts[1]->documentation()), "For the rest.");
  std::vector<MemberDef *> ones = named(Quorvex::functionNameSDict, "one");
  ASSERT_EQ(ones.size(), 1u);
  // The definition had no text of its own and must not wipe out that of the declaration.
  EXPECT_EQ(str(ones[0]->documentation()), "One.");
  EXPECT_FALSE(ones[0]->isPrototype());
  ASSERT_EQ(named(Quorvex::functionNameSDict, "after").size(), 1u);
  EXPECT_EQ(str(named(Quorvex::functionNameSDict, "after")[0]->documentation()), "After.");
}

TEST_F(FuncPasses, ADocumentedDeclarationGivesTheSignature)
{
  // the undocumented definition of a namespace function is read before the header that
  // documents it: the member is shown as the header declares it
  FileDef *h = model.file("/p/", "ser.h");
  // The scope node used with this file is added before the header's node, which puts the
  // definition first in the walk.
  FileDef *impl = model.file("/p/impl/", "ser.ipp");
  model.ns("js");
  EntryNav *ni = scopeNode(Entry::NAMESPACE_SEC, "js");
  EntryNav *nh = scopeNode(Entry::NAMESPACE_SEC, "js");
  // Fills in the names of two arguments and the default of the second, so the entry must have been
  // made with at least two types.
  auto withArgs = [](const char *text, const char *name0, const char *name1, const char *def1)
  {
    return [=](Entry &e)
    {
      e.args = text;
      e.argList->at(0)->name = name0;
      e.argList->at(1)->name = name1;
      e.argList->at(1)->defval = def1;
    };
  };
  auto def = withArgs("(value const &jv, int n)", "jv", "n", "");
  auto decl = withArgs("(value const &t, int indent=2)", "t", "indent", "2");
  func(ni, "std::string", "serialize", impl, {"value const &", "int"}, def);
  func(nh, "std::string", "serialize", h, {"value const &", "int"},
       [&](Entry &e)
       {
         decl(e);
         e.proto = true;
         e.doc = "Serialises.";
       });
  // an undocumented prototype read after a definition changes nothing
  func(ni, "int", "size", impl, {"int", "int"}, withArgs("(int a, int b)", "a", "b", ""));
  // Has a default value and new names, as the header above, but no documentation. That difference
  // is what the last check depends on.
  func(nh, "int", "size", h, {"int", "int"},
       [&](Entry &e)
       {
         withArgs("(int x, int y=0)", "x", "y", "0")(e);
         e.proto = true;
       });
  buildFunctionList(tree.root());

  ASSERT_EQ(named(Quorvex::functionNameSDict, "serialize").size(), 1u);
  MemberDef *md = named(Quorvex::functionNameSDict, "serialize")[0];
  // The member was created from "(value const &jv, int n)". Its text, argument names and default
  // value must all have been replaced by those of the documented header.
  EXPECT_EQ(str(md->argsString()), "(value const &t, int indent=2)");
  EXPECT_EQ(str(md->documentation()), "Serialises.");
  EXPECT_EQ(str(md->argumentList()->at(1)->name), "indent");
  EXPECT_EQ(str(md->argumentList()->at(1)->defval), "2");
  ASSERT_EQ(named(Quorvex::functionNameSDict, "size").size(), 1u);
  // The names a and b survive, because a prototype without documentation does not replace the
  // signature.
  EXPECT_EQ(str(named(Quorvex::functionNameSDict, "size")[0]->argsString()), "(int a, int b)");
}

// The header declares 22 overloads of f, and the source file defines four. Each definition must
// find its own prototype by type, or become a new member if there is none.
TEST_F(FuncPasses, ManyOverloadsOfOnePlaceMergeByTheirTypes)
{
  FileDef *h = model.file("/p/", "a.h");
  FileDef *c = model.file("/p/", "a.cpp");
  model.ns("N");
  EntryNav *nh = scopeNode(Entry::NAMESPACE_SEC, "N");
  EntryNav *nc = scopeNode(Entry::NAMESPACE_SEC, "N");
  auto proto = [](Entry &e) { e.proto = true; };
  // The optional name goes to the first argument, so entries that use it need at least one type.
  auto defined = [](const char *doc, const char *name = nullptr)
  {
    return [doc, name](Entry &e)
    {
      e.doc = doc;
      if (name) e.argList->at(0)->name = name;
    };
  };
  // enough overloads of one argument count that the pass splits them by signature
  std::vector<std::string> types;
  for (int i = 0; i < 20; i++)
    types.push_back("A" + std::to_string(i) + " &");
  for (const std::string &t : types)
    func(nh, "void", "f", h, {t.c_str()}, proto);
  func(nh, "void", "f", h, {"unsigned int"}, proto);
  func(nh, "void", "f", h, {"int"}, proto);
  func(nc, "void", "f", c, {"A7 &"}, defined("Seven."));
  // The missing space must not matter: this belongs to "A19 &" from the header.
  func(nc, "void", "f", c, {"A19&"}, defined("Nineteen.")); // spelt differently
  // "unsigned" with the name "int": the comparison moves the name into the type first
  func(nc, "void", "f", c, {"unsigned"}, defined("Unsigned.", "int"));
  func(nc, "void", "f", c, {"double"}, defined("New."));
  buildFunctionList(tree.root());

  std::vector<MemberDef *> fs = named(Quorvex::functionNameSDict, "f");
  // Twenty A types, "unsigned int" and "int" make 22, and the definition for double has no
  // prototype and adds one. A definition that failed to merge would raise the count.
  ASSERT_EQ(fs.size(), 23u);
  for (MemberDef *md : fs)
  {
    std::string args = str(md->argsString());
    // Four signatures have text. The other 19, which are 18 of the A types and "int", must have
    // stayed empty, so a text on the wrong overload shows up.
    std::string expected = args == "(A7 &)"           ? "Seven."
                           : args == "(A19 &)"        ? "Nineteen."
                           : args == "(unsigned int)" ? "Unsigned."
                           : args == "(double)"       ? "New."
                                                      : "";
    EXPECT_EQ(str(md->documentation()), expected) << args;
  }
}

// In C++ the pairs used here would merge. For Python both entries of a pair have to survive as
// members.
TEST_F(FuncPasses, EveryPythonDefIsAMemberOfItsOwn)
{
  // version variants and an overload's implementation share name and parameter types: each
  // def keeps its own documentation, through the documentation matching too
  FileDef *py = model.file("/p/", "m.py");
  model.ns("m");
  EntryNav *m = scopeNode(Entry::NAMESPACE_SEC, "m", SrcLangExt_Python);
  auto doc = [](const char *text) { return [text](Entry &e) { e.doc = text; }; };
  func(m, "def", "f", py, {"int"}, doc("Newer."), SrcLangExt_Python);
  func(m, "def", "f", py, {"int"}, doc("Older."), SrcLangExt_Python);
  // The first g has no text. It must stay that way instead of taking the text of the second, which
  // has the same signature.
  func(m, "def", "g", py, {"int"}, nullptr, SrcLangExt_Python);
  func(m, "def", "g", py, {"int"}, doc("The real g."), SrcLangExt_Python);
  buildFunctionList(tree.root());
  // The matching pass works by name and types as well, so it runs here too, to show that it does
  // not mix up the twins.
  findMemberDocumentation(tree.root());

  for (const auto &[name, docs] : std::vector<std::pair<const char *, std::vector<std::string>>>{
           {"f", {"Newer.", "Older."}}, {"g", {"", "The real g."}}})
  {
    std::vector<MemberDef *> defs = named(Quorvex::functionNameSDict, name);
    ASSERT_EQ(defs.size(), docs.size()) << name;
    // Compared by position: the members must come in the order of their entries, each with its own
    // text.
    for (size_t i = 0; i < defs.size(); i++)
      EXPECT_EQ(str(defs[i]->documentation()), docs[i]) << name << " " << i;
  }
}

// Both procs have the same name, file and empty argument list, so nothing in the signature keeps
// them apart.
TEST_F(FuncPasses, ATclProcDefinedTwiceIsTwoProcs)
{
  // one definition per platform, both with bodies: each keeps its line, body and text; a proc
  // written once is one member as before
  FileDef *tcl = model.file("/p/", "init.tcl");
  auto def = [](int line, const char *text)
  {
    return [line, text](Entry &e)
    {
      e.startLine = e.bodyLine = line;
      e.endBodyLine = line + 2;
      e.doc = text;
    };
  };
  func(nullptr, "", "auto_execok", tcl, {}, def(3, "On Windows."), SrcLangExt_Tcl);
  func(nullptr, "", "auto_execok", tcl, {}, def(8, "On Unix."), SrcLangExt_Tcl);
  func(nullptr, "", "other", tcl, {}, def(13, "Other."), SrcLangExt_Tcl);
  buildFunctionList(tree.root());
  findMemberDocumentation(tree.root());

  std::vector<MemberDef *> procs = named(Quorvex::functionNameSDict, "auto_execok");
  ASSERT_EQ(procs.size(), 2u);
  // The separate body lines show that the second definition did not overwrite the first.
  EXPECT_EQ(procs[0]->getStartBodyLine(), 3);
  EXPECT_EQ(procs[1]->getStartBodyLine(), 8);
  EXPECT_EQ(str(procs[0]->documentation()), "On Windows.");
  EXPECT_EQ(str(procs[1]->documentation()), "On Unix.");
  std::vector<MemberDef *> other = named(Quorvex::functionNameSDict, "other");
  ASSERT_EQ(other.size(), 1u);
  EXPECT_EQ(other[0]->getStartBodyLine(), 13);
  EXPECT_EQ(str(other[0]->documentation()), "Other.");
}

// Ten entries for f are spread over three places: namespace N, the file a.c and the file b.c. They
// must come down to six members, one per place and signature.
TEST_F(FuncPasses, ManyPlacesOfOneName)
{
  // overloads and same-named functions of other places come before each entry's own member
  FileDef *a = model.file("/p/", "a.c");
  FileDef *b = model.file("/p/", "b.c");
  model.ns("N");
  EntryNav *na = scopeNode(Entry::NAMESPACE_SEC, "N");
  EntryNav *nb = scopeNode(Entry::NAMESPACE_SEC, "N");
  // A null arg means an entry with no arguments at all, as opposed to the single argument "void".
  struct Case
  {
    EntryNav *parent;
    FileDef *fd;
    const char *arg;
    const char *doc;
  } cases[] = {
      {na, a, "int", "N1."},         {nullptr, a, "int", "a1."},  {nullptr, b, "int", "b1."},
      {na, a, "char", "Nc."},        {nullptr, a, "char", "ac."}, {nb, b, "int", "N2."},
      {nullptr, b, "int", "b2."},    {nullptr, a, "int", "a2."},  {nullptr, a, "void", "a0."},
      {nullptr, a, nullptr, "a0'."},
  };
  for (const Case &c : cases)
    func(c.parent, "void", "f", c.fd,
         c.arg ? std::vector<const char *>{c.arg} : std::vector<const char *>{},
         [&](Entry &e) { e.doc = c.doc; });
  buildFunctionList(tree.root());
  // The order is that of the tree, not of the table. Both scope nodes were added before the global
  // functions, so N1 and Nc come first, and N2 merges into N1. The global functions follow: a1, b1
  // and ac open members, b2 and a2 join theirs, and a0 opens the last. Texts that meet in one
  // member are joined by a blank line.
  std::vector<MemberDef *> f = named(Quorvex::functionNameSDict, "f");
  std::vector<std::string> docs;
  for (MemberDef *md : f)
    docs.push_back(str(md->documentation()));
  // "f()" is "f(void)"
  EXPECT_EQ(docs, (std::vector<std::string>{"N1.\n\nN2.", "Nc.", "a1.\n\na2.", "b1.\n\nb2.", "ac.",
                                            "a0.\n\na0'."}));
}

// Being in the same group lets a prototype and a definition from different files merge, which they
// would not do otherwise in the global scope.
TEST_F(FuncPasses, AGroupedFunctionMergesAcrossFiles)
{
  GroupSDict groups(17);
  // The dictionary owns its groups and deletes gd when it goes out of scope.
  groups.setAutoDelete(true);
  auto *gd = new GroupDef("g.doc", 1, "grp", "The group");
  groups.append("grp", gd);
  // The global pointer refers to a local object. It has to be set before the pass looks up "grp",
  // and reset before this function returns.
  Quorvex::groupSDict = &groups;
  FileDef *h = model.file("/p/", "a.h");
  FileDef *c = model.file("/p/", "a.c");
  auto grouped = [](Entry &e)
  {
    e.proto = true;
    e.groups.emplace_back("grp", Grouping::GROUPING_INGROUP);
  };
  func(nullptr, "void", "f", h, {"int"}, grouped);
  func(nullptr, "void", "f", c, {"int"},
       [](Entry &e) { e.groups.emplace_back("grp", Grouping::GROUPING_INGROUP); });
  func(nullptr, "void", "u", h, {"int"}, grouped);
  // Only the prototype of u is in the group. One side alone is not enough for a merge.
  func(nullptr, "void", "u", c, {"int"}); // no group: two members
  buildFunctionList(tree.root());
  EXPECT_EQ(named(Quorvex::functionNameSDict, "f").size(), 1u);
  EXPECT_EQ(named(Quorvex::functionNameSDict, "u").size(), 2u);
  EXPECT_EQ(named(Quorvex::functionNameSDict, "f")[0]->getGroupDef(), gd);
  Quorvex::groupSDict = nullptr;
}

// Three entries take three paths: a new global function, a method, and a name that is empty and
// must be refused with a warning.
TEST_F(FuncPasses, TracesAndIllegalNames)
{
  FileDef *c = model.file("/p/", "a.c");
  model.cls("A");
  EntryNav *an = scopeNode(Entry::CLASS_SEC, "A");
  func(nullptr, "void", "f", c, {"int"});
  func(an, "void", "g", c);
  func(nullptr, "void", "", c);
  // The trace lines go to standard output and the warning to standard error, so both are captured
  // before the pass starts.
  Debug::setFlag("functions");
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  buildFunctionList(tree.root());
  std::string err = testing::internal::GetCapturedStderr();
  std::string out = testing::internal::GetCapturedStdout();
  // Debug flags are global, so this one is cleared to keep traces out of later tests.
  Debug::clearFlag("functions");
  // Only the two expected lines are searched for, so further trace output does not break the test.
  EXPECT_NE(out.find("  --> new function f found!\n"), std::string::npos) << out;
  EXPECT_NE(out.find("  --> member g of class A!\n"), std::string::npos) << out;
  EXPECT_NE(err.find("/p/a.c:4: Warning: Illegal member name found."), std::string::npos) << err;
}

} // namespace
