// Inline tokens shared by every composite parser: words, linked words, white space, URLs,
// symbols, style commands and tags, raw output blocks, formulas, anchors and internal
// references; and the bookkeeping that keeps styles balanced across paragraphs.

#include <string>

#include "classdef.h"
#include "classresolve.h"
#include "cmdmapper.h"
#include "config.h"
#include "docparser_p.h"
#include "filedef.h"
#include "groupdef.h"
#include "memberdef.h"
#include "namehelpers.h"
#include "namespacedef.h"
#include "pagedef.h"
#include "quorvex.h"
#include "refresolve.h"
#include "textescape.h"
#include "util.h"

using namespace docparser;

bool appendEscapeSymbol(DocNode *parent, DocNodeList &children, int cmdId)
{
  DocSymbol::SymType s = DocSymbol::Unknown;
  switch (cmdId)
  {
  case CMD_BSLASH:
    s = DocSymbol::BSlash;
    break;
  case CMD_AT:
    s = DocSymbol::At;
    break;
  case CMD_LESS:
    s = DocSymbol::Less;
    break;
  case CMD_GREATER:
    s = DocSymbol::Greater;
    break;
  case CMD_AMP:
    s = DocSymbol::Amp;
    break;
  case CMD_DOLLAR:
    s = DocSymbol::Dollar;
    break;
  case CMD_HASH:
    s = DocSymbol::Hash;
    break;
  case CMD_DCOLON:
    s = DocSymbol::DoubleColon;
    break;
  case CMD_PERCENT:
    s = DocSymbol::Percent;
    break;
  case CMD_QUOTE:
    s = DocSymbol::Quot;
    break;
  default:
    return false;
  }
  children.append(new DocSymbol(parent, s));
  return true;
}

const RawBlock *rawBlockOf(int cmdId)
{
  static const RawBlock htmlOnly = {doctokenizerYYsetStateHtmlOnly, DocVerbatim::HtmlOnly,
                                    "htmlonly section ended without end marker"};
  static const RawBlock manOnly = {doctokenizerYYsetStateManOnly, DocVerbatim::ManOnly,
                                   "manonly section ended without end marker"};
  static const RawBlock rtfOnly = {doctokenizerYYsetStateRtfOnly, DocVerbatim::RtfOnly,
                                   "rtfonly section ended without end marker"};
  static const RawBlock latexOnly = {doctokenizerYYsetStateLatexOnly, DocVerbatim::LatexOnly,
                                     "latexonly section ended without end marker"};
  static const RawBlock xmlOnly = {doctokenizerYYsetStateXmlOnly, DocVerbatim::XmlOnly,
                                   "xmlonly section ended without end marker"};
  static const RawBlock dbOnly = {doctokenizerYYsetStateDbOnly, DocVerbatim::DocbookOnly,
                                  "docbookonly section ended without end marker"};
  static const RawBlock verbatim = {doctokenizerYYsetStateVerbatim, DocVerbatim::Verbatim,
                                    "verbatim section ended without end marker"};
  static const RawBlock dot = {doctokenizerYYsetStateDot, DocVerbatim::Dot,
                               "dot section ended without end marker"};
  static const RawBlock msc = {doctokenizerYYsetStateMsc, DocVerbatim::Msc,
                               "msc section ended without end marker"};
  switch (cmdId)
  {
  case CMD_HTMLONLY:
    return &htmlOnly;
  case CMD_MANONLY:
    return &manOnly;
  case CMD_RTFONLY:
    return &rtfOnly;
  case CMD_LATEXONLY:
    return &latexOnly;
  case CMD_XMLONLY:
    return &xmlOnly;
  case CMD_DOCBOOKONLY:
    return &dbOnly;
  case CMD_VERBATIM:
    return &verbatim;
  case CMD_DOT:
    return &dot;
  case CMD_MSC:
    return &msc;
  }
  return nullptr;
}

bool appendSymbol(DocNode *parent, DocNodeList &children)
{
  char letter = '\0';
  DocSymbol::SymType s = DocSymbol::decodeSymbol(g_token->name, &letter);
  if (s != DocSymbol::Unknown)
  {
    children.append(new DocSymbol(parent, s, letter));
    return true;
  }
  // the other entities of HTML have no symbol of their own: their character is text, which
  // every output writes
  const char *text = namedEntityUtf8(g_token->name);
  if (!text) return false;
  children.append(new DocWord(parent, text));
  return true;
}

