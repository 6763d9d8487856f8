#ifndef SCANNER_H
#define SCANNER_H

#include "parserintf.h"
#include "qcstring.h"
#include "qstrlist.h"

class CodeOutputInterface;
class FileDef;

/** The parser of C, C++, C++/CLI, Objective-C, Java, C#, IDL, PHP, D and JavaScript sources:
 *  turns a file's text into entries below the root it is given. Every run has a scanner and
 *  a state of its own, so a run may start inside another. */
class CLanguageScanner : public ParserInterface
{
public:
  void startTranslationUnit(const char *) override {}
  void finishTranslationUnit() override;
  void parseInput(const char *fileName, const char *fileBuf, Entry *root, bool sameTranslationUnit,
                  QStrList &filesInSameTranslationUnit) override;
  /** C-family sources go through the preprocessor, except the languages that have none. */
  bool needsPreprocessing(const QCString &extension) override;
  void parseCode(CodeOutputInterface &codeOutIntf, const char *scopeName, const QCString &input,
                 bool isExampleBlock, const char *exampleName, FileDef *fileDef, int startLine,
                 int endLine, bool inlineFragment, MemberDef *memberDef, bool showLineNumbers,
                 Definition *searchCtx) override;
  void resetCodeParserState() override;
  void parsePrototype(const char *text) override;
};

/** Called once every file is parsed. */
void scanFreeScanner();

/** What a run of the C-family scanner did when it was started in one named state: tests use
 *  it to check that a rule takes effect in every state it belongs to. */
struct CScannerProbe
{
  QCString trace;       ///< the states the rules were matched in, then the state at the end,
                        ///< blank-separated, a state that repeats the one before left out
  int lineNr = 1;       ///< the line reached
  QCString fileName;    ///< the file name reached (a line marker changes it)
  QCString program;     ///< the text the run copied into the body of the entry being read
  int memberGroup = -1; ///< the member group of the entry being read at the end
};

/** Scans \a text as part of the file \a fileName, whose name picks the language, starting in
 *  the scanner state named \a state, with an IDL cpp_quote open when \a insideCppQuote is
 *  set. False when the scanner has no state of that name. */
bool probeCScannerState(const char *fileName, const char *state, const char *text,
                        CScannerProbe &result, bool insideCppQuote = false);

/** Stands for a compiler-based parser that this program does not have: the scanner calls it at
 *  fixed points, and it does nothing. */
class ClangParser
{
public:
  static ClangParser *instance();
  virtual ~ClangParser() = default;
  void start(const char *, QStrList &) {}
  void switchToFile(const char *) {}
  void finish() {}
  QCString lookup(unsigned, const char *) { return QCString(); }
  void writeSources(CodeOutputInterface &, FileDef *) {}

private:
  ClangParser() = default;
  class Private;
  Private *p = nullptr;
};

#endif
