// The class hierarchy page on one small model: in ns, A with B and C below it, D below both
// and E below D; a template; V documented on an undocumented base U; and a chain eight
// classes long. Checked as call traces of the printed and HTML forms, as the contents tree a
// sink receives, and as pages written by the HTML generator.

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "classdef.h"
#include "collections.h"
#include "config.h"
#include "config/testutil.h"
#include "hierarchyindex.h"
#include "htmlgen.h"
#include "index.h"
#include "indexlist.h"
#include "language.h"
#include "layout.h"
#include "namespacedef.h"
#include "output/recordinggenerator.h"
#include "outputlist.h"
#include "quorvex.h"

namespace
{
using Trace = std::vector<std::string>;

/** Records the contents tree: one line per item, indented by depth; a folder ends in "/". */
class ContentsSink : public IndexIntf
{
public:
  // Stays empty as long as no item is reported, which is how the tests show that a page left no
  // entry in the contents.
  std::string tree;
  // Back at 0 once each increase has been matched by a decrease; the first test checks this after
  // the page is written.
  int depth = 0;
  void initialize() override {}
  void finalize() override {}
  void incContentsDepth() override { depth++; }
  void decContentsDepth() override { depth--; }
  // The reference, the anchor and the definition are dropped, so a change in those does not show
  // up in the tree.
  void addContentsItem(bool isDir, const char *name, const char *, const char *file, const char *,
                       bool separateIndex, bool addToNavIndex, Definition *) override
  {
    // Two spaces per level: D below B below A sits at depth 3 and gets six. A null name prints as
    // nothing.
    tree += std::string(depth * 2, ' ') + (name ? name : "") + (isDir ? "/" : "");
    // The file is shown just for items that carry one of the two flags. In kContents that is the
    // heading alone, so a class entry that gained a flag would break the comparison.
    if (separateIndex || addToNavIndex) tree += " [" + std::string(file ? file : "") + "]";
    tree += "\n";
  }
  void addIndexItem(Definition *, MemberDef *, const char *, const char *) override {}
  void addIndexFile(const char *) override {}
  void addImageFile(const char *) override {}
  void addStyleSheetFile(const char *) override {}
};

// A null brief leaves the class undocumented, which matters because scenario() turns
// HIDE_UNDOC_CLASSES on. The dictionary must exist before the first call.
ClassDef *addClass(const char *name, const char *brief)
{
  auto *cd = new ClassDef("h.h", 1, 1, name, ClassDef::Class);
  if (brief) cd->setBriefDescription(brief, "h.h", 1);
  Quorvex::classSDict->append(name, cd);
  return cd;
}

// Both ends are recorded, as the base list and the sub-class list are separate; with one call
// missing the relation could be followed in one direction only.
void derive(ClassDef *derived, ClassDef *base)
{
  derived->insertBaseClass(base, base->name(), Public, Normal);
  base->insertSubClass(derived, Public, Normal);
}

/** The model; options first, as the classes read theirs once. */
void buildModel()
{
  // These globals come first: addClass() appends to classSDict straight away.
  Quorvex::globalScope = new NamespaceDef("<globalScope>", 1, 1, "<globalScope>");
  Quorvex::classSDict = new ClassSDict(17);
  Quorvex::hiddenClasses = new ClassSDict(17);
  ClassDef *a = addClass("ns::A", "Root.");
  ClassDef *b = addClass("ns::B", "Left.");
  ClassDef *c = addClass("ns::C", "Right.");
  ClassDef *d = addClass("ns::D", "Both.");
  ClassDef *e = addClass("ns::E", "Below both.");
  // These four relations form the diamond: D is reached from A through B and again through C, so
  // the page has to deal with a class it has already shown. E hangs below D to make an expanded D
  // differ from a repeated one.
  derive(b, a);
  derive(c, a);
  derive(d, b);
  derive(d, c);
  derive(e, d);
  addClass("ns::Tpl", "A template.");
  // U gets no brief, so it is hidden and V moves up to the top level of the expected trees.
  ClassDef *u = addClass("ns::U", nullptr);
  derive(addClass("ns::V", "On an undocumented base."), u);
  ClassDef *prev = nullptr;
  // L0 has no predecessor and becomes a root; each later class derives from the one before it,
  // giving seven relations and a depth of eight.
  for (int i = 0; i < 8; i++)
  {
    std::string name = "ns::L" + std::to_string(i);
    ClassDef *l = addClass(name.c_str(), "A level.");
    if (prev) derive(l, prev);
    prev = l;
  }
  // an external base is shown for the sake of its sub-class in the project
  auto *ext = new ClassDef("ext.h", 1, 1, "Ext", ClassDef::Class, "ext.tag", "classExt");
  // Built by hand because addClass() has no way to pass the tag file and the external page name.
  Quorvex::classSDict->append("Ext", ext);
  derive(addClass("ns::Y", "On an external base."), ext);
  // Counted last, when all classes and relations are in place. The index writers depend on this
  // number: with 0 they write nothing, as NoHierarchyNoPage shows.
  hierarchyClasses = countClassHierarchy();
}

/** Runs \a body in a child with English output, the model and the built-in tabs, after
 *  setting the boolean \a options. */
using Options = std::vector<std::pair<const char *, bool>>;

// An expectation that fails in the child is recorded in the child's copy of the test state only.
// The returned bool carries it back, so callers must wrap the call in EXPECT_TRUE.
template <class Body> bool scenario(const Options &options, Body body)
{
  return inChild(
      [&]() -> bool
      {
        // The reset comes before any option is set, or it would undo the settings below.
        Config::instance()->init();
        // Set ahead of the loop, so a scenario can still override it through its own options.
        Config_getBool("HIDE_UNDOC_CLASSES") = true;
        for (const auto &[name, value] : options)
          Config_getBool(name) = value;
        setTranslator("English");
        Quorvex::htmlFileExtension = ".html";
        LayoutDocManager::instance().init();
        buildModel();
        // The index list takes ownership through the unique_ptr. The raw pointer is kept to read
        // the result, and stays valid because the list is not deleted before the body has run.
        auto *sink = new ContentsSink;
        Quorvex::indexList = new IndexList;
        Quorvex::indexList->addIndex(std::unique_ptr<IndexIntf>(sink));
        body(*sink);
        return !::testing::Test::HasFailure();
      });
}

/** An output list whose HTML, LaTeX and RTF generators record into one trace. */
struct Recording
{
  // The three generators hold the address of this member, so a Recording must stay where it was
  // built: a copy would have generators that still write to the first object's trace.
  Trace trace;
  OutputList ol;
  Recording()
  {
    ol.add(new RecordingGenerator<OutputGenerator::Html>(&trace, "html"));
    ol.add(new RecordingGenerator<OutputGenerator::Latex>(&trace, "latex"));
    ol.add(new RecordingGenerator<OutputGenerator::RTF>(&trace, "rtf"));
  }
  // Gives the calls of one generator in their order, with the label removed:
  // "latex:endIndexList()" becomes "endIndexList()" for the label "latex".
  Trace of(const std::string &label) const
  {
    Trace t;
    // The search is pinned to position 0, so a label that turns up inside an argument does not
    // count; the colon keeps a label from matching a longer one that starts the same way.
    for (const std::string &s : trace)
      if (s.rfind(label + ":", 0) == 0) t.push_back(s.substr(label.size() + 1));
    return t;
  }
  // The whole call has to match, arguments and quotes included.
  bool has(const std::string &label, const std::string &call) const
  {
    for (const std::string &s : of(label))
      if (s == call) return true;
    return false;
  }
};

/** The deepest nesting of index lists in \a t, or -1 when they do not balance. */
int indexListDepth(const Trace &t)
{
  // Two starts followed by two ends give 2. A single start without an end gives -1, and so does an
  // end that precedes its start.
  int depth = 0, deepest = 0;
  for (const std::string &s : t)
  {
    if (s == "startIndexList()") deepest = std::max(deepest, ++depth);
    // The decrement happens only for an end call, thanks to the short circuit. Falling below zero
    // fails at once, since a later start could otherwise hide the stray end.
    if (s == "endIndexList()" && --depth < 0) return -1;
  }
  return depth == 0 ? deepest : -1;
}

/** The pages of the printed form's entries in order, each indented by its item depth, with
 *  the tag file of an external one. */
std::string printedTree(const Trace &t)
{
  std::string out;
  int depth = 0;
  // Group 2 is the tag file without its quotes and is empty when the argument is null; group 3 is
  // the page. A call with "ext.tag" and "classExt" prints as "classExt @ext.tag".
  std::regex item("startIndexItem\\((null|\"([^\"]*)\"),\"([^\"]*)\"\\)");
  std::smatch m;
  for (const std::string &s : t)
  {
    // Depth follows the list items, not the lists, so nesting still shows where no further list is
    // opened. A top-level entry is at depth 1, hence the minus one in the indents.
    if (s == "startIndexListItem()") depth++;
    if (s == "endIndexListItem()") depth--;
    if (std::regex_match(s, m, item))
      out += std::string((depth - 1) * 2, ' ') + m[3].str() +
             (m[2].length() ? " @" + m[2].str() : "") + "\n";
    // The marker is ordinary text written inside the item, so it gets a line of its own at that
    // item's indent.
    if (s == "docify(\" [external]\")") out += std::string((depth - 1) * 2, ' ') + "[external]\n";
  }
  return out;
}

// D is a folder under B but a leaf under C, because its sub-classes are not repeated. The L chain
// goes down to L7 here, without the limit on lists in the printed form.
const char *const kContents = "Class Hierarchy/ [hierarchy]\n"
                              "  A/\n"
                              "    B/\n"
                              "      D/\n"
                              "        E\n"
                              "    C/\n"
                              "      D\n"
                              "  Tpl\n"
                              "  V\n"
                              "  L0/\n"
                              "    L1/\n"
                              "      L2/\n"
                              "        L3/\n"
                              "          L4/\n"
                              "            L5/\n"
                              "              L6/\n"
                              "                L7\n"
                              "  Ext/\n"
                              "    Y\n";
} // namespace

