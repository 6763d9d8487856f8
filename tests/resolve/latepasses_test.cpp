// The passes that finish the member model: reimplementation links, inherited documentation,
// categories, source-line records and member groups.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "membergroup.h"
#include "memberlist.h"
#include "passes.h"
#include "resolve/modelfixture.h"
#include "util.h"

namespace
{

class LatePasses : public ResolveTest
{
protected:
  /** A method \a name of \a cd taking one argument of each of \a types (or a member of
   *  another \a kind, which takes none). */
  MemberDef *method(ClassDef *cd, const char *name, std::initializer_list<const char *> types,
                    Specifier virt = Normal, MemberType kind = MemberType_Function)
  {
    ArgumentList al;
    for (const char *t : types)
    {
      auto a = std::make_unique<Argument>();
      a->type = t;
      a->name = "x";
      al.append(std::move(a));
    }
    auto *md = new MemberDef("f.h", 1, 1, "void", name, "", nullptr, Public, virt, false, Member,
                             kind, nullptr, kind == MemberType_Function ? &al : nullptr);
    md->setMemberClass(cd);
    MemberName *mn = Quorvex::memberNameSDict->find(name);
    if (mn == nullptr)
    {
      mn = new MemberName(name);
      Quorvex::memberNameSDict->append(name, mn);
    }
    mn->append(md);
    return md;
  }
  static std::vector<MemberDef *> sorted(std::vector<MemberDef *> v)
  {
    std::sort(v.begin(), v.end());
    return v;
  }
  static void derive(ClassDef *derived, ClassDef *base)
  {
    derived->insertBaseClass(base, base->name(), Public, Normal);
    base->insertSubClass(derived, Public, Normal);
  }
  /** The members that reimplement \a md, as a set. */
  static std::vector<MemberDef *> reimplementers(const MemberDef *md)
  {
    std::vector<MemberDef *> v;
    if (md->reimplementedBy())
      for (MemberDef *r : *md->reimplementedBy())
        v.push_back(r);
    return sorted(v);
  }

