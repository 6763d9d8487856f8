/*
 * Turns a parsed documentation tree into HTML: page text goes to one stream, code fragments go
 * through a code sink. Leaf nodes are written in one visit, while compound nodes get their start
 * tag before their children and their end tag after them. A stack of paragraph frames records
 * which "<p>" and which inline styles are open. A block calls forceEndParagraph() before its first
 * tag and forceStartParagraph() after its last, with the same node, so that the two calls find
 * each other. A hide flag, saved and restored on its own stack, suppresses output for parts of the
 * tree.
 */
#include "htmldocvisitor.h"

#include <cstdio>
#include <cstring>

#include "config.h"
#include "docnode.h"
#include "docparser.h"
#include "filedef.h"
#include "filenames.h"
#include "ftextstream.h"
#include "graphfiles.h"
#include "indexlist.h"
#include "memberdef.h"
#include "message.h"
#include "namehelpers.h"
#include "outputgen.h"
#include "outpututil.h"
#include "parserintf.h"
#include "portable.h"
#include "quorvex.h"
#include "qvxassert.h"
#include "textescape.h"
#include "translator.h"
#include "vhdldocgen.h"

// Indexed by the result of getParagraphContext(), so the order here and the numbers returned there
// must change together. The non-empty entries begin with a blank because visitPre(DocPara) puts
// them directly behind "<p".
static const char *contexts[] = {
    "",                   // 0
    " class=\"startli\"", // 1
    " class=\"startdd\"", // 2
    " class=\"endli\"",   // 3
    " class=\"enddd\"",   // 4
    " class=\"starttd\"", // 5
    " class=\"endtd\""    // 6
};

// Numbering styles for nested enumerated lists, picked by depth modulo the count below: depth 0
// gives "1", depth 1 gives "a", depth 4 starts again at "1". The count must match the array, or
// the index runs past its end.
static const char *types[] = {"1", "a", "i", "A"};
static const int NUM_HTML_LIST_TYPES = 4;

// inline graphs of the whole run get distinct file names
static int g_dotIndex = 1;
static int g_mscIndex = 1;

namespace
{
// Defines one override that calls the same operation on m_code. The args parameter brings its own
// parentheses, so "m_code.name args" expands to a complete call.
#define QVX_CODE_FORWARD_OP(name, params, args)                                                    \
  void name params override                                                                        \
  {                                                                                                \
    m_code.name args;                                                                              \
  }
/** Hands every code operation on to another code sink. */
class ForwardingCode : public CodeOutputInterface
{
public:
  // Keeps a reference to the sink, which must therefore outlive this object.
  explicit ForwardingCode(CodeOutputInterface &code) : m_code(code) {}
  QVX_CODE_OPS(QVX_CODE_FORWARD_OP)

protected:
  // Protected, so that a derived class can still reach the real sink from an operation it
  // overrides, as writeLineNumber() does below.
  CodeOutputInterface &m_code;
};
#undef QVX_CODE_FORWARD_OP

/** Code lines for the inside of a <pre>, which holds no div: each line is its text and a line
 *  feed; the rest goes to the page's own code sink. */
class PreformattedCodeLines : public ForwardingCode
{
public:
  // Text goes through the sink but the line feeds go straight to the stream, so both have to end
  // up in the same output, in order, for the lines to break where they should.
  PreformattedCodeLines(CodeOutputInterface &code, FTextStream &t) : ForwardingCode(code), m_t(t) {}
  // Drops the link arguments and writes the number as ordinary code text, right-aligned in five
  // places with a blank behind it: 42 becomes three blanks, "42" and one blank. A longer number
  // widens the column; an int still fits the buffer easily.
  void writeLineNumber(const char *, const char *, const char *, int lineNumber) override
  {
    char number[32];
    snprintf(number, sizeof(number), "%5d ", lineNumber);
    m_code.codify(number);
  }
  // Opens nothing, so endCodeLine() has no tag to close and writes just the line feed. The two
  // anchor operations are dropped as a pair for the same reason.
  void startCodeLine(bool) override {}
  void endCodeLine() override { m_t << "\n"; }
  void startCodeAnchor(const char *) override {}
  void endCodeAnchor() override {}

private:
  FTextStream &m_t;
};
} // namespace

// Puts a blank in front of each attribute it writes, so callers can append the result directly to
// a tag name: width with value 50% gives a blank and width="50%". An attribute with an empty value
// is left out, so a list holding nothing else yields an empty string, which the table and block
// quote code tests for.
QCString htmlAttribsToString(const HtmlAttribList &attribs)
{
  QCString result;
  for (const HtmlAttrib &a : attribs)
  {
    if (a.value.isEmpty()) continue;
    result += " ";
    result += a.name;
    result += "=\"" + convertToXML(a.value) + "\"";
  }
  return result;
}

// Tells whether a node counts as a block. startsWithBlock() uses the answer to leave out a "<p>"
// in front of a block, and textFollows() uses it to decide whether a "<p>" is needed again after
// one. A wrong answer here shows up as an empty paragraph or as text outside its paragraph.
bool mustBeOutsideParagraph(DocNode *n)
{
  switch (n->kind())
  {
  case DocNode::Kind_AutoList:
  case DocNode::Kind_SimpleSect:
  case DocNode::Kind_SimpleList:
  case DocNode::Kind_Section:
  case DocNode::Kind_Verbatim:
  case DocNode::Kind_XRefItem:
  case DocNode::Kind_HtmlList:
  case DocNode::Kind_HtmlDescList:
  case DocNode::Kind_HtmlTable:
  case DocNode::Kind_HorRuler:
  case DocNode::Kind_Internal:
  case DocNode::Kind_Include:
  case DocNode::Kind_HtmlHeader:
  case DocNode::Kind_SecRefList:
  case DocNode::Kind_ParamSect:
  case DocNode::Kind_Copy:
  case DocNode::Kind_HtmlBlockQuote:
  // graph files and runs of include operators write a div, which a paragraph cannot hold
  case DocNode::Kind_DotFile:
  case DocNode::Kind_MscFile:
  case DocNode::Kind_IncOperator:
    return true;
  case DocNode::Kind_StyleChange:
  {
    // Looks at the style alone and not at whether it is switched on or off, so the end of a div
    // counts as a block just as its start does.
    DocStyleChange::Style s = static_cast<DocStyleChange *>(n)->style();
    return s == DocStyleChange::Preformatted || s == DocStyleChange::Div ||
           s == DocStyleChange::Center;
  }
  case DocNode::Kind_Formula:
    return !static_cast<DocFormula *>(n)->isInline();
  case DocNode::Kind_Image:
    // an image for another format writes nothing, so it must not end the paragraph either
    return static_cast<DocImage *>(n)->type() == DocImage::Html;
  default:
    return false;
  }
}

// The concrete node type is needed because children() is called on it; the caller has to cast the
// parent first.
template <class T> static bool isFirstChildNode(T *parent, DocNode *node)
{
  return parent->children().getFirst() == node;
}

template <class T> static bool isLastChildNode(T *parent, DocNode *node)
{
  return parent->children().getLast() == node;
}

// Compares node pointers, not contents, and returns -1 when the node is not in this list.
static int indexOfChild(const DocNodeList &list, DocNode *n)
{
  for (uint i = 0; i < list.count(); i++)
    if (list.at(i) == n) return (int)i;
  return -1;
}

// Whether a paragraph stands alone between separators, the section's ends counting as borders. For
// the children P, separator, Q, separator, R all three paragraphs qualify: index 0 looks at 1,
// index 2 looks at 1 and 3, index 4 looks at 3. With a single child the result is false, but then
// the paragraph is first and last anyway.
static bool isSeparatedParagraph(DocSimpleSect *sect, DocPara *par)
{
  const DocNodeList &nodes = sect->children();
  int i = indexOfChild(nodes, par);
  if (i < 0) return false;
  int n = (int)nodes.count();
  auto isSep = [&](int k) { return nodes.at((uint)k)->kind() == DocNode::Kind_SimpleSectSep; };
  if (n > 1 && i == 0) return isSep(1);
  if (n > 1 && i == n - 1) return isSep(i - 1);
  if (n > 2 && i > 0 && i < n - 1) return isSep(i - 1) && isSep(i + 1);
  return false;
}

// The cast is unchecked: T must be the type that belongs to the parent's kind, which the switch in
// getParagraphContext() ensures.
template <class T> static void firstLast(DocNode *parent, DocPara *p, bool &isFirst, bool &isLast)
{
  T *t = static_cast<T *>(parent);
  isFirst = isFirstChildNode(t, p);
  isLast = isLastChildNode(t, p);
}

