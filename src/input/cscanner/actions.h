/*
 * Declares the functions through which the scanner's rules act on the run in progress. Most take
 * the reentrant scanner handle; those that need less take the CScannerState, an Entry or plain
 * strings. What one call has to leave for a later one, such as a start condition to return to, an
 * open bracket count or half-read text, lives in CScannerState. Everything is static, so the
 * definitions must be in the translation unit that includes this, and yyscan_t and the string,
 * enum and argument types must be declared before it. g_activeRun is one pointer for all runs, so
 * a nested run that sets it has to put the old value back.
 */
#ifndef CSCANNER_ACTIONS_H
#define CSCANNER_ACTIONS_H

// The action helpers of the C-family scanner. They are defined in the *.inc files, which
// compile inside the generated scanner so that they can use its start conditions and buffer;
// the rules call them through these declarations.

class Entry;
// The declarations below use the state by pointer or reference, so this is enough for them; a
// function body that touches a member needs the full definition first.
struct CScannerState;

// frontend.inc: state, positions and the entry helpers shared by all rules
static void initParser(yyscan_t yyscanner);
static void initEntry(yyscan_t yyscanner);
// The state's current entry belongs to the run until it has a parent, and the state's destructor
// deletes it if it has none. Code that replaces current must attach or delete the old entry first,
// or it leaks.
static void newEntry(yyscan_t yyscanner);
static void setContext(yyscan_t yyscanner);
static void lineCount(yyscan_t yyscanner);
// Gets no scanner handle, so the tab width and the starting column are passed in. The state keeps
// two columns that must not be mixed: g_column counts from 0 with tabs expanded, yyColNr from 1
// with a tab as one.
static int computeIndent(const char *s, int startIndent, int tabSize);
static void addType(Entry *current);
static QCString stripQuotes(const char *s);
static bool hasPrefix(const QCString &s, const char *prefix);
static void restoreEntryAfterBodyDoc(CScannerState &s);

// directives.inc: preprocessor lines that reach the scanner
static void startLineMarker(yyscan_t yyscanner);
static void directiveFallback(yyscan_t yyscanner);
static void startCopiedLineMarker(yyscan_t yyscanner);
static void copyLineMarkerText(yyscan_t yyscanner);

// doccomments.inc: special comments and their hand-over to the comment front end
enum class DocOpener
{
  // The block forms run to the closing star and slash, the line forms to the end of the line, so
  // the opener also decides how the comment ends.
  BlockExcl, // "/*!"
  BlockStar, // "/**"
  LineExcl,  // "//!"
  LineSlash  // "///"
};
static void openDocComment(yyscan_t yyscanner, DocOpener kind, bool inBody);
static void startCommentBlock(yyscan_t yyscanner, bool brief);
static void handleCommentBlock(yyscan_t yyscanner, const QCString &doc, bool brief);
static void endLineDocComment(yyscan_t yyscanner);
static bool endOneLineDoc(yyscan_t yyscanner);
static void endBlockDocComment(yyscan_t yyscanner);
// This and the next one report through their result whether a section is still open where the
// comment stops; the calling rule has to look at it.
static bool blockLeftOpenAtCommentEnd(yyscan_t yyscanner);
static bool sectionLeftOpenAtCommentEnd(yyscan_t yyscanner, const QCString &name);
static void verbatimDecoration(yyscan_t yyscanner);
static void addDocIndent(yyscan_t yyscanner, int startColumn);
static void docEndOfFile(yyscan_t yyscanner);
static void handleParametersCommentBlocks(yyscan_t yyscanner, ArgumentList *al);

// shared.inc: the rules that many states share
static void startIgnoreBlockComment(yyscan_t yyscanner);
static void startIgnoreLineComment(yyscan_t yyscanner);
static void sharedHash(yyscan_t yyscanner);
// The meaning of a single quote depends on the language. In PHP and JavaScript it opens a string
// (singleQuoteStrings()); in C++ it opens a character literal but also separates digits, as in
// 1'000'000, where taking it for an opener would swallow the code behind it.
static void sharedSingleQuote(yyscan_t yyscanner);
static void sharedDoubleQuote(yyscan_t yyscanner);

