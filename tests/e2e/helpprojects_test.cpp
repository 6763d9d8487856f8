// The four help projects of a real run over a small project, each read back by the program
// that consumes it (or by a stand-in where the real one is not available on this system).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "e2eutil.h"

namespace
{
namespace fs = std::filesystem;
// Runs the program over a copy of a shared fixture project, once per help format, and then reads
// the result back with outside tools or by matching its text. runProject prepares the copy and
// appends the settings of the test at hand; the helpers below it count text, run shell commands
// and check XML. The fixture itself is never written to, as the changes are made in the temporary
// directory. The last test covers settings that must end the run with an error.
const std::string kFixture = std::string(QUORVEX_TEST_DATA) + "/indexhierarchy";

/** The shared project, with a group tab at an absolute address holding a group and a link with
 *  an ampersand, classes A and B sharing a member x, a class Café, a page titled with quotes
 *  and a main page titled like the project. */
RunResult runProject(const TempDir &dir, const std::string &settings)
{
  // The copy has to come first, because the steps below read and rewrite files that it brings in.
  fs::copy(kFixture, dir.path(), fs::copy_options::recursive);
  std::string layout = TempDir::read(dir / "layout.xml");
  // "Web group" holds an inner group and a link, and "After web" stands outside it. This lets the
  // tests tell whether its children and the tab after it land at the right depth. The text goes
  // into XML, so an ampersand in an address is written &amp;.
  std::string extraTabs =
      "    <tab type=\"usergroup\" url=\"https://example.org/g?a=1&amp;b=2\" title=\"Web group\">\n"
      "      <tab type=\"usergroup\" url=\"pages.html\" title=\"Inner group\">\n"
      "        <tab type=\"user\" url=\"files.html\" title=\"Grandchild\"/>\n"
      "      </tab>\n"
      "      <tab type=\"user\" url=\"pages.html?x=1&amp;y=2\" title=\"Amp link\"/>\n"
      "    </tab>\n"
      "    <tab type=\"user\" url=\"modules.html\" title=\"After web\"/>\n";
  // Puts the tabs last in the navigation index, just before its closing tag. The tag must be there
  // with this indentation, since insert throws when find comes back empty-handed.
  layout.insert(layout.find("  </navindex>"), extraTabs);
  dir.write("layout.xml", layout);
  // A and B both have a member x, so a keyword index gets one name with two targets. The two bytes
  // c3 a9 are é in UTF-8.
  dir.write("src/ab.h", "/** \\brief First. */\nclass A\n{\npublic:\n  /** \\brief A's x. */\n"
                        "  int x;\n  /** \\brief Runs. */\n  void f();\n};\n"
                        "/** \\brief Second. */\nclass B\n{\npublic:\n  /** \\brief B's x. */\n"
                        "  int x;\n};\n"
                        "/** \\brief Coffee. */\nclass Caf\xc3\xa9\n{\npublic:\n"
                        "  /** \\brief Strength. */\n  int strength;\n};\n");
  dir.write("docs/quick.qvx", "/** \\page quick The \"quick\" guide\n\nQuick text.\n*/\n");
  std::string mainpage = TempDir::read(dir / "docs/mainpage.qvx");
  // 7 is the length of "NoTitle". The new title equals PROJECT_NAME and PROJECT_NUMBER joined,
  // "MyLib 2.1", so the main page is titled like the project.
  mainpage.replace(mainpage.find("NoTitle"), 7, "MyLib 2.1");
  dir.write("docs/mainpage.qvx", mainpage);
  dir.write("Revororu", TempDir::read(dir / "Revororu") +
                            "PROJECT_NAME = MyLib\nPROJECT_NUMBER = 2.1\nGENERATE_TREEVIEW = NO\n" +
                            settings);
  return runQuorvex(dir, "Revororu");
}

// The search moves on by one character after a hit, so overlapping matches count: "aa" occurs
// twice in "aaa".
size_t count(const std::string &s, const std::string &what)
{
  size_t n = 0;
  for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1))
    n++;
  return n;
}

