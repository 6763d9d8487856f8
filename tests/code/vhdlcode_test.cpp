// The VHDL highlighter end to end over small texts: font classes, unit, component, instance,
// subprogram and process headers, use clauses and port maps, the lines of constraint files,
// line numbers, and names linked through a small design.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "code/codesink.h"
#include "code/vhdlworld.h"
#include "config.h"
#include "filedef.h"
#include "quorvex.h"
#include "vhdlcode.h"

namespace
{

struct Case
{
  const char *text;
  const char *expected;
};

/** The entity counter (ports clk and q), the entity top (signals sys_clk and enable) and its
 *  architecture top::rtl (signal s), the package pkg (function add) with its body _pkg, and
 *  the package std_logic_1164. */
class VhdlCodeTest : public ResolveTest
{
protected:
  void SetUp() override
  {
    counter = w.unit("counter", VhdlDocGen::VHDL_ENTITY_UNIT);
    w.decl(counter, "clk", VhdlDocGen::PORT);
    w.decl(counter, "q", VhdlDocGen::PORT);
    top = w.unit("top", VhdlDocGen::VHDL_ENTITY_UNIT);
    w.decl(top, "sys_clk", VhdlDocGen::SIGNAL);
    w.decl(top, "enable", VhdlDocGen::SIGNAL);
    rtl = w.unit("top::rtl", VhdlDocGen::VHDL_ARCHITECTURE_UNIT);
    w.decl(rtl, "s", VhdlDocGen::SIGNAL);
    pkg = w.unit("pkg", VhdlDocGen::VHDL_PACKAGE_UNIT);
    add = w.decl(pkg, "add", VhdlDocGen::FUNCTION, "(a, b)");
    w.unit("_pkg", VhdlDocGen::VHDL_PACKAGE_BODY_UNIT);
    w.unit("std_logic_1164", VhdlDocGen::VHDL_PACKAGE_UNIT);
    Quorvex::searchIndex = &search;
    Config_getBool("STRIP_CODE_COMMENTS") = false;
  }
  void TearDown() override
  {
    Quorvex::searchIndex = nullptr;
    Config_getBool("STRIP_CODE_COMMENTS") = false;
  }

  /** The sink's record of highlighting \a text in a file named \a fileName (none: a code
   *  block) with names linked into \a scope. */
  std::string run(const char *text, const char *scope = "top::rtl", const char *fileName = "a.vhd",
                  MemberDef *md = nullptr, int startLine = -1)
  {
    CodeSink sink([this](const char *r, const char *f, const char *a)
                  { return w.target(r, f, a); });
    FileDef *fd = fileName ? w.otherFile(fileName) : nullptr;
    parseVhdlCode(sink, scope, text, false, nullptr, fd, startLine, -1, false, md, true, nullptr);
    return sink.text();
  }

  void expectCases(const std::vector<Case> &cases)
  {
    for (const Case &c : cases)
      EXPECT_EQ(run(c.text), c.expected) << c.text;
  }

