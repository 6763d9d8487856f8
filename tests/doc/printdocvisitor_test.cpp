#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "docnode.h"
#include "ftextstream.h"
#include "printdocvisitor.h"

namespace
{
std::string print(DocNode *n)
{
  QGString out;
  {
    FTextStream t(&out);
    PrintDocVisitor v(t);
    n->accept(&v);
  }
  return out.length() ? std::string(out.data(), out.length()) : std::string();
}

} // namespace

TEST(PrintDocVisitor, TwoWordCommentGivesFiveLines)
{
  DocRoot root(false, false);
  auto *para = static_cast<DocPara *>(root.children().append(new DocPara(&root)));
  para->children().append(new DocWord(para, "hello"));
  para->children().append(new DocWhiteSpace(para, "   "));
  para->children().append(new DocWord(para, "world"));
  EXPECT_EQ(print(&root), "<root>\n"
                          ".<para>\n"
                          "..hello world\n"
                          ".</para>\n"
                          "</root>\n");
}

TEST(PrintDocVisitor, NestedListsAddOneDotPerLevel)
{
  DocRoot root(false, false);
  auto *para = static_cast<DocPara *>(root.children().append(new DocPara(&root)));
  auto *ul =
      static_cast<DocAutoList *>(para->children().append(new DocAutoList(para, 0, false, 1)));
  auto *item = static_cast<DocAutoListItem *>(ul->children().append(new DocAutoListItem(ul, 0, 1)));
  auto *ip = static_cast<DocPara *>(item->children().append(new DocPara(item)));
  ip->children().append(new DocWord(ip, "a"));
  auto *ol = static_cast<DocAutoList *>(ip->children().append(new DocAutoList(ip, 2, true, 2)));
  auto *item2 =
      static_cast<DocAutoListItem *>(ol->children().append(new DocAutoListItem(ol, 2, 1)));
  auto *ip2 = static_cast<DocPara *>(item2->children().append(new DocPara(item2)));
  ip2->children().append(new DocWord(ip2, "b"));
  EXPECT_EQ(print(&root), "<root>\n"
                          ".<para>\n"
                          "..<ul>\n"
                          "...<li>\n"
                          "....<para>\n"
                          ".....a\n"
                          ".....<ol>\n"
                          "......<li>\n"
                          ".......<para>\n"
                          "........b\n"
                          ".......</para>\n"
                          "......</li>\n"
                          ".....</ol>\n"
                          "....</para>\n"
                          "...</li>\n"
                          "..</ul>\n"
                          ".</para>\n"
                          "</root>\n");
}

