#include <gtest/gtest.h>

#include <string>

#include "config.h"
#include "config/testutil.h"
#include "index.h"
#include "index/indexworld.h"

// The counters read their options once, so each model is counted in a child of its own.

TEST(CountDataStructures, EachCounterOnOneModel)
{
  EXPECT_IN_CHILD({
    Config::instance()->init();
    Config_getBool("HIDE_UNDOC_CLASSES") = true;
    Config_getBool("INLINE_GROUPED_CLASSES") = true;
    Config_getBool("SOURCE_BROWSER") = true;
    IndexWorld w;

    // classes: a root with a sub-class, a lone class, an undocumented one, a template with an
    // instance, a class embedded in its group's page, and in the hidden classes a class from
    // a tag file whose sub-class is documented here, and one without sub-classes
    ClassDef *a = w.cls("A", true);
    derive(w.cls("B", true), a);
    w.cls("Lone", true);
    w.cls("Undoc", false);
    ClassDef *tpl = w.cls("Tpl", true);
    w.cls("Tpl< int >", false)->setTemplateMaster(tpl);
    auto *group = new GroupDef("g.h", 1, "grp", "Group");
    Quorvex::groupSDict->append("grp", group);
    w.cls("Inline", true)->makePartOfGroup(group);
    ClassDef *ext = w.cls("Ext", false, true);
    ext->setReference("other.tag");
    derive(w.cls("FromExt", true), ext);
    ClassDef *extLone = w.cls("ExtLone", false, true);
    extLone->setReference("other.tag");

    // files: documented, source only, documentation only, undocumented without source page
    w.file("/p/", "a.h", true);
    w.file("/p/", "b.cpp", false);
    w.file("/p/", "guide.md", true);
    FileDef *tagged = w.file("/p/", "t.h", true);
    tagged->setReference("other.tag");

    // pages: documented, grouped, and one from a tag file
    Quorvex::pageSDict->append("p1", new PageDef("p.md", 1, "p1", "Text", "P1"));
    auto *grouped = new PageDef("p.md", 2, "p2", "Text", "P2");
    grouped->makePartOfGroup(group);
    Quorvex::pageSDict->append("p2", grouped);
    auto *extPage = new PageDef("p.md", 3, "p3", "Text", "P3");
    extPage->setReference("other.tag");
    Quorvex::pageSDict->append("p3", extPage);

    // groups: one of this project (marked visited by an earlier walk), one from a tag file
    group->visited = true;
    auto *extGroup = new GroupDef("g.h", 2, "ext", "External");
    extGroup->setReference("other.tag");
    Quorvex::groupSDict->append("ext", extGroup);

    // namespaces: documented, undocumented, anonymous
    w.ns("ns", true);
    w.ns("bare", false);
    w.ns("@0", true);

    // directories: one of this project (visited before), one from a tag file
    DirDef *dir = DirDef::createNewDir("/p/");
    dir->visited = true;
    DirDef::createNewDir("/q/")->setReference("other.tag");

    countDataStructures();

    struct Row
    {
      const char *counter;
      int value, expected;
    };
    const Row rows[] = {
        // A, B, Lone, Tpl, Inline, FromExt; not Undoc nor the instance
        {"annotatedClasses", annotatedClasses, 6},
        {"annotatedClassesPrinted", annotatedClassesPrinted, 5},
        {"annotatedClassesListed", annotatedClassesListed, 5},
        // A, and Ext among the hidden classes; B and FromExt have a visible base, Lone and
        // ExtLone no sub-classes
        {"hierarchyClasses", hierarchyClasses, 2},
        {"documentedHtmlFiles", documentedHtmlFiles, 2},
        {"documentedFiles", documentedFiles, 1},
        {"documentedPages", documentedPages, 1},
        // the page from a tag file is listed too (EXTERNAL_PAGES)
        {"indexedPages", indexedPages, 2},
        {"documentedGroups", documentedGroups, 1},
        {"documentedNamespaces", documentedNamespaces, 1},
        {"documentedDirs", documentedDirs, 1},
    };
    for (const Row &r : rows)
      EXPECT_EQ(r.value, r.expected) << r.counter;
    EXPECT_FALSE(group->visited);
    EXPECT_FALSE(dir->visited);
    return !::testing::Test::HasFailure();
  });
}

TEST(CountDataStructures, EmptyProjectCountsNothing)
{
  EXPECT_IN_CHILD({
    Config::instance()->init();
    annotatedClasses = hierarchyClasses = documentedHtmlFiles = documentedNamespaces = 7;
    IndexWorld w;
    countDataStructures();
    EXPECT_EQ(annotatedClasses, 0);
    EXPECT_EQ(annotatedClassesPrinted, 0);
    EXPECT_EQ(hierarchyClasses, 0);
    EXPECT_EQ(documentedHtmlFiles, 0);
    EXPECT_EQ(documentedNamespaces, 0);
    EXPECT_EQ(documentedDirs, 0);
    return !::testing::Test::HasFailure();
  });
}
