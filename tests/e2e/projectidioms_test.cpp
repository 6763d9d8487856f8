// Fortran, PHP, VHDL and Tcl as their projects write them, through whole runs: what the pages
// and the XML show of each idiom, and both outputs pass the schema, validator and link checks.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "e2eutil.h"
#include "output/man_testgen.h"
#include "pagecheck.h"

namespace
{

const char *kFortran = R"(!> Values.
module vals
  implicit none
  !> A value.
  type :: val
    integer :: x
  contains
    procedure :: get_a
    procedure :: get_b
    !> Every getter.
    generic :: get => get_a, &
#ifdef WANT_B
                      get_b, &
#endif
                      get_a
    !> Resets it.
    procedure :: reset
  end type val
  !> Makes a value.
  interface val
    module procedure make_val
  end interface
contains
  !> Starts it.
  subroutine init(me,&
#include "args.inc"
  )
    class(val) :: me
    integer, intent(in) :: depth, width
  end subroutine init
  function make_val(x) result(r)
    integer, intent(in) :: x
    type(val) :: r
    r%x = x
  end function make_val
  subroutine get_a(me)
    class(val) :: me
  end subroutine get_a
  subroutine get_b(me, i)
    class(val) :: me
    integer :: i
  end subroutine get_b
  subroutine reset(me)
    class(val) :: me
  end subroutine reset
end module vals

!> Callbacks.
module cbs
  private
  !> Called for each one.
  abstract interface
    subroutine cb(i)
      integer, intent(in) :: i !< its index
    end subroutine cb
  end interface
  public :: cb
end module cbs
)";

// The second brace after the body of read closes Point on the same line, so Set stands beside
// Point only if both braces are counted. The words "Sets the level." are written on Sink alone;
// when the page of Point shows them, they came through {@inheritdoc}.
const char *kPhp = R"(<?php
namespace App;

/** A sink. */
interface Sink
{
    /** Sets the level. */
    public function setLevel(int $level): void;
}

/** A point. */
final class Point implements Sink
{
    /** Its name. */
    private ?string $name = null;
    /** Its value. */
    protected int|float $value = 0;
    /** {@inheritdoc} */
    public function setLevel(int $level): void {}
    /** Reads it. */
    public function read(#[\SensitiveParameter] string $secret): void {} }

/**
 * A set.
 * @implements \IteratorAggregate<string, int>
 */
class Set implements \IteratorAggregate
{
    /** {@inheritdoc} */
    public function getIterator(): \Iterator {}
}
)";

// W and b_o are the last entries of their lists and have no ";" before their comments, unlike the
// entries above them. The literals x"A", "hi" and '0' carry quotes that have to come through to
// the output. In pick, t and f share one type.
const char *kVhdl = R"(--! A widget.
entity widget is
  generic (
    G : bit_vector(3 downto 0) := x"A"; --! the pattern
    S : string := "hi"; --! the greeting
    W : natural := 4 --! the width
  );
  port (
    a_i : in bit; --! the input
    b_o : out bit --! the output
  );
end entity widget;

--! Its body.
architecture rtl of widget is
  --! The state.
  signal st : bit_vector(3 downto 0) := (others => '0');
  --! Picks one.
  function pick(c : boolean; t, f : natural) return natural is
  begin
    if c then return t; end if;
    return f;
  end function;
begin
end architecture rtl;
)";

// The word "variable" takes two forms here. In the namespace it is followed by name and value
// pairs, so last is empty and count is 0; in the class body it is followed by bare names, so w and
// hull are two variables. The proc name that ends in "::" has an empty last part, and open calls
// it by that same spelling.
const char *kTcl = R"(## Dialogs.
namespace eval ::dlg {
    ## Where it was.
    variable last {} count 0
}

## A widget class.
oo::class create ::dlg::Widget {
    variable w hull
    ## Makes one.
    self method make {name} {
        return [my new $name]
    }
    ## Shows it.
    method show {} {}
}

