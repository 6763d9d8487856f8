// Prototypes and formatted declarations of VHDL members, as the calls they make on the
// output list.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "arguments.h"
#include "code/vhdlworld.h"
#include "memberdef.h"
#include "output/recordinggenerator.h"
#include "outputlist.h"
#include "vhdldocgen.h"

namespace
{

// The values are given in braces in this order. The object class of a parameter goes into defval,
// as in {"a", "in integer", "signal", ""}, and a mode kept apart from the type goes into attrib,
// as in {"c", "bit", "", "inout"}.
struct Param
{
  const char *name, *type, *defval, *attrib;
};

// Builds the list in the order given. The tests pass it on as a raw pointer from get(), so the
// returned owner has to be kept in a variable until the last call that uses it.
std::unique_ptr<ArgumentList> params(std::vector<Param> ps)
{
  auto al = std::make_unique<ArgumentList>();
  for (const Param &p : ps)
  {
    auto *a = new Argument;
    a->name = p.name;
    a->type = p.type;
    a->defval = p.defval;
    a->attrib = p.attrib;
    al->append(a);
  }
  return al;
}

/** The entity top with the signal width and the procedure run, its architectures, the
 *  package pkg and its body; every call of an HTML and a man generator is recorded. */
class VhdlProtoTest : public ResolveTest
{
protected:
  // Both generators append to the same trace, and the prefix "h" or "m" on each line tells them
  // apart again in html() and man(). The members belong to top, so a text formatted for one of
  // them can link to the others.
  void SetUp() override
  {
    top = w.unit("top", VhdlDocGen::VHDL_ENTITY_UNIT);
    width = w.decl(top, "width", VhdlDocGen::SIGNAL);
    proc = w.decl(top, "run", VhdlDocGen::PROCEDURE);
    func = w.decl(top, "f", VhdlDocGen::FUNCTION);
    process = w.decl(top, "p1", VhdlDocGen::PROCESS);
    ol.add(new RecordingGenerator<OutputGenerator::Html>(&trace, "h"));
    ol.add(new RecordingGenerator<OutputGenerator::Man>(&trace, "m"));
  }

  /** The HTML calls as one line, fonts and bold written as {class:text} and *...*. */
  std::string html()
  {
    std::string s;
    for (const std::string &l : trace)
    {
      if (l.compare(0, 2, "h:") != 0) continue;
      std::string c = l.substr(2);
      // The offsets strip the call and the quotes: startFontClass("comment") has 25 characters, so
      // 25 - 18 = 7 of them are taken from position 16, which leaves "comment".
      if (c.compare(0, 15, "startFontClass(") == 0)
        s += "{" + c.substr(16, c.size() - 18) + ":";
      else if (c == "endFontClass()")
        s += "}";
      else if (c.compare(0, 7, "docify(") == 0)
        s += c.substr(8, c.size() - 10);
      else if (c == "startBold()" || c == "endBold()")
        s += "*";
      else if (c == "lineBreak(null)")
        s += "[br]";
      else if (c.compare(0, 16, "writeObjectLink(") == 0)
      {
        // the target is the linked definition's page; the text names it well enough
        size_t q = c.rfind(",\"");
        // q is at the comma before the last argument. For a call ending in ,"width") there are 9
        // characters from q on; two are skipped in front and two dropped at the end, leaving 9 - 4
        // = 5.
        s += "[link:" + c.substr(q + 2, c.size() - q - 4) + "]";
      }
      else
        s += "[" + c + "]";
    }
    // Reading the HTML calls uses up the whole trace, those of the man generator included. The
    // next check thus sees only its own calls, and a test that wants both must call man() before
    // html().
    trace.clear();
    return s;
  }
  /** The calls of the man generator, one a line. */
  std::string man()
  {
    std::string s;
    for (const std::string &l : trace)
      if (l.compare(0, 2, "m:") == 0) s += l.substr(2) + "\n";
    return s;
  }