// Returns the index into contexts and reports through the two flags where the paragraph stands
// among its siblings. Both flags set means it is the sole content, for which paragraphTakesTags()
// denies the tags. Where both apply, last is tested before first, so a sole paragraph in a table
// cell yields 6, not 5.
static int getParagraphContext(DocPara *p, bool &isFirst, bool &isLast)
{
  isFirst = isLast = false;
  if (p == nullptr || p->parent() == nullptr) return 0;
  DocNode *parent = p->parent();
  switch (parent->kind())
  {
  case DocNode::Kind_AutoListItem:
    firstLast<DocAutoListItem>(parent, p, isFirst, isLast);
    return 1;
  case DocNode::Kind_SimpleListItem:
  case DocNode::Kind_ParamList:
    // Setting both flags whatever the siblings are keeps paragraphs in these parents free of tags.
    isFirst = isLast = true;
    return 1;
  case DocNode::Kind_HtmlListItem:
  case DocNode::Kind_SecRefItem:
    if (parent->kind() == DocNode::Kind_HtmlListItem)
      firstLast<DocHtmlListItem>(parent, p, isFirst, isLast);
    else
      firstLast<DocSecRefItem>(parent, p, isFirst, isLast);
    return isLast ? 3 : isFirst ? 1 : 0;
  case DocNode::Kind_HtmlDescData:
  case DocNode::Kind_XRefItem:
    if (parent->kind() == DocNode::Kind_HtmlDescData)
      firstLast<DocHtmlDescData>(parent, p, isFirst, isLast);
    else
      firstLast<DocXRefItem>(parent, p, isFirst, isLast);
    return isLast ? 4 : isFirst ? 2 : 0;
  case DocNode::Kind_HtmlCell:
    firstLast<DocHtmlCell>(parent, p, isFirst, isLast);
    return isLast ? 6 : isFirst ? 5 : 0;
  case DocNode::Kind_SimpleSect:
  {
    auto *sect = static_cast<DocSimpleSect *>(parent);
    firstLast<DocSimpleSect>(parent, p, isFirst, isLast);
    // The class is taken from the place in the whole section before the flags are overwritten. A
    // separated paragraph then counts as sole content, because the separators give it a "<dd>" of
    // its own.
    int result = isLast ? 4 : isFirst ? 2 : 0;
    if (isSeparatedParagraph(sect, p)) isFirst = isLast = true;
    return result;
  }
  default:
    // Both flags are still false here, so a paragraph in a section, a block quote or the root can
    // get tags, with no class on them.
    return 0;
  }
}

// The frame pushed here belongs to no paragraph of the tree. It stands for the one the caller may
// have open, and it also holds styles started outside a paragraph, so code that uses the innermost
// frame finds one from the start.
HtmlDocVisitor::HtmlDocVisitor(FTextStream &t, CodeOutputInterface &ci, Definition *ctx,
                               MemberDef *md, bool insideParagraph)
    : DocVisitor(DocVisitor_Html), m_t(t), m_ci(ci), m_ctx(ctx), m_md(md),
      m_callerParagraph(insideParagraph)
{
  // Without a context definition m_langExt is not set here; it is the fallback language for
  // verbatim code and the language for include operators.
  if (ctx) m_langExt = ctx->getDefFileExtension();
  m_paras.push_back({nullptr, false, {}});
}

// ---------------------------------------------------------------------------------------------
// helpers

void HtmlDocVisitor::filter(const char *s)
{
  // Escapes text that stands between tags. Stretches without special bytes are written in one
  // piece: for "a<b" that is "a", then the entity, then "b", after which the terminator ends the
  // loop. Quotes pass unchanged, so an attribute value needs filterQuotedCdataAttr() or
  // writeAttrValue() instead. Null writes nothing.
  if (s == nullptr) return;
  static constexpr StopBytes special = stopBytes("<>&");
  const char *p = s;
  for (;;)
  {
    const char *run = p;
    // Stops at one of the special bytes, at the terminator or at a byte to be dropped; the switch
    // below has to handle whichever it is before the pointer moves on.
    p = plainRunEnd(p, special);
    m_t.writeBlock(run, (uint)(p - run));
    switch (*p)
    {
    case '\0':
      return;
    case '<':
      m_t.writeBlock("&lt;", 4);
      break;
    case '>':
      m_t.writeBlock("&gt;", 4);
      break;
    case '&':
      m_t.writeBlock("&amp;", 5);
      break;
    default: // a control character no output keeps
      break;
    }
    p++;
  }
}

// Writes a value that sits between double quotes. The pending stretch begins at run and is written
// out when a byte needs replacing, and once more at the end. An empty replacement drops the byte,
// while a null one leaves it in the stretch, so the two must not be mixed up.
void HtmlDocVisitor::filterQuotedCdataAttr(const char *s)
{
  if (s == nullptr) return;
  const char *run = s;
  const char *p = s;
  for (; *p; p++)
  {
    // "<" cannot stand in an attribute value of a well-formed page
    const char *esc = *p == '"'                  ? "&quot;"
                      : *p == '&'                ? "&amp;"
                      : *p == '<'                ? "&lt;"
                      : isDroppedControlChar(*p) ? ""
                                                 : nullptr;
    if (esc == nullptr) continue;
    m_t.writeBlock(run, (uint)(p - run));
    m_t << esc;
    run = p + 1;
  }
  m_t.writeBlock(run, (uint)(p - run));
}

// Values from outside (tag files, URLs, names) must not leave the attribute they sit in;
// entities the author wrote stay as they are.
void HtmlDocVisitor::writeAttrValue(const QCString &s)
{
  if (!s.isEmpty()) m_t << convertToHtml(s, true);
}

// Opens a link that the caller must close with endLink(). A non-empty ref means the target lies in
// other documentation, which gets another class and the extra attributes in front of the href.
// With file "classA", anchor "a1", extension ".html" and an empty prefix the target is
// "classA.html#a1"; without a file, neither name nor extension is written.
void HtmlDocVisitor::startLink(const QCString &ref, const QCString &file, const QCString &relPath,
                               const QCString &anchor, const QCString &tooltip)
{
  if (!ref.isEmpty())
  {
    m_t << "<a class=\"elRef\" " << externalLinkTarget() << externalRef(relPath, ref, false);
  }
  else
  {
    m_t << "<a class=\"el\" ";
  }
  m_t << "href=\"" << externalRef(relPath, ref, true);
  if (!file.isEmpty())
  {
    writeAttrValue(file);
    m_t << Quorvex::htmlFileExtension;
  }
  if (!anchor.isEmpty())
  {
    m_t << "#";
    writeAttrValue(anchor);
  }
  m_t << "\"";
  // A double quote in the tooltip would end the title attribute early, so it becomes an entity.
  if (!tooltip.isEmpty()) m_t << " title=\"" << substitute(tooltip, "\"", "&quot;") << "\"";
  m_t << ">";
}

void HtmlDocVisitor::endLink()
{
  m_t << "</a>";
}

// Saves the current hide flag and leaves it unchanged; the caller sets the new value afterwards.
// Each call needs its popEnabled(), also when the text was hidden already, because the saved value
// may be true.
void HtmlDocVisitor::pushEnabled()
{
  m_enabled.push_back(m_hide);
}

void HtmlDocVisitor::popEnabled()
{
  ASSERT(!m_enabled.empty());
  if (m_enabled.empty()) return; // leaves the flag as it is
  m_hide = m_enabled.back();
  m_enabled.pop_back();
}

// A paragraph's "<p>" is written by the paragraph itself or, after a block that stood in it,
// by that block; it is closed by the paragraph's end or by the next block. Either way it is
// closed only where it was opened: the frames remember which paragraph has its tag open.
// Inline styles cannot hold a block either: a block closes the open ones before it and
// reopens them after it, and a <pre> counts as such a style, as it holds no block.

int HtmlDocVisitor::suspendStyles()
{
  // The number is increased before use, so the first block gets 1 and 0 remains free to mean "not
  // suspended". The caller hands the number to resumeStyles() to bring back exactly these styles.
  int block = ++m_blockCount;
  for (auto f = m_paras.rbegin(); f != m_paras.rend(); ++f)
  {
    // Runs from the innermost style outwards, so the end tags nest: with "<b><em>" open it writes
    // "</em></b>". A style that an outer block has already closed is skipped and keeps that
    // block's number, so an inner block does not reopen it too early.
    for (auto s = f->styles.rbegin(); s != f->styles.rend(); ++s)
    {
      // a block may stand in a div or a center
      if (!s->shown || s->style == DocStyleChange::Div || s->style == DocStyleChange::Center)
        continue;
      m_t << "</" << s->tag << ">";
      s->shown = false;
      s->suspendedBy = block;
    }
  }
  updateInsidePre();
  return block;
}

// Goes from the outermost frame and style inwards, the reverse of the closing order, so the
// nesting comes back as it was. Styles suspended under another number stay closed until their own
// block ends. The attributes written here are the ones kept without the id.
void HtmlDocVisitor::resumeStyles(int block)
{
  for (ParaFrame &f : m_paras)
  {
    for (OpenStyle &s : f.styles)
    {
      if (s.suspendedBy != block) continue;
      m_t << "<" << s.tag << s.attribs << ">";
      s.shown = true;
      s.suspendedBy = 0;
    }
  }
  updateInsidePre();
}