## Opens a file dialog of the given type.
proc ::dlg::file:: {type args} {
    return [pick]
}

## Picks one.
proc ::dlg::file::pick {} {}

## Opens one.
proc open {} {
    ::dlg::file:: open
}
)";

// Takes the bare file name, such as "classvals.xml", and needs a run made by runWith, whose
// settings put the XML under out/xml.
std::string xmlOf(const TempDir &dir, const char *file)
{
  return TempDir::read(dir / (std::string("out/xml/") + file));
}

// The checkers return their complaints as text, so an empty string means there were none. EXPECT
// lets the later checks run after one has failed. Both HTML and XML must be on disk, so the call
// belongs after the run.
void expectChecksPass(const TempDir &dir)
{
  EXPECT_EQ(pagecheck::compoundSchemaComplaints(dir / "out/xml"), "");
  EXPECT_EQ(xhtmlComplaints(dir / "out/html"), "");
  EXPECT_EQ(linkComplaints(dir / "out/html"), "");
}

/** Runs over the sources in src with the settings a user of the language would write. */
RunResult runWith(const TempDir &dir, const std::string &settings)
{
  // The paths are relative to the temporary directory, and the sources must be in src before this
  // call. The caller's settings are joined on after the newline that ends the shared ones, so they
  // begin on a line of their own.
  dir.write("Revororu", "INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\n"
                        "GENERATE_XML = YES\nQUIET = YES\n" +
                            settings);
  return runQuorvex(dir, "Revororu");
}

} // namespace