TEST(HierarchyIndex, PrintedFormAndContentsTree)
{
  EXPECT_TRUE(scenario({},
                       [](ContentsSink &sink)
                       {
                         Recording r;
                         writeHierarchicalIndex(r.ol);
                         // D is listed under both bases, expanded only under the first
                         EXPECT_EQ(printedTree(r.of("latex")), "classns_1_1A\n"
                                                               "  classns_1_1B\n"
                                                               "    classns_1_1D\n"
                                                               "      classns_1_1E\n"
                                                               "  classns_1_1C\n"
                                                               "    classns_1_1D\n"
                                                               "classns_1_1Tpl\n"
                                                               "classns_1_1V\n"
                                                               "classns_1_1L0\n"
                                                               "  classns_1_1L1\n"
                                                               "    classns_1_1L2\n"
                                                               "      classns_1_1L3\n"
                                                               "        classns_1_1L4\n"
                                                               "          classns_1_1L5\n"
                                                               "            classns_1_1L6\n"
                                                               "              classns_1_1L7\n"
                                                               "classExt @ext.tag\n"
                                                               "[external]\n"
                                                               "  classns_1_1Y\n");
                         // Comparing the full traces covers each recorded call, not just the
                         // entries that printedTree() picks out.
                         EXPECT_EQ(r.of("latex"), r.of("rtf"));
                         // eight levels of classes, but lists only up to level 5
                         EXPECT_EQ(indexListDepth(r.of("latex")), 6);
                         EXPECT_EQ(sink.tree, kContents);
                         // Shows that the writer closed each level it opened; the tree text alone
                         // would not reveal a missing decrease at the end.
                         EXPECT_EQ(sink.depth, 0);
                         // HTML gets the inline tree, never the lists of the printed form
                         EXPECT_FALSE(r.has("html", "startIndexListItem()"));
                         // HAVE_DOT is not switched on in this scenario, so there is no graphical
                         // page to link to.
                         EXPECT_FALSE(r.has("html", "startTextLink(\"inherits\",null)"));
                       }));
}

