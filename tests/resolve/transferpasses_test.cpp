/*
 * Checks the passes that carry documentation, bodies, references and relatedness from one member
 * to another that stands for the same function or variable. The passes take no arguments: they
 * work on the shared name dictionaries, so a test adds its members first, runs the pass and then
 * inspects the same member pointers. add() creates a member and files it under its name, in the
 * class dictionary or the global one. Expected pairs are set beside near misses that differ in
 * kind, arguments or namespace. The quick comparison of argument lists has a test of its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "memberindex.h"
#include "memberlist.h"
#include "passes.h"
#include "resolve/modelfixture.h"

namespace
{

// Makes unnamed arguments that carry a type and nothing else; an empty list of types gives an
// empty but non-null ArgumentList.
std::unique_ptr<ArgumentList> argTypes(std::initializer_list<const char *> types)
{
  auto al = std::make_unique<ArgumentList>();
  for (const char *t : types)
  {
    auto a = std::make_unique<Argument>();
    a->type = t;
    al->append(std::move(a));
  }
  return al;
}

TEST(CheapArgumentTest, OnlyTheLengthsAreCompared)
{
  auto none = argTypes({});
  auto voidOnly = argTypes({" void "});
  auto one = argTypes({"int"});
  auto otherOne = argTypes({"char"});
  auto two = argTypes({"int", "int"});
  // A true result means just that a match is possible: {"int"} and {"char"} pass because both have
  // one entry. A lone "void", blanks around it included, counts as no arguments and so pairs with
  // an empty list. A null list pairs with another null list but not with an empty one.
  struct Case
  {
    const ArgumentList *a;
    const ArgumentList *b;
    bool may;
  } cases[] = {
      {nullptr, nullptr, true},           {nullptr, none.get(), false},
      {none.get(), nullptr, false},       {none.get(), none.get(), true},
      {none.get(), voidOnly.get(), true}, {voidOnly.get(), none.get(), true},
      {one.get(), otherOne.get(), true},  {one.get(), none.get(), false},
      {one.get(), two.get(), false},      {voidOnly.get(), two.get(), false},
  };
  // The failure message gives both lengths, with -1 for a null list to tell it from an empty one.
  for (const Case &c : cases)
    EXPECT_EQ(mayMatchArguments(c.a, c.b), c.may)
        << (c.a ? (int)c.a->count() : -1) << " " << (c.b ? (int)c.b->count() : -1);
}

// Supplies a header and a source file and a way to add members to them. The files are made by
// initializers that call model, so model has to stay declared before them.
class TransferPasses : public ResolveTest
{
protected:
  /** A member \a name of \a cd (or of file \a fd when \a cd is null) of kind \a mt. */
  MemberDef *add(ClassDef *cd, FileDef *fd, MemberType mt, const char *name,
                 std::initializer_list<const char *> types, Relationship rel = Member,
                 bool stat = false)
  {
    auto al = argTypes(types);
    auto *md = new MemberDef(fd->absFilePath(), 2, 1, "bool", name, "", nullptr, Public, Normal,
                             stat, rel, mt, nullptr, al.get());
    md->setFileDef(fd);
    // The dictionary decides what a member is to the passes: one with a class goes to
    // memberNameSDict, one without to functionNameSDict. The file is set in both cases.
    MemberNameSDict *dict = Quorvex::functionNameSDict;
    if (cd)
    {
      md->setMemberClass(cd);
      dict = Quorvex::memberNameSDict;
    }
    // Members of one name share a single MemberName and keep the order in which they were added.
    // Tests on overloads and on the last matching member depend on that order.
    MemberName *mn = dict->find(name);
    if (mn == nullptr)
    {
      mn = new MemberName(name);
      dict->append(name, mn);
    }
    mn->append(md);
    return md;
  }

  HandModel model;
  FileDef *h = model.file("/p/", "a.h");
  FileDef *c = model.file("/p/", "a.c");
};

