// Declarations written the way installed library headers write them: pragma operators from
// macros, braces and comparisons inside template and return-type brackets, parenthesised names
// after template types, attributes after a struct's body, macro calls after a parameter list.
// Each case ends with a declaration that must keep its own text.
#include <gtest/gtest.h>

#include <string>

#include "cscannerfixture.h"

// Feeds short header-style snippets to the C-family scanner and compares the entries it builds
// with literal dump text. A table row goes through parse(), which makes a fresh root and scanner,
// then declDump(), which drops the file entry, so rows share no scanner state. Where the dump
// shows too little, a test parses again, looks an entry up by name and checks its fields directly.
// The class adds nothing to its base; it gives these tests their own suite name while they inherit
// SetUp() and the helpers.
class CScannerHeadersTest : public CScannerTest
{
};

TEST_F(CScannerHeadersTest, PragmaOperatorsLeaveNothingBehind)
{
  const DumpCase cases[] = {
      {"a.h",
       "_Pragma(\"GCC push_options\")\nnamespace ns { /** A. */ class A {}; int g(int); }\n"
       "int h(void);\n",
       "NAMESPACE_SEC name='ns' type='namespace' line=2 body=2 end=2\n"
       "  CLASS_SEC name='ns::A' type='class' line=2 body=2 end=2 doc(a.h:2)='A.'\n"
       "  FUNCTION_SEC name='g' type='int' args='(int)' line=2\n"
       "FUNCTION_SEC name='h' type='int' args='(void)' line=3\n"},
      {"a.cpp",
       "class Q {\n  _Pragma(\"GCC diagnostic push\") int a;\n  __pragma(warning(push)) int "
       "b;\n};\n"
       "_Pragma(\"x\") _Pragma(\"y\")\nint after();\n",
       "CLASS_SEC name='Q' type='class' body=1 end=4\n"
       "  VARIABLE_SEC name='a' type='int' prot=Private line=2 body=2\n"
       "  VARIABLE_SEC name='b' type='int' prot=Private line=3 body=3\n"
       "FUNCTION_SEC name='after' type='int' args='()' line=6\n"},
  };
  // The element count has to be worked out here, because the array decays to a pointer when
  // passed. A mismatch is reported with its file name and snippet, and the remaining cases still
  // run.
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));
}

