/*
 * Builds members, enumerations, groups and compounds by hand, runs the XML export's writers on
 * them and compares the written text with literals character by character. Each test first sets up
 * its objects, then gives checkRows a table whose lambdas call a writer; the lambdas capture those
 * objects by reference and run before the test returns. The fixture adds a class A, which most
 * rows pass as the compound being written, and its base supplies Bar as the target of links. Ids
 * in the expected text follow from the file base and anchor of a member, so "classA" and "a1" give
 * classA_1a1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classdef.h"
#include "collections.h"
#include "dirdef.h"
#include "entry.h"
#include "filedef.h"
#include "filename.h"
#include "memberlist.h"
#include "membername.h"
#include "namespacedef.h"
#include "output/xmlexport_fixture.h"
#include "pagedef.h"

// The member and section elements of the XML export, the list of all members of a class and the
// lists of nested compounds, on members made by hand. Each row gives exactly what goes to the
// index stream and to the compound stream; all outputs of a table are checked well-formed by one
// xmllint run.

using namespace xmlexport;
using namespace xmlfixture;

namespace
{
// The text one writer call put into each of its two streams. They are kept apart so that a line
// sent to the wrong stream shows up as a mismatch.
struct Streams
{
  std::string index;
  std::string compound;
};

// One case of a table. The text in what is printed when a comparison fails, write makes the call
// under test, and index and xml hold the expected output. An empty expected string is a real
// check: the writer must leave that stream untouched.
struct Row
{
  const char *what;
  std::function<void(FTextStream &ti, FTextStream &t)> write;
  std::string index;
  std::string xml;
};

// Gives a writer two streams at once by nesting one capture inside the other. The writer runs
// once, in the innermost lambda, while both streams are open.
Streams writtenBoth(const std::function<void(FTextStream &, FTextStream &)> &write)
{
  std::string index;
  // The inner capture ends first and hands its text out through the reference to index; the outer
  // capture then returns the compound text. This is why index has to be declared before this
  // statement.
  std::string compound =
      written([&](FTextStream &t) { index = written([&](FTextStream &ti) { write(ti, t); }); });
  return {index, compound};
}

// Runs each row's writer once and compares both streams. The checks are EXPECT and not ASSERT, so
// a mismatch in one row still lets the later rows and the final well-formedness check run.
void checkRows(const std::vector<Row> &rows)
{
  std::vector<std::string> outputs;
  for (const Row &r : rows)
  {
    Streams s = writtenBoth(r.write);
    EXPECT_EQ(s.index, r.index) << r.what;
    EXPECT_EQ(s.compound, r.xml) << r.what;
    // What was really written is collected, not what was expected, so the lint result tells about
    // the writers even when a comparison above has failed. A row that writes nothing adds an empty
    // fragment, which is still well-formed inside its "row" element.
    outputs.push_back(s.index);
    outputs.push_back(s.compound);
  }
  // This proves well-formedness alone. The fragments are pieces from the middle of a document, so
  // they are not held against the compound schema here.
  EXPECT_EQ(lintComplaints(outputs), "");
}

/** The elements every member writes after its parameters when it has no documentation. */
const char *const noDocs = "        <briefdescription>\n        </briefdescription>\n"
                           "        <detaileddescription>\n        </detaileddescription>\n"
                           "        <inbodydescription>\n        </inbodydescription>\n";

// The location element of a member without body information. File a.h and column 1 are what
// XMember passes to its base class; the line is 10 unless the test gives member() another one.
std::string location(int line)
{
  return "        <location file=\"a.h\" line=\"" + std::to_string(line) + "\" column=\"1\"/>\n";
}

// Makes an argument list from pairs of type and name, in the order given, leaving the other fields
// of each argument at their defaults. Empty braces give a list without arguments, which is not the
// same as a member without a list. The caller owns the result and moves it into the member.
std::unique_ptr<ArgumentList>
argList(std::initializer_list<std::pair<const char *, const char *>> a)
{
  auto al = std::make_unique<ArgumentList>();
  for (const auto &[type, name] : a)
  {
    auto arg = std::make_unique<Argument>();
    arg->type = type;
    arg->name = name;
    al->append(std::move(arg));
  }
  return al;
}

// Adds to the base fixture the class A and a place for members that are not XMember. Fields of a
// derived class are destroyed before those of its base, so the members in m_owned go before the
// model in w that refers to them.
class XmlMembers : public XmlExportTest
{
protected:
  void SetUp() override
  {
    // The base has to run first: it resets the configuration, sets the tab size and the language
    // and adds Bar. A then joins the same model, so both names can be found when a text is
    // linkified.
    XmlExportTest::SetUp();
    cls = w.cls("A");
  }
  // Set anew for each test, since GoogleTest makes a fresh fixture object every time; it is not
  // deleted here.
  ClassDef *cls = nullptr;
  // Owns the plain MemberDef objects the last test creates with new. The XMember objects made
  // through member() are owned by m_members in the base fixture.
  std::vector<std::unique_ptr<MemberDef>> m_owned;
};
} // namespace

