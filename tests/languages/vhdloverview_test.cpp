// The VHDL design overview: the graph file written for a small design made here, and how the
// graph tool is run over it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "classdef.h"
#include "collections.h"
#include "config.h"
#include "foundation/tempdir_fixture.h"
#include "input/warncapture.h"
#include "languages/standindot.h"
#include "memberdef.h"
#include "quorvex.h"
#include "vhdldocgen.h"

namespace
{

// The tests build their design in memory with unit() and, where ports matter, port(), then call
// VhdlDocGen::writeOverview(), which reaches the units through the global Quorvex::classSDict and
// writes below HTML_OUTPUT. dict holds plain pointers to objects owned by units; being declared
// after units, it is destroyed before them.
class VhdlOverview : public ::testing::Test
{
protected:
  TempDir dir;
  std::vector<std::unique_ptr<MemberDef>> members;
  std::vector<std::unique_ptr<ClassDef>> units;
  ClassSDict dict{17};

  void SetUp() override
  {
    // The configuration is a singleton that outlives a test, so init() runs first and the options
    // needed here are set on top of it.
    Config::instance()->init();
    Config_getString("HTML_OUTPUT") = dir.path().c_str();
    Config_getBool("QUIET") = true;
    Quorvex::classSDict = &dict;
    Quorvex::htmlFileExtension = ".html";
    VhdlDocGen::resetCounters();
  }
  void TearDown() override
  {
    // The dictionary is a member of the fixture, so a global left set would dangle once the test
    // is over.
    Quorvex::classSDict = nullptr;
    dict.clear();
  }
  // Registers a design unit whose VHDL kind travels in the protection field. The returned pointer
  // stays valid while further units are added, because a growing vector moves the unique_ptrs and
  // not the ClassDefs. With a null brief the unit gets no note in the graph.
  ClassDef *unit(const char *name, Protection kind, const char *brief = nullptr)
  {
    units.push_back(
        std::make_unique<ClassDef>("d.vhd", 1, 1, name, ClassDef::Class, nullptr, nullptr, false));
    ClassDef *cd = units.back().get();
    cd->setProtection(kind);
    cd->setLanguage(SrcLangExt_VHDL);
    if (brief) cd->setBriefDescription(brief, "d.vhd", 1);
    dict.append(name, cd);
    return cd;
  }
  // The port's mode takes the place of the member's type, and its VHDL type "bit" that of the
  // argument string. The member is tied to its unit in both directions: it is told its class and
  // is inserted into that class.
  void port(ClassDef *cd, const char *name, const char *mode, const char *brief = nullptr)
  {
    members.push_back(std::make_unique<MemberDef>("d.vhd", 1, 1, mode, name, "bit", nullptr, Public,
                                                  Normal, false, Member, MemberType_Variable,
                                                  nullptr, nullptr));
    MemberDef *md = members.back().get();
    md->setMemberSpecifiers(VhdlDocGen::PORT);
    md->setMemberClass(cd);
    if (brief) md->setBriefDescription(brief, "d.vhd", 1);
    cd->insertMember(md);
  }
  /** A stand-in for the graph tool in DOT_PATH: it logs its arguments and runs \a body. */
  void standInDot(const std::string &body) { installStandInDot(dir, body); }
  std::string graph() const { return TempDir::read(dir / "vhdl_design.dot"); }
};

} // namespace

TEST_F(VhdlOverview, NoEntityWritesNothing)
{
  unit("top::rtl", VhdlDocGen::VHDL_ARCHITECTURE_UNIT);
  standInDot("exit 0");
  std::string err = stderrOf([] { VhdlDocGen::writeOverview(); });
  EXPECT_EQ(err, "");
  struct stat st;
  EXPECT_NE(stat((dir / "vhdl_design.dot").c_str(), &st), 0);
  EXPECT_NE(stat((dir / "args.log").c_str(), &st), 0);
}

