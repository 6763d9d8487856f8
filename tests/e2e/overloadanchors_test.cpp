// Members that one page documents side by side (overloads, a body with its declaration, two
// initializers, one name declared twice) each get an anchor of their own, so every link
// reaches its own member: in the pages, the tag file and the DocBook files.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "e2e/pagecheck.h"
#include "e2eutil.h"

namespace
{

// Settings shared by the VHDL rows of the first test. They are pasted into the configuration in
// front of further lines, hence the newline at the end.
const char kVhdlOptions[] = "OPTIMIZE_OUTPUT_VHDL = YES\nEXTRACT_ALL = YES\n";

/** The xml:id of every member section of a DocBook file, in order. */
std::vector<std::string> sectionIds(const std::string &docbook)
{
  // Repeated ids are kept on purpose: the caller compares the length of this list with that of a
  // set built from it.
  std::vector<std::string> ids;
  // The pattern wants xml:id as the first attribute of the section. The group captures the id
  // without its quotes.
  static const std::regex section("<section xml:id=\"([^\"]+)\"");
  for (auto it = std::sregex_iterator(docbook.begin(), docbook.end(), section);
       it != std::sregex_iterator(); ++it)
    ids.push_back((*it)[1].str());
  return ids;
}

/** Every xml:id that occurs twice among the DocBook files below \a dir. */
std::string repeatedDocBookIds(const TempDir &dir)
{
  // One line is added for each occurrence after the first, so ids x, y, x, x report x twice. An
  // empty report means that no id is repeated.
  std::string report;
  // The set lives outside the file loop, so an id used once in each of two files is reported as
  // well as one used twice in the same file.
  std::set<std::string> seen;
  // This matches the id of whatever element carries one, not just of sections as in sectionIds.
  static const std::regex id("xml:id=\"([^\"]+)\"");
  // Only files directly in docbook are read. A missing directory makes the iterator throw, which
  // gtest reports as a failure.
  for (const auto &e : std::filesystem::directory_iterator(dir / "docbook"))
  {
    // The text needs a name of its own because the regex iterators point into it while they run.
    std::string text = TempDir::read(e.path());
    for (auto it = std::sregex_iterator(text.begin(), text.end(), id); it != std::sregex_iterator();
         ++it)
      if (!seen.insert((*it)[1].str()).second) report += (*it)[1].str() + "\n";
  }
  return report;
}

// One small project and what the DocBook file of its interesting page must hold.
struct Row
{
  const char *what;
  std::vector<std::pair<std::string, std::string>> files; // name and text
  std::string options;                                    // besides INPUT and the outputs
  const char *docbook;                                    // the DocBook file of the page
  // This can be lower than the number of texts: a subprogram declared and defined in one package
  // body gives one section that carries both descriptions.
  size_t sections;                                        // the member sections it holds
  std::vector<std::string> texts;                         // documentation it holds
};

} // namespace

