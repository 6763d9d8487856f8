/*
 * Runs source text through convertCppComments under a chosen file name and compares the complete
 * output, the warnings on stderr or the debug print. The conversion joins runs of line comments
 * into block comments, expands aliases, takes out conditional sections and moves misplaced stars.
 * Most tests are tables of input and expected output, which go through convert in the fixture. The
 * fixture also provides the two aliases S and B, which many rows use as probes: an alias that was
 * expanded shows that the converter was reading ordinary comment text at that point. Several
 * tables also require as many line ends in the output as in the input, because later messages name
 * lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "bufstr.h"
#include "commentcnv.h"
#include "debug.h"
#include "languageparsers.h"
#include "langmap.h"
#include "parserintf.h"
#include "quorvex.h"
#include "warncapture.h"

namespace
{

// The parsers are registered once for the whole suite, while configuration and aliases are set up
// again before each test. A test may therefore change options or add aliases without restoring
// them.
class CommentConverter : public ::testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    // the file name decides the language, through the default extension map
    registerStandInParsers();
  }
  // The parser manager is global, so it is dropped after the last test of this suite and does not
  // stay for other suites in the same program.
  static void TearDownTestSuite() { Quorvex::parserManager.reset(); }

  void SetUp() override
  {
    // Has to come before each test, since the tables below leave MULTILINE_CPP_IS_BRIEF and
    // ENABLED_SECTIONS as their last row set them.
    resetConfigForInput();
    Quorvex::aliasDict.clear();
    Quorvex::aliasDict.insert("S", "\\par Note:");
    // The key holds the number of arguments, and \1 in the value is where the argument goes:
    // \B{one} becomes <b>one</b>.
    Quorvex::aliasDict.insert("B{1}", "<b>\\1</b>");
  }
  // The dictionary is global, and tests add aliases of their own to it.
  void TearDown() override { Quorvex::aliasDict.clear(); }

  // Copies the text into an input buffer, converts it and returns the output as a string. The file
  // does not have to exist: its name only selects the language and appears in warnings.
  static std::string convert(const std::string &text, const char *fileName)
  {
    BufStr in((int)text.size() + 1);
    // Only the characters themselves are added, without an ending zero, so the buffer's position
    // is the length of the text. Rows without a final line end depend on this to test the true end
    // of the text.
    in.addArray(text.data(), (int)text.size());
    // Starts smaller than most results, so the conversion also has to make the buffer grow.
    BufStr out(16);
    convertCppComments(&in, &out, fileName);
    // The length comes from the write position and not from a search for an ending zero.
    return std::string(out.data(), out.curPos());
  }
};

// Counts line ends, not lines: a text whose last line is not ended counts one less than its lines.
long lineEnds(const std::string &s)
{
  return std::count(s.begin(), s.end(), '\n');
}

} // namespace

TEST_F(CommentConverter, Golden)
{
  struct Case
  {
    const char *what;
    const char *file;
    // Value for MULTILINE_CPP_IS_BRIEF. When it is true, runs of line comments keep their form.
    bool mlBrief;
    const char *sections; // one enabled section, or nullptr
    const char *in;
    const char *out;
  } cases[] = {
      {"/// run", "a.cpp", false, nullptr, "/// a\n/// b\nint x;\n", "/** a\n *  b */\nint x;\n"},
      {"/// run, brief", "a.cpp", true, nullptr, "/// a\n/// b\nint x;\n",
       "/// a\n/// b\nint x;\n"},
      {"//! run", "a.cpp", false, nullptr, "//! a\n//! b\nint x;\n", "/** a\n *  b */\nint x;\n"},
      {"//! run, brief", "a.cpp", true, nullptr, "//! a\n//! b\n", "//! a\n//! b\n"},
      {"single line stays", "a.cpp", false, nullptr, "/// \\S\nint x;\n",
       "/// \\par Note:\nint x;\n"},
      {"indentation change", "a.cpp", false, nullptr, "/// a\n  /// b\nx\n",
       "/** a */\n  /// b\nx\n"},
      {"//!< columns", "a.cpp", false, nullptr, "int a; //!< first\n       //!< second\n",
       "int a; /**< first\n         *  second */\n"},
      {"run at end of text", "a.cpp", false, nullptr, "/// a\n/// b", "/** a\n *  b */"},
      {"alias arguments at end of text", "a.cpp", false, nullptr, "/// \\B{open\n/// a",
       "/** \\B{open\n a */"},
      {"empty block comment", "a.cpp", false, nullptr, "/**/\n/// a\n/// b\n",
       "/**/\n/** a\n *  b */\n"},
      {"cond disabled", "a.cpp", false, nullptr,
       "/**\n * \\cond X\n * hidden\n * \\endcond\n */\nint y;\n",
       "/**\n * */\n\n/**\n */\nint y;\n"},
      {"cond enabled", "a.cpp", false, "X",
       "/**\n * \\cond X\n * hidden\n * \\endcond\n */\nint y;\n",
       "/**\n * \n * hidden\n * \n */\nint y;\n"},
      {"cond without condition", "a.cpp", false, "X", "/** \\cond\n text\n \\endcond */\n",
       "/** */\n\n/** */\n"},
      {"cond over code", "a.cpp", false, nullptr,
       "/** \\cond X */\nint hidden;\n/** \\endcond */\nint shown;\n",
       "/** */\n\n/** */\nint shown;\n"},
      {"cond expression", "a.cpp", false, "X", "/** \\cond X && !Y */\nint a;\n/** \\endcond */\n",
       "/** */\nint a;\n/**  */\n"},
      {"endcond in /// run", "a.cpp", false, nullptr,
       "/// a\n/// \\cond X\n/// hidden\n/// \\endcond\n/// b\nint x;\n",
       "/** a\n *  */\n\n/**\n *  b */\nint x;\n"},
      {"alias over /// lines", "a.cpp", false, nullptr, "/// \\B{one\n/// two}\n/// c\nint x;\n",
       "/** <b>one\n two</b>\n *  c */\nint x;\n"},
      {"escaped command", "a.cpp", false, nullptr, "/** \\\\S \\\\cond X */\n",
       "/** \\\\S \\\\cond X */\n"},
      // {@code over lines is inline code joined into one line, each line end and the
      // decoration after it one blank; the line ends go where no line becomes empty or holds
      // only what followed the code: one before the code after text, the others before the
      // end of the comment
      {"{@code} nested braces", "A.java", false, nullptr, "/** {@code if (a) {\n b(); } } \\S */\n",
       "/** \n {@code if (a) { b(); } } \\par Note: */\n"},
      {"{@code} at a line end, text before and after", "A.java", false, nullptr,
       "/** An {@code\n * A} is made here, and {@code B\n * C} too. */\n",
       "/** An \n * {@code A} is made here, and \n * {@code B C} too. */\n"},
      {"{@code} over three lines, text before and after", "A.java", false, nullptr,
       "/** <b>x {@code\n *   a\n * } y</b>\n * z\n */\n",
       "/** <b>x \n *   {@code a } y</b>\n * z\n \n * */\n"},
      {"{@code} starting a line, only a full stop after it", "A.java", false, nullptr,
       "/**\n * {@code a\n * b}.\n * c */\n", "/**\n * {@code a b}.\n * c \n * */\n"},
      {"{@code} over three lines, text only after it", "A.java", false, nullptr,
       "/**\n * {@code a\n * b\n * c} d\n * e */\n",
       "/**\n * {@code a b c} d\n * e \n * \n * */\n"},
      {"{@code} starting a line, text after it", "A.java", false, nullptr,
       "/**\n * {@code a\n *   b} c\n */\n", "/**\n * {@code a b} c\n \n *   */\n"},
      {"{@code} on lines of its own", "A.java", false, nullptr,
       "/**\n * Text\n * {@code\n *  x(1)\n * }\n * more.\n */\n",
       "/**\n * Text\n * {@code x(1) }\n * more.\n \n *  \n * */\n"},
      {"{@code} in a list item", "A.java", false, nullptr,
       "/** <ul><li>{@code\n * x(1)}</li></ul> */\n",
       "/** <ul><li>\n * {@code x(1)}</li></ul> */\n"},
      {"<pre>{@code} stays a code block", "A.java", false, nullptr,
       "/** <pre>{@code\n * int y;\n * }</pre>\n * <PRE class=\"x\">\n * {@code z\n * }</PRE> "
       "{@code a\n b} */\n",
       "/** <pre>@code\n * int y;\n *  @endcode </pre>\n * <PRE class=\"x\">\n * @code z\n *  "
       "@endcode </PRE> \n {@code a b} */\n"},
      {"{@code} on one line stays inline code", "A.java", false, nullptr,
       "/** {@code if (a) { \\S } } \\S {@code x */\n",
       "/** {@code if (a) { \\S } } \\par Note: {@code x }*/\n"},
      {"{@code} in a line comment opens no block", "A.java", false, nullptr,
       "// a {@code x} b\n/** {@code y\n} */\n", "// a {@code x} b\n/** \n{@code y } */\n"},
      {"{@code} left open ends with its comment", "A.java", false, nullptr,
       "/** {@code Sink<T> to a {@code C}, x.\n */\nint f();\n",
       "/** {@code Sink<T> to a {@code C}, x.}\n */\nint f();\n"},
      {"{@code} left open at the end of the text", "A.java", false, nullptr,
       "/**\n * {@code a\n * b", "/**\n * {@code a b}\n * "},
      {"\\code left open ends with its comment", "a.cpp", false, nullptr,
       "/** \\code x * y\n */\nint f(); /* \\S */\n",
       "/** \\code x * y\n */\nint f(); /* \\par Note: */\n"},
      {"verbatim", "a.cpp", false, nullptr, "/** \\verbatim \\S */ \\endverbatim \\S */\n",
       "/** \\verbatim \\S */ \\endverbatim \\par Note: */\n"},
      // a block never closed ends with its comment; the next comment is read as one
      {"@code: naming a field ends with its comment", "a.h", false, nullptr,
       "/** S.\n * @code: the error code\n */\nstruct S { int code; };\n/** F. \\S */\n",
       "/** S.\n * @code: the error code\n */\nstruct S { int code; };\n/** F. \\par Note: */\n"},
      {"\\verbatim left open ends with its comment", "a.h", false, nullptr,
       "/** V.\n * \\verbatim\n * left open\n */\nint s;\n/** G. \\S */\n",
       "/** V.\n * \\verbatim\n * left open\n */\nint s;\n/** G. \\par Note: */\n"},
      {"\\verbatim holding a comment, closed later", "a.h", false, nullptr,
       "/** \\verbatim\n /* a comment */\n \\endverbatim \\S */\nint w; /* \\S */\n",
       "/** \\verbatim\n /* a comment */\n \\endverbatim \\par Note: */\nint w; /* \\par Note: "
       "*/\n"},
      {"code not a comment", "a.cpp", false, nullptr, "s = \"\\S /* x\"; c = '\\''; // \\S\n",
       "s = \"\\S /* x\"; c = '\\''; // \\par Note:\n"},
      {"python", "a.py", false, nullptr,
       "\"\"\"!\\S doc\n\"\"\"\n# \\S x\nx = 1 # \\S\ny = \"\"\" \\S \"\"\"\n",
       "\"\"\"!\\par Note: doc\n\"\"\"\n# \\par Note: x\nx = 1 # \\par Note:\ny = \"\"\" \\S "
       "\"\"\"\n"},
      {"vhdl", "a.vhd", false, nullptr, "--! \\S a\n--! b\nsignal s; -- \\S\n",
       "--! \\par Note: a\n--! b\nsignal s; -- \\S\n"},
      {"fortran free form", "a.f90", false, nullptr,
       "program p\n!> \\S a\ncall f() !< \\S b\n! \\S c\n",
       "program p\n!> \\par Note: a\ncall f() !< \\par Note: b\n! \\S c\n"},
      {"fortran fixed form", "a.f", false, nullptr,
       "      program p\nC> \\S a\nC \\S b\n      x = 1 !< \\S\n",
       "      program p\nC> \\par Note: a\nC \\S b\n      x = 1 !< \\par Note:\n"},
      {"markdown", "a.md", false, nullptr, "\\S text\n\\cond\nhidden\n\\endcond\nend\n",
       "\\par Note: text\n\n\n\nend\n"},
  };
  for (const Case &c : cases)
  {
    Config_getBool("MULTILINE_CPP_IS_BRIEF") = c.mlBrief;
    // Cleared first, so that a section enabled for one row does not show conditional text in the
    // next.
    Config_getList("ENABLED_SECTIONS").clear();
    if (c.sections) Config_getList("ENABLED_SECTIONS").push_back(c.sections);
    std::string out = convert(c.in, c.file);
    EXPECT_EQ(out, c.out) << c.what;
    // Compares with the input and not with c.out, so it also catches a row whose expected text was
    // written with a line too many or too few.
    EXPECT_EQ(lineEnds(out), lineEnds(c.in)) << c.what;
  }
}

