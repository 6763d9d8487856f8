/*
 * Turns a parsed documentation tree into DocBook XML. The tree calls a visit for a leaf and a
 * visitPre/visitPost pair around a composite node's children; these write tags and escaped text to
 * m_t, while highlighted code goes out through m_ci. Setting m_hide silences them, and a node that
 * hides its content saves the flag with pushEnabled and has to restore it with popEnabled. Further
 * stacks hold the open inline styles, sections and description entries, so that closing tags match
 * what was really opened. Graphs and images are also rendered or copied into the DOCBOOK_OUTPUT
 * directory.
 */
#include "docbookdocvisitor.h"

#include <iterator>
#include <memory>

#include "config.h"
#include "docbookid.h"
#include "docnode.h"
#include "docparser.h"
#include "exportimage.h"
#include "filedef.h"
#include "ftextstream.h"
#include "includelisting.h"
#include "graphfiles.h"
#include "message.h"
#include "namehelpers.h"
#include "outpututil.h"
#include "parserintf.h"
#include "qdir.h"
#include "quorvex.h"
#include "qvxassert.h"
#include "textescape.h"
#include "translator.h"
#include "xmltext.h"

namespace
{
// Inline graphs and charts are numbered over the whole run, so that the files of every
// documentation text share one directory without clashing.
int g_dotIndex = 1;
// Advances once per chart written, as its neighbour does per graph; a hidden block returns before
// the increment and uses up no number. Both counters are shared by every visitor and are not
// synchronised, so visitors need to run one at a time.
int g_mscIndex = 1;
} // namespace

// Tags go to m_t and highlighted code to m_ci, and the two interleave within one listing, so both
// have to end up in the same output in call order. The output directory is made absolute here
// because graph sources and renderers get paths built from it.
DocbookDocVisitor::DocbookDocVisitor(FTextStream &t, CodeOutputInterface &ci)
    : DocVisitor(DocVisitor_Docbook), m_t(t), m_ci(ci),
      m_outputDir(QDir(Config_getString("DOCBOOK_OUTPUT")).absPath())
{
}

DocbookDocVisitor::~DocbookDocVisitor() = default;

// ---------------------------------------------------------------------------------------------
// helpers

void DocbookDocVisitor::filter(const char *str)
{
  // Running text has to pass through here so that characters such as & and < are escaped. Writing
  // straight to m_t is kept for tags and for text that is XML already.
  writeXMLText(m_t, str);
}

// Writes the leading space itself, so it can follow an element name or another attribute directly:
// width with 5cm adds a space and then width="5cm". Only the value is escaped; the name goes out
// as given and has to be a valid attribute name.
void DocbookDocVisitor::attribute(const char *name, const char *value)
{
  m_t << " " << name << "=\"";
  writeXMLAttribute(m_t, value);
  m_t << "\"";
}

void DocbookDocVisitor::idAttribute(const char *name, const QCString &file, const QCString &anchor,
                                    bool alwaysSeparate)
{
  // Ids and the links to them are both built by docbookId, so they match as long as both sides
  // pass the same file and anchor. Without an anchor docbookId gets a null pointer; with
  // alwaysSeparate it gets an empty string instead, which lets it tell "the file itself" from "an
  // anchor with no name".
  m_t << " " << name << "=\"";
  bool separate = alwaysSeparate || !anchor.isEmpty();
  writeXMLAttribute(m_t, docbookexport::docbookId(
                             file, separate ? (anchor.isEmpty() ? "" : anchor.data()) : nullptr));
  m_t << "\"";
}

bool DocbookDocVisitor::linkable(const QCString &ref, const QCString &file)
{
  // another project's symbols have no element in this book to point at
  return !file.isEmpty() && ref.isEmpty();
}

void DocbookDocVisitor::endItemBlocks(bool empty)
{
  // Called just before the item's end tag with whether the item had no children; without the empty
  // paragraph such an item would break the schema.
  if (empty) m_t << "<para/>"; // a list item holds at least one block
}

// Leaves the element open for the link text. A caller has to call endLink under exactly the
// condition that led it here, or the tags no longer balance.
void DocbookDocVisitor::startLink(const QCString &file, const QCString &anchor)
{
  m_t << "<link";
  idAttribute("linkend", file, anchor);
  m_t << ">";
}

void DocbookDocVisitor::endLink()
{
  m_t << "</link>";
}

// Saves the current flag without changing it; the caller then sets m_hide itself. As the old value
// is saved and not assumed, hiding nests: an inner popEnabled inside a hidden region restores
// "hidden", not "visible".
void DocbookDocVisitor::pushEnabled()
{
  m_enabled.push_back(m_hide);
}

void DocbookDocVisitor::popEnabled()
{
  // The explicit return covers the case where ASSERT lets the run go on: calling back() on an
  // empty vector is undefined behaviour.
  size_t v = m_enabled.size();
  // clang-format off
  ASSERT(v!=0);
  // clang-format on
  if (v == 0) return;
  m_hide = m_enabled.back();
  m_enabled.pop_back();
}

void DocbookDocVisitor::highlight(const char *extension, const QCString &context,
                                  const QCString &text, bool isExample, const QCString &exampleFile,
                                  FileDef *fd)
{
  // The parser for the extension writes the marked-up code to m_ci by itself, so nothing is
  // returned. Callers put the listing element around the call.
  Quorvex::parserManager->getParser(extension)->parseCode(
      m_ci, context, text, isExample, exampleFile, fd, -1, -1, false, nullptr, true, nullptr);
}

// Parameter names are not visited as children of their list, so they are sent to the matching
// visit by hand. A node of any other kind writes nothing.
void DocbookDocVisitor::writeParamWord(DocNode *n)
{
  if (n->kind() == DocNode::Kind_Word)
    visit(static_cast<DocWord *>(n));
  else if (n->kind() == DocNode::Kind_LinkedWord)
    visit(static_cast<DocLinkedWord *>(n));
}

// ---------------------------------------------------------------------------------------------
// leaf nodes

void DocbookDocVisitor::visit(DocWord *w)
{
  if (m_hide) return;
  filter(w->word());
}

void DocbookDocVisitor::visit(DocLinkedWord *w)
{
  if (m_hide) return;
  // The result is kept so that the start and end tags depend on one decision. The word itself is
  // written either way; only the link around it is dropped.
  bool link = linkable(w->ref(), w->file());
  if (link) startLink(w->file(), w->anchor());
  filter(w->word());
  if (link) endLink();
}

void DocbookDocVisitor::visit(DocWhiteSpace *w)
{
  if (m_hide) return;
  // Inside a literal layout spaces and line ends are shown as they are, so they are kept;
  // elsewhere a run of any length shrinks to a single space.
  if (m_insidePre)
    m_t << w->chars();
  else
    m_t << " ";
}

