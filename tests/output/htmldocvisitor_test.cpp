/*
 * Walks documentation trees with HtmlDocVisitor, compares the HTML with literal strings and then
 * has the page checker look at the same HTML. Trees are parsed from comment text (checkComments)
 * or built node by node (checkTrees), and the walk itself is done by html, or by htmlIn when a
 * Definition has to go with it. The fixture sets the options, the language and the parsers, which
 * are global. Tests that need sections, pages, reference lists or formulas put them into Quorvex's
 * global dictionaries and take them out again at their end, since later tests share them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "collections.h"
#include "config.h"
#include "config/testutil.h"
#include "docnode.h"
#include "docparser.h"
#include "doctree.h"
#include "e2e/pagecheck.h"
#include "filedef.h"
#include "formula.h"
#include "ftextstream.h"
#include "htmlcodegen.h"
#include "htmldocvisitor.h"
#include "language.h"
#include "memberdef.h"
#include "outpututil.h"
#include "pagedef.h"
#include "parserintf.h"
#include "quorvex.h"
#include "reflist.h"
#include "section.h"
#include "testparser.h"

namespace
{
std::string str(const QGString &s)
{
  return s.length() ? std::string(s.data(), s.length()) : std::string();
}

/** The HTML written for the tree \a root. */
std::string html(DocNode *root, bool insideParagraph = false)
{
  QGString out;
  {
    // Code generator and visitor share this one stream, so code fragments and text land in the
    // order of the walk. The block destroys all three before the string is read.
    FTextStream t(&out);
    HtmlCodeGenerator code(t, "");
    HtmlDocVisitor v(t, code, nullptr, nullptr, insideParagraph);
    root->accept(&v);
  }
  return str(out);
}

/** The HTML written for one comment text, parsed as the documentation of nothing. */
std::string htmlOfComment(const std::string &text, bool singleLine = false)
{
  std::unique_ptr<DocRoot> root(validatingParseDoc("test.h", 1, nullptr, nullptr, text.c_str(),
                                                   false, false, nullptr, singleLine, false));
  return html(root.get());
}

/** Checks every fragment, each in a minimal page, with the page checker of the end-to-end
 *  tests; gives back its complaints, empty when all are valid. */
std::string validate(const std::vector<std::string> &fragments)
{
  TempDir dir;
  // Each fragment gets a page of its own, so the same id in two rows is no duplicate, and the
  // number in the file name is the fragment's index. The div around it allows blocks and loose
  // text side by side.
  for (size_t i = 0; i < fragments.size(); i++)
  {
    writeFile(dir.file("case" + std::to_string(i) + ".html"),
              "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
              "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n"
              "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>t</title></head>"
              "<body><div>\n" +
                  fragments[i] + "\n</div></body></html>\n");
  }
  return xhtmlComplaints(dir.path());
}

struct Row
{
  std::string text;
  std::string html;
  // Parsed as a one-line text, whose root writes no paragraph tags: "word" gives the word and a
  // blank alone, where the other mode wraps it in a paragraph.
  bool singleLine = false;
};

class HtmlDocVisitorTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    Config::instance()->init();
    // The visitor writes the files of inline dot and msc graphs into HTML_OUTPUT; pointing it at
    // the fixture's own directory keeps them apart for each test.
    Config_getString("HTML_OUTPUT") = m_dir.path().c_str();
    setTranslator("English");
    Quorvex::htmlFileExtension = ".html";
    // The null parser is the default and writes nothing, so code with no known language gives an
    // empty fragment. The test parsers write a bracketed tag such as [cpp numbered] in place of
    // highlighted code, which lets the expected strings show the language that was picked. It is
    // found through the extension, hence the two registrations for each.
    Quorvex::parserManager = std::make_unique<ParserManager>();
    Quorvex::parserManager->registerParser("null", std::make_unique<NullParser>(), true);
    Quorvex::parserManager->registerParser("cpp", std::make_unique<TestParser>("cpp"));
    Quorvex::parserManager->registerParser("py", std::make_unique<TestParser>("py"));
    Quorvex::parserManager->registerExtension(".cpp", "cpp");
    Quorvex::parserManager->registerExtension(".py", "py");
  }
  void TearDown() override { Quorvex::parserManager.reset(); }

  /** Each row's comment gives exactly its HTML, and every output is valid. */
  static void checkComments(const std::vector<Row> &rows)
  {
    std::vector<std::string> outputs;
    for (const Row &r : rows)
    {
      outputs.push_back(htmlOfComment(r.text, r.singleLine));
      EXPECT_EQ(outputs.back(), r.html) << "comment: " << r.text;
    }
    EXPECT_EQ(validate(outputs), "");
  }

  TempDir m_dir;
};
} // namespace

namespace
{
using doctree::add;
using doctree::blank;
using doctree::para;
using doctree::word;
// Keeps the given order. A pair with an empty value stays in the list but is left out when the
// attributes are written, which the tests use to reach the case of a list that writes nothing.
HtmlAttribList attrs(std::vector<std::pair<const char *, const char *>> list)
{
  HtmlAttribList l;
  for (auto &a : list)
    l.append({a.first, a.second});
  return l;
}
using doctree::root;

struct TreeRow
{
  const char *what;
  std::function<std::unique_ptr<DocNode>()> build;
  std::string html;
  bool insideParagraph = false; //!< written in a paragraph of the page's own
};

void checkTrees(const std::vector<TreeRow> &rows)
{
  std::vector<std::string> outputs;
  for (const TreeRow &r : rows)
  {
    std::unique_ptr<DocNode> tree = r.build();
    std::string out = html(tree.get(), r.insideParagraph);
    EXPECT_EQ(out, r.html) << r.what;
    // Such a tree is written as if a paragraph were already open, and may close and reopen it. The
    // tags are put round it before the check so that each one has its partner again; r.html holds
    // the visitor's own part without them.
    outputs.push_back(r.insideParagraph ? "<p>" + out + "</p>" : out);
  }
  EXPECT_EQ(validate(outputs), "");
}
} // namespace

TEST_F(HtmlDocVisitorTest, ParagraphsFromComments)
{
  // Parsed text ends in a blank, which is why the last word of a comment is followed by one here
  // and not in the trees built by hand. A verbatim block may not stand in a paragraph, so the
  // paragraph ends before it and a new one starts for the text after it.
  checkComments({
      {"word", "<p>word </p>\n"},
      {"word", "word ", true},
      {"a\n\nb", "<p>a</p>\n<p>b </p>\n"},
      {"\\return two words",
       "<dl class=\"section return\"><dt>Returns</dt><dd>two words </dd></dl>\n"},
      // merged sections: each part stands between separators and gets no tags
      {"\\return one\n\\return two\n\\return three",
       "<dl class=\"section return\"><dt>Returns</dt><dd>one </dd>\n<dd>\ntwo </dd>\n<dd>\n"
       "three </dd></dl>\n"},
      {"a \\verbatim\nx<y\n\\endverbatim b",
       "<p>a </p>\n<pre class=\"fragment\">x&lt;y\n</pre><p> b </p>\n"},
  });
}

