// Markdown conversion of documentation text: each table maps an input text to the exact
// output of processMarkdown.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "config.h"
#include "debug.h"
#include "entry.h"
#include "filedef.h"
#include "filename.h"
#include "filenames.h"
#include "langmap.h"
#include "markdown.h"
#include "quorvex.h"
#include "section.h"

namespace
{

// A section that a heading with an id has to register. runTable looks for it in the anchors of the
// Entry and in Quorvex::sectionDict and compares by position, so a row lists its sections in the
// order of the headings.
struct Sect
{
  const char *label;
  const char *title;
  SectionInfo::SectionType type;
  int level;
};

struct Case
{
  const char *name;
  const char *input;
  const char *output;
  // Left out, the list is empty, and that is a check too: the text must then register no section,
  // as for a heading without an id or a level 5 heading with one.
  std::vector<Sect> sections = {};
};

class Markdown : public ::testing::Test
{
protected:
  // Runs once before the first test, so a setting changed by one test stays for the tests after it
  // unless that test puts it back, as the link test does with USE_MDFILE_AS_MAINPAGE.
  static void SetUpTestSuite() { Config::instance()->init(); } // TAB_SIZE 4
  void SetUp() override
  {
    Quorvex::sectionDict = std::make_unique<SectionDict>(257);
    // The dictionary owns its sections. The anchors of an Entry point to the same objects, so they
    // must not be used once the dictionary is replaced.
    Quorvex::sectionDict->setAutoDelete(true);
  }
  void TearDown() override { Quorvex::sectionDict.reset(); }

  static std::string md(const char *in, Entry *e = nullptr)
  {
    return processMarkdown("doc.md", e, in).str();
  }

