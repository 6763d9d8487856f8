// References, links, citations and section-reference lists: the argument readers of the
// paragraph and the parsers of their texts.

#include <memory>
#include <vector>

#include "cmdmapper.h"
#include "docparser_p.h"
#include "memberdef.h"
#include "quorvex.h"
#include "section.h"

using namespace docparser;

// At most one suffix goes, and ".tex" is tried first: "a.html.tex" becomes "a.html", not "a". An
// empty configured extension is skipped.
QCString stripKnownExtensions(const char *text)
{
  QCString result(text);
  const QCString &ext = Quorvex::htmlFileExtension;
  uint len = result.length();
  if (result.right(4) == ".tex")
    result = result.left(len - 4);
  else if (!ext.isEmpty() && len >= ext.length() && result.right(ext.length()) == ext)
    result = result.left(len - ext.length());
  return result;
}

// Lifts the contents of the paragraphs in children up one level, in order. Children of another
// kind are not carried over.
void flattenParagraphs(DocNode *root, DocNodeList &children)
{
  // Holds the inner nodes while children is cleared; left in their paragraphs, they would be
  // destroyed with them.
  std::vector<std::unique_ptr<DocNode>> moved;
  for (DocNode *n : children)
  {
    if (n->kind() != DocNode::Kind_Para) continue;
    DocNodeList &inner = static_cast<DocPara *>(n)->children();
    while (!inner.isEmpty())
      moved.push_back(inner.take(0));
  }
  children.clear();
  for (auto &n : moved)
  {
    // The old parent was a paragraph that clear() has just destroyed.
    n->setParent(root);
    children.append(std::move(n));
  }
}

// Without a current member the answer is false and md is not read; otherwise md must not be null.
bool isLocalObjCLink(const MemberDef *md)
{
  return g_memberDef && md->getClassDef() == g_memberDef->getClassDef();
}

// Any refused token, the end of the text (0) included, has been reported by the time false comes
// back, so a caller only has to return.
bool isWordArgument(int tok, const QCString &cmdName)
{
  if (tok == 0)
  {
    docWarn("unexpected end of comment block while parsing the argument of command %s\n",
            cmdName.data());
    return false;
  }
  if (tok != TK_WORD && tok != TK_LNKWORD)
  {
    docWarn("unexpected token %s as the argument of %s", tokToString(tok), cmdName.data());
    return false;
  }
  return true;
}

// Reads until the tokenizer returns 0, so the caller must first put it in a state that ends where
// the text ends. A token that defaultHandleToken refuses is dropped and reading goes on, so one
// bad token does not cut the text short. With warnTags false, a refused HTML tag is dropped
// silently.
void parseInlineText(DocNode *node, DocNodeList &children, const char *partOf, bool warnTags)
{
  int tok;
  while ((tok = doctokenizerYYlex()))
  {
    if (defaultHandleToken(node, tok, children)) continue;
    switch (tok)
    {
    case TK_COMMAND:
      docWarn("Illegal command %s as part of %s", g_token->name.data(), partOf);
      break;
    case TK_SYMBOL:
      docWarn("Unsupported symbol %s found", g_token->name.data());
      break;
    case TK_HTMLTAG:
      if (warnTags) docWarn("Unexpected token %s", tokToString(tok));
      break;
    default:
      docWarn("Unexpected token %s", tokToString(tok));
      break;
    }
  }
}

/** Reads the blank after a command; false (with the warning) when there is none. */
static bool expectWhiteSpace(const QCString &cmdName)
{
  if (doctokenizerYYlex() == TK_WHITESPACE) return true;
  docWarn("expected whitespace after %s command", cmdName.data());
  return false;
}

