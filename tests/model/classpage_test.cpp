/*
 * Runs the page-writing methods of a class against recording outputs and compares the recorded
 * calls, and reads back what the class adds to the tag file. A test sets options, builds a page
 * scope with a chosen layout, creates classes in it, calls one writing method and searches the
 * trace. In the full trace a line carries its format as a prefix, as in "html:writeRuler()";
 * asking for one format gives the same lines without it. Several tests also check that the enabled
 * formats are the same after a call as before it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "arguments.h"
#include "classdef.h"
#include "classfixture.h"
#include "docfixture.h"
#include "filedef.h"
#include "layout.h"
#include "namespacedef.h"
#include "qgstringbuffer.h"
#include "quorvex.h"

// The class page as call traces, and the class's section of the tag file.

using namespace docfixture;
using classfixture::derive;

namespace
{

using Lines = std::vector<std::string>;

/** A global scope, classes with pages, and a class layout of the case's choosing. */
struct Page : classfixture::ClassScope
{
  // Owns the classes that the tests hold as plain pointers. It is destroyed before the base class
  // part with the global scope, so the scope that the classes refer to outlives them.
  std::vector<std::unique_ptr<ClassDef>> classes;

  // With no layout given the list of entries is empty, which suits the tests that call a single
  // writing method directly.
  explicit Page(std::vector<LayoutDocEntry *> layout = {}) : ClassScope(layout) {}
  // Creates a class directly below the global scope. With linkable set to false the class has no
  // page to link to, so its name must appear as plain text.
  TestClass *cls(const char *name, bool linkable = true, const char *file = "a.h")
  {
    // The output name is "class" followed by the class name unchanged, so "A" gives "classA" and
    // "N::Plain" gives "classN::Plain". The expected links and file names in the traces rely on
    // this.
    auto *cd = new TestClass(name, (std::string("class") + name).c_str(), linkable);
    classes.emplace_back(cd);
    cd->setOuterScope(&global);
    (void)file;
    return cd;
  }
};

// For layout entries that need nothing but their kind; entries with a title or a member list type
// are built directly in the tests.
LayoutDocEntry *simple(LayoutDocEntry::Kind k)
{
  return new LayoutDocEntrySimple(k);
}

/** The lines of \a v that start with one of \a prefixes. */
Lines only(const Lines &v, const std::vector<std::string> &prefixes)
{
  // Keeps the order of the input and takes a line at most once, even when several prefixes match
  // it, because the inner loop ends at the first match. Searching with rfind from position 0 tests
  // the start of the line only.
  Lines r;
  for (const auto &l : v)
    for (const auto &p : prefixes)
      if (l.rfind(p, 0) == 0)
      {
        r.push_back(l);
        break;
      }
  return r;
}

} // namespace

// Shows which word the page title uses for a class: compound type, language and template arguments
// all have a say. An Objective-C interface is titled "Class", and a Fortran struct "Type".
TEST(ClassPage, TitlesPerKind)
{
  struct Row
  {
    const char *what;
    std::function<void(ClassDef *)> setUp;
    const char *title;
  };
  // The titles are written for a class displayed as plain "A". For the template row the leading
  // "A" is exchanged for the real display name before comparing, so the row does not depend on how
  // the parameters are spelled.
  const std::vector<Row> rows = {
      {"class", [](ClassDef *) {}, "A Class Reference"},
      {"Objective-C interface",
       [](ClassDef *cd)
       {
         cd->setCompoundType(ClassDef::Interface);
         cd->setLanguage(SrcLangExt_ObjC);
       },
       "A Class Reference"},
      {"Java enum", [](ClassDef *cd) { cd->setLanguage(SrcLangExt_Java); }, "A Enum Reference"},
      {"Fortran type",
       [](ClassDef *cd)
       {
         cd->setCompoundType(ClassDef::Struct);
         cd->setLanguage(SrcLangExt_Fortran);
       },
       "A Type Reference"},
      {"template",
       [](ClassDef *cd)
       {
         ArgumentList al;
         // A single argument without type or name is enough to turn the class into a template.
         al.append(std::make_unique<Argument>());
         cd->setTemplateArguments(&al);
       },
       "A Class Template Reference"},
  };
  for (const Row &r : rows)
  {
    SCOPED_TRACE(r.what);
    // Uses a real ClassDef because the Java enum flag can only be given here through the
    // constructor; setting the language in the row's setUp is not enough to get the "Enum" title.
    // setUp has to run before the display name is read, since template arguments change that name.
    EXPECT_SCENARIO({
      Page p;
      bool javaEnum = std::string(r.what) == "Java enum";
      auto *cd = new ClassDef("a.h", 1, 1, "A", ClassDef::Class, nullptr, nullptr, true, javaEnum);
      p.classes.emplace_back(cd);
      cd->setOuterScope(&p.global);
      r.setUp(cd);
      // the display name of a template carries its parameter text
      std::string expected = r.title;
      QCString shown = cd->displayName();
      if (shown != "A") expected.replace(0, 1, shown.data());
      Outputs out;
      cd->writeDocumentation(out.ol);
      EXPECT_TRUE(contains(out.trace, "*:parseText(\"" + expected + "\")")) << out.text();
    });
  }
}

