// The group page, checked as the calls the generators receive, and the group's section of
// the tag file.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config.h"
#include "docfixture.h"
#include "filedef.h"
#include "groupdef.h"
#include "layout.h"
#include "memberdef.h"
#include "membergroup.h"
#include "memberlist.h"
#include "pagedef.h"
#include "pagefixture.h"
#include "qgstringbuffer.h"
#include "quorvex.h"
#include "searchindex.h"
#include "section.h"

using namespace docfixture;
using namespace pagefixture;

namespace
{

/** A documented group and what a test puts into it; it owns everything. */
struct GroupWorld : PageWorld
{
  // The group whose page each test writes. It is handed raw pointers only; what they point to
  // lives in keep.
  std::unique_ptr<GroupDef> gd;
  // Keeps alive what the group points to while the page is written and checked. Being declared
  // after gd, it is destroyed first, so the group's destructor runs when these definitions are
  // already gone.
  std::vector<std::unique_ptr<Definition>> keep;
  GroupWorld()
  {
    // The title given here is the one that member documentation is expected under in the rows
    // below, as in startMemberDoc("The Group","f".
    gd = std::make_unique<GroupDef>("g.h", 1, "grp", "The Group");
    gd->setDocumentation("Group text.", "g.h", 2);
  }
  // Moves p into keep and returns the same object with its own type, so that callers can go on
  // using GroupDef or PageDef methods. T must derive from Definition, because the vector holds
  // base pointers.
  template <class T> T *own(std::unique_ptr<T> p)
  {
    // The pointer is taken before the move, since p is empty afterwards.
    T *raw = p.get();
    keep.push_back(std::move(p));
    return raw;
  }
  // A sub-group made with documented false gets no text at all, which is how the rows below obtain
  // an invisible one.
  GroupDef *subGroup(const char *name, const char *title, bool documented)
  {
    GroupDef *sub = own(std::make_unique<GroupDef>("g.h", 5, name, title));
    if (documented) sub->setDocumentation("Sub.", "g.h", 5);
    gd->addGroup(sub);
    return sub;
  }
  PageDef *page(const char *name, const char *title)
  {
    // An empty title is allowed and matters: the row on pages named like a section uses it to get
    // no heading.
    PageDef *pd = own(std::make_unique<PageDef>("p.md", 1, name, "Page text.", title));
    gd->addPage(pd);
    return pd;
  }
  /** Three documented sub-groups whose titles sort differently by bytes and by case, and
   *  an invisible one. */
  void titledSubGroups()
  {
    // Added as beta, Alpha, Zed, so that each possible order looks different. By bytes 'A' is
    // 0x41, 'Z' 0x5A and 'b' 0x62, which gives Alpha, Zed, beta; ignoring case would give Alpha,
    // beta, Zed.
    subGroup("b", "beta", true);
    subGroup("a", "Alpha", true);
    subGroup("u", "Undocumented", false);
    subGroup("z", "Zed", true);
  }
  void fileWithBrief()
  {
    // Filled while still held by its own type and handed over last; the move does not change the
    // address that addFile receives.
    auto fd = std::make_unique<FileDef>("src/", "f.h");
    fd->setBriefDescription("A file.", "f.h", 1);
    gd->addFile(own(std::move(fd)));
  }
  MemberDef *function(const char *name)
  {
    // The member is fully set up before it is inserted: text, anchor and group are in place when
    // the group first sees it. The anchor is also what the checks use to recognise the member's
    // row.
    auto md = std::make_unique<MemberDef>("a.h", 3, 1, "void", name, "()", nullptr, Public, Normal,
                                          false, Member, MemberType_Function, nullptr, nullptr);
    md->setDocumentation("Details.", "a.h", 2);
    md->setAnchor();
    md->setGroupDef(gd.get(), Grouping::GROUPING_INGROUP, "a.h", 3, true);
    gd->insertMember(md.get());
    return own(std::move(md));
  }
};

/** The calls of the generators and the messages on the error stream. */
struct GroupOutputs : Outputs
{
  // Stays empty until Trace copies the captured text into it after the page is written, so it can
  // be read in check but not in build.
  std::string errors;
};

/** The link texts of the rows of \a v, in order. */
std::vector<std::string> linkTexts(const std::vector<std::string> &v)
{
  // Works on the recorded calls as text: only lines that begin with writeObjectLink( count, and
  // the link text is taken to be their last argument.
  std::vector<std::string> r;
  for (const auto &l : v)
    if (l.rfind("writeObjectLink(", 0) == 0)
    {
      // Finds the comma and quote that open the last argument. For
      // writeObjectLink(null,"f_8h",null,"f.h") the line has 39 characters and q is 32, so the
      // text starts at 34 and is 39 - 32 - 4 = 3 long; the 4 covers the comma and quote before it
      // and the quote and bracket after it.
      size_t q = l.rfind(",\"");
      r.push_back(l.substr(q + 2, l.size() - q - 4));
    }
  return r;
}

/** A search index that keeps the words it is given. */
struct WordSink : SearchIndexIntf
{
  std::vector<std::string> words;
  WordSink() : SearchIndexIntf(Internal) {}
  // Which definition the words belong to is dropped; the test looks at the words and their order
  // only.
  void setCurrentDoc(Definition *, const char *, bool) override {}
  void addWord(const char *word, bool hi) override
  {
    // The priority is folded into the word as a trailing "!", so one comparison of strings covers
    // both.
    words.push_back(std::string(word) + (hi ? "!" : ""));
  }
  void write(const char *) override {}
};

} // namespace

