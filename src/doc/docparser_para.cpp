// The paragraph loop and the dispatch of documentation commands. Every container parses its
// content as a run of paragraphs and steers by the code each paragraph returns.

#include "cmdmapper.h"
#include "definition.h"
#include "docparser_p.h"
#include "filenames.h"
#include "memberdef.h"
#include "message.h"
#include "namehelpers.h"
#include "quorvex.h"
#include "refresolve.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

using namespace docparser;

namespace
{
template <class T> T *findAncestor(DocNode *n, DocNode::Kind k)
{
  for (; n; n = n->parent())
    if (n->kind() == k) return static_cast<T *>(n);
  return nullptr;
}

bool insideSimpleOrParamSect(DocNode *n)
{
  for (; n; n = n->parent())
    if (n->kind() == DocNode::Kind_SimpleSect || n->kind() == DocNode::Kind_ParamSect) return true;
  return false;
}

/** Blocks after which white space starts nothing new. */
bool isBlockKind(DocNode::Kind k)
{
  switch (k)
  {
  case DocNode::Kind_HtmlDescList:
  case DocNode::Kind_HtmlTable:
  case DocNode::Kind_HtmlList:
  case DocNode::Kind_SimpleSect:
  case DocNode::Kind_AutoList:
  case DocNode::Kind_SimpleList:
  case DocNode::Kind_HtmlHeader:
  case DocNode::Kind_HtmlBlockQuote:
  case DocNode::Kind_ParamSect:
  case DocNode::Kind_XRefItem:
    return true;
  default:
    return false;
  }
}

/** Turns the simple-section command that ended a nested section back into a token. */
int simpleSectToken()
{
  g_token->name = g_token->simpleSectName;
  if (g_token->name.left(4) == "rcs:")
  {
    g_token->name = g_token->name.mid(4);
    g_token->text = g_token->simpleSectText;
    return TK_RCSTAG;
  }
  return TK_COMMAND;
}

struct SimpleSectCmd
{
  int cmdId;
  DocSimpleSect::Type type;
};

const SimpleSectCmd simpleSectCmds[] = {
    {CMD_AUTHOR, DocSimpleSect::Author},       {CMD_AUTHORS, DocSimpleSect::Authors},
    {CMD_VERSION, DocSimpleSect::Version},     {CMD_SINCE, DocSimpleSect::Since},
    {CMD_DATE, DocSimpleSect::Date},           {CMD_NOTE, DocSimpleSect::Note},
    {CMD_WARNING, DocSimpleSect::Warning},     {CMD_PRE, DocSimpleSect::Pre},
    {CMD_POST, DocSimpleSect::Post},           {CMD_COPYRIGHT, DocSimpleSect::Copyright},
    {CMD_INVARIANT, DocSimpleSect::Invar},     {CMD_REMARK, DocSimpleSect::Remark},
    {CMD_ATTENTION, DocSimpleSect::Attention}, {CMD_PAR, DocSimpleSect::User},
};

struct IncludeCmd
{
  int cmdId;
  DocInclude::Type type;
};

const IncludeCmd includeCmds[] = {
    {CMD_INCLUDE, DocInclude::Include},           {CMD_DONTINCLUDE, DocInclude::DontInclude},
    {CMD_VERBINCLUDE, DocInclude::VerbInclude},   {CMD_HTMLINCLUDE, DocInclude::HtmlInclude},
    {CMD_INCWITHLINES, DocInclude::IncWithLines}, {CMD_SNIPPET, DocInclude::Snippet},
};
} // namespace