void warnUnknownCommand(const QCString &cmdName)
{
  docWarn("Found unknown command `\\%s'", cmdName.data());
}

bool styleOfCommand(int cmdId, DocStyleChange::Style &s)
{
  switch (cmdId)
  {
  case CMD_BOLD:
    s = DocStyleChange::Bold;
    return true;
  case CMD_CODE:
    s = DocStyleChange::Code;
    return true;
  case CMD_EMPHASIS:
    s = DocStyleChange::Italic;
    return true;
  }
  return false;
}

bool styleOfTag(int tagId, DocStyleChange::Style &s)
{
  switch (tagId)
  {
  case HTML_BOLD:
    s = DocStyleChange::Bold;
    return true;
  case HTML_CODE:
  case XML_C:
    s = DocStyleChange::Code;
    return true;
  case HTML_EMPHASIS:
    s = DocStyleChange::Italic;
    return true;
  case HTML_SUB:
    s = DocStyleChange::Subscript;
    return true;
  case HTML_SUP:
    s = DocStyleChange::Superscript;
    return true;
  case HTML_CENTER:
    s = DocStyleChange::Center;
    return true;
  case HTML_SMALL:
    s = DocStyleChange::Small;
    return true;
  }
  return false;
}

namespace
{
bool isArgumentPunctuation(const QCString &w)
{
  return w.length() == 1 && QCString(".,|()[]:;?").contains(w.at(0)) > 0;
}

/** The name under which an Objective-C protocol \a name is kept; valid until the next call. */
const char *protocolName(const QCString &name)
{
  static std::string key;
  key.assign(name.data() ? name.data() : "");
  key += "-p";
  return key.c_str();
}

bool autolinkSupport()
{
  static bool autolink = Config_getBool("AUTOLINK_SUPPORT");
  return autolink;
}
} // namespace

namespace
{
/** The member whose documentation is being parsed or, for inherited text, the member that
 *  wrote it (over any number of levels). */
MemberDef *memberThatWroteText()
{
  MemberDef *from = g_memberDef;
  for (int depth = 0; depth < 64 && from && from->inheritsDocsFrom(); depth++)
    from = from->inheritsDocsFrom();
  return from;
}

/** The text of "{@value ref}": the value a constant is initialised with, that of the member
 *  documented when \a ref is empty; the reference itself, with a warning, when it names no
 *  constant with a value. */
/** The variable \a ref ("#NAME", "Class#NAME" or "Class.NAME") names in a class, whatever its
 *  protection: its value is shown where the constant itself has no documentation to link to.
 *  Without a class the text's own class and those around it are searched. */
MemberDef *classConstant(const QCString &ref)
{
  int sep = ref.findRev('#');
  if (sep == -1) sep = ref.findRev('.');
  QCString scope = sep == -1 ? QCString() : ref.left((uint)sep);
  QCString name = sep == -1 ? ref : ref.mid((uint)sep + 1);
  if (name.isEmpty()) return nullptr;
  // inherited text names the constants of the class that wrote it, private ones included
  MemberDef *writer = memberThatWroteText();
  Definition *d = writer ? writer->getOuterScope() : g_scope;
  ClassDef *cd = nullptr;
  if (!scope.isEmpty())
    cd = getResolvedClass(d, currentFileDef(), substitute(scope, ".", "::").data());
  else if (d && d->definitionType() == Definition::TypeClass)
    cd = static_cast<ClassDef *>(d);
  while (cd)
  {
    MemberDef *md = cd->getMemberByName(name);
    if (md && md->isVariable()) return md;
    Definition *outer = scope.isEmpty() ? cd->getOuterScope() : nullptr;
    cd = outer && outer->definitionType() == Definition::TypeClass ? static_cast<ClassDef *>(outer)
                                                                   : nullptr;
  }
  return nullptr;
}

QCString constantValue(const QCString &ref)
{
  MemberDef *md = nullptr;
  if (ref.isEmpty())
  {
    md = g_memberDef;
  }
  else
  {
    Definition *target = nullptr;
    QCString anchor;
    if (resolveLink(g_context, ref, true, &target, anchor, currentFileDef()) && target &&
        target->definitionType() == Definition::TypeMember)
      md = static_cast<MemberDef *>(target);
    if (md == nullptr || !md->isVariable()) md = classConstant(ref);
  }
  QCString value = md && md->isVariable() ? md->initializer().stripWhiteSpace() : QCString();
  if (!value.isEmpty() && value.at(0) == '=') value = value.mid(1).stripWhiteSpace();
  if (value.isEmpty())
  {
    QCString what = ref.isEmpty() ? QCString("{@value}") : "{@value " + ref + "}";
    docWarn("%s names no constant with a value", what.data());
    return ref;
  }
  return value;
}
} // namespace

