// Group, directory, hierarchy and legend pictures made by the real graph tool in a user's
// run: the pages show them, their maps link pages that exist, and every page stays valid.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "e2eutil.h"
#include "pagecheck.h"

namespace
{

// Builds a small project of groups, directories and classes, runs the program with HAVE_DOT on and
// inspects the pages and pictures it writes. writeProject lays down the sources and the settings,
// and both tests share it, differing only in the extra settings they append: one keeps the default
// picture format and the other asks for svg. The tests skip themselves when this check finds no
// working dot command, as the pictures could not be made. After the page-by-page checks, each test
// looks for invalid markup and dead links over the whole html directory.
bool haveDot()
{
  return std::system("dot -V > /dev/null 2>&1") == 0;
}

/** A project with two groups sharing a class, one nested in the other, and three
 *  directories whose headers include each other. */
void writeProject(const TempDir &dir, const std::string &extra)
{
  // Parent directories are made as well, so src and src/a come into being with src/a/sub.
  for (const char *d : {"src/a/sub", "src/b"})
    std::filesystem::create_directories(dir / d);
  // Other has no relation to Base, so the class hierarchy falls into two separate parts;
  // PicturesInAUsersRun counts on that.
  dir.write("src/b/b.h", "/** \\file\n * Basics. */\n"
                         "/** \\ingroup inner\n * The base of it all. */\nclass Base {};\n"
                         "/** Another root. */\nclass Other {};\n");
  // b.h lies in another directory and is included by its bare name, which INCLUDE_PATH in the
  // settings lets the run resolve. That include is what ties src/a to src/b.
  dir.write("src/a/a.h", "/** \\file\n * Uses the basics. */\n#include \"b.h\"\n"
                         "/** \\ingroup outer inner\n * Shared by both groups. */\n"
                         "class Shared : public Base {};\n");
  dir.write("src/a/sub/s.h", "/** \\file\n * Deeper. */\n#include \"a.h\"\n#include \"b.h\"\n"
                             "/** A leaf. */\nclass Leaf : public Shared {};\n");
  dir.write("src/groups.h", "/** \\defgroup outer Outer group\n * The outer one. */\n"
                            "/** \\defgroup inner Inner group\n * \\ingroup outer\n"
                            " * The inner one. */\n");
  // The extra settings come last and are appended as they are, so they must be whole lines ending
  // in a newline.
  dir.write("Revororu", "INPUT = src\nRECURSIVE = YES\nINCLUDE_PATH = src/a src/b\n"
                        "HAVE_DOT = YES\nGENERATE_LATEX = NO\nDOT_NUM_THREADS = 2\n" +
                            extra);
}

std::string page(const TempDir &dir, const std::string &name)
{
  return TempDir::read(dir / ("html/" + name));
}

std::set<std::string> matches(const std::string &text, const std::string &pattern)
{
  // A set drops repeats, so a link that occurs several times in a page counts once. The pattern
  // needs a first capture group, as that is the part collected.
  std::set<std::string> out;
  // The iterator refers to this object while it walks the text, so the expression must be a named
  // variable that outlives the loop.
  std::regex re(pattern);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator();
       ++it)
    out.insert((*it)[1].str());
  return out;
}

} // namespace

