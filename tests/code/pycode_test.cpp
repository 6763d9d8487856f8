// The Python highlighter end to end over small texts: font classes, def and class headers,
// suites and the definition a line belongs to, and names linked through a small model.

#include <string>

#include <gtest/gtest.h>

#include "code/codesink.h"
#include "code/codeworld.h"
#include "config.h"
#include "pycode.h"
#include "pycodemodel.h"
#include "quorvex.h"

namespace
{

/** Shape (area, size), Circle derived from Shape (grow, radius), an unrelated Other (size,
 *  colour), a global helper and a namespace pkg with tool. Line 1 of the file starts the body
 *  of Circle and records Circle::grow. */
class PyCodeTest : public ResolveTest
{
protected:
  void SetUp() override
  {
    Config_getBool("REFERENCES_RELATION") = true;
    shape = w.cls("Shape");
    area = w.member(shape, MemberType_Function, "", "area", "()");
    w.member(shape, MemberType_Variable, "", "size");
    circle = w.cls("Circle");
    circle->insertBaseClass(shape, "Shape", Public, Normal);
    grow = w.member(circle, MemberType_Function, "", "grow", "()");
    w.member(circle, MemberType_Variable, "", "radius");
    other = w.cls("Other");
    w.member(other, MemberType_Variable, "", "size");
    colour = w.member(other, MemberType_Variable, "", "colour");
    w.member(nullptr, MemberType_Function, "", "helper", "()");
    pkg = w.ns("pkg");
    w.ns("pkg::sub");
    w.member(pkg, MemberType_Function, "", "tool", "()");
    Quorvex::searchIndex = &search;
  }
  void TearDown() override { Quorvex::searchIndex = nullptr; }

  /** The sink's record of highlighting \a text in the world's file (or in none). */
  std::string run(const char *text, bool withFile = true)
  {
    CodeSink sink([this](const char *r, const char *f, const char *a)
                  { return w.target(r, f, a); });
    parsePythonCode(model, sink, text, nullptr, withFile ? w.source() : nullptr, -1, -1, nullptr);
    return sink.text();
  }

