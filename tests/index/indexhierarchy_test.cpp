// The contents tree the page, module and main-page writers feed, and the master document of
// the printed formats, as call traces on a model built by hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config.h"
#include "config/testutil.h"
#include "index.h"
#include "index/contentsrecorder.h"
#include "index/indexworld.h"
#include "indexhierarchy.h"
#include "language.h"
#include "layout.h"
#include "memberdef.h"
#include "message.h"
#include "output/recordinggenerator.h"
#include "outputlist.h"
#include "pageindex.h"
#include "section.h"

namespace
{
using Trace = std::vector<std::string>;

// Ends each entry with a newline, so an empty trace gives an empty string and the expected texts
// in the tests end in "\n" too. The tests use the result both for whole-trace comparisons and as
// the message printed on failure.
std::string joined(const Trace &t)
{
  std::string s;
  for (const std::string &l : t)
    s += l + "\n";
  return s;
}

/** The calls of \a trace that carry \a label, without it. */
std::string only(const Trace &trace, const std::string &label)
{
  // Several generators can record into one trace, so this separates the calls of one format again
  // while keeping their order.
  std::string s;
  // rfind() with position 0 can match only at the start of the entry, so a label that occurs
  // inside an argument is not taken for a prefix. With label "html", "html:endFile()" matches and
  // substr(5) leaves "endFile()", the colon being dropped with the label.
  for (const std::string &l : trace)
    if (l.rfind(label + ":", 0) == 0) s += l.substr(label.size() + 1) + "\n";
  return s;
}

// Puts the process-wide settings into the state the writers need. The child blocks call it first,
// before they change single options such as PROJECT_NAME or rebuild the navigation tree, since
// those changes are made on top of what is set up here.
void setUpRun()
{
  Config::instance()->init();
  setTranslator("english");
  // The extension shows up in generated links: the group entry "usergroup0" is expected as
  // "usergroup0.html" in the contents.
  Quorvex::htmlFileExtension = ".html";
  LayoutDocManager::instance().init();
}

/** Objects the model refers to but does not own. */
struct Keep
{
  // Takes over the object and hands back a plain pointer for use in the model. The pointer is
  // valid as long as this Keep lives.
  template <class T> T *own(std::unique_ptr<T> p)
  {
    // Read before the move below, after which p is empty.
    T *raw = p.get();
    m_keep.push_back(std::shared_ptr<void>(std::move(p)));
    return raw;
  }
  // A shared_ptr<void> made from a unique_ptr<T> remembers how to delete a T, so objects of
  // unrelated types can share this one vector and are still destroyed correctly.
  std::vector<std::shared_ptr<void>> m_keep;
};

/** A page of the page dictionary, with heading sections given as label and title. */
PageDef *page(const char *name, const char *title,
              std::vector<std::pair<const char *, const char *>> sections = {})
{
  // An empty title is allowed; the contents tree then shows the name instead.
  auto *pd = new PageDef("p.qvx", 1, name, "Text.", title);
  // The name doubles as the output file name, which is why a page "guide" is expected as the
  // target "guide" and its section "start" as "guide#start".
  pd->setFileName(name);
  if (!sections.empty())
  {
    SectionInfoList anchors(true);
    // The sections are all made at level 1 and appended in the order given, so they are siblings
    // in the contents tree and a test can predict their order.
    for (auto &s : sections)
      anchors.append(new SectionInfo(name, s.first, s.second, SectionInfo::Section, 1));
    pd->addSectionsToDefinition(&anchors);
  }
  // The dictionary was set to delete its entries by IndexWorld, so an IndexWorld must exist before
  // this is called, and the caller must not delete the returned page.
  Quorvex::pageSDict->append(name, pd);
  return pd;
}

GroupDef *group(const char *name, const char *title)
{
  auto *gd = new GroupDef("g.h", 7, name, title);
  gd->setBriefDescription("A group.", "g.h", 7);
  // As with pages, the dictionary owns the group and the caller only borrows the pointer.
  Quorvex::groupSDict->append(name, gd);
  return gd;
}

// Links the two groups in both directions. A group linked this way is expected below its outer
// group and not at the top level of the module tree as well.
void nest(GroupDef *outer, GroupDef *inner)
{
  outer->addGroup(inner);
  inner->makePartOfGroup(outer);
}

// Cleans up the globals that IndexWorld leaves alone. The tests declare it after the IndexWorld,
// so it is destroyed first and the main page goes while the dictionaries and the sub-pages in them
// still exist.
struct MainPageGuard
{
  ~MainPageGuard()
  {
    // Also runs in tests that set no main page, where deleting a null pointer does nothing.
    delete Quorvex::mainPage;
    Quorvex::mainPage = nullptr;
    Quorvex::sectionDict.reset();
  }
};
} // namespace

