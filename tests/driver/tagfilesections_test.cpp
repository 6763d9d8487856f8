// The tag file as the output phase's documentation loops write it for one small project:
// every compound's section, in the order of the loops, read back by xmllint.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "arguments.h"
#include "classdef.h"
#include "collections.h"
#include "config.h"
#include "dirdef.h"
#include "driverstate.h"
#include "filedef.h"
#include "groupdef.h"
#include "index.h"
#include "model/dirfixture.h"
#include "model/docfixture.h"
#include "model/pagefixture.h"
#include "namespacedef.h"
#include "outputlist.h"
#include "outputphase.h"
#include "pagedef.h"
#include "perkind.h"
#include "qgstringbuffer.h"
#include "quorvex.h"
#include "filenames.h"
#include "entry.h"
#include "filename.h"
#include "section.h"
#include "message.h"
#include "tagreader.h"

namespace
{

// QCString may hold a null pointer, and building a std::string from null is undefined, so a null
// string comes back as an empty one.
std::string str(const QCString &s)
{
  return s.data() ? s.data() : "";
}

/** The project: two files in one directory that include each other, a simple struct shown
 *  inline on its file's page, a class template with a base, a namespace, a group holding a
 *  sub-group, the directory, a file, the namespace, the class and a page, two pages of their
 *  own (one the citation list) and the main page. */
struct Project : pagefixture::PageWorld, dirfixture::DirWorld
{
  // Apart from the two files and the directory, these pointers are borrowed: the auto-deleting
  // dictionaries own the classes, the namespace and the groups, and they stay valid until the
  // destructor deletes those dictionaries.
  FileDef *a, *b;
  DirDef *src;
  ClassDef *base, *derived, *simple;
  NamespaceDef *ns;
  GroupDef *grp, *sub;
  // A member and not a local of the constructor, because its address is handed to
  // setTemplateArguments. Members are destroyed after the destructor body, so the list is still
  // alive while the classes are deleted.
  ArgumentList templateArgs;

  // The order matters. The dictionaries come first because the add helpers append to them, and the
  // files come before the classes because addClass puts each class into a.
  Project()
  {
    // These globals are replaced without freeing an earlier value, so only one Project may live at
    // a time. Auto-delete makes each dictionary the owner of what the helpers append.
    Quorvex::classSDict = new ClassSDict(17);
    Quorvex::classSDict->setAutoDelete(true);
    Quorvex::namespaceSDict = new NamespaceSDict(17);
    Quorvex::namespaceSDict->setAutoDelete(true);
    Quorvex::groupSDict = new GroupSDict(17);
    Quorvex::groupSDict->setAutoDelete(true);
    Quorvex::pageSDict = new PageSDict(17);
    Quorvex::pageSDict->setAutoDelete(true);

    a = addFile("/r/src/", "a.h");
    b = addFile("/r/src/", "b.h");
    // The two includes differ in their third argument, so both spellings get written: a.h's
    // include of b.h comes out as local="yes", b.h's include of a.h as local="no".
    a->addIncludeDependency(b, "b.h", true, false, false);
    b->addIncludeDependency(a, "a.h", false, false, false);
    buildDirectories();
    computeDirDependencies();
    src = dir("/r/src/");

    base = addClass("Base", ClassDef::Class);
    derived = addClass("Derived", ClassDef::Class);
    // Only the names reach the tag file, one templarg line each, T before N; the type is not
    // written there.
    for (const char *n : {"T", "N"})
    {
      auto arg = std::make_unique<Argument>();
      arg->type = "typename";
      arg->name = n;
      templateArgs.push_back(std::move(arg));
    }
    derived->setTemplateArguments(&templateArgs);
    // The inheritance link is entered by hand on both sides. The base line in Derived's section
    // needs the first call; the second tells Base of its subclass.
    derived->insertBaseClass(base, "Base", Public, Normal);
    base->insertSubClass(derived, Public, Normal);
    simple = addClass("S", ClassDef::Struct); // nothing but itself: simple, shown inline

    ns = new NamespaceDef("a.h", 1, 1, "ns");
    ns->setDocumentation("A namespace.", "a.h", 1);
    Quorvex::namespaceSDict->append("ns", ns);

    grp = addGroup("grp", "The Group");
    sub = addGroup("sub", "Sub");
    // Membership is recorded in both directions: the group lists the member, and the member is
    // told its group. A new grouped item needs both calls.
    grp->addGroup(sub);
    sub->makePartOfGroup(grp);
    grp->addDir(src);
    src->makePartOfGroup(grp);
    grp->addFile(b);
    b->makePartOfGroup(grp);
    // The back link is made only when the group reports that it took the namespace, so the two
    // sides cannot disagree. The class below follows the same rule.
    if (grp->addNamespace(ns)) ns->makePartOfGroup(grp);
    if (grp->addClass(derived)) derived->makePartOfGroup(grp);
    // The grouped page gets no section of its own. It appears only inside grp's section, as the
    // page line group__grp.
    grp->addPage(addPage("gp", "Grouped page"));
    // The ampersand tests two conversions at once: the name and title must be escaped as XML,
    // giving a&amp;b and Q &amp; A, while the file name becomes a_6b.
    addPage("a&b", "Q & A");
    // The citation list is in the page dictionary like the others, but the expected tag file has
    // no section for it.
    addPage("citelist", "Bibliography");

    // The main page is kept out of pageSDict, so the destructor has to delete it separately.
    Quorvex::mainPage = new PageDef("index.qvx", 1, "index", "Main.", "My Project");
    Quorvex::mainPage->setFileName("index");
    documentedHtmlFiles = 2;
    documentedPages = 2;
  }
  // Frees the globals in the reverse of the order in which the constructor made them, then nulls
  // them so that nothing later follows a dangling pointer. The base fixtures are torn down only
  // after this body has run.
  ~Project()
  {
    g_outputList.reset();
    delete Quorvex::mainPage;
    delete Quorvex::pageSDict;
    delete Quorvex::groupSDict;
    delete Quorvex::namespaceSDict;
    delete Quorvex::classSDict;
    Quorvex::mainPage = nullptr;
    Quorvex::pageSDict = nullptr;
    Quorvex::groupSDict = nullptr;
    Quorvex::namespaceSDict = nullptr;
    Quorvex::classSDict = nullptr;
  }
  // Destroying a copy would free the globals that the original still uses.
  Project(const Project &) = delete;
  Project &operator=(const Project &) = delete;

