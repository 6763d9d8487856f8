// The file page and the file's tag-file section, checked as the calls the generators receive
// and the bytes the tag file gets.

#include <memory>
#include <string>
#include <vector>

#include "dirdef.h"
#include "docfixture.h"
#include "filedef.h"
#include "foundation/tempdir_fixture.h"
#include "memberdef.h"
#include "pagefixture.h"
#include "qgstringbuffer.h"

using namespace docfixture;
using namespace pagefixture;

namespace
{

// The documentation decides what other pages make of the file: as an include it gets a link and a
// tag file element, while plain.h and u.h below, built without it, get neither. The directory
// needs its trailing slash, and the caller owns the result, so it must outlive the pages that
// refer to it.
std::unique_ptr<FileDef> documentedFile(const char *name, const char *dir = "/src/")
{
  auto fd = std::make_unique<FileDef>(dir, name);
  fd->setDocumentation("A file.", name, 1);
  return fd;
}

/** The calls of one generator between two calls, both excluded. */
std::vector<std::string> between(const std::vector<std::string> &v, const std::string &from,
                                 const std::string &to)
{
  std::vector<std::string> r;
  int a = indexOf(v, from);
  // Without the opening call the result is empty, so a comparison with a filled list fails instead
  // of reading from a wrong index.
  if (a == -1) return r;
  // The end is matched as a prefix, so "endTextBlock" stops at that call whatever its arguments
  // are. A call shorter than the prefix simply does not match, and if no end follows, the rest of
  // the trace is returned.
  for (size_t i = (size_t)a + 1; i < v.size() && v[i].compare(0, to.size(), to) != 0; i++)
    r.push_back(v[i]);
  return r;
}

} // namespace

// With the filter set, the man title becomes "a.c(1.4)" and HTML gets "(1.4)" as a text of its
// own, while the parsed heading stays "a.c File Reference" in both runs.
TEST(FilePage, TitleWithVersionAndSynopsisWithoutBrief)
{
  TempDir dir;
  // The script prints 1.4 whatever file it is asked about, so a.c is not created in the directory.
  // It is passed to /bin/sh and needs no execute permission.
  std::string filter = dir.write("version.sh", "echo 1.4");
  for (bool withVersion : {false, true})
    EXPECT_SCENARIO({
      Config_getBool("FULL_PATH_NAMES") = false;
      if (withVersion) Config_getString("FILE_VERSION_FILTER") = ("/bin/sh " + filter).c_str();
      PageWorld w;
      testing::internal::CaptureStdout();
      auto fd = documentedFile("a.c", (dir.path() + "/").c_str());
      testing::internal::GetCapturedStdout();
      Outputs out;
      fd->writeDocumentation(out.ol);
      std::vector<std::string> html = out.of("html");
      std::string title = withVersion ? "a.c(1.4)" : "a.c";
      EXPECT_TRUE(contains(out.of("man"), "endTitleHead(\"a_8c\",\"" + title + "\")"))
          << out.text();
      EXPECT_TRUE(contains(out.trace, "*:parseText(\"a.c File Reference\")"));
      EXPECT_EQ(contains(html, "docify(\"(1.4)\")"), withVersion);
      EXPECT_EQ(countOf(out.of("latex"), "startProjectNumber("), 0);
      // no brief text, and still the synopsis heading
      EXPECT_EQ(countOf(out.of("man"), "writeSynopsis("), 1);
    });
}