TEST_F(VhdlOverview, GraphOfPortsNotesAndArrows)
{
  ClassDef *alu = unit("alu", VhdlDocGen::VHDL_ENTITY_UNIT, "First line.\nSecond line.");
  ClassDef *top = unit("top", VhdlDocGen::VHDL_ENTITY_UNIT);
  unit("empty", VhdlDocGen::VHDL_ENTITY_UNIT); // no ports: not drawn
  port(alu, "a", "in", "the \"a\" input");
  port(alu, "b", "in");
  port(alu, "c", "in");
  port(alu, "bus", "inout");
  port(top, "d", "inout", "documented");
  top->insertBaseClass(alu, "alu(2)", Public, Normal, nullptr); // two instances: one arrow
  standInDot("exit 0");
  VhdlDocGen::writeOverview();
  std::string g = graph();
  const std::string aluHref = alu->getOutputFileBase().str() + ".html";
  // The text before the first node is compared whole. Were the node missing, find() would give
  // npos, substr() would return the entire graph and the comparison would fail.
  EXPECT_EQ(g.substr(0, g.find("\"alu\" [")),
            " digraph G { \nrankdir=LR \nconcentrate=TRUE\nstylesheet=\"quorvex.css\"\n");
  // three rows: the inputs on the left, the inout beside the first, empty cells after it
  EXPECT_NE(g.find("<TR><TD COLSPAN=\"2\" BGCOLOR=\"yellow\" PORT=\"alu\" href=\"" + aluHref +
                   "\" >alu </TD></TR>\n<TR>\n"),
            std::string::npos)
      << g;
  // The tooltip is the brief followed by the type in brackets, or the type alone when there is no
  // brief. The colour tells both mode and documentation: azure and lightgrey for an input with and
  // without a brief, orange and pink for an inout.
  EXPECT_NE(g.find(" TOOLTIP=\"the &quot;a&quot; input  [bit]\"  PORT=\"a\" BGCOLOR=\"azure\">a"
                   "</TD>\n"),
            std::string::npos)
      << g;
  EXPECT_NE(g.find(" TOOLTIP=\"bit\"  PORT=\"bus\" BGCOLOR=\"pink\">bus</TD>\n</TR>\n"),
            std::string::npos)
      << g;
  EXPECT_NE(g.find(" TOOLTIP=\"bit\"  PORT=\"b\" BGCOLOR=\"lightgrey\">b</TD>\n"
                   "<TD ALIGN=\"LEFT\" BGCOLOR=\"lightgrey\"> \n</TD>\n</TR>\n"),
            std::string::npos)
      << g;
  EXPECT_NE(g.find("BGCOLOR=\"orange\">d</TD>"), std::string::npos) << g;
  size_t rows = 0;
  // Only port rows have a line break right after the tag; the title and note rows go on with a
  // cell. alu has three inputs and one inout, so it needs max(3, 1) = 3 rows.
  for (size_t p = g.find("<TR>\n"); p != std::string::npos; p = g.find("<TR>\n", p + 1))
    rows++;
  EXPECT_EQ(rows, 4u); // three of alu, one of top
  // the brief note, joined line by line, with its dotted edge
  EXPECT_NE(g.find("node0[shape=none margin=0.1, label=<\n<TABLE BORDER=\"0\" CELLBORDER=\"1\" "
                   "CELLSPACING=\"0\" CELLPADDING=\"2\" >\n <TR><TD BGCOLOR=\"lightcyan\"> "
                   "First line. <BR ALIGN=\"LEFT\"/>Second line. <BR ALIGN=\"LEFT\"/> "
                   "</TD></TR></TABLE>>];\"alu\":\"alu\"->node0[style=dotted];\n\n"),
            std::string::npos)
      << g;
  EXPECT_NE(g.find("\"top\":\"top\"->\"alu\":\"alu\"\n"), std::string::npos) << g;
  // The first and the last match being the same place means that the arrow occurs once.
  EXPECT_EQ(g.find("->\"alu\":\"alu\"\n"), g.rfind("->\"alu\":\"alu\"\n"));
  EXPECT_EQ(g.find("empty"), std::string::npos);
  EXPECT_EQ(g.substr(g.size() - 4), " } \n");
}

TEST_F(VhdlOverview, TheGraphToolIsRunOnQuotedPaths)
{
  ClassDef *e = unit("e", VhdlDocGen::VHDL_ENTITY_UNIT);
  port(e, "x", "in");
  standInDot("for last; do :; done\necho '<svg/>' > \"$last\"");
  std::string err = stderrOf([] { VhdlDocGen::writeOverview(); });
  EXPECT_EQ(err, "");
  EXPECT_EQ(TempDir::read(dir / "args.log"), "-Tsvg\n" + dir / "vhdl_design.dot" + "\n-o\n" +
                                                 dir / "vhdl_design_overview.html" + "\n");
  EXPECT_EQ(TempDir::read(dir / "vhdl_design_overview.html"), "<svg/>\n");
  // Single quotes keep the blank, $(x) and the backquotes from being interpreted by the shell.
  EXPECT_EQ(VhdlDocGen::dotSvgArguments("a b/$(x).dot", "o\"`q`.html"),
            "-Tsvg 'a b/$(x).dot' -o 'o\"`q`.html'");
}

TEST_F(VhdlOverview, FailuresAreReportedAndTheRunGoesOn)
{
  ClassDef *e = unit("e", VhdlDocGen::VHDL_ENTITY_UNIT);
  port(e, "x", "in");

  standInDot("exit 3");
  std::string err = stderrOf([] { VhdlDocGen::writeOverview(); });
  EXPECT_EQ(err, "Error: could not create dot file\n");

  Config_getString("DOT_PATH") = (dir / "nowhere/").c_str();
  err = stderrOf([] { VhdlDocGen::writeOverview(); });
  EXPECT_NE(err.find(dir / "nowhere/dot"), std::string::npos) << err;
  EXPECT_EQ(err.find("could not create"), std::string::npos) << err;

  // DOT_PATH still names the missing tool. The exact match on one warning therefore also shows
  // that the tool is not tried once the graph file cannot be opened.
  Config_getString("HTML_OUTPUT") = (dir / "missing/html").c_str();
  err = stderrOf([] { VhdlDocGen::writeOverview(); });
  EXPECT_EQ(err,
            "Warning: Cannot open file " + dir / "missing/html/vhdl_design.dot" + " for writing\n");
}

TEST_F(VhdlOverview, ExtendedIdentifiersRenderWithTheRealGraphTool)
{
  if (system("command -v dot >/dev/null 2>&1") != 0) GTEST_SKIP() << "graphviz dot is missing";
  ClassDef *e = unit("\\a\"b<c\\", VhdlDocGen::VHDL_ENTITY_UNIT, "brief <b> & \"q\"");
  port(e, "\\p\"<q>\\", "in", "a \"port\"");
  port(e, "o", "out");
  ClassDef *f = unit("f", VhdlDocGen::VHDL_ENTITY_UNIT);
  port(f, "x", "in");
  f->insertBaseClass(e, e->name().data(), Public, Normal, nullptr);
  Config_getString("DOT_PATH") = "";
  std::string err = stderrOf([] { VhdlDocGen::writeOverview(); });
  // the tool's exit status was 0 and it had nothing to complain about
  EXPECT_EQ(err.find("Error"), std::string::npos) << err << graph();
  EXPECT_EQ(err.find("Warning"), std::string::npos) << err << graph();
  std::string svg = TempDir::read(dir / "vhdl_design_overview.html");
  EXPECT_NE(svg.find("<svg"), std::string::npos);
}
