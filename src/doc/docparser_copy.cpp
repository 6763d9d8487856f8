// Text brought in from elsewhere: documentation copied from another symbol and the entries of
// cross-reference lists.

#include "cmdmapper.h"
#include "collections.h"
#include "config.h"
#include "classdef.h"
#include "docparser_p.h"
#include "filenames.h"
#include "textescape.h"
#include "filedef.h"
#include "groupdef.h"
#include "memberdef.h"
#include "namespacedef.h"
#include "pagedef.h"
#include "quorvex.h"
#include "reflist.h"
#include "util.h"

using namespace docparser;

namespace
{
/** The definition that \a commandName names, with its texts; false when there is none. */
bool findDocsForMemberOrCompound(const char *commandName, QCString *pDoc, QCString *pBrief,
                                 Definition **pDef)
{
  *pDoc = QCString();
  *pBrief = QCString();
  *pDef = nullptr;
  // "A#f" is looked up as "A::f".
  QCString cmdArg = substitute(commandName, "#", "::");
  int l = (int)cmdArg.length();
  if (l == 0) return false;

  int funcStart = cmdArg.find('(');
  if (funcStart == -1)
  {
    funcStart = l;
  }
  else
  {
    // "operator()(int)": the second parenthesis starts the argument list
    int secondParen = cmdArg.find('(', funcStart + 1);
    // For "operator()(int)" the parentheses open at 8 and 10 and the first closes at 9. As 9 < 10,
    // the name ends at 10, giving "operator()" and "(int)". In "f(void (*)(int))" the second one
    // opens before any closes, so the name stays "f".
    int closeParen = cmdArg.find(')', funcStart + 1);
    if (secondParen != -1 && closeParen != -1 && closeParen < secondParen) funcStart = secondParen;
  }
  QCString name = removeRedundantWhiteSpace(cmdArg.left((uint)funcStart));
  QCString args = cmdArg.right((uint)(l - funcStart));

  MemberDef *md = nullptr;
  ClassDef *cd = nullptr;
  FileDef *fd = nullptr;
  NamespaceDef *nd = nullptr;
  GroupDef *gd = nullptr;
  // Members are tried first, with the argument list if one was written. A context with a dot in it
  // is not passed on as a scope.
  bool found =
      getDefs(g_context.find('.') == -1 ? g_context : QCString(), name,
              args.isEmpty() ? nullptr : args.data(), md, cd, fd, nd, gd, false, nullptr, true);
  if (found && md)
  {
    *pDoc = md->documentation();
    *pBrief = md->briefDescription();
    *pDef = md;
    return true;
  }

  // Tries the name in the current scope and then in each enclosing one. With the context "A::B"
  // and the name "x" the rounds look for "A::B::x", "A::x" and "x"; the offset goes 4, 1, 0.
  // Groups, pages and files are looked up without a scope prefix.
  int scopeOffset = (int)g_context.length();
  for (;;)
  {
    QCString fullName = cmdArg;
    if (scopeOffset > 0) fullName.prepend(g_context.left((uint)scopeOffset) + "::");
    Definition *def = nullptr;
    if (Quorvex::classSDict && (def = Quorvex::classSDict->find(fullName)))
    {
    }
    else if (Quorvex::namespaceSDict && (def = Quorvex::namespaceSDict->find(fullName)))
    {
    }
    else if (Quorvex::groupSDict && (def = Quorvex::groupSDict->find(cmdArg)))
    {
    }
    else if (Quorvex::pageSDict && (def = Quorvex::pageSDict->find(cmdArg)))
    {
    }
    else if (Quorvex::inputNameDict)
    {
      bool ambig = false;
      FileDef *f = findFileDef(Quorvex::inputNameDict, cmdArg.data(), ambig);
      // A file name that fits several files counts as not found.
      if (f && !ambig) def = f;
    }
    if (def)
    {
      *pDoc = def->documentation();
      *pBrief = def->briefDescription();
      *pDef = def;
      return true;
    }
    if (scopeOffset == 0) return false;
    int i = g_context.findRev("::", scopeOffset - 1);
    scopeOffset = i == -1 ? 0 : i;
  }
}
} // namespace