TEST_F(HtmlDocVisitorTest, ParagraphRules)
{
  using L = std::unique_ptr<DocNode>;
  // The rule behind these rows: a lone paragraph in an item, description or cell has no tags. With
  // several, the first gets the class start plus the element name and the last end plus that name,
  // while a middle one gets plain tags, as with startdd for a, no class for b and enddd for c.
  checkTrees({
      {"only paragraph of an auto-list item",
       []
       {
         auto r = root();
         auto *l = add<DocAutoList>(para(r.get()), 0, false, 0);
         word(para(add<DocAutoListItem>(l, 0, 1)), "x");
         return L(std::move(r));
       },
       "<ul>\n<li>x</li>\n</ul>\n"},
      {"only paragraph of a simple-list item",
       []
       {
         auto r = root();
         auto *l = add<DocSimpleList>(para(r.get()));
         auto *item = add<DocSimpleListItem>(l);
         word(item->paragraph(), "x");
         return L(std::move(r));
       },
       "<ul>\n<li>x</li>\n</ul>\n"},
      {"two paragraphs in an HTML list item",
       []
       {
         auto r = root();
         auto *l = add<DocHtmlList>(para(r.get()), HtmlAttribList(), DocHtmlList::Unordered);
         auto *li = add<DocHtmlListItem>(l, HtmlAttribList(), 1);
         word(para(li), "a");
         word(para(li), "b");
         return L(std::move(r));
       },
       "<ul>\n<li>\n<p class=\"startli\">a</p>\n<p class=\"endli\">b</p>\n</li>\n</ul>\n"},
      {"three paragraphs in a description",
       []
       {
         auto r = root();
         auto *dl = add<DocHtmlDescList>(para(r.get()), HtmlAttribList());
         word(add<DocHtmlDescTitle>(dl, HtmlAttribList()), "t");
         auto *dd = add<DocHtmlDescData>(dl);
         word(para(dd), "a");
         word(para(dd), "b");
         word(para(dd), "c");
         return L(std::move(r));
       },
       "<dl>\n<dt>t</dt>\n<dd><p class=\"startdd\">a</p>\n<p>b</p>\n<p class=\"enddd\">c</p>\n"
       "</dd>\n</dl>\n"},
      {"two paragraphs in a table cell; a paragraph that is only a table",
       []
       {
         auto r = root();
         auto *t = add<DocHtmlTable>(para(r.get()), HtmlAttribList());
         auto *row = add<DocHtmlRow>(t, HtmlAttribList());
         auto *cell = add<DocHtmlCell>(row, HtmlAttribList(), false);
         word(para(cell), "a");
         word(para(cell), "b");
         return L(std::move(r));
       },
       "<table class=\"qvxtable\">\n<tr>\n<td><p class=\"starttd\">a</p>\n"
       "<p class=\"endtd\">b</p>\n</td></tr>\n</table>\n"},
      {"word, blank, ruler, blank, word",
       []
       {
         auto r = root();
         auto *p = para(r.get());
         word(p, "a");
         blank(p);
         add<DocHorRuler>(p);
         blank(p);
         word(p, "b");
         return L(std::move(r));
       },
       "<p>a </p>\n<hr/>\n<p> b</p>\n"},
      {"a block with only white space before and after it",
       []
       {
         auto r = root();
         auto *p = para(r.get());
         // A blank does not open a paragraph by itself, so without a word both blanks stand bare
         // around the ruler and no empty paragraph is left.
         blank(p);
         add<DocHorRuler>(p);
         blank(p);
         return L(std::move(r));
       },
       " <hr/>\n "},
      {"simple-section separators",
       []
       {
         auto r = root();
         auto *p = para(r.get());
         // first and last beside separators, then a middle one with a separator on one side,
         // then a first one not followed by a separator
         auto *s1 = add<DocSimpleSect>(p, DocSimpleSect::Note);
         word(para(s1), "a");
         // A separator ends one dd and starts the next. So a and b, alone between their borders,
         // have no tags; c has plain ones because a separator and not the section's start precedes
         // it, and d ends the section with enddd. In the second section e has no separator near it
         // and gets startdd.
         add<DocSimpleSectSep>(s1);
         word(para(s1), "b");
         add<DocSimpleSectSep>(s1);
         word(para(s1), "c");
         word(para(s1), "d");
         auto *s2 = add<DocSimpleSect>(p, DocSimpleSect::Note);
         word(para(s2), "e");
         word(para(s2), "f");
         return L(std::move(r));
       },
       "<dl class=\"section note\"><dt>Note</dt><dd>a</dd>\n<dd>\nb</dd>\n<dd>\n<p>c</p>\n"
       "<p class=\"enddd\">d</p>\n</dd></dl>\n<dl class=\"section note\"><dt>Note</dt><dd>"
       "<p class=\"startdd\">e</p>\n<p class=\"enddd\">f</p>\n</dd></dl>\n"},
      {"escaped word; links with and without tooltip",
       []
       {
         auto r = root();
         auto *p = para(r.get());
         word(p, "a<b&c>d\"'");
         // The first link has no tooltip and so no title attribute; the second has no anchor and
         // so no # in its address. Quotes stay as they are in the word but are escaped in the
         // title, where they would end the attribute.
         add<DocLinkedWord>(p, QCString("w"), QCString(), QCString("file"), QCString("a1"),
                            QCString());
         add<DocLinkedWord>(p, QCString("v"), QCString(), QCString("f"), QCString(),
                            QCString("say \"hi\""));
         return L(std::move(r));
       },
       "<p>a&lt;b&amp;c&gt;d\"'<a class=\"el\" href=\"file.html#a1\">w</a>"
       "<a class=\"el\" href=\"f.html\" title=\"say &quot;hi&quot;\">v</a></p>\n"},
  });
}

TEST_F(HtmlDocVisitorTest, HiddenCaptionLeavesNoTags)
{
  checkTrees({
      {"LaTeX-only image; its caption paragraph writes no end tag",
       []
       {
         auto r = root();
         auto *p = para(r.get());
         word(p, "a");
         // The LaTeX image hides what is below it in HTML. Its caption paragraph must then hold
         // back its end tag too, or it would close the paragraph opened for a; as it is, a and b
         // stay together in one.
         auto *img = add<DocImage>(p, HtmlAttribList(), QCString("pic.eps"), DocImage::Latex);
         word(para(add<DocInternal>(img)), "hidden");
         word(p, "b");
         return std::unique_ptr<DocNode>(std::move(r));
       },
       "<p>ab</p>\n"},
  });
  // a separator is part of its section's dl, so it is written even while hidden
  auto r = std::make_unique<DocRoot>(false, true);
  // The word in the RTF image is hidden and missing from the result, while the separator beside it
  // still writes both dd tags.
  auto *img = add<DocImage>(para(r.get()), HtmlAttribList(), QCString("pic.eps"), DocImage::Rtf);
  word(img, "x");
  add<DocSimpleSectSep>(img);
  EXPECT_EQ(html(r.get()), "</dd>\n<dd>\n");
}

