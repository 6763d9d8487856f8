#ifndef PYSCANNERSTATE_H
#define PYSCANNERSTATE_H

#include <vector>

#include "entry.h"
#include "qcstring.h"
#include "types.h"

class ParserInterface;

/** Everything one Python scanner instance reads and writes. The file scanner keeps one for the
 *  run (reset per file); a prototype scan has its own and fills the outer run's entry. */
struct PyScannerState
{
  PyScannerState() = default;
  PyScannerState(const PyScannerState &) = delete;
  PyScannerState &operator=(const PyScannerState &) = delete;
  ~PyScannerState()
  {
    if (ownsCurrent) delete current;
  }

  // --- input and position
  const char *inputString = nullptr;
  int inputPosition = 0;
  int yyLineNr = 1;
  QCString yyFileName;
  ParserInterface *g_thisParser = nullptr;

  // --- entries
  Entry *current_root = nullptr;
  Entry *current = nullptr;
  Entry *bodyEntry = nullptr;
  bool ownsCurrent = true; ///< false in a prototype scan, which fills another run's entry
  bool prototypeRun = false;

  // --- defaults copied into new entries
  Protection protection = Public;
  MethodTypes mtype = Method;
  Specifier virt = Normal;
  bool gstat = false;

  // --- indentation
  int g_indent = 0;
  int g_curIndent = 0;
  int bodyDepth = 0;    ///< open brackets in a captured body
  int bodyLastLine = 0; ///< last line of a captured body with text on it
  bool memberScope = false;    ///< the function body being scanned is a method's
  bool hashLineInBody = false; ///< a "##" line that does not end the body is being copied

  // --- module and imports
  QCString g_moduleScope;
  QCString packageScope; ///< the package that holds the module
  bool isPackageInit = false;
  QCString g_packageName;
  bool importInvalid = false; ///< a relative import climbed above the outermost package
  bool importParen = false;

  // --- parameters and values
  QGString g_defVal;
  int g_braceCount = 0;
  int annotationDepth = 0;
  int lambdaDepth = 0; ///< lambdas in a default whose ":" is still to come
  // the def header as written, from its "(" up to the body's ":"
  bool inSignature = false;
  QGString signature;
  int signatureParamsEnd = -1; ///< length of the signature at its closing ")"
  int annotationStart = 0;     ///< where the annotation being read begins in the signature
  QCString pendingStars;       ///< "*" or "**" written before the next parameter's name
  int valueDepth = 0;
  int statementBrackets = 0;  ///< brackets open at statement level, outside any value
  int typeParameterDepth = 0; ///< brackets open in a def's or class's type parameters
  int typeParameterContext = 0;
  bool valueFirst = true; ///< the next value token is the first one
  bool pendingBlank = false;
  int valueStartLine = 0;
  std::vector<QCString> chainTargets; ///< the further names of "a = b = v", given the same value
  // an annotated name ("x: T", "x: T = v", "self.x: T")
  QGString annotation;
  int annotationBrackets = 0;
  bool annotatedMember = false;    ///< the name is "self.x" in a function body
  bool typeFromAnnotation = false; ///< the value leaves the annotation's type alone
  bool annotatedName = false;      ///< the variable being read was written "x: T"

  // --- a class header's argument list
  QGString baseArgument;
  int baseDepth = 0;

  // --- strings
  int g_stringContext = 0;
  QGString *g_copyString = nullptr;
  bool g_doubleQuote = false;
  int stringStartLine = 0;

  // --- documentation
  bool g_specialBlock = false;
  bool g_packageCommentAllowed = false;
  QGString docBlock;
  int docBlockContext = 0;
  bool docBlockInBody = false;
  bool docBlockJavaStyle = false;
  bool docBrief = false;
  bool docBlockSpecial = false;
  int docBlockStartLine = 0;
};

#endif
