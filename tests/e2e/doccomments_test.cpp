// Doc comments written as Java, C# and PHP programmers write them: inherited text with its
// paragraphs, Javadoc's inline text tags, backslashes that are characters, links to varargs
// and raw generic types, a link in a table caption, a C# keyword reference and a PHPDoc
// callable type.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2eutil.h"

namespace
{
// Runs the program once over a small Java, C# and PHP source tree and lets the tests examine what
// it produced. SetUpTestSuite() writes the sources and the configuration and stores the run's
// outcome in the static members. The tests then only read pages, man pages, LaTeX and captured
// error text, so they can run in any order. A test that wrote into the shared directory would
// break that.
struct DocComments : ::testing::Test
{
  static void SetUpTestSuite()
  {
    dir = new TempDir;
    std::filesystem::create_directories(*dir / "src/p");
    std::filesystem::create_directories(*dir / "src/cs");
    std::filesystem::create_directories(*dir / "src/php");
    // The brief ends at the first full stop followed by white space, so "Runs it." is the brief
    // and "More text here." already belongs to the details. R.run() below has no text of its own,
    // so whatever its page shows must come from here.
    dir->write("src/p/Q.java", "package p;\n"
                               "/** Q. */ interface Q { /** Runs it.  More text here.\n"
                               " *  <p>A second paragraph. @return the count */ int run(); }\n");
    dir->write("src/p/R.java",
               "package p;\n"
               "/** R. */ class R implements Q { /** {@inheritDoc} */ public int run() { return 0; } }\n");
    // Each doubled backslash in these literals reaches the Java file as one, so the path there
    // reads C:\TEMP\java0.log. The link signatures differ from the declarations on purpose:
    // Comparator stands for Comparator<? super String>, Map for java.util.Map<String, Class<?>>,
    // and char[] for char....
    dir->write(
        "src/p/Texts.java",
        "package p;\n"
        "/**\n"
        " * Tags: lit={@literal a<b>}, prop={@systemProperty x.y}, idx={@index word a note}.\n"
        " * Path: C:\\TEMP\\java0.log here.\n"
        " * Regex: regexp \\s matches [ \\t\\n\\x0B\\f\\r] and \\d matches digits.\n"
        " * Links: {@link #insert(int, int...)} and {@link #insert(int, int...) the test}.\n"
        " * Raw: {@link #sort(Comparator)}, {@link #getObject(Map)},\n"
        " * {@link #apply(Fn)}, {@link #join(String, char[])}.\n"
        " * <table>\n"
        " * <caption>Made by {@link Texts#run()}</caption>\n"
        " * <tr><td>x</td></tr>\n"
        " * </table>\n"
        " */\n"
        "public class Texts {\n"
        "  /** A comparator. */ public interface Comparator<X> {}\n"
        "  /** A function. */ public interface Fn<A, B> {}\n"
        "  /** Inserts. */ public void insert(int a, int... b) {}\n"
        "  /** Sorts. */ public void sort(Comparator<? super String> c) {}\n"
        "  /** Gets. */ public Object getObject(java.util.Map<String, Class<?>> map) { return null; }\n"
        "  /** Applies. */ public <A, B> void apply(final Fn<A, B> f) {}\n"
        "  /** Joins. */ public static String join(String s, char... chars) { return s; }\n"
        "  /** Runs. */ public void run() {}\n"
        "}\n");
    dir->write("src/cs/N.cs",
               "namespace N {\n"
               "  /// <summary>A reader.</summary>\n"
               "  public class Reader {\n"
               "    /// <summary>Reads it.</summary>\n"
               "    /// <returns>The value, or <see langword=\"null\"/> when at the end.</returns>\n"
               "    public object Read() { return null; }\n"
               "  }\n"
               "}\n");
    // The parameter has no type in the PHP signature, so the type on the page can come only from
    // the @param line. That type contains spaces and a comma inside its parentheses, so it cannot
    // be cut at the first space.
    dir->write("src/php/H.php", "<?php\n"
                                "namespace G;\n"
                                "/** A stack. */\n"
                                "class H {\n"
                                "    /**\n"
                                "     * Sets the handler.\n"
                                "     * @param (callable(string, array): int)|null $handler The handler.\n"
                                "     */\n"
                                "    public function setHandler($handler) {}\n"
                                "}\n");
    dir->write("Revororu", "INPUT = src\nRECURSIVE = YES\nOUTPUT_DIRECTORY = out\n"
                           "EXTRACT_ALL = YES\nEXTRACT_PACKAGE = YES\nJAVADOC_AUTOBRIEF = YES\n"
                           "GENERATE_MAN = YES\nQUIET = YES\n");
    // The exit status is not checked here but in RunsCleanly, so after a failed run the other
    // tests still execute and report their own mismatches.
    result = new RunResult(runQuorvex(*dir, "Revororu"));
  }
  static void TearDownTestSuite()
  {
    delete result;
    delete dir;
  }
  // Takes a file name relative to out/html and reads the page afresh on each call.
  static std::string html(const char *name) { return TempDir::read(*dir / (std::string("out/html/") + name)); }
  static TempDir *dir;
  static RunResult *result;
};
TempDir *DocComments::dir = nullptr;
RunResult *DocComments::result = nullptr;
} // namespace

