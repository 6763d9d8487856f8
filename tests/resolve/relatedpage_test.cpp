// Filing cross-reference items, making and extending related pages, and the group links
// written under a page title.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config.h"
#include "filenames.h"
#include "output/recordinggenerator.h"
#include "outputlist.h"
#include "resolve/pagemodel.h"
#include "taginfo.h"
#include "util.h"

namespace
{

using RelatedPage = ResolveTest;

bool contains(const std::string &text, const std::string &part)
{
  return text.find(part) != std::string::npos;
}

/** How often \a part occurs in \a text. */
int count(const std::string &text, const std::string &part)
{
  int n = 0;
  for (size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1))
    n++;
  return n;
}

TEST_F(RelatedPage, RefItemsGoOnlyToWantedLists)
{
  struct Case
  {
    const char *what;
    const char *key;
    bool bugList;
    bool todoFiled, bugFiled, userFiled;
  };
  const std::vector<Case> cases = {
      {"every list", "A", true, true, true, true},
      {"an anonymous entity files nothing", "@3", true, false, false, false},
      {"an empty key files nothing", "", true, false, false, false},
      {"the bug list switched off; a user list is always used", "A", false, true, false, true},
  };
  for (const Case &c : cases)
  {
    PageModel m;
    RefList *todo = m.refList("todo", {"do it"});
    RefList *bug = m.refList("bug", {"it breaks"});
    RefList *mine = m.refList("review", {"look again"});
    Config_getBool("GENERATE_BUGLIST") = c.bugList;
    // "gone" names no list and is skipped
    std::vector<ListItemInfo> sli = {{"todo", 1}, {"gone", 1}, {"bug", 1}, {"review", 1}};
    addRefItem(&sli, c.key, "class", "classA.html", "A", "(int)", nullptr);
    Config_getBool("GENERATE_BUGLIST") = true;
    EXPECT_EQ(!todo->pageDocumentation().isEmpty(), c.todoFiled) << c.what;
    EXPECT_EQ(!bug->pageDocumentation().isEmpty(), c.bugFiled) << c.what;
    EXPECT_EQ(!mine->pageDocumentation().isEmpty(), c.userFiled) << c.what;
    if (c.todoFiled)
    {
      RefItem *item = todo->getRefItem(1);
      EXPECT_EQ(str(item->prefix), "class");
      EXPECT_EQ(str(item->name), "classA.html");
      EXPECT_EQ(str(item->title), "A");
      EXPECT_EQ(str(item->args), "(int)");
    }
  }
  // no list, no key and no item are quietly nothing
  PageModel m;
  RefList *todo = m.refList("todo", {"one"});
  addRefItem(nullptr, "A", "p", "n", "t", nullptr, nullptr);
  std::vector<ListItemInfo> missing = {{"todo", 7}};
  testing::internal::CaptureStderr();
  addRefItem(&missing, "A", "p", "n", "t", nullptr, nullptr);
  std::string out = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(contains(out, "item!=0") || contains(out, "item != 0")) << out;
  EXPECT_TRUE(todo->pageDocumentation().isEmpty());
}

TEST_F(RelatedPage, TwoEntitiesUnderOneKeyShareTheListEntry)
{
  PageModel m;
  RefList *todo = m.refList("todo", {"first remark", "second remark"});
  std::vector<ListItemInfo> one = {{"todo", 1}}, two = {{"todo", 2}};
  addRefItem(&one, "f", "member", "a.html#f", "f", nullptr, nullptr);
  addRefItem(&two, "f", "member", "b.html#f", "f", nullptr, nullptr);
  std::string doc = str(todo->pageDocumentation());
  // one entry, linking to the first entity, with both remarks
  EXPECT_EQ(count(doc, "<dt>"), 1) << doc;
  EXPECT_TRUE(contains(doc, "\\_internalref a.html#f \"f\"")) << doc;
  // the second remark links to its own item, so that item keeps its anchor
  EXPECT_TRUE(contains(doc, "first remark<p>\\anchor " + str(todo->getRefItem(2)->listAnchor) +
                                "\nsecond remark"))
      << doc;
}

