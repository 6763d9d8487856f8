// The Fortran highlighter end to end over small texts: the form of the source, font classes,
// units and use statements, and names linked through a small model.

#include <string>

#include <gtest/gtest.h>

#include "code/codesink.h"
#include "code/codeworld.h"
#include "config.h"
#include "fortrancode.h"
#include "fortrancodemodel.h"
#include "quorvex.h"

namespace
{

TEST(RecognizeFixedForm, TheFirstDecisiveLineDecides)
{
  struct Case
  {
    const char *text;
    bool fixed;
  } cases[] = {
      {"C comment\n      x = 1\n", true},
      {"c\n", true},
      {"* stars\n", true},
      {"      x = 1\n", true},            // code in column 7
      {"\n   \n      x = 1\n", true},     // blank lines decide nothing
      {"! note\n      x = 1\n", true},    // a "!" comment in column 1 is skipped
      {"      ! note\nx\n", false},       // from column 7 on as well
      {"x = 1\n", false},                 // code in column 1
      {"     x = 1\n", false},            // column 6
      {"        x = 1\n", false},         // column 9
      {"  ! note\n      x = 1\n", false}, // "!" in columns 2 to 6
      {"\tx = 1\n", false},               // a tab before the code
      {"      ! c\n  C\n", false},        // a letter after the comment line is not in column 1
      {"", false},
      {"\n\n", false},
  };
  for (const auto &c : cases)
    EXPECT_EQ(recognizeFixedForm(c.text), c.fixed) << c.text;
}

/** A module m with the procedures f and g, the variable counter and the derived type m::t; a
 *  global function gfun and a global type point; a module m2 with a procedure f of its own.
 *  The world's file is documented, so every member is reachable through it. */
class FortranCodeTest : public ResolveTest
{
protected:
  void SetUp() override
  {
    Config_getBool("REFERENCES_RELATION") = true;
    m = w.ns("m");
    f = w.member(m, MemberType_Function, "", "f", "()");
    g = w.member(m, MemberType_Function, "", "g", "()");
    counter = w.member(m, MemberType_Variable, "integer", "counter");
    w.cls("m::t");
    w.cls("point");
    gfun = w.member(nullptr, MemberType_Function, "", "gfun", "()");
    Quorvex::searchIndex = &search;
    Config_getBool("STRIP_CODE_COMMENTS") = false; // the configuration's default strips
  }
  void TearDown() override
  {
    Quorvex::searchIndex = nullptr;
    Config_getBool("STRIP_CODE_COMMENTS") = false;
  }

  /** The sink's record of highlighting \a text in the world's file (or in none). */
  std::string run(const char *text, bool withFile = true)
  {
    CodeSink sink([this](const char *r, const char *f, const char *a)
                  { return w.target(r, f, a); });
    parseFortranCode(model, sink, text, false, nullptr, withFile ? w.source() : nullptr, -1, -1,
                     false, nullptr);
    return sink.text();
  }

