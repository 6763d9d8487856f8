#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "config.h"
#include "filedicts.h"
#include "parsefixture.h"

using namespace parsefixture;

namespace
{
/** Where the grid put every cell: "row,col" per cell, the visible cells of each row after
 *  "v", the rows separated by "|", and the column count at the end. */
std::string gridOf(DocHtmlTable *t)
{
  std::string s;
  for (DocNode *r : t->children())
  {
    auto *row = static_cast<DocHtmlRow *>(r);
    s += std::to_string(row->rowIndex()) + ":";
    for (DocNode *c : row->children())
    {
      auto *cell = static_cast<DocHtmlCell *>(c);
      s += " " + std::to_string(cell->rowIndex()) + "," + std::to_string(cell->columnIndex());
    }
    s += " v" + std::to_string(row->visibleCells()) + "|";
  }
  return s + "cols " + std::to_string(t->numColumns());
}

/** Runs \a check on the tree of \a text in the parser's child and gives back what it wrote. */
std::string inspect(const std::string &text, std::string &warnings,
                    const std::function<std::string(DocRoot *)> &check)
{
  TempDir dir;
  std::string facts = dir.file("facts");
  Parsed p = inParser(
      [&]
      {
        std::unique_ptr<DocNode> root = parseDoc(text);
        writeFile(facts, check(static_cast<DocRoot *>(root.get())));
        return std::unique_ptr<DocNode>();
      });
  warnings = p.warnings;
  return readFile(facts);
}

DocNode *firstChild(DocNode *n)
{
  return static_cast<DocPara *>(n)->children().getFirst();
}

/** The word that ends the text, searched from the last child down. */
std::string lastWord(DocNode *n)
{
  while (n->kind() != DocNode::Kind_Word)
  {
    // white space after the last word is skipped
    DocNodeList *kids = nullptr;
    switch (n->kind())
    {
    case DocNode::Kind_Root:
      kids = &static_cast<DocRoot *>(n)->children();
      break;
    case DocNode::Kind_Para:
      kids = &static_cast<DocPara *>(n)->children();
      break;
    case DocNode::Kind_HtmlList:
      kids = &static_cast<DocHtmlList *>(n)->children();
      break;
    case DocNode::Kind_HtmlListItem:
      kids = &static_cast<DocHtmlListItem *>(n)->children();
      break;
    case DocNode::Kind_AutoList:
      kids = &static_cast<DocAutoList *>(n)->children();
      break;
    case DocNode::Kind_AutoListItem:
      kids = &static_cast<DocAutoListItem *>(n)->children();
      break;
    default:
      return "";
    }
    DocNode *last = nullptr;
    for (DocNode *c : *kids)
      if (c->kind() != DocNode::Kind_WhiteSpace) last = c;
    if (!last) return "";
    n = last;
  }
  return static_cast<DocWord *>(n)->word().data();
}

size_t count(const std::string &s, const std::string &what)
{
  size_t n = 0;
  for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1))
    n++;
  return n;
}
} // namespace

