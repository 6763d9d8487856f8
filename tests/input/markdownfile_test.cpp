// Markdown files as pages: the page name, title and main-page choice, and the line numbers
// of the page text.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commentscanfixture.h"
#include "langmap.h"
#include "markdown.h"

namespace
{

// Adds the Markdown parser to the comment scanner fixture, so that a .md file goes through the
// whole path from parser lookup to the finished page entry.
class MarkdownFiles : public CommentScanTest
{
protected:
  void SetUp() override
  {
    CommentScanTest::SetUp();
    Quorvex::parserManager->registerParser("md", std::make_unique<MarkdownFileParser>());
    updateLanguageMapping(".md", "md");
    // Page names are built from what is left of the path: "/proj/guide/intro.md" becomes
    // "md_guide_intro".
    Config_getList("STRIP_FROM_PATH") = {"/proj/"};
  }
};

TEST_F(MarkdownFiles, BecomePages)
{
  struct Case
  {
    const char *name;
    const char *file;
    const char *text;
    const char *mainPageFile; // USE_MDFILE_AS_MAINPAGE
    int section;
    const char *pageName;
    const char *title;
    const char *doc;
    // The line where the page text starts in the file. In the first row the title, its underline
    // and an empty line come before the text, so it is 4.
    int docLine;
  };
  // A title with an id names the page by that id, and the id index makes it the main page.
  // Otherwise the path names it: "my docs/notes.v2.md" gives "md_my_docs_notes.v2", with blanks
  // replaced and just the last extension removed, while the title taken from the file stops at the
  // first dot, "notes".
  const std::vector<Case> cases = {
      {"setext title; its lines stay counted", "/proj/guide/intro.md",
       "Introduction\n============\n\nSome *text*.\n", "", Entry::PAGEDOC_SEC, "md_guide_intro",
       "Introduction", "Some <em>text</em>.", 4},
      {"atx title with an id", "/proj/start.md", "# Start {#start}\nText\n", "", Entry::PAGEDOC_SEC,
       "start", "Start", "Text", 2},
      {"the id index gives the main page", "/proj/welcome.md", "# Welcome {#index}\nHello\n", "",
       Entry::MAINPAGEDOC_SEC, "mainpage", "Welcome", "Hello", 2},
      {"the configured main-page file, in any directory", "/proj/sub/README.md", "# Read me\nHi\n",
       "README.md", Entry::MAINPAGEDOC_SEC, "mainpage", "", "Hi", 2},
      {"the configured main-page file given by its path", "/proj/src/./README.md",
       "# Read me\nHi\n", "/proj/src/README.md", Entry::MAINPAGEDOC_SEC, "mainpage", "", "Hi", 2},
      {"a path names that file only", "/proj/other/README.md", "# Other\nHi\n",
       "/proj/src/README.md", Entry::PAGEDOC_SEC, "md_other_README", "Other", "Hi", 2},
      {"no header: titled by the base name", "/proj/my docs/notes.v2.md", "Just text.\n", "",
       Entry::PAGEDOC_SEC, "md_my_docs_notes.v2", "notes", "Just text.", 2},
      // comments and anchors before the heading stay in the text; the heading titles the page
      {"an HTML comment before the title", "/proj/traits.md",
       "<!-- Old headings. Do not remove. -->\n\n## Defining Traits\n\nText.\n", "",
       Entry::PAGEDOC_SEC, "md_traits", "Defining Traits", "Text.", 5},
      {"an anchor and a comment before a setext title", "/proj/anchored.md",
       "<a id=\"old-name\"></a>\n<!-- x -->\nAnchored\n========\nText.\n", "", Entry::PAGEDOC_SEC,
       "md_anchored", "Anchored", "<a id=\"old-name\"></a>\n\n\nText.", 2},
      {"text after the comment: no title", "/proj/plain.md", "<!-- x --> Intro\n# Head\n", "",
       Entry::PAGEDOC_SEC, "md_plain", "plain", " Intro\n<h1>Head</h1>\n", 2},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.name);
    Config_getString("USE_MDFILE_AS_MAINPAGE") = c.mainPageFile;
    // Starts as false so that the check after the run can tell whether the parser put the old
    // value back.
    Quorvex::markdownSupport = false;
    Entry root;
    QStrList unused;
    std::string warnings = stderrOf(
        [&] {
          Quorvex::parserManager->getParser(".md")->parseInput(c.file, c.text, &root, false,
                                                               unused);
        });
    EXPECT_EQ(warnings, "");
    EXPECT_FALSE(Quorvex::markdownSupport); // restored
    // Fatal, because the next line takes the first child.
    ASSERT_EQ(root.children().size(), 1u);
    const Entry &page = *root.children()[0];
    EXPECT_EQ(page.section, c.section);
    EXPECT_EQ(page.name.str(), c.pageName);
    EXPECT_EQ(page.args.stripWhiteSpace().str(), c.title); // the title line as written
    EXPECT_EQ(page.doc.str(), c.doc);
    EXPECT_EQ(page.docLine, c.docLine);
    EXPECT_EQ(page.docFile.str(), c.file);
    EXPECT_EQ(page.lang, SrcLangExt_Markdown);
  }
}

// A Markdown file can hold code, but its parser reads none itself: the prototype handed to it has
// to turn up in the fixture's own parser. The file text must also skip the preprocessor, where a
// "#" heading would look like a directive.
TEST_F(MarkdownFiles, CodeGoesToTheCFamilyParser)
{
  ParserInterface *md = Quorvex::parserManager->getParser(".md");
  md->parsePrototype("int f(int)");
  EXPECT_EQ(parser->prototypes, std::vector<std::string>{"int f(int)"});
  EXPECT_FALSE(md->needsPreprocessing(".md"));
}

} // namespace
