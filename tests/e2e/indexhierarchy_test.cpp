// The index pages, the main page and the tab groups of a project with a user layout, as a
// user's run writes them: in tab order, each once, valid HTML, and nothing outside the output.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2eutil.h"

namespace
{
namespace fs = std::filesystem;
const std::string kFixture = std::string(QUORVEX_TEST_DATA) + "/indexhierarchy";

RunResult runFixture(const TempDir &dir, const std::string &extra = "")
{
  fs::copy(kFixture, dir.path(), fs::copy_options::recursive);
  dir.write("Revororu", TempDir::read(dir / "Revororu") + extra);
  return runQuorvex(dir, "Revororu");
}

/** The progress lines from the main page's on: the index steps of the run. */
std::vector<std::string> indexSteps(const std::string &out)
{
  std::vector<std::string> steps;
  std::istringstream in(out);
  std::string line;
  bool on = false;
  while (std::getline(in, line))
  {
    if (line == "Generating index page...") on = true;
    if (line.rfind("finalizing", 0) == 0) break;
    if (on && line.rfind("Generating", 0) == 0) steps.push_back(line);
  }
  return steps;
}

/** The xmllint complaints about every HTML page below \a html. */
std::string lintAll(const std::string &html)
{
  std::string problems;
  for (const auto &e : fs::recursive_directory_iterator(html))
  {
    if (e.path().extension() != ".html") continue;
    std::string cmd = "xmllint --html --noout '" + e.path().string() + "' 2>&1";
    FILE *p = popen(cmd.c_str(), "r");
    char buf[4096];
    size_t n;
    while (p && (n = fread(buf, 1, sizeof buf, p)) > 0)
      problems.append(buf, n);
    if (p) pclose(p);
  }
  return problems;
}

std::set<std::string> entries(const std::string &dir)
{
  std::set<std::string> s;
  for (const auto &e : fs::directory_iterator(dir))
    s.insert(e.path().filename().string());
  return s;
}
} // namespace

TEST(IndexHierarchy, PagesInTabOrderOnceEachAndNothingOutside)
{
  TempDir dir;
  fs::copy(kFixture, dir.path(), fs::copy_options::recursive);
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  std::string html = dir / "html";

  // the tabs of the layout in order; the lone namespaces tab writes the namespace list
  EXPECT_EQ(
      indexSteps(r.out),
      (std::vector<std::string>{
          "Generating index page...", "Generating page index...", "Generating module index...",
          "Generating namespace index...", "Generating annotated compound index...",
          "Generating alphabetical compound index...", "Generating hierarchical class index...",
          "Generating member index...", "Generating file index...",
          "Generating file member index...", "Generating example index..."}))
      << r.out;
  // (the writers without content, here the hierarchy and member indices, write no page)
  for (const char *page :
       {"index", "pages", "modules", "namespaces", "annotated", "classes", "files", "examples"})
    EXPECT_TRUE(exists(html + "/" + page + ".html")) << page;

  // the main page is titled "NoTitle": no heading at all
  std::string index = TempDir::read(html + "/index.html");
  EXPECT_FALSE(contains(index, "<div class=\"title\">")) << index;
  EXPECT_TRUE(contains(index, "Welcome to the fixture."));

  // the generated group page lists its visible children only
  std::string group = TempDir::read(html + "/usergroup0.html");
  EXPECT_TRUE(contains(group, "<ul>\n<li><a href=\"classspace_1_1Alpha.html\"><span>"
                              "Alpha&#160;class</span></a></li>\n"
                              "<li><a href=\"pages.html\"><span>All&#160;pages</span></a></li>\n"
                              "</ul>\n"))
      << group;
  EXPECT_FALSE(contains(group, "Hidden"));

  // the group tabs with a link of their own get no page, least of all outside the output
  std::set<std::string> top = entries(dir.path());
  for (const char *name : {"x.html", "usergroup"})
  {
    EXPECT_FALSE(top.count(name)) << name;
    EXPECT_FALSE(exists(html + "/" + name)) << name;
  }
  int userGroupPages = 0;
  for (const std::string &f : entries(html))
    if (f.rfind("usergroup", 0) == 0) userGroupPages++;
  EXPECT_EQ(userGroupPages, 1);

  // the legend belongs to the graphs
  EXPECT_FALSE(exists(html + "/graph_legend.html"));
  EXPECT_EQ(lintAll(html), "");
}

TEST(IndexHierarchy, GraphLegendWithDot)
{
  TempDir dir;
  RunResult r = runFixture(dir, "HAVE_DOT = YES\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::string html = dir / "html";
  std::string legend = TempDir::read(html + "/graph_legend.html");
  EXPECT_TRUE(contains(legend, "Graph Legend")) << legend;
  // with the graphical hierarchy the hierarchy tab writes both pages
  EXPECT_TRUE(contains(r.out, "Generating hierarchical class index...\n"
                              "Generating graphical class hierarchy...\n"))
      << r.out;
  EXPECT_EQ(lintAll(html), "");
}

TEST(IndexHierarchy, NoMainPageHeadingIsTheProjectName)
{
  TempDir dir;
  RunResult r = runFixture(dir, "EXCLUDE = docs/mainpage.qvx\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::string index = TempDir::read(dir / "html/index.html");
  EXPECT_TRUE(contains(index, "<div class=\"title\">Fixture Documentation</div>")) << index;
  EXPECT_EQ(lintAll(dir / "html"), "");
}
