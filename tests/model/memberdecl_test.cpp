/*
 * Checks the exact sequence of output calls made when a member's declaration row, exception list,
 * enum values or argument list is written. Apart from the test of addTemplateNames, the tests
 * build a member, place it in a container, give it texts and an anchor where these matter, and
 * then call the writer. RecordingOutput turns the calls into lines of text, which are compared
 * whole or searched for fragments. Lines that begin with "man:" belong to the second format, which
 * is recorded when RecordingOutput is built with true; the lines without a prefix belong to HTML.
 */
#include <gtest/gtest.h>

#include <functional>

#include "memberfixture.h"
#include "message.h"
#include "memberlist.h"
#include "membername.h"
#include "namespacedef.h"

using namespace memberfixture;

class MemberDeclTest : public ::testing::Test
{
protected:
  // Runs before each test body, because the tests write to global options and to the static
  // MemberDef::s_indentLevel, which outlive a single test.
  void SetUp() override { resetMemberEnvironment(); }
};

// The trace with the member's anchor shown as "ANC", so expected rows stay readable.
static std::string traceOf(const RecordingOutput &out, const MemberDef *md)
{
  std::string s = out.text();
  // A null string has a null data() pointer, and building a std::string from null is undefined, so
  // a member without an anchor yields an empty text here.
  std::string anc = md->anchor().data() ? md->anchor().data() : "";
  // An empty search text would be found at position 0 again and again, and the loop below would
  // never end.
  if (anc.empty()) return s;
  // Searches from the start after each replacement. This ends because a digest anchor has at least
  // 33 characters and is replaced by three, so the text shrinks with each pass.
  for (size_t p; (p = s.find(anc)) != std::string::npos;)
    s.replace(p, anc.size(), "ANC");
  return s;
}

// Pins the whole row of a documented public function, call by call. The formats differ at the
// column break: only man gets a blank after the type, and then both get insertMemberAlign(false).
// The number in startMemberItem is 0 for this plain row; later tests expect 1 for a member of an
// anonymous scope and 3 for a C++ template member.
TEST_F(MemberDeclTest, PlainFunctionRow)
{
  PageClass cd("A");
  auto md = makeMember("int", "f", "(int a)", MemberType_Function);
  md->setMemberClass(&cd);
  md->setDocumentation("Does things.", "a.h", 9);
  md->setAnchor();
  RecordingOutput out(true);
  md->writeDeclaration(out.ol, &cd, nullptr, nullptr, nullptr, false, DefinitionIntf::TypeClass);
  EXPECT_EQ(traceOf(out, md.get()), "startMemberDeclaration()\n"
                                    "man:startMemberDeclaration()\n"
                                    "startMemberItem(\"ANC\",0,null)\n"
                                    "man:startMemberItem(\"ANC\",0,null)\n"
                                    "docify(\"int\")\n"
                                    "man:docify(\"int\")\n"
                                    "man:docify(\" \")\n"
                                    "insertMemberAlign(false)\n"
                                    "man:insertMemberAlign(false)\n"
                                    "writeObjectLink(null,\"classA\",\"ANC\",\"f\")\n"
                                    "man:writeObjectLink(null,\"classA\",\"ANC\",\"f\")\n"
                                    "writeString(\" \")\n"
                                    "man:writeString(\" \")\n"
                                    "docify(\"(int a)\")\n"
                                    "man:docify(\"(int a)\")\n"
                                    "endMemberItem()\n"
                                    "man:endMemberItem()\n"
                                    "endMemberDeclaration(\"ANC\",null)\n"
                                    "man:endMemberDeclaration(\"ANC\",null)\n");
  // Parts of the row go to one format only, so the writer switches formats while it works. HTML
  // has to be on again at the end, or whatever the caller writes next would be missing from the
  // page.
  EXPECT_TRUE(out.ol.isEnabled(OutputGenerator::Html));
}