namespace
{
struct SymbolText
{
  DocSymbol::SymType symbol;
  const char *text; ///< written as it stands: plain text or a character reference
};

// These texts bypass filter, so a markup character has to stand here as a reference already. XML
// itself predefines only the names amp, lt, gt, apos and quot, which is why the other special
// characters are given by number. A symbol missing from the table falls through to the accent
// branch of visit(DocSymbol) or ends in its error message.
const SymbolText g_symbolTexts[] = {
    {DocSymbol::BSlash, "\\"},
    {DocSymbol::At, "@"},
    {DocSymbol::Less, "&lt;"},
    {DocSymbol::Greater, "&gt;"},
    {DocSymbol::Amp, "&amp;"},
    {DocSymbol::Dollar, "$"},
    {DocSymbol::Hash, "#"},
    {DocSymbol::DoubleColon, "::"},
    {DocSymbol::Percent, "%"},
    {DocSymbol::Pipe, "|"},
    {DocSymbol::Apos, "&apos;"},
    {DocSymbol::Quot, "&quot;"},
    {DocSymbol::Copy, "&#x00A9;"},
    {DocSymbol::Tm, "&#8482;"},
    {DocSymbol::Reg, "&#174;"},
    {DocSymbol::Lsquo, "&#8216;"},
    {DocSymbol::Rsquo, "&#8217;"},
    {DocSymbol::Ldquo, "&#8220;"},
    {DocSymbol::Rdquo, "&#8221;"},
    {DocSymbol::Ndash, "&#8211;"},
    {DocSymbol::Mdash, "&#8212;"},
    {DocSymbol::Aelig, "&#230;"},
    {DocSymbol::AElig, "&#198;"},
    {DocSymbol::Szlig, "&#223;"},
    {DocSymbol::Nbsp, "&#160;"},
    {DocSymbol::GrkGamma, "&#915;"},
    {DocSymbol::GrkDelta, "&#916;"},
    {DocSymbol::GrkTheta, "&#920;"},
    {DocSymbol::GrkLambda, "&#923;"},
    {DocSymbol::GrkXi, "&#926;"},
    {DocSymbol::GrkPi, "&#928;"},
    {DocSymbol::GrkSigma, "&#931;"},
    {DocSymbol::GrkUpsilon, "&#933;"},
    {DocSymbol::GrkPhi, "&#934;"},
    {DocSymbol::GrkPsi, "&#936;"},
    {DocSymbol::GrkOmega, "&#937;"},
    {DocSymbol::Grkalpha, "&#945;"},
    {DocSymbol::Grkbeta, "&#946;"},
    {DocSymbol::Grkgamma, "&#947;"},
    {DocSymbol::Grkdelta, "&#948;"},
    {DocSymbol::Grkepsilon, "&#949;"},
    {DocSymbol::Grkzeta, "&#950;"},
    {DocSymbol::Grketa, "&#951;"},
    {DocSymbol::Grktheta, "&#952;"},
    {DocSymbol::Grkiota, "&#953;"},
    {DocSymbol::Grkkappa, "&#954;"},
    {DocSymbol::Grklambda, "&#955;"},
    {DocSymbol::Grkmu, "&#956;"},
    {DocSymbol::Grknu, "&#957;"},
    {DocSymbol::Grkxi, "&#958;"},
    {DocSymbol::Grkpi, "&#960;"},
    {DocSymbol::Grkrho, "&#961;"},
    {DocSymbol::Grksigma, "&#963;"},
    {DocSymbol::Grktau, "&#964;"},
    {DocSymbol::Grkupsilon, "&#965;"},
    {DocSymbol::Grkphi, "&#966;"},
    {DocSymbol::Grkchi, "&#967;"},
    {DocSymbol::Grkpsi, "&#968;"},
    {DocSymbol::Grkomega, "&#969;"},
    {DocSymbol::Grkvarsigma, "&#962;"},
    {DocSymbol::Section, "&#167;"},
    {DocSymbol::Degree, "&#176;"},
    {DocSymbol::Prime, "&#8242;"},
    {DocSymbol::DoublePrime, "&#8243;"},
    {DocSymbol::Infinity, "&#8734;"},
    {DocSymbol::EmptySet, "&#8709;"},
    {DocSymbol::PlusMinus, "&#177;"},
    {DocSymbol::Times, "&#215;"},
    {DocSymbol::Minus, "&#8722;"},
    {DocSymbol::CenterDot, "&#8901;"},
    {DocSymbol::Partial, "&#8706;"},
    {DocSymbol::Nabla, "&#8711;"},
    {DocSymbol::SquareRoot, "&#8730;"},
    {DocSymbol::Perpendicular, "&#8869;"},
    {DocSymbol::Sum, "&#8721;"},
    {DocSymbol::Integral, "&#8747;"},
    {DocSymbol::Product, "&#8719;"},
    {DocSymbol::Similar, "&#8764;"},
    {DocSymbol::Approx, "&#8776;"},
    {DocSymbol::NotEqual, "&#8800;"},
    {DocSymbol::Equivalent, "&#8801;"},
    {DocSymbol::Proportional, "&#8733;"},
    {DocSymbol::LessEqual, "&#8804;"},
    {DocSymbol::GreaterEqual, "&#8805;"},
    {DocSymbol::LeftArrow, "&#8592;"},
    {DocSymbol::RightArrow, "&#8594;"},
    {DocSymbol::SetIn, "&#8712;"},
    {DocSymbol::SetNotIn, "&#8713;"},
    {DocSymbol::LeftCeil, "&#8968;"},
    {DocSymbol::RightCeil, "&#8969;"},
    {DocSymbol::LeftFloor, "&#8970;"},
    {DocSymbol::RightFloor, "&#8971;"},
};

// A plain search in which the first match wins. Null is not an error yet: the caller then tries
// the symbol as an accented letter.
const char *findSymbolText(DocSymbol::SymType s)
{
  for (const SymbolText &t : g_symbolTexts)
    if (t.symbol == s) return t.text;
  return nullptr;
}

/** The code point of the UTF-8 character at \a p (one of ISO 8859-1's letters). */
unsigned int codePoint(const char *p)
{
  // A byte below 0x80 is the character itself. Otherwise two bytes are joined: é is C3 A9, so 0x1F
  // keeps 03, shifted by six gives C0, and the low six bits of A9 add 29, which makes E9 or 233.
  // Longer sequences are not decoded, so the input has to stay below U+0800.
  auto c = (unsigned char)p[0];
  if (c < 0x80) return c;
  return ((c & 0x1Fu) << 6) | ((unsigned char)p[1] & 0x3Fu);
}
} // namespace

