/*
 * Builds small class models by hand and checks what ClassDef records about them and what
 * writeTemplateSpec sends to the output. The table-driven tests pass rows to runCases, which gives
 * each row its own World inside withOptions, so rows share no definitions. A World owns the
 * classes and members that its helpers create, while instances made by insertTemplateInstance must
 * be passed to adopt once, when they are fresh. Expected names are mostly put together with
 * rendered, so they follow the program's own spelling of argument lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "arguments.h"
#include "classdef.h"
#include "classfixture.h"
#include "config.h"
#include "example.h"
#include "filedef.h"
#include "includeinfo.h"
#include "memberdef.h"
#include "membername.h"
#include "namespacedef.h"
#include "output/recordinggenerator.h"
#include "outputlist.h"
#include "quorvex.h"
#include "util.h"

// Template data and instances of classes, and the usage, example, include and file records.

using namespace classfixture;

namespace
{

/** A global scope with namespace N, in which the cases create their classes. */
struct World
{
  // Declaration order matters here: destruction runs backwards, so the members go first, then the
  // classes, and the two scopes they sit in go last.
  NamespaceDef global{"<globalScope>", 1, 1, "<globalScope>"};
  NamespaceDef ns{"a.h", 1, 1, "N"};
  std::vector<std::unique_ptr<ClassDef>> classes;
  std::vector<std::unique_ptr<MemberDef>> members;

  // The scopes are constructed before this body runs; the global pointer is in place before a case
  // can create its first class.
  World()
  {
    Quorvex::globalScope = &global;
    ns.setOuterScope(&global);
  }
  // This body runs before the vectors are destroyed, so the copied members are freed while the
  // classes they belong to still exist. A case that copied nothing leaves the pointer null, and
  // deleting null does nothing. Resetting it lets the next World start without a dictionary.
  ~World()
  {
    delete Quorvex::memberNameSDict; // owns the members copied into instances
    Quorvex::memberNameSDict = nullptr;
  }
  // The name is passed on whole and the scope is set separately: cls("N::Foo", &ns) does not look
  // up N. Without an outer scope the class lands in the global one. The returned pointer stays
  // valid when the vector grows, because the vector moves the owners and not the classes.
  ClassDef *cls(const char *name, Definition *outer = nullptr)
  {
    classes.push_back(std::make_unique<ClassDef>("a.h", 1, 1, name, ClassDef::Class));
    classes.back()->setOuterScope(outer ? outer : &global);
    return classes.back().get();
  }
  /** Takes over an instance that the template handed out. */
  ClassDef *adopt(ClassDef *cd)
  {
    // Ownership passes to the World, so the same instance must not come here twice, or it would be
    // deleted twice. Cases therefore adopt the result of a call that made a new instance and leave
    // a repeated result alone.
    classes.emplace_back(cd);
    return cd;
  }
  // Links both directions: the member learns its class and the class lists the member. The class
  // does not become the owner; the World keeps the member in its vector.
  MemberDef *member(ClassDef *cd, const char *name, Protection prot = Public)
  {
    members.push_back(std::make_unique<MemberDef>("a.h", 10, 1, "T", name, "", nullptr, prot,
                                                  Normal, false, Member, MemberType_Variable,
                                                  nullptr, nullptr));
    MemberDef *md = members.back().get();
    md->setMemberClass(cd);
    cd->insertMember(md);
    return md;
  }
};

/** A template parameter list such as "typename T, int N = 3". */
std::unique_ptr<ArgumentList> params(std::vector<std::vector<const char *>> ps)
{
  // An inner list holds type, name and default value in that order. The type is read without a
  // check, so an inner list must not be empty; the other two may be left off. {"int", "N", "3"}
  // fills all three, while {"int"} alone serves as an actual argument. An empty name still allows
  // a default, as in {"int", "", "3"}.
  auto al = std::make_unique<ArgumentList>();
  for (const auto &p : ps)
  {
    auto a = std::make_unique<Argument>();
    a->type = p[0];
    if (p.size() > 1) a->name = p[1];
    if (p.size() > 2) a->defval = p[2];
    al->append(std::move(a));
  }
  return al;
}

// Expected texts go through the same function that formats argument lists, so the cases check
// which lists appear and where, not how a list is spaced.
QCString rendered(const ArgumentList *al)
{
  return tempArgListToString(al, SrcLangExt_Cpp);
}

// One row of a table: a description for failure messages, the names of the options the row needs,
// and the checks themselves.
struct Case
{
  const char *what;
  Options options;
  std::function<void(World &)> check;
};

