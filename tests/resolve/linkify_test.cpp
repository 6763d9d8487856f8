/*
 * Feeds short texts and small hand-built models to linkifyText, linkToText, writeExample,
 * setAnchors and addDocCrossReference, and compares the results with literal expectations. The
 * link tests share one fixture: its constructor fills a world of classes, namespaces and members,
 * and run() sends a text through linkifyText into a sink that writes links in a readable form, so
 * that a result can be compared as a single string. Word lookups are checked both without and with
 * a SettledModelMemos object alive, and the tests leave the model unchanged while one exists. The
 * generics test also points a global dictionary at a local one and has to clear it before it ends.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "arguments.h"
#include "classlist.h"
#include "example.h"
#include "filedef.h"
#include "linkify.h"
#include "memberlist.h"
#include "model/docfixture.h"
#include "outputgen.h"
#include "refresolve.h"
#include "resolve/refworld.h"
#include "util.h"

namespace
{

/** A sink that logs what it is given: text as it stands, links as "[text|target]" and breaks
 *  as "<br n>"; the pieces are kept too. */
class RecordingSink : public TextGeneratorIntf
{
public:
  // The world is held by reference and is asked for the target of each link, so it must outlive
  // the sink.
  explicit RecordingSink(const RefWorld &w) : m_world(w) {}
  void writeString(const char *s, bool keepSpaces) const override
  {
    // The "keep:" mark goes into the pieces but not into the trace, so expected traces read the
    // same whether spaces are kept or not.
    pieces.push_back(std::string(keepSpaces ? "keep:" : "") + s);
    trace += s;
  }
  void writeBreak(int indent) const override
  {
    pieces.push_back("<br " + std::to_string(indent) + ">");
    trace += pieces.back();
  }
  void writeLink(const char *extRef, const char *file, const char *anchor,
                 const char *text) const override
  {
    pieces.push_back(std::string("[") + text + "|" + m_world.target(extRef, file, anchor) + "]");
    trace += pieces.back();
  }
  // Both logs are mutable because the interface declares its write methods const.
  mutable std::string trace;
  mutable std::vector<std::string> pieces;

private:
  const RefWorld &m_world;
};

/** Classes A (with f(int), its overload f(double), and g), Bar, a typedef Foo of Bar, a
 *  class from a tag file, a protocol, java::util::List and a global FLAG_A. */
class Linkify : public ResolveTest
{
protected:
  // Builds the symbols the tests look up. Only A and its f(int) are kept in fields, since they
  // serve as scope and self; the others are reached by name through the text under test.
  Linkify()
  {
    a = w.cls("A");
    f = w.member(a, "f", "(int)");
    // This overload shares its name with f, which lets a test ask for the word "f" while f(int) is
    // self: the answer is plain text and not a link to the other overload.
    w.member(a, "f", "(double)");
    w.member(a, "g", "()");
    w.cls("Bar");
    // The label is the name the sink shows as target, so a link to the typedef reads "[Foo|Foo]"
    // and can be told from one to the class Bar.
    w.label(m.typedefOf(m.global(), "Bar", "Foo"), "Foo")->setDocumentation("T.", "f.h", 1);
    ClassDef *ext = w.cls("Ext");
    // The reference marks the class as coming from a tag file. It is linked when external links
    // are allowed and stays plain when run() is given external as false.
    ext->setReference("ext.tag");
    w.cls("P-p", ClassDef::Protocol);
    // The outer namespace is made before the nested one, and both before the class that lives in
    // them.
    w.ns("java");
    w.ns("java::util");
    w.cls("java::util::List");
    w.member(nullptr, "FLAG_A", "", MemberType_Variable, "int");
  }

  // Links one text with a fresh sink and returns the trace. The pieces of the same call replace
  // those in lastPieces, so a test has to look at them before its next run. Spaces are not kept
  // here; a test that needs that calls linkifyText itself.
  std::string run(Definition *scope, Definition *self, const char *text, bool autoBreak = false,
                  bool external = true, int indentLevel = 0)
  {
    RecordingSink sink(w);
    linkifyText(sink, scope, w.file(), self, text, autoBreak, external, false, indentLevel);
    lastPieces = sink.pieces;
    return sink.trace;
  }

  // Must stay declared before w: members are initialised in the order of their declaration, and w
  // is built from m.
  HandModel m;
  RefWorld w{m};
  ClassDef *a = nullptr;
  MemberDef *f = nullptr;
  std::vector<std::string> lastPieces;
};