TEST(HtmlTags, TagsInParagraphs)
{
  checkRows({
      // a line break may be written empty; a style tag written so warns and still opens
      {"a<br/>b <b/>x", "<root>\n.<para>\n..a<br/>b <bold>x </bold>\n.</para>\n</root>\n",
       "test.h:1: Warning: HTML tags may not use the 'empty tag' XHTML syntax.\n"
       "test.h:2: Warning: end of comment block while expecting command </b>\n"},
      {"<li>x <item>y", "<root>\n.<para>\n..x y \n.</para>\n</root>\n",
       "test.h:1: Warning: lonely <li> tag found\n"
       "test.h:1: Warning: lonely <item> tag found\n"},
      // no empty paragraph before the first element; inside text it starts a new one
      {"<para>first\nsecond</para> text <para>more",
       "<root>\n.<para>\n..first second\n.</para>\n.<para>\n..text \n.</para>\n"
       ".<para>\n..more \n.</para>\n</root>\n",
       ""},
      // in XML documentation a code element is a block up to its end tag
      {"<summary>s</summary><code>int a;\n  b();</code> after",
       "<root>\n.<para>\n..s\n.</para>\n.<para>\n..<code>int a;\n"
       "  b();</code> after \n.</para>\n</root>\n",
       ""},
      // an unknown tag comes back as one word with its attributes
      {"x <foo bar=\"1\" z=\"q\">y",
       "<root>\n.<para>\n..x <foo bar=\"1\" z=\"q\">y \n.</para>\n</root>\n",
       "test.h:1: Warning: Unsupported xml/html tag <foo> found\n"},
      {"<h2>Title</h3>after",
       "<root>\n.<para>\n..<h2>\n...Title\n..</h2>\n.</para>\n.<para>\n..after \n"
       ".</para>\n</root>\n",
       "test.h:1: Warning: <h2> ended with </h3>\n"},
      {"<h1>t \\ref x<i>i</i></h1>",
       "<root>\n.<para>\n..<h1>\n...t  x<italic>i</italic>\n..</h1>\n.</para>\n"
       "</root>\n",
       "test.h:1: Warning: Illegal command ref as part of a <h1> tag\n"},
      {"<blockquote>q</blockquote>x",
       "<root>\n.<para>\n..<blockquote>\n...<para>\n....q\n...</para>\n"
       "..</blockquote>\n..x \n.</para>\n</root>\n",
       ""},
  });
}

TEST(HtmlTags, AnchorsLinksAndImages)
{
  checkRows({
      {"<a name=\"\">x", "<root>\n.<para>\n..x \n.</para>\n</root>\n",
       "test.h:1: Warning: found <a> tag with name option but without value!\n"},
      // a name makes only an anchor; an URL inside a link text is a plain word
      {"<a name=\"x\" href=\"y\">t</a> <a href=\"y\">see http://e.com/p</a>",
       "<root>\n.<para>\n..<anchor name=\"x\"/>t \n..<a url=\"y\">\n"
       "...see http://e.com/p\n..</a>\n.. \n.</para>\n</root>\n",
       ""},
      // an id names an anchor as a name does, unless the tag is a link
      {"<a id=\"sec\">Section</a> <a id=\"\">e</a>",
       "<root>\n.<para>\n..<anchor name=\"sec\"/>Section e \n.</para>\n</root>\n",
       "test.h:1: Warning: found <a> tag with id option but without value!\n"},
      {"a<p id=\"p1\">b",
       "<root>\n.<para>\n..a<anchor name=\"p1\"/>\n.</para>\n.<para>\n..b \n.</para>\n</root>\n",
       ""},
      // a line break or a ruler keeps its id as an anchor in front of it; the text goes on
      {"a<br id=\"m\">b<hr id=\"r\">c<br>d",
       "<root>\n.<para>\n..a<anchor name=\"m\"/><br/>b<anchor name=\"r\"/><hr>c<br/>d \n.</para>\n"
       "</root>\n",
       ""},
      {"<a id=\"x\" href=\"#y\">t</a>",
       "<root>\n.<para>\n..<a url=\"#y\">\n...t\n..</a>\n.. \n.</para>\n</root>\n", ""},
      // every source gives an image, holding the other attributes
      {"<img src=\"a.png\" src=\"b.png\" alt=\"t\">",
       "<root>\n.<para>\n..<image src=\"a.png\" type=\"html\" width= height=>\n"
       "..</image>\n..<image src=\"b.png\" type=\"html\" width= height=>\n..</image>\n"
       ".. \n.</para>\n</root>\n",
       ""},
  });
}

