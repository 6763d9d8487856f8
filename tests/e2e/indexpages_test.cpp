// The file, namespace and class index pages of a small project as a user's run writes them:
// valid HTML, letter links that reach their anchors, the table shapes of the alphabetical
// index, and the navigation data of the tree view.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2eutil.h"

namespace
{
const std::string kFixture = std::string(QUORVEX_TEST_DATA) + "/indexpages";

/** Runs quorvex on a copy of the fixture, with \a extra appended to its configuration. */
RunResult runFixture(const TempDir &dir, const std::string &extra = "")
{
  std::filesystem::copy(kFixture, dir.path(), std::filesystem::copy_options::recursive);
  std::string config = TempDir::read(dir / "Revororu");
  dir.write("Revororu", config + extra);
  return runQuorvex(dir, "Revororu");
}

/** Every match of group 1 of \a re in \a text. */
std::vector<std::string> allMatches(const std::string &text, const std::string &re)
{
  std::vector<std::string> v;
  std::regex r(re);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), r); it != std::sregex_iterator();
       ++it)
    v.push_back((*it)[1].str());
  return v;
}

/** The rows of the outer table of classes.html; a letter head breaks its row's line. */
std::vector<std::string> tableRows(const std::string &page)
{
  std::vector<std::string> rows;
  std::istringstream in(page);
  std::string line;
  bool inTable = false;
  std::string row;
  while (std::getline(in, line))
  {
    if (line.rfind("<table style=\"margin: 10px;", 0) == 0)
    {
      inTable = true;
      continue;
    }
    if (!inTable) continue;
    if (row.empty() && line == "</table>") break;
    row += row.empty() ? line : "\n" + line;
    if (row.size() >= 5 && row.compare(row.size() - 5, 5, "</tr>") == 0)
    {
      rows.push_back(row);
      row.clear();
    }
  }
  return rows;
}

// Loads every script of the HTML output with node's vm module, as the browser would, and
// prints the navigation tree with sub-tree files resolved: one line per entry, indented by
// depth, with "+" for an entry whose children live in a file of their own.
const char *const kNavTreeScript = R"JS(
const fs = require('fs'), vm = require('vm'), path = require('path');
const dir = process.argv[2];
const ctx = vm.createContext({});
for (const f of fs.readdirSync(dir).sort())
  if (f.endsWith('.js') && f !== 'jquery.js' && f !== 'dynsections.js' && f !== 'resize.js')
    vm.runInContext(fs.readFileSync(path.join(dir, f), 'utf8') + '\n', ctx, {filename: f});
vm.runInContext('this.__tree = NAVTREE;', ctx);
let out = '';
function walk(nodes, depth) {
  for (const n of nodes) {
    let kids = n[2];
    const sub = typeof kids === 'string';
    if (sub) kids = vm.runInContext(kids, ctx);
    out += '  '.repeat(depth) + n[0] + ' ' + n[1] + (sub ? ' +' : '') + '\n';
    if (kids) walk(kids, depth + 1);
  }
}
walk(ctx.__tree, 0);
process.stdout.write(out);
)JS";
} // namespace

