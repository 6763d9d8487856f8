// The C-family highlighter over Objective-C: method declarations, and message expressions
// that are collected whole and written once their receivers and methods are known.

#include <string>

#include <gtest/gtest.h>

#include "classdef.h"
#include "code.h"
#include "code/codesink.h"
#include "code/codeworld.h"
#include "config.h"
#include "example.h"

namespace
{

class ObjCCodeTest : public ResolveTest
{
protected:
  void SetUp() override
  {
    resetCCodeParserState();
    Config_getBool("STRIP_CODE_COMMENTS") = false;
    m = w.otherFile("a.m");
    base = w.cls("Base");
    w.member(base, MemberType_Function, "void", "reset");
    proto = w.cls("Drawing-p", ClassDef::Protocol);
    w.member(proto, MemberType_Function, "void", "reset");
    shape = w.cls("Shape");
    shape->insertBaseClass(base, "Base", Public, Normal);
    shape->insertBaseClass(proto, "Drawing", Public, Normal);
    w.member(shape, MemberType_Function, "id", "alloc");
    w.member(shape, MemberType_Function, "Shape *", "make");
    w.member(shape, MemberType_Function, "int", "area");
    w.member(shape, MemberType_Function, "Shape *", "initWithX:y:");
    w.member(shape, MemberType_Function, "void", "say:");
    canvas = w.cls("Canvas");
    w.member(canvas, MemberType_Function, "void", "clear");
    w.member(canvas, MemberType_Variable, "Shape *", "current");
    extras = w.cls("Shape(Extras)", ClassDef::Category);
    extras->setCategoryOf(shape);
  }
  void TearDown() override
  {
    Config_getBool("STRIP_CODE_COMMENTS") = true;
    resetCCodeParserState();
  }

  std::string run(const char *text, bool numbers = false)
  {
    CodeSink sink([this](const char *r, const char *f, const char *a)
                  { return w.target(r, f, a); });
    parseCCode(sink, nullptr, text, false, nullptr, m, -1, -1, false, nullptr, numbers, nullptr);
    return sink.text();
  }

