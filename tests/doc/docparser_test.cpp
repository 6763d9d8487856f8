#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "docparser_p.h"
#include "langmap.h"
#include "parsefixture.h"

using namespace parsefixture;

namespace
{
std::string para(const std::string &body)
{
  return "<root>\n.<para>\n.." + body + "\n.</para>\n</root>\n";
}
/** A text parsed as a comment of \a file, whose extension gives the language. */
struct FileCase
{
  const char *file, *text, *tree, *warnings;
};

template <size_t N> void checkFileCases(const FileCase (&cases)[N])
{
  // the language comes from the extension; the parser registry is not needed for that
  updateLanguageMapping(".php", "php");
  updateLanguageMapping(".java", "java");
  updateLanguageMapping(".js", "javascript");
  for (const FileCase &c : cases)
  {
    Parsed p = inParser(
        [&]
        {
          return std::unique_ptr<DocNode>(validatingParseDoc(c.file, 1, nullptr, nullptr, c.text,
                                                             false, false, nullptr, false, false));
        });
    EXPECT_EQ(p.tree, para(c.tree)) << c.text;
    EXPECT_EQ(p.warnings, c.warnings) << c.text;
  }
}
} // namespace

TEST(DocParser, InlineTokensAndStyleCommands)
{
  checkRows({
      // the punctuation after a style argument is a word of its own, with no blank before it
      {"\\b word.", para("<bold>word</bold>. ").c_str(), ""},
      // a style command with a blank and nothing more: an empty argument, no warning
      {"\\b ", para("<bold></bold> ").c_str(), ""},
      // the argument runs into a new paragraph: style off, one blank, then the next paragraph
      {"\\e word\n\nnext",
       "<root>\n.<para>\n..<italic>word</italic> \n.</para>\n.<para>\n..next \n.</para>\n"
       "</root>\n",
       ""},
      {"  lead", para("lead ").c_str(), ""},
      {"\\n x", para("<br/> x ").c_str(), ""},
      {"a \\foo b", para("a \\foo b ").c_str(),
       "test.h:1: Warning: Found unknown command `\\foo'\n"},
      // Javadoc's text tags: the literal text as written, a property name as code, the word
      // an index entry is made for
      {"a {@literal x<b> &amp;} b {@systemProperty x.y} c {@index \"two words\" more} d",
       para("a x<b> &amp; b <code>x.y</code> c two words d ").c_str(), ""},
      {"&copy; &bogus; \\# \\| x", para("&copy;  # | x ").c_str(),
       "test.h:1: Warning: Unsupported symbol &bogus; found\n"},
      // the rest of the paragraph after a bad anchor argument is still running text
      {"\\anchor 9x rest", para("9x rest ").c_str(),
       "test.h:1: Warning: unexpected end of comment block while parsing the argument of "
       "command anchor\n"},
      // the anchor argument takes one blank after it
      {"\\anchor nowhere x", para("<anchor name=\"invalid\"/>x ").c_str(),
       "test.h:1: Warning: Invalid anchor id `nowhere'\n"},
      {"\\_internalref file.html#anc \"the text\" after",
       para("<internalref file=file.html anchor=anc>\n...the text\n..</internalref>\n.. after ")
           .c_str(),
       ""},
      // text copied from a comment elsewhere: its warnings name that comment's file and line
      {"a \\foo\n\\_fileline 7 /src/dir one/Old.java\nb \\bar\n\\baz",
       para("a \\foo b \\bar \\baz ").c_str(),
       "test.h:1: Warning: Found unknown command `\\foo'\n"
       "/src/dir one/Old.java:7: Warning: Found unknown command `\\bar'\n"
       "/src/dir one/Old.java:8: Warning: Found unknown command `\\baz'\n"},
      // the closing quote ends the link text even with a quote later on: it never starts a
      // quoted word that runs into what follows
      {"\\_internalref f.html#a \"one\" (int)\n\\_internalref g.html#b \"two\"",
       para("<internalref file=f.html anchor=a>\n...one\n..</internalref>\n.. (int) \n"
            "..<internalref file=g.html anchor=b>\n...two\n..</internalref>\n.. ")
           .c_str(),
       ""},
  });
}