  // Every class is placed in a.h at global scope, so a must already be set. The class is entered
  // twice: in the file, which gives a.h its class lines, and in classSDict, which owns it. The
  // order of calls, Base, Derived, S, is the order of those lines.
  ClassDef *addClass(const char *name, ClassDef::CompoundType type)
  {
    auto *cd = new ClassDef("a.h", 1, 1, name, type);
    cd->setDocumentation("A class.", "a.h", 1);
    cd->setOuterScope(Quorvex::globalScope);
    cd->setFileDef(a);
    a->insertClass(cd);
    Quorvex::classSDict->append(name, cd);
    return cd;
  }
  GroupDef *addGroup(const char *name, const char *title)
  {
    auto *gd = new GroupDef("g.qvx", 1, name, title);
    gd->setDocumentation("A group.", "g.qvx", 1);
    Quorvex::groupSDict->append(name, gd);
    return gd;
  }
  PageDef *addPage(const char *name, const char *title)
  {
    auto *pd = new PageDef("p.qvx", 1, name, "Text.", title);
    // The file name is derived from the page name without an extension, which is why page sections
    // show a_6b and not a_6b.html.
    pd->setFileName(convertNameToFile(name, false, true));
    Quorvex::pageSDict->append(name, pd);
    return pd;
  }

