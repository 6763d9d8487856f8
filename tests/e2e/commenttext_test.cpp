// Comment text kept as written: a code block a comment never closes ends with that comment, a
// number that a line break puts first is no list, "[text] (words)" is no link and a full stop
// alone on a line is text. Every declaration is found and the pages stay valid.
#include <gtest/gtest.h>

#include <string>

#include "e2eutil.h"
#include "pagecheck.h"

namespace
{

// "@code:" is meant as the name of a field but reads as the start of a code block, and the
// \verbatim further down has no end either. A function follows each struct, so a block that ran on
// would take f or g with it. The first comment that stays open ends on the fourth line of this
// text, which is the line the warning has to give.
const char *const kFields = R"(/** \file fields.h Fields. */
/** An error.
 * @code: the error code
 */
struct S { int code; };
/** Fails. */
void f(void);
/** Verbatim.
 * \verbatim
 * left open
 */
struct T { int a; };
/** Goes. */
void g(void);
)";

// Two sentences wrap so that a line begins with a number and a full stop, "255." and "2. then
// go.", beside a real numbered list that must still be one. A full stop alone on a line could be
// taken for the mark that ends a list. The last comment puts a bracket before a parenthesis with a
// space between them, and then a proper link without one.
const char *const kText = R"(/** \file text.h Text.
 * The range is 0 to
 * 255.
 *
 * Wait for
 * 2. then go.
 *
 * Steps:
 * 1. one
 * 2. two
 *
 * A sentence whose stop is alone
 * .
 * After it.
 */
/** Mode [<em>required</em>] (<em>default</em>) keeps it; see [the site](http://example.org). */
int mode;
)";

// One run serves all tests of this suite. LaTeX is turned off because none of them reads it; XML
// and DocBook have to be asked for.
class CommentText : public OneRunSuite<CommentText>
{
protected:
  static void SetUpTestSuite()
  {
    runOnce({{"fields.h", kFields},
             {"text.h", kText},
             {"Revororu", "INPUT = fields.h text.h\nGENERATE_LATEX = NO\nGENERATE_XML = YES\n"
                          "GENERATE_DOCBOOK = YES\nQUIET = YES\n"}});
  }
};

TEST_F(CommentText, PagesAreValid)
{
  EXPECT_EQ(xhtmlComplaints(*s_dir / "html"), "");
  EXPECT_EQ(linkComplaints(*s_dir / "html"), "");
  EXPECT_EQ(docbookComplaints(*s_dir / "docbook"), "");
}

TEST_F(CommentText, ABlockLeftOpenEndsWithItsComment)
{
  std::string xml = read("xml/fields_8h.xml");
  // Both functions come after a block left open, one after the code block and one after the
  // verbatim block, so finding them shows that each block ended.
  for (const char *name : {"<name>f</name>", "<name>g</name>"})
    EXPECT_TRUE(contains(xml, name)) << name << "\n" << xml;
  // The structs that carry the open blocks must be documented as well, not dropped together with
  // the faulty comment.
  for (const char *name : {"S", "T"})
    EXPECT_TRUE(contains(read("xml/index.xml"), std::string("<name>") + name + "</name>")) << name;
  EXPECT_TRUE(contains(read("xml/structS.xml"), "An error.")) << read("xml/structS.xml");
  EXPECT_TRUE(contains(xml, "Fails.")) << xml;
  EXPECT_TRUE(contains(xml, "Goes.")) << xml;
  // the missing end is reported where the comment ends, not at the end of the file
  EXPECT_TRUE(contains(s_run->err, "fields.h:4: Warning: reached end of comment while inside a "
                                   "@code block"))
      << s_run->err;
  // These wordings would place the problem at the end of the file, which happens only if the block
  // was carried past its comment.
  EXPECT_FALSE(contains(s_run->err, "the file ends")) << s_run->err;
  EXPECT_FALSE(contains(s_run->err, "reached end of file")) << s_run->err;
}

TEST_F(CommentText, NoInventedListOrLink)
{
  std::string page = read("html/text_8h.html");
  EXPECT_TRUE(contains(page, "The range is 0 to 255.")) << page;
  EXPECT_TRUE(contains(page, "Wait for 2. then go.")) << page;
  // The one numbered list is the one under Steps; the count would be three if the two wrapped
  // sentences had each made a list.
  EXPECT_EQ(countOf(page, "<ol"), 1) << page;
  EXPECT_TRUE(contains(page, "<li>one</li>")) << page;
  // The lone full stop is joined to the sentence before it, without a space, and the text goes on
  // in the same paragraph.
  EXPECT_TRUE(contains(page, "A sentence whose stop is alone. After it.")) << page;
  EXPECT_TRUE(contains(page, "Mode [<em>required</em>] (<em>default</em>) keeps it")) << page;
  EXPECT_TRUE(contains(page, "<a href=\"http://example.org\">the site</a>")) << page;
  // Such an address could come only from taking the parenthesised word, with its em tag, as the
  // target of the bracket before it.
  EXPECT_FALSE(contains(page, "href=\"em")) << page;
  // This message would show that the lone full stop had been read as a list mark.
  EXPECT_FALSE(contains(s_run->err, "End of list marker")) << s_run->err;
}

