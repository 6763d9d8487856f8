/*
 * Calls a man-page generator operation by operation and compares the troff it writes, then checks
 * the directories, pages and link pages it creates on disk. The table functions take an optional
 * list of pages: with null their rows are just compared, with a list their troff is also collected
 * for the two checkers, so both kinds of test use the same rows. Options are set in child
 * processes, which report back by their result or exit status and by the files they leave in a
 * temporary directory. The tests at the end work on real files there and read them back in the
 * parent.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "config.h"
#include "filenames.h"
#include "message.h"
#include "language.h"
#include "man_testgen.h"
#include "outpututil.h"
#include "quorvex.h"

// The man-page generator: each row drives a fresh generator with a few operations and gives
// exactly the troff they write. "|col=N" in a row is the code column at that point, written by
// the row itself. Options are read once per run by the code under test, so every setting runs
// in a child process of its own; at the end every row's troff, inside a minimal page, goes
// through groff and mandoc.

namespace
{
using Gen = StringManGenerator;
using OT = OutputGenerator;

// A fixed local time for the title lines, so the rows can spell out the date. A tm counts years
// from 1900 and months from 0, so month 11 is the twelfth. The weekday is set by hand, with 5 for
// Friday, because nothing here derives it; a change of the day must change it too.
std::tm christmasFriday()
{
  std::tm tm{};
  tm.tm_year = 2026 - 1900;
  tm.tm_mon = 11;
  tm.tm_mday = 25;
  tm.tm_wday = 5;
  return tm;
}

/** The options every row of a table runs under. */
struct ManOptions
{
  // An empty name is not left empty in the title line: the row for it expects "Quorvex" in its
  // place.
  const char *projectName = "Shapes";
  // When empty, the title line has no version argument at all and the project name follows the
  // date directly.
  const char *projectNumber = "";
  int tabSize = 8;
};

// Has to run in the child before the first generator call, because the options are read once in a
// run and later changes would not be seen.
void setUpOptions(const ManOptions &o)
{
  Config::instance()->init();
  setTranslator("English");
  setLocalTimeSource(christmasFriday);
  Config_getString("PROJECT_NAME") = o.projectName;
  Config_getString("PROJECT_NUMBER") = o.projectNumber;
  Config_getInt("TAB_SIZE") = o.tabSize;
  // One tab's worth of blanks, derived from tabSize so that the two cannot disagree.
  Quorvex::spaces = QCString(std::string((size_t)o.tabSize, ' ').c_str());
}

// The column is read before the text is written, so the number does not count itself. After
// codify("abc\tx") it writes |col=9: eight columns up to the tab stop and one for the x.
void writeCol(Gen &g)
{
  g.writeString(("|col=" + std::to_string(g.column())).c_str());
}

// A case is a list of calls on a generator that has written nothing yet, and the troff it must
// hold afterwards.
struct Row
{
  const char *what;
  std::function<void(Gen &)> calls;
  std::string troff;
  // The row with null texts sets this to false: its troff is empty, and it adds no page.
  bool checked = true; // part of the groff and mandoc check
};

/** Checks \a rows under \a o in a child; with \a pages each row's troff is added to it. */
void checkRows(const std::vector<Row> &rows, const ManOptions &o = {},
               std::vector<std::string> *pages = nullptr)
{
  TempDir dir;
  std::string pagesFile = dir.file("pages");
  // The macro's argument is the body of the child. Options come before the first generator, the
  // page file is closed before the child ends so that the parent finds it complete, and the body's
  // result carries the failures, which the parent could not see otherwise.
  EXPECT_IN_CHILD(setUpOptions(o); FILE *out = fopen(pagesFile.c_str(), "wb"); for (const Row &r
                                                                                    : rows) {
    // A new generator starts at column 0 and with a paragraph break in effect, which is why rows
    // about breaks first write some text such as "x".
    Gen g;
    r.calls(g);
    EXPECT_EQ(g.text(), r.troff) << r.what;
    // Each page ends in a NUL for readPages. Since unchecked rows are left out, there can be fewer
    // pages than rows.
    if (r.checked) fprintf(out, "%s%c", g.text().c_str(), 0);
  } fclose(out);
                  return !::testing::Test::HasFailure(););
  if (pages) readPages(pagesFile, *pages);
}

// Writes one entry of a member list. Without a brief text no description is started, and the troff
// stops at the .br after the declaration.
void memberItem(Gen &g, const char *decl, const char *brief)
{
  g.startMemberItem("a1", 0, nullptr);
  g.docify(decl);
  g.endMemberItem();
  if (brief)
  {
    g.startMemberDescription("a1", nullptr);
    g.docify(brief);
    g.endMemberDescription();
  }
}
} // namespace

TEST(ManGenerator, SectionNamesAndDirectory)
{
  // A leading dot is dropped, an empty rest gives "3", and a text that does not begin with a
  // section digit gets a 3 in front: "x" becomes "3x". The digits 0 and 9 do not count as
  // sections, so "9" becomes "39" and "0p" becomes "30p", while "8" stays.
  struct Case
  {
    const char *ext, *section;
  } cases[] = {{"", "3"},   {".", "3"},    {".3", "3"},     {"3x", "3x"}, {"x", "3x"},
               {"9", "39"}, {"0p", "30p"}, {".3qt", "3qt"}, {"8", "8"},   {".1", "1"}};
  // The extension is looked up anew on each call, so one child can go through the cases. The
  // generator is made last, when both options are set, and its directory joins them: "out" and "x"
  // give out/man3x.
  EXPECT_IN_CHILD(Config::instance()->init(); Config_getString("MAN_OUTPUT") = "out";
                  for (const Case &c
                       : cases) {
                    Config_getString("MAN_EXTENSION") = c.ext;
                    EXPECT_EQ(std::string(getExtension().data()), c.section) << "'" << c.ext << "'";
                  } Config_getString("MAN_EXTENSION") = "x";
                  Gen g; EXPECT_EQ(std::string(g.directory().data()), "out/man3x");
                  return !::testing::Test::HasFailure(););
}