bool defaultHandleToken(DocNode *parent, int tok, DocNodeList &children, bool handleWord)
{
reparsetoken:
  QCString tokenName = g_token->name;
  switch (tok)
  {
  case TK_COMMAND:
  {
    int cmdId = Mappers::cmdMapper->map(tokenName);
    if (appendEscapeSymbol(parent, children, cmdId)) break;
    DocStyleChange::Style style;
    if (styleOfCommand(cmdId, style))
    {
      tok = handleStyleCommand(parent, children, style, tokenName);
      if (tok == TK_NEWPARA) goto handlepara;
      if (tok == TK_HTMLTAG && g_token->endTag)
      {
        // the end tag that ended the argument closes what the caller reads: it reads it next
        doctokenizerYYpushBackHtmlTag(("/" + g_token->name).data());
        break;
      }
      if (tok == TK_WORD || tok == TK_HTMLTAG) goto reparsetoken;
      break;
    }
    const RawBlock *raw = rawBlockOf(cmdId);
    // verbatim, dot and msc blocks are paragraph-level only
    if (raw && raw->type != DocVerbatim::Verbatim && raw->type != DocVerbatim::Dot &&
        raw->type != DocVerbatim::Msc)
    {
      raw->setState();
      int retval = doctokenizerYYlex();
      children.append(
          new DocVerbatim(parent, g_context, g_token->verb, raw->type, g_isExample, g_exampleName));
      if (retval == 0) docWarn("%s", raw->warning);
      doctokenizerYYsetStatePara();
      break;
    }
    switch (cmdId)
    {
    case CMD_FORMULA:
      children.append(new DocFormula(parent, g_token->id));
      break;
    case CMD_ANCHOR:
      if (DocAnchor *anchor = handleAnchor(parent)) children.append(anchor);
      break;
    case CMD_FILELINE:
      // text copied from elsewhere: its warnings name the place it was written
      setCurrentFileName(g_token->text);
      doctokenizerYYlineno = g_token->id;
      break;
    case CMD_JAVAVALUE:
    {
      QCString value = constantValue(g_token->text);
      if (!value.isEmpty()) children.append(new DocWord(parent, value));
      break;
    }
    case CMD_LINKSCOPE:
      // ... and its links resolve in the scope it was written in, on whose page its anchors are
      g_context = g_token->text;
      g_linkScope = getClassOrNamespace(g_context);
      break;
    case CMD_INTERNALREF:
      if (DocInternalRef *ref = handleInternalRef(parent))
      {
        children.append(ref);
        ref->parse();
      }
      doctokenizerYYsetStatePara();
      break;
    default:
      return false;
    }
  }
  break;
  case TK_HTMLTAG:
  {
    int tagId = Mappers::htmlTagMapper->map(tokenName);
    DocStyleChange::Style style;
    if (tagId == HTML_DIV)
      docWarn("found <div> tag in heading\n");
    else if (tagId == HTML_PRE)
      docWarn("found <pre> tag in heading\n");
    else if (styleOfTag(tagId, style))
    {
      if (!g_token->endTag)
        handleStyleEnter(parent, children, style, &g_token->attribs);
      else
        handleStyleLeave(parent, children, style, tokenName);
    }
    else
      return false;
  }
  break;
  case TK_SYMBOL:
    if (!appendSymbol(parent, children)) return false;
    break;
  case TK_WHITESPACE:
  case TK_NEWPARA:
  handlepara:
    if (!children.isEmpty() || insidePRE(parent))
      children.append(new DocWhiteSpace(parent, g_token->chars));
    break;
  case TK_LNKWORD:
    if (!handleWord) return false;
    handleLinkedWord(parent, children);
    break;
  case TK_WORD:
    if (!handleWord) return false;
    children.append(new DocWord(parent, g_token->name));
    break;
  case TK_URL:
    if (g_insideHtmlLink)
      children.append(new DocWord(parent, g_token->name));
    else
      children.append(new DocURL(parent, g_token->name, g_token->isEMailAddr));
    break;
  default:
    return false;
  }
  return true;
}

