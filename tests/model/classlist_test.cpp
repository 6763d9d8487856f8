/*
 * Exercises the writers of class lists, embedded classes, member tables and tag files, mostly by
 * comparing the calls they make on recording generators with expected call texts. A typical case
 * sets configuration options, builds a Scope, creates classes and members through it, puts them
 * into a dictionary or an outer class, runs a writer on out.ol and then reads the trace. Trace
 * entries carry a prefix such as "html:" or "*:", and out.of() picks the calls of one format.
 * Cases with several variants loop over a local Row table and name the current row with
 * SCOPED_TRACE.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "classdef.h"
#include "classfixture.h"
#include "classlist.h"
#include "collections.h"
#include "docfixture.h"
#include "groupdef.h"
#include "layout.h"
#include "memberdef.h"
#include "membername.h"
#include "namespacedef.h"
#include "qgstringbuffer.h"
#include "quorvex.h"

// Class lists and embedded classes as call traces, the all-members page, and the tag-file
// sections of embedded classes.

using namespace docfixture;

namespace
{

using Lines = std::vector<std::string>;

/** A global scope and classes that the case sets up; the class layout is the case's. */
struct Scope : classfixture::ClassScope
{
  // Owns the classes, while dictionaries and tests work with raw pointers to them. The cases
  // declare their dictionaries after the Scope, so those are destroyed before the classes they
  // point to. Growing the vector moves the smart pointers and not the objects, so pointers
  // returned earlier stay valid.
  std::vector<std::unique_ptr<ClassDef>> classes;
  // Declared after the classes and therefore destroyed first: a MemberDef refers to its class
  // through setMemberClass(), and that class still exists when the member goes.
  std::vector<std::unique_ptr<MemberDef>> members;

  explicit Scope(std::vector<LayoutDocEntry *> layout = {}) : ClassScope(layout) {}
  // Creates a class of type C, which needs a constructor taking name, file name and linkable flag.
  // The file name is "class" plus the full name, so "N::In" gives "classN::In", the target seen in
  // the expected links. The prefix stays "class" even when a test later turns the class into a
  // struct.
  template <class C = TestClass> C *cls(const char *name, bool linkable = true)
  {
    auto *cd = new C(name, (std::string("class") + name).c_str(), linkable);
    classes.emplace_back(cd);
    // A default that nested cases replace afterwards with their own setOuterScope() call, since
    // the name "O::S" alone does not place the class inside O here.
    cd->setOuterScope(&global);
    return cd;
  }
  // Creates a member that knows its class but is not yet known to the class. The caller still has
  // to pass it to insertMember(), or build the name records itself as the all-members test does.
  MemberDef *member(ClassDef *cd, const char *type, const char *name, const char *args,
                    MemberType mt, Protection prot = Public, Specifier virt = Normal,
                    bool stat = false, const char *brief = "Doc.")
  {
    members.push_back(std::make_unique<MemberDef>("a.h", 10, 1, type, name, args, nullptr, prot,
                                                  virt, stat, Member, mt, nullptr, nullptr));
    MemberDef *md = members.back().get();
    md->setMemberClass(cd);
    // Passing null leaves the member without a brief description, which is how the tests get an
    // undocumented member.
    if (brief) md->setBriefDescription(brief, "a.h", 9);
    return md;
  }
};

/** A class whose simple-struct flag the test sets. */
class SimpleClass : public TestClass
{
public:
  using TestClass::TestClass;
  bool isSimple() const override { return m_simple; }
  // Stays writable so that a case can clear it after construction, for a class that must not
  // qualify as a simple struct.
  bool m_simple = true;
};

LayoutDocEntry *simple(LayoutDocEntry::Kind k)
{
  return new LayoutDocEntrySimple(k);
}

/** Points the tag file at a string for the life of the object. */
struct TagCapture
{
  QGString buf;
  // Takes the address of buf, so buf has to be declared first: it is then constructed before the
  // device and destroyed after it.
  QGStringBuffer dev{&buf};
  // Redirects the global tag stream, so two captures must not overlap. The device is opened for
  // writing before the stream gets it, and the destructor detaches it so that the stream keeps no
  // pointer to a dead device.
  TagCapture()
  {
    dev.open(IO_WriteOnly);
    Quorvex::tagFile.setDevice(&dev);
  }
  ~TagCapture() { Quorvex::tagFile.unsetDevice(); }
  // Checks for null first because a std::string must not be built from a null pointer. Copying by
  // explicit length does not depend on a terminator in the buffer.
  std::string text() const { return buf.data() ? std::string(buf.data(), buf.length()) : ""; }
};

} // namespace

// ---------------------------------------------------------------------------
// Declaration lists