TEST_F(CommentConverter, AliasLineEndsChangeOnlyTheOutput)
{
  // An alias whose value holds a line end, so one line of input becomes two lines of output.
  Quorvex::aliasDict.insert("Two", "a\nb");
  // The value never uses its argument, so the line end inside "x\ny" disappears along with it.
  Quorvex::aliasDict.insert("Drop{1}", "gone");
  // the expansion adds one line end and removes one; the warning still names line 4
  std::string errText;
  std::string out;
  errText = stderrOf(
      [&] { out = convert("/** \\Two */\n/// \\Drop{x\n/// y}\n/** \\endcond */\n", "a.cpp"); });
  // The run of two /// lines still becomes a block comment, although its expansion leaves just one
  // line of text.
  EXPECT_EQ(out, "/** a\nb */\n/** gone */\n/**  */\n");
  EXPECT_EQ(errText, "a.cpp:4: Warning: Found \\endcond command without matching \\cond\n");
}

TEST_F(CommentConverter, Warnings)
{
  struct Case
  {
    // The expected stderr text has to match in full, so a second or repeated message fails the row
    // too.
    const char *in, *warnings;
  } cases[] = {
      {"/** \\cond X\n */\n",
       "f.cpp:1: Warning: Conditional section with label X does not have a corresponding "
       "\\endcond command within this file.\n"},
      {"/** \\cond A\n\n \\cond\n*/\n",
       "f.cpp:3: Warning: Conditional section does not have a corresponding \\endcond command "
       "within this file.\n"
       "f.cpp:1: Warning: Conditional section with label A does not have a corresponding "
       "\\endcond command within this file.\n"},
      {"int a;\n\n/** \\endcond */\n",
       "f.cpp:3: Warning: Found \\endcond command without matching \\cond\n"},
      {"/// \\B{one\n/// two}\n/// c\n/** \\endcond */\n",
       "f.cpp:4: Warning: Found \\endcond command without matching \\cond\n"},
      {"\n/** \\cond (A */ x /** \\endcond */\n",
       "f.cpp:2: Warning: problem evaluating expression '(A ': Parenthesis ) missing\n"},
  };
  for (const Case &c : cases)
  {
    // The converted text is ignored here. The input serves as the failure message, since the rows
    // have no names.
    EXPECT_EQ(stderrOf([&] { convert(c.in, "f.cpp"); }), c.warnings) << c.in;
  }
}

