// HTML and XML tags in paragraphs, and the small inline containers they open: headings,
// hyperlinks, block quotes; also index entries and image titles.

#include <cctype>
#include <cstring>
#include <functional>

#include "cmdmapper.h"
#include "config.h"
#include "arguments.h"
#include "classdef.h"
#include "classlist.h"
#include "docparser_p.h"
#include "filedef.h"
#include "membername.h"
#include "quorvex.h"
#include "textescape.h"
#include "util.h"

using namespace docparser;

namespace
{
/** The count after an arity mark at \a i of \a s ("`1", or "``1" of a generic method, for
 *  which \a method is set); \a end is set past it. -1 when no mark starts there. */
int arityMark(const QCString &s, uint i, uint &end, bool &method)
{
  // For "`1" j stops behind the single backquote and k behind the digit, so the count is 1 and
  // method is false; for "``2" j advances by two, which sets method and gives 2.
  uint j = i;
  while (j < s.length() && s.at(j) == '`') j++;
  uint k = j;
  while (k < s.length() && isdigit((unsigned char)s.at(k))) k++;
  // A mark needs at least one digit and at most two backquotes. On this return end and method are
  // left untouched, so the caller has to preset them.
  if (k == j || j - i > 2) return -1;
  end = k;
  method = j - i == 2;
  return atoi(s.data() + j);
}

/** \a name ("N.Run.Make") of a method written with the arity mark of a generic method, in the
 *  form of a cref ("N.Run.Make{T}"): named with the type parameters of the method of that
 *  many parameters in the class the name's scope names. \a name itself when there is none. */
QCString genericMethodName(const QCString &name, int count)
{
  int dot = name.findRev('.');
  // A dot that is missing (-1) or comes first (0) leaves no scope in which a class could be looked
  // up.
  if (dot <= 0) return name;
  // Classes are looked up with "::" between scopes, so the "N.Run" of "N.Run.Make" is asked for as
  // "N::Run".
  ClassDef *cd = getClass(substitute(name.left((uint)dot), ".", "::"));
  MemberNameInfoSDict *members = cd ? cd->memberNameInfoSDict() : nullptr;
  if (members == nullptr) return name;
  // For "N.Run.Make" the prefix is "Make<". A member "Make<T,U>" then leaves "T,U" as params,
  // whose one comma plus one makes a count of 2.
  QCString prefix = name.mid((uint)dot + 1) + "<";
  for (MemberNameInfo *mni : *members)
  {
    // Spaces are removed so that a name stored as "Make< T, U >" compares like "Make<T,U>".
    QCString member = substitute(mni->memberName(), " ", "");
    if (member.left(prefix.length()) != prefix || member.right(1) != ">") continue;
    QCString params = member.mid(prefix.length(), member.length() - prefix.length() - 1);
    // A nested "<" may bring commas that do not separate parameters of this method, so such a
    // member is passed over instead of being counted wrongly.
    if (params.find('<') != -1 || params.contains(',') + 1 != count) continue;
    // The first member with the right count wins: overloads that have equally many type parameters
    // but name them differently all get the names of the first one.
    return name + "{" + params + "}";
  }
  return name;
}

/** \a cref without the prefix of an ID string ("T:", "M:", "P:", "F:", "E:", "N:") and
 *  without the arity marks of its names: a generic class of the project named with its arity
 *  ("N.Box`1") gets its type parameters ("N.Box{T}"), any other loses the mark. A parameter
 *  list naming type parameters by position ("(`0)") is dropped. Other crefs are returned as
 *  written. */
QCString withoutIdStringMarks(const QCString &cref)
{
  // Three characters are the least that hold a kind letter, the colon and something to name.
  if (cref.length() < 3 || cref.at(1) != ':' || strchr("TMPFEN", cref.at(0)) == nullptr)
    return cref;
  QCString name;
  for (uint i = 2; i < cref.length(); i++)
  {
    // Trace of "M:N.Run.Make``1(``0)": the letters up to "Make" are copied, "``1" turns name into
    // "N.Run.Make{T}" if the class has such a method, and the "(" ends the loop because a
    // backquote follows it. A list like "(System.Int32)" holds no backquote and is copied.
    char c = cref.at(i);
    uint end = 0;
    bool method = false;
    int count = c == '`' ? arityMark(cref, i, end, method) : -1;
    if (c == '(' && cref.find('`', (int)i) != -1) break;
    if (count < 0)
    {
      name += c;
      continue;
    }
    // The loop's own increment then lands on the first character behind the mark. The step is
    // taken before any lookup, so a mark whose lookup fails is dropped as well.
    i = end - 1;
    if (method)
    {
      // The name is replaced, not extended, since genericMethodName gets everything collected so
      // far and returns it whole.
      name = genericMethodName(name, count);
      continue;
    }
    // The dictionary key spells each type parameter as "T", whatever its real name: "N.Box`2" is
    // looked up as "N::Box<T,T>". The real names come from the template arguments of the class
    // that is found.
    QCString key = substitute(name, ".", "::") + "<";
    for (int n = 0; n < count; n++)
      key += n > 0 ? ",T" : "T";
    ClassDef *cd = Quorvex::genericsDict ? Quorvex::genericsDict->find(key + ">") : nullptr;
    ArgumentList *al = cd ? cd->templateArguments() : nullptr;
    // Without a class, or with one whose argument count differs, the name goes on without braces:
    // "N.Box`1" becomes "N.Box".
    if (al == nullptr || (int)al->count() != count) continue;
    QCString args;
    for (const auto &a : *al)
      args += (args.isEmpty() ? "" : ",") + (a->name.isEmpty() ? a->type : a->name);
    // in braces, as the cref would write it, so that the dots are read as scopes
    name += "{" + args + "}";
  }
  return name;
}
} // namespace

