/*
 * Drives the XML export on compounds built in memory and compares the written text in full. A
 * table row holds a function that writes one compound; checkRows() runs it with standard output
 * captured, compares index, file and messages, and collects the texts for the lint run. The later
 * tests call generateXML() itself to check the order of the compounds, an empty project and files
 * that cannot be opened. There the compounds reach the export through the global pointers of
 * Quorvex, and a test that changes these has to put them back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "classdef.h"
#include "collections.h"
#include "dirdef.h"
#include "entry.h"
#include "export/xmlgen.h"
#include "filedef.h"
#include "filename.h"
#include "foundation/tempdir_fixture.h"
#include "namespacedef.h"
#include "output/xmlexport_fixture.h"
#include "pagedef.h"
#include "quorvex.h"
#include "resourcedata.h"
#include "section.h"
#include "version.h"

// The compound files of the XML export and its driver, on compounds made by hand: each row gives
// exactly what goes to the index stream and into the compound's file; all outputs of a table are
// checked well-formed by one xmllint run.

using namespace xmlexport;
using namespace xmlfixture;

namespace
{
namespace fs = std::filesystem;

int countOf(const std::string &text, const std::string &part)
{
  int n = 0;
  for (size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1))
    n++;
  return n;
}

// The version comes from versionString, so a new release needs no change in the expected texts.
std::string header()
{
  return std::string("<?xml version='1.0' encoding='UTF-8' standalone='no'?>\n"
                     "<quorvex xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                     "xsi:noNamespaceSchemaLocation=\"compound.xsd\" version=\"") +
         versionString + "\">\n";
}

// Serves as the file column of a row and as the result of fileOf(). It cannot be mistaken for an
// exported file, which starts with an XML declaration.
const char *const kNoFile = "(no file)";

const std::string kNoDocs = "    <briefdescription>\n    </briefdescription>\n"
                            "    <detaileddescription>\n    </detaileddescription>\n";

struct Row
{
  const char *what;
  // Captures pointers or references to compounds, which have to live until checkRows() has run the
  // row.
  std::function<void(FTextStream &ti)> write;
  std::string id;    ///< the compound file written, relative to XML_OUTPUT
  std::string index;  ///< what goes to the index stream
  std::string file;   ///< the file's content, kNoFile for none
  // Empty in the rows of other kinds than classes: the class writer prints its message itself,
  // while the messages of the others turn up only when generateXML() runs.
  std::string output; ///< the progress messages
};

class XmlCompounds : public XmlExportTest
{
protected:
  void SetUp() override
  {
    XmlExportTest::SetUp();
    Config_getString("XML_OUTPUT") = out.path().c_str();
  }

  std::string fileOf(const std::string &id) const
  {
    std::string path = out / (id + ".xml");
    return fs::exists(path) ? TempDir::read(path) : kNoFile;
  }

  void checkRows(const std::vector<Row> &rows)
  {
    std::vector<std::string> outputs;
    for (const Row &r : rows)
    {
      // Several rows write the same file, such as indexpage, so an old one is removed first. A row
      // that fails to write would otherwise be compared with the file of an earlier row.
      fs::remove(out / (r.id + ".xml"));
      testing::internal::CaptureStdout();
      std::string index = written(r.write);
      std::string output = testing::internal::GetCapturedStdout();
      EXPECT_EQ(index, r.index) << r.what;
      EXPECT_EQ(fileOf(r.id), r.file) << r.what;
      EXPECT_EQ(output, r.output) << r.what;
      outputs.push_back(index);
      // An XML declaration may only stand at the start of a document, so it is cut off before the
      // texts go to the one lint run. The expected text is used, which equals the written one if
      // the row passed. A file column other than kNoFile must contain the root element, or
      // substr() throws.
      if (r.file != kNoFile) outputs.push_back(r.file.substr(r.file.find("<quorvex ")));
    }
    EXPECT_EQ(lintComplaints(outputs), "");
  }

  /** A class with no documentation, defined in f.h at line 1. */
  ClassDef *bare(const char *name)
  {
    ClassDef *cd = m.cls(name);
    return cd;
  }

  // gtest makes a new fixture object for each test, so each has an output directory of its own.
  TempDir out;
};

