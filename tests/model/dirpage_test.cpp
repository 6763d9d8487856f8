// The directory page, the page of a dependency between two directories, and the directory's
// section of the tag file, checked as the calls the generators receive and the bytes the tag
// file gets.

#include <cstdio>
#include <string>
#include <vector>

#include "dirfixture.h"
#include "docfixture.h"
#include "pagefixture.h"
#include "qgstringbuffer.h"

using namespace docfixture;
using namespace pagefixture;
using dirfixture::DirWorld;

namespace
{

// Turns a null string into an empty one, so that names can be joined into expected calls without
// building a std::string from a null pointer.
std::string str(const QCString &s)
{
  return s.data() ? s.data() : "";
}

/** Below the stripped /r/: top holds only the directory sub, which holds two files; lib holds
 *  a file and the directory in with one more. sub/b.h includes lib/in/m.h. */
struct TreeWorld : PageWorld, DirWorld
{
  // c is the undocumented file, needed to show how a row without a link is written. The include
  // from b to m is what creates every dependency in this tree.
  FileDef *b, *c, *l, *m;
  DirDef *top, *sub, *lib, *in;
  TreeWorld()
  {
    // The base classes are constructed before this body runs, so the collections that addFile()
    // fills exist already. The directory /r/top/ gets no file and comes into being as the parent
    // of sub.
    b = addFile("/r/top/sub/", "b.h");
    b->setBriefDescription("Brief of b.", "b.h", 1);
    c = addFile("/r/top/sub/", "c.c", false);
    l = addFile("/r/lib/", "l.h");
    m = addFile("/r/lib/in/", "m.h");
    // Has to precede computeDirDependencies(), which turns it into dependencies of sub on in and
    // lib. top inherits both, which is why a relation from top to lib can be made although neither
    // directory holds the including or the included file directly.
    b->addIncludeDependency(m, "m.h", true, false, false);
    buildDirectories();
    computeDirDependencies();
    // The lookups work only after buildDirectories() has filled the collection.
    top = dir("/r/top/");
    sub = dir("/r/top/sub/");
    lib = dir("/r/lib/");
    in = dir("/r/lib/in/");
    // Set on sub alone, so the text can be recognized in top's list of subdirectories, and the
    // other three directories remain undocumented.
    sub->setBriefDescription("Brief of sub.", "sub.qvx", 3);
  }
  /** The relation from \a from to \a to as the graph writer would register it. */
  DirRelation *relate(DirDef *from, DirDef *to)
  {
    // Two directory numbers padded to at least six digits; numbers 0 and 2, for example, give
    // "dir_000000_000002".
    char name[64];
    snprintf(name, sizeof(name), "dir_%06d_%06d", from->dirCount(), to->dirCount());
    // The used directories are looked up by page name, not by path. from must already depend on
    // to, directly or by inheritance, as the result is passed on unchecked.
    auto *dr = new DirRelation(name, from, from->usedDirs()->find(to->getOutputFileBase()));
    // The collection was set to delete its entries, so it owns the relation from here on and the
    // caller must not delete the returned pointer.
    Quorvex::dirRelations->append(name, dr);
    return dr;
  }
};

// Must run before a TreeWorld is constructed, because that constructor already builds the
// directories from these options. A test that needs another value sets it between this call and
// the construction.
void baseOptions()
{
  Config_getBool("FULL_PATH_NAMES") = false;
  Config_getList("STRIP_FROM_PATH") = QStrList{"/r/"};
}

// The recorded call for a link to a directory's page. The text is a separate argument because it
// depends on the options, while the target is always the page name.
std::string link(const DirDef *dd, const char *text)
{
  return "writeObjectLink(null,\"" + str(dd->getOutputFileBase()) + "\",null,\"" + text + "\")";
}

} // namespace