TEST(DocParser, StyleTagsStayBalancedAcrossParagraphs)
{
  checkRows({
      // closed where the paragraph ends, opened again in the next one
      {"<b>bold\n\nstill</b> x",
       "<root>\n.<para>\n..<bold>bold</bold>\n.</para>\n.<para>\n..<bold>still</bold> x \n"
       ".</para>\n</root>\n",
       ""},
      {"a</b> b", para("a b ").c_str(), "test.h:1: Warning: found </b> tag without matching <b>\n"},
      {"<b>a</em> b", para("<bold>a b </bold>").c_str(),
       "test.h:1: Warning: found </em> tag while expecting </b>\n"
       "test.h:2: Warning: end of comment block while expecting command </b>\n"},
  });
}

TEST(DocParser, RawBlocksAndCode)
{
  checkRows({
      {"\\htmlonly <b>x</b>", para("<htmlonly> <b>x</b>\n</htmlonly>").c_str(),
       "test.h:2: Warning: htmlonly section ended without end marker\n"},
      {"\\xmlonly <x/>", para("<xmlonly> <x/>\n</xmlonly>").c_str(),
       "test.h:2: Warning: xmlonly section ended without end marker\n"},
      {"\\docbookonly d", para("<docbookonly> d\n</docbookonly>").c_str(),
       "test.h:2: Warning: docbookonly section ended without end marker\n"},
      // white space after a raw block or code block is kept
      {"\\manonly m\\endmanonly x", para("<manonly> m</manonly> x ").c_str(), ""},
      {"\\rtfonly r\\endrtfonly", para("<rtfonly> r</rtfonly> ").c_str(), ""},
      {"\\latexonly l\\endlatexonly", para("<latexonly> l</latexonly> ").c_str(), ""},
      {"\\docbookonly d\\enddocbookonly", para("<docbookonly> d</docbookonly> ").c_str(), ""},
      {"\\verbatim\n v \n\\endverbatim x", para("<verbatim> v \n</verbatim> x ").c_str(), ""},
      {"\\dot a->b \\enddot", para("<dot> a->b </dot> ").c_str(), ""},
      {"\\msc a \\endmsc", para("<msc> a </msc> ").c_str(), ""},
      {"\\code\n\n    x = 1\n      y\n\\endcode after",
       para("<code>x = 1\n  y\n</code> after ").c_str(), ""},
      {"\\code\n x", para("<code>x\n</code>").c_str(),
       "test.h:3: Warning: code section ended without end marker\n"},
      {"a \\endcode b", para("a  b ").c_str(), "test.h:1: Warning: unexpected command endcode\n"},
  });
}

TEST(DocParser, CodeLanguageGetsOneLeadingDot)
{
  for (const char *text : {"\\code{.py}\n  x\n\\endcode", "\\code{py}\n  x\n\\endcode"})
  {
    Parsed p = inParser(
        [&]
        {
          std::unique_ptr<DocNode> root = parseDoc(text);
          auto *par = static_cast<DocPara *>(static_cast<DocRoot *>(root.get())->children().at(0));
          auto *code = static_cast<DocVerbatim *>(par->children().at(0));
          fprintf(stderr, "%s|%s", code->language().data(), code->text().data());
          return nullptr;
        });
    EXPECT_EQ(p.warnings, ".py|x\n") << text;
  }
}

