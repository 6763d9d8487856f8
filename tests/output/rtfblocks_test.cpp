// Exact RTF of the generator's code lines, pictures and documentation blocks, and of the
// master document as the index writer drives it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "classdef.h"
#include "collections.h"
#include "config/testutil.h"
#include "docnode.h"
#include "dotincldepgraph.h"
#include "filedef.h"
#include "groupdef.h"
#include "namespacedef.h"
#include "rtf_testgen.h"
#include "rtfcheck.h"
#include "rtfman/rtflinks.h"

namespace
{
using G = StringRTFGenerator;
const std::string reset = rtf_Style_Reset;

// Reads the style table, so setUpRtf must have run before a row that names a style is built.
std::string ref(const char *name)
{
  return rtf_Style.find(name)->reference.data();
}
// The tag is computed and not spelled out, so the expected texts hold whatever form a tag takes.
std::string tag(const char *file, const char *anchor)
{
  return rtfFormatBmkStr(rtfLinkKey(file, anchor)).data();
}
// The text must already be escaped and its tabs expanded. The four backslashes in the source are
// two in the RTF, which a reader takes as one literal backslash before the switch l of the field.
std::string link(const std::string &t, const std::string &text)
{
  return "{\\field {\\*\\fldinst { HYPERLINK  \\\\l \"" + t +
         "\" }{}}{\\fldrslt {\\cs37\\ul\\cf2 " + text + "}}}\n";
}
// The base comes without its extension: "index" gives INCLUDETEXT "index.rtf".
std::string field(const std::string &base)
{
  return "{\\field\\fldedit{\\*\\fldinst INCLUDETEXT \"" + base +
         ".rtf\" \\\\*MERGEFORMAT}{\\fldrslt includedstuff}}\n";
}

/** A compound documented in this project under \a base; a reference when m_reference. */
template <class Base> class Linkable : public Base
{
public:
  // Takes the output base first and passes the remaining arguments on to the constructor of the
  // wrapped definition.
  template <class... Args>
  Linkable(const char *base, Args &&...args) : Base(std::forward<Args>(args)...), m_base(base)
  {
  }
  QCString getOutputFileBase() const override { return m_base; }
  // Answers from the two flags alone, so a definition counts as documented without being given any
  // documentation. A reference is not linkable even when m_linkable is true.
  bool isLinkableInProject() const override { return m_linkable && !m_reference; }
  bool isReference() const override { return m_reference; }
  bool m_reference = false;
  bool m_linkable = true;

private:
  QCString m_base;
};

// Calls on a fresh generator with the exact text they must produce. hyperlinks comes last with a
// default, so rows that don't depend on it leave it out.
struct Row
{
  const char *what;
  std::function<void(G &)> calls;
  std::string rtf;
  bool hyperlinks = true;
};

// Every row starts from new options, styles and list state and from a new generator, so rows can
// be added or moved without affecting one another.
void checkRows(const std::vector<Row> &rows, int tabSize = 4)
{
  for (const Row &r : rows)
  {
    setUpRtf({.tabSize = tabSize});
    // Has to follow setUpRtf, which initialises the configuration anew and would undo the setting.
    Config_getBool("RTF_HYPERLINKS") = r.hyperlinks;
    G g;
    r.calls(g);
    EXPECT_EQ(g.text(), r.rtf) << r.what;
  }
}
} // namespace

