// Tcl sources through whole runs: namespaces, itcl and TclOO classes, procedures and
// variables land in their scopes; Debian's Tcl and Tk libraries are read without trouble.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "e2eutil.h"
#include "pagecheck.h"

namespace
{

/** The symbols of symbols.sql as (name, page of its scope), and the page of each scope. */
struct Symbols
{
  // Pairs each name with the page of the scope that holds it, which is what inScope looks up.
  std::set<std::pair<std::string, std::string>> members;
  std::set<std::pair<std::string, std::string>> pages; // (name, page) of every symbol

  explicit Symbols(const std::string &sql)
  {
    // In a row, field 0 is the symbol's own page, field 1 the page of its scope and field 2 its
    // name. A member therefore belongs to a scope when its field 1 equals the scope's field 0.
    for (const std::vector<std::string> &fields : sqlValueRows(sql))
    {
      pages.emplace(fields[2], fields[0]);
      members.emplace(fields[2], fields[1]);
    }
  }
  /** The page of the scope called \a name, empty when there is none. */
  std::string pageOf(const std::string &name) const
  {
    // Entries with a colon are passed over, so the result can serve as a file name below html/.
    // The set is sorted, so among several pages for one name the first in order is returned.
    for (const auto &p : pages)
      if (p.first == name && p.second.find(':') == std::string::npos) return p.second;
    return "";
  }
  // Looks at the name alone: unlike pageOf it also accepts an entry with a colon, so it finds
  // members as well as scopes.
  bool has(const std::string &name) const
  {
    for (const auto &p : pages)
      if (p.first == name) return true;
    return false;
  }
  bool inScope(const std::string &name, const std::string &scope) const
  {
    std::string page = pageOf(scope);
    // An unknown scope has to fail here, since its empty page could otherwise match a symbol whose
    // scope field is empty.
    return !page.empty() && members.count({name, page}) > 0;
  }
};

// The fixture defines its members in a namespace, in a class written with the bare word class, in
// a TclOO class and at the top level. The last procedure has its comment after the body, on the
// same line.
const char *const g_fixture =
    "## Geometry helpers.\n"
    "namespace eval geo {\n"
    "  ## The area of a rectangle.\n"
    "  # @param w the width\n"
    "  # @param h the height\n"
    "  proc area {w {h 1}} {\n"
    "    return [expr {$w * $h}]\n"
    "  }\n"
    "}\n"
    "\n"
    "## A shape that can be drawn.\n"
    "class Shape {\n"
    "  ## Draws the shape.\n"
    "  method draw {canvas} {}\n"
    "  ## Its colour.\n"
    "  variable colour red\n"
    "  ## How many shapes there are.\n"
    "  common count 0\n"
    "}\n"
    "\n"
    "## A point of the plane.\n"
    "oo::class create Point {\n"
    "  ## Moves the point.\n"
    "  method move {dx dy} {}\n"
    "}\n"
    "\n"
    "proc helper {} {} ;#< A small helper.\n"
    "set done 1\n";

TEST(TclSource, FixtureMembersLandInTheirScopes)
{
  TempDir dir;
  dir.write("shapes.tcl", g_fixture);
  // TCL_SUBST makes the bare word class stand for itcl::class, without which Shape is not
  // recognized; the end of the test checks that.
  dir.write("Revororu", "INPUT = shapes.tcl\nGENERATE_LATEX = NO\nEXTRACT_ALL = YES\n"
                        "TCL_SUBST = class=itcl::class\n");
  RunResult r = runQuorvex(dir, "-m Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  // Leaving out the first letter matches both "Warning" and "warning".
  EXPECT_FALSE(contains(r.err, "arning")) << r.err;
  EXPECT_TRUE(contains(r.out, "shapes.tcl...")) << r.out;

  Symbols s(TempDir::read(dir / "symbols.sql"));
  for (const char *scope : {"geo", "Shape", "Point"})
    EXPECT_FALSE(s.pageOf(scope).empty()) << scope;
  const struct
  {
    const char *name, *scope;
  } members[] = {{"area", "geo"},      {"draw", "Shape"}, {"colour", "Shape"},
                 {"count", "Shape"},   {"move", "Point"}};
  for (const auto &m : members)
    EXPECT_TRUE(s.inScope(m.name, m.scope)) << m.name << " in " << m.scope;
  EXPECT_TRUE(s.has("helper"));
  // the class variables are not members of a namespace of the class's name
  EXPECT_FALSE(s.has("Shape::colour"));
  // The set keeps equal pairs once, so a count of 2 would mean two different entries under the
  // name Shape, such as a namespace beside the class.
  EXPECT_EQ(std::count_if(s.pages.begin(), s.pages.end(),
                          [](const auto &p) { return p.first == "Shape"; }),
            1);

  // the pages of a second run show the documentation and are valid
  RunResult pages = runQuorvex(dir, "Revororu");
  ASSERT_EQ(pages.status, 0) << pages.err;
  // The page names come from the dump of the first run and hold for the second, as input and
  // settings are the same.
  std::string geo = TempDir::read(dir / ("html/" + s.pageOf("geo")));
  for (const char *text : {"Geometry helpers.", "The area of a rectangle.", "the width"})
    EXPECT_TRUE(contains(geo, text)) << text;
  std::string shape = TempDir::read(dir / ("html/" + s.pageOf("Shape")));
  for (const char *text : {"A shape that can be drawn.", "Draws the shape.", "Its colour.",
                           "How many shapes there are."})
    EXPECT_TRUE(contains(shape, text)) << text;
  // helper lies in no namespace or class, so its documentation is looked for on the page of the
  // file.
  EXPECT_TRUE(contains(TempDir::read(dir / ("html/" + s.pageOf("shapes.tcl"))),
                       "A small helper."));
  EXPECT_EQ(xhtmlComplaints(dir / "html"), "");
  EXPECT_EQ(linkComplaints(dir / "html"), "");

  // without the substitution "class" is an ordinary command
  dir.write("Revororu", "INPUT = shapes.tcl\nGENERATE_LATEX = NO\n");
  // Only the class that depended on the substitution disappears: Point is created with oo::class
  // and stays with its method.
  RunResult plain = runQuorvex(dir, "-m Revororu");
  ASSERT_EQ(plain.status, 0) << plain.err;
  Symbols p(TempDir::read(dir / "symbols.sql"));
  EXPECT_FALSE(p.has("Shape"));
  EXPECT_TRUE(p.inScope("move", "Point"));
}

TEST(TclSource, SourcePagesHighlightAndLinkCalls)
{
  TempDir dir;
  dir.write("shapes.tcl", g_fixture);
  // The two calls differ in form: geo::area is qualified by its namespace and stands in a set
  // command, while helper is a bare global name inside return. Both are nested in brackets.
  dir.write("calls.tcl", "## Uses the area.\n"
                         "proc useArea {n} {\n"
                         "  # count down\n"
                         "  while {$n > 0} {\n"
                         "    set a [geo::area 2 3]\n"
                         "    incr n -1\n"
                         "  }\n"
                         "  return [helper]\n"
                         "}\n");
  dir.write("Revororu", "INPUT = shapes.tcl calls.tcl\nGENERATE_LATEX = NO\nEXTRACT_ALL = YES\n"
                        "SOURCE_BROWSER = YES\nTCL_SUBST = class=itcl::class\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(contains(r.err, "arning")) << r.err;
  std::string page = TempDir::read(dir / "html/calls_8tcl_source.html");
  // Every later check on this page would fail on an empty text, so the test stops here with the
  // one cause.
  ASSERT_FALSE(page.empty());
  // the calls link to the documentation of the procedures
  EXPECT_TRUE(contains(page, "href=\"namespacegeo.html#")) << page;
  // The whole qualified name is the text of the link, not just its last part.
  EXPECT_TRUE(contains(page, ">geo::area</a>")) << page;
  EXPECT_TRUE(contains(page, ">helper</a>")) << page;
  // command names in the keyword class, comments in the comment class
  for (const char *kw : {"proc", "while", "set", "incr", "return"})
    EXPECT_TRUE(contains(page, std::string("<span class=\"keyword\">") + kw + "</span>")) << kw;
  EXPECT_TRUE(contains(page, "<span class=\"comment\">## Uses the area.</span>")) << page;
  EXPECT_TRUE(contains(page, "<span class=\"comment\"># count down</span>")) << page;
  EXPECT_TRUE(contains(TempDir::read(dir / "html/shapes_8tcl_source.html"),
                       "<span class=\"keyword\">namespace</span>"));
  EXPECT_EQ(xhtmlComplaints(dir / "html"), "");
  EXPECT_EQ(linkComplaints(dir / "html"), "");
}

TEST(TclSource, NamesAndArgumentsAsWritten)
{
  TempDir dir;
  // The procedures of n are defined both inside namespace eval and from outside by their full
  // names. find has a parameter list without braces, and trim* a character that is not usual in
  // names.
  dir.write("n.tcl", "namespace eval ::n {\n"
                     "  ## Queues a procedure.\n"
                     "  proc QueueProc {name {cmd \"\"} args} {}\n"
                     "  ## Trims.\n"
                     "  proc trim* {s} {}\n"
                     "}\n"
                     "## Stores attributes.\n"
                     "proc ::n::GenAttributeStorage {name node} {}\n"
                     "if {$tcl_platform(platform) eq \"windows\"} {\n"
                     "  ## Finds a program.\n"
                     "  proc ::n::find name {}\n"
                     "} else {\n"
                     "  ## Finds a program.\n"
                     "  proc ::n::find name {}\n"
                     "}\n"
                     "namespace eval ::n::$name {\n  proc inVar {} {}\n}\n"
                     "namespace eval n[list x] {\n  proc inCmd {} {}\n}\n");
  // Three kinds of output are switched on, so the same names and argument lists can be compared in
  // HTML, DocBook and the tag file.
  dir.write("Revororu", "INPUT = n.tcl\nEXTRACT_ALL = YES\nGENERATE_LATEX = NO\n"
                        "GENERATE_DOCBOOK = YES\nGENERATE_TAGFILE = n.tag\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  // a procedure defined in both branches is no undeclared symbol
  EXPECT_FALSE(contains(r.err, "arning")) << r.err;

  std::string page = TempDir::read(dir / "html/namespacen.html");
  std::string book = TempDir::read(dir / "docbook/namespacen.xml");
  std::string tag = TempDir::read(dir / "n.tag");
  const struct
  {
    // args is the short form of the summaries and the tag file, detail the form of the detailed
    // heading. The parameter {cmd ""} thus appears as ?cmd? in the first and as {cmd {}} in the
    // second.
    const char *name, *args, *detail;
  } cases[] = {{"QueueProc", "name ?cmd? args", "name {cmd {}} args"},
               {"trim*", "s", "s"},
               {"GenAttributeStorage", "name node", "name node"},
               {"find", "name", "name"}};
  for (const auto &c : cases)
  {
    // the detailed heading gives each default with its parameter, as the proc declares it
    std::string name = c.name, args = c.args, detail = c.detail;
    EXPECT_TRUE(contains(page, ">" + name + "</a> " + args + "</td>")) << name << " summary";
    EXPECT_TRUE(contains(page, "<td class=\"memname\">n::" + name + "</td>")) << name;
    EXPECT_TRUE(contains(page, "<td class=\"paramname\">" + detail + "&#160;</td>")) << name;
    EXPECT_TRUE(contains(book, ">" + name + "</link> " + args + "</para>")) << name;
    size_t at = tag.find("<name>" + name + "</name>");
    ASSERT_NE(at, std::string::npos) << name;
    // The number 19 is the length of <arglist> and </arglist> together, 9 + 10. For trim*, whose
    // list is "s", 20 characters are compared, so an extra character before the closing tag fails.
    EXPECT_EQ(
        tag.compare(tag.find("<arglist>", at), args.size() + 19, "<arglist>" + args + "</arglist>"),
        0)
        << name << "\n"
        << tag;
  }
  // namespaces named at run time are not documented; what they define is read as in the
  // enclosing namespace, here the global one
  EXPECT_FALSE(contains(tag, "$")) << tag;
  // A dollar sign or a bracket would show that a name had been taken over without its value being
  // known.
  EXPECT_FALSE(contains(tag, "[")) << tag;
  // Exactly one entry is wanted: the procedure is neither dropped with its namespace nor entered
  // twice.
  EXPECT_EQ(countOf(tag, "<name>inVar</name>"), 1) << tag;
  EXPECT_EQ(countOf(tag, "<name>inCmd</name>"), 1) << tag;
  EXPECT_EQ(xhtmlComplaints(dir / "html"), "");
  EXPECT_EQ(docbookComplaints(dir / "docbook"), "");
}

TEST(TclSource, MembersNamedLikeMarkupGetLetterTabs)
{
  // procedures, methods and classes may be named < or &: their letters head index sections,
  // and enough others make every index show letter tabs (the namespace's on pages per letter)
  std::string src = "## Helpers.\nnamespace eval ::m {\n  ## Less.\n  proc < {a b} {}\n"
                    "  ## Both.\n  proc & {a b} {}\n";
  // With < and & the namespace holds 203 procedures, against 33 methods in K and 33 global
  // procedures. The larger number is expected to give a page per letter, such as
  // namespacemembers_0x3c.html, the smaller ones anchors within a single page.
  for (int i = 0; i < 201; i++)
    src += "  ## P.\n  proc p" + std::to_string(i) + " {} {}\n";
  src += "}\n## A class.\noo::class create K {\n  ## Less.\n  method < {a} {}\n"
         "  ## Both.\n  method & {a} {}\n";
  // These methods all start with m, so < and & keep letter sections of their own.
  for (int i = 0; i < 31; i++)
    src += "  ## M.\n  method m" + std::to_string(i) + " {} {}\n";
  src += "}\n## Less.\noo::class create < {}\n## Both.\noo::class create & {}\n"
         "## Less.\nproc ::< {a} {}\n## Both.\nproc ::& {a} {}\n";
  for (int i = 0; i < 31; i++)
    src += "## G.\nproc ::g" + std::to_string(i) + " {} {}\n";
  TempDir dir;
  dir.write("m.tcl", src);
  dir.write("Revororu", "INPUT = m.tcl\nEXTRACT_ALL = YES\nGENERATE_LATEX = NO\n"
                        "GENERATE_TREEVIEW = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;

  // Ids and file names hold the character code in hexadecimal, 0x3c for < and 0x26 for &, since
  // the characters themselves would be markup there. The visible text has them as entities.
  const struct
  {
    const char *page, *text;
  } cases[] = {
      {"functions.html", "<a href=\"#index_0x3c\"><span>&lt;</span>"},
      {"functions.html", "id=\"index_0x3c\"></a>- &lt; -</h3>"},
      {"globals.html", "<a href=\"#index_0x26\"><span>&amp;</span>"},
      {"namespacemembers.html",
       "<a href=\"namespacemembers_0x3c.html#index_0x3c\"><span>&lt;</span>"},
      {"namespacemembers_0x3c.html", "id=\"index_0x3c\"></a>- &lt; -</h3>"},
      {"classes.html", "<a class=\"qindex\" href=\"#letter_0x26\">&amp;</a>"},
      {"classes.html", "<div class=\"ah\">&#160;&#160;&lt;&#160;&#160;</div>"},
  };
  for (const auto &c : cases)
    EXPECT_TRUE(contains(TempDir::read(dir / ("html/" + std::string(c.page))), c.text))
        << c.page << ": " << c.text;
  // the tree shows the letter as text, which its script does not read as markup
  EXPECT_TRUE(contains(TempDir::read(dir / "html/namespacemembers_dup.js"),
                       "[ \"<\", \"namespacemembers_0x3c.html\", null ]"));
  EXPECT_EQ(xhtmlComplaints(dir / "html"), "");
  EXPECT_EQ(linkComplaints(dir / "html"), "");
}

TEST(TclSource, DebianTclAndTkLibraries)
{
  // The input is whatever version of the libraries the system has installed, so the test checks
  // well-known names and the absence of complaints, not counts.
  std::string tclLib = packageDir("libtcl8.6", "tcltk/tcl8.6");
  std::string tkLib = packageDir("libtk8.6", "tcltk/tk8.6");
  if (tclLib.empty() || tkLib.empty())
    GTEST_SKIP() << "libtcl8.6 and libtk8.6 are not installed (scripts/deps.sh)";
  TempDir dir;
  dir.write("Revororu", "INPUT = " + tclLib + " " + tkLib +
                            "\nRECURSIVE = YES\nFILE_PATTERNS = *.tcl\nEXTRACT_ALL = YES\n"
                            "GENERATE_LATEX = NO\nQUIET = YES\n");
  RunResult r = runQuorvex(dir, "-m Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  // conditions such as "{ ($x == {}) }" and procedures defined in two branches are read
  // without complaint
  EXPECT_FALSE(contains(r.err, "expected word separator")) << r.err;
  EXPECT_FALSE(contains(r.err, "was not declared or defined")) << r.err;
  Symbols s(TempDir::read(dir / "symbols.sql"));
  // nothing is named after a variable or a command ("proc $procName", "namespace eval $ns")
  for (const auto &p : s.pages)
    EXPECT_EQ(p.first.find_first_of("$["), std::string::npos) << p.first;
  // These two are procedures that Tcl's own library defines at the top level, so has is enough and
  // no scope is asked for.
  EXPECT_TRUE(s.has("auto_execok"));
  EXPECT_TRUE(s.has("parray"));
  EXPECT_FALSE(s.pageOf("tcl").empty());
  // The procedures behind Tcl's history command are defined by qualified names, so finding them in
  // scope shows that they were filed under the namespace tcl.
  for (const char *name : {"HistAdd", "HistKeep", "HistIndex", "HistEvent", "HistChange"})
    EXPECT_TRUE(s.inScope(name, "tcl")) << name;
  EXPECT_FALSE(s.pageOf("tk").empty());
}

} // namespace