TEST(DocParser, SectionsAndRoot)
{
  std::vector<std::string> labels = {"s1", "s2", "s3", "s4"};
  const char *nested = "\\section s1 A\na\n\\subsection s2 B\nb\n\\subsubsection s3 C\nc\n"
                       "\\paragraph s4 D\nd";
  checkRows(
      {
          {"  \n\n   \n", "<root>\n</root>\n", ""},
          {"text \\subsection s2 Sub title\nafter",
           "<root>\n.<para>\n..text \n.</para>\n.<para>\n..after \n.</para>\n</root>\n",
           "test.h:2: Warning: found subsection command outside of section context!\n"},
          // the label, its blank and the title line are consumed by the section command
          {"\\section s1 Title here\nbody",
           "<root>\n.<sect1>\n..<para>\n...body \n..</para>\n.</sect1>\n</root>\n", ""},
          {"\\section bad Title\nafter", para("after ").c_str(),
           "test.h:2: Warning: Invalid section id `bad'; ignoring section\n"},
          {"\\section s1 A\nx \\paragraph s4 P\nafter",
           "<root>\n.<sect1>\n..<para>\n...x \n..</para>\n..<para>\n...after \n..</para>\n"
           ".</sect1>\n</root>\n",
           "test.h:3: Warning: Unexpected paragraph command found inside section!\n"},
          {nested,
           "<root>\n.<sect2>\n..<para>\n...a \n..</para>\n..<sect3>\n...<para>\n....b \n"
           "...</para>\n...<sect4>\n....<para>\n.....c \n....</para>\n....<sect5>\n.....<para>\n"
           "......d \n"
           ".....</para>\n....</sect5>\n...</sect4>\n..</sect3>\n.</sect2>\n</root>\n",
           "", 1},
          {"\\section s1 A\nx \\subsubsection s3 C\ny",
           "<root>\n.<sect5>\n..<para>\n...x \n..</para>\n..<para>\n...y \n..</para>\n"
           ".</sect5>\n</root>\n",
           "test.h:3: Warning: Unexpected subsubsection command found inside paragraph!\n", 4},
          {"\\section s1 A\n\\subsection s2 B\n\\section s3 C\nz",
           "<root>\n.<sect1>\n..<sect2>\n..</sect2>\n.</sect1>\n.<sect1>\n..<para>\n...z \n"
           "..</para>\n.</sect1>\n</root>\n",
           ""},
          {"a\n\n\\internal\nb\n\n\\section s1 S\nc",
           "<root>\n.<para>\n..a\n.</para>\n.<internal>\n..<para>\n...b\n..</para>\n"
           "..<sect1>\n...<para>\n....c \n...</para>\n..</sect1>\n.</internal>\n</root>\n",
           ""},
      },
      [&] { addSections(labels); });
}

// Markdown headings come as the same section commands, but open at their own level wherever
// they stand: under a page title taken from the first heading there is no level-1 section.
TEST(DocParser, MarkdownHeadingsOpenAtTheirOwnLevel)
{
  auto markdownSections = []
  {
    addSections({"s1"});
    const std::pair<const char *, SectionInfo::SectionType> heads[] = {
        {"m2", SectionInfo::Subsection},
        {"m3", SectionInfo::Subsubsection},
        {"m4", SectionInfo::Paragraph}};
    for (const auto &[label, type] : heads)
    {
      auto *si = new SectionInfo("page.md", label, label, type, (int)type);
      si->fromMarkdown = true;
      Quorvex::sectionDict->append(label, si);
    }
  };
  checkRows(
      {
          {"intro\n\\subsection m2 Install\nsteps\n\\subsubsection m3 Deep\ndeeper",
           "<root>\n.<para>\n..intro \n.</para>\n.<sect2>\n..<para>\n...steps \n..</para>\n"
           "..<sect3>\n...<para>\n....deeper \n...</para>\n..</sect3>\n.</sect2>\n</root>\n",
           ""},
          // a level skipped inside a section, and a shallower heading after a deeper one
          {"\\section s1 A\n\\paragraph m4 P\np\n\\subsubsection m3 D\nd",
           "<root>\n.<sect1>\n..<sect4>\n...<para>\n....p \n...</para>\n..</sect4>\n"
           "..<sect3>\n...<para>\n....d \n...</para>\n..</sect3>\n.</sect1>\n</root>\n",
           ""},
          {"\\subsubsection m3 D\nd\n\\subsection m2 I\ni",
           "<root>\n.<sect3>\n..<para>\n...d \n..</para>\n.</sect3>\n.<sect2>\n..<para>\n"
           "...i \n..</para>\n.</sect2>\n</root>\n",
           ""},
      },
      markdownSections);
}

