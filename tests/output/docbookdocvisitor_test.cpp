/*
 * Feeds documentation trees to the DocBook visitor and compares the XML, the record of code handed
 * to a parser and the reported messages with literal expectations. A row gives its input either as
 * comment text or as a function that builds the tree by hand; docbookOf turns it into a tree,
 * visits it and returns both outputs. The local checkRows passes that function, together with the
 * DocBook settings, to the runner shared through docrows.h. Some rows depend on what earlier rows
 * left behind, so their order matters. The last test manages without the runner, because its
 * expected numbers are only known once the first output exists.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "code/codesink.h"
#include "docrows.h"
#include "export/docbookdocvisitor.h"
#include "ftextstream.h"
#include "translator_en.h"

// Golden rows of the DocBook documentation visitor (docrows.h). The lint document binds the
// xlink prefix, as every DocBook file does.

namespace
{
using namespace docrows;

// Only the opening tag of the lint document's root. Rows write xlink:href, and a namespace-aware
// parser rejects a prefix that is bound nowhere; xml:id needs no binding, as the XML standard
// reserves the xml prefix. The runner and the direct call of lintComplaints in the last test take
// the same string, so both judge the output under the same root.
const char *const g_docbookRoot = "<rows xmlns:xlink=\"http://www.w3.org/1999/xlink\">";

// Renders one row. String, sink and visitor are new on each call, so what carries over from one
// row to the next, such as the fact that an anchor was already written, is kept outside the
// visitor object. The result lists the XML first and the recorded code second.
Output docbookOf(const Row &r)
{
  // The tree is a local of the whole function, so its nodes outlive the visitor that walks them in
  // the block below.
  Tree tree = treeOf(r);
  QGString out;
  // Code blocks and includes go to this sink rather than into the XML. That is why the rows expect
  // empty programlisting elements and state the code in their .code field.
  CodeSink sink;
  {
    // The inner block ends the lives of the visitor and then the stream before out is read, so
    // anything either of them still does on destruction has reached the string by then.
    FTextStream t(&out);
    DocbookDocVisitor v(t, sink);
    tree->accept(&v);
  }
  // An empty result becomes an empty std::string without a look at data(). Otherwise the length is
  // passed along, so the copy does not stop early at a zero byte.
  return {out.length() ? std::string(out.data(), out.length()) : std::string(), sink.text()};
}

// The one place that forms the output path below a runner's directory. The model uses it for the
// setting and again to create the directory, so the two cannot drift apart.
std::string docbookDir(const std::string &dir)
{
  return dir + "/docbook";
}

// Both hooks may be left out; an empty std::function is then passed on. The shared function of the
// same name takes a Runner as its first argument, which is how calls that start with a list of
// rows end up here.
void checkRows(const std::vector<Row> &rows, const std::function<void()> &setup = {},
               const std::function<void()> &after = {})
{
  // Binds the runner to this visitor: how a row is rendered, what the model needs beyond the
  // shared setup, and the root element for the lint document.
  Runner docbook{.run = docbookOf,
                 .model =
                     [](const std::string &dir)
                 {
                   // ImagesAndGraphFiles sets the same option again in its setup hook, so that
                   // test relies on the hook running after this function.
                   Config_getString("DOCBOOK_OUTPUT") = docbookDir(dir).c_str();
                   // The target of the row with \ref parent. Its title "Parent" is the expected
                   // link text, and since its type is Page the expected linkend is "parent" alone,
                   // without "_1" and a label.
                   Quorvex::sectionDict->append(
                       "parent",
                       new SectionInfo("parent", "parent", "Parent", SectionInfo::Page, 0));
                   std::filesystem::create_directories(docbookDir(dir));
                 },
                 .rootOpen = g_docbookRoot};
  // Qualified, so that it plainly names the shared function and not this one calling itself.
  docrows::checkRows(docbook, rows, setup, after);
}

/** A tree of one paragraph, filled by \a make. */
template <class F> std::function<Tree()> inPara(F make)
{
  // make is captured by copy, because the returned function is called when the row runs, after
  // inPara has returned and its parameter is gone.
  return [make]
  {
    // Each call starts a new tree. One function can therefore serve several rows, as
    // anchorThenLink does further down, without the rows sharing nodes.
    auto r = root();
    // make works through a plain pointer into the tree, while r keeps the ownership until the next
    // line hands it over.
    make(para(r.get()));
    return Tree(std::move(r));
  };
}
} // namespace

