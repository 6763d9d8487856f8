// The RTF generator's links, anchors, index entries, index lists, titles, headings and
// sections, and the link keys, bookmarks, fields and field-argument escapes behind them.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "e2e/e2eutil.h"
#include "ftextstream.h"
#include "qgstringbuffer.h"
#include "rtf_testgen.h"
#include "rtfcheck.h"
#include "rtfman/rtflinks.h"

namespace
{
using G = StringRTFGenerator;

// \pard resets the paragraph properties and \plain the character ones. The trailing space ends the
// control word and is part of the compared text.
const std::string reset = "\\pard\\plain ";

// The style must be in rtf_Style, since the result of find is used directly; the tests call this
// after setUpRtf.
std::string ref(const char *style)
{
  return rtf_Style.find(style)->reference.str();
}

std::string tag(const char *key)
{
  return rtfFormatBmkStr(key).str();
}

std::string bookmark(const char *key)
{
  return "{\\bkmkstart " + tag(key) + "}\n{\\bkmkend " + tag(key) + "}\n";
}

// Leaves three groups open: the field, its result and the styled link text. Expected texts
// therefore add the text and then "}}}". The \l switch makes the target a bookmark of the
// document; its backslash is doubled because RTF would otherwise read a control word.
std::string linkStart(const char *key)
{
  return "{\\field {\\*\\fldinst { HYPERLINK  \\\\l \"" + tag(key) +
         "\" }{}}{\\fldrslt {\\cs37\\ul\\cf2 ";
}

std::string urlStart(const std::string &url)
{
  return "{\\field {\\*\\fldinst { HYPERLINK \"" + url + "\" }{}}{\\fldrslt {\\cs37\\ul\\cf2 ";
}

// A complete field with its groups closed. The word pagenum is only the stored result, which a
// word processor replaces when it updates the fields.
std::string pageRef(const char *key)
{
  return "{\\field\\fldedit {\\*\\fldinst PAGEREF " + tag(key) +
         " \\\\*MERGEFORMAT}{\\fldrslt pagenum}}";
}

/** What \a calls write with RTF_HYPERLINKS set to \a hyperlinks; \a level and \a omit receive
 *  the generator's state afterwards. */
std::string rtfWithLinks(bool hyperlinks, const std::function<void(G &)> &calls, int &level,
                         bool &omit)
{
  // The option is set inside the callback so that it holds before the first of the calls runs.
  return rtfOf({},
               [&](G &g)
               {
                 Config_getBool("RTF_HYPERLINKS") = hyperlinks;
                 calls(g);
                 level = g.level();
                 omit = g.omitParagraph();
               });
}
} // namespace

TEST(RtfLinks, KeysAndFieldArguments)
{
  // The two keys differ only when the file is null and the name is not: a link to b then gets _b,
  // while the anchor gets plain b. An empty but non-null file counts as a file for both and gives
  // _b.
  struct
  {
    const char *file, *name, *linkKey, *anchorKey;
  } keys[] = {
      {"a", "b", "a_b", "a_b"},   {nullptr, "b", "_b", "b"}, {"a", nullptr, "a", "a"},
      {nullptr, nullptr, "", ""}, {"", "b", "_b", "_b"},
  };
  for (const auto &k : keys)
  {
    EXPECT_EQ(rtfLinkKey(k.file, k.name).str(), k.linkKey) << k.linkKey;
    EXPECT_EQ(rtfAnchorKey(k.file, k.name).str(), k.anchorKey) << k.anchorKey;
  }

  // Characters that could end the quoted argument or the group become percent escapes: the quote
  // turns into %22 and the closing brace into %7D. The percent sign is kept, so the %20 already in
  // the address is not encoded twice.
  EXPECT_STREQ(rtfFieldUrl("https://e.org/a\"b}{c\\d\te?x=1%20"),
               "https://e.org/a%22b%7D%7Bc%5Cd%09e?x=1%20");
  EXPECT_STREQ(rtfFieldUrl("mailto:admin@example.org"), "mailto:admin@example.org");
  // Braces are escaped once, for RTF. A backslash is escaped twice, for the field argument and
  // again for RTF, so the one in dir\pic.png comes out as four. A refused name must leave the
  // caller's string alone.
  struct
  {
    const char *name;
    bool ok;
    const char *arg;
  } files[] = {
      {"pic.png", true, "pic.png"},
      {"a{b}.png", true, "a\\{b\\}.png"},
      {"dir\\pic.png", true, "dir\\\\\\\\pic.png"},
      {"say \"cheese\".png", false, "untouched"},
      {"line\nbreak.png", false, "untouched"},
  };
  for (const auto &f : files)
  {
    QCString arg = "untouched";
    EXPECT_EQ(rtfFieldFileName(f.name, arg), f.ok) << f.name;
    EXPECT_STREQ(arg, f.arg) << f.name;
  }
}