TEST(DocParser, PlainText)
{
  struct TextRow
  {
    const char *text;
    const char *tree;
    const char *warnings;
  };
  const TextRow rows[] = {
      // no commands in plain text: a backslash is a symbol of its own and the word follows
      {"a &copy; # \\n b", "<text>\n.a &copy; # \\n b\n</text>\n", ""},
      {"p \\| q", "<text>\n.p \\| q\n</text>\n", ""},
      {"x &bad;", "<text>\n.x \n</text>\n",
       "<parseText>:1: Warning: Unsupported symbol &bad; found\n"},
  };
  for (const TextRow &r : rows)
  {
    Parsed p = inParser([&] { return std::unique_ptr<DocNode>(validatingParseText(r.text)); });
    EXPECT_EQ(p.tree, r.tree) << r.text;
    EXPECT_EQ(p.warnings, r.warnings) << r.text;
  }
}

TEST(DocParser, BackslashNamesInPhpAndJavaAreText)
{
  const FileCase cases[] = {
      {"test.php", "Returns a \\DateTimeImmutable object.",
       "Returns a \\DateTimeImmutable object. ", ""},
      {"test.php", "See \\Psr\\Log\\LoggerInterface, \\b bold.",
       "See \\Psr\\Log\\LoggerInterface, <bold>bold</bold>. ", ""},
      // the commands of PHP comments stay commands
      {"test.php", "a\\n b \\e it", "a<br/> b <italic>it</italic> ", ""},
      // Java has no backslash commands of its own: a word after a backslash that names no
      // command is text, a path or a regular expression as written
      {"T.java", "C:\\TEMP\\java0.log and \\s+[ \\t\\n\\x0B].",
       "C:\\TEMP\\java0.log and \\s+[ \\t\\n\\x0B]. ", ""},
      {"T.java", "a\\n b \\e it", "a<br/> b <italic>it</italic> ", ""},
      // elsewhere the backslash opens a command, known or not
      {"test.h", "a \\DateTime b", "a \\DateTime b ",
       "test.h:1: Warning: Found unknown command `\\DateTime'\n"},
      {"test.h", "\\b\\e x", "<bold></bold> <italic>x</italic> ",
       "test.h:1: Warning: expected whitespace after b command\n"},
  };
  checkFileCases(cases);
}

TEST(DocParser, TextAsWritten)
{
  const FileCase cases[] = {
      // in Java an '@' word within a line that is no command, or one glued to the text before
      // it, is text
      {"T.java", "not explicitly @JsonIgnore'd) stays", "not explicitly @JsonIgnore'd) stays ", ""},
      {"T.java", "<pre>//foo[@include='true'][@mode='bar']</pre> after",
       "<pre>//foo[@include='true'][@mode='bar']</pre> after ", ""},
      {"T.java", "a @b bold @c code", "a <bold>bold</bold> <code>code</code> ", ""},
      // elsewhere it is a command, known or not
      {"test.h", "a @JsonIgnore'd b", "a @JsonIgnore'd b ",
       "test.h:1: Warning: Found unknown command `\\JsonIgnore'\n"},
      // preformatted lines that begin with '-' are no list
      {"test.h", "<pre>\n  - whether\n  - how\n</pre>\nafter \\param x y",
       "<pre> - whether - how </pre> after \n..<paramsect type=param>\n...<parameters><param>"
       "....x</param>\n\n....<para>\n.....y \n....</para>\n...</parameters>\n..</paramsect>",
       ""},
      // "{@literal" at a line end goes on over its lines
      {"T.java", "<pre>{@literal\n   <e aB=\"1\"/>\n}</pre> after",
       "<pre> <e aB=\"1\"/> </pre> after ", ""},
      // a quoted caption ends at its closing quote
      {"test.h", "\\image html a.png \"Caption\"\nText \"quoted\" more",
       "<image src=\"a.png\" type=\"html\" width= height=>\n...Caption\n..</image>\n"
       "..Text \"quoted\" more ",
       "test.h:1: Warning: image file a.png is not found in IMAGE_PATH: assuming external "
       "image.\n"},
      // a script type with a return type
      {"test.php", "\\param callable(int): string $f the function",
       "<paramsect type=param>\n...<parameters><param>....$f</param>\n\n....<para>\n"
       ".....the function \n....</para>\n...</parameters>\n..</paramsect>",
       ""},
      // JSDoc: the type in braces, an optional name in brackets, the result's type, the
      // exception; elsewhere the braces are words of the text
      {"a.js", "\\param {string} [flags=\"-v\"] the flags\n@return {Command} this\n"
               "@throws {Error} when broken",
       "<paramsect type=param>\n...<parameters><param>....flags</param>\n\n....<para>\n"
       ".....the flags \n....</para>\n...</parameters>\n..</paramsect>\n"
       "..<simplesect type=return>\n...<para>\n....Command this \n...</para>\n..</simplesect>\n"
       "..<paramsect type=exception>\n...<parameters><param>....Error</param>\n\n....<para>\n"
       ".....when broken \n....</para>\n...</parameters>\n..</paramsect>",
       ""},
      // a property of a parameter is named as written
      {"a.js", "@param {string} [opts.from] where from",
       "<paramsect type=param>\n...<parameters><param>....opts.from</param>\n\n....<para>\n"
       ".....where from \n....</para>\n...</parameters>\n..</paramsect>",
       ""},
      {"test.h", "\\param {string} flags x\n@return {Command} this",
       "<paramsect type=param>\n...<parameters><param>....{string}</param>\n\n....<para>\n"
       ".....flags x \n....</para>\n...</parameters>\n..</paramsect>\n"
       "..<simplesect type=return>\n...<para>\n....{Command} this \n...</para>\n..</simplesect>",
       ""},
      {"a.js", "Uses {a} and {@link b}.",
       "Uses {a} and \n..<link ref=\"\" file=\"\" anchor=\"\">\n...b\n..</link>\n... ",
       "a.js:1: Warning: unable to resolve link to `b' for \\link command\n"},
  };
  checkFileCases(cases);
}