// The name is inserted as given, so callers have to pass it escaped already.
std::string entry(const std::string &id, const char *kind, const char *name)
{
  return std::string("  <compound refid=\"") + id + "\" kind=\"" + kind + "\"><name>" + name +
         "</name>\n  </compound>\n";
}

// The order of the rows matters, because the node ids of the graphs count on from one class to the
// next. D& takes 2 to 4 for its inheritance graph and 5 to 7 for its collaboration graph, and Base
// goes on with 8 to 10. Another class written before them can shift these numbers.
TEST_F(XmlCompounds, Classes)
{
  // From here to tagged there is one class for each reason to write neither an index entry nor a
  // file. The class master only serves to make T<int> an instance and has no row.
  ClassDef *anon = bare("@0");
  ClassDef *master = bare("T");
  ClassDef *instance = bare("T<int>");
  instance->setTemplateMaster(master);
  ClassDef *artificial = bare("Art");
  artificial->setArtificial(true);
  ClassDef *hidden = bare("Hid");
  hidden->setHidden(true);
  ClassDef *tagged = bare("Tag");
  tagged->setReference("ext.tag");

  ClassDef *flags = bare("Flags");
  flags->setClassSpecifier(Entry::Final | Entry::Sealed | Entry::Abstract);
  flags->setProtection(Protected);

  ClassDef *base = bare("Base");
  // A hidden class cannot be linked, so as a base this one is written without a refid and its
  // graph node has no link.
  ClassDef *hiddenBase = bare("Hidden");
  hiddenBase->setHidden(true);
  ClassDef *derived = bare("D&");
  // The template specifier is kept apart from the class name: the base reference joins the two to
  // Base<int&>, while the graph node is labelled just Base.
  derived->insertBaseClass(base, "Base", Public, Virtual, "<int&>");
  derived->insertBaseClass(hiddenBase, "Hidden", Private, Pure);
  base->insertSubClass(derived, Public, Virtual);
  // Package protection makes the export print the assertion message that is counted at the end of
  // the test. It is still written as the word package, and the graph calls the relation usage.
  base->insertSubClass(hiddenBase, Package, Normal);
  // Include information with neither file nor name: no includes element is written for it.
  derived->setIncludeFile(nullptr, "", true, false);

  FileDef inc("/src/R&D/", "d<1>.h");
  ClassDef *located = bare("Loc");
  located->setIncludeFile(&inc, nullptr, false, false);
  // An empty name, set after setIncludeFile(), makes the export take the name to show from the
  // file itself: its path, escaped.
  located->includeInfo()->includeName = "";
  located->setBodySegment(3, 9);
  ClassDef *bodied = bare("Body");
  bodied->setBodySegment(3, 9);
  bodied->setBodyDef(&inc);

  // The inner lambda takes the pointer by value, because the parameter of cls is gone when
  // checkRows() runs the row.
  auto cls = [](ClassDef *cd) { return [cd](FTextStream &ti) { generateXMLForClass(cd, ti); }; };
  // The two graphs of a class with two bases, the second not linkable.
  auto graph = [](const char *kind, int first, const std::string &self, const std::string &base)
  {
    // Ids count from first: 0 is the class, 1 and 2 are its bases. With first 5 they are 5, 6 and
    // 7.
    auto n = [&](int k) { return std::to_string(first + k); };
    return std::string("    <") + kind + "graph>\n" + "      <node id=\"" + n(0) +
           "\">\n        <label>D &amp;</label>\n        <link refid=\"" + self + "\"/>\n" +
           "        <childnode refid=\"" + n(1) +
           "\" relation=\"public-inheritance\">\n        </childnode>\n" +
           "        <childnode refid=\"" + n(2) +
           "\" relation=\"private-inheritance\">\n        </childnode>\n      </node>\n" +
           "      <node id=\"" + n(1) + "\">\n        <label>Base</label>\n        <link refid=\"" +
           base + "\"/>\n      </node>\n" + "      <node id=\"" + n(2) +
           "\">\n        <label>Hidden</label>\n      </node>\n    </" + kind + "graph>\n";
  };
  auto id = [](ClassDef *cd) { return std::string(classOutputFileBase(cd).data()); };
  auto compounddef = [](const std::string &id, const char *attrs, const char *name)
  {
    return header() + "  <compounddef id=\"" + id + "\" kind=\"class\" " + attrs + ">\n" +
           "    <compoundname>" + name + "</compoundname>\n";
  };
  const std::string end =
      "    <listofallmembers>\n    </listofallmembers>\n  </compounddef>\n</quorvex>\n";
  const std::string loc = "    <location file=\"f.h\" line=\"1\" column=\"1\"/>\n";
  // The body file is written with its absolute path. If that is not the path whose escaped form is
  // spelled out in the last row, the row gets "?" and fails, instead of comparing with an escape
  // made up by the test.
  const std::string incPath = inc.absFilePath().data();

  // Captured around the whole table, since checkRows() looks only at standard output.
  testing::internal::CaptureStderr();
  checkRows({
      {"a name with @", cls(anon), id(anon), "", kNoFile, ""},
      {"a template instance", cls(instance), id(instance), "", kNoFile, ""},
      {"an artificial class", cls(artificial), id(artificial), "", kNoFile, ""},
      {"a hidden class", cls(hidden), id(hidden), "", kNoFile, ""},
      {"a class from a tag file", cls(tagged), id(tagged), "", kNoFile, ""},
      {"final, sealed and abstract in that order; nothing else: both descriptions, location",
       cls(flags), id(flags), entry(id(flags), "class", "Flags"),
       compounddef(id(flags), "prot=\"protected\" final=\"yes\" sealed=\"yes\" abstract=\"yes\"",
                   "Flags") +
           kNoDocs + loc + end,
       "Generating XML output for class Flags\n"},
      {"bases: template specifiers, no refid for an unlinkable base; derived classes always "
       "with refid, package protection as its word; an include without name or file",
       cls(derived), id(derived), entry(id(derived), "class", "D &amp;"),
       compounddef(id(derived), "prot=\"public\"", "D &amp;") +
           "    <basecompoundref refid=\"" + id(base) + "\" prot=\"public\" virt=\"virtual\">"
           "Base&lt;int&amp;&gt;</basecompoundref>\n"
           "    <basecompoundref prot=\"private\" virt=\"pure-virtual\">Hidden</basecompoundref>\n" +
           kNoDocs + graph("inheritance", 2, id(derived), id(base)) +
           graph("collaboration", 5, id(derived), id(base)) + loc + end,
       "Generating XML output for class D &\n"},
      {"derived classes: always a refid; package protection gives its word (and the message)",
       cls(base), id(base), entry(id(base), "class", "Base"),
       compounddef(id(base), "prot=\"public\"", "Base") + "    <derivedcompoundref refid=\"" +
           id(derived) + "\" prot=\"public\" virt=\"virtual\">D &amp;</derivedcompoundref>\n" +
           "    <derivedcompoundref refid=\"" + id(hiddenBase) +
           "\" prot=\"package\" virt=\"non-virtual\">Hidden</derivedcompoundref>\n" + kNoDocs +
           "    <inheritancegraph>\n"
           "      <node id=\"8\">\n        <label>Base</label>\n"
           "        <link refid=\"" + id(base) + "\"/>\n      </node>\n"
           "      <node id=\"9\">\n        <label>D &amp;</label>\n"
           "        <link refid=\"" + id(derived) + "\"/>\n"
           "        <childnode refid=\"8\" relation=\"public-inheritance\">\n        </childnode>\n"
           "      </node>\n"
           "      <node id=\"10\">\n        <label>Hidden</label>\n"
           "        <childnode refid=\"8\" relation=\"usage\">\n        </childnode>\n"
           "      </node>\n"
           "    </inheritancegraph>\n" + loc + end,
       "Generating XML output for class Base\n"},
      {"an include with a file but no name: its documentation name, escaped; a start line "
       "without body file",
       cls(located), id(located), entry(id(located), "class", "Loc"),
       compounddef(id(located), "prot=\"public\"", "Loc") +
           "    <includes refid=\"" + std::string(inc.getOutputFileBase().data()) +
           "\" local=\"no\">/src/R&amp;D/d&lt;1&gt;.h</includes>\n" + kNoDocs +
           "    <location file=\"f.h\" line=\"1\" column=\"1\" bodystart=\"3\" bodyend=\"9\"/>\n" +
           end,
       "Generating XML output for class Loc\n"},
      {"a body file, escaped", cls(bodied), id(bodied), entry(id(bodied), "class", "Body"),
       compounddef(id(bodied), "prot=\"public\"", "Body") + kNoDocs +
           "    <location file=\"f.h\" line=\"1\" column=\"1\" bodyfile=\"" +
           std::string(incPath == "/src/R&D/d<1>.h" ? "/src/R&amp;D/d&lt;1&gt;.h" : "?") +
           "\" bodystart=\"3\" bodyend=\"9\"/>\n" + end,
       "Generating XML output for class Body\n"},
  });
  std::string messages = testing::internal::GetCapturedStderr();
  EXPECT_EQ(countOf(messages, "ASSERT: \"0\" in "), 1) << messages;
}

} // namespace

