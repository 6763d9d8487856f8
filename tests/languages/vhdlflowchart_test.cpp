// VHDL flow charts: the node model, the nodes the parser reports for real bodies, the graph
// file drawn from them, and how a member's chart is made once and linked.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "arguments.h"
#include "classdef.h"
#include "config.h"
#include "docnode.h"
#include "docparser.h"
#include "filedef.h"
#include "ftextstream.h"
#include "foundation/tempdir_fixture.h"
#include "htmlcodegen.h"
#include "htmldocvisitor.h"
#include "langmap.h"
#include "languages/standindot.h"
#include "languages/vhdlscannerfixture.h"
#include "memberdef.h"
#include "quorvex.h"
#include "section.h"
#include "vhdldocgen.h"
#include "vhdlparser.h"
#include "vhdlscanner.h"

namespace
{

class VhdlFlow : public VhdlScannerTest
{
protected:
  TempDir dir;
  // Holds the members behind pointers, so that the raw pointer member() returns stays valid when a
  // later call makes the vector grow.
  std::vector<std::unique_ptr<MemberDef>> members;
  // Keeps the file definitions alive as long as the fixture, because each member is given a bare
  // pointer to its own through setBodyDef.
  std::vector<std::unique_ptr<FileDef>> files;

  void SetUp() override
  {
    VhdlScannerTest::SetUp();
    Quorvex::parserManager->registerParser("vhdl", std::make_unique<VHDLLanguageScanner>());
    updateLanguageMapping(".vhd", "vhdl");
    Config_getString("HTML_OUTPUT") = dir.path().c_str();
    VhdlDocGen::resetFlowCharts();
    standInDot("for last; do :; done\necho '<svg/>' > \"$last\"");
  }
  void TearDown() override
  {
    VhdlDocGen::resetFlowCharts();
    VhdlScannerTest::TearDown();
  }
  /** A stand-in for the graph tool in DOT_PATH: it logs its arguments and runs \a body. */
  void standInDot(const std::string &body) { installStandInDot(dir, body); }
  /** A member \a name whose body is the whole of \a text, written to \a file from line
   *  \a firstLine on; \a scope tells members of one name apart as the model does. */
  MemberDef *member(const std::string &text, const char *name = "p", const char *file = "a.vhd",
                    int firstLine = 1, const char *scope = "e::rtl")
  {
    // Blank lines in front move the text to its line in the file: firstLine 10 puts nine line
    // breaks before it. The body segment set below then points at the text itself.
    std::string lead;
    for (int i = 1; i < firstLine; i++)
      lead += "\n";
    dir.write(file, lead + text);
    files.push_back(std::make_unique<FileDef>((dir.path() + "/").c_str(), file));
    members.push_back(std::make_unique<MemberDef>(file, firstLine, 1, "", name, "", nullptr, Public,
                                                  Normal, false, Member, MemberType_Function,
                                                  nullptr, nullptr));
    MemberDef *md = members.back().get();
    // Each member is marked as a process, also when its text is a function or a procedure.
    md->setMemberSpecifiers(VhdlDocGen::PROCESS);
    md->setBodyDef(files.back().get());
    int lines = firstLine;
    for (char c : text)
      if (c == '\n') lines++;
    md->setBodySegment(firstLine, lines);
    // The definition has to be set before the anchor, which depends on it: two scopes give two
    // anchors, while one definition on two different lines gives the same anchor.
    md->setDefinition((std::string(scope) + "::" + name).c_str());
    md->setAnchor();
    return md;
  }
  // Every chart is written to this one file name, so what is read here belongs to the chart drawn
  // last.
  std::string graph() const { return TempDir::read(dir / "flow_design.dot"); }
  bool exists(const std::string &name) const
  {
    struct stat st;
    return stat((dir / name).c_str(), &st) == 0;
  }
  /** How often the graph tool was started. */
  int toolRuns() const
  {
    // The log has one argument a line and grows with each run. Every run passes -Tsvg once, so
    // counting that line counts the runs.
    std::string log = TempDir::read(dir / "args.log");
    int n = 0;
    for (size_t p = log.find("-Tsvg\n"); p != std::string::npos; p = log.find("-Tsvg\n", p + 1))
      n++;
    return n;
  }
  /** Charts \a text as the body of \a name and gives the graph file. */
  std::string chart(const std::string &text, const char *name = "p")
  {
    // A drawn chart leaves its member set as the flow member. It is cleared here so that nothing
    // done later in the test works on it by accident; a test that needs the picture's name has to
    // set the member again.
    VhdlDocGen::createFlowChart(member(text, name));
    VhdlDocGen::setFlowMember(nullptr);
    return graph();
  }
};

/** The chart in \a dot, one line a node in the order written ("?" a decision, "()" the end of
 *  a loop or case, "[]" start and end, "|" a statement, "v" a variable, "#" a comment, line
 *  breaks as "/"), then one line an edge. */
std::string summary(const std::string &dot)
{
  std::string out;
  // Two forms of node are matched. Decisions and ellipses have a quoted label, which lands in
  // group 3 and may hold escaped quotes; boxes are HTML tables, with the colour of the cell in
  // group 4 and its text in group 5. Escapes such as &lt; and \" are not undone, so the expected
  // texts contain them as written.
  static const std::regex nodeRe(
      R"((node\d+) ?\[shape=(\w+)[^\n]*?(?:label=\"((?:[^\"\\]|\\.)*)\"\]|label=<\n<TABLE[^\n]*\n <TR><TD BGCOLOR=\"([^\"]*)\" ?> (.*?) </TD>))");
  for (std::sregex_iterator it(dot.begin(), dot.end(), nodeRe), end; it != end; ++it)
  {
    const std::smatch &m = *it;
    std::string kind;
    std::string label = m[3].matched ? m[3].str() : m[5].str();
    // The shape decides first and the colour of the cell only for boxes. Any box that is not
    // white, light yellow or khaki counts as a statement.
    if (m[2] == "diamond")
      kind = "?";
    else if (m[2] == "ellipse")
      kind = "()";
    else if (m[4] == "white")
      kind = "[]";
    else if (m[4] == "lightyellow")
      kind = "v";
    else if (m[4] == "khaki")
      kind = "#";
    else
      kind = "|";
    label = std::regex_replace(label, std::regex("<BR ALIGN=\"LEFT\"/>"), "/");
    out += m[1].str() + " " + kind + " " + label + "\n";
  }
  // Edges are matched apart from nodes, so they follow all nodes in the result. The ports :s and
  // :n, where an edge touches a node, are dropped, and the label is added only if there is one.
  static const std::regex edgeRe(
      R"(edge \[color=\"\w+\",label=\"(\w*)\"\]\n(node\d+)(?::s)?->(node\d+)(?::n)?\n)");
  for (std::sregex_iterator it(dot.begin(), dot.end(), edgeRe), end; it != end; ++it)
  {
    const std::smatch &m = *it;
    out += m[2].str() + " -> " + m[3].str() + (m[1].length() ? " " + m[1].str() : "") + "\n";
  }
  return out;
}

} // namespace