// Each case is one text with its full expected trace, so words that must stay plain are checked as
// strictly as those that must become links. For example "0x1F + Bar" may not lose or link the
// "x1F" that follows the first digit.
TEST_F(Linkify, WordsBecomeLinksToWhatTheyName)
{
  struct Case
  {
    const char *what;
    bool fromA; // scope and self: class A and its member f, else global and none
    const char *text;
    const char *expected;
  } cases[] = {
      {"the class of self, not self", true, "A::f(int)", "[A|A]::f(int)"},
      {"an overload of self stays plain", true, "f", "f"},
      {"another member of the class", true, "g", "[g|A::g()]"},
      {"a typedef wins over its class", false, "const Foo &", "const [Foo|Foo] &"},
      {"the class itself", false, "Bar *", "[Bar|Bar] *"},
      {"rest of a number, then a link", false, "0x1F + Bar", "0x1F + [Bar|Bar]"},
      {"initializer after a number", false, "0x10 | FLAG_A", "0x10 | [FLAG_A|FLAG_A]"},
      {"suffix of a number", false, "10ULL+FLAG_A", "10ULL+[FLAG_A|FLAG_A]"},
      {"inside a string, then after it", false, "\"Bar\" Bar", "\"Bar\" [Bar|Bar]"},
      {"every word of a string", false, "f(\"a Bar, FLAG_A\", Bar)",
       "f(\"a Bar, FLAG_A\", [Bar|Bar])"},
      {"dots looked up as scopes", false, "java.util.List x",
       "[java.util.List|java::util::List] x"},
      {"a tag-file class", false, "Ext e", "[Ext|Ext@ext.tag] e"},
      {"a protocol", false, "id<P>", "id<[P|P-p]>"},
      {"unknown words", false, "unsigned long", "unsigned long"},
      {"a variable named as a member", true, "($g, array $f = Bar::g)",
       "($g, array $f = [Bar|Bar]::g)"},
      {"a variable named as a class", false, "Bar $Bar, $FLAG_A", "[Bar|Bar] $Bar, $FLAG_A"},
  };
  for (const Case &c : cases)
  {
    // Names the case in a failure message, since all cases share the one EXPECT line.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(run(c.fromA ? a : nullptr, c.fromA ? f : nullptr, c.text), c.expected);
  }
}

// While the model is settled the word lookups are remembered: the answers must stay those of
// the uncached path, also where the same word is linked differently from another scope, for
// another member or for the project only. Each text goes through twice, the second time from
// the memo.
TEST_F(Linkify, RememberedWordsLinkAsTheUncachedPathDoes)
{
  // Several texts occur twice with a different scope or a different external flag. A memo keyed by
  // the word alone would give the second of such a pair the answer of the first, for instance a
  // link for "Ext" where only project symbols are wanted.
  struct Case
  {
    bool fromA;
    bool external;
    const char *text;
  } cases[] = {
      {true, true, "A::f(int)"},
      {false, true, "A::f(int)"},
      {true, true, "f g"},
      {false, true, "f g"},
      {true, true, "A *next"},
      {false, true, "A *next"},
      {false, true, "Ext e, Bar b"},
      {false, false, "Ext e, Bar b"},
      {false, true, "java.util.List x"},
      {false, true, "id<P> const Foo &"},
      {true, true, "0x1F + Bar"},
  };
  // The reference answers are taken before the memo object exists, in the order of the cases, so
  // that uncached[i] belongs to cases[i].
  std::vector<std::string> uncached;
  for (const Case &c : cases)
    uncached.push_back(
        run(c.fromA ? a : nullptr, c.fromA ? f : nullptr, c.text, false, c.external));
  {
    // The inner block bounds the life of the memos. It has to close before the class "Later" is
    // added, because the model must not change while lookups are remembered.
    SettledModelMemos memos;
    // Round 0 fills the memo and round 1 reads it. All cases run in round 0 before any is
    // repeated, so answers for different scopes lie side by side in the memo when they are read.
    for (int round = 0; round < 2; round++)
      for (size_t i = 0; i < std::size(cases); i++)
      {
        const Case &c = cases[i];
        SCOPED_TRACE(std::string(c.text) + (c.fromA ? " from A" : "") + " round " +
                     std::to_string(round));
        EXPECT_EQ(run(c.fromA ? a : nullptr, c.fromA ? f : nullptr, c.text, false, c.external),
                  uncached[i]);
      }
  }
  // the memo goes with the settled model: a class added afterwards is found
  w.cls("Later");
  // A remembered miss or a stale table would leave "Later" plain here.
  EXPECT_EQ(run(nullptr, nullptr, "Later x"), "[Later|Later] x");
}