// Covers the three shapes a page can take: one with a section and a sub-page, a sub-page without a
// title, and a plain one. An expected line holds the entry's name, "dir" or "leaf", the target and
// then marks such as "sep" and "nav"; "inc" and "dec" open and close a level. "deep" is in the
// page dictionary like the others, yet must appear once only, between the "inc" and "dec" of "User
// guide".
TEST(PageIndex, PagesAndSubPagesInBothTrees)
{
  // The block returns whether none of its expectations failed, which is how its outcome is handed
  // back to the macro. The counter indexedPages is set by hand to match the three pages, because
  // nothing here counts them.
  EXPECT_IN_CHILD({
    setUpRun();
    IndexWorld w;
    MainPageGuard mg;
    PageDef *guide = page("guide", "User guide", {{"start", "Getting started"}});
    PageDef *deep = page("deep", ""); // no title: listed by its name
    guide->addInnerCompound(deep);
    page("faq", "Questions");
    indexedPages = 3;

    Trace html;
    OutputList ol;
    ol.add(new RecordingGenerator<OutputGenerator::Html>(&html, "html"));
    RecordedContents rc;
    writePageIndex(ol);
    // the sub-page only below its parent; sections one level below their page
    EXPECT_EQ(joined(rc.trace), "User guide dir guide sep nav\ninc\n"
                                "Getting started dir guide#start nav\n"
                                "deep leaf deep nav\n"
                                "dec\n"
                                "Questions leaf faq nav\n");
    return !::testing::Test::HasFailure();
  });
}

// Separates two decisions: whether the main page gets an entry, and whether its content sits one
// level deeper. "Proj" with "Welcome" gives both. "welcome" with "Welcome" drops the entry but
// keeps "inc" and "dec", and so does an empty project name. "NoTitle" drops the entry and the
// level, so "Intro" and "Sub" stand at the top.
TEST(PageIndex, MainPageEntryRules)
{
  // name, project, main-page title, sub-page: whether index.html gets an entry and
  // whether its sections nest below it
  struct Case
  {
    // Goes into PROJECT_NAME. It is compared with the title without regard to case, and an empty
    // value suppresses the entry just as an equal one does.
    const char *project;
    // The value "NoTitle" acts as a keyword here and not as text to show; its mixed case checks
    // that the spelling of the keyword is not case sensitive.
    const char *title;
    // The complete contents trace, not a part of it, so an extra entry or an unbalanced level
    // fails the case too.
    const char *contents;
  } cases[] = {
      // a titled main page with a project name of its own: an entry, sections below it
      {"Proj", "Welcome",
       "Welcome dir index sep nav\ninc\nIntro dir index#intro nav\nSub leaf sub nav\ndec\n"},
      // the title is the project name but for case: no entry, the rest still nested
      {"welcome", "Welcome", "inc\nIntro dir index#intro nav\nSub leaf sub nav\ndec\n"},
      // "notitle": no entry and no extra level
      {"Proj", "NoTitle", "Intro dir index#intro nav\nSub leaf sub nav\n"},
      // no project name: no entry
      {"", "Welcome", "inc\nIntro dir index#intro nav\nSub leaf sub nav\ndec\n"},
  };
  // Each case builds its own model and configuration inside the child block, so the project name
  // or main page of one case cannot carry over into the next.
  for (const Case &c : cases)
  {
    // The main page is not put into the page dictionary; it is reached through Quorvex::mainPage
    // alone and deleted by the guard. Its sub-page does go into the dictionary through page(). The
    // project and title are added to the failure message because the cases share one expectation.
    EXPECT_IN_CHILD({
      setUpRun();
      Config_getString("PROJECT_NAME") = c.project;
      IndexWorld w;
      MainPageGuard mg;
      auto *mp = new PageDef("main.qvx", 1, "index", "Main text.", c.title);
      mp->setFileName("index");
      Quorvex::mainPage = mp;
      SectionInfoList anchors(true);
      anchors.append(new SectionInfo("index", "intro", "Intro", SectionInfo::Section, 1));
      mp->addSectionsToDefinition(&anchors);
      PageDef *sub = page("sub", "Sub");
      mp->addInnerCompound(sub);

      Trace trace;
      OutputList ol;
      ol.add(new RecordingGenerator<OutputGenerator::Html>(&trace, "html"));
      RecordedContents rc;
      writeIndex(ol);
      EXPECT_EQ(joined(rc.trace), c.contents) << c.project << " / " << c.title;
      return !::testing::Test::HasFailure();
    });
  }
}

