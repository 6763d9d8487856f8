#ifndef DOCPARSER_P_H
#define DOCPARSER_P_H

// The markup parser's shared state and helpers, for the parser's own source files only.
// The state is global: a nested parse saves and restores it with docParserPushContext and
// docParserPopContext.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "docnode.h"
#include "doctokenizer.h"
#include "qcstring.h"

class Definition;
class FileDef;
class MemberDef;

/** Why a construct ended. They share the integer space of the token kinds (RC_OK, the first,
 *  is declared with them), so a value between 0 and RC_OK is always a token kind. */
enum ResultCode
{
  RC_SIMPLESECT = 0x10001,
  RC_LISTITEM = 0x10002,
  RC_SECTION = 0x10003,
  RC_SUBSECTION = 0x10004,
  RC_SUBSUBSECTION = 0x10005,
  RC_PARAGRAPH = 0x10006,
  RC_ENDLIST = 0x10008,
  RC_DESCDATA = 0x1000A,
  RC_DESCTITLE = 0x1000B,
  RC_ENDDESC = 0x1000C,
  RC_TABLEROW = 0x1000D,
  RC_TABLECELL = 0x1000E,
  RC_TABLEHCELL = 0x1000F,
  RC_ENDTABLE = 0x10010,
  RC_INTERNAL = 0x10011,
  RC_CLOSEXML = 0x10013,
  RC_ENDBLOCKQUOTE = 0x10014,
  RC_COPYDOC = 0x10015
};