TEST(ClassList, SortOrderWithAndWithoutScopeNames)
{
  struct Row
  {
    bool sortByScope;
    Lines order;
  };
  // The names are picked so that the two orders differ. Compared without case, the class names "a"
  // and "Z" put C::a first. The full names put B::Z first. A case-sensitive comparison of the
  // class names would also put "Z" (90) before "a" (97), so the first row proves that case is
  // ignored.
  const std::vector<Row> rows = {
      {false, {"C::a", "B::Z"}}, // class names, case ignored
      {true, {"B::Z", "C::a"}},  // full names
  };
  for (const Row &r : rows)
  {
    SCOPED_TRACE(r.sortByScope);
    EXPECT_SCENARIO({
      Config_getBool("SORT_BY_SCOPE_NAME") = r.sortByScope;
      Scope s;
      ClassSDict dict;
      ClassList list;
      for (const char *n : {"B::Z", "C::a"})
      {
        // The last character serves as the class name, so "B::Z" becomes "Z". It has to be set
        // before inSort(), which already needs the sort key when it inserts.
        TestClass *cd = s.cls(n);
        cd->setClassName(QCString(n).right(1));
        dict.inSort(n, cd);
        // The list is filled unsorted and ordered later by list.sort(), whereas the dictionary
        // sorts on insertion. Comparing both with the same expected order keeps the two paths in
        // agreement.
        list.append(cd);
      }
      list.sort();
      Lines fromDict, fromList;
      for (ClassDef *cd : dict)
        fromDict.push_back(cd->name().data());
      for (ClassDef *cd : list)
        fromList.push_back(cd->name().data());
      EXPECT_EQ(fromDict, r.order);
      EXPECT_EQ(fromList, r.order);
    });
  }
}

// The summary bar links the class list when declVisible says so: a list without rows is
// neither written nor linked.
TEST(ClassList, ClassesWithoutARowWriteNothingAtAll)
{
  struct Row
  {
    const char *what;
    const char *option; ///< a boolean option switched on, or null
    // Runs inside the scenario, after the option is set, and creates the class in that scenario's
    // Scope, which then owns it.
    std::function<ClassDef *(Scope &)> make;
  };
  // Each row is left out for a different reason: an "@" name, private protection, a name ending in
  // "()", or being unlinkable while HIDE_UNDOC_CLASSES is on. Without that option an unlinkable
  // class does get a row, in bold and without a link, as RowsUnderOneHeader shows.
  const std::vector<Row> rows = {
      {"anonymous", nullptr, [](Scope &s) { return s.cls("N::@0"); }},
      {"private", nullptr,
       [](Scope &s)
       {
         TestClass *cd = s.cls("N::Priv");
         cd->setProtection(Private);
         return cd;
       }},
      {"class extension", nullptr, [](Scope &s) { return s.cls("Obj()"); }},
      {"undocumented, hidden", "HIDE_UNDOC_CLASSES", [](Scope &s) { return s.cls("N::U", false); }},
  };
  for (const Row &r : rows)
  {
    SCOPED_TRACE(r.what);
    EXPECT_SCENARIO({
      if (r.option) Config_getBool(r.option) = true;
      Scope s;
      ClassSDict dict;
      ClassDef *cd = r.make(s);
      dict.append(cd->name(), cd);
      Outputs out;
      dict.writeDeclaration(out.ol, "Classes", true);
      EXPECT_TRUE(out.trace.empty()) << out.text();
      EXPECT_FALSE(dict.declVisible());
    });
  }
  // a kind filter leaves out the classes of another kind
  EXPECT_SCENARIO({
    Scope s;
    ClassSDict dict;
    dict.append("N::C", s.cls("N::C"));
    const ClassDef::CompoundType structs = ClassDef::Struct;
    Outputs out;
    dict.writeDeclaration(out.ol, "Structs", false, &structs);
    EXPECT_TRUE(out.trace.empty()) << out.text();
    EXPECT_FALSE(dict.declVisible(&structs));
    EXPECT_TRUE(dict.declVisible());
  });
}