// --- the node model ------------------------------------------------------------------------

/** The node list as "kind stamp text|exp|label" lines. */
std::string nodeList()
{
  // The type is printed as its number, so the expected lists show the bit of each kind: 2 for an
  // if, 256 for a text, 512 for the start. The stamp is the nesting level.
  std::string out;
  for (const auto &fl : FlowChart::flowList)
  {
    out += std::to_string(fl->type) + " " + std::to_string(fl->stamp) + " " + fl->text.str() + "|" +
           fl->exp.str() + "|" + fl->label.str() + "\n";
  }
  return out;
}

// Feeds nodes by hand, in an order no parser would give, to show that level and place come from
// the kind of node. An if or elsif raises the level for what follows, moveToPrevLevel lowers it
// again, and the end node stands at 0 although the while before it is still open.
TEST_F(VhdlFlow, NodesTakeTheirLevelAndPlace)
{
  // Without a flow member addFlowChart adds nothing, so one is set first, even though its body is
  // empty and never read.
  VhdlDocGen::setFlowMember(member("", "p"));
  FlowChart::addFlowChart(FlowChart::FLOW_VARIABLE, "variable a : bit;", nullptr);
  FlowChart::addFlowChart(FlowChart::FLOW_IF, nullptr, "if s = \"01\"");
  // Each semicolon becomes a line break, so this text is stored as two lines. Quotes in an
  // expression, as in the if above, are stored with a backslash in front.
  FlowChart::addFlowChart(FlowChart::FLOW_TEXT, "x:=1;y:=2;", nullptr);
  FlowChart::addFlowChart(FlowChart::FLOW_VARIABLE, "variable b : bit;", nullptr);
  FlowChart::addFlowChart(FlowChart::FLOW_ELSIF, nullptr, "elsif c");
  FlowChart::addFlowChart(FlowChart::FLOW_EXIT, "exit", "when d", "l1");
  FlowChart::moveToPrevLevel();
  FlowChart::addFlowChart(FlowChart::FLOW_ENDIF, nullptr, nullptr);
  FlowChart::addFlowChart(FlowChart::FLOW_WHILE, nullptr, "while e", "l2");
  FlowChart::addFlowChart(FlowChart::FLOW_END, "end process ", nullptr);
  FlowChart::addFlowChart(FlowChart::FLOW_START, "p:process( )", nullptr);
  // the start node lands in front, the variables after it in reverse order; start, end and
  // variable nodes stand at level 0 wherever they are added; an elsif at its if's level
  EXPECT_EQ(nodeList(), "512 0 p:process( )||\n"
                        "32768 0 variable b : bit\n||\n"
                        "32768 0 variable a : bit\n||\n"
                        "2 0 |if s = \\\"01\\\"|\n"
                        "256 1 x:=1\ny:=2\n||\n"
                        "4 0 |elsif c|\n"
                        "64 1 exit|when d|l1\n"
                        "1024 0 ||\n"
                        "4096 0 |while e|l2\n"
                        "128 0 end process ||\n");
  // Numbers are given in the order of adding, from 0 on, and do not change with the place in the
  // list. The start node is the tenth one added, so it has number 9 although it is first.
  EXPECT_EQ(FlowChart::flowList.front()->id, 9);
  EXPECT_EQ(FlowChart::flowList.back()->line, getVhdlCont()->yyLineNr);
  // Empties the static list; the next test counts on an empty list and on numbers that start at 0
  // again.
  FlowChart::delFlowList();
  VhdlDocGen::setFlowMember(nullptr);
}

// The calls without a flow member must leave neither a node nor a changed level. The if would
// otherwise raise the level and the two steps back would lower it; the text added afterwards shows
// level 0 and number 0.
TEST_F(VhdlFlow, WithoutFlowMemberNothingChanges)
{
  FlowChart::addFlowChart(FlowChart::FLOW_IF, nullptr, "if a");
  FlowChart::moveToPrevLevel();
  FlowChart::moveToPrevLevel();
  EXPECT_TRUE(FlowChart::flowList.empty());
  VhdlDocGen::setFlowMember(member("", "p"));
  FlowChart::addFlowChart(FlowChart::FLOW_TEXT, "x;", nullptr);
  EXPECT_EQ(nodeList(), "256 0 x\n||\n");
  EXPECT_EQ(FlowChart::flowList.front()->id, 0);
  FlowChart::delFlowList();
  VhdlDocGen::setFlowMember(nullptr);
}

