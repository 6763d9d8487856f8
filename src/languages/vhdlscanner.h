#ifndef VHDLSCANNER_H
#define VHDLSCANNER_H

#include "parserintf.h"
#include "vhdlcode.h"

// not built yet: the parser that turns VHDL sources into entries. Until then it reads
// nothing; its code is highlighted by the VHDL highlighter.
class VHDLLanguageScanner : public NullParser
{
public:
  void parseCode(CodeOutputInterface &od, const char *scopeName, const QCString &input,
                 bool isExampleBlock, const char *exampleName, FileDef *fileDef, int startLine,
                 int endLine, bool inlineFragment, MemberDef *memberDef, bool showLineNumbers,
                 Definition *searchCtx) override
  {
    parseVhdlCode(od, scopeName, input, isExampleBlock, exampleName, fileDef, startLine, endLine,
                  inlineFragment, memberDef, showLineNumbers, searchCtx);
  }
};

#endif