void DocbookDocVisitor::visit(DocSymbol *s)
{
  if (m_hide) return;
  if (const char *text = findSymbolText(s->symbol()))
  {
    m_t << text;
  }
  else if (DocSymbol::accentEnding(s->symbol()))
  {
    // a letter with its mark, as a reference like the other symbols; a letter that takes
    // no such mark is written without it
    if (const char *letter = DocSymbol::utf8Text(s->symbol(), s->letter()))
    {
      // The cast selects the stream's integer output, so é comes out as the decimal reference 233.
      m_t << "&#" << (int)codePoint(letter) << ";";
    }
    else
    {
      // filter takes a C string, so the single letter gets a terminator of its own; going through
      // filter also keeps it escaped.
      char plain[2] = {s->letter(), 0};
      filter(plain);
    }
  }
  else
  {
    err("unknown symbol found\n");
  }
}

void DocbookDocVisitor::visit(DocURL *u)
{
  if (m_hide) return;
  // the schema takes a link's target as a URI only
  m_t << "<link";
  // Only the target gets the mailto: prefix and the URI escaping. The reader sees the bare
  // address, which is escaped as XML text alone.
  attribute("xlink:href", escapeURIReference((u->isEmail() ? "mailto:" : "") + u->url()));
  m_t << ">";
  filter(u->url());
  m_t << "</link>";
}

// The order of the tests matters: a heading may have styles open inside it, and there the break
// has to become a space, so the heading is checked before the styles.
void DocbookDocVisitor::visit(DocLineBreak *)
{
  if (m_hide) return;
  // a literal layout is a block: in an inline element or in preformatted text a line end stays
  if (m_insideHeading)
    m_t << " ";
  else if (m_inlineStyles > 0 || m_insidePre)
    m_t << "\n";
  else
    m_t << "\n<literallayout>\n</literallayout>\n";
}

void DocbookDocVisitor::visit(DocHorRuler *)
{
  if (m_hide) return;
  // DocBook has no element for a ruled line, so an empty one-cell table with only its bottom frame
  // drawn stands in for it.
  m_t << "<informaltable frame='bottom'><tgroup cols='1'><colspec align='center'/><tbody>"
         "<row><entry align='center'>\n";
  m_t << "</entry></row></tbody></tgroup></informaltable>\n";
}

void DocbookDocVisitor::writeInlineStart(int style, InlineShape shape)
{
  // The style is used directly as the index, so Bold, Italic and Code have to keep the enumerator
  // values 0, 1 and 2. A style outside these three must not be passed in with the Phrase shape.
  static const char *const roles[] = {"bold", "italic", "code"};
  switch (shape)
  {
  case InlineShape::Phrase:
    m_t << "<phrase role=\"" << roles[style] << "\">";
    break;
  case InlineShape::Replaceable:
    // Replaceable is chosen only for an emphasis inside code text, so bold and italic are the two
    // cases to tell apart here.
    m_t << (style == DocStyleChange::Bold ? "<replaceable role=\"bold\">" : "<replaceable>");
    break;
  case InlineShape::Element:
  case InlineShape::None:
    m_t << (style == DocStyleChange::Bold     ? "<emphasis role=\"bold\">"
            : style == DocStyleChange::Italic ? "<emphasis>"
                                              : "<computeroutput>");
    break;
  }
}

// A heading, a list or a simple section is a block, which no emphasis or code text holds: the
// styles open around it (as an unclosed tag leaves them) end before it and go on after it.
void DocbookDocVisitor::suspendInline()
{
  // Runs backwards because the innermost element has to close first: with bold and then code open,
  // the code ends before the bold. The entries stay in m_openInline, since resumeInline reads them
  // to open the same elements again.
  for (auto it = m_openInline.rbegin(); it != m_openInline.rend(); ++it)
    writeInlineEnd(it->first, it->second);
}

// Opens the styles outermost first, the reverse of suspendInline, with the shapes they were first
// given, so the end tags written later still fit.
void DocbookDocVisitor::resumeInline()
{
  for (const auto &open : m_openInline)
    writeInlineStart(open.first, open.second);
}

// The shape has to be the one the start tag was written with, because it picks the element. The
// style matters only for a plain element, where bold and italic both end an emphasis.
void DocbookDocVisitor::writeInlineEnd(int style, InlineShape shape)
{
  switch (shape)
  {
  case InlineShape::Phrase:
    m_t << "</phrase>";
    break;
  case InlineShape::Replaceable:
    m_t << "</replaceable>";
    break;
  case InlineShape::Element:
  case InlineShape::None:
    m_t << (style == DocStyleChange::Code ? "</computeroutput>" : "</emphasis>");
    break;
  }
}

void DocbookDocVisitor::visit(DocStyleChange *s)
{
  if (m_hide) return;
  bool on = s->enable();
  // This count is kept apart from m_openInline because it also covers sub- and superscripts. Its
  // reader is the line break visit, which must not put a block inside any of these elements. An
  // end without a start leaves it at zero.
  switch (s->style())
  {
  case DocStyleChange::Bold:
  case DocStyleChange::Italic:
  case DocStyleChange::Code:
  case DocStyleChange::Subscript:
  case DocStyleChange::Superscript:
    if (on)
      m_inlineStyles++;
    else if (m_inlineStyles > 0)
      m_inlineStyles--;
    break;
  default:
    break;
  }
  // A sub- or superscript, and a replaceable, hold text and phrases only: a style inside
  // one is a phrase with the style as its role. Code text holds no emphasis: an emphasis
  // inside it is a replaceable.
  auto styled = [&]()
  {
    if (on)
    {
      // Take code holding bold holding italic. The code is a plain element and raises m_codes to
      // 1; the bold then becomes a replaceable and raises m_replaceables to 1; the italic inside
      // that becomes a phrase with the role italic. Scripts and replaceables are tested first
      // because they are the stricter containers.
      InlineShape shape = InlineShape::Element;
      if (m_scripts > 0 || m_replaceables > 0)
        shape = InlineShape::Phrase;
      else if (m_codes > 0 && s->style() != DocStyleChange::Code)
        shape = InlineShape::Replaceable;
      writeInlineStart(s->style(), shape);
      if (shape == InlineShape::Replaceable) m_replaceables++;
      if (shape == InlineShape::Element && s->style() == DocStyleChange::Code) m_codes++;
      // The shape is stored with the style because the counters may have changed by the time the
      // end tag comes, and the element could not be worked out again from them.
      m_openInline.push_back({s->style(), shape});
      return;
    }
    // the innermost open style of the kind; the parser keeps styles nested
    InlineShape shape = InlineShape::None;
    for (auto it = m_openInline.rbegin(); it != m_openInline.rend(); ++it)
    {
      if (it->first != s->style()) continue;
      shape = it->second;
      // A reverse iterator's base() points one element past the one it refers to, so it is
      // advanced once before the conversion. With bold, italic, code on the stack and italic
      // matched, it.base() is at code and next(it).base() is at italic, the entry to erase.
      m_openInline.erase(std::next(it).base());
      break;
    }
    writeInlineEnd(s->style(), shape);
    if (shape == InlineShape::Replaceable && m_replaceables > 0) m_replaceables--;
    // Undoes the counting of the start branch: code written as a phrase never raised m_codes, so
    // its end must not lower it.
    if (shape != InlineShape::Phrase && shape != InlineShape::Replaceable &&
        s->style() == DocStyleChange::Code && m_codes > 0)
      m_codes--;
  };
  switch (s->style())
  {
  case DocStyleChange::Bold:
  case DocStyleChange::Italic:
  case DocStyleChange::Code:
    styled();
    break;
  case DocStyleChange::Subscript:
    m_t << (on ? "<subscript>" : "</subscript>");
    // Scripts can nest, hence a count and not a flag; an end tag without a start leaves it at
    // zero.
    m_scripts += on ? 1 : (m_scripts > 0 ? -1 : 0);
    break;
  case DocStyleChange::Superscript:
    m_t << (on ? "<superscript>" : "</superscript>");
    m_scripts += on ? 1 : (m_scripts > 0 ? -1 : 0);
    break;
  case DocStyleChange::Center:
    // Centred text is set in a frameless one-cell table, since the alignment belongs to the
    // table's column. The two strings are halves of one structure and have to be changed together.
    m_t << (on ? "<informaltable frame='none'><tgroup cols='1'><colspec align='center'/>"
                 "<tbody><row><entry align='center'>"
               : "</entry></row></tbody></tgroup></informaltable>");
    break;
  case DocStyleChange::Preformatted:
    m_t << (on ? "<literallayout>" : "</literallayout>");
    // From here until the end tag, white space is kept, a line break becomes a line end and code
    // is written without a listing element of its own. It is a flag and not a count, so the first
    // end tag clears it.
    m_insidePre = on;
    break;
  case DocStyleChange::Small:
  case DocStyleChange::Span:
  case DocStyleChange::Div:
    break;
  }
}

