// The C-family highlighter end to end over small texts: what each rule family writes, how it
// recovers from text it cannot finish, and what one run leaves for the next.

#include <string>

#include <gtest/gtest.h>

#include "code.h"
#include "code/codesink.h"
#include "code/codeworld.h"
#include "config.h"
#include "filelookup.h"
#include "filename.h"
#include "langmap.h"

namespace
{

class CodeTest : public ResolveTest
{
protected:
  void SetUp() override
  {
    resetCCodeParserState();
    Config_getBool("STRIP_CODE_COMMENTS") = false;
    foo = w.cls("Foo");
    w.member(foo, MemberType_Function, "void", "bar", "()");
    w.member(foo, MemberType_Variable, "int", "val");
    w.member(nullptr, MemberType_Function, "Foo", "g", "()");
    w.templ("vector", "T");
  }
  void TearDown() override
  {
    Config_getBool("STRIP_CODE_COMMENTS") = true;
    resetCCodeParserState();
  }

  /** Highlights \a text in \a fd (the source file when null) without line numbers. */
  std::string run(const char *text, FileDef *fd = nullptr, bool numbers = false,
                  MemberDef *md = nullptr, const char *className = nullptr)
  {
    CodeSink sink([this](const char *r, const char *f, const char *a)
                  { return w.target(r, f, a); });
    parseCCode(sink, className, text, false, nullptr, fd ? fd : w.source(), -1, -1, false, md,
               numbers, nullptr);
    return sink.text();
  }

  struct Case
  {
    const char *text;
    const char *expected;
  };
  void check(const Case *cases, size_t n)
  {
    for (size_t i = 0; i < n; i++)
      EXPECT_EQ(run(cases[i].text), cases[i].expected) << cases[i].text;
  }

