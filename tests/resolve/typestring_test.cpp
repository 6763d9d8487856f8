#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "arguments.h"
#include "config/testutil.h"
#include "defargs.h"
#include "resolve/resolvefixture.h"
#include "util.h"

namespace
{

using TypeString = ResolveTest;

struct TextCase
{
  const char *in;
  const char *out;
};

TEST_F(TypeString, RemoveRedundantWhiteSpace)
{
  const TextCase cases[] = {
      {"A<int>", "A< int >"},
      {"A<B<int>>", "A< B< int >>"},
      {"std::map<int, std::string>", "std::map< int, std::string >"},
      {"int*p", "int *p"},
      {"int * p", "int *p"},
      {"char const*", "char const *"},
      {"T * const", "T *const"},
      {"f(int a,int b)", "f(int a, int b)"},
      {"a , b", "a, b"},
      {"const::A", "const ::A"},
      {"virtual::A", "virtual ::A"},
      {"f(int)const", "f(int) const"},
      {"auto f()->int", "auto f() ->int"},
      {"void (*)(int)", "void(*)(int)"},
      {"operator< (int)", "operator<(int)"},
      {"Foo::operator*", "Foo::operator*"},
      {"a<b", "a<b"},
      {"String^s", "String^s"}, // C++/CLI support is off
      // quoted text is left alone, blanks included
      {"f(\"a ,b  <c>\", x)", "f(\"a ,b  <c>\", x)"},
      {"s = \"x\\\"  y\" + 1", "s=\"x\\\"  y\"+1"},
      {"f(R\"x( a  ,\"b )x\" , c)", "f(R\"x( a  ,\"b )x\", c)"},
      {"u8R\"(  )\"", "u8R\"(  )\""},
      // D's strings have no escapes; one delimited by an identifier keeps its lines
      {"(string s = r\"\\\", int n = 1)", "(string s=r\"\\\", int n=1)"},
      {"(string s = q\"( a \" )\", int n = 1)", "(string s=q\"( a \" )\", int n=1)"},
      {"(string s = q\"EOS\na \" }  (\nEOS\", int n = 1)",
       "(string s=q\"EOS\na \" }  (\nEOS\", int n=1)"},
      {"(string s = q\"EOS\nEOSX\"", "(string s=q\"EOS\nEOSX\""}, // it never ends
      {"var\"x \\\" y\"", "var\"x \\\" y\""},                  // elsewhere a backslash escapes
      {"A::operator<", "A::operator<"},
      {"A::operator<<", "A::operator<<"},
      {"bool operator< (const A &)", "bool operator<(const A &)"},
      // a run of blanks is one blank
      {"unsigned  long", "unsigned long"},
      {"unsigned\t \n long", "unsigned\tlong"},
      {"() const  noexcept  override ", "() const noexcept override"},
      {"()  ->  int", "() -> int"},
      // the arrow of a trailing return type after the qualifiers of the argument list
      {"() const noexcept  -> const char *", "() const noexcept -> const char *"},
      {"() volatile -> int", "() volatile -> int"},
      {"() & -> int", "()& -> int"},
      {"decltype(p->x)", "decltype(p->x)"},
      {"word", "word"},
      {"", ""},
      // Java wildcards keep the blanks around their bound
      {"List<? extends Number> l", "List<? extends Number > l"},
      {"Comparator<? super T>", "Comparator<? super T >"},
      {"Map<? extends K, ? super V>", "Map<? extends K, ? super V >"},
      {"Function<? super T,? extends K>", "Function<? super T,? extends K >"},
      {"List<?> l", "List<?> l"},
      {"Class<? extendsX>", "Class<?extendsX >"}, // not the word: nothing to keep
      {"a ? b : c", "a?b:c"},
      // a C# nullable type keeps the blank before the name it declares
      {"(object?[]? values, object? value)", "(object?[]? values, object? value)"},
      {"(List<int>? a, int b)", "(List< int >? a, int b)"},
      {"x ?y", "x?y"},
      // a PHP modifier keeps its blank before a nullable type
      {"(protected readonly ?int $y, private ?\\A $a)", "(protected readonly ?int $y, private ?\\A $a)"},
      {"readonly?int", "readonly?int"},
      // a variadic parameter has one blank, before its name
      {"(String... arguments)", "(String... arguments)"},
      {"(String...arguments)", "(String... arguments)"},
      {"(Ts ...args)", "(Ts... args)"},
      {"(List<T> ... a)", "(List< T >... a)"},
      {"(int[]...a)", "(int[]... a)"},
      {"(int a, ...)", "(int a,...)"},
      {"f(args...)", "f(args...)"},
      // plain names come back as they are; near-plain ones still get their blanks
      {"java.util.Map.Entry", "java.util.Map.Entry"},
      {"std::vector::iterator", "std::vector::iterator"},
      {"const::x", "const ::x"},
      {"virtual:x", "virtual :x"},
      {"a...b", "a... b"},
      {"constant::value", "constant::value"},
      // the words and dots that need a closer look, cut short by the end of the text
      {"c", "c"}, {"v", "v"}, {".", "."}, {"x.", "x."}, {"cons", "cons"}, {"virtua", "virtua"},
      {"const", "const"}, {"virtual", "virtual"}, {"x..", "x.."}, {"N::\xc3\xa9t\xc3\xa9", "N::\xc3\xa9t\xc3\xa9"},
  };
  for (const TextCase &c : cases)
  {
    EXPECT_EQ(removeRedundantWhiteSpace(c.in), QCString(c.out)) << "[" << c.in << "]";
  }
  EXPECT_TRUE(removeRedundantWhiteSpace(QCString()).isNull());
}

// The option is read once per process, so the case runs in a fresh process of its own.
TEST(TypeStringCli, CaretAndPercentWithCliSupport)
{
  if (getenv("QUORVEX_CLI_CASE") != nullptr)
  {
    Config::instance()->init();
    Config_getBool("CPP_CLI_SUPPORT") = true;
    const TextCase cases[] = {
        {"String^s", "String^ s"},
        {"int%r", "int% r"},
        {"A::operator^", "A::operator^"},
        {"a ^ b", "a^b"},
    };
    for (const TextCase &c : cases)
      EXPECT_EQ(removeRedundantWhiteSpace(c.in), QCString(c.out)) << c.in;
    return;
  }
  char self[4096];
  ssize_t n = readlink("/proc/self/exe", self, sizeof(self) - 1);
  ASSERT_GT(n, 0);
  self[n] = '\0';
  std::string cmd = std::string("QUORVEX_CLI_CASE=1 '") + self +
                    "' --gtest_filter=TypeStringCli.CaretAndPercentWithCliSupport >/dev/null 2>&1";
  EXPECT_EQ(system(cmd.c_str()), 0);
}

TEST_F(TypeString, LongInputIsLinear)
{
  // would take minutes if each "<" looked back for "operator"
  std::string text;
  for (int i = 0; i < 200000; i++)
    text += i % 2 ? "<a" : "operator  <";
  QCString in(text);
  QCString out = removeRedundantWhiteSpace(in);
  EXPECT_GT(out.length(), in.length() / 2);
}

std::unique_ptr<Argument> arg(const char *type, const char *name, const char *defval = "",
                              const char *array = "", const char *attrib = "")
{
  auto a = std::make_unique<Argument>();
  a->type = type;
  a->name = name;
  a->defval = defval;
  a->array = array;
  a->attrib = attrib;
  return a;
}

TEST_F(TypeString, ArgListToString)
{
  ArgumentList al;
  al.append(arg("int", "a"));
  al.append(arg("char *", "b", "0"));
  al.constSpecifier = true;
  EXPECT_EQ(argListToString(&al), QCString("(int a, char *b=0) const"));
  EXPECT_EQ(argListToString(&al, false, false), QCString("(int a, char *b) const"));

  ArgumentList fp;
  fp.append(arg("void(*)(int)", "cb"));
  fp.append(arg("int", "v", "", "[3]"));
  EXPECT_EQ(argListToString(&fp), QCString("(void(*cb)(int), int v[3])"));
  ArgumentList attr;
  attr.append(arg("int", "x", "", "", "[in]"));
  EXPECT_EQ(argListToString(&attr), QCString("([in] int x)"));

  ArgumentList canon;
  canon.append(arg("T", "t"));
  canon.at(0)->canType = "std::string";
  EXPECT_EQ(argListToString(&canon, true), QCString("(std::string t)"));
  EXPECT_EQ(argListToString(&canon, false), QCString("(T t)"));

  ArgumentList pure;
  pure.pureSpecifier = true;
  EXPECT_EQ(argListToString(&pure), QCString("()=0"));
  ArgumentList pureConst;
  pureConst.append(arg("int", "a"));
  pureConst.constSpecifier = true;
  pureConst.pureSpecifier = true;
  EXPECT_EQ(argListToString(&pureConst), QCString("(int a) const =0"));

  ArgumentList trailing;
  trailing.trailingReturnType = " ->  int"; // as the reader stores "-> int"
  EXPECT_EQ(argListToString(&trailing), QCString("() -> int"));
  trailing.constSpecifier = true;
  EXPECT_EQ(argListToString(&trailing), QCString("() const -> int"));

  ArgumentList empty;
  EXPECT_EQ(argListToString(&empty), QCString("()"));
  EXPECT_TRUE(argListToString(nullptr).isEmpty());
}

TEST_F(TypeString, TempArgListToString)
{
  ArgumentList al;
  al.append(arg("class T", ""));
  al.append(arg("int", "N"));
  EXPECT_EQ(tempArgListToString(&al, SrcLangExt_Cpp), QCString("< T, N >"));

  ArgumentList cs;
  cs.append(arg("out", "T"));
  cs.append(arg("in", "U"));
  cs.append(arg("typename", "")); // no identifier after a separator: the whole type
  EXPECT_EQ(tempArgListToString(&cs, SrcLangExt_CSharp), QCString("< out T, in U, typename >"));
  EXPECT_TRUE(tempArgListToString(nullptr, SrcLangExt_Cpp).isEmpty());

  // a Java parameter is named by its first identifier, however the reader split its bound
  ArgumentList java;
  java.append(arg("T", ""));
  java.append(arg("S extends B< T, S >", ""));
  java.append(arg("U extends", "Number"));
  java.append(arg("@NonNull(when=ALWAYS) V extends", "Object"));
  EXPECT_EQ(tempArgListToString(&java, SrcLangExt_Java), QCString("< T, S, U, V >"));

  // as the scanner leaves them: each parameter is its name and its bound
  ArgumentList split;
  split.append(arg("T extends", "Number"));
  split.append(arg("K extends Comparable< K >", ""));
  split.append(arg("S extends A &", "B"));
  split.append(arg("A extends java.lang.annotation.", "Annotation"));
  split.append(arg("@NonNull(when=ALWAYS) V extends", "Object"));
  split.append(arg("W", ""));
  splitJavaTypeParameters(&split);
  const struct
  {
    const char *attrib, *name, *type, *text;
  } want[] = {
      {"", "T", "extends Number", "T extends Number"},
      {"", "K", "extends Comparable< K >", "K extends Comparable< K >"},
      {"", "S", "extends A & B", "S extends A & B"},
      {"", "A", "extends java.lang.annotation.Annotation",
       "A extends java.lang.annotation.Annotation"},
      {"@NonNull(when=ALWAYS)", "V", "extends Object", "@NonNull(when=ALWAYS) V extends Object"},
      {"", "W", "", "W"},
  };
  ASSERT_EQ(split.size(), std::size(want));
  for (size_t i = 0; i < split.size(); i++)
  {
    const Argument &a = *split.at((uint)i);
    EXPECT_EQ(a.attrib, QCString(want[i].attrib)) << want[i].text;
    EXPECT_EQ(a.name, QCString(want[i].name)) << want[i].text;
    EXPECT_EQ(a.type, QCString(want[i].type)) << want[i].text;
    EXPECT_EQ(javaTypeParameterText(a), QCString(want[i].text));
  }
  EXPECT_EQ(tempArgListToString(&split, SrcLangExt_Java), QCString("< T, K, S, A, V, W >"));
}

TEST_F(TypeString, OperatorAndParameterListSearch)
{
  EXPECT_TRUE(findOperator("operator  <", 10));
  EXPECT_FALSE(findOperator("operator x<", 10));
  EXPECT_FALSE(findOperator("A<", 1));
  EXPECT_TRUE(findOperator2("operator->*", 10));
  EXPECT_FALSE(findOperator2("operator x*", 10));

  const struct
  {
    const char *name;
    int pos;
  } lists[] = {{"f<g(1)>(int)", 7}, {"f<g(1)>", -1},       {"A<int>::f", -1},
               {"f(int)", 1},       {"A<B<c>>::f(x)", 10}, {"", -1}};
  for (const auto &c : lists)
    EXPECT_EQ(findParameterList(c.name), c.pos) << c.name;
}

TEST_F(TypeString, ScopeMatches)
{
  EXPECT_TRUE(rightScopeMatch("A::B", "B"));
  EXPECT_TRUE(rightScopeMatch("B", "B"));
  EXPECT_FALSE(rightScopeMatch("AB", "B"));
  EXPECT_TRUE(leftScopeMatch("A::B", "A"));
  EXPECT_TRUE(leftScopeMatch("A", "A"));
  EXPECT_FALSE(leftScopeMatch("AB", "A"));
  EXPECT_FALSE(leftScopeMatch("A", "A::B"));
}

} // namespace
