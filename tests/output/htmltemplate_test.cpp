/*
 * Fills HTML templates under chosen options and compares the text that comes out. Most of the work
 * goes through substituteHtmlKeywords, fed from tables that pair a template and its settings with
 * expected output, while the block helpers and getSearchBox are called directly. Settings live in
 * global state such as the configuration and g_mathjax_code, so a run sets them first, fills next,
 * and does both inside inChild. The children hand back a bool, so the text of a mismatch is
 * printed to stderr from within.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "config.h"
#include "config/testutil.h"
#include "htmlgen.h"
#include "language.h"
#include "outpututil.h"
#include "quorvex.h"

namespace
{
// Turns a null data() into an empty string, because building a std::string from a null pointer is
// undefined. An emptied result can therefore be compared with "" directly.
std::string str(const QCString &s)
{
  return s.data() ? std::string(s.data()) : std::string();
}

/** One filling of a template with options of its own: every option the filling reads is kept
 *  for the run, so each case runs in a child process. */
struct Case
{
  const char *what;
  // May be null. It runs after the defaults set in check(), so what it sets wins over them.
  std::function<void()> setup;
  const char *tmpl; // null: the built-in header
  const char *relPath;
  // Independent of the two lists below: a case may use the exact text, fragments, or both, and
  // those given must all hold.
  const char *exact; // the whole result, or null
  std::vector<std::string> present;
  std::vector<std::string> absent;
};

// The order matters: initialise the configuration, set the plain defaults, apply the setup of the
// case, and fill last, since the filling reads the options at that point and keeps them.
bool check(const Case &c)
{
  Config::instance()->init();
  setTranslator("English");
  Quorvex::htmlFileExtension = ".html";
  // start from a page with no project name and no search; the cases add what they need
  Config_getString("PROJECT_NAME") = "";
  Config_getBool("SEARCHENGINE") = false;
  if (c.setup) c.setup();
  QCString tmpl = c.tmpl ? QCString(c.tmpl) : builtInHtmlHeader();
  std::string r = str(substituteHtmlKeywords(tmpl, "My Page", c.relPath, "<li>nav</li>"));
  // Failures are gathered rather than returned at once, so the complete filled text is printed a
  // single time whichever expectation was missed.
  bool ok = true;
  if (c.exact && r != c.exact) ok = false;
  for (const auto &p : c.present)
    if (r.find(p) == std::string::npos) ok = false;
  for (const auto &a : c.absent)
    if (r.find(a) != std::string::npos) ok = false;
  if (!ok) fprintf(stderr, "%s gave:\n%s\n", c.what, r.c_str());
  return ok;
}
} // namespace