// The World is created inside the callback and destroyed before it returns, so nothing built for
// one row is left for the next. The trace names the row, since the assertions are spread over many
// lambdas.
void runCases(const std::vector<Case> &cases)
{
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(withOptions(c.options,
                            [&]
                            {
                              World w;
                              c.check(w);
                            }));
  }
}

} // namespace

// Covers the template side of ClassDef: looking up instances, copying parameter lists, composing
// qualified names and carrying members over to instances.
TEST(ClassTemplates, ParametersInstancesAndNames)
{
  runCases({
      {"one argument text gives one instance, fresh only the first time",
       {},
       [](World &w)
       {
         ClassDef *foo = w.cls("N::Foo", &w.ns);
         // The temporary list dies at the end of this statement, so the class has to take a copy.
         // The parameter-list case below checks that by comparing pointers.
         foo->setTemplateArguments(params({{"typename", "T"}}).get());
         bool fresh = false;
         ClassDef *inst = w.adopt(foo->insertTemplateInstance("b.cpp", 7, 3, "<int>", fresh));
         EXPECT_TRUE(fresh);
         EXPECT_EQ(foo->insertTemplateInstance("c.cpp", 9, 1, "<int>", fresh), inst);
         EXPECT_FALSE(fresh);
         // The instance's name leaves out the namespace, which is found through its outer scope
         // instead. Variable instances differ: theirs keeps the N:: prefix.
         EXPECT_EQ(str(inst->name()), str(removeRedundantWhiteSpace("Foo<int>")));
         EXPECT_EQ(inst->templateMaster(), foo);
         EXPECT_EQ(inst->getOuterScope(), &w.ns);
         EXPECT_EQ(str(inst->getDefFileName()), "b.cpp");
         EXPECT_EQ(inst->getDefLine(), 7);
         // the key is the text as written: other spacing is another instance
         ClassDef *spaced = w.adopt(foo->insertTemplateInstance("b.cpp", 7, 3, "< int >", fresh));
         EXPECT_TRUE(fresh);
         EXPECT_NE(spaced, inst);
         ASSERT_NE(foo->getTemplateInstances(), nullptr);
         EXPECT_EQ(foo->getTemplateInstances()->count(), 2u);
       }},
      {"an instance of a hidden template is hidden",
       {},
       [](World &w)
       {
         ClassDef *foo = w.cls("Foo");
         // The flag has to be set before the instance is requested, because this case checks what
         // a new instance takes over from its template.
         foo->setHidden(true);
         bool fresh = false;
         EXPECT_TRUE(w.adopt(foo->insertTemplateInstance("a.h", 1, 1, "<int>", fresh))->isHidden());
       }},
      {"a parameter list set twice keeps only the second; null changes nothing",
       {},
       [](World &w)
       {
         ClassDef *foo = w.cls("Foo");
         // Kept in a variable, unlike the other lists here, because its address is compared later
         // and it is used again as the type constraints.
         auto first = params({{"typename", "T"}, {"typename", "U"}});
         foo->setTemplateArguments(first.get());
         foo->setTemplateArguments(params({{"int", "N", "3"}}).get());
         foo->setTemplateArguments(nullptr);
         // The count tells the outcomes apart: 2 would mean the first list survived, 3 that the
         // lists were joined, and a null pointer that the last call cleared them.
         ASSERT_EQ(foo->templateArguments()->count(), 1u);
         EXPECT_EQ(str(foo->templateArguments()->at(0)->defval), "3");
         EXPECT_NE(foo->templateArguments(), first.get()); // a copy, not the caller's list
         foo->setTypeConstraints(nullptr);
         EXPECT_EQ(foo->typeConstraints(), nullptr);
         foo->setTypeConstraints(first.get());
         ASSERT_NE(foo->typeConstraints(), nullptr);
         EXPECT_EQ(foo->typeConstraints()->count(), 2u);
       }},
      {"qualified name in a namespace, and nested in a template",
       {},
       [](World &w)
       {
         auto fooParams = params({{"typename", "T"}, {"typename", "U"}});
         auto barParams = params({{"int", "N"}});
         ClassDef *foo = w.cls("N::Foo", &w.ns);
         foo->setTemplateArguments(fooParams.get());
         // The nested class is named in full, and its outer scope is the template itself, so that
         // the name can be composed by walking from Foo down to Bar.
         ClassDef *bar = w.cls("N::Foo::Bar", foo);
         bar->setTemplateArguments(barParams.get());
         QCString fooText = "N::Foo" + rendered(fooParams.get());
         EXPECT_EQ(str(foo->qualifiedNameWithTemplateParameters()), str(fooText));
         EXPECT_EQ(str(bar->qualifiedNameWithTemplateParameters()),
                   str(fooText + "::Bar" + rendered(barParams.get())));
         // actual lists are taken from the outermost class on
         auto a1 = params({{"int"}, {"char"}});
         auto a2 = params({{"7"}});
         std::vector<ArgumentList *> actual = {a1.get(), a2.get()};
         // The position is both input and output. It starts at 0, Foo takes list 0 and Bar takes
         // list 1, so it ends at 2, the index of the next unused list.
         uint pos = 0;
         EXPECT_EQ(str(bar->qualifiedNameWithTemplateParameters(&actual, &pos)),
                   str("N::Foo" + rendered(a1.get()) + "::Bar" + rendered(a2.get())));
         EXPECT_EQ(pos, 2u);
         std::vector<ArgumentList *> lists;
         bar->getTemplateParameterLists(lists);
         // The comparison is by pointer: the call hands out the classes' own lists, outermost
         // first, and not copies of them.
         EXPECT_EQ(lists, (std::vector<ArgumentList *>{foo->templateArguments(),
                                                       bar->templateArguments()}));
       }},
      {"HIDE_SCOPE_NAMES drops the namespace but not the enclosing class",
       {"HIDE_SCOPE_NAMES"},
       [](World &w)
       {
         auto fooParams = params({{"typename", "T"}});
         ClassDef *foo = w.cls("N::Foo", &w.ns);
         foo->setTemplateArguments(fooParams.get());
         ClassDef *bar = w.cls("N::Foo::Bar", foo);
         EXPECT_EQ(str(foo->qualifiedNameWithTemplateParameters()),
                   str("Foo" + rendered(fooParams.get())));
         // Bar was given no parameters, so nothing follows its name, yet the enclosing Foo still
         // shows its own list.
         EXPECT_EQ(str(bar->qualifiedNameWithTemplateParameters()),
                   str("Foo" + rendered(fooParams.get()) + "::Bar"));
       }},
      {"an explicit specialisation adds no parameters but consumes an actual list",
       {},
       [](World &w)
       {
         auto p = params({{"typename", "T"}});
         // The argument list inside the name is what marks this class as a specialisation; the
         // case sets nothing else to say so. It still gets a parameter list, to show that the list
         // is not added to the name.
         ClassDef *spec = w.cls("Foo<int>");
         spec->setTemplateArguments(p.get());
         ClassDef *inner = w.cls("Foo<int>::In", spec);
         inner->setTemplateArguments(p.get());
         auto a1 = params({{"int"}});
         auto a2 = params({{"long"}});
         std::vector<ArgumentList *> actual = {a1.get(), a2.get()};
         uint pos = 0;
         // Foo<int> already shows its arguments, so a1 is passed over without being printed, and
         // In receives a2. If the list were not consumed, In would be written with int and the
         // position would end at 1.
         EXPECT_EQ(str(inner->qualifiedNameWithTemplateParameters(&actual, &pos)),
                   str(removeRedundantWhiteSpace("Foo<int>") + "::In" + rendered(a2.get())));
         EXPECT_EQ(pos, 2u);
       }},
      {"members are copied into an instance once",
       {},
       [](World &w)
       {
         ClassDef *foo = w.cls("Foo");
         foo->setTemplateArguments(params({{"typename", "T"}}).get());
         // Protection, texts and group number are given distinct values, so a copy that had merely
         // been default-built would fail the checks below.
         MemberDef *m = w.member(foo, "value", Protected);
         m->setDocumentation("Details.", "a.h", 12);
         m->setBriefDescription("Brief.", "a.h", 11);
         m->setMemberGroupId(4);
         bool fresh = false;
         ClassDef *inst = w.adopt(foo->insertTemplateInstance("a.h", 1, 1, "<int>", fresh));
         inst->addMembersToTemplateInstance(foo, "<int>");
         // The repeated call must leave the instance as it is; the count of 1 below would
         // otherwise be 2.
         inst->addMembersToTemplateInstance(foo, "<int>");
         ASSERT_NE(inst->memberNameInfoSDict(), nullptr);
         MemberNameInfo *mni = inst->memberNameInfoSDict()->find("value");
         ASSERT_NE(mni, nullptr);
         ASSERT_EQ(mni->count(), 1u);
         MemberDef *copy = mni->first()->memberDef;
         EXPECT_EQ(mni->first()->prot, Protected);
         // The copy points two ways: its class is the instance, while its template master is the
         // original member of Foo.
         EXPECT_EQ(copy->getClassDef(), inst);
         EXPECT_EQ(copy->templateMaster(), m);
         EXPECT_EQ(str(copy->documentation()), "Details.");
         EXPECT_EQ(str(copy->briefDescription()), "Brief.");
         EXPECT_EQ(copy->getMemberGroupId(), 4);
         ASSERT_NE(Quorvex::memberNameSDict, nullptr);
         ASSERT_NE(Quorvex::memberNameSDict->find("value"), nullptr);
         // The copy is also filed in the global member dictionary under its name. That dictionary
         // is what frees it, in the destructor of World.
         EXPECT_TRUE(Quorvex::memberNameSDict->find("value")->containsRef(copy));
       }},
      {"variable instances belong to the template and carry its members",
       {},
       [](World &w)
       {
         ClassDef *foo = w.cls("N::Foo", &w.ns);
         w.member(foo, "value");
         // Not passed to adopt, because the template frees these instances itself and a second
         // owner would delete them again.
         ClassDef *v = foo->getVariableInstance("<int>");
         EXPECT_EQ(foo->getVariableInstance("<int>"), v);
         EXPECT_EQ(str(v->name()), str(removeRedundantWhiteSpace("N::Foo<int>")));
         // The caller supplies just the argument text and no position, so a fixed placeholder
         // stands in for the file name.
         EXPECT_EQ(str(v->getDefFileName()), "<code>");
         EXPECT_EQ(v->templateMaster(), foo);
         ASSERT_NE(v->memberNameInfoSDict(), nullptr);
         EXPECT_NE(v->memberNameInfoSDict()->find("value"), nullptr);
         EXPECT_EQ(foo->getTemplateInstances(), nullptr); // not among the ordinary instances
       }},
      {"base-class names are added once, with copied values",
       {},
       [](World &w)
       {
         ClassDef *foo = w.cls("Foo");
         EXPECT_EQ(foo->getTemplateBaseClassNames(), nullptr);
         foo->setTemplateBaseClassNames(nullptr);
         EXPECT_EQ(foo->getTemplateBaseClassNames(), nullptr);
         // The caller's dictionary frees its own integers, so the class must not keep pointers to
         // them.
         SDict<int> names(17);
         names.setAutoDelete(true);
         names.append("B", new int(0));
         foo->setTemplateBaseClassNames(&names);
         *names.find("B") = 5;
         names.append("C", new int(1));
         // B is already known, so this call adds C alone. B keeps the 0 it had when first added,
         // although the caller's value has since become 5.
         foo->setTemplateBaseClassNames(&names);
         SDict<int> *own = foo->getTemplateBaseClassNames();
         ASSERT_NE(own, nullptr);
         ASSERT_EQ(own->count(), 2u);
         EXPECT_EQ(*own->find("B"), 0);
         EXPECT_EQ(*own->find("C"), 1);
       }},
  });
}

