/*
 * Runs the DocBook id, link, code and text writers on small inputs and compares the result with
 * literal strings. Text goes from a row's callback through written and checkRows to lintSection,
 * so xmllint sees what was really written and not the expected string. The ids are compared
 * directly. The last test works on files: it fills a temporary directory, lets
 * unlinkDanglingDocbookLinks change them in place and reads them back.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "classdef.h"
#include "collections.h"
#include "export/docbookid.h"
#include "export/docbooklinks.h"
#include "export/docbookwriters.h"
#include "groupdef.h"
#include "memberlist.h"
#include "namespacedef.h"
#include "output/xmlexport_fixture.h"
#include "util.h"
#include "foundation/tempdir_fixture.h"

// The writers and sinks of the DocBook export, on members made by hand. Each table gives
// exactly what is written; all outputs of a table stand in one DocBook section checked by one
// xmllint run, whose report (a duplicate or malformed xml:id among it) must be empty.

using namespace docbookexport;
using namespace xmlfixture;

namespace
{
struct Row
{
  const char *what;
  std::function<void(FTextStream &)> write;
  std::string xml;
};

// Returns an empty string when xmllint accepts the fragments. A failed run that printed nothing
// becomes "xmllint failed", so comparing with the empty string notices that too.
std::string lintSection(const std::vector<std::string> &fragments)
{
  TempDir dir;
  // The root binds the xlink and xi prefixes for all fragments; an unbound prefix would be
  // reported as a namespace error. The xml prefix of xml:id is bound by the XML standard itself.
  std::string doc = "<section xmlns=\"http://docbook.org/ns/docbook\" "
                    "xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                    "xmlns:xi=\"http://www.w3.org/2001/XInclude\" version=\"5.0\">\n";
  for (const std::string &f : fragments)
    doc += f + "\n";
  doc += "</section>\n";
  std::string file = dir.file("rows.xml");
  writeFile(file, doc);
  std::string text;
  if (!runTool("xmllint --noout --nonet '" + file + "'", &text) && text.empty())
    text = "xmllint failed";
  return text;
}

void checkRows(const std::vector<Row> &rows)
{
  std::vector<std::string> outputs;
  for (const Row &r : rows)
  {
    std::string out = written(r.write);
    EXPECT_EQ(out, r.xml) << r.what;
    outputs.push_back(out);
  }
  EXPECT_EQ(lintSection(outputs), "");
}

/** Code text written from column \a col, followed by "|" and the column it ends at. */
std::string codeString(const char *s, int col)
{
  // The lambda holds col by reference, so the writer's advance of the column shows in the next
  // statement. A tab from column 3 with tab size 4 gives one blank, and the text after the bar is
  // then 4.
  std::string out = written([&](FTextStream &t) { writeDocbookCodeString(t, s, col); });
  return out + "|" + std::to_string(col);
}

class DocbookWriters : public XmlExportTest
{
};
} // namespace

TEST_F(DocbookWriters, Ids)
{
  // The directory part up to the last slash goes, and an anchor is joined with _1; an empty anchor
  // still gets that joint, a null one does not. A byte a name may not hold becomes _x and two hex
  // digits: @ is 0x40, so @3 gives _x403. A name starting with a digit or a hyphen gets an
  // underscore in front, while @0 needs none because its escape already starts with one.
  const struct
  {
    const char *base;
    const char *anchor;
    const char *id;
  } rows[] = {
      {"d3/d2a/classFoo", nullptr, "classFoo"},
      {"1st_8c", nullptr, "_1st_8c"},
      {"d1/d22/1st_8c", "a1", "_1st_8c_1a1"},
      {"classA", "", "classA_1"},
      {"_x", nullptr, "_x"},
      // what a name may not hold: the at sign of an anonymous namespace, brackets and the
      // bytes of other characters
      {"namespacenlohmann_1_1@3", nullptr, "namespacenlohmann_1_1_x403"},
      {"classP_3_01T[N]_4", "a2", "classP_3_01T_x5BN_x5D_4_1a2"},
      {"index", "sec:one \xC3\xA9", "index_1sec_x3Aone_x20_xC3_xA9"},
      {"@0", nullptr, "_x400"},
      {"-x.y", nullptr, "_-x.y"},
  };
  for (const auto &r : rows)
    EXPECT_EQ(std::string(docbookId(r.base, r.anchor).data()), r.id) << r.base;
}