// Runs each row as a project of its own, then checks three things: the section count and texts of
// the chosen page, ids that differ within that page, and ids and tag anchors that do not repeat
// across the whole output.
TEST(OverloadAnchors, EveryMemberOfAPageHasAnAnchorOfItsOwn)
{
  // Two rows use the same package and body but look at different pages, classp.xml and
  // class__p.xml, since the declaration and the definition are each documented on their own side.
  const std::vector<Row> rows = {
      {"VHDL overloads differing in a parameter type",
       {{"p.vhd",
         "--! The package.\npackage p is\n"
         "  --! Adds two integers.\n  function f (a : integer) return integer;\n"
         "  --! Adds an integer and a natural.\n  function f (a : natural) return integer;\n"
         "end package p;\n"}},
       kVhdlOptions,
       "classp.xml",
       2,
       {"Adds two integers.", "Adds an integer and a natural."}},
      {"VHDL overloads differing in a parameter mode only",
       {{"p.vhd", "--! The package.\npackage p is\n"
                  "  --! Reads it.\n  procedure q (signal a : in integer);\n"
                  "  --! Drives it.\n  procedure q (signal a : out integer);\n"
                  "end package p;\n"}},
       kVhdlOptions,
       "classp.xml",
       2,
       {"Reads it.", "Drives it."}},
      {"VHDL procedure overloads",
       {{"p.vhd", "--! The package.\npackage p is\n"
                  "  --! Writes a bit.\n  procedure w (variable l : inout line; b : bit);\n"
                  "  --! Writes a character.\n"
                  "  procedure w (variable l : inout line; b : character);\n"
                  "end package p;\n"}},
       kVhdlOptions,
       "classp.xml",
       2,
       {"Writes a bit.", "Writes a character."}},
      {"VHDL operator overloads",
       {{"p.vhd", "--! The package.\npackage p is\n"
                  "  --! Sum of two.\n"
                  "  function \"+\" (l : unsigned; r : unsigned) return unsigned;\n"
                  "  --! Sum with a natural.\n"
                  "  function \"+\" (l : unsigned; r : natural) return unsigned;\n"
                  "end package p;\n"}},
       kVhdlOptions,
       "classp.xml",
       2,
       {"Sum of two.", "Sum with a natural."}},
      {"a single VHDL subprogram",
       {{"p.vhd", "--! The package.\npackage p is\n"
                  "  --! Alone.\n  function one (a : integer) return integer;\n"
                  "end package p;\n"}},
       kVhdlOptions,
       "classp.xml",
       1,
       {"Alone."}},
      {"a VHDL subprogram declared and then defined in one package body",
       {{"p.vhd", "--! The package.\npackage p is\nend package p;\n"
                  "--! The body.\npackage body p is\n"
                  "  --! Declared here.\n  function g (x : integer) return integer;\n"
                  "  --! Defined here.\n  function g (x : integer) return integer is\n"
                  "  begin\n    return x;\n  end function g;\n"
                  "end package body p;\n"}},
       kVhdlOptions,
       "class__p.xml",
       1,
       {"Declared here.", "Defined here."}},
      // a declaration in the package and its body in the package body: one on each page
      {"a VHDL subprogram declared in its package",
       {{"p.vhd", "--! The package.\npackage p is\n"
                  "  --! In the package.\n  function g (x : integer) return integer;\n"
                  "end package p;\n"
                  "--! The body.\npackage body p is\n"
                  "  --! In the body.\n  function g (x : integer) return integer is\n"
                  "  begin\n    return x;\n  end function g;\n"
                  "end package body p;\n"}},
       kVhdlOptions,
       "classp.xml",
       1,
       {"In the package."}},
      {"a VHDL subprogram defined in its package body",
       {{"p.vhd", "--! The package.\npackage p is\n"
                  "  --! In the package.\n  function g (x : integer) return integer;\n"
                  "end package p;\n"
                  "--! The body.\npackage body p is\n"
                  "  --! In the body.\n  function g (x : integer) return integer is\n"
                  "  begin\n    return x;\n  end function g;\n"
                  "end package body p;\n"}},
       kVhdlOptions,
       "class__p.xml",
       1,
       {"In the body."}},
      {"two Java static initializers of one class",
       {{"S.java", "package q;\n/** A class. */\npublic class S {\n"
                   "  private static final int[] t = new int[2];\n"
                   "  static { t[0] = 1; }\n  static { t[1] = 2; }\n}\n"}},
       "EXTRACT_ALL = YES\n",
       "classq_1_1S.xml",
       3, // the two initializers and the variable they set
       {}},
      {"one C macro defined in two headers of one group",
       {{"a.h", "/** \\file */\n/** \\defgroup g The group\n *  @{ */\n"
                "/** From a. */\n#define M 1\n/** @} */\n"},
        {"b.h", "/** \\file */\n/** \\addtogroup g\n *  @{ */\n"
                "/** From b. */\n#define M 2\n/** @} */\n"}},
       "",
       "group__g.xml",
       2,
       {"From a.", "From b."}},
      {"one namespace variable declared in two headers",
       {{"a.h", "/** \\file */\nnamespace n {\n/** From a. */\nstatic int v = 1;\n}\n"},
        {"b.h", "/** \\file */\nnamespace n {\n/** From b. */\nstatic int v = 2;\n}\n"}},
       "EXTRACT_STATIC = YES\n",
       "namespacen.xml",
       2,
       {"From a.", "From b."}},
  };
  for (const Row &row : rows)
  {
    SCOPED_TRACE(row.what);
    TempDir dir;
    // Each name is added with a space before it, so a.h and b.h give the line "INPUT = a.h b.h".
    std::string input;
    for (const auto &f : row.files)
    {
      dir.write(f.first, f.second);
      input += " " + f.first;
    }
    // Row options stand between INPUT and the fixed settings; an empty string adds nothing there.
    dir.write("Revororu", "INPUT =" + input + "\n" + row.options +
                              "GENERATE_TAGFILE = t.tag\nGENERATE_DOCBOOK = YES\n"
                              "GENERATE_LATEX = NO\nQUIET = YES\n");
    RunResult r = runQuorvex(dir, "Revororu");
    // A failed run leaves the test at once, as the files read below may not exist; the remaining
    // rows are then not tried.
    ASSERT_EQ(r.status, 0) << r.err;
    std::string docbook = TempDir::read(dir / ("docbook/" + std::string(row.docbook)));
    std::vector<std::string> ids = sectionIds(docbook);
    // The exact count catches a member that is missing as well as two members merged or one
    // written twice.
    EXPECT_EQ(ids.size(), row.sections) << docbook;
    // A set drops duplicates, so two sections that share an id give 1 against 2.
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size()) << docbook;
    for (const std::string &text : row.texts)
      EXPECT_TRUE(contains(docbook, text)) << text << "\n" << docbook;
    // Goes beyond the check above by covering all files in docbook, so the page of a package and
    // the page of its body may not share an id either.
    EXPECT_EQ(repeatedDocBookIds(dir), "");
    EXPECT_EQ(sharedTagAnchors(TempDir::read(dir / "t.tag")), "");
  }
}

