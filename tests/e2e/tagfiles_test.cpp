// One project links to another through the tag file the other wrote: the base class and the
// references on its pages lead to the other project's pages. Cut-off and hostile tag files
// are reported or read as plain data, and the run goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2eutil.h"
#include "pagecheck.h"

namespace
{

// Builds small projects side by side in one TempDir and checks how one of them uses the tag file
// of another. The first test documents g_libHeader, reads page and anchor names out of the tag
// file this gives, and expects the links of the application built by runApp to use those names; it
// then repeats the run with the tag file cut short. The second test feeds hand-written tag files
// with quotes, markup and entities in them. A tag file has to exist before runApp is called, since
// the application's TAGFILES refers to it.
const char *const g_libHeader = "/** \\mainpage Lib\n"
                                " *  The library's pages.\n"
                                " */\n"
                                "/** \\file\n"
                                " *  The library.\n"
                                " */\n"
                                "/** The library's namespace. */\n"
                                "namespace lib\n"
                                "{\n"
                                "/** Something to show.\n"
                                " *  \\anchor widgetnotes\n"
                                " *  Notes on widgets.\n"
                                " */\n"
                                "class Widget\n"
                                "{\n"
                                "public:\n"
                                "  /** Draws the widget. */\n"
                                "  virtual void draw();\n"
                                "};\n"
                                "}\n";

// The application reaches the library in three ways: as a base class, by a qualified name in plain
// text, and through \\ref. It does not include the library's header, so only the tag file can tell
// where these names lead.
const char *const g_appHeader =
    "/** \\file\n"
    " *  The application.\n"
    " */\n"
    "/** A widget of the application, drawn as lib::Widget::draw does.\n"
    " *  See also \\ref widgetnotes.\n"
    " */\n"
    "class AppWidget : public lib::Widget\n"
    "{\n"
    "public:\n"
    "  /** Draws more. */\n"
    "  void extra();\n"
    "};\n";

/** The project APP in dir/<name>, with \a tagFiles as its TAGFILES. */
RunResult runApp(const TempDir &dir, const std::string &name, const std::string &tagFiles,
                 const std::string &header = g_appHeader)
{
  std::filesystem::create_directories(dir / name);
  dir.write(name + "/app.h", header);
  dir.write(name + "/Revororu",
            "INPUT = app.h\nGENERATE_LATEX = NO\nTAGFILES = " + tagFiles + "\n");
  RunResult r;
  // The program runs inside the project's own directory, so relative paths in TAGFILES, such as
  // ../lib/lib.tag, start from there.
  std::string cmd = "cd '" + (dir / name) + "' && '" QUORVEX_BIN "' Revororu >.stdout 2>.stderr";
  int raw = system(cmd.c_str());
  // system returns a wait status, not an exit code. A shell that did not exit normally gives -1,
  // which no exit code equals.
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.out = TempDir::read(dir / (name + "/.stdout"));
  r.err = TempDir::read(dir / (name + "/.stderr"));
  return r;
}

/** \a report without xmllint's complaints about the attribute that marks a link into another
 *  project (each a line and two lines of context). */
std::string withoutExternalMarks(const std::string &report)
{
  std::string out;
  int skip = 0;
  for (size_t p = 0, e; p < report.size(); p = e + 1)
  {
    e = report.find('\n', p);
    // A last line without a newline ends at the end of the report; p then moves past the size and
    // the loop stops.
    if (e == std::string::npos) e = report.size();
    std::string line = report.substr(p, e - p);
    // The count covers the complaint itself and its two lines of context, because the decrement
    // below already runs for this line. A further complaint within the context starts the count
    // again.
    if (line.find("No declaration for attribute quorvex of element") != std::string::npos) skip = 3;
    if (skip > 0)
      skip--;
    else
      out += line + "\n";
  }
  return out;
}

/** The text of the element \a tag that follows \a after in \a text. */
std::string elementAfter(const std::string &text, const std::string &after, const std::string &tag)
{
  // The search runs on from the first match of the given text and does not stop at the end of the
  // enclosing element, so the wanted element has to follow it before any other of the same name.
  size_t p = text.find(after);
  if (p == std::string::npos) return "";
  size_t s = text.find("<" + tag + ">", p);
  // When the opening tag is not found, s is npos and this search yields npos as well, so the one
  // test below covers both cases.
  size_t e = text.find("</" + tag + ">", s);
  if (s == std::string::npos || e == std::string::npos) return "";
  // Steps over the opening tag: for "anchor" that is 6 + 2 = 8 characters, the length of <anchor>.
  // The closing bracket in the search text also keeps <anchorfile> from matching.
  s += tag.size() + 2;
  return text.substr(s, e - s);
}

} // namespace

