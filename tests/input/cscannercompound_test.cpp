// Compounds read by the C-family scanner: keywords, class heads and base lists, copied bodies
// and the declarators after them, enumerators, access sections and braces.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cscannerfixture.h"
#include "util.h"
#include "warncapture.h"

// Turns parse trees into short texts that tests compare with expected strings. outline() serves
// tests about structure and modifiers, templateArgs() adds the parameter lists that an outline
// leaves out, and decls() and firstCompound() give entries to look into. The entry pointers are
// borrowed from the tree, so the unique_ptr from parse() must outlive them: assigning a new tree
// to the same variable makes the older pointers dangle.
class CScannerCompoundTest : public CScannerTest
{
protected:
  /** The entries of the file's level, without the file entry. */
  static std::vector<const Entry *> decls(const Entry &root)
  {
    // Just the direct children are looked at, so members of a class or namespace are not in the
    // result. Tests use its size to show that a snippet left no extra declaration behind.
    std::vector<const Entry *> v;
    for (const auto &c : root.children())
      if (!(c->section & Entry::FILE_MASK)) v.push_back(c.get());
    return v;
  }
  /** The first class-like entry, depth first. */
  static const Entry *firstCompound(const Entry &root)
  {
    // An entry is tested before its children, so of nested classes the outer one wins, while a
    // namespace, which is no compound here, is searched for the first class inside it. A tree
    // without a class gives null, so callers assert before they dereference.
    for (const auto &c : root.children())
    {
      if (c->section & Entry::COMPOUND_MASK) return c.get();
      if (const Entry *e = firstCompound(*c)) return e;
    }
    return nullptr;
  }
  /** One line per entry below \a root but the file entry, children indented: section, type
   *  and name, a function's arguments or a compound's bases and component count, whether it
   *  is a property, a field's brief text, and the kind bits that tell the types apart. */
  static std::string outline(const Entry &root)
  {
    auto line = [](const Entry &e, int depth)
    {
      std::string s(2 * depth, ' ');
      s += entrySectionName(e.section) + " ";
      // For a section in COMPOUND_MASK the type is dropped and its keyword shows up as a bit
      // instead: "interface I" becomes "CLASS_SEC I [Interface]". A namespace falls outside that
      // mask, so it keeps its type and reads "NAMESPACE_SEC namespace p".
      if (!(e.section & Entry::COMPOUND_MASK) && !e.type.isEmpty())
        s += e.type.simplifyWhiteSpace().str() + " ";
      s += e.name.str();
      if (e.section & Entry::COMPOUND_MASK)
      {
        for (size_t i = 0; i < e.extends.size(); i++)
          s += (i ? "," : " : ") + e.extends[i].name.str();
        if (!e.argList->empty()) s += " (" + std::to_string(e.argList->size()) + " components)";
      }
      else
      {
        s += e.args.str();
      }
      if (e.mtype == Property) s += " property";
      if (e.section == Entry::VARIABLE_SEC && !e.brief.isEmpty())
        s += " '" + firstLine(e.brief) + "'";
      // Bits outside this set are left out, so Inline, Final, Mutable or AbstractClass do not show
      // in an outline; a test that cares about one of them has to look at spec itself. Adding a
      // bit here changes the expected text of the tests whose entries carry it.
      const uint64_t shown = Entry::Interface | Entry::Struct | Entry::Sealed | Entry::Record |
                             Entry::Gettable | Entry::Settable | Entry::Initable;
      if (e.spec & shown) s += " [" + entrySpecNames(e.spec & shown) + "]";
      return s;
    };
    std::string got;
    for (const auto &e : root.children())
    {
      // File entries are skipped at the top level, yet a FILEDOC_SEC entry is printed, since it
      // lies outside FILE_MASK. dumpEntryTree starts at depth 1 with the same line function, so
      // children are indented by two blanks under their top-level entry.
      if (e->section & Entry::FILE_MASK) continue;
      got += line(*e, 0) + "\n" + dumpEntryTree(*e, line, 1);
    }
    return got;
  }
  /** The template argument lists of \a e, one "<...>" each, arguments as "type name". */
  static std::string templateArgs(const Entry &e)
  {
    std::string params;
    // An entry without lists gives an empty string. A nested template has a list per level,
    // outermost first: N<U> inside O<T> gives "<T><U>".
    if (!e.tArgLists) return params;
    for (const auto &al : *e.tArgLists)
    {
      params += "<";
      for (size_t i = 0; i < al->size(); i++)
      {
        const Argument &a = *(*al)[i];
        QCString text;
        if (e.lang == SrcLangExt_Java)
        {
          // a Java parameter is its name and its bound: "T:extends Number"
          if (!a.attrib.isEmpty()) text = a.attrib + " ";
          text += a.name;
          if (!a.type.isEmpty()) text += ":" + a.type;
        }
        else
        {
          // Outside Java the type comes first and the blank is added just when there is a name, so
          // "class T" reads "<class T>" and a nameless argument gets no trailing blank.
          text = QCString(a.type) + (a.name.isEmpty() ? "" : " ") + a.name;
        }
        params += (i ? "," : "") + text.str();
      }
      params += ">";
    }
    return params;
  }
};

TEST_F(CScannerCompoundTest, TheMainRoadAndDefaultProtection)
{
  const DumpCase cases[] = {
      {"a.h", "class A : public B { public: void f(int x); };\n",
       "CLASS_SEC name='A' args='B' body=1 end=1\n"
       "  FUNCTION_SEC name='f' type='void' args='(int x)'\n"},
      {"a.h", "class A { void f(); };\nstruct S { void f(); };\n",
       "CLASS_SEC name='A' type='class' body=1 end=1\n"
       "  FUNCTION_SEC name='f' type='void' args='()' prot=Private\n"
       "CLASS_SEC name='S' type='struct' spec=Struct line=2 body=2 end=2\n"
       "  FUNCTION_SEC name='f' type='void' args='()' line=2\n"},
      {"a.java", "class A { void f(); }\ninterface I { void f(); }\n",
       "CLASS_SEC name='A' type='class' prot=Package body=1 end=1\n"
       "  FUNCTION_SEC name='f' type='void' args='()' prot=Package\n"
       "CLASS_SEC name='I' type='interface' prot=Package spec=Interface line=2 body=2 end=2\n"
       "  FUNCTION_SEC name='f' type='void' args='()' line=2\n"},
      {"a.m", "@interface A { int x; }\n@end\nstruct S { int y; };\n",
       "CLASS_SEC name='A' type=' interface' spec=Interface body=1 end=2\n"
       "  VARIABLE_SEC name='x' type='int' prot=Protected body=1\n"
       "CLASS_SEC name='S' type='struct' spec=Struct line=3 body=3 end=3\n"
       "  VARIABLE_SEC name='y' type='int' prot=Protected line=3 body=3\n"},
  };
  // cases must stay an array here: for a pointer, the division of the two sizes would no longer
  // give the number of rows.
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));
}

