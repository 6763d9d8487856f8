/*
 * Checks the frame around generated HTML content: the rows of navigation tabs, the header and
 * footer of a page file, the search pop-ups, the split bar, the logo line and the navigation path.
 * Expected tab rows are put together from small string helpers, so a table case states little more
 * than which tabs appear and which are highlighted. Options, the layout tree, the index counters
 * and the page templates are process-wide, so the code that changes them runs inside
 * EXPECT_IN_CHILD and starts from freshRun. Further settings have to come after freshRun, because
 * it initialises the configuration again.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <string>

#include "config.h"
#include "config/testutil.h"
#include "ftextstream.h"
#include "htmlgen.h"
#include "index.h"
#include "language.h"
#include "layout.h"
#include "qcstring.h"
#include "quorvex.h"
#include "version.h"

namespace
{
// The emptiness test comes first so that std::string is not built from the data pointer of an
// empty string, which may be null.
std::string str(const QCString &s)
{
  return s.isEmpty() ? std::string() : std::string(s.data(), s.length());
}

std::string str(const QGString &s)
{
  return s.length() ? std::string(s.data(), s.length()) : std::string();
}

/** A fresh run: default options but no search, English, ".html", all index counters at 0. */
void freshRun()
{
  // init has to come first: it puts the options back to their defaults and would undo a search
  // setting made before it.
  Config::instance()->init();
  Config_getBool("SEARCHENGINE") = false;
  setTranslator("English");
  Quorvex::htmlFileExtension = ".html";
}

using NE = LayoutNavEntry;

/** The tabs of the tests: a main page, classes with two sub-tabs, namespaces with one, a
 *  tab to another site, and a tab switched off in the layout. */
void buildTabs()
{
  // The root belongs to the shared layout manager, so it is cleared before the tabs are added; a
  // second call replaces the tabs instead of doubling them. The results of new are mostly dropped,
  // because an entry joins the tree through the parent given as its first argument.
  NE *root = LayoutDocManager::instance().rootNavEntry();
  root->clear();
  new NE(root, NE::MainPage, true, "index", "Main Page", "");
  NE *classes = new NE(root, NE::Classes, true, "annotated", "Classes", "");
  new NE(classes, NE::ClassList, true, "annotated", "Class List", "");
  new NE(classes, NE::ClassMembers, true, "functions", "Class Members", "");
  // This tab is switched on, but documentedNamespaces stays 0 here, so it is left out of the
  // output until a case raises that counter.
  NE *namespaces = new NE(root, NE::Namespaces, true, "namespaces", "Namespaces", "");
  new NE(namespaces, NE::NamespaceMembers, true, "namespacemembers", "Namespace Members", "");
  new NE(root, NE::User, true, "http://example.org/x", "A & B", "");
  new NE(root, NE::Files, false, "files", "Files", "");
  // A tab needs both its layout flag and something to list. The counters give Classes, Class List
  // and Class Members content. Files has content too, so its absence from the expected rows can
  // come only from the false flag above.
  annotatedClasses = 1;
  documentedClassMembers[CMHL_All] = 1;
  documentedHtmlFiles = 1;
}

// Returns what the quick links write for one page. The stream lives in an inner scope, so it is
// destroyed before the string is read and no text can still be waiting in it.
std::string quickLinks(bool compact, HighlightedItem hli, const char *relPath)
{
  QGString out;
  {
    FTextStream t(&out);
    writeDefaultQuickLinks(t, compact, hli, nullptr, relPath);
  }
  return str(out);
}

// There are two row styles: the top row, and the row for the sub-tabs of the highlighted top tab.
// Both leave the list and the block open for rowEnd to close.
const char *rowStart(bool top)
{
  return top ? "  <div id=\"navrow1\" class=\"tabs\">\n    <ul class=\"tablist\">\n"
             : "  <div id=\"navrow2\" class=\"tabs2\">\n    <ul class=\"tablist\">\n";
}
const char *rowEnd = "    </ul>\n  </div>\n";

// Address and title are inserted as they are, so callers pass a title that is already escaped and
// has its spaces replaced by non-breaking ones.
std::string tab(const char *href, const char *title, bool current = false)
{
  return std::string("      <li") + (current ? " class=\"current\"" : "") + "><a href=\"" + href +
         "\"><span>" + title + "</span></a></li>\n";
}

/** The top row below the root for \a rel, Classes highlighted or not. */
std::string topTabs(const std::string &rel, bool classesCurrent)
{
  // The relative path goes in front of the two local pages but not in front of the absolute
  // address. The layout title "A & B" is expected with its ampersand escaped and both spaces
  // non-breaking.
  return tab((rel + "index.html").c_str(), "Main&#160;Page") +
         tab((rel + "annotated.html").c_str(), "Classes", classesCurrent) +
         tab("http://example.org/x", "A&#160;&amp;&#160;B");
}