// A linked name goes through writeObjectLink and an unlinked one is set in bold, so each case must
// show one of the two and not the other. Protection hides the documented private function, but a
// documented private friend is linked all the same, because friends are exempt from the check for
// private members.
TEST_F(MemberDeclTest, NameIsLinkedOnlyWhenVisible)
{
  struct Case
  {
    bool documented;
    Protection prot;
    MemberType type;
    bool linked;
  } cases[] = {
      // EXTRACT_PRIVATE is off
      {true, Public, MemberType_Function, true},
      {false, Public, MemberType_Function, false},
      {true, Private, MemberType_Function, false},
      {true, Private, MemberType_Friend, true},
  };
  for (const Case &c : cases)
  {
    PageClass cd("A");
    auto md = makeMember("int", "g", "()", c.type, c.prot);
    md->setMemberClass(&cd);
    if (c.documented) md->setDocumentation("Docs.", "a.h", 9);
    md->setAnchor();
    RecordingOutput out;
    md->writeDeclaration(out.ol, &cd, nullptr, nullptr, nullptr, false, DefinitionIntf::TypeClass);
    std::string t = traceOf(out, md.get());
    EXPECT_EQ(t.find("writeObjectLink(") != std::string::npos, c.linked) << t;
    // The pattern includes the name between the bold calls, so other bold text in the row cannot
    // satisfy it by accident.
    EXPECT_EQ(t.find("startBold()\ndocify(\"g\")\nendBold()") != std::string::npos, !c.linked) << t;
  }
}

// An undocumented variable has its name in bold instead of a link, and the row itself is bracketed
// by startQuorAnchor and endQuorAnchor, so that a reference to the member still has a place to
// land. The end call must come after the initializer, which belongs to the anchored part.
TEST_F(MemberDeclTest, UndocumentedRowCarriesItsOwnAnchor)
{
  PageFile fd("f.h");
  auto md = makeMember("int", "counter", nullptr, MemberType_Variable);
  md->setFileDef(&fd);
  md->setInitializer("= 5");
  // The text "= 5" holds no line break and counts as 0 lines. An initializer is shown only while
  // its count is below the limit, so 0 is below 30 and the text appears, whereas a limit of 0
  // would drop it from the row.
  md->setMaxInitLines(30);
  md->setAnchor();
  RecordingOutput out(true);
  md->writeDeclaration(out.ol, nullptr, nullptr, &fd, nullptr, false, DefinitionIntf::TypeFile);
  std::string t = traceOf(out, md.get());
  EXPECT_NE(t.find("startQuorAnchor(\"f.h_8h\",\"f.h\",\"ANC\",\"f.h::counter\",null)\n"
                   "man:startQuorAnchor(\"f.h_8h\",\"f.h\",\"ANC\",\"f.h::counter\",null)\n"
                   "docify(\"\n\")\n"),
            std::string::npos)
      << t;
  // the initializer follows the name after a space; then the anchor is closed
  EXPECT_NE(t.find("endBold()\nman:endBold()\nwriteString(\" \")\nman:writeString(\" \")\n"
                   "docify(\"= 5\")\nman:docify(\"= 5\")\nendQuorAnchor(\"f.h_8h\",\"ANC\")"),
            std::string::npos)
      << t;
}

// Here md stands for inner, a member of an anonymous scope, and setFromAnonymousMember ties the
// two together. Writing the row of md must mark both as shown, although inner itself is not
// written by this test.
TEST_F(MemberDeclTest, MemberOfAnAnonymousScope)
{
  PageClass cd("A");
  auto inner = makeMember("int", "x", nullptr, MemberType_Variable);
  inner->setMemberClass(&cd);
  inner->setDocumentation("Docs.", "a.h", 3);
  inner->setAnchor();
  auto md = makeMember("int", "x", nullptr, MemberType_Variable);
  md->setMemberClass(&cd);
  md->setDocumentation("Docs.", "a.h", 3);
  md->setFromAnonymousMember(inner.get());
  md->setAnchor();
  // The level decides how many indents open the row: 2 gives two writeNonBreakableSpace(3) calls
  // right after startMemberItem, in both formats.
  MemberDef::s_indentLevel = 2;
  RecordingOutput out(true);
  md->writeDeclaration(out.ol, &cd, nullptr, nullptr, nullptr, false, DefinitionIntf::TypeClass);
  std::string t = traceOf(out, md.get());
  // Comparing two positions ties the expected text to the first startMemberItem of the trace. A
  // plain search would also accept the text at some later place.
  EXPECT_EQ(t.find("startMemberItem(\"ANC\",1,null)\nman:startMemberItem(\"ANC\",1,null)\n"
                   "writeNonBreakableSpace(3)\nman:writeNonBreakableSpace(3)\n"
                   "writeNonBreakableSpace(3)\nman:writeNonBreakableSpace(3)\n"),
            t.find("startMemberItem"))
      << t;
  // HTML alone gets the indent in place of the column break
  EXPECT_NE(t.find("man:docify(\" \")\nwriteNonBreakableSpace(3)\nwriteObjectLink("),
            std::string::npos)
      << t;
  // The row has neither a column break, which the indent replaces, nor an anchor bracket, since
  // the documented name is a link.
  EXPECT_EQ(t.find("insertMemberAlign"), std::string::npos);
  EXPECT_EQ(t.find("startQuorAnchor"), std::string::npos);
  EXPECT_TRUE(inner->anonymousDeclShown());
  EXPECT_TRUE(md->anonymousDeclShown());
}