// Shows which attributes of memberdef depend on the kind of member. Some are written as yes or no
// whenever the kind has them, others appear only when set: explicit="no" is written for f, but
// final is absent there and appears only for g, which has the flag.
TEST_F(XmlMembers, AttributesByKind)
{
  // The word virtual is dropped from the type element but stays in the definition. It does not
  // decide the virt attribute either, which reads non-virtual because XMember passes Normal to its
  // base class.
  XMember *func = member("classA", "a1", "virtual int", "f", "(int a) const");
  // The definition's list holds no argument and is there to carry the const flag. The param
  // element with int and a can therefore only stem from the argument string given to the member.
  func->setArgumentList(argList({}));
  func->argumentList()->constSpecifier = true;
  func->setDefinition("virtual int A::f");
  XMember *noArgs = member("classA", "a2", "void", "g", "", MemberType_Signal);
  // Seven flags at once, so that the row also fixes the order of the attributes, which is not the
  // order used here: explicit and inline come before final.
  noArgs->setMemberSpecifiers(Entry::Final | Entry::Sealed | Entry::New | Entry::Optional |
                              Entry::Required | Entry::Inline | Entry::Explicit);
  // The static in the type text is removed from the type element and does not make the attribute
  // static="yes", since XMember reports the member as not static.
  XMember *var = member("classA", "a3", "static int", "v", "", MemberType_Variable);
  var->setMemberSpecifiers(Entry::Mutable | Entry::Constrained | Entry::Attribute);
  // The same template type comes out in two ways: the type element links Bar and spaces the
  // brackets, as in "< int >", while the definition is only escaped and keeps "Bar<int>" unspaced.
  XMember *td = member("classA", "a4", "Bar<int>", "T", "", MemberType_Typedef);
  td->setDefinition("typedef Bar<int> A::T");
  XMember *prop = member("classA", "a5", "id", "p", "", MemberType_Property);
  // Copy and Strong are both set although there is a single accessor attribute, so the row shows
  // that copy takes precedence. Gettable and Settable are left unset and must still be written as
  // no.
  prop->setMemberSpecifiers(Entry::Readable | Entry::Writable | Entry::Copy | Entry::Strong);
  // The accessor names contain <, > and & to show that read and write are escaped: "set&p" must
  // come out as set&amp;p.
  prop->setReadAccessor("get<p>");
  prop->setWriteAccessor("set&p");
  XMember *event = member("classA", "a6", "Handler", "e", "", MemberType_Event);
  // One of three event flags is enough, because remove and raise have to be written as no beside
  // add="yes".
  event->setMemberSpecifiers(Entry::Addable);
  XMember *hidden = member("classA", "a7", "int", "h", "", MemberType_Variable);
  // Hiding must silence both streams together; an index line alone would refer to a member that
  // the compound does not contain.
  hidden->setHidden(true);
  checkRows({
      {"a function: kind, id, prot, static, const, explicit, inline, virt; linkified type "
       "without virtual",
       [&](FTextStream &ti, FTextStream &t) { generateXMLForMember(func, ti, t, cls); },
       "    <member refid=\"classA_1a1\" kind=\"function\"><name>f</name></member>\n",
       "      <memberdef kind=\"function\" id=\"classA_1a1\" prot=\"public\" static=\"no\" "
       "const=\"yes\" explicit=\"no\" inline=\"no\" virt=\"non-virtual\">\n"
       "        <type>int</type>\n"
       "        <definition>virtual int A::f</definition>\n"
       "        <argsstring>(int a) const</argsstring>\n"
       "        <name>f</name>\n"
       "        <param>\n"
       "          <type>int</type>\n"
       "          <declname>a</declname>\n"
       "        </param>\n" +
           std::string(noDocs) + location(10) + "      </memberdef>\n"},
      {"a function-like member without argument list: const no; the yes-only flags",
       [&](FTextStream &ti, FTextStream &t) { generateXMLForMember(noArgs, ti, t, cls); },
       "    <member refid=\"classA_1a2\" kind=\"signal\"><name>g</name></member>\n",
       "      <memberdef kind=\"signal\" id=\"classA_1a2\" prot=\"public\" static=\"no\" "
       "const=\"no\" explicit=\"yes\" inline=\"yes\" final=\"yes\" sealed=\"yes\" new=\"yes\" "
       "optional=\"yes\" required=\"yes\" virt=\"non-virtual\">\n"
       "        <type>void</type>\n"
       "        <definition></definition>\n"
       "        <argsstring></argsstring>\n"
       "        <name>g</name>\n" +
           std::string(noDocs) + location(10) + "      </memberdef>\n"},
      {"a variable: mutable and the UNO flags, no virt",
       [&](FTextStream &ti, FTextStream &t) { generateXMLForMember(var, ti, t, cls); },
       "    <member refid=\"classA_1a3\" kind=\"variable\"><name>v</name></member>\n",
       "      <memberdef kind=\"variable\" id=\"classA_1a3\" prot=\"public\" static=\"no\" "
       "mutable=\"yes\" attribute=\"yes\" constrained=\"yes\">\n"
       "        <type>int</type>\n"
       "        <definition></definition>\n"
       "        <argsstring></argsstring>\n"
       "        <name>v</name>\n" +
           std::string(noDocs) + location(10) + "      </memberdef>\n"},
      {"a typedef: kind, id, prot and static only; the type linkified, the definition escaped",
       [&](FTextStream &ti, FTextStream &t) { generateXMLForMember(td, ti, t, cls); },
       "    <member refid=\"classA_1a4\" kind=\"typedef\"><name>T</name></member>\n",
       "      <memberdef kind=\"typedef\" id=\"classA_1a4\" prot=\"public\" static=\"no\">\n"
       "        <type><ref refid=\"classBar\" kindref=\"compound\">Bar</ref>&lt; int &gt;</type>\n"
       "        <definition>typedef Bar&lt;int&gt; A::T</definition>\n"
       "        <argsstring></argsstring>\n"
       "        <name>T</name>\n" +
           std::string(noDocs) + location(10) + "      </memberdef>\n"},
      {"a property: accessor copy before strong; read and write escaped",
       [&](FTextStream &ti, FTextStream &t) { generateXMLForMember(prop, ti, t, cls); },
       "    <member refid=\"classA_1a5\" kind=\"property\"><name>p</name></member>\n",
       "      <memberdef kind=\"property\" id=\"classA_1a5\" prot=\"public\" static=\"no\" "
       "readable=\"yes\" writable=\"yes\" gettable=\"no\" settable=\"no\" accessor=\"copy\">\n"
       "        <type>id</type>\n"
       "        <definition></definition>\n"
       "        <argsstring></argsstring>\n"
       "        <name>p</name>\n"
       "        <read>get&lt;p&gt;</read>\n"
       "        <write>set&amp;p</write>\n" +
           std::string(noDocs) + location(10) + "      </memberdef>\n"},
      {"an event: add, remove, raise",
       [&](FTextStream &ti, FTextStream &t) { generateXMLForMember(event, ti, t, cls); },
       "    <member refid=\"classA_1a6\" kind=\"event\"><name>e</name></member>\n",
       "      <memberdef kind=\"event\" id=\"classA_1a6\" prot=\"public\" static=\"no\" "
       "add=\"yes\" "
       "remove=\"no\" raise=\"no\">\n"
       "        <type>Handler</type>\n"
       "        <definition></definition>\n"
       "        <argsstring></argsstring>\n"
       "        <name>e</name>\n" +
           std::string(noDocs) + location(10) + "      </memberdef>\n"},
      {"a hidden member writes nothing to either stream",
       [&](FTextStream &ti, FTextStream &t) { generateXMLForMember(hidden, ti, t, cls); }, "", ""},
  });
}

