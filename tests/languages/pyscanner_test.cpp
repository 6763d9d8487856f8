#include <cstdio>
#include <filesystem>
#include <fstream>

#include "pyscannerfixture.h"
#include "pyscannerhelpers.h"

namespace fs = std::filesystem;

namespace
{
// Puts a file with the given text at p, making the directories above it first, since an ofstream
// creates a file but no directories. Directories that exist already are no error, so several files
// can share one tree.
void writeFile(const fs::path &p, const std::string &text)
{
  fs::create_directories(p.parent_path());
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before the scanner looks at the disk. An empty text still creates the file, and the package
  // markers below are such empty files.
  std::ofstream(p) << text;
}
} // namespace

// Checks the two helpers that measure indentation without going through a whole parse: one gives
// the column at which a text starts, the other the column of the next line that holds code.
TEST_F(PyScannerTest, ComputeIndent)
{
  // The expected columns hold for this tab width only; with 8, the tab in "  \tx" would lead to
  // column 8 instead of 4.
  Config_getInt("TAB_SIZE") = 4;
  // A tab moves to the next multiple of the tab size rather than adding a fixed amount. In "\t
  // \tx" the first tab gives 4, the blank 5 and the second tab 8; in "  \tx" two blanks give 2 and
  // the tab 4. An empty text has column 0.
  const struct
  {
    const char *text;
    int column;
  } cases[] = {{"\t \tx", 8}, {"  x", 2}, {"x", 0}, {"  \tx", 4}, {"", 0}};
  for (const auto &c : cases)
    EXPECT_EQ(pyComputeIndent(c.text), c.column) << c.text;
  // the next line holding code, past blank and comment lines; none at the end of the text
  const struct
  {
    // The text begins inside the current line, which is passed over whatever it holds: the "x" at
    // column 0 in the last row is not the answer.
    const char *text;
    // In the first row a blank line, an indented comment and a line of blanks are skipped, then a
    // tab and two blanks give 4 + 2 = 6. The result -1 is distinct from column 0, which stands for
    // code at the margin, as "z" in the second row. The last row shows that the code line found
    // needs no newline after it.
    int column;
  } next[] = {{"##  x\n\n  # c\n   \n\t  y\n", 6},
              {"## a\nz", 0},
              {"## a\n  # b\n", -1},
              {"## a", -1},
              {"x\n  ## b\n    #\n  return", 2}};
  for (const auto &c : next)
    EXPECT_EQ(pyNextCodeIndent(c.text), c.column) << c.text;
}

// The module's scope comes from the directories that hold an __init__ file, not from the whole
// path. The parsed files themselves are not written to disk, apart from the markers; their names
// and an empty text are enough.
TEST_F(PyScannerTest, ModuleScopeFromPackages)
{
  // The process id keeps test runs that go on at the same time out of each other's directories.
  fs::path tmp = fs::temp_directory_path() / ("pyscope" + std::to_string(::getpid()));
  // A tree left behind under the same process id would add markers that the cases do not expect.
  // Removing a path that does not exist is no error.
  fs::remove_all(tmp);
  // The directory a gets no marker, so the scope of a/b/c/m.py begins at b and reads b::c::m,
  // without a.
  writeFile(tmp / "a/b/__init__.py", "");
  writeFile(tmp / "a/b/c/__init__.py", "");
  writeFile(tmp / "stubs/pkg/__init__.pyi", ""); // a stub package
  std::string base = tmp.string();
  // An __init__ file stands for its package, so a/b/__init__.py is b and not b::__init__. The
  // module name ends at the first dot: tool.main.py gives tool, not tool.main. A file with no
  // marker beside it, such as stubs/abc.pyi, has its bare name as the scope.
  const struct
  {
    // A string of its own rather than a pointer, because the path is put together at run time from
    // base.
    std::string file;
    const char *module;
  } cases[] = {
      {base + "/a/b/c/m.py", "b::c::m"},
      {base + "/a/b/__init__.py", "b"},
      {base + "/tool.py", "tool"},
      {base + "/tool.main.py", "tool"},
      {base + "/stubs/pkg/abc.pyi", "pkg::abc"},
      {base + "/stubs/pkg/__init__.pyi", "pkg"},
      {base + "/stubs/abc.pyi", "abc"},
  };
  for (const auto &c : cases)
  {
    auto root = parse(c.file.c_str(), "");
    // Stops the test when the module entry is absent or not alone, because the next line indexes
    // the first child without a check.
    ASSERT_EQ(root->children().size(), 1u) << c.file;
    // Refers into the tree that root holds, so root has to stay alive as long as m is read.
    const Entry &m = *root->children()[0];
    EXPECT_EQ(std::string(m.name.data()), c.module) << c.file;
    EXPECT_EQ(m.section, Entry::NAMESPACE_SEC);
    EXPECT_EQ(std::string(m.type.data()), "namespace");
  }
  // a second file of the directory takes the scope from the cache, not from the disk
  fs::remove(tmp / "a/b/c/__init__.py");
  // With the marker gone, a fresh look at the disk would find no package in a/b/c and name the
  // module just n. The expected b::c::n therefore depends on the loop above having parsed
  // a/b/c/m.py, from the same directory, before the removal.
  auto root = parse((base + "/a/b/c/n.py").c_str(), "");
  EXPECT_EQ(std::string(root->children()[0]->name.data()), "b::c::n");
  fs::remove_all(tmp);
}

// Each imported name becomes a using declaration and a star import a using directive for the whole
// module, with the dots of the Python name turned into "::".
TEST_F(PyScannerTest, Imports)
{
  const PyCase cases[] = {
      {"import os, sys\n", "USINGDECL_SEC name='os'\nUSINGDECL_SEC name='sys'\n"},
      {"import a.b as c, d\n", "USINGDECL_SEC name='a::b'\nUSINGDECL_SEC name='d'\n"},
      {"from a.b import c, d\n", "USINGDECL_SEC name='a::b::c'\nUSINGDECL_SEC name='a::b::d'\n"},
      {"from a.b import *\n", "USINGDIR_SEC name='a::b'\n"},
      {"from m import (x,\n y as z)\nv = 1\n",
       "USINGDECL_SEC name='m::x'\nUSINGDECL_SEC name='m::y'\n"
       "VARIABLE_SEC name='v' type='int' line=3 body=3 init='= 1'\n"},
      {"from m import x as y\n", "USINGDECL_SEC name='m::x'\n"},
  };
  // The table reaches expectDumps as a pointer and a count, so the count is computed here, where
  // cases is still an array and sizeof gives its full size.
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));
}

