#ifndef PYSCANNER_H
#define PYSCANNER_H

#include "parserintf.h"

// not built yet: the parser that turns Python sources into entries and highlights their code.
// Until then it reads nothing and writes nothing.
class PythonLanguageScanner : public ParserInterface
{
public:
  void startTranslationUnit(const char *) override {}
  void finishTranslationUnit() override {}
  void parseInput(const char *, const char *, Entry *, bool, QStrList &) override {}
  bool needsPreprocessing(const QCString &) override { return false; }
  void parseCode(CodeOutputInterface &, const char *, const QCString &, bool, const char *,
                 FileDef *, int, int, bool, MemberDef *, bool, Definition *) override
  {
  }
  void resetCodeParserState() override {}
  void parsePrototype(const char *) override {}
};

// not built yet: frees the Python scanner's buffers once every file is parsed.
inline void pyscanFreeScanner() {}

#endif