TEST_F(CommentConverter, DebugFlagPrintsTheResult)
{
  // The flag is global. It is cleared again below, so that conversions in other tests do not
  // print.
  Debug::setFlag("commentcnv");
  ::testing::internal::CaptureStdout();
  convert("/// a\n/// b\n", "a.cpp");
  std::string out = ::testing::internal::GetCapturedStdout();
  Debug::clearFlag("commentcnv");
  // The result ends with its own line end and the print adds another one, which is why a blank
  // line stands before the closing rule.
  EXPECT_EQ(out, "-------------\n/** a\n *  b */\n\n-------------\n");
}

// Each spelling opens a code block, or an inline code span, that its comment never closes;
// the comment after the declaration must still be read as a comment.
TEST_F(CommentConverter, CodeLeftOpenEndsWithItsComment)
{
  const char *spellings[] = {
      "(@code pos)",
      "{@code}",
      "{@code} bound}",
      "@code{split()}",
      "{@link X}{@code(\"name\")}",
      "\\code x * y",
      "\\verbatim x",
  };
  // The same output is expected for both languages, although {@code} is a Java form.
  const char *files[] = {"A.java", "a.cpp"};
  for (const char *file : files)
  {
    for (const char *sp : spellings)
    {
      // A std::string, so that the + below joins texts; two plain character pointers cannot be
      // added.
      const std::string s = sp;
      // a verbatim block keeps the markers of the lines it holds as written
      const std::string more = s.rfind("\\verbatim", 0) == 0 ? "/// " : " *  ";
      // The first three forms end with a separate comment holding \S. It turns into \par Note:
      // only if the converter has left the code block or span by then, so a state carried past the
      // comment's end shows up there. The last form has no line end and checks that the joined
      // comment is still closed when the text stops.
      struct Form
      {
        const char *what;
        std::string in, out;
      } forms[] = {
          {"block comment", "/** Uses " + s + " here. */\nint f();\n/** \\S */\n",
           "/** Uses " + s + " here. */\nint f();\n/** \\par Note: */\n"},
          {"/// run", "/// Uses " + s + " here.\n/// More.\nint f();\n/** \\S */\n",
           "/** Uses " + s + " here.\n" + more + "More. */\nint f();\n/** \\par Note: */\n"},
          {"//! line", "//! Uses " + s + " here.\nint f();\n/** \\S */\n",
           "//! Uses " + s + " here.\nint f();\n/** \\par Note: */\n"},
          {"/// run at the end of the text", "/// Uses " + s + "\n/// x",
           "/** Uses " + s + "\n" + more + "x */"},
      };
      for (const Form &f : forms)
      {
        std::string out = convert(f.in, file);
        // Two files, seven spellings and four forms make 56 conversions through this one line, so
        // the message has to name all three.
        EXPECT_EQ(out, f.out) << file << ", " << f.what << ": " << sp;
        EXPECT_EQ(lineEnds(out), lineEnds(f.in)) << file << ", " << f.what << ": " << sp;
      }
    }
  }
}

