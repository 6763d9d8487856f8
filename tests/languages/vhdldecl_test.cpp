// VHDL declaration sections, member headings, miscellaneous sources, tag-file records and
// constraint files, on hand-made design units, as the calls they make on the output list.

#include <gtest/gtest.h>

#include <cstring>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "code/vhdlworld.h"
#include "config.h"
#include "entry.h"
#include "filedef.h"
#include "filename.h"
#include "groupdef.h"
#include "layout.h"
#include "memberdef.h"
#include "membergroup.h"
#include "memberlist.h"
#include "message.h"
#include "output/recordinggenerator.h"
#include "outputlist.h"
#include "parserintf.h"
#include "qgstringbuffer.h"
#include "quorvex.h"
#include "translator.h"
#include "translator_en.h"
#include "vhdldocgen.h"

namespace
{

/** Records the fragments handed to the VHDL code parser. */
struct FragmentParser : NullParser
{
  // Borrowed from the fixture, which also reads it; the parser is dropped in TearDown while the
  // vector still exists.
  std::vector<std::string> *fragments;
  explicit FragmentParser(std::vector<std::string> *f) : fragments(f) {}
  // Nothing is written to the output here, so in a trace the start and the end of a code fragment
  // stand next to each other. What would have been between them is checked through the recorded
  // inputs.
  void parseCode(CodeOutputInterface &, const char *, const QCString &input, bool, const char *,
                 FileDef *, int, int, bool, MemberDef *, bool, Definition *) override
  {
    fragments->push_back(input.str());
  }
};

/** A VHDL design: the entity top, its architecture rtl, the package pkg; every call of an
 *  HTML and a man generator is recorded, and the tag file goes into a string. */
class VhdlDeclTest : public ResolveTest
{
protected:
  // Sets global state (options, tag file, parser manager) that TearDown takes back. The three
  // units are made before a test starts, so members can be hung on them and rows can link to them.
  void SetUp() override
  {
    Config_getBool("OPTIMIZE_OUTPUT_VHDL") = true;
    Config_getString("GENERATE_TAGFILE") = "";
    Quorvex::htmlFileExtension = ".html";
    top = w.unit("top", VhdlDocGen::VHDL_ENTITY_UNIT);
    rtl = w.unit("top::rtl", VhdlDocGen::VHDL_ARCHITECTURE_UNIT);
    pkg = w.unit("pkg", VhdlDocGen::VHDL_PACKAGE_UNIT);
    // Both generators write into the same trace, told apart by the prefix "h:" or "m:". Thus one
    // run of the writer shows what HTML gets and what man output gets.
    ol.add(new RecordingGenerator<OutputGenerator::Html>(&trace, "h"));
    ol.add(new RecordingGenerator<OutputGenerator::Man>(&trace, "m"));
    // The buffer writes into m_tag and has to be open before it becomes the device of the global
    // tag file.
    m_dev = std::make_unique<QGStringBuffer>(&m_tag);
    m_dev->open(IO_WriteOnly);
    Quorvex::tagFile.setDevice(m_dev.get());
    Quorvex::parserManager = std::make_unique<ParserManager>();
    Quorvex::parserManager->registerParser("vhdl", std::make_unique<FragmentParser>(&fragments));
    // The extension is bound to the name registered one line above; this leads the code of a
    // ".vhd" file to FragmentParser.
    Quorvex::parserManager->registerExtension(".vhd", "vhdl");
  }
  void TearDown() override
  {
    // The tag file is global and outlives the fixture, so it must let go of the device before
    // m_dev is destroyed.
    Quorvex::tagFile.unsetDevice();
    Quorvex::parserManager.reset();
    Config_getString("GENERATE_TAGFILE") = "";
    Config_getBool("OPTIMIZE_OUTPUT_VHDL") = false;
  }

  /** A member of \a cd of kind \a kind with the type and argument strings of the parser. */
  MemberDef *decl(ClassDef *cd, const char *name, uint64_t kind, const char *type = "",
                  const char *args = "")
  {
    // Type and arguments are set afterwards, as raw parser text. They may still hold the
    // separators "%" and "#", which many of the tests are about.
    MemberDef *md = w.decl(cd, name, kind);
    md->setType(type);
    md->setArgsString(args);
    return md;
  }
  /** An undocumented member of \a cd with no body, as the parser leaves one without comment. */
  MemberDef *bare(ClassDef *cd, const char *name, uint64_t kind, const char *type)
  {
    // Built by hand and not through decl(), so the member has neither documentation nor a body.
    // Its own file is a.vhd, whatever page it is later shown on.
    auto *md = new MemberDef("a.vhd", 4, 1, type, name, "", nullptr, Public, Normal, false, Member,
                             MemberType_Variable, nullptr, nullptr);
    md->setMemberClass(cd);
    md->setOuterScope(cd);
    md->setMemberSpecifiers(kind);
    md->setLanguage(SrcLangExt_VHDL);
    md->setAnchor();
    // The fixture owns the member from here on; the returned pointer is good until the end of the
    // test.
    bareMembers.emplace_back(md);
    return md;
  }
  /** A subprogram or process with the parameters \a names, each of type bit. */
  MemberDef *withParams(MemberDef *md, std::vector<const char *> names)
  {
    // The list replaces the member's argument list, and the member is handed back so that the call
    // can be wrapped around decl().
    auto al = std::make_unique<ArgumentList>();
    for (const char *n : names)
    {
      auto *a = new Argument;
      a->name = n;
      a->type = "bit";
      al->append(a);
    }
    md->setArgumentList(std::move(al));
    return md;
  }
  MemberList *list(std::vector<MemberDef *> mds)
  {
    // A new list per call, kept alive in the fixture. A test can therefore write several lists, or
    // the same one twice, without freeing anything.
    auto *ml = new MemberList(MemberListType_variableMembers);
    for (MemberDef *md : mds)
      ml->append(md);
    lists.emplace_back(ml);
    return ml;
  }

