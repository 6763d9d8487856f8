// Tcl code mode: the text written through the code sink, in font classes and with the calls
// of documented procedures linked, over a small model.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "code/codesink.h"
#include "code/codeworld.h"
#include "config.h"
#include "quorvex.h"
#include "tclscanner.h"
#include "tclscannerhelpers.h"

namespace
{

/** Records the text a highlighting writes, its line ends included, as one plain string. */
class PlainSink : public CodeSink
{
public:
  void codify(const char *s) override
  {
    if (s) plain += s;
  }
  void writeCodeLink(const char *, const char *, const char *, const char *name,
                     const char *) override
  {
    if (name) plain += name;
  }
  void startCodeLine(bool) override
  {
    if (lines++) plain += "\n";
  }
  std::string plain;
  int lines = 0;
};

/** A namespace geo with area and its own command (documented as geo::geo), a global helper, a class Shape with draw, and two members
 *  of the qualified name K::dup: one of a class, one of a namespace. */
class TclCodeTest : public ResolveTest
{
protected:
  void SetUp() override
  {
    Config_getBool("REFERENCES_RELATION") = true;
    Config_getBool("QUIET") = true;
    geo = w.ns("geo");
    area = w.member(geo, MemberType_Function, "", "area");
    w.member(geo, MemberType_Function, "", "geo");
    helper = w.member(nullptr, MemberType_Function, "", "helper");
    shape = w.cls("Shape");
    draw = w.member(shape, MemberType_Function, "", "draw");
    w.member(w.cls("K"), MemberType_Function, "", "dup");
    nsDup = w.member(w.ns("K"), MemberType_Function, "", "dup");
    tcl_reset_link_table();
  }
  void TearDown() override { tcl_reset_link_table(); }

  std::string run(const std::string &text, int startLine = -1, bool numbers = false,
                  MemberDef *md = nullptr, bool example = false)
  {
    CodeSink sink([this](const char *r, const char *f, const char *a) { return w.target(r, f, a); });
    TclLanguageScanner scanner;
    scanner.parseCode(sink, nullptr, text.c_str(), example, nullptr, nullptr, startLine, -1,
                      false, md, numbers, nullptr);
    return sink.text();
  }
  /** The plain text written for \a text. */
  std::string plain(const std::string &text)
  {
    PlainSink sink;
    TclLanguageScanner scanner;
    scanner.parseCode(sink, nullptr, text.c_str(), false, nullptr, nullptr, 1, -1, false,
                      nullptr, false, nullptr);
    return sink.plain;
  }