void DocbookDocVisitor::visit(DocVerbatim *s)
{
  if (m_hide) return;
  switch (s->type())
  {
  // inside preformatted text (a literal layout, which holds no listing) the code stands as it is
  case DocVerbatim::Code:
  {
    // The option override lasts as long as this object does, so it has to stay in scope until
    // highlight has run; the braces around the case end it straight after.
    ScopedBoolOption keepComments("STRIP_CODE_COMMENTS", false, s->keepsComments());
    if (!m_insidePre) m_t << "<programlisting>";
    highlight(m_langExt.data(), s->context(), s->text(), s->isExample(), s->exampleFile());
    if (!m_insidePre) m_t << "</programlisting>";
    break;
  }
  case DocVerbatim::Verbatim:
    if (!m_insidePre) m_t << "<programlisting>";
    filter(s->text());
    if (!m_insidePre) m_t << "</programlisting>";
    break;
  case DocVerbatim::DocbookOnly:
    // the author's own markup for this output
    m_t << s->text();
    break;
  case DocVerbatim::Dot:
  {
    QCString baseName;
    // Gives a path without extension, such as inline_dotgraph_1 in the output directory. The same
    // base then names the source file, the rendered image and the reference to it.
    baseName.sprintf("%s%d", (m_outputDir + "/inline_dotgraph_").data(), g_dotIndex++);
    m_t << "<para>\n";
    // The source has to be on disk before writeDotFile below, which hands that file to the
    // renderer.
    writeInlineGraphSource(baseName + ".dot", "", s->text(), "");
    m_t << "    <figure>\n";
    m_t << "        <title></title>\n";
    m_t << "        <mediaobject>\n";
    m_t << "            <imageobject>\n";
    writeDotFile(baseName);
    m_t << "            </imageobject>\n";
    m_t << "       </mediaobject>\n";
    m_t << "    </figure>\n";
    m_t << "</para>\n";
    break;
  }
  case DocVerbatim::Msc:
  {
    QCString baseName;
    baseName.sprintf("%s%d", (m_outputDir + "/inline_mscgraph_").data(), g_mscIndex++);
    m_t << "<para>\n";
    // The block holds only the body of the chart, so the msc keyword and its braces are put around
    // it to make a complete source file.
    writeInlineGraphSource(baseName + ".msc", "msc {", s->text(), "}");
    m_t << "    <figure>\n";
    m_t << "        <title></title>\n";
    m_t << "        <mediaobject>\n";
    m_t << "            <imageobject>\n";
    writeMscFile(baseName);
    m_t << "            </imageobject>\n";
    m_t << "       </mediaobject>\n";
    m_t << "    </figure>\n";
    m_t << "</para>\n";
    break;
  }
  case DocVerbatim::HtmlOnly:
  case DocVerbatim::ManOnly:
  case DocVerbatim::LatexOnly:
  case DocVerbatim::RtfOnly:
  case DocVerbatim::XmlOnly:
    break; // meant for another output
  }
}

void DocbookDocVisitor::visit(DocAnchor *anc)
{
  if (m_hide) return;
  // a text the page shows twice (a brief repeated above its details) defines its ids once
  if (!docFirstAnchorOnPage(id(), anc->file(), anc->anchor())) return;
  // An xml:id has to be unique in the whole document, and the pages all become part of one book.
  // An anchor that is new on its page can therefore still be turned down here.
  if (!docbookexport::firstAnchorInBook(docbookexport::docbookId(anc->file(), anc->anchor())))
    return;
  m_t << "<anchor";
  idAttribute("xml:id", anc->file(), anc->anchor(), true);
  m_t << "/>";
}

void DocbookDocVisitor::visit(DocInclude *inc)
{
  if (m_hide) return;
  // Hands highlight() to the shared include code in the form it expects. It captures this, so it
  // must not be kept beyond this call.
  auto highlighter = [this](const char *ext, const QCString &context, const QCString &text,
                            bool isExample, const QCString &exampleFile, FileDef *fd)
  { highlight(ext, context, text, isExample, exampleFile, fd); };
  // A true result means the include has been dealt with there. The switch handles the kinds that
  // are left, of which only the verbatim one writes anything.
  if (writeIncludeListing(m_t, inc, highlighter)) return;
  switch (inc->type())
  {
  case DocInclude::VerbInclude:
    // as a verbatim block: a listing, or the text alone inside preformatted text
    if (!m_insidePre) m_t << "<programlisting>";
    filter(inc->text());
    if (!m_insidePre) m_t << "</programlisting>";
    break;
  default:
    break;
  }
}