namespace
{
std::string compounddefOf(const std::string &id, const char *kind, const char *name)
{
  return header() + "  <compounddef id=\"" + id + "\" kind=\"" + kind + "\">\n" +
         "    <compoundname>" + name + "</compoundname>\n";
}
const char *const kEnd = "  </compounddef>\n</quorvex>\n";
const char *const kNoDetail = "    <detaileddescription>\n    </detaileddescription>\n";
} // namespace

TEST_F(XmlCompounds, PagesDirectoriesFilesAndGroups)
{
  Config_getString("PROJECT_NAME") = "A & B";
  Config_getBool("XML_PROGRAMLISTING") = false;
  XGroup group;
  // Gives a group the file base index. A page in it gets the id index_p, made from the file base
  // and the page's name, whereas an ungrouped page with that file base becomes indexpage.
  struct IndexGroup : GroupDef
  {
    IndexGroup() : GroupDef("g.h", 1, "top", "Top") {}
    QCString getOutputFileBase() const override { return "index"; }
  } indexGroup;
  // index.xml is the name of the export's index, so a page with the file base index has to go to
  // another file.
  PageDef indexPage("p.md", 1, "idx", "", "");
  indexPage.setFileName("index");
  PageDef groupedIndex("p.md", 1, "p", "", "");
  groupedIndex.setFileName("index");
  groupedIndex.makePartOfGroup(&indexGroup);
  // This page has a title of its own but no section of its name; the titled page below is the
  // opposite. For such ordinary pages only the section in sectionDict gives the title element.
  PageDef untitled("p.md", 1, "plain", "", "Plain");
  untitled.setFileName("plain");
  PageDef titled("p.md", 1, "sec", "", "");
  titled.setFileName("sec");
  PageDef mainNoTitle("m.md", 1, "index", "", "nOtItLe");
  mainNoTitle.setFileName("index");
  PageDef mainTitled("m.md", 1, "index", "", "Intro <1>");
  mainTitled.setFileName("index");
  Quorvex::sectionDict = std::make_unique<SectionDict>(17);
  Quorvex::sectionDict->setAutoDelete(true);
  Quorvex::sectionDict->append("sec", new SectionInfo("p.md", "sec", "S & T", SectionInfo::Page, 0));

  DirDef dir("/src/R&D/");
  FileDef file("/src/R&D/", "a.h");
  auto page = [](PageDef *pd, bool main = false)
  {
    return [pd, main](FTextStream &ti)
    {
      // The global is set just for the one call and cleared again, so that the rows for ordinary
      // pages see no main page.
      Quorvex::mainPage = main ? pd : nullptr;
      generateXMLForPage(pd, ti, false);
      Quorvex::mainPage = nullptr;
    };
  };
  // The ids are asked from the compounds rather than spelled out, so the test does not depend on
  // how a path is turned into a file name.
  const std::string dirId = dir.getOutputFileBase().data();
  const std::string fileId = file.getOutputFileBase().data();
  checkRows({
      {"an ungrouped page with the file base index", page(&indexPage), "indexpage",
       entry("indexpage", "page", "idx"),
       compounddefOf("indexpage", "page", "idx") + kNoDetail + kEnd, ""},
      {"a grouped page with the file base index", page(&groupedIndex), "index_p",
       entry("index_p", "page", "p"), compounddefOf("index_p", "page", "p") + kNoDetail + kEnd,
       ""},
      {"a page without a section of its name has no title", page(&untitled), "plain",
       entry("plain", "page", "plain"),
       compounddefOf("plain", "page", "plain") + kNoDetail + kEnd, ""},
      {"a page with a section of its name", page(&titled), "sec", entry("sec", "page", "sec"),
       compounddefOf("sec", "page", "sec") + "    <title>S &amp; T</title>\n" + kNoDetail + kEnd,
       ""},
      {"the main page titled notitle in any letter case: the project name",
       page(&mainNoTitle, true), "indexpage", entry("indexpage", "page", "index"),
       compounddefOf("indexpage", "page", "index") + "    <title>A &amp; B</title>\n" +
           kNoDetail + kEnd,
       ""},
      {"the main page's own title", page(&mainTitled, true), "indexpage",
       entry("indexpage", "page", "index"),
       compounddefOf("indexpage", "page", "index") + "    <title>Intro &lt;1&gt;</title>\n" +
           kNoDetail + kEnd,
       ""},
      {"a directory: its display name, its full path as location",
       [&](FTextStream &ti) { generateXMLForDir(&dir, ti); }, dirId,
       entry(dirId, "dir", "/src/R&amp;D"),
       compounddefOf(dirId, "dir", "/src/R&amp;D") + kNoDocs +
           "    <location file=\"/src/R&amp;D/\"/>\n" + kEnd,
       ""},
      {"a file without XML_PROGRAMLISTING has no program listing",
       [&](FTextStream &ti) { generateXMLForFile(&file, ti); }, fileId,
       entry(fileId, "file", "a.h"),
       compounddefOf(fileId, "file", "a.h") + kNoDocs +
           "    <location file=\"/src/R&amp;D/a.h\"/>\n" + kEnd,
       ""},
      {"a group: its title, no location", [&](FTextStream &ti) { generateXMLForGroup(&group, ti); },
       "group__grp", entry("group__grp", "group", "grp"),
       compounddefOf("group__grp", "group", "grp") + "    <title>Group &amp; Co</title>\n" +
           kNoDocs + kEnd,
       ""},
  });
  // The sections would otherwise stay visible to the tests that run after this one.
  Quorvex::sectionDict.reset();
}