// Covers the elements inside memberdef that depend on the member's data: parameters, exceptions,
// bit field, initializer, body location, overriding relations and descriptions.
TEST_F(XmlMembers, ChildElements)
{
  // The declaration names its first parameter a, the definition list below names it b. The two
  // differ, so both declname and defname are written; the second is c in both and gets declname
  // alone.
  XMember *decl = member("classA", "b1", "void", "f", "(int a, int c[2]=0)", MemberType_Function,
                         10, "throw(Bar)");
  auto defArgs = argList({{"int", "b"}, {"int", "c"}});
  // The text is put on the definition's argument b but appears in the param of the declaration's
  // argument a, so the two lists are matched by position and not by name. It has to be set before
  // the list is moved into the member, as defArgs is null afterwards.
  defArgs->getFirst()->docs = "The first & only.";
  decl->setArgumentList(std::move(defArgs));
  // Attributes and array bounds are set on the declaration's list, whose arguments supply the
  // types, the names and the default value 0.
  decl->declArgumentList()->getFirst()->attrib = "[in]";
  decl->declArgumentList()->at(1)->array = "[2]";
  decl->setDefinition("void A::f");

  XMember *var = member("classA", "b2", "int", "bits", "", MemberType_Variable);
  // Given with its colon, as in the source; the writer strips it, so ":3" becomes 3 in the
  // bitfield element.
  var->setBitfields(":3");
  // One "=" and 1998 times x make the longest initializer that is still written. Together with the
  // member big, whose text is one byte longer and gets no initializer element, this pins the limit
  // from both sides.
  var->setInitializer(std::string(1998, 'x').insert(0, "=").c_str()); // 1999 bytes
  // An end of -1 is not filtered out: the location element carries bodyend="-1" beside
  // bodystart="12".
  var->setBodySegment(12, -1);
  // The directory and the name are joined into the bodyfile attribute, where the & must be
  // escaped. The member is given this object's address, so the object has to live until the rows
  // have run.
  FileDef body("/src/R&D/", "a.c");
  var->setBodyDef(&body);

  // The last argument is the line of definition. With -1 the whole location element is missing,
  // not just its line attribute.
  XMember *tooLong = member("classA", "b3", "int", "big", "", MemberType_Variable, -1);
  tooLong->setInitializer(std::string(1999, 'x').insert(0, "=").c_str()); // 2000 bytes

  XMember *noBody = member("classA", "b4", "int", "nb", "", MemberType_Variable, 7);
  noBody->setBodySegment(7, 9);

  // Three members in three classes, so that each refid shows whose file base it uses: classB_1b5
  // for the overridden member and classC_1b7 for the overriding one.
  XMember *base = member("classB", "b5", "void", "v", "()");
  XMember *over = member("classA", "b6", "void", "v", "()");
  XMember *derived = member("classC", "b7", "void", "v", "()");
  // Both relations are set on the member that is written and neither is set on its partners; that
  // is all the row needs.
  over->setReimplements(base);
  over->insertReimplementedBy(derived);
  // An empty list gives a function no param element at all. A macro with an argument string and an
  // empty list behaves differently and gets one empty param, as the next test shows.
  over->setDeclArgumentList(std::make_unique<ArgumentList>());
  over->setBriefDescription("Brief & short.", "a.h", 3);
  over->setDocumentation("Details.", "a.h", 4);

  checkRows({
      {"parameters: attributes, linkified type, declaration and definition names, array, "
       "default value, documentation of the definition; exceptions linkified",
       [&](FTextStream &ti, FTextStream &t) { generateXMLForMember(decl, ti, t, cls); },
       "    <member refid=\"classA_1b1\" kind=\"function\"><name>f</name></member>\n",
       "      <memberdef kind=\"function\" id=\"classA_1b1\" prot=\"public\" static=\"no\" "
       "const=\"no\" explicit=\"no\" inline=\"no\" virt=\"non-virtual\">\n"
       "        <type>void</type>\n"
       "        <definition>void A::f</definition>\n"
       "        <argsstring>(int a, int c[2]=0)</argsstring>\n"
       "        <name>f</name>\n"
       "        <param>\n"
       "          <attributes>[in]</attributes>\n"
       "          <type>int</type>\n"
       "          <declname>a</declname>\n"
       "          <defname>b</defname>\n"
       "          <briefdescription><para>The first &amp; only. </para></briefdescription>\n"
       "        </param>\n"
       "        <param>\n"
       "          <type>int</type>\n"
       "          <declname>c</declname>\n"
       "          <array>[2]</array>\n"
       "          <defval>0</defval>\n"
       "        </param>\n"
       "        <exceptions>throw(<ref refid=\"classBar\" kindref=\"compound\">Bar</ref>)"
       "</exceptions>\n" +
           std::string(noDocs) + location(10) + "      </memberdef>\n"},
      {"a bit field without its colon, an initializer of 1999 bytes, a body file with a "
       "markup character and a body without end",
       [&](FTextStream &ti, FTextStream &t) { generateXMLForMember(var, ti, t, cls); },
       "    <member refid=\"classA_1b2\" kind=\"variable\"><name>bits</name></member>\n",
       "      <memberdef kind=\"variable\" id=\"classA_1b2\" prot=\"public\" static=\"no\" "
       "mutable=\"no\">\n"
       "        <type>int</type>\n"
       "        <definition></definition>\n"
       "        <argsstring></argsstring>\n"
       "        <name>bits</name>\n"
       "        <bitfield>3</bitfield>\n"
       "        <initializer>=" +
           std::string(1998, 'x') + "</initializer>\n" + noDocs +
           "        <location file=\"a.h\" line=\"10\" column=\"1\" bodyfile=\"/src/R&amp;D/a.c\" "
           "bodystart=\"12\" bodyend=\"-1\"/>\n"
           "      </memberdef>\n"},
      {"an initializer of 2000 bytes is left out; no definition line, no location",
       [&](FTextStream &ti, FTextStream &t) { generateXMLForMember(tooLong, ti, t, cls); },
       "    <member refid=\"classA_1b3\" kind=\"variable\"><name>big</name></member>\n",
       "      <memberdef kind=\"variable\" id=\"classA_1b3\" prot=\"public\" static=\"no\" "
       "mutable=\"no\">\n"
       "        <type>int</type>\n"
       "        <definition></definition>\n"
       "        <argsstring></argsstring>\n"
       "        <name>big</name>\n" +
           std::string(noDocs) + "      </memberdef>\n"},
      {"a body start without a body file gives the lines only",
       [&](FTextStream &ti, FTextStream &t) { generateXMLForMember(noBody, ti, t, cls); },
       "    <member refid=\"classA_1b4\" kind=\"variable\"><name>nb</name></member>\n",
       "      <memberdef kind=\"variable\" id=\"classA_1b4\" prot=\"public\" static=\"no\" "
       "mutable=\"no\">\n"
       "        <type>int</type>\n"
       "        <definition></definition>\n"
       "        <argsstring></argsstring>\n"
       "        <name>nb</name>\n" +
           std::string(noDocs) +
           "        <location file=\"a.h\" line=\"7\" column=\"1\" bodystart=\"7\" "
           "bodyend=\"9\"/>\n"
           "      </memberdef>\n"},
      {"reimplements and reimplemented by; an empty declaration list gives no param; the "
       "descriptions",
       [&](FTextStream &ti, FTextStream &t) { generateXMLForMember(over, ti, t, cls); },
       "    <member refid=\"classA_1b6\" kind=\"function\"><name>v</name></member>\n",
       "      <memberdef kind=\"function\" id=\"classA_1b6\" prot=\"public\" static=\"no\" "
       "const=\"no\" explicit=\"no\" inline=\"no\" virt=\"non-virtual\">\n"
       "        <type>void</type>\n"
       "        <definition></definition>\n"
       "        <argsstring>()</argsstring>\n"
       "        <name>v</name>\n"
       "        <reimplements refid=\"classB_1b5\">v</reimplements>\n"
       "        <reimplementedby refid=\"classC_1b7\">v</reimplementedby>\n"
       "        <briefdescription>\n"
       "<para>Brief &amp; short. </para>        </briefdescription>\n"
       "        <detaileddescription>\n"
       "<para>Details. </para>        </detaileddescription>\n"
       "        <inbodydescription>\n        </inbodydescription>\n" +
           location(10) + "      </memberdef>\n"},
  });
}

