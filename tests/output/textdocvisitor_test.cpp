/*
 * Checks the text that TextDocVisitor writes for documentation nodes. The helper text() runs the
 * visitor over a node and returns what reached the stream; the first test feeds it single symbols,
 * the second a small hand-made tree under a DocRoot. Markup characters must come out as entities
 * and line ends as blanks, so the result fits into an attribute.
 */
#include <gtest/gtest.h>

#include <string>

#include "docnode.h"
#include "ftextstream.h"
#include "textdocvisitor.h"

namespace
{
// The inner block ends the visitor and the stream before out is read. An empty result is returned
// without touching data().
std::string text(DocNode *n)
{
  QGString out;
  {
    FTextStream t(&out);
    TextDocVisitor v(t);
    n->accept(&v);
  }
  return out.length() ? std::string(out.data(), out.length()) : std::string();
}
} // namespace

TEST(TextDocVisitor, SymbolTable)
{
  using S = DocSymbol;
  // The letter is the base of an accent symbol: Uml with o gives the entity ouml. It is 0 for the
  // symbols that take none.
  struct Case
  {
    S::SymType sym;
    char letter;
    const char *out;
  } cases[] = {
      {S::BSlash, 0, "\\"},
      {S::At, 0, "@"},
      {S::DoubleColon, 0, "::"},
      {S::Pipe, 0, "|"},
      {S::Apos, 0, "'"},
      {S::Quot, 0, "\""},
      {S::Less, 0, "&lt;"},
      {S::Amp, 0, "&amp;"},
      {S::Copy, 0, "&copy;"},
      {S::Tm, 0, "&tm;"},
      {S::Mdash, 0, "&mdash;"},
      {S::Uml, 'o', "&ouml;"},
      {S::Slash, 'O', "&Oslash;"},
      {S::Ring, 'a', "&aring;"},
      {S::Szlig, 0, "&szlig;"},
      {S::AElig, 0, "&AElig;"},
      {S::GrkOmega, 0, "&Omega;"},
      {S::Grkalpha, 0, "&alpha;"},
      {S::Grkvarsigma, 0, "&sigmaf;"},
      {S::DoublePrime, 0, "&Prime;"},
      {S::SquareRoot, 0, "&radic;"},
      {S::SetNotIn, 0, "&notin;"},
      {S::RightFloor, 0, "&rfloor;"},
  };
  for (const auto &c : cases)
  {
    DocSymbol s(nullptr, c.sym, c.letter);
    EXPECT_EQ(text(&s), c.out) << "symbol " << (int)c.sym;
  }

  {
    DocSymbol s(nullptr, S::Unknown);
    testing::internal::CaptureStderr();
    std::string written = text(&s);
    std::string errText = testing::internal::GetCapturedStderr();
    EXPECT_EQ(written, "");
    EXPECT_NE(errText.find("unknown symbol found\n"), std::string::npos) << errText;
  }
}

TEST(TextDocVisitor, TreeInDocumentOrderWithAttributeEscapes)
{
  DocRoot root(false, false);
  auto *sect = static_cast<DocSimpleSect *>(
      root.children().append(new DocSimpleSect(&root, DocSimpleSect::Note)));
  auto *para = static_cast<DocPara *>(sect->children().append(new DocPara(sect)));
  auto add = [&](DocNode *n) { para->children().append(n); };
  add(new DocWord(para, "a<b>&"));
  add(new DocWhiteSpace(para, "\n\t "));
  add(new DocStyleChange(para, 0, DocStyleChange::Bold, true));
  add(new DocLinkedWord(para, "it's", "", "f", "a", "tip"));
  add(new DocStyleChange(para, 0, DocStyleChange::Bold, false));
  add(new DocFormula(para, 1));
  add(new DocAnchor(para, "anc", true));
  add(new DocCite(para, "knuth", ""));
  add(new DocHorRuler(para));
  add(new DocSimpleSectSep(para));
  add(new DocIndexEntry(para, nullptr, nullptr));
  add(new DocLineBreak(para));
  add(new DocURL(para, "http://x.org/?a=1&b=\"2\"", false));
  add(new DocWhiteSpace(para, " "));
  add(new DocVerbatim(para, "", "line1\nline2", DocVerbatim::HtmlOnly, false, ""));
  add(new DocSymbol(para, DocSymbol::Copy));
  // Nodes such as the style changes, the formula and the anchor leave no text, and everything
  // between "it's" and the URL adds a single blank. The white space of three characters and the
  // line end in the verbatim text become one blank each.
  EXPECT_EQ(text(&root), "a&lt;b&gt;&amp; it&#39;s http://x.org/?a=1&amp;b=&quot;2&quot; "
                         "line1 line2&copy;");
}