TEST(HtmlTemplate, KeywordsAndBlocks)
{
  TempDir tmp;
  // A real file on disk, written before the children start, because the style sheet cases differ
  // in whether the configured file exists: this one yields its bare name custom.css, while
  // /no/such/x.css falls back to quorvex.css.
  std::string css = tmp.path() + "/style/custom.css";
  mkdir((tmp.path() + "/style").c_str(), 0755);
  writeFile(css, "body {}\n");
  // Neither helper captures anything, so the setups can copy them with [=]. The same capture
  // copies css into the closure, which keeps css.c_str() valid while the setup runs.
  auto opt = [](const char *name, const char *value) { Config_getString(name) = value; };
  auto on = [](const char *name) { Config_getBool(name) = true; };

  const Case cases[] = {
      {"no keywords: only blank lines go, a carriage-return line stays",
       nullptr,
       "a\n  \t\nb\n\n\nc\n \r\nd\n",
       "",
       "a\nb\nc\n \r\nd\n",
       {},
       {}},
      {"search engine off: both search keywords empty",
       nullptr,
       "[$searchbox|$search]",
       "",
       "[|]",
       {},
       {}},
      {"$searchbox beside $search",
       [] { Config_getBool("SEARCHENGINE") = true; },
       "[$searchbox|$search]",
       "../",
       nullptr,
       {"[        <div id=\"MSearchBox\" class=\"MSearchBoxInactive\">",
        "src=\"../search/mag_sel.png\"", "        </div>\n|<link href=\"../search/search.css\"",
        "searchBox.OnSelectItem(0); });\n</script>]"},
       {"$search"}},
      {"no project name: the plain title",
       nullptr,
       nullptr,
       "",
       nullptr,
       {"<title>My Page</title>\n"},
       {": My Page", "PROJECT_NAME", "titlearea"}},
      {"a project name: the title with it",
       [=] { opt("PROJECT_NAME", "Proj"); },
       nullptr,
       "",
       nullptr,
       {"<title>Proj: My Page</title>\n", "<div id=\"projectname\">Proj\n"},
       {"<title>My Page</title>", "projectbrief", "projectnumber", "<!--BEGIN", "<!--END"}},
      {"title area kept for the search box alone",
       [=]
       {
         // Both options are needed here: with no project name, the title area stays just to hold
         // the search box. The next case sets SEARCHENGINE alone and expects the whole area to be
         // gone.
         on("DISABLE_INDEX");
         on("SEARCHENGINE");
       },
       nullptr,
       "",
       nullptr,
       {"<div id=\"titlearea\">", "   <td>        <div id=\"MSearchBox\""},
       {"projectname", "projectbrief", "projectlogo", "BEGIN"}},
      {"title area removed without index-free search",
       [=] { on("SEARCHENGINE"); },
       nullptr,
       "",
       nullptr,
       {"<!-- end header part -->"},
       {"titlearea", "MSearchBox\""}},
      {"nested blocks: the outer cut takes the inner",
       [=]
       {
         // With a project name set, the !PROJECT_NAME block is cut. The inner PROJECT_BRIEF
         // condition holds, yet its "b" goes with the outer block and "." is what remains.
         opt("PROJECT_NAME", "P");
         opt("PROJECT_BRIEF", "B");
       },
       "<!--BEGIN !PROJECT_NAME-->n<!--BEGIN PROJECT_BRIEF-->b<!--END PROJECT_BRIEF--><!--END "
       "!PROJECT_NAME-->.",
       "",
       ".",
       {},
       {}},
      {"nested blocks: the outer kept, the inner by its own condition",
       [=] { opt("PROJECT_BRIEF", "B"); },
       "<!--BEGIN !PROJECT_NAME-->n<!--BEGIN PROJECT_BRIEF-->$projectbrief<!--END "
       "PROJECT_BRIEF--><!--END !PROJECT_NAME-->.",
       "",
       "nB.",
       {},
       {}},
      {"a missing end marker leaves the rest",
       nullptr,
       "a<!--BEGIN PROJECT_NAME-->b\n<!--END PROJECT_NUMBER-->",
       "",
       "a<!--BEGIN PROJECT_NAME-->b\n<!--END PROJECT_NUMBER-->",
       {},
       {}},
      {"MathJax configuration, extensions, extra code, absolute path",
       [=]
       {
         // Traces three derivations at once: "TeX/AMSmath" gains ".js", "SVG" becomes
         // "output/SVG", and the absolute address is used without the "../" of the page, with a
         // slash added before MathJax.js.
         on("USE_MATHJAX");
         Config_getEnum("MATHJAX_FORMAT") = "SVG";
         Config_getList("MATHJAX_EXTENSIONS").push_back("TeX/AMSmath");
         opt("MATHJAX_RELPATH", "https://cdn.example.org/mj");
         g_mathjax_code = "var x = 1;";
       },
       "$mathjax",
       "../",
       "<script type=\"text/x-mathjax-config\">\n  MathJax.Hub.Config({\n    extensions: "
       "[\"tex2jax.js\", \"TeX/AMSmath.js\"],\n    jax: [\"input/TeX\",\"output/SVG\"],\n});\n"
       "var x = 1;\n</script><script src=\"https://cdn.example.org/mj/MathJax.js\"></script>\n",
       {},
       {}},
      {"MathJax path beginning with .. and an empty format",
       [=]
       {
         // A relative location is appended to the path of the page: "../../" and "../mathjax/"
         // give "../../../mathjax/MathJax.js", and the slash already there is not doubled. The
         // empty format falls back to HTML-CSS.
         on("USE_MATHJAX");
         Config_getEnum("MATHJAX_FORMAT") = "";
         opt("MATHJAX_RELPATH", "../mathjax/");
       },
       "$mathjax",
       "../../",
       nullptr,
       {"\"output/HTML-CSS\"", "<script src=\"../../../mathjax/MathJax.js\"></script>"},
       {}},
      {"MathJax path empty",
       [=]
       {
         // An empty location must not gain a slash of its own, or the result would be
         // "..//MathJax.js" instead of "../MathJax.js".
         on("USE_MATHJAX");
         opt("MATHJAX_RELPATH", "");
       },
       "$mathjax",
       "../",
       nullptr,
       {"<script src=\"../MathJax.js\"></script>"},
       {}},
      {"style sheet elsewhere: its file name",
       [=] { opt("HTML_STYLESHEET", css.c_str()); },
       "$stylesheet",
       "",
       "custom.css",
       {},
       {}},
      {"style sheet missing: the default",
       [=] { opt("HTML_STYLESHEET", "/no/such/x.css"); },
       "$stylesheet",
       "",
       "quorvex.css",
       {},
       {}},
      {"extra style sheet, tree view text with the real relative path",
       [=]
       {
         // The directory part is dropped, so "/a/b/extra.css" is linked as "../extra.css".
         opt("HTML_EXTRA_STYLESHEET", "/a/b/extra.css");
         on("GENERATE_TREEVIEW");
       },
       "$extrastylesheet$treeview",
       "../",
       "<link href=\"../extra.css\" rel=\"stylesheet\" type=\"text/css\"/>\n"
       "<link href=\"../navtree.css\" rel=\"stylesheet\" type=\"text/css\"/>\n"
       "<script type=\"text/javascript\" src=\"../resize.js\"></script>\n"
       "<script type=\"text/javascript\" src=\"../navtree.js\"></script>\n"
       "<script type=\"text/javascript\">\n"
       "  $(document).ready(initResizable);\n"
       "  $(window).on('load', resizeHeight);\n"
       "</script>",
       {},
       {}},
      {"server search text with the project name",
       [=]
       {
         on("SEARCHENGINE");
         on("SERVER_BASED_SEARCH");
         opt("PROJECT_NAME", "Proj");
       },
       "$search",
       "../",
       nullptr,
       {"searchBox.DOMSearchField().focus(); }\n  });\n</script>\n<link rel=\"search\" "
        "href=\"../search-opensearch.php?v=opensearch.xml\" "
        "type=\"application/opensearchdescription+xml\" title=\"Proj\"/>"},
       {}},
      {"project name escaped in the footer, time stamp phrase included",
       [=]
       {
         // The name holds characters special to HTML, and the raw forms must not appear anywhere,
         // the time stamp phrase included. The navigation path, by contrast, goes in as markup,
         // unescaped. In "$relpath$x" the second dollar sign belongs to the keyword, so "../x"
         // results.
         opt("PROJECT_NAME", "R&D <Tools>");
         on("HTML_TIMESTAMP");
       },
       "$projectname|$generatedby|$navpath|$relpath$x",
       "../",
       nullptr,
       {"R&amp;D &lt;Tools&gt;|", "for R&amp;D &lt;Tools&gt; by", "|<li>nav</li>|../x"},
       {"R&D", "<Tools>"}},
  };
  for (const auto &c : cases)
    EXPECT_TRUE(inChild([&]() { return check(c); })) << c.what;
}

