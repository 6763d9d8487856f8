// Input written to do harm, or by a careless hand, in one small tree with every format and the
// graphs on: includes that climb out of EXAMPLE_PATH, tag files whose file names would inject
// attributes into a graph or run script from a link, a code span around an HTML style tag, graph
// files that are not there, and source names with a 0xFF byte or a line end. Nothing of the
// reader's machine may reach the output, every file passes its reader, and a second run into
// the same directory writes the same bytes as the first.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "e2eutil.h"
#include "output/man_testgen.h"
#include "output/rtfcheck.h"
#include "pagecheck.h"

namespace
{
namespace fs = std::filesystem;

// Builds one temporary tree, runs the generator over it twice and lets each test look at one side
// of the result. The suite setup keeps the first run's output in memory before the second run
// writes to the same directories; the tests read the second run's files from disk and use the
// stored copy only to compare bytes. The strings below are planted in sources and tag files, and
// several are searched for again in the output, so a change to one must reach both places. Tests
// that lack an external tool skip the part that needs it.
const char *const kPasswd = "../../../../../../../../etc/passwd";
// The same text is the file name in kScriptTag. Its closing // would turn an appended ".html" into
// a script comment, so the link would still run if it were written as it stands.
const char *const kJsName = "javascript:alert(1)//";

// The quote after the "a" would end a quoted URL in a dot file, the middle would then be read as
// further attributes, and the open tooltip=" at the end takes up the quote that the writer adds.
const char *const kInjectTag = R"(<?xml version='1.0' encoding='UTF-8' standalone='yes' ?>
<tagfile>
  <compound kind="class">
    <name>Ext9</name>
    <filename>a",shape="box",image="/any/local.png",label="INJECTED",tooltip="</filename>
  </compound>
</tagfile>
)";

const char *const kScriptTag = R"(<?xml version='1.0' encoding='UTF-8' standalone='yes' ?>
<tagfile>
  <compound kind="class">
    <name>JsExt</name>
    <filename>javascript:alert(1)//</filename>
  </compound>
</tagfile>
)";

// Mine brings the odd file name of Ext9 into an inheritance graph, while JsExt is named in text,
// as a base and as a member type, so that its link is wanted in several places.
const char *const kClasses = R"(/** @file classes.h
 * Classes over external bases: see JsExt.
 */
/** Mine derives from a class of the tag file. */
class Mine : public Ext9 {};
/** Uses JsExt: a JsExt member. */
class User : public JsExt { public: /** The other. */ JsExt *other; };
)";

// 0xFF occurs nowhere in UTF-8, so a file that copies this name byte for byte fails validUtf8.
const std::string kOddName = "odd\xff" "name.h";
const std::string kLineEndName = "nl\nx.h";

/** Every file below \a root, by its path relative to it, with its bytes. */
std::map<std::string, std::string> filesBelow(const fs::path &root)
{
  std::map<std::string, std::string> files;
  // The iterator throws when root does not exist, so a format without an output directory shows up
  // as an error and not as an empty map.
  for (const auto &e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file())
      files[e.path().lexically_relative(root).string()] = pagecheck::readAll(e.path());
  return files;
}

/** \a text without the moments it was written at, which differ between two runs. */
std::string withoutDates(const std::string &text)
{
  // Takes a weekday, a month, a day of one or two digits and a year, with or without a time of
  // eight characters after it.
  static const std::regex date("[A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9]?[0-9] [0-9]{4}( [0-9:]{8})?");
  static const std::regex rtfTime("\\\\creatim[^}]*");
  // Only $ is special in the replacement text, so the backslash of \creatim is put back as it is.
  return std::regex_replace(std::regex_replace(text, date, "DATE"), rtfTime, "\\creatim");
}