TEST_F(Linkify, PlainTextBetweenLinksIsWrittenInOnePiece)
{
  EXPECT_EQ(run(nullptr, nullptr, "0x1F + Bar"), "0x1F + [Bar|Bar]");
  // The trace alone could not show this: "0x1F", the blanks and the plus sign would give the same
  // string if they were written separately. The pieces prove that they arrive in a single call.
  EXPECT_EQ(lastPieces, (std::vector<std::string>{"0x1F + ", "[Bar|Bar]"}));
  run(nullptr, nullptr, "const unsigned");
  EXPECT_EQ(lastPieces, (std::vector<std::string>{"const unsigned"}));
  run(nullptr, nullptr, "");
  // An empty text causes no write at all, not even one of an empty string. The pieces of the
  // previous run are gone because run() assigns a new list.
  EXPECT_TRUE(lastPieces.empty());
  // keepSpaces reaches every piece of plain text
  RecordingSink sink(w);
  // Called directly because run() passes false for keepSpaces. The double blanks around Bar must
  // come through, and the link itself carries no mark.
  linkifyText(sink, nullptr, w.file(), nullptr, "a  Bar  b", false, true, true);
  EXPECT_EQ(sink.pieces, (std::vector<std::string>{"keep:a  ", "[Bar|Bar]", "keep:  b"}));
}

TEST_F(Linkify, ProjectOnlyLinksLeaveTagFileSymbolsPlain)
{
  EXPECT_EQ(run(nullptr, nullptr, "Ext e, Bar b", false, false), "Ext e, [Bar|Bar] b");
}

TEST_F(Linkify, SelfIsNeverLinked)
{
  // the class documenting its own declaration
  EXPECT_EQ(run(nullptr, a, "A *next"), "A *next");
}

// A break at a comma comes after it and leaves the following blank in place, while a break at an
// angle bracket comes before it. The first and last texts differ only by the trailing " bbbbb",
// which is enough to take the first one over the length at which breaking starts.
TEST_F(Linkify, LongTextsBreakAtCommaThenBeforeAngle)
{
  struct Case
  {
    const char *what;
    const char *text;
    // Indent level 0 gives a break of 0, whereas level 2 gives one of 3.
    int indentLevel;
    const char *expected;
  } cases[] = {
      {"after the first comma", "int aaaaaaaaaaaaaaaaaaaaaaaaaa, Bar bbbbb", 0,
       "int aaaaaaaaaaaaaaaaaaaaaaaaaa,<br 0> [Bar|Bar] bbbbb"},
      {"before the first angle", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa<Bar> bbbb", 2,
       "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa<br 3><[Bar|Bar]> bbbb"},
      {"short texts never break", "int aaaaaaaaaaaaaaaaaaaaaaaaaa, Bar", 0,
       "int aaaaaaaaaaaaaaaaaaaaaaaaaa, [Bar|Bar]"},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(run(nullptr, nullptr, c.text, true, true, c.indentLevel), c.expected);
    // without autoBreak the same text has no break
    std::string noBreak = run(nullptr, nullptr, c.text, false, true, c.indentLevel);
    // The search is case sensitive, so the "<Bar>" in one of the texts cannot be taken for a break
    // mark.
    EXPECT_EQ(noBreak.find("<br"), std::string::npos);
  }
}

// For C++ both "#" and "." turn into "::", so "a.b.c" reads "a::b::c", and a leading "::" is
// dropped. Dots stay when the link is a file name or when they stand inside angle brackets, as in
// "vec<a.b>". Java keeps its dots and PHP gets a backslash.
TEST(LinkToText, ReferencesAreShownWithTheirLanguagesSeparator)
{
  struct Case
  {
    SrcLangExt lang;
    const char *link;
    bool isFileName;
    const char *expected;
  } cases[] = {
      {SrcLangExt_Cpp, "A#b", false, "A::b"},      {SrcLangExt_Java, "a.b.c", false, "a.b.c"},
      {SrcLangExt_Cpp, "a.b.c", false, "a::b::c"}, {SrcLangExt_Cpp, "file.h", true, "file.h"},
      {SrcLangExt_Cpp, "::N::f", false, "N::f"},   {SrcLangExt_Cpp, "vec<a.b>", false, "vec<a.b>"},
      {SrcLangExt_PHP, "N::f", false, "N\\f"},     {SrcLangExt_Cpp, "", false, ""},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.link);
    EXPECT_EQ(str(linkToText(c.lang, c.link, c.isFileName)), c.expected);
  }
  // A null link gives an empty text, just as an empty one does.
  EXPECT_TRUE(linkToText(SrcLangExt_Cpp, nullptr, false).isEmpty());
}