// A line comment holds text to its line end; joined into a block comment, a comment end in
// it is written as the marker the comment parser turns back.
TEST_F(CommentConverter, CommentEndInLineCommentsIsText)
{
  struct Case
  {
    const char *what, *file, *in, *out;
  } cases[] = {
      {"/// run", "W.cs", "/// <c>/*...*/</c> a\n/// b\nvoid W();\n",
       "/** <c>/*...*\\_slash</c> a\n *  b */\nvoid W();\n"},
      {"//! run, more stars", "a.cpp", "//! a **/ b\n//! c\n", "/** a **\\_slash b\n *  c */\n"},
      {"inside a code block", "A.java", "/// \\code\n/// x */ y\n/// \\endcode\nint f();\n",
       "/** \\code\n *  x *\\_slash y\n *  \\endcode */\nint f();\n"},
      {"inside alias arguments", "a.cpp", "/// \\B{a */ b}\n/// c\n",
       "/** <b>a *\\_slash b</b>\n *  c */\n"},
      {"a single line stays as written", "a.cpp", "/// a */ b\nint x; // \\B{c */ d}\n",
       "/// a */ b\nint x; // <b>c */ d</b>\n"},
  };
  for (const Case &c : cases)
  {
    std::string out = convert(c.in, c.file);
    EXPECT_EQ(out, c.out) << c.what;
    EXPECT_EQ(lineEnds(out), lineEnds(c.in)) << c.what;
  }
}

