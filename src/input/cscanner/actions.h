#ifndef CSCANNER_ACTIONS_H
#define CSCANNER_ACTIONS_H

// The action helpers of the C-family scanner. They are defined in the *.inc files, which
// compile inside the generated scanner so that they can use its start conditions and buffer;
// the rules call them through these declarations.

class Entry;

// frontend.inc: state, positions and the entry helpers shared by all rules
static void initParser(yyscan_t yyscanner);
static void initEntry(yyscan_t yyscanner);
static void newEntry(yyscan_t yyscanner);
static void setContext(yyscan_t yyscanner);
static void lineCount(yyscan_t yyscanner);
static int computeIndent(const char *s, int startIndent, int tabSize);
static void addType(Entry *current);
static QCString stripQuotes(const char *s);

// directives.inc: preprocessor lines that reach the scanner
static void startLineMarker(yyscan_t yyscanner);
static void directiveFallback(yyscan_t yyscanner);

// doccomments.inc: special comments and their hand-over to the comment front end
enum class DocOpener
{
  BlockExcl, // "/*!"
  BlockStar, // "/**"
  LineExcl,  // "//!"
  LineSlash  // "///"
};
static void openDocComment(yyscan_t yyscanner, DocOpener kind, bool inBody);
static void startCommentBlock(yyscan_t yyscanner, bool brief);
static void handleCommentBlock(yyscan_t yyscanner, const QCString &doc, bool brief);
static void endLineDocComment(yyscan_t yyscanner);
static void endBlockDocComment(yyscan_t yyscanner);
static void addDocIndent(yyscan_t yyscanner, int startColumn);
static void docEndOfFile(yyscan_t yyscanner);
static void handleParametersCommentBlocks(yyscan_t yyscanner, ArgumentList *al);

// shared.inc: the rules that many states share
static void startIgnoreBlockComment(yyscan_t yyscanner);
static void startIgnoreLineComment(yyscan_t yyscanner);

#endif