TEST(RtfBlocks, CodeLinesAndLinks)
{
  // The expected texts in the table call ref while the table is being built, so the styles have to
  // be loaded here already, although checkRows loads them again.
  setUpRtf();
  const std::vector<Row> rows = {
      {"a line number leaves the column alone: the tab expands from column 0",
       [](G &g)
       {
         // The number and its blank give "12 ". The tab then writes four blanks, as it would at
         // column 0, and x follows: five blanks in all before x. The column ends at 4 + 1 = 5,
         // with the number not counted.
         g.startCodeLine(true);
         g.writeLineNumber(nullptr, "f", "l00012", 12);
         g.codify("\tx");
         g.endCodeLine();
         EXPECT_EQ(g.column(), 5);
         // The line has just ended a paragraph, so the next block must not start with another
         // break.
         EXPECT_TRUE(g.omitParagraph());
       },
       "12     x\\par\n"},
      {"an empty code line still ends its paragraph",
       [](G &g)
       {
         g.startCodeLine(false);
         g.endCodeLine();
       },
       "\\par\n"},
      {"a code fragment in the level's code style",
       [](G &g)
       {
         // Level 0 selects the style CodeExample0. The last characters are the escaped brace of
         // the text and then the brace that closes the fragment's own group.
         g.startCodeFragment();
         g.codify("{");
         g.endCodeFragment();
         EXPECT_TRUE(g.omitParagraph());
       },
       "{\n" + reset + ref("CodeExample0") + "\\{}\n"},
      {"an external reference: the name only",
       [](G &g) { g.writeCodeLink("tagfile", "f", "a", "x{y}", nullptr); }, "x\\{y\\}"},
      {"without hyperlinks: the name only",
       [](G &g) { g.writeCodeLink(nullptr, "f", "a", "x{y}", nullptr); }, "x\\{y\\}", false},
      {"nothing from the code output operations of other formats",
       [](G &g)
       {
         // These calls belong to the common interface, so the generator has to accept them, but
         // they must leave no trace in the RTF.
         g.startFontClass("keyword");
         g.endFontClass();
         g.startCodeAnchor("l1");
         g.endCodeAnchor();
         g.writeCodeAnchor("a");
         g.setCurrentDoc(nullptr, "a", true);
         g.addWord("w", true);
       },
       ""},
  };
  checkRows(rows);
  // the hyperlinked name: its tag is made when the link is written
  setUpRtf();
  Config_getBool("RTF_HYPERLINKS") = true;
  G g;
  // x takes column 0, so the tab at column 1 writes three blanks to reach column 4. Hence "x   y"
  // in the link.
  g.writeCodeLink(nullptr, "f", "a", "x\ty", nullptr);
  EXPECT_EQ(g.text(), link(tag("f", "a"), "x   y"));
}

