#ifndef FORTRANSCANNERSTATE_H
#define FORTRANSCANNERSTATE_H

// The state of the Fortran scanner: one object, reset at the start of every file.

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "entry.h"
#include "fortranprepass.h"
#include "fortransymbols.h"
#include "qcstring.h"
#include "types.h"

class ParserInterface;

/** What the scanner knows of one logical line that it has been given but not finished. */
struct ScannedLine
{
  int extraLines = 0; ///< physical lines joined into it beyond the first
  std::vector<CommentInPrepass> comments;
};

enum InterfaceType
{
  IF_NONE,
  IF_SPECIFIC,
  IF_GENERIC,
  IF_ABSTRACT
};

/** What the last declared name was, for the documentation that follows it. */
enum ScanVar
{
  V_IGNORE,
  V_VARIABLE,
  V_PARAMETER
};

struct FortranScannerState
{
  // ---- the text ----
  bool isFixedForm = false;
  std::string fixedFormText; ///< the converted copy of a fixed-form file
  std::unique_ptr<ContinuationJoiner> joiner;
  std::string pendingText; ///< the part of the joined line not yet handed to the scanner
  size_t pendingPos = 0;
  /** The logical lines handed to the scanner and not yet ended, the one being read first. */
  std::deque<ScannedLine> lines;

  int yyLineNr = 1;
  int yyColNr = 0;           ///< column within the current logical line, from 0
  bool columnReset = false;  ///< the next match starts a line
  QCString yyFileName;

  // ---- the entries ----
  Entry *global_root = nullptr;
  Entry *file_root = nullptr;
  Entry *current_root = nullptr;
  std::unique_ptr<Entry> current; ///< the entry being filled, not yet in the tree
  Entry *last_entry = nullptr;
  ParserInterface *g_thisParser = nullptr;

  Protection defaultProtection = Public;
  Protection typeProtection = Public;    ///< the default of the entries of the type being read
  Protection typeOwnProtection = Public; ///< the type's own, where its bindings start
  bool typeMode = false;
  MethodTypes mtype = Method;
  Specifier virt = Normal;
  bool gstat = false;

  FortranScopes modifiers;
  SymbolModifiers currentModifiers;

  char stringStartSymbol = '\0';

  // ---- program units ----
  InterfaceType ifType = IF_NONE;
  Entry *interfaceRoot = nullptr; ///< the scope an interface block without a scope stands in
  int interfaceLine = 0;
  std::vector<Entry *> moduleProcedures; ///< names after "module procedure", resolved at the end
  std::deque<Entry *> subrCurrent;       ///< the subprograms being read, innermost first
  std::set<const Entry *> implicitPrograms; ///< main programs without a program statement
  QCString result;
  bool functionLine = false; ///< this line opened a function
  QCString useModuleName;
  int blockDataLine = 0; ///< where the open block data unit begins; 0 when none is open

  // ---- declarations ----
  ScanVar v_type = V_IGNORE;
  QCString argType;
  bool attributeComma = false; ///< the declaration has a comma before its names
  QCString argName;
  int argNameColumn = -1; ///< where the last name of this line began; -1 before the first
  Argument *parameter = nullptr;
  QCString initializer;
  int initializerScope = 0;
  int initializerArrayScope = 0;
  QCString bindingType; ///< the kind of the binding line being read
  bool bindingFinal = false;
  std::vector<Entry *> lineBindings; ///< the bindings the binding line has named so far
  bool bindingDoc = false;           ///< the "!<" comment being read documents them

  // ---- documentation ----
  QCString docBlock;
  bool docBlockJavaStyle = false;

  /** When set, each line the rules read goes here with its number (for tests). */
  std::vector<std::pair<int, std::string>> *lineTrace = nullptr;
  std::string traceLine;
  int traceLineNr = 0;

  /** The "!<" comments cut out of the line being read. */
  const std::vector<CommentInPrepass> &comments() const
  {
    static const std::vector<CommentInPrepass> none;
    return lines.empty() ? none : lines.front().comments;
  }
  FortranScopeContext scopeContext()
  {
    return FortranScopeContext{modifiers, current_root, yyFileName.data(), yyLineNr,
                               &moduleProcedures, &last_entry};
  }
};

#endif