// Brings together three decisions: whether the brief paragraph is written, whether there is a
// detailed section, and whether the paragraph ends in a link to that section.
TEST(ClassPage, BriefParagraphAndDetailedSection)
{
  struct Row
  {
    const char *what;
    classfixture::Options options;
    bool withDetails;
    Lines brief;   ///< calls of the brief section on HTML
    bool detailed; ///< the detailed section is written
  };
  // The link to "details" belongs inside the paragraph, before it is closed. It may appear only if
  // the detailed section is written too, otherwise it would lead nowhere.
  const Lines paragraphWithLink = {"html:startParagraph()", "*:generateDoc(\"Short.\",true,true)",
                                   "html:startTextLink(\"classA\",\"details\")",
                                   "html:endParagraph()", "html:writeSynopsis()"};
  const Lines paragraphOnly = {"html:startParagraph()", "*:generateDoc(\"Short.\",true,true)",
                               "html:endParagraph()", "html:writeSynopsis()"};
  // Even without a brief paragraph the synopsis call is still made on HTML.
  const Lines noParagraph = {"html:writeSynopsis()"};
  // BRIEF_MEMBER_DESC controls the paragraph. The detailed section is written if REPEAT_BRIEF is
  // on or if the class has a longer description: "Short." alone with REPEAT_BRIEF off gives none,
  // and adding "Long." brings it back. In the last row the section exists but there is no
  // paragraph that could hold the link.
  const std::vector<Row> rows = {
      {"defaults", {"BRIEF_MEMBER_DESC", "REPEAT_BRIEF"}, false, paragraphWithLink, true},
      {"no repeat, no details", {"BRIEF_MEMBER_DESC"}, false, paragraphOnly, false},
      {"no repeat, details", {"BRIEF_MEMBER_DESC"}, true, paragraphWithLink, true},
      {"no brief in member lists", {"REPEAT_BRIEF"}, false, noParagraph, true},
  };
  for (const Row &r : rows)
  {
    SCOPED_TRACE(r.what);
    // Both options are switched off first and then the row's own are switched on, so a row
    // describes the full state whatever the defaults are. The brief calls are filtered out of the
    // trace by prefix before comparing, as the detailed section adds calls of its own. When that
    // section is expected, its anchor must come before its heading, because the link in the
    // paragraph points at the anchor.
    EXPECT_SCENARIO({
      Config_getBool("BRIEF_MEMBER_DESC") = false;
      Config_getBool("REPEAT_BRIEF") = false;
      for (const char *o : r.options)
        Config_getBool(o) = true;
      Page p({simple(LayoutDocEntry::BriefDesc),
              new LayoutDocEntrySection(LayoutDocEntry::DetailedDesc, "Details")});
      TestClass *cd = p.cls("A");
      cd->setBriefDescription("Short.", "a.h", 1);
      if (r.withDetails) cd->setDocumentation("Long.", "a.h", 2);
      Outputs out;
      cd->writeDocumentationContents(out.ol);
      Lines brief =
          only(out.trace, {"html:startParagraph", "*:generateDoc(\"Short.\",true",
                           "html:startTextLink", "html:endParagraph", "html:writeSynopsis"});
      EXPECT_EQ(brief, r.brief) << out.text();
      EXPECT_EQ(contains(out.trace, "*:parseText(\"Details\")"), r.detailed) << out.text();
      if (r.detailed)
        EXPECT_TRUE(
            inOrder(out.trace, {"html:writeAnchor(null,\"details\")", "*:parseText(\"Details\")",
                                "html:startTextBlock(false)", "html:endTextBlock(false)"}))
            << out.text();
    });
  }
}