TEST(ProjectIdioms, FortranPreprocessedStatementsAndConstructor)
{
  TempDir dir;
  std::filesystem::create_directories(dir / "src");
  dir.write("src/vals.F90", kFortran);
  // In place of the include line, this text goes on from "subroutine init(me,&" with depth and
  // width, and its last "&" leads on to the closing parenthesis, which gives init(me, depth,
  // width).
  dir.write("src/args.inc", "depth,&\nwidth&\n");
  // a fragment of declarations, read like every input file: it is no program
  dir.write("src/decls.inc", "! The declarations of init's arguments.\n"
                             "integer, intent(in) :: depth !< how deep\n"
                             "integer, intent(in) :: width\n");
  // The pattern *.inc makes args.inc an input file as well as an included one, and the mapping has
  // both .inc files read as Fortran. INCLUDE_PATH is where the include line finds args.inc, and
  // WANT_B switches on the middle line of the generic binding, hence the three procedures expected
  // below.
  RunResult r = runWith(dir, "FILE_PATTERNS = *.F90 *.inc\nEXTENSION_MAPPING = F90=Fortran inc=Fortran\n"
                             "OPTIMIZE_FOR_FORTRAN = YES\nMACRO_EXPANSION = YES\n"
                             "INCLUDE_PATH = src\nPREDEFINED = WANT_B\n");
  // ASSERT ends the test here when the run failed, as the checks below read the files it should
  // have written.
  ASSERT_EQ(r.status, 0) << r.err;

  // the included argument lines are the routine's arguments
  std::string mod = xmlOf(dir, "classvals.xml");
  EXPECT_TRUE(contains(mod, "<argsstring>(me, depth, width)</argsstring>")) << mod;
  // the constructor interface is a member of the module; the type stays a type
  EXPECT_TRUE(contains(mod, "<type>interface</type>")) << mod;
  EXPECT_TRUE(contains(mod, "<para>Makes a value. </para>")) << mod;
  // File names write the scope separator as "_1_1", so this is the file of vals::val.
  std::string type = xmlOf(dir, "structvals_1_1val.xml");
  EXPECT_TRUE(contains(type, "kind=\"type\"")) << type;
  EXPECT_TRUE(contains(type, "<para>A value. </para>")) << type;
  // The type and its constructor interface are both called val. The interface's text or its
  // procedure in this file would mean that the two had been merged.
  EXPECT_FALSE(contains(type, "Makes a value.")) << type;
  EXPECT_FALSE(contains(type, "make_val")) << type;
  // one binding with its three procedures, and the binding after it keeps its own text
  EXPECT_TRUE(contains(type, "<argsstring>=&gt; get_a, get_b, get_a</argsstring>")) << type;
  EXPECT_TRUE(contains(type, "<para>Resets it. </para>")) << type;
  EXPECT_FALSE(std::filesystem::exists(dir / "out/xml/interfacevals_1_1val.xml"));
  std::string page = TempDir::read(dir / "out/html/structvals_1_1val.html");
  EXPECT_FALSE(contains(page, "Interface Reference")) << page;

  // the type, its component and its bindings are where they are written, and the type ends at
  // its end statement
  EXPECT_FALSE(contains(type, " line=\"1\"")) << type;
  for (const char *part : {"<location file=\"" , " line=\"5\" column=\"1\"",
                           "bodystart=\"5\" bodyend=\"18\"", " line=\"6\" column=\"1\"",
                           " line=\"8\" column=\"1\"", " line=\"17\" column=\"1\""})
    EXPECT_TRUE(contains(type, part)) << part << "\n" << type;
  // a parameter's type is its declaration's, its name the declared name
  for (const char *part : {"<type>integer, intent(in)</type>\n          <declname>depth</declname>",
                           "<type>integer, intent(in)</type>\n          <declname>x</declname>"})
    EXPECT_TRUE(contains(mod, part)) << part << "\n" << mod;
  // The argument list holds bare names, and their types come from declarations in the body. A name
  // standing as a type means that the two were not brought together.
  for (const char *part : {"<type>me</type>", "<type>depth</type>", "<defname>"})
    EXPECT_FALSE(contains(mod, part)) << part << "\n" << mod;

  // the abstract interface the module's "public" statement names is public, with its signature
  std::string cb = xmlOf(dir, "interfacecbs_1_1cb.xml");
  EXPECT_TRUE(contains(cb, "kind=\"function\" id=\"interfacecbs_1_1cb_1")) << cb;
  // The bare "private" comes before the interface and "public :: cb" after it, so the access of cb
  // is settled only by a statement that follows its declaration.
  EXPECT_FALSE(contains(cb, "prot=\"private\"")) << cb;
  EXPECT_TRUE(contains(cb, "<type>integer, intent(in)</type>\n          <declname>i</declname>")) << cb;
  EXPECT_TRUE(contains(cb, "<para>its index </para>")) << cb;
  std::string cbPage = TempDir::read(dir / "out/html/interfacecbs_1_1cb.html");
  for (const char *part : {"Called for each one.", "integer, intent(in)", "its index"})
    EXPECT_TRUE(contains(cbPage, part)) << part << "\n" << cbPage;
  // the procedure named like its interface is no constructor
  EXPECT_FALSE(contains(cbPage, "Constructor &amp; Destructor")) << cbPage;

  // the fragments make no programs
  std::string index = xmlOf(dir, "index.xml");
  // The compound closes right after its name, so the index lists no members for decls.inc: depth
  // and width do not show up as variables of that file.
  EXPECT_TRUE(contains(index, "<name>decls.inc</name>\n  </compound>")) << index;
  for (const char *name : {"__decls.inc__", "__args.inc__"})
    EXPECT_FALSE(contains(index, name)) << name << "\n" << index;
  expectChecksPass(dir);
}

