/*
 * Checks the help project that a Qhp sink writes to index.qhp against literal text. Each test
 * drives the sink in a callback given to runInOutput, whose result is 0 where the project was
 * written and 1 where it could not be. Inside the callback the order is configuration,
 * initialize(), the index calls, finalize(). The first test varies the calls and compares the toc
 * element, the second compares the entire file, and the third makes the file impossible to create.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "classdef.h"
#include "helpsinks.h"
#include "memberdef.h"
#include "qhp.h"

namespace
{
/** The toc element of a written project, from its start tag to its end tag. */
std::string tocOf(const std::string &qhp)
{
  size_t b = qhp.find("    <toc>");
  size_t e = qhp.find("    </toc>\n");
  // With either tag missing the whole file comes back, so the comparison fails and prints what was
  // really written.
  if (b == std::string::npos || e == std::string::npos) return qhp;
  // The end tag with its four spaces and line feed is 4 + 6 + 1 = 11 characters long, so adding 11
  // to its start keeps the line feed.
  return qhp.substr(b, e + 11 - b);
}

struct TocCase
{
  const char *what;
  const char *projectName, *projectNumber;
  // Runs between initialize() and finalize() and gets the sink as its IndexIntf base, so a case
  // can use nothing but that interface.
  std::function<void(IndexIntf &)> feed;
  const char *toc;
};
} // namespace