// The styles started after entry \a index of frame \a frame, still open, are closed, to be
// reopened when \a block ends (0: right away, by the caller).
void HtmlDocVisitor::closeStylesAbove(size_t frame, size_t index, int block)
{
  // Counts down from the innermost frame. In the named frame it stops above the given entry, in
  // the frames further in it takes everything: with four styles in one frame and index 1 it closes
  // 3 and then 2. Unlike suspendStyles() it also closes a div or center, since the enclosing
  // element is about to end. It does not refresh m_insidePre, so the callers have to.
  for (size_t f = m_paras.size(); f-- > frame;)
  {
    std::vector<OpenStyle> &styles = m_paras[f].styles;
    for (size_t i = styles.size(); i-- > (f == frame ? index + 1 : 0);)
    {
      if (!styles[i].shown) continue;
      m_t << "</" << styles[i].tag << ">";
      styles[i].shown = false;
      styles[i].suspendedBy = block;
    }
  }
}

// Computed anew from the frames, because a "<pre>" that is suspended for a block does not count
// while it is closed. It has to run after a change that may open, close or remove a preformatted
// style, as white space and code fragments are written according to this flag.
void HtmlDocVisitor::updateInsidePre()
{
  m_insidePre = false;
  for (const ParaFrame &f : m_paras)
    for (const OpenStyle &s : f.styles)
      if (s.shown && s.style == DocStyleChange::Preformatted) m_insidePre = true;
}

// Ends the open paragraph in whichever frame it is, the caller's included, and clears the mark so
// that the paragraph's own end writes no second "</p>".
void HtmlDocVisitor::closeParagraph()
{
  for (ParaFrame &f : m_paras)
  {
    if (!f.open) continue;
    m_t << "</p>\n";
    f.open = false;
  }
}

/** Whether paragraph \a p gets tags at all: the rule of its parent's kind and that of its
 *  place among the parent's children. */
static bool paragraphTakesTags(DocPara *p)
{
  DocNode *parent = p->parent();
  if (parent == nullptr) return false;
  switch (parent->kind())
  {
  case DocNode::Kind_AutoListItem:
  case DocNode::Kind_SimpleSect:
  case DocNode::Kind_SimpleListItem:
  case DocNode::Kind_Section:
  case DocNode::Kind_XRefItem:
  case DocNode::Kind_HtmlListItem:
  case DocNode::Kind_HtmlDescData:
  case DocNode::Kind_HtmlCell:
  case DocNode::Kind_Internal:
  case DocNode::Kind_Copy:
  case DocNode::Kind_HtmlBlockQuote:
    break;
  // A one-line text is meant to stand inside something the caller writes, so its paragraph brings
  // no tags.
  case DocNode::Kind_Root:
    if (static_cast<DocRoot *>(parent)->singleLine()) return false;
    break;
  default:
    return false;
  }
  bool isFirst, isLast;
  getParagraphContext(p, isFirst, isLast);
  // The sole paragraph of an item or cell goes without tags: "<li>text</li>" rather than a
  // paragraph inside the item. visitPre(DocPara) and reopenParagraph() both rely on this answer,
  // so it has to depend on the tree alone and not on the output state.
  return !(isFirst && isLast);
}

/** Whether the nodes from position \a i on start with something a paragraph holds: white
 *  space is skipped, and a paragraph nested in another is looked into. */
static bool textFollows(const DocNodeList &nodes, int i)
{
  int count = (int)nodes.count();
  while (i < count && nodes.at((uint)i)->kind() == DocNode::Kind_WhiteSpace)
    i++;
  // Nothing but white space is left, and a "<p>" for that would be an empty paragraph.
  if (i == count) return false;
  DocNode *n = nodes.at((uint)i);
  if (n->kind() == DocNode::Kind_Para) return textFollows(static_cast<DocPara *>(n)->children(), 0);
  return !mustBeOutsideParagraph(n);
}

/** Whether \a nodes start with a block, white space skipped, nested paragraphs looked into. */
static bool startsWithBlock(const DocNodeList &nodes)
{
  // The first node that is not white space decides. A paragraph that is empty or holds white space
  // alone gives false, so it is not treated as starting with a block.
  for (DocNode *n : nodes)
  {
    if (n->kind() == DocNode::Kind_WhiteSpace) continue;
    if (n->kind() == DocNode::Kind_Para)
      return startsWithBlock(static_cast<DocPara *>(n)->children());
    return mustBeOutsideParagraph(n);
  }
  return false;
}

// After block \a n: the paragraph it stood in gets a new "<p>" when text follows it. Inherited
// documentation nests paragraphs in a paragraph; the outermost one that takes tags owns the
// "<p>", and the text after \a n may follow in any of them.
void HtmlDocVisitor::reopenParagraph(DocNode *n)
{
  // An open paragraph already takes the text that follows; a second "<p>" would nest.
  for (const ParaFrame &f : m_paras)
    if (f.open) return;
  DocPara *owner = nullptr;
  bool follows = false;
  // Climbs through directly nested paragraphs and leaves owner at the outermost. For a block that
  // is last in Q, where Q stands in P with a word behind it, the first round finds nothing after
  // the block, the second finds the word after Q, and P is the owner.
  for (DocNode *cur = n; cur->parent() && cur->parent()->kind() == DocNode::Kind_Para;
       cur = cur->parent())
  {
    owner = static_cast<DocPara *>(cur->parent());
    // Once text is found the search stops, but the climb goes on, since the owner is the outermost
    // paragraph and not the one the text was found in.
    if (follows) continue;
    int i = indexOfChild(owner->children(), cur);
    if (i < 0) return;
    follows = textFollows(owner->children(), i + 1);
  }
  if (owner == nullptr || !follows) return;
  // the caller's paragraph holds a one-line text, whose own paragraph takes no tags
  bool callers = m_callerOpen && owner->parent() && owner->parent()->kind() == DocNode::Kind_Root;
  // Decides which frame gets the mark below: the owner's own frame if it takes tags, otherwise the
  // bottom frame, and that just when the caller's paragraph holds this text.
  bool tags = paragraphTakesTags(owner);
  for (ParaFrame &f : m_paras)
  {
    if (!(tags ? f.para == owner : callers && f.para == nullptr)) continue;
    // This tag has no context class; the class is written once, at the start of the paragraph.
    m_t << "<p>";
    f.open = true;
  }
}

// Styles are closed before the paragraph because they were opened inside it. The entry pushed here
// ties the node to the number of its suspended styles, which forceStartParagraph() looks up. In
// hidden text nothing is pushed, so the hide flag must be the same at both calls for one node.
void HtmlDocVisitor::forceEndParagraph(DocNode *n)
{
  if (m_hide) return;
  m_blocks.emplace_back(n, suspendStyles());
  closeParagraph();
}

void HtmlDocVisitor::forceStartParagraph(DocNode *n)
{
  if (m_hide) return;
  int block = 0;
  // Searches from the latest entry back, as blocks nest. The resize drops the entry found and
  // those pushed after it. A node without an entry leaves block at 0: the paragraph may still be
  // reopened, but no styles are.
  for (size_t i = m_blocks.size(); i-- > 0;)
  {
    if (m_blocks[i].first != n) continue;
    block = m_blocks[i].second;
    m_blocks.resize(i);
    break;
  }
  // after a block inside a <pre>, the text goes on in the reopened <pre>, not in a paragraph
  bool inPre = false;
  // Has to be checked before resumeStyles(), which clears the numbers this test compares.
  for (const ParaFrame &f : m_paras)
    for (const OpenStyle &s : f.styles)
      if (block && s.suspendedBy == block && s.style == DocStyleChange::Preformatted) inPre = true;
  // The paragraph comes first and the styles after it, so that the reopened styles lie inside the
  // new "<p>".
  if (!inPre) reopenParagraph(n);
  if (block) resumeStyles(block);
}

// The picture is generated into the HTML output directory, while the image map is written into the
// page at the current position. The callers put a div around it and must have ended the paragraph
// first.
void HtmlDocVisitor::writeDotFile(const QCString &fileName, const QCString &relPath,
                                  const QCString &context)
{
  QCString baseName = graphFileBaseName("dot_", fileName);
  QCString outDir = Config_getString("HTML_OUTPUT");
  writeDotGraphFromFile(fileName, outDir, baseName, BITMAP);
  writeDotImageMapFromFile(m_t, fileName, outDir, relPath, baseName, context, -1);
}

