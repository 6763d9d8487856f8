/*
 * Checks the XML member records that _writeTagData appends to the tag file. The fixture points the
 * global tag file at a string, so a test builds a member, calls _writeTagData for one kind of
 * compound and compares the text that arrived. Such a call also sets a bit for that compound kind
 * in the member, and the bit decides whether a later call writes again. Members get their
 * documentation and anchor before the call, because linkability rests on the first and the record
 * quotes the second.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "memberfixture.h"
#include "memberlist.h"
#include "qgstringbuffer.h"
#include "quorvex.h"

using namespace memberfixture;

// Member records are written into Quorvex::tagFile; the tests point it at a string.
class MemberTagTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The options come after the environment reset, so that the reset cannot undo them. A
    // non-empty GENERATE_TAGFILE is what turns the records on; the text itself goes to m_buf.
    resetMemberEnvironment();
    Config_getString("GENERATE_TAGFILE") = "out.tag";
    Quorvex::htmlFileExtension = ".html";
    reset();
  }
  void reset()
  {
    // Detach first: the assignment to m_dev below destroys the previous buffer, which the global
    // stream would otherwise still point at.
    Quorvex::tagFile.unsetDevice();
    m_buf = QGString();
    m_dev = std::make_unique<QGStringBuffer>(&m_buf);
    m_dev->open(IO_WriteOnly);
    Quorvex::tagFile.setDevice(m_dev.get());
  }
  // The stream is global and outlives the fixture, while the device dies with it.
  void TearDown() override { Quorvex::tagFile.unsetDevice(); }

  std::string written() const
  {
    // A string that received nothing may have null data, which std::string must not be built from.
    return m_buf.data() ? std::string(m_buf.data(), m_buf.length()) : std::string();
  }

  // The records must form well-formed XML inside the tag file's root element.
  static bool wellFormed(const std::string &records)
  {
    std::string doc = "<?xml version='1.0' encoding='UTF-8' standalone='yes' ?>\n<tagfile>\n" +
                      records + "</tagfile>\n";
    // xmllint reads the document from its standard input, and its exit status comes back through
    // pclose. If the tool is not installed, the shell itself exits with a non-zero status, so the
    // check fails instead of passing unnoticed.
    FILE *p = popen("xmllint --noout - 2>/dev/null", "w");
    if (!p) return false;
    fwrite(doc.data(), 1, doc.size(), p);
    return pclose(p) == 0;
  }

  // Declared before m_dev, so it is destroyed after the buffer that holds its address.
  QGString m_buf;
  std::unique_ptr<QGStringBuffer> m_dev;
};

TEST_F(MemberTagTest, MemberRecordAttributesAndEscaping)
{
  // An attribute is expected only where it says something: the Public, Normal, non-static first
  // row has just the kind, while the third row, Private, Virtual and static, has all three extras.
  struct Case
  {
    MemberType mt;
    Protection prot;
    Specifier virt;
    bool stat;
    const char *type;
    const char *startTag;
    const char *typeLine;
  } cases[] = {
      {MemberType_Function, Public, Normal, false, "int", "    <member kind=\"function\">\n",
       "      <type>int</type>\n"},
      {MemberType_Function, Protected, Pure, false, "void",
       "    <member kind=\"function\" protection=\"protected\" virtualness=\"pure\">\n",
       "      <type>void</type>\n"},
      // friends are recorded whatever their protection
      {MemberType_Friend, Private, Virtual, true, "A<B>",
       "    <member kind=\"friend\" protection=\"private\" virtualness=\"virtual\" "
       "static=\"yes\">\n",
       "      <type>A&lt; B &gt;</type>\n"}, // the member type is normalised
      {MemberType_Friend, Package, Normal, false, "const char *\"&",
       "    <member kind=\"friend\" protection=\"package\">\n",
       "      <type>const char *&quot;&amp;</type>\n"},
  };
  for (const Case &c : cases)
  {
    reset();
    PageClass cd("A");
    auto md = makeMember(c.type, "f", "(int a) const", c.mt, c.prot, c.virt, c.stat);
    md->setMemberClass(&cd);
    md->setDocumentation("Documented.", "a.h", 9);
    md->setAnchor();
    md->_writeTagData(DefinitionIntf::TypeClass);
    // The anchor is read back from the member, so the test does not fix how anchors are computed.
    std::string expected = std::string(c.startTag) + c.typeLine + "      <name>f</name>\n" +
                           "      <anchorfile>classA.html</anchorfile>\n" + "      <anchor>" +
                           md->anchor().data() + "</anchor>\n" +
                           "      <arglist>(int a) const</arglist>\n" + "    </member>\n";
    EXPECT_EQ(written(), expected) << c.type;
    EXPECT_TRUE(wellFormed(written())) << written();
  }
}

// The bit for TypeClass silences the second call, but TypeGroup has a bit of its own, so the third
// call writes the same record again and the text is exactly twice as long.
TEST_F(MemberTagTest, RecordedOncePerCompoundKind)
{
  PageClass cd("A");
  auto md = makeMember("int", "x", nullptr, MemberType_Variable);
  md->setMemberClass(&cd);
  md->setDocumentation("Documented.", "a.h", 9);
  md->setAnchor();
  md->_writeTagData(DefinitionIntf::TypeClass);
  std::string once = written();
  md->_writeTagData(DefinitionIntf::TypeClass); // a second section of the same page
  EXPECT_EQ(written(), once);
  EXPECT_NE(once.find("<member kind=\"variable\">"), std::string::npos);
  // A null argument string still gives an arglist element, an empty one.
  EXPECT_NE(once.find("<arglist></arglist>"), std::string::npos);
  md->_writeTagData(DefinitionIntf::TypeGroup); // a group page is another compound element
  EXPECT_EQ(written(), once + once);
}

// An enumeration with two values; \a enumDocumented and \a valueDocumented decide what is
// linkable in the project.
struct EnumFixture
{
  EnumFixture(bool enumDocumented, bool valueDocumented)
  {
    en = makeMember("", "Color", nullptr, MemberType_Enumeration);
    red = makeMember("", "Red", nullptr, MemberType_EnumValue);
    ext = makeMember("", "Ext", nullptr, MemberType_EnumValue);
    for (MemberDef *md : {en.get(), red.get(), ext.get()})
      md->setFileDef(&fd);
    if (enumDocumented) en->setDocumentation("An enumeration.", "a.h", 1);
    if (valueDocumented) red->setDocumentation("A value.", "a.h", 2);
    ext->setReference("other.tag"); // read from another project's tag file
    // The link is made in both directions: a value knows its enumeration, and the enumeration
    // lists the values it has to record.
    red->setEnumScope(en.get());
    ext->setEnumScope(en.get());
    en->insertEnumField(red.get());
    en->insertEnumField(ext.get());
    for (MemberDef *md : {en.get(), red.get(), ext.get()})
      md->setAnchor();
  }
  // Declared before the members, so the file outlives the members that point to it.
  PageFile fd{"a.h"};
  std::unique_ptr<MemberDef> en, red, ext;
};

TEST_F(MemberTagTest, EnumValueRecords)
{
  // Red has no documentation of its own here and is still recorded, because its enumeration is
  // documented.
  EnumFixture f(true, false);
  f.en->_writeTagData(DefinitionIntf::TypeFile);
  std::string out = written();
  std::string valueRecord =
      std::string("    <member kind=\"enumvalue\">\n") + "      <name>Red</name>\n" +
      "      <anchorfile>a.h_8h.html</anchorfile>\n" + "      <anchor>" + f.red->anchor().data() +
      "</anchor>\n" + "      <arglist></arglist>\n" + "    </member>\n";
  size_t enumPos = out.find("<member kind=\"enumeration\">");
  ASSERT_NE(enumPos, std::string::npos) << out;
  EXPECT_NE(out.find(valueRecord, enumPos), std::string::npos) << out;
  EXPECT_EQ(out.find("<name>Ext</name>"), std::string::npos) << "a reference is not recorded";
  EXPECT_TRUE(wellFormed(out)) << out;

  // the enumeration marked its values: the value's own later call writes nothing
  size_t before = written().size();
  f.red->_writeTagData(DefinitionIntf::TypeFile);
  EXPECT_EQ(written().size(), before);
}

// With the enumeration undocumented, no enumeration record appears in either case. Red is then
// judged by itself: it is left out without documentation and recorded with it.
TEST_F(MemberTagTest, ValuesOfAnUnlinkableEnumerationNeedALinkableValue)
{
  struct Case
  {
    bool valueDocumented;
    bool recorded;
  } cases[] = {{false, false}, {true, true}};
  for (const Case &c : cases)
  {
    reset();
    EnumFixture f(false, c.valueDocumented);
    f.en->_writeTagData(DefinitionIntf::TypeFile);
    std::string out = written();
    EXPECT_EQ(out.find("kind=\"enumeration\""), std::string::npos) << out;
    EXPECT_EQ(out.find("<name>Red</name>") != std::string::npos, c.recorded) << out;
    // The mark is set in both cases, also when no text was written for the value.
    EXPECT_NE(f.red->tagDataWritten() & (1u << DefinitionIntf::TypeFile), 0u);
  }
}

TEST_F(MemberTagTest, NoTagFileWritesNothingButMarks)
{
  Config_getString("GENERATE_TAGFILE") = "";
  // Both are documented, so the empty option alone accounts for the missing text.
  EnumFixture f(true, true);
  f.en->_writeTagData(DefinitionIntf::TypeFile);
  EXPECT_EQ(written(), "");
  EXPECT_EQ(f.en->tagDataWritten(), 1u << DefinitionIntf::TypeFile);
  EXPECT_EQ(f.red->tagDataWritten(), 1u << DefinitionIntf::TypeFile);
}
