// Linking classes with their bases, and the helpers that read template argument lists, on a
// model and an entry tree held in memory.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "classrelations.h"
#include "classbuild.h"
#include "classlist.h"
#include "config.h"
#include "driverstate.h"
#include "findmembers.h"
#include "memberlist.h"
#include "membername.h"
#include "message.h"
#include "passes.h"
#include "resolve/entrytree.h"
#include "resolve/modelfixture.h"
#include "sortdict.h"

namespace
{

TEST(ClassRelationHelpers, EndOfTemplateArgumentList)
{
  // The start is the index just after the opening '<' and the result is the index just past its
  // matching '>'. For "A<int>" the text runs over 2 to 4 and the '>' sits at 5, so the answer is
  // 6. A list that never closes gives -1. In the std::map case the blank between the two '>' lets
  // the inner list close at 21 and the outer one at 23, which gives 24.
  struct Case
  {
    const char *s;
    int start;
    int want;
  } cases[] = {
      {"A<int>", 2, 6},        {"Base<std::map<int,int> >", 5, 24},
      {"A<B<C<int>>>", 2, -1}, // ">>" is skipped as one operator: the list never closes
      {"A<(1>2)>", 2, 8},      // inside parentheses '>' does not count
      {"A<'>'>", 2, 6},        // nor inside a character literal
      {"A<\">\\\">\">", 2, 9}, // nor inside a string with an escaped quote
      {"A<x<<1>", 2, 7},       // a shift, not a nested list
      {"A<int", 2, -1},        // unclosed
      {"A<", 2, -1},           // start at the end
      {"A<int>", 9, -1},       // start beyond the end
  };
  for (const Case &c : cases)
    EXPECT_EQ(findEndOfTemplate(c.s, c.start), c.want) << c.s << " from " << c.start;
}

TEST(ClassRelationHelpers, RecursiveBaseAndTemplateNamesInAName)
{
  // The base's argument list is left out of the comparison, and the class may carry an outer scope
  // that the base lacks. The match has to begin at a scope boundary, so the tail of "NA" does not
  // count as "A", and neither does a name that appears only among the arguments.
  EXPECT_TRUE(isRecursiveBaseClass("A", "A<int>"));
  EXPECT_TRUE(isRecursiveBaseClass("N::A", "A<int>"));
  EXPECT_FALSE(isRecursiveBaseClass("NA", "A"));
  EXPECT_FALSE(isRecursiveBaseClass("A", "B<A>"));

  ArgumentList params;
  // The positions matter below: T is 0, U is 1 and "größe" is 2.
  for (const char *n : {"T", "U", "größe"})
  {
    auto a = std::make_unique<Argument>();
    a->type = "class";
    a->name = n;
    params.append(std::move(a));
  }
  // "T::x" is one word of the pattern, so it does not name T; bytes above 0x7f are letters
  std::unique_ptr<SDict<int>> names(
      getTemplateArgumentsInName(&params, "Base<U, T::x, TT, größe, U>"));
  EXPECT_EQ(names->find("T"), nullptr);
  ASSERT_NE(names->find("U"), nullptr);
  // The value is the parameter's position in the list, not the number of uses: U occurs twice in
  // the name and still has the value 1. The repeated use adds no second entry, so the count stays
  // at two.
  EXPECT_EQ(*names->find("U"), 1);
  ASSERT_NE(names->find("größe"), nullptr);
  EXPECT_EQ(*names->find("größe"), 2);
  EXPECT_EQ(names->count(), 2u);
  // A null parameter list still yields a dictionary, an empty one that the caller owns.
  std::unique_ptr<SDict<int>> none(getTemplateArgumentsInName(nullptr, "Base<T>"));
  EXPECT_EQ(none->count(), 0u);
}

TEST(ClassRelationHelpers, TemplateSubstitutionAndSpecializationShape)
{
  auto decl = typeParams("T");
  auto def = std::make_unique<ArgumentList>();
  auto a = std::make_unique<Argument>();
  a->type = "class U"; // written as a whole: split when it is first used
  def->append(std::move(a));
  // The two vectors run in parallel, one argument list per template level: the names in a source
  // list are replaced by the arguments at the same position in the destination list.
  std::vector<ArgumentList *> src{decl.get()}, dst{def.get()};
  EXPECT_EQ(str(substituteTemplatesInString(src, dst, "const T &")), "const U &");
  // These two checks must follow the first substitution, since that call is what splits "class U"
  // into the type "class" and the name "U" in the caller's own list.
  EXPECT_EQ(str(def->at(0)->name), "U");
  EXPECT_EQ(str(def->at(0)->type), "class");
  // Whole identifiers are replaced, so TT and T2 stay, while T changes both as an argument and
  // after the "::".
  EXPECT_EQ(str(substituteTemplatesInString(src, dst, "TT<T,T2>::T*")), "TT<U,T2>::U*");
  // bytes above 0x7f belong to the identifier
  EXPECT_EQ(str(substituteTemplatesInString(src, dst, "Tü<T>")), "Tü<U>");

  ArgumentList from, to;
  auto t = std::make_unique<Argument>();
  t->type = "T";
  t->array = "[sizeof(T)]";
  from.append(std::move(t));
  from.constSpecifier = true;
  from.trailingReturnType = "-> T";
  // The result goes to a second list. Type, array part and trailing return type are rewritten and
  // the const flag is carried over; the source list has T in each of those three texts so that a
  // skipped one would show.
  substituteTemplatesInArgList(src, dst, &from, &to);
  ASSERT_EQ(to.count(), 1u);
  EXPECT_EQ(str(to.at(0)->type), "U");
  EXPECT_EQ(str(to.at(0)->array), "[sizeof(U)]");
  EXPECT_TRUE(to.constSpecifier);
  EXPECT_EQ(str(to.trailingReturnType), "-> U");

  auto two = std::make_unique<ArgumentList>();
  two->append(std::make_unique<Argument>());
  two->append(std::make_unique<Argument>());
  // The shape is judged by the number of lists and the number of arguments in each, not by the
  // names: one argument against one is no specialization, although T and U differ.
  EXPECT_FALSE(isSpecialization(src, dst));
  EXPECT_TRUE(isSpecialization(src, {two.get()}));              // a list of another length
  EXPECT_TRUE(isSpecialization({decl.get(), decl.get()}, dst)); // a list missing
  // With no source lists there is nothing to specialize, even though a destination list is given.
  EXPECT_FALSE(isSpecialization({}, dst));
}

/** A hand model with hidden classes, and the class nodes of an entry tree. */
class ClassRelations : public ResolveTest
{
protected:
  ClassRelations()
  {
    // With auto-delete on, the dictionary owns the placeholder classes that the linking code puts
    // into it.
    Quorvex::hiddenClasses = new ClassSDict(17);
    Quorvex::hiddenClasses->setAutoDelete(true);
    // Some tests compare complete warning lines, location prefix included, so the format has to be
    // set up before the first warning.
    initWarningFormat();
  }
  // A destructor body runs before the data members are destroyed, so the map of entries is emptied
  // while the tree's nodes still exist, and the hidden classes go while the model still stands.
  // The global pointer is reset so that it does not dangle after the test.
  ~ClassRelations() override
  {
    g_classEntries.clear();
    delete Quorvex::hiddenClasses;
    Quorvex::hiddenClasses = nullptr;
  }
  /** A class node \a name under \a parent with the bases \a bases. */
  EntryNav *classNode(EntryNav *parent, const char *name, std::vector<const char *> bases = {},
                      SrcLangExt lang = SrcLangExt_Cpp)
  {
    // Bases are entered as Protected, so a Protected link in a result shows that the value came
    // from the entry, and a Public one that it was changed on the way. The file and line are the
    // ones the expected warnings begin with.
    return tree.add(parent, Entry::CLASS_SEC, name, lang, nullptr,
                    [&](Entry &e)
                    {
                      e.fileName = "/p/a.h";
                      e.startLine = 5;
                      for (const char *b : bases)
                        e.extends.emplace_back(b, Protected, Normal);
                    });
  }
  // Gives null for no list, an empty list and a list of two or more, so a non-null result also
  // proves that the base was linked exactly once.
  static const BaseClassDef *onlyBase(ClassDef *cd)
  {
    BaseClassList *bl = cd->baseClasses();
    return bl && bl->count() == 1 ? bl->first() : nullptr;
  }
  // Runs the function with stderr captured and returns what it wrote. Googletest allows one such
  // capture at a time, so the function passed in must not start its own.
  static std::string stderrOf(const std::function<void()> &f)
  {
    testing::internal::CaptureStderr();
    f();
    return testing::internal::GetCapturedStderr();
  }