// Covers the three choices in the include line: the keyword, the delimiters around the name, and
// whether the name becomes a link.
TEST(ClassPage, IncludeLine)
{
  struct Row
  {
    const char *what;
    SrcLangExt lang;
    bool local, withFile;
    Lines calls; ///< the HTML calls between the typewriter font markers
  };
  // For C++ and Objective-C the local flag chooses quotes or angle brackets. Java and IDL use
  // quotes although their rows have local set to false, and they end with a semicolon. The name is
  // a link only when a file is attached, and the link then goes to "a_8h_source", the output name
  // given to that file in the test.
  const std::vector<Row> rows = {
      {"system include",
       SrcLangExt_Cpp,
       false,
       false,
       {"docify(\"#include \")", "docify(\"<\")", "docify(\"lib/a.h\")", "docify(\">\")"}},
      {"local include linked to the file",
       SrcLangExt_Cpp,
       true,
       true,
       {"docify(\"#include \")", "docify(\"\"\")",
        "writeObjectLink(null,\"a_8h_source\",null,\"lib/a.h\")", "docify(\"\"\")"}},
      {"Objective-C import",
       SrcLangExt_ObjC,
       false,
       false,
       {"docify(\"#import \")", "docify(\"<\")", "docify(\"lib/a.h\")", "docify(\">\")"}},
      {"Java import",
       SrcLangExt_Java,
       false,
       false,
       {"docify(\"import \")", "docify(\"\"\")", "docify(\"lib/a.h\")", "docify(\"\"\")",
        "docify(\";\")"}},
      {"IDL import",
       SrcLangExt_IDL,
       false,
       false,
       {"docify(\"import \")", "docify(\"\"\")", "docify(\"lib/a.h\")", "docify(\"\"\")",
        "docify(\";\")"}},
  };
  for (const Row &r : rows)
  {
    SCOPED_TRACE(r.what);
    // The comparison drops two calls at each end, the opening paragraph and typewriter calls and
    // their closing counterparts. The system include row thus expects 4 calls out of 8. The size
    // must be at least 4 before that range is formed, or its iterators would cross, hence the
    // assertion that stops the test.
    EXPECT_SCENARIO({
      Page p({simple(LayoutDocEntry::ClassIncludes)});
      TestClass *cd = p.cls("A");
      cd->setLanguage(r.lang);
      TestFile file("/src/lib/", "a.h", "a_8h_source");
      cd->setIncludeFile(r.withFile ? &file : nullptr, "lib/a.h", r.local, false);
      Outputs out;
      cd->writeIncludeFiles(out.ol);
      Lines html = out.of("html");
      ASSERT_GE(html.size(), 4u) << out.text();
      EXPECT_EQ(html.front(), "startParagraph()");
      EXPECT_EQ(html[1], "startTypewriter()");
      EXPECT_EQ(Lines(html.begin() + 2, html.end() - 2), r.calls) << out.text();
      // the other formats show the name as text
      EXPECT_TRUE(contains(out.of("latex"), "docify(\"lib/a.h\")")) << out.text();
    });
  }
}

TEST(ClassPage, IncludeLineKeepsFormatsTheCallerSwitchedOff)
{
  // HTML is off before the call, and the include line treats HTML separately from the other
  // formats. It must therefore put back the state it found rather than simply enable HTML, and
  // must write nothing there in the meantime. LaTeX still shows the file name, which proves that
  // the section was written at all.
  EXPECT_SCENARIO({
    Page p;
    TestClass *cd = p.cls("A");
    TestFile file("/src/lib/", "a.h", "a_8h_source");
    cd->setIncludeFile(&file, "lib/a.h", true, false);
    Outputs out;
    out.ol.disable(OutputGenerator::Html);
    cd->writeIncludeFiles(out.ol);
    EXPECT_TRUE(out.of("html").empty()) << out.text();
    EXPECT_FALSE(out.ol.isEnabled(OutputGenerator::Html));
    EXPECT_TRUE(contains(out.of("latex"), "docify(\"lib/a.h\")")) << out.text();
  });
}

