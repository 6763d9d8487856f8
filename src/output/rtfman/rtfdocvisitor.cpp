/*
 * Turns a parsed documentation tree into RTF, with a handler for each kind of node: leaf nodes are
 * written by visit, and nodes with children open their RTF in visitPre and close it in visitPost.
 * The handlers share a few flags and the text stream. m_lastIsPara records that the output already
 * stands at a paragraph start, so a following block can leave out its own break; m_hide silences
 * output, with its earlier values kept on a stack; m_indentLevel selects the styles and the list
 * slot for the present nesting. Since the two halves of a node are separate calls, each brace and
 * indent step taken on entry has to be matched on exit. Code goes through the language parsers
 * into m_ci, and graphs become picture files that the text refers to by name.
 */
#include "rtfdocvisitor.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "config.h"
#include "docnode.h"
#include "docparser.h"
#include "filedef.h"
#include "ftextstream.h"
#include "graphfiles.h"
#include "message.h"
#include "namehelpers.h"
#include "outputgen.h"
#include "outpututil.h"
#include "parserintf.h"
#include "quorvex.h"
#include "qvxassert.h"
#include "rtflinks.h"
#include "rtfstyle.h"
#include "textescape.h"
#include "translator.h"

// inline graphs and charts of the whole run get distinct file names in RTF_OUTPUT
static int g_dotindex = 1;
// Counts up with each visible inline chart, so the first gets the base name inline_mscgraph_1 and
// the second inline_mscgraph_2.
static int g_mscindex = 1;

/** The reference of the style \a name; empty, after the consistency message, when the style
 *  dictionary lacks it. */
static QCString styleRef(const char *name)
{
  // The lookup may give null, which is why the result is tested again after the assertion: a
  // missing style then leaves the text unstyled and the run goes on.
  StyleData *sd = rtf_Style.find(name);
  // clang-format off
  ASSERT(sd!=0);
  // clang-format on
  return sd ? sd->reference : QCString("");
}

/** The paragraph alignment that a table cell asks for. */
static QCString align(DocHtmlCell *cell)
{
  // The first attribute called align, in upper or lower case, decides. A value other than center
  // or right ends the search as well and gives the empty text, so the cell keeps the default
  // alignment.
  for (const HtmlAttrib &a : cell->attribs())
  {
    if (a.name.lower() == "align")
    {
      const QCString value = a.value.lower();
      if (value == "center") return "\\qc ";
      if (value == "right") return "\\qr ";
      return "";
    }
  }
  return "";
}

/** The part of \a name after its last '/'. */
static QCString lastPart(const QCString &name)
{
  // With "out/a.dot" the slash is at index 3 of 9 characters, so the last 9 - 3 - 1 = 5 are kept:
  // "a.dot". A name without a slash comes back whole.
  const int i = name.findRev('/');
  return i == -1 ? name : name.right(name.length() - (uint)i - 1);
}

/** Highlights \a text with the parser of \a langExt into \a ci. */
static void highlight(CodeOutputInterface &ci, const char *langExt, const QCString &context,
                      const QCString &text, bool isExample, const QCString &exampleFile,
                      FileDef *fd)
{
  Quorvex::parserManager->getParser(langExt)->parseCode(ci, context, text, isExample, exampleFile,
                                                        fd, -1, -1, false, nullptr, true, nullptr);
}

RTFDocVisitor::RTFDocVisitor(FTextStream &t, CodeOutputInterface &ci, const char *langExt)
    : DocVisitor(DocVisitor_RTF), m_t(t), m_ci(ci), m_langExt(langExt)
{
}

RTFDocVisitor::~RTFDocVisitor() = default;

// ---------------------------------------------------------------------------------------------
// helpers

QCString RTFDocVisitor::getStyle(const char *name)
{
  // The style name is built from the name and the present indent level, so a handler that indents
  // its body has to call incIndentLevel before it asks for the style, as the section handlers do.
  return styleRef(makeIndexName(name, m_indentLevel));
}

// Stops at rtf_maxIndentLevels - 1, because the level is also the index into rtf_listItemInfo and
// takes part in the style names; a deeper nesting goes on with the settings of the last level.
void RTFDocVisitor::incIndentLevel()
{
  if (m_indentLevel < rtf_maxIndentLevels - 1) m_indentLevel++;
}

// Stops at 0, so the level stays a valid index even when it is lowered more often than it was
// raised.
void RTFDocVisitor::decIndentLevel()
{
  if (m_indentLevel > 0) m_indentLevel--;
}

// Writes text with the characters escaped that RTF would read as markup. Bytes that need no change
// are collected and written as one block: for "a{b" the output is "a", then the escaped brace,
// then "b". With verbatim set a line end also becomes a paragraph end; otherwise it goes out as it
// is, and RTF readers ignore it. A null text writes nothing.
void RTFDocVisitor::filter(const char *str, bool verbatim)
{
  if (str == nullptr) return;
  // Everything from here up to p is still to be written. It moves past a character only when that
  // character has been replaced.
  const char *run = str; // start of the bytes not written yet
  const char *p = str;
  for (; *p; p++)
  {
    const char *escaped = nullptr;
    switch (*p)
    {
    case '{':
      escaped = "\\{";
      break;
    case '}':
      escaped = "\\}";
      break;
    case '\\':
      escaped = "\\\\";
      break;
    case '\n':
      if (verbatim) escaped = "\\par\n";
      break;
    default:
      // The empty replacement differs from null: it still flushes the run and steps over the byte,
      // which is how the character gets dropped.
      if (isDroppedControlChar(*p)) escaped = "";
      break;
    }
    if (escaped)
    {
      if (p > run) m_t.writeBlock(run, (uint)(p - run));
      m_t << escaped;
      run = p + 1;
    }
  }
  // Writes what follows the last replaced character, or the whole text when nothing was replaced.
  if (p > run) m_t.writeBlock(run, (uint)(p - run));
}

// Opens a link to a bookmark of this document, or a bold group when the target lies in an external
// reference or hyperlinks are switched off. The key must be spelled as the bookmark is: file "a"
// with anchor "b" gives "a_b", and with one of them missing the key is the other alone, without
// the underscore. Each call needs an endLink.
void RTFDocVisitor::startLink(const QCString &ref, const QCString &file, const QCString &anchor)
{
  if (ref.isEmpty() && Config_getBool("RTF_HYPERLINKS"))
  {
    QCString key;
    if (!file.isEmpty()) key += file;
    if (!file.isEmpty() && !anchor.isNull()) key += "_";
    if (!anchor.isNull()) key += anchor;
    rtfWriteLinkStart(m_t, key);
  }
  else
  {
    m_t << "{\\b ";
  }
  m_lastIsPara = false;
}

// Has to get the same ref as the matching startLink, since its being empty or not decides between
// ending a hyperlink field and closing the plain bold group; a different value would leave the
// braces unbalanced.
void RTFDocVisitor::endLink(const QCString &ref)
{
  if (ref.isEmpty() && Config_getBool("RTF_HYPERLINKS"))
    rtfWriteLinkEnd(m_t);
  else
    m_t << "}";
  m_lastIsPara = false;
}

// Saves the present m_hide, which the caller then changes. As the saved values form a stack, a
// hidden part inside another hidden part returns to hidden, not to visible, when it ends.
void RTFDocVisitor::pushEnabled()
{
  m_enabled.push_back(m_hide);
}