TEST(XmlTags, SectionsAndReferences)
{
  checkRows({
      // the second see-also joins the section the first one opened
      {"<see cref=\"x\">text</see> <see cref=\"y\"/><seealso cref=\"x\"/><seealso cref=\"y\"/>",
       "<root>\n.<para>\n..<link ref=\"\" file=\"\" anchor=\"\">\n...text\n..</link>\n"
       ".. y\n..<simplesect type=see>\n...<para>\n....x, y\n...</para>\n"
       "..</simplesect>\n.</para>\n</root>\n",
       "test.h:1: Warning: unable to resolve link to `x' for \\link command\n"
       "test.h:1: Warning: unable to resolve link to `y' for \\link command\n"},
      {"<param name=\"p\">the p</param><exception "
       "cref=\"E\">thrown</exception><returns>r</returns>",
       "<root>\n.<para>\n..<paramsect type=param>\n"
       "...<parameters><param>....p</param>\n\n....<para>\n.....the p\n....</para>\n"
       "...</parameters>\n..</paramsect>\n..<paramsect type=exception>\n"
       "...<parameters><param>....E</param>\n\n....<para>\n.....thrown\n....</para>\n"
       "...</parameters>\n..</paramsect>\n..<simplesect type=return>\n...<para>\n"
       "....r\n...</para>\n..</simplesect>\n.</para>\n</root>\n",
       ""},
      // an empty name is only reported with WARN_NO_PARAMDOC
      {"<param name=\"\">d</param> <param>e</param>",
       "<root>\n.<para>\n..d\n.</para>\n.<para>\n..e\n.</para>\n</root>\n",
       "test.h:1: Warning: Missing 'name' attribute from <param> tag.\n"},
      // C#'s braces of a generic cref are angle brackets, in every element naming one
      {"<see cref=\"Runner{TResult}\"/> <seealso cref=\"Options{T}.Handle\"/>"
       "<exception cref=\"Failure{T}\">thrown</exception> next",
       "<root>\n.<para>\n..Runner<TResult> \n..<simplesect type=see>\n...<para>\n"
       "....Options<T>::Handle\n...</para>\n..</simplesect>\n..<paramsect type=exception>\n"
       "...<parameters><param>....Failure<T></param>\n\n....<para>\n.....thrown\n....</para>\n"
       "...</parameters>\n..</paramsect>\n..next \n.</para>\n</root>\n",
       "test.h:1: Warning: unable to resolve link to `Runner<TResult>' for \\link command\n"},
      // an ID string's kind prefix and arity marks go; an unknown kind letter stays
      {"<see cref=\"T:System.Collections.Generic.IEnumerator`1\"/> <see "
       "cref=\"M:N.Outer`1.Inner`2.Add(`0)\"/> <seealso cref=\"M:N.C.F``1(``0,System.Int32)\"/>"
       "<exception cref=\"T:DataSet\">thrown</exception> <see cref=\"X:Y`1\"/> next",
       "<root>\n.<para>\n..System.Collections.Generic.IEnumerator N.Outer.Inner.Add \n"
       "..<simplesect type=see>\n...<para>\n....N.C.F\n...</para>\n..</simplesect>\n"
       "..<paramsect type=exception>\n...<parameters><param>....DataSet</param>\n\n"
       "....<para>\n.....thrown\n....</para>\n...</parameters>\n..</paramsect>\n"
       "..X:Y`1 next \n.</para>\n</root>\n",
       "test.h:1: Warning: unable to resolve link to `System.Collections.Generic.IEnumerator' for "
       "\\link command\n"
       "test.h:1: Warning: unable to resolve link to `N.Outer.Inner.Add' for \\link command\n"
       "test.h:1: Warning: unable to resolve link to `X:Y`1' for \\link command\n"},
      // a link to an address, with or without its own text, inside the paragraph
      {"see <see href=\"https://example.org/a\"/> or <see href=\"https://example.org/b\">the "
       "<b>guide</b></see> for more <see href=\"https://example.org/c\"></see> end",
       "<root>\n.<para>\n..see https://example.org/a or \n..<a url=\"https://example.org/b\">\n"
       "...the <bold>guide</bold>\n..</a>\n.. for more \n..<a url=\"https://example.org/c\">\n"
       "...https://example.org/c\n..</a>\n.. end \n.</para>\n</root>\n",
       ""},
      // a keyword of the language: code, no link and no warning
      {"or <see langword=\"null\"/> at the end",
       "<root>\n.<para>\n..or <code>null</code> at the end \n.</para>\n</root>\n", ""},
      {"<paramref name=\"p\"/>and <typeparamref/>",
       "<root>\n.<para>\n..<italic>p</italic> and  \n.</para>\n</root>\n",
       "test.h:1: Warning: Missing 'name' attribute from <paramtyperef> tag.\n"},
      // escapes are stored as plain characters, the blanks around trimmed
      {"\\addindex  a\\@b\\::c  \nnext",
       "<root>\n.<para>\n..<indexentry>a@b::c</indexentry>\n next \n.</para>\n"
       "</root>\n",
       ""},
  });
}