// A second run: code spans, operator references, '@' words, preformatted lines, literals over
// lines, comments after code, quoted captions, groups left open and script callable types.
const char *const kRevision = R"(/** @file rev.h Revisions. */
/**
 * @defgroup revgrp Revisions
 * @{
 */
/** Accepts `HEAD@{upstream}` and `@{-1}` forms. */
int rev_parse(const char *spec);
/** @} */
/** A revision range. */
struct rev_spec { int from; /**< the start */ };
)";

// The group is opened and never closed. Trailing comments follow the enumerators and the fields,
// so each of them is handled while the group is still open.
const char *const kOdb = R"(/** @file odb.h Object database. */
/**
 * @defgroup odbgrp Object database
 * @{
 */
/** Kinds. */
typedef enum { ODB_A, /**< a */ ODB_B /**< b */ } odb_kind;
/** A stream. */
struct odb_stream {
  int backend; /**< the backend */
  int mode;    /**< the mode */
};
/** Opens. */
int odb_open(void);
)";

// Three ways to refer to an operator: by a name relative to the enclosing namespace, by the full
// name with a label, and with an argument list that itself contains spaces and an ampersand. The
// reference has to end after the operator characters or the closing parenthesis, not at the first
// character that no plain name can hold.
const char *const kOps = R"(/** @file ops.h Operators. */
/** JSON values. */
namespace json {
/** A value. */
class value {
public:
  /** Equal. */
  bool operator==(const value &o) const;
  /** Plus. */
  value operator+(const value &o) const;
};
/** See @ref value::operator==, @ref json::value::operator== "equal" and
 *  @ref value::operator+(const value &o) const "+" here. */
void compare();
}
)";

// The first comment starts behind the brace on the class line, so its later lines are not aligned
// with its opening. The second mixes words with an at sign that are no commands, attribute tests
// and a dash in preformatted text, and a literal tag that spans lines around markup. The "@class."
// stands on the eighth line, the one named in the expected warning.
const char *const kJava = R"(package p;
/** A deserializer. */
public class Deser { /** First para.
   *
   * Second para. */
  public int count;
  /**
   * Reads a value; skips the @class. Thus, if you want more,
   * (if not explicitly @JsonIgnore'd) it stays.
   * <pre>
   *   //foo[@include='true'][@mode='bar']
   *   - whether it is a tunnel
   * </pre>
   * <pre>{@literal
   *   <e aB="1"/>
   * }</pre>
   * @param x the input
   * @return the result
   */
  public int deserialize(int x) { return x; }
}
)";

// The field's comment starts after the brace, far to the right of its next lines, and ends in
// front of the declaration. In the second comment a quoted caption is followed by a line with
// another quoted word, which must not be taken as part of the image command.
const char *const kStars = R"(/** @file stars.h Star columns. */
/** A pair. */
struct pair_t { /** First t.
 *
 * Second t. */ int x; };
/** An image.
 * \image html a.png "Caption"
 * Text "quoted" more
 */
void img(void);
)";

// The parameter type contains parentheses, a colon and a space, so it cannot be cut at the first
// blank; the dollar sign shows where the name begins.
const char *const kPhp = R"(<?php
/**
 * Calls.
 * @param callable(int): string $f the function
 * @return int the count
 */
function call_it($f) { return 1; }
)";

class CommentTextAsWritten : public OneRunSuite<CommentTextAsWritten>
{
protected:
  static void SetUpTestSuite()
  {
    // The image is only copied and referred to, so any content will do. It is left out of INPUT
    // and found through IMAGE_PATH, which names the directory of the run.
    runOnce({{"rev.h", kRevision},
             {"odb.h", kOdb},
             {"ops.h", kOps},
             {"Deser.java", kJava},
             {"stars.h", kStars},
             {"f.php", kPhp},
             {"a.png", "png"},
             {"Revororu", "INPUT = rev.h odb.h ops.h Deser.java stars.h f.php\n"
                          "IMAGE_PATH = .\nGENERATE_LATEX = NO\nGENERATE_XML = YES\n"
                          "GENERATE_DOCBOOK = YES\nQUIET = YES\n"}});
  }
};