// Checks that one header and one member list surround all rows, and that the localNames argument
// changes just the printed name: the link target remains "classN::In" whether the text is "N::In"
// or "In".
TEST(ClassList, RowsUnderOneHeader)
{
  struct Row
  {
    const char *what;
    bool localNames;
    // Null selects the default title "Classes". The title is logged as a "*:parseText" call and
    // not among the HTML calls, which is why the test looks for it separately in the full trace.
    const char *header;
    Lines html;
  };
  // N::In is documented, N::Undoc is not (shown bold, no link)
  const Lines rowsScoped = {
      "startMemberDeclaration()", "startMemberItem(null,0,null)",
      "writeString(\"class\")",   "writeString(\" \")",
      "insertMemberAlign(false)", "writeObjectLink(null,\"classN::In\",null,\"N::In\")",
      "endMemberItem()",          "endMemberDeclaration(null,null)",
      "startMemberDeclaration()", "startMemberItem(null,0,null)",
      "writeString(\"class\")",   "writeString(\" \")",
      "insertMemberAlign(false)", "startBold()",
      "docify(\"N::Undoc\")",     "endBold()",
      "endMemberItem()",          "endMemberDeclaration(null,null)",
      "endMemberList()"};
  const std::vector<Row> rows = {
      {"scoped names, default header", false, nullptr,
       [&]
       {
         // Puts the four opening calls in front of the shared rows. The lambda is called on the
         // spot, so the table stores the finished list.
         Lines l = {"startMemberHeader(\"nested-classes\")", "writeDoc(ptr,null,null)",
                    "endMemberHeader()", "startMemberList()"};
         l.insert(l.end(), rowsScoped.begin(), rowsScoped.end());
         return l;
       }()},
      {"local names",
       true,
       "Nested",
       {"startMemberHeader(\"nested-classes\")",
        "writeDoc(ptr,null,null)",
        "endMemberHeader()",
        "startMemberList()",
        "startMemberDeclaration()",
        "startMemberItem(null,0,null)",
        "writeString(\"class\")",
        "writeString(\" \")",
        "insertMemberAlign(false)",
        "writeObjectLink(null,\"classN::In\",null,\"In\")",
        "endMemberItem()",
        "endMemberDeclaration(null,null)",
        "startMemberDeclaration()",
        "startMemberItem(null,0,null)",
        "writeString(\"class\")",
        "writeString(\" \")",
        "insertMemberAlign(false)",
        "startBold()",
        "docify(\"Undoc\")",
        "endBold()",
        "endMemberItem()",
        "endMemberDeclaration(null,null)",
        "endMemberList()"}},
  };
  for (const Row &r : rows)
  {
    SCOPED_TRACE(r.what);
    EXPECT_SCENARIO({
      Scope s;
      NamespaceDef n("a.h", 1, 1, "N");
      ClassSDict dict;
      for (auto [name, linkable] : {std::pair{"N::In", true}, std::pair{"N::Undoc", false}})
      {
        TestClass *cd = s.cls(name, linkable);
        // Replaces the global scope set by cls(), so that the class lies in namespace N as its
        // name says.
        cd->setOuterScope(&n);
        // Drops the three characters of "N::", so "N::Undoc" becomes "Undoc", the text expected
        // when local names are requested.
        cd->setLocalName(QCString(name).mid(3));
        dict.append(name, cd);
      }
      Outputs out;
      dict.writeDeclaration(out.ol, r.header, r.localNames);
      EXPECT_EQ(out.of("html"), r.html) << out.text();
      EXPECT_TRUE(contains(out.trace, std::string("*:parseText(\"") +
                                          (r.header ? r.header : "Classes") + "\")"))
          << out.text();
    });
  }
}

// A row's brief stands on a line of its own in RTF, as a member row's does: the description
// ends with an empty paragraph there and nowhere else.
TEST(ClassList, ABriefEndsWithAParagraphOfItsOwnInRtf)
{
  // Adds an RTF recorder that writes to the same trace, then slides a window of six calls over the
  // RTF part. A full match counts as one row, so Builder and Redirect must give exactly 2. The
  // bound i + 6 <= size keeps the window inside the list, and a trace that is too short yields 0
  // matches instead of an invalid range.
  EXPECT_SCENARIO({
    Config_getBool("BRIEF_MEMBER_DESC") = true;
    Scope s;
    ClassSDict dict;
    for (const char *name : {"Builder", "Redirect"})
    {
      TestClass *cd = s.cls(name);
      cd->setBriefDescription((std::string("The ") + name + ".").c_str(), "a.h", 3);
      dict.append(name, cd);
    }
    Outputs out;
    out.ol.add(new RecordingGenerator<OutputGenerator::RTF>(&out.trace, "rtf"));
    dict.writeDeclaration(out.ol, nullptr, true);
    const Lines description = {"startMemberDescription(null,null)",
                               "writeDoc(ptr,ptr,null)",
                               "startParagraph()",
                               "endParagraph()",
                               "endMemberDescription()",
                               "endMemberDeclaration(null,null)"};
    Lines rtf = out.of("rtf");
    size_t rows = 0;
    for (size_t i = 0; i + description.size() <= rtf.size(); i++)
      if (Lines(rtf.begin() + (long)i, rtf.begin() + (long)(i + description.size())) == description)
        rows++;
    EXPECT_EQ(rows, 2u) << out.text();
    for (const char *other : {"html", "latex", "man"})
      EXPECT_FALSE(contains(out.of(other), "startParagraph()")) << other << out.text();
  });
}

