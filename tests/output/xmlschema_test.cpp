/*
 * Checks the compound schema with xmllint, first on its own and then against small documents
 * assembled from real writer output. The fixture attaches members to one class, A, and its helpers
 * turn them into XML strings. compoundDocument wraps such a string in a frame, and validate hands
 * back verdicts that are matched to the documents by position. The second test finally searches
 * the document texts, because a fragment that was silently left out could not fail validation.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "classdef.h"
#include "collections.h"
#include "entry.h"
#include "memberlist.h"
#include "output/xmlexport_fixture.h"
#include "section.h"

// The compound schema: it loads as an XML Schema, and what the writers emit validates against
// it. Each fragment is written by the writers (documentation through the documentation visitor)
// inside a minimal compound frame; all frames are validated by one xmllint run, together with
// one the schema must refuse, so the check can fail.

using namespace xmlexport;
using namespace xmlfixture;

namespace
{
// The helpers here all use cls, so they may be called only once SetUp has run. Each test gets a
// fresh fixture object, and with it a new class and an empty m_owned.
class XmlSchema : public XmlExportTest
{
protected:
  void SetUp() override
  {
    XmlExportTest::SetUp();
    cls = w.cls("A");
  }

  MemberDef *make(MemberType mt, const char *name, Protection prot = Public,
                  Specifier virt = Normal, const char *args = "", const char *excp = nullptr)
  {
    m_owned.push_back(std::make_unique<MemberDef>("a.h", 10, 1, "int", name, args, excp, prot, virt,
                                                  false, Member, mt, nullptr, nullptr));
    MemberDef *md = m_owned.back().get();
    md->setMemberClass(cls);
    return md;
  }

  /** One section per entry of \a lists, written with the kind the mapper gives its type. */
  std::string sections(const std::vector<std::pair<MemberListType, MemberDef *>> &lists)
  {
    std::string out;
    for (const auto &entry : lists)
    {
      MemberListType type = entry.first;
      MemberList ml(type);
      ml.append(entry.second);
      out += written(
          [&](FTextStream &t)
          {
            // generateXMLSection also writes index entries. They go into a throwaway string, since
            // only the text sent to t belongs in the document.
            QGString index;
            FTextStream ti(&index);
            generateXMLSection(cls, ti, t, &ml, g_xmlSectionMapper.find(type));
          });
    }
    return out;
  }

  // Runs the text through the documentation visitor with cls as its scope and no member, then adds
  // the element that encloses it in the frame.
  std::string description(const char *text)
  {
    return "    <detaileddescription>\n" +
           written([&](FTextStream &t) { writeXMLDocBlock(t, "a.h", 1, cls, nullptr, text); }) +
           "    </detaileddescription>\n";
  }

  ClassDef *cls = nullptr;
  // Owns every member the tests create, so the lists and pairs built from them can hold plain
  // pointers.
  std::vector<std::unique_ptr<MemberDef>> m_owned;
};
} // namespace

TEST_F(XmlSchema, LoadsAsASchema)
{
  std::string xsd = compoundSchema();
  ASSERT_FALSE(xsd.empty());
  // With a start position of 0, rfind can match only at the very beginning, so this is a
  // starts-with test: nothing may come before the XML declaration.
  EXPECT_EQ(xsd.rfind("<?xml version='1.0' encoding='utf-8' ?>\n", 0), 0u);
  // std::string can carry NUL characters inside its length, so one left over from embedding the
  // schema text would show up here.
  EXPECT_EQ(xsd.find('\0'), std::string::npos);
  TempDir dir;
  writeFile(dir.file("compound.xsd"), xsd);
  std::string out;
  // The tool's output is captured in out and printed only when the run fails.
  EXPECT_TRUE(runTool("xmllint --noout --nonet '" + dir.file("compound.xsd") + "'", &out)) << out;
  // a schema that does not compile gives no verdict on a document; this one gives "valid"
  EXPECT_EQ(validate({compoundDocument("")}), std::vector<std::string>{"valid"});
}