TEST(ManGenerator, PageFileNames)
{
  // "::" becomes a single underscore, and so does each of the characters in "!%&*+/<>^~", while
  // blanks, '-', '=', '|' and ',' are kept. Because '/' is mapped too, "../up/x" turns into one
  // file name and not a path out of the directory.
  struct Case
  {
    const char *name, *file;
  } cases[] = {{"a::b::c", "a_b_c.3"},
               {nullptr, "noname"},
               {"foo.3", "foo.3"},
               {"foo.3x", "foo.3x.3"},
               {"operator<<", "operator__.3"},
               {"ns::Cls", "ns_Cls.3"},
               {"a:b", "a_b.3"},
               {"../up/x", ".._up_x.3"},
               {"!%&*+/<>^~", "__________.3"},
               {"a b-c=d|e,f", "a b-c=d|e,f.3"},
               {"3", "3.3"}};
  // The extension is added unless the name ends in exactly it: "foo.3" stays, but "foo.3x" becomes
  // "foo.3x.3". A null name gives "noname" with no extension.
  EXPECT_IN_CHILD(Config::instance()->init(); Config_getString("MAN_EXTENSION") = ".3";
                  for (const Case &c
                       : cases) {
                    // Streaming a null char pointer is undefined, so the message replaces it.
                    EXPECT_EQ(std::string(buildFileName(c.name).data()), c.file)
                        << (c.name ? c.name : "(null)");
                  } return !::testing::Test::HasFailure(););
}

TEST(ManGenerator, LongPageFileNamesAreShortenedWithADigest)
{
  // a specialisation over a long type: 300 bytes once "::" and "<>" are mapped
  std::string longName = "S<" + std::string(296, 'x') + ">";
  // The digest is taken over the mapped name, not over the one passed in. The file name is the
  // first 96 characters of it, 32 hex digits of MD5 and ".3", 130 characters together.
  std::string mapped = "S_" + std::string(296, 'x') + "_";
  std::string name127(127, 'y');
  struct Case
  {
    // The second case adds ".3" to the long name and expects the same file, so the extension is
    // taken off before the digest is made. The 127 characters of the third are still short enough
    // to stay as they are.
    std::string name, file;
  } cases[] = {
      {longName, mapped.substr(0, 96) + md5Hex(mapped.data(), mapped.size()).data() + ".3"},
      {longName + ".3", mapped.substr(0, 96) + md5Hex(mapped.data(), mapped.size()).data() + ".3"},
      {name127, name127 + ".3"},
  };
  // The last comparison uses two names that differ just in their final letter, far behind the 96
  // characters that are kept, so the digest alone tells them apart.
  EXPECT_IN_CHILD(
      Config::instance()->init(); Config_getString("MAN_EXTENSION") = ".3"; for (const Case &c
                                                                                 : cases) {
        EXPECT_EQ(std::string(buildFileName(c.name.c_str()).data()), c.file) << c.name;
        // the same symbol always gets the same name
        EXPECT_EQ(buildFileName(c.name.c_str()), buildFileName(c.name.c_str()));
      } EXPECT_NE(buildFileName((longName + "a").c_str()), buildFileName((longName + "b").c_str()));
      return !::testing::Test::HasFailure(););
}

// Escapes in text and code, and the column that tabs are filled to. docify and codify differ in
// one point here: text writes a double quote as \(dq, code leaves it.
static void tableEscaping(std::vector<std::string> *pages)
{
  checkRows(
      {
          {"docify: dots, backslashes, double quotes and apostrophes",
           [](Gen &g) { g.docify("a.b \\ say \"hi\" 'til"); }, "a\\&.b \\e say \\(dqhi\\(dq \\&'til"},
          {"an apostrophe or dot at a line start is not read as a control line",
           [](Gen &g) { g.docify("x\n'til\n.PHONY"); }, "x\n\\&'til\n\\&.PHONY"},
          {"codify: the double quote stays, the rest as in text",
           [](Gen &g) { g.codify("a.b \\ \"s\" 'c'"); }, "a\\&.b \\e \"s\" \\&'c\\&'"},
          {"writeChar of each special character",
           [](Gen &g)
           {
             // Fed one character at a time, so each escape has to come from that character alone.
             // The result is the one docify would give, with \(dq for the quote.
             for (char c : std::string("a.b\\\"'\n"))
               g.writeChar(c);
             g.writeChar('x');
           },
           "a\\&.b\\e\\(dq\\&'\nx"},
          {"a tab at column 3 fills to column 8",
           [](Gen &g)
           {
             // "abc" ends at column 3, so the tab is written as 8 - 3 = 5 blanks, and the x brings
             // the column to 9.
             g.codify("abc\tx");
             writeCol(g);
           },
           "abc     x|col=9"},
          {"a UTF-8 character counts one column; a line end starts at 0",
           [](Gen &g)
           {
             // The first character is two bytes but one column, so the tab adds 7 blanks and not
             // 6. After the line end the column is 0 again and the second tab fills all 8.
             g.codify("\xc3\xa9\t|\n\t");
             writeCol(g);
           },
           "\xc3\xa9       |\n        |col=8"},
          {"a null text writes nothing",
           [](Gen &g)
           {
             g.docify(nullptr);
             g.codify(nullptr);
           },
           "", false},
      },
      {}, pages);
}