// Turns a cref into the notation of the project's names: braces become angle brackets, and dots
// outside any bracket become "::". "T:N.Box{System.Int32}.Put" gives "N::Box<System.Int32>::Put";
// the dot inside the braces stays, as depth is 1 there. A name without braces keeps its dots.
QCString crefToName(const QCString &written)
{
  QCString cref = withoutIdStringMarks(written);
  if (cref.find('{') == -1) return cref;
  QCString name;
  int depth = 0;
  for (uint i = 0; i < cref.length(); i++)
  {
    char c = cref.at(i);
    // Round and square brackets count too, so the dots in the types of a parameter list are kept
    // as written.
    if (c == '{' || c == '(' || c == '[') depth++;
    // The test for a positive depth keeps a stray closing bracket from driving the depth below
    // zero, after which no later dot would be taken as a scope separator.
    if ((c == '}' || c == ')' || c == ']') && depth > 0) depth--;
    if (c == '{')
      name += '<';
    else if (c == '}')
      name += '>';
    else if (c == '.' && depth == 0)
      name += "::";
    else
      name += c;
  }
  return name;
}

namespace
{
// handleHtmlStartTag tests this bit to let XML elements use the empty form without the warning
// that HTML tags get.
const int xmlTagBit = 0x100; // set in the identifiers of XML documentation elements

/** The first attribute named exactly \a attrName; false when there is none. */
bool findAttribute(const HtmlAttribList &tagHtmlAttribs, const char *attrName, QCString &result)
{
  // The result is written on a match and left alone otherwise. Callers rely on this to tell a
  // missing attribute from an empty one, or to keep their empty default, as the list and
  // inheritdoc cases do.
  for (const HtmlAttrib &opt : tagHtmlAttribs)
  {
    if (opt.name == attrName)
    {
      result = opt.value;
      return true;
    }
  }
  return false;
}

/** An element whose attributes are not written (<p>, <br>, <hr>) keeps its id as a target:
 *  an anchor in front of it. */
void appendIdAnchor(DocNode *parent, DocNodeList &children, const HtmlAttribList &attribs)
{
  QCString id;
  if (findAttribute(attribs, "id", id) && !id.isEmpty())
    children.append(new DocAnchor(parent, id, true));
}

/** Whether the text is written in a C# source, where <code> is always a block: the summary
 *  that marks XML documentation may have been read in another part of the comment. */
bool inCSharpText()
{
  // The file being documented decides; the scope's language is asked when there is no current
  // file.
  FileDef *fd = currentFileDef();
  if (fd) return fd->getLanguage() == SrcLangExt_CSharp;
  return g_scope && g_scope->getLanguage() == SrcLangExt_CSharp;
}

// Fits the "<%s%s>" of the warnings, so that an end tag is reported with its slash. It looks at
// the current token and must be called before another one is read.
const char *endSlash()
{
  return g_token->endTag ? "/" : "";
}

// Pairs a tag with its style. The start and the end handler both look here first, so a tag added
// to the table needs no case in either switch, and a case there would not be reached.
struct StyleTag
{
  int tagId;
  DocStyleChange::Style style;
  const char *name; // in the warnings about an unbalanced end tag
};

/** The tags that only switch a style on and off; "code" and "pre" do more. */
const StyleTag *styleTagOf(int tagId)
{
  // The table is built once and the pointer handed out refers into it, so it stays valid for the
  // whole run.
  static const StyleTag tags[] = {
      {HTML_BOLD, DocStyleChange::Bold, "b"},
      {HTML_EMPHASIS, DocStyleChange::Italic, "em"},
      {HTML_DIV, DocStyleChange::Div, "div"},
      {HTML_SPAN, DocStyleChange::Span, "span"},
      {HTML_SUB, DocStyleChange::Subscript, "sub"},
      {HTML_SUP, DocStyleChange::Superscript, "sup"},
      {HTML_CENTER, DocStyleChange::Center, "center"},
      {HTML_SMALL, DocStyleChange::Small, "small"},
      {XML_C, DocStyleChange::Code, "c"},
  };
  for (const StyleTag &t : tags)
    if (t.tagId == tagId) return &t;
  return nullptr;
}

/** Appends the block \a node to \a children and parses it. */
template <class T> int appendAndParse(DocNodeList &children, T *node)
{
  // The node is put in its place among the children before its content is read. The code parse()
  // returns is passed on unchanged, because it may be meant for a container further out.
  children.append(node);
  return node->parse();
}

/** A tag that opens one more nested block. */
bool opensLevel(int tagId)
{
  // Consulted before a start tag builds its node. A new tag whose node parses content of its own,
  // and so adds to the recursion, belongs in this list for the nesting limit to cover it.
  switch (tagId)
  {
  case HTML_UL:
  case HTML_OL:
  case HTML_DL:
  case HTML_TABLE:
  case HTML_BLOCKQUOTE:
  case HTML_H1:
  case HTML_H2:
  case HTML_H3:
  case HTML_H4:
  case HTML_H5:
  case HTML_H6:
  case XML_LIST:
    return true;
  default:
    return false;
  }
}
} // namespace