TEST(DocbookDocVisitor, TextLinksAndStructure)
{
  // The style rows show that the element depends on what is open around it: b is an emphasis in
  // plain text, a replaceable inside computeroutput, and a phrase inside a replaceable or a
  // script. So a b inside a b inside code gives computeroutput, replaceable, phrase, and each must
  // be closed by the name it was opened with. A line break depends on its place in the same way: a
  // literallayout in plain text, a blank in a heading, a bare line end in code or preformatted
  // text.
  checkRows({
      {.what = "markup characters in words and a formula",
       .build = inPara(
           [](DocPara *p)
           {
             // Holds all five characters that XML has named entities for. Each is replaced by
             // itself, the two kinds of quotation mark included, while the letters between them
             // stay.
             word(p, "a<b&c\"d'e>");
             // storedFormula is called here when the tree is built and twice more when the
             // expected text is put together, so it has to give the same number every time. That
             // number appears in the title as "form_" and the id; the formula's own text is
             // escaped in mathphrase.
             add<DocFormula>(p, storedFormula());
           }),
       .xml = "\n<para>a&lt;b&amp;c&quot;d&apos;e&gt;<equation><title>form_" +
              std::to_string(storedFormula()) +
              "</title><mathphrase>$a&lt;b &amp; &quot;c&quot;$</mathphrase></equation></para>\n"},
      {.what = "an index entry",
       .comment = "\\addindex a<b\n",
       .xml = "\n<para><indexterm><primary>a&lt;b</primary></indexterm> </para>\n"},
      {.what = "see also, and several authors",
       .comment = "\\sa other\n\\authors a, b\n",
       .xml =
           "\n<para><variablelist><varlistentry><term>See Also: </term><listitem>\n\n<para>other "
           "</para>\n</listitem></varlistentry></"
           "variablelist>\n<variablelist><varlistentry><term>Authors: "
           "</term><listitem>\n\n<para>a, b "
           "</para>\n</listitem></varlistentry></variablelist>\n</para>\n"},
      {.what = "a user section: an empty title, then its own",
       .comment = "\\par User title\n p\n",
       .xml = "\n<para><variablelist><varlistentry><term>User title</term><listitem>\n\n<para>p "
              "</para>\n</listitem></varlistentry></variablelist>\n</para>\n"},
      {.what = "a reference to a section: file, \"_1\" and anchor, its title for text",
       .comment = "\\ref usage",
       .xml = "\n"
              "<para><link linkend=\"mainpage_1usage\">Use &lt;it&gt; &amp; &quot;go&quot;</link> "
              "</para>\n"},
      {.what = "a reference to a page: the page alone",
       .comment = "\\ref parent",
       .xml = "\n<para><link linkend=\"parent\">Parent</link> </para>\n"},
      {.what = "a reference to a sub-page: the page alone too, not the label inside it",
       .comment = "\\ref child",
       .xml = "\n<para><link linkend=\"child\">Child</link> </para>\n"},
      {.what = "a reference to something unknown: its text without a link",
       .comment = "\\ref nothing_here",
       .xml = "\n"
              "<para>nothing_here </para>\n"},
      {.what = "a member, an external symbol (text only) and one not found (text only)",
       .build = inPara(
           [](DocPara *p)
           {
             // File "classA" and anchor "a1b2" are joined by "_1" into the linkend classA_1a1b2.
             // The last argument, "tip", leaves no trace in the output.
             add<DocLinkedWord>(p, QCString("mem"), QCString(), QCString("classA"),
                                QCString("a1b2"), QCString("tip"));
             // Has a file and an anchor like the word before it, yet becomes plain text: the
             // non-empty second argument marks the target as lying outside this book, where a
             // linkend would lead nowhere.
             add<DocLinkedWord>(p, QCString("ext"), QCString("other.tag"), QCString("classB"),
                                QCString("c3"), QCString());
             // Without a file there is nothing to link to, so only the word remains. No blank is
             // added between the three words, hence "extlost".
             add<DocLinkedWord>(p, QCString("lost"), QCString(), QCString(), QCString(),
                                QCString());
           }),
       .xml = "\n<para><link linkend=\"classA_1a1b2\">mem</link>extlost</para>\n"},
      {.what = "markup in ids is written in byte form, so the id is a name",
       .build = inPara(
           [](DocPara *p)
           {
             // The characters that cannot stand in an XML name become "_x" and their byte in
             // hexadecimal: f<1> turns into f_x3C1_x3E. In the anchor the entity is not decoded
             // first but taken character by character: & gives _x26, "amp" stays, ; gives _x3B,
             // and the quotation mark gives _x22. The usual "_1" joins the two parts.
             add<DocLinkedWord>(p, QCString("w"), QCString(), QCString("f<1>"),
                                QCString("x&amp;y\""), QCString());
           }),
       .xml = "\n<para><link linkend=\"f_x3C1_x3E_1x_x26amp_x3By_x22\">w</link></para>\n"},
      {.what = "an anchor with an empty name still has \"_1\"; a named one",
       .build = inPara(
           [](DocPara *p)
           {
             // File part and name are both empty here, so the id consists of the joining "_1"
             // alone.
             add<DocAnchor>(p, QCString(), true);
             // Gives mainpage_1usage, the very id that the row for \ref usage links to. If the two
             // were formed differently, the links in the book would miss their anchors.
             add<DocAnchor>(p, QCString("usage"), false);
           }),
       .xml = "\n<para><anchor xml:id=\"_1\"/><anchor xml:id=\"mainpage_1usage\"/></para>\n"},
      {.what = "an e-mail address and a web address",
       .comment = "mail me@x.org or see http://x.org/a?b=1&c=2",
       .xml =
           "\n"
           "<para>mail <link xlink:href=\"mailto:me@x.org\">me@x.org</link> or see <link "
           "xlink:href=\"http://x.org/a?b=1&amp;c=2\">http://x.org/a?b=1&amp;c=2</link> </para>\n"},
      {.what = "a link whose address holds an ampersand, a quotation mark and a reference",
       .build = inPara(
           [](DocPara *p)
           {
             // The address mixes three cases. The bare ampersand becomes &amp;, the quotation
             // marks around 2 become %22, and the &amp; that is already written stays as it is
             // instead of turning into &amp;amp;.
             auto *h = add<DocHRef>(p, HtmlAttribList(),
                                    QCString("http://x.org/?a=1&b=\"2\"&amp;c"), QCString());
             // The word is added to the link and not to the paragraph, so it comes out as the
             // link's text.
             word(h, "x");
           }),
       // a quotation mark is no character of a URI, so it is escaped as one
       .xml = "\n<para><link xlink:href=\"http://x.org/?a=1&amp;b=%222%22&amp;c\">x"
              "</link></para>\n"},
      {.what = "a line break; white space kept in preformatted text and folded outside it",
       .comment = "a\\n b <pre>a   b\n  c</pre> x   y",
       .xml = "\n"
              "<para>a\n"
              "<literallayout>\n"
              "</literallayout>\n"
              " b <literallayout>a   b\n"
              "  c</literallayout> x y </para>\n"},
      // a literal layout is a block, which a bridgehead cannot hold; the break after it stays
      {.what = "a line break in a heading is a blank",
       .comment = "<h2>A<br>B</h2>c<br>d",
       .xml = "\n<para><bridgehead>A B</bridgehead>\n</para>\n\n<para>c\n<literallayout>\n"
              "</literallayout>\nd </para>\n"},
      {.what = "a line break in code text and in preformatted text: a line end, as a literal "
               "layout is a block",
       .comment = "<tt>a\\n b</tt> <pre>c\\n d</pre>",
       .xml = "\n<para><computeroutput>a\n b</computeroutput> <literallayout>c\n d</literallayout> "
              "</para>\n"},
      {.what = "inline styles, a ruler, a heading and a quote",
       .comment = "<b>b</b> <em>i</em> <code>c</code> <sub>s</sub> <sup>p</sup> <small>m</small>"
                  " <center>z</center>\n<hr>\n<h2>H</h2><blockquote>q</blockquote>",
       .xml = "\n<para><emphasis role=\"bold\">b</emphasis> <emphasis>i</emphasis> "
              "<computeroutput>c</computeroutput> <subscript>s</subscript> "
              "<superscript>p</superscript> m <informaltable frame='none'><tgroup "
              "cols='1'><colspec align='center'/><tbody><row><entry "
              "align='center'>z</entry></row></tbody></tgroup></informaltable> <informaltable "
              "frame='bottom'><tgroup cols='1'><colspec align='center'/><tbody><row><entry "
              "align='center'>\n</entry></row></tbody></tgroup></informaltable>\n "
              "<bridgehead>H</bridgehead>\n</para>\n\n<para><blockquote>\n<para>q</para>\n</"
              "blockquote></para>\n"},
      {.what = "styles inside a sub- or superscript are phrases, as a script holds no emphasis",
       .comment = "2<sup><em>p</em>-<b>1</b></sup> x<sub><code>i</code></sub> <em>e</em>",
       .xml = "\n<para>2<superscript><phrase role=\"italic\">p</phrase>-<phrase "
              "role=\"bold\">1</phrase></superscript> x<subscript><phrase "
              "role=\"code\">i</phrase></subscript> <emphasis>e</emphasis> </para>\n"},
      {.what = "an emphasis inside code text is a replaceable, a style inside that a phrase",
       .comment = "<code>(-(<em>p</em>) - <b>1<sup>2</sup></b>)</code> <em>e</em>",
       .xml = "\n<para><computeroutput>(-(<replaceable>p</replaceable>) - <replaceable "
              "role=\"bold\">1<superscript>2</superscript></replaceable>)</computeroutput> "
              "<emphasis>e</emphasis> </para>\n"},
      {.what = "a style open inside itself ends as it began, the outer one too",
       .comment = "<code><b>a<b>b</b>c</b>d<code>e</code></code>",
       .xml = "\n<para><computeroutput><replaceable role=\"bold\">a<phrase "
              "role=\"bold\">b</phrase>c</replaceable>d<computeroutput>e</computeroutput>"
              "</computeroutput> </para>\n"},
      {.what = "a heading ends the styles open around it, which go on after it",
       .comment = "<code><b>a <h3>H</h3> b</b></code>",
       .xml = "\n<para><computeroutput><replaceable role=\"bold\">a </replaceable></computeroutput>"
              "<bridgehead>H</bridgehead>\n<computeroutput><replaceable role=\"bold\">"
              "</replaceable></computeroutput></para>\n\n<para><computeroutput><replaceable "
              "role=\"bold\"> b</replaceable></computeroutput> </para>\n"},
      {.what = "so does a simple section",
       .comment = "<code><b>a \\note n\n",
       .xml = "\n<para><computeroutput><replaceable role=\"bold\">a </replaceable></computeroutput>"
              "<variablelist><varlistentry><term>Note: </term><listitem>\n\n<para>n </para>\n"
              "</listitem></varlistentry></variablelist>\n<computeroutput><replaceable "
              "role=\"bold\"></replaceable></computeroutput></para>\n"},
      {.what = "so does a list",
       .comment = "<code><b>a <ul><li>i</li></ul> b</b></code>",
       .xml = "\n<para><computeroutput><replaceable role=\"bold\">a </replaceable></computeroutput>"
              "<itemizedlist>\n<listitem>\n\n<para>i</para>\n</listitem>\n</itemizedlist>\n"
              "<computeroutput><replaceable role=\"bold\">b</replaceable></computeroutput> "
              "</para>\n"},
      {.what = "a table without rows: its caption stays as text, as a table body holds a row",
       .comment = "<table><caption>Cap</caption></table>",
       .xml = "\n<para>Cap</para>\n"},
      {.what = "a row without cells is left out, as a table row holds an entry",
       .comment = "<table><caption>Cap</caption><tr><td>a</td></tr>"
                  "<tr>\n<th scope=\"row\"rowspan=\"2\">b\n</table>",
       .xml = "\n<para><table frame=\"all\">\n    <title>Cap</title>\n    <tgroup cols=\"1\" "
              "align=\"left\" colsep=\"1\" rowsep=\"1\">\n    "
              "<tbody>\n<row>\n<entry>\n<para>a</para>\n</entry></row>\n    </tbody>\n    "
              "</tgroup>\n</table>\nth scope=&quot;row&quot;rowspan=&quot;2&quot;&gt;b "
              "</para>\n"},
      {.what = "a table whose rows have no cells keeps its caption as text",
       .comment = "<table><caption>Cap</caption><tr>\n<th scope=\"row\"rowspan=\"2\">b\n</table>",
       .xml = "\n<para>Capth scope=&quot;row&quot;rowspan=&quot;2&quot;&gt;b </para>\n"},
      {.what = "code in preformatted text stands in its literal layout, which holds no listing",
       .comment = "<pre>\\code\nint x;\n\\endcode</pre>",
       .xml = "\n<para><literallayout></literallayout> </para>\n",
       .code = "( \"[default numbered] int x;\" )"},
      {.what = "a table of three columns: the caption is its title",
       .comment = "<table><caption>Cap</caption><tr><th>h</th><td>a</td><td>b</td></tr></table>",
       .xml = "\n<para><table frame=\"all\">\n    <title>Cap</title>\n    <tgroup cols=\"3\" "
              "align=\"left\" colsep=\"1\" rowsep=\"1\">\n    "
              "<tbody>\n<row>\n<entry>\n<para>h</para>\n</entry><entry>\n<para>a</para>\n</"
              "entry><entry>\n<para>b</para>\n</entry></row>\n    </tbody>\n    "
              "</tgroup>\n</table>\n</para>\n"},
      {.what = "parameters a and b, and a return value under the same title",
       .comment = "\\param a,b the pair\n\\retval 0 ok\n",
       .xml =
           "\n"
           "<para>\n"
           "                    <table frame=\"all\">\n"
           "                        <title>Parameters</title>\n"
           "                        <tgroup cols=\"2\" align=\"left\" colsep=\"1\" rowsep=\"1\">\n"
           "                        <tbody>\n"
           "                            <row>\n"
           "                                <entry>a, b</entry>\n"
           "                                <entry>\n"
           "<para>the pair </para>\n"
           "</entry>\n"
           "                            </row>\n"
           "                        </tbody>\n"
           "                        </tgroup>\n"
           "                    </table>\n"
           "                \n"
           "                    <table frame=\"all\">\n"
           "                        <title>Parameters</title>\n"
           "                        <tgroup cols=\"2\" align=\"left\" colsep=\"1\" rowsep=\"1\">\n"
           "                        <tbody>\n"
           "                            <row>\n"
           "                                <entry>0</entry>\n"
           "                                <entry>\n"
           "<para>ok </para>\n"
           "</entry>\n"
           "                            </row>\n"
           "                        </tbody>\n"
           "                        </tgroup>\n"
           "                    </table>\n"
           "                </para>\n"},
      {.what = "exceptions and template parameters open with their own titles",
       .comment = "\\exception E bad\n\\tparam T type\n",
       .xml =
           "\n"
           "<para>\n"
           "                    <table frame=\"all\">\n"
           "                        <title>Exceptions</title>\n"
           "                        <tgroup cols=\"2\" align=\"left\" colsep=\"1\" rowsep=\"1\">\n"
           "                        <tbody>\n"
           "                            <row>\n"
           "                                <entry>E</entry>\n"
           "                                <entry>\n"
           "<para>bad </para>\n"
           "</entry>\n"
           "                            </row>\n"
           "                        </tbody>\n"
           "                        </tgroup>\n"
           "                    </table>\n"
           "                \n"
           "                    <table frame=\"all\">\n"
           "                        <title>Template Parameters</title>\n"
           "                        <tgroup cols=\"2\" align=\"left\" colsep=\"1\" rowsep=\"1\">\n"
           "                        <tbody>\n"
           "                            <row>\n"
           "                                <entry>T</entry>\n"
           "                                <entry>\n"
           "<para>type </para>\n"
           "</entry>\n"
           "                            </row>\n"
           "                        </tbody>\n"
           "                        </tgroup>\n"
           "                    </table>\n"
           "                </para>\n"},
      {.what = "an unknown kind of parameter section: a consistency message, nothing written",
       .build = inPara([](DocPara *p) { add<DocParamSect>(p, DocParamSect::Unknown); }),
       .xml = "\n<para></para>\n",
       .message = "ASSERT: \"0\""},
      {.what = "description lists: a title without data, data without a title, two titles",
       .build = inPara(
           [](DocPara *p)
           {
             // A title with no data after it: the entry is completed with a listitem that holds an
             // empty para, as a varlistentry needs a listitem.
             auto *l = add<DocHtmlDescList>(p, HtmlAttribList());
             word(add<DocHtmlDescTitle>(l, HtmlAttribList()), "lone");
             // The opposite case: data with no title before it gets an empty term, so the entry
             // still starts with one.
             auto *l2 = add<DocHtmlDescList>(p, HtmlAttribList());
             word(add<DocHtmlDescData>(l2), "orphan");
             // A second title does not close the entry of the first. Both terms gather in one
             // varlistentry, which ends only after the data that belongs to both.
             auto *l3 = add<DocHtmlDescList>(p, HtmlAttribList());
             word(add<DocHtmlDescTitle>(l3, HtmlAttribList()), "t1");
             word(add<DocHtmlDescTitle>(l3, HtmlAttribList()), "t2");
             // The word is placed in the data node without a paragraph, and the visitor adds none:
             // the expected listitem holds bare text.
             word(add<DocHtmlDescData>(l3), "both");
           }),
       .xml = "\n"
              "<para><variablelist>\n"
              "<varlistentry><term>lone</term>\n"
              "<listitem><para/></listitem></varlistentry>\n"
              "</variablelist>\n"
              "<variablelist>\n"
              "<varlistentry><term></term><listitem>orphan</listitem></varlistentry>\n"
              "</variablelist>\n"
              "<variablelist>\n"
              "<varlistentry><term>t1</term>\n"
              "<term>t2</term>\n"
              "<listitem>both</listitem></varlistentry>\n"
              "</variablelist>\n"
              "</para>\n"},
      {.what = "nested sections",
       .comment = "\\section s1 One\nText.\n\\subsection s2 Two\nMore.\n",
       .xml = "<section xml:id=\"page_1s1\">\n"
              "<title>One &lt;&amp;&gt;</title>\n"
              "\n"
              "<para>Text. </para>\n"
              "<section xml:id=\"page_1s2\">\n"
              "<title>Two</title>\n"
              "\n"
              "<para>More. </para>\n"
              "</section>\n"
              "</section>\n"},
      {.what = "a section and a separator hidden inside an HTML-only image write nothing",
       .build = inPara(
           [](DocPara *p)
           {
             // In this output an image meant for HTML only hides everything below it. The nodes
             // added to it next would otherwise write elements of their own.
             auto *img = add<DocImage>(p, HtmlAttribList(), QCString("x.png"), DocImage::Html);
             // "s1" is a section that exists, as the nested sections row shows, so the silence
             // comes from the hiding and not from a failed lookup.
             add<DocSection>(img, 1, QCString("s1"));
             add<DocSimpleSectSep>(img);
             // Stands beside the image, not in it, and shows that output is switched on again once
             // the image has been left.
             word(p, "after");
           }),
       .xml = "\n<para>after</para>\n"},
      {.what = "lists: automatic, numbered, HTML",
       .comment = "- a\n- b\n\n-# c\n\n<ol><li>d</li></ol><ul><li>e</li></ul>",
       .xml = "\n"
              "<para><itemizedlist>\n"
              "<listitem>\n"
              "<para>a</para>\n"
              "</listitem><listitem>\n"
              "<para>b</para>\n"
              "</listitem></itemizedlist>\n"
              "<orderedlist>\n"
              "<listitem>\n"
              "<para>c</para>\n"
              "</listitem></orderedlist>\n"
              "</para>\n"
              "\n"
              "<para><orderedlist>\n"
              "<listitem>\n"
              "\n"
              "<para>d</para>\n"
              "</listitem>\n"
              "</orderedlist>\n"
              "<itemizedlist>\n"
              "<listitem>\n"
              "\n"
              "<para>e</para>\n"
              "</listitem>\n"
              "</itemizedlist>\n"
              "</para>\n"},
      {.what = "a citation found and one not found",
       .comment = "\\cite knuth84 \\cite no_body",
       .xml = "\n"
              "<para><link linkend=\"citelist_1CITEREF_knuth84\">knuth84</link> no_body </para>\n"},
      {.what = "a to-do item and a list of section references",
       .comment = "\\xrefitem todo 1.\n\n\\secreflist\n\\refitem s1 One\n\\endsecreflist",
       .xml = "\n<para><variablelist><varlistentry><term><link linkend=\"todo_1_todo000001\">To "
              "&amp; do</link></term><listitem>\n<para>Fix "
              "it</para>\n</listitem></varlistentry></variablelist></"
              "para>\n\n<para><toclist>\n<tocitem id=\"page_1s1\">One</tocitem>\n</toclist>\n "
              "</para>\n"},
      {.what = "internal text is written without markup of its own",
       .comment = "a\n\\internal\nsecret\n\\endinternal\n",
       .xml = "\n"
              "<para>a </para>\n"
              "\n"
              "<para>secret \\endinternal </para>\n"},
  });
}

