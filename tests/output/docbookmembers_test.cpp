/*
 * The tests build members, compounds and lists by hand, run one DocBook writer into a string and
 * compare that string with the exact text expected. Most tests hand a table of rows to checkRows,
 * which compares each row and then validates the collected output as one document. The row lambdas
 * capture the test's locals by reference, so those objects must live until checkRows returns.
 * Every member gets a fixed file base and anchor, which makes the ids and links predictable. The
 * last two tests call the include writers directly, and the final one also has xmllint resolve the
 * includes from real files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "classdef.h"
#include "collections.h"
#include "export/docbookwriters.h"
#include "filedef.h"
#include "filename.h"
#include "groupdef.h"
#include "memberlist.h"
#include "namespacedef.h"
#include "output/xmlexport_fixture.h"
#include "pagedef.h"

// The member entries, member sections and lists of nested compounds of the DocBook export, on
// members made by hand. Each table gives exactly what is written; all outputs of a table stand
// in one DocBook section, each in a section of its own, which must keep to the DocBook 5.0
// schema (a duplicate or malformed xml:id among them included).

using namespace docbookexport;
using namespace xmlfixture;

namespace
{
// Only the start tag of the root element; whoever uses it appends the matching end tag. Both the
// rows document and the small files of the XInclude test begin with it.
const char g_sectionOpen[] = "<section xmlns=\"http://docbook.org/ns/docbook\" "
                             "xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                             "xmlns:xi=\"http://www.w3.org/2001/XInclude\" version=\"5.0\">\n";

// One line of a table: a label shown on failure, the writer to run and the exact text it must
// produce. An empty text states that the writer must write nothing at all.
struct Row
{
  const char *what;
  // Run once, inside checkRows and not where the row is made, so whatever it captures must still
  // exist by then.
  std::function<void(FTextStream &)> write;
  std::string xml;
};

// Compares each row and then checks the sum of all outputs against the schema. Because all rows
// share one document, two rows that write the same xml:id fail the check even if each is right
// alone; a new row needs anchors of its own. The comparisons use EXPECT, so one wrong row stops
// neither the others nor the schema check.
void checkRows(const std::vector<Row> &rows)
{
  // The title comes first so that the outer section is complete before the row sections are added.
  std::string doc = std::string(g_sectionOpen) + "<title>Rows</title>\n";
  for (const Row &r : rows)
  {
    // What the writer really produced goes into the document, not the expected text, so the schema
    // judges the writer even when the comparison fails.
    std::string out = written(r.write);
    EXPECT_EQ(out, r.xml) << r.what;
    // A row without output gets no wrapper, as a section holding only a title would itself break
    // the schema and hide what the row is about.
    if (!out.empty()) doc += "<section><title>Row</title>\n" + out + "</section>\n";
  }
  doc += "</section>\n";
  TempDir dir;
  writeFile(dir.file("rows.xml"), doc);
  // The check returns the complaints as text, so an empty string means valid. On failure the whole
  // document is printed, since the complaints refer to places in it.
  EXPECT_EQ(docbookSchemaComplaints(dir.file("rows.xml")), "") << doc;
}

// The fixed frame around one declaration: each member written in summary mode has its own para,
// list and list item. Together with g_close it keeps the rows down to the lines that differ.
const char g_open[] = "            <para>\n"
                      "                <itemizedlist>\n"
                      "                    <listitem>\n";
// Also used without g_open, in the class list, where the expected text spells out the opening
// lines itself.
const char g_close[] = "                    </listitem>\n"
                       "                </itemizedlist>\n"
                       "            </para>\n";

/** A declaration entry holding \a line. */
std::string entry(const std::string &line)
{
  return g_open + line + g_close;
}

/** A member defined in the file \a defFile. */
struct DMember : MemberDef
{
  DMember(const char *defFile, const char *base, const char *anc, const char *name, MemberType mt)
      : MemberDef(defFile, 7, 1, "", name, "", nullptr, Public, Normal, false, Member, mt, nullptr,
                  nullptr),
        base(base), anc(anc)
  {
  }
  // Returns the base given by the test instead of a computed one. With base "a_8h" and anchor "d3"
  // the writer builds the id "a_8h_1d3".
  QCString getOutputFileBase() const override { return base; }
  QCString anchor() const override { return anc; }
  QCString base;
  QCString anc;
};

// A group whose output base is set by the test and may hold directories, such as
// "d1/d2/group__sub", so include paths can be checked without depending on how names are turned
// into file names.
struct BaseGroup : GroupDef
{
  // The name serves as the title too, which is why "sub & co" turns up, escaped, as the link text
  // in the list of subgroups.
  BaseGroup(const char *name, const char *base) : GroupDef("g.h", 1, name, name), base(base) {}
  QCString getOutputFileBase() const override { return base; }
  QCString base;
};

