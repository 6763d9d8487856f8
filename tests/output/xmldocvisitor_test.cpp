/*
 * Checks the XML that the documentation visitor writes for small documents, row by row against
 * exact expected strings. A row either builds its node tree by hand or gives a comment to be
 * parsed; xmlOf turns the row into a tree, walks it with the visitor and returns the markup
 * together with a record of what was sent to the code parser. The local checkRows hands xmlOf to
 * the shared runner from docrows.h along with a step that prepares the output directory. The tests
 * cover text and structure, then the symbol kinds, then listings and includes, and last the
 * copying of images. Rows can also expect a message, and the visitor reads global configuration,
 * so the setup has to happen before a row is run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "code/codesink.h"
#include "docrows.h"
#include "export/xmldocvisitor.h"
#include "ftextstream.h"

// Golden rows of the XML export's documentation visitor (docrows.h).

namespace
{
using namespace docrows;

// Produces both results of one row: the markup collected in `out` and the listing text collected
// by the sink. Code passed to the parser does not appear in the markup, which is why listing rows
// expect an empty programlisting element and put the code itself in .code.
Output xmlOf(const Row &r)
{
  Tree tree = treeOf(r);
  QGString out;
  // The sink is declared outside the inner block because its text is read after the visitor is
  // gone.
  CodeSink sink;
  {
    // The stream writes into `out` and the visitor writes into the stream. The block destroys the
    // visitor first and then the stream, so nothing can still be writing to `out` when its length
    // and data are read below.
    FTextStream t(&out);
    XmlDocVisitor v(t, sink);
    tree->accept(&v);
  }
  // The length is tested first so that data() is not used for an empty buffer; a row that writes
  // nothing then yields an empty string whatever data() returns in that case. Passing the length
  // also keeps the result independent of a terminating zero.
  return {out.length() ? std::string(out.data(), out.length()) : std::string(), sink.text()};
}

// Gives the tests a short call: they pass rows and, where needed, a setup and a final check, and
// this adds the XML-specific runner. Both functions are empty by default, so a test that needs no
// files of its own leaves them out.
void checkRows(const std::vector<Row> &rows, const std::function<void()> &setup = {},
               const std::function<void()> &after = {})
{
  Runner xml{.run = xmlOf,
             .model = [](const std::string &dir)
             {
               // Images are copied to the directory named by this option, so it is pointed into
               // the directory handed in by the runner. The directory itself must exist before a
               // visitor tries to write there, hence the creation right after.
               Config_getString("XML_OUTPUT") = (dir + "/xml").c_str();
               std::filesystem::create_directories(dir + "/xml");
             }};
  // The qualified name selects the shared four-argument function rather than this wrapper, which
  // has the same name.
  docrows::checkRows(xml, rows, setup, after);
}
} // namespace

// Covers words, links, images, parameter sections, tables, lists, sections and nested paragraphs.
// White space and line breaks in the expected strings are significant. Many parsed rows end in a
// blank before the closing para tag, as in "nothing_here </para>", while a hand-built tree has a
// blank only where a node for it was added.
TEST(XmlDocVisitor, TextLinksAndStructure)
{
  // Targets such as usage, child, s1 and knuth84 are not defined in the rows but come from the
  // shared model. The row for "\section s1 One" shows it: the title written is "One <&>", escaped,
  // and not the "One" of the comment. Changing the model therefore changes the expected strings
  // here.
  checkRows({
      {.what = "markup characters in words",
       .build =
           []
       {
         // The pointer r owns the root, while para() and add() hand back plain pointers for
         // building further down. Those must not be deleted by the row; moving r into the returned
         // Tree passes the whole document on.
         auto r = root();
         // One word holds all five characters with a predefined XML entity. The apostrophe becomes
         // &apos; here, whereas the apostrophe symbol in the symbol test is written as a bare
         // character.
         word(para(r.get()), "a<b&c\"d'e>");
         return Tree(std::move(r));
       },
       .xml = "<para>a&lt;b&amp;c&quot;d&apos;e&gt;</para>"},
      {.what = "markup characters in a formula",
       .build =
           []
       {
         auto r = root();
         // The formula is referred to by its stored number, and the expected string asks
         // storedFormula() for that number again. Repeated calls must therefore return the same
         // value, or the id in the markup would not match.
         add<DocFormula>(para(r.get()), storedFormula());
         return Tree(std::move(r));
       },
       .xml = "<para><formula id=\"" + std::to_string(storedFormula()) +
              "\">$a&lt;b &amp; &quot;c&quot;$</formula></para>"},
      {.what = "markup characters in an index entry",
       .comment = "\\addindex a<b & \"c\"\n",
       .xml = "<para><indexentry><primaryie>a&lt;b &amp; &quot;c&quot;</primaryie>"
              "<secondaryie></secondaryie></indexentry> </para>"},
      {.what = "a reference to a section without link text: its escaped title",
       .comment = "\\ref usage",
       .xml = "<para><ref refid=\"mainpage_1usage\" kindref=\"member\">Use &lt;it&gt; &amp; "
              "&quot;go&quot;</ref> </para>"},
      {.what = "a reference with link text",
       .comment = "\\ref usage \"the use\"",
       .xml = "<para><ref refid=\"mainpage_1usage\" kindref=\"member\">the use</ref> </para>"},
      {.what = "a reference to a sub-page: the page alone",
       .comment = "\\ref child",
       .xml = "<para><ref refid=\"child\" kindref=\"compound\">Child</ref> </para>"},
      {.what = "a reference to something unknown: its text without a link",
       .comment = "\\ref nothing_here",
       .xml = "<para>nothing_here </para>"},
      {.what = "a link to something unknown: its text without a link",
       .comment = "\\link nothing_here the text\\endlink",
       .xml = "<para>the text </para>"},
      {.what = "an external link carries its tag file, a local one does not",
       .build =
           []
       {
         auto r = root();
         auto *p = para(r.get());
         // File and anchor are joined with "_1": "classA" and "a1b2" give refid "classA_1a1b2".
         // Having an anchor makes the kind "member", and the non-empty tag file adds the external
         // attribute.
         add<DocLinkedWord>(p, QCString("ext"), QCString("other.tag"), QCString("classA"),
                            QCString("a1b2"), QCString());
         // Without an anchor the refid is the file alone, "classB", and the kind is "compound".
         // The empty tag file leaves the external attribute out, and the tooltip "tip" is not
         // written at all.
         add<DocLinkedWord>(p, QCString("loc"), QCString(), QCString("classB"), QCString(),
                            QCString("tip"));
         return Tree(std::move(r));
       },
       .xml = "<para><ref refid=\"classA_1a1b2\" kindref=\"member\" external=\"other.tag\">ext"
              "</ref><ref refid=\"classB\" kindref=\"compound\">loc</ref></para>"},
      {.what = "markup in ids, anchors and tag names is escaped",
       .build =
           []
       {
         auto r = root();
         auto *p = para(r.get());
         // Each attribute gets a different case. A bare ampersand in the tag name becomes "&amp;",
         // but the anchor "x&amp;y" already holds an entity and is kept as it is, not escaped a
         // second time to "&amp;amp;".
         add<DocLinkedWord>(p, QCString("w"), QCString("a&b\".tag"), QCString("f<1>"),
                            QCString("x&amp;y"), QCString());
         return Tree(std::move(r));
       },
       .xml = "<para><ref refid=\"f&lt;1&gt;_1x&amp;y\" kindref=\"member\" "
              "external=\"a&amp;b&quot;.tag\">w</ref></para>"},
      {.what = "an e-mail address and a web address",
       .comment = "mail me@x.org or see http://x.org/a?b=1&c=2",
       .xml = "<para>mail <ulink url=\"mailto:me@x.org\">me@x.org</ulink> or see "
              "<ulink url=\"http://x.org/a?b=1&amp;c=2\">http://x.org/a?b=1&amp;c=2</ulink>"
              " </para>"},
      {.what = "a link whose address holds an ampersand, a quotation mark and a reference",
       .build =
           []
       {
         auto r = root();
         // The address mixes both kinds of ampersand: the one before "b=" is escaped, the one that
         // already starts "&amp;c" passes unchanged. The word is added to the link node and not to
         // the paragraph, so it ends up between the ulink tags.
         auto *h = add<DocHRef>(para(r.get()), HtmlAttribList(),
                                QCString("http://x.org/?a=1&b=\"2\"&amp;c"), QCString());
         word(h, "x");
         return Tree(std::move(r));
       },
       .xml = "<para><ulink url=\"http://x.org/?a=1&amp;b=&quot;2&quot;&amp;c\">x</ulink>"
              "</para>"},
      {.what = "white space is kept in preformatted text and folded outside it",
       .comment = "<pre>a   b\n  c</pre> x   y",
       .xml = "<para><preformatted>a   b\n  c</preformatted> x y </para>"},
      {.what = "images: only the base name, cut at a slash or else a backslash",
       .build =
           []
       {
         auto r = root();
         auto *p = para(r.get());
         // This path has both separators. Cutting at the last slash leaves "pic.png"; cutting at
         // the backslash would leave "x/pic.png".
         add<DocImage>(p, HtmlAttribList(), QCString("dir/sub\\x/pic.png"), DocImage::Html);
         // With no slash in the path, the last backslash decides and "win.png" remains.
         add<DocImage>(p, HtmlAttribList(), QCString("c:\\img\\win.png"), DocImage::Latex);
         // With neither separator the name is used whole.
         add<DocImage>(p, HtmlAttribList(), QCString("plain.png"), DocImage::Rtf);
         return Tree(std::move(r));
       },
       .xml = "<para><image type=\"html\" name=\"pic.png\"></image>\n"
              "<image type=\"latex\" name=\"win.png\"></image>\n"
              "<image type=\"rtf\" name=\"plain.png\"></image>\n</para>"},
      {.what = "an image with width and height writes the width only; its caption inside",
       .comment = "\\image html pics/shot.png \"A <cap>\" width=10% height=20",
       .xml = "<para><image type=\"html\" name=\"shot.png\" width=\"10%\">A &lt;cap&gt;"
              "</image>\n</para>"},
      {.what = "an image with a height only",
       .comment = "\\image latex shot.eps \"\" height=2cm",
       .xml = "<para><image type=\"latex\" name=\"shot.eps\" height=\"2cm\"></image>\n</para>"},
      {.what = "parameters: two names with one type, in-out, and no direction",
       .build =
           []
       {
         auto r = root();
         auto *sect = add<DocParamSect>(para(r.get()), DocParamSect::Param);
         auto *both = add<DocParamList>(sect, DocParamSect::Param, DocParamSect::InOut);
         // The type is stored once for the list but written before each name, so the expected
         // markup has "int" twice, for a and for b.
         both->paramTypes().append(new DocWord(both, QCString("int")));
         both->parameters().append(new DocWord(both, QCString("a")));
         // A parameter name may be a link. It is written as a ref inside the parametername
         // element, with its refid built from file and anchor as for links in running text: "f"
         // and "b1" give "f_1b1".
         both->parameters().append(new DocLinkedWord(both, QCString("b"), QCString(), QCString("f"),
                                                     QCString("b1"), QCString()));
         word(both->paragraphs().append(new DocPara(both)), "the pair");
         // An unspecified direction leaves the direction attribute out altogether, in contrast to
         // "inout" on the list above.
         auto *plain = add<DocParamList>(sect, DocParamSect::Param, DocParamSect::Unspecified);
         plain->parameters().append(new DocWord(plain, QCString("c")));
         // A white space node among the names also gets a parametername element of its own, and
         // that element is empty.
         plain->parameters().append(new DocWhiteSpace(plain, QCString(" ")));
         word(plain->paragraphs().append(new DocPara(plain)), "plain");
         return Tree(std::move(r));
       },
       .xml = "<para><parameterlist kind=\"param\"><parameteritem>\n<parameternamelist>\n"
              "<parametertype>int</parametertype>\n"
              "<parametername direction=\"inout\">a</parametername>\n"
              "<parametertype>int</parametertype>\n"
              "<parametername direction=\"inout\"><ref refid=\"f_1b1\" kindref=\"member\">b"
              "</ref></parametername>\n"
              "</parameternamelist>\n<parameterdescription>\n<para>the pair</para>"
              "</parameterdescription>\n</parameteritem>\n"
              "<parameteritem>\n<parameternamelist>\n<parametername>c</parametername>\n"
              "<parametername></parametername>\n</parameternamelist>\n"
              "<parameterdescription>\n<para>plain</para></parameterdescription>\n"
              "</parameteritem>\n</parameterlist>\n</para>"},
      {.what = "parameter sections of a comment: directions, return values, exceptions",
       .comment = "\\param[in] x in\n\\param[out] y out\n\\retval 0 ok\n\\exception E bad\n"
                  "\\tparam T type",
       .xml = "<para><parameterlist kind=\"param\"><parameteritem>\n<parameternamelist>\n"
              "<parametername direction=\"in\">x</parametername>\n</parameternamelist>\n"
              "<parameterdescription>\n<para>in </para></parameterdescription>\n"
              "</parameteritem>\n<parameteritem>\n<parameternamelist>\n"
              "<parametername direction=\"out\">y</parametername>\n</parameternamelist>\n"
              "<parameterdescription>\n<para>out </para></parameterdescription>\n"
              "</parameteritem>\n</parameterlist>\n<parameterlist kind=\"retval\">"
              "<parameteritem>\n<parameternamelist>\n<parametername>0</parametername>\n"
              "</parameternamelist>\n<parameterdescription>\n<para>ok </para>"
              "</parameterdescription>\n</parameteritem>\n</parameterlist>\n"
              "<parameterlist kind=\"exception\"><parameteritem>\n<parameternamelist>\n"
              "<parametername>E</parametername>\n</parameternamelist>\n"
              "<parameterdescription>\n<para>bad </para></parameterdescription>\n"
              "</parameteritem>\n</parameterlist>\n<parameterlist kind=\"templateparam\">"
              "<parameteritem>\n<parameternamelist>\n<parametername>T</parametername>\n"
              "</parameternamelist>\n<parameterdescription>\n<para>type </para>"
              "</parameterdescription>\n</parameteritem>\n</parameterlist>\n</para>"},
      {.what = "an unknown kind of parameter section: a consistency message and no kind",
       .build =
           []
       {
         auto r = root();
         // The kind attribute is empty for a section of unknown kind, but the element is still
         // opened and closed, so the markup stays balanced. The problem shows up only in the
         // message.
         add<DocParamSect>(para(r.get()), DocParamSect::Unknown);
         return Tree(std::move(r));
       },
       .xml = "<para><parameterlist kind=\"\"></parameterlist>\n</para>",
       .message = "ASSERT: \"0\""},
      {.what = "a table: the caption after the last row",
       .comment = "<table><caption>Cap</caption><tr><th>h</th></tr><tr><td>a</td></tr></table>",
       .xml =
           "<para><table rows=\"2\" cols=\"1\"><row>\n<entry thead=\"yes\"><para>h</para></entry>"
           "</row>\n<row>\n<entry thead=\"no\"><para>a</para></entry></row>\n"
           "<caption>Cap</caption>\n</table>\n</para>"},
      {.what = "sections nest by level",
       .comment = "\\section s1 One\nText.\n\\subsection s2 Two\nMore.\n",
       .xml = "<sect1 id=\"page_1s1\">\n<title>One &lt;&amp;&gt;</title>\n<para>Text. </para>"
              "<sect2 id=\"page_1s2\">\n<title>Two</title>\n<para>More. </para></sect2>\n"
              "</sect1>\n"},
      {.what = "simple sections, a user section with its title, and a separator",
       .comment = "\\note n\n\\par User title\n p\n\\author a\n\\author b\n",
       .xml = "<para><simplesect kind=\"note\"><para>n </para></simplesect>\n"
              "<simplesect kind=\"par\"><title>User title</title><para>p </para></simplesect>\n"
              "<simplesect kind=\"author\"><para>a </para><simplesectsep/><para>b </para>"
              "</simplesect>\n</para>"},
      {.what = "lists: automatic, numbered, HTML, description",
       .comment = "- a\n- b\n\n-# c\n\n<ol><li>d</li></ol><ul><li>e</li></ul>"
                  "<dl><dt>t</dt><dd>f</dd></dl>",
       .xml = "<para><itemizedlist>\n<listitem><para>a</para></listitem><listitem><para>b</para>"
              "</listitem></itemizedlist>\n<orderedlist>\n<listitem><para>c</para></listitem>"
              "</orderedlist>\n</para><para><orderedlist>\n<listitem>\n<para>d</para>"
              "</listitem>\n</orderedlist>\n<itemizedlist>\n<listitem>\n<para>e</para>"
              "</listitem>\n</itemizedlist>\n<variablelist>\n<varlistentry><term>t</term>"
              "</varlistentry>\n<listitem><para>f</para></listitem>\n</variablelist>\n</para>"},
      {.what = "inline styles, breaks, rulers, headings, quotes and an anchor",
       .comment = "<b>b</b> <em>i</em> <code>c</code> <sub>s</sub> <sup>p</sup> <small>m</small>"
                  " <center>z</center> <span>n</span> a\\n b\n<hr>\n<h2>H</h2>"
                  "<blockquote>q</blockquote> \\anchor usage",
       .xml = "<para><bold>b</bold> <emphasis>i</emphasis> <computeroutput>c</computeroutput> "
              "<subscript>s</subscript> <superscript>p</superscript> <small>m</small> "
              "<center>z</center> n a<linebreak/>\n b <hruler/>\n <heading level=\"2\">H"
              "</heading>\n</para><para><blockquote><para>q</para></blockquote>"
              "<anchor id=\"mainpage_1usage\"/></para>"},
      // the schema allows no line break in a heading; the one after it stays
      {.what = "a line break in a heading is a blank",
       .comment = "<h2>A<br>B</h2>c<br>d",
       .xml = "<para><heading level=\"2\">A B</heading>\n</para><para>c<linebreak/>\nd </para>"},
      {.what = "anchors of a text take the page they are written on; a link to one is a ref",
       .build =
           []
       {
         // The text is parsed as if written on the page "classA", and both forms of anchor, name
         // and id, take that page as prefix: x becomes "classA_1x" and y becomes "classA_1y".
         Tree t = parsedOnPage("classA", "<a name=\"x\"></a>a <a id=\"y\">b</a>");
         // The cast relies on the parsed tree having a DocRoot at its top. The call appends a
         // second paragraph to that tree, which is why the expected string has two para elements.
         DocPara *p = para(static_cast<DocRoot *>(t.get()));
         // The file "classA" is given with the anchor, so the link becomes a ref to "classA_1x",
         // the same id that the parsed anchor got.
         hrefTo(p, "x", "here", "classA");
         // No file is given for this anchor, so the link stays a ulink with the address "#z".
         hrefTo(p, "z", "away");
         return t;
       },
       .xml = "<para><anchor id=\"classA_1x\"/>a <anchor id=\"classA_1y\"/>b </para><para><ref "
              "refid=\"classA_1x\" kindref=\"member\">here</ref><ulink url=\"#z\">away</ulink>"
              "</para>"},
      {.what = "a citation found and one not found",
       .comment = "\\cite knuth84 \\cite no_body",
       .xml = "<para><ref refid=\"citelist_1CITEREF_knuth84\" kindref=\"member\">knuth84</ref> "
              "no_body </para>"},
      {.what = "a to-do item and a list of section references",
       .comment = "\\xrefitem todo 1.\n\n\\secreflist\n\\refitem s1 One\n\\endsecreflist",
       .xml = "<para><xrefsect id=\"todo_1_todo000001\"><xreftitle>To &amp; do</xreftitle>"
              "<xrefdescription><para>Fix it</para></xrefdescription></xrefsect></para><para>"
              "<toclist>\n<tocitem id=\"page_1s1\">One</tocitem>\n</toclist>\n </para>"},
      {.what = "internal text",
       .comment = "a\n\\internal\nsecret\n\\endinternal\n",
       .xml = "<para>a </para><internal><para>secret \\endinternal </para></internal>\n"},
      // inherited documentation nests the base's paragraphs in the paragraph that asked
      {.what = "inherited paragraphs first, then the own text",
       .build =
           []
       {
         auto r = root();
         auto *p = para(r.get());
         // Para elements are not nested in the output. The outer paragraph begins with an inner
         // one, so it writes no start tag of its own yet; doing so would give two para tags in a
         // row.
         word(para(p), "inherited");
         // This blank is followed by another inner paragraph and so lands between the two para
         // elements.
         doctree::blank(p);
         word(para(p), "second");
         // This blank is followed by text of the outer paragraph. A new para is opened for that
         // text and the blank goes inside it, giving "<para> own</para>".
         doctree::blank(p);
         word(p, "own");
         return Tree(std::move(r));
       },
       .xml = "<para>inherited</para> <para>second</para><para> own</para>"},
      {.what = "own text, then inherited text two levels deep, then white space only",
       .build =
           []
       {
         auto r = root();
         auto *p = para(r.get());
         // Text comes first this time, so the outer paragraph does open a para, which is closed
         // again before the inner paragraph starts.
         word(p, "own");
         auto *mid = para(p);
         // The middle paragraph starts with a nested one. Going two levels down still yields flat
         // output: "deep" gets its own para, and "mid" opens the next after it.
         word(para(mid), "deep");
         word(mid, "mid");
         // Nothing but white space follows, so no empty para is opened for it. The line break is
         // written as a single blank after the last closing tag.
         doctree::blank(p, "\n");
         return Tree(std::move(r));
       },
       .xml = "<para>own</para><para>deep</para><para>mid</para> "},
  });
}

// Turns a table of symbols into one row per kind, each a paragraph holding just that symbol, then
// adds a row for the unknown kind and one for symbols written in a comment. The table must stay in
// the order of the enumeration, because the loop compares each position with the value of the
// kind.
TEST(XmlDocVisitor, EverySymbolKind)
{
  // every kind by its value, in the order of the enumeration; accents on a few letters
  const struct
  {
    DocSymbol::SymType symbol;
    // The base letter for the accent kinds, and 0 for kinds that take none.
    char letter;
    // The exact output, which also serves as the name of the row. Some kinds give plain or escaped
    // text, the others an empty element whose name may differ from the enumerator: Approx gives
    // "asymp" and Grkvarsigma gives "sigmaf".
    const char *xml;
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
      {DocSymbol::Copy, 0, "<copy/>"},
      {DocSymbol::Tm, 0, "<trademark/>"},
      {DocSymbol::Reg, 0, "<registered/>"},
      {DocSymbol::Apos, 0, "'"},
      {DocSymbol::Quot, 0, "\""},
      {DocSymbol::Uml, 'a', "<umlaut char=\"a\"/>"},
      {DocSymbol::Acute, 'y', "<acute char=\"y\"/>"},
      {DocSymbol::Grave, 'E', "<grave char=\"E\"/>"},
      {DocSymbol::Circ, 'o', "<circ char=\"o\"/>"},
      {DocSymbol::Tilde, 'n', "<tilde char=\"n\"/>"},
      {DocSymbol::Szlig, 0, "<szlig/>"},
      {DocSymbol::Cedil, 'c', "<cedil char=\"c\"/>"},
      {DocSymbol::Ring, 'A', "<ring char=\"A\"/>"},
      {DocSymbol::Nbsp, 0, "<nonbreakablespace/>"},
      {DocSymbol::Slash, 'O', "<slash char=\"O\"/>"},
      {DocSymbol::Lsquo, 0, "<lsquo/>"},
      {DocSymbol::Rsquo, 0, "<rsquo/>"},
      {DocSymbol::Ldquo, 0, "<ldquo/>"},
      {DocSymbol::Rdquo, 0, "<rdquo/>"},
      {DocSymbol::Ndash, 0, "<ndash/>"},
      {DocSymbol::Mdash, 0, "<mdash/>"},
      {DocSymbol::Aelig, 0, "<aelig/>"},
      {DocSymbol::AElig, 0, "<AElig/>"},
      {DocSymbol::GrkGamma, 0, "<Gamma/>"},
      {DocSymbol::GrkDelta, 0, "<Delta/>"},
      {DocSymbol::GrkTheta, 0, "<Theta/>"},
      {DocSymbol::GrkLambda, 0, "<Lambda/>"},
      {DocSymbol::GrkXi, 0, "<Xi/>"},
      {DocSymbol::GrkPi, 0, "<Pi/>"},
      {DocSymbol::GrkSigma, 0, "<Sigma/>"},
      {DocSymbol::GrkUpsilon, 0, "<Upsilon/>"},
      {DocSymbol::GrkPhi, 0, "<Phi/>"},
      {DocSymbol::GrkPsi, 0, "<Psi/>"},
      {DocSymbol::GrkOmega, 0, "<Omega/>"},
      {DocSymbol::Grkalpha, 0, "<alpha/>"},
      {DocSymbol::Grkbeta, 0, "<beta/>"},
      {DocSymbol::Grkgamma, 0, "<gamma/>"},
      {DocSymbol::Grkdelta, 0, "<delta/>"},
      {DocSymbol::Grkepsilon, 0, "<epsilon/>"},
      {DocSymbol::Grkzeta, 0, "<zeta/>"},
      {DocSymbol::Grketa, 0, "<eta/>"},
      {DocSymbol::Grktheta, 0, "<theta/>"},
      {DocSymbol::Grkiota, 0, "<iota/>"},
      {DocSymbol::Grkkappa, 0, "<kappa/>"},
      {DocSymbol::Grklambda, 0, "<lambda/>"},
      {DocSymbol::Grkmu, 0, "<mu/>"},
      {DocSymbol::Grknu, 0, "<nu/>"},
      {DocSymbol::Grkxi, 0, "<xi/>"},
      {DocSymbol::Grkpi, 0, "<pi/>"},
      {DocSymbol::Grkrho, 0, "<rho/>"},
      {DocSymbol::Grksigma, 0, "<sigma/>"},
      {DocSymbol::Grktau, 0, "<tau/>"},
      {DocSymbol::Grkupsilon, 0, "<upsilon/>"},
      {DocSymbol::Grkphi, 0, "<phi/>"},
      {DocSymbol::Grkchi, 0, "<chi/>"},
      {DocSymbol::Grkpsi, 0, "<psi/>"},
      {DocSymbol::Grkomega, 0, "<omega/>"},
      {DocSymbol::Grkvarsigma, 0, "<sigmaf/>"},
      {DocSymbol::Section, 0, "<sect/>"},
      {DocSymbol::Degree, 0, "<deg/>"},
      {DocSymbol::Prime, 0, "<prime/>"},
      {DocSymbol::DoublePrime, 0, "<Prime/>"},
      {DocSymbol::Infinity, 0, "<infin/>"},
      {DocSymbol::EmptySet, 0, "<empty/>"},
      {DocSymbol::PlusMinus, 0, "<plusmn/>"},
      {DocSymbol::Times, 0, "<times/>"},
      {DocSymbol::Minus, 0, "<minus/>"},
      {DocSymbol::CenterDot, 0, "<sdot/>"},
      {DocSymbol::Partial, 0, "<part/>"},
      {DocSymbol::Nabla, 0, "<nabla/>"},
      {DocSymbol::SquareRoot, 0, "<radic/>"},
      {DocSymbol::Perpendicular, 0, "<perp/>"},
      {DocSymbol::Sum, 0, "<sum/>"},
      {DocSymbol::Integral, 0, "<int/>"},
      {DocSymbol::Product, 0, "<prod/>"},
      {DocSymbol::Similar, 0, "<sim/>"},
      {DocSymbol::Approx, 0, "<asymp/>"},
      {DocSymbol::NotEqual, 0, "<ne/>"},
      {DocSymbol::Equivalent, 0, "<equiv/>"},
      {DocSymbol::Proportional, 0, "<prop/>"},
      {DocSymbol::LessEqual, 0, "<le/>"},
      {DocSymbol::GreaterEqual, 0, "<ge/>"},
      {DocSymbol::LeftArrow, 0, "<larr/>"},
      {DocSymbol::RightArrow, 0, "<rarr/>"},
      {DocSymbol::SetIn, 0, "<isin/>"},
      {DocSymbol::SetNotIn, 0, "<notin/>"},
      {DocSymbol::LeftCeil, 0, "<lceil/>"},
      {DocSymbol::RightCeil, 0, "<rceil/>"},
      {DocSymbol::LeftFloor, 0, "<lfloor/>"},
      {DocSymbol::RightFloor, 0, "<rfloor/>"},
      {DocSymbol::Pipe, 0, "|"},
  };
  // Together with the check in the loop this pins the table to the values 1 to 100 without gaps or
  // repeats. Adding an entry means raising the number here as well.
  static_assert(std::size(symbols) == 100);
  std::vector<Row> rows;
  for (size_t i = 0; i < std::size(symbols); i++)
  {
    // The build function is called from checkRows, after this loop has ended, so it captures this
    // copy by value. A reference to the loop's variable would no longer be valid by then.
    auto s = symbols[i];
    // Values start at 1 while the index starts at 0: Uml is at index 14 and must have the value
    // 15. A missing or swapped entry fails here with its markup as the label, and the loop goes
    // on, so all misplaced entries are listed in one run.
    EXPECT_EQ((int)s.symbol, (int)i + 1) << s.xml; // one row per kind, none left out
    rows.push_back({.what = s.xml,
                    .build =
                        [s]
                    {
                      auto r = root();
                      add<DocSymbol>(para(r.get()), s.symbol, s.letter);
                      return Tree(std::move(r));
                    },
                    .xml = std::string("<para>") + s.xml + "</para>"});
  }
  rows.push_back({.what = "an unknown symbol writes nothing and is reported",
                  .build =
                      []
                  {
                    auto r = root();
                    auto *p = para(r.get());
                    word(p, "a");
                    // The words on either side show that the unknown symbol leaves no blank or
                    // element behind and does not stop the output: "a" and "b" come out as "ab".
                    add<DocSymbol>(p, DocSymbol::Unknown);
                    word(p, "b");
                    return Tree(std::move(r));
                  },
                  .xml = "<para>ab</para>",
                  .message = "Error: unknown symbol found\n"});
  // The rows above start from a symbol kind; this one also goes through the parser, so it covers
  // how commands and entities map to kinds. For example, "&auml;" has to arrive as the umlaut kind
  // with the letter a.
  rows.push_back({.what = "symbols written in a comment",
                  .comment = "\\\\ \\& \\< \\% &auml; &szlig; &Gamma; &sigmaf;",
                  .xml = "<para>\\ &amp; &lt; % <umlaut char=\"a\"/> <szlig/> <Gamma/> "
                         "<sigmaf/> </para>"});
  checkRows(rows);
}

// Checks what reaches the code parser as well as the markup. A record in .code shows the parser
// chosen, then the scope, example, file and numbering if present, then the text; listings of
// several lines give one record per line. Verbatim text is escaped in full, so "&amp;" in an
// HTML-only block becomes "&amp;amp;", unlike in the attributes of the first test.
TEST(XmlDocVisitor, VerbatimBlocksIncludesAndOperatorRuns)
{
  // The expected records reflect the contents of the example files. ex.cpp has four lines: "int
  // a;", a marker S, "int b;" and the marker again. The snippet S is what lies between the two
  // markers, "int b;", and a file with a single marker gives a record without text.
  checkRows({
      {.what = "a code block: the default parser, whatever the page's language",
       .comment = "\\code{.py}\nx = 1\n\\endcode",
       .xml = "<para><programlisting></programlisting> </para>",
       .code = "( \"[default numbered] x = 1\" )"},
      {.what = "the scope and the example reach the parser",
       .build =
           []
       {
         auto r = root();
         auto *p = para(r.get());
         add<DocVerbatim>(p, QCString("ns::A"), QCString("int v;"), DocVerbatim::Code, true,
                          QCString("ex_8cpp"));
         // The parser is picked by the extension of the file, here "py", and not by the example
         // name. The node is built by hand without file contents, so its record ends after the
         // bracket.
         add<DocInclude>(p, QCString("x.py"), QCString("ns::B"), DocInclude::Include, true,
                         QCString("x_8py"), QCString());
         // Operators use the default parser, also for a run over a file such as walk.cpp below,
         // where a plain include of a .cpp file uses "cpp".
         auto *op = add<DocIncOperator>(p, DocIncOperator::Line, QCString("p"), QCString("ns::C"),
                                        true, QCString("w_8cpp"));
         // The first operator of a run opens the listing and the last one closes it. A lone
         // operator needs both marks to write a complete programlisting element.
         op->markFirst();
         op->markLast();
         return Tree(std::move(r));
       },
       .xml = "<para><programlisting></programlisting><programlisting></programlisting>"
              "<programlisting></programlisting></para>",
       .code = "( \"[default scope=ns::A example=ex_8cpp numbered] int v;\" ) "
               "( \"[py scope=ns::B example=x_8py numbered]\" ) "
               "( \"[default scope=ns::C example=w_8cpp numbered]\" )"},
      {.what = "text for one format only, in its element and escaped",
       .comment = "\\htmlonly<b>x</b> &amp;\\endhtmlonly \\latexonly\\a<b>\\endlatexonly "
                  "\\rtfonly{\\b <x>}\\endrtfonly \\manonly.B <x>\\endmanonly "
                  "\\docbookonly<x/>\\enddocbookonly",
       .xml = "<para><htmlonly>&lt;b&gt;x&lt;/b&gt; &amp;amp;</htmlonly> <latexonly>\\a&lt;b&gt;"
              "</latexonly> <rtfonly>{\\b &lt;x&gt;}</rtfonly> <manonly>.B &lt;x&gt;</manonly> "
              "<docbookonly>&lt;x/&gt;</docbookonly> </para>"},
      {.what = "XML-only text is written as it stands",
       .comment = "\\xmlonly<b>x</b> &amp;\\endxmlonly",
       .xml = "<para><b>x</b> &amp; </para>"},
      {.what = "verbatim text and inline graphs and charts, escaped",
       .comment = "\\verbatim\na<b> & c\n\\endverbatim\n\\dot\na->b [label=\"<x>\"]\n\\enddot\n"
                  "\\msc\na,b; a->b [label=\"&\"];\n\\endmsc",
       .xml =
           "<para><verbatim>a&lt;b&gt; &amp; c\n</verbatim> <dot>\na-&gt;b [label=&quot;&lt;x&gt;"
           "&quot;]\n</dot> <msc>\na,b; a-&gt;b [label=&quot;&amp;&quot;];\n</msc> </para>"},
      {.what = "include: the parser of the file's extension",
       .comment = "\\include ex.cpp",
       .xml = "<para><programlisting></programlisting> </para>",
       .code = "( \"[cpp numbered] int a;\" ) ( \"[cpp numbered] //! [S]\" ) "
               "( \"[cpp numbered] int b;\" ) ( \"[cpp numbered] //! [S]\" )"},
      {.what = "include with line numbers: a file record of the included file",
       .comment = "\\includelineno sub/lined.cpp",
       .xml = "<para><programlisting></programlisting> </para>",
       .code = "( \"[cpp file=sub/|lined.cpp numbered] int l;\" )"},
      {.what = "a snippet whose marker is there twice",
       .comment = "\\snippet ex.cpp S",
       .xml = "<para><programlisting></programlisting></para>",
       .code = "( \"[cpp numbered] int b;\" )"},
      {.what = "a snippet whose marker is there once: an empty text",
       .comment = "\\snippet once.cpp S",
       .xml = "<para><programlisting></programlisting></para>",
       .code = "( \"[cpp numbered]\" )"},
      {.what = "verbatim and HTML includes, escaped",
       .comment = "\\verbinclude page.html \\htmlinclude page.html",
       .xml = "<para><verbatim>&lt;b&gt;x&lt;/b&gt; &amp; y\n</verbatim> "
              "<htmlonly>&lt;b&gt;x&lt;/b&gt; &amp; y\n</htmlonly> </para>"},
      {.what = "an included Python file beside a code block",
       .comment = "\\include script.py\n\\code\ny = 2\n\\endcode",
       .xml = "<para><programlisting></programlisting> <programlisting></programlisting> </para>",
       .code = "( \"[py numbered] x = 1\" ) ( \"[default numbered] y = 2\" )"},
      {.what = "an included file without a dot: the default parser",
       .comment = "\\include noext",
       .xml = "<para><programlisting></programlisting> </para>",
       .code = "( \"[default numbered] plain\" )"},
      {.what = "line, skip and until: one listing, nothing between the operators",
       .comment = "\\dontinclude walk.cpp\n\\line int a\n\\skip int c\n\\until end",
       .xml = "<para> <programlisting></programlisting> </para>",
       .code = "( \"[default numbered] int a;\" ) ( \"[default numbered] int c;\" ) "
               "( \"[default numbered] foo\" ) ( \"[default numbered] end here\" )"},
      {.what = "one operator that is first and last",
       .comment = "\\dontinclude walk.cpp\n\\line tail\n",
       .xml = "<para> <programlisting></programlisting> </para>",
       .code = "( \"[default numbered]\" )"},
      {.what = "a run visited while hidden writes nothing and restores the state",
       .build =
           []
       {
         auto r = root();
         auto *p = para(r.get());
         // The parent is generic because the helper adds operators both to a paragraph and to a
         // block quote.
         auto op = [](auto *parent, bool first, bool last)
         {
           auto *o = add<DocIncOperator>(parent, DocIncOperator::Line, QCString("p"), QCString(),
                                         false, QCString());
           o->markFirst(first);
           o->markLast(last);
         };
         // Opens the listing. From here to the closing operator, output is hidden, so that text
         // between the operators of a run does not get into the listing.
         op(p, true, false);
         auto *quote = add<DocHtmlBlockQuote>(p, HtmlAttribList());
         // A complete run inside the hidden part. It writes no tags and no record: the two records
         // expected come from the two operators placed directly in the paragraph. Ending this
         // inner run must bring back the hidden state, not visible output, or "hidden" would be
         // written next.
         op(quote, true, true);
         word(quote, "hidden");
         // Ends the outer run and with it the hiding, so "after" is written again behind the
         // closing tag.
         op(p, false, true);
         word(p, "after");
         return Tree(std::move(r));
       },
       .xml = "<para><programlisting></programlisting>after</para>",
       .code = "( \"[default numbered]\" ) ( \"[default numbered]\" )"},
      {.what = "an unpaired pop is reported and changes nothing",
       .build =
           []
       {
         auto r = root();
         auto *p = para(r.get());
         // The operator is marked last but not first, so there is no saved state to go back to.
         // The message reports this, and the word after it is still written. The closing tag has
         // no opening one, which is why the row sets wellFormed to false.
         add<DocIncOperator>(p, DocIncOperator::Until, QCString("x"), QCString(), false, QCString())
             ->markLast();
         word(p, "after");
         return Tree(std::move(r));
       },
       .xml = "<para></programlisting>after</para>",
       .code = "( \"[default numbered]\" )",
       .message = "ASSERT: \"v!=0\"",
       .wellFormed = false},
  });
}

// Checks which images end up in the output directory: those registered in the image dictionary are
// copied, others are merely named in the markup. Both functions capture the local paths by
// reference, which works because checkRows runs them before this scope ends.
TEST(XmlDocVisitor, ImagesComeOnlyFromTheImagePath)
{
  TempDir fixture;
  const std::string xmlDir = fixture / "xml";
  std::filesystem::create_directories(xmlDir);
  std::filesystem::create_directories(fixture / "private");
  // The file really exists, so its absence from the output directory below shows that the lookup
  // refused it and not that there was nothing to copy.
  writeFile(fixture / "private/secret.png", "SECRET");
  const std::string secret = fixture / "private/secret.png";
  auto setup = [&]
  {
    // The final check reads from xmlDir, so the visitor has to see this directory and not the one
    // chosen by the runner's model step.
    Config_getString("XML_OUTPUT") = xmlDir.c_str();
    // The file lies under img/pics and the row asks for "pics/logo.png"; it is expected in the
    // output directory as plain "logo.png".
    addFile(Quorvex::imageNameDict, fixture / "img/pics", "logo.png", "LOGO");
    // an image that already lives in the output directory
    addFile(Quorvex::imageNameDict, xmlDir, "inplace.png", "IN PLACE");
  };
  auto after = [&]
  {
    EXPECT_EQ(readFile(xmlDir + "/logo.png"), "LOGO");
    // The markup of that row still names "secret.png", since the name is written whether or not a
    // file was found; only the copy must be absent.
    EXPECT_FALSE(exists(xmlDir + "/secret.png"));
    EXPECT_EQ(readFile(xmlDir + "/inplace.png"), "IN PLACE");
  };
  checkRows(
      {
          {.what = "an image of the image path is copied under its base name",
           .comment = "\\image html pics/logo.png",
           .xml = "<para><image type=\"html\" name=\"logo.png\"></image>\n </para>"},
          {.what = "an image named by a path outside the image path is not copied",
           .comment = "\\image html " + secret,
           .xml = "<para><image type=\"html\" name=\"secret.png\"></image>\n </para>"},
          {.what = "an image in the output directory is left as it is",
           .comment = "\\image latex inplace.png",
           .xml = "<para><image type=\"latex\" name=\"inplace.png\"></image>\n </para>"},
      },
      setup, after);
}