int DocPara::parse()
{
  pushNode(this);
  handleInitialStyleCommands(this, m_children);
  int tok;
  int retval = 0;
  while ((tok = doctokenizerYYlex()))
  {
  reparsetoken:
    switch (tok)
    {
    case TK_WORD:
      m_children.append(new DocWord(this, g_token->name));
      break;
    case TK_LNKWORD:
      handleLinkedWord(this, m_children);
      break;
    case TK_URL:
      m_children.append(new DocURL(this, g_token->name, g_token->isEMailAddr));
      break;
    case TK_WHITESPACE:
      if ((!m_children.isEmpty() && !isBlockKind(m_children.getLast()->kind())) || insidePRE(this))
        m_children.append(new DocWhiteSpace(this, g_token->chars));
      break;
    case TK_LISTITEM:
    {
      DocAutoList *outer = findAncestor<DocAutoList>(parent(), Kind_AutoList);
      if (outer && outer->indent() >= g_token->indent)
      {
        // the item belongs to this list or to one further out
        retval = TK_LISTITEM;
        goto endparagraph;
      }
      if (g_token->id > 1 && !m_children.isEmpty() && !isBlockKind(m_children.getLast()->kind()))
      {
        // a number other than 1 that a line break put first continues the paragraph's line
        if (m_children.getLast()->kind() != Kind_WhiteSpace)
          m_children.append(new DocWhiteSpace(this, "\n"));
        m_children.append(new DocWord(this, QCString().setNum(g_token->id) + "."));
        m_children.append(new DocWhiteSpace(this, " "));
        break;
      }
      if (nestingLimitReached())
      {
        // too deep to open another list: the marker stays in the text
        QCString marker = g_token->id != -1     ? QCString().setNum(g_token->id) + "."
                          : g_token->isEnumList ? QCString("-#")
                                                : QCString("-");
        m_children.append(new DocWord(this, marker));
        m_children.append(new DocWhiteSpace(this, " "));
        break;
      }
      int depth = 0;
      for (DocNode *n = parent(); n; n = n->parent())
        if (n->kind() == Kind_AutoList && static_cast<DocAutoList *>(n)->isEnumList()) depth++;
      DocAutoList *al = nullptr;
      do
      {
        al = new DocAutoList(this, g_token->indent, g_token->isEnumList, depth);
        m_children.append(al);
        retval = al->parse();
      } while (retval == TK_LISTITEM && al->indent() == g_token->indent);

      if (retval == RC_SIMPLESECT)
      {
        tok = simpleSectToken();
        goto reparsetoken;
      }
      if (retval == TK_ENDLIST)
      {
        if (al->indent() > g_token->indent) goto endparagraph;
        break;
      }
      goto endparagraph;
    }
    case TK_ENDLIST:
      if (parent() && parent()->kind() == Kind_AutoListItem)
      {
        auto *al = static_cast<DocAutoList *>(parent()->parent());
        if (al->indent() >= g_token->indent)
        {
          retval = TK_ENDLIST;
          goto endparagraph;
        }
        docWarn("End of list marker found has invalid indent level");
      }
      else
      {
        // outside a list a full stop on its own line ends the sentence before it
        m_children.append(new DocWord(this, "."));
        m_children.append(new DocWhiteSpace(this, "\n"));
      }
      break;
    case TK_COMMAND:
    {
      int cmdId = Mappers::cmdMapper->map(g_token->name);
      if ((cmdId & SIMPLESECT_BIT) && insideSimpleOrParamSect(parent()))
      {
        // the command closes the section we are in and is read again further out
        g_token->simpleSectName = g_token->name;
        retval = RC_SIMPLESECT;
        goto endparagraph;
      }
      if (cmdId == CMD_LI && findAncestor<DocNode>(parent(), Kind_SimpleListItem))
      {
        retval = RC_LISTITEM;
        goto endparagraph;
      }
      // a copy: the command's arguments are read into the same token
      retval = handleCommand(QCString(g_token->name));
      if (retval == RC_SIMPLESECT)
      {
        tok = simpleSectToken();
        goto reparsetoken;
      }
      if (retval == RC_OK) break;
      if (retval > 0 && retval < RC_OK)
      {
        // the token that ended the command's argument is read as if it were new
        tok = retval;
        goto reparsetoken;
      }
      goto endparagraph;
    }
    case TK_HTMLTAG:
      retval = g_token->endTag ? handleHtmlEndTag(g_token->name)
                               : handleHtmlStartTag(g_token->name, g_token->attribs);
      if (retval != RC_OK) goto endparagraph;
      break;
    case TK_SYMBOL:
      if (!appendSymbol(this, m_children))
        docWarn("Unsupported symbol %s found", g_token->name.data());
      break;
    case TK_NEWPARA:
      retval = TK_NEWPARA;
      goto endparagraph;
    case TK_RCSTAG:
      if (insideSimpleOrParamSect(parent()))
      {
        g_token->simpleSectName = "rcs:" + g_token->name;
        g_token->simpleSectText = g_token->text;
        retval = RC_SIMPLESECT;
        goto endparagraph;
      }
      else
      {
        auto *ss = new DocSimpleSect(this, DocSimpleSect::Rcs);
        m_children.append(ss);
        ss->parseRcs();
      }
      break;
    default:
      docWarn("Found unexpected token (id=%x)\n", tok);
      break;
    }
  }
  retval = 0;
endparagraph:
  handlePendingStyleCommands(this, m_children);
  popNode(this);
  return retval;
}

bool DocPara::injectToken(int tok, const QCString &tokText)
{
  g_token->name = tokText;
  if (tok == TK_WHITESPACE) g_token->chars = tokText; // white space is read from chars
  return defaultHandleToken(this, tok, m_children);
}