void readRef(DocNode *parent, DocNodeList &children, const QCString &cmdName)
{
  if (!expectWhiteSpace(cmdName)) return;
  doctokenizerYYsetStateRef();
  int tok = doctokenizerYYlex();
  if (tok == TK_WORD)
  {
    auto *ref = new DocRef(parent, g_token->name, g_context);
    children.append(ref);
    ref->parse();
  }
  else if (tok == 0)
  {
    docWarn("unexpected end of comment block while parsing the argument of command %s",
            cmdName.data());
  }
  else
  {
    docWarn("unexpected token %s as the argument of %s", tokToString(tok), cmdName.data());
  }
  // Only now, as ref->parse() still reads its text in the ref state; the error branches pass here
  // too.
  doctokenizerYYsetStatePara();
}

void readLink(DocNode *parent, DocNodeList &children, const QCString &cmdName, bool isJavaLink)
{
  if (!expectWhiteSpace(cmdName)) return;
  doctokenizerYYsetStateLink();
  int tok = doctokenizerYYlex();
  // back to running text on every path, so a bad argument does not swallow the rest
  doctokenizerYYsetStatePara();
  if (tok != TK_WORD)
  {
    if (tok == 0)
      docWarn("unexpected end of comment block while parsing the argument of command %s",
              cmdName.data());
    else
      docWarn("%s as the argument of %s", tokToString(tok), cmdName.data());
    return;
  }
  auto *lnk = new DocLink(parent, g_token->name);
  children.append(lnk);
  // For "{@link Foo text}." the link keeps "text" and hands back ".", which becomes a word after
  // the link.
  QCString leftOver = lnk->parse(isJavaLink, false);
  if (!leftOver.isEmpty()) children.append(new DocWord(parent, leftOver));
}

void DocPara::handleRef(const QCString &cmdName)
{
  readRef(this, m_children, cmdName);
}

void DocPara::handleLink(const QCString &cmdName, bool isJavaLink)
{
  readLink(this, m_children, cmdName, isJavaLink);
}

void DocPara::handleCite()
{
  // A copy, since reading the next tokens changes g_token->name and the warnings need the command.
  QCString cmdName = g_token->name;
  if (!expectWhiteSpace(cmdName)) return;
  doctokenizerYYsetStateCite();
  int tok = doctokenizerYYlex();
  doctokenizerYYsetStatePara();
  if (!isWordArgument(tok, cmdName)) return;
  g_token->sectionId = g_token->name;
  m_children.append(new DocCite(this, g_token->name, g_context));
}

void DocRef::parse()
{
  pushNode(this);
  // Text written with the reference wins: m_text is used only when this leaves no children.
  parseInlineText(this, m_children, "a \\ref", false);
  if (m_children.isEmpty() && !m_text.isEmpty() && !m_ref.isEmpty())
  {
    // the title of a section of another project comes from its tag file: shown as plain text,
    // never read as markup
    m_children.append(new DocWord(this, m_text));
  }
  else if (m_children.isEmpty() && !m_text.isEmpty())
  {
    // no text of its own: the target's title, shown without links of its own
    g_insideHtmlLink = true;
    // The title goes through the parser that is still busy with this comment, so the outer parse
    // is set aside and taken up again afterwards.
    docParserPushContext(true);
    internalValidatingParseDoc(this, m_children, m_text);
    docParserPopContext(false);
    g_insideHtmlLink = false;
    // The nested parse wraps the title in paragraphs, which must not stay inside a reference in
    // running text.
    flattenParagraphs(this, m_children);
  }
  handlePendingStyleCommands(this, m_children);
  popNode(this);
}