TEST(IndexPages, PagesOfTheFixtureProject)
{
  TempDir dir;
  RunResult r = runFixture(dir);
  ASSERT_EQ(r.status, 0) << r.err;

  for (const char *page : {"files", "namespaces", "annotated", "classes"})
  {
    std::string path = dir / ("html/" + std::string(page) + ".html");
    ASSERT_TRUE(std::filesystem::exists(path)) << page;
    std::string check = "xmllint --html --noout '" + path + "' 2>&1";
    EXPECT_EQ(capture(check), "") << page;
  }

  // the pages the counters let through: a documented file and a documented namespace
  for (const char *page : {"util_8h", "namespacens"})
    EXPECT_TRUE(std::filesystem::exists(dir / ("html/" + std::string(page) + ".html"))) << page;

  std::string classes = TempDir::read(dir / "html/classes.html");
  // each letter link targets an anchor of the table, and each anchor has its link (twice:
  // above and below the table)
  std::vector<std::string> links = allMatches(classes, "href=\"#letter_([^\"]*)\"");
  std::vector<std::string> anchors = allMatches(classes, "<a name=\"letter_([^\"]*)\">");
  std::set<std::string> linkSet(links.begin(), links.end());
  std::set<std::string> anchorSet(anchors.begin(), anchors.end());
  EXPECT_EQ(linkSet, anchorSet);
  EXPECT_EQ(links.size(), 2 * anchors.size());
  EXPECT_EQ(linkSet, (std::set<std::string>{"B", "G", "P", "Q", "S", "T", "W", "0xc3"}));
  // the UTF-8 initial is labelled, never shown as a lone lead byte
  EXPECT_TRUE(contains(classes, "<a class=\"qindex\" href=\"#letter_0xc3\">0xc3</a>"));
  EXPECT_TRUE(contains(classes, "class_xC3_x84pfel.html\">\xc3\x84pfel</a>"));
  // a class of a namespace names it, linked, in parentheses
  EXPECT_TRUE(contains(classes, ">Gadget</a> (<a class=\"el\" href=\"namespacens.html\">ns</a>)"));

  // the anonymous namespace and its class are in no list
  for (const char *page : {"namespaces", "annotated", "classes"})
    EXPECT_FALSE(contains(TempDir::read(dir / ("html/" + std::string(page) + ".html")), "Helper"))
        << page;
  // the source-only file is listed without a page of its own, bold, beside its source link
  std::string files = TempDir::read(dir / "html/files.html");
  EXPECT_TRUE(
      std::regex_search(files, std::regex("<a href=\"impl_8cpp_source.html\"><img [^>]*></a>"
                                          "<b>impl.cpp</b>")))
      << files;

  std::string script = dir.write("navtree.cjs", kNavTreeScript);
  std::string tree = capture("node '" + script + "' '" + (dir / "html") + "' 2>&1");
  // member entries link to their anchors; the shape of the tree is what is checked here
  EXPECT_TRUE(contains(tree, "add util_8h.html#a")) << tree;
  tree = std::regex_replace(tree, std::regex("#a[0-9a-f]+\n"), "\n");
  // directories, the files in them (the source-only one pointing at its source page) and the
  // file outside them; a header's enumeration with its values one level down
  EXPECT_TRUE(contains(tree, "    File List files.html +\n"
                             "      app dir_d422163b96683743ed3963d4aac17747.html +\n"
                             "        impl.cpp impl_8cpp_source.html\n"
                             "        util.h util_8h.html +\n"
                             "          Colour util_8h.html\n"
                             "            Red util_8h.html\n"
                             "            Green util_8h.html\n"
                             "          add util_8h.html\n"
                             "          sub util_8h.html\n"
                             "      lib dir_97aefd0d527b934f1d99a682da8fe6a9.html +\n"
                             "        ns.h ns_8h.html\n"
                             "          Widget classns_1_1Widget.html +\n"
                             "            Part classns_1_1Widget_1_1Part.html +\n"
                             "              run classns_1_1Widget_1_1Part.html\n"
                             "            draw classns_1_1Widget.html\n"
                             "          Part classns_1_1Widget_1_1Part.html +\n"
                             "            run classns_1_1Widget_1_1Part.html\n"
                             "          Gadget classns_1_1Gadget.html\n"))
      << tree;
  EXPECT_TRUE(contains(tree, "      top.h top_8h.html\n"
                             "        Top classTop.html\n"))
      << tree;
  // each list below its tab's entry; the namespace list holds no classes; the class list
  // nests namespace, class and nested class, and the members below them
  EXPECT_TRUE(contains(tree, "    Namespace List namespaces.html +\n"
                             "      ns namespacens.html\n"
                             "  Classes null\n"
                             "    Class List annotated.html +\n"
                             "      ns namespacens.html +\n"
                             "        Widget classns_1_1Widget.html +\n"
                             "          Part classns_1_1Widget_1_1Part.html +\n"
                             "            run classns_1_1Widget_1_1Part.html\n"
                             "          draw classns_1_1Widget.html\n"
                             "        Gadget classns_1_1Gadget.html\n"
                             "      beta classbeta.html\n"
                             "      Beta classBeta.html\n"
                             "      Q classQ.html\n"
                             "      QString classQString.html\n"
                             "      Top classTop.html\n"
                             "      \xc3\x84pfel class_xC3_x84pfel.html\n"
                             "    Class Index classes.html\n"))
      << tree;
}