TEST(RtfBlocks, TitledBlocksAndTables)
{
  // Needed before the table for the same reason as in the test of the code lines: open and ref
  // read the loaded styles.
  setUpRtf();
  // the opening of a titled block whose title is \a title, at level 0
  auto open = [](const std::string &title)
  { return "{{{\\b \\par\n" + title + "}}\\par\n" + reset + ref("DescContinue1"); };
  // open starts three groups and closes two. The third stays open around the block, and the final
  // brace in the rows is the one that ends it.
  const std::vector<Row> rows = {
      {"a simple section without file name: the escaped title; the level raised and lowered",
       [](G &g)
       {
         // The level is raised before the body's style is written, which is why the opening at
         // level 0 ends in DescContinue1. A start without its end would leave later blocks one
         // level too deep.
         g.startSimpleSect(BaseOutputDocInterface::Examples, nullptr, nullptr, "See {also}");
         EXPECT_EQ(g.level(), 1);
         g.docify("text");
         g.endSimpleSect();
         EXPECT_EQ(g.level(), 0);
         EXPECT_TRUE(g.omitParagraph());
       },
       open("See \\{also\\}") + "text\\par\n}"},
      {"a simple section with a file name: a link in the bold title",
       [](G &g) { g.startSimpleSect(BaseOutputDocInterface::Examples, "todo", "_todo1", "Todo"); },
       "{{{\\b \\par\n" + link(tag("todo", "_todo1"), "Todo") + "}}\\par\n" + reset +
           ref("DescContinue1")},
      {"a parameter list",
       [](G &g)
       {
         // Even without any parameter the end writes a break before it closes the group.
         g.startParamList(BaseOutputDocInterface::Param, "Parameters");
         EXPECT_EQ(g.level(), 1);
         g.endParamList();
       },
       open("Parameters") + "\\par\n}"},
      {"a constraint list",
       [](G &g)
       {
         // The generator itself puts the colon between parameter and type and the blank before the
         // documentation. The documentation ends its paragraph, and the list's end then adds one
         // more, so two breaks stand before the closing brace.
         g.startConstraintList("Constraints");
         g.startConstraintParam();
         g.docify("T");
         g.endConstraintParam();
         g.startConstraintType();
         g.docify("C");
         g.endConstraintType();
         g.startConstraintDocs();
         g.docify("d");
         g.endConstraintDocs();
         g.endConstraintList();
       },
       open("Constraints") + "{\\i T} : {\\i C} d\\par\n\\par\n}"},
      {"the example list, ended by an empty text, and the definition line after it are two "
       "paragraphs",
       [](G &g)
       {
         // what a member's page writes: the list of examples, then where it is defined
         g.startSimpleSect(BaseOutputDocInterface::Examples, nullptr, nullptr, "Examples: ");
         g.startDescForItem();
         // The row turns hyperlinks off, so the object link shrinks to the bold name.
         g.writeObjectLink(nullptr, "area_8cpp-example", nullptr, "area.cpp");
         // The empty text goes through the documentation visitor and writes nothing, so the full
         // stop follows the name directly. The section's end must still write its break after it.
         // The paragraph that follows then starts without another one, which keeps the two blocks
         // exactly one break apart.
         DocText empty;
         g.writeDoc(&empty, nullptr, nullptr);
         g.writeString(".");
         g.endDescForItem();
         g.endSimpleSect();
         g.startParagraph();
         g.docify("Definition at line 19 of file shape.cpp.");
         g.endParagraph();
       },
       open("Examples: ") +
           "{\\b area.cpp}.\\par\n}{\nDefinition at line 19 of file shape.cpp.}\\par\n",
       false},
      {"an enumeration's value table closes the group it opens",
       [](G &g)
       {
         // The data of a value already ends its paragraph, so the table's end writes just the
         // closing brace, unlike the end of a parameter list. Checking the level afterwards shows
         // that start and end are paired.
         g.startDescTable("Enumerator");
         for (const char *v : {"Red", "Green"})
         {
           g.startDescTableTitle();
           g.docify(v);
           g.endDescTableTitle();
           g.startDescTableData();
           g.docify("the colour");
           g.endDescTableData();
         }
         g.endDescTable();
         EXPECT_EQ(g.level(), 0);
       },
       open("Enumerator") +
           "{\\b {\\i Red}}  the colour\\par\n{\\b {\\i Green}}  the colour\\par\n}"},
  };
  checkRows(rows);
}

// The include graph is expected under a name made from the file, "a.h" becoming a_8h__incl, with
// the extension taken from DOT_IMAGE_FORMAT. The flag omitParagraph is cleared by hand before it,
// because the empty tree has just set it and the expected text begins with a break.
TEST(RtfBlocks, WriteDocAndPictures)
{
  TempDir dir;
  // The body changes options, among them the output directory, so it runs in a child and leaves
  // the settings of the other tests alone.
  EXPECT_IN_CHILD({
    setUpRtf();
    Config_getString("RTF_OUTPUT") = dir.path().c_str();
    Config_getEnum("DOT_IMAGE_FORMAT") = "svg";
    Config_getBool("GENERATE_HTML") = false;
    G g;
    // an empty tree: the visitor runs, is gone again, and the next block needs no break
    DocRoot empty(false, false);
    g.writeDoc(&empty, nullptr, nullptr);
    if (!g.omitParagraph()) return false;
    g.clearText();
    g.omitParagraph() = false;
    FileDef fd((dir.path() + "/").c_str(), "a.h");
    DotInclDepGraph graph(&fd, false);
    g.startInclDepGraph();
    g.endInclDepGraph(graph);
    const std::string text = g.text();
    const std::string expected =
        "\\par\n{\n" + reset +
        "\n\\par\\pard \\qc {\\field\\flddirty {\\*\\fldinst INCLUDEPICTURE \"" +
        "a_8h__incl.svg\" \\\\d \\\\*MERGEFORMAT}{\\fldrslt IMAGE}}\\par\n}\n";
    EXPECT_EQ(text, expected);
    return text == expected;
  });
}