TEST_F(XmlCompounds, NamespacesMadeUpForUsedNames)
{
  // "import a.b;" or "use m" makes up a namespace for a name that is only used: with nothing
  // in it, it has no compound; made up but holding a class, and written empty in the source,
  // it has one
  NamespaceDef *imported = m.ns("imported");
  imported->setArtificial(true);
  NamespaceDef *outer = m.ns("outer");
  outer->setArtificial(true);
  ClassDef *inner = bare("outer::C");
  outer->insertClass(inner);
  NamespaceDef *written = m.ns("written");
  auto ns = [](NamespaceDef *nd)
  { return [nd](FTextStream &ti) { generateXMLForNamespace(nd, ti); }; };
  const std::string location = "    <location file=\"f.h\" line=\"1\" column=\"1\"/>\n";
  checkRows({
      {"made up, nothing in it", ns(imported), "namespaceimported", "", kNoFile, ""},
      {"made up, holding a class", ns(outer), "namespaceouter",
       entry("namespaceouter", "namespace", "outer"),
       compounddefOf("namespaceouter", "namespace", "outer") + "    <innerclass refid=\"" +
           std::string(inner->getOutputFileBase().data()) +
           "\" prot=\"public\">outer::C</innerclass>\n" + kNoDocs + location + kEnd,
       ""},
      {"written empty", ns(written), "namespacewritten",
       entry("namespacewritten", "namespace", "written"),
       compounddefOf("namespacewritten", "namespace", "written") + kNoDocs + location + kEnd, ""},
  });
}