// Token loop shared by headings and links. Ordinary tokens go to defaultHandleToken; the callbacks
// get the commands and tags it leaves, and read them from g_token. The result is true when onTag
// asked to stop, and false when the text ran out first, which callers report as a missing end tag.
bool readInlineUntil(DocNode *node, DocNodeList &children, const std::function<void()> &onCommand,
                     const std::function<bool()> &onTag)
{
  int tok;
  while ((tok = doctokenizerYYlex()))
  {
    if (defaultHandleToken(node, tok, children)) continue;
    switch (tok)
    {
    case TK_COMMAND:
      onCommand();
      break;
    case TK_HTMLTAG:
      // A false from onTag means that the tag has been dealt with and reading goes on; commands
      // and symbols cannot end the loop.
      if (onTag()) return true;
      break;
    case TK_SYMBOL:
      docWarn("Unsupported symbol %s found", g_token->name.data());
      break;
    default:
      docWarn("Unexpected token %s", tokToString(tok));
      break;
    }
  }
  return false;
}

// Parses one paragraph after another into children for as long as goOn accepts the code the last
// one returned. That final code is handed back, so the container can see what stopped it: its own
// end tag, something for an outer container, or the end of the text.
int parseParagraphs(DocNode *node, DocNodeList &children, bool (*goOn)(int))
{
  DocPara *par = nullptr;
  int retval;
  do
  {
    par = new DocPara(node);
    // The list may already hold nodes from earlier, in which case no paragraph of this call is
    // marked as the first.
    if (children.isEmpty()) par->markFirst();
    children.append(par);
    retval = par->parse();
    // The lifting works on the list itself, so the paragraph is fetched again by the index it
    // returns. Without that, markLast() below could go to a node that is no longer the last.
    par = static_cast<DocPara *>(
        children.at(liftInheritedParagraphs(node, children, children.count() - 1)));
  } while (goOn(retval));
  par->markLast();
  return retval;
}

// For containers that go on for as long as a paragraph ended merely because another one follows.
bool isNewPara(int retval)
{
  return retval == TK_NEWPARA;
}