  HandModel hand;
  VhdlWorld w{hand};
  NullSearchIndex search;
  ClassDef *counter = nullptr, *top = nullptr, *rtl = nullptr, *pkg = nullptr;
  MemberDef *add = nullptr;
};

TEST_F(VhdlCodeTest, LinesWithAndWithoutAFinalLineBreak)
{
  const char *two =
      "n1 L( vhdlchar{ \"a\" } \" \" vhdlchar{ \"<=\" } \" \" vhdlchar{ \"b\" } \";\" ) "
      "n2 L( vhdlchar{ \"c\" } )";
  EXPECT_EQ(run("a <= b;\nc"), two);
  EXPECT_EQ(run("a <= b;\nc\n"), two);
  EXPECT_EQ(run(""), "");
}

TEST_F(VhdlCodeTest, Comments)
{
  const char *text = "x <= 1;\n--! doc\ny; --! note\n-- plain\n";
  EXPECT_EQ(
      run(text),
      "n1 L( vhdlchar{ \"x\" } \" \" vhdlchar{ \"<=\" } \" \" vhdllogic{ \"1\" } \";\" ) "
      "n2 L( keyword{ \"--! doc\" } ) n3 L( vhdlchar{ \"y\" } \";\" keyword{ \" --! note\" } ) "
      "n4 L( keyword{ \"-- plain\" } )");
  Config_getBool("STRIP_CODE_COMMENTS") = true;
  // the line of the stripped comment goes, the next keeps its number; "--" stays
  EXPECT_EQ(run(text),
            "n1 L( vhdlchar{ \"x\" } \" \" vhdlchar{ \"<=\" } \" \" vhdllogic{ \"1\" } \";\" ) "
            "n3 L( vhdlchar{ \"y\" } \";\" ) n4 L( keyword{ \"-- plain\" } )");
}

TEST_F(VhdlCodeTest, Constructs)
{
  expectCases({
      // instance headers: the instantiated unit is linked
      {"u1 : entity work.counter port map (",
       "n1 L( \"u1 : \" vhdlkeyword{ \"entity\" } \" work.\" link{counter -> counter} \" \" "
       "vhdlkeyword{ \"port\" } \" \" vhdlkeyword{ \"map\" } \" (\" )"},
      {"u1 : counter port map (",
       "n1 L( \"u1\" \" \" \":\" \" \" link{counter -> counter} \" \" \"port\" \" \" \"map\" \" \" "
       "\"(\" )"},
      {"port map (", "n1 L( vhdlkeyword{ \"port\" } \" \" vhdlkeyword{ \"map\" } \" (\" )"},
      // formals link into the instantiated unit, actuals into the current one
      {"u1 : counter port map (clk    =>  sys_clk, q => \"0101\");",
       "n1 L( \"u1\" \" \" \":\" \" \" link{counter -> counter} \" \" \"port\" \" \" \"map\" \" \" "
       "\"(\" link{clk -> counter::clk} \"    \" \"=>\" \"  \" link{sys_clk -> top::sys_clk} "
       "\",\" \" \" link{q -> counter::q} \" \" \"=>\" \" \" \"\"\" vhdllogic{ \"0101\" } \"\"\" "
       "vhdlchar{ \")\" } \";\" )"},
      {"use ieee.std_logic_1164.all;",
       "n1 L( vhdlkeyword{ \"use \" } \"ieee\" \".\" link{std_logic_1164 -> std_logic_1164} "
       "\".\" vhdlkeyword{ \"all\" } \";\" )"},
      {"library ieee;", "n1 L( vhdlkeyword{ \"library \" } keywordflow{ \"ieee\" } \";\" )"},
      // a clause of four parts keeps all of its text
      {"use a.std_logic_1164.b.c;",
       "n1 L( vhdlkeyword{ \"use \" } \"a\" \".\" link{std_logic_1164 -> std_logic_1164} "
       "\".b\" \".c\" \";\" )"},
      {"function add (a, b : integer) return integer is",
       "n1 L( vhdlkeyword{ \"function\" } \" \" \"add\" \" (\" \"a\" \", \" \"b\" \" : \" "
       "comment{ \"integer\" } \")\" \" \" vhdlkeyword{ \"return\" } \" \" comment{ \"integer\" } "
       "\" \" vhdlkeyword{ \"is\" } )"},
      {"p1 : process (clk, enable)",
       "n1 L( \"p1\" \" : \" vhdlkeyword{ \"process\" } \" (\" \"clk\" \", \" "
       "link{enable -> top::enable} \")\" )"},
      // at the very start, without label or blank, process is only a keyword
      {"process (clk)",
       "n1 L( vhdlkeyword{ \"process\" } \" \" vhdlchar{ \"(\" } vhdlchar{ \"clk\" } "
       "vhdlchar{ \")\" } )"},
      {"goto break x'event",
       "n1 L( vhdlchar{ \"goto\" } \" \" vhdlchar{ \"break\" } \" \" vhdlchar{ \"x\" } "
       "vhdlchar{ \"'\" } vhdlchar{ \"event\" } )"},
      // a blank and "-" in a component declaration, and "-" alone
      {"component counter\n  a : bit -1(-2)",
       "n1 L( vhdlkeyword{ \"component\" } \" \" link{counter -> counter} ) n2 L( \"  \" "
       "\"a\" \" : \" comment{ \"bit\" } keyword{ \" -\" } vhdllogic{ \"1\" } \"(\" "
       "vhdlchar{ \"-\" } vhdllogic{ \"2\" } \")\" )"},
      // unit headers: the units named are linked, the rest of the line kept as it is
      {"architecture rtl of top is -- c",
       "n1 L( vhdlkeyword{ \"architecture\" } \" \" \"rtl\" \" \" vhdlkeyword{ \"of\" } \" \" "
       "link{top -> top} \" \" \"is\" keyword{ \" -- c\" } )"},
      {"entity top is",
       "n1 L( keywordflow{ \"entity \" } link{top -> top} \" \" vhdlkeyword{ \"is\" } )"},
      // enable is no constraint keyword in VHDL
      {"enable <= '1';",
       "n1 L( vhdlchar{ link{enable -> top::enable} } \" \" vhdlchar{ \"<=\" } \" \" "
       "vhdlchar{ \"'\" } vhdllogic{ \"1\" } vhdlchar{ \"'\" } \";\" )"},
  });
}

TEST_F(VhdlCodeTest, ComponentAndPackageBodyStates)
{
  // without a port clause the component declaration goes on: x is tried in the component
  EXPECT_EQ(run("component counter\n generic (n : integer := 4);\nend component;\nclk <= s;"),
            "n1 L( vhdlkeyword{ \"component\" } \" \" link{counter -> counter} ) n2 L( \" \" "
            "vhdlkeyword{ \"generic\" } \" (\" \"n\" \" : \" comment{ \"integer\" } \" := \" "
            "vhdllogic{ \"4\" } \")\" \";\" ) n3 L( vhdlkeyword{ \"end\" } \" \" "
            "vhdlkeyword{ \"component\" } \";\" ) n4 L( link{clk -> counter::clk} \" <= \" \"s\" "
            "\";\" )");
  // a function in a package body is highlighted as a subprogram to its end, then as usual
  EXPECT_EQ(
      run("package body pkg is\nfunction add (a : integer) return bit is\n begin\n"
          " if a then\n end if;\nend function add;\nx <= s;"),
      "n1 L( vhdlkeyword{ \"package\" } \" \" vhdlkeyword{ \"body\" } \" \" "
      "link{pkg -> pkg} \" \" vhdlkeyword{ \"is\" } ) n2 L( vhdlkeyword{ \"function\" } \" \" "
      "link{add -> pkg::add(a, b)} \" (\" \"a\" \" : \" comment{ \"integer\" } \")\" \" \" "
      "vhdlkeyword{ \"return\" } \" \" comment{ \"bit\" } \" \" vhdlkeyword{ \"is\" } ) "
      "n3 L( \" \" vhdlkeyword{ \"begin\" } ) n4 L( \" \" vhdlkeyword{ \"if\" } \" \" \"a\" "
      "\" \" vhdlkeyword{ \"then\" } ) n5 L( \" \" vhdlkeyword{ \"end\" } \" \" "
      "vhdlkeyword{ \"if\" } \";\" ) n6 L( vhdlkeyword{ \"end\" } \" \" "
      "vhdlkeyword{ \"function\" } \" \" link{add -> pkg::add(a, b)} \";\" ) n7 L( vhdlchar{ \"x\" "
      "} \" \" "
      "vhdlchar{ \"<=\" } \" \" vhdlchar{ \"s\" } \";\" )");
}

TEST_F(VhdlCodeTest, ConstraintLines)
{
  // in a constraint file the line goes through the word writer without links
  EXPECT_EQ(run("NET \"clk\" LOC = \"P1\";\nenable x;", "top", "pins.UCF"),
            "n1 L( \"NET \" keyword{ \"\"clk\"\" } \" LOC = \" keyword{ \"\"P1\"\" } \";\" ) "
            "n2 L( \"enable x;\" )");
  EXPECT_EQ(run("set_location_assignment PIN_1 -to clk", "top", "pins.qsf"),
            "n1 L( \"set_location_assignment PIN_1 -to clk\" )");
  EXPECT_EQ(run("enable x;", "top", "a.vhd"),
            "n1 L( vhdlchar{ link{enable -> top::enable} } \" \" vhdlchar{ \"x\" } \";\" )");
}

TEST_F(VhdlCodeTest, EveryRunStartsAfresh)
{
  const char *block = "clk <= s;\nfunction add (a : integer) return bit;";
  std::string alone = run(block);
  // texts that end inside a package body, a component and a subprogram header
  for (const char *before : {"package body pkg is\nfunction add (a : integer) return bit is\n",
                             "component counter\n", "function add (a,"})
  {
    run(before);
    EXPECT_EQ(run(block), alone) << before;
  }
  EXPECT_NE(alone.find("link{s -> top::rtl::s}"), std::string::npos) << alone;
}

TEST_F(VhdlCodeTest, UnitOfTheRun)
{
  // the member's unit, else the unit the scope names, else none
  MemberDef *sig = w.decl(top, "extra", VhdlDocGen::SIGNAL);
  EXPECT_EQ(run("\nenable", "counter", "a.vhd", sig, 5),
            "n5 L( vhdlchar{ link{enable -> top::enable} } )");
  EXPECT_EQ(run("enable", "top"), "n1 L( vhdlchar{ link{enable -> top::enable} } )");
  EXPECT_EQ(run("enable", "nounit"), "n1 L( vhdlchar{ \"enable\" } )");
}

// A fragment on a documentation page (a code block, a value) has no numbered lines, so no line
// anchors that a second fragment on the page would repeat.
TEST_F(VhdlCodeTest, OnlyNumbersAskedForWithAFileAreWritten)
{
  struct Case
  {
    const char *file;
    bool numbers;
    const char *expected;
  } cases[] = {
      {"a.vhd", true, "n1 L( vhdlchar{ \"x\" } ) n2 L( vhdlchar{ \"y\" } )"},
      {"a.vhd", false, "( vhdlchar{ \"x\" } ) ( vhdlchar{ \"y\" } )"},
      {nullptr, true, "( vhdlchar{ \"x\" } ) ( vhdlchar{ \"y\" } )"},
  };
  for (const Case &c : cases)
  {
    CodeSink sink;
    parseVhdlCode(sink, "top", "x\ny", false, nullptr, c.file ? w.otherFile(c.file) : nullptr, -1,
                  -1, true, nullptr, c.numbers, nullptr);
    EXPECT_EQ(sink.text(), c.expected) << (c.file ? c.file : "no file") << c.numbers;
  }
}

TEST_F(VhdlCodeTest, LineAnchorsAndSearchWords)
{
  FileDef *fd = w.otherFile("b.vhd");
  MemberDef *sig = w.decl(top, "sys_clk2", VhdlDocGen::SIGNAL);
  fd->addSourceRef(42, top, sig);
  fd->addSourceRef(43, top, nullptr);
  CodeSink sink([this](const char *r, const char *f, const char *a) { return w.target(r, f, a); });
  parseVhdlCode(sink, "top", "enable\nx\ny", false, nullptr, fd, 42, -1, false, nullptr, true,
                nullptr);
  // a member's line links to it, a documented unit's line to the unit, other lines unlinked
  EXPECT_EQ(sink.text(),
            "n42[top::sys_clk2] L( vhdlchar{ link{enable -> top::enable} } ) n43[top] L( "
            "vhdlchar{ \"x\" } ) n44 L( vhdlchar{ \"y\" } )");
  EXPECT_EQ(search.text, " doc(b.vhd#l00001,src) doc(b.vhd#l00042,src) w:enable "
                         "doc(b.vhd#l00043,src) w:x w:y");

  // a member's body begins with the line break before its first line
  sink.clear();
  search.text.clear();
  parseVhdlCode(sink, nullptr, "\nenable\nx", false, nullptr, fd, 42, -1, false, sig, true,
                nullptr);
  EXPECT_EQ(sink.text(), "n42[top::sys_clk2] L( vhdlchar{ link{enable -> top::enable} } ) "
                         "n43[top] L( vhdlchar{ \"x\" } )");
  EXPECT_EQ(search.text, " doc(b.vhd#l00001,src) doc(b.vhd#l00042,src) w:enable "
                         "doc(b.vhd#l00043,src) w:x");
}

} // namespace

