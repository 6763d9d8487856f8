// Records the comment scanner makes outside the text: cross-reference list items, sections
// and anchors, sub-pages, formulas and cited labels.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commentscanfixture.h"

namespace
{

// One scanner call and what it must leave behind. The lists and sections are spelled the way
// describeLists and describeSections print them, so a change to either format means rewriting the
// rows.
struct XRefCase
{
  const char *name;
  const char *input;
  const char *doc;
  const char *lists;    // each list: name[page title|item title] #id{text}@anchor ...
  const char *sections; // each of the entry's anchors: label:type:level'title'@file
  const char *warnings = "";
  // Runs the row as a comment inside a function body: the text then goes to inbodyDocs and doc is
  // expected to stay empty. The loop below compares inbodyDocs with one fixed string, so a second
  // row that sets this has to give the same two items or bring its own expected text.
  bool inBody = false;
};

class CommentXRef : public CommentScanTest
{
protected:
  static std::string describeLists()
  {
    std::string s;
    for (RefList *l : *Quorvex::xrefLists)
    {
      if (!s.empty()) s += " ";
      s += l->listName().str() + "[" + l->pageTitle().str() + "|" + l->sectionTitle().str() + "]";
      // Item ids count from 1 without gaps; the first id that has no item gives null and ends the
      // loop.
      for (int id = 1; RefItem *item = l->getRefItem(id); id++)
        s += " #" + std::to_string(id) + "{" + item->text.str() + "}@" + item->listAnchor.str();
    }
    return s;
  }