int DocPara::handleCommand(const QCString &cmdName)
{
  int retval = RC_OK;
  int cmdId = Mappers::cmdMapper->map(cmdName);

  DocStyleChange::Style style;
  if (styleOfCommand(cmdId, style)) return handleStyleCommand(this, m_children, style, cmdName);
  if (cmdId == CMD_PIPE)
  {
    m_children.append(new DocSymbol(this, DocSymbol::Pipe));
    return retval;
  }
  if (appendEscapeSymbol(this, m_children, cmdId)) return retval;
  for (const SimpleSectCmd &c : simpleSectCmds)
    if (c.cmdId == cmdId) return handleSimpleSection(c.type);
  for (const IncludeCmd &c : includeCmds)
  {
    if (c.cmdId == cmdId)
    {
      handleInclude(cmdName, c.type);
      return retval;
    }
  }
  if (const RawBlock *raw = rawBlockOf(cmdId))
  {
    raw->setState();
    retval = doctokenizerYYlex();
    m_children.append(
        new DocVerbatim(this, g_context, g_token->verb, raw->type, g_isExample, g_exampleName));
    if (retval == 0) docWarn("%s", raw->warning);
    doctokenizerYYsetStatePara();
    return retval;
  }

  switch (cmdId)
  {
  case CMD_UNKNOWN:
  {
    // the reader sees what was written: a parameter named "@loop" in another tool's
    // syntax, a path, a word of another language
    warnUnknownCommand(cmdName);
    const char cmdChar[2] = {g_token->commandChar, '\0'};
    m_children.append(new DocWord(this, QCString(cmdChar) + cmdName));
    break;
  }
  case CMD_SA:
    g_inSeeBlock = true;
    retval = handleSimpleSection(DocSimpleSect::See);
    g_inSeeBlock = false;
    break;
  case CMD_RETURN:
    retval = handleSimpleSection(DocSimpleSect::Return);
    g_hasReturnCommand = true;
    break;
  case CMD_PARAM:
    retval = handleParamSection(cmdName, DocParamSect::Param, false, g_token->paramDir);
    break;
  case CMD_TPARAM:
    retval = handleParamSection(cmdName, DocParamSect::TemplateParam, false, g_token->paramDir);
    break;
  case CMD_RETVAL:
    retval = handleParamSection(cmdName, DocParamSect::RetVal, false, TokenInfo::Unspecified);
    break;
  case CMD_EXCEPTION:
    retval = handleParamSection(cmdName, DocParamSect::Exception, false, TokenInfo::Unspecified);
    break;
  case CMD_XREFITEM:
    retval = handleXRefItem();
    break;
  case CMD_LI:
  {
    auto *list = new DocSimpleList(this);
    m_children.append(list);
    retval = list->parse();
    break;
  }
  case CMD_SECTION:
    handleSection(cmdName);
    retval = RC_SECTION;
    break;
  case CMD_SUBSECTION:
    handleSection(cmdName);
    retval = RC_SUBSECTION;
    break;
  case CMD_SUBSUBSECTION:
    handleSection(cmdName);
    retval = RC_SUBSUBSECTION;
    break;
  case CMD_PARAGRAPH:
    handleSection(cmdName);
    retval = RC_PARAGRAPH;
    break;
  case CMD_STARTCODE:
    doctokenizerYYsetStateCode();
    retval = handleStartCode();
    break;
  case CMD_ENDCODE:
  case CMD_ENDHTMLONLY:
  case CMD_ENDLATEXONLY:
  case CMD_ENDLINK:
  case CMD_ENDVERBATIM:
  case CMD_ENDXMLONLY:
  case CMD_ENDDOT:
  case CMD_ENDMSC:
  case CMD_ENDMANONLY:
  case CMD_ENDRTFONLY:
  case CMD_ENDDOCBOOKONLY:
  case CMD_ENDSECREFLIST:
  case CMD_SECREFITEM:
    docWarn("unexpected command %s", g_token->name.data());
    break;
  case CMD_LINEBREAK:
    m_children.append(new DocLineBreak(this));
    break;
  case CMD_FORMULA:
  case CMD_ANCHOR:
  case CMD_INTERNALREF:
  case CMD_FILELINE:
  case CMD_LINKSCOPE:
  case CMD_JAVAVALUE:
    defaultHandleToken(this, TK_COMMAND, m_children); // the same as in any inline text
    break;
  case CMD_ADDINDEX:
  {
    auto *entry = new DocIndexEntry(
        this, g_scope == (Definition *)Quorvex::globalScope ? nullptr : g_scope, g_memberDef);
    m_children.append(entry);
    retval = entry->parse();
    break;
  }
  case CMD_INTERNAL:
    retval = RC_INTERNAL;
    break;
  case CMD_COPYDOC:
  case CMD_COPYBRIEF:
  case CMD_COPYDETAILS:
    retval = RC_COPYDOC;
    break;
  case CMD_LINE:
    handleIncludeOperator(cmdName, DocIncOperator::Line);
    break;
  case CMD_SKIPLINE:
    handleIncludeOperator(cmdName, DocIncOperator::SkipLine);
    break;
  case CMD_SKIP:
    handleIncludeOperator(cmdName, DocIncOperator::Skip);
    break;
  case CMD_UNTIL:
    handleIncludeOperator(cmdName, DocIncOperator::Until);
    break;
  case CMD_IMAGE:
    handleImage(cmdName);
    break;
  case CMD_DOTFILE:
    handleDotFile(cmdName);
    break;
  case CMD_MSCFILE:
    handleMscFile(cmdName);
    break;
  case CMD_VHDLFLOW:
    handleVhdlFlow();
    break;
  case CMD_CITE:
    handleCite();
    break;
  case CMD_INHERITDOC:
    handleInheritDoc();
    break;
  case CMD_LINK:
    handleLink(cmdName, false);
    break;
  case CMD_JAVALINK:
    handleLink(cmdName, true);
    break;
  case CMD_REF:
  case CMD_SUBPAGE:
    handleRef(cmdName);
    break;
  case CMD_SECREFLIST:
  {
    auto *list = new DocSecRefList(this);
    m_children.append(list);
    list->parse();
    break;
  }
  default:
    // every command of the table is dispatched above
    warnUnknownCommand(cmdName);
    break;
  }
  return retval;
}

