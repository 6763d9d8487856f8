// The namespace page, namespace lists and the namespace's tag-file section, checked as the
// calls the generators receive and the bytes the tag file gets.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "classdef.h"
#include "collections.h"
#include "docfixture.h"
#include "layout.h"
#include "memberdef.h"
#include "membergroup.h"
#include "memberlist.h"
#include "namespacedef.h"
#include "pagefixture.h"
#include "qgstringbuffer.h"
#include "quorvex.h"
#include "section.h"

using namespace docfixture;
using namespace pagefixture;

namespace
{

// Makes a documented function for the page tests. The definition is put together from the
// namespace's name, for example "void ns::f". The caller has to keep the member alive while pages
// are written, because insertMember is given a raw pointer.
std::unique_ptr<MemberDef> function(const char *name, NamespaceDef *nd)
{
  auto md = std::make_unique<MemberDef>("a.h", 3, 1, "void", name, "()", nullptr, Public, Normal,
                                        false, Member, MemberType_Function, nullptr, nullptr);
  md->setNamespace(nd);
  md->setDefinition((std::string("void ") + nd->name().data() + "::" + name).c_str());
  // The documentation gives the function a detailed block of its own on the page and makes it
  // eligible for the tag file.
  md->setDocumentation("Details.", "a.h", 2);
  md->setAnchor();
  return md;
}

std::unique_ptr<NamespaceDef> documented(const char *name, SrcLangExt lang = SrcLangExt_Cpp,
                                         const char *type = nullptr, const char *ref = nullptr,
                                         bool published = false)
{
  // The page name argument stays null, so the output file is derived from the namespace's name. A
  // non-null ref marks the namespace as coming from another project's tag file.
  auto nd = std::make_unique<NamespaceDef>("a.h", 1, 1, name, ref, nullptr, type, published);
  nd->setLanguage(lang);
  // The text makes the namespace linkable, which the lists and summary links below rely on.
  nd->setDocumentation("Text.", "a.h", 1);
  return nd;
}

} // namespace

TEST(NamespacePage, TitleByLanguageAndKind)
{
  // The kind usually follows the name, as in "M Module Reference", but Java puts it in front: a::b
  // becomes "Package a.b". The two C rows differ in the published flag only and share one title,
  // so the flag shows in the label and not in the title.
  struct Case
  {
    const char *name;
    SrcLangExt lang;
    const char *type;
    bool published;
    const char *title;
  } cases[] = {
      {"ns", SrcLangExt_Cpp, nullptr, true, "ns Namespace Reference"},
      {"a::b", SrcLangExt_Java, nullptr, false, "Package a.b"},
      {"M", SrcLangExt_IDL, "module", true, "M Module Reference"},
      {"C", SrcLangExt_IDL, "constants", false, "C Constant Group Reference"},
      {"C", SrcLangExt_IDL, "constants", true, "C Constant Group Reference"},
  };
  // startFile receives the name as it was given, a::b, while its title argument already has the
  // language's separator. The rows for ns and M are published as well but expect no label, which
  // shows that the flag alone is not enough.
  for (const Case &c : cases)
    EXPECT_SCENARIO({
      PageWorld w;
      auto nd = documented(c.name, c.lang, c.type, nullptr, c.published);
      Outputs out;
      nd->writeDocumentation(out.ol);
      std::string file = nd->getOutputFileBase().data();
      std::string title = c.title;
      EXPECT_EQ(out.of("man")[0],
                "startFile(\"" + file + "\",\"" + c.name + "\",\"" + title + "\")");
      EXPECT_TRUE(contains(out.trace, "*:parseText(\"" + title + "\")")) << out.text();
      // only a published IDL constant group is labelled, and on HTML only
      bool label = c.published && c.lang == SrcLangExt_IDL && std::string(c.type) == "constants";
      EXPECT_EQ(contains(out.of("html"), "writeLabel(\"published\",false)"), label);
      EXPECT_EQ(countOf(out.trace, "latex:writeLabel("), 0);
    });
}