// ---------------------------------------------------------------------------
// Embedded classes

TEST(ClassList, SimpleStructEmbeddedInItsOuterClass)
{
  // The layout asks for a public attributes summary as well as member definitions, yet the
  // embedded struct must show just its text and the compact member table. Embedding is asserted
  // before anything is written, because the later checks mean nothing for a struct that is not
  // embedded. HTML gets an anchor without a file name, while LaTeX gets one with the file
  // "classO::S" and the man output must not have that one.
  EXPECT_SCENARIO({
    Config_getBool("INLINE_SIMPLE_STRUCTS") = true;
    Scope s({simple(LayoutDocEntry::BriefDesc), simple(LayoutDocEntry::MemberDeclStart),
             new LayoutDocEntryMemberDecl(MemberListType_pubAttribs, "Public Attributes", ""),
             simple(LayoutDocEntry::MemberDeclEnd), simple(LayoutDocEntry::MemberDefStart),
             new LayoutDocEntryMemberDef(MemberListType_variableMembers, "Member Data"),
             simple(LayoutDocEntry::MemberDefEnd)});
    TestClass *outer = s.cls("O");
    auto *st = s.cls<SimpleClass>("O::S");
    st->setCompoundType(ClassDef::Struct);
    st->setOuterScope(outer);
    st->m_anchor = "structO_1_1S";
    st->setDocumentation("Its details.", "a.h", 2);
    outer->addInnerCompound(st);
    st->insertMember(s.member(st, "int", "x", nullptr, MemberType_Variable));
    ASSERT_TRUE(st->isEmbeddedInOuterScope());

    Outputs out;
    outer->getClassSDict()->writeDocumentation(out.ol, outer);
    Lines html = out.of("html");
    // section header, then the struct's title on HTML
    EXPECT_TRUE(inOrder(
        out.trace,
        {"html:writeRuler()", "html:startGroupHeader(0)", "*:parseText(\"Class Documentation\")",
         "html:endGroupHeader(0)", "html:writeAnchor(null,\"structO_1_1S\")",
         "html:startMemberDocName(false)", "*:parseText(\"struct O::S\")",
         "html:endMemberDocName()", "html:writeString(\"</div>\")", "html:startIndent()"}))
        << out.text();
    // the other formats get a numbered heading and the anchor in the page's file
    EXPECT_TRUE(contains(out.of("latex"), "writeAnchor(\"classO::S\",\"structO_1_1S\")"));
    EXPECT_FALSE(contains(out.of("man"), "writeAnchor(\"classO::S\",\"structO_1_1S\")"));
    EXPECT_TRUE(contains(out.of("latex"), "startGroupHeader(1)"));
    EXPECT_FALSE(contains(html, "startGroupHeader(1)"));
    // body and compact member table, but no member summary
    EXPECT_TRUE(contains(out.trace, "*:generateDoc(\"Its details.\",true,false)")) << out.text();
    EXPECT_TRUE(contains(html, "startMemberDocSimple()")) << out.text();
    EXPECT_FALSE(contains(html, "startMemberSections()")) << out.text();
    EXPECT_FALSE(contains(html, "startMemberHeader(\"pub-attribs\")")) << out.text();
    EXPECT_EQ(html.back(), "endIndent()");
  });
}

