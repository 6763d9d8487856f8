// A small Java package documented as a new user would: generic types found by links, inline
// code in running text, throws clauses and static nested types.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

#include "e2eutil.h"
#include "output/man_testgen.h"
#include "pagecheck.h"


// The tests here share one shape: write sources and a configuration into a TempDir, run the tool
// through runQuorvex, stop on a non-zero status, then look for literal fragments in the written
// pages. Nothing passes from one test to the next. This first one takes a package from the link
// spellings in its comments to the HTML, LaTeX and tag file made of it.
TEST(JavaPages, GenericsInlineCodeThrowsAndNestedTypes)
{
  TempDir dir;
  std::filesystem::create_directories(dir / "src");
  dir.write("src/Callable.java", "package p; /** A task. */ public interface Callable<V> {"
                                 " /** Computes. @return r */ V call() throws Exception; }\n");
  dir.write("src/Plain.java", "package p; /** A plain class. */ public class Plain {}\n");
  // The interface is declared as Callable<V>, yet these links name it without the parameter, once
  // short and once with the package. They must reach the same page, which the loop over link texts
  // below checks.
  dir.write("src/User.java",
            "package p; /** Uses {@link Callable}, {@link p.Callable}, {@link Callable#call()} and "
            "{@link Plain}. */ public class User {}\n");
  dir.write(
      "src/Base.java",
      "package p; /** O. */ public class Base { /** D. */ public static class Decoder {} }\n");
  // The class comment has three kinds of inline code: a plain word in the first sentence, which
  // automatic brief turns into the brief; text with <, > and & that has to be escaped; and code
  // whose braces stand on other lines than its content. The base Callable<String> gives the
  // generic interface a concrete argument, which the base list has to show.
  dir.write("src/Latch.java",
            "package p;\n"
            "/** A {@code CountDownLatch} is initialized with a given count. Shows\n"
            " * {@code List<String> & Map}.\n"
            " * {@code\n"
            " * int n = 1;\n"
            " * }\n"
            " */\n"
            "public class Latch implements Callable<String> {\n"
            "  /** Runs it.\n"
            "   * @throws Exception when {@code n} is {@code 0} */\n"
            "  public String call() throws Exception { return null; }\n"
            "  /** Makes one. */\n"
            "  public static Callable<String> make() { return null; }\n"
            "}\n");
  dir.write("Revororu", "INPUT = src\nOUTPUT_DIRECTORY = out\nEXTRACT_ALL = YES\n"
                        "JAVADOC_AUTOBRIEF = YES\nGENERATE_TAGFILE = out/p.tag\nQUIET = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  // A fatal assertion, because the checks that follow read files which a failed run need not have
  // written. The captured error text is streamed out so that the failure shows what the tool said.
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(contains(r.err, "unable to resolve")) << r.err;
  EXPECT_FALSE(contains(r.err, "missing (")) << r.err;
  EXPECT_FALSE(contains(r.err, "code block")) << r.err;

  // the generic interface is the one class p.Callable; its title still shows the parameter
  std::string callable = TempDir::read(dir / "out/html/interfacep_1_1Callable.html");
  // The page's file name is the kind followed by the qualified name with "_1_1" between the parts,
  // so p and Callable give interfacep_1_1Callable. The parameter V is not in the file name, only
  // in the title, where its angle brackets are escaped.
  EXPECT_TRUE(contains(callable, "<title>My Project: p.Callable&lt; V &gt; Interface Template "
                                 "Reference</title>"));
  std::string user = TempDir::read(dir / "out/html/classp_1_1User.html");
  for (const char *link : {"interfacep_1_1Callable.html\">Callable</a>",
                           "interfacep_1_1Callable.html\">p.Callable</a>", "\">Callable#call()</a>",
                           "classp_1_1Plain.html\">Plain</a>"})
    EXPECT_TRUE(contains(user, link)) << link;
  // The text stops at '#' because the member's anchor after it is generated. The character alone
  // tells a link to call() from one to the top of the interface's page.
  EXPECT_TRUE(contains(user, "href=\"interfacep_1_1Callable.html#")) << "call() links its member";
  std::string latch = TempDir::read(dir / "out/html/classp_1_1Latch.html");
  // the base list and the implemented member reach the interface itself
  EXPECT_TRUE(contains(latch, "<area href=\"interfacep_1_1Callable.html\"")) << "Latch page";
  // The '#' makes this the link from Latch's call() to the member it implements. The next check
  // has no '#': there the type itself is linked, and the argument String follows the link as plain
  // text.
  EXPECT_TRUE(contains(latch, "<p>Implements <a class=\"el\" href=\"interfacep_1_1Callable.html#"))
      << "Latch page";
  EXPECT_TRUE(contains(latch, "<a class=\"el\" href=\"interfacep_1_1Callable.html\">Callable</a>"
                              "&lt; String &gt;"))
      << "Latch page";

  // inline code stays in its sentence, literally, also the one over lines of its own
  EXPECT_TRUE(contains(latch, "<p>A <code>CountDownLatch</code> is initialized with a given "
                              "count. </p>"))
      << "Latch page";
  // The full stop directly behind the closing tag is part of the match. It proves that the code
  // stays within its sentence and is not set apart as a block.
  EXPECT_TRUE(contains(latch, "<code>List&lt;String&gt; &amp; Map</code>.")) << "Latch page";
  // The line break after the opening brace leaves nothing in the output, while the one before the
  // closing brace becomes the blank after the semicolon.
  EXPECT_TRUE(contains(latch, "<code>int n = 1; </code>")) << "Latch page";
  EXPECT_FALSE(contains(latch, "<div class=\"fragment\">")) << "Latch page";
  std::string list = TempDir::read(dir / "out/html/annotated.html");
  // The class list shows the same brief as the page, but without its final full stop: "given count
  // " here against "given count. " above. A text copied from one check to the other would not
  // match.
  EXPECT_TRUE(contains(list, "<td class=\"desc\">A <code>CountDownLatch</code> is initialized "
                             "with a given count </td>"))
      << "class list";
  std::string tex = TempDir::read(dir / "out/latex/classp_1_1Latch.tex");
  // LaTeX output gets a hyphenation point before each inner capital, so CountDownLatch is written
  // Count\-Down\-Latch. The expected text has to contain these marks.
  EXPECT_TRUE(contains(tex, "A {\\ttfamily Count\\-Down\\-Latch} is initialized")) << "Latch LaTeX";

  // the static nested class has its page, its row in the class list and its tag entry
  EXPECT_TRUE(exists(dir / "out/html/classp_1_1Base_1_1Decoder.html"));
  EXPECT_TRUE(contains(list, "href=\"classp_1_1Base_1_1Decoder.html\"")) << "class list";
  EXPECT_TRUE(contains(TempDir::read(dir / "out/p.tag"), "<name>p::Base::Decoder</name>"));

  // The helpers return their complaints as text, and an empty string means none. Comparing with ""
  // rather than testing a flag makes the failure message print the complaints themselves.
  EXPECT_EQ(xhtmlComplaints(dir / "out/html"), "");
  EXPECT_EQ(linkComplaints(dir / "out/html"), "");
}

TEST(JavaPages, GenericMethodsPlainLinksRowGroupsAndInheritedThrows)
{
  TempDir dir;
  std::filesystem::create_directories(dir / "src/p");
  // The three generic methods differ in visibility and in being static, so that the XML counts
  // further down are one of each kind. The table uses a caption, thead, tbody and tfoot, and the
  // two linkplain tags cover a link with a label and one without.
  dir.write("src/p/Svc.java", "package p;\n"
                              "/** A service. Use {@linkplain #a getting it} or {@linkplain #b}.\n"
                              " * <table><caption>Kinds</caption>\n"
                              " * <thead><tr><th>Kind</th></tr></thead>\n"
                              " * <tbody><tr><td>one</td></tr></tbody>\n"
                              " * <tfoot><tr><td>all</td></tr></tfoot></table> */\n"
                              "public abstract class Svc {\n"
                              "    /** A. */ public <T> T a(T x) { return x; }\n"
                              "    /** B. */ public static <T> T b(T x) { return x; }\n"
                              "    /** D. */ protected <T> T d(T x) { return x; }\n"
                              "}\n");
  // The comment has a main text and an exception text. Impl asks for the second only, so the first
  // must not turn up on Impl's pages.
  dir.write("src/p/Base.java", "package p; /** A base. */ public interface Base {\n"
                               "  /** Runs the task once.\n"
                               "   * @throws IllegalStateException if it already ran */ void "
                               "run(); }\n");
  dir.write("src/p/Impl.java",
            "package p; /** An implementation. */ public class Impl implements Base {\n"
            "  /** @throws IllegalStateException {@inheritDoc} */ public void run() {}\n"
            "  /**\n"
            "   * Old.\n"
            "   * @deprecated use @bogus instead\n"
            "   * @bogusTag */\n"
            "  public void old() {} }\n");
  dir.write("Revororu", "INPUT = src\nOUTPUT_DIRECTORY = out\nEXTRACT_ALL = YES\n"
                        "RECURSIVE = YES\nGENERATE_XML = YES\nGENERATE_LATEX = NO\nQUIET = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  // These words are searched for in the whole error text, so any message that mentions one of them
  // fails the test, whatever its wording. The word is streamed first to show which one was found.
  for (const char *bad : {"javalink", "tbody", "thead", "<tr>", "deprecated:", "inheritDoc"})
    EXPECT_FALSE(contains(r.err, bad)) << bad << "\n" << r.err;
  // the one warning about the deprecation note names where it was written: an unknown tag
  // that starts a line; "@bogus" within the line is text
  EXPECT_TRUE(contains(r.err, "Impl.java:6: Warning: Found unknown command `\\bogusTag'")) << r.err;
  // The closing quote in the search text is needed: without it, "`\bogus" would also match the
  // expected warning about `\bogusTag' and the check would fail.
  EXPECT_FALSE(contains(r.err, "`\\bogus'")) << r.err;

  std::string svc = TempDir::read(dir / "out/html/classp_1_1Svc.html");
  for (const char *member : {"a</a> (T x)", "b</a> (T x)", "d</a> (T x)"})
    EXPECT_TRUE(contains(svc, member)) << member;
  EXPECT_TRUE(contains(svc, "Use <a class=\"el\" href=\"classp_1_1Svc.html#")) << "plain link";
  EXPECT_TRUE(contains(svc, "\">getting it</a> or <a class=\"el\"")) << "plain link label";
  // The first sentence of the comment ends in "{@linkplain #b}.", so a closing brace left behind
  // by the link would appear as "}." in the page.
  EXPECT_FALSE(contains(svc, "}.")) << "nothing of the link left as text";
  EXPECT_TRUE(contains(svc, "<th>Kind </th>")) << "heading row";
  EXPECT_TRUE(contains(svc, "<td>all</td>")) << "footer row";
  std::string svcXml = TempDir::read(dir / "out/xml/classp_1_1Svc.xml");
  // The three counts together place the methods: a is public, b is public and static, d is
  // protected. A method that lost its visibility or its static flag would raise one count and
  // lower another.
  EXPECT_EQ(countOf(svcXml, "prot=\"public\" static=\"no\""), 1) << svcXml;
  EXPECT_EQ(countOf(svcXml, "prot=\"public\" static=\"yes\""), 1) << svcXml;
  EXPECT_EQ(countOf(svcXml, "prot=\"protected\" static=\"no\""), 1) << svcXml;
  // One list for each of the three generic methods. Svc itself has no type parameters, so a fourth
  // list would mean that a method's parameters were given to the class as well.
  EXPECT_EQ(countOf(svcXml, "<templateparamlist>"), 3) << svcXml;
  // The definition keeps "static" and the return type T but leaves out the "<T>" that stands
  // before the type in the source.
  EXPECT_TRUE(contains(svcXml, "<definition>static T p.Svc.b</definition>")) << svcXml;

  // the inherited exception text, the base's text for that exception only
  std::string impl = TempDir::read(dir / "out/html/classp_1_1Impl.html");
  EXPECT_TRUE(contains(impl, "<td class=\"paramname\">IllegalStateException</td><td>if it already "
                             "ran </td>"))
      << impl;
  std::string implXml = TempDir::read(dir / "out/xml/classp_1_1Impl.xml");
  // The line break between the two tags belongs to the match, so this also depends on how the XML
  // output lays out its elements.
  EXPECT_TRUE(contains(implXml, "<parameterdescription>\n<para>if it already ran </para>"))
      << implXml;
  // Impl's run() uses the inherit tag only inside its throws clause. The base's main text arriving
  // here would mean that more than the named exception's text was taken over.
  EXPECT_FALSE(contains(implXml, "Runs the task once")) << implXml;

  EXPECT_EQ(pagecheck::compoundSchemaComplaints(dir / "out/xml"), "");
  EXPECT_EQ(xhtmlComplaints(dir / "out/html"), "");
  EXPECT_EQ(linkComplaints(dir / "out/html"), "");
}

// The same kind of generic method is written in Java, C# and C++, and the member rows of the
// summary tables are compared. The Java and C# rows are checked from a table of cases; the C++
// class at the end is the counterpart that does use a separate row.
TEST(JavaPages, GenericMethodRowsHaveTheTablesTwoCells)
{
  // only C++ writes a member's template parameters on a row of their own; Java writes them
  // before the type, C# after the name, each in the member's own two cells
  TempDir dir;
  std::filesystem::create_directories(dir / "src");
  dir.write("src/Svc.java", "package p;\n"
                            "/** A service. */\n"
                            "public abstract class Svc {\n"
                            "    /** A. */ public <T> T a(T x) { return x; }\n"
                            "    /** B. */ public static <T> T b(T x) { return x; }\n"
                            "    /** C. */ protected <K extends Comparable<K>, V> V c(K k) "
                            "{ return null; }\n"
                            "}\n");
  dir.write("src/G.cs", "namespace q {\n/** G. */\npublic class G {\n"
                        "  /** M. */ public static T Max<T>(T a) { return a; }\n}\n}\n");
  // The C++ case keeps the other checks meaningful: the "memTempl" classes that must be absent
  // from the Java and C# pages are shown to be in use for this class.
  dir.write("src/t.h", "/** @file */\n/** C. */\nclass C {\npublic:\n"
                       "  /** F. */ template<class T> T f(T x);\n};\n");
  dir.write("Revororu", "INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nQUIET = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;

  // The two constants go around the expected type and join into one unbroken text. For the first
  // row this is the left cell's opening tag, "&lt;T&gt; T", then the cell boundary, so anything
  // extra in the type cell breaks the match. The second constant ends before the href, as that
  // holds a generated anchor.
  const char *left = "<td class=\"memItemLeft\" align=\"right\" valign=\"top\">";
  const char *right = "&#160;</td><td class=\"memItemRight\" valign=\"bottom\"><a class=\"el\" ";
  // The type and name are written as escaped HTML, as the page has them. Blanks count too: the
  // argument list of Comparable has them inside its brackets, while the method's own list has
  // none. Java's parameters belong to the type column, those of C# to the name column.
  const struct
  {
    const char *page, *type, *name;
  } rows[] = {
      {"classp_1_1Svc.html", "&lt;T&gt; T", ">a</a> (T x)</td></tr>"},
      {"classp_1_1Svc.html", "static &lt;T&gt; T", ">b</a> (T x)</td></tr>"},
      {"classp_1_1Svc.html", "&lt;K extends Comparable&lt; K &gt;, V&gt; V", ">c</a> (K k)</td>"},
      {"classq_1_1G.html", "static T", ">Max&lt; T &gt;</a> (T a)</td></tr>"},
  };
  for (const auto &row : rows)
  {
    std::string page = TempDir::read(dir / ("out/html/" + std::string(row.page)));
    size_t at = page.find(std::string(left) + row.type + right);
    // This has to be fatal, since substr below throws std::out_of_range when the start position is
    // npos.
    ASSERT_NE(at, std::string::npos) << row.type << "\n" << page;
    size_t end = page.find("</tr>", at);
    // The name is looked for only between the start of the found cell and the end of its table
    // row, so another member's row cannot satisfy it. The 5 is the length of "</tr>", which must
    // be included because most of the expected names end with that tag.
    EXPECT_NE(page.substr(at, end + 5 - at).find(row.name), std::string::npos) << row.type;
    EXPECT_FALSE(contains(page, "memTempl")) << row.page;
  }
  std::string cpp = TempDir::read(dir / "out/html/classC.html");
  // In C++ the parameters fill a row that spans both columns, and the member's own row has to
  // follow it directly; the line break and the next row's opening tag are part of the match for
  // that reason.
  EXPECT_TRUE(contains(cpp, "<td class=\"memTemplParams\" colspan=\"2\">template&lt;class T &gt; "
                            "</td></tr>\n<tr class=\"memitem:"))
      << cpp;
  // Only the return type is left in this cell, as the template parameters are already in the row
  // above.
  EXPECT_TRUE(contains(cpp, "<td class=\"memTemplItemLeft\" align=\"right\" valign=\"top\">T"
                            "&#160;</td><td class=\"memTemplItemRight\" valign=\"bottom\">"))
      << cpp;
  EXPECT_EQ(xhtmlComplaints(dir / "out/html"), "");
  EXPECT_EQ(linkComplaints(dir / "out/html"), "");
}

// One method is generated for each wildcard spelling, and its signature is then looked up in HTML,
// XML and man output. The blank between '?' and the bound's keyword must survive in all three,
// though their escaping differs.
TEST(JavaPages, WildcardsKeepTheirBlanksInEveryFormat)
{
  std::string missing = missingManCheckers();
  // The helper returns an empty string when the man page checkers are there; otherwise its text
  // becomes the reason for the skip. This comes first, so no time goes into a run whose man pages
  // could not be checked.
  if (!missing.empty()) GTEST_SKIP() << missing;
  const struct
  {
    const char *written; // the parameter type as the source writes it
    // Normal form puts a blank before the closing bracket when a word precedes it, so "List<?
    // extends Number>" is shown as "List<? extends Number >". "List<?>" stays as it is written.
    const char *shown;   // the same as the pages show it, in normal form
  } cases[] = {
      {"List<? extends Number>", "List<? extends Number >"},
      {"Comparator<? super T>", "Comparator<? super T >"},
      {"Map<? extends K, ? super V>", "Map<? extends K, ? super V >"},
      {"List<?>", "List<?>"},
  };
  TempDir dir;
  std::filesystem::create_directories(dir / "src");
  std::string java = "package p;\n/** W. */\npublic class W<K, V, T> {\n";
  int n = 0;
  // The counter gives the methods the names f0 to f3. Distinct names keep them from being
  // overloads of each other, and the order follows the table of cases. The class is left open here
  // and closed when the file is written.
  for (const auto &c : cases)
    java += "  /** F. */ public void f" + std::to_string(n++) + "(" + c.written + " x) {}\n";
  dir.write("src/W.java", java + "}\n");
  dir.write("Revororu", "INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\n"
                        "GENERATE_XML = YES\nGENERATE_MAN = YES\nQUIET = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;

  std::string html = TempDir::read(dir / "out/html/classp_1_1W.html");
  std::string xml = TempDir::read(dir / "out/xml/classp_1_1W.xml");
  std::string man = TempDir::read(dir / "out/man/man3/p_W.3");
  // Turns the shown form into what HTML and XML contain. Only the angle brackets are replaced,
  // which is enough for the present cases; one with '&' in it would need that escaped as well. The
  // last branch builds a std::string so that the branches of the conditional have a common type.
  auto escaped = [](const std::string &s)
  {
    std::string out;
    for (char ch : s)
      out += ch == '<' ? "&lt;" : ch == '>' ? "&gt;" : std::string(1, ch);
    return out;
  };
  for (const auto &c : cases)
  {
    // For the first case this gives "(List<? extends Number > x)", which the HTML and XML checks
    // use escaped and the man check uses as it is.
    std::string arg = std::string("(") + c.shown + " x)";
    EXPECT_TRUE(contains(html, escaped(arg) + "</td></tr>")) << c.written << "\n" << html;
    EXPECT_TRUE(contains(html, "<td class=\"paramtype\">" + escaped(c.shown) + "&#160;</td>"))
        << c.written;
    EXPECT_TRUE(contains(xml, "<argsstring>" + escaped(arg) + "</argsstring>")) << c.written;
    EXPECT_TRUE(contains(xml, "<type>" + escaped(c.shown) + "</type>")) << c.written;
    // Exactly two, as the argument list stands once in the summary and once in the heading of the
    // detailed part. The four types differ, so no other method adds to the count.
    EXPECT_EQ(countOf(man, arg), 2) << c.written << "\n" << man; // summary and heading
  }
  for (const std::string &text : {html, xml, man})
  {
    // A general search after the exact ones: it would also catch a lost blank in a place that none
    // of the expected texts covers.
    EXPECT_FALSE(contains(text, "?extends")) << text;
    EXPECT_FALSE(contains(text, "?super")) << text;
  }
  EXPECT_EQ(manCheckerReport(dir.file("out/man"), "man3/*.3"), "");
  EXPECT_EQ(xhtmlComplaints(dir / "out/html"), "");
}

// Links as Java programmers write them: method arguments erased, names the file imports,
// anchors named by id, and a remark's link on the Deprecated list; inline code over lines;
// a public interface nested in a package-private one.
TEST(JavaPages, ErasedArgumentsImportsAnchorsCodeOverLinesAndLists)
{
  TempDir dir;
  std::filesystem::create_directories(dir / "src/p");
  std::filesystem::create_directories(dir / "src/q");
  // The four methods declare their parameter as Supplier<String>, with a wildcard, with a type
  // variable and raw, while the links all say Supplier. That is the erased type, which is how Java
  // tells signatures apart, so the arguments must not matter when a link is matched.
  dir.write("src/p/A.java",
            "package p;\nimport java.util.function.Supplier;\n"
            "/** Links: {@link #plain(Supplier)}, {@link #wild(Supplier)}, {@link "
            "#gen(Supplier)}, {@link #raw(Supplier)}. */\n"
            "public class A {\n"
            "    /** P. @param s s */ public void plain(Supplier<String> s) {}\n"
            "    /** W. @param s s */ public void wild(Supplier<? extends String> s) {}\n"
            "    /** G. @param s s @param <T> t */ public <T> void gen(Supplier<T> s) {}\n"
            "    /** R. @param s s */ public void raw(Supplier s) {}\n"
            "    /** @see #plain(Supplier) */ public void see() {}\n"
            "}\n");
  dir.write("src/p/Outer.java",
            "package p;\n/** Outer. */\npublic class Outer { /** Inner. */ public static class "
            "Inner { /** Runs. */ public void run() {} } }\n");
  // Inner is usable by its short name only through the first import, because it is nested in a
  // class of another package. The deprecation remark's "#run()" is relative to User, and that has
  // to hold when the remark is repeated on the Deprecated list.
  dir.write("src/q/User.java", "package q;\nimport p.Outer.Inner;\nimport p.Outer;\n"
                               "/** Uses {@link Inner}, {@link Inner#run()} and {@link Outer}. */\n"
                               "public class User {\n"
                               "  /** Runs. */ public void run() {}\n"
                               "  /** Old. @deprecated use {@link #run()} instead */\n"
                               "  public void old() {}\n"
                               "}\n");
  // Four places for code that runs over lines: a break right after the tag, a break between two
  // words, code inside a list item, and code inside a pre block. The first three must stay inline;
  // the last takes the preformatted form.
  dir.write("src/p/Code.java",
            "package p;\n/** An {@code\n * A} is made here, and {@code B\n"
            " * C} too.\n * <ul><li>{@code\n *   x(1)}</li></ul>\n"
            " * <pre>{@code\n * int y = 2;\n * }</pre> */\npublic class Code {}\n");
  // The targets are named in three ways: by id on an anchor, by the older name attribute, and by
  // id on a paragraph. "#LIMIT" matches none of these and names the constant instead. The links
  // stand before or beside their targets, so a target may be needed before it has been read.
  dir.write("src/p/Anch.java",
            "package p;\n/** See <a href=\"#sec\">the section</a> and <a href=\"#old\">old</a>.\n"
            " * <h2><a id=\"sec\">Section</a></h2> Text.\n"
            " * <h3><a name=\"old\">Old style</a></h3> More.\n"
            " * <p id=\"para\">A paragraph of <a href=\"#para\">its own</a> on the <a "
            "href=\"#LIMIT\">limit</a>. */\npublic class Anch { /** The limit. */ public static "
            "final int LIMIT = 1; }\n");
  // Node has no modifier and so is visible in its package only. Builder has none either, but a
  // member type of an interface is implicitly public in Java, which is why it gets a page while
  // its outer type does not.
  dir.write("src/p/Node.java",
            "package p;\n/** A package-private node. */\ninterface Node { /** Counts. @return n */ "
            "long count();\n  /** A nested builder. */ interface Builder extends Node { /** "
            "Builds. @return a node */ Node build(); } }\n");
  dir.write("Revororu", "INPUT = src\nRECURSIVE = YES\nOUTPUT_DIRECTORY = out\nEXTRACT_ALL = YES\n"
                        "JAVADOC_AUTOBRIEF = YES\nGENERATE_LATEX = NO\nQUIET = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  // The whole error text has to be empty, so an unresolved link anywhere in these sources fails
  // here even if no later check looks for it.
  EXPECT_EQ(r.err, "");

  // every method link reaches its member, whatever the declared type arguments
  std::string a = TempDir::read(dir / "out/html/classp_1_1A.html");
  // A link to a member of the same class is shown without its leading '#'. The text is matched
  // from the end of the opening tag to the closing one, so it has to be the entire label.
  for (const char *text : {"plain(Supplier)", "wild(Supplier)", "gen(Supplier)", "raw(Supplier)"})
    EXPECT_TRUE(contains(a, std::string("\">") + text + "</a>")) << text;
  EXPECT_TRUE(contains(a, "<dt>See Also</dt><dd><a class=\"el\" href=\"classp_1_1A.html#"))
      << "see also";
  // the imported names, the nested one too
  std::string user = TempDir::read(dir / "out/html/classq_1_1User.html");
  EXPECT_TRUE(contains(user, "href=\"classp_1_1Outer_1_1Inner.html\">Inner</a>")) << user;
  EXPECT_TRUE(contains(user, "href=\"classp_1_1Outer_1_1Inner.html#")) << "Inner#run()";
  EXPECT_TRUE(contains(user, "href=\"classp_1_1Outer.html\">Outer</a>")) << user;
  // the remark's link on the Deprecated list is the one of the class page
  std::string deprecated = TempDir::read(dir / "out/html/deprecated.html");
  EXPECT_TRUE(contains(deprecated, "use <a class=\"el\" href=\"classq_1_1User.html#"))
      << deprecated;

  // inline code over lines is in its sentence; under <pre> it is the preformatted text
  std::string code = TempDir::read(dir / "out/html/classp_1_1Code.html");
  // The break after the opening brace disappears, and the one between B and C turns into a single
  // blank. The paragraph tags around the sentence show that neither piece of code split it.
  EXPECT_TRUE(contains(code, "<p>An <code>A</code> is made here, and <code>B C</code> too. </p>"))
      << code;
  EXPECT_TRUE(contains(code, "<li>\n<code>x(1)</code></li>")) << code;
  // Under pre the content begins directly after the tag, without the line break that follows the
  // opening brace in the source. The span around "int" shows that the code was highlighted as
  // Java.
  EXPECT_TRUE(contains(code, "<pre><span class=\"keywordtype\">int</span> y = 2;")) << code;
  EXPECT_FALSE(contains(code, "class=\"fragment\"")) << code;

  // anchors named by id or name; the brief's links to them reach the class page from lists
  std::string anch = TempDir::read(dir / "out/html/classp_1_1Anch.html");
  EXPECT_TRUE(contains(anch, "<h2><a class=\"anchor\" id=\"sec\"></a>Section</h2>")) << anch;
  EXPECT_TRUE(contains(anch, "<h3><a class=\"anchor\" id=\"old\"></a>Old style</h3>")) << anch;
  // In the list the brief stands on another page, so the "#sec" of the source must have the class
  // page's name put before it. Left as written, it would point into annotated.html.
  EXPECT_TRUE(contains(TempDir::read(dir / "out/html/annotated.html"),
                       "See <a href=\"classp_1_1Anch.html#sec\">the section</a>"));
  // a paragraph's id is a target too; "#LIMIT" names the member, as Java pages do
  EXPECT_TRUE(contains(anch, "<a class=\"anchor\" id=\"para\"></a>")) << anch;
  // The expected href ends in "#a", the first letter of a generated member anchor, and not in
  // "#LIMIT". This shows that the name was resolved to the constant.
  EXPECT_TRUE(contains(anch, "on the <a href=\"classp_1_1Anch.html#a")) << anch;

  // the package-private interface has no page: its nested public one names it as text
  EXPECT_FALSE(exists(dir / "out/html/interfacep_1_1Node.html"));
  std::string builder = TempDir::read(dir / "out/html/interfacep_1_1Node_1_1Builder.html");
  // The closing cell tag directly after the name shows that "p.Node" is plain text. A link there
  // would lead to the page which the check above requires to be absent.
  EXPECT_TRUE(contains(builder, "Public Member Functions inherited from p.Node</td>")) << builder;

  EXPECT_EQ(xhtmlComplaints(dir / "out/html"), "");
  EXPECT_EQ(linkComplaints(dir / "out/html"), "");
}

// The sources are spread over several packages so that each reference depends on one rule of Java
// name lookup or of comment inheritance. Since the run must print nothing, a rule that fails shows
// up as a warning even before the pages are compared.
TEST(JavaPages, ImportsOnDemandInheritedDocsAndLinksAsWritten)
{
  TempDir dir;
  for (const char *d : {"src/p/q", "src/p/r", "src/p/s", "src/v", "src/java/lang"})
    std::filesystem::create_directories(dir / d);
  // The comment of stop() links Helper by its short name, which works within p.q. A class in
  // another package inherits this text further down, so the link has to be resolved from here and
  // not from where the text ends up.
  dir.write("src/p/q/G.java", "package p.q;\n/** G. @param <R> r */\n"
                              "public interface G<R> { /** Goes. @return the result */ R go();\n"
                              "  /** Stops, see {@link Helper}. */ void stop(); }\n");
  dir.write("src/p/q/Helper.java", "package p.q;\n/** Helps. */\npublic class Helper {}\n");
  // a text inherited without {@inheritDoc} links as in its base, where Helper is seen
  // and every Java file sees java.lang without importing it
  dir.write("src/java/lang/Thing.java", "package java.lang;\n/** A thing. */\npublic class Thing {}\n");
  // Two lookups are tested at once: Thing is found in java.lang without an import, and the
  // interface is named in full because nothing from p.q is imported. The methods have no comments,
  // so their text can only come from the interface.
  dir.write("src/p/s/Plain.java", "package p.s;\n/** Plain. */\n"
                                  "public class Plain extends Thing implements p.q.G<String> {\n"
                                  "  public String go() { return null; }\n"
                                  "  public void stop() {} }\n");
  dir.write("src/p/q/T.java",
            "package p.q;\n/** T, also {@link p.q.T} and {@link p.q.T#run()}. */\n"
            "public class T { /** Runs. */ public void run() {}\n"
            "  /** Nested. */ public static class N { /** Does. */ public void doIt() {} } }\n");
  // The first import brings in the types of package p.q, the second the types nested in class T. N
  // is visible by its short name only because of the second one.
  dir.write("src/p/r/Impl.java",
            "package p.r;\nimport p.q.*;\nimport p.q.T.*;\n"
            "/** Impl, see {@link T}, {@link T#run()} and {@link N#doIt()}. @param <R> r */\n"
            "public abstract class Impl<R> implements G<R> {\n"
            "  /** {@inheritDoc} */ public R go() { return null; } }\n");
  dir.write("src/v/V.java", "package v;\n/** A visitor. @param <R> result @param <P> extra */\n"
                            "public interface V<R, P> {\n"
                            "  /** Visits a thing.\n   * @param e the element\n"
                            "   * @param p the extra\n   * @return a result */\n"
                            "  R visit(String e, P p); }\n");
  // The main text and each tag ask for inheritance separately. If the main text brought the base's
  // tags with it, the parameters and the result would appear twice, which the loop over W's page
  // looks for.
  dir.write("src/v/W.java", "package v;\n/** Walks. @param <R> r @param <P> p */\n"
                            "public abstract class W<R, P> implements V<R, P> {\n"
                            "  /** {@inheritDoc} More.\n   * @param e {@inheritDoc}\n"
                            "   * @param p {@inheritDoc}\n   * @return {@inheritDoc} */\n"
                            "  public R visit(String e, P p) { return null; } }\n");
  // The base declares visit(String, P) and this class visit(String, Integer). The two match only
  // once P has been replaced with Integer, and R with String for the result.
  dir.write("src/v/Typed.java", "package v;\n/** Typed. */\n"
                                "public class Typed implements V<String, Integer> {\n"
                                "  /** {@inheritDoc} */\n"
                                "  public String visit(String e, Integer p) { return null; } }\n");
  // The links use erased types while the methods are declared with type variables: E becomes
  // Object, A[] becomes Object[], and M, bound by Number, becomes Number. For take and mark the
  // modifier final and the annotation have to be left out of the comparison.
  dir.write("src/v/L.java",
            "package v;\n/** Links: {@link #take(String)}, {@link #add(Object)}, {@link "
            "#set(int, Object)},\n * {@link #toArray(Object[])}, {@link #sum(Number)}, {@link "
            "#mark(String)}.\n * @param <E> elements */\npublic class L<E> {\n"
            "  /** Takes. @param text t */ public void take(final String text) {}\n"
            "  /** Marks. @param s s */ public void mark(@Deprecated final String s) {}\n"
            "  /** Adds. @param e e @return r */ public boolean add(E e) { return true; }\n"
            "  /** Sets. @param index i @param element e @return r */\n"
            "  public E set(int index, E element) { return element; }\n"
            "  /** To array. @param a a @param <A> t @return r */\n"
            "  public <A> A[] toArray(A[] a) { return a; }\n"
            "  /** Sums. @param n n @param <M> t */ public <M extends Number> void sum(M n) {}\n"
            "}\n");
  // A value tag without a name gives the constant it documents, 1000 here, and one with a name
  // gives that constant, 7. The sentence is therefore expected as "Normal (1000), unlike 7."
  dir.write("src/v/Codes.java", "package v;\n/** Codes. */\npublic interface Codes {\n"
                                "  /** Normal ({@value}), unlike {@value #OTHER}. */ int NORMAL = 1000;\n"
                                "  /** Other. */ int OTHER = 7; }\n");
  // a class's method overrides its base class's, unless static
  dir.write("src/v/A.java", "package v;\n/** A. */\npublic class A {\n"
                            "  /** Does A. @param x the x @return the r */\n"
                            "  public int f(int x) { return x; }\n"
                            "  /** Static. */ public static void s() {} }\n");
  // f overrides A's method and inherits its text. s only hides the static method of the same name,
  // so it must not be reported as a reimplementation.
  dir.write("src/v/B.java", "package v;\n/** B. */\npublic class B extends A {\n"
                            "  /** {@inheritDoc} */ public int f(int x) { return x; }\n"
                            "  /** Static too. */ public static void s() {} }\n");
  dir.write("Revororu", "INPUT = src\nRECURSIVE = YES\nOUTPUT_DIRECTORY = out\nEXTRACT_ALL = YES\n"
                        "GENERATE_LATEX = NO\nQUIET = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, ""); // every link resolves
  std::string codes = TempDir::read(dir / "out/html/interfacev_1_1Codes.html");
  EXPECT_TRUE(contains(codes, "Normal (1000), unlike 7. ")) << codes;
  std::string b = TempDir::read(dir / "out/html/classv_1_1B.html");
  // The inherited text is "Does A.", and the single letter in it is also a class name, so it
  // arrives with a link to that class.
  EXPECT_TRUE(contains(b, "<p>Does <a class=\"el\" href=\"classv_1_1A.html\">A</a>.</p>")) << b;
  // Equal first and last positions mean at most one occurrence, since both are npos when there is
  // none. The next check then proves that there is one, and that it names the method from class A.
  EXPECT_EQ(b.find("Reimplemented from"), b.rfind("Reimplemented from")) << "f only";
  EXPECT_TRUE(contains(b, "Reimplemented from <a class=\"el\" href=\"classv_1_1A.html#")) << b;

  // the interface imported on demand is the base: its text, its Returns, "Implements"
  std::string impl = TempDir::read(dir / "out/html/classp_1_1r_1_1Impl.html");
  EXPECT_TRUE(contains(impl, "<p>Goes.</p>")) << impl;
  EXPECT_TRUE(contains(impl, "<dt>Returns</dt><dd>the result </dd>")) << impl;
  EXPECT_TRUE(contains(impl, "<p>Implements <a class=\"el\" href=\"interfacep_1_1q_1_1G.html#"))
      << impl;
  // An area element belongs to the image map of the inheritance diagram. This looks at the diagram
  // apart from the member texts, which could be right while the base class is missing from it.
  EXPECT_TRUE(contains(impl, "<area href=\"interfacep_1_1q_1_1G.html\"")) << "no base in diagram";
  EXPECT_TRUE(contains(impl, "href=\"classp_1_1q_1_1T_1_1N.html#")) << "N#doIt()";
  std::string plain = TempDir::read(dir / "out/html/classp_1_1s_1_1Plain.html");
  // Plain is in p.s and does not import p.q, so the link can only come from resolving Helper where
  // the inherited comment was written.
  EXPECT_TRUE(contains(plain, "Stops, see <a class=\"el\" href=\"classp_1_1q_1_1Helper.html\">"))
      << plain;
  EXPECT_TRUE(contains(plain, "<area href=\"classjava_1_1lang_1_1Thing.html\"")) << plain;

  // the inherited main text and tags arrive once each
  std::string w = TempDir::read(dir / "out/html/classv_1_1W.html");
  for (const char *text : {"Visits a thing.", "the element", "the extra", "a result"})
  {
    // The second search starts one character after the first hit and must find nothing. If the
    // text is absent, the first check reports it, and the start position wraps round to 0, where
    // the search again finds nothing, so no false "twice" is added.
    size_t first = w.find(text);
    EXPECT_NE(first, std::string::npos) << text;
    EXPECT_EQ(w.find(text, first + 1), std::string::npos) << text << " twice\n" << w;
  }
  EXPECT_TRUE(contains(w, "More.")) << w;
  // an override whose class fills in the type arguments inherits and reimplements
  std::string typed = TempDir::read(dir / "out/html/classv_1_1Typed.html");
  EXPECT_TRUE(contains(typed, "Visits a thing.")) << typed;
  EXPECT_TRUE(contains(typed, "<td class=\"paramname\">e</td><td>the element </td>")) << typed;
  EXPECT_TRUE(contains(typed, "<p>Implements <a class=\"el\" href=\"interfacev_1_1V.html#"))
      << typed;
  std::string l = TempDir::read(dir / "out/html/classv_1_1L.html");
  for (const char *text : {"take(String)", "add(Object)", "set(int, Object)", "toArray(Object[])",
                           "sum(Number)", "mark(String)"})
    EXPECT_TRUE(contains(l, std::string("\">") + text + "</a>")) << text;

  EXPECT_EQ(xhtmlComplaints(dir / "out/html"), "");
  EXPECT_EQ(linkComplaints(dir / "out/html"), "");
}

TEST(JavaPages, ReturnTagsTypeParameterBoundsVarargsAndDefaultMethods)
{
  TempDir dir;
  std::filesystem::create_directories(dir / "src/p");
  // The return tag is used in two ways: as the whole first sentence with another inline tag nested
  // in it, and in the middle of a paragraph broken over two lines. Its closing brace must be found
  // past the nested one. The remaining methods add a varargs parameter, a default method and a
  // bounded type parameter.
  dir.write("src/p/Thing.java",
            "package p;\n"
            "/** A thing. */\n"
            "public interface Thing {\n"
            "    /** {@return the kind of this thing, or {@code null}}\n"
            "     *\n"
            "     * More text. */\n"
            "    String kind();\n"
            "    /** Counts. Then {@return the\n"
            "     * count}. */\n"
            "    int count();\n"
            "    /** Joins.\n"
            "     * @param arguments the parts\n"
            "     * @return the text */\n"
            "    String join(String... arguments);\n"
            "    /** Twice the count. */\n"
            "    default int twice() { return 2 * count(); }\n"
            "    /** Finds one.\n"
            "     * @param <A> the annotation type\n"
            "     * @param c its class\n"
            "     * @return the annotation */\n"
            "    <A extends java.lang.annotation.Annotation> A find(Class<A> c);\n"
            "}\n");
  // Three kinds of bound: a plain one on the class, one that refers to its own parameter with an
  // unbounded parameter after it, and one made of two types joined with '&'. The commas and
  // brackets inside a bound must not be taken for the end of a parameter.
  dir.write("src/p/Holder.java",
            "package p;\n"
            "/** Holds a number.\n"
            " * @param <T> the number type */\n"
            "public class Holder<T extends Number> {\n"
            "    /** Maps.\n"
            "     * @param <Key> the key type\n"
            "     * @param <V> the value type\n"
            "     * @param k a key\n"
            "     * @return a value */\n"
            "    public static <Key extends Comparable<Key>, V> V map(Key k) { return null; }\n"
            "    /** Both.\n"
            "     * @param <U> a type\n"
            "     * @param u the thing */\n"
            "    public <U extends Number & Comparable<U>> void both(U u) {}\n"
            "}\n");
  dir.write("Revororu", "INPUT = src\nRECURSIVE = YES\nOUTPUT_DIRECTORY = out\nEXTRACT_ALL = YES\n"
                        "JAVADOC_AUTOBRIEF = YES\nGENERATE_LATEX = NO\nGENERATE_XML = YES\n"
                        "GENERATE_PERLMOD = YES\nGENERATE_AUTOGEN_DEF = YES\nQUIET = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");

  // the return tag is the first sentence and the return section; no brace is left of it
  std::string thing = TempDir::read(dir / "out/html/interfacep_1_1Thing.html");
  // The tag's content is expected twice, once as a sentence beginning with "Returns" and once in
  // the Returns section. In the middle of a paragraph the word keeps its capital, hence "Then
  // Returns the count." The last entry checks the varargs list.
  for (const char *text :
       {"Returns the kind of this thing, or <code>null</code>.",
        "<dl class=\"section return\"><dt>Returns</dt><dd>the kind of this thing, or "
        "<code>null</code> </dd></dl>",
        "Then Returns the count.", "<dd>the count </dd>", "join</a> (String... arguments)"})
    EXPECT_TRUE(contains(thing, text)) << text;
  // The annotated list repeats the brief, so leftovers of the tag could show there as well. The
  // searches cover an opening or closing brace in a paragraph of its own, the tag left as text,
  // and the outer brace left behind after the nested code.
  for (const std::string &page : {thing, TempDir::read(dir / "out/html/annotated.html")})
  {
    EXPECT_FALSE(contains(page, "<p>{</p>")) << page;
    EXPECT_FALSE(contains(page, "<p>}</p>")) << page;
    EXPECT_FALSE(contains(page, "{@return")) << page;
    EXPECT_FALSE(contains(page, "null</code>}")) << page;
  }
  EXPECT_TRUE(contains(thing, "<td class=\"paramtype\">String...&#160;</td>")) << thing;
  // a default method is no inline one
  EXPECT_FALSE(contains(thing, ">inline<")) << thing;
  // The member list is a separate page with its own column of attributes, so the default method is
  // checked there as well.
  EXPECT_FALSE(contains(TempDir::read(dir / "out/html/interfacep_1_1Thing-members.html"),
                        ">inline<"));
  // a generic method's heading and a generic class's description show the bounds
  EXPECT_TRUE(contains(thing, "&lt;A extends java.lang.annotation.Annotation&gt; A ")) << thing;
  std::string holder = TempDir::read(dir / "out/html/classp_1_1Holder.html");
  EXPECT_TRUE(contains(holder, "<h3>class Holder&lt;T extends Number&gt;</h3>")) << holder;
  // The outer brackets have no blanks inside, those of the nested Comparable do. The return type V
  // follows the parameter list, as it does in Java source.
  EXPECT_TRUE(contains(holder, "static &lt;Key extends Comparable&lt; Key &gt;, V&gt; V "))
      << holder;
  EXPECT_TRUE(contains(holder, "&lt;U extends Number &amp; Comparable&lt; U &gt;&gt; void "))
      << holder;
  // The title gives the name of the parameter without its bound; the bound is expected in the
  // class heading checked above.
  EXPECT_TRUE(contains(holder, "<title>My Project: p.Holder&lt; T &gt; Class Template Reference"))
      << holder;

  // XML: the name of each parameter, the bound as its type, valid against the run's schema
  std::string holderXml = TempDir::read(dir / "out/xml/classp_1_1Holder.xml");
  // The bound, with its keyword, goes into the type element and the bare name into the declaration
  // name. In the first entry the line breaks and indentation are part of the text, so it also
  // proves that the three elements follow one another.
  for (const char *text :
       {"<type>extends Number</type>\n        <declname>T</declname>\n        <defname>T</defname>",
        "<declname>Key</declname>", "<declname>V</declname>",
        "<type>extends Number &amp; Comparable&lt; U &gt;</type>"})
    EXPECT_TRUE(contains(holderXml, text)) << text << "\n" << holderXml;
  // Taking the last word of "T extends Number" for the name would give Number instead of T.
  EXPECT_FALSE(contains(holderXml, "<declname>Number</declname>")) << holderXml;
  std::string thingXml = TempDir::read(dir / "out/xml/interfacep_1_1Thing.xml");
  EXPECT_TRUE(contains(thingXml, "<declname>A</declname>")) << thingXml;
  EXPECT_TRUE(contains(thingXml, "<argsstring>(String... arguments)</argsstring>")) << thingXml;
  EXPECT_EQ(pagecheck::compoundSchemaComplaints(dir / "out/xml"), "");

  // the Perl module and the definition file write name and bound, for classes and methods
  std::string pm = TempDir::read(dir / "out/perlmod/QuorDocs.pm");
  // The entries include the line breaks and the indentation of the output. The method's parameter
  // is nested deeper than the class's, so its second line is indented by 16 blanks instead of 10.
  for (const char *text :
       {"type => 'extends Number',\n          declaration_name => 'T'",
        "type => 'extends java.lang.annotation.Annotation',\n"
        "                declaration_name => 'A'"})
    EXPECT_TRUE(contains(pm, text)) << text;
  // With -c, perl compiles the module without running its main program and reports the result on
  // standard error, hence the redirection. Comparing the entire output means that an extra message
  // fails the check too.
  EXPECT_EQ(capture("perl -c " + pagecheck::shellQuoted(dir / "out/perlmod/QuorDocs.pm") + " 2>&1"),
            dir / "out/perlmod/QuorDocs.pm syntax OK\n");
  std::string def = TempDir::read(dir / "out/def/quorvex.def");
  // The bound is written as a here-document between two marker lines, the name as a quoted string.
  // The first entry spans both fields and so fixes their order.
  for (const char *text :
       {"  cp-templateparam = {\n    cp-templateparam-type = <<_EnD_oF_dEf_TeXt_\n"
        "extends Number\n_EnD_oF_dEf_TeXt_;\n    cp-templateparam-declname = 'T';",
        "      sec-mem-templateparam-declname = 'A';"})
    EXPECT_TRUE(contains(def, text)) << text;

  EXPECT_EQ(xhtmlComplaints(dir / "out/html"), "");
  EXPECT_EQ(linkComplaints(dir / "out/html"), "");
}

TEST(JavaPages, EnumConstantBodiesModulesConstructorsDottedNamesAndInterfaceStatics)
{
  TempDir dir;
  for (const char *d : {"src/p", "src/a", "src/b", "src/m"})
    std::filesystem::create_directories(dir / d);
  // The enum constants have class bodies with methods of their own. These overrides belong to the
  // constants, so the pages must show opposite() once, as declared by the enum, and no toString()
  // for Simple. Each constant also has to keep the comment before it, although a body with braces
  // lies in between.
  dir.write("src/p/Holder.java",
            "package p;\n/** Holds a state. */\npublic class Holder {\n  /** The states. */\n"
            "  protected enum State {\n"
            "    /** The closed state. */ CLOSED { @Override public State opposite() { return OPEN; } },\n"
            "    /** The open state. */   OPEN   { @Override public State opposite() { return CLOSED; } };\n"
            "    /** Returns the opposite state. */ public abstract State opposite();\n  }\n}\n"
            "/** Simple. */\n"
            "enum Simple { /** One. */ ONE { public String toString() { return \"1\"; } }, /** Two. */ TWO }\n");
  // The words requires, exports and uses begin directives of a module and not declarations. The
  // checks below make sure that none of them was recorded as a member.
  dir.write("src/m/module-info.java",
            "/** Defines the JDBC API. @since 9 */\n"
            "module java.sql { requires transitive java.logging; exports java.sql; uses java.sql.Driver; }\n");
  // An enum constructor without a modifier is private in Java, which decides where it may be
  // listed. The two references cover a method that is among the documented sources and one that is
  // not.
  dir.write("src/p/E.java", "package p;\n/** E. @see p.Q#run @see java.util.Arrays#sort(int[]) */\n"
                            "public enum E { /** One. */ ONE(1), /** Two. */ TWO(2); /** Makes. */ E(int v) {} }\n");
  dir.write("src/p/Q.java", "package p;\n/** Q. */\npublic class Q { /** Runs. */ public void run() {} }\n");
  dir.write("src/a/Base.java",
            "package a;\n/** Base. */\npublic class Base { /** F int. */ public void f(int x) {}\n"
            "  /** F string. */ public void f(String s) {}\n  /** Shared. */ public static void shared() {} }\n");
  // D overrides only f(int). The other overload f(String) and the static shared() are inherited,
  // and their rows in the member list show how a name from a base class is written.
  dir.write("src/b/D.java",
            "package b;\n/** D. */\npublic class D extends a.Base { /** F int. */ public void f(int x) {} }\n");
  dir.write("src/p/I.java", "package p;\n/** I. */\npublic interface I { /** Makes one. */ static I make() "
                            "{ return null; }\n  /** Does it. */ void doIt(); }\n");
  dir.write("src/p/C.java", "package p;\n/** C. */\npublic class C implements I { /** Does it. */ public void "
                            "doIt() {} }\n");
  // LaTeX is not turned off here, unlike in most of the other tests, because the directory
  // out/latex is searched further down, as is out/docbook.
  dir.write("Revororu", "INPUT = src\nRECURSIVE = YES\nOUTPUT_DIRECTORY = out\nEXTRACT_ALL = YES\n"
                        "EXTRACT_PACKAGE = YES\nJAVADOC_AUTOBRIEF = YES\nGENERATE_XML = YES\n"
                        "GENERATE_DOCBOOK = YES\nQUIET = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(contains(r.err, "initializer")) << r.err;

  // each constant with its own brief; the enum's method once, no variable named after it
  std::string state = TempDir::read(dir / "out/html/enump_1_1Holder_1_1State.html");
  for (const char *part : {">CLOSED</a>", ">OPEN</a>", "The closed state.", "The open state."})
    EXPECT_TRUE(contains(state, part)) << part;
  std::string stateXml = TempDir::read(dir / "out/xml/enump_1_1Holder_1_1State.xml");
  // Two constant bodies override opposite(), yet one function is expected: the abstract one of the
  // enum. The two variables counted below are the constants CLOSED and OPEN and nothing else.
  EXPECT_EQ(countOf(stateXml, "<memberdef kind=\"function\""), 1) << stateXml;
  EXPECT_TRUE(contains(stateXml, "<name>opposite</name>")) << stateXml;
  EXPECT_EQ(countOf(stateXml, "<memberdef kind=\"variable\""), 2) << stateXml;
  std::string simple = TempDir::read(dir / "out/html/enump_1_1Simple.html");
  for (const char *part : {">ONE</a>", ">TWO</a>", "One.", "Two."})
    EXPECT_TRUE(contains(simple, part)) << part;
  EXPECT_FALSE(contains(simple, "toString")) << simple;

  // the module declaration declares nothing, and names no symbol
  std::string moduleXml = TempDir::read(dir / "out/xml/module-info_8java.xml");
  EXPECT_FALSE(contains(moduleXml, "<memberdef")) << moduleXml;
  // If a word of the module declaration were taken for a variable at file level, the page that
  // lists such variables would be written.
  EXPECT_FALSE(std::filesystem::exists(dir / "out/html/globals_vars.html"));

  // the constructor is private: not among the listed members without EXTRACT_PRIVATE
  std::string e = TempDir::read(dir / "out/html/enump_1_1E.html");
  EXPECT_FALSE(contains(e, "E (int v)")) << e;
  EXPECT_TRUE(contains(TempDir::read(dir / "out/xml/enump_1_1E.xml"), "prot=\"private\""));

  // Java names are dotted in see-also links and in the rows inherited from a base
  EXPECT_TRUE(contains(e, "\">p.Q.run</a>")) << e;
  // This class is not among the sources, so the reference stays text without a link. Its '#' is
  // still turned into a dot.
  EXPECT_TRUE(contains(e, "java.util.Arrays.sort(int[])")) << e;
  std::string dMembers = TempDir::read(dir / "out/html/classb_1_1D-members.html");
  EXPECT_TRUE(contains(dMembers, "\">a.Base.f</a>(String s)")) << dMembers;
  // The whole of each page is searched, so the Java sources above must not contain "::" in a
  // comment or in code either.
  for (const auto &page : pagecheck::htmlFiles(dir / "out/html"))
    EXPECT_FALSE(contains(pagecheck::readAll(page), "::")) << page;
  // so are the printed index, the DocBook titles and lists, and the search results' scopes
  for (const char *sub : {"out/latex", "out/docbook", "out/html/search"})
    for (const auto &e : std::filesystem::directory_iterator(dir / sub))
      EXPECT_FALSE(contains(pagecheck::readAll(e.path()), "::")) << e.path();

  // an interface's static method is not inherited; a base class's static method is
  std::string c = TempDir::read(dir / "out/html/classp_1_1C.html");
  std::string cMembers = TempDir::read(dir / "out/html/classp_1_1C-members.html");
  // This looks for the bare word anywhere in the page. The source of C must therefore not use
  // "make" in its comments, or the test would fail for the wrong reason.
  EXPECT_FALSE(contains(c, "make")) << c;
  EXPECT_FALSE(contains(cMembers, "make")) << cMembers;
  EXPECT_TRUE(contains(TempDir::read(dir / "out/html/interfacep_1_1I.html"), ">make</a>"));
  // The counterpart of the interface case: shared() is static as well, but comes from a base
  // class, so it has to appear both on D's page and in its member list.
  EXPECT_TRUE(contains(TempDir::read(dir / "out/html/classb_1_1D.html"), ">shared</a>"));
  EXPECT_TRUE(contains(dMembers, ">shared</a>")) << dMembers;

  EXPECT_EQ(pagecheck::compoundSchemaComplaints(dir / "out/xml"), "");
  EXPECT_EQ(xhtmlComplaints(dir / "out/html"), "");
  EXPECT_EQ(linkComplaints(dir / "out/html"), "");
}

// Warnings a user can count: each is printed once however many formats read the text and
// whatever the brief settings, and a base's text that a member inherits warns where it is
// written, not again at each inheriting comment.
TEST(JavaWarnings, EachOnceAndWhereItIsWritten)
{
  // Three warnings are planted here: a link in the main text, an unknown command, and a link
  // inside the exception text. Derived inherits the parts separately, so each could be reported a
  // second time there.
  const char *base = "package p;\n/** A base. */\npublic class Base {\n"
                     "  /**\n   * Does it, see {@link Nowhere}.\n"
                     "   * @param x the value\n   * @unknowncmd\n"
                     "   * @throws IllegalStateException when {@link Gone} is absent\n   */\n"
                     "  public void run(int x) throws IllegalStateException {}\n}\n";
  const char *derived =
      "package p;\n/** A derived. */\npublic class Derived extends Base {\n"
      "  /**\n   * {@inheritDoc}\n   * @param x {@inheritDoc}\n"
      "   * @throws IllegalStateException {@inheritDoc}\n   */\n"
      "  @Override\n  public void run(int x) throws IllegalStateException {}\n}\n";
  // With automatic brief, the only sentence of this comment serves as the brief description. It
  // checks that the setting neither doubles the warning nor drops it.
  const char *brief = "package p;\n/** Uses {@link Elsewhere}. */\npublic class T { }\n";
  const std::string allFormats = "GENERATE_LATEX = YES\nGENERATE_RTF = YES\nGENERATE_MAN = YES\n"
                                 "GENERATE_XML = YES\nGENERATE_DOCBOOK = YES\n";
  // The rows go from one output format to all of them, while the expected list of warnings is the
  // same for the three.
  const struct
  {
    const char *what;
    std::string options;
  } rows[] = {
      {"HTML, no automatic brief", "JAVADOC_AUTOBRIEF = NO\n"},
      {"HTML, automatic brief", "JAVADOC_AUTOBRIEF = YES\n"},
      {"every format, automatic brief", "JAVADOC_AUTOBRIEF = YES\n" + allFormats},
  };
  for (const auto &row : rows)
  {
    // Adds the row's description to any failure in this pass of the loop. A fresh TempDir is made
    // for each row too, so output from the previous settings cannot play a part.
    SCOPED_TRACE(row.what);
    TempDir dir;
    dir.write("Base.java", base);
    dir.write("Derived.java", derived);
    dir.write("T.java", brief);
    // The row's options come last on purpose: in the third row they set GENERATE_LATEX to YES, and
    // that has to come after the NO written here. The warning format is fixed as well, because the
    // lines are taken apart below on the strength of it.
    dir.write("Revororu",
              "INPUT = Base.java Derived.java T.java\nQUIET = YES\nGENERATE_LATEX = NO\n"
              "WARN_FORMAT = \"$file:$line: $text\"\n" +
                  row.options);
    RunResult r = runQuorvex(dir, "Revororu");
    ASSERT_EQ(r.status, 0) << r.err;
    // the lines in order, without the directory of the run and the line numbers (the file
    // says where each warning is given)
    std::vector<std::string> printed;
    std::istringstream lines(r.err);
    // Matches the line number with its colons and the blank after it. "Base.java:5: Warning: ..."
    // becomes "Base.java: Warning: ...", so the expected list does not depend on the layout of the
    // sources.
    const std::regex lineNumber(":[0-9]+: ");
    for (std::string line; std::getline(lines, line);)
    {
      // The prefix is removed only where a line begins with the run's directory and a slash; the 1
      // counts that slash. Lines that already have a relative name are left alone.
      if (line.compare(0, dir.path().size() + 1, dir.path() + "/") == 0)
        line.erase(0, dir.path().size() + 1);
      printed.push_back(std::regex_replace(line, lineNumber, ": "));
    }
    // Sorting takes the order in which files and formats are read out of the comparison.
    // Duplicates stay in the list, so a warning printed twice makes it longer than the expected
    // one.
    std::sort(printed.begin(), printed.end());
    // The expected lines have to be kept in sorted order themselves, with the capital F of "Found"
    // before the small u of "unable". Nothing is listed for Derived.java, as the inherited texts
    // must warn in Base.java alone.
    EXPECT_EQ(printed,
              (std::vector<std::string>{
                  "Base.java: Warning: Found unknown command `\\unknowncmd'",
                  "Base.java: Warning: unable to resolve link to `Gone' for \\link command",
                  "Base.java: Warning: unable to resolve link to `Nowhere' for \\link command",
                  "T.java: Warning: unable to resolve link to `Elsewhere' for \\link command"}));
  }
}

// Java imports are the file's own: a file sees its single-type imports, its package, the
// packages it imports on demand and java.lang, and never what another file of an imported
// package imports. The source pages link accordingly.
TEST(JavaPages, ImportsStayWithTheirFile)
{
  TempDir dir;
  for (const char *d : {"src/x", "src/a", "src/b"})
    std::filesystem::create_directories(dir / d);
  dir.write("src/x/Y.java", "package x;\n/** Why. */\npublic class Y {}\n");
  dir.write("src/a/A1.java", "package a;\nimport x.Y;\n/** Uses Y. */\n"
                             "public class A1 { /** Makes. @return a Y */\n"
                             "  public Y make() { return new Y(); } }\n");
  dir.write("src/a/A3.java", "package a;\n/** A3. */\npublic class A3 {\n"
                             "  /** Makes. @return it */\n  public A1 make() {\n"
                             "    A1 one = new A1();\n    return one;\n  }\n}\n");
  // B uses Y without importing it. The class a.A1 does import it, and B imports package a, so a
  // link on Y would mean that an import had leaked from one file to another. A1 beside it shows
  // that the import on demand does work.
  dir.write("src/b/B.java", "package b;\nimport a.*;\n/** B. */\npublic class B {\n"
                            "  /** Uses. */\n  public void use() {\n    Y y = null;\n"
                            "    A1 one = null;\n  }\n}\n");
  dir.write("Revororu", "INPUT = src\nRECURSIVE = YES\nOUTPUT_DIRECTORY = out\nSOURCE_BROWSER = YES\n"
                        "GENERATE_LATEX = NO\nQUIET = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  // Looks for a link to the class's own page, with no anchor, whose label is exactly the given
  // word.
  auto linksTo = [](const std::string &page, const char *cls, const char *word)
  { return contains(page, std::string("href=\"") + cls + ".html\">" + word + "</a>"); };
  std::string a1 = TempDir::read(dir / "out/html/A1_8java_source.html");
  EXPECT_TRUE(linksTo(a1, "classx_1_1Y", "Y")) << "its own import\n" << a1;
  std::string a3 = TempDir::read(dir / "out/html/A3_8java_source.html");
  EXPECT_TRUE(linksTo(a3, "classa_1_1A1", "A1")) << "its own package\n" << a3;
  std::string b = TempDir::read(dir / "out/html/B_8java_source.html");
  EXPECT_TRUE(linksTo(b, "classa_1_1A1", "A1")) << "a package imported on demand\n" << b;
  // The bare page name is enough here and stricter than linksTo: no link to Y of any form may be
  // on the page.
  EXPECT_FALSE(contains(b, "classx_1_1Y")) << "another file's import\n" << b;
}

// Names a Java programmer reads: a nested type of a generic type is named through the outer
// type's plain name; links name parameters of nested types as javadoc reads them; words only
// C++ reserves are names; a module's comment stays on its file's page.
TEST(JavaPages, NestedTypesOfGenericTypesTheirLinksCppWordsAndTheModuleComment)
{
  std::string missing = missingManCheckers();
  if (!missing.empty()) GTEST_SKIP() << missing;
  TempDir dir;
  for (const char *d : {"src/p", "src/m"})
    std::filesystem::create_directories(dir / d);
  // The nested types cover three cases: Info has no type parameters, Handler declares a T of its
  // own that is unrelated to the outer one, and Subscribers is a class with a generic method. The
  // T of Resp must not appear in the qualified name of any of them.
  dir.write("src/p/Resp.java",
            "package p;\n/** A response. */\npublic interface Resp<T> {\n"
            "  /** Its info. */ public interface Info { /** Code. */ int code(); }\n"
            "  /** Handles. */ public interface Handler<T> { /** Applies. */ T apply(Info i); }\n"
            "  /** Makers. */ public static class Subscribers {\n"
            "    /** Maps. */ public static <U> Handler<U> mapping(U u) { return null; } }\n}\n");
  // The parameter is declared as Resp.Handler<T>, while the links write Handler or Resp.Handler.
  // The short form depends on the import, and in both the type argument is left out.
  dir.write("src/p/Client.java",
            "package p;\nimport p.Resp.Handler;\n"
            "/** Sends with {@link Client#send(Req, Handler)}, {@link #send(Req, Resp.Handler)}\n"
            " * or {@link #sendAsync(Req, Handler)}. */\npublic class Client {\n"
            "  /** Sends. */ public <T> T send(Req r, Resp.Handler<T> h) { return null; }\n"
            "  /** Sends later. */ public <T> T sendAsync(Req r, Resp.Handler<T> h) { return null; }\n"
            "}\n");
  dir.write("src/p/Req.java", "package p;\n/** A request. See {@link Client#send(Req, "
                              "Resp.Handler)}. */\npublic class Req {}\n");
  // The one parameter type is spelled through its outer class, with the package in front, and by
  // its simple name. The overload without parameters is there to show that a link does not settle
  // for any method called get.
  dir.write("src/p/Loc.java",
            "package p;\nimport java.util.List;\n"
            "/** Where. Use {@link #get(Loc.Category)}, {@link #get(p.Loc.Category)} or\n"
            " * {@link #get(Category)}; {@link #get()} is the other. */\npublic class Loc {\n"
            "  /** The kinds. */ public enum Category { /** Shown. */ DISPLAY }\n"
            "  /** Gets one. */ public static Loc get(Loc.Category c) { return null; }\n"
            "  /** Gets any. */ public static Loc get() { return null; }\n}\n");
  dir.write("src/p/Cal.java", "package p;\n/** A calendar in {@link Loc#get(Loc.Category)}. */\n"
                              "public class Cal {}\n");
  // The element names namespace and operator are keywords in C++ but ordinary names in Java. The
  // default clause after them must not be read as a name.
  dir.write("src/p/Prop.java",
            "package p;\n/** A property. */\npublic @interface Prop {\n"
            "  /** Its namespace. */ String namespace() default \"\";\n"
            "  /** Its operator. */ String operator() default \"\";\n}\n");
  dir.write("src/m/module-info.java",
            "/**\n * Defines the HTTP Client and WebSocket APIs.\n * @since 11\n */\n"
            "module my.http { exports p; }\n");
  dir.write("Revororu", "INPUT = src\nRECURSIVE = YES\nOUTPUT_DIRECTORY = out\nEXTRACT_ALL = YES\n"
                        "JAVADOC_AUTOBRIEF = YES\nGENERATE_LATEX = NO\nGENERATE_XML = YES\n"
                        "GENERATE_MAN = YES\nQUIET = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(contains(r.err, "unable to resolve")) << r.err;

  // the nested types' names, in titles, XML names and definitions and man pages
  const struct
  {
    // The title of a man page has "\&" before its dots, a roff sequence that prints nothing, and
    // its angle brackets are not escaped. The HTML title needs the brackets escaped and the dots
    // plain, so the two are kept as separate fields.
    const char *base, *title, *manName, *manTitle;
  } nested[] = {
      {"interfacep_1_1Resp_1_1Info", "p.Resp.Info Interface Reference", "p_Resp_Info",
       "p\\&.Resp\\&.Info"},
      {"interfacep_1_1Resp_1_1Handler", "p.Resp.Handler&lt; T &gt; Interface Template Reference",
       "p_Resp_Handler", "p\\&.Resp\\&.Handler< T >"},
      {"classp_1_1Resp_1_1Subscribers", "p.Resp.Subscribers Class Reference",
       "p_Resp_Subscribers", "p\\&.Resp\\&.Subscribers"},
  };
  for (const auto &n : nested)
  {
    std::string html = TempDir::read(dir / (std::string("out/html/") + n.base + ".html"));
    EXPECT_TRUE(contains(html, std::string("<title>My Project: ") + n.title + "</title>"))
        << n.base;
    std::string man = TempDir::read(dir / (std::string("out/man/man3/") + n.manName + ".3"));
    EXPECT_TRUE(contains(man, std::string(".TH \"") + n.manTitle + "\" 3")) << man;
  }
  std::string subs = TempDir::read(dir / "out/xml/classp_1_1Resp_1_1Subscribers.xml");
  // The compound's name in XML keeps "::" between its parts, while the definition in the next
  // check is written with dots as in Java.
  EXPECT_TRUE(contains(subs, "<compoundname>p::Resp::Subscribers</compoundname>")) << subs;
  EXPECT_TRUE(contains(subs, "p.Resp.Subscribers.mapping</definition>")) << subs;
  // Searches whole directories for the outer type's parameter used as a prefix, in the HTML, plain
  // and man spellings. The dot after the bracket is needed, since "Resp< T >" alone is right for
  // the outer type. Entries that are not regular files are passed over before reading.
  for (const char *sub : {"out/html", "out/xml", "out/man/man3"})
    for (const auto &e : std::filesystem::directory_iterator(dir / sub))
      if (e.is_regular_file())
      {
        std::string text = pagecheck::readAll(e.path());
        for (const char *outerArgs : {"Resp&lt; T &gt;.", "Resp< T >.", "Resp< T >\\&."})
          EXPECT_FALSE(contains(text, outerArgs)) << e.path();
      }
  // the generic outer type itself keeps its parameter
  EXPECT_TRUE(contains(TempDir::read(dir / "out/html/interfacep_1_1Resp.html"),
                       "<title>My Project: p.Resp&lt; T &gt; Interface Template Reference</title>"));

  // each spelling of a nested parameter type links to its overload
  auto anchorOf = [&](const char *xmlFile, const char *name, const char *args)
  {
    // Finds a function by name and argument list and returns its anchor, the part of the id from
    // the 'a' after "_1". The lookahead keeps the lazy match inside one memberdef, so the id of
    // one function cannot be paired with the arguments of a later one. [\s\S] is used because a
    // dot does not match line breaks. The args are a regular expression, so callers have to escape
    // parentheses.
    std::string xml = TempDir::read(dir / (std::string("out/xml/") + xmlFile));
    std::smatch m;
    std::regex re(std::string("<memberdef kind=\"function\" id=\"[a-zA-Z0-9_]+_1(a[0-9a-f]+)\"[^>]*>"
                              "(?:(?!</memberdef>)[\\s\\S])*?<argsstring>") +
                  args + "</argsstring>\\s*<name>" + name + "</name>");
    return std::regex_search(xml, m, re) ? m[1].str() : std::string("?");
  };
  std::string send = anchorOf("classp_1_1Client.xml", "send", "\\(Req r, Resp.Handler&lt; T &gt; h\\)");
  std::string sendAsync =
      anchorOf("classp_1_1Client.xml", "sendAsync", "\\(Req r, Resp.Handler&lt; T &gt; h\\)");
  std::string getOne = anchorOf("classp_1_1Loc.xml", "get", "\\(Loc.Category c\\)");
  std::string getAny = anchorOf("classp_1_1Loc.xml", "get", "\\(\\)");
  // "?" is what anchorOf returns when it finds no match. Stopping here keeps the link checks below
  // from failing one by one with a meaningless anchor in the text they look for.
  for (const std::string &a : {send, sendAsync, getOne, getAny})
    ASSERT_NE(a, "?");
  // Each entry gives the page with the link, its visible text, and the page and anchor it must
  // lead to. The four links on Loc's page differ only in spelling, and three of them must end at
  // the same anchor.
  const struct
  {
    const char *page, *text, *target;
    std::string anchor;
  } links[] = {
      {"classp_1_1Client", "Client#send(Req, Handler)", "classp_1_1Client", send},
      {"classp_1_1Client", "send(Req, Resp.Handler)", "classp_1_1Client", send},
      {"classp_1_1Client", "sendAsync(Req, Handler)", "classp_1_1Client", sendAsync},
      {"classp_1_1Req", "Client#send(Req, Resp.Handler)", "classp_1_1Client", send},
      {"classp_1_1Loc", "get(Loc.Category)", "classp_1_1Loc", getOne},
      {"classp_1_1Loc", "get(p.Loc.Category)", "classp_1_1Loc", getOne},
      {"classp_1_1Loc", "get(Category)", "classp_1_1Loc", getOne},
      {"classp_1_1Loc", "get()", "classp_1_1Loc", getAny},
      {"classp_1_1Cal", "Loc#get(Loc.Category)", "classp_1_1Loc", getOne},
  };
  for (const auto &l : links)
  {
    std::string page = TempDir::read(dir / (std::string("out/html/") + l.page + ".html"));
    // The full href with the anchor is compared, so a link that reaches the right page but the
    // wrong overload fails.
    std::string a = std::string("href=\"") + l.target + ".html#" + l.anchor + "\">" + l.text + "</a>";
    EXPECT_TRUE(contains(page, a)) << l.page << ": " << a;
  }

  // the annotation's elements are named by their words
  std::string prop = TempDir::read(dir / "out/xml/interfacep_1_1Prop.xml");
  for (const char *name : {"<name>namespace</name>", "<name>operator</name>"})
    EXPECT_TRUE(contains(prop, name)) << name << "\n" << prop;
  // The default clause follows each element's parentheses, and its keyword must not have become a
  // member of its own.
  EXPECT_FALSE(contains(prop, "<name>default</name>")) << prop;

  // the module's comment on its file's page, and no compound for the module
  std::string modulePage = TempDir::read(dir / "out/html/module-info_8java.html");
  EXPECT_TRUE(contains(modulePage, "Defines the HTTP Client and WebSocket APIs.")) << modulePage;
  // Comes from the since tag in the module's comment, which shows that the tags arrive on the
  // file's page along with the main text.
  EXPECT_TRUE(contains(modulePage, "Since")) << modulePage;
  EXPECT_TRUE(contains(TempDir::read(dir / "out/xml/module-info_8java.xml"),
                       "Defines the HTTP Client and WebSocket APIs."));

  EXPECT_EQ(manCheckerReport(dir.file("out/man"), "man3/*.3"), "");
  EXPECT_EQ(pagecheck::compoundSchemaComplaints(dir / "out/xml"), "");
  EXPECT_EQ(xhtmlComplaints(dir / "out/html"), "");
  EXPECT_EQ(linkComplaints(dir / "out/html"), "");
}