TEST(HtmlDocHelpers, AttributesAnchorsAndGraphNames)
{
  EXPECT_EQ(std::string(htmlAttribsToString(attrs({{"border", "1"}, {"class", ""}})).data()),
            " border=\"1\"");
  EXPECT_EQ(std::string(htmlAttribsToString(attrs({{"title", "a<b"}})).data()),
            " title=\"a&lt;b\"");
  EXPECT_TRUE(htmlAttribsToString(attrs({{"class", ""}})).isEmpty());
  // anchors are name tokens: no "%" and no "~"
  EXPECT_STREQ(convertIndexWordToAnchor("Foo Bar").data(), "Foo:20Bar");
  // Letters, digits, hyphen, dot and underscore stay; the other bytes here become a colon and two
  // lower-case hex digits. The colon itself turns into :3a, so one in the input cannot be mistaken
  // for an escape, and the two bytes of the last letter give :c3:a9.
  EXPECT_STREQ(convertIndexWordToAnchor("a-b.c_d~:\xC3\xA9").data(), "a-b.c_d:7e:3a:c3:a9");
  // Directory and last extension go, and the prefix comes in front. Just the last dot counts:
  // net.v1.dot keeps .v1, and a name without a dot is used whole.
  EXPECT_STREQ(graphFileBaseName("dot_", "out/html/inline_dotgraph_4.dot").data(),
               "dot_inline_dotgraph_4");
  // two versions of one graph must not share a picture
  EXPECT_STREQ(graphFileBaseName("dot_", "net.v1.dot").data(), "dot_net.v1");
  EXPECT_STREQ(graphFileBaseName("msc_", "d/chart").data(), "msc_chart");
}

namespace
{
using Tree = std::unique_ptr<DocNode>;

/** The HTML of \a tree walked for the documentation of \a ctx. */
std::string htmlIn(DocNode *tree, Definition *ctx)
{
  QGString out;
  {
    FTextStream t(&out);
    HtmlCodeGenerator code(t, "");
    // ctx may be null. With page.cpp as context a code block that names no language is given to
    // the cpp parser; without a context it goes to the default one.
    HtmlDocVisitor v(t, code, ctx, nullptr);
    tree->accept(&v);
  }
  return str(out);
}
} // namespace

TEST_F(HtmlDocVisitorTest, InlineNodes)
{
  checkTrees({
      {"white space in and outside preformatted text",
       []
       {
         auto r = root();
         auto *p = para(r.get());
         word(p, "a");
         // Inside preformatted text the line feed and both blanks are written as they are; after
         // the style ends, the line feed, tab and blank shrink to one blank. The pre element is a
         // block, so it closes the paragraph of a, and c needs a new one.
         add<DocStyleChange>(p, 0u, DocStyleChange::Preformatted, true);
         add<DocWhiteSpace>(p, QCString("\n  "));
         word(p, "b");
         add<DocStyleChange>(p, 0u, DocStyleChange::Preformatted, false);
         add<DocWhiteSpace>(p, QCString("\n\t "));
         word(p, "c");
         return Tree(std::move(r));
       },
       "<p>a</p>\n<pre>\n  b</pre><p> c</p>\n"},
      {"symbols",
       []
       {
         auto r = root();
         auto *p = para(r.get());
         add<DocSymbol>(p, DocSymbol::Uml, 'o');
         add<DocSymbol>(p, DocSymbol::Nbsp);
         add<DocSymbol>(p, DocSymbol::Tm);
         add<DocSymbol>(p, DocSymbol::Quot);
         add<DocSymbol>(p, DocSymbol::Less);
         return Tree(std::move(r));
       },
       "<p>&ouml;&#160;&trade;\"&lt;</p>\n"},
      {"a 12-byte mail address",
       []
       {
         auto r = root();
         // The address is cut in two ways. The script joins pieces of three and two bytes in turn:
         // ab@, cd, .ef, gh and ij. The visible text takes five and four, ab@cd and .efg, then the
         // remaining hij, with a hidden decoy between the pieces. With 12 bytes both series end in
         // a piece shorter than its turn.
         add<DocURL>(para(r.get()), QCString("ab@cd.efghij"), true);
         return Tree(std::move(r));
       },
       "<p><a href=\"#\" onclick=\"location.href='mai'+'lto:'+'ab@'+'cd'+'.ef'+'gh'+'ij'; "
       "return false;\">ab@cd<span style=\"display: none;\">.nosp@m.</span>.efg"
       "<span style=\"display: none;\">.nosp@m.</span>hij</a></p>\n"},
      {"included files: plain, with line numbers, snippet; by the file's extension",
       []
       {
         auto r = root();
         auto *p = para(r.get());
         word(p, "a");
         auto inc = [&](DocInclude::Type t) {
           add<DocInclude>(p, QCString("ex.cpp"), QCString(), t, false, QCString(), QCString("S"));
         };
         // The types differ in what the parser is told, as its tags show: Include passes inline
         // code, IncWithLines the file and line numbers, and Snippet inline code with numbers. The
         // file noext has no extension to go by, so the default parser runs and its fragment is
         // empty.
         inc(DocInclude::Include);
         inc(DocInclude::IncWithLines);
         inc(DocInclude::Snippet);
         add<DocInclude>(p, QCString("noext"), QCString(), DocInclude::Include, false, QCString(),
                         QCString());
         return Tree(std::move(r));
       },
       "<p>a</p>\n<div class=\"fragment\"><div class=\"line\">[cpp inline]</div>\n"
       "</div><!-- fragment --><div class=\"fragment\"><div class=\"line\">"
       "[cpp file=|ex.cpp numbered]"
       "</div>\n</div><!-- fragment --><div class=\"fragment\"><div class=\"line\">"
       "[cpp inline numbered]</div>\n</div><!-- fragment --><div class=\"fragment\">"
       "</div><!-- fragment -->"},
  });
}