void HtmlDocVisitor::writeMscFile(const QCString &fileName, const QCString &relPath,
                                  const QCString &context)
{
  QCString baseName = graphFileBaseName("msc_", fileName);
  QCString outDir = Config_getString("HTML_OUTPUT");
  writeMscGraphFromFile(fileName, outDir, baseName, MSC_BITMAP);
  writeMscImageMapFromFile(m_t, fileName, outDir, relPath, baseName, context);
}

// Writes the start of a link whose address is put together by script from pieces of three and two
// characters in turn: "abcdefg" becomes 'abc'+'de'+'fg'. The scheme is split as well. The "<a>"
// stays open, so the caller writes the visible text and the end tag.
void HtmlDocVisitor::writeObfuscatedMailAddress(const QCString &url)
{
  m_t << "<a href=\"#\" onclick=\"location.href='mai'+'lto:'";
  uint size = 3;
  const char *p = url.data();
  uint len = url.length();
  uint pos = 0;
  while (pos < len)
  {
    uint n = len - pos < size ? len - pos : size;
    m_t << "+'";
    m_t.writeBlock(p + pos, n);
    m_t << "'";
    pos += n;
    size = size == 3 ? 2 : 3;
  }
  m_t << "; return false;\">";
}

// Letters, digits, "-", "." and "_" stay; another byte becomes ":" and its two hex digits, so
// "a~b" gives "a:7eb". A multi-byte UTF-8 character is encoded byte by byte. A null or empty word
// gives an empty result.
QCString convertIndexWordToAnchor(const QCString &word)
{
  // The anchor is an <a name>, which the page's DTD types as a name token: "%" and "~" are
  // not allowed there, ":" is, and it is no kept byte, so ":" and two hex digits stay
  // unambiguous.
  static const char hex[] = "0123456789abcdef";
  QCString result;
  for (const char *p = word.data(); p && *p; p++)
  {
    // Without the unsigned type a byte from 0x80 up could be negative, and the shift below would
    // index in front of the hex table.
    unsigned char c = (unsigned char)*p;
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
        c == '.' || c == '_')
    {
      result += (char)c;
    }
    else
    {
      result += ':';
      result += hex[c >> 4];
      result += hex[c & 0xf];
    }
  }
  return result;
}

// ---------------------------------------------------------------------------------------------
// leaf nodes

void HtmlDocVisitor::visit(DocWord *w)
{
  if (m_hide) return;
  filter(w->word());
}

void HtmlDocVisitor::visit(DocLinkedWord *w)
{
  if (m_hide) return;
  startLink(w->ref(), w->file(), w->relPath(), w->anchor(), w->tooltip());
  filter(w->word());
  endLink();
}

void HtmlDocVisitor::visit(DocWhiteSpace *w)
{
  if (m_hide) return;
  // In a "<pre>" line feeds and runs of blanks are layout and must survive; elsewhere HTML folds
  // them, so one blank is enough.
  if (m_insidePre)
    m_t << w->chars();
  else
    m_t << ' ';
}

// Three symbols have a fixed spelling here; the others are looked up as plain text first and then
// as an entity. Null means neither table knows the symbol, and the caller then tries it as an
// accented letter.
static const char *htmlSymbolText(DocSymbol::SymType s)
{
  switch (s)
  {
  case DocSymbol::Tm:
    return "&trade;";
  case DocSymbol::Reg:
    return "&reg;";
  case DocSymbol::Nbsp:
    return "&#160;";
  default:
    if (const char *t = DocSymbol::asciiHtmlText(s)) return t;
    return DocSymbol::entityText(s);
  }
}

// An accented letter is put together from "&", the letter and the ending, which has to bring its
// own semicolon: "e" and "acute;" give "&eacute;". A symbol no lookup knows writes an error
// message and no output.
void HtmlDocVisitor::visit(DocSymbol *s)
{
  if (m_hide) return;
  if (const char *text = htmlSymbolText(s->symbol()))
    m_t << text;
  else if (const char *suffix = DocSymbol::accentEnding(s->symbol()))
    m_t << "&" << s->letter() << suffix;
  else
    err("unknown symbol found\n");
}

void HtmlDocVisitor::visit(DocURL *u)
{
  if (m_hide) return;
  if (u->isEmail())
  {
    writeObfuscatedMailAddress(u->url());
    const QCString &url = u->url();
    uint len = url.length(), pos = 0, size = 5;
    // The visible address is cut into pieces of five and four characters in turn, with a hidden
    // span between them; eleven characters make pieces of 5, 4 and 2. Cutting comes before
    // escaping, so a cut cannot fall inside an entity.
    while (pos < len)
    {
      uint n = len - pos < size ? len - pos : size;
      if (pos > 0) m_t << "<span style=\"display: none;\">.nosp@m.</span>";
      filter(QCString(url.data() + pos, n));
      pos += n;
      size = size == 5 ? 4 : 5;
    }
    m_t << "</a>";
  }
  else
  {
    m_t << "<a href=\"";
    writeAttrValue(u->url());
    m_t << "\">";
    filter(u->url());
    m_t << "</a>";
  }
}

void HtmlDocVisitor::visit(DocLineBreak *)
{
  if (m_hide) return;
  m_t << "<br/>\n";
}

void HtmlDocVisitor::visit(DocHorRuler *hr)
{
  if (m_hide) return;
  forceEndParagraph(hr);
  m_t << "<hr/>\n";
  forceStartParagraph(hr);
}

// Picks the tag for the style and hands on to styleStart() or styleEnd(). Center, div and
// preformatted are blocks: they end the paragraph they stand in, while the other styles stay
// inside it.
void HtmlDocVisitor::visit(DocStyleChange *s)
{
  if (m_hide) return;
  const char *tag = nullptr;
  bool block = false;
  switch (s->style())
  {
  case DocStyleChange::Bold:
    tag = "b";
    break;
  case DocStyleChange::Italic:
    tag = "em";
    break;
  case DocStyleChange::Code:
    tag = "code";
    break;
  case DocStyleChange::Subscript:
    tag = "sub";
    break;
  case DocStyleChange::Superscript:
    tag = "sup";
    break;
  case DocStyleChange::Small:
    tag = "small";
    break;
  case DocStyleChange::Span:
    tag = "span";
    break;
  case DocStyleChange::Center:
    tag = "center";
    block = true;
    break;
  case DocStyleChange::Div:
    tag = "div";
    block = true;
    break;
  case DocStyleChange::Preformatted:
    tag = "pre";
    block = true;
    break;
  }
  if (tag == nullptr) return;
  if (s->enable())
    styleStart(s, tag, block);
  else
    styleEnd(s, tag, block);
}

void HtmlDocVisitor::styleStart(DocStyleChange *s, const char *tag, bool block)
{
  QCString attribs = htmlAttribsToString(s->attribs());
  int blockId = 0;
  if (block)
  {
    // The entry just pushed is taken off again and its number kept in the style itself, because
    // forceStartParagraph() looks entries up by node and the end is a different one. The stack
    // cannot be empty here, as visit() has returned already for hidden text, the one case in which
    // nothing is pushed.
    forceEndParagraph(s);
    // the end of the style is another node: it finds the block through the open style
    blockId = m_blocks.back().second;
    m_blocks.pop_back();
  }
  m_t << "<" << tag << attribs << ">";
  // a style reopened after a block must not repeat its id
  HtmlAttribList kept;
  for (const HtmlAttrib &a : s->attribs())
    if (a.name.lower() != "id") kept.append(a);
  // The style goes into the innermost frame, so visitPost(DocPara) closes it if no end follows
  // before the paragraph is over.
  m_paras.back().styles.push_back(
      {(int)s->style(), tag, htmlAttribsToString(kept), true, 0, blockId});
  updateInsidePre();
}

void HtmlDocVisitor::styleEnd(DocStyleChange *s, const char *tag, bool block)
{
  // the most recent start of the same style, in this paragraph or one around it
  for (size_t f = m_paras.size(); f-- > 0;)
  {
    std::vector<OpenStyle> &styles = m_paras[f].styles;
    for (size_t i = styles.size(); i-- > 0;)
    {
      if (styles[i].style != (int)s->style()) continue;
      // A copy, because the entry is erased below while its tag state and block number are still
      // needed.
      OpenStyle style = styles[i];
      // The order matters: inner styles, then a paragraph opened in the block, then the block's
      // own tag. After that the outer paragraph is reopened if text follows the end node, and the
      // styles come last so they lie inside it. Styles suspended at the block's start and those
      // just closed share one number, so a single resumeStyles() brings back both.
      if (block)
      {
        // styles started inside the block and still open go on after it; a paragraph that
        // text after a block in it started ends with it
        closeStylesAbove(f, i, style.block);
        closeParagraph();
        if (style.shown) m_t << "</" << tag << ">";
        styles.erase(styles.begin() + (long)i);
        updateInsidePre();
        reopenParagraph(s);
        resumeStyles(style.block);
        return;
      }
      // For "<b><em>text" followed by the end of bold it writes "</em></b><em>", which keeps the
      // nesting valid and leaves the emphasis on. The fresh number makes sure that just the styles
      // closed here are reopened.
      if (style.shown)
      {
        // an end out of order: the styles started after this one close and reopen around it
        int again = ++m_blockCount;
        closeStylesAbove(f, i, again);
        m_t << "</" << tag << ">";
        styles.erase(styles.begin() + (long)i);
        resumeStyles(again);
      }
      else
        styles.erase(styles.begin() + (long)i);
      // Where a surrounding block has closed the style already, its end tag is out; erasing the
      // entry is enough and keeps it from being reopened when that block ends.
      return;
    }
  }
  // an end without a start writes nothing: a lone end tag would break the page
}