// Where every line of a documentation block starts with '*', the '*' is written where an
// aligned comment has it, so its column never makes an indented (code) block.
TEST_F(CommentConverter, StarColumnsOfABlockComment)
{
  const std::string aligned = "        /**\n"
                              "         * <p>Reset.</p>\n"
                              "         *\n"
                              "         * @throws E When not overridden\n"
                              "         * @code\n"
                              "         *   x();\n"
                              "         * @endcode\n"
                              "         */\n"
                              "        public void reset() { }\n";
  // The same text with its stars at other columns, one of them after a tab and one at column 0.
  // Only what stands before a star differs: "*   x();" keeps its three blanks, since they belong
  // to the code's own indentation.
  const std::string misaligned = "        /**\n"
                                 "         * <p>Reset.</p>\n"
                                 "     *\n"
                                 "     * @throws E When not overridden\n"
                                 "\t * @code\n"
                                 "  *   x();\n"
                                 "* @endcode\n"
                                 "         */\n"
                                 "        public void reset() { }\n";
  EXPECT_EQ(convert(misaligned, "S.java"), aligned);
  // Text that is already aligned must pass through unchanged, so that converting it again would
  // move nothing.
  EXPECT_EQ(convert(aligned, "S.java"), aligned);

  // Comments that must come out exactly as they went in, because one of the conditions for moving
  // stars is not met.
  struct Case
  {
    const char *what, *in;
  } kept[] = {
      // a line without '*' keeps every column as written
      {"a line without a star", "  /**\n * a\n     b\n   */\n"},
      {"an ordinary comment", "  /*\n * a\n   */\n"},
      {"a comment on one line", "  /** a */\n* b\n"},
      {"a comment never closed", "  /**\n * a\n"},
  };
  for (const Case &c : kept)
    EXPECT_EQ(convert(c.in, "a.cpp"), c.in) << c.what;

  // a comment that starts after code on its line takes the column of its own stars, not that
  // of the code before it
  struct Pair
  {
    // In the second row the comment opens at column 17, its first star line is at column 3 and the
    // last at column 5. Both lines end up at column 3. In the first row the stars already share
    // column 1, so nothing moves.
    const char *in, *out;
  } afterCode[] = {
      {"struct T { /** First t.\n *\n * Second t. */ int x; };\n",
       "struct T { /** First t.\n *\n * Second t. */ int x; };\n"},
      {"public class C { /** First.\n   *\n     * Second. */\n  int x;\n}\n",
       "public class C { /** First.\n   *\n   * Second. */\n  int x;\n}\n"},
  };
  for (const Pair &c : afterCode)
    EXPECT_EQ(convert(c.in, "C.java"), c.out) << c.in;
}