TEST(TagFiles, AProjectLinksToAnotherThroughItsTagFile)
{
  TempDir dir;
  std::filesystem::create_directories(dir / "lib");
  dir.write("lib/widget.h", g_libHeader);
  dir.write("lib/Revororu", "INPUT = widget.h\nGENERATE_LATEX = NO\nGENERATE_TAGFILE = lib.tag\n");
  std::string cmd = "cd '" + (dir / "lib") + "' && '" QUORVEX_BIN "' Revororu >.stdout 2>.stderr";
  ASSERT_EQ(system(cmd.c_str()), 0) << TempDir::read(dir / "lib/.stderr");
  std::string tag = TempDir::read(dir / "lib/lib.tag");
  // The names are taken from the tag file, so the link checks below compare the application's
  // pages with what the library's run really announced.
  std::string classFile = elementAfter(tag, "<name>lib::Widget</name>", "filename");
  std::string drawFile = elementAfter(tag, "<name>draw</name>", "anchorfile");
  std::string drawAnchor = elementAfter(tag, "<name>draw</name>", "anchor");
  ASSERT_EQ(classFile, "classlib_1_1Widget.html") << tag;
  ASSERT_FALSE(drawAnchor.empty()) << tag;

  // The part before the equals sign is seen from the directory app, the part after it from the
  // pages in app/html, hence one level up in the first and two in the second.
  RunResult r = runApp(dir, "app", "../lib/lib.tag=../../lib/html");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(contains(r.out, "Reading tag file `../lib/lib.tag', location `../../lib/html'...\n"))
      << r.out;
  EXPECT_FALSE(contains(r.err, "lib.tag")) << r.err;

  // the base class and the references lead into LIB's pages, at the places its tag file names
  std::string page = TempDir::read(dir / "app/html/classAppWidget.html");
  EXPECT_TRUE(contains(page, "href=\"../../lib/html/" + classFile + "\"")) << page;
  EXPECT_TRUE(contains(page, "href=\"../../lib/html/" + drawFile + "#" + drawAnchor + "\""))
      << page;
  EXPECT_TRUE(contains(page, "href=\"../../lib/html/" + classFile + "#widgetnotes\"")) << page;
  // Links into the library carry an attribute that the DTD does not declare. Those complaints are
  // taken out, and any other still fails the check.
  EXPECT_EQ(withoutExternalMarks(xhtmlComplaints(dir / "app/html")), "");
  EXPECT_EQ(linkComplaints(dir / "app/html"), "");

  // cut off inside its last compound: reported, and what came before still links
  ASSERT_LT(tag.find("<name>lib::Widget</name>"), tag.rfind("<compound")) << tag;
  // The text ends 30 characters into the last compound, so the root element is never closed. The
  // assertion above makes sure that the compound of lib::Widget lies before the cut.
  std::string cut = tag.substr(0, tag.rfind("<compound") + 30);
  dir.write("lib/cut.tag", cut);
  RunResult c = runApp(dir, "cut", "../lib/cut.tag=../../lib/html");
  // A tag file that breaks off is an error on stderr but does not fail the run.
  EXPECT_EQ(c.status, 0) << c.err;
  EXPECT_TRUE(contains(c.err, "Error: Fatal error at line ")) << c.err;
  std::string cutPage = TempDir::read(dir / "cut/html/classAppWidget.html");
  EXPECT_TRUE(contains(cutPage, "href=\"../../lib/html/" + classFile + "\"")) << cutPage;
  EXPECT_EQ(linkComplaints(dir / "cut/html"), "");
}