// A relative import is resolved by the package the file lies in, so the same text can give
// different names in different files. One leading dot means the package itself, and each further
// dot goes up one level.
TEST_F(PyScannerTest, RelativeImportsResolveAgainstThePackage)
{
  fs::path tmp = fs::temp_directory_path() / ("pyrel" + std::to_string(::getpid()));
  fs::remove_all(tmp);
  // Both levels need a marker: without the one in pkg, the package of pkg/sub/mod.py would be sub
  // alone and ".." would have nothing to go up to.
  writeFile(tmp / "pkg/__init__.py", "");
  writeFile(tmp / "pkg/sub/__init__.py", "");
  // For pkg/sub/mod.py the package is pkg::sub, so "." gives pkg::sub::x and "..m" gives
  // pkg::m::y. Three dots would go above pkg, the topmost package, and then no entry is made at
  // all. For pkg/sub/__init__.py the file is the package, so ".m" is pkg::sub::m and not pkg::m.
  const struct
  {
    const char *file;
    const char *text;
    const char *expected;
  } cases[] = {
      {"pkg/sub/mod.py", "from . import x\n", "USINGDECL_SEC name='pkg::sub::x'\n"},
      {"pkg/sub/mod.py", "from ..m import y\n", "USINGDECL_SEC name='pkg::m::y'\n"},
      {"pkg/sub/mod.py", "from ...m import y\n", ""},
      {"pkg/sub/__init__.py", "from .m import y\n", "USINGDECL_SEC name='pkg::sub::m::y'\n"},
  };
  for (const auto &c : cases)
  {
    // The path is kept in a named string because c_str() points into it; the string has to live
    // until dump has returned.
    std::string file = (tmp / c.file).string();
    EXPECT_EQ(dump(c.text, file.c_str()), c.expected) << c.file << ": " << c.text;
  }
  fs::remove_all(tmp);
}