int DocPara::handleStartCode()
{
  int retval = doctokenizerYYlex();
  QCString lang = g_token->name;
  if (!lang.isEmpty() && lang.at(0) != '.') lang = "." + lang;
  // drop the blank lines before the code, keeping the indentation of its first line
  const QCString &verb = g_token->verb;
  uint len = verb.length(), i = 0, start = 0;
  while (i < len && (verb.at(i) == ' ' || verb.at(i) == '\t' || verb.at(i) == '\n'))
  {
    if (verb.at(i) == '\n') start = i + 1;
    i++;
  }
  auto *code = new DocVerbatim(this, g_context, stripIndentation(verb.mid(start)),
                               DocVerbatim::Code, g_isExample, g_exampleName, lang);
  code->setKeepsComments(g_scope && g_scope->getLanguage() == SrcLangExt_Markdown);
  m_children.append(code);
  if (retval == 0) docWarn("code section ended without end marker");
  doctokenizerYYsetStatePara();
  return retval;
}

void DocPara::handleSection(const QCString &cmdName)
{
  // the label is read in running text; the rest of the line is the title
  int tok = doctokenizerYYlex();
  if (tok != TK_WHITESPACE)
  {
    docWarn("expected whitespace after %s command", cmdName.data());
    return;
  }
  if (!isWordArgument(doctokenizerYYlex(), cmdName)) return;
  g_token->sectionId = g_token->name;
  doctokenizerYYsetStateSkipTitle();
  doctokenizerYYlex();
  doctokenizerYYsetStatePara();
}

