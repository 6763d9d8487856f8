// Pages: their file names, links and nesting, the calls their page writer makes on every
// generator, and their section of the tag file.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cite.h"
#include "collections.h"
#include "docfixture.h"
#include "groupdef.h"
#include "pagedef.h"
#include "pagefixture.h"
#include "qgstringbuffer.h"
#include "quorvex.h"
#include "reflist.h"
#include "section.h"

using namespace docfixture;
using namespace pagefixture;

namespace
{

/** The writer's generators, with RTF beside HTML, LaTeX and man, and the Markdown switch as
 *  each text reaches the markup engine. */
struct PageOutputs : Outputs
{
  PageOutputs() { ol.add(new RecordingGenerator<OutputGenerator::RTF>(&trace, "rtf")); }
};

struct MarkdownProbe : OutputList
{
  std::vector<bool> seen;
  bool generateDoc(const char *, int, Definition *, MemberDef *, const QCString &, bool, bool,
                   const char * = nullptr, bool = false, bool = false) override
  {
    seen.push_back(Quorvex::markdownSupport);
    return true;
  }
};

std::unique_ptr<PageDef> page(const char *name, const char *title, const char *doc = "Text.")
{
  auto pd = std::make_unique<PageDef>("p.md", 1, name, doc, title);
  pd->setFileName(name);
  return pd;
}

/** Registers the page's own section, whose title the page shows. */
void addPageSection(PageDef *pd, const char *title)
{
  Quorvex::sectionDict->append(
      pd->name(), new SectionInfo(pd->name(), pd->name(), title, SectionInfo::Page, 0));
}

} // namespace

TEST(PageDef, ModelOfGroupedAndExternalPages)
{
  struct Case
  {
    const char *what;
    bool grouped;
    bool external;
    bool externalPages;
    const char *fileBase;
    bool documented, inIndex, linkableInProject;
  } cases[] = {
      {"ours", false, false, false, "intro", true, true, true},
      {"in a group", true, false, false, "group__grp", false, false, true},
      {"from a tag file", false, true, false, "intro", false, false, false},
      {"from a tag file, EXTERNAL_PAGES", false, true, true, "intro", false, true, false},
  };
  for (const Case &c : cases)
    EXPECT_SCENARIO({
      SCOPED_TRACE(c.what);
      Config_getBool("EXTERNAL_PAGES") = c.externalPages;
      PageWorld w;
      GroupDef gd("g.h", 1, "grp", "Group");
      auto pd = page("intro", "Intro");
      if (c.grouped) gd.addPage(pd.get());
      if (c.external) pd->setReference("other.tag");
      EXPECT_EQ(pd->getGroupDef(), c.grouped ? &gd : nullptr);
      EXPECT_EQ(pd->getOutputFileBase(), c.fileBase);
      EXPECT_EQ(pd->documentedPage(), c.documented);
      EXPECT_EQ(pd->visibleInIndex(), c.inIndex);
      EXPECT_EQ(pd->isLinkableInProject(), c.linkableInProject);
      EXPECT_TRUE(pd->isLinkable()); // every page can be linked to
    });
}

TEST(PageDef, DisplayNameAndHtmlTitle)
{
  struct Case
  {
    const char *title;
    bool section;
    const char *display;
    bool htmlTitle;
  } cases[] = {
      {"Intro", true, "Intro", true},
      {"", true, "intro", false},       // no title: no heading in HTML
      {"Intro", false, "Intro", false}, // no section record: nothing to show either
  };
  for (const Case &c : cases)
    EXPECT_SCENARIO({
      PageWorld w;
      auto pd = page("intro", c.title);
      if (c.section) addPageSection(pd.get(), "Intro");
      EXPECT_EQ(pd->displayName(), c.display);
      PageOutputs out;
      pd->writeDocumentation(out.ol);
      EXPECT_EQ(countOf(out.of("html"), "startHeaderSection()"), c.htmlTitle ? 1 : 0) << out.text();
      // the man page gets its heading from the section record alone
      EXPECT_EQ(contains(out.of("man"), "endSection(\"intro\",0)"), c.section) << out.text();
      EXPECT_EQ(countOf(out.of("latex"), "startHeaderSection()"), 0);
      EXPECT_EQ(countOf(out.of("latex"), "endSection("), 0);
    });
}