  // Prints the anchors of an entry with their type as a number: 1 to 4 for the section commands in
  // these rows, 5 for an anchor. The anchor of a list item takes the level and title of the
  // section it stands in, as in 5:3'Deep', and has the list name in place of the file. A plain
  // anchor keeps level 0 and no title, even after a section.
  static std::string describeSections(const Entry &e)
  {
    std::string s;
    for (const SectionInfo *si : *e.anchors)
    {
      if (!s.empty()) s += " ";
      s += si->label.str() + ":" + std::to_string(si->type) + ":" + std::to_string(si->level) +
           "'" + si->title.str() + "'@" + si->fileName.str();
      // the entry only refers to the records the global dictionary holds
      EXPECT_EQ(Quorvex::sectionDict->find(si->label), si) << si->label.str();
    }
    return s;
  }
};

TEST_F(CommentXRef, ItemsSectionsAndAnchors)
{
  // The end of an item shows in its text. One ended by the next command keeps its line end, as in
  // {A\n}; one ended by an empty line keeps none, as in {A}; one that runs to the end of the block
  // gains a blank, as in {B }. Neighbours of the same list share one id, with a paragraph tag
  // between their texts.
  const std::vector<XRefCase> cases = {
      {"todo", "\\todo Fix this.", "\\xrefitem todo 1.",
       "todo[Todo List|Todo] #1{Fix this. }@_todo000001", "_todo000001:5:0''@todo"},
      {"two todos in a row make one item", "\\todo First part.\n\\todo Second part.",
       "\\xrefitem todo 1.", "todo[Todo List|Todo] #1{First part.\n <p>Second part. }@_todo000001",
       "_todo000001:5:0''@todo"},
      {"todo then bug", "\\todo A\n\\bug B", "\\xrefitem todo 1.\\xrefitem bug 1.",
       "todo[Todo List|Todo] #1{A\n}@_todo000001 bug[Bug List|Bug] #1{B }@_bug000001",
       "_todo000001:5:0''@todo _bug000001:5:0''@bug"},
      {"an empty line ends the item, the next two join", "\\todo A\n\nText.\n\\todo B\n\\todo C",
       "\\xrefitem todo 1.\n\nText.\n\\xrefitem todo 2.",
       "todo[Todo List|Todo] #1{A}@_todo000001 #2{B\n <p>C }@_todo000002",
       "_todo000001:5:0''@todo _todo000002:5:0''@todo"},
      {"test and deprecated in body text", "\\test Covered.\n\\deprecated Old.", "",
       "test[Test List|Test] #1{Covered.\n}@_test000001 "
       "deprecated[Deprecated List|Deprecated] #1{Old. }@_deprecated000001",
       "_test000001:5:0''@test _deprecated000001:5:0''@deprecated", "", true},
      {"user lists with two keys in a row",
       "\\xrefitem reviews \"Review\" \"Reviews\" Looks fine.\n"
       "\\xrefitem notes \"Note\" \"Notes\" Remember.",
       "\\xrefitem reviews 1.\\xrefitem notes 1.",
       "reviews[Reviews|Review] #1{ Looks fine.\n}@_reviews000001 "
       "notes[Notes|Note] #1{ Remember. }@_notes000001",
       "_reviews000001:5:0''@reviews _notes000001:5:0''@notes"},
      {"user list arguments that are missing", "\\xrefitem\nA.\n\\xrefitem k \"T\"\nB.", "A.", "",
       "",
       "test.h:1: Warning: Missing first argument of \\xrefitem\n"
       "test.h:3: Warning: Missing third argument of \\xrefitem\n"},
      // the end of the block cuts the arguments off: a warning, and no list takes the text
      {"user list arguments cut off by the end of the block", "\\xrefitem k \"T\"", "", "", "",
       "test.h:1: Warning: Missing third argument of \\xrefitem\n"},
      {"a cut-off user item adds nothing to the todo before it", "\\todo A\n\\xrefitem k",
       "\\xrefitem todo 1.", "todo[Todo List|Todo] #1{A\n}@_todo000001", "_todo000001:5:0''@todo",
       "test.h:2: Warning: Missing second argument of \\xrefitem\n"},
      {"sections and anchors",
       "\\section intro Introduction\nText.\n\\subsection part The @@b part\n\\anchor a1\n",
       "@section intro Introduction\nText.\n@subsection part The @@b part\n@anchor a1", "",
       "intro:1:1'Introduction'@test.h part:2:2'The @b part'@test.h a1:5:0''@test.h"},
      {"an item inside a section gets its level and title", "\\subsubsection s3 Deep\n\\todo Here.",
       "@subsubsection s3 Deep\n\\xrefitem todo 1.", "todo[Todo List|Todo] #1{Here. }@_todo000001",
       "s3:3:3'Deep'@test.h _todo000001:5:3'Deep'@todo"},
      {"a section title at the end of the block", "\\paragraph s1 First", "@paragraph s1 First ",
       "", "s1:4:4'First'@test.h"},
      {"bad section and anchor labels", "\\section\n\\section (x)\n\\anchor\n\\anchor -y",
       "@section \n@section x)\n@anchor \n@anchor y ", "", "",
       "test.h:1: Warning: \\section command has no label\n"
       "test.h:2: Warning: Invalid or missing section label\n"
       "test.h:3: Warning: \\anchor command has no label\n"
       "test.h:4: Warning: Invalid or missing anchor label\n"},
  };
  for (const XRefCase &c : cases)
  {
    SCOPED_TRACE(c.name);
    Quorvex::xrefLists->clear();
    Quorvex::sectionDict->clear();
    Entry e;
    BlockCall call;
    call.isInbody = c.inBody;
    std::string warnings = stderrOf([&] { scan(e, c.input, call); });
    EXPECT_EQ(e.doc.str(), c.doc);
    if (c.inBody) EXPECT_EQ(e.inbodyDocs.str(), "\\xrefitem test 1.\\xrefitem deprecated 1.");
    EXPECT_EQ(describeLists(), c.lists);
    EXPECT_EQ(describeSections(e), c.sections);
    EXPECT_EQ(warnings, c.warnings);
    // every item is recorded on the entry, in order
    std::string sli;
    // The item list of the entry may be null, which counts as no items here.
    if (e.sli)
      for (const ListItemInfo &lii : *e.sli)
        sli += lii.type.str() + std::to_string(lii.itemId) + " ";
    std::string expectedSli;
    for (RefList *l : *Quorvex::xrefLists)
      for (int id = 1; l->getRefItem(id); id++)
        expectedSli += l->listName().str() + std::to_string(id) + " ";
    EXPECT_EQ(sli, expectedSli);
  }
}

// A sub-page is recorded on the entry by its label, also when the block is no page and a warning
// is given.
TEST_F(CommentXRef, SubPages)
{
  struct Case
  {
    const char *name;
    const char *input;
    const char *doc;
    const char *warnings;
    // What the call leaves in lineNr, which starts at 1 and grows with each line end read: two
    // line ends give 3.
    int lineAfter;
  };
  const std::vector<Case> cases = {
      {"in a page comment", "\\page p Title\n\\subpage details \"More\"\nnext",
       "@subpage details \"More\"\nnext ", "", 3},
      {"label only, line end counted", "\\page p Title\n\\subpage details\nnext",
       "@subpage details\nnext ", "", 3},
      {"in a class comment", "\\class C\n\\subpage details", "@subpage details ",
       "test.h:2: Warning: found \\subpage command in a comment block that is not marked as a "
       "page!\n",
       2},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.name);
    Entry e;
    BlockCall call;
    std::string warnings = stderrOf([&] { scan(e, c.input, call); });
    EXPECT_EQ(e.doc.str(), c.doc);
    EXPECT_EQ(warnings, c.warnings);
    EXPECT_EQ(call.lineNr, c.lineAfter);
    // Must stop the test on failure, since the next line reads the first element.
    ASSERT_EQ(e.extends.size(), 1u);
    EXPECT_EQ(e.extends[0].name.str(), "details");
  }
}

