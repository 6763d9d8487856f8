// A small VHDL design documented end to end as its user would: an arithmetic unit, a top level
// that instantiates it three times, a package with its body, a configuration and two pin
// constraint files, with the source browser, the graph tool and a tag file. The fixture is
// checked to be legal VHDL-2008 by a real VHDL compiler first.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "e2e/pagecheck.h"
#include "e2eutil.h"
#include "textescape.h"

namespace
{

namespace fs = std::filesystem;

const std::string kFixture = std::string(QUORVEX_TEST_DATA) + "/vhdl_design/src";

const std::string kConfig = "INPUT = src\n"
                            "FILE_PATTERNS = *.vhd *.ucf *.qsf\n"
                            "OPTIMIZE_OUTPUT_VHDL = YES\n"
                            "EXTRACT_ALL = YES\n"
                            "SOURCE_BROWSER = YES\n"
                            "HAVE_DOT = YES\n"
                            "DOT_IMAGE_FORMAT = svg\n"
                            "GENERATE_TAGFILE = design.tag\n"
                            "GENERATE_LATEX = NO\n"
                            "HTML_TIMESTAMP = NO\n";

bool haveProgram(const std::string &name)
{
  int status = 0;
  capture("command -v " + name + " >/dev/null 2>&1", &status);
  return status == 0;
}

/** A run over a copy of the fixture with \a extra options after the common ones. */
struct DesignRun
{
  TempDir dir;
  RunResult result;
  explicit DesignRun(const std::string &extra)
  {
    fs::copy(kFixture, dir / "src", fs::copy_options::recursive);
    dir.write("Revororu", kConfig + extra);
    result = runQuorvex(dir, "Revororu");
  }
  std::string page(const std::string &name) const { return TempDir::read(dir / ("html/" + name)); }
};

/** The run that most checks read, made once. */
const DesignRun &designRun()
{
  static DesignRun run("");
  return run;
}

/** What a reader sees of \a html: tags dropped, references decoded, white space runs as one
 *  blank. */
std::string shown(const std::string &html)
{
  std::string text;
  bool inTag = false;
  for (char c : html)
  {
    if (c == '<')
      inTag = true;
    else if (c == '>' && inTag)
      inTag = false;
    else if (!inTag)
      text += c;
  }
  text = pagecheck::decodeEntities(substitute(text.c_str(), "&#160;", " ").data());
  std::string out;
  for (char c : text)
  {
    bool blank = c == ' ' || c == '\n' || c == '\t';
    if (!blank)
      out += c;
    else if (!out.empty() && out.back() != ' ')
      out += ' ';
  }
  return out;
}

/** Every regular file below \a root, by its path relative to it, with its content. */
std::map<std::string, std::string> filesBelow(const std::string &root)
{
  std::map<std::string, std::string> files;
  for (const auto &e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file())
      files[e.path().lexically_relative(root).string()] = TempDir::read(e.path().string());
  return files;
}

} // namespace