// Covers what colTextNodes does to the finished list: neighbouring texts become one node, and a
// branch with nothing in it gets a node "empty " so that its yes or no edge has somewhere to lead.
TEST_F(VhdlFlow, EmptyBranchesAndTextRuns)
{
  VhdlDocGen::setFlowMember(member("", "p"));
  // The kinds are added in this order, the three texts in a row. The else is added without a step
  // back, because it returns to the level of its if by itself.
  for (int kind : {FlowChart::FLOW_START, FlowChart::FLOW_TEXT, FlowChart::FLOW_TEXT,
                   FlowChart::FLOW_TEXT, FlowChart::FLOW_IF, FlowChart::FLOW_ELSE})
    FlowChart::addFlowChart(kind, kind == FlowChart::FLOW_TEXT ? "s;" : "", nullptr);
  FlowChart::moveToPrevLevel();
  FlowChart::addFlowChart(FlowChart::FLOW_ENDIF, nullptr, nullptr);
  FlowChart::colTextNodes();
  EXPECT_EQ(nodeList(), "512 0 ||\n"
                        "256 0 s\ns\ns\n||\n"
                        "2 0 ||\n"
                        "256 0 empty ||\n"
                        "8 0 ||\n"
                        "256 0 empty ||\n"
                        "1024 0 ||\n");
  // the inserted nodes take the next numbers
  EXPECT_EQ(FlowChart::flowList[3]->id, 7);
  EXPECT_EQ(FlowChart::flowList[5]->id, 8);
  FlowChart::delFlowList();
  VhdlDocGen::setFlowMember(nullptr);
}

// The list is for (0), text (1), end loop (2) and end (3), with the text alone at level 1. The
// searches answer places in this list and not node numbers, although the two happen to agree here.
TEST_F(VhdlFlow, SearchesAnswerAnIndexOfTheList)
{
  VhdlDocGen::setFlowMember(member("", "p"));
  FlowChart::addFlowChart(FlowChart::FLOW_FOR, nullptr, "for i in 0 to 1");
  FlowChart::addFlowChart(FlowChart::FLOW_TEXT, "a;", nullptr);
  FlowChart::moveToPrevLevel();
  FlowChart::addFlowChart(FlowChart::FLOW_END_LOOP, "end loop", nullptr);
  FlowChart::addFlowChart(FlowChart::FLOW_END, "end process ", nullptr);
  // nothing matches: 0, not -1
  EXPECT_EQ(FlowChart::findNode(0, 0, FlowChart::FLOW_WHEN), 0);
  EXPECT_EQ(FlowChart::findNode(0, 0, FlowChart::FLOW_END_LOOP), 2);
  // the loop at index 0 is never taken: the last index instead
  EXPECT_EQ(FlowChart::findPrevLoop(2, 0, true), 3);
  // From the text at index 1, level 1, the next node is the end loop, which is already back at
  // level 0.
  EXPECT_EQ(FlowChart::getNextNode(1, 1), 2);
  QCString missing("nowhere");
  // A label that is not found gives an error message and index 0, the same answer as a real hit at
  // the front of the list.
  std::string err = stderrOf([&] { EXPECT_EQ(FlowChart::findLabel(3, missing), 0); });
  EXPECT_EQ(err, "Error: could not find label: nowhere\n");
  FlowChart::delFlowList();
  VhdlDocGen::setFlowMember(nullptr);
}

// The indent depends on the length of the flow member's name as well as on the text so far, so a
// member must be set here too. The last parameter gets no comma.
TEST_F(VhdlFlow, SubprogramParametersAreAlignedBehindTheName)
{
  VhdlDocGen::setFlowMember(member("", "f"));
  ArgumentList args;
  for (const char *name : {"a", "b"})
  {
    auto a = std::make_unique<Argument>();
    a->name = name;
    a->type = "integer";
    // The word in front of the parameter's name, such as constant or signal, is taken from defval.
    a->defval = "constant";
    a->attrib = "in";
    args.push_back(std::move(a));
  }
  QCString func = ":function( ";
  FlowChart::alignFuncProc(func, &args, true);
  // the text so far (11), the name (1) and one more
  const std::string pad(13, ' ');
  EXPECT_EQ(func.str(),
            ":function( \n" + pad + "constant a  in integer,\n" + pad + "constant b  in integer\n");
  // The text is 12 long here, and with the name and one more that gives 14 blanks. The last
  // argument false also changes the spacing: one blank instead of two after the parameter's name.
  QCString proc = ":procedure (";
  FlowChart::alignFuncProc(proc, &args, false);
  EXPECT_EQ(proc.str(), ":procedure (\n" + std::string(14, ' ') + "constant a in integer,\n" +
                            std::string(14, ' ') + "constant b in integer\n");
  // An empty list and a null pointer both leave the text as it was, without even a line break.
  ArgumentList none;
  QCString same = ":function( ";
  FlowChart::alignFuncProc(same, &none, true);
  FlowChart::alignFuncProc(same, nullptr, true);
  EXPECT_EQ(same.str(), ":function( ");
  VhdlDocGen::setFlowMember(nullptr);
}

// --- what the parser reports for real bodies, as drawn ---------------------------------------