// Covers macros, whose parameters have names but no types, enumerations, whose values are nested
// inside them, and a member that is written for its class as well as for its group.
TEST_F(XmlMembers, MacrosEnumerationsAndGroupedMembers)
{
  XMember *noParams = member("a_8h", "c1", "", "EMPTY", "()", MemberType_Define);
  noParams->setArgumentList(std::make_unique<ArgumentList>());
  XMember *xy = member("a_8h", "c2", "", "MAX", "(x,y)", MemberType_Define);
  // For a macro the name of a parameter sits in the type field and the name field is empty; the
  // writer puts it out as defname. The & in "y&" is there for the escaping and differs on purpose
  // from the argument string, showing that the list is what gets written.
  xy->setArgumentList(argList({{"x", ""}, {"y&", ""}}));
  XMember *plain = member("a_8h", "c3", "", "ON", "", MemberType_Define);
  // member() passes an empty string by default, so the argument string is removed explicitly to
  // get a macro without parentheses.
  plain->setArgsString(nullptr);

  XMember *e = member("classA", "c4", "", "Color", "", MemberType_Enumeration);
  XMember *red = member("classA", "c5", "", "Red", "", MemberType_EnumValue);
  red->setInitializer("= 1 << 2");
  red->setBriefDescription("Warm.", "a.h", 2);
  // Hidden and private at once: inside its enumeration the value is still written, with
  // prot="private", and it gets an index line, whereas a hidden member passed to
  // generateXMLForMember writes nothing.
  XMember *gone = member("classA", "c6", "", "Gone", "", MemberType_EnumValue);
  gone->setProtection(Private);
  gone->setHidden(true);
  e->insertEnumField(red);
  e->insertEnumField(gone);
  MemberList list(MemberListType_pubTypes);
  list.append(e);
  // Red is reachable twice, as a field of Color and as an entry of the list. The section must skip
  // the second one, otherwise the value would appear both as an enumvalue and as a memberdef.
  list.append(red);

  XGroup group;
  XMember *grouped = member("classA", "c7", "int", "gv", "", MemberType_Variable);
  // The member now belongs to a group, but its own file base remains classA because XMember
  // returns the base it was given. The compound passed to the writer decides which of the two
  // bases the id uses, so two rows write this member, once for the group and once for the class.
  grouped->setGroupDef(&group, Grouping::GROUPING_INGROUP, "g.h", 1, true);

  checkRows({
      {"a macro with an argument string and an empty list: one empty param",
       [&](FTextStream &ti, FTextStream &t) { generateXMLForMember(noParams, ti, t, cls); },
       "    <member refid=\"a_8h_1c1\" kind=\"define\"><name>EMPTY</name></member>\n",
       "      <memberdef kind=\"define\" id=\"a_8h_1c1\" prot=\"public\" static=\"no\">\n"
       "        <name>EMPTY</name>\n"
       "        <param></param>\n" +
           std::string(noDocs) + location(10) + "      </memberdef>\n"},
      {"a macro with x and y: their names as defname, escaped",
       [&](FTextStream &ti, FTextStream &t) { generateXMLForMember(xy, ti, t, cls); },
       "    <member refid=\"a_8h_1c2\" kind=\"define\"><name>MAX</name></member>\n",
       "      <memberdef kind=\"define\" id=\"a_8h_1c2\" prot=\"public\" static=\"no\">\n"
       "        <name>MAX</name>\n"
       "        <param><defname>x</defname></param>\n"
       "        <param><defname>y&amp;</defname></param>\n" +
           std::string(noDocs) + location(10) + "      </memberdef>\n"},
      {"a macro without argument string: no param",
       [&](FTextStream &ti, FTextStream &t) { generateXMLForMember(plain, ti, t, cls); },
       "    <member refid=\"a_8h_1c3\" kind=\"define\"><name>ON</name></member>\n",
       "      <memberdef kind=\"define\" id=\"a_8h_1c3\" prot=\"public\" static=\"no\">\n"
       "        <name>ON</name>\n" +
           std::string(noDocs) + location(10) + "      </memberdef>\n"},
      {"an enumeration holds its values, hidden ones included, and their index lines follow "
       "its own; a value in the list gets no memberdef of its own",
       [&](FTextStream &ti, FTextStream &t)
       { generateXMLSection(cls, ti, t, &list, "public-type"); },
       "    <member refid=\"classA_1c4\" kind=\"enum\"><name>Color</name></member>\n"
       "    <member refid=\"classA_1c5\" kind=\"enumvalue\"><name>Red</name></member>\n"
       "    <member refid=\"classA_1c6\" kind=\"enumvalue\"><name>Gone</name></member>\n",
       "      <sectiondef kind=\"public-type\">\n"
       "      <memberdef kind=\"enum\" id=\"classA_1c4\" prot=\"public\" static=\"no\">\n"
       "        <name>Color</name>\n"
       "        <enumvalue id=\"classA_1c5\" prot=\"public\">\n"
       "          <name>Red</name>\n"
       "          <initializer>= 1 &lt;&lt; 2</initializer>\n"
       "          <briefdescription>\n"
       "<para>Warm. </para>          </briefdescription>\n"
       "          <detaileddescription>\n"
       "          </detaileddescription>\n"
       "        </enumvalue>\n"
       "        <enumvalue id=\"classA_1c6\" prot=\"private\">\n"
       "          <name>Gone</name>\n"
       "          <briefdescription>\n"
       "          </briefdescription>\n"
       "          <detaileddescription>\n"
       "          </detaileddescription>\n"
       "        </enumvalue>\n" +
           std::string(noDocs) + location(10) +
           "      </memberdef>\n"
           "      </sectiondef>\n"},
      {"a grouped member in its group's file: the id on the group's base, the index line on "
       "the member's own",
       [&](FTextStream &ti, FTextStream &t) { generateXMLForMember(grouped, ti, t, &group); },
       "    <member refid=\"classA_1c7\" kind=\"variable\"><name>gv</name></member>\n",
       "      <memberdef kind=\"variable\" id=\"group__grp_1c7\" prot=\"public\" static=\"no\" "
       "mutable=\"no\">\n"
       "        <type>int</type>\n"
       "        <definition></definition>\n"
       "        <argsstring></argsstring>\n"
       "        <name>gv</name>\n" +
           std::string(noDocs) + location(10) + "      </memberdef>\n"},
      {"the same member in the class's file keeps the class's base",
       [&](FTextStream &ti, FTextStream &t) { generateXMLForMember(grouped, ti, t, cls); },
       "    <member refid=\"classA_1c7\" kind=\"variable\"><name>gv</name></member>\n",
       "      <memberdef kind=\"variable\" id=\"classA_1c7\" prot=\"public\" static=\"no\" "
       "mutable=\"no\">\n"
       "        <type>int</type>\n"
       "        <definition></definition>\n"
       "        <argsstring></argsstring>\n"
       "        <name>gv</name>\n" +
           std::string(noDocs) + location(10) + "      </memberdef>\n"},
  });
}