// When a line end or .PP is due. Requests need a line of their own, and a break that is already in
// effect must not be written twice, as the extra lines would show up as space on the page.
static void tableParagraphsAndCode(std::vector<std::string> *pages)
{
  checkRows(
      {
          {"a paragraph break is in effect when the page starts",
           [](Gen &g)
           {
             g.startParagraph();
             g.docify("a");
           },
           "a"},
          {"two paragraph starts in a row give one .PP",
           [](Gen &g)
           {
             g.docify("a");
             g.startParagraph();
             g.startParagraph();
             g.docify("b");
             g.endParagraph();
           },
           "a\n.PP\nb"},
          {"no empty line when the text ended its line",
           [](Gen &g)
           {
             g.docify("a\n");
             g.startParagraph();
             g.docify("b");
           },
           "a\n.PP\nb"},
          {"a code fragment with a numbered line",
           [](Gen &g)
           {
             g.docify("x");
             // Starting the fragment ends the line of "x" and writes .PP and .nf. The line number
             // is written as "12 ", whereas font classes and code links leave no mark, so "int"
             // and the link text "a.b" run together as inta\&.b.
             g.startCodeFragment();
             g.writeLineNumber(nullptr, nullptr, nullptr, 12);
             g.startCodeLine(true);
             g.startFontClass("keyword");
             g.codify("int");
             g.endFontClass();
             g.writeCodeLink(nullptr, "f", "a", "a.b", nullptr);
             g.endCodeLine();
             g.endCodeFragment();
             g.docify("y");
           },
           "x\n.PP\n.nf\n12 inta\\&.b\n.fi\ny"},
          {"code of escapes only still ends its line before .fi",
           [](Gen &g)
           {
             g.startCodeFragment();
             // The output consists of the escapes \e and \&. and no plain letter. The line still
             // counts as begun, or .fi would land behind them and be printed as text.
             g.codify("\\.");
             g.endCodeFragment();
           },
           ".nf\n\\e\\&.\n.fi\n"},
          {".nf on a line of its own after a font change at a paragraph start",
           [](Gen &g)
           {
             g.docify("a");
             g.startParagraph();
             // \fB is written straight after .PP, so the generator is no longer at the start of a
             // line even though no text came in between. The .nf therefore needs a line end first;
             // the matching \fP follows after .fi.
             g.startBold();
             g.startCodeFragment();
             g.codify("x\n");
             g.endCodeFragment();
             g.endBold();
           },
           "a\n.PP\n\\fB\n.nf\nx\n.fi\n\\fP"},
          {"fonts, links, spaces and line breaks",
           [](Gen &g)
           {
             g.startBold();
             g.docify("b");
             g.endBold();
             g.startTypewriter();
             g.docify("t");
             g.endTypewriter();
             g.startEmphasis();
             g.docify("e");
             g.endEmphasis();
             g.writeNonBreakableSpace(3);
             // A link to an object comes out as its name in bold, with the dot escaped like text;
             // the target "x" is not written.
             g.writeObjectLink(nullptr, "classa", "x", "A.b");
             g.lineBreak("typebreak");
             g.startHtmlLink("http://x");
             g.docify("u");
             g.endHtmlLink();
             // Anchors and index entries write nothing, so the expected troff ends with the "u" of
             // the web link, whose address is dropped as well.
             g.writeAnchor("f", "a");
             g.addIndexItem("i", "j");
           },
           "\\fBb\\fP\\fCt\\fP\\fIe\\fP   \\fBA\\&.b\\fP\n.br\nu"},
      },
      {}, pages);
}