TEST(ProjectIdioms, PhpEightDeclarationsAndInheritedText)
{
  TempDir dir;
  std::filesystem::create_directories(dir / "src");
  dir.write("src/Point.php", kPhp);
  // EXTRACT_PRIVATE matters to the "?string" check below, because the property of that type,
  // $name, is private.
  RunResult r = runWith(dir, "FILE_PATTERNS = *.php\nEXTRACT_PRIVATE = YES\n");
  ASSERT_EQ(r.status, 0) << r.err;
  // The line ending in "{} }" closes a method and a class together; a miscount there would leave
  // the class open at the end of the file.
  EXPECT_FALSE(contains(r.err, "file ends inside")) << r.err;

  std::string point = TempDir::read(dir / "out/html/classApp_1_1Point.html");
  for (const char *part : {"?string", "int|float", "Sets the level.", "(string $secret)"})
    EXPECT_TRUE(contains(point, part)) << part << "\n" << point;
  // These would be leftovers of the source: the brace of {@inheritdoc} in front of the copied
  // text, an empty method body, and the attribute written before $secret.
  for (const char *part : {"{ Sets", "{}", "SensitiveParameter"})
    EXPECT_FALSE(contains(point, part)) << part << "\n" << point;
  // Set is a class of its own, with one base and no stray type arguments
  std::string setXml = xmlOf(dir, "classApp_1_1Set.xml");
  EXPECT_TRUE(contains(setXml, "<compoundname>App::Set</compoundname>")) << setXml;
  // Finding one base and then no other from the next character on proves that there is exactly
  // one. The type arguments string and int occur in the doc comment, not in the class declaration.
  size_t first = setXml.find("<basecompoundref");
  ASSERT_NE(first, std::string::npos) << setXml;
  EXPECT_EQ(setXml.find("<basecompoundref", first + 1), std::string::npos) << setXml;
  EXPECT_FALSE(contains(setXml, "&lt;string, int&gt;")) << setXml;
  std::string set = TempDir::read(dir / "out/html/classApp_1_1Set.html");
  EXPECT_FALSE(contains(set, "{}")) << set;
  expectChecksPass(dir);
}

TEST(ProjectIdioms, VhdlLiteralsAndLastPortComments)
{
  TempDir dir;
  std::filesystem::create_directories(dir / "src");
  dir.write("src/widget.vhd", kVhdl);
  RunResult r =
      runWith(dir, "FILE_PATTERNS = *.vhd\nOPTIMIZE_OUTPUT_VHDL = YES\nGENERATE_MAN = YES\n");
  ASSERT_EQ(r.status, 0) << r.err;

  std::string entity = xmlOf(dir, "classwidget.xml");
  // The comment of W follows the last token before the closing parenthesis, with no ";" to end the
  // entry first, and must still be attached to W. The same holds for b_o.
  EXPECT_TRUE(contains(entity, "<para>the width </para>")) << entity;
  EXPECT_TRUE(contains(entity, "<para>the output </para>")) << entity;
  std::string page = TempDir::read(dir / "out/html/classwidget.html");
  // HTML writes the quotes as entities, so the literal is looked for in escaped form. The check
  // after it catches a literal taken apart and put together again with spaces.
  EXPECT_TRUE(contains(page, "x&quot;A&quot;")) << page;
  EXPECT_FALSE(contains(page, "&quot; A &quot;")) << page;
  std::string body = TempDir::read(dir / "out/html/classwidget_1_1rtl.html");
  EXPECT_TRUE(contains(body, "'0'")) << body;
  EXPECT_FALSE(contains(body, "' 0 '")) << body;
  // The arrow of (others => '0') is expected as two spans, one for each character, so a change in
  // how the characters are grouped breaks this match.
  EXPECT_TRUE(contains(body, "<span class=\"vhdlchar\">=</span><span class=\"vhdlchar\">&gt;</span>"))
      << body;
  std::string bodyXml = xmlOf(dir, "classwidget_1_1rtl.xml");
  EXPECT_TRUE(contains(bodyXml, "<argsstring>c : boolean; t, f : natural</argsstring>")) << bodyXml;
  expectChecksPass(dir);
  // man shows the string literals as written, with the quotes escaped in the page
  std::string man = dir.file("out/man");
  EXPECT_EQ(manCheckerReport(man, "man3/*.3"), "");
  std::string text = pagecheck::manRenderedText(man, "man3/widget.3");
  for (const char *part : {"x\"A\"", "\"hi\"", "the greeting"})
    EXPECT_TRUE(contains(text, part)) << part << "\n" << text;
  // In VHDL double quotes delimit a string and single quotes a character, so 'hi' would change
  // what the default value says.
  EXPECT_FALSE(contains(text, "'hi'")) << text;
}

