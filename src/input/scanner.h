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