TEST_F(CommentTextAsWritten, PagesAreValid)
{
  EXPECT_EQ(xhtmlComplaints(*s_dir / "html"), "");
  EXPECT_EQ(linkComplaints(*s_dir / "html"), "");
  EXPECT_EQ(docbookComplaints(*s_dir / "docbook"), "");
}

TEST_F(CommentTextAsWritten, OnlyTheWarningsTheTextCallsFor)
{
  // the group of odb.h is left open, and "@class." names nothing; nothing else is warned
  EXPECT_TRUE(contains(s_run->err, "Deser.java:8: Warning: missing argument after \\class.\n"))
      << s_run->err;
  EXPECT_TRUE(contains(s_run->err, "odb.h:16: Warning: end of file while inside a group\n"))
      << s_run->err;
  // The count completes the two checks above: both warnings are there, so a third of any kind
  // makes this fail.
  EXPECT_EQ(countOf(s_run->err, "Warning:"), 2) << s_run->err;
}

TEST_F(CommentTextAsWritten, CodeSpansAndGroups)
{
  std::string group = read("xml/group__revgrp.xml");
  EXPECT_TRUE(contains(group, "Accepts <computeroutput>HEAD@{upstream}</computeroutput> and "
                              "<computeroutput>@{-1}</computeroutput> forms."))
      << group;
  // The struct comes after the closing mark of the group. Had the at sign and brace inside a code
  // span been counted as an opening, the group would still be open here and would include it.
  EXPECT_FALSE(contains(group, "rev_spec")) << group;
  // the fields of a struct in a file whose group is left open are in no group
  std::string odb = read("xml/group__odbgrp.xml");
  // The function belongs to the group although the group has no end; only the fields are kept out,
  // since they belong to their struct.
  EXPECT_TRUE(contains(odb, "<name>odb_open</name>")) << odb;
  for (const char *name : {"backend", "mode"})
    EXPECT_FALSE(contains(odb, std::string("<name>") + name + "</name>")) << name << "\n" << odb;
  EXPECT_TRUE(contains(read("xml/structodb__stream.xml"), "<name>backend</name>"));
}

TEST_F(CommentTextAsWritten, OperatorReferences)
{
  std::string page = read("html/namespacejson.html");
  // One link for each reference, all to members of the same class. A reference cut short would
  // lower the count or leave part of its text behind.
  EXPECT_EQ(countOf(page, "href=\"classjson_1_1value.html#"), 3) << page;
  // Without a label the link shows the name as it was written, relative to the namespace; the next
  // two links show their labels.
  EXPECT_TRUE(contains(page, ">value::operator==</a>, <a")) << page;
  EXPECT_TRUE(contains(page, ">equal</a> and")) << page;
  EXPECT_TRUE(contains(page, ">+</a> here.")) << page;
}

TEST_F(CommentTextAsWritten, JavaTextAsWritten)
{
  std::string page = read("html/classp_1_1Deser.html");
  EXPECT_TRUE(contains(page, "skips the @class. Thus, if you want more, (if not explicitly "
                             "@JsonIgnore'd) it stays."))
      << page;
  // The preformatted text keeps its line break and its indentation, and the at signs in square
  // brackets stay where they are.
  EXPECT_TRUE(contains(page, "//foo[@include='true'][@mode='bar']\n  - whether it is a tunnel"))
      << page;
  EXPECT_TRUE(contains(page, "&lt;e aB=\"1\"/&gt;")) << page;
  EXPECT_FALSE(contains(page, "<li>whether")) << page;
  EXPECT_TRUE(contains(page, "the input")) << page;
  EXPECT_TRUE(contains(page, "the result")) << page;
  // Reading past the full stop after "@class" would take the next word as the name of a class and
  // list it in the index.
  EXPECT_FALSE(contains(read("xml/index.xml"), "Thus")) << read("xml/index.xml");
  // a comment after code on its line keeps its paragraphs
  std::string xml = read("xml/classp_1_1Deser.xml");
  // Two separate paragraphs show that the empty line between them was seen in spite of the
  // different columns; joined text or a code block would not match.
  EXPECT_TRUE(contains(xml, "<para>First para.</para><para>Second para. </para>")) << xml;
}

