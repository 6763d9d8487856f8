#ifndef CSCANNERSTATE_H
#define CSCANNERSTATE_H

#include <memory>
#include <vector>

#include "entry.h"
#include "qcstring.h"
#include "srclangext.h"
#include "types.h"

class ParserInterface;

/** Everything one run of the C-family scanner reads and writes. Each run (a file, a compound
 *  body, a prototype) has its own object, so a nested run cannot disturb the outer one. */
struct CScannerState
{
  CScannerState() = default;
  CScannerState(const CScannerState &) = delete;
  CScannerState &operator=(const CScannerState &) = delete;
  ~CScannerState()
  {
    // an entry that is still in the scanner's hands belongs to no one else
    if (tempEntry && tempEntry != current && !tempEntry->parent()) delete tempEntry;
    if (current && !current->parent()) delete current;
  }

  // --- input and position
  const char *inputString = nullptr; ///< the text being scanned
  int inputPosition = 0;             ///< next byte of inputString for the lexer
  QCString yyFileName;               ///< stored into entries as their file
  int yyLineNr = 1;
  int yyColNr = 1;  ///< counted from 1, tabs count one
  int g_column = 0; ///< counted from 0, tabs expanded
  int yyBegLineNr = 1;
  int yyBegColNr = 1;

  // --- entry tree
  Entry *current_root = nullptr; ///< whose children are being collected
  Entry *current = nullptr;      ///< being filled; owned here until attached
  Entry *previous = nullptr;     ///< attached most recently
  Entry *tempEntry = nullptr;
  Entry *firstTypedefEntry = nullptr;
  Entry *memspecEntry = nullptr;
  std::unique_ptr<Entry> skippedBlock; ///< takes what a skipped D unittest block holds
  QGString skippedText;                ///< takes the text of a D contract's block
  std::vector<Protection> dBlockProtections; ///< before each open D attribute block
  ParserInterface *g_thisParser = nullptr;

  // --- language
  SrcLangExt language = SrcLangExt_Unknown;
  bool insideIDL = false;
  bool insideJava = false;
  bool insideCS = false;
  bool insideD = false;
  bool insidePHP = false;
  bool insideObjC = false;
  bool insideJS = false;
  bool insideCpp = true;
  bool insideCli = false;
  /// a single quote opens a string as a double quote does
  bool singleQuoteStrings() const { return insidePHP || insideJS; }

  // --- defaults copied into each new entry
  Protection protection = Public;
  MethodTypes mtype = Method;
  Specifier virt = Normal;
  bool gstat = false;
  bool isTypedef = false;
  Protection baseProt = Public;
  Specifier baseVirt = Normal;

  // --- counters
  int roundCount = 0;
  int curlyCount = 0;
  int squareCount = 0;
  int sharpCount = 0;
  int padCount = 0;
  int initBracketCount = 0;
  int argRoundCount = 0;
  int argSharpCount = 0;
  /// brackets open inside a constructor's initializer list: a brace there is an argument
  int ctorInitDepth = 0;

  // --- saved start conditions
  int lastStringContext = 0;
  int lastCurlyContext = 0;
  int lastCPPContext = 0;
  int lastPreLineCtrlContext = 0;
  int lastCContext = 0;
  int lastContext = 0;
  int docBlockContext = 0;
  int lastSkipRoundContext = 0;
  int lastRoundContext = 0;
  int lastSquareContext = 0;
  int lastInitializerContext = 0;
  int lastRawStringContext = 0;
  int lastSkipVerbStringContext = 0;
  int lastCommentInArgContext = 0;
  int lastCopyArgStringContext = 0;
  int lastCopyArgContext = 0;
  int lastRequiresContext = 0;    ///< where a requires-clause that is read returns to
  int currentArgumentContext = 0; ///< where to go on once an argument list is converted

  // --- text holders
  QCString baseName;
  QCString templateStr;              ///< visible text of a member's template parameter list
  QGString fullArgString;            ///< an argument list with the comments written inside it
  QCString *copyArgString = nullptr; ///< where the visible text of an argument list goes
  /// visible list text read but not yet appended to *copyArgString: appending each token there
  /// would measure the whole target every time
  QGString argTextPending;
  ArgumentList *currentArgumentList = nullptr; ///< receives a template parameter list
  QCString oldStyleArgType;  ///< the type shared by the declarators of one K&R declaration
  QCString knrListArgs;      ///< the argument-list text a K&R reading replaced
  bool knrFirstDecl = false; ///< no K&R parameter declaration has been completed yet
  QCString docBackup;
  QCString phpDocVarType; ///< the type a PHP "@var" gave the declaration being read
  QCString objcArgType;   ///< the type of the Objective-C method parameter being read
  QCString briefBackup;
  QCString g_delimiter; ///< of the raw string being copied
  QCString idlAttr;
  QCString idlProp;
  char lastCopyArgChar = 0; ///< a ")" held back while a trailing comment is read
  QCString requiresText;    ///< the requires-clause being read, as written