// LibreOffice reads the fields as links: a link to a bookmark of the document, and web and
// mail links whose addresses hold characters that would end the field or the group.
TEST(RtfLinks, FieldsReadBackAsLinks)
{
  TempDir dir;
  setUpRtf();
  Config_getString("RTF_OUTPUT") = (dir / "rtf").c_str();
  Config_getBool("RTF_HYPERLINKS") = true;
  std::filesystem::create_directories(dir / "rtf");
  {
    // The block ends the generator's life before the file is read. The anchor, the object link and
    // the page reference all name file links and anchor target, so they share the key
    // links_target.
    RTFGenerator g;
    g.startFile("links", nullptr, nullptr);
    g.writeAnchor("links", "target");
    g.docify("Target");
    g.newParagraph();
    g.writeObjectLink(nullptr, "links", "target", "TargetLink");
    g.startPageRef();
    g.endPageRef("links", "target");
    g.newParagraph();
    g.startHtmlLink("https://example.org/a\"b}c\\d");
    g.docify("WebLink");
    g.endHtmlLink();
    g.newParagraph();
    g.startHtmlLink("mailto:admin@example.org");
    g.docify("MailLink");
    g.endHtmlLink();
    g.endFile();
  }
  const std::string file = dir / "rtf/links.rtf";
  // Checked before the skip below, so the structure of the file is tested even on a machine
  // without LibreOffice.
  EXPECT_EQ(rtfProblem(readFile(file)), "");
  if (sofficeProgram().empty()) GTEST_SKIP() << sofficeMissing();
  auto pages = rtfConvert(dir.path(), {file}, "html", ".html");
  // Stops when the conversion gave no page, because pages[file] would otherwise insert an empty
  // one and the later failures would hide the cause.
  ASSERT_EQ(pages.count(file), 1u) << readFile(dir / "soffice.log");
  const std::string &html = pages[file];
  for (const std::string &href :
       {"#" + tag("links_target"), std::string("https://example.org/a%22b%7Dc%5Cd"),
        std::string("mailto:admin@example.org")})
    EXPECT_NE(html.find("<a href=\"" + href + "\">"), std::string::npos) << href << "\n" << html;
  // A leading # would mean that an address was written with the \l switch and taken for a
  // bookmark.
  EXPECT_EQ(html.find("href=\"#https"), std::string::npos);
  EXPECT_EQ(html.find("href=\"#mailto"), std::string::npos);
  for (const char *text : {"TargetLink", "WebLink", "MailLink"})
    EXPECT_NE(html.find(std::string("<u>") + text + "</u>"), std::string::npos) << text;
}