// The visible flag of the tab controls the contents tree, not the output. The guide page and its
// section would normally give entries, but with the tab invisible the recorded contents must be
// empty, while the HTML trace must still show the "pages" file being started.
TEST(PageIndex, HiddenPagesTabAddsNothing)
{
  // The navigation tree is cleared after setUpRun() has built it and gets a single invisible Pages
  // entry, so no other tab can add contents. The counter is set to 1 so that the page list itself
  // is not empty, otherwise an empty trace would prove nothing about the flag.
  EXPECT_IN_CHILD({
    setUpRun();
    LayoutNavEntry *root = LayoutDocManager::instance().rootNavEntry();
    LayoutNavEntry *pages = root->find(LayoutNavEntry::Pages);
    // rebuild the tree with an invisible pages tab
    root->clear();
    new LayoutNavEntry(root, LayoutNavEntry::Pages, false, "pages", "Pages", "");
    (void)pages;
    IndexWorld w;
    MainPageGuard mg;
    page("guide", "Guide", {{"start", "Start"}});
    indexedPages = 1;
    Trace trace;
    OutputList ol;
    ol.add(new RecordingGenerator<OutputGenerator::Html>(&trace, "html"));
    RecordedContents rc;
    writePageIndex(ol);
    EXPECT_TRUE(rc.trace.empty()) << joined(rc.trace);
    // the page itself is still written
    EXPECT_NE(only(trace, "html").find("startFile(\"pages\""), std::string::npos);
    return !::testing::Test::HasFailure();
  });
}

