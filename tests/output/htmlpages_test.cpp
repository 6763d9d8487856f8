// A small set of HTML pages written the way the page writers write them, through the output
// list and the page frame, checked against the XHTML DTD. The browser script in tests/e2e
// asks for the same pages through QUORVEX_BROWSER_PAGES and opens them.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config.h"
#include "resolve/modelfixture.h"
#include "config/testutil.h"
#include "dot.h"
#include "e2e/pagecheck.h"
#include "htmlgen.h"
#include "index.h"
#include "language.h"
#include "layout.h"
#include "outputlist.h"
#include "parserintf.h"
#include "quorvex.h"

namespace
{
/** Writes every line of a code block as one code line, so code blocks have content. */
class LineParser : public NullParser
{
public:
  // Only the output interface and the text are used. The input "a\nb" gives two code lines and
  // "a\n" gives one, because the loop stops once pos reaches the end of the text; an empty line in
  // the middle still gets a code line of its own, and null or empty input writes none.
  void parseCode(CodeOutputInterface &ci, const char *, const QCString &input, bool, const char *,
                 FileDef *, int, int, bool, MemberDef *, bool, Definition *) override
  {
    std::string text = input.data() ? input.data() : "";
    size_t pos = 0;
    while (pos < text.size())
    {
      size_t nl = text.find('\n', pos);
      ci.startCodeLine(false);
      // The second argument of substr is a count, not an end, hence nl - pos; for a last line
      // without a line break, npos stands for the rest of the text.
      ci.codify(text.substr(pos, nl == std::string::npos ? nl : nl - pos).c_str());
      ci.endCodeLine();
      if (nl == std::string::npos) break;
      pos = nl + 1;
    }
  }
};

// List, inline code, table, code block and note are put in one text so that a single generateDoc
// call brings many kinds of markup onto the page. The & in the table and the < in the code block
// must be escaped in the page, or it is no longer well-formed.
const char *docText = "A page of the harness with a list:\n"
                      "- the first item\n"
                      "- the second item with \\c code\n"
                      "\n"
                      "<table><tr><th>Name</th><th>Value</th></tr>"
                      "<tr><td>a &amp; b</td><td>1</td></tr></table>\n"
                      "\\code\nint main() { return x < 1; }\n\\endcode\n"
                      "\\note Mail admin@example.org for help.\n";

/** The tabs of the harness: only pages the harness writes, and one other site. */
void buildTabs(const std::string &classPage)
{
  using NE = LayoutNavEntry;
  // The navigation tree belongs to the one shared LayoutDocManager, so its entries are removed
  // first; otherwise they would stand beside the tabs added here.
  NE *root = LayoutDocManager::instance().rootNavEntry();
  root->clear();
  new NE(root, NE::MainPage, true, "index", "Main Page", "");
  NE *classes = new NE(root, NE::Classes, true, classPage.c_str(), "Classes", "");
  new NE(classes, NE::ClassList, true, classPage.c_str(), "Class List", "");
  new NE(classes, NE::ClassMembers, true, classPage.c_str(), "Class Members", "");
  new NE(root, NE::User, true, "https://example.org/", "R&D Site", "");
  annotatedClasses = 1;
  documentedClassMembers[CMHL_All] = 1;
}

void writeIndexPage(OutputList &ol, const std::string &classPage)
{
  startFile(ol, "index", nullptr, "Main Page", HLI_Main);
  startTitle(ol, nullptr);
  ol.docify("Main Page");
  endTitle(ol, nullptr, nullptr);
  ol.startContents();
  ol.startTextBlock(false);
  ol.generateDoc("index", 1, nullptr, nullptr, docText, false, false);
  ol.startParagraph();
  ol.docify("See ");
  ol.writeObjectLink(nullptr, classPage.c_str(), nullptr, "A<T>");
  ol.docify(".");
  ol.endParagraph();
  ol.endTextBlock(false);
  endFile(ol);
}

// Writes one declaration row and its description. A null inheritId is for a member of the class
// itself; for an inherited member it must be the id given to writeInheritedSectionTitle, which
// ties the row to that heading.
void writeMemberRow(OutputList &ol, const char *anchor, const char *inheritId, const char *file,
                    const char *name)
{
  ol.startMemberItem(anchor, 0, inheritId);
  ol.docify("int");
  ol.insertMemberAlign(false);
  ol.writeObjectLink(nullptr, file, anchor, name);
  ol.docify(" (int a, char b) const");
  ol.endMemberItem();
  ol.startMemberDescription(anchor, inheritId);
  ol.docify("Does a & b.");
  ol.endMemberDescription();
  ol.endMemberDeclaration(anchor, inheritId);
}

void writeClassPage(OutputList &ol, const std::string &classPage, ClassDef *cls)
{
  const char *page = classPage.c_str();
  startFile(ol, page, nullptr, "A< T > Class Template Reference", HLI_ClassVisible);
  ol.startHeaderSection();
  ol.writeSummaryLink(nullptr, "pub-methods", "Public Member Functions", true);
  ol.writeSummaryLink(nullptr, "member-doc", "Member Function Documentation", false);
  // The summary links leave a div open that no end call here closes, so raw markup closes it
  // before the title head starts.
  ol.writeString("  </div>\n");
  ol.startTitleHead(page);
  ol.docify("A< T > Class Template Reference");
  ol.endTitleHead(page, "A");
  ol.endHeaderSection();
  ol.startContents();

  ol.startDotGraph();
  ol.docify("Inheritance diagram for A< T >:");
  DotClassGraph graph(cls, DotClassGraph::Inheritance);
  ol.endDotGraph(graph);

  ol.startMemberSections();
  ol.startMemberHeader("pub-methods");
  ol.docify("Public Member Functions");
  ol.endMemberHeader();
  ol.startMemberList();
  writeMemberRow(ol, "a1", nullptr, page, "f");
  ol.writeInheritedSectionTitle("pub_methods_classB", nullptr, "index", nullptr,
                                "Public Member Functions", "B");
  writeMemberRow(ol, "b1", "pub_methods_classB", "index", "g");
  ol.endMemberList();
  ol.endMemberSections();

  ol.startGroupHeader(0);
  ol.writeAnchor(nullptr, "member-doc");
  ol.docify("Member Function Documentation");
  ol.endGroupHeader(0);

  ol.startQuorAnchor(page, nullptr, "a1", "f", "(int a, char b) const");
  ol.startMemberDoc("A", "f", "a1", "f", false);
  // This raw table holds the prototype in its left cell and the labels in its right one. It spans
  // many calls: the cell changes after endMemberDoc, and the table is closed after endLabels,
  // together with a div that none of these raw strings opened.
  ol.writeString("<table class=\"mlabels\">\n  <tr>\n  <td class=\"mlabels-left\">\n");
  ol.startMemberDocName(false);
  ol.docify("int A< T >::f");
  ol.endMemberDocName();
  ol.startParameterList(true);
  // The flags tell where a parameter stands in the list: the first argument here is true for the
  // type of a and false for that of b, while endParameterName gets true as its first and third
  // argument only after b, the last one.
  ol.startParameterType(true, nullptr);
  ol.docify("int");
  ol.endParameterType();
  ol.startParameterName(false);
  ol.docify("a");
  ol.endParameterName(false, false, false);
  ol.startParameterType(false, "");
  ol.docify("char");
  ol.endParameterType();
  ol.startParameterName(false);
  ol.docify("b");
  ol.endParameterName(true, false, true);
  ol.docify(" const");
  ol.endParameterList();
  ol.endMemberDoc(true);
  ol.writeString("  </td>\n  <td class=\"mlabels-right\">\n");
  ol.startLabels();
  ol.writeLabel("inline", false);
  ol.writeLabel("virtual", true);
  ol.endLabels();
  ol.writeString("  </td>\n  </tr>\n</table>\n</div>");
  ol.endQuorAnchor(page, "a1");
  ol.startIndent();
  ol.generateDoc(page, 1, nullptr, nullptr, "Adds \\a a to \\a b, see <b>bold</b> text.", false,
                 false);
  ol.startConstraintList("Type Constraints");
  ol.startConstraintParam();
  ol.docify("T");
  ol.endConstraintParam();
  ol.startConstraintType();
  ol.docify("Number");
  ol.endConstraintType();
  ol.startConstraintDocs();
  ol.docify("a number");
  ol.endConstraintDocs();
  ol.endConstraintList();
  ol.endIndent();
  endFile(ol);
}

void writeLegendPage(OutputList &ol)
{
  startFile(ol, "graph_legend", nullptr, "Graph Legend");
  startTitle(ol, nullptr);
  ol.docify("Graph Legend");
  endTitle(ol, nullptr, nullptr);
  ol.startContents();
  ol.startTextBlock(false);
  ol.generateDoc("graph_legend", 1, nullptr, nullptr, "How to read the graphs.", false, false);
  ol.endTextBlock(false);
  endFile(ol);
}

/** A graph page to the contract of the pan-and-zoom script. */
void writeSvgPage(const std::string &dir)
{
  // The ids viewport and graph, the three variables and the handler names have to match svgpan.js;
  // the tests of the embedded scripts look for the same names there. The variables repeat the
  // drawing's size of 200 by 100. The script is linked by its bare file name, so this page must
  // lie in the same directory as svgpan.js.
  writeFile(dir + "/zoomgraph.svg",
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" "
            "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"200\" height=\"100\" "
            "onload=\"init(evt)\">\n"
            "<script type=\"text/javascript\"><![CDATA[\n"
            "var viewWidth = 200;\nvar viewHeight = 100;\nvar sectionId = 'dynsection-0';\n"
            "]]></script>\n"
            "<script xlink:href=\"svgpan.js\"/>\n"
            "<g id=\"viewport\" transform=\"matrix(1,0,0,1,0,0)\">\n"
            "<g id=\"graph\"><rect x=\"10\" y=\"10\" width=\"80\" height=\"30\" "
            "fill=\"#ccc\"/><text x=\"20\" y=\"30\">A</text></g>\n"
            "</g>\n"
            "<g id=\"navigator\">\n"
            "<rect id=\"zoomplus\" x=\"170\" y=\"5\" width=\"20\" height=\"20\" fill=\"#888\" "
            "onclick=\"handleZoom(evt,'in')\"/>\n"
            "<rect id=\"zoomminus\" x=\"170\" y=\"30\" width=\"20\" height=\"20\" fill=\"#888\" "
            "onclick=\"handleZoom(evt,'out')\"/>\n"
            "<rect id=\"reset\" x=\"170\" y=\"55\" width=\"20\" height=\"20\" fill=\"#444\" "
            "onclick=\"handleReset()\"/>\n"
            "</g>\n"
            "</svg>\n");
}

/** Sets up a run with the options \a options in \a outDir and writes the harness pages;
 *  gives back their file names, relative to \a outDir. */
std::vector<std::string> writeHarnessPages(const std::string &outDir,
                                           const std::function<void()> &options)
{
  // The order matters: init comes first, then the output directory, then the caller's options,
  // which can thus replace what was set before them. The class page name and the tabs are built
  // from the options afterwards, so a later change would not reach them.
  Config::instance()->init();
  Config_getString("HTML_OUTPUT") = outDir.c_str();
  if (options) options();
  setTranslator("English");
  Quorvex::htmlFileExtension = ".html";
  Quorvex::parserManager = std::make_unique<ParserManager>();
  Quorvex::parserManager->registerParser("lines", std::make_unique<LineParser>(), true);

  // With CREATE_SUBDIRS the class page becomes d3/d1a/classA, so links between it and the other
  // pages cross directories; without it the name is plain classA.
  std::string sub = Config_getBool("CREATE_SUBDIRS") ? "d3/d1a/" : "";
  std::string classPage = sub + "classA";
  buildTabs(classPage);

  HtmlGenerator::init();
  HtmlGenerator::writeTabData();
  // a class with one derived class, so the page shows a real picture with its map; the
  // derived class is hidden, so the map links no page the harness does not write
  HandModel model;
  ClassDef *a = model.cls("HarnessBase");
  ClassDef *b = model.cls("HarnessDerived");
  // The relation is entered on both classes by hand, since nothing in this function resolves base
  // classes.
  b->insertBaseClass(a, "HarnessBase", Public, Normal);
  a->insertSubClass(b, Public, Normal);
  b->setHidden(true);
  {
    OutputList ol;
    ol.add(new HtmlGenerator);
    ol.writeStyleInfo(0);
    if (Config_getBool("SEARCHENGINE"))
    {
      mkdir((outDir + "/search").c_str(), 0755);
      HtmlGenerator::writeSearchData((outDir + "/search").c_str());
    }
    writeIndexPage(ol, classPage);
    writeClassPage(ol, classPage, a);
    writeLegendPage(ol);
  }
  // This has to follow writeClassPage, which builds the inheritance graph. The model is declared
  // outside the inner block, so its classes are still alive here.
  DotManager::instance()->run();
  if (Config_getBool("INTERACTIVE_SVG")) writeSvgPage(outDir);
  Quorvex::parserManager.reset();
  return {"index.html", classPage + ".html", "graph_legend.html"};
}

/** The options of the pages the browser opens: tree view and search off, dynamic sections
 *  on, pages in sub-directories, interactive graphs. */
void browserOptions()
{
  // Two of these options also steer the harness itself: CREATE_SUBDIRS moves the class page, and
  // INTERACTIVE_SVG adds zoomgraph.svg.
  Config_getBool("SEARCHENGINE") = false;
  Config_getBool("GENERATE_TREEVIEW") = false;
  Config_getBool("HTML_DYNAMIC_SECTIONS") = true;
  Config_getBool("CREATE_SUBDIRS") = true;
  Config_getBool("INTERACTIVE_SVG") = true;
}
} // namespace

