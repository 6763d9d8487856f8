// The RTF style table, the user's style-sheet and extensions files, and the bookmark names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config.h"
#include "foundation/tempdir_fixture.h"
#include "message.h"
#include "rtfman/rtfstyle.h"

namespace
{
// Tests that expect warnings in the form "s.cfg:4: Warning: ..." call this before loading a file,
// so that settings left by an earlier test do not shape the messages.
void freshConfig()
{
  Config::instance()->init();
  initWarningFormat();
}

/** The name and number of a row of the built-in table. */
struct Expected
{
  std::string name;
  unsigned number;
};

// The table in its own order: twelve single styles, then six families with ten levels each, 12 +
// 60 = 72 rows.
std::vector<Expected> expectedStyles()
{
  std::vector<Expected> rows = {{"Heading1", 1},  {"Heading2", 2},  {"Heading3", 3},
                                {"Heading4", 4},  {"Heading5", 5},  {"Title", 15},
                                {"SubTitle", 16}, {"BodyText", 17}, {"DenseText", 18},
                                {"Header", 28},   {"Footer", 29},   {"GroupHeader", 30}};
  const char *families[] = {"CodeExample", "ListContinue", "DescContinue",
                            "LatexTOC",    "ListBullet",   "ListEnum"};
  // A family's numbers start at 40 + 10 * f and the level is added: LatexTOC is family 3, so
  // LatexTOC3 gets 40 + 30 + 3 = 73. The order of the families therefore fixes their numbers.
  for (int f = 0; f < 6; f++)
    for (int k = 0; k < 10; k++)
      rows.push_back({std::string(families[f]) + char('0' + k), (unsigned)(40 + 10 * f + k)});
  return rows;
}
} // namespace

TEST(RtfStyle, BuiltInTableWithoutStyleSheet)
{
  loadDefaultStyles(rtf_Style);
  const std::vector<Expected> expected = expectedStyles();
  // ASSERT, because the loop below indexes expected by the position in the table and would run
  // past its 72 rows if the table held more.
  ASSERT_EQ(rtf_Style.count(), 72u);
  SDict<StyleData>::Iterator it(rtf_Style);
  size_t i = 0;
  for (StyleData *s = it.toFirst(); s; s = ++it, i++)
  {
    EXPECT_EQ(it.currentKey().str(), expected[i].name);
    EXPECT_EQ(s->index, expected[i].number) << expected[i].name;
    // rfind() with start 0 can only match at the front, so this asks whether the reference begins
    // with \s and the style's number.
    EXPECT_EQ(s->reference.str().rfind("\\s" + std::to_string(expected[i].number), 0), 0u)
        << expected[i].name;
  }
  EXPECT_EQ(rtf_Style_Default[72].name, nullptr);
  // spot checks of the rules by which the level rows vary
  EXPECT_STREQ(rtf_Style.find("CodeExample9")->definition, "\\sbasedon0 \\snext49 Code Example 9");
  EXPECT_STREQ(
      rtf_Style.find("LatexTOC3")->reference,
      "\\s73\\li1080\\sa21\\sb21\\widctlpar\\tqr\\tldot\\tx8640\\adjustright \\fs20\\cgrid ");
  EXPECT_STREQ(rtf_Style.find("LatexTOC3")->definition, "\\sbasedon0 \\snext84 LatexTOC 3");
  EXPECT_STREQ(rtf_Style.find("ListBullet2")->reference,
               "\\s82\\fi-360\\li1080\\widctlpar\\jclisttab\\tx1080\\ls3"
               "\\adjustright \\fs20\\cgrid ");
  EXPECT_STREQ(rtf_Style.find("ListContinue1")->reference,
               "\\s51\\li360\\sa60\\sb30\\qj\\widctlpar\\qj\\adjustright \\fs20\\cgrid ");
}

