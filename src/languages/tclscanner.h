#ifndef TCLSCANNER_H
#define TCLSCANNER_H

#include "parserintf.h"

/** The Tcl front end: turns Tcl sources into namespaces, classes, procedures and variables
 *  with the documentation of their "##" comment blocks. */
class TclLanguageScanner : public ParserInterface
{
public:
  void startTranslationUnit(const char *) override {}
  void finishTranslationUnit() override {}
  void parseInput(const char *fileName, const char *fileBuf, Entry *root, bool sameTranslationUnit,
                  QStrList &filesInSameTranslationUnit) override;
  /** Tcl files never go through the preprocessor. */
  bool needsPreprocessing(const QCString &) override { return false; }
  /** Tcl code is not highlighted: nothing is written. */
  void parseCode(CodeOutputInterface &, const char *, const QCString &, bool, const char *,
                 FileDef *, int, int, bool, MemberDef *, bool, Definition *) override
  {
  }
  void resetCodeParserState() override {}
  void parsePrototype(const char *) override {}
};

#endif
