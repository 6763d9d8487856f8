// Comments end where they end: a code block left open never runs past its comment, a comment
// end inside "///" lines is text, two blocks in a row never share a line, and the column of a
// leading '*' makes no code block.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2eutil.h"
#include "pagecheck.h"

namespace
{

// Three ways to write a code command that is not an ordinary block: in parentheses with no end,
// with braces right after the word, and as an inline tag with an empty body or a parenthesis. Each
// is followed by another declaration, which would be swallowed if the block ran past its comment;
// class B, after the end of A, shows whether the closing brace was seen.
const char *const kJava = R"(package p;
/** A. */
public class A {
    /** Binds. Uses (@code pos) here. */
    public void bind() {}
    /** Splits. Uses @code{split()} here. */
    public void split() {}
    /** Empty {@code} bound} and {@link A}{@code("name")}. */
    public void empty() {}
    /** After. */
    public void after() {}
}
/** B after. */
class B { /** m. */ void m() {} }
)";

// The stars stand in two columns: most lines have nine spaces before the star, two have five.
// Measured from the leftmost star the other lines are four columns deeper, which is as much as
// Markdown needs for a code block.
const char *const kReset = R"(package p;
/** S. */
public abstract class S {
        /**
         * <p>Reset this <code>S</code> to its original configuration.</p>
         *
         * <p>More text.</p>
     *
     * @throws UnsupportedOperationException When not overridden
         *
         * @since 1.5
         */
        public void reset() { }
}
)";

// The open code command appears once in a block comment, with S2 after it, and once in a run of
// /// lines, with S4 after it. The last two comments share a line: the first ends in a paragraph
// title and the second begins with a verbatim block.
const char *const kCpp = R"(/** S1. */
struct S1 {
  /** Uses (@code pos) here. */
  int f;
};
/** S2. */
struct S2 { int g; };
/// S3.
/// Uses (@code pos) here.
struct S3 { int h; };
/** S4. */
struct S4 { int i; };
/** \par Title: */ /** \verbatim
  kept   as written
\endverbatim */
void titled();
)";

// The summary holds both a comment start and a comment end inside /// lines, where neither has a
// meaning. The remark is worded so that its words could pass for names if they were read as code.
const char *const kCs = R"(namespace N {
/// <summary>A writer.</summary>
public class W {
    /// <summary>Writes a comment <c>/*...*/</c> containing the specified text.</summary>
    /// <remarks>The default is to run synchronously, returning a task.</remarks>
    public virtual void WriteComment(string text) { } } }
)";

// The ruler line starts with a star but lacks the > that marks documentation, so it splits the
// text into two blocks, the first ending in a title and the second opening with verbatim. The
// statements start in column seven, as fixed-form Fortran requires.
const char *const kFortran = R"(*> \brief ROUTA does A.
*> \par Contributors:
*  ==================
*> \verbatim
*>   April 2012, A. Person,
*>               Some Division
*> \endverbatim
      SUBROUTINE ROUTA( N )
      INTEGER N
      END
)";

// The program runs once, in SetUpTestSuite, which GoogleTest calls before the first test of the
// suite. The tests then share s_dir and s_run, so they must only read them; any order of tests
// gives the same result.
class CommentEnds : public OneRunSuite<CommentEnds>
{
protected:
  static void SetUpTestSuite()
  {
    // The sources and the configuration are written together. A new source must also be named in
    // INPUT, or it is written but not documented.
    runOnce({{"A.java", kJava},
             {"S.java", kReset},
             {"s.h", kCpp},
             {"W.cs", kCs},
             {"routa.f", kFortran},
             {"Revororu", "INPUT = A.java S.java s.h W.cs routa.f\nGENERATE_LATEX = NO\n"
                          "GENERATE_XML = YES\nGENERATE_DOCBOOK = YES\nQUIET = YES\n"}});
  }
  // Takes a path relative to the directory of the shared run, so the tests can name pages as they
  // do for read.
  static bool exists(const char *name) { return std::filesystem::exists(*s_dir / name); }
  /** The text of the member \a name in the compound page \a page, up to its location. */
  static std::string member(const char *page, const char *name)
  {
    std::string xml = read(page);
    size_t at = xml.find(std::string("<name>") + name + "</name>");
    // An empty result means that the page has no such member, which is how the tests ask whether a
    // declaration was found. With several members of one name only the first is returned.
    if (at == std::string::npos) return "";
    // If no location follows, find gives npos; the length is then larger than what is left, and
    // substr stops at the end of the page.
    return xml.substr(at, xml.find("<location", at) - at);
  }
};