namespace
{
/** The names a parameter or exception entry documents, as written. */
std::vector<QCString> paramNames(const DocParamList &pl)
{
  std::vector<QCString> names;
  for (const DocNode *n : pl.parameters())
  {
    if (n->kind() == DocNode::Kind_Word)
      names.push_back(static_cast<const DocWord *>(n)->word());
    else if (n->kind() == DocNode::Kind_LinkedWord)
      names.push_back(static_cast<const DocLinkedWord *>(n)->word());
  }
  return names;
}

/** The name without its package or namespace: "java.io.IOException" is "IOException". */
QCString unqualified(const QCString &name)
{
  int i = std::max(name.findRev('.'), name.findRev(':'));
  return i == -1 ? name : name.mid((uint)i + 1);
}

/** True when the entry \a pl documents one of \a wanted; exceptions also match without their
 *  package, as a throws clause may name them either way. */
bool documentsName(const DocParamList &pl, const std::vector<QCString> &wanted)
{
  for (const QCString &have : paramNames(pl))
    for (const QCString &w : wanted)
      if (have == w ||
          (pl.type() == DocParamSect::Exception && unqualified(have) == unqualified(w)))
        return true;
  return false;
}

/** The section an inherited text is asked for in: the parameter or exception entry, or the
 *  return section, around \a n; null in the main text. */
DocNode *inheritDocSection(DocNode *n)
{
  for (; n; n = n->parent())
  {
    if (n->kind() == DocNode::Kind_ParamList) return n;
    if (n->kind() == DocNode::Kind_SimpleSect)
      return static_cast<DocSimpleSect *>(n)->type() == DocSimpleSect::Return ? n : nullptr;
  }
  return nullptr;
}

/** The name the base member \a reMd gives the parameter that \a md calls \a name: the one at
 *  the same position, as an override may rename its parameters; \a name when there is none. */
QCString baseParamName(const QCString &name, const MemberDef *md, const MemberDef *reMd)
{
  const ArgumentList *al = md->argumentList(), *bal = reMd->argumentList();
  if (al == nullptr || bal == nullptr || al->count() != bal->count()) return name;
  for (uint i = 0; i < al->count(); i++)
    if (al->at(i)->name == name && !bal->at(i)->name.isEmpty()) return bal->at(i)->name;
  return name;
}

/** The paragraphs of the section in \a parsed (the paragraphs of a whole description) that
 *  matches \a want: the entry of the same kind naming the same parameter (by its name in
 *  \a reMd, the member described) or exception, or the return section. */
std::vector<DocPara *> matchingParagraphs(DocNodeList &parsed, DocNode *want, const MemberDef *reMd)
{
  std::vector<DocPara *> result;
  for (DocNode *p : parsed)
  {
    if (p->kind() != DocNode::Kind_Para) continue;
    for (DocNode *n : static_cast<DocPara *>(p)->children())
    {
      if (want->kind() == DocNode::Kind_ParamList && n->kind() == DocNode::Kind_ParamSect)
      {
        const auto *w = static_cast<DocParamList *>(want);
        auto *sect = static_cast<DocParamSect *>(n);
        if (sect->type() != w->type()) continue;
        std::vector<QCString> wanted = paramNames(*w);
        if (w->type() == DocParamSect::Param && g_memberDef)
          for (QCString &name : wanted)
            name = baseParamName(name, g_memberDef, reMd);
        for (DocNode *e : sect->children())
        {
          if (e->kind() != DocNode::Kind_ParamList) continue;
          auto *pl = static_cast<DocParamList *>(e);
          if (!documentsName(*pl, wanted)) continue;
          for (DocPara *para : pl->paragraphs())
            result.push_back(para);
          return result;
        }
      }
      else if (want->kind() == DocNode::Kind_SimpleSect && n->kind() == DocNode::Kind_SimpleSect &&
               static_cast<DocSimpleSect *>(n)->type() == DocSimpleSect::Return)
      {
        for (DocNode *c : static_cast<DocSimpleSect *>(n)->children())
          if (c->kind() == DocNode::Kind_Para) result.push_back(static_cast<DocPara *>(c));
        return result;
      }
    }
    // the sections a {@inheritDoc} of that text brought in, from a base further up
    result = matchingParagraphs(static_cast<DocPara *>(p)->children(), want, reMd);
    if (!result.empty()) return result;
  }
  return result;
}

/** What the section \a sect names, for a warning: "exception X", "parameter x", "return". */
QCString inheritDocTarget(DocNode *sect)
{
  if (sect->kind() != DocNode::Kind_ParamList) return "return value";
  const auto *pl = static_cast<DocParamList *>(sect);
  std::vector<QCString> names = paramNames(*pl);
  QCString what = pl->type() == DocParamSect::Exception ? "exception " : "parameter ";
  return what + (names.empty() ? QCString() : names.front());
}
/** Moves the content of \a from to the end of \a to, a blank between the two texts. */
void appendParagraphContent(DocPara *to, DocPara *from)
{
  DocNodeList &inner = from->children();
  while (!inner.isEmpty() && inner.at(0)->kind() == DocNode::Kind_WhiteSpace)
    inner.take(0);
  if (inner.isEmpty()) return;
  DocNodeList &outer = to->children();
  if (!outer.isEmpty() && outer.getLast()->kind() != DocNode::Kind_WhiteSpace)
    outer.append(new DocWhiteSpace(to, " "));
  while (!inner.isEmpty())
  {
    std::unique_ptr<DocNode> n = inner.take(0);
    n->setParent(to);
    outer.append(std::move(n));
  }
}

/** What of the base's text an inheriting text takes. */
enum class Inherited
{
  All,     // its brief and its details
  Brief,   // its brief, or its details' first paragraph where it has none: a one-line text
  Details, // its details: the inheriting member's own brief took the brief already
};

/** Parses the text of \a reMd, the member the current one reimplements, that \a what names
 *  into \a children of \a parent, in the base's own scope. With \a keepParams the parameters
 *  it documents count for the current member too. */
void parseBaseDocInto(DocNode *parent, DocNodeList &children, MemberDef *reMd, bool keepParams,
                      Inherited what = Inherited::All)
{
  MemberDef *thisMd = g_memberDef;
  docParserPushContext(true);
  g_scope = reMd->getOuterScope();
  if (g_scope && g_scope != (Definition *)Quorvex::globalScope) g_context = g_scope->name();
  g_memberDef = reMd;
  // its links see the imports of the base's file, where the text was written
  if (FileDef *fd = reMd->getFileDef()) setCurrentFileDef(fd);
  g_styleStack.clear();
  g_nodeStack.clear();
  g_copyStack.push_back(reMd);
  // the sections the base's own {@inheritDoc} brings in are the base's business
  std::vector<DocNode *> outerInherited;
  outerInherited.swap(g_inheritedSections);
  {
    // the base's text warns where it is written, when the base's own documentation is read
    WarningsSuppressed quiet;
    const QCString brief = reMd->briefDescription();
    if (what != Inherited::Details) internalValidatingParseDoc(parent, children, brief);
    if (what != Inherited::Brief || brief.stripWhiteSpace().isEmpty())
    {
      const uint start = children.count();
      internalValidatingParseDoc(parent, children, reMd->documentation());
      if (what == Inherited::Brief)
        while (children.count() > start + 1)
          children.removeLast();
    }
  }
  g_inheritedSections.swap(outerInherited);
  g_copyStack.pop_back();
  docParserPopContext(keepParams);
  g_memberDef = thisMd;
}

/** The documented member that the C# cref \a name (braces already made angle brackets)
 *  names, seen from the text's scope; null when it names none. */
MemberDef *crefMember(const QCString &name)
{
  Definition *context = nullptr;
  MemberDef *member = nullptr;
  if (!resolveRef(g_context, name, true, &context, &member, true, currentFileDef(), false))
    return nullptr;
  return member && member->isLinkable() ? member : nullptr;
}

/** Whether \a n is part of a one-line text, such as a brief description. */
bool inOneLineText(const DocNode *n)
{
  while (n && n->parent())
    n = n->parent();
  return n && n->kind() == DocNode::Kind_Root && static_cast<const DocRoot *>(n)->singleLine();
}

/** The tag sections a member's own text gives: the names of its parameter and exception
 *  entries (read from the text as written, since the brief and the details are parsed apart)
 *  and whether it has a return section. */
struct OwnSections
{
  std::vector<QCString> params, exceptions;
  bool hasReturn = false;
};

OwnSections ownSections(const MemberDef *md)
{
  OwnSections own;
  const QCString text = md->briefDescription() + "\n" + md->documentation();
  const uint n = text.length();
  auto word = [&](uint &i)
  {
    while (i < n && (text.at(i) == ' ' || text.at(i) == '\t' || text.at(i) == '\n'))
      i++;
    uint b = i;
    while (i < n && !strchr(" \t\n,", text.at(i)))
      i++;
    return text.mid(b, i - b);
  };
  for (uint i = 0; i < n; i++)
  {
    char c = text.at(i);
    if ((c != '@' && c != '\\') || (i > 0 && isIdChar(text.at(i - 1)))) continue;
    uint e = i + 1;
    while (e < n && isIdChar(text.at(e)))
      e++;
    QCString cmd = text.mid(i + 1, e - i - 1);
    if (cmd == "return" || cmd == "returns" || cmd == "result")
      own.hasReturn = true;
    else if (cmd == "throws" || cmd == "throw" || cmd == "exception")
      own.exceptions.push_back(word(e));
    else if (cmd == "param" || cmd == "tparam")
    {
      if (e < n && text.at(e) == '[') // a direction: "[in,out]"
        while (e < n && text.at(e) != ']')
          e++;
      if (e < n && text.at(e) == ']') e++;
      own.params.push_back(word(e));
      while (e < n && text.at(e) == ',') // "x, y"
        own.params.push_back(word(++e));
    }
    i = e > i ? e - 1 : i;
  }
  return own;
}

/** Drops from the inherited paragraphs \a paras the sections and entries that \a own gives
 *  itself, so that each appears once, as the member writes it. */
void dropOwnSections(DocNodeList &paras, uint from, const OwnSections &own)
{
  for (uint k = from; k < paras.count(); k++)
  {
    if (paras.at(k)->kind() != DocNode::Kind_Para) continue;
    DocNodeList &children = static_cast<DocPara *>(paras.at(k))->children();
    for (uint i = 0; i < children.count();)
    {
      DocNode *n = children.at(i);
      bool drop = false;
      if (n->kind() == DocNode::Kind_SimpleSect)
        drop = own.hasReturn && static_cast<DocSimpleSect *>(n)->type() == DocSimpleSect::Return;
      else if (n->kind() == DocNode::Kind_ParamSect)
      {
        auto *sect = static_cast<DocParamSect *>(n);
        const std::vector<QCString> &names =
            sect->type() == DocParamSect::Exception ? own.exceptions : own.params;
        DocNodeList &entries = sect->children();
        bool anyLeft = false;
        for (uint j = 0; j < entries.count();)
        {
          if (entries.at(j)->kind() == DocNode::Kind_ParamList &&
              documentsName(*static_cast<DocParamList *>(entries.at(j)), names))
          {
            entries.take(j);
            continue;
          }
          if (entries.at(j)->kind() == DocNode::Kind_ParamList) anyLeft = true;
          j++;
        }
        drop = !anyLeft;
      }
      if (drop)
        children.take(i);
      else
        i++;
    }
  }
}

/** The parser state a base text parsed for a section depends on, besides the base member. */
struct InheritContext
{
  MemberDef *reMd, *memberDef;
  Definition *scope, *linkScope;
  QCString context, fileName, relPath, exampleName, searchUrl, includeFileText, outputPage;
  bool inSeeBlock, xmlComment, insideHtmlLink, isExample;
  uint includeFileOffset, includeFileLength;
  FileDef *fileDef;
  std::vector<Definition *> copyStack;
  std::vector<DocStyleChange *> initialStyleStack;