// The model is built in an order that differs from the expected one on purpose. "Zeta" is created
// first but must come last, and "Inner B" is nested before "Inner A" but must follow it. The parts
// of "Inner A" are added as member, class, namespace, file, directory, page, yet the directory is
// expected first and the member last, so insertion order cannot pass by accident.
TEST(ModuleIndex, GroupContentsInLayoutOrder)
{
  // The member is held by Keep, since no dictionary here owns it. Its anchor and the directory's
  // file name are read from the objects because they are computed. The grouped page points at
  // "group__innera", the file of its group, not at one of its own. In the LaTeX check a missing
  // nested startIndexList() makes find() return npos, the largest size_t, so the first EXPECT_LT
  // then fails instead of passing silently.
  EXPECT_IN_CHILD({
    setUpRun();
    Config_getBool("SORT_GROUP_NAMES") = true;
    IndexWorld w;
    MainPageGuard mg;
    Keep keep;
    GroupDef *zeta = group("zeta", "Zeta");
    GroupDef *outer = group("outer", "Outer");
    GroupDef *innerB = group("innerb", "Inner B");
    GroupDef *innerA = group("innera", "Inner A");
    nest(outer, innerB);
    nest(outer, innerA);

    // the inner group holds a member, a class, a namespace, a file, a directory and a page
    auto md = std::make_unique<MemberDef>("a.h", 3, 1, "void", "run", "()", nullptr, Public, Normal,
                                          false, Member, MemberType_Function, nullptr, nullptr);
    md->setDocumentation("Details.", "a.h", 2);
    md->setAnchor();
    md->setGroupDef(innerA, Grouping::GROUPING_INGROUP, "a.h", 3, true);
    MemberDef *run = keep.own(std::move(md));
    innerA->insertMember(run);
    ClassDef *cd = w.cls("Widget", true);
    innerA->addClass(cd);
    NamespaceDef *nd = w.ns("tools", true);
    innerA->addNamespace(nd);
    FileDef *fd = w.file("/p/", "w.h", true);
    innerA->addFile(fd);
    auto *dd = new DirDef("/p/sub/");
    dd->setBriefDescription("A directory.", "d", 1);
    Quorvex::directories->append("/p/sub/", dd);
    innerA->addDir(dd);
    PageDef *gp = page("gpage", "Grouped page");
    innerA->addPage(gp);
    documentedGroups = 4;

    Trace trace;
    OutputList ol;
    ol.add(new RecordingGenerator<OutputGenerator::Html>(&trace, "html"));
    ol.add(new RecordingGenerator<OutputGenerator::Latex>(&trace, "latex"));
    RecordedContents rc;
    writeGroupIndex(ol);
    // sorted by title at both levels; in the group its parts in the order of the group
    // page (directories, files, namespaces, classes, pages, then the members); an empty
    // group is a leaf but still opens its level
    EXPECT_EQ(joined(rc.trace), "Modules dir modules sep nav\ninc\n"
                                "Outer dir group__outer sep nav\ninc\n"
                                "Inner A dir group__innera sep nav\ninc\n"
                                "sub leaf " +
                                    std::string(dd->getOutputFileBase().data()) +
                                    "\n"
                                    "w.h leaf w_8h\n"
                                    "tools leaf namespacetools\n"
                                    "Widget leaf classWidget nav def\n"
                                    "Grouped page leaf group__innera nav\n"
                                    "run leaf group__innera#" +
                                    std::string(run->anchor().data()) +
                                    " nav\n"
                                    "dec\n"
                                    "Inner B leaf group__innerb nav\ninc\ndec\n"
                                    "dec\n"
                                    "Zeta leaf group__zeta nav\ninc\ndec\n"
                                    "dec\n");
    // the printed tree: the same order, the nested groups one index list deeper
    std::string latex = only(trace, "latex");
    size_t nested = latex.find("startIndexList()", latex.find("group__outer"));
    EXPECT_LT(nested, latex.find("group__innera")) << latex;
    EXPECT_LT(latex.find("group__innera"), latex.find("group__innerb")) << latex;
    EXPECT_LT(latex.find("group__innerb"), latex.find("group__zeta")) << latex;
    return !::testing::Test::HasFailure();
  });
}

// The chain g0 to g22 has no cycle; depth alone triggers the cut-off. Levels 0 to 20 give 21
// entries, g21 at level 21 gets the warning, and g22 is not reached because its parent is left
// out.
TEST(ModuleIndex, RecursiveNestingIsCutOffWithAWarning)
{
  // The warning format must be initialized before the writer runs, as the test compares the
  // finished text with file, line and "Warning:". Standard error is captured around
  // writeGroupIndex() alone. Entries are counted by their leading "g", which leaves out the
  // "Modules" line that starts with a capital letter.
  EXPECT_IN_CHILD({
    setUpRun();
    initWarningFormat();
    IndexWorld w;
    MainPageGuard mg;
    std::vector<GroupDef *> chain;
    for (int i = 0; i < 23; i++)
    {
      // Used as both name and title, so the same text identifies the group in the contents entry
      // and in the warning.
      std::string n = "g" + std::to_string(i);
      chain.push_back(group(n.c_str(), n.c_str()));
      // g0 has no parent and is the only top-level group; every later one hangs below the one made
      // just before it.
      if (i > 0) nest(chain[i - 1], chain[i]);
    }
    documentedGroups = 23;
    Trace trace;
    OutputList ol;
    ol.add(new RecordingGenerator<OutputGenerator::Html>(&trace, "html"));
    RecordedContents rc;
    ::testing::internal::CaptureStderr();
    writeGroupIndex(ol);
    std::string errs = ::testing::internal::GetCapturedStderr();
    // levels 0 to 20 are written, the group at level 21 is reported once and left out
    int entries = 0;
    for (const std::string &l : rc.trace)
      if (l.rfind("g", 0) == 0) entries++;
    EXPECT_EQ(entries, 21);
    EXPECT_NE(errs.find("g.h:7: Warning: maximum nesting level exceeded for group g21: check "
                        "for possible recursive group relation!"),
              std::string::npos)
        << errs;
    int incs = 0, decs = 0;
    for (const std::string &l : rc.trace)
    {
      // Levels must stay balanced even where the walk is cut off. One "inc" without its "dec"
      // would shift every later entry of the contents tree one level too deep.
      if (l == "inc") incs++;
      if (l == "dec") decs++;
    }
    EXPECT_EQ(incs, decs);
    return !::testing::Test::HasFailure();
  });
}