int handleStyleCommand(DocNode *parent, DocNodeList &children, DocStyleChange::Style s,
                       const QCString &cmdName)
{
  // the style commands close their own style: it never goes on the style stack
  children.append(new DocStyleChange(parent, nodeDepth(), s, true));
  size_t outer = g_styleStack.size();
  int retval = handleStyleArgument(parent, children, cmdName);
  // An HTML style opened in the argument and still open goes on after it: it ends before
  // the command's own style and starts again after it, so that every output nests.
  std::vector<DocStyleChange *> carried;
  while (g_styleStack.size() > outer)
  {
    DocStyleChange *sc = g_styleStack.back();
    g_styleStack.pop_back();
    children.append(new DocStyleChange(parent, nodeDepth(), sc->style(), false));
    carried.push_back(sc);
  }
  children.append(new DocStyleChange(parent, nodeDepth(), s, false));
  for (auto it = carried.rbegin(); it != carried.rend(); ++it)
  {
    HtmlAttribList kept; // the style started again must not repeat its id
    for (const HtmlAttrib &a : (*it)->attribs())
      if (a.name.lower() != "id") kept.append(a);
    handleStyleEnter(parent, children, (*it)->style(), &kept);
  }
  if (retval != TK_WORD) children.append(new DocWhiteSpace(parent, " "));
  return retval;
}

int handleStyleArgument(DocNode *parent, DocNodeList &children, const QCString &cmdName)
{
  int tok = doctokenizerYYlex();
  if (tok != TK_WHITESPACE)
  {
    docWarn("expected whitespace after %s command", cmdName.data());
    return tok;
  }
  while ((tok = doctokenizerYYlex()) && tok != TK_WHITESPACE && tok != TK_NEWPARA &&
         tok != TK_LISTITEM && tok != TK_ENDLIST)
  {
    // a single punctuation mark ends the argument and is read again as text
    if (tok == TK_WORD && isArgumentPunctuation(g_token->name)) return TK_WORD;
    // an end tag closes what encloses the command ("</pre>" after "a\b\c" at a line end):
    // never its argument
    if (tok == TK_HTMLTAG && g_token->endTag &&
        !(insideLI(parent) && Mappers::htmlTagMapper->map(g_token->name)))
      return tok;
    if (defaultHandleToken(parent, tok, children)) continue;
    if (tok == TK_COMMAND)
    {
      docWarn("Illegal command \\%s as the argument of a \\%s command", g_token->name.data(),
              cmdName.data());
      break;
    }
    if (tok == TK_SYMBOL)
    {
      docWarn("Unsupported symbol %s found while handling command %s", g_token->name.data(),
              cmdName.data());
      break;
    }
    if (tok == TK_HTMLTAG)
    {
      if (insideLI(parent) && Mappers::htmlTagMapper->map(g_token->name) && g_token->endTag)
        continue; // the end of a list item closes the style argument silently
      return tok;
    }
    docWarn("Unexpected token %s while handling command %s", tokToString(tok), cmdName.data());
    break;
  }
  return (tok == TK_NEWPARA || tok == TK_LISTITEM || tok == TK_ENDLIST) ? tok : (int)RC_OK;
}

void handleStyleEnter(DocNode *parent, DocNodeList &children, DocStyleChange::Style s,
                      const HtmlAttribList *attribs)
{
  auto *sc = new DocStyleChange(parent, nodeDepth(), s, true, attribs);
  children.append(sc);
  g_styleStack.push_back(sc);
}

void handleStyleLeave(DocNode *parent, DocNodeList &children, DocStyleChange::Style s,
                      const char *tagName)
{
  if (g_styleStack.empty())
  {
    docWarn("found </%s> tag without matching <%s>", tagName, tagName);
  }
  else if (g_styleStack.back()->style() != s)
  {
    docWarn("found </%s> tag while expecting </%s>", tagName, g_styleStack.back()->styleString());
  }
  else if (g_styleStack.back()->position() != nodeDepth())
  {
    docWarn("found </%s> at different nesting level (%d) than expected (%d)", tagName,
            (int)nodeDepth(), (int)g_styleStack.back()->position());
  }
  else
  {
    children.append(new DocStyleChange(parent, nodeDepth(), s, false));
    g_styleStack.pop_back();
  }
}

