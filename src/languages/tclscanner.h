#ifndef TCLSCANNER_H
#define TCLSCANNER_H

#include "parserintf.h"

/** The Tcl front end: turns Tcl sources into namespaces, classes, procedures and variables
 *  with the documentation of their "##" comment blocks, and highlights Tcl code with the same
 *  lexer and command handlers. */
class TclLanguageScanner : public ParserInterface
{
public:
  void startTranslationUnit(const char *) override {}
  void finishTranslationUnit() override {}
  void parseInput(const char *fileName, const char *fileBuf, Entry *root, bool sameTranslationUnit,
                  QStrList &filesInSameTranslationUnit) override;
  /** Tcl files never go through the preprocessor. */
  bool needsPreprocessing(const QCString &) override { return false; }
  /** Writes \a input highlighted, its calls of documented procedures linked. */
  void parseCode(CodeOutputInterface &codeOutIntf, const char *scopeName, const QCString &input,
                 bool isExampleBlock, const char *exampleName, FileDef *fileDef, int startLine,
                 int endLine, bool inlineFragment, MemberDef *memberDef, bool showLineNumbers,
                 Definition *searchCtx) override;
  void resetCodeParserState() override {}
  void parsePrototype(const char *) override {}
};

#endif