// The two pages complement each other: top has a subdirectory and no files, sub has files and no
// subdirectory, so each shows one member section and omits the other. sub gets its own Outputs,
// which keeps the counts of the first page out of the second.
TEST(DirPage, SectionsAndRows)
{
  EXPECT_SCENARIO({
    baseOptions();
    TreeWorld w;
    Outputs out;
    w.top->writeDocumentation(out.ol);
    std::vector<std::string> html = out.of("html");
    EXPECT_EQ(html.front(), "startFile(\"" + str(w.top->getOutputFileBase()) +
                                "\",\"top\",\"top Directory Reference\")");
    EXPECT_TRUE(contains(out.trace, "*:parseText(\"top Directory Reference\")")) << out.text();
    EXPECT_EQ(countOf(html, "startMemberHeader(\"subdirs\")"), 1);
    EXPECT_EQ(countOf(html, "startMemberHeader(\"files\")"), 0) << "top has no files";
    EXPECT_TRUE(
        inOrder(html, {"startMemberItem(\"" + str(w.sub->getOutputFileBase()) + "\",0,null)",
                       "insertMemberAlign(false)", link(w.sub, "sub"), "endMemberItem()",
                       "startMemberDescription(\"" + str(w.sub->getOutputFileBase()) + "\",null)"}))
        << joined(html);
    EXPECT_TRUE(contains(out.trace, "*:parseText(\"directory \")"));
    EXPECT_TRUE(contains(out.trace, "*:generateDoc(\"Brief of sub.\",false,true)"));

    Outputs subOut;
    w.sub->writeDocumentation(subOut.ol);
    html = subOut.of("html");
    EXPECT_EQ(countOf(html, "startMemberHeader(\"subdirs\")"), 0) << "sub has no directories";
    EXPECT_EQ(countOf(html, "startMemberHeader(\"files\")"), 1);
    // a documented file is a link, an undocumented one bold text
    EXPECT_TRUE(inOrder(html, {"docify(\"file \")", "insertMemberAlign(false)",
                               "writeObjectLink(null,\"b_8h\",null,\"b.h\")", "endMemberItem()",
                               "startMemberDescription(\"b_8h\",null)"}))
        << joined(html);
    EXPECT_TRUE(inOrder(html, {"docify(\"file \")", "insertMemberAlign(false)", "startBold()",
                               "docify(\"c.c\")", "endBold()", "endMemberItem()"}));
    EXPECT_TRUE(contains(subOut.trace, "*:generateDoc(\"Brief of b.\",false,true)"));
  });
}

// The man page of a directory is named by the directory as the title shows it, and its NAME
// line has that name before the dash and the title after it.
TEST(DirPage, ManPageNamedByTheDirectory)
{
  // With full path names the man page is called "top/sub" and its title is "top/sub Directory
  // Reference"; without them, "sub" and "sub Directory Reference".
  struct Case
  {
    bool fullPathNames;
    const char *name;
  } cases[] = {{false, "sub"}, {true, "top/sub"}};
  for (const Case &c : cases)
  {
    // The title head is where the formats part: man receives the bare name there and writes the
    // title afterwards as text, whereas HTML receives the title itself. Checking HTML as well
    // guards against a change for man that leaks into the other formats. FULL_PATH_NAMES is
    // overridden before the tree is built, since the display names come from it.
    EXPECT_SCENARIO({
      baseOptions();
      Config_getBool("FULL_PATH_NAMES") = c.fullPathNames;
      TreeWorld w;
      Outputs out;
      w.sub->writeDocumentation(out.ol);
      std::vector<std::string> man = out.of("man");
      std::string title = std::string(c.name) + " Directory Reference";
      EXPECT_EQ(man.front(), "startFile(\"" + str(w.sub->getOutputFileBase()) + "\",\"" + c.name +
                                 "\",\"" + title + "\")");
      EXPECT_TRUE(inOrder(
          man, {"endTitleHead(\"" + str(w.sub->getOutputFileBase()) + "\",\"" + c.name + "\")",
                "docify(\"" + title + "\")", "endHeaderSection()"}))
          << joined(man);
      // the other formats keep the title as the page's name
      EXPECT_EQ(countOf(out.of("html"), "endTitleHead(\"" + str(w.sub->getOutputFileBase()) +
                                            "\",\"" + title + "\")"),
                1)
          << joined(out.of("html"));
    });
  }
}

TEST(DirPage, SourceLinkInBracketsForHtmlOnly)
{
  // The same sequence is searched in both passes and the result compared with the option, so with
  // the source browser off the bracketed link must be missing. VERBATIM_HEADERS is held off
  // throughout, which leaves SOURCE_BROWSER as the one option that varies. LaTeX and man must have
  // no text link in either pass.
  for (bool sourceBrowser : {false, true})
    EXPECT_SCENARIO({
      baseOptions();
      Config_getBool("SOURCE_BROWSER") = sourceBrowser;
      Config_getBool("VERBATIM_HEADERS") = false;
      TreeWorld w;
      Outputs out;
      w.sub->writeDocumentation(out.ol);
      std::vector<std::string> html = out.of("html");
      EXPECT_EQ(inOrder(html, {"writeObjectLink(null,\"b_8h\",null,\"b.h\")", "docify(\" \")",
                               "startTextLink(\"b_8h_source\",null)", "docify(\"[\")",
                               "docify(\"]\")", "endTextLink()", "endMemberItem()"}),
                sourceBrowser)
          << joined(html);
      EXPECT_EQ(contains(out.trace, "*:parseText(\"code\")"), sourceBrowser);
      for (const char *printed : {"latex", "man"})
        EXPECT_EQ(countOf(out.of(printed), "startTextLink("), 0) << printed;
    });
}