TEST(XmlTags, EmptyParamNameWarnsWithParamDocOption)
{
  checkRows(
      {
          {"<param name=\"\">d</param>", "<root>\n.<para>\n..d\n.</para>\n</root>\n",
           "test.h:1: Warning: empty 'name' attribute for <param> tag.\n"},
      },
      [] { Config_getBool("WARN_NO_PARAMDOC") = true; });
}

TEST(StyleTags, UnbalancedAcrossLevels)
{
  checkRows({
      // closed inside the list item: at another level, so it stays open
      {"<b>x<ul><li>y</b></ul>",
       "<root>\n.<para>\n..<bold>x\n..<ul>\n...<li>\n....<para>\n.....y\n....</para>\n"
       "...</li>\n..</ul>\n..</bold>\n.</para>\n</root>\n",
       "test.h:1: Warning: found </b> at different nesting level (5) than expected (2)\n"
       "test.h:2: Warning: end of comment block while expecting command </b>\n"},
      // the unclosed tags are reported starting from the one opened last
      {"<b><em>x", "<root>\n.<para>\n..<bold><italic>x </italic></bold>\n.</para>\n</root>\n",
       "test.h:2: Warning: end of comment block while expecting command </em>\n"
       "test.h:2: Warning: end of comment block while expecting command </b>\n"},
  });
}

TEST(Tables, CaptionsRowsAndXmlTables)
{
  checkRows({
      // a second caption ends the table without rows; the rest is running text
      {"<table><caption>c1</caption><caption>c2</caption><tr><td>x</table>",
       "<root>\n.<para>\n..<table rows=\"0\" cols=\"0\">\n...<caption>\n....c1\n"
       "...</caption>\n..</table>\n..c2\n.</para>\n.<para>\n..x\n.</para>\n</root>\n",
       "test.h:1: Warning: table already has a caption, found another one\n"
       "test.h:1: Warning: Unexpected tag </caption> found\n"},
      // a caption links as the text around the table does
      {"<table><caption>By {@link X}</caption><tr><td>x</td></tr></table>",
       "<root>\n.<para>\n..<table rows=\"1\" cols=\"1\">\n...<tr>\n....<td>\n.....<para>\n"
       "......x\n.....</para>\n....</td>\n...</tr>\n...<caption>\n....By \n"
       "....<link ref=\"\" file=\"\" anchor=\"\">\n.....X\n....</link>\n...</caption>\n"
       "..</table>\n.</para>\n</root>\n",
       "test.h:1: Warning: unable to resolve link to `X' for \\link command\n"},
      {"<table>hello<tr><td>x</table>",
       "<root>\n.<para>\n..<table rows=\"0\" cols=\"0\">\n..</table>\n.</para>\n"
       ".<para>\n..x\n.</para>\n</root>\n",
       "test.h:1: Warning: expected <tr> tag but found TK_LNKWORD token instead!\n"},
      // row groups are accepted around rows and otherwise ignored: the heading row stays one
      {"<table><caption>C</caption>\n<thead><tr><th>H</th></tr></thead>\n"
       "<tbody><tr><td>b</td></tr></tbody>\n<tfoot><tr><td>f</td></tr></tfoot>\n</table>",
       "<root>\n.<para>\n..<table rows=\"3\" cols=\"1\">\n...<tr>\n....<th>\n.....<para>\n"
       "......H \n.....</para>\n....</th>\n...</tr>\n...<tr>\n....<td>\n.....<para>\n"
       "......b \n.....</para>\n....</td>\n...</tr>\n...<tr>\n....<td>\n.....<para>\n"
       "......f \n.....</para>\n....</td>\n...</tr>\n...<caption>\n....C\n...</caption>\n"
       "..</table>\n.</para>\n</root>\n",
       ""},
      {"<table><tbody>\n<tr><td>x</td></tr>\n</tbody></table>",
       "<root>\n.<para>\n..<table rows=\"1\" cols=\"1\">\n...<tr>\n....<td>\n.....<para>\n"
       "......x \n.....</para>\n....</td>\n...</tr>\n..</table>\n.</para>\n</root>\n",
       ""},
      // the header row has heading cells, the item rows do not
      {"<list "
       "type=\"table\"><listheader><term>T</term><description>D</description></"
       "listheader><item><term>a</term><description>b</description></item></list>after",
       "<root>\n.<para>\n..<table rows=\"2\" cols=\"2\">\n...<tr>\n....<th>\n"
       ".....<para>\n......T\n.....</para>\n....</th>\n....<th>\n.....<para>\n"
       "......D\n.....</para>\n....</th>\n...</tr>\n...<tr>\n....<td>\n.....<para>\n"
       "......a\n.....</para>\n....</td>\n....<td>\n.....<para>\n......b\n"
       ".....</para>\n....</td>\n...</tr>\n..</table>\n.</para>\n.<para>\n..after \n"
       ".</para>\n</root>\n",
       ""},
  });
}

