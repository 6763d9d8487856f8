// How the C-family highlighter writes a name: linked to the symbol it denotes or plain, with
// example anchors, cross-references and the class the name evaluates to.

#include <string>

#include <gtest/gtest.h>

#include "ccodemodel.h"
#include "code/codesink.h"
#include "code/codeworld.h"
#include "config.h"
#include "refresolve.h"

namespace
{

class CodeLinksTest : public ResolveTest
{
protected:
  void SetUp() override
  {
    // static globals count only when extracted; the reference lists are read once per program
    Config_getBool("EXTRACT_STATIC") = true;
    Config_getBool("REFERENCES_RELATION") = true;
    m.reset();
    foo = w.cls("Foo");
    bar0 = w.member(foo, MemberType_Function, "void", "bar", "()");
    bar1 = w.member(foo, MemberType_Function, "void", "bar", "(int n)");
    val = w.member(foo, MemberType_Variable, "int", "val");
    w.templ("vector", "T");
    g = w.member(nullptr, MemberType_Function, "Foo", "g", "()");
    h = w.member(nullptr, MemberType_Function, "void", "h", "()");
    N = w.ns("N");
    fooT = w.member(nullptr, MemberType_Typedef, "Foo", "FooT");
    startRun();
  }

  void TearDown() override { Config_getBool("EXTRACT_STATIC") = false; }

  /** The state a run starts with: the file, a sink, no example. */
  void startRun()
  {
    sink = std::make_unique<CodeSink>([this](const char *r, const char *f, const char *a)
                                      { return w.target(r, f, a); });
    m.s.lines = CodeLines();
    m.s.lines.listener = &m;
    m.s.lines.sourceFileDef = w.source();
    m.s.lines.beginRun(*sink, "", 1, 100, nullptr);
    m.s.lines.startCodeLine();
    sink->clear();
  }
  std::string out() const { return sink->text(); }
  std::string callClass() const { return w.nameOf(m.s.callContext.getClass()); }