// A line of text written without '*' and left of every star of its comment is a continuation:
// its text goes on the starred lines' margin, so that it does not indent them all (a later
// paragraph would read as code). Each case is followed by an ordinary comment that stays as
// written.
TEST_F(CommentConverter, ContinuationLeftOfTheStars)
{
  // Its second line starts left of everything, like the lines moved in the cases. If the converter
  // kept its margin or star column from the documentation block before it, this line would move as
  // well.
  const std::string after = "int f(); /* note\nleft */\n";
  // The text moves to the column where the text of the starred lines starts. With stars brought to
  // column 5 and one blank after them, "b" and "d" in the second row go to column 7. Where the
  // margins differ, the smallest counts: "*  a" starts its text at column 6 and the tabbed line
  // further right, so "c" goes to column 6. A line that begins exactly at the stars' column is
  // moved too, from 3 to 5.
  struct Pair
  {
    const char *what, *in, *out;
  } cases[] = {
      {"a tab line in the brief",
       "      /**\n       * @brief Writes\n\tos.\n       *\n       * @returns The stream\n"
       "       * in error.\n       */\n",
       "      /**\n       * @brief Writes\n         os.\n       *\n       * @returns The stream\n"
       "       * in error.\n       */\n"},
      {"misaligned stars, two lines left",
       "    /**\n     * A\n  b\n   * c\nd\n     */\n",
       "    /**\n     * A\n       b\n     * c\n       d\n     */\n"},
      {"the least margin", "  /**\n   *  a\n   *\tb\n c\n   */\n",
       "  /**\n   *  a\n   *\tb\n      c\n   */\n"},
      {"the comment's end on the left line", "    /**\n     * a\n  b. */\n",
       "    /**\n     * a\n       b. */\n"},
      {"a line at the stars' column", "  /**\n   * a\n   b\n   */\n",
       "  /**\n   * a\n     b\n   */\n"},
  };
  for (const Pair &c : cases)
  {
    // The ordinary comment is added to both input and expected output, so any change to it fails
    // the row as well.
    EXPECT_EQ(convert(c.in + after, "a.cpp"), c.out + after) << c.what;
    EXPECT_EQ(convert(c.in + after, "A.java"), c.out + after) << c.what;
  }

  // kept as written: a line right of the stars beside the one left of them, a left line in
  // <pre>, a comment whose only star ends it, an ordinary comment
  const char *kept[] = {
      "  /**\n   * a\n b\n      c\n   */\n",
      "    /**\n     * <pre>\n  x = 1;\n     * </pre>\n     */\n",
      "    /** a\n  b\n     */\n",
      "    /*\n     * a\n  b\n     */\n",
  };
  for (const char *in : kept)
    EXPECT_EQ(convert(in + after, "a.cpp"), in + after) << in;
}

