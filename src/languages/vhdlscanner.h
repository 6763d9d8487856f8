#ifndef VHDLSCANNER_H
#define VHDLSCANNER_H

#include "parserintf.h"
#include "vhdlcode.h"

/** The VHDL front end: turns VHDL sources into entries; its code goes to the VHDL highlighter. */
class VHDLLanguageScanner : public NullParser
{
public:
  // --- reading VHDL sources and constraint files into entries --------------------------
  void startTranslationUnit(const char *) override {}
  void finishTranslationUnit() override {}
  /** Parses one VHDL file, or hands a ".ucf" or ".qsf" constraint file to its reader. */
  void parseInput(const char *fileName, const char *fileBuf, Entry *root, bool sameTranslationUnit,
                  QStrList &filesInSameTranslationUnit) override;
  /** True except for constraint files, whose "#" lines are comments. */
  bool needsPreprocessing(const QCString &extension) override;
  /** Remembers the name of a prototype; the next comment block that asks for a new entry
   *  documents a variable of that name. */
  void parsePrototype(const char *text) override;

  // --- highlighting ---------------------------------------------------------------------
  void parseCode(CodeOutputInterface &od, const char *scopeName, const QCString &input,
                 bool isExampleBlock, const char *exampleName, FileDef *fileDef, int startLine,
                 int endLine, bool inlineFragment, MemberDef *memberDef, bool showLineNumbers,
                 Definition *searchCtx) override
  {
    parseVhdlCode(od, scopeName, input, isExampleBlock, exampleName, fileDef, startLine, endLine,
                  inlineFragment, memberDef, showLineNumbers, searchCtx);
  }
};

/** Frees the VHDL lexer's buffers; called once after the last file. */
void vhdlscanFreeScanner();

#endif