// Brings back the m_hide saved by the latest pushEnabled. On an empty stack m_hide keeps its
// value, so an extra call does not read from an empty container.
void RTFDocVisitor::popEnabled()
{
  const size_t v = m_enabled.size();
  // clang-format off
  ASSERT(v!=0);
  // clang-format on
  if (v == 0) return;
  m_hide = m_enabled.back();
  m_enabled.pop_back();
}

// Opens the group of a code block and sets its style. The group stays open: the caller writes the
// closing brace after the text, and with it the code style ends as well.
void RTFDocVisitor::startCodeFrame()
{
  m_t << "{" << endl;
  m_t << "\\par" << endl;
  m_t << rtf_Style_Reset << getStyle("CodeExample");
}

// Writes the number or bullet of a list item from the slot of the present level. It has to run
// before the item raises the level, because the list filled in the slot at its own level.
void RTFDocVisitor::writeListLabel()
{
  RTFListItemInfo &info = rtf_listItemInfo[m_indentLevel];
  if (info.isEnum)
  {
    m_t << rtf_Style_Reset << getStyle("ListEnum") << endl;
    m_t << info.number << ".\\tab ";
    // The next item of the same list finds the raised number here: a list that begins with 1
    // writes "1.", "2." and so on, and a nested list does not disturb it because it uses the slot
    // of a deeper level.
    info.number++;
  }
  else
  {
    m_t << rtf_Style_Reset << getStyle("ListBullet") << endl;
  }
}

// ---------------------------------------------------------------------------------------------
// leaf nodes

void RTFDocVisitor::visit(DocWord *w)
{
  if (m_hide) return;
  filter(w->word());
  m_lastIsPara = false;
}

void RTFDocVisitor::visit(DocLinkedWord *w)
{
  if (m_hide) return;
  startLink(w->ref(), w->file(), w->anchor());
  filter(w->word());
  endLink(w->ref());
  m_lastIsPara = false;
}

namespace
{
/** The node before \a n in its paragraph; null for the first and outside a paragraph. */
const DocNode *nodeBefore(const DocNode *n)
{
  // Nodes are not asked for their predecessor; the children of the paragraph are walked from the
  // start, remembering the one just passed, until n turns up.
  const DocNode *p = n->parent();
  if (p == nullptr || p->kind() != DocNode::Kind_Para) return nullptr;
  const DocNode *prev = nullptr;
  for (const DocNode *c : static_cast<const DocPara *>(p)->children())
  {
    if (c == n) return prev;
    prev = c;
  }
  return nullptr;
}

/** Whether \a n is the start of a preformatted block. */
bool startsPre(const DocNode *n)
{
  // Accepts null, so the result of nodeBefore can be passed straight in. The closing tag of a
  // block is the same kind of node, hence the test of enable.
  if (n == nullptr || n->kind() != DocNode::Kind_StyleChange) return false;
  auto *sc = static_cast<const DocStyleChange *>(n);
  return sc->style() == DocStyleChange::Preformatted && sc->enable();
}

/** Whether \a n is white space that ends a line. */
bool endsLine(const DocNode *n)
{
  // Only the last character counts: "\n  " is white space with a line end in it, yet the line
  // after it has begun, so the answer is false.
  if (n == nullptr || n->kind() != DocNode::Kind_WhiteSpace) return false;
  const QCString &chars = static_cast<const DocWhiteSpace *>(n)->chars();
  return !chars.isEmpty() && chars.at(chars.length() - 1) == '\n';
}
} // namespace

void RTFDocVisitor::visit(DocWhiteSpace *w)
{
  if (m_hide) return;
  // Outside a preformatted block any run of white space shrinks to one space. Inside it is written
  // as it stands, with line ends turned into paragraph ends.
  if (m_insidePre)
  {
    // each line of the block is a paragraph of its own, as in a code block; the line end
    // right after the opening tag starts no line, as in HTML
    QCString chars = w->chars();
    // Only one line end is removed: "\n\n" after the opening tag still gives one empty line.
    if (!chars.isEmpty() && chars.at(0) == '\n' && startsPre(nodeBefore(w))) chars = chars.mid(1);
    filter(chars, true);
  }
  else
  {
    m_t << " ";
  }
  m_lastIsPara = false;
}

namespace
{
/** The letters that RTF output writes with a mark; any other writes "?". */
const char *markedLetters(DocSymbol::SymType s)
{
  // The letters are listed per mark. Null means that the symbol is not a marked letter, which
  // sends the caller on to its remaining cases.
  switch (s)
  {
  case DocSymbol::Uml:
    return "AEIOUaeiouyY";
  case DocSymbol::Acute:
    return "AEIOUYaeiouy";
  case DocSymbol::Grave:
  case DocSymbol::Circ:
    return "AEIOUaeiou";
  case DocSymbol::Tilde:
    return "ANOano";
  case DocSymbol::Cedil:
    return "Cc";
  case DocSymbol::Ring:
    return "Aa";
  case DocSymbol::Slash:
    return "Oo";
  default:
    return nullptr;
  }
}

/** The text of the symbols that RTF output writes as ASCII; null for the others. */
const char *asciiSymbolText(DocSymbol::SymType s)
{
  // These texts go to the stream without passing through filter, so they must be valid RTF
  // already; that is why the backslash stands doubled. The names of mathematical signs end in a
  // space to keep them apart from the next word.
  switch (s)
  {
  case DocSymbol::BSlash:
    return "\\\\";
  case DocSymbol::At:
    return "@";
  case DocSymbol::Less:
    return "<";
  case DocSymbol::Greater:
    return ">";
  case DocSymbol::Amp:
    return "&";
  case DocSymbol::Dollar:
    return "$";
  case DocSymbol::Hash:
    return "#";
  case DocSymbol::Percent:
    return "%";
  case DocSymbol::Pipe:
    return "|";
  case DocSymbol::DoubleColon:
    return "::";
  case DocSymbol::Copy:
    return "(C)";
  case DocSymbol::Tm:
    return "(TM)";
  case DocSymbol::Reg:
    return "(R)";
  case DocSymbol::Apos:
  case DocSymbol::Rsquo:
  case DocSymbol::Prime:
    return "'";
  case DocSymbol::Lsquo:
    return "`";
  case DocSymbol::Quot:
  case DocSymbol::Ldquo:
  case DocSymbol::Rdquo:
  case DocSymbol::DoublePrime:
    return "\"";
  case DocSymbol::Ndash:
  case DocSymbol::Minus:
    return "-";
  case DocSymbol::Mdash:
    return "--";
  case DocSymbol::Nbsp:
    return "\\~ ";
  case DocSymbol::CenterDot:
    return ".";
  case DocSymbol::Similar:
    return "~";
  case DocSymbol::NotEqual:
    return "!=";
  case DocSymbol::LessEqual:
    return "<=";
  case DocSymbol::GreaterEqual:
    return ">=";
  case DocSymbol::LeftArrow:
    return "<-";
  case DocSymbol::RightArrow:
    return "->";
  case DocSymbol::Infinity:
    return "inf ";
  case DocSymbol::EmptySet:
    return "empty ";
  case DocSymbol::Partial:
    return "partial ";
  case DocSymbol::Nabla:
    return "nabla ";
  case DocSymbol::SquareRoot:
    return "sqrt ";
  case DocSymbol::Perpendicular:
    return "perp ";
  case DocSymbol::Sum:
    return "sum ";
  case DocSymbol::Integral:
    return "int ";
  case DocSymbol::Product:
    return "prod ";
  case DocSymbol::Approx:
    return "approx ";
  case DocSymbol::Equivalent:
    return "equiv ";
  case DocSymbol::Proportional:
    return "propto ";
  case DocSymbol::SetIn:
    return "in ";
  case DocSymbol::SetNotIn:
    return "notin ";
  case DocSymbol::LeftCeil:
    return "lceil ";
  case DocSymbol::RightCeil:
    return "rceil ";
  case DocSymbol::LeftFloor:
    return "lfloor ";
  case DocSymbol::RightFloor:
    return "rfloor ";
  default:
    return nullptr;
  }
}

// The Greek letters in the order of DocSymbol::SymType, GrkGamma to Grkvarsigma.
const char *const g_greekNames[] = {
    "Gamma ", "Delta ", "Theta ",   "Lambda ", "Xi ",    "Pi ",    "Sigma ",   "Upsilon ", "Phi ",
    "Psi ",   "Omega ", "alpha ",   "beta ",   "gamma ", "delta ", "epsilon ", "zeta ",    "eta ",
    "theta ", "iota ",  "kappa ",   "lambda ", "mu ",    "nu ",    "xi ",      "pi ",      "rho ",
    "sigma ", "tau ",   "upsilon ", "phi ",    "chi ",   "psi ",   "omega ",   "sigma "};
// The table is indexed by the distance from GrkGamma, so a letter added to the enumeration without
// a name here would shift or overrun it. The check compares the number of entries, 35, and cannot
// notice two names in the wrong order.
static_assert(sizeof(g_greekNames) / sizeof(g_greekNames[0]) ==
              DocSymbol::Grkvarsigma - DocSymbol::GrkGamma + 1);
} // namespace