TEST(RtfLinks, Operations)
{
  setUpRtf();
  const std::string h2 = ref("Heading2"), h3 = ref("Heading3"), h4 = ref("Heading4"),
                    h5 = ref("Heading5"), toc1 = ref("LatexTOC1");
  const std::string webUrl = "https://example.org/q?a=\"x\"&b={1}";
  const std::string webArg = "https://example.org/q?a=%22x%22&b=%7B1%7D";
  struct Case
  {
    const char *what;
    std::function<void(G &)> calls;
    std::string withLinks;    // RTF_HYPERLINKS set
    std::string withoutLinks; // RTF_HYPERLINKS not set
    int level = 0;            // afterwards
    int omit = -1;            // the paragraph flag afterwards, checked when not -1
    bool whole = true;        // the text closes every group it opens
  } cases[] = {
      // a link and an anchor of the same file and name meet
      {"text link to an anchor",
       [](G &g)
       {
         // With links off the start and end calls write nothing around the text, but the bookmark
         // is still written; page references use such bookmarks under both settings.
         g.startTextLink("a", "b");
         g.docify("t");
         g.endTextLink();
         g.writeAnchor("a", "b");
       },
       linkStart("a_b") + "t}}}\n" + bookmark("a_b"), "t" + bookmark("a_b")},
      // without a file name they do not: "_b" against "b"
      {"no file name",
       [](G &g)
       {
         g.startTextLink(nullptr, "b");
         g.endTextLink();
         g.writeAnchor(nullptr, "b");
       },
       linkStart("_b") + "}}}\n" + bookmark("b"), bookmark("b")},
      {"object link", [](G &g) { g.writeObjectLink(nullptr, "f", "a", "x{y}"); },
       linkStart("f_a") + "x\\{y\\}}}}\n", "{\\b x\\{y\\}}"},
      {"object link to a page", [](G &g) { g.writeObjectLink(nullptr, "f", nullptr, "P"); },
       linkStart("f") + "P}}}\n", "{\\b P}"},
      {"object link to another project",
       [](G &g) { g.writeObjectLink("other.tag", "f", "a", "x"); }, "{\\b x}", "{\\b x}"},
      {"web link with a quote and braces",
       [&](G &g)
       {
         g.startHtmlLink(webUrl.c_str());
         g.docify("site");
         g.endHtmlLink();
       },
       urlStart(webArg) + "site}}}\n", "{\\f2 site}"},
      {"mail link",
       [](G &g)
       {
         g.startHtmlLink("mailto:admin@example.org");
         g.docify("admin");
         g.endHtmlLink();
       },
       urlStart("mailto:admin@example.org") + "admin}}}\n", "{\\f2 admin}"},
      {"page reference",
       [](G &g)
       {
         g.startPageRef();
         g.endPageRef("classA", "a1");
       },
       " ({\\i " + pageRef("classA_a1") + "})", " ({\\i " + pageRef("classA_a1") + "})"},
      {"index entries",
       [](G &g)
       {
         // In an index entry \: divides the main term from the sub term. A null sub term leaves
         // the divider out and a null main term drops the entry, so three calls give two entries.
         g.addIndexItem("main", "sub");
         g.addIndexItem("a{b}", nullptr);
         g.addIndexItem(nullptr, "sub");
       },
       "{\\xe \\v main\\:sub}\n{\\xe \\v a\\{b\\}}\n",
       "{\\xe \\v main\\:sub}\n{\\xe \\v a\\{b\\}}\n"},

      // index lists
      {"index list with a key, a brief text and a page",
       [](G &g)
       {
         // The bold group opened by startIndexKey stays open past endIndexKey and is closed by
         // endIndexValue, so a key needs a value after it. The page appears twice because
         // endIndexValue and endIndexItem are both given classA. The list end adds no \par of its
         // own, since the paragraph flag is already set by then.
         g.startIndexList();
         g.startIndexListItem();
         g.startIndexItem(nullptr, "classA");
         g.startIndexKey();
         g.docify("A");
         g.endIndexKey();
         g.startIndexValue(true);
         g.docify("brief");
         g.endIndexValue("classA", true);
         g.endIndexItem(nullptr, "classA");
         g.endIndexListItem();
         g.endIndexList();
       },
       "{\n\\par\n" + reset + toc1 + "\n{\\b A (brief)} \\tab " + pageRef("classA") +
           "\n\\par\n\\tab " + pageRef("classA") + "\n\\par\n}",
       "{\n\\par\n" + reset + toc1 + "\n{\\b A (brief)} \\tab " + pageRef("classA") +
           "\n\\par\n\\tab " + pageRef("classA") + "\n\\par\n}",
       0, 1},
      {"index list opened", [](G &g) { g.startIndexList(); }, "{\n\\par\n" + reset + toc1 + "\n",
       "{\n\\par\n" + reset + toc1 + "\n", 1, 1, false},
      {"index list closed after text",
       [](G &g)
       {
         // The level is set by hand because no startIndexList has raised it; endIndexList brings
         // it back to 0. Since text was written last, a \par comes before the closing brace.
         g.level() = 1;
         g.docify("x");
         g.endIndexList();
       },
       "x\\par}", "x\\par}", 0, 1, false},
      {"an index value always ends its paragraph",
       [](G &g)
       {
         // The line break has already written a \par, yet the value writes another and leaves the
         // flag clear.
         g.startIndexKey();
         g.docify("A");
         g.lineBreak(nullptr);
         g.startIndexValue(false);
         g.endIndexValue(nullptr, false);
       },
       "{\\b A\\par\n } \n\\par\n", "{\\b A\\par\n } \n\\par\n", 0, 0},
      {"an index item breaks the paragraph once",
       [](G &g)
       {
         // The first item writes a \par and sets the flag, so the second writes none. The end call
         // names another project's tag file, so it adds no page reference to f.
         g.docify("x");
         g.startIndexItem(nullptr, nullptr);
         g.startIndexItem(nullptr, nullptr);
         g.endIndexItem("other.tag", "f");
       },
       "x\\par\n\n", "x\\par\n\n", 0, 1},
      {"annotated item",
       [](G &g)
       {
         // The path stands in front of the link, not in it, and both lie in the bold group. A null
         // file name leaves out the link and, in the end call, the page reference.
         g.writeStartAnnoItem("ignored", "classA", "dir/", "A");
         g.docify("brief");
         g.writeEndAnnoItem("classA");
         g.writeStartAnnoItem("ignored", nullptr, nullptr, "B");
         g.writeEndAnnoItem(nullptr);
       },
       "{\\b dir/" + linkStart("classA") + "A}}}\n} brief\\tab " + pageRef("classA") +
           "\n\\par\n{\\b B} \n\\par\n",
       "{\\b dir/A} brief\\tab " + pageRef("classA") + "\n\\par\n{\\b B} \n\\par\n"},

      // titles, headings and sections
      {"title head",
       [](G &g)
       {
         g.startTitleHead("ignored");
         g.docify("A Class Reference");
         g.endTitleHead("classA", "A");
       },
       reset + h2 + "\nA Class Reference\\par " + reset + "\n{\\tc\\tcl2 \\v A}\n{\\xe \\v A}\n" +
           bookmark("classA"),
       reset + h2 + "\nA Class Reference\\par " + reset + "\n{\\tc\\tcl2 \\v A}\n{\\xe \\v A}\n" +
           bookmark("classA")},
      // an example page has no entry in the table of contents, but links go to it
      {"title head without a name", [](G &g) { g.endTitleHead("classA", nullptr); },
       "\\par " + reset + "\n" + bookmark("classA"), "\\par " + reset + "\n" + bookmark("classA")},
      {"title head without a name or file", [](G &g) { g.endTitleHead(nullptr, nullptr); },
       "\\par " + reset + "\n", "\\par " + reset + "\n"},
      {"group headers",
       [](G &g)
       {
         // Each extra level moves the heading one style down: 0 gives Heading3, 1 gives Heading4
         // and 2 gives Heading5.
         for (int extra : {0, 1, 2})
         {
           g.startGroupHeader(extra);
           g.endGroupHeader(extra);
         }
       },
       reset + h3 + "\n\\par\n" + reset + "\n" + reset + h4 + "\n\\par\n" + reset + "\n" + reset +
           h5 + "\n\\par\n" + reset + "\n",
       reset + h3 + "\n\\par\n" + reset + "\n" + reset + h4 + "\n\\par\n" + reset + "\n" + reset +
           h5 + "\n\\par\n" + reset + "\n"},
      {"subsections",
       [](G &g)
       {
         g.startSubsection();
         g.docify("S");
         g.endSubsection();
         g.startSubsubsection();
         g.docify("T");
         g.endSubsubsection();
       },
       "\n" + reset + h3 + "\nS\\par\n" + reset + "\n\n{\n" + reset + h4 + "\nT\\par\n}\n",
       "\n" + reset + h3 + "\nS\\par\n" + reset + "\n\n{\n" + reset + h4 + "\nT\\par\n}\n"},
      {"page section",
       [](G &g)
       {
         // No startFile has run, so the page name is empty and the second bookmark's key is _lab.
         // The section's own \par follows the one from the line break.
         g.startSection("lab", "T{1}", SectionInfo::Page);
         g.lineBreak(nullptr);
         g.endSection("lab", SectionInfo::Page);
       },
       "{" + reset + h2 + "{\\tc\\tcl2 \\v T\\{1\\}}\n\\par\n\\par\n" + bookmark("lab") +
           bookmark("_lab") + "}",
       "{" + reset + h2 + "{\\tc\\tcl2 \\v T\\{1\\}}\n\\par\n\\par\n" + bookmark("lab") +
           bookmark("_lab") + "}",
       0, 0},
      {"section and paragraph levels",
       [](G &g)
       {
         // Both sections stay open, hence whole is false, but the level is still 0: sections do
         // not count as list levels. Heading style and contents level go together, 3 for a section
         // and 4 for a paragraph.
         g.startSection("s", "S", SectionInfo::Section);
         g.startSection("p", "P", SectionInfo::Paragraph);
       },
       "{" + reset + h3 + "{\\tc\\tcl3 \\v S}\n{" + reset + h4 + "{\\tc\\tcl4 \\v P}\n",
       "{" + reset + h3 + "{\\tc\\tcl3 \\v S}\n{" + reset + h4 + "{\\tc\\tcl4 \\v P}\n", 0, -1,
       false},

      {"operations of other formats",
       [](G &g)
       {
         g.writeSearchInfo();
         g.writeFooter("nav");
         g.startQuickIndices();
         g.endQuickIndices();
         g.writeSplitBar("x");
         g.writeNavigationPath("x");
         g.writeLogo();
         g.writeQuickLinks(true, HLI_Main, "x");
         g.writeSummaryLink("f", "a", "t", true);
         g.startContents();
         g.endContents();
         g.startHeaderSection();
         g.endHeaderSection();
         g.endTitle();
       },
       "", ""},
  };
  for (const Case &c : cases)
  {
    for (bool hyperlinks : {true, false})
    {
      int level = 0;
      bool omit = false;
      std::string text = rtfWithLinks(hyperlinks, c.calls, level, omit);
      EXPECT_EQ(text, hyperlinks ? c.withLinks : c.withoutLinks) << c.what << " " << hyperlinks;
      EXPECT_EQ(level, c.level) << c.what;
      if (c.omit != -1)
      {
        EXPECT_EQ(omit, c.omit == 1) << c.what;
      }
      if (c.whole)
      {
        EXPECT_EQ(rtfProblem(text), "") << c.what;
      }
    }
  }
}