// The page counterpart of BaseGroup: the output base is whatever the test passes, directories
// included.
struct BasePage : PageDef
{
  BasePage(const char *name, const char *base) : PageDef("p.md", 1, name, "", name), base(base) {}
  QCString getOutputFileBase() const override { return base; }
  QCString base;
};

class DocbookMembers : public XmlExportTest
{
protected:
  void SetUp() override
  {
    // The base fixture runs its own set-up first; only then is class A taken from w.
    XmlExportTest::SetUp();
    cls = w.cls("A");
  }
  // Class A, the scope passed for class members; its own output base is "classA". The tests only
  // borrow the pointer and must not delete it.
  ClassDef *cls = nullptr;
};
} // namespace

// Covers generateDocbookForMember one member at a time. Its last argument chooses the form: false
// writes the summary entry for a list, true the detailed section that summary links point to.
TEST_F(DocbookMembers, EntriesByKind)
{
  XMember *hidden = member("classA", "h1", "int", "h", "", MemberType_Variable);
  hidden->setHidden(true);
  // The documentation is there on purpose: without it, an empty output could be put down to the
  // member being undocumented rather than hidden.
  hidden->setDocumentation("Docs.", "a.h", 1);
  XMember *signal = member("classA", "s1", "void", "sig", "()", MemberType_Signal);
  // Documented for the same reason as the hidden member, so that only its kind can explain the
  // empty output.
  signal->setDocumentation("Docs.", "a.h", 1);

  // Has no definition, brief or documentation. Its detailed entry therefore shows an empty title
  // but is still written, because the summary entry links to its id.
  XMember *shortDef = member("a_8h", "d1", "", "MAX", "", MemberType_Define);
  // 1999 and 2000 characters stand on either side of the limit: the first is the longest
  // initializer still written, the second the shortest one left out. Moving the limit means
  // changing both members and their rows.
  shortDef->setInitializer(std::string(1999, 'x').c_str());
  XMember *longDef = member("a_8h", "d2", "", "BIG", "", MemberType_Define);
  longDef->setInitializer(std::string(2000, 'x').c_str());
  longDef->setBriefDescription("Big.", "a.h", 1);
  // The path tests two things at once: the directory "src/" is dropped from the notes, and the
  // rest is escaped, giving "x&lt;y&amp;.h".
  DMember documentedDef("src/x<y&.h", "a_8h", "d3", "ON", MemberType_Define);
  documentedDef.setDefinition("#define ON");
  documentedDef.setDocumentation("Switch.", "a.h", 1);

  XMember *e = member("a_8h", "e1", "", "E", "", MemberType_Enumeration);
  XMember *a = member("a_8h", "e2", "", "A", "", MemberType_EnumValue);
  // A has an initializer and B has none, so both forms of an enumerator show up: the summary reads
  // "A=1, B" and the listing "A=1, " and then "B, ".
  a->setInitializer("1");
  XMember *b = member("a_8h", "e3", "", "B", "", MemberType_EnumValue);
  // The order of insertion is the order in which the values are expected in the summary, the
  // enumerator list and the listing.
  e->insertEnumField(a);
  e->insertEnumField(b);
  XMember *noValues = member("a_8h", "e4", "", "F", "", MemberType_Enumeration);
  noValues->setDocumentation("Colours.", "a.h", 1);
  // Differs from F only in having no documentation. With neither values nor text its section would
  // be empty after the title, which is where the empty paragraph is needed.
  XMember *bare = member("a_8h", "e5", "", "G", "", MemberType_Enumeration);

  // No definition is set, so the detailed title consists of the separating space and the arguments
  // only: " ()".
  XMember *f = member("a_8h", "f1", "int", "f", "()");
  // The argument string and the argument list set below feed different outputs: the title repeats
  // the string, "const" included, while the summary is put together from the list and so shows no
  // "const".
  XMember *g = member("a_8h", "f2", "Bar<int>", "g", "(char c, Bar) const");
  auto al = std::make_unique<ArgumentList>();
  // The second argument has a type but no name, so the summary must write the linked type alone,
  // with no name after it.
  for (auto [type, name] : {std::pair{"char", "c"}, std::pair{"Bar", ""}})
  {
    auto arg = std::make_unique<Argument>();
    arg->type = type;
    arg->name = name;
    al->append(std::move(arg));
  }
  // The list is moved into the member, so al is empty from here on.
  g->setDeclArgumentList(std::move(al));
  g->setDefinition("Bar<int> g");
  g->setBriefDescription("Short & sweet.", "a.h", 1);

  // a UNO method as the scanner keeps it, and a Java one whose clause runs over two lines
  XMember *r = member("a_8h", "f3", "void", "r", "()", MemberType_Function, 10, " raises (Bar, E)");
  // The definition holds neither arguments nor exceptions; the title joins the three parts into
  // "void r () raises (Bar, E)".
  r->setDefinition("void r");
  // The line break and the indent inside the clause must shrink to one blank in the title, giving
  // "void j () throws Bar, E".
  XMember *j = member("a_8h", "f4", "void", "j", "()", MemberType_Function, 10,
                      " throws Bar,\n      E");
  j->setDefinition("void j");

  // The anchor is empty, so links to it carry just "classA" without the "_1" part, and the
  // detailed section goes without an xml:id.
  XMember *td = member("classA", "", "Bar", "T", "", MemberType_Typedef);
  td->setDefinition("typedef Bar T");
  td->setDocumentation("Docs.", "a.h", 1);

  // a UNO service's exported interface and included service, as the scanner keeps them
  XMember *xi = member("classA", "i1", "interface", "::m::XA", "", MemberType_Interface);
  // The leading blank must not reach the title, which is expected as "interface ::m::XA".
  xi->setDefinition(" interface ::m::XA");
  xi->setBriefDescription("Exports it.", "a.idl", 1);
  XMember *xs = member("classA", "i2", "service", "::m::S0", "", MemberType_Service);
  // The two blanks in the middle must become one in the title. The service also has no brief, so
  // its detailed entry falls back on an empty paragraph.
  xs->setDefinition(" service  ::m::S0");

  FileDef *fd = w.file();
  // No member has its detailed entry written by more than one row, as a second one would repeat
  // its xml:id in the shared document. Summary rows hold only linkend references and are free of
  // that limit.
  checkRows({
      {"an exported interface and an included service in summary mode: kind word and name",
       [&](FTextStream &t)
       {
         generateDocbookForMember(xi, t, cls, false);
         generateDocbookForMember(xs, t, cls, false);
       },
       entry("                        <para>interface <link linkend=\"classA_1i1\">::m::XA</link>"
             "</para>\n"
             "                        <para><emphasis>Exports it.</emphasis></para>\n") +
           entry("                        <para>service <link linkend=\"classA_1i2\">::m::S0</link>"
                 "</para>\n")},
      {"and their detailed entries, titled by their definitions",
       [&](FTextStream &t)
       {
         generateDocbookForMember(xi, t, cls, true);
         generateDocbookForMember(xs, t, cls, true);
       },
       "            <section xml:id=\"classA_1i1\">\n"
       "                <title>interface ::m::XA</title>\n"
       "                <para><emphasis>Exports it.</emphasis></para>\n"
       "            </section>\n"
       "            <section xml:id=\"classA_1i2\">\n"
       "                <title>service ::m::S0</title>\n"
       "                <para/>\n"
       "            </section>\n"},
      {"a hidden member writes nothing in summary mode",
       [&](FTextStream &t) { generateDocbookForMember(hidden, t, cls, false); }, ""},
      {"nor in detailed mode",
       [&](FTextStream &t) { generateDocbookForMember(hidden, t, cls, true); }, ""},
      {"an enum value passed directly writes nothing",
       [&](FTextStream &t)
       {
         // Enumerators are written only through their enumeration, whose own rows show A and B.
         // Passed directly, neither mode may produce anything.
         generateDocbookForMember(a, t, fd, false);
         generateDocbookForMember(a, t, fd, true);
       },
       ""},
      {"a signal in summary mode: nothing, as a list item holds a block",
       [&](FTextStream &t) { generateDocbookForMember(signal, t, cls, false); }, ""},
      {"a signal in detailed mode: nothing",
       [&](FTextStream &t) { generateDocbookForMember(signal, t, cls, true); }, ""},
      {"a define with a 1999-character initializer writes it",
       [&](FTextStream &t) { generateDocbookForMember(shortDef, t, fd, false); },
       entry("                            <para>#define <link linkend=\"a_8h_1d1\">MAX</link> " +
             std::string(1999, 'x') + "</para>\n")},
      {"one of 2000 characters does not; its brief description follows",
       [&](FTextStream &t) { generateDocbookForMember(longDef, t, fd, false); },
       entry("                            <para>#define <link linkend=\"a_8h_1d2\">BIG</link>"
             "</para>\n                        <para><emphasis>Big.</emphasis></para>\n")},
      {"a define without documentation has its detailed entry too, as its summary links there",
       [&](FTextStream &t) { generateDocbookForMember(shortDef, t, fd, true); },
       "            <section xml:id=\"a_8h_1d1\">\n"
       "                <title></title>                \n"
       "                <para>Definition at line 10 of file a.h</para>\n"
       "                <para>The Documentation for this define was generated from the "
       "following file: </para>\n"
       "                <para><itemizedlist><listitem><para>a.h</para></listitem>"
       "</itemizedlist></para>\n"
       "            </section>\n"},
      {"a documented define: the definition notes, its file name escaped",
       [&](FTextStream &t) { generateDocbookForMember(&documentedDef, t, fd, true); },
       "            <section xml:id=\"a_8h_1d3\">\n"
       "                <title>#define ON</title>                \n<para>Switch. </para>\n\n"
       "                <para>Definition at line 7 of file x&lt;y&amp;.h</para>\n"
       "                <para>The Documentation for this define was generated from the "
       "following file: </para>\n"
       "                <para><itemizedlist><listitem><para>x&lt;y&amp;.h</para></listitem>"
       "</itemizedlist></para>\n"
       "            </section>\n"},
      {"enum E { A = 1, B } in summary mode",
       [&](FTextStream &t) { generateDocbookForMember(e, t, fd, false); },
       entry("                            <para>enum <link linkend=\"a_8h_1e1\">E</link>{"
             "<link linkend=\"a_8h_1e2\">A</link>=1, <link linkend=\"a_8h_1e3\">B</link>}"
             "</para>\n")},
      {"and in detailed mode: the enumerators and a listing of four lines",
       [&](FTextStream &t) { generateDocbookForMember(e, t, fd, true); },
       "            <section xml:id=\"a_8h_1e1\">\n"
       "               <title>enum E </title>\n"
       "               \n"
       "                    <variablelist>\n"
       "                    <title>Enumerator:</title>\n"
       "                        <varlistentry xml:id=\"a_8h_1e2\">\n"
       "                            <term>A</term>\n"
       "                            <listitem>\n"
       "                                <para></para>\n"
       "                            </listitem>\n"
       "                        </varlistentry>\n"
       "                        <varlistentry xml:id=\"a_8h_1e3\">\n"
       "                            <term>B</term>\n"
       "                            <listitem>\n"
       "                                <para></para>\n"
       "                            </listitem>\n"
       "                        </varlistentry>\n"
       "                     </variablelist>\n"
       "                <para>Definition at line 10 of file a.h\n"
       "                    <programlisting>\n"
       "{\n"
       "A=1, \n"
       "B, \n"
       "}E;\n"
       "                    </programlisting>\n"
       "                </para>\n"
       "            </section>\n"},
      {"an enumeration without values: title and documentation, closed",
       [&](FTextStream &t) { generateDocbookForMember(noValues, t, fd, true); },
       "            <section xml:id=\"a_8h_1e4\">\n"
       "               <title>enum F </title>\n"
       "               \n<para>Colours. </para>\n\n"
       "            </section>\n"},
      {"an undocumented enumeration without values: an empty paragraph, as a section needs a "
       "block",
       [&](FTextStream &t) { generateDocbookForMember(bare, t, fd, true); },
       "            <section xml:id=\"a_8h_1e5\">\n"
       "               <title>enum G </title>\n"
       "               \n"
       "                <para/>\n"
       "            </section>\n"},
      {"a function without arguments",
       [&](FTextStream &t) { generateDocbookForMember(f, t, fd, false); },
       entry("                        <para>int <link linkend=\"a_8h_1f1\">f</link> (\n"
             ")</para>\n")},
      {"an undocumented function: its entry holds an empty paragraph, as a section needs a block",
       [&](FTextStream &t) { generateDocbookForMember(f, t, fd, true); },
       "            <section xml:id=\"a_8h_1f1\">\n"
       "                <title> ()</title>\n"
       "                <para/>\n"
       "            </section>\n"},
      {"a function with a named and an unnamed argument, types linkified",
       [&](FTextStream &t) { generateDocbookForMember(g, t, fd, false); },
       entry("                        <para><link linkend=\"classBar\">Bar</link>&lt; int "
             "&gt; <link linkend=\"a_8h_1f2\">g</link> (\n"
             "char c, <link linkend=\"classBar\">Bar</link> )</para>\n")},
      {"its detailed entry: definition and arguments escaped, the brief in an emphasis",
       [&](FTextStream &t) { generateDocbookForMember(g, t, fd, true); },
       "            <section xml:id=\"a_8h_1f2\">\n"
       "                <title>Bar&lt;int&gt; g (char c, Bar) const</title>\n"
       "                <para><emphasis>Short &amp; sweet.</emphasis></para>\n"
       "            </section>\n"},
      {"a function's exception list follows its arguments, types linkified",
       [&](FTextStream &t) { generateDocbookForMember(r, t, fd, false); },
       entry("                        <para>void <link linkend=\"a_8h_1f3\">r</link> (\n"
             ") raises (<link linkend=\"classBar\">Bar</link>, E)</para>\n")},
      {"and its title, on one line however the source spreads it",
       [&](FTextStream &t)
       {
         // r has its clause on one line and j on two; both titles must come out in the same shape.
         generateDocbookForMember(r, t, fd, true);
         generateDocbookForMember(j, t, fd, true);
       },
       "            <section xml:id=\"a_8h_1f3\">\n"
       "                <title>void r () raises (Bar, E)</title>\n"
       "                <para/>\n"
       "            </section>\n"
       "            <section xml:id=\"a_8h_1f4\">\n"
       "                <title>void j () throws Bar, E</title>\n"
       "                <para/>\n"
       "            </section>\n"},
      {"a typedef without anchor: links name its compound",
       [&](FTextStream &t) { generateDocbookForMember(td, t, cls, false); },
       entry("                            <para>typedef <link linkend=\"classBar\">Bar</link>  "
             "<link linkend=\"classA\">T</link></para>\n")},
      {"and its detailed entry has no xml:id",
       [&](FTextStream &t) { generateDocbookForMember(td, t, cls, true); },
       "            <section>\n"
       "                <title>typedef Bar T</title>\n"
       "                \n<para>Docs. </para>\n\n"
       "            </section>\n"},
  });
}