// Tries the forms in turn: ASCII text, the name of a Greek letter, a letter with a mark, and at
// last a few signs written as UTF-8. A symbol that fits none of them is reported and writes no
// text.
void RTFDocVisitor::visit(DocSymbol *s)
{
  if (m_hide) return;
  const DocSymbol::SymType type = s->symbol();
  if (const char *text = asciiSymbolText(type))
  {
    m_t << text;
  }
  else if (type >= DocSymbol::GrkGamma && type <= DocSymbol::Grkvarsigma)
  {
    m_t << g_greekNames[type - DocSymbol::GrkGamma];
  }
  else if (const char *letters = markedLetters(type))
  {
    // An acute "e" is in the list and is written as the accented letter, while an acute "x" is not
    // and gives "?". The test against 0 is needed because strchr also finds the terminating zero
    // of the list. A capital Y with two dots is written as a plain Y.
    const char letter = s->letter();
    const char *text = nullptr;
    if (type == DocSymbol::Uml && letter == 'Y')
      text = "Y";
    else if (letter != 0 && strchr(letters, letter) != nullptr)
      text = DocSymbol::utf8Text(type, letter);
    m_t << (text ? text : "?");
  }
  else
  {
    switch (type)
    {
    case DocSymbol::Aelig:
    case DocSymbol::AElig:
    case DocSymbol::Szlig:
    case DocSymbol::Section:
    case DocSymbol::Degree:
    case DocSymbol::PlusMinus:
    case DocSymbol::Times:
      // the stream is UTF-8; the page's code page is chosen when the pages are merged
      m_t << DocSymbol::utf8Text(type);
      break;
    default:
      err("unknown symbol found\n");
      break;
    }
  }
  m_lastIsPara = false;
}

void RTFDocVisitor::visit(DocURL *u)
{
  if (m_hide) return;
  // An e-mail address gets "mailto:" in the link target only; the reader sees the bare address.
  // Without hyperlinks the address is plain text in font 2.
  if (Config_getBool("RTF_HYPERLINKS"))
  {
    rtfWriteUrlLinkStart(m_t, u->isEmail() ? "mailto:" + u->url() : u->url());
    filter(u->url());
    rtfWriteLinkEnd(m_t);
  }
  else
  {
    m_t << "{\\f2 ";
    filter(u->url());
    m_t << "}";
  }
  m_lastIsPara = false;
}

void RTFDocVisitor::visit(DocLineBreak *)
{
  if (m_hide) return;
  if (m_insideHeading)
  {
    m_t << " ";
    return;
  }
  // the line end ends the control word: "\\par" before "next" would read as "\\parnext"
  m_t << "\\par" << endl;
  m_lastIsPara = true;
}

void RTFDocVisitor::visit(DocHorRuler *)
{
  if (m_hide) return;
  // The rule is an empty paragraph with a bottom border, in a group of its own so that the border
  // does not carry over to the text that follows.
  m_t << "{\\pard\\widctlpar\\brdrb\\brdrs\\brdrw5\\brsp20 \\adjustright \\par}" << endl;
  m_lastIsPara = true;
}

void RTFDocVisitor::visit(DocStyleChange *s)
{
  if (m_hide) return;
  m_lastIsPara = false;
  // Stays null for the styles that leave the switch by return, so the last line of the method has
  // a real opening text each time it is reached.
  const char *on = nullptr;
  switch (s->style())
  {
  case DocStyleChange::Bold:
    on = "{\\b ";
    break;
  case DocStyleChange::Italic:
    on = "{\\i ";
    break;
  case DocStyleChange::Code:
    on = "{\\f2 ";
    break;
  case DocStyleChange::Subscript:
  case DocStyleChange::Small: // small text is set as subscript
    on = "{\\sub ";
    break;
  case DocStyleChange::Superscript:
    on = "{\\super ";
    break;
  case DocStyleChange::Center:
    on = "{\\qc ";
    break;
  case DocStyleChange::Preformatted:
    // The block opens like a code frame, and m_insidePre makes the white space handler keep the
    // line ends until the closing tag arrives.
    if (s->enable())
    {
      m_t << "{" << endl;
      m_t << "\\par" << endl;
      m_t << rtf_Style_Reset << getStyle("CodeExample");
      m_insidePre = true;
    }
    else
    {
      m_insidePre = false;
      // a block whose last line ended has its paragraph ended already
      if (!endsLine(nodeBefore(s))) m_t << "\\par";
      m_t << "}" << endl;
    }
    m_lastIsPara = true;
    return;
  case DocStyleChange::Span:
  case DocStyleChange::Div:
    // These two have no RTF form; neither the opening nor the closing tag writes a brace, so the
    // groups stay balanced.
    return;
  }
  m_t << (s->enable() ? on : "} ");
}