// names.inc: member names, template arguments and operator names
static bool nameIsOperator(const QCString &name);
// Returns the new name and leaves its argument alone, unlike tidyDecltype, which changes the
// string it is given.
static QCString normalizeOperatorName(const QCString &name);
static void startTemplateParamList(yyscan_t yyscanner);
static void memberName(yyscan_t yyscanner);
static bool phpAfterFunctionWord(const CScannerState &s);
/** C#'s nullable mark '?': added to the type read so far, after its array brackets. */
static void csharpNullableMark(yyscan_t yyscanner);
static void tidyDecltype(QCString &type);
// A requires-clause can stand in several places, so the caller names the state to go on in. It is
// kept in lastRequiresContext, since endRequiresClause gets no such argument.
static void startRequiresClause(yyscan_t yyscanner, int context);
static void endRequiresClause(yyscan_t yyscanner);
static void typeTemplateArgsOpen(yyscan_t yyscanner);
static void modifierBeforeTypeParams(yyscan_t yyscanner);
static void nameBeforeTemplateArgs(yyscan_t yyscanner);
static void templateArgsBeforeParen(yyscan_t yyscanner);

// arglists.inc: argument lists
static void startArgList(yyscan_t yyscanner, int next);
static void argText(yyscan_t yyscanner, const char *text);
// Until the pending text is moved over, *copyArgString lacks the tail held in argTextPending, so
// this has to run before anything reads or edits the target.
static void flushArgText(yyscan_t yyscanner);
static void argSingleQuote(yyscan_t yyscanner);
static QCString withoutVarianceWords(const QCString &name);
static void startArgRawString(yyscan_t yyscanner);
static void endArgList(yyscan_t yyscanner);
static void endArgComment(yyscan_t yyscanner);
static void endOfFileInside(yyscan_t yyscanner, const char *what, int startLine);
// Has to run when the bracket opens, because at the end of the file it is too late to learn where
// that was. The state has room for one such record, so a later mark replaces the earlier one.
static void markOpenBrackets(yyscan_t yyscanner, int depth, int resumeState);
static bool readOnAfterOpenBrackets(yyscan_t yyscanner, int startLine);
static bool readOnAfterUnclosedSuffix(yyscan_t yyscanner);
static void startSkippedDeclarationGroup(yyscan_t yyscanner, int back);

// knr.inc: qualifiers after an argument list and K&R parameter declarations
static void funcQualifier(yyscan_t yyscanner, const char *text, uint64_t bit);
static bool checkForKnRstyleC(yyscan_t yyscanner);
// One declaration may name several parameters: in "int a, *b;" both share "int", which
// oldStyleArgType holds, while the "*" belongs to b alone.
static void endKnRParamDecl(yyscan_t yyscanner);

// declend.inc: the end of a declaration
static bool isBuiltinTypeWord(const QCString &w);
static bool namedAfterKeyword(const CScannerState &s, const QCString &name);
// The ending character is passed because it decides what follows: in "int a, b;" the comma leaves
// another declarator of the same type to read, while the semicolon ends the declaration.
static void completeDeclaration(yyscan_t yyscanner, char c);
static void endVariableDeclaration(yyscan_t yyscanner, char c);

// bodies.inc: skipped bodies
static void startBodySkip(yyscan_t yyscanner);
static void endBodySkip(yyscan_t yyscanner);
static void startBodyTrailingDoc(yyscan_t yyscanner);
static void startSkipString(yyscan_t yyscanner, int state);
static void startTrailingDoc(yyscan_t yyscanner);
static void skipVerbatimString(yyscan_t yyscanner);

// initializers.inc: variable initializers
static void startInitializer(yyscan_t yyscanner, int back, const char *first, int depth);
static void endInitializer(yyscan_t yyscanner);
static void initializerCloseAngles(yyscan_t yyscanner, int n);
static void initializerSingleQuote(yyscan_t yyscanner);

// copy.inc: copying groups and strings
static void startCopyString(yyscan_t yyscanner, int state);
static void copyGroupQuote(yyscan_t yyscanner, QGString *target, char quote);
static void copyRawText(yyscan_t yyscanner);
// A ")" with a quote behind it is not enough; the delimiter must stand between them. In R"x(a)"
// b)x" the first )" is still text and )x" is the end.
static bool rawStringEnds(yyscan_t yyscanner);