// Runs three sets of options, and therefore three calls of checkRows, because the options of a
// child are read once and cannot change between rows.
static void tableTitleHeadAndHeadings(std::vector<std::string> *pages)
{
  // The two constant parts of a title head. What a row puts between them is the part that depends
  // on the project options: the version argument, if there is one, and the project name.
  const std::string th = ".TH \"geo::Circle\" 3 \"Fri Dec 25 2026\" ";
  const std::string head = "\\\" -*- nroff -*-\n.ad l\n.nh\n.SH NAME\n";
  // The rows capture this by reference, which is enough because checkRows has run them by the time
  // the function returns.
  auto titleHead = [](Gen &g) { g.endTitleHead("x", "geo::Circle"); };
  checkRows(
      {
          {"a section in the title head continues the NAME line",
           [&](Gen &g)
           {
             titleHead(g);
             // The title head leaves the line open after "geo::Circle \- ". A section started
             // there writes no heading, so "A circle." becomes the short description that the NAME
             // section needs, and the group header is the first to write .SH.
             g.startSection("l", "t", SectionInfo::Section);
             g.docify("A circle.");
             g.endSection("l", SectionInfo::Section);
             g.startGroupHeader(0);
             g.docify("Detailed Description");
             g.endGroupHeader(0);
             g.docify("Round.");
           },
           th + "\"Version 1\\&.0\" \"Shapes\" " + head +
               "geo::Circle \\- A circle\\&.\n.SH \"Detailed Description\"\n.PP \nRound\\&."},
          {"sections after the title head",
           [&](Gen &g)
           {
             titleHead(g);
             g.docify("x");
             g.endHeaderSection();
             g.startSection("l", "t", SectionInfo::Section); // the head's, written nowhere
             g.endSection("l", SectionInfo::Section);
             // Page gives .SH followed by .PP, while Subsection and Paragraph both give .SS with
             // nothing after it.
             g.startSection("p", "t", SectionInfo::Page);
             g.docify("Page");
             g.endSection("p", SectionInfo::Page);
             g.docify("text");
             g.startSection("s", "t", SectionInfo::Subsection);
             g.docify("Sub");
             g.endSection("s", SectionInfo::Subsection);
             g.startSection("p", "t", SectionInfo::Paragraph);
             g.docify("Par");
             g.endSection("p", SectionInfo::Paragraph);
           },
           th + "\"Version 1\\&.0\" \"Shapes\" " + head +
               "geo::Circle \\- x\n\n.SH \"Page\"\n.PP \ntext\n.SS \"Sub\"\n.SS \"Par\"\n"},
          {"the brief continues the NAME line, where a template's name has blanks only after "
           "commas",
           [](Gen &g)
           {
             g.docify(nullptr); // the page before ended outside a paragraph break
             // The quoted argument of .TH keeps the name as it is passed. The NAME line drops the
             // blanks next to the angle brackets and keeps the one after the comma: "geo::Map< K,
             // V >" becomes geo::Map<K, V>.
             g.endTitleHead("x", "geo::Map< K, V >");
             // A paragraph started right after the title head writes no .PP; a request here would
             // cut the brief off from the name.
             g.startParagraph();
             g.docify("A map.");
             g.endParagraph();
             g.writeSynopsis();
           },
           ".TH \"geo::Map< K, V >\" 3 \"Fri Dec 25 2026\" \"Version 1\\&.0\" \"Shapes\" " + head +
               "geo::Map<K, V> \\- A map\\&.\n.SH SYNOPSIS\n.br\n.PP\n"},
          {"a blank in a file or directory name is a motion, so the name stays one word",
           [](Gen &g)
           {
             // The .TH argument stands in quotes, so its blanks can stay. On the NAME line each
             // blank of the name becomes \h'1n', a move to the right by the width of an n, which
             // does not split the word.
             g.endTitleHead("x", "sp dir/a b.h");
             g.docify("F.");
           },
           ".TH \"sp dir/a b\\&.h\" 3 \"Fri Dec 25 2026\" \"Version 1\\&.0\" \"Shapes\" " + head +
               "sp\\h'1n'dir/a\\h'1n'b\\&.h \\- F\\&."},
          {"member headers, titles, sub-sections and the synopsis",
           [](Gen &g)
           {
             // Man pages have two levels of heading, .SH and .SS. Titles and the synopsis use the
             // first; member headers, subsections and subsubsections share the second.
             g.startMemberHeader("pub-methods");
             g.docify("Public Member Functions");
             g.endMemberHeader();
             g.startTitle();
             g.docify("T");
             g.endTitle();
             g.startSubsection();
             g.docify("S");
             g.endSubsection();
             g.startSubsubsection();
             g.docify("SS");
             g.endSubsubsection();
             g.writeSynopsis();
             g.docify("syn");
           },
           ".SS \"Public Member Functions\"\n.SH \"T\"\n.SS \"S\"\n\n.SS \"SS\"\n"
           ".SH SYNOPSIS\n.br\n.PP\nsyn"},
      },
      {.projectNumber = "1.0"}, pages);
  // With the number empty the version argument is missing, and in place of the empty project name
  // the title ends in "Quorvex".
  checkRows(
      {
          {"without a project number and with an empty project name", titleHead,
           th + "\"Quorvex\" " + head + "geo::Circle \\- "},
      },
      {.projectName = ""}, pages);
  // A bare double quote would end a .TH argument early and shift the ones after it, so quotes in
  // the page name, version and project name are expected as \(dq, and backslashes as \e.
  checkRows(
      {
          {"quotes and backslashes in the title texts stay inside their arguments",
           [](Gen &g) { g.endTitleHead("x", "say\"hi\\"); },
           ".TH \"say\\(dqhi\\e\" 3 \"Fri Dec 25 2026\" \"Version 2\\(dq\\e\" \"A \\(dqB\\(dq C\" " +
               head + "say\\(dqhi\\e \\- "},
      },
      {.projectName = "A \"B\" C", .projectNumber = "2\"\\"}, pages);
}

TEST(ManGenerator, AnchorSectionIsReported)
{
  TempDir dir;
  std::string errFile = dir.file("stderr");
  // An anchor is no heading: starting and ending one each print an assertion on stderr, write no
  // troff and let the run go on. The redirect comes first so that both messages land in the file.
  EXPECT_IN_CHILD(if (!freopen(errFile.c_str(), "w", stderr)) return false; setUpOptions({}); Gen g;
                  g.startSection("a", "t", SectionInfo::Anchor);
                  g.endSection("a", SectionInfo::Anchor); EXPECT_EQ(g.text(), "");
                  return !::testing::Test::HasFailure(););
  std::string printed = readFile(errFile);
  size_t first = printed.find("ASSERT: \"0\"");
  // An ASSERT, because the next search starts at first + 1: with npos that would wrap round to 0.
  ASSERT_NE(first, std::string::npos) << printed;
  // Looks for a second message behind the first, since startSection and endSection have to report
  // one each.
  EXPECT_NE(printed.find("ASSERT: \"0\"", first + 1), std::string::npos) << printed;
}