void RTFDocVisitor::visit(DocVerbatim *s)
{
  if (m_hide) return;
  // A language named in the block itself takes precedence over the one the visitor was created
  // with.
  QCString lang = m_langExt;
  if (!s->language().isEmpty()) lang = s->language();
  switch (s->type())
  {
  case DocVerbatim::Code:
  {
    // The option object lives until the closing brace of this case, so it covers the highlight
    // call below.
    ScopedBoolOption keepComments("STRIP_CODE_COMMENTS", false, s->keepsComments());
    startCodeFrame();
    highlight(m_ci, lang, s->context(), s->text(), s->isExample(), s->exampleFile(), nullptr);
    m_t << "}" << endl;
    break;
  }
  case DocVerbatim::Verbatim:
    startCodeFrame();
    filter(s->text(), true);
    m_t << "}" << endl;
    break;
  case DocVerbatim::RtfOnly: // the author's own RTF
    // Written without escaping, since the text is meant to be RTF commands; its braces therefore
    // have to balance on their own.
    m_t << s->text();
    break;
  case DocVerbatim::HtmlOnly:
  case DocVerbatim::ManOnly:
  case DocVerbatim::LatexOnly:
  case DocVerbatim::XmlOnly:
  case DocVerbatim::DocbookOnly:
    break;
  case DocVerbatim::Dot:
  {
    QCString fileName;
    fileName.sprintf("%s%d%s", (Config_getString("RTF_OUTPUT") + "/inline_dotgraph_").data(),
                     g_dotindex++, ".dot");
    // The graph text has to be in its file before writeDotFile runs, as the picture is made from
    // that file. The first graph is written to inline_dotgraph_1.dot, and the file can be removed
    // only after the picture exists.
    writeInlineGraphSource(fileName, "", s->text(), "");
    m_t << "\\par{\\qc "; // a centred group
    writeDotFile(fileName);
    m_t << "} ";
    if (Config_getBool("DOT_CLEANUP")) remove(fileName);
    break;
  }
  case DocVerbatim::Msc:
  {
    QCString baseName;
    baseName.sprintf("%s%d", (Config_getString("RTF_OUTPUT") + "/inline_mscgraph_").data(),
                     g_mscindex++);
    // writeMscFile adds the extension itself, so it gets the base name, while writing and removing
    // the source need the full name.
    const QCString fileName = baseName + ".msc";
    writeInlineGraphSource(fileName, "msc {", s->text(), "}");
    m_t << "\\par{\\qc ";
    writeMscFile(baseName);
    m_t << "} ";
    if (Config_getBool("DOT_CLEANUP")) remove(fileName);
    break;
  }
  }
  m_lastIsPara = false;
}

void RTFDocVisitor::visit(DocAnchor *anc)
{
  if (m_hide) return;
  // a text the page shows twice (a brief repeated above its details) marks its places once
  if (!docFirstAnchorOnPage(id(), anc->file(), anc->anchor())) return;
  // The key is put together as in startLink, file, underscore and anchor, so that a link to this
  // place finds the bookmark.
  QCString key;
  if (!anc->file().isEmpty()) key += anc->file();
  if (!anc->file().isEmpty() && !anc->anchor().isEmpty()) key += "_";
  if (!anc->anchor().isEmpty()) key += anc->anchor();
  rtfWriteBookmark(m_t, key);
  m_lastIsPara = false;
}

void RTFDocVisitor::visit(DocInclude *inc)
{
  if (m_hide) return;
  switch (inc->type())
  {
  case DocInclude::Include:
    startCodeFrame();
    highlight(m_ci, inc->extension(), inc->context(), inc->text(), inc->isExample(),
              inc->exampleFile(), nullptr);
    m_t << "\\par";
    m_t << "}" << endl;
    break;
  case DocInclude::IncWithLines:
  {
    startCodeFrame();
    {
      // lines are numbered and linked as lines of that file, for this one call
      std::unique_ptr<FileDef> fd = includedFileDef(inc->file());
      highlight(m_ci, inc->extension(), inc->context(), inc->text(), inc->isExample(),
                inc->exampleFile(), fd.get());
    }
    m_t << "\\par";
    m_t << "}" << endl;
    break;
  }
  case DocInclude::VerbInclude:
    startCodeFrame();
    filter(inc->text());
    m_t << "\\par";
    m_t << "}" << endl;
    break;
  case DocInclude::Snippet:
    m_t << "{" << endl;
    // Unlike startCodeFrame, a snippet starts a new paragraph only when the output is not at the
    // start of one already.
    if (!m_lastIsPara) m_t << "\\par" << endl;
    m_t << rtf_Style_Reset << getStyle("CodeExample");
    highlight(m_ci, inc->extension(), inc->context(), extractBlock(inc->text(), inc->blockId()),
              inc->isExample(), inc->exampleFile(), nullptr);
    m_t << "}";
    break;
  case DocInclude::DontInclude:
  case DocInclude::HtmlInclude:
    break;
  }
  m_lastIsPara = true;
}

// Handles one step in a run of operators that walk through an example file. The first opens the
// code frame, each one other than a skip adds its lines, and the last closes the frame. Between
// the steps output is hidden, and one saved value stays on the stack: the first step pushes it, a
// showing step pops and pushes it again, and the last pops it.
void RTFDocVisitor::visit(DocIncOperator *op)
{
  // what stands between the operators of one run is hidden
  if (op->isFirst())
  {
    if (!m_hide) startCodeFrame();
    pushEnabled();
    m_hide = true;
  }
  if (op->type() != DocIncOperator::Skip)
  {
    // Returns for a moment to the visibility that held before the run, so that a run inside a
    // hidden part stays hidden while one in visible text shows its lines.
    popEnabled();
    if (!m_hide)
      highlight(m_ci, m_langExt, op->context(), op->text(), op->isExample(), op->exampleFile(),
                nullptr);
    pushEnabled();
    m_hide = true;
  }
  if (op->isLast())
  {
    popEnabled();
    if (!m_hide)
    {
      m_t << "\\par";
      m_t << "}" << endl;
    }
    m_lastIsPara = true;
  }
  else
  {
    if (!m_hide) m_t << endl;
    m_lastIsPara = false;
  }
}

void RTFDocVisitor::visit(DocFormula *f)
{
  if (m_hide) return;
  filter(f->text());
  m_lastIsPara = false;
}

void RTFDocVisitor::visit(DocIndexEntry *i)
{
  if (m_hide) return;
  // An index entry is a destination group whose text is hidden, so the word goes to the index
  // without being printed here.
  m_t << "{\\xe \\v ";
  filter(i->entry());
  m_t << "}" << endl;
  m_lastIsPara = false;
}

void RTFDocVisitor::visit(DocSimpleSectSep *) {}

void RTFDocVisitor::visit(DocCite *cite)
{
  if (m_hide) return;
  // A citation whose target file is unknown is shown in bold instead of linked; the same test
  // after the text picks the matching end.
  if (!cite->file().isEmpty())
    startLink(cite->ref(), cite->file(), cite->anchor());
  else
    m_t << "{\\b ";
  filter(cite->text());
  if (!cite->file().isEmpty())
    endLink(cite->ref());
  else
    m_t << "}";
}

// ---------------------------------------------------------------------------------------------
// lists, paragraphs and the root

void RTFDocVisitor::visitPre(DocAutoList *l)
{
  if (m_hide) return;
  m_t << "{" << endl;
  // Fills the slot of the list's own level before any item is visited. The items raise the level
  // after their label, so a list nested in an item of level 0 uses slot 1, and the outer numbering
  // continues where it was.
  rtf_listItemInfo[m_indentLevel].isEnum = l->isEnumList();
  rtf_listItemInfo[m_indentLevel].number = 1;
  m_lastIsPara = false;
}

