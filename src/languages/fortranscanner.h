#ifndef FORTRANSCANNER_H
#define FORTRANSCANNER_H

#include <string>
#include <utility>
#include <vector>

#include "fortrancode.h"
#include "parserintf.h"

/** The Fortran front end: turns free- and fixed-form Fortran sources into entries; its code
 *  is highlighted by the Fortran highlighter. */
class FortranLanguageScanner : public ParserInterface
{
public:
  void startTranslationUnit(const char *) override {}
  void finishTranslationUnit() override {}
  void parseInput(const char *fileName, const char *fileBuf, Entry *root, bool sameTranslationUnit,
                  QStrList &filesInSameTranslationUnit) override;
  /** True for the extensions with upper-case letters (".F90", ".F"). */
  bool needsPreprocessing(const QCString &extension) override;
  void parseCode(CodeOutputInterface &od, const char *scopeName, const QCString &input,
                 bool isExampleBlock, const char *exampleName, FileDef *fileDef, int startLine,
                 int endLine, bool inlineFragment, MemberDef *memberDef, bool showLineNumbers,
                 Definition *searchCtx) override
  {
    parseFortranCode(od, scopeName, input, isExampleBlock, exampleName, fileDef, startLine, endLine,
                     inlineFragment, memberDef, showLineNumbers, searchCtx);
  }
  void resetCodeParserState() override { resetFortranCodeParserState(); }
  /** Names the entry being read after the lower-cased \a text. */
  void parsePrototype(const char *text) override;
};

/** While \a lines is set, every line the scanner's rules read is appended to it with its line
 *  number, as joined and split; null stops it. For tests of the text preparation. */
void fortranScannerTraceLines(std::vector<std::pair<int, std::string>> *lines);

#endif
