/*
 * Turns a documentation text into a tree of nodes and keeps the state of the running parse in
 * namespace-level variables. The two top-level parses save that state with docParserPushContext,
 * reset it, give the text to the tokenizer, let the root node parse itself and restore the state,
 * so that one parse can run inside another. Text brought in during a parse goes through
 * internalValidatingParseDoc, which adds paragraphs to an existing list and replaces the
 * tokenizer's input; a caller in the middle of a text therefore pushes a context first. The state
 * is shared without locks, so parses have to run one at a time.
 */
#include "docparser.h"

#include <cstdarg>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <memory>

#include "config.h"
#include "debug.h"
#include "definition.h"
#include "docparser_p.h"
#include "doctokenizer.h"
#include "filenames.h"
#include "ftextstream.h"
#include "groupdef.h"
#include "memberdef.h"
#include "message.h"
#include "namespacedef.h"
#include "pagedef.h"
#include "printdocvisitor.h"
#include "quorvex.h"
#include "searchindexintf.h"
#include "util.h"

namespace docparser
{
Definition *g_scope = nullptr;
Definition *g_linkScope = nullptr;
QCString g_context;
bool g_inSeeBlock = false;
bool g_xmlComment = false;
bool g_insideHtmlLink = false;
// The nodes being parsed, innermost last. popNode expects them to leave in reverse order, and the
// size is the depth that nestingLimitReached checks.
std::vector<DocNode *> g_nodeStack;
std::vector<DocStyleChange *> g_styleStack;
std::vector<DocStyleChange *> g_initialStyleStack;
// Definitions whose texts are being copied at the moment. DocCopy::parse searches it to stop a
// cycle, which is why a reset must not clear it.
std::vector<Definition *> g_copyStack;
// Not saved in DocParserContext; validatingParseDoc swaps it out and back by hand.
std::vector<DocNode *> g_inheritedSections;
QCString g_fileName;
QCString g_relPath;
bool g_hasParamCommand = false;
bool g_hasReturnCommand = false;
std::set<std::string> g_paramsFound;
MemberDef *g_memberDef = nullptr;
bool g_isExample = false;
QCString g_exampleName;
QCString g_searchUrl;
QCString g_includeFileText;
// Also outside DocParserContext: the page stays the same while nested texts are parsed for it.
QCString g_outputPage;
std::set<std::pair<int, std::string>> g_anchorsOnPage; // (visitor, anchor) written on the page
uint g_includeFileOffset = 0;
uint g_includeFileLength = 0;

namespace
{
/** One saved parser state. */
struct DocParserContext
{
  Definition *scope;
  QCString context;
  bool inSeeBlock;
  bool xmlComment;
  bool insideHtmlLink;
  std::vector<DocNode *> nodeStack;
  std::vector<DocStyleChange *> styleStack;
  std::vector<DocStyleChange *> initialStyleStack;
  std::vector<Definition *> copyStack;
  QCString fileName;
  QCString relPath;
  bool hasParamCommand = false;
  bool hasReturnCommand = false;
  MemberDef *memberDef;
  std::set<std::string> paramsFound;
  bool isExample;
  QCString exampleName;
  QCString searchUrl;
  QCString includeFileText;
  uint includeFileOffset;
  uint includeFileLength;
  // The outer text's token; the pop puts it back in g_token after deleting the one used in
  // between.
  TokenInfo *token;
  bool fileDefKnown;
  FileDef *fileDef;
};

std::vector<std::unique_ptr<DocParserContext>> g_parserStack;

// The input file of g_fileName, found on the first linked word of a parse.
bool g_fileDefKnown = false;
// Meaningful only while g_fileDefKnown is true. Null is then a valid result too: the lookup ran
// and found no file, and is not repeated.
FileDef *g_fileDef = nullptr;
} // namespace

// Only drops the cached file; the lookup waits until currentFileDef is called.
void setCurrentFileName(const QCString &fileName)
{
  g_fileName = fileName;
  g_fileDefKnown = false;
}

// Spares the lookup when the caller already has the file. A null fd is kept as the answer, and
// g_fileName does not change.
void setCurrentFileDef(FileDef *fd)
{
  g_fileDef = fd;
  g_fileDefKnown = true;
}

FileDef *currentFileDef()
{
  if (!g_fileDefKnown)
  {
    bool ambig = false;
    g_fileDef =
        Quorvex::inputNameDict ? findFileDef(Quorvex::inputNameDict, g_fileName, ambig) : nullptr;
    g_fileDefKnown = true;
  }
  return g_fileDef;
}

void docWarn(const char *fmt, ...)
{
  // Longer messages are cut to fit the buffer. The finished text is passed on through "%s", so a
  // percent sign in it is not read as a format again.
  char buf[4096];
  va_list args;
  va_start(args, fmt);
  vsnprintf(buf, sizeof(buf), fmt, args);
  va_end(args);
  warn_doc_error(g_fileName, doctokenizerYYlineno, "%s", buf);
}

// Normally n is on top and is simply removed. With the stack a, b, c a call for b reports the
// mismatch and drops c and b, leaving a; if n is not on the stack at all, the stack ends up empty.
void popNode(DocNode *n)
{
  if (g_nodeStack.empty() || g_nodeStack.back() != n)
  {
    err("Internal inconsistency: documentation node stack out of step in %s\n",
        g_fileName.data() ? g_fileName.data() : "");
    // Pop up to and including n so that the enclosing parses stay in step.
    while (!g_nodeStack.empty())
    {
      DocNode *top = g_nodeStack.back();
      g_nodeStack.pop_back();
      if (top == n) break;
    }
    return;
  }
  g_nodeStack.pop_back();
}

static bool g_nestingWarned = false;

// True once the stack holds maxNestingDepth nodes. The warning appears once until resetForParse
// clears the flag, however many deeper blocks follow.
bool nestingLimitReached()
{
  if (g_nodeStack.size() < maxNestingDepth) return false;
  if (!g_nestingWarned)
    docWarn("maximum nesting level %u reached; deeper lists, tables and blocks are kept as text",
            maxNestingDepth);
  g_nestingWarned = true;
  return true;
}

/** Resets the state a top-level parse starts from; the copy list stays. */
static void resetForParse(const QCString &fileName)
{
  // Has to run after docParserPushContext, since the values overwritten here are the ones the
  // outer text needs back.
  g_fileName = fileName;
  g_nestingWarned = false;
  g_nodeStack.clear();
  g_styleStack.clear();
  g_initialStyleStack.clear();
  g_inSeeBlock = false;
  g_xmlComment = false;
  g_insideHtmlLink = false;
  g_includeFileText.resize(0);
  g_includeFileOffset = 0;
  g_includeFileLength = 0;
  g_hasParamCommand = false;
  g_hasReturnCommand = false;
  g_paramsFound.clear();
  forgetArgumentTable();
  g_fileDefKnown = false;
  g_linkScope = nullptr;
}
} // namespace docparser