void RTFDocVisitor::visitPost(DocAutoList *)
{
  if (m_hide) return;
  m_t << "\\par";
  m_t << "}" << endl;
  m_lastIsPara = true;
}

void RTFDocVisitor::visitPre(DocAutoListItem *)
{
  if (m_hide) return;
  // The first item after running text needs a break before its label; after a finished paragraph
  // another would show as an empty line.
  if (!m_lastIsPara) m_t << "\\par" << endl;
  writeListLabel();
  incIndentLevel();
  m_lastIsPara = false;
}

void RTFDocVisitor::visitPost(DocAutoListItem *)
{
  decIndentLevel();
}

void RTFDocVisitor::visitPre(DocPara *) {}

// Ends the paragraph unless a block in it has done so already. The last paragraph leaves this to
// the node around it, as each list, section or root writes its own ending, and a paragraph
// directly in a parameter section gets no break either.
void RTFDocVisitor::visitPost(DocPara *p)
{
  if (m_hide) return;
  if (!m_lastIsPara && !p->isLast() &&
      !(p->parent() && p->parent()->kind() == DocNode::Kind_ParamSect))
  {
    m_t << "\\par" << endl;
    m_lastIsPara = true;
  }
}

void RTFDocVisitor::visitPre(DocRoot *r)
{
  if (m_hide) return;
  // The indent is raised before the group opens and lowered after it closes in visitPost; both
  // depend on the same indent property of the root.
  if (r->indent()) incIndentLevel();
  m_t << "{" << styleRef("BodyText") << endl;
}

void RTFDocVisitor::visitPost(DocRoot *r)
{
  if (m_hide) return;
  // A single-line text gets no paragraph end, so that the caller can go on in the same line.
  if (!m_lastIsPara && !r->singleLine()) m_t << "\\par" << endl;
  m_t << "}";
  m_lastIsPara = true;
  if (r->indent()) decIndentLevel();
}

// Opens two groups, the section and its heading. For most types the heading is complete here and
// the body starts indented. For a user or RCS section both steps wait for the title child, so such
// a section relies on having one.
void RTFDocVisitor::visitPre(DocSimpleSect *s)
{
  if (m_hide) return;
  if (!m_lastIsPara) m_t << "\\par" << endl;
  m_t << "{"; // the section group
  m_t << "{" << styleRef("Heading5") << endl;
  m_t << DocSimpleSect::typeTitle(s->type());
  // a user section's heading is its title, whose exit closes the heading group
  if (s->type() != DocSimpleSect::User && s->type() != DocSimpleSect::Rcs)
  {
    m_t << ":";
    m_t << "\\par";
    m_t << "}"; // the heading group
    incIndentLevel();
    m_t << rtf_Style_Reset << getStyle("DescContinue");
  }
  m_lastIsPara = false;
}

void RTFDocVisitor::visitPost(DocSimpleSect *)
{
  if (m_hide) return;
  if (!m_lastIsPara) m_t << "\\par" << endl;
  // Takes back the step made either in visitPre or at the end of the title, depending on the type.
  // The closing brace then ends the section group, and the style of the body with it.
  decIndentLevel();
  m_t << "}";
  m_lastIsPara = true;
}

void RTFDocVisitor::visitPre(DocTitle *) {}

// Completes the heading that visitPre of the section left open, and does for titled sections what
// that method does itself for the others: close the heading, indent, set the body style.
void RTFDocVisitor::visitPost(DocTitle *)
{
  if (m_hide) return;
  m_t << "\\par" << endl;
  m_t << "}"; // the heading group
  incIndentLevel();
  m_t << rtf_Style_Reset << getStyle("DescContinue");
  m_lastIsPara = false;
}

void RTFDocVisitor::visitPre(DocSimpleList *)
{
  if (m_hide) return;
  m_t << "{" << endl;
  // No number is set, since the items of this list write the bullet style directly and do not go
  // through writeListLabel.
  rtf_listItemInfo[m_indentLevel].isEnum = false;
  m_lastIsPara = false;
}

void RTFDocVisitor::visitPost(DocSimpleList *)
{
  if (m_hide) return;
  if (!m_lastIsPara) m_t << "\\par" << endl;
  m_t << "}" << endl;
  m_lastIsPara = true;
}

void RTFDocVisitor::visitPre(DocSimpleListItem *)
{
  if (m_hide) return;
  m_t << "\\par" << rtf_Style_Reset << getStyle("ListBullet") << endl;
  m_lastIsPara = false;
  incIndentLevel();
}

void RTFDocVisitor::visitPost(DocSimpleListItem *)
{
  decIndentLevel();
}

void RTFDocVisitor::visitPre(DocSection *s)
{
  if (m_hide) return;
  if (!m_lastIsPara) m_t << "\\par" << endl;
  // The bookmark is set before the heading so that a link leads to the heading itself and not to
  // the text below it.
  rtfWriteBookmark(m_t, s->file() + "_" + s->anchor());
  // Section level 1 gets Heading2, level 2 Heading3, and from level 3 on Heading4 is used. The
  // same number is the level of the table-of-contents entry below.
  const int level = std::min(s->level() + 1, 4);
  QCString heading;
  heading.sprintf("Heading%d", level);
  // Two groups open here: the inner one holds the heading and is closed a few lines on, the outer
  // one spans the whole section and is closed in visitPost.
  m_t << "{{" << rtf_Style_Reset << styleRef(heading) << endl;
  filter(s->title());
  m_t << endl;
  m_t << "\\par";
  m_t << "}" << endl; // the heading group
  // The title is written a second time, as hidden text in a table-of-contents entry. A reader
  // collects these entries when it builds the contents.
  m_t << "{\\tc\\tcl" << level << " \\v ";
  filter(s->title());
  m_t << "}" << endl;
  m_lastIsPara = true;
}

void RTFDocVisitor::visitPost(DocSection *)
{
  if (m_hide) return;
  m_t << "\\par}" << endl; // the section group
  m_lastIsPara = true;
}

void RTFDocVisitor::visitPre(DocHtmlList *l)
{
  if (m_hide) return;
  m_t << "{" << endl;
  // As for the other lists, type and counter go into the slot of the present level before the
  // first item is visited; every ordered list starts again at 1.
  rtf_listItemInfo[m_indentLevel].isEnum = l->type() == DocHtmlList::Ordered;
  rtf_listItemInfo[m_indentLevel].number = 1;
  m_lastIsPara = false;
}

void RTFDocVisitor::visitPost(DocHtmlList *)
{
  if (m_hide) return;
  m_t << "\\par";
  m_t << "}" << endl;
  m_lastIsPara = true;
}

void RTFDocVisitor::visitPre(DocHtmlListItem *)
{
  if (m_hide) return;
  m_t << "\\par" << endl;
  writeListLabel();
  incIndentLevel();
  m_lastIsPara = false;
}

void RTFDocVisitor::visitPost(DocHtmlListItem *)
{
  decIndentLevel();
}

void RTFDocVisitor::visitPre(DocHtmlDescList *) {}

void RTFDocVisitor::visitPost(DocHtmlDescList *) {}

void RTFDocVisitor::visitPre(DocHtmlDescTitle *)
{
  if (m_hide) return;
  m_t << "{" << styleRef("Heading5") << endl;
  m_lastIsPara = false;
}

