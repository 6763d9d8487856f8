// The member index pages through the program: memberindex_project.py writes a class with a
// given number of documented functions named a*, b* and c* and the extras of each row; the
// row's options go into the configuration, and the pages must be there with the given text.
#include <gtest/gtest.h>

#include <dirent.h>

#include <string>
#include <utility>
#include <vector>

#include "e2eutil.h"

namespace
{

using Snippets = std::vector<std::pair<std::string, std::string>>; // page, text

// One generated project with its configuration and what its html folder must and must not hold. A
// row with an empty list simply makes no check of that kind.
struct Row
{
  const char *name;
  int count;
  // Pasted unquoted at the end of the generator's command line, so the shell splits it into words
  // and an empty string adds no argument.
  const char *extras; // options of the generator
  // Appended as is after the fixed settings, so each line needs its own newline at the end.
  const char *config; // lines added to the configuration
  // File names relative to the html folder that must exist after the run.
  std::vector<std::string> files;
  std::vector<std::string> absent;
  // The text is matched as a plain substring of the page, line breaks included, so a snippet with
  // "\n" also pins how the markup is laid out.
  Snippets present;
  Snippets missing;
};

// The function names carry a running number and cycle through the three letters: a0, b1, c2, a3
// and so on. The counts sit on both sides of two limits: 30 gives a plain list and 31 adds letter
// tabs, 200 still fits on one page and 201 splits by letter. After a split the first letter keeps
// the plain name functions.html, so functions_0x61.html must be absent while b gets
// functions_0x62.html, 0x62 being its character code. Names sort as text, which is why c101 comes
// first under c in the row of 200.
const Row kRows[] = {
    {"201 functions: one page per used letter",
     201,
     "",
     "",
     {"functions.html", "functions_0x62.html", "functions_0x63.html", "functions_func.html",
      "functions_func_0x62.html", "functions_func_0x63.html"},
     {"functions_0x61.html", "functions_func_0x61.html"},
     {{"functions.html", "<li class=\"current\"><a href=\"functions.html#index_a\"><span>a</span>"},
      {"functions.html", "<li><a href=\"functions_0x62.html#index_b\"><span>b</span>"},
      {"functions_0x62.html", "<li class=\"current\"><a href=\"functions_0x62.html#index_b\">"},
      {"functions_0x62.html", "<li><a href=\"functions_func.html\"><span>Functions</span>"},
      {"functions_0x62.html", "<li>b1()\n"},
      {"functions_func_0x63.html", "<li>c2()\n"}},
     {{"functions_0x62.html", "<li>a0()"}}},
    {"200 functions: one page with letter sections",
     200,
     "",
     "",
     {"functions.html", "functions_func.html"},
     {"functions_0x62.html", "functions_func_0x62.html"},
     {{"functions.html", "<li><a href=\"#index_b\"><span>b</span>"},
      {"functions.html",
       "<h3><a class=\"anchor\" id=\"index_c\"></a>- c -</h3><ul>\n<li>c101()\n"}},
     {{"functions.html", "<li class=\"current\"><a href=\"#"}}},
    {"31 functions: letter tabs and sections",
     31,
     "",
     "",
     {"functions.html"},
     {},
     {{"functions.html", "<div id=\"navrow4\" class=\"tabs3\">"},
      {"functions.html", "id=\"index_a\"></a>- a -</h3>"}},
     {}},
    {"30 functions: a plain list",
     30,
     "",
     "",
     {"functions.html"},
     {},
     {{"functions.html", "<ul>\n<li>a0()\n"}},
     {{"functions.html", "navrow4"}, {"functions.html", "id=\"index_"}}},
    {"an ignored prefix",
     31,
     "--prefixed",
     "IGNORE_PREFIX = m_\n",
     {"functions_vars.html"},
     {},
     {{"functions.html", "- s -</h3><ul>\n<li>m_size\n"}},
     {}},
    {"an underscore and a capital",
     31,
     "--underscore",
     "",
     {},
     {},
     {{"functions.html", "<li><a href=\"#index__\"><span>_</span>"},
      {"functions.html", "id=\"index__\"></a>- _ -</h3><ul>\n<li>_init()\n"},
      {"functions.html", "<li>Alpha()\n"}},
     {{"functions.html", "- A -"}}},
    {"a tilde",
     31,
     "--tilde",
     "",
     {},
     {},
     {{"functions.html", "<li><a href=\"#index_0x7e\"><span>~</span>"},
      {"functions.html", "id=\"index_0x7e\"></a>- ~ -</h3><ul>\n<li>~Foo()\n"}},
     {}},
    {"a non-ASCII initial among 201",
     201,
     "--non-ascii",
     "GENERATE_TREEVIEW = YES\n",
     {"functions_0xc3.html", "functions_func_0xc3.html"},
     {},
     {{"functions.html", "<li><a href=\"functions_0xc3.html#index_0xc3\"><span>0xc3</span>"},
      {"functions_0xc3.html", "id=\"index_0xc3\"></a>- 0xc3 -</h3><ul>\n<li>émile()\n"},
      {"navtreeindex0.js", "\"functions_0xc3.html\""}},
     {}},
    {"no tabs without the index",
     201,
     "",
     "DISABLE_INDEX = YES\n",
     {"functions.html", "functions_0x62.html"},
     {},
     {{"functions.html", "id=\"index_a\"></a>- a -</h3>"}},
     {{"functions.html", "navrow3"}, {"functions.html", "navrow4"}}},
    {"friends hidden",
     0,
     "--friends",
     "HIDE_FRIEND_COMPOUNDS = YES\n",
     {"functions_rela.html"},
     {},
     {{"functions.html", "<li>hug\n"}, {"functions_rela.html", "<li>hug\n"}},
     {{"functions.html", "Buddy"}, {"functions_rela.html", "Buddy"}}},
    {"friends shown",
     0,
     "--friends",
     "",
     {},
     {},
     {{"functions.html", "<li>Buddy\n"}, {"functions_rela.html", "<li>Buddy\n"}},
     {}},
    {"one name in two classes",
     0,
     "--shared",
     "",
     {},
     {},
     {{"functions.html", "<li>f()\n: <a class=\"el\" href=\"classA.html\">A</a>\n, <a "
                         "class=\"el\" href=\"classB.html\">B</a>\n</li>"}},
     {}},
    {"a template instance",
     0,
     "--template",
     "",
     {},
     {},
     {{"functions.html", "<li>value()\n: <a class=\"el\" href=\"classTpl.html\">Tpl&lt; T "
                         "&gt;</a>\n</li>"}},
     {{"functions.html", "Tpl&lt; int &gt;"}}},
    {"file and namespace members",
     0,
     "--globals",
     "",
     {"globals.html", "globals_func.html", "globals_vars.html", "globals_enum.html",
      "globals_defs.html", "namespacemembers.html", "namespacemembers_func.html",
      "namespacemembers_vars.html", "namespacemembers_enum.html"},
     {"namespacemembers_defs.html"},
     {{"globals.html", "<li><a href=\"globals_func.html\"><span>Functions</span>"},
      {"globals.html", "<li><a href=\"globals_vars.html\"><span>Variables</span>"},
      {"globals.html", "<li><a href=\"globals_enum.html\"><span>Enumerations</span>"},
      {"globals.html", "<li><a href=\"globals_defs.html\"><span>Macros</span>"},
      {"globals.html", "<li>gfunc()\n"},
      {"namespacemembers.html",
       "<li><a href=\"namespacemembers_func.html\"><span>Functions</span>"},
      {"namespacemembers.html", "<li><a href=\"namespacemembers_enum.html\"><span>Enumerations"},
      {"namespacemembers.html", "<li>nfunc()\n: <a class=\"el\" href=\"namespacens.html\">ns</a>"}},
     {{"globals.html", "nfunc"}}},
};

/** The member index pages written into \a html. */
std::vector<std::string> indexPages(const std::string &html)
{
  std::vector<std::string> pages;
  DIR *d = opendir(html.c_str());
  // A folder that can't be opened gives an empty list, which the caller reports as a failure.
  if (!d) return pages;
  while (dirent *e = readdir(d))
  {
    // Copied at once, because the entry returned by readdir may be overwritten by the next call.
    std::string n = e->d_name;
    // The size test must come first: for a short name such as "." the unsigned subtraction would
    // wrap round and compare would throw. For "functions_0x62.html", 19 characters long, the
    // suffix is compared from position 14. Calling rfind with position 0 can only match at the
    // start, so it serves as a prefix test.
    if (n.size() > 5 && n.compare(n.size() - 5, 5, ".html") == 0 &&
        (n.rfind("functions", 0) == 0 || n.rfind("globals", 0) == 0 ||
         n.rfind("namespacemembers", 0) == 0))
      pages.push_back(n);
  }
  closedir(d);
  return pages;
}

// Runs cmd through the shell and returns what it printed, with standard error mixed in. The result
// of pclose goes into status, or -1 if the pipe could not be opened.
std::string runCommand(const std::string &cmd, int &status)
{
  std::string out;
  // The redirection is added at the end of the string, so in a pipeline or a list of commands it
  // would cover the last command only.
  FILE *p = popen((cmd + " 2>&1").c_str(), "r");
  if (!p)
  {
    status = -1;
    return out;
  }
  char buf[512];
  // A line longer than 511 characters arrives in several pieces, which the appending joins again.
  // Reading to the end before closing also keeps the child from blocking on a full pipe.
  while (fgets(buf, sizeof buf, p))
    out += buf;
  // This is a wait status and not a bare exit code: an exit with 1 typically shows up as 256. Zero
  // still means a normal exit with 0, the only value the callers accept.
  status = pclose(p);
  return out;
}

} // namespace