void HtmlDocVisitor::visit(DocVerbatim *s)
{
  if (m_hide) return;
  // A fragment that names no language is read as the language of the definition being documented.
  QCString lang = s->language().isEmpty() ? m_langExt : s->language();
  switch (s->type())
  {
  case DocVerbatim::Code:
  {
    // Lives until the end of this case and so spans the highlight() call.
    ScopedBoolOption keepComments("STRIP_CODE_COMMENTS", false, s->keepsComments());
    highlight(lang, s->context(), s->text(), s->isExample(), s->exampleFile(), nullptr, false, true,
              s);
    break;
  }
  case DocVerbatim::HtmlOnly:
    // Written without escaping and without touching the paragraph, since the text is HTML already.
    m_t << s->text();
    break;
  case DocVerbatim::Verbatim:
    forceEndParagraph(s);
    m_t << "<pre class=\"fragment\">";
    filter(s->text());
    m_t << "</pre>";
    forceStartParagraph(s);
    break;
  case DocVerbatim::Dot:
  {
    QCString fileName;
    // The counter gives each inline graph its own file, the first being "inline_dotgraph_1.dot".
    // The source has to be written before writeDotFile() reads it, and it can be removed after
    // that call.
    fileName.sprintf("%s%d%s", (Config_getString("HTML_OUTPUT") + "/inline_dotgraph_").data(),
                     g_dotIndex++, ".dot");
    writeInlineGraphSource(fileName, "", s->text(), "");
    forceEndParagraph(s);
    m_t << "<div align=\"center\">\n";
    writeDotFile(fileName, s->relPath(), s->context());
    m_t << "</div>\n";
    forceStartParagraph(s);
    if (Config_getBool("DOT_CLEANUP")) remove(fileName);
    break;
  }
  case DocVerbatim::Msc:
  {
    forceEndParagraph(s);
    QCString baseName;
    baseName.sprintf("%s%d", (Config_getString("HTML_OUTPUT") + "/inline_mscgraph_").data(),
                     g_mscIndex++);
    QCString fileName = baseName + ".msc";
    // The text holds just the inside of the chart, so the enclosing "msc {" and "}" are added to
    // make a complete source file.
    writeInlineGraphSource(fileName, "msc {", s->text(), "}");
    m_t << "<div align=\"center\">\n";
    writeMscFile(fileName, s->relPath(), s->context());
    if (Config_getBool("DOT_CLEANUP")) remove(fileName);
    m_t << "</div>\n";
    forceStartParagraph(s);
    break;
  }
  default: // output for other formats only
    break;
  }
}

// A code fragment is a div; inside a <pre> its lines are written without one, as the <pre>
// keeps their layout already.
void HtmlDocVisitor::highlight(const QCString &lang, const QCString &context, const QCString &text,
                               bool isExample, const QCString &exampleFile, FileDef *fd,
                               bool inlineFragment, bool lineNumbers, DocNode *block)
{
  ParserInterface *parser = Quorvex::parserManager->getParser(lang);
  // Tested before forceEndParagraph(), which would close the "<pre>" and clear the flag. The
  // wrapper lives on the stack for the one parseCode() call.
  if (m_insidePre)
  {
    PreformattedCodeLines lines(m_ci, m_t);
    parser->parseCode(lines, context, text, isExample, exampleFile, fd, -1, -1, inlineFragment,
                      nullptr, lineNumbers, m_ctx);
    return;
  }
  forceEndParagraph(block);
  m_t << "<div class=\"fragment\">";
  parser->parseCode(m_ci, context, text, isExample, exampleFile, fd, -1, -1, inlineFragment,
                    nullptr, lineNumbers, m_ctx);
  m_t << "</div><!-- fragment -->";
  forceStartParagraph(block);
}

void HtmlDocVisitor::visit(DocAnchor *anc)
{
  if (m_hide) return;
  // a text the page shows twice (a brief repeated above its details) defines its anchors once
  if (!docFirstAnchorOnPage(id(), anc->file(), anc->anchor())) return;
  m_t << "<a class=\"anchor\" id=\"";
  writeAttrValue(anc->anchor());
  m_t << "\"></a>";
}

void HtmlDocVisitor::visit(DocInclude *inc)
{
  if (m_hide) return;
  // The lambda has the same name as the method, so the method is called through this. It fills in
  // the arguments that the kinds of include have in common.
  auto highlight = [&](const QCString &text, FileDef *fd, bool inlineFragment, bool lineNumbers)
  {
    this->highlight(inc->extension(), inc->context(), text, inc->isExample(), inc->exampleFile(),
                    fd, inlineFragment, lineNumbers, inc);
  };
  switch (inc->type())
  {
  case DocInclude::Include:
    highlight(inc->text(), nullptr, true, false);
    break;
  case DocInclude::IncWithLines:
  {
    // Owns the file definition for the length of the case; highlight() gets the bare pointer and
    // must be done with it on return.
    std::unique_ptr<FileDef> fd = includedFileDef(inc->file());
    highlight(inc->text(), fd.get(), false, true);
    break;
  }
  case DocInclude::Snippet:
    highlight(extractBlock(inc->text(), inc->blockId()), nullptr, true, true);
    break;
  case DocInclude::DontInclude:
    break;
  case DocInclude::HtmlInclude:
    // An included HTML file goes out as it is, without escaping.
    m_t << inc->text();
    break;
  case DocInclude::VerbInclude:
    forceEndParagraph(inc);
    m_t << "<pre class=\"fragment\">";
    filter(inc->text());
    m_t << "</pre>";
    forceStartParagraph(inc);
    break;
  }
}

// The operators of a run share one fragment, opened by the first and closed by the last, and what
// stands between them is hidden. During the run the stack holds one entry with the outer hide
// flag: the first operator pushes it, each one that shows text pops it, writes and pushes it
// again, and the last pops it for good. An operator that is first and last at once does all of
// this in one call.
void HtmlDocVisitor::visit(DocIncOperator *op)
{
  // a run of operators is one fragment; in a <pre> its lines stand without the div
  if (op->isFirst())
  {
    if (!m_hide && !m_insidePre)
    {
      forceEndParagraph(op);
      // the run's last operator ends the block
      m_blocks.back().first = nullptr;
      m_t << "<div class=\"fragment\">";
    }
    pushEnabled();
    m_hide = true;
  }
  if (op->type() != DocIncOperator::Skip)
  {
    popEnabled();
    if (!m_hide)
    {
      PreformattedCodeLines lines(m_ci, m_t);
      // In a "<pre>" the lines go through the wrapper, elsewhere to the page's sink. The cast
      // gives both branches of the choice the same type.
      Quorvex::parserManager->getParser(m_langExt)->parseCode(
          m_insidePre ? static_cast<CodeOutputInterface &>(lines) : m_ci, op->context(), op->text(),
          op->isExample(), op->exampleFile(), nullptr, -1, -1, false, nullptr, true, m_ctx);
    }
    pushEnabled();
    m_hide = true;
  }
  if (op->isLast())
  {
    popEnabled();
    if (!m_hide && !m_insidePre)
    {
      m_t << "</div><!-- fragment -->";
      // Finds the latest waiting entry and gives it this node, so that forceStartParagraph()
      // recognises the block and restores the styles the first operator suspended.
      for (auto b = m_blocks.rbegin(); b != m_blocks.rend(); ++b)
      {
        if (b->first != nullptr) continue;
        b->first = op;
        break;
      }
      forceStartParagraph(op);
    }
  }
  else
  {
    if (!m_hide) m_t << "\n";
  }
}