TEST(NamespacePage, LayoutEntryOfAnotherPageKindIsReportedAndSkipped)
{
  // ClassIncludes is an entry for class pages, so the namespace page has no way to write it. The
  // message gives the entry kind as a number, which is why the expected text is built from the
  // enum's integer value. The error stream is captured around writeDocumentation alone, so the
  // search sees just what the page reports.
  EXPECT_SCENARIO({
    PageWorld w;
    LayoutDocManager::instance().addEntry(LayoutDocManager::Namespace,
                                          new LayoutDocEntrySimple(LayoutDocEntry::ClassIncludes));
    auto nd = documented("ns");
    Outputs out;
    ::testing::internal::CaptureStderr();
    nd->writeDocumentation(out.ol);
    std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("Internal inconsistency: member " +
                          std::to_string((int)LayoutDocEntry::ClassIncludes) +
                          " should not be part of LayoutDocManager::Namespace entry list"),
              std::string::npos)
        << errors;
    EXPECT_EQ(out.of("html").back(), "endFile()"); // the page is still written to its end
  });
}

TEST(NamespacePage, BriefAndDetailedDescription)
{
  struct Case
  {
    // Sets REPEAT_BRIEF, which is enough to create a detailed section even where there is no
    // detailed text.
    bool repeatBrief;
    const char *doc;
    // Whether the "details" anchor and its heading are expected; the two must appear or be missing
    // together.
    bool detailed;
  } cases[] = {
      {false, nullptr, false}, // brief only: no detailed section at all
      {true, nullptr, true},   // the brief repeated as the detailed section
      {false, "More.", true},
  };
  // The namespace is built by hand because documented() adds detailed text, and with that the two
  // rows without it could not be tested. In the third row the section exists thanks to "More.",
  // and the brief must not be repeated in it.
  for (const Case &c : cases)
    EXPECT_SCENARIO({
      Config_getBool("REPEAT_BRIEF") = c.repeatBrief;
      PageWorld w;
      NamespaceDef nd("a.h", 1, 1, "ns");
      nd.setBriefDescription("Brief.", "a.h", 1);
      if (c.doc) nd.setDocumentation(c.doc, "a.h", 2);
      Outputs out;
      nd.writeDocumentation(out.ol);
      EXPECT_EQ(contains(out.of("html"), "writeAnchor(null,\"details\")"), c.detailed);
      EXPECT_EQ(contains(out.trace, "*:parseText(\"Detailed Description\")"), c.detailed);
      EXPECT_EQ(contains(out.trace, "*:generateDoc(\"Brief.\",false,false)"),
                c.detailed && c.repeatBrief);
      // the man page separates the repeated brief from the details
      EXPECT_EQ(contains(out.of("man"), "writeString(\"\n\n\")"), c.repeatBrief && c.doc);
      EXPECT_FALSE(contains(out.of("html"), "writeString(\"\n\n\")"));
    });
}

TEST(NamespacePage, SeparateMemberPagesKeepMemberDocumentationOffTheHtmlPage)
{
  // With separate pages HTML opens two files, the namespace page and then the page of f, and the
  // documentation block has to come after the second startFile. Without them there is one file and
  // the block is in it. At the end suppressDocWarnings must be false again: it is global, and left
  // on it would affect whatever is documented next.
  for (bool separate : {false, true})
    EXPECT_SCENARIO({
      Config_getBool("SEPARATE_MEMBER_PAGES") = separate;
      PageWorld w;
      auto nd = documented("ns");
      auto f = function("f", nd.get());
      nd->insertMember(f.get());
      Outputs out;
      nd->writeDocumentation(out.ol);
      std::vector<std::string> html = out.of("html");
      // HTML: on the namespace page only without separate pages, else on the member's page
      int memberDoc = indexOf(html, "startMemberDoc(\"ns\",\"f\"");
      ASSERT_NE(memberDoc, -1) << out.text();
      EXPECT_EQ(countOf(html, "startFile("), separate ? 2 : 1);
      if (separate) EXPECT_GT(memberDoc, indexOf(html, "startFile(", 1));
      for (const char *printed : {"latex", "man"})
      {
        // The printed formats ignore the option: in both runs they have a single file that
        // contains the function's documentation once.
        EXPECT_EQ(countOf(out.of(printed), "startFile("), 1) << printed;
        EXPECT_EQ(countOf(out.of(printed), "startMemberDoc(\"ns\",\"f\""), 1) << printed;
      }
      EXPECT_FALSE(Quorvex::suppressDocWarnings);
    });
}

