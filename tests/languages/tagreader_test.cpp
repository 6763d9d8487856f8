// Reading the tag file of another project: what each element gives, what is out of place, and
// the entries, files and anchors that the records become.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "entry.h"
#include "filedef.h"
#include "filename.h"
#include "includeinfo.h"
#include "foundation/tempdir_fixture.h"
#include "input/entrydump.h"
#include "input/warncapture.h"
#include "quorvex.h"
#include "section.h"
#include "tagreader.h"

namespace
{

// Both a null and an empty QCString come out as "", because building a std::string from a null
// pointer is undefined. The comparisons and dump lines below therefore can't tell a field that was
// never set from one set to empty text.
std::string s(const QCString &q)
{
  return q.data() ? q.data() : "";
}

/** Fresh input-name tables and section dictionary for one test, the old ones put back after. */
struct TagWorld
{
  // Declared first, so it is destroyed last: members are destroyed in reverse order, and root and
  // the name tables go before it.
  TempDir dir;
  // Stays the same for the whole life of the object, so a second read() adds its entries after
  // those of the first.
  Entry root;
  // Owns the FileName objects once the constructor turns auto-delete on. The dictionary below
  // refers to the same objects by name, and as it is declared later it is destroyed before the
  // list frees them.
  FileNameList names;
  FileNameDict nameDict{257};
  // The three saved members take the old globals in their initializers, which run before the
  // constructor body puts the test's own tables in place. Moving these assignments into the body
  // after the replacement would save the wrong tables.
  FileNameList *savedList = Quorvex::inputNameList;
  FileNameDict *savedDict = Quorvex::inputNameDict;
  // The move leaves the global dictionary null until the constructor body creates a new one, so
  // nothing may look up a section in between.
  std::unique_ptr<SectionDict> savedSections = std::move(Quorvex::sectionDict);

  TagWorld()
  {
    resetConfigForInput();
    names.setAutoDelete(true);
    // From here on the globals point into this object, which is why it must outlive every parse
    // and can't be copied.
    Quorvex::inputNameList = &names;
    Quorvex::inputNameDict = &nameDict;
    Quorvex::sectionDict = std::make_unique<SectionDict>(257);
    Quorvex::sectionDict->setAutoDelete(true);
  }
  // Runs before the members are destroyed, so the globals no longer point at names and nameDict
  // when those go away. Assigning savedSections destroys the test's section dictionary at that
  // moment, while root still exists.
  ~TagWorld()
  {
    Quorvex::inputNameList = savedList;
    Quorvex::inputNameDict = savedDict;
    Quorvex::sectionDict = std::move(savedSections);
  }
  // A copy would hold the same saved pointers while the globals kept pointing at the first
  // object's tables, and its destructor would put the old tables back too early.
  TagWorld(const TagWorld &) = delete;
  TagWorld &operator=(const TagWorld &) = delete;

  /** Reads \a body, inside the root element from line 3 on, as tag file \a name; returns the
   *  messages, with the tag file's path written as T. */
  std::string read(const std::string &body, const std::string &name = "lib.tag")
  {
    std::string path = dir.write(name, "<?xml version='1.0' encoding='UTF-8' standalone='yes' ?>\n"
                                       "<tagfile>\n" +
                                           body);
    // The parse happens inside the capture, so its results are in root by the time the messages
    // are returned. The path differs between temporary directories and is replaced to make the
    // messages comparable with fixed text.
    std::string messages = stderrOf([&] { parseTagFile(&root, path.c_str()); });
    return replaced(messages, path, "T");
  }
  // Gives the path for a name whether or not the file has been written. With the default name it
  // is also what dump() treats as the usual tag file and shortens to T.
  std::string path(const std::string &name = "lib.tag") const { return dir / name; }

  // The search goes on behind the inserted text, so a replacement that itself contains the
  // searched text is not replaced again. The searched text must not be empty, since that matches
  // at every position and the loop would not end.
  static std::string replaced(std::string text, const std::string &from, const std::string &to)
  {
    for (size_t p = text.find(from); p != std::string::npos; p = text.find(from, p + to.size()))
      text.replace(p, from.size(), to);
    return text;
  }