// A brief description is rendered as every other format renders it (links, code, emphasis, the
// markup of Javadoc and of C# comments), on one line, in the member list, in the title line of
// an entry and for an enumerator; one that makes more than a paragraph, or whose paragraph holds
// a block (a list, a table, a rule, a heading), keeps its blocks.
TEST_F(DocbookMembers, BriefDescriptionsAreRenderedOnOneLine)
{
  // One brief description and the text it must turn into; the same brief is then tried in three
  // places.
  struct Case
  {
    const char *what;
    const char *brief;
    // Searched for as a part of the output, not compared as a whole. The cases with blocks give
    // only the beginning, up to the point where the block opens.
    std::string inList; // what the member list shows after the declaration
  };
  // The cases fall into two groups: those starting with "<para><emphasis>" stay within one
  // paragraph, while the list, the rule and the table start with a plain "<para>" because their
  // blocks may not stand in an emphasis.
  const Case cases[] = {
      {"Javadoc links and code", "Uses {@link Bar} and {@code null}.",
       "<para><emphasis>Uses <link linkend=\"classBar\">Bar</link> and "
       "<computeroutput>null</computeroutput>.</emphasis></para>"},
      {"C# summary and see", "<summary>Maps <see cref=\"Bar\"/> at once.</summary>",
       "<para><emphasis>Maps <link linkend=\"classBar\">Bar</link> at once.</emphasis></para>"},
      {"emphasis and code on two lines", "One <b>bold</b> and\n<em>slanted</em> \\c word.",
       "<para><emphasis>One <emphasis role=\"bold\">bold</emphasis> and "
       "<emphasis>slanted</emphasis> <computeroutput>word</computeroutput>.</emphasis></para>"},
      {"a list: its blocks", "Kinds: <ul><li>one</li><li>two</li></ul>",
       "<para>Kinds: <itemizedlist>"},
      // a paragraph holding a block stays out of the emphasis, where DocBook allows no block
      {"a rule and a heading: their blocks", "Banner <hr> <h3>ASCII functions</h3>",
       "<para>Banner <informaltable frame='bottom'>"},
      {"a table: its blocks", "Sizes <table><tr><td>one</td><td>two</td></tr></table>",
       "<para>Sizes <table frame=\"all\">"},
      {"escaped", "Short & sweet.", "<para><emphasis>Short &amp; sweet.</emphasis></para>"},
  };
  std::vector<Row> rows;
  int n = 0;
  for (const Case &c : cases)
  {
    QCString anc;
    // The counter gives each case its own anchors, for example "b0d", "b0", "b0e" and "b0v" for
    // the first. Without it the cases would share ids and the joint schema check at the end would
    // fail.
    anc.sprintf("b%d", n++);
    XMember *d = member("a_8h", (anc + "d").data(), "", "M", "", MemberType_Define);
    // The same brief goes to a define, a function and an enumerator, which cover the member list,
    // the detailed entry and the enumerator list in turn.
    d->setBriefDescription(c.brief, "a.h", 2);
    XMember *f = member("a_8h", anc.data(), "int", "f", "()");
    f->setBriefDescription(c.brief, "a.h", 3);
    XMember *e = member("a_8h", (anc + "e").data(), "", "E", "", MemberType_Enumeration);
    XMember *v = member("a_8h", (anc + "v").data(), "", "V", "", MemberType_EnumValue);
    v->setBriefDescription(c.brief, "a.h", 4);
    e->insertEnumField(v);
    FileDef *fd = w.file();
    std::string list = written([&](FTextStream &t) { generateDocbookForMember(d, t, fd, false); });
    // This local hides the helper function entry() for the rest of the loop body.
    std::string entry = written([&](FTextStream &t) { generateDocbookForMember(f, t, fd, true); });
    std::string values = written([&](FTextStream &t) { generateDocbookForMember(e, t, fd, true); });
    EXPECT_NE(list.find(c.inList), std::string::npos) << c.what << "\n" << list;
    EXPECT_NE(entry.find(c.inList), std::string::npos) << c.what << "\n" << entry;
    // the enumerator's paragraph holds the text itself, without the emphasis
    std::string plain = c.inList;
    const std::string open = "<para><emphasis>", close = "</emphasis></para>";
    // Turns the expected text into its form for enumerators: "<para><emphasis>Short &amp;
    // sweet.</emphasis></para>" becomes "<para>Short &amp; sweet.</para>". The length test keeps
    // the unsigned subtraction below from wrapping around. Block cases do not start with the
    // emphasis and are searched for unchanged.
    if (plain.compare(0, open.size(), open) == 0 && plain.size() > open.size() + close.size())
      plain = "<para>" + plain.substr(open.size(), plain.size() - open.size() - close.size()) +
              "</para>";
    EXPECT_NE(values.find(plain), std::string::npos) << c.what << "\n" << values;
    for (const std::string &out : {list, entry, values})
    {
      // A leftover "{@" means a Javadoc tag was copied as text, and "&lt;" that markup was escaped
      // instead of rendered. A new case with a literal "<" in its brief would therefore trip the
      // second check although it is rendered correctly.
      EXPECT_EQ(out.find("{@"), std::string::npos) << out;
      EXPECT_EQ(out.find("&lt;"), std::string::npos) << out;
    }
    // Captured by value, because the strings end with this pass of the loop while the rows run
    // after it. These rows replay finished text, so their comparison holds anyway; they are there
    // for the schema check.
    rows.push_back({c.what, [=](FTextStream &t) { t << list; }, list});
    rows.push_back({c.what, [=](FTextStream &t) { t << entry; }, entry});
    rows.push_back({c.what, [=](FTextStream &t) { t << values; }, values});
  }
  checkRows(rows); // each valid DocBook
}