using namespace docparser;

// The new context starts with copies of the current values, so a caller that wants a fresh start
// clears them itself. DocXRefItem::parse does not, and the nesting depth of its text counts on
// from the outer one.
void docParserPushContext(bool saveParamInfo)
{
  doctokenizerYYpushContext();
  auto ctx = std::make_unique<DocParserContext>();
  ctx->scope = g_scope;
  ctx->context = g_context;
  ctx->inSeeBlock = g_inSeeBlock;
  ctx->xmlComment = g_xmlComment;
  ctx->insideHtmlLink = g_insideHtmlLink;
  ctx->nodeStack = g_nodeStack;
  ctx->styleStack = g_styleStack;
  ctx->initialStyleStack = g_initialStyleStack;
  ctx->copyStack = g_copyStack;
  ctx->fileName = g_fileName;
  ctx->relPath = g_relPath;
  // Without this the saved fields keep their empty defaults, so such a push belongs with a pop
  // that has keepParamInfo set; otherwise the pop would wipe the outer text's records.
  if (saveParamInfo)
  {
    ctx->hasParamCommand = g_hasParamCommand;
    ctx->hasReturnCommand = g_hasReturnCommand;
    ctx->paramsFound = g_paramsFound;
  }
  ctx->memberDef = g_memberDef;
  ctx->isExample = g_isExample;
  ctx->exampleName = g_exampleName;
  ctx->searchUrl = g_searchUrl;
  ctx->includeFileText = g_includeFileText;
  ctx->includeFileOffset = g_includeFileOffset;
  ctx->includeFileLength = g_includeFileLength;
  ctx->token = g_token;
  ctx->fileDefKnown = g_fileDefKnown;
  ctx->fileDef = g_fileDef;
  // The nested parse writes to its own token, leaving the one the outer parse is still working
  // with intact.
  g_token = new TokenInfo;
  g_parserStack.push_back(std::move(ctx));
}