using WriteExample = ResolveTest;

// Three examples are the smallest list that shows both separators, the plain comma and the ", and
// " before the last item.
TEST_F(WriteExample, ListSentenceWithOneLinkPerFormatGroup)
{
  setTranslator("English");
  docfixture::Outputs out;
  // Joins the generators that Outputs brings and logs to the same trace, so that all four formats
  // can be compared below.
  out.ol.add(new RecordingGenerator<OutputGenerator::RTF>(&out.trace, "rtf"));
  ExampleSDict ed;
  for (const char *n : {"a.cpp", "b.cpp", "c.cpp"})
  {
    auto *e = new Example;
    e->name = n;
    // File and anchor are given values that differ from the name and from each other, so a mix-up
    // of the arguments would show in the trace.
    e->file = QCString(n) + "-example";
    e->anchor = "_" + QCString(n);
    ed.append(n, e);
  }
  writeExample(out.ol, &ed);

  // Picks from one generator's log the links and plain strings, in order, and drops the other
  // calls. Searching backwards from position 0 matches only at the start of a line, so it serves
  // as a test for a prefix.
  auto links = [&](const std::string &label)
  {
    std::vector<std::string> r;
    for (const std::string &l : out.of(label))
      if (l.rfind("writeObjectLink", 0) == 0 || l.rfind("writeString", 0) == 0) r.push_back(l);
    return r;
  };
  std::vector<std::string> withAnchors = {
      "writeObjectLink(null,\"a.cpp-example\",\"_a.cpp\",\"a.cpp\")",
      "writeObjectLink(null,\"b.cpp-example\",\"_b.cpp\",\"b.cpp\")",
      "writeObjectLink(null,\"c.cpp-example\",\"_c.cpp\",\"c.cpp\")", "writeString(\".\")"};
  // Same links with a null anchor. As each list is compared whole, a format that received a link
  // from both groups would fail for having it twice.
  std::vector<std::string> withoutAnchors = {
      "writeObjectLink(null,\"a.cpp-example\",null,\"a.cpp\")",
      "writeObjectLink(null,\"b.cpp-example\",null,\"b.cpp\")",
      "writeObjectLink(null,\"c.cpp-example\",null,\"c.cpp\")", "writeString(\".\")"};
  EXPECT_EQ(links("html"), withAnchors);
  EXPECT_EQ(links("man"), withAnchors);
  EXPECT_EQ(links("latex"), withoutAnchors);
  EXPECT_EQ(links("rtf"), withoutAnchors);

  // the text around the markers is the English list sentence
  std::vector<std::string> parsed;
  for (const std::string &l : out.trace)
    if (l.rfind("*:parseText", 0) == 0) parsed.push_back(l);
  // Three links leave four stretches of text: an empty one before the first, ", " and ", and "
  // between them, and an empty one after the last.
  EXPECT_EQ(parsed, (std::vector<std::string>{"*:parseText(\"\")", "*:parseText(\", \")",
                                              "*:parseText(\", and \")", "*:parseText(\"\")"}));
  // every generator is enabled again afterwards
  for (auto t :
       {OutputGenerator::Html, OutputGenerator::Latex, OutputGenerator::Man, OutputGenerator::RTF})
    EXPECT_TRUE(out.ol.isEnabled(t));
}

TEST_F(Linkify, SetAnchorsLeavesTagFileMembersAlone)
{
  MemberDef *own = m.member(a, MemberType_Function, "void", "own", "()");
  MemberDef *tagged = m.member(a, MemberType_Function, "void", "tagged", "()");
  // Set before setAnchors runs, since the reference is what makes it pass over this member.
  tagged->setReference("ext.tag");
  MemberList ml;
  ml.append(own);
  ml.append(tagged);
  setAnchors(&ml);
  EXPECT_EQ(str(own->anchor()).size(), 33u); // "a" and an MD5 sum
  EXPECT_EQ(str(own->anchor())[0], 'a');
  EXPECT_EQ(str(tagged->anchor()), "");
  // A null list is accepted; there is nothing to compare, the call just has to return.
  setAnchors(nullptr);
}