// The index entry is written even though the compound's file cannot be opened; the failure shows
// only in the message.
TEST_F(XmlCompounds, CompoundFileThatCannotBeOpened)
{
  Config_getString("XML_OUTPUT") = (out / "missing").c_str();
  ClassDef *cd = m.cls("C");
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  std::string index = written([&](FTextStream &ti) { generateXMLForClass(cd, ti); });
  testing::internal::GetCapturedStdout();
  std::string messages = testing::internal::GetCapturedStderr();
  std::string id = classOutputFileBase(cd).data();
  EXPECT_EQ(index, entry(id, "class", "C"));
  // The / binds tighter than the +, so the path is put together before the text around it.
  EXPECT_TRUE(messages.find("Cannot open file " + out / "missing" + "/" + id +
                            ".xml for writing!\n") != std::string::npos)
      << messages;
}

namespace
{
// The length comes from the resource's size and not from a terminating zero, so a zero byte too
// many would show. A resource that is not found gives a text no exported file holds, and the
// comparison fails.
std::string resourceText(const char *name)
{
  const ResourceData *r = findResource(name);
  return r ? std::string((const char *)r->data, r->size) : std::string("(missing)");
}

std::string indexStart()
{
  return std::string("<?xml version='1.0' encoding='UTF-8' standalone='no'?>\n"
                     "<quorvexindex xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                     "xsi:noNamespaceSchemaLocation=\"index.xsd\" version=\"") +
         versionString + "\">\n";
}
} // namespace