void docParserPopContext(bool keepParamInfo)
{
  // With nothing saved the call changes nothing, the tokenizer's context included.
  if (g_parserStack.empty()) return;
  std::unique_ptr<DocParserContext> ctx = std::move(g_parserStack.back());
  g_parserStack.pop_back();
  g_scope = ctx->scope;
  g_context = ctx->context;
  g_inSeeBlock = ctx->inSeeBlock;
  g_xmlComment = ctx->xmlComment;
  g_insideHtmlLink = ctx->insideHtmlLink;
  g_nodeStack = std::move(ctx->nodeStack);
  g_styleStack = std::move(ctx->styleStack);
  g_initialStyleStack = std::move(ctx->initialStyleStack);
  g_copyStack = std::move(ctx->copyStack);
  g_fileName = ctx->fileName;
  g_relPath = ctx->relPath;
  // With keepParamInfo the values found by the nested parse stay in force, so that a copied text
  // can count for the text that copies it.
  if (!keepParamInfo)
  {
    g_hasParamCommand = ctx->hasParamCommand;
    g_hasReturnCommand = ctx->hasReturnCommand;
    g_paramsFound = std::move(ctx->paramsFound);
  }
  g_memberDef = ctx->memberDef;
  g_isExample = ctx->isExample;
  g_exampleName = ctx->exampleName;
  g_searchUrl = ctx->searchUrl;
  g_includeFileText = ctx->includeFileText;
  g_includeFileOffset = ctx->includeFileOffset;
  g_includeFileLength = ctx->includeFileLength;
  g_fileDefKnown = ctx->fileDefKnown;
  g_fileDef = ctx->fileDef;
  delete g_token;
  g_token = ctx->token;
  doctokenizerYYpopContext();
}

// --- ancestry -------------------------------------------------------------------------------

bool insidePRE(DocNode *n)
{
  // The search starts at n itself, and a null n gives false. The other ancestry tests work the
  // same way.
  for (; n; n = n->parent())
    if (n->isPreformatted()) return true;
  return false;
}

bool insideLI(DocNode *n)
{
  for (; n; n = n->parent())
    if (n->kind() == DocNode::Kind_HtmlListItem) return true;
  return false;
}

static bool insideHtmlList(DocNode *n, DocHtmlList::Type t)
{
  // Lists of the other type are passed over rather than ending the search: inside an ordered list
  // within an unordered one, both insideUL and insideOL are true.
  for (; n; n = n->parent())
    if (n->kind() == DocNode::Kind_HtmlList && static_cast<DocHtmlList *>(n)->type() == t)
      return true;
  return false;
}

bool insideUL(DocNode *n)
{
  return insideHtmlList(n, DocHtmlList::Unordered);
}