TEST_F(CommentEnds, PagesAreValidAndNoCommentRunsOn)
{
  EXPECT_EQ(xhtmlComplaints(*s_dir / "html"), "");
  EXPECT_EQ(docbookComplaints(*s_dir / "docbook"), "");
  // Each phrase belongs to a block or comment that was read past its end, or to a command misread
  // on the way. Checking the messages catches such a case even when the pages happen to be well
  // formed.
  for (const char *warning : {"File ended in the middle of a comment block", "the file ends inside",
                              "Illegal command", "unexpected command"})
    EXPECT_FALSE(contains(s_run->err, warning)) << s_run->err;
}

TEST_F(CommentEnds, DeclarationsAfterAnOpenCodeBlockKeepTheirScope)
{
  // Java: A keeps its members, B is no member of A
  EXPECT_TRUE(exists("xml/classp_1_1B.xml"));
  // In page names _1_1 stands for the scope operator, so this would be the page of p::A::B, a
  // class B nested in A.
  EXPECT_FALSE(exists("xml/classp_1_1A_1_1B.xml"));
  for (const char *name : {"bind", "split", "empty", "after"})
    EXPECT_NE(member("xml/classp_1_1A.xml", name), "") << name;
  // Being listed is not enough: the comment must have reached the member behind the odd ones.
  EXPECT_TRUE(contains(member("xml/classp_1_1A.xml", "after"), "After."))
      << read("xml/classp_1_1A.xml");
  // {@code} is empty code, {@code("name")} inline code
  std::string empty = member("xml/classp_1_1A.xml", "empty");
  // The tag closes at its first brace, so the word after it and the second brace are plain text.
  EXPECT_TRUE(contains(empty, "Empty <computeroutput></computeroutput> bound}")) << empty;
  EXPECT_TRUE(contains(empty, "<computeroutput>(&quot;name&quot;)</computeroutput>")) << empty;
  EXPECT_TRUE(contains(read("xml/classp_1_1B.xml"), "B after.")) << read("xml/classp_1_1B.xml");
  // C++: the structs after the member comment, and after the /// run, are no members
  for (const char *page : {"xml/structS2.xml", "xml/structS4.xml"})
    EXPECT_TRUE(exists(page)) << page;
  // These names would mean that the closing brace of S1 or S3 had been lost in a comment and the
  // next struct put inside.
  EXPECT_FALSE(exists("xml/structS1_1_1S2.xml"));
  EXPECT_FALSE(exists("xml/structS3_1_1S4.xml"));
  EXPECT_TRUE(contains(read("xml/structS4.xml"), "kindref=\"compound\">S4</ref>. </para>"))
      << read("xml/structS4.xml");
}

TEST_F(CommentEnds, CommentEndInLineCommentsIsText)
{
  std::string w = read("xml/classN_1_1W.xml");
  EXPECT_TRUE(contains(w, "<para>Writes a comment <computeroutput>/*...*/</computeroutput> "
                          "containing the specified text.</para>"))
      << w;
  EXPECT_TRUE(contains(member("xml/classN_1_1W.xml", "WriteComment"), "run synchronously")) << w;
  // A member of this name would mean that words of the remark had been parsed as a declaration.
  EXPECT_FALSE(contains(w, "<name>synchronously</name>")) << w;
}

TEST_F(CommentEnds, BlocksInARowStartNewLines)
{
  std::string routa = read("xml/routa_8f.xml");
  // The verbatim block starts a paragraph of its own after the title. Only the comment marks are
  // taken off its lines, so the three spaces before April and the deeper second line remain.
  EXPECT_TRUE(contains(routa, "<title>Contributors: </title><para><verbatim>   April 2012, A. "
                              "Person,\n               Some Division</verbatim>"))
      << routa;
  std::string titled = member("xml/s_8h.xml", "titled");
  EXPECT_TRUE(contains(titled, "<title>Title: </title><para><verbatim>")) << titled;
  EXPECT_TRUE(contains(titled, "kept   as written")) << titled;
}

TEST_F(CommentEnds, StarColumnsMakeNoCodeBlock)
{
  std::string reset = member("xml/classp_1_1S.xml", "reset");
  EXPECT_TRUE(contains(reset, "<para>Reset this <computeroutput>")) << reset;
  EXPECT_TRUE(contains(reset, "<para>More text.</para>")) << reset;
  // Escaped paragraph tags in the page would mean that the text had been shown as code instead of
  // being read as markup.
  EXPECT_FALSE(contains(reset, "&lt;p&gt;")) << reset;
  EXPECT_FALSE(contains(reset, "<verbatim>")) << reset;
}

} // namespace