  // --- copy targets
  QCString *pCopyQuotedString = nullptr;
  QCString *pCopyRoundString = nullptr;
  QCString *pCopyRawString = nullptr;
  QGString *pCopyCurlyGString = nullptr;
  QGString *pCopyRoundGString = nullptr;
  QGString *pCopyQuotedGString = nullptr;
  QGString *pCopyRawGString = nullptr;
  QGString *pSkipVerbString = nullptr;
  QGString skippedVerbatim; ///< a verbatim string of a skipped body; nothing reads it

  // --- where open constructs began, for the end-of-file warnings
  int argListStartLine = 0;
  int argListEndLine = 0; // the line of the ")" that closed the last argument list
  int bodyStartLine = 0;
  int initializerStartLine = 0;
  int stringStartLine = 0;
  int skippedGroupStartLine = 0; // a skipped attribute or pragma group of a declaration, 0: none
  /// Where the brackets of the declaration being read opened (its parameter list or its
  /// initializer): the text scanned, the offset after the bracket, the braces open there, the
  /// line and the state that reads the next declaration. A file that ends inside them is read
  /// on after the declaration from there, so one garbled line costs only itself.
  struct OpenBrackets
  {
    const char *text = nullptr;
    int offset = 0;
    int depth = 0;
    int line = 0;
    int resumeState = 0;
  } openBrackets;

  // --- documentation comments
  QGString docBlock;     ///< the comment collected so far
  int docBlockPadding = 0; ///< blanks at its start standing for the opener and what precedes it
  QCString docBlockName; ///< the verbatim-like section whose end is awaited
  bool docBlockInBody = false;
  bool docBlockBehindSlashes = false; // "// /**": a block whose lines were commented out
  bool docBlockAutoBrief = false;
  char docBlockTerm = 0; ///< terminator to push back after the hand-over
  bool docBlockOneLine = false; ///< a D trailing line comment: the next "///" line is not its
  int g_fencedSize = 0;
  int docBlockStartLine = 0; ///< where the open comment began, for end-of-file warnings
  int commentStartLine = 0;  ///< where the open ordinary comment began
  bool insideCode = false;

  // --- options, read once per run
  int tabSize = 8;
  bool javadocAutoBrief = false;
  bool hideInBodyDocs = false;

  // --- other flags
  bool insideTryBlock = false;
  bool insideCppQuote = false;

  // --- compound heads, bodies and the declarators after them
  bool externC = false; ///< an extern "C" prefix waits for its brace
  bool needsSemi = false;
  bool insideProtocolList = false;
  const Entry *primaryCtorOwner = nullptr; ///< the C# class whose head has a parameter list
  QCString funcPtrType; ///< the pointer part of a declarator in parentheses ///< the bases being
                        ///< read come from a protocol list
  QCString *specName = nullptr; ///< receives the template arguments of a class head
  QCString msName;              ///< name of the declarator after a body
  QCString msType;              ///< its pointer part
  QCString msArgs;              ///< its array part
  int lastClassTemplSpecContext = 0;
  int lastSkipSharpContext = 0;
  int lastCSConstraint = 0;
  int lastAlignAsContext = 0;
  bool bodyCommentIsDoc = false; ///< the comment copied with a body is a special one
  QCString bodyCommentSection;   ///< the verbatim-like section open in that comment
  int bodyCommentFence = 0;      ///< the length of the fence that opened it

  // --- macro definitions, using statements and prototypes
  int lastDefineContext = 0;
  QCString aliasName;              ///< the alias or PHP use name being read
  bool insidePrototype = false;    ///< this run reads a prototype for an outer run
  Entry *prototypeEntry = nullptr; ///< filled by a prototype during the current comment
  bool inParameterDocs = false;    ///< the comments of a parameter list are being processed
  /// the words after a macro's name in a \def line, documentation of that macro
  struct MacroDocText
  {
    Entry *macro;
    QCString text;
    int line; ///< the line of the \def
  };
  std::vector<MacroDocText> macroDocTexts;
  int lastHereDocContext = 0;
  QGString *pCopyHereDocGString = nullptr; ///< receives a copied heredoc

  /// when set, receives the state every matched rule was matched in (probe runs only)
  std::vector<int> *stateTrace = nullptr;
};

#endif