  static InheritContext current(MemberDef *reMd)
  {
    return {reMd,
            g_memberDef,
            g_scope,
            g_linkScope,
            g_context,
            g_fileName,
            g_relPath,
            g_exampleName,
            g_searchUrl,
            g_includeFileText,
            g_outputPage,
            g_inSeeBlock,
            g_xmlComment,
            g_insideHtmlLink,
            g_isExample,
            g_includeFileOffset,
            g_includeFileLength,
            currentFileDef(),
            g_copyStack,
            g_initialStyleStack};
  }
  bool operator==(const InheritContext &o) const
  {
    return reMd == o.reMd && memberDef == o.memberDef && scope == o.scope &&
           linkScope == o.linkScope && context == o.context && fileName == o.fileName &&
           relPath == o.relPath && exampleName == o.exampleName && searchUrl == o.searchUrl &&
           includeFileText == o.includeFileText && outputPage == o.outputPage &&
           inSeeBlock == o.inSeeBlock && xmlComment == o.xmlComment &&
           insideHtmlLink == o.insideHtmlLink && isExample == o.isExample &&
           includeFileOffset == o.includeFileOffset &&
           includeFileLength == o.includeFileLength && fileDef == o.fileDef &&
           copyStack == o.copyStack && initialStyleStack == o.initialStyleStack;
  }
};

/** A base text parsed for the sections of one text, from which each section takes its own
 *  paragraphs: a member inheriting several parameter and exception texts reads its base's
 *  description once instead of once per section. */
struct InheritedParse
{
  InheritContext ctx;
  std::unique_ptr<DocPara> holder;
  std::vector<const DocPara *> taken; ///< paragraphs whose content went to a section
  bool spoiled = false; ///< a section took nested paragraphs or sections: no longer shared
};

int g_inheritScopeDepth = 0;
// by pointer: a base parse may add parses for the base's own sections while it runs
std::vector<std::unique_ptr<InheritedParse>> g_inheritedParses;

/** Whether moving \a n out of a paragraph could change what a later search of the parsed text
 *  finds: the search looks into nested paragraphs and sections only. */
bool holdsSections(const DocNode *n)
{
  DocNode::Kind k = n->kind();
  return k == DocNode::Kind_Para || k == DocNode::Kind_ParamSect || k == DocNode::Kind_SimpleSect;
}
} // namespace

