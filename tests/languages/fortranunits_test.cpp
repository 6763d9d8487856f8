// The Fortran scanner's rules: program units, declarations and documentation comments, each
// as a snippet and the entries it gives.
#include <algorithm>
#include <cstring>
#include <string>

#include "fortranscannerfixture.h"

namespace
{

TEST_F(FortranScannerTest, ProgramUnits)
{
  const FortranCase cases[] = {
      // statements at file level before any unit belong to a main program without a name
      {"type t\n  integer :: i\nend type\nx = 1\nend\n",
       "FUNCTION_SEC name='__a.f90__' type='program' body=1\n"
       "  CLASS_SEC name='t' spec=Struct body=1 end=3\n"
       "    VARIABLE_SEC name='i' type='integer' line=2 body=2\n"},
      {"integer :: i\ni = 1\nend\n", "FUNCTION_SEC name='__a.f90__' type='program' body=1\n"},
      // the words module and procedure at file level open a module named procedure
      {"module procedure\nend module\n", "CLASS_SEC name='procedure' type='program' body=1\n"},
      {"program p\nend program p\n", "FUNCTION_SEC name='p' type='program' body=1\n"},
      {"subroutine top(a)\nend subroutine\n",
       "FUNCTION_SEC name='top' type='subroutine' args='(a)' body=1 params=(a)\n"},
      // without parentheses the parameter list ends at the newline
      {"subroutine s\nend\n", "FUNCTION_SEC name='s' type='subroutine' body=1\n"},
      // a file the preprocessor inlined into a continued statement gives part of it; the
      // lines after it keep their numbers in this file
      {"subroutine init(me,&\n# 1 \"args.inc\" 1\na,&\nb&\n# 2 \"a.f90\" 2\n)\nend\n"
       "subroutine next(c)\nend\n",
       "FUNCTION_SEC name='init' type='subroutine' args='(me, a, b)' body=1 "
       "params=(me,a,b)\n"
       "FUNCTION_SEC name='next' type='subroutine' args='(c)' line=5 body=5 params=(c)\n"},
      // a generic interface, named by what follows the keyword, gets the module's procedure
      {"module m\n"
       "  interface operator (+)\n"
       "    module procedure add\n"
       "  end interface\n"
       "contains\n"
       "  function add(a, b)\n"
       "  end function\n"
       "end module\n",
       "CLASS_SEC name='m' type='program' body=1\n"
       "  CLASS_SEC name='m::operator (+)' type='generic' spec=Interface line=2 body=2\n"
       "    FUNCTION_SEC name='add' type='function' args='(a, b)' line=3 body=6 params=(a,b)\n"
       "  FUNCTION_SEC name='add' type='function' args='(a, b)' line=6 body=6 params=(a,b)\n"},
      // a generic interface named like a type of the module (a constructor) lists its
      // procedures as a member of the module, and the type stays a type; an interface body in
      // it joins the module
      {"module m\n"
       "  !> The type.\n"
       "  type :: a; integer :: x; end type a\n"
       "  !> Its constructor.\n"
       "  interface a\n"
       "    module procedure make_a\n"
       "    function from_b(b) result(r)\n"
       "    end function\n"
       "  end interface\n"
       "  interface other\n"
       "    module procedure make_a\n"
       "  end interface\n"
       "contains\n"
       "  function make_a(x) result(r)\n"
       "  end function\n"
       "end module\n",
       "CLASS_SEC name='m' type='program' body=1\n"
       "  CLASS_SEC name='m::a' spec=Struct line=3 body=3 end=3 brief(a.f90:2)='The type.'\n"
       "    VARIABLE_SEC name='x' type='integer' line=3 body=3\n"
       "  FUNCTION_SEC name='a' type='interface' args=' => make_a, from_b' line=5 body=5 "
       "brief(a.f90:4)='Its constructor.'\n"
       "  CLASS_SEC name='m::other' type='generic' spec=Interface line=10 body=10\n"
       "    FUNCTION_SEC name='make_a' type='function' args='(x)' line=11 body=14 params=(x)\n"
       "  FUNCTION_SEC name='make_a' type='function' args='(x)' line=14 body=14 params=(x)\n"
       "  FUNCTION_SEC name='from_b' type='function' args='(b)' line=7 body=7 params=(b)\n"},
      // internal procedures stay below their host, a module procedure, a free subprogram or a
      // program, whose scope they cannot leave; the module's own procedures are its children
      {"module m\ncontains\n  subroutine host(x)\n  contains\n    subroutine inner(y)\n"
       "    end subroutine inner\n  end subroutine host\n  subroutine next()\n  end subroutine\n"
       "end module\nsubroutine free()\ncontains\n  function f() result(r)\n  end function\n"
       "end subroutine\nprogram p\ncontains\n  subroutine q()\n  end subroutine\nend program\n",
       "CLASS_SEC name='m' type='program' body=1\n"
       "  FUNCTION_SEC name='host' type='subroutine' args='(x)' line=3 body=3 params=(x)\n"
       "    FUNCTION_SEC name='inner' type='subroutine' args='(y)' line=5 body=5 params=(y)\n"
       "  FUNCTION_SEC name='next' type='subroutine' args='()' line=8 body=8\n"
       "FUNCTION_SEC name='free' type='subroutine' args='()' line=11 body=11\n"
       "  FUNCTION_SEC name='f' type='function' args='()' line=13 body=13\n"
       "FUNCTION_SEC name='p' type='program' line=16 body=16\n"
       "  FUNCTION_SEC name='q' type='subroutine' args='()' line=18 body=18\n"},
      // a module's private default ends with the module
      {"module m\n  private\nend module\nsubroutine free()\nend subroutine\n",
       "CLASS_SEC name='m' type='program' body=1\n"
       "FUNCTION_SEC name='free' type='subroutine' args='()' line=4 body=4\n"},
      // a specific interface: one per procedure, named as written
      {"module m\n  interface\n    subroutine Solve(x)\n    end subroutine\n  end interface\nend "
       "module\n",
       "CLASS_SEC name='m' type='program' body=1\n"
       "  CLASS_SEC name='m::Solve' spec=Interface line=3 body=3\n"
       "    FUNCTION_SEC name='solve' type='subroutine' args='(x)' line=3 body=3 params=(x)\n"},
      {"abstract interface\n  function f(x)\n  end function\nend interface\n",
       "CLASS_SEC name='f' type='abstract' spec=Interface line=2 body=2\n"
       "  FUNCTION_SEC name='f' type='function' args='(x)' line=2 body=2 params=(x)\n"},
      // use statements: a blank may stand before the comma of the only-list; the intrinsic
      // form names nothing of ours, the non-intrinsic form does
      {"module m\n"
       "  use a , only: x, y\n"
       "  use, intrinsic :: iso_c_binding\n"
       "  use, non_intrinsic :: b\n"
       "  use C\n"
       "end module\n",
       "CLASS_SEC name='m' type='program' body=1\n"
       "  USINGDECL_SEC name='a::x'\n"
       "  USINGDECL_SEC name='a::y'\n"
       "  USINGDIR_SEC name='b'\n"
       "  USINGDIR_SEC name='C'\n"},
      // a result clause types the function whatever its prefixes
      {"module m\n"
       "contains\n"
       "  recursive function f(n) result(r)\n"
       "    integer :: r\n"
       "  end function\n"
       "  function g(x) result(s)\n"
       "    real :: s\n"
       "  end function\n"
       "  integer function h(x)\n"
       "  end function\n"
       "end module\n",
       "CLASS_SEC name='m' type='program' body=1\n"
       "  FUNCTION_SEC name='f' type='recursive integer function' args='(n)' line=3 body=3 "
       "params=(n)\n"
       "  FUNCTION_SEC name='g' type='real function' args='(x)' line=6 body=6 params=(x)\n"
       "  FUNCTION_SEC name='h' type='integer function' args='(x)' line=9 body=9 params=(x)\n"},
      // a derived type with a base and type-bound procedures after "contains"
      {"module m\n"
       "  type, extends(shape) :: circle\n"
       "    real :: r\n"
       "  contains\n"
       "    procedure :: area\n"
       "  end type\n"
       "end module\n",
       "CLASS_SEC name='m' type='program' body=1\n"
       "  CLASS_SEC name='m::circle' spec=Struct line=2 body=2 end=6 bases=shape\n"
       "    VARIABLE_SEC name='r' type='real' line=3 body=3\n"
       "    FUNCTION_SEC name='area' type='procedure' line=5 body=5\n"},
      {"module m\n  private\n  integer :: hidden\n  type, public :: t\n  end type\nend module\n",
       "CLASS_SEC name='m' type='program' body=1\n"
       "  VARIABLE_SEC name='hidden' type='integer' prot=Private line=3 body=3\n"
       "  CLASS_SEC name='m::t' spec=Struct line=4 body=4 end=5\n"},
      // a "public" statement after the module's "private" opens the types and generic
      // interfaces it names, before or after them
      {"module m\n  private\n  public :: g, t\n  interface g\n    module procedure p\n  end "
       "interface\n"
       "  type :: t\n  end type\n  type :: u\n  end type\n  public :: u\n  interface h\n"
       "    module procedure p\n  end interface\nend module\n",
       "CLASS_SEC name='m' type='program' body=1\n"
       "  CLASS_SEC name='m::g' type='generic' spec=Interface line=4 body=4\n"
       "    FUNCTION_SEC name='p' line=5\n"
       "  CLASS_SEC name='m::t' spec=Struct line=7 body=7 end=8\n"
       "  CLASS_SEC name='m::u' spec=Struct line=9 body=9 end=10\n"
       "  CLASS_SEC name='m::h' type='generic' prot=Private spec=Interface line=12 body=12\n"
       "    FUNCTION_SEC name='p' prot=Private line=13\n"},
      // ... and an abstract or specific interface with its procedure; one left unnamed stays
      // private, as does the variable after them
      {"module m\n  private\n  !> A callback.\n  abstract interface\n    subroutine cb(i)\n"
       "      integer, intent(in) :: i\n    end subroutine cb\n    subroutine hidden()\n"
       "    end subroutine\n  end interface\n  public :: cb\n  !> After them.\n"
       "  integer :: after\nend module\n",
       "CLASS_SEC name='m' type='program' body=1\n"
       "  CLASS_SEC name='m::cb' type='abstract' spec=Interface line=5 body=5 "
       "brief(a.f90:3)='A callback.'\n"
       "    FUNCTION_SEC name='cb' type='subroutine' args='(i)' line=5 body=5 "
       "params=(i:integer, intent(in))\n"
       "  CLASS_SEC name='m::hidden' type='abstract' prot=Private spec=Interface line=8 body=8\n"
       "    FUNCTION_SEC name='hidden' type='subroutine' args='()' prot=Private line=8 body=8\n"
       "  VARIABLE_SEC name='after' type='integer' prot=Private line=13 body=13 "
       "brief(a.f90:12)='After them.'\n"},
      {"module m\n  interface\n    subroutine solve(x)\n    end subroutine\n  end interface\n"
       "  private :: solve\n  !> After it.\n  real :: r\nend module\n",
       "CLASS_SEC name='m' type='program' body=1\n"
       "  CLASS_SEC name='m::solve' prot=Private spec=Interface line=3 body=3\n"
       "    FUNCTION_SEC name='solve' type='subroutine' args='(x)' prot=Private line=3 body=3 "
       "params=(x)\n"
       "  VARIABLE_SEC name='r' type='real' line=8 body=8 brief(a.f90:7)='After it.'\n"},
      // text without an end statement is a fragment for inclusion (argument declarations, a
      // piece of a body): no program; the subprograms it holds stay, its use statements go
      {"use kinds\ninteger, intent(in) :: depth\n  !! the depth\nlogical :: w\n"
       "if (w) then\n  depth = 1\nend if\n",
       ""},
      {"use kinds\ninteger, intent(in) :: depth\ncontains\n  !> Helper.\n"
       "  subroutine helper(x)\n    integer :: x\n  end subroutine\n",
       "FUNCTION_SEC name='helper' type='subroutine' args='(x)' line=5 body=5 "
       "brief(a.f90:4)='Helper.' params=(x:integer)\n"},
  };
  std::string err = stderrOf([&] { expectDumps(cases, std::size(cases)); });
  EXPECT_EQ(err, "");
}

TEST_F(FortranScannerTest, NewerProcedureForms)
{
  // each form is followed by a subroutine whose comment must stay its own
  const std::string next = "  !> Next.\n  subroutine nxt()\n  end subroutine\n";
  const std::string nextDump =
      "  FUNCTION_SEC name='nxt' type='subroutine' args='()' line=%d body=%d "
      "brief(a.f90:%d)='Next.'\n";
  auto nextAt = [&](int line)
  {
    char buf[256];
    snprintf(buf, sizeof buf, nextDump.c_str(), line + 1, line + 1, line);
    return std::string(buf);
  };
  const struct
  {
    std::string text;
    std::string expected;
  } cases[] = {
      // "impure" and "module" are prefixes, in any order with the others
      {"module m\ncontains\n  !> E2.\n  impure elemental integer function e2(x)\n  end function\n" +
           next + "end module\n",
       "CLASS_SEC name='m' type='program' body=1\n"
       "  FUNCTION_SEC name='e2' type='impure elemental integer function' args='(x)' line=4 "
       "body=4 brief(a.f90:3)='E2.' params=(x)\n" +
           nextAt(6)},
      {"module m\ncontains\n  !> E3.\n  elemental impure function e3(x)\n  end function\n" + next +
           "end module\n",
       "CLASS_SEC name='m' type='program' body=1\n"
       "  FUNCTION_SEC name='e3' type='elemental impure function' args='(x)' line=4 body=4 "
       "brief(a.f90:3)='E3.' params=(x)\n" +
           nextAt(6)},
      {"module m\ncontains\n  !> S5.\n  module subroutine s5(n)\n  end subroutine\n" + next +
           "end module\n",
       "CLASS_SEC name='m' type='program' body=1\n"
       "  FUNCTION_SEC name='s5' type='module subroutine' args='(n)' line=4 body=4 "
       "brief(a.f90:3)='S5.' params=(n)\n" +
           nextAt(6)},
      {"module m\ncontains\n  !> F.\n  integer module function f(n)\n  end function\n" + next +
           "end module\n",
       "CLASS_SEC name='m' type='program' body=1\n"
       "  FUNCTION_SEC name='f' type='integer module function' args='(n)' line=4 body=4 "
       "brief(a.f90:3)='F.' params=(n)\n" +
           nextAt(6)},
      {"module m\ncontains\n  !> R.\n  non_recursive subroutine r()\n  end subroutine\n" + next +
           "end module\n",
       "CLASS_SEC name='m' type='program' body=1\n"
       "  FUNCTION_SEC name='r' type='non_recursive subroutine' args='()' line=4 body=4 "
       "brief(a.f90:3)='R.'\n" +
           nextAt(6)},
      // a submodule is a module of its own name; its "module procedure" bodies are procedures
      {"submodule (shapes) impl\ncontains\n  !> Helper.\n  module procedure helper\n"
       "    x = 1\n  end procedure helper\n" +
           next + "end submodule impl\n",
       "CLASS_SEC name='impl' type='program' body=1\n"
       "  FUNCTION_SEC name='helper' type='module procedure' line=4 body=4 "
       "brief(a.f90:3)='Helper.'\n" +
           nextAt(7)},
      {"submodule (shapes:impl) deeper\ncontains\n  !> Helper.\n  module procedure helper\n"
       "  end procedure\n" +
           next + "end submodule\n",
       "CLASS_SEC name='deeper' type='program' body=1\n"
       "  FUNCTION_SEC name='helper' type='module procedure' line=4 body=4 "
       "brief(a.f90:3)='Helper.'\n" +
           nextAt(6)},
  };
  std::string err = stderrOf(
      [&]
      {
        for (const auto &c : cases)
          EXPECT_EQ(dump(c.text), c.expected) << c.text;
      });
  EXPECT_EQ(err, "");
}

TEST_F(FortranScannerTest, ModuleProcedureOfARemovedInterface)
{
  // In a main program a specific block's "module procedure" gets an interface of its own,
  // which repeats only that procedure and goes away; the procedure must not be resolved
  // later, when the program ends. Without an end statement the text is a fragment, and only
  // its type stays.
  for (const char *end : {"", "end\n"})
  {
    std::string text = std::string("type t\nend type\ninterface\n  module procedure p\nend interface\n") + end;
    EXPECT_EQ(dump(text), *end ? "FUNCTION_SEC name='__a.f90__' type='program' body=1\n"
                                 "  CLASS_SEC name='t' spec=Struct body=1 end=2\n"
                               : "CLASS_SEC name='t' spec=Struct body=1 end=2\n")
        << text;
  }
}

TEST_F(FortranScannerTest, EndStatementWithNoUnitOpen)
{
  std::string err = stderrOf([&] { EXPECT_EQ(dump("x = 1\nend\n"), ""); });
  EXPECT_EQ(err, ""); // the end of a main program
  err = stderrOf([&] { EXPECT_EQ(dump("x = 1\nend program\nmodule m\nend module\n"),
                                 "CLASS_SEC name='m' type='program' line=3 body=3\n"); });
  EXPECT_EQ(err, "a.f90:2: Warning: parse error in end program\n");
}

TEST_F(FortranScannerTest, Declarations)
{
  const FortranCase cases[] = {
      // bounds after a name and in a dimension statement go to that name only
      {"module m\n"
       "  real :: a(3, n), b\n"
       "  integer, dimension(2) :: c\n"
       "  dimension d(4)\n"
       "  real :: d\n"
       "end module\n",
       "CLASS_SEC name='m' type='program' body=1\n"
       "  VARIABLE_SEC name='a' type='real, dimension(3, n)' line=2 body=2\n"
       "  VARIABLE_SEC name='b' type='real' line=2 body=2\n"
       "  VARIABLE_SEC name='c' type='integer, dimension(2)' line=3 body=3\n"
       "  VARIABLE_SEC name='d' type='real, dimension(4)' line=5 body=5\n"},
      // names that begin with an attribute keyword are names
      {"module m\n  integer :: targets, saved\n  real saved2\nend module\n",
       "CLASS_SEC name='m' type='program' body=1\n"
       "  VARIABLE_SEC name='targets' type='integer' line=2 body=2\n"
       "  VARIABLE_SEC name='saved' type='integer' line=2 body=2\n"
       "  VARIABLE_SEC name='saved2' type='real' line=3 body=3\n"},
      // ... and so are the keywords themselves where no comma brings in attributes
      {"module m\n  type t\n    integer(kind=4) value\n    real target, save\n  end type\nend module\n",
       "CLASS_SEC name='m' type='program' body=1\n"
       "  CLASS_SEC name='m::t' spec=Struct line=2 body=2 end=5\n"
       "    VARIABLE_SEC name='value' type='integer(kind=4)' line=3 body=3\n"
       "    VARIABLE_SEC name='target' type='real' line=4 body=4\n"
       "    VARIABLE_SEC name='save' type='real' line=4 body=4\n"},
      // inside a subprogram a declaration types an argument and makes no entry; value is an
      // attribute that adds nothing
      {"subroutine s(n, m)\n"
       "  integer, value :: n\n"
       "  integer, intent(in out) :: m\n"
       "  real :: local\n"
       "end subroutine\n",
       "FUNCTION_SEC name='s' type='subroutine' args='(n, m)' body=1 "
       "params=(n:integer,m:integer, intent(inout))\n"},
      {"subroutine s(a)\n  integer :: a(3)\n  intent(in) a\nend subroutine\n",
       "FUNCTION_SEC name='s' type='subroutine' args='(a)' body=1 "
       "params=(a:integer, dimension(3), intent(in))\n"},
      // initializers keep their commas inside parentheses and array constructors
      {"module m\n"
       "  real, volatile :: x\n"
       "  integer, parameter :: k = max(1, 2), j = 3\n"
       "  integer :: v(3) = (/ 1, 2, 3 /), w(2) = [4, [5]]\n"
       "  logical :: l = .true. .and. .not. x\n"
       "  character(len=*), parameter :: s = 'a, b'\n"
       "  integer, pointer :: p => null()\n"
       "end module\n",
       "CLASS_SEC name='m' type='program' body=1\n"
       "  VARIABLE_SEC name='x' type='real' line=2 body=2\n"
       "  VARIABLE_SEC name='k' type='integer, parameter' line=3 body=3 init='= max(1, 2)'\n"
       "  VARIABLE_SEC name='j' type='integer, parameter' line=3 body=3 init='= 3'\n"
       "  VARIABLE_SEC name='v' type='integer, dimension(3)' line=4 body=4 init='= (/ 1, 2, 3 /)'\n"
       "  VARIABLE_SEC name='w' type='integer, dimension(2)' line=4 body=4 init='= [4, [5]]'\n"
       "  VARIABLE_SEC name='l' type='logical' line=5 body=5 init='= .true. .and. .not. x'\n"
       "  VARIABLE_SEC name='s' type='character(len=*), parameter' line=6 body=6 init='= 'a, b''\n"
       "  VARIABLE_SEC name='p' type='integer, pointer' line=7 body=7 init='=> null()'\n"},
      // the function's own name declared inside it gives its type
      {"module m\ncontains\n  function f(x)\n    real :: f\n  end function\nend module\n",
       "CLASS_SEC name='m' type='program' body=1\n"
       "  FUNCTION_SEC name='f' type='real function' args='(x)' line=3 body=3 params=(x)\n"},
      // every name of a binding line gets the line's kind and attributes
      {"module m\n"
       "  type t\n"
       "  contains\n"
       "    procedure, pass :: a, b, c\n"
       "    final :: cleanup\n"
       "    generic :: g => a, b\n"
       "    procedure(iface), deferred :: d\n"
       "  end type\n"
       "end module\n",
       "CLASS_SEC name='m' type='program' body=1\n"
       "  CLASS_SEC name='m::t' spec=Struct line=2 body=2 end=8\n"
       "    FUNCTION_SEC name='a' type='procedure, pass' line=4 body=4\n"
       "    FUNCTION_SEC name='b' type='procedure, pass' line=4 body=4\n"
       "    FUNCTION_SEC name='c' type='procedure, pass' line=4 body=4\n"
       "    FUNCTION_SEC name='cleanup' type='final' spec=Final line=5 body=5\n"
       "    FUNCTION_SEC name='g' type='generic' args=' => a, b' line=6 body=6\n"
       "    FUNCTION_SEC name='d' type='procedure(iface), deferred' line=7 body=7\n"},
      // a type, its components and bindings are declared on their own lines, and the type
      // ends at its end statement
      {"module m\n  !> A point.\n  type, public :: pt\n    !> Its x.\n    real :: x, &\n"
       "            y\n  contains\n    procedure :: norm\n  end type pt\n  !> After it.\n"
       "  integer :: z\nend module\n",
       "CLASS_SEC name='m' type='program' body=1\n"
       "  CLASS_SEC name='m::pt' spec=Struct line=3 body=3 end=9 brief(a.f90:2)='A point.'\n"
       "    VARIABLE_SEC name='x' type='real' line=5 body=5 brief(a.f90:4)='Its x.'\n"
       "    VARIABLE_SEC name='y' type='real' line=5 body=5\n"
       "    FUNCTION_SEC name='norm' type='procedure' line=8 body=8\n"
       "  VARIABLE_SEC name='z' type='integer' line=11 body=11 brief(a.f90:10)='After it.'\n"},
      // statements split at semicolons read as lines of their own
      {"subroutine s(a); integer :: a; end subroutine\n",
       "FUNCTION_SEC name='s' type='subroutine' args='(a)' body=1 params=(a:integer)\n"},
  };
  expectDumps(cases, std::size(cases));
}

TEST_F(FortranScannerTest, TypeBoundProcedures)
{
  // each binding line stands in a type's contains part, followed by a binding that must still
  // be found; a "!<" comment documents the line's bindings and names none
  const struct
  {
    const char *line;
    const char *bindings;
  } cases[] = {
      {"procedure :: a", "    FUNCTION_SEC name='a' type='procedure' line=4 body=4\n"},
      {"procedure :: a !< the a",
       "    FUNCTION_SEC name='a' type='procedure' line=4 body=4 brief(a.f90:4)='the a'\n"},
      {"procedure, pass(self) :: a => b",
       "    FUNCTION_SEC name='a' type='procedure, pass(self)' args=' => b' line=4 body=4\n"},
      {"procedure, pass(self) :: a => b !< grows it",
       "    FUNCTION_SEC name='a' type='procedure, pass(self)' args=' => b' line=4 body=4 "
       "brief(a.f90:4)='grows it'\n"},
      {"procedure :: a => impl_a, b => impl_b",
       "    FUNCTION_SEC name='a' type='procedure' args=' => impl_a' line=4 body=4\n"
       "    FUNCTION_SEC name='b' type='procedure' args=' => impl_b' line=4 body=4\n"},
      {"generic :: operator(+) => add", "    FUNCTION_SEC name='operator(+)' type='generic' "
                                        "args=' => add' line=4 body=4\n"},
      {"generic :: operator ( .cross. ) => cross, cross2 !< crosses",
       "    FUNCTION_SEC name='operator(.cross.)' type='generic' args=' => cross, cross2' line=4 body=4 "
       "brief(a.f90:4)='crosses'\n"},
      {"generic :: assignment(=) => set", "    FUNCTION_SEC name='assignment(=)' type='generic' "
                                          "args=' => set' line=4 body=4\n"},
      {"generic, public :: assignment(=) => set !< sets it",
       "    FUNCTION_SEC name='assignment(=)' type='generic, public' args=' => set' line=4 body=4 "
       "brief(a.f90:4)='sets it'\n"},
      {"generic :: write(formatted) => put",
       "    FUNCTION_SEC name='write(formatted)' type='generic' args=' => put' line=4 body=4\n"},
      {"final :: cleanup", "    FUNCTION_SEC name='cleanup' type='final' spec=Final line=4 body=4\n"},
      {"final :: cleanup !< cleans up",
       "    FUNCTION_SEC name='cleanup' type='final' spec=Final line=4 body=4 "
       "brief(a.f90:4)='cleans up'\n"},
      {"procedure :: a, b !< both", "    FUNCTION_SEC name='a' type='procedure' line=4 body=4 "
                                    "brief(a.f90:4)='both'\n"
                                    "    FUNCTION_SEC name='b' type='procedure' line=4 body=4 "
                                    "brief(a.f90:4)='both'\n"},
      // the lines a preprocessor leaves inside a continued binding do not end it
      {"generic :: get => get_a, &\n#ifdef WANT_B\n      get_b, &\n#endif\n\n      get_c",
       "    FUNCTION_SEC name='get' type='generic' args=' => get_a,       get_b,       get_c' "
       "line=4 body=4\n"},
  };
  for (const auto &c : cases)
  {
    std::string text = std::string("module m\n  type t\n  contains\n    ") + c.line +
                       "\n    procedure :: next\n  end type\nend module\n";
    int nextLine = 5 + (int)std::count(c.line, c.line + strlen(c.line), '\n');
    std::string expected = "CLASS_SEC name='m' type='program' body=1\n"
                           "  CLASS_SEC name='m::t' spec=Struct line=2 body=2 end=" +
                           std::to_string(nextLine + 1) + "\n" + c.bindings +
                           "    FUNCTION_SEC name='next' type='procedure' line=" +
                           std::to_string(nextLine) + " body=" + std::to_string(nextLine) + "\n";
    EXPECT_EQ(dump(text), expected) << text;
  }
}

TEST_F(FortranScannerTest, ProtectionInsideATypeAndAfterIt)
{
  // a lone private or public in a type sets its components' default, and after "contains"
  // its bindings'; the bindings start from the type's own protection, and what follows the
  // type (an interface block, a variable) takes the module's default again
  const FortranCase cases[] = {
      {"module m\n  private\n  type, public :: t\n    private\n    integer :: a\n"
       "    real, public :: b\n  contains\n    private\n    procedure :: p\n"
       "    procedure, public :: q\n  end type\n  interface gen\n    module procedure s\n"
       "  end interface\n  integer :: after\nend module\n",
       "CLASS_SEC name='m' type='program' body=1\n"
       "  CLASS_SEC name='m::t' spec=Struct line=3 body=3 end=11\n"
       "    VARIABLE_SEC name='a' type='integer' prot=Private line=5 body=5\n"
       "    VARIABLE_SEC name='b' type='real, public' line=6 body=6\n"
       "    FUNCTION_SEC name='p' type='procedure' prot=Private line=9 body=9\n"
       "    FUNCTION_SEC name='q' type='procedure, public' line=10 body=10\n"
       "  CLASS_SEC name='m::gen' type='generic' prot=Private spec=Interface line=12 body=12\n"
       "    FUNCTION_SEC name='s' prot=Private line=13\n"
       "  VARIABLE_SEC name='after' type='integer' prot=Private line=15 body=15\n"},
      // private components leave the bindings public
      {"module m\n  private\n  type, public :: t\n    private\n    integer :: a\n"
       "  contains\n    procedure :: p\n  end type\n  integer :: after\nend module\n",
       "CLASS_SEC name='m' type='program' body=1\n"
       "  CLASS_SEC name='m::t' spec=Struct line=3 body=3 end=8\n"
       "    VARIABLE_SEC name='a' type='integer' prot=Private line=5 body=5\n"
       "    FUNCTION_SEC name='p' type='procedure' line=7 body=7\n"
       "  VARIABLE_SEC name='after' type='integer' prot=Private line=9 body=9\n"},
      // a private type in a public module: "public" in its body opens its components only
      {"module m\n  type, private :: t\n    public\n    integer :: a\n  contains\n"
       "    procedure :: p\n  end type\n  integer :: after\nend module\n",
       "CLASS_SEC name='m' type='program' body=1\n"
       "  CLASS_SEC name='m::t' prot=Private spec=Struct line=2 body=2 end=7\n"
       "    VARIABLE_SEC name='a' type='integer' line=4 body=4\n"
       "    FUNCTION_SEC name='p' type='procedure' prot=Private line=6 body=6\n"
       "  VARIABLE_SEC name='after' type='integer' line=8 body=8\n"},
      // names that only begin with the keywords are components
      {"module m\n  type, public :: t\n    integer :: privately, public_x\n  end type\n"
       "  private\n  integer :: after\nend module\n",
       "CLASS_SEC name='m' type='program' body=1\n"
       "  CLASS_SEC name='m::t' spec=Struct line=2 body=2 end=4\n"
       "    VARIABLE_SEC name='privately' type='integer' line=3 body=3\n"
       "    VARIABLE_SEC name='public_x' type='integer' line=3 body=3\n"
       "  VARIABLE_SEC name='after' type='integer' prot=Private line=6 body=6\n"},
      // a constructor (an interface named like a type) shares its type's name and so its
      // protection; a generic of another name after them keeps the module's default
      {"module m\n  private\n  type, public :: t\n  end type\n  interface t\n"
       "    module procedure make_t\n  end interface\n  type :: u\n  end type\n"
       "  interface u\n    module procedure make_u\n  end interface\n"
       "  interface gen\n    module procedure make_t\n  end interface\ncontains\n"
       "  function make_t() result(r)\n  end function\n"
       "  function make_u() result(r)\n  end function\nend module\n",
       "CLASS_SEC name='m' type='program' body=1\n"
       "  CLASS_SEC name='m::t' spec=Struct line=3 body=3 end=4\n"
       "  FUNCTION_SEC name='t' type='interface' args=' => make_t' line=5 body=5\n"
       "  CLASS_SEC name='m::u' prot=Private spec=Struct line=8 body=8 end=9\n"
       "  FUNCTION_SEC name='u' type='interface' args=' => make_u' prot=Private line=10 "
       "body=10\n"
       "  CLASS_SEC name='m::gen' type='generic' prot=Private spec=Interface line=13 body=13\n"
       "    FUNCTION_SEC name='make_t' type='function' args='()' prot=Private line=14 body=17\n"
       "  FUNCTION_SEC name='make_t' type='function' args='()' prot=Private line=17 body=17\n"
       "  FUNCTION_SEC name='make_u' type='function' args='()' prot=Private line=19 body=19\n"},
      // a statement that names the type names its constructor too
      {"module m\n  type :: t\n  end type\n  interface t\n    module procedure make_t\n"
       "  end interface\n  private :: t\ncontains\n  function make_t() result(r)\n"
       "  end function\nend module\n",
       "CLASS_SEC name='m' type='program' body=1\n"
       "  CLASS_SEC name='m::t' prot=Private spec=Struct line=2 body=2 end=3\n"
       "  FUNCTION_SEC name='t' type='interface, private' args=' => make_t' prot=Private "
       "line=4 body=4\n"
       "  FUNCTION_SEC name='make_t' type='function' args='()' line=9 body=9\n"},
  };
  expectDumps(cases, std::size(cases));
}

TEST_F(FortranScannerTest, AccessStatementsNameOperatorInterfaces)
{
  // after the module's "private", a public statement opens the operator or assignment
  // interface it names, blanks or not; the interface after them that no statement names
  // stays private, and in a declaration "operator" is a variable's name
  const FortranCase cases[] = {
      {"module m\n  private\n  public :: operator(.x.)\n"
       "  public :: operator ( .Y. ), assignment(=)\n"
       "  interface operator(.x.)\n  end interface\n"
       "  interface operator (.y.)\n  end interface\n"
       "  interface assignment(=)\n  end interface\n"
       "  interface operator(<)\n  end interface\nend module\n",
       "CLASS_SEC name='m' type='program' body=1\n"
       "  CLASS_SEC name='m::operator(.x.)' type='generic' spec=Interface line=5 body=5\n"
       "  CLASS_SEC name='m::operator (.y.)' type='generic' spec=Interface line=7 body=7\n"
       "  CLASS_SEC name='m::assignment(=)' type='generic' spec=Interface line=9 body=9\n"
       "  CLASS_SEC name='m::operator(<)' type='generic' prot=Private spec=Interface line=11 "
       "body=11\n"},
      {"module m\n  public\n  private :: operator(+)\n  interface operator(+)\n  end interface\n"
       "  integer :: operator(3)\n  integer :: after\nend module\n",
       "CLASS_SEC name='m' type='program' body=1\n"
       "  CLASS_SEC name='m::operator(+)' type='generic' prot=Private spec=Interface line=4 "
       "body=4\n"
       "  VARIABLE_SEC name='operator' type='integer, dimension(3)' line=6 body=6\n"
       "  VARIABLE_SEC name='after' type='integer' line=7 body=7\n"},
  };
  expectDumps(cases, std::size(cases));
}

TEST_F(FortranScannerTest, DocumentationComments)
{
  const FortranCase cases[] = {
      {"!> First line.\n!! Second line.\n!! Third line.\nmodule m\nend module\n",
       "CLASS_SEC name='m' type='program' line=4 body=4 brief(a.f90:1)='First line.'\n"},
      {"module m\n  integer :: v !< The v.\n               !< More of v.\n  integer :: w\nend module\n",
       "CLASS_SEC name='m' type='program' body=1\n"
       "  VARIABLE_SEC name='v' type='integer' line=2 body=2 brief(a.f90:2)='The v.'\n"
       "  VARIABLE_SEC name='w' type='integer' line=4 body=4\n"},
      // a direction marker in any case, and text handed over as written
      {"subroutine s(a, b)\n  integer :: a !< [IN] the a\n  integer :: b !< @param b as written\n"
       "end subroutine\n",
       "FUNCTION_SEC name='s' type='subroutine' args='(a, b)' body=1 "
       "doc(a.f90:4)='@param [in] a  the a' params=(a:integer,b:integer)\n"},
      // a block before an argument's declaration documents the argument, nothing else
      {"subroutine s(a)\n  !> The a.\n  integer, intent(in) :: a\n  integer :: local\nend subroutine\n",
       "FUNCTION_SEC name='s' type='subroutine' args='(a)' body=1 "
       "doc(a.f90:4)='@param [in] a  The a.' params=(a:integer, intent(in))\n"},
      // comments behind the ampersands of a continued statement
      {"subroutine s(a, & !< first\n             b, & !< second\n             c)\nend subroutine\n",
       "FUNCTION_SEC name='s' type='subroutine' args='(a, b, c)' body=1 "
       "params=(a[first],b[second],c)\n"},
      {"module m\n  integer :: a, & !< doc a\n             b\nend module\n",
       "CLASS_SEC name='m' type='program' body=1\n"
       "  VARIABLE_SEC name='a' type='integer' line=2 body=2 brief(a.f90:2)='doc a'\n"
       "  VARIABLE_SEC name='b' type='integer' line=2 body=2\n"},
      // after a statement that declares nothing "!<" is an ordinary comment
      {"module m\n  x = 1 !< nothing\nend module\n", "CLASS_SEC name='m' type='program' body=1\n"},
  };
  expectDumps(cases, std::size(cases));

  // blocks of several lines are handed over whole
  auto root = parse("a.f90", "!> First line.\n!! Second line.\n!! Third line.\nmodule m\n"
                             "  integer :: v !< The v.\n  !< More of v.\nend module\n");
  const Entry &m = *root->children()[1];
  EXPECT_TRUE(m.brief.contains("First line.") && m.brief.contains("Third line.")) << m.brief.data();
  EXPECT_TRUE(m.children()[0]->brief.contains("More of v.")) << m.children()[0]->brief.data();

  // each argument's text starts a line of its own, the one written as a command too
  root = parse("a.f90", "subroutine s(a, b)\n  integer :: a !< [IN] the a\n"
                        "  integer :: b !< @param b as written\nend subroutine\n");
  QCString doc;
  for (const auto &e : root->children())
    if (e->name == "s") doc = e->doc;
  EXPECT_TRUE(doc.contains("the a\n@param b as written")) << doc.data();
}

TEST_F(FortranScannerTest, IntentAndDocumentationDisagree)
{
  std::string text = "subroutine s(a)\n  integer, intent(out) :: a !< [in] the a\nend subroutine\n";
  std::string err = stderrOf([&]
                             {
                               EXPECT_EQ(dump(text),
                                         "FUNCTION_SEC name='s' type='subroutine' args='(a)' "
                                         "body=1 doc(a.f90:4)='@param [out] a  [in] the a' "
                                         "params=(a:integer, intent(out))\n");
                             });
  EXPECT_EQ(err, "a.f90:2: Warning: inconsistency between intent attribute and documenation for "
                 "variable: a\n");
}

// Fortran as its projects write it: a backslash is no escape, a comment before an access
// statement documents nothing that comes later, each "!>" line inside a continued
// declaration documents the name after it, and a public generic shows its procedures.
TEST_F(FortranScannerTest, StringsAccessCommentsContinuedDeclarationsAndGenerics)
{
  const FortranCase cases[] = {
      // the backslash ends nothing: the procedure after it is read
      {"module m\ncontains\n  function path_sep() result(sep)\n    character(1) :: sep\n"
       "    sep = '\\'\n  end function\n  subroutine after()\n  end subroutine\nend module\n",
       "CLASS_SEC name='m' type='program' body=1\n"
       "  FUNCTION_SEC name='path_sep' type='character(1) function' args='()' line=3 body=3\n"
       "  FUNCTION_SEC name='after' type='subroutine' args='()' line=7 body=7\n"},
      // a doubled quote is the quote; a backslash before a quote is a character of its own
      {"module m\n  character(*), parameter :: a = 'it''s', b = \"x\\\", c = '\\\"'\n"
       "  integer :: after\nend module\n",
       "CLASS_SEC name='m' type='program' body=1\n"
       "  VARIABLE_SEC name='a' type='character(*), parameter' line=2 body=2 init='= 'it''s''\n"
       "  VARIABLE_SEC name='b' type='character(*), parameter' line=2 body=2 init='= \"x\\\"'\n"
       "  VARIABLE_SEC name='c' type='character(*), parameter' line=2 body=2 init='= '\\\"''\n"
       "  VARIABLE_SEC name='after' type='integer' line=3 body=3\n"},
      // the comment before an access statement documents nothing after it
      {"module m\n  !> Public runner interface\n  public :: run\n  integer :: v\nend module\n",
       "CLASS_SEC name='m' type='program' body=1\n"
       "  VARIABLE_SEC name='v' type='integer' line=4 body=4\n"},
      // a public generic's procedures are public, whatever the module's default; a private
      // generic's stay private
      {"module m\n  private\n  public :: run\n  !> Runs a command.\n  interface run\n"
       "    !> Runs a command line.\n    module function run_cmd(cmd) result(status)\n"
       "      character(*), intent(in) :: cmd\n      integer :: status\n    end function\n"
       "    module procedure run_args\n  end interface run\n  interface hidden\n"
       "    module procedure run_args\n  end interface\nend module\n",
       "CLASS_SEC name='m' type='program' body=1\n"
       "  CLASS_SEC name='m::run' type='generic' spec=Interface line=5 body=5 "
       "brief(a.f90:4)='Runs a command.'\n"
       "    FUNCTION_SEC name='run_cmd' type='module integer function' args='(cmd)' line=7 "
       "body=7 brief(a.f90:6)='Runs a command line.' params=(cmd:character(*), intent(in))\n"
       "    FUNCTION_SEC name='run_args' line=11\n"
       "  CLASS_SEC name='m::hidden' type='generic' prot=Private spec=Interface line=13 "
       "body=13\n"
       "    FUNCTION_SEC name='run_args' prot=Private line=14\n"},
  };
  expectDumps(cases, std::size(cases));

  // each "!>" line of a continued declaration documents the name after it; the statement's
  // own comment gives way to it
  auto root = parse("a.f90", "module m\n  !> The kinds.\n  integer, parameter, public :: &\n"
                             "    !> The first kind\n    k_one = 1, &\n    !> The second kind\n"
                             "    !! and more.\n    k_two = 2, &\n    k_three = 3 !< The third\n"
                             "  integer :: after\nend module\n");
  const Entry &m = *root->children()[1];
  ASSERT_EQ(m.children().size(), 4u);
  const char *briefs[] = {"The first kind", "The second kind\n and more.", "The third", ""};
  for (size_t i = 0; i < 4; i++)
    EXPECT_EQ(m.children()[i]->brief.stripWhiteSpace(), QCString(briefs[i])) << i;
}

TEST_F(FortranScannerTest, FileEndsInsideAUnit)
{
  const struct
  {
    const char *text;
    const char *expected;
    const char *warning;
  } cases[] = {
      {"module m\n  integer :: v\n  public v\n",
       "CLASS_SEC name='m' type='program' body=1\n"
       "  VARIABLE_SEC name='v' type='integer, public' line=2 body=2\n",
       "a.f90:1: Warning: the file ends inside a module that begins here\n"},
      {"module m\ncontains\n  subroutine s(x)\n    real, intent(in) :: x\n",
       "CLASS_SEC name='m' type='program' body=1\n"
       "  FUNCTION_SEC name='s' type='subroutine' args='(x)' line=3 body=3 "
       "params=(x:real, intent(in))\n",
       "a.f90:3: Warning: the file ends inside a subroutine that begins here\n"},
      {"module m\n  type t\n    integer, dimension(2) :: i\n",
       "CLASS_SEC name='m' type='program' body=1\n"
       "  CLASS_SEC name='m::t' spec=Struct line=2 body=2\n"
       "    VARIABLE_SEC name='i' type='integer, dimension(2)' line=3 body=3\n",
       "a.f90:2: Warning: the file ends inside a derived type that begins here\n"},
      {"block data b\n  common /c/ x\n", "",
       "a.f90:1: Warning: the file ends inside a block data unit that begins here\n"},
      {"module m\n  interface\n", "CLASS_SEC name='m' type='program' body=1\n",
       "a.f90:2: Warning: the file ends inside an interface block that begins here\n"},
      {"subroutine s(a, b\n",
       "FUNCTION_SEC name='s' type='subroutine' args='(a, b' body=1 params=(a,b)\n",
       "a.f90:1: Warning: the file ends inside a subroutine that begins here\n"},
      // declarations without an end statement are a fragment for inclusion, no program
      {"integer :: i\n", "", ""},
  };
  for (const auto &c : cases)
  {
    std::string err = stderrOf([&] { EXPECT_EQ(dump(c.text), c.expected) << c.text; });
    EXPECT_EQ(err, c.warning) << c.text;
  }
}

} // namespace