TEST(ClassPage, TextualBaseAndDerivedLists)
{
  // With diagrams off, the relations appear as text: one paragraph for the bases, then one for the
  // derived classes. B1 and D have pages and become links, whereas B2 is not linkable and is
  // written as plain text. The private inheritance of D is added in brackets after its name. LaTeX
  // is disabled beforehand, so the section must neither write to it nor leave it enabled.
  EXPECT_SCENARIO({
    Config_getBool("CLASS_DIAGRAMS") = false;
    Config_getString("GENERATE_TAGFILE") = "";
    Page p({simple(LayoutDocEntry::ClassInheritanceGraph)});
    TestClass *b1 = p.cls("B1");
    TestClass *b2 = p.cls("B2", false);
    TestClass *a = p.cls("A");
    TestClass *d = p.cls("D");
    derive(a, b1, Protected, Virtual);
    derive(a, b2);
    derive(d, a, Private);
    Outputs out;
    out.ol.disable(OutputGenerator::Latex); // the caller's choice must survive the section
    a->writeInheritanceGraph(out.ol);
    EXPECT_FALSE(out.ol.isEnabled(OutputGenerator::Latex));
    EXPECT_TRUE(out.ol.isEnabled(OutputGenerator::Html));
    EXPECT_TRUE(inOrder(out.of("html"),
                        {"startParagraph()", "writeObjectLink(null,\"classB1\",null,\"B1\")",
                         "docify(\"B2\")", "endParagraph()", "startParagraph()",
                         "writeObjectLink(null,\"classD\",null,\"D\")", "docify(\" [\")",
                         "docify(\"private\")", "docify(\"]\")", "endParagraph()"}))
        << out.text();
    EXPECT_TRUE(contains(out.trace, "*:parseText(\"Inherits \")")) << out.text();
    // the text lists reach man pages too when no picture is drawn
    EXPECT_TRUE(contains(out.of("man"), "docify(\"B2\")")) << out.text();
    EXPECT_TRUE(out.of("latex").empty());
  });
}

TEST(ClassPage, WithADiagramTheListsAreForManPagesOnly)
{
  // HAVE_DOT is off, so the built-in class diagram is drawn. HTML then gets the picture without
  // the textual link to B, while the man page, which has no picture, still gets the list. Since
  // the method switches formats on and off for this, the loop at the end checks that all three are
  // enabled again.
  EXPECT_SCENARIO({
    Config_getBool("CLASS_DIAGRAMS") = true;
    Config_getBool("HAVE_DOT") = false;
    Page p;
    TestClass *b = p.cls("B");
    TestClass *a = p.cls("A");
    derive(a, b);
    Outputs out;
    a->writeInheritanceGraph(out.ol);
    EXPECT_TRUE(contains(out.of("html"), "endClassDiagram(obj,\"classA\",\"A\")")) << out.text();
    EXPECT_FALSE(contains(out.of("html"), "writeObjectLink(null,\"classB\",null,\"B\")"));
    EXPECT_TRUE(contains(out.of("man"), "writeObjectLink(null,\"classB\",null,\"B\")"));
    for (auto t : {OutputGenerator::Html, OutputGenerator::Latex, OutputGenerator::Man})
      EXPECT_TRUE(out.ol.isEnabled(t));
  });
}