  /** The calls of one generator ("h" or "m") as one line: links as [link:text], bold as *,
   *  text as is, other calls by name. */
  std::string calls(const char *gen = "h")
  {
    // Turns the trace into a short text that expectations can spell out. Calls are joined without
    // a separator, so a blank in the result is one that was really written as text.
    std::string s;
    std::string prefix = std::string(gen) + ":";
    for (const std::string &l : trace)
    {
      // Trace lines look like "h:startBold()": the prefix picks the generator and is cut off, and
      // the rest is compared as a call.
      if (l.compare(0, prefix.size(), prefix) != 0) continue;
      std::string c = l.substr(prefix.size());
      // Font spans become braces. For docify the quotes and parentheses are cut: docify("bit") has
      // 13 characters, so substr(8, 3) leaves bit.
      if (c.compare(0, 15, "startFontClass(") == 0)
        s += "{";
      else if (c == "endFontClass()")
        s += "}";
      else if (c.compare(0, 7, "docify(") == 0)
        s += c.substr(8, c.size() - 10);
      else if (c == "startBold()" || c == "endBold()")
        s += "*";
      else if (c.compare(0, 16, "writeObjectLink(") == 0)
      {
        // The last string argument is the link text. From q on, ,"top") has 7 characters; taking 2
        // off the front and 2 off the end leaves top.
        size_t q = c.rfind(",\"");
        s += "[link:" + c.substr(q + 2, c.size() - q - 4) + "]";
      }
      else
      {
        // Calls whose arguments matter to a test are kept whole, the others are cut down to their
        // name. The two writeDoc calls are dropped, so an expectation can't tell whether they were
        // made.
        size_t p = c.find('(');
        std::string name = c.substr(0, p);
        if (name == "insertMemberAlign")
          s += "|";
        else if (name == "startMemberHeader" || name == "startMemberItem" ||
                 name == "startTextLink" || name == "startQuorAnchor" || name == "lineBreak" ||
                 name == "startMemberGroupHeader" || name == "endMemberGroup" ||
                 name == "startEmphasis" || name == "endEmphasis" || name == "writeString")
          s += "[" + c + "]";
        else if (name == "writeDoc" || name == "writeDocAnchorsToTagFile")
          ;
        else
          s += "[" + name + "]";
      }
    }
    return s;
  }
  /** The row bodies: the text between each startMemberItem and its endMemberItem. */
  std::vector<std::string> rows(const char *gen = "h")
  {
    std::vector<std::string> r;
    std::string s = calls(gen);
    size_t p = 0;
    // The start marker is kept with its arguments, so the row begins after the next ")]". Text
    // between rows, such as headers and descriptions, is skipped. If an end marker were missing,
    // the row would take the rest of the text and the loop would stop.
    while ((p = s.find("[startMemberItem(", p)) != std::string::npos)
    {
      p = s.find(")]", p) + 2;
      size_t e = s.find("[endMemberItem]", p);
      r.push_back(s.substr(p, e - p));
      p = e;
    }
    return r;
  }
  std::vector<std::string> headers()
  {
    std::vector<std::string> r;
    // The prefix with its parenthesis is 20 characters long. h:startMemberHeader("Ports") has 28,
    // so substr(21, 5) leaves Ports.
    for (const std::string &l : trace)
      if (l.compare(0, 20, "h:startMemberHeader(") == 0) r.push_back(l.substr(21, l.size() - 23));
    return r;
  }
  // Before anything has been written the string may have no data, which must not reach the
  // std::string constructor; the result is then empty.
  std::string tag() const { return m_tag.data() ? std::string(m_tag.data(), m_tag.length()) : ""; }