bool insideOL(DocNode *n)
{
  return insideHtmlList(n, DocHtmlList::Ordered);
}

bool insideTable(DocNode *n)
{
  for (; n; n = n->parent())
    if (n->kind() == DocNode::Kind_HtmlTable) return true;
  return false;
}

// --- entry points ---------------------------------------------------------------------------

/** The name of \a scope as a resolution context; empty for none or the global scope. */
static QCString scopeContext(Definition *scope)
{
  if (scope && scope != (Definition *)Quorvex::globalScope) return scope->name();
  return QCString();
}

static void printTree(DocNode *root)
{
  QGString out;
  {
    // The inner block destroys the stream before out is read.
    FTextStream t(&out);
    PrintDocVisitor v(t);
    root->accept(&v);
  }
  if (out.length()) fwrite(out.data(), 1, out.length(), stdout);
  fflush(stdout);
}

DocRoot *validatingParseDoc(const char *fileName, int startLine, Definition *ctx, MemberDef *md,
                            const char *input, bool indexWords, bool isExample,
                            const char *exampleName, bool singleLine, bool linkFromIndex)
{
  InheritedParseScope inheritedParses;
  docParserPushContext(true);

  if (ctx && ctx != (Definition *)Quorvex::globalScope &&
      (ctx->definitionType() == Definition::TypeClass ||
       ctx->definitionType() == Definition::TypeNamespace))
  {
    g_context = ctx->name();
  }
  else if (ctx && ctx->definitionType() == Definition::TypePage)
  {
    // a page without a scope of its own resolves in the global scope, also when nested
    g_context = scopeContext(static_cast<PageDef *>(ctx)->getPageScope());
  }
  else if (ctx && ctx->definitionType() == Definition::TypeGroup)
  {
    g_context = scopeContext(static_cast<GroupDef *>(ctx)->getGroupScope());
  }
  else
  {
    g_context = QCString();
  }
  // a text a member inherited resolves its links where it was written, as in its base
  if (MemberDef *from = md ? md->inheritsDocsFrom() : nullptr)
  {
    // When this scope is global or neither a class nor a namespace, the context chosen above
    // stays.
    Definition *scope = from->getOuterScope();
    if (scope && scope != (Definition *)Quorvex::globalScope &&
        (scope->definitionType() == Definition::TypeClass ||
         scope->definitionType() == Definition::TypeNamespace))
      g_context = scope->name();
  }
  // g_scope remains the documented entity itself, even where g_context names the scope of a page,
  // a group or a base member.
  g_scope = ctx;

  if (indexWords && Quorvex::searchIndex)
  {
    if (md)
    {
      g_searchUrl = md->getOutputFileBase();
      Quorvex::searchIndex->setCurrentDoc(md, md->anchor(), false);
    }
    else if (ctx)
    {
      g_searchUrl = ctx->getOutputFileBase();
      Quorvex::searchIndex->setCurrentDoc(ctx, ctx->anchor(), false);
    }
  }
  else
  {
    g_searchUrl = QCString();
  }

  resetForParse(fileName);
  g_relPath = (linkFromIndex || !ctx) ? QCString() : relativePathToRoot(ctx->getOutputFileBase());
  g_memberDef = md;
  g_isExample = isExample;
  g_exampleName = exampleName;

  doctokenizerYYlineno = startLine;
  // the last line is read as if it ended in a newline; most texts already do
  size_t inpLen = input ? strlen(input) : 0;
  // Declared outside the block because input may point into it until root->parse() has finished.
  QCString withNewline;
  if (inpLen > 0 && input[inpLen - 1] != '\n')
  {
    withNewline = input;
    withNewline += "\n";
    input = withNewline.data();
  }
  doctokenizerYYinit(input, g_fileName);

  DocRoot *root = new DocRoot(md != nullptr, singleLine);
  // Emptied for this root and put back afterwards, so that a nested parse neither merges nor loses
  // the sections the outer one has collected.
  std::vector<DocNode *> outerInherited; // those of a text whose parse this one is part of
  outerInherited.swap(g_inheritedSections);
  root->parse();
  mergeInheritedSections(root);
  g_inheritedSections.swap(outerInherited);

  if (Debug::isFlagSet(Debug::PrintTree)) printTree(root);

  // Both checks come before the pop, while the member and the parameters found are still those of
  // this text.
  checkUndocumentedParams();
  detectNoDocumentedParams();

  docParserPopContext(false);
  return root;
}