TEST(HtmlTemplate, BlockPrimitives)
{
  // Complete pairs vanish together with their markers; the last "[" has no end marker, so "[f"
  // stays.
  EXPECT_EQ(str(clearBlock("a[b]c[d]e[f", "[", "]")), "ace[f");
  // A null marker leaves the text as it was.
  EXPECT_EQ(str(clearBlock("abc", nullptr, "]")), "abc");
  EXPECT_EQ(str(clearBlock("[x]", "[", "]")), "");
  // With the condition true, the X block loses its markers and keeps its content, while the !X
  // block is removed whole.
  EXPECT_EQ(str(selectBlock("<!--BEGIN X-->a<!--END X--><!--BEGIN !X-->b<!--END !X-->", "X", true)),
            "a");
  // Block names are case-sensitive: "x" matches neither block, so both stay with their markers.
  EXPECT_EQ(
      str(selectBlock("<!--BEGIN X-->a<!--END X--><!--BEGIN !X-->b<!--END !X-->", "x", false)),
      "<!--BEGIN X-->a<!--END X--><!--BEGIN !X-->b<!--END !X-->");
  // A blank first line survives; the later line holding just a tab is removed.
  EXPECT_EQ(str(removeEmptyLines("  \nx\n\t\n")), "  \nx\n");
}