// One call of the quick links with its expected text. A null setup means that the tabs of
// buildTabs are used unchanged.
struct TabCase
{
  const char *what;
  std::function<void()> setup;
  HighlightedItem hli;
  // True asks for rows of tabs, false for the nested list of the tree.
  bool compact;
  const char *relPath;
  // A function rather than a string, because it has to run after setup: the search cases build
  // part of the expected text under the options that setup switched on.
  std::function<std::string()> expected;
};

} // namespace

TEST(HtmlFrame, QuickLinks)
{
  const TabCase cases[] = {
      {"class member page: the parent with children and the member tab both highlighted; the "
       "hidden tab and the tab without namespaces left out; an absolute tab left alone",
       nullptr, HLI_Functions, true, "../../",
       []
       {
         // HLI_Functions belongs to Class Members, a child of Classes. The top row therefore marks
         // Classes, and the second row marks Class Members.
         return rowStart(true) + topTabs("../../", true) + rowEnd + rowStart(false) +
                tab("../../annotated.html", "Class&#160;List") +
                tab("../../functions.html", "Class&#160;Members", true) + rowEnd;
       }},
      {"class page: the parent tab highlighted instead of the class list", nullptr,
       HLI_ClassVisible, true, "",
       []
       {
         // The second row is still written because Classes is the current parent, but none of its
         // tabs is marked.
         return rowStart(true) + topTabs("", true) + rowEnd + rowStart(false) +
                tab("annotated.html", "Class&#160;List") +
                tab("functions.html", "Class&#160;Members") + rowEnd;
       }},
      {"a level whose tabs are all left out writes no row", [] { documentedNamespaces = 1; },
       HLI_NamespaceMembers, true, "",
       []
       {
         // Raising documentedNamespaces to 1 brings in the Namespaces tab. The count of namespace
         // members is still 0, so its single child is dropped, and no empty second row follows.
         return rowStart(true) + tab("index.html", "Main&#160;Page") +
                tab("annotated.html", "Classes") + tab("namespaces.html", "Namespaces", true) +
                tab("http://example.org/x", "A&#160;&amp;&#160;B") + rowEnd;
       }},
      {"client search: the search box closes the top row",
       [] { Config_getBool("SEARCHENGINE") = true; }, HLI_Main, true, "",
       []
       {
         // The box comes from the same function that the page uses, so this case checks where the
         // box stands, in a list item of its own after the last tab, and not what it contains.
         QGString box;
         {
           FTextStream t(&box);
           writeClientSearchBox(t, "");
         }
         return rowStart(true) +
                std::string(
                    "      <li class=\"current\"><a href=\"index.html\"><span>Main&#160;Page"
                    "</span></a></li>\n") +
                tab("annotated.html", "Classes") +
                tab("http://example.org/x", "A&#160;&amp;&#160;B") + "      <li>\n" + str(box) +
                "      </li>\n" + rowEnd;
       }},
      {"server search page: the top row stays open inside the search form",
       []
       {
         Config_getBool("SEARCHENGINE") = true;
         Config_getBool("SERVER_BASED_SEARCH") = true;
       },
       HLI_Search, true, "../",
       []
       {
         // There is no closing list item and no rowEnd here: the expected text stops right after
         // the search box. No tab is marked either, since HLI_Search matches none of those in the
         // layout.
         return rowStart(true) + topTabs("../", false) + "      <li>\n" +
                str(getSearchBox(true, "../", true));
       }},
      {"tree: nested lists of the shown tabs; an absolute address gets no relative path", nullptr,
       HLI_None, false, "../../",
       []
       {
         // In the tree a line break follows the link, and the list of children stands between that
         // break and the end of the parent's item. Namespaces and Files are left out just as they
         // are in the rows.
         return std::string("<ul>") +
                "<li><a href=\"../../index.html\"><span>Main&#160;Page</span></a>\n</li>" +
                "<li><a href=\"../../annotated.html\"><span>Classes</span></a>\n<ul>" +
                "<li><a href=\"../../annotated.html\"><span>Class&#160;List</span></a>\n</li>" +
                "<li><a href=\"../../functions.html\"><span>Class&#160;Members</span></a>\n</li>" +
                "</ul>\n</li>" +
                "<li><a href=\"http://example.org/x\"><span>A&#160;&amp;&#160;B</span></a>\n</li>" +
                "</ul>\n";
       }},
  };
  for (const auto &c : cases)
  {
    // A child per case keeps the counters and options of one case from reaching the next. The body
    // can hand back only a verdict, so it prints both texts itself when they differ.
    EXPECT_IN_CHILD({
      freshRun();
      buildTabs();
      if (c.setup) c.setup();
      std::string got = quickLinks(c.compact, c.hli, c.relPath);
      std::string want = c.expected();
      if (got == want) return true;
      fprintf(stderr, "%s:\n--- got\n%s\n--- expected\n%s\n", c.what, got.c_str(), want.c_str());
      return false;
    }) << c.what;
  }

  // no tab at all: nothing, whatever is highlighted
  EXPECT_IN_CHILD({
    freshRun();
    LayoutDocManager::instance().rootNavEntry()->clear();
    return quickLinks(true, HLI_Main, "").empty() && quickLinks(false, HLI_None, "").empty();
  });
  // a title the layout wrote with an entity keeps it
  EXPECT_IN_CHILD({
    freshRun();
    NE *root = LayoutDocManager::instance().rootNavEntry();
    root->clear();
    new NE(root, NE::MainPage, true, "index", "R&#160;D", "");
    return quickLinks(false, HLI_None, "") ==
           "<ul><li><a href=\"index.html\"><span>R&#160;D</span></a>\n</li></ul>\n";
  });
}

