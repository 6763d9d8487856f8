// Constructs of D and JavaScript that the other C-family languages do not have: each one
// costs only itself, and the declaration after it is still found.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "cscannerfixture.h"
#include "nestcomments.h"

class CScannerScriptTest : public CScannerTest
{
};

TEST_F(CScannerScriptTest, DConstructsCostOnlyThemselves)
{
  const DumpCase cases[] = {
      // "=" inside a constraint opens no initializer; a template block is a scope of its own
      {"a.d",
       "template map(fun...) if (fun.length >= 1)\n{\n  auto map(Range)(Range r) { return r; }\n}\n"
       "int after(int x) { return x; }\n",
       "NAMESPACE_SEC name='map' type='namespace' args='if(fun.length >=1)' line=2 body=1 end=4\n"
       "  FUNCTION_SEC name='map' type='auto' args='(Range r)' line=3 body=3 end=3\n"
       "FUNCTION_SEC name='after' type='int' args='(int x)' line=5 body=5 end=5\n"},
      // the "," of the run-time parameters ends nothing
      {"a.d",
       "auto find(alias pred = \"a == b\", R, E)(R haystack, E needle) if (isInputRange!R) "
       "{ return haystack; }\nint after(int x) { return x; }\n",
       "FUNCTION_SEC name='find' type='auto' args='(R haystack, E needle) if(isInputRange!R)' "
       "body=1 end=1\n"
       "FUNCTION_SEC name='after' type='int' args='(int x)' line=2 body=2 end=2\n"},
      {"a.d", "int f(int x) in (x > 0) out (r; r > 0) { return x; }\nint after;\n",
       "FUNCTION_SEC name='f' type='int' args='(int x) in(x > 0) out(r;r > 0)' body=1 end=1\n"
       "VARIABLE_SEC name='after' type='int' line=2 body=2\n"},
      // contract blocks before the body
      {"a.d", "int f(int x)\nin { assert(x > 0); }\nout (r) { assert(r); }\ndo { return x; }\nint after;\n",
       "FUNCTION_SEC name='f' type='int' args='(int x)' body=1 end=4\n"
       "VARIABLE_SEC name='after' type='int' line=5 body=5\n"},
      // conditions, static asserts, mixins and attribute groups declare nothing; the blocks'
      // declarations are read, and a type built from a template instance or a type constructor
      // is one word
      {"a.d",
       "static assert(is(int), \"no (\");\nstatic if (is(T)) { int a; } else { int b; }\n"
       "version (Posix) { int c; }\nmixin(\"int x;\");\npackage(std) int d; debug { int e; }\n"
       "Tuple!(size_t, E[]) g(R r);\ntypeof(x) h();\n",
       "VARIABLE_SEC name='a' type='int' line=2 body=2\n"
       "VARIABLE_SEC name='b' type='int' line=2 body=2\n"
       "VARIABLE_SEC name='c' type='int' line=3 body=3\n"
       "VARIABLE_SEC name='d' type='int' line=5 body=5\n"
       "VARIABLE_SEC name='e' type='int' line=5 body=5\n"
       "FUNCTION_SEC name='g' type='Tuple!(size_t, E[])' args='(R r)' line=6\n"
       "FUNCTION_SEC name='h' type='typeof(x)' args='()' line=7\n"},
      // attribute labels and blocks, and manifest constants
      {"a.d",
       "@safe /* pure */ nothrow:\nexport\n{\n  void g(int p) { }\n}\nenum n = \"x\";\n"
       "int after;\n",
       "FUNCTION_SEC name='g' type='void' args='(int p)' line=4 body=4 end=4\n"
       "VARIABLE_SEC name='n' type='enum' line=6 body=6\n"
       "VARIABLE_SEC name='after' type='int' line=7 body=7\n"},
      // one template parameter in parentheses names no declarator
      // the two lists may stand apart
      {"a.d", "void put(alias P, T)\n  (ref T v) { }\nint after;\n",
       "FUNCTION_SEC name='put' type='void' args='(ref T v)' body=1 end=2\n"
       "VARIABLE_SEC name='after' type='int' line=3 body=3\n"},
      {"a.d", "auto takeNone(R)()\nif (isInputRange!R)\n{\n}\nint after;\n",
       "FUNCTION_SEC name='takeNone' type='auto' args='() if(isInputRange!R)' body=1 end=4\n"
       "VARIABLE_SEC name='after' type='int' line=5 body=5\n"},
      // a template function's run-time parameters are its parameters, defaults and all
      {"a.d",
       "bool validateEmail(R)(ref R error_sink, string str, size_t max_length = 64)\n"
       "    if (isOutputRange!(R, char))\n{ return true; }\nint after;\n",
       "FUNCTION_SEC name='validateEmail' type='bool' args='(ref R error_sink, string str, size_t "
       "max_length=64) if(isOutputRange!(R, char))' body=1 end=3\n"
       "VARIABLE_SEC name='after' type='int' line=4 body=4\n"},
      // attributes, with or without arguments, stay with the type as written and name nothing
      {"a.d",
       "struct S {\n  @errorBefore(WireVersion.v34) Nullable!Collation collation;\n"
       "  @embedNullable Nullable!int bits;\n}\nint after;\n",
       "CLASS_SEC name='S' type='struct' spec=Struct body=1 end=4\n"
       "  VARIABLE_SEC name='collation' type='@errorBefore(WireVersion.v34) Nullable!Collation' "
       "line=2 body=2\n"
       "  VARIABLE_SEC name='bits' type='@embedNullable Nullable!int' line=3 body=3\n"
       "VARIABLE_SEC name='after' type='int' line=5 body=5\n"},
      {"a.d", "class C { @auth(Role.peer,\n  \"x)\") int b() { return 2; } }\nint after;\n",
       "CLASS_SEC name='C' type='class' body=1 end=2\n"
       "  FUNCTION_SEC name='b' type='@auth(Role.peer, \"x)\") int' args='()' spec=Inline line=2 "
       "body=2 end=2\n"
       "VARIABLE_SEC name='after' type='int' line=3 body=3\n"},
      {"a.d", "@safe nothrow void f(int a) { }\nnothrow @nogc int g();\nint after;\n",
       "FUNCTION_SEC name='f' type='@safe nothrow void' args='(int a)' body=1 end=1\n"
       "FUNCTION_SEC name='g' type='nothrow @nogc int' args='()' line=2\n"
       "VARIABLE_SEC name='after' type='int' line=3 body=3\n"},
      // an attribute's label and block hold declarations as any others
      {"a.d", "@trusted:\n@serialize(\"k\") { int a; }\n@nogc @live { int b; }\nint after;\n",
       "VARIABLE_SEC name='a' type='int' line=2 body=2\n"
       "VARIABLE_SEC name='b' type='int' line=3 body=3\n"
       "VARIABLE_SEC name='after' type='int' line=4 body=4\n"},
      // "@property" marks its own declaration and nothing after it
      {"a.d",
       "struct A { @property string key() const { return k; } }\nstruct B { int value; }\n"
       "@property int p() { return 1; }\nalias DefaultSerializerT = int;\n",
       "CLASS_SEC name='A' type='struct' spec=Struct body=1 end=1\n"
       "  FUNCTION_SEC name='key' type='@property string' args='() const' spec=Inline body=1 "
       "end=1\n"
       "CLASS_SEC name='B' type='struct' spec=Struct line=2 body=2 end=2\n"
       "  VARIABLE_SEC name='value' type='int' line=2 body=2\n"
       "FUNCTION_SEC name='p' type='@property int' args='()' line=3 body=3 end=3\n"
       "VARIABLE_SEC name='DefaultSerializerT' type='alias' line=4 body=4\n"},
      // templated aggregates keep their members and bases
      {"a.d", "struct S(T) { T value; }\nint after;\n",
       "CLASS_SEC name='S' type='struct' spec=Struct body=1 end=1\n"
       "  VARIABLE_SEC name='value' type='T' body=1\n"
       "VARIABLE_SEC name='after' type='int' line=2 body=2\n"},
      {"a.d", "class C(R) : I!int, J!(R, string) { int front(); }\nint after;\n",
       "CLASS_SEC name='C' args='I< int >, J< R, string >' body=1 end=1\n"
       "  FUNCTION_SEC name='front' type='int' args='()'\n"
       "VARIABLE_SEC name='after' type='int' line=2 body=2\n"},
      {"a.d", "interface I(E) if (is(E : int)) { E front(); }\nint after;\n",
       "CLASS_SEC name='I' type='interface' spec=Interface body=1 end=1\n"
       "  FUNCTION_SEC name='front' type='E' args='()'\n"
       "VARIABLE_SEC name='after' type='int' line=2 body=2\n"},
      {"a.d", "class C(R) : Base if (isX!R) { void run(); }\nint after;\n",
       "CLASS_SEC name='C' args='Base' body=1 end=1\n"
       "  FUNCTION_SEC name='run' type='void' args='()'\n"
       "VARIABLE_SEC name='after' type='int' line=2 body=2\n"},
      // unittest blocks, after their attributes, declare nothing; a wysiwyg string's brace
      // and quote open nothing
      {"a.d",
       "/// An example.\n@safe pure unittest\n{\n  assert(x == 1);\n  foreach (x; y) { }\n"
       "  struct Local { int y; }\n  /// inside\n}\nunittest { auto s = `}\"`; }\nint after;\n",
       "VARIABLE_SEC name='after' type='int' line=10 body=10\n"},
      {"a.d", "struct S { invariant { assert(x); } invariant() { } int x; }\nint after;\n",
       "CLASS_SEC name='S' type='struct' spec=Struct body=1 end=1\n"
       "  VARIABLE_SEC name='x' type='int' body=1\n"
       "VARIABLE_SEC name='after' type='int' line=2 body=2\n"},
      // nesting comments are comments, "/++" documents
      {"a.d", "/+ a /+ nested +/ \"quote +/\nint after;\n",
       "VARIABLE_SEC name='after' type='int' line=2 body=2\n"},
      {"a.d", "/++ Documented. +/\nint after;\n",
       "VARIABLE_SEC name='after' type='int' line=2 body=2 doc(a.d:1)='Documented.'\n"},
      {"a.d", "/++\n + Documented.\n + More.\n +/\nint after;\n",
       "VARIABLE_SEC name='after' type='int' line=5 body=5 doc(a.d:2)='Documented.'\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));

  // the aggregates' parameter lists are their template parameter lists
  auto root = parse("a.d", "struct S(T, alias pred = \"a < b\") { }\nclass C(R) : I!int { }\n");
  const Entry *s = find(*root, "S");
  ASSERT_TRUE(s && s->tArgLists && s->tArgLists->size() == 1);
  const ArgumentList &sl = *s->tArgLists->front();
  ASSERT_EQ(sl.size(), 2u);
  EXPECT_EQ(sl.at(0)->type, "T");
  EXPECT_EQ(sl.at(1)->type, "alias");
  EXPECT_EQ(sl.at(1)->name, "pred");
  EXPECT_EQ(sl.at(1)->defval, "\"a < b\"");
  const Entry *c = find(*root, "C");
  ASSERT_TRUE(c && c->tArgLists && c->tArgLists->size() == 1);
  ASSERT_EQ(c->extends.size(), 1u);
  EXPECT_EQ(c->extends.front().name, "I<int>");

  // a template function's first list is its template parameter list
  root = parse("a.d", "bool validateEmail(R)(ref R error_sink, string str, size_t max_length = 64)"
                      " { return true; }\n");
  const Entry *v = find(*root, "validateEmail");
  ASSERT_TRUE(v && v->tArgLists && v->tArgLists->size() == 1);
  ASSERT_EQ(v->tArgLists->front()->size(), 1u);
  EXPECT_EQ(v->tArgLists->front()->at(0)->type, "R");
  ASSERT_EQ(v->argList->size(), 3u);
  EXPECT_EQ(v->argList->at(0)->type, "ref R");
  EXPECT_EQ(v->argList->at(0)->name, "error_sink");
  EXPECT_EQ(v->argList->at(2)->name, "max_length");
  EXPECT_EQ(v->argList->at(2)->defval, "64");

  // nothing after a "@property" is taken for a property
  root = parse("a.d", "struct A { @property string key() const { return k; } }\n"
                      "struct B { int value; }\n@property int p();\nalias T = int;\n");
  for (const char *name : {"key", "value", "p", "T"})
  {
    const Entry *e = find(*root, name);
    ASSERT_NE(e, nullptr) << name;
    EXPECT_NE(e->mtype, Property) << name;
  }

  // a comment inside a skipped unittest documents nothing outside it
  root = parse("a.d", "void f() { }\nunittest\n{\n  /// inside\n  int x;\n}\n");
  const Entry *f = find(*root, "f");
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->inbodyDocs.isEmpty()) << f->inbodyDocs.data();
  EXPECT_EQ(f->endBodyLine, 1);
}

TEST_F(CScannerScriptTest, JavaScriptStringsAndRegularExpressions)
{
  const char *next = "FUNCTION_SEC name='f' type='function' args='(a, b)' line=2 body=2 end=2\n";
  const struct
  {
    const char *text;
    const char *first; // the dump of the first line
  } cases[] = {
      // quotes inside a regular expression literal
      {"function esc(s) { return s.replace(/[\"']/g, ''); }\n",
       "FUNCTION_SEC name='esc' type='function' args='(s)' body=1 end=1\n"},
      // a brace inside one
      {"function g(s) { return /[{]/.test(s); }\n",
       "FUNCTION_SEC name='g' type='function' args='(s)' body=1 end=1\n"},
      // a slash after an operand divides
      {"function g(a, b) { return a / b + \"x/y\"; }\n",
       "FUNCTION_SEC name='g' type='function' args='(a, b)' body=1 end=1\n"},
      // single-quoted keys and a double quote between single quotes
      {"var map = { '&#39;': \"'\", '\"': '&quot;' };\n",
       "VARIABLE_SEC name='map' type='var' body=1\n"},
      {"var x = call('it\"s', /\"/);\n", "VARIABLE_SEC name='x' type='var' body=1\n"},
      // a template string's brace opens nothing
      {"function g() { return `}`; }\n",
       "FUNCTION_SEC name='g' type='function' args='()' body=1 end=1\n"},
  };
  for (const auto &c : cases)
  {
    std::string text = std::string(c.text) + "function f(a, b) {}\n";
    EXPECT_EQ(declDump(*parse("a.js", text)), std::string(c.first) + next) << c.text;
  }
  // a string left open ends at its line
  EXPECT_EQ(declDump(*parse("a.js", "function g() { var s = \"abc\n}\nfunction f(a, b) {}\n")),
            "FUNCTION_SEC name='g' type='function' args='()' body=1 end=2\n"
            "FUNCTION_SEC name='f' type='function' args='(a, b)' line=3 body=3 end=3\n");
  // elsewhere a slash and a character literal stay what they were
  EXPECT_EQ(declDump(*parse("a.cpp", "void g() { int a = 4 / 2; char c = '/'; }\nint after;\n")),
            "FUNCTION_SEC name='g' type='void' args='()' body=1 end=1\n"
            "VARIABLE_SEC name='after' type='int' line=2 body=2\n");
}

TEST_F(CScannerScriptTest, JavaScriptStatementsDeclareOnlyWhatTheyDeclare)
{
  const char *next = "FUNCTION_SEC name='after' type='function' args='(a)' line=%d body=%d end=%d\n";
  const struct
  {
    const char *text;
    const char *first; // the dump of what comes before the function after it
  } cases[] = {
      // a line break before a declaration or a doc comment ends a statement without ";"
      {"var x = 1\n\n/** Logs. */\nfunction logerror(err) { }\n",
       "VARIABLE_SEC name='x' type='var' body=1\n"
       "FUNCTION_SEC name='logerror' type='function' args='(err)' line=4 body=4 end=4 "
       "doc(a.js:3)='Logs.'\n"},
      {"var x = 1\nvar y = 2\nlet z = y\n\n", "VARIABLE_SEC name='x' type='var' body=1\n"
                                             "VARIABLE_SEC name='y' type='var' line=2 body=2\n"
                                             "VARIABLE_SEC name='z' type='let' line=3 body=3\n"},
      // elsewhere the statement goes on over its lines
      {"var s = a\n  ? [1,\n  function () {}] : 2;\n", "VARIABLE_SEC name='s' type='var' body=1\n"},
      // destructuring and calls declare nothing
      {"const { Buffer } = require('node:buffer');\nconst [a, b] = pair\n",
       ""},
      {"methods.forEach(function (method) {\n  app[method] = function (path) { return this; };\n});\n",
       ""},
      {"setup(1)\n", ""},
      // "=>" is an arrow, not a bracket: the statement ends at its line break
      {"/** Adds. */ const add = (a, b) => {\n  return a + b;\n}\n"
       "/** Subtracts. */ function sub(a, b) { return a - b; }\n"
       "/** Negates. */ const neg = (a) => -a;\n",
       "VARIABLE_SEC name='add' type='const' body=1 doc(a.js:1)='Adds.'\n"
       "FUNCTION_SEC name='sub' type='function' args='(a, b)' line=4 body=4 end=4 "
       "doc(a.js:4)='Subtracts.'\n"
       "VARIABLE_SEC name='neg' type='const' line=5 body=5 doc(a.js:5)='Negates.'\n"},
      {"const add = (a, b) => { return a + b; }\n", "VARIABLE_SEC name='add' type='const' body=1\n"},
      // assignments and expressions without a declaring word declare nothing, unless documented
      {"axios.Axios = Axios;\nmodule.exports = chunk;\na = b, c = d;\n"
       "isFetchSupported && ((res) => { return res; })();\n",
       ""},
      {"/** Bars. */\nFoo.prototype.bar = 1;\nFoo.prototype.baz = function () {};\n",
       "VARIABLE_SEC name='bar' type='Foo prototype' line=2 body=2 doc(a.js:1)='Bars.'\n"},
      // an import declares nothing; "export" marks the declaration after it
      {"import isFunction from './x.js';\nimport { a, b as c } from \"./y.js\";\n"
       "import * as ns from './z.js';\nimport './side.js';\nimport y from 'y'\n",
       ""},
      {"/** Has. */\nexport default function has(o, k) { return true; }\nexport function f() {}\n"
       "export const c = 1;\nexport class K {}\nexport { a, c };\nexport * from './w.js';\n"
       "export default { a: 1 };\nexport default Axios;\nexport default (config) => {\n  return config;\n}\n",
       "FUNCTION_SEC name='has' type='function' args='(o, k)' line=2 body=2 end=2 "
       "doc(a.js:1)='Has.'\n"
       "FUNCTION_SEC name='f' type='function' args='()' line=3 body=3 end=3\n"
       "VARIABLE_SEC name='c' type='const' line=4 body=4\n"
       "CLASS_SEC name='K' type='class' line=5 body=5 end=5\n"},
  };
  for (const auto &c : cases)
  {
    std::string text = c.text;
    int line = 1 + (int)std::count(text.begin(), text.end(), '\n');
    char after[200];
    snprintf(after, sizeof(after), next, line, line, line);
    text += "function after(a) {}\n";
    EXPECT_EQ(declDump(*parse("a.js", text)), std::string(c.first) + after) << c.text;
  }
  // a function's own parameters and a class's methods stay declarations
  EXPECT_EQ(declDump(*parse("a.js", "function f(a) { g(a); }\nfunction after(a) {}\n")),
            "FUNCTION_SEC name='f' type='function' args='(a)' body=1 end=1\n"
            "FUNCTION_SEC name='after' type='function' args='(a)' line=2 body=2 end=2\n");
  auto root = parse("a.js", "class K {\n  get(a) { return 1; }\n}\n");
  const Entry *get = find(*root, "get");
  ASSERT_NE(get, nullptr);
  EXPECT_EQ(get->args, "(a)");
}

// D as its projects write it, again: a template function keeps its attributes and constraint
// as written, a template block its parameters, constraint and declaration line; an attribute
// block gives its protection to its declarations until its "}"; strings without escapes are
// read whole.
TEST_F(CScannerScriptTest, DTemplateHeadsProtectionBlocksAndStrings)
{
  const DumpCase cases[] = {
      // attributes and a constraint stay in the argument text (the member writes D's blanks)
      {"a.d", "void run(FT)(FT f) @safe nothrow if (isCallable!FT) {}\nint after;\n",
       "FUNCTION_SEC name='run' type='void' args='(FT f)@safe nothrow if(isCallable!FT)' body=1 "
       "end=1\nVARIABLE_SEC name='after' type='int' line=2 body=2\n"},
      // a template block keeps its constraint (its declaration line is its body's start)
      {"a.d",
       "/// Helper predicate\ntemplate NameIs(string searching)\n{ /// the test\n"
       "bool NameIs(string s) { return s == searching; } }\nint after;\n",
       "NAMESPACE_SEC name='NameIs' type='namespace' line=3 body=2 end=4 brief(a.d:1)='Helper "
       "predicate'\n"
       "  FUNCTION_SEC name='NameIs' type='bool' args='(string s)' line=4 body=4 end=4 "
       "brief(a.d:3)='the test'\n"
       "VARIABLE_SEC name='after' type='int' line=5 body=5\n"},
      {"a.d", "template move(T) if (isMutable!T)\n{\n  void move(ref T a) {}\n}\nint after;\n",
       "NAMESPACE_SEC name='move' type='namespace' args='if(isMutable!T)' line=2 body=1 end=4\n"
       "  FUNCTION_SEC name='move' type='void' args='(ref T a)' line=3 body=3 end=3\n"
       "VARIABLE_SEC name='after' type='int' line=5 body=5\n"},
      // an attribute block's protection holds up to its "}", nested blocks included
      {"a.d",
       "struct Lock { private { int m_a; } private int m_c; int m_b; private: int m_d; }\n"
       "private { int g; }\nint after;\n",
       "CLASS_SEC name='Lock' type='struct' spec=Struct body=1 end=1\n"
       "  VARIABLE_SEC name='m_a' type='int' prot=Private body=1\n"
       "  VARIABLE_SEC name='m_c' type='int' prot=Private body=1\n"
       "  VARIABLE_SEC name='m_b' type='int' body=1\n"
       "  VARIABLE_SEC name='m_d' type='int' prot=Private body=1\n"
       "VARIABLE_SEC name='g' type='int' prot=Private line=2 body=2\n"
       "VARIABLE_SEC name='after' type='int' line=3 body=3\n"},
      {"a.d",
       "class C {\n  package { int p; }\n  protected { int q; @safe { int r; } int s; }\n"
       "  int t;\n}\nint after;\n",
       "CLASS_SEC name='C' type='class' body=1 end=5\n"
       "  VARIABLE_SEC name='p' type='int' prot=Package line=2 body=2\n"
       "  VARIABLE_SEC name='q' type='int' prot=Protected line=3 body=3\n"
       "  VARIABLE_SEC name='r' type='int' prot=Protected line=3 body=3\n"
       "  VARIABLE_SEC name='s' type='int' prot=Protected line=3 body=3\n"
       "  VARIABLE_SEC name='t' type='int' line=4 body=4\n"
       "VARIABLE_SEC name='after' type='int' line=6 body=6\n"},
      // wysiwyg and delimited strings end where D ends them
      {"a.d", "enum raw = r\"C:\\\";\nvoid after(int n) {}\n",
       "VARIABLE_SEC name='raw' type='enum' body=1\n"
       "FUNCTION_SEC name='after' type='void' args='(int n)' line=2 body=2 end=2\n"},
      {"a.d", "enum q1 = q\"(a \" b)\";\nenum q2 = q\"[x \\]\";\nenum q3 = q\"{ \" }\";\n"
              "enum q4 = q\"<\\>\";\nenum q5 = `\\`;\nvoid after(int n) {}\n",
       "VARIABLE_SEC name='q1' type='enum' body=1\n"
       "VARIABLE_SEC name='q2' type='enum' line=2 body=2\n"
       "VARIABLE_SEC name='q3' type='enum' line=3 body=3\n"
       "VARIABLE_SEC name='q4' type='enum' line=4 body=4\n"
       "VARIABLE_SEC name='q5' type='enum' line=5 body=5\n"
       "FUNCTION_SEC name='after' type='void' args='(int n)' line=6 body=6 end=6\n"},
      {"a.d", "void f() { auto s = r\"\\\"; auto t = q\"(})\"; }\nvoid after(int n) {}\n",
       "FUNCTION_SEC name='f' type='void' args='()' body=1 end=1\n"
       "FUNCTION_SEC name='after' type='void' args='(int n)' line=2 body=2 end=2\n"},
      // in a parameter list too, a default value glued to its "=" included
      {"a.d", "void f(int n,string t=r\"\\\", string sep=r\"\\\") {}\nvoid after(int n) {}\n",
       "FUNCTION_SEC name='f' type='void' args='(int n, string t=r\"\\\", string sep=r\"\\\")' "
       "body=1 end=1\n"
       "FUNCTION_SEC name='after' type='void' args='(int n)' line=2 body=2 end=2\n"},
      {"a.d", "void g(int[] v = [f(r\"\\\")], string u=q\"{)}\", string t=`\"`) {}\n"
       "void after(int n) {}\n",
       "FUNCTION_SEC name='g' type='void' args='(int[] v=[f(r\"\\\")], string u=q\"{)}\", "
       "string t=`\"`)' body=1 end=1\n"
       "FUNCTION_SEC name='after' type='void' args='(int n)' line=2 body=2 end=2\n"},
      // a string delimited by an identifier ends at a line starting with it and a quote, in an
      // initializer, a body and a parameter list; lines after it keep their numbers
      {"a.d",
       "enum text = q\"EOS\na \" b EOS\"\n } ( \\\nEOS\";\n"
       "void h() { auto z = q\"END\n } \" {\nEND\"; }\n"
       "void p(int n = 3, string d = q\"X\n) (\nX\") {}\n"
       "void after(int n) {}\n",
       "VARIABLE_SEC name='text' type='enum' body=1\n"
       "FUNCTION_SEC name='h' type='void' args='()' line=5 body=5 end=7\n"
       "FUNCTION_SEC name='p' type='void' args='(int n=3, string d=q\"X\n) (\nX\")' line=8 "
       "body=8 end=10\n"
       "FUNCTION_SEC name='after' type='void' args='(int n)' line=11 body=11 end=11\n"},
      // one that never ends costs only the rest of the file
      {"a.d", "int before;\nenum text = q\"EOS\nEOS\n", "VARIABLE_SEC name='before' type='int' body=1\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));

  // the parameters hold the strings whole as their default values
  auto root = parse("a.d", "void f(string sep = r\"\\\", string d = q\"X\n,\"\nX\", int n = 3) {}\n");
  const Entry *f = find(*root, "f");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(f->argList->size(), 3u);
  EXPECT_EQ(f->argList->at(0)->defval, "r\"\\\"");
  EXPECT_EQ(f->argList->at(1)->defval, "q\"X\n,\"\nX\"");
  EXPECT_EQ(f->argList->at(2)->name, "n");
  EXPECT_EQ(f->argList->at(2)->defval, "3");

  // elsewhere "r" before a quote is a name, and a backslash escapes as before
  EXPECT_EQ(declDump(*parse("a.cpp", "const char *s = (r\"x\\\"}\");\nint after;\n")),
            "VARIABLE_SEC name='s' type='const char *' body=1\n"
            "VARIABLE_SEC name='after' type='int' line=2 body=2\n");
}

// Function expressions as JavaScript libraries write them: one called where it stands declares
// nothing, its parameters least of all; one assigned to a name is a function of that name when
// it is documented or everything is listed; with everything listed an assignment to a
// prototype is a member again.
TEST_F(CScannerScriptTest, FunctionExpressionsAndAssignments)
{
  const struct
  {
    bool extractAll;
    const char *text;
    const char *expected;
  } cases[] = {
      {false,
       "( function( global, factory ) { \"use strict\"; factory( global ); } )( this, "
       "function( window ) { return 1; } );\n",
       ""},
      {true, "!function (a) { return a; }();\n(async function (b) {})();\n", ""},
      {false, "jQuery.parseXML = function( data ) { return data; };\n", ""},
      {true, "jQuery.parseXML = function( data ) { return data; };\n",
       "FUNCTION_SEC name='jQuery.parseXML' type='function' args='(data)' body=1\n"},
      {false, "/** Parses. */\njQuery.fn.parse = async function parse(a, b) {\n  return a;\n};\n",
       "FUNCTION_SEC name='jQuery.fn.parse' type='function' args='(a, b)' line=2 body=2 "
       "doc(a.js:1)='Parses.'\n"},
      {false, "/** Adds. */\nadd = function (a, b) { return a + b; };\n",
       "FUNCTION_SEC name='add' type='function' args='(a, b)' line=2 body=2 doc(a.js:1)='Adds.'\n"},
      {false, "/** A cache. */\nfunction SetCache(values) { this.values = values; }\n"
              "SetCache.prototype.add = setCacheAdd;\nmodule.exports = SetCache;\n",
       "FUNCTION_SEC name='SetCache' type='function' args='(values)' line=2 body=2 end=2 "
       "doc(a.js:1)='A cache.'\n"},
      {true, "/** A cache. */\nfunction SetCache(values) { this.values = values; }\n"
             "SetCache.prototype.add = setCacheAdd;\nmodule.exports = SetCache;\n"
             "module.exports = function (x) { return x; };\naxios.Axios = Axios;\n",
       "FUNCTION_SEC name='SetCache' type='function' args='(values)' line=2 body=2 end=2 "
       "doc(a.js:1)='A cache.'\n"
       "VARIABLE_SEC name='add' type='SetCache prototype' line=3 body=3\n"},
      // a function passed to a call is no value of the name assigned
      {true, "jQuery.ready = setup(function (x) { return x; });\n", ""},
      // an object assigned to a path is no variable, whatever words its methods hold; the
      // declaration after it keeps its line
      {true, "jQuery.fn = jQuery.prototype = {\n  ready: function () { var x = 1; return x; }\n};\n"
             "/** Kept. */\nvar after = 1;\n",
       "VARIABLE_SEC name='after' type='var' line=5 body=5 doc(a.js:4)='Kept.'\n"},
      {true, "Data.prototype = {\n  get: function (o) { let c = o; return c; }\n};\n"
             "jQuery.Animation = jQuery.extend(Animation, { tweener: function () { const t = 1; } });\n"
             "Tween.prototype.init.prototype = Tween.prototype;\nTween.prototype.run = run;\n"
             "/** Kept. */\nvar after = 1;\n",
       "VARIABLE_SEC name='run' type='Tween prototype' line=6 body=6\n"
       "VARIABLE_SEC name='after' type='var' line=8 body=8 doc(a.js:7)='Kept.'\n"},
      // a chain of assignments gives its function to the first name; a value that is
      // called where it stands is no function
      {true, "jQuery.extend = jQuery.fn.extend = function (a) {\n  var options;\n};\n"
             "var top = (function () { var inner = 1; return inner; })();\n",
       "FUNCTION_SEC name='jQuery.extend' type='function' args='(a)' body=1\n"
       "VARIABLE_SEC name='top' type='var' line=4 body=4\n"},
      {false, "a = b == function (x) {};\nc = d => function (y) {};\n", ""},
  };
  for (const auto &c : cases)
  {
    Config_getBool("EXTRACT_ALL") = c.extractAll;
    EXPECT_EQ(declDump(*parse("a.js", c.text)), c.expected) << c.extractAll << ": " << c.text;
  }
  Config_getBool("EXTRACT_ALL") = false;
  // the parameters of a function assigned to a name are names, as any function's are
  Config_getBool("EXTRACT_ALL") = true;
  auto root = parse("a.js", "a.b = function (x, y = 2) {};\n");
  Config_getBool("EXTRACT_ALL") = false;
  const Entry *f = find(*root, "a.b");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(f->argList->size(), 2u);
  EXPECT_EQ(f->argList->at(0)->name, "x");
  EXPECT_TRUE(f->argList->at(0)->type.isEmpty());
  EXPECT_EQ(f->argList->at(1)->name, "y");
  EXPECT_EQ(f->argList->at(1)->defval, "2");
}

// D as its projects write it: labels, trailing "///" comments, members of delegate type,
// deprecated enumerators and "alias this" each cost only themselves, and the documented
// declaration after each keeps its own text.
TEST_F(CScannerScriptTest, DLabelsTrailingCommentsAndMemberTypes)
{
  const std::string after = "/// Kept.\nint after;\n";
  auto kept = [](int line) {
    return "VARIABLE_SEC name='after' type='int' line=" + std::to_string(line) +
           " body=" + std::to_string(line) + " brief(a.d:" + std::to_string(line - 1) +
           ")='Kept.'\n";
  };
  const struct
  {
    const char *text, *first;
    int afterLine;
    const char *afterProt;
  } cases[] = {
      // protection labels, and labels that only pass over a condition
      {"package:\n/** A reader. */ struct Reader { int pos; }\n",
       "CLASS_SEC name='Reader' type='struct' prot=Package spec=Struct line=2 body=2 end=2 "
       "doc(a.d:2)='A reader.'\n"
       "  VARIABLE_SEC name='pos' type='int' line=2 body=2\n",
       4, "prot=Package "},
      {"class C {\nprivate:\n  int h;\nexport:\n  int e;\n}\n",
       "CLASS_SEC name='C' type='class' body=1 end=6\n"
       "  VARIABLE_SEC name='h' type='int' prot=Private line=3 body=3\n"
       "  VARIABLE_SEC name='e' type='int' line=5 body=5\n",
       8, ""},
      {"version (Posix):\nint v;\nelse:\nint w;\n",
       "VARIABLE_SEC name='v' type='int' line=2 body=2\n"
       "VARIABLE_SEC name='w' type='int' line=4 body=4\n",
       6, ""},
      {"debug:\nstatic if (X):\nint d;\n", "VARIABLE_SEC name='d' type='int' line=3 body=3\n", 5,
       ""},
      // a "///" to the right of a declaration documents it; one on a line of its own the next
      {"struct S {\n  int a; /// first field\n  int b; /// second field\n  /// third\n  int c;\n"
       "  void f() {} /// fn\n}\n",
       "CLASS_SEC name='S' type='struct' spec=Struct body=1 end=7\n"
       "  VARIABLE_SEC name='a' type='int' line=2 body=2 brief(a.d:2)='first field'\n"
       "  VARIABLE_SEC name='b' type='int' line=3 body=3 brief(a.d:3)='second field'\n"
       "  VARIABLE_SEC name='c' type='int' line=5 body=5 brief(a.d:4)='third'\n"
       "  FUNCTION_SEC name='f' type='void' args='()' spec=Inline line=6 body=6 end=6 "
       "brief(a.d:6)='fn'\n",
       9, ""},
      {"enum Type { null_, ///< no value\n  one, /// one\n  two /// two\n}\n",
       "ENUM_SEC name='Type' type='enum' body=1 end=4\n"
       "  VARIABLE_SEC name='null_' type='@' body=1 brief(a.d:1)='no value'\n"
       "  VARIABLE_SEC name='one' type='@' line=2 body=2 brief(a.d:2)='one'\n"
       "  VARIABLE_SEC name='two' type='@' line=4 body=3 brief(a.d:3)='two'\n"
       "@\n"
       "VARIABLE_SEC name='null_' type='@' body=1 brief(a.d:1)='no value'\n"
       "VARIABLE_SEC name='one' type='@' line=2 body=2 brief(a.d:2)='one'\n"
       "VARIABLE_SEC name='two' type='@' line=4 body=3 brief(a.d:3)='two'\n",
       6, ""},
      // "delegate(...)" and "function(...)" are part of the type
      {"/// Called back.\nvoid delegate(int) onEvent;\n/// Makes one.\n"
       "int function(string) maker(int n);\n",
       "VARIABLE_SEC name='onEvent' type='void delegate(int)' line=2 body=2 brief(a.d:1)='Called "
       "back.'\n"
       "FUNCTION_SEC name='maker' type='int function(string)' args='(int n)' line=4 "
       "brief(a.d:3)='Makes one.'\n",
       6, ""},
      // a template block keeps its documented members
      {"/// Helpers.\ntemplate HeapOps(T)\n{\n    /// Sorts.\n    void heapSort(T[] r) {}\n}\n",
       "NAMESPACE_SEC name='HeapOps' type='namespace' line=3 body=2 end=6 brief(a.d:1)='Helpers.'\n"
       "  FUNCTION_SEC name='heapSort' type='void' args='(T[] r)' line=5 body=5 end=5 "
       "brief(a.d:4)='Sorts.'\n",
       8, ""},
      // D reserves no "namespace": a property of that name is a member like any other
      {"class Attr {\n  @property string namespace() { return ns; }\n"
       "  @property void namespace(string value) { ns = value; }\n}\n",
       "CLASS_SEC name='Attr' type='class' body=1 end=4\n"
       "  FUNCTION_SEC name='namespace' type='@property string' args='()' spec=Inline line=2 "
       "body=2 end=2\n"
       "  FUNCTION_SEC name='namespace' type='@property void' args='(string value)' spec=Inline "
       "line=3 body=3 end=3\n",
       6, ""},
      // a deprecated enumerator keeps its name; "alias x this" declares nothing
      {"enum E { a, deprecated(\"use c\") b, deprecated c, d }\n",
       "ENUM_SEC name='E' type='enum' body=1 end=1\n"
       "  VARIABLE_SEC name='a' type='@' body=1\n"
       "  VARIABLE_SEC name='b' type='@' body=1\n"
       "  VARIABLE_SEC name='c' type='@' body=1\n"
       "  VARIABLE_SEC name='d' type='@' body=1\n"
       "@\n"
       "VARIABLE_SEC name='a' type='@' body=1\n"
       "VARIABLE_SEC name='b' type='@' body=1\n"
       "VARIABLE_SEC name='c' type='@' body=1\n"
       "VARIABLE_SEC name='d' type='@' body=1\n",
       3, ""},
      {"struct S { int value; alias value this; }\n",
       "CLASS_SEC name='S' type='struct' spec=Struct body=1 end=1\n"
       "  VARIABLE_SEC name='value' type='int' body=1\n",
       3, ""},
  };
  for (const auto &c : cases)
  {
    // "@" marks where the entry after goes when entries follow it (an enum's values, which
    // are also listed in the enclosing scope)
    std::string expected = c.first;
    std::string k = kept(c.afterLine);
    if (*c.afterProt) k.insert(k.find("line="), c.afterProt);
    size_t at = expected.find("@\n");
    if (at == std::string::npos)
      expected += k;
    else
      expected.replace(at, 2, k);
    EXPECT_EQ(declDump(*parse("a.d", c.text + after)), expected) << c.text;
  }

  // elsewhere a trailing "///" keeps the rule of its language: it documents what follows
  EXPECT_EQ(declDump(*parse("a.cpp", "int a; /// of b\nint b;\n")),
            "VARIABLE_SEC name='a' type='int' body=1\n"
            "VARIABLE_SEC name='b' type='int' line=2 body=2 brief(a.cpp:1)='of b'\n");
}

TEST(TrailingLineDocs, MarkedInPlace)
{
  const struct
  {
    const char *in;
    const char *out;
  } cases[] = {
      {"int a; /// x\n", "int a; ///<x\n"},
      {"a, /// x\nb }", "a, ///<x\nb }"},
      {"void f() {} /// x\n", "void f() {} ///<x\n"},
      // the last enumerator, before the closing brace
      {"b /// x\n}", "b ///<x\n}"},
      {"b /// x\n/* c */ }", "b ///<x\n/* c */ }"},
      // a line of its own, an opening brace, a name before more code, and the other markers
      {"  /// x\nint a;", "  /// x\nint a;"},
      {"struct S { /// x\n", "struct S { /// x\n"},
      {"int a /// x\n;", "int a /// x\n;"},
      {"int a; //// x\nint b; ///< y\nint c; //// z", "int a; //// x\nint b; ///< y\nint c; //// z"},
      // nothing inside strings, character literals and comments
      {"s = \"; /// x\"; c = ';'; /* a; /// x */", "s = \"; /// x\"; c = ';'; /* a; /// x */"},
      {"s = `a;` /// x\n", "s = `a;` /// x\n"},
  };
  for (const auto &c : cases)
  {
    std::string text = c.in;
    bool changed = markTrailingLineDocs(text);
    EXPECT_EQ(text, c.out) << c.in;
    EXPECT_EQ(changed, text != c.in) << c.in;
  }
}

TEST(NestingComments, RewrittenInPlace)
{
  const struct
  {
    const char *in;
    const char *out;
  } cases[] = {
      {"a /+ b +/ c", "a /* b */ c"},
      {"/+ a /+ b +/ c +/ d", "/* a /+ b +/ c */ d"},
      {"/++ doc +/", "/** doc */"},
      {"/++/ x", "/**/ x"},
      {"/+++ banner +/", "/*++ banner */"},
      {"/++\n + one\n ++ two\n +/", "/**\n * one\n ** two\n */"},
      {"/+ a */ b +/", "/* a *  b */"},
      {"/+ a */+ b +/ +/", "/* a  /+ b +/ */"},
      // strings, character literals and other comments hide an opener
      {"\"/+\" `/+` r\"\\\" /+ x +/", "\"/+\" `/+` r\"\\\" /* x */"},
      {"q\"(/+)\" '\"' /+ x +/", "q\"(/+)\" '\"' /* x */"},
      {"// /+ x\n/* /+ */ y", "// /+ x\n/* /+ */ y"},
      // left open, it stays open for the scanner to report
      {"/+ open", "/* open"},
  };
  for (const auto &c : cases)
  {
    std::string text = c.in;
    bool changed = rewriteNestingComments(text);
    EXPECT_EQ(text, c.out) << c.in;
    EXPECT_EQ(changed, text != c.in) << c.in;
  }
}