  /** The documentation loops of the output phase, in their order, onto an HTML generator. */
  void writeDocumentation()
  {
    // The caller must call openTagFile before this method and closeTagFile after it. The list is a
    // global that the loops write to, and the destructor resets it before the definitions go.
    g_outputList = std::make_unique<OutputList>();
    g_outputList->add(new RecordingGenerator<OutputGenerator::Html>());
    ::testing::internal::CaptureStdout(); // their progress lines
    // This loop also writes the section of the inline struct S, right after a.h, so S does not
    // come up again among the classes.
    generateFileDocs();
    generatePageDocs();
    generateGroupDocs();
    generateClassDocs();
    generateNamespaceDocs();
    generateDirDocs(*g_outputList);
    // The main page is in no dictionary that a loop could walk, so it has a call of its own, and
    // its section ends the file.
    writeMainPageTagFileData();
    ::testing::internal::GetCapturedStdout();
  }
};

// Changes the global configuration through the references the getters return. The tests call it
// before building a Project. With simple structs inlined, S points at a_8h.html with an anchor
// instead of at a page of its own.
void tagFileOptions(const std::string &tagFile)
{
  Config_getString("GENERATE_TAGFILE") = tagFile.c_str();
  Config_getBool("INLINE_SIMPLE_STRUCTS") = true;
  Config_getBool("FULL_PATH_NAMES") = false;
  Config_getList("STRIP_FROM_PATH") = QStrList{"/r/"};
}

struct Section
{
  std::string kind;                  ///< the kind attribute of the compound line
  std::string filename;              ///< the text of its filename element
  // The filename line is kept here too, besides its text in the field above.
  std::vector<std::string> elements; ///< its element lines, without indentation
};

/** The compound sections of \a text, each checked to be a complete block directly inside
 *  the root element; a line that breaks that rule fails the test. */
std::vector<Section> sectionsOf(const std::string &text)
{
  std::vector<Section> sections;
  std::vector<std::string> lines;
  // A final newline adds no empty line, because p then equals the size and the loop ends. The
  // closing root tag is therefore the last entry.
  for (size_t p = 0, e; p < text.size(); p = e + 1)
  {
    e = text.find('\n', p);
    if (e == std::string::npos) e = text.size();
    lines.push_back(text.substr(p, e - p));
  }
  EXPECT_GE(lines.size(), 3u);
  // EXPECT_GE does not stop the function, so this return keeps the indexing below within bounds.
  if (lines.size() < 3) return sections;
  EXPECT_EQ(lines[1], "<tagfile>");
  EXPECT_EQ(lines.back(), "</tagfile>");
  bool open = false;
  // Skips the XML declaration and the opening root tag at the front and the closing root tag at
  // the end.
  for (size_t i = 2; i + 1 < lines.size(); i++)
  {
    const std::string &l = lines[i];
    if (!open)
    {
      // Calling rfind with position 0 tests for a prefix without searching the rest of the line.
      EXPECT_EQ(l.rfind("  <compound kind=\"", 0), 0u) << "outside any section: " << l;
      // The prefix is 18 characters long, so the kind begins at index 18. For kind="file" the
      // closing quote is at 22, and substr(18, 4) gives file.
      size_t q = l.find('"', 18);
      sections.push_back({l.substr(18, q - 18), "", {}});
      open = true;
    }
    else if (l == "  </compound>")
      open = false;
    else
    {
      // A compound line that follows an unclosed section has only two blanks in front, so it fails
      // here.
      EXPECT_EQ(l.rfind("    ", 0), 0u) << "not an element of the open section: " << l;
      EXPECT_NE(l.rfind("    <compound", 0), 0u) << "a section inside another: " << l;
      std::string element = l.substr(4);
      // The opening tag has 10 characters and the closing one 11, together 21. An element of 25
      // characters holding a_8h leaves 25 - 21 = 4 characters from index 10.
      if (element.rfind("<filename>", 0) == 0)
        sections.back().filename = element.substr(10, element.size() - 21);
      sections.back().elements.push_back(element);
    }
  }
  EXPECT_FALSE(open) << "the last section is not closed";
  return sections;
}

} // namespace