// Records the generator calls made for a class nested in a template and compares them one by one,
// first for HTML and then for LaTeX.
TEST(ClassTemplates, TemplateHeaderLines)
{
  EXPECT_TRUE(withOptions(
      {},
      [&]
      {
        World w;
        // The second parameter has a default but no name. The expected calls therefore go from the
        // type straight to the equals sign, with no blank or empty name between.
        auto outerParams = params({{"typename", "T"}, {"int", "", "3"}});
        auto innerParams = params({{"class"}});
        ClassDef *outer = w.cls("N::Out", &w.ns);
        outer->setTemplateArguments(outerParams.get());
        ClassDef *inner = w.cls("N::Out::In", outer);
        inner->setTemplateArguments(innerParams.get());
        std::vector<std::string> trace;
        OutputList ol;
        // Both recorders append to the same trace, and the label given to each is what later tells
        // their lines apart.
        ol.add(new RecordingGenerator<OutputGenerator::Html>(&trace, "html"));
        ol.add(new RecordingGenerator<OutputGenerator::Latex>(&trace, "latex"));
        // The type is passed with a capital, while the expected output has "class": the function
        // lowers it before writing.
        writeTemplateSpec(ol, inner, "Class");
        std::string name =
            str("N::Out" + rendered(outerParams.get()) + "::In" + rendered(innerParams.get()));
        std::vector<std::string> html, latex;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The cut is made at the first colon, which leaves the "::" inside class names
        // untouched.
        for (const auto &l : trace)
          (l.rfind("html:", 0) == 0 ? html : latex).push_back(l.substr(l.find(':') + 1));
        // One header line per template level is expected, outermost first, followed by the
        // declaration with the full name. An unnamed parameter such as "class" appears as its type
        // alone.
        EXPECT_EQ(html, (std::vector<std::string>{
                            "startSubsubsection()", "docify(\"template<\")", "docify(\"typename\")",
                            "docify(\" \")", "docify(\"T\")", "docify(\", \")", "docify(\"int\")",
                            "docify(\" = \")", "docify(\"3\")", "docify(\">\")", "lineBreak(null)",
                            "docify(\"template<\")", "docify(\"class\")", "docify(\">\")",
                            "lineBreak(null)", "docify(\"class " + name + "\")",
                            "endSubsubsection()", "writeString(\"\n\")"}));
        // only HTML breaks the lines; elsewhere a blank stands where the break does
        std::vector<std::string> apart = html;
        std::replace(apart.begin(), apart.end(), std::string("lineBreak(null)"),
                     std::string("docify(\" \")"));
        EXPECT_EQ(latex, apart);

        // a class with no template in its scope chain writes nothing
        trace.clear();
        writeTemplateSpec(ol, w.cls("N::Plain", &w.ns), "class");
        EXPECT_TRUE(trace.empty());
      }));
}