// A top-level page reaches every generator; a sub page of another page only HTML and man,
// while the main page's sub pages count as top-level pages.
TEST(PageDef, NestingAndTheGeneratorsAPageReaches)
{
  EXPECT_SCENARIO({
    PageWorld w;
    auto mainPage = page("index", "Main");
    Quorvex::mainPage = mainPage.get();
    auto top = page("top", "Top");
    auto underMain = page("um", "Under main");
    auto sub = page("sub.page", "Sub");
    auto subsub = page("subsub", "Subsub");
    mainPage->addInnerCompound(underMain.get());
    top->addInnerCompound(sub.get());
    sub->addInnerCompound(subsub.get());
    GroupDef notAPage("g.h", 1, "grp", "Group");
    top->addInnerCompound(&notAPage); // ignored
    EXPECT_EQ(top->getSubPages()->count(), 1u);

    struct Row
    {
      PageDef *pd;
      int level;
      bool hasParent;
      bool latex;
    } rows[] = {
        {top.get(), 0, false, true},
        {underMain.get(), 0, true, true},
        {sub.get(), 1, true, false},
        {subsub.get(), 2, true, false},
    };
    for (const Row &r : rows)
    {
      SCOPED_TRACE(r.pd->name().data());
      EXPECT_EQ(r.pd->nestingLevel(), r.level);
      EXPECT_EQ(r.pd->hasParentPage(), r.hasParent);
      PageOutputs out;
      r.pd->writeDocumentation(out.ol);
      std::string n = r.pd->name().data();
      std::string title = r.pd->title().data();
      // the man page's name may keep its dots, the other pages' names may not
      std::string plain = n == "sub.page" ? "sub_8page" : n;
      EXPECT_EQ(out.of("man")[0], "startFile(\"" + n + "\",\"" + n + "\",\"" + title + "\")");
      EXPECT_EQ(out.of("html")[0], "startFile(\"" + n + "\",\"" + plain + "\",\"" + title + "\")");
      EXPECT_EQ(countOf(out.of("latex"), "startFile("), r.latex ? 1 : 0);
      EXPECT_EQ(countOf(out.of("rtf"), "startFile("), r.latex ? 1 : 0);
      EXPECT_EQ(out.of("html").back(), "endFile()");
    }
    Quorvex::mainPage = nullptr;
  });
}

// In LaTeX and RTF the sub pages are sections of their parent, one level deeper for each
// page level and Paragraph below Subsubsection; HTML and man do not see them.
TEST(PageDef, SubPageSectionsInLatexAndRtf)
{
  EXPECT_SCENARIO({
    PageWorld w;
    std::vector<std::unique_ptr<PageDef>> chain;
    for (int i = 0; i <= 6; i++)
    {
      std::string n = "p" + std::to_string(i);
      // an empty title: the heading is the page's name
      chain.push_back(page(n.c_str(), i == 3 ? "" : ("Title " + n).c_str(), ("Text " + n).c_str()));
      if (i > 0) chain[i - 1]->addInnerCompound(chain[i].get());
    }
    PageOutputs out;
    chain[0]->writePageDocumentation(out.ol);
    struct Expected
    {
      const char *label;
      const char *heading;
      int type;
    } expected[] = {
        {"p1", "Title p1", SectionInfo::Page},      {"p2", "Title p2", SectionInfo::Section},
        {"p3", "p3", SectionInfo::Subsection},      {"p4", "Title p4", SectionInfo::Subsubsection},
        {"p5", "Title p5", SectionInfo::Paragraph}, {"p6", "Title p6", SectionInfo::Paragraph},
    };
    for (const char *gen : {"latex", "rtf"})
    {
      std::vector<std::string> calls = out.of(gen);
      std::vector<std::string> sections;
      for (const auto &l : calls)
        if (l.rfind("startSection(", 0) == 0) sections.push_back(l);
      ASSERT_EQ(sections.size(), 6u) << out.text();
      for (size_t i = 0; i < 6; i++)
      {
        const Expected &e = expected[i];
        std::string type = std::to_string(e.type);
        EXPECT_EQ(sections[i], std::string("startSection(\"") + e.label + "\",\"" + e.heading +
                                   "\"," + type + ")");
        EXPECT_TRUE(contains(calls, std::string("endSection(\"") + e.label + "\"," + type + ")"));
      }
    }
    // each page's text comes right after its heading, the deeper pages after it
    EXPECT_TRUE(
        inOrder(out.trace, {"*:generateDoc(\"Text p0\",true,false)", "*:parseText(\"Title p1\")",
                            "*:generateDoc(\"Text p1\",true,false)", "*:parseText(\"Title p6\")",
                            "*:generateDoc(\"Text p6\",true,false)"}))
        << out.text();
    EXPECT_EQ(countOf(out.of("html"), "startSection("), 0);
    EXPECT_EQ(countOf(out.of("man"), "startSection("), 0);
    EXPECT_EQ(Quorvex::subpageNestingLevel, 0);
  });
}