// Covers generateDocbookSection, where the scope passed in matters as much as the list: a file
// drops members of namespaces, a class drops the details of grouped members, and the group writes
// them.
TEST_F(DocbookMembers, SectionsAndGroupedMembers)
{
  NamespaceDef *ns = w.ns("N");
  FileDef *fd = w.file();
  XMember *inNs = member("namespaceN", "n1", "int", "nf", "()");
  // Being tied to a namespace is what makes the file's section pass this member over.
  inNs->setNamespace(ns);
  XMember *inFile = member("f_8h", "n2", "int", "ff", "()");
  // The list type selects the heading: this one gives "Functions" in summary mode and "Function
  // Documentation" in detailed mode.
  MemberList mixed(MemberListType_decFuncMembers);
  mixed.append(inNs);
  mixed.append(inFile);
  // Holds just the member that a file leaves out. The heading must then be missing too, so the
  // writer has to know whether anything remains before it opens the section.
  MemberList nsOnly(MemberListType_decFuncMembers);
  nsOnly.append(inNs);

  // Left without any documentation, to show that a class variable gets its detailed entry all the
  // same.
  XMember *attr = member("classA", "p1", "int", "x", "", MemberType_Variable);
  attr->setMemberClass(cls);
  MemberList attribs(MemberListType_pubAttribs);
  attribs.append(attr);

  XMember *inGroup = member("classA", "m1", "int", "m", "()");
  // A list of this type takes its heading and description from the last two arguments of the call
  // instead of from a fixed text.
  MemberList memberGroup(MemberListType_memberGroup);
  memberGroup.append(inGroup);

  XGroup group;
  // a grouped member's file base is its group's
  XMember *grouped = member("group__grp", "g1", "int", "gf", "()");
  grouped->setMemberClass(cls);
  // The member now belongs to both class A and the group. Its details may appear in one place
  // only, and its id "group__grp_1g1" carries the group's base.
  grouped->setGroupDef(&group, Grouping::GROUPING_INGROUP, "g.h", 1, true);
  grouped->setDefinition("int A::gf");
  grouped->setDocumentation("Docs.", "a.h", 1);
  MemberList classMethods(MemberListType_pubMethods);
  classMethods.append(grouped);
  // Holds the same member as classMethods, so the two last rows differ only in the scope and the
  // list type they pass.
  MemberList groupFuncs(MemberListType_decFuncMembers);
  groupFuncs.append(grouped);

  checkRows({
      {"a null list writes nothing",
       [&](FTextStream &t) { generateDocbookSection(fd, t, nullptr, false); }, ""},
      {"in a file's list, members of a namespace are left out",
       [&](FTextStream &t) { generateDocbookSection(fd, t, &mixed, false); },
       "        <section>\n"
       "            <title>Functions</title>\n" +
           entry("                        <para>int <link linkend=\"f_8h_1n2\">ff</link> (\n"
                 ")</para>\n") +
           "        </section>\n"},
      {"a file's list of namespace members only writes not even its heading",
       [&](FTextStream &t) { generateDocbookSection(fd, t, &nsOnly, false); }, ""},
      {"an undocumented class variable in detailed mode: its entry, as types and texts link there",
       [&](FTextStream &t) { generateDocbookSection(cls, t, &attribs, true); },
       "        <section>\n"
       "            <title>Member Documentation</title>\n"
       "            <section xml:id=\"classA_1p1\">\n"
       "                <title></title>                \n"
       "                <para>Definition at line 10 of file a.h</para>\n"
       "                <para>The Documentation for this struct was generated from the "
       "following file: </para>\n"
       "                <para><itemizedlist><listitem><para>a.h</para></listitem>"
       "</itemizedlist></para>\n"
       "            </section>\n"
       "        </section>\n"},
      {"a member group's header is escaped; its documentation is the description",
       [&](FTextStream &t)
       { generateDocbookSection(cls, t, &memberGroup, false, "A<B>", "Group & docs."); },
       "        <section>\n"
       "            <title>A&lt;B&gt;</title>\n"
       "\n<para>Group &amp; docs. </para>\n" +
           entry("                        <para>int <link linkend=\"classA_1m1\">m</link> (\n"
                 ")</para>\n") +
           "        </section>\n"},
      {"a grouped class member has no detailed entry in its class",
       [&](FTextStream &t) { generateDocbookSection(cls, t, &classMethods, true); }, ""},
      {"but in its group's file, on the group's id",
       [&](FTextStream &t) { generateDocbookSection(&group, t, &groupFuncs, true); },
       "        <section>\n"
       "            <title>Function Documentation</title>\n"
       "            <section xml:id=\"group__grp_1g1\">\n"
       "                <title>int A::gf ()</title>\n"
       "                \n<para>Docs. </para>\n\n"
       "            </section>\n"
       "        </section>\n"},
  });
}