TEST_F(XmlCompounds, ProjectWithoutCompounds)
{
  // The fixture's classes are taken out of reach for the run and put back afterwards. The export
  // has to cope with a null dictionary here.
  ClassSDict *classes = Quorvex::classSDict;
  Quorvex::classSDict = nullptr;
  testing::internal::CaptureStdout();
  generateXML();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  Quorvex::classSDict = classes;
  EXPECT_EQ(TempDir::read(out / "index.xml"), indexStart() + "</quorvexindex>\n");
  // The built-in texts byte for byte: no zero byte, no line end added.
  EXPECT_EQ(TempDir::read(out / "index.xsd"), resourceText("xml/index.xsd"));
  EXPECT_EQ(TempDir::read(out / "compound.xsd"), resourceText("xml/compound.xsd"));
  EXPECT_EQ(TempDir::read(out / "combine.xslt"), resourceText("xml/combine.xslt"));
  std::string report;
  EXPECT_TRUE(runTool("xmllint --noout --nonet --schema '" + out / "index.xsd" + "' '" +
                          out / "index.xml" + "'",
                      &report))
      << report;
}

TEST_F(XmlCompounds, DriverOrderAndMessages)
{
  Config_getBool("XML_PROGRAMLISTING") = false;
  w.ns("ns");
  // A namespace from a tag file: the driver still announces it, but it gets neither a file nor an
  // index entry. Hence eight messages below and only seven index entries.
  w.ns("ext")->setReference("ext.tag");
  XGroup group;
  // This dictionary, like pages and dirs below, points to an object on the stack that is declared
  // before it and so outlives it.
  GroupSDict groups(17);
  groups.append("grp", &group);
  PageDef page("p.md", 1, "pg", "", "");
  page.setFileName("pg");
  PageSDict pages(17);
  pages.append("pg", &page);
  PageDef mainPage("m.md", 1, "index", "", "Main");
  mainPage.setFileName("index");
  DirDef dir("/src/d/");
  DirSDict dirs(17);
  dirs.append("/src/d/", &dir);
  FileName names("a.h", "a.h");
  FileDef *file = new FileDef("/src/d/", "a.h");
  names.append(file);
  FileNameList nameList;
  nameList.append(&names);
  Quorvex::groupSDict = &groups;
  Quorvex::pageSDict = &pages;
  Quorvex::directories = &dirs;
  Quorvex::mainPage = &mainPage;
  Quorvex::inputNameList = &nameList;

  testing::internal::CaptureStdout();
  generateXML();
  std::string output = testing::internal::GetCapturedStdout();
  // The globals are cleared before the local containers they point to go out of scope.
  Quorvex::groupSDict = nullptr;
  Quorvex::pageSDict = nullptr;
  Quorvex::directories = nullptr;
  Quorvex::mainPage = nullptr;
  Quorvex::inputNameList = nullptr;

  // The order is fixed by kind. Within the namespaces ext comes before ns although the test asked
  // for it second. The directory's line reads Generate where the others read Generating, and is
  // compared as it is.
  EXPECT_EQ(output, "Generating XML output for class Bar\n"
                    "Generating XML output for namespace ext\n"
                    "Generating XML output for namespace ns\n"
                    "Generating XML output for file a.h\n"
                    "Generating XML output for group grp\n"
                    "Generating XML output for page pg\n"
                    "Generate XML output for dir /src/d/\n"
                    "Generating XML output for the main page\n");
  std::string index = TempDir::read(out / "index.xml");
  std::vector<std::string> order;
  // The marker is 17 characters long, so the id starts at at + 17 and runs to the next quote: for
  // pg the quote is at at + 19, which gives a length of 2.
  for (size_t at = index.find("<compound refid=\""); at != std::string::npos;
       at = index.find("<compound refid=\"", at + 1))
    order.push_back(index.substr(at + 17, index.find('"', at + 17) - at - 17));
  EXPECT_EQ(order, (std::vector<std::string>{
                       classOutputFileBase(Quorvex::classSDict->find("Bar")).data(),
                       "namespacens", file->getOutputFileBase().data(), "group__grp", "pg",
                       dir.getOutputFileBase().data(), "indexpage"}));
  // The end tag and its line feed are 16 characters, so a last hit at size - 16 means that the
  // index ends with it.
  EXPECT_EQ(index.rfind("</quorvexindex>\n"), index.size() - 16);
  EXPECT_FALSE(fs::exists(out / "namespaceext.xml"));
  EXPECT_EQ(TempDir::read(out / "indexpage.xml").find("version=\"" + std::string(versionString)),
            header().find("version=\"" + std::string(versionString)));
}