TEST(HierarchyIndex, GraphicalHierarchyLinkAndInvisibleTab)
{
  struct Case
  {
    const char *name;
    Options options;
    bool link;
  };
  // The first case leaves GRAPHICAL_HIERARCHY at its default and expects the link, so it also pins
  // that default to on.
  for (const Case &c :
       {Case{"dot and graphical hierarchy", {{"HAVE_DOT", true}}, true},
        Case{"dot alone", {{"HAVE_DOT", true}, {"GRAPHICAL_HIERARCHY", false}}, false}})
  {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(scenario(c.options,
                         [&](ContentsSink &)
                         {
                           Recording r;
                           writeHierarchicalIndex(r.ol);
                           EXPECT_EQ(r.has("html", "startTextLink(\"inherits\",null)"), c.link);
                           // the link is for HTML only
                           EXPECT_FALSE(r.has("latex", "startTextLink(\"inherits\",null)"));
                         }));
  }

  EXPECT_TRUE(scenario({},
                       [](ContentsSink &sink)
                       {
                         using NE = LayoutNavEntry;
                         NE *root = LayoutDocManager::instance().rootNavEntry();
                         // The built-in tabs are removed so that the entry added next is the only
                         // one for the class hierarchy.
                         root->clear();
                         // The false makes the tab invisible. Its title "Tree" then has to appear
                         // as the page title.
                         new NE(root, NE::ClassHierarchy, false, "hierarchy", "Tree", "Below.");
                         Recording r;
                         writeHierarchicalIndex(r.ol);
                         EXPECT_TRUE(r.has("html", "startFile(\"hierarchy\",null,\"Tree\")"));
                         // Invisible affects the contents only: the page is still written, but
                         // nothing is reported to the sink.
                         EXPECT_EQ(sink.tree, "");
                       }));
}