// Runs the whole generation through generateDirDocs() rather than a single page, because the
// number of pages is part of what the options change.
TEST(DirPage, GraphAndRelationPagesFollowTheOptions)
{
  struct Row
  {
    bool directoryGraph, haveDot;
    // Kept apart because they have different conditions: a graph needs both options, a relation
    // page needs DIRECTORY_GRAPH alone, as the row with haveDot false shows.
    bool graphs, relationPage;
  };
  const std::vector<Row> rows = {
      {false, false, false, false},
      {false, true, false, false},
      {true, false, false, true},
      {true, true, true, true},
  };
  // The tree has four directories: top, sub, lib and in. The relation's name begins with "dir_"
  // too, so HTML counts 4 + 1 = 5 pages when it is written, while LaTeX stays at 4 because
  // relation pages go to HTML only. With graphs on, each of the four directory pages has one in
  // HTML and LaTeX, and man has none. Standard output is captured because the progress message
  // must appear exactly when the graphs do.
  for (const Row &r : rows)
    EXPECT_SCENARIO({
      baseOptions();
      Config_getBool("DIRECTORY_GRAPH") = r.directoryGraph;
      Config_getBool("HAVE_DOT") = r.haveDot;
      TreeWorld w;
      DirRelation *dr = w.relate(w.top, w.lib);
      Outputs out;
      testing::internal::CaptureStdout();
      generateDirDocs(out.ol);
      std::string printed = testing::internal::GetCapturedStdout();
      std::vector<std::string> html = out.of("html");
      // every directory gets a page, documented or not
      EXPECT_EQ(countOf(html, "startFile(\"dir_"), 4 + (r.relationPage ? 1 : 0));
      EXPECT_EQ(countOf(out.of("latex"), "startFile("), 4);
      EXPECT_EQ(countOf(html, "startFile(\"" + str(dr->getOutputFileBase())),
                r.relationPage ? 1 : 0);
      EXPECT_EQ(countOf(html, "startDirDepGraph()"), r.graphs ? 4 : 0);
      EXPECT_EQ(countOf(out.of("latex"), "startDirDepGraph()"), r.graphs ? 4 : 0);
      EXPECT_EQ(countOf(out.of("man"), "startDirDepGraph()"), 0);
      EXPECT_EQ(contains(out.trace, "*:parseText(\"Directory dependency graph for sub:\")"),
                r.graphs);
      EXPECT_EQ(printed.find("Generating dependency graph for directory sub\n") !=
                    std::string::npos,
                r.graphs)
          << printed;
    }) << r.directoryGraph
       << r.haveDot;
}

// The relation is between top and lib, but the row names the directories that hold the files: sub
// with b.h, and in with m.h. This shows that an inherited pair keeps its real source and
// destination.
TEST(DirPage, RelationPageListsTheFilePairs)
{
  // The comparison is limited to the calls between startContents() and endContents(), so the page
  // frame may vary without affecting the table. The two header cells appear in the HTML calls just
  // as writeDoc() with a pointer, which says nothing about their text; the last check therefore
  // looks for the parsed texts in the full trace, in column order.
  EXPECT_SCENARIO({
    baseOptions();
    Config_getBool("GENERATE_TREEVIEW") = false;
    TreeWorld w;
    DirRelation *dr = w.relate(w.top, w.lib);
    char name[64];
    snprintf(name, sizeof(name), "dir_%06d_%06d", w.top->dirCount(), w.lib->dirCount());
    EXPECT_EQ(str(dr->getOutputFileBase()), name);
    Outputs out;
    dr->writeDocumentation(out.ol);
    EXPECT_TRUE(out.of("latex").empty());
    EXPECT_TRUE(out.of("man").empty());
    std::vector<std::string> html = out.of("html");
    ASSERT_FALSE(html.empty());
    EXPECT_EQ(html.front(),
              std::string("startFile(\"") + name + "\",\"" + name + "\",\"top -> lib Relation\")");
    EXPECT_TRUE(contains(html, "writeSplitBar(\"" + str(w.top->getOutputFileBase()) + "\")"));
    int contents = indexOf(html, "startContents()");
    ASSERT_NE(contents, -1) << joined(html);
    EXPECT_GT(contents, indexOf(html, "writeNavigationPath("));
    std::vector<std::string> body(html.begin() + contents + 1, html.end());
    body.resize((size_t)indexOf(body, "endContents()"));
    const std::string sep = "writeString(\"&#160;/&#160;\")";
    std::vector<std::string> expected = {
        "writeString(\"<h3>top &rarr; lib Relation</h3>\")",
        "writeString(\"<table class=\"dirtab\">\")",
        "writeString(\"<tr class=\"dirtab\">\")",
        "writeString(\"<th class=\"dirtab\">\")",
        "writeDoc(ptr,null,null)", // "File in top"
        "writeString(\"</th>\")",
        "writeString(\"<th class=\"dirtab\">\")",
        "writeDoc(ptr,null,null)", // "Includes file in lib"
        "writeString(\"</th>\")",
        "writeString(\"</tr>\")",
        "writeString(\"<tr class=\"dirtab\">\")",
        "writeString(\"<td class=\"dirtab\">\")",
        link(w.sub, "sub"),
        sep,
        "writeObjectLink(null,\"b_8h\",null,\"b.h\")",
        "writeString(\"</td>\")",
        "writeString(\"<td class=\"dirtab\">\")",
        link(w.in, "in"),
        sep,
        "writeObjectLink(null,\"m_8h\",null,\"m.h\")",
        "writeString(\"</td>\")",
        "writeString(\"</tr>\")",
        "writeString(\"</table>\")",
    };
    EXPECT_EQ(body, expected) << joined(body);
    EXPECT_TRUE(inOrder(out.trace,
                        {"*:parseText(\"File in top\")", "*:parseText(\"Includes file in lib\")"}));
  });
}