// Handles a start tag and returns how the paragraph goes on. RC_OK continues it and TK_NEWPARA
// ends it; the other RC_ codes end it with a message for an enclosing list, table or description
// list. The order of the checks matters: the nesting limit has to act before any node is built.
int DocPara::handleHtmlStartTag(const QCString &tagName, const HtmlAttribList &tagHtmlAttribs)
{
  int tagId = Mappers::htmlTagMapper->map(tagName);
  // in XML documentation <code ... /> is an element of its own, no HTML
  bool xmlCode = tagId == HTML_CODE && (g_xmlComment || inCSharpText());
  // This is a warning and nothing more: the tag is then handled like a start tag without the
  // slash. Unknown tags are exempt because the default case below reports them.
  if (g_token->emptyTag && (tagId & xmlTagBit) == 0 && tagId != HTML_UNKNOWN && tagId != HTML_IMG &&
      tagId != HTML_BR && !xmlCode)
  {
    docWarn("HTML tags may not use the 'empty tag' XHTML syntax.");
  }
  // At the limit the tag is shown as plain text and its content is read into this same paragraph,
  // so the recursion gets no deeper.
  if (opensLevel(tagId) && nestingLimitReached())
  {
    m_children.append(new DocWord(this, "<" + tagName + tagHtmlAttribs.toString() + ">"));
    return RC_OK;
  }
  if (const StyleTag *st = styleTagOf(tagId))
  {
    handleStyleEnter(this, m_children, st->style, &tagHtmlAttribs);
    return RC_OK;
  }
  int retval = RC_OK;
  switch (tagId)
  {
  case HTML_UL:
  case HTML_OL:
    retval = appendAndParse(m_children, new DocHtmlList(this, tagHtmlAttribs,
                                                        tagId == HTML_UL ? DocHtmlList::Unordered
                                                                         : DocHtmlList::Ordered));
    break;
  case HTML_LI:
    // The code ends this paragraph so that the surrounding list can begin its next item. Outside a
    // list there is nobody to take it, hence the warning.
    if (!insideUL(this) && !insideOL(this))
      docWarn("lonely <li> tag found");
    else
      retval = RC_LISTITEM;
    break;
  case HTML_CODE:
    // One tag has two meanings: a code block in XML documentation and C# sources, an inline style
    // everywhere else.
    if (g_xmlComment || inCSharpText())
    {
      // an empty element (<code source="..." />, a reference to a file elsewhere) holds no code
      if (g_token->emptyTag) break;
      // XML documentation: the element is a code block up to its end tag
      doctokenizerYYsetStateXmlCode();
      // The tokenizer has to be in its XML code state by now, because this call reads the code
      // text from it.
      retval = handleStartCode();
    }
    else
    {
      handleStyleEnter(this, m_children, DocStyleChange::Code, &tagHtmlAttribs);
    }
    break;
  case HTML_PRE:
    // Three things are switched together: the style node, the paragraph's flag and the tokenizer's
    // mode. The end tag undoes all three, and leaving one out would make the tokenizer and the
    // document tree disagree on white space.
    handleStyleEnter(this, m_children, DocStyleChange::Preformatted, &tagHtmlAttribs);
    setInsidePreformatted(true);
    doctokenizerYYsetInsidePre(true);
    break;
  case HTML_P:
    // the paragraph's attributes are not written: its id stays a target as an anchor
    appendIdAnchor(this, m_children, tagHtmlAttribs);
    // The anchor just added is the last child of the paragraph that ends here, which places it
    // directly in front of the new one.
    retval = TK_NEWPARA;
    break;
  case HTML_DL:
    retval = appendAndParse(m_children, new DocHtmlDescList(this, tagHtmlAttribs));
    break;
  case HTML_DT:
    // The title is not read here: the code ends the paragraph and leaves the title to the
    // enclosing description list.
    retval = RC_DESCTITLE;
    break;
  case HTML_DD:
    docWarn("Unexpected tag <dd> found");
    break;
  case HTML_TABLE:
    retval = appendAndParse(m_children, new DocHtmlTable(this, tagHtmlAttribs));
    break;
  case HTML_TR:
    // Rows and cells are likewise reported upwards; no node is made for them here.
    retval = RC_TABLEROW;
    break;
  case HTML_TD:
    retval = RC_TABLECELL;
    break;
  case HTML_TH:
    retval = RC_TABLEHCELL;
    break;
  case HTML_CAPTION:
    docWarn("Unexpected tag <caption> found");
    break;
  case HTML_THEAD:
  case HTML_TBODY:
  case HTML_TFOOT:
    break; // a table's row groups: their rows are the table's rows
  case HTML_BR:
    appendIdAnchor(this, m_children, tagHtmlAttribs);
    m_children.append(new DocLineBreak(this));
    break;
  case HTML_HR:
    appendIdAnchor(this, m_children, tagHtmlAttribs);
    m_children.append(new DocHorRuler(this));
    break;
  case HTML_A:
    retval = handleAHref(this, m_children, tagHtmlAttribs);
    break;
  case HTML_H1:
  case HTML_H2:
  case HTML_H3:
  case HTML_H4:
  case HTML_H5:
  case HTML_H6:
    // The level comes from the distance to the first heading identifier, so the six must stay
    // consecutive: HTML_H3 - HTML_H1 + 1 is 3.
    retval = handleHtmlHeader(tagHtmlAttribs, tagId - HTML_H1 + 1);
    break;
  case HTML_IMG:
    handleImg(this, m_children, tagHtmlAttribs);
    break;
  case HTML_BLOCKQUOTE:
    retval = appendAndParse(m_children, new DocHtmlBlockQuote(this, tagHtmlAttribs));
    break;
  case XML_SUMMARY:
  case XML_REMARKS:
    // From here on a code element opens a block even if the text does not come from a C# source.
    g_xmlComment = true;
    [[fallthrough]];
  case XML_VALUE:
  case XML_PARA:
    // an element at the start of a paragraph must not leave an empty one behind
    if (!m_children.isEmpty()) retval = TK_NEWPARA;
    break;
  case XML_DESCRIPTION:
  case XML_EXAMPLE:
  case XML_TERM:
    // In a list written as a table these elements are the cells. Anywhere else the tag is ignored
    // and its text simply continues the paragraph.
    if (insideTable(this)) retval = RC_TABLECELL;
    break;
  case XML_PARAM:
  case XML_TYPEPARAM:
  {
    // Three cases are kept apart: a missing attribute is reported in any case, an empty name if
    // WARN_NO_PARAMDOC is set, and a real name starts a section that reads the description itself.
    QCString paramName;
    if (!findAttribute(tagHtmlAttribs, "name", paramName))
    {
      docWarn("Missing 'name' attribute from <param> tag.");
    }
    else if (paramName.isEmpty())
    {
      if (Config_getBool("WARN_NO_PARAMDOC")) docWarn("empty 'name' attribute for <param> tag.");
    }
    else
    {
      retval = handleParamSection(
          paramName, tagId == XML_PARAM ? DocParamSect::Param : DocParamSect::TemplateParam, true,
          TokenInfo::Unspecified);
    }
    break;
  }
  case XML_PARAMREF:
  case XML_TYPEPARAMREF:
  {
    QCString paramName;
    if (findAttribute(tagHtmlAttribs, "name", paramName))
    {
      // The element has no text whose end tag could switch the style off, so both style nodes are
      // added at once, around the name taken from the attribute.
      m_children.append(new DocStyleChange(this, nodeDepth(), DocStyleChange::Italic, true));
      m_children.append(new DocWord(this, paramName));
      m_children.append(new DocStyleChange(this, nodeDepth(), DocStyleChange::Italic, false));
      m_children.append(new DocWhiteSpace(this, " "));
    }
    else
    {
      docWarn("Missing 'name' attribute from <param%sref> tag.",
              tagId == XML_PARAMREF ? "" : "type");
    }
    break;
  }
  case XML_EXCEPTION:
  {
    QCString exceptName;
    if (findAttribute(tagHtmlAttribs, "cref", exceptName))
      retval = handleParamSection(crefToName(exceptName), DocParamSect::Exception, true,
                                  TokenInfo::Unspecified);
    else
      docWarn("Missing 'cref' attribute from <exception> tag.");
    break;
  }
  case XML_ITEM:
  case XML_LISTHEADER:
    // The parent decides what an item is, a table row or a list item, because the same element
    // serves both kinds of XML list.
    if (insideTable(this))
      retval = RC_TABLEROW;
    else if (insideUL(this) || insideOL(this))
      retval = RC_LISTITEM;
    else
      docWarn("lonely <item> tag found");
    break;
  case XML_RETURNS:
    retval = handleSimpleSection(DocSimpleSect::Return, true);
    g_hasReturnCommand = true;
    break;
  case XML_SEE:
  {
    // The order of the tests sets the precedence: langword wins over everything, and href counts
    // when there is no cref. The failed search for cref leaves it null, which is what the later
    // test for a missing attribute looks at.
    QCString cref, langword, href;
    if (findAttribute(tagHtmlAttribs, "langword", langword) && !langword.isEmpty())
    {
      // a keyword of the language ("null", "true", "static"): shown as code, linked nowhere
      m_children.append(new DocStyleChange(this, nodeDepth(), DocStyleChange::Code, true));
      m_children.append(new DocWord(this, langword));
      m_children.append(new DocStyleChange(this, nodeDepth(), DocStyleChange::Code, false));
    }
    else if (!findAttribute(tagHtmlAttribs, "cref", cref) &&
             findAttribute(tagHtmlAttribs, "href", href))
    {
      if (g_token->emptyTag)
      {
        m_children.append(new DocURL(this, href, false));
      }
      else
      {
        // the element's text links to the address, or the address itself when it has none
        auto *link = new DocHRef(this, HtmlAttribList(), href, g_relPath);
        m_children.append(link);
        // The flag brackets the parsing of the link's text, so that code running meanwhile can
        // tell that it is inside a link.
        g_insideHtmlLink = true;
        // The node is the one used for an HTML link; the argument makes it stop at the end tag of
        // see instead of that of a.
        retval = link->parse(XML_SEE);
        g_insideHtmlLink = false;
        if (link->children().isEmpty()) link->children().append(new DocWord(link, href));
      }
    }
    else if (cref.isNull())
    {
      docWarn("Missing 'cref' attribute from <see> tag.");
    }
    else if (g_token->emptyTag)
    {
      // handleLinkedWord takes the word from the current token, so the converted name is stored
      // there. The copy in target keeps it for the warning, should the token change meanwhile.
      g_token->name = crefToName(cref);
      const QCString target = g_token->name;
      bool inSeeBlock = g_inSeeBlock;
      g_inSeeBlock = true;
      // Remembers where the new nodes will begin. With 3 children before the call, the loop below
      // looks at index 3 and up, so a linked word from earlier text is not mistaken for this
      // reference.
      uint before = m_children.count();
      handleLinkedWord(this, m_children);
      g_inSeeBlock = inSeeBlock;
      // a reference that names nothing is reported as the element with text is
      bool linked = false;
      for (uint i = before; i < m_children.count(); i++)
        if (m_children.at(i)->kind() == Kind_LinkedWord) linked = true;
      // With automatic linking switched off, or inside another link, a plain word is an expected
      // outcome and no warning is given.
      if (!linked && !g_insideHtmlLink && Config_getBool("AUTOLINK_SUPPORT"))
        docWarn("unable to resolve link to `%s' for \\link command", target.data());
    }
    else
    {
      // The element's text follows, so the tokenizer must be back in the paragraph state before
      // the link node reads it.
      doctokenizerYYsetStatePara();
      auto *lnk = new DocLink(this, crefToName(cref));
      m_children.append(lnk);
      // Text that parse() read but did not make part of the link comes back here and is added
      // behind it, so that it is not lost.
      QCString leftOver = lnk->parse(false, true);
      if (!leftOver.isEmpty()) m_children.append(new DocWord(this, leftOver));
    }
    break;
  }
  case XML_SEEALSO:
  {
    QCString cref;
    if (!findAttribute(tagHtmlAttribs, "cref", cref))
    {
      docWarn("Missing 'cref' attribute from <seealso> tag.");
      break;
    }
    DocSimpleSect *see = nullptr;
    // Searches backwards for a "see" section already in this paragraph, so that several seealso
    // elements collect in one section. The unsigned i runs from count down to 1 and is used as i -
    // 1, which keeps it from wrapping below zero.
    for (uint i = m_children.count(); i > 0 && !see; i--)
    {
      DocNode *n = m_children.at(i - 1);
      if (n->kind() == Kind_SimpleSect &&
          static_cast<DocSimpleSect *>(n)->type() == DocSimpleSect::See)
        see = static_cast<DocSimpleSect *>(n);
    }
    if (!see)
    {
      see = new DocSimpleSect(this, DocSimpleSect::See);
      m_children.append(see);
    }
    see->appendLinkWord(crefToName(cref));
    break;
  }
  case XML_LIST:
  {
    QCString type;
    // The return value can be ignored: without the attribute type stays empty and the list becomes
    // an unordered one, as it does for any value other than "table" and "number".
    findAttribute(tagHtmlAttribs, "type", type);
    if (type == "table")
    {
      auto *table = new DocHtmlTable(this, HtmlAttribList());
      m_children.append(table);
      // parseXml() reads the item elements of the documentation where parse() would expect HTML
      // rows. The attributes of the element are not handed on to the node.
      retval = table->parseXml();
    }
    else
    {
      auto *list = new DocHtmlList(
          this, HtmlAttribList(), type == "number" ? DocHtmlList::Ordered : DocHtmlList::Unordered);
      m_children.append(list);
      retval = list->parseXml();
    }
    break;
  }
  case XML_INHERITDOC:
  {
    // The cref is optional here. When it is missing, crefToName returns the empty name as it is
    // and handleInheritDoc gets no target.
    QCString cref;
    findAttribute(tagHtmlAttribs, "cref", cref);
    handleInheritDoc(crefToName(cref));
    break;
  }
  case XML_INCLUDE:
  case XML_PERMISSION:
    break;
  default:
    docWarn("Unsupported xml/html tag <%s> found", tagName.data());
    // An unknown tag is kept as visible text, so a mistyped tag or something like a template
    // argument does not vanish from the output.
    m_children.append(new DocWord(this, "<" + tagName + tagHtmlAttribs.toString() + ">"));
    break;
  }
  return retval;
}