// An anchor that a text defines belongs to the page it is written on, so a text shown on
// two pages gives two ids; a link to an anchor of the text's page is a link into the book.
TEST(DocbookDocVisitor, AnchorsOfATextTakeTheirPage)
{
  // The hook at the end sets the output page to classA before the rows run, and that name is the
  // first half of each anchor id: "x" becomes classA_1x. The first row also fixes two places: the
  // anchor for <a id> is closed before its text, and the anchor for a paragraph's id is written at
  // the end of the paragraph before it.
  checkRows(
      {
          {.what = "an anchor by name, by id and a paragraph's id, on the page written",
           .comment = "<a name=\"x\"></a> a <a id=\"y\">b</a> <p id=\"z\">c</p>",
           .xml = "\n<para><anchor xml:id=\"classA_1x\"/> a <anchor xml:id=\"classA_1y\"/>b "
                  "<anchor xml:id=\"classA_1z\"/></para>\n\n<para>c</para>\n"},
          {.what = "a link to an anchor of the text's page, and one to another place",
           .build = inPara(
               [](DocPara *p)
               {
                 // The fourth argument names the page the anchor is on, so the link can be given
                 // as linkend, with the id that the row above expects for anchor "x".
                 hrefTo(p, "x", "here", "classA");
                 // No page is given, so the address "#y" is kept as it is in xlink:href and is not
                 // turned into an id of the book.
                 hrefTo(p, "y", "there");
               }),
           .xml = "\n<para><link linkend=\"classA_1x\">here</link><link "
                  "xlink:href=\"#y\">there</link></para>\n"},
      },
      [] { docSetOutputPage("classA"); });
}