void RTFDocVisitor::visitPost(DocHtmlDescTitle *)
{
  if (m_hide) return;
  m_t << "\\par" << endl;
  m_t << "}" << endl;
  m_lastIsPara = true;
}

void RTFDocVisitor::visitPre(DocHtmlDescData *)
{
  if (m_hide) return;
  // The level is raised first, so that the style looked up in the next line is the one of the
  // indented text.
  incIndentLevel();
  m_t << "{" << rtf_Style_Reset << getStyle("DescContinue");
}

void RTFDocVisitor::visitPost(DocHtmlDescData *)
{
  if (m_hide) return;
  m_t << "\\par";
  m_t << "}" << endl;
  decIndentLevel();
  m_lastIsPara = true;
}

// ---------------------------------------------------------------------------------------------
// tables

void RTFDocVisitor::visitPre(DocHtmlTable *)
{
  if (m_hide) return;
  if (!m_lastIsPara) m_t << "\\par" << endl;
  m_lastIsPara = true;
}

void RTFDocVisitor::visitPost(DocHtmlTable *)
{
  if (m_hide) return;
  // Resets paragraph and character properties. Without it the text after the table would keep the
  // in-table setting of the last row.
  m_t << "\\pard\\plain" << endl;
  m_t << "\\par" << endl;
  m_lastIsPara = true;
}

void RTFDocVisitor::visitPre(DocHtmlCaption *) {}

void RTFDocVisitor::visitPost(DocHtmlCaption *) {}

void RTFDocVisitor::visitPre(DocHtmlRow *r)
{
  if (m_hide) return;
  const uint columns = r->numCells();
  // A row without cells would divide by zero, so it gets a fixed width, which is then not used
  // because the loop below does not run.
  const uint columnWidth = columns > 0 ? rtf_pageWidth / columns : 10;
  m_t << "\\trowd \\trgaph108\\trleft-108"
         "\\trbrdrt\\brdrs\\brdrw10 "
         "\\trbrdrl\\brdrs\\brdrw10 "
         "\\trbrdrb\\brdrs\\brdrw10 "
         "\\trbrdrr\\brdrs\\brdrw10 "
         "\\trbrdrh\\brdrs\\brdrw10 "
         "\\trbrdrv\\brdrs\\brdrw10 "
      << endl;
  // RTF wants every cell of a row defined before its contents. The number after cellx is the right
  // edge and not the width: with a page 9000 wide and three cells the edges are 3000, 6000 and
  // 9000. Integer division may leave the last edge slightly short of the page width.
  for (uint i = 0; i < columns; i++)
  {
    if (r->isHeading()) m_t << "\\clcbpat16";
    m_t << "\\clvertalt\\clbrdrt\\brdrs\\brdrw10 "
           "\\clbrdrl\\brdrs\\brdrw10 "
           "\\clbrdrb\\brdrs\\brdrw10 "
           "\\clbrdrr \\brdrs\\brdrw10 "
           "\\cltxlrtb "
           "\\cellx"
        << ((i + 1) * columnWidth) << endl;
  }
  // Marks the paragraphs that follow as part of the table; the cells' text would otherwise not
  // belong to the row defined above.
  m_t << "\\pard \\widctlpar\\intbl\\adjustright" << endl;
  m_lastIsPara = false;
}

void RTFDocVisitor::visitPost(DocHtmlRow *)
{
  if (m_hide) return;
  m_t << endl;
  m_t << "\\pard \\widctlpar\\intbl\\adjustright" << endl;
  m_t << "{\\row }" << endl;
  m_lastIsPara = false;
}

void RTFDocVisitor::visitPre(DocHtmlCell *c)
{
  if (m_hide) return;
  m_t << "{" << align(c);
  m_lastIsPara = false;
}

void RTFDocVisitor::visitPost(DocHtmlCell *)
{
  if (m_hide) return;
  // The cell mark ends the cell's content, so the number of these marks must agree with the number
  // of edges written at the start of the row.
  m_t << "\\cell }";
  m_lastIsPara = false;
}

void RTFDocVisitor::visitPre(DocInternal *) {}

void RTFDocVisitor::visitPost(DocInternal *) {}

// ---------------------------------------------------------------------------------------------
// links

void RTFDocVisitor::visitPre(DocHRef *href)
{
  if (m_hide) return;
  // a link to an anchor of the text's own page leads to its bookmark
  if (!href->file().isEmpty())
  {
    // The address of such a link begins with a character that is not part of the anchor: "#intro"
    // becomes "intro", and the key is the file, an underscore and "intro". The empty ref makes it
    // an internal link.
    startLink(QCString(), href->file(), href->url().mid(1));
    return;
  }
  if (Config_getBool("RTF_HYPERLINKS"))
    rtfWriteUrlLinkStart(m_t, href->url());
  else
    m_t << "{\\f2 ";
  m_lastIsPara = false;
}

void RTFDocVisitor::visitPost(DocHRef *href)
{
  if (m_hide) return;
  if (!href->file().isEmpty())
  {
    endLink(QCString());
    return;
  }
  if (Config_getBool("RTF_HYPERLINKS"))
    rtfWriteLinkEnd(m_t);
  else
    m_t << "}";
  m_lastIsPara = false;
}

void RTFDocVisitor::visitPre(DocHtmlHeader *header)
{
  if (m_hide) return;
  // no table-of-contents entry: the heading's text is written by its children, after this
  QCString heading;
  // Header level 1 gets Heading3 and every deeper one Heading4, which keeps headings in the text
  // below those of the page.
  heading.sprintf("Heading%d", std::min(header->level() + 2, 4));
  m_t << "{" << rtf_Style_Reset << styleRef(heading);
  m_lastIsPara = false;
  // While this is set a line break is written as a space, because a paragraph end would split the
  // heading in two.
  m_insideHeading = true;
}

void RTFDocVisitor::visitPost(DocHtmlHeader *)
{
  if (m_hide) return;
  m_insideHeading = false;
  m_t << "\\par";
  m_t << "}" << endl;
  m_lastIsPara = true;
}

void RTFDocVisitor::visitPre(DocLink *lnk)
{
  if (m_hide) return;
  startLink(lnk->ref(), lnk->file(), lnk->anchor());
}

void RTFDocVisitor::visitPost(DocLink *lnk)
{
  if (m_hide) return;
  endLink(lnk->ref());
}

void RTFDocVisitor::visitPre(DocRef *ref)
{
  if (m_hide) return;
  // A subpage is addressed by its anchor alone, so its key has no file part. Without a file and
  // not a subpage, no link is opened and just the text appears.
  if (ref->isSubPage())
    startLink(ref->ref(), QCString(""), ref->anchor());
  else if (!ref->file().isEmpty())
    startLink(ref->ref(), ref->file(), ref->anchor());
  // When the author gave a text of his own, the child nodes write it; otherwise the title of the
  // target stands in for it.
  if (!ref->hasLinkText()) filter(ref->targetTitle());
}

void RTFDocVisitor::visitPost(DocRef *ref)
{
  if (m_hide) return;
  // Has to be true in exactly the cases where visitPre opened a link, or a closing brace would be
  // missing or left over.
  if (ref->isSubPage() || !ref->file().isEmpty()) endLink(ref->ref());
}

void RTFDocVisitor::visitPre(DocInternalRef *ref)
{
  if (m_hide) return;
  startLink(QCString(""), ref->file(), ref->anchor());
}