// Indentation in member lists. startMemberList shifts the text right with .in +1c, each item pulls
// its first line back with .ti -1c, and endMemberList undoes the shift with .in -1c. The shifts of
// a page have to add up to zero, or the text after the list stays indented.
static void tableMemberLists(std::vector<std::string> *pages)
{
  checkRows(
      {
          {"a member list with a brief description",
           [](Gen &g)
           {
             g.startMemberList();
             memberItem(g, "double area() const", "The area.");
             g.endMemberList();
           },
           "\n.in +1c\n.ti -1c\n.RI \"double area() const\"\n.br\n.RI \"\\fIThe area\\&.\\fP\""
           "\n.in -1c"},
          {"an item at a line start indents itself",
           [](Gen &g)
           {
             memberItem(g, "int x", nullptr);
             // The item wrote a .in +1c of its own because no list was open. The list started here
             // adds a second, and the two ends take back one each.
             g.startMemberList(); // balance the item's own indent for the checkers
             g.endMemberList();
             g.endMemberList();
           },
           ".in +1c\n\n.ti -1c\n.RI \"int x\"\n.br\n.in +1c\n.in -1c\n.in -1c"},
          {"an anonymous scope at level 0 suppresses the list's indentation",
           [](Gen &g)
           {
             g.startMemberList();
             memberItem(g, "union {", nullptr);
             // From here to the matching end, lists inside the scope write no .in, and the nested
             // scope of level 1 does not alter that. The three items therefore share the one
             // indentation of the outer list.
             g.startAnonTypeScope(0);
             g.startMemberList();
             g.startAnonTypeScope(1);
             memberItem(g, "int a", nullptr);
             g.endAnonTypeScope(1);
             g.endMemberList();
             // Ending level 0 brings the indentation back in time for the outer endMemberList,
             // whose .in -1c would be suppressed otherwise.
             g.endAnonTypeScope(0);
             memberItem(g, "}", nullptr);
             g.endMemberList();
           },
           "\n.in +1c\n.ti -1c\n.RI \"union {\"\n.br\n.ti -1c\n.RI \"int a\"\n.br"
           "\n.ti -1c\n.RI \"}\"\n.br\n.in -1c"},
          {"a member group with a header and documentation",
           [](Gen &g)
           {
             g.startMemberGroupHeader(true);
             g.docify("Measures");
             g.endMemberGroupHeader();
             g.startMemberGroupDocs();
             g.docify("Sizes.");
             g.endMemberGroupDocs();
             g.startMemberGroup();
             memberItem(g, "int w", nullptr);
             // Closes the group's indentation with .in -1c, although the row started no member
             // list.
             g.endMemberGroup(true);
           },
           "\n.PP\n.RI \"\\fBMeasures\\fP\"\n.br\nSizes\\&.\n.PP\n.in +1c\n.ti -1c\n.RI \"int w\""
           "\n.br\n.in -1c"},
          {"an inline header inside a member list, and labels",
           [](Gen &g)
           {
             g.startMemberList();
             memberItem(g, "int a", nullptr);
             // The heading steps out of the list: .in -1c before it and .in +1c after it. The sum
             // is zero, so the .in -1c at the end of the list still fits.
             g.startInlineHeader();
             g.docify("Fields");
             g.endInlineHeader();
             g.startLabels();
             // The flag says whether this is the last label; with false a comma and a blank
             // follow.
             g.writeLabel("virtual", false);
             g.writeLabel("override", true);
             g.endLabels();
             g.writeEndAnnoItem("a");
             g.endMemberList();
           },
           "\n.in +1c\n.ti -1c\n.RI \"int a\"\n.br\n.PP\n.in -1c\n.RI \"\\fBFields\\fP\"\n"
           ".in +1c\n\\fC [virtual]\\fP, \\fC [override]\\fP\n\n.in -1c"},
          {"no break inside a quoted argument, a line end there is a blank; after it a break",
           [](Gen &g)
           {
             g.startMemberList();
             g.startMemberItem("a", 0, nullptr);
             g.docify("Future< ");
             g.writeObjectLink(nullptr, "classR", nullptr, "R");
             // At this point the declaration is inside the quoted argument of .RI, which has to
             // stay on one line. The break is dropped, and the line end in the next text is
             // written as a blank, giving "< T > > a".
             g.lineBreak("typebreak");
             g.docify("< T > >\n");
             g.insertMemberAlign(false);
             g.docify("a");
             g.endMemberItem();
             g.startMemberDescription("a", nullptr);
             g.docify("One\nline.");
             g.endMemberDescription();
             // The description has closed its quotes, so the same call now does write a .br.
             g.lineBreak("typebreak");
             g.endMemberList();
           },
           "\n.in +1c\n.ti -1c\n.RI \"Future< \\fBR\\fP< T > > a\"\n.br\n.RI \"\\fIOne "
           "line\\&.\\fP\"\n.br\n\n.in -1c"},
      },
      {}, pages);
}

// Detailed member documentation, where the declaration is collected on the .SS line between
// startMemberDoc and endMemberDoc.
static void tableMemberDocumentation(std::vector<std::string> *pages)
{
  checkRows(
      {
          {"a member's heading and text",
           [](Gen &g)
           {
             g.docify("x");
             g.startMemberDoc("Circle", "area", "a1", "area", false);
             g.docify("double area()");
             g.endMemberDoc(true);
             g.startParagraph();
             g.docify("Returns it.");
           },
           "x\n.SS \"double area()\"\n\n.PP\nReturns it\\&."},
          {"a heading's exception list in its parentheses",
           [](Gen &g)
           {
             g.docify("x");
             g.startMemberDoc("XA", "f", "a1", "f", false);
             g.docify("void f ()");
             // The first call writes the keyword and opens the parenthesis, a call with null and
             // false writes the blank between two entries, and true closes the list. Step by step:
             // " raises (", "E,", " ", "F", ")".
             g.exceptionEntry("raises ", false);
             g.docify("E,");
             g.exceptionEntry(nullptr, false);
             g.docify("F");
             g.exceptionEntry(nullptr, true);
             g.endMemberDoc(true);
           },
           "x\n.SS \"void f () raises (E, F)\"\n"},
          {"the fields of a struct documented inline",
           [](Gen &g)
           {
             g.docify("x");
             // Opens a titled block with .RS 4, which endMemberDocSimple closes with .RE. The
             // blanks between type, name and text come from the end calls in between, as none of
             // the three texts has one.
             g.startMemberDocSimple();
             g.startInlineMemberType();
             g.docify("int");
             g.endInlineMemberType();
             g.startInlineMemberName();
             g.docify("n");
             g.endInlineMemberName();
             g.startInlineMemberDoc();
             g.docify("count");
             g.endInlineMemberDoc();
             g.endMemberDocSimple();
           },
           "x\n.PP\n\\fBClass Members:\\fP\n.RS 4\nint \\fIn\\fP count\n.br\n.PP\n.RE\n.PP\n"},
      },
      {}, pages);
}