// A directory with the file's name keeps the file from being opened for writing, whatever the
// rights of the user who runs the test.
TEST_F(XmlCompounds, FilesThatCannotBeOpened)
{
  // index.xsd cannot be written: nothing is.
  fs::create_directory(out / "index.xsd");
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  generateXML();
  testing::internal::GetCapturedStdout();
  std::string messages = testing::internal::GetCapturedStderr();
  EXPECT_NE(messages.find("Cannot open file " + out / "index.xsd" + " for writing!"),
            std::string::npos)
      << messages;
  EXPECT_FALSE(fs::exists(out / "compound.xsd"));
  EXPECT_FALSE(fs::exists(out / "index.xml"));
  EXPECT_FALSE(fs::exists(out / "combine.xslt"));

  // combine.xslt cannot be written: the index is still complete.
  fs::remove(out / "index.xsd");
  fs::create_directory(out / "combine.xslt");
  // gtest allows one capture per stream at a time; the first pair was ended by reading it, so a
  // new pair can start.
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  generateXML();
  testing::internal::GetCapturedStdout();
  messages = testing::internal::GetCapturedStderr();
  EXPECT_NE(messages.find("Cannot open file " + out / "combine.xslt" + " for writing!"),
            std::string::npos)
      << messages;
  std::string index = TempDir::read(out / "index.xml");
  EXPECT_EQ(index.rfind("</quorvexindex>\n"), index.size() - 16) << index;
}