namespace docparser
{
extern Definition *g_linkScope; // set by \_scope: the class or namespace a copied text is from
extern Definition *g_scope;   // definition whose documentation is parsed; null for a plain text
extern QCString g_context;    // scope in which references resolve; empty is the global scope
extern bool g_inSeeBlock;     // a see-also section is being parsed
extern bool g_xmlComment;     // the text is XML-style documentation
extern bool g_insideHtmlLink; // inside a hyperlink text: no automatic links
extern std::vector<DocNode *> g_nodeStack;                // composites being parsed, top last
extern std::vector<DocStyleChange *> g_styleStack;        // open style tags
extern std::vector<DocStyleChange *> g_initialStyleStack; // styles to reopen in the next para
extern std::vector<Definition *> g_copyStack; // definitions whose text is being copied in
extern std::vector<DocNode *> g_inheritedSections; // parameter and exception sections that a
                                                   // {@inheritDoc} of the main text copied in
extern QCString g_fileName;                   // file name reported in warnings
extern QCString g_relPath;                    // path from the page back to the output root
extern bool g_hasParamCommand;
extern bool g_hasReturnCommand;
extern std::set<std::string> g_paramsFound; // parameter names documented so far
extern MemberDef *g_memberDef;
extern bool g_isExample;
extern QCString g_exampleName;
extern QCString g_searchUrl; // words go to the search index only while this is set
extern QCString g_outputPage; // set by docSetOutputPage: the page the text is written on
extern QCString g_includeFileText;
extern uint g_includeFileOffset;
extern uint g_includeFileLength;

/** The page that the text being parsed is documented on (for a definition without a page,
 *  the page of the nearest scope around it that has one); empty when there is none. */
QCString pageOfCurrentText();
/** The output file of the page that the text being parsed is written on: the page set by
 *  docSetOutputPage, else the text's own page. */
QCString outputPageOfCurrentText();

/** The input file of g_fileName, looked up once per top-level parse; may be null. */
FileDef *currentFileDef();
/** Makes \a fileName the file that the text being parsed was written in. */
void setCurrentFileName(const QCString &fileName);
/** Makes \a fd the file whose imports the links of the text being parsed see; warnings keep
 *  naming the file of setCurrentFileName. */
void setCurrentFileDef(FileDef *fd);
/** Joins each parameter or exception section of g_inheritedSections to the member's own one of
 *  the same kind in \a root, its entries first, so that each section appears once. */
void mergeInheritedSections(DocNode *root);
/** Lifts the paragraphs that {@inheritDoc} brought into the paragraph at \a index of
 *  \a children (a paragraph of \a parent) out beside it, as a paragraph holds no other: the
 *  first runs on in the inheriting paragraph, the others follow it as paragraphs of their own,
 *  and the words written after them start another. Returns the index of the last paragraph
 *  that the one at \a index became. */
uint liftInheritedParagraphs(DocNode *parent, DocNodeList &children, uint index);

/** While one lives, the base texts that {@inheritDoc} in parameter, exception and return
 *  sections parse are kept for the other sections of the same text; the outermost one forgets
 *  them when it goes. */
class InheritedParseScope
{
public:
  InheritedParseScope();
  ~InheritedParseScope();
  InheritedParseScope(const InheritedParseScope &) = delete;
  InheritedParseScope &operator=(const InheritedParseScope &) = delete;
};

/** Reports a markup problem at the tokenizer's current line. */
void docWarn(const char *fmt, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

/** Pushes \a n as the innermost composite being parsed. */
inline void pushNode(DocNode *n)
{
  g_nodeStack.push_back(n);
}
/** Pops the innermost composite, which must be \a n. */
void popNode(DocNode *n);
inline uint nodeDepth()
{
  return (uint)g_nodeStack.size();
}
/** Deepest node stack at which a list, table, quote or heading may still open another level;
 *  deeper markup is kept as text so that no input can exhaust the call stack. */
const uint maxNestingDepth = 500;
/** True (warning once per text) when no further level may be opened. */
bool nestingLimitReached();
} // namespace docparser

/** A raw block: the tokenizer state that reads it, its node type and the warning for a
 *  block without its end command. */
struct RawBlock
{
  void (*setState)();
  DocVerbatim::Type type;
  const char *warning;
};
/** The raw block that command \a cmdId opens, or null. */
const RawBlock *rawBlockOf(int cmdId);
/** The style of the style command \a cmdId ("b", "c", "e", ...); false for others. */
bool styleOfCommand(int cmdId, DocStyleChange::Style &s);
/** The inline style of the HTML or XML tag \a tagId; false when it is no style tag. */
bool styleOfTag(int tagId, DocStyleChange::Style &s);
/** Appends the symbol of escape command \a cmdId ("\\", "\\@", ...); false for others. */
bool appendEscapeSymbol(DocNode *parent, DocNodeList &children, int cmdId);
/** Appends the entity symbol of the current token ("&copy;", ...); false for an unknown one. */
bool appendSymbol(DocNode *parent, DocNodeList &children);
void warnUnknownCommand(const QCString &cmdName);

void docParserPushContext(bool saveParamInfo = true);
void docParserPopContext(bool keepParamInfo = false);

int internalValidatingParseDoc(DocNode *parent, DocNodeList &children, const QCString &doc);

bool insidePRE(DocNode *n);
bool insideLI(DocNode *n);
bool insideUL(DocNode *n);
bool insideOL(DocNode *n);
bool insideTable(DocNode *n);

bool defaultHandleToken(DocNode *parent, int tok, DocNodeList &children, bool handleWord = true);
int handleStyleArgument(DocNode *parent, DocNodeList &children, const QCString &cmdName);
/** A style command: style on, its one-word argument, style off; returns what ended the
 *  argument (TK_WORD: the word after it is to be read again). */
int handleStyleCommand(DocNode *parent, DocNodeList &children, DocStyleChange::Style s,
                       const QCString &cmdName);
void handleStyleEnter(DocNode *parent, DocNodeList &children, DocStyleChange::Style s,
                      const HtmlAttribList *attribs);
void handleStyleLeave(DocNode *parent, DocNodeList &children, DocStyleChange::Style s,
                      const char *tagName);
void handlePendingStyleCommands(DocNode *parent, DocNodeList &children);
void handleInitialStyleCommands(DocPara *parent, DocNodeList &children);
void handleUnclosedStyleCommands();
int handleAHref(DocNode *parent, DocNodeList &children, const HtmlAttribList &tagHtmlAttribs);
/** The name a C# cref attribute refers to: "Runner{TResult}" is that language's spelling of
 *  "Runner<TResult>", and in "Options{TResult}.Handle" the dots outside the braces and the
 *  argument list separate scopes. A cref written as an ID string ("T:N.List`1") loses its
 *  kind prefix and the arity marks of its names ("N.List"). Other crefs are returned as
 *  written. */
QCString crefToName(const QCString &cref);
void handleImg(DocNode *parent, DocNodeList &children, const HtmlAttribList &tagHtmlAttribs);
DocAnchor *handleAnchor(DocNode *parent);
DocInternalRef *handleInternalRef(DocNode *parent);
void handleLinkedWord(DocNode *parent, DocNodeList &children);
/** The types of a typed parameter, joined by "|", each as a word or linked word. */
void handleParameterType(DocNode *parent, DocNodeList &children, const QCString &paramTypes);
/** Forgets the argument names checkArgumentName() looked up; every parse starts anew, as
 *  the model may have changed in between. */
void forgetArgumentTable();
/** Records \a name as documented for the member; warns when \a isParam and the member has
 *  no such argument. */
void checkArgumentName(const QCString &name, bool isParam);
/** Warns about the arguments of the member a text documents some but not all of. */
void checkUndocumentedParams();
/** Marks the member's parameters and return value as documented where the text does so. */
void detectNoDocumentedParams();

/** Reads tokens to the end of the text (or of the argument state's text) into \a children
 *  through the inline handler; a command it refuses is "Illegal ... as part of \a partOf",
 *  an HTML tag is warned only with \a warnTags. */
void parseInlineText(DocNode *node, DocNodeList &children, const char *partOf, bool warnTags);
/** True when \a tok is a word argument of \a cmdName; warns otherwise. */
bool isWordArgument(int tok, const QCString &cmdName);

/** \a text without a ".tex" or HTML file extension. */
QCString stripKnownExtensions(const char *text);
/** Moves the children of the paragraphs in \a children up into \a root, dropping the
 *  paragraphs. */
void flattenParagraphs(DocNode *root, DocNodeList &children);
/** Whether a link to Objective-C method \a md is local to the member being documented. */
bool isLocalObjCLink(const MemberDef *md);

/** Reads inline tokens into \a children until \a onTag takes a tag as the end (true) or the
 *  text ends (false); \a onCommand warns about a command the inline handler refused. */
bool readInlineUntil(DocNode *node, DocNodeList &children, const std::function<void()> &onCommand,
                     const std::function<bool()> &onTag);
/** Appends and parses paragraphs of \a node, empty ones too, while \a goOn holds for the code
 *  that ended the last; marks the first and the last. Returns that code. */
int parseParagraphs(DocNode *node, DocNodeList &children, bool (*goOn)(int));
bool isNewPara(int retval);
/** The first token that is neither white space nor a paragraph break. */
int skipBlanks();
/** Warns that \a tok is not the start tag (\a expected, such as "<li>") a list or row must
 *  begin with; a tag is pushed back so that the enclosing paragraph reads it. */
void warnNoStartTag(int tok, const char *expected, const char *eofWarning, bool withSlash);

/** Reads the argument of a reference command into a DocRef appended to \a children. */
void readRef(DocNode *parent, DocNodeList &children, const QCString &cmdName);
/** Reads the target and text of a link command into a DocLink appended to \a children. */
void readLink(DocNode *parent, DocNodeList &children, const QCString &cmdName, bool isJavaLink);

/** Reads the caption of an image or diagram file into \a children and the width and height
 *  options after it; \a command names the command in warnings. */
void parseTitleAndSize(DocNode *node, DocNodeList &children, QCString &width, QCString &height,
                       const char *command);
/** Reads \a file from EXAMPLE_PATH or the example files into \a text; warns when it is missing. */
void readTextFileByName(const QCString &file, QCString &text);
/** The name under which an image is referenced in the output; copies it there on first use. */
QCString findAndCopyImage(const char *fileName, DocImage::Type type);

/** Copies the documentation that the copy command in the current token names. */
int handleDocCopy(DocNode *parent, DocNodeList &children);

#endif