TEST(ClassPage, UsedFilesAndLayoutErrors)
{
  // The file entry does not belong in a class layout and is placed between two valid entries on
  // purpose: it must be reported, and the author section after it must still be written. The
  // expected message takes the entry's number from the enumeration, so reordering the enumeration
  // does not break the test. The message is read before the expectations run, as that also ends
  // the capture.
  EXPECT_SCENARIO({
    Page p({simple(LayoutDocEntry::ClassUsedFiles), simple(LayoutDocEntry::FileIncludes),
            simple(LayoutDocEntry::AuthorSection)});
    TestClass *cd = p.cls("A");
    cd->insertUsedFile("a.h");
    Outputs out;
    testing::internal::CaptureStderr();
    cd->writeDocumentationContents(out.ol);
    std::string e = testing::internal::GetCapturedStderr();
    EXPECT_NE(e.find("Internal inconsistency: member " +
                     std::to_string(static_cast<int>(LayoutDocEntry::FileIncludes)) +
                     " should not be part of LayoutDocManager::Class entry list\n"),
              std::string::npos)
        << e;
    // the ruler and the heading, no item list for files not among the inputs; not on man pages
    EXPECT_TRUE(inOrder(out.trace, {"html:writeRuler()", "*:parseText(\"The documentation"
                                                         " for this class was generated from the"
                                                         " following file:\")"}))
        << out.text();
    EXPECT_TRUE(contains(out.trace, "*:parseText(\"The documentation for this class was "
                                    "generated from the following file:\")"))
        << out.text();
    EXPECT_FALSE(contains(out.of("html"), "startItemList()"));
    EXPECT_FALSE(contains(out.of("man"), "writeRuler()"));
    // the walk went on to the author section, for man pages only
    EXPECT_TRUE(contains(out.of("man"), "startGroupHeader(0)")) << out.text();
    EXPECT_FALSE(contains(out.of("html"), "startGroupHeader(0)"));
  });
}

// Start and end calls must be paired like brackets, because the end of a frame restores the state
// that was in force at its start.
TEST(ClassPage, SeparateMemberPagesKeepHtmlOffThroughNestedFrames)
{
  // The inner class starts when HTML is already off and warnings are already suppressed, so its
  // end must leave both that way; only the end of the outer frame turns HTML and the warnings back
  // on. The warning flag is a global shared with other code and is set to false first, to make the
  // change visible. LaTeX must stay enabled throughout.
  EXPECT_SCENARIO({
    Config_getBool("SEPARATE_MEMBER_PAGES") = true;
    Page p;
    TestClass *outer = p.cls("A");
    TestClass *inner = p.cls("A::In");
    Quorvex::suppressDocWarnings = false;
    Outputs out;
    outer->startMemberDocumentation(out.ol);
    EXPECT_FALSE(out.ol.isEnabled(OutputGenerator::Html));
    EXPECT_TRUE(Quorvex::suppressDocWarnings);
    inner->startMemberDocumentation(out.ol);
    inner->endMemberDocumentation(out.ol);
    // the inner frame leaves the outer one as it was
    EXPECT_FALSE(out.ol.isEnabled(OutputGenerator::Html));
    EXPECT_TRUE(Quorvex::suppressDocWarnings);
    EXPECT_TRUE(out.ol.isEnabled(OutputGenerator::Latex));
    outer->endMemberDocumentation(out.ol);
    EXPECT_TRUE(out.ol.isEnabled(OutputGenerator::Html));
    EXPECT_FALSE(Quorvex::suppressDocWarnings);
  });
}