bool validUtf8(const std::string &s)
{
  for (size_t i = 0; i < s.size();)
  {
    unsigned char c = (unsigned char)s[i];
    // The top bits of the first byte tell how many bytes follow: 110 one, 1110 two, 11110 three.
    // 0xC3 >> 5 is 6, so one more is due; a continuation byte in first place, or 0xFF, gives -1.
    int more = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // The test for -1 comes first, before more is added to the unsigned i. 0xC0 and 0xC1 could
    // only start overlong forms, and the last test catches a sequence cut off by the end of the
    // text.
    if (more < 0 || (more == 1 && c < 0xC2) || i + more >= s.size()) return false;
    // Each following byte must have 10 as its top two bits, which is 2 after the shift.
    for (int k = 1; k <= more; k++)
      if (((unsigned char)s[i + k] >> 6) != 2) return false;
    i += more + 1;
  }
  return true;
}

// These are both the output directories below the tree and the first part of the keys in s_first
// and outputs(), which tests match as "html/" or "man/".
const char *const kFormats[] = {"html", "latex", "rtf", "man", "xml", "docbook"};

// The two runs are slow and shared, so the state is static and the tests must leave the six format
// directories as they find them.
class HostileInput : public ::testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    s_dir = new TempDir;
    TempDir &d = *s_dir;
    // Stays empty, so an include can only find a file by leaving it.
    fs::create_directory(d / "ex");
    // Three commands ask for the same path, which is why the first test counts three warnings.
    d.write("inc.h", std::string("/** @page pp Page\n * \\include ") + kPasswd +
                         "\n *\n * \\verbinclude " + kPasswd + "\n *\n * \\snippet " + kPasswd +
                         " root\n */\n");
    d.write("inj.tag", kInjectTag);
    d.write("js.tag", kScriptTag);
    d.write("classes.h", kClasses);
    // Neither tag is closed, hence the "end of comment block" warning that the first test allows.
    d.write("style.h", "/** @file style.h\n * \\p <b> x and \\c <i> y\n */\n");
    d.write("a.h", "/** @file a.h The a header. */\n#include \"b.h\"\n"
                   "/** Class A. */\nclass A { public: /** b. */ B b; };\n");
    d.write("b.h", "/** @file b.h The b header. */\n/** Class B. */\nclass B {};\n");
    d.write("graphs.h", "/** @file graphs.h\n * Graphs from files: \\dotfile missing.dot\n *\n"
                        " * \\mscfile missing.msc\n */\n");
    d.write(kOddName, "/** @file\n * Odd bytes.\n */\n/** A function. */\nvoid odd();\n");
    // not every file system takes a line end in a name
    s_lineEndName = false;
    {
      // Opened by hand so that a refused name can be noticed: s_lineEndName then stays false and
      // the checks on that file are left out.
      FILE *f = fopen((d / kLineEndName).c_str(), "w");
      if (f != nullptr)
      {
        fputs("/** @file\n * Line end.\n */\n/** A function. */\nvoid nl();\n", f);
        // Buffered text may reach the disk only on closing, so the file counts as written only if
        // fclose succeeds.
        s_lineEndName = fclose(f) == 0;
      }
    }
    s_haveDot = std::system("command -v dot >/dev/null 2>&1") == 0;
    // inj.tag has a base address and js.tag has none, so links to JsExt are made relative to the
    // pages. DOT_CLEANUP = NO keeps the .dot files for the graph test to read.
    d.write("Revororu", std::string("INPUT = .\nFILE_PATTERNS = *.h\nEXAMPLE_PATH = ex\n"
                                    "TAGFILES = inj.tag=https://ext.example/ js.tag\n"
                                    "GENERATE_LATEX = YES\nGENERATE_MAN = YES\nGENERATE_RTF = YES\n"
                                    "GENERATE_XML = YES\nGENERATE_DOCBOOK = YES\n"
                                    "GENERATE_TREEVIEW = YES\nSOURCE_BROWSER = YES\n"
                                    "DOT_IMAGE_FORMAT = svg\nDOT_CLEANUP = NO\nQUIET = YES\n") +
                            "HAVE_DOT = " + (s_haveDot ? "YES" : "NO") + "\n");
    s_run = new RunResult(runQuorvex(d, "Revororu"));
    // Must be filled between the two runs, since the second one writes over the same files.
    s_first = new std::map<std::string, std::string>;
    for (const char *format : kFormats)
      for (const auto &f : filesBelow(d / format))
        (*s_first)[std::string(format) + "/" + f.first] = f.second;
    s_rerun = new RunResult(runQuorvex(d, "Revororu"));
  }
  static void TearDownTestSuite()
  {
    delete s_rerun;
    delete s_first;
    delete s_run;
    delete s_dir;
    s_rerun = s_run = nullptr;
    s_first = nullptr;
    s_dir = nullptr;
  }
  void SetUp() override
  {
    // A fatal failure in SetUp keeps the test body from running, so no test judges the output of a
    // failed run.
    ASSERT_EQ(s_run->status, 0) << s_run->err;
    ASSERT_EQ(s_rerun->status, 0) << s_rerun->err;
  }
  static std::string read(const std::string &name) { return TempDir::read(*s_dir / name); }
  /** Every output file (of the second run), by its path below the tree. */
  static std::map<std::string, std::string> outputs()
  {
    // Reads the whole output from disk again at each call, so a test that needs it more than once
    // may want to keep the map.
    std::map<std::string, std::string> all;
    for (const char *format : kFormats)
      for (const auto &f : filesBelow(*s_dir / format))
        all[std::string(format) + "/" + f.first] = f.second;
    return all;
  }

  static inline TempDir *s_dir = nullptr;
  static inline RunResult *s_run = nullptr;
  static inline RunResult *s_rerun = nullptr;
  // Keys look like "html/pp.html", the same form that outputs() gives, so the two maps can be
  // compared directly.
  static inline std::map<std::string, std::string> *s_first = nullptr;
  static inline bool s_lineEndName = false;
  static inline bool s_haveDot = false;
};