  HandModel model;
};

using MemberDefs = std::vector<MemberDef *>;

TEST_F(LatePasses, AMethodReimplementsTheNearestVirtualBase)
{
  // C : B : A, each with a virtual f(int); A's f comes first in the list, so the nearer B::f
  // must take over; an overload and an unrelated class stay apart
  ClassDef *a = model.cls("A"), *b = model.cls("B"), *c = model.cls("C"), *u = model.cls("U");
  derive(b, a);
  derive(c, b);
  MemberDef *af = method(a, "f", {"int"}, Virtual);
  MemberDef *cf = method(c, "f", {"int"});
  MemberDef *cfd = method(c, "f", {"double"});
  MemberDef *bf = method(b, "f", {"int"}, Virtual);
  MemberDef *uf = method(u, "f", {"int"}, Virtual);
  computeMemberRelations();
  EXPECT_EQ(cf->reimplements(), bf);
  EXPECT_EQ(bf->reimplements(), af);
  EXPECT_EQ(af->reimplements(), nullptr);
  EXPECT_EQ(cfd->reimplements(), nullptr);
  EXPECT_EQ(uf->reimplements(), nullptr);
  EXPECT_EQ(reimplementers(af), sorted({cf, bf}));
  EXPECT_EQ(reimplementers(bf), (MemberDefs{cf}));
  EXPECT_TRUE(reimplementers(uf).empty());
}

TEST_F(LatePasses, APlainBaseMemberIsReimplementedOnlyInAnInterfaceOrProtocol)
{
  struct Case
  {
    ClassDef::CompoundType baseKind;
    Specifier virt;
    bool reimplemented;
    bool java = false; // every Java method but a static or private one is virtual
    Protection prot = Public;
  };
  const std::vector<Case> cases = {
      {ClassDef::Class, Normal, false},    {ClassDef::Struct, Normal, false},
      {ClassDef::Interface, Normal, true}, {ClassDef::Protocol, Normal, true},
      {ClassDef::Class, Pure, true},       {ClassDef::Class, Normal, true, true},
      {ClassDef::Class, Normal, true, true, Protected},
      {ClassDef::Class, Normal, false, true, Private},
  };
  int n = 0;
  for (const Case &c : cases)
  {
    // each case with classes and a member name of its own
    std::string tag = std::to_string(n++);
    ClassDef *base = model.cls(("Base" + tag).c_str(), c.baseKind);
    ClassDef *derived = model.cls(("Derived" + tag).c_str());
    derive(derived, base);
    std::string name = "g" + tag;
    MemberDef *bmd = method(base, name.c_str(), {"int"}, c.virt);
    MemberDef *md = method(derived, name.c_str(), {"int"});
    bmd->setProtection(c.prot);
    if (c.java)
      for (MemberDef *m : {bmd, md})
        m->setLanguage(SrcLangExt_Java);
    computeMemberRelations();
    EXPECT_EQ(md->reimplements() == bmd, c.reimplemented) << base->compoundTypeString();
    EXPECT_EQ(reimplementers(bmd).size(), c.reimplemented ? 1u : 0u);
  }
}

TEST_F(LatePasses, APythonMethodOverridesTheBasesOfItsNameWhateverItsParameters)
{
  // Python marks nothing virtual, and an override may change the parameters; a private name is
  // mangled with its class, so the subclass's is another attribute
  const struct
  {
    const char *name;
    std::vector<const char *> baseTypes, types;
    bool reimplemented;
  } cases[] = {
      {"run", {"int"}, {"int"}, true},
      {"__init__", {"int"}, {"int", "str"}, true},
      {"_helper", {}, {"int"}, true},
      {"__secret", {"int"}, {"int"}, false},
  };
  int n = 0;
  for (const auto &c : cases)
  {
    std::string tag = std::to_string(n++);
    ClassDef *base = model.cls(("PyBase" + tag).c_str());
    ClassDef *derived = model.cls(("PyDerived" + tag).c_str());
    derive(derived, base);
    auto make = [&](ClassDef *cd, const std::vector<const char *> &types)
    {
      MemberDef *md = method(cd, c.name, {});
      for (const char *t : types)
      {
        auto a = std::make_unique<Argument>();
        a->type = t;
        md->argumentList()->append(std::move(a));
      }
      md->setLanguage(SrcLangExt_Python);
      return md;
    };
    MemberDef *bmd = make(base, c.baseTypes);
    MemberDef *md = make(derived, c.types);
    computeMemberRelations();
    EXPECT_EQ(md->reimplements() == bmd, c.reimplemented) << c.name;
    EXPECT_EQ(reimplementers(bmd), c.reimplemented ? MemberDefs{md} : MemberDefs{}) << c.name;
    // the inherited section leaves out what the subclass replaces
    EXPECT_EQ(bmd->isReimplementedBy(derived), c.reimplemented) << c.name;
  }
}

// Whether a base member is reimplemented in a class, asked of a member reimplemented in a few
// classes and in many (a visitor's accept): the same answers either way, through classes
// derived further, and where a circle of bases is reached.
TEST_F(LatePasses, ReimplementedInAClassOrInOneOfItsBases)
{
  for (int overriders : {3, 12})
  {
    SCOPED_TRACE(overriders);
    std::string tag = std::to_string(overriders);
    auto name = [&](const char *n) { return std::string(n) + tag; };
    ClassDef *base = model.cls(name("VBase").c_str());
    MemberDef *bmd = method(base, "accept", {"int"}, Virtual);
    std::vector<ClassDef *> ds;
    for (int i = 0; i < overriders; i++)
    {
      ClassDef *d = model.cls((name("VD") + "_" + std::to_string(i)).c_str());
      derive(d, base);
      method(d, "accept", {"int"});
      ds.push_back(d);
    }
    ClassDef *below = model.cls(name("VBelow").c_str()); // derives from a reimplementer
    derive(below, ds[1]);
    ClassDef *beside = model.cls(name("VBeside").c_str()); // from the base alone
    derive(beside, base);
    ClassDef *under = model.cls(name("VUnder").c_str());
    derive(under, beside);
    // a circle of bases beside a reimplementer, which a relation pass would have refused
    ClassDef *c1 = model.cls(name("VC1").c_str()), *c2 = model.cls(name("VC2").c_str());
    derive(c1, c2);
    derive(c2, c1);
    derive(c2, ds[0]);
    computeMemberRelations();
    ASSERT_EQ(reimplementers(bmd).size(), (size_t)overriders);
    EXPECT_TRUE(bmd->isReimplementedBy(ds[0]));
    EXPECT_TRUE(bmd->isReimplementedBy(ds.back()));
    EXPECT_TRUE(bmd->isReimplementedBy(below));
    EXPECT_FALSE(bmd->isReimplementedBy(base));
    EXPECT_FALSE(bmd->isReimplementedBy(beside));
    EXPECT_FALSE(bmd->isReimplementedBy(under));
    testing::internal::CaptureStderr();
    EXPECT_TRUE(bmd->isReimplementedBy(c1));
    testing::internal::GetCapturedStderr();
    // a reimplementer added later counts
    derive(beside, ds[2]);
    bmd->insertReimplementedBy(method(beside, "accept", {"int"}));
    EXPECT_TRUE(bmd->isReimplementedBy(under));
  }
}

TEST_F(LatePasses, APythonOverrideInheritsTheDocsButKeepsItsOwnParameterNames)
{
  // base: f(self, text), g(text), h(self, **kwargs), all documented; the subclass renames,
  // adds or drops parameters, and its later undocumented k inherits like the others
  ClassDef *base = model.cls("PyDocBase"), *derived = model.cls("PyDocDerived");
  derive(derived, base);
  auto make = [&](ClassDef *cd, const char *name, std::initializer_list<const char *> names)
  {
    MemberDef *md = method(cd, name, {});
    for (const char *n : names)
    {
      auto a = std::make_unique<Argument>();
      a->name = n;
      md->argumentList()->append(std::move(a));
    }
    md->setDeclArgumentList(md->argumentList()->deepCopy());
    md->setLanguage(SrcLangExt_Python);
    return md;
  };
  const struct
  {
    const char *name;
    std::initializer_list<const char *> baseNames, names;
  } cases[] = {
      {"f", {"self", "text"}, {"self", "data"}},
      {"g", {"text"}, {"self", "text"}},
      {"h", {"self", "**kwargs"}, {"self", "**stack", "extra"}},
      {"k", {"self", "a", "b"}, {"self"}},
  };
  for (const auto &c : cases)
  {
    MemberDef *bmd = make(base, c.name, c.baseNames);
    bmd->setDocumentation((std::string("Doc of ") + c.name + ".").c_str(), "b.py", 2);
    make(derived, c.name, c.names);
  }
  computeMemberRelations();
  inheritDocumentation();
  for (const auto &c : cases)
  {
    MemberDef *md = nullptr;
    for (MemberDef *m : *Quorvex::memberNameSDict->find(c.name))
      if (m->getClassDef() == derived) md = m;
    ASSERT_NE(md, nullptr) << c.name;
    EXPECT_EQ(str(md->documentation()), std::string("Doc of ") + c.name + ".");
    std::vector<std::string> expected(c.names.begin(), c.names.end());
    for (const ArgumentList *al : {md->argumentList(), md->declArgumentList()})
    {
      std::vector<std::string> got;
      for (const auto &a : *al)
        got.push_back(str(a->name));
      EXPECT_EQ(got, expected) << c.name;
    }
  }
}

TEST_F(LatePasses, UndocumentedMembersInheritFromTheNearestDocumentedOne)
{
  ClassDef *a = model.cls("A"), *b = model.cls("B"), *c = model.cls("C"), *d = model.cls("D");
  derive(b, a);
  derive(c, b);
  derive(d, c);
  // C::f comes before B::f: it must pass the still undocumented B::f on its way up
  MemberDef *af = method(a, "f", {"int"}, Virtual);
  MemberDef *cf = method(c, "f", {"int"});
  MemberDef *bf = method(b, "f", {"int"});
  MemberDef *df = method(d, "f", {"int"});
  af->setDocumentation("From A.", "a.h", 3);
  af->setBriefDescription("Brief A.", "a.h", 2);
  af->setInbodyDocumentation("Inside A.", "a.cpp", 9);
  af->argumentList()->at(0)->name = "count";
  df->setBriefDescription("Only a brief.", "d.h", 5);
  computeMemberRelations();
  inheritDocumentation();
  for (MemberDef *md : {bf, cf})
  {
    EXPECT_EQ(md->inheritsDocsFrom(), af) << md->qualifiedName();
    EXPECT_EQ(str(md->documentation()), "From A.");
    EXPECT_EQ(str(md->docFile()), "a.h");
    EXPECT_EQ(str(md->briefDescription()), "Brief A.");
    EXPECT_EQ(str(md->inbodyDocumentation()), "Inside A.");
    EXPECT_EQ(str(md->argumentList()->at(0)->name), "count");
  }
  // a member with only a brief description keeps what it has
  EXPECT_EQ(df->inheritsDocsFrom(), nullptr);
  EXPECT_EQ(str(df->documentation()), "");
  EXPECT_EQ(str(df->briefDescription()), "Only a brief.");
}

// A Java class that fills in its base's type parameters overrides the base's method with the
// arguments put in their places ("class T implements V<String, Integer>"), through a generic
// class between them too; a raw base is read with its parameters erased. The override inherits
// the base's documentation.
TEST_F(LatePasses, AJavaOverrideMatchesWithTheTypeArgumentsItsClassGives)
{
  auto javaParams = [](std::initializer_list<std::pair<const char *, const char *>> params)
  {
    ArgumentList al;
    for (auto [type, name] : params)
    {
      auto a = std::make_unique<Argument>();
      a->type = type;
      a->name = name;
      al.append(std::move(a));
    }
    return al.deepCopy();
  };
  auto javaMethod = [&](ClassDef *cd, const char *name, std::initializer_list<const char *> types)
  {
    MemberDef *md = method(cd, name, types);
    md->setLanguage(SrcLangExt_Java);
    return md;
  };
  auto extend = [](ClassDef *derived, ClassDef *base, const char *spec)
  {
    derived->insertBaseClass(base, (str(base->name()) + spec).c_str(), Public, Normal, spec);
    base->insertSubClass(derived, Public, Normal);
  };
  ClassDef *v = model.cls("V", ClassDef::Interface);
  v->setTemplateArguments(javaParams({{"R", ""}, {"P", ""}}).get());
  ClassDef *n = model.cls("N", ClassDef::Interface);
  n->setTemplateArguments(javaParams({{"T extends", "Number"}}).get());
  ClassDef *typed = model.cls("Typed"), *mid = model.cls("Mid"), *midUser = model.cls("MidUser");
  ClassDef *raw = model.cls("Raw"), *other = model.cls("Other"), *bounded = model.cls("Bounded");
  mid->setTemplateArguments(javaParams({{"X", ""}}).get());
  extend(typed, v, "<String, Integer>");
  extend(mid, v, "<X, List<X>>");
  extend(midUser, mid, "<Long>");
  extend(raw, v, "");
  extend(other, v, "<String, Integer>");
  extend(bounded, n, "");
  for (ClassDef *cd : {typed, mid, midUser, raw, other, bounded})
    cd->setLanguage(SrcLangExt_Java);
  MemberDef *visit = javaMethod(v, "visit", {"R", "P"});
  visit->setDocumentation("Visits a thing.", "V.java", 3);
  MemberDef *typedVisit = javaMethod(typed, "visit", {"String", "Integer"});
  MemberDef *midUserVisit = javaMethod(midUser, "visit", {"Long", "List<Long>"});
  MemberDef *rawVisit = javaMethod(raw, "visit", {"Object", "Object"});
  MemberDef *otherVisit = javaMethod(other, "visit", {"Integer", "String"}); // an overload
  MemberDef *take = javaMethod(n, "take", {"T"});
  MemberDef *boundedTake = javaMethod(bounded, "take", {"Number"});
  computeMemberRelations();
  inheritDocumentation();
  EXPECT_EQ(typedVisit->reimplements(), visit);
  EXPECT_EQ(midUserVisit->reimplements(), visit);
  EXPECT_EQ(rawVisit->reimplements(), visit);
  EXPECT_EQ(otherVisit->reimplements(), nullptr);
  EXPECT_EQ(boundedTake->reimplements(), take);
  EXPECT_EQ(reimplementers(visit), sorted({typedVisit, midUserVisit, rawVisit}));
  EXPECT_EQ(str(typedVisit->documentation()), "Visits a thing.");
  EXPECT_EQ(str(otherVisit->documentation()), "");
}

TEST_F(LatePasses, ACyclicReimplementsChainEndsTheSearch)
{
  // relations read from tag files may form a cycle: nothing is found and the pass ends
  ClassDef *a = model.cls("A"), *b = model.cls("B");
  MemberDef *af = method(a, "f", {});
  MemberDef *bf = method(b, "f", {});
  af->setReimplements(bf);
  bf->setReimplements(af);
  inheritDocumentation();
  EXPECT_EQ(af->inheritsDocsFrom(), nullptr);
  EXPECT_EQ(bf->inheritsDocsFrom(), nullptr);
}

TEST_F(LatePasses, ACategoryIsMergedOnlyIntoAnExistingClass)
{
  ClassDef *foo = model.cls("Foo");
  ClassDef *extras = model.cls("Foo(Extras)", ClassDef::Category);
  ClassDef *orphan = model.cls("Bar(More)", ClassDef::Category);
  mergeCategories();
  EXPECT_EQ(extras->categoryOf(), foo);
  EXPECT_EQ(orphan->categoryOf(), nullptr);
}

TEST_F(LatePasses, AGlobalFunctionWithoutSourcePageIsRecordedOnlyWhenSourcesAreParsed)
{
  FileDef *fd = model.file("/p/", "a.c"); // no source page: SOURCE_BROWSER is off
  MemberDef *md = model.member(model.global(), MemberType_Function, "int", "run", "()");
  md->setDocumentation("Runs.", "a.c", 4);
  md->setBodyDef(fd);
  md->setBodySegment(4, 6);
  MemberDef *bodiless = model.member(model.global(), MemberType_Function, "int", "stop", "()");
  bodiless->setDocumentation("Stops.", "a.c", 8);
  bodiless->setBodyDef(fd);
  for (bool parsed : {false, true})
  {
    Quorvex::parseSourcesNeeded = parsed;
    addSourceReferences();
    EXPECT_EQ(fd->getSourceMember(4), parsed ? md : nullptr);
    EXPECT_EQ(fd->getSourceDefinition(4), parsed ? model.global() : nullptr);
    EXPECT_EQ(fd->getSourceMember(-1), nullptr);
  }
  Quorvex::parseSourcesNeeded = false;
}

/** Member lists with members carrying member-group ids, and the recorded group information. */
class MemberGroups : public LatePasses
{
protected:
  MemberGroups()
  {
    Quorvex::memGrpInfoDict = new SIntDict<MemberGroupInfo>(17);
    Quorvex::memGrpInfoDict->setAutoDelete(true);
    for (int id : {1, 2})
    {
      auto *info = new MemberGroupInfo;
      info->header = id == 1 ? "Accessors" : "Colours";
      info->doc = "Group text.";
      info->docFile = "f.h";
      Quorvex::memGrpInfoDict->append(id, info);
    }
  }
  ~MemberGroups() override
  {
    delete Quorvex::memGrpInfoDict;
    Quorvex::memGrpInfoDict = nullptr;
  }
  MemberDef *grouped(MemberType mt, const char *name, int groupId)
  {
    MemberDef *md = model.member(cd, mt, "int", name);
    md->setMemberGroupId(groupId);
    ml.append(md);
    return md;
  }
  static MemberDefs membersOf(const MemberList *list)
  {
    MemberDefs v;
    if (list)
      for (MemberDef *md : *list)
        v.push_back(md);
    return v;
  }