void DocCopy::parse(DocNodeList &children)
{
  QCString doc, brief;
  Definition *def = nullptr;
  if (!findDocsForMemberOrCompound(m_link.data(), &doc, &brief, &def))
  {
    docWarn("target %s of \\copydoc command not found", m_link.data());
    return;
  }
  // If A copies B and B copies A, parsing A puts B and then A on the stack; the second request for
  // B is found there and refused.
  for (Definition *d : g_copyStack)
  {
    if (d == def)
    {
      docWarn("recursive call chain of \\copydoc commands detected at %d\n", doctokenizerYYlineno);
      return;
    }
  }
  // The outer text's records are set aside here and merged with those of the copied text below: if
  // the outer text documents a and the copy adds b, the result holds both.
  bool hasParamCommand = g_hasParamCommand;
  bool hasReturnCommand = g_hasReturnCommand;
  std::set<std::string> paramsFound = g_paramsFound;

  // Needed because parsing the copied text replaces the tokenizer's input; the pop resumes the
  // outer text where it stopped. g_fileName is left alone, so warnings name the file that holds
  // the copy command.
  docParserPushContext(false);
  g_scope = def;
  Definition *outer = def->definitionType() == Definition::TypeMember ? def->getOuterScope() : def;
  // A member's text resolves its names in the scope around the member, that of another entity in
  // the entity itself.
  if (outer && outer != (Definition *)Quorvex::globalScope) g_context = outer->name();
  g_styleStack.clear();
  g_nodeStack.clear();
  g_paramsFound.clear();
  g_copyStack.push_back(def);

  // Parses one text straight into the list of the copying text, so the copied paragraphs become
  // its siblings. Brief and details run through it in turn and both add to the records.
  auto parseText = [&](QCString text)
  {
    text += "\n";
    internalValidatingParseDoc(parent(), children, text);
    hasParamCommand = hasParamCommand || g_hasParamCommand;
    hasReturnCommand = hasReturnCommand || g_hasReturnCommand;
    paramsFound.insert(g_paramsFound.begin(), g_paramsFound.end());
  };
  if (m_copyBrief) parseText(brief);
  if (m_copyDetails) parseText(doc);

  g_copyStack.pop_back();
  // Checked before the pop, which puts the outer stacks back.
  if (!g_styleStack.empty() || !g_nodeStack.empty())
    docWarn("internal error: style or node stack not empty after copying %s", m_link.data());
  docParserPopContext(true);
  g_hasParamCommand = hasParamCommand;
  g_hasReturnCommand = hasReturnCommand;
  g_paramsFound = paramsFound;
}

int handleDocCopy(DocNode *parent, DocNodeList &children)
{
  // Copied now, because the calls to the tokenizer below put the command's argument in the same
  // token.
  QCString cmdName = g_token->name;
  int cmdId = Mappers::cmdMapper->map(cmdName);
  int tok = doctokenizerYYlex();
  // an argument error drops only the command: the text after it is parsed as usual
  if (tok != TK_WHITESPACE)
  {
    docWarn("expected whitespace after %s command", cmdName.data());
    return TK_NEWPARA;
  }
  tok = doctokenizerYYlex();
  if (!isWordArgument(tok, cmdName)) return TK_NEWPARA;
  // The two flags select brief and details; CMD_COPYDOC sets both.
  DocCopy copy(parent, g_token->name, cmdId == CMD_COPYDOC || cmdId == CMD_COPYBRIEF,
               cmdId == CMD_COPYDOC || cmdId == CMD_COPYDETAILS);
  copy.parse(children);
  return TK_NEWPARA;
}

// False means that the item should not appear, and handleXRefItem then discards the node. A
// missing list entry is reported but returns true, which keeps the node without title or text.
bool DocXRefItem::parse()
{
  RefList *refList = Quorvex::xrefLists ? Quorvex::xrefLists->find(m_key) : nullptr;
  if (!refList) return false;
  static const struct
  {
    const char *key;
    const char *option;
  } switches[] = {{"todo", "GENERATE_TODOLIST"},
                  {"test", "GENERATE_TESTLIST"},
                  {"bug", "GENERATE_BUGLIST"},
                  {"deprecated", "GENERATE_DEPRECATEDLIST"}};
  // A key that is not in the table has no switch here, so its items are kept.
  for (const auto &s : switches)
    if (m_key == s.key && !Config_getBool(s.option)) return false;

  RefItem *item = refList->getRefItem(m_id);
  if (!item)
  {
    docWarn("internal error: no item %d in the list %s", m_id, m_key.data());
    return true;
  }
  if (g_memberDef && g_memberDef->name().left(1) == "@")
  {
    // anonymous entities cannot be linked to
    m_file = "@";
    m_anchor = "@";
  }
  else
  {
    m_file = convertNameToFile(refList->listName(), false, true);
    m_anchor = item->listAnchor;
  }
  m_title = refList->sectionTitle();
  if (!item->text.isEmpty())
  {
    // The item's text is parsed while the surrounding paragraph is still being read, so the
    // tokenizer's place in it has to be saved.
    docParserPushContext();
    internalValidatingParseDoc(this, m_children, item->text);
    docParserPopContext();
  }
  return true;
}

int DocPara::handleXRefItem()
{
  int tok = doctokenizerYYlex();
  if (tok != TK_WHITESPACE) docWarn("internal error: no space after a cross-reference item");
  doctokenizerYYsetStateXRefItem();
  tok = doctokenizerYYlex();
  if (tok == RC_OK)
  {
    auto *ref = new DocXRefItem(this, g_token->id, g_token->name.data());
    // The list takes ownership only of a node that is kept; a refused one has to be deleted here.
    if (ref->parse())
      m_children.append(ref);
    else
      delete ref;
  }
  // Restored whether or not an item was read, so that the rest of the paragraph is read in its
  // usual state.
  doctokenizerYYsetStatePara();
  return tok;
}
