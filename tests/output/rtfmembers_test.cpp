// The RTF generator's member lists, member groups, member documentation and field tables.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "rtf_testgen.h"
#include "rtfcheck.h"

namespace
{
using G = StringRTFGenerator;

const std::string reset = "\\pard\\plain ";

std::string ref(const char *style)
{
  return rtf_Style.find(style)->reference.str();
}

std::string bookmark(const char *key)
{
  const std::string tag = rtfFormatBmkStr(key).str();
  return "{\\bkmkstart " + tag + "}\n{\\bkmkend " + tag + "}\n";
}
} // namespace

TEST(RtfMembers, Operations)
{
  setUpRtf();
  const std::string h3 = ref("Heading3"), h4 = ref("Heading4"), h5 = ref("Heading5");
  const std::string bullet0 = ref("ListBullet0"), bullet1 = ref("ListBullet1");
  const std::string cont0 = ref("ListContinue0"), cont1 = ref("ListContinue1");
  const std::string group = ref("GroupHeader"), desc0 = ref("DescContinue0");
  // Border settings of one cell, ending in \cellx so that the position of the cell's right edge
  // can be appended as a number.
  const std::string cell = "\\clvertalt\\clbrdrt\\brdrs\\brdrw10\\brdrcf15 "
                           "\\clbrdrl\\brdrs\\brdrw10\\brdrcf15 "
                           "\\clbrdrb\\brdrs\\brdrw10\\brdrcf15 "
                           "\\clbrdrr \\brdrs\\brdrw10\\brdrcf15 \\cltxlrtb \\cellx";
  struct Case
  {
    const char *what;
    std::function<void(G &)> calls;
    std::string text;
    int level = 0;     // afterwards
    bool whole = true; // the text closes every group it opens
  } cases[] = {
      {"member list with a description",
       [](G &g)
       {
         // The item is at level 0 and uses ListBullet0. startMemberDescription raises the level to
         // 1, so the description gets ListContinue1, and endMemberDescription lowers it again. The
         // description and the list each close their own group.
         g.startMemberList();
         g.startMemberItem("a1", 0, nullptr);
         g.docify("int f()");
         g.endMemberItem();
         g.startMemberDescription("a1", nullptr);
         g.docify("Does f.");
         g.endMemberDescription();
         g.endMemberList();
       },
       "\n{\n" + reset + bullet0 + "\nint f()\\par\n{\n" + reset + cont1 +
           "{\\i Does f.}\\par\n}\n}\n"},
      {"a description raises the level", [](G &g) { g.startMemberDescription(nullptr, nullptr); },
       "{\n" + reset + cont1 + "{\\i ", 1, false},
      {"member subtitle and header",
       [](G &g)
       {
         // The header ends with a reset, while the subtitle sits in its own group and takes the
         // continue style of the current level, here 0.
         g.startMemberHeader("pub-methods");
         g.docify("Public");
         g.endMemberHeader();
         g.startMemberSubtitle();
         g.docify("sub");
         g.endMemberSubtitle();
       },
       reset + h3 + "\nPublic\\par\n" + reset + "\n{\n" + reset + cont0 + "\nsub\\par\n}\n"},
      {"member group without header",
       [](G &g)
       {
         // The group opened by startMemberGroupHeader is closed only by endMemberGroup, so the
         // calls must come as a set. Without a header the level stays 0, which selects
         // ListContinue0 and ListBullet0.
         g.startMemberGroupHeader(false);
         g.endMemberGroupHeader();
         g.startMemberGroup();
         g.docify("m");
         g.endMemberGroup(false);
       },
       "{\n" + reset + group + "\\par\n" + reset + cont0 + reset + bullet0 + "\nm}"},
      {"member group with header and documentation",
       [](G &g)
       {
         // With true the header raises the level, so documentation and members use ListContinue1
         // and ListBullet1. endMemberGroup must get the same value to bring the level back to 0.
         g.startMemberGroupHeader(true);
         g.docify("Group");
         g.endMemberGroupHeader();
         g.startMemberGroupDocs();
         g.docify("docs");
         g.endMemberGroupDocs();
         g.startMemberGroup();
         g.docify("m");
         g.endMemberGroup(true);
       },
       "{\n" + reset + group + "Group\\par\n" + reset + cont1 + "{\\i docs}\\par\n" + reset +
           bullet1 + "\nm}"},

      {"member documentation heading",
       [](G &g)
       {
         // startMemberDoc writes two index entries before the heading, so the member is found
         // under f as well as under A. The bookmark classA_a1 comes last, after the heading's
         // paragraph mark, though startQuorAnchor opens the sequence.
         g.startQuorAnchor("classA", "A", "a1", "A::f", "()");
         g.startMemberDoc("A", "f", "a1", "f", false);
         g.docify("int A::f()");
         g.endMemberDoc(true);
         g.endQuorAnchor("classA", "a1");
       },
       "{\\xe \\v f\\:A}\n{\\xe \\v A\\:f}\n" + reset + h4 + "{\n{\\b \nint A::f()}}\n\\par\n" +
           bookmark("classA_a1")},
      {"shown inline",
       [](G &g)
       {
         // The last argument picks Heading5 instead of Heading4; the index entries do not depend
         // on it.
         g.startMemberDoc("A", "g", "a2", "g", true);
         g.endMemberDoc(false);
       },
       "{\\xe \\v g\\:A}\n{\\xe \\v A\\:g}\n" + reset + h5 + "{\n{\\b \n}}\n\\par\n"},
      {"anonymous member",
       [](G &g)
       {
         // The name @0 and a null name get no index entries, but their headings are still written.
         g.startMemberDoc("A", "@0", "a3", "@0", false);
         g.endMemberDoc(false);
         g.startMemberDoc("A", nullptr, "a4", "", false);
         g.endMemberDoc(false);
       },
       reset + h4 + "{\n{\\b \n}}\n\\par\n" + reset + h4 + "{\n{\\b \n}}\n\\par\n"},
      {"inline header",
       [](G &g)
       {
         g.startInlineHeader();
         g.docify("H");
         g.endInlineHeader();
       },
       "{\n" + reset + h5 + "{\\b H}\\par}\n"},
      {"parameter types",
       [](G &g)
       {
         // Each end call writes one space, and a later type puts its separator between spaces,
         // which gives the two spaces after int. A null separator adds nothing, so the last two
         // spaces come from two end calls.
         g.startParameterType(true, "and");
         g.docify("int");
         g.endParameterType();
         g.startParameterType(false, "and");
         g.docify("char");
         g.endParameterType();
         g.startParameterType(false, nullptr);
         g.endParameterType();
       },
       "int  and char  "},
      {"exception entries",
       [](G &g)
       {
         // The first call writes the keyword and an opening parenthesis, a null keyword with false
         // only a space, and one with true the closing parenthesis. The comma comes from the
         // documented text, not from these calls.
         g.exceptionEntry("raises ", false);
         g.docify("E,");
         g.exceptionEntry(nullptr, false);
         g.docify("F");
         g.exceptionEntry(nullptr, true);
       },
       " raises (E, F)"},
      {"three labels",
       [](G &g)
       {
         g.startLabels();
         g.writeLabel("inline", false);
         g.writeLabel("virtual", false);
         // The true marks the last label and leaves out the comma and space after it.
         g.writeLabel("static", true);
         g.endLabels();
       },
       "{\\f2 [inline]}, {\\f2 [virtual]}, {\\f2 [static]}"},
      {"field table",
       [](G &g)
       {
         // The numbers after \cellx are right edges, not widths: 2187, 4374 and 8748 make two
         // columns of a quarter and one of half the full 8748. Cells fill from left to right, so
         // type, name and documentation must be written in this order.
         g.startMemberDocSimple();
         g.startInlineMemberType();
         g.docify("int");
         g.endInlineMemberType();
         g.startInlineMemberName();
         g.docify("x");
         g.endInlineMemberName();
         g.startInlineMemberDoc();
         g.docify("the x");
         g.endInlineMemberDoc();
         g.endMemberDocSimple();
       },
       "{\\par\n{" + h5 + "\nClass Members:\\par}\n" + reset + desc0 +
           "\\trowd \\trgaph108\\trleft426\\tblind426\\trbrdrt\\brdrs\\brdrw10\\brdrcf15 "
           "\\trbrdrl\\brdrs\\brdrw10\\brdrcf15 \\trbrdrb\\brdrs\\brdrw10\\brdrcf15 "
           "\\trbrdrr\\brdrs\\brdrw10\\brdrcf15 \\trbrdrh\\brdrs\\brdrw10\\brdrcf15 "
           "\\trbrdrv\\brdrs\\brdrw10\\brdrcf15 \n" +
           cell + "2187\n" + cell + "4374\n" + cell + "8748\n" +
           "\\pard \\widctlpar\\intbl\\adjustright\n"
           "{\\qr int\\cell }{x\\cell }{the x\\cell }{\\row }\n}\n"},
      {"operations of other formats",
       [](G &g)
       {
         // These calls must add nothing, not even a space, as the empty text is compared exactly.
         g.startMemberSections();
         g.endMemberSections();
         g.startMemberDocList();
         g.endMemberDocList();
         g.startAnonTypeScope(1);
         g.endAnonTypeScope(1);
         g.startMemberTemplateParams();
         g.endMemberTemplateParams("a", nullptr);
         g.insertMemberAlign(true);
         g.startMemberDeclaration();
         g.endMemberDeclaration("a", nullptr);
         g.writeInheritedSectionTitle("id", nullptr, "f", "a", "T", "N");
         g.startMemberDocPrefixItem();
         g.endMemberDocPrefixItem();
         g.startMemberDocName(false);
         g.endMemberDocName();
         g.startParameterList(true);
         g.startParameterName(false);
         g.endParameterName(true, false, true);
         g.endParameterList();
         g.writeLatexSpacing();
         g.writeSynopsis();
       },
       ""},
  };
  for (const Case &c : cases)
  {
    int level = 0;
    std::string text = rtfOf({},
                             [&](G &g)
                             {
                               c.calls(g);
                               level = g.level();
                             });
    EXPECT_EQ(text, c.text) << c.what;
    EXPECT_EQ(level, c.level) << c.what;
    if (c.whole)
    {
      EXPECT_EQ(rtfProblem(text), "") << c.what;
    }
  }
}