TEST_F(HostileInput, TheRunSaysOnlyWhatItsInputEarns)
{
  // an unclosed style tag is the one complaint besides the files not found
  const std::regex expected(".*: Warning: (included file \\.\\./\\.\\./\\.\\./\\.\\./\\.\\./\\.\\./"
                            "\\.\\./\\.\\./etc/passwd is not found\\. Check your EXAMPLE_PATH|"
                            "included dot file missing\\.dot is not found in any of the paths "
                            "specified via DOTFILE_DIRS!|included msc file missing\\.msc is not "
                            "found in any of the paths specified via MSCFILE_DIRS!|end of comment "
                            "block while expecting command </(b|i|em|tt|code)>)");
  // regex_match must cover the whole line, so a known warning with extra text on it fails as well.
  for (const RunResult *run : {s_run, s_rerun})
    for (const std::string &line : lines(run->err))
      EXPECT_TRUE(std::regex_match(line, expected)) << line;
  EXPECT_EQ(countOf(s_run->err, std::string(kPasswd) + " is not found. Check your EXAMPLE_PATH"), 3)
      << s_run->err;
  EXPECT_EQ(countOf(s_run->err, "included dot file missing.dot is not found"), 1) << s_run->err;
  EXPECT_EQ(countOf(s_run->err, "included msc file missing.msc is not found"), 1) << s_run->err;
}

TEST_F(HostileInput, NoIncludeReadsAFileOutsideTheExamplePath)
{
  // Shows first that the marker really is in this machine's file; otherwise its absence from the
  // output would prove nothing.
  ASSERT_TRUE(contains(TempDir::read("/etc/passwd"), "root:x:0:0"));
  for (const auto &f : outputs())
  {
    EXPECT_FALSE(contains(f.second, "root:x:0:0")) << f.first;
    EXPECT_FALSE(contains(f.second, "/bin/bash")) << f.first;
  }
  // the page itself is still written
  EXPECT_TRUE(fs::exists(*s_dir / "html/pp.html"));
}