TEST(DocParser, CommentTextAsWrittenKeepsWordsEndTagsAndCharacters)
{
  // each row is followed by a text that must stay as it is
  const FileCase cases[] = {
      // an unknown command is warned about and kept as it was written
      {"test.h", "Frees the memory allocated for @loop, see \\foo too.",
       "Frees the memory allocated for @loop, see \\foo too. ",
       "test.h:1: Warning: Found unknown command `\\loop'\n"
       "test.h:1: Warning: Found unknown command `\\foo'\n"},
      {"test.h", "Frees @b bold and \\c code.", "Frees <bold>bold</bold> and <code>code</code>. ",
       ""},
      // each with the character it was written with
      {"test.h", "@b x \\. y", "<bold>x</bold> \\. y ",
       "test.h:1: Warning: Found unknown command `\\.'\n"},
      {"test.h", "@b x \\| y", "<bold>x</bold> | y ", ""},
      // a command at a line end inside <pre> takes no end tag as its argument: the example
      // ends at its </pre>
      {"T.java", "<pre>\na\\b\\c.jpg --&gt; a\\b\\c\n</pre>\n@param fileName The file name.",
       "<pre> a\\b\\c.jpg --> a<bold></bold> <code></code> </pre> \n..<paramsect type=param>\n"
       "...<parameters><param>....fileName</param>\n\n....<para>\n.....The file name. \n"
       "....</para>\n...</parameters>\n..</paramsect>",
       "T.java:2: Warning: expected whitespace after b command\n"},
      {"T.java", "<pre>\n\\c code\n</pre>\nafter", "<pre> <code>code</code> </pre> after ", ""},
      // also where that command stands in another one's argument
      {"T.java", "<pre>\na\\b\\c\na.b\\c\n</pre>\n@param f The file.",
       "<pre> a<bold></bold> <code>a.b<code></code> </code> </pre> \n..<paramsect type=param>\n"
       "...<parameters><param>....f</param>\n\n....<para>\n.....The file. \n....</para>\n"
       "...</parameters>\n..</paramsect>",
       "T.java:2: Warning: expected whitespace after b command\n"},
      {"T.java", "<pre>\n\\c a \\b b\n</pre>\nafter", "<pre> <code>a</code> <bold>b</bold> </pre> after ",
       ""},
      // the entities of HTML 4 are their characters; those with a symbol of their own stay it
      {"T.java", "Wait&hellip; a&middot;b &spades; &sup2; &euro;",
       "Wait\u2026 a\u00B7b \u2660 \u00B2 \u20AC ", ""},
      {"T.java", "&copy; &alpha; &bad;", "&copy; &alpha;  ",
       "T.java:1: Warning: Unsupported symbol &bad; found\n"},
  };
  checkFileCases(cases);
}