void HtmlDocVisitor::visit(DocFormula *f)
{
  if (m_hide) return;
  bool display = !f->isInline();
  // A display formula is a block in a "<p>" of its own. That tag is written by hand and is not
  // recorded in the frames, so it has to be closed here before the surrounding paragraph goes on.
  if (display)
  {
    forceEndParagraph(f);
    m_t << "<p class=\"formulaDsp\">\n";
  }
  if (Config_getBool("USE_MATHJAX"))
  {
    QCString text = f->text();
    bool closeInline = false;
    // An inline formula comes with dollar signs around it, which are exchanged for MathJax's
    // inline delimiters: "$x+y$" becomes "\(x+y\)". The length test keeps a lone "$" from being
    // taken for both ends. Other text is passed on with the delimiters it has.
    if (!display && text.length() >= 2 && text.at(0) == '$' && text.at(text.length() - 1) == '$')
    {
      closeInline = true;
      text = text.mid(1, text.length() - 2);
      m_t << "\\(";
    }
    m_t << convertToHtml(text, true);
    if (closeInline) m_t << "\\)";
  }
  else
  {
    // The formula's source serves as the alternative text and may hold quotes and "<", hence the
    // attribute filter.
    m_t << "<img class=\"formula" << (display ? "Dsp" : "Inl") << "\" alt=\"";
    filterQuotedCdataAttr(f->text());
    m_t << "\" src=\"" << f->relPath() << f->name() << ".png\"/>";
  }
  if (display)
  {
    m_t << "\n</p>\n";
    forceStartParagraph(f);
  }
}

// The member's anchor goes in front, so the same word in two members gives two names: "a1" and
// "foo bar" make "a1_foo:20bar". The index receives the very string written to the page, otherwise
// its links would miss.
void HtmlDocVisitor::visit(DocIndexEntry *e)
{
  QCString anchor = convertIndexWordToAnchor(e->entry());
  if (e->member()) anchor.prepend(e->member()->anchor() + "_");
  m_t << "<a name=\"" << anchor << "\"></a>";
  if (Quorvex::indexList)
    Quorvex::indexList->addIndexItem(e->scope(), e->member(), anchor, e->entry());
}

// Ends one "<dd>" and starts the next inside the list that visitPre(DocSimpleSect) opened, so the
// section's own end tag still matches.
void HtmlDocVisitor::visit(DocSimpleSectSep *)
{
  m_t << "</dd>\n<dd>\n";
}

void HtmlDocVisitor::visit(DocCite *cite)
{
  if (m_hide) return;
  // A citation without a target file is written as bold text in brackets instead of a link.
  if (!cite->file().isEmpty())
  {
    startLink(cite->ref(), cite->file(), cite->relPath(), cite->anchor(), QCString());
    filter(cite->text());
    endLink();
  }
  else
  {
    m_t << "<b>[";
    filter(cite->text());
    m_t << "]</b>";
  }
}

// ---------------------------------------------------------------------------------------------
// paragraphs and structural nodes

void HtmlDocVisitor::visitPre(DocPara *p)
{
  // a block that starts the paragraph writes no "<p>" before itself, nor does one after it
  // when nothing but white space follows
  bool tag = !m_hide && paragraphTakesTags(p) && !startsWithBlock(p->children());
  if (tag)
  {
    // a paragraph cannot hold another: one in a node that does not end the outer paragraph
    suspendStyles();
    closeParagraph();
  }
  // Pushed even when no tag is written, because visitPost(DocPara) pops a frame in either case and
  // styles started in this paragraph need one.
  m_paras.push_back({p, tag, {}});
  if (!tag) return;
  bool isFirst, isLast;
  // With two paragraphs in an HTML list item the first yields 1 and gets class "startli", the
  // second yields 3 and gets "endli".
  int ctx = getParagraphContext(p, isFirst, isLast);
  m_t << "<p" << contexts[ctx] << ">";
}

// The bottom frame from the constructor is kept. Styles are closed innermost first and before the
// "</p>". The open mark may come from a block that reopened the paragraph, and it is clear when a
// closing block has ended it, in which case no end tag is due.
void HtmlDocVisitor::visitPost(DocPara *)
{
  if (m_paras.size() <= 1) return;
  ParaFrame &f = m_paras.back();
  // styles the paragraph left open end with it, even where the rest is hidden
  for (auto s = f.styles.rbegin(); s != f.styles.rend(); ++s)
    if (s->shown) m_t << "</" << s->tag << ">";
  if (f.open) m_t << "</p>\n";
  m_paras.pop_back();
  // The frame that was removed may have held the "<pre>".
  updateInsidePre();
}

void HtmlDocVisitor::visitPre(DocRoot *r)
{
  // a text of several lines brings its own paragraphs, which nobody puts in another
  m_callerOpen = m_callerParagraph && r->singleLine();
  // The caller's "<p>" is entered in the bottom frame, so the first block in the text ends it like
  // one written here.
  m_paras.front().open = m_callerOpen;
}

void HtmlDocVisitor::visitPost(DocRoot *)
{
  // the caller ends its paragraph: after a closing block, it gets an empty one to end
  if (m_callerOpen && !m_paras.front().open) m_t << "<p>";
  m_paras.front().open = false;
  m_callerOpen = false;
}
// their paragraphs take their own tags, so an open one around them is ended
void HtmlDocVisitor::visitPre(DocInternal *i)
{
  forceEndParagraph(i);
}

void HtmlDocVisitor::visitPost(DocInternal *i)
{
  forceStartParagraph(i);
}

void HtmlDocVisitor::visitPre(DocCopy *c)
{
  forceEndParagraph(c);
}

void HtmlDocVisitor::visitPost(DocCopy *c)
{
  forceStartParagraph(c);
}
void HtmlDocVisitor::visitPre(DocText *) {}
void HtmlDocVisitor::visitPost(DocText *) {}
void HtmlDocVisitor::visitPre(DocTitle *) {}

// Closes the heading that visitPre(DocSimpleSect) left open for the sections that carry their own
// title.
void HtmlDocVisitor::visitPost(DocTitle *)
{
  if (m_hide) return;
  m_t << "</dt><dd>";
}

// Inside a "<pre>" an extra line feed would be visible. The node's own flag is asked here, not
// m_insidePre.
static void lineUnlessPre(FTextStream &t, DocNode *n)
{
  if (!n->isPreformatted()) t << "\n";
}

// The pattern of the list-like blocks below: the start tag goes out before the children, and
// visitPost() writes the end tag before it calls forceStartParagraph() with the same node. The
// other way round, the new "<p>" would land inside the list.
void HtmlDocVisitor::visitPre(DocAutoList *l)
{
  if (m_hide) return;
  forceEndParagraph(l);
  if (l->isEnumList())
    m_t << "<ol type=\"" << types[l->depth() % NUM_HTML_LIST_TYPES] << "\">";
  else
    m_t << "<ul>";
  lineUnlessPre(m_t, l);
}

void HtmlDocVisitor::visitPost(DocAutoList *l)
{
  if (m_hide) return;
  m_t << (l->isEnumList() ? "</ol>" : "</ul>");
  lineUnlessPre(m_t, l);
  forceStartParagraph(l);
}

void HtmlDocVisitor::visitPre(DocAutoListItem *)
{
  if (m_hide) return;
  m_t << "<li>";
}

void HtmlDocVisitor::visitPost(DocAutoListItem *li)
{
  if (m_hide) return;
  m_t << "</li>";
  lineUnlessPre(m_t, li);
}

void HtmlDocVisitor::visitPre(DocSimpleSect *s)
{
  if (m_hide) return;
  forceEndParagraph(s);
  m_t << "<dl class=\"section " << s->typeString() << "\"><dt>";
  m_t << DocSimpleSect::typeTitle(s->type());
  // a user or RCS section's heading is its title, whose end closes the heading
  if (s->type() != DocSimpleSect::User && s->type() != DocSimpleSect::Rcs) m_t << "</dt><dd>";
}

// The "<dd>" closed here was opened by visitPre(DocSimpleSect), by the end of the title or by the
// last separator.
void HtmlDocVisitor::visitPost(DocSimpleSect *s)
{
  if (m_hide) return;
  m_t << "</dd></dl>\n";
  forceStartParagraph(s);
}

void HtmlDocVisitor::visitPre(DocSimpleList *sl)
{
  if (m_hide) return;
  forceEndParagraph(sl);
  m_t << "<ul>";
  lineUnlessPre(m_t, sl);
}

void HtmlDocVisitor::visitPost(DocSimpleList *sl)
{
  if (m_hide) return;
  m_t << "</ul>";
  lineUnlessPre(m_t, sl);
  forceStartParagraph(sl);
}

void HtmlDocVisitor::visitPre(DocSimpleListItem *)
{
  if (m_hide) return;
  m_t << "<li>";
}

void HtmlDocVisitor::visitPost(DocSimpleListItem *li)
{
  if (m_hide) return;
  m_t << "</li>";
  lineUnlessPre(m_t, li);
}

// The heading is complete before the children are visited, so the end of the section has just the
// paragraph to restore; forceStartParagraph() checks the hide flag itself.
void HtmlDocVisitor::visitPre(DocSection *s)
{
  if (m_hide) return;
  forceEndParagraph(s);
  m_t << "<h" << s->level() << ">";
  m_t << "<a class=\"anchor\" id=\"";
  writeAttrValue(s->anchor());
  m_t << "\"></a>\n";
  // Entities are turned into characters first. Otherwise filter() would escape their "&", and
  // "&eacute;" would show up literally in the heading.
  filter(convertCharEntitiesToUTF8(s->title()));
  m_t << "</h" << s->level() << ">\n";
}