// Lists and blocks with a title. .TP takes the next input line as its label, so an item's title
// has to end its line before the text of the item begins.
static void tableListsAndTitledBlocks(std::vector<std::string> *pages)
{
  checkRows(
      {
          {"an item list and the paragraph after it",
           [](Gen &g)
           {
             g.docify("x");
             g.startItemList();
             g.startItemListItem();
             g.docify("one");
             g.endItemListItem();
             g.startItemListItem();
             g.docify("two");
             g.endItemListItem();
             g.endItemList();
             g.docify("after");
           },
           "x\n.TP\none\n.TP\ntwo\n.PP\nafter"},
          {"a titled block after text, and its first paragraph adds no break",
           [](Gen &g)
           {
             g.docify("x");
             g.startSimpleSect(BaseOutputDocInterface::Examples, nullptr, nullptr, "Examples: ");
             g.startDescForItem();
             g.docify("ex.cpp");
             g.endDescForItem();
             g.endSimpleSect();
             g.startParamList(BaseOutputDocInterface::Param, "Params");
             // The block title has just been written and counts as the break, so no .PP follows
             // and "p" stands directly behind \fBParams\fP.
             g.startParagraph();
             g.docify("p");
             g.endParamList();
           },
           "x\n.PP\n\\fBExamples: \\fP\n.in +1c\nex\\&.cpp\n.PP\n\\fBParams\\fPp"},
          {"an enumeration's value table",
           [](Gen &g)
           {
             g.startDescTable("Enumerator");
             g.startDescTableTitle();
             g.docify("Red");
             // Written as is and inside the title's fonts, so the blank appears before the closing
             // \fP of "Red ".
             g.writeString(" ");
             g.endDescTableTitle();
             g.startDescTableData();
             g.docify("red");
             g.endDescTableData();
             g.startDescTableTitle();
             g.docify("Green");
             g.endDescTableTitle();
             g.startDescTableData();
             // A value without documentation adds nothing: the page ends after the title line of
             // "Green".
             g.endDescTableData();
             g.endDescTable();
           },
           "\\fBEnumerator\\fP\n.in +1c\n.TP\n\\fB\\fIRed \\fP\\fP\nred\n.TP\n"
           "\\fB\\fIGreen\\fP\\fP\n"},
          {"an item body after text takes back the indentation before it sets its own",
           [](Gen &g)
           {
             g.startDescription();
             g.startDescItem();
             g.docify("a");
             g.endDescItem();
             g.startDescForItem();
             g.docify("b");
             // Text has been written since the last indentation, so .in -1c comes before the new
             // .in +1c. Both bodies of this row add up to zero, and endDescription writes nothing
             // more.
             g.startDescForItem();
             g.endDescription();
           },
           ".IP \"a\" 1c\n.in -1c\n.in +1c\nb\n.in -1c\n.in +1c\n"},
          {"type constraints",
           [](Gen &g)
           {
             g.startConstraintList("Type Constraints");
             g.startConstraintParam();
             g.docify("T");
             g.endConstraintParam();
             g.startConstraintType();
             g.docify("Shape");
             g.endConstraintType();
             g.startConstraintDocs();
             // The " : " between name and type is supplied by the generator, but the blank before
             // the documentation is part of this text.
             g.docify(" a shape");
             g.endConstraintDocs();
             g.endConstraintList();
           },
           "\\fBType Constraints\\fP\n.TP\n\\fIT\\fP : \\fIShape\\fP a shape\n"},
      },
      {}, pages);
}

TEST(ManGenerator, Selection)
{
  // The steps build on one another, so their order matters. Calls that leave Man selected,
  // disableIfNot(Man) and disableIf(Latex), change nothing; disableIfNot(Html) switches the
  // generator off and enableIf(Man) on again. The state is pushed while it is enabled, so the pop
  // undoes the disable() in between.
  EXPECT_IN_CHILD(setUpOptions({}); Gen g; EXPECT_TRUE(g.isEnabled(OT::Man));
                  EXPECT_FALSE(g.isEnabled(OT::Html)); EXPECT_EQ(g.get(OT::Man), &g);
                  EXPECT_EQ(g.get(OT::RTF), nullptr); g.disableIfNot(OT::Man);
                  EXPECT_TRUE(g.isEnabled()); g.disableIf(OT::Latex); EXPECT_TRUE(g.isEnabled());
                  g.disableIfNot(OT::Html); EXPECT_FALSE(g.isEnabled()); g.enableIf(OT::Man);
                  EXPECT_TRUE(g.isEnabled()); g.pushGeneratorState(); g.disable();
                  g.popGeneratorState(); EXPECT_TRUE(g.isEnabled());
                  return !::testing::Test::HasFailure(););
}

TEST(ManGenerator, Escaping)
{
  tableEscaping(nullptr);
}

TEST(ManGenerator, ParagraphsAndCode)
{
  tableParagraphsAndCode(nullptr);
}

TEST(ManGenerator, TitleHeadAndHeadings)
{
  tableTitleHeadAndHeadings(nullptr);
}

TEST(ManGenerator, MemberLists)
{
  tableMemberLists(nullptr);
}

TEST(ManGenerator, MemberDocumentation)
{
  tableMemberDocumentation(nullptr);
}

TEST(ManGenerator, ListsAndTitledBlocks)
{
  tableListsAndTitledBlocks(nullptr);
}