TEST(PageDef, MarkdownPagesSwitchMarkdownOnForTheirText)
{
  struct Case
  {
    SrcLangExt lang;
    bool before;
    bool during;
  } cases[] = {
      {SrcLangExt_Markdown, false, true},
      {SrcLangExt_Markdown, true, true},
      {SrcLangExt_Unknown, false, false},
  };
  for (const Case &c : cases)
    EXPECT_SCENARIO({
      PageWorld w;
      auto pd = page("readme", "Read me");
      pd->setLanguage(c.lang);
      Quorvex::markdownSupport = c.before;
      MarkdownProbe probe;
      pd->writePageDocumentation(probe);
      EXPECT_EQ(probe.seen, std::vector<bool>{c.during});
      EXPECT_EQ(Quorvex::markdownSupport, c.before);
    });
}

TEST(PageDef, TableOfContentsNeedsTheFlagAndSections)
{
  struct Case
  {
    bool showToc;
    bool sections;
    bool toc;
  } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
  for (const Case &c : cases)
    EXPECT_SCENARIO({
      PageWorld w;
      auto pd = page("guide", "Guide");
      pd->setShowToc(c.showToc);
      SectionInfoList anchors;
      SectionInfo part("guide", "part1", "Part one", SectionInfo::Section, 1);
      if (c.sections)
      {
        anchors.append(&part);
        pd->addSectionsToDefinition(&anchors);
      }
      PageOutputs out;
      pd->writeDocumentation(out.ol);
      EXPECT_EQ(contains(out.of("html"), "writeString(\"<div class=\"toc\">\")"), c.toc)
          << out.text();
    });
}

// The page's section of the tag file, the name and file base escaped as the title is, and
// none for the pages of the citation and cross-reference lists.
TEST(PageDef, TagFileSection)
{
  struct Case
  {
    const char *name;
    const char *title;
    std::string section;
  } cases[] = {
      {"a&b", "x < y",
       "  <compound kind=\"page\">\n"
       "    <name>a&amp;b</name>\n"
       "    <title>x &lt; y</title>\n"
       "    <filename>a&amp;b</filename>\n"
       "    <docanchor file=\"a&amp;b\" title=\"Step &amp; more\">step</docanchor>\n"
       "  </compound>\n"},
      {"citelist", "Bibliography", ""},
      {"todo", "Todo List", ""},
  };
  for (const Case &c : cases)
    EXPECT_SCENARIO({
      Config_getString("GENERATE_TAGFILE") = "out.tag";
      PageWorld w;
      SDict<RefList> lists(17);
      lists.setAutoDelete(true);
      lists.append("todo", new RefList("todo", "Todo List", "Todo"));
      Quorvex::xrefLists = &lists;
      QGString buf;
      QGStringBuffer dev(&buf);
      dev.open(IO_WriteOnly);
      Quorvex::tagFile.setDevice(&dev);

      auto pd = page(c.name, c.title);
      SectionInfoList anchors;
      SectionInfo step(c.name, "step", "Step & more", SectionInfo::Anchor, 1);
      anchors.append(&step);
      pd->addSectionsToDefinition(&anchors);
      PageOutputs out;
      pd->writeDocumentation(out.ol);
      Quorvex::tagFile.unsetDevice();
      Quorvex::xrefLists = nullptr;
      std::string written = buf.data() ? std::string(buf.data(), buf.length()) : "";
      EXPECT_EQ(written, c.section);
      // the page itself is written all the same
      EXPECT_EQ(out.of("html").back(), "endFile()");

      if (c.section.empty()) return;
      std::string doc = "<?xml version='1.0' encoding='UTF-8' standalone='yes' ?>\n<tagfile>\n" +
                        written + "</tagfile>\n";
      FILE *p = popen("xmllint --noout - 2>&1", "w");
      ASSERT_NE(p, nullptr);
      fwrite(doc.data(), 1, doc.size(), p);
      EXPECT_EQ(pclose(p), 0) << doc;
    });
}

TEST(PageDef, NoTagFileSectionWithoutATagFile)
{
  EXPECT_SCENARIO({
    PageWorld w;
    QGString buf;
    QGStringBuffer dev(&buf);
    dev.open(IO_WriteOnly);
    Quorvex::tagFile.setDevice(&dev);
    auto pd = page("intro", "Intro");
    PageOutputs out;
    pd->writeDocumentation(out.ol);
    Quorvex::tagFile.unsetDevice();
    EXPECT_EQ(buf.length(), 0u);
  });
}
