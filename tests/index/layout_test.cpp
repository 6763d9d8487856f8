/*
 * Checks the page layouts and the tab tree held by LayoutDocManager, mostly by comparing text
 * dumps of its state. A typical test runs inside scenario(), which starts a child process, sets
 * the options, initialises the manager and then calls the test body; a body may feed XML through
 * parseUserLayout() and dump again. The manager is one shared instance that reads its options
 * once, so a state to compare with has to be dumped before the parse. Tests of the command line
 * run the program itself in a temporary directory, and the title test calls its function directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2eutil.h"
#include "layoutfixture.h"
#include "quorvex.h"
#include "version.h"

using namespace layouttest;

namespace
{
// Dumps whatever the manager holds at the moment of the call. Called before and after a parse, it
// therefore shows whether the parse changed a page or a tab.
std::string builtInDump()
{
  // The heading keeps the tabs apart from the last page part, so a text difference shows which of
  // the two has changed.
  return dumpAllParts() + "== tabs\n" + dumpTabs();
}
} // namespace

// ---------------------------------------------------------------------------------------
// the built-in layout

TEST(LayoutBuiltIn, DefaultOptionsGiveTheGoldenLayout)
{
  // The macro is joined to the file name as adjacent string literals, so it must expand to a
  // quoted path. An intended change to the default layout needs the golden file updated as well.
  std::string golden = TempDir::read(QUORVEX_TEST_DATA "/builtin_layout.golden");
  // Ends the test here, before a child is started, when there is no text to compare with.
  ASSERT_FALSE(golden.empty());
  // An expectation that fails in the child is not counted in this process. It arrives as the false
  // that scenario() returns, hence the outer EXPECT_TRUE around the inner check.
  EXPECT_TRUE(scenario([&] { EXPECT_EQ(builtInDump(), golden); }));
}

// Each row sets its options in a child of its own, before the manager is initialised. Setting them
// in the body would be too late, because the entries and titles have been built by then.
TEST(LayoutBuiltIn, OptionsChangeEntriesAndTabs)
{
  using Setup = void (*)();
  // A setup is a plain function pointer, so the lambdas in the table must not capture anything.
  struct Case
  {
    const char *name;
    Setup setup;
    // Pieces of text searched for anywhere in the dump. A piece that spans a line break also pins
    // the order of two neighbouring entries.
    std::vector<std::string> present, absent;
  };
  // A tab line starts with two spaces per level and the number of its kind. "  9 inherits" is thus
  // a tab of kind 9 one level down; the last two rows show that the kind stays 9 while the page
  // file switches between inherits and hierarchy.
  const Case cases[] = {
      {"no include files",
       [] { Config_getBool("SHOW_INCLUDE_FILES") = false; },
       {"ClassInheritanceGraph"},
       {"ClassIncludes", "FileIncludes"}},
      {"no class graph",
       [] { Config_getBool("CLASS_GRAPH") = false; },
       {"ClassIncludes\nClassCollaborationGraph\n"},
       {"ClassInheritanceGraph"}},
      {"java",
       [] { Config_getBool("OPTIMIZE_OUTPUT_JAVA") = true; },
       {"3 namespaces 'Packages' 'Here are the packages with brief descriptions (if available):'",
        "  4 namespaces 'Packages' 'Here are the packages",
        "  5 namespacemembers 'Package Functions' 'Here is a list of all documented namespace "
        "members",
        "6 annotated 'Classes'"},
       {"Namespace List"}},
      {"fortran and java",
       []
       {
         // With both options on, the class tabs take the Fortran words ('Data Types List') while
         // the namespace tab keeps the Java word 'Packages'. The absent titles make sure that
         // neither 'Modules List' nor 'Class List' slips in.
         Config_getBool("OPTIMIZE_FOR_FORTRAN") = true;
         Config_getBool("OPTIMIZE_OUTPUT_JAVA") = true;
       },
       {"3 namespaces 'Packages'", "6 annotated 'Data Types List' 'Here are the data types",
        "  8 classes 'Data Types'", "  10 functions 'Data Fields'"},
       {"'Modules List'", "'Class List'"}},
      {"graphical hierarchy",
       []
       {
         // The graphical page takes both options: the last row sets GRAPHICAL_HIERARCHY alone and
         // still gets the textual hierarchy page.
         Config_getBool("HAVE_DOT") = true;
         Config_getBool("GRAPHICAL_HIERARCHY") = true;
       },
       {"  9 inherits 'Class Hierarchy'"},
       {"9 hierarchy"}},
      {"hierarchy without dot",
       [] { Config_getBool("GRAPHICAL_HIERARCHY") = true; },
       {"  9 hierarchy 'Class Hierarchy'"},
       {"9 inherits"}},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.name);
    // The setup goes to scenario() separately from the body, so that it runs between the reset of
    // the options and the manager's init().
    EXPECT_TRUE(scenario(c.setup,
                         [&]
                         {
                           std::string dump = builtInDump();
                           // Differences are collected first and checked once, so a failing row
                           // names all its missing and unexpected pieces together, followed by a
                           // single copy of the dump.
                           std::string missing, unexpected;
                           for (const std::string &p : c.present)
                             if (!contains(dump, p)) missing += p + "\n";
                           for (const std::string &a : c.absent)
                             if (contains(dump, a)) unexpected += a + "\n";
                           EXPECT_EQ(missing + unexpected, "") << dump;
                         }));
  }
}

// ---------------------------------------------------------------------------------------
// user layout files

TEST(LayoutUserFile, FixturesGiveEntriesTabsAndMessages)
{
  // The part loops count from 0, so -1 matches no page part. A row marked with it requires all the
  // page parts to stay as they were.
  const int kTabs = -1;
  struct Case
  {
    const char *name;
    const char *xml;
    int part; // the page kind the file changes, or kTabs; every other part stays built in
    // Expected dump of the changed part or of the tabs. A null pointer means that the part must
    // keep its built-in entries, as when the element name was rejected.
    const char *dump;
    // The complete text expected on stderr, line numbers included. An empty string demands that
    // the parse prints nothing, so a line break added to a row's XML can change the expected
    // number.
    const char *messages;
  };
  const Case cases[] = {
      {"details before declarations",
       "<quorvexlayout><class><detaileddescription/><memberdecl><publicmethods/></memberdecl>"
       "</class></quorvexlayout>",
       LayoutDocManager::Class,
       "DetailedDesc Detailed Description\nMemberDeclStart\nMemberDecl(0) Public Member "
       "Functions\nMemberDeclEnd\n",
       ""},
      {"hidden graph, member lists ignore visible",
       "<quorvexlayout><class><collaborationgraph visible=\"no\"/><memberdecl><friends "
       "visible=\"no\" title=\"Pals\"/></memberdecl></class></quorvexlayout>",
       LayoutDocManager::Class, "MemberDeclStart\nMemberDecl(25) Pals\nMemberDeclEnd\n", ""},
      {"visible values (CLASS_GRAPH is off here)",
       "<quorvexlayout>\n<class>\n<includes visible=\"$CLASS_GRAPH\"/>\n"
       "<inheritancegraph visible=\"$PROJECT_NAME\"/>\n"
       "<collaborationgraph visible=\"$NO_SUCH_OPTION\"/>\n<usedfiles visible=\"$\"/>\n"
       "<allmemberslink visible=\"NO\"/>\n<authorsection visible=\"0\"/>\n</class>\n"
       "</quorvexlayout>",
       LayoutDocManager::Class,
       "ClassInheritanceGraph\nClassCollaborationGraph\nClassUsedFiles\nClassAllMembersLink\n",
       "Error: user.xml:5: found unsupported value $NO_SUCH_OPTION for visible attribute in "
       "layout file\n"},
      {"element names are case-sensitive",
       "<quorvexlayout>\n<Class>\n<briefdescription/></Class></quorvexlayout>",
       LayoutDocManager::Class, nullptr,
       "Error: user.xml:2: Unexpected start tag `Class' found in scope=''!\n"
       "Error: user.xml:3: Unexpected start tag `briefdescription' found in scope=''!\n"},
      {"a root of another name is read all the same", "<layout><file><sourcelink/></file></layout>",
       LayoutDocManager::File, "FileSourceLink\n",
       "Error: user.xml:1: Unexpected start tag `layout' found in scope=''!\n"},
      {"unknown element keeps the scope",
       "<quorvexlayout><class>\n<extra>\n<briefdescription/>\n</extra>\n<memberdecl/>\n</class>"
       "</quorvexlayout>",
       LayoutDocManager::Class, "BriefDesc\nMemberDeclStart\nMemberDeclEnd\n",
       "Error: user.xml:2: Unexpected start tag `extra' found in scope='class/'!\n"},
      {"only a file page", "<quorvexlayout><file><sourcelink/></file></quorvexlayout>",
       LayoutDocManager::File, "FileSourceLink\n", ""},
      {"the second class element replaces the first",
       "<quorvexlayout><class><briefdescription/></class><class><authorsection/></class>"
       "</quorvexlayout>",
       LayoutDocManager::Class, "AuthorSection\n", ""},
      {"an element of another page kind",
       "<quorvexlayout><namespace>\n<memberdef>\n<constructors/>\n</memberdef>\n</namespace>"
       "</quorvexlayout>",
       LayoutDocManager::Namespace, "MemberDefStart\nMemberDefEnd\n",
       "Error: user.xml:3: Unexpected start tag `constructors' found in scope='namespace/"
       "memberdef/'!\n"},
      {"section titles: given, empty and with variants",
       "<quorvexlayout><group><memberdecl><files title=\"\"/><dirs title=\"Folders\"/>"
       "</memberdecl><detaileddescription title=\"About|2048=Py\"/></group></quorvexlayout>",
       LayoutDocManager::Group,
       "MemberDeclStart\nGroupFiles Files\nGroupDirs Folders\nMemberDeclEnd\nDetailedDesc "
       "About\n",
       ""},
      {"user tabs with and without url; the main page tab cannot be hidden",
       "<quorvexlayout><navindex><tab type=\"user\" title=\"Home\" url=\"http://x.org/\"/>"
       "<tab type=\"user\" title=\"Plain\"/><tab type=\"mainpage\" visible=\"no\"/>"
       "<tab type=\"pages\" visible=\"no\"/></navindex></quorvexlayout>",
       kTabs,
       "15 http://x.org/ 'Home'\n15 user 'Plain'\n0 index 'Main Page'\n1 hidden pages 'Related "
       "Pages' 'Here is a list of all related documentation pages:'\n",
       ""},
      {"user groups are numbered unless they have a url",
       "<quorvexlayout><navindex><tab type=\"usergroup\" title=\"A\"><tab type=\"user\" "
       "url=\"a.html\" title=\"a\"/></tab><tab type=\"usergroup\" title=\"B\" url=\"b.html\"/>"
       "<tab type=\"usergroup\" title=\"C\"/></navindex></quorvexlayout>",
       kTabs,
       "16 usergroup0 'A'\n  15 a.html 'a'\n16 b.html 'B'\n16 usergroup1 'C'\n0 index 'Main "
       "Page'\n",
       ""},
      {"tab types are case-sensitive",
       "<quorvexlayout><navindex>\n<tab type=\"Classes\"/>\n</navindex></quorvexlayout>", kTabs,
       "0 index 'Main Page'\n",
       "Error: user.xml:2: the type 'Classes' is not supported for the entry tag within a "
       "navindex! Check your layout file!\n"},
      {"a tab without type",
       "<quorvexlayout><navindex><tab type=\"pages\"/>\n<tab title=\"x\"/></navindex>"
       "</quorvexlayout>",
       kTabs,
       "1 pages 'Related Pages' 'Here is a list of all related documentation pages:'\n0 index "
       "'Main Page'\n",
       "Error: user.xml:2: an entry tag within a navindex has no type attribute! Check your "
       "layout file!\n"},
      {"tabs inside a rejected tab move up to its parent",
       "<quorvexlayout><navindex><tab type=\"classes\"><tab type=\"bogus\">"
       "<tab type=\"classlist\"/><tab type=\"files\"/></tab><tab type=\"classindex\"/></tab>"
       "<tab type=\"examples\"/></navindex></quorvexlayout>",
       kTabs,
       "6 annotated 'Classes' 'Here are the classes, structs, unions and interfaces with brief "
       "descriptions:'\n  7 annotated 'Class List' 'Here are the classes, structs, unions and "
       "interfaces with brief descriptions:'\n  11 files 'File List' 'Here is a list of all "
       "documented files with brief descriptions:'\n  8 classes 'Class Index'\n14 examples "
       "'Examples' 'Here is a list of all examples:'\n0 index 'Main Page'\n",
       "Error: user.xml:1: the type 'bogus' is not supported for the entry tag within a "
       "navindex! Check your layout file!\n"},
      {"the main page tab is added last",
       "<quorvexlayout><navindex><tab type=\"pages\" title=\"Docs\" intro=\"All docs.\"/>"
       "</navindex></quorvexlayout>",
       kTabs, "1 pages 'Docs' 'All docs.'\n0 index 'Main Page'\n", ""},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(scenario(
        [&]
        {
          // Taken before CLASS_GRAPH is switched off and before the parse, so these dumps show the
          // layout made from the default options.
          std::vector<std::string> before;
          for (int p = 0; p < LayoutDocManager::NrParts; p++)
            before.push_back(dumpPart((LayoutDocManager::LayoutPart)p));
          std::string tabsBefore = dumpTabs();
          Config_getBool("CLASS_GRAPH") = false; // the visible row shows the option is read
          TempDir dir;
          ::testing::internal::CaptureStderr();
          // The capture surrounds the parse alone, so the text compared below holds what the parse
          // printed and nothing from the setup.
          parseUserLayout(dir, c.xml);
          EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.messages);
          // Goes over all the parts, not just the one the row names, which catches a file that
          // spills over into another page.
          for (int p = 0; p < LayoutDocManager::NrParts; p++)
          {
            std::string now = dumpPart((LayoutDocManager::LayoutPart)p);
            // The condition groups as (p == c.part && c.dump) ? c.dump : before[p]. A part the row
            // does not name, or a row with a null dump, is therefore compared with the dump taken
            // earlier.
            EXPECT_EQ(now, p == c.part && c.dump ? c.dump : before[p]) << "part " << p;
          }
          // A row marked kTabs needs a dump that is not null, because the chosen value is turned
          // into a std::string here.
          EXPECT_EQ(dumpTabs(), c.part == kTabs ? c.dump : tabsBefore);
        }));
  }
}

// dumpPart() asks for the C++ title unless told otherwise, so the variants are read from the entry
// itself. From "API|256=Messages", Objective-C gets "Messages" because its language value matches
// 256, and C++ gets the text before the bar.
TEST(LayoutUserFile, TitleVariantsOfAUserFileFollowTheLanguage)
{
  EXPECT_TRUE(scenario(
      []
      {
        TempDir dir;
        parseUserLayout(dir, "<quorvexlayout><class><memberdecl><publicmethods "
                             "title=\"API|256=Messages\"/></memberdecl></class></quorvexlayout>");
        const auto &entries = LayoutDocManager::instance().docEntries(LayoutDocManager::Class);
        // The memberdecl element yields a start entry, one entry for publicmethods and an end
        // entry. The assertion stops the body before entries[1] is read from a list of another
        // length.
        ASSERT_EQ(entries.size(), 3u);
        // This cast is not checked at run time; it relies on the middle entry being a member
        // declaration.
        auto *decl = static_cast<const LayoutDocEntryMemberDecl *>(entries[1].get());
        EXPECT_EQ(decl->title(SrcLangExt_ObjC), "Messages");
        EXPECT_EQ(decl->title(SrcLangExt_Cpp), "API");
        EXPECT_TRUE(decl->subtitle(SrcLangExt_Cpp).isEmpty());
      }));
}

TEST(LayoutUserFile, AFileTheReaderGivesUpOnChangesNothing)
{
  EXPECT_TRUE(scenario(
      []
      {
        std::string before = builtInDump();
        TempDir dir;
        ::testing::internal::CaptureStderr();
        // the class page and the tabs started before the problem, the file page after it
        parseUserLayout(dir,
                        "<quorvexlayout>\n<class><briefdescription/></class>\n<navindex>\n"
                        "  <tab type=\"pages\">\n</navindex>\n<file><sourcelink/></file>\n",
                        "bad.xml");
        // The reader's own error comes first, then the warning that tells the user which layout is
        // in force.
        EXPECT_EQ(::testing::internal::GetCapturedStderr(),
                  "Error: fatal: at line 5 column 3 of bad.xml: mismatched tag\n"
                  "Warning: layout file 'bad.xml' is not used: the built-in layout stays in "
                  "effect\n");
        EXPECT_EQ(builtInDump(), before);

        // a good file read afterwards starts from a clean reader state
        parseUserLayout(dir, "<quorvexlayout><file><sourcelink/></file></quorvexlayout>");
        // The failed parse stopped inside an open tab. Had that scope been kept, the file element
        // would not be recognised as a page here.
        EXPECT_EQ(dumpPart(LayoutDocManager::File), "FileSourceLink\n");
      }));
}

TEST(LayoutUserFile, EncodingsAndExternalEntities)
{
  struct Case
  {
    const char *name;
    // A std::string and not a C string, because the UTF-16 text has a zero byte after each
    // character and a C string would end at the first one.
    std::string xml;
    // Whether the file should take effect; if not, the warning is expected and the built-in class
    // page stays.
    bool used;
  };
  // "Bríef" in UTF-16 little endian with a byte-order mark
  std::string utf16 = "\xff\xfe";
  // For ASCII text the UTF-16 code unit is the character followed by a zero byte, so '<' becomes
  // 3c 00. The loop would not be right for characters beyond ASCII.
  for (char ch : std::string("<quorvexlayout><class><detaileddescription title=\"X\"/></class>"
                             "</quorvexlayout>"))
  {
    utf16 += ch;
    utf16 += '\0';
  }
  // The Latin-1 bytes c9 and e9 must come out as the UTF-8 pairs c3 89 and c3 a9, since titles are
  // kept in UTF-8. In the last row the entity stands in an attribute value, where XML forbids a
  // reference to an external entity, so the whole file is turned down.
  const Case cases[] = {
      {"latin-1 declared",
       "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><quorvexlayout><class>"
       "<detaileddescription title=\"\xc9t\xe9\"/></class></quorvexlayout>",
       true},
      {"utf-16 with bom", utf16, true},
      {"unsupported encoding", "<?xml version=\"1.0\" encoding=\"EBCDIC-XYZ\"?><quorvexlayout/>",
       false},
      {"external entity is not loaded",
       "<?xml version=\"1.0\"?><!DOCTYPE quorvexlayout [<!ENTITY ext SYSTEM "
       "\"/etc/hostname\">]><quorvexlayout><class><detaileddescription title=\"a&ext;b\"/>"
       "</class></quorvexlayout>",
       false},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(scenario(
        [&]
        {
          TempDir dir;
          ::testing::internal::CaptureStderr();
          parseUserLayout(dir, c.xml);
          std::string err = ::testing::internal::GetCapturedStderr();
          // Compares two truth values: a used file must not bring the warning, and an unused one
          // must. The full message goes to the failure output.
          EXPECT_EQ(contains(err, "is not used"), !c.used) << err;
          std::string cls = dumpPart(LayoutDocManager::Class);
          // Wrapped in std::string so that the text is compared and not the pointers. A row that
          // is renamed must be renamed here as well, or its title check is skipped.
          if (std::string(c.name) == "latin-1 declared")
            EXPECT_EQ(cls, "DetailedDesc \xc3\x89t\xc3\xa9\n");
          if (std::string(c.name) == "utf-16 with bom") EXPECT_EQ(cls, "DetailedDesc X\n");
          // The built-in class page starts with these two entries, whereas the layouts in the
          // table would leave a single DetailedDesc line.
          if (!c.used) EXPECT_TRUE(contains(cls, "BriefDesc\nClassIncludes")) << cls;
        }));
  }
}

// ---------------------------------------------------------------------------------------
// the template file

TEST(LayoutTemplate, ReadingTheTemplateBackGivesTheBuiltInLayout)
{
  // A round trip: the template written by the program must contain each page and tab of the
  // default layout in a form that the parser accepts. An entry added to the defaults but not to
  // the template shows up here as a difference.
  EXPECT_TRUE(scenario(
      []
      {
        TempDir dir;
        ASSERT_TRUE(writeDefaultLayoutFile((dir / "t.xml").c_str()));
        std::string text = TempDir::read(dir / "t.xml");
        EXPECT_TRUE(
            contains(text, std::string("<!-- Generated by quorvex ") + versionString + " -->"));
        // The placeholder has to be replaced by the version while writing; a leftover would reach
        // the user's file.
        EXPECT_FALSE(contains(text, "$quorvexversion"));
        std::string before = builtInDump();
        ::testing::internal::CaptureStderr();
        parseUserLayout(dir, text, "again.xml");
        // Silence matters as much as equal dumps: an element or tab type that the parser does not
        // know would be reported here.
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(builtInDump(), before);
      }));
}

TEST(LayoutTemplate, CommandLineWritesTheTemplate)
{
  TempDir dir;
  // Without a file name, -l writes QuorvexLayout.xml into the directory the program runs in.
  RunResult r = runQuorvex(dir, "-l");
  EXPECT_EQ(r.status, 0) << r.err;
  std::string text = TempDir::read(dir / "QuorvexLayout.xml");
  size_t comment = text.find("<!--");
  // substr() throws when it starts at npos, so the test has to stop here if there is no comment.
  ASSERT_NE(comment, std::string::npos);
  // The 3 is the length of "-->". With the comment at 40 and its end mark at 70, the length is 33
  // and the piece includes the closing mark.
  EXPECT_EQ(text.substr(comment, text.find("-->") + 3 - comment),
            std::string("<!-- Generated by quorvex ") + versionString + " -->");
  // --noout leaves just the error messages, and the quotes keep a path with spaces in one piece. A
  // machine without xmllint fails this check too, as the shell then returns a status other than 0.
  std::string lint = "xmllint --noout '" + (dir / "QuorvexLayout.xml") + "' 2>&1";
  EXPECT_EQ(system(lint.c_str()), 0);

  r = runQuorvex(dir, "-l mine.xml");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(TempDir::read(dir / "mine.xml"), text);

  // The directory sub does not exist and is not created on demand, so opening the file fails and
  // the program ends with status 1.
  r = runQuorvex(dir, "-l sub/x.xml");
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(contains(r.err, "Failed to open file sub/x.xml for writing!\n")) << r.err;
}

TEST(LayoutTemplate, ARunWithABrokenLayoutFileGoesOn)
{
  TempDir dir;
  dir.write("QuorvexLayout.xml", "<quorvexlayout>\n  <class>\n</quorvexlayout>\n");
  // No layout file is named here, so the program has to pick up QuorvexLayout.xml by its default
  // name.
  dir.write("Revororu", "INPUT = none\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\n");
  RunResult r = runQuorvex(dir, "");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(contains(r.out, "Parsing layout file QuorvexLayout.xml...\n")) << r.out;
  EXPECT_TRUE(contains(r.err, "Error: fatal: at line 3 column 3 of QuorvexLayout.xml: mismatched "
                              "tag\nWarning: layout file 'QuorvexLayout.xml' is not used: the "
                              "built-in layout stays in effect\n"))
      << r.err;
}

// ---------------------------------------------------------------------------------------
// titles and tabs

TEST(LayoutTitles, LanguageSpecificTitle)
{
  // Follows "A|4096=B|8192=C": Fortran has the value 4096 and gets "B", VHDL has 8192 and gets
  // "C", and Python matches neither and gets the leading "A". A piece without '=' is skipped,
  // spaces around a key are ignored, and the text after the first '=' is kept whole, so " 4096
  // =B=C" gives "B=C". A match with empty text gives an empty title and not the leading one.
  struct Case
  {
    const char *raw;
    SrcLangExt lang;
    const char *title;
  } cases[] = {
      {"Members", SrcLangExt_Fortran, "Members"},
      {"Members|4096=Procedures", SrcLangExt_Fortran, "Procedures"},
      {"Members|4096=Procedures", SrcLangExt_Cpp, "Members"},
      {"A|4096=B|8192=C", SrcLangExt_VHDL, "C"},
      {"A|4096=B|8192=C", SrcLangExt_Fortran, "B"},
      {"A|4096=B|8192=C", SrcLangExt_Python, "A"},
      {"|4096=F", SrcLangExt_Cpp, ""},
      {"|4096=F", SrcLangExt_Fortran, "F"},
      {"A|x|4096=B", SrcLangExt_Unknown, "A"},
      {"A|x|4096=B", SrcLangExt_Fortran, "B"},
      {"A|no key", SrcLangExt_Unknown, "A"},
      {"A| 4096 =B=C", SrcLangExt_Fortran, "B=C"},
      {"A|x=C", SrcLangExt_Unknown, "C"}, // a key that is no number counts as 0
      {"A|4096=", SrcLangExt_Fortran, ""},
      {"A|", SrcLangExt_Unknown, "A"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(extractLanguageSpecificTitle(c.raw, c.lang), QCString(c.title))
        << c.raw << " for " << (int)c.lang;
}

TEST(LayoutTabs, FindAndUrl)
{
  EXPECT_TRUE(scenario(
      []
      {
        // The page names below get this extension, so it has to be set before the first call of
        // url().
        Quorvex::htmlFileExtension = ".html";
        LayoutNavEntry *root = LayoutDocManager::instance().rootNavEntry();
        LayoutNavEntry *classList = root->find(LayoutNavEntry::ClassList);
        ASSERT_NE(classList, nullptr);
        EXPECT_EQ(classList->parent()->kind(), LayoutNavEntry::Classes);
        EXPECT_EQ(classList->url(), "annotated.html");
        // When a file name is given, both kind and name must match. The class list is found as
        // "annotated", so asking for it as "classes" gives null.
        EXPECT_EQ(root->find(LayoutNavEntry::ClassList, "classes"), nullptr);

        // Each entry made with new hooks itself into the parent passed to it and is held by the
        // smart pointers in children(). The test must not delete them.
        LayoutNavEntry tree;
        auto *outer =
            new LayoutNavEntry(&tree, LayoutNavEntry::UserGroup, true, "usergroup30", "G", "");
        auto *nested = new LayoutNavEntry(outer, LayoutNavEntry::User, true,
                                          "  ../other/index.html ", "U", "");
        auto *later = new LayoutNavEntry(&tree, LayoutNavEntry::User, true, "later", "L", "");
        // The last argument puts the entry in front of its siblings, so the order is exact, outer,
        // later, external, ref although exact is made fourth.
        auto *exact = new LayoutNavEntry(&tree, LayoutNavEntry::UserGroup, true, "usergroup3", "G3",
                                         "", true);
        auto *external =
            new LayoutNavEntry(&tree, LayoutNavEntry::UserGroup, true, "http://x.org/", "X", "");
        auto *ref = new LayoutNavEntry(&tree, LayoutNavEntry::User, true, "@ref  nowhere", "R", "");
        EXPECT_EQ(tree.children().front().get(), exact); // prepended
        EXPECT_EQ(tree.find(LayoutNavEntry::UserGroup, "usergroup3"), exact);
        EXPECT_EQ(tree.find(LayoutNavEntry::User), nested); // nested in an earlier tab wins
        // With a name the search goes on past nested, which has the right kind but another page
        // file.
        EXPECT_EQ(tree.find(LayoutNavEntry::User, "later"), later);
        EXPECT_EQ(outer->find(LayoutNavEntry::UserGroup), nullptr); // never itself
        EXPECT_EQ(tree.find(LayoutNavEntry::Files), nullptr);

        // A user tab's address loses the spaces around it and is otherwise left alone, without the
        // extension being added.
        EXPECT_EQ(nested->url(), "../other/index.html");
        EXPECT_EQ(outer->url(), "usergroup30.html");
        // An address with a protocol is returned as it is, even for a user group, whose plain name
        // would get the extension as above.
        EXPECT_EQ(external->url(), "http://x.org/");
        ::testing::internal::CaptureStdout();
        // A reference that cannot be resolved comes back unchanged and is reported on stdout. The
        // name in the message keeps one of the two spaces, because just "@ref" and a single space
        // are cut off.
        EXPECT_EQ(ref->url(), "@ref  nowhere");
        EXPECT_EQ(::testing::internal::GetCapturedStdout(),
                  "explicit link request to ' nowhere' in layout file '' could not be "
                  "resolved\n");
      }));
}