TEST(NamespacePage, MemberGroupsOfTheirOwn)
{
  // The group shows up under its header only when it forms a section of its own. "[NOHEADER]" is a
  // marker for a group without a title, so its text must not reach the output.
  struct Case
  {
    bool subGrouping;
    const char *header;
    bool written;
  } cases[] = {
      {false, "Tools", true},
      {false, "[NOHEADER]", false},
      {true, "Tools", false}, // all in one section: written inside that section
  };
  // The group's id, 1, is also its key in the namespace's group dictionary. The function is
  // inserted into the group and not into the namespace, so the output under test comes from the
  // group alone.
  for (const Case &c : cases)
    EXPECT_SCENARIO({
      Config_getBool("SUBGROUPING") = c.subGrouping;
      PageWorld w;
      auto nd = documented("ns");
      auto f = function("f", nd.get());
      auto *mg = new MemberGroup(nd.get(), 1, c.header, nullptr, "a.h");
      nd->getMemberGroupSDict()->append(1, mg);
      mg->insertMember(f.get());
      Outputs out;
      nd->writeDocumentation(out.ol);
      std::string headerText = "*:parseText(\"" + std::string(c.header) + "\")";
      EXPECT_EQ(contains(out.trace, headerText), c.written) << out.text();
    });
}

TEST(NamespacePage, NamespaceLists)
{
  // One list holds both a module and a constant group, and isConstantGroup selects which of them
  // is written. For "idl", false gives the row for M and true the row for C. With VHDL output the
  // same list gives nothing.
  struct Case
  {
    // Selects the namespaces put into the list by the branches below.
    const char *what;
    bool isConstantGroup;
    bool vhdl;
    // An empty vector means no output at all. An empty first string means a row without a prefix,
    // as for the C++ namespace k.
    std::vector<std::string> rows; // prefix and link text of each row
    // A constant group in a language other than IDL is reported when the ordinary namespaces are
    // written, and it is then listed like one of them. When constant groups are asked for, it is
    // passed over silently.
    bool reported;
  } cases[] = {
      {"undocumented", false, false, {}, false},
      {"idl", false, false, {"docify(\"module \")", "M"}, false},
      {"idl", true, false, {"docify(\"constants\")", "C"}, false},
      {"idl", false, true, {}, false},
      {"java", false, false, {"docify(\"package \")", "p"}, false},
      {"c++ constants", false, false, {"", "k"}, true},
      {"c++ constants", true, false, {}, false},
  };
  // The namespaces belong to keep, which is declared before the dictionary and so outlives it; the
  // dictionary is filled with raw pointers. The last argument of writeDeclaration asks for local
  // names, so x::M is linked as M.
  for (const Case &c : cases)
    EXPECT_SCENARIO({
      Config_getBool("OPTIMIZE_OUTPUT_VHDL") = c.vhdl;
      PageWorld w;
      std::vector<std::unique_ptr<NamespaceDef>> keep;
      NamespaceSDict list;
      std::string what = c.what;
      if (what == "undocumented")
      {
        // Neither entry is linkable: the first has no documentation, and the second is an unnamed
        // scope as well.
        keep.push_back(std::make_unique<NamespaceDef>("a.h", 1, 1, "x::u"));
        keep.push_back(std::make_unique<NamespaceDef>("a.h", 1, 1, "x::@0"));
      }
      else if (what == "idl")
      {
        keep.push_back(documented("x::M", SrcLangExt_IDL, "module"));
        keep.push_back(documented("x::C", SrcLangExt_IDL, "constants"));
      }
      else if (what == "java")
        keep.push_back(documented("x::p", SrcLangExt_Java));
      else
        keep.push_back(documented("x::k", SrcLangExt_Cpp, "constants"));
      for (auto &nd : keep)
        list.append(nd->name(), nd.get());
      Outputs out;
      ::testing::internal::CaptureStderr();
      list.writeDeclaration(out.ol, "Namespaces", c.isConstantGroup, true);
      std::string errors = ::testing::internal::GetCapturedStderr();
      std::vector<std::string> html = out.of("html");
      EXPECT_EQ(errors.find("constant group but not IDL?") != std::string::npos, c.reported)
          << errors;
      if (c.rows.empty())
      {
        // The whole trace has to be empty, so the heading must be held back too until there is a
        // row to put under it.
        EXPECT_TRUE(out.trace.empty()) << out.text();
        return;
      }
      std::vector<std::string> expected = {"startMemberHeader(\"namespaces\")", "startMemberList()",
                                           "startMemberDeclaration()"};
      if (!c.rows[0].empty()) expected.push_back(c.rows[0]);
      expected.push_back("insertMemberAlign(false)");
      EXPECT_TRUE(inOrder(html, expected)) << out.text();
      EXPECT_EQ(countOf(html, "startMemberDeclaration()"), 1) << out.text();
      EXPECT_EQ(countOf(html, "docify("), c.rows[0].empty() ? 0 : 1) << out.text();
      int link = indexOf(html, "writeObjectLink(");
      ASSERT_NE(link, -1);
      EXPECT_NE(html[link].find(",\"" + c.rows[1] + "\")"), std::string::npos) << html[link];
      EXPECT_EQ(html.back(), "endMemberList()");
    });
}