// Checks the full call sequence of the master document for LaTeX and RTF: title page, main page,
// other pages, indices, then documentation. The two formats share everything but the pages. RTF
// writes a second heading for each page and lists "citelist"; LaTeX does neither. An HTML
// generator is attached to the same output list, but its calls are not compared here.
TEST(MainPage, RefmanSections)
{
  // Two runs cover two independent settings: the first shows the indices and has no project
  // number, the second hides the indices and has one.
  struct Case
  {
    // Goes into LATEX_HIDE_INDICES. When true, the five index sections are expected to vanish from
    // the RTF trace as well, while the four documentation sections stay.
    bool hideIndices;
    // An empty string means that the startProjectNumber() block is left out altogether. It must
    // not be null, because the expectation reads its first character.
    const char *projectNumber;
  } cases[] = {{false, ""}, {true, "1.2"}};
  // The counters set in each run stand for one item of each kind, which is what makes all the
  // index and documentation sections appear.
  for (const Case &c : cases)
  {
    // The expected text is put together from the two lambdas below. words() ignores its argument,
    // because the trace shows one writeDoc() line whatever the phrase is; the phrases passed in
    // only tell the reader which text is meant, and their wording is not checked. The master
    // document is cut off where startFile("index" begins, since the main page's own file follows
    // it in the same trace.
    EXPECT_IN_CHILD({
      setUpRun();
      Config_getString("PROJECT_NAME") = "Proj";
      Config_getString("PROJECT_NUMBER") = c.projectNumber;
      Config_getBool("LATEX_HIDE_INDICES") = c.hideIndices;
      IndexWorld w;
      MainPageGuard mg;
      auto *mp = new PageDef("main.qvx", 1, "index", "Main text.", "Welcome");
      mp->setFileName("index");
      Quorvex::mainPage = mp;
      PageDef *guide = page("guide", "Guide");
      mp->addInnerCompound(guide);
      page("citelist", "Bibliography");
      documentedPages = 2;
      documentedGroups = 1;
      documentedNamespaces = 1;
      hierarchyClasses = 1;
      annotatedClassesPrinted = 1;
      annotatedClassesListed = 1;
      documentedFiles = 1;

      Trace trace;
      OutputList ol;
      ol.add(new RecordingGenerator<OutputGenerator::Html>(&trace, "html"));
      ol.add(new RecordingGenerator<OutputGenerator::Latex>(&trace, "latex"));
      ol.add(new RecordingGenerator<OutputGenerator::RTF>(&trace, "rtf"));
      RecordedContents rc;
      writeIndex(ol);

      auto section = [](int is, const std::string &text)
      {
        // Start and end carry the same number, so a section closed with the wrong kind shows up as
        // a difference. The closing isEndIndex call in the expected text is written by hand
        // because it has no matching start.
        return "startIndexSection(" + std::to_string(is) + ")\n" + text + "endIndexSection(" +
               std::to_string(is) + ")\n";
      };
      // a phrase goes through the markup parser: one parsed document per text
      auto words = [](const char *) { return std::string("writeDoc(ptr,null,null)\n"); };
      std::string number = *c.projectNumber ? "startProjectNumber()\nwriteDoc(ptr,ptr,null)\n"
                                              "endProjectNumber()\n"
                                            : "";
      std::string head = "startFile(\"refman\",null,null)\n" +
                         section(isTitlePageStart, words("Proj ") + number) +
                         section(isTitlePageAuthor, words("Generated by")) + "lastIndexPage()\n" +
                         section(isMainPage, words("Welcome"));
      std::string guidePage = section(isPageDocumentation, words("Guide")) +
                              "writeAnchor(null,\"guide\")\n" + "writePageLink(\"guide\",false)\n";
      std::string indices = c.hideIndices
                                ? ""
                                : section(isModuleIndex, words("Module Index")) +
                                      section(isNamespaceIndex, words("Namespace Index")) +
                                      section(isClassHierarchyIndex, words("Hierarchical Index")) +
                                      section(isCompoundIndex, words("Class Index")) +
                                      section(isFileIndex, words("File Index"));
      std::string docs = section(isModuleDocumentation, words("Module Documentation")) +
                         section(isNamespaceDocumentation, words("Namespace Documentation")) +
                         section(isClassDocumentation, words("Class Documentation")) +
                         section(isFileDocumentation, words("File Documentation")) +
                         "endIndexSection(" + std::to_string(isEndIndex) + ")\nendFile()\n";
      std::string latex = only(trace, "latex");
      std::string rtf = only(trace, "rtf");
      // LaTeX: the citation page is not listed (LaTeX makes its own bibliography)
      EXPECT_EQ(latex.substr(0, latex.find("startFile(\"index\"")),
                head + guidePage + indices + docs)
          << latex;
      // RTF: the second page heading of each page, and the citation page
      std::string rtfGuide = section(isPageDocumentation, words("Guide")) +
                             section(isPageDocumentation2, words("Guide")) +
                             "writeAnchor(null,\"guide\")\nwritePageLink(\"guide\",false)\n";
      std::string rtfCite = section(isPageDocumentation, words("Bibliography")) +
                            section(isPageDocumentation2, words("Bibliography")) +
                            "writeAnchor(null,\"citelist\")\nwritePageLink(\"citelist\",false)\n";
      EXPECT_EQ(rtf.substr(0, rtf.find("startFile(\"index\"")),
                head + rtfGuide + rtfCite + indices + docs)
          << rtf;
      // then the main page's own document
      EXPECT_NE(latex.find("startFile(\"index\",null,\"Welcome\")"), std::string::npos);
      return !::testing::Test::HasFailure();
    });
  }
}