TEST(HtmlTemplate, ServerSearchBox)
{
  struct Row
  {
    // external decides whether the form goes to search.html or search.php. With highlight set, the
    // returned text ends right after the magnifier image and leaves the form open.
    bool external, highlight;
    const char *tail;
    const char *action;
  } rows[] = {
      {false, true, "search/mag.png\" alt=\"\"/>\n", "action=\"../search.php\""},
      {false, false, "</form>\n          </div><div class=\"right\"></div>\n        </div>\n",
       "action=\"../search.php\""},
      {true, false, "        </div>\n", "action=\"../search.html\""},
  };
  for (const auto &r : rows)
  {
    EXPECT_TRUE(inChild(
        [&]()
        {
          Config::instance()->init();
          setTranslator("English");
          Quorvex::htmlFileExtension = ".html";
          Config_getBool("EXTERNAL_SEARCH") = r.external;
          std::string box = str(getSearchBox(true, "../", r.highlight));
          // The length test has to come first: for a box shorter than the tail the subtraction
          // would wrap around, and compare would throw out_of_range.
          bool ok = box.size() >= strlen(r.tail) &&
                    box.compare(box.size() - strlen(r.tail), std::string::npos, r.tail) == 0 &&
                    box.find(r.action) != std::string::npos &&
                    (box.find("</form>") != std::string::npos) == !r.highlight;
          if (!ok) fprintf(stderr, "%s\n", box.c_str());
          return ok;
        }))
        << r.external << r.highlight;
  }
}

// A header is filled once per template and path and its title put in per page; the texts of a
// title that reach into the keywords and markers around it, or empty its line, must give what
// the filling step by step gives.
TEST(HtmlTemplate, TitlePerPage)
{
  // Row order carries meaning: the first three rows share template and path, so later titles meet
  // a filling already kept. A title can also form syntax with its surroundings: "$" followed by
  // "relpath^x" reads as a keyword and gives "../x", whereas "other" leaves "$other"; "AR" between
  // "TITLE" and "EA" spells TITLEAREA and makes the block removable.
  struct Row
  {
    const char *tmpl;
    const char *title;
    const char *relPath;
    const char *expected;
  } rows[] = {
      {"<p>$title</p>[$title]", "x &amp; y", "", "<p>x &amp; y</p>[x &amp; y]"},
      {"<p>$title</p>[$title]", "java.util.List&lt; E &gt;", "",
       "<p>java.util.List&lt; E &gt;</p>[java.util.List&lt; E &gt;]"},
      {"<p>$title</p>[$title]", "second page", "", "<p>second page</p>[second page]"},
      {"<p>$title</p>$relpath^", "a page deeper", "../", "<p>a page deeper</p>../"},
      // the title ends a keyword begun before it
      {"$$title", "relpath^x", "../", "../x"},
      {"$$title", "other", "../", "$other"},
      // the title completes a marker begun before it
      {"<!--BEGIN TITLE$titleEA-->x<!--END TITLEAREA-->.", "AR", "", "."},
      {"<!--BEGIN TITLE$titleEA-->x<!--END TITLEAREA-->.", "ZZ", "",
       "<!--BEGIN TITLEZZEA-->x<!--END TITLEAREA-->."},
      // a blank title leaves a blank line, which goes
      {"a\n$title\nb\n", "  ", "", "a\nb\n"},
      {"a\n$title\nb\n", "t", "", "a\nt\nb\n"},
      // titles with what the template language reads are filled step by step
      {"[$title]", "$relpath^", "../", "[../]"},
      {"[$title]", "two\n\nlines", "", "[two\nlines]"},
      {"[$title]", "<!--BEGIN TITLEAREA-->x<!--END TITLEAREA-->", "", "[]"},
  };
  // A single child runs all rows, unlike the other tests, because kept fillings must last from one
  // row to the next; a child per row would start with none.
  EXPECT_TRUE(inChild(
      [&]()
      {
        Config::instance()->init();
        setTranslator("English");
        Quorvex::htmlFileExtension = ".html";
        // No project name and no search together make the TITLEAREA condition false, which the
        // rows expecting "." and "[]" rely on.
        Config_getString("PROJECT_NAME") = "";
        Config_getBool("SEARCHENGINE") = false;
        bool ok = true;
        // twice: the second round reads the kept fillings
        for (int round = 0; round < 2; round++)
          for (const Row &r : rows)
          {
            std::string got = str(substituteHtmlKeywords(r.tmpl, r.title, r.relPath));
            if (got != r.expected)
            {
              fprintf(stderr, "%s with \"%s\" gave \"%s\"\n", r.tmpl, r.title, got.c_str());
              // The loop goes on after a mismatch, so one run reports each failing row in both
              // rounds.
              ok = false;
            }
          }
        return ok;
      }));
}