TEST_F(HtmlDocVisitorTest, CodeBlocksAndIncludeOperatorRuns)
{
  FileDef page("src/", "page.cpp");
  // an explicit language wins over the page's own; without either the default parser runs
  DocRoot r(false, true);
  auto *p = para(&r);
  add<DocVerbatim>(p, QCString(), QCString("x = 1"), DocVerbatim::Code, false, QCString(),
                   QCString(".py"));
  // No language is given here, so the outcome depends on the walk: cpp for page.cpp and an empty
  // fragment without a context, while the block above is py in both. The same tree is walked
  // twice, so a walk must leave it as it was.
  add<DocVerbatim>(p, QCString(), QCString("int x;"), DocVerbatim::Code, false, QCString());
  std::string withCtx = htmlIn(&r, &page);
  std::string noCtx = htmlIn(&r, nullptr);
  EXPECT_EQ(withCtx, "<div class=\"fragment\"><div class=\"line\">[py numbered] x = 1</div>\n"
                     "</div><!-- fragment --><div class=\"fragment\"><div class=\"line\">"
                     "[cpp numbered] int x;</div>\n</div><!-- fragment -->");
  EXPECT_EQ(noCtx, "<div class=\"fragment\"><div class=\"line\">[py numbered] x = 1</div>\n"
                   "</div><!-- fragment --><div class=\"fragment\"></div><!-- fragment -->");

  // Line, Skip, Line: one fragment, and nothing of the tree between the operators
  DocRoot run(false, true);
  auto *q = para(&run);
  word(q, "before");
  add<DocInclude>(q, QCString("ex.cpp"), QCString(), DocInclude::DontInclude, false, QCString(),
                  QCString());
  auto op = [&](DocIncOperator::Type t)
  { return add<DocIncOperator>(q, t, QCString("pat"), QCString(), false, QCString()); };
  // The first operator opens the fragment and the last one closes it; in between the visitor is
  // hidden for ordinary nodes, so both words called hidden are dropped. Each Line gives one div
  // and Skip gives none.
  op(DocIncOperator::Line)->markFirst();
  blank(q);
  word(q, "hidden");
  op(DocIncOperator::Skip);
  word(q, "hidden");
  op(DocIncOperator::Line)->markLast();
  word(q, "after");
  std::string ops = htmlIn(&run, &page);
  EXPECT_EQ(ops, "before<div class=\"fragment\"><div class=\"line\">[cpp numbered]</div>\n"
                 "<div class=\"line\">[cpp numbered]</div>\n</div><!-- fragment -->after");
  EXPECT_EQ(validate({withCtx, noCtx, ops}), "");
}

TEST_F(HtmlDocVisitorTest, InlineGraphFilesAndFormulas)
{
  std::string out = m_dir.path();
  // With cleanup on, the .dot file is gone once the comment is written, as the third graph below
  // shows, so it is switched off while the files are read. The graphs are numbered on from comment
  // to comment, which ties the file names to the order of these calls.
  Config_getBool("DOT_CLEANUP") = false;
  std::string first = htmlOfComment("\\dot\na->b\n\\enddot\n");
  std::string second = htmlOfComment("a \\dot\nc->d\n\\enddot\n b");
  EXPECT_EQ(first, "<div align=\"center\">\n</div>\n ");
  EXPECT_EQ(second, "<p>a </p>\n<div align=\"center\">\n</div>\n<p> b </p>\n");
  EXPECT_EQ(readFile(out + "/inline_dotgraph_1.dot"), "\na->b\n");
  EXPECT_EQ(readFile(out + "/inline_dotgraph_2.dot"), "\nc->d\n");
  std::string msc = htmlOfComment("\\msc\na->b;\n\\endmsc\n");
  // The text of an msc block is stored inside an added msc { } pair; that of a dot block is stored
  // as written. The msc numbers run apart from the dot ones, so this file is number 1 although two
  // graphs came before.
  EXPECT_EQ(readFile(out + "/inline_mscgraph_1.msc"), "msc {\na->b;\n}");
  Config_getBool("DOT_CLEANUP") = true;
  htmlOfComment("\\dot\ne->f\n\\enddot\n");
  EXPECT_FALSE(exists(out + "/inline_dotgraph_3.dot"));

  // Each formula has its own id, and that id makes up both the dictionary key and the picture name
  // form_N. The expected strings are therefore built from getId() and not from fixed numbers.
  Formula inl("$a\"&<b$"), dsp("\\[x\\]");
  FormulaDict dict;
  QCString k1, k2;
  k1.sprintf("\\form#%d", inl.getId());
  k2.sprintf("\\form#%d", dsp.getId());
  dict.insert(k1, &inl);
  dict.insert(k2, &dsp);
  // The dictionary and both formulas are locals, so the global pointer has to be set back before
  // they go out of scope.
  FormulaDict *saved = Quorvex::formulaNameDict;
  Quorvex::formulaNameDict = &dict;
  auto formulas = [&]
  {
    auto r = root();
    auto *p = para(r.get());
    add<DocFormula>(p, inl.getId());
    add<DocFormula>(p, dsp.getId());
    word(p, "z");
    return html(r.get());
  };
  std::string images = formulas();
  // The tree is built anew for each mode. MathJax swaps the dollar signs of an inline formula for
  // \( and \) and keeps the display brackets. In both modes the text is escaped, and the display
  // formula leaves the paragraph for one of its own class, after which z starts a new one.
  Config_getBool("USE_MATHJAX") = true;
  std::string mathjax = formulas();
  Quorvex::formulaNameDict = saved;
  QCString n1, n2;
  n1.sprintf("form_%d", inl.getId());
  n2.sprintf("form_%d", dsp.getId());
  EXPECT_EQ(images, "<p><img class=\"formulaInl\" alt=\"$a&quot;&amp;&lt;b$\" src=\"" +
                        std::string(n1.data()) +
                        ".png\"/></p>\n<p class=\"formulaDsp\">\n"
                        "<img class=\"formulaDsp\" alt=\"\\[x\\]\" src=\"" +
                        std::string(n2.data()) + ".png\"/>\n</p>\n<p>z</p>\n");
  EXPECT_EQ(mathjax, "<p>\\(a&quot;&amp;&lt;b\\)</p>\n<p class=\"formulaDsp\">\n\\[x\\]\n</p>\n"
                     "<p>z</p>\n");
  EXPECT_EQ(validate({first, second, msc, images, mathjax}), "");
}

TEST_F(HtmlDocVisitorTest, SectionsFromComments)
{
  // Successive parameters share one table. When one of them gives a direction, the other gets an
  // empty paramdir cell, so that the names stay in one column. Author and authors share a class
  // but not a title, so they remain two lists.
  checkComments({
      {"\\param x the x",
       "<dl class=\"params\"><dt>Parameters</dt><dd>\n  <table class=\"params\">\n    <tr>"
       "<td class=\"paramname\">x</td><td>the x </td></tr>\n  </table>\n  </dd>\n</dl>\n"},
      {"\\param[in] a A\n\\param b B",
       "<dl class=\"params\"><dt>Parameters</dt><dd>\n  <table class=\"params\">\n    <tr>"
       "<td class=\"paramdir\">[in]</td><td class=\"paramname\">a</td><td>A </td></tr>\n    <tr>"
       "<td class=\"paramdir\"></td><td class=\"paramname\">b</td><td>B </td></tr>\n  </table>\n"
       "  </dd>\n</dl>\n"},
      {"\\par My title\ntext", "<dl class=\"section user\"><dt>My title</dt><dd>text </dd></dl>\n"},
      {"\\author A\n\\authors B",
       "<dl class=\"section author\"><dt>Author</dt><dd>A </dd></dl>\n"
       "<dl class=\"section author\"><dt>Authors</dt><dd>B </dd></dl>\n"},
  });
}