// The pages are parts of one book: a text written on two of them (a member group's
// documentation on its group's and its file's page) defines an anchor that keeps its id once,
// where the book meets it first; the links to it lead there.
TEST(DocbookDocVisitor, AnAnchorStandsOnceInTheBook)
{
  // Used by two rows. The trees are equal but separate, so the difference between the two outputs
  // can only come from what is remembered between the rows.
  auto anchorThenLink = inPara(
      [](DocPara *p)
      {
        // The anchor comes first in the paragraph, the link to it second; of these two, only the
        // anchor depends on whether its id has been used before.
        add<DocAnchor>(p, QCString("usage"), false);
        hrefTo(p, "usage", "the usage", "mainpage");
      });
  // First visit: the id is still free, so the anchor is written and the link points to it.
  const std::string once = "\n<para><anchor xml:id=\"mainpage_1usage\"/><link "
                           "linkend=\"mainpage_1usage\">the usage</link></para>\n";
  // Second visit: a repeated xml:id would make the book invalid, so the anchor is dropped. The
  // link stays the same and leads to the first one.
  const std::string again = "\n<para><link linkend=\"mainpage_1usage\">the usage</link></para>\n";
  // The rows have to run in this order and in one run. Swapped, the first would find the id unused
  // and write the anchor that its expectation lacks.
  checkRows({
      {.what = "first in the book", .build = anchorThenLink, .xml = once},
      {.what = "on another page of the book", .build = anchorThenLink, .xml = again},
  });
}

// DocBook has no empty list item: an item without text holds an empty paragraph.
TEST(DocbookDocVisitor, ListItemsAreNeverEmpty)
{
  // Two spellings of the empty paragraph occur and are compared as text. The empty HTML items give
  // an opening and a closing tag, while a title without data and the automatic item without
  // children give the self-closed form.
  checkRows({
      {.what = "empty items of every kind of list hold an empty paragraph",
       .comment = "<ol><li></li></ol><ul><li>\n</li></ul>\n"
                  "<dl><dt>t</dt></dl><dl><dt>u</dt><dd></dd></dl>",
       .xml = "\n<para><orderedlist>\n<listitem>\n\n<para></para>\n</listitem>\n"
              "</orderedlist>\n<itemizedlist>\n<listitem>\n\n<para></para>\n</listitem>\n"
              "</itemizedlist>\n<variablelist>\n<varlistentry><term>t</term>\n"
              "<listitem><para/></listitem></varlistentry>\n</variablelist>\n"
              "<variablelist>\n<varlistentry><term>u</term>\n<listitem>\n<para></para>\n"
              "</listitem></varlistentry>\n</variablelist>\n</para>\n"},
      {.what = "an empty automatic item",
       .build = inPara(
           [](DocPara *p)
           {
             // The third argument, false, makes this a list with bullets: the expected element is
             // itemizedlist, not orderedlist.
             auto *al = add<DocAutoList>(p, 0, false, 0);
             // The item gets no child at all, so the paragraph in the expected output is one that
             // the visitor supplies.
             add<DocAutoListItem>(al, 0, 1);
           }),
       .xml = "\n<para><itemizedlist>\n<listitem><para/></listitem></itemizedlist>\n</para>\n"},
  });
}

namespace
{
/** English, except for a note's title, which holds markup characters. */
class MarkupTranslator : public TranslatorEnglish
{
public:
  // Titles of sections come from the translator and not from the comment, so they need escaping on
  // their way out like any other text. The visitor adds the ": " itself, which is why it is absent
  // here.
  QCString trNote() override { return "Notes & <more>"; }
};
} // namespace

// Renders the same note twice, once in plain text and once in a literallayout. Escaping may well
// take another path inside preformatted text, and the title has to come out the same in both.
TEST(DocbookDocVisitor, SectionTitlesAreEscapedInAndOutsidePreformattedText)
{
  // Static, because theTranslator keeps pointing at the object after the hook has returned, and
  // because a static can be used in the hook's lambda without a capture.
  static MarkupTranslator markup;
  // Builds a note section that holds one paragraph with the word "n". Both rows use it, so they
  // differ only in what surrounds it.
  auto note = [](DocPara *p)
  { word(add<DocPara>(add<DocSimpleSect>(p, DocSimpleSect::Note)), "n"); };
  checkRows(
      {
          {.what = "outside",
           .build = inPara(note),
           .xml = "\n<para><variablelist><varlistentry><term>Notes &amp; &lt;more&gt;: "
                  "</term><listitem>\n\n<para>n</para>\n</listitem></varlistentry></"
                  "variablelist>\n</para>\n"},
          {.what = "inside a preformatted run",
           .build = inPara(
               [&](DocPara *p)
               {
                 // Opens the preformatted run by hand. It must be matched by the closing change
                 // two lines on, or the literallayout would stay open. note is captured by
                 // reference, which holds because checkRows runs the rows before this test
                 // returns.
                 add<DocStyleChange>(p, 0u, DocStyleChange::Preformatted, true);
                 note(p);
                 add<DocStyleChange>(p, 0u, DocStyleChange::Preformatted, false);
               }),
           .xml =
               "\n<para><literallayout><variablelist><varlistentry><term>Notes &amp; &lt;more&gt;: "
               "</term><listitem>\n\n<para>n</para>\n</listitem></varlistentry></variablelist>\n</"
               "literallayout></para>\n"},
      },
      [] { theTranslator = &markup; });
}

