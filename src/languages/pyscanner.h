#ifndef PYSCANNER_H
#define PYSCANNER_H

#include "pycode.h"
#include "parserintf.h"

// not built yet: the parser that turns Python sources into entries. Until then it reads
// nothing; its code is highlighted by the Python highlighter.
class PythonLanguageScanner : public NullParser
{
public:
  void parseCode(CodeOutputInterface &od, const char *scopeName, const QCString &input,
                 bool isExampleBlock, const char *exampleName, FileDef *fileDef, int startLine,
                 int endLine, bool inlineFragment, MemberDef *memberDef, bool showLineNumbers,
                 Definition *searchCtx) override
  {
    parsePythonCode(od, scopeName, input, isExampleBlock, exampleName, fileDef, startLine, endLine,
                    inlineFragment, memberDef, showLineNumbers, searchCtx);
  }
  void resetCodeParserState() override { resetPythonCodeParserState(); }
};

// not built yet: frees the Python scanner's buffers once every file is parsed.
inline void pyscanFreeScanner() {}

#endif