// The three flags of a dependency are local, imported and indirect. For the C file's ordinary
// includes, local chooses quotes over angle brackets and imported turns #include into #import. For
// IDL and Java files the language decides instead: svc.idl is added with both flags false and
// still appears as import "svc.idl"; with quotes and a semicolon.
TEST(FilePage, IncludeLines)
{
  // These options settle the link targets. The header doc.h and svc.idl have source pages and link
  // to them, while util.c and Base.java have none and link to their file pages. Cocoa/Cocoa.h has
  // no FileDef, so its name is plain text.
  EXPECT_SCENARIO({
    Config_getBool("FULL_PATH_NAMES") = false;
    Config_getBool("SOURCE_BROWSER") = false;
    Config_getBool("VERBATIM_HEADERS") = true; // headers get a source page
    PageWorld w;
    auto fd = documentedFile("a.c");
    FileDef undocumented("/src/", "plain.h");
    auto documentedHeader = documentedFile("doc.h");
    auto documentedSource = documentedFile("util.c"); // no source page: links to its page
    auto idl = documentedFile("svc.idl");
    auto java = documentedFile("Base.java");
    idl->setLanguage(SrcLangExt_IDL); // as the extension map gives them
    java->setLanguage(SrcLangExt_Java);
    fd->addIncludeDependency(&undocumented, "plain.h", false, false, false);
    fd->addIncludeDependency(documentedHeader.get(), "doc.h", true, false, false);
    fd->addIncludeDependency(documentedSource.get(), "util.c", true, false, false);
    fd->addIncludeDependency(idl.get(), "svc.idl", false, false, false);
    fd->addIncludeDependency(java.get(), "Base.java", true, true, false);
    fd->addIncludeDependency(nullptr, "Cocoa/Cocoa.h", false, true, false);
    fd->addIncludeDependency(nullptr, "hidden.h", true, false, true); // indirect: not shown
    Outputs out;
    fd->writeDocumentation(out.ol);
    std::vector<std::string> html = between(out.of("html"), "startTextBlock(true)", "endTextBlock");
    std::vector<std::string> latex =
        between(out.of("latex"), "startTextBlock(true)", "endTextBlock");
    auto line = [](const char *kw, const char *open, const std::string &middle, const char *close)
    {
      // The middle part is passed as a complete call, because it is either a docify or a
      // writeObjectLink; the keyword and the delimiters are wrapped in docify here.
      std::vector<std::string> r{"startTypewriter()", std::string("docify(\"") + kw + "\")",
                                 std::string("docify(\"") + open + "\")", middle,
                                 std::string("docify(\"") + close + "\")"};
      return r;
    };
    std::vector<std::string> expected;
    auto add = [&](std::vector<std::string> l, bool semicolon = false)
    {
      // The semicolon belongs after the closing delimiter but before endTypewriter, so line()
      // stops at the delimiter and the rest is added here.
      expected.insert(expected.end(), l.begin(), l.end());
      if (semicolon) expected.push_back("docify(\";\")");
      expected.push_back("endTypewriter()");
      expected.push_back("lineBreak(null)");
    };
    add(line("#include ", "<", "docify(\"plain.h\")", ">"));
    add(line("#include ", "\"", "writeObjectLink(null,\"doc_8h_source\",null,\"doc.h\")", "\""));
    add(line("#include ", "\"", "writeObjectLink(null,\"util_8c\",null,\"util.c\")", "\""));
    add(line("import ", "\"", "writeObjectLink(null,\"svc_8idl_source\",null,\"svc.idl\")", "\""),
        true);
    add(line("import ", "\"", "writeObjectLink(null,\"Base_8java\",null,\"Base.java\")", "\""),
        true);
    add(line("#import ", "<", "docify(\"Cocoa/Cocoa.h\")", ">"));
    EXPECT_EQ(html, expected) << joined(html);
    // the printed formats get the names as written, never links
    EXPECT_EQ(countOf(latex, "writeObjectLink("), 0);
    EXPECT_TRUE(contains(latex, "docify(\"doc.h\")"));
    EXPECT_FALSE(contains(latex, "docify(\"hidden.h\")"));
  });
}

// With separate pages the HTML output starts a second file and the member documentation must come
// after that start. LaTeX and man still get it exactly once under either setting. The member needs
// its file, documentation and anchor before it is inserted and the page is written.
TEST(FilePage, SeparateMemberPagesKeepMemberDocumentationOffTheHtmlPage)
{
  for (bool separate : {false, true})
    EXPECT_SCENARIO({
      Config_getBool("FULL_PATH_NAMES") = false;
      Config_getBool("SEPARATE_MEMBER_PAGES") = separate;
      PageWorld w;
      auto fd = documentedFile("a.c");
      auto f = std::make_unique<MemberDef>("a.c", 3, 1, "void", "f", "()", nullptr, Public, Normal,
                                           false, Member, MemberType_Function, nullptr, nullptr);
      f->setFileDef(fd.get());
      f->setDocumentation("Details.", "a.c", 2);
      f->setAnchor();
      fd->insertMember(f.get());
      Outputs out;
      fd->writeDocumentation(out.ol);
      std::vector<std::string> html = out.of("html");
      int memberDoc = indexOf(html, "startMemberDoc(");
      ASSERT_NE(memberDoc, -1) << out.text();
      EXPECT_EQ(countOf(html, "startFile("), separate ? 2 : 1);
      if (separate) EXPECT_GT(memberDoc, indexOf(html, "startFile(", 1));
      for (const char *printed : {"latex", "man"})
        EXPECT_EQ(countOf(out.of(printed), "startMemberDoc("), 1) << printed;
    });
}