TEST(ClassList, GroupedClassesAreLeftToTheirGroupPage)
{
  struct Row
  {
    const char *caller;
    // True passes the namespace as container to writeDocumentation(), false passes null as a group
    // page does.
    bool withContainer;
    Lines written; ///< the classes that get a block
  };
  // With a container, N::Grouped is skipped and N::Free remains. With null, both appear in
  // dictionary order. N::Big shows up in neither row because it is not simple and belongs to no
  // group, although both inlining options are on.
  const std::vector<Row> rows = {
      {"namespace or file page", true, {"class N::Free"}},
      {"group page", false, {"class N::Grouped", "class N::Free"}},
  };
  for (const Row &r : rows)
  {
    SCOPED_TRACE(r.caller);
    // Block titles are taken from the call that follows each startMemberDocName on HTML. The
    // prefix *:parseText(" is 13 characters long and the closing quote and parenthesis add 2, so
    // cutting size - 15 characters from offset 13 leaves "class N::Free". Starting at index 1
    // keeps the look back at i - 1 valid, even for an empty trace.
    EXPECT_SCENARIO({
      Config_getBool("INLINE_GROUPED_CLASSES") = true;
      Config_getBool("INLINE_SIMPLE_STRUCTS") = true;
      Scope s;
      NamespaceDef n("a.h", 1, 1, "N");
      auto *nsLinkable = s.cls("N"); // stands in for a documented container
      GroupDef g("a.h", 1, "g", "Group");
      ClassSDict dict;
      auto *grouped = s.cls<SimpleClass>("N::Grouped");
      grouped->makePartOfGroup(&g);
      auto *free = s.cls<SimpleClass>("N::Free");
      free->setOuterScope(nsLinkable);
      auto *notEmbedded = s.cls<SimpleClass>("N::Big");
      notEmbedded->m_simple = false;
      notEmbedded->setOuterScope(nsLinkable);
      for (ClassDef *cd : std::vector<ClassDef *>{grouped, free, notEmbedded})
        dict.append(cd->name(), cd);
      Outputs out;
      dict.writeDocumentation(out.ol, r.withContainer ? static_cast<Definition *>(&n) : nullptr);
      // the title each block opens with on HTML
      Lines once;
      for (size_t i = 1; i < out.trace.size(); i++)
        if (out.trace[i - 1] == "html:startMemberDocName(false)")
          once.push_back(out.trace[i].substr(13, out.trace[i].size() - 15));
      EXPECT_EQ(once, r.written) << out.text();
    });
  }
  // nothing at all when neither inlining option is set
  EXPECT_SCENARIO({
    Scope s;
    ClassSDict dict;
    auto *cd = s.cls<SimpleClass>("N::S");
    cd->setOuterScope(s.cls("N"));
    dict.append(cd->name(), cd);
    Outputs out;
    dict.writeDocumentation(out.ol, nullptr);
    EXPECT_TRUE(out.trace.empty()) << out.text();
  });
}

// Starting the outer class's member documentation turns HTML off, and the inner class opens and
// closes a frame of its own within it. Closing the inner frame must bring back the state it found
// and not simply enable HTML, or the rest of the outer members would leak into the HTML page. HTML
// may come back only once the outer frame ends.
TEST(ClassList, EmbeddedClassKeepsSeparateMemberPagesFrame)
{
  EXPECT_SCENARIO({
    Config_getBool("SEPARATE_MEMBER_PAGES") = true;
    Config_getBool("INLINE_GROUPED_CLASSES") = true;
    Scope s({simple(LayoutDocEntry::MemberDefStart),
             new LayoutDocEntryMemberDef(MemberListType_variableMembers, "Member Data"),
             simple(LayoutDocEntry::MemberDefEnd)});
    TestClass *outer = s.cls("O");
    GroupDef g("a.h", 1, "g", "Group");
    auto *inner = s.cls<SimpleClass>("O::In");
    inner->m_simple = false;
    inner->makePartOfGroup(&g);
    inner->setOuterScope(outer);
    inner->insertMember(s.member(inner, "int", "x", nullptr, MemberType_Variable));
    Outputs out;
    outer->startMemberDocumentation(out.ol);
    inner->writeInlineDocumentation(out.ol);
    // the embedded class's own frame closed, the outer one still holds HTML off
    EXPECT_FALSE(out.ol.isEnabled(OutputGenerator::Html));
    EXPECT_TRUE(out.of("html").empty()) << out.text();
    EXPECT_FALSE(out.of("latex").empty());
    outer->endMemberDocumentation(out.ol);
    EXPECT_TRUE(out.ol.isEnabled(OutputGenerator::Html));
  });
}

// ---------------------------------------------------------------------------
// The all-members page

namespace
{
/** The HTML rows of the table, one string per row. */
Lines tableRows(const Outputs &out)
{
  Lines html = out.of("html");
  Lines rows;
  std::string cur;
  // Set when the table's opening tag is met, so calls made before the table are ignored.
  bool in = false;
  for (const auto &l : html)
  {
    if (l == "writeString(\"<table class=\"directory\">\n\")")
    {
      in = true;
      continue;
    }
    if (!in) continue;
    // Ends the scan at the table's close. Calls gathered since the last finished row are dropped,
    // because a row is stored only when its closing tag arrives.
    if (l == "writeString(\"</table>\")") break;
    // The semicolon after each call marks its end, so a test can match several neighbouring calls,
    // or a call at the end of a row, with one substring.
    cur += l + ";";
    if (l == "writeString(\"</tr>\n\")")
    {
      rows.push_back(cur);
      cur.clear();
    }
  }
  return rows;
}

bool has(const std::string &row, const std::string &part)
{
  return row.find(part) != std::string::npos;
}
} // namespace