TEST(RtfStyle, StyleSheetLines)
{
  const char *const heading1Ref =
      "\\s1\\sb240\\sa60\\keepn\\widctlpar\\adjustright \\b\\f1\\fs36\\kerning36\\cgrid ";
  const char *const heading1Def = "\\sbasedon0 \\snext0 heading 1";
  // In the second row the value is split before \sbasedon: the front becomes the reference, the
  // rest the definition, each closed by a blank. In the rows without \sbasedon the built-in
  // definition stays. Comments and blank lines are counted, so Heading7 on the fourth line is
  // reported as s.cfg:4.
  struct Case
  {
    const char *file;
    const char *reference;             // of Heading1 afterwards
    const char *definition;            // of Heading1 afterwards
    std::vector<std::string> messages; // each must occur in standard error
  } cases[] = {
      {"Heading1 = \\s1\\b\n", "\\s1\\b ", heading1Def, {}},
      {"Heading1 = \\s1\\b \\sbasedon0 \\snext0 Big heading\n",
       "\\s1\\b ",
       "\\sbasedon0 \\snext0 Big heading ",
       {}},
      // a group, white space of every kind, and a CR before the line feed
      {"  Heading1\t=\t\\s1 {\\*\\pn x}\\fi-360\r\n", "\\s1 {\\*\\pn x}\\fi-360 ", heading1Def, {}},
      {"Heading1 = \\b\\f1\n",
       heading1Ref,
       heading1Def,
       {"Style sheet 'Heading1' contains no '\\s' clause.\n{\\b\\f1 }"}},
      {"# comment\n\n   # indented comment\nHeading7 = \\s7\n= \\s1\nno assignment\n"
       "Heading1 = \\s1\\i\n",
       "\\s1\\i ",
       heading1Def,
       {"s.cfg:4: Warning: Invalid style sheet name Heading7 ignored.",
        "s.cfg:5: Warning: Assignment of style sheet name expected!",
        "s.cfg:6: Warning: Assignment of style sheet name expected!"}},
      // later lines override earlier ones
      {"Heading1 = \\s1\\b\nHeading1 = \\s1\\i\n", "\\s1\\i ", heading1Def, {}},
      // a number RTF cannot read is refused and leaves the style alone
      {"Heading1 = \\s4000000000\\b\n",
       heading1Ref,
       heading1Def,
       {"Style sheet 'Heading1' gives the style number \\s4000000000, but RTF style numbers "
        "end at 32767"}},
  };
  for (const Case &c : cases)
  {
    TempDir dir;
    freshConfig();
    // rtf_Style is a global that the row before may have changed, so each row starts from the
    // defaults again.
    loadDefaultStyles(rtf_Style);
    const std::string name = dir.write("s.cfg", c.file);
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    loadStylesheet(name.c_str(), rtf_Style);
    std::string out = testing::internal::GetCapturedStdout();
    std::string errors = testing::internal::GetCapturedStderr();
    const StyleData *h1 = rtf_Style.find("Heading1");
    EXPECT_STREQ(h1->reference, c.reference) << c.file;
    EXPECT_STREQ(h1->definition, c.definition) << c.file;
    EXPECT_EQ(h1->index, 1u) << c.file;
    EXPECT_NE(out.find("Loading RTF style sheet " + name + "..."), std::string::npos) << out;
    for (const std::string &m : c.messages)
      EXPECT_NE(errors.find(m), std::string::npos) << c.file << "\n" << errors;
    if (c.messages.empty())
    {
      EXPECT_EQ(errors, "") << c.file;
    }
    // A name the table lacks, such as Heading7, is not added.
    EXPECT_EQ(rtf_Style.count(), 72u);
  }
}

TEST(RtfStyle, UnreadableFilesKeepTheDefaults)
{
  TempDir dir;
  freshConfig();
  loadDefaultStyles(rtf_Style);
  // A value of its own, to show below that the failed load leaves this extension field alone.
  rtf_author = "kept";
  testing::internal::CaptureStderr();
  loadStylesheet(dir.file("missing.cfg").c_str(), rtf_Style);
  loadExtensions(dir.file("missing.cfg").c_str());
  std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find("Can't open RTF style sheet file " + dir.file("missing.cfg") +
                        ". Using defaults."),
            std::string::npos);
  EXPECT_NE(errors.find("Can't open RTF extensions file " + dir.file("missing.cfg") +
                        ". Using defaults."),
            std::string::npos);
  EXPECT_STREQ(rtf_Style.find("Heading1")->definition, "\\sbasedon0 \\snext0 heading 1");
  EXPECT_STREQ(rtf_author, "kept");
}