// Covers the lists of classes, namespaces, files and subgroups that a compound contains, with
// exact text for each, and the case of a missing list.
TEST_F(DocbookMembers, NestedCompoundLists)
{
  ClassSDict classes;
  classes.append("A", cls);
  // The "@" in the name marks the class as anonymous. It is put both in a list beside class A and
  // in one of its own, since the second case must also suppress the section and its title.
  ClassDef *anonymous = w.cls("A::@0");
  ClassSDict anonymousOnly;
  anonymousOnly.append("A::@0", anonymous);
  classes.append("A::@0", anonymous);
  NamespaceSDict namespaces;
  namespaces.append("N", w.ns("N"));
  FileList files;
  FileDef *fd = w.file();
  files.append(fd);
  BaseGroup sub("sub & co", "group__sub");
  GroupList groups;
  // The list holds the address of a local group, so the group has to outlive it.
  groups.append(&sub);
  checkRows({
      {"classes: an anonymous one is skipped",
       [&](FTextStream &t) { writeInnerClasses(&classes, t); },
       "        <section>\n"
       "            <title> Classes </title>\n"
       "            <para>\n"
       "                <itemizedlist>\n"
       "                    <listitem>\n"
       "                        <para>struct <link linkend=\"classA\">A</link></para>\n" +
           std::string(g_close) + "        </section>\n"},
      {"a list of an anonymous class only: nothing, as a section holds more than its title",
       [&](FTextStream &t) { writeInnerClasses(&anonymousOnly, t); }, ""},
      {"namespaces and files",
       [&](FTextStream &t)
       {
         // Two writers share one stream here, so the row also shows that the first closes its
         // section before the second opens one.
         writeInnerNamespaces(&namespaces, t);
         writeInnerFiles(&files, t);
       },
       "        <section>\n"
       "            <title> Namespaces </title>\n" +
           entry("                        <para>struct <link linkend=\"namespaceN\">N</link>"
                 "</para>\n") +
           "        </section>\n"
           "        <section>\n"
           "            <title> Files </title>\n" +
           entry("                        <para>file <link linkend=\"f_8h\">f.h</link></para>\n") +
           "        </section>\n"},
      {"subgroups: the title before the list, the title escaped",
       [&](FTextStream &t) { writeInnerGroups(&groups, t); },
       "    <section>\n"
       "        <title>Modules</title>\n"
       "    <para>\n"
       "        <itemizedlist>\n"
       "            <listitem><para><link linkend=\"group__sub\">sub &amp; co</link></para>"
       "</listitem>\n"
       "        </itemizedlist>\n"
       "    </para>\n"
       "    </section>\n"},
      {"null lists write nothing",
       [&](FTextStream &t)
       {
         // Each writer must accept a null list and write nothing, not even an empty section.
         writeInnerClasses(nullptr, t);
         writeInnerGroups(nullptr, t);
         writeInnerPages(nullptr, t, "group__a");
       },
       ""},
  });
}