namespace
{
/** An HTML generator that writes its pages into a directory of its own. */
class PageGenerator : public HtmlGenerator
{
public:
  // dir is inherited from the generator and must be set before startFile, which creates the page
  // below it.
  explicit PageGenerator(const std::string &outDir) { dir = outDir.c_str(); }
  QCString rel() const { return relPath; }
};
} // namespace

TEST(HtmlFrame, PageFileAndFixedParts)
{
  // The header and footer templates used below shrink to three fields split by bars: title,
  // relative path and navigation path. For the page in d1/d2 the header reads "../../" in the
  // middle and nothing in the last field, while the footer ends in "nav", the text given to
  // writeFooter.
  struct
  {
    const char *what;
    std::function<void()> setup;
    const char *name;
    const char *file;
    std::string page;
  } cases[] = {
      {"\"index\" gets the extension", nullptr, "index", "index.html",
       "<h>T &amp; U||</h>\n<!-- Generated by Quorvex " + std::string(versionString) +
           " -->\n<div class=\"contents\">\n</div><!-- contents -->\n<f>T &amp; U||nav</f>\n"},
      {"a name with the extension gets none more; the search box script",
       [] { Config_getBool("SEARCHENGINE") = true; }, "page.html", "page.html",
       "<h>T &amp; U||</h>\n<!-- Generated by Quorvex " + std::string(versionString) +
           " -->\n<script type=\"text/javascript\">\nvar searchBox = new SearchBox(\"searchBox\", "
           "\"search\",false,'Search');\n</script>\n<div class=\"contents\">\n</div><!-- contents "
           "-->\n<f>T &amp; U||nav</f>\n"},
      {"a page in a sub-directory leads two levels up",
       [] { Config_getBool("CREATE_SUBDIRS") = true; }, "d1/d2/page", "d1/d2/page.html",
       "<h>T &amp; U|../../|</h>\n<!-- Generated by Quorvex " + std::string(versionString) +
           " -->\n<div class=\"contents\">\n</div><!-- contents -->\n<f>T &amp; "
           "U|../../|nav</f>\n"},
  };
  for (const auto &c : cases)
  {
    // The directories are made up front so that d1/d2/page.html can be opened. The generator has
    // its own scope and is gone before the page is read back, so the file is complete by then.
    EXPECT_IN_CHILD({
      TempDir out;
      mkdir((out.path() + "/d1").c_str(), 0755);
      mkdir((out.path() + "/d1/d2").c_str(), 0755);
      freshRun();
      if (c.setup) c.setup();
      g_header = "<h>$title|$relpath^|$navpath</h>\n";
      g_footer = "<f>$title|$relpath^|$navpath</f>\n";
      {
        PageGenerator g(out.path());
        g.startFile(c.name, nullptr, "T & U");
        g.startContents();
        g.endContents();
        g.writeFooter("nav");
        g.endFile();
      }
      std::string page = readFile(out.file(c.file));
      if (page == c.page) return true;
      fprintf(stderr, "%s:\n%s\n", c.what, page.c_str());
      return false;
    }) << c.what;
  }
}