  HandModel hand;
  CodeWorld w{hand};
  FortranCodeModel model;
  NullSearchIndex search;
  NamespaceDef *m = nullptr;
  MemberDef *f = nullptr, *g = nullptr, *counter = nullptr, *gfun = nullptr;
};

struct Row
{
  const char *text;
  const char *expected;
};

TEST_F(FortranCodeTest, FontClassesInFixedAndFreeForm)
{
  Row rows[] = {
      // a comment letter in column 1: the whole line is a comment in fixed form ...
      {"c     if (x) y = 1\n      x = 1\n",
       "n1 L( comment{ \"c     if (x) y = 1\" } ) n2 L( \"      \" \"x\" \" \" \"=\" \" \" "
       "\"1\" )"},
      {"Case\n      x\n", "n1 L( comment{ \"Case\" } ) n2 L( \"      \" \"x\" )"},
      // ... and the name c followed by a flow keyword in free form
      {"x\nc     if (x)\n",
       "n1 L( \"x\" ) n2 L( \"c\" \"     \" keywordflow{ \"if\" } \" \" \"(\" \"x\" \")\" )"},
      // "!", "#" and a quote in column 6 of fixed form are continuation marks ...
      {"      x\n     !a\n     #b\n     'c\n",
       "n1 L( \"      \" \"x\" ) n2 L( \"     \" \"!\" \"a\" ) n3 L( \"     \" \"#\" \"b\" ) "
       "n4 L( \"     \" \"'\" \"c\" )"},
      // ... and a comment, a directive and a literal elsewhere
      {"      x\n      !a\n", "n1 L( \"      \" \"x\" ) n2 L( \"      \" comment{ \"!a\" } )"},
      {"x\n     #b\n     'c'\n",
       "n1 L( \"x\" ) n2 L( \"     \" preprocessor{ \"#b\" } ) n3 L( \"     \" "
       "stringliteral{ \"'c'\" } )"},
      // a "!" on the last line without a line break is no comment; a directive there is one
      {"x ! y", "n1 L( \"x\" \" \" \"! y\" )"},
      {"x\n#endif", "n1 L( \"x\" ) n2 L( preprocessor{ \"#endif\" } )"},
      // keywords in any case; a keyword followed by "=" is a name
      {"ElseIf (a) Then\n", "n1 L( keywordflow{ \"ElseIf\" } \" \" \"(\" \"a\" \")\" \" \" "
                            "keywordflow{ \"Then\" } )"},
      {"data=1\n", "n1 L( \"data\" \"=\" \"1\" )"},
      {"endif\n", "n1 L( keywordflow{ \"endif\" } )"},
      {"endif", "n1 L( \"endif\" )"}, // at the very end it is a name
      {"implicit none\n", "n1 L( keywordtype{ \"implicit none\" } )"},
      {"real(8), intent(in out) :: x\n",
       "n1 L( keywordtype{ \"real(8)\" } \",\" \" \" keywordtype{ \"intent(in out)\" } \" \" "
       "\":\" \":\" \" \" \"x\" )"},
      // a kind or length selector may hold one call
      {" character(len=len(s)) t\n",
       "n1 L( \" \" keywordtype{ \"character(len=len(s))\" } \" \" \"t\" )"},
      // an operator inside a literal stays in it, in order
      {"s = 'a .and. \"b'\n", "n1 L( \"s\" \" \" \"=\" \" \" stringliteral{ \"'a .and. \"b'\" } )"},
      {"a .and. b\n", "n1 L( \"a\" \" \" \".and.\" \" \" \"b\" )"},
      // a backslash escapes nothing: the quote after it closes the literal
      {"s = '\\'\nx = \"\\\"\n",
       "n1 L( \"s\" \" \" \"=\" \" \" stringliteral{ \"'\\'\" } ) "
       "n2 L( \"x\" \" \" \"=\" \" \" stringliteral{ \"\"\\\"\" } )"},
      {"! note\n", "n1 L( comment{ \"! note\" } )"},
  };
  for (const auto &r : rows)
    EXPECT_EQ(run(r.text), r.expected) << r.text;
}

TEST_F(FortranCodeTest, NamesLinkAsWrittenThroughModulesAndUses)
{
  // a global procedure and type are found by their plain names, whatever the case written
  EXPECT_EQ(run(" call GFun (1)\n"),
            "n1 L( \" \" \"call\" \" \" link{GFun -> gfun()} \" \" \"(\" \"1\" \")\" )");
  EXPECT_EQ(run("type(Point) :: p\n"),
            "n1 L( keywordtype{ \"type(\" } link{Point -> point} keywordtype{ \")\" } \" \" "
            "\":\" \":\" \" \" \"p\" )");
  // a module procedure is not visible outside its module without a use
  EXPECT_EQ(run("x = f(1)\n"), "n1 L( \"x\" \" \" \"=\" \" \" \"f\" \"(\" \"1\" \")\" )");

  search.text.clear();
  // a use with an ONLY list: the module and both names linked and recorded, and the line end
  // leads back to ordinary code
  EXPECT_EQ(run("use m, only: f, g\nif (x) y\n"),
            "n1 L( keywordtype{ \"use \" } link{m -> m} keywordtype{ \", only\" } \":\" \" \" "
            "link{f -> m::f()} \", \" link{g -> m::g()} ) n2 L( keywordflow{ \"if\" } \" \" "
            "\"(\" \"x\" \")\" \" \" \"y\" )");
  ASSERT_EQ(model.useMembers.size(), 1u);
  EXPECT_EQ(model.useMembers[0]->module, "m");
  ASSERT_EQ(model.useMembers[0]->onlyNames.size(), 2u);
  EXPECT_EQ(model.useMembers[0]->onlyNames[1], "g");
  EXPECT_EQ(search.text, " doc(f.h#l00001,src) w:m w:f w:g w:x w:y"); // keywords are no words
}

TEST_F(FortranCodeTest, OnlyListsIgnoreCase)
{
  // the ONLY list spells the name with a capital letter: it is still that procedure
  EXPECT_EQ(run("program p\nuse M, only: F\nx = f(1)\nend program\n"),
            "n1 L( keyword{ \"program\" } \" \" \"p\" ) n2 L( keywordtype{ \"use \" } "
            "link{M -> m} keywordtype{ \", only\" } \":\" \" \" link{F -> m::f()} ) n3 L( \"x\" "
            "\" \" \"=\" \" \" link{f -> m::f()} \"(\" \"1\" \")\" ) n4 L( keyword{ \"end "
            "program\" } )");
  // the unit's end forgets its use: g of m is not visible any more, nor was it through ONLY
  EXPECT_TRUE(model.useMembers.empty());
  EXPECT_TRUE(model.scopeStack.empty());
  EXPECT_EQ(run("program p\nuse m, only: f\ny = g()\nend program\n").find("link{g"),
            std::string::npos);
}

TEST_F(FortranCodeTest, AnEndForgetsOnlyTheUsesOfItsUnit)
{
  // m is used by the program with an ONLY list and again by a routine inside it; the first
  // use decides what is visible, and each end forgets only what its own unit used
  auto linked = [this](const char *text, const char *name)
  { return run(text).find(std::string("link{") + name + " ->") != std::string::npos; };
  run("program p\nuse m, only: g\nsubroutine s\nuse m\n");
  EXPECT_EQ(model.useMembers.size(), 2u);
  EXPECT_TRUE(linked("y = g()\n", "g"));
  EXPECT_FALSE(linked("y = f()\n", "f"));
  EXPECT_TRUE(linked("type(t) :: v\n", "t"));
  run("end subroutine\n");
  EXPECT_EQ(model.useMembers.size(), 1u);
  EXPECT_TRUE(linked("y = g()\n", "g"));
  EXPECT_TRUE(linked("type(t) :: v\n", "t"));
  run("end program\n");
  EXPECT_TRUE(model.useMembers.empty());
  EXPECT_FALSE(linked("y = g()\n", "g"));
  EXPECT_FALSE(linked("type(t) :: v\n", "t"));
}

TEST_F(FortranCodeTest, ModulesScopeTheirTypesAndProcedures)
{
  // inside m its type and procedures are found through the module name
  EXPECT_EQ(run("module m\ntype(t) :: v\ny = g(1)\n"),
            "n1 L( keyword{ \"module\" } \" \" \"m\" ) n2 L( keywordtype{ \"type(\" } "
            "link{t -> m::t} keywordtype{ \")\" } \" \" \":\" \":\" \" \" \"v\" ) n3 L( \"y\" "
            "\" \" \"=\" \" \" link{g -> m::g()} \"(\" \"1\" \")\" )");
  EXPECT_EQ(model.currentModule, "m");
  // "endmodule" ends the unit but keeps the module; "end module" forgets it
  run("endmodule\n");
  EXPECT_TRUE(model.scopeStack.empty());
  EXPECT_EQ(model.currentModule, "m");
  EXPECT_EQ(run("module m\nend module m\n"),
            "n1 L( keyword{ \"module\" } \" \" \"m\" ) n2 L( keyword{ \"end module \" } \"m\" )");
  EXPECT_TRUE(model.currentModule.isNull());
  EXPECT_TRUE(model.scopeStack.empty());
  // a procedure statement: the type, the keyword, the name and the rest
  EXPECT_EQ(run("real function gfun(x)\nend function\n"),
            "n1 L( keyword{ \"real \" } keyword{ \"function \" } link{gfun -> gfun()} "
            "\"(x)\" ) n2 L( keyword{ \"end function\" } )");
  EXPECT_TRUE(model.scopeStack.empty());
}

TEST_F(FortranCodeTest, DeclarationsInMembersThatAreNoProceduresMakeLocalVariables)
{
  // line 2 belongs to a variable: its declared names are local to the open unit
  w.source()->addSourceRef(2, m, counter);
  std::string out = run("subroutine s\ninteger :: f, gfun\ncall gfun(f)\nend subroutine\n");
  EXPECT_EQ(out, "n1 L( keyword{ \"subroutine \" } \"s\" ) n2[m::counter] L( "
                 "keywordtype{ \"integer\" } \" \" \":\" \":\" \" \" \"f\" \",\" \" \" \"gfun\" ) "
                 "n3 L( \"call\" \" \" \"gfun\" \"(\" \"f\" \")\" ) n4 L( keyword{ \"end "
                 "subroutine\" } )");
  // in a procedure the same names are looked up and linked
  w.source()->addSourceRef(12, m, gfun);
  out = run("integer :: gfun\n", true);
  EXPECT_EQ(out, "n1 L( keywordtype{ \"integer\" } \" \" \":\" \":\" \" \" "
                 "link{gfun -> gfun()} )");
}

TEST_F(FortranCodeTest, CodeInABodyRecordsCrossReferences)
{
  w.source()->addSourceRef(2, m, f);
  run("module m\n  call gfun(1)\n  call f()\nend module\n");
  ASSERT_NE(f->getReferencesMembers(), nullptr);
  EXPECT_NE(f->getReferencesMembers()->find("gfun"), nullptr);
  // no reference to itself, nor from a declaration
  EXPECT_EQ(f->getReferencesMembers()->find("m::f"), nullptr);
  MemberDef *h = w.member(nullptr, MemberType_Function, "", "h", "()");
  w.source()->addSourceRef(1, m, h);
  EXPECT_NE(run("real :: gfun\n").find("link{gfun"), std::string::npos);
  EXPECT_EQ(h->getReferencesMembers(), nullptr);
}

TEST_F(FortranCodeTest, DocumentationComments)
{
  EXPECT_EQ(run("x = 1\n!> one\n!! two\ny\n"),
            "n1 L( \"x\" \" \" \"=\" \" \" \"1\" ) n2 L( comment{ \"!> one\" } ) n3 L( "
            "comment{ \"!! two\" } ) n4 L( \"y\" )");
  // on the last line without a line break the comment is still written
  EXPECT_EQ(run("x = 1\n!> last"),
            "n1 L( \"x\" \" \" \"=\" \" \" \"1\" ) n2 L( comment{ \"!> last\" } )");
  EXPECT_EQ(run("!> only"), "n1 L( comment{ \"!> only\" } )");
  // stripped: the comment's lines are left out and the next line keeps its number
  Config_getBool("STRIP_CODE_COMMENTS") = true;
  EXPECT_EQ(run("x = 1\n!> a\n!< b\n!! c\ny = 2\n"),
            "n1 L( \"x\" \" \" \"=\" \" \" \"1\" ) n5 L( \"y\" \" \" \"=\" \" \" \"2\" )");
  EXPECT_EQ(run("x = 1\n!> last"), "n1 L( \"x\" \" \" \"=\" \" \" \"1\" )");
}

TEST_F(FortranCodeTest, EveryTextStartsInOrdinaryCode)
{
  // a text that ends inside a literal, a use statement, a type name or a documentation
  // comment does not carry the state into the next one
  for (const char *open : {"x = 'abc", "use m, only: f", "type(", "x = \"a\n  b", "x\n!> d"})
  {
    std::string first = run(open);
    EXPECT_EQ(run(" call gfun(x) ! y\n"),
              "n1 L( \" \" \"call\" \" \" link{gfun -> gfun()} \"(\" \"x\" \")\" \" \" "
              "comment{ \"! y\" } )")
        << open << "\n"
        << first;
  }
  // the unterminated literal of the first text is written
  EXPECT_EQ(run("x = 'abc"), "n1 L( \"x\" \" \" \"=\" \" \" stringliteral{ \"'abc\" } )");
}

TEST_F(FortranCodeTest, LinesWithoutAFileAreUnnumbered)
{
  EXPECT_EQ(run("x\ny", false), "( \"x\" ) ( \"y\" )");
  EXPECT_EQ(run("", false), "");
  // an example block gets a file of its own, and no numbers without a file of the caller's
  CodeSink sink;
  parseFortranCode(model, sink, "x\n", true, "ex.f90", nullptr, -1, -1, false, nullptr);
  EXPECT_EQ(sink.text(), "( \"x\" )");
  // a fragment with a file has numbers only when the caller asks for them
  for (bool numbers : {true, false})
  {
    sink.clear();
    parseFortranCode(sink, nullptr, "x\ny", false, nullptr, w.source(), -1, -1, true, nullptr,
                     numbers, nullptr);
    EXPECT_EQ(sink.text(), numbers ? "n1 L( \"x\" ) n2 L( \"y\" )" : "( \"x\" ) ( \"y\" )");
  }
  // with an end line given the last line is still closed
  sink.clear();
  parseFortranCode(model, sink, "x\ny", false, nullptr, w.source(), 4, 5, false, nullptr);
  EXPECT_EQ(sink.text(), "n4 L( \"x\" ) n5 L( \"y\" )");
}

TEST_F(FortranCodeTest, OddTextsKeepTheirLinesWhole)
{
  struct Case
  {
    const char *text;
    int lines;
  } cases[] = {
      {"'", 1},
      {"\"a\\\"", 1},
      {"!", 1},
      {"!>", 1},
      {"!<\n!!\n", 2},
      {"c", 1},
      {"*\n*", 2},
      {"      x\n     &y\nc\n", 3},
      {"use", 1},
      {"use m, only: &\n  a, &\n", 2},
      {"module\n", 1},
      {"end module\nend\nend module x\n", 3},
      {"subroutine", 1},
      {"subroutine s(\n", 1},
      {"type(t", 1},
      {"integer :: a, &\n  b !< doc\n", 2},
      {"#if X", 1},
      {"#if X\n#endif\n", 2},
      {"x%y%z", 1},
      {"\\\\", 1},
      {"\x01\xff\xfe\n", 1},
      {"\t\t\n\n  \n", 3},
      {"real*8 function f(x)\n", 1},
      {"end subroutine s ! c\n", 1},
  };
  for (const auto &c : cases)
  {
    for (bool withFile : {true, false})
    {
      FrameSink sink;
      parseFortranCode(model, sink, c.text, false, nullptr, withFile ? w.source() : nullptr, -1, -1,
                       false, nullptr);
      EXPECT_EQ(sink.faults, 0) << c.text << "\n" << sink.text();
      EXPECT_FALSE(sink.inLine) << c.text;
      EXPECT_EQ(sink.lines, c.lines) << c.text << "\n" << sink.text();
    }
  }
}

TEST_F(FortranCodeTest, LargeAndMalformedTextsEndWithEveryLineClosed)
{
  const std::string mb(1 << 20, 'a');
  struct Case
  {
    std::string text;
    int lines;
  } cases[] = {
      // one line of a megabyte: a name, a comment, a literal, a documentation comment, a last
      // line of "!" or "#" without a line break, and words that each start a longer rule
      // (procedure prefixes, kind selectors) without completing it
      {mb, 1},
      {"x = " + mb + "(1)\n", 1},
      {"! " + mb + "\n", 1},
      {"s = '" + mb, 1},
      {"!> " + mb + "\n!! " + mb, 2},
      {"x\n" + std::string(1 << 20, '!'), 2},
      {std::string(1 << 20, '#'), 1},
      {repeated("pure ", 200000) + "\n", 1},
      {"real " + repeated("recursive ", 100000) + "\n", 1},
      {repeated("real(", 200000) + "\n", 1},
      // a declaration continued 20,000 times, deep nesting, and closers without openers
      {repeated("integer :: a, &\n", 20000), 20000},
      {"x = " + repeated("(", 10000) + repeated(")", 10000) + "\n", 1},
      {"call gfun" + repeated("(", 10000) + "\n", 1},
      {repeated(")", 10000) + "\n" + repeated("end subroutine\n", 1000), 1001},
      {repeated("module m\n", 5000) + repeated("end module\n", 6000), 11000},
      // carriage returns and bytes above 0x7f in names
      {"x = 1\r\nend subroutine s\r\n\r", 3},
      {"caf\xc3\xa9 = \xff(1) ! \xfe\n\xc3\xa9\n", 2},
  };
  for (const auto &c : cases)
  {
    FrameSink sink;
    parseFortranCode(model, sink, c.text.c_str(), false, nullptr, w.source(), -1, -1, false,
                     nullptr);
    EXPECT_EQ(sink.faults, 0) << c.text.substr(0, 40);
    EXPECT_FALSE(sink.inLine) << c.text.substr(0, 40);
    EXPECT_EQ(sink.lines, c.lines) << c.text.substr(0, 40);
  }
}

} // namespace