// One remark that several symbols carry (a declaration that makes a class and a variable, a
// group's text, a symbol merged from several declarations) is one entry, of the first symbol
// that files it, written once whatever the order of the later filings.
TEST_F(RelatedPage, ARemarkOfSeveralSymbolsIsOneEntry)
{
  PageModel m;
  RefList *dep = m.refList("deprecated", {"Old."});
  std::vector<ListItemInfo> sli = {{"deprecated", 1}};
  addRefItem(&sli, "n::A", "Class", "classn_1_1A", "n::A< T >", nullptr, nullptr);
  for (int i = 0; i < 3; i++)
    addRefItem(&sli, "n::DEPR", "Member", "namespacen#a1", "n::DEPR", nullptr, nullptr);
  addRefItem(&sli, "n::A", "Class", "classn_1_1A", "n::A< T >", nullptr, nullptr);
  std::string doc = str(dep->pageDocumentation());
  EXPECT_EQ(count(doc, "<dt>"), 1) << doc;
  EXPECT_EQ(count(doc, "\\anchor " + str(dep->getRefItem(1)->listAnchor)), 1) << doc;
  EXPECT_TRUE(contains(doc, "Class \\_internalref classn_1_1A")) << doc;
  EXPECT_FALSE(contains(doc, "DEPR")) << doc;
}

// A remark on a list page resolves its links where it was written: in the class or namespace
// of its symbol, the global scope for a file's; the list's own text stays global.
TEST_F(RelatedPage, ListRemarksResolveInTheScopeOfTheirSymbol)
{
  PageModel m;
  RefList *dep = m.refList("deprecated", {"use {@link #run()}", "again", "old file", "old ns"});
  ClassDef *user = m.cls("q::User");
  NamespaceDef *q = m.ns("q");
  std::vector<ListItemInfo> one = {{"deprecated", 1}}, two = {{"deprecated", 2}},
                            three = {{"deprecated", 3}}, four = {{"deprecated", 4}};
  // a member's scope is its class; a second remark of the same member needs no new scope
  addRefItem(&one, "q::User::old()", "member", "u.html#a", "old", "()", user);
  addRefItem(&two, "q::User::old()", "member", "u.html#a", "old", "()", user);
  addRefItem(&three, "f.java", "file", "f.html", "f.java", nullptr, nullptr);
  addRefItem(&four, "q", "package", "q.html", "q", nullptr, q);
  std::string doc = str(dep->pageDocumentation());
  EXPECT_EQ(count(doc, "\\_scope"), 4) << doc;
  EXPECT_TRUE(contains(doc, "<dd> \\_scope q::User\nuse {@link #run()}<p>\\anchor")) << doc;
  EXPECT_TRUE(contains(doc, "\nagain\\_scope \n</dd>")) << doc;
  EXPECT_TRUE(contains(doc, "<dd> old file</dd>")) << doc;
  EXPECT_TRUE(contains(doc, "<dd> \\_scope q\nold ns\\_scope \n</dd>")) << doc;
}

TEST_F(RelatedPage, PageNamesKeysAndLabels)
{
  struct Case
  {
    const char *name, *title, *extension;
    std::string key, title2;
    bool labelled;
  };
  const std::vector<Case> cases = {
      {"intro.tex", "Intro", ".html", "intro", "Intro", true},
      {"a.html", "  Spaced title \t", ".html", "a", "Spaced title", true},
      {"a.html", "A", ".xhtml", "a.html", "A", true},
      {"plain", "", ".html", "plain", "", false},
  };
  for (const Case &c : cases)
  {
    PageModel m;
    Quorvex::htmlFileExtension = c.extension;
    PageDef *pd = addRelatedPage(c.name, c.title, "Text.", nullptr, "doc.qvx", 3, nullptr);
    ASSERT_NE(pd, nullptr) << c.name;
    EXPECT_EQ(Quorvex::pageSDict->find(c.key.c_str()), pd) << c.name;
    EXPECT_EQ(str(pd->name()), c.key);
    EXPECT_EQ(str(pd->title()), c.title2);
    EXPECT_EQ(str(pd->getOutputFileBase()), str(convertNameToFile(c.key.c_str(), false, true)));
    SectionInfo *si = Quorvex::sectionDict->find(c.key.c_str());
    EXPECT_EQ(si != nullptr, c.labelled) << c.name;
    if (si)
    {
      EXPECT_EQ(si->type, SectionInfo::Page);
      EXPECT_EQ(str(si->title), c.title2);
      EXPECT_EQ(str(si->fileName), str(pd->getOutputFileBase()));
      EXPECT_EQ(si->level, 0);
      EXPECT_FALSE(si->generated);
    }
  }
}