// Covers the relations a class collects through repeated calls, and what happens when the same
// name, file or include line arrives again.
TEST(ClassRelations, UsageExamplesIncludesAndFiles)
{
  runCases({
      {"usage without UML_LOOK: member names, one each; private uses ignored",
       {},
       [](World &w)
       {
         ClassDef *a = w.cls("A"), *b = w.cls("B"), *c = w.cls("C");
         // Without visibility marks the key is the bare member name, so the two uses through m
         // share an entry. Together with n that makes two accessors.
         a->addUsedClass(b, "m", Protected);
         a->addUsedClass(b, "m", Public);
         a->addUsedClass(b, "n", Public);
         // This is the sole use of C and it is private, so C gets no entry and the dictionary
         // holds B alone.
         a->addUsedClass(c, "secret", Private);
         UsesClassDict *d = a->usedImplementationClasses();
         ASSERT_NE(d, nullptr);
         ASSERT_EQ(d->count(), 1u);
         UsesClassDef *u = d->find("B");
         ASSERT_NE(u, nullptr);
         EXPECT_EQ(u->classDef, b);
         EXPECT_TRUE(u->containment);
         EXPECT_EQ(u->accessors.count(), 2u);
         EXPECT_NE(u->accessors.find("m"), nullptr);
         EXPECT_EQ(a->usedByImplementationClasses(), nullptr);
         // The reverse relation is entered by its own call on the class being used, under the name
         // of the user.
         b->addUsedByClass(a, "m", Protected);
         ASSERT_NE(b->usedByImplementationClasses(), nullptr);
         EXPECT_NE(b->usedByImplementationClasses()->find("A")->accessors.find("m"), nullptr);
       }},
      {"usage with UML_LOOK and EXTRACT_PRIVATE: visibility marks",
       {"UML_LOOK", "EXTRACT_PRIVATE"},
       [](World &w)
       {
         ClassDef *a = w.cls("A"), *b = w.cls("B");
         a->addUsedClass(b, "m", Protected);
         a->addUsedClass(b, "p", Public);
         a->addUsedClass(b, "s", Private);
         a->addUsedClass(b, "k", Package);
         UsesClassDef *u = a->usedImplementationClasses()->find("B");
         std::vector<std::string> keys;
         // The visibility is part of the key, so the loop collects keys rather than the stored
         // values.
         SDict<void>::Iterator it(u->accessors);
         for (it.toFirst(); it.current(); ++it)
           keys.push_back(str(it.currentKey()));
         // With EXTRACT_PRIVATE set, the private use through s is kept as well. The marks are #
         // for protected, + for public, - for private and ~ for package.
         EXPECT_EQ(keys, (std::vector<std::string>{"#m", "+p", "-s", "~k"}));
       }},
      {"examples: a name once, listed by name ignoring case",
       {},
       [](World &w)
       {
         ClassDef *a = w.cls("A");
         EXPECT_FALSE(a->hasExamples());
         EXPECT_TRUE(a->addExample("a1", "zeta.cpp", "zeta_8cpp"));
         // The name alone decides: another anchor and another output file do not make it a new
         // example, and the anchor stays a1, as checked at the end.
         EXPECT_FALSE(a->addExample("a2", "zeta.cpp", "other"));
         EXPECT_TRUE(a->addExample("a3", "Alpha.cpp", "alpha"));
         EXPECT_TRUE(a->addExample("a4", "beta.cpp", "beta"));
         EXPECT_TRUE(a->hasExamples());
         std::vector<std::string> names;
         for (const Example *e : *a->exampleList())
           names.push_back(str(e->name));
         // The order differs from that of insertion: zeta.cpp was added first and is listed last.
         EXPECT_EQ(names, (std::vector<std::string>{"Alpha.cpp", "beta.cpp", "zeta.cpp"}));
         EXPECT_EQ(str(a->exampleList()->find("zeta.cpp")->anchor), "a1");
       }},
      {"include line: the first that names something fixes it, force replaces the text",
       {},
       [](World &w)
       {
         // Two files are needed to tell a slot that keeps its file from one that is overwritten.
         // The case is a sequence, and each call depends on the state the previous one left.
         FileDef f1("/src/", "a.h"), f2("/src/", "b.h");
         ClassDef *a = w.cls("A");
         EXPECT_EQ(a->includeInfo(), nullptr);
         a->setIncludeFile(&f1, nullptr, false, false);
         ASSERT_NE(a->includeInfo(), nullptr);
         EXPECT_EQ(a->includeInfo()->fileDef, &f1);
         // a name where none was: all three fields come from this call
         a->setIncludeFile(nullptr, "lib/a.h", true, false);
         EXPECT_EQ(a->includeInfo()->fileDef, nullptr);
         EXPECT_EQ(str(a->includeInfo()->includeName), "lib/a.h");
         EXPECT_TRUE(a->includeInfo()->local);
         // an unforced name does not replace it, but a file fills the empty slot
         a->setIncludeFile(&f2, "other.h", false, false);
         EXPECT_EQ(a->includeInfo()->fileDef, &f2);
         EXPECT_EQ(str(a->includeInfo()->includeName), "other.h");
         // File and name are both taken by now, so an unforced call has no effect, even though it
         // brings a file and a name of its own.
         a->setIncludeFile(&f1, "third.h", true, false);
         EXPECT_EQ(a->includeInfo()->fileDef, &f2);
         EXPECT_EQ(str(a->includeInfo()->includeName), "other.h");
         // forced, the text and the form are replaced; the file stays
         a->setIncludeFile(nullptr, "forced.h", true, true);
         EXPECT_EQ(a->includeInfo()->fileDef, &f2);
         EXPECT_EQ(str(a->includeInfo()->includeName), "forced.h");
         EXPECT_TRUE(a->includeInfo()->local);
         // forced without a name changes nothing
         a->setIncludeFile(nullptr, nullptr, false, true);
         EXPECT_EQ(str(a->includeInfo()->includeName), "forced.h");
         EXPECT_FALSE(a->includeInfo()->indirect);
       }},
      {"files of the declaration reach the instances that exist then",
       {},
       [](World &w)
       {
         ClassDef *foo = w.cls("Foo");
         bool fresh = false;
         ClassDef *early = w.adopt(foo->insertTemplateInstance("a.h", 1, 1, "<int>", fresh));
         // A file is handed on at the moment it is added. Instance <int> exists already and gets
         // a.h and b.h; <char> is made afterwards and gets c.h alone, because earlier files are
         // not replayed.
         foo->insertUsedFile("a.h");
         foo->insertUsedFile("b.h");
         foo->insertUsedFile("a.h");
         ClassDef *late = w.adopt(foo->insertTemplateInstance("a.h", 1, 1, "<char>", fresh));
         foo->insertUsedFile("c.h");
         using Files = std::vector<std::string>;
         // Copies the list into plain strings in stored order, so one comparison checks content,
         // order and the absence of duplicates.
         auto files = [](ClassDef *cd)
         {
           Files r;
           for (const QCString &f : cd->usedFiles())
             r.push_back(str(f));
           return r;
         };
         EXPECT_EQ(files(foo), (Files{"a.h", "b.h", "c.h"}));
         EXPECT_EQ(files(early), (Files{"a.h", "b.h", "c.h"}));
         EXPECT_EQ(files(late), (Files{"c.h"}));
       }},
  });
}