// Counterpart of handleHtmlStartTag with the same kind of return codes. An end code travels up
// through the parse() calls until the container it belongs to takes it, as
// DocHtmlBlockQuote::parse does with RC_ENDBLOCKQUOTE.
int DocPara::handleHtmlEndTag(const QCString &tagName)
{
  int tagId = Mappers::htmlTagMapper->map(tagName);
  if (const StyleTag *st = styleTagOf(tagId))
  {
    handleStyleLeave(this, m_children, st->style, st->name);
    return RC_OK;
  }
  int retval = RC_OK;
  switch (tagId)
  {
  case HTML_UL:
    // The kind of list has to match: an end tag with no such list around it is reported and
    // ignored, and the paragraph goes on.
    if (!insideUL(this))
      docWarn("found </ul> tag without matching <ul>");
    else
      retval = RC_ENDLIST;
    break;
  case HTML_OL:
    if (!insideOL(this))
      docWarn("found </ol> tag without matching <ol>");
    else
      retval = RC_ENDLIST;
    break;
  case HTML_LI:
    // The tag does not end the item. That happens when the next li start tag or the end of the
    // list is met, so text in between still belongs to the item.
    if (!insideLI(this)) docWarn("found </li> tag without matching <li>");
    break;
  case HTML_BLOCKQUOTE:
    retval = RC_ENDBLOCKQUOTE;
    break;
  case HTML_CODE:
    handleStyleLeave(this, m_children, DocStyleChange::Code, "code");
    break;
  case HTML_PRE:
    handleStyleLeave(this, m_children, DocStyleChange::Preformatted, "pre");
    setInsidePreformatted(false);
    doctokenizerYYsetInsidePre(false);
    break;
  case HTML_P:
    // Ends the paragraph just as the start tag does, so an end tag followed by a start tag
    // produces the code twice.
    retval = TK_NEWPARA;
    break;
  case HTML_DL:
    retval = RC_ENDDESC;
    break;
  case HTML_TABLE:
    retval = RC_ENDTABLE;
    break;
  case HTML_CAPTION:
    docWarn("Unexpected tag </caption> found");
    break;
  case HTML_BR:
    docWarn("Illegal </br> tag found\n");
    break;
  case HTML_H1:
  case HTML_H2:
  case HTML_H3:
  case HTML_H4:
  case HTML_H5:
  case HTML_H6:
  case HTML_IMG:
  case HTML_HR:
    docWarn("Unexpected tag </%s> found", tagName.lower().data());
    break;
  case XML_EXAMPLE:
  case XML_EXCEPTION:
  case XML_LIST:
  case XML_PARA:
  case XML_PARAM:
  case XML_REMARKS:
  case XML_RETURNS:
  case XML_SEE:
  case XML_SEEALSO:
  case XML_SUMMARY:
  case XML_TYPEPARAM:
  case XML_VALUE:
  case XML_INHERITDOC:
    // One code serves all of these elements, so it says that an XML element was closed but not
    // which one.
    retval = RC_CLOSEXML;
    break;
  case HTML_TR:
  case HTML_TD:
  case HTML_TH:
  case HTML_THEAD:
  case HTML_TBODY:
  case HTML_TFOOT:
  case HTML_DT:
  case HTML_DD:
  case HTML_A:
  case XML_DESCRIPTION:
  case XML_INCLUDE:
  case XML_ITEM:
  case XML_LISTHEADER:
  case XML_PARAMREF:
  case XML_PERMISSION:
  case XML_TERM:
  case XML_TYPEPARAMREF:
    break; // consumed by their containers
  default:
    docWarn("Unsupported xml/html tag </%s> found", tagName.data());
    m_children.append(new DocWord(this, "</" + tagName + ">"));
    break;
  }
  return retval;
}