void RTFDocVisitor::visitPost(DocInternalRef *)
{
  if (m_hide) return;
  endLink(QCString(""));
  m_t << " ";
}

// ---------------------------------------------------------------------------------------------
// pictures, graphs and charts

void RTFDocVisitor::writePicture(const QCString &pictureName)
{
  // The name is checked before anything is written, so a picture that is left out leaves no
  // half-open group behind.
  QCString arg;
  if (!rtfFieldFileName(pictureName, arg))
  {
    warn_uncond("picture name '%s' holds a double quote or a control character; the picture "
                "is left out of the RTF output\n",
                pictureName.data());
    return;
  }
  if (!m_lastIsPara) m_t << "\\par" << endl;
  m_t << "{" << endl;
  m_t << rtf_Style_Reset;
  // The picture is not embedded but named in a field that the reader resolves; the dirty mark asks
  // for the field to be updated, and the word IMAGE stands there until then. The switches carry a
  // doubled backslash in the output because a single one would start an RTF command.
  m_t << "\\pard \\qc {\\field\\flddirty {\\*\\fldinst INCLUDEPICTURE \""
      << arg << "\" \\\\d \\\\*MERGEFORMAT}{\\fldrslt IMAGE}}\\par"
      << endl;
  m_t << "}" << endl;
  m_lastIsPara = true;
}

// Makes the picture in the RTF directory and refers to it by its bare name, which works because
// the text lies beside it. The extension is added to the full name: "x/a.dot" with the format png
// gives "a.dot.png".
void RTFDocVisitor::writeDotFile(const QCString &fileName)
{
  const QCString baseName = lastPart(fileName);
  const QCString outDir = Config_getString("RTF_OUTPUT");
  writeDotGraphFromFile(fileName, outDir, baseName, BITMAP);
  writePicture(baseName + "." + Config_getEnum("DOT_IMAGE_FORMAT"));
}

// Expects the name without its extension and adds ".msc" for the source: "x/chart" reads
// "x/chart.msc" and refers to "chart.png".
void RTFDocVisitor::writeMscFile(const QCString &fileName)
{
  const QCString baseName = lastPart(fileName);
  const QCString outDir = Config_getString("RTF_OUTPUT");
  writeMscGraphFromFile(fileName + ".msc", outDir, baseName, MSC_BITMAP);
  writePicture(baseName + ".png");
}

void RTFDocVisitor::visitPre(DocImage *img)
{
  // An image meant for another format writes nothing here, but its caption is hidden all the same,
  // so visitPost can restore the state without asking for the type.
  if (img->type() == DocImage::Rtf)
  {
    QCString arg;
    if (!rtfFieldFileName(img->name(), arg))
    {
      // a field argument cannot carry a quote or a control byte, nor can a picture named so
      warn_uncond("image name '%s' holds a double quote or a control character; the picture "
                  "is left out of the RTF output\n",
                  img->name().data());
    }
    else
    {
      m_t << "\\par" << endl;
      m_t << "{" << endl;
      m_t << rtf_Style_Reset << endl;
      m_t << "\\par\\pard \\qc {\\field\\flddirty {\\*\\fldinst INCLUDEPICTURE \""
          << arg << "\" \\\\d \\\\*MERGEFORMAT}{\\fldrslt IMAGE}}\\par"
          << endl;
      m_t << "}" << endl;
      m_lastIsPara = true;
    }
  }
  // the caption is not written
  pushEnabled();
  m_hide = true;
}

void RTFDocVisitor::visitPost(DocImage *)
{
  popEnabled();
}

void RTFDocVisitor::visitPre(DocDotFile *df)
{
  writeDotFile(df->file());
  // The children hold the caption, which is suppressed until visitPost brings back the earlier
  // state.
  pushEnabled();
  m_hide = true;
}

void RTFDocVisitor::visitPost(DocDotFile *)
{
  popEnabled();
}

void RTFDocVisitor::visitPre(DocMscFile *df)
{
  QCString name = df->file();
  // The extension is cut off because writeMscFile adds it again: "seq.msc" is passed on as "seq".
  // A name without it goes through as it is.
  if (name.right(4) == ".msc") name = name.left(name.length() - 4);
  writeMscFile(name);
  pushEnabled();
  m_hide = true;
}

void RTFDocVisitor::visitPost(DocMscFile *)
{
  popEnabled();
}

// ---------------------------------------------------------------------------------------------
// parameters and cross-references

void RTFDocVisitor::visitPre(DocSecRefItem *) {}

void RTFDocVisitor::visitPost(DocSecRefItem *) {}

void RTFDocVisitor::visitPre(DocSecRefList *)
{
  if (m_hide) return;
  m_t << "{" << endl;
  // The level is raised before the style lookup and lowered again in visitPost, before the group
  // is closed.
  incIndentLevel();
  m_t << rtf_Style_Reset << getStyle("LatexTOC") << endl;
  m_t << "\\par" << endl;
  m_lastIsPara = true;
}

void RTFDocVisitor::visitPost(DocSecRefList *)
{
  if (m_hide) return;
  decIndentLevel();
  m_t << "\\par";
  m_t << "}" << endl;
  m_lastIsPara = true;
}

namespace
{
// Sections of these kinds are set as a table with one row per parameter list; the others are
// indented text. Entry and exit of both the section and its lists ask this function, so they agree
// on which form is being closed.
bool isTableForm(DocParamSect::Type t)
{
  return t == DocParamSect::Param || t == DocParamSect::RetVal || t == DocParamSect::Exception ||
         t == DocParamSect::TemplateParam;
}

/** Column count and right edges in percent of the page width of a parameter-list row, by
 *  (1 with directions) + (2 with types). */
const int g_columnPos[4][5] = {
    {2, 25, 100, 100, 100}, // no direction, no type
    {3, 14, 35, 100, 100},  // direction, no type
    {3, 25, 50, 100, 100},  // type, no direction
    {4, 14, 35, 55, 100},   // direction and type
};
} // namespace

void RTFDocVisitor::visitPre(DocParamSect *s)
{
  if (m_hide) return;
  m_t << "{"; // the section group
  if (!m_lastIsPara) m_t << "\\par" << endl;
  m_t << "{" << styleRef("Heading5") << endl;
  switch (s->type())
  {
  case DocParamSect::Param:
    m_t << theTranslator->trParameters();
    break;
  case DocParamSect::RetVal:
    m_t << theTranslator->trReturnValues();
    break;
  case DocParamSect::Exception:
    m_t << theTranslator->trExceptions();
    break;
  case DocParamSect::TemplateParam:
    m_t << "Template Parameters";
    break;
  default:
    ASSERT(0);
    break;
  }
  m_t << ":";
  m_t << "\\par";
  m_t << "}" << endl;
  // The table form has its own left offset, so only the text form is indented. visitPost repeats
  // the test to lower the level again.
  if (!isTableForm(s->type())) incIndentLevel();
  m_t << rtf_Style_Reset << getStyle("DescContinue");
  m_lastIsPara = true;
}

void RTFDocVisitor::visitPost(DocParamSect *s)
{
  if (m_hide) return;
  if (!isTableForm(s->type())) decIndentLevel();
  m_t << "}" << endl;
}