DocText *validatingParseText(const char *input)
{
  docParserPushContext(true);
  g_context = QCString();
  // The name stands in for a file in warnings, as the text comes without one.
  resetForParse("<parseText>");
  g_relPath = QCString();
  g_memberDef = nullptr;
  g_isExample = false;
  g_exampleName = QCString();
  g_searchUrl = QCString();

  DocText *txt = new DocText;
  // For a null text the tokenizer is not started and the node is returned unparsed.
  if (input)
  {
    doctokenizerYYlineno = 1;
    doctokenizerYYinit(input, g_fileName);
    txt->parse();
    if (Debug::isFlagSet(Debug::PrintTree)) printTree(txt);
  }

  docParserPopContext(false);
  return txt;
}

void docSetOutputPage(const QCString &fileBase)
{
  g_outputPage = fileBase;
  g_anchorsOnPage.clear();
}

// Asking also records the anchor, so call it once per anchor written. For visitor 1, file "a" and
// anchor "b" the entry is (1, "a#b"): the first call returns true, the second false, while visitor
// 2 still gets true.
bool docFirstAnchorOnPage(int visitor, const QCString &file, const QCString &anchor)
{
  if (g_outputPage.isEmpty()) return true;
  return g_anchorsOnPage.insert({visitor, file.str() + "#" + anchor.str()}).second;
}

QCString docparser::outputPageOfCurrentText()
{
  return g_outputPage.isEmpty() ? pageOfCurrentText() : g_outputPage;
}

void docFindSections(const char *input, Definition *d, MemberGroup *mg, const char *fileName)
{
  doctokenizerYYFindSections(input, d, mg, fileName);
}

// Appends the paragraphs of doc to children and returns the code that ended the last one. An empty
// doc returns RC_OK and leaves the tokenizer as it was.
int internalValidatingParseDoc(DocNode *parent, DocNodeList &children, const QCString &doc)
{
  int retval = RC_OK;
  if (doc.isEmpty()) return retval;

  doctokenizerYYinit(doc, g_fileName);

  DocPara *lastPar = nullptr;
  bool markFirst = true;
  // Text that continues an existing paragraph list gets no new first paragraph, and the old last
  // one loses its mark as soon as another follows.
  if (!children.isEmpty() && children.getLast()->kind() == DocNode::Kind_Para)
  {
    lastPar = static_cast<DocPara *>(children.getLast());
    markFirst = false;
  }

  do
  {
    auto par = std::make_unique<DocPara>(parent);
    retval = par->parse();
    if (!par->isEmpty())
    {
      // the first paragraph kept is the first; an empty one would leave none marked
      if (markFirst) par->markFirst();
      markFirst = false;
      if (lastPar) lastPar->markLast(false);
      children.append(std::move(par));
      // The call may rearrange the list, so the last paragraph is looked up again by the index it
      // returns.
      uint last = liftInheritedParagraphs(parent, children, children.count() - 1);
      lastPar = static_cast<DocPara *>(children.at(last));
    }
    // handleDocCopy returns TK_NEWPARA on each path, so the loop goes on with the text after the
    // command, even when the copy failed.
    if (retval == RC_COPYDOC) retval = handleDocCopy(parent, children);
  } while (retval == TK_NEWPARA);
  if (lastPar) lastPar->markLast();

  return retval;
}