TEST_F(VhdlFlow, IfBranchesLabelledAssignmentsAndComments)
{
  std::string err;
  std::string g;
  err = stderrOf(
      [&]
      {
        // The three comments differ in where they stand, and so in the node their edge leads to.
        // The one in the declarations points at the start node, the one on a line of its own at
        // the statement after it, and the trailing one at the statement before it.
        g = chart("p : process (clk, rst)\n"
                  "  --# in the declarations\n"
                  "begin\n"
                  "  if rst = '1' then\n"
                  "    q <= '0';\n"
                  "  elsif rising_edge(clk) then\n"
                  "    --# on a line of its own\n"
                  "    if en = '1' then\n"
                  "      q <= d; --# trailing\n"
                  "    end if;\n"
                  "  else\n"
                  "    null;\n"
                  "  end if;\n"
                  "  l_sig : q2 <= q;\n"
                  "end process p;\n");
      });
  // Comment nodes are drawn before all others. The else and end if nodes take numbers but are not
  // drawn themselves, which is why 9, 10 and 12 do not appear. Start and end are added after the
  // body and have the highest numbers.
  EXPECT_EQ(err, "");
  // the inner if's no edge passes the outer end if to the statement after it: both end ifs
  // stand at the levels of their ifs
  EXPECT_EQ(summary(g), "node0 #  in the declarations\n"
                        "node5 #  on a line of its own\n"
                        "node8 #  trailing\n"
                        "node14 [] p:process( clk,rst)\n"
                        "node2 ?  if rst = '1' then\n"
                        "node3 | q &lt;=&#39;0&#39;\n"
                        "node4 ?  elsif rising_edge(clk) then\n"
                        "node6 ?  if en = '1' then\n"
                        "node7 | q &lt;=d\n"
                        "node11 | null\n"
                        "node13 | q2 &lt;=q\n"
                        "node15 [] end process \n"
                        "node0 -> node14\n"
                        "node5 -> node6\n"
                        "node8 -> node7\n"
                        "node14 -> node2\n"
                        "node2 -> node3 yes\n"
                        "node2 -> node4 no\n"
                        "node3 -> node13\n"
                        "node4 -> node6 yes\n"
                        "node4 -> node11 no\n"
                        "node6 -> node7 yes\n"
                        "node6 -> node13 no\n"
                        "node7 -> node13\n"
                        "node11 -> node13\n"
                        "node13 -> node15\n");
  // Compared as a whole, so any change to the graph's options shows up here, and the check below
  // makes sure that the file was closed properly.
  const std::string header =
      " digraph G { \nrankdir=TB \nconcentrate=true\nstylesheet=\"quorvex.css\"\n";
  EXPECT_EQ(g.substr(0, header.size()), header);
  EXPECT_EQ(g.substr(g.size() - 4), " } \n");
}

// One body holds every kind of loop and jump, because the edges depend on how they nest: "next
// outer" stands two loops deep and has to go back to the outer loop, past the inner one.
TEST_F(VhdlFlow, CaseLoopsExitNextAndPlainStatements)
{
  // The loop without a condition gets a plain edge to its first statement and can only be left by
  // its exit, whose yes edge skips the end loop. The call and the wait after it are merged into
  // one box; "wait" is two characters shorter than "log(i)", hence four blanks and a ".".
  std::string g = chart("p2 : process\n"
                        "  variable i : integer := 0;\n"
                        "  variable j : integer;\n"
                        "begin\n"
                        "  case sel is\n"
                        "    when \"00\" => wait for 10 ns;\n"
                        "    when \"01\" | \"10\" => assert i > 0 report \"low\" severity note;\n"
                        "    when others => report \"other\";\n"
                        "  end case;\n"
                        "  outer : for k in 0 to 3 loop\n"
                        "    inner : while i < k loop\n"
                        "      next outer when i = 2;\n"
                        "      exit inner when i = 3;\n"
                        "      i := i + 1;\n"
                        "    end loop inner;\n"
                        "  end loop outer;\n"
                        "  loop\n"
                        "    exit when j = 0;\n"
                        "    j := j - 1;\n"
                        "  end loop;\n"
                        "  log(i);\n"
                        "  wait;\n"
                        "end process;\n",
                        "p2");
  // others has one plain edge, the other choices yes to their statement and no to the next
  // choice; a loop's no edge leads past its end loop, which leads back to it; an exit leaves
  // the loop that holds it, a next goes back to its loop
  EXPECT_EQ(summary(g), "node24 [] p2:process( )\n"
                        "node1 v variable j : integer\n"
                        "node0 v variable i : integer := 0\n"
                        "node3 ?  case sel\n"
                        "node4 ?  when \\\"00\\\"=> \n"
                        "node5 | wait for 10 ns\n"
                        "node6 ?  when \\\"01\\\"|\\\"10\\\"=> \n"
                        "node7 | assert i &gt; 0 report &quot;low&quot; severity note\n"
                        "node8 ?  when others=> \n"
                        "node9 | report &quot;other&quot;\n"
                        "node10 () end case\n"
                        "node11 ?  outer:for k in 0 to 3 loop\n"
                        "node12 ?  inner:while i < k loop\n"
                        "node13 ?  next   outer:when i = 2\n"
                        "node14 ?  exit  inner:when i = 3\n"
                        "node15 | i:=i + 1\n"
                        "node16 () end loop inner\n"
                        "node17 () end loop outer\n"
                        "node18 ?  infinite loop loop\n"
                        "node19 ?  exit  when j = 0\n"
                        "node20 | j:=j - 1\n"
                        "node21 () end loop\n"
                        "node22 | log(i)/wait    .\n"
                        "node25 [] end process \n"
                        "node24 -> node1\n"
                        "node1 -> node0\n"
                        "node0 -> node3\n"
                        "node3 -> node4\n"
                        "node4 -> node5 yes\n"
                        "node4 -> node6 no\n"
                        "node5 -> node10\n"
                        "node6 -> node7 yes\n"
                        "node6 -> node8 no\n"
                        "node7 -> node10\n"
                        "node8 -> node9\n"
                        "node9 -> node10\n"
                        "node10 -> node11\n"
                        "node11 -> node12 yes\n"
                        "node11 -> node18 no\n"
                        "node12 -> node13 yes\n"
                        "node12 -> node17 no\n"
                        "node13 -> node14 no\n"
                        "node13 -> node11 yes\n"
                        "node14 -> node15 no\n"
                        "node14 -> node17 yes\n"
                        "node15 -> node16\n"
                        "node16 -> node12\n"
                        "node17 -> node11\n"
                        "node18 -> node19\n"
                        "node19 -> node20 no\n"
                        "node19 -> node22 yes\n"
                        "node20 -> node21\n"
                        "node21 -> node18\n"
                        "node22 -> node25\n");
}