  // Converts each row and checks its text and sections. A wrong count is fatal and ends the whole
  // table; after any other failure the remaining rows still run.
  void runTable(const std::vector<Case> &cases)
  {
    for (const Case &c : cases)
    {
      SCOPED_TRACE(c.name);
      // Gives the row an empty dictionary. Without this the sections would add up: "intro" of the
      // setext h2 row would still be there when the next row registers "m", giving a count of 2
      // where 1 is expected.
      SetUp();
      Entry e;
      EXPECT_EQ(md(c.input, &e), c.output);
      // Fatal, because the loop below indexes the anchors up to the expected number and would read
      // past a shorter list.
      ASSERT_EQ(e.anchors->count(), c.sections.size());
      ASSERT_EQ(Quorvex::sectionDict->count(), c.sections.size());
      for (uint k = 0; k < c.sections.size(); k++)
      {
        const Sect &want = c.sections[k];
        const SectionInfo *si = e.anchors->at(k);
        // Compares pointers, not contents: the entry and the dictionary have to share one
        // SectionInfo.
        EXPECT_EQ(si, Quorvex::sectionDict->find(want.label));
        EXPECT_EQ(si->label.str(), want.label);
        EXPECT_EQ(si->title.str(), want.title);
        EXPECT_EQ(si->type, want.type);
        EXPECT_EQ(si->level, want.level);
        EXPECT_EQ(si->fileName.str(), "doc.md");
        EXPECT_EQ(si->definition, nullptr);
        EXPECT_FALSE(si->generated);
      }
    }
  }
};

// Tabs go to the next multiple of 4 columns: "abc" takes one blank, "a" three, and seven letters
// plus a two-byte character fill eight columns and take four. Code needs four blanks beyond the
// indentation of the text above it: 2 + 4 = 6 under "  para" and under "- item", 3 + 4 = 7 under
// "1. item". One blank less stays text.
TEST_F(Markdown, Blocks)
{
  // A backtick fence closes at a run at least as long as its opener: five end a fence of three,
  // while three inside a fence of four are code. A tilde fence is not closed by a longer run and
  // then stays text. Several rows put a heading after a block as a probe: if it is converted, the
  // block has ended; if it comes back as written, the block is still open.
  runTable({
      {"tab stops every TAB_SIZE columns", "abc\tx\na\tb\n", "abc x\na   b\n"},
      // tabs and multi-byte characters are looked for eight bytes a step: one inside a later
      // step, one in the bytes after the last whole step, one across two steps
      {"a tab in the second step", "abcdefghi\tx\nabcdefgh\n", "abcdefghi   x\nabcdefgh\n"},
      {"a tab after the last whole step", "0123456789\tx\n", "0123456789  x\n"},
      {"a multi-byte character counts one column", "aaaaaaa\xC3\xA9\tb\n",
       "aaaaaaa\xC3\xA9    b\n"},
      {"common indentation is the base of the code test", "  para\n\n      code\n",
       "  para\n@verbatim\ncode\n@endverbatim\n"},
      {"one blank short of a code line", "  para\n\n     code\n", "  para\n\n     code\n"},
      {"setext h1", "Title\n=====\n", "<h1>Title\n</h1>\n"},
      {"setext h2 with id",
       "Title {#intro}\n---\n",
       "@subsection intro Title \n\n",
       {{"intro", "Title ", SectionInfo::Subsection, 2}}},
      {"setext h1 with id",
       "Main {#m}\n==\n",
       "@section m Main \n\n",
       {{"m", "Main ", SectionInfo::Section, 1}}},
      {"underline under an empty line", "a\n\n===\n", "a\n<hr>\n"},
      {"atx levels with ids",
       "# One {#s1}\n## Part {#p2} ##\n### Three {#t3}\n#### Four {#f4}\n",
       "@section s1 One\n@subsection p2 Part\n@subsubsection t3 Three\n@paragraph f4 Four\n",
       {{"s1", "One", SectionInfo::Section, 1},
        {"p2", "Part", SectionInfo::Subsection, 2},
        {"t3", "Three", SectionInfo::Subsubsection, 3},
        {"f4", "Four", SectionInfo::Paragraph, 4}}},
      {"atx without id, and level 5 with id", "# Top\n##### Deep {#d}\n",
       "<h1>Top</h1>\n\\anchor d\n<h5>Deep</h5>\n"},
      {"id with a dash",
       "## A {#a-b}\n",
       "@subsection a-b A\n",
       {{"a-b", "A", SectionInfo::Subsection, 2}}},
      {"a hash glued to a word stays text", "#word\n", "#word\n"},
      {"id not at the end stays in the title", "## A {#x} b\n", "<h2>A {#x} b</h2>\n"},
      {"link reference definition with title", "[Id]: http://x.org/ \"T\"\nsee [id].\n",
       "see <a href=\"http://x.org/\" title=\"T\">id</a>.\n"},
      {"definition on the last line, in angle brackets", "[x][a] text\n[a]: <b.html>",
       "<a href=\"b.html\">x</a> text\n"},
      {"a later definition hides an earlier one", "[a]: one.html\n[a]: two.html\n[t][a]!\n",
       "<a href=\"two.html\">t</a>!\n"},
      {"definition naming a reference target", "[a]: @ref page\n[x][a].\n", "@ref page \"x\".\n"},
      {"title on the line after the definition", "[a]: x.html\n  (The T)\n[t][a] ok\n",
       "<a href=\"x.html\" title=\"The T\">t</a> ok\n"},
      // a footnote whose text is a Markdown link is no link target: it stays text
      {"footnote holding a link", "See[^n].\n\n[^n]: [https://x.org/](https://x.org/)\n[a]: y.html\n[t][a]\n",
       "See[^n].\n\n[^n]: <a href=\"https://x.org/\">https://x.org/</a>\n<a href=\"y.html\">t</a>\n"},
      {"fence with language", "~~~ {.cpp}\nint x;\n~~~\n", "@code{cpp}\nint x;\n@endcode\n"},
      {"fence closed by a longer run", "~~~\nx\n~~~~\n", "~~~\nx\n~~~~\n"},
      {"fence broken by a line ending in a tilde", "~~~\nab~\n~~~\n", "~~~\nab~\n~~~\n"},
      {"tilde fence in a list item holds just its lines", "1. item\n   ~~~\n   x\n   ~~~\n",
       "1. item\n@code\n   x\n@endcode\n"},
      {"backtick fence with language, typography left alone", "```cpp\na -- b;\n```\n",
       "@code{cpp}\na -- b;\n@endcode\n"},
      {"backtick fence, language in braces", "``` {.py}\nx\n```\n", "@code{py}\nx\n@endcode\n"},
      {"backtick fence closed by a longer run", "```\nx\n`````\nafter\n",
       "@code\nx\n@endcode\nafter\n"},
      {"a shorter run inside is code", "````\n```\n````\n", "@code\n```\n@endcode\n"},
      {"unclosed backtick fence runs to the end", "```\na -- *b*\n\n# c\n",
       "@code\na -- *b*\n\n# c\n@endcode\n"},
      {"backticks after the run make a code span", "```a``` b\n", "<tt>a</tt> b\n"},
      {"backtick fence in a list item", "1. Build:\n   ```sh\n   cmake --build b\n   ```\n2. Run\n",
       "1. Build:\n@code{sh}\n   cmake --build b\n@endcode\n2. Run\n"},
      {"backtick fence in a nested list item", "- a\n  - b\n    ```\n    x -- y\n    ```\n",
       "- a\n  - b\n@code\n    x -- y\n@endcode\n"},
      {"backtick fence in a quote", "> ```\n> a -- b\n> ```\n",
       "<blockquote>\n@code\na -- b\n@endcode\n\n</blockquote>\n"},
      {"unclosed fence ends with its quote", "> ```\n> a\n\nb --\n",
       "<blockquote>\n@code\na\n@endcode\n\n</blockquote>\n\nb &ndash;\n"},
      {"quote markers inside a fence are code", "```\n$ a \\\n> b\n```\n",
       "@code\n$ a \\\n> b\n@endcode\n"},
      {"a fence line is no header text", "```\n---\n```\n", "@code\n---\n@endcode\n"},
      {"a fence four blanks deep is indented code", "a\n\n    ```\n    x\n    ```\n",
       "a\n@verbatim\n```\nx\n```\n@endverbatim\n"},
      {"code on the first line", "    code\ntext\n", "@verbatim\ncode\n@endverbatim\ntext\n"},
      {"indented code and its trailing blank lines", "a\n\n    code\n\n\nb\n",
       "a\n@verbatim\ncode\n@endverbatim\n\n\nb\n"},
      {"code inside a dash list item", "- item\n\n      code\n",
       "- item\n@verbatim\ncode\n@endverbatim\n"},
      {"list item text indentation is the base", "- item\n\n    text\n", "- item\n\n    text\n"},
      {"ordered list item", "1. item\n\n       code\n", "1. item\n@verbatim\ncode\n@endverbatim\n"},
      {"ordered list item, too little indentation", "1. item\n\n      text\n",
       "1. item\n\n      text\n"},
      {"nested block quotes", "> one\n>> two\nthree\n",
       "<blockquote>\none\n<blockquote>\ntwo\n\n</blockquote>\n\n</blockquote>\nthree\n"},
      {"an empty line ends a quote", "> a\n\nb\n", "<blockquote>\na\n\n</blockquote>\n\nb\n"},
      {"code command body is left alone", "text\n@code\nTitle\n=====\n# x\n@endcode\nafter\n",
       "text\n@code\nTitle\n=====\n# x\n@endcode\nafter\n"},
      {"pre block body is left alone", "<pre>\n# H\n</pre>\n", "<pre>\n# H\n</pre>\n"},
      {"pre inside a code span opens no block", "`<pre>`\n# H\n</pre>\n",
       "<tt>\\<pre\\></tt>\n<h1>H</h1>\n</pre>\n"},
      {"ruler", "* * *\n", "<hr>\n"},
      // a line is scanned several bytes a step up to the first byte that may start something
      {"a code command after more than a step of text", "0123456789abcdef @code\n# x\n@endcode\n",
       "0123456789abcdef @code\n# x\n@endcode\n"},
      {"a pre block after more than a step of text", "some plain words <pre>\n# H\n</pre>\n",
       "some plain words <pre>\n# H\n</pre>\n"},
      {"a code span after more than a step of text holds its pre",
       "plain text, long enough `<pre>`\n# H\n</pre>\n",
       "plain text, long enough <tt>\\<pre\\></tt>\n<h1>H</h1>\n</pre>\n"},
      {"the end of a code block found far after its start",
       "@code\nint a_long_name = another_long_name + 1; // and more\n@endcode\n# H\n",
       "@code\nint a_long_name = another_long_name + 1; // and more\n@endcode\n<h1>H</h1>\n"},
      {"a brace code span looks for no end: the rest of the text stays one line",
       "see {@code x} and a long text after it with more words\n# H\n",
       "see {@code x} and a long text after it with more words\n# H\n"},
      {"a long line ends at its newline", "0123456789abcdefghijklm\n# H, a longer title\n",
       "0123456789abcdefghijklm\n<h1>H, a longer title</h1>\n"},
  });
}

TEST_F(Markdown, Inline)
{
  // Four dashes come out as a hyphen and an em dash, so the first one is copied and the other
  // three are converted. A plain link target needs a slash, a dot or a hash, which keeps "x[i](j)"
  // as text, and must hold no blanks. A blank between bracket and parenthesis is accepted, a line
  // end there is not. A lone star without a partner must not stop the double stars behind it.
  runTable({
      {"one marker", "an *em* word", "an <em>em</em> word"},
      {"two markers", "a __strong__ b", "a <strong>strong</strong> b"},
      {"three markers", "a ***both*** b", "a <em><strong>both</strong></em> b"},
      {"markers before a non-word byte", "*(a)* **(b)** ***", "*(a)* **(b)** ***"},
      {"underscores inside a name", "snake_case_name", "snake_case_name"},
      {"unmatched", "a *b c", "a *b c"},
      {"blank after the marker", "a * b *", "a * b *"},
      {"emphasis across an empty line", "*a\n\nb*", "*a\n\nb*"},
      {"a failed single search does not block a double one", "*a **b** c",
       "*a <strong>b</strong> c"},
      {"a command inside prevents emphasis", "*a \\ref b*", "*a \\ref b*"},
      {"code span escapes", "use `@x \\y <z>` now", "use <tt>\\@x \\\\y \\<z\\></tt> now"},
      {"double backticks hold a single one", "``a`b``", "<tt>a`b</tt>"},
      {"code span into an empty line", "`a\n\nb`", "`a\n\nb`"},
      {"apostrophe in a word, quotation left alone", "`it's` and `a' b`",
       "<tt>it's</tt> and `a' b`"},
      {"inline link", "[text](docs/a.html)", "<a href=\"docs/a.html\">text</a>"},
      {"inline link with quoted title", "[t](a.html 'My \"T\"')",
       "<a href=\"a.html\" title=\"My &quot;T&quot;\">t</a>"},
      {"target without / . or # stays text", "x[i](j) y", "x[i](j) y"},
      // a target holding blanks or markup makes no link: the text stays as written
      {"words in parentheses after a bracket", "Mode [<em>req</em>] (<em>default</em>) keeps",
       "Mode [<em>req</em>] (<em>default</em>) keeps"},
      {"blanks in the target", "[a] (b c.html) [d](e f.html)", "[a] (b c.html) [d](e f.html)"},
      {"blank before the target", "[a] (b.html)", "<a href=\"b.html\">a</a>"},
      // a target on the next line is text, and so is the bracket before it
      {"target on the next line", "in this format: [hostname:port]\n (e.g. \"smtp1.example.com:25\").",
       "in this format: [hostname:port]\n (e.g. \"smtp1.example.com:25\")."},
      {"link to a reference", "[the page](@ref intro)", "@ref intro \"the page\""},
      {"image", "![alt](img.png \"T\")", "<img src=\"img.png\" alt=\"alt\" title=\"T\"/>"},
      {"image by reference", "![cap](@ref pic.png) ![](\\ref b.png)",
       "@image html pic.png \"cap\" @image html b.png"},
      {"html tags are copied, attributes untouched", "<span title=\"*no*\"> *yes*</span><br/>",
       "<span title=\"*no*\"> <em>yes</em></span><br/>"},
      {"pre block", "<pre>*a* -- b</pre> *c*", "<pre>*a* -- b</pre> <em>c</em>"},
      {"javadoc inline code untouched", "{@code *a* -- `b` [c](d.html)} *e*",
       "{@code *a* -- `b` [c](d.html)} <em>e</em>"},
      {"javadoc code over lines is left to the block form", "{@code *a*\n} *b*",
       "{@code <em>a</em>\n} <em>b</em>"},
      {"pre block at the very end", "x\n<pre>*a*</pre>", "x\n<pre>*a*</pre>"},
      {"dashes", "a -- b --- c - d ---- e", "a &ndash; b &mdash; c - d -&mdash; e"},
      {"quoted text is not converted", "say \"*not* --\" *yes*", "say \"*not* --\" <em>yes</em>"},
      {"escapes", "\\*not\\* \\_x\\_ \\[y\\] \\@z", "*not* _x_ [y] \\@z"},
      {"formula body untouched", "\\f$ a_1 *y* \\f$ *z*", "\\f$ a_1 *y* \\f$ <em>z</em>"},
  });
}

// Brackets, link targets and titles that nothing closes are given up at once: the output of
// each pattern is its text unchanged however often it repeats, and links around them still
// read as before.
TEST_F(Markdown, OpenersNothingClosesStayText)
{
  // One line end inside a link text is accepted and becomes a blank; with two the brackets stay
  // text. An escaped line end is left out of that count, so "a\", "b" and "c" on three lines still
  // make a link. An escaped closing bracket does not end the text either, and loses its backslash.
  runTable({
      {"nested brackets with an escaped one", "[a [b\\] c] d](e.html)",
       "<a href=\"e.html\">a [b] c] d</a>"},
      {"an escaped closer does not close", "[a\\](b.html) [c](d.html)",
       "[a](b.html) <a href=\"d.html\">c</a>"},
      {"link text over one line end", "[a\nb](c.html)", "<a href=\"c.html\">a b</a>"},
      {"link text over two line ends", "[a\nb\nc](d.html)", "[a\nb\nc](d.html)"},
      {"an escaped line end is not counted", "[a\\\nb\nc](d.html)",
       "<a href=\"d.html\">a\\ b c</a>"},
      {"a target over two line ends", "[a](b\n\nc.html)", "[a](b\n\nc.html)"},
      {"a title over three line ends", "[a](b.html \"t\n\n\nu\")", "[a](b.html \"t\n\n\nu\")"},
      {"reference forms", "[r]: http://r.example/\n[x][r] [r] [r][] [long text][] [TOC]",
       "<a href=\"http://r.example/\">x</a> <a href=\"http://r.example/\">r</a>[] [long text][] "
       "[TOC]"},
      {"a bracket in a link's parenthesis", "[ (](x.html) [a](b.html)",
       "<a href=\"x.html\">(</a> <a href=\"b.html\">a</a>"},
  });

  // The input is head, 20000 times unit, then tail.
  struct Pattern
  {
    const char *what, *head, *unit, *tail;
  } patterns[] = {
      {"image openers", "", "![[]()", ""},
      {"link text openers", "", "[ (](", ""},
      {"nested brackets", "", "[", "a"},
      {"bracketed words", "", "[a", ""},
      {"angle targets", "", "[a](<b", ""},
      {"emphasis inside brackets", "", "[ a_", ""},
  };
  for (const Pattern &p : patterns)
  {
    SCOPED_TRACE(p.what);
    std::string in = p.head;
    // With this many openers, a search that starts again at each one shows as run time: for a
    // one-byte unit it would take about 20000 * 20000 / 2, or 200 million steps.
    for (int i = 0; i < 20000; i++)
      in += p.unit;
    in += p.tail;
    // Closes the 20000 open brackets, so this input is balanced. No target follows, which keeps it
    // text all the same.
    if (std::string(p.what) == "nested brackets") in += std::string(20000, ']');
    EXPECT_EQ(md(in.c_str()), in);
  }
}

// Links in a README to other input files: the files live in a temporary tree and are the
// input of the run, as the file collection would record them.
TEST_F(Markdown, LinksToInputFilesGoToTheirPages)
{
  // mkdtemp writes the chosen name over the X characters, so this has to be an array and not a
  // pointer to a literal.
  char tmpl[] = "/tmp/mdlinksXXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string root = tmpl;
  std::filesystem::create_directories(root + "/docs");
  std::filesystem::create_directories(root + "/a");
  std::filesystem::create_directories(root + "/b");
  // The stream is a temporary: the file is flushed and closed when the statement ends, and so is
  // complete before a conversion looks at it. The directories have to exist already, since a
  // stream creates none.
  auto write = [&](const std::string &rel, const char *text)
  { std::ofstream(root + "/" + rel) << text; };
  write("README.md", "# Top\n## Install {#install}\n");
  write("docs/guide.md", "The guide\n=========\n\n# Use {#use}\n");
  write("docs/named.md", "# Named page {#named}\n\\anchor here\n");
  write("api.h", "/** \\file */\n");
  write("a/util.h", "");
  write("b/util.h", "");
  // On disk, but not entered in inputs below. Its row shows that being an input file decides, not
  // being present.
  write("notes.txt", "");

  Config_getString("USE_MDFILE_AS_MAINPAGE") = "README.md";
  updateLanguageMapping(".md", "md");
  FileNameDict inputs(17);
  std::vector<std::unique_ptr<FileName>> names;
  for (const char *rel :
       {"README.md", "docs/guide.md", "docs/named.md", "api.h", "a/util.h", "b/util.h"})
  {
    std::string path = root + "/" + rel;
    // The directory part keeps its slash: "docs/guide.md" gives a dir that ends in "/docs/" and
    // the name "guide.md". The name is cut using the length of dir, so dir has to come first.
    std::string dir = path.substr(0, path.rfind('/') + 1), name = path.substr(dir.size());
    // Files with the same base name share one FileName. a/util.h creates the entry "util.h";
    // b/util.h finds it and adds a second FileDef, which makes the bare name ambiguous.
    FileName *fn = inputs.find(name.c_str());
    if (!fn)
    {
      names.push_back(std::make_unique<FileName>(name.c_str(), name.c_str()));
      fn = names.back().get();
      inputs.append(name.c_str(), fn);
    }
    fn->append(new FileDef(dir.c_str(), name.c_str()));
  }
  // Points to a local object, so it has to be cleared before this function returns.
  Quorvex::inputNameDict = &inputs;

  struct Row
  {
    const char *name;
    std::string from; // the file the text is in
    std::string input;
    std::string output;
  };
  // The name of a page whose title has no id: "md_" and the path without its extension, with
  // slashes turned into underscores. For a root of /tmp/mdlinksAB it is
  // "md__tmp_mdlinksAB_docs_guide"; the leading slash causes the double underscore.
  const std::string pageOfGuide = "md_" + [&]
  {
    std::string p = root + "/docs/guide"; // no strip path: all of it
    for (char &c : p)
      if (c == '/') c = '_';
    return p;
  }();
  // The most specific known name is taken. "docs/guide.md#use" finds the header id;
  // "docs/named.md#nope" finds nothing and falls back to the page, which goes by the id of its
  // title; "docs/guide.md" has no title id and gets the name built above. A source file goes by
  // its bare name while a single input has it, as with api.h; a/util.h needs its full path.
  const std::vector<Row> rows = {
      {"a Markdown page", "README.md", "[the guide](docs/guide.md)",
       "@link " + pageOfGuide + " the guide@endlink"},
      {"a page naming itself", "README.md", "[n](docs/named.md)", "@link named n@endlink"},
      {"a header of a page", "README.md", "[use](docs/guide.md#use)", "@link use use@endlink"},
      {"a page without its extension", "README.md", "[use](docs/guide#use)",
       "@link use use@endlink"},
      {"an anchor of a page", "README.md", "[h](./docs/named.md#here)", "@link here h@endlink"},
      {"a name the page does not define: the page", "README.md", "[x](docs/named.md#nope)",
       "@link named x@endlink"},
      {"the main page, from below", "docs/guide.md", "[top](../README.md)",
       "@link index top@endlink"},
      {"a header of the main page", "docs/guide.md", "[i](../README.md#install)",
       "@link install i@endlink"},
      {"a source file, code in the text", "README.md", "[`api.h`](api.h)",
       "@link api.h <tt>api.h</tt>@endlink"},
      {"a source file whose name another input has", "README.md", "[u](a/util.h)",
       "@link " + root + "/a/util.h u@endlink"},
      {"a file outside the input stays as written", "README.md", "[n](notes.txt)",
       "<a href=\"notes.txt\">n</a>"},
      {"a missing file stays as written", "README.md", "[m](docs/missing.md)",
       "<a href=\"docs/missing.md\">m</a>"},
      {"a web address stays as written", "README.md", "[w](http://x.org/api.h)",
       "<a href=\"http://x.org/api.h\">w</a>"},
      {"an anchor of this text stays as written", "README.md", "[i](#install)",
       "<a href=\"#install\">i</a>"},
      {"code in the text of any link", "README.md", "[`a` and *b*](x.html)",
       "<a href=\"x.html\"><tt>a</tt> and <em>b</em></a>"},
      {"code in the text of a reference", "README.md", "[`f`](@ref f)",
       "@link f <tt>f</tt>@endlink"},
  };
  for (const Row &row : rows)
  {
    SCOPED_TRACE(row.name);
    // The absolute path of the containing file tells where relative targets start: "../README.md"
    // in docs/guide.md means the README.md in root.
    EXPECT_EQ(processMarkdown((root + "/" + row.from).c_str(), nullptr, row.input.c_str()).str(),
              row.output);
  }
  // The checks in the loop are not fatal, so this is reached even if a row fails. Later tests
  // would otherwise see a dangling dictionary and a main page they did not ask for.
  Quorvex::inputNameDict = nullptr;
  Config_getString("USE_MDFILE_AS_MAINPAGE") = "";
  std::filesystem::remove_all(root);
}

// The marker is taken out but its line end stays, and the stat flag of the Entry records that it
// was there. "[TOD]" is one letter off and must neither vanish nor set the flag.
TEST_F(Markdown, TableOfContentsMarker)
{
  Entry e;
  EXPECT_EQ(md("[TOC]\nText", &e), "\nText");
  EXPECT_TRUE(e.stat);
  Entry plain;
  EXPECT_EQ(md("[TOD]\nText", &plain), "[TOD]\nText");
  EXPECT_FALSE(plain.stat);
}

TEST_F(Markdown, Tables)
{
  // A table needs a header line, a separator line of dashes and colons and at least one body row,
  // or the text comes back unchanged. Body rows are taken while the column count fits: after "1|2"
  // the line "1|2|3" has three cells, so it ends the table and follows it as text. An escaped bar
  // does not split a cell and keeps its backslash.
  runTable({
      {"alignment of each marker combination", "a|b|c|d\n:--|--:|:-:|---\nw|x|y|z\n",
       "<table><tr><th align=\"left\">a<th align=\"right\">b<th align=\"center\">c<th>d\n"
       "</th>\n<tr><td align=\"left\">w<td align=\"right\">x<td align=\"center\">y<td>z\n"
       "</table> "},
      {"outer bars", "| a | b |\n|:-:|--:|\n| 1 | 2 |\n",
       "<table><tr><th align=\"center\"> a <th align=\"right\"> b \n</th>\n"
       "<tr><td align=\"center\"> 1 <td align=\"right\"> 2 \n</table> "},
      {"one column between outer bars", "|a|\n|-|\n|x|\n",
       "<table><tr><th>a\n</th>\n<tr><td>x\n</table> "},
      {"escaped bar inside a cell", "a|b\n-|-\nx\\|y|z\n",
       "<table><tr><th>a<th>b\n</th>\n<tr><td>x\\|y<td>z\n</table> "},
      {"another column count ends the table", "a|b\n-|-\n1|2\n1|2|3\n",
       "<table><tr><th>a<th>b\n</th>\n<tr><td>1<td>2\n</table> 1|2|3\n"},
      {"the line after a table", "a|b\n-|-\n1|2\nplain\n",
       "<table><tr><th>a<th>b\n</th>\n<tr><td>1<td>2\n</table> plain\n"},
      {"no body row", "a|b\n-|-\nx\n", "a|b\n-|-\nx\n"},
      {"separator with other bytes", "a|b\nx|-\n1|2\n", "a|b\nx|-\n1|2\n"},
  });
}

TEST_F(Markdown, NullAndEmptyComeBackUnchanged)
{
  // Null has to stay null and not turn into an empty string, so that a caller can still tell the
  // two apart.
  EXPECT_TRUE(processMarkdown("f", nullptr, QCString()).isNull());
  EXPECT_TRUE(processMarkdown("f", nullptr, QCString(1)).isEmpty());
}

TEST_F(Markdown, LinkReferencesDoNotOutliveTheirText)
{
  // The order of the two calls is the test: this one defines and uses a reference, and the next
  // one, using the same name without a definition, has to find nothing.
  EXPECT_EQ(md("[a]: x.html\n[t][a] ok\n"), "<a href=\"x.html\">t</a> ok\n");
  EXPECT_EQ(md("[t][a] ok\n"), "[t][a] ok\n");
}

TEST_F(Markdown, DebugDump)
{
  Debug::setFlag("markdown");
  ::testing::internal::CaptureStdout();
  QCString r = processMarkdown("f", nullptr, "a *b*\n");
  std::string dump = ::testing::internal::GetCapturedStdout();
  // The flag is shared by the whole program, so it is cleared right after the run; the last
  // conversion then has to print nothing.
  Debug::clearFlag("markdown");
  EXPECT_EQ(r.str(), "a <em>b</em>\n");
  EXPECT_EQ(dump, "======== Markdown =========\n---- input ------- \na *b*\n\n"
                  "---- output -----\na <em>b</em>\n\n---------\n");
  ::testing::internal::CaptureStdout();
  processMarkdown("f", nullptr, "quiet\n");
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
}

// TAB_SIZE is read once per run, so another tab size needs a fresh process: the
// "threadsafe" style runs the statement in a newly started copy of this program.
TEST(MarkdownTabSize, ReadFromTheConfiguration)
{
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child sets 8 before its first conversion, since the value read there stays. "abc" fills 3
  // columns, so the tab becomes 5 blanks. The result comes back as the exit code, and _exit leaves
  // without running exit handlers.
  EXPECT_EXIT(
      {
        Config::instance()->init();
        Config_getInt("TAB_SIZE") = 8;
        bool ok = processMarkdown("f", nullptr, "abc\tx\n").str() == "abc     x\n";
        _exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

} // namespace
