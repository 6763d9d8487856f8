/*
 * Checks the two results of the DocBook generators side by side: the include line a compound adds
 * to the stream of the book, and the XML file it leaves under DOCBOOK_OUTPUT. The tests on the
 * first fixture call the functions for single compounds and catch the stream as a string. Those on
 * the second run generateDocbook() as a whole and read the index.xml it wrote. Configuration
 * options and the Quorvex globals outlive a test, so the fixtures set what they need and tests
 * that point globals at local objects clear them again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "classdef.h"
#include "collections.h"
#include "export/docbookgen.h"
#include "export/docbookid.h"
#include "export/docbookwriters.h"
#include "groupdef.h"
#include "includeinfo.h"
#include "namespacedef.h"
#include "output/xmlexport_fixture.h"
#include "pagedef.h"
#include "parserintf.h"
#include "output/testparser.h"
#include "filename.h"
#include "quorvex.h"
#include "section.h"

// The compound files and the book of the DocBook export, on models made by hand, written into a
// temporary DOCBOOK_OUTPUT.

using namespace docbookexport;
using namespace xmlfixture;
namespace fs = std::filesystem;

namespace
{
// Must stay an array, not a pointer: PagesByPlace uses its sizeof to step over the first line of a
// file.
const char g_declaration[] = "<?xml version='1.0' encoding='UTF-8' standalone='no'?>\n";
const char g_bookOpen[] = "<book xmlns=\"http://docbook.org/ns/docbook\" version=\"5.0\" "
                          "xmlns:xlink=\"http://www.w3.org/1999/xlink\">\n";

bool contains(const std::string &text, const std::string &part)
{
  return text.find(part) != std::string::npos;
}

// The line expected in the book for a compound's file. The name goes in unescaped, so callers pass
// names without XML special characters.
std::string include(const std::string &file)
{
  return "        <xi:include href=\"" + file +
         "\" xmlns:xi=\"http://www.w3.org/2001/XInclude\"/>\n";
}

// A page whose output file base is chosen by the test. Once the page is in a group, the group's
// file base wins over the chosen one, so a grouped page with base "index" is no longer taken for
// the main page.
struct NamedPage : PageDef
{
  NamedPage(const char *name, const char *base, const char *title = "")
      : PageDef("p.md", 1, name, "Text.", title), base(base)
  {
  }
  QCString getOutputFileBase() const override
  {
    return getGroupDef() ? getGroupDef()->getOutputFileBase() : base;
  }
  QCString base;
};

// Gives each test its own output directory, as gtest builds a new fixture object per test. The
// option is set after the base class's SetUp(), so nothing done there can override it.
class DocbookFiles : public XmlExportTest
{
protected:
  void SetUp() override
  {
    XmlExportTest::SetUp();
    Config_getString("DOCBOOK_OUTPUT") = out.path().c_str();
  }
  // A file that was not written comes back as "(none)", so a comparison fails with a readable text
  // instead of depending on a read of a missing file.
  std::string file(const std::string &name) const
  {
    return fs::exists(out / name) ? TempDir::read(out / name) : std::string("(none)");
  }
  TempDir out;
};
} // namespace

// The include line and the file must agree: a line without a file would break the book, a file
// without a line would not be reached from it. An artificial class is written even when empty,
// unlike the artificial namespace in the next test.
TEST_F(DocbookFiles, ClassesWrittenOrSkipped)
{
  ClassDef *artificial = w.cls("Art");
  artificial->setArtificial(true);
  ClassDef *anonymous = w.cls("@0");
  ClassDef *hidden = w.cls("Hid");
  hidden->setHidden(true);
  ClassDef *external = w.cls("Ext");
  external->setReference("other.tag");
  struct Row
  {
    ClassDef *cd;
    bool written;
  } rows[] = {{artificial, true}, {anonymous, false}, {hidden, false}, {external, false}};
  for (const Row &r : rows)
  {
    std::string book = written([&](FTextStream &t) { generateDocbookForClass(r.cd, t); });
    std::string base = str(r.cd->getOutputFileBase());
    EXPECT_EQ(book, r.written ? include(base + ".xml") : "") << base;
    EXPECT_EQ(fs::exists(out / (base + ".xml")), r.written) << base;
  }
}

TEST_F(DocbookFiles, NamespacesMadeUpForUsedNames)
{
  // "import a.b;" or "use m" makes up a namespace for a name that is only used: with nothing
  // in it, it has no file and no list names it, as in the XML; made up but holding a class, and
  // written empty in the source, it has one
  NamespaceDef *imported = m.ns("imported");
  imported->setArtificial(true);
  NamespaceDef *outer = m.ns("outer");
  outer->setArtificial(true);
  // This one class is what sets outer apart from imported; both are artificial.
  outer->insertClass(m.cls("outer::C"));
  NamespaceDef *declared = m.ns("declared");
  struct Row
  {
    NamespaceDef *nd;
    bool written;
  } rows[] = {{imported, false}, {outer, true}, {declared, true}};
  NamespaceSDict inner;
  for (const Row &r : rows)
  {
    std::string base = str(r.nd->getOutputFileBase());
    std::string book = written([&](FTextStream &t) { generateDocbookForNamespace(r.nd, t); });
    EXPECT_EQ(book, r.written ? include(base + ".xml") : "") << base;
    EXPECT_EQ(fs::exists(out / (base + ".xml")), r.written) << base;
    inner.append(r.nd->name().data(), r.nd);
  }
  // The list is checked as well as the files, because a link to a namespace that has no file would
  // lead to an id that is defined nowhere.
  std::string list = written([&](FTextStream &t) { writeInnerNamespaces(&inner, t); });
  EXPECT_FALSE(contains(list, "namespaceimported")) << list;
  EXPECT_TRUE(contains(list, "<link linkend=\"namespaceouter\">outer</link>")) << list;
  EXPECT_TRUE(contains(list, "<link linkend=\"namespacedeclared\">declared</link>")) << list;
  std::string lint;
  EXPECT_TRUE(runTool("xmllint --noout --nonet '" + (out / "namespaceouter.xml") + "'", &lint))
      << lint;
  EXPECT_EQ(lint, "");
}

TEST_F(DocbookFiles, ClassFileInFull)
{
  // The ampersand here and the angle brackets in the include name below would make the XML
  // malformed if they were written unescaped, which xmllint at the end of the test would report.
  ClassDef *cd = w.cls("A&B");
  cd->setBriefDescription("Short.", "f.h", 1);
  FileDef *header = w.file();
  cd->setIncludeFile(header, "a<b>.h", false, true);
  std::string book = written([&](FTextStream &t) { generateDocbookForClass(cd, t); });
  std::string base = str(cd->getOutputFileBase());
  EXPECT_EQ(book, include(base + ".xml"));
  std::string text = file(base + ".xml");
  // Compares everything before the include listing. If the listing is missing, find() gives npos
  // and substr() returns the whole file, so the comparison fails and shows it all.
  EXPECT_EQ(text.substr(0, text.find("<programlisting>")),
            std::string(g_declaration) +
                "<section xmlns=\"http://docbook.org/ns/docbook\" version=\"5.0\" "
                "xmlns:xlink=\"http://www.w3.org/1999/xlink\" xml:id=\"" +
                base +
                "\">\n"
                "<title>A &amp;B class Reference</title>\n<para>\n    ");
  // The outer &lt; and &gt; are the brackets of the #include itself, the inner pair belongs to the
  // name a<b>.h.
  EXPECT_TRUE(contains(text, "<programlisting>#include <link linkend=\"" +
                                 str(header->getOutputFileBase()) +
                                 "\">&lt;a&lt;b&gt;.h&gt;</link></programlisting>\n</para>\n"))
      << text;
  EXPECT_TRUE(contains(text, "<title>Brief Description</title>")) << text;
  EXPECT_TRUE(contains(text, "<title>Detailed Description</title>")) << text;
  // The closing tag with its newline is 11 characters. The size test comes first because a shorter
  // text would make size() - 11 wrap around and substr() throw; at exactly 11 the offset is 0.
  EXPECT_TRUE(text.size() > 10 && text.substr(text.size() - 11) == "</section>\n") << text;
  std::string lint;
  EXPECT_TRUE(runTool("xmllint --noout --nonet '" + (out / (base + ".xml")) + "'", &lint)) << lint;
  EXPECT_EQ(lint, "");
}

TEST_F(DocbookFiles, NamespaceAndFileMembersGetTheirDetailedEntries)
{
  NamespaceDef *nd = w.ns("N");
  MemberDef *inNamespace = w.member(nd, "nf", "()");
  nd->insertMember(inNamespace);
  FileDef *fd = w.file();
  MemberDef *global = w.member(nullptr, "gf", "()");
  fd->insertMember(global);
  struct Row
  {
    // The lambdas capture nd and fd by reference, so the rows may only be used while those locals
    // live.
    std::function<void(FTextStream &)> write;
    std::string file;
    MemberDef *md;
  } rows[] = {
      {[&](FTextStream &t) { generateDocbookForNamespace(nd, t); }, str(nd->getOutputFileBase()),
       inNamespace},
      {[&](FTextStream &t) { generateDocbookForFile(fd, t); }, str(fd->getOutputFileBase()),
       global},
  };
  for (const Row &r : rows)
  {
    std::string book = written(r.write);
    EXPECT_EQ(book, include(r.file + ".xml"));
    std::string text = file(r.file + ".xml");
    // The expected id is built with docbookId() itself, so this test pins that the member has a
    // section under its id, not how ids are spelled.
    std::string id = "xml:id=\"" + str(docbookId(r.md->getOutputFileBase(), r.md->anchor())) + "\"";
    // Needed beside the order check below: a missing section gives npos, which is larger than any
    // real offset, so the order check alone would pass.
    EXPECT_TRUE(contains(text, "<section " + id)) << r.file << "\n" << text;
    // after the description, as in a class file
    EXPECT_LT(text.find("<title>Detailed Description</title>"), text.find("<section " + id))
        << text;
  }
}

TEST_F(DocbookFiles, LocationOfACompoundStandsBeforeTheSectionsOfItsText)
{
  // The section dictionary is global. It is made here only if none exists, and only then removed
  // at the end, so one set up elsewhere is left in place.
  bool ownDict = !Quorvex::sectionDict;
  if (ownDict)
  {
    Quorvex::sectionDict = std::make_unique<SectionDict>(17);
    Quorvex::sectionDict->setAutoDelete(true);
  }
  // The labels have to match those in the \section commands of the two documentation texts below.
  for (const char *label : {"cls_part", "file_part"})
    Quorvex::sectionDict->append(label,
                                 new SectionInfo("p", label, "Part", SectionInfo::Section, 1));
  ClassDef *cd = w.cls("Sec");
  cd->setDocumentation("Intro.\n\\section cls_part Part\nBody.\n", "f.h", 1);
  FileDef *fd = w.file();
  fd->setDocumentation("Intro.\n\\section file_part Part\nBody.\n", "f.h", 1);
  struct Row
  {
    std::function<void(FTextStream &)> write;
    std::string file;
    const char *location;
  } rows[] = {
      {[&](FTextStream &t) { generateDocbookForClass(cd, t); }, str(cd->getOutputFileBase()),
       "<para>Definition at line"},
      {[&](FTextStream &t) { generateDocbookForFile(fd, t); }, str(fd->getOutputFileBase()),
       "<para>Definition in file"},
  };
  for (const Row &r : rows)
  {
    // The include line is of no interest here, only the file is looked at.
    written(r.write);
    std::string text = file(r.file + ".xml");
    size_t intro = text.find("Intro."), location = text.find(r.location), body = text.find("Body.");
    // Stops here if the body is missing, since rfind() from npos would search the whole text and
    // might settle on an unrelated section.
    ASSERT_NE(body, std::string::npos) << text;
    // a section ends its parent's blocks
    EXPECT_LT(intro, location) << text;
    // Searching backwards from the body finds the section opened by the \section command, not the
    // root section of a class file, which starts before the intro.
    EXPECT_LT(location, text.rfind("<section", body)) << text;
  }
  if (ownDict) Quorvex::sectionDict.reset();
}

TEST_F(DocbookFiles, UnopenableClassFileLeavesNoIncludeLine)
{
  ClassDef *cd = w.cls("C");
  // The directory is not created beforehand, so opening the class file in it fails.
  Config_getString("DOCBOOK_OUTPUT") = (out / "missing").c_str();
  testing::internal::CaptureStderr();
  std::string book = written([&](FTextStream &t) { generateDocbookForClass(cd, t); });
  std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_EQ(book, "");
  // The / operator binds tighter than +, so the path is joined first and the pieces of the message
  // are added around it.
  EXPECT_TRUE(contains(errors, "Cannot open file " + out / "missing" + "/" +
                                   str(cd->getOutputFileBase()) + ".xml for writing!"))
      << errors;
}

// A page's place decides its root element and whether the book includes it: the main page and a
// top-level page are chapters with an include line, a grouped page and a sub-page are sections
// without one.
TEST_F(DocbookFiles, PagesByPlace)
{
  XGroup group;
  NamedPage main("index", "index", "Main & title");
  NamedPage plain("notes", "notes");
  // Shares the base "index" with the main page, to show that the group decides the file name:
  // group__grp_p.xml, not mainpage.xml.
  NamedPage grouped("p", "index");
  grouped.makePartOfGroup(&group);
  NamedPage sub("intro", "intro");
  sub.setOuterScope(&plain);
  const char *chapter = "<chapter xmlns=\"http://docbook.org/ns/docbook\" version=\"5.0\" "
                        "xmlns:xlink=\"http://www.w3.org/1999/xlink\" xml:id=\"";
  const char *section = "<section xmlns=\"http://docbook.org/ns/docbook\" version=\"5.0\" "
                        "xmlns:xlink=\"http://www.w3.org/1999/xlink\" xml:id=\"";
  struct Row
  {
    const char *what;
    PageDef *pd;
    std::string file, book, start, title;
  } rows[] = {
      {"the main page, its title its name (no section of that name)", &main, "mainpage.xml",
       include("mainpage.xml"), std::string(chapter) + "index\">", "index"},
      {"a top-level page", &plain, "notes.xml", include("notes.xml"),
       std::string(chapter) + "notes\">", "notes"},
      {"a grouped page: in its group's file only", &grouped, "group__grp_p.xml", "",
       std::string(section) + "group__grp_p_1group__grp_p\">", "p"},
      {"a sub-page", &sub, "intro.xml", "", std::string(section) + "intro_1intro\">", "intro"},
  };
  for (const Row &r : rows)
  {
    std::string book = written([&](FTextStream &t) { generateDocbookForPage(r.pd, t, false); });
    EXPECT_EQ(book, r.book) << r.what;
    std::string text = file(r.file);
    // Cuts out the first two lines. sizeof counts the terminating null, so the search starts one
    // character into the second line and finds the newline that ends it, not the one that ends the
    // declaration.
    EXPECT_EQ(text.substr(0, text.find('\n', sizeof g_declaration) + 1),
              g_declaration + r.start + "\n")
        << r.what;
    EXPECT_TRUE(contains(text, "    <title>" + r.title + "</title>\n")) << r.what << text;
  }
  // The name "p" shows that the file base "index", not the page's name, yields "mainpage"; joining
  // a group then takes precedence.
  NamedPage index("p", "index");
  EXPECT_EQ(str(docbookPageName(&index)), "mainpage");
  index.makePartOfGroup(&group);
  EXPECT_EQ(str(docbookPageName(&index)), "group__grp_p");
}

namespace
{
// For runs of generateDocbook() as a whole. TearDown() clears the flag and the parser manager,
// which are global, so a failed test does not pass them on to the next.
class DocbookBook : public ::testing::Test
{
protected:
  void SetUp() override
  {
    Config::instance()->init();
    setTranslator("English");
    Config_getString("DOCBOOK_OUTPUT") = out.path().c_str();
    Config_getString("PROJECT_NAME") = "A & B";
    Quorvex::parserManager = std::make_unique<ParserManager>();
    Quorvex::parserManager->registerParser("null", std::make_unique<NullParser>(), true);
  }
  void TearDown() override
  {
    Quorvex::generatingXmlOutput = false;
    Quorvex::parserManager.reset();
  }
  HandModel m;
  TempDir out;
};
} // namespace

// Compares the whole book: with no compounds it holds only the info block and no empty chapters,
// with the ampersand of the project name escaped.
TEST_F(DocbookBook, ProjectWithoutCompounds)
{
  generateDocbook();
  EXPECT_FALSE(Quorvex::generatingXmlOutput);
  EXPECT_EQ(TempDir::read(out / "index.xml"),
            std::string(g_declaration) + g_bookOpen +
                "    <info>\n    <title>A &amp; B</title>\n    </info>\n</book>\n");
}

TEST_F(DocbookBook, EmptyOutputOptionWritesIntoTheCurrentDirectory)
{
  Config_getString("DOCBOOK_OUTPUT") = "";
  std::string here = fs::current_path().string();
  // The working directory belongs to the whole process, so it is put back right after the run and
  // before the check.
  fs::current_path(out.path());
  generateDocbook();
  fs::current_path(here);
  EXPECT_TRUE(fs::exists(out / "index.xml"));
}

TEST_F(DocbookBook, ExternalNamespaceWritesNoChapter)
{
  NamespaceDef *nd = m.ns("ext");
  nd->setReference("other.tag");
  testing::internal::CaptureStdout();
  generateDocbook();
  std::string progress = testing::internal::GetCapturedStdout();
  // The progress line proves that the namespace was visited, so the missing chapter is due to its
  // reference and not to the namespace being absent from the run.
  EXPECT_TRUE(contains(progress, "Generating Docbook output for namespace ext\n")) << progress;
  // a chapter holding only its title would be no DocBook
  EXPECT_TRUE(contains(TempDir::read(out / "index.xml"), "    </info>\n</book>\n"));
}

TEST_F(DocbookBook, UnopenableBookReturnsWithTheFlagCleared)
{
  // A directory of the same name makes opening the book for writing fail whatever rights the user
  // has, which removing write permission would not do for root.
  fs::create_directory(out / "index.xml");
  testing::internal::CaptureStderr();
  generateDocbook();
  std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(contains(errors, "Cannot open file " + out / "index.xml" + " for writing!"))
      << errors;
  EXPECT_FALSE(Quorvex::generatingXmlOutput);
}

TEST_F(DocbookBook, UncreatableOutputDirectoryEndsTheRun)
{
  // A regular file stands where a parent directory is needed, so plain/docbook cannot be created.
  out.write("plain", "a file");
  Config_getString("DOCBOOK_OUTPUT") = (out / "plain/docbook").c_str();
  // The statement runs in a child process, so its exit with code 1 does not end the test program.
  // The .* in the pattern covers the temporary path.
  EXPECT_EXIT(generateDocbook(), ::testing::ExitedWithCode(1),
              "tag DOCBOOK_OUTPUT: Output directory `.*plain/docbook' does not exist and cannot "
              "be created");
}

TEST_F(DocbookBook, PagesBeforeModulesAndExamplesLast)
{
  NamedPage main("index", "index");
  NamedPage page("notes", "notes");
  NamedPage example("ex.cpp", "ex_8cpp-example");
  XGroup group;
  PageSDict pages, examples;
  GroupSDict groups;
  // The pages and the group are local objects, so the dictionaries must not delete them.
  pages.setAutoDelete(false);
  examples.setAutoDelete(false);
  groups.setAutoDelete(false);
  pages.append("notes", &page);
  examples.append("ex.cpp", &example);
  groups.append("grp", &group);
  // the example's text as the code parser receives it through the included example file
  Quorvex::parserManager->registerParser("cpp", std::make_unique<TestParser>("cpp"));
  Quorvex::parserManager->registerExtension(".cpp", "cpp");
  // The name, the key in the dictionary and the file written below all have to be "ex.cpp", the
  // name the example page carries too.
  FileName exampleFile("ex.cpp", "ex.cpp");
  exampleFile.append(new FileDef((out.path() + "/").c_str(), "ex.cpp"));
  out.write("ex.cpp", "int shown;\n");
  FileNameDict exampleNames(17);
  exampleNames.append("ex.cpp", &exampleFile);
  Quorvex::exampleNameDict = &exampleNames;
  Quorvex::mainPage = &main;
  Quorvex::pageSDict = &pages;
  Quorvex::exampleSDict = &examples;
  Quorvex::groupSDict = &groups;
  testing::internal::CaptureStdout();
  generateDocbook();
  std::string progress = testing::internal::GetCapturedStdout();
  // The globals point at locals of this test. They are cleared before the checks, so nothing that
  // runs later can follow them to destroyed objects.
  Quorvex::mainPage = nullptr;
  Quorvex::pageSDict = Quorvex::exampleSDict = nullptr;
  Quorvex::groupSDict = nullptr;
  Quorvex::exampleNameDict = nullptr;
  EXPECT_TRUE(contains(TempDir::read(out / "ex_8cpp-example.xml"),
                       "<section xmlns=\"http://docbook.org/ns/docbook\" version=\"5.0\" "
                       "xmlns:xlink=\"http://www.w3.org/1999/xlink\" xml:id=\"ex_8cpp-example\">\n"
                       "    <title>ex.cpp</title>\n\n"
                       "<para>Text. <programlisting>[cpp&#32;numbered]&#32;int&#32;shown;\n"
                       "</programlisting> </para>\n</section>\n"))
      << TempDir::read(out / "ex_8cpp-example.xml");
  std::string book = TempDir::read(out / "index.xml");
  // The 8 is the length of "</info>\n", so the comparison covers the whole rest of the book. Pages
  // stand directly in the book as they are chapters themselves, while groups and examples are
  // gathered in a chapter each.
  EXPECT_EQ(book.substr(book.find("</info>\n") + 8),
            include("mainpage.xml") + include("notes.xml") +
                "    <chapter>\n        <title>Module Documentation</title>\n" +
                include("group__grp.xml") + "    </chapter>\n" +
                "    <chapter>\n        <title>Example Documentation</title>\n" +
                include("ex_8cpp-example.xml") + "    </chapter>\n</book>\n");
  // an example is a section of the examples chapter, not a chapter in a chapter
  EXPECT_EQ(docbookSchemaComplaints(out / "index.xml", true), "");
  // One unbroken string, so it pins the order of the four steps and that no other progress line
  // comes between them.
  EXPECT_TRUE(contains(progress, "Generating Docbook output for the main page\n"
                                 "Generating Docbook output for page notes\n"
                                 "Generating Docbook output for group grp\n"
                                 "Generating Docbook output for example ex.cpp\n"))
      << progress;
}