TEST_F(XmlSchema, WhatTheWritersEmitValidates)
{
  // Needed for the \internal block further down: its paragraph s4 is expected inside an internal
  // element of the output.
  Config_getBool("INTERNAL_DOCS") = true;
  std::unique_ptr<SectionDict> saved = std::move(Quorvex::sectionDict);
  // The replacement dictionary holds just the four labels used by the sectioning commands below.
  // With auto-delete on, it frees the SectionInfo objects allocated in the loop.
  Quorvex::sectionDict = std::make_unique<SectionDict>(17);
  Quorvex::sectionDict->setAutoDelete(true);
  const struct
  {
    const char *label;
    const char *title;
    SectionInfo::SectionType type;
    int level;
  } secs[] = {{"s1", "One", SectionInfo::Section, 1},
              {"s2", "Two", SectionInfo::Subsection, 2},
              {"s3", "Three", SectionInfo::Subsubsection, 3},
              {"s4", "Four", SectionInfo::Paragraph, 4}};
  for (const auto &s : secs)
    Quorvex::sectionDict->append(s.label,
                                 new SectionInfo("classA", s.label, s.title, s.type, s.level));

  // every member kind, every protection and virtualness, in every section kind
  const MemberType kinds[] = {MemberType_Define,   MemberType_Function,    MemberType_Variable,
                              MemberType_Typedef,  MemberType_Enumeration, MemberType_Signal,
                              MemberType_Slot,     MemberType_Friend,      MemberType_DCOP,
                              MemberType_Property, MemberType_Event,       MemberType_Interface,
                              MemberType_Service};
  const Protection prots[] = {Public, Protected, Private, Package};
  const Specifier virts[] = {Normal, Virtual, Pure};
  const MemberListType listTypes[] = {
      MemberListType_pubTypes,         MemberListType_pubMethods,
      MemberListType_pubAttribs,       MemberListType_pubSlots,
      MemberListType_signals,          MemberListType_dcopMethods,
      MemberListType_properties,       MemberListType_events,
      MemberListType_interfaces,       MemberListType_services,
      MemberListType_pubStaticMethods, MemberListType_pubStaticAttribs,
      MemberListType_proTypes,         MemberListType_proMethods,
      MemberListType_proAttribs,       MemberListType_proSlots,
      MemberListType_proStaticMethods, MemberListType_proStaticAttribs,
      MemberListType_pacTypes,         MemberListType_pacMethods,
      MemberListType_pacAttribs,       MemberListType_pacStaticMethods,
      MemberListType_pacStaticAttribs, MemberListType_priTypes,
      MemberListType_priMethods,       MemberListType_priAttribs,
      MemberListType_priSlots,         MemberListType_priStaticMethods,
      MemberListType_priStaticAttribs, MemberListType_friends,
      MemberListType_related,          MemberListType_decDefineMembers,
      MemberListType_decProtoMembers,  MemberListType_decTypedefMembers,
      MemberListType_decEnumMembers,   MemberListType_decFuncMembers,
      MemberListType_decVarMembers,    MemberListType_decSignalMembers, // no kind
  };
  std::vector<std::pair<MemberListType, MemberDef *>> lists;
  int i = 0;
  for (MemberListType lt : listTypes)
  {
    // The three indices cycle at different lengths, so a kind that comes round again gets other
    // attributes: m0 is a public, normal define, while m13 is a define again but protected and
    // virtual. The 38 list types run through all 13 kinds nearly three times, which samples the
    // combinations rather than covering them all. The divisors must match the array lengths, or
    // added entries are never used.
    MemberType mt = kinds[i % 13];
    lists.emplace_back(lt, make(mt, ("m" + std::to_string(i)).c_str(), prots[i % 4], virts[i % 3],
                                mt == MemberType_Define ? "(x)" : ""));
    i++;
  }

  // the accessor words, a variable with UNO attributes, a parameter with attributes, a member
  // without location, an enumeration with values, initializer and exceptions
  std::vector<std::pair<MemberListType, MemberDef *>> details;
  for (uint64_t spec : {Entry::Assign, Entry::Copy, Entry::Retain, Entry::Strong, Entry::Weak})
  {
    MemberDef *p = make(MemberType_Property, "p");
    p->setMemberSpecifiers(spec | Entry::Readable | Entry::Writable);
    details.emplace_back(MemberListType_properties, p);
  }
  // This member is used twice: among the details that must validate, and again in the document
  // that must be refused.
  MemberDef *uno = make(MemberType_Variable, "u");
  uno->setMemberSpecifiers(Entry::Constrained | Entry::Attribute | Entry::Property |
                           Entry::Readonly | Entry::Bound | Entry::Removable | Entry::Transient |
                           Entry::MaybeVoid | Entry::MaybeDefault | Entry::MaybeAmbiguous |
                           Entry::Initonly);
  uno->setBitfields(":2");
  details.emplace_back(MemberListType_pubAttribs, uno);
  MemberDef *idl = make(MemberType_Function, "call", Public, Normal, "([in] int a=0)");
  // Relies on the argument string above having been parsed into at least one argument. The
  // attribute is then set directly on that argument.
  idl->declArgumentList()->getFirst()->attrib = "[in]";
  idl->setInitializer("= 0");
  details.emplace_back(MemberListType_pubMethods, idl);
  auto *noLocation = new MemberDef("a.h", -1, 1, "int", "nowhere", "", nullptr, Public, Normal,
                                   false, Member, MemberType_Variable, nullptr, nullptr);
  m_owned.emplace_back(noLocation);
  noLocation->setMemberClass(cls);
  details.emplace_back(MemberListType_pubAttribs, noLocation);
  MemberDef *en = make(MemberType_Enumeration, "E", Public, Normal, "", "throw(X)");
  en->setInitializer(": int");
  MemberDef *val = make(MemberType_EnumValue, "V");
  val->setInitializer("= 1");
  val->setBriefDescription("A value.", "a.h", 1);
  en->insertEnumField(val);
  details.emplace_back(MemberListType_pubTypes, en);

  std::string code = written(
      [](FTextStream &t)
      {
        XMLCodeGenerator g(t);
        g.writeLineNumber("ext.tag", "classA", "a1", 1);
        g.startCodeLine(true);
        g.startCodeAnchor("l00001");
        g.endCodeAnchor();
        g.writeCodeLink("ext.tag", "classB", nullptr, "B", "tip");
        for (const char *c :
             {"comment", "normal", "preprocessor", "keyword", "keywordtype", "keywordflow",
              "stringliteral", "charliteral", "vhdlchar", "vhdldigit", "vhdlkeyword", "vhdllogic"})
        {
          g.startFontClass(c);
          g.codify("x y");
          g.endFontClass();
        }
        g.endCodeLine();
        g.finish();
      });

  ArgumentList tal;
  auto *tp = new Argument;
  tp->type = "class";
  tp->name = "T";
  tp->defval = "Bar";
  tal.append(tp);
  // Must come before frameParts is built, since writeTemplateList takes the parameters from cls.
  cls->setTemplateArguments(&tal);
  ClassSDict inner(17);
  inner.append("In", w.cls("A::In"));
  std::string frameParts =
      written(
          [&](FTextStream &t)
          {
            writeInnerClasses(&inner, t);
            writeTemplateList(cls, t);
            MemberList ml(MemberListType_memberGroup);
            ml.append(make(MemberType_Function, "grouped"));
            QGString index;
            FTextStream ti(&index);
            generateXMLSection(cls, ti, t, &ml, "user-defined", "Header", "Group docs.");
          }) +
      sections(details);

  // Gives writeListOfAllMembers an entry to write; the other members merely name cls as their
  // class.
  cls->insertMember(make(MemberType_Function, "f"));

  // The order matters, as the checks below pick documents by index and expect the last one to be
  // refused. That one is a normal section whose opening line, 40 characters including indentation
  // and newline, is cut off and replaced by one with an unknown kind. The cut works only while the
  // writer emits exactly that opening line.
  std::vector<std::string> docs = {
      compoundDocument(sections(lists)),
      compoundDocument(frameParts),
      compoundDocument("    <programlisting>\n" + code + "    </programlisting>\n", "file"),
      compoundDocument(description("An accent on &yuml; and &Yacute;.")),
      compoundDocument(description("\\section s1 One\n\\subsection s2 Two\n"
                                   "\\subsubsection s3 Three\nThird.\n\\internal\n"
                                   "\\paragraph s4 Four\nFourth.\n\\endinternal\n")),
      compoundDocument(written([&](FTextStream &t) { writeListOfAllMembers(cls, t); })),
      compoundDocument("", "enum"),
      compoundDocument(
          "      <sectiondef kind=\"no-such-kind\">\n" +
          sections({{MemberListType_pubAttribs, uno}})
              .substr(std::string("      <sectiondef kind=\"public-attrib\">\n").size())),
  };
  std::vector<std::string> verdicts = validate(docs);
  // Stops the test on a mismatch, because the code below indexes verdicts by document.
  ASSERT_EQ(verdicts.size(), docs.size());
  // Covers indices 0 to 6 of the eight documents, leaving out the refused one.
  for (size_t d = 0; d + 1 < docs.size(); d++)
    EXPECT_EQ(verdicts[d], "valid") << docs[d];
  // The verdict has to mention the bad kind, so a refusal for some unrelated reason does not pass.
  EXPECT_NE(verdicts.back().find("no-such-kind"), std::string::npos) << verdicts.back();

  // the fragments hold what they are meant to show
  for (const char *part : {"<sectiondef>", "kind=\"interfaces\"", "kind=\"services\"",
                           "prot=\"package\"", "virt=\"pure-virtual\""})
    EXPECT_NE(docs[0].find(part), std::string::npos) << part;
  for (const char *part :
       {"kind=\"user-defined\"", "accessor=\"weak\"", "constrained=\"yes\"", "<attributes>[in]",
        "<enumvalue", "<exceptions>", "<initializer>= 0", "name>nowhere"})
    EXPECT_NE(docs[1].find(part), std::string::npos) << part;
  // No font class was started before the anchor in the listing, yet a normal highlight is expected
  // around it, so the generator has to open one itself.
  EXPECT_NE(docs[2].find("external=\"ext.tag\"><highlight class=\"normal\"><anchor"),
            std::string::npos);
  // Each accented letter is expected as markup that carries its base letter, y for &yuml; and Y
  // for &Yacute;.
  EXPECT_NE(docs[3].find("char=\"y\""), std::string::npos) << docs[3];
  EXPECT_NE(docs[3].find("char=\"Y\""), std::string::npos) << docs[3];
  EXPECT_NE(docs[4].find("<internal><sect4"), std::string::npos) << docs[4];
  EXPECT_NE(docs[4].find("<sect3"), std::string::npos) << docs[4];
  Quorvex::sectionDict = std::move(saved);
}