TEST_F(DocComments, RunsCleanly)
{
  // ASSERT ends the test on a bad status, so the comparison with the empty string is made only for
  // a successful run; there a single warning is enough to fail it.
  ASSERT_EQ(result->status, 0) << result->err;
  // no unknown command for a backslash, no lost link, no type taken for a parameter
  EXPECT_EQ(result->err, "");
}

TEST_F(DocComments, InheritedTextKeepsItsBriefAndParagraphs)
{
  // the brief is the base's brief, the details the base's paragraphs, as the base shows them
  std::string r = html("classp_1_1R.html");
  // The link right after the brief is part of the match, so a brief that also swallowed "More text
  // here." would fail.
  EXPECT_TRUE(contains(r, "<td class=\"mdescRight\">Runs it.  <a href=")) << r;
  EXPECT_TRUE(contains(r, "<p>Runs it. </p>\n<p>More text here. </p>\n<p>A second paragraph.</p>"))
      << r;
  EXPECT_TRUE(contains(r, "<dt>Returns</dt><dd>the count </dd>")) << r;
  // a man page has the same paragraphs
  std::string man = TempDir::read(*dir / "out/man/man3/p_R.3");
  // Here the brief and the sentence after it share one paragraph; only the <p> of the source
  // becomes a .PP request. In roff, \& is a zero-width character, written here before each full
  // stop.
  EXPECT_TRUE(contains(man, "Runs it\\&. More text here\\&. \n.PP\nA second paragraph\\&."))
      << man;
}

TEST_F(DocComments, JavaTextTagsAndBackslashesAreText)
{
  std::string t = html("classp_1_1Texts.html");
  // The index tag keeps its first word and drops the rest: {@index word a note} becomes "word".
  for (const char *text :
       {"lit=a&lt;b&gt;, prop=<code>x.y</code>, idx=word.", "Path: C:\\TEMP\\java0.log here.",
        "regexp \\s matches [ \\t\\n\\x0B\\f\\r] and \\d matches digits."})
    EXPECT_TRUE(contains(t, text)) << text << "\n" << t;
  // Each inline tag in the source follows an equals sign, so "={" remains on the page if one is
  // copied through unprocessed.
  EXPECT_FALSE(contains(t, "={")) << t;
  // and in a man page
  std::string man = TempDir::read(*dir / "out/man/man3/p_Texts.3");
  EXPECT_TRUE(contains(man, "Tags: lit=a<b>, prop=\\fCx\\&.y\\fP, idx=word\\&.")) << man;
  // A bare backslash would start a roff escape, so each one must appear as \e: C:\TEMP becomes
  // C:\eTEMP.
  EXPECT_TRUE(contains(man, "Path: C:\\eTEMP\\ejava0\\&.log here\\&.")) << man;
}

TEST_F(DocComments, LinksToVarargsRawGenericsAndInACaption)
{
  std::string t = html("classp_1_1Texts.html");
  // The first string spans the end of one link and the start of the next, so both varargs links
  // must resolve. Link text keeps the parameters as the comment wrote them, for example char[]
  // although the method declares char....
  for (const char *text :
       {"\">insert(int, int...)</a> and <a class=\"el\" href=\"classp_1_1Texts.html#",
        "\">the test</a>.", "\">sort(Comparator)</a>", "\">getObject(Map)</a>",
        "\">apply(Fn)</a>", "\">join(String, char[])</a>", "\">Texts#run()</a></caption>"})
    EXPECT_TRUE(contains(t, text)) << text << "\n" << t;
  // A closing brace here would mean that the inline tag's end was left behind as caption text.
  EXPECT_FALSE(contains(t, "}</caption>")) << t;
  // in LaTeX a caption is a moving argument: its link is protected
  std::string tex = TempDir::read(*dir / "out/latex/classp_1_1Texts.tex");
  // The match stops before the member's anchor, so the test does not depend on its value.
  EXPECT_TRUE(contains(tex, "\\caption{Made by \\protect\\hyperlink{classp_1_1Texts_")) << tex;
}

TEST_F(DocComments, CSharpKeywordAndPhpCallableType)
{
  std::string cs = html("classN_1_1Reader.html");
  EXPECT_TRUE(contains(cs, "The value, or <code>null</code> when at the end.")) << cs;
  std::string php = html("classG_1_1H.html");
  // Only the bar outside the parentheses separates alternatives, giving the callable and null; the
  // comma within the callable's parameter list stays part of the type.
  EXPECT_TRUE(contains(php, "<td class=\"paramtype\">(callable(string, array): int)&#160;|&#160;null"
                            "</td><td class=\"paramname\">$handler</td><td>The handler. </td>"))
      << php;
}