TEST_F(Linkify, CrossReferencesFollowTheOptions)
{
  // A member has no such dictionary until a first reference is stored, so null counts as "not
  // there". The lookup goes by name, which is why every case below needs names of its own.
  auto has = [](MemberSDict *d, MemberDef *md) { return d && d->find(md->name()) != nullptr; };
  struct Case
  {
    const char *what;
    // The four flags are, in order, the referenced-by relation, the references relation, the
    // caller graph and the call graph. The first and third fill the callee's list, the second and
    // fourth the caller's.
    CrossRefOptions opt;
    bool srcCallGraph, dstCallerGraph;
    bool referencedBy, references;
  } cases[] = {
      {"nothing asked", {}, false, false, false, false},
      {"referenced-by relation", {true, false, false, false}, false, false, true, false},
      {"references relation", {false, true, false, false}, false, false, false, true},
      {"caller graph option", {false, false, true, false}, false, false, true, false},
      {"call graph option", {false, false, false, true}, false, false, false, true},
      {"the callee's own caller graph", {}, false, true, true, false},
      {"the caller's own call graph", {}, true, false, false, true},
      {"everything", {true, true, true, true}, false, false, true, true},
  };
  int n = 0;
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.what);
    // a caller with its declaration, a callee with its definition
    std::string k = std::to_string(n++);
    MemberDef *src = w.member(nullptr, ("caller" + k).c_str(), "()");
    MemberDef *srcDecl = w.member(nullptr, ("callerDecl" + k).c_str(), "()");
    MemberDef *dst = w.member(nullptr, ("callee" + k).c_str(), "()");
    MemberDef *dstDef = w.member(nullptr, ("calleeDef" + k).c_str(), "()");
    // Linking the two halves of each member lets the checks below see that a reference is stored
    // on both: on the callee and its definition, and on the caller and its declaration.
    src->setMemberDeclaration(srcDecl);
    dst->setMemberDefinition(dstDef);
    src->enableCallGraph(c.srcCallGraph);
    dst->enableCallerGraph(c.dstCallerGraph);
    addDocCrossReference(src, dst, c.opt);
    EXPECT_EQ(has(dst->getReferencedByMembers(), src), c.referencedBy);
    EXPECT_EQ(has(dstDef->getReferencedByMembers(), src), c.referencedBy);
    EXPECT_EQ(has(src->getReferencesMembers(), dst), c.references);
    EXPECT_EQ(has(srcDecl->getReferencesMembers(), dst), c.references);
  }

  // types are not called, and only functions call
  CrossRefOptions all{true, true, true, true};
  MemberDef *src = w.member(nullptr, "caller", "()");
  MemberDef *dst = w.member(nullptr, "callee", "()");
  MemberDef *td = w.member(nullptr, "Handle", "", MemberType_Typedef, "int");
  MemberDef *en = w.member(nullptr, "Colour", "", MemberType_Enumeration, "");
  MemberDef *var = w.member(nullptr, "table", "", MemberType_Variable, "int");
  addDocCrossReference(src, td, all);
  addDocCrossReference(src, en, all);
  addDocCrossReference(var, dst, all);
  EXPECT_EQ(src->getReferencesMembers(), nullptr);
  EXPECT_EQ(td->getReferencedByMembers(), nullptr);
  EXPECT_EQ(en->getReferencedByMembers(), nullptr);
  EXPECT_EQ(dst->getReferencedByMembers(), nullptr);
  // the configured options are all off by default: only the members' own graphs count
  dst->enableCallerGraph(true);
  addDocCrossReference(src, dst);
  EXPECT_TRUE(has(dst->getReferencedByMembers(), src));
  EXPECT_EQ(src->getReferencesMembers(), nullptr);
}

} // namespace

namespace
{
// Makes a list with one argument per name. Only the names are set, and their count is what the
// test of arities relies on.
std::unique_ptr<ArgumentList> typeParamList(std::initializer_list<const char *> names)
{
  auto al = std::make_unique<ArgumentList>();
  for (const char *n : names)
  {
    auto a = std::make_unique<Argument>();
    a->name = n;
    al->append(std::move(a));
  }
  return al;
}
} // namespace