TEST_F(HtmlDocVisitorTest, StructuralNodes)
{
  checkTrees({
      {"numbered lists at depths 0 to 4 and an unnumbered one",
       []
       {
         auto r = root();
         auto *p = para(r.get());
         // The number type goes through 1, a, i and A by depth and starts again, so depth 4 looks
         // like depth 0. The lists here are siblings and not nested: the depth argument alone
         // decides.
         for (int depth = 0; depth < 5; depth++)
           word(add<DocAutoListItem>(add<DocAutoList>(p, 0, true, depth), 0, 1), "x");
         word(add<DocAutoListItem>(add<DocAutoList>(p, 0, false, 0), 0, 1), "y");
         return Tree(std::move(r));
       },
       "<ol type=\"1\">\n<li>x</li>\n</ol>\n<ol type=\"a\">\n<li>x</li>\n</ol>\n"
       "<ol type=\"i\">\n<li>x</li>\n</ol>\n<ol type=\"A\">\n<li>x</li>\n</ol>\n"
       "<ol type=\"1\">\n<li>x</li>\n</ol>\n<ul>\n<li>y</li>\n</ul>\n"},
      {"a list inside preformatted text writes no line feeds",
       []
       {
         auto r = root();
         auto *p = para(r.get());
         auto *l = add<DocAutoList>(p, 0, false, 0);
         l->setInsidePreformatted(true);
         auto *li = add<DocAutoListItem>(l, 0, 1);
         li->setInsidePreformatted(true);
         word(li, "x");
         return Tree(std::move(r));
       },
       "<ul><li>x</li></ul>"},
      {"tables with and without attributes; the caption's align",
       []
       {
         auto r = root();
         auto *p = para(r.get());
         // The list is not empty, but its single attribute has no value and writes nothing, so the
         // table gets the default class all the same. The second table's border does count, and
         // the default class is not added.
         auto *t1 = add<DocHtmlTable>(p, attrs({{"class", ""}}));
         // The table owns its caption apart from its rows, so it is set rather than added as a
         // child, with the table as its parent. A caption without align gets bottom; the top given
         // to the second one replaces that.
         t1->setCaption(std::make_unique<DocHtmlCaption>(t1, HtmlAttribList()));
         word(t1->caption(), "c1");
         word(add<DocHtmlCell>(add<DocHtmlRow>(t1, HtmlAttribList()), HtmlAttribList(), true), "h");
         auto *t2 = add<DocHtmlTable>(p, attrs({{"border", "1"}}));
         t2->setCaption(std::make_unique<DocHtmlCaption>(t2, attrs({{"align", "top"}})));
         word(t2->caption(), "c2");
         word(add<DocHtmlCell>(add<DocHtmlRow>(t2, HtmlAttribList()), HtmlAttribList(), false),
              "d");
         return Tree(std::move(r));
       },
       "<table class=\"qvxtable\">\n<caption align=\"bottom\">c1</caption>\n<tr>\n<th>h</th>"
       "</tr>\n</table>\n<table  border=\"1\">\n<caption align=\"top\">c2</caption>\n<tr>\n"
       "<td>d</td></tr>\n</table>\n"},
      {"HTML images with and without URL, a LaTeX-only one hiding its caption",
       []
       {
         auto r = root();
         auto *p = para(r.get());
         word(p, "a");
         // A local picture takes its file name without the directory as alt text; one with a URL
         // uses that as its source and has an empty alt. The LaTeX image writes nothing and must
         // not break the paragraph, so b and c stay together.
         word(add<DocImage>(p, HtmlAttribList(), QCString("dir/pic.png"), DocImage::Html), "cap");
         add<DocImage>(p, attrs({{"width", "10"}}), QCString("x.png"), DocImage::Html,
                       QCString("http://h/x.png"));
         word(p, "b");
         word(add<DocImage>(p, HtmlAttribList(), QCString("pic.eps"), DocImage::Latex), "gone");
         word(p, "c");
         return Tree(std::move(r));
       },
       "<p>a</p>\n<div class=\"image\">\n<img src=\"dir/pic.png\" alt=\"pic.png\"/>\n"
       "<div class=\"caption\">\ncap</div></div>\n<div class=\"image\">\n"
       "<img src=\"http://h/x.png\" alt=\"\" width=\"10\"/>\n</div>\n<p>bc</p>\n"},
      {"a LaTeX-only image first in its paragraph",
       []
       {
         auto r = root();
         auto *p = para(r.get());
         word(add<DocImage>(p, HtmlAttribList(), QCString("pic.eps"), DocImage::Latex), "gone");
         word(p, "a");
         return Tree(std::move(r));
       },
       "<p>a</p>\n"},
      {"a dot file with a caption closes and reopens the paragraph",
       []
       {
         auto r = root();
         auto *p = para(r.get());
         word(p, "a");
         word(add<DocDotFile>(p, QCString("g.dot"), QCString()), "cap");
         // Two blocks in a row: the paragraph of a is closed once, before the first, and opened
         // again only when b arrives, so no empty paragraph stands between the blocks.
         word(add<DocMscFile>(p, QCString("m.msc"), QCString()), "cap2");
         word(p, "b");
         return Tree(std::move(r));
       },
       "<p>a</p>\n<div class=\"dotgraph\">\n<div class=\"caption\">\ncap</div>\n</div>\n"
       "<div class=\"mscgraph\">\n<div class=\"caption\">\ncap2</div>\n</div>\n<p>b</p>\n"},
      {"mailto: link and a plain link with an ampersand",
       []
       {
         auto r = root();
         auto *p = para(r.get());
         word(add<DocHRef>(p, attrs({{"title", "t"}}), QCString("mailto:me@x.org"), QCString()),
              "mail");
         word(add<DocHRef>(p, attrs({{"title", "t"}}), QCString("p.html?a=1&b=2"), QCString("../")),
              "link");
         return Tree(std::move(r));
       },
       "<p><a href=\"#\" onclick=\"location.href='mai'+'lto:'+'me@'+'x.'+'org'; return false;\">"
       "mail</a><a href=\"../p.html?a=1&amp;b=2\" title=\"t\">link</a></p>\n"},
      {"block quote, header, description list with attributes",
       []
       {
         auto r = root();
         auto *p = para(r.get());
         word(para(add<DocHtmlBlockQuote>(p, HtmlAttribList())), "q");
         word(add<DocHtmlHeader>(p, attrs({{"id", "h"}}), 3), "head");
         auto *dl = add<DocHtmlDescList>(p, attrs({{"class", "d"}}));
         word(add<DocHtmlDescTitle>(dl, HtmlAttribList()), "t");
         word(add<DocHtmlDescData>(dl), "d");
         return Tree(std::move(r));
       },
       "<blockquote class=\"qvxtable\">\n<p>q</p>\n</blockquote>\n<h3 id=\"h\">head</h3>\n"
       "<dl class=\"d\">\n<dt>t</dt>\n<dd>d</dd>\n</dl>\n"},
  });
}