// Returns what the command prints, with error output mixed in, so a complaint from a tool shows up
// in the compared text. The exit code in rc is -1 if the command could not be started or was ended
// by a signal.
std::string run(const std::string &cmd, int *rc = nullptr)
{
  std::string out;
  FILE *p = popen((cmd + " 2>&1").c_str(), "r");
  char buf[4096];
  size_t n;
  while (p && (n = fread(buf, 1, sizeof buf, p)) > 0)
    out.append(buf, n);
  int status = p ? pclose(p) : -1;
  if (rc) *rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

bool wellFormed(const std::string &path, std::string *why)
{
  // On failure the caller prints why, which holds xmllint's own messages. A missing xmllint also
  // gives a nonzero code and so counts as a failure.
  int rc = 0;
  *why = run("xmllint --noout '" + path + "'", &rc);
  return rc == 0;
}
} // namespace

TEST(HelpProjects, QtHelp)
{
  TempDir dir;
  // Lets the Qt tool work without a display. The variable is set in the test's own process and
  // passed on to the programs it starts.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  RunResult r = runProject(dir, "GENERATE_QHP = YES\nQHP_NAMESPACE = org.fixture\n"
                                "QHP_VIRTUAL_FOLDER = doc\nQCH_FILE = ../fixture.qch\n"
                                "QHG_LOCATION = qhelpgenerator\n");
  ASSERT_EQ(0, r.status) << r.err;
  EXPECT_TRUE(contains(r.out, "Running qhelpgenerator...")) << r.out;
  EXPECT_FALSE(contains(r.out + r.err, "file not found")) << r.out << r.err;
  std::string qhp = dir / "html/index.qhp", why;
  EXPECT_TRUE(wellFormed(qhp, &why)) << why;
  std::string text = TempDir::read(qhp);
  EXPECT_EQ(1u, count(text, "<filterAttribute>quorvex</filterAttribute>")) << text;
  // the main page's own entry is the root; the group at an absolute address leaves its
  // children in its place and the tab after it at the top level
  EXPECT_EQ(1u, count(text, "title=\"MyLib 2.1\"")) << text;
  // The newline and eight blanks in front pin the depth: "Inner group" and "After web" are matched
  // at the same indentation, so no section for "Web group" encloses the first.
  EXPECT_TRUE(contains(text, "\n        <section title=\"Inner group\" ref=\"pages.html\">\n"
                             "          <section title=\"Grandchild\" ref=\"files.html\" />\n"
                             "        </section>\n"))
      << text;
  EXPECT_TRUE(contains(text, "\n        <section title=\"After web\" ref=\"modules.html\" />\n"))
      << text;

  std::string qch = dir / "fixture.qch";
  ASSERT_TRUE(exists(qch));
  // The compressed help file is an SQLite database, so its tables can be queried directly. The
  // path is quoted for the shell, and each query adds its own double quotes.
  std::string sql = "sqlite3 '" + qch + "' ";
  EXPECT_EQ("A::f\n", run(sql + "\"select Identifier from IndexTable where Identifier='A::f'\""));
  EXPECT_NE("0\n", run(sql + "\"select count(*) from ContentsTable\""));
  EXPECT_EQ("1\n", run(sql + "\"select count(*) from FileNameTable where Name='index.html'\""));
}