// Whether every line of a block starts with '*' is decided past stars inside the text, blank
// lines, and text after the comment's end.
TEST_F(CommentConverter, StarsInsideTheTextOfAStarredBlock)
{
  // Only the first star of a line is placed; in "* c*d **" the line moves from column 6 to column
  // 3 and its other stars stay where they are in the text. An empty line does not count as one
  // without a star, so the lines around it are still aligned. The search stops at the comment's
  // end: when that is on the first line, the star of the following ordinary comment is not
  // touched. A block that is never closed stays as written, even if the text stops right after a
  // star.
  struct Pair
  {
    const char *what, *in, *out;
  } cases[] = {
      {"stars in the text", "  /** a * b\n      * c*d **\n   */\n",
       "  /** a * b\n   * c*d **\n   */\n"},
      {"a blank line", "  /**\n      * a\n\n   * b\n   */\n", "  /**\n   * a\n\n   * b\n   */\n"},
      {"text after the end", "  /**\n      * a\n   * b */ int x;\n",
       "  /**\n   * a\n   * b */ int x;\n"},
      {"the end on the first line, a star after it", "  /** a */ /* b\n   * c */\n",
       "  /** a */ /* b\n   * c */\n"},
      {"a star on the first line, one line without", "  /** a * b\n   c\n   */\n",
       "  /** a * b\n   c\n   */\n"},
      {"never closed, a star last", "  /**\n      * a\n   *", "  /**\n      * a\n   *"},
  };
  for (const Pair &c : cases)
    EXPECT_EQ(convert(c.in, "S.java"), c.out) << c.what;
}