// Checks the same text three ways, from coarse to exact: xmllint for well-formedness, sectionsOf
// for nesting, order and file names, then a comparison of every byte. The directory's file name is
// asked of src, so this test does not fix it.
TEST(TagFileSections, OneProjectThroughTheOutputLoops)
{
  EXPECT_SCENARIO({
    TempDir dir;
    std::string tagFile = dir / "project.tag";
    tagFileOptions(tagFile);
    Project p;
    openTagFile();
    p.writeDocumentation();
    closeTagFile();
    std::string text = TempDir::read(tagFile);

    std::string lint = "xmllint --noout '" + tagFile + "' 2>'" + (dir / "lint.err") + "'";
    EXPECT_EQ(system(lint.c_str()), 0) << TempDir::read(dir / "lint.err") << text;

    // one block per compound, in the loops' order: files (the inline struct after the file
    // that shows it), pages, groups, classes, namespaces, directories, the main page; the
    // HTML extension on the pages of classes, namespaces, groups and directories only
    std::vector<Section> sections = sectionsOf(text);
    std::string dirFile = str(p.src->getOutputFileBase()) + ".html";
    std::vector<std::pair<std::string, std::string>> kindsAndFiles;
    for (const Section &s : sections)
      kindsAndFiles.emplace_back(s.kind, s.filename);
    EXPECT_EQ(kindsAndFiles, (std::vector<std::pair<std::string, std::string>>{
                                 {"file", "a_8h"},
                                 {"struct", "a_8h.html"},
                                 {"file", "b_8h"},
                                 {"page", "a_6b"},
                                 {"group", "group__grp.html"},
                                 {"group", "group__sub.html"},
                                 {"class", "classBase.html"},
                                 {"class", "classDerived.html"},
                                 {"namespace", "namespacens.html"},
                                 {"dir", dirFile},
                                 {"page", "index"},
                             }))
        << text;

    // the whole file, byte for byte
    std::string expected =
        "<?xml version='1.0' encoding='UTF-8' standalone='yes' ?>\n"
        "<tagfile>\n"
        "  <compound kind=\"file\">\n"
        "    <name>a.h</name>\n"
        "    <path>/r/src/</path>\n"
        "    <filename>a_8h</filename>\n"
        "    <includes id=\"b_8h\" name=\"b.h\" local=\"yes\" imported=\"no\">b.h</includes>\n"
        "    <class kind=\"class\">Base</class>\n"
        "    <class kind=\"class\">Derived</class>\n"
        "    <class kind=\"struct\">S</class>\n"
        "  </compound>\n"
        "  <compound kind=\"struct\">\n"
        "    <name>S</name>\n"
        "    <filename>a_8h.html</filename>\n"
        "    <anchor>structS</anchor>\n"
        "  </compound>\n"
        "  <compound kind=\"file\">\n"
        "    <name>b.h</name>\n"
        "    <path>/r/src/</path>\n"
        "    <filename>b_8h</filename>\n"
        "    <includes id=\"a_8h\" name=\"a.h\" local=\"no\" imported=\"no\">a.h</includes>\n"
        "  </compound>\n"
        "  <compound kind=\"page\">\n"
        "    <name>a&amp;b</name>\n"
        "    <title>Q &amp; A</title>\n"
        "    <filename>a_6b</filename>\n"
        "  </compound>\n"
        "  <compound kind=\"group\">\n"
        "    <name>grp</name>\n"
        "    <title>The Group</title>\n"
        "    <filename>group__grp.html</filename>\n"
        "    <subgroup>sub</subgroup>\n"
        "    <dir>src</dir>\n"
        "    <file>b.h</file>\n"
        "    <namespace>ns</namespace>\n"
        "    <class kind=\"class\">Derived</class>\n"
        "    <page>group__grp</page>\n"
        "  </compound>\n"
        "  <compound kind=\"group\">\n"
        "    <name>sub</name>\n"
        "    <title>Sub</title>\n"
        "    <filename>group__sub.html</filename>\n"
        "  </compound>\n"
        "  <compound kind=\"class\">\n"
        "    <name>Base</name>\n"
        "    <filename>classBase.html</filename>\n"
        "  </compound>\n"
        "  <compound kind=\"class\">\n"
        "    <name>Derived</name>\n"
        "    <filename>classDerived.html</filename>\n"
        "    <templarg>T</templarg>\n"
        "    <templarg>N</templarg>\n"
        "    <base>Base</base>\n"
        "  </compound>\n"
        "  <compound kind=\"namespace\">\n"
        "    <name>ns</name>\n"
        "    <filename>namespacens.html</filename>\n"
        "  </compound>\n"
        "  <compound kind=\"dir\">\n"
        "    <name>src</name>\n"
        "    <path>/r/src/</path>\n"
        "    <filename>" +
        dirFile +
        "</filename>\n"
        "    <file>a.h</file>\n"
        "    <file>b.h</file>\n"
        "  </compound>\n"
        "  <compound kind=\"page\">\n"
        "    <name>index</name>\n"
        "    <title>My Project</title>\n"
        "    <filename>index</filename>\n"
        "  </compound>\n"
        "</tagfile>\n";
    EXPECT_EQ(text, expected);
  });
}

