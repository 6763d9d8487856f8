// A class page and an index page written in RTF the way the page writers write them, through
// the output list and the page frame: well formed, every link and page reference finds its
// bookmark, and LibreOffice reads the names back.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "config.h"
#include "e2e/e2eutil.h"
#include "index.h"
#include "language.h"
#include "outputlist.h"
#include "rtfcheck.h"
#include "rtfman/rtfgen.h"

namespace
{
// One row of the member overview: type, linked name and arguments, then the brief text. The same
// anchor goes to the item, the link and the description; the link target is made from the file
// base and the anchor, such as classA_a1.
void writeMemberRow(OutputList &ol, const char *anchor, const char *name, const char *brief)
{
  ol.startMemberDeclaration();
  ol.startMemberItem(anchor, 0, nullptr);
  ol.docify("int");
  ol.insertMemberAlign(false);
  ol.writeObjectLink(nullptr, "classA", anchor, name);
  ol.docify(" (int alpha, char beta)");
  ol.endMemberItem();
  ol.startMemberDescription(anchor, nullptr);
  ol.docify(brief);
  ol.endMemberDescription();
  ol.endMemberDeclaration(anchor, nullptr);
}

// The members a1 and a2 occur twice, as linking rows in the overview and as documentation entries.
// The page also refers to the section intro of the index page, so its references only all resolve
// when both pages are looked at together.
void writeClassPage(OutputList &ol)
{
  startFile(ol, "classA", nullptr, "A Class Reference", HLI_ClassVisible);
  startTitle(ol, "classA");
  ol.docify("A Class Reference");
  endTitle(ol, "classA", "A");
  ol.startContents();

  ol.startMemberSections();
  ol.startMemberHeader("pub-methods");
  ol.docify("Public Member Functions");
  ol.endMemberHeader();
  ol.startMemberList();
  writeMemberRow(ol, "a1", "addUp", "Adds alpha and beta.");
  ol.startMemberGroupHeader(true);
  ol.docify("Helpers");
  ol.endMemberGroupHeader();
  ol.startMemberGroupDocs();
  // Braces open and close groups in RTF, so these have to be escaped; LibreOffice must give them
  // back as plain text.
  ol.docify("Functions that help {a lot}.");
  ol.endMemberGroupDocs();
  ol.startMemberGroup();
  writeMemberRow(ol, "a2", "helpOut", "Helps out.");
  ol.endMemberGroup(true);
  ol.endMemberList();
  ol.endMemberSections();

  ol.startGroupHeader(0);
  ol.writeAnchor(nullptr, "member-doc");
  ol.docify("Member Function Documentation");
  ol.endGroupHeader(0);
  ol.startMemberDocList();
  // The file base and anchor are the same as in the overview row, whose link is named classA_a1.
  ol.startQuorAnchor("classA", nullptr, "a1", "addUp", "(int alpha, char beta)");
  ol.startMemberDoc("A", "addUp", "a1", "addUp", false);
  ol.startMemberDocName(false);
  ol.docify("int A::addUp");
  ol.startParameterList(true);
  ol.startParameterType(true, nullptr);
  ol.docify("int");
  ol.endParameterType();
  ol.startParameterName(false);
  ol.docify("alpha");
  ol.endParameterName(false, false, false);
  ol.startParameterType(false, "");
  ol.docify("char");
  ol.endParameterType();
  ol.startParameterName(false);
  ol.docify("beta");
  ol.endParameterName(true, false, true);
  ol.docify(" const");
  // The exception list is opened here with its text and closed by the call with a null text and
  // true; the type name goes between the two.
  ol.exceptionEntry("throw(", false);
  ol.docify("Overflow");
  ol.exceptionEntry(nullptr, true);
  ol.startLabels();
  ol.writeLabel("inline", false);
  ol.writeLabel("virtual", true);
  ol.endLabels();
  ol.endParameterList();
  ol.endMemberDoc(true);
  ol.endQuorAnchor("classA", "a1");
  ol.startIndent();
  ol.docify("Adds alpha to beta, see ");
  // The section intro is written by writeIndexPage(), so the link and the page reference below
  // name the bookmark annotated_intro in the other file.
  ol.startTextLink("annotated", "intro");
  ol.docify("the introduction");
  ol.endTextLink();
  ol.startPageRef();
  ol.endPageRef("annotated", "intro");
  ol.endIndent();
  ol.startQuorAnchor("classA", nullptr, "a2", "helpOut", "()");
  ol.startMemberDoc("A", "helpOut", "a2", "helpOut", true);
  ol.startMemberDocName(false);
  ol.docify("int A::helpOut()");
  ol.endMemberDocName();
  ol.endMemberDoc(false);
  ol.endQuorAnchor("classA", "a2");
  ol.endMemberDocList();

  ol.startMemberDocSimple();
  for (const char *field : {"xField", "yField"})
  {
    ol.startInlineMemberType();
    ol.docify("int");
    ol.endInlineMemberType();
    ol.startInlineMemberName();
    ol.docify(field);
    ol.endInlineMemberName();
    ol.startInlineMemberDoc();
    ol.docify((std::string("the ") + field + " coordinate").c_str());
    ol.endInlineMemberDoc();
  }
  ol.endMemberDocSimple();
  endFile(ol);
}

// Lists the class in an index table, an item list and an annotated list. Whatever links these
// write must share the one target classA, or the count of link targets in the test changes.
void writeIndexPage(OutputList &ol)
{
  startFile(ol, "annotated", nullptr, "Class List", HLI_Annotated);
  startTitle(ol, nullptr);
  ol.docify("Class List");
  endTitle(ol, nullptr, nullptr);
  ol.startContents();
  ol.startSection("intro", "Introduction", SectionInfo::Section);
  ol.docify("Introduction");
  ol.endSection("intro", SectionInfo::Section);
  ol.startTextBlock(false);
  ol.docify("Here are the classes.");
  ol.endTextBlock(false);

  ol.startIndexList();
  ol.startIndexKey();
  ol.writeObjectLink(nullptr, "classA", nullptr, "A");
  ol.endIndexKey();
  ol.startIndexValue(true);
  ol.docify("A class with members.");
  ol.endIndexValue("classA", true);
  ol.startIndexKey();
  // The first argument marks a class from another project's tag file. It has no page here, so the
  // name is written in bold without a link and classB must not turn up among the link targets.
  ol.writeObjectLink("other.tag", "classB", nullptr, "B");
  ol.endIndexKey();
  ol.startIndexValue(false);
  ol.endIndexValue(nullptr, false);
  ol.endIndexList();

  ol.startItemList();
  ol.startIndexListItem();
  ol.startIndexItem(nullptr, "classA");
  ol.writeObjectLink(nullptr, "classA", nullptr, "A");
  ol.endIndexItem(nullptr, "classA");
  ol.endIndexListItem();
  ol.endItemList();

  ol.startIndexList();
  ol.writeStartAnnoItem("class", "classA", "lib/", "A");
  ol.docify("annotated entry");
  ol.writeEndAnnoItem("classA");
  ol.endIndexList();
  endFile(ol);
}

/** The bookmark names that \a rtf refers to through \a marker (up to the next blank or
 *  double quote). */
std::set<std::string> namesAfter(const std::string &rtf, const std::string &marker)
{
  std::set<std::string> names;
  for (size_t p = rtf.find(marker); p != std::string::npos; p = rtf.find(marker, p + 1))
  {
    size_t start = p + marker.size();
    // The closing brace ends a name as well, as in {\bkmkstart name}. If none of the three
    // characters follows, the computed length is huge and substr() stops at the end of the text.
    names.insert(rtf.substr(start, rtf.find_first_of(" \"}", start) - start));
  }
  return names;
}
} // namespace

