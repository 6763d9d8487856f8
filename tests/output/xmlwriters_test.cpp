/*
 * Runs each writer of the XML export into a string and compares that string with the exact XML
 * expected, so a changed blank or a reordered attribute fails a test. Most tests hand a table of
 * lambdas to checkRows, which compares row by row and then lints the collected outputs together.
 * Tests on links, references and template lists also depend on model objects, some made in the
 * test and some, such as the class Bar, already there. The source file test sets up the global
 * parser manager for itself and clears it again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classdef.h"
#include "filedef.h"
#include "output/xmlexport_fixture.h"
#include "parserintf.h"
#include "quorvex.h"
#include "scanner.h"
#include "util.h"

// The shared writers of the XML export: links, linkified text, the code sink and its text
// encoding, documentation blocks, call references, type cleaning, template parameter lists and
// the section kinds. Each table gives exactly what is written; all outputs of a table are
// checked well-formed by one xmllint run.

using namespace xmlexport;
using namespace xmlfixture;

namespace
{
// One case of a table. The call is kept as a lambda so that checkRows decides when it runs and
// which stream it gets.
struct Row
{
  const char *what;
  std::function<void(FTextStream &)> write;
  std::string xml;
};

// EXPECT_EQ does not end the function, so a wrong row still leaves the later rows compared and its
// own output linted with the rest.
void checkRows(const std::vector<Row> &rows)
{
  std::vector<std::string> outputs;
  for (const Row &r : rows)
  {
    std::string out = written(r.write);
    EXPECT_EQ(out, r.xml) << r.what;
    outputs.push_back(out);
  }
  // lintComplaints gets the outputs as they were written, not the expected texts, and an empty
  // answer means no complaint about any of them.
  EXPECT_EQ(lintComplaints(outputs), "");
}

/** Code text written from column \a col, followed by "|" and the column it ends at. */
std::string codeString(const char *s, int col)
{
  // The writer moves col forward through the by-reference capture. The call needs a statement of
  // its own: joined with to_string(col) in one expression, the order of the two would be open and
  // the start column could be printed.
  std::string out = written([&](FTextStream &t) { writeXMLCodeString(t, s, col); });
  return out + "|" + std::to_string(col);
}

class XmlWriters : public XmlExportTest
{
};
} // namespace

TEST_F(XmlWriters, LinksAndLinkifiedText)
{
  // A null anchor and an empty one are different cases. Null gives the compound id alone;
  // otherwise the refid is the id, "_1" and the anchor, so "classA" with "a1" becomes "classA_1a1"
  // and with "" becomes "classA_1".
  checkRows({
      {"a null anchor refers to the compound",
       [](FTextStream &t) { writeXMLLink(t, nullptr, "classA", nullptr, "A", nullptr); },
       "<ref refid=\"classA\" kindref=\"compound\">A</ref>"},
      {"an empty anchor refers to a member",
       [](FTextStream &t) { writeXMLLink(t, nullptr, "classA", "", "A", nullptr); },
       "<ref refid=\"classA_1\" kindref=\"member\">A</ref>"},
      {"external name, tooltip and text are escaped, in that order",
       [](FTextStream &t) { writeXMLLink(t, "a&b.tag", "classA", "a1", "x<y", "say \"hi\" & go"); },
       "<ref refid=\"classA_1a1\" kindref=\"member\" external=\"a&amp;b.tag\" "
       "tooltip=\"say &quot;hi&quot; &amp; go\">x&lt;y</ref>"},
      {"linkified text: escaped words, a ref without tooltip for a known class, no breaks",
       [](FTextStream &t)
       {
         // The break comes first, so anything it wrote would stand before "const" in the output.
         // Bar is not made in this test; the link appears only because the model already knows
         // that class.
         TextGeneratorXMLImpl sink(t);
         sink.writeBreak(3);
         linkifyText(sink, nullptr, nullptr, nullptr, "const Bar<T> &", false, true, false, 0);
       },
       "const <ref refid=\"classBar\" kindref=\"compound\">Bar</ref>&lt;T&gt; &amp;"},
  });
}