void HtmlDocVisitor::visitPost(DocSection *s)
{
  forceStartParagraph(s);
}

void HtmlDocVisitor::visitPre(DocHtmlList *s)
{
  if (m_hide) return;
  forceEndParagraph(s);
  m_t << (s->type() == DocHtmlList::Ordered ? "<ol" : "<ul") << htmlAttribsToString(s->attribs())
      << ">\n";
}

void HtmlDocVisitor::visitPost(DocHtmlList *s)
{
  if (m_hide) return;
  m_t << (s->type() == DocHtmlList::Ordered ? "</ol>" : "</ul>");
  lineUnlessPre(m_t, s);
  forceStartParagraph(s);
}

void HtmlDocVisitor::visitPre(DocHtmlListItem *i)
{
  if (m_hide) return;
  m_t << "<li" << htmlAttribsToString(i->attribs()) << ">";
  lineUnlessPre(m_t, i);
}

void HtmlDocVisitor::visitPost(DocHtmlListItem *)
{
  if (m_hide) return;
  m_t << "</li>\n";
}

void HtmlDocVisitor::visitPre(DocHtmlDescList *dl)
{
  if (m_hide) return;
  forceEndParagraph(dl);
  m_t << "<dl" << htmlAttribsToString(dl->attribs()) << ">\n";
}

void HtmlDocVisitor::visitPost(DocHtmlDescList *dl)
{
  if (m_hide) return;
  m_t << "</dl>\n";
  forceStartParagraph(dl);
}

void HtmlDocVisitor::visitPre(DocHtmlDescTitle *dt)
{
  if (m_hide) return;
  m_t << "<dt" << htmlAttribsToString(dt->attribs()) << ">";
}

void HtmlDocVisitor::visitPost(DocHtmlDescTitle *)
{
  if (m_hide) return;
  m_t << "</dt>\n";
}

void HtmlDocVisitor::visitPre(DocHtmlDescData *dd)
{
  if (m_hide) return;
  m_t << "<dd" << htmlAttribsToString(dd->attribs()) << ">";
}

void HtmlDocVisitor::visitPost(DocHtmlDescData *)
{
  if (m_hide) return;
  m_t << "</dd>\n";
}

void HtmlDocVisitor::visitPre(DocHtmlTable *t)
{
  if (m_hide) return;
  forceEndParagraph(t);
  QCString attrs = htmlAttribsToString(t->attribs());
  // The default class applies just where the author gave no attribute with a value; attributes of
  // the author's replace it as a whole.
  if (attrs.isEmpty())
    m_t << "<table class=\"qvxtable\">\n";
  else
    m_t << "<table " << attrs << ">\n";
}

void HtmlDocVisitor::visitPost(DocHtmlTable *t)
{
  if (m_hide) return;
  // rows the parser could not read leave a table that needs one to be valid
  if (t->numRows() == 0) m_t << "<tr><td></td></tr>\n";
  m_t << "</table>\n";
  forceStartParagraph(t);
}

void HtmlDocVisitor::visitPre(DocHtmlRow *tr)
{
  if (m_hide) return;
  m_t << "<tr" << htmlAttribsToString(tr->attribs()) << ">\n";
}

void HtmlDocVisitor::visitPost(DocHtmlRow *)
{
  if (m_hide) return;
  m_t << "</tr>\n";
}

void HtmlDocVisitor::visitPre(DocHtmlCell *c)
{
  if (m_hide) return;
  m_t << (c->isHeading() ? "<th" : "<td") << htmlAttribsToString(c->attribs()) << ">";
}

void HtmlDocVisitor::visitPost(DocHtmlCell *c)
{
  if (m_hide) return;
  m_t << (c->isHeading() ? "</th>" : "</td>");
}

void HtmlDocVisitor::visitPre(DocHtmlCaption *c)
{
  if (m_hide) return;
  // The default alignment is added when the author names none, so the attribute is not written
  // twice.
  bool hasAlign = false;
  for (const HtmlAttrib &a : c->attribs())
    if (a.name == "align") hasAlign = true;
  m_t << "<caption" << htmlAttribsToString(c->attribs());
  if (!hasAlign) m_t << " align=\"bottom\"";
  m_t << ">";
}

void HtmlDocVisitor::visitPost(DocHtmlCaption *)
{
  if (m_hide) return;
  m_t << "</caption>\n";
}

void HtmlDocVisitor::visitPre(DocHRef *href)
{
  if (m_hide) return;
  if (href->url().left(7) == "mailto:")
  {
    writeObfuscatedMailAddress(href->url().mid(7));
  }
  else
  {
    QCString url = href->url();
    // an anchor of the text itself: on its own page, also where a list repeats the text
    if (!href->file().isEmpty()) url = href->file() + Quorvex::htmlFileExtension + url;
    m_t << "<a href=\"" << convertToXML(correctURL(url, href->relPath())) << "\""
        << htmlAttribsToString(href->attribs()) << ">";
  }
}

void HtmlDocVisitor::visitPost(DocHRef *)
{
  if (m_hide) return;
  m_t << "</a>";
}

void HtmlDocVisitor::visitPre(DocHtmlHeader *header)
{
  if (m_hide) return;
  forceEndParagraph(header);
  m_t << "<h" << header->level() << htmlAttribsToString(header->attribs()) << ">";
}

void HtmlDocVisitor::visitPost(DocHtmlHeader *header)
{
  if (m_hide) return;
  m_t << "</h" << header->level() << ">\n";
  forceStartParagraph(header);
}

void HtmlDocVisitor::visitPre(DocImage *img)
{
  // Hides the caption nodes until visitPost(DocImage), which makes the same test and restores the
  // flag. The save happens in hidden text too, so the two calls stay balanced.
  if (img->type() != DocImage::Html)
  {
    // the caption belongs to another format's picture
    pushEnabled();
    m_hide = true;
    return;
  }
  forceEndParagraph(img);
  if (m_hide) return;
  QCString baseName = img->name();
  // Reduces the name to its last part for the alt text: in "img/dir/pic.png" the last slash is at
  // 7, and 15 - 7 - 1 leaves the seven characters of "pic.png". A backslash is tried just when
  // there is no slash.
  int i = baseName.findRev('/');
  if (i == -1) i = baseName.findRev('\\');
  if (i != -1) baseName = baseName.right(baseName.length() - (uint)i - 1);
  QCString attrs = htmlAttribsToString(img->attribs());
  m_t << "<div class=\"image\">\n";
  if (img->url().isEmpty())
  {
    m_t << "<img src=\"";
    writeAttrValue(img->relPath() + img->name());
    m_t << "\" alt=\"";
    writeAttrValue(baseName);
    m_t << "\"" << attrs << "/>\n";
  }
  else
  {
    m_t << "<img src=\"";
    writeAttrValue(correctURL(img->url(), img->relPath()));
    m_t << "\" ";
    // an img needs an alt; an author's own one wins
    bool hasAlt = false;
    // An alt without a value does not count, because htmlAttribsToString() leaves it out and the
    // image would end up with none.
    for (const HtmlAttrib &a : img->attribs())
      if (a.name == "alt" && !a.value.isEmpty()) hasAlt = true;
    if (!hasAlt) m_t << "alt=\"\"";
    m_t << attrs << "/>\n";
  }
  // The caption's text comes from the children, so this div stays open until visitPost(DocImage),
  // which tests hasCaption() again.
  if (img->hasCaption()) m_t << "<div class=\"caption\">\n";
}

void HtmlDocVisitor::visitPost(DocImage *img)
{
  if (img->type() != DocImage::Html)
  {
    popEnabled();
    return;
  }
  if (m_hide) return;
  if (img->hasCaption()) m_t << "</div>";
  m_t << "</div>\n";
  forceStartParagraph(img);
}

// The graph is written in full here, ahead of the children, which make up the caption. Outer and
// caption div are closed in visitPost(DocDotFile); the message chart visitor below works the same
// way.
void HtmlDocVisitor::visitPre(DocDotFile *df)
{
  if (m_hide) return;
  forceEndParagraph(df);
  m_t << "<div class=\"dotgraph\">\n";
  writeDotFile(df->file(), df->relPath(), df->context());
  if (df->hasCaption()) m_t << "<div class=\"caption\">\n";
}

void HtmlDocVisitor::visitPost(DocDotFile *df)
{
  if (m_hide) return;
  if (df->hasCaption()) m_t << "</div>\n";
  m_t << "</div>\n";
  forceStartParagraph(df);
}

void HtmlDocVisitor::visitPre(DocMscFile *df)
{
  if (m_hide) return;
  forceEndParagraph(df);
  m_t << "<div class=\"mscgraph\">\n";
  writeMscFile(df->file(), df->relPath(), df->context());
  if (df->hasCaption()) m_t << "<div class=\"caption\">\n";
}