TEST(RtfLinks, TitleFollowsCompactRtf)
{
  setUpRtf();
  const std::string h1 = ref("Heading1"), h2 = ref("Heading2");
  // Compact output starts the section on the same page (\sbknone instead of \sbkpage), draws this
  // embossed rule to set it apart and uses Heading2 instead of Heading1.
  const std::string emboss =
      "{\\pard\\widctlpar\\brdrb\\brdremboss\\brdrw15\\brsp20 \\adjustright \\par}\n";
  RtfOptions compact;
  compact.compact = true;
  EXPECT_EQ(rtfOf({}, [](G &g) { g.startTitle(); }),
            "\n" + reset + "\\sect\\sbkpage\n" + h1 + "\n");
  EXPECT_EQ(rtfOf(compact, [](G &g) { g.startTitle(); }),
            "\n" + reset + "\\sect\\sbknone\n" + emboss + h2 + "\n");
}

TEST(RtfLinks, AnchorSectionIsReported)
{
  setUpRtf();
  // An anchor is not a section level, so startSection reports an assertion on stderr, but then
  // carries on with the output of the paragraph level: Heading4 and contents level 4.
  testing::internal::CaptureStderr();
  std::string text = rtfOf({}, [](G &g) { g.startSection("x", "X", SectionInfo::Anchor); });
  std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find("ASSERT: \""), std::string::npos) << errors;
  EXPECT_NE(errors.find("rtfgen.cpp"), std::string::npos) << errors;
  EXPECT_EQ(text, "{" + reset + ref("Heading4") + "{\\tc\\tcl4 \\v X}\n");
}

