// Cross-reference items of pages and directories, the files section labels end up in, and
// the labels of the main page.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "language.h"
#include "memberdef.h"
#include "passes.h"
#include "resolve/modelfixture.h"
#include "resolve/pagemodel.h"

namespace
{

// Fixture whose helpers enter pages, groups and labels straight into the global Quorvex
// dictionaries, so each test builds just the entries it needs, runs one pass and reads the result
// back from the objects it kept.
class XRefPasses : public ResolveTest
{
protected:
  // The expected prefixes "Page" and "Directory" are English words, so the language is fixed
  // before each test.
  void SetUp() override { setTranslator("English"); }

  // The name also serves as title and file name, which lets a test expect "usage" both as link
  // target and as title.
  PageDef *page(const char *name, const char *doc = "")
  {
    auto *pd = new PageDef("p.qvx", 1, name, doc, name);
    pd->setFileName(name);
    Quorvex::pageSDict->append(name, pd);
    return pd;
  }
  GroupDef *group(const char *name)
  {
    auto *gd = new GroupDef("g.qvx", 1, name, name);
    Quorvex::groupSDict->append(name, gd);
    return gd;
  }
  // Inside the body the parameter label hides the method of the same name. The returned pointer is
  // what a test checks after the pass has changed the entry.
  SectionInfo *label(const char *label, const char *file, Definition *d = nullptr,
                     bool generated = false)
  {
    auto *si = new SectionInfo(file, label, "", SectionInfo::Anchor, 1);
    si->definition = d;
    si->generated = generated;
    Quorvex::sectionDict->append(label, si);
    return si;
  }

  PageModel model;
};

TEST_F(XRefPasses, ItemsOfPagesAndDirectoriesTargetTheirPages)
{
  // Items are numbered from 1 in the order of these texts, so "write the intro" is item 1 and
  // "loose end" is item 3.
  RefList *todo = model.refList("todo", {"write the intro", "tidy up", "loose end"});
  GroupDef *gd = group("grp");
  PageDef *grouped = page("intro");
  grouped->makePartOfGroup(gd);
  PageDef *plain = page("usage");
  DirDef *dd = model.dir("/src/lib/");
  // Each entry pairs a list name with an item number and ties one item to one page or directory.
  std::vector<ListItemInfo> first = {{"todo", 1}}, second = {{"todo", 2}}, third = {{"todo", 3}};
  grouped->setRefItems(&first);
  plain->setRefItems(&second);
  dd->setRefItems(&third);
  addListReferences();
  struct Want
  {
    int item;
    std::string name, prefix, title;
  };
  // Grouping changes only the link target: item 1 leads to the group's file, yet keeps the prefix
  // and title of the page "intro".
  const std::vector<Want> wants = {
      {1, str(gd->getOutputFileBase()), "Page", "intro"},
      {2, "usage", "Page", "usage"},
      {3, str(dd->getOutputFileBase()), "Directory", str(dd->displayName())},
  };
  for (const Want &w : wants)
  {
    RefItem *item = todo->getRefItem(w.item);
    // The assertion ends the test here, before a null item could be dereferenced below.
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(str(item->name), w.name) << w.item;
    EXPECT_EQ(str(item->prefix), w.prefix) << w.item;
    EXPECT_EQ(str(item->title), w.title) << w.item;
  }
}

// Runs all labels through a single pass and compares both the file and the generated flag with the
// expected outcome.
TEST_F(XRefPasses, LabelsPointToTheFileThatShowsThem)
{
  model.refList("todo", {"one"});
  model.refList("bug", {"two"});
  GroupDef *gd = group("grp");
  const std::string groupFile = str(gd->getOutputFileBase());
  page("intro")->makePartOfGroup(gd);
  page("plain");
  MemberDef *member = model.member(model.global(), MemberType_Function, "void", "f", "()");
  // Puts f into the group while it still belongs to the global scope, so its label has to leave
  // "globals" for the group's file. The function g below stays ungrouped as the counterpart.
  member->setGroupDef(gd, Grouping::GROUPING_INGROUP, "g.qvx", 1, true);
  MemberDef *loose = model.member(model.global(), MemberType_Function, "void", "g", "()");

  struct Case
  {
    const char *label, *file;
    Definition *definition;
    bool generated;
    std::string fileAfter;
    bool generatedAfter;
  };
  const std::vector<Case> cases = {
      {"_todo000001", "plain", nullptr, false, "todo", true},
      {"_bug000002", "intro", nullptr, false, "bug", true},
      {"_todo1000000", "plain", nullptr, false, "todo", true}, // seven digits still count
      {"_todo_overview", "plain", nullptr, false, "plain", false},
      {"_todo12345", "plain", nullptr, false, "plain", false},
      {"_todo", "plain", nullptr, false, "plain", false},
      {"todo000001", "plain", nullptr, false, "plain", false},
      {"inIntro", "intro", nullptr, false, groupFile, false},
      {"madeOnIntro", "intro", nullptr, true, "intro", true},
      {"inPlain", "plain", nullptr, false, "plain", false},
      {"inMember", "globals", member, false, groupFile, false},
      {"inLooseMember", "globals", loose, false, "globals", false},
      {"inGroup", "grp", gd, false, "grp", false},
  };
  // Filled in the order of cases, because the final loop pairs the two by index.
  std::vector<SectionInfo *> infos;
  for (const Case &c : cases)
    infos.push_back(label(c.label, c.file, c.definition, c.generated));
  resolveUserReferences();
  for (size_t i = 0; i < cases.size(); i++)
  {
    EXPECT_EQ(str(infos[i]->fileName), cases[i].fileAfter) << cases[i].label;
    EXPECT_EQ(infos[i]->generated, cases[i].generatedAfter) << cases[i].label;
  }
}

// Both labels start out with the file "old", so a correct name afterwards can only come from the
// pass finding the commands in the page texts.
TEST_F(XRefPasses, SectionsOfTheMainPageAreRegistered)
{
  label("start", "old");
  label("usage", "old");
  // The main page is set through its own global and not entered in pageSDict, so looking through
  // that dictionary alone would miss it.
  Quorvex::mainPage = new PageDef("main.qvx", 1, "index", "\\section start Start", "Home");
  page("guide", "\\anchor usage");
  findSectionsInDocumentation();
  EXPECT_EQ(str(Quorvex::sectionDict->find("start")->fileName),
            str(Quorvex::mainPage->getOutputFileBase()));
  EXPECT_EQ(str(Quorvex::sectionDict->find("usage")->fileName),
            str(Quorvex::pageSDict->find("guide")->getOutputFileBase()));
}

} // namespace

