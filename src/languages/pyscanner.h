#ifndef PYSCANNER_H
#define PYSCANNER_H

#include "pycode.h"
#include "parserintf.h"

/** The Python front end: turns Python sources into entries; its code is highlighted by the
 *  Python highlighter. */
class PythonLanguageScanner : public ParserInterface
{
public:
  void startTranslationUnit(const char *) override {}
  void finishTranslationUnit() override {}
  void parseInput(const char *fileName, const char *fileBuf, Entry *root, bool sameTranslationUnit,
                  QStrList &filesInSameTranslationUnit) override;
  bool needsPreprocessing(const QCString &) override { return false; }
  void parseCode(CodeOutputInterface &od, const char *scopeName, const QCString &input,
                 bool isExampleBlock, const char *exampleName, FileDef *fileDef, int startLine,
                 int endLine, bool inlineFragment, MemberDef *memberDef, bool showLineNumbers,
                 Definition *searchCtx) override
  {
    parsePythonCode(od, scopeName, input, isExampleBlock, exampleName, fileDef, startLine, endLine,
                    inlineFragment, memberDef, showLineNumbers, searchCtx);
  }
  void resetCodeParserState() override { resetPythonCodeParserState(); }
  void parsePrototype(const char *text) override;
};

/** Frees the Python scanner's buffers and the package scopes it kept; called once after the
 *  last file. */
void pyscanFreeScanner();

#endif