  ClassDef *cd = model.cls("K");
  MemberList ml{MemberListType_pubMethods};
  MemberGroupSDict *groups = nullptr;
};

TEST_F(MemberGroups, ConsecutiveGroupedMembersAllMove)
{
  MemberDef *get = grouped(MemberType_Function, "get", 1);
  MemberDef *set = grouped(MemberType_Function, "set", 1);
  MemberDef *plain = grouped(MemberType_Function, "plain", -1);
  MemberDef *unknown = grouped(MemberType_Function, "unknown", 7); // no recorded information
  MemberDef *reset = grouped(MemberType_Function, "reset", 1);
  addMembersToMemberGroup(&ml, &groups, cd);
  ASSERT_NE(groups, nullptr);
  EXPECT_EQ(groups->count(), 1u);
  MemberGroup *mg = groups->find(1);
  ASSERT_NE(mg, nullptr);
  EXPECT_EQ(str(mg->header()), "Accessors");
  EXPECT_EQ(mg->parent(), cd);
  EXPECT_EQ(membersOf(mg->members()), (MemberDefs{get, set, reset}));
  EXPECT_EQ(membersOf(&ml), (MemberDefs{plain, unknown}));
  for (MemberDef *md : {get, set, reset})
    EXPECT_EQ(md->getMemberGroup(), mg);
  EXPECT_EQ(plain->getMemberGroup(), nullptr);
  delete groups;
}

TEST_F(MemberGroups, TheDictionaryIsMadeOnlyWhenNeeded)
{
  grouped(MemberType_Function, "plain", -1);
  grouped(MemberType_Function, "unknown", 7);
  addMembersToMemberGroup(&ml, &groups, cd);
  EXPECT_EQ(groups, nullptr);
  addMembersToMemberGroup(nullptr, &groups, cd);
  EXPECT_EQ(groups, nullptr);
  EXPECT_EQ(ml.count(), 2u);
}

TEST_F(MemberGroups, GroupedEnumValuesJoinTheGroupAndStayInTheEnum)
{
  MemberDef *e = grouped(MemberType_Enumeration, "Colour", -1);
  MemberDef *red = model.member(cd, MemberType_EnumValue, "", "Red");
  MemberDef *green = model.member(cd, MemberType_EnumValue, "", "Green");
  red->setMemberGroupId(2);
  e->insertEnumField(red);
  e->insertEnumField(green);
  MemberDef *grpEnum = grouped(MemberType_Enumeration, "Shade", 2);
  addMembersToMemberGroup(&ml, &groups, cd);
  ASSERT_NE(groups, nullptr);
  MemberGroup *mg = groups->find(2);
  ASSERT_NE(mg, nullptr);
  EXPECT_EQ(membersOf(mg->members()), (MemberDefs{red, grpEnum}));
  EXPECT_EQ(membersOf(e->enumFieldList()), (MemberDefs{red, green}));
  EXPECT_EQ(red->getMemberGroup(), mg);
  EXPECT_EQ(membersOf(&ml), (MemberDefs{e})); // only the grouped enum itself moved
  delete groups;
}

} // namespace