TEST(HelpProjects, HtmlHelp)
{
  TempDir dir;
  RunResult r = runProject(dir, "GENERATE_HTMLHELP = YES\nCHM_FILE = fixture.chm\n"
                                "CHM_INDEX_ENCODING = CP1252\nHHC_LOCATION = chmcmd\n");
  ASSERT_EQ(0, r.status) << r.err;
  std::string html = dir / "html";
  std::string hhp = TempDir::read(html + "/index.hhp");
  // Takes everything up to and including the "[FILES]" line, whose newline makes it 8 characters
  // long. The file list after it is left out of the exact comparison.
  std::string head = hhp.substr(0, hhp.find("[FILES]\n") + 8);
  EXPECT_EQ("[OPTIONS]\nCompiled file=fixture.chm\nCompatibility=1.1\nFull-text search=Yes\n"
            "Contents file=index.hhc\nDefault Window=main\nDefault topic=index.html\n"
            "Index file=index.hhk\nLanguage=0x409 English (United States)\nTitle=MyLib\n\n"
            "[WINDOWS]\nmain=\"MyLib\",\"index.hhc\",\"index.hhk\",\"index.html\","
            "\"index.html\",,,,,0x23520,,0x10387e,,,,,,,,0\n\n[FILES]\n",
            head);
  EXPECT_TRUE(contains(hhp, "\nindex.html\n")) << hhp;

  std::string hhc = TempDir::read(html + "/index.hhc");
  EXPECT_EQ(count(hhc, "<UL>"), count(hhc, "</UL>")) << hhc;
  EXPECT_TRUE(contains(hhc, "value=\"The &quot;quick&quot; guide\"")) << hhc;
  std::string hhk = TempDir::read(html + "/index.hhk");
  // The shared name x must appear once as a heading, with A and B nested below it in that order,
  // rather than as two separate entries.
  EXPECT_TRUE(std::regex_search(hhk, std::regex("<param name=\"Name\" value=\"x\"></OBJECT>\n"
                                                "  <UL>\n"
                                                "    <LI>[^\n]*value=\"A\"></OBJECT>\n"
                                                "    <LI>[^\n]*value=\"B\"></OBJECT>\n"
                                                "  </UL>\n")))
      << hhk;
  // With CP1252 as the index encoding, é is the single byte e9. The next check makes sure that the
  // UTF-8 pair c3 a9 is in neither file.
  EXPECT_TRUE(contains(hhk, "value=\"Caf\xe9\"")) << hhk;
  EXPECT_FALSE(contains(hhk + hhc, "Caf\xc3\xa9"));

  // the compiler reads the project and lists the pages
  EXPECT_TRUE(contains(r.out, "Running html help compiler...")) << r.out;
  std::string chm = html + "/fixture.chm";
  ASSERT_TRUE(exists(chm)) << r.out << r.err;
  std::string listing = run("chmls -n list '" + chm + "'");
  EXPECT_TRUE(contains(listing, "index.html")) << listing;
  EXPECT_TRUE(contains(listing, "classA.html")) << listing;
}

TEST(HelpProjects, DocumentationSet)
{
  TempDir dir;
  RunResult r = runProject(dir, "GENERATE_DOCSET = YES\nDOCSET_BUNDLE_ID = org.fixture\n");
  ASSERT_EQ(0, r.status) << r.err;
  std::string html = dir / "html", why;
  int rc = 0;
  // Parsing the file with plistlib proves more than finding text in it: a malformed list raises an
  // exception, which gives a nonzero exit code.
  std::string got =
      run("python3 -c 'import plistlib,sys; print(plistlib.load(open(sys.argv[1],\"rb\"))"
          "[\"CFBundleIdentifier\"])' '" + html + "/Info.plist'", &rc);
  EXPECT_EQ(0, rc);
  EXPECT_EQ("org.fixture\n", got);
  EXPECT_TRUE(wellFormed(html + "/Nodes.xml", &why)) << why;
  EXPECT_TRUE(wellFormed(html + "/Tokens.xml", &why)) << why;
  std::string tokens = TempDir::read(html + "/Tokens.xml");
  EXPECT_TRUE(contains(tokens, "<Name>A</Name>\n      <APILanguage>cpp</APILanguage>\n"
                               "      <Type>cl</Type>"))
      << tokens;

  TempDir tools;
  fs::create_directories(tools / "bin");
  fs::create_directories(tools / "xcode/usr/bin");
  tools.write("bin/xcode-select", "#!/bin/sh\necho " + tools.path() + "/xcode\n");
  tools.write("xcode/usr/bin/docsetutil", "#!/bin/sh\nexit 0\n");
  // The scripts are written as plain files and need the execute bit before the shell can start
  // them.
  fs::permissions(tools / "bin/xcode-select", fs::perms::owner_all);
  fs::permissions(tools / "xcode/usr/bin/docsetutil", fs::perms::owner_all);
  std::string make = "cd '" + html + "' && PATH='" + tools.path() + "/bin':\"$PATH\" make";
  std::string out = run(make, &rc);
  EXPECT_EQ(0, rc) << out;
  EXPECT_TRUE(exists(html + "/org.fixture.docset/Contents/Resources/Documents/index.html"));
  out = run(make + " clean", &rc);
  EXPECT_EQ(0, rc) << out;
  // Cleaning has to remove the bundle but leave the pages and the Makefile it was built from.
  EXPECT_FALSE(exists(html + "/org.fixture.docset"));
  EXPECT_TRUE(exists(html + "/index.html"));
  EXPECT_TRUE(exists(html + "/Makefile"));
}