TEST_F(HtmlDocVisitorTest, SectionReferenceItems)
{
  Quorvex::sectionDict = std::make_unique<SectionDict>(17);
  Quorvex::sectionDict->setAutoDelete(true);
  // This file name already ends in the HTML extension and the next one does not; both links end up
  // with it exactly once. The dictionary deletes its entries, so the SectionInfo objects need no
  // other owner.
  Quorvex::sectionDict->append("s1",
                               new SectionInfo("page.html", "s1", "One", SectionInfo::Section, 1));
  Quorvex::sectionDict->append("s2",
                               new SectionInfo("other", "s2", "Two", SectionInfo::Section, 1));
  checkComments({
      {"\\secreflist\n\\refitem s1 One\n\\refitem s2 Two\n\\endsecreflist",
       "<div class=\"multicol\">\n<ul>\n<li><a href=\"page.html#s1\">One</a></li>\n"
       "<li><a href=\"other.html#s2\">Two</a></li>\n</ul>\n</div>\n "},
  });
  Quorvex::sectionDict.reset();
}

TEST_F(HtmlDocVisitorTest, ValuesFromOutsideStayInTheirAttribute)
{
  Quorvex::tagDestinationDict.insert("ext", "http://ext/docs");
  auto r = root();
  auto *p = para(r.get());
  // The anchor holds a quote followed by what looks like another attribute. With the quote
  // escaped, all of it stays inside href. The id and the URL below hold a quote for the same
  // reason; in the URL's visible text it stays plain, as it can end nothing there.
  add<DocLinkedWord>(p, QCString("w"), QCString("ext"), QCString("a&b"),
                     QCString("x\" onmouseover=\"alert(1)"), QCString());
  add<DocAnchor>(p, QCString("id\"x"), true);
  add<DocURL>(p, QCString("http://h/p?a=1&b=2\"x"), false);
  std::string out = html(r.get());
  EXPECT_EQ(out, "<p><a class=\"elRef\" quorvex=\"ext:http://ext/docs/\" "
                 "href=\"http://ext/docs/a&amp;b.html#x&quot; onmouseover=&quot;alert(1)\">w</a>"
                 "<a class=\"anchor\" id=\"id&quot;x\"></a>"
                 "<a href=\"http://h/p?a=1&amp;b=2&quot;x\">http://h/p?a=1&amp;b=2\"x</a></p>\n");
  // the same kind of URL found in a comment, and the page stays valid
  checkComments({
      {"see http://h/p?a=1&b=2 now",
       "<p>see <a href=\"http://h/p?a=1&amp;b=2\">http://h/p?a=1&amp;b=2</a> now </p>\n"},
  });
}

TEST_F(HtmlDocVisitorTest, NodesTheParserFillsFromTheModel)
{
  Quorvex::sectionDict = std::make_unique<SectionDict>(17);
  Quorvex::sectionDict->setAutoDelete(true);
  auto section = [](const char *label, const char *file, const char *title,
                    SectionInfo::SectionType type, int level)
  { Quorvex::sectionDict->append(label, new SectionInfo(file, label, title, type, level)); };
  section("s1", "page", "One", SectionInfo::Section, 1);
  section("s2", "page", "T&ouml;ne <x>", SectionInfo::Subsection, 2);
  section("pg", "pg.html", "The Page", SectionInfo::Page, 0);
  auto lists = std::make_unique<SDict<RefList>>(17);
  lists->setAutoDelete(true);
  auto *todo = new RefList("todo", "Todo List", "Todo");
  lists->append("todo", todo);
  // The comments below ask for this item as number 1. Its text goes into the page as HTML, so the
  // b element in it is kept as markup and not escaped.
  int id = todo->addRefItem();
  todo->getRefItem(id)->text = "Fix <b>it</b>";
  todo->getRefItem(id)->listAnchor = "_todo000001";
  // The global holds a borrowed pointer; lists owns the object and dies at the end of the test, so
  // the global is set to null before that.
  Quorvex::xrefLists = lists.get();
  auto variable = [](const char *name)
  {
    return std::make_unique<MemberDef>("a.h", 3, 1, "int", name, "", nullptr, Public, Normal, false,
                                       Member, MemberType_Variable, nullptr, nullptr);
  };
  auto anonymous = variable("@0");
  auto named = variable("v");
  named->setAnchor();
  // pages in sub-directories link upwards to every other page
  Config_getBool("CREATE_SUBDIRS") = true;
  FileDef page("src/", "page.cpp");

  struct ModelRow
  {
    const char *text;
    Definition *ctx;
    MemberDef *md;
    std::string html;
  };
  // The item of the anonymous member @0 has a heading without a link, that of the named one a link
  // to the list page. The type int|long is split at the bar and adds a type cell to both rows,
  // empty where no type was given, while a,b stays in one name cell. Links in the rows with page
  // as context start with ../../, since that page lies two directories down.
  std::vector<ModelRow> rows = {
      {"\\section s1 A\na\n\\subsection s2 B\nb", nullptr, nullptr,
       "<h1><a class=\"anchor\" id=\"s1\"></a>\nOne</h1>\n<p>a </p>\n"
       "<h2><a class=\"anchor\" id=\"s2\"></a>\nT\xC3\xB6ne &lt;x&gt;</h2>\n<p>b </p>\n"},
      {"\\xrefitem todo 1.", nullptr, anonymous.get(),
       "<dl class=\"todo\"><dt><b>Todo:</b></dt><dd>Fix <b>it</b></dd></dl>\n"},
      {"\\xrefitem todo 1.", &page, named.get(),
       "<dl class=\"todo\"><dt><b><a class=\"el\" href=\"../../dd/da0/todo.html#_todo000001\">"
       "Todo:</a></b></dt><dd>Fix <b>it</b></dd></dl>\n"},
      {"\\addindex Foo Bar", nullptr, named.get(),
       "<p><a name=\"" + std::string(named->anchor().data()) + "_Foo:20Bar\"></a> </p>\n"},
      // a page is linked as a whole; a reference with its own text shows that text
      {"see \\ref pg, \\subpage pg and \\ref s1 \"its text\"", &page, nullptr,
       "<p>see <a class=\"el\" href=\"../../pg.html\">The Page</a>, "
       "<a class=\"el\" href=\"../../pg.html\">The Page</a> and "
       "<a class=\"el\" href=\"../../page.html#s1\">its text</a> </p>\n"},
      // a link whose target is not found is its text alone, never a link to the page itself
      {"\\link nowhere gone\\endlink and {@link lost it}", &page, nullptr,
       "<p>gone and it </p>\n"},
      {"\\secreflist\n\\refitem s1 One\n\\endsecreflist", &page, nullptr,
       "<div class=\"multicol\">\n<ul>\n<li><a href=\"../../page.html#s1\">One</a></li>\n</ul>\n"
       "</div>\n "},
      {"\\param int|long $x the x\n\\param a,b both", nullptr, nullptr,
       "<dl class=\"params\"><dt>Parameters</dt><dd>\n  <table class=\"params\">\n    <tr>"
       "<td class=\"paramtype\">int&#160;|&#160;long</td><td class=\"paramname\">$x</td>"
       "<td>the x </td></tr>\n    <tr><td class=\"paramtype\"></td>"
       "<td class=\"paramname\">a,b</td><td>both </td></tr>\n  </table>\n  </dd>\n</dl>\n"},
  };
  std::vector<std::string> outputs;
  for (const ModelRow &r : rows)
  {
    // Context and member go to the parser, and html then walks the tree without either, so what
    // depends on them here, such as the relative path, has been stored in the nodes during
    // parsing.
    std::unique_ptr<DocRoot> root(
        validatingParseDoc("test.h", 1, r.ctx, r.md, r.text, false, false, nullptr, false, false));
    outputs.push_back(html(root.get()));
    EXPECT_EQ(outputs.back(), r.html) << "comment: " << r.text;
  }
  EXPECT_EQ(validate(outputs), "");
  Quorvex::xrefLists = nullptr;
  Quorvex::sectionDict.reset();
}