// Returns what follows the closing brace of a Java link in the same word, and an empty string for
// any other ending. Each ending goes through endlink, so that pending styles are handled and
// popNode matches pushNode.
QCString DocLink::parse(bool isJavaLink, bool isXmlLink)
{
  QCString result;
  pushNode(this);
  int tok;
  while ((tok = doctokenizerYYlex()))
  {
    if (defaultHandleToken(this, tok, m_children, false)) continue;
    const QCString &name = g_token->name;
    switch (tok)
    {
    case TK_COMMAND:
      if (Mappers::cmdMapper->map(name) == CMD_ENDLINK)
      {
        if (isJavaLink) docWarn("{@link.. ended with @endlink command");
        goto endlink;
      }
      docWarn("Illegal command %s as part of a \\link", name.data());
      break;
    case TK_SYMBOL:
      docWarn("Unsupported symbol %s found", name.data());
      break;
    case TK_HTMLTAG:
      // A "see" tag ends an XML link without a warning; any other tag that gets here ends the link
      // too, but is reported.
      if (name != "see" || !isXmlLink) docWarn("Unexpected xml/html command %s found", name.data());
      goto endlink;
    case TK_LNKWORD:
    case TK_WORD:
      if (isJavaLink)
      {
        if (name == "}") goto endlink;
        int p = name.find('}');
        if (p != -1)
        {
          // "{@link target text}." ends inside the word: the rest goes back to the caller
          m_children.append(new DocWord(this, name.left((uint)p)));
          // With "text}." p is 4 and the length 6, so "." is returned; with "text}" the test 5 < 5
          // fails and the result stays empty.
          if ((uint)p + 1 < name.length()) result = name.mid((uint)p + 1);
          goto endlink;
        }
      }
      m_children.append(new DocWord(this, name));
      break;
    default:
      docWarn("Unexpected token %s", tokToString(tok));
      break;
    }
  }
  docWarn("Unexpected end of comment while inside link command\n");
endlink:
  if (m_children.isEmpty()) m_children.append(new DocWord(this, m_refText));
  handlePendingStyleCommands(this, m_children);
  popNode(this);
  return result;
}

// m_file and m_anchor are set only when the section is found; otherwise the item keeps its text
// and the target is reported. A null section dictionary counts as an unknown section.
void DocSecRefItem::parse()
{
  pushNode(this);
  doctokenizerYYsetStateTitle();
  parseInlineText(this, m_children, "a \\refitem", true);
  doctokenizerYYsetStatePara();
  handlePendingStyleCommands(this, m_children);

  if (m_target.isEmpty())
  {
    docWarn("reference to empty target");
  }
  else if (SectionInfo *sec = Quorvex::sectionDict ? Quorvex::sectionDict->find(m_target) : nullptr)
  {
    m_file = sec->fileName;
    m_anchor = sec->label;
  }
  else
  {
    docWarn("reference to unknown section %s", m_target.data());
  }
  popNode(this);
}

// A foreign token or command ends the list with a warning, while a malformed \refitem is skipped
// and the list goes on.
void DocSecRefList::parse()
{
  pushNode(this);
  int tok = doctokenizerYYlex();
  // Paragraph breaks are passed over only before the first item; in the loop below, TK_NEWPARA
  // ends the list.
  while (tok == TK_WHITESPACE || tok == TK_NEWPARA)
    tok = doctokenizerYYlex();
  for (; tok; tok = doctokenizerYYlex())
  {
    if (tok == TK_WHITESPACE) continue;
    if (tok != TK_COMMAND)
    {
      docWarn("Unexpected token %s inside section reference list", tokToString(tok));
      break;
    }
    int cmdId = Mappers::cmdMapper->map(g_token->name);
    if (cmdId == CMD_ENDSECREFLIST) break;
    if (cmdId != CMD_SECREFITEM)
    {
      docWarn("Illegal command %s as part of a \\secreflist", g_token->name.data());
      break;
    }
    if (doctokenizerYYlex() != TK_WHITESPACE)
    {
      docWarn("expected whitespace after \\refitem command");
      continue;
    }
    int argTok = doctokenizerYYlex();
    if (argTok != TK_WORD && argTok != TK_LNKWORD)
    {
      docWarn("unexpected token %s as the argument of \\refitem", tokToString(argTok));
      continue;
    }
    auto *item = new DocSecRefItem(this, g_token->name);
    m_children.append(item);
    // Leaves the tokenizer in paragraph state, in which the loop reads the next command.
    item->parse();
  }
  popNode(this);
}