TEST(Lists, AutoAndSimpleLists)
{
  checkRows({
      // explicit numbers are kept; a lower one starts a new list
      {"1. one\n3. three\n2. two",
       "<root>\n.<para>\n..<ol>\n...<li>\n....<para>\n.....one\n....</para>\n"
       "...</li>\n...<li>\n....<para>\n.....three\n....</para>\n...</li>\n..</ol>\n"
       "..<ol>\n...<li>\n....<para>\n.....two \n....</para>\n...</li>\n..</ol>\n"
       ".</para>\n</root>\n",
       ""},
      {"- bullet\n1. numbered",
       "<root>\n.<para>\n..<ul>\n...<li>\n....<para>\n.....bullet\n....</para>\n"
       "...</li>\n..</ul>\n..<ol>\n...<li>\n....<para>\n.....numbered \n....</para>\n"
       "...</li>\n..</ol>\n.</para>\n</root>\n",
       ""},
      // text indented past the marker stays in the item
      {"- item\n\n  indented\n\nback",
       "<root>\n.<para>\n..<ul>\n...<li>\n....<para>\n.....item\n....</para>\n"
       "....<para>\n.....indented\n....</para>\n...</li>\n..</ul>\n.</para>\n.<para>\n"
       "..back \n.</para>\n</root>\n",
       ""},
      // a number that a line break puts first continues the paragraph, unless it is 1; a
      // line holding only a number and its full stop is text
      {"0 to\n255.\n\nNext.",
       "<root>\n.<para>\n..0 to 255.\n.</para>\n.<para>\n..Next. \n.</para>\n</root>\n", ""},
      {"Wait for\n2. then go.", "<root>\n.<para>\n..Wait for 2. then go. \n.</para>\n</root>\n",
       ""},
      {"Steps:\n1. one\n2. two",
       "<root>\n.<para>\n..Steps:\n..<ol>\n...<li>\n....<para>\n.....one\n....</para>\n...</li>\n"
       "...<li>\n....<para>\n.....two \n....</para>\n...</li>\n..</ol>\n.</para>\n</root>\n",
       ""},
      // outside a list a full stop on its own line is text; inside one it ends the list
      {"A sentence\n.\nMore.", "<root>\n.<para>\n..A sentence. More. \n.</para>\n</root>\n", ""},
      {"- x\n- y\n.\nTail",
       "<root>\n.<para>\n..<ul>\n...<li>\n....<para>\n.....x\n....</para>\n...</li>\n...<li>\n"
       "....<para>\n.....y\n....</para>\n...</li>\n..</ul>\n..Tail \n.</para>\n</root>\n",
       ""},
      {"\\li one\n\\li two\n\nafter",
       "<root>\n.<para>\n..<ul>\n...<li>\n....<para>\n.....one \n....</para>\n"
       "...</li>\n...<li>\n....<para>\n.....two\n....</para>\n...</li>\n..</ul>\n"
       "..after \n.</para>\n</root>\n",
       ""},
  });
}