// A C# type written with type arguments is the generic of that many parameters, found from
// the enclosing scopes or through a namespace that is used; its non-generic namesake is
// another type and gets no link.
TEST_F(Linkify, CSharpGenericsLinkToTheTypeOfTheirArity)
{
  // The dictionary is local to this test while the global is a plain pointer to it, so the global
  // has to be cleared before the test ends.
  auto generics = std::make_unique<GenericsSDict>();
  Quorvex::genericsDict = generics.get();
  // Adds a C# class whose name spells out its parameters and enters it in the dictionary under
  // that full name. The parameter list is a temporary that is freed at the end of the statement
  // using it.
  auto generic = [&](const char *name, std::initializer_list<const char *> params)
  {
    ClassDef *cd = w.cls(name);
    cd->setLanguage(SrcLangExt_CSharp);
    cd->setTemplateArguments(typeParamList(params).get());
    generics->insert(name, cd);
    return cd;
  };
  NamespaceDef *lib = w.ns("Lib");
  // The non-generic namesake is a class of the same scope but is not put in the dictionary. It
  // must be linked for a bare "IRequest" and left alone for "IRequest<int, int>".
  w.cls("Lib::IRequest")->setLanguage(SrcLangExt_CSharp);
  generic("Lib::IRequest<TResponse>", {"TResponse"});
  generic("Lib::IPair<TA,TB>", {"TA", "TB"});
  // "using IAlias = IRequest<int>;": aliases name the generic their type arguments count
  auto alias = [&](const char *type, const char *name)
  {
    MemberDef *md = m.typedefOf(lib, type, name);
    md->setLanguage(SrcLangExt_CSharp);
    return md;
  };
  alias("IRequest<int>", "IAlias");
  alias("IRequest<int, int>", "IOdd");
  // The comma that counts is the outer one: "IRequest<int>" and "string" are two arguments, so the
  // alias stands for the generic with two parameters.
  alias("Lib.IPair<IRequest<int>, string>", "IDotted");
  MemberDef *known = w.label(alias("IPair<int, int>", "IKnown"), "Lib::IKnown");
  // The documentation is what sets this alias apart: it is linked itself, where the undocumented
  // ones lead to the type they stand for.
  known->setDocumentation("A.", "f.h", 1);
  known->setAnchor();
  w.ns("Other");
  generic("Other::IBox<T>", {"T"});
  // The scope of every lookup below. Being inside Lib, it finds the types of Lib unqualified,
  // whereas those of Other need their qualifier.
  ClassDef *runner = w.cls("Lib::Run");
  runner->setLanguage(SrcLangExt_CSharp);
  // The directive is put on the world's file because that is the file run() hands to linkifyText.
  w.file()->addUsingDirective(w.ns("Far"));
  generic("Far::IFar<T>", {"T"});

  const struct
  {
    const char *what, *text, *expected;
  } cases[] = {
      {"one type argument", "IRequest<TResponse> r",
       "[IRequest|Lib::IRequest<TResponse>]<TResponse> r"},
      {"no type arguments", "IRequest r", "[IRequest|Lib::IRequest] r"},
      {"two, nested", "IPair<IRequest<int>, string>",
       "[IPair|Lib::IPair<TA,TB>]<[IRequest|Lib::IRequest<TResponse>]<int>, string>"},
      {"a namesake of another arity", "IRequest<int, int>", "IRequest<int, int>"},
      {"qualified", "Other.IBox<int>", "[Other.IBox|Other::IBox<T>]<int>"},
      {"through the file's using directive", "IFar<int>", "[IFar|Far::IFar<T>]<int>"},
      {"not in scope unqualified", "IBox<int>", "IBox<int>"},
      {"an undocumented alias: what it stands for", "IAlias a",
       "[IAlias|Lib::IRequest<TResponse>] a"},
      {"an alias of a namesake of another arity", "IOdd a", "IOdd a"},
      {"an alias written with its scope", "IDotted a", "[IDotted|Lib::IPair<TA,TB>] a"},
      {"a documented alias: itself", "IKnown a", "[IKnown|Lib::IKnown] a"},
  };
  for (int round = 0; round < 2; round++)
  {
    // Declared inside the loop so that the memos end with their round. Round 0 runs without them
    // and round 1 with them.
    std::unique_ptr<SettledModelMemos> memos;
    if (round == 1) memos = std::make_unique<SettledModelMemos>();
    for (const auto &c : cases)
    {
      SCOPED_TRACE(std::string(c.what) + (round ? ", remembered" : ""));
      EXPECT_EQ(run(runner, nullptr, c.text), c.expected);
      // In the second round this repeated call is the one answered from the memo.
      EXPECT_EQ(run(runner, nullptr, c.text), c.expected);
    }
  }
  // The local dictionary is destroyed when the test returns, and the global must not point to it
  // any longer. The EXPECT checks above do not leave the test on failure, so this line is still
  // reached.
  Quorvex::genericsDict = nullptr;
}