TEST(HierarchyIndex, NoHierarchyNoPage)
{
  EXPECT_TRUE(scenario({},
                       [](ContentsSink &sink)
                       {
                         // Has to be done here, after buildModel() has counted. The classes
                         // themselves remain, so it is the count that stops both writers.
                         hierarchyClasses = 0;
                         Recording r;
                         writeHierarchicalIndex(r.ol);
                         writeGraphicalClassHierarchy(r.ol);
                         EXPECT_TRUE(r.trace.empty());
                         EXPECT_EQ(sink.tree, "");
                       }));
}

TEST(HierarchyIndex, HtmlPages)
{
  // through the walk over all index pages, which decides whether "inherits" is written
  for (bool graphical : {true, false})
  {
    SCOPED_TRACE(graphical ? "dot and graphical hierarchy" : "dot alone");
    // A new directory for each turn; otherwise the inherits.html of the first turn would still be
    // found in the second, which expects none.
    TempDir dir;
    std::string out = dir.path() + "/html";
    EXPECT_TRUE(scenario({{"QUIET", true}, {"HAVE_DOT", true}, {"GRAPHICAL_HIERARCHY", graphical}},
                         [&](ContentsSink &)
                         {
                           // Set before the generator is initialised, because the pages are read
                           // back from this path, a subdirectory the test does not create itself.
                           Config_getString("HTML_OUTPUT") = out.c_str();
                           HtmlGenerator::init();
                           OutputList ol;
                           ol.add(new HtmlGenerator);
                           writeIndexHierarchy(ol);
                         }));
    // Read in the parent once the child is done; the files are what the two share.
    std::string page = readFile(out + "/hierarchy.html");
    // the rows of the inline tree: their ids give the nesting, the links the classes
    std::regex row("<tr id=\"row_([0-9_]+)\"[^>]*>.*?<a class=\"el\" href=\"([^\"]+)\"");
    std::string rows;
    // The dot does not match a line break, so the id and the link must be on one line. Ext's row
    // has no link of this exact form and is skipped, which is why the list goes from the L chain
    // to 4_0_.
    for (std::sregex_iterator it(page.begin(), page.end(), row), end; it != end; ++it)
      rows += (*it)[1].str() + " " + (*it)[2].str() + "\n";
    // Each number is a position among siblings: 0_1_0_ is the first child of the second child of
    // the first root, which is D under C. No row 0_1_0_0_ follows, as E is shown once.
    EXPECT_EQ(rows, "0_ classns_1_1A.html\n"
                    "0_0_ classns_1_1B.html\n"
                    "0_0_0_ classns_1_1D.html\n"
                    "0_0_0_0_ classns_1_1E.html\n"
                    "0_1_ classns_1_1C.html\n"
                    "0_1_0_ classns_1_1D.html\n"
                    "1_ classns_1_1Tpl.html\n"
                    "2_ classns_1_1V.html\n"
                    "3_ classns_1_1L0.html\n"
                    "3_0_ classns_1_1L1.html\n"
                    "3_0_0_ classns_1_1L2.html\n"
                    "3_0_0_0_ classns_1_1L3.html\n"
                    "3_0_0_0_0_ classns_1_1L4.html\n"
                    "3_0_0_0_0_0_ classns_1_1L5.html\n"
                    "3_0_0_0_0_0_0_ classns_1_1L6.html\n"
                    "3_0_0_0_0_0_0_0_ classns_1_1L7.html\n"
                    "4_0_ classns_1_1Y.html\n")
        << page;
    EXPECT_EQ(page.find("href=\"inherits.html\"") != std::string::npos, graphical) << page;
    // The link and the file must agree, or the page would point to nothing.
    EXPECT_EQ(exists(out + "/inherits.html"), graphical);
    std::vector<const char *> pages = {"hierarchy.html"};
    if (graphical)
    {
      std::string inherits = readFile(out + "/inherits.html");
      EXPECT_NE(inherits.find("href=\"hierarchy.html\""), std::string::npos) << inherits;
      pages.push_back("inherits.html");
    }
    for (const char *f : pages)
    {
      // Standard error is merged into the pipe, as that is where xmllint reports its complaints.
      std::string cmd = "xmllint --html --noout '" + out + "/" + f + "' 2>&1";
      FILE *p = popen(cmd.c_str(), "r");
      ASSERT_NE(p, nullptr);
      std::string report;
      char buf[512];
      while (fgets(buf, sizeof buf, p))
        report += buf;
      // pclose() returns the wait status, which is 0 only for a normal exit with code 0. The
      // report is checked as well, to catch warnings that leave the status at 0.
      EXPECT_EQ(pclose(p), 0) << f << "\n" << report;
      EXPECT_EQ(report, "") << f;
    }
  }
}