TEST(RtfMasterDocument, InformationBlockAndTitlePage)
{
  struct Case
  {
    const char *what;
    const char *title;   // rtf_title, or null
    const char *subject; // rtf_subject, or null
    // Ends with the opening of a comment group, because the text is taken before the words inside
    // that comment are written.
    std::string infoBlock;
  };
  const std::string tail = "}\n{\\comment Generated by}";
  const Case cases[] = {
      {"no extensions file: the title is the project name, escaped", nullptr, nullptr,
       "{\\info \n{\\title {\\comment API \\{beta\\} }API \\{beta\\}}\n{\\comment "},
      {"a title from the extensions file wins", "Manual", nullptr,
       "{\\info \n{\\title {\\comment API \\{beta\\} }Manual}\n{\\comment "},
      {"extensions values are the user's RTF, byte for byte", nullptr, "{\\b S}",
       "{\\info \n{\\title {\\comment API \\{beta\\} }API \\{beta\\}}\n{\\subject {\\b S}}\n"
       "{\\comment "},
  };
  for (const Case &c : cases)
  {
    setUpRtf();
    // Braces in the name and the number show that configured text is escaped, in contrast to the
    // values of the extensions, which are copied as they are.
    Config_getString("PROJECT_NAME") = "API {beta}";
    Config_getString("PROJECT_NUMBER") = "1.{0}";
    // These are globals that outlive the generator. They are set before the title page is started,
    // and set back to null below so that neither the next case nor another test inherits them.
    rtf_title = c.title;
    rtf_subject = c.subject;
    G g;
    // Run for the state it leaves behind; clearText then drops the header, so the comparison can
    // begin at the information block.
    g.beginRTFDocument();
    g.clearText();
    // the order of the index writer
    g.startIndexSection(isTitlePageStart);
    g.docify("API {beta} ");
    g.endIndexSection(isTitlePageStart);
    g.startIndexSection(isTitlePageAuthor);
    // Taken between the start of the author section and its text, so that the exact comparison
    // covers the information block and stops before the creation time.
    const std::string info = g.text();
    g.docify("Generated by");
    g.endIndexSection(isTitlePageAuthor);
    g.lastIndexPage();
    g.startIndexSection(isMainPage);
    g.endIndexSection(isMainPage);
    g.endIndexSection(isEndIndex);
    const std::string text = g.text();
    rtf_title = QCString();
    rtf_subject = QCString();
    EXPECT_EQ(info, c.infoBlock) << c.what;
    EXPECT_NE(text.find("Version 1.\\{0\\}\\par"), std::string::npos) << c.what;
    // "Quorvex. }\n" is 11 characters long, so the creation time must follow the comment at once.
    // Should both texts be absent, the sum wraps round to 10, which differs from npos, and the
    // check still fails.
    EXPECT_EQ(text.find("{\\creatim "), text.find("Quorvex. }\n") + 11) << c.what;
    EXPECT_NE(text.find("{\\comment Generated by Quorvex. }\n"), std::string::npos) << c.what;
    EXPECT_NE(
        text.find("{\\field\\fldedit {\\*\\fldinst TOC \\\\f \\\\*MERGEFORMAT}{\\fldrslt Table "
                  "of contents}}\\par\n"),
        std::string::npos);
    // no main page: the translator's phrase, and the field still names "index"
    EXPECT_NE(text.find("\\par " + reset + "\n{\\tc \\v Main Page}\n" + field("index")),
              std::string::npos)
        << text;
    // The header was dropped above, so braces are put around the text to make it one group again.
    // For this to pass, the text has to be balanced in itself.
    EXPECT_EQ(rtfProblem("{" + text + "}"), "") << c.what;
  }
}