docparser::InheritedParseScope::InheritedParseScope()
{
  if (g_inheritScopeDepth++ == 0) g_inheritedParses.clear();
}

docparser::InheritedParseScope::~InheritedParseScope()
{
  if (--g_inheritScopeDepth == 0) g_inheritedParses.clear();
}

/** {@inheritDoc} in a parameter, exception or return description: the base member's text for
 *  the same parameter, exception or return value, its paragraphs' content taken into this
 *  paragraph, so that no paragraph ends up inside another. */
void DocPara::inheritSectionDoc(DocNode *sect)
{
  // as in the main text, a base outside the documented sources leaves nothing to copy
  MemberDef *reMd = g_memberDef->reimplements();
  if (!reMd) return;
  // the base's description is parsed on its own, for itself: its parameters do not count as
  // documented here, and its own {@inheritDoc}s resolve against its own base. Within one
  // text the parse is shared by the sections that inherit from the same base in the same
  // state, as long as each takes paragraphs of its own; words that go to the search index
  // are counted once per parse, so then every section parses anew.
  InheritedParse *shared = nullptr;
  std::unique_ptr<DocPara> own;
  std::vector<DocPara *> found;
  if (g_inheritScopeDepth > 0 && (Quorvex::searchIndex == nullptr || g_searchUrl.isEmpty()))
  {
    InheritContext ctx = InheritContext::current(reMd);
    for (const std::unique_ptr<InheritedParse> &ip : g_inheritedParses)
      if (!ip->spoiled && ip->ctx == ctx) shared = ip.get();
    if (shared == nullptr)
    {
      auto ip = std::make_unique<InheritedParse>();
      ip->ctx = std::move(ctx);
      ip->holder = std::make_unique<DocPara>(nullptr);
      shared = ip.get();
      g_inheritedParses.push_back(std::move(ip));
      parseBaseDocInto(shared->holder.get(), shared->holder->children(), reMd, false);
    }
    found = matchingParagraphs(shared->holder->children(), sect, reMd);
    for (const DocPara *para : found)
      if (std::find(shared->taken.begin(), shared->taken.end(), para) != shared->taken.end())
        shared = nullptr;
  }
  if (shared == nullptr)
  {
    own = std::make_unique<DocPara>(nullptr);
    parseBaseDocInto(own.get(), own->children(), reMd, false);
    found = matchingParagraphs(own->children(), sect, reMd);
  }
  if (found.empty())
  {
    docWarn("{@inheritDoc} for the %s, but %s documents no such text",
            inheritDocTarget(sect).data(), reMd->qualifiedName().data());
    return;
  }
  bool first = true;
  for (DocPara *para : found)
  {
    DocNodeList &inner = para->children();
    if (shared)
    {
      shared->taken.push_back(para);
      // what a later section looks for may sit inside what goes here: it parses anew then
      for (DocNode *n : inner)
        if (holdsSections(n)) shared->spoiled = true;
    }
    // the blanks around the inherited words are this paragraph's own
    while (!inner.isEmpty() && inner.getLast()->kind() == DocNode::Kind_WhiteSpace)
      inner.take(inner.count() - 1);
    while (!inner.isEmpty() && inner.at(0)->kind() == DocNode::Kind_WhiteSpace)
      inner.take(0);
    if (inner.isEmpty()) continue;
    if (!first) m_children.append(new DocWhiteSpace(this, " "));
    first = false;
    while (!inner.isEmpty())
    {
      std::unique_ptr<DocNode> n = inner.take(0);
      n->setParent(this);
      m_children.append(std::move(n));
    }
  }
}

void DocPara::handleInheritDoc(const QCString &cref)
{
  if (!g_memberDef) return;
  if (cref.isEmpty())
  {
    if (DocNode *sect = inheritDocSection(this))
    {
      inheritSectionDoc(sect);
      return;
    }
  }
  MemberDef *reMd = cref.isEmpty() ? g_memberDef->reimplements() : crefMember(cref);
  if (!reMd || reMd == g_memberDef) return;
  // a brief takes the base's brief; details take the base's details, and its brief too unless
  // the member's own brief inherits it already
  Inherited what = Inherited::All;
  const QCString &ownBrief = g_memberDef->briefDescription();
  if (inOneLineText(this))
    what = Inherited::Brief;
  else if (ownBrief.find("{@inheritDoc") != -1 || ownBrief.find("<inheritdoc") != -1 ||
           (g_memberDef->getLanguage() == SrcLangExt_PHP && ownBrief.find("{@inheritdoc") != -1))
    what = Inherited::Details;
  // the parameters documented in the inherited text count for this member too
  uint from = m_children.count();
  parseBaseDocInto(this, m_children, reMd, true, what);
  // the sections the member writes itself come from its own text only
  OwnSections own = ownSections(g_memberDef);
  for (size_t i = 0, n = own.params.size(); i < n; i++)
    own.params.push_back(baseParamName(own.params[i], g_memberDef, reMd));
  dropOwnSections(m_children, from, own);
  for (uint k = from; k < m_children.count(); k++)
    if (m_children.at(k)->kind() == DocNode::Kind_Para)
      for (DocNode *n : static_cast<DocPara *>(m_children.at(k))->children())
        if (n->kind() == DocNode::Kind_ParamSect) g_inheritedSections.push_back(n);
}