TEST(IndexPages, AlphabeticalTableShapes)
{
  // nine classes under eight letters: 25 cells
  {
    TempDir dir;
    RunResult r = runFixture(dir, "COLS_IN_ALPHA_INDEX = 1\nGENERATE_TREEVIEW = NO\n");
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> rows = tableRows(TempDir::read(dir / "html/classes.html"));
    // one row per cell, the rows below the letter heads empty, and a last row of one cell
    ASSERT_EQ(rows.size(), 26u);
    // a single column reads in letter order: QString is filed under S, Q keeps its Q; the
    // two beta classes share B, the later one first
    std::string page = TempDir::read(dir / "html/classes.html");
    std::vector<std::string> order =
        allMatches(page, "(letter_[^\"]*\"></a>|href=\"class[^\"]*\\.html)");
    std::erase(order, "href=\"classes.html"); // the tab of the page
    std::vector<std::string> expected = {"letter_B\"></a>",
                                         "href=\"classBeta.html",
                                         "href=\"classbeta.html",
                                         "letter_G\"></a>",
                                         "href=\"classns_1_1Gadget.html",
                                         "letter_P\"></a>",
                                         "href=\"classns_1_1Widget_1_1Part.html",
                                         "letter_Q\"></a>",
                                         "href=\"classQ.html",
                                         "letter_S\"></a>",
                                         "href=\"classQString.html",
                                         "letter_T\"></a>",
                                         "href=\"classTop.html",
                                         "letter_W\"></a>",
                                         "href=\"classns_1_1Widget.html",
                                         "letter_0xc3\"></a>",
                                         "href=\"class_xC3_x84pfel.html"};
    EXPECT_EQ(order, expected);
    // a row below letter heads holds one empty cell, as a row must hold one to be valid
    int spanned = 0;
    for (size_t i = 0; i + 1 < rows.size(); i++)
      if (rows[i] == "<tr><td></td></tr>") spanned++;
    EXPECT_EQ(spanned, 8);
    EXPECT_EQ(rows.back(), "<tr><td></td></tr>");
  }
  {
    TempDir dir;
    RunResult r = runFixture(dir, "COLS_IN_ALPHA_INDEX = 3\nGENERATE_TREEVIEW = NO\n");
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> rows = tableRows(TempDir::read(dir / "html/classes.html"));
    // nine rows a column: B and G fill the first column and P runs on past the ninth row,
    // since a head stays with its first class; Q, S and T fill the second, W and the
    // UTF-8 letter the third; then a last row of empty cells
    ASSERT_EQ(rows.size(), 11u);
    auto heads = [](const std::string &row) { return allMatches(row, "name=\"letter_([^\"]*)\""); };
    EXPECT_EQ(heads(rows[0]), (std::vector<std::string>{"B", "Q", "W"}));
    EXPECT_EQ(heads(rows[3]), (std::vector<std::string>{"S", "0xc3"}));
    EXPECT_EQ(heads(rows[7]), (std::vector<std::string>{"P"}));
    EXPECT_TRUE(contains(rows[9], ">Widget::Part</a>")) << rows[9];
    EXPECT_EQ(rows.back(), "<tr><td></td><td></td><td></td></tr>");
  }
}
