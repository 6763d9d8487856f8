// Simple sections (return, note, see also, user titled paragraphs, RCS keywords), parameter
// sections and titles.

#include <memory>

#include "docparser_p.h"
#include "langmap.h"

using namespace docparser;

int DocPara::handleSimpleSection(DocSimpleSect::Type t, bool xmlContext)
{
  DocSimpleSect *ss = nullptr;
  bool needsSeparator = false;
  DocNode *last = m_children.getLast();
  // a second command of the same kind continues the section; "par" always starts anew
  if (last && last->kind() == Kind_SimpleSect && static_cast<DocSimpleSect *>(last)->type() == t &&
      t != DocSimpleSect::User)
  {
    ss = static_cast<DocSimpleSect *>(last);
    needsSeparator = true;
  }
  else
  {
    ss = new DocSimpleSect(this, t);
    m_children.append(ss);
  }
  if (xmlContext) return ss->parseXml();
  int rv = ss->parse(t == DocSimpleSect::User, needsSeparator);
  return rv == TK_NEWPARA ? (int)RC_OK : rv;
}

int DocPara::handleParamSection(const QCString &cmdName, DocParamSect::Type t, bool xmlContext,
                                int direction)
{
  DocParamSect *ps = nullptr;
  DocNode *last = m_children.getLast();
  if (last && last->kind() == Kind_ParamSect && static_cast<DocParamSect *>(last)->type() == t)
  {
    ps = static_cast<DocParamSect *>(last);
  }
  else
  {
    ps = new DocParamSect(this, t);
    m_children.append(ps);
  }
  int rv = ps->parse(cmdName, xmlContext, (DocParamSect::Direction)direction);
  return rv == TK_NEWPARA ? (int)RC_OK : rv;
}

/** Appends a new last paragraph to the section \a ss; the previous one is no longer last. */
static DocPara *appendSectionPara(DocSimpleSect *ss, DocNodeList &children)
{
  auto *par = new DocPara(ss);
  if (children.isEmpty())
    par->markFirst();
  else if (children.getLast()->kind() == DocNode::Kind_Para)
    static_cast<DocPara *>(children.getLast())->markLast(false);
  par->markLast();
  return par;
}

int DocSimpleSect::parse(bool userTitle, bool needsSeparator)
{
  pushNode(this);
  if (userTitle)
  {
    m_title = std::make_unique<DocTitle>(this);
    m_title->parse();
  }
  DocPara *par = appendSectionPara(this, m_children);
  if (needsSeparator) m_children.append(new DocSimpleSectSep(this));
  m_children.append(par);
  int retval = par->parse();
  popNode(this);
  return retval;
}

int DocSimpleSect::parseXml()
{
  pushNode(this);
  int retval = RC_OK;
  for (;;)
  {
    DocPara *par = appendSectionPara(this, m_children);
    m_children.append(par);
    retval = par->parse();
    if (retval == 0) break;
    if (retval == RC_CLOSEXML)
    {
      retval = RC_OK;
      break;
    }
  }
  popNode(this);
  return retval;
}

int DocSimpleSect::parseRcs()
{
  pushNode(this);
  m_title = std::make_unique<DocTitle>(this);
  m_title->parseFromString(g_token->name);
  QCString text = g_token->text;
  docParserPushContext(true);
  internalValidatingParseDoc(this, m_children, text);
  docParserPopContext(false);
  popNode(this);
  return RC_OK;
}

void DocSimpleSect::appendLinkWord(const QCString &word)
{
  DocPara *p;
  DocNode *last = m_children.getLast();
  if (!last || last->kind() != Kind_Para)
  {
    p = new DocPara(this);
    m_children.append(p);
  }
  else
  {
    p = static_cast<DocPara *>(last);
    p->injectToken(TK_WORD, ",");
    p->injectToken(TK_WHITESPACE, " ");
  }
  g_inSeeBlock = true;
  p->injectToken(TK_LNKWORD, word);
  g_inSeeBlock = false;
}

void DocTitle::parse()
{
  pushNode(this);
  doctokenizerYYsetStateTitle();
  parseInlineText(this, m_children, "a title section", true);
  doctokenizerYYsetStatePara();
  handlePendingStyleCommands(this, m_children);
  popNode(this);
}

void DocTitle::parseFromString(const QCString &title)
{
  m_children.append(new DocWord(this, title));
}

int DocParamSect::parse(const QCString &cmdName, bool xmlContext, Direction d)
{
  pushNode(this);
  if (d != Unspecified) m_hasInOutSpecifier = true;
  auto *pl = new DocParamList(this, m_type, d);
  DocNode *last = m_children.getLast();
  if (last && last->kind() == Kind_ParamList) static_cast<DocParamList *>(last)->markLast(false);
  m_children.append(pl);
  int retval = xmlContext ? pl->parseXml(cmdName) : pl->parse(cmdName);
  popNode(this);
  return retval;
}

/** A JSDoc type: "{string}", "{Function|*}". */
static bool isJsDocType(const QCString &word)
{
  return word.length() >= 2 && word.at(0) == '{' && word.at(word.length() - 1) == '}';
}