// Takes the rows in order: generate the project, run the program on it, check files and texts,
// then check the markup of the index pages. The test skips itself as long as passes.h contains the
// quoted sentence, so rewording that sentence there switches the test on.
TEST(MemberIndex, PagesPerCountAndOption)
{
  // The model-building pass that offers every member to these indices lands separately.
  if (contains(TempDir::read(QUORVEX_SOURCE_DIR "/src/resolve/passes.h"),
               "not built yet: adds the members of classes, namespaces and files to the member "
               "indices"))
    GTEST_SKIP() << "the pass that fills the member indices is not built yet";

  for (const Row &row : kRows)
  {
    SCOPED_TRACE(row.name);
    // A new folder per row, so that pages left by the row before can't satisfy a files check or
    // upset an absent one.
    TempDir dir;
    int status = 0;
    std::string gen =
        runCommand("/usr/bin/python3 '" QUORVEX_TEST_DATA "/memberindex_project.py' '" +
                       dir.path() + "' " + std::to_string(row.count) + " " + row.extras,
                   status);
    // A failed ASSERT leaves the whole test, so the remaining rows don't run. The EXPECT checks
    // further down let the loop go on.
    ASSERT_EQ(status, 0) << gen;
    dir.write("Revororu",
              std::string("INPUT = members.h\nGENERATE_LATEX = NO\nQUIET = YES\n") + row.config);
    RunResult r = runQuorvex(dir, "Revororu");
    ASSERT_EQ(r.status, 0) << r.err;
    std::string html = dir / "html";
    for (const std::string &f : row.files)
      EXPECT_TRUE(exists(html + "/" + f)) << f;
    for (const std::string &f : row.absent)
      EXPECT_FALSE(exists(html + "/" + f)) << f;
    for (const auto &[page, text] : row.present)
      EXPECT_TRUE(contains(TempDir::read(html + "/" + page), text)) << page << ": " << text;
    for (const auto &[page, text] : row.missing)
      EXPECT_FALSE(contains(TempDir::read(html + "/" + page), text)) << page << ": " << text;
    std::vector<std::string> pages = indexPages(html);
    // Without this the loop below would pass without checking a page when none was written.
    EXPECT_FALSE(pages.empty());
    for (const std::string &page : pages)
    {
      // With --noout a page without complaints prints nothing, so the report has to be empty as
      // well as the status zero. A mere warning therefore fails the row too.
      std::string report = runCommand("xmllint --html --noout '" + html + "/" + page + "'", status);
      EXPECT_EQ(status, 0) << page << "\n" << report;
      EXPECT_EQ(report, "") << page;
    }
  }
}