// Every row of the tables, in a minimal page, through both checkers.
TEST(ManGenerator, RowsPassTheCheckers)
{
  std::string missing = missingManCheckers();
  if (!missing.empty()) GTEST_SKIP() << missing;
  std::vector<std::string> pages;
  // The tables append to the same list one after another. Their golden comparisons run again on
  // the way.
  for (auto table : {tableEscaping, tableParagraphsAndCode, tableTitleHeadAndHeadings,
                     tableMemberLists, tableMemberDocumentation, tableListsAndTitledBlocks})
    table(&pages);
  // With no pages the checkers would have nothing to report and the test would pass without
  // checking. A lower bound is enough, since unchecked rows make the exact number differ from the
  // number of rows.
  ASSERT_GT(pages.size(), 20u);
  EXPECT_EQ(checkManFragments(pages), "");
}

namespace
{
/** Runs \a body in a child with stderr in \a errFile; its exit status, or -1. */
int exitStatusOf(const std::function<void()> &body, const std::string &errFile)
{
  // Output still buffered at the fork would exist in both processes and could be printed twice.
  fflush(stdout);
  fflush(stderr);
  pid_t pid = fork();
  if (pid == 0)
  {
    // 99 tells a failed redirect apart from 0 and from the 1 that the tests expect of a failed
    // init.
    if (!freopen(errFile.c_str(), "w", stderr)) _exit(99);
    // The body may end the process itself, as a failing init does; its own exit status then
    // reaches the parent and the lines below are not run.
    body();
    // _exit does not write out stdio buffers, so that is done here first. In return it skips the
    // exit handlers and static destructors that the child inherited from the test program.
    fflush(nullptr);
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // A child ended by a signal has no exit status; -1 cannot be mistaken for one, as those run from
  // 0 to 255.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Call this in a child process: ManGenerator::init ends the run with status 1 when a directory
// cannot be created. The options must be in place before it, since the directory is made from
// them.
void initUnder(const std::string &manOutput, const char *ext, bool subdirs = false)
{
  Config::instance()->init();
  Config_getString("MAN_OUTPUT") = manOutput.c_str();
  Config_getString("MAN_EXTENSION") = ext;
  Config_getBool("CREATE_SUBDIRS") = subdirs;
  ManGenerator::init();
}
} // namespace

TEST(ManGenerator, InitCreatesTheSectionDirectoryOnly)
{
  TempDir dir;
  std::string errFile = dir.file("stderr");
  std::string out = dir.file("out");
  // CREATE_SUBDIRS is on, yet the complete listing below must consist of the one section
  // directory.
  EXPECT_EQ(exitStatusOf([&] { initUnder(out, ".3qt", true); }, errFile), 0) << readFile(errFile);
  std::vector<std::string> entries;
  // Cutting off the length of the output path leaves entries such as "/man3qt", independent of
  // where the temporary directory is.
  for (const auto &e : std::filesystem::recursive_directory_iterator(out))
    entries.push_back(e.path().string().substr(out.size()));
  EXPECT_EQ(entries, std::vector<std::string>{"/man3qt"});
}

TEST(ManGenerator, InitFailuresEndTheRun)
{
  TempDir dir;
  std::string errFile = dir.file("stderr");
  dir.write("file", "x");
  // "file" is a regular file, so no directory can be created below it and the output directory
  // itself fails.
  EXPECT_EQ(exitStatusOf([&] { initUnder(dir.file("file/man"), "x"); }, errFile), 1);
  EXPECT_EQ(readFile(errFile),
            "Error: Could not create output directory " + dir.file("file/man") + "\n");
  std::filesystem::create_directories(dir.file("out"));
  dir.write("out/man3x", "a file where the section directory belongs");
  // Now the output directory exists and creating man3x inside it is what fails, so the message has
  // to name the longer path.
  EXPECT_EQ(exitStatusOf([&] { initUnder(dir.file("out"), "x"); }, errFile), 1);
  // Each run opens the file with "w", so it holds the message of the second child alone.
  EXPECT_EQ(readFile(errFile),
            "Error: Could not create output directory " + dir.file("out") + "/man3x\n");
}

namespace
{
/** Writes the page of \a manName as the page writers do, with its members' link pages. */
void writePage(ManGenerator &g, const char *manName, const std::vector<const char *> &members)
{
  g.startFile("f", manName, "t");
  g.endTitleHead("f", manName);
  // Lands on the NAME line that the title head left open, giving "geo::Circle \- x".
  g.docify("x");
  for (const char *m : members)
    g.startQuorAnchor("f", manName, "a1", m, "()");
  g.endFile();
}
} // namespace

TEST(ManGenerator, PagesAndLinkPages)
{
  TempDir dir;
  std::string sect = dir.file("out/man3");
  // Created by the test, because these children make a generator without calling
  // ManGenerator::init.
  std::filesystem::create_directories(sect);
  // a planted link in the section directory, pointing where nothing exists
  std::string target = dir.file("planted-target");
  // A writer that followed this link when asked for the page of "evil" would create
  // planted-target. The checks further down want the link still in place and the target absent.
  ASSERT_EQ(symlink(target.c_str(), (sect + "/evil.3").c_str()), 0);
  // With the umask at 0 the files show the mode the generator asks for. The order of the pages
  // matters: Circle makes the link pages for run and Shape, Square then meets an existing run.3,
  // and the page Shape comes after a link page of the same name.
  EXPECT_IN_CHILD(setUpOptions({}); Config_getString("MAN_OUTPUT") = dir.file("out").c_str();
                  Config_getBool("MAN_LINKS") = true; umask(0); Gen g;
                  writePage(g, "geo::Circle", {"geo::Circle::run", "geo::Circle::Shape", "evil"});
                  writePage(g, "geo::Square", {"geo::Square::run", "operator/"});
                  writePage(g, "Shape", {}); return true;);
  EXPECT_EQ(readFile(sect + "/geo_Circle.3"),
            ".TH \"geo::Circle\" 3 \"Fri Dec 25 2026\" \"Shapes\" \\\" -*- nroff -*-\n.ad l\n"
            ".nh\n.SH NAME\ngeo::Circle \\- x\n");
  // A link page is named after the last part of the member's name, so geo::Circle::run gives
  // run.3. Its single .so request includes the real page by a path that starts at the directory
  // above man3.
  EXPECT_EQ(readFile(sect + "/run.3"), ".so man3/geo_Circle.3\n") << "the first one stays";
  EXPECT_EQ(readFile(sect + "/operator_.3"), ".so man3/geo_Square.3\n");
  struct stat st;
  ASSERT_EQ(stat((sect + "/run.3").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
  // the page written after a link of its name replaces it
  EXPECT_EQ(readFile(sect + "/Shape.3").rfind(".TH \"Shape\"", 0), 0u);
  EXPECT_TRUE(std::filesystem::is_symlink(sect + "/evil.3"));
  EXPECT_FALSE(std::filesystem::exists(target));
  std::string missing = missingManCheckers();
  if (!missing.empty()) GTEST_SKIP() << missing;
  // The pattern picks the three real pages and leaves out those made of a .so line.
  EXPECT_EQ(manCheckerReport(sect, "geo_*.3 Shape.3"), "");
}

TEST(ManGenerator, NoLinkPagesWithoutManLinks)
{
  TempDir dir;
  std::string sect = dir.file("out/man3");
  std::filesystem::create_directories(sect);
  // MAN_LINKS keeps the value that init gives it; apart from that, the set-up matches the tests
  // that do get link pages.
  EXPECT_IN_CHILD(setUpOptions({}); Config_getString("MAN_OUTPUT") = dir.file("out").c_str(); Gen g;
                  writePage(g, "geo::Circle", {"geo::Circle::run"}); return true;);
  EXPECT_TRUE(exists(sect + "/geo_Circle.3"));
  EXPECT_FALSE(exists(sect + "/run.3"));
}

TEST(ManGenerator, MemberNamedLikeAnExistingPageGetsNoLink)
{
  TempDir dir;
  std::string sect = dir.file("out/man3");
  std::filesystem::create_directories(sect);
  // The reverse of the order in PagesAndLinkPages: the page Shape is there first, and the member
  // of that name must not put a link page in its place.
  EXPECT_IN_CHILD(setUpOptions({}); Config_getString("MAN_OUTPUT") = dir.file("out").c_str();
                  Config_getBool("MAN_LINKS") = true; Gen g; writePage(g, "Shape", {});
                  writePage(g, "geo::Circle", {"geo::Circle::Shape"}); return true;);
  // rfind with position 0 can match just at the beginning, so this asks whether the file starts
  // with the title line of the real page.
  EXPECT_EQ(readFile(sect + "/Shape.3").rfind(".TH \"Shape\"", 0), 0u);
}

TEST(ManGenerator, LongNamesGetPagesAndLinkPages)
{
  TempDir dir;
  std::string sect = dir.file("out/man3");
  std::filesystem::create_directories(sect);
  std::string cls = "geo::Circle<" + std::string(300, 'r') + ">";
  // The link page's name comes from the part after the last "::", here 300 letters, so it has to
  // be shortened on its own, apart from the class name.
  std::string member = cls + "::" + std::string(300, 'm');
  EXPECT_IN_CHILD(setUpOptions({}); Config_getString("MAN_OUTPUT") = dir.file("out").c_str();
                  Config_getBool("MAN_LINKS") = true; Gen g;
                  writePage(g, cls.c_str(), {member.c_str()}); return true;);
  // Repeats the rule for long names on a name that is already mapped: 96 characters, the digest
  // and the extension.
  auto shortened = [](const std::string &mapped)
  { return mapped.substr(0, 96) + md5Hex(mapped.data(), mapped.size()).data() + ".3"; };
  std::string page = shortened("geo_Circle_" + std::string(300, 'r') + "_");
  EXPECT_EQ(readFile(sect + "/" + page).rfind(".TH \"geo::Circle<", 0), 0u);
  // The .so line must carry the shortened name of the class page, or it would point to a file that
  // does not exist.
  EXPECT_EQ(readFile(sect + "/" + shortened(std::string(300, 'm'))), ".so man3/" + page + "\n");
}

TEST(ManGenerator, PageThatCannotBeCreatedCostsThatPageAlone)
{
  TempDir dir;
  std::string sect = dir.file("out/man3");
  // a directory where the first page belongs
  std::filesystem::create_directories(sect + "/geo_Circle.3");
  std::string errFile = dir.file("stderr");
  // Run through exitStatusOf because the result is a status and a message: the failure on the
  // first page must not end the child, which goes on to the second.
  EXPECT_EQ(exitStatusOf(
                [&]
                {
                  setUpOptions({});
                  Config_getString("MAN_OUTPUT") = dir.file("out").c_str();
                  Gen g;
                  writePage(g, "geo::Circle", {});
                  writePage(g, "geo::Square", {});
                  // The lost page must also be remembered for the end of the run. Status 2 means
                  // that it was not, and 0 that it was.
                  if (!outputFileLost()) _exit(2);
                },
                errFile),
            0);
  EXPECT_EQ(readFile(errFile),
            "Error: cannot create the file geo_Circle.3 in the output directory " + sect +
                ": Is a directory\n");
  // The second page is written in full after the failure of the first, by the same generator.
  EXPECT_EQ(readFile(sect + "/geo_Square.3").rfind(".TH \"geo::Square\"", 0), 0u);
}