// Builds a list with a single template argument. MemberDef copies the list it is given, so the
// caller may drop the result as soon as the member has been constructed.
static std::unique_ptr<ArgumentList> templateList(const char *type, const char *name,
                                                  const char *defval = "")
{
  auto al = std::make_unique<ArgumentList>();
  auto *a = new Argument;
  a->type = type;
  a->name = name;
  a->defval = defval;
  al->append(a);
  return al;
}

TEST_F(MemberDeclTest, TemplateMemberGetsItsPrefixInCppOnly)
{
  // C++ writes the parameters on a row of their own above the member's; Java writes them
  // in the member's own two-cell row, after the modifiers and before the type
  struct Case
  {
    SrcLangExt lang;
    const char *paramType, *paramName, *defval, *type;
    bool prefix;
    // What the row must hold besides the prefix. C++ keeps the type as it is and passes true to
    // insertMemberAlign. Java merges the parameters into the type text: type "static final T" with
    // parameter T and bound "extends Number" becomes "static final <T extends Number> T", so the
    // list lands between the modifiers and the type.
    const char *item, *typeText, *align;
  } cases[] = {
      {SrcLangExt_Cpp, "typename", "T", "int", "T", true, "startMemberItem(\"ANC\",3,null)",
       "docify(\"T\")", "insertMemberAlign(true)"},
      {SrcLangExt_Java, "T", "", "", "T", false, "startMemberItem(\"ANC\",0,null)",
       "docify(\"<T> T\")", "insertMemberAlign(false)"},
      // a Java parameter as the scanner stores it: its name and its bound
      {SrcLangExt_Java, "extends Number", "T", "", "static final T", false,
       "startMemberItem(\"ANC\",0,null)", "docify(\"static final <T extends Number> T\")",
       "insertMemberAlign(false)"},
  };
  for (const Case &c : cases)
  {
    PageClass cd("A");
    auto tal = templateList(c.paramType, c.paramName, c.defval);
    auto md = std::make_unique<MemberDef>("a.h", 5, 1, c.type, "get", "()", nullptr, Public, Normal,
                                          false, Member, MemberType_Function, tal.get(), nullptr);
    md->setMemberClass(&cd);
    md->setLanguage(c.lang);
    md->setDocumentation("Docs.", "a.h", 4);
    md->setAnchor();
    RecordingOutput out;
    md->writeDeclaration(out.ol, &cd, nullptr, nullptr, nullptr, false, DefinitionIntf::TypeClass);
    std::string t = traceOf(out, md.get());
    // Read in a row, these calls spell "template<typename T = int> ". The " = " and "int" come
    // from the default value, which only the first case has.
    std::string prefix =
        "startMemberTemplateParams()\ndocify(\"template<\")\ndocify(\"typename\")\n"
        "docify(\" \")\ndocify(\"T\")\ndocify(\" = \")\ndocify(\"int\")\n"
        "docify(\"> \")\nendMemberTemplateParams(\"ANC\",null)\n";
    EXPECT_EQ(t.find(prefix) != std::string::npos, c.prefix) << t;
    // Looks for the bare word, so a Java case fails on a template row of whatever form, not just
    // on the exact C++ prefix above.
    EXPECT_EQ(t.find("TemplateParams") != std::string::npos, c.prefix) << t;
    EXPECT_NE(t.find(c.item), std::string::npos) << t;
    EXPECT_NE(t.find(std::string(c.typeText) + "\n"), std::string::npos) << t;
    EXPECT_NE(t.find(c.align), std::string::npos) << t;
  }
}