TEST(RtfPages, ClassAndIndexPages)
{
  TempDir dir;
  Config::instance()->init();
  setTranslator("English");
  Config_getString("RTF_OUTPUT") = (dir / "rtf").c_str();
  Config_getBool("RTF_HYPERLINKS") = true;
  RTFGenerator::init();
  {
    OutputList ol;
    // The RTF generator is the only one added to the list, so the calls of the page writers
    // produce RTF alone.
    ol.add(new RTFGenerator);
    writeClassPage(ol);
    writeIndexPage(ol);
  }
  const std::vector<std::string> files = {dir / "rtf/classA.rtf", dir / "rtf/annotated.rtf"};
  std::string all;
  for (const std::string &f : files)
  {
    const std::string text = readFile(f);
    EXPECT_EQ(rtfProblem(text), "") << f;
    all += text;
  }

  // every link and page reference meets its bookmark
  const std::set<std::string> bookmarks = namesAfter(all, "{\\bkmkstart ");
  // A set, so several links to classA count once. C++ halves the backslashes: the text searched
  // for holds two before the l.
  std::set<std::string> used = namesAfter(all, "HYPERLINK  \\\\l \"");
  EXPECT_EQ(used.size(), 4u); // classA_a1, classA_a2, classA and annotated_intro
  for (const std::string &name : namesAfter(all, "PAGEREF "))
    used.insert(name);
  // Still four after adding the page references: none of them names a target that no link names.
  EXPECT_EQ(used.size(), 4u);
  for (const std::string &name : used)
    EXPECT_EQ(bookmarks.count(name), 1u) << name;
  EXPECT_EQ(countOf(all, "{\\tc\\tcl2 \\v A}"), 1);
  EXPECT_EQ(countOf(all, "{\\xe \\v addUp\\:A}"), 1);
  EXPECT_EQ(countOf(all, "{\\b B}"), 1) << "a class of another project is no link";

  // The checks up to here need no LibreOffice and have run by now; the skip only leaves out the
  // reading back.
  if (sofficeProgram().empty()) GTEST_SKIP() << sofficeMissing();
  auto texts = rtfToText(dir.path(), files);
  // ASSERT ends the test here, since the lookups below need the text of both files; the program's
  // log goes into the failure message.
  ASSERT_EQ(texts.size(), 2u) << readFile(dir / "soffice.log");
  const std::string &classText = texts[files[0]];
  for (const char *part : {"A Class Reference", "Public Member Functions", "addUp", "Helpers",
                           "Functions that help {a lot}.", "int A::addUp", "int A::helpOut()",
                           "alpha", "beta", "Overflow", "[inline]", "[virtual]",
                           "Class Members:", "xField", "the yField coordinate", "the introduction"})
    EXPECT_NE(classText.find(part), std::string::npos) << part << "\n" << classText;
  const std::string &indexText = texts[files[1]];
  for (const char *part : {"Class List", "Introduction", "Here are the classes.",
                           "A class with members.", "lib/A", "annotated entry"})
    EXPECT_NE(indexText.find(part), std::string::npos) << part << "\n" << indexText;
}