// The header's RC_OK is turned into TK_NEWPARA, so the text behind a heading begins a paragraph of
// its own and the heading is the last child of this one.
int DocPara::handleHtmlHeader(const HtmlAttribList &tagHtmlAttribs, int level)
{
  auto *header = new DocHtmlHeader(this, tagHtmlAttribs, level);
  m_children.append(header);
  int retval = header->parse();
  return retval == RC_OK ? (int)TK_NEWPARA : retval;
}

int DocHtmlHeader::parse()
{
  // The push has to be matched by the pop at the end, which is why the callbacks below report
  // problems and go on instead of leaving the function.
  pushNode(this);
  bool ended = readInlineUntil(
      this, m_children,
      [&] { docWarn("Illegal command %s as part of a <h%d> tag", g_token->name.data(), m_level); },
      [&]
      {
        int tagId = Mappers::htmlTagMapper->map(g_token->name);
        // A heading end tag of any level closes the heading. Were a level 3 end tag ignored inside
        // a level 2 heading, the rest of the comment would be read as heading text.
        if (g_token->endTag && tagId >= HTML_H1 && tagId <= HTML_H6)
        {
          int level = tagId - HTML_H1 + 1;
          if (level != m_level) docWarn("<h%d> ended with </h%d>", m_level, level);
          return true;
        }
        if (tagId == HTML_A)
        {
          if (!g_token->endTag)
          {
            // The attributes are copied because handling the link may read further tokens, and
            // each one overwrites g_token.
            HtmlAttribList attribs = g_token->attribs;
            handleAHref(this, m_children, attribs);
          }
        }
        else if (tagId == HTML_BR)
        {
          appendIdAnchor(this, m_children, g_token->attribs);
          m_children.append(new DocLineBreak(this));
        }
        else
        {
          docWarn("Unexpected html tag <%s%s> found within <h%d> context", endSlash(),
                  g_token->name.data(), m_level);
        }
        return false;
      });
  if (!ended) docWarn("Unexpected end of comment while inside <h%d> tag\n", m_level);
  // Styles still open in the heading are closed while its node is on the stack, so that they do
  // not run on into the text that follows.
  handlePendingStyleCommands(this, m_children);
  popNode(this);
  return RC_OK;
}