// First checks the rule for names, then what is written for a group that passes it and for one
// that does not.
TEST(UserGroupPage, OnlyGeneratedNamesAndEscapedLinks)
{
  // A name passes only if "usergroup" is followed by digits up to its end. "usergroup12" passes,
  // "usergroup" has no digit, "usergroup1a" ends in a letter, and the two with "../" would name a
  // file in another directory.
  struct Case
  {
    const char *base;
    bool generated;
  } cases[] = {{"usergroup0", true},      {"usergroup12", true},  {"usergroup", false},
               {"usergroup/../x", false}, {"usergroup1a", false}, {"../usergroup1", false}};
  // Needs no configuration or model, so it runs directly and not in the child block.
  for (const Case &c : cases)
    EXPECT_EQ(isGeneratedUserGroupFile(c.base), c.generated) << c.base;

  // The link and title contain characters that matter in HTML: a raw quote would end the href
  // attribute early, so it becomes &quot;, the ampersand becomes &amp;, and the space in the title
  // becomes &#160;. The invisible entry is left out of the list. The trace is cleared before the
  // second call, so its being empty shows that a group with an unaccepted name writes nothing at
  // all.
  EXPECT_IN_CHILD({
    setUpRun();
    LayoutNavEntry root;
    auto *grp =
        new LayoutNavEntry(&root, LayoutNavEntry::UserGroup, true, "usergroup3", "Links", "");
    new LayoutNavEntry(grp, LayoutNavEntry::User, true, "a.html?x=\"1\"&y=2", "Two words", "");
    new LayoutNavEntry(grp, LayoutNavEntry::User, false, "hidden.html", "Hidden", "");
    auto *bad =
        new LayoutNavEntry(&root, LayoutNavEntry::UserGroup, true, "usergroup/../x", "Bad", "");
    Trace trace;
    OutputList ol;
    ol.add(new RecordingGenerator<OutputGenerator::Html>(&trace, "html"));
    writeUserGroupStubPage(ol, grp);
    std::string html = only(trace, "html");
    EXPECT_NE(html.find("startFile(\"usergroup3\",null,\"Links\")"), std::string::npos) << html;
    EXPECT_NE(html.find("writeString(\"<ul>\n\")\nwriteString(\"<li><a href=\"\")\n"
                        "writeString(\"a.html?x=&quot;1&quot;&amp;y=2\")\n"
                        "writeString(\"\"><span>\")\nwriteString(\"Two&#160;words\")\n"
                        "writeString(\"</span></a></li>\n\")\nwriteString(\"</ul>\n\")\n"),
              std::string::npos)
        << html;
    EXPECT_EQ(html.find("Hidden"), std::string::npos);
    trace.clear();
    writeUserGroupStubPage(ol, bad);
    EXPECT_TRUE(trace.empty()) << joined(trace);
    return !::testing::Test::HasFailure();
  });
}

