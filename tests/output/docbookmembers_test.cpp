#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classdef.h"
#include "collections.h"
#include "export/docbookwriters.h"
#include "filedef.h"
#include "groupdef.h"
#include "memberlist.h"
#include "namespacedef.h"
#include "output/xmlexport_fixture.h"
#include "pagedef.h"

// The member entries, member sections and lists of nested compounds of the DocBook export, on
// members made by hand. Each table gives exactly what is written; all outputs of a table stand
// in one DocBook section checked by one xmllint run, whose report (a duplicate or malformed
// xml:id among it) must be empty.

using namespace docbookexport;
using namespace xmlfixture;

namespace
{
const char g_sectionOpen[] = "<section xmlns=\"http://docbook.org/ns/docbook\" "
                             "xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                             "xmlns:xi=\"http://www.w3.org/2001/XInclude\" version=\"5.0\">\n";

struct Row
{
  const char *what;
  std::function<void(FTextStream &)> write;
  std::string xml;
};

void checkRows(const std::vector<Row> &rows)
{
  std::string doc = g_sectionOpen;
  for (const Row &r : rows)
  {
    std::string out = written(r.write);
    EXPECT_EQ(out, r.xml) << r.what;
    doc += out + "\n";
  }
  doc += "</section>\n";
  TempDir dir;
  writeFile(dir.file("rows.xml"), doc);
  std::string report;
  EXPECT_TRUE(runTool("xmllint --noout --nonet '" + dir.file("rows.xml") + "'", &report));
  EXPECT_EQ(report, "");
}

const char g_open[] = "            <para>\n"
                      "                <itemizedlist>\n"
                      "                    <listitem>\n";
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
  QCString getOutputFileBase() const override { return base; }
  QCString anchor() const override { return anc; }
  QCString base;
  QCString anc;
};

struct BaseGroup : GroupDef
{
  BaseGroup(const char *name, const char *base) : GroupDef("g.h", 1, name, name), base(base) {}
  QCString getOutputFileBase() const override { return base; }
  QCString base;
};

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
    XmlExportTest::SetUp();
    cls = w.cls("A");
  }
  ClassDef *cls = nullptr;
};
} // namespace