void handlePendingStyleCommands(DocNode *parent, DocNodeList &children)
{
  while (!g_styleStack.empty() && g_styleStack.back()->position() >= nodeDepth())
  {
    DocStyleChange *sc = g_styleStack.back();
    children.append(new DocStyleChange(parent, nodeDepth(), sc->style(), false));
    g_initialStyleStack.push_back(sc);
    g_styleStack.pop_back();
  }
}

void handleInitialStyleCommands(DocPara *parent, DocNodeList &children)
{
  while (!g_initialStyleStack.empty())
  {
    DocStyleChange *sc = g_initialStyleStack.back();
    g_initialStyleStack.pop_back();
    handleStyleEnter(parent, children, sc->style(), &sc->attribs());
  }
}

void handleUnclosedStyleCommands()
{
  for (DocStyleChange *sc : g_initialStyleStack)
    docWarn("end of comment block while expecting command </%s>", sc->styleString());
  g_initialStyleStack.clear();
}

QCString docparser::pageOfCurrentText()
{
  Definition *d = g_scope;
  if (g_memberDef) d = g_memberDef;
  if (g_linkScope) d = g_linkScope;
  while (d && d != (Definition *)Quorvex::globalScope && !d->isLinkable())
    d = d->getOuterScope();
  if (d == nullptr || d == (Definition *)Quorvex::globalScope) return QCString();
  if (d->definitionType() == Definition::TypePage)
    if (GroupDef *gd = static_cast<PageDef *>(d)->getGroupDef()) return gd->getOutputFileBase();
  return d->getOutputFileBase();
}

namespace
{
/** The page the text being parsed was written for: a member's inherited documentation keeps
 *  its in-page links ("#formatting") to the page of the member that wrote it. */
QCString pageOfTextOrigin()
{
  // a text inherited over several levels comes from the first that wrote it
  MemberDef *from = memberThatWroteText();
  if (from == g_memberDef || g_linkScope) return pageOfCurrentText();
  return from->isLinkable() ? from->getOutputFileBase() : pageOfCurrentText();
}

/** The class member that an in-page link "#name" or "#name(types)" names as Java pages do,
 *  where every member is a target of its own name, seen from the text's scope; or null. */
MemberDef *memberOfInPageLink(const QCString &target)
{
  int paren = target.find('(');
  QCString name = paren == -1 ? target : target.left((uint)paren);
  if (name.isEmpty() || g_context.isEmpty()) return nullptr;
  for (uint i = 0; i < name.length(); i++)
    if (!isIdChar(name.at(i))) return nullptr;
  MemberDef *md = nullptr;
  ClassDef *cd = nullptr;
  FileDef *fd = nullptr;
  NamespaceDef *nd = nullptr;
  GroupDef *gd = nullptr;
  QCString args = paren == -1 ? QCString() : target.mid((uint)paren);
  if (!getDefs(g_context, name, args.isEmpty() ? nullptr : args.data(), md, cd, fd, nd, gd))
    return nullptr;
  return md && cd && md->isLinkableInProject() ? md : nullptr;
}
} // namespace

int handleAHref(DocNode *parent, DocNodeList &children, const HtmlAttribList &tagHtmlAttribs)
{
  // HTML 5 names a target by its id: without an href such an <a> is an anchor as with name
  bool hasHref = false;
  for (const HtmlAttrib &opt : tagHtmlAttribs)
    if (opt.name == "href") hasHref = true;
  uint index = 0;
  for (const HtmlAttrib &opt : tagHtmlAttribs)
  {
    if (opt.name == "name" || (opt.name == "id" && !hasHref))
    {
      if (!opt.value.isEmpty())
      {
        children.append(new DocAnchor(parent, opt.value, true));
        break;
      }
      docWarn("found <a> tag with %s option but without value!", opt.name.data());
    }
    else if (opt.name == "href")
    {
      HtmlAttribList attrList;
      uint i = 0;
      for (const HtmlAttrib &a : tagHtmlAttribs)
        if (i++ != index) attrList.append(a);
      QCString url = opt.value;
      QCString file;
      if (url.length() > 1 && url.at(0) == '#')
      {
        if (MemberDef *md = memberOfInPageLink(url.mid(1)))
        {
          url = "#" + md->anchor();
          file = md->getOutputFileBase();
        }
        else
        {
          file = pageOfTextOrigin();
        }
      }
      auto *href = new DocHRef(parent, attrList, url, g_relPath, file);
      children.append(href);
      g_insideHtmlLink = true;
      int retval = href->parse();
      g_insideHtmlLink = false;
      return retval;
    }
    index++;
  }
  return RC_OK;
}

