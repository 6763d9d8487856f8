/*
 * Checks the calls that the page-frame functions, such as startFile(), endFile() and startTitle(),
 * send to the output generators. A Frame holds an OutputList with three recording generators that
 * write into one shared trace, and of() picks out the calls of one generator for comparison with
 * the expected list. Tests that depend on options run through withOptions() in a child process.
 * Several tests also check that a function which switches a generator off for a while leaves the
 * list as the caller had set it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config.h"
#include "config/testutil.h"
#include "definition.h"
#include "index.h"
#include "output/recordinggenerator.h"
#include "outputlist.h"
#include "quorvex.h"

namespace
{
using Trace = std::vector<std::string>;

/** An output list with recording HTML, LaTeX and man-page generators sharing one trace. */
struct Frame
{
  // Declared before ol, so it is destroyed after it. The generators keep the address of this
  // member, so a Frame must stay where it was built and not be copied.
  Trace trace;
  OutputList ol;
  Frame()
  {
    // The label becomes the prefix of each recorded call, such as "html:endFile()", and is what
    // of() looks for.
    ol.add(new RecordingGenerator<OutputGenerator::Html>(&trace, "html"));
    ol.add(new RecordingGenerator<OutputGenerator::Latex>(&trace, "latex"));
    ol.add(new RecordingGenerator<OutputGenerator::Man>(&trace, "man"));
  }
  /** The calls that reached the generator with \a label, without the label. */
  Trace of(const std::string &label) const
  {
    Trace t;
    // Searching backwards from position 0 can match just at the start, so this is a prefix test.
    // For "man:endFile()" the cut at size 3 plus 1 also drops the colon and leaves "endFile()".
    for (const std::string &s : trace)
      if (s.rfind(label + ":", 0) == 0) t.push_back(s.substr(label.size() + 1));
    return t;
  }
};

// The least a Definition needs to act as a linkable class page. Its output file base ends up in
// the navigation path, and its summary links are a marker text.
class PageDefinition : public Definition
{
public:
  PageDefinition() : Definition("a.h", 1, 1, "Outer") {}
  DefType definitionType() const override { return TypeClass; }
  QCString displayName(bool = true) const override { return name(); }
  QCString getOutputFileBase() const override { return "classOuter"; }
  QCString anchor() const override { return QCString(); }
  bool isLinkableInProject() const override { return true; }
  bool isLinkable() const override { return true; }
  // Writes a fixed word, so that the trace shows whether and where the title code asked for the
  // links.
  void writeSummaryLinks(OutputList &ol) override { ol.writeString("links"); }
};

/** Runs \a body in a child: the frame reads DISABLE_INDEX and GENERATE_TREEVIEW once. */
template <class F> bool withOptions(bool disableIndex, bool treeView, F body)
{
  return inChild(
      [&]() -> bool
      {
        // Has to come first: it gives the options their defaults and would undo values set
        // earlier.
        Config::instance()->init();
        Config_getBool("DISABLE_INDEX") = disableIndex;
        Config_getBool("GENERATE_TREEVIEW") = treeView;
        Quorvex::htmlFileExtension = ".html";
        body();
        // The result carries failures out of the child, so callers must check it with EXPECT_TRUE.
        return !::testing::Test::HasFailure();
      });
}

// The call as the recorder writes it: the text stands in quotes and its line break is a real one,
// not an escaped one.
const char *const kDocContent = "writeString(\"</div><!-- doc-content -->\n\")";
} // namespace

TEST(PageFrame, StartFile)
{
  struct Case
  {
    const char *name;
    // With additionalIndices set, startFile() leaves the tab block open, and the caller has to
    // write its further rows and end the block itself.
    bool disableIndex, additionalIndices;
    // Null makes the split bar use the page's own name; otherwise this name is passed, so that
    // another entry is chosen in the sidebar.
    const char *altSidebarName;
    Trace html;
  };
  // Switching the index off removes just the writeQuickLinks call: the tab block is still opened
  // and closed around nothing. The 15 is HLI_ClassVisible as the recorder prints it.
  const Case cases[] = {
      {"plain",
       false,
       false,
       nullptr,
       {"startFile(\"classA\",\"A\",\"A Class\")", "startQuickIndices()",
        "writeQuickLinks(true,15,\"classA\")", "endQuickIndices()", "writeSplitBar(\"classA\")",
        "writeSearchInfo()"}},
      {"without tab bar",
       true,
       false,
       nullptr,
       {"startFile(\"classA\",\"A\",\"A Class\")", "startQuickIndices()", "endQuickIndices()",
        "writeSplitBar(\"classA\")", "writeSearchInfo()"}},
      {"tab block left open",
       false,
       true,
       nullptr,
       {"startFile(\"classA\",\"A\",\"A Class\")", "startQuickIndices()",
        "writeQuickLinks(true,15,\"classA\")", "writeSplitBar(\"classA\")", "writeSearchInfo()"}},
      {"another sidebar entry",
       false,
       false,
       "hierarchy",
       {"startFile(\"classA\",\"A\",\"A Class\")", "startQuickIndices()",
        "writeQuickLinks(true,15,\"classA\")", "endQuickIndices()", "writeSplitBar(\"hierarchy\")",
        "writeSearchInfo()"}},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(withOptions(c.disableIndex, false,
                            [&]
                            {
                              Frame f;
                              startFile(f.ol, "classA", "A", "A Class", HLI_ClassVisible,
                                        c.additionalIndices, c.altSidebarName);
                              EXPECT_EQ(f.of("html"), c.html);
                              EXPECT_EQ(f.of("man"), c.html); // every generator
                            }));
  }
}