TEST(VhdlDesign, FixtureIsLegalVhdl2008)
{
  if (!haveProgram("ghdl")) GTEST_SKIP() << "ghdl is not installed; see scripts/deps.sh";
  TempDir work;
  const char *const sources[] = {"alu.vhd", "top.vhd"};
  // top.vhd names alu's architecture and its own units, so the library is analysed first
  std::string all;
  for (const char *s : sources)
    all += " " + pagecheck::shellQuoted(kFixture + "/" + s);
  int status = -1;
  std::string out =
      capture("cd " + pagecheck::shellQuoted(work.path()) + " && ghdl -a --std=08" + all + " 2>&1",
              &status);
  ASSERT_EQ(status, 0) << out;
  for (const char *s : sources)
  {
    SCOPED_TRACE(s);
    out = capture("cd " + pagecheck::shellQuoted(work.path()) + " && ghdl -s --std=08 " +
                      pagecheck::shellQuoted(kFixture + "/" + s) + " 2>&1",
                  &status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(out, "");
  }
}

TEST(VhdlDesign, RunsCleanAndElaboratesEveryInstance)
{
  const DesignRun &run = designRun();
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  EXPECT_FALSE(contains(run.result.err, "AddressSanitizer")) << run.result.err;
  EXPECT_FALSE(contains(run.result.err, "Error")) << run.result.err;
  EXPECT_EQ(countOf(run.result.err, "Info: Elaborating entity alu for hierarchy "), 3)
      << run.result.err;
}

TEST(VhdlDesign, PreprocessingOffGivesTheSamePages)
{
  const DesignRun &on = designRun();
  DesignRun off("ENABLE_PREPROCESSING = NO\n");
  ASSERT_EQ(off.result.status, 0) << off.result.err;
  std::map<std::string, std::string> a = filesBelow(on.dir / "html");
  std::map<std::string, std::string> b = filesBelow(off.dir / "html");
  ASSERT_FALSE(a.empty());
  std::set<std::string> namesA, namesB;
  for (const auto &f : a)
    namesA.insert(f.first);
  for (const auto &f : b)
    namesB.insert(f.first);
  ASSERT_EQ(namesA, namesB);
  for (const auto &f : a)
    EXPECT_TRUE(f.second == b[f.first]) << f.first << " differs";
  // the tag file differs only in the directory the runs were made in
  std::string tagA = TempDir::read(on.dir / "design.tag");
  std::string tagB = TempDir::read(off.dir / "design.tag");
  EXPECT_EQ(countOf(tagA, on.dir.path()), countOf(tagB, off.dir.path()));
  EXPECT_EQ(std::string(substitute(tagA.c_str(), on.dir.path().c_str(), "DIR").data()),
            std::string(substitute(tagB.c_str(), off.dir.path().c_str(), "DIR").data()));
}

TEST(VhdlDesign, UnitPagesShowTheirSections)
{
  const DesignRun &run = designRun();
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  struct Page
  {
    const char *file;
    std::vector<std::string> raw;   // in the page's HTML, in this order
    std::vector<std::string> texts; // in what the reader sees, in this order
  } pages[] = {
      {"classalu.html",
       {"<title>My Project: alu Entity ",
        "<b>Architecture &gt;&gt; </b><a class=\"el\" href=\"classalu_1_1rtl.html\">alu</a>",
        "Libraries</h2>", "Use Clauses</h2>", "Generics</h2>", "Ports</h2>",
        // the port directions in bold
        ">clk</a>", "<b><b><span class=\"vhdlkeyword\">in</span>", ">y</a>",
        "<b><b><span class=\"vhdlkeyword\">out</span>", ">io</a>",
        "<b><b><span class=\"vhdlkeyword\">inout</span>"},
       {"alu Entity Reference", "the clock"}},
      {"classalu_1_1rtl.html",
       {"<b>Entity &gt;&gt; </b><a class=\"el\" href=\"classalu.html\">alu</a>", "Processes</h2>",
        "Signals</h2>", ">s1</a>", "shared brief", ">s2</a>", "shared brief"},
       {"p_main ( clk )"}},
      {"classpkg.html", {"<title>My Project: pkg Package "}, {"WIDTH", "DEPTH", "f"}},
      {"class__pkg.html",
       {"<b>Package &gt;&gt; </b><a class=\"el\" href=\"classpkg.html\">pkg</a>"},
       {"pkg Package Body Reference"}},
      {"index.html", {"<span>Design&#160;Unit&#160;List</span>"}, {}},
      {"annotated.html",
       {"<a href=\"vhdl_design_overview.html\"><span>Design&#160;Overview</span></a>",
        "<a href=\"pins_8ucf.html\"><span>Constraints</span></a>"},
       {"Design Unit List"}},
      {"pins_8ucf.html", {"&quot;clk&quot;</a>"}, {"\"clk\" LOC = P55", "system clock"}},
      {"top_8qsf.html", {">PIN_A1</a>"}, {"PIN_A1 -to clk"}},
      // the three instances of alu count on one base-class entry of top
      {"classtop__inherit__graph.svg", {">alu(3)</text>"}, {}},
  };
  for (const Page &p : pages)
  {
    SCOPED_TRACE(p.file);
    std::string html = run.page(p.file);
    ASSERT_FALSE(html.empty());
    size_t at = 0;
    for (const std::string &part : p.raw)
    {
      size_t found = html.find(part, at);
      EXPECT_NE(found, std::string::npos) << "missing, or out of order: " << part;
      if (found != std::string::npos) at = found + part.size();
    }
    std::string text = shown(html);
    at = 0;
    for (const std::string &part : p.texts)
    {
      size_t found = text.find(part, at);
      EXPECT_NE(found, std::string::npos) << "not shown, or out of order: " << part << "\n" << text;
      if (found != std::string::npos) at = found + part.size();
    }
  }
}

TEST(VhdlDesign, DesignOverviewDrawsEveryEntity)
{
  const DesignRun &run = designRun();
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  std::string dot = run.page("vhdl_design.dot");
  size_t alu = dot.find("\"alu\" [");
  ASSERT_NE(alu, std::string::npos) << dot;
  std::string table = dot.substr(alu, dot.find("</TABLE>", alu) - alu);
  EXPECT_TRUE(contains(table, "PORT=\"clk\" BGCOLOR=\"azure\">clk</TD>")) << table;
  EXPECT_TRUE(contains(table, "PORT=\"io\" BGCOLOR=\"pink\">io</TD>")) << table;
  EXPECT_EQ(countOf(dot, "->\"alu\":\"alu\""), 1) << dot;
  EXPECT_EQ(countOf(dot, "\"top\":\"top\"->\"alu\":\"alu\""), 1) << dot;
  EXPECT_TRUE(contains(run.page("vhdl_design_overview.html"), "<svg"));
}

TEST(VhdlDesign, TagFileHasOneRecordPerMember)
{
  const DesignRun &run = designRun();
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  const std::string tag = run.dir / "design.tag";
  int status = -1;
  std::string out = capture("xmllint --noout " + pagecheck::shellQuoted(tag) + " 2>&1", &status);
  EXPECT_EQ(status, 0) << out;
  std::string text = TempDir::read(tag);
  EXPECT_TRUE(
      contains(text, "<member kind=\"port\">\n      <type>in</type>\n      <name>clk</name>"))
      << text;
  // five ports of alu and one of top
  EXPECT_EQ(countOf(text, "<member kind=\"port\">"), 6) << text;
  std::set<std::string> records;
  int members = 0;
  for (size_t p = text.find("<anchorfile>"); p != std::string::npos;
       p = text.find("<anchorfile>", p + 1))
  {
    size_t e = text.find("</anchor>", p);
    ASSERT_NE(e, std::string::npos);
    std::string record = text.substr(p, e - p);
    EXPECT_TRUE(records.insert(record).second) << "twice: " << record;
    members++;
  }
  EXPECT_EQ(members, countOf(text, "<member kind="));
}

TEST(VhdlDesign, SourcePageHighlightsAndStripsDocComments)
{
  const DesignRun &stripped = designRun();
  DesignRun kept("STRIP_CODE_COMMENTS = NO\n");
  struct Case
  {
    const DesignRun *run;
    bool commentsShown;
  } cases[] = {{&stripped, false}, {&kept, true}};
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.commentsShown ? "comments kept" : "comments stripped");
    ASSERT_EQ(c.run->result.status, 0) << c.run->result.err;
    std::string page = c.run->page("alu_8vhd_source.html");
    EXPECT_TRUE(contains(page, "<span class=\"keywordflow\">entity")) << page;
    EXPECT_TRUE(contains(page, "<span class=\"vhdlkeyword\">signal</span>")) << page;
    EXPECT_TRUE(contains(page, "<span class=\"comment\">std_logic</span>")) << page;
    EXPECT_EQ(contains(page, "--!"), c.commentsShown);
    EXPECT_EQ(contains(page, "<a name=\"l00005\">"), c.commentsShown);
    // the entity stays on its own line number either way
    size_t line = page.find("<a name=\"l00007\">");
    ASSERT_NE(line, std::string::npos);
    EXPECT_TRUE(contains(page.substr(line, page.find("</div>", line) - line), "entity"));
  }
}