// The buffer is attached straight to the global tag file stream, so a writer that fails to check
// the option leaves bytes in it. The stream must be detached before the scope ends, because the
// device and its buffer are locals.
TEST(TagFileSections, NoWriterTouchesTheTagFileWithoutTheOption)
{
  EXPECT_SCENARIO({
    tagFileOptions("");
    Project p;
    // a stream with somewhere to write: anything a writer sent would show up here
    QGString buf;
    QGStringBuffer dev(&buf);
    dev.open(IO_WriteOnly);
    Quorvex::tagFile.setDevice(&dev);
    openTagFile();
    p.writeDocumentation();
    closeTagFile();
    Quorvex::tagFile.unsetDevice();
    EXPECT_EQ(buf.length(), 0u) << buf.data();
  });
}

// The inner block destroys the Project before reading, so the reader does not meet the definitions
// that wrote the file. The input names and sections are then swapped for local ones. They are put
// back before any check runs, since a failed ASSERT returns at once and would leave the globals
// pointing at dead locals. The entries come out grouped by kind, not in file order: S stands first
// because all classes precede the files.
TEST(TagFileSections, ReadBackWithoutAWarning)
{
  EXPECT_SCENARIO({
    TempDir dir;
    std::string tagFile = dir / "project.tag";
    tagFileOptions(tagFile);
    {
      Project p;
      openTagFile();
      p.writeDocumentation();
      closeTagFile();
    }

    // read as another project would: its own input names and sections
    FileNameList names;
    names.setAutoDelete(true);
    FileNameDict nameDict(257);
    FileNameList *savedList = Quorvex::inputNameList;
    FileNameDict *savedDict = Quorvex::inputNameDict;
    std::unique_ptr<SectionDict> savedSections = std::move(Quorvex::sectionDict);
    Quorvex::inputNameList = &names;
    Quorvex::inputNameDict = &nameDict;
    Quorvex::sectionDict = std::make_unique<SectionDict>(257);
    Quorvex::sectionDict->setAutoDelete(true);
    Entry root;
    Config_getString("WARN_FORMAT") = "$file:$line: $text";
    initWarningFormat();
    ::testing::internal::CaptureStderr();
    parseTagFile(&root, tagFile.c_str());
    std::string messages = ::testing::internal::GetCapturedStderr();
    Quorvex::inputNameList = savedList;
    Quorvex::inputNameDict = savedDict;
    Quorvex::sectionDict = std::move(savedSections);

    EXPECT_EQ(messages, "");
    // every section but the directory's gives an entry: classes, files, namespaces, groups,
    // pages, each pointing at its page in the tag file
    std::string got;
    for (const auto &e : root.children())
    {
      // Builds one line per entry in the format of the line lambda below: section number, name,
      // file. A missing tag or a wrong tag name adds words to the line, so the comparison fails
      // and its message shows which entry is at fault.
      got += std::to_string(e->section) + " " + str(e->name) + " ";
      got += e->tagInfo ? str(e->tagInfo->fileName) +
                              (str(e->tagInfo->tagName) == tagFile ? "" : " wrong tag name")
                        : "no tag";
      got += "\n";
    }
    auto line = [](int section, const char *name, const char *file)
    { return std::to_string(section) + " " + name + " " + file + "\n"; };
    EXPECT_EQ(got, line(Entry::CLASS_SEC, "S", "a_8h.html") +
                       line(Entry::CLASS_SEC, "Base", "classBase.html") +
                       line(Entry::CLASS_SEC, "Derived", "classDerived.html") +
                       line(Entry::HEADER_SEC, "a.h", "a_8h") +
                       line(Entry::HEADER_SEC, "b.h", "b_8h") +
                       line(Entry::NAMESPACE_SEC, "ns", "namespacens.html") +
                       line(Entry::GROUPDOC_SEC, "grp", "group__grp.html") +
                       line(Entry::GROUPDOC_SEC, "sub", "group__sub.html") +
                       line(Entry::PAGEDOC_SEC, "a&b", "a_6b") +
                       line(Entry::PAGEDOC_SEC, "index", "index"));
    // the two files include each other as the tag file says
    FileName *a = nameDict.find("a.h");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->at(0)->includeFileList(), nullptr);
    EXPECT_EQ(a->at(0)->includeFileList()->count(), 1u);
  });
}