TEST_F(TransferPasses, FriendsShareWithTheirDefinition)
{
  ClassDef *a = model.cls("A");
  MemberDef *fr = add(a, h, MemberType_Friend, "operator==", {"const A&", "const A&"});
  // Same name, class and arguments as the friend, yet neither this function nor the related
  // variable below may take the text of the global definition. Being a friend is what counts.
  MemberDef *plain = add(a, h, MemberType_Function, "operator==", {"const A&", "const A&"});
  MemberDef *relVar =
      add(a, h, MemberType_Variable, "operator==", {"const A&", "const A&"}, Related);
  MemberDef *def = add(nullptr, c, MemberType_Function, "operator==", {"const A&", "const A&"});
  def->setDocumentation("Compares.", "a.c", 7);
  def->setBodySegment(7, 9);
  def->setBodyDef(c);
  def->enableCallGraph(true);
  def->setBriefDescription("Same.", "a.c", 7);
  findFriends();
  // The friend takes over the documentation, the body position and file, the call graph setting
  // and the brief text alike.
  EXPECT_EQ(str(fr->documentation()), "Compares.");
  EXPECT_EQ(fr->getStartBodyLine(), 7);
  EXPECT_EQ(fr->getBodyDef(), c);
  EXPECT_TRUE(fr->hasCallGraph());
  EXPECT_EQ(str(fr->briefDescription()), "Same.");
  EXPECT_EQ(str(plain->documentation()), "");
  EXPECT_EQ(str(relVar->documentation()), "");
}

TEST_F(TransferPasses, RelatednessOfTheLastMatchingMember)
{
  ClassDef *x = model.cls("X");
  ClassDef *y = model.cls("Y");
  // Both members with an {"int"} argument match g, first a foreign and then a related one, and the
  // later one decides. The {"char"} member comes last and is foreign, so g would end up foreign if
  // arguments were not compared.
  MemberDef *g = add(nullptr, c, MemberType_Function, "g", {"int"});
  add(x, h, MemberType_Function, "g", {"int"}, Foreign);
  add(y, h, MemberType_Function, "g", {"int"}, Related);
  add(y, h, MemberType_Function, "g", {"char"}, Foreign); // other arguments: ignored
  transferRelatedFunctionDocumentation();
  EXPECT_TRUE(g->isRelated());
  EXPECT_FALSE(g->isForeign());
}

TEST_F(TransferPasses, DeclarationsAndDefinitions)
{
  MemberDef *dec = add(nullptr, h, MemberType_Function, "f", {"int"});
  dec->setPrototype(true);
  MemberDef *def = add(nullptr, c, MemberType_Function, "f", {"int"});
  MemberDef *callee = add(nullptr, c, MemberType_Function, "callee", {});
  MemberDef *caller = add(nullptr, c, MemberType_Function, "caller", {});
  MemberDef *other = add(nullptr, h, MemberType_Function, "other", {});
  // Declaration and definition start with different references, so the result shows both that the
  // lists are joined and that each side keeps its own entry first: "other callee " against "callee
  // other ".
  def->addSourceReferences(callee);
  dec->addSourceReferences(other);
  def->addSourceReferencedBy(caller);

  MemberDef *sdec = add(nullptr, h, MemberType_Function, "s", {});
  sdec->setPrototype(true);
  MemberDef *sdef = add(nullptr, c, MemberType_Function, "s", {}, Member, true);
  sdef->addSourceReferences(callee);

  // For a variable, the explicit "extern" plays the part that the prototype flag has for
  // functions. Here the text travels from the declaration to the definition.
  MemberDef *vdec = add(nullptr, h, MemberType_Variable, "v", {});
  vdec->setExplicitExternal(true);
  vdec->setBriefDescription("A counter.", "a.h", 2);
  MemberDef *vdef = add(nullptr, c, MemberType_Variable, "v", {});

  transferFunctionDocumentation();
  transferFunctionReferences();
  // Joins the names in list order with a blank after each. A member without references may have no
  // dictionary at all, which reads as "" here.
  auto names = [](MemberSDict *d)
  {
    std::string s;
    if (d)
      for (MemberDef *md : *d)
        s += str(md->name()) + " ";
    return s;
  };
  EXPECT_EQ(names(dec->getReferencesMembers()), "other callee ");
  EXPECT_EQ(names(def->getReferencesMembers()), "callee other ");
  EXPECT_EQ(names(dec->getReferencedByMembers()), "caller ");
  EXPECT_EQ(names(sdec->getReferencesMembers()), ""); // a static definition keeps its own
  EXPECT_EQ(str(vdef->briefDescription()), "A counter.");
}