// compound.inc: compound keywords and heads, bodies, enumerators, access sections, braces
enum class KwPos
{
  Before,       // the position is recorded before the keyword's lines are counted
  After,        // after them
  AfterNoColumn // after them, without a start column
};
static void accessSection(yyscan_t yyscanner, Protection prot, MethodTypes mt);
static void rejectWord(yyscan_t yyscanner, int n);
static void wordAsName(yyscan_t yyscanner);
// Java has no struct or union keyword, so a word that opens a compound in C++ may be a plain
// identifier there.
static bool javaOrdinaryWord(yyscan_t yyscanner);
static bool ordinaryWordWhen(yyscan_t yyscanner, bool ordinary);
static void interfaceKeyword(yyscan_t yyscanner);
static void boxedValueType(yyscan_t yyscanner);
static void startCliProperty(yyscan_t yyscanner, MethodTypes mt);
static void recordPosition(CScannerState &s, bool column);
// section, keep and add are neighbouring integers that convert to each other silently, so swapped
// arguments still compile.
static void compoundKeyword(yyscan_t yyscanner, int section, uint64_t keep, uint64_t add,
                            const char *typeWord, KwPos pos);
static void objcMode(yyscan_t yyscanner, bool on);
static void dropDeclaration(CScannerState *s);
static void compoundNameBeforeAngle(yyscan_t yyscanner);
static void objcTypeParams(yyscan_t yyscanner);
static void forwardDeclaration(yyscan_t yyscanner);
static void compoundBodyStart(yyscan_t yyscanner);
static void startBody(yyscan_t yyscanner, int state);
static void compoundHeadWord(yyscan_t yyscanner);
static void compoundHeadParen(yyscan_t yyscanner);
static void baseListStart(yyscan_t yyscanner);
static void baseNameText(yyscan_t yyscanner);
static void addBase(CScannerState &s, Protection prot, Specifier virt);
static void baseSeparator(yyscan_t yyscanner);
static void baseListBodyStart(yyscan_t yyscanner);
static void baseListSemicolon(yyscan_t yyscanner);
static void objcBodyWithoutBrace(yyscan_t yyscanner);
static void endObjCInterface(yyscan_t yyscanner);
static void endCompoundBody(yyscan_t yyscanner);
static void qualifyCompoundName(CScannerState &s);
static void unclosedBody(yyscan_t yyscanner);
static void startBodyComment(yyscan_t yyscanner, bool doc);
// The fence length is kept with the section name, so that a shorter run of fence characters inside
// the section can be told from its end.
static void bodyCommentSection(yyscan_t yyscanner, const QCString &name, int fence);
static void bodyCommentSectionEnd(yyscan_t yyscanner, const char *name);
static void typedefTailName(yyscan_t yyscanner);
static void typedefTailAnonymous(yyscan_t yyscanner);
static void trailingDeclarator(yyscan_t yyscanner);
static void endTrailingDeclarator(yyscan_t yyscanner, char c);
static void endEnumerator(yyscan_t yyscanner, bool javaEnd);
static void mainStateBrace(yyscan_t yyscanner);
static void enumWithoutName(yyscan_t yyscanner);
static void classKeyword(yyscan_t yyscanner);
static void recordKeyword(yyscan_t yyscanner);
static bool startsPrimaryConstructor(const CScannerState &s);
static bool hasPrimaryConstructor(const CScannerState &s);
static void expressionBodiedProperty(yyscan_t yyscanner);
static void structKeyword(yyscan_t yyscanner);
static void unionKeyword(yyscan_t yyscanner);
static void enumKeyword(yyscan_t yyscanner);
static void baseTemplateClose(yyscan_t yyscanner);
static void startBareTrailingDoc(yyscan_t yyscanner);
static void openMemberGroup(yyscan_t yyscanner);
static void closeMemberGroup(yyscan_t yyscanner);
static void csharpExplicitInterfaceName(Entry *e);
static void ordinaryParen(yyscan_t yyscanner);
static void startFuncPtr(yyscan_t yyscanner, const char *text);
static void startConstraints(yyscan_t yyscanner);
static void addConstraintType(CScannerState &s, const char *text);
static void endConstraints(yyscan_t yyscanner, char c);
static void headDocComment(yyscan_t yyscanner, DocOpener kind);