void DocbookDocVisitor::visit(DocIncOperator *op)
{
  // a run of operators is one listing; what stands between them is hidden
  if (op->isFirst())
  {
    if (!m_hide) m_t << "<programlisting>";
    // Between two operators the saved flag lies on the stack and m_hide is true. An operator that
    // shows something pops it, writes, and pushes it again; a skip leaves it alone. For a run of
    // line, skip, line the stack depth goes 1, 0, 1, stays at 1, then 0, 1, and the last operator
    // brings it back to 0.
    pushEnabled();
    m_hide = true;
  }
  if (op->type() != DocIncOperator::Skip)
  {
    popEnabled();
    // After the pop m_hide is the value from before the run, so an include in a hidden part of the
    // text stays silent.
    if (!m_hide)
      highlight(m_langExt.data(), op->context(), op->text(), op->isExample(), op->exampleFile());
    pushEnabled();
    m_hide = true;
  }
  if (op->isLast())
  {
    // Popping first brings back the value that decided the start tag, so the listing is closed
    // exactly when it was opened.
    popEnabled();
    if (!m_hide) m_t << "</programlisting>";
  }
}

void DocbookDocVisitor::visit(DocFormula *f)
{
  if (m_hide) return;
  m_t << "<equation><title>";
  filter(f->name());
  // an equation holds its formula in a math phrase, not as bare text
  m_t << "</title><mathphrase>";
  // Formula source often holds & and <, so it is escaped like ordinary text.
  filter(f->text());
  m_t << "</mathphrase></equation>";
}

void DocbookDocVisitor::visit(DocIndexEntry *ie)
{
  if (m_hide) return;
  m_t << "<indexterm><primary>";
  filter(ie->entry());
  m_t << "</primary></indexterm>";
}

void DocbookDocVisitor::visit(DocSimpleSectSep *)
{
  // the paragraphs of the section are separate elements already
}

void DocbookDocVisitor::visit(DocCite *cite)
{
  if (m_hide) return;
  bool link = linkable(cite->ref(), cite->file());
  if (link) startLink(cite->file(), cite->anchor());
  filter(cite->text());
  if (link) endLink();
}

// ---------------------------------------------------------------------------------------------
// composite nodes

void DocbookDocVisitor::visitPre(DocAutoList *l)
{
  if (m_hide) return;
  m_t << (l->isEnumList() ? "<orderedlist>\n" : "<itemizedlist>\n");
}

void DocbookDocVisitor::visitPost(DocAutoList *l)
{
  if (m_hide) return;
  m_t << (l->isEnumList() ? "</orderedlist>\n" : "</itemizedlist>\n");
}

void DocbookDocVisitor::visitPre(DocAutoListItem *)
{
  if (m_hide) return;
  m_t << "<listitem>";
}

void DocbookDocVisitor::visitPost(DocAutoListItem *li)
{
  if (m_hide) return;
  endItemBlocks(li->children().isEmpty());
  m_t << "</listitem>";
}

namespace
{
/** Whether \a p stands directly in another paragraph (as the inherited paragraphs of a
 *  copied description do); DocBook has no paragraph in a paragraph. */
bool nestedParagraph(const DocPara *p)
{
  return p->parent() && p->parent()->kind() == DocNode::Kind_Para;
}
} // namespace

void DocbookDocVisitor::visitPre(DocPara *p)
{
  // An outer paragraph with text A, a nested paragraph B and text C comes out as three siblings:
  // para A, para B, para C. The end tag here closes A, and visitPost opens the paragraph for C,
  // which the outer node's own visitPost then closes.
  if (m_hide) return;
  // a nested paragraph ends the one around it and is followed by its rest, as siblings
  if (nestedParagraph(p)) m_t << "</para>";
  m_t << "\n<para>";
}

void DocbookDocVisitor::visitPost(DocPara *p)
{
  if (m_hide) return;
  m_t << "</para>\n";
  if (nestedParagraph(p)) m_t << "<para>";
}

void DocbookDocVisitor::visitPre(DocRoot *) {}

void DocbookDocVisitor::visitPost(DocRoot *) {}

// A simple section stands inside a paragraph, where DocBook allows a list but no formal
// paragraph of several paragraphs: it is a one-entry variable list, its heading the term.
void DocbookDocVisitor::visitPre(DocSimpleSect *s)
{
  if (m_hide) return;
  // The styles have to close before the list starts; visitPost opens them again once the list has
  // ended.
  suspendInline();
  m_t << "<variablelist><varlistentry><term>";
  QCString title = DocSimpleSect::typeTitle(s->type());
  // A type without a heading text gives a null title, and then the colon is left out as well.
  if (!title.isNull())
  {
    // escaped in preformatted text too: that is XML all the same
    filter(title);
    m_t << ": ";
  }
  // a section's own title (a user section's) ends the term when it is visited
  if (s->title() == nullptr) m_t << "</term><listitem>\n";
}

void DocbookDocVisitor::visitPost(DocSimpleSect *s)
{
  if (m_hide) return;
  endItemBlocks(s->children().isEmpty());
  m_t << "</listitem></varlistentry></variablelist>\n";
  resumeInline();
}

void DocbookDocVisitor::visitPre(DocTitle *) {}

void DocbookDocVisitor::visitPost(DocTitle *)
{
  if (m_hide) return;
  m_t << "</term><listitem>\n";
}

void DocbookDocVisitor::visitPre(DocSimpleList *)
{
  if (m_hide) return;
  m_t << "<itemizedlist>\n";
}

void DocbookDocVisitor::visitPost(DocSimpleList *)
{
  if (m_hide) return;
  m_t << "</itemizedlist>\n";
}

void DocbookDocVisitor::visitPre(DocSimpleListItem *)
{
  if (m_hide) return;
  m_t << "<listitem>";
}

void DocbookDocVisitor::visitPost(DocSimpleListItem *)
{
  if (m_hide) return;
  m_t << "</listitem>\n";
}

void DocbookDocVisitor::visitPre(DocSection *s)
{
  // the end tag follows the start tag, whatever happens to the hide flag in between
  m_sectionWritten.push_back(!m_hide);
  if (m_hide) return;
  m_t << "<section";
  idAttribute("xml:id", s->file(), s->anchor());
  m_t << ">\n";
  m_t << "<title>";
  filter(s->title());
  m_t << "</title>\n";
}

void DocbookDocVisitor::visitPost(DocSection *)
{
  // The stack is read in place of m_hide, because the flag may differ from its value at the start
  // tag. The check for an empty stack only guards against an end without a start.
  if (m_sectionWritten.empty()) return;
  bool written = m_sectionWritten.back();
  m_sectionWritten.pop_back();
  if (written) m_t << "</section>\n";
}

