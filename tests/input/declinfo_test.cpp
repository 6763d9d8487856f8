/*
 * Checks how parseFuncDecl splits one declaration into scope, type, name, arguments, the name's
 * template list and exception clause. A table covers ordinary forms; two further tests cover null,
 * empty and very long input. The six results come back through reference parameters, so what the
 * caller's strings hold beforehand matters wherever the call leaves one unwritten.
 */
#include <gtest/gtest.h>

#include <string>

#include "declinfo.h"
#include "input/inputfixture.h"

namespace
{

using DeclInfo = InputTest;

struct DeclCase
{
  const char *decl;
  // With this set, "Foo(Bar)" comes back whole as the name; without it the same text gives the
  // name "Foo" and the arguments "(Bar)".
  bool objC;
  const char *scope, *type, *name, *args, *ftl, *exc;
};

TEST_F(DeclInfo, SplitsDeclarations)
{
  const DeclCase cases[] = {
      {"virtual int A::B::f(int x) const", false, "A::B", "virtual int", "f", "(int x) const", "",
       ""},
      {"int (*fp)(double)", false, "", "int(*", "fp", ")(double)", "", ""},
      {"template<class T> void f<T>(T v)", false, "", "template< class T > void", "f", "(T v)",
       "< T >", ""},
      {"A::operator[](int i)", false, "A", "", "operator[]", "(int i)", "", ""},
      {"A::operator()(int)", false, "A", "", "operator()", "(int)", "", ""},
      {"bool operator<(const A &a)", false, "", "bool", "operator<", "(const A &a)", "", ""},
      {"void f() throw(E1, E2)", false, "", "void", "f", "()", "", "throw(E1, E2)"},
      {"int x[10]", false, "", "int", "x", "[10]", "", ""},
      {"Foo(Bar)", true, "", "", "Foo(Bar)", "", "", ""},
      {"Foo(Bar)", false, "", "", "Foo", "(Bar)", "", ""},
      // ">>" closes two levels of the name's template list
      {"void A::f<std::vector<int>>(int x) const", false, "A", "void", "f", "(int x) const",
       "< std::vector< int >>", ""},
      {"X<a<<1> g(int)", false, "", "X< a<< 1 >", "g", "(int)", "", ""}, // "<<" opens nothing
      {"const char *A::name() const", false, "A", "const char *", "name", "() const", "", ""},
      {"A::~A()", false, "A", "", "~A", "()", "", ""},
      {"static int @1::v", false, "@1", "static int", "v", "", "", ""},
      {"int\nx", false, "", "int", "x", "", "", ""},
  };
  for (const DeclCase &c : cases)
  {
    SCOPED_TRACE(c.decl);
    // Fresh strings per case keep a result of one declaration out of the next.
    QCString cl, t, n, a, ftl = "", exc;
    parseFuncDecl(c.decl, c.objC, cl, t, n, a, ftl, exc);
    EXPECT_EQ(cl, QCString(c.scope));
    EXPECT_EQ(t, QCString(c.type));
    EXPECT_EQ(n, QCString(c.name));
    EXPECT_EQ(a, QCString(c.args));
    EXPECT_EQ(ftl, QCString(c.ftl));
    EXPECT_EQ(exc, QCString(c.exc));
  }
}

TEST_F(DeclInfo, NullAndEmptyDeclarations)
{
  QCString cl = "c", t = "t", n = "n", a = "a", ftl = "<X>", exc = "e";
  parseFuncDecl(QCString(), false, cl, t, n, a, ftl, exc);
  // A null declaration leaves all six results untouched, so the old values still join to
  // "ctna<X>e".
  EXPECT_EQ(cl + t + n + a + ftl + exc, QCString("ctna<X>e"));

  QCString empty(1); // a buffer holding no text
  ASSERT_FALSE(empty.isNull());
  parseFuncDecl(empty, false, cl, t, n, a, ftl, exc);
  EXPECT_TRUE(cl.isEmpty() && t.isEmpty() && n.isEmpty() && a.isEmpty() && exc.isEmpty());
  EXPECT_EQ(ftl, QCString("<X>")); // written only for a name with a template list
}

TEST_F(DeclInfo, LongInputsStayLinear)
{
  std::string nested = "void f(";
  for (int i = 0; i < 10000; i++)
    nested += '(';
  QCString cl, t, n, a, ftl, exc;
  parseFuncDecl(QCString(nested), false, cl, t, n, a, ftl, exc);
  EXPECT_EQ(n, QCString("f"));
  // The bracket after "f" plus the 10000 appended ones make 10001; none is closed, and the
  // arguments still run to the end of the text.
  EXPECT_EQ(a.length(), 10001u);

  std::string op = "operator " + std::string(1 << 20, '+');
  parseFuncDecl(QCString(op), false, cl, t, n, a, ftl, exc);
  // "operator " has 9 characters, but the blank before the symbol is dropped from the name, so 8
  // are added to the 2^20 plus signs.
  EXPECT_EQ(n.length(), (1u << 20) + 8);
}

} // namespace