// An include is written only under the first parent of a group. Written under both, the subgroup
// would stand twice in the document once the includes are resolved.
TEST_F(DocbookMembers, AGroupInTwoGroupsIsIncludedByTheFirstOnly)
{
  BaseGroup first("first", "group__first"), second("second", "group__second");
  BaseGroup sub("sub", "group__sub"), own("own", "group__own");
  // The order of these two calls decides the outcome: the first makes "first" the parent that
  // includes the subgroup. Swapped, the reference would move to group__second.
  sub.makePartOfGroup(&first);
  sub.makePartOfGroup(&second);
  own.makePartOfGroup(&second);
  GroupList groups;
  groups.append(&sub);
  groups.append(&own);
  const std::string subRef =
      "<xi:include href=\"group__sub.xml\" xmlns:xi=\"http://www.w3.org/2001/XInclude\"/>\n";
  const std::string ownRef =
      "<xi:include href=\"group__own.xml\" xmlns:xi=\"http://www.w3.org/2001/XInclude\"/>\n";
  // The same list goes into both calls and only the parent differs. For "first" just sub is
  // written; for "second" sub is passed over and own remains.
  EXPECT_EQ(
      written([&](FTextStream &t) { writeInnerGroupFiles(&groups, t, "group__first", &first); }),
      subRef);
  EXPECT_EQ(
      written([&](FTextStream &t) { writeInnerGroupFiles(&groups, t, "group__second", &second); }),
      ownRef);
}