uint docparser::liftInheritedParagraphs(DocNode *parent, DocNodeList &children, uint index)
{
  if (index >= children.count() || children.at(index)->kind() != DocNode::Kind_Para)
    return index;
  auto *para = static_cast<DocPara *>(children.at(index));
  DocNodeList &own = para->children();
  bool nested = false;
  for (DocNode *n : own)
    if (n->kind() == DocNode::Kind_Para) nested = true;
  if (!nested) return index;

  std::vector<std::unique_ptr<DocNode>> nodes;
  while (!own.isEmpty())
    nodes.push_back(own.take(0));
  const bool wasLast = para->isLast();
  para->markLast(false);
  DocPara *current = para; // where the words read next go
  bool firstInherited = true;
  uint at = index;
  auto isBlank = [](const DocPara *p)
  {
    for (const DocNode *n : p->children())
      if (n->kind() != DocNode::Kind_WhiteSpace) return false;
    return true;
  };
  for (std::unique_ptr<DocNode> &n : nodes)
  {
    if (n->kind() == DocNode::Kind_Para)
    {
      auto *inherited = static_cast<DocPara *>(n.get());
      if (firstInherited && current == para)
      {
        // the inherited text goes on where {@inheritDoc} stood
        appendParagraphContent(para, inherited);
      }
      else
      {
        if (current != nullptr && current != para && isBlank(current)) children.remove(at--);
        inherited->setParent(parent);
        inherited->markFirst(false);
        inherited->markLast(false);
        children.insert(++at, std::move(n));
        current = nullptr;
      }
      firstInherited = false;
      continue;
    }
    if (current == nullptr)
    {
      // a paragraph holds no leading blank
      if (n->kind() == DocNode::Kind_WhiteSpace) continue;
      current = new DocPara(parent);
      children.insert(++at, std::unique_ptr<DocNode>(current));
    }
    n->setParent(current);
    current->children().append(std::move(n));
  }
  if (current != nullptr && current != para && isBlank(current)) children.remove(at--);
  if (wasLast) static_cast<DocPara *>(children.at(at))->markLast();
  return at;
}

namespace
{
/** The paragraph in \a children, or nested in one of its paragraphs, that holds \a target;
 *  null when \a target is no longer in the tree. Compares pointers only. */
DocPara *paragraphHolding(DocNodeList &children, const DocNode *target)
{
  for (DocNode *n : children)
  {
    if (n->kind() != DocNode::Kind_Para) continue;
    auto *para = static_cast<DocPara *>(n);
    for (DocNode *c : para->children())
      if (c == target) return para;
    if (DocPara *inner = paragraphHolding(para->children(), target)) return inner;
  }
  return nullptr;
}
} // namespace

void docparser::mergeInheritedSections(DocNode *root)
{
  if (g_inheritedSections.empty() || root->kind() != DocNode::Kind_Root) return;
  for (DocNode *n : g_inheritedSections)
  {
    // a section left out of the tree since is passed over
    DocPara *holder = paragraphHolding(static_cast<DocRoot *>(root)->children(), n);
    if (holder == nullptr) continue;
    auto *inherited = static_cast<DocParamSect *>(n);
    // the member's own section of that kind: in a paragraph of the text itself
    DocParamSect *own = nullptr;
    for (DocNode *p : static_cast<DocRoot *>(root)->children())
    {
      if (p->kind() != DocNode::Kind_Para) continue;
      for (DocNode *c : static_cast<DocPara *>(p)->children())
        if (c->kind() == DocNode::Kind_ParamSect && c != inherited &&
            static_cast<DocParamSect *>(c)->type() == inherited->type() &&
            std::find(g_inheritedSections.begin(), g_inheritedSections.end(), c) ==
                g_inheritedSections.end())
        {
          own = static_cast<DocParamSect *>(c);
          break;
        }
      if (own) break;
    }
    if (own == nullptr) continue;
    DocNodeList &entries = inherited->children();
    for (uint i = 0; !entries.isEmpty(); i++)
    {
      std::unique_ptr<DocNode> e = entries.take(0);
      e->setParent(own);
      own->children().insert(i, std::move(e));
    }
    DocNodeList &siblings = holder->children();
    for (uint i = 0; i < siblings.count(); i++)
      if (siblings.at(i) == inherited)
      {
        siblings.take(i);
        break;
      }
  }
  g_inheritedSections.clear();
}