// The parameters make the start text several lines long, so its last line is padded like that of
// any other box: two blanks for each character it is shorter than the longest line, then a ".".
// For f the longest line has 29 characters and the last, ")", has one, which makes 56 blanks; for
// pr it is 33 against 1, so 64.
TEST_F(VhdlFlow, StartTextsOfSubprograms)
{
  // The return inside the if leads straight to the end node and not to the statement after the end
  // if.
  struct
  {
    const char *name;
    const char *body;
    std::string expected;
  } cases[] = {
      {"f",
       "function f(a : integer; b : bit) return bit is\nbegin\n  if a > 0 then\n    return b;\n"
       "  end if;\n  return '0';\nend function f;\n",
       "node5 [] f:function( /              a  in  integer,/              b  in  bit/)" +
           std::string(56, ' ') +
           ".\n"
           "node1 ?  if a > 0 then\n"
           "node2 | return b\n"
           "node4 | return &#39;0&#39;\n"
           "node6 [] end function \n"
           "node5 -> node1\n"
           "node1 -> node2 yes\n"
           "node1 -> node4 no\n"
           "node2 -> node6\n"
           "node4 -> node6\n"},
      {"pr",
       "procedure pr(signal s : out bit; n : in integer) is\nbegin\n  s <= '1';\nend procedure "
       "pr;\n",
       "node2 [] pr:procedure (/               signal s  out bit,/                n  in integer/)" +
           std::string(64, ' ') +
           ".\n"
           "node1 | s &lt;=&#39;1&#39;\n"
           "node3 [] end procedure\n"
           "node2 -> node1\n"
           "node1 -> node3\n"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(summary(chart(c.body, c.name)), c.expected) << c.name;
}

// --- drawing --------------------------------------------------------------------------------

TEST_F(VhdlFlow, ChartFileBaseIsTheNameAndTheAnchor)
{
  // Without a flow member there is no name to build from, and the result is empty.
  EXPECT_EQ(FlowChart::convertNameToFileName().str(), "");
  // A blank, a dot or a backslash becomes "_" and puts a "Z" in front of the name, while brackets
  // stay as they are. For the third name the last two underscores are the closing backslash and
  // the separator before the anchor.
  struct
  {
    const char *name;
    const char *base;
  } cases[] = {
      {"p_clk", "p_clk_"},
      {"my proc", "Zmy_proc_"},
      {"\\x.y\\", "Z_x_y__"},
      {"a[1]", "a[1]_"},
  };
  for (const auto &c : cases)
  {
    MemberDef *md = member("", c.name);
    VhdlDocGen::setFlowMember(md);
    // With an empty anchor the comparison below would hold without showing that the anchor is part
    // of the name.
    ASSERT_FALSE(md->anchor().isEmpty());
    EXPECT_EQ(FlowChart::convertNameToFileName().str(), c.base + md->anchor().str()) << c.name;
  }
  // processes of one name in two architectures have one anchor, but two pages
  ClassDef a1("a.vhd", 1, 1, "e::a1", ClassDef::Class, nullptr, nullptr, false);
  ClassDef a2("a.vhd", 1, 1, "e::a2", ClassDef::Class, nullptr, nullptr, false);
  // The empty scope gives both members the same definition, and so the same anchor. Only the class
  // they belong to can then keep their pictures apart.
  MemberDef *p1 = member("", "p", "a.vhd", 1, "");
  MemberDef *p2 = member("", "p", "a.vhd", 20, "");
  p1->setMemberClass(&a1);
  p2->setMemberClass(&a2);
  // The premise of the two checks below: if the anchors differed, they would not show that the
  // page's name is needed.
  ASSERT_EQ(p1->anchor(), p2->anchor());
  VhdlDocGen::setFlowMember(p1);
  EXPECT_EQ(FlowChart::convertNameToFileName().str(),
            "p_" + p1->anchor().str() + "_" + a1.getOutputFileBase().str());
  VhdlDocGen::setFlowMember(p2);
  EXPECT_EQ(FlowChart::convertNameToFileName().str(),
            "p_" + p1->anchor().str() + "_" + a2.getOutputFileBase().str());
  VhdlDocGen::setFlowMember(nullptr);
}

/** The label of the first decision of \a dot, as written between its quotes. */
std::string firstDecision(const std::string &dot)
{
  // The blank that starts each decision's label is matched but left out of the result. "(none)"
  // makes a chart without a decision fail with a readable message.
  std::smatch m;
  static const std::regex re(R"(shape=diamond[^\n]*label=\" ((?:[^\"\\]|\\.)*)\"\])");
  return std::regex_search(dot, m, re) ? m[1].str() : std::string("(none)");
}

TEST_F(VhdlFlow, LongConditionsAreCutAndWrapped)
{
  std::string cond;
  // The first term has 11 characters and each further one 15 with its " or ", so the loop stops at
  // 17 terms: 11 + 16 * 15 = 251. That is well past the length at which a condition is cut.
  for (int i = 0; cond.size() < 250; i++)
    cond += std::string(i ? " or " : "") + "sig" + std::to_string(10 + i) + " = '1'";
  ASSERT_EQ(cond.size(), 251u);
  // The thirteen terms up to sig22 take 191 bytes. With "if " in front, 199 bytes leave room for "
  // or s" only, so the cut falls inside the next name.
  std::string label = firstDecision(chart("p : process\nbegin\n  if " + cond +
                                          " then\n    null;\n  end if;\n"
                                          "end process;\n"));
  // "if " and the condition cut to 199 bytes, " ..." and " then"; each line ends before the
  // last blank within 80 characters
  EXPECT_EQ(label, "if sig10 = '1' or sig11 = '1' or sig12 = '1' or sig13 = '1' or sig14 = '1' "
                   "or\\n sig15 = '1' or sig16 = '1' or sig17 = '1' or sig18 = '1' or sig19 = "
                   "'1' or\\n sig20 = '1' or sig21 = '1' or sig22 = '1' or s ... then");
  // a word longer than a line is broken only at the blank in front of it
  std::string word(120, 'w');
  // The second chart has a name of its own, so it cannot be taken for the chart of p that is
  // already drawn.
  EXPECT_EQ(firstDecision(chart("q : process\nbegin\n  if " + word +
                                    " then\n    null;\n"
                                    "  end if;\nend process;\n",
                                "q")),
            "if\\n " + word + " then");
}

/** Whether \a s is well-formed UTF-8. */
bool validUtf8(const std::string &s)
{
  // Walks from character to character. The top bits of the first byte give the length, and a byte
  // that cannot start a character gives 0. Overlong forms are not looked for; the aim is to notice
  // a character that was cut.
  for (size_t i = 0; i < s.size();)
  {
    unsigned char c = (unsigned char)s[i];
    size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    // A character that needs more bytes than are left fails here, which is just what a cut in its
    // middle leaves at the end of a text.
    if (n == 0 || i + n > s.size()) return false;
    for (size_t k = 1; k < n; k++)
      if (((unsigned char)s[i + k] & 0xC0) != 0x80) return false;
    i += n;
  }
  return true;
}

// The 10 bytes count the quote as two, because it is escaped before the text is cut.
TEST_F(VhdlFlow, TheCutOfALongConditionKeepsWholeCharacters)
{
  // "if s = \"x" is 10 bytes: every two-byte character then starts at an even byte, and byte
  // 199 is the second byte of one
  std::string text;
  for (int i = 0; i < 120; i++)
    text += "\xc3\xa9";
  std::string label = firstDecision(chart("p : process\nbegin\n  if s = \"x" + text +
                                          "\" then\n    null;\n  end if;\nend process;\n"));
  // Cutting at exactly 199 bytes would keep the first byte of a character and lose its second. The
  // cut therefore moves back to 198, which leaves 188 bytes after the first 10, or 94 whole
  // characters.
  EXPECT_TRUE(validUtf8(label)) << label;
  // the rest has no blank to break at
  EXPECT_EQ(label, "if s =\\n \\\"x" + text.substr(0, 188) + " ... then");
}

// The merged box keeps the number of the last comment, 3, just before the 4 of the statement. It
// has its own edge to that statement, beside the one from the start node.
TEST_F(VhdlFlow, CommentLinesMergeIntoOnePaddedBox)
{
  std::string g = chart("p : process\nbegin\n  --# one\n  --# longest\n  --# ab\n  null;\n"
                        "end process;\n");
  // the last line is five characters shorter than the longest: ten blanks and a "."
  EXPECT_EQ(summary(g), "node3 #  one/ longest/ ab          .\n"
                        "node5 [] p:process( )\n"
                        "node4 | null\n"
                        "node6 [] end process \n"
                        "node3 -> node4\n"
                        "node5 -> node4\n"
                        "node4 -> node6\n");
}

TEST_F(VhdlFlow, TwoChartsLeaveTheSecondGraphAndBothPictures)
{
  MemberDef *a = member("a : process\nbegin\n  wait;\nend process;\n", "a", "a.vhd");
  MemberDef *b = member("b : process\nbegin\n  wait;\nend process;\n", "b", "b.vhd");
  VhdlDocGen::createFlowChart(a);
  // The name of the picture is built from the current flow member, so it has to be read before the
  // second chart replaces that member.
  std::string aBase = FlowChart::convertNameToFileName().str();
  VhdlDocGen::createFlowChart(b);
  std::string bBase = FlowChart::convertNameToFileName().str();
  VhdlDocGen::setFlowMember(nullptr);
  // The second chart writes over the first one's graph file. The pictures are named after their
  // members, so both remain.
  EXPECT_NE(graph().find("b:process( )"), std::string::npos);
  EXPECT_EQ(graph().find("a:process"), std::string::npos);
  EXPECT_EQ(TempDir::read(dir / (aBase + ".svg")), "<svg/>\n");
  EXPECT_EQ(TempDir::read(dir / (bBase + ".svg")), "<svg/>\n");
  // The "/" joins a path and binds tighter than "+", so each path is complete before the line
  // breaks are added around it. The order of the log also shows that the first picture was made
  // before the graph file was written over.
  EXPECT_EQ(TempDir::read(dir / "args.log"),
            "-Tsvg\n" + dir / "flow_design.dot" + "\n-o\n" + dir / (aBase + ".svg") + "\n-Tsvg\n" +
                dir / "flow_design.dot" + "\n-o\n" + dir / (bBase + ".svg") + "\n");
}

// --- making a member's chart ---------------------------------------------------------------

TEST_F(VhdlFlow, AChartIsDrawnOncePerMember)
{
  const char *body = "p : process\nbegin\n  wait;\nend process;\n";
  MemberDef *md = member(body, "p", "a.vhd", 1);
  VhdlDocGen::createFlowChart(md);
  EXPECT_EQ(VhdlDocGen::getFlowMember(), md);
  // Cleared so that the check after the second call shows that this call set the member again, and
  // not that it was simply left over. A link is written only while a flow member is set, so the
  // second use needs it too.
  VhdlDocGen::setFlowMember(nullptr);
  // the command given a second time in the same documentation
  VhdlDocGen::createFlowChart(md);
  EXPECT_EQ(VhdlDocGen::getFlowMember(), md);
  EXPECT_EQ(toolRuns(), 1);

  // one name, another start line and scope: a chart of its own
  MemberDef *other = member(body, "p", "a.vhd", 10, "e::other");
  VhdlDocGen::createFlowChart(other);
  EXPECT_EQ(VhdlDocGen::getFlowMember(), other);
  EXPECT_EQ(toolRuns(), 2);
  // Read while the second member is still current; the name for md is then built after setting it
  // back, and the two must differ or one picture would replace the other.
  std::string otherBase = FlowChart::convertNameToFileName().str();
  VhdlDocGen::setFlowMember(md);
  EXPECT_NE(FlowChart::convertNameToFileName().str(), otherBase);
  VhdlDocGen::setFlowMember(nullptr);
  // one name and start line, but in another file: a chart of its own as well
  MemberDef *elsewhere = member(body, "p", "b.vhd", 1, "f::rtl");
  VhdlDocGen::createFlowChart(elsewhere);
  EXPECT_EQ(VhdlDocGen::getFlowMember(), elsewhere);
  EXPECT_EQ(toolRuns(), 3);
  VhdlDocGen::setFlowMember(nullptr);
}

TEST_F(VhdlFlow, ABodyThatCannotBeReadIsNotTriedAgain)
{
  MemberDef *md = member("p : process\nbegin\n  wait;\nend process;\n", "p");
  std::string gone = dir / "a.vhd";
  // The file member() wrote is removed, so the member still has a valid body segment but nothing
  // to read.
  ASSERT_EQ(remove(gone.c_str()), 0);
  std::string err = stderrOf([&] { VhdlDocGen::createFlowChart(md); });
  EXPECT_EQ(err, "a.vhd:1: Warning: no flow chart for p: its body could not be read\n");
  EXPECT_EQ(VhdlDocGen::getFlowMember(), nullptr);
  // not even once the file is there
  dir.write("a.vhd", "p : process\nbegin\n  wait;\nend process;\n");
  // The failure is remembered for the member: the second call is silent and gives no chart, so a
  // command repeated in the documentation does not repeat the warning.
  err = stderrOf([&] { VhdlDocGen::createFlowChart(md); });
  EXPECT_EQ(err, "");
  EXPECT_EQ(VhdlDocGen::getFlowMember(), nullptr);
  // The graph file is not even begun when there is no body to parse.
  EXPECT_FALSE(exists("flow_design.dot"));

  // a body the parser cannot read to its end says so too
  MemberDef *broken = member("p : process\nbegin\n  if a then\nend process;\n", "q", "b.vhd");
  err = stderrOf([&] { VhdlDocGen::createFlowChart(broken); });
  EXPECT_EQ(err, "b.vhd:1: Warning: no flow chart for q: its body could not be parsed\n");
  EXPECT_EQ(VhdlDocGen::getFlowMember(), nullptr);
  // Nodes collected before the parser gave up must not stay behind, as the next chart would start
  // with them.
  EXPECT_TRUE(FlowChart::flowList.empty());
}

/** The HTML of \a md's documentation \a doc. */
std::string htmlOfDoc(MemberDef *md, const char *doc)
{
  // Runs a documentation text through the parser and the HTML visitor, so that a \vhdlflow command
  // in it takes the same way as in real output.
  std::unique_ptr<DocRoot> root(
      validatingParseDoc("a.vhd", 1, nullptr, md, doc, false, false, nullptr, false, false));
  QGString out;
  {
    // The stream writes into out, and the block ends the visitor, the generator and the stream
    // before the result is read.
    FTextStream t(&out);
    HtmlCodeGenerator code(t, "");
    HtmlDocVisitor v(t, code, nullptr, nullptr, false);
    root->accept(&v);
  }
  VhdlDocGen::setFlowMember(nullptr); // as the output list does after each text
  return out.length() ? std::string(out.data(), out.length()) : std::string();
}

TEST_F(VhdlFlow, OnlyADrawnChartIsLinked)
{
  const char *body = "p : process\nbegin\n  wait;\nend process;\n";
  MemberDef *md = member(body, "p", "a.vhd");
  // The expected file name is worked out in advance, before there is a chart. The member is then
  // cleared again, so that the link can only come from the command in the text.
  VhdlDocGen::setFlowMember(md);
  std::string base = FlowChart::convertNameToFileName().str();
  VhdlDocGen::setFlowMember(nullptr);
  EXPECT_NE(htmlOfDoc(md, "Text \\vhdlflow").find("flowchart: <a href=\"" + base + ".svg\">p</a>"),
            std::string::npos);

  standInDot("exit 3");
  // A new member is needed, since the chart of the first one is already made and the tool would
  // not be started for it.
  MemberDef *failing = member(body, "q", "b.vhd");
  std::string html;
  std::string err = stderrOf([&] { html = htmlOfDoc(failing, "Text \\vhdlflow"); });
  EXPECT_EQ(err, "Error: could not create dot file\n");
  EXPECT_EQ(html.find("flowchart:"), std::string::npos) << html;
  // and not later either, nor does the tool run again
  EXPECT_EQ(htmlOfDoc(failing, "Again \\vhdlflow").find("flowchart:"), std::string::npos);
  // One run for the first member and one for the failing one. The second text about the failing
  // member added none.
  EXPECT_EQ(toolRuns(), 2);
}

// --- faults of the drawing that are mended ---------------------------------------------------

TEST_F(VhdlFlow, AGraphFileThatCannotBeOpenedLeavesNoNodesBehind)
{
  VhdlDocGen::setFlowMember(member("", "p"));
  // The directory does not exist, so the graph file cannot be opened. The node added next is then
  // waiting in the list when the drawing stops.
  Config_getString("HTML_OUTPUT") = (dir / "missing").c_str();
  FlowChart::addFlowChart(FlowChart::FLOW_TEXT, "first;", nullptr);
  std::string err = stderrOf([] { FlowChart::writeFlowChart(); });
  EXPECT_EQ(err, "Error: Cannot open file " + dir / "missing/flow_design.dot" + " for writing\n");
  EXPECT_EQ(FlowChart::lastChart(), FlowChart::Outcome::Failed);

  Config_getString("HTML_OUTPUT") = dir.path().c_str();
  FlowChart::addFlowChart(FlowChart::FLOW_START, "p:process( )", nullptr);
  FlowChart::addFlowChart(FlowChart::FLOW_TEXT, "second;", nullptr);
  FlowChart::writeFlowChart();
  EXPECT_EQ(FlowChart::lastChart(), FlowChart::Outcome::Drawn);
  // Neither the text "first" nor its number is left, and the numbers start at 0 again. No end node
  // was added, so the last statement's edge leads back to itself.
  EXPECT_EQ(summary(graph()), "node0 [] p:process( )\n"
                              "node1 | second\n"
                              "node0 -> node1\n"
                              "node1 -> node1\n");
  VhdlDocGen::setFlowMember(nullptr);
}

TEST_F(VhdlFlow, QuotesBackslashesAndStringsRenderWithTheRealGraphTool)
{
  if (system("command -v dot >/dev/null 2>&1") != 0) GTEST_SKIP() << "graphviz dot is missing";
  Config_getString("DOT_PATH") = "";
  std::string err;
  std::string g;
  err = stderrOf(
      [&]
      {
        // The names and strings hold what a quoted label must escape: doubled quotes, backslashes
        // inside strings, extended identifiers between backslashes, and one of those with a quote
        // in it. The condition also runs over two lines, which the label joins with a single
        // blank.
        g = chart("p : process\n"
                  "begin\n"
                  "  if a = \"say \"\"hi\"\"\" and\n"
                  "     b = \"x\\y\" then\n"
                  "    null;\n"
                  "  end if;\n"
                  "  case \\sel\\ is\n"
                  "    when others => null;\n"
                  "  end case;\n"
                  "  \\l\"1\\ : while c loop\n"
                  "    exit \\l\"1\\ when d = \"\\\";\n"
                  "  end loop \\l\"1\\;\n"
                  "end process;\n");
      });
  EXPECT_EQ(err, "") << g;
  // one escape for every quote and backslash of the source
  EXPECT_NE(g.find("label=\" if a = \\\"say \\\"\\\"hi\\\"\\\"\\\" and b = \\\"x\\\\y\\\" then\"]"),
            std::string::npos)
      << g;
  EXPECT_NE(g.find("label=\" case \\\\sel\\\\\"]"), std::string::npos) << g;
  EXPECT_NE(g.find("[shape=ellipse ,label=\"end loop \\\\l\\\"1\\\\\"]"), std::string::npos) << g;
  // chart() has cleared the flow member and does not return the one it made, but that is the last
  // in the list. It is set again only to build the picture's name.
  VhdlDocGen::setFlowMember(members.back().get());
  std::string svg = TempDir::read(dir / (FlowChart::convertNameToFileName().str() + ".svg"));
  VhdlDocGen::setFlowMember(nullptr);
  EXPECT_NE(svg.find("<svg"), std::string::npos);
}

// A \section command would enter s1 in the section dictionary if the comment were passed on. The
// empty result of the search shows that reading a body for its chart has no such side effect on
// the documentation.
TEST_F(VhdlFlow, FlowModeHandsNoCommentToTheCommentFrontEnd)
{
  std::string err = stderrOf(
      [&]
      {
        chart("p : process\n  --! \\section s1 A section\n  --! More text.\nbegin\n  wait;\n"
              "end process;\n");
      });
  EXPECT_EQ(err, "");
  EXPECT_EQ(Quorvex::sectionDict->find("s1"), nullptr);
  EXPECT_NE(graph().find("p:process( )"), std::string::npos);
}

// --- the graph tool --------------------------------------------------------------------------

TEST_F(VhdlFlow, TheToolGetsQuotedPaths)
{
  // The name has blanks, a command substitution and single quotes. Without quoting, the shell
  // would split the path into several arguments and run the touch.
  std::string out = dir / "html $(touch pwned) 'x'";
  // The directory is made first, since a graph file cannot be written into one that is missing.
  mkdir(out.c_str(), 0755);
  Config_getString("HTML_OUTPUT") = out.c_str();
  // Brackets are kept in the picture's name and are a pattern to the shell, so the output path
  // needs its quotes for them as well.
  MemberDef *md = member("p : process\nbegin\n  wait;\nend process;\n", "p[1]");
  std::string err = stderrOf([&] { VhdlDocGen::createFlowChart(md); });
  EXPECT_EQ(err, "");
  std::string base = FlowChart::convertNameToFileName().str();
  VhdlDocGen::setFlowMember(nullptr);
  // Each path arrives as one argument on one line of the log, letter for letter as it was
  // configured.
  EXPECT_EQ(TempDir::read(dir / "args.log"),
            "-Tsvg\n" + out + "/flow_design.dot\n-o\n" + out + "/" + base + ".svg\n");
  EXPECT_EQ(TempDir::read(out + "/" + base + ".svg"), "<svg/>\n");
  EXPECT_FALSE(exists("pwned"));
}

// Here the tool cannot even be started, unlike the case where it runs and fails. The message names
// the program with its full path, built from DOT_PATH and "dot".
TEST_F(VhdlFlow, WithoutTheToolOneMessageAndNoLinks)
{
  Config_getString("DOT_PATH") = (dir / "nowhere/").c_str();
  MemberDef *a = member("a : process\nbegin\n  wait;\nend process;\n", "a", "a.vhd");
  MemberDef *b = member("b : process\nbegin\n  wait;\nend process;\n", "b", "b.vhd");
  // Both charts are made inside one capture, so that the exact comparison below shows the message
  // is given once and not once a member.
  std::string err = stderrOf(
      [&]
      {
        VhdlDocGen::createFlowChart(a);
        // No flow member is left set, so no link to a picture that does not exist can be written.
        EXPECT_EQ(VhdlDocGen::getFlowMember(), nullptr);
        VhdlDocGen::createFlowChart(b);
        EXPECT_EQ(VhdlDocGen::getFlowMember(), nullptr);
      });
  EXPECT_EQ(err, "Error: The program '" + dir / "nowhere/dot" +
                     "' cannot be started, so the VHDL flow charts are not drawn. Install it, or "
                     "configure where it is.\n");
  // the graph files are still written
  EXPECT_NE(graph().find("b:process( )"), std::string::npos);
}