TEST(TagFiles, HostileTagFilesAreReadAsData)
{
  TempDir dir;
  // The external entity in evil.tag points at this file. Its text serves as a marker: finding it
  // in any output would show that the entity had been read in.
  dir.write("secret.txt", "TOPSECRET");
  std::filesystem::create_directories(dir / "other");
  // The file names hold a quote followed by an attribute, which would end an href early if written
  // out as they are. The member name and the titles hold escaped brackets, which turn into real
  // ones once the XML is parsed and have to be escaped again in the pages.
  dir.write("other/evil.tag",
            "<?xml version='1.0' encoding='UTF-8' standalone='yes' ?>\n"
            "<!DOCTYPE tagfile [<!ENTITY ext SYSTEM \"file://" +
                (dir / "secret.txt") +
                "\">]>\n"
                "<tagfile>\n"
                "  <compound kind=\"class\">\n"
                "    <name>Evil</name>\n"
                "    <filename>x\" onclick=\"y</filename>\n"
                "    <member kind=\"function\">\n"
                "      <type>int</type>\n"
                "      <name>f</name>\n"
                "      <anchorfile>x\" onclick=\"y</anchorfile>\n"
                "      <anchor>a0</anchor>\n"
                "      <arglist>()</arglist>\n"
                "    </member>\n"
                "    <member kind=\"function\">\n"
                "      <type>void &ext;</type>\n"
                "      <name>&lt;b onmouseover=x&gt;</name>\n"
                "      <anchorfile>x\" onclick=\"y</anchorfile>\n"
                "      <anchor>a1</anchor>\n"
                "      <arglist>()</arglist>\n"
                "    </member>\n"
                "  </compound>\n"
                "  <compound kind=\"page\">\n"
                "    <name>evilpage</name>\n"
                "    <title>Evil &lt;b onmouseover=x&gt; page</title>\n"
                "    <filename>x\" onclick=\"y</filename>\n"
                "    <docanchor file=\"x&quot; onclick=&quot;y\" title=\"&lt;b onmouseover=x&gt;\">"
                "evilsec</docanchor>\n"
                "  </compound>\n"
                "</tagfile>\n");
  std::string laughs =
      "<?xml version='1.0'?>\n<!DOCTYPE tagfile [\n<!ENTITY a \"aaaaaaaaaaaaaaaa\">\n";
  // Each entity from b to j refers sixteen times to the one before it, so j stands for 16 to the
  // power of 9, or nearly 69 billion, copies of a.
  for (char c = 'b'; c <= 'j'; c++)
  {
    laughs += std::string("<!ENTITY ") + c + " \"";
    for (int i = 0; i < 16; i++)
      laughs += std::string("&") + (char)(c - 1) + ";";
    laughs += "\">\n";
  }
  laughs += "]>\n<tagfile><compound kind=\"class\"><name>&j;</name></compound></tagfile>\n";
  dir.write("other/laughs.tag", laughs);

  // This header replaces g_appHeader and uses the class, the section and the page that evil.tag
  // declares, so that their names and file names all reach the page of AppWidget.
  RunResult r = runApp(dir, "app", "../other/evil.tag=../../other/html",
                       "/** \\file */\n"
                       "/** Derived from Evil; see \\ref evilsec and \\ref evilpage. */\n"
                       "class AppWidget : public Evil\n"
                       "{\n"
                       "};\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::string page = TempDir::read(dir / "app/html/classAppWidget.html");
  // the titles of the other project's page and section are text, the file name stays in its
  // attribute, in the diagram's map and in the ids of the inherited members alike
  EXPECT_EQ(countOf(page, "&lt;b onmouseover=x&gt;"), 2) << page;
  EXPECT_FALSE(contains(page, "<b onmouseover")) << page;
  EXPECT_FALSE(contains(page, "\" onclick=\"y")) << page;
  EXPECT_EQ(withoutExternalMarks(xhtmlComplaints(dir / "app/html")), "");
  // The walk covers the whole project directory, which includes the captured .stdout and .stderr
  // beside the pages.
  for (const auto &f : std::filesystem::recursive_directory_iterator(dir / "app"))
  {
    if (f.is_regular_file())
    {
      EXPECT_FALSE(contains(TempDir::read(f.path().string()), "TOPSECRET")) << f.path();
    }
  }

  RunResult l = runApp(dir, "amplified", "../other/laughs.tag");
  EXPECT_EQ(l.status, 0) << l.err;
  // The parser has to give up with an error here; expanding the name in full would take far more
  // memory than a test run has.
  EXPECT_TRUE(contains(l.err, "Error: Fatal error at line ")) << l.err;
}