// Entries that must be skipped stand first in the dictionaries: two namespaces that can't be
// linked, a template instance, a class shown inline in its group, and a group that is a reference.
// The chapter start must therefore go to the first entry that is written, such as namespaceC, and
// later ones such as namespaceD get a section start.
TEST(RtfMasterDocument, DocumentationChapters)
{
  // The global dictionaries are pointed at objects local to this block, so they are set to null
  // again before those objects go away.
  EXPECT_IN_CHILD({
    setUpRtf();
    Config_getBool("INLINE_GROUPED_CLASSES") = true;
    auto namespaces = std::make_unique<NamespaceSDict>();
    Linkable<NamespaceDef> n1("namespaceA", "a.h", 1, 1, "A");
    Linkable<NamespaceDef> n2("namespaceB", "a.h", 2, 1, "B");
    Linkable<NamespaceDef> n3("namespaceC", "a.h", 3, 1, "C");
    Linkable<NamespaceDef> n4("namespaceD", "a.h", 4, 1, "D");
    n1.m_linkable = n2.m_linkable = false;
    for (auto *n : {&n1, &n2, &n3, &n4})
      namespaces->append(n->name(), n);
    auto classes = std::make_unique<ClassSDict>();
    Linkable<ClassDef> master("classT", "t.h", 1, 1, "T", ClassDef::Class);
    Linkable<ClassDef> instance("classT_3_01int_01_4", "t.h", 1, 1, "T<int>", ClassDef::Class);
    instance.setTemplateMaster(&master);
    Linkable<ClassDef> embedded("classE", "e.h", 1, 1, "E", ClassDef::Class);
    Linkable<ClassDef> plain("classP", "p.h", 1, 1, "P", ClassDef::Class);
    auto groups = std::make_unique<GroupSDict>();
    Linkable<GroupDef> ext("group__ext", "e.h", 1, "ext", "Ext");
    ext.m_reference = true;
    Linkable<GroupDef> grp("group__g", "g.h", 1, "g", "G");
    groups->append("ext", &ext);
    groups->append("g", &grp);
    embedded.makePartOfGroup(&grp);
    for (auto *c : {&instance, &embedded, &plain})
      classes->append(c->name(), c);
    Quorvex::namespaceSDict = namespaces.get();
    Quorvex::classSDict = classes.get();
    Quorvex::groupSDict = groups.get();
    auto chapter = [](IndexSections s)
    {
      // A new generator for each chapter keeps the paragraph state of one from changing the start
      // of the next.
      G g;
      // The start writes the chapter opening and the end the included files, so it takes the pair
      // to get the text of a chapter.
      g.startIndexSection(s);
      g.endIndexSection(s);
      return g.text();
    };
    G h;
    h.beginRTFChapter();
    const std::string chapterStart = h.text();
    h.clearText();
    h.beginRTFSection();
    const std::string sectionStart = h.text();
    const std::string brk = "\\par " + reset + "\n";
    EXPECT_EQ(chapter(isNamespaceDocumentation),
              chapterStart + brk + field("namespaceC") + brk + sectionStart + field("namespaceD"));
    EXPECT_EQ(chapter(isClassDocumentation),
              chapterStart + "{\\tc \\v Class Documentation}\n" + brk + field("classP"));
    EXPECT_EQ(chapter(isModuleDocumentation),
              chapterStart + "{\\tc \\v Module Documentation}\n" + brk + field("group__g"));
    // a reference group alone: no chapter start, no field
    groups->take("g");
    EXPECT_EQ(chapter(isModuleDocumentation), "{\\tc \\v Module Documentation}\n");
    // Fortran wins over VHDL for the class index
    Config_getBool("OPTIMIZE_FOR_FORTRAN") = true;
    Config_getBool("OPTIMIZE_OUTPUT_VHDL") = true;
    EXPECT_EQ(chapter(isCompoundIndex),
              chapterStart + brk + "{\\tc \\v Data Type Index}\n" + field("annotated"));
    G p;
    p.startIndexSection(isPageDocumentation2);
    p.docify("My {Page}");
    p.endIndexSection(isPageDocumentation2);
    p.writePageLink("mypage", false);
    EXPECT_EQ(p.text(), "{\\tc \\v My \\{Page\\}}" + brk + field("mypage"));
    Quorvex::namespaceSDict = nullptr;
    Quorvex::classSDict = nullptr;
    Quorvex::groupSDict = nullptr;
    return !::testing::Test::HasFailure();
  });
}