TEST(ClassList, AllMembersRowParityAndGreyRows)
{
  struct Row
  {
    const char *what;
    classfixture::Options options;
    Lines expected; ///< per row: "even"/"odd", "link"/"grey", the member's name
  };
  // Rows alternate by what is actually written, not by position in the dictionary. By default a,
  // pub, fr and z run even, odd, even, odd, while "@1" and the private member take no turn. With
  // EXTRACT_PRIVATE, priv becomes the third row, which moves fr to odd and z to even. The friend
  // is listed by default although it is declared private.
  const std::vector<Row> rows = {
      {"defaults", {}, {"even link a", "odd grey pub", "even grey fr", "odd link z"}},
      {"private visible",
       {"EXTRACT_PRIVATE"},
       {"even link a", "odd grey pub", "even grey priv", "odd grey fr", "even link z"}},
      {"undocumented hidden", {"HIDE_UNDOC_MEMBERS"}, {"even link a", "odd link z"}},
  };
  for (const Row &r : rows)
  {
    SCOPED_TRACE(r.what);
    EXPECT_SCENARIO({
      for (const char *o : r.options)
        Config_getBool(o) = true;
      Scope s;
      TestClass *cd = s.cls("D");
      TestClass *base = s.cls("B", false);
      // records as a merge of B's members leaves them, in the dictionary's order
      auto inherit = [&](MemberDef *md)
      {
        // Builds the record by hand because the member belongs to B and not to D. Its member class
        // stays B, which is the name the grey row must print in parentheses. append() adds at the
        // end, so the order of the calls sets the order of these rows.
        auto *mni = new MemberNameInfo(md->name());
        mni->append(new MemberInfo(md, md->protection(), Normal, true));
        cd->memberNameInfoSDict()->append(md->name(), mni);
      };
      cd->insertMember(s.member(cd, "void", "a", "()", MemberType_Function));
      cd->insertMember(s.member(cd, "int", "@1", nullptr, MemberType_Variable)); // no row
      inherit(s.member(base, "int", "pub", nullptr, MemberType_Variable, Public, Normal, false,
                       nullptr));
      inherit(s.member(base, "int", "priv", nullptr, MemberType_Variable, Private, Normal, false,
                       nullptr));
      inherit(s.member(base, "friend class", "fr", nullptr, MemberType_Friend, Private, Normal,
                       false, nullptr));
      cd->insertMember(s.member(cd, "void", "z", "()", MemberType_Function));
      Outputs out;
      cd->writeMemberList(out.ol);
      Lines got;
      for (const auto &row : tableRows(out))
      {
        // Condenses a row into "parity colour name" so that the expectations stay readable. A row
        // without the even class counts as odd, and a bgcolor attribute marks it as grey.
        std::string g = has(row, "class=\"even\"") ? "even" : "odd";
        g += has(row, "bgcolor") ? " grey " : " link ";
        size_t at = row.find("docify(\"");
        size_t link = row.find("writeObjectLink(");
        // A grey row prints its name with its first docify call. The text docify(" is 8 characters
        // long, so the name starts at at + 8 and runs to the next quote: docify("pub") gives pub.
        // The defining class comes in a later docify call and is not picked up.
        if (has(row, "bgcolor") && at != std::string::npos)
          g += row.substr(at + 8, row.find('"', at + 8) - at - 8);
        else if (link != std::string::npos)
        {
          // Takes the last string argument of the link call by searching back from its closing
          // parenthesis: q is the closing quote and p the opening one, so
          // writeObjectLink(null,"classN::In",null,"N::In") yields N::In. This relies on no
          // argument containing a closing parenthesis.
          size_t q = row.rfind('"', row.find(")", link) - 1);
          size_t p = row.rfind('"', q - 1);
          g += row.substr(p + 1, q - p - 1);
        }
        got.push_back(g);
      }
      EXPECT_EQ(got, r.expected) << out.text();
      // a grey row names the class that defines the member
      for (const auto &row : tableRows(out))
        if (has(row, "bgcolor"))
        {
          // The parentheses and the class name are three separate calls, so each is looked for by
          // itself.
          EXPECT_TRUE(has(row, "writeString(\" (\");") && has(row, "docify(\"B\")") &&
                      has(row, "writeString(\")\");"))
              << row;
        }
    });
  }
}