TEST(PrintDocVisitor, OpeningAndClosingOfEveryComposite)
{
  HtmlAttribList attrs;
  attrs.append({"class", "x"});
  struct Case
  {
    std::function<std::unique_ptr<DocNode>()> build;
    const char *expected;
  };
  const std::vector<Case> cases = {
      {[] { return std::make_unique<DocRoot>(false, false); }, "<root>\n</root>\n"},
      {[] { return std::make_unique<DocText>(); }, "<text>\n</text>\n"},
      {[] { return std::make_unique<DocPara>(nullptr); }, "<para>\n</para>\n"},
      {[] { return std::make_unique<DocAutoList>(nullptr, 0, true, 1); }, "<ol>\n</ol>\n"},
      {[] { return std::make_unique<DocAutoList>(nullptr, 0, false, 1); }, "<ul>\n</ul>\n"},
      {[] { return std::make_unique<DocAutoListItem>(nullptr, 0, 1); }, "<li>\n</li>\n"},
      {[] { return std::make_unique<DocSimpleList>(nullptr); }, "<ul>\n</ul>\n"},
      {[] { return std::make_unique<DocSimpleListItem>(nullptr); },
       "<li>\n.<para>\n.</para>\n</li>\n"},
      {[&] { return std::make_unique<DocHtmlList>(nullptr, attrs, DocHtmlList::Ordered); },
       "<ol>\n</ol>\n"},
      {[&] { return std::make_unique<DocHtmlList>(nullptr, attrs, DocHtmlList::Unordered); },
       "<ul>\n</ul>\n"},
      {[&] { return std::make_unique<DocHtmlListItem>(nullptr, attrs, 3); }, "<li>\n</li>\n"},
      {[] { return std::make_unique<DocSimpleSect>(nullptr, DocSimpleSect::Authors); },
       "<simplesect type=authors>\n</simplesect>\n"},
      {[] { return std::make_unique<DocSimpleSect>(nullptr, DocSimpleSect::Invar); },
       "<simplesect type=invar>\n</simplesect>\n"},
      {[] { return std::make_unique<DocTitle>(nullptr); }, "<title>\n</title>\n"},
      {[] { return std::make_unique<DocSection>(nullptr, 2, "sec"); }, "<sect2>\n</sect2>\n"},
      {[&] { return std::make_unique<DocHtmlDescList>(nullptr, attrs); }, "<dl>\n</dl>\n"},
      {[&] { return std::make_unique<DocHtmlDescTitle>(nullptr, attrs); }, "<dt>\n</dt>\n"},
      {[] { return std::make_unique<DocHtmlDescData>(nullptr); }, "<dd>\n</dd>\n"},
      {[&]
       {
         auto t = std::make_unique<DocHtmlTable>(nullptr, attrs);
         t->children().append(new DocHtmlRow(t.get(), attrs));
         t->children().append(new DocHtmlRow(t.get(), attrs));
         return t;
       },
       "<table rows=\"2\" cols=\"0\">\n.<tr>\n.</tr>\n.<tr>\n.</tr>\n</table>\n"},
      {[&] { return std::make_unique<DocHtmlCell>(nullptr, attrs, true); }, "<th>\n</th>\n"},
      {[&] { return std::make_unique<DocHtmlCell>(nullptr, attrs, false); }, "<td>\n</td>\n"},
      {[&] { return std::make_unique<DocHtmlCaption>(nullptr, attrs); }, "<caption>\n</caption>\n"},
      {[] { return std::make_unique<DocInternal>(nullptr); }, "<internal>\n</internal>\n"},
      {[&] { return std::make_unique<DocHRef>(nullptr, attrs, "http://a.b/c", ""); },
       "<a url=\"http://a.b/c\">\n</a>\n"},
      {[&] { return std::make_unique<DocHtmlHeader>(nullptr, attrs, 3); }, "<h3>\n</h3>\n"},
      {[&] { return std::make_unique<DocImage>(nullptr, attrs, "pic.png", DocImage::Latex); },
       "<image src=\"pic.png\" type=\"latex\" width= height=>\n</image>\n"},
      {[] { return std::make_unique<DocDotFile>(nullptr, "g.dot", ""); },
       "<dotfile src=\"\">\n</dotfile>\n"},
      {[] { return std::make_unique<DocMscFile>(nullptr, "c.msc", ""); },
       "<mscfile src=\"\">\n</mscfile>\n"},
      {[] { return std::make_unique<DocInternalRef>(nullptr, "page#sec"); },
       "<internalref file=page anchor=sec>\n</internalref>\n"},
      {[] { return std::make_unique<DocSecRefList>(nullptr); }, "<secreflist>\n</secreflist>\n"},
      {[] { return std::make_unique<DocSecRefItem>(nullptr, "lbl"); },
       "<secrefitem target=\"lbl\">\n</secrefitem>\n"},
      {[] { return std::make_unique<DocParamSect>(nullptr, DocParamSect::TemplateParam); },
       "<paramsect type=templateparam>\n</paramsect>\n"},
      {[] { return std::make_unique<DocXRefItem>(nullptr, 1, "todo"); },
       "<xrefitem file=\"\" anchor=\"\" title=\"\"/>\n<xrefitem/>\n"},
      {[&] { return std::make_unique<DocHtmlBlockQuote>(nullptr, attrs); },
       "<blockquote>\n</blockquote>\n"},
      {[] { return std::make_unique<DocVhdlFlow>(nullptr); }, "<vhdlflow>\n</vhdlflow>\n"},
  };
  for (const Case &c : cases)
  {
    std::unique_ptr<DocNode> n = c.build();
    EXPECT_EQ(print(n.get()), c.expected);
  }

  // links and references: the opening lists their fields, the link text follows
  DocRef ref(nullptr, "target", "");
  ref.children().append(new DocWord(&ref, "txt"));
  EXPECT_EQ(print(&ref), "<ref ref=\"\" file=\"\" anchor=\"\" targetTitle=\"target\" "
                         "hasLinkText=\"yes\" refToAnchor=\"no\" refToSection=\"no\">\n"
                         ".txt\n"
                         "</ref>\n");
  DocLink link(nullptr, "#target");
  EXPECT_EQ(print(&link), "<link ref=\"\" file=\"\" anchor=\"\">\n</link>\n");

  // a copy is never walked, but the printer can still show one
  QGString out;
  {
    FTextStream t(&out);
    PrintDocVisitor v(t);
    DocCopy copy(nullptr, "Cls::fn", true, true);
    v.visitPre(&copy);
    v.visitPost(&copy);
  }
  EXPECT_STREQ(out.data(), "<copy link=\"Cls::fn\">\n</copy>\n");
}