// Both sections go into one buffer in the order in which the pages are written. top lists its
// subdirectory by display name, "top/sub", while the path element keeps the full path in spite of
// the stripped prefix. sub lists its files by plain name, including c.c, which is undocumented.
TEST(DirPage, TagFileSection)
{
  // The tag file is a global stream, so the buffer is attached before the pages are written and
  // detached again before its content is read. Detaching also matters because the device is local
  // to this scenario and the stream outlives it.
  EXPECT_SCENARIO({
    baseOptions();
    Config_getBool("FULL_PATH_NAMES") = true;
    Config_getString("GENERATE_TAGFILE") = "out.tag";
    TreeWorld w;
    QGString buf;
    QGStringBuffer dev(&buf);
    dev.open(IO_WriteOnly);
    Quorvex::tagFile.setDevice(&dev);
    Outputs out;
    w.top->writeDocumentation(out.ol);
    w.sub->writeDocumentation(out.ol);
    Quorvex::tagFile.unsetDevice();
    std::string written = buf.data() ? std::string(buf.data(), buf.length()) : std::string();
    EXPECT_EQ(written, "  <compound kind=\"dir\">\n"
                       "    <name>top</name>\n"
                       "    <path>/r/top/</path>\n"
                       "    <filename>" +
                           str(w.top->getOutputFileBase()) +
                           ".html</filename>\n"
                           "    <dir>top/sub</dir>\n"
                           "  </compound>\n"
                           "  <compound kind=\"dir\">\n"
                           "    <name>top/sub</name>\n"
                           "    <path>/r/top/sub/</path>\n"
                           "    <filename>" +
                           str(w.sub->getOutputFileBase()) +
                           ".html</filename>\n"
                           "    <file>b.h</file>\n"
                           "    <file>c.c</file>\n"
                           "  </compound>\n");
  });
}

// The directory a&b has to appear in two forms: "a&amp;b" in the heading, which is written as raw
// markup, and plain "a&b" in the title given to startFile(). The relation is a local object and is
// not added to Quorvex::dirRelations, which would otherwise delete it a second time. Its name is a
// fixed string here, and the page takes its file name from it.
TEST(DirPage, RelationTitleEscapesDirectoryNames)
{
  // the short title goes into the page as markup: a name must not be taken for markup
  EXPECT_SCENARIO({
    baseOptions();
    PageWorld p;
    DirWorld w;
    FileDef *src = w.addFile("/r/a&b/", "s.c");
    FileDef *dst = w.addFile("/r/lib/", "l.h");
    src->addIncludeDependency(dst, "l.h", true, false, false);
    buildDirectories();
    computeDirDependencies();
    DirDef *from = DirWorld::dir("/r/a&b/"), *to = DirWorld::dir("/r/lib/");
    DirRelation dr("dir_000000_000001", from, from->usedDirs()->find(to->getOutputFileBase()));
    Outputs out;
    dr.writeDocumentation(out.ol);
    EXPECT_TRUE(contains(out.of("html"), "writeString(\"<h3>a&amp;b &rarr; lib Relation</h3>\")"))
        << out.text();
    EXPECT_TRUE(contains(out.of("html"), "startFile(\"dir_000000_000001\",\"dir_000000_000001\","
                                         "\"a&b -> lib Relation\")"));
  });
}