  /** The entries with what the tag file gives them beyond the common dump; the tag file's path
   *  is written as T. */
  std::string dump(const Entry &parent, int depth = 0) const
  {
    // This table and the next are indexed directly with the enum values stored in a base, so the
    // order of the strings must follow the order of the enumerators. A base read as protected and
    // virtual prints as B1/Protected/Virtual.
    static const char *prots[] = {"Public", "Protected", "Private", "Package"};
    static const char *virts[] = {"Normal", "Virtual", "Pure"};
    std::string out;
    // Parents come before their children, each level one deeper, and siblings keep the order in
    // which the entry holds them.
    for (const auto &c : parent.children())
    {
      const Entry &e = *c;
      std::string line = dumpEntry(e, depth);
      // There are three outcomes: no tag info prints "notag", tag info with neither file nor
      // anchor prints nothing, and anything else prints "tag=". With an anchor alone the file part
      // stays empty, as in "tag=#o1".
      if (!e.tagInfo)
        line += " notag";
      else if (!e.tagInfo->fileName.isEmpty() || !e.tagInfo->anchor.isEmpty())
      {
        line += " tag=" + s(e.tagInfo->fileName);
        if (!e.tagInfo->anchor.isEmpty()) line += "#" + s(e.tagInfo->anchor);
        // Printed only for entries from a tag file other than lib.tag, which keeps the usual
        // expectations short while still showing a wrong origin.
        if (s(e.tagInfo->tagName) != path()) line += " tagName=" + s(e.tagInfo->tagName);
      }
      if (!e.fileName.isEmpty()) line += " file=" + s(e.fileName);
      if (!e.id.isEmpty()) line += " id=" + s(e.id);
      if (e.lang == SrcLangExt_ObjC) line += " lang=ObjC";
      // Printed as a number and only when it differs from Method, so ordinary functions and
      // variables show nothing. In the README case a property gives 4 and a signal gives 1.
      if (e.mtype != Method) line += " mtype=" + std::to_string((int)e.mtype);
      for (size_t i = 0; i < e.extends.size(); i++)
        line += std::string(i ? "," : " bases=") + s(e.extends[i].name) + "/" +
                prots[e.extends[i].prot] + "/" + virts[e.extends[i].virt];
      // The pointer is null for an entry without template arguments. Each list gets its own
      // brackets, so two parameters of one template appear together as "targs=[class T,class U]".
      if (e.tArgLists)
        for (const auto &al : *e.tArgLists)
        {
          line += " targs=[";
          for (size_t i = 0; i < al->size(); i++)
            line += (i ? "," : "") + s((*al)[i]->type) + " " + s((*al)[i]->name);
          line += "]";
        }
      // Counts the parsed parameters, while the common dump shows the argument text, so the two
      // together reveal whether the text was split correctly: "(int a, char *b) const" must give
      // 2. An empty list prints nothing, as for "()".
      if (!e.argList->empty()) line += " argc=" + std::to_string(e.argList->size());
      // Each anchor is written as label(file|title), so "sec1(classC.html|)" means that no title
      // was kept. The reference is added only when it isn't lib.tag.
      for (uint i = 0; i < e.anchors->count(); i++)
      {
        const SectionInfo *si = e.anchors->at(i);
        line += std::string(i ? "," : " anchors=") + s(si->label) + "(" + s(si->fileName) + "|" +
                s(si->title) + ")";
        if (s(si->ref) != path()) line += "ref=" + s(si->ref);
      }
      // Only this entry's own line needs the replacement, because the recursive call has already
      // done it for the children's lines.
      out += replaced(line, path(), "T") + "\n" + dump(e, depth + 1);
    }
    return out;
  }
};

// One tag file body with everything it must produce. Both results are compared as whole strings,
// so an extra entry or warning fails the case just as a lacking one does.
struct Case
{
  // Shown when a comparison fails, to tell which case it was.
  const char *what;
  const char *body; // from line 3 of the tag file
  const char *entries;
  // What goes to stderr, with the path written as T; an empty string demands that the body is read
  // silently.
  const char *messages;
};

// Uses EXPECT rather than ASSERT, so one failing case doesn't keep the later ones from running.
void runCases(const Case *cases, size_t n)
{
  for (size_t i = 0; i < n; i++)
  {
    const Case &c = cases[i];
    // A new world for each case, since anchors and file names are kept in global tables: an anchor
    // "sec" left from one case would be reported as a duplicate in the next.
    TagWorld w;
    std::string messages = w.read(c.body);
    EXPECT_EQ(w.dump(w.root), c.entries) << c.what;
    EXPECT_EQ(messages, c.messages) << c.what;
  }
}

} // namespace

