// Example pages, the main page, the page hierarchy and its cycle check, macro documentation and
// directory documentation, each pass run over a small entry tree.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config.h"
#include "filedef.h"
#include "filenames.h"
#include "language.h"
#include "memberdef.h"
#include "membername.h"
#include "message.h"
#include "passes.h"
#include "resolve/entrytree.h"
#include "resolve/pagemodel.h"
#include "taginfo.h"
#include "translator.h"

namespace
{

// Fixture for tests that run one or more passes over a hand-built entry tree. The warnings
// compared word for word below depend on the format set here, and the translated main-page phrase
// on the language set here.
class PagePasses : public ResolveTest
{
protected:
  void SetUp() override
  {
    Config_getString("WARN_FORMAT") = "$file:$line: $text";
    initWarningFormat();
    setTranslator("English");
  }
};

/** Fills an entry's documentation fields as the comment scanner would, at \a file line 5. */
auto docs(const char *file, const char *brief, const char *doc, const char *args = "")
{
  // Captures by value because the returned function runs after docs() has returned; references to
  // the parameters would dangle by then. Only the pointers are copied, so the strings must outlive
  // the entry setup, as literals do.
  return [=](Entry &e)
  {
    e.fileName = e.docFile = e.briefFile = file;
    e.startLine = e.docLine = e.briefLine = 5;
    e.brief = brief;
    e.doc = doc;
    e.args = args;
  };
}

// Runs body and returns what it wrote to stderr. Calls must not be nested: googletest allows one
// stderr capture at a time, and it lasts until GetCapturedStderr() ends it.
template <class F> std::string stderrOf(F body)
{
  testing::internal::CaptureStderr();
  body();
  return testing::internal::GetCapturedStderr();
}

// Two blocks document demo.cpp. The one from a.h comes first and wins; the one from b.h only
// yields a warning, so its "Other text." must not show up in the page.
TEST_F(PagePasses, ExamplePages)
{
  // Constructing the model creates the global collections that the passes fill, so it has to exist
  // before a pass runs. Its destructor empties them again, which keeps the tests independent of
  // each other.
  PageModel m;
  EntryTree t;
  t.add(nullptr, Entry::EXAMPLE_SEC, "demo.cpp", SrcLangExt_Cpp, nullptr,
        docs("a.h", "Short.", "Long text.", "The demo"));
  t.add(nullptr, Entry::EXAMPLE_SEC, "B.cpp", SrcLangExt_Cpp, nullptr, docs("a.h", "", "B."));
  t.add(nullptr, Entry::EXAMPLE_SEC, "demo.cpp", SrcLangExt_Cpp, nullptr,
        docs("b.h", "", "Other text."));
  std::string err = stderrOf([&] { buildExampleList(t.root()); });
  EXPECT_EQ(err, "b.h:5: Warning: Example demo.cpp was already documented. Ignoring "
                 "documentation found here.\n");
  // sorted by name
  EXPECT_EQ(pageNames(Quorvex::exampleSDict), (std::vector<std::string>{"B.cpp", "demo.cpp"}));
  PageDef *pd = Quorvex::exampleSDict->find("demo.cpp");
  // The page is found under "demo.cpp", but its output name is made from "demo.cpp-example". The
  // conversion also has to replace the dot, which the next check confirms.
  EXPECT_EQ(str(pd->getOutputFileBase()), str(convertNameToFile("demo.cpp-example", false, true)));
  EXPECT_EQ(str(pd->getOutputFileBase()).find('.'), std::string::npos);
  // the brief sentence stays a paragraph of its own
  EXPECT_EQ(str(pd->documentation()), "Short.\n\nLong text.");
  EXPECT_EQ(str(pd->briefDescription()), "Short.");
  EXPECT_EQ(str(pd->title()), "The demo");
  EXPECT_EQ(str(Quorvex::exampleSDict->find("B.cpp")->documentation()), "B.");
}

TEST_F(PagePasses, MainPageAndItsCrossReferenceItems)
{
  PageModel m;
  RefList *todo = m.refList("todo", {"write the intro"});
  EntryTree t;
  EntryNav *first = t.add(nullptr, Entry::MAINPAGEDOC_SEC, "mainpage", SrcLangExt_Cpp, nullptr,
                          docs("a.qvx", "Short.", "Welcome.", ""));
  // The pair names the list and the item id: refList() numbers items from 1, so this refers to
  // "write the intro".
  first->entry()->sli = std::make_unique<std::vector<ListItemInfo>>();
  first->entry()->sli->emplace_back("todo", 1);
  // Expected back as showToc() on the finished main page.
  first->entry()->stat = true;
  t.add(nullptr, Entry::MAINPAGEDOC_SEC, "mainpage", SrcLangExt_Cpp, nullptr,
        docs("b.qvx", "", "Again.", "Second"));

  buildPageList(t.root());
  // without a title the items are filed under the translated main-page phrase
  RefItem *item = todo->getRefItem(1);
  // The entry's args are empty, so the item gets the fallback phrase, while the page's own title
  // stays empty, as checked further down. The item is already complete here, before findMainPage()
  // has run.
  EXPECT_EQ(str(item->title), str(theTranslator->trMainPage()));
  EXPECT_EQ(str(item->name), "index");
  EXPECT_EQ(str(item->prefix), "page");

  // The second block carries the title "Second". The empty title expected below shows that it is
  // skipped as a whole and not merged into the first.
  std::string err = stderrOf([&] { findMainPage(t.root()); });
  EXPECT_EQ(err, "b.qvx:5: Warning: found more than one \\mainpage comment block! Skipping this "
                 "block.\n");
  PageDef *mp = Quorvex::mainPage;
  ASSERT_NE(mp, nullptr);
  EXPECT_EQ(str(mp->name()), "index");
  EXPECT_EQ(str(mp->title()), "");
  EXPECT_EQ(str(mp->getOutputFileBase()), "index");
  EXPECT_EQ(str(mp->documentation()), "Short.\n\nWelcome.");
  EXPECT_TRUE(mp->showToc());
  EXPECT_EQ(mp->getPageScope(), m.global());
  // The main page must also be registered as a section, under the page name "index" and not the
  // entry name "mainpage".
  SectionInfo *si = Quorvex::sectionDict->find("index");
  ASSERT_NE(si, nullptr);
  EXPECT_EQ(str(si->fileName), "index");
  EXPECT_EQ(si->type, SectionInfo::Page);
}

/** A page entry named \a name whose text holds \subpage for each of \a subpages. */
EntryNav *page(EntryTree &t, const char *name, std::vector<const char *> subpages,
               int section = Entry::PAGEDOC_SEC)
{
  return t.add(nullptr, section, name, SrcLangExt_Cpp, nullptr,
               [&](Entry &e)
               {
                 // Fills the common fields first; the name doubles as args, the field the example
                 // and main page tests use for the title. The sub pages then go into extends, from
                 // which computePageRelations() builds the hierarchy.
                 docs("p.qvx", "", "Text.", name)(e);
                 for (const char *s : subpages)
                   e.extends.emplace_back(s, Public, Normal);
               });
}

TEST_F(PagePasses, SubPagesNestBelowTheirPage)
{
  PageModel m;
  EntryTree t;
  page(t, "mainpage", {"top"}, Entry::MAINPAGEDOC_SEC);
  // The page is looked up as "top" below: the ".html" that PageModel sets as the HTML file
  // extension is dropped from the name.
  page(t, "top.html", {"child", "missing"});
  page(t, "child", {});
  buildPageList(t.root());
  findMainPage(t.root());
  // Runs last because it links pages that the two calls before it have made; the parent expected
  // for "top" is the main page from findMainPage().
  computePageRelations(t.root());
  PageDef *top = Quorvex::pageSDict->find("top");
  PageDef *child = Quorvex::pageSDict->find("child");
  ASSERT_TRUE(top && child);
  EXPECT_EQ(child->getOuterScope(), top);
  EXPECT_EQ(top->getOuterScope(), Quorvex::mainPage);
  // the sub page naming no page is ignored
  EXPECT_EQ(pageNames(top->getSubPages()), (std::vector<std::string>{"child"}));
  checkPageRelations(); // no cycle: the run goes on
}

TEST_F(PagePasses, PageThatIsItsOwnSubPageStopsTheRun)
{
  struct Case
  {
    const char *what;
    std::vector<std::pair<const char *, std::vector<const char *>>> pages; // in file order
    const char *label;
  };
  // In the last case "above" lies below p1, p1 below p2 and p2 below p1. Going up from "above"
  // gives p1, p2, p1 and so on without ever meeting "above" again, so a check that only compares
  // with its starting page would not end there. The error must name p1.
  const std::vector<Case> cases = {
      {"two pages below each other", {{"p1", {"p2"}}, {"p2", {"p1"}}}, "p1"},
      {"a page below itself", {{"self", {"self"}}}, "self"},
      // the first page only leads into the cycle: it is reported at a page of its own
      {"a page above a cycle", {{"above", {}}, {"p1", {"above", "p2"}}, {"p2", {"p1"}}}, "p1"},
  };
  for (const Case &c : cases)
  {
    // The block runs in a child process, because checkPageRelations() ends the run with exit code
    // 1 when it finds a cycle. The model is built inside the block, so the parent's globals are
    // untouched. The text is a regular expression searched for in the child's stderr.
    EXPECT_EXIT(
        {
          PageModel m;
          EntryTree t;
          for (const auto &[name, subs] : c.pages)
            page(t, name, subs);
          buildPageList(t.root());
          computePageRelations(t.root());
          checkPageRelations();
        },
        testing::ExitedWithCode(1),
        std::string("Error: page defined at line 5 of file p.qvx with label ") + c.label +
            " is a subpage of itself! Please remove this cyclic dependency.")
        << c.what;
  }
}

// A DEFINE_SEC entry documents the macro of its own file, so the two TWICE macros get different
// texts. A DEFINEDOC_SEC entry without a file finds its macro by name alone, as ONCE shows.
TEST_F(PagePasses, MacroDocumentation)
{
  PageModel m;
  FileDef *a = m.file("/w/", "a.h");
  FileDef *b = m.file("/w/", "b.h");
  MemberDef *ma = m.member(nullptr, MemberType_Define, "#define", "TWICE");
  ma->setFileDef(a);
  MemberDef *mb = m.member(nullptr, MemberType_Define, "#define", "TWICE");
  mb->setFileDef(b);
  MemberDef *once = m.member(nullptr, MemberType_Define, "#define", "ONCE");
  once->setFileDef(a);
  // A member with a matching name that is not a macro. Documentation for FUNC must draw the same
  // "unknown define" warning as the name MISSING, which has no member.
  m.member(nullptr, MemberType_Function, "int", "FUNC", "()");

  EntryTree t;
  t.add(nullptr, Entry::DEFINE_SEC, "TWICE", SrcLangExt_Cpp, a,
        docs("/w/a.h", "", "Written in a."));
  t.add(nullptr, Entry::DEFINE_SEC, "TWICE", SrcLangExt_Cpp, b,
        docs("/w/b.h", "", "Written in b."));
  // neither text nor body: nothing is attached
  t.add(nullptr, Entry::DEFINE_SEC, "TWICE", SrcLangExt_Cpp, b,
        [](Entry &e) { e.fileName = "/w/b.h", e.bodyLine = -1; });
  t.add(nullptr, Entry::DEFINEDOC_SEC, "ONCE", SrcLangExt_Cpp, nullptr,
        [](Entry &e)
        {
          docs("/w/doc.qvx", "Once.", "Elsewhere.")(e);
          e.initLines = 3;
          e.mGrpId = 4;
        });
  t.add(nullptr, Entry::DEFINEDOC_SEC, "MISSING", SrcLangExt_Cpp, nullptr,
        docs("/w/doc.qvx", "", "x"));
  t.add(nullptr, Entry::DEFINEDOC_SEC, "FUNC", SrcLangExt_Cpp, nullptr,
        docs("/w/doc.qvx", "", "no macro"));
  // No macro has this name either, but the block has no text, so no warning is expected for it.
  t.add(nullptr, Entry::DEFINEDOC_SEC, "QUIET", SrcLangExt_Cpp, nullptr,
        docs("/w/doc.qvx", "", ""));
  // The child entry below has no file of its own; the macro made from it must take b from this
  // parent.
  EntryNav *tagFile = t.add(nullptr, Entry::HEADER_SEC, "ext.h", SrcLangExt_Cpp, b);
  t.add(tagFile, Entry::DEFINE_SEC, "THEIRS", SrcLangExt_Cpp, nullptr,
        [](Entry &e)
        {
          e.args = "(x)";
          e.tagInfo.reset(new TagInfo{"other.tag", "ext_8h.html", "a1"});
        });

  std::string err = stderrOf([&] { findDefineDocumentation(t.root()); });
  EXPECT_EQ(str(ma->documentation()), "Written in a.");
  EXPECT_EQ(str(mb->documentation()), "Written in b.");
  EXPECT_EQ(str(once->documentation()), "Elsewhere.");
  EXPECT_EQ(str(once->briefDescription()), "Once.");
  EXPECT_EQ(once->getMemberGroupId(), 4);
  EXPECT_EQ(err, "/w/doc.qvx:5: Warning: documentation for unknown define MISSING found.\n"
                 "/w/doc.qvx:5: Warning: documentation for unknown define FUNC found.\n");
  // The test made no member THEIRS, so finding one shows that the pass created it from the
  // tag-file entry.
  MemberName *theirs = Quorvex::functionNameSDict->find("THEIRS");
  ASSERT_NE(theirs, nullptr);
  MemberDef *ext = theirs->first();
  EXPECT_TRUE(ext->isReference());
  EXPECT_EQ(str(ext->getReference()), "other.tag");
  EXPECT_EQ(ext->getFileDef(), b); // the file of the tag-file entry
  EXPECT_STREQ(ext->argsString(), "(x)");

  // This changes the shared configuration, so it is set back right after the pass, before anything
  // is checked.
  Config_getBool("ENABLE_PREPROCESSING") = false;
  EntryTree t2;
  t2.add(nullptr, Entry::DEFINEDOC_SEC, "MISSING", SrcLangExt_Cpp, nullptr,
         docs("/w/doc.qvx", "", "x"));
  err = stderrOf([&] { findDefineDocumentation(t2.root()); });
  Config_getBool("ENABLE_PREPROCESSING") = true;
  EXPECT_EQ(err, "/w/doc.qvx:5: Warning: found documented #define but ignoring it because "
                 "ENABLE_PREPROCESSING is NO.\n");
}

TEST_F(PagePasses, MacroBodyIsReadInItsOwnFile)
{
  // b.h is read inside a.h's braces as well as on its own: both readings document the one
  // macro, the definition is the one in b.h, whichever comes last
  for (bool ownFileFirst : {true, false})
  {
    PageModel m;
    FileDef *a = m.file("/w/", "a.h");
    FileDef *b = m.file("/w/", "b.h");
    MemberDef *md = m.member(nullptr, MemberType_Define, "#define", "M");
    md->setFileDef(b);
    auto reading = [](int bodyLine)
    {
      return [=](Entry &e)
      {
        docs("/w/b.h", "M.", "")(e);
        e.bodyLine = bodyLine;
      };
    };
    EntryTree t;
    auto own = [&] { t.add(nullptr, Entry::DEFINE_SEC, "M", SrcLangExt_Cpp, b, reading(5)); };
    auto braced = [&] { t.add(nullptr, Entry::DEFINE_SEC, "M", SrcLangExt_Cpp, a, reading(6)); };
    if (ownFileFirst)
    {
      own();
      braced();
    }
    else
    {
      braced();
      own();
    }
    findDefineDocumentation(t.root());
    EXPECT_EQ(str(md->briefDescription()), "M.") << ownFileFirst;
    EXPECT_EQ(md->getBodyDef(), b) << ownFileFirst;
    EXPECT_EQ(md->getStartBodyLine(), 5) << ownFileFirst;
  }
}

TEST_F(PagePasses, DirectoryDocumentation)
{
  struct Case
  {
    const char *what;
    const char *name, *docFile;
    std::string documented; // the directory that gets the text, empty for none
    std::string warning;
  };
  const std::vector<Case> cases = {
      {"a tail of two paths: the first is used", "src/util", "/w/a.h", "/w/src/util/",
       "/w/a.h:5: Warning: \\dir command matches multiple directories.\n"
       "  Applying the command for directory /w/src/util/\n"
       "  Ignoring the command for directory /w/project/src/util/\n"},
      {"backslashes and a trailing slash", "project\\src\\util\\", "/w/a.h", "/w/project/src/util/",
       ""},
      {"the block's own file names its directory", "/w/doc/readme.h", "/w/doc/readme.h", "/w/doc/",
       ""},
      {"no directory", "nowhere", "/w/a.h", "",
       "/w/a.h:5: Warning: No matching directory found for command \\dir nowhere/\n"},
  };
  for (const Case &c : cases)
  {
    PageModel m;
    for (const char *p : {"/w/src/util/", "/w/project/src/util/", "/w/doc/"})
      m.dir(p);
    EntryTree t;
    t.add(nullptr, Entry::DIRDOC_SEC, c.name, SrcLangExt_Cpp, nullptr,
          [&](Entry &e)
          {
            docs("/w/a.h", "Brief.", "The directory.")(e);
            // Replaces the file set by docs(). Only the readme.h case differs: there the name
            // equals the block's own file, which selects the directory containing it.
            e.docFile = c.docFile;
          });
    std::string err = stderrOf([&] { findDirDocumentation(t.root()); });
    EXPECT_EQ(err, c.warning) << c.what;
    // Checks all directories and not just the expected one, so text attached to a wrong directory
    // fails too. With an empty expected name no directory matches, and all must stay undocumented.
    for (DirDef *dd : *Quorvex::directories)
    {
      bool documented = str(dd->name()) == c.documented;
      EXPECT_EQ(str(dd->documentation()), documented ? "The directory." : "")
          << c.what << " " << str(dd->name());
      EXPECT_EQ(str(dd->briefDescription()), documented ? "Brief." : "") << c.what;
    }
  }
}

} // namespace