// Covers two writers of the same clause. writeDeclaration puts it into the member's row as one
// plain text after the arguments, and writeExceptionList splits it into separate entries, with a
// warning when the parentheses do not match up.
TEST_F(MemberDeclTest, ExceptionLists)
{
  PageClass cd("A");
  auto md =
      std::make_unique<MemberDef>("a.h", 5, 1, "void", "run", "()", "throw(A,B)", Public, Normal,
                                  false, Member, MemberType_Function, nullptr, nullptr);
  md->setMemberClass(&cd);
  md->setDocumentation("Docs.", "a.h", 4);
  md->setAnchor();
  RecordingOutput out;
  md->writeDeclaration(out.ol, &cd, nullptr, nullptr, nullptr, false, DefinitionIntf::TypeClass);
  EXPECT_NE(out.text().find("writeString(\" \")\ndocify(\"()\")\nwriteString(\" \")\n"
                            "docify(\"throw(A,B)\")\n"
                            "endMemberItem()"),
            std::string::npos)
      << out.text();
  // the row holds one line, however the source spreads the clause
  auto spread = std::make_unique<MemberDef>("a.java", 5, 1, "void", "run", "()",
                                            " throws A,\n      B", Public, Normal, false, Member,
                                            MemberType_Function, nullptr, nullptr);
  spread->setMemberClass(&cd);
  spread->setAnchor();
  RecordingOutput sout;
  spread->writeDeclaration(sout.ol, &cd, nullptr, nullptr, nullptr, false,
                           DefinitionIntf::TypeClass);
  // The clause was stored with a leading blank, a line break and an indent. The leading blank is
  // dropped and the break with its indent shrinks to one blank, which gives "throws A, B".
  EXPECT_NE(sout.text().find("writeString(\" \")\ndocify(\"throws A, B\")\n"), std::string::npos)
      << sout.text();

  struct Case
  {
    const char *excp;
    // The entry calls in order. One with the keyword opens a clause, one with null and false
    // separates two names, and one with null and true closes the clause. A comma stays with the
    // name before it, so "throw(A,B)" gives "A," and then "B". A braced text with two clauses
    // gives two complete groups.
    const char *entries;
    // A fragment of the expected warning, or null when stderr must stay empty. A clause that lacks
    // its closing parenthesis is still written as far as it goes, but the closing entry is left
    // out.
    const char *warning;
    // The language decides what a missing opening parenthesis means: C++ reports it, while for
    // Java and C# the clause is complete as it stands. The text is written as plain text in either
    // case.
    SrcLangExt lang = SrcLangExt_Cpp;
  } cases[] = {
      {"throw(A,B)",
       "exceptionEntry(\"throw\",false)\ndocify(\"A,\")\nexceptionEntry(null,false)\n"
       "docify(\"B\")\nexceptionEntry(null,true)\n",
       nullptr},
      {"{throw(A);noexcept(B);}",
       "exceptionEntry(\"throw\",false)\ndocify(\"A\")\nexceptionEntry(null,true)\n"
       "exceptionEntry(\"noexcept\",false)\ndocify(\"B\")\nexceptionEntry(null,true)\n",
       nullptr},
      {"throw A", "docify(\" \")\ndocify(\"throw A\")\n",
       "missing ( in exception list on member run"},
      // Java and C# write their throws clauses without parentheses
      {"throws IOException, Exception",
       "docify(\" \")\ndocify(\"throws IOException, Exception\")\n", nullptr, SrcLangExt_Java},
      {"throws Exception", "docify(\" \")\ndocify(\"throws Exception\")\n", nullptr,
       SrcLangExt_CSharp},
      {"throw(A", "exceptionEntry(\"throw\",false)\ndocify(\"A\")\n",
       "missing ) in exception list on member run"},
      {"throw(A,B",
       "exceptionEntry(\"throw\",false)\ndocify(\"A,\")\nexceptionEntry(null,false)\n"
       "docify(\"B\")\n",
       "missing ) in exception list on member run"},
  };
  for (const Case &c : cases)
  {
    auto emd = std::make_unique<MemberDef>("a.h", 5, 1, "void", "run", "()", c.excp, Public, Normal,
                                           false, Member, MemberType_Function, nullptr, nullptr);
    emd->setLanguage(c.lang);
    RecordingOutput eout;
    // Done before the capture starts, so that the captured text holds only what writeExceptionList
    // prints.
    initWarningFormat();
    testing::internal::CaptureStderr();
    writeExceptionList(eout.ol, &cd, emd.get());
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(eout.text(), c.entries) << c.excp;
    if (c.warning)
      EXPECT_NE(err.find(c.warning), std::string::npos) << err;
    else
      EXPECT_EQ(err, "");
  }
}

