#ifndef VHDLSCANNER_H
#define VHDLSCANNER_H

#include "parserintf.h"

/** The VHDL front end: turns VHDL sources into entries. */
// not built yet: highlighting of VHDL code; until then parseCode writes nothing.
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
};

/** Frees the VHDL lexer's buffers; called once after the last file. */
void vhdlscanFreeScanner();

#endif