TEST(ClassPage, TagFileHeaderAndBaseElements)
{
  // The tag file is a global that writes to a local buffer here, so the device is detached at the
  // end, before buffer and device go out of scope. Optional elements appear only when their value
  // is set: the plain class has no anchor, id or template arguments. Among the bases, public and
  // non-virtual are the defaults and are not spelled out, so Pub has no attributes while ProVirt
  // has both. The base that is not linkable gets no element. The base elements come from the
  // inheritance section, not from the header.
  EXPECT_SCENARIO({
    Config_getString("GENERATE_TAGFILE") = "out.tag";
    Config_getBool("CLASS_DIAGRAMS") = false;
    QGString buf;
    QGStringBuffer dev(&buf);
    dev.open(IO_WriteOnly);
    Quorvex::tagFile.setDevice(&dev);
    auto written = [&]
    {
      // The buffer's data may be null when nothing was written, and a std::string must not be
      // constructed from null, so that case gives an empty string.
      std::string s = buf.data() ? std::string(buf.data(), buf.length()) : std::string();
      buf = QGString();
      // Reopening starts the device afresh on the emptied buffer, so each call returns just what
      // was written since the previous one.
      dev.close();
      dev.open(IO_WriteOnly);
      return s;
    };
    Page p;

    TestClass *plain = p.cls("N::Plain");
    plain->writeTagFileMarker();
    EXPECT_EQ(written(), "  <compound kind=\"class\">\n"
                         "    <name>N::Plain</name>\n"
                         "    <filename>classN::Plain.html</filename>\n");

    TestClass *objc = p.cls("Obj");
    objc->setLanguage(SrcLangExt_ObjC);
    objc->m_anchor = "anc";
    objc->setId("c:objc(cs)Obj");
    ArgumentList al;
    for (const char *n : {"T", "U"})
    {
      auto a = std::make_unique<Argument>();
      // Only the name ends up in the tag file; the expected elements are T and U, without
      // "typename".
      a->type = "typename";
      a->name = n;
      al.append(std::move(a));
    }
    objc->setTemplateArguments(&al);
    objc->writeTagFileMarker();
    EXPECT_EQ(written(), "  <compound kind=\"class\" objc=\"yes\">\n"
                         "    <name>Obj</name>\n"
                         "    <filename>classObj.html</filename>\n"
                         "    <anchor>anc</anchor>\n"
                         "    <clangid>c:objc(cs)Obj</clangid>\n"
                         "    <templarg>T</templarg>\n"
                         "    <templarg>U</templarg>\n");

    TestClass *a = p.cls("A");
    derive(a, p.cls("Pub"));
    derive(a, p.cls("ProVirt"), Protected, Virtual);
    derive(a, p.cls("Priv"), Private);
    derive(a, p.cls("Hidden", false));
    Outputs out;
    a->writeInheritanceGraph(out.ol);
    EXPECT_EQ(written(),
              "    <base>Pub</base>\n"
              "    <base protection=\"protected\" virtualness=\"virtual\">ProVirt</base>\n"
              "    <base protection=\"private\">Priv</base>\n");
    Quorvex::tagFile.unsetDevice();
  });
}

TEST(ClassPage, SummaryLinksCloseOnlyWhenOneWasWritten)
{
  // The first class has no members, so neither link applies and HTML must stay completely empty,
  // without a stray closing div. The second has one public method, which brings both the section
  // link and the link to the list of all members. The last argument is true for the first link and
  // false for the one after it, and the closing div follows once at the end. LaTeX gets nothing,
  // as these links are for HTML.
  EXPECT_SCENARIO({
    Page p({new LayoutDocEntryMemberDecl(MemberListType_pubMethods, "Public Methods", ""),
            simple(LayoutDocEntry::ClassAllMembersLink)});
    TestClass *empty = p.cls("E");
    Outputs none;
    empty->writeSummaryLinks(none.ol);
    EXPECT_TRUE(none.of("html").empty()) << none.text();

    TestClass *cd = p.cls("A");
    MemberDef md("a.h", 10, 1, "void", "f", "()", nullptr, Public, Normal, false, Member,
                 MemberType_Function, nullptr, nullptr);
    md.setMemberClass(cd);
    md.setBriefDescription("Does it.", "a.h", 9);
    cd->insertMember(&md);
    Outputs out;
    cd->writeSummaryLinks(out.ol);
    EXPECT_EQ(out.of("html"),
              (Lines{"writeSummaryLink(null,\"pub-methods\",\"Public Methods\",true)",
                     "writeSummaryLink(\"" + std::string(cd->getMemberListFileName().data()) +
                         "\",\"all-members-list\",\"List of all members\",false)",
                     "writeString(\"  </div>\n\")"}))
        << out.text();
    EXPECT_TRUE(out.of("latex").empty());
  });
}