TEST(RtfStyle, ExtensionLines)
{
  TempDir dir;
  freshConfig();
  // The value differs from the expected empty one, so the test sees that "Author =" does assign an
  // empty text and that the lower-case "author = X" does not count.
  rtf_author = "before";
  rtf_title = QCString();
  rtf_keywords = QCString();
  rtf_company = QCString();
  // Only the first = separates name and value, which keeps "My title = 2" whole. White space
  // around the value goes, the CR included. The fifth line, with an unknown name, is passed over
  // silently.
  const std::string name = dir.write("e.cfg", "# Title = commented\n"
                                              "Author =\n"
                                              "author = X\n"
                                              "Title = My title = 2\r\n"
                                              "Unknown = ignored\n"
                                              "Company {\\b raw}\n"
                                              "Keywords\t=\t{\\b raw} \\'e9  \n");
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  loadExtensions(name.c_str());
  std::string out = testing::internal::GetCapturedStdout();
  std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(rtf_author.isEmpty());
  EXPECT_STREQ(rtf_title, "My title = 2");
  EXPECT_STREQ(rtf_keywords, "{\\b raw} \\'e9"); // kept byte for byte
  EXPECT_TRUE(rtf_company.isEmpty());
  EXPECT_NE(out.find("Loading RTF extensions " + name + "..."), std::string::npos);
  // Compared as a whole: the line without = is the sixth and the only one to give a warning.
  EXPECT_EQ(errors, dir.path() + "/e.cfg:6: Warning: Assignment of extension field expected!\n");
}

TEST(RtfStyle, MakeIndexName)
{
  EXPECT_STREQ(makeIndexName("ListBullet", 3), "ListBullet3");
  EXPECT_STREQ(makeIndexName("CodeExample", 0), "CodeExample0");
}

TEST(RtfStyle, BookmarkTags)
{
  // Tags are handed out in the order of first use: a and b take the first two, name3 to name26 the
  // tags ending in C to Z, so the 27th key carries into the next letter and ends in BA. A key seen
  // before gets its old tag back.
  RTFBookmarkTags tags;
  EXPECT_STREQ(tags.tagOf("a"), "AAAAAAAAAA");
  EXPECT_STREQ(tags.tagOf("b"), "AAAAAAAAAB");
  EXPECT_STREQ(tags.tagOf("a"), "AAAAAAAAAA");
  for (int i = 3; i <= 26; i++)
    tags.tagOf(("name" + std::to_string(i)).c_str());
  EXPECT_STREQ(tags.tagOf("the 27th {\\}"), "AAAAAAAABA");
  EXPECT_STREQ(tags.tagOf(""), "AAAAAAAABB"); // an ordinary key
  // Null shares the tag of the empty text instead of taking a new one.
  EXPECT_STREQ(tags.tagOf(nullptr), "AAAAAAAABB");
  EXPECT_STREQ(tags.tagOf("name3"), "AAAAAAAAAC");

  // the run-wide names keep their tags from call to call
  const QCString first = rtfFormatBmkStr("rtfstyle-test key");
  // Other tests may have taken tags already, so the expected tag is worked out from first and not
  // written as a fixed text.
  EXPECT_STREQ(rtfFormatBmkStr("rtfstyle-test other"), rtfNextBookmarkTag(first));
  EXPECT_STREQ(rtfFormatBmkStr("rtfstyle-test key"), first);

  // The last letter counts up first; a Z turns to A and carries to the letter on its left, as in
  // AZZZZZZZZZ to BAAAAAAAAA.
  struct
  {
    const char *tag, *next;
  } steps[] = {
      {"AAAAAAAAAA", "AAAAAAAAAB"},
      {"AAAAAAAAAZ", "AAAAAAAABA"},
      {"AZZZZZZZZZ", "BAAAAAAAAA"},
      {"ZZZZZZZZZZ", "AAAAAAAAAA"}, // wraps once all ten letters have passed 'Z'
  };
  for (const auto &s : steps)
    EXPECT_STREQ(rtfNextBookmarkTag(s.tag), s.next) << s.tag;
}
