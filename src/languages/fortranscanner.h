#ifndef FORTRANSCANNER_H
#define FORTRANSCANNER_H

#include "fortrancode.h"
#include "parserintf.h"

// not built yet: the parser that turns Fortran sources into entries. Until then it reads
// nothing; its code is highlighted by the Fortran highlighter.
class FortranLanguageScanner : public NullParser
{
public:
  void parseCode(CodeOutputInterface &od, const char *scopeName, const QCString &input,
                 bool isExampleBlock, const char *exampleName, FileDef *fileDef, int startLine,
                 int endLine, bool inlineFragment, MemberDef *memberDef, bool showLineNumbers,
                 Definition *searchCtx) override
  {
    parseFortranCode(od, scopeName, input, isExampleBlock, exampleName, fileDef, startLine, endLine,
                     inlineFragment, memberDef, showLineNumbers, searchCtx);
  }
  void resetCodeParserState() override { resetFortranCodeParserState(); }
};

#endif
