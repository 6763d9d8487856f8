// The group passes over entry trees: titles and texts of repeated group entries, groups from
// tag files, sub-groups, the scope of a group, and pages made from page entries.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config.h"
#include "message.h"
#include "pagepasses.h"
#include "passes.h"
#include "resolve/entrytree.h"
#include "resolve/pagemodel.h"
#include "taginfo.h"

namespace
{

// Builds small entry trees by hand, runs the group and page passes on them and checks the groups
// and pages left in the global dictionaries. Entries go into the tree through addGroup or t.add,
// and buildGroupList then turns them into groups in Quorvex::groupSDict. The later passes,
// organizeSubGroups, findGroupScope and addRelatedPage, look for those groups, so each test runs
// buildGroupList first. SetUp fixes the warning format because one test compares warning text.
class GroupPasses : public ResolveTest
{
protected:
  void SetUp() override
  {
    Config_getString("WARN_FORMAT") = "$file:$line: $text";
    initWarningFormat();
  }
};

struct GroupEntry
{
  // The other fields have defaults, so {""} stands for a normal defining entry with neither title
  // nor text.
  const char *title;
  int docType = Entry::GROUPDOC_NORMAL;
  const char *doc = "";
  bool fromTagFile = false;
};

EntryNav *addGroup(EntryTree &t, EntryNav *parent, const char *name, const GroupEntry &g)
{
  return t.add(parent, Entry::GROUPDOC_SEC, name, SrcLangExt_Cpp, nullptr,
               [&](Entry &e)
               {
                 e.type = g.title;
                 e.groupDocType = (Entry::GroupDocType)g.docType;
                 e.doc = g.doc;
                 // All entries share one file and line, so an expected warning starts with
                 // "g.h:7:" whichever entry causes it.
                 e.docFile = e.fileName = "g.h";
                 e.startLine = e.docLine = 7;
                 // The first value is the tag file's name, which getReference() must return when
                 // no entry of our own defines the group.
                 if (g.fromTagFile) e.tagInfo.reset(new TagInfo{"other.tag", "group_g.html", ""});
               });
}

TEST_F(GroupPasses, RepeatedGroupEntries)
{
  struct Case
  {
    const char *what;
    std::vector<GroupEntry> entries; // in file order, all for the group "g"
    std::string title;
    // Tells a title that was given from one derived from the name: group "g" without a title shows
    // "G", and hasGroupTitle() is false.
    bool titleSet;
    // Texts are joined by a blank line in the order the entries are handled, not in file order.
    // With no text at all the result is a single space, not an empty string.
    std::string doc;
    std::string reference;
    std::string warning; // empty: none expected
  };
  const std::vector<Case> cases = {
      {"an adding entry before the defining one is handled after it",
       {{"Other", Entry::GROUPDOC_ADD, "Added."}, {"Defined", Entry::GROUPDOC_NORMAL, "Text."}},
       "Defined",
       true,
       "Text.\n\nAdded.",
       "",
       "group g: ignoring title \"Other\" that does not match old title \"Defined\""},
      {"an empty title is set by a later entry without a warning",
       {{""}, {"Utilities"}},
       "Utilities",
       true,
       " ",
       "",
       ""},
      {"two defining titles: the first stays",
       {{"A", Entry::GROUPDOC_NORMAL, "One."}, {"B", Entry::GROUPDOC_NORMAL, "Two."}},
       "A",
       true,
       "One.\n\nTwo.",
       "",
       "group g: ignoring title \"B\" that does not match old title \"A\""},
      {"a title equal to the name is no new title", {{"A"}, {"g"}}, "A", true, " ", "", ""},
      {"a group without title or text", {{""}}, "G", false, " ", "", ""},
      {"only a weak entry makes the group",
       {{"Weak", Entry::GROUPDOC_WEAK}},
       "Weak",
       true,
       " ",
       "",
       ""},
      {"a tag-file group of an own group's name extends it without a reference",
       {{"Theirs", Entry::GROUPDOC_NORMAL, "Their text.", true},
        {"Ours", Entry::GROUPDOC_NORMAL, "Our text."}},
       "Ours",
       true,
       "Our text.\n\nTheir text.",
       "",
       "group g: ignoring title \"Theirs\" that does not match old title \"Ours\""},
      {"a group of a tag file only",
       {{"T", Entry::GROUPDOC_NORMAL, "", true}},
       "T",
       true,
       " ",
       "other.tag",
       ""},
  };
  for (const Case &c : cases)
  {
    // Every case uses the name "g", so model and tree are made anew; a group left from the case
    // before would bring in its own title and text.
    PageModel m;
    EntryTree t;
    for (const GroupEntry &g : c.entries)
      addGroup(t, nullptr, "g", g);
    testing::internal::CaptureStderr();
    buildGroupList(t.root());
    std::string err = testing::internal::GetCapturedStderr();
    ASSERT_EQ(Quorvex::groupSDict->count(), 1u) << c.what;
    GroupDef *gd = Quorvex::groupSDict->find("g");
    EXPECT_EQ(std::string(gd->groupTitle()), c.title) << c.what;
    EXPECT_EQ(gd->hasGroupTitle(), c.titleSet) << c.what;
    EXPECT_EQ(str(gd->documentation()), c.doc) << c.what;
    EXPECT_EQ(str(gd->getReference()), c.reference) << c.what;
    // Without an expected warning nothing at all may be written to stderr; otherwise it is enough
    // that the warning occurs somewhere in the output.
    if (c.warning.empty())
      EXPECT_EQ(err, "") << c.what;
    else
      EXPECT_NE(err.find("g.h:7: Warning: " + c.warning), std::string::npos) << c.what << "\n"
                                                                             << err;
  }
}

TEST_F(GroupPasses, SubGroupsAndScopes)
{
  PageModel m;
  NamespaceDef *n = m.ns("N");
  m.ns("a");
  NamespaceDef *ab = m.ns("a::b");
  EntryTree t;
  addGroup(t, nullptr, "top", {"Top"});
  EntryNav *inN = t.add(nullptr, Entry::NAMESPACE_SEC, "N");
  EntryNav *sub = addGroup(t, inN, "sub", {"Sub"});
  // Membership is only noted on the entry here; it must be there before organizeSubGroups links
  // "sub" to "top".
  sub->entry()->groups.emplace_back("top", Grouping::GROUPING_INGROUP);
  // The Java package is written "a.b" but has to be matched with the namespace "a::b" made above.
  EntryNav *pkg = t.add(nullptr, Entry::PACKAGEDOC_SEC, "a.b", SrcLangExt_Java);
  addGroup(t, pkg, "inPkg", {"In a package"});
  // The model has no namespace of this name, so the group "lost" must end without a scope.
  EntryNav *inUnknown = t.add(nullptr, Entry::NAMESPACE_SEC, "Unknown");
  addGroup(t, inUnknown, "lost", {"Lost"});

  buildGroupList(t.root());
  organizeSubGroups(t.root());
  findGroupScope(t.root());

  GroupDef *top = Quorvex::groupSDict->find("top");
  GroupDef *subGd = Quorvex::groupSDict->find("sub");
  ASSERT_TRUE(top && subGd);
  EXPECT_TRUE(top->getSubGroups()->containsRef(subGd));
  EXPECT_TRUE(subGd->isASubGroup());
  EXPECT_EQ(top->getGroupScope(), nullptr); // defined at the top
  EXPECT_EQ(subGd->getGroupScope(), n);
  EXPECT_EQ(Quorvex::groupSDict->find("inPkg")->getGroupScope(), ab);
  EXPECT_EQ(Quorvex::groupSDict->find("lost")->getGroupScope(), nullptr);
}

TEST_F(GroupPasses, PageEntryBecomesAPageInItsFirstKnownGroup)
{
  PageModel m;
  EntryTree t;
  addGroup(t, nullptr, "g", {"G"});
  EntryNav *page = t.add(nullptr, Entry::PAGEDOC_SEC, "p", SrcLangExt_Cpp, nullptr,
                         [](Entry &e)
                         {
                           e.args = " Page title ";
                           e.brief = "Short.";
                           e.doc = "Long text.";
                           e.docFile = "doc.qvx";
                           e.docLine = 4;
                           e.stat = true;
                           // An empty name and an unknown group come first; both must be passed
                           // over for the page to land in "g".
                           e.groups.emplace_back("", Grouping::GROUPING_INGROUP);
                           e.groups.emplace_back("nothere", Grouping::GROUPING_INGROUP);
                           e.groups.emplace_back("g", Grouping::GROUPING_INGROUP);
                         });
  // "g" must exist before the page is added, or its group could not be found.
  buildGroupList(t.root());
  addRelatedPage(page);
  PageDef *pd = Quorvex::pageSDict->find("p");
  ASSERT_NE(pd, nullptr);
  GroupDef *gd = Quorvex::groupSDict->find("g");
  EXPECT_EQ(gd->getPages()->find("p"), pd);
  EXPECT_EQ(str(pd->title()), "Page title");
  // The brief text is put before the details, with a blank line between them.
  EXPECT_EQ(str(pd->documentation()), "Short.\n\nLong text.");
  EXPECT_EQ(str(pd->docFile()), "doc.qvx");
  // Follows from e.stat being set on the entry.
  EXPECT_TRUE(pd->showToc());
  // written at the top: the global scope
  EXPECT_EQ(pd->getPageScope(), m.global());
}

} // namespace