void RTFDocVisitor::visitPre(DocParamList *pl)
{
  if (m_hide) return;
  // Without a parameter section as parent the list is written as plain text, with neither
  // direction nor type.
  bool useTable = false;
  DocParamSect *sect = nullptr;
  if (pl->parent() && pl->parent()->kind() == DocNode::Kind_ParamSect)
  {
    sect = static_cast<DocParamSect *>(pl->parent());
    useTable = isTableForm(sect->type());
  }
  const bool withDirection = sect && sect->hasInOutSpecifier();
  const bool withType = sect && sect->hasTypeSpecifier();
  // With direction and type the index is 1 + 2 = 3, the row with four columns; with type alone it
  // is 2, with three columns.
  const int config = useTable ? (withDirection ? 1 : 0) + (withType ? 2 : 0) : 0;
  const int *layout = g_columnPos[config];

  if (useTable)
  {
    m_t << "\\trowd \\trgaph108\\trleft426\\tblind426"
           "\\trbrdrt\\brdrs\\brdrw10\\brdrcf15 "
           "\\trbrdrl\\brdrs\\brdrw10\\brdrcf15 "
           "\\trbrdrb\\brdrs\\brdrw10\\brdrcf15 "
           "\\trbrdrr\\brdrs\\brdrw10\\brdrcf15 "
           "\\trbrdrh\\brdrs\\brdrw10\\brdrcf15 "
           "\\trbrdrv\\brdrs\\brdrw10\\brdrcf15 "
        << endl;
    // Entry 0 is the number of columns and the right edges follow it, hence the i + 1. On a page
    // 9000 wide the layout with direction and type ends its cells at 1260, 3150, 4950 and 9000.
    // Multiplying before dividing keeps the integer result exact to the unit.
    for (int i = 0; i < layout[0]; i++)
    {
      m_t << "\\clvertalt\\clbrdrt\\brdrs\\brdrw10\\brdrcf15 "
             "\\clbrdrl\\brdrs\\brdrw10\\brdrcf15 "
             "\\clbrdrb\\brdrs\\brdrw10\\brdrcf15 "
             "\\clbrdrr \\brdrs\\brdrw10\\brdrcf15 "
             "\\cltxlrtb "
             "\\cellx"
          << (rtf_pageWidth * layout[i + 1] / 100) << endl;
    }
    m_t << "\\pard \\widctlpar\\intbl\\adjustright" << endl;
  }

  // The cell is written even when the direction is unspecified, and then stays empty; leaving it
  // out would move the later cells one column to the left.
  if (withDirection)
  {
    if (useTable) m_t << "{";
    switch (pl->direction())
    {
    case DocParamSect::In:
      m_t << "in";
      break;
    case DocParamSect::Out:
      m_t << "out";
      break;
    case DocParamSect::InOut:
      m_t << "in,out";
      break;
    case DocParamSect::Unspecified:
      break;
    }
    if (useTable) m_t << "\\cell }";
  }

  // names and types are not walked by the tree: written here through their own handlers
  auto writeWords = [this](const DocNodeList &nodes, const char *separator)
  {
    // The separator goes before every entry but the first, so two names give "a,b" with nothing at
    // the end.
    bool first = true;
    for (DocNode *n : nodes)
    {
      if (!first) m_t << separator;
      first = false;
      if (n->kind() == DocNode::Kind_Word)
        visit(static_cast<DocWord *>(n));
      else if (n->kind() == DocNode::Kind_LinkedWord)
        visit(static_cast<DocLinkedWord *>(n));
    }
  };
  if (withType)
  {
    if (useTable) m_t << "{";
    writeWords(pl->paramTypes(), " | ");
    if (useTable) m_t << "\\cell }";
  }

  if (useTable) m_t << "{";
  m_t << "{\\i ";
  writeWords(pl->parameters(), ",");
  m_t << "} ";
  // Ends the cell of the names and opens that of the description. The children fill it, and
  // visitPost writes its cell mark and the end of the row.
  if (useTable) m_t << "\\cell }{"; // the description cell
  // The word handlers have cleared the flag; setting it again keeps the description from starting
  // with an empty paragraph.
  m_lastIsPara = true;
}

void RTFDocVisitor::visitPost(DocParamList *pl)
{
  if (m_hide) return;
  // Works out the form of the list in the same way as visitPre, as nothing is kept between the two
  // calls. The table form still has a cell and a row to end, the text form just a paragraph.
  const bool useTable = pl->parent() && pl->parent()->kind() == DocNode::Kind_ParamSect &&
                        isTableForm(static_cast<DocParamSect *>(pl->parent())->type());
  if (useTable)
  {
    m_t << "\\cell }" << endl;
    m_t << "{\\row }" << endl;
  }
  else
  {
    m_t << "\\par" << endl;
  }
  m_lastIsPara = true;
}

void RTFDocVisitor::visitPre(DocXRefItem *x)
{
  if (m_hide) return;
  // A file named "@" marks an item without a page to link to, so its title is written as plain
  // text.
  const bool anonymous = x->file() == "@";
  m_t << "{"; // the item group
  m_t << "{" << styleRef("Heading5") << endl;
  if (Config_getBool("RTF_HYPERLINKS") && !anonymous)
  {
    // Built from file and anchor as in startLink, with the underscore only when both are present.
    QCString key;
    if (!x->file().isEmpty()) key += x->file();
    if (!x->file().isEmpty() && !x->anchor().isEmpty()) key += "_";
    if (!x->anchor().isEmpty()) key += x->anchor();
    rtfWriteLinkStart(m_t, key);
    filter(x->title());
    rtfWriteLinkEnd(m_t);
  }
  else
  {
    filter(x->title());
  }
  m_t << ":";
  m_t << "\\par";
  m_t << "}"; // the heading group
  // The body is indented from here on; visitPost ends its paragraph, lowers the level and closes
  // the item group, which also drops the body style.
  incIndentLevel();
  m_t << rtf_Style_Reset << getStyle("DescContinue");
  m_lastIsPara = false;
}

void RTFDocVisitor::visitPost(DocXRefItem *)
{
  if (m_hide) return;
  m_t << "\\par" << endl;
  decIndentLevel();
  m_t << "}" << endl;
  m_lastIsPara = true;
}

void RTFDocVisitor::visitPre(DocCopy *) {}

void RTFDocVisitor::visitPost(DocCopy *) {}

void RTFDocVisitor::visitPre(DocText *) {}

void RTFDocVisitor::visitPost(DocText *) {}

void RTFDocVisitor::visitPre(DocHtmlBlockQuote *)
{
  if (m_hide) return;
  if (!m_lastIsPara) m_t << "\\par" << endl;
  // A quotation is shown purely by its deeper indent. Raising the level before the style lookup
  // gives that indent, and a quotation inside another goes one level further.
  incIndentLevel();
  m_t << "{" << rtf_Style_Reset << getStyle("DescContinue");
}

void RTFDocVisitor::visitPost(DocHtmlBlockQuote *)
{
  if (m_hide) return;
  if (!m_lastIsPara) m_t << "\\par" << endl;
  decIndentLevel();
  m_t << "}";
  m_lastIsPara = true;
}

void RTFDocVisitor::visitPre(DocVhdlFlow *) {}

void RTFDocVisitor::visitPost(DocVhdlFlow *) {}