TEST_F(TransferPasses, OverloadsPairByTheirArguments)
{
  struct Overload
  {
    std::initializer_list<const char *> types;
    const char *doc;
  };
  std::vector<MemberDef *> decs;
  for (const Overload &o :
       {Overload{{"int"}, "I."}, Overload{{"char"}, "C."}, Overload{{"int", "int"}, "II."}})
  {
    decs.push_back(add(nullptr, h, MemberType_Function, "f", o.types));
    decs.back()->setPrototype(true);
    decs.back()->setDocumentation(o.doc, "a.h", 2);
  }
  // The definitions are added in the reverse order of their declarations, so pairing by position
  // would swap the texts of f(int) and f(int, int).
  MemberDef *defII = add(nullptr, c, MemberType_Function, "f", {"int", "int"});
  MemberDef *defC = add(nullptr, c, MemberType_Function, "f", {"char"});
  MemberDef *defI = add(nullptr, c, MemberType_Function, "f", {"int"});
  transferFunctionDocumentation();
  EXPECT_EQ(str(defI->documentation()), "I.");
  EXPECT_EQ(str(defC->documentation()), "C.");
  EXPECT_EQ(str(defII->documentation()), "II.");
  // A pair is linked in both directions, declaration to definition and back.
  EXPECT_EQ(defI->memberDeclaration(), decs[0]);
  EXPECT_EQ(decs[2]->memberDefinition(), defII);

  // a namesake in another namespace is another function, also without arguments
  NamespaceDef *pmr = model.ns("pmr"), *other = model.ns("x::pmr");
  // "pmr" and "x::pmr" end in the same word. The definition in the wrong namespace is added first
  // and has both text and body, so it would be taken if just the name, the last scope part or the
  // order counted.
  MemberDef *nsDec = add(nullptr, h, MemberType_Function, "get", {});
  nsDec->setPrototype(true);
  nsDec->setNamespace(pmr);
  MemberDef *nsDef = add(nullptr, c, MemberType_Function, "get", {});
  nsDef->setNamespace(other);
  nsDef->setDocumentation("Other.", "a.c", 2);
  nsDef->setBodySegment(4, 5);
  MemberDef *ownDef = add(nullptr, c, MemberType_Function, "get", {});
  ownDef->setNamespace(pmr);
  ownDef->setDocumentation("Own.", "a.c", 2);
  transferFunctionDocumentation();
  EXPECT_EQ(str(nsDec->documentation()), "Own.");
  EXPECT_EQ(nsDec->memberDefinition(), ownDef);
  EXPECT_EQ(nsDef->memberDeclaration(), nullptr);

  // a friend "g()" is the global "g(void)"; one of another length is not
  ClassDef *a = model.cls("A");
  // An empty list and {"void"} are the same signature, so this friend gets the text, while the
  // friend with two arguments stays undocumented.
  MemberDef *fr = add(a, h, MemberType_Friend, "g", {});
  MemberDef *fr2 = add(a, h, MemberType_Friend, "g", {"int", "int"});
  MemberDef *g = add(nullptr, c, MemberType_Function, "g", {"void"});
  g->setDocumentation("V.", "a.c", 2);
  findFriends();
  EXPECT_EQ(str(fr->documentation()), "V.");
  EXPECT_EQ(str(fr2->documentation()), "");
}

} // namespace