// A sub-page is linked as a whole page, like a top-level one, although its reference
// carries the page label as anchor (LaTeX needs it, the page is a section there).
TEST_F(HtmlDocVisitorTest, SubPageReferenceLinksThePageWithoutAnchor)
{
  Quorvex::sectionDict = std::make_unique<SectionDict>(17);
  Quorvex::sectionDict->setAutoDelete(true);
  Quorvex::sectionDict->append("child",
                               new SectionInfo("child", "child", "Child", SectionInfo::Page, 0));
  Quorvex::pageSDict = new PageSDict(17);
  Quorvex::pageSDict->setAutoDelete(true);
  auto *parent = new PageDef("doc.md", 1, "parent", "", "Parent");
  auto *child = new PageDef("doc.md", 5, "child", "", "Child");
  Quorvex::pageSDict->append("parent", parent);
  Quorvex::pageSDict->append("child", child);
  parent->addInnerCompound(child);
  ASSERT_TRUE(child->hasParentPage());

  std::unique_ptr<DocRoot> root(validatingParseDoc("test.h", 1, nullptr, nullptr, "see \\ref child",
                                                   false, false, nullptr, false, false));
  DocRef *ref = nullptr;
  for (DocNode *n : static_cast<DocPara *>(root->children().getFirst())->children())
    if (n->kind() == DocNode::Kind_Ref) ref = static_cast<DocRef *>(n);
  ASSERT_NE(ref, nullptr);
  EXPECT_TRUE(ref->isSubPage());
  // The node does carry the anchor child, yet the link below is child.html with no # part: it is
  // the visitor that leaves it out.
  EXPECT_EQ(std::string(ref->anchor().data()), "child");
  std::string out = html(root.get());
  EXPECT_EQ(out, "<p>see <a class=\"el\" href=\"child.html\">Child</a> </p>\n");
  EXPECT_EQ(validate({out}), "");
  delete Quorvex::pageSDict;
  Quorvex::pageSDict = nullptr;
  Quorvex::sectionDict.reset();
}

