// The C-family highlighter's model of the code it reads: class scopes, blocks, local
// variables with their classes, call contexts and what a name evaluates to.

#include <string>

#include <gtest/gtest.h>

#include "ccodemodel.h"
#include "code/codeworld.h"

namespace
{

std::string str(const QGString &s)
{
  return std::string(s.data() ? s.data() : "", s.length());
}

class CCodeModelTest : public ResolveTest
{
protected:
  void SetUp() override
  {
    m.reset();
    m.s.lines.sourceFileDef = w.source();
    foo = w.cls("Foo");
    bar = w.cls("Bar");
    w.cls("Point", ClassDef::Struct);
    w.templ("vector", "T");
    w.cls("plain");
    next = w.member(foo, MemberType_Variable, "Bar *", "next");
    N = w.ns("N");
    nf = w.member(N, MemberType_Variable, "Foo", "nf");
    make = w.member(nullptr, MemberType_Function, "Foo", "make", "()");
    other = w.otherFile("b.cpp");
    w.member(nullptr, MemberType_Function, "Bar", "helper", "()", true, other);
    w.member(nullptr, MemberType_Function, "Bar", "dup", "()", true, other);
    dupHere = w.member(nullptr, MemberType_Function, "Foo", "dup", "()", true);
  }

  /** The label of the class a variable was recorded with: "dummy" for the sentinel. */
  std::string var(const char *name) const
  {
    ClassDef *cd = m.s.varContext.findVariable(name);
    return cd == VariableContext::dummyContext ? "dummy" : w.nameOf(cd);
  }
  std::string callClass() const { return w.nameOf(m.s.callContext.getClass()); }