  HandModel model;
  CodeWorld w{model};
  ClassDef *foo = nullptr;
};

// A fragment on a documentation page has no numbered lines, so no line anchors that a second
// fragment would repeat; the caller asks for numbers only on source pages.
TEST_F(CodeTest, OnlyNumbersAskedForAreWritten)
{
  EXPECT_EQ(run("x;\ny;", nullptr, false), "( \"x\" \";\" ) ( \"y\" \";\" )");
  EXPECT_EQ(run("x;\ny;", nullptr, true), "n1 L( \"x\" \";\" ) n2 L( \"y\" \";\" )");
}

TEST_F(CodeTest, KeywordsTypesAndFlowWords)
{
  const Case cases[] = {
      {"int x = 5;", "( keywordtype{ \"int\" } \" \" \"x\" \" \" \"=\" \" \" \"5\" \";\" )"},
      {"static Foo *p;",
       "( keyword{ \"static\" } \" \" link{Foo -> Foo} \" \" \"*\" \"p\" \";\" )"},
      // the two-word loop, and "in" only inside a foreach header
      {"for each (x in v) {}", "( keywordflow{ \"for each\" } \" \" \"(\" \"x\" \" \" "
                               "keywordflow{ \"in\" } \" \" \"v\" \")\" \" \" \"{\" \"}\" )"},
      {"for (x in v) {}",
       "( keywordflow{ \"for\" } \" \" \"(\" \"x\" \" \" \"in\" \" \" \"v\" \")\" \" \" \"{\" "
       "\"}\" )"},
      {"return x;", "( keywordflow{ \"return\" } \" \" \"x\" \";\" )"},
      // a flow word before "(", before ";" and at the very end of the text
      {"if (x) return; else",
       "( keywordflow{ \"if\" } \" \" \"(\" \"x\" \")\" \" \" keywordflow{ \"return\" } \";\" "
       "\" \" keywordflow{ \"else\" } )"},
      {"nullptr;", "( keyword{ \"nullptr\" } \";\" )"}, // the keyword table wins
      {"1.5 0x1F", "( \"1\" \".\" \"5\" \" \" \"0x1F\" )"},
      {"template<class T> x",
       "( keyword{ \"template\" } \"<\" keyword{ \"class\" } \" \" \"T\" \">\" \" \" \"x\" )"},
      {"template\nx", "( keyword{ \"template\" } ) ( \"x\" )"},
      {"static_cast<const Foo*>(p)",
       "( keyword{ \"static_cast<\" } keyword{ \"const\" } \" \" link{Foo -> Foo} \"*\" "
       "keyword{ \">\" } \"(\" \"p\" \")\" )"},
  };
  check(cases, std::size(cases));
}

TEST_F(CodeTest, NamesCallsAndMemberChains)
{
  w.member(w.cls("Ptr"), MemberType_Function, "Foo *", "operator->", "()");
  const Case cases[] = {
      {"g();", "( link{g -> g()} \"(\" \")\" \";\" )"},
      // a variable's class is what its member names are looked up in
      {"Foo f; f.bar(); f.val;",
       "( link{Foo -> Foo} \" \" \"f\" \";\" \" \" \"f\" \".\" link{bar -> Foo::bar()} \"(\" "
       "\")\" \";\" \" \" \"f\" \".\" link{val -> Foo::val} \";\" )"},
      {"g()->bar();", "( link{g -> g()} \"(\" \")\" \"->\" link{bar -> Foo::bar()} \"(\" \")\" "
                      "\";\" )"},
      {"a.b->c();", "( \"a\" \".\" \"b\" \"->\" \"c\" \"(\" \")\" \";\" )"},
      {"void Foo::bar() const;",
       "( keywordtype{ \"void\" } \" \" link{Foo::bar -> Foo::bar()} \"(\" \")\" \" \" "
       "keyword{ \"const\" } \";\" )"},
      {"using namespace N;", "( keyword{ \"using namespace \" } \"N\" \";\" )"},
      {"$this->x;", "( \"$this->x\" \";\" )"},
      // a function-pointer declarator is read whole
      {"(*fp)();", "( \"(*fp)\" \"(\" \")\" \";\" )"},
      // arguments, and member chains inside them, also through a dereferenced pointer
      {"g(1, x);", "( link{g -> g()} \"(\" \"1\" \",\" \" \" \"x\" \")\" \";\" )"},
      {"Foo v; g(v.bar(), v.val, (*q).x);",
       "( link{Foo -> Foo} \" \" \"v\" \";\" \" \" link{g -> g()} \"(\" \"v\" \".\" "
       "link{bar -> Foo::bar()} \"(\" \")\" \",\" \" \" \"v\" \".\" link{val -> Foo::val} \",\" "
       "\" \" \"(*q)\" \".\" \"x\" \")\" \";\" )"},
      // the arrow of a smart pointer goes to the class its operator-> returns
      {"Ptr p; p->bar();", "( link{Ptr -> Ptr} \" \" \"p\" \";\" \" \" \"p\" \"->\" "
                           "link{bar -> Foo::bar()} \"(\" \")\" \";\" )"},
      // a condition's brackets, and a loop header's, close their scope with them: the
      // block's variable ends with the block
      {"{ Foo u; if (c) d; } Ptr q; u.val",
       "( \"{\" \" \" link{Foo -> Foo} \" \" \"u\" \";\" \" \" keywordflow{ \"if\" } \" \" \"(\" \"c\" "
       "\")\" \" \" \"d\" \";\" \" \" \"}\" \" \" link{Ptr -> Ptr} \" \" \"q\" \";\" \" \" \"u\" \".\" "
       "\"val\" )"},
      {"{ Foo t; for (;;) e; } Ptr q; t.val",
       "( \"{\" \" \" link{Foo -> Foo} \" \" \"t\" \";\" \" \" keywordflow{ \"for\" } \" \" \"(\" \";\" "
       "\";\" \")\" \" \" \"e\" \";\" \" \" \"}\" \" \" link{Ptr -> Ptr} \" \" \"q\" \";\" \" \" \"t\" "
       "\".\" \"val\" )"},
      {"bool operator==(int a);", "( keywordtype{ \"bool\" } \" \" \"operator==\" \"(\" "
                                  "keywordtype{ \"int\" } \" \" \"a\" \")\" \";\" )"},
  };
  check(cases, std::size(cases));
}

TEST_F(CodeTest, ClassHeadsAndBodies)
{
  const Case cases[] = {
      // the class the text defines inherits its base's members
      {"class B : public Foo {\n void f() { bar(); }\n};",
       "( keyword{ \"class\" } \" \" \"B\" \" \" \":\" \" \" keyword{ \"public\" } \" \" "
       "link{Foo -> Foo} \" \" \"{\" ) ( \" \" keywordtype{ \"void\" } \" \" \"f\" \"(\" \")\" "
       "\" \" \"{\" \" \" link{bar -> Foo::bar()} \"(\" \")\" \";\" \" \" \"}\" ) ( \"}\" \";\" )"},
      // a member's body is read in its class's scope
      {"void Foo::bar() const {\n  val;\n}",
       "( keywordtype{ \"void\" } \" \" link{Foo::bar -> Foo::bar()} \"(\" \")\" "
       "keyword{ \" const \" } \"{\" ) ( \" \" \" \" link{val -> Foo::val} \";\" ) ( \"}\" )"},
      // an initializer list, and parameters declared between ")" and the body
      {"Foo::Foo() : val(1) { }",
       "( \"Foo::Foo\" \"(\" \")\" \" \" \":\" \" \" \"val\" \"(\" \"1\" "
       "\")\" \" \" \"{\" \" \" \"}\" )"},
      {"int f(a)\nint a;\n{ }", "( keywordtype{ \"int\" } \" \" \"f\" \"(\" \"a\" \")\" ) "
                                "( \"int\" \" \" \"a\" \";\" ) ( \"{\" \" \" \"}\" )"},
      {"struct S;", "( keyword{ \"struct\" } \" \" \"S\" \";\" )"},
      {"class Foo *p;", "( keyword{ \"class\" } \" \" link{Foo -> Foo} \" \" \"*\" \"p\" \";\" )"},
      // head words between the class word and the name, and after the name
      {"struct alignas(16\n) S { };",
       "( keyword{ \"struct\" } \" \" keyword{ \"alignas\" } \"(\" \"1\" \"6\" ) ( \")\" \" \" \"S\" "
       "\" \" \"{\" \" \" \"}\" \";\" )"},
      {"class __declspec(dllexport) S {};", "( keyword{ \"class\" } \" \" "
                                            "keyword{ \"__declspec(dllexport)\" } \" \" \"S\" \" \" "
                                            "\"{\" \"}\" \";\" )"},
      {"ref class R abstract : Foo {};",
       "( keyword{ \"ref class\" } \" \" \"R\" \" \" keyword{ \"abstract\" } \" \" \":\" \" \" "
       "link{Foo -> Foo} \" \" \"{\" \"}\" \";\" )"},
      {"class S sealed {};", "( keyword{ \"class\" } \" \" \"S\" \" \" keyword{ \"sealed\" } \" \" "
                             "\"{\" \"}\" \";\" )"},
      {"class A\\B\\C {}", "( keyword{ \"class\" } \" \" \"A\\B\\C\" \" \" \"{\" \"}\" )"},
      {"class T<int> : Foo<3> {}",
       "( keyword{ \"class\" } \" \" \"T\" \"<\" \"int\" "
       "\">\" \" \" \":\" \" \" link{Foo -> Foo} \"<\" \"3\" \">\" \" \" "
       "\"{\" \"}\" )"},
  };
  check(cases, std::size(cases));
}

TEST_F(CodeTest, ANameAfterACallInABodyIsReadAgainAsCode)
{
  // in an example the first brace opens the body
  CodeSink sink([this](const char *r, const char *f, const char *a) { return w.target(r, f, a); });
  parseCCode(sink, nullptr, "{ f(x) g; }", true, nullptr, w.source(), -1, -1, false, nullptr, false,
             nullptr);
  EXPECT_EQ(sink.text(),
            "( \"{\" \" \" \"f\" \"(\" \"x\" \")\" \" \" @a0 link{g -> g()} \";\" \" \" "
            "\"}\" )");
  // outside a body it starts the declarations of old-style parameters, where words are names
  EXPECT_EQ(run("f(x) g; return"),
            "( \"f\" \"(\" \"x\" \")\" \" \" link{g -> g()} \";\" \" \" \"return\" )");
}

TEST_F(CodeTest, HeadsOfOtherLanguages)
{
  const Case cases[] = {
      {"package a.b;\nx", "( keyword{ \"package\" } \" \" \"a.b\" \";\" ) ( \"x\" )"},
      {"enum class E { A };",
       "( keyword{ \"enum class\" } \" \" \"E\" \" \" \"{\" \" \" \"A\" \" \" "
       "\"}\" \";\" )"},
      {"property int p;",
       "( keyword{ \"property\" } \" \" keywordtype{ \"int\" } \" \" \"p\" \";\" )"},
      // after a template word the managed head and the property word decline
      {"template\nenum class", "( keyword{ \"template\" } ) ( keyword{ \"enum\" } \" \" "
                               "keyword{ \"class\" } )"},
      {"template\nproperty", "( keyword{ \"template\" } ) ( \"property\" )"},
      // an Objective-C head ends at its line break; elsewhere the head goes on
      {"@interface Foo\n@end", "( keyword{ \"@interface \" } link{Foo -> Foo} ) "
                               "( keyword{ \"@end\" } )"},
      // a category; an "@" word at the start of a line ends a base list without a body
      {"@interface Foo (Cat)\n- (void)f;\n@end",
       "( keyword{ \"@interface \" } \"Foo (Cat)\" ) ( \"-\" \" \" \"(\" keywordtype{ \"void\" } \")\" "
       "\"f\" \";\" ) ( keyword{ \"@end\" } )"},
      {"@interface Foo : Base\n@property int x;\n@end",
       "( keyword{ \"@interface \" } link{Foo -> Foo} \" \" \":\" \" \" \"Base\" ) "
       "( keyword{ \"@property\" } \" \" keywordtype{ \"int\" } \" \" \"x\" \";\" ) "
       "( keyword{ \"@end\" } )"},
      {"class Foo\nx;", "( keyword{ \"class\" } \" \" link{Foo -> Foo} ) ( \"x\" \";\" )"},
  };
  check(cases, std::size(cases));
}

TEST_F(CodeTest, Literals)
{
  const Case cases[] = {
      // no comment starts inside a string; escapes stay in it
      {"s = \"a/*b\\\"\";", "( \"s\" \" \" \"=\" \" \" stringliteral{ \"\"\" \"a/*b\" \"\\\"\" "
                            "\"\"\" } \";\" )"},
      {"c = 'x' + '\\n';", "( \"c\" \" \" \"=\" \" \" charliteral{ \"'x'\" } \" \" \"+\" \" \" "
                           "charliteral{ \"'\\n'\" } \";\" )"},
      {"'ab'", "( stringliteral{ \"'\" \"ab\" \"'\" } )"},
      // a raw string over two lines: the wrong delimiter keeps it open, the right one ends it
      {"R\"ab(x)\"\n)ab\";", "( \"R\" stringliteral{ \"\"ab(\" \"x\" \")\"\" } ) "
                             "( stringliteral{ \")ab\"\" } \";\" )"},
      {"u8R\"(x)\"", "( \"u8R\" stringliteral{ \"\"(\" \"x\" \")\"\" } )"},
      {"@\"a\"\"b\" x", "( stringliteral{ \"@\"\" \"a\" \"\"\"\" \"b\" \"\"\" } \" \" \"x\" )"},
  };
  check(cases, std::size(cases));
}

TEST_F(CodeTest, CommentsKeptAndStripped)
{
  const Case kept[] = {
      {"a; /* c */ b // d\nx", "( \"a\" \";\" \" \" comment{ \"/*\" \" c \" \"*/\" } \" \" \"b\" "
                               "\" \" comment{ \"//\" \" d\" } ) ( \"x\" )"},
      {"x /**/ y", "( \"x\" \" \" comment{ \"/**/\" } \" \" \"y\" )"},
      {"x; /// doc\ny", "( \"x\" \";\" \" \" comment{ \"/// doc\" } ) ( \"y\" )"},
      {"/** a\n b */ x", "( comment{ \"/**\" \" a\" } ) ( comment{ \" b \" \"*/\" } \" \" \"x\" )"},
      {"// a \\\n b\nc", "( comment{ \"//\" \" a \\\" } ) ( comment{ \" b\" } ) ( \"c\" )"},
      // the tag-forcing comment is not written
      {"/*[tag:qt]*/ g();", "( \" \" link{g -> g()} \"(\" \")\" \";\" )"},
      // member-group markers, on lines of their own or after a line break
      {"//@{\nint a;\n  //@}\n/*@{*/\n",
       "( comment{ \"//@{\" } ) ( keywordtype{ \"int\" } \" \" \"a\" \";\" ) ( comment{ \"  //@}\" } ) "
       "( comment{ \"/*@{\" \"*/\" } )"},
      {"x;\n/** d */", "( \"x\" \";\" ) ( comment{ \"/**\" \" d \" \"*/\" } )"},
  };
  check(kept, std::size(kept));

  Config_getBool("STRIP_CODE_COMMENTS") = true;
  const Case stripped[] = {
      {"x /**/ y", "( \"x\" \" \" \" \" \"y\" )"},
      {"x; /// doc\ny", "( \"x\" \";\" \" \" ) ( \"y\" )"},
      {"x; /* plain */", "( \"x\" \";\" \" \" comment{ \"/*\" \" plain \" \"*/\" } )"},
  };
  check(stripped, std::size(stripped));
  // the lines of a removed comment vanish and the next code line keeps its own number
  EXPECT_EQ(run("int a;\n/** one\n  two\n*/\nint b;\n", nullptr, true),
            "n1 L( keywordtype{ \"int\" } \" \" \"a\" \";\" ) n5 L( keywordtype{ \"int\" } \" \" "
            "\"b\" \";\" )");
  EXPECT_EQ(run("int a;\n  //@{\nint b;\n/*@{*/\nint c;\n", nullptr, true),
            "n1 L( keywordtype{ \"int\" } \" \" \"a\" \";\" ) n3 L( keywordtype{ \"int\" } \" \" "
            "\"b\" \";\" ) n5 L( keywordtype{ \"int\" } \" \" \"c\" \";\" )");
  EXPECT_EQ(run("int a;\n/// one\n/// two\nint b;\n", nullptr, true),
            "n1 L( keywordtype{ \"int\" } \" \" \"a\" \";\" ) n4 L( keywordtype{ \"int\" } \" \" "
            "\"b\" \";\" )");
}

TEST_F(CodeTest, CommentOpenersInsideCommentsAndLiteralsAreText)
{
  // a removed comment removes exactly its own text, and inside kept comments and literals an
  // opener is only text: every line after them is shown with its own number
  struct Row
  {
    bool strip;
    const char *text;
    std::string expected;
  };
  // the code of one line in the sink's notation
  const std::string intA = "keywordtype{ \"int\" } \" \" \"a\" \";\"";
  const std::string intB = "keywordtype{ \"int\" } \" \" \"b\" \";\"";
  const std::string intC = "keywordtype{ \"int\" } \" \" \"c\" \";\"";
  const std::string intD = "keywordtype{ \"int\" } \" \" \"d\" \";\"";
  const std::string intF = "keywordtype{ \"int\" } \" \" \"f\" \"(\" \")\" \";\"";
  const Row rows[] = {
      {true,
       "int a;\n\n/** See https://example.org for more. */\nint b;\n\n/** A function. */\n"
       "int f();\n",
       "n1 L( " + intA + " ) n2 L( ) n4 L( " + intB + " ) n5 L( ) n7 L( " + intF + " )"},
      {true, "/** a /// b */\nint b;\n", "n1 L( ) n2 L( " + intB + " )"},
      {true, "/** a /** b */\nint b;\n", "n1 L( ) n2 L( " + intB + " )"},
      {true, "/** a /**/\nint b;\n", "n1 L( ) n2 L( " + intB + " )"},
      {true, "/** say @\"hi\" */\nint b;\n", "n1 L( ) n2 L( " + intB + " )"},
      {true, "/*!// a */ int b;\nint c;\n", "n1 L( \" \" " + intB + " ) n2 L( " + intC + " )"},
      {true, "/*!/// a */ int b;\nint c;\n", "n1 L( \" \" " + intB + " ) n2 L( " + intC + " )"},
      {true, "int a;\n/**\n/// a */\nint c;\n", "n1 L( " + intA + " ) n4 L( " + intC + " )"},
      // a plain comment is kept; the "///" inside it is its text
      {true, "/* a\n/// b */ int c;\nint d;\n",
       "n1 L( comment{ \"/*\" \" a\" } ) n2 L( comment{ \"/\" \"//\" \" b \" \"*/\" } \" \" " +
           intC + " ) n3 L( " + intD + " )"},
      {false, "/* a /** b */ int c;\n",
       "n1 L( comment{ \"/*\" \" a \" \"/\" \"*\" \"*\" \" b \" \"*/\" } \" \" " + intC + " )"},
      {false, "/* a\n  /** b */ int c;\n",
       "n1 L( comment{ \"/*\" \" a\" } ) n2 L( comment{ \"  \" \"/\" \"*\" \"*\" \" b \" \"*/\" } "
       "\" \" " +
           intC + " )"},
      {true, "s = \"@\"; int b;\n",
       "n1 L( \"s\" \" \" \"=\" \" \" stringliteral{ \"\"\" \"@\" \"\"\" } \";\" \" \" " + intB +
           " )"},
  };
  for (const Row &r : rows)
  {
    Config_getBool("STRIP_CODE_COMMENTS") = r.strip;
    EXPECT_EQ(run(r.text, nullptr, true), r.expected) << r.text;
    resetCCodeParserState();
  }
}

TEST_F(CodeTest, PreprocessorLines)
{
  FileName fn("a.h", "a.h"); // owns the file
  auto *inc = w.label(new FileDef("/src/", "a.h"), "a.h");
  inc->setDocumentation("A header.", "a.h", 1);
  fn.append(inc);
  FileNameDict inputs(17);
  inputs.append("a.h", &fn);
  Quorvex::inputNameDict = &inputs;
  findFileDefCache().clear();
  const Case cases[] = {
      // the file name is linked; the delimiters stay in the directive's class
      {"#include \"a.h\"\n#include <b.h>\n",
       "( preprocessor{ \"#include \"\" link{a.h -> a.h} \"\"\" } ) "
       "( preprocessor{ \"#include <\" \"b.h\" \">\" } )"},
      {"#define A /* c */ B\nx\n", "( preprocessor{ \"#\" \"define A \" } comment{ \"/*\" \" c \" "
                                   "\"*/\" } preprocessor{ \" B\" } ) ( \"x\" )"},
      {"#define A \\\n B\nx\n", "( preprocessor{ \"#\" \"define A \" \"\\\" } ) "
                                "( preprocessor{ \" B\" } ) ( \"x\" )"},
      {"  #if X // y\nz\n", "( preprocessor{ \"  #\" \"if X \" \"//\" \" y\" } ) ( \"z\" )"},
      // a directive's line break followed by one-line special comments ends the directive
      {"#if X\n/// d\nz\n",
       "( preprocessor{ \"#\" \"if X\" } ) ( comment{ \"/// d\" } ) ( \"z\" )"},
  };
  check(cases, std::size(cases));
  Quorvex::inputNameDict = nullptr;
  findFileDefCache().clear();
}

TEST_F(CodeTest, DecliningRulesFallBack)
{
  const Case cases[] = {
      // a name with template arguments ending in "_cast" is no cast unless it is a cast keyword
      {"my_cast<int>(x)", "( \"my_cast\" \"<\" keywordtype{ \"int\" } \">\" \"(\" \"x\" \")\" )"},
      // "in" outside a foreach header is an ordinary name
      {"f(in x)", "( \"f\" \"(\" \"in\" \" \" \"x\" \")\" )"},
      // "///" inside a block comment or a string starts no comment of its own
      {"/* a /// b\n*/", "( comment{ \"/*\" \" a \" \"//\" \"/\" \" b\" } ) ( comment{ \"*/\" } )"},
      {"\"///x\n\"", "( stringliteral{ \"\"\" \"//\" \"/x\" } ) ( stringliteral{ \"\"\" } )"},
      // "/**" and "/**/" inside a string
      {"\"/**/\"", "( stringliteral{ \"\"\" \"/**/\" \"\"\" } )"},
      {"\"/**\"", "( stringliteral{ \"\"\" \"/**\" \"\"\" } )"},
  };
  check(cases, std::size(cases));
}

TEST_F(CodeTest, RunState)
{
  // an empty text writes nothing, not even a line
  EXPECT_EQ(run(""), "");
  // a member's parameters are known from the first line
  MemberDef *md = w.member(nullptr, MemberType_Function, "void", "use", "(Foo f)");
  EXPECT_EQ(run("f.bar();", nullptr, false, md),
            "( \"f\" \".\" link{bar -> Foo::bar()} \"(\" \")\" \";\" )");
  // variables of one run are seen by the next until the reset
  run("Foo v;");
  EXPECT_EQ(run("v.val"), "( \"v\" \".\" link{val -> Foo::val} )");
  resetCCodeParserState();
  EXPECT_EQ(run("v.val"), "( \"v\" \".\" \"val\" )");
  // so are the classes a text defines
  run("class B : public Foo {};");
  EXPECT_EQ(run("bar();", nullptr, false, nullptr, "B"),
            "( link{bar -> Foo::bar()} \"(\" \")\" \";\" )");
  resetCCodeParserState();
  EXPECT_EQ(run("bar();", nullptr, false, nullptr, "B"), "( \"bar\" \"(\" \")\" \";\" )");
  // a text that ends inside a foreach header leaves "in" a name for the next one
  run("for each (x");
  EXPECT_EQ(run("f(in x)"), "( \"f\" \"(\" \"in\" \" \" \"x\" \")\" )");
}

/** A sink that checks the order of what it is told: a font class only inside a line, no line
 *  closed with a class still open, nothing opened twice. */
class BalanceSink : public CodeSink
{
public:
  void startCodeLine(bool numbers) override
  {
    if (line) fault("a line opened inside a line");
    line = true;
    lines++;
    CodeSink::startCodeLine(numbers);
  }
  void endCodeLine() override
  {
    if (!line) fault("a line closed that was not open");
    if (font) fault("a line closed with a font class open");
    line = false;
    CodeSink::endCodeLine();
  }
  void startFontClass(const char *c) override
  {
    if (!line) fault("a font class outside a line");
    if (font) fault("a font class inside a font class");
    font = true;
    CodeSink::startFontClass(c);
  }
  void endFontClass() override
  {
    if (!font) fault("a font class closed that was not open");
    font = false;
    CodeSink::endFontClass();
  }
  void codify(const char *s) override
  {
    if (s && *s && !line) fault("text outside a line");
    CodeSink::codify(s);
  }
  void writeCodeLink(const char *ref, const char *file, const char *anchor, const char *name,
                     const char *tooltip) override
  {
    if (!line) fault("a link outside a line");
    CodeSink::writeCodeLink(ref, file, anchor, name, tooltip);
  }
  void fault(const char *what)
  {
    if (faults.empty()) faults = what;
  }