void HtmlDocVisitor::visitPost(DocMscFile *df)
{
  if (m_hide) return;
  if (df->hasCaption()) m_t << "</div>\n";
  m_t << "</div>\n";
  forceStartParagraph(df);
}

// a link whose target was not found is its text alone (the parser has warned about it)
void HtmlDocVisitor::visitPre(DocLink *lnk)
{
  // The same condition stands in visitPost(DocLink), so an end tag is written exactly where a
  // start tag was.
  if (m_hide || lnk->file().isEmpty()) return;
  startLink(lnk->ref(), lnk->file(), lnk->relPath(), lnk->anchor(), QCString());
}

void HtmlDocVisitor::visitPost(DocLink *lnk)
{
  if (m_hide || lnk->file().isEmpty()) return;
  endLink();
}

// A reference to a subpage leads to the page as a whole, so its anchor is left out. Without link
// text of its own the target's title is written here; otherwise the children supply the text. With
// no target file the text stands without a link.
void HtmlDocVisitor::visitPre(DocRef *ref)
{
  if (m_hide) return;
  if (!ref->file().isEmpty())
  {
    startLink(ref->ref(), ref->file(), ref->relPath(),
              ref->isSubPage() ? QCString() : ref->anchor(), QCString());
  }
  if (!ref->hasLinkText()) filter(ref->targetTitle());
}

void HtmlDocVisitor::visitPost(DocRef *ref)
{
  if (m_hide) return;
  if (!ref->file().isEmpty()) endLink();
}

void HtmlDocVisitor::visitPre(DocSecRefItem *ref)
{
  if (m_hide) return;
  QCString target = ref->file();
  const QCString &ext = Quorvex::htmlFileExtension;
  // The extension is appended unless the name ends in it: "page" becomes "page.html", while
  // "page.html" stays as it is.
  if (!(target.length() >= ext.length() && target.right(ext.length()) == ext) || ext.isEmpty())
    target += ext;
  m_t << "<li><a href=\"";
  // like every other link, relative to the page being written
  writeAttrValue(ref->relPath() + target);
  m_t << "#";
  writeAttrValue(ref->anchor());
  m_t << "\">";
}

void HtmlDocVisitor::visitPost(DocSecRefItem *)
{
  if (m_hide) return;
  m_t << "</a></li>\n";
}

void HtmlDocVisitor::visitPre(DocSecRefList *s)
{
  if (m_hide) return;
  forceEndParagraph(s);
  m_t << "<div class=\"multicol\">\n<ul>\n";
}

void HtmlDocVisitor::visitPost(DocSecRefList *s)
{
  if (m_hide) return;
  m_t << "</ul>\n</div>\n";
  forceStartParagraph(s);
}

// Opens the definition list and the table; the rows come from the DocParamList children. The class
// name is used for both elements, and the heading is in the output language.
void HtmlDocVisitor::visitPre(DocParamSect *s)
{
  if (m_hide) return;
  forceEndParagraph(s);
  QCString heading;
  const char *className = "";
  switch (s->type())
  {
  case DocParamSect::Param:
    heading = theTranslator->trParameters();
    className = "params";
    break;
  case DocParamSect::RetVal:
    heading = theTranslator->trReturnValues();
    className = "retval";
    break;
  case DocParamSect::Exception:
    heading = theTranslator->trExceptions();
    className = "exception";
    break;
  case DocParamSect::TemplateParam:
    heading = theTranslator->trTemplateParameters();
    className = "tparams";
    break;
  default:
    ASSERT(0);
  }
  m_t << "<dl class=\"" << className << "\"><dt>" << heading << "</dt><dd>\n";
  m_t << "  <table class=\"" << className << "\">\n";
}

void HtmlDocVisitor::visitPost(DocParamSect *s)
{
  if (m_hide) return;
  m_t << "  </table>\n  </dd>\n</dl>\n";
  forceStartParagraph(s);
}

// Writes one table row up to the description cell, which stays open for the children and is closed
// in visitPost(DocParamList).
void HtmlDocVisitor::visitPre(DocParamList *pl)
{
  if (m_hide) return;
  m_t << "    <tr>";
  // Stays null when the parent is not a parameter section, and the direction and type columns are
  // then left out.
  DocParamSect *sect = nullptr;
  if (pl->parent() && pl->parent()->kind() == DocNode::Kind_ParamSect)
    sect = static_cast<DocParamSect *>(pl->parent());
  // Visits words and linked words directly and puts the separator between nodes, not after the
  // last: the types int and char give "int&#160;|&#160;char".
  auto writeNodes = [&](const DocNodeList &nodes, const char *sep)
  {
    bool first = true;
    for (DocNode *n : nodes)
    {
      if (!first) m_t << sep;
      first = false;
      if (n->kind() == DocNode::Kind_Word)
        visit(static_cast<DocWord *>(n));
      else if (n->kind() == DocNode::Kind_LinkedWord)
        visit(static_cast<DocLinkedWord *>(n));
    }
  };
  // The optional columns depend on the section and not on this parameter, so the rows of one table
  // have the same number of cells. A parameter without a direction gets an empty cell.
  if (sect && sect->hasInOutSpecifier())
  {
    m_t << "<td class=\"paramdir\">";
    switch (pl->direction())
    {
    case DocParamSect::In:
      m_t << "[in]";
      break;
    case DocParamSect::Out:
      m_t << "[out]";
      break;
    case DocParamSect::InOut:
      m_t << "[in,out]";
      break;
    case DocParamSect::Unspecified:
      break;
    }
    m_t << "</td>";
  }
  if (sect && sect->hasTypeSpecifier())
  {
    m_t << "<td class=\"paramtype\">";
    writeNodes(pl->paramTypes(), "&#160;|&#160;");
    m_t << "</td>";
  }
  m_t << "<td class=\"paramname\">";
  writeNodes(pl->parameters(), ",");
  m_t << "</td><td>";
}

void HtmlDocVisitor::visitPost(DocParamList *)
{
  if (m_hide) return;
  m_t << "</td></tr>\n";
}

void HtmlDocVisitor::visitPre(DocXRefItem *x)
{
  if (m_hide) return;
  forceEndParagraph(x);
  // A file name of "@" marks an item without a page to link to; its title is written as plain bold
  // text. The same flag decides on the end tag, so the two match.
  bool anonymous = x->file() == "@";
  m_t << "<dl class=\"" << x->key() << "\"><dt><b>";
  if (!anonymous)
  {
    m_t << "<a class=\"el\" href=\"" << x->relPath() << x->file() << Quorvex::htmlFileExtension
        << "#" << x->anchor() << "\">";
  }
  filter(x->title());
  m_t << ":";
  if (!anonymous) m_t << "</a>";
  m_t << "</b></dt><dd>";
}

void HtmlDocVisitor::visitPost(DocXRefItem *x)
{
  if (m_hide) return;
  m_t << "</dd></dl>\n";
  forceStartParagraph(x);
}

// The empty first argument makes startLink() write a link within this documentation.
void HtmlDocVisitor::visitPre(DocInternalRef *ref)
{
  if (m_hide) return;
  startLink(QCString(), ref->file(), ref->relPath(), ref->anchor(), QCString());
}

void HtmlDocVisitor::visitPost(DocInternalRef *)
{
  if (m_hide) return;
  endLink();
  m_t << " ";
}

void HtmlDocVisitor::visitPre(DocHtmlBlockQuote *b)
{
  if (m_hide) return;
  forceEndParagraph(b);
  QCString attrs = htmlAttribsToString(b->attribs());
  if (attrs.isEmpty())
    m_t << "<blockquote class=\"qvxtable\">\n";
  else
    m_t << "<blockquote " << attrs << ">\n";
}

void HtmlDocVisitor::visitPost(DocHtmlBlockQuote *b)
{
  if (m_hide) return;
  m_t << "</blockquote>\n";
  forceStartParagraph(b);
}

// Opens a "<p>" of its own that the frames do not record and that stays open for the caption, so
// visitPost(DocVhdlFlow) has to close it. Both visits ask for the flow member again and need the
// same answer; without a member neither writes anything.
void HtmlDocVisitor::visitPre(DocVhdlFlow *vf)
{
  if (m_hide) return;
  const MemberDef *md = VhdlDocGen::getFlowMember();
  if (md == nullptr) return;
  forceEndParagraph(vf);
  m_t << "<p>flowchart: <a href=\"" << FlowChart::convertNameToFileName() << ".svg\">";
  filter(md->name());
  m_t << "</a>";
  if (vf->hasCaption()) m_t << "<br/>";
}

void HtmlDocVisitor::visitPost(DocVhdlFlow *vf)
{
  if (m_hide) return;
  if (VhdlDocGen::getFlowMember() == nullptr) return;
  m_t << "</p>";
  forceStartParagraph(vf);
}