TEST(ProjectIdioms, TclVariablesAndClassMethods)
{
  TempDir dir;
  std::filesystem::create_directories(dir / "src");
  dir.write("src/dlg.tcl", kTcl);
  // SOURCE_BROWSER gives the page dlg_8tcl_source.html, where "_8" stands for the dot; the check
  // of the linked call reads it.
  RunResult r = runWith(dir, "FILE_PATTERNS = *.tcl\nEXTRACT_ALL = YES\nSOURCE_BROWSER = YES\n"
                             "GENERATE_MAN = YES\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(contains(r.err, "Illegal member name")) << r.err;

  std::string ns = xmlOf(dir, "namespacedlg.xml");
  // The single statement "variable last {} count 0" must yield both names; read as one name
  // followed by a value, it would lose count.
  for (const char *part : {"<name>last</name>", "<name>count</name>"})
    EXPECT_TRUE(contains(ns, part)) << part << "\n" << ns;
  EXPECT_FALSE(contains(ns, "static=\"yes\"")) << ns;
  std::string cls = xmlOf(dir, "classdlg_1_1Widget.xml");
  for (const char *part : {"<name>w</name>", "<name>hull</name>", "<name>make</name>",
                           "<name>show</name>"})
    EXPECT_TRUE(contains(cls, part)) << part << "\n" << cls;

  // the namespace's own command ("proc ::dlg::file:: ...") is a member of that namespace named
  // by it, with its anchor, its summary link and a call in the source linked to it; the proc
  // after it keeps its own name and text
  std::string file = xmlOf(dir, "namespacedlg_1_1file.xml");
  for (const char *part : {"<definition>dlg::file::file</definition>", "<name>file</name>",
                           "<argsstring>type args</argsstring>", "Opens a file dialog",
                           "<name>pick</name>", "Picks one."})
    EXPECT_TRUE(contains(file, part)) << part << "\n" << file;
  std::string page = TempDir::read(dir / "out/html/namespacedlg_1_1file.html");
  // The match holds iterators into page, so page must stay alive and unchanged for as long as
  // anchor is used, down to the check of the source page.
  std::smatch anchor;
  // The group captures the anchor, an "a" followed by hexadecimal digits, from the summary link.
  // Looking for the same value as an id shows that the link has a target without fixing the value
  // in the test. ASSERT is needed because anchor[1] holds nothing useful without a match.
  ASSERT_TRUE(std::regex_search(
      page, anchor,
      std::regex("<a class=\"el\" href=\"namespacedlg_1_1file.html#(a[0-9a-f]+)\">file</a>")))
      << page;
  EXPECT_TRUE(contains(page, "id=\"" + anchor[1].str() + "\"")) << page;
  EXPECT_TRUE(contains(page, "Opens a file dialog of the given type.")) << page;
  std::string source = TempDir::read(dir / "out/html/dlg_8tcl_source.html");
  // The link text is the call as written, with its trailing "::", while the title gives the
  // resolved name.
  EXPECT_TRUE(contains(source, "href=\"namespacedlg_1_1file.html#" + anchor[1].str() +
                                   "\" title=\"dlg::file::file\">::dlg::file::</a>"))
      << source;
  std::string man = dir.file("out/man");
  EXPECT_EQ(manCheckerReport(man, "man3/*.3"), "");
  // The man page name joins the scopes with "_", so dlg::file is found in dlg_file.3.
  std::string text = pagecheck::manRenderedText(man, "man3/dlg_file.3");
  for (const char *part : {"file type args", "dlg::file::file type args",
                           "Opens a file dialog of the given type.", "Picks one."})
    EXPECT_TRUE(contains(text, part)) << part << "\n" << text;
  expectChecksPass(dir);
}
