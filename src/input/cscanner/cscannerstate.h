#ifndef CSCANNERSTATE_H
#define CSCANNERSTATE_H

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

  // --- saved start conditions
  int lastStringContext = 0;
  int lastCurlyContext = 0;
  int lastCPPContext = 0;
  int lastPreLineCtrlContext = 0;
  int lastCContext = 0;
  int lastContext = 0;
  int docBlockContext = 0;

  // --- text holders
  QCString baseName;

  // --- documentation comments
  QGString docBlock;     ///< the comment collected so far
  QCString docBlockName; ///< the verbatim-like section whose end is awaited
  bool docBlockInBody = false;
  bool docBlockAutoBrief = false;
  char docBlockTerm = 0; ///< terminator to push back after the hand-over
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
};

#endif