// A section's label is found both by the label alone and by its page's name and the label,
// the key of a reference to it; the page's name is the one given to startFile.
TEST(RtfLinks, SectionBookmarkCarriesThePageName)
{
  TempDir dir;
  setUpRtf();
  Config_getString("RTF_OUTPUT") = (dir / "rtf").c_str();
  std::filesystem::create_directories(dir / "rtf/d1");
  // The key drops the .rtf extension of the page name but keeps its directory, as in
  // d1/guide_sec1. The file gets the extension whether or not the name had it.
  struct
  {
    const char *name, *file, *key;
  } cases[] = {{"intro.rtf", "rtf/intro.rtf", "intro_sec1"},
               {"d1/guide", "rtf/d1/guide.rtf", "d1/guide_sec1"}};
  for (const auto &c : cases)
  {
    RTFGenerator g;
    g.startFile(c.name, nullptr, nullptr);
    g.startSection("sec1", "Section one", SectionInfo::Section);
    g.endSection("sec1", SectionInfo::Section);
    g.endFile();
    // The generator is still alive here, so endFile must have written the file out by itself.
    std::string text = readFile(dir / c.file);
    // The closing brace is part of the search, so both bookmarks must lie inside the section's
    // group, in this order, after its last paragraph mark.
    EXPECT_NE(text.find("\\par\n" + bookmark("sec1") + bookmark(c.key) + "}"), std::string::npos)
        << text;
    EXPECT_EQ(rtfProblem(text), "") << c.name;
  }
}