void DocbookDocVisitor::visitPre(DocHtmlList *s)
{
  if (m_hide) return;
  // The list is a block, so the open styles are closed around it and taken up again in visitPost.
  suspendInline();
  m_t << (s->type() == DocHtmlList::Ordered ? "<orderedlist>\n" : "<itemizedlist>\n");
}

void DocbookDocVisitor::visitPost(DocHtmlList *s)
{
  if (m_hide) return;
  m_t << (s->type() == DocHtmlList::Ordered ? "</orderedlist>\n" : "</itemizedlist>\n");
  resumeInline();
}

void DocbookDocVisitor::visitPre(DocHtmlListItem *)
{
  if (m_hide) return;
  m_t << "<listitem>\n";
}

void DocbookDocVisitor::visitPost(DocHtmlListItem *li)
{
  if (m_hide) return;
  endItemBlocks(li->children().isEmpty());
  m_t << "</listitem>\n";
}

void DocbookDocVisitor::visitPre(DocHtmlDescList *)
{
  // One entry per nested list, telling whether a variable list entry is open that still lacks its
  // item. It is pushed before the hide check and popped before the one in visitPost, so the stack
  // stays balanced when the list is hidden.
  m_descEntryOpen.push_back(false);
  if (m_hide) return;
  m_t << "<variablelist>\n";
}

void DocbookDocVisitor::visitPost(DocHtmlDescList *)
{
  bool open = !m_descEntryOpen.empty() && m_descEntryOpen.back();
  if (!m_descEntryOpen.empty()) m_descEntryOpen.pop_back();
  if (m_hide) return;
  // terms at the end of the list still need the item that every entry has
  if (open)
  {
    m_t << "<listitem>";
    endItemBlocks(true);
    m_t << "</listitem></varlistentry>\n";
  }
  m_t << "</variablelist>\n";
}

void DocbookDocVisitor::visitPre(DocHtmlDescTitle *)
{
  if (m_hide) return;
  // several terms in a row share one entry
  if (m_descEntryOpen.empty() || !m_descEntryOpen.back()) m_t << "<varlistentry>";
  // With terms A and B followed by a description, A opens the entry and sets the flag, B finds it
  // set and adds only its term, and the description completes the entry and clears the flag.
  if (!m_descEntryOpen.empty()) m_descEntryOpen.back() = true;
  m_t << "<term>";
}

void DocbookDocVisitor::visitPost(DocHtmlDescTitle *)
{
  if (m_hide) return;
  m_t << "</term>\n";
}

void DocbookDocVisitor::visitPre(DocHtmlDescData *)
{
  if (m_hide) return;
  // an item without a term of its own gets an empty one
  if (m_descEntryOpen.empty() || !m_descEntryOpen.back()) m_t << "<varlistentry><term></term>";
  // Cleared here, so that a following term starts a new entry and a second description in a row
  // gets an entry with an empty term.
  if (!m_descEntryOpen.empty()) m_descEntryOpen.back() = false;
  m_t << "<listitem>";
}

void DocbookDocVisitor::visitPost(DocHtmlDescData *dd)
{
  if (m_hide) return;
  endItemBlocks(dd->children().isEmpty());
  m_t << "</listitem></varlistentry>\n";
}

namespace
{
/** Whether a row of \a t has a cell: a table row holds an entry, so rows without cells
 *  (as malformed markup leaves them) are not written. */
bool hasCells(DocHtmlTable *t)
{
  // Only direct children count. Both visits of the table ask this question, so the answer must not
  // change between them, or the end tags would not match the start.
  for (DocNode *n : t->children())
    if (n->kind() == DocNode::Kind_HtmlRow && static_cast<DocHtmlRow *>(n)->numCells() > 0)
      return true;
  return false;
}
} // namespace

void DocbookDocVisitor::visitPre(DocHtmlTable *t)
{
  if (m_hide) return;
  if (!hasCells(t))
  {
    // a table body holds a row: a table without rows leaves its caption as text
    if (DocHtmlCaption *c = t->caption())
      for (DocNode *n : c->children())
        n->accept(this);
    return;
  }
  m_t << "<table frame=\"all\">\n";
  // a table's caption is its title, before the rows (its own visit after them writes nothing)
  m_t << "    <title>";
  if (DocHtmlCaption *c = t->caption())
    for (DocNode *n : c->children())
      n->accept(this);
  m_t << "</title>\n";
  m_t << "    <tgroup cols=\"" << t->numColumns()
      << "\" align=\"left\" colsep=\"1\" rowsep=\"1\">\n";
  m_t << "    <tbody>\n";
}

void DocbookDocVisitor::visitPost(DocHtmlTable *t)
{
  if (m_hide || !hasCells(t)) return;
  m_t << "    </tbody>\n";
  m_t << "    </tgroup>\n";
  m_t << "</table>\n";
}

void DocbookDocVisitor::visitPre(DocHtmlRow *r)
{
  // An empty row is skipped at both ends by the same test, even in a table whose other rows are
  // written.
  if (m_hide || r->numCells() == 0) return;
  m_t << "<row>\n";
}

void DocbookDocVisitor::visitPost(DocHtmlRow *r)
{
  if (m_hide || r->numCells() == 0) return;
  m_t << "</row>\n";
}

void DocbookDocVisitor::visitPre(DocHtmlCell *)
{
  if (m_hide) return;
  m_t << "<entry>";
}

void DocbookDocVisitor::visitPost(DocHtmlCell *)
{
  if (m_hide) return;
  m_t << "</entry>";
}

void DocbookDocVisitor::visitPre(DocHtmlCaption *)
{
  // The caption is already written by the table's visitPre. When the tree reaches it again its
  // children are hidden, and visitPost restores the earlier flag.
  pushEnabled();
  m_hide = true;
}

void DocbookDocVisitor::visitPost(DocHtmlCaption *)
{
  popEnabled();
}

void DocbookDocVisitor::visitPre(DocInternal *) {}

void DocbookDocVisitor::visitPost(DocInternal *) {}

void DocbookDocVisitor::visitPre(DocHRef *href)
{
  if (m_hide) return;
  // a link to an anchor of the text's own page leads to that anchor in the book
  if (!href->file().isEmpty())
  {
    // The url of such a link starts with the # of the fragment; mid(1) drops it, so #intro becomes
    // the anchor intro. The end tag in visitPost is the same for both kinds of link.
    startLink(href->file(), href->url().mid(1));
    return;
  }
  m_t << "<link";
  attribute("xlink:href", escapeURIReference(href->url()));
  m_t << ">";
}

void DocbookDocVisitor::visitPost(DocHRef *)
{
  if (m_hide) return;
  m_t << "</link>";
}

void DocbookDocVisitor::visitPre(DocHtmlHeader *)
{
  if (m_hide) return;
  suspendInline();
  m_t << "<bridgehead>";
  // Set for the length of the heading so that a line break inside it becomes a space; visitPost
  // clears it before the styles are opened again.
  m_insideHeading = true;
}