// A class without a page must not cut off the classes nested inside it.
TEST(ClassPage, NestedPagesSkipEmbeddedClassesButVisitTheirInnerOnes)
{
  // The three classes form a chain, O, O::M, O::M::D. The walk starts at O and has to pass through
  // O::M, which gets no progress message, to reach O::M::D, which gets a message and a page. The
  // messages go to stdout, so they are captured around the call, and the HTML trace confirms that
  // page contents were really started.
  EXPECT_SCENARIO({
    Page p;
    TestClass *outer = p.cls("O");
    TestClass *mid = p.cls("O::M", false); // no page of its own
    TestClass *deep = p.cls("O::M::D");
    outer->addInnerCompound(mid);
    mid->addInnerCompound(deep);
    Outputs out;
    testing::internal::CaptureStdout();
    outer->writeDocumentationForInnerClasses(out.ol);
    std::string said = testing::internal::GetCapturedStdout();
    EXPECT_EQ(said.find("Generating docs for nested compound O::M...\n"), std::string::npos)
        << said;
    EXPECT_NE(said.find("Generating docs for nested compound O::M::D...\n"), std::string::npos)
        << said;
    EXPECT_TRUE(contains(out.of("html"), "startContents()")) << out.text();
  });
}

// Checks how the body of a struct is written inside the row of the member that has it as its type:
// first the opening with keyword, optional name and brace, then the struct's own members.
TEST(ClassPage, AnonymousClassBodyInsideAMemberRow)
{
  struct Row
  {
    const char *name;
    bool linkable;
    Lines head; ///< the HTML calls before the member rows
  };
  // An anonymous struct goes straight from the keyword to the brace. A named one shows its name
  // without the scope, "Named" for "N::Named", as a link if it is linkable and in bold otherwise.
  const std::vector<Row> rows = {
      {"N::@0", true, {"docify(\"struct\")", "docify(\" {\")", "endMemberItem()"}},
      {"N::Named",
       true,
       {"docify(\"struct\")", "docify(\" \")", "writeObjectLink(null,null,\"anc\",\"Named\")",
        "docify(\" {\")", "endMemberItem()"}},
      {"N::Named",
       false,
       {"docify(\"struct\")", "docify(\" \")", "startBold()", "docify(\"Named\")", "endBold()",
        "docify(\" {\")", "endMemberItem()"}},
  };
  for (const Row &r : rows)
  {
    // Two rows share the name N::Named, so the trace includes the linkable flag to tell them
    // apart.
    SCOPED_TRACE(testing::Message() << r.name << " " << r.linkable);
    // The owner's real anchor is generated, so it is replaced by "anc" in the recorded calls
    // before they are compared with the table. An empty anchor has to be ruled out first, because
    // searching for an empty string always succeeds and the replacing loop would not end. The head
    // is cut to the shorter of the trace and the expectation, so a short trace fails the
    // comparison instead of reading past its end. After the head, any later call that starts a
    // member item counts as the struct's own row.
    EXPECT_SCENARIO({
      Page p({new LayoutDocEntryMemberDecl(MemberListType_pubAttribs, "Attributes", "")});
      auto *cd = new TestClass(r.name, "structN", r.linkable);
      p.classes.emplace_back(cd);
      cd->setCompoundType(ClassDef::Struct);
      MemberDef field("a.h", 10, 1, "int", "x", nullptr, nullptr, Public, Normal, false, Member,
                      MemberType_Variable, nullptr, nullptr);
      field.setMemberClass(cd);
      cd->insertMember(&field);
      MemberDef owner("a.h", 12, 1, "struct N::@0", "s", nullptr, nullptr, Public, Normal, false,
                      Member, MemberType_Variable, nullptr, nullptr);
      Outputs out;
      // the member row's anchor stands in for the anchor of the owning member
      owner.setAnchor();
      cd->writeDeclaration(out.ol, &owner, false, nullptr, nullptr);
      Lines html = out.of("html");
      std::string anc = owner.anchor().data() ? owner.anchor().data() : "";
      Lines head(html.begin(), html.begin() + std::min(html.size(), r.head.size()));
      for (auto &l : head)
        for (size_t at; !anc.empty() && (at = l.find(anc)) != std::string::npos;)
          l.replace(at, anc.size(), "anc");
      EXPECT_EQ(head, r.head) << out.text();
      // then the struct's own rows
      bool rowFollows = false;
      for (size_t i = r.head.size(); i < html.size(); i++)
        rowFollows = rowFollows || html[i].rfind("startMemberItem(", 0) == 0;
      EXPECT_TRUE(rowFollows) << out.text();
    });
  }
}
