#ifndef COMMENTSCANSTATE_H
#define COMMENTSCANSTATE_H

// State and helpers shared by the comment scanner (commentscan.l) and the files that hold its
// command handlers. Nothing outside those files includes this header.

#include <vector>

#include "qcstring.h"
#include "types.h"

class Entry;
class ParserInterface;

namespace commentscan
{

/** Where copied text goes. */
enum OutputContext
{
  OutputDoc = 0,
  OutputBrief = 1,
  OutputXRef = 2,
  OutputInbody = 3
};

/** Kind of the pending cross-reference item. */
enum XRefKind
{
  XRef_Item = 0,
  XRef_Todo = 1,
  XRef_Test = 2,
  XRef_Bug = 3,
  XRef_Deprecated = 4,
  XRef_None = 5
};

/** How the condition being read is used. */
enum GuardType
{
  Guard_If = 0,
  Guard_IfNot = 1,
  Guard_Skip = 2 // a branch was taken already: read the condition, keep the branch hidden
};

/** One open conditional section. */
struct GuardedSection
{
  bool m_enabled;       // the current branch is visible
  bool m_parentVisible; // the text around the section is visible
};

/** Scanner states a handler may enter. The names differ from the scanner's own state names,
 *  which the generated scanner defines as macros. */
enum class ScanState
{
  InMainText,
  InGuardArg,
  InSkippedSection,
  InAfterGuard,
  InClassNameArg,
  InCategoryNameArg,
  InClassHeaderArg,
  InEnumNameArg,
  InNamespaceNameArg,
  InPackageNameArg,
  InPageNameArg,
  InPageTitleArg,
  InFileNameArg,
  InPrototypeArg,
  InOverloadArg,
  InRelatesArg,
  InInheritArg,
  InExtendsArg,
  InRestOfLineArg,
  InCopyDocArg,
  InRawBlock,
  InSkippedInternal,
  InGroupNameArg,
  InInGroupArg,
  InMemberGroupTitleArg,
  InXRefKeyArg,
  InSectionLabelArg,
  InSubpageLabelArg,
  InAnchorLabelArg,
  InCiteLabelArg
};

// --- per block ---
extern QCString inputString; // the comment followed by one blank
extern int inputPosition;
extern QCString yyFileName;
extern int yyLineNr;
extern Entry *current;
extern ParserInterface *langParser;
extern bool briefEndsAtDot;
extern bool inBody;
extern bool declarationInBody; // the block names something declared inside a body
extern bool needNewEntry;
extern bool parseMore;
extern Protection protection;
extern bool insidePre;
extern bool g_spaceBeforeCmd;
extern bool g_spaceBeforeIf;
extern int g_condCount;
extern int g_sectionLevel;
extern QCString g_sectionLabel;
extern QCString g_sectionTitle;
extern QCString g_memberGroupHeader;
extern bool inGroupParamFound;

// --- kept from block to block ---
extern OutputContext inContext;
extern QCString *pOutputString;
extern bool inInternalDocs;

// --- cross-reference item in progress ---
extern QCString outputXRef;
extern XRefKind xrefKind;
extern XRefKind newXRefKind;
extern QCString xrefItemKey;
extern QCString newXRefItemKey;
extern QCString xrefItemTitle;
extern QCString xrefListTitle;
extern bool xrefAppendFlag;
extern int xrefLineNr; // where the item in progress starts

// --- formula in progress ---
extern QCString formulaText; // with its delimiters
extern QCString formulaEnv;  // "{name}" of an environment formula
extern int formulaNewLines;

// --- arguments of single commands ---
extern QCString functionProto; // the prototype being collected
extern int braceCount;         // open parentheses in it
extern QCString blockName;     // the command that opened a verbatim-like block
extern int g_commentCount;     // open "/*" inside that block
extern QCString g_copyDocArg;

// --- conditional sections ---
extern std::vector<GuardedSection> guards; // innermost on top (back)
extern GuardType guardType;
extern bool enabledSectionFound;
extern QCString g_guardExpr;
extern int g_roundCount;

// --- groups and member groups, kept for one file (commentgroup.cpp) ---
extern int g_memberGroupId; // -1 when no member group is open

/** Switches the output context; see commentscan.l. */
void setOutput(OutputContext ctx);
/** Ends a non-empty brief description; with \a copy the matched text goes to the details. */
void endBrief(bool copy);
/** Appends to the current output text. The text is collected and joined to its target
 *  only by flushOutput(), so that long blocks do not cost a copy of the target per token. */
void addOutput(const char *s);
void addOutput(char c);
/** Joins the collected output to its target; call before reading or changing an entry's
 *  documentation texts or the cross-reference buffer directly. */
void flushOutput();

/** Makes the scanner continue in \a s after the current action. */
void enterState(ScanState s);

/** Turns the current entry into documentation of \a kind; true when the entry documents
 *  something already and the block must be split at the current command. */
bool makeStructuralIndicator(int kind);
/** Whether \a kind is one a structural command has already given to the entry. */
bool getDocSectionName(int kind);

/** Stores the collected cross-reference item in the list \a listName; with \a append it
 *  continues the entry's last item of that list. */
void addXRefItem(const char *listName, const char *itemTitle, const char *listTitle, bool append);
/** Stores the section being read; \a lastPart is the end of its title. */
void addSection(const char *lastPart);
/** Stores an anchor record for \a label. */
void addAnchor(const char *label);
/** Registers the cited \a label. */
void addCite(const char *label);
/** Registers the formula collected in formulaText; returns the text that replaces it. */
QCString addFormula();
/** The documentation of a "name" block becomes that of its member group. */
void groupAddDocs(Entry *e, const char *fileName);

/** Evaluates \a condition and opens the section it guards. */
void handleGuard(const QCString &condition);
/** "endif", "else" and "elseif" met inside a hidden branch. */
void skippedEndIf();
void skippedElse();
void skippedElseIf();

// Command handlers, each named after its command.
bool handleBrief(const QCString &);
bool handleClass(const QCString &);
bool handleHeaderFile(const QCString &);
bool handleProtocol(const QCString &);
bool handleCategory(const QCString &);
bool handleUnion(const QCString &);
bool handleStruct(const QCString &);
bool handleInterface(const QCString &);
bool handleIdlException(const QCString &);
bool handleFn(const QCString &);
bool handleDef(const QCString &);
bool handleOverload(const QCString &);
bool handleEnum(const QCString &);
bool handleNamespace(const QCString &);
bool handlePackage(const QCString &);
bool handlePage(const QCString &);
bool handleMainpage(const QCString &);
bool handleFile(const QCString &);
bool handleDir(const QCString &);
bool handleExample(const QCString &);
bool handleDetails(const QCString &);
bool handleRelated(const QCString &);
bool handleRelatedAlso(const QCString &);
bool handleMemberOf(const QCString &);
bool handleRefItem(const QCString &);
bool handleFormatBlock(const QCString &);
bool handleAddIndex(const QCString &);
bool handleNoSubGrouping(const QCString &);
bool handleShowInitializer(const QCString &);
bool handleHideInitializer(const QCString &);
bool handleCallgraph(const QCString &);
bool handleCallergraph(const QCString &);
bool handleInternal(const QCString &);
bool handleLineBr(const QCString &);
bool handleStatic(const QCString &);
bool handlePure(const QCString &);
bool handlePrivate(const QCString &);
bool handlePrivateSection(const QCString &);
bool handleProtected(const QCString &);
bool handleProtectedSection(const QCString &);
bool handlePublic(const QCString &);
bool handlePublicSection(const QCString &);
bool handleToc(const QCString &);
bool handleInherit(const QCString &);
bool handleExtends(const QCString &);
bool handleCopyDoc(const QCString &);
bool handleIf(const QCString &);
bool handleIfNot(const QCString &);
bool handleElseIf(const QCString &);
bool handleElse(const QCString &);
bool handleEndIf(const QCString &);
bool handleDefGroup(const QCString &);
bool handleAddToGroup(const QCString &);
bool handleWeakGroup(const QCString &);
bool handleIngroup(const QCString &);
bool handleName(const QCString &);
bool handleTodo(const QCString &);
bool handleTest(const QCString &);
bool handleBug(const QCString &);
bool handleDeprecated(const QCString &);
bool handleXRefItem(const QCString &);
bool handleSection(const QCString &);
bool handleSubpage(const QCString &);
bool handleAnchor(const QCString &);
bool handleCite(const QCString &);

} // namespace commentscan

#endif