TEST(ClassList, AllMembersLabels)
{
  struct Row
  {
    const char *what;
    SrcLangExt lang;
    std::function<MemberDef *(Scope &, ClassDef *)> make;
    std::string name;   ///< the link text and suffix, as written
    std::string labels; ///< the third cell
  };
  // Returns a maker for a plain function f with the given virtualness and protection. The inner
  // lambda captures by value because it is called long after the parameters of the outer one are
  // gone.
  auto fn = [](Specifier virt, Protection prot = Public)
  {
    return [virt, prot](Scope &s, ClassDef *cd)
    { return s.member(cd, "void", "f", "()", MemberType_Function, prot, virt); };
  };
  // The third cell is written even when there is no label, so an unlabelled member is expected to
  // have an empty cell rather than none.
  const std::string none = "writeString(\"<td class=\"entry\">\");writeString(\"</td>\");";
  auto span = [](const std::vector<std::string> &ls)
  {
    std::string r = "writeString(\"<td class=\"entry\">\");writeString(\"<span "
                    "class=\"mlabel\">\");";
    for (size_t i = 0; i < ls.size(); i++)
    {
      // Closes one label and opens the next, and is skipped before the first. For "protected" and
      // "virtual" the cell holds one opening span, "protected", this separator, "virtual" and one
      // closing span.
      if (i > 0) r += "writeString(\"</span><span class=\"mlabel\">\");";
      r += "docify(\"" + ls[i] + "\");";
    }
    return r + "writeString(\"</span>\");writeString(\"</td>\");";
  };
  // The name column may run across two calls. The check wraps it in quotes and a closing
  // parenthesis, so the friend's entry becomes "F");docify(" class"), that is, the name followed
  // by its suffix. The two Objective-C rows show that plain virtual earns no label there, while
  // pure virtual does.
  const std::vector<Row> rows = {
      {"public, not virtual", SrcLangExt_Cpp, fn(Normal), "f", none},
      {"protected virtual", SrcLangExt_Cpp, fn(Virtual, Protected), "f",
       span({"protected", "virtual"})},
      {"Objective-C virtual", SrcLangExt_ObjC, fn(Virtual), "f", none},
      {"Objective-C pure virtual", SrcLangExt_ObjC, fn(Pure), "f", span({"pure virtual"})},
      {"friend class", SrcLangExt_Cpp,
       [](Scope &s, ClassDef *cd)
       { return s.member(cd, "friend class", "F", nullptr, MemberType_Friend); },
       "F\");docify(\" class", span({"friend"})},
      {"static enumeration", SrcLangExt_Cpp,
       [](Scope &s, ClassDef *cd)
       { return s.member(cd, "", "E", nullptr, MemberType_Enumeration, Public, Normal, true); },
       "E\");*:parseText(\" enum name", span({"static"})},
  };
  for (const Row &r : rows)
  {
    SCOPED_TRACE(r.what);
    EXPECT_SCENARIO({
      Scope s;
      TestClass *cd = s.cls("A");
      cd->setLanguage(r.lang);
      MemberDef *md = r.make(s, cd);
      md->setLanguage(r.lang);
      cd->insertMember(md);
      Outputs out;
      cd->writeMemberList(out.ol);
      Lines rows = tableRows(out);
      ASSERT_EQ(rows.size(), 1u) << out.text();
      // the parsed texts of the row are logged in between; keep them for the suffix check
      std::string all;
      bool in = false;
      for (const auto &l : out.trace)
      {
        if (l == "html:writeString(\"<table class=\"directory\">\n\")") in = true;
        if (!in) continue;
        // Strips the 5 characters of "html:" but leaves other prefixes in place, so the
        // enumeration's suffix shows up as *:parseText between the HTML calls. tableRows() could
        // not show it, since it reads the HTML calls alone.
        all += (l.rfind("html:", 0) == 0 ? l.substr(5) : l) + ";";
      }
      EXPECT_TRUE(has(all, "\"" + r.name + "\")")) << all;
      EXPECT_TRUE(has(rows[0], r.labels + "writeString(\"</tr>\n\");")) << rows[0];
    });
  }
}

TEST(ClassList, NoAllMembersPage)
{
  struct Row
  {
    const char *what;
    bool optimizeForC;
    bool withMembers;
  };
  // Each row has one cause for the missing page. In the first, the class has a member and the C
  // option suppresses the page. In the second, the option is off and no member was ever inserted.
  for (const Row &r : {Row{"C output", true, true}, Row{"no dictionary", false, false}})
  {
    SCOPED_TRACE(r.what);
    EXPECT_SCENARIO({
      Config_getBool("OPTIMIZE_OUTPUT_FOR_C") = r.optimizeForC;
      Scope s;
      TestClass *cd = s.cls("A");
      if (r.withMembers) cd->insertMember(s.member(cd, "int", "x", nullptr, MemberType_Variable));
      Outputs out;
      cd->writeMemberList(out.ol);
      EXPECT_TRUE(out.trace.empty()) << out.text();
    });
  }
}

// ---------------------------------------------------------------------------
// Tag file