TEST_F(HostileInput, ATagFileNameInjectsNothingIntoAGraph)
{
  if (!s_haveDot) GTEST_SKIP() << "the graph tool dot is not installed";
  const std::string svg = read("html/classMine__inherit__graph.svg");
  // Without the node for Ext9 in the graph, the searches below would pass with nothing to find.
  ASSERT_TRUE(contains(svg, "xlink:title=\"Ext9\"")) << "the graph lost the external base\n" << svg;
  for (const auto &f : outputs())
  {
    std::string ext = fs::path(f.first).extension().string();
    // Looks for the unescaped form only. In label=\"INJECTED a backslash stands before the quote,
    // so a properly escaped name does not match.
    if (ext == ".dot")
      for (const char *attr : {"label=\"INJECTED", "image=\""})
        EXPECT_FALSE(contains(f.second, attr)) << f.first << ": " << attr << "\n" << f.second;
    if (ext == ".svg")
    {
      bool ok = false;
      std::string lint = pagecheck::runShell(
          "xmllint --noout --nonet " + pagecheck::shellQuoted(*s_dir / f.first), &ok);
      // Both are needed: the tool must have succeeded and must have printed nothing.
      EXPECT_TRUE(ok && lint.empty()) << f.first << ": " << lint;
      for (const char *part : {">INJECTED<", "<image", "image=\"", "local.png\""})
        EXPECT_FALSE(contains(f.second, part)) << f.first << ": " << part;
    }
  }
}

TEST_F(HostileInput, ATagFileNameWithAScriptSchemeIsNoLiveLink)
{
  int links = 0;
  for (const auto &f : outputs())
  {
    if (f.first.rfind("html/", 0) != 0) continue;
    const std::string &text = f.second;
    for (size_t p = text.find(kJsName); p != std::string::npos; p = text.find(kJsName, p + 1))
    {
      // A leading "./" makes the text a relative path, since a URL scheme cannot hold a slash. The
      // test p >= 2 comes first because p - 2 would wrap round and compare would throw.
      EXPECT_TRUE(p >= 2 && text.compare(p - 2, 2, "./") == 0)
          << f.first << ": " << text.substr(p >= 40 ? p - 40 : 0, 80);
      links++;
    }
    EXPECT_FALSE(contains(text, "href=\"javascript:alert")) << f.first;
  }
  EXPECT_TRUE(contains(read("html/classUser.html"), "href=\"./javascript:alert(1)//.html\""));
  // All search files are joined, so the check does not depend on which of them holds the entry.
  std::string search;
  for (const auto &e : fs::directory_iterator(*s_dir / "html/search"))
    search += TempDir::read(e.path());
  EXPECT_TRUE(contains(search, "'./javascript:alert(1)//.html'")) << search;
  // Guards against a loop that never met the name and so checked nothing.
  EXPECT_GT(links, 0);
}

TEST_F(HostileInput, ACodeSpanAroundAStyleTagKeepsEveryXmlFileWellFormedAndValid)
{
  for (const char *dir : {"xml", "docbook"})
    for (const auto &e : fs::recursive_directory_iterator(*s_dir / dir))
    {
      if (e.path().extension() != ".xml") continue;
      bool ok = false;
      std::string lint =
          pagecheck::runShell("xmllint --noout --nonet " + pagecheck::shellQuoted(e.path()), &ok);
      EXPECT_TRUE(ok && lint.empty()) << e.path() << ": " << lint;
    }
  // Well-formed is not enough: the files must also fit the schemas of their formats.
  EXPECT_EQ(pagecheck::compoundSchemaComplaints(*s_dir / "xml"), "");
  EXPECT_EQ(docbookComplaints(*s_dir / "docbook"), "");
  std::string xml = read("xml/style_8h.xml");
  EXPECT_TRUE(contains(xml, "<computeroutput>")) << xml;
  // The text after the tag must survive, not just the code span.
  EXPECT_TRUE(contains(xml, " x")) << xml;
}