/** A JSDoc parameter name: an optional one is written "[name]" or "[name=value]". */
static QCString jsDocParamName(const QCString &word)
{
  if (word.length() < 2 || word.at(0) != '[' || word.at(word.length() - 1) != ']') return word;
  QCString name = word.mid(1, word.length() - 2);
  int eq = name.find('=');
  return (eq == -1 ? name : name.left((uint)eq)).stripWhiteSpace();
}

/** The parameter a JSDoc name documents: "opts.from" and "rows[].id" document a property of
 *  the parameter "opts" or of the elements of "rows"; any other name documents itself. */
static QCString jsDocParamOwner(const QCString &name)
{
  for (uint i = 1; i + 1 < name.length(); i++)
  {
    char c = name.at(i), before = name.at(i - 1), next = name.at(i + 1);
    if (before == '.') continue; // "...args" and "args..." are variadic
    if ((c == '.' && next != '.') || (c == '[' && next == ']')) return name.left(i);
  }
  return name;
}

/** The checks and the name node of one parameter name \a name of this entry; \a checked is
 *  the name looked up among the arguments where it is not \a name itself. */
static void addParamName(DocParamList *pl, DocParamSect::Type type, const QCString &name,
                         const QCString &checked = QCString())
{
  const QCString &lookedUp = checked.isEmpty() ? name : checked;
  if (type == DocParamSect::RetVal)
  {
    g_hasReturnCommand = true;
    checkArgumentName(lookedUp, false);
  }
  else if (type == DocParamSect::Param)
  {
    g_hasParamCommand = true;
    checkArgumentName(lookedUp, true);
  }
  g_token->name = name;
  handleLinkedWord(pl, pl->parameters());
}

int DocParamList::parse(const QCString &cmdName)
{
  pushNode(this);
  int retval = RC_OK;
  int tok = doctokenizerYYlex();
  if (tok != TK_WHITESPACE) docWarn("expected whitespace after %s command", cmdName.data());
  doctokenizerYYsetStateParam();
  tok = doctokenizerYYlex();
  const bool jsDoc = getLanguageFromFileName(g_fileName) == SrcLangExt_JS;
  while (tok == TK_WORD)
  {
    QCString name = g_token->name;
    int typeSeparator = m_type == DocParamSect::Param ? name.find('#') : -1;
    if (jsDoc && isJsDocType(name))
    {
      // JSDoc: "{type} name" documents a parameter, "{type}" alone names an exception
      QCString type = name.mid(1, name.length() - 2).stripWhiteSpace();
      if (m_type != DocParamSect::Param)
      {
        name = type;
      }
      else
      {
        tok = doctokenizerYYlex();
        if (tok == TK_WHITESPACE) tok = doctokenizerYYlex();
        if (tok != TK_WORD) break;
        handleParameterType(this, m_paramTypes, type);
        static_cast<DocParamSect *>(parent())->m_hasTypeSpecifier = true;
        name = jsDocParamName(g_token->name);
      }
    }
    else if (jsDoc && m_type == DocParamSect::Param)
    {
      name = jsDocParamName(name);
    }
    else if (typeSeparator != -1)
    {
      // a typed script parameter: "type#name"
      handleParameterType(this, m_paramTypes, name.left((uint)typeSeparator));
      name = name.mid((uint)typeSeparator + 1);
      static_cast<DocParamSect *>(parent())->m_hasTypeSpecifier = true;
    }
    // a JSDoc property ("@param {string} opts.from") is checked as its parameter and shown
    // as written, in its own row after it
    addParamName(this, m_type, name,
                 jsDoc && m_type == DocParamSect::Param ? jsDocParamOwner(name) : QCString());
    tok = doctokenizerYYlex();
  }
  doctokenizerYYsetStatePara();
  if (tok == 0)
  {
    docWarn("unexpected end of comment block while parsing the argument of command %s",
            cmdName.data());
    retval = 0;
  }
  else
  {
    auto *par = new DocPara(this);
    m_paragraphs.append(par);
    retval = par->parse();
    par->markFirst();
    par->markLast();
  }
  popNode(this);
  return retval;
}

int DocParamList::parseXml(const QCString &paramName)
{
  pushNode(this);
  addParamName(this, m_type, paramName);
  int retval = RC_OK;
  for (;;)
  {
    auto par = std::make_unique<DocPara>(this);
    retval = par->parse();
    if (par->isEmpty()) break;
    if (m_paragraphs.isEmpty())
      par->markFirst();
    else
      m_paragraphs.getLast()->markLast(false);
    par->markLast();
    m_paragraphs.append(std::move(par));
    if (retval != RC_CLOSEXML) break;
    QCString closed = g_token->name.lower();
    if (closed == "param" || closed == "typeparam" || closed == "exception") break;
  }
  if (retval == 0)
    docWarn("unterminated param or exception tag");
  else
    retval = RC_OK;
  popNode(this);
  return retval;
}