  // Members are destroyed in reverse order of declaration: the tree goes first, then the model.
  HandModel model;
  EntryTree tree;
};

TEST_F(ClassRelations, CandidatesFromTheInnermostScopeOutwards)
{
  // Both N::A and a global A exist, so the base "A" written inside N has two candidates and the
  // result shows which scope is tried first.
  model.ns("N");
  ClassDef *na = model.cls("N::A");
  ClassDef *ga = model.cls("A");
  ClassDef *b = model.cls("N::B");
  ClassDef *c = model.cls("N::C");
  EntryNav *n = tree.add(nullptr, Entry::NAMESPACE_SEC, "N");
  EntryNav *bn = classNode(n, "N::B", {"A"});
  EntryNav *cn = classNode(n, "N::C", {"::A"});
  for (auto [nav, cd] : {std::pair{bn, b}, std::pair{cn, c}})
  {
    // The call gets a pointer to a copy, so whatever it does to the base leaves the entry as it
    // was.
    BaseInfo bi = nav->entry()->extends[0];
    EXPECT_TRUE(findClassRelation(nav, cd, cd, &bi, nullptr, DocumentedOnly, false));
  }
  ASSERT_NE(onlyBase(b), nullptr);
  EXPECT_EQ(onlyBase(b)->classDef, na);
  EXPECT_EQ(onlyBase(b)->prot, Protected);
  ASSERT_NE(onlyBase(c), nullptr);
  EXPECT_EQ(onlyBase(c)->classDef, ga); // "::A" skips N::A
  // A link is recorded at both ends: the base class lists the derived one too.
  ASSERT_NE(na->subClasses(), nullptr);
  EXPECT_EQ(na->subClasses()->first()->classDef, b);
}

TEST_F(ClassRelations, RecursionIsReportedOnceAndLinksNothing)
{
  ClassDef *a = model.cls("A");
  ClassDef *d = model.cls("D");
  EntryNav *an = classNode(nullptr, "A", {"A<int>"});
  EntryNav *dn = classNode(nullptr, "D", {"A"});
  std::string err = stderrOf(
      [&]
      {
        // Both passes meet the same base "A<int>", yet the warning below must appear a single
        // time. D is linked to A before the last call, because that call needs an existing
        // derivation to run into.
        findBaseClassesForClass(an, a, a, a, TemplateInstances, false);
        findBaseClassesForClass(an, a, a, a, DocumentedOnly, false);
        findBaseClassesForClass(dn, d, d, d, DocumentedOnly, false);
        // a base that derives from the class already
        BaseInfo back("D", Public, Normal);
        // The result is true although no link is made: the base was recognised and turned down,
        // not left unresolved.
        EXPECT_TRUE(findClassRelation(an, a, a, &back, nullptr, DocumentedOnly, false));
      });
  const std::string w = "/p/a.h:5: Warning: Detected potential recursive class relation between "
                        "class A and base class A<int>!\n";
  // Equal first and last positions mean at most one occurrence, but they are also equal when the
  // text is absent. The next check rules that case out.
  EXPECT_EQ(err.find(w), err.rfind(w)) << err;
  EXPECT_NE(err.find(w), std::string::npos) << err;
  EXPECT_NE(err.find("/p/a.h:5: Warning: Detected potential recursive class relation between "
                     "class A and base class D!"),
            std::string::npos)
      << err;
  // A class without bases may have no list at all or an empty one; both count as zero here.
  EXPECT_EQ(a->baseClasses() ? a->baseClasses()->count() : 0u, 0u);
  ASSERT_NE(onlyBase(d), nullptr);
  EXPECT_EQ(onlyBase(d)->classDef, a);
}

TEST_F(ClassRelations, PlaceholderBases)
{
  ClassDef *p = model.cls("P");
  p->setTemplateArguments(typeParams("T").get());
  // None of the four names has a class in the model, so each link needs a class made for it: a
  // template parameter, a protocol, a name with an unknown scope and a plain unknown name.
  EntryNav *pn = classNode(nullptr, "P", {"T", "Proto-p", "X::Y", "Z"}, SrcLangExt_ObjC);
  findBaseClassesForClass(pn, p, p, p, DocumentedOnly, false);

  BaseClassList *bl = p->baseClasses();
  ASSERT_NE(bl, nullptr);
  ASSERT_EQ(bl->count(), 4u);
  // a template parameter is a hidden class, not one of the class list
  ClassDef *t = Quorvex::hiddenClasses->find("T");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(Quorvex::classSDict->find("T"), nullptr);
  // a protocol keeps its "-p" name and is listed as <Proto>
  ClassDef *proto = Quorvex::classSDict->find("Proto-p");
  ASSERT_NE(proto, nullptr);
  EXPECT_EQ(proto->compoundType(), ClassDef::Protocol);
  bool listedAsProtocol = false;
  // The link is looked up by its class, not by its position. If no link leads to the protocol, the
  // flag stays false and the check after the loop fails.
  for (BaseClassDef *bcd : *bl)
    if (bcd->classDef == proto) listedAsProtocol = str(bcd->usedName) == "<Proto>";
  EXPECT_TRUE(listedAsProtocol);
  ClassDef *xy = Quorvex::classSDict->find("X::Y");
  ASSERT_NE(xy, nullptr);
  EXPECT_TRUE(xy->isArtificial()); // nobody declared X
  EXPECT_EQ(xy->getOuterScope(), Quorvex::globalScope);
  ClassDef *z = Quorvex::classSDict->find("Z");
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(z->getLanguage(), SrcLangExt_ObjC);
  // HIDE_UNDOC_RELATIONS (on by default) makes the second try's placeholders artificial
  EXPECT_TRUE(z->isArtificial());
  EXPECT_EQ(z->subClasses()->first()->classDef, p);
}

TEST_F(ClassRelations, ATemplateListInsideABaseNameStaysWhereItIsWritten)
{
  model.ns("internal");
  ClassDef *baseOf = model.cls("internal::base_of");
  baseOf->setTemplateArguments(typeParams("T").get());
  ClassDef *p = model.cls("P");
  p->setTemplateArguments(typeParams("D").get());
  // The same argument list is written twice, once followed by "::type" and once at the end of the
  // name. Only the second form may link to the template itself.
  EntryNav *pn = classNode(nullptr, "P", {"internal::base_of<D>::type", "internal::base_of<D>"});
  findBaseClassesForClass(pn, p, p, p, DocumentedOnly, false);

  BaseClassList *bl = p->baseClasses();
  ASSERT_NE(bl, nullptr);
  ASSERT_EQ(bl->count(), 2u);
  // the member type of an instance: a placeholder named as written, with no page of its own
  EXPECT_EQ(Quorvex::classSDict->find("internal::base_of::type"), nullptr);
  const BaseClassDef *type = bl->at(0);
  // The arguments stay inside the displayed name, with their blanks normalised, and so the link
  // has no separate specifiers. For the other base they move out of the name and into the
  // specifiers as "< D >".
  EXPECT_EQ(str(type->classDef->displayName()), "internal::base_of< D >::type");
  EXPECT_EQ(str(type->templSpecifiers), "");
  EXPECT_TRUE(type->classDef->isArtificial());
  // a list that ends the name is still the template's arguments
  const BaseClassDef *tmpl = bl->at(1);
  EXPECT_EQ(tmpl->classDef, baseOf);
  EXPECT_EQ(str(tmpl->templSpecifiers), "< D >");
}

TEST_F(ClassRelations, PlaceholdersAreListedWithoutHideUndocRelations)
{
  // Options are global to the program, so the test puts the default back at its end for the tests
  // that run after it.
  Config_getBool("HIDE_UNDOC_RELATIONS") = false;
  ClassDef *a = model.cls("A");
  EntryNav *an = classNode(nullptr, "A", {"Z"});
  findBaseClassesForClass(an, a, a, a, DocumentedOnly, false);
  ClassDef *z = Quorvex::classSDict->find("Z");
  ASSERT_NE(z, nullptr);
  EXPECT_FALSE(z->isArtificial());
  Config_getBool("HIDE_UNDOC_RELATIONS") = true;
}

TEST_F(ClassRelations, SipMakesEveryBasePublic)
{
  Config_getBool("SIP_SUPPORT") = true;
  ClassDef *a = model.cls("A");
  ClassDef *b = model.cls("B");
  EntryNav *bn = classNode(nullptr, "B", {"A"});
  findBaseClassesForClass(bn, b, b, b, DocumentedOnly, false);
  ASSERT_NE(onlyBase(b), nullptr);
  EXPECT_EQ(onlyBase(b)->classDef, a);
  // The entry says Protected, so Public here can only come from the option.
  EXPECT_EQ(onlyBase(b)->prot, Public);
  Config_getBool("SIP_SUPPORT") = false;
}

TEST_F(ClassRelations, InstancesAreMadeOncePerArgumentText)
{
  ClassDef *v = model.cls("V");
  v->setTemplateArguments(typeParams("T").get());
  ClassDef *i = model.cls("I");
  ClassDef *j = model.cls("J");
  EntryNav *vn = classNode(nullptr, "V");
  EntryNav *in = classNode(nullptr, "I", {"V<int>"});
  EntryNav *jn = classNode(nullptr, "J", {"V< int >", "V<T>"});
  // Fills the map from class names to entry nodes. It runs before the instance pass, once all the
  // class nodes are in the tree.
  findClassEntries(tree.root());
  EXPECT_EQ(g_classEntries.find("V"), vn);
  findBaseClassesForClass(in, i, i, i, TemplateInstances, false);
  findBaseClassesForClass(jn, j, j, j, TemplateInstances, false);
  ASSERT_NE(v->getTemplateInstances(), nullptr);
  EXPECT_EQ(v->getTemplateInstances()->count(), 1u); // V<T> is the template itself
  ClassDef *inst = Quorvex::classSDict->find("V< int >");
  ASSERT_NE(inst, nullptr);
  EXPECT_EQ(inst->templateMaster(), v);

  // The first pass made the instance and this one links to it. A count of one also shows that the
  // two passes together do not add the base twice.
  findBaseClassesForClass(in, i, i, i, DocumentedOnly, false);
  ASSERT_NE(onlyBase(i), nullptr);
  EXPECT_EQ(onlyBase(i)->classDef, inst);
}

TEST_F(ClassRelations, AJavaGenericBaseIsTheGenericClassItself)
{
  // Java has no specialisations: I extends V<String> derives from V, no instance is made
  ClassDef *v = model.cls("V");
  v->setTemplateArguments(typeParams("T").get());
  v->setLanguage(SrcLangExt_Java);
  ClassDef *i = model.cls("I");
  i->setLanguage(SrcLangExt_Java);
  classNode(nullptr, "V", {}, SrcLangExt_Java);
  EntryNav *in = classNode(nullptr, "I", {"V<String>"}, SrcLangExt_Java);
  findClassEntries(tree.root());
  findBaseClassesForClass(in, i, i, i, TemplateInstances, false);
  EXPECT_EQ(v->getTemplateInstances(), nullptr);
  findBaseClassesForClass(in, i, i, i, DocumentedOnly, false);
  ASSERT_NE(onlyBase(i), nullptr);
  EXPECT_EQ(onlyBase(i)->classDef, v);
  // The arguments are not lost: they are kept on the link as text, while the link itself leads to
  // the generic class.
  EXPECT_EQ(str(onlyBase(i)->templSpecifiers), "< String >");
}

TEST_F(ClassRelations, IdlServiceMembersAndBases)
{
  ClassDef *svc = model.cls("Svc", ClassDef::Service);
  ClassDef *xfoo = model.cls("XFoo", ClassDef::Interface);
  ClassDef *c = model.cls("C");
  EntryNav *sn = classNode(nullptr, "Svc", {}, SrcLangExt_IDL);
  // Adds one line of a service body: the type is the keyword, the name is what it refers to, and
  // the location is the one the warning is checked against.
  auto line = [&](EntryNav *parent, int section, const char *type, const char *name,
                  SrcLangExt lang, bool optional = false)
  {
    return tree.add(parent, section, name, lang, nullptr,
                    [&](Entry &e)
                    {
                      e.type = type;
                      e.fileName = "/p/s.idl";
                      e.startLine = 7;
                      if (optional) e.spec |= Entry::Optional;
                    });
  };
  EntryNav *exported = line(sn, Entry::EXPORTED_INTERFACE_SEC, "interface", "XFoo", SrcLangExt_IDL);
  line(sn, Entry::INCLUDED_SERVICE_SEC, "service", "Other", SrcLangExt_IDL, true);
  // A name that is blank gives a warning and no member. The captured output is compared as a
  // whole, so the other lines must not warn.
  line(sn, Entry::EXPORTED_INTERFACE_SEC, "interface", " ", SrcLangExt_IDL);
  // such lines in a C++ file are never looked at
  line(classNode(nullptr, "C"), Entry::EXPORTED_INTERFACE_SEC, "interface", "XFoo", SrcLangExt_Cpp);
  std::string err = stderrOf([&] { buildInterfaceAndServiceList(tree.root()); });
  EXPECT_EQ(err, "/p/s.idl:7: Warning: Illegal member name found.\n");

  MemberName *mn = Quorvex::memberNameSDict->find("XFoo");
  ASSERT_NE(mn, nullptr);
  ASSERT_EQ(mn->count(), 1u);
  EXPECT_EQ(mn->at(0)->getClassDef(), svc);
  EXPECT_EQ(mn->at(0)->memberType(), MemberType_Interface);
  EXPECT_EQ(str(mn->at(0)->definition()), "interface XFoo");
  // The section of a handled entry is cleared, so a later pass that selects entries by section
  // does not take it up again.
  EXPECT_EQ(exported->section(), Entry::EMPTY_SEC);
  ASSERT_NE(Quorvex::memberNameSDict->find("Other"), nullptr);
  EXPECT_EQ(Quorvex::memberNameSDict->find("Other")->at(0)->memberType(), MemberType_Service);

  BaseClassList *bl = svc->baseClasses();
  ASSERT_NE(bl, nullptr);
  ASSERT_EQ(bl->count(), 2u);
  // The order of the bases is left open. XFoo is linked Public to the class the model already has;
  // the optional service gets a Protected link.
  for (BaseClassDef *bcd : *bl)
  {
    if (bcd->classDef == xfoo)
      EXPECT_EQ(bcd->prot, Public);
    else
    {
      EXPECT_EQ(str(bcd->classDef->name()), "Other"); // a placeholder for the unknown one
      EXPECT_EQ(bcd->prot, Protected);
    }
  }
  EXPECT_EQ(c->baseClasses() ? c->baseClasses()->count() : 0u, 0u);
}

TEST_F(ClassRelations, FlushesKeepWhatNewInstancesCannotChange)
{
  ClassDef *a = model.cls("A");
  ClassDef *v = model.cls("V");
  v->setTemplateArguments(typeParams("T").get());
  MemberDef *td = model.typedefOf(model.global(), "V<int>", "VI");
  MemberDef *plain = model.typedefOf(model.global(), "A", "AT");
  td->cacheTypedefVal(v, "<int>", "V<int>");
  plain->cacheTypedefVal(a, "", "A");
  QCache<LookupInfo> &cache = model.cache();
  // The three entries stand for the possible outcomes of a lookup: a class, a typedef without a
  // class, and nothing found.
  cache.insert("found", std::make_unique<LookupInfo>(a, nullptr, "", ""));
  cache.insert("typedef", std::make_unique<LookupInfo>(nullptr, plain, "", ""));
  cache.insert("failed", std::make_unique<LookupInfo>());

  flushCachedTemplateRelations();
  // The first flush drops the entry that holds a class. The failed one must survive it, otherwise
  // its absence after the second flush would prove nothing.
  EXPECT_EQ(cache.find("found"), nullptr);
  EXPECT_NE(cache.find("typedef"), nullptr);
  EXPECT_NE(cache.find("failed"), nullptr);
  EXPECT_FALSE(td->isTypedefValCached()); // it named a template
  EXPECT_TRUE(plain->isTypedefValCached());

  flushUnresolvedRelations();
  EXPECT_NE(cache.find("typedef"), nullptr);
  EXPECT_EQ(cache.find("failed"), nullptr);
}

/** A variable \a name of type \a type in \a cd. */
MemberDef *variable(ClassDef *cd, const char *type, const char *name)
{
  auto *md = new MemberDef("/p/a.h", 3, 1, type, name, "", nullptr, Public, Normal, false, Member,
                           MemberType_Variable, nullptr, nullptr);
  md->setMemberClass(cd);
  cd->insertMember(md);
  // Members that share a name share one MemberName list, so a new list is filed only for the first
  // of them and later ones are appended to it.
  MemberName *mn = Quorvex::memberNameSDict->find(name);
  if (mn == nullptr)
  {
    mn = new MemberName(name);
    Quorvex::memberNameSDict->append(name, mn);
  }
  mn->append(md);
  return md;
}

TEST_F(ClassRelations, UsedClassesOfVariables)
{
  ClassDef *list = model.cls("List");
  list->setTemplateArguments(typeParams("E").get());
  ClassDef *item = model.cls("Item");
  ClassDef *c = model.cls("C");
  ClassDef *box = model.cls("Box");
  box->setTemplateArguments(typeParams("T").get());
  // The three variables cover a template instance, a type without a class, and the template
  // parameter of the owning class.
  variable(c, "List<Item>", "items");
  variable(c, "Unknown *", "u");
  variable(box, "T", "value");
  classNode(nullptr, "List");
  EntryNav *cn = classNode(nullptr, "C");
  EntryNav *bn = classNode(nullptr, "Box");
  // As for base classes, the map of class entries is filled before the search, which has to make
  // an instance of List for "List<Item>".
  findClassEntries(tree.root());
  findUsedClassesForClass(cn, c, c, c, true);
  findUsedClassesForClass(bn, box, box, box, true);

  ClassDef *inst = Quorvex::classSDict->find("List< Item >");
  ASSERT_NE(inst, nullptr);
  UsesClassDict *used = c->usedImplementationClasses();
  ASSERT_NE(used, nullptr);
  EXPECT_NE(used->find(inst->name()), nullptr);
  EXPECT_EQ(used->find(item->name()), nullptr); // the scan stops at the first class
  // HIDE_UNDOC_RELATIONS (on by default): no placeholder for the unknown type
  EXPECT_EQ(Quorvex::hiddenClasses->find("Unknown *"), nullptr);
  // One entry in all: neither Item nor the unknown type was added beside the instance.
  EXPECT_EQ(used->count(), 1u);

  ClassDef *t = Quorvex::hiddenClasses->find("T");
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->isTemplateArgument());
  EXPECT_TRUE(t->isUsedOnly());
  ASSERT_NE(box->usedImplementationClasses(), nullptr);
  EXPECT_NE(box->usedImplementationClasses()->find("T"), nullptr);
}