// Builds one row for each symbol kind from a table, then adds the cases that do not fit it: an
// unknown kind, accents beyond those in the table, and symbols that come through the parser
// instead of from a built node.
TEST(DocbookDocVisitor, EverySymbolKind)
{
  // every kind by its value, in the order of the enumeration; accents on a few letters
  const struct
  {
    DocSymbol::SymType symbol;
    // The letter that carries the accent, or 0 for symbols that stand alone. Uml with 'a' gives
    // character 228, for example.
    char letter;
    // Compared as text, so the notation counts as well: Copy is expected in hexadecimal and Tm in
    // decimal. The same string serves as the row's name.
    const char *docbook;
  } symbols[] = {
      {DocSymbol::BSlash, 0, "\\"},
      {DocSymbol::At, 0, "@"},
      {DocSymbol::Less, 0, "&lt;"},
      {DocSymbol::Greater, 0, "&gt;"},
      {DocSymbol::Amp, 0, "&amp;"},
      {DocSymbol::Dollar, 0, "$"},
      {DocSymbol::Hash, 0, "#"},
      {DocSymbol::DoubleColon, 0, "::"},
      {DocSymbol::Percent, 0, "%"},
      {DocSymbol::Copy, 0, "&#x00A9;"},
      {DocSymbol::Tm, 0, "&#8482;"},
      {DocSymbol::Reg, 0, "&#174;"},
      {DocSymbol::Apos, 0, "&apos;"},
      {DocSymbol::Quot, 0, "&quot;"},
      {DocSymbol::Uml, 'a', "&#228;"},
      {DocSymbol::Acute, 'y', "&#253;"},
      {DocSymbol::Grave, 'e', "&#232;"},
      {DocSymbol::Circ, 'o', "&#244;"},
      {DocSymbol::Tilde, 'n', "&#241;"},
      {DocSymbol::Szlig, 0, "&#223;"},
      {DocSymbol::Cedil, 'c', "&#231;"},
      {DocSymbol::Ring, 'A', "&#197;"},
      {DocSymbol::Nbsp, 0, "&#160;"},
      {DocSymbol::Slash, 'O', "&#216;"},
      {DocSymbol::Lsquo, 0, "&#8216;"},
      {DocSymbol::Rsquo, 0, "&#8217;"},
      {DocSymbol::Ldquo, 0, "&#8220;"},
      {DocSymbol::Rdquo, 0, "&#8221;"},
      {DocSymbol::Ndash, 0, "&#8211;"},
      {DocSymbol::Mdash, 0, "&#8212;"},
      {DocSymbol::Aelig, 0, "&#230;"},
      {DocSymbol::AElig, 0, "&#198;"},
      {DocSymbol::GrkGamma, 0, "&#915;"},
      {DocSymbol::GrkDelta, 0, "&#916;"},
      {DocSymbol::GrkTheta, 0, "&#920;"},
      {DocSymbol::GrkLambda, 0, "&#923;"},
      {DocSymbol::GrkXi, 0, "&#926;"},
      {DocSymbol::GrkPi, 0, "&#928;"},
      {DocSymbol::GrkSigma, 0, "&#931;"},
      {DocSymbol::GrkUpsilon, 0, "&#933;"},
      {DocSymbol::GrkPhi, 0, "&#934;"},
      {DocSymbol::GrkPsi, 0, "&#936;"},
      {DocSymbol::GrkOmega, 0, "&#937;"},
      {DocSymbol::Grkalpha, 0, "&#945;"},
      {DocSymbol::Grkbeta, 0, "&#946;"},
      {DocSymbol::Grkgamma, 0, "&#947;"},
      {DocSymbol::Grkdelta, 0, "&#948;"},
      {DocSymbol::Grkepsilon, 0, "&#949;"},
      {DocSymbol::Grkzeta, 0, "&#950;"},
      {DocSymbol::Grketa, 0, "&#951;"},
      {DocSymbol::Grktheta, 0, "&#952;"},
      {DocSymbol::Grkiota, 0, "&#953;"},
      {DocSymbol::Grkkappa, 0, "&#954;"},
      {DocSymbol::Grklambda, 0, "&#955;"},
      {DocSymbol::Grkmu, 0, "&#956;"},
      {DocSymbol::Grknu, 0, "&#957;"},
      {DocSymbol::Grkxi, 0, "&#958;"},
      {DocSymbol::Grkpi, 0, "&#960;"},
      {DocSymbol::Grkrho, 0, "&#961;"},
      {DocSymbol::Grksigma, 0, "&#963;"},
      {DocSymbol::Grktau, 0, "&#964;"},
      {DocSymbol::Grkupsilon, 0, "&#965;"},
      {DocSymbol::Grkphi, 0, "&#966;"},
      {DocSymbol::Grkchi, 0, "&#967;"},
      {DocSymbol::Grkpsi, 0, "&#968;"},
      {DocSymbol::Grkomega, 0, "&#969;"},
      {DocSymbol::Grkvarsigma, 0, "&#962;"},
      {DocSymbol::Section, 0, "&#167;"},
      {DocSymbol::Degree, 0, "&#176;"},
      {DocSymbol::Prime, 0, "&#8242;"},
      {DocSymbol::DoublePrime, 0, "&#8243;"},
      {DocSymbol::Infinity, 0, "&#8734;"},
      {DocSymbol::EmptySet, 0, "&#8709;"},
      {DocSymbol::PlusMinus, 0, "&#177;"},
      {DocSymbol::Times, 0, "&#215;"},
      {DocSymbol::Minus, 0, "&#8722;"},
      {DocSymbol::CenterDot, 0, "&#8901;"},
      {DocSymbol::Partial, 0, "&#8706;"},
      {DocSymbol::Nabla, 0, "&#8711;"},
      {DocSymbol::SquareRoot, 0, "&#8730;"},
      {DocSymbol::Perpendicular, 0, "&#8869;"},
      {DocSymbol::Sum, 0, "&#8721;"},
      {DocSymbol::Integral, 0, "&#8747;"},
      {DocSymbol::Product, 0, "&#8719;"},
      {DocSymbol::Similar, 0, "&#8764;"},
      {DocSymbol::Approx, 0, "&#8776;"},
      {DocSymbol::NotEqual, 0, "&#8800;"},
      {DocSymbol::Equivalent, 0, "&#8801;"},
      {DocSymbol::Proportional, 0, "&#8733;"},
      {DocSymbol::LessEqual, 0, "&#8804;"},
      {DocSymbol::GreaterEqual, 0, "&#8805;"},
      {DocSymbol::LeftArrow, 0, "&#8592;"},
      {DocSymbol::RightArrow, 0, "&#8594;"},
      {DocSymbol::SetIn, 0, "&#8712;"},
      {DocSymbol::SetNotIn, 0, "&#8713;"},
      {DocSymbol::LeftCeil, 0, "&#8968;"},
      {DocSymbol::RightCeil, 0, "&#8969;"},
      {DocSymbol::LeftFloor, 0, "&#8970;"},
      {DocSymbol::RightFloor, 0, "&#8971;"},
      {DocSymbol::Pipe, 0, "|"},
  };
  // Fixes the size of the table when the test is compiled. With the check on the values in the
  // loop, the table must hold the kinds 1 to 100 in order; a new kind calls for a new entry and a
  // new number here.
  static_assert(std::size(symbols) == 100);
  std::vector<Row> rows;
  for (size_t i = 0; i < std::size(symbols); i++)
  {
    // A copy, which the lambda below copies once more. The row runs only after the loop has ended,
    // so it must not refer to a loop variable.
    auto s = symbols[i];
    // Entry 0, BSlash, must have the value 1, and entry 99, Pipe, the value 100. A kind inserted
    // in the middle of the enumeration shows up here from that point on, with the expected text
    // naming the entry. The check does not stop the loop, so the rows are still built.
    EXPECT_EQ((int)s.symbol, (int)i + 1) << s.docbook; // one row per kind, none left out
    rows.push_back({.what = s.docbook,
                    .build = inPara([s](DocPara *p) { add<DocSymbol>(p, s.symbol, s.letter); }),
                    .xml = std::string("\n<para>") + s.docbook + "</para>\n"});
  }
  // Unknown is tested apart from the table, as it has no text of its own. The words on both sides
  // show that the output neither breaks off nor gains a blank: "ab".
  rows.push_back({.what = "an unknown symbol writes nothing and is reported",
                  .build = inPara(
                      [](DocPara *p)
                      {
                        word(p, "a");
                        add<DocSymbol>(p, DocSymbol::Unknown);
                        word(p, "b");
                      }),
                  .xml = "\n<para>ab</para>\n",
                  .message = "Error: unknown symbol found\n"});
  // The table tries each accent with a single letter. This row uses other letters, to show that
  // the result depends on the letter and not on the mark alone.
  rows.push_back({.what = "two letters under one mark keep their letters; one that takes no "
                          "such mark is written bare",
                  .build = inPara(
                      [](DocPara *p)
                      {
                        add<DocSymbol>(p, DocSymbol::Uml, 'o');
                        // x has no form with a ring, so the letter is written without the mark
                        // instead of being dropped.
                        add<DocSymbol>(p, DocSymbol::Ring, 'x');
                      }),
                  .xml = "\n<para>&#246;x</para>\n"});
  // Here the parser has to recognise the symbols first. Two backslashes in the comment make one in
  // the output, the escaped ampersand comes out as &amp;, and &sigmaf; arrives at the final sigma,
  // 962, not at the ordinary one, 963.
  rows.push_back(
      {.what = "symbols written in a comment",
       .comment = "\\\\ \\& \\< \\% \\| &auml; &egrave; &szlig; &Gamma; &sigmaf; "
                  "&sect;",
       .xml = "\n"
              "<para>\\ &amp; &lt; % | &#228; &#232; &#223; &#915; &#962; &#167; </para>\n"});
  checkRows(rows);
}