  // The order of these members matters: w is built on a reference to hand, and the generators
  // added to ol are given the address of trace, so hand and trace are declared first and destroyed
  // last.
  HandModel hand;
  VhdlWorld w{hand};
  std::vector<std::string> trace;
  OutputList ol;
  ClassDef *top = nullptr;
  MemberDef *width = nullptr, *proc = nullptr, *func = nullptr, *process = nullptr;
};

// Besides the pieces explained at the rows, the expected texts show that a leading "is" or a lone
// leading ":" is dropped while ":=" is kept, and that a number gets a plain blank on either side
// outside its font.
TEST_F(VhdlProtoTest, FormatString)
{
  struct Case
  {
    const char *text;
    const char *expected;
  } cases[] = {
      {":= 0", "*{vhdlchar::}{vhdlchar:=}{vhdlchar: }{vhdlchar: } {vhdldigit:0} {vhdlchar: }*"},
      {"is array (0 to 7) of bit",
       "*{vhdlkeyword:array}{vhdlchar: }{vhdlchar:(}{vhdlchar: } {vhdldigit:0} {vhdlchar: }"
       "{vhdlkeyword:to}{vhdlchar: } {vhdldigit:7} {vhdlchar: }{vhdlchar:)}{vhdlchar: }"
       "{vhdlchar: }{vhdlkeyword:of}{vhdlchar: }{comment:bit}{vhdlchar: }*"},
      // a member of the same unit becomes a bold link and a blank; other names stay text
      {": integer range 0 to width-other",
       "*{comment:integer}{vhdlchar: }{vhdlkeyword:range}{vhdlchar: } {vhdldigit:0} "
       "{vhdlchar: }{vhdlkeyword:to}{vhdlchar: }*[link:width]* {vhdlchar:-}{vhdlchar:other}"
       "{vhdlchar: }*"},
      // a literal is one "keyword" piece as written: a string, a bit string with its base, a
      // character; a tick after a name is an attribute's; compound delimiters stay whole
      {"x \"ab\"", "*{vhdlchar:x}{vhdlchar: }{keyword:\"ab\"}{vhdlchar: }*"},
      {":= x\"A\"", "*{vhdlchar::}{vhdlchar:=}{vhdlchar: }{vhdlchar: }{keyword:x\"A\"}{vhdlchar: }*"},
      {":= \"say \"\"hi\"\"\"", "*{vhdlchar::}{vhdlchar:=}{vhdlchar: }{vhdlchar: }"
                                "{keyword:\"say \"\"hi\"\"\"}{vhdlchar: }*"},
      {":= (others => 'L')",
       "*{vhdlchar::}{vhdlchar:=}{vhdlchar: }{vhdlchar: }{vhdlchar:(}{vhdlchar: }"
       "{vhdlkeyword:others}{vhdlchar: }{vhdlchar:=}{vhdlchar:>}{vhdlchar: }{vhdlchar: }{keyword:'L'}"
       "{vhdlchar: }{vhdlchar:)}{vhdlchar: }*"},
      {"range s'length", "*{vhdlkeyword:range}{vhdlchar: }{vhdlchar:s}{vhdlchar: }{vhdlchar:'}"
                         "{vhdlchar: }{vhdlchar:length}{vhdlchar: }*"},
      {"a <= b", "*{vhdlchar:a}{vhdlchar: }{vhdlchar:<}{vhdlchar:=}{vhdlchar: }{vhdlchar: }"
                 "{vhdlchar:b}{vhdlchar: }*"},
  };
  for (const auto &c : cases)
  {
    // width is the member whose unit is searched for names. That is why "width" becomes a link in
    // the third row, whereas "other", which top does not declare, stays text.
    VhdlDocGen::formatString(c.text, ol, width);
    EXPECT_EQ(html(), c.expected) << c.text;
  }
}

// A parameter whose type names no mode is shown with "in". The type "in bit" already has one, so
// it is written as it stands, in one piece. A default of "gen!constant" is split at the mark and
// shown as the two keywords generic and constant.
TEST_F(VhdlProtoTest, FunctionProto)
{
  auto one = params({{"a", "integer", "", ""}});
  // a mode written in the source is part of the type and shows once
  auto two = params({{"a", "integer", "", ""}, {"b", "in bit", "", ""}});
  auto three = params({{"a", "integer", "signal", ""}, {"b", "bit", "", ""}, {"c", "bit", "", ""}});
  auto gen = params({{"n", "natural", "gen!constant", ""}});
  // "overflow" is passed in the place of the exception text, and it comes back at the end of the
  // prototype as "[ overflow ]".
  MemberDef ex("a.vhd", 1, 1, "", "g", "", "overflow", Public, Normal, false, Member,
               MemberType_Function, nullptr, nullptr);
  // al may be null, and then nothing is written, not even the parentheses.
  struct Case
  {
    const ArgumentList *al;
    const MemberDef *md;
    const char *expected;
  } cases[] = {
      {one.get(), func,
       "* ( **{vhdlchar:a: }{stringliteral:in }*{comment:integer}{vhdlchar: }*** )*"},
      {two.get(), func,
       "* ( **{vhdlchar:a: }{stringliteral:in }*{comment:integer}{vhdlchar: }*** , "
       "{vhdlchar:b: }{vhdlchar:in bit}** )*"},
      // more than two: one a line, no commas
      {three.get(), func,
       "* ( *[br]**{vhdlkeyword:signal}{vhdlchar: }*{vhdlchar:a: }{stringliteral:in }*"
       "{comment:integer}{vhdlchar: }**[br]*{vhdlchar:b: }{stringliteral:in }*{comment:bit}"
       "{vhdlchar: }**[br]*{vhdlchar:c: }{stringliteral:in }*{comment:bit}{vhdlchar: }**[br]* )*"},
      {gen.get(), func,
       "* ( ***{vhdlkeyword:generic}{vhdlchar: }**{vhdlkeyword:constant}{vhdlchar: }*"
       "{vhdlchar:n: }{stringliteral:in }*{comment:natural}{vhdlchar: }*** )*"},
      // the bold text is closed before the purity's cell begins
      {one.get(), &ex,
       "* ( **{vhdlchar:a: }{stringliteral:in }*{comment:integer}{vhdlchar: }*** )*"
       "[insertMemberAlign(false)]*[ overflow ]*"},
      {nullptr, func, ""},
  };
  for (const Case &c : cases)
  {
    VhdlDocGen::writeFunctionProto(ol, c.al, c.md);
    EXPECT_EQ(html(), c.expected);
  }
}

// In a procedure the mode is taken out of the type and written as a keyword: "in integer" gives
// the keyword in and then the type. The layout changes with the count, from one line with a comma
// for two parameters to one line each for three.
TEST_F(VhdlProtoTest, ProcedureAndProcessProto)
{
  auto two = params({{"a", "in integer", "signal", ""}, {"b", "out bit", "variable", ""}});
  auto three = params({{"a", "in integer", "signal", ""},
                       {"b", "out bit", "variable", ""},
                       {"c", "bit", "", "inout"}});
  VhdlDocGen::writeProcedureProto(ol, two.get(), proc);
  EXPECT_EQ(html(), "( *{vhdlkeyword:signal }{vhdlchar:a: } *{vhdlkeyword:in}{vhdlchar: }"
                    "{comment:integer}{vhdlchar: }***[writeChar(',')]{vhdlkeyword:variable }"
                    "{vhdlchar:b: } *{vhdlkeyword:out}{vhdlchar: }{comment:bit}{vhdlchar: }** )");
  // three: each on its own line after two blanks, no commas; a mode given apart is shown
  VhdlDocGen::writeProcedureProto(ol, three.get(), proc);
  EXPECT_EQ(html(), "( [br]*{vhdlkeyword:signal }{vhdlchar:a: } *{vhdlkeyword:in}{vhdlchar: }"
                    "{comment:integer}{vhdlchar: }**[br]  *{vhdlkeyword:variable }{vhdlchar:b: } "
                    "*{vhdlkeyword:out}{vhdlchar: }{comment:bit}{vhdlchar: }**[br]  *{vhdlchar: }"
                    "{vhdlchar:c: }{stringliteral:inout} *{comment:bit}{vhdlchar: }**[br]   )");
  // A sensitivity list has names only. width is a signal of top and turns into a link, while clk
  // is unknown there and stays text.
  auto sens = params({{"clk", "", "", ""}, {"width", "", "", ""}});
  VhdlDocGen::writeProcessProto(ol, sens.get(), process);
  EXPECT_EQ(html(), "* ( *{vhdlchar:clk}{vhdlchar: }* , **[link:width]* {vhdlchar: }* )*");
  VhdlDocGen::writeProcessProto(ol, nullptr, process);
  EXPECT_EQ(html(), "");
}

TEST_F(VhdlProtoTest, ParameterTables)
{
  // The result tells whether a table was written. Both a null and an empty list give false, but
  // the empty one still leaves a pair of parentheses in the output.
  EXPECT_FALSE(VhdlDocGen::writeFuncProcDocu(proc, ol, nullptr));
  EXPECT_EQ(html(), "");
  ArgumentList empty;
  EXPECT_FALSE(VhdlDocGen::writeFuncProcDocu(proc, ol, &empty));
  EXPECT_EQ(html(), " ( ) ");

  auto two = params({{"a", "in integer", "signal", ""}, {"b", "out bit", "variable", ""}});
  // The flags of the calls mark the position in the table. The first parameter opens with true,
  // and the last one closes with endParameterName(true,false,true), where an earlier one has false
  // throughout and is followed by a comma.
  EXPECT_TRUE(VhdlDocGen::writeFuncProcDocu(proc, ol, two.get()));
  // man pages get no emphasis around the type
  std::string m = man();
  EXPECT_EQ(m.find("Emphasis"), std::string::npos) << m;
  EXPECT_NE(m.find("endParameterName(true,false,true)"), std::string::npos) << m;
  EXPECT_EQ(html(),
            "[endMemberDocName()][startParameterList(true)][startParameterType(true,\"\")]"
            "{keywordtype:signal} [endParameterType()][startParameterName(true)]*{vhdlchar:a}"
            "{vhdlchar: }* [startEmphasis()]*{vhdlkeyword:in}{vhdlchar: }{comment:integer}"
            "{vhdlchar: }*[endEmphasis()] , [endParameterName(false,false,false)]"
            "[startParameterType(false,\"\")]{keywordtype:variable} [endParameterType()]"
            "[startParameterName(true)]*{vhdlchar:b}{vhdlchar: }* [startEmphasis()]*"
            "{vhdlkeyword:out}{vhdlchar: }{comment:bit}{vhdlchar: }*[endEmphasis()]"
            "[endParameterName(true,false,true)]");

  // The table shows "generic" for this default but not the "constant" after the mark, unlike the
  // prototype. The mode "in" is supplied because the type has none.
  auto gen = params({{"n", "natural", "gen!constant", ""}});
  EXPECT_TRUE(VhdlDocGen::writeFuncProcDocu(func, ol, gen.get()));
  EXPECT_EQ(html(), "[endMemberDocName()][startParameterList(true)][startParameterType(true,\"\")]"
                    "*{vhdlkeyword:generic}{vhdlchar: }{vhdlchar: }*[endParameterType()]"
                    "[startParameterName(true)]*{vhdlchar:n}{vhdlchar: }*{stringliteral:in} "
                    "[startEmphasis()]*{comment:natural}{vhdlchar: }*[endEmphasis()]"
                    "[endParameterName(true,false,true)]");
}

// The flag selects the form. With true each entry is name:type and the entries are joined by ", ";
// with false the object class comes first and the colon has blanks around it.
TEST_F(VhdlProtoTest, ArgumentListAsText)
{
  auto fn = params({{"a", "integer", "", ""}, {"b", "bit", "", ""}});
  EXPECT_EQ(std::string(VhdlDocGen::convertArgumentListToString(fn.get(), true).data()),
            "a:integer, b:bit");
  auto pr = params({{"a", "in integer", "signal", ""}});
  EXPECT_EQ(std::string(VhdlDocGen::convertArgumentListToString(pr.get(), false).data()),
            "signal a : in integer");
  ArgumentList empty;
  EXPECT_TRUE(VhdlDocGen::convertArgumentListToString(&empty, true).isEmpty());
}

TEST_F(VhdlProtoTest, RecordFields)
{
  // Each field ends in "#". The doubled mark after "bit" encloses an empty field, which must
  // produce neither a line nor a table row.
  QCString rec = "x : bit##y : integer#";
  VhdlDocGen::writeRecorUnit(rec, ol, width);
  EXPECT_EQ(html(), "*{vhdlchar:x}{vhdlchar: }{vhdlchar::}{vhdlchar: }{vhdlchar: }{comment:bit}"
                    "{vhdlchar: }*[br]*{vhdlchar:y}{vhdlchar: }{vhdlchar::}{vhdlchar: }"
                    "{vhdlchar: }{comment:integer}{vhdlchar: }*");
  // The same string is used a second time and both fields are expected again, so writeRecorUnit()
  // must not consume its argument. Each field fills the type cell and leaves the name cell empty.
  VhdlDocGen::writeRecUnitDocu(width, ol, rec);
  EXPECT_EQ(html(), "[startParameterList(true)][startParameterType(true,\"\")]*{vhdlchar:x}"
                    "{vhdlchar: }{vhdlchar::}{vhdlchar: }{vhdlchar: }{comment:bit}{vhdlchar: }*"
                    "[endParameterType()][startParameterName(false)]"
                    "[endParameterName(false,false,false)][startParameterType(false,\"\")]*"
                    "{vhdlchar:y}{vhdlchar: }{vhdlchar::}{vhdlchar: }{vhdlchar: }"
                    "{comment:integer}{vhdlchar: }*[endParameterType()][startParameterName(false)]"
                    "[endParameterName(true,false,true)]");
}

TEST_F(VhdlProtoTest, RelatedUnitLinks)
{
  // rtl is made before beh, yet the links of top are expected with beh first.
  w.unit("top::rtl", VhdlDocGen::VHDL_ARCHITECTURE_UNIT);
  w.unit("top::beh", VhdlDocGen::VHDL_ARCHITECTURE_UNIT);
  ClassDef *solo = w.unit("solo", VhdlDocGen::VHDL_ENTITY_UNIT);
  ClassDef *soloArch = w.unit("solo::a", VhdlDocGen::VHDL_ARCHITECTURE_UNIT);
  ClassDef *pkg = w.unit("pkg", VhdlDocGen::VHDL_PACKAGE_UNIT);
  // A package body is registered under the package's name with an underscore in front. The link
  // text has none, in whichever direction the link goes.
  ClassDef *body = w.unit("_pkg", VhdlDocGen::VHDL_PACKAGE_BODY_UNIT);
  ClassDef *lonely = w.unit("lonely", VhdlDocGen::VHDL_PACKAGE_UNIT);
  // No entity "gone" exists, so this architecture has nothing to link to, just as lonely has no
  // body.
  ClassDef *orphan = w.unit("gone::x", VhdlDocGen::VHDL_ARCHITECTURE_UNIT);
  // each link first closes a declaration table left open, so that it stands between tables
  const std::string close = "[endMemberSections()][startMemberSections()]";
  struct Case
  {
    const ClassDef *cd;
    std::string expected;
  } cases[] = {
      // two architectures: each link followed by the architecture's name
      {top, close + "*Architecture >> *[link:top]*  beh*[br]" + close +
                "*Architecture >> *[link:top]*  rtl*[br]"},
      {solo, close + "*Architecture >> *[link:solo][br]"},
      {soloArch, close + "*Entity >> *[link:solo][br]"},
      {pkg, close + "*Package Body >> *[link:pkg][br]"},
      {body, close + "*Package >> *[link:pkg][br]"},
      {lonely, ""},
      {orphan, ""},
  };
  for (const Case &c : cases)
  {
    trace.clear();
    VhdlDocGen::writeInlineClassLink(c.cd, ol);
    EXPECT_EQ(man(), "") << c.cd->name().data(); // not in man pages
    EXPECT_EQ(html(), c.expected) << c.cd->name().data();
  }
  // The man generator is kept out while the links are written and has to be enabled again
  // afterwards, or the rest of the page would be lost for it.
  EXPECT_TRUE(ol.isEnabled(OutputGenerator::Man));
}

} // namespace