TEST_F(CommentTextAsWritten, CommentsAfterCodeCaptionsAndScriptTypes)
{
  std::string pair = read("xml/structpair__t.xml");
  EXPECT_TRUE(contains(pair, "<para>First t.</para><para>Second t. </para>")) << pair;
  EXPECT_FALSE(contains(pair, "verbatim")) << pair;
  std::string stars = read("xml/stars_8h.xml");
  // The caption ends at its own closing quote, and the next line follows the image as ordinary
  // text with its quotes escaped.
  EXPECT_TRUE(contains(stars, "name=\"a.png\">Caption</image>\nText &quot;quoted&quot; more"))
      << stars;
  std::string php = read("xml/f_8php.xml");
  // Type and name are checked apart: the whole type must survive, and only $f may be the parameter
  // name.
  EXPECT_TRUE(contains(php, "callable(int): string")) << php;
  EXPECT_TRUE(contains(php, "<parametername>$f</parametername>")) << php;
}

// The second line of the brief text has no star and starts left of the others, indented by four
// spaces, which taken alone would look like a code block. The other comment uses one word with an
// at sign and one with a backslash that are no commands.
const char *const kKeptHeader = R"(/** \file kept.h Kept. */
      /**
       * @brief Writes
    os.
       */
      int put(int os, int x);

/** Frees the memory allocated for @loop, see \foo too. */
void g_free(int loop);
)";

// The line without a star starts with a tab and, in the first comment, carries a command of its
// own. The text after it must be measured from the stars again. In the second comment the @param
// line is five spaces from its star where the text has one, so it is four deeper than the text and
// really is code.
const char *const kEngineHeader = R"(/** \file engine.h Engine. */
      /**
       * @brief Inserts the state of @p x into
	@p os.
       *
       * @param os An output stream.
       * @param x  The state.
       *
       * @returns The stream with the state of @p x inserted or in
       * an error state.
       */
      int insert(int os, int x);

      /**
       * Reads
	back.
       *
       *     @param kept as code
       */
      int readBack(int is);
)";

// Supplies the constants and the method that the comments in Files.java refer to; the two files
// are documented in the same run so that the names can be linked.
const char *const kCal = R"(package p;
/** Calendar fields. */
public class Cal {
  /** The month field. */
  public static final int MONTH = 2;
  /** The ninth month. */
  public static final int SEPTEMBER = 8;
  /** Sets a field. @param f the field @param v the value */
  public void set(int f, int v) {}
}
)";

// The example is full of backslashes followed by letters, which look like commands, and is closed
// by an end tag right before @param. The last comment breaks an argument list over two lines, once
// in a link and once in a code span, and repeats the same call on one line for comparison.
const char *const kFiles = R"(package p;
/** File names. */
public class Files {
  /**
   * Gets the name.
   * <pre>
   * a\b\c.jpg --&gt; a\b\c
   * a.b\c     --&gt; a.b\c
   * </pre>
   * @param fileName The file name.
   * @return the name
   */
  public static String getName(String fileName) { return fileName; }
  /** Waits&hellip; a&middot;b. See {@link #getName(
   * )}, <code>set(Cal.MONTH,
   * Cal.SEPTEMBER)</code> and <code>set(Cal.MONTH, Cal.SEPTEMBER)</code>. */
  public void one() {}
}
)";

// This suite also reads LaTeX, man and RTF pages. GENERATE_LATEX is not set here, so the LaTeX
// checks rely on that output being on by default.
class CommentTextKept : public OneRunSuite<CommentTextKept>
{
protected:
  static void SetUpTestSuite()
  {
    runOnce({{"kept.h", kKeptHeader},
             {"engine.h", kEngineHeader},
             {"Cal.java", kCal},
             {"Files.java", kFiles},
             {"Revororu", "INPUT = kept.h engine.h Cal.java Files.java\nGENERATE_XML = YES\n"
                          "GENERATE_DOCBOOK = YES\nGENERATE_MAN = YES\nGENERATE_RTF = YES\n"
                          "QUIET = YES\n"}});
  }
};

TEST_F(CommentTextKept, PagesAreValid)
{
  EXPECT_EQ(xhtmlComplaints(*s_dir / "html"), "");
  EXPECT_EQ(linkComplaints(*s_dir / "html"), "");
  EXPECT_EQ(docbookComplaints(*s_dir / "docbook"), "");
  EXPECT_EQ(pagecheck::compoundSchemaComplaints(*s_dir / "xml"), "");
}

TEST_F(CommentTextKept, ContinuationLinesAndUnknownCommandsStayText)
{
  std::string xml = read("xml/kept_8h.xml");
  EXPECT_TRUE(contains(xml, "<para>Writes os. </para>")) << xml;
  EXPECT_FALSE(contains(xml, "verbatim")) << xml;
  EXPECT_TRUE(contains(xml, "<para>Frees the memory allocated for @loop, see \\foo too. </para>"))
      << xml;
  // the unknown commands are still reported
  EXPECT_TRUE(contains(s_run->err, "Found unknown command `\\loop'")) << s_run->err;
}