TEST(ClassList, EmbeddedStructGetsItsOwnTagFileSection)
{
  // The test writes the XML prologue and the root element itself, because xmllint needs a complete
  // document. A missing xmllint also fails the test, through the exit status that pclose()
  // returns. The struct's section must begin exactly where the outer one ends, so sections are
  // neither nested nor separated by other text. The outer section names O::S and its own member
  // but must not mention "field", and everything from the struct's section to the end is compared
  // literally.
  EXPECT_SCENARIO({
    Config_getString("GENERATE_TAGFILE") = "out.tag";
    Config_getBool("INLINE_SIMPLE_STRUCTS") = true;
    Scope s({simple(LayoutDocEntry::BriefDesc), simple(LayoutDocEntry::ClassNestedClasses),
             simple(LayoutDocEntry::MemberDeclStart),
             new LayoutDocEntryMemberDecl(MemberListType_pubAttribs, "Public Attributes", ""),
             simple(LayoutDocEntry::MemberDeclEnd), simple(LayoutDocEntry::MemberDefStart),
             new LayoutDocEntryMemberDef(MemberListType_variableMembers, "Member Data"),
             simple(LayoutDocEntry::ClassInlineClasses), simple(LayoutDocEntry::MemberDefEnd)});
    TestClass *outer = s.cls("O");
    outer->insertMember(s.member(outer, "int", "own", nullptr, MemberType_Variable));
    auto *st = s.cls<SimpleClass>("O::S");
    st->setCompoundType(ClassDef::Struct);
    st->setOuterScope(outer);
    st->m_anchor = "structO_1_1S";
    outer->addInnerCompound(st);
    st->insertMember(s.member(st, "int", "field", nullptr, MemberType_Variable));
    TagCapture tag;
    Quorvex::tagFile << "<?xml version='1.0' encoding='UTF-8' standalone='yes' ?>\n<tagfile>\n";
    Outputs out;
    outer->writeDocumentation(out.ol);
    Quorvex::tagFile << "</tagfile>\n";
    std::string text = tag.text();

    FILE *p = popen("xmllint --noout - 2>&1", "w");
    ASSERT_NE(p, nullptr);
    fwrite(text.data(), 1, text.size(), p);
    EXPECT_EQ(pclose(p), 0) << text;

    size_t outerStart = text.find("  <compound kind=\"class\">");
    size_t outerEnd = text.find("  </compound>\n", outerStart);
    size_t structStart = text.find("  <compound kind=\"struct\">");
    ASSERT_NE(outerStart, std::string::npos) << text;
    ASSERT_NE(structStart, std::string::npos) << text;
    EXPECT_EQ(structStart, outerEnd + std::string("  </compound>\n").size()) << text;
    std::string outerSection = text.substr(outerStart, outerEnd - outerStart);
    EXPECT_NE(outerSection.find("    <class kind=\"struct\">O::S</class>\n"), std::string::npos)
        << text;
    EXPECT_NE(outerSection.find("<name>own</name>"), std::string::npos) << text;
    EXPECT_EQ(outerSection.find("field"), std::string::npos) << text;
    EXPECT_EQ(text.substr(structStart), "  <compound kind=\"struct\">\n"
                                        "    <name>O::S</name>\n"
                                        "    <filename>classO::S.html</filename>\n"
                                        "    <anchor>structO_1_1S</anchor>\n"
                                        "  </compound>\n"
                                        "</tagfile>\n");
  });
}

// ---------------------------------------------------------------------------
// Generic classes

TEST(ClassList, GenericsByArgumentCount)
{
  // Entries are told apart by name and argument count. List<T> takes the one-argument place and
  // keeps it when List<U> arrives, so List<int> finds the first class. List<A,B> finds the
  // two-argument entry, and three arguments find nothing. The bare name "List" resolves while a
  // single generic is registered, but gives null once there are entries for one and for two
  // arguments.
  EXPECT_SCENARIO({
    Scope s;
    ClassDef *one = s.cls("List<T>");
    ClassDef *two = s.cls("List<K,V>");
    ClassDef *later = s.cls("List<U>");
    GenericsSDict d;
    d.insert("List", one); // no arguments: not registered
    EXPECT_EQ(d.find("List"), nullptr);
    d.insert("List<T>", one);
    EXPECT_EQ(d.find("List"), one); // the only generic of that name
    d.insert("List<K,V>", two);
    d.insert("List<U>", later);
    const std::vector<std::pair<const char *, ClassDef *>> rows = {
        {"List<int>", one},       {"List<A,B>", two},    {"List", nullptr},
        {"List<A,B,C>", nullptr}, {"Map<int>", nullptr},
    };
    for (const auto &[key, expected] : rows)
      EXPECT_EQ(d.find(key), expected) << key;
  });
}