  bool line = false, font = false;
  int lines = 0;
  std::string faults;
};

TEST_F(CodeTest, EveryRunEndsWithItsLinesAndClassesClosed)
{
  std::string longLine(1 << 20, 'a');
  longLine += " = f(x);";
  std::string nested(10000, '{');
  nested += std::string(10000, '(') + std::string(10000, ')') + std::string(10000, '}');
  std::string unopened = std::string(10000, ')') + std::string(10000, '}');
  std::string messages = std::string(10000, '[') + "a b" + std::string(10000, ']');
  const std::string texts[] = {
      longLine,           nested,         unopened,        ")))]]]}}}>>>",
      "x = \"open",       "/* open\n",    "R\"d(open\n",   "#define X \\\n",
      "#if X",            "a;\r\nb;\r\n", "\xc3\xa9t\xc3\xa9 = caf\xc3\xa9(x);",
      "#include <a.h\nx", "'x",            "@\"open\n",     "// open \\",
      "template<class T",   "class A : B<",   "f(a.b->",       "using namespace",
      messages,           messages.substr(0, 10003),
  };
  for (const std::string &t : texts)
  {
    for (bool objc : {false, true})
    {
      BalanceSink sink;
      parseCCode(sink, nullptr, t.c_str(), false, nullptr, objc ? w.otherFile("a.m") : w.source(),
                 -1, -1, false, nullptr, true, nullptr);
      EXPECT_GT(sink.lines, 0) << t.substr(0, 40);
      EXPECT_EQ(sink.faults, "") << t.substr(0, 40);
      EXPECT_FALSE(sink.line || sink.font) << t.substr(0, 40);
      resetCCodeParserState();
    }
  }
  EXPECT_EQ(run("a;\r\nb;\r\n"), "( \"a\" \";\" ) ( \"b\" \";\" )");
  EXPECT_EQ(run("\xc3\xa9t\xc3\xa9;"), "( \"\xc3\xa9t\xc3\xa9\" \";\" )");
}

} // namespace