TEST(Lists, HtmlXmlAndDescriptionLists)
{
  checkRows({
      {"<ul></ul>x",
       "<root>\n.<para>\n..<ul>\n...<li>\n...</li>\n..</ul>\n..x \n.</para>\n</root>\n",
       "test.h:1: Warning: empty list!\n"},
      // the word that should have been an item is dropped; the rest is outside the list
      {"<ol>text<li>y</ol>",
       "<root>\n.<para>\n..<ol>\n...<li>\n...</li>\n..</ol>\n..y \n.</para>\n</root>\n",
       "test.h:1: Warning: expected <li> tag but found TK_LNKWORD token instead!\n"
       "test.h:1: Warning: lonely <li> tag found\n"
       "test.h:1: Warning: found </ol> tag without matching <ol>\n"},
      {"<ul><li>a<li>b",
       "<root>\n.<para>\n..<ul>\n...<li>\n....<para>\n.....a\n....</para>\n...</li>\n"
       "...<li>\n....<para>\n.....b \n....</para>\n...</li>\n..</ul>\n.</para>\n"
       "</root>\n",
       "test.h:2: Warning: unexpected end of comment while inside <ul> block\n"},
      // a title followed by another title keeps an empty data part
      {"<dl><dt>a<dt>b<dd>c</dl>",
       "<root>\n.<para>\n..<dl>\n...<dt>\n....a\n...</dt>\n...<dd>\n...</dd>\n"
       "...<dt>\n....b\n...</dt>\n...<dd>\n....<para>\n.....c\n....</para>\n...</dd>\n"
       "..</dl>\n.</para>\n</root>\n",
       ""},
      {"<dl><dt>t \\ref sec <dd>d</dl>",
       "<root>\n.<para>\n..<dl>\n...<dt>\n....t \n"
       "....<ref ref=\"\" file=\"\" anchor=\"\" targetTitle=\"sec\" hasLinkText=\"yes\" "
       "refToAnchor=\"no\" refToSection=\"no\">\n"
       ".....sec\n....</ref>\n.... \n...</dt>\n...<dd>\n....<para>\n.....d\n"
       "....</para>\n...</dd>\n..</dl>\n.</para>\n</root>\n",
       "test.h:1: Warning: unable to resolve reference to `sec' for \\ref command\n"},
      {"<dl><dt>x \\link sec the text\\endlink<dd>d</dl>",
       "<root>\n.<para>\n..<dl>\n...<dt>\n....x \n"
       "....<link ref=\"\" file=\"\" anchor=\"\">\n.....the text\n....</link>\n"
       "...</dt>\n...<dd>\n....<para>\n.....d\n....</para>\n...</dd>\n..</dl>\n"
       ".</para>\n</root>\n",
       "test.h:1: Warning: unable to resolve link to `sec' for \\link command\n"},
      {"<list type=\"number\"><item>one</item><item>two</item></list>after",
       "<root>\n.<para>\n..<ol>\n...<li>\n....<para>\n.....one\n....</para>\n"
       "...</li>\n...<li>\n....<para>\n.....two\n....</para>\n...</li>\n..</ol>\n"
       "..after \n.</para>\n</root>\n",
       ""},
  });
}