TEST_F(DocbookMembers, EntriesByKind)
{
  XMember *hidden = member("classA", "h1", "int", "h", "", MemberType_Variable);
  hidden->setHidden(true);
  hidden->setDocumentation("Docs.", "a.h", 1);
  XMember *signal = member("classA", "s1", "void", "sig", "()", MemberType_Signal);
  signal->setDocumentation("Docs.", "a.h", 1);

  XMember *shortDef = member("a_8h", "d1", "", "MAX", "", MemberType_Define);
  shortDef->setInitializer(std::string(1999, 'x').c_str());
  XMember *longDef = member("a_8h", "d2", "", "BIG", "", MemberType_Define);
  longDef->setInitializer(std::string(2000, 'x').c_str());
  longDef->setBriefDescription("Big.", "a.h", 1);
  DMember documentedDef("src/x<y&.h", "a_8h", "d3", "ON", MemberType_Define);
  documentedDef.setDefinition("#define ON");
  documentedDef.setDocumentation("Switch.", "a.h", 1);

  XMember *e = member("a_8h", "e1", "", "E", "", MemberType_Enumeration);
  XMember *a = member("a_8h", "e2", "", "A", "", MemberType_EnumValue);
  a->setInitializer("1");
  XMember *b = member("a_8h", "e3", "", "B", "", MemberType_EnumValue);
  e->insertEnumField(a);
  e->insertEnumField(b);
  XMember *noValues = member("a_8h", "e4", "", "F", "", MemberType_Enumeration);
  noValues->setDocumentation("Colours.", "a.h", 1);

  XMember *f = member("a_8h", "f1", "int", "f", "()");
  XMember *g = member("a_8h", "f2", "Bar<int>", "g", "(char c, Bar) const");
  auto al = std::make_unique<ArgumentList>();
  for (auto [type, name] : {std::pair{"char", "c"}, std::pair{"Bar", ""}})
  {
    auto arg = std::make_unique<Argument>();
    arg->type = type;
    arg->name = name;
    al->append(std::move(arg));
  }
  g->setDeclArgumentList(std::move(al));
  g->setDefinition("Bar<int> g");
  g->setBriefDescription("Short & sweet.", "a.h", 1);

  XMember *td = member("classA", "", "Bar", "T", "", MemberType_Typedef);
  td->setDefinition("typedef Bar T");
  td->setDocumentation("Docs.", "a.h", 1);

  FileDef *fd = w.file();
  checkRows({
      {"a hidden member writes nothing in summary mode",
       [&](FTextStream &t) { generateDocbookForMember(hidden, t, cls, false); }, ""},
      {"nor in detailed mode",
       [&](FTextStream &t) { generateDocbookForMember(hidden, t, cls, true); }, ""},
      {"an enum value passed directly writes nothing",
       [&](FTextStream &t)
       {
         generateDocbookForMember(a, t, fd, false);
         generateDocbookForMember(a, t, fd, true);
       },
       ""},
      {"a signal in summary mode: the frame only, no paragraph end",
       [&](FTextStream &t) { generateDocbookForMember(signal, t, cls, false); }, entry("")},
      {"a signal in detailed mode: nothing",
       [&](FTextStream &t) { generateDocbookForMember(signal, t, cls, true); }, ""},
      {"a define with a 1999-character initializer writes it",
       [&](FTextStream &t) { generateDocbookForMember(shortDef, t, fd, false); },
       entry("                            <para>#define <link linkend=\"a_8h_1d1\">MAX</link> " +
             std::string(1999, 'x') + "</para>\n")},
      {"one of 2000 characters does not; its brief description follows",
       [&](FTextStream &t) { generateDocbookForMember(longDef, t, fd, false); },
       entry("                            <para>#define <link linkend=\"a_8h_1d2\">BIG</link>"
             "<para><emphasis>Big.</emphasis></para>\n</para>\n")},
      {"a define without documentation has no detailed entry",
       [&](FTextStream &t) { generateDocbookForMember(shortDef, t, fd, true); }, ""},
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
       "               <formalpara>\n"
       "                    <title>Enumerator:</title>\n"
       "                    <variablelist>\n"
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
       "                </formalpara>\n"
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
      {"a function without arguments",
       [&](FTextStream &t) { generateDocbookForMember(f, t, fd, false); },
       entry("                        <para>int <link linkend=\"a_8h_1f1\">f</link> (\n"
             ")</para>\n")},
      {"a function with a named and an unnamed argument, types linkified",
       [&](FTextStream &t) { generateDocbookForMember(g, t, fd, false); },
       entry("                        <para><link linkend=\"classBar\">Bar</link>&lt; int "
             "&gt; <link linkend=\"a_8h_1f2\">g</link> (\n"
             "char c, <link linkend=\"classBar\">Bar</link> )</para>\n")},
      {"its detailed entry: definition and arguments escaped, the brief in an emphasis",
       [&](FTextStream &t) { generateDocbookForMember(g, t, fd, true); },
       "            <section xml:id=\"a_8h_1f2\">\n"
       "                <title>Bar&lt;int&gt; g (char c, Bar) const</title> <emphasis>Short "
       "&amp; sweet.</emphasis>\n"
       "                \n"
       "            </section>\n"},
      {"a typedef without anchor: links name its compound",
       [&](FTextStream &t) { generateDocbookForMember(td, t, cls, false); },
       entry("                            <para>typedef <link linkend=\"classBar\">Bar</link>  "
             "<link linkend=\"classA\">T</link></para>\n")},
      {"and its detailed entry has no xml:id",
       [&](FTextStream &t) { generateDocbookForMember(td, t, cls, true); },
       "            <section>\n"
       "                <title>typedef Bar T</title> <emphasis></emphasis>\n"
       "                \n<para>Docs. </para>\n\n"
       "            </section>\n"},
  });
}