TEST_F(LatePasses, ABriefOfCSharpsInheritDocElementInheritsTheDetailsToo)
{
  // the brief takes the base's brief when it is read; the details, empty, are made to take
  // the base's details, in a text other than the brief's (a text is added once)
  const struct
  {
    const char *brief, *details;
  } cases[] = {
      {"<inheritdoc/>", "@inheritdoc"},
      {"<inheritdoc cref=\"Other.g\"/>", "<inheritdoc cref=\"Other.g\" />"},
      {"<inheritdoc cref=\"Other.g\" />", "<inheritdoc cref=\"Other.g\"/>"},
      {"<inheritdoc cref=\"Other.g\"></inheritdoc>", "<inheritdoc cref=\"Other.g\" />"},
      {"Own words.", ""},
  };
  int n = 0;
  for (const auto &c : cases)
  {
    SCOPED_TRACE(c.brief);
    std::string name = "K" + std::to_string(n++);
    ClassDef *k = model.cls(name.c_str());
    MemberDef *m = method(k, "f", {});
    m->setBriefDescription(c.brief, "k.cs", 4);
    inheritDocumentation();
    EXPECT_EQ(str(m->documentation()), c.details);
  }
}

TEST_F(LatePasses, APropertyOrEventImplementsItsNamesakeOfTheSameKind)
{
  // C# properties and events implement those of an interface or a virtual base as methods do;
  // a member of another kind by the same name implements nothing
  const struct
  {
    MemberType base, derived;
    ClassDef::CompoundType baseKind;
    Specifier virt;
    bool implements;
  } cases[] = {
      {MemberType_Property, MemberType_Property, ClassDef::Interface, Normal, true},
      {MemberType_Event, MemberType_Event, ClassDef::Interface, Normal, true},
      {MemberType_Property, MemberType_Property, ClassDef::Class, Virtual, true},
      {MemberType_Property, MemberType_Property, ClassDef::Class, Normal, false},
      {MemberType_Property, MemberType_Event, ClassDef::Interface, Normal, false},
      {MemberType_Variable, MemberType_Property, ClassDef::Interface, Normal, false},
      {MemberType_Property, MemberType_Variable, ClassDef::Interface, Normal, false},
  };
  int n = 0;
  for (const auto &c : cases)
  {
    std::string tag = std::to_string(n++);
    SCOPED_TRACE(tag);
    ClassDef *base = model.cls(("I" + tag).c_str(), c.baseKind);
    ClassDef *derived = model.cls(("C" + tag).c_str());
    derive(derived, base);
    std::string name = "Name" + tag;
    MemberDef *bmd = method(base, name.c_str(), {}, c.virt, c.base);
    MemberDef *md = method(derived, name.c_str(), {}, Normal, c.derived);
    bmd->setBriefDescription("The name.", "i.cs", 2);
    computeMemberRelations();
    inheritDocumentation();
    EXPECT_EQ(md->reimplements() == bmd, c.implements);
    EXPECT_EQ(str(md->briefDescription()), c.implements ? "The name." : "");
  }
}