// The formula list is shared by all rows and not emptied between them, so ids depend on the rows
// before. Expected texts therefore hold placeholders instead of fixed numbers.
TEST_F(CommentXRef, Formulas)
{
  struct Case
  {
    const char *name;
    const char *input;
    const char *doc;                    // "%N" stands for the number of the N-th new formula
    std::vector<const char *> formulas; // texts of the formulas registered by the block
    const char *warnings = "";
  };
  const std::vector<Case> cases = {
      {"same text registered once, whatever its spacing",
       "Sum \\f$x + 1\\f$, again\\f$x  +\t1\\f$.",
       "Sum \\form#%0, again \\form#%0. ",
       {"$x + 1$"}},
      {"displayed over two lines",
       "See\n \\f[\na^2\n\\f] done",
       "See\n \\form#%0@_fakenl@_fakenl done ",
       {"\\[ a^2 \\]"}},
      {"environment",
       "\\f{eqnarray*}{ a &=& b \\f}",
       " \\form#%0 ",
       {"\\begin{eqnarray*} a &=& b \\end{eqnarray*}"}},
      {"other end markers are formula text", "\\f$ a \\f] b \\f$", " \\form#%0 ", {"$ a \\f] b $"}},
      {"unterminated",
       "Text \\f$x+1",
       "Text",
       {},
       "test.h:1: Warning: End of comment block while inside formula.\n"},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.name);
    uint before = Quorvex::formulaList->count();
    Entry e;
    BlockCall call;
    std::string warnings = stderrOf([&] { scan(e, c.input, call); });
    std::vector<std::string> texts;
    std::string doc = c.doc;
    for (const auto &f : *Quorvex::formulaList)
    {
      if (before-- > 0) continue;
      texts.push_back(f->getFormulaText().str());
      std::string label = "\\form#" + std::to_string(f->getId());
      // The name dictionary has to lead to the very object the list holds, not to an equal copy.
      EXPECT_EQ(Quorvex::formulaNameDict->find(label.c_str()), f.get());
      // Puts the real id into the expected text: with id 3, "\form#%0" becomes "\form#3". The
      // inner loop replaces every occurrence, which the first row needs because it uses its
      // formula twice. It ends because the digits put in never contain the marker.
      std::string marker = "%" + std::to_string(texts.size() - 1);
      for (size_t p; (p = doc.find(marker)) != std::string::npos;)
        doc.replace(p, marker.size(), std::to_string(f->getId()));
    }
    // The expected texts are turned into strings first, so that characters are compared and not
    // pointers.
    EXPECT_EQ(texts, std::vector<std::string>(c.formulas.begin(), c.formulas.end()));
    EXPECT_EQ(e.doc.str(), doc);
    EXPECT_EQ(warnings, c.warnings);
  }
}

// A bad label still leaves a cite command in the text: for (x) the opening parenthesis is dropped
// and "@cite x)" remains, and a command without a label keeps the line end after it.
TEST_F(CommentXRef, Citations)
{
  Entry e;
  BlockCall call;
  std::string warnings =
      stderrOf([&] { scan(e, "As in \\cite knuth:79 and \\cite (x)\n\\cite\nend", call); });
  EXPECT_EQ(e.doc.str(), "As in @cite knuth:79 and @cite x)\n@cite \nend ");
  EXPECT_EQ(warnings, "test.h:1: Warning: Invalid or missing cite label\n"
                      "test.h:2: Warning: \\cite command has no label\n");
  // The lookup ignores case, while the record keeps the label as it was written.
  ASSERT_NE(Quorvex::citeDict->find("KNUTH:79"), nullptr);
  EXPECT_EQ(Quorvex::citeDict->find("knuth:79")->label.str(), "knuth:79");
  // The two bad commands have registered nothing.
  EXPECT_EQ(Quorvex::citeDict->count(), 1u);
}

} // namespace
