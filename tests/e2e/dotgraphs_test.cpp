// Class, include and call graphs in a run with the real graph tool: the pictures and maps on
// the pages, the progress of the graph jobs, a second run that has nothing to draw, and the
// same output whatever the number of workers.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <string>

#include "e2e/pagecheck.h"
#include "e2eutil.h"

namespace
{

namespace fs = std::filesystem;

const std::string kFixture = std::string(QUORVEX_TEST_DATA) + "/dotgraphs";

const char *kConfig = "INPUT = shapes.h util.h util.cpp\n"
                      "QUIET = NO\n"
                      "HAVE_DOT = YES\n"
                      "CALL_GRAPH = YES\n"
                      "CALLER_GRAPH = YES\n"
                      "GENERATE_LATEX = NO\n"
                      "HTML_TIMESTAMP = NO\n"
                      "DOT_CLEANUP = NO\n"
                      "GENERATE_LEGEND = NO\n";

bool haveDot()
{
  return std::system("command -v dot >/dev/null 2>&1") == 0;
}

/** A copy of the fixture in \a dir with the configuration and \a extra lines. */
void setUp(const TempDir &dir, const std::string &extra = "")
{
  for (const char *f : {"shapes.h", "util.h", "util.cpp"})
    fs::copy_file(kFixture + "/" + f, dir / f);
  dir.write("Revororu", std::string(kConfig) + extra);
}

/** Every file below \a root by its relative name, with its contents. */
std::map<std::string, std::string> tree(const std::string &root)
{
  std::map<std::string, std::string> files;
  for (const auto &e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file())
      files[fs::relative(e.path(), root).string()] = TempDir::read(e.path().string());
  return files;
}

/** Names of the files that differ between the two trees, or exist in one only. */
std::string differences(const std::map<std::string, std::string> &a,
                        const std::map<std::string, std::string> &b)
{
  std::string d;
  for (const auto &[name, text] : a)
  {
    auto it = b.find(name);
    if (it == b.end() || it->second != text) d += name + "\n";
  }
  for (const auto &[name, text] : b)
    if (!a.count(name)) d += name + "\n";
  return d;
}

TEST(DotGraphRuns, PagesShowTheGraphsAndASecondRunDrawsNothing)
{
  if (!haveDot()) GTEST_SKIP() << "the graph tool dot is not installed";
  TempDir dir;
  setUp(dir, "DOT_NUM_THREADS = 1\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string html = dir / "html";

  // class pages: the pictures and maps; the areas lead to class pages that exist
  for (const char *cls : {"Circle", "Square"})
  {
    std::string page = TempDir::read(html + "/class" + cls + ".html");
    for (const char *kind : {"inherit", "coll"})
    {
      std::string base = std::string("class") + cls + "__" + kind + "__graph";
      EXPECT_TRUE(contains(page, "<img src=\"" + base + ".png\"")) << cls << " " << kind;
      EXPECT_TRUE(fs::file_size(html + "/" + base + ".png") > 0) << base;
    }
    EXPECT_TRUE(contains(page, "<area shape=\"rect\" href=\"classShape.html\"")) << cls;
  }
  std::string holder = TempDir::read(html + "/classHolder__coll__graph.dot");
  EXPECT_TRUE(std::regex_search(holder, std::regex("style=\"dashed\",label=\" shape\"")))
      << holder;
  EXPECT_TRUE(std::regex_search(holder, std::regex("style=\"dashed\",label=\" numbers\"")))
      << holder;

  // file pages and function documentation
  EXPECT_TRUE(contains(TempDir::read(html + "/shapes_8h.html"), "src=\"shapes_8h__incl.png\""));
  EXPECT_TRUE(
      contains(TempDir::read(html + "/util_8h.html"), "src=\"util_8h__dep__incl.png\""));
  std::string util = TempDir::read(html + "/util_8cpp.html");
  EXPECT_TRUE(std::regex_search(util, std::regex("src=\"util_8cpp_a[0-9a-f]+_cgraph.png\"")));
  EXPECT_TRUE(std::regex_search(util, std::regex("src=\"util_8cpp_a[0-9a-f]+_icgraph.png\"")));

  // every job's progress line once
  std::smatch m;
  ASSERT_TRUE(std::regex_search(r.out, m, std::regex("Running dot for graph 1/([0-9]+)\n")))
      << r.out;
  int total = std::stoi(m[1]);
  EXPECT_GE(total, 10);
  for (int i = 1; i <= total; i++)
    EXPECT_EQ(countOf(r.out, "Running dot for graph " + std::to_string(i) + "/"), 1) << i;

  EXPECT_EQ(xhtmlComplaints(html), "");
  EXPECT_EQ(linkComplaints(html), "");

  // again, with a wrapper that counts the graph tool's starts
  auto before = tree(html);
  fs::create_directory(dir / "tool");
  dir.write("tool/dot", "#!/bin/sh\necho run >> '" + (dir / "starts") + "'\nexec dot \"$@\"\n");
  fs::permissions(dir / "tool/dot", fs::perms::owner_all);
  dir.write("Revororu", std::string(kConfig) + "DOT_NUM_THREADS = 1\nDOT_PATH = " +
                            (dir / "tool/") + "\n");
  r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(fs::exists(dir / "starts")) << TempDir::read(dir / "starts");
  EXPECT_FALSE(contains(r.out, "Running dot for graph"));
  EXPECT_EQ(differences(before, tree(html)), "");
}

// A format the graph tool does not know would fail every graph and leave pages pointing at
// missing images: it is named in one warning with its line, and the graphs are made as png.
TEST(DotGraphRuns, UnknownImageFormatGivesPngGraphs)
{
  if (!haveDot()) GTEST_SKIP() << "the graph tool dot is not installed";
  TempDir dir;
  // line 10 of the configuration
  setUp(dir, "DOT_IMAGE_FORMAT = jpgx\nDOT_CLEANUP = YES\nQUIET = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "Warning: argument `jpgx' for option DOT_IMAGE_FORMAT at line 10, file "
                   "Revororu is not a supported image format (png, jpg, gif or svg, optionally "
                   "followed by :renderer)\nUsing the default: png!\n");
  const std::string html = dir / "html";
  std::string page = TempDir::read(html + "/classCircle.html");
  EXPECT_TRUE(contains(page, "<img src=\"classCircle__inherit__graph.png\"")) << page;
  EXPECT_TRUE(fs::file_size(html + "/classCircle__inherit__graph.png") > 0);
  std::string left;
  for (const auto &e : fs::directory_iterator(html))
    if (e.path().extension() == ".dot" || e.path().extension() == ".jpgx")
      left += e.path().filename().string() + "\n";
  EXPECT_EQ(left, "");
  EXPECT_EQ(linkComplaints(html), "");
}

TEST(DotGraphRuns, WorkerCountDoesNotChangeTheOutput)
{
  if (!haveDot()) GTEST_SKIP() << "the graph tool dot is not installed";
  TempDir one, four;
  setUp(one, "DOT_NUM_THREADS = 1\n");
  setUp(four, "DOT_NUM_THREADS = 4\n");
  ASSERT_EQ(runQuorvex(one, "Revororu").status, 0);
  ASSERT_EQ(runQuorvex(four, "Revororu").status, 0);
  EXPECT_EQ(differences(tree(one / "html"), tree(four / "html")), "");
}

TEST(DotGraphRuns, LargeInteractiveSvgIsFramed)
{
  if (!haveDot()) GTEST_SKIP() << "the graph tool dot is not installed";
  TempDir dir;
  std::string src = "/** The base. */\nclass Base { };\n";
  for (int i = 0; i < 30; i++)
    src += "/** Derived " + std::to_string(i) + ". */\nclass Derived" + std::to_string(i) +
           " : public Base { };\n";
  dir.write("many.h", src);
  dir.write("Revororu", "INPUT = many.h\nQUIET = YES\nHAVE_DOT = YES\nGENERATE_LATEX = NO\n"
                        "DOT_IMAGE_FORMAT = svg\nINTERACTIVE_SVG = YES\n"
                        "DOT_GRAPH_MAX_NODES = 100\nGENERATE_LEGEND = NO\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string html = dir / "html";
  std::string svg = TempDir::read(html + "/classBase__inherit__graph.svg");
  EXPECT_TRUE(contains(svg, "id=\"viewport\"")) << svg.substr(0, 400);
  EXPECT_TRUE(fs::exists(html + "/classBase__inherit__graph_org.svg"));
  std::string page = TempDir::read(html + "/classBase.html");
  EXPECT_TRUE(contains(page, "<div class=\"zoom\"><iframe")) << page;
  EXPECT_EQ(xhtmlComplaints(html), "");
  EXPECT_EQ(linkComplaints(html), "");
}

} // namespace