// An item doesn't say whether it has children; the depth change after it does. The same item()
// call can therefore end as an open section, a self-closed one or, in two of the cases, no section
// at all.
TEST(Qhp, Contents)
{
  const TocCase cases[] = {
      {"no items: the root section alone", "P", "", [](IndexIntf &) {},
       "    <toc>\n"
       "      <section title=\"P\" ref=\"index.html\">\n"
       "      </section>\n"
       "    </toc>\n"},
      {"a parent with two leaves, then a sibling; no name, explicit address, escaping", "", "1.2",
       [](IndexIntf &s)
       {
         item(s, "A", "a");
         // The increase comes after A and makes it a parent with a start and an end tag, while B1,
         // with no increase after it, closes itself.
         s.incContentsDepth();
         item(s, "B1", "b", "x");
         item(s, nullptr, "b2");
         s.decContentsDepth();
         // The leading '!' marks a complete address: it is dropped and no .html is added, yet the
         // & in the query is still escaped, as it is in the title.
         item(s, "D \"q\" & <r>", "!https://example.org/d?x=1&y=2");
         // A null address leaves out the ref attribute altogether.
         item(s, "E", nullptr);
       },
       "    <toc>\n"
       "      <section title=\"Root 1.2\" ref=\"index.html\">\n"
       "        <section title=\"A\" ref=\"a.html\">\n"
       "          <section title=\"B1\" ref=\"b.html#x\" />\n"
       "          <section title=\" \" ref=\"b2.html\" />\n"
       "        </section>\n"
       "        <section title=\"D &quot;q&quot; &amp; &lt;r&gt;\" "
       "ref=\"https://example.org/d?x=1&amp;y=2\" />\n"
       "        <section title=\"E\" />\n"
       "      </section>\n"
       "    </toc>\n"},
      {"the main page titled like the project: its children take its place", "MyLib", "2.1",
       [](IndexIntf &s)
       {
         // Project name and number joined by a space give MyLib 2.1, the same as this title, so
         // the item gets no section of its own. Guide and FAQ, one level below it here, appear
         // directly under the root.
         item(s, "MyLib 2.1", "index");
         s.incContentsDepth();
         item(s, "Guide", "guide");
         s.incContentsDepth();
         item(s, "Step", "step");
         s.decContentsDepth();
         item(s, "FAQ", "faq");
         s.decContentsDepth();
         item(s, "Classes", "annotated");
       },
       "    <toc>\n"
       "      <section title=\"MyLib 2.1\" ref=\"index.html\">\n"
       "        <section title=\"Guide\" ref=\"guide.html\">\n"
       "          <section title=\"Step\" ref=\"step.html\" />\n"
       "        </section>\n"
       "        <section title=\"FAQ\" ref=\"faq.html\" />\n"
       "        <section title=\"Classes\" ref=\"annotated.html\" />\n"
       "      </section>\n"
       "    </toc>\n"},
      {"an absolute-address group with grandchildren, after a sibling", "P", "",
       [](IndexIntf &s)
       {
         item(s, "First", "first");
         // With '^' in front of the address the item itself is left out and its children move up a
         // level, so C1 lands beside First.
         item(s, "Web", "^https://example.org/");
         s.incContentsDepth();
         item(s, "C1", "c1");
         s.incContentsDepth();
         item(s, "GC", "gc");
         s.decContentsDepth();
         // The first decrease ends the children of C1, this one the children of Web. Web has no
         // section to close, so the root must stay open for Last.
         s.decContentsDepth();
         item(s, "Last", "last");
       },
       "    <toc>\n"
       "      <section title=\"P\" ref=\"index.html\">\n"
       "        <section title=\"First\" ref=\"first.html\" />\n"
       "        <section title=\"C1\" ref=\"c1.html\">\n"
       "          <section title=\"GC\" ref=\"gc.html\" />\n"
       "        </section>\n"
       "        <section title=\"Last\" ref=\"last.html\" />\n"
       "      </section>\n"
       "    </toc>\n"},
      {"a surplus decrease changes nothing", "P", "",
       [](IndexIntf &s)
       {
         item(s, "A", "a");
         // The depth is already at the top here. Going below it would close the root section early
         // and leave B outside it.
         s.decContentsDepth();
         s.decContentsDepth();
         item(s, "B", "b");
       },
       "    <toc>\n"
       "      <section title=\"P\" ref=\"index.html\">\n"
       "        <section title=\"A\" ref=\"a.html\" />\n"
       "        <section title=\"B\" ref=\"b.html\" />\n"
       "      </section>\n"
       "    </toc>\n"},
  };
  for (const TocCase &c : cases)
  {
    SCOPED_TRACE(c.what);
    TempDir dir;
    EXPECT_EQ(0, runInOutput(dir,
                             [&]
                             {
                               Config_getString("PROJECT_NAME") = c.projectName;
                               Config_getString("PROJECT_NUMBER") = c.projectNumber;
                               Config_getString("QHP_NAMESPACE") = "org.p";
                               Config_getString("QHP_VIRTUAL_FOLDER") = "doc";
                               Qhp q;
                               q.initialize();
                               c.feed(q);
                               q.finalize();
                             }));
    std::string qhp = readFile(dir / "index.qhp");
    EXPECT_EQ(c.toc, tocOf(qhp));
    std::string why;
    // tocOf() drops everything around the toc, so this is the check that covers the rest of the
    // file.
    EXPECT_TRUE(wellFormed(dir / "index.qhp", &why)) << why;
  }
}