void handleImg(DocNode *parent, DocNodeList &children, const HtmlAttribList &tagHtmlAttribs)
{
  bool found = false;
  uint index = 0;
  for (const HtmlAttrib &opt : tagHtmlAttribs)
  {
    if (opt.name == "src" && !opt.value.isEmpty())
    {
      HtmlAttribList attrList;
      uint i = 0;
      for (const HtmlAttrib &a : tagHtmlAttribs)
        if (i++ != index) attrList.append(a);
      children.append(new DocImage(parent, attrList, opt.value, DocImage::Html, opt.value));
      found = true;
    }
    index++;
  }
  if (!found) docWarn("IMG tag does not have a SRC attribute!\n");
}

DocAnchor *handleAnchor(DocNode *parent)
{
  int tok = doctokenizerYYlex();
  if (tok != TK_WHITESPACE)
  {
    docWarn("expected whitespace after %s command", g_token->name.data());
    return nullptr;
  }
  doctokenizerYYsetStateAnchor();
  tok = doctokenizerYYlex();
  // every path goes back to running text, so a bad argument does not swallow the rest
  doctokenizerYYsetStatePara();
  if (tok == 0)
  {
    docWarn("unexpected end of comment block while parsing the argument of command %s",
            g_token->name.data());
    return nullptr;
  }
  if (tok != TK_WORD && tok != TK_LNKWORD)
  {
    docWarn("unexpected token %s as the argument of %s", tokToString(tok), g_token->name.data());
    return nullptr;
  }
  return new DocAnchor(parent, g_token->name, false);
}

DocInternalRef *handleInternalRef(DocNode *parent)
{
  int tok = doctokenizerYYlex();
  QCString tokenName = g_token->name;
  if (tok != TK_WHITESPACE)
  {
    docWarn("expected whitespace after %s command", tokenName.data());
    return nullptr;
  }
  doctokenizerYYsetStateInternalRef();
  tok = doctokenizerYYlex();
  if (tok != TK_WORD && tok != TK_LNKWORD)
  {
    docWarn("unexpected token %s as the argument of %s", tokToString(tok), tokenName.data());
    return nullptr;
  }
  return new DocInternalRef(parent, g_token->name);
}

void DocInternalRef::parse()
{
  pushNode(this);
  parseInlineText(this, m_children, "a \\ref", true);
  handlePendingStyleCommands(this, m_children);
  popNode(this);
}

// --- linked words ----------------------------------------------------------------------------

namespace
{
/** \a text as a word linked to \a target's page, or as plain text without a target. */
DocNode *wordLinkedTo(DocNode *parent, const QCString &text, const Definition *target)
{
  if (target == nullptr) return new DocWord(parent, text);
  return new DocLinkedWord(parent, text, target->getReference(), target->getOutputFileBase(),
                           target->anchor(), target->briefDescriptionAsTooltip());
}

/** The Objective-C protocol named \a name where its page is written: a protocol that is only
 *  named in a base list, as a framework's are, is no link target. */
ClassDef *linkableProtocol(const QCString &name)
{
  if (g_insideHtmlLink || !runHasProtocols()) return nullptr;
  ClassDef *cd = getClass(protocolName(name));
  return cd && cd->isLinkable() ? cd : nullptr;
}
} // namespace