TEST(HelpProjects, EclipseHelp)
{
  TempDir dir;
  RunResult r = runProject(dir, "GENERATE_ECLIPSEHELP = YES\nECLIPSE_DOC_ID = org.fixture\n");
  ASSERT_EQ(0, r.status) << r.err;
  std::string html = dir / "html", why;
  EXPECT_TRUE(wellFormed(html + "/toc.xml", &why)) << why;
  EXPECT_TRUE(wellFormed(html + "/plugin.xml", &why)) << why;
  std::string toc = TempDir::read(html + "/toc.xml");
  // The children of "Web group" stand at the same two-blank indentation as "After web", so they
  // have taken their parent's place.
  EXPECT_TRUE(contains(toc, "\n  <topic label=\"Inner group\" href=\"pages.html\">\n"
                            "    <topic label=\"Grandchild\" href=\"files.html\"/>\n"
                            "  </topic>\n"
                            "  <topic label=\"Amp link\" href=\"pages.html?x=1&amp;y=2\"/>\n"
                            "  <topic label=\"After web\" href=\"modules.html\"/>\n"))
      << toc;
  // every address names a page of the output, but for the fixture's own user tabs that point
  // at pages it does not have
  std::regex href("href=\"([^\"#?]*)");
  int n = 0;
  // The captured address stops at a # or ?, so "pages.html?x=1" is looked up as pages.html. The
  // counter moves in the loop header, which means that skipped addresses are counted too.
  for (auto it = std::sregex_iterator(toc.begin(), toc.end(), href); it != std::sregex_iterator();
       ++it, ++n)
  {
    std::string file = (*it)[1].str();
    if (file == "hidden.html" || file == "usergroup/../x") continue;
    EXPECT_TRUE(exists(html + "/" + file)) << file;
  }
  // Keeps the loop from passing on a table of contents with few or no links.
  EXPECT_GT(n, 10);
  EXPECT_TRUE(contains(toc, "href=\"classA.html\"")) << toc;
}

TEST(HelpProjects, BadSettingsEndTheRun)
{
  struct Case
  {
    // absent names a file below html that must not exist after the failed run.
    const char *settings, *message, *absent;
  };
  // One encoding name that does not exist, then two bundle identifiers, one with a blank and one
  // with path separators. Each is appended to an otherwise working project, so the setting alone
  // has to cause the failure.
  const Case cases[] = {
      {"GENERATE_HTMLHELP = YES\nCHM_INDEX_ENCODING = bogus\n",
       "unsupported character conversion for CHM_INDEX_ENCODING: 'bogus'->'UTF-8'", "index.hhc"},
      {"GENERATE_DOCSET = YES\nDOCSET_BUNDLE_ID = \"org.a b\"\n", "DOCSET_BUNDLE_ID", "Makefile"},
      {"GENERATE_DOCSET = YES\nDOCSET_BUNDLE_ID = ../../victim\n", "DOCSET_BUNDLE_ID", "Makefile"},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.settings);
    TempDir dir;
    // Every case gets a fresh directory, so a file left by one run cannot upset the absence check
    // of the next.
    RunResult r = runProject(dir, c.settings);
    EXPECT_EQ(1, r.status);
    EXPECT_TRUE(contains(r.err, c.message)) << r.err;
    EXPECT_FALSE(exists(dir / (std::string("html/") + c.absent)));
  }
}