TEST(PrintDocVisitor, ParameterListLineWithTwoNames)
{
  DocParamSect sect(nullptr, DocParamSect::Param);
  auto *pl = static_cast<DocParamList *>(
      sect.children().append(new DocParamList(&sect, DocParamSect::Param, DocParamSect::In)));
  pl->parameters().append(new DocWord(pl, "a"));
  pl->parameters().append(new DocLinkedWord(pl, "b", "", "file", "anchor", ""));
  pl->paramTypes().append(new DocWord(pl, "int")); // types are not printed
  DocPara *p = pl->paragraphs().append(new DocPara(pl));
  p->children().append(new DocWord(p, "text"));
  // the first name is a leaf starting the line, so it brings the indentation along
  EXPECT_EQ(print(&sect), "<paramsect type=param>\n"
                          ".<parameters><param>..a</param><param>b</param>\n"
                          "\n"
                          "..<para>\n"
                          "...text\n"
                          "..</para>\n"
                          ".</parameters>\n"
                          "</paramsect>\n");
}

TEST(PrintDocVisitor, LeavesAndSymbols)
{
  struct Case
  {
    std::function<std::unique_ptr<DocNode>()> build;
    const char *expected;
  };
  const std::vector<Case> cases = {
      {[] { return std::make_unique<DocLinkedWord>(nullptr, "w", "", "f", "a", "t"); }, "w"},
      {[] { return std::make_unique<DocURL>(nullptr, "mail@x.org", true); }, "mail@x.org"},
      {[] { return std::make_unique<DocStyleChange>(nullptr, 0, DocStyleChange::Bold, true); },
       "<bold>"},
      {[]
       { return std::make_unique<DocStyleChange>(nullptr, 0, DocStyleChange::Superscript, false); },
       "</sup>"},
      {[] {
         return std::make_unique<DocVerbatim>(nullptr, "", " x = 1;\n", DocVerbatim::Code, false,
                                              "");
       },
       "<code> x = 1;\n</code>"},
      {[] {
         return std::make_unique<DocVerbatim>(nullptr, "", "t", DocVerbatim::DocbookOnly, false,
                                              "");
       },
       "<docbookonly>t</docbookonly>"},
      {[] { return std::make_unique<DocLineBreak>(nullptr); }, "<br/>"},
      {[] { return std::make_unique<DocHorRuler>(nullptr); }, "<hr>"},
      {[] { return std::make_unique<DocAnchor>(nullptr, "anc", true); }, "<anchor name=\"anc\"/>"},
      {[]
       {
         return std::make_unique<DocInclude>(nullptr, "f.cpp", "", DocInclude::IncWithLines, false,
                                             "", "");
       },
       "<include file=\"f.cpp\" type=\"incwithlines\"/>"},
      {[]
       {
         return std::make_unique<DocIncOperator>(nullptr, DocIncOperator::SkipLine, "main", "",
                                                 false, "");
       },
       "<incoperator pattern=\"main\" type=\"skipline\"/>"},
      {[] { return std::make_unique<DocFormula>(nullptr, 987654); }, "<formula name= test=/>"},
      {[] { return std::make_unique<DocIndexEntry>(nullptr, nullptr, nullptr); },
       "<indexentry></indexentry>\n"},
      {[] { return std::make_unique<DocSimpleSectSep>(nullptr); }, "<simplesectsep/>"},
      {[] { return std::make_unique<DocCite>(nullptr, "knuth", ""); },
       "<cite ref=\"\" file=\"\" anchor=\"\" text=\"knuth\"/>\n"},
  };
  for (const Case &c : cases)
  {
    std::unique_ptr<DocNode> n = c.build();
    EXPECT_EQ(print(n.get()), c.expected);
  }

  struct Sym
  {
    DocSymbol::SymType type;
    char letter;
    const char *expected;
  };
  const Sym syms[] = {
      {DocSymbol::BSlash, 0, "\\"},
      {DocSymbol::Quot, 0, "\""},
      {DocSymbol::Apos, 0, "'"},
      {DocSymbol::Pipe, 0, "|"},
      {DocSymbol::Copy, 0, "&copy;"},
      {DocSymbol::Uml, 'O', "&Ouml;"},
      {DocSymbol::Ring, 'a', "&aring;"},
      {DocSymbol::GrkOmega, 0, "&Omega;"},
      {DocSymbol::Grkvarsigma, 0, "&sigmaf;"},
      {DocSymbol::DoublePrime, 0, "&Prime;"},
      {DocSymbol::RightFloor, 0, "&rfloor;"},
      {DocSymbol::Tm, 0, "unknown symbol found\n"},
      {DocSymbol::Reg, 0, "unknown symbol found\n"},
      {DocSymbol::DoubleColon, 0, "unknown symbol found\n"},
      {DocSymbol::Slash, 'o', "unknown symbol found\n"},
      {DocSymbol::Unknown, 0, "unknown symbol found\n"},
      {(DocSymbol::SymType)120, 0, "unknown symbol found\n"},
  };
  for (const Sym &s : syms)
  {
    DocSymbol sym(nullptr, s.type, s.letter);
    EXPECT_EQ(print(&sym), s.expected) << (int)s.type;
  }
}