  HandModel model;
  CodeWorld w{model};
  FileDef *m = nullptr;
  ClassDef *base = nullptr, *proto = nullptr, *shape = nullptr, *canvas = nullptr,
           *extras = nullptr;
};

struct Case
{
  const char *text;
  const char *expected;
};

TEST_F(ObjCCodeTest, MethodDeclarationsReadTypesSelectorsAndParameters)
{
  const Case cases[] = {
      {"- (int)area:(Shape *)s with:(int)n;",
       "( \"-\" \" \" \"(\" keywordtype{ \"int\" } \")\" \"area\" \":\" \"(\" link{Shape -> Shape} "
       "\" \" \"*\" \")\" \"s\" \" \" \"with:\" \"(\" keywordtype{ \"int\" } \")\" \"n\" \";\" )"},
      // a parameter is a variable of its type in the body; the head's class is the scope
      {"@implementation Shape\n- (void)drawOn:(Canvas *)c {\n  [c clear];\n}\n@end",
       "( keyword{ \"@implementation \" } link{Shape -> Shape} ) ( \"-\" \" \" \"(\" "
       "keywordtype{ \"void\" } \")\" \"drawOn\" \":\" \"(\" link{Canvas -> Canvas} \" \" \"*\" "
       "\")\" \"c\" \" \" \"{\" ) ( \" \" \" \" \"[\" \"c\" \" \" link{clear -> Canvas::clear} "
       "\"]\" \";\" ) ( \"}\" ) ( keyword{ \"@end\" } )"},
      // outside an Objective-C head or file a sign is only an operator
      {"x = -1;", "( \"x\" \" \" \"=\" \" \" \"-\" \"1\" \";\" )"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(run(c.text), c.expected) << c.text;
  CodeSink sink;
  parseCCode(sink, nullptr, "- (int)f;", false, nullptr, w.source(), -1, -1, false, nullptr, false,
             nullptr);
  EXPECT_EQ(sink.text(), "( \"-\" \" \" \"(\" \"int\" \")\" \"f\" \";\" )");
}

TEST_F(ObjCCodeTest, MessagesLinkTheirReceiversAndSelectors)
{
  w.member(canvas, MemberType_Function, "void", "say:"); // no longer unique
  const Case cases[] = {
      // a local variable of a known class
      {"Shape *s;\n[s area];", "( link{Shape -> Shape} \" \" \"*\" \"s\" \";\" ) ( \"[\" \"s\" "
                               "\" \" link{area -> Shape::area} \"]\" \";\" )"},
      // the inner method returns id: the outer selector is unique among all members
      {"x = [[Shape alloc] initWithX:1 y:2];",
       "( \"x\" \" \" \"=\" \" \" \"[\" \"[\" link{Shape -> Shape} \" \" "
       "link{alloc -> Shape::alloc} \"]\" \" \" link{initWithX -> Shape::initWithX:y:} \":1 \" "
       "link{y -> Shape::initWithX:y:} \":2]\" \";\" )"},
      // ... and not when another class has a member of that name
      {"[[Shape alloc] say:x];",
       "( \"[\" \"[\" link{Shape -> Shape} \" \" "
       "link{alloc -> Shape::alloc} \"]\" \" \" \"say\" \":\" \"x\" \"]\" "
       "\";\" )"},
      // the inner method returns a class: the outer selector is its member
      {"[[Shape make] area];", "( \"[\" \"[\" link{Shape -> Shape} \" \" link{make -> Shape::make} "
                               "\"]\" \" \" link{area -> Shape::area} \"]\" \";\" )"},
      // an unknown receiver leaves everything plain; a dollar sign is written once
      {"[q say:@\"a$b\"];", "( \"[\" \"q\" \" \" \"say\" \":@\"a$b\"]\" \";\" )"},
      // a name in parentheses in the arguments is a word, not the receiver or selector
      {"Shape *s;\n[s say:(Canvas)x];",
       "( link{Shape -> Shape} \" \" \"*\" \"s\" \";\" ) ( \"[\" \"s\" \" \" "
       "link{say -> Shape::say:} \":(\" \"Canvas\" \")\" \"x\" \"]\" \";\" )"},
      // a subscript in an Objective-C file is a message without selector
      {"a[3] = 1;", "( \"a\" \"[3]\" \" \" \"=\" \" \" \"1\" \";\" )"},
  };
  for (const Case &c : cases)
  {
    resetCCodeParserState();
    EXPECT_EQ(run(c.text), c.expected) << c.text;
  }

  // a member variable of the class whose method is read, as the receiver
  m->addSourceRef(1, canvas, nullptr);
  EXPECT_EQ(run("[current area];", true),
            "n1[Canvas] L( \"[\" link{current -> Canvas::current} \" \" "
            "link{area -> Shape::area} \"]\" \";\" )");
}

TEST_F(ObjCCodeTest, SelfAndSuperInACategory)
{
  // self is the class the category extends; super its base, never a protocol it adopts
  m->addSourceRef(1, extras, nullptr);
  m->addSourceRef(2, extras, nullptr);
  EXPECT_EQ(run("[self area];\n[super reset];\n", true),
            "n1[Shape(Extras)] L( \"[\" keyword{ \"self\" } \" \" link{area -> Shape::area} \"]\" "
            "\";\" ) n2[Shape(Extras)] L( \"[\" keyword{ \"super\" } \" \" "
            "link{reset -> Base::reset} \"]\" \";\" )");
}

TEST_F(ObjCCodeTest, CommentsAndUnfinishedMessagesKeepTheirPlace)
{
  const Case cases[] = {
      {"Shape *s;\n[s /*x*/ area];",
       "n1 L( link{Shape -> Shape} \" \" \"*\" \"s\" \";\" ) n2 L( \"[\" \"s\" \" \" "
       "comment{ \"/*x*/\" } \" \" link{area -> Shape::area} \"]\" \";\" )"},
      // a comment over two lines: the line numbers follow the text
      {"[s /* a\n b */ area];\nint x;\n",
       "n1 L( \"[\" \"s\" \" \" comment{ \"/* a\" } ) n2 L( comment{ \" b */\" } \" \" \"area\" "
       "\"]\" \";\" ) n3 L( keywordtype{ \"int\" } \" \" \"x\" \";\" )"},
      {"[s // c\n area];", "n1 L( \"[\" \"s\" \" \" comment{ \"// c\" } ) n2 L( \" \" \"area\" "
                           "\"]\" \";\" )"},
      // a message still open when the text ends is written as far as it was read
      {"x = [s area", "n1 L( \"x\" \" \" \"=\" \" \" \"[\" \"s\" \" \" \"area\" )"},
      {"[[s area] f:\"x", "n1 L( \"[\" \"[\" \"s\" \" \" \"area\" \"]\" \" \" \"f\" \":\"x\" )"},
      {"[s /* open\nx",
       "n1 L( \"[\" \"s\" \" \" comment{ \"/* open\" } ) n2 L( comment{ \"x\" } )"},
  };
  for (const Case &c : cases)
  {
    resetCCodeParserState(); // no variable of one case is seen by the next
    EXPECT_EQ(run(c.text, true), c.expected) << c.text;
  }

  // a removed special comment keeps the numbers of the lines after it
  Config_getBool("STRIP_CODE_COMMENTS") = true;
  resetCCodeParserState();
  EXPECT_EQ(run("[s /** a\n b */ area];\nint x;\n", true),
            "n1 L( \"[\" \"s\" \" \" \" \" \"area\" \"]\" \";\" ) n3 L( keywordtype{ \"int\" } "
            "\" \" \"x\" \";\" )");
  EXPECT_EQ(run("[s /// d\n area];\n", true),
            "n1 L( \"[\" \"s\" \" \" ) n2 L( \" \" \"area\" \"]\" \";\" )");
}

TEST_F(ObjCCodeTest, ATextEndingInAProtocolListLeavesTheNextRunAsItWas)
{
  // the names of the next run are not taken for protocols
  run("@interface A : Base <Drawing");
  EXPECT_EQ(run("Shape *s;"), "( link{Shape -> Shape} \" \" \"*\" \"s\" \";\" )");
}

TEST_F(ObjCCodeTest, AnExampleNamedLikeAnObjectiveCFileIsReadAsOne)
{
  MemberDef *g = w.member(nullptr, MemberType_Function, "void", "g", "()");
  CodeSink sink([this](const char *r, const char *f, const char *a) { return w.target(r, f, a); });
  parseCCode(sink, nullptr, "Shape *s;\n[s area];\ng();\n", true, "foo.m", nullptr, -1, -1, false,
             nullptr, false, nullptr);
  EXPECT_EQ(sink.text(),
            "( @_a0 link{Shape -> Shape} \" \" \"*\" \"s\" \";\" ) ( \"[\" \"s\" \" \" "
            "link{area -> Shape::area} \"]\" \";\" ) ( @a1 link{g -> g()} \"(\" \")\" "
            "\";\" )");
  ASSERT_TRUE(shape->exampleList() && g->hasExamples());
  Example *ex = shape->exampleList()->find("foo.m");
  ASSERT_NE(ex, nullptr);
  EXPECT_EQ(ex->anchor, "_a0");
  EXPECT_EQ(ex->file, "foo_8m-example");
}

} // namespace