TEST(VhdlDesign, PagesAreValidAndEveryLinkHolds)
{
  const DesignRun &run = designRun();
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  EXPECT_EQ(xhtmlComplaints(run.dir / "html"), "");
  EXPECT_EQ(linkComplaints(run.dir / "html"), "");
}

// Files that a real tree can hold by mistake, in one run: each is documented as far as it
// goes, the run ends normally, and every file that cannot be read whole is named in a warning.
TEST(VhdlDesign, HostileInputIsDocumentedWithoutACrash)
{
  TempDir dir;
  fs::create_directories(dir / "src");
  // the start of the program itself: NUL bytes and control characters
  dir.write("src/blob.vhd", TempDir::read(QUORVEX_BIN).substr(0, 3000));
  const std::string longComment(1 << 20, 'x'), longValue(1 << 20, 'y');
  dir.write("src/long.vhd", "--! A package with long lines.\npackage long_line is\n  -- " +
                                longComment + "\n  constant c : string := \"" + longValue +
                                "\"; --! the long one\n  constant d : ;\nend package long_line;\n");
  const std::string oddName = "we ird'$(touch pwned).vhd";
  dir.write("src/" + oddName,
            "--! An entity in an oddly named file.\nentity odd is\n"
            "  port (p : in bit);\nend odd;\narchitecture of odd is begin end;\n");
  dir.write("Revororu", "INPUT = src\nFILE_PATTERNS = *.vhd\nOPTIMIZE_OUTPUT_VHDL = YES\n"
                        "EXTRACT_ALL = YES\nSOURCE_BROWSER = YES\nGENERATE_LATEX = NO\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(contains(r.err, "AddressSanitizer")) << r.err.substr(0, 4000);
  struct Case
  {
    std::string warning; // the start of a warning line
    const char *page;    // a page that holds what the file documents
    std::string shows;
  } cases[] = {
      // the binary file is listed among the files, without a listing of its bytes
      {dir / "src/blob.vhd:1: Warning: file looks binary", "files.html", "blob.vhd"},
      {dir / "src/long.vhd:5: Warning: VHDL syntax error", "classlong__line.html", longValue},
      {dir / ("src/" + oddName + ":5: Warning: VHDL syntax error"), "classodd.html",
       "An entity in an oddly named file."},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.page);
    EXPECT_TRUE(contains(r.err, "\n" + c.warning) || r.err.rfind(c.warning, 0) == 0)
        << r.err.substr(0, 4000);
    EXPECT_TRUE(contains(shown(TempDir::read(dir / (std::string("html/") + c.page))), c.shows));
  }
  EXPECT_FALSE(fs::exists(dir / "html/blob_8vhd_source.html"));
  // the file name reached no shell
  EXPECT_FALSE(fs::exists(dir / "pwned"));
  EXPECT_FALSE(fs::exists(dir / "src/pwned"));
  EXPECT_TRUE(contains(shown(TempDir::read(dir / "html/files.html")), oddName));
}

TEST(VhdlDesign, ProcessFlowChartIsDrawn)
{
  const DesignRun &run = designRun();
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  // p_main's documentation links its chart, and the chart is there
  std::string page = run.page("classalu_1_1rtl.html");
  const std::string lead = "<p>flowchart: <a href=\"";
  size_t at = page.find(lead);
  ASSERT_NE(at, std::string::npos) << page;
  at += lead.size();
  std::string svg = page.substr(at, page.find('"', at) - at);
  EXPECT_EQ(svg.substr(svg.size() - 4), ".svg") << svg;
  EXPECT_TRUE(contains(run.page(svg), "<svg")) << svg;
  // the graph file of the last chart drawn: top to bottom, a diamond for each of the if, the
  // elsif, the while loop and the next-when, and the khaki boxes of the statements
  std::string dot = run.page("flow_design.dot");
  EXPECT_TRUE(contains(dot, "rankdir=TB")) << dot;
  EXPECT_EQ(countOf(dot, "shape=diamond"), 4) << dot;
  EXPECT_TRUE(contains(dot, "khaki")) << dot;
}