TEST_F(CodeTest, JavaScriptRegularExpressionsAreOnePiece)
{
  // where an operand is expected a "/" opens a regular expression, whose quotes open no
  // string; after an operand it divides. The line after each keeps its own text and links.
  initDefaultExtensionMapping();
  FileDef *js = w.otherFile("a.js");
  const Case cases[] = {
      {"var re = /[&<>\"']/g;\nFoo x;",
       "( \"var\" \" \" \"re\" \" \" \"=\" \" \" stringliteral{ \"/[&<>\"']/g\" } \";\" ) "
       "( link{Foo -> Foo} \" \" \"x\" \";\" )"},
      {"f(/\"/, '\"');\nFoo x;",
       "( \"f\" \"(\" stringliteral{ \"/\"/\" } \",\" \" \" charliteral{ \"'\"'\" } \")\" \";\" ) "
       "( link{Foo -> Foo} \" \" \"x\" \";\" )"},
      {"return /a'b/.test(s) ? 1 : 2;\nFoo x;",
       "( keywordflow{ \"return\" } \" \" stringliteral{ \"/a'b/\" } \".\" \"test\" \"(\" \"s\" \")\" "
       "\" \" \"?\" \" \" \"1\" \" \" \":\" \" \" \"2\" \";\" ) ( link{Foo -> Foo} \" \" \"x\" \";\" )"},
      {"n = a / b / c; s = \"x\";\nFoo x;",
       "( \"n\" \" \" \"=\" \" \" \"a\" \" \" \"/\" \" \" \"b\" \" \" \"/\" \" \" \"c\" \";\" \" \" \"s\" \" \" "
       "\"=\" \" \" stringliteral{ \"\"\" \"x\" \"\"\" } \";\" ) ( link{Foo -> Foo} \" \" \"x\" \";\" )"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(run(c.text, js), c.expected) << c.text;
  // elsewhere the slash is a character and the quote opens a string, as before
  EXPECT_EQ(run("var re = /[&<>\"']/g;"),
            "( \"var\" \" \" \"re\" \" \" \"=\" \" \" \"/\" \"[\" \"&\" \"<\" \">\" "
            "stringliteral{ \"\"\" \"']/g;\" } )");
}
