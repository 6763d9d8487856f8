// The VHDL front end: the lexer's tokens and the lines it records, and the entries the parser
// makes of design units, context items and declarations.

#include "languages/vhdlscannerfixture.h"

#include <string>
#include <vector>

#include "memberdef.h"
#include "vhdlparser.h"
#include "vhdlscanner_parser.h"

namespace
{

/** The tokens of \a text, each as its code and its text, and the lexer's state after it. */
struct Lexed
{
  // The code and the text of one token have the same index in the two vectors.
  std::vector<int> codes;
  std::vector<std::string> texts;
};

// Runs the lexer without the grammar, in the order it needs: begin with the text, initialise,
// fetch tokens until the code 0 for the end, finish. The text of a token is read right after its
// code, since only the last one is available. The closing 0 is not stored.
Lexed lex(const char *text)
{
  Lexed r;
  Entry root;
  vhdlLexerBegin(nullptr, "t.vhd", text, &root);
  initVhdlParser();
  for (int t = vhdlScanYYlex(); t != 0; t = vhdlScanYYlex())
  {
    r.codes.push_back(t);
    r.texts.push_back(vhdlLastTokenText().str());
  }
  finishVhdlParser();
  return r;
}

// Each row is one source text and the full sequence of its token codes, so a token too many fails
// just like a wrong one. A row with no texts checks the codes alone.
TEST(VhdlLexer, TokensOfTexts)
{
  struct Row
  {
    const char *text;
    std::vector<int> codes;
    std::vector<std::string> texts;
  };
  // Several rows depend on the longest match: "?/=" is one token and not three, and "12UX" belongs
  // to the bit string behind it. A character literal may hold one byte above 127 or a two-byte
  // UTF-8 sequence, and either gives a single token.
  const Row rows[] = {
      // keywords in any case; the text is kept as written
      {"ENTITY Entity entity", {t_ENTITY, t_ENTITY, t_ENTITY}, {"ENTITY", "Entity", "entity"}},
      // a keyword is at most 20 characters long: a longer word is never looked up
      {"abcdefghijklmnopqrstu a_b ab_1c", {t_LETTER, t_LETTER, t_LETTER}, {}},
      {"\\ext id\\", {t_LETTER}, {"\\ext id\\"}},
      {"1_000 1.0e-3 16#F.F#E2 7", {t_ABSTRLIST, t_ABSTRLIST, t_ABSTRLIST, t_ABSTRLIST},
       {"1_000", "1.0e-3", "16#F.F#E2", "7"}},
      {"X\"FF\" b\"01_1\" 12UX\"F\" SB\"1\"", {t_DIGIT, t_DIGIT, t_DIGIT, t_DIGIT},
       {"X\"FF\"", "b\"01_1\"", "12UX\"F\"", "SB\"1\""}},
      {"\"a\"\"b\" %per%%cent%", {t_STRING, t_STRING}, {"\"a\"\"b\"", "%per%%cent%"}},
      {"`protect begin\nx", {t_ToolDir, t_LETTER}, {"`protect begin", "x"}},
      // the apostrophe of a qualified expression, and a character literal "("
      {"x'('a')", {t_LETTER, t_Apostrophe, t_LeftParen, t_CHARLIST, t_RightParen},
       {"x", "'", "(", "'a'", ")"}},
      {"c := '(';", {t_LETTER, t_VarAsgn, t_CHARLIST, t_Semicolon}, {"c", ":=", "'('", ";"}},
      {"'\xe9' '\xc3\xa9'", {t_CHARLIST, t_CHARLIST}, {}},
      {"s'length", {t_LETTER, t_Apostrophe, t_LETTER}, {}},
      {"?/= ?>= ?<= ?> ?< ?= ?? ?", {t_QNEQU, t_QGT, t_QLT, t_QG, t_QL, t_QEQU, t_QQ, t_Q}, {}},
      {"<= >= /= => <> << >> ** :=", {t_LESym, t_GESym, t_NESym, t_Arrow, t_Box, t_SLSL, t_SRSR,
                                      t_DoubleStar, t_VarAsgn},
       {}},
      {"& ' ( ) * + , - : ; < > = | . / @ ^ [ ]",
       {t_Ampersand, t_Apostrophe, t_LeftParen, t_RightParen, t_Star, t_Plus, t_Comma, t_Minus,
        t_Colon, t_Semicolon, t_LTSym, t_GTSym, t_EQSym, t_Bar, t_Dot, t_Slash, t_At, t_Neg,
        t_LEFTBR, t_RIGHTBR},
       {}},
      // skipped characters and plain comments give no token
      {"a $ ~ b -- a comment\n--# a flow comment\nc /* block */ d", {t_LETTER, t_LETTER,
                                                                    t_LETTER, t_LETTER},
       {"a", "b", "c", "d"}},
      {"vunit assume_guarantee restrict_guarantee",
       {t_VUNIT, t_ASSUME_GUARANTEE, t_RESTRICT_GUARANTEE}, {}},
  };
  for (const Row &row : rows)
  {
    Lexed r = lex(row.text);
    EXPECT_EQ(r.codes, row.codes) << row.text;
    if (!row.texts.empty()) EXPECT_EQ(r.texts, row.texts) << row.text;
  }
}

// Pins the numbers at several points between 258 and 417. Where the codes run on in sequence, as
// t_END and t_ENTITY do with 285 and 286, a token added before them would move both and be noticed
// here.
TEST(VhdlLexer, TokenCodesAreFixed)
{
  EXPECT_EQ(t_ABSTRLIST, 258);
  EXPECT_EQ(t_ARCHITECTURE, 268);
  EXPECT_EQ(t_CONFIGURATION, 279);
  EXPECT_EQ(t_END, 285);
  EXPECT_EQ(t_ENTITY, 286);
  EXPECT_EQ(t_LIBRARY, 299);
  EXPECT_EQ(t_PACKAGE, 314);
  EXPECT_EQ(t_USE, 333);
  EXPECT_EQ(t_CONTEXT, 355);
  EXPECT_EQ(t_ToolDir, 417);
}

TEST(VhdlLexer, KeywordLinesAfterEnd)
{
  // "end entity" records the line of entity; "end process" leaves that of process alone
  Entry root;
  vhdlLexerBegin(nullptr, "t.vhd", "entity process\n\nend entity foo\nend process\n", &root);
  initVhdlParser();
  // The tokens themselves are of no interest. The loop runs the lexer to the end of the text so
  // that the lines are recorded.
  while (vhdlScanYYlex() != 0)
  {
  }
  EXPECT_EQ(getParsedLine(t_ENTITY), 3);
  EXPECT_EQ(getParsedLine(t_PROCESS), 1);
  EXPECT_EQ(getParsedLine(t_END), 4);
  finishVhdlParser();
}

// Adds nothing to the scanner fixture; it gives the tests of the entries a suite name of their
// own.
class VhdlEntries : public VhdlScannerTest
{
};

TEST_F(VhdlEntries, DesignUnits)
{
  const VhdlCase cases[] = {
      {"entity e is end;", "CLASS_SEC name='e' body=1 kind=2\n"},
      {"entity e is end entity;", "CLASS_SEC name='e' body=1 kind=2\n"},
      {"entity e is end entity e;", "CLASS_SEC name='e' body=1 kind=2\n"},
      {"entity e is end e;", "CLASS_SEC name='e' body=1 kind=2\n"},
      {"entity e is\n  port (a : in bit);\nbegin\n  assert true;\nend;",
       "CLASS_SEC name='e' body=1 kind=2\n"
       "  VARIABLE_SEC name='a' type='in' args='bit' line=2 body=2 kind=17\n"},
      {"architecture rtl of top is\n  signal s1, s2 : bit;\nbegin\nend architecture rtl;",
       "CLASS_SEC name='top::rtl' prot=Private body=1 kind=4\n"
       "  VARIABLE_SEC name='s1' type='bit' line=2 body=2 kind=7\n"
       "  VARIABLE_SEC name='s2' type='bit' line=2 body=2 kind=7\n"},
      {"package p is\nend package p;", "NAMESPACE_SEC name='p' prot=Package body=1 kind=5\n"
                                       "CLASS_SEC name='p' prot=Package body=1 kind=5\n"},
      {"package body p is\nend package body;", "CLASS_SEC name='_p' prot=Protected body=1 kind=3\n"},
      {"configuration cfg of top is\n  for rtl\n    for u1 : comp use entity work.c(rtl); end "
       "for;\n  end for;\nend configuration cfg;",
       "VARIABLE_SEC name='cfg' type='top' args='configuration' body=1 kind=24\n"},
      {"context ctx is\n  library ieee;\n  use ieee.std_logic_1164.all;\nend context ctx;",
       "VARIABLE_SEC name='ctx' type='library%ieee#%use%ieee.std_logic_1164.all#' "
       "args='context' line=2 body=2 kind=1\n"},
      {"\ncontext none is end;", "VARIABLE_SEC name='none' args='context' line=2 body=2 kind=1\n"},
      {"package pi is new work.gp generic map (n => 3);",
       "VARIABLE_SEC name='pi' type='%is%new%work.gp%generic%map%(%n=>3%)' args='package' "
       "body=1 kind=20\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));
}

TEST_F(VhdlEntries, Declarations)
{
  // every declaration as a member of an architecture, white space in its texts as "%"
  const char *head = "architecture a of e is\n";
  // The expected text holds just what follows the name, without the line fields. A component
  // therefore comes down to its kind: its generics and ports leave no trace in the dump.
  const VhdlCase cases[] = {
      {"type t is (one, two, 'x');", "type='%is%(one,two,'x')' kind=10"},
      {"type i is range 0 to 7;", "type='%is%range%0%to%7' kind=10"},
      {"type ar is array (natural range <>) of bit;",
       "type='%is%array%(natural%range%<>)%of%bit' kind=10"},
      {"type ptr is access integer;", "type='%is%access%integer' kind=10"},
      {"type ft is file of string;", "type='%is%file%of%string' kind=10"},
      {"type pt is protected\nend protected pt;",
       "type='%is%protected' kind=10"},
      {"subtype sb is std_logic_vector(3 downto 0);",
       "type='std_logic_vector(3%downto%0)' kind=11"},
      {"subtype rs is resolved std_ulogic;", "type='resolved%std_ulogic' kind=11"},
      {"constant c : integer := 4 * 2;", "type='integer%:=%4%*%2' kind=9"},
      {"constant d : integer;", "type='integer' kind=9"},
      {"signal s : bit bus := '0';", "type='bit%:=%'0'' kind=7"},
      {"shared variable sv : counter;", "type='counter' kind=23"},
      {"file f1 : text is in \"x.txt\";", "type='text' kind=22"},
      {"file f2 : text open read_mode is \"y.txt\";",
       "type='text%open%read_mode%is%\"y.txt\"' kind=22"},
      {"alias al : bit is s1;", "type=':%bit%is%s1' kind=25"},
      {"alias fn is work.p.f [integer return bit];",
       "type='%is%work.p.f[integer%return%bit]' kind=25"},
      {"attribute att : string;", "type='string' kind=6"},
      {"attribute att of s1, s2 : signal is \"hi\";", "type='s1,s2:signal%is%\"hi\"' kind=6"},
      {"group tmpl is (signal, signal <>);", "args='signal,signal%<>' kind=21"},
      {"group grp : tmpl (s1, s2);", "args='(s1,s2)' kind=21"},
      {"component comp is\n  generic (w : integer);\n  port (x : in bit);\nend component comp;",
       "kind=8"},
      {"component c2\nend component;", "kind=8"},
      {"function fi is new work.gf generic map (n => 1);",
       "type='%is%new%work.gf%generic%map%(%n=>1%)' args='function' kind=20"},
      {"package pi is new work.gp;", "type='%is%new%work.gp' args='package' kind=20"},
  };
  for (const VhdlCase &c : cases)
  {
    std::string text = std::string(head) + "  " + c.text + "\nbegin\nend;\n";
    std::string d = dump(text);
    std::vector<std::string> lines;
    size_t start = 0;
    // Splits the dump into lines. The step sets start behind the newline just used and looks for
    // the next one, so each line is stored without its newline, and text after the last newline
    // would be dropped.
    for (size_t nl = d.find('\n'); nl != std::string::npos; nl = d.find('\n', start = nl + 1))
      lines.push_back(d.substr(start, nl - start));
    // One line for the architecture and one for the declaration. This has to be an ASSERT, because
    // lines[1] is read next and would not exist if the declaration had made no entry.
    ASSERT_EQ(lines.size(), 2u) << c.text << "\n" << d;
    // the member's name and line are the same in every row; the rest is the row's own
    std::string member = lines[1];
    // " name='" has 7 characters, so the search for the closing quote starts at the first
    // character of the name. rest then begins with the blank behind that quote.
    size_t name = member.find(" name='");
    size_t fields = member.find("' ", name + 7);
    std::string rest = member.substr(fields + 1);
    // The 14 characters of " line=2 body=2" are cut out of the middle. For the subtype rs, "
    // type='resolved%std_ulogic' line=2 body=2 kind=11" becomes " type='resolved%std_ulogic'
    // kind=11", and substr(1) below removes the leading blank.
    size_t at = rest.find(" line=2 body=2");
    ASSERT_NE(at, std::string::npos) << member;
    rest.erase(at, 14);
    EXPECT_EQ(rest.substr(1), c.expected) << c.text;
  }
}

// The fields of a record and the units of a physical type are collected in args behind the word
// "record" or "units", each closed by "#". This is the form that the record tests of the
// prototypes pass to writeRecorUnit(). A subprogram or process entry has an end line as well, and
// a process without a label is given a numbered name.
TEST_F(VhdlEntries, TypeFieldsAndUnitsGoToArgs)
{
  const VhdlCase cases[] = {
      {"package p is\n  type r is record\n    a : bit;\n    b : integer;\n  end record;\nend;",
       "NAMESPACE_SEC name='p' prot=Package body=1 kind=5\n"
       "CLASS_SEC name='p' prot=Package body=1 kind=5\n"
       "  VARIABLE_SEC name='r' type='%is%record' args='recorda:bit#%b:integer#' line=2 body=2 "
       "kind=10\n"},
      {"package p is\n  type dur is range 0 to 1000 units\n    fs;\n    ps = 1000 fs;\n  end "
       "units;\nend;",
       "NAMESPACE_SEC name='p' prot=Package body=1 kind=5\n"
       "CLASS_SEC name='p' prot=Package body=1 kind=5\n"
       "  VARIABLE_SEC name='dur' type='%is%range%0%to%1000%units' args='unitsfs#%ps=1000%fs#' "
       "line=2 body=2 kind=10\n"},
      // a plain variable, and anything declared inside a subprogram or process, makes nothing
      {"architecture a of e is\n  function f return integer is\n    constant k : integer := "
       "1;\n  begin\n    return k;\n  end;\nbegin\n  process\n    variable v : bit;\n    "
       "type t is (x, y);\n  begin\n    wait;\n  end process;\nend;",
       "CLASS_SEC name='e::a' prot=Private body=1 kind=4\n"
       "  FUNCTION_SEC name='f' type='integer' line=2 body=2 end=6 kind=12\n"
       "  FUNCTION_SEC name='PROCESS_0' line=8 body=8 end=13 kind=16\n"},
      {"package p is\n  variable v : bit;\nend;",
       "NAMESPACE_SEC name='p' prot=Package body=1 kind=5\n"
       "CLASS_SEC name='p' prot=Package body=1 kind=5\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));
}

TEST_F(VhdlEntries, LibraryAndUseClauses)
{
  const char *text = "library ieee;\n"
                     "use ieee.std_logic_1164.all, work.pkg.all;\n"
                     "entity e is end;\n"
                     "package p is\n"
                     "  use work.inner.all;\n"
                     "end;\n"
                     "use work.trailer.all;\n";
  EXPECT_EQ(dump(text),
            "CLASS_SEC name='e' line=3 body=3 kind=2\n"
            "  VARIABLE_SEC name='ieee' type='_library_' args='ieee' body=1 kind=1\n"
            "  VARIABLE_SEC name='ieee.std_logic_1164.all' type='_use_' "
            "args='ieee.std_logic_1164.all' line=2 body=2 kind=15\n"
            "  VARIABLE_SEC name='work.pkg.all' type='_use_' args='work.pkg.all' line=2 body=2 "
            "kind=15\n"
            "NAMESPACE_SEC name='p' prot=Package line=4 body=4 kind=5\n"
            "CLASS_SEC name='p' prot=Package line=4 body=4 kind=5\n"
            "  VARIABLE_SEC name='work.inner.all' type='_use_' args='work.inner.all' line=5 "
            "body=5 kind=15\n"
            "VARIABLE_SEC name='work.trailer.all' type='_use_' args='work.trailer.all' line=7 "
            "body=7 kind=15\n");

  // a package's leading clause reaches its class, not the namespace copy before it
  EXPECT_EQ(dump("use work.base.all;\npackage q is end;\n"),
            "NAMESPACE_SEC name='q' prot=Package line=2 body=2 kind=5\n"
            "CLASS_SEC name='q' prot=Package line=2 body=2 kind=5\n"
            "  VARIABLE_SEC name='work.base.all' type='_use_' args='work.base.all' body=1 "
            "kind=15\n");

  // the standard libraries are left out when local includes are forced
  Config_getBool("FORCE_LOCAL_INCLUDES") = true;
  EXPECT_EQ(dump("library ieee;\nuse std.textio.all;\nuse work.pkg.all;\nentity e is end;\n"),
            "CLASS_SEC name='e' line=4 body=4 kind=2\n"
            "  VARIABLE_SEC name='work.pkg.all' type='_use_' args='work.pkg.all' line=3 body=3 "
            "kind=15\n");
  // The option is global, so it is put back before the next check, which is about the other option
  // alone.
  Config_getBool("FORCE_LOCAL_INCLUDES") = false;

  // With this option off, neither the clauses before the unit nor the one inside it make an entry.
  Config_getBool("SHOW_INCLUDE_FILES") = false;
  EXPECT_EQ(dump("library ieee;\nuse ieee.numeric_std.all;\npackage q is\n  use work.x.all;\n"
                 "end;\n"),
            "NAMESPACE_SEC name='q' prot=Package line=3 body=3 kind=5\n"
            "CLASS_SEC name='q' prot=Package line=3 body=3 kind=5\n");
}

TEST_F(VhdlEntries, DocumentationComments)
{
  const VhdlCase cases[] = {
      {"--! one\n--! two\nentity e is end;",
       "CLASS_SEC name='e' line=3 body=3 doc(t.vhd:1)='one' kind=2\n"},
      {"--! brief\nentity e is end;",
       "CLASS_SEC name='e' line=2 body=2 brief(t.vhd:1)='brief' kind=2\n"},
      // two blocks before one declaration both document it; nothing moves to the next one
      {"--! brief\n\n--! more\n--! detail\nentity e is end;\nentity f is end;",
       "CLASS_SEC name='e' line=5 body=5 brief(t.vhd:1)='brief' doc(t.vhd:3)='more' kind=2\n"
       "CLASS_SEC name='f' line=6 body=6 kind=2\n"},
      {"/*! block */\nentity e is end;",
       "CLASS_SEC name='e' line=2 body=2 brief(t.vhd:1)='block' kind=2\n"},
      {"/* plain */\nentity e is end;", "CLASS_SEC name='e' line=2 body=2 kind=2\n"},
      // behind a declaration of two names: both get it
      {"architecture a of e is\n  signal x, y : bit; --! both\nbegin\nend;",
       "CLASS_SEC name='e::a' prot=Private body=1 kind=4\n"
       "  VARIABLE_SEC name='x' type='bit' line=2 body=2 brief(t.vhd:2)='both' kind=7\n"
       "  VARIABLE_SEC name='y' type='bit' line=2 body=2 brief(t.vhd:2)='both' kind=7\n"},
      // behind something that makes no entry, it documents nothing else
      {"architecture a of e is\n  variable v : bit; --! mark\n  signal x : bit;\nbegin\nend;",
       "CLASS_SEC name='e::a' prot=Private body=1 kind=4\n"
       "  VARIABLE_SEC name='x' type='bit' line=3 body=3 kind=7\n"},
      // the last port or generic, whose declaration ends only at the ");" of the next line,
      // keeps the comment behind it; the declaration after the list keeps its own
      {"entity w is\n  generic (n : natural := 4; --! gfirst\n    m : natural := 2 --! glast\n  );\n"
       "  port (a_i : in bit; --! first\n        b_o : out bit --! last\n  );\nend entity;\n"
       "architecture a of w is\n  signal x : bit; --! own\nbegin\nend;",
       "CLASS_SEC name='w' body=1 kind=2\n"
       "  VARIABLE_SEC name='n' args='natural%:=%4' line=2 body=2 brief(t.vhd:2)='gfirst' kind=19\n"
       "  VARIABLE_SEC name='m' args='natural%:=%2' line=3 body=3 brief(t.vhd:3)='glast' kind=19\n"
       "  VARIABLE_SEC name='a_i' type='in' args='bit' line=5 body=5 brief(t.vhd:5)='first' kind=17\n"
       "  VARIABLE_SEC name='b_o' type='out' args='bit' line=6 body=6 brief(t.vhd:6)='last' kind=17\n"
       "CLASS_SEC name='w::a' prot=Private line=9 body=9 kind=4\n"
       "  VARIABLE_SEC name='x' type='bit' line=10 body=10 brief(t.vhd:10)='own' kind=7\n"},
      // a code region becomes a miscellaneous entry holding the raw text
      {"architecture a of e is\n--! \\code foo\nsignal x : bit;\n--! \\endcode\nbegin\nend;",
       "CLASS_SEC name='e::a' prot=Private body=1 kind=4\n"
       "  VARIABLE_SEC name='x' type='bit' line=3 body=3 kind=7\n"
       "  VARIABLE_SEC name='foo' line=3 body=3 end=3 doc(:-1)='signal x : bit;' kind=26\n"},
      // a block still open at the end of the text is handed over
      {"entity e is end;\n--! one\n--! two", "CLASS_SEC name='e' body=1 kind=2\n"},
      // the first comment inside a package documents the first declaration, the package keeps
      // its own, and a protected type keeps what stands before it from its first member
      {"--! Package doc.\npackage p is\n  --! A flag.\n  constant flag : boolean := true;\n"
       "  --! A limit.\n  constant limit : integer := 4;\nend package p;",
       "NAMESPACE_SEC name='p' prot=Package line=2 body=2 brief(t.vhd:1)='Package doc.' kind=5\n"
       "CLASS_SEC name='p' prot=Package line=2 body=2 brief(t.vhd:1)='Package doc.' kind=5\n"
       "  VARIABLE_SEC name='flag' type='boolean%:=%true' line=4 body=4 brief(t.vhd:3)='A flag.' "
       "kind=9\n"
       "  VARIABLE_SEC name='limit' type='integer%:=%4' line=6 body=6 brief(t.vhd:5)='A limit.' "
       "kind=9\n"},
      {"package p is\n  --! The type.\n  type t is protected\n    --! M doc.\n    procedure m;\n"
       "  end protected t;\n  --! After.\n  constant c : integer := 1;\nend package p;",
       "NAMESPACE_SEC name='p' prot=Package body=1 kind=5\n"
       "CLASS_SEC name='p' prot=Package body=1 kind=5\n"
       "  FUNCTION_SEC name='m' line=5 body=5 brief(t.vhd:4)='M doc.' kind=14\n"
       "  VARIABLE_SEC name='t' type='%is%protected' line=3 body=3 brief(t.vhd:2)='The type.' "
       "kind=10\n"
       "  VARIABLE_SEC name='c' type='integer%:=%1' line=8 body=8 brief(t.vhd:7)='After.' "
       "kind=9\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));
}

TEST_F(VhdlEntries, CodeRegionWithoutNameIsNumbered)
{
  // outside a design unit it hangs below the file, with the type "misc"
  VhdlDocGen::resetCounters();
  // The counter for unnamed regions is shared by all parses, so the name misc0 can be expected
  // only after the reset above.
  auto root = parse("--! \\code\nlibrary work;\n--! \\endcode\nentity e is end;\n");
  // Guards the access to the first child below. The two children are the region and the entity;
  // the library clause inside the region does not add a third one at this level.
  ASSERT_EQ(root->children().size(), 2u) << vhdlDumpEntries(*root);
  const Entry &e = *root->children()[0];
  EXPECT_EQ(e.name.str(), "misc0");
  EXPECT_EQ(e.type.str(), "misc");
  EXPECT_EQ(e.spec, VhdlDocGen::MISCELLANEOUS);
  // The raw text starts right after the opening command and ends before the line of the closing
  // one, so the line breaks at both ends are part of it.
  EXPECT_EQ(e.doc.str(), "\nlibrary work;\n");
}

TEST_F(VhdlEntries, SyntaxErrorsAreReportedAndRecovered)
{
  // an unparsable declaration is skipped to its ";"
  std::string err = stderrOf(
      [&]
      {
        EXPECT_EQ(dump("package p is\n  constant a : integer := 1;\n  constant b : := ;\n"
                       "  constant c : integer := 3;\nend;\n"),
                  "NAMESPACE_SEC name='p' prot=Package body=1 kind=5\n"
                  "CLASS_SEC name='p' prot=Package body=1 kind=5\n"
                  "  VARIABLE_SEC name='a' type='integer%:=%1' line=2 body=2 kind=9\n"
                  "  VARIABLE_SEC name='c' type='integer%:=%3' line=4 body=4 kind=9\n");
      });
  EXPECT_EQ(err, "t.vhd:3: Warning: VHDL syntax error near ':='\n");

  // what cannot be recovered ends the parse; the entries before it stay
  err = stderrOf(
      [&]
      {
        // "foo" cannot begin a design unit, and there is no recovery at this level. The entity f
        // is therefore missing although it is correct, and a second warning tells the reader that
        // the rest was given up.
        EXPECT_EQ(dump("entity e is end;\nfoo bar;\nentity f is end;\n"),
                  "CLASS_SEC name='e' body=1 kind=2\n");
      });
  EXPECT_EQ(err, "t.vhd:2: Warning: VHDL syntax error near 'foo'\n"
                 "t.vhd:2: Warning: VHDL parsing stops here; the rest of the file is not "
                 "documented\n");

  // and costs the next file nothing, even when it broke off inside a subprogram
  err = stderrOf(
      [&]
      {
        // The first text ends in the middle of a procedure, where declarations make no entries. If
        // that state were carried over, the signal s of the second text would be missing from its
        // dump.
        dump("package body p is\n  procedure q is\n  begin\n    if x then\n");
        EXPECT_EQ(dump("architecture a of e is\n  signal s : bit;\nbegin\nend;\n"),
                  "CLASS_SEC name='e::a' prot=Private body=1 kind=4\n"
                  "  VARIABLE_SEC name='s' type='bit' line=2 body=2 kind=7\n");
      });
  // Only the message about stopping is looked for, so the wording of the syntax error before it
  // may vary.
  EXPECT_NE(err.find("VHDL parsing stops here"), std::string::npos) << err;
}

// The lexer still returns the keyword's code for such a word, as the row with vunit in
// TokensOfTexts shows. The grammar must therefore take these tokens wherever a name may stand: as
// a parameter, constant, signal or port.
TEST_F(VhdlEntries, WordsReservedLaterAreNamesInOlderCode)
{
  // the words PSL and the 2008 revision reserve are names where VHDL-93 code uses them
  const struct
  {
    const char *text, *expected;
  } cases[] = {
      {"package p is\n  function to_set(sequence : string) return cs;\nend;\n",
       "NAMESPACE_SEC name='p' prot=Package body=1 kind=5\n"
       "CLASS_SEC name='p' prot=Package body=1 kind=5\n"
       "  FUNCTION_SEC name='to_set' type='cs' args='sequence%:%string' line=2 body=2 kind=12 "
       "params=(sequence)\n"},
      {"package p is\n  constant property : integer := 1;\n  signal vunit, default : bit;\n"
       "  procedure put(strong : in bit; fairness : out bit);\nend;\n",
       "NAMESPACE_SEC name='p' prot=Package body=1 kind=5\n"
       "CLASS_SEC name='p' prot=Package body=1 kind=5\n"
       "  VARIABLE_SEC name='property' type='integer%:=%1' line=2 body=2 kind=9\n"
       "  VARIABLE_SEC name='vunit' type='bit' line=3 body=3 kind=7\n"
       "  VARIABLE_SEC name='default' type='bit' line=3 body=3 kind=7\n"
       "  FUNCTION_SEC name='put' args='strong%:%in%bit;%fairness%:%out%bit' line=4 body=4 "
       "kind=14 params=(strong,fairness)\n"},
      {"entity e is\n  port (cover, assume, restrict : in bit);\nend;\n",
       "CLASS_SEC name='e' body=1 kind=2\n"
       "  VARIABLE_SEC name='cover' type='in' args='bit' line=2 body=2 kind=17\n"
       "  VARIABLE_SEC name='assume' type='in' args='bit' line=2 body=2 kind=17\n"
       "  VARIABLE_SEC name='restrict' type='in' args='bit' line=2 body=2 kind=17\n"},
  };
  for (const auto &c : cases)
  {
    // Correct entries are not enough here: a word accepted only after a recovery would leave a
    // warning, so the error output must be empty too.
    std::string err = stderrOf([&] { EXPECT_EQ(dump(c.text), c.expected) << c.text; });
    EXPECT_EQ(err, "") << c.text;
  }
}

TEST_F(VhdlEntries, ABrokenListDoesNotReachTheNextUnit)
{
  // the generic list never closes: the next entity is still a unit of its own, not a generic
  // of itself
  std::string err = stderrOf(
      [&]
      {
        // The component is dropped, yet top keeps its own entry. e4 is recorded although its text
        // breaks off after "is", so a unit's entry does not depend on reaching its "end".
        EXPECT_EQ(dump("entity top is\n component comp generic (w end component comp;\n end;\n"
                       "entity e4 is"),
                  "CLASS_SEC name='top' body=1 kind=2\n"
                  "CLASS_SEC name='e4' line=4 body=4 kind=2\n");
      });
  EXPECT_NE(err.find("t.vhd:2: Warning: VHDL syntax error near 'end'"), std::string::npos) << err;
}

TEST_F(VhdlEntries, DeepNestingEndsTheParse)
{
  // The parentheses balance, so the text is correct VHDL and nothing but its depth can stop the
  // parse.
  std::string text = "package p is\n  constant c : integer := " + std::string(10000, '(') + "1" +
                     std::string(10000, ')') + ";\nend;\n";
  std::string err = stderrOf([&] { parse(text); });
  EXPECT_NE(err.find("t.vhd:2: Warning: VHDL constructs nested too deeply; the rest of the file "
                     "is not documented"),
            std::string::npos)
      << err;
  // Reaching the limit has a message of its own; a syntax error on top of it would point the user
  // at a mistake that is not there.
  EXPECT_EQ(err.find("syntax error"), std::string::npos) << err;
}

// A flow member that is set puts the parser into flow mode. The text has one good constant and two
// mistakes, so the empty dump and the empty error output show that both the entries and the
// warnings are suppressed.
TEST_F(VhdlEntries, FlowModeRecordsNothingAndStaysSilent)
{
  // the text was parsed and reported once already, in the input phase
  MemberDef md("a.vhd", 1, 1, "", "p", "", nullptr, Public, Normal, false, Member,
               MemberType_Variable, nullptr, nullptr);
  VhdlDocGen::setFlowMember(&md);
  EXPECT_EQ(VhdlDocGen::getFlowMember(), &md);
  std::string err = stderrOf(
      [&]
      {
        EXPECT_EQ(dump("package p is\n  constant c : integer := 1;\n  foo;\nend;\nbar baz"), "");
      });
  // The flow member is global and md is local to this test. Left set, it would dangle, and later
  // parses would record nothing.
  VhdlDocGen::setFlowMember(nullptr);
  EXPECT_EQ(err, "");
  EXPECT_EQ(VhdlDocGen::getFlowMember(), nullptr);
}

TEST_F(VhdlEntries, ConstraintFilesAreNotParsedAsVhdl)
{
  // The extension decides which reader gets the text, and it is compared without regard to case.
  for (const char *name : {"pins.ucf", "pins.UCF", "top.qsf", "top.Qsf"})
  {
    // the line is a constraint, not an entity: the constraint reader turns it into one
    // constraint member, and the VHDL parser never sees it
    std::string err = stderrOf(
        [&]
        {
          // The text would give a CLASS_SEC entry in a .vhd file. The name passed as the second
          // argument is what sends it to the constraint reader instead.
          std::string d = dump("entity e is end;\n# a pin\n", name);
          EXPECT_EQ(d.find("CLASS_SEC"), std::string::npos) << name << ": " << d;
          EXPECT_NE(d.find("type='ucf_const'"), std::string::npos) << name << ": " << d;
        });
    EXPECT_EQ(err, "") << name;
  }
  // The scanner itself makes the same distinction by extension, again in either case: constraint
  // files skip the preprocessor and VHDL files go through it.
  VHDLLanguageScanner scanner;
  EXPECT_FALSE(scanner.needsPreprocessing(".ucf"));
  EXPECT_FALSE(scanner.needsPreprocessing(".QSF"));
  EXPECT_TRUE(scanner.needsPreprocessing(".vhd"));
}

} // namespace