TEST_F(HostileInput, ASecondRunWritesTheSameBytes)
{
  std::map<std::string, std::string> second = outputs();
  std::vector<std::string> onlyFirst, onlySecond, changed;
  for (const auto &f : *s_first)
  {
    auto it = second.find(f.first);
    if (it == second.end())
      onlyFirst.push_back(f.first);
    else if (withoutDates(it->second) != withoutDates(f.second))
      changed.push_back(f.first);
  }
  for (const auto &f : second)
    if (!s_first->count(f.first)) onlySecond.push_back(f.first);
  // Comparing whole lists makes a failure print the names of the files concerned.
  EXPECT_EQ(onlyFirst, std::vector<std::string>{});
  EXPECT_EQ(onlySecond, std::vector<std::string>{});
  EXPECT_EQ(changed, std::vector<std::string>{});
  if (!changed.empty())
  {
    const std::string &name = changed.front();
    std::vector<std::string> a = lines(withoutDates((*s_first)[name])),
                             b = lines(withoutDates(second[name]));
    for (size_t k = 0; k < std::max(a.size(), b.size()); k++)
      if (k >= a.size() || k >= b.size() || a[k] != b[k])
      {
        ADD_FAILURE() << name << " line " << k + 1 << ":\n first: "
                      << (k < a.size() ? a[k] : "(none)")
                      << "\nsecond: " << (k < b.size() ? b[k] : "(none)");
        break;
      }
  }
}

TEST_F(HostileInput, AGraphFileNotFoundGivesItsWarningAndNothingElse)
{
  for (const auto &f : outputs())
  {
    // These are traces of a graph written in spite of its missing source, with an empty or
    // half-made name.
    for (const char *part : {"\\includegraphics{dot_", "\\includegraphics{msc_",
                             "<dotfile name=\"\"", "<mscfile name=\"\"", "missing.dot",
                             "missing.msc", "dot_.", "msc_."})
      EXPECT_FALSE(contains(f.second, part)) << f.first << ": " << part;
  }
  for (const char *name : {"rtf/.png", "html/.png", "latex/.pdf", "rtf/msc_.png"})
    EXPECT_FALSE(fs::exists(*s_dir / name)) << name;
}