TEST(TagReader, ElementsInAndOutOfPlace)
{
  // The expected entries are not in file order throughout: the case with the directories has the
  // group before the class, yet the class is listed first. Keep this in mind when adding a case
  // with several kinds of compound.
  static const Case cases[] = {
      {"objc on a struct, and on a file where it means nothing",
       "<compound kind=\"struct\" objc=\"yes\"><name>S</name><filename>structS.html</filename>"
       "</compound>\n"
       "<compound kind=\"file\" objc=\"yes\"><name>f.h</name><path>/p/</path>"
       "<filename>f_8h</filename></compound>\n</tagfile>\n",
       "CLASS_SEC name='S' spec=Struct tag=structS.html lang=ObjC\n"
       "HEADER_SEC name='f.h' tag=f_8h file=T:/p/f.h\n",
       ""},
      {"a docanchor's title is kept in a page only",
       "<compound kind=\"class\"><name>C</name><filename>classC.html</filename>"
       "<docanchor file=\"classC.html\" title=\"Sec\">sec1</docanchor></compound>\n"
       "<compound kind=\"page\"><name>pg</name><title>Page</title><filename>pg</filename>"
       "<docanchor file=\"pg\" title=\"Intro\">intro</docanchor></compound>\n</tagfile>\n",
       "CLASS_SEC name='C' tag=classC.html anchors=sec1(classC.html|)\n"
       "PAGEDOC_SEC name='pg' args='Page' tag=pg anchors=intro(pg|Intro)\n",
       ""},
      {"member attributes; a base knows no pure virtualness",
       "<compound kind=\"class\"><name>C</name><filename>classC.html</filename>"
       "<base virtualness=\"pure\">B</base>"
       "<member kind=\"function\" protection=\"protected\" virtualness=\"pure\" static=\"yes\">"
       "<type>void</type><name>f</name><anchorfile>classC.html</anchorfile><anchor>a1</anchor>"
       "<clangid>c:@F</clangid><arglist>()</arglist></member></compound>\n</tagfile>\n",
       "CLASS_SEC name='C' tag=classC.html bases=B/Public/Normal\n"
       "  FUNCTION_SEC name='f' type='void' args='()' prot=Protected virt=Pure static "
       "tag=classC.html#a1 id=c:@F\n",
       ""},
      // at its start and at its end, one place: one warning
      {"an element name with a capital is unknown", "<Compound kind=\"class\"/>\n</tagfile>\n", "",
       "T:3: Warning: Unknown tag `Compound' found!\n"},
      {"a base in a member warns once for its start and end, includes in a class once",
       "<compound kind=\"class\"><name>C</name><filename>c.html</filename>\n"
       "<member kind=\"function\"><name>f</name><base>B</base></member>\n"
       "<includes id=\"x_8h\" name=\"x.h\" local=\"no\" imported=\"no\">x.h</includes>\n"
       "</compound>\n</tagfile>\n",
       "CLASS_SEC name='C' tag=c.html\n  FUNCTION_SEC name='f'\n",
       "T:4: Warning: Unexpected tag `base' found\nT:5: Warning: Unexpected tag `includes' "
       "found\n"},
      {"a filename in a member is out of place, a name names the member",
       "<compound kind=\"class\"><name>C</name><filename>c.html</filename>"
       "<member kind=\"variable\"><name>v</name><filename>elsewhere</filename></member>"
       "</compound>\n</tagfile>\n",
       "CLASS_SEC name='C' tag=c.html\n  VARIABLE_SEC name='v'\n",
       "T:3: Warning: Unexpected tag `filename' found\n"},
      {"text in several chunks is joined; text between a member's children goes nowhere",
       "<compound kind=\"class\"><name>a&amp;b&#x43;&lt;d&gt;</name><filename>c.html</filename>"
       "<member kind=\"variable\">junk<name>v</name> more <type>int</type>tail</member>"
       "</compound>\n</tagfile>\n",
       "CLASS_SEC name='a&bC<d>' tag=c.html\n  VARIABLE_SEC name='v' type='int'\n", ""},
      {"an unknown compound kind leaves no record, and all in it is out of place",
       "<compound kind=\"widget\">\n<name>W</name>\n</compound>\n</tagfile>\n", "",
       "T:3: Warning: Unknown compound attribute `widget' found!\n"
       "T:4: Warning: Unexpected tag `name' found\n"
       "T:5: Warning: tag `compound' was not expected!\n"},
      {"dir in a group and in a directory, and a class's anchor, are read silently; dir "
       "elsewhere warns; dirs give no entries",
       "<compound kind=\"group\"><name>g</name><title>G</title><filename>group__g.html</filename>"
       "<dir>src</dir></compound>\n"
       "<compound kind=\"dir\"><name>src</name><path>/s/</path><filename>dir_1.html</filename>"
       "<dir>src/sub</dir><file>a.h</file></compound>\n"
       "<compound kind=\"class\"><name>C</name><filename>c.html</filename><anchor>a</anchor>"
       "<dir>x</dir>"
       "</compound>\n</tagfile>\n",
       "CLASS_SEC name='C' tag=c.html\nGROUPDOC_SEC name='g' type='G' tag=group__g.html\n",
       "T:5: Warning: Unexpected tag `dir' found\n"},
      {"a member inside a member is left out whole, the outer one kept whole",
       "<compound kind=\"class\"><name>C</name><filename>c.html</filename>\n"
       "<member kind=\"function\"><name>outer</name>\n"
       "<member kind=\"variable\"><name>inner</name><bogus/><member/></member>\n"
       "<type>int</type><anchor>o1</anchor></member>\n"
       "</compound>\n</tagfile>\n",
       "CLASS_SEC name='C' tag=c.html\n  FUNCTION_SEC name='outer' type='int' tag=#o1\n",
       "T:5: Warning: Unexpected tag `member' found\n"},
      {"a member in a page or outside any compound is left out",
       "<member kind=\"function\"><name>f</name></member>\n"
       "<compound kind=\"page\"><name>p</name><member kind=\"function\"><name>g</name></member>"
       "</compound>\n</tagfile>\n",
       "PAGEDOC_SEC name='p'\n",
       "T:3: Warning: Unexpected tag `member' found\nT:4: Warning: Unexpected tag `member' "
       "found\n"},
  };
  // The count comes from the array itself, so a new case needs no other change.
  runCases(cases, sizeof(cases) / sizeof(cases[0]));
}