  HandModel hand;
  // Built from hand, so it has to be declared after it.
  VhdlWorld w{hand};
  // Declared before ol: members are destroyed in reverse order, so the trace is still there when
  // the output list with the recording generators goes.
  std::vector<std::string> trace;
  std::vector<std::string> fragments;
  std::vector<std::unique_ptr<MemberList>> lists;
  std::vector<std::unique_ptr<MemberDef>> bareMembers;
  OutputList ol;
  ClassDef *top = nullptr, *rtl = nullptr, *pkg = nullptr;
  // Declared before m_dev for the same reason: the buffer holds its address and must be destroyed
  // first.
  QGString m_tag;
  std::unique_ptr<QGStringBuffer> m_dev;
};

TEST_F(VhdlDeclTest, OneSectionPerKindInOrder)
{
  // a list without VHDL kinds writes nothing at all, not even the unit's links
  MemberDef *plain = decl(pkg, "plain", 0, "t");
  // No unit is passed here. The trace must stay empty, so even the calls that open a section area
  // count as an error.
  VhdlDocGen::writeVhdlDeclarations(list({plain}), ol, nullptr, nullptr, nullptr, nullptr);
  EXPECT_TRUE(trace.empty()) << calls();

  std::vector<MemberDef *> all;
  // One member per kind value, added from 27 down to 1. The four design unit kinds give no row,
  // which leaves the 23 headers and the 23 rows expected below.
  for (uint64_t k = 27; k >= 1; k--)
    all.push_back(decl(rtl, ("m" + std::to_string(k)).c_str(), k, "t"));
  VhdlDocGen::writeVhdlDeclarations(list(all), ol, nullptr, rtl, nullptr, nullptr);
  std::vector<std::string> expected = {
      "Libraries",     "Use Clauses",    "Functions",      "Components",
      "Constants",     "Types",          "Subtypes",       "Generics",
      "Ports",         "Processes",      "Signals",        "Attributes",
      "Procedures",    "Records",        "Units",          "Shared Variables",
      "Files",         "Groups",         "Instantiations", "Aliases",
      "Miscellaneous", "Configurations", "Constraints"};
  EXPECT_EQ(headers(), expected);
  // design units (2 to 5) have no section of their own
  EXPECT_EQ(rows().size(), 23u);
  // The count of rows alone would not tell which kinds are missing, so both ends of the range 2 to
  // 5 are looked up by name.
  EXPECT_EQ(calls().find("[link:m2]"), std::string::npos);
  EXPECT_EQ(calls().find("[link:m5]"), std::string::npos);
}

// The writer corrects the kind in the member itself, which is why the result can be read back from
// md after the call. The rows are of no interest here.
TEST_F(VhdlDeclTest, KindsRepairedFromTheirTexts)
{
  struct Case
  {
    const char *type, *args;
    // The kind given to the member before the call and the one expected after it. Most rows start
    // from SIGNAL, so a changed value can't be a leftover.
    uint64_t before, after;
  } cases[] = {
      {"t", "package", VhdlDocGen::SIGNAL, VhdlDocGen::INSTANTIATION},
      {"t", "configuration", VhdlDocGen::SIGNAL, VhdlDocGen::CONFIGURATION},
      {"library", "", VhdlDocGen::SIGNAL, VhdlDocGen::LIBRARY},
      {"use", "", VhdlDocGen::SIGNAL, VhdlDocGen::USE},
      {"MISC", "", VhdlDocGen::SIGNAL, VhdlDocGen::MISCELLANEOUS},
      {"Ucf_Const", "", VhdlDocGen::SIGNAL, VhdlDocGen::CONSTRAINT},
      // the parser's own words for clauses are left alone
      {"_library_", "", VhdlDocGen::LIBRARY, VhdlDocGen::LIBRARY},
      {"_use_", "", VhdlDocGen::USE, VhdlDocGen::USE},
  };
  int n = 0;
  for (const Case &c : cases)
  {
    // Each case gets a member name of its own: r0, r1 and so on.
    MemberDef *md = decl(pkg, ("r" + std::to_string(n++)).c_str(), c.before, c.type, c.args);
    VhdlDocGen::writeVhdlDeclarations(list({md}), ol, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(md->getMemberSpecifiers(), c.after) << c.type << " " << c.args;
  }
}

// Shows the layout of a row for each kind of item. In the expected texts "|" is the alignment
// point, "*" a switch of bold and braces a font span.
TEST_F(VhdlDeclTest, RowBodies)
{
  // Three use clauses that differ in what their name leads to: an entity, a package, and nothing.
  // This alone decides between an empty row, a link to the package and a bare name.
  MemberDef *ent = decl(pkg, "top", VhdlDocGen::USE, "_use_");
  MemberDef *usePkg = decl(pkg, "pkg", VhdlDocGen::USE, "_use_");
  MemberDef *useNone = decl(pkg, "nowhere", VhdlDocGen::USE, "_use_");
  MemberDef *comp = decl(rtl, "top", VhdlDocGen::COMPONENT, "component");
  // The type names the entity top, which is what the link "<Entity top>" is made from. The next
  // member has the argument text "function g" instead and gets no such link.
  MemberDef *inst = decl(rtl, "u1", VhdlDocGen::INSTANTIATION, "top");
  MemberDef *instFn = decl(rtl, "u2", VhdlDocGen::INSTANTIATION, "f", "function g");
  MemberDef *conf = decl(rtl, "cfg", VhdlDocGen::CONFIGURATION, "top");
  // "%" stands for a blank in the parser's text. After the row is written the member's arguments
  // read "std_logic := '0'".
  MemberDef *port = decl(rtl, "clk", VhdlDocGen::PORT, "in", "std_logic%:=%'0'");
  MemberDef *alias = decl(rtl, "a", VhdlDocGen::ALIAS, "bit");
  MemberDef *generic = decl(rtl, "n", VhdlDocGen::GENERIC, "", "natural%:=%4");
  // The word record is followed directly by the fields, each ended by "#". Here these are
  // "x%:%bit" and "y%:%bit", which become two lines of the row.
  MemberDef *rec = decl(rtl, "r", VhdlDocGen::TYPE, "", "recordx%:%bit#y%:%bit#");
  // Same form for a physical type: after "units" come m and km, while the range stands in the
  // type.
  MemberDef *units = decl(rtl, "d", VhdlDocGen::TYPE, "range 0 to 9", "unitsm#km#");
  MemberDef *ctx = decl(rtl, "c", VhdlDocGen::LIBRARY, "work.x#", "context");
  struct Case
  {
    MemberDef *md;
    // The text as rows() returns it. An empty one means that the item was started and ended with
    // nothing between that calls() shows.
    const char *row;
  } cases[] = {
      {ent, ""},
      {usePkg, "[link:pkg]|   *Package*[startEmphasis()][link: <pkg>][endEmphasis()]"},
      {useNone, "[link:nowhere]|  "},
      {comp, "[link:top]|  *component*  [startEmphasis()][link:<Entity top> ][endEmphasis()]"},
      {inst, "[link:u1]|  *top*  [startEmphasis()][link:<Entity top>][endEmphasis()]"},
      {instFn, "*{function}{ }{g}{ }*|[link:u2] *{f}{ }*"},
      {conf, "[link:cfg]|  *top*  [startEmphasis()][link:<Entity top>][endEmphasis()]"},
      {port, "[link:clk] | **{in}{ }** *{std_logic}{ }{:}{=}{ }{ }{'0'}{ }*"},
      {alias, "[link:a] | **{bit}{ }** *{ }*"},
      {generic, "[link:n] |**{natural}{ }{:}{=}{ }{ } {4} { }**"},
      // the fields one a line in a bold span of their own, after the bold name
      {rec,
       "*record: [link:r]*|**{x}{ }{:}{ }{ }{bit}{ }*[lineBreak(null)]*{y}{ }{:}{ }{ }{bit}{ }**"},
      {units, "*units: [link:d]*|**{range}{ } {0} { }{to}{ } {9} { }*[lineBreak(null)]*{m}{ }*"
              "[lineBreak(null)]*{km}{ }**"},
      {ctx, "[link:c]|*{work}{.}{x}{ }*"},
  };
  for (const Case &c : cases)
  {
    // Each member is written in a list of its own with a cleared trace, so its row is the one at
    // index 0.
    trace.clear();
    VhdlDocGen::writeVhdlDeclarations(list({c.md}), ol, nullptr, nullptr, nullptr, nullptr);
    std::vector<std::string> r = rows();
    ASSERT_EQ(r.size(), 1u) << c.md->name();
    EXPECT_EQ(r[0], c.row) << c.md->name();
  }
  // the blanks of the declaration texts are stored back
  EXPECT_STREQ(port->argsString(), "std_logic := '0'");
  // the unit links are HTML only
  trace.clear();
  // The same component as above, looked at through the man generator: the words of the unit link
  // must not turn up there.
  VhdlDocGen::writeVhdlDeclarations(list({comp}), ol, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(calls("m").find("Entity"), std::string::npos) << calls("m");
}

// The parameter part is not spelled out. The prototype writer is called on its own first, and its
// trace is then expected as the tail of the row.
TEST_F(VhdlDeclTest, SubprogramAndProcessRows)
{
  MemberDef *fn = withParams(decl(rtl, "f", VhdlDocGen::FUNCTION, "integer"), {"a"});
  MemberDef *proc = withParams(decl(rtl, "run", VhdlDocGen::PROCEDURE, ""), {"x", "y", "z"});
  MemberDef *process = withParams(decl(rtl, "p", VhdlDocGen::PROCESS, ""), {"clk", "rst"});
  struct Case
  {
    MemberDef *md;
    // All three prototype writers have this signature, so one loop can call them.
    void (*proto)(OutputList &, const ArgumentList *, const MemberDef *);
  } cases[] = {{fn, VhdlDocGen::writeFunctionProto},
               {proc, VhdlDocGen::writeProcedureProto},
               {process, VhdlDocGen::writeProcessProto}};
  for (const Case &c : cases)
  {
    ASSERT_NE(c.md->argumentList(), nullptr);
    trace.clear();
    c.proto(ol, c.md->argumentList(), c.md);
    std::string proto = calls();
    // Without this the direct call would stay in the trace in front of the table.
    trace.clear();
    VhdlDocGen::writeVhdlDeclarations(list({c.md}), ol, nullptr, nullptr, nullptr, nullptr);
    std::vector<std::string> r = rows();
    ASSERT_EQ(r.size(), 1u);
    // the return type is bold around the formatted text, which is bold itself
    std::string head = c.md == process ? "[link:p]|"
                       : c.md == fn    ? "**{integer}{ }**| [link:f]"
                                       : "**{ }**| [link:run]";
    // Only the head is given by hand: a process has its name before the alignment point, a
    // function and a procedure after it, behind the return type.
    EXPECT_EQ(r[0], head + proto) << c.md->name();
  }
}

// Both names occur twice, in different units. The library gives one row and the use clauses two,
// so three in all.
TEST_F(VhdlDeclTest, LibrariesOnceUseClausesEach)
{
  MemberDef *lib1 = decl(pkg, "ieee", VhdlDocGen::LIBRARY, "_library_");
  MemberDef *lib2 = decl(rtl, "ieee", VhdlDocGen::LIBRARY, "_library_");
  MemberDef *use1 = decl(pkg, "ieee.std_logic_1164.all", VhdlDocGen::USE, "_use_");
  MemberDef *use2 = decl(rtl, "ieee.std_logic_1164.all", VhdlDocGen::USE, "_use_");
  MemberList *ml = list({lib1, lib2, use1, use2});
  VhdlDocGen::writeVhdlDeclarations(ml, ol, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(rows().size(), 3u) << calls();
  // the set of written names lives for one table only
  trace.clear();
  // The same list again: were the names remembered from the first table, the library would be
  // missing and the count would be 2.
  VhdlDocGen::writeVhdlDeclarations(ml, ol, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(rows().size(), 3u) << calls();
}

// A constraint is stored as net name, underscore and number, and the page shows the part before
// the last underscore: clk_en_7 becomes clk_en. In "_4" nothing stands before the underscore, so
// that name is shown whole.
TEST_F(VhdlDeclTest, ConstraintNamesShownWithoutRecordNumber)
{
  MemberDef *c1 = decl(nullptr, "clk_en_7", VhdlDocGen::CONSTRAINT, "ucf_const", "LOC = P55");
  MemberDef *c2 = decl(nullptr, "\"clk\"_8", VhdlDocGen::CONSTRAINT, "ucf_const", "LOC = P56");
  MemberDef *dummy = decl(nullptr, "dummy3_9", VhdlDocGen::CONSTRAINT, "ucf_const", "X = 1");
  MemberDef *lead = decl(nullptr, "_4", VhdlDocGen::CONSTRAINT, "ucf_const", "Y = 1");
  // The constraints have no class, so the file is passed as the scope of the rows.
  FileDef *fd = w.otherFile("pins.ucf");
  MemberList *ml = list({c1, c2, dummy, lead});
  // Two passes over the same members: if the writer stored the shortened name, the second would
  // turn clk_en into clk.
  for (int page = 0; page < 2; page++)
  {
    trace.clear();
    VhdlDocGen::writeVhdlDeclarations(ml, ol, nullptr, nullptr, fd, nullptr);
    std::vector<std::string> r = rows();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0], "[link:clk_en]| *{LOC}{ }{ }{=}{ }{ }{P55}{ }*") << page;
    EXPECT_EQ(r[1], "[link:\"clk\"]| *{LOC}{ }{ }{=}{ }{ }{P56}{ }*") << page;
    // no net of its own: no link
    EXPECT_EQ(r[2], "| *{X}{ }{ }{=}{ }{ } {1} { }*") << page;
    EXPECT_EQ(r[3], "[link:_4]| *{Y}{ }{ }{=}{ }{ } {1} { }*") << page;
  }
  // The stored names still carry their numbers, which keep apart constraints on the same net.
  EXPECT_EQ(c1->name(), "clk_en_7");
  EXPECT_EQ(lead->name(), "_4");
}

TEST_F(VhdlDeclTest, MiscellaneousRowShowsTheFirstLines)
{
  MemberDef *shortMisc = bare(rtl, "s", VhdlDocGen::MISCELLANEOUS, "misc");
  // The source text of such a member is held as its documentation; this is what the row shows as
  // code.
  shortMisc->setDocumentation("a <= b;\nc <= d;", "a.vhd", 1, false);
  MemberDef *longMisc = bare(rtl, "l", VhdlDocGen::MISCELLANEOUS, "misc");
  longMisc->setDocumentation("l1\nl2\nl3\nl4\nl5\nl6", "a.vhd", 1, false);
  // Two lines are shown in full. Of six lines the first four are kept and a line of dots takes the
  // place of the rest. Both texts get a newline in front.
  VhdlDocGen::writeVhdlDeclarations(list({shortMisc, longMisc}), ol, nullptr, nullptr, nullptr,
                                    nullptr);
  std::vector<std::string> r = rows();
  ASSERT_EQ(r.size(), 2u);
  // No text between the two calls, because FragmentParser writes none; the code itself is in
  // fragments.
  EXPECT_EQ(r[0], "[link:s][startCodeFragment][endCodeFragment]");
  ASSERT_EQ(fragments.size(), 2u);
  EXPECT_EQ(fragments[0], "\na <= b;\nc <= d;");
  EXPECT_EQ(fragments[1], "\nl1\nl2\nl3\nl4\n    ....    ");
  EXPECT_NE(calls().find("[startMemberItem(\"" + std::string(longMisc->anchor().data()) + "\",1,"),
            std::string::npos);
}

// The scope name picks the form: with an empty one the name is written as a link before the code,
// with "top::rtl" the link is left out and the source sentences follow.
TEST_F(VhdlDeclTest, SourceOfAMiscellaneousMember)
{
  MemberDef *misc = bare(rtl, "m", VhdlDocGen::MISCELLANEOUS, "misc");
  misc->setDocumentation("l1\nl2\nl3\nl4\nl5\nl6", "a.vhd", 1, false);
  QCString empty;
  VhdlDocGen::writeSource(misc, ol, empty);
  EXPECT_EQ(calls(), "[link:m][startCodeFragment][endCodeFragment]");
  trace.clear();
  QCString scope = "top::rtl";
  VhdlDocGen::writeSource(misc, ol, scope);
  // The fragments are not cleared between the two calls, so index 1 is that of the second.
  ASSERT_EQ(fragments.size(), 2u);
  // the whole text, no link, then the member's source sentences
  EXPECT_EQ(fragments[1], "\nl1\nl2\nl3\nl4\nl5\nl6");
  // Has to be taken before the trace is cleared, as it is compared at the end with calls made
  // afterwards.
  std::string all = calls();
  EXPECT_EQ(all.find("[link:m]"), std::string::npos) << all;
  trace.clear();
  // The sentences are produced by calling the member directly and then expected behind the
  // fragment, so their wording is not fixed here.
  misc->writeSourceDef(ol, scope.data());
  misc->writeSourceRefs(ol, scope.data());
  misc->writeSourceReffedBy(ol, scope.data());
  EXPECT_EQ(all, "[startCodeFragment][endCodeFragment]" + calls());
}

TEST_F(VhdlDeclTest, TrailingBlankAndBriefDescription)
{
  // One member with a type and a brief description and one with neither, so the blank at the end
  // of a row and the description can be seen both present and absent.
  MemberDef *sig = decl(rtl, "s", VhdlDocGen::SIGNAL, "bit");
  sig->setBriefDescription("A signal.", "a.vhd", 3);
  MemberDef *lib = decl(rtl, "work", VhdlDocGen::LIBRARY, "");
  VhdlDocGen::writeVhdlDeclarations(list({sig, lib}), ol, nullptr, nullptr, nullptr, nullptr);
  // The link behind the brief description leads to the member's own anchor, so the expected text
  // needs it.
  std::string anchor = sig->anchor().str();
  EXPECT_NE(
      calls("h").find("*{bit}{ }*[endMemberItem][startMemberDescription] [startTextLink(null,\"" +
                      anchor + "\")][endTextLink][endMemberDescription]"),
      std::string::npos)
      << calls("h");
  // other outputs end a row with a type in a blank and have no text link
  EXPECT_NE(
      calls("m").find("*{bit}{ }* [endMemberItem][startMemberDescription][endMemberDescription]"),
      std::string::npos)
      << calls("m");
  // The library comes first although the list starts with the signal: rows follow the order of the
  // sections. The library has no type and therefore no blank at its end.
  std::vector<std::string> man = rows("m");
  ASSERT_EQ(man.size(), 2u);
  EXPECT_EQ(man[0], "[link:work]|");
  EXPECT_EQ(man[1], "[link:s] |*{bit}{ }* ");
}

TEST_F(VhdlDeclTest, UndocumentedMemberIsReportedAndAnchored)
{
  // Without this option the missing documentation would not be reported.
  Config_getBool("WARN_IF_UNDOCUMENTED") = true;
  initWarningFormat();
  MemberDef *sig = bare(rtl, "hidden", VhdlDocGen::SIGNAL, "bit");
  ::testing::internal::CaptureStderr();
  // The page is that of b.vhd while the member was declared in a.vhd. The anchor checked below is
  // built from the page: b_8vhd, b.vhd and b.vhd::hidden.
  VhdlDocGen::writeVhdlDeclarations(list({sig}), ol, nullptr, nullptr, w.otherFile("b.vhd"),
                                    nullptr);
  // Ends the capture before the checks, so that their own messages are not swallowed.
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("hidden"), std::string::npos) << err;
  EXPECT_NE(err.find("not documented"), std::string::npos) << err;
  // without details the row is an anchor of its own
  EXPECT_NE(calls().find("[startQuorAnchor(\"b_8vhd\",\"b.vhd\",\"" + sig->anchor().str() +
                         "\",\"b.vhd::hidden\",null)]"),
            std::string::npos)
      << calls();
}

TEST_F(VhdlDeclTest, UnitLinkBeforeItsFirstListOnly)
{
  MemberDef *sig = decl(rtl, "s", VhdlDocGen::SIGNAL, "bit");
  MemberList *ml = list({sig});
  // The writer keeps in mind between calls which unit it wrote last, so the order of the calls in
  // this test matters.
  VhdlDocGen::writeVhdlDeclarations(ml, ol, nullptr, rtl, nullptr, nullptr);
  // rfind with position 0 tests whether the text begins with the given string: the link must stand
  // before the first section header.
  EXPECT_EQ(
      calls().rfind(
          "[endMemberSections][startMemberSections]*Entity >> *[link:top][lineBreak(null)]", 0),
      0u)
      << calls();
  trace.clear();
  // The same unit again, so no second link.
  VhdlDocGen::writeVhdlDeclarations(ml, ol, nullptr, rtl, nullptr, nullptr);
  EXPECT_EQ(calls().find("Entity >>"), std::string::npos) << calls();
  trace.clear();
  // Going to another unit and back makes the next list of rtl a first one again.
  VhdlDocGen::writeVhdlDeclarations(ml, ol, nullptr, pkg, nullptr, nullptr);
  VhdlDocGen::writeVhdlDeclarations(ml, ol, nullptr, rtl, nullptr, nullptr);
  EXPECT_NE(calls().find("Entity >>"), std::string::npos) << calls();
}

// A group is written inside the section of its members' kind. The constant is in no list but its
// group's, so the section "Constants" exists because of that group alone.
TEST_F(VhdlDeclTest, MemberGroupsOnceInsideTheirSections)
{
  FileDef *fd = w.otherFile("g.vhd");
  auto gd = std::make_unique<GroupDef>("g.vhd", 1, "grp", "Group");
  MemberDef *plainSig = decl(nullptr, "s0", VhdlDocGen::SIGNAL, "bit");
  MemberDef *grouped = decl(nullptr, "s1", VhdlDocGen::SIGNAL, "bit");
  MemberDef *silent = decl(nullptr, "k1", VhdlDocGen::CONSTANT, "bit");
  MemberGroup withHeader(fd, 1, "Clocks", "The clocks.", "g.vhd");
  withHeader.insertMember(grouped);
  // The name "[NOHEADER]" marks a group without a title: it is written with false and an empty
  // header and has no group documentation, while the other group has both.
  MemberGroup noHeader(fd, 2, "[NOHEADER]", "", "g.vhd");
  noHeader.insertMember(silent);
  struct Case
  {
    // Names the kind of page: the first goes straight to the VHDL writer, the other two through
    // MemberList with a file or a group as the scope.
    const char *scope;
    bool throughMemberList;
  } cases[] = {{"class", false}, {"file", true}, {"group", true}};
  for (const Case &c : cases)
  {
    trace.clear();
    // A new list per case, with the same two groups added to it, so no case sees what another has
    // added.
    MemberList *ml = list({plainSig});
    ml->addMemberGroup(&withHeader);
    ml->addMemberGroup(&noHeader);
    std::string scope = c.scope;
    ::testing::internal::CaptureStderr();
    // With VHDL output switched on in SetUp, MemberList::writeDeclarations must end up with the
    // same sections as the direct call.
    if (!c.throughMemberList)
      VhdlDocGen::writeVhdlDeclarations(ml, ol, nullptr, rtl, nullptr, nullptr);
    else if (scope == "file")
      ml->writeDeclarations(ol, nullptr, nullptr, fd, nullptr, "Signals", nullptr,
                            DefinitionIntf::TypeFile);
    else
      ml->writeDeclarations(ol, nullptr, nullptr, nullptr, gd.get(), "Signals", nullptr,
                            DefinitionIntf::TypeGroup);
    std::string err = ::testing::internal::GetCapturedStderr();
    // A row without a scope makes the writer print an assertion, so this shows that the file or
    // the group has reached it.
    EXPECT_EQ(err.find("ASSERT"), std::string::npos) << scope << err;
    std::string all = calls();
    // What stands before the first section, such as the link to the entity on the class page, is
    // cut off. The same text can then be expected for all three pages. If the header were missing,
    // substr would throw.
    std::string sections = all.substr(all.find("[startMemberHeader(\"Constants\")]"));
    // Each grouped member appears once: k1 under "Constants" and s1 under "Signals", after the
    // member s0 that is in no group.
    EXPECT_EQ(sections,
              "[startMemberHeader(\"Constants\")][endMemberHeader] "
              "[startMemberGroupHeader(false)][endMemberGroupHeader][startMemberGroup]"
              "[startMemberList][startMemberItem(\"" +
                  silent->anchor().str() +
                  "\",0,null)]"
                  "[link:k1] |*{bit}{ }*[endMemberItem][endMemberList][endMemberGroup(false)]"
                  "[startMemberHeader(\"Signals\")][endMemberHeader] "
                  "[startMemberList][startMemberItem(\"" +
                  plainSig->anchor().str() +
                  "\",0,null)]"
                  "[link:s0] |*{bit}{ }*[endMemberItem][endMemberList]"
                  "[startMemberGroupHeader(true)][endMemberGroupHeader][startMemberGroupDocs]"
                  "[endMemberGroupDocs][startMemberGroup]"
                  "[startMemberList][startMemberItem(\"" +
                  grouped->anchor().str() +
                  "\",0,null)]"
                  "[link:s1] |*{bit}{ }*[endMemberItem][endMemberList][endMemberGroup(true)]")
        << scope;
  }
}

TEST_F(VhdlDeclTest, RowWithoutScopeIsReported)
{
  MemberDef *sig = decl(nullptr, "s", VhdlDocGen::SIGNAL, "bit");
  MemberDef *lib = decl(nullptr, "ieee", VhdlDocGen::LIBRARY, "_library_");
  ::testing::internal::CaptureStderr();
  VhdlDocGen::writeVhdlDeclarations(list({sig, lib}), ol, nullptr, nullptr, nullptr, nullptr);
  std::string err = ::testing::internal::GetCapturedStderr();
  // The text after the last parenthesis is copied from the output itself, so the line number in
  // the message may change. All the rest has to match, which also means that there is one message:
  // the signal is reported, the library is not.
  EXPECT_EQ(err, std::string("ASSERT: \"cd!=0 || nd!=0 || fd!=0 || gd!=0 || "
                             "mdef->getMemberSpecifiers()==VhdlDocGen::LIBRARY || "
                             "mdef->getMemberSpecifiers()==VhdlDocGen::USE\" in vhdldocgen.cpp (") +
                     err.substr(err.rfind('(') + 1));
  // the row is written all the same
  EXPECT_EQ(rows().size(), 2u);
}

namespace
{

// Records alone are not a document, as they have no single root. They are therefore put inside a
// compound of a tag file before xmllint reads them.
bool wellFormedTagFile(const std::string &records)
{
  std::string doc = "<?xml version='1.0' encoding='UTF-8' standalone='yes' ?>\n<tagfile>\n"
                    "  <compound kind=\"class\">\n    <name>top::rtl</name>\n" +
                    records + "  </compound>\n</tagfile>\n";
  // popen starts a shell, so it can succeed where xmllint is not installed. The exit status is
  // then not 0 and the result is false.
  FILE *p = popen("xmllint --noout - 2>/dev/null", "w");
  if (!p) return false;
  fwrite(doc.data(), 1, doc.size(), p);
  return pclose(p) == 0;
}

} // namespace

TEST_F(VhdlDeclTest, TagFileRecords)
{
  // Turns the records on. What is written goes to the device set in SetUp and can be read with
  // tag().
  Config_getString("GENERATE_TAGFILE") = "out.tag";
  MemberDef *port = decl(rtl, "clk", VhdlDocGen::PORT, "in", "std_logic");
  MemberDef *fn = withParams(decl(rtl, "f", VhdlDocGen::FUNCTION, "integer"), {"a", "b"});
  // The "<" in the arguments must come out as "&lt;", or the records would not be well-formed.
  MemberDef *inst = decl(rtl, "u1", VhdlDocGen::INSTANTIATION, "top", "a<b");
  // Has no documentation, and no record is expected for it although it gets a row.
  MemberDef *hidden = bare(rtl, "hidden", VhdlDocGen::SIGNAL, "bit");
  MemberDef *arch = decl(rtl, "a1", VhdlDocGen::ARCHITECTURE, "x");
  // Builds the record as it should look, with file and anchor taken from the member. The arguments
  // are passed in already escaped.
  auto record = [](MemberDef *md, const char *kind, const char *type, const char *args)
  {
    return std::string("    <member kind=\"") + kind + "\">\n      <type>" + type +
           "</type>\n      <name>" + md->name().str() + "</name>\n      <anchorfile>" +
           md->getOutputFileBase().str() + ".html</anchorfile>\n      <anchor>" +
           md->anchor().str() + "</anchor>\n      <arglist>" + args + "</arglist>\n    </member>\n";
  };
  MemberList *ml = list({port, fn, inst, hidden, arch});
  VhdlDocGen::writeVhdlDeclarations(ml, ol, nullptr, rtl, nullptr, nullptr);
  // shown again on another page of the same kind: no second record
  VhdlDocGen::writeVhdlDeclarations(ml, ol, nullptr, top, nullptr, nullptr);
  // The order is that of the sections, functions before ports before instantiations, and not that
  // of the list. The arguments of f are made from the names and the type bit given by
  // withParams().
  std::string expected = record(fn, "function", "integer", "a:bit, b:bit") +
                         record(port, "port", "in", "std_logic") +
                         record(inst, "instantiation", "top", "a&lt;b");
  EXPECT_EQ(tag(), expected);
  EXPECT_TRUE(wellFormedTagFile(tag())) << tag();
  // an architecture, though linkable, would have an empty kind; it has no row at all
  EXPECT_EQ(tag().find("<name>a1<"), std::string::npos);
}

TEST_F(VhdlDeclTest, TypeDocumentation)
{
  MemberDef *intType = decl(rtl, "word", VhdlDocGen::SUBTYPE, "integer");
  // The blanks around the type must not keep it from being found: the heading links to word
  // without them.
  MemberDef *fn = withParams(decl(rtl, "f", VhdlDocGen::FUNCTION, " word "), {"a"});
  MemberDef *fnPlain = withParams(decl(rtl, "g", VhdlDocGen::FUNCTION, "bit"), {"a"});
  MemberDef *proc = withParams(decl(rtl, "run", VhdlDocGen::PROCEDURE, ""), {"x"});
  MemberDef *process = withParams(decl(rtl, "p", VhdlDocGen::PROCESS, ""), {"clk"});
  MemberDef *cons = decl(nullptr, "clk_3", VhdlDocGen::CONSTRAINT, "ucf_const", "LOC#P5");
  MemberDef *lib = decl(rtl, "ieee", VhdlDocGen::LIBRARY, "_library_");
  MemberDef *use = decl(rtl, "ieee.all", VhdlDocGen::USE, "_use_");
  MemberDef *port = decl(rtl, "q", VhdlDocGen::PORT, "out", "bit");
  MemberDef *generic = decl(rtl, "n", VhdlDocGen::GENERIC, "", "natural");
  MemberDef *sig = decl(rtl, "s", VhdlDocGen::SIGNAL, "bit", "x");
  MemberDef *rec = decl(rtl, "r", VhdlDocGen::TYPE, "", "recordx : bit#");
  MemberDef *units = decl(rtl, "d", VhdlDocGen::TYPE, "range 0 to 9", "unitsm#");
  MemberDef *ctx = decl(rtl, "c", VhdlDocGen::LIBRARY, "work.x#", "context");
  (void)intType;
  struct Case
  {
    MemberDef *md;
    // Whether the call returns true, which here goes together with a table after the name.
    bool table;
  } cases[] = {{fn, true},   {fnPlain, true}, {proc, true},  {process, true},  {cons, false},
               {lib, false}, {use, false},    {port, false}, {generic, false}, {sig, false},
               {rec, true},  {units, true},   {ctx, false}};
  std::vector<std::string> got;
  for (const Case &c : cases)
  {
    trace.clear();
    EXPECT_EQ(VhdlDocGen::writeVHDLTypeDocumentation(c.md, rtl, ol), c.table) << c.md->name();
    std::string s = calls();
    // the parameter table is the prototype writer's; only what comes before it is ours
    size_t t = s.find("[startParameterList]");
    // From the start of the parameter list on, the text is replaced by "[table]"; a heading
    // without a table is kept as it is.
    got.push_back(t == std::string::npos ? s : s.substr(0, t) + "[table]");
  }
  // One entry per case, in the same order. The lists are compared as a whole, so a missing or an
  // extra heading shows up too.
  std::vector<std::string> expected = {
      // a return type that names a member of the unit is linked
      " *[link:word]* f[endMemberDocName][table]",
      " *{bit}{ }* g[endMemberDocName][table]",
      " *{ }* run[endMemberDocName][table]",
      " *{ }* p[endMemberDocName][table]",
      // the "#" of a constraint's text shows as a blank
      "[link:clk_3] *{LOC}{ }{P5}{ }*",
      "[link:ieee]",
      "[link:ieee.all]",
      "[link:q] *{out}{ }* *{bit}{ }* ",
      "[link:n] *{ }* *{natural}{ }* ",
      "[link:s] *{bit}{ }* ",
      // the items of a record or a physical type are a table after the name, as parameters are
      "[link:r] [endMemberDocName][table]",
      "[link:d] *{range}{ } {0} { }{to}{ } {9} { }*[endMemberDocName][table]",
      // a context clause is a library clause: its name only
      "[link:c]",
  };
  EXPECT_EQ(got, expected);
  // no page, no heading
  trace.clear();
  // The same member gave a heading with a class above; without one the call returns false and
  // leaves the trace empty.
  EXPECT_FALSE(VhdlDocGen::writeVHDLTypeDocumentation(sig, nullptr, ol));
  EXPECT_TRUE(trace.empty());
}

// Each case is a whole constraint file and the entries it should give, in the order of its lines.
TEST(VhdlConstraintFile, ParseUCF)
{
  struct Constraint
  {
    // An empty brief means no documentation. The lines of a documented one are each ended by a
    // backslash and the letter n, two characters, not by a line break.
    const char *name, *args, *brief;
    int line;
  };
  struct Case
  {
    const char *what;
    const char *text;
    bool altera;
    // The number at the end of a name goes up with each record, which keeps two constraints on net
    // d apart as d_0 and d_1. A made-up net uses up a number of its own: "dummy0_1" is the first
    // record of its file.
    std::vector<Constraint> constraints;
  } cases[] = {
      {"net with quotes", "NET \"clk\" LOC = P55;\n", false, {{"\"clk\"_0", "LOC = P55", "", 1}}},
      // the keyword names the constraint when the text begins with a separator
      {"keyword as name", "CONFIG =PROHIBIT=P1;\n", false, {{"CONFIG_0", "PROHIBIT=P1", "", 1}}},
      {"documented",
       "#!first\n  #!second\nNET a LOC=P1;\nNET b LOC=P2;\n",
       false,
       {{"a_0", "LOC=P1", "first\\nsecond\\n", 3}, {"b_1", "LOC=P2", "", 4}}},
      {"comments and empty lines",
       "# a comment\n// NET x LOC=P9;\n\n   \n//#!doc\nNET y LOC = P3 ;\n",
       false,
       {{"y_0", "LOC = P3", "doc\\n", 6}}},
      {"no separator", "NET\nJUNK\n", false, {}},
      {"same net twice",
       "NET d LOC=P1;\nNET d IOSTANDARD=LVTTL;\n",
       false,
       {{"d_0", "LOC=P1", "", 1}, {"d_1", "IOSTANDARD=LVTTL", "", 2}}},
      {"last line without newline",
       "NET a LOC=P1;\nNET b LOC=P2;",
       false,
       {{"a_0", "LOC=P1", "", 1}, {"b_1", "LOC=P2", "", 2}}},
      {"quartus location",
       "set_location_assignment PIN_A1 -to clk\n",
       true,
       {{"PIN_A1_0", "-to clk", "", 1}}},
      {"quartus instance",
       "set_instance_assignment -name IO_STANDARD LVTTL -to clk\n",
       true,
       {{"IO_STANDARD_0", "LVTTL -to clk", "", 1}}},
      // without a net of its own the constraint gets a made-up one
      {"quartus without net",
       "set_location_assignment =PIN 1\n",
       true,
       {{"dummy0_1", "PIN 1", "", 1}}},
      // only a "-name" after the command word is cut away
      {"quartus leading -name", "-name X 1\n", true, {{"-name_0", "X 1", "", 1}}},
  };
  for (const Case &c : cases)
  {
    // The numbers go on from one call to the next, so without this the names of the second case
    // would no longer begin at 0.
    VhdlDocGen::resetCounters();
    Entry root;
    VhdlDocGen::parseUCF(c.text, &root, "pins.ucf", c.altera);
    // An assertion, as the loop below uses the index for both lists.
    ASSERT_EQ(root.children().size(), c.constraints.size()) << c.what;
    for (size_t i = 0; i < c.constraints.size(); i++)
    {
      const Entry &e = *root.children()[i];
      const Constraint &k = c.constraints[i];
      EXPECT_EQ(e.name.str(), k.name) << c.what;
      EXPECT_EQ(e.args.str(), k.args) << c.what;
      EXPECT_EQ(e.brief.str(), k.brief) << c.what;
      EXPECT_EQ(e.bodyLine, k.line) << c.what;
      EXPECT_EQ(e.spec, VhdlDocGen::CONSTRAINT) << c.what;
      EXPECT_EQ(e.section, Entry::VARIABLE_SEC) << c.what;
      EXPECT_EQ(e.type.str(), "ucf_const") << c.what;
      EXPECT_EQ(e.lang, SrcLangExt_VHDL) << c.what;
      EXPECT_EQ(e.fileName.str(), "pins.ucf") << c.what;
      // Without documentation the place of the brief is not checked. With it, the place is the
      // line of the constraint, not that of the comment.
      if (*k.brief)
      {
        EXPECT_EQ(e.briefLine, k.line) << c.what;
        EXPECT_EQ(e.briefFile.str(), "pins.ucf") << c.what;
      }
    }
  }
}

class VhdlNavTest : public DefaultOptionsTest
{
protected:
  void SetUp() override
  {
    // The translator is global and english is a member of the fixture, so the old one is kept and
    // put back in TearDown.
    saved = theTranslator;
    theTranslator = &english;
    // The list owns its file names, so clearing it between two cases frees them.
    files.setAutoDelete(true);
    Quorvex::inputNameList = &files;
  }
  void TearDown() override
  {
    // The global pointer leads to a member of the fixture and must be gone before that is
    // destroyed.
    Quorvex::inputNameList = nullptr;
    theTranslator = saved;
    Config_getBool("HAVE_DOT") = false;
    Config_getEnum("DOT_IMAGE_FORMAT") = "png";
  }
  void addFile(const char *name)
  {
    // Path and name are put together as /src/pins.ucf, the same place the FileDef is given in two
    // parts.
    auto *fn = new FileName((std::string("/src/") + name).c_str(), name);
    auto *fd = new FileDef("/src/", name);
    // a file whose name begins with "undoc" gets no page of its own
    if (strncmp(name, "undoc", 5) != 0) fd->setBriefDescription("A file.", name, 1);
    fn->append(fd);
    files.append(fn);
  }
  /** The base files and titles of \a e's children, one "base:title" each. */
  static std::vector<std::string> children(const LayoutNavEntry *e)
  {
    std::vector<std::string> r;
    for (const auto &c : e->children())
      r.push_back(c->baseFile().str() + ":" + c->title().str());
    return r;
  }
  TranslatorEnglish english;
  Translator *saved = nullptr;
  FileNameList files;
};

TEST_F(VhdlNavTest, FindConstraintFile)
{
  struct Case
  {
    // The overview needs both this and the format svg: either one without the other adds no such
    // entry.
    bool dot;
    const char *format;
    std::vector<const char *> inputs;
    // The new entries as "base:title", the overview before the constraints. There is one
    // constraints tab at most: more.qsf in the first case gets none, as pins.ucf is taken.
    std::vector<std::string> added;
  } cases[] = {
      {true,
       "svg",
       {"a.vhd", "pins.ucf", "more.qsf"},
       {"vhdl_design_overview:Design Overview", "pins_8ucf:Constraints"}},
      {true, "png", {"a.vhd", "b.qsf"}, {"b_8qsf:Constraints"}},
      // the tab leads to the file's page: the first constraint file with one is taken
      {true, "png", {"undoc.ucf", "b.qsf"}, {"b_8qsf:Constraints"}},
      {false, "png", {"undoc.ucf"}, {}},
      {false, "svg", {"pins.ucf"}, {"pins_8ucf:Constraints"}},
      {true, "svg", {"a.vhd"}, {"vhdl_design_overview:Design Overview"}},
      {false, "png", {"a.vhd"}, {}},
  };
  for (const Case &c : cases)
  {
    files.clear();
    for (const char *f : c.inputs)
      addFile(f);
    Config_getBool("HAVE_DOT") = c.dot;
    Config_getEnum("DOT_IMAGE_FORMAT") = c.format;
    LayoutNavEntry root;
    // Nothing else adds the two entries to their parents: passing the parent is what links them
    // into the tree.
    auto *classes =
        new LayoutNavEntry(&root, LayoutNavEntry::Classes, true, "annotated", "Classes", "");
    auto *classList =
        new LayoutNavEntry(classes, LayoutNavEntry::ClassList, true, "annotated", "List", "");
    // asked again by a second index writer: nothing new
    EXPECT_FALSE(VhdlDocGen::findConstraintFile(classList));
    // Like the first call it returns false, and the children compared below must still hold each
    // entry once.
    EXPECT_FALSE(VhdlDocGen::findConstraintFile(classList));
    std::vector<std::string> expected = {"annotated:List"};
    expected.insert(expected.end(), c.added.begin(), c.added.end());
    EXPECT_EQ(children(classes), expected) << c.format;
    // The entries are added beside the tab, as further children of its parent, and not under it.
    EXPECT_TRUE(classList->children().empty());
    for (const auto &e : classes->children())
      EXPECT_EQ(e->parent(), classes);

    // a tab without a parent takes the entries itself
    LayoutNavEntry alone(nullptr, LayoutNavEntry::ClassList, true, "annotated", "List", "");
    VhdlDocGen::findConstraintFile(&alone);
    std::vector<std::string> own(c.added.begin(), c.added.end());
    EXPECT_EQ(children(&alone), own);
  }
  // A missing tab is accepted and gives false.
  EXPECT_FALSE(VhdlDocGen::findConstraintFile(nullptr));
}

} // namespace

TEST(VhdlShownText, SeparatorsOfTheParserBecomeWhatThePagesShow)
{
  // "%" becomes a blank. In a text that begins with record, units or library, "#" ends an item:
  // between two items it becomes "; " and at the end it is dropped. So "recorda:integer#%b:bit#"
  // is shown as "record a:integer; b:bit", while "a:integer#" has no such word in front and keeps
  // its "#".
  const struct
  {
    const char *text;
    const char *shown;
  } cases[] = {
      {"boolean%:=%TRUE", "boolean := TRUE"},
      {"%is%protected", " is protected"},
      {"recorda:integer#%b:bit#", "record a:integer; b:bit"},
      {"unitsfs#%ps=1000%fs#", "units fs; ps=1000 fs"},
      // a "#" of VHDL's own stays: a based literal
      {"integer%:=%16#FF#", "integer := 16#FF#"},
      {"a:integer#", "a:integer#"},
      {"library IEEE# use IEEE.NUMERIC_BIT.all#", "library IEEE; use IEEE.NUMERIC_BIT.all"},
      {"", ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(VhdlDocGen::shownText(c.text).str(), c.shown) << c.text;
}