TEST_F(LatePasses, AnExplicitInterfaceImplementationImplementsThatInterfacesMember)
{
  // "double IShape.Area()" is named with its interface: it implements the interface's member
  // of the last part's name, kind and parameters, and takes its documentation
  model.ns("N");
  const struct
  {
    const char *iface;       // the interface declared
    const char *written;     // the interface as the implementation names it
    MemberType base, derived;
    std::initializer_list<const char *> baseArgs, derivedArgs;
    bool implements;
  } cases[] = {
      {"I0", "I0", MemberType_Function, MemberType_Function, {}, {}, true},
      {"I1", "I1", MemberType_Function, MemberType_Function, {"int"}, {"int"}, true},
      {"N::I2", "N.I2", MemberType_Function, MemberType_Function, {}, {}, true},
      {"I3", "I3", MemberType_Property, MemberType_Property, {}, {}, true},
      {"I4", "I4", MemberType_Function, MemberType_Function, {"int"}, {"double"}, false},
      {"I5", "I5", MemberType_Property, MemberType_Function, {}, {}, false},
      {"I6", "Elsewhere", MemberType_Function, MemberType_Function, {}, {}, false},
  };
  int n = 0;
  for (const auto &c : cases)
  {
    std::string tag = std::to_string(n++);
    SCOPED_TRACE(tag);
    ClassDef *iface = model.cls(c.iface, ClassDef::Interface);
    ClassDef *impl = model.cls(("C" + tag).c_str());
    derive(impl, iface);
    std::string name = "Area" + tag;
    MemberDef *bmd = method(iface, name.c_str(), c.baseArgs, Normal, c.base);
    MemberDef *md = method(impl, (std::string(c.written) + "." + name).c_str(), c.derivedArgs,
                           Normal, c.derived);
    for (MemberDef *m : {bmd, md})
      m->setLanguage(SrcLangExt_CSharp);
    bmd->setBriefDescription("The area.", "i.cs", 2);
    computeMemberRelations();
    inheritDocumentation();
    EXPECT_EQ(md->reimplements() == bmd, c.implements);
    EXPECT_EQ(reimplementers(bmd), c.implements ? std::vector<MemberDef *>{md} : std::vector<MemberDef *>{});
    EXPECT_EQ(str(md->briefDescription()), c.implements ? "The area." : "");
  }
}