namespace
{

/** The anchor of the detailed block of \a page that holds \a text: the last anchor element
 *  before it. Empty when the page has no such block. */
std::string blockAnchor(const std::string &page, const std::string &text)
{
  // The same brief also stands in the summary at the top of the page, so the search starts at the
  // first documentation heading. Without a heading, the position stays npos and the result is
  // empty.
  size_t details = page.find("Documentation</h2>");
  size_t at = details == std::string::npos ? details : page.find("<p>" + text, details);
  if (at == std::string::npos) return "";
  static const std::regex anchor("<a class=\"anchor\" id=\"([^\"]+)\"");
  // Cutting the page just before the text makes the last anchor found the nearest one above it.
  // With anchors a1 and a2 on two blocks, text in the second block yields a2. The copy is named
  // because the iterators point into it.
  std::string before = page.substr(0, at);
  std::string last;
  for (auto it = std::sregex_iterator(before.begin(), before.end(), anchor);
       it != std::sregex_iterator(); ++it)
    last = (*it)[1].str();
  return last;
}

/** The anchor that the summary row with the brief \a text links to. */
std::string rowAnchor(const std::string &page, const std::string &text)
{
  std::smatch m;
  // The row carries the anchor in its class, after "memdesc:". The brief is put into the pattern
  // with its special characters escaped, so "Waits for a bit." ends in a literal dot. Characters
  // outside the listed set, such as square brackets, are not escaped and should be kept out of
  // briefs.
  std::regex row("<tr class=\"memdesc:([^\"]+)\"><td class=\"mdescLeft\">&#160;</td>"
                 "<td class=\"mdescRight\">" +
                 std::regex_replace(text, std::regex("[.+*?()]"), "\\$&"));
  // The first matching row decides, and an empty string stands for no row.
  return std::regex_search(page, m, row) ? m[1].str() : "";
}

// One input file, its settings, the HTML page to read and the briefs to follow from summary to
// detailed block.
struct Project
{
  const char *file, *text, *options, *page;
  std::vector<std::string> briefs; // one per member, each a link of the summary
};

} // namespace