  HandModel model;
  CodeWorld w{model};
  CCodeModel m;
  std::unique_ptr<CodeSink> sink;
  ClassDef *foo = nullptr;
  NamespaceDef *N = nullptr;
  MemberDef *bar0 = nullptr, *bar1 = nullptr, *val = nullptr, *g = nullptr, *h = nullptr;
  MemberDef *fooT = nullptr;
};

TEST_F(CodeLinksTest, NamesAreLinkedToTheSymbolTheyDenote)
{
  struct Case
  {
    const char *name;
    const char *expected;
    const char *callClass;
  } cases[] = {
      {"Foo", "link{Foo -> Foo}", "Foo"},
      {"~Foo", "\"~\" link{Foo -> Foo}", "Foo"}, // a complement, not a destructor
      {"~", "\"~\"", "null"},
      {"g", "link{g -> g()}", "Foo"},
      {"FooT", "link{FooT -> Foo}", "Foo"},
      {"vector<int>", "link{vector<int> -> vector}", "vector"},
      {"unknown", "\"unknown\"", "null"},
  };
  for (const auto &c : cases)
  {
    startRun();
    m.s.callContext.clear();
    m.generateClassOrGlobalLink(*sink, c.name);
    EXPECT_EQ(out(), c.expected) << c.name;
    EXPECT_EQ(callClass(), c.callClass) << c.name;
  }
}

TEST_F(CodeLinksTest, HowTheRulesContextChangesTheLookup)
{
  w.cls("P-p", ClassDef::Protocol);
  w.ns("NS");
  w.cls("NS::K");
  // a function where only variables may stand
  m.generateClassOrGlobalLink(*sink, "g", false, true);
  EXPECT_EQ(out(), "\"g\"");
  // inside a protocol list the name is a protocol's
  startRun();
  m.s.insideProtocolList = true;
  m.generateClassOrGlobalLink(*sink, "P");
  EXPECT_EQ(out(), "link{P -> P-p}");
  m.s.insideProtocolList = false;
  // namespace separators of the PHP form
  startRun();
  m.generateClassOrGlobalLink(*sink, "NS\\K");
  EXPECT_EQ(out(), "link{NS\\K -> NS::K}");
  // a member of the class whose head is being read
  startRun();
  EXPECT_FALSE(m.getLink("", "val", *sink));
  m.s.curClassName = "Foo";
  EXPECT_TRUE(m.getLink("", "val", *sink));
  EXPECT_EQ(out(), "link{val -> Foo::val}");
  // a member looked up in a class
  startRun();
  EXPECT_TRUE(m.generateClassMemberLink(*sink, foo, "val"));
  EXPECT_FALSE(m.generateClassMemberLink(*sink, foo, "none"));
  EXPECT_FALSE(m.generateClassMemberLink(*sink, static_cast<ClassDef *>(nullptr), "val"));
  EXPECT_EQ(out(), "link{val -> Foo::val}");
  // a private member is not written, so its name is left to the caller as plain text
  w.member(foo, MemberType_Variable, "int", "secret_")->setProtection(Private);
  startRun();
  EXPECT_FALSE(m.generateClassMemberLink(*sink, foo, "secret_"));
  EXPECT_EQ(out(), "");
}

TEST_F(CodeLinksTest, ALocalVariableHidesAGlobalOfItsName)
{
  m.s.varContext.pushScope();
  m.s.varContext.addVariable("Unknown", "g");
  m.generateClassOrGlobalLink(*sink, "g");
  EXPECT_EQ(out(), "\"g\"");
  sink->clear();
  m.s.varContext.addVariable("Foo", "h");
  m.generateClassOrGlobalLink(*sink, "h");
  EXPECT_EQ(out(), "\"h\"");
  EXPECT_EQ(callClass(), "Foo"); // its class is what a following member access reads
}

TEST_F(CodeLinksTest, ADataMemberNamedInItsClassBody)
{
  m.s.classScope = "Foo";
  m.pushBlock(BlockMarker::ClassBody);
  m.generateClassOrGlobalLink(*sink, "val");
  EXPECT_EQ(out(), "link{val -> Foo::val}");
  EXPECT_EQ(callClass(), "null");
}

TEST_F(CodeLinksTest, ExampleAnchorsMarkTheFirstUseOfEachSymbol)
{
  m.s.exampleBlock = true;
  m.s.exampleName = "ex.cpp";
  m.s.exampleFile = "ex_8cpp-example";
  m.generateClassOrGlobalLink(*sink, "Foo");
  m.generateClassMemberLink(*sink, bar0, "bar");
  m.generateClassMemberLink(*sink, bar0, "bar"); // the member has the example already
  m.generateClassOrGlobalLink(*sink, "Foo");
  EXPECT_EQ(out(), "@_a0 link{Foo -> Foo} @a1 link{bar -> Foo::bar()} link{bar -> Foo::bar()} "
                   "link{Foo -> Foo}");
  EXPECT_EQ(m.s.anchorCount, 2);
}

TEST_F(CodeLinksTest, AFunctionOnItsDefinitionLineLinksToThatOverload)
{
  m.s.classScope = "Foo";
  m.s.lines.currentDefinition = bar1;
  m.s.lines.currentMemberDef = bar1;
  m.s.lines.yyLineNr = bar1->getDefLine();
  m.generateFunctionLink(*sink, "bar");
  EXPECT_EQ(out(), "link{bar -> Foo::bar(int n)}");
  sink->clear();
  m.s.lines.yyLineNr++; // on any other line the name is looked up as written
  m.generateFunctionLink(*sink, "bar");
  EXPECT_EQ(out(), "link{bar -> Foo::bar()}");
}

TEST_F(CodeLinksTest, FunctionsAreFoundThroughScopesAndTheBasesOfCodeLocalClasses)
{
  ClassDef *local = m.addCodeClass("Local");
  local->insertBaseClass(foo, "Foo", Public, Normal, nullptr);
  struct Case
  {
    const char *classScope, *name, *expected;
  } cases[] = {
      {"", "Foo::bar", "link{Foo::bar -> Foo::bar()}"},
      {"Local", "bar", "link{bar -> Foo::bar()}"}, // inherited by a class of the text itself
      {"", "nothing", "\"nothing\""},
  };
  for (const auto &c : cases)
  {
    startRun();
    m.s.classScope = c.classScope;
    m.s.forceTagReference = "x.tag";
    m.generateFunctionLink(*sink, c.name);
    EXPECT_EQ(out(), c.expected) << c.name;
    EXPECT_TRUE(m.s.forceTagReference.isEmpty()) << c.name; // spent by every function link
  }
}

TEST_F(CodeLinksTest, CrossReferencesAreRecordedOnlyInsideABody)
{
  m.s.lines.currentDefinition = g;
  m.s.lines.currentMemberDef = g;
  m.generateClassMemberLink(*sink, bar0, "bar");
  EXPECT_EQ(g->getReferencesMembers(), nullptr);
  m.s.insideBody = true;
  m.generateClassMemberLink(*sink, bar0, "bar");
  ASSERT_NE(g->getReferencesMembers(), nullptr);
  EXPECT_EQ(g->getReferencesMembers()->count(), 1u);
}

TEST_F(CodeLinksTest, AForcedTagReferenceNamesTheTagInTheLinkText)
{
  // a namespace member read from a tag file: found only as a global symbol
  MemberDef *f = w.member(N, MemberType_Function, "void", "f", "()");
  f->setFileDef(nullptr);
  f->setReference("lib.tag");
  m.s.forceTagReference = "lib.tag";
  m.generateClassOrGlobalLink(*sink, "f");
  EXPECT_EQ(out(), "link{lib::f -> N::f()@lib.tag}");
  EXPECT_EQ(str(f->name()), "f"); // the member keeps its names
  EXPECT_EQ(str(f->localName()), "f");
}

TEST_F(CodeLinksTest, APhpMemberAccessThroughThis)
{
  MemberDef *pv = w.member(foo, MemberType_Variable, "int", "$count");
  (void)pv;
  m.s.classScope = "Foo";
  m.generatePHPVariableLink(*sink, "$this->count");
  EXPECT_EQ(out(), "link{$this->count -> Foo::$count}");
  sink->clear();
  m.generatePHPVariableLink(*sink, "$this->none");
  EXPECT_EQ(out(), "\"$this->none\"");
}

} // namespace