// Input that ends in the middle of an element must cost only the compound that is still open, not
// those completed before it.
TEST(TagReader, FileCutOffInItsSecondCompound)
{
  TagWorld w;
  std::string messages = w.read("<compound kind=\"class\"><name>A</name>"
                                "<filename>classA.html</filename></compound>\n"
                                "<compound kind=\"class\"><name>B</name>\n"
                                "<filename>classB.ht");
  // the first compound is still read, the open one is lost
  EXPECT_EQ(w.dump(w.root), "CLASS_SEC name='A' tag=classA.html\n");
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test. The XML parser's own wording after the colon is left open and shown if the test fails.
  EXPECT_EQ(messages.rfind("Error: Fatal error at line 5 column 20 of T: ", 0), 0u) << messages;
  // A single line break means that the fatal error is the only message, with no further warnings
  // for the unclosed elements.
  EXPECT_EQ(std::count(messages.begin(), messages.end(), '\n'), 1) << messages;
}

// Covers how a record's kind shapes its entry. A typedef becomes a variable whose type starts with
// "typedef", a define has its own type replaced by "#define", and a friend becomes a function of
// type "friend class". An unknown member kind such as "gizmo" still gives an entry, with an empty
// section and no message.
TEST(TagReader, EntriesFromRecords)
{
  static const Case cases[] = {
      {"a protocol gets its suffix; an Objective-C class its language",
       "<compound kind=\"protocol\" objc=\"yes\"><name>Proto</name><filename>protocolProto-p.html"
       "</filename></compound>\n</tagfile>\n",
       "CLASS_SEC name='Proto-p' spec=Protocol tag=protocolProto-p.html lang=ObjC\n", ""},
      {"bases with their protection and virtualness, template arguments in order",
       "<compound kind=\"class\"><name>D</name><filename>classD.html</filename>"
       "<clangid>c:@S@D</clangid><templarg>T</templarg><templarg>U</templarg>"
       "<base protection=\"protected\" virtualness=\"virtual\">B1</base>"
       "<base protection=\"private\">B2</base></compound>\n</tagfile>\n",
       "CLASS_SEC name='D' tag=classD.html id=c:@S@D bases=B1/Protected/Virtual,B2/Private/Normal"
       " targs=[class T,class U]\n",
       ""},
      {"README has no file section; the kinds of members",
       "<compound kind=\"file\"><name>README</name><path>/x/</path><filename>README</filename>"
       "<member kind=\"typedef\"><type>int</type><name>T</name></member>"
       "<member kind=\"define\"><type>ignored</type><name>M</name><arglist>(a)</arglist></member>"
       "<member kind=\"function\"><type>void</type><name>f</name><arglist></arglist></member>"
       "<member kind=\"function\"><type>void</type><name>g</name>"
       "<arglist>(int a, char *b) const</arglist></member>"
       "<member kind=\"friend\"><type>class</type><name>F</name></member>"
       "<member kind=\"property\"><name>p</name></member>"
       "<member kind=\"event\"><name>e</name></member>"
       "<member kind=\"signal\"><name>s</name></member>"
       "<member kind=\"slot\"><name>sl</name></member>"
       "<member kind=\"dcop\"><name>d</name></member>"
       "<member kind=\"enumeration\"><name>E</name></member>"
       "<member kind=\"enumvalue\"><name>EV</name></member>"
       "<member kind=\"prototype\"><name>pr</name></member>"
       "<member kind=\"variable\"><name>v</name></member>"
       "<member kind=\"gizmo\"><name>z</name></member>"
       "</compound>\n</tagfile>\n",
       "SEC(0) name='README' tag=README file=T:/x/README\n"
       "  VARIABLE_SEC name='T' type='typedef int' file=T:/x/README\n"
       "  DEFINE_SEC name='M' type='#define' args='(a)' file=T:/x/README argc=1\n"
       "  FUNCTION_SEC name='f' type='void' file=T:/x/README\n"
       "  FUNCTION_SEC name='g' type='void' args='(int a, char *b) const' file=T:/x/README"
       " argc=2\n"
       "  FUNCTION_SEC name='F' type='friend class' file=T:/x/README\n"
       "  VARIABLE_SEC name='p' file=T:/x/README mtype=4\n"
       "  VARIABLE_SEC name='e' file=T:/x/README mtype=5\n"
       "  FUNCTION_SEC name='s' file=T:/x/README mtype=1\n"
       "  FUNCTION_SEC name='sl' file=T:/x/README mtype=2\n"
       "  FUNCTION_SEC name='d' file=T:/x/README mtype=3\n"
       "  ENUM_SEC name='E' file=T:/x/README\n"
       "  VARIABLE_SEC name='EV' file=T:/x/README\n"
       "  FUNCTION_SEC name='pr' file=T:/x/README\n"
       "  VARIABLE_SEC name='v' file=T:/x/README\n"
       "  EMPTY_SEC name='z' file=T:/x/README\n",
       ""},
      {"a group's members are in the group; a group's title is its type, a page's its args",
       "<compound kind=\"group\"><name>grp</name><title>The Group</title>"
       "<filename>group__grp.html</filename><member kind=\"function\"><name>f</name>"
       "<anchorfile>group__grp.html</anchorfile><anchor>af</anchor></member></compound>\n"
       "<compound kind=\"namespace\"><name>ns</name><filename>namespacens.html</filename>"
       "<member kind=\"function\"><name>g</name></member></compound>\n"
       "<compound kind=\"page\"><name>pg</name><title>A Page</title><filename>pg</filename>"
       "</compound>\n</tagfile>\n",
       "NAMESPACE_SEC name='ns' tag=namespacens.html\n  FUNCTION_SEC name='g'\n"
       "GROUPDOC_SEC name='grp' type='The Group' tag=group__grp.html\n"
       "  FUNCTION_SEC name='f' groups=grp tag=group__grp.html#af\n"
       "PAGEDOC_SEC name='pg' args='A Page' tag=pg\n",
       ""},
      {"a duplicate anchor names the line of its own docanchor",
       "<compound kind=\"page\"><name>p1</name><filename>p1</filename>\n"
       "<docanchor file=\"p1\">sec</docanchor>\n"
       "</compound>\n"
       "<compound kind=\"page\"><name>p2</name><filename>p2</filename>\n"
       "<docanchor file=\"p2\">other</docanchor>\n"
       "<docanchor file=\"p2\">sec</docanchor>\n"
       "</compound>\n</tagfile>\n",
       "PAGEDOC_SEC name='p1' tag=p1 anchors=sec(p1|)\n"
       "PAGEDOC_SEC name='p2' tag=p2 anchors=other(p2|)\n",
       "T:8: Warning: Duplicate anchor sec found\n"},
      {"a link name with a scheme that runs script becomes a relative path; http stays a link",
       "<compound kind=\"class\"><name>J</name><filename>javascript:alert(1)//</filename>"
       "<member kind=\"function\"><name>f</name><anchorfile>  VBScript:x</anchorfile>"
       "<anchor>a</anchor></member></compound>\n"
       "<compound kind=\"class\"><name>D</name><filename>java&#9;script:x</filename></compound>\n"
       "<compound kind=\"class\"><name>E</name><filename>DATA:text/html,x</filename></compound>\n"
       "<compound kind=\"class\"><name>H</name><filename>https://ext.example/h.html</filename>"
       "</compound>\n"
       "<compound kind=\"page\"><name>P</name><filename>p</filename>"
       "<docanchor file=\"javascript:y\">s</docanchor></compound>\n</tagfile>\n",
       "CLASS_SEC name='J' tag=./javascript:alert(1)//\n"
       "  FUNCTION_SEC name='f' tag=./  VBScript:x#a\n"
       "CLASS_SEC name='D' tag=./java\tscript:x\n"
       "CLASS_SEC name='E' tag=./DATA:text/html,x\n"
       "CLASS_SEC name='H' tag=https://ext.example/h.html\n"
       "PAGEDOC_SEC name='P' tag=p anchors=s(./javascript:y|)\n",
       ""},
  };
  runCases(cases, sizeof(cases) / sizeof(cases[0]));
}

