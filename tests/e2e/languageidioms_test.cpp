// Fortran, VHDL, Python, Tcl and D written as their projects write them, on the pages and in
// the XML a user reads: what a derived type hides, public operator interfaces, names declared
// in two generate branches, the parameter names of an override, classes in namespaces their
// names make, and modules that are only imported.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2eutil.h"
#include "pagecheck.h"

namespace
{
namespace fs = std::filesystem;

const char *kShapes = R"(!> Helpers.
module helpers
  implicit none
  !> A kind.
  integer, parameter :: wp = kind(1.0d0)
end module helpers

!> Shapes.
module shapes
  use helpers
  implicit none
  private
  public :: operator(.cross.)

  !> A shape.
  type, public :: shape
    private
    !> Hidden size.
    integer :: size = 0
  contains
    private
    !> Hidden helper.
    procedure :: grow
    !> The area.
    procedure, public :: area
  end type shape

  !> Builds a shape: public, as its type is.
  interface shape
    module procedure make_default
  end interface

  !> Not public: the module's default.
  interface make_shape
    module procedure make_default
  end interface

  !> Crosses two shapes.
  interface operator(.cross.)
    module procedure cross
  end interface

contains

  !> Grows it.
  subroutine grow(me)
    class(shape), intent(inout) :: me
    me%size = me%size + 1
  end subroutine grow

  !> Its area.
  function area(me) result(a)
    class(shape), intent(in) :: me
    real(wp) :: a
    a = me%size
  end function area

  !> A default shape.
  function make_default() result(s)
    type(shape) :: s
  end function make_default

  !> The cross of two shapes.
  function cross(a, b) result(c)
    type(shape), intent(in) :: a, b
    type(shape) :: c
  end function cross
end module shapes
)";

const char *kGenerate = R"(library ieee;
use ieee.std_logic_1164.all;

--! An entity.
entity e is
  generic (Mode_g : integer := 0);
  port (Clk : in std_logic);
end entity;

--! Its architecture.
architecture rtl of e is
begin
  g_a : if Mode_g = 0 generate
    --! First record.
    type two_r is record
      Valid : std_logic;
    end record;
    --! The first r.
    signal r : two_r;
  begin
  end generate;

  g_b : if Mode_g = 1 generate
    --! Second record.
    type two_r is record
      Ready : std_logic_vector(3 downto 0);
    end record;
    --! The second r.
    signal r : two_r;
    --! After them.
    signal tail_s : std_logic;
  begin
  end generate;
end architecture;
)";

const char *kOverrides = R"(class Base:
    """The base."""

    def f(self, text):
        """Doc of f."""

    def g(text):
        """Doc of g."""

    def h(self, **kwargs):
        """Doc of h."""


class D(Base):
    """The override."""

    def f(self, data): pass

    def g(self, text): pass

    def h(self, **stack): pass
)";

const char *kCat = R"(## The channels.
namespace eval ::tcl::chan {}

## Makes a cat channel.
proc ::tcl::chan::cat {args} {
    return [cat::implementation new {*}$args]
}

## The channel of a cat.
oo::class create ::tcl::chan::cat::implementation {
    ## Reads from it.
    method read {c n} {}
}
)";

const char *kApp = R"(/// The application.
module app;

import std.stdio;
import helpers.text;

/// Runs it.
void run() {}
)";

const char *kTasks = R"D(/// Tasks.
module tasks;

/** Runs f. */
void run(FT)(FT f) @safe nothrow if (isCallable!FT) {}

/// Helper predicate
template NameIs(string searching)
{ /// the test
  bool NameIs(string s) { return s == searching; } }

/// A lock.
struct Lock
{
    private { int m_a; }
    private int m_c;
    /// Open.
    int m_b;
}

private { int g; }

/// Raw.
enum raw = r"C:\";
/// Delimited.
enum delim = q"(a " b)";
/// Splits at a separator.
void split(string text, string sep = r"\", string usage = q"EOS
a line } (
EOS") {}
/// Moves a value.
template move(T) if (isMutable!T)
{
  /// Moves it.
  void move(ref T a) {}
}
/// After the strings.
void after(int n) {}
)D";

const char *kCommands = R"(!> \file
!> The commands file.