TEST_F(CodeLinksTest, LookupsRememberedInTheOutputPhaseFollowAUsingDirective)
{
  // once the model is settled the answers are kept per file: a using directive read halfway
  // lets the names after it see the namespace all the same
  w.cls("N::K");
  SettledModelMemos settled;
  startRun();
  m.generateClassOrGlobalLink(*sink, "K");
  EXPECT_EQ(out(), "\"K\"");
  m.addUsingDirective("N");
  sink->clear();
  m.generateClassOrGlobalLink(*sink, "K");
  EXPECT_EQ(out(), "link{K -> N::K}");
  // the answers belong to one file
  m.s.lines.sourceFileDef = nullptr;
  sink->clear();
  m.generateClassOrGlobalLink(*sink, "K");
  EXPECT_EQ(out(), "\"K\"");
}

TEST_F(CodeLinksTest, ASettledModelWarnsAboutAnAliasCycleAtEveryLookupAsBefore)
{
  // a lookup through a cycle of namespace aliases warns each time it is made: the memos of
  // the output phase must not make a highlighted file warn less often than lookups made anew
  Quorvex::namespaceAliasDict.insert("B", "C");
  Quorvex::namespaceAliasDict.insert("C", "B");
  auto warnings = [this]
  {
    testing::internal::CaptureStderr();
    for (int i = 0; i < 2; i++)
    {
      m.s.varContext.addVariable("B::Foo", "f");
      m.stripClassName("B::Foo", w.source());
    }
    std::string err = testing::internal::GetCapturedStderr();
    size_t n = 0;
    for (size_t at = err.find("recursive namespace alias"); at != std::string::npos;
         at = err.find("recursive namespace alias", at + 1))
      n++;
    return n;
  };
  size_t fresh = warnings();
  EXPECT_GT(fresh, 0u);
  SettledModelMemos settled;
  startRun();
  EXPECT_EQ(warnings(), fresh);
}