// Follows program text to the parser. The XML shows only where a listing stands; what was sent,
// and with which settings, is read from the sink's record.
TEST(DocbookDocVisitor, VerbatimBlocksIncludesAndOperatorRuns)
{
  // A record names the parser in brackets, then the scope, example or file if there is one, and
  // then the text of one line. Four lines of ex.cpp thus give four records, while an empty text
  // still gives one without text. The parser is "default" for code blocks and operators, and for
  // includes it follows the extension: script.py gives "py", and noext, having none, "default".
  checkRows({
      {.what = "a code block: the default parser, whatever the page's language",
       .comment = "\\code{.py}\nx = 1\n\\endcode",
       .xml = "\n"
              "<para><programlisting></programlisting> </para>\n",
       .code = "( \"[default numbered] x = 1\" )"},
      {.what = "the scope and the example reach the parser",
       .build = inPara(
           [](DocPara *p)
           {
             // "ns::A" must reach the parser as scope and "ex_8cpp" as example. Three different
             // pairs are used in this row, so a value taken from the wrong node would be noticed.
             add<DocVerbatim>(p, QCString("ns::A"), QCString("int v;"), DocVerbatim::Code, true,
                              QCString("ex_8cpp"));
             // The text is empty and the name ends in .py, so the record consists of the settings
             // alone, with "py" as its parser.
             add<DocInclude>(p, QCString("x.py"), QCString("ns::B"), DocInclude::Include, true,
                             QCString("x_8py"), QCString());
             // An operator takes the scope and the example along as well, but uses the default
             // parser.
             auto *op = add<DocIncOperator>(p, DocIncOperator::Line, QCString("p"),
                                            QCString("ns::C"), true, QCString("w_8cpp"));
             // The first operator of a run opens the listing and the last one closes it. A single
             // operator has to be marked as both, or the programlisting would lack one of its
             // tags.
             op->markFirst();
             op->markLast();
           }),
       .xml = "\n<para><programlisting></programlisting><programlisting></programlisting>"
              "<programlisting></programlisting></para>\n",
       .code = "( \"[default scope=ns::A example=ex_8cpp numbered] int v;\" ) "
               "( \"[py scope=ns::B example=x_8py numbered]\" ) "
               "( \"[default scope=ns::C example=w_8cpp numbered]\" )"},
      {.what = "verbatim text, escaped in a literal layout",
       .comment = "\\verbatim\na<b> & c\n\\endverbatim\n",
       .xml = "\n<para><programlisting>a&lt;b&gt; &amp; c\n</programlisting> </para>\n"},
      {.what = "text for other formats writes nothing; text for this one is written as it stands",
       .comment = "\\htmlonly<b>x</b>\\endhtmlonly \\latexonly\\a<b>\\endlatexonly "
                  "\\rtfonly{\\b <x>}\\endrtfonly \\manonly.B <x>\\endmanonly "
                  "\\xmlonly<x/>\\endxmlonly \\docbookonly<emphasis>d</emphasis> &amp;"
                  "\\enddocbookonly",
       .xml = "\n"
              "<para>     <emphasis>d</emphasis> &amp; </para>\n"},
      {.what = "include: the parser of the file's extension",
       .comment = "\\include ex.cpp",
       .xml = "\n"
              "<para><programlisting></programlisting> </para>\n",
       .code = "( \"[cpp numbered] int a;\" ) ( \"[cpp numbered] //! [S]\" ) "
               "( \"[cpp numbered] int b;\" ) ( \"[cpp numbered] //! [S]\" )"},
      {.what = "include with line numbers: a file record of the included file",
       .comment = "\\includelineno sub/lined.cpp",
       .xml = "\n"
              "<para><programlisting></programlisting> </para>\n",
       .code = "( \"[cpp file=sub/|lined.cpp numbered] int l;\" )"},
      {.what = "a snippet whose marker is there twice",
       .comment = "\\snippet ex.cpp S",
       .xml = "\n"
              "<para><programlisting></programlisting></para>\n",
       .code = "( \"[cpp numbered] int b;\" )"},
      {.what = "a snippet whose marker is there once: an empty text",
       .comment = "\\snippet once.cpp S",
       .xml = "\n"
              "<para><programlisting></programlisting></para>\n",
       .code = "( \"[cpp numbered]\" )"},
      {.what = "a verbatim include is an escaped listing; an HTML include and a file named for "
               "operators write nothing",
       .comment = "\\verbinclude page.html \\htmlinclude page.html \\dontinclude page.html",
       .xml = "\n"
              "<para><programlisting>&lt;b&gt;x&lt;/b&gt; &amp; y\n"
              "</programlisting>   </para>\n"},
      {.what = "inside preformatted text a verbatim include is its text alone",
       .comment = "<pre>\\verbinclude page.html</pre>",
       .xml = "\n"
              "<para><literallayout>&lt;b&gt;x&lt;/b&gt; &amp; y\n"
              "</literallayout> </para>\n"},
      {.what = "an included Python file beside a code block",
       .comment = "\\include script.py\n\\code\ny = 2\n\\endcode",
       .xml = "\n"
              "<para><programlisting></programlisting> <programlisting></programlisting> </para>\n",
       .code = "( \"[py numbered] x = 1\" ) ( \"[default numbered] y = 2\" )"},
      {.what = "an included file without a dot: the default parser",
       .comment = "\\include noext",
       .xml = "\n"
              "<para><programlisting></programlisting> </para>\n",
       .code = "( \"[default numbered] plain\" )"},
      {.what = "line, skip and until: one listing, nothing between the operators",
       .comment = "\\dontinclude walk.cpp\n\\line int a\n\\skip int c\n\\until end",
       .xml = "\n"
              "<para> <programlisting></programlisting> </para>\n",
       .code = "( \"[default numbered] int a;\" ) ( \"[default numbered] int c;\" ) "
               "( \"[default numbered] foo\" ) ( \"[default numbered] end here\" )"},
      {.what = "one operator that is first and last",
       .comment = "\\dontinclude walk.cpp\n\\line tail\n",
       .xml = "\n"
              "<para> <programlisting></programlisting> </para>\n",
       .code = "( \"[default numbered]\" )"},
      {.what = "a run visited while hidden writes nothing and restores the state",
       .build = inPara(
           [](DocPara *p)
           {
             // Adds an operator with the given marks. The parent's type is left open, as the
             // helper is used on the paragraph and on a quote.
             auto op = [](auto *parent, bool first, bool last)
             {
               auto *o = add<DocIncOperator>(parent, DocIncOperator::Line, QCString("p"),
                                             QCString(), false, QCString());
               o->markFirst(first);
               o->markLast(last);
             };
             // Opens the listing and, not being the last, leaves the output hidden until the run
             // goes on. Nothing but operators may show up inside a listing.
             op(p, true, false);
             // Lies between two operators of one run, so neither the quote's own element nor its
             // content is written.
             auto *quote = add<DocHtmlBlockQuote>(p, HtmlAttribList());
             // A complete run inside the hidden part. It records no code, which leaves two records
             // for three operators, and at its end it must go back to the hidden state it found,
             // not to a visible one.
             op(quote, true, true);
             // Would appear in the output if the inner run had switched the output on at its end.
             word(quote, "hidden");
             // Ends the outer run: its code is recorded, the listing is closed, and the output is
             // visible again for the word that follows.
             op(p, false, true);
             word(p, "after");
           }),
       .xml = "\n<para><programlisting></programlisting>after</para>\n",
       .code = "( \"[default numbered]\" ) ( \"[default numbered]\" )"},
      {.what = "an unpaired pop is reported and changes nothing",
       .build = inPara(
           [](DocPara *p)
           {
             // Marked as last with no first before it, so there is no saved state to take back,
             // which gives the ASSERT message. The closing tag is written with no opening one;
             // .wellFormed is false because that XML cannot be parsed.
             add<DocIncOperator>(p, DocIncOperator::Until, QCString("x"), QCString(), false,
                                 QCString())
                 ->markLast();
             // Appears in the output, so the text after the unpaired operator is still shown.
             word(p, "after");
           }),
       .xml = "\n<para></programlisting>after</para>\n",
       .code = "( \"[default numbered]\" )",
       .message = "ASSERT: \"v!=0\"",
       .wellFormed = false},
  });
}