TEST(Qhp, WholeProject)
{
  struct Case
  {
    // Moves the keyword of member f from the page of its class to a page of its own; the anchor
    // after the # is there in both cases.
    bool separatePages;
    const char *sectFilter;
  };
  // The attribute quorvex is written in both cases: once when the setting already names it, and on
  // its own when the setting is empty. The two spaces before a&b yield no empty attribute.
  const Case cases[] = {{false, "quorvex  a&b"}, {true, ""}};
  for (const Case &c : cases)
  {
    TempDir dir;
    std::string expected;
    EXPECT_EQ(0, runInOutput(dir,
                             [&]
                             {
                               Config_getString("PROJECT_NAME") = "P";
                               Config_getString("QHP_NAMESPACE") = "org.p";
                               Config_getString("QHP_VIRTUAL_FOLDER") = "doc";
                               Config_getString("QHP_CUST_FILTER_NAME") = "P 1";
                               // Split at the blanks into p and 1, with nothing for the doubled
                               // space, while the filter name above keeps its space as one value.
                               Config_getString("QHP_CUST_FILTER_ATTRS") = "p  1";
                               Config_getString("QHP_SECT_FILTER_ATTRS") = c.sectFilter;
                               Config_getBool("SEPARATE_MEMBER_PAGES") = c.separatePages;
                               ClassDef cd("a.h", 1, 1, "A", ClassDef::Class);
                               MemberDef md("a.h", 2, 1, "void", "f", "()", nullptr, Public,
                                            Normal, false, Member, MemberType_Function, nullptr,
                                            nullptr);
                               md.setMemberClass(&cd);
                               md.setAnchor();
                               MemberDef orphan("a.h", 3, 1, "int", "g", "", nullptr, Public,
                                                Normal, false, Member, MemberType_Variable,
                                                nullptr, nullptr);
                               Qhp q;
                               q.initialize();
                               q.addIndexFile("index.html");
                               q.addIndexItem(&cd, nullptr);
                               q.addIndexItem(&cd, &md);
                               q.addIndexItem(nullptr, &orphan); // no scope: dropped
                               q.addIndexItem(&cd, nullptr, "sec", "Word <w> & \"q\"");
                               q.addImageFile("logo.png");
                               q.addStyleSheetFile("tabs.css");
                               q.finalize();
                               QCString cls = cd.getOutputFileBase() + ".html";
                               QCString page =
                                   (c.separatePages ? md.getOutputFileBase() : cd.getOutputFileBase()) +
                                   ".html";
                               // The expected text is built inside the callback because it needs
                               // file names and the anchor from cd and md, which live only here.
                               expected =
                                   std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                               "<QtHelpProject version=\"1.0\">\n"
                                               "  <namespace>org.p</namespace>\n"
                                               "  <virtualFolder>doc</virtualFolder>\n"
                                               "  <customFilter name=\"P 1\">\n"
                                               "    <filterAttribute>p</filterAttribute>\n"
                                               "    <filterAttribute>1</filterAttribute>\n"
                                               "  </customFilter>\n"
                                               "  <filterSection>\n") +
                                   (c.separatePages
                                        ? "    <filterAttribute>quorvex</filterAttribute>\n"
                                        : "    <filterAttribute>quorvex</filterAttribute>\n"
                                          "    <filterAttribute>a&amp;b</filterAttribute>\n") +
                                   "    <toc>\n"
                                   "      <section title=\"P\" ref=\"index.html\">\n"
                                   "      </section>\n"
                                   "    </toc>\n"
                                   "    <keywords>\n"
                                   "      <keyword name=\"A\" id=\"A\" ref=\"" +
                                   cls.data() +
                                   "\" />\n"
                                   "      <keyword name=\"f\" id=\"A::f\" ref=\"" +
                                   page.data() + "#" + md.anchor().data() +
                                   "\" />\n"
                                   "      <keyword name=\"Word &lt;w&gt; &amp; &quot;q&quot;\" id=\"Word &lt;w&gt; &amp; &quot;q&quot;\" ref=\"" +
                                   cls.data() +
                                   "#sec\" />\n"
                                   "    </keywords>\n"
                                   "    <files>\n"
                                   "      <file>index.html</file>\n"
                                   "      <file>logo.png</file>\n"
                                   "      <file>tabs.css</file>\n"
                                   "    </files>\n"
                                   "  </filterSection>\n"
                                   "</QtHelpProject>\n";
                               EXPECT_EQ(expected, readFile(dir / "index.qhp"));
                             }));
    EXPECT_TRUE(wellFormed(dir / "index.qhp"));
  }
}

TEST(Qhp, UnwritableProjectEndsTheRun)
{
  TempDir dir;
  // A directory under the file's name makes opening it for writing fail whatever rights the user
  // has, so the test also works as root.
  std::filesystem::create_directory(dir / "index.qhp");
  EXPECT_EQ(1, runInOutput(dir,
                           []
                           {
                             Qhp q;
                             q.initialize();
                             q.finalize();
                           }));
}