TEST(PageFrame, EndFile)
{
  struct Case
  {
    bool skipNavIndex, skipEndContents, treeView;
    Trace html;
  };
  // All eight combinations of the three flags. skipNavIndex drops both endContents and the closing
  // div, whatever the other flags say; skipEndContents drops just endContents; the tree view adds
  // the closing div.
  const Case cases[] = {
      {false, false, false, {"endContents()", "writeFooter(\"nav\")", "endFile()"}},
      {false, true, false, {"writeFooter(\"nav\")", "endFile()"}},
      {true, false, false, {"writeFooter(\"nav\")", "endFile()"}},
      {true, true, false, {"writeFooter(\"nav\")", "endFile()"}},
      {false, false, true, {"endContents()", kDocContent, "writeFooter(\"nav\")", "endFile()"}},
      {false, true, true, {kDocContent, "writeFooter(\"nav\")", "endFile()"}},
      {true, false, true, {"writeFooter(\"nav\")", "endFile()"}},
      {true, true, true, {"writeFooter(\"nav\")", "endFile()"}},
  };
  for (const Case &c : cases)
  {
    // The flags turn into digits, so a failure marked 011 is the row with skipEndContents and the
    // tree view on.
    SCOPED_TRACE(std::to_string(c.skipNavIndex) + std::to_string(c.skipEndContents) +
                 std::to_string(c.treeView));
    EXPECT_TRUE(withOptions(false, c.treeView,
                            [&]
                            {
                              Frame f;
                              endFile(f.ol, c.skipNavIndex, c.skipEndContents, "nav");
                              EXPECT_EQ(f.of("html"), c.html);
                              // the page body closes on HTML only; the file on every output
                              EXPECT_EQ(f.of("latex"), (Trace{"endFile()"}));
                              EXPECT_EQ(f.of("man"), (Trace{"endFile()"}));
                            }));
  }
}

// With the tree view on, the path of the definition goes into the footer; without it the footer
// gets null. Neither case calls endContents, so that is left to the caller.
TEST(PageFrame, EndFileWithNavPath)
{
  EXPECT_TRUE(withOptions(
      false, true,
      [&]
      {
        PageDefinition d;
        Frame f;
        endFileWithNavPath(&d, f.ol);
        std::string path = d.navigationPathAsString().data();
        // Makes sure the path really holds the link to the page. Otherwise two empty paths would
        // satisfy the comparison that follows.
        EXPECT_NE(path.find("classOuter.html"), std::string::npos) << path;
        EXPECT_EQ(f.of("html"), (Trace{kDocContent, "writeFooter(\"" + path + "\")", "endFile()"}));
        EXPECT_EQ(f.of("latex"), (Trace{"endFile()"}));
      }));
  EXPECT_TRUE(withOptions(false, false,
                          [&]
                          {
                            PageDefinition d;
                            Frame f;
                            endFileWithNavPath(&d, f.ol);
                            EXPECT_EQ(f.of("html"), (Trace{"writeFooter(null)", "endFile()"}));
                          }));
}

// startTitle() and endTitle() belong together: the text written between them must not reach the
// man page, though the header calls around it do. That is why docify shows up for HTML and is
// missing from the man trace.
TEST(PageFrame, TitleStaysOffTheManPage)
{
  EXPECT_TRUE(withOptions(
      false, false,
      [&]
      {
        PageDefinition d;
        Frame f;
        f.ol.disable(OutputGenerator::Latex); // the caller's choice stays
        startTitle(f.ol, "a.h", &d);
        f.ol.docify("Title");
        endTitle(f.ol, "a.h", "A");
        EXPECT_EQ(f.of("html"), (Trace{"startHeaderSection()", "writeString(\"links\")",
                                       "startTitleHead(\"a.h\")", "docify(\"Title\")",
                                       "endTitleHead(\"a.h\",\"A\")", "endHeaderSection()"}));
        EXPECT_EQ(f.of("man"), (Trace{"startHeaderSection()", "writeString(\"links\")",
                                      "startTitleHead(\"a.h\")", "endTitleHead(\"a.h\",\"A\")",
                                      "endHeaderSection()"}));
        EXPECT_TRUE(f.of("latex").empty());
        // endTitle() has to bring back the earlier state and not simply enable everything: man
        // output is on again, while LaTeX stays off as the caller set it.
        EXPECT_TRUE(f.ol.isEnabled(OutputGenerator::Man));
        EXPECT_FALSE(f.ol.isEnabled(OutputGenerator::Latex));

        // Empties the trace so that the second title is judged on its own calls.
        f.trace.clear();
        startTitle(f.ol, nullptr); // index pages: no file, no links
        endTitle(f.ol, nullptr, nullptr);
        EXPECT_EQ(f.of("html"), (Trace{"startHeaderSection()", "startTitleHead(null)",
                                       "endTitleHead(null,null)", "endHeaderSection()"}));
      }));
}