void DocbookDocVisitor::visitPost(DocHtmlHeader *)
{
  if (m_hide) return;
  m_insideHeading = false;
  m_t << "</bridgehead>\n";
  resumeInline();
}

void DocbookDocVisitor::visitPre(DocImage *img)
{
  // The type is tested before m_hide, here and in visitPost, so that each push has its pop even
  // when the image stands in a part that is hidden already.
  if (img->type() != DocImage::Latex)
  {
    // only the printed output's images belong in the book; the caption goes with them
    pushEnabled();
    m_hide = true;
    return;
  }
  if (m_hide) return;
  m_t << "\n    <figure>\n        <title>";
}

void DocbookDocVisitor::visitPost(DocImage *img)
{
  if (img->type() != DocImage::Latex)
  {
    popEnabled();
    return;
  }
  if (m_hide) return;
  // The file reference and the copied file have to agree: the reference holds the base name, and
  // copyImageToOutput puts the image itself into the output directory.
  QCString baseName = imageBaseName(img->name());
  m_t << "</title>\n";
  m_t << "    <mediaobject>\n";
  m_t << "        <imageobject>\n";
  m_t << "            <imagedata";
  // The width wins when both are given, so the image keeps its proportions. DocBook calls the
  // height of an image its depth.
  if (!img->width().isEmpty())
    attribute("width", img->width());
  else if (!img->height().isEmpty())
    attribute("depth", img->height());
  m_t << " align=\"center\"";
  attribute("fileref", baseName);
  m_t << "></imagedata>\n";
  m_t << "        </imageobject>\n";
  m_t << "    </mediaobject>\n";
  m_t << "    </figure>\n";
  copyImageToOutput(img->name(), m_outputDir);
}

void DocbookDocVisitor::visitPre(DocDotFile *df)
{
  if (m_hide) return;
  // Opens the figure and, if there is a caption, the caption element. The children visited next
  // are the caption's text, and visitPost closes both.
  startDotFile(df->file(), df->width(), df->height(), df->hasCaption());
}

void DocbookDocVisitor::visitPost(DocDotFile *df)
{
  if (m_hide) return;
  endDotFile(df->hasCaption());
}

void DocbookDocVisitor::visitPre(DocMscFile *df)
{
  if (m_hide) return;
  startMscFile(df->file(), df->width(), df->height(), df->hasCaption());
}

void DocbookDocVisitor::visitPost(DocMscFile *df)
{
  if (m_hide) return;
  endMscFile(df->hasCaption());
}

void DocbookDocVisitor::visitPre(DocLink *lnk)
{
  if (m_hide) return;
  // visitPost repeats this test on the same node, so the end tag is written only if the link was
  // opened.
  if (linkable(lnk->ref(), lnk->file())) startLink(lnk->file(), lnk->anchor());
}

void DocbookDocVisitor::visitPost(DocLink *lnk)
{
  if (m_hide) return;
  if (linkable(lnk->ref(), lnk->file())) endLink();
}

void DocbookDocVisitor::visitPre(DocRef *ref)
{
  if (m_hide) return;
  // a sub-page is a file of its own here, not a label inside its parent's
  if (linkable(ref->ref(), ref->file()))
    startLink(ref->file(), ref->isSubPage() ? QCString() : ref->anchor());
  // A reference without a text of its own shows the title of its target, even when no link can be
  // made; otherwise the children supply the text.
  if (!ref->hasLinkText()) filter(ref->targetTitle());
}

void DocbookDocVisitor::visitPost(DocRef *ref)
{
  if (m_hide) return;
  if (linkable(ref->ref(), ref->file())) endLink();
}

void DocbookDocVisitor::visitPre(DocSecRefItem *ref)
{
  if (m_hide) return;
  m_t << "<tocitem";
  idAttribute("id", ref->file(), ref->anchor(), true);
  m_t << ">";
}

void DocbookDocVisitor::visitPost(DocSecRefItem *)
{
  if (m_hide) return;
  m_t << "</tocitem>\n";
}

void DocbookDocVisitor::visitPre(DocSecRefList *)
{
  if (m_hide) return;
  m_t << "<toclist>\n";
}

void DocbookDocVisitor::visitPost(DocSecRefList *)
{
  if (m_hide) return;
  m_t << "</toclist>\n";
}

void DocbookDocVisitor::startParamTable(const char *title)
{
  m_t << "\n";
  m_t << "                    <table frame=\"all\">\n";
  // The title is written without escaping, so callers have to pass plain text free of markup
  // characters, as the literals in visitPre(DocParamSect) are.
  m_t << "                        <title>" << title << "</title>\n";
  m_t << "                        <tgroup cols=\"2\" align=\"left\" colsep=\"1\" rowsep=\"1\">\n";
  m_t << "                        <tbody>\n";
}

void DocbookDocVisitor::visitPre(DocParamSect *s)
{
  if (m_hide) return;
  switch (s->type())
  {
  case DocParamSect::Param:
  // Return values share the table title of the parameters.
  case DocParamSect::RetVal:
    startParamTable("Parameters");
    break;
  case DocParamSect::Exception:
    startParamTable("Exceptions");
    break;
  case DocParamSect::TemplateParam:
    startParamTable("Template Parameters");
    break;
  default:
    ASSERT(0);
    break;
  }
}

void DocbookDocVisitor::visitPost(DocParamSect *s)
{
  if (m_hide) return;
  switch (s->type())
  {
  case DocParamSect::Param:
  case DocParamSect::RetVal:
  case DocParamSect::Exception:
  case DocParamSect::TemplateParam:
    break;
  default:
    // Leaves out the end tags for a type for which visitPre wrote no table.
    return; // nothing was opened
  }
  m_t << "                        </tbody>\n";
  m_t << "                        </tgroup>\n";
  m_t << "                    </table>\n";
  m_t << "                ";
}

void DocbookDocVisitor::visitPre(DocParamList *pl)
{
  if (m_hide) return;
  // Each list is a row of two cells, as the table's two columns require: the names, then the
  // description. Names a and b sharing one description give a first cell "a, b"; the second cell
  // stays open for the children and is closed in visitPost.
  m_t << "                            <row>\n";
  if (pl->parameters().isEmpty())
  {
    // The empty cell keeps the description in the second column.
    m_t << "                                <entry></entry>\n";
  }
  else
  {
    m_t << "                                <entry>";
    bool first = true;
    for (DocNode *param : pl->parameters())
    {
      if (!first) m_t << ", ";
      first = false;
      writeParamWord(param);
    }
    m_t << "</entry>\n";
  }
  m_t << "                                <entry>";
}

void DocbookDocVisitor::visitPost(DocParamList *)
{
  if (m_hide) return;
  m_t << "</entry>\n";
  m_t << "                            </row>\n";
}