// One row per behaviour of the page, each on the smallest group that shows it.
TEST(GroupPage, Trace)
{
  // A row is run as options, build, writing the page, check. The lambdas capture nothing and get
  // the world passed in, because each row has a world of its own that does not exist yet when the
  // table is built.
  struct Row
  {
    const char *what;
    // Runs after the world has been constructed and before build, so a setting made here is in
    // force for everything build adds.
    std::function<void()> options;
    std::function<void(GroupWorld &)> build;
    std::function<void(GroupWorld &, const GroupOutputs &)> check;
  };
  const Row rows[] = {
      {"a group of pages only has no details heading", [] {},
       [](GroupWorld &w) { w.page("intro", "Intro"); },
       [](GroupWorld &, const GroupOutputs &out)
       {
         // Lines from of() carry no generator name, while those in trace begin with one or with a
         // star, as in html:startMemberItem or *:parseText. A pattern has to be written for the
         // list it is looked up in.
         EXPECT_FALSE(contains(out.of("html"), "writeAnchor(null,\"details\")")) << out.text();
         EXPECT_FALSE(contains(out.of("latex"), "writeRuler()"));
         EXPECT_FALSE(contains(out.trace, "*:parseText(\"Detailed Description\")"));
         // the group's text and then the page's follow directly
         EXPECT_TRUE(inOrder(out.trace, {"*:generateDoc(\"Group text.\n\",true,false)",
                                         "*:generateDoc(\"Page text.\",true,true)"}))
             << out.text();
       }},
      {"anything besides pages brings the heading back", [] {},
       [](GroupWorld &w)
       {
         // The same page as in the row before, so the function is the only difference that can
         // bring the heading back.
         w.page("intro", "Intro");
         w.function("f");
       },
       [](GroupWorld &, const GroupOutputs &out)
       {
         EXPECT_TRUE(
             inOrder(out.of("html"), {"writeAnchor(null,\"details\")", "startGroupHeader(0)"}))
             << out.text();
         EXPECT_TRUE(contains(out.of("latex"), "writeRuler()"));
         EXPECT_TRUE(contains(out.trace, "*:parseText(\"Detailed Description\")"));
       }},
      {"nested groups that are all invisible get no section but keep their summary link", [] {},
       [](GroupWorld &w)
       {
         w.subGroup("a", "A", false);
         w.subGroup("b", "B", false);
       },
       [](GroupWorld &, const GroupOutputs &out)
       {
         std::vector<std::string> html = out.of("html");
         EXPECT_FALSE(contains(html, "startMemberHeader(\"groups\")")) << out.text();
         EXPECT_TRUE(linkTexts(html).empty());
         // The link depends on the group having sub-groups, not on one of them being visible, so
         // it is written although no section follows.
         EXPECT_TRUE(contains(html, "writeSummaryLink(null,\"groups\",\"Modules\",true)"))
             << out.text();
       }},
      {"without SORT_GROUP_NAMES nested groups keep their order", [] {},
       [](GroupWorld &w) { w.titledSubGroups(); },
       [](GroupWorld &w, const GroupOutputs &out)
       {
         // The undocumented sub-group was added between Alpha and Zed and is missing here: it is
         // skipped without disturbing the order of the others.
         EXPECT_EQ(linkTexts(out.of("html")), (std::vector<std::string>{"beta", "Alpha", "Zed"}));
         // Looks at the group's own list as well, since sorting would change that list and not
         // just the output.
         EXPECT_EQ(w.gd->getSubGroups()->first()->name(), "b");
       }},
      {"SORT_GROUP_NAMES orders them by the bytes of their titles, in the group itself",
       [] { Config_getBool("SORT_GROUP_NAMES") = true; },
       [](GroupWorld &w) { w.titledSubGroups(); },
       [](GroupWorld &w, const GroupOutputs &out)
       {
         EXPECT_EQ(linkTexts(out.of("html")), (std::vector<std::string>{"Alpha", "Zed", "beta"}));
         EXPECT_EQ(w.gd->getSubGroups()->first()->name(), "a"); // later readers see it
       }},
      {"a file row has its brief text under BRIEF_MEMBER_DESC", [] {},
       [](GroupWorld &w) { w.fileWithBrief(); },
       [](GroupWorld &, const GroupOutputs &out)
       {
         std::vector<std::string> html = out.of("html");
         // The order matters here: the description is opened only after endMemberItem(), so it
         // follows the row instead of being nested in it.
         EXPECT_TRUE(
             inOrder(html, {"startMemberHeader(\"files\")", "startMemberItem(\"f_8h\",0,null)",
                            "docify(\"file \")", "insertMemberAlign(false)",
                            "writeObjectLink(null,\"f_8h\",null,\"f.h\")", "endMemberItem()",
                            "startMemberDescription(\"f_8h\",null)"}))
             << out.text();
         EXPECT_TRUE(contains(out.trace, "*:generateDoc(\"A file.\",false,true)"));
       }},
      {"and none with BRIEF_MEMBER_DESC off", [] { Config_getBool("BRIEF_MEMBER_DESC") = false; },
       [](GroupWorld &w) { w.fileWithBrief(); },
       [](GroupWorld &, const GroupOutputs &out)
       {
         std::vector<std::string> html = out.of("html");
         // Makes sure that the row itself is there; without this the two checks below would also
         // pass if the file had been left out altogether.
         EXPECT_TRUE(contains(html, "writeObjectLink(null,\"f_8h\",null,\"f.h\")")) << out.text();
         EXPECT_EQ(countOf(html, "startMemberDescription("), 0) << out.text();
         EXPECT_FALSE(contains(out.trace, "*:generateDoc(\"A file.\",false,true)"));
       }},
      {"a member group without a header lists its members under no heading", [] {},
       [](GroupWorld &w)
       {
         MemberDef *f = w.function("f");
         MemberDef *g = w.function("g");
         // The id passed to the constructor is repeated as the key in append. The group with id 2
         // is created and appended before the one with id 1, so the expected order cannot come
         // from insertion.
         auto *plain = new MemberGroup(w.gd.get(), 2, "[NOHEADER]", nullptr, "a.h");
         auto *tools = new MemberGroup(w.gd.get(), 1, "Tools", nullptr, "a.h");
         w.gd->getMemberGroupSDict()->append(2, plain);
         w.gd->getMemberGroupSDict()->append(1, tools);
         plain->insertMember(f);
         tools->insertMember(g);
       },
       [](GroupWorld &w, const GroupOutputs &out)
       {
         std::vector<std::string> html = out.of("html");
         // The text is a marker for "no header" and must not reach the reader as a heading.
         EXPECT_FALSE(contains(out.trace, "*:parseText(\"[NOHEADER]\")")) << out.text();
         // sorted by id: the named group first, then the rows of the one without header
         MemberDef *f = w.gd->getAllMembers()->at(0), *g = w.gd->getAllMembers()->at(1);
         // The anchors are read from the members instead of being spelled out, so the check does
         // not depend on how they are formed. Members 0 and 1 are f and g, in the order in which
         // build created them.
         EXPECT_TRUE(
             inOrder(out.trace,
                     {"*:parseText(\"Tools\")",
                      "html:startMemberItem(\"" + std::string(g->anchor().data()) + "\",0,null)",
                      "html:startMemberItem(\"" + std::string(f->anchor().data()) + "\",0,null)"}))
             << out.text();
       }},
      {"SEPARATE_MEMBER_PAGES moves the member documentation to pages of its own",
       [] { Config_getBool("SEPARATE_MEMBER_PAGES") = true; },
       [](GroupWorld &w) { w.function("f"); },
       [](GroupWorld &, const GroupOutputs &out)
       {
         std::vector<std::string> html = out.of("html");
         // The position is needed below to tell which page the documentation landed on; -1 means
         // that there is no such call, and comparing it any further would be pointless.
         int memberDoc = indexOf(html, "startMemberDoc(\"The Group\",\"f\"");
         ASSERT_NE(memberDoc, -1) << out.text();
         // One file for the group page and one for the only member; the checks that follow use the
         // second startFile as the border between the two.
         EXPECT_EQ(countOf(html, "startFile("), 2);
         EXPECT_GT(memberDoc, indexOf(html, "startFile(", 1)); // not on the group page
         // the member page shows the group's quick links with the member highlighted
         EXPECT_GT(indexOf(html, "writeString(\"      <div class=\"navtab\">"),
                   indexOf(html, "startFile(", 1))
             << out.text();
         EXPECT_TRUE(contains(html, "writeString(\"<a class=\"qindexHL\" \")"));
         // The printed outputs must have the function exactly once: 0 would mean that it was lost
         // with the move to separate pages, 2 that it was written in both places.
         for (const char *printed : {"latex", "man"})
           EXPECT_EQ(countOf(out.of(printed), "startMemberDoc(\"The Group\",\"f\""), 1) << printed;
         // This flag is global, so a value left set by writing the page would outlast it.
         EXPECT_FALSE(Quorvex::suppressDocWarnings);
       }},
      {"a page named like a section gets a subsection heading when it has a title", [] {},
       [](GroupWorld &w)
       {
         // Both names get the same section, which leaves the page's own title as the only
         // difference between the two pages.
         for (const char *name : {"titled", "untitled"})
           Quorvex::sectionDict->append(
               name, new SectionInfo("p.md", name, "Section title", SectionInfo::Page, 0));
         w.page("titled", "Titled");
         w.page("untitled", "");
       },
       [](GroupWorld &, const GroupOutputs &out)
       {
         std::vector<std::string> html = out.of("html");
         // The heading shows the section's title, "Section title", and not the page's, "Titled";
         // the page's title only decides whether there is a heading.
         EXPECT_TRUE(inOrder(html, {"startSection(\"titled\",\"Section title\",2)",
                                    "docify(\"Section title\")", "endSection(\"titled\",2)"}))
             << out.text();
         EXPECT_EQ(countOf(html, "startSection("), 1);
         // The untitled page loses its heading but not its text, hence two.
         EXPECT_EQ(countOf(out.trace, "*:generateDoc(\"Page text.\",true,true)"), 2);
       }},
      {"a layout entry of another page kind is reported and the page goes on",
       []
       {
         // Added to the shared layout, because the group page takes its parts from there; an entry
         // meant for class pages has no counterpart on it.
         LayoutDocManager::instance().addEntry(
             LayoutDocManager::Group, new LayoutDocEntrySimple(LayoutDocEntry::ClassIncludes));
       },
       [](GroupWorld &) {},
       [](GroupWorld &, const GroupOutputs &out)
       {
         // The message carries the entry's numeric kind, so the number is taken from the enum and
         // keeps matching when kinds are inserted before it.
         EXPECT_NE(out.errors.find("Internal inconsistency: member " +
                                   std::to_string((int)LayoutDocEntry::ClassIncludes) +
                                   " should not be part of LayoutDocManager::Group entry list"),
                   std::string::npos)
             << out.errors;
         // The last call is the one that closes the file, so writing did not stop at the unknown
         // entry.
         EXPECT_EQ(out.of("html").back(), "endFile()");
       }},
  };
  // A fresh world for each row keeps members and pages from leaking into the next. The error
  // stream is captured around writeDocumentation alone, so messages from options or build do not
  // end up in errors, and it is released before check so that failures are printed normally.
  for (const Row &r : rows)
    EXPECT_SCENARIO({
      SCOPED_TRACE(r.what);
      GroupWorld w;
      r.options();
      r.build(w);
      GroupOutputs out;
      ::testing::internal::CaptureStderr();
      w.gd->writeDocumentation(out.ol);
      out.errors = ::testing::internal::GetCapturedStderr();
      r.check(w, out);
    });
}