TEST_F(XmlWriters, CodeTextEncoding)
{
  // Tab stops are four columns apart and a tab writes one sp element per column up to the next
  // stop: from 6 it writes 8 - 6 = 2, from 8 a whole 4. In the row that starts at 1, two blanks
  // lead to 3, the tab adds one to 4, a blank leads to 5, the tab adds three to 8 and x ends at 9.
  const struct
  {
    const char *what;
    const char *text;
    int col;
    // Columns count characters written, not bytes read: a two-byte character is one, a dropped
    // control character none, and each byte of a cut sequence one, since each becomes its own
    // U+FFFD. A line feed counts as one too and does not set the column back to 0.
    std::string xml; // with "|" and the column after it
  } rows[] = {
      {"a tab at column 6 fills to 8", "\t", 6, "<sp/><sp/>|8"},
      {"a tab at column 8 fills to 12", "\t", 8, "<sp/><sp/><sp/><sp/>|12"},
      {"a two-byte character takes one column, so the tab still aligns", "\xC3\xA9\tx", 0,
       "\xC3\xA9<sp/><sp/><sp/>x|5"},
      {"blanks and the five characters", "a <&>'\"", 0, "a<sp/>&lt;&amp;&gt;&apos;&quot;|7"},
      {"a form feed is dropped and takes no column",
       "a\x0C"
       "b",
       0, "ab|2"},
      {"a lone 0xFF and a cut sequence are each one U+FFFD", "\xFFx\xE2\x82", 0,
       "\xEF\xBF\xBDx\xEF\xBF\xBD\xEF\xBF\xBD|4"},
      {"a line feed is copied", "a\nb", 0, "a\nb|3"},
      {"in a run of blanks and tabs each tab fills from where the blanks before it end",
       "  \t \tx", 1, "<sp/><sp/><sp/><sp/><sp/><sp/><sp/>x|9"},
      {"two tabs in a row: the second fills a whole stop", "\t\t", 3,
       "<sp/><sp/><sp/><sp/><sp/>|8"},
      {"DEL is dropped and takes no column",
       "a\x7F"
       "b",
       0, "ab|2"},
      {"after a character of two bytes, a blank, a U+FFFD and a tab the columns still add up",
       "x\xC3\xA9 \xFF\t<", 2, "x\xC3\xA9<sp/>\xEF\xBF\xBD<sp/><sp/>&lt;|9"},
  };
  std::vector<std::string> outputs;
  for (const auto &r : rows)
  {
    std::string out = codeString(r.text, r.col);
    EXPECT_EQ(out, r.xml) << r.what;
    // Cuts off the column again, as only the XML is to be linted. The last bar is the one
    // codeString added, even if the text had one of its own.
    outputs.push_back(out.substr(0, out.rfind('|')));
  }
  EXPECT_EQ(lintComplaints(outputs), "");
}

TEST_F(XmlWriters, CodeLines)
{
  // The calls follow a fixed order: writeLineNumber supplies the values, startCodeLine writes them
  // as attributes, endCodeLine closes highlight and line. The normal highlight is not opened by
  // startCodeLine but by the first text, link or anchor that needs it.
  checkRows({
      {"a line number without compound id gives lineno only; the text opens a normal highlight",
       [](FTextStream &t)
       {
         XMLCodeGenerator g(t);
         g.writeLineNumber(nullptr, nullptr, nullptr, 7);
         g.startCodeLine(true);
         g.codify("int x;");
         g.endCodeLine();
       },
       "<codeline lineno=\"7\"><highlight class=\"normal\">int<sp/>x;</highlight></codeline>\n"},
      {"a line that starts with a font class has no empty normal highlight; the reference "
       "of one line does not carry over to the next",
       [](FTextStream &t)
       {
         XMLCodeGenerator g(t);
         g.writeLineNumber(nullptr, "classA", "a1", 3);
         g.startCodeLine(true);
         // Nothing has been written on the line yet, so no normal highlight is open that would
         // have to be closed here. The text after endFontClass opens one.
         g.startFontClass("keyword");
         g.codify("int");
         g.endFontClass();
         g.codify(" x");
         g.endCodeLine();
         // The null ids matter: the line before had a refid, and this one must come out with
         // lineno alone.
         g.writeLineNumber(nullptr, nullptr, nullptr, 4);
         g.startCodeLine(true);
         g.startFontClass("comment");
         g.codify("//");
         g.endFontClass();
         g.endCodeLine();
       },
       "<codeline lineno=\"3\" refid=\"classA_1a1\" refkind=\"member\"><highlight "
       "class=\"keyword\">int</highlight><highlight class=\"normal\"><sp/>x</highlight>"
       "</codeline>\n"
       "<codeline lineno=\"4\"><highlight class=\"comment\">//</highlight></codeline>\n"},
      {"a compound reference from a tag file; a link and an anchor inside the normal "
       "highlight; the link's text advances the column for a following tab",
       [](FTextStream &t)
       {
         XMLCodeGenerator g(t);
         g.writeLineNumber("a&b.tag", "classA", nullptr, 5);
         g.startCodeLine(true);
         g.startCodeAnchor("l00005");
         g.endCodeAnchor();
         // The link text B moves the column from 0 to 1, so the tab that follows writes three sp
         // elements to reach column 4. If links did not count, it would write four.
         g.writeCodeLink("a&b.tag", "classB", "b1", "B", "say \"hi\"");
         g.codify("\t;");
         g.endCodeLine();
       },
       "<codeline lineno=\"5\" refid=\"classA\" refkind=\"compound\" external=\"a&amp;b.tag\">"
       "<highlight class=\"normal\"><anchor id=\"l00005\"></anchor><ref refid=\"classB_1b1\" "
       "kindref=\"member\" external=\"a&amp;b.tag\" tooltip=\"say &quot;hi&quot;\">B</ref>"
       "<sp/><sp/><sp/>;</highlight></codeline>\n"},
      {"without a line number no attributes; text outside a line has no highlight; finish "
       "closes the open line",
       [](FTextStream &t)
       {
         XMLCodeGenerator g(t);
         // No line is open yet, so the text goes out bare, without codeline or highlight around
         // it.
         g.codify("x");
         g.writeLineNumber(nullptr, nullptr, nullptr, -1);
         g.startCodeLine(false);
         g.codify("y");
         g.finish();
         // The second call finds no open line and must add nothing, or the closing tags would
         // appear twice.
         g.finish();
       },
       "x<codeline><highlight class=\"normal\">y</highlight></codeline>\n"},
  });
}