!> Commands.
module commands
  private
  public :: run, path_sep, host
  !> Public runner interface
  public :: run
  integer, public :: counter
  integer, parameter, public :: &
    !> The first kind
    k_one = 1, &
    !> The second kind
    k_two = 2
  !> Runs a command.
  interface run
    !> Runs a command line.
    module function run_cmd(cmd) result(status)
      character(*), intent(in) :: cmd
      integer :: status
    end function
  end interface run
contains
  !> The separator.
  function path_sep() result(sep)
    character(1) :: sep
    sep = '\'
  end function
  !> The host.
  subroutine host()
  contains
    !> Inside the host.
    subroutine inner()
    end subroutine
  end subroutine
end module
!> A free routine.
subroutine free()
contains
  !> Inside the free routine.
  subroutine free_inner()
  end subroutine
end subroutine
)";

const char *kSets = R"(--! Sets.
package sets is
  type cs is array (natural range <>) of character;
  --! Makes a set.
  function to_set(sequence : string) return cs;
end package sets;
)";

const char *kInit = R"(## Helpers.
namespace eval h {}
## Sets the widget up.
proc h::init {w {len 30}} {}
)";

/** Documents \a files in \a dir with \a settings, HTML and XML on; the outputs must be valid
 *  and their links whole. */
RunResult document(const TempDir &dir, const std::string &files, const std::string &settings)
{
  dir.write("Revororu", "INPUT = " + files +
                            "\nOUTPUT_DIRECTORY = out\nGENERATE_XML = YES\n"
                            "GENERATE_LATEX = NO\nQUIET = YES\n" +
                            settings);
  RunResult r = runQuorvex(dir, "Revororu");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(pagecheck::compoundSchemaComplaints(dir / "out/xml"), "");
  EXPECT_EQ(xhtmlComplaints(dir / "out/html"), "");
  EXPECT_EQ(linkComplaints(dir / "out/html"), "");
  return r;
}

/** The memberdef of \a name in \a xml, from its opening tag; empty when there is none. */
std::string memberdef(const std::string &xml, const std::string &name, size_t from = 0)
{
  size_t at = xml.find("<name>" + name + "</name>", from);
  if (at == std::string::npos) return "";
  size_t start = xml.rfind("<memberdef ", at);
  return xml.substr(start, xml.find("</memberdef>", at) - start);
}
} // namespace

TEST(LanguageIdioms, FortranTypeProtectionAndOperators)
{
  TempDir dir;
  dir.write("shapes.f90", kShapes);
  RunResult r = document(dir, "shapes.f90", "OPTIMIZE_FOR_FORTRAN = YES\n");
  EXPECT_EQ(r.err, "");

  // private inside the public type: its component and first binding, not the public binding
  std::string type = TempDir::read(dir / "out/xml/structshapes_1_1shape.xml");
  EXPECT_TRUE(contains(memberdef(type, "size"), "prot=\"private\"")) << type;
  EXPECT_TRUE(contains(memberdef(type, "grow"), "prot=\"private\"")) << type;
  EXPECT_TRUE(contains(memberdef(type, "area"), "prot=\"public\"")) << type;
  std::string page = TempDir::read(dir / "out/html/structshapes_1_1shape.html");
  EXPECT_FALSE(contains(page, "Hidden size.")) << page;
  EXPECT_FALSE(contains(page, "Hidden helper.")) << page;
  EXPECT_TRUE(contains(page, "The area.")) << page;

  // the interface after the type takes the module's default, but the type's constructor
  // shares the type's name and protection; the public operator shows
  EXPECT_FALSE(fs::exists(dir / "out/html/interfaceshapes_1_1make__shape.html"));
  const char *op = "interfaceshapes_1_1operator_07_8cross_8_08";
  EXPECT_TRUE(fs::exists(dir / (std::string("out/html/") + op + ".html")));
  std::string module = TempDir::read(dir / "out/html/classshapes.html");
  EXPECT_TRUE(contains(module, std::string("href=\"") + op + ".html\"")) << module;
  EXPECT_TRUE(contains(module, "Builds a shape: public, as its type is.")) << module;
  EXPECT_FALSE(contains(module, "Not public")) << module;
  std::string moduleXml = TempDir::read(dir / "out/xml/classshapes.xml");
  EXPECT_TRUE(contains(moduleXml, std::string("<innerclass refid=\"") + op +
                                      "\" prot=\"public\">shapes::operator(.cross.)</innerclass>"))
      << moduleXml;

  // "use helpers" names a module, which is a class: no namespace of that name
  std::string index = TempDir::read(dir / "out/xml/index.xml");
  EXPECT_FALSE(contains(index, "kind=\"namespace\"")) << index;
  EXPECT_TRUE(contains(index, "<compound refid=\"classhelpers\" kind=\"module\">")) << index;
}