// Checks the figure elements row by row, and after them the files that the same visit must have
// left in the output directory: copied pictures, drawn graphs and charts.
TEST(DocbookDocVisitor, ImagesAndGraphFiles)
{
  // Declared before the two hooks, which refer to it and to out by reference, and alive until the
  // test ends, so the files are still there when after looks at them.
  TempDir fixture;
  const std::string out = fixture / "docbook";
  // The hook points DOCBOOK_OUTPUT here instead of at the directory the model creates, so this one
  // has to be created separately.
  std::filesystem::create_directories(out);
  auto setup = [&]
  {
    // the book lies elsewhere than the work directory; the pictures must still land in it
    Config_getString("DOCBOOK_OUTPUT") = out.c_str();
    // Holds for dot graphs. The chart is expected as msc_chart.png in spite of it.
    Config_getEnum("DOT_IMAGE_FORMAT") = "svg";
    // The content is no real picture, only four letters that can be compared exactly after the
    // copy. The file lies below img/pics, and the comment asks for pics/logo.png, so the end of
    // the path must be enough to find it.
    addFile(Quorvex::imageNameDict, fixture / "img/pics", "logo.png", "LOGO");
    // A name with two dots, to tell cutting at the last dot from cutting at the first.
    addFile(Quorvex::dotFileNameDict, fixture / "graphs", "flow.main.dot",
            "digraph G { a -> b; }\n");
    addFile(Quorvex::mscFileNameDict, fixture / "graphs", "chart.msc", "msc { a,b; a->b; }\n");
  };
  auto after = [&]
  {
    // The copy lands directly in the output directory under its bare name, which is what the
    // fileref in the figure says.
    EXPECT_EQ(readFile(out + "/logo.png"), "LOGO");
    // shot.eps is never added as an image. Its figures are written all the same, with the name as
    // given, but there is nothing to copy.
    EXPECT_FALSE(exists(out + "/shot.eps"));
    // Looks into the file instead of only testing that it exists, so the graph must really have
    // been drawn, and as SVG.
    EXPECT_NE(readFile(out + "/dot_flow.main.svg").find("<svg"), std::string::npos);
    // The name that would result from cutting flow.main.dot at its first dot.
    EXPECT_FALSE(exists(out + "/dot_flow.svg"));
    EXPECT_TRUE(exists(out + "/msc_chart.png"));
  };
  // In the row with three sizes the width wins: width=1cm with height=2cm gives only a width
  // attribute, while a height alone is written as depth. The fileref drops the directory of the
  // image's name, so d/a&b".png is escaped from "a" on. Captions differ by source: an image's goes
  // into the title, a graph file's into a caption element below an empty title.
  checkRows(
      {
          {.what = "a LaTeX image: its caption is the title, copied from the image path",
           .comment = "\\image latex pics/logo.png \"A <cap>\"",
           .xml = "\n"
                  "<para>\n"
                  "    <figure>\n"
                  "        <title>A &lt;cap&gt;</title>\n"
                  "    <mediaobject>\n"
                  "        <imageobject>\n"
                  "            <imagedata align=\"center\" fileref=\"logo.png\"></imagedata>\n"
                  "        </imageobject>\n"
                  "    </mediaobject>\n"
                  "    </figure>\n"
                  "</para>\n"},
          {.what = "an HTML-only image writes nothing, caption included",
           .comment = "a \\image html pics/logo.png \"cap\"\n",
           .xml = "\n"
                  "<para>a </para>\n"},
          {.what = "a width of 50%, a height alone, and both; an image not found is not copied",
           .comment = "\\image latex shot.eps \"w\" width=50%\n\n"
                      "\\image latex shot.eps \"h\" height=2cm\n\n"
                      "\\image latex shot.eps \"b\" width=1cm height=2cm\n",
           .xml = "\n"
                  "<para>\n"
                  "    <figure>\n"
                  "        <title>w</title>\n"
                  "    <mediaobject>\n"
                  "        <imageobject>\n"
                  "            <imagedata width=\"50%\" align=\"center\" "
                  "fileref=\"shot.eps\"></imagedata>\n"
                  "        </imageobject>\n"
                  "    </mediaobject>\n"
                  "    </figure>\n"
                  " \n"
                  "    <figure>\n"
                  "        <title>h</title>\n"
                  "    <mediaobject>\n"
                  "        <imageobject>\n"
                  "            <imagedata depth=\"2cm\" align=\"center\" "
                  "fileref=\"shot.eps\"></imagedata>\n"
                  "        </imageobject>\n"
                  "    </mediaobject>\n"
                  "    </figure>\n"
                  " \n"
                  "    <figure>\n"
                  "        <title>b</title>\n"
                  "    <mediaobject>\n"
                  "        <imageobject>\n"
                  "            <imagedata width=\"1cm\" align=\"center\" "
                  "fileref=\"shot.eps\"></imagedata>\n"
                  "        </imageobject>\n"
                  "    </mediaobject>\n"
                  "    </figure>\n"
                  "</para>\n"},
          {.what = "markup in an image's name is escaped",
           .build = inPara(
               [](DocPara *p)
               { add<DocImage>(p, HtmlAttribList(), QCString("d/a&b\".png"), DocImage::Latex); }),
           .xml = "\n"
                  "<para>\n"
                  "    <figure>\n"
                  "        <title></title>\n"
                  "    <mediaobject>\n"
                  "        <imageobject>\n"
                  "            <imagedata align=\"center\" "
                  "fileref=\"a&amp;b&quot;.png\"></imagedata>\n"
                  "        </imageobject>\n"
                  "    </mediaobject>\n"
                  "    </figure>\n"
                  "</para>\n"},
          {.what = "markup in an image's width is escaped",
           .comment = "\\image latex shot.eps \"\" width=5&cm\n",
           .xml = "\n"
                  "<para>\n"
                  "    <figure>\n"
                  "        <title></title>\n"
                  "    <mediaobject>\n"
                  "        <imageobject>\n"
                  "            <imagedata width=\"5&amp;cm\" align=\"center\" "
                  "fileref=\"shot.eps\"></imagedata>\n"
                  "        </imageobject>\n"
                  "    </mediaobject>\n"
                  "    </figure>\n"
                  "</para>\n"},
          {.what = "a graph file with a caption: drawn in the configured format, named after "
                   "its last extension only",
           .comment = "\\dotfile flow.main.dot \"Flow <1>\"",
           .xml = "\n"
                  "<para><para>\n"
                  "    <figure>\n"
                  "        <title></title>\n"
                  "        <mediaobject>\n"
                  "            <imageobject>\n"
                  "                <imagedata align=\"center\" "
                  "fileref=\"dot_flow.main.svg\"></imagedata>\n"
                  "            </imageobject>\n"
                  "        <caption>\n"
                  "Flow &lt;1&gt;\n"
                  "        </caption>\n"
                  "        </mediaobject>\n"
                  "    </figure>\n"
                  "</para>\n"
                  "</para>\n"},
          {.what = "a graph file's width is escaped; a chart file without a caption",
           .comment = "\\dotfile flow.main.dot \"F\" width=5&cm\n\\mscfile chart.msc\n",
           .xml = "\n"
                  "<para><para>\n"
                  "    <figure>\n"
                  "        <title></title>\n"
                  "        <mediaobject>\n"
                  "            <imageobject>\n"
                  "                <imagedata width=\"5&amp;cm\" align=\"center\" "
                  "fileref=\"dot_flow.main.svg\"></imagedata>\n"
                  "            </imageobject>\n"
                  "        <caption>\n"
                  "F\n"
                  "        </caption>\n"
                  "        </mediaobject>\n"
                  "    </figure>\n"
                  "</para>\n"
                  "<para>\n"
                  "    <figure>\n"
                  "        <title></title>\n"
                  "        <mediaobject>\n"
                  "            <imageobject>\n"
                  "                <imagedata align=\"center\" "
                  "fileref=\"msc_chart.png\"></imagedata>\n"
                  "            </imageobject>\n"
                  "\n"
                  "        </mediaobject>\n"
                  "    </figure>\n"
                  "</para>\n"
                  " </para>\n"},
      },
      setup, after);
}