TEST_F(XmlWriters, CodeBlockOfASourceFileIsHighlightedWholeAndWellFormed)
{
  TempDir dir;
  // (a byte that is not UTF-8 would have the file read as Latin-1: the text here is UTF-8)
  writeFile(dir.file("a.c"), "int x;\x0C\n/* \xC3\xA9\t\xC3\xBF */ char *s = \"a&b\";\n");
  // The parser manager is a global that the code block writer needs to get the file highlighted,
  // so it is set up with a scanner for "c" before the writer runs.
  Quorvex::parserManager = std::make_unique<ParserManager>();
  Quorvex::parserManager->registerParser("c", std::make_unique<CLanguageScanner>(), true);
  FileDef fd((dir.path() + "/").c_str(), "a.c");
  std::string out = written([&](FTextStream &t) { writeXMLCodeBlock(t, &fd); });
  // Cleared only after the writer has returned, and before the checks, so that the next test does
  // not start with this scanner registered.
  Quorvex::parserManager.reset();
  // the form feed is gone; the tab after the two-byte character fills from column 4
  EXPECT_EQ(out, "<codeline lineno=\"1\"><highlight class=\"keywordtype\">int</highlight>"
                 "<highlight class=\"normal\"><sp/>x;</highlight></codeline>\n"
                 "<codeline lineno=\"2\"><highlight class=\"comment\">/*<sp/>\xC3\xA9<sp/><sp/>"
                 "<sp/><sp/>\xC3\xBF<sp/>*/</highlight><highlight class=\"normal\"><sp/>"
                 "</highlight><highlight class=\"keywordtype\">char</highlight>"
                 "<highlight class=\"normal\"><sp/>"
                 "*s<sp/>=<sp/></highlight><highlight class=\"stringliteral\">&quot;a&amp;b&quot;"
                 "</highlight><highlight class=\"normal\">;</highlight></codeline>\n");
  // The fragment has no single root element, so it is put into a programlisting inside a compound
  // document first. One document goes in and one verdict comes back.
  EXPECT_EQ(validate({compoundDocument("    <programlisting>\n" + out + "    </programlisting>\n",
                                       "file")}),
            std::vector<std::string>{"valid"});
}