TEST_F(CommentTextKept, ALineLeftOfTheStarsIndentsNoLaterParagraph)
{
  // the return value is a section, not code; a block indented against the text is still code
  std::string xml = read("xml/engine_8h.xml");
  // If the line left of the stars had shifted the base column, @returns would be deep enough to
  // count as code and this section would be missing.
  EXPECT_TRUE(contains(xml, "<simplesect kind=\"return\"><para>The stream with the state of "
                            "<computeroutput>x</computeroutput> inserted or in an error state. "
                            "</para></simplesect>"))
      << xml;
  EXPECT_TRUE(contains(xml, "<para>Reads back. <verbatim>@param kept as code</verbatim> </para>"))
      << xml;
  // The only code block on the page is the one in the second comment, so none was made from the
  // first.
  EXPECT_EQ(countOf(xml, "<verbatim>"), 1) << xml;
  std::string man = read("man/man3/engine.h.3");
  EXPECT_FALSE(contains(man, "@returns")) << man;
}

TEST_F(CommentTextKept, AnExampleEndsAtItsEndTagInEveryFormat)
{
  // the parameters and the return value follow the example, not inside it
  const struct
  {
    const char *file, *exampleEnd, *params;
  } formats[] = {
      {"xml/classp_1_1Files.xml", "</preformatted>", "<parameterlist kind=\"param\">"},
      {"docbook/classp_1_1Files.xml", "</literallayout>", "<title>Parameters</title>"},
      {"latex/classp_1_1Files.tex", "\\end{QuorPre}", "\\begin{QuorParams}{Parameters}"},
      {"man/man3/p_Files.3", "\n.fi\n", "\\fBParameters:\\fP"},
  };
  for (const auto &f : formats)
  {
    std::string page = read(f.file);
    // The example begins with an a and a backslash. Searching for just these two characters works
    // both where the backslash is written plainly and where the format escapes it with something
    // that starts with a backslash.
    size_t example = page.find("a\\");
    // Both searches start at the example, since a mark of the same kind further up the page would
    // say nothing about this one.
    size_t end = page.find(f.exampleEnd, example);
    size_t params = page.find(f.params, example);
    // Without the example the other two positions mean nothing, so the test stops here; the checks
    // after it let the loop go on to the next format.
    ASSERT_NE(example, std::string::npos) << f.file;
    EXPECT_NE(end, std::string::npos) << f.file << "\n" << page;
    EXPECT_LT(end, params) << f.file << "\n" << page;
  }
}

TEST_F(CommentTextKept, EntitiesAreTheirCharactersInEveryFormat)
{
  const struct
  {
    // The comment in the source uses entities for an ellipsis and a middle dot. Four of the
    // formats hold the characters themselves, the man page also has \& before the full stop, and
    // RTF writes both as hexadecimal escapes.
    const char *file, *text;
  } formats[] = {
      {"html/classp_1_1Files.html", "Waits\u2026 a\u00B7b. See"},
      {"xml/classp_1_1Files.xml", "Waits\u2026 a\u00B7b. See"},
      {"docbook/classp_1_1Files.xml", "Waits\u2026 a\u00B7b. See"},
      {"latex/classp_1_1Files.tex", "Waits\u2026 a\u00B7b. See"},
      {"man/man3/p_Files.3", "Waits\u2026 a\u00B7b\\&. See"},
      {"rtf/refman.rtf", "Waits\\'85 a\\'B7b. See"},
  };
  for (const auto &f : formats)
    EXPECT_TRUE(contains(read(f.file), f.text)) << f.file << "\n" << read(f.file);
  // A format that did not know an entity could still give a readable page, so the messages are
  // checked too.
  EXPECT_FALSE(contains(s_run->err, "Unsupported symbol")) << s_run->err;
}

TEST_F(CommentTextKept, ArgumentListsOverLineEndsAreReadAsOnOneLine)
{
  std::string page = read("html/classp_1_1Files.html");
  // the call's constants are linked as on one line, twice; the link's label is as written
  EXPECT_EQ(countOf(page, ">Cal.MONTH</a>"), 2) << page;
  // The second constant comes after the line break in one of the two calls; a count of one would
  // mean that only the call on a single line was resolved.
  EXPECT_EQ(countOf(page, ">Cal.SEPTEMBER</a>"), 2) << page;
  // The link was written with a line break between its parentheses, and the label comes out
  // without it.
  EXPECT_TRUE(contains(page, ">getName()</a>, <code>set(")) << page;
}

} // namespace