TEST(PageFrame, QuickIndexRows)
{
  Frame f;
  f.ol.disableAllBut(OutputGenerator::Html);
  // Passed by reference to the item function, which clears it; the check further down relies on
  // that.
  bool first = true;
  startQuickIndexList(f.ol);
  startQuickIndexItem(f.ol, "functions_a.html", true, true, first);
  f.ol.writeString(fixSpaces("a b c"));
  endQuickIndexItem(f.ol);
  startQuickIndexItem(f.ol, "functions_b.html", false, false, first);
  endQuickIndexItem(f.ol);
  endQuickIndexList(f.ol);
  // Opens a second row with the flag set, which gives navrow4 and tabs3 in place of navrow3 and
  // tabs2. It is not ended, so the expected text stops inside the list.
  startQuickIndexList(f.ol, true);
  EXPECT_FALSE(first);
  std::string html;
  for (const std::string &s : f.of("html"))
  {
    // The cut below fits writeString calls alone, so any other call ends the test here.
    ASSERT_EQ(s.rfind("writeString(\"", 0), 0u) << s;
    // The opening writeString(" has 13 characters and the closing quote and bracket have 2, which
    // makes 15. From writeString("ab"), 17 long, this takes 2 characters at 13. Joining the pieces
    // makes the check independent of how the text is split into calls.
    html += s.substr(13, s.size() - 15);
  }
  EXPECT_EQ(html, "  <div id=\"navrow3\" class=\"tabs2\">\n"
                  "    <ul class=\"tablist\">\n"
                  "      <li class=\"current\"><a href=\"functions_a.html\"><span>"
                  "a&#160;b&#160;c</span></a></li>\n"
                  "      <li><a href=\"functions_b.html\"><span></span></a></li>\n"
                  "    </ul>\n"
                  "  </div>\n"
                  "  <div id=\"navrow4\" class=\"tabs3\">\n"
                  "    <ul class=\"tablist\">\n");
  // Each space is replaced on its own, so two in a row are kept as two.
  EXPECT_EQ(fixSpaces("Class  Members"), "Class&#160;&#160;Members");
}

TEST(PageFrame, IndexHierarchyLevels)
{
  struct Case
  {
    int level;
    bool htmlOff;
    Trace html, latex, man;
  };
  // LaTeX gets list calls up to level 5 and none from level 6 on, while HTML and man pages get
  // them at all the levels tried here. The last row has HTML switched off by the caller.
  const Case cases[] = {
      {0, false, {"startItemList()"}, {"startIndexList()"}, {"startItemList()"}},
      {5, false, {"startItemList()"}, {"startIndexList()"}, {"startItemList()"}},
      {6, false, {"startItemList()"}, {}, {"startItemList()"}},
      {7, false, {"startItemList()"}, {}, {"startItemList()"}},
      {0, true, {}, {"startIndexList()"}, {"startItemList()"}},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(std::to_string(c.level) + (c.htmlOff ? " without html" : ""));
    Frame f;
    if (c.htmlOff) f.ol.disable(OutputGenerator::Html);
    startIndexHierarchy(f.ol, c.level);
    EXPECT_EQ(f.of("html"), c.html);
    EXPECT_EQ(f.of("latex"), c.latex);
    EXPECT_EQ(f.of("man"), c.man);
    f.trace.clear();
    // Needs the same level as the start call, or LaTeX could be left with a list that is opened
    // but not closed.
    endIndexHierarchy(f.ol, c.level);
    // Derives the closing calls from the opening ones by replacing the five letters of "start", so
    // "startItemList()" becomes "endItemList()". The trace comes in by value and the table row
    // stays unchanged.
    auto closing = [](Trace t)
    {
      for (std::string &s : t)
        s.replace(0, 5, "end");
      return t;
    };
    EXPECT_EQ(f.of("html"), closing(c.html));
    EXPECT_EQ(f.of("latex"), closing(c.latex));
    EXPECT_EQ(f.of("man"), closing(c.man));
    // Leaving LaTeX out at deep levels is temporary: afterwards it is enabled again, and HTML is
    // as the caller left it.
    EXPECT_EQ(f.ol.isEnabled(OutputGenerator::Html), !c.htmlOff);
    EXPECT_TRUE(f.ol.isEnabled(OutputGenerator::Latex));
    EXPECT_TRUE(f.ol.isEnabled(OutputGenerator::Man));
  }
}