// Checks the side of the parse that the entry dump can't show: the global name tables and the
// include relations between the files in them.
TEST(TagReader, FilesJoinTheInputNamesAndIncludeEachOther)
{
  // One world serves both reads, so that the second tag file meets the names entered by the first.
  TagWorld w;
  // The three includes take different paths: "b_8h" matches the output base of b.h, "nowhere"
  // names b.h but matches no output base, and unknown.h is in no table. As b.h comes after a.h in
  // the tag file, the first can be resolved only once both files are entered.
  std::string messages =
      w.read("<compound kind=\"file\"><name>a.h</name><path>/x/y/</path><filename>a_8h</filename>"
             "<includes id=\"b_8h\" name=\"b.h\" local=\"yes\" imported=\"no\">b.h</includes>"
             "<includes id=\"nowhere\" name=\"b.h\" local=\"no\" imported=\"no\">b.h</includes>"
             "<includes id=\"u_8h\" name=\"unknown.h\" local=\"no\" imported=\"no\">unknown.h"
             "</includes></compound>\n"
             "<compound kind=\"file\"><name>b.h</name><path>/x/y/</path><filename>b_8h</filename>"
             "</compound>\n</tagfile>\n");
  // The same file name under another path and from another tag file, to show that equal names are
  // kept apart.
  std::string second =
      w.read("<compound kind=\"file\"><name>a.h</name><path>/z/</path><filename>a_8h</filename>"
             "</compound>\n</tagfile>\n",
             "lib2.tag");
  // dump() shortens only the path of lib.tag, so the entry from lib2.tag carries its full path and
  // an explicit tagName.
  EXPECT_EQ(w.dump(w.root), "HEADER_SEC name='a.h' tag=a_8h file=T:/x/y/a.h\n"
                            "HEADER_SEC name='b.h' tag=b_8h file=T:/x/y/b.h\n"
                            "HEADER_SEC name='a.h' tag=a_8h tagName=" +
                                w.path("lib2.tag") + " file=" + w.path("lib2.tag") + ":/z/a.h\n");
  // an include of a name no table knows is a failed consistency check, one that matches no
  // output base is silent
  EXPECT_NE(messages.find("ASSERT: \"ifn!=0\""), std::string::npos) << messages;
  // Together with the check above, this shows that the failed check for unknown.h is the only
  // output and that the "nowhere" include says nothing.
  EXPECT_EQ(std::count(messages.begin(), messages.end(), '\n'), 1) << messages;
  EXPECT_EQ(second, "");

  // both a.h files in one name list, each a reference to its tag file with the page it names
  FileName *fn = Quorvex::inputNameDict->find("a.h");
  // ASSERT is needed here and for the count, because the lines below dereference the result and
  // use positions 0 and 1.
  ASSERT_NE(fn, nullptr);
  ASSERT_EQ(fn->count(), 2u);
  // The shared list takes its full name from the first a.h, with the tag file's path and a colon
  // before the file's own path.
  EXPECT_EQ(s(fn->fullName()), w.path() + ":/x/y/a.h");
  FileDef *a = fn->at(0);
  EXPECT_EQ(s(a->getPath()), w.path() + ":/x/y/");
  EXPECT_EQ(s(a->getReference()), w.path());
  EXPECT_EQ(s(a->getOutputFileBase()), "a_8h");
  EXPECT_EQ(s(fn->at(1)->getPath()), w.path("lib2.tag") + ":/z/");
  // Three files were read but two names are listed: both a.h files share one FileName.
  EXPECT_EQ(Quorvex::inputNameList->count(), 2u);

  // the include whose id matches the output base of b.h is the only relation
  ASSERT_NE(a->includeFileList(), nullptr);
  // Of the three includes in a.h only one may arrive here; a second would mean that an include was
  // matched by name without regard to its id.
  ASSERT_EQ(a->includeFileList()->count(), 1u);
  const IncludeInfo &ii = *a->includeFileList()->at(0);
  EXPECT_EQ(s(ii.fileDef->name()), "b.h");
  // Comes from local="yes" on the matching include. The "nowhere" include of the same name says
  // "no", so a mix-up of the two would show here.
  EXPECT_TRUE(ii.local);
}

TEST(TagReader, MissingFileAddsNothing)
{
  TagWorld w;
  // Calls the parser directly, since read() would first create the file. A tag file that doesn't
  // exist is passed over without a message and leaves the tree empty.
  std::string messages = stderrOf([&] { parseTagFile(&w.root, w.path("none.tag").c_str()); });
  EXPECT_EQ(messages, "");
  EXPECT_TRUE(w.root.children().empty());
}