void handleLinkedWord(DocNode *parent, DocNodeList &children)
{
  const QCString &tokenName = g_token->name;
  if (!autolinkSupport())
  {
    children.append(new DocWord(parent, linkToText(SrcLangExt_Unknown, tokenName, true)));
    return;
  }

  // A PHP name qualified from the global namespace ("\\A\\B") is looked up from there and
  // shown as written, linked or not.
  if (tokenName.length() > 1 && tokenName.at(0) == '\\')
  {
    QCString lookup = substitute(tokenName.mid(1), "\\", "::");
    Definition *compound = nullptr;
    MemberDef *member = nullptr;
    Definition *target = nullptr;
    if (!g_insideHtmlLink &&
        resolveAutolink(QCString(), lookup, g_inSeeBlock, currentFileDef(), &compound, &member))
      target = member && member->isLinkable()       ? static_cast<Definition *>(member)
               : compound && compound->isLinkable() ? compound
                                                    : nullptr;
    children.append(wordLinkedTo(parent, tokenName, target));
    return;
  }

  // Every word of running text comes here. Outside see-also blocks a lower-case word is no
  // reference and is its own link text: only an Objective-C protocol can still take it.
  if (!g_inSeeBlock && !tokenName.isEmpty() && isLowerCase(tokenName))
  {
    children.append(wordLinkedTo(parent, tokenName, linkableProtocol(tokenName)));
    return;
  }

  FileDef *fd = currentFileDef();
  // "p.Q#run" reads with the separator of the language it names, or else of the file it is
  // written in, where that separator is a dot
  auto textFor = [&](const Definition *named)
  {
    SrcLangExt lang = named ? named->getLanguage() : fd ? fd->getLanguage() : SrcLangExt_Unknown;
    bool dotted = getLanguageSpecificSeparator(lang, true) == ".";
    return linkToText(dotted ? lang : SrcLangExt_Unknown, tokenName, true);
  };
  Definition *compound = nullptr;
  MemberDef *member = nullptr;
  if (!g_insideHtmlLink &&
      resolveAutolink(g_context, tokenName, g_inSeeBlock, fd, &compound, &member))
  {
    QCString name = textFor(member ? static_cast<const Definition *>(member) : compound);
    if (member && member->isLinkable())
    {
      if (member->isObjCMethod())
      {
        name = member->objCMethodName(isLocalObjCLink(member), g_inSeeBlock);
      }
      children.append(wordLinkedTo(parent, name, member));
    }
    else if (compound && compound->isLinkable())
    {
      if (compound->definitionType() == Definition::TypeFile)
        name = tokenName;
      else if (compound->definitionType() == Definition::TypeGroup)
        name = static_cast<GroupDef *>(compound)->groupTitle();
      children.append(wordLinkedTo(parent, name, compound));
    }
    else if (compound && compound->definitionType() == Definition::TypeFile &&
             static_cast<FileDef *>(compound)->generateSourceFile())
    {
      children.append(new DocLinkedWord(parent, tokenName, compound->getReference(),
                                        compound->getSourceFileBase(), QCString(),
                                        compound->briefDescriptionAsTooltip()));
    }
    else
    {
      children.append(new DocWord(parent, std::move(name)));
    }
    return;
  }

  QCString name = textFor(nullptr);
  uint len = tokenName.length();
  ClassDef *cd = nullptr;
  if (!g_insideHtmlLink && len > 1 && tokenName.at(len - 1) == ':')
  {
    // "Foo:" at the end of a sentence: link "Foo" and keep the colon as text
    g_token->name.truncate(len - 1);
    handleLinkedWord(parent, children);
    children.append(new DocWord(parent, ":"));
  }
  else if ((cd = linkableProtocol(tokenName)))
  {
    children.append(wordLinkedTo(parent, name, cd));
  }
  else
  {
    if (len > 0 && (tokenName.at(0) == '#' || (tokenName.at(0) == ':' && tokenName.at(1) == ':')))
    {
      docWarn("explicit link request to '%s' could not be resolved", name.data());
      children.append(new DocWord(parent, tokenName));
    }
    else
    {
      children.append(new DocWord(parent, std::move(name)));
    }
  }
}

void handleParameterType(DocNode *parent, DocNodeList &children, const QCString &paramTypes)
{
  QCString name = g_token->name;
  // the alternatives of a union type; a "|" inside "<...>", "(...)" or "{...}" ("array<int, A|B>",
  // "callable(A|B): C", "array{a: A|B}") belongs to the alternative around it
  const char *t = paramTypes.data() ? paramTypes.data() : "";
  int p = 0, depth = 0;
  for (int i = 0; t[i]; i++)
  {
    if (t[i] == '<' || t[i] == '(' || t[i] == '{')
      depth++;
    else if ((t[i] == '>' || t[i] == ')' || t[i] == '}') && depth > 0)
      depth--;
    else if (t[i] == '|' && depth == 0)
    {
      g_token->name = paramTypes.mid((uint)p, (uint)(i - p));
      handleLinkedWord(parent, children);
      p = i + 1;
    }
  }
  g_token->name = paramTypes.mid((uint)p);
  handleLinkedWord(parent, children);
  g_token->name = name;
}