// Follows each brief the way a reader would: from the summary row to the anchor it names, then to
// the block that holds the same text. Each project also has its HTML, tag file and DocBook ids
// checked.
TEST(OverloadAnchors, EveryRowLinksToItsOwnDocumentation)
{
  // The VHDL project also documents a constant, which is not among the briefs because the tag file
  // count below takes in functions and procedures only. The constructors of the second project
  // differ only in their template parameters, not in their arguments.
  const std::vector<Project> projects = {
      {"p.vhd",
       "--! Arithmetic.\npackage p is\n"
       "  --! The width.\n  constant width : natural := 8;\n"
       "  --! Adds two integers.\n  function f (a : integer; b : integer) return integer;\n"
       "  --! Adds an integer and a natural.\n"
       "  function f (a : integer; b : natural) return integer;\n"
       "  --! Adds two naturals.\n  function f (a : natural; b : natural) return integer;\n"
       "  --! Waits for a bit.\n  procedure w (signal s : in bit);\n"
       "  --! Waits for a vector.\n  procedure w (signal s : in bit_vector);\n"
       "end package p;\n",
       "OPTIMIZE_OUTPUT_VHDL = YES\nEXTRACT_ALL = YES\n",
       "classp.html",
       {"Adds two integers.", "Adds an integer and a natural.", "Adds two naturals.",
        "Waits for a bit.", "Waits for a vector."}},
      {"arg.h",
       "/** An argument. */\nclass Arg {\n public:\n"
       "  /** From a three-argument parser. */\n"
       "  template <typename T, CanParse3ary<T> = 0>\n  Arg(T* ptr);\n"
       "  /** From a four-argument parser. */\n"
       "  template <typename T, CanParse4ary<T> = 0>\n  Arg(T* ptr);\n"
       "  /** From a parse function. */\n"
       "  template <typename T, CanParseFrom<T> = 0>\n  Arg(T* ptr);\n"
       "};\n",
       "JAVADOC_AUTOBRIEF = YES\n",
       "classArg.html",
       {"From a three-argument parser.", "From a four-argument parser.", "From a parse function."}},
  };
  for (const Project &p : projects)
  {
    SCOPED_TRACE(p.file);
    TempDir dir;
    dir.write(p.file, p.text);
    // The first piece is made a std::string because two character pointers cannot be joined with a
    // plus sign.
    dir.write("Revororu", std::string("INPUT = ") + p.file + "\n" + p.options +
                              "GENERATE_TAGFILE = t.tag\nGENERATE_DOCBOOK = YES\n"
                              "GENERATE_LATEX = NO\nQUIET = YES\n");
    RunResult r = runQuorvex(dir, "Revororu");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(xhtmlComplaints(dir / "html"), "");
    EXPECT_EQ(linkComplaints(dir / "html"), "");
    std::string page = TempDir::read(dir / ("html/" + std::string(p.page)));
    std::set<std::string> anchors;
    for (const std::string &brief : p.briefs)
    {
      std::string anchor = rowAnchor(page, brief);
      // Needed before the comparison below: if both lookups failed, two empty strings would
      // compare equal.
      EXPECT_NE(anchor, "") << brief;
      // The brief must stand in the block that its own row links to, not in that of another
      // overload.
      EXPECT_EQ(blockAnchor(page, brief), anchor) << brief;
      anchors.insert(anchor);
    }
    // Two overloads sharing one anchor would pass the comparison above, since row and block would
    // agree. The set shows it: five briefs with one shared anchor leave four entries.
    EXPECT_EQ(anchors.size(), p.briefs.size());
    std::string tag = TempDir::read(dir / "t.tag");
    // Both kinds are added up: the VHDL project has three functions and two procedures for its
    // five briefs, the class has three constructors and no procedure.
    EXPECT_EQ(countOf(tag, "<member kind=\"function\"") +
                  countOf(tag, "<member kind=\"procedure\""),
              (int)p.briefs.size())
        << tag;
    EXPECT_EQ(sharedTagAnchors(tag), "");
    EXPECT_EQ(repeatedDocBookIds(dir), "");
  }
}