TEST_F(RelatedPage, SecondBlockOfAPageAddsItsText)
{
  PageModel m;
  PageDef *first = addRelatedPage("x.html", "A", "First text.", nullptr, "a.qvx", 1, nullptr);
  // the same output file, whether or not the extension is written
  PageDef *second = addRelatedPage("x.html", "B", "Second text.", nullptr, "b.qvx", 9, nullptr);
  PageDef *third = addRelatedPage("x", "C", "Third text.", nullptr, "c.qvx", 5, nullptr);
  EXPECT_EQ(second, first);
  EXPECT_EQ(third, first);
  EXPECT_EQ(Quorvex::pageSDict->count(), 1u);
  EXPECT_EQ(str(first->title()), "A");
  // each block says where it was written, for the warnings about it
  EXPECT_EQ(str(first->documentation()), "\\_fileline 1 a.qvx\nFirst text.\n\n"
                                         "\\_fileline 9 b.qvx\nSecond text.\n\n"
                                         "\\_fileline 5 c.qvx\nThird text.");
}

TEST_F(RelatedPage, PagesOfTagFilesAndOfGroups)
{
  PageModel m;
  auto *gd = new GroupDef("g.h", 1, "g", "G");
  Quorvex::groupSDict->append("g", gd);
  PageDef *own = addRelatedPage("p", "Own", "Text.", nullptr, "a.qvx", 1, nullptr, gd);
  EXPECT_TRUE(gd->getPages()->find("p") == own);
  EXPECT_EQ(str(Quorvex::sectionDict->find("p")->fileName), str(gd->getOutputFileBase()));

  // another project's page of the same name is a page of its own
  TagInfo tag{"other.tag", "theirs.html", ""};
  PageDef *theirs = addRelatedPage("p", "Theirs", "", nullptr, "", 1, nullptr, nullptr, &tag);
  EXPECT_NE(theirs, own);
  EXPECT_EQ(str(theirs->getReference()), "other.tag");
  EXPECT_EQ(str(theirs->getOutputFileBase()), "theirs.html");
  EXPECT_EQ(str(Quorvex::sectionDict->find("p")->ref), "other.tag");
  EXPECT_EQ(Quorvex::pageSDict->count(), 2u);
}

TEST_F(RelatedPage, GroupLinksUnderATitleInHtmlOnly)
{
  PageModel m;
  auto *a = new GroupDef("g.h", 1, "ga", "Group A");
  auto *b = new GroupDef("g.h", 2, "gb", "Group B");
  Quorvex::groupSDict->append("ga", a);
  Quorvex::groupSDict->append("gb", b);
  PageDef *none = addRelatedPage("none", "", "", nullptr, "a.qvx", 1, nullptr);
  PageDef *both = addRelatedPage("both", "", "", nullptr, "a.qvx", 1, nullptr);
  both->makePartOfGroup(a);
  both->makePartOfGroup(b);

  std::vector<std::string> trace;
  OutputList ol;
  ol.add(new RecordingGenerator<OutputGenerator::Html>(&trace, "html"));
  ol.add(new RecordingGenerator<OutputGenerator::Latex>(&trace, "latex"));
  addGroupListToTitle(ol, none);
  EXPECT_TRUE(trace.empty());

  addGroupListToTitle(ol, both);
  std::string fa = str(a->getOutputFileBase()), fb = str(b->getOutputFileBase());
  EXPECT_EQ(trace,
            (std::vector<std::string>{"html:writeString(\"<div class=\"ingroups\">\")",
                                      "html:writeObjectLink(null,\"" + fa + "\",null,\"Group A\")",
                                      "html:writeString(\" &#124; \")",
                                      "html:writeObjectLink(null,\"" + fb + "\",null,\"Group B\")",
                                      "html:writeString(\"</div>\")"}));
  // the generator state is back as it was
  EXPECT_TRUE(ol.isEnabled(OutputGenerator::Latex));
}

} // namespace