int DocHRef::parse()
{
  return parse(HTML_A);
}

// Reads the link's text up to the end tag given. Any other tag that defaultHandleToken leaves is
// reported and skipped, including the a end tag when the link was opened by a see element.
int DocHRef::parse(int closingTag)
{
  pushNode(this);
  bool ended = readInlineUntil(
      this, m_children,
      [] { docWarn("Illegal command %s as part of a <a>..</a> block", g_token->name.data()); },
      [closingTag]
      {
        if (g_token->endTag && Mappers::htmlTagMapper->map(g_token->name) == closingTag)
          return true;
        docWarn("Unexpected html tag <%s%s> found within <a href=...> context", endSlash(),
                g_token->name.data());
        return false;
      });
  if (!ended) docWarn("Unexpected end of comment while inside <a href=...> tag");
  handlePendingStyleCommands(this, m_children);
  popNode(this);
  return RC_OK;
}

// The quote takes its own end code and reports RC_OK, so the surrounding paragraph carries on. Any
// other code, such as one for a list item or the end of the text, is passed up unchanged.
int DocHtmlBlockQuote::parse()
{
  pushNode(this);
  int retval = parseParagraphs(this, m_children, isNewPara);
  popNode(this);
  return retval == RC_ENDBLOCKQUOTE ? (int)RC_OK : retval;
}