TEST(Tables, GridPlacesEveryCell)
{
  struct Case
  {
    const char *text;
    const char *grid;
  } cases[] = {
      // a cell spanning two rows pushes the next row's first cell to column 2
      {"<table><tr><td rowspan=\"2\">a<td>b<tr><td>c</table>", "1: 1,1 1,2 v2|2: 2,2 v2|cols 2"},
      {"<table><tr><td colspan=\"3\">a<td>b</table>", "1: 1,1 1,4 v2|cols 4"},
      // 0 and a word count as one column; a word as row span is no span
      {"<table><tr><td colspan=\"0\">a<td colspan=\"x\" rowspan=\"x\">b<td>c<tr><td>d</table>",
       "1: 1,1 1,2 1,3 v3|2: 2,1 v1|cols 3"},
      // huge spans are clamped: the grid stays small and nothing overflows
      {"<table><tr><td colspan=\"2147483647\">a<td>b</table>", "1: 1,1 1,1001 v2|cols 1001"},
      {"<table><tr><td rowspan=\"99999999999\">a<tr><td>b<tr><td>c</table>",
       "1: 1,1 v1|2: 2,2 v2|3: 3,2 v2|cols 2"},
      // the column count is the widest row
      {"<table><tr><td>a<tr><td>b<td>c<td>d<tr><td>e</table>",
       "1: 1,1 v1|2: 2,1 2,2 2,3 v3|3: 3,1 v1|cols 3"},
  };
  for (const Case &c : cases)
  {
    std::string warnings;
    std::string grid =
        inspect(c.text, warnings,
                [](DocRoot *root)
                {
                  auto *t = static_cast<DocHtmlTable *>(firstChild(root->children().getFirst()));
                  return gridOf(t);
                });
    EXPECT_EQ(grid, c.grid) << c.text;
    EXPECT_EQ(warnings, "") << c.text;
  }
}

TEST(Tables, HeadingCellsAndItemNumbers)
{
  std::string warnings;
  // <th> marks only the cell it opens; the next <td> is an ordinary cell again
  std::string cells =
      inspect("<table><tr><th>h<td>d<th>e</table>", warnings,
              [](DocRoot *root)
              {
                auto *t = static_cast<DocHtmlTable *>(firstChild(root->children().getFirst()));
                std::string s;
                for (DocNode *c : static_cast<DocHtmlRow *>(t->children().getFirst())->children())
                  s += static_cast<DocHtmlCell *>(c)->isHeading() ? "th " : "td ";
                return s;
              });
  EXPECT_EQ(cells, "th td th ");
  EXPECT_EQ(warnings, "");
  // explicit markers keep their numbers; a lower number opens a new list
  std::string numbers =
      inspect("1. one\n3. three\n2. two", warnings,
              [](DocRoot *root)
              {
                std::string s;
                for (DocNode *l : static_cast<DocPara *>(root->children().getFirst())->children())
                {
                  if (l->kind() != DocNode::Kind_AutoList) continue;
                  for (DocNode *i : static_cast<DocAutoList *>(l)->children())
                    s += std::to_string(static_cast<DocAutoListItem *>(i)->itemNumber()) + " ";
                  s += "| ";
                }
                return s;
              });
  EXPECT_EQ(numbers, "1 3 | 2 | ");
  EXPECT_EQ(warnings, "");
}