TEST(LanguageIdioms, VhdlNamesOfTwoGenerateBranches)
{
  TempDir dir;
  dir.write("e.vhd", kGenerate);
  RunResult r = document(dir, "e.vhd", "OPTIMIZE_OUTPUT_VHDL = YES\n");
  EXPECT_FALSE(contains(r.err, "was not declared")) << r.err;

  std::string xml = TempDir::read(dir / "out/xml/classe_1_1rtl.xml");
  std::string first = memberdef(xml, "two_r");
  std::string second = memberdef(xml, "two_r", xml.find("First record."));
  EXPECT_TRUE(contains(first, "<argsstring>record Valid:std_logic</argsstring>")) << xml;
  EXPECT_TRUE(contains(first, "First record.")) << xml;
  EXPECT_FALSE(contains(first, "Ready")) << xml;
  EXPECT_TRUE(
      contains(second, "<argsstring>record Ready:std_logic_vector(3 downto 0)</argsstring>"))
      << xml;
  EXPECT_TRUE(contains(second, "Second record.")) << xml;
  std::string sections = xml.substr(0, xml.find("<listofallmembers>"));
  EXPECT_EQ(countOf(sections, "<name>r</name>"), 2) << xml;
  EXPECT_EQ(countOf(sections, "<name>tail_s</name>"), 1) << xml;
  std::string page = TempDir::read(dir / "out/html/classe_1_1rtl.html");
  for (const char *text :
       {"First record.", "Second record.", "The first r.", "The second r.", "After them."})
    EXPECT_TRUE(contains(page, text)) << text;
}

TEST(LanguageIdioms, PythonTclAndDNames)
{
  TempDir dir;
  dir.write("base.py", kOverrides);
  dir.write("cat.tcl", kCat);
  dir.write("app.d", kApp);
  RunResult r = document(dir, "base.py cat.tcl app.d", "");
  // the Tcl class's namespace exists by its name: nothing to warn about
  EXPECT_EQ(r.err, "");

  // the overrides inherit the base's text and keep their own parameter names
  std::string xml = TempDir::read(dir / "out/xml/classbase_1_1D.xml");
  const struct
  {
    const char *name, *params, *doc;
  } overrides[] = {
      {"f", "<declname>self</declname><declname>data</declname>", "Doc of f."},
      {"g", "<declname>self</declname><declname>text</declname>", "Doc of g."},
      {"h", "<declname>self</declname><declname>stack</declname>", "Doc of h."},
  };
  for (const auto &o : overrides)
  {
    std::string md = memberdef(xml, o.name);
    std::string declnames;
    for (size_t p = md.find("<declname>"); p != std::string::npos; p = md.find("<declname>", p + 1))
      declnames += md.substr(p, md.find("</declname>", p) + 11 - p);
    EXPECT_EQ(declnames, o.params) << md;
    EXPECT_TRUE(contains(md, o.doc)) << md;
  }
  std::string page = TempDir::read(dir / "out/html/classbase_1_1D.html");
  EXPECT_TRUE(contains(page, "paramname\"><em>data</em>")) << page;
  EXPECT_TRUE(contains(page, "paramname\">**<em>stack</em>")) << page;
  EXPECT_FALSE(contains(page, "kwargs")) << page;

  // the Tcl class sits in the namespace its name makes
  std::string index = TempDir::read(dir / "out/xml/index.xml");
  EXPECT_TRUE(contains(index, "<name>tcl::chan::cat::implementation</name>")) << index;
  std::string cat = TempDir::read(dir / "out/xml/namespacetcl_1_1chan_1_1cat.xml");
  EXPECT_TRUE(contains(cat, "<innerclass refid=\"classtcl_1_1chan_1_1cat_1_1implementation\""))
      << cat;

  // the D modules only imported get no namespace; the module written does
  EXPECT_FALSE(contains(index, "stdio")) << index;
  EXPECT_FALSE(contains(index, "helpers")) << index;
  EXPECT_TRUE(contains(index, "<compound refid=\"namespaceapp\" kind=\"namespace\">")) << index;
  std::string file = TempDir::read(dir / "out/xml/app_8d.xml");
  EXPECT_FALSE(contains(file, "<innernamespace refid=\"namespacestd")) << file;
  EXPECT_TRUE(contains(file, "<innernamespace refid=\"namespaceapp\">app</innernamespace>"))
      << file;
  EXPECT_FALSE(fs::exists(dir / "out/xml/namespacestd_1_1stdio.xml"));
}