TEST_F(CScannerHeadersTest, ComparisonsInParenthesesInsideTemplateArguments)
{
  const DumpCase cases[] = {
      {"a.cpp",
       "class C {\npublic:\n"
       "  template <int I, typename T, enable_if_t<(I < 2), bool> = true>\n"
       "  friend constexpr int get(T &&p) noexcept { return 0; }\n"
       "  template <int I, enable_if_t<(I > 2) && (sizeof(int) >= 4), bool> = true> int at();\n"
       "  int after();\n};\n",
       "CLASS_SEC name='C' type='class' body=1 end=7\n"
       "  FUNCTION_SEC name='get' type='friend constexpr int' args='(T &&p) noexcept' "
       "spec=Inline|NoExcept line=4 body=4 end=4\n"
       "  FUNCTION_SEC name='at' type='int' args='()' line=5\n"
       "  FUNCTION_SEC name='after' type='int' args='()' line=6\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));

  // the comparison stays inside its template argument
  auto root = parse("a.cpp", "template <int I, enable_if_t<(I < 2), bool> = true> int get();\n");
  // The dump expected above shows no template parameters, so they are read from the entry itself.
  const Entry *get = find(*root, "get");
  ASSERT_NE(get, nullptr);
  // Tests the pointer before the size, and stops the test on failure, since front() is used next.
  // One template header gives one list.
  ASSERT_TRUE(get->tArgLists && get->tArgLists->size() == 1);
  const ArgumentList &al = *get->tArgLists->front();
  ASSERT_EQ(al.count(), 2u);
  // The text is compared after the scanner's respacing: the blank before < is gone and one is put
  // before the closing >. The default value is held apart from the type, without the equals sign.
  EXPECT_EQ(al.at(1)->type, "enable_if_t<(I< 2), bool >");
  EXPECT_EQ(al.at(1)->defval, "true");
}

TEST_F(CScannerHeadersTest, ParenthesisedNameAfterATemplateType)
{
  // The parentheses and the blanks inside them are dropped from the name, while a scope stays: (
  // ns::cos ) becomes ns::cos. In the second snippet (*fp) must not be taken for such a name; it
  // gives a variable whose type ends in (*) and whose args hold (int).
  const DumpCase cases[] = {
      {"a.cpp",
       "template <typename D> inline const Expr<D> (sin)(const Expr<D>& x);\n"
       "template <typename D> Expr<D, Op<D> > ( ns::cos ) (const D &x) { return x; }\n"
       "int after();\n",
       "FUNCTION_SEC name='sin' type='const Expr<D>' args='(const Expr< D > &x)' spec=Inline\n"
       "FUNCTION_SEC name='ns::cos' type='Expr<D, Op<D> >' args='(const D &x)' line=2 body=2 "
       "end=2\n"
       "FUNCTION_SEC name='after' type='int' args='()' line=3\n"},
      // a template type with a parameter list is still a constructor call or a function
      {"a.cpp", "S<int> make(int x);\nstd::function<void(int)> (*fp)(int);\nint after();\n",
       "FUNCTION_SEC name='make' type='S<int>' args='(int x)'\n"
       "VARIABLE_SEC name='fp' type='std::function<void(int)>(*)' args='(int)' line=2 body=2\n"
       "FUNCTION_SEC name='after' type='int' args='()' line=3\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));
}

TEST_F(CScannerHeadersTest, BracesInsideATrailingReturnType)
{
  const DumpCase cases[] = {
      {"a.cpp",
       "template <typename T> auto from(const T& j, int& out) -> decltype(check(j, tag<3> {}), "
       "j.template get<int>(), void()) { out = 1; }\n"
       "auto g() -> decltype([] { return 1; }());\nint after();\n",
       "FUNCTION_SEC name='from' type='auto' args='(const T &j, int &out) -> "
       "decltype(check(j, tag< 3 >{}), j.template get< int >(), void())' body=1 end=1\n"
       "FUNCTION_SEC name='g' type='auto' args='() -> decltype([]{return 1;}())' line=2\n"
       "FUNCTION_SEC name='after' type='int' args='()' line=3\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));
}

TEST_F(CScannerHeadersTest, AttributesAfterAStructBody)
{
  // The comma inside aligned(8), packed sits within the attribute's parentheses, so it must not
  // split the declarators: only p and q come out, with the star going to q alone. The comment on
  // the typedef reaches both the struct and the typedef entry, but the latter's copy carries no
  // file and line -1.
  const DumpCase cases[] = {
      {"a.h",
       "/** Conv. */\ntypedef struct Conv { int needed; } __attribute__((packed)) Conv;\n"
       "struct P { int x; } __attribute__ ((aligned(8), packed)) p, *q;\nint after(void);\n",
       "CLASS_SEC name='Conv' type='struct' spec=Struct line=2 body=2 end=2 doc(a.h:1)='Conv.'\n"
       "  VARIABLE_SEC name='needed' type='int' line=2 body=2\n"
       "VARIABLE_SEC name='Conv' type='typedef struct Conv ' line=2 doc(:-1)='Conv.'\n"
       "CLASS_SEC name='P' type='struct' spec=Struct line=3 body=3 end=3\n"
       "  VARIABLE_SEC name='x' type='int' line=3 body=3\n"
       "VARIABLE_SEC name='p' type='struct P ' line=3\n"
       "VARIABLE_SEC name='q' type='struct P *' line=3\n"
       "FUNCTION_SEC name='after' type='int' args='(void)' line=4\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));

  // the attribute changes nothing of what is read
  EXPECT_EQ(dump("a.h", "typedef struct S { int a; } __declspec(align(4)) S, *PS;\n"),
            dump("a.h", "typedef struct S { int a; } S, *PS;\n"));
}

TEST_F(CScannerHeadersTest, TypedefOfAForwardDeclaredStruct)
{
  const DumpCase cases[] = {
      {"a.h",
       "int before(void);\n/** A mutex. */\nstruct M;\n  typedef struct M M;\nint after(void);\n",
       "FUNCTION_SEC name='before' type='int' args='(void)'\n"
       "VARIABLE_SEC name='M' type='typedef struct M' line=4 body=4\n"
       "FUNCTION_SEC name='after' type='int' args='(void)' line=5\n"},
      {"a.h", "struct N; int before(void);\nstruct N *\n  make(int k);\nint after(void);\n",
       "FUNCTION_SEC name='before' type='int' args='(void)'\n"
       "FUNCTION_SEC name='make' type='struct N*' args='(int k)' spec=Struct line=3\n"
       "FUNCTION_SEC name='after' type='int' args='(void)' line=4\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));

  // the typedef's own line and column
  auto root = parse("a.h", "int before(void);\nstruct M;\n  typedef struct M M;\n");
  const Entry *m = find(*root, "M");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->startLine, 3);
  // Columns count from 1 and point at the new name: after two blanks, typedef starts at 3, struct
  // at 11, the tag M at 18 and the typedef name M at 20.
  EXPECT_EQ(m->startColumn, 20);
}

TEST_F(CScannerHeadersTest, MacroCallAfterAParameterList)
{
  // The trailing macros stay in args as written, and the parentheses within the string literal
  // must not disturb the matching. In the C snippet the semicolons after int a and char *b do not
  // end the function; the declared types are merged into the list, so (a, b) becomes (int a, char
  // *b).
  const DumpCase cases[] = {
      {"a.h",
       "void set(int e, const char *fmt, ...) P(3, 4);\n"
       "int get(int a) DEPRECATED(\"use (b, c)\") NONNULL;\nint after(void);\n",
       "FUNCTION_SEC name='set' type='void' args='(int e, const char *fmt,...) P(3, 4)'\n"
       "FUNCTION_SEC name='get' type='int' args='(int a) DEPRECATED(\"use (b, c)\") NONNULL' "
       "line=2\n"
       "FUNCTION_SEC name='after' type='int' args='(void)' line=3\n"},
      // in a C file old-style parameter declarations still follow the list
      {"a.c", "int old(a, b) int a; char *b; { return a; }\nint after(void);\n",
       "FUNCTION_SEC name='old' type='int' args='(int a, char *b)' body=1 end=1\n"
       "FUNCTION_SEC name='after' type='int' args='(void)' line=2\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));
}

TEST_F(CScannerHeadersTest, LineCommentMarksInsideABlockComment)
{
  // "//" at the start of a line is text of the comment, unless the comment's opener was behind
  // "//" too: then the whole block was commented out line by line
  const DumpCase cases[] = {
      {"a.h",
       "/**\n  Top level.\n\n  // a line comment\n*/\nint f(void);\n"
       "/**\n  Use:\n\n      auto s = fmt(\"{:L}\", 12345);\n      // Output: \"12,345\"\n*/\n"
       "int g(void);\n"
       "// /**\n//  Commented out.\n//  */\nint h(void);\nint after(void);\n",
       "FUNCTION_SEC name='f' type='int' args='(void)' line=6 doc(a.h:2)='Top level.'\n"
       "FUNCTION_SEC name='g' type='int' args='(void)' line=13 doc(a.h:8)='Use:'\n"
       "FUNCTION_SEC name='h' type='int' args='(void)' line=17 doc(a.h:15)='Commented out.'\n"
       "FUNCTION_SEC name='after' type='int' args='(void)' line=18\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));

  // Parses the same snippet again because the dump shows just the opening line of each comment;
  // the lines starting with // come later and need the full doc text.
  auto root = parse("a.h", cases[0].text);
  const Entry *f = find(*root, "f"), *g = find(*root, "g"), *h = find(*root, "h");
  ASSERT_TRUE(f && g && h);
  EXPECT_EQ(f->doc.str(), "Top level.\n\n// a line comment");
  // The two-blank indent shared by the block is removed and deeper indentation is kept, so the
  // code lines go from six blanks to four.
  EXPECT_EQ(g->doc.str(), "Use:\n\n    auto s = fmt(\"{:L}\", 12345);\n    // Output: \"12,345\"");
  // Here the opener itself was behind //, so the marks are stripped from the text instead of being
  // kept.
  EXPECT_EQ(h->doc.str(), "Commented out.");
}