// The title is split at the slash, the space and the brackets, so "Storage/Files (Beta)" gives
// three words. The index is a global pointer to a local object and is therefore cleared before the
// scenario ends. The size is asserted first because the comparison takes begin() + 3.
TEST(GroupPage, TitleWordsGoToTheSearchIndex)
{
  EXPECT_SCENARIO({
    GroupWorld w;
    w.gd->setGroupTitle("Storage/Files (Beta)");
    WordSink sink;
    Quorvex::searchIndex = &sink;
    Outputs out;
    w.gd->writeDocumentation(out.ol);
    Quorvex::searchIndex = nullptr;
    // the title's words first, each of high priority; the page's text follows
    ASSERT_GE(sink.words.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(sink.words.begin(), sink.words.begin() + 3),
              (std::vector<std::string>{"Storage!", "Files!", "Beta!"}));
  });
}

// The group's section of the tag file, written into a string: header, the elements of the
// lists in layout order, the anchors, and the closing line after the page file was closed.
TEST(GroupPage, TagFileSection)
{
  // The device is attached in both rounds, so the empty buffer in the second shows that the
  // setting decides and not a missing device. The section comes in two steps: atClose holds what
  // was there when the page file was closed, and the anchor and the closing line must appear only
  // afterwards. The names and titles contain characters that need escaping in XML.
  for (bool tagFile : {true, false})
    EXPECT_SCENARIO({
      if (tagFile) Config_getString("GENERATE_TAGFILE") = "out.tag";
      GroupWorld w;
      QGString buf;
      QGStringBuffer dev(&buf);
      dev.open(IO_WriteOnly);
      Quorvex::tagFile.setDevice(&dev);
      auto written = [&]
      { return buf.data() ? std::string(buf.data(), buf.length()) : std::string(); };

      w.gd->setGroupTitle("A & B");
      w.page("a&b", "Pages & more");
      PageDef *external = w.page("ext", "External");
      external->setReference("other.tag"); // on neither the page nor in the tag file
      w.subGroup("sub", "Sub", true);
      w.subGroup("hidden", "Hidden", false);
      w.gd->addFile(w.own(std::make_unique<FileDef>("src/", "f<1>.h")));
      SectionInfoList anchors;
      SectionInfo intro("g.h", "intro", "Intro", SectionInfo::Section, 1);
      anchors.append(&intro);
      w.gd->addSectionsToDefinition(&anchors);

      std::string atClose;
      struct Snapshot : RecordingGenerator<OutputGenerator::Html>
      {
        // Must be set before the page is written: endFile calls it unchecked, and an empty
        // std::function throws.
        std::function<void()> atEnd;
        // Replaces the recording of this call; the generator serves only as a signal for the
        // moment at which the page file ends.
        void endFile() override { atEnd(); }
      };
      auto *snap = new Snapshot;
      snap->atEnd = [&] { atClose = written(); };
      OutputList ol;
      ol.add(snap);
      w.gd->writeDocumentation(ol);
      Quorvex::tagFile.unsetDevice();

      if (!tagFile)
      {
        // A buffer that was never written to may have null data, which written() turns into an
        // empty string.
        EXPECT_EQ(written(), "");
        return;
      }
      std::string open = "  <compound kind=\"group\">\n"
                         "    <name>grp</name>\n"
                         "    <title>A &amp; B</title>\n"
                         "    <filename>group__grp.html</filename>\n"
                         "    <subgroup>sub</subgroup>\n"
                         "    <file>f&lt;1&gt;.h</file>\n"
                         "    <page>group__grp</page>\n";
      EXPECT_EQ(atClose, open);
      EXPECT_EQ(written(), open + "    <docanchor file=\"g.h\" title=\"Intro\">intro</docanchor>\n"
                                  "  </compound>\n");
    });
}
