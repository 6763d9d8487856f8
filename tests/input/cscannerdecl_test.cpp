// Declarations read by the C-family scanner: names, argument lists, qualifiers, initializers,
// skipped bodies and the ends of declarations, seen through the entries that snippets give.
#include <gtest/gtest.h>

#include <string>

#include "cscannerfixture.h"

namespace
{
std::string text(const QGString &s)
{
  return s.data() ? s.data() : "";
}
} // namespace

class CScannerDeclTest : public CScannerTest
{
};

TEST_F(CScannerDeclTest, NamesTemplatesAndOperators)
{
  const DumpCase cases[] = {
      {"a.cpp", "int a, *b, c[3];\n",
       "VARIABLE_SEC name='a' type='int' body=1\n"
       "VARIABLE_SEC name='b' type='int *' body=1\n"
       "VARIABLE_SEC name='c' type='int' args='[3]' body=1\n"},
      {"a.cpp", "std::vector<std::map<int,int>> v;\n",
       "VARIABLE_SEC name='v' type='std::vector<std::map<int,int> >' body=1\n"},
      {"a.cpp", "A<T>::B<U>::f();\n", "FUNCTION_SEC name='A<T>::B<U>::f' args='()'\n"},
      {"a.cpp", "template<> void f<int>(int x);\n",
       "FUNCTION_SEC name='f<int>' type='void' args='(int x)'\n"},
      {"a.cpp", "bool operator==(const A&) const;\nvoid operator ()(int);\n",
       "FUNCTION_SEC name='operator==' type='bool' args='(const A &) const'\n"
       "FUNCTION_SEC name='operator()' type='void' args='(int)' line=2\n"},
      // the glued "operator" in the class name does not hide the free one
      {"a.cpp", "bool Cooperator::operator==(int);\nvoid *operator new[](size_t);\n",
       "FUNCTION_SEC name='Cooperator::operator==' type='bool' args='(int)'\n"
       "FUNCTION_SEC name='operator new[]' type='void *' args='(size_t)' line=2\n"},
      {"a.cpp", "void f() noexcept override;\n",
       "FUNCTION_SEC name='f' type='void' args='() noexcept override' spec=Override|NoExcept\n"},
      {"a.cpp", "virtual void f() const = 0;\n",
       "FUNCTION_SEC name='f' type='virtual void' args='() const =0' virt=Pure\n"},
      {"a.cpp", "auto f() -> int override;\n",
       "FUNCTION_SEC name='f' type='auto' args='() -> int override' spec=Override\n"},
      {"a.cpp", "auto data() const noexcept -> const char*;\n",
       "FUNCTION_SEC name='data' type='auto' args='() const noexcept -> const char *' "
       "spec=NoExcept\n"},
      // a comparison in a trailing return type is text, never "= 0"
      {"a.cpp",
       "template<int I> auto get(kvp const&) noexcept -> typename std::conditional<I == 0, int, long>::type;\n"
       "auto ne() -> decltype(a != b);\nauto le() -> B<(N <= 1)>;\nauto ge() -> B<(N >= 1)>;\nint after(int a);\n",
       "FUNCTION_SEC name='get' type='auto' args='(kvp const &) noexcept -> typename "
       "std::conditional< I==0, int, long >::type' spec=NoExcept\n"
       "FUNCTION_SEC name='ne' type='auto' args='() -> decltype(a!=b)' line=2\n"
       "FUNCTION_SEC name='le' type='auto' args='() -> B<(N<=1)>' line=3\n"
       "FUNCTION_SEC name='ge' type='auto' args='() -> B<(N >=1)>' line=4\n"
       "FUNCTION_SEC name='after' type='int' args='(int a)' line=5\n"},
      // a ref-qualifier after the parameter list is kept
      {"a.cpp", "value const& at(int i) const&;\nvalue&& at(int i) &&;\nint after(int a);\n",
       "FUNCTION_SEC name='at' type='value const&' args='(int i) const &'\n"
       "FUNCTION_SEC name='at' type='value&&' args='(int i)&&' line=2\n"
       "FUNCTION_SEC name='after' type='int' args='(int a)' line=3\n"},
      // a misread declarator names nothing after a keyword and leaves nothing to the next
      {"a.h",
       "extern E cl_int (C*clB)(cl_program, const char*, void (K*) (cl_program, void*), void*);\n"
       "void release(void *p, size_t n);\n",
       "FUNCTION_SEC name='cl_int' type='E' args='(C *clB)(cl_program'\n"
       "FUNCTION_SEC name='release' type='void' args='(void *p, size_t n)' line=2\n"},
      {"a.cpp", "decltype(x) y;\n", "VARIABLE_SEC name='y' type='decltype(x)' body=1\n"},
      {"a.cpp", "static_assert(sizeof(int) == 4, \"x\");\n", ""},
      // C23 (and GNU) type specifiers with an operand read as decltype does, in a header and
      // in a C file alike; the declaration after them is still found
      {"a.h",
       "typeof(int) k(typeof(int) *q);\n_BitInt(17) wide(unsigned _BitInt(5) x);\nint after(int a);\n",
       "FUNCTION_SEC name='k' type='typeof(int)' args='(typeof(int)*q)'\n"
       "FUNCTION_SEC name='wide' type='_BitInt(17)' args='(unsigned _BitInt(5) x)' line=2\n"
       "FUNCTION_SEC name='after' type='int' args='(int a)' line=3\n"},
      {"a.c",
       "typeof(int) k(typeof(int) *q);\nunsigned _BitInt(\n  17) wide(_BitInt(5) x) { return x; }\n"
       "int after(int a);\n",
       "FUNCTION_SEC name='k' type='typeof(int)' args='(typeof(int)*q)'\n"
       "FUNCTION_SEC name='wide' type='unsigned _BitInt(17)' args='(_BitInt(5) x)' line=3 body=3 end=3\n"
       "FUNCTION_SEC name='after' type='int' args='(int a)' line=4\n"},
      {"a.c",
       "static const typeof_unqual(const int) u(__typeof__(int) a, __typeof(a) b);\n"
       "__typeof__(struct s *) p;\nint after(int a);\n",
       "FUNCTION_SEC name='u' type='static const typeof_unqual(const int)' "
       "args='(__typeof__(int) a, __typeof(a) b)' static\n"
       "VARIABLE_SEC name='p' type='__typeof__(struct s *)' line=2 body=2\n"
       "FUNCTION_SEC name='after' type='int' args='(int a)' line=3\n"},
      // prototype, function or variable at file scope
      {"a.cpp", "void f();\nstd::function<int (*)(int)> g();\nFoo::Foo() {\n}\n",
       "FUNCTION_SEC name='f' type='void' args='()'\n"
       "VARIABLE_SEC name='g' type='std::function<int (*)(int)>' args='()' line=2 body=2\n"
       "FUNCTION_SEC name='Foo::Foo' args='()' line=3 body=3 end=4\n"},
      {"a.cpp", "int a(3), *b(4);\ntypedef int F(int);\n",
       "FUNCTION_SEC name='a' type='int' args='(3)'\n"
       "FUNCTION_SEC name='b' type='int *' args='(4)'\n"
       "VARIABLE_SEC name='F' type='typedef int' args='(int)' line=2 body=2\n"},
      {"a.cpp", "typedef int (*cb)(int);\n",
       "VARIABLE_SEC name='cb' type='typedef int(*)' args='(int)' body=1\n"},
      {"a.cpp", "int flags : 3;\nint : 4;\nunsigned int : 4;\nchar buf[N][M];\n",
       "VARIABLE_SEC name='flags' type='int' body=1\n"
       "VARIABLE_SEC name='__pad0__' type='int' line=2 body=2\n"
       "VARIABLE_SEC name='__pad1__' type='unsigned int' line=3 body=3\n"
       "VARIABLE_SEC name='buf' type='char' args='[N][M]' line=4 body=4\n"},
      {"a.cpp", "[[nodiscard]] int f();\n", "FUNCTION_SEC name='f' type='int' args='()'\n"},
      // a variadic parameter reads as Java writes it, however it was spaced
      {"a.java", "String join(String... arguments);\nvoid f(int x, List<T>...ls);\n",
       "FUNCTION_SEC name='join' type='String' args='(String... arguments)' prot=Package\n"
       "FUNCTION_SEC name='f' type='void' args='(int x, List< T >... ls)' prot=Package line=2\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));

  // start columns are where the names begin
  auto root = parse("a.cpp", "int a, *b, c[3];\n");
  const int columns[] = {5, 9, 12};
  const char *nameList[] = {"a", "b", "c"};
  for (int i = 0; i < 3; i++)
  {
    const Entry *e = find(*root, nameList[i]);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->startColumn, columns[i]) << nameList[i];
  }

  root = parse("a.cpp", "void f();\nint a(3), *b(4);\n");
  EXPECT_TRUE(find(*root, "f")->proto);
  EXPECT_FALSE(find(*root, "a")->proto); // completed by the ","
  EXPECT_EQ(find(*root, "a")->bodyLine, -1);

  root = parse("a.cpp", "void f() throw (A, B(1));\nvirtual void g() const = 0;\n");
  EXPECT_EQ(find(*root, "f")->exception, " throw (A, B(1))");
  const Entry *g = find(*root, "g");
  EXPECT_TRUE(g->argList->constSpecifier);
  EXPECT_TRUE(g->argList->pureSpecifier);
  // a list spread over lines is kept on one line; what follows keeps its line
  struct
  {
    const char *file, *text, *exception;
  } lists[] = {
      {"a.idl", "interface I {\n  void f([in] long a) raises (E,\n         F);\n  void after();\n};\n",
       " raises (E, F)"},
      {"a.cpp", "void f() throw (A,\t\n   B(1) ,\n C);\nvoid after();\n", " throw (A, B(1) , C)"},
  };
  for (const auto &l : lists)
  {
    root = parse(l.file, l.text);
    ASSERT_NE(find(*root, "f"), nullptr) << l.text;
    EXPECT_EQ(find(*root, "f")->exception, l.exception) << l.text;
    const Entry *after = find(*root, "after");
    ASSERT_NE(after, nullptr) << l.text;
    EXPECT_EQ(after->startLine, 4) << l.text;
    EXPECT_TRUE(after->exception.isEmpty()) << l.text;
  }
  root = parse("a.cpp", "auto f() -> int override;\n");
  EXPECT_EQ(find(*root, "f")->argList->trailingReturnType, " -> int");
  // the ref-qualifier is known to the list, so headings can tell the overloads apart
  root = parse("a.cpp", "int &&m() &&;\nint &n() const &;\nint o();\n");
  EXPECT_EQ(find(*root, "m")->argList->refQualifier, "&&");
  EXPECT_EQ(find(*root, "n")->argList->refQualifier, "&");
  EXPECT_TRUE(find(*root, "n")->argList->constSpecifier);
  EXPECT_TRUE(find(*root, "o")->argList->refQualifier.isEmpty());
  EXPECT_FALSE(find(*root, "get")); // no entry for the comparison's "= 0"
}

TEST_F(CScannerDeclTest, TemplateHeadsGiveParameterLists)
{
  auto root = parse("a.cpp", "template<class T> template<class U = int> void g(T, U);\n");
  const Entry *g = find(*root, "g");
  ASSERT_NE(g, nullptr);
  ASSERT_TRUE(g->tArgLists);
  ASSERT_EQ(g->tArgLists->size(), 2u);
  EXPECT_EQ((*g->tArgLists)[0]->at(0)->type, "class T");
  EXPECT_EQ((*g->tArgLists)[1]->at(0)->type, "class U");
  EXPECT_EQ((*g->tArgLists)[1]->at(0)->defval, "int");
}

TEST_F(CScannerDeclTest, CliHandlesNeedTheOption)
{
  for (bool cli : {true, false})
  {
    Config_getBool("CPP_CLI_SUPPORT") = cli;
    EXPECT_EQ(declDump(*parse("a.cpp", "String^ s;\n")),
              cli ? "VARIABLE_SEC name='s' type='String ^' body=1\n"
                  : "VARIABLE_SEC name='s' type='String' body=1\n")
        << cli;
  }
  Config_getBool("CPP_CLI_SUPPORT") = false;
}

TEST_F(CScannerDeclTest, SkippedBodies)
{
  const DumpCase cases[] = {
      {"a.cpp", "void f() { if (x) { y(); }\n}\nint z;\n",
       "FUNCTION_SEC name='f' type='void' args='()' body=1 end=2\n"
       "VARIABLE_SEC name='z' type='int' line=3 body=3\n"},
      // braces in strings and character literals do not count
      {"a.cpp", "void f() { s = \"}\"; c = '}'; }\nint z;\n",
       "FUNCTION_SEC name='f' type='void' args='()' body=1 end=1\n"
       "VARIABLE_SEC name='z' type='int' line=2 body=2\n"},
      // both branches of a conditional are read, so both opening braces count
      {"a.cpp",
       "void f() {\n#if A\n if (a) { x();\n#else\n if (b) { y();\n#endif\n }\n }\n}\nint z;\n",
       "FUNCTION_SEC name='f' type='void' args='()' body=1 end=9\n"
       "VARIABLE_SEC name='z' type='int' line=10 body=10\n"},
      {"a.cpp", "void f() {} ///< does f\nint z;\n",
       "FUNCTION_SEC name='f' type='void' args='()' body=1 end=1 brief(a.cpp:1)='does f'\n"
       "VARIABLE_SEC name='z' type='int' line=2 body=2\n"},
      {"a.cpp", "Foo() : a(1), b{2} { }\nint z;\n",
       "FUNCTION_SEC name='Foo' args='()' body=1 end=1\n"
       "VARIABLE_SEC name='z' type='int' line=2 body=2\n"},
      // braces inside an initializer's argument are the argument's: lists, lambdas, T{...}
      {"a.cpp", "P() : P({}, {}) {}\nint z;\n",
       "FUNCTION_SEC name='P' args='()' body=1 end=1\n"
       "VARIABLE_SEC name='z' type='int' line=2 body=2\n"},
      {"a.cpp", "B::B(int one, int two) : B(std::vector<int>{one, two}), x_(cat<int>{}) {\n}\nint z;\n",
       "FUNCTION_SEC name='B::B' args='(int one, int two)' body=1 end=2\n"
       "VARIABLE_SEC name='z' type='int' line=3 body=3\n"},
      {"a.cpp", "L() : f_([] { return 1; }()), g_([](int x) {\n if (x) { return x; }\n return 0; }) {}\nint z;\n",
       "FUNCTION_SEC name='L' args='()' body=1 end=3\n"
       "VARIABLE_SEC name='z' type='int' line=4 body=4\n"},
      {"a.cpp", "D() : Base<int>{1}, m{{1, 2}, {3}} { }\nint z;\n",
       "FUNCTION_SEC name='D' args='()' body=1 end=1\n"
       "VARIABLE_SEC name='z' type='int' line=2 body=2\n"},
      // a directive inside a handler leaves the handler's return state alone
      {"a.cpp",
       "Foo() try : a(1) { } catch (A) {\n#ifdef X\n#endif\n} catch (...) { }\nvoid g();\n",
       "FUNCTION_SEC name='Foo' args='()' body=1 end=4\n"
       "FUNCTION_SEC name='g' type='void' args='()' line=5\n"},
      {"a.cpp", "void f() try { } catch (A) { } catch (...) { }\nint z;\n",
       "FUNCTION_SEC name='f' type='void' args='()' body=1 end=1\n"
       "VARIABLE_SEC name='z' type='int' line=2 body=2\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));

  // a comment after a body that asks for further entries: the function, already in the tree,
  // is not added a second time, and the entry read next is unharmed
  auto more = parse("a.cpp", "void f() {} ///< does f \\class X Doc of X.\nint z;\n");
  EXPECT_EQ(more->children().size(), 3u);
  ASSERT_NE(find(*more, "z"), nullptr);
  EXPECT_EQ(find(*more, "z")->startLine, 2);

  // a line marker inside a body moves the line and the file on
  auto marked = parse("a.cpp", "void f() {\n# 10 \"b.h\"\n}\nint z;\n");
  EXPECT_EQ(find(*marked, "f")->endBodyLine, 11);
  EXPECT_EQ(find(*marked, "z")->startLine, 12);
  EXPECT_EQ(find(*marked, "z")->fileName, "b.h");

  // deep nesting is only a counter
  std::string deep =
      "void f() " + std::string(100000, '{') + std::string(100000, '}') + "\nint z;\n";
  auto nested = parse("a.cpp", deep);
  ASSERT_NE(find(*nested, "z"), nullptr);
  EXPECT_EQ(find(*nested, "f")->endBodyLine, 1);

  std::unique_ptr<Entry> root;
  std::string err = stderrOf([&] { root = parse("a.cpp", "Foo() : BAR(x) ;\nint z;\n"); });
  EXPECT_EQ(err, "a.cpp:1: Warning: Found ';' while parsing initializer list! (quorvex could be "
                 "confused by a macro call without semicolon)\n");
  // the abandoned constructor does not leak into the next declaration
  EXPECT_EQ(declDump(*root), "VARIABLE_SEC name='z' type='int' line=2 body=2\n");
}

// A character literal with a hexadecimal, universal or named escape is one literal wherever it
// stands; read as a quote alone it would pair with the next quote and hide the rest of the file.
TEST_F(CScannerDeclTest, EscapedCharacterLiteralsAreOneLiteral)
{
  // the declaration after each literal, with a quote of the other kind in it
  const char *after = "/** Kept. */ int after(const char *s = \"'\");\n";
  auto kept = [](const char *fileName, const char *prot) {
    return std::string("FUNCTION_SEC name='after' type='int' args='(const char *s=\"'\")' ") +
           prot + "line=2 doc(" + fileName + ":2)='Kept.'\n";
  };
  const struct
  {
    const char *fileName, *text, *first, *prot;
  } cases[] = {
      // in an initializer, in a skipped body, in a default argument, in a copied class body
      {"a.cpp", "auto q = among('\\u2029', '\"');\n", "VARIABLE_SEC name='q' type='auto' body=1\n",
       ""},
      {"a.cpp", "char32_t q = U'\\U0001F600' + '\"';\n",
       "VARIABLE_SEC name='q' type='char32_t' body=1\n", ""},
      {"a.cpp", "void f() { c = '\\x41'; s = \"}\"; }\n",
       "FUNCTION_SEC name='f' type='void' args='()' body=1 end=1\n", ""},
      {"a.cpp", "void f(char c = '\\x7F', char d = '\"');\n",
       "FUNCTION_SEC name='f' type='void' args='(char c= '\\x7F', char d= '\"')'\n", ""},
      {"a.cpp", "struct S { char c = '\\u{1F600}'; char d = '\"'; };\n",
       "CLASS_SEC name='S' type='struct' spec=Struct body=1 end=1\n"
       "  VARIABLE_SEC name='c' type='char' body=1\n"
       "  VARIABLE_SEC name='d' type='char' body=1\n",
       ""},
      {"a.d", "void f() { auto a = ['\\u2029', '\"', '\\&amp;', '\\x0A']; }\n",
       "FUNCTION_SEC name='f' type='void' args='()' body=1 end=1\n", ""},
      {"a.java", "class A { char c = '\\u2029'; char d = '\"'; }\n",
       "CLASS_SEC name='A' type='class' prot=Package body=1 end=1\n"
       "  VARIABLE_SEC name='c' type='char' prot=Package body=1\n"
       "  VARIABLE_SEC name='d' type='char' prot=Package body=1\n",
       "prot=Package "},
      {"a.cs", "class A { char c = '\\x41'; char d = '\"'; }\n",
       "CLASS_SEC name='A' type='class' body=1 end=1\n"
       "  VARIABLE_SEC name='c' type='char' prot=Private body=1\n"
       "  VARIABLE_SEC name='d' type='char' prot=Private body=1\n",
       ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(declDump(*parse(c.fileName, std::string(c.text) + after)),
              c.first + kept(c.fileName, c.prot))
        << c.fileName << ": " << c.text;
}

TEST_F(CScannerDeclTest, Initializers)
{
  struct Case
  {
    const char *text;
    const char *name;
    const char *initializer;
  };
  const Case cases[] = {
      {"int a = 1, b = 2;\n", "a", "= 1"},
      {"int a = 1, b = 2;\n", "b", "= 2"},
      {"std::map<int,int> m = std::map<int,int>();\n", "m", "= std::map<int,int>()"},
      {"int x = a < b, y;\n", "x", "= a < b, y"},
      {"f = g(1, (2)), h = 3;\n", "f", "= g(1, (2))"},
      {"f = g(1, (2)), h = 3;\n", "h", "= 3"},
      {"char *s = \"a;b\";\n", "s", "= \"a;b\""},
      {"const char *r = R\"x(a;)\";b)x\";\n", "r", "= R\"x(a;)\";b)x\""},
      // a delimiter of 17 characters opens no raw string: the quote opens a plain one
      {"const char *r = R\"abcdefghijklmnopq(a;b)abcdefghijklmnopq\";\n", "r",
       "= R\"abcdefghijklmnopq(a;b)abcdefghijklmnopq\""},
      {"int v[] = { 1, 2 };\n", "v", "= { 1, 2 }"},
      {"int m = 1 + // plain\n 2;\n", "m", "= 1 + \n 2"},
  };
  for (const Case &c : cases)
  {
    auto root = parse("a.cpp", c.text);
    const Entry *e = find(*root, c.name);
    ASSERT_NE(e, nullptr) << c.text;
    EXPECT_EQ(text(e->initializer), c.initializer) << c.text;
  }
  // a multi-line initializer moves the next entry's line on
  auto root = parse("a.cpp", "int m = {\n 1,\n 2 };\nint n;\n");
  EXPECT_EQ(find(*root, "n")->startLine, 4);
  EXPECT_EQ(find(*root, "m")->bodyLine, 1);
}

TEST_F(CScannerDeclTest, OtherLanguages)
{
  const DumpCase cases[] = {
      {"a.java", "public int x;\nvoid m() throws IOException {\n}\n",
       "VARIABLE_SEC name='x' type='int' body=1\n"
       "FUNCTION_SEC name='m' type='void' args='()' prot=Package line=2 body=2 end=3\n"},
      {"a.js", "function f(a, b) {}\n",
       "FUNCTION_SEC name='f' type='function' args='(a, b)' body=1 end=1\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));

  auto root = parse("a.java", "void m() throws IOException {\n}\n");
  EXPECT_EQ(find(*root, "m")->exception, " throws IOException ");

  root = parse("a.js", "function f(a, b) {}\n");
  const ArgumentList &al = *find(*root, "f")->argList;
  ASSERT_EQ(al.size(), 2u);
  EXPECT_EQ(al.at(0)->name, "a");
  EXPECT_EQ(al.at(1)->name, "b");
  EXPECT_TRUE(al.at(0)->type.isEmpty() && al.at(1)->type.isEmpty());

  // the verbatim string of a skipped body does not reach the next declaration
  root = parse("a.cs", "void f() { var s = @\"}\"; } int n;\n");
  const Entry *n = find(*root, "n");
  ASSERT_NE(n, nullptr);
  EXPECT_TRUE(n->initializer.isEmpty()) << text(n->initializer);
  root = parse("a.cs", "string s = @\"a \"\"b\"\" ;\";\n");
  EXPECT_EQ(text(find(*root, "s")->initializer), "= @\"a \"\"b\"\" ;\"");
}

TEST_F(CScannerDeclTest, OldStyleCParameters)
{
  struct Case
  {
    const char *fileName;
    const char *text;
    const char *args;     // of the first function
    const char *argTypes; // of its arguments, joined by "|"
  };
  const Case cases[] = {
      {"x.c", "int f(a, p) int a; char *p; { }\n", "(int a, char *p)", "int|char *"},
      {"x.c", "f(a, b) int a, *b; {}\n", "(int a, int *b)", "int|int *"},
      {"x.c", "f(fp) int (*fp)(int); {}\n", nullptr, "int (*)(int)"},
      {"x.c", "f(i) register int i; {}\n", "(int i)", "int"},
      {"X.C", "f(i) long i; {}\n", "(long i)", "long"},
      // no K&R reading: a header, an empty list, "(void)", a word and then the end
      {"x.h", "f(i) long i; {}\n", "(i) long i", "i"},
      {"x.c", "void f() constexpr;\n", "() constexpr", ""},
      {"x.c", "static void die(void) NORETURN;\nint g(int x) { return x; }\n", "(void) NORETURN",
       "void"},
      {"x.c", "int h(a) NORETURN;\n", "(a) NORETURN", "a"},
  };
  for (const Case &c : cases)
  {
    auto root = parse(c.fileName, c.text);
    const Entry *f = nullptr;
    for (const auto &e : root->children())
    {
      if (e->section == Entry::FUNCTION_SEC)
      {
        f = e.get();
        break;
      }
    }
    ASSERT_NE(f, nullptr) << c.text;
    if (c.args) EXPECT_EQ(f->args, c.args) << c.text;
    std::string types;
    for (const auto &a : *f->argList)
      types += (types.empty() ? "" : "|") + std::string(a->type.data() ? a->type.data() : "");
    EXPECT_EQ(types, c.argTypes) << c.text;
  }

  // the prototype before a definition stays a prototype and the definition is kept
  auto root = parse("x.c", "static void die(void) NORETURN;\nint g(int x) { return x; }\n");
  ASSERT_NE(find(*root, "die"), nullptr);
  EXPECT_TRUE(find(*root, "die")->proto);
  ASSERT_NE(find(*root, "g"), nullptr);
  EXPECT_EQ(find(*root, "g")->endBodyLine, 2);

  // a trailing comment after a parameter declaration documents that parameter
  root = parse("x.c", "int f(a, b) int a; /**< count */ char *b; { }\n");
  const Entry *f = find(*root, "f");
  ASSERT_NE(f, nullptr);
  EXPECT_NE(std::string(f->argList->at(0)->docs.data() ? f->argList->at(0)->docs.data() : "")
                .find("count"),
            std::string::npos);
  EXPECT_TRUE(f->argList->at(1)->docs.isEmpty());
  EXPECT_TRUE(f->doc.isEmpty()) << f->doc;

  // the function's own text stays the function's; a parameter gets what follows it only
  struct DocCase
  {
    const char *text;
    const char *firstDocs;
    const char *secondDocs;
  };
  const DocCase docCases[] = {
      {"/** G. */ int kr3(a) int a ///< first\n; { return a; }\n", "first", ""},
      {"/** G. */\nint kr4(a, b)\nint a; ///< first\nchar *b; ///< second\n{ }\n", "first", "second"},
      {"/** G.\n *\n * More. */\nint kr5(a, b) int a, b; { }\n", "", ""},
  };
  for (const DocCase &c : docCases)
  {
    root = parse("x.c", c.text);
    const Entry *k = nullptr;
    for (const auto &e : root->children())
      if (e->section == Entry::FUNCTION_SEC) k = e.get();
    ASSERT_NE(k, nullptr) << c.text;
    ASSERT_GE(k->argList->size(), 1u) << c.text;
    auto docsOf = [&](size_t i)
    {
      QCString d = k->argList->at(i)->docs.stripWhiteSpace();
      return d.isEmpty() ? std::string() : std::string(d.data());
    };
    EXPECT_EQ(docsOf(0), c.firstDocs) << c.text;
    if (k->argList->size() > 1) EXPECT_EQ(docsOf(1), c.secondDocs) << c.text;
    EXPECT_NE(k->doc.find("G."), -1) << c.text;
  }
}

TEST_F(CScannerDeclTest, ParameterDocumentation)
{
  auto root = parse("a.cpp", "void f(int a /**< first */, int b);\nvoid g(int a) ///< last\n;\n");
  const Entry *f = find(*root, "f");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->args, "(int a, int b)");
  EXPECT_NE(std::string(f->argList->at(0)->docs.data()).find("first"), std::string::npos);
  EXPECT_TRUE(f->argList->at(1)->docs.isEmpty());
  const Entry *g = find(*root, "g");
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->args, "(int a)");
  EXPECT_NE(std::string(g->argList->at(0)->docs.data()).find("last"), std::string::npos);

  std::string err = stderrOf([&] { root = parse("a.cpp", "void f(int a /**< @brief x */);\n"); });
  EXPECT_EQ(err, "a.cpp:1: Warning: Ignoring @brief command inside argument documentation\n");
}

// "name@line" of every entry below \a root, each followed by its own, file entries left out.
static void placesBelow(const Entry &root, std::vector<std::string> &out)
{
  for (const auto &c : root.children())
  {
    if (!(c->section & Entry::FILE_MASK))
      out.push_back(std::string(c->name.data() ? c->name.data() : "") + "@" +
                    std::to_string(c->startLine));
    placesBelow(*c, out);
  }
}

// A declaration whose brackets nothing closes before the end of the file goes alone: the scan
// reads on from the ";" or "}" that ends it at its level, and every later declaration is kept
// on its own line. Brackets, strings and comments after the opening one do not end it early.
TEST_F(CScannerDeclTest, DeclarationCutOffByTheEndOfTheFileCostsOnlyItself)
{
  struct Case
  {
    const char *text;
    int warnLine; // the line the warning names
    std::vector<std::string> kept;
    const char *inside = nullptr; // what the warning says the file ends in, if not the list
  };
  const Case cases[] = {
      {"int before(void);\nint (( broken [ = ;\nstruct S { int a; };\nint g(void);\n", 2,
       {"before@1", "S@3", "a@3", "g@4"}},
      // the ";" ends the parameter list's declaration a line later
      {"void f(int x,\n  int y;\nint g(void);\n", 1, {"g@3"}},
      {"int v = h(1, ;\nint w;\n", 1, {"w@2"}},
      {"template<class T\nint g(void);\nint k;\n", 1, {"k@3"}},
      // quoted or commented text and nested braces are passed over
      {"int (( broken \"x; int wrong;\" /* ; int wrong; */ ';' { int wrong; } // ; int wrong;\n"
       ";\nint g;\n",
       1, {"g@3"}},
      // in a class body the rest of the body stays the class's
      {"struct S {\n  int (( broken [ ;\n  int after;\n};\nint g;\n", 2,
       {"S@1", "after@3", "g@5"}},
      // nothing ends the declaration: the file ends there
      {"int a;\nvoid f(int x,\n int y\n", 2, {"a@1"}},
      // a parenthesis after the parameter list that nothing closes: the declaration goes from
      // the line of its list
      {"void f(int a) M(3, ;\nint g(void);\n", 1, {"g@2"}, "a declaration"},
      {"auto f(int a)\n  -> decltype(h(a) ;\nint g(void);\n", 1, {"g@3"}, "a declaration"},
      {"void f(int a) noexcept(noexcept(h(a)) ;\nint g(void);\n", 1, {"g@2"}, "a declaration"},
      {"struct S {\n  void f(int a) const M(1, ;\n  int after;\n};\nint g;\n", 2,
       {"S@1", "after@3", "g@5"}, "a declaration"},
      // so does a skipped pragma or attribute group
      {"int a;\n_Pragma(\"x\" ;\nint g(void);\n", 2, {"a@1", "g@3"}, "a declaration"},
      {"typedef struct C { int n; } __attribute__((packed) C;\nint g(void);\n", 1,
       {"C@1", "n@1", "g@2"}, "a declaration"},
      // a brace initializer that nothing closes ends at the first ";" inside its open braces;
      // a ";" in a brace group that closes (a lambda, a struct) ends nothing
      {"int before(void);\n/** A. */ int arr[] = { 1, 2, ;\n/** After. */ int after(void);\n", 2,
       {"before@1", "after@3"}, "an initializer"},
      {"int a[] = { {1, 2}, {3, ;\nint g(void);\n", 1, {"g@2"}, "an initializer"},
      {"int a[] = { [] { return 1; }, ;\nint g(void);\n", 1, {"g@2"}, "an initializer"},
      {"int a[] = { 1,\nstruct S { int x; };\nint g(void);\n", 1, {"g@3"}, "an initializer"},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.text);
    std::unique_ptr<Entry> root;
    std::string err = stderrOf([&] { root = parse("a.h", c.text); });
    EXPECT_EQ(err.substr(0, err.find('\n') + 1),
              "a.h:" + std::to_string(c.warnLine) + ": Warning: the file ends inside " +
                  (c.inside ? c.inside
                   : std::string(c.text).find(" = h(") != std::string::npos ? "an initializer"
                                                                           : "a parameter list") +
                  " that begins here\n");
    std::vector<std::string> places;
    placesBelow(*root, places);
    EXPECT_EQ(places, c.kept);
  }
}

TEST_F(CScannerDeclTest, CSharpClassHeadCutOffByTheEndOfTheFileIsDroppedWhole)
{
  // found by fuzzing: a C# class head whose parameter list nothing closes is dropped, and the
  // compound read on after it must not take it for a class with a primary constructor
  const char *text =
      "\xff\\\xb5\\(\x05HHHH\x05\xff\\\xb5\\(\x05HHHHinterfa~e\xde\xff" "ck\xff" "g\n"
      "interX\xb5\\(\\\\\\\\\\ (EA, E3%;\\\\\\\\\\f v\xff" "g"
      "\\\\\\\\\\\\\\\\union }tinterfa~e\xde\xff" "ck\xff" "g\n"
      "interX\xb5\\(\\\\\\\\\\ (EA, E3%;\\\\\\\\\\f v\xff" "g"
      "\\\\\\\\\\\\\\\\union }t;";
  std::unique_ptr<Entry> root;
  stderrOf([&] { root = parse("f.cs", text); });
  ASSERT_NE(root, nullptr);
  // a well-formed class with a primary constructor still gets it
  stderrOf([&] { root = parse("g.cs", "class P(int a) { }\nclass Q { }\n"); });
  EXPECT_NE(find(*root, "P"), nullptr);
  EXPECT_NE(find(*root, "Q"), nullptr);
}

// A C# class or struct head with stray text after its parameter list costs only itself: the
// class read next is no class with a primary constructor (a crash once, found by fuzzing).
TEST_F(CScannerDeclTest, CSharpClassHeadFollowedByStrayTextCostsOnlyItself)
{
  struct Case
  {
    const char *text;
    const char *later; // a class read after it, documented "Later."
    bool laterHasCtor; // whether that one has a primary constructor of its own
  };
  const Case cases[] = {
      {"class d()*class{", nullptr, false},
      {"/** A. */\npublic class A() * class B { }\n/** Later. */\npublic class Later { }\n", "Later",
       false},
      {"/** A. */\npublic struct A(int x) * struct B { }\n/** Later. */\npublic struct Later { }\n",
       "Later", false},
      {"public class A() * x;\n/** Later. */\npublic class Later(int a) { }\n", "Later", true},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.text);
    std::unique_ptr<Entry> root;
    stderrOf([&] { root = parse("f.cs", c.text); });
    ASSERT_NE(root, nullptr);
    if (!c.later) continue;
    const Entry *later = find(*root, c.later);
    ASSERT_NE(later, nullptr);
    EXPECT_NE((later->brief + later->doc).find("Later."), -1);
    bool ctor = false;
    for (const auto &m : later->children())
      if (m->section == Entry::FUNCTION_SEC && m->name == c.later) ctor = true;
    EXPECT_EQ(ctor, c.laterHasCtor);
  }
}

TEST_F(CScannerDeclTest, EndOfFileInsideAConstruct)
{
  struct Case
  {
    const char *text;
    const char *warning;
  };
  const Case cases[] = {
      {"int a;\nvoid f(int x,\n int y\n",
       "a.h:2: Warning: the file ends inside a parameter list that begins here\n"},
      {"int a;\nvoid f() {\n if (x) {\n}\n",
       "a.h:2: Warning: the file ends inside a function body that begins here\n"},
      {"int a;\nint v = { 1,\n 2\n",
       "a.h:2: Warning: the file ends inside an initializer that begins here\n"},
      {"int a;\nint v = 1 +\n \"abc\n",
       "a.h:3: Warning: the file ends inside a string that begins here\n"},
  };
  for (const Case &c : cases)
  {
    std::unique_ptr<Entry> root;
    std::string err = stderrOf([&] { root = parse("a.h", c.text); });
    EXPECT_EQ(err.substr(0, std::string(c.warning).size()), c.warning) << c.text << "\n" << err;
    EXPECT_NE(find(*root, "a"), nullptr) << c.text;
    // the next file is read as usual
    root = parse("b.h", "int b;\n");
    EXPECT_NE(find(*root, "b"), nullptr);
  }
  // the comment after a body is cut off: the function stays in the tree, nothing leaks
  std::unique_ptr<Entry> root;
  stderrOf([&] { root = parse("a.h", "void f() {} /**< doc"); });
  ASSERT_NE(find(*root, "f"), nullptr);

  // a declarator list cut off after its ",": the entry for the next declarator goes with the
  // scanner (the leak check of the test run sees it otherwise)
  root = parse("a.js", "var a, b");
  ASSERT_NE(find(*root, "a"), nullptr);
  EXPECT_EQ(find(*root, "b"), nullptr);
}

TEST_F(CScannerDeclTest, CompilerAttributesAreNoNames)
{
  // an attribute in front of a declaration, or between its words, is passed over as the
  // [[...]] form is; its strings and nested parentheses end nothing early
  const DumpCase cases[] = {
      {"a.h",
       "/** Doc. */\n__attribute__((deprecated(\"use g\"))) "
       "__attribute__((visibility(\"default\"))) int f(int);\nint n(int);\n",
       "FUNCTION_SEC name='f' type='int' args='(int)' line=2 doc(a.h:1)='Doc.'\n"
       "FUNCTION_SEC name='n' type='int' args='(int)' line=3\n"},
      {"a.c", "__attribute__((deprecated(\"don't (use)\"))) int g(void);\n",
       "FUNCTION_SEC name='g' type='int' args='(void)'\n"},
      {"a.h", "static __attribute__((unused)) int v;\nint __attribute__((aligned(8))) w;\n",
       "VARIABLE_SEC name='v' type='static int' static body=1\n"
       "VARIABLE_SEC name='w' type='int' line=2 body=2\n"},
      {"a.h", "__declspec(dllexport) int k(int);\n",
       "FUNCTION_SEC name='k' type='int' args='(int)'\n"},
      {"a.cpp", "class C {\n  __attribute__((noinline)) void m();\n};\n",
       "CLASS_SEC name='C' type='class' body=1 end=3\n"
       "  FUNCTION_SEC name='m' type='void' args='()' prot=Private line=2\n"},
      {"a.c",
       "struct __attribute__((packed)) S { int a; };\nstruct __declspec(uuid(\"{1-2}\")) T;\n",
       "CLASS_SEC name='S' type='struct' spec=Struct body=1 end=1\n"
       "  VARIABLE_SEC name='a' type='int' body=1\n"},
      {"a.m", "__attribute__((visibility(\"default\"))) int o(int);\n",
       "FUNCTION_SEC name='o' type='int' args='(int)'\n"},
      // after the declarator it stays with the arguments as written
      {"a.h", "int h(int) __attribute__((nonnull(1)));\n",
       "FUNCTION_SEC name='h' type='int' args='(int) __attribute__((nonnull(1)))'\n"},
  };
  std::string err = stderrOf([&] { expectDumps(cases, sizeof(cases) / sizeof(cases[0])); });
  EXPECT_EQ(err, "");
}

TEST_F(CScannerDeclTest, DocumentedDeclaratorAfterAComma)
{
  // the next declarator's entry starts as a copy of the first, without its documentation
  // and without the anchors that documentation made
  auto root = parse("a.cpp", "/** First. */ int a, /** \\bug Broken. */ b;\n");
  const Entry *a = find(*root, "a");
  const Entry *b = find(*root, "b");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(firstLine(a->brief + a->doc), "First.");
  EXPECT_EQ(std::string(b->doc.data() ? b->doc.data() : "").find("First."), std::string::npos);
  EXPECT_TRUE(b->sli && !b->sli->empty());
}

TEST_F(CScannerDeclTest, PhpTypesFromSignaturesAndComments)
{
  const DumpCase cases[] = {
      // the declared return type is the function's type
      {"a.php",
       "<?php\nclass C {\n  function a(): int {}\n  function b(): ?string;\n  static function c(): "
       "static {}\n"
       "  function d() : A|B /* why */ {}\n  function e(): self { return $this; }\n  function f() "
       "{}\n}\n",
       "CLASS_SEC name='C' type='class' line=2 body=2 end=9\n"
       "  FUNCTION_SEC name='a' type='int' args='()' line=3 body=3 end=3\n"
       "  FUNCTION_SEC name='b' type='?string' args='()' line=4\n"
       // the keyword makes it static, the type is the one declared
       "  FUNCTION_SEC name='c' type='static' args='()' static line=5 body=5 end=5\n"
       "  FUNCTION_SEC name='d' type='A|B' args='()' line=6 body=6 end=6\n"
       "  FUNCTION_SEC name='e' type='self' args='()' line=7 body=7 end=7\n"
       "  FUNCTION_SEC name='f' args='()' line=8 body=8 end=8\n"},
      // "@var Type text" gives a property its type, unless it declares one, and its text
      {"a.php",
       "<?php\nclass L {\n  /** @var int Keeps track of depth */\n  private $logDepth = 0;\n"
       "  /** @var string|null */\n  protected $name;\n  /**\n   * The mode.\n   * @var "
       "self::MODE_* $mode one of them\n   */\n"
       "  public $mode;\n  /** @var array<int, X> the map */\n  public $map;\n  /** @var int */\n  "
       "public ?string $own;\n"
       "  public $none;\n  /** @var string|null */\n  protected static $shared;\n}\n",
       "CLASS_SEC name='L' type='class' line=2 body=2 end=19\n"
       "  VARIABLE_SEC name='$logDepth' type='int' prot=Private line=4 body=4 doc(a.php:3)='Keeps "
       "track of depth'\n"
       "  VARIABLE_SEC name='$name' type='string|null' prot=Protected line=6 body=6\n"
       "  VARIABLE_SEC name='$mode' type='self::MODE_*' line=11 body=11 doc(a.php:8)='The mode.'\n"
       "  VARIABLE_SEC name='$map' type='array<int, X>' line=13 body=13 doc(a.php:12)='the map'\n"
       "  VARIABLE_SEC name='$own' type='?string' line=15 body=15\n"
       "  VARIABLE_SEC name='$none' line=16 body=16\n"
       "  VARIABLE_SEC name='$shared' type='static string|null' prot=Protected static line=18 "
       "body=18\n"},
      // nullable and union types as written; "#[" opens an attribute, never a comment, and it
      // is no part of the type or the name after it
      {"a.php",
       "<?php\nfinal class Point { private ?string $name = null; protected int|float $value;\n"
       "  public function read(#[\\SensitiveParameter] string $secret): void {} }\n"
       "/** A set.\n * @implements \\IteratorAggregate<string, int> */\n"
       "class Set implements \\IteratorAggregate { public function getIterator(): \\Iterator {} }\n"
       "class After {\n  #[Required]\n  #[Route('/a[0]', methods: ['GET'])] public function set(\n"
       "    #[Autowire(service: 'x')] A $a, int $b = 1): void { $f = #[Pure] fn() => 1; }\n"
       "  public int|false $last;\n}\n",
       "CLASS_SEC name='Point' type='final class' line=2 body=2 end=3\n"
       "  VARIABLE_SEC name='$name' type='?string' prot=Private line=2 body=2\n"
       "  VARIABLE_SEC name='$value' type='int|float' prot=Protected line=2 body=2\n"
       "  FUNCTION_SEC name='read' type='void' args='(string $secret)' line=3 body=3 end=3\n"
       "CLASS_SEC name='Set' args='\\IteratorAggregate' line=6 body=6 end=6 doc(a.php:4)='A set.'\n"
       "  FUNCTION_SEC name='getIterator' type='\\Iterator' args='()' line=6 body=6 end=6\n"
       "CLASS_SEC name='After' type='class' line=7 body=7 end=12\n"
       "  FUNCTION_SEC name='set' type='void' args='(A $a, int $b=1)' line=9 body=9 end=10\n"
       "  VARIABLE_SEC name='$last' type='int|false' line=11 body=11\n"},
      // the "=>" of an array's keys closes no bracket: the array is one initializer
      {"a.php",
       "<?php\nclass E {\n  const ALIASES = [\n    A::class => self::X,\n    B::class => "
       "self::Y,\n  ];\n"
       "  const AFTER = 1;\n}\n",
       "CLASS_SEC name='E' type='class' line=2 body=2 end=8\n"
       "  VARIABLE_SEC name='ALIASES' type='const' line=3 body=3\n"
       "  VARIABLE_SEC name='AFTER' type='const' line=7 body=7\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));

  // the text after the name stays, the command and its words go
  auto root = parse("a.php", "<?php\nclass L {\n  /**\n   * The mode.\n   * @var self::MODE_* "
                             "$mode one of them\n   */\n  public $mode;\n}\n");
  const Entry *mode = find(*root, "$mode");
  ASSERT_NE(mode, nullptr);
  EXPECT_NE(mode->doc.find("one of them"), -1) << mode->doc;
  EXPECT_EQ(mode->doc.find("var"), -1) << mode->doc;
  EXPECT_EQ(mode->doc.find("$mode"), -1) << mode->doc;
  // outside PHP the command keeps its meaning
  root = parse("a.cpp", "/** \\var int x\n *  The x. */\n");
  EXPECT_NE(find(*root, "int x"), nullptr);

  // a generic base named in the doc block and again in the declaration is one base, its type
  // arguments no text
  root = parse("a.php", "<?php\n/** A set.\n * @implements \\IteratorAggregate<string, array<int>> "
                        "*/\nclass Set implements \\IteratorAggregate, \\Countable {}\n"
                        "/** @extends Base<int> */\nclass Next extends Base {}\n");
  const Entry *set = find(*root, "Set");
  ASSERT_NE(set, nullptr);
  ASSERT_EQ(set->extends.size(), 2u);
  EXPECT_STREQ(set->extends[0].name.data(), "::IteratorAggregate");
  EXPECT_STREQ(set->extends[1].name.data(), "::Countable");
  EXPECT_EQ(set->doc.find('<'), -1) << set->doc;
  const Entry *next = find(*root, "Next");
  ASSERT_NE(next, nullptr);
  ASSERT_EQ(next->extends.size(), 1u);
  EXPECT_STREQ(next->extends[0].name.data(), "Base");
}

TEST_F(CScannerDeclTest, PhpAsFrameworksWriteIt)
{
  const DumpCase cases[] = {
      // the declarations of an "if", "elseif" or "else" block at file or namespace level count
      {"a.php",
       "<?php\nnamespace App;\nif (! function_exists('abort')) {\n  /** Throw. */\n"
       "  function abort($code, $message = '') {}\n}\n"
       "if (PHP_VERSION_ID >= 80000) { class Runner { function run() {} } }\n"
       "elseif (true) { function b() {} }\nelse if (false) { function c() {} }\n"
       "else { class Runner { function old() {} } }\n"
       "function after() { if ($x) { function inner() {} } }\n",
       "NAMESPACE_SEC name='App' type='namespace' line=2 body=2\n"
       "  FUNCTION_SEC name='abort' args='($code, $message= \'\')' line=5 body=5 end=5 "
       "doc(a.php:4)='Throw.'\n"
       "  CLASS_SEC name='App::Runner' type='class' line=7 body=7 end=7\n"
       "    FUNCTION_SEC name='run' args='()' line=7 body=7 end=7\n"
       "  FUNCTION_SEC name='b' args='()' line=8 body=8 end=8\n"
       "  FUNCTION_SEC name='c' args='()' line=9 body=9 end=9\n"
       "  CLASS_SEC name='App::Runner' type='class' line=10 body=10 end=10\n"
       "    FUNCTION_SEC name='old' args='()' line=10 body=10 end=10\n"
       "  FUNCTION_SEC name='after' args='()' line=11 body=11 end=11\n"},
      // the word after "function" is the name, keyword or not
      {"a.php",
       "<?php\nclass Compiler {\n  /** B. */ public function before() {}\n"
       "  /** I. */ public function include($p) {}\n  public function use(array $m) {}\n"
       "  public function private(string $channel) {}\n  public static function echo() {}\n"
       "  /** A. */ public function after() {}\n}\n",
       "CLASS_SEC name='Compiler' type='class' line=2 body=2 end=9\n"
       "  FUNCTION_SEC name='before' args='()' line=3 body=3 end=3 doc(a.php:3)='B.'\n"
       "  FUNCTION_SEC name='include' args='($p)' line=4 body=4 end=4 doc(a.php:4)='I.'\n"
       "  FUNCTION_SEC name='use' args='(array $m)' line=5 body=5 end=5\n"
       "  FUNCTION_SEC name='private' args='(string $channel)' line=6 body=6 end=6\n"
       "  FUNCTION_SEC name='echo' args='()' static line=7 body=7 end=7\n"
       "  FUNCTION_SEC name='after' args='()' line=8 body=8 end=8 doc(a.php:8)='A.'\n"},
      // a static method has a type only when it declares one
      {"a.php",
       "<?php\nclass M {\n  public static function macro($name, $macro) {}\n"
       "  public static function make(): static {}\n  final public static function f(): ?int {}\n"
       "  public function g(): static {}\n}\n",
       "CLASS_SEC name='M' type='class' line=2 body=2 end=7\n"
       "  FUNCTION_SEC name='macro' args='($name, $macro)' static line=3 body=3 end=3\n"
       "  FUNCTION_SEC name='make' type='static' args='()' static line=4 body=4 end=4\n"
       "  FUNCTION_SEC name='f' type='?int' args='()' spec=Final static line=5 body=5 end=5\n"
       "  FUNCTION_SEC name='g' type='static' args='()' line=6 body=6 end=6\n"},
      // promoted constructor parameters are properties too; the signature reads as written
      {"a.php",
       "<?php\nfinal class Point {\n  /** Make. */\n  public function __construct(\n"
       "    public readonly int $x = 0,\n    protected readonly ?int $y = null,\n"
       "    private ?\\A\\B $b = null, $plain = 1,\n  ) {}\n}\n",
       "CLASS_SEC name='Point' type='final class' line=2 body=2 end=9\n"
       "  FUNCTION_SEC name='__construct' args='(public readonly int $x=0, protected readonly "
       "?int $y=null, private ?\\A\\B $b=null, $plain=1)' line=4 body=4 end=8 "
       "doc(a.php:3)='Make.'\n"
       "  VARIABLE_SEC name='$x' type='readonly int' line=4 body=4\n"
       "  VARIABLE_SEC name='$y' type='readonly ?int' prot=Protected line=4 body=4\n"
       "  VARIABLE_SEC name='$b' type='?\\A\\B' prot=Private line=4 body=4\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));

  // a promoted property keeps its default
  auto root = parse("a.php", "<?php\nclass P { function __construct(public array $a = []) {} }\n");
  const Entry *a = find(*root, "$a");
  ASSERT_NE(a, nullptr);
  EXPECT_STREQ(a->initializer.data(), "= []");

  // "use A, B;" in a class body makes the traits bases, a conflict block and all; a base
  // named in the doc block with its namespace and in the declaration without is one base
  root = parse("a.php", "<?php\ntrait Macroable { public static function macro($n, $m) {} }\n"
                        "/** @extends \\App\\Base<int> */\nclass Bag extends Base {\n"
                        "  use Macroable, \\Illuminate\\Support\\Traits\\Conditionable {\n"
                        "    Macroable::macro insteadof Conditionable; }\n  use Tappable;\n"
                        "  public function keys() {}\n}\n"
                        "namespace N;\nuse function strlen;\nclass C {}\n");
  const Entry *bag = find(*root, "Bag");
  ASSERT_NE(bag, nullptr);
  std::string bases;
  for (const BaseInfo &b : bag->extends)
    bases += std::string(b.name.data()) + (b.prot == Public ? " " : "? ");
  EXPECT_EQ(bases, "Base Macroable ::Illuminate::Support::Traits::Conditionable Tappable ");
  EXPECT_NE(find(*bag, "keys"), nullptr);
  const Entry *c = find(*root, "N::C");
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->extends.empty());
}

TEST_F(CScannerDeclTest, NamesInParenthesesAndTypesOverLines)
{
  const DumpCase cases[] = {
      // a name in parentheses before its parameter list is the name
      {"a.h", "unsigned (version)(void);\nextern void (set_it)(int v);\nint after(void);\n",
       "FUNCTION_SEC name='version' type='unsigned' args='(void)'\n"
       "FUNCTION_SEC name='set_it' type='void' args='(int v)' line=2\n"
       "FUNCTION_SEC name='after' type='int' args='(void)' line=3\n"},
      {"a.h", "char *(name_of)(int k);\nunsigned ( spaced ) (void);\nint after(void);\n",
       "FUNCTION_SEC name='name_of' type='char *' args='(int k)'\n"
       "FUNCTION_SEC name='spaced' type='unsigned' args='(void)' line=2\n"
       "FUNCTION_SEC name='after' type='int' args='(void)' line=3\n"},
      // a pointer to a function keeps its declarator
      {"a.h", "int (*fp)(int);\nint after(void);\n",
       "VARIABLE_SEC name='fp' type='int(*)' args='(int)' body=1\n"
       "FUNCTION_SEC name='after' type='int' args='(void)' line=2\n"},
      // a line break inside decltype is a blank, in a class as at namespace scope
      {"a.cpp", "struct P {\n  static decltype(g(\n      x)) apply(int x);\n  int after();\n};\n",
       "CLASS_SEC name='P' type='struct' spec=Struct body=1 end=5\n"
       "  FUNCTION_SEC name='apply' type='static decltype(g(x))' args='(int x)' static line=3\n"
       "  FUNCTION_SEC name='after' type='int' args='()' line=4\n"},
      // comparisons inside a member type's template arguments open and close nothing
      {"a.cpp",
       "class O {\npublic:\n  template <typename F>\n"
       "  static typename E<int(sizeof(F)) >= 0>::type connect(F f);\n  int after();\n};\n",
       "CLASS_SEC name='O' type='class' body=1 end=6\n"
       "  FUNCTION_SEC name='connect' type='static E<int(sizeof(F)) >= 0>::type' args='(F f)' "
       "static line=4\n"
       "  FUNCTION_SEC name='after' type='int' args='()' line=5\n"},
      {"a.cpp",
       "class O {\npublic:\n  static E<(1 <= 2)> a(E<1 <=> 2> x) { return {}; }\n"
       "  E<3 >= 2> b;\n  int after();\n};\n",
       "CLASS_SEC name='O' type='class' body=1 end=6\n"
       "  FUNCTION_SEC name='a' type='static E<(1 <= 2)>' args='(E< 1<=> 2 > x)' spec=Inline "
       "static line=3 body=3 end=3\n"
       "  VARIABLE_SEC name='b' type='E<3 >= 2>' line=4 body=4\n"
       "  FUNCTION_SEC name='after' type='int' args='()' line=5\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));
}

TEST_F(CScannerDeclTest, FriendsInstantiationsAttributesAndNewerDeclarations)
{
  const DumpCase cases[] = {
      // a friend without a class key
      {"a.cpp", "class S {\n  friend m::Impl;\n  friend typename T;\n  int k;\n};\n",
       "CLASS_SEC name='S' type='class' body=1 end=5\n"
       "  VARIABLE_SEC name='m::Impl' type='friend class' prot=Private line=2 body=2\n"
       "  VARIABLE_SEC name='T' type='friend class' prot=Private line=3 body=3\n"
       "  VARIABLE_SEC name='k' type='int' prot=Private line=4 body=4\n"},
      // explicit instantiations declare nothing
      {"a.cpp",
       "extern template S::S(std::string&& src);\ntemplate class std::vector<int>;\n"
       "template void S::g<int>(int);\nextern template class std::vector<char>;\nint after();\n",
       "FUNCTION_SEC name='after' type='int' args='()' line=5\n"},
      // "template" inside a name is no instantiation
      {"a.cpp", "typename A::template B<int> make();\n",
       "FUNCTION_SEC name='make' type='A::template B<int>' args='()'\n"},
      // an attribute after the declarator is one unit, its commas included
      {"a.h",
       "int say(const char *fmt, ...) __attribute__((format(printf, 1, 2)));\n"
       "int pure(int) __attribute__((pure, nothrow));\nint after(void);\n",
       "FUNCTION_SEC name='say' type='int' "
       "args='(const char *fmt,...) __attribute__((format(printf, 1, 2)))'\n"
       "FUNCTION_SEC name='pure' type='int' args='(int) __attribute__((pure, nothrow))' line=2\n"
       "FUNCTION_SEC name='after' type='int' args='(void)' line=3\n"},
      {"a.c",
       "_Static_assert(sizeof(int) == 4, \"x\");\nstruct _Alignas(16) box { int a; };\n"
       "int after(void);\n",
       "CLASS_SEC name='box' type='struct' spec=Struct line=2 body=2 end=2\n"
       "  VARIABLE_SEC name='a' type='int' line=2 body=2\n"
       "FUNCTION_SEC name='after' type='int' args='(void)' line=3\n"},
      {"a.cpp",
       "template<typename T> requires std::integral<T> void twice(T t);\n"
       "class W {\npublic:\n  auto operator<=>(const W&) const = default;\n"
       "  explicit(false) operator bool() const;\n  int after();\n};\n",
       "FUNCTION_SEC name='twice' type='void' args='(T t)' requires='std::integral<T>'\n"
       "CLASS_SEC name='W' type='class' line=2 body=2 end=7\n"
       "  FUNCTION_SEC name='operator<=>' type='auto' args='(const W &) const =default' "
       "spec=Default line=4\n"
       "  FUNCTION_SEC name='operator bool' type='explicit(false)' args='() const' spec=Explicit "
       "line=5\n"
       "  FUNCTION_SEC name='after' type='int' args='()' line=6\n"},
      {"a.cpp",
       "template<class T>\n  requires (sizeof(T) > 1) && C<T, (1 > 0)>::value || D<T>\n"
       "T *make();\nint after();\n",
       "FUNCTION_SEC name='make' type='T *' args='()' "
       "requires='(sizeof(T) > 1) && C<T, (1 > 0)>::value || D<T>' line=3\n"
       "FUNCTION_SEC name='after' type='int' args='()' line=4\n"},
      // the clause as written, its line breaks and comments read as blanks, on the head it follows
      {"a.cpp",
       "template<class T> requires A<T>\n    && /* both */ (\n  B<T>::value)\nclass X { };\n"
       "struct S {\n  template<class U> requires !C<U> void put(U u);\n  int after();\n};\n",
       "CLASS_SEC name='X' type='class' requires='A<T> && ( B<T>::value)' line=4 body=4 end=4\n"
       "CLASS_SEC name='S' type='struct' spec=Struct line=5 body=5 end=8\n"
       "  FUNCTION_SEC name='put' type='void' args='(U u)' requires='!C<U>' line=6\n"
       "  FUNCTION_SEC name='after' type='int' args='()' line=7\n"},
      {"a.cpp",
       "template<class T> template<class U> requires D<U>\nvoid A<T>::f(U u) { }\nint after();\n",
       "FUNCTION_SEC name='A<T>::f' type='void' args='(U u)' requires='D<U>' line=2 body=2 end=2\n"
       "FUNCTION_SEC name='after' type='int' args='()' line=3\n"},
      // a clause after the parameter list stays in the argument string, commas and scopes whole
      {"a.cpp",
       "template<class T> void f(T t) requires std::integral<T> && E<T, 2>::value;\n"
       "template<class T> struct R {\n  R() requires C<T> : v(0) { }\n  int v;\n};\n"
       "int after();\n",
       "FUNCTION_SEC name='f' type='void' "
       "args='(T t) requires std::integral<T> && E<T, 2>::value'\n"
       "CLASS_SEC name='R' type='struct' spec=Struct line=2 body=2 end=5\n"
       "  FUNCTION_SEC name='R' args='() requires C<T>' spec=Inline line=3 body=3 end=3\n"
       "  VARIABLE_SEC name='v' type='int' line=4 body=4\n"
       "FUNCTION_SEC name='after' type='int' args='()' line=6\n"},
      {"a.cpp", "struct hash< v::variant< T0, Tn...> > {};\nint after();\n",
       "CLASS_SEC name='hash< v::variant< T0, Tn... > >' type='struct' spec=Struct body=1 end=1\n"
       "FUNCTION_SEC name='after' type='int' args='()' line=2\n"},
  };
  std::string err = stderrOf([&] { expectDumps(cases, sizeof(cases) / sizeof(cases[0])); });
  EXPECT_EQ(err, "");

  // prototypes written as macro calls, read without their macros: whatever is misread, no
  // declaration is named after a keyword, and the prototype after them is found
  auto root = parse("a.h", "EXPORT_A(137, unsigned, get_a, (int p,\n    int q))\n"
                           "EXPORT_B(138, void, get_b,\n    (int p, int *r))\nvoid f(void);\n");
  for (const char *word : {"void", "int", "unsigned"})
    EXPECT_EQ(find(*root, word), nullptr) << word;
  ASSERT_NE(find(*root, "f"), nullptr);
}

// The visible text of a list is gathered apart and joined to its target where the list ends,
// where a raw string inside it is copied, and at the ">" of a template list: each gets the
// whole text, in order, however long the list.
TEST_F(CScannerDeclTest, ListTextReachesItsTargetWhole)
{
  const DumpCase cases[] = {
      {"a.cpp", "void f(const char *s = R\"x(a,)b)x\", int n);\nint after;\n",
       "FUNCTION_SEC name='f' type='void' args='(const char *s=R\"x(a,)b)x\", int n)'\n"
       "VARIABLE_SEC name='after' type='int' line=2 body=2\n"},
      {"a.cs", "class G<in T, out R> { }\nint after;\n",
       "CLASS_SEC name='G< T, R >' type='class' body=1 end=1\n"
       "VARIABLE_SEC name='after' type='int' line=2 body=2\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));

  auto root = parse("a.cpp", "template<class T, int N = (1 > 2)> struct A;\nvoid g(A<int, 3> a);\n");
  const Entry *a = find(*root, "A");
  ASSERT_TRUE(a && a->tArgLists && a->tArgLists->size() == 1u);
  ASSERT_EQ(a->tArgLists->front()->size(), 2u);
  EXPECT_EQ(a->tArgLists->front()->at(1)->defval, "(1 > 2)");
  EXPECT_EQ(find(*root, "g")->args, "(A< int, 3 > a)");
  root = parse("a.java", "class J<T extends Comparable<T>> { }\n");
  const Entry *j = find(*root, "J");
  ASSERT_TRUE(j && j->tArgLists && j->tArgLists->size() == 1u);
  ASSERT_EQ(j->tArgLists->front()->size(), 1u);
  EXPECT_EQ(j->tArgLists->front()->at(0)->name, "T");
  EXPECT_EQ(j->tArgLists->front()->at(0)->type, "extends Comparable< T >");

  std::string text = "void many(", args = "(";
  for (int i = 0; i < 20000; i++)
  {
    std::string p = (i ? ", " : "") + std::string("int p") + std::to_string(i);
    text += p;
    args += p;
  }
  text += ");\n";
  args += ")";
  root = parse("a.cpp", text);
  const Entry *many = find(*root, "many");
  ASSERT_NE(many, nullptr);
  EXPECT_EQ(many->args.str(), args);
  ASSERT_EQ(many->argList->size(), 20000u);
  EXPECT_EQ(many->argList->at(19999)->name, "p19999");
}