TEST(HtmlPages, ValidInEveryConfiguration)
{
  const struct
  {
    const char *what;
    std::function<void()> options;
  } configs[] = {
      {"default options", nullptr},
      {"DISABLE_INDEX", [] { Config_getBool("DISABLE_INDEX") = true; }},
      {"CREATE_SUBDIRS", [] { Config_getBool("CREATE_SUBDIRS") = true; }},
      {"SERVER_BASED_SEARCH",
       []
       {
         Config_getBool("SEARCHENGINE") = true;
         Config_getBool("SERVER_BASED_SEARCH") = true;
       }},
      {"PROJECT_NAME with markup characters",
       [] { Config_getString("PROJECT_NAME") = "R&D <Tools>"; }},
      {"the browser's options", browserOptions},
  };
  for (const auto &c : configs)
  {
    // Options, tabs and parser manager are global to the process, so each configuration runs in a
    // child and does not see the settings of the one before. The return statement gives the
    // child's result, not the test's.
    EXPECT_IN_CHILD({
      TempDir out;
      writeHarnessPages(out.path() + "/html", c.options);
      std::string complaints = xhtmlComplaints(out.path() + "/html");
      if (!complaints.empty()) fprintf(stderr, "%s:\n%s\n", c.what, complaints.c_str());
      return complaints.empty();
    }) << c.what;
  }
}

// Writes the browser's pages into the directory named by QUORVEX_BROWSER_PAGES, for the
// browser script; without it there is nothing to do.
TEST(HtmlPages, BrowserPages)
{
  // An unset and an empty variable both skip the test. The pages go into the named directory
  // instead of a TempDir, so they outlast the test. The list is written last, one name to a line:
  // index.html, d3/d1a/classA.html, graph_legend.html.
  const char *dir = getenv("QUORVEX_BROWSER_PAGES");
  if (dir == nullptr || *dir == '\0') GTEST_SKIP() << "written only for the browser script";
  EXPECT_IN_CHILD({
    std::vector<std::string> pages = writeHarnessPages(dir, browserOptions);
    std::string list;
    for (const auto &p : pages)
      list += p + "\n";
    writeFile(std::string(dir) + "/pages.txt", list);
    return true;
  });
}