TEST_F(DocbookWriters, SharedWritersAndSinks)
{
  Config_getInt("TAB_SIZE") = 4;
  ArgumentList al;
  auto *t1 = new Argument;
  t1->type = "class";
  t1->name = "T";
  t1->defval = "std::vector<int>";
  al.append(t1);
  auto *t2 = new Argument;
  t2->type = "int";
  t2->name = "N&M";
  al.append(t2);
  // The capture must be ended by GetCapturedStderr before another one may start. It is expected to
  // be empty, so a writer that warns about one of these inputs fails the test.
  testing::internal::CaptureStderr();
  checkRows({
      {"a link with an empty anchor names the compound alone",
       [](FTextStream &t) { writeDocbookLink(t, nullptr, "classA", QCString(), "A", nullptr); },
       "<link linkend=\"classA\">A</link>"},
      {"link text a&b is escaped; a member link; a directory part is dropped",
       [](FTextStream &t) { writeDocbookLink(t, nullptr, "d3/d2a/classA", "a3f", "a&b", "tip"); },
       "<link linkend=\"classA_1a3f\">a&amp;b</link>"},
      {"a link into another project's tag file is its text alone",
       [](FTextStream &t) { writeDocbookLink(t, "other.tag", "classX", "x1", "x<y", nullptr); },
       "x&lt;y"},
      {"linkified text: escaped words, links for known names, no breaks",
       [](FTextStream &t)
       {
         TextGeneratorDocbookImpl sink(t);
         sink.writeBreak(3);
         linkifyText(sink, nullptr, nullptr, nullptr, "const Bar<T> &", false, true, false, 0);
       },
       "const <link linkend=\"classBar\">Bar</link>&lt;T&gt; &amp;"},
      {"template parameters: a default with markup, an escaped name",
       [&](FTextStream &t) { writeTemplateArgumentList(&al, t, nullptr, nullptr, 4); },
       // DocBook has no element of its own for a template head
       "    <para>template &lt;class T = std::vector&lt;int&gt;, int N&amp;M&gt;</para>\n"},
      {"a null template list writes nothing",
       [](FTextStream &t) { writeTemplateArgumentList(nullptr, t, nullptr, nullptr, 4); }, ""},
      {"a blank documentation text writes nothing",
       [](FTextStream &t) { writeDocbookDocBlock(t, "a.h", 1, nullptr, nullptr, " \n\t\n "); }, ""},
      {"a documentation text goes through the visitor",
       [](FTextStream &t) { writeDocbookDocBlock(t, "a.h", 1, nullptr, nullptr, "A & b."); },
       "\n<para>A &amp; b. </para>\n"},
      {"a line without writeLineNumber has no number; a numbered line linked to a member; a "
       "code link advances the column by its name's length; font classes are emphasis",
       [](FTextStream &t)
       {
         // One generator writes all three lines, so the state it keeps between calls is tested as
         // well. On the second line the link text foo adds three columns, and the tab after it
         // reaches the next stop with one blank; a link that did not count would give four.
         DocbookCodeGenerator g(t);
         g.startCodeLine(true);
         g.codify("if (a<b)");
         g.endCodeLine();
         g.writeLineNumber(nullptr, "d1/d2/main_8c", "a7", 12);
         g.startCodeLine(true);
         g.writeCodeLink(nullptr, "classA", "a1", "foo", nullptr);
         g.codify("\t");
         g.startFontClass("keyword");
         g.codify("int");
         g.endFontClass();
         g.endCodeLine();
         // Without a file the number is written bare. The link to other.tag on this line likewise
         // leaves just ext, and the form feed before the semicolon vanishes.
         g.writeLineNumber(nullptr, nullptr, nullptr, 13);
         g.startCodeLine(true);
         g.startCodeAnchor("l00013");
         g.endCodeAnchor();
         g.writeCodeLink("other.tag", "classX", "x1", "ext", nullptr);
         g.codify("\x0C;");
         g.endCodeLine();
       },
       "if&#32;(a&lt;b)\n"
       "<link linkend=\"main_8c_1a7\">12</link><link linkend=\"classA_1a1\">foo</link>&#32;"
       "<emphasis>int</emphasis>\n"
       "13<anchor id=\"l00013\"></anchor>ext;\n"},
  });
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(DocbookWriters, CodeTextEncoding)
{
  Config_getInt("TAB_SIZE") = 4;
  // An escaped character counts as one column whatever the length of its reference: the first
  // row's 12 characters end at column 12. In the form feed row the literal is split in two, since
  // a b right after the escape would be read as another hex digit.
  const struct
  {
    const char *what;
    const char *text;
    int col;
    std::string xml; // with "|" and the column after it
  } rows[] = {
      {"blanks and the five characters", "if (a<b) '&\"", 0,
       "if&#32;(a&lt;b)&#32;&apos;&amp;&quot;|12"},
      {"a tab at column 3 is one blank", "\t", 3, "&#32;|4"},
      {"two tabs at column 0 are eight blanks", "\t\t", 0,
       "&#32;&#32;&#32;&#32;&#32;&#32;&#32;&#32;|8"},
      {"a form feed is dropped and takes no column",
       "a\x0C"
       "b",
       0, "ab|2"},
      {"a lone 0xFF is one U+FFFD", "\xFFx", 0, "\xEF\xBF\xBDx|2"},
  };
  std::vector<std::string> outputs;
  for (const auto &r : rows)
  {
    std::string out = codeString(r.text, r.col);
    EXPECT_EQ(out, r.xml) << r.what;
    outputs.push_back("<para>" + out.substr(0, out.rfind('|')) + "</para>");
  }
  EXPECT_EQ(lintSection(outputs), "");
}

// A link whose target the book does not hold is its text alone; links to ids of any file of
// the book, a sub-directory's included, stay.
TEST(DocbookLinks, DanglingLinksBecomeTheirText)
{
  TempDir dir;
  std::filesystem::create_directories(dir.path() + "/d1");
  auto put = [&](const std::string &name, const std::string &text)
  {
    std::FILE *f = std::fopen((dir.path() + "/" + name).c_str(), "w");
    std::fputs(text.c_str(), f);
    std::fclose(f);
  };
  auto get = [&](const std::string &name)
  {
    std::ifstream in(dir.path() + "/" + name);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  // The two files link to each other's ids, so whichever is handled first names an id that stands
  // in the other; the ids of all files have to be known before a link is judged. The link to gone
  // wraps an emphasis element, which must survive when the link tags around it go.
  put("a.xml", "<section xml:id=\"a\"><para><link linkend=\"b_1x\">x</link> and "
               "<link linkend=\"gone\">the <emphasis>lost</emphasis> one</link>.</para></section>\n");
  put("d1/b.xml", "<section xml:id=\"b\"><anchor xml:id=\"b_1x\"/><link linkend=\"a\">A</link>"
                  "<link linkend=\"gone2\">B</link></section>\n");
  // A file with another extension keeps its text, dangling link and all.
  put("c.txt", "<link linkend=\"gone\">not ours</link>");
  unlinkDanglingDocbookLinks(dir.path().c_str());
  EXPECT_EQ(get("a.xml"), "<section xml:id=\"a\"><para><link linkend=\"b_1x\">x</link> and the "
                          "<emphasis>lost</emphasis> one.</para></section>\n");
  EXPECT_EQ(get("d1/b.xml"),
            "<section xml:id=\"b\"><anchor xml:id=\"b_1x\"/><link linkend=\"a\">A</link>B</section>\n");
  EXPECT_EQ(get("c.txt"), "<link linkend=\"gone\">not ours</link>");
}