TEST_F(PyScannerTest, DefHeaders)
{
  // the entry's args is the header as written (blanks normalised); each parameter keeps its
  // stars, annotation and default, and the return annotation is the trailing return type
  const PyCase cases[] = {
      {"def f(self, a, b=(1, 2), c=None):\n  pass\n",
       "FUNCTION_SEC name='f' type='def' args='(self, a, b=(1, 2), c=None)' body=1 end=2 "
       "params=(self,a,b=(1, 2),c=None)\n"},
      {"def f(a=[1, 2], sep=\", \"):\n  pass\n",
       "FUNCTION_SEC name='f' type='def' args='(a=[1, 2], sep=\", \")' body=1 end=2 "
       "params=(a=[1, 2],sep=\", \")\n"},
      {"def f(a: int, b: \"x, y\" = 1) -> Dict[str, int]:\n  pass\n",
       "FUNCTION_SEC name='f' type='def' args='(a: int, b: \"x, y\" = 1) -> Dict[str, int]' "
       "body=1 end=2 params=(a:int,b:\"x, y\"=1) ret=' -> Dict[str, int]'\n"},
      {"def f(*args, **kw):\n  pass\n",
       "FUNCTION_SEC name='f' type='def' args='(*args, **kw)' body=1 end=2 params=(*args,**kw)\n"},
      {"def f(a,\n      b=2):\n  return a\n",
       "FUNCTION_SEC name='f' type='def' args='(a, b=2)' body=2 end=3 params=(a,b=2)\n"},
      {"async def g(x):\n  pass\n",
       "FUNCTION_SEC name='g' type='def' args='(x)' body=1 end=2 params=(x)\n"},
      {"def f(a: int, b: str = \"x\", *args, c=3, **kw) -> bool:\n  return True\n",
       "FUNCTION_SEC name='f' type='def' args='(a: int, b: str = \"x\", *args, c=3, **kw) -> bool' "
       "body=1 end=2 params=(a:int,b:str=\"x\",*args,c=3,**kw) ret=' -> bool'\n"},
      {"def f(a, b = 2, *rest, **opts):\n  pass\n",
       "FUNCTION_SEC name='f' type='def' args='(a, b = 2, *rest, **opts)' body=1 end=2 "
       "params=(a,b=2,*rest,**opts)\n"},
      {"def f():\n  pass\n", "FUNCTION_SEC name='f' type='def' args='()' body=1 end=2\n"},
      // brackets, commas, quotes and "=" inside an annotation belong to it
      {"def f(m: Dict[str, Tuple[int, int]], n: 'a, b' = None, o: \"x = (y\" = 1) -> "
       "Callable[[int], str]:\n  pass\n",
       "FUNCTION_SEC name='f' type='def' args='(m: Dict[str, Tuple[int, int]], n: 'a, b' = None, "
       "o: \"x = (y\" = 1) -> Callable[[int], str]' body=1 end=2 "
       "params=(m:Dict[str, Tuple[int, int]],n:'a, b'=None,o:\"x = (y\"=1) "
       "ret=' -> Callable[[int], str]'\n"},
      // a ":" or "->" in a default or a string annotation ends nothing
      {"def f(a={\"k\": 1}, b=\"->\", c=x[1:2]) -> \"a: b\":\n  pass\n",
       "FUNCTION_SEC name='f' type='def' args='(a={\"k\": 1}, b=\"->\", c=x[1:2]) -> \"a: b\"' "
       "body=1 end=2 params=(a={\"k\": 1},b=\"->\",c=x[1:2]) ret=' -> \"a: b\"'\n"},
      // a lambda's parameters and ":" are its default's
      {"def f(key=lambda x, y: x < y, n=1):\n  pass\n",
       "FUNCTION_SEC name='f' type='def' args='(key=lambda x, y: x < y, n=1)' body=1 end=2 "
       "params=(key=lambda x, y: x < y,n=1)\n"},
      // a bare "*" and "/" are no parameters; they stay in the text
      {"def f(a, /, b, *, c: int = 0):\n  pass\n",
       "FUNCTION_SEC name='f' type='def' args='(a, /, b, *, c: int = 0)' body=1 end=2 "
       "params=(a,b,c:int=0)\n"},
      // lines, continuations and comments of a long header become blanks
      {"def f(\n    a: int,  # the first\n    b: List[\n        str\n    ] = None,\n"
       "    *more: \\\n  int,\n) -> Optional[\n    int\n]:\n  pass\n",
       "FUNCTION_SEC name='f' type='def' args='(a: int, b: List[str] = None, *more: int) -> "
       "Optional[int]' body=10 end=11 params=(a:int,b:List[str]=None,*more:int) "
       "ret=' -> Optional[int]'\n"},
      {"class K:\n    def m(self, name: \"t.Optional[str]\" = None) -> None:\n"
       "        \"\"\"Doc of m.\"\"\"\n",
       "CLASS_SEC name='m::K' type='class' body=1 end=3\n"
       "  FUNCTION_SEC name='m' type='def' args='(self, name: \"t.Optional[str]\" = None) -> None' "
       "line=2 body=2 end=3 doc(m.py:3)='@verbatim Doc of m.\\endverbatim' "
       "params=(self,name:\"t.Optional[str]\"=None) ret=' -> None'\n"},
      // a comma after the last parameter is left out, with or without a default
      {"def f(a, b=None,):\n  pass\n",
       "FUNCTION_SEC name='f' type='def' args='(a, b=None)' body=1 end=2 params=(a,b=None)\n"},
      {"def f(a ,  ) -> int:\n  pass\n", "FUNCTION_SEC name='f' type='def' args='(a) -> int' "
                                         "body=1 end=2 params=(a) ret=' -> int'\n"},
      {"def f(a=(1,), b=[2,],):\n  pass\n",
       "FUNCTION_SEC name='f' type='def' args='(a=(1,), b=[2,])' body=1 end=2 "
       "params=(a=(1,),b=[2,])\n"},
      // version variants and an overload with its implementation: one entry per def, each
      // with its own header and doc string
      {"if sys.version_info >= (3, 9):\n    def f(a: int) -> int: ...\nelse:\n"
       "    def f(__a: int) -> int: ...\n@t.overload\ndef g(x: int = ...) -> int: ...\n"
       "def g(x: int = 0) -> int:\n    \"\"\"The real g.\"\"\"\n",
       "FUNCTION_SEC name='f' type='def' args='(a: int) -> int' line=2 body=2 end=2 "
       "params=(a:int) ret=' -> int'\n"
       "FUNCTION_SEC name='f' type='def' args='(__a: int) -> int' line=4 body=4 end=4 "
       "params=(__a:int) ret=' -> int'\n"
       "FUNCTION_SEC name='g' type='def' args='(x: int = ...) -> int' line=6 body=6 end=6 "
       "params=(x:int=...) ret=' -> int'\n"
       "FUNCTION_SEC name='g' type='def' args='(x: int = 0) -> int' line=7 body=7 end=8 "
       "doc(m.py:8)='@verbatim The real g.\\endverbatim' params=(x:int=0) ret=' -> int'\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));
}

// Covers what surrounds a name: the decorators before it, the bases after it, and the underscores
// in it that decide its protection.
TEST_F(PyScannerTest, DecoratorsClassesAndPrivateNames)
{
  // A decorator does not move the entry: make has line=3, the line of its def. Only @staticmethod
  // gives the static mark, and it is used up by the function it precedes, so other is not static.
  // A leading underscore makes a name private unless the name also ends in two underscores with
  // something in between: __m__ is public, while __ and ___ consist of underscores alone and stay
  // private. Variables assigned in the class body are static; those assigned through self are not.
  const PyCase cases[] = {
      {"class A:\n  @staticmethod\n  def make(): pass\n  @classmethod\n  def other(cls): pass\n",
       "CLASS_SEC name='m::A' type='class' body=1 end=5\n"
       "  FUNCTION_SEC name='make' type='def' args='()' static line=3 body=3 end=3\n"
       "  FUNCTION_SEC name='other' type='def' args='(cls)' line=5 body=5 end=5 params=(cls)\n"},
      {"def __init__(): pass\ndef _cache(): pass\ndef __hidden(): pass\n",
       "FUNCTION_SEC name='__init__' type='def' args='()' body=1 end=1\n"
       "FUNCTION_SEC name='_cache' type='def' args='()' prot=Private line=2 body=2 end=2\n"
       "FUNCTION_SEC name='__hidden' type='def' args='()' prot=Private line=3 body=3 end=3\n"},
      {"_x = 1\nclass A:\n  _x = 1\n",
       "VARIABLE_SEC name='_x' type='int' prot=Private body=1 init='= 1'\n"
       "CLASS_SEC name='m::A' type='class' line=2 body=2 end=3\n"
       "  VARIABLE_SEC name='_x' type='int' prot=Private static line=3 body=3 init='= 1'\n"},
      // a dunder name is the language's own and public, for attributes as for functions
      {"class C:\n  ## Priority.\n  __array_priority__ = -100.0\n  ## Hidden.\n  __h = 1\n"
       "  def __init__(self):\n    self.__m__ = 1\n    self.__p = 2\n    ## Public.\n    self.q = 3\n",
       "CLASS_SEC name='m::C' type='class' body=1 end=10\n"
       "  VARIABLE_SEC name='__array_priority__' type='float' static line=3 body=3 "
       "brief(m.py:2)='Priority.' doc(m.py:2)='' init='= -100.0'\n"
       "  VARIABLE_SEC name='__h' type='int' prot=Private static line=5 body=5 brief(m.py:4)='Hidden.' "
       "doc(m.py:4)='' init='= 1'\n"
       "  FUNCTION_SEC name='__init__' type='def' args='(self)' line=6 body=6 end=10 params=(self)\n"
       "  VARIABLE_SEC name='__m__' line=7 body=7\n"
       "  VARIABLE_SEC name='__p' prot=Private line=8 body=8\n"
       "  VARIABLE_SEC name='q' line=10 body=10 brief(m.py:9)='Public.' doc(m.py:9)=''\n"},
      {"__version__ = '1'\n__ = 2\n___ = 3\nx: int = 4\n",
       "VARIABLE_SEC name='__version__' type='string' body=1 init='= '1''\n"
       "VARIABLE_SEC name='__' type='int' prot=Private line=2 body=2 init='= 2'\n"
       "VARIABLE_SEC name='___' type='int' prot=Private line=3 body=3 init='= 3'\n"
       "VARIABLE_SEC name='x' type='int' line=4 body=4 init='= 4'\n"},
      {"class B(A, pkg.Base):\n  pass\n",
       "CLASS_SEC name='m::B' type='class' body=1 end=2 bases=A,pkg::Base\n"},
      // keywords, starred arguments and expressions in the header are no bases
      {"class C(metaclass=M):\n  pass\n", "CLASS_SEC name='m::C' type='class' body=1 end=2\n"},
      {"class A(B, metaclass=abc.ABCMeta, total=False):\n  pass\n",
       "CLASS_SEC name='m::A' type='class' body=1 end=2 bases=B\n"},
      {"class A(*bases, **kw):\n  pass\n", "CLASS_SEC name='m::A' type='class' body=1 end=2\n"},
      {"class A(namedtuple('A', 'x y'), f(B)):\n  pass\n",
       "CLASS_SEC name='m::A' type='class' body=1 end=2\n"},
      // a subscripted base is the class it subscripts
      {"class A(Generic[T], t.Mapping[str, int]):\n  pass\n",
       "CLASS_SEC name='m::A' type='class' body=1 end=2 bases=Generic,t::Mapping\n"},
      {"class A(\n    B,  # the base\n    metaclass=M,\n):\n  x = 1\n",
       "CLASS_SEC name='m::A' type='class' body=4 end=5 bases=B\n"
       "  VARIABLE_SEC name='x' type='int' static line=5 body=5 init='= 1'\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));
}

// Checks the type guessed from an assigned value and the text kept as its initializer, reading the
// Entry fields directly.
TEST_F(PyScannerTest, AssignmentValues)
{
  // The type follows from how the value begins: "1 + 2" is an int by its first number, and "[1]" a
  // list by its bracket. A value that begins with a name, such as "f(1)" or "a + b", gets no type,
  // and neither does None.
  const struct
  {
    const char *text;
    const char *type;
    // Blanks are dropped outside strings, so "(1, 2)" becomes "(1,2)", but one stays where two
    // words would run together, as in "not a". A comment after the value and anything after ";"
    // are left out. A newline inside brackets is kept while the indentation after it is lost,
    // which gives "[1,\n2]". In a chained assignment the value starts after the last "=", so a in
    // "a = b = 1" has "= 1".
    const char *init;
  } cases[] = {
      {"x = 3\n", "int", "= 3"},
      {"x = 3.5\n", "float", "= 3.5"},
      {"x = .5\n", "float", "= .5"},
      {"x = 5.\n", "float", "= 5."},
      {"x = u'a'\n", "string", "= u'a'"},
      {"x = (1, 2)\n", "tuple", "= (1,2)"},
      {"x = [1]\n", "list", "= [1]"},
      {"x = {}\n", "dictionary", "= {}"},
      {"x = None\n", "", "= None"},
      {"x = 1 + 2\n", "int", "= 1+2"},
      {"x = f(1)\n", "", "= f(1)"},
      {"x = -1\n", "int", "= -1"},
      {"x = not a\n", "", "= not a"},
      {"x = a + b  # sum\n", "", "= a+b"},
      {"x = \"a\\\nb\"\n", "string", "= \"a\\\nb\""},
      {"x = (\"a)\", 2)\n", "tuple", "= (\"a)\",2)"},
      {"x = '''a \"\"\" b'''\n", "string", "= '''a \"\"\" b'''"},
      {"a = b = 1\n", "int", "= 1"},
      {"x = [1,\n     2]\n", "list", "= [1,\n2]"},
      {"x = 1; y = 2\n", "int", "= 1"},
  };
  for (const auto &c : cases)
  {
    auto root = parse("m.py", c.text);
    const Entry &m = *root->children()[0];
    // Ends the test with the offending text if no variable was found, since the next line takes
    // the first child unchecked. In a chained or two-part row this first child is the leftmost
    // name.
    ASSERT_FALSE(m.children().empty()) << c.text;
    const Entry &v = *m.children()[0];
    EXPECT_EQ(v.section, Entry::VARIABLE_SEC) << c.text;
    // EXPECT_STREQ treats a null pointer and "" as different, so an empty string is compared as ""
    // whatever data() returns for it.
    EXPECT_STREQ(v.type.isEmpty() ? "" : v.type.data(), c.type) << c.text;
    EXPECT_STREQ(v.initializer.isEmpty() ? "" : v.initializer.data(), c.init) << c.text;
  }
}

TEST_F(PyScannerTest, AnnotatedNames)
{
  // an annotated name is a variable (an attribute in a class body) typed by its annotation,
  // with its value, if any, as the initializer
  const PyCase cases[] = {
      {"limit: int = 10\nname: Optional[str]\nplain = 3\n",
       "VARIABLE_SEC name='limit' type='int' body=1 init='= 10'\n"
       "VARIABLE_SEC name='name' type='Optional[str]' line=2 body=2\n"
       "VARIABLE_SEC name='plain' type='int' line=3 body=3 init='= 3'\n"},
      {"table: Dict[str,  # keys\n            int] = {'a': 1}\n_x: 'A' = None\nn: int; m = 2\n",
       "VARIABLE_SEC name='table' type='Dict[str, int]' body=1 init='= {'a':1}'\n"
       "VARIABLE_SEC name='_x' type=''A'' prot=Private line=3 body=3 init='= None'\n"
       "VARIABLE_SEC name='n' type='int' line=4 body=4\n"},
      {"f: Callable[[int], str] = lambda n: str(n)\n",
       "VARIABLE_SEC name='f' type='Callable[[int], str]' body=1 init='= lambda n:str(n)'\n"},
      // annotated in a class body, a name is declared for the instances, unless a ClassVar
      {"class C:\n    count: int = 0\n    ratio: float\n    def f(self): pass\n",
       "CLASS_SEC name='m::C' type='class' body=1 end=4\n"
       "  VARIABLE_SEC name='count' type='int' line=2 body=2 init='= 0'\n"
       "  VARIABLE_SEC name='ratio' type='float' line=3 body=3\n"
       "  FUNCTION_SEC name='f' type='def' args='(self)' line=4 body=4 end=4 params=(self)\n"},
      {"class C:\n    n: ClassVar[int] = 0\n    m: typing.ClassVar[str]\n    k = 1\n",
       "CLASS_SEC name='m::C' type='class' body=1 end=4\n"
       "  VARIABLE_SEC name='n' type='ClassVar[int]' static line=2 body=2 init='= 0'\n"
       "  VARIABLE_SEC name='m' type='typing.ClassVar[str]' static line=3 body=3\n"
       "  VARIABLE_SEC name='k' type='int' static line=4 body=4 init='= 1'\n"},
      // a block's keyword before its ":" names nothing
      {"try:\n    x: int = 1\nexcept:\n    pass\nelse:\n    pass\nfinally:\n    pass\n",
       "VARIABLE_SEC name='x' type='int' line=2 body=2 init='= 1'\n"},
      // in a method, "self.x: T" is a member typed by its annotation, as "self.x = v" is one
      {"class A:\n  def __init__(self):\n    self.x: int = 0\n    self._y: List[\n      int]\n"
       "    z = a[self.i:]\n    self.w = 1\n",
       "CLASS_SEC name='m::A' type='class' body=1 end=7\n"
       "  FUNCTION_SEC name='__init__' type='def' args='(self)' line=2 body=2 end=7 params=(self)\n"
       "  VARIABLE_SEC name='x' type='int' line=3 body=3\n"
       "  VARIABLE_SEC name='_y' type='List[int]' prot=Private line=4 body=4\n"
       "  VARIABLE_SEC name='w' line=7 body=7\n"},
      {"## The limit.\nlimit: int = 10\n",
       "VARIABLE_SEC name='limit' type='int' line=2 body=2 brief(m.py:1)='The limit.' "
       "doc(m.py:1)='' init='= 10'\n"},
      {"x: int", "VARIABLE_SEC name='x' type='int' body=1\n"},
      // the annotation runs over lines while its brackets are open, the closer alone on one
      {"x: tuple[\n    int,\n    str] = (1, 'a')\nd: dict[\n    str, int\n] = {}\ny = 1\n",
       "VARIABLE_SEC name='x' type='tuple[int, str]' body=1 init='= (1,'a')'\n"
       "VARIABLE_SEC name='d' type='dict[str, int]' line=4 body=4 init='= {}'\n"
       "VARIABLE_SEC name='y' type='int' line=7 body=7 init='= 1'\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));
}

// Checks when property() marks a variable, and that newlines inside strings move the line count on
// for the entries that follow.
TEST_F(PyScannerTest, PropertyAndLineCounting)
{
  const PyCase cases[] = {
      // a property only where instances get it; a module's "x = property" is a variable
      {"x = property(get)\ny = 1\n", "VARIABLE_SEC name='x' body=1 init='= property(get)'\n"
                                     "VARIABLE_SEC name='y' type='int' line=2 body=2 init='= 1'\n"},
      {"class C:\n    x = property(get)\n    y = 1\n",
       "CLASS_SEC name='m::C' type='class' body=1 end=3\n"
       "  VARIABLE_SEC name='x' static line=2 body=2 init='= property(get)' property\n"
       "  VARIABLE_SEC name='y' type='int' static line=3 body=3 init='= 1'\n"},
      // the escaped newline of a skipped string is counted
      {"'a\\\nb'\ny = 1\n", "VARIABLE_SEC name='y' type='int' line=3 body=3 init='= 1'\n"},
      {"x = \"\"\"a\nb\"\"\"\ny = 1\n",
       "VARIABLE_SEC name='x' type='string' body=1 init='= \"\"\"a\nb\"\"\"'\n"
       "VARIABLE_SEC name='y' type='int' line=3 body=3 init='= 1'\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));
}

// A body ends at its last line of code, found by indentation: the first code line no deeper than
// the header lies outside it. This covers nested bodies too, where one line can end several of
// them.
TEST_F(PyScannerTest, BodyEnds)
{
  const PyCase cases[] = {
      {"def f():\n    a\n    b\nx = 1\n",
       "FUNCTION_SEC name='f' type='def' args='()' body=1 end=3\n"
       "VARIABLE_SEC name='x' type='int' line=4 body=4 init='= 1'\n"},
      // module code at column 0 ends the body, whatever it starts with
      {"def f():\n    a\nprint(x)\ndef g():\n    pass\n",
       "FUNCTION_SEC name='f' type='def' args='()' body=1 end=2\n"
       "FUNCTION_SEC name='g' type='def' args='()' line=4 body=4 end=5\n"},
      {"def f():\n    a\n@deco\ndef g(): pass\n",
       "FUNCTION_SEC name='f' type='def' args='()' body=1 end=2\n"
       "FUNCTION_SEC name='g' type='def' args='()' line=4 body=4 end=4\n"},
      {"class A:\n    def f(self): pass\nx=1\n",
       "CLASS_SEC name='m::A' type='class' body=1 end=2\n"
       "  FUNCTION_SEC name='f' type='def' args='(self)' line=2 body=2 end=2 params=(self)\n"
       "VARIABLE_SEC name='x' type='int' line=3 body=3 init='= 1'\n"},
      // blank lines, comments at column 0 and lines inside brackets do not end it
      {"def f():\n    a = g(1,\n2)\n  \n# note\n    b\ny = 2\n",
       "FUNCTION_SEC name='f' type='def' args='()' body=1 end=6\n"
       "VARIABLE_SEC name='y' type='int' line=7 body=7 init='= 2'\n"},
      {"def f():\n    s = 'a' \\\n'b'\n    def inner(): pass\n",
       "FUNCTION_SEC name='f' type='def' args='()' body=1 end=4\n"},
      {"class A:  # note\n    def inside(self): pass\n",
       "CLASS_SEC name='m::A' type='class' body=1 end=2\n"
       "  FUNCTION_SEC name='inside' type='def' args='(self)' line=2 body=2 end=2 params=(self)\n"},
      {"class A: pass\ndef g(): pass\n",
       "CLASS_SEC name='m::A' type='class' body=1\n"
       "FUNCTION_SEC name='g' type='def' args='()' line=2 body=2 end=2\n"},
      {"class A:\n    class B:\n        def f(self):\n            pass\n    def g(self):\n"
       "        pass\n",
       "CLASS_SEC name='m::A' type='class' body=1 end=6\n"
       "  CLASS_SEC name='m::A::B' type='class' line=2 body=2 end=4\n"
       "    FUNCTION_SEC name='f' type='def' args='(self)' line=3 body=3 end=4 params=(self)\n"
       "  FUNCTION_SEC name='g' type='def' args='(self)' line=5 body=5 end=6 params=(self)\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));
}

// An assignment to self inside a method makes a member of the class. The member is listed beside
// the method, not below it, and without a type or an initializer taken from the value.
TEST_F(PyScannerTest, MemberAssignments)
{
  const PyCase cases[] = {
      {"class A:\n  def f(self):\n    self.count = 0\n    self._cache = {}\n"
       "    other.x = 1\n    self.a.b = 1\n    if self.x == y: pass\n",
       "CLASS_SEC name='m::A' type='class' body=1 end=7\n"
       "  FUNCTION_SEC name='f' type='def' args='(self)' line=2 body=2 end=7 params=(self)\n"
       "  VARIABLE_SEC name='count' line=3 body=3\n"
       "  VARIABLE_SEC name='_cache' prot=Private line=4 body=4\n"},
      // outside a class's functions "self" is no instance: a local class's members stay local
      {"def save(fname):\n    class Wrap:\n        def __init__(self, fh):\n            self.fh = fh\n"
       "            self.n: int = 0\n    return Wrap\n## The count.\ncount = 0\n",
       "FUNCTION_SEC name='save' type='def' args='(fname)' body=1 end=6 params=(fname)\n"
       "VARIABLE_SEC name='count' type='int' line=8 body=8 brief(m.py:7)='The count.' "
       "doc(m.py:7)='' init='= 0'\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));
}

// A string that is the first statement of a body documents the function or class. A "!" after the
// quotes asks for it to be read as documentation with commands, split into brief and details;
// without it the text is kept verbatim.
TEST_F(PyScannerTest, DocStrings)
{
  const PyCase cases[] = {
      {"def f():\n    \"\"\"Does it.\n\n    More.\n    \"\"\"\n    pass\n",
       "FUNCTION_SEC name='f' type='def' args='()' body=1 end=6 doc(m.py:2)='@verbatim Does "
       "it.'\n"},
      {"def f():\n    \"\"\"!Does it.\n    More.\"\"\"\n",
       "FUNCTION_SEC name='f' type='def' args='()' body=1 end=3 brief(m.py:2)='Does it.' "
       "doc(m.py:3)='More.'\n"},
      // a doc string after another statement documents nothing
      {"def f():\n    x = 1\n    \"\"\"!Not a doc.\"\"\"\n",
       "FUNCTION_SEC name='f' type='def' args='()' body=1 end=3\n"},
      {"def f():\n    \"\"\"!A ''' B.\"\"\"\n", "FUNCTION_SEC name='f' type='def' args='()' body=1 "
                                                "end=2 brief(m.py:2)='A ''' B.' doc(m.py:2)=''\n"},
      {"class A: \"\"\"!The A.\"\"\"\n",
       "CLASS_SEC name='m::A' type='class' body=1 brief(m.py:1)='The A.' doc(m.py:1)=''\n"},
      {"class A: \"\"\"!The A.\"\"\"\n    def f(self): pass\n",
       "CLASS_SEC name='m::A' type='class' body=1 end=2 brief(m.py:1)='The A.' doc(m.py:1)=''\n"
       "  FUNCTION_SEC name='f' type='def' args='(self)' line=2 body=2 end=2 params=(self)\n"},
      // a string that ends a class body documents none of the entries after it
      {"class A:\n    x = 1\n    \"\"\"!Loose.\"\"\"\n    class B:\n        pass\n    def "
       "g(self):\n"
       "        pass\n",
       "CLASS_SEC name='m::A' type='class' body=1 end=7\n"
       "  VARIABLE_SEC name='x' type='int' static line=2 body=2 init='= 1'\n"
       "  CLASS_SEC name='m::A::B' type='class' line=4 body=4 end=5\n"
       "  FUNCTION_SEC name='g' type='def' args='(self)' line=6 body=6 end=7 params=(self)\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));
}

// The column of the opening quotes, here 8, is taken off the later lines. "Deeper." is indented by
// 10 and keeps 2 blanks. "Shallower." has only 6, fewer than can be taken off, and is left with
// its 6 rather than cut.
TEST_F(PyScannerTest, DocStringLinesLoseTheOpeningLinesIndentation)
{
  auto root =
      parse("m.py", "class A:\n    def f(self):\n        \"\"\"Does it.\n\n          Deeper.\n"
                    "      Shallower.\n        \"\"\"\n");
  // Goes from the module to the class and from there to its method.
  const Entry &f = *root->children()[0]->children()[0]->children()[0];
  // Reads doc itself and searches in it, because the entry dump shows no more than the first line
  // of such a text, and the verbatim commands stand around the part that matters here.
  EXPECT_NE(std::string(f.doc.data()).find("Does it.\n\n  Deeper.\n      Shallower.\n"),
            std::string::npos)
      << f.doc.data();
}

// The string documents the module only as its first statement. Comment lines before it, such as an
// interpreter or encoding line, do not take that place, but an import or another string does.
TEST_F(PyScannerTest, ModuleDocString)
{
  const struct
  {
    const char *text;
    // Whether the text must turn up as the module's documentation; the false rows make sure that a
    // later string is not taken for it.
    bool documented;
  } cases[] = {
      {"\"\"\"!Module doc.\"\"\"\n", true},
      {"#!/usr/bin/python3\n\"\"\"!Module doc.\"\"\"\n", true},
      {"# -*- coding: utf-8 -*-\n\"\"\"!Module doc.\"\"\"\n", true},
      {"r\"\"\"!Module doc.\"\"\"\n", true},
      {"r\"\"\"Module doc.\"\"\"\n", true},
      {"import os\n\"\"\"!Module doc.\"\"\"\n", false},
      {"'x'\n\"\"\"!Module doc.\"\"\"\n", false},
  };
  for (const auto &c : cases)
  {
    auto root = parse("m.py", c.text);
    // the namespace command makes an entry of its own for the module
    bool found = false;
    // Looks in both brief and doc, since a text with "!" is split and a plain one is put into doc
    // as verbatim. It uses contains because the commands around the text are not under test.
    for (const auto &e : root->children()[0]->children())
      if (e->section == Entry::NAMESPACEDOC_SEC && e->name == "m" &&
          (e->brief.contains("Module doc.") || e->doc.contains("Module doc.")))
        found = true;
    // The dump in the message is built only when the check fails, so passing cases do not pay for
    // it.
    EXPECT_EQ(found, c.documented) << c.text << pyDumpEntries(*root);
  }
}

// A block opened by "##" is attached to the entry that follows it, and the single "#" lines below
// continue it. The last part checks that warnings from inside a block name the right line of the
// source.
TEST_F(PyScannerTest, HashCommentBlocks)
{
  // The brief ends at the full stop or at a lone "#", and the details have the line where their
  // own text starts: 2 in the second row, 3 where a lone "#" lies between. A "###" with no text
  // documents nothing. In "x = a.b = 1" the dotted target is skipped, but x still gets the last
  // value, 1. The "==" in "(k == 2)" adds no target, and the opening parenthesis alone makes the
  // type tuple.
  const PyCase cases[] = {
      {"## The f.\ndef f(): pass\n", "FUNCTION_SEC name='f' type='def' args='()' line=2 body=2 "
                                     "end=2 brief(m.py:1)='The f.' doc(m.py:1)=''\n"},
      {"## The f.\n# More about f.\ndef f(): pass\n",
       "FUNCTION_SEC name='f' type='def' args='()' line=3 body=3 end=3 brief(m.py:1)='The f.' "
       "doc(m.py:2)='More about f.'\n"},
      {"###\ndef f(): pass\n", "FUNCTION_SEC name='f' type='def' args='()' line=2 body=2 end=2\n"},
      {"class A:\n    ## The x.\n    x = 1\n",
       "CLASS_SEC name='m::A' type='class' body=1 end=3\n"
       "  VARIABLE_SEC name='x' type='int' static line=3 body=3 brief(m.py:2)='The x.' "
       "doc(m.py:2)='' init='= 1'\n"},
      // every target of a chained assignment is a variable with the same value and text
      {"## Both names.\nD = E = 3\n## The f.\nf = 1.5\n",
       "VARIABLE_SEC name='D' type='int' line=2 body=2 brief(m.py:1)='Both names.' doc(m.py:1)='' "
       "init='= 3'\n"
       "VARIABLE_SEC name='E' type='int' line=2 body=2 brief(m.py:1)='Both names.' doc(m.py:1)='' "
       "init='= 3'\n"
       "VARIABLE_SEC name='f' type='float' line=4 body=4 brief(m.py:3)='The f.' doc(m.py:3)='' "
       "init='= 1.5'\n"},
      {"class P:\n    ## Coefficients.\n    coef = coefficients = c = []\n    x = a.b = 1\n"
       "    y = (k == 2)\n",
       "CLASS_SEC name='m::P' type='class' body=1 end=5\n"
       "  VARIABLE_SEC name='coef' type='list' static line=3 body=3 brief(m.py:2)='Coefficients.' "
       "doc(m.py:2)='' init='= []'\n"
       "  VARIABLE_SEC name='coefficients' type='list' static line=3 body=3 "
       "brief(m.py:2)='Coefficients.' doc(m.py:2)='' init='= []'\n"
       "  VARIABLE_SEC name='c' type='list' static line=3 body=3 brief(m.py:2)='Coefficients.' "
       "doc(m.py:2)='' init='= []'\n"
       "  VARIABLE_SEC name='x' type='int' static line=4 body=4 init='= 1'\n"
       "  VARIABLE_SEC name='y' type='tuple' static line=5 body=5 init='= (k==2)'\n"},
      // a lone "#" line ends the brief as an empty line does; the details start after it
      {"## The f\n#\n# More about f.\ndef f(): pass\n",
       "FUNCTION_SEC name='f' type='def' args='()' line=4 body=4 end=4 brief(m.py:1)='The f' "
       "doc(m.py:3)='More about f.'\n"},
      {"class A:\n  def f(self):\n    ## The v.\n    self.v = 1\n",
       "CLASS_SEC name='m::A' type='class' body=1 end=4\n"
       "  FUNCTION_SEC name='f' type='def' args='(self)' line=2 body=2 end=4 params=(self)\n"
       "  VARIABLE_SEC name='v' line=4 body=4 brief(m.py:3)='The v.' doc(m.py:3)=''\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));
  // a warning names the line of the block it stands on; lone "#" lines count once
  std::string err =
      stderrOf([&] { dump("x = 1\n## The f.\n#\n# More.\n#\n# \\endinternal\ndef f(): pass\n"); });
  EXPECT_EQ(err, "m.py:6: Warning: found \\endinternal without matching \\internal\n");
}

TEST_F(PyScannerTest, ColumnZeroHashLinesEndABodyOnlyWhereItsCodeEnds)
{
  // Python passes over comments when it decides where a block ends: a "##" line in column 0
  // is a comment in the body while the next code line is indented deeper than the header
  const PyCase cases[] = {
      // commented-out code in a class body and in a method body
      {"class A:\n    def f(self): pass\n##  def old(self):\n##      pass\n    def g(self): pass\n",
       "CLASS_SEC name='m::A' type='class' body=1 end=5\n"
       "  FUNCTION_SEC name='f' type='def' args='(self)' line=2 body=2 end=2 params=(self)\n"
       "  FUNCTION_SEC name='g' type='def' args='(self)' line=5 body=5 end=5 params=(self)\n"},
      {"class A:\n    def f(self):\n        x = 1\n##        y = 2\n        return x\n\n"
       "    def g(self):\n        return 1\n",
       "CLASS_SEC name='m::A' type='class' body=1 end=8\n"
       "  FUNCTION_SEC name='f' type='def' args='(self)' line=2 body=2 end=5 params=(self)\n"
       "  FUNCTION_SEC name='g' type='def' args='(self)' line=7 body=7 end=8 params=(self)\n"},
      // a banner between methods
      {"class A:\n    def f(self): pass\n\n#####  stamp stuff  #####\n\n    def g(self): pass\n",
       "CLASS_SEC name='m::A' type='class' body=1 end=6\n"
       "  FUNCTION_SEC name='f' type='def' args='(self)' line=2 body=2 end=2 params=(self)\n"
       "  FUNCTION_SEC name='g' type='def' args='(self)' line=6 body=6 end=6 params=(self)\n"},
      // before a column-0 def, variable or class it documents that next entity
      {"class A:\n    def f(self): pass\n## Documents h.\ndef h(): pass\n",
       "CLASS_SEC name='m::A' type='class' body=1 end=2\n"
       "  FUNCTION_SEC name='f' type='def' args='(self)' line=2 body=2 end=2 params=(self)\n"
       "FUNCTION_SEC name='h' type='def' args='()' line=4 body=4 end=4 brief(m.py:3)='Documents "
       "h.' doc(m.py:3)=''\n"},
      {"class A:\n    x = 1\n## The v.\n\nv = 2\n",
       "CLASS_SEC name='m::A' type='class' body=1 end=2\n"
       "  VARIABLE_SEC name='x' type='int' static line=2 body=2 init='= 1'\n"
       "VARIABLE_SEC name='v' type='int' line=5 body=5 brief(m.py:3)='The v.' doc(m.py:3)='' "
       "init='= 2'\n"},
      {"def f():\n    pass\n## The B.\n# More.\nclass B: pass\n",
       "FUNCTION_SEC name='f' type='def' args='()' body=1 end=2\n"
       "CLASS_SEC name='m::B' type='class' line=5 body=5 brief(m.py:3)='The B.' "
       "doc(m.py:4)='More.'\n"},
      // a block at the body's own indentation documents the member after it
      {"class A:\n    def f(self): pass\n    ## The g.\n    def g(self): pass\n",
       "CLASS_SEC name='m::A' type='class' body=1 end=4\n"
       "  FUNCTION_SEC name='f' type='def' args='(self)' line=2 body=2 end=2 params=(self)\n"
       "  FUNCTION_SEC name='g' type='def' args='(self)' line=4 body=4 end=4 brief(m.py:3)='The "
       "g.' doc(m.py:3)='' params=(self)\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));
}

// A text may stop anywhere, in a string or bracket or without a last newline. What was read up to
// then is still stored, and a warning names the line where the unclosed part began.
TEST_F(PyScannerTest, EndOfInput)
{
  const struct
  {
    const char *text;
    const char *expected;
    const char *warning; // empty: none
  } cases[] = {
      {"def f():\n    pass", "FUNCTION_SEC name='f' type='def' args='()' body=1 end=2\n", ""},
      {"def f():\n    \"\"\"!Cut off.\n",
       "FUNCTION_SEC name='f' type='def' args='()' body=1 end=2 "
       "brief(m.py:2)='Cut off.'\n",
       "m.py:2: Warning: the file ends inside a doc string that begins here\n"},
      {"x = [1,\n 2\n", "VARIABLE_SEC name='x' type='list' body=1 init='= [1,\n2\n'\n",
       "m.py:1: Warning: the file ends inside a bracketed value that begins here\n"},
      {"x = 1", "VARIABLE_SEC name='x' type='int' body=1 init='= 1'\n", ""},
      {"## Last.", "", ""},
  };
  for (const auto &c : cases)
  {
    std::string got;
    // stderrOf returns the warnings, so the dump has to come out through the captured variable.
    // Running both in one call makes sure that the entries and the warnings belong to the same
    // parse.
    std::string err = stderrOf([&] { got = dump(c.text); });
    EXPECT_EQ(got, c.expected) << c.text;
    EXPECT_EQ(err, c.warning) << c.text;
  }
}

TEST_F(PyScannerTest, StateCarriedBetweenBodyScans)
{
  // the static-method flag left by a class body reaches the members found in its methods
  EXPECT_EQ(dump("class A:\n  def f(self):\n    self.v = 1\n  @staticmethod\n"),
            "CLASS_SEC name='m::A' type='class' body=1 end=4\n"
            "  FUNCTION_SEC name='f' type='def' args='(self)' line=2 body=2 end=3 params=(self)\n"
            "  VARIABLE_SEC name='v' static line=3 body=3\n");
}

// Covers prototypes given by a \fn command in a comment, where no def is present, and the direct
// call with an empty one.
TEST_F(PyScannerTest, Prototypes)
{
  // Used directly, without parse, because an empty prototype is given here by hand rather than
  // through a comment.
  PythonLanguageScanner scanner;
  std::string err = stderrOf([&] { scanner.parsePrototype(""); });
  EXPECT_NE(err.find("Empty prototype found!"), std::string::npos) << err;
  // a member documented by its prototype becomes a variable; the prototype's parameters are
  // read as a def header's
  EXPECT_EQ(dump("## \\fn f(a, b=2)\n## Text.\n"),
            "VARIABLEDOC_SEC name='f' type='def' brief(m.py:1)='Text.' doc(m.py:1)='' "
            "params=(a,b=2)\n");
  // nothing after the header's colon is read as part of the prototype
  EXPECT_EQ(dump("## \\fn g(a) -> int: other\n## Text.\n"),
            "VARIABLEDOC_SEC name='g' type='def' brief(m.py:1)='Text.' doc(m.py:1)='' "
            "params=(a) ret=' -> int'\n");
}

// Reads real code in bulk and asks little of it: each file has to be parsed to the end and to give
// exactly one module entry.
TEST_F(PyScannerTest, StandardLibraryParsesWhole)
{
  const fs::path tree = "/usr/lib/python3.11";
  // A machine without this directory reports the test as skipped, not failed; GTEST_SKIP also
  // returns from the test, so the walk below is not reached.
  if (!fs::is_directory(tree)) GTEST_SKIP() << "no Python standard library at " << tree;
  // The result is judged by the trees alone, so warnings about the library's own comments are
  // switched off.
  Config_getBool("WARNINGS") = false;
  size_t files = 0;
  std::error_code ec;
  // The iterator is built and advanced with an error code, so an unreadable directory ends the
  // walk instead of throwing out of the test. A range-based for would advance it with the throwing
  // operator.
  for (auto it = fs::recursive_directory_iterator(tree, ec);
       it != fs::recursive_directory_iterator(); it.increment(ec))
  {
    if (ec) break;
    // Other files and directories are passed over, including compiled ones, since only the exact
    // extension .py is accepted.
    if (!it->is_regular_file() || it->path().extension() != ".py") continue;
    std::ifstream in(it->path(), std::ios::binary);
    // The extra parentheses around the first argument keep the line from being read as the
    // declaration of a function named text.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto root = parse(it->path().c_str(), text);
    ASSERT_EQ(root->children().size(), 1u) << it->path();
    files++;
  }
  // Guards against a pass that proves nothing: a walk that breaks off early, or finds hardly any
  // sources, fails here.
  EXPECT_GT(files, 500u);
}

// Members are scanned to a fixed depth of nested classes. Beyond it the scanner warns once and
// goes on, instead of descending further with each level.
TEST_F(PyScannerTest, DeepClassNestingIsCutOff)
{
  std::string text;
  // Class number i is indented by i blanks, so each one lies in the body of the class before it.
  // This gives C0 to C299, 300 levels against the limit of 256.
  for (int i = 0; i < 300; i++)
    text += std::string(i, ' ') + "class C" + std::to_string(i) + ":\n";
  // The innermost class, indented by 299, needs a body that is deeper still.
  text += std::string(300, ' ') + "pass\n";
  std::string err = stderrOf([&] { parse("m.py", text); });
  const std::string warning = "is nested more than 256 levels deep; its members are not scanned";
  size_t first = err.find(warning);
  EXPECT_NE(first, std::string::npos) << err.substr(0, 500);
  // A second warning would mean that classes below the cut were scanned after all. If the first
  // search found nothing, first + 1 wraps round to 0 and this search covers the whole text again,
  // so the failure is reported by the check above alone.
  EXPECT_EQ(err.find(warning, first + 1), std::string::npos);
}

TEST_F(PyScannerTest, NewerSyntaxKeepsEveryNameAndComment)
{
  // each construct is followed by a function whose comment must stay its own
  const PyCase cases[] = {
      // type parameters after a def's or a class's name leave the name and the header alone
      {"def first[T](xs: list[T]) -> T:\n    return xs[0]\n## Next.\ndef g(): pass\n",
       "FUNCTION_SEC name='first' type='def' args='(xs: list[T]) -> T' body=1 end=2 "
       "params=(xs:list[T]) ret=' -> T'\n"
       "FUNCTION_SEC name='g' type='def' args='()' line=4 body=4 end=4 brief(m.py:3)='Next.' "
       "doc(m.py:3)=''\n"},
      {"def pair[K, V: (int, str), *Ts, **P](k: K, v: V) -> None:\n    pass\n"
       "## Next.\ndef g(): pass\n",
       "FUNCTION_SEC name='pair' type='def' args='(k: K, v: V) -> None' body=1 end=2 "
       "params=(k:K,v:V) ret=' -> None'\n"
       "FUNCTION_SEC name='g' type='def' args='()' line=4 body=4 end=4 brief(m.py:3)='Next.' "
       "doc(m.py:3)=''\n"},
      {"class Box[T](Base):\n    pass\n## Next.\ndef g(): pass\n",
       "CLASS_SEC name='m::Box' type='class' body=1 end=2 bases=Base\n"
       "FUNCTION_SEC name='g' type='def' args='()' line=4 body=4 end=4 brief(m.py:3)='Next.' "
       "doc(m.py:3)=''\n"},
      // inside open brackets a key or a keyword argument is no declaration
      {"register({\n    key: 1,\n    'other': 2,\n})\nconfigure(a=1,\n          b=(2, 3))\n"
       "## Next.\ndef g(): pass\n",
       "FUNCTION_SEC name='g' type='def' args='()' line=8 body=8 end=8 brief(m.py:7)='Next.' "
       "doc(m.py:7)=''\n"},
      {"class C:\n    setup(\n        size=1,\n    )\n    size: int\n## Next.\ndef g(): pass\n",
       "CLASS_SEC name='m::C' type='class' body=1 end=5\n"
       "  VARIABLE_SEC name='size' type='int' line=5 body=5\n"
       "FUNCTION_SEC name='g' type='def' args='()' line=7 body=7 end=7 brief(m.py:6)='Next.' "
       "doc(m.py:6)=''\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));
}