// The file's section of the tag file, written into a string.
TEST(FilePage, TagFileSectionWithIncludes)
{
  // The global tag file stream writes into a local buffer, so the device is opened before it is
  // attached and detached before the buffer is read and goes out of scope. The null check matters
  // when nothing was written, since a std::string must not be built from a null pointer. A dot in
  // a file name becomes "_8" in the ids, so q.h has the id "q_8h". The IDL and Java entries are
  // added with both flags false, yet are written as local and imported.
  EXPECT_SCENARIO({
    Config_getBool("FULL_PATH_NAMES") = false;
    Config_getString("GENERATE_TAGFILE") = "out.tag";
    PageWorld w;
    QGString buf;
    QGStringBuffer dev(&buf);
    dev.open(IO_WriteOnly);
    Quorvex::tagFile.setDevice(&dev);

    auto fd = documentedFile("main.m");
    auto quoted = documentedFile("q.h"), system = documentedFile("s.h"),
         imported = documentedFile("i.h"), idl = documentedFile("svc.idl"),
         java = documentedFile("J.java");
    idl->setLanguage(SrcLangExt_IDL);
    java->setLanguage(SrcLangExt_Java);
    FileDef undocumented("/src/", "u.h");
    FileDef ext("/ext/", "e.h", "other.tag", "e_8h");
    fd->addIncludeDependency(quoted.get(), "q.h", true, false, false);
    fd->addIncludeDependency(system.get(), "s.h", false, false, false);
    fd->addIncludeDependency(imported.get(), "i.h", true, true, false);
    fd->addIncludeDependency(idl.get(), "svc.idl", false, false, false);
    fd->addIncludeDependency(java.get(), "J.java", false, false, false);
    fd->addIncludeDependency(&undocumented, "u.h", true, false, false); // no element
    fd->addIncludeDependency(&ext, "e.h", true, false, false);          // another project's
    Outputs out;
    fd->writeDocumentation(out.ol);
    Quorvex::tagFile.unsetDevice();
    std::string written = buf.data() ? std::string(buf.data(), buf.length()) : std::string();
    EXPECT_EQ(
        written,
        "  <compound kind=\"file\">\n"
        "    <name>main.m</name>\n"
        "    <path>/src/</path>\n"
        "    <filename>main_8m</filename>\n"
        "    <includes id=\"q_8h\" name=\"q.h\" local=\"yes\" imported=\"no\">q.h</includes>\n"
        "    <includes id=\"s_8h\" name=\"s.h\" local=\"no\" imported=\"no\">s.h</includes>\n"
        "    <includes id=\"i_8h\" name=\"i.h\" local=\"yes\" imported=\"yes\">i.h</includes>\n"
        "    <includes id=\"svc_8idl\" name=\"svc.idl\" local=\"yes\" "
        "imported=\"yes\">svc.idl</includes>\n"
        "    <includes id=\"J_8java\" name=\"J.java\" local=\"yes\" "
        "imported=\"yes\">J.java</includes>\n"
        "  </compound>\n");
  });
}

// A file in a directory: the path bar above the title, and the short name in the HTML title.
TEST(FilePage, FileInADirectory)
{
  // Stripping "/work/" turns /work/src/a.c into "src/a.c", the path expected in the printed
  // titles. The path bar appears only without the tree view, and the directory has to be set on
  // the file before the page is written.
  for (bool treeView : {false, true})
    EXPECT_SCENARIO({
      Config_getBool("FULL_PATH_NAMES") = true;
      Config_getList("STRIP_FROM_PATH") = QStrList{"/work/"};
      Config_getBool("GENERATE_TREEVIEW") = treeView;
      PageWorld w;
      auto fd = documentedFile("a.c", "/work/src/");
      DirDef dd("/work/src/");
      fd->setDirDef(&dd);
      Outputs out;
      fd->writeDocumentation(out.ol);
      std::vector<std::string> html = out.of("html");
      int navPath = indexOf(html, "writeNavigationPath(");
      EXPECT_EQ(navPath != -1, !treeView) << out.text();
      if (navPath != -1)
      {
        // The bar has to lie inside the quick index block, and that block must be closed before
        // the title starts.
        EXPECT_LT(navPath, indexOf(html, "endQuickIndices("));
        EXPECT_LT(indexOf(html, "endQuickIndices("), indexOf(html, "startTitleHead("));
        // The order checks look at one closing call, so this count catches a block that is closed
        // a second time.
        EXPECT_EQ(countOf(html, "endQuickIndices("), 1);
      }
      EXPECT_EQ(countOf(out.of("latex"), "writeNavigationPath("), 0);
      // HTML shows the plain name (the path is in the bar), the printed formats the path
      EXPECT_TRUE(inOrder(out.trace, {"*:parseText(\"a.c File Reference\")",
                                      "*:parseText(\"src/a.c File Reference\")",
                                      "html:endTitleHead(\"a_8c\","
                                      "\"src/a.c\")"}));
    }) << treeView;
}