  HandModel model;
  CodeWorld w{model};
  CCodeModel m;
  ClassDef *foo = nullptr, *bar = nullptr;
  NamespaceDef *N = nullptr;
  MemberDef *next = nullptr, *nf = nullptr, *make = nullptr, *dupHere = nullptr;
  FileDef *other = nullptr;
};

TEST_F(CCodeModelTest, ClassScopeIsBuiltComponentByComponent)
{
  m.setClassScope("A<int>::B");
  EXPECT_EQ(str(m.s.classScope), "A::B");
  m.popScope();
  EXPECT_EQ(str(m.s.classScope), "A");
  m.setClassScope("X :: Y<T, U>");
  EXPECT_EQ(str(m.s.classScope), "X :: Y");
  m.pushScope("Z");
  EXPECT_EQ(str(m.s.classScope), "X :: Y::Z");
  m.popScope();
  m.popScope();
  m.popScope();
  EXPECT_EQ(str(m.s.classScope), "");
  m.popScope(); // an empty length stack: nothing happens
  EXPECT_EQ(str(m.s.classScope), "");
}

TEST_F(CCodeModelTest, ClosingABraceDropsAScopeOnlyForClassBodiesAndNamedScopes)
{
  m.setClassScope("Outer");
  m.pushBlock(BlockMarker::ClassBody);
  m.pushScope("Inner");
  m.pushBlock(BlockMarker::PlainBlock);
  EXPECT_FALSE(m.insideClassBody());
  m.popBlock();
  EXPECT_EQ(str(m.s.classScope), "Outer::Inner");
  EXPECT_TRUE(m.insideClassBody());
  m.popBlock();
  EXPECT_EQ(str(m.s.classScope), "Outer");
  // unbalanced closing braces underflow nothing
  m.popBlock();
  m.popBlock();
  EXPECT_EQ(str(m.s.classScope), "Outer");
  EXPECT_TRUE(m.s.scopeStack.empty());
}

TEST_F(CCodeModelTest, VariablesAreRecordedWithTheClassOfTheirType)
{
  m.addCodeClass("Local");
  struct Case
  {
    const char *type;
    const char *name;
    bool inBlock;
    const char *expected;
  } cases[] = {
      {"Foo", "a", true, "Foo"},
      {"Foo", "b", false, "Foo"},
      {"Unknown", "c", true, "dummy"}, // hides a global of that name
      {"Unknown", "d", false, "null"}, // at file level an unknown type says nothing
      {"struct  Point", "e", true, "Point"},
      {"union Point", "e2", true, "Point"},
      {"vector<Foo>", "f", true, "vector< Foo >"}, // the template's instance
      {"plain<Foo>", "g", true, "plain"},          // no template: as if written without arguments
      {"Nope<Foo>", "h", true, "dummy"},
      {"Nope<Foo>", "i", false, "null"},
      {"Local", "j", false, "Local"}, // a class the highlighted text defines
      {"", "k", true, "null"},
      {"Foo", "", true, "null"},
  };
  for (const auto &c : cases)
  {
    m.s.varContext.clear();
    if (c.inBlock) m.s.varContext.pushScope();
    m.s.varContext.addVariable(c.type, c.name);
    EXPECT_EQ(var(c.name), c.expected) << c.type << " " << c.name;
  }
  m.s.varContext.addVariable("vector<Foo>", "f");
  ClassDef *inst = m.s.varContext.findVariable("f");
  EXPECT_EQ(w.nameOf(inst->templateMaster()), "vector");
}

TEST_F(CCodeModelTest, InnerBlocksHideOuterVariablesUntilTheyClose)
{
  m.s.varContext.addVariable("Foo", "x");
  m.s.varContext.pushScope();
  m.s.varContext.addVariable("Bar", "x");
  m.s.varContext.pushScope();
  m.s.varContext.addVariable("int", "x");
  EXPECT_EQ(var("x"), "dummy");
  m.s.varContext.popScope();
  EXPECT_EQ(var("x"), "Bar");
  m.s.varContext.popScope();
  EXPECT_EQ(var("x"), "Foo");
  m.s.varContext.popScope(); // no block left: the global scope stays
  EXPECT_EQ(var("x"), "Foo");
  EXPECT_EQ(var(""), "null");
}

TEST_F(CCodeModelTest, ParametersBecomeVariablesAndTheClassTheScope)
{
  MemberDef *md =
      w.member(foo, MemberType_Function, "void", "set", "(const Foo &a, Point *p, int n)");
  m.s.varContext.pushScope();
  m.setParameterList(md);
  EXPECT_EQ(str(m.s.classScope), "Foo");
  EXPECT_EQ(var("a"), "Foo");
  EXPECT_EQ(var("p"), "Point");
  EXPECT_EQ(var("n"), "dummy");
  m.setParameterList(make); // a global: no class scope
  EXPECT_EQ(str(m.s.classScope), "");
}

TEST_F(CCodeModelTest, DeclarationTextsLeaveATrailingConstOut)
{
  struct Case
  {
    const char *type, *name, *expected;
  } cases[] = {{"", "int", "int"}, {"unsigned", "int", "unsigned int"}, {"char", "const", "char"}};
  for (const auto &c : cases)
  {
    m.s.type = c.type;
    m.s.name = c.name;
    m.addType();
    EXPECT_EQ(str(m.s.type), c.expected);
    EXPECT_TRUE(m.s.name.isEmpty());
    m.s.parmType = c.type;
    m.s.parmName = c.name;
    m.addParmType();
    EXPECT_EQ(str(m.s.parmType), c.expected);
    EXPECT_TRUE(m.s.parmName.isEmpty());
  }
}

TEST_F(CCodeModelTest, CallRecordsRestoreTheDeclarationTexts)
{
  m.s.name = "f";
  m.s.type = "int";
  m.s.callContext.pushScope();
  m.s.callContext.setClass(foo);
  m.s.name = "g";
  m.s.type = "char";
  EXPECT_EQ(callClass(), "Foo");
  m.s.callContext.popScope();
  EXPECT_EQ(str(m.s.name), "f");
  EXPECT_EQ(str(m.s.type), "int");
  EXPECT_EQ(callClass(), "null");
  // a closing parenthesis with one record left changes nothing
  m.s.name = "h";
  m.s.callContext.popScope();
  EXPECT_EQ(str(m.s.name), "h");
  EXPECT_EQ(m.s.callContext.depth(), 1);
}

// The parameter type gathers its words as the declaration type does, "const" left out, and
// keeps its length however many words a list without an end gives it.
TEST_F(CCodeModelTest, TheParameterTypeGathersItsWords)
{
  std::string expected;
  for (int i = 0; i < 300; i++)
  {
    m.s.parmName = i % 3 == 1 ? "const" : ("w" + std::to_string(i)).c_str();
    m.addParmType();
    if (i % 3 != 1) expected += (expected.empty() ? "w" : " w") + std::to_string(i);
    EXPECT_TRUE(m.s.parmName.isEmpty());
  }
  EXPECT_EQ(str(m.s.parmType), expected);
  EXPECT_EQ(m.s.parmType.length(), expected.size());
  m.s.parmType.resize(0);
  m.s.parmName = "int";
  m.addParmType();
  EXPECT_EQ(str(m.s.parmType), "int");
}

// The type text keeps its length through every kind of write: words added one by one (a page
// of plain words is one long declaration), a copy taken and put back, a call record restoring
// it, and clearing. The variable recorded at the end sees the whole text.
TEST_F(CCodeModelTest, TheTypeTextStaysWholeThroughItsWrites)
{
  std::string expected;
  for (int i = 0; i < 200; i++)
  {
    m.s.name = "w" + std::to_string(i);
    m.addType();
    expected += (i ? " w" : "w") + std::to_string(i);
  }
  EXPECT_EQ(str(m.s.type), expected);
  EXPECT_EQ(m.s.type.length(), expected.size());
  m.s.saveType = m.s.type;
  m.s.type.resize(0);
  EXPECT_TRUE(m.s.type.isEmpty());
  m.s.type = m.s.saveType;
  m.s.name = "tail";
  m.addType();
  EXPECT_EQ(str(m.s.type), expected + " tail");
  m.s.callContext.pushScope();
  m.s.type = m.s.saveType; // an empty copy clears the text
  m.s.saveType.resize(0);
  m.s.type = m.s.saveType;
  EXPECT_TRUE(m.s.type.isEmpty());
  m.s.callContext.popScope();
  EXPECT_EQ(str(m.s.type), expected + " tail");
  m.s.name = "more";
  m.addType();
  EXPECT_EQ(m.s.type.length(), expected.size() + 10);
  m.s.type = "Foo";
  m.s.varContext.pushScope();
  m.s.varContext.addVariable(m.s.type, "x");
  EXPECT_EQ(var("x"), "Foo");
}

TEST_F(CCodeModelTest, WhatANameEvaluatesTo)
{
  m.s.varContext.pushScope();
  m.s.varContext.addVariable("Bar", "loc");
  struct Case
  {
    const char *name;
    const char *classScope;
    bool inClassBody;
    const char *member, *cls;
  } cases[] = {
      {"", "", false, "null", "null"},
      {"Foo::next", "", false, "Foo::next", "Bar"},
      {"N::nf", "", false, "N::nf", "Foo"},
      {"make", "", false, "make()", "Foo"},
      {"loc", "", false, "null", "Bar"}, // a local variable: its class, no member
      {"next", "Foo", false, "Foo::next", "Bar"},
      {"next", "Foo", true, "Foo::next", "null"}, // a data member named in the class body
      {"helper", "", false, "null", "null"},      // the only one, static in another file
      {"dup", "", false, "dup()", "Foo"},         // the one of this file among several
  };
  for (const auto &c : cases)
  {
    m.s.callContext.clear();
    m.s.classScope = c.classScope;
    m.s.scopeStack.clear();
    if (c.inClassBody) m.pushBlock(BlockMarker::ClassBody);
    MemberDef *md = m.setCallContextForVar(c.name);
    EXPECT_EQ(w.nameOf(md), c.member) << c.name;
    EXPECT_EQ(callClass(), c.cls) << c.name;
  }
}

TEST_F(CCodeModelTest, AnArrowThroughASmartPointerReachesThePointee)
{
  ClassDef *ptr = w.cls("Ptr");
  w.member(ptr, MemberType_Function, "Foo *", "operator->", "()");
  m.s.callContext.setClass(ptr);
  m.updateCallContextForSmartPointer();
  EXPECT_EQ(callClass(), "Foo");
  m.updateCallContextForSmartPointer(); // Foo is no smart pointer
  EXPECT_EQ(callClass(), "Foo");
}

TEST_F(CCodeModelTest, AUsingDirectiveIsRecordedOnTheSourceFileOnce)
{
  m.addUsingDirective("N");
  m.addUsingDirective("N");
  m.addUsingDirective("Unknown");
  m.addUsingDirective(nullptr);
  ASSERT_NE(w.source()->getUsedNamespaces(), nullptr);
  EXPECT_EQ(w.source()->getUsedNamespaces()->count(), 1u);
  m.s.lines.sourceFileDef = nullptr; // no file: nothing to record it on
  m.addUsingDirective("N");
}

TEST_F(CCodeModelTest, TheResetForgetsVariablesAndCodeClasses)
{
  m.addCodeClass("Local");
  m.s.varContext.addVariable("Foo", "x");
  m.addClassBase("B");
  m.addClassBase("A");
  EXPECT_EQ(str(m.s.curClassBases.front()), "A");
  m.s.anchorCount = 3;
  m.reset();
  EXPECT_EQ(m.codeClass("Local"), nullptr);
  EXPECT_EQ(var("x"), "null");
  EXPECT_TRUE(m.s.curClassBases.empty());
  EXPECT_EQ(m.s.anchorCount, 0);
}

} // namespace
