// Compounds read by the C-family scanner: keywords, class heads and base lists, copied bodies
// and the declarators after them, enumerators, access sections and braces.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "cscannerfixture.h"

namespace
{
struct DumpCase
{
  const char *fileName;
  const char *text;
  const char *expected; // the dump without the file entry
};

std::string treeDump(const Entry &root)
{
  std::string s;
  for (const auto &c : root.children())
  {
    if (c->section & Entry::FILE_MASK)
    {
      s += dumpEntries(*c, 0);
      continue;
    }
    s += dumpEntry(*c, 0) + "\n";
    s += dumpEntries(*c, 1);
  }
  return s;
}
} // namespace

class CScannerCompoundTest : public CScannerTest
{
protected:
  void expectDumps(const DumpCase *cases, size_t n)
  {
    for (size_t i = 0; i < n; i++)
    {
      const DumpCase &c = cases[i];
      if (getenv("PROBE")) { printf("--> %s\n", c.text); fflush(stdout); }
      std::string got = treeDump(*parse(c.fileName, c.text));
      if (getenv("PROBE")) printf("=== %s: %s---\n%s", c.fileName, c.text, got.c_str());
      EXPECT_EQ(got, c.expected) << c.fileName << ": " << c.text;
    }
  }
};

TEST_F(CScannerCompoundTest, Probe)
{
  const DumpCase cases[] = {
      {"a.php", "namespace A\\B;\nfunction f() {}\n", ""},
      {"a.d", "module a.b;\nint x;\n", ""},
      {"a.cpp", "class A { int (*fp)(int); void (A::*pm)(int) const; int (*pa)[3]; int (*f(int a))(double); int (* const p)(void); };\n", ""},
      {"a.cpp", "typedef void (__stdcall *cb)(int);\n", ""},
      {"a.cpp", "class A { void f(); std::function<int (*)(int)> g(); Foo() {} };\n", ""},
      {"a.cpp", "int a; /**< doc for a */ int b;\n", ""},
      {"a.cpp", "enum E { A, ///< first\n B };\n", ""},
      {"a.cpp", "class A { //@{\n int a;\n int b;\n //@}\n};\n", ""},
      {"a.cpp", "class A { public  slots : void s(); signals: void t(); internal: int x; };\n", ""},
      {"a.cpp", "extern int x; static int y;\n", ""},
      {"a.php", "abstract class A {}\n", ""},
      {"a.cs", "abstract class A { abstract void f(); }\n", ""},
      {"a.cpp", "class Outer::Inner final : Base {};\nclass alignas(16) Vec {};\nclass F;\ntemplate<class T> class G;\n", ""},
      {"a.cpp", "class A : Foo<Bar<int>> {};\n", ""},
      {"a.cs", "class A : Foo<Bar<int>> {}\n", ""},
      {"a.cs", "class X<T> : Base<T> where T : IComparable<T>, new() { }\n", ""},
      {"a.m", "@interface Foo : Bar <P1, P2>\n- (void)f;\n@end\n", ""},
      {"a.m", "@interface Foo (Cat)\n- (void)f;\n@end\n", ""},
      {"a.m", "@interface A : B { int x; } - (void)f; @end\n", ""},
      {"a.idl", "union U switch (long k) { case 1: long a; };\n", ""},
      {"a.cpp", "struct S { int a; } typedef T;\n", ""},
      {"a.cpp", "/** doc */ struct S { int a; } a, b;\n", ""},
      {"a.cpp", "namespace { int x; }\n", ""},
      {"a.cpp", "class A { int x;\n", ""},
      {"a.cpp", "class A { /** \\code\n int x; };\n", ""},
      {"a.cpp", "enum : 4; /**< doc */\n", ""},
      {"a.cpp", "int v{1, 2};\n", ""},
      {"a.cpp", "class A { int x; };\n", ""},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));
}