TEST_F(CScannerCompoundTest, ClassHeads)
{
  // args names the bases without access, virtual or template arguments, so "protected virtual
  // C<int>" is just C; BaseLists checks the parts left out. In these rows a head with bases has no
  // type, while one without bases keeps its keyword. "class F;" leaves no entry, but the forward
  // declared template G does, with a body line and no end. The union's switch discriminator is no
  // member, and "case 1:" is kept out of the type of a.
  const DumpCase cases[] = {
      {"a.cpp", "class A : public B, protected virtual C<int>, D {};\n",
       "CLASS_SEC name='A' args='B, C, D' body=1 end=1\n"},
      {"a.cpp", "struct S : B {};\nclass C : B {};\n",
       "CLASS_SEC name='S' args='B' spec=Struct body=1 end=1\n"
       "CLASS_SEC name='C' args='B' line=2 body=2 end=2\n"},
      {"a.cs", "class C : B {}\n", "CLASS_SEC name='C' args='B' body=1 end=1\n"},
      {"a.php", "<?php class C extends B implements I {}\n",
       "CLASS_SEC name='C' args='B, I' body=1 end=1\n"},
      {"a.cs", "class X<T> : Base<T> where T : IComparable<T>, new() /**< the key */ { }\n",
       "CLASS_SEC name='X< T >' args='Base' body=1 end=1\n"},
      {"a.m",
       "@interface Foo : Bar <P1, P2>\n@end\n@interface Foo (Cat)\n@end\n@protocol P\n@end\n",
       "CLASS_SEC name='Foo' args=' Bar, P1 P2' spec=Interface body=1 end=2\n"
       "CLASS_SEC name='Foo(Cat)' type=' interface' spec=Interface|Category line=3 body=3 end=4\n"
       "CLASS_SEC name='P-p' type=' protocol' spec=Protocol line=5 body=5 end=6\n"},
      {"a.cpp", "class Outer::Inner final : Base {};\nclass alignas(16) Vec {};\n",
       "CLASS_SEC name='Outer::Inner' args='Base' spec=Final body=1 end=1\n"
       "CLASS_SEC name='Vec' type='class' line=2 body=2 end=2\n"},
      {"a.cpp", "class A : Foo<Bar<int>> {};\n", "CLASS_SEC name='A' args='Foo' body=1 end=1\n"},
      {"a.cs", "class A : Foo<Bar<int>> {}\n", "CLASS_SEC name='A' args='Foo' body=1 end=1\n"},
      {"a.idl", "union U switch (long k) { case 1: long a; };\n",
       "CLASS_SEC name='U' type='union' spec=Union body=1 end=1\n"
       "  VARIABLE_SEC name='a' type='long' body=1\n"},
      {"a.cpp", "class F;\ntemplate<class T> class G;\n",
       "CLASS_SEC name='G' type=' class' line=2 body=2\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));
}

// The struct "after" is the probe: a "<" counted as an opening bracket would leave the list open
// and pull the body and the next struct into the head. In names the tokens are spaced anew, so
// "S<1 <= 2>" is stored as "S< 1<=2 >". In "c<2 >= 1>, d" the first ">" must not end the list, or
// d would not be read as the second base.
TEST_F(CScannerCompoundTest, ComparisonsInsideTemplateArgumentsOfAClassHead)
{
  // "<=", "<=>" and ">=" in the arguments of a base or a specialisation are operators: they
  // neither open nor close a list, and the class after the head is read as well
  const DumpCase cases[] = {
      {"a.cpp", "struct f1 : c<1 <= 2> {};\nstruct after {};\n",
       "CLASS_SEC name='f1' args='c' spec=Struct body=1 end=1\n"
       "CLASS_SEC name='after' type='struct' spec=Struct line=2 body=2 end=2\n"},
      {"a.cpp", "struct f2 : c<(1 <=> 2) == 0> {};\nstruct after {};\n",
       "CLASS_SEC name='f2' args='c' spec=Struct body=1 end=1\n"
       "CLASS_SEC name='after' type='struct' spec=Struct line=2 body=2 end=2\n"},
      {"a.cpp", "struct f3 : c<2 >= 1>, d {};\nstruct after {};\n",
       "CLASS_SEC name='f3' args='c, d' spec=Struct body=1 end=1\n"
       "CLASS_SEC name='after' type='struct' spec=Struct line=2 body=2 end=2\n"},
      {"a.cpp", "template<> struct S<1 <= 2> {};\nstruct after {};\n",
       "CLASS_SEC name='S< 1<=2 >' type='struct' spec=Struct body=1 end=1\n"
       "CLASS_SEC name='after' type='struct' spec=Struct line=2 body=2 end=2\n"},
      {"a.cpp", "template<> struct S<(1 <=> 2) == 0> {};\nstruct after {};\n",
       "CLASS_SEC name='S<(1<=> 2)==0 >' type='struct' spec=Struct body=1 end=1\n"
       "CLASS_SEC name='after' type='struct' spec=Struct line=2 body=2 end=2\n"},
      {"a.cpp", "template<> struct S<2 >= 1> {};\nstruct after {};\n",
       "CLASS_SEC name='S< 2 >=1 >' type='struct' spec=Struct body=1 end=1\n"
       "CLASS_SEC name='after' type='struct' spec=Struct line=2 body=2 end=2\n"},
      // ">>" still closes two lists
      {"a.cpp", "struct f4 : c<d<1>> {};\nstruct after {};\n",
       "CLASS_SEC name='f4' args='c' spec=Struct body=1 end=1\n"
       "CLASS_SEC name='after' type='struct' spec=Struct line=2 body=2 end=2\n"},
      {"a.cpp", "template<> struct S<d<1>> {};\nstruct after {};\n",
       "CLASS_SEC name='S< d< 1 > >' type='struct' spec=Struct body=1 end=1\n"
       "CLASS_SEC name='after' type='struct' spec=Struct line=2 body=2 end=2\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));
  // the base keeps its arguments whole
  const std::pair<const char *, const char *> bases[] = {
      {"struct f1 : c<1 <= 2> {};", "c<1 <= 2>"},
      {"struct f2 : c<(1 <=> 2) == 0> {};", "c<(1 <=> 2) == 0>"},
      {"struct f3 : c<2 >= 1>, d {};", "c<2 >= 1>"},
  };
  // The dumps show the bare base name c and so cannot tell whether its argument list was cut
  // short. extends holds the full text, here with the blanks as written: "c<(1 <=> 2) == 0>".
  for (const auto &[text, base] : bases)
  {
    auto root = parse("a.cpp", text);
    const Entry *e = firstCompound(*root);
    ASSERT_TRUE(e && !e->extends.empty()) << text;
    EXPECT_EQ(std::string(e->extends.front().name.data()), base) << text;
  }
}

TEST_F(CScannerCompoundTest, TemplateArgumentsOverSeveralLinesAndClosedByShiftTokens)
{
  // a line end inside template arguments is a blank, and ">>" closes two lists: each name reads
  // as if written on one line with "> >"
  struct Case
  {
    const char *text;
    const char *entry; // the entry's name, type or first base, as the case says
  };
  // The last row sets the limit: inside parentheses ">>" is a shift, so "(N >> 1)" stays one
  // argument and the single ">" after it closes the list. In the pointer row the ">>" after value
  // closes enable_if_t and then it_types, which gives "value > >" in the stored name.
  const Case names[] = {
      {"template<typename It>\nstruct traits<It,\n              typename It::tag>\n{ int x; };\n",
       "traits< It, typename It::tag >"},
      {"template<> struct X<unsigned\nint> {};\n", "X< unsigned int >"},
      {"template<class A> struct S<A, B<A>> {};\n", "S< A, B< A > >"},
      {"template<class A> struct S<A, B<A> > {};\n", "S< A, B< A > >"},
      {"template<typename T> struct it_types<T*, enable_if_t<std::is_pointer<T*>::value>> { };\n",
       "it_types< T *, enable_if_t< std::is_pointer< T * >::value > >"},
      {"template<int N> struct R<N, (N >> 1)> {};\n", "R< N,(N >> 1)>"},
  };
  for (const Case &c : names)
  {
    auto root = parse("a.cpp", c.text);
    const Entry *e = firstCompound(*root);
    ASSERT_NE(e, nullptr) << c.text;
    EXPECT_EQ(std::string(e->name.data()), c.entry) << c.text;
  }
  // A base drops the typename keyword, "typename It::tag" becoming "It::tag", whereas the
  // specialisation name above keeps it.
  const Case bases[] = {
      {"struct D : B<It,\n  typename It::tag> {};\n", "B<It, It::tag>"},
  };
  for (const Case &c : bases)
  {
    auto root = parse("a.cpp", c.text);
    const Entry *e = firstCompound(*root);
    ASSERT_TRUE(e && !e->extends.empty()) << c.text;
    EXPECT_EQ(std::string(e->extends.front().name.data()), c.entry) << c.text;
  }
  const DumpCase members[] = {
      {"a.cpp", "template<> void f<int,\n  long>(int);\n",
       "FUNCTION_SEC name='f<int, long>' type='void' args='(int)'\n"},
      {"a.cpp", "template<> void f<unsigned\nint>();\n",
       "FUNCTION_SEC name='f<unsigned int>' type='void' args='()'\n"},
      {"a.cpp", "using A = B<It,\n  typename It::tag>;\n",
       "VARIABLE_SEC name='A' type='typedef B<It, typename It::tag>' spec=Alias body=2\n"},
      {"a.cpp", "std::map<int,\n  long> m;\n",
       "VARIABLE_SEC name='m' type='std::map<int, long>' line=2 body=2\n"},
  };
  expectDumps(members, sizeof(members) / sizeof(members[0]));
}

TEST_F(CScannerCompoundTest, CommentsInsideAClassHeadsTemplateArguments)
{
  // an ordinary comment is no part of a name; the line end after a line comment is a blank
  struct Case
  {
    const char *text;
    const char *name;
  };
  // The comments stand where they could do harm: between two conditions joined by "&&", in front
  // of text whose ">>" has to close two lists, and after a "," that separates arguments. A line
  // comment must also end at its line, or "int>" on the next one would vanish from "S< A, int >".
  const Case names[] = {
      {"template<typename A, typename B> struct impl < A, B,\n"
       "  enable_if_t < is_x<A>::value&&\n  // special case\n  !is_y<B>::value >> {};\n",
       "impl< A, B, enable_if_t< is_x< A >::value &&!is_y< B >::value > >"},
      {"template<class A> struct S<A, // see http://example.org/x\n  int> {};\n", "S< A, int >"},
      {"template<class A> struct S<A, /* one */ int> {};\n", "S< A, int >"},
      {"template<class A> struct S<A, v< /* two\n  lines */ A >> {};\n", "S< A, v< A > >"},
      {"template<class A> struct S<A, v<w< A, // deep\n  int>>> {};\n", "S< A, v< w< A, int > > >"},
  };
  for (const Case &c : names)
  {
    auto root = parse("a.cpp", c.text);
    const Entry *e = firstCompound(*root);
    ASSERT_NE(e, nullptr) << c.text;
    EXPECT_EQ(std::string(e->name.data()), c.name) << c.text;
  }
  // In a base, the blanks on both sides of a removed comment stay, which is why "B<A,  int>" has
  // two. Names of specialisations are spaced anew and show one.
  const Case bases[] = {
      {"struct D : B<A, /* c */ int> {};\n", "B<A,  int>"},
      {"struct D : B<A, // c\n  v<int /* d */>> {};\n", "B<A,  v<int > >"},
  };
  for (const Case &c : bases)
  {
    auto root = parse("a.cpp", c.text);
    const Entry *e = firstCompound(*root);
    ASSERT_TRUE(e && !e->extends.empty()) << c.text;
    EXPECT_EQ(std::string(e->extends.front().name.data()), c.name) << c.text;
  }
  // the lines of the comments are counted
  const DumpCase lines[] = {
      {"a.cpp", "template<class A> struct S<A, /* a\n b */ int> {\n int x; };\n",
       "CLASS_SEC name='S< A, int >' type='struct' spec=Struct line=2 body=1 end=3\n"
       "  VARIABLE_SEC name='x' type='int' line=3 body=3\n"},
      {"a.cpp", "template<class A> struct S<A, // a\n int> {\n int x; };\n",
       "CLASS_SEC name='S< A, int >' type='struct' spec=Struct line=2 body=1 end=3\n"
       "  VARIABLE_SEC name='x' type='int' line=3 body=3\n"},
      {"a.cpp", "template<class A> struct S<A,\n int> {\n int x; };\n",
       "CLASS_SEC name='S< A, int >' type='struct' spec=Struct line=2 body=1 end=3\n"
       "  VARIABLE_SEC name='x' type='int' line=3 body=3\n"},
  };
  expectDumps(lines, sizeof(lines) / sizeof(lines[0]));
}

// The declarator is split in three: the name comes out of the parentheses, type keeps "int(WSAAPI
// *)" and args takes the second parameter list. The word before the ")" is the name, not the
// calling convention in front of the "*". In the struct row, "unsigned (X *u) (void)" tests that
// unsigned is not taken for a function's name, although a "(" follows it.
TEST_F(CScannerCompoundTest, CallingConventionsInFunctionPointerDeclarators)
{
  // the parameter list may follow after blanks or on the next line; a built-in type word is
  // never the declared name
  const DumpCase cases[] = {
      {"a.h", "typedef int (WSAAPI *LPFN_Y) (int a);\n",
       "VARIABLE_SEC name='LPFN_Y' type='typedef int(WSAAPI *)' args='(int a)' body=1\n"},
      {"a.h", "typedef int (WSAAPI *LPFN_Y)(int a);\n",
       "VARIABLE_SEC name='LPFN_Y' type='typedef int(WSAAPI *)' args='(int a)' body=1\n"},
      {"a.h", "typedef int (WSAAPI* LPFN_WSARECV)\n            (SOCKET s,\n int n);\n",
       "VARIABLE_SEC name='LPFN_WSARECV' type='typedef int(WSAAPI*)' args='(SOCKET s, int n)' "
       "body=2\n"},
      {"a.h", "typedef void (PASCAL *LPFN_GET)\t(PVOID p);\n",
       "VARIABLE_SEC name='LPFN_GET' type='typedef void(PASCAL *)' args='(PVOID p)' body=1\n"},
      {"a.h", "typedef void (__stdcall *cb) (int);\n",
       "VARIABLE_SEC name='cb' type='typedef void(__stdcall *)' args='(int)' body=1\n"},
      {"a.h", "typedef int (*F) (int);\n",
       "VARIABLE_SEC name='F' type='typedef int(*)' args='(int)' body=1\n"},
      {"a.h", "typedef int (*F)(int);\n",
       "VARIABLE_SEC name='F' type='typedef int(*)' args='(int)' body=1\n"},
      {"a.h", "int (WSAAPI *fp) (int a);\n",
       "VARIABLE_SEC name='fp' type='int(WSAAPI *)' args='(int a)' body=1\n"},
      {"a.h", "struct s { void (PASCAL *cb)(int); unsigned (X *u) (void); };\n",
       "CLASS_SEC name='s' type='struct' spec=Struct body=1 end=1\n"
       "  VARIABLE_SEC name='cb' type='void(PASCAL *)' args='(int)' body=1\n"
       "  VARIABLE_SEC name='u' type='unsigned(X *)' args='(void)' body=1\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));
}

TEST_F(CScannerCompoundTest, BodiesAndDeclaratorsAfterThem)
{
  // A declarator after the body becomes an entry of its own with the compound's name as type:
  // "*s2" gets 'struct S *' and "s3[4]" gets args '[4]'. A nameless struct in a typedef takes the
  // first declarator as its name, in either order of the words, so T has no variable entry, and PT
  // then points to struct T. The comment in front documents S and is not copied to a and b.
  const DumpCase cases[] = {
      {"a.cpp", "struct S { int a; } s1, *s2, s3[4];\n",
       "CLASS_SEC name='S' type='struct' spec=Struct body=1 end=1\n"
       "  VARIABLE_SEC name='a' type='int' body=1\n"
       "VARIABLE_SEC name='s1' type='struct S '\n"
       "VARIABLE_SEC name='s2' type='struct S *'\n"
       "VARIABLE_SEC name='s3' type='struct S ' args='[4]'\n"},
      {"a.cpp", "typedef struct { int a; } T, *PT;\n",
       "CLASS_SEC name='T' type='struct' spec=Struct body=1 end=1\n"
       "  VARIABLE_SEC name='a' type='int' body=1\n"
       "VARIABLE_SEC name='PT' type='typedef  struct T *'\n"},
      {"a.cpp", "struct { int a; } typedef T;\n",
       "CLASS_SEC name='T' type='struct' spec=Struct body=1 end=1\n"
       "  VARIABLE_SEC name='a' type='int' body=1\n"},
      {"a.cpp", "/** doc */ struct S { int a; } a, b;\n",
       "CLASS_SEC name='S' type='struct' spec=Struct body=1 end=1 doc(a.cpp:1)='doc'\n"
       "  VARIABLE_SEC name='a' type='int' body=1\n"
       "VARIABLE_SEC name='a' type='struct S '\n"
       "VARIABLE_SEC name='b' type='struct S '\n"},
      {"a.php", "<?php namespace A\\B;\nfunction f() {}\n",
       "NAMESPACE_SEC name='A::B' type='namespace' body=1\n"
       "  FUNCTION_SEC name='f' args='()' line=2 body=2 end=2\n"},
      {"a.java", "package a.b;\nclass C {}\n",
       "NAMESPACE_SEC name='a::b' type='namespace' prot=Package body=1\n"
       "  CLASS_SEC name='a::b::C' type='class' prot=Package line=2 body=2 end=2\n"},
      {"a.d", "module a.b;\nint x;\n",
       "NAMESPACE_SEC name='a::b' type='namespace' body=1\n"
       "  VARIABLE_SEC name='x' type='int' line=2 body=2\n"},
  };
  // Namespaces opened by a statement have a body line and no end, and take in the rest of the
  // file. Separators turn into "::", from "\" in PHP and "." in Java and D. The class inside gets
  // the full name a::b::C, while the function f and the variable x keep their short names.
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));
}

TEST_F(CScannerCompoundTest, Enums)
{
  // An unscoped enumerator is listed twice, below the enum and again in the scope around it,
  // because its name is visible there; "enum class" lists it once. In "A,,B," the empty places add
  // no entry. A Java enum is a CLASS_SEC whose constants are public, while the field v has package
  // access. In the last row a line break before "<" does not separate vector from its arguments.
  const DumpCase cases[] = {
      {"a.cpp", "namespace N { enum E { A, B = 5, C, }; }\n",
       "NAMESPACE_SEC name='N' type='namespace' body=1 end=1\n"
       "  ENUM_SEC name='N::E' type='enum' body=1 end=1\n"
       "    VARIABLE_SEC name='A' type='@' body=1\n"
       "    VARIABLE_SEC name='B' type='@' body=1\n"
       "    VARIABLE_SEC name='C' type='@' body=1\n"
       "  VARIABLE_SEC name='A' type='@' body=1\n"
       "  VARIABLE_SEC name='B' type='@' body=1\n"
       "  VARIABLE_SEC name='C' type='@' body=1\n"},
      {"a.cpp", "namespace N { enum class E { A, B = 5, C, }; }\n",
       "NAMESPACE_SEC name='N' type='namespace' body=1 end=1\n"
       "  ENUM_SEC name='N::E' type='enum' spec=Strong body=1 end=1\n"
       "    VARIABLE_SEC name='A' type='@' body=1\n"
       "    VARIABLE_SEC name='B' type='@' body=1\n"
       "    VARIABLE_SEC name='C' type='@' body=1\n"},
      {"a.cpp", "enum E { A,,B, };\n",
       "ENUM_SEC name='E' type='enum' body=1 end=1\n"
       "  VARIABLE_SEC name='A' type='@' body=1\n"
       "  VARIABLE_SEC name='B' type='@' body=1\n"
       "VARIABLE_SEC name='A' type='@' body=1\n"
       "VARIABLE_SEC name='B' type='@' body=1\n"},
      {"a.java", "enum Color { RED(1), GREEN(2); int v; }\n",
       "CLASS_SEC name='Color' type='enum' prot=Package spec=Enum body=1 end=1\n"
       "  VARIABLE_SEC name='RED' body=1\n"
       "  VARIABLE_SEC name='GREEN' body=1\n"
       "  VARIABLE_SEC name='v' type='int' prot=Package body=1\n"},
      {"a.cpp", "enum class Color : int { R };\n",
       "ENUM_SEC name='Color' type='enum' args='int' spec=Strong body=1 end=1\n"
       "  VARIABLE_SEC name='R' type='@' body=1\n"},
      {"a.cpp", "vector\n<unsigned int> v;\nstd::map<int, std::vector<int> > m;\n",
       "VARIABLE_SEC name='v' type='vector<unsigned int>' line=2 body=2\n"
       "VARIABLE_SEC name='m' type='std::map<int, std::vector<int> >' line=3 body=3\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));
}

TEST_F(CScannerCompoundTest, EnumeratorValuesWithComparisonsShiftsAndTemplateArguments)
{
  // a "<" or ">" that opens or closes no template argument list is text of the value, which
  // ends at its own ","; a template argument list is read whole
  const char *values[] = {
      "sizeof(long) > 4",
      "sizeof(long) < 4",
      "2 > 1",
      "1 >= 2",
      "1 <= 2",
      "N < 4 ? 1 : 2",
      "(sizeof(long) > 4)",
      "1 << 2",
      "8 >> 1",
      "(1 < 2) > (2 < 1)",
      "std::numeric_limits<int>::max()",
      "A<(1 > 2)>::v",
      "std::is_same<A, B>::value",
      "A<B<int>>::v > 1",
      "a[1] > 0",
  };
  // Turns a null data pointer into "", as building a std::string from null is undefined.
  auto str = [](QCString t)
  {
    t = t.stripWhiteSpace();
    return std::string(t.data() ? t.data() : "");
  };
  for (const char *v : values)
  {
    // The value is followed by a comma, a comment and a second enumerator, so reading too far
    // shows at once: if the "<" in "N < 4 ? 1 : 2" opened a list, the comma would be taken for a
    // separator inside it, and the second enumerator and the split of the two comments would be
    // lost.
    std::string text = std::string("/** Flags. */\nenum Flags\n{\n    big = ") + v +
                       ", /**< the first */\n    other = 3 /**< the second */\n};\n";
    std::unique_ptr<Entry> root;
    // The tree is assigned through the captured reference, so it can be examined after the
    // warnings have been collected.
    std::string err = stderrOf([&] { root = parse("a.h", text); });
    EXPECT_EQ(err, "") << v;
    const Entry *en = find(*root, "Flags");
    ASSERT_NE(en, nullptr) << v;
    ASSERT_EQ(en->children().size(), 2u) << v;
    const Entry &big = *en->children()[0], &other = *en->children()[1];
    EXPECT_EQ(str(big.name), "big") << v;
    // The initializer keeps its "=" and the inner spacing, so the value is compared as written: "=
    // 8 >> 1".
    EXPECT_EQ(str(big.initializer.data()), std::string("= ") + v) << v;
    EXPECT_EQ(str(big.brief + big.doc), "the first") << v;
    EXPECT_EQ(str(other.name), "other") << v;
    EXPECT_EQ(str(other.initializer.data()), "= 3") << v;
    EXPECT_EQ(str(other.brief + other.doc), "the second") << v;
  }
}

TEST_F(CScannerCompoundTest, MembersInAClassBody)
{
  // For the pointer to an array the split falls at the name: 'int(*', pa and ')[3]' put together
  // give the declaration again. For function pointers the ")" stays in type and args starts at the
  // parameter list, with a trailing const kept, as in '(int) const'. The "(*)" inside the
  // std::function type belongs to a template argument, so g remains a function.
  const DumpCase cases[] = {
      {"a.cpp",
       "class A { void f(); int (*fp)(int); std::function<int (*)(int)> g(); Foo() {} };\n",
       "CLASS_SEC name='A' type='class' body=1 end=1\n"
       "  FUNCTION_SEC name='f' type='void' args='()' prot=Private\n"
       "  VARIABLE_SEC name='fp' type='int(*)' args='(int)' prot=Private body=1\n"
       "  FUNCTION_SEC name='g' type='std::function<int (*)(int)>' args='()' prot=Private\n"
       "  FUNCTION_SEC name='Foo' args='()' prot=Private spec=Inline body=1 end=1\n"},
      {"a.cpp",
       "class A { int (*fp)(int); void (A::*pm)(int) const; int (*pa)[3]; int (*f(int a))(double); "
       "int (* const p)(void); };\n",
       "CLASS_SEC name='A' type='class' body=1 end=1\n"
       "  VARIABLE_SEC name='fp' type='int(*)' args='(int)' prot=Private body=1\n"
       "  VARIABLE_SEC name='pm' type='void(A::*)' args='(int) const' prot=Private body=1\n"
       "  VARIABLE_SEC name='pa' type='int(*' args=')[3]' prot=Private body=1\n"
       "  VARIABLE_SEC name='f' type='int(*)(double)' args='(int a)' prot=Private body=1\n"
       "  VARIABLE_SEC name='p' type='int(* const)' args='(void)' prot=Private body=1\n"},
      {"a.cpp", "typedef void (__stdcall *cb)(int);\n",
       "VARIABLE_SEC name='cb' type='typedef void(__stdcall *)' args='(int)' body=1\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));
}

TEST_F(CScannerCompoundTest, AccessSectionsAndSpecifiers)
{
  // signals and "public  slots" give public members whatever the blanks between the words, and
  // "protected" may have its colon on the next line. In C++ without CLI support "internal:" is no
  // access section: the row expects one unnamed bit-field of type internal, with a generated name,
  // and no x. extern is dropped from the type, while static stays in it and sets the flag too.
  // abstract makes a C# method pure virtual.
  const DumpCase cases[] = {
      {"a.cpp", "class A { public  slots : void s(); signals: void t(); protected\n: int u; };\n",
       "CLASS_SEC name='A' type='class' body=1 end=2\n"
       "  FUNCTION_SEC name='s' type='void' args='()'\n"
       "  FUNCTION_SEC name='t' type='void' args='()'\n"
       "  VARIABLE_SEC name='u' type='int' prot=Protected line=2 body=2\n"},
      {"a.cpp", "class A { internal: int x; };\n",
       "CLASS_SEC name='A' type='class' body=1 end=1\n"
       "  VARIABLE_SEC name='__pad0__' type='internal' prot=Private body=1\n"},
      {"a.cpp", "extern int x; static int y;\n",
       "VARIABLE_SEC name='x' type='int' body=1\n"
       "VARIABLE_SEC name='y' type='static int' static body=1\n"},
      {"a.php", "<?php abstract class A {}\n",
       "CLASS_SEC name='A' type='class' spec=AbstractClass body=1 end=1\n"},
      {"a.cs", "class A { abstract void f(); }\n",
       "CLASS_SEC name='A' type='class' body=1 end=1\n"
       "  FUNCTION_SEC name='f' type='abstract void' args='()' prot=Private virt=Pure\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));
}

TEST_F(CScannerCompoundTest, Braces)
{
  // An extern "C" block leaves no entry, so f and g stand at file level, and a comment before the
  // brace makes no difference. C# accessors turn into spec bits of the property, and the set
  // inside "return set;" is text of the getter. Java initializer blocks become functions with
  // made-up names, of which just the static one is flagged static. The brace in "int v{1, 2}" is
  // an initializer, not a body.
  const DumpCase cases[] = {
      {"a.cpp", "extern \"C\" { int f(); }\nextern \"C\" /* c */ { int g(); }\n",
       "FUNCTION_SEC name='f' type='int' args='()'\n"
       "FUNCTION_SEC name='g' type='int' args='()' line=2\n"},
      {"a.cs",
       "class P {\n int X\n { get { return set; } private set; }\n event E Ev { add {} remove {} "
       "}\n}\n",
       "CLASS_SEC name='P' type='class' body=1 end=5\n"
       "  VARIABLE_SEC name='X' type='int' prot=Private spec=Settable|Gettable line=2 body=3\n"
       "  VARIABLE_SEC name='Ev' type='event E' prot=Private spec=Addable|Removable line=4 "
       "body=4\n"},
      {"a.java", "class A { static { x(); } { y(); } }\n",
       "CLASS_SEC name='A' type='class' prot=Package body=1 end=1\n"
       "  FUNCTION_SEC name='[static initializer]' prot=Package spec=Inline static end=1\n"
       "  FUNCTION_SEC name='[instance initializer]' prot=Package spec=Inline end=1\n"},
      {"a.cpp", "int v{1, 2};\n", "VARIABLE_SEC name='v' type='int' body=1\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));
}

TEST_F(CScannerCompoundTest, TrailingDocumentation)
{
  // After "A," the comment still belongs to A and not to B. The copy of A outside the enum carries
  // the same brief, so both entries have to receive it. "enum : 4;" is an unnamed bit-field, whose
  // generated entry must take the comment.
  const DumpCase cases[] = {
      {"a.cpp", "int a; /**< doc for a */ int b;\n",
       "VARIABLE_SEC name='a' type='int' body=1 doc(a.cpp:1)='doc for a'\n"
       "VARIABLE_SEC name='b' type='int' body=1\n"},
      {"a.cpp", "enum E { A, ///< first\n B };\n",
       "ENUM_SEC name='E' type='enum' body=1 end=2\n"
       "  VARIABLE_SEC name='A' type='@' body=1 brief(a.cpp:1)='first'\n"
       "  VARIABLE_SEC name='B' type='@' line=2 body=2\n"
       "VARIABLE_SEC name='A' type='@' body=1 brief(a.cpp:1)='first'\n"
       "VARIABLE_SEC name='B' type='@' line=2 body=2\n"},
      {"a.cpp", "enum : 4; /**< doc */\n",
       "VARIABLE_SEC name='__pad0__' type='enum' body=1 doc(a.cpp:1)='doc'\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));
}

/** "name='text'" for every entry below \a root that has documentation, depth first, the
 *  brief and detailed text joined; a function's arguments follow with theirs. */
static std::string documented(const Entry &root)
{
  std::string out;
  // Items end with a blank, and the expected strings do too. A function's own text is written
  // before that of its arguments and its children: f with documented parameters gives "f.a='first'
  // f.b='second' " when f itself has no text. Unscoped enumerators turn up twice, as the tree
  // holds them twice.
  for (const auto &c : root.children())
  {
    std::string text =
        (c->brief.stripWhiteSpace() + " " + c->doc.stripWhiteSpace()).stripWhiteSpace().str();
    if (!text.empty()) out += c->name.str() + "='" + text + "' ";
    for (const auto &a : *c->argList)
      if (!a->docs.isEmpty())
        out += c->name.str() + "." + a->name.str() + "='" + a->docs.stripWhiteSpace().str() + "' ";
    out += documented(*c);
  }
  return out;
}

// The risk in these rows is the text between the declarator and the ";": "= default", "= 0",
// "override" or "noexcept" must not make the comment slip to the next member. In the class row the
// two A items are constructors, not the class. In the enum row the file-level copies of A and B
// come after c in the tree, hence their place at the end of the expected text.
TEST_F(CScannerCompoundTest, TrailingCommentsStayWithTheirDeclarations)
{
  // each comment documents the declaration it follows, and the declaration after it keeps
  // its own
  const struct
  {
    const char *fileName;
    const char *text;
    const char *documented;
  } cases[] = {
      {"a.hpp", "int twice(int x); ///< doubles x\nint after; ///< after twice\n",
       "twice='doubles x' after='after twice' "},
      {"a.hpp",
       "class A {\npublic:\n  A() = default; ///< makes one\n  virtual void g() = 0; ///< pure g\n"
       "  void h() const; /**< does h */\n  int (*cb)(int); ///< the callback\n"
       "  void k() override; ///< does k\n  void m() noexcept; ///< does m\n"
       "  A(const A &) = delete; ///< no copies\n  int last; ///< the last\n};\n",
       "A='makes one' g='pure g' h='does h' cb='the callback' k='does k' m='does m' "
       "A='no copies' last='the last' "},
      {"a.h", "void f(void);\n  /**< does f */\nint after; /**< after f */\n",
       "f='does f' after='after f' "},
      {"a.m", "@interface A\n- (void)a; ///< does a\n- (int)b:(int)x; ///< does b\n@end\n",
       "a='does a' b:='does b' "},
      {"a.idl", "interface I {\n  void f(); ///< does f\n  void g(); ///< does g\n};\n",
       "f='does f' g='does g' "},
      // an alias, as a typedef, takes the comment after its ";"
      {"a.hpp",
       "using a = unsigned int; ///< doc a\nusing b = int; ///< doc b\nint c; ///< doc c\n",
       "a='doc a' b='doc b' c='doc c' "},
      {"a.hpp", "using M = std::map<int, // the key\n  double>; ///< doc M\nint c; ///< doc c\n",
       "M='doc M' c='doc c' "},
      // a macro in an enum body leaves the enumerator before it in place
      {"a.h",
       "enum E {\n  A, ///< the a\n  B ///< the b\n#define E_COUNT 2\n};\nint c; ///< doc c\n",
       "A='the a' B='the b' c='doc c' A='the a' B='the b' "},
      // a K&R parameter's comment before the ";" that ends it
      {"a.c",
       "int f(a, b)\nint a ///< first\n;\nint b; ///< second\n{ return a; }\nint c; ///< doc c\n",
       "f.a='first' f.b='second' c='doc c' "},
  };
  // An undocumented entry adds nothing, so the macro E_COUNT and the ordinary comment "the key"
  // must not turn up in the text.
  for (const auto &c : cases)
    EXPECT_EQ(documented(*parse(c.fileName, c.text)), c.documented) << c.text;
}

TEST_F(CScannerCompoundTest, CommentsAndDirectivesInsideDeclarations)
{
  // comments inside an alias stay out of its type
  const struct
  {
    const char *text;
    const char *type;
  } aliases[] = {
      {"using Map = std::map<int,   // the key\n    double>;\n", "typedef std::map<int, double>"},
      {"using Callback = void (*)(int /* id */, const char * /* name */);\n",
       "typedef void (*)(int , const char * )"},
  };
  for (const auto &c : aliases)
  {
    auto root = parse("a.hpp", c.text);
    ASSERT_EQ(decls(*root).size(), 1u) << c.text;
    EXPECT_EQ(decls(*root)[0]->type, c.type) << c.text;
  }

  // a macro and a directive in an enum body are no enumerators, and take none away
  auto root = parse("a.h", "enum E {\n  A,\n  B\n#define E_COUNT 2\n#if X\n};\n");
  // E_COUNT is expected as a child of the enum with section DEFINE_SEC, so it stays in the tree
  // without being an enumerator, and "#if X" leaves nothing. B has no comma after it, so the
  // directive has to be kept apart from its text.
  EXPECT_EQ(outline(*root), "ENUM_SEC enum E\n  VARIABLE_SEC @ A\n  VARIABLE_SEC @ B\n"
                            "  DEFINE_SEC E_COUNT\nVARIABLE_SEC @ A\nVARIABLE_SEC @ B\n");

  // a PHP "#" comment in a class head is no part of its names
  const struct
  {
    const char *text;
    const char *outline;
  } heads[] = {
      {"<?php\nclass A extends B # the base class\n{ }\n", "CLASS_SEC A : B\n"},
      {"<?php\nclass A # a class\n  extends B\n{ }\n", "CLASS_SEC A : B\n"},
      {"<?php\nclass A implements I, # the first\n  J # the second\n{ }\n", "CLASS_SEC A : I,J\n"},
  };
  // If the text after "#" were read on, words such as "the" or "class" could turn into names of
  // the head; in the implements row the comment even stands between the "," and the next base.
  for (const auto &c : heads)
    EXPECT_EQ(outline(*parse("a.php", c.text)), c.outline) << c.text;

  // a line marker in a copied body places what follows, inside the body and after it
  root = parse("a.h", "struct S {\n  int a;\n# 100 \"other.h\"\n  int b;\n};\nint after;\n");
  // The marker sets a new file name and a new line count, and it has to be obeyed twice: for b
  // while the body is read, and for "after" once the body is done. Their lines differ by 2, 101
  // and 103, because the "};" stands between them. a comes before the marker and stays in a.h.
  for (const char *name : {"b", "after"})
  {
    const Entry *e = find(*root, name);
    ASSERT_NE(e, nullptr) << name;
    EXPECT_EQ(e->fileName, "other.h") << name;
  }
  EXPECT_EQ(find(*root, "b")->startLine, 101);
  EXPECT_EQ(find(*root, "after")->startLine, 103);
  EXPECT_EQ(find(*root, "a")->fileName, "a.h");
}

TEST_F(CScannerCompoundTest, BaseLists)
{
  struct Case
  {
    const char *fileName;
    const char *text;
    const char *bases; // name/protection/virtual of each base
  };
  // A base without an access word is private for a class and public for a struct, as C++ defines;
  // the PHP, C#, Objective-C and Java rows expect public. Adopted protocols are bases with "-p"
  // added to their names. The C++ row spaces ">>" as "> >", the C# row leaves it. In Java "C.D<A>"
  // becomes "C::D<A>". The C# where clause adds no base.
  const Case cases[] = {
      {"a.cpp", "class A : public B, protected virtual C<int>, D {};",
       "B/Public/Normal C<int>/Protected/Virtual D/Private/Normal"},
      {"a.cpp", "struct A : B {};", "B/Public/Normal"},
      {"a.php", "<?php class A extends B implements I {}", "B/Public/Normal I/Public/Normal"},
      {"a.cpp", "class A : Foo<Bar<int>> {};", "Foo<Bar<int> >/Private/Normal"},
      {"a.cs", "class A : Foo<Bar<int>> {}", "Foo<Bar<int>>/Public/Normal"},
      {"a.cs", "class A<T> : Base<T> where T : new() {}", "Base<T>/Public/Normal"},
      {"a.m", "@interface A : B <P1, P2>\n@end\n",
       "B/Public/Normal P1-p/Public/Normal P2-p/Public/Normal"},
      // the subclasses that a sealed class permits are no bases
      {"a.java", "sealed interface A extends B, C.D<A>\n    permits E,\n        F { void f(); }",
       "B/Public/Normal C::D<A>/Public/Normal"},
      {"a.java", "sealed class A permits E, F {}", ""},
      {"a.java", "abstract sealed class A implements I permits E {}", "I/Public/Normal"},
  };
  // The array is indexed by the protection value, so its order must follow that enum.
  static const char *prots[] = {"Public", "Protected", "Private", "Package"};
  for (const Case &c : cases)
  {
    auto root = parse(c.fileName, c.text);
    const Entry *a = firstCompound(*root);
    ASSERT_NE(a, nullptr) << c.text;
    std::string got;
    for (const BaseInfo &b : a->extends)
    {
      if (!got.empty()) got += ' ';
      got += std::string(b.name.data()) + "/" + prots[b.prot] + "/" +
             (b.virt == Virtual ? "Virtual" : "Normal");
    }
    EXPECT_EQ(got, c.bases) << c.text;
  }
}

TEST_F(CScannerCompoundTest, GenericConstraintsAndTheirDocumentation)
{
  auto root =
      parse("a.cs", "class X<T> : Base<T> where T : IComparable<T>, new() /**< the key */ { }\n");
  const Entry *x = find(*root, "X< T >");
  ASSERT_NE(x, nullptr);
  ASSERT_TRUE(x->tArgLists && x->tArgLists->size() == 1);
  ASSERT_TRUE(x->typeConstr);
  // One where clause with two constraints gives two entries that both carry the name T, with the
  // constraint in type. The comma between them has to be told from one inside a type's own
  // argument list, and the comment after "new()" goes to the constraint it follows.
  ASSERT_EQ(x->typeConstr->size(), 2u);
  EXPECT_EQ(std::string((*x->typeConstr)[0]->name.data()), "T");
  EXPECT_EQ(std::string((*x->typeConstr)[0]->type.data()), "IComparable<T>");
  EXPECT_EQ(std::string((*x->typeConstr)[1]->name.data()), "T");
  EXPECT_EQ(std::string((*x->typeConstr)[1]->type.data()), "new()");
  EXPECT_NE(QCString((*x->typeConstr)[1]->docs).find("the key"), -1);

  // a generic method's where clause ends at its ";"
  root = parse("a.cs", "class C { void f<T>() where T : class; int g(); }\n");
  // A C# generic method keeps its parameters in its name, so it is found as "f<T>" and not as f.
  const Entry *f = find(*root, "f<T>");
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->typeConstr && f->typeConstr->size() == 1);
  EXPECT_EQ(std::string((*f->typeConstr)[0]->type.data()), "class");
  EXPECT_NE(find(*root, "g"), nullptr);
}

// The entry is looked up without parameters, so a stored name "Callable<V>" would make find()
// fail. A bound may hold commas and ">>" of its own: in "B<T, S extends B<T, S>>" the list has the
// two parameters T and S, the inner comma belonging to the bound "extends B< T, S >". An
// annotation in front, "@A T", is kept apart in attrib.
TEST_F(CScannerCompoundTest, JavaTypeParametersAreTemplateArgumentsNotPartOfTheName)
{
  // Java has no specialisations: "Callable<V>" is the one class Callable. Its display name
  // lists the parameters by name; their bounds stay in the template argument list.
  const struct
  {
    const char *text, *name;
    const char *params; // the template argument lists, one "<...>" each
    const char *bases;
    const char *display; // the name and its own (last) list as pages show it
  } cases[] = {
      {"interface Callable<V> { V call(); }", "Callable", "<V>", "", "Callable< V >"},
      {"class M<K, V extends Comparable<V>> extends B<K> implements I<V>, J {}", "M",
       "<K,V:extends Comparable< V >>", "B<K> I<V> J", "M< K, V >"},
      {"class O<T> { static class N<U> {} }", "O::N", "<T><U>", "", "O::N< U >"},
      {"interface B<T, S extends B<T, S>> {}", "B", "<T,S:extends B< T, S >>", "", "B< T, S >"},
      {"class N<T extends Number> {}", "N", "<T:extends Number>", "", "N< T >"},
      {"class M<K extends Comparable<K>, V> {}", "M", "<K:extends Comparable< K >,V>", "",
       "M< K, V >"},
      {"abstract class Enum<E extends Enum<E>> implements Comparable<E> {}", "Enum",
       "<E:extends Enum< E >>", "Comparable<E>", "Enum< E >"},
      {"class R<T extends A & B> {}", "R", "<T:extends A & B>", "", "R< T >"},
      {"class R<T extends A&B<T>> {}", "R", "<T:extends A & B< T >>", "", "R< T >"},
      {"class W<@A T extends java.lang.Number> {}", "W", "<@A T:extends java.lang.Number>", "",
       "W< T >"},
      {"class V<T extends Comparable<? super T>> {}", "V", "<T:extends Comparable<? super T >>",
       "", "V< T >"},
  };
  for (const auto &c : cases)
  {
    auto root = parse("a.java", c.text);
    const Entry *e = find(*root, c.name);
    ASSERT_NE(e, nullptr) << c.text << "\n" << dumpEntries(*root);
    std::string params = templateArgs(*e), bases;
    for (const BaseInfo &b : e->extends)
      bases += (bases.empty() ? "" : " ") + b.name.str();
    EXPECT_EQ(params, c.params) << c.text;
    EXPECT_EQ(bases, c.bases) << c.text;
    ASSERT_TRUE(e->tArgLists && !e->tArgLists->empty()) << c.text;
    // back() is the innermost list, the one that belongs to the class itself: O::N has the lists
    // "<T>" and "<U>" and is shown as "O::N< U >".
    EXPECT_EQ((e->name + tempArgListToString(e->tArgLists->back().get(), SrcLangExt_Java)).str(),
              c.display)
        << c.text;
  }
}

// None of the permitted types may show after the ":" of an outline, since that place is for bases:
// "extends Base implements I, J permits Circle, Square" gives "Base,I,J". T::C in the second row
// comes from its own declaration in the body. "non-sealed" sets no Sealed bit although it contains
// the word, and a comment inside the list is passed over.
TEST_F(CScannerCompoundTest, SealedTypesAndPermitsLists)
{
  // "permits" starts a list of subtypes as "extends" does, and "sealed" and "non-sealed" are
  // modifiers: none of them names the type; the class after each snippet is still found
  const struct
  {
    const char *fileName, *text, *outline;
  } cases[] = {
      {"a.java", "package p;\nsealed interface S permits A, B { void m(); }\nclass Next {}\n",
       "NAMESPACE_SEC namespace p\n"
       "  CLASS_SEC p::S [Interface|Sealed]\n"
       "    FUNCTION_SEC void m()\n"
       "  CLASS_SEC p::Next\n"},
      {"a.java",
       "sealed interface T permits T.C { final class C implements T {} }\nclass Next {}\n",
       "CLASS_SEC T [Interface|Sealed]\n"
       "  CLASS_SEC T::C : T\n"
       "CLASS_SEC Next\n"},
      {"a.java",
       "public abstract sealed class Shape extends Base implements I, J permits Circle, Square {}\n"
       "class Next {}\n",
       "CLASS_SEC Shape : Base,I,J [Sealed]\n"
       "CLASS_SEC Next\n"},
      {"a.java",
       "sealed interface Q<T> extends I<T>\n  permits a.b.X, /* the other */ a.b.Y {}\n"
       "class Next {}\n",
       "CLASS_SEC Q : I<T> [Interface|Sealed]\n"
       "CLASS_SEC Next\n"},
      {"a.java", "public non-sealed class A extends S { void m() {} }\nclass Next {}\n",
       "CLASS_SEC A : S\n"
       "  FUNCTION_SEC void m()\n"
       "CLASS_SEC Next\n"},
      {"a.java", "non-sealed interface N extends S {}\nclass Next {}\n",
       "CLASS_SEC N : S [Interface]\n"
       "CLASS_SEC Next\n"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(outline(*parse(c.fileName, c.text)), c.outline) << c.fileName << ": " << c.text;
}

// The count in parentheses is that of the components, and an empty list such as "E()" shows none.
// Java components become final fields; C# ones become properties that can be read, and in a
// "record struct" without readonly can be set as well. The compact Java constructor "public Point
// { ... }" has no parameter list and is expected with that of the record, Point(int x, int y).
// Arguments passed to a base, "Person(Name)", are cut from its name.
TEST_F(CScannerCompoundTest, RecordsAreClassesWithTheirComponents)
{
  // a record is a class (or struct) whose components are its fields, documented by the record
  // comment, or in C# its properties; the class after each snippet is still found
  const struct
  {
    const char *fileName, *text, *outline;
  } cases[] = {
      {"a.java",
       "/** A point.\n * @param x the x, which\n *   goes on\n * @param y the y\n * @since 17 */\n"
       "public record Point(int x, int y) implements Comparable<Point> {\n"
       "  public Point { if (x < 0) throw new IllegalArgumentException(); }\n"
       "  public int sum() { return x + y; }\n"
       "  public int compareTo(Point o) { return 0; }\n"
       "}\nclass Next {}\n",
       "CLASS_SEC Point : Comparable<Point> (2 components) [Record]\n"
       "  VARIABLE_SEC final int x 'the x, which goes on'\n"
       "  VARIABLE_SEC final int y 'the y'\n"
       "  FUNCTION_SEC Point(int x, int y)\n"
       "  FUNCTION_SEC int sum()\n"
       "  FUNCTION_SEC int compareTo(Point o)\n"
       "CLASS_SEC Next\n"},
      {"a.java",
       "/** P. @param a the a @param b the b */\n"
       "record Pair<A, B>(A a, java.util.Map<String, B> b) { Pair(A a) { this(a, null); } }\n"
       "class Next {}\n",
       "CLASS_SEC Pair (2 components) [Record]\n"
       "  VARIABLE_SEC final A a 'the a'\n"
       "  VARIABLE_SEC final java.util.Map< String, B > b 'the b'\n"
       "  FUNCTION_SEC Pair(A a)\n"
       "CLASS_SEC Next\n"},
      {"a.java",
       "class O {\n  private static record R(int a) {}\n  record E() implements I {}\n"
       "  int f() { return 0; }\n}\n"
       "class Next {}\n",
       "CLASS_SEC O\n"
       "  CLASS_SEC O::R (1 components) [Record]\n"
       "    VARIABLE_SEC final int a\n"
       "  CLASS_SEC O::E : I [Record]\n"
       "  FUNCTION_SEC int f()\n"
       "CLASS_SEC Next\n"},
      {"a.java", "class K { int record; void record(int x) {} }\nclass Next {}\n",
       "CLASS_SEC K\n"
       "  VARIABLE_SEC int record\n"
       "  FUNCTION_SEC void record(int x)\n"
       "CLASS_SEC Next\n"},
      {"a.cs",
       "namespace Shop.Models {\n  public record Order(int Id, string Who);\n"
       "  public class Next {}\n}\n",
       "NAMESPACE_SEC namespace Shop::Models\n"
       "  CLASS_SEC Shop::Models::Order (2 components) [Record]\n"
       "    VARIABLE_SEC int Id property [Gettable]\n"
       "    VARIABLE_SEC string Who property [Gettable]\n"
       "  CLASS_SEC Shop::Models::Next\n"},
      {"a.cs",
       "public record class R(int A) { public int Twice() { return A * 2; } }\nclass Next {}\n",
       "CLASS_SEC R (1 components) [Record]\n"
       "  VARIABLE_SEC int A property [Gettable]\n"
       "  FUNCTION_SEC int Twice()\n"
       "CLASS_SEC Next\n"},
      {"a.cs",
       "public readonly record struct Line(int Qty) { public int Total() { return Qty; } }\n"
       "class Next {}\n",
       "CLASS_SEC Line (1 components) [Struct|Record]\n"
       "  VARIABLE_SEC int Qty property [Gettable]\n"
       "  FUNCTION_SEC int Total()\n"
       "CLASS_SEC Next\n"},
      {"a.cs", "public record struct M(int Qty);\nclass Next {}\n",
       "CLASS_SEC M (1 components) [Struct|Record]\n"
       "  VARIABLE_SEC int Qty property [Settable|Gettable]\n"
       "CLASS_SEC Next\n"},
      {"a.cs",
       "public record Student(string Name, int Id) : Person(Name), IThing;\nclass Next {}\n",
       "CLASS_SEC Student : Person,IThing (2 components) [Record]\n"
       "  VARIABLE_SEC string Name property [Gettable]\n"
       "  VARIABLE_SEC int Id property [Gettable]\n"
       "CLASS_SEC Next\n"},
      {"a.cs", "public abstract record Shape;\nclass Next {}\n",
       "CLASS_SEC Shape [Record]\n"
       "CLASS_SEC Next\n"},
      {"a.cs", "public record Person { public string Name { get; init; } }\nclass Next {}\n",
       "CLASS_SEC Person [Record]\n"
       "  VARIABLE_SEC string Name property [Initable|Gettable]\n"
       "CLASS_SEC Next\n"},
      {"a.cs", "record Box<T>(T Value) where T : class;\nclass Next {}\n",
       "CLASS_SEC Box< T > (1 components) [Record]\n"
       "  VARIABLE_SEC T Value property [Gettable]\n"
       "CLASS_SEC Next\n"},
  };
  // The quoted texts are the fields' briefs, taken from the record's @param lines. Such a text may
  // go on over lines, "the x, which" and "goes on" being joined, and it ends at the next command,
  // so "@since 17" stays out. Class K shows that record is an ordinary name for a field or a
  // method.
  for (const auto &c : cases)
    EXPECT_EQ(outline(*parse(c.fileName, c.text)), c.outline) << c.fileName << ": " << c.text;
}

// The string "}" in the body of ONE must not close that body, and a ";" inside a body must not end
// the constant. Next at the end shows that the braces came out even. The second module row has no
// comment and therefore no FILEDOC_SEC entry, and its annotation and the word "open" leave nothing
// behind.
TEST_F(CScannerCompoundTest, JavaConstantBodiesAndModuleDeclarations)
{
  // a constant's class body is skipped like a method body, with or without arguments before
  // it; a module declaration declares nothing, its comment documents the file; the
  // declaration after each snippet is found
  const struct
  {
    const char *fileName, *text, *outline;
  } cases[] = {
      {"a.java",
       "enum State {\n"
       "  /** Closed. */ CLOSED { @Override public State opposite() { return OPEN; } },\n"
       "  /** Open. */ OPEN { public State opposite() { if (x) { return CLOSED; } return OPEN; } };\n"
       "  /** Opposite. */ public abstract State opposite();\n}\nclass Next {}\n",
       "CLASS_SEC State\n"
       "  VARIABLE_SEC CLOSED\n"
       "  VARIABLE_SEC OPEN\n"
       "  FUNCTION_SEC abstract State opposite()\n"
       "CLASS_SEC Next\n"},
      {"a.java", "enum S { /** One. */ ONE { public String toString() { return \"}\"; } }, TWO }\n"
       "class Next {}\n",
       "CLASS_SEC S\n"
       "  VARIABLE_SEC ONE\n"
       "  VARIABLE_SEC TWO\n"
       "CLASS_SEC Next\n"},
      {"a.java",
       "enum Op { PLUS(\"+\") { int apply(int a) { return a; } }, MINUS(\"-\") {};\n"
       "  Op(String s) {}\n  int after;\n}\nclass Next {}\n",
       "CLASS_SEC Op\n"
       "  VARIABLE_SEC PLUS\n"
       "  VARIABLE_SEC MINUS\n"
       "  FUNCTION_SEC Op(String s)\n"
       "  VARIABLE_SEC int after\n"
       "CLASS_SEC Next\n"},
      {"module-info.java",
       "import java.sql.Driver;\n/** Defines the JDBC API. @since 9 */\n"
       "module java.sql {\n  requires transitive java.logging;\n  exports java.sql;\n"
       "  uses java.sql.Driver;\n  provides a.B with c.D, e.F;\n}\nclass Next {}\n",
       "USINGDECL_SEC java::sql::Driver\n"
       "FILEDOC_SEC module-info.java\n"
       "CLASS_SEC Next\n"},
      {"src/m/module-info.java", "@Deprecated open module m.n { opens p to q; }\nclass Next {}\n",
       "CLASS_SEC Next\n"},
      // elsewhere "module" is a name like any other
      {"a.java", "class K { int module; }\n", "CLASS_SEC K\n  VARIABLE_SEC int module\n"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(outline(*parse(c.fileName, c.text)), c.outline) << c.fileName << ": " << c.text;

  // the file's documentation is the module's comment, brief and all
  auto module = parse("src/m/module-info.java",
                      "/**\n * Defines the HTTP Client.\n * @since 11\n */\n@Deprecated\n"
                      "module my.http { exports p; }\n");
  const Entry *fileDoc = nullptr;
  // The loop runs over the direct children, as a file's documentation entry hangs below the root,
  // and leaves fileDoc null if there is none.
  for (const auto &c : module->children())
    if (c->section == Entry::FILEDOC_SEC) fileDoc = c.get();
  ASSERT_NE(fileDoc, nullptr);
  EXPECT_EQ(fileDoc->name, "src/m/module-info.java");
  EXPECT_NE((fileDoc->brief + fileDoc->doc).find("Defines the HTTP Client."), -1) << fileDoc->doc;
  EXPECT_NE(fileDoc->doc.find("11"), -1) << fileDoc->doc;
  // The annotation "@Deprecated" stands between comment and module, so its text could end up in
  // the type of the entry; an empty type shows that it was thrown away.
  EXPECT_TRUE(fileDoc->type.isEmpty()) << fileDoc->type;

  // each constant keeps its own comment; the arguments stay the initializer, without the body
  auto root = parse("a.java", "enum Op {\n  /** Plus. */ PLUS(\"+\") { int f() { return 1; } },\n"
                              "  /** Minus. */ MINUS { int f() { return 2; } }\n}\n");
  const Entry *plus = find(*root, "PLUS"), *minus = find(*root, "MINUS");
  ASSERT_NE(plus, nullptr);
  ASSERT_NE(minus, nullptr);
  // The stored initializer has a "=" put in front of the arguments, though the source has none.
  EXPECT_STREQ(plus->initializer.data(), "=(\"+\")");
  EXPECT_EQ(plus->doc.stripWhiteSpace(), "Plus.");
  EXPECT_EQ(minus->doc.stripWhiteSpace(), "Minus.");
  EXPECT_EQ(minus->bodyLine, 3);
  // Both bodies declare f. Finding none shows that the bodies were skipped as text and not scanned
  // for members.
  EXPECT_EQ(find(*root, "f"), nullptr);
}

// Words that C++, C++/CLI or IDL reserve are ordinary names in Java: as a method, a field,
// an annotation element and a parameter, spaced or not; the declaration after each keeps its
// own text. In C++ the same words keep their meaning.
TEST_F(CScannerCompoundTest, CppOnlyWordsAreJavaNames)
{
  const struct
  {
    const char *fileName, *text, *outline;
  } cases[] = {
      {"a.java", "@interface Prop { String namespace() default \"\"; int after(); }",
       "CLASS_SEC Prop [Interface]\n  FUNCTION_SEC String namespace() default \"\"\n  FUNCTION_SEC int after()\n"},
      {"a.java", "class K { Throwable exception = null; int after; }",
       "CLASS_SEC K\n  VARIABLE_SEC Throwable exception\n  VARIABLE_SEC int after\n"},
      {"a.java", "class K { int namespace; int after; }",
       "CLASS_SEC K\n  VARIABLE_SEC int namespace\n  VARIABLE_SEC int after\n"},
      {"a.java", "class K { String operator = \"+\"; int after; }",
       "CLASS_SEC K\n  VARIABLE_SEC String operator\n  VARIABLE_SEC int after\n"},
      {"a.java", "class K { int internal; int after; }",
       "CLASS_SEC K\n  VARIABLE_SEC int internal\n  VARIABLE_SEC int after\n"},
      {"a.java", "class K { boolean explicit() { return true; } int after; }",
       "CLASS_SEC K\n  FUNCTION_SEC boolean explicit()\n  VARIABLE_SEC int after\n"},
      {"a.java", "class K { Object struct = null, union = null; int after; }",
       "CLASS_SEC K\n  VARIABLE_SEC Object struct\n  VARIABLE_SEC Object union\n"
       "  VARIABLE_SEC int after\n"},
      {"a.java", "class K { boolean inline = false; boolean virtual = false; int after; }",
       "CLASS_SEC K\n  VARIABLE_SEC boolean inline\n  VARIABLE_SEC boolean virtual\n"
       "  VARIABLE_SEC int after\n"},
      {"a.java", "class K { int mutable = 1; int extern = 2; int initonly = 3; int after; }",
       "CLASS_SEC K\n  VARIABLE_SEC int mutable\n  VARIABLE_SEC int extern\n"
       "  VARIABLE_SEC int initonly\n  VARIABLE_SEC int after\n"},
      {"a.java", "class K { String typename = \"\"; String using = \"\"; int after; }",
       "CLASS_SEC K\n  VARIABLE_SEC String typename\n  VARIABLE_SEC String using\n"
       "  VARIABLE_SEC int after\n"},
      {"a.java", "class K { int valuetype = 0; int dispinterface = 0; int after; }",
       "CLASS_SEC K\n  VARIABLE_SEC int valuetype\n  VARIABLE_SEC int dispinterface\n"
       "  VARIABLE_SEC int after\n"},
      {"a.java", "class K { void exception (int namespace) {} int after; }",
       "CLASS_SEC K\n  FUNCTION_SEC void exception(int namespace)\n  VARIABLE_SEC int after\n"},
      // the Java words themselves still open their compounds
      {"a.java", "interface I { int after(); }", "CLASS_SEC I [Interface]\n  FUNCTION_SEC int after()\n"},
      {"a.cpp", "namespace n { int after; }", "NAMESPACE_SEC namespace n\n  VARIABLE_SEC int after\n"},
      {"a.cpp", "struct S { explicit S(int); mutable int after; };",
       "CLASS_SEC S [Struct]\n  FUNCTION_SEC S(int)\n  VARIABLE_SEC int after\n"},
  };
  // The member "after" is the probe in these rows. If a word such as namespace or struct opened a
  // compound in Java, or operator took the following text for its name, "after" would be missing,
  // nested or changed. In the row with "struct = null, union = null" both words are declarators of
  // one statement, so the second has to be read as a name right after a ",".
  for (const auto &c : cases)
    EXPECT_EQ(outline(*parse(c.fileName, c.text)), c.outline) << c.fileName << ": " << c.text;
  auto cpp = parse("a.cpp", "struct S { explicit S(int); mutable int after; };");
  ASSERT_NE(find(*cpp, "after"), nullptr);
  // outline() does not print the Mutable bit, so spec is tested directly.
  EXPECT_TRUE(find(*cpp, "after")->spec & Entry::Mutable);
}

TEST_F(CScannerCompoundTest, JavaEnumConstructorsArePrivate)
{
  // whatever its modifiers, an enum's constructor is private; a method is as written
  auto root = parse("a.java", "package p;\npublic enum E { ONE(1); public E(int v) {}\n"
                              "  E() {}\n  public int e() { return 0; } }\n"
                              "class C { public C() {} }\n");
  std::vector<std::string> got;
  // A std::function is needed because the lambda calls itself through the captured variable walk.
  // A function is collected before its own children, so the list follows the order of the tree,
  // across the namespace and both types.
  std::function<void(const Entry &)> walk = [&](const Entry &e)
  {
    for (const auto &c : e.children())
    {
      if (c->section == Entry::FUNCTION_SEC)
        got.push_back(c->name.str() + c->args.str() + ":" + std::to_string(c->protection));
      walk(*c);
    }
  };
  walk(*root);
  // protection is written as a number, so the expected text is built from the same enum values
  // rather than from literals. E(int v) is marked public in the source and must come out private,
  // while the constructor of the class C keeps its public.
  const std::string priv = std::to_string(Private), pub = std::to_string(Public);
  EXPECT_EQ(got, (std::vector<std::string>{"E(int v):" + priv, "E():" + priv, "e():" + pub,
                                           "C():" + pub}));
}

// A statement namespace takes in Next, a braced one does not. A primary constructor gives both a
// component count and a function named like the class. What makes "=>" a property is the lack of a
// parameter list and of a "=" in front: "int M() => 1" is a function and "f = x => x + 1" a plain
// field. "get => initial" gives no Initable bit although the text begins like init.
TEST_F(CScannerCompoundTest, CurrentCSharpAndPhpForms)
{
  // file-scoped namespaces, primary constructors, expression-bodied properties and indexers,
  // and PHP enums; the declaration after each snippet is still found
  const struct
  {
    const char *fileName, *text, *outline;
  } cases[] = {
      {"a.cs", "namespace Probe.Sub;\npublic class A { public void F() {} }\nclass Next {}\n",
       "NAMESPACE_SEC namespace Probe::Sub\n"
       "  CLASS_SEC Probe::Sub::A\n"
       "    FUNCTION_SEC void F()\n"
       "  CLASS_SEC Probe::Sub::Next\n"},
      {"a.cs", "namespace Probe { class A {} }\nclass Next {}\n",
       "NAMESPACE_SEC namespace Probe\n"
       "  CLASS_SEC Probe::A\n"
       "CLASS_SEC Next\n"},
      {"a.cs",
       "namespace Probe {\npublic class Person(string name, int age)\n{\n"
       "  public string Name { get; } = name;\n  public int NextYear() => age + 1;\n}\n"
       "class Next {}\n}\n",
       "NAMESPACE_SEC namespace Probe\n"
       "  CLASS_SEC Probe::Person (2 components)\n"
       "    FUNCTION_SEC Person(string name, int age)\n"
       "    VARIABLE_SEC string Name property [Gettable]\n"
       "    FUNCTION_SEC int NextYear()\n"
       "  CLASS_SEC Probe::Next\n"},
      {"a.cs", "public readonly struct P(int x, int y);\nclass Next {}\n",
       "CLASS_SEC P (2 components) [Struct]\n"
       "  FUNCTION_SEC P(int x, int y)\n"
       "CLASS_SEC Next\n"},
      {"a.cs",
       "class D(int x) : B(x), IThing { int G() => x; }\nclass Box<T>(T v) where T : class {}\n"
       "class Next {}\n",
       "CLASS_SEC D : B,IThing (1 components)\n"
       "  FUNCTION_SEC D(int x)\n"
       "  FUNCTION_SEC int G()\n"
       "CLASS_SEC Box< T > (1 components)\n"
       "  FUNCTION_SEC Box(T v)\n"
       "CLASS_SEC Next\n"},
      {"a.cs",
       "class R {\n  public virtual int TokenType => _tokenType;\n"
       "  public char this[int i] => 'x';\n  object IList.this[int index] => Get(index);\n"
       "  public List<int> L => new List<int> { 1, 2 };\n"
       "  Func<int, int> f = x => x + 1;\n  public int M() => 1;\n}\nclass Next {}\n",
       "CLASS_SEC R\n"
       "  VARIABLE_SEC virtual int TokenType property [Gettable]\n"
       "  VARIABLE_SEC char this[int i] property [Gettable]\n"
       "  VARIABLE_SEC object IList.this[int index] property [Gettable]\n"
       "  VARIABLE_SEC List<int> L property [Gettable]\n"
       "  VARIABLE_SEC Func<int, int> f\n"
       "  FUNCTION_SEC int M()\n"
       "CLASS_SEC Next\n"},
      // a type without a body, "init" accessors, a tuple type and constructors with an
      // expression body after their initializer
      {"a.cs",
       "public sealed class SystemClock : Clock;\nclass Empty;\nstruct P : IEq<P>;\n"
       "class Next {}\n",
       "CLASS_SEC SystemClock : Clock\n"
       "CLASS_SEC Empty\n"
       "CLASS_SEC P : IEq<P> [Struct]\n"
       "CLASS_SEC Next\n"},
      {"a.cs",
       "class R {\n  public int Limit { get; init; } = 3;\n"
       "  public string Settings { get => initial; }\n  int Next;\n}\n",
       "CLASS_SEC R\n"
       "  VARIABLE_SEC int Limit property [Initable|Gettable]\n"
       "  VARIABLE_SEC string Settings property [Gettable]\n"
       "  VARIABLE_SEC int Next\n"},
      {"a.cs",
       "class T {\n  public (int Count, string Name) Pair() => (1, \"x\");\n"
       "  (int, string)[]? Table;\n  private (int A, (int B, int C) D) Nested { get; }\n"
       "  string? Label;\n  public event EventHandler<int>? Completed;\n  int Next;\n}\n",
       "CLASS_SEC T\n"
       "  FUNCTION_SEC (int Count, string Name) Pair()\n"
       "  VARIABLE_SEC (int, string) []? Table\n"
       "  VARIABLE_SEC (int A, (int B, int C) D) Nested property [Gettable]\n"
       "  VARIABLE_SEC string? Label\n"
       "  VARIABLE_SEC event EventHandler<int>? Completed\n"
       "  VARIABLE_SEC int Next\n"},
      {"a.cs",
       "class E : Exception {\n  public E(string m) : base(m) => Code = 1;\n"
       "  public E() : this(\"x\") => Code = f(a => a);\n  int Next;\n}\n",
       "CLASS_SEC E : Exception\n"
       "  FUNCTION_SEC E(string m)\n"
       "  FUNCTION_SEC E()\n"
       "  VARIABLE_SEC int Next\n"},
      {"a.php",
       "<?php\nnamespace App;\nenum Suit: string implements HasLabel, Other\n{\n"
       "  case Hearts = 'H';\n  case Spades = 'S';\n"
       "  public function label(): string { return 'x'; }\n  const Wild = self::Spades;\n}\n"
       "class Next {}\n",
       "NAMESPACE_SEC namespace App\n"
       "  CLASS_SEC App::Suit : HasLabel,Other\n"
       "    VARIABLE_SEC Hearts\n"
       "    VARIABLE_SEC Spades\n"
       "    FUNCTION_SEC string label()\n"
       "    VARIABLE_SEC const Wild\n"
       "  CLASS_SEC App::Next\n"},
      {"a.php", "<?php\nenum Status { case Active; case Gone; function f() {} }\nclass Next {}\n",
       "CLASS_SEC Status\n"
       "  VARIABLE_SEC Active\n"
       "  VARIABLE_SEC Gone\n"
       "  FUNCTION_SEC f()\n"
       "CLASS_SEC Next\n"},
      {"a.php", "<?php\nenum Code: int { case Ok = 200; }\nfunction next() {}\n",
       "CLASS_SEC Code\n"
       "  VARIABLE_SEC Ok\n"
       "FUNCTION_SEC next()\n"},
      // the trait an enum uses is one of its bases
      {"a.php", "<?php\nenum Pure implements I { use T; case A; }\nclass Next {}\n",
       "CLASS_SEC Pure : I,T\n"
       "  VARIABLE_SEC A\n"
       "CLASS_SEC Next\n"},
      // elsewhere "case" and "enum" are what they were
      {"a.php", "<?php\nclass K { function f($x) { switch ($x) { case 1: return; } } }\n",
       "CLASS_SEC K\n"
       "  FUNCTION_SEC f($x)\n"},
  };
  // The C# tuple types begin with "(", which must not be taken for a parameter list: "(int,
  // string)[]? Table" is a variable and "(int Count, string Name) Pair()" a function. In "=> Code
  // = f(a => a)" the second arrow belongs to the body. A PHP case is an enumerator just in the
  // enum's own body, so the case inside the switch of f adds no entry.
  for (const auto &c : cases)
    EXPECT_EQ(outline(*parse(c.fileName, c.text)), c.outline) << c.fileName << ": " << c.text;

  // the primary constructor is documented by the class comment's <param> lines
  auto root = parse(
      "a.cs", "/// <summary>A person.</summary>\n/// <param name=\"name\">the name</param>\n"
              "/// <param name=\"age\">the age</param>\nclass Person(string name, int age) {}\n");
  const Entry *cls = firstCompound(*root);
  ASSERT_NE(cls, nullptr);
  // Makes sure that children()[0] exists; the constructor is expected as the first child, before
  // the members of the body.
  ASSERT_FALSE(cls->children().empty());
  const Entry *ctor = cls->children()[0].get();
  EXPECT_EQ(ctor->name, "Person");
  EXPECT_TRUE(ctor->doc.str().find("<param name=\"name\">the name</param>") != std::string::npos)
      << ctor->doc.str();
  EXPECT_TRUE(ctor->doc.str().find("<param name=\"age\">the age</param>") != std::string::npos)
      << ctor->doc.str();
  // The summary stays with the class. Copying the whole comment to the constructor would show "A
  // person." twice.
  EXPECT_FALSE(ctor->doc.str().find("A person.") != std::string::npos) << ctor->doc.str();

  // a case keeps its comment and its backing value
  root = parse("a.php", "<?php\nenum Suit: string {\n  /** Hearts. */\n  case Hearts = 'H';\n}\n");
  const Entry *hearts = find(*root, "Hearts");
  ASSERT_NE(hearts, nullptr);
  EXPECT_EQ(std::string(hearts->initializer.data()), "= 'H'");
  EXPECT_EQ((hearts->brief + hearts->doc).stripWhiteSpace(), "Hearts.");
}

// public, protected and private set the protection and leave the type, while static, final,
// abstract, synchronized, native, default and strictfp stay in it; static and abstract also set
// stat and virt. Without an access word a Java class member is package, an interface member
// public. The row with java.util.List<String> is the counterpart: there the "<" follows a type
// name, so it opens that type's arguments and params stays empty.
TEST_F(CScannerCompoundTest, ModifiersBeforeGenericMethodTypeParameters)
{
  // the words before a method's type parameters act as they do without them; the parameters
  // are the method's template arguments
  const struct
  {
    const char *fileName, *text, *name;
    Protection prot;
    bool stat;
    Specifier virt;
    const char *type, *params;
  } cases[] = {
      {"a.java", "class S { public <T> T f(T x) { return x; } }", "f", Public, false, Normal, "T",
       "<T>"},
      {"a.java", "class S { protected <T> T f(T x) { return x; } }", "f", Protected, false, Normal,
       "T", "<T>"},
      {"a.java", "class S { private <T> T f(T x) { return x; } }", "f", Private, false, Normal, "T",
       "<T>"},
      {"a.java", "class S { static <T> T f(T x) { return x; } }", "f", Package, true, Normal,
       "static T", "<T>"},
      {"a.java", "class S { final <T> T f(T x) { return x; } }", "f", Package, false, Normal,
       "final T", "<T>"},
      {"a.java", "abstract class S { abstract <T> T f(T x); }", "f", Package, false, Pure,
       "abstract T", "<T>"},
      {"a.java", "class S { synchronized <T> T f(T x) { return x; } }", "f", Package, false, Normal,
       "synchronized T", "<T>"},
      {"a.java", "class S { native <T> T f(T x); }", "f", Package, false, Normal, "native T",
       "<T>"},
      {"a.java", "interface I { default <T> T f(T x) { return x; } }", "f", Public, false, Normal,
       "default T", "<T>"},
      {"a.java", "class S { strictfp <T> T f(T x) { return x; } }", "f", Package, false, Normal,
       "strictfp T", "<T>"},
      {"a.java", "class S { public static <T> T f(T x) { return x; } }", "f", Public, true, Normal,
       "static T", "<T>"},
      {"a.java", "class S { protected final <K, V> V f(K k) { return null; } }", "f", Protected,
       false, Normal, "final V", "<K,V>"},
      {"a.java", "class S { public <A extends java.lang.annotation.Annotation> A f(Class<A> c) {} }",
       "f", Public, false, Normal, "A", "<A:extends java.lang.annotation.Annotation>"},
      {"a.java", "class S { public<T extends Comparable<T>> T f(T x) { return x; } }", "f", Public,
       false, Normal, "T", "<T:extends Comparable< T >>"},
      {"a.java", "class S {\n  @SuppressWarnings(\"x\")\n  public static\n  <T> T f(T x) {}\n}",
       "f", Public, true, Normal, "static T", "<T>"},
      {"a.java", "class S { java.util.List<String> f() { return null; } }", "f", Package, false,
       Normal, "java.util.List<String>", ""},
      {"a.cs", "class S { public <T> T f(T x) { return x; } }", "f", Public, false, Normal, "T",
       "<T>"},
      {"a.cs", "class S { public static T Max<T>(T a) { return a; } }", "Max<T>", Public, true,
       Normal, "static T", ""},
      {"a.cpp", "template <class T> T f(T);", "f", Public, false, Normal, "T", "<class T>"},
  };
  // The C# rows show two places for parameters: "public static T Max<T>(T a)" keeps them in the
  // name, with an empty template list, while "<T>" before the return type goes to the list as in
  // Java.
  for (const auto &c : cases)
  {
    auto root = parse(c.fileName, c.text);
    const Entry *e = find(*root, c.name);
    ASSERT_NE(e, nullptr) << c.text << "\n" << dumpEntries(*root);
    EXPECT_EQ(e->protection, c.prot) << c.text;
    EXPECT_EQ(e->stat, c.stat) << c.text;
    EXPECT_EQ(e->virt, c.virt) << c.text;
    EXPECT_EQ(e->type.simplifyWhiteSpace().str(), c.type) << c.text;
    EXPECT_EQ(templateArgs(*e), c.params) << c.text;
  }
}

TEST_F(CScannerCompoundTest, AnonymousCompoundsAndNamespaces)
{
  auto root = parse("a.cpp", "struct { int x; } s;\n");
  std::vector<const Entry *> top = decls(*root);
  ASSERT_EQ(top.size(), 2u);
  const Entry *st = top[0];
  QCString anon = st->name;
  // The generated name starts with "@" and the rest is not fixed, so the test reads it from the
  // entry and builds the expected type of s from it, trailing blank included.
  ASSERT_TRUE(anon.at(0) == '@');
  EXPECT_EQ(std::string(top[1]->type.data()), std::string("struct ") + anon.data() + " ");
  ASSERT_NE(find(*st, "x"), nullptr);

  // a nameless compound closed without a declarator gets a member that keeps it reachable
  root = parse("a.cpp", "struct S { union { int a; float b; }; };\n");
  const Entry *s = find(*root, "S");
  ASSERT_NE(s, nullptr);
  // S holds the union itself and the generated variable; a and b are children of the union and do
  // not count here.
  ASSERT_EQ(s->children().size(), 2u);
  EXPECT_EQ(s->children()[1]->section, Entry::VARIABLE_SEC);
  EXPECT_EQ(s->children()[1]->name.at(0), '@');

  // all anonymous namespaces of one file share a name; the next file has another
  auto first = parse("a.cpp", "namespace { int x; }\nnamespace { int y; }\n");
  auto second = parse("b.cpp", "namespace { int z; }\n");
  QCString n1 = decls(*first)[0]->name, n2 = decls(*first)[1]->name;
  QCString n3 = decls(*second)[0]->name;
  EXPECT_EQ(n1, n2);
  // data() + 1 skips the "@", so the numbers are compared. The difference of exactly 1 holds
  // because b.cpp is parsed right after a.cpp: the two namespaces of a.cpp share one number, and
  // another parse with an anonymous compound put in between could break the check.
  EXPECT_EQ(atoi(n3.data() + 1), atoi(n1.data() + 1) + 1);
  // Names in an anonymous namespace have internal linkage, which the entry expresses as static.
  EXPECT_TRUE(find(*first, "x")->stat);

  // With this option the name is built from the file name without its directory: "dir/a.cpp" gives
  // "a.cpp" inside the braces.
  Config_getBool("EXTRACT_ANON_NSPACES") = true;
  root = parse("dir/a.cpp", "namespace { int x; }\n");
  EXPECT_NE(find(*root, "anonymous_namespace{a.cpp}"), nullptr);
}

TEST_F(CScannerCompoundTest, TypedefHidesStruct)
{
  // With the option on, the struct takes over the typedef's name, so neither "_S" nor a separate
  // typedef entry for S_t is left and the file level has one entry.
  Config_getBool("TYPEDEF_HIDES_STRUCT") = true;
  auto root = parse("a.c", "typedef struct _S { int a; } S_t;\n");
  std::vector<const Entry *> top = decls(*root);
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(std::string(top[0]->name.data()), "S_t");
}

TEST_F(CScannerCompoundTest, CliAccessAndProperties)
{
  // With CLI support on, "internal:" is an access section and gives x package protection;
  // AccessSectionsAndSpecifiers has the same construct without this setting, where it reads as a
  // bit-field.
  Config_getBool("CPP_CLI_SUPPORT") = true;
  const DumpCase cases[] = {
      {"a.cpp",
       "class A { property int X; void f(); property int Y { int get(); } void g(); internal: int "
       "x; };\n",
       "CLASS_SEC name='A' type='class' body=1 end=1\n"
       "  VARIABLE_SEC name='X' type='int' prot=Private body=1\n"
       "  FUNCTION_SEC name='f' type='void' args='()' prot=Private\n"
       "  VARIABLE_SEC name='Y' type='int' prot=Private spec=Gettable body=1\n"
       "  FUNCTION_SEC name='g' type='void' args='()' prot=Private\n"
       "  VARIABLE_SEC name='x' type='int' prot=Package body=1\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));
  auto root = parse(
      "a.cpp", "class A { property int X; void f(); property int Y { int get(); } void g(); };\n");
  // The word property must hold for one declaration: X ends at ";" and Y at its "}", and the
  // function after each has to be a Method again. A flag left set would turn f or g into a
  // property.
  EXPECT_EQ(find(*root, "X")->mtype, Property);
  EXPECT_EQ(find(*root, "f")->mtype, Method);
  EXPECT_EQ(find(*root, "Y")->mtype, Property);
  EXPECT_EQ(find(*root, "g")->mtype, Method);
}

TEST_F(CScannerCompoundTest, PropertiesAndEventsInCSharp)
{
  auto root = parse("a.cs", "class P {\n int X\n { get { return set; } private set; }\n event E Ev "
                            "{ add {} remove {} }\n}\n");
  EXPECT_EQ(find(*root, "X")->mtype, Property);
  EXPECT_EQ(find(*root, "Ev")->mtype, Event);
}

TEST_F(CScannerCompoundTest, MemberGroups)
{
  // The same markers are written once as line comments and once in documentation blocks. Two
  // members share a group when their mGrpId is equal, and -1 means no group, so c, which stands
  // after the end marker, must have -1.
  for (const char *text : {"class A {\n //@{\n int a;\n int b;\n //@}\n int c;\n};\n",
                           "class A {\n /** @{ */\n int a;\n int b;\n /** @} */\n int c;\n};\n"})
  {
    auto root = parse("a.cpp", text);
    const Entry *a = find(*root, "a"), *b = find(*root, "b"), *c = find(*root, "c");
    ASSERT_TRUE(a && b && c) << text;
    EXPECT_NE(a->mGrpId, -1) << text;
    EXPECT_EQ(a->mGrpId, b->mGrpId) << text;
    EXPECT_EQ(c->mGrpId, -1) << text;
  }
  // a "*" between the marker and the end of the comment makes it no group end
  auto root = parse("a.cpp", "class A {\n //@{\n int a;\n /* @} * */\n int b;\n};\n");
  // b stands after the text that looks like an end marker, so an equal id shows that the group
  // stayed open.
  EXPECT_EQ(find(*root, "a")->mGrpId, find(*root, "b")->mGrpId);
}

TEST_F(CScannerCompoundTest, ObjectiveCInterfaceBody)
{
  // In Objective-C the "}" ends the list of instance variables, not the class, which goes on to
  // "@end". y is tested by its parent because looking it up by name from the root would succeed in
  // both places.
  auto root = parse("a.m", "@interface A : B { int x; } - (void)f; @end\nint y;\n");
  const Entry *a = find(*root, "A");
  ASSERT_NE(a, nullptr);
  EXPECT_NE(find(*a, "x"), nullptr);
  // the declaration after "@end" is at file level again
  const Entry *y = find(*root, "y");
  ASSERT_NE(y, nullptr);
  EXPECT_NE(y->parent(), a);
}

TEST_F(CScannerCompoundTest, BodiesThatDoNotEnd)
{
  std::unique_ptr<Entry> root;
  std::string err =
      stderrOf([&] { root = parse("a.h", "int z;\nclass A {\n int x;\n void f();\n"); });
  EXPECT_NE(err.find("a.h:2: Warning: the file ends inside the body of A that begins here"),
            std::string::npos)
      << err;
  const Entry *a = find(*root, "A");
  ASSERT_NE(a, nullptr);
  EXPECT_NE(find(*a, "x"), nullptr);
  EXPECT_NE(find(*a, "f"), nullptr);

  // The code section is not closed, so the comment runs to the end of the file and takes "int x;
  // };" with it.
  err = stderrOf([&] { root = parse("a.h", "class A {\n /** \\code\n int x; };\n"); });
  EXPECT_NE(
      err.find(
          "Warning: File ended in the middle of a comment block! Perhaps a missing \\endcode?"),
      std::string::npos)
      << err;

  // the copy and the second reading end the comment at the same place
  err = stderrOf([&] { root = parse("a.h", "class A { void f() {} /**< ~~~\n*/ };\n"); });
  // The fence opened by "~~~" has no end, and f is still expected in the tree, with that text in
  // its documentation.
  const Entry *f = find(*root, "f");
  ASSERT_NE(f, nullptr);
  EXPECT_NE(f->doc.find("~~~"), -1);
  root = parse("a.h", "class A { void f() {} /**< <pre> */ </pre> */ int g; };\n");
  EXPECT_NE(find(*root, "g"), nullptr);

  // deep nesting: the members beyond the limit are not scanned, with one warning
  std::string deep;
  // 300 levels exceed the limit of 256 by 44, and x sits in the innermost one, beyond the limit.
  for (int i = 0; i < 300; i++)
    deep += "namespace n" + std::to_string(i) + " { ";
  deep += "int x;";
  for (int i = 0; i < 300; i++)
    deep += " }";
  deep += "\n";
  err = stderrOf([&] { root = parse("a.h", deep); });
  size_t at = err.find("is nested more than 256 levels deep; its members are not scanned");
  EXPECT_NE(at, std::string::npos) << err.substr(0, 300);
  // Searching on from at + 1 would find a second report. The levels below the first one that is
  // refused must not add one each.
  EXPECT_EQ(err.find("is nested more than", at + 1), std::string::npos);
}

TEST_F(CScannerCompoundTest, GroupBlocksAndAutoBrief)
{
  // after a group block, "@{" opens that group for the members that follow
  auto root = parse("a.h", "/** \\defgroup g Group */\n/** @{ */\nint a;\n/** @} */\nint b;\n");
  const Entry *a = find(*root, "a"), *b = find(*root, "b");
  ASSERT_TRUE(a && b);
  // Order matters: "@{" has no group name itself and takes the one from the \defgroup block right
  // before it. The empty groups of b show that "@}" closed the group again.
  ASSERT_EQ(a->groups.size(), 1u);
  EXPECT_EQ(std::string(a->groups[0].groupname.data()), "g");
  EXPECT_TRUE(b->groups.empty());

  Config_getBool("QT_AUTOBRIEF") = true;
  root = parse("a.h", "int x = 5; //!< The x. More.\nint y; ///< The y. More.\n");
  // The brief ends with the first sentence, so "More." is not part of it. For y, written with
  // "///<", nothing may remain in doc.
  EXPECT_EQ(std::string(find(*root, "x")->brief.data()), "The x.");
  EXPECT_TRUE(find(*root, "y")->doc.isEmpty());
}

TEST_F(CScannerCompoundTest, SpecialCommentsInAClassHead)
{
  // it documents the compound, or in Objective-C starts the body that has no brace
  auto root = parse("a.h", "class A : public B /** the A */ { int x; };\n");
  // The comment stands between the base list and the "{". If it were skipped its text would be
  // lost; if it ended the head, the body and x would be lost, so both are tested.
  ASSERT_NE(find(*root, "A"), nullptr);
  EXPECT_NE(find(*root, "A")->doc.find("the A"), -1);
  EXPECT_NE(find(*root, "x"), nullptr);
  root = parse("a.m", "@interface A : B\n/** doc of f */\n- (void)f;\n@end\nint y;\n");
  ASSERT_NE(find(*root, "A"), nullptr);
  const Entry *a = find(*root, "A");
  // The text may be stored as doc or as brief, so both are searched, in the children of A; found
  // on A itself it would not count.
  bool documented = false;
  for (const auto &c : a->children())
    documented = documented || c->doc.find("doc of f") != -1 || c->brief.find("doc of f") != -1;
  EXPECT_TRUE(documented) << dumpEntries(*a, 0);
  ASSERT_NE(find(*root, "y"), nullptr);
  EXPECT_NE(find(*root, "y")->parent(), a);
}

TEST_F(CScannerCompoundTest, AnchorsOfACommentAfterABody)
{
  // the entry that reads the declarators after a body does not own the anchors its comment
  // makes; the section dictionary does (the sanitizers see a second free otherwise)
  for (const char *text : {"struct S { int a; } /** \\anchor an1 */ s;\n",
                           "struct S { int a; } /** \\anchor an2 */;\n"})
  {
    // root is destroyed at the end of each pass, and that is when an anchor owned by two sides
    // would be freed again, so the parse and the release are the real test. The two texts differ
    // in whether a declarator follows the comment.
    auto root = parse("a.c", text);
    EXPECT_NE(find(*root, "S"), nullptr) << text;
  }
}

TEST_F(CScannerCompoundTest, PhpOpeningTagIsNoTemplateArgument)
{
  // The opening tag starts with "<"; read as the start of an argument list, it would take class A
  // with it.
  auto root = parse("a.php", "<?php\nclass A { function f() {} }\n");
  EXPECT_NE(find(*root, "A"), nullptr);
}

TEST_F(CScannerCompoundTest, PhpTraitsAreClasses)
{
  const DumpCase cases[] = {
      // a method first, then a class that takes the trait in: the use declares nothing
      {"a.php",
       "<?php\nnamespace N;\ntrait T {\n  /** Says hi. */\n  public function hi(): string { return "
       "'hi'; }\n}\n"
       "/** C. */\nclass C { use T; }\n",
       "NAMESPACE_SEC name='N' type='namespace' line=2 body=2\n"
       "  CLASS_SEC name='N::T' type='trait' line=3 body=3 end=6\n"
       "    FUNCTION_SEC name='hi' type='string' args='()' line=5 body=5 end=5 doc(a.php:4)='Says "
       "hi.'\n"
       "  CLASS_SEC name='N::C' type='class' line=8 body=8 end=8 doc(a.php:7)='C.'\n"},
      // a property first; the class after it is still read
      {"a.php",
       "<?php\ntrait T {\n  private $depth = 0;\n  function f() {}\n}\nclass C {\n  use T, U {\n   "
       " T::f insteadof U;\n    U::f as g;\n  }\n  public $x;\n}\n",
       "CLASS_SEC name='T' type='trait' line=2 body=2 end=5\n"
       "  VARIABLE_SEC name='$depth' prot=Private line=3 body=3\n"
       "  FUNCTION_SEC name='f' args='()' line=4 body=4 end=4\n"
       "CLASS_SEC name='C' type='class' line=6 body=6 end=12\n"
       "  VARIABLE_SEC name='$x' line=11 body=11\n"},
      // outside PHP the word is a name
      {"a.cpp", "int trait;\n", "VARIABLE_SEC name='trait' type='int' body=1\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));
}

TEST_F(CScannerCompoundTest, DocCommentsInBodiesDeclareNothingOutside)
{
  const DumpCase cases[] = {
      // a local variable's type in a method body: the method is kept as it is
      {"a.php",
       "<?php\nclass G {\n  /** Formats. */\n  public function format(array $r) { /** @var mixed[] "
       "$c */ $c = $r; return ''; }\n"
       "  function g() {}\n}\n",
       "CLASS_SEC name='G' type='class' line=2 body=2 end=6\n"
       "  FUNCTION_SEC name='format' args='(array $r)' line=4 body=4 end=4 "
       "doc(a.php:3)='Formats.'\n"
       "  FUNCTION_SEC name='g' args='()' line=5 body=5 end=5\n"},
      // text before the declaring command stays with the body's owner
      {"a.php", "<?php\nfunction f() {\n  /** Kept. @var int $n not kept */\n  $n = 1;\n}\n",
       "FUNCTION_SEC name='f' args='()' line=2 body=2 end=5\n"},
      {"a.cpp", "/** F. */\nvoid f() { /** \\var int x */ int x; /** \\fn void g() */ }\nint y;\n",
       "FUNCTION_SEC name='f' type='void' args='()' line=2 body=2 end=2 doc(a.cpp:1)='F.'\n"
       "VARIABLE_SEC name='y' type='int' line=3 body=3\n"},
      {"a.cpp", "void f() { /** \\class Local */ /** \\file other.h */ /** \\defgroup g G */ }\n",
       "FUNCTION_SEC name='f' type='void' args='()' body=1 end=1\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));

  auto root =
      parse("a.php", "<?php\nfunction f() {\n  /** Kept. @var int $n not kept */\n  $n = 1;\n}\n");
  const Entry *f = find(*root, "f");
  ASSERT_NE(f, nullptr);
  // The dump for this text does not print inbodyDocs, so the tree is parsed again to look at the
  // field. The text is cut where "@var" begins.
  EXPECT_EQ(f->inbodyDocs.stripWhiteSpace(), "Kept.");
}

// In "new D<A, B>(x, 2)" and "Run<A, B>(a, b)" a comma read as the end of a declarator would
// create extra entries in front of Next. An array default written over two lines is joined, giving
// "{1, 2}", and a brace in a string or character literal does not count when the end of the
// default is looked for.
TEST_F(CScannerCompoundTest, ExpressionBodiesConstraintsAndAnnotationDefaults)
{
  // the declaration after each snippet keeps its own text
  const struct
  {
    const char *fileName, *text, *outline;
  } cases[] = {
      // "=>" is an arrow: the "," of a generic in the body ends nothing
      {"a.cs",
       "class K {\n  /// <summary>Makes a pair.</summary>\n  public C Make<A, B>(int x) =>\n"
       "      new D<A, B>(x, 2);\n  public Action<int, int> Clear => (a, b) => Run<A, B>(a, b);\n"
       "  int Next;\n}\n",
       "CLASS_SEC K\n"
       "  FUNCTION_SEC C Make<A, B>(int x)\n"
       "  VARIABLE_SEC Action<int, int> Clear property [Gettable]\n"
       "  VARIABLE_SEC int Next\n"},
      // the constraints of a method end where its expression body begins
      {"a.cs",
       "class W {\n  public static T F<T>(T x) where T : struct\n      => G(new H<T>(x));\n"
       "  public U E<U>() where U : class, new() => new U();\n  int Next;\n}\n",
       "CLASS_SEC W\n"
       "  FUNCTION_SEC static T F<T>(T x)\n"
       "  FUNCTION_SEC U E<U>()\n"
       "  VARIABLE_SEC int Next\n"},
      // an annotation element's array default is its value, as written
      {"A.java",
       "public @interface A {\n  String[] alternate() default {};\n"
       "  int[] codes() default {1,\n    2};\n  B[] bs() default {@B(\"}\"), @B(v = {'{'})};\n"
       "  int one() default 5;\n  String next();\n}\n",
       "CLASS_SEC A [Interface]\n"
       "  FUNCTION_SEC String [] alternate() default {}\n"
       "  FUNCTION_SEC int [] codes() default {1, 2}\n"
       "  FUNCTION_SEC B [] bs() default {@B(\"}\"), @B(v = {'{'})}\n"
       "  FUNCTION_SEC int one() default 5\n"
       "  FUNCTION_SEC String next()\n"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(outline(*parse(c.fileName, c.text)), c.outline) << c.fileName << ": " << c.text;

  // the constraints are the where clause's alone
  auto root = parse("a.cs", "class W {\n  public static T F<T>(T x) where T : struct\n"
                            "      => G(new H<T>(x));\n}\n");
  const Entry *f = find(*root, "F<T>");
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->typeConstr);
  // A size of 1 shows that nothing of "=> G(new H<T>(x))" was added as a further constraint.
  ASSERT_EQ(f->typeConstr->size(), 1u);
  EXPECT_EQ(std::string((*f->typeConstr)[0]->name.data()), "T");
  EXPECT_EQ(std::string((*f->typeConstr)[0]->type.data()), "struct");
  // the documentation stays with the member whose body holds the generic
  root = parse("a.cs", "class K {\n  /// <summary>Makes a pair.</summary>\n"
                       "  public C Make<A, B>(int x) =>\n      new D<A, B>(x, 2);\n}\n");
  const Entry *make = find(*root, "Make<A, B>");
  ASSERT_NE(make, nullptr);
  EXPECT_NE(make->brief.find("Makes a pair."), -1) << make->brief.data();
}

TEST_F(CScannerCompoundTest, JavaAndCSharpMemberNamesAccessAndLines)
{
  // one line per entry: name, type, protection and the line it is declared on
  auto dump = [](const Entry &root)
  {
    // Unlike outline(), this shows protection as its number and the start line, so it serves the
    // defaults and positions that an outline hides. Compound types are printed too, which is how
    // enum, interface and struct appear.
    auto line = [](const Entry &e, int depth)
    {
      return std::string(2 * depth, ' ') + e.name.str() + " | " +
             e.type.simplifyWhiteSpace().str() + " | " + std::to_string(e.protection) + " | " +
             std::to_string(e.startLine);
    };
    std::string got;
    for (const auto &e : root.children())
      if (!(e->section & Entry::FILE_MASK)) got += line(*e, 0) + "\n" + dumpEntryTree(*e, line, 1);
    return got;
  };
  // The expected strings are put together at run time from these numbers, which is why the table
  // holds a std::string there.
  const std::string pub = std::to_string(Public), prot = std::to_string(Protected),
                    pkg = std::to_string(Package), priv = std::to_string(Private);
  const struct
  {
    const char *fileName, *text;
    std::string expected;
  } cases[] = {
      // an annotation with arguments before a constant is passed over, whatever its
      // arguments; the members after the constants are package-private unless marked
      {"Feat.java",
       "public enum Feat {\n  /** First. */\n  @SuppressWarnings(\"deprecation\") FIRST(false),\n"
       "  /** Second. */\n  @A.B(value = {\"a\", \")\"})\n  SECOND(true),\n"
       "  @Deprecated THIRD(true);\n  int hidden;\n  public int shown;\n"
       "  protected int kin;\n  Feat(boolean d) { }\n}\n",
       "Feat | enum | " + pub + " | 1\n  FIRST |  | " + pub + " | 3\n  SECOND |  | " + pub +
           " | 6\n  THIRD |  | " + pub + " | 7\n  hidden | int | " + pkg + " | 8\n  shown | int | " +
           pub + " | 9\n  kin | int | " + prot + " | 10\n  Feat |  | " + priv + " | 11\n"},
      // a constant is on the line of its name, not where its arguments end
      {"E.java", "enum E {\n  A(\"x\",\n    1),\n  B,\n  C(new int[] {\n    '\"', 2\n  });\n  int f;\n}\n",
       "E | enum | " + pkg + " | 1\n  A |  | " + pub + " | 2\n  B |  | " + pub + " | 4\n  C |  | " +
           pub + " | 5\n  f | int | " + pkg + " | 8\n"},
      // an interface's members stay public
      {"I.java", "interface I {\n  int X = 1;\n}\n",
       "I | interface | " + pkg + " | 1\n  X | int | " + pub + " | 2\n"},
      // a C# struct's members are private unless marked, as a class's; an interface's public
      {"a.cs",
       "struct S {\n  int x;\n  public int y;\n}\nclass K {\n  int z;\n}\n"
       "interface J {\n  void f();\n}\n",
       "S | struct | " + pub + " | 1\n  x | int | " + priv + " | 2\n  y | int | " + pub +
           " | 3\nK | class | " + pub + " | 5\n  z | int | " + priv + " | 6\nJ | interface | " +
           pub + " | 8\n  f | void | " + pub + " | 9\n"},
      // an explicit interface implementation is named with its interface
      {"b.cs",
       "class R {\n  int System.IComparable.CompareTo(object other) { return 0; }\n"
       "  IEnumerator<T> IEnumerable<T>.GetEnumerator() { return null; }\n"
       "  int IList<int>.Count { get; }\n  string IFoo.Name => \"x\";\n}\n",
       "R | class | " + pub + " | 1\n  System.IComparable.CompareTo | int | " + priv +
           " | 2\n  IEnumerable<T>.GetEnumerator | IEnumerator<T> | " + priv +
           " | 3\n  IList<int>.Count | int | " + priv + " | 4\n  IFoo.Name | string | " + priv +
           " | 5\n"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(dump(*parse(c.fileName, c.text)), c.expected) << c.fileName << ": " << c.text;

  // the variance of a type parameter is part of its declaration, not of the type's name
  auto root = parse("c.cs", "interface IAct<in TRequest, out TResult> {}\n"
                            "interface IBox<T> {}\n");
  const Entry *act = firstCompound(*root);
  ASSERT_NE(act, nullptr);
  // Blanks are made uniform first, since the point is that "in" and "out" are missing from the
  // name. They are kept in the argument list, which the next check reads.
  EXPECT_EQ(removeRedundantWhiteSpace(act->name).str(), "IAct< TRequest, TResult >");
  EXPECT_EQ(templateArgs(*act), "<in TRequest,out TResult>");
  std::vector<const Entry *> types = decls(*root);
  ASSERT_EQ(types.size(), 2u);
  EXPECT_EQ(removeRedundantWhiteSpace(types[1]->name).str(), "IBox< T >");
}

// In the first row the namespace has body=1, the line of its name, and line=2, where the brace
// stands. An attribute with nested parentheses has to be passed over up to the matching ")", or
// its inner words could turn into names. In the enum it stands between FLAG_NONE and "= 0", and
// neither the attribute nor the value may become an enumerator.
TEST_F(CScannerCompoundTest, MacrosAndAttributesBetweenANameAndWhatFollows)
{
  // a macro call or a word between a namespace's name and its brace, and a compiler's
  // attribute after a typedef name, a compound's name or an enumerator, declare nothing; the
  // declaration after each keeps its own place and text
  const DumpCase cases[] = {
      {"a.cpp",
       "namespace std _GLIBCXX_VISIBILITY(default)\n{\n/** Finds. */ int find(int x);\n}\n"
       "/** After. */ int after;\n",
       "NAMESPACE_SEC name='std' type='namespace' line=2 body=1 end=4\n"
       "  FUNCTION_SEC name='find' type='int' args='(int x)' line=3 doc(a.cpp:3)='Finds.'\n"
       "VARIABLE_SEC name='after' type='int' line=5 body=5 doc(a.cpp:5)='After.'\n"},
      {"a.cpp", "namespace n ABI_TAG {\n/** G. */ int g();\n}\n/** After. */ int after;\n",
       "NAMESPACE_SEC name='n' type='namespace' body=1 end=3\n"
       "  FUNCTION_SEC name='g' type='int' args='()' line=2 doc(a.cpp:2)='G.'\n"
       "VARIABLE_SEC name='after' type='int' line=4 body=4 doc(a.cpp:4)='After.'\n"},
      {"a.cpp",
       "inline namespace __cxx11 __attribute__((__abi_tag__ (\"cxx11\"))) {\n/** G. */ int g();\n}\n"
       "/** After. */ int after;\n",
       "NAMESPACE_SEC name='__cxx11' type='namespace' spec=Inline body=1 end=3\n"
       "  FUNCTION_SEC name='g' type='int' args='()' line=2 doc(a.cpp:2)='G.'\n"
       "VARIABLE_SEC name='after' type='int' line=4 body=4 doc(a.cpp:4)='After.'\n"},
      {"a.h", "typedef struct _Old Old __attribute__((deprecated));\n/** After. */ int after;\n",
       "VARIABLE_SEC name='Old' type='typedef struct _Old' body=1\n"
       "VARIABLE_SEC name='after' type='int' line=2 body=2 doc(a.h:2)='After.'\n"},
      {"a.h", "struct S __attribute__((packed)) { int x; };\n/** After. */ int after;\n",
       "CLASS_SEC name='S' type='struct' spec=Struct body=1 end=1\n"
       "  VARIABLE_SEC name='x' type='int' body=1\n"
       "VARIABLE_SEC name='after' type='int' line=2 body=2 doc(a.h:2)='After.'\n"},
      {"a.h",
       "typedef enum { FLAG_NONE __attribute__((deprecated)) = 0, FLAG_ONE = 1 } Flags;\n"
       "/** After. */ int after;\n",
       "ENUM_SEC name='Flags' type='enum' body=1 end=1\n"
       "  VARIABLE_SEC name='FLAG_NONE' type='@' body=1\n"
       "  VARIABLE_SEC name='FLAG_ONE' type='@' body=1\n"
       "VARIABLE_SEC name='after' type='int' line=2 body=2 doc(a.h:2)='After.'\n"
       "VARIABLE_SEC name='FLAG_NONE' type='@' body=1\n"
       "VARIABLE_SEC name='FLAG_ONE' type='@' body=1\n"},
      {"a.cpp",
       "struct D : B {\n  using B::operator=;\n  using B::operator();\n  /** After. */ int after;\n};\n",
       "CLASS_SEC name='D' args='B' spec=Struct body=1 end=5\n"
       "  USINGDECL_SEC name='B::operator=' line=2\n"
       "  USINGDECL_SEC name='B::operator()' line=3\n"
       "  VARIABLE_SEC name='after' type='int' line=4 body=4 doc(a.cpp:4)='After.'\n"},
      // a function returning a compound is still one
      {"a.cpp", "struct S { int x; } make(int a);\n/** After. */ int after;\n",
       "CLASS_SEC name='S' type='struct' spec=Struct body=1 end=1\n"
       "  VARIABLE_SEC name='x' type='int' body=1\n"
       "FUNCTION_SEC name='make' type='struct S' args='(int a)' end=1\n"
       "VARIABLE_SEC name='after' type='int' line=2 body=2 doc(a.cpp:2)='After.'\n"},
  };
  // "operator=" is followed by ";" and "operator()" holds brackets, so both must be read as names,
  // not as an assignment or a parameter list. make has a "(" after its name where a variable would
  // have "," or ";", which makes it a function with the type 'struct S'.
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));
}