TEST(Tables, CellAttributeAccessors)
{
  struct Case
  {
    std::vector<HtmlAttrib> attribs;
    int rowSpan, colSpan;
    DocHtmlCell::Alignment align;
  } cases[] = {
      {{}, 0, 1, DocHtmlCell::Left},
      // names in any case; only the first attribute of a name counts
      {{{"ROWSPAN", "3"}, {"rowspan", "5"}, {"ColSpan", "2"}, {"ALIGN", "Center"}},
       3,
       2,
       DocHtmlCell::Center},
      {{{"rowspan", "-4"}, {"colspan", "-4"}, {"align", "right"}}, 0, 1, DocHtmlCell::Right},
      {{{"rowspan", "70000"}, {"colspan", "5000"}, {"align", "middle"}},
       65534,
       1000,
       DocHtmlCell::Left},
  };
  for (const Case &c : cases)
  {
    HtmlAttribList list;
    for (const HtmlAttrib &a : c.attribs)
      list.append(a);
    DocHtmlCell cell(nullptr, list, false);
    EXPECT_EQ(cell.rowSpan(), c.rowSpan);
    EXPECT_EQ(cell.colSpan(), c.colSpan);
    EXPECT_EQ(cell.alignment(), c.align);
  }
}

TEST(Nesting, DeepMarkupIsKeptAsTextWithOneWarning)
{
  std::string deepUl;
  for (int i = 0; i < 100000; i++)
    deepUl += "<ul><li>";
  // every marker one column deeper than the one before
  std::string deepAutoList;
  for (int i = 0; i < 10000; i++)
    deepAutoList += std::string((size_t)i, ' ') + "- x\n";
  for (const std::string &text : {deepUl + "after", deepAutoList + "after"})
  {
    std::string warnings;
    std::string facts = inspect(text, warnings, [](DocRoot *root) { return lastWord(root); });
    EXPECT_EQ(facts, "after");
    EXPECT_EQ(count(warnings, "maximum nesting level 500 reached"), 1u);
  }
}

TEST(HtmlTags, UrlInLinkTextStaysAWord)
{
  // the printed tree shows words and URLs alike, so look at the node kinds
  std::string warnings;
  std::string kinds =
      inspect("<a href=\"y\">http://e.com/p</a> http://e.com/q", warnings,
              [](DocRoot *root)
              {
                auto *par = static_cast<DocPara *>(root->children().getFirst());
                auto *href = static_cast<DocHRef *>(par->children().getFirst());
                DocNode *inside = href->children().getFirst();
                DocNode *after = par->children().getLast();
                if (after->kind() == DocNode::Kind_WhiteSpace)
                  after = par->children().at(par->children().count() - 2);
                return std::string(inside->kind() == DocNode::Kind_Word ? "word" : "other") +
                       (after->kind() == DocNode::Kind_URL ? " url" : " other");
              });
  EXPECT_EQ(kinds, "word url");
  EXPECT_EQ(warnings, "");
}

TEST(XmlTags, CodeInACSharpCommentIsABlock)
{
  // the summary that marks XML documentation is read apart from the example; in a C# file the
  // element is a block with its lines all the same, and <c> stays inline
  const char *text = "<example>\n<code>\nvar log = Make()\n    .Write();\n</code>\n"
                     "with <c>log</c>\n<code source=\"a.cs\" region=\"r\" />\nand after\n</example>";
  for (const char *file : {"a.cs", "a.h"})
  {
    SCOPED_TRACE(file);
    Parsed p = inParser(
        [&]
        {
          Quorvex::inputNameDict = new FileNameDict(17);
          Quorvex::inputNameDict->setAutoDelete(true);
          registerFile(Quorvex::inputNameDict, "/src", file);
          if (std::string(file) == "a.cs")
            Quorvex::inputNameDict->find(file)->at(0)->setLanguage(SrcLangExt_CSharp);
          return std::unique_ptr<DocNode>(validatingParseDoc(file, 1, nullptr, nullptr, text, false,
                                                             false, nullptr, false, false));
        });
    bool block = p.tree.find("var log = Make()\n    .Write();") != std::string::npos;
    EXPECT_EQ(block, std::string(file) == "a.cs") << p.tree;
    EXPECT_NE(p.tree.find("with <code>log</code>"), std::string::npos) << p.tree;
    // an empty element holds nothing and leaves the text after it as it is
    EXPECT_NE(p.tree.find("and after"), std::string::npos) << p.tree;
    if (std::string(file) == "a.cs") EXPECT_EQ(p.warnings, "");
  }
}