  HandModel hand;
  CodeWorld w{hand};
  NamespaceDef *geo = nullptr;
  ClassDef *shape = nullptr;
  MemberDef *area = nullptr, *helper = nullptr, *draw = nullptr, *nsDup = nullptr;
};

struct Case
{
  const char *text;
  const char *expected;
};

TEST_F(TclCodeTest, LinesAndFontClasses)
{
  // three lines numbered from 10; each command's line end is its ending text
  EXPECT_EQ(run("set a 1\nset b 2\nset c 3\n", 10, true),
            "L( n10 keyword{ \"set\" } \" \" \"a\" \" \" \"1\" comment{ } ) L( n11 comment{ } "
            "keyword{ \"set\" } \" \" \"b\" \" \" \"2\" comment{ } ) L( n12 comment{ } "
            "keyword{ \"set\" } \" \" \"c\" \" \" \"3\" )");
  // a class across a line end is closed before it and opened again after the number
  EXPECT_EQ(run("set a 1 ;#< one\\\ntwo\n", 1, true),
            "L( n1 keyword{ \"set\" } \" \" \"a\" \" \" \"1\" comment{ \" ;#< one\\\" } ) "
            "L( n2 comment{ \"two\" } )");
  EXPECT_EQ(run("## two\n# lines\nx"),
            "( comment{ \"## two\" } ) ( comment{ } comment{ \"# lines\" } ) ( comment{ } \"x\" )");
  EXPECT_EQ(run(""), "");
}

TEST_F(TclCodeTest, NamesAndLinks)
{
  const Case cases[] = {
      // inside a namespace a call is looked up qualified first, then bare
      {"namespace eval geo {\n  area [helper 1]\n}\n",
       "( keyword{ \"namespace\" } \" \" keyword{ \"eval\" } \" \" \"geo\" \" \" \"{\" ) ( \"  \" "
       "link{area -> geo::area|geo::area} \" \" \"[\" link{helper -> helper|helper} \" 1]\" "
       "comment{ } ) ( comment{ } \"}\" )"},
      // outside it the bare name finds nothing; a leading "::" is looked up without it
      {"area\n::geo::area\n",
       "( \"area\" comment{ } ) ( comment{ } link{::geo::area -> geo::area|geo::area} )"},
      // the keyword test ignores "::" and is case-sensitive
      {"::set x\nSet x\n",
       "( keyword{ \"::set\" } \" \" \"x\" comment{ } ) ( comment{ } \"Set\" \" \" \"x\" )"},
      // a call of a namespace's own command, and the call after it keeps its own link
      {"::geo:: open\nhelper\n",
       "( link{::geo:: -> geo::geo|geo::geo} \" \" \"open\" comment{ } ) ( comment{ } "
       "link{helper -> helper|helper} )"},
      // of two members of one qualified name, the one of the function dictionary wins
      {"K::dup\n", "( link{K::dup -> K::dup|K::dup} )"},
      // bracketed calls: blanks after the bracket, two in a word, a name cut off at the end
      {"puts [helper x] [  helper] [helper][helper] [helper\n",
       "( keyword{ \"puts\" } \" \" \"[\" link{helper -> helper|helper} \" x]\" \" \" \"[  \" "
       "link{helper -> helper|helper} \"]\" \" \" \"[\" link{helper -> helper|helper} \"][\" "
       "link{helper -> helper|helper} \"]\" \" \" \"[\" \"helper\" )"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(run(c.text), c.expected) << c.text;
  EXPECT_EQ(w.nameOf(nsDup), "K::dup");
}

TEST_F(TclCodeTest, LinkTooltipsAreEscaped)
{
  // a procedure may be named "<"; its tooltip is attribute text like every other
  w.member(geo, MemberType_Function, "", "<");
  w.member(geo, MemberType_Function, "", "&");
  tcl_reset_link_table();
  EXPECT_EQ(run("geo::< 1\ngeo::&\n"),
            "( link{geo::< -> geo::<|geo::&lt;} \" \" \"1\" comment{ } ) "
            "( comment{ } link{geo::& -> geo::&|geo::&amp;} )");
}

TEST_F(TclCodeTest, CallsFromAMemberAreSourceReferences)
{
  EXPECT_EQ(run("helper\n", -1, false, area), "( link{helper -> helper|helper} )");
  ASSERT_NE(area->getReferencesMembers(), nullptr);
  EXPECT_EQ(area->getReferencesMembers()->count(), 1u);
  ASSERT_NE(helper->getReferencedByMembers(), nullptr);
  EXPECT_EQ(helper->getReferencedByMembers()->count(), 1u);
  // a member of a namespace runs its body in that namespace
  EXPECT_EQ(run("area\n", -1, false, area), "( link{area -> geo::area|geo::area} )");
}

TEST_F(TclCodeTest, ExampleBlocksAreWrittenUnscanned)
{
  EXPECT_EQ(run("set a 1\nset b 2\n", 3, true, nullptr, true), "L( n3 \"set a 1\" ) L( n4 \"set b 2\" )");
  // the sink of the call before is gone: nothing may be written to it
  {
    CodeSink gone;
    TclLanguageScanner scanner;
    scanner.parseCode(gone, nullptr, "set x 1\n", false, nullptr, nullptr, 1, -1, false, nullptr,
                      false, nullptr);
  }
  EXPECT_EQ(run("puts x\n", -1, false, nullptr, true), "( \"puts x\" )");
}

TEST_F(TclCodeTest, ControlStructuresInSourceOrder)
{
  const Case cases[] = {
      {"if {$a} then {\n  helper\n} elseif {$b} {\n  area\n} else {\n  puts x\n}\n",
       "( keyword{ \"if\" } \" \" \"{\" \"$a\" \"}\" \" \" keyword{ \"then\" } \" \" \"{\" ) ( \"  \" "
       "link{helper -> helper|helper} comment{ } ) ( comment{ } \"}\" \" \" keyword{ \"elseif\" } "
       "\" \" \"{\" \"$b\" \"}\" \" \" \"{\" ) ( \"  \" \"area\" comment{ } ) ( comment{ } \"}\" \" \" "
       "keyword{ \"else\" } \" \" \"{\" ) ( \"  \" keyword{ \"puts\" } \" \" \"x\" comment{ } ) "
       "( comment{ } \"}\" )"},
      {"for {set i 0} {$i < 3} {incr i} {helper}\n",
       "( keyword{ \"for\" } \" \" \"{\" keyword{ \"set\" } \" \" \"i\" \" \" \"0\" \"}\" \" \" \"{\" "
       "\"$i\" \" \" \"<\" \" \" \"3\" \"}\" \" \" \"{\" keyword{ \"incr\" } \" \" \"i\" \"}\" \" \" "
       "\"{\" link{helper -> helper|helper} \"}\" )"},
      // only the body of a foreach is scanned
      {"foreach a $l b [helper] c $n {helper}\n",
       "( keyword{ \"foreach\" } \" \" \"a\" \" \" \"$l\" \" \" \"b\" \" \" \"[helper]\" \" \" \"c\" "
       "\" \" \"$n\" \" \" \"{\" link{helper -> helper|helper} \"}\" )"},
      {"while {1} {helper}\n",
       "( keyword{ \"while\" } \" \" \"{\" \"1\" \"}\" \" \" \"{\" link{helper -> helper|helper} "
       "\"}\" )"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(run(c.text), c.expected) << c.text;
}

TEST_F(TclCodeTest, DefinitionsAndEndingTexts)
{
  const Case cases[] = {
      // the ending text after an ordinary command, and after a proc's closing brace
      {"helper a ;#< brief\nproc p {} {helper} ;#< brief\nset x 1\n",
       "( link{helper -> helper|helper} \" \" \"a\" comment{ \" ;#< brief\" } ) ( comment{ } "
       "keyword{ \"proc\" } \" \" \"p\" \" \" \"{}\" \" \" \"{\" link{helper -> helper|helper} \"}\" "
       "comment{ \" ;#< brief\" } ) ( comment{ } keyword{ \"set\" } \" \" \"x\" \" \" \"1\" )"},
      {"itcl::class C {\n  private method m {} {}\n  private {\n    variable v\n  }\n  inherit B\n}\n",
       "( keyword{ \"itcl::class\" } \" \" \"C\" \" \" \"{\" ) ( \"  \" keyword{ \"private\" } \" \" "
       "keyword{ \"method\" } \" \" \"m\" \" \" \"{}\" \" \" \"{\" \"}\" comment{ } ) ( comment{ } "
       "\"  \" keyword{ \"private\" } \" \" \"{\" ) ( \"    \" keyword{ \"variable\" } \" \" \"v\" "
       "comment{ } ) ( comment{ } \"  \" \"}\" comment{ } ) ( comment{ } \"  \" "
       "keyword{ \"inherit\" } \" \" \"B\" comment{ } ) ( comment{ } \"}\" )"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(run(c.text), c.expected) << c.text;
}

TEST_F(TclCodeTest, EveryCharacterIsWrittenOnceInOrder)
{
  const char *texts[] = {
      "proc p {a {b 1}} {\n  set x [expr {$a + $b}]\n  return $x\n}\n",
      "namespace eval n {\n  ## Doc.\n  # more\n  proc q args { puts \"a;b\" }\n}\n",
      "proc p {} {}x\nset y 2\n", "set a \"q\"w ; set b {*}$l\n", "x \\\n  y\\ z\n",
      "puts 1 ;#< a\\\n  b\n", "namespace eval n { set x 1 ;#< dropped\n}\n",
      "## @code\n#@code\nproc c {} {}\n#@endcode\nproc d {} {}\n",
      "if {1} {a} else {b}\nfor {} {} {} {}\nwhile 1 {x ; y }\nforeach a b {c}\n",
      "proc p {a} {\n", "oo::define C method m {a} {body}\nnamespace eval a set b 1\n",
      "set x {{{{{\n", "  \t \n;;\n", "set x [a [b \"c {d\" e]]\n",
  };
  for (const char *t : texts)
  {
    std::string expected = t;
    if (!expected.empty() && expected.back() == '\n') expected.pop_back();
    EXPECT_EQ(plain(t), expected) << t;
  }
}

} // namespace