TEST(NamespacePage, SummaryLinks)
{
  // The last argument of writeSummaryLink is true for the first link written and false for the one
  // after it. The closing div is tied to that first link, so a namespace without contents leaves
  // no stray end tag. Only HTML receives these calls.
  EXPECT_SCENARIO({
    PageWorld w;
    auto empty = documented("e");
    Outputs none;
    empty->writeSummaryLinks(none.ol);
    EXPECT_TRUE(none.trace.empty()) << none.text(); // not even the closing tag

    auto nd = documented("ns");
    auto inner = documented("ns::in");
    auto f = function("f", nd.get());
    nd->insertNamespace(inner.get());
    nd->insertMember(f.get());
    Outputs out;
    nd->writeSummaryLinks(out.ol);
    EXPECT_EQ(out.of("html"), (std::vector<std::string>{
                                  "writeSummaryLink(null,\"namespaces\",\"Namespaces\",true)",
                                  "writeSummaryLink(null,\"func-members\",\"Functions\",false)",
                                  "writeString(\"  </div>\n\")"}));
    EXPECT_TRUE(out.of("latex").empty());
  });
}

TEST(NamespacePage, QuickMemberLinks)
{
  // Three members are inserted, but h belongs to the namespace other and gets no row. The current
  // member, g, is highlighted by the class qindexHL, and its name is spaced and escaped, from g<T>
  // to g&lt; T &gt;. The text is cut out of the recorded calls: the opening writeString(" takes 13
  // characters and the closing ") another 2, hence 13 and size - 15. A call of another kind in the
  // trace would garble the text and fail the comparison.
  EXPECT_SCENARIO({
    PageWorld w;
    auto nd = documented("ns");
    auto f = function("f", nd.get()), g = function("g<T>", nd.get());
    auto foreign = function("h", nd.get());
    NamespaceDef other("a.h", 1, 1, "other");
    foreign->setNamespace(&other);
    for (MemberDef *md : {f.get(), g.get(), foreign.get()})
      nd->insertMember(md);
    std::vector<std::string> trace;
    OutputList list;
    list.add(new RecordingGenerator<OutputGenerator::Html>(&trace));
    nd->writeQuickMemberLinks(list, g.get());
    std::string text;
    for (const auto &l : trace)
      text += l.substr(13, l.size() - 15); // the text inside writeString("...")
    std::string fa = f->anchor().data(), ga = g->anchor().data();
    EXPECT_EQ(text,
              "      <div class=\"navtab\">\n"
              "        <table>\n"
              "          <tr><td class=\"navtab\"><a class=\"qindex\" href=\"namespacens.html#" +
                  fa +
                  "\">f</a></td></tr>\n"
                  "          <tr><td class=\"navtab\"><a class=\"qindexHL\" "
                  "href=\"namespacens.html#" +
                  ga +
                  "\">g&lt; T &gt;</a></td></tr>\n"
                  "        </table>\n"
                  "      </div>\n");
  });
}