TEST_F(ClassRelations, UnknownUsedTypesBecomeHiddenPlaceholders)
{
  Config_getBool("HIDE_UNDOC_RELATIONS") = false;
  ClassDef *c = model.cls("C");
  variable(c, "Unknown", "u");
  EntryNav *cn = classNode(nullptr, "C");
  findUsedClassesForClass(cn, c, c, c, false);
  ClassDef *u = Quorvex::hiddenClasses->find("Unknown");
  ASSERT_NE(u, nullptr);
  EXPECT_TRUE(u->isUsedOnly());
  EXPECT_FALSE(u->isArtificial());
  // The placeholder is kept apart from the regular classes: the hidden dictionary has it, the
  // class list does not.
  EXPECT_EQ(Quorvex::classSDict->find("Unknown"), nullptr);
  ASSERT_NE(c->usedImplementationClasses(), nullptr);
  EXPECT_NE(c->usedImplementationClasses()->find("Unknown"), nullptr);
  Config_getBool("HIDE_UNDOC_RELATIONS") = true;
}

TEST_F(ClassRelations, TagLessFieldsPointToTheirOwnInstances)
{
  // struct Outer { struct { struct { int d; } deep; } mid; };
  ClassDef *outer = model.cls("Outer", ClassDef::Struct);
  ClassDef *anon = model.cls("Outer::@0", ClassDef::Struct);
  ClassDef *inner = model.cls("Outer::@0::@1", ClassDef::Struct);
  anon->setDocumentation("The middle.", "/p/a.h", 3);
  // The type of each field spells out the full name of its anonymous class, and the same name is
  // given to a class in the model, which ties the field to the class.
  variable(outer, "struct Outer::@0", "mid");
  variable(anon, "struct Outer::@0::@1", "deep");
  variable(inner, "int", "d");
  findTagLessClasses();

  // An instance is named after the owner's name, a dot and the field. The rule repeats for nested
  // fields, with the instance as the new owner: "Outer" gives "Outer.mid", and that gives
  // "Outer.mid.deep".
  ClassDef *mid = Quorvex::classSDict->find("Outer.mid");
  ClassDef *deep = Quorvex::classSDict->find("Outer.mid.deep");
  ASSERT_NE(mid, nullptr);
  ASSERT_NE(deep, nullptr);
  EXPECT_EQ(str(mid->documentation()), "The middle.");
  // The dots do not make a scope: the instance sits directly in the global scope.
  EXPECT_EQ(mid->getOuterScope(), Quorvex::globalScope);
  MemberDef *outerMid = outer->getMemberList(MemberListType_pubAttribs)->at(0);
  EXPECT_EQ(outerMid->accessorClass(), mid);
  // The type shown for the field has the anonymous name replaced by that of the instance.
  EXPECT_STREQ(outerMid->getAccessorType(), "struct Outer.mid");
  // the copy of "deep" in Outer.mid shows Outer.mid.deep, not the anonymous class
  ASSERT_NE(mid->getMemberList(MemberListType_pubAttribs), nullptr);
  MemberDef *midDeep = mid->getMemberList(MemberListType_pubAttribs)->at(0);
  EXPECT_EQ(str(midDeep->name()), "deep");
  EXPECT_EQ(midDeep->accessorClass(), deep);
  ASSERT_NE(deep->getMemberList(MemberListType_pubAttribs), nullptr);
  EXPECT_EQ(str(deep->getMemberList(MemberListType_pubAttribs)->at(0)->name()), "d");
  ASSERT_NE(outer->getTaggedInnerClasses(), nullptr);
  // Only the direct field counts here; the instance for "deep" belongs to "Outer.mid".
  EXPECT_EQ(outer->getTaggedInnerClasses()->count(), 1u);
  // This comes last because the checks above still read the members copied into the instances.
  releaseImportedMembers();
}

} // namespace