// Walks a navigation tree made by hand and checks four results of one call: the contents tree, the
// progress text, the files started and their order. The first Namespaces entry has no list tab
// below it, so it opens a level and writes the namespace list there itself.
TEST(IndexWalk, TabEntriesAndTheLoneContainer)
{
  // The contents are compared in two halves split at "Home", and the second runs to the end of the
  // trace. The second Namespaces entry, "Again", must therefore leave no line, and the progress
  // message must appear once, since that kind of index is already written. For "usergroup1"
  // visibility affects the entry only, so its page is still expected. "[none]" keeps its entry and
  // level but gets no link and no page.
  EXPECT_IN_CHILD({
    setUpRun();
    IndexWorld w;
    MainPageGuard mg;
    w.ns("tools", true);
    documentedNamespaces = 1;
    using K = LayoutNavEntry;
    LayoutNavEntry *root = LayoutDocManager::instance().rootNavEntry();
    root->clear();
    new K(root, K::Namespaces, true, "namespaces", "Namespaces", ""); // no list tab
    new K(root, K::User, true, "http://example.org/", "Home", "");
    new K(root, K::User, true, "pages.html", "Relative", "");
    auto *grp = new K(root, K::UserGroup, true, "usergroup0", "Group", "");
    new K(grp, K::User, true, "files.html", "Child", "");
    new K(root, K::UserGroup, true, "[none]", "Bare", "");
    new K(root, K::UserGroup, false, "usergroup1", "Hidden group", "");
    new K(root, K::Namespaces, true, "namespaces", "Again", ""); // its kind is written

    Trace html;
    OutputList ol;
    ol.add(new RecordingGenerator<OutputGenerator::Html>(&html, "html"));
    RecordedContents rc;
    ::testing::internal::CaptureStdout();
    writeIndexHierarchy(ol);
    std::string out = ::testing::internal::GetCapturedStdout();
    std::string contents = joined(rc.trace);
    // the container's level holds the namespace list it writes itself, under its title
    EXPECT_EQ(contents.substr(0, contents.find("Home")),
              "Namespaces dir \ninc\nNamespaces dir namespaces sep nav\ninc\n"
              "tools leaf namespacetools nav\ndec\ndec\n")
        << contents;
    // an absolute link marked "^" and kept out of the navigation index, a relative one
    // marked "!"; a group without a link has a bare entry; a hidden group none
    EXPECT_EQ(contents.substr(contents.find("Home")), "Home dir ^http://example.org/\n"
                                                      "Relative dir !pages.html nav\n"
                                                      "Group dir !usergroup0.html nav\ninc\n"
                                                      "Child dir !files.html nav\n"
                                                      "dec\n"
                                                      "Bare dir \ninc\ndec\n")
        << contents;
    EXPECT_EQ(out, "Generating namespace index...\n");
    // both generated groups get their page, the hidden one too; "[none]" none
    std::string pages;
    for (const std::string &l : html)
      if (l.rfind("html:startFile(", 0) == 0) pages += l.substr(5) + "\n";
    EXPECT_EQ(pages, "startFile(\"namespaces\",null,\"Namespaces\")\n"
                     "startFile(\"usergroup0\",null,\"Group\")\n"
                     "startFile(\"usergroup1\",null,\"Hidden group\")\n");
    return !::testing::Test::HasFailure();
  });
}