// D, Fortran, VHDL and Tcl as vibe-core, stdlib, vhdl-extras and tklib write them: nothing in
// them loses a declaration, a text, a heading's part or its protection.
TEST(LanguageIdioms, DFortranVhdlAndTclHeadingsAndProtections)
{
  TempDir dir;
  dir.write("tasks.d", kTasks);
  dir.write("commands.f90", kCommands);
  dir.write("init.tcl", kInit);
  RunResult r = document(dir, "tasks.d commands.f90 init.tcl", "FILE_PATTERNS = *.d *.f90 *.tcl\n");
  EXPECT_FALSE(contains(r.err, "ends inside")) << r.err;
  EXPECT_FALSE(contains(r.err, "syntax error")) << r.err;

  // D: the template function's heading, summary and detail, holds all it was declared with
  std::string ns = TempDir::read(dir / "out/xml/namespacetasks.xml");
  std::string run = memberdef(ns, "run");
  EXPECT_TRUE(contains(run, "<argsstring>(FT f) @safe nothrow if (isCallable!FT)</argsstring>"))
      << run;
  EXPECT_TRUE(contains(run, "<templateparamlist>")) << run;
  std::string page = TempDir::read(dir / "out/html/namespacetasks.html");
  EXPECT_TRUE(contains(page, "run</a>(FT)(FT f) @safe nothrow if (isCallable!FT)")) << page;
  EXPECT_TRUE(contains(page, "@safe nothrow if (isCallable!FT)</td>")) << page;
  EXPECT_TRUE(contains(page, "(FT)")) << page;

  // D: the template block is on its own line, its parameters in its title
  std::string block = TempDir::read(dir / "out/xml/namespacetasks_1_1NameIs.xml");
  EXPECT_TRUE(contains(block, "line=\"8\" column=")) << block;
  std::string blockPage = TempDir::read(dir / "out/html/namespacetasks_1_1NameIs.html");
  EXPECT_TRUE(contains(blockPage, "NameIs(string searching) Namespace Reference")) << blockPage;
  // and in the XML: its parameters as a template's, its constraint in its title
  EXPECT_TRUE(contains(block, "<title>tasks::NameIs(string searching)</title>")) << block;
  EXPECT_TRUE(contains(block, "<templateparamlist>\n      <param>\n        <type>string</type>\n"
                              "        <declname>searching</declname>"))
      << block;
  std::string move = TempDir::read(dir / "out/xml/namespacetasks_1_1move.xml");
  EXPECT_TRUE(contains(move, "<title>tasks::move(T) if(isMutable!T)</title>")) << move;
  EXPECT_TRUE(contains(move, "<templateparamlist>\n      <param>\n        <type>T</type>")) << move;

  // D: private blocks keep their members private, up to their "}"
  std::string lock = TempDir::read(dir / "out/xml/structtasks_1_1Lock.xml");
  EXPECT_TRUE(contains(memberdef(lock, "m_a"), "prot=\"private\"")) << lock;
  EXPECT_TRUE(contains(memberdef(lock, "m_b"), "prot=\"public\"")) << lock;
  EXPECT_TRUE(contains(memberdef(ns, "g"), "prot=\"private\"")) << ns;
  EXPECT_FALSE(contains(page, ">g</a>")) << page;

  // D: the strings end where D ends them, and the declarations after them are found
  EXPECT_TRUE(contains(memberdef(ns, "raw"), "C:\\")) << ns;
  EXPECT_TRUE(contains(memberdef(ns, "delim"), "After the strings.") == false) << ns;
  EXPECT_TRUE(contains(memberdef(ns, "after"), "After the strings.")) << ns;
  // in a parameter list too, a string delimited by an identifier included
  std::string split = memberdef(ns, "split");
  EXPECT_TRUE(contains(split, "<defval>r&quot;\\&quot;</defval>")) << split;
  EXPECT_TRUE(contains(split, "<defval>q&quot;EOS\na line } (\nEOS&quot;</defval>"))
      << split;
  EXPECT_TRUE(contains(page, "Splits at a separator.")) << page;

  // Fortran: the string with a backslash ends, the procedures after it are read
  std::string module = TempDir::read(dir / "out/xml/classcommands.xml");
  EXPECT_TRUE(contains(memberdef(module, "host"), "The host.")) << module;
  // internal procedures are no members of the file, the module or the globals, and their
  // comments ask for nothing
  std::string fortranFile = TempDir::read(dir / "out/xml/commands_8f90.xml");
  EXPECT_TRUE(contains(memberdef(fortranFile, "free"), "A free routine.")) << fortranFile;
  std::string fortranPage = TempDir::read(dir / "out/html/commands_8f90.html");
  std::string globals = TempDir::read(dir / "out/html/globals_func.html");
  for (const std::string &text : {fortranFile, fortranPage, globals, module,
                                  TempDir::read(dir / "out/xml/index.xml")})
  {
    EXPECT_FALSE(contains(text, "<name>inner</name>")) << text;
    EXPECT_FALSE(contains(text, "<name>free_inner</name>")) << text;
    EXPECT_FALSE(contains(text, ">inner</a>")) << text;
    EXPECT_FALSE(contains(text, ">free_inner</a>")) << text;
    EXPECT_FALSE(contains(text, "<li>inner()")) << text;
    EXPECT_FALSE(contains(text, "<li>free_inner()")) << text;
    EXPECT_FALSE(contains(text, "Inside the")) << text;
  }
  EXPECT_FALSE(contains(r.err, "inner")) << r.err;
  EXPECT_TRUE(contains(fortranPage, ">free</a>")) << fortranPage;
  EXPECT_TRUE(contains(globals, "<li>free()")) << globals;
  // an access statement's comment documents nothing after it
  EXPECT_FALSE(contains(memberdef(module, "counter"), "Public runner")) << module;
  // each "!>" in the continued declaration documents the name after it
  EXPECT_TRUE(contains(memberdef(module, "k_one"), "The first kind")) << module;
  EXPECT_TRUE(contains(memberdef(module, "k_two"), "The second kind")) << module;
  std::string modulePage = TempDir::read(dir / "out/html/classcommands.html");
  for (const char *text : {"The host.", "The first kind", "The second kind", "The separator."})
    EXPECT_TRUE(contains(modulePage, text)) << text << "\n" << modulePage;
  // the public generic's page shows the procedure it lists, private as it is
  std::string generic = TempDir::read(dir / "out/html/interfacecommands_1_1run.html");
  EXPECT_TRUE(contains(generic, "Runs a command.")) << generic;
  EXPECT_TRUE(contains(generic, "Runs a command line.")) << generic;
  EXPECT_TRUE(contains(generic, "run_cmd")) << generic;
  std::string genericXml = TempDir::read(dir / "out/xml/interfacecommands_1_1run.xml");
  EXPECT_TRUE(contains(memberdef(genericXml, "run_cmd"), "Runs a command line.")) << genericXml;

  // VHDL: a word reserved only later is a parameter's name
  TempDir vhdl;
  vhdl.write("sets.vhd", kSets);
  RunResult v = document(vhdl, "sets.vhd", "OPTIMIZE_OUTPUT_VHDL = YES\n");
  EXPECT_FALSE(contains(v.err, "syntax error")) << v.err;
  std::string sets = TempDir::read(vhdl / "out/html/classsets.html");
  EXPECT_TRUE(contains(sets, "sequence")) << sets;
  std::string setsXml = TempDir::read(vhdl / "out/xml/classsets.xml");
  EXPECT_TRUE(contains(memberdef(setsXml, "to_set"), "<argsstring>sequence : string</argsstring>"))
      << setsXml;

  // Tcl: the parameters are in the XML with their defaults, and the heading shows them
  std::string h = TempDir::read(dir / "out/xml/namespaceh.xml");
  std::string init = memberdef(h, "init");
  EXPECT_TRUE(contains(init, "<declname>w</declname>")) << init;
  EXPECT_TRUE(contains(init, "<declname>len</declname>")) << init;
  EXPECT_TRUE(contains(init, "<defval>30</defval>")) << init;
  std::string hPage = TempDir::read(dir / "out/html/namespaceh.html");
  EXPECT_TRUE(contains(hPage, "{len 30}")) << hPage;
}