// Shows which members a section lets through for the compound it is written for, and that the
// sectiondef element is left out altogether when no member remains.
TEST_F(XmlMembers, Sections)
{
  FileDef file("/src/", "a.h");
  NamespaceDef *ns = w.ns("ns");
  XMember *global = member("a_8h", "d1", "int", "g", "", MemberType_Variable);
  XMember *inNs = member("namespacens", "d2", "int", "n", "", MemberType_Variable);
  // This link to the namespace is what the writer goes by: for a file the member is dropped, for
  // the namespace itself it is kept.
  inNs->setNamespace(ns);
  XMember *hidden = member("classA", "d3", "int", "h", "", MemberType_Variable);
  hidden->setHidden(true);
  XMember *shown = member("classA", "d4", "int", "s", "", MemberType_Variable);

  MemberList nsOnly(MemberListType_decVarMembers);
  nsOnly.append(inNs);
  // The namespace's member comes first, so the row also shows that skipping one member does not
  // end the section. The same holds for the hidden member at the head of withHidden.
  MemberList mixed(MemberListType_decVarMembers);
  mixed.append(inNs);
  mixed.append(global);
  MemberList hiddenOnly(MemberListType_pubAttribs);
  hiddenOnly.append(hidden);
  // The same list serves two rows with different kinds, which shows that the kind attribute comes
  // from the argument and not from the type of the list.
  MemberList withHidden(MemberListType_decSignalMembers);
  withHidden.append(hidden);
  withHidden.append(shown);

  // The member s as the last two rows expect it; the rows differ only in what surrounds it in the
  // section.
  const std::string shownDef =
      "      <memberdef kind=\"variable\" id=\"classA_1d4\" prot=\"public\" static=\"no\" "
      "mutable=\"no\">\n"
      "        <type>int</type>\n"
      "        <definition></definition>\n"
      "        <argsstring></argsstring>\n"
      "        <name>s</name>\n" +
      std::string(noDocs) + location(10) + "      </memberdef>\n";
  const std::string shownIndex =
      "    <member refid=\"classA_1d4\" kind=\"variable\"><name>s</name></member>\n";
  // None of the expected texts contains these words: a section's description comes from the
  // documentation passed to the writer, not from that of the class.
  cls->setDocumentation("Class docs.", "a.h", 1);

  checkRows({
      {"a null list writes nothing",
       [&](FTextStream &ti, FTextStream &t) { generateXMLSection(cls, ti, t, nullptr, "var"); }, "",
       ""},
      {"a file's list whose members all belong to a namespace writes nothing",
       [&](FTextStream &ti, FTextStream &t) { generateXMLSection(&file, ti, t, &nsOnly, "var"); },
       "", ""},
      {"the same list in the namespace's own file is written",
       [&](FTextStream &ti, FTextStream &t) { generateXMLSection(ns, ti, t, &nsOnly, "var"); },
       "    <member refid=\"namespacens_1d2\" kind=\"variable\"><name>n</name></member>\n",
       "      <sectiondef kind=\"var\">\n"
       "      <memberdef kind=\"variable\" id=\"namespacens_1d2\" prot=\"public\" static=\"no\" "
       "mutable=\"no\">\n"
       "        <type>int</type>\n"
       "        <definition></definition>\n"
       "        <argsstring></argsstring>\n"
       "        <name>n</name>\n" +
           std::string(noDocs) + location(10) + "      </memberdef>\n      </sectiondef>\n"},
      {"a file's mixed list writes only the global members",
       [&](FTextStream &ti, FTextStream &t) { generateXMLSection(&file, ti, t, &mixed, "var"); },
       "    <member refid=\"a_8h_1d1\" kind=\"variable\"><name>g</name></member>\n",
       "      <sectiondef kind=\"var\">\n"
       "      <memberdef kind=\"variable\" id=\"a_8h_1d1\" prot=\"public\" static=\"no\" "
       "mutable=\"no\">\n"
       "        <type>int</type>\n"
       "        <definition></definition>\n"
       "        <argsstring></argsstring>\n"
       "        <name>g</name>\n" +
           std::string(noDocs) + location(10) + "      </memberdef>\n      </sectiondef>\n"},
      {"a section whose only member is hidden writes nothing, so no section is empty",
       [&](FTextStream &ti, FTextStream &t)
       { generateXMLSection(cls, ti, t, &hiddenOnly, "public-attrib"); },
       "", ""},
      {"a list type without kind word: no kind attribute; the hidden member is skipped",
       [&](FTextStream &ti, FTextStream &t)
       {
         // The kind is looked up as a value of the mapper instead of being spelled out, so the row
         // covers a list type for which no word is found.
         generateXMLSection(cls, ti, t, &withHidden,
                            g_xmlSectionMapper.find(MemberListType_decSignalMembers));
       },
       shownIndex, "      <sectiondef>\n" + shownDef + "      </sectiondef>\n"},
      {"a user-defined section with header and documentation, both escaped",
       [&](FTextStream &ti, FTextStream &t)
       {
         // The two last arguments are treated differently. The header is plain text and only
         // escaped, while the documentation is parsed, so its b tag turns into a bold element.
         generateXMLSection(cls, ti, t, &withHidden, "user-defined", "Ins & outs",
                            "Grouped <b>here</b>.");
       },
       shownIndex,
       "      <sectiondef kind=\"user-defined\">\n"
       "      <header>Ins &amp; outs</header>\n"
       "      <description><para>Grouped <bold>here</bold>. </para></description>\n" +
           shownDef + "      </sectiondef>\n"},
  });
}