TEST_F(ClassRelations, ATypeDerivingFromItsGenericNamesake)
{
  // in C# and Java "S" and "S<T>" are two types; in C++ the base names the class itself. A
  // C# generic is its own class; Java's would be the class "S" in another package.
  const struct
  {
    SrcLangExt lang;
    const char *name, *generic, *base;
    // The first flag says whether the recursion warning is expected, the second whether the one
    // base must be the generic class. Java has both false: no warning may appear, and the link is
    // not checked.
    bool recursive, linksGeneric;
  } cases[] = {{SrcLangExt_CSharp, "S", "S<T>", "S<object>", false, true},
               {SrcLangExt_Java, "J", "J<T>", "J<Object>", false, false},
               {SrcLangExt_Cpp, "C", "C<T>", "C<int>", true, false}};
  // The dictionary must exist before the loop files the generic classes in it, and it stays until
  // the last row has been linked.
  Quorvex::genericsDict = new GenericsSDict;
  for (const auto &c : cases)
  {
    SCOPED_TRACE(c.name);
    ClassDef *generic = model.cls(c.generic);
    generic->setLanguage(c.lang);
    // Filed under the declared form, such as "S<T>", while the base is written "S<object>": in C#
    // the link has to be found although the argument texts differ.
    Quorvex::genericsDict->insert(c.generic, generic);
    ClassDef *plain = model.cls(c.name);
    plain->setLanguage(c.lang);
    EntryNav *sn = tree.add(nullptr, Entry::CLASS_SEC, c.name, c.lang, nullptr,
                            [&](Entry &e)
                            {
                              e.fileName = "/p/a.cs";
                              e.startLine = 3;
                              e.extends.emplace_back(c.base, Public, Normal);
                            });
    std::string err =
        stderrOf([&] { findBaseClassesForClass(sn, plain, plain, plain, DocumentedOnly, false); });
    // Compares two truth values, so a missing warning fails the C++ row just as an unwanted one
    // fails the others.
    EXPECT_EQ(err.find("recursive") != std::string::npos, c.recursive) << err;
    if (c.linksGeneric)
    {
      ASSERT_NE(onlyBase(plain), nullptr);
      EXPECT_EQ(onlyBase(plain)->classDef, generic);
    }
  }
  delete Quorvex::genericsDict;
  // The pointer is global, so it is reset after the delete to keep later tests from reaching the
  // freed dictionary.
  Quorvex::genericsDict = nullptr;
}