// The namespace's section of the tag file, written into a string.
TEST(NamespacePage, TagFileSection)
{
  // Of the three nested namespaces only ns::inner is recorded: ns::ext is a reference to another
  // project, and ns::hidden has no documentation. The section anchor and the closing compound tag
  // come after the page's file has been closed, so the text at that moment must equal the part
  // before them. The device is a local object behind a global stream, so it has to be detached
  // before the scenario ends.
  EXPECT_SCENARIO({
    Config_getString("GENERATE_TAGFILE") = "out.tag";
    PageWorld w;
    QGString buf;
    QGStringBuffer dev(&buf);
    dev.open(IO_WriteOnly);
    Quorvex::tagFile.setDevice(&dev);
    auto written = [&]
    { return buf.data() ? std::string(buf.data(), buf.length()) : std::string(); };

    auto nd = documented("ns");
    nd->setId("c:@N@ns");
    auto inner = documented("ns::inner");
    auto tagged = documented("ns::ext", SrcLangExt_Cpp, nullptr, "other.tag"); // row, no element
    NamespaceDef undocumented("a.h", 1, 1, "ns::hidden");
    for (NamespaceDef *n : {inner.get(), tagged.get(), &undocumented})
      nd->insertNamespace(n);
    ClassDef cls("a.h", 1, 1, "ns::C", ClassDef::Class);
    cls.setBriefDescription("A class.", "a.h", 1);
    cls.setOuterScope(nd.get());
    nd->insertClass(&cls);
    auto f = function("f", nd.get());
    nd->insertMember(f.get());
    SectionInfoList anchors;
    SectionInfo intro("a.h", "intro", "Intro & more", SectionInfo::Section, 1);
    anchors.append(&intro);
    nd->addSectionsToDefinition(&anchors);

    // What the page has written when its file is closed: the section must still be open.
    struct Snapshot : RecordingGenerator<OutputGenerator::Html>
    {
      // Must be assigned before the page is written, since calling an empty std::function throws.
      std::function<void()> atEnd;
      // Replaces the recording of this call with the snapshot. If several files were closed, the
      // last one would determine the text that is kept.
      void endFile() override { atEnd(); }
    };
    std::string atClose;
    auto *snap = new Snapshot;
    snap->atEnd = [&] { atClose = written(); };
    OutputList ol;
    ol.add(snap);
    nd->writeDocumentation(ol);
    Quorvex::tagFile.unsetDevice();

    std::string member = "    <member kind=\"function\">\n"
                         "      <type>void</type>\n"
                         "      <name>f</name>\n"
                         "      <anchorfile>namespacens.html</anchorfile>\n"
                         "      <anchor>" +
                         std::string(f->anchor().data()) +
                         "</anchor>\n"
                         "      <arglist>()</arglist>\n"
                         "    </member>\n";
    std::string open = "  <compound kind=\"namespace\">\n"
                       "    <name>ns</name>\n"
                       "    <filename>namespacens.html</filename>\n"
                       "    <clangid>c:@N@ns</clangid>\n"
                       "    <namespace>ns::inner</namespace>\n"
                       "    <class kind=\"class\">ns::C</class>\n" +
                       member;
    EXPECT_EQ(atClose, open);
    EXPECT_EQ(written(),
              open + "    <docanchor file=\"a.h\" title=\"Intro &amp; more\">intro</docanchor>\n"
                     "  </compound>\n");
  });
}