// On a group's page the class, namespace and file arguments are null and only the group is passed.
// The link must lead to the group's page, not to the class, and the name is written as "A::f",
// because on such a page the row itself has to tell which class the member belongs to.
TEST_F(MemberDeclTest, GroupedMemberOnItsGroupPage)
{
  PageClass cd("A");
  PageGroup gd("G");
  auto md = makeMember("int", "f", "()", MemberType_Function);
  md->setMemberClass(&cd);
  md->setDocumentation("Docs.", "a.h", 4);
  md->setGroupDef(&gd, Grouping::GROUPING_INGROUP, "g.h", 2, true);
  md->setAnchor();
  RecordingOutput out;
  md->writeDeclaration(out.ol, nullptr, nullptr, nullptr, &gd, true, DefinitionIntf::TypeGroup);
  // The group was set before the anchor here, and the anchor must still begin with the group's
  // letter. The opposite order is tested in memberdef_test.cpp.
  EXPECT_EQ(md->anchor().at(0), 'g');
  EXPECT_NE(traceOf(out, md.get()).find("writeObjectLink(null,\"group__G\",\"ANC\",\"A::f\")"),
            std::string::npos)
      << out.text();
}

// An enumeration row of \a n undocumented values written through its file's member list.
static std::string enumRow(int n, int perLine, bool manDisabledByCaller, bool *manStillOff)
{
  Config_getInt("ENUM_VALUES_PER_LINE") = perLine;
  PageFile fd("f.h");
  // Keeps the members after release() gives them up. It is declared before ml, so it is destroyed
  // after that list, which merely refers to the enum.
  MemberName owner("all");
  auto *en = makeMember("", "Color", nullptr, MemberType_Enumeration).release();
  en->setFileDef(&fd);
  en->setDocumentation("Colours.", "f.h", 1);
  owner.append(en);
  for (int i = 0; i < n; i++)
  {
    QCString name;
    name.sprintf("V%d", i);
    auto *v = makeMember("", name, nullptr, MemberType_EnumValue).release();
    v->setFileDef(&fd);
    v->setEnumScope(en);
    // Only the enum goes into ml, so its values can reach the row just through their link to the
    // enum made here.
    en->insertEnumField(v);
    owner.append(v);
  }
  en->setAnchor();
  MemberList ml(MemberListType_decEnumMembers);
  ml.append(en);
  RecordingOutput out(true);
  if (manDisabledByCaller) out.ol.disable(OutputGenerator::Man);
  ml.writePlainDeclarations(out.ol, nullptr, nullptr, &fd, nullptr, DefinitionIntf::TypeFile,
                            nullptr, nullptr);
  // Read after the row has been written, because the question is what state the writer leaves
  // behind. Callers that do not need the answer pass null.
  if (manStillOff) *manStillOff = !out.ol.isEnabled(OutputGenerator::Man);
  return out.text();
}

// Counts by plain text search, so a pattern without a leading newline also matches lines that
// begin with "man:". Callers that want one format alone must build that into the pattern.
static int countOf(const std::string &s, const std::string &what)
{
  int n = 0;
  for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1))
    n++;
  return n;
}