namespace
{
/** The figure of the inline graph or chart \a name ("inline_dotgraph_1.svg"). */
std::string inlineFigure(const std::string &name)
{
  // Differs from the figure of a graph file: there is no caption and no empty line in its place,
  // and the closing mediaobject is indented by seven blanks instead of eight. The name is inserted
  // unescaped, so it must not hold markup characters.
  return "<para>\n"
         "    <figure>\n"
         "        <title></title>\n"
         "        <mediaobject>\n"
         "            <imageobject>\n"
         "                <imagedata align=\"center\" fileref=\"" +
         name +
         "\"></imagedata>\n"
         "            </imageobject>\n"
         "       </mediaobject>\n"
         "    </figure>\n"
         "</para>\n";
}

// For texts whose XML alone matters; the record of the sink is dropped.
std::string docbookOfComment(const std::string &comment)
{
  return docbookOf({.what = "", .comment = comment}).xml;
}
} // namespace

// Inline graphs have no file name to be called after, so they are numbered, and the numbers must
// go on from one comment to the next or a later graph would overwrite an earlier one. The test
// also ties the numbers to the files written, and shows what a hidden graph and a failed write do
// to them.
TEST(DocbookDocVisitor, InlineGraphsAreNumberedOverTheRun)
{
  // Lives outside the body, so the error file can still be read for the message at the end.
  TempDir dir;
  const std::string out = dir / "docbook";
  const std::string errFile = dir.file("stderr");
  // The whole test as one function, which inChild runs and which reports through its return value.
  // It sets up the configuration and the model itself, as no runner does so here.
  auto body = [&]
  {
    // Sends the messages to a file, so that the report of the failed write can be looked up later.
    // It comes first, so messages from the setup are caught as well.
    if (!freopen(errFile.c_str(), "w", stderr)) return false;
    Config::instance()->init();
    setUpModel(dir.path());
    std::filesystem::create_directories(out);
    // Set after init and setUpModel, so that neither of them can replace the two values.
    Config_getString("DOCBOOK_OUTPUT") = out.c_str();
    Config_getEnum("DOT_IMAGE_FORMAT") = "svg";
    // Collects the visible results, to be linted together at the end.
    std::vector<std::string> outputs;

    // two graphs with a chart between them, then one graph in another comment
    std::string first =
        docbookOfComment("\\dot\ndigraph { a -> b; }\n\\enddot\n\\msc\na,b; a->b;\n\\endmsc\n"
                         "\\dot\ndigraph { c -> d; }\n\\enddot\n");
    // A separate call with a new tree and a new visitor, so a counter that belonged to either
    // would start over here.
    std::string second = docbookOfComment("\\dot\ndigraph { e -> f; }\n\\enddot\n");
    std::smatch m;
    // The first number is read from the output and not assumed, so the test does not depend on
    // where the count begins. The other graph numbers are given relative to it.
    EXPECT_TRUE(std::regex_search(first, m, std::regex("inline_dotgraph_(\\d+)")));
    // Without a match there is no number to convert, and std::stoi would throw on the empty text.
    // The failed expectation is already recorded, so 0 serves to get through the rest.
    const int n = m.empty() ? 0 : std::stoi(m[1]);
    // Charts have a count of their own. m is used again here, which is fine because n has been
    // taken out of it.
    EXPECT_TRUE(std::regex_search(first, m, std::regex("inline_mscgraph_(\\d+)")));
    const int c = m.empty() ? 0 : std::stoi(m[1]);
    auto dot = [&](int k) { return "inline_dotgraph_" + std::to_string(k); };
    auto msc = [&](int k) { return "inline_mscgraph_" + std::to_string(k); };
    // If the first graph is number 5, the second must be 6 although a chart stands between them: a
    // chart uses up no graph number.
    EXPECT_EQ(first, "\n<para>" + inlineFigure(dot(n) + ".svg") + " " +
                         inlineFigure(msc(c) + ".png") + " " + inlineFigure(dot(n + 1) + ".svg") +
                         " </para>\n");
    // Two graphs came before, so this one is n + 2 even though it belongs to another comment.
    EXPECT_EQ(second, "\n<para>" + inlineFigure(dot(n + 2) + ".svg") + " </para>\n");
    // The source is written exactly as it stands between the commands, with the line end that
    // follows \dot.
    EXPECT_EQ(readFile(out + "/" + dot(n) + ".dot"), "\ndigraph { a -> b; }\n");
    // Opens the last graph so far, from the second comment, to show that its number leads to a
    // drawing of its own.
    EXPECT_NE(readFile(out + "/" + dot(n + 2) + ".svg").find("<svg"), std::string::npos);
    // Unlike a dot graph, a chart is written in the comment without its frame, so "msc {" and "}"
    // are put around the text when it is saved.
    EXPECT_EQ(readFile(out + "/" + msc(c) + ".msc"), "msc {\na,b; a->b;\n}");
    // A chart is drawn as PNG even though the dot format is set to SVG.
    EXPECT_TRUE(exists(out + "/" + msc(c) + ".png"));
    outputs.push_back(first);
    outputs.push_back(second);

    // a graph in an HTML-only image is hidden: no output, no file, no number taken
    Output hidden = docbookOf({.what = "",
                               .build = inPara(
                                   [](DocPara *p)
                                   {
                                     // As in the rows above, an HTML-only image hides whatever is
                                     // placed in it.
                                     auto *img = add<DocImage>(p, HtmlAttribList(),
                                                               QCString("x.png"), DocImage::Html);
                                     add<DocVerbatim>(img, QCString(), QCString("x -> y\n"),
                                                      DocVerbatim::Dot, false, QCString());
                                   })});
    EXPECT_EQ(hidden.xml, "\n<para></para>\n");
    // n + 3 is the number the hidden graph would have had.
    EXPECT_FALSE(exists(out + "/" + dot(n + 3) + ".dot"));
    std::string next = docbookOfComment("\\dot\ndigraph { g -> h; }\n\\enddot\n");
    // The next visible graph gets n + 3, so the hidden one did not move the count. A missing file
    // alone would not have shown that.
    EXPECT_EQ(next, "\n<para>" + inlineFigure(dot(n + 3) + ".svg") + " </para>\n");
    outputs.push_back(next);

    // a source file that cannot be written is reported; the figure is written all the same
    std::filesystem::create_directories(out + "/" + dot(n + 4) + ".dot");
    // A directory now has the name that this graph's source file needs. Opening it for writing
    // fails for any user, whereas a withdrawn permission would not stop root.
    std::string blocked = docbookOfComment("\\dot\ndigraph { i -> j; }\n\\enddot\n");
    // The failed write still uses up its number, and the figure refers to a picture by that number
    // as usual.
    EXPECT_EQ(blocked, "\n<para>" + inlineFigure(dot(n + 4) + ".svg") + " </para>\n");
    // The file is about to be read through another handle, so everything written to stderr must be
    // in it by then.
    fflush(stderr);
    // Searches for the message instead of comparing the whole file, as other messages may stand
    // beside it. If it is missing, the full content is printed.
    EXPECT_NE(readFile(errFile).find("Could not open file " + out + "/" + dot(n + 4) +
                                     ".dot for writing\n"),
              std::string::npos)
        << readFile(errFile);
    outputs.push_back(blocked);

    // An empty string means no complaints. The runner does not see these outputs, so they are
    // linted here, under the same root as the rows.
    EXPECT_EQ(lintComplaints(outputs, g_docbookRoot), "");
    // A failed expectation does not end the body. Its outcome is passed on by this value, so
    // without it a failure inside could go unnoticed by the caller.
    return !::testing::Test::HasFailure();
  };
  // The error file is read only if the check fails. It then shows what the body reported, which
  // would otherwise be lost because stderr was redirected.
  EXPECT_TRUE(inChild(body)) << "stderr:\n" << readFile(errFile);
}