TEST_F(XmlWriters, DocumentationBlocks)
{
  // The capture spans all rows, so a warning from parsing either text makes the comparison with ""
  // at the end fail.
  testing::internal::CaptureStderr();
  checkRows({
      {"blanks and line ends write nothing",
       [](FTextStream &t) { writeXMLDocBlock(t, "a.h", 1, nullptr, nullptr, " \n\t\n  "); }, ""},
      {"a text is parsed and written as description markup, without an enclosing element",
       [](FTextStream &t)
       { writeXMLDocBlock(t, "a.h", 1, nullptr, nullptr, "A <b>bold</b> & \"quoted\" word."); },
       "<para>A <bold>bold</bold> &amp; &quot;quoted&quot; word. </para>"},
  });
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(XmlWriters, MemberReferences)
{
  // The class a is passed to the writer as the scope being written, which is why g of A appears as
  // plain g and h of B as B::h.
  ClassDef *a = w.cls("A");
  ClassDef *b = w.cls("B");
  MemberDef *g = w.member(a, "g", "()");
  MemberDef *h = w.member(b, "h", "()");
  MemberDef *f = w.member(nullptr, "f", "()");
  FileDef *body = w.file();
  g->setBodySegment(3, 9);
  g->setBodyDef(body);
  // An end of -1 marks a body whose last line is not known; the start line is still written.
  h->setBodySegment(12, -1);
  h->setBodyDef(body);
  f->setBodySegment(20, 22); // no body file: no location attributes
  auto ref = [&](MemberDef *rmd, const char *tag)
  { return written([&](FTextStream &t) { writeMemberReference(t, a, rmd, tag); }); };
  // Builds the expected refid from the member itself, in the same form that links use, because the
  // anchor is not a value this test chooses.
  auto id = [](MemberDef *md)
  { return std::string((md->getOutputFileBase() + "_1" + md->anchor()).data()); };
  checkRows({
      {"a member of the class being written keeps its plain name",
       [&](FTextStream &t) { t << ref(g, "references").c_str(); },
       "        <references refid=\"" + id(g) +
           "\" compoundref=\"f_8h\" startline=\"3\" endline=\"9\">g</references>\n"},
      {"a member of another class is qualified; a body without end has no endline",
       [&](FTextStream &t) { t << ref(h, "referencedby").c_str(); },
       "        <referencedby refid=\"" + id(h) +
           "\" compoundref=\"f_8h\" startline=\"12\">B::h</referencedby>\n"},
      {"a global function stays plain", [&](FTextStream &t) { t << ref(f, "references").c_str(); },
       "        <references refid=\"" + id(f) + "\">f</references>\n"},
  });
}

TEST_F(XmlWriters, StripQualifiers)
{
  // Only whole words at the start are removed, one after another, which can leave nothing at all.
  // const is not among them, and a qualifier behind the type stays, with its blank.
  const struct
  {
    const char *type;
    const char *stripped;
  } rows[] = {
      {"static virtual int", "int"},
      {"volatile static virtual", ""},
      {"virtual", ""},
      {"const int", "const int"},
      {"staticint", "staticint"},
      {"int static ", "int static "},
  };
  for (const auto &r : rows)
  {
    QCString s = r.type;
    stripQualifiers(s);
    // An emptied QCString may have no data behind it, and a std::string must not be built from a
    // null pointer.
    EXPECT_EQ(std::string(s.isEmpty() ? "" : s.data()), r.stripped) << r.type;
  }
}

TEST_F(XmlWriters, TemplateParameterLists)
{
  XMember *plain = member("classA", "a1", "void", "f", "()");
  ClassDef *empty = w.cls("E");
  // The temporary list is gone at the end of this statement, so the row for E works only if its
  // contents were taken over and not just the pointer. Having an empty list is not the same as
  // having none: E gets an empty element, N gets nothing.
  empty->setTemplateArguments(std::make_unique<ArgumentList>().get());
  ClassDef *none = w.cls("N");
  ArgumentList al;
  auto *t1 = new Argument;
  t1->type = "class";
  t1->name = "T";
  t1->defval = "Bar<int>";
  al.append(t1);
  auto *t2 = new Argument;
  // This one is left without name and default, so its param element holds the type alone. The
  // indent of 8 given below applies to the outer element; param stands at 10 and its children at
  // 12.
  t2->type = "int";
  al.append(t2);
  checkRows({
      {"a member without template arguments writes nothing",
       [&](FTextStream &t) { writeMemberTemplateLists(plain, t); }, ""},
      {"a class without template arguments writes nothing",
       [&](FTextStream &t) { writeTemplateList(none, t); }, ""},
      {"a class template with an empty list writes an empty element at four blanks",
       [&](FTextStream &t) { writeTemplateList(empty, t); },
       "    <templateparamlist>\n    </templateparamlist>\n"},
      {"parameters: type, name twice, linkified default; an unnamed one has no names",
       [&](FTextStream &t) { writeTemplateArgumentList(&al, t, nullptr, nullptr, 8); },
       "        <templateparamlist>\n"
       "          <param>\n"
       "            <type>class</type>\n"
       "            <declname>T</declname>\n"
       "            <defname>T</defname>\n"
       "            <defval><ref refid=\"classBar\" kindref=\"compound\">Bar</ref>&lt;int&gt;"
       "</defval>\n"
       "          </param>\n"
       "          <param>\n"
       "            <type>int</type>\n"
       "          </param>\n"
       "        </templateparamlist>\n"},
  });
}

TEST_F(XmlWriters, SectionKinds)
{
  // Types without a section of their own are found as null, which both sides turn into "(null)" so
  // that they can be compared and printed as strings.
  const struct
  {
    MemberListType type;
    const char *kind;
  } rows[] = {
      {MemberListType_pubMethods, "public-func"},
      {MemberListType_interfaces, "interfaces"},
      {MemberListType_services, "services"},
      {MemberListType_pacStaticAttribs, "package-static-attrib"},
      {MemberListType_decVarMembers, "var"},
      {MemberListType_decSignalMembers, nullptr},
      {MemberListType_memberGroup, nullptr},
      {MemberListType_docFuncMembers, nullptr},
  };
  for (const auto &r : rows)
  {
    const char *kind = g_xmlSectionMapper.find(r.type);
    EXPECT_EQ(std::string(kind ? kind : "(null)"), std::string(r.kind ? r.kind : "(null)"))
        << (int)r.type;
  }
}