// Six values at four per line need breaks, since they do not fit on one line. The fragments below
// check where the breaks stand, and the counts make sure that there are no others.
TEST_F(MemberDeclTest, EnumValuesInline)
{
  std::string t = enumRow(6, 4, false, nullptr);
  EXPECT_NE(t.find("writeString(\"enum \")\n"), std::string::npos) << t;
  // breaks in HTML before the first and the fifth value and before the closing brace
  EXPECT_NE(t.find("docify(\"{ \")\nman:docify(\"{ \")\nlineBreak(null)\n"
                   "writeString(\"&#160;&#160;\")\nstartBold()\nman:startBold()\n"
                   "docify(\"V0\")"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("lineBreak(null)\nwriteString(\"&#160;&#160;\")\nstartBold()\n"
                   "man:startBold()\ndocify(\"V4\")"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("lineBreak(null)\ndocify(\" }\")"), std::string::npos) << t;
  EXPECT_EQ(countOf(t, "lineBreak("), 3);
  EXPECT_EQ(countOf(t, "man:writeString(\"\n\")"), 0) << "no line ends in man pages";
  // The newline at the start of the pattern rules out lines with the "man:" prefix, so this counts
  // HTML alone: 6 line ends for 6 values. The next count takes the man separators, 5 between 6
  // values.
  EXPECT_EQ(countOf(t, "\nwriteString(\"\n\")"), 6);
  EXPECT_EQ(countOf(t, "man:writeString(\", \")"), 5);

  // Four values at four per line just fit, so the list stays on one line without a single break.
  EXPECT_EQ(countOf(enumRow(4, 4, false, nullptr), "lineBreak("), 0);
  // A limit of 0 turns the inline list off altogether: neither the opening brace nor a value may
  // appear.
  std::string none = enumRow(4, 0, false, nullptr);
  EXPECT_EQ(none.find("{ "), std::string::npos) << none;
  EXPECT_EQ(none.find("V0"), std::string::npos) << none;
}

// The caller has man switched off before the row is written. The row switches formats for its own
// needs, so it must restore the earlier state and not simply enable everything, or man output
// would come back in the middle of the row or after it.
TEST_F(MemberDeclTest, EnumRowKeepsTheCallersDisabledFormats)
{
  bool manStillOff = false;
  std::string t = enumRow(6, 4, true, &manStillOff);
  EXPECT_EQ(t.find("man:"), std::string::npos) << t;
  EXPECT_TRUE(manStillOff);
}

// Traces writeDefArgumentList for "(int a, char *b=0) const". Each parameter has a type part and a
// name part. The comma is written inside the name part of a, the default value of b follows its
// name in typewriter style, and " const" comes after the list. The first flag of endParameterName
// is false for a and true for b, the last one. The parentheses are written as text for man only,
// and the emphasis around names is for HTML only.
TEST_F(MemberDeclTest, ArgumentListOfAHeading)
{
  PageClass cd("A");
  auto al = std::make_unique<ArgumentList>();
  auto *a = new Argument;
  a->type = "int";
  a->name = "a";
  al->append(a);
  auto *b = new Argument;
  b->type = "char *";
  b->name = "b";
  b->defval = "0";
  al->append(b);
  al->constSpecifier = true;
  auto md = std::make_unique<MemberDef>("a.h", 5, 1, "void", "f", "(int a, char *b=0) const",
                                        nullptr, Public, Normal, false, Member, MemberType_Function,
                                        nullptr, al.get());
  md->setMemberClass(&cd);

  RecordingOutput out(true);
  EXPECT_TRUE(writeDefArgumentList(out.ol, &cd, "A", md.get()));
  EXPECT_EQ(out.text(), "docify(\" \")\nman:docify(\" \")\n"
                        "endMemberDocName()\nman:endMemberDocName()\n"
                        "startParameterList(true)\nman:startParameterList(true)\n"
                        "man:docify(\"(\")\nman:endMemberDocName()\n"
                        "startParameterType(true,null)\nman:startParameterType(true,null)\n"
                        "docify(\"int\")\nman:docify(\"int\")\n"
                        "endParameterType()\nman:endParameterType()\n"
                        "startParameterName(false)\nman:startParameterName(false)\n"
                        "startEmphasis()\ndocify(\"a\")\nman:docify(\"a\")\nendEmphasis()\n"
                        "docify(\", \")\nman:docify(\", \")\n"
                        "endParameterName(false,false,true)\n"
                        "man:endParameterName(false,false,true)\n"
                        "startParameterType(false,null)\nman:startParameterType(false,null)\n"
                        "docify(\"char *\")\nman:docify(\"char *\")\n"
                        "endParameterType()\nman:endParameterType()\n"
                        "startParameterName(false)\nman:startParameterName(false)\n"
                        "startEmphasis()\ndocify(\"b\")\nman:docify(\"b\")\nendEmphasis()\n"
                        "docify(\" = \")\nman:docify(\" = \")\n"
                        "startTypewriter()\nman:startTypewriter()\n"
                        "docify(\"0\")\nman:docify(\"0\")\n"
                        "endTypewriter()\nman:endTypewriter()\n"
                        "man:docify(\")\")\n"
                        "endParameterName(true,false,true)\n"
                        "man:endParameterName(true,false,true)\n"
                        "docify(\" const\")\nman:docify(\" const\")\n");

  // a format the caller switched off stays off throughout
  RecordingOutput quiet(true);
  quiet.ol.disable(OutputGenerator::Man);
  writeDefArgumentList(quiet.ol, &cd, "A", md.get());
  EXPECT_EQ(quiet.text().find("man:"), std::string::npos) << quiet.text();
  EXPECT_FALSE(quiet.ol.isEnabled(OutputGenerator::Man));
}

// A Tcl argument list is written as a single text in Tcl's own notation: a plain parameter is its
// name, and one with a default value becomes a braced pair, so a and b with default 1 give "a {b
// 1}". The class is null and the scope name empty, which the writer has to accept for a proc that
// belongs to a file.
TEST_F(MemberDeclTest, TclArgumentList)
{
  auto al = std::make_unique<ArgumentList>();
  auto *a = new Argument;
  a->name = "a";
  al->append(a);
  auto *b = new Argument;
  b->name = "b";
  b->defval = "1";
  al->append(b);
  PageFile fd("p.tcl");
  auto md = std::make_unique<MemberDef>("p.tcl", 5, 1, "", "proc", "a b", nullptr, Public, Normal,
                                        false, Member, MemberType_Function, nullptr, al.get());
  md->setLanguage(SrcLangExt_Tcl);
  RecordingOutput out;
  EXPECT_TRUE(writeDefArgumentList(out.ol, nullptr, "", md.get()));
  EXPECT_NE(out.text().find("startParameterName(false)\ndocify(\"a {b 1}\")\n"
                            "endParameterName(true,false,false)\n"),
            std::string::npos)
      << out.text();
}

// The template part is added after each whole-word match of the class name in the text. The name
// is compared without scope or arguments, so "ns::Vec<T>" looks for "Vec". A match that has
// arguments already, as "Vec<int>", is left alone, and so is the longer word "Vector". In "Vec*,
// Vec" both places are completed.
TEST_F(MemberDeclTest, AddTemplateNames)
{
  struct Case
  {
    const char *s, *n, *t, *expected;
  } cases[] = {
      {"Vec", "Vec<T>", "<T>", "Vec<T>"},
      {"Vec<int>", "Vec<T>", "<T>", "Vec<int>"},
      {"Vector", "Vec<T>", "<T>", "Vector"},
      {"const Vec &", "ns::Vec<T>", "<T>", "const Vec<T> &"},
      {"Vec*, Vec", "Vec", "<T>", "Vec<T>*, Vec<T>"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(addTemplateNames(c.s, c.n, c.t), c.expected) << c.s;
}

// A base's member shown among a derived class's inherited rows is recorded with the base:
// the derived page must not take its tag record, nor mark it as written for classes.
TEST_F(MemberDeclTest, InheritedRowLeavesTheTagRecordToTheBase)
{
  PageClass base("B"), derived("D");
  auto md = makeMember("int", "f", "()", MemberType_Function);
  md->setMemberClass(&base);
  md->setDocumentation("Does things.", "b.h", 9);
  md->setAnchor();
  // tagDataWritten is a set of bits, one for each kind of page. Masking with the class bit keeps
  // marks for other kinds out of both checks.
  const unsigned classMark = 1u << DefinitionIntf::TypeClass;
  RecordingOutput inherited(true);
  md->writeDeclaration(inherited.ol, &derived, nullptr, nullptr, nullptr, false,
                       DefinitionIntf::TypeClass, &base, "pub_methods_classB");
  EXPECT_EQ(md->tagDataWritten() & classMark, 0u);
  // The same member on its own class page does set the bit, which proves that the zero above came
  // from the inherited row and not from a mark that is missing in general.
  RecordingOutput own(true);
  md->writeDeclaration(own.ol, &base, nullptr, nullptr, nullptr, false, DefinitionIntf::TypeClass);
  EXPECT_EQ(md->tagDataWritten() & classMark, classMark);
}

namespace
{
struct PageNamespace : NamespaceDef
{
  // The linkability is fixed for the life of the object. The output file is "namespace" plus the
  // name, so "ns" has the page "namespacens" that a case below expects.
  PageNamespace(const char *n, bool linkable) : NamespaceDef("a.h", 1, 1, n), m_linkable(linkable)
  {
  }
  bool isLinkableInProject() const override { return m_linkable; }
  QCString getOutputFileBase() const override { return "namespace" + name(); }
  bool m_linkable;
};
} // namespace

// "More..." after a brief leads where the member's details are written: this page when it
// writes them, else the member's own page, the page the name links to as well.
TEST_F(MemberDeclTest, MoreLinkLeadsWhereTheDetailsAre)
{
  PageClass base("B"), derived("D");
  PageFile file("a");
  PageGroup group("G");
  PageNamespace ns("ns", true), hiddenNs("hidden", false);
  struct Case
  {
    const char *what;
    // Puts a new member into its containers; write then writes its row on the page under test.
    // Each case gets a member of its own, so containers set for one case do not carry over to the
    // next.
    std::function<void(MemberDef &)> place;
    std::function<void(MemberDef &, OutputList &)> write;
    const char *more; ///< the More link's target, or null for none
  };
  // The functions refer to the containers above by reference, so those have to be declared first
  // and live until the loop is done.
  const std::vector<Case> cases = {
      {"own class page", [&](MemberDef &md) { md.setMemberClass(&base); },
       [&](MemberDef &md, OutputList &ol)
       { md.writeDeclaration(ol, &base, nullptr, nullptr, nullptr, false, Definition::TypeClass); },
       "startTextLink(null,\"ANC\")"},
      {"inherited row on the derived page", [&](MemberDef &md) { md.setMemberClass(&base); },
       [&](MemberDef &md, OutputList &ol)
       {
         md.writeDeclaration(ol, &base, nullptr, nullptr, nullptr, false, Definition::TypeClass,
                             &derived, "pub_methods_classB");
       },
       "startTextLink(\"classB\",\"ANC\")"},
      {"namespace member on its file's page",
       [&](MemberDef &md)
       {
         md.setNamespace(&ns);
         md.setFileDef(&file);
       },
       [&](MemberDef &md, OutputList &ol)
       { md.writeDeclaration(ol, nullptr, nullptr, &file, nullptr, false, Definition::TypeFile); },
       "startTextLink(\"namespacens\",\"ANC\")"},
      {"grouped member on its class page",
       [&](MemberDef &md)
       {
         // The member is in a class and in a group. The group takes precedence for the details, so
         // the link leaves the class page although the class is the one being written.
         md.setMemberClass(&base);
         md.setGroupDef(&group, Grouping::GROUPING_INGROUP, "g.h", 2, true);
       },
       [&](MemberDef &md, OutputList &ol)
       { md.writeDeclaration(ol, &base, nullptr, nullptr, nullptr, false, Definition::TypeClass); },
       "startTextLink(\"group__G\",\"ANC\")"},
      // the namespace has no page, and the file page leaves its members' details to it
      {"member of a namespace without a page",
       [&](MemberDef &md)
       {
         md.setNamespace(&hiddenNs);
         md.setFileDef(&file);
       },
       [&](MemberDef &md, OutputList &ol)
       { md.writeDeclaration(ol, nullptr, nullptr, &file, nullptr, false, Definition::TypeFile); },
       nullptr},
  };
  for (const Case &c : cases)
  {
    auto md = makeMember("void", "frob", "()", MemberType_Function);
    c.place(*md);
    // Both texts are needed: the link follows the brief, and the detailed text gives it something
    // to lead to.
    md->setBriefDescription("Frobs it.", "a.h", 4);
    md->setDocumentation("In detail.", "a.h", 6);
    md->setAnchor();
    RecordingOutput out;
    c.write(*md, out.ol);
    std::string t = traceOf(out, md.get());
    size_t at = t.find("startTextLink(");
    // Cuts the first link call out of the trace, without its newline. A null page in it means the
    // page being written. Without a link the result is empty, which is what a case with a null
    // target expects.
    std::string link = at == std::string::npos ? "" : t.substr(at, t.find('\n', at) - at);
    EXPECT_EQ(link, c.more ? c.more : "") << c.what << "\n" << t;
  }
}