// Stands inside a paragraph, as a simple section does: a one-entry variable list too.
void DocbookDocVisitor::visitPre(DocXRefItem *x)
{
  if (m_hide) return;
  m_t << "<variablelist><varlistentry><term>";
  // Only the file decides here: unlike linkable(), no project reference is looked at. The anchor
  // is passed as always separate, so an empty one still gives an id other than the file's own.
  bool link = !x->file().isEmpty();
  if (link)
  {
    m_t << "<link";
    idAttribute("linkend", x->file(), x->anchor(), true);
    m_t << ">";
  }
  filter(x->title());
  if (link) m_t << "</link>";
  m_t << "</term><listitem>";
}

void DocbookDocVisitor::visitPost(DocXRefItem *x)
{
  if (m_hide) return;
  if (x->children().isEmpty()) m_t << "<para/>";
  m_t << "</listitem></varlistentry></variablelist>";
}

void DocbookDocVisitor::visitPre(DocInternalRef *ref)
{
  if (m_hide) return;
  if (!ref->file().isEmpty()) startLink(ref->file(), ref->anchor());
}

void DocbookDocVisitor::visitPost(DocInternalRef *ref)
{
  if (m_hide) return;
  if (!ref->file().isEmpty()) endLink();
  // Written whether or not there was a link, to part the reference from the text after it.
  m_t << " ";
}

void DocbookDocVisitor::visitPre(DocCopy *) {}

void DocbookDocVisitor::visitPost(DocCopy *) {}

void DocbookDocVisitor::visitPre(DocText *) {}

void DocbookDocVisitor::visitPost(DocText *) {}

void DocbookDocVisitor::visitPre(DocHtmlBlockQuote *)
{
  if (m_hide) return;
  m_t << "<blockquote>";
}

void DocbookDocVisitor::visitPost(DocHtmlBlockQuote *)
{
  if (m_hide) return;
  m_t << "</blockquote>";
}

void DocbookDocVisitor::visitPre(DocVhdlFlow *) {}

void DocbookDocVisitor::visitPost(DocVhdlFlow *) {}

// ---------------------------------------------------------------------------------------------
// graphs and charts

namespace
{
/** The part of \a path after its last "/", or all of it. */
QCString shortName(const QCString &path)
{
  // For /a/b/c.png the last slash is at 4 and the length is 10, so the rightmost 10 - 4 - 1 = 5
  // characters remain: c.png. A path without a slash comes back whole.
  int i = path.findRev('/');
  return i == -1 ? path : path.right(path.length() - (uint)i - 1);
}
} // namespace

void DocbookDocVisitor::writeInlineImageData(const QCString &baseName, const char *extension)
{
  m_t << "                <imagedata align=\"center\"";
  // The image lies in the output directory beside the XML, so only its file name is written and
  // the book can be moved as a whole.
  attribute("fileref", shortName(baseName) + "." + extension);
  m_t << "></imagedata>\n";
}

void DocbookDocVisitor::writeDotFile(const QCString &baseName)
{
  // The renderer writes into m_outputDir under the short name, and the reference is built from the
  // same name. The extension comes from the configured image format and has to match what the
  // renderer produces.
  writeDotGraphFromFile(baseName + ".dot", m_outputDir, shortName(baseName), BITMAP);
  writeInlineImageData(baseName, Config_getEnum("DOT_IMAGE_FORMAT"));
}

void DocbookDocVisitor::writeMscFile(const QCString &baseName)
{
  // Charts are rendered as a bitmap, and the extension is fixed to png and does not follow the
  // option for graphs.
  writeMscGraphFromFile(baseName + ".msc", m_outputDir, shortName(baseName), MSC_BITMAP);
  writeInlineImageData(baseName, "png");
}

void DocbookDocVisitor::startDiagramFigure(const QCString &baseName, const char *extension,
                                           const QCString &width, const QCString &height,
                                           bool hasCaption)
{
  m_t << "<para>\n";
  m_t << "    <figure>\n";
  m_t << "        <title></title>\n";
  m_t << "        <mediaobject>\n";
  m_t << "            <imageobject>\n";
  m_t << "                <imagedata";
  // As with images, the height counts only if no width is given.
  if (!width.isEmpty())
    attribute("width", width);
  else if (!height.isEmpty())
    attribute("depth", height);
  m_t << " align=\"center\"";
  attribute("fileref", baseName + "." + extension);
  m_t << "></imagedata>\n";
  m_t << "            </imageobject>\n";
  // The caption element stays open for the node's children, so endDiagramFigure has to get the
  // same hasCaption value.
  if (hasCaption) m_t << "        <caption>\n";
}

void DocbookDocVisitor::endDiagramFigure(bool hasCaption)
{
  if (m_hide) return;
  m_t << "\n";
  if (hasCaption) m_t << "        </caption>\n";
  m_t << "        </mediaobject>\n";
  m_t << "    </figure>\n";
  m_t << "</para>\n";
}

namespace
{
/** The graph or chart file as an absolute path: the renderers may run in another
 *  directory. Empty when the markup engine did not find the file. */
QCString absoluteDiagramFile(const QCString &fileName)
{
  // An empty name is handed on as it is: resolved against the current directory it would no longer
  // be empty, and the sign that no file was found would be lost.
  if (fileName.isEmpty()) return fileName;
  return QDir::current().absFilePath(fileName);
}
} // namespace

void DocbookDocVisitor::startDotFile(const QCString &fileName, const QCString &width,
                                     const QCString &height, bool hasCaption)
{
  // The base name is derived from the source file, with a prefix that keeps graphs and charts with
  // equal names apart. It names both the rendered image and the reference in the figure.
  QCString baseName = graphFileBaseName("dot_", fileName);
  writeDotGraphFromFile(absoluteDiagramFile(fileName), m_outputDir, baseName, BITMAP);
  startDiagramFigure(baseName, Config_getEnum("DOT_IMAGE_FORMAT"), width, height, hasCaption);
}

void DocbookDocVisitor::endDotFile(bool hasCaption)
{
  endDiagramFigure(hasCaption);
}

void DocbookDocVisitor::startMscFile(const QCString &fileName, const QCString &width,
                                     const QCString &height, bool hasCaption)
{
  // Follows the same steps as startDotFile, but with the chart renderer and the fixed png
  // extension.
  QCString baseName = graphFileBaseName("msc_", fileName);
  writeMscGraphFromFile(absoluteDiagramFile(fileName), m_outputDir, baseName, MSC_BITMAP);
  startDiagramFigure(baseName, "png", width, height, hasCaption);
}

void DocbookDocVisitor::endMscFile(bool hasCaption)
{
  endDiagramFigure(hasCaption);
}