// Covers the list of all members after inheritance has been merged, and the inner elements for
// classes, namespaces, files, pages, groups and directories. These writers take one stream, so the
// expected index text is empty throughout.
TEST_F(XmlMembers, AllMembersAndNestedCompounds)
{
  ClassDef *base = w.cls("Base");
  ClassDef *derived = w.cls("Derived");
  // Makes a real MemberDef, as XMember is fixed to public and non-virtual and this test needs
  // other values. The object goes into m_owned at once, then member and class are linked in both
  // directions.
  auto add = [&](ClassDef *cd, const char *name, Protection prot, Specifier virt)
  {
    auto *md = new MemberDef("a.h", 10, 1, "void", name, "()", nullptr, prot, virt, false, Member,
                             MemberType_Function, nullptr, nullptr);
    m_owned.emplace_back(md);
    md->setMemberClass(cd);
    cd->insertMember(md);
    return md;
  };
  // Protected in Base and inherited privately below, so the list of Derived must show it as
  // private: the access is the one the member has in the derived class.
  MemberDef *f = add(base, "f", Protected, Virtual);
  add(derived, "@0", Public, Normal);
  MemberDef *own = add(derived, "g", Public, Pure);
  derived->insertBaseClass(base, "Base", Private, Normal);
  base->insertSubClass(derived, Private, Normal);
  // Has to follow the links between the classes and the adding of members, since it brings f from
  // Base into the list of Derived. The loop below looks f up there and uses the result without a
  // null check.
  derived->mergeMembers();
  for (MemberInfo *mi : *derived->memberNameInfoSDict()->find("f"))
    mi->ambiguityResolutionScope = "Base<&>::";
  // Puts an id together in the same form as the writer, file base, "_1" and anchor. These members
  // determine their own base and anchor, so the ids cannot be spelled out as literals.
  auto id = [](MemberDef *md)
  { return std::string((md->getOutputFileBase() + "_1" + md->anchor()).data()); };

  ClassSDict classes(17);
  // An @ in the name marks a compound as anonymous. This class and the hidden one come before the
  // class to be kept, so leaving them out must not stop the loop.
  ClassDef *anon = w.cls("A::@1");
  ClassDef *hiddenClass = w.cls("Hid");
  hiddenClass->setHidden(true);
  ClassDef *inner = w.cls("A::In<T>");
  inner->setProtection(Protected);
  classes.append("@1", anon);
  classes.append("Hid", hiddenClass);
  classes.append("In", inner);

  NamespaceSDict namespaces(17);
  namespaces.append("x", w.ns("x"));
  // The two namespaces to be left out stand between x and y, which must both come out in their
  // order.
  namespaces.append("@2", w.ns("@2"));
  // made up for a name only imported, and holding nothing
  NamespaceDef *imported = w.ns("imported");
  imported->setArtificial(true);
  namespaces.append("imported", imported);
  namespaces.append("y", w.ns("y"));

  FileList files;
  // The & tests the text of the element, which must read a&amp;b.h. The refid is taken from the
  // object itself in the expected text.
  FileDef file("/src/", "a&b.h");
  FileDef *fd = &file;
  files.append(fd);

  XGroup group;
  PageDef grouped("p.md", 1, "page&1", "", "Page <one>");
  // Joining the group changes the refid to the group's base, an underscore and the page's name:
  // group__grp_page&1 before escaping. The other page has no group and uses the file name set for
  // it.
  grouped.makePartOfGroup(&group);
  PageDef single("p.md", 9, "two", "", "Two");
  single.setFileName("two");
  PageSDict pages(17);
  pages.append("page&1", &grouped);
  pages.append("two", &single);

  GroupList groups;
  groups.append(&group);

  // The path ends in a slash here, but the expected element shows the directory without it.
  DirDef dir("/src/R&D/");
  DirList dirs;
  dirs.append(&dir);

  checkRows({
      {"all members: the scope is the class written, the access that in the class, the "
       "ambiguity scope escaped; anonymous members are left out",
       [&](FTextStream &, FTextStream &t) { writeListOfAllMembers(derived, t); }, "",
       "    <listofallmembers>\n"
       "      <member refid=\"" +
           id(own) +
           "\" prot=\"public\" virt=\"pure-virtual\"><scope>Derived</scope><name>g</name>"
           "</member>\n"
           "      <member refid=\"" +
           id(f) +
           "\" prot=\"private\" virt=\"virtual\" ambiguityscope=\"Base&lt;&amp;&gt;::\">"
           "<scope>Derived</scope><name>f</name></member>\n"
           "    </listofallmembers>\n"},
      {"inner classes: hidden and anonymous ones left out",
       [&](FTextStream &, FTextStream &t) { writeInnerClasses(&classes, t); }, "",
       "    <innerclass refid=\"" + std::string(inner->getOutputFileBase().data()) +
           "\" prot=\"protected\">A::In&lt; T &gt;</innerclass>\n"},
      {"inner namespaces: anonymous and made-up empty ones left out",
       [&](FTextStream &, FTextStream &t) { writeInnerNamespaces(&namespaces, t); }, "",
       "    <innernamespace refid=\"namespacex\">x</innernamespace>\n"
       "    <innernamespace refid=\"namespacey\">y</innernamespace>\n"},
      {"inner files", [&](FTextStream &, FTextStream &t) { writeInnerFiles(&files, t); }, "",
       "    <innerfile refid=\"" + std::string(fd->getOutputFileBase().data()) +
           "\">a&amp;b.h</innerfile>\n"},
      {"inner pages: a grouped page's refid ends in _ and its name, escaped",
       [&](FTextStream &, FTextStream &t) { writeInnerPages(&pages, t); }, "",
       "    <innerpage refid=\"group__grp_page&amp;1\">Page &lt;one&gt;</innerpage>\n"
       "    <innerpage refid=\"two\">Two</innerpage>\n"},
      {"inner groups and directories",
       [&](FTextStream &, FTextStream &t)
       {
         writeInnerGroups(&groups, t);
         writeInnerDirs(&dirs, t);
         // Null lists follow the filled ones in the same stream; they must add nothing, so the
         // expected text ends with the directory.
         writeInnerGroups(nullptr, t);
         writeInnerDirs(nullptr, t);
       },
       "",
       "    <innergroup refid=\"group__grp\">Group &amp; Co</innergroup>\n"
       "    <innerdir refid=\"" +
           std::string(dir.getOutputFileBase().data()) + "\">/src/R&amp;D</innerdir>\n"},
  });
}