TEST_F(HostileInput, OddBytesAndLineEndsInAFileNameBreakNoPage)
{
  // output names are mangled; only the man page keeps the source's own name
  for (const auto &f : outputs())
  {
    EXPECT_FALSE(contains(f.first, "\n")) << f.first;
    if (f.first.rfind("man/", 0) != 0) EXPECT_TRUE(validUtf8(f.first)) << f.first;
    std::string ext = fs::path(f.first).extension().string();
    // the HTML pages and their scripts still copy such a name's bytes into their text
    if (ext == ".tex" || ext == ".rtf" || ext == ".xml" || ext == ".svg" || ext == ".dot")
      EXPECT_TRUE(validUtf8(f.second)) << f.first << " holds bytes that are no UTF-8";
  }
  // every page starts its navigation tree with a string that is one line long
  static const std::regex navCall("initNavTree\\('([^'\\n]*)',\\s*'[^'\\n]*'\\)");
  for (const auto &f : outputs())
  {
    if (f.first.rfind("html/", 0) != 0 || fs::path(f.first).extension() != ".html" ||
        !contains(f.second, "initNavTree("))
      continue;
    EXPECT_EQ(countOf(f.second, "initNavTree("), 1) << f.first;
    std::smatch m;
    EXPECT_TRUE(std::regex_search(f.second, m, navCall)) << f.first;
  }
  // The mangled names spell a dot as _8, the 0xFF byte as _xFF and the line end as _x0A.
  for (const char *page : {"html/odd_xFFname_8h.html", "html/nl_x0Ax_8h.html"})
  {
    if (!s_lineEndName && contains(page, "nl_")) continue;
    std::string html = read(page);
    ASSERT_FALSE(html.empty()) << page;
    // page + 5 steps over "html/", as the script call names the page without its directory.
    EXPECT_TRUE(contains(html, std::string("initNavTree('") + (page + 5) + "','');")) << page;
  }
  // each man page has one title line, with its four fields
  static const std::regex title("\\.TH \"[^\"\\n]*\" 3 \"[^\"\\n]*\" \"[^\"\\n]*\".*");
  int pages = 0;
  for (const auto &e : fs::directory_iterator(*s_dir / "man/man3"))
  {
    std::vector<std::string> text = lines(TempDir::read(e.path()));
    int titles = 0;
    for (const std::string &line : text)
      if (line.rfind(".TH", 0) == 0)
      {
        titles++;
        // The fields are the quoted name, the section 3 and two more quoted texts, none of which
        // may hold a quote or a line end.
        EXPECT_TRUE(std::regex_match(line, title)) << e.path() << ": " << line;
      }
    EXPECT_EQ(titles, 1) << e.path();
    ASSERT_FALSE(text.empty()) << e.path();
    EXPECT_EQ(text[0].rfind(".TH ", 0), 0u) << e.path();
    pages++;
  }
  EXPECT_GT(pages, 0);
  if (s_lineEndName) EXPECT_TRUE(fs::exists(*s_dir / "man/man3/nl_x.h.3"));

  // GTEST_SKIP leaves the test at once, so the checks that need no LaTeX have to stand above it.
  if (std::system("command -v pdflatex >/dev/null 2>&1 && command -v make >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "pdflatex is not installed: the LaTeX is not made";
  // made in a copy, so the second run's files stay as written
  fs::path copy = *s_dir / "latex-made";
  fs::copy(*s_dir / "latex", copy, fs::copy_options::recursive);
  int status = -1;
  // With no standard input, a LaTeX that stops to ask a question ends with an error instead of
  // waiting, and timeout bounds the rest.
  std::string out = capture("cd '" + copy.string() + "' && timeout 300 make </dev/null 2>&1", &status);
  EXPECT_EQ(status, 0) << out.substr(out.size() > 4000 ? out.size() - 4000 : 0);
  EXPECT_TRUE(fs::exists(copy / "refman.pdf"));
}

TEST_F(HostileInput, EveryOutputIsReadByItsReader)
{
  // Two known complaints are set aside: the mark a tag file's links carry is no XHTML
  // attribute, and a name's bytes that are no UTF-8 reach the pages' text.
  std::string invalid, block;
  // One complaint can span several lines. They are gathered in block and kept or dropped together,
  // as the words that identify a known complaint may be on just one of them.
  auto endBlock = [&]
  {
    if (!contains(block, "No declaration for attribute quorvex of element a") &&
        !contains(block, "Input is not proper UTF-8"))
      invalid += block;
    block.clear();
  };
  for (const std::string &line : lines(xhtmlComplaints(*s_dir / "html")))
  {
    // A line that starts with the tree's path opens a new complaint, so the one before it is
    // complete. The first call finds an empty block and adds nothing.
    if (line.rfind(s_dir->path(), 0) == 0) endBlock();
    block += line + "\n";
  }
  // No further line follows to close the last complaint.
  endBlock();
  EXPECT_EQ(invalid, "");
  // a tag file without a place of its own is linked relative to the pages; its pages are not here
  std::string dead;
  for (const std::string &line : lines(linkComplaints(*s_dir / "html")))
    if (!contains(line, std::string("./") + kJsName + ".html: no such file")) dead += line + "\n";
  EXPECT_EQ(dead, "");
  EXPECT_EQ(rtfProblem(read("rtf/refman.rtf")), "");
  std::string missing = missingManCheckers();
  if (missing.empty()) EXPECT_EQ(manCheckerReport(*s_dir / "man", "man3/*.3"), "");
  // Comes last, so the other readers have had their say before the test is marked as skipped.
  if (!missing.empty()) GTEST_SKIP() << "man pages not checked for want of:" << missing;
}

} // namespace