TEST(HtmlFrame, SearchInfoSplitBarAndLogo)
{
  // Collects what a writing function puts on a stream and returns it once the stream has been
  // destroyed.
  auto written = [](const std::function<void(FTextStream &)> &body)
  {
    QGString out;
    {
      FTextStream t(&out);
      body(t);
    }
    return str(out);
  };
  // The text is produced anew at each call, so it reflects the options set in the child that calls
  // it.
  auto searchInfo = [&] { return written([](FTextStream &t) { writeSearchInfo(t, "../"); }); };

  // search off, and the server-based search: no pop-ups
  EXPECT_IN_CHILD({
    freshRun();
    return searchInfo().empty();
  });
  EXPECT_IN_CHILD({
    freshRun();
    Config_getBool("SEARCHENGINE") = true;
    Config_getBool("SERVER_BASED_SEARCH") = true;
    return searchInfo().empty();
  });
  // With server-based search left at its default, both windows are written. The relative path
  // passed in does not occur in the expected text.
  EXPECT_IN_CHILD({
    freshRun();
    Config_getBool("SEARCHENGINE") = true;
    return searchInfo() == "<!-- window showing the filter options -->\n"
                           "<div id=\"MSearchSelectWindow\"\n"
                           "     onmouseover=\"return searchBox.OnSearchSelectShow()\"\n"
                           "     onmouseout=\"return searchBox.OnSearchSelectHide()\"\n"
                           "     onkeydown=\"return searchBox.OnSearchSelectKey(event)\">\n"
                           "</div>\n\n"
                           "<!-- iframe showing the search results (closed by default) -->\n"
                           "<div id=\"MSearchResultsWindow\">\n"
                           "<iframe src=\"javascript:void(0)\" frameborder=\"0\" \n"
                           "        name=\"MSearchResults\" id=\"MSearchResults\">\n"
                           "</iframe>\n"
                           "</div>\n\n";
  });

  // the split bar only with the tree view
  EXPECT_IN_CHILD({
    freshRun();
    return str(writeSplitBarAsString("page", "../")).empty();
  });
  // The page name gets the file extension before it reaches initNavTree, so "page" becomes
  // "page.html". The last block is left open, because the content of the page goes inside it.
  EXPECT_IN_CHILD({
    freshRun();
    Config_getBool("GENERATE_TREEVIEW") = true;
    return str(writeSplitBarAsString("page", "../")) ==
           "<div id=\"side-nav\" class=\"ui-resizable side-nav-resizable\">\n"
           "  <div id=\"nav-tree\">\n"
           "    <div id=\"nav-tree-contents\">\n"
           "      <div id=\"nav-sync\" class=\"sync\"></div>\n"
           "    </div>\n"
           "  </div>\n"
           "  <div id=\"splitbar\" style=\"-moz-user-select:none;\" \n"
           "       class=\"ui-resizable-handle\">\n"
           "  </div>\n"
           "</div>\n"
           "<script type=\"text/javascript\">\n"
           "$(document).ready(function(){initNavTree('page.html','../');});\n"
           "</script>\n"
           "<div id=\"doc-content\">\n";
  });

  // the logo line; with a time stamp the project name inside the phrase is escaped
  EXPECT_IN_CHILD({
    freshRun();
    Config_getBool("HTML_TIMESTAMP") = false;
    return str(writeLogoAsString("../")) ==
           "Generated by&#160;\n<a href=\"https://www.quorvex.org/\">\n<img class=\"footer\" "
           "src=\"../quorvex.png\" alt=\"quorvex\"/></a> " +
               std::string(versionString) + " ";
  });
  // The date changes from run to run, so the test checks how the line starts, with rfind at
  // position 0, and then looks for the phrase around the escaped project name.
  EXPECT_IN_CHILD({
    freshRun();
    Config_getBool("HTML_TIMESTAMP") = true;
    Config_getString("PROJECT_NAME") = "R&D <Tools>";
    std::string logo = str(writeLogoAsString(""));
    return logo.rfind("Generated on ", 0) == 0 &&
           logo.find(" for R&amp;D &lt;Tools&gt; by&#160;\n") != std::string::npos;
  });

  // the small fixed parts and the navigation path
  EXPECT_IN_CHILD({
    freshRun();
    TempDir out;
    g_header = "";
    {
      PageGenerator g(out.path());
      Config_getBool("CREATE_SUBDIRS") = true;
      mkdir((out.path() + "/d0").c_str(), 0755);
      mkdir((out.path() + "/d0/d01").c_str(), 0755);
      g.startFile("d0/d01/p", nullptr, "p");
      g.startProjectNumber(), g.endProjectNumber(), g.endQuickIndices();
      g.writeSplitBar("p"), g.startQuickIndices();
      g.writeNavigationPath("<a href=\"$relpath^x.html\">x</a>");
      g.endFile();
    }
    std::string page = readFile(out.file("d0/d01/p.html"));
    return page.substr(page.find("-->\n") + 4) ==
           "<h3 class=\"version\"></h3></div><!-- top -->\n<a href=\"../../x.html\">x</a>";
  });
}