TEST(GroupDirGraphs, PicturesInAUsersRun)
{
  if (!haveDot()) GTEST_SKIP() << "graphviz dot not installed";
  TempDir dir;
  writeProject(dir, "");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string html = dir / "html";

  // the group pages show their collaboration graph with its map
  for (const char *g : {"group__outer", "group__inner"})
  {
    std::string text = page(dir, std::string(g) + ".html");
    EXPECT_TRUE(contains(text, std::string("<center><table><tr><td><img src=\"") + g + ".png\""))
        << g;
    EXPECT_FALSE(contains(text, "<!-- MAP")) << g;
    // The map's name doubles every underscore of the page name: group__outer becomes
    // group____outer.
    std::string label = std::regex_replace(std::string(g), std::regex("_"), "__");
    EXPECT_TRUE(contains(text, "usemap=\"#" + label + "\"")) << g;
    EXPECT_TRUE(contains(text, "<map name=\"" + label + "\"")) << g;
    EXPECT_TRUE(std::filesystem::file_size(dir / ("html/" + std::string(g) + ".png")) > 0) << g;
  }
  EXPECT_TRUE(contains(page(dir, "group__outer.html"), "href=\"group__inner.html\""));

  // every directory page shows its graph; the edges link relation pages listing file pairs
  std::set<std::string> relations;
  int dirPages = 0;
  for (const auto &e : std::filesystem::directory_iterator(html))
  {
    std::string name = e.path().filename().string();
    // Keeps the pages of single directories. A name such as dir_000001.html has one underscore and
    // passes, while the relation page dir_000001_000002.html has two and is left out.
    if (name.rfind("dir_", 0) != 0 || name.find("_dep") != std::string::npos ||
        e.path().extension() != ".html" || std::count(name.begin(), name.end(), '_') != 1)
      continue;
    dirPages++;
    std::string text = TempDir::read(e.path().string());
    // Cuts the five characters of ".html" to get the stem from which the picture's name is built.
    std::string base = name.substr(0, name.size() - 5);
    EXPECT_TRUE(contains(text, "<img src=\"" + base + "_dep.png\"")) << name;
    EXPECT_FALSE(contains(text, "<!-- MAP")) << name;
    for (const std::string &rel : matches(text, "href=\"(dir_[0-9]{6}_[0-9]{6})\\.html\""))
      relations.insert(rel);
  }
  EXPECT_EQ(dirPages, 4); // src, src/a, src/a/sub, src/b
  // Without this check the loop below would pass with nothing to look at.
  EXPECT_FALSE(relations.empty());
  for (const std::string &rel : relations)
  {
    std::string text = page(dir, rel + ".html");
    EXPECT_TRUE(contains(text, "<table class=\"dirtab\">")) << rel;
    EXPECT_TRUE(contains(text, "b.h")) << rel << text;
  }

  // one row per part of the class hierarchy, its map linking the class pages
  std::string inherits = page(dir, "inherits.html");
  // Base, Shared and Leaf form one part and Other stands alone, which makes two rows.
  EXPECT_EQ(countOf(inherits, "<tr><td><img src=\"inherit_graph_"), 2) << inherits;
  EXPECT_TRUE(contains(inherits, "href=\"classLeaf.html\"")) << inherits;
  EXPECT_TRUE(contains(inherits, "href=\"classOther.html\"")) << inherits;
  EXPECT_FALSE(contains(inherits, "<!-- MAP")) << inherits;

  std::string legend = page(dir, "graph_legend.html");
  EXPECT_TRUE(contains(legend, "graph_legend.png")) << legend;
  EXPECT_TRUE(std::filesystem::file_size(html + "/graph_legend.png") > 0);

  EXPECT_EQ(xhtmlComplaints(html), "");
  EXPECT_EQ(linkComplaints(html), "");
}

TEST(GroupDirGraphs, SvgPictures)
{
  if (!haveDot()) GTEST_SKIP() << "graphviz dot not installed";
  TempDir dir;
  writeProject(dir, "DOT_IMAGE_FORMAT = svg\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string html = dir / "html";
  std::string legend = page(dir, "graph_legend.html");
  EXPECT_FALSE(contains(legend, "[!-- SVG 0 --]")) << legend;
  EXPECT_TRUE(contains(legend, "graph_legend.svg")) << legend;
  std::string inherits = page(dir, "inherits.html");
  EXPECT_FALSE(contains(inherits, "<!-- SVG")) << inherits;
  EXPECT_TRUE(contains(inherits, "inherit_graph_0.svg")) << inherits;
  EXPECT_FALSE(contains(page(dir, "group__inner.html"), "<!-- SVG"));
  EXPECT_EQ(xhtmlComplaints(html), "");
  EXPECT_EQ(linkComplaints(html), "");
}