// Reads a title into children, followed by optional width and height values. Images and the dot
// and msc file commands share it. The sizes are assigned when the option is present and otherwise
// keep what the caller had in them; of a repeated option the last one counts.
void parseTitleAndSize(DocNode *node, DocNodeList &children, QCString &width, QCString &height,
                       const char *command)
{
  doctokenizerYYsetStateTitle();
  int tok;
  while ((tok = doctokenizerYYlex()))
  {
    // Tested ahead of defaultHandleToken, which would otherwise add the option's name to the title
    // as an ordinary word.
    if (tok == TK_WORD && (g_token->name == "width=" || g_token->name == "height="))
    {
      // the options follow the title: read their values as such
      doctokenizerYYsetStateTitleAttrValue();
      // Cuts the equals sign, so that "width=" becomes the "width" which the option loop compares
      // with.
      g_token->name = g_token->name.left(g_token->name.length() - 1);
      break;
    }
    if (defaultHandleToken(node, tok, children)) continue;
    switch (tok)
    {
    case TK_COMMAND:
      docWarn("Illegal command %s as part of a \\%s", g_token->name.data(), command);
      break;
    case TK_SYMBOL:
      docWarn("Unsupported symbol %s found", g_token->name.data());
      break;
    default:
      docWarn("Unexpected token %s", tokToString(tok));
      break;
    }
  }
  // the first option may already be in the token; the others follow the title's end
  tok = doctokenizerYYlex();
  while (tok == TK_WORD)
  {
    if (g_token->name == "width")
      width = g_token->chars;
    else if (g_token->name == "height")
      height = g_token->chars;
    else
      docWarn("Unknown option %s after image title", g_token->name.data());
    tok = doctokenizerYYlex();
  }
  // The title and value states must not outlive this function, or the text behind the command
  // would be read by their rules.
  doctokenizerYYsetStatePara();
  handlePendingStyleCommands(node, children);
}

void DocImage::parse()
{
  pushNode(this);
  parseTitleAndSize(this, m_children, m_width, m_height, "image");
  popNode(this);
}

// Collects the entry as one plain string instead of child nodes, so symbols and escaped characters
// have to be turned into text here.
int DocIndexEntry::parse()
{
  pushNode(this);
  if (doctokenizerYYlex() != TK_WHITESPACE)
  {
    docWarn("expected whitespace after \\addindex command");
    // The early return also takes the node off the stack to keep push and pop balanced.
    popNode(this);
    return RC_OK;
  }
  doctokenizerYYsetStateTitle();
  m_entry = "";
  int tok;
  while ((tok = doctokenizerYYlex()))
  {
    switch (tok)
    {
    case TK_WHITESPACE:
      // A whole run of white space arrives as one token and becomes one space.
      m_entry += " ";
      break;
    case TK_WORD:
    case TK_LNKWORD:
      m_entry += g_token->name;
      break;
    case TK_SYMBOL:
    {
      char letter = '\0';
      // Typographic quotes and dashes are spelled with ASCII characters, since the entry is plain
      // text: an en dash becomes "--" and a left double quote two backquotes. A symbol without a
      // case is reported and left out of the entry.
      switch (DocSymbol::decodeSymbol(g_token->name, &letter))
      {
      case DocSymbol::BSlash:
        m_entry += '\\';
        break;
      case DocSymbol::At:
        m_entry += '@';
        break;
      case DocSymbol::Less:
        m_entry += '<';
        break;
      case DocSymbol::Greater:
        m_entry += '>';
        break;
      case DocSymbol::Amp:
        m_entry += '&';
        break;
      case DocSymbol::Dollar:
        m_entry += '$';
        break;
      case DocSymbol::Hash:
        m_entry += '#';
        break;
      case DocSymbol::Percent:
        m_entry += '%';
        break;
      case DocSymbol::Apos:
        m_entry += '\'';
        break;
      case DocSymbol::Quot:
        m_entry += '"';
        break;
      case DocSymbol::Lsquo:
        m_entry += '`';
        break;
      case DocSymbol::Rsquo:
        m_entry += '\'';
        break;
      case DocSymbol::Ldquo:
        m_entry += "``";
        break;
      case DocSymbol::Rdquo:
        m_entry += "''";
        break;
      case DocSymbol::Ndash:
        m_entry += "--";
        break;
      case DocSymbol::Mdash:
        m_entry += "---";
        break;
      default:
        docWarn("Unexpected symbol found as argument of \\addindex");
        break;
      }
      break;
    }
    case TK_COMMAND:
      // Escaped characters reach this point as commands, so a backslash followed by "#" adds a
      // plain "#". A real command has no place in an entry and is dropped with a warning.
      switch (Mappers::cmdMapper->map(g_token->name))
      {
      case CMD_BSLASH:
        m_entry += '\\';
        break;
      case CMD_AT:
        m_entry += '@';
        break;
      case CMD_LESS:
        m_entry += '<';
        break;
      case CMD_GREATER:
        m_entry += '>';
        break;
      case CMD_AMP:
        m_entry += '&';
        break;
      case CMD_DOLLAR:
        m_entry += '$';
        break;
      case CMD_HASH:
        m_entry += '#';
        break;
      case CMD_PERCENT:
        m_entry += '%';
        break;
      case CMD_DCOLON:
        m_entry += "::";
        break;
      case CMD_QUOTE:
        m_entry += '"';
        break;
      default:
        docWarn("Unexpected command %s found as argument of \\addindex", g_token->name.data());
        break;
      }
      break;
    default:
      docWarn("Unexpected token %s", tokToString(tok));
      break;
    }
  }
  doctokenizerYYsetStatePara();
  // Spaces from the two ends of the line are removed; those between words stay part of the entry.
  m_entry = m_entry.stripWhiteSpace();
  popNode(this);
  return RC_OK;
}
