/*
 * Drives the HtmlHelp writer in child processes and compares the contents (index.hhc), keyword
 * (index.hhk) and project (index.hhp) files it leaves in a temporary directory. Each child sets
 * its options first, then creates the writer, calls initialize(), feeds it items and calls
 * finalize(). The parent reads the results after the child has ended, except for the keyword file,
 * which is compared in the child because its expected links come from objects that exist only
 * there. The last test covers an encoding that ends the run and a project file that cannot be
 * opened.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "classdef.h"
#include "helpsinks.h"
#include "htmlhelp.h"
#include "memberdef.h"

namespace
{
// Shared by the contents and the keyword file. It ends with the opening of the outermost list,
// which tail closes, so an expected body holds just what lies between.
const char *const head = "<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN\">\n"
                         "<HTML><HEAD></HEAD><BODY>\n"
                         "<OBJECT type=\"text/site properties\">\n"
                         "<param name=\"FrameName\" value=\"right\">\n"
                         "</OBJECT>\n"
                         "<UL>\n";
const char *const tail = "</UL>\n</BODY>\n</HTML>\n";

// The item is not indented here; callers put the spaces in front, two per level.
std::string obj(const std::string &params)
{
  return "<LI><OBJECT type=\"text/sitemap\">" + params + "</OBJECT>\n";
}

// The search resumes one character after each hit, so overlapping matches count too. "<UL>" does
// not match inside "</UL>" because of the slash, which lets the two be counted apart.
size_t count(const std::string &s, const std::string &what)
{
  size_t n = 0;
  for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1))
    n++;
  return n;
}

// The feed runs between initialize() and finalize(), and the body is the text expected between
// head and tail.
struct ContentsCase
{
  const char *what;
  bool binaryToc;
  std::function<void(IndexIntf &)> feed;
  std::string body;
};
} // namespace

TEST(HtmlHelp, Contents)
{
  const ContentsCase cases[] = {
      {"nesting, address forms and names needing escapes", false,
       [](IndexIntf &s)
       {
         // Reported as a folder, so the expected image number is 1; the leaves get 11.
         item(s, "A", "a", nullptr, true);
         s.incContentsDepth();
         item(s, "B", "b", "x");
         // A leading "^" marks a full address: it is written as a URL parameter, without an
         // extension or the anchor.
         item(s, "Web", "^https://example.org/?a=1", "ignored");
         // A leading "!" marks a path to be used as it stands: it remains a Local parameter, but
         // no ".html" is added and the anchor is dropped.
         item(s, "Rel", "!rel/page.html", "ignored");
         s.decContentsDepth();
         // The "&amp;" that is already an entity must come out unchanged, while the bare "&"
         // becomes one; escaping blindly would give "&amp;amp;".
         item(s, "The \"quick\" guide &amp; <more> & co", "q");
       },
       obj("<param name=\"Name\" value=\"A\"><param name=\"Local\" value=\"a.html\">"
           "<param name=\"ImageNumber\" value=\"1\">") +
           "  <UL>\n" + "  " +
           obj("<param name=\"Name\" value=\"B\"><param name=\"Local\" value=\"b.html#x\">"
               "<param name=\"ImageNumber\" value=\"11\">") +
           "  " +
           obj("<param name=\"Name\" value=\"Web\"><param name=\"URL\" "
               "value=\"https://example.org/?a=1\"><param name=\"ImageNumber\" value=\"11\">") +
           "  " +
           obj("<param name=\"Name\" value=\"Rel\"><param name=\"Local\" value=\"rel/page.html\">"
               "<param name=\"ImageNumber\" value=\"11\">") +
           "  </UL>\n" +
           obj("<param name=\"Name\" value=\"The &quot;quick&quot; guide &amp; &lt;more&gt; "
               "&amp; co\"><param name=\"Local\" value=\"q.html\">"
               "<param name=\"ImageNumber\" value=\"11\">")},
      {"binary contents: a parent has no link", true,
       [](IndexIntf &s)
       {
         // File and anchor are given, yet no Local parameter is expected: with BINARY_TOC on a
         // folder loses its link, while the leaf B keeps its own.
         item(s, "A", "a", "x", true);
         s.incContentsDepth();
         item(s, "B", "b");
         s.decContentsDepth();
       },
       obj("<param name=\"Name\" value=\"A\"><param name=\"ImageNumber\" value=\"1\">") +
           "  <UL>\n  " +
           obj("<param name=\"Name\" value=\"B\"><param name=\"Local\" value=\"b.html\">"
               "<param name=\"ImageNumber\" value=\"11\">") +
           "  </UL>\n"},
      {"a surplus decrease changes nothing; an open level is closed at the end", false,
       [](IndexIntf &s)
       {
         // A null file gives an item without any link. The decrease that follows comes at the
         // outermost level and must write no closing tag, and the level opened last is left for
         // finalize() to close.
         item(s, "A", nullptr);
         s.decContentsDepth();
         s.incContentsDepth();
       },
       obj("<param name=\"Name\" value=\"A\"><param name=\"ImageNumber\" value=\"11\">") +
           "  <UL>\n  </UL>\n"},
  };
  for (const ContentsCase &c : cases)
  {
    SCOPED_TRACE(c.what);
    TempDir dir;
    EXPECT_EQ(0, runInOutput(dir,
                             [&]
                             {
                               // Set before the writer is created, so it applies to the whole run.
                               Config_getBool("BINARY_TOC") = c.binaryToc;
                               HtmlHelp h;
                               h.initialize();
                               c.feed(h);
                               h.finalize();
                             }));
    std::string hhc = readFile(dir / "index.hhc");
    EXPECT_EQ(head + c.body + tail, hhc);
    // Checks the nesting without relying on the expected text, so a mistake in a case's body
    // cannot hide an unclosed list.
    EXPECT_EQ(count(hhc, "<UL>"), count(hhc, "</UL>"));
  }
}

TEST(HtmlHelp, KeywordsAndProject)
{
  TempDir dir;
  EXPECT_EQ(0, runInOutput(dir,
                           [&]
                           {
                             // The two bytes c3 a9 are one accented letter in UTF-8. With CP1252
                             // as the output encoding they must arrive in the files as the single
                             // byte e9.
                             Config_getString("PROJECT_NAME") = "P \"q\" & Caf\xc3\xa9";
                             Config_getString("CHM_FILE") = "p.chm";
                             Config_getString("CHM_INDEX_ENCODING") = "CP1252";
                             ClassDef a("a.h", 1, 1, "A", ClassDef::Class);
                             ClassDef b("b.h", 1, 1, "B", ClassDef::Class);
                             ClassDef cafe("c.h", 1, 1, "Caf\xc3\xa9", ClassDef::Class);
                             // A class with such a generated name must leave no trace: the
                             // expected keyword file has no line for it.
                             ClassDef anon("c.h", 1, 1, "@1", ClassDef::Class);
                             // Creates a variable x in the given class. The anchor is set because
                             // the expected links are built from it.
                             auto member = [](ClassDef &cd)
                             {
                               auto *md = new MemberDef("a.h", 2, 1, "int", "x", "", nullptr,
                                                        Public, Normal, false, Member,
                                                        MemberType_Variable, nullptr, nullptr);
                               md->setMemberClass(&cd);
                               md->setAnchor();
                               return md;
                             };
                             // Both members are called x, so they share one keyword with a
                             // sub-entry for each class.
                             std::unique_ptr<MemberDef> ax(member(a)), bx(member(b));
                             HtmlHelp h;
                             h.initialize();
                             h.addIndexItem(&a, ax.get());
                             h.addIndexItem(&b, bx.get());
                             h.addIndexItem(&b, bx.get()); // the first record of a key wins
                             h.addIndexItem(&cafe, nullptr);
                             h.addIndexItem(&anon, nullptr);
                             // Without a member, the title given here becomes the keyword in place
                             // of the class name, with its quotes escaped.
                             h.addIndexItem(&a, nullptr, "sec", "The \"quick\" guide");
                             h.addIndexFile("index.html");
                             h.addIndexFile("a.html");
                             // A page added twice is listed once, at its first position. Images
                             // are not filtered this way: logo.png is expected twice.
                             h.addIndexFile("index.html");
                             h.addImageFile("logo.png");
                             h.addImageFile("logo.png");
                             h.finalize();

                             std::string A = a.getOutputFileBase().data();
                             std::string B = b.getOutputFileBase().data();
                             std::string C = cafe.getOutputFileBase().data();
                             std::string axa = ax->anchor().data(), bxa = bx->anchor().data();
                             // Differs from obj(): the link comes before the name and there is no
                             // image number.
                             auto line = [](const std::string &indent, const std::string &url,
                                            const std::string &name)
                             {
                               return indent + "<LI><OBJECT type=\"text/sitemap\"><param name=\"Local\" value=\"" +
                                      url + "\"><param name=\"Name\" value=\"" + name +
                                      "\"></OBJECT>\n";
                             };
                             // The keywords are expected in sorted order, though the x members
                             // were added first. The line for x links to its first member, and the
                             // list below it names the classes, indented by four.
                             EXPECT_EQ(std::string(head) + line("  ", A + ".html", "A") +
                                           line("  ", B + ".html", "B") +
                                           line("  ", C + ".html", "Caf\xe9") +
                                           line("  ", A + ".html", "The &quot;quick&quot; guide") +
                                           line("  ", A + ".html#" + axa, "x") + "  <UL>\n" +
                                           line("    ", A + ".html#" + axa, "A") +
                                           line("    ", B + ".html#" + bxa, "B") + "  </UL>\n" +
                                           tail,
                                       readFile(dir / "index.hhk"));
                           }));
  // The project name appears in two forms: as it is after "Title=", but with entities in the
  // window definition, where the value stands between quotes.
  EXPECT_EQ("[OPTIONS]\n"
            "Compiled file=p.chm\n"
            "Compatibility=1.1\n"
            "Full-text search=Yes\n"
            "Contents file=index.hhc\n"
            "Default Window=main\n"
            "Default topic=index.html\n"
            "Index file=index.hhk\n"
            "Language=0x409 English (United States)\n"
            "Title=P \"q\" & Caf\xe9\n"
            "\n"
            "[WINDOWS]\n"
            "main=\"P &quot;q&quot; &amp; Caf\xe9\",\"index.hhc\",\"index.hhk\",\"index.html\","
            "\"index.html\",,,,,0x23520,,0x10387e,,,,,,,,0\n"
            "\n"
            "[FILES]\n"
            "index.html\n"
            "a.html\n"
            "logo.png\n"
            "logo.png\n",
            readFile(dir / "index.hhp"));
}

TEST(HtmlHelp, OptionalProjectLines)
{
  TempDir dir;
  EXPECT_EQ(0, runInOutput(dir,
                           []
                           {
                             // An empty name still gives a "Title=" line, whereas "Compiled file="
                             // is left out when CHM_FILE is not set.
                             Config_getString("PROJECT_NAME") = "";
                             Config_getBool("BINARY_TOC") = true;
                             Config_getBool("GENERATE_CHI") = true;
                             // Replaces the English translator that runInOutput() installed, so
                             // the language line must change with it.
                             setTranslator("german");
                             HtmlHelp h;
                             h.initialize();
                             h.finalize();
                           }));
  std::string hhp = readFile(dir / "index.hhp");
  EXPECT_EQ(std::string::npos, hhp.find("Compiled file=")) << hhp;
  // Searched for as one piece, so the order of the lines is checked and nothing may stand between
  // them.
  EXPECT_NE(std::string::npos,
            hhp.find("Index file=index.hhk\nLanguage=0x407 German\nBinary TOC=YES\n"
                     "Create CHI file=YES\nTitle=\n"))
      << hhp;
}

TEST(HtmlHelp, Failures)
{
  TempDir dir;
  std::string errFile = dir / "err.txt";
  // The body holds no expectation that could fail, so a status of 1 means that initialize() itself
  // ended the process.
  EXPECT_EQ(1, runInOutput(dir,
                           [&]
                           {
                             // Done in the child, so the error output of the test program is not
                             // affected.
                             freopen(errFile.c_str(), "w", stderr);
                             Config_getString("CHM_INDEX_ENCODING") = "bogus";
                             HtmlHelp h;
                             h.initialize();
                           }));
  EXPECT_NE(std::string::npos,
            readFile(errFile).find(
                "unsupported character conversion for CHM_INDEX_ENCODING: 'bogus'->'UTF-8'"))
      << readFile(errFile);
  // The encoding is checked before any output is opened, so a failed run leaves no contents file.
  EXPECT_FALSE(exists(dir / "index.hhc"));

  // an unwritable project file is reported; the run goes on
  TempDir dir2;
  // A directory of that name makes opening the file for writing fail, whatever rights the user
  // has.
  std::filesystem::create_directory(dir2 / "index.hhp");
  std::string errFile2 = dir / "err2.txt";
  // Status 0 shows that finalize() returned normally in spite of the error.
  EXPECT_EQ(0, runInOutput(dir2,
                           [&]
                           {
                             freopen(errFile2.c_str(), "w", stderr);
                             HtmlHelp h;
                             h.initialize();
                             h.finalize();
                           }));
  EXPECT_NE(std::string::npos,
            readFile(errFile2).find("Could not open file " + (dir2 / "index.hhp") + " for writing"));
}