// defines.inc: macro definitions
static void endMacroDefinition(yyscan_t yyscanner);

// using.inc: using-declarations, namespace aliases and imports
static void usingName(yyscan_t yyscanner);
static void attachUsing(yyscan_t yyscanner, const QCString &name, int section);
static bool startModuleDeclaration(yyscan_t yyscanner);
static QCString phpName(const char *text);
static QCString dotsToScope(const QCString &name);
static void endAliasDeclaration(yyscan_t yyscanner);

// proto.inc: prototypes written after a documentation command
static void protoArgList(yyscan_t yyscanner);
static void endPhpConstant(yyscan_t yyscanner);
static void idlAttribute(yyscan_t yyscanner, uint64_t bit, bool property);
static void endIdlProperty(yyscan_t yyscanner);
static void prototypeParameterDocs(yyscan_t yyscanner);
// The collected texts point to macro entries they do not own, so those entries must still exist
// when this runs.
static void applyMacroDocTexts(CScannerState &s);
static void recordNamespaceAlias(const char *alias, const QCString &target);
static void shareAnchors(const Entry *orig, Entry *copy);
/** The scan in progress; a prototype read from a comment fills its current entry. */
static CScannerState *g_activeRun = nullptr;

// objc.inc: Objective-C methods and properties, and the "@" words of Java annotations
static void objcMethodHead(yyscan_t yyscanner);
// A selector is spread over the method head: "- (int)add:(int)a to:(int)b" has the selector
// add:to:, with types and parameter names between its parts.
static void objcSelectorName(yyscan_t yyscanner);
static bool objcTypeParen(yyscan_t yyscanner, QCString &type);
static void objcKeyword(yyscan_t yyscanner);
static void objcKeywordArgName(yyscan_t yyscanner);
static void objcAfterSelector(yyscan_t yyscanner, bool inSelector);
static void objcMethodEnd(yyscan_t yyscanner, bool body);
static void objcPropertyStorage(yyscan_t yyscanner, uint64_t bit);
static void objcAtWord(yyscan_t yyscanner, bool withArgs);

// scriptlangs.inc: rules of D and JavaScript alone
static void dTemplateBlock(yyscan_t yyscanner);
// A slash alone does not tell: in "a / b" it divides, in "x = /b/" it opens a regular expression.
// What was read before it has to decide, and a wrong guess would hide quotes and braces or take
// them for code.
static bool regexMayStartHere(yyscan_t yyscanner);
static void dAggregateTemplateParams(yyscan_t yyscanner);
static void dBaseInstanceArgs(yyscan_t yyscanner);
// What the block declares goes into skippedBlock, which the state owns, so it is freed with the
// run and stays out of the entry tree.
static void startUnittestSkip(yyscan_t yyscanner);
static void dWordFallback(yyscan_t yyscanner);
static void dContractBlock(yyscan_t yyscanner);
static bool dTemplateFunctionParams(yyscan_t yyscanner);
static void dAttribute(yyscan_t yyscanner, bool withArgs);
static bool dAttributesOnly(const QCString &text);
// Attribute blocks nest, and dBlockProtections keeps the protection in force before each open one.
// Every opening needs its matching close, or the declarations after the block get the wrong
// protection.
static Protection dBlockProtection(const Entry *e, Protection outer);
static void dWholeString(yyscan_t yyscanner);
static void dStringText(yyscan_t yyscanner, const char *text);
static void dHeredocString(yyscan_t yyscanner);
static void regexLiteralOrSlash(yyscan_t yyscanner);
static bool jsCallStatement(yyscan_t yyscanner);
static bool jsDeclaresNothing(const CScannerState &s, const Entry *e);
// Takes the entry as non-const and may change it, while jsDeclaresNothing above can only inspect
// it; the order in which a rule calls the two therefore matters.
static bool jsFunctionFromAssignment(const CScannerState &s, Entry *e);
static bool jsFunctionExpressionStatement(yyscan_t yyscanner);
static void objcPropertyDeclaratorType(Entry *e);

#endif