namespace
{

/** Checks that lines and font classes open and close in pairs and keeps the text written,
 *  with a line break for every line end. */
class BalanceSink : public CodeSink
{
public:
  void startCodeLine(bool n) override
  {
    if (inLine || fonts) faults++;
    inLine = true;
    CodeSink::startCodeLine(n);
  }
  void endCodeLine() override
  {
    if (!inLine || fonts) faults++;
    inLine = false;
    written += '\n';
    CodeSink::endCodeLine();
  }
  void startFontClass(const char *c) override
  {
    if (!inLine) faults++;
    fonts++;
    CodeSink::startFontClass(c);
  }
  void endFontClass() override
  {
    if (fonts-- <= 0) faults++;
    CodeSink::endFontClass();
  }
  void codify(const char *t) override
  {
    if (t && *t && !inLine) faults++;
    if (t) written += t;
  }
  void writeCodeLink(const char *, const char *, const char *, const char *name,
                     const char *) override
  {
    if (!inLine) faults++;
    if (name) written += name;
  }
  bool inLine = false;
  int fonts = 0, faults = 0;
  std::string written;
};

TEST_F(VhdlCodeTest, EveryByteReachesABalancedSink)
{
  std::string longLine = repeated("sig_a <= sig_b and \"0101\" ", 40000) + "\n";
  std::string parens = repeated("(", 10000);
  const char *endings[] = {
      "function add (a : integer;\n b : bit",       // inside a subprogram header
      "p1 : process (clk,\n rst",                   // inside a sensitivity list
      "u1 : counter port map (clk => sys_clk,\n q", // inside a map
      "component counter\n port (a : in bit",       // inside a component
      "package body pkg is\nfunction f (a : bit) return bit is\nbegin\n",
      "use ieee.std_logic",                     // inside a use clause
      "a <= b;\r\nc <= d;\r\n",                 // CR line ends
      "sig\xe4l_\xc3\xa9 <= \x80\xff;\n",       // bytes above 0x7f
      "u1 : counter port map (a => b => c);\n", // a second arrow
      "x : process\n  variable v : bit;\nbegin\nend process;\n",
  };
  std::vector<std::string> texts(std::begin(endings), std::end(endings));
  texts.push_back(longLine);
  texts.push_back(parens);
  texts.push_back("function f " + parens);
  texts.push_back("u1 : c port map " + parens);
  for (const std::string &t : texts)
  {
    for (const char *file : {"a.vhd", "pins.ucf"})
    {
      BalanceSink sink;
      parseVhdlCode(sink, "top::rtl", t.c_str(), false, nullptr, w.otherFile(file), -1, -1, false,
                    nullptr, false, nullptr);
      EXPECT_EQ(sink.faults, 0) << t.substr(0, 60);
      EXPECT_FALSE(sink.inLine);
      std::string expected = t;
      if (expected.empty() || expected.back() != '\n') expected += '\n';
      EXPECT_EQ(sink.written, expected) << t.substr(0, 60);
    }
  }
}

} // namespace