// Blocks where a paragraph or an inline element cannot hold them: every page stays valid.
TEST_F(HtmlDocVisitorTest, BlocksInParagraphsAndInlineStyles)
{
  Formula inl("$x$"), dsp("\\[y\\]");
  FormulaDict dict;
  for (Formula *f : {&inl, &dsp})
  {
    QCString key;
    key.sprintf("\\form#%d", f->getId());
    dict.insert(key, f);
  }
  FormulaDict *saved = Quorvex::formulaNameDict;
  Quorvex::formulaNameDict = &dict;
  auto comment = [](const char *text, bool singleLine = false)
  {
    // Returns a builder, so the comment is parsed when checkTrees reaches the row and not while
    // the table is being filled. Copying the pointer is enough, as the texts are string literals.
    return [=]
    {
      return Tree(validatingParseDoc("test.h", 1, nullptr, nullptr, text, false, false, nullptr,
                                     singleLine, false));
    };
  };
  // a parameter section with one name and the description paragraph it hands back
  auto paramRow = [](DocPara *p, DocParamSect::Type type, const char *name)
  {
    auto *sect = add<DocParamSect>(p, type);
    auto *pl = add<DocParamList>(sect, type, DocParamSect::Unspecified);
    // Names and descriptions hang in lists of their own beside the children, so add cannot be used
    // and each node is given pl as its parent by hand. The paragraph comes back empty; a caller
    // that leaves it so gets an empty cell.
    pl->parameters().append(new DocWord(pl, QCString(name)));
    auto *d = new DocPara(pl);
    pl->paragraphs().append(d);
    return d;
  };
  auto codeBlock = [](DocPara *p, const char *text)
  {
    add<DocVerbatim>(p, QCString(), QCString(text), DocVerbatim::Code, false, QCString(),
                     QCString(".cpp"));
  };
  QCString dspName, inlName;
  dspName.sprintf("form_%d.png", dsp.getId());
  inlName.sprintf("form_%d.png", inl.getId());
  std::string dspImg =
      "<p class=\"formulaDsp\">\n<img class=\"formulaDsp\" alt=\"\\[y\\]\" src=\"" +
      std::string(dspName.data()) + "\"/>\n</p>\n";
  std::string inlImg =
      "<img class=\"formulaInl\" alt=\"$x$\" src=\"" + std::string(inlName.data()) + "\"/>";
  checkTrees({
      // inherited documentation nests the base's paragraphs in the paragraph that asked
      {"inherited paragraphs, the second holding a parameter section",
       [=]
       {
         auto r = root();
         auto *p = para(r.get());
         // p holds nothing but other paragraphs, and just the inner ones write tags, since one
         // paragraph cannot stand in another.
         word(para(p), "Compares.");
         word(paramRow(para(p), DocParamSect::Param, "o"), "the object");
         return Tree(std::move(r));
       },
       "<p>Compares.</p>\n<dl class=\"params\"><dt>Parameters</dt><dd>\n"
       "  <table class=\"params\">\n"
       "    <tr><td class=\"paramname\">o</td><td>the object</td></tr>\n  </table>\n  </dd>\n"
       "</dl>\n"},
      {"inherited through two levels, a code block in the inner text",
       [=]
       {
         auto r = root();
         // Of the three levels the innermost alone writes tags, and the code block splits it in
         // two. The parameter section goes into a sibling of it under the middle level.
         auto *inner = para(para(para(r.get())));
         word(inner, "Returns");
         codeBlock(inner, "true");
         word(inner, "if equal.");
         paramRow(para(static_cast<DocPara *>(inner->parent())), DocParamSect::Param, "o");
         return Tree(std::move(r));
       },
       "<p>Returns</p>\n<div class=\"fragment\"><div class=\"line\">[cpp numbered] true</div>\n"
       "</div><!-- fragment --><p>if equal.</p>\n<dl class=\"params\"><dt>Parameters</dt><dd>\n"
       "  <table class=\"params\">\n    <tr><td class=\"paramname\">o</td><td></td></tr>\n"
       "  </table>\n  </dd>\n</dl>\n"},
      {"inherited text with a code block in an exception's table cell",
       [=]
       {
         auto r = root();
         auto *d = paramRow(para(r.get()), DocParamSect::Exception, "X");
         // The description is a lone paragraph in its cell and has no tags, and the one nested in
         // it follows suit. So the code block closes nothing, and the text after it opens nothing.
         auto *inherited = para(d);
         word(inherited, "when");
         codeBlock(inherited, "bad");
         word(inherited, "really");
         return Tree(std::move(r));
       },
       "<dl class=\"exception\"><dt>Exceptions</dt><dd>\n  <table class=\"exception\">\n    "
       "<tr><td class=\"paramname\">X</td><td>when<div class=\"fragment\"><div class=\"line"
       "\">[cpp numbered] bad</div>\n</div><!-- fragment -->really</td></tr>\n  </table>\n"
       "  </dd>\n</dl>\n"},
      // a one-line text is a summary's description cell
      {"one-line brief with a display formula",
       [=]
       {
         auto r = std::make_unique<DocRoot>(false, true);
         auto *p = para(r.get());
         word(p, "Squares:");
         add<DocFormula>(p, dsp.getId());
         word(p, "for x.");
         return Tree(std::move(r));
       },
       "Squares:" + dspImg + "for x."},
      {"one-line brief with a display formula in the page's paragraph",
       [=]
       {
         auto r = std::make_unique<DocRoot>(false, true);
         auto *p = para(r.get());
         word(p, "Squares:");
         add<DocFormula>(p, dsp.getId());
         word(p, "for x.");
         // With the page's paragraph open, a display formula must close it first and open it again
         // afterwards. That holds for this last one too: the output ends in a start tag because
         // the page writes the matching end.
         add<DocFormula>(p, dsp.getId());
         return Tree(std::move(r));
       },
       "Squares:</p>\n" + dspImg + "<p>for x.</p>\n" + dspImg + "<p>", true},
      {"one-line brief in the page's paragraph, a formula in its list",
       [=]
       {
         auto r = std::make_unique<DocRoot>(false, true);
         auto *p = para(r.get());
         word(p, "a");
         auto *item = para(add<DocAutoListItem>(add<DocAutoList>(p, 0, false, 0), 0, 1));
         word(item, "x");
         // The list closes the page's paragraph and reopens it behind itself. Within the item no
         // paragraph is open, so this formula adds no such tags, although the walk began inside
         // the page's paragraph.
         add<DocFormula>(item, dsp.getId());
         word(item, "y");
         word(p, "b");
         return Tree(std::move(r));
       },
       "a</p>\n<ul>\n<li>x" + dspImg + "y</li>\n</ul>\n<p>b", true},
      {"one-line brief with an inline and a display formula",
       [=]
       {
         auto r = std::make_unique<DocRoot>(false, true);
         auto *p = para(r.get());
         add<DocFormula>(p, inl.getId());
         add<DocFormula>(p, dsp.getId());
         return Tree(std::move(r));
       },
       inlImg + dspImg},
      {"code block inside bold", comment("<b>bold \\code{.cpp}\nblock();\n\\endcode after</b>"),
       "<p><b>bold </b></p>\n"
       "<div class=\"fragment\"><div class=\"line\">[cpp numbered] block();</div>\n"
       "</div><!-- fragment --><p><b> after</b> </p>\n"},
      {"list inside emphasis", comment("<em>before <ul><li>x</li></ul> after</em>"),
       "<p><em>before </em></p>\n<ul>\n<li>\nx</li>\n</ul>\n<p><em>after</em> </p>\n"},
      {"display formula inside code",
       [=]
       {
         auto r = root();
         auto *p = para(r.get());
         // A style cannot span a block. It is ended before the formula and begun again in the new
         // paragraph, so a and b each have their own code element. The comment rows around this
         // one do the same for bold and emphasis; nested styles come back from the outside in,
         // without an id already written, since an id may occur once in a page.
         add<DocStyleChange>(p, 0, DocStyleChange::Code, true);
         word(p, "a");
         add<DocFormula>(p, dsp.getId());
         word(p, "b");
         add<DocStyleChange>(p, 0, DocStyleChange::Code, false);
         return Tree(std::move(r));
       },
       "<p><code>a</code></p>\n" + dspImg + "<p><code>b</code></p>\n"},
      {"verbatim inside bold inside emphasis, an id not repeated",
       comment("<em id=\"e\"><b>a \\verbatim\nv\n\\endverbatim b</b></em>"),
       "<p><em id=\"e\"><b>a </b></em></p>\n<pre class=\"fragment\">v\n"
       "</pre><p><em><b> b</b></em> </p>\n"},
      {"list inside a <pre>", comment("<pre>a <ul><li>x</li></ul> b</pre>"),
       "<pre>a </pre><ul>\n<li>\nx</li>\n</ul>\n<pre> b</pre> "},
      {"bold ending inside a <pre>", comment("<b>a <pre>b</b> c</pre> d"),
       "<p><b>a </b></p>\n<pre>b c</pre><p><b> d </b></p>\n"},
      {"code block and text inside a div", comment("a <div>b \\code{.cpp}\nc;\n\\endcode d</div>"),
       "<p>a </p>\n<div>b <div class=\"fragment\"><div class=\"line\">[cpp numbered] c;</div>\n"
       "</div><!-- fragment --><p> d</p>\n</div> "},
      {"table whose rows were not read", comment("<table><caption>c</caption><thead></table>"),
       "<table class=\"qvxtable\">\n<caption align=\"bottom\">c</caption>\n<tr><td></td></tr>\n"
       "</table>\n"},
      {"code block inside a <pre>", comment("<pre>\\code{.cpp}\nint x;\n\\endcode</pre>"),
       "<pre>[cpp numbered] int x;\n</pre> "},
      {"code block inside bold inside a <pre>",
       comment("<pre><b>\\code{.cpp}\nint x;\n\\endcode</b></pre>"),
       "<pre><b>[cpp numbered] int x;\n</b></pre> "},
  });
  Quorvex::formulaNameDict = saved;
}