TEST_F(DocbookMembers, XIncludesResolveFromAGroupFileInASubDirectory)
{
  // Changes a global setting for the rest of the test; it is turned off again further down.
  Config_getBool("CREATE_SUBDIRS") = true;
  BaseGroup sub("sub", "d1/d2/group__sub");
  GroupList groups;
  groups.append(&sub);
  PageSDict pages(17);
  // The page is allocated here and handed to the dictionary, which deletes it because of the
  // setAutoDelete call that follows. The group above is a local and must not be deleted that way.
  pages.append("pg", new BasePage("pg", "d5/d6/pg"));
  pages.setAutoDelete(true);
  std::string refs = written(
      [&](FTextStream &t)
      {
        // No parent group is passed, so nothing is filtered by parent. The last argument is the
        // base of the file that will hold the includes, and the paths are worked out from its
        // directory.
        writeInnerGroupFiles(&groups, t, "d3/d4/group__top");
        writeInnerPages(&pages, t, "d3/d4/group__top");
      });
  // From "d3/d4/" it takes two steps up to reach the output root, hence "../../" before
  // "d1/d2/group__sub.xml".
  EXPECT_EQ(refs, "<xi:include href=\"../../d1/d2/group__sub.xml\" "
                  "xmlns:xi=\"http://www.w3.org/2001/XInclude\"/>\n"
                  "<xi:include href=\"../../d5/d6/pg.xml\" "
                  "xmlns:xi=\"http://www.w3.org/2001/XInclude\"/>\n");
  TempDir dir;
  // Writes a small DocBook file below the temporary directory and creates its folders first:
  // "d3/d4/group__top.xml" needs "d3/d4". The name has to contain a slash, or the whole name would
  // be made a directory.
  auto file = [&](const std::string &name, const std::string &body)
  {
    std::filesystem::create_directories(dir.file(name.substr(0, name.rfind('/'))));
    writeFile(dir.file(name), g_sectionOpen + body + "</section>\n");
  };
  // The generated references go into the file unchanged, so xmllint resolves exactly what the
  // writers produced.
  file("d3/d4/group__top.xml", "<title>Top</title>\n" + refs);
  file("d1/d2/group__sub.xml", "<title>Sub</title>\n");
  file("d5/d6/pg.xml", "<title>Page</title>\n");
  std::string expanded;
  // Expands the includes relative to the including file, with network access ruled out. This needs
  // xmllint on the machine that runs the test.
  EXPECT_TRUE(
      runTool("xmllint --xinclude --nonet '" + dir.file("d3/d4/group__top.xml") + "'", &expanded));
  // The titles of the group and the page occur only in the included files, so finding them proves
  // that both paths led to the right place.
  EXPECT_NE(expanded.find("<title>Sub</title>"), std::string::npos) << expanded;
  EXPECT_NE(expanded.find("<title>Page</title>"), std::string::npos) << expanded;
  EXPECT_EQ(expanded.find("error"), std::string::npos) << expanded;

  // The group keeps its base with directories, but with the option off the path is written without
  // "../../", as seen from the output root. This also leaves the setting off at the end of the
  // test.
  Config_getBool("CREATE_SUBDIRS") = false;
  EXPECT_EQ(written([&](FTextStream &t) { writeInnerGroupFiles(&groups, t, "group__top"); }),
            "<xi:include href=\"d1/d2/group__sub.xml\" "
            "xmlns:xi=\"http://www.w3.org/2001/XInclude\"/>\n");
}