  HandModel hand;
  CodeWorld w{hand};
  PyCodeModel model;
  NullSearchIndex search;
  ClassDef *shape = nullptr, *circle = nullptr, *other = nullptr;
  NamespaceDef *pkg = nullptr;
  MemberDef *area = nullptr, *grow = nullptr, *colour = nullptr;
};

TEST_F(PyCodeTest, TokensGetTheirFontClassesAndNamesTheirLinks)
{
  struct Case
  {
    const char *text;
    const char *expected;
  } cases[] = {
      {"x = None\n", "n1 L( \"x\" \" \" \"=\" \" \" keywordtype{ \"None\" } )"},
      // a dotted module name links to its package's namespace; a plain one stays plain
      {"import pkg.sub\n", "n1 L( keyword{ \"import\" } \" \" link{pkg.sub -> pkg::sub} )"},
      {"from os import path\n",
       "n1 L( keyword{ \"from\" } \" \" \"os\" \" \" keyword{ \"import\" } \" \" \"path\" )"},
      {"pkg.tool()\n", "n1 L( link{pkg.tool -> pkg::tool()} \"(\" \")\" )"},
      {"pkg.tool\n", "n1 L( \"pkg.tool\" )"}, // a dotted name alone must be a type
      {"helper(1)\n", "n1 L( link{helper -> helper()} \"(\" \"1\" \")\" )"},
      {"if(x)\n", "n1 L( \"if\" \"(\" \"x\" \")\" )"}, // a called name, no flow keyword
      {"if x:\n", "n1 L( keywordflow{ \"if\" } \" \" \"x\" \":\" )"},
      {"s = 'a#b' # c\n", "n1 L( \"s\" \" \" \"=\" \" \" stringliteral{ \"'\" \"a#b\" \"'\" } \" "
                          "\" comment{ \"# c\" } )"},
      {"s = \"it's\"\n", "n1 L( \"s\" \" \" \"=\" \" \" stringliteral{ \"\"\" \"it's\" \"\"\" } )"},
      {"@pkg.deco\n", "n1 L( \"@\" \"pkg.deco\" )"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(run(c.text), c.expected) << c.text;
}

TEST_F(PyCodeTest, TripleQuotedLiteralsCloseOnlyOnTheirOwnQuotes)
{
  // opened with apostrophes: three double quotes inside do not close it, and the class is
  // open again on the second line
  EXPECT_EQ(run("'''a \"\"\" b\nc''' d\n"),
            "n1 L( stringliteral{ \"'''\" \"a \" \"\"\"\"\" \" b\" } ) n2 L( "
            "stringliteral{ \"c\" \"'''\" } \" \" \"d\" )");
  // a text that ends inside the literal does not colour the next one
  run("x = \"\"\"open\n");
  EXPECT_EQ(run("f()\n"), "n1 L( \"f\" \"(\" \")\" )");
}

TEST_F(PyCodeTest, SuitesFollowTheIndentationOfDefinitions)
{
  // line 1 starts Circle's body: the dedent to column 0 leaves the class
  w.source()->addSourceRef(1, circle, grow);
  run("def f(x):\n  pass\ny\n");
  EXPECT_TRUE(model.indents.empty());
  EXPECT_EQ(model.lines.currentDefinition, circle->getOuterScope());
  EXPECT_EQ(model.lines.currentMemberDef, nullptr);

  // a body line with a blank in it goes back to Body: the line at column 0 closes nothing
  run("def f(x):\n  return x\ny\n");
  EXPECT_EQ(model.indents, std::vector<unsigned>{2});
  EXPECT_EQ(model.lines.currentDefinition, circle);

  // a comment-only line at column 0 closes nothing; the code line after it closes the suite
  run("def f():\n  pass\n# c\n");
  EXPECT_EQ(model.indents, std::vector<unsigned>{2});
  run("def f():\n  pass\n# c\ny\n");
  EXPECT_TRUE(model.indents.empty());

  // one-line definitions open no suite; nested suites close together
  run("def f(): pass\ny\n");
  EXPECT_TRUE(model.indents.empty());
  run("def f():\n  def g():\n    pass\ny\n");
  EXPECT_TRUE(model.indents.empty());
  EXPECT_EQ(model.lines.currentDefinition, nullptr); // two scopes outwards from Circle
}

TEST_F(PyCodeTest, ClassHeadersMakeClassesWhoseBasesFindMethods)
{
  std::string out = run("class A(Shape, Unknown):\n  pass\nA.area()\n");
  EXPECT_EQ(out, "n1 L( keyword{ \"class \" } \"A\" \"(\" link{Shape -> Shape} \",\" \" \" "
                 "\"Unknown\" \")\" \":\" ) n2 L( \"  \" keywordflow{ \"pass\" } ) "
                 "n3 L( link{A.area -> Shape::area()} \"(\" \")\" )");
  ClassDef *a = model.codeClass("A");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(a->baseClasses(), nullptr);
  ASSERT_EQ(a->baseClasses()->count(), 1u); // Unknown does not resolve
  EXPECT_EQ((*a->baseClasses()->begin())->classDef, shape);
}

TEST_F(PyCodeTest, SelfMembersLinkOnlyInTheirClassAndItsBases)
{
  w.source()->addSourceRef(1, circle, grow);
  w.member(circle, MemberType_Variable, "", "__hidden")->setProtection(Private);
  struct Case
  {
    const char *text;
    const char *expected;
  } cases[] = {
      {"self.radius\n", "n1[Circle::grow()] L( \"self.\" link{radius -> Circle::radius} )"},
      {"self.size\n", "n1[Circle::grow()] L( \"self.\" link{size -> Shape::size} )"},
      {"self.area()\n",
       "n1[Circle::grow()] L( \"self.\" link{area -> Shape::area()} \"(\" \")\" )"},
      {"self.colour\n", "n1[Circle::grow()] L( \"self.\" \"colour\" )"},
      // a private member is not written: nothing to link to
      {"self.__hidden\n", "n1[Circle::grow()] L( \"self.\" \"__hidden\" )"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(run(c.text), c.expected) << c.text;
  // Other's colour got no link, so no cross-reference either
  ASSERT_NE(grow->getReferencesMembers(), nullptr);
  EXPECT_EQ(grow->getReferencesMembers()->find("Other::colour"), nullptr);
  EXPECT_NE(grow->getReferencesMembers()->find("Shape::area"), nullptr);
}

// A fragment on a documentation page (an initial value, a code block) has no numbered lines,
// so no line anchors that a second fragment on the page would repeat; a source page has them.
TEST_F(PyCodeTest, OnlyNumbersAskedForWithAFileAreWritten)
{
  struct Case
  {
    bool withFile, numbers;
    const char *expected;
  } cases[] = {
      {true, true, "n1 L( \"[\" \"1\" \",\" ) n2 L( \"2\" \"]\" )"},
      {true, false, "( \"[\" \"1\" \",\" ) ( \"2\" \"]\" )"},
      {false, true, "( \"[\" \"1\" \",\" ) ( \"2\" \"]\" )"},
  };
  for (const Case &c : cases)
  {
    CodeSink sink;
    parsePythonCode(sink, nullptr, "[1,\n2]", false, nullptr, c.withFile ? w.source() : nullptr, -1,
                    -1, true, nullptr, c.numbers, nullptr);
    EXPECT_EQ(sink.text(), c.expected) << c.withFile << c.numbers;
  }
}

TEST_F(PyCodeTest, LinesAreNumberedAndSearchWordsGoToTheIndex)
{
  // without a file the lines are not numbered, as in every highlighter; the last line without
  // a break is closed
  EXPECT_EQ(run("helper()\nx", false), "( link{helper -> helper()} \"(\" \")\" ) ( \"x\" )");
  EXPECT_EQ(search.text, " doc(generated#l00001,src) w:helper");
  EXPECT_EQ(run("", false), "");
}

TEST_F(PyCodeTest, OddTextsKeepTheirLinesWhole)
{
  struct Case
  {
    const char *text;
    int lines;
  } cases[] = {
      {"\\", 1},
      {"'", 1},
      {"'''", 1},
      {"u\"\"\"a\nb", 2},
      {"def", 1},
      {"def f(", 1},
      {"class ", 1},
      {"class A(B.c,\n", 1},
      {"    \n\n  x", 3},
      {"\t\tpass\n", 1},
      {"if(\n", 1},
      {"#", 1},
      {"\x01\xff\xfe\n", 1},
      {"self.", 1},
      {"self.x.y(", 1},
      {"'a\\\nb'\n", 2},
      {"def f():\n  '''x\n\n", 3},
      {"class A:\n\tdef g(self):\n\t\tpass\n#\nz", 5},
  };
  for (const auto &c : cases)
  {
    for (bool withFile : {true, false})
    {
      FrameSink sink;
      parsePythonCode(model, sink, c.text, nullptr, withFile ? w.source() : nullptr, -1, -1,
                      nullptr);
      EXPECT_EQ(sink.faults, 0) << c.text << "\n" << sink.text();
      EXPECT_FALSE(sink.inLine) << c.text;
      EXPECT_EQ(sink.lines, c.lines) << c.text << "\n" << sink.text();
    }
  }
}

TEST_F(PyCodeTest, LargeAndMalformedTextsEndWithEveryLineClosed)
{
  const std::string mb(1 << 20, 'a');
  std::string deepSuites;
  for (int i = 0; i < 2000; i++)
    deepSuites += std::string((size_t)i, ' ') + "def f():\n";
  deepSuites += std::string(2000, ' ') + "pass\ny\n";
  struct Case
  {
    std::string text;
    int lines;
  } cases[] = {
      // one line of a megabyte: a name, a dotted name, a call, a comment, literals of every
      // kind left open, blanks at the start of a suite line, parameters and bases
      {mb, 1},
      {repeated("a.", 1 << 19) + "b(\n", 1},
      {"x = " + mb + "(1)\n", 1},
      {"# " + mb, 1},
      {"s = '" + mb, 1},
      {"s = \"" + mb + "\n", 1},
      {"s = '''" + mb, 1},
      {"s = r\"\"\"" + mb + "\n" + mb, 2},
      {"def f():\n" + std::string(1 << 20, ' '), 2},
      {"def f(" + repeated("a, ", 1 << 18), 1},
      {"class A(" + repeated("B, ", 10000), 1},
      {repeated("self.", 1 << 18) + "x\n", 1},
      {std::string(1 << 20, '\\'), 1},
      {std::string(1 << 20, '\''), 1},
      {std::string(1 << 20, '"'), 1},
      // deep nesting, closers without openers, suites nested deeply and closed at once
      {"x = " + repeated("(", 10000) + repeated("[", 10000) + repeated("]", 10000) + repeated(")", 10000) +
           "\n",
       1},
      {"f" + repeated("(", 10000), 1},
      {repeated(")", 10000) + repeated("]", 10000) + repeated(":", 10000) + "\n", 1},
      {deepSuites, 2002},
      // carriage returns and bytes above 0x7f, in code, strings and comments
      {"x = 1\r\ndef f():\r\n  pass\r\n\r", 4},
      {"caf\xc3\xa9 = '\xff' # \xfe\n\xc3\xa9(\x80)\n", 2},
  };
  for (const auto &c : cases)
  {
    FrameSink sink;
    parsePythonCode(model, sink, c.text.c_str(), nullptr, w.source(), -1, -1, nullptr);
    EXPECT_EQ(sink.faults, 0) << c.text.substr(0, 40);
    EXPECT_FALSE(sink.inLine) << c.text.substr(0, 40);
    EXPECT_EQ(sink.lines, c.lines) << c.text.substr(0, 40);
  }
}

} // namespace