namespace
{

class AnchorPass : public ResolveTest
{
protected:
  // The scope must be a class or a namespace, since whatever is not a class is cast to
  // NamespaceDef unchecked. The definition text leaves out the scope, so f in A and f in B have
  // identical text.
  MemberDef *add(Definition *scope, MemberType mt, const char *name, const char *args)
  {
    MemberDef *md = model.member(scope, mt, "int", name, args);
    md->setDefinition(QCString("int ") + name);
    if (scope->definitionType() == DefinitionIntf::TypeClass)
      static_cast<ClassDef *>(scope)->insertMember(md);
    else
      static_cast<NamespaceDef *>(scope)->insertMember(md);
    return md;
  }

  HandModel model;
};

} // namespace

TEST_F(AnchorPass, MembersOfOnePageNeverShareAnAnchor)
{
  ClassDef *a = model.cls("A");
  ClassDef *b = model.cls("B");
  NamespaceDef *n = model.ns("N");
  MemberDef *first = add(a, MemberType_Function, "f", "(int)");
  MemberDef *second = add(a, MemberType_Function, "f", "(int)");
  MemberDef *third = add(a, MemberType_Function, "f", "(int)");
  MemberDef *other = add(b, MemberType_Function, "f", "(int)"); // another page
  MemberDef *v1 = add(n, MemberType_Variable, "v", "");
  MemberDef *v2 = add(n, MemberType_Variable, "v", "");
  computeMemberReferences();
  // Copied into strings, so these values survive the second run and can be compared with it.
  const std::vector<std::string> anchors = {str(first->anchor()), str(second->anchor()),
                                            str(third->anchor()), str(other->anchor()),
                                            str(v1->anchor()),    str(v2->anchor())};
  // the first of each page keeps the plain digest, the others get anchors of their own
  EXPECT_EQ(anchors[0], anchors[3]);
  // A set drops duplicates, so a size of 3 means that the three anchors in A differ pairwise.
  std::set<std::string> inA(anchors.begin(), anchors.begin() + 3);
  EXPECT_EQ(inA.size(), 3u);
  EXPECT_NE(anchors[4], anchors[5]);
  // Computing the anchor afresh must change nothing, which shows that the only f in B already held
  // the plain digest.
  other->setAnchor();
  EXPECT_EQ(str(other->anchor()), anchors[3]);
  // the same again in the next run
  computeMemberReferences();
  EXPECT_EQ(str(second->anchor()), anchors[1]);
  EXPECT_EQ(str(third->anchor()), anchors[2]);
  EXPECT_EQ(str(v2->anchor()), anchors[5]);
}
