#ifndef SCANNER_H
#define SCANNER_H

#include "langmap.h"
#include "parserintf.h"

// not built yet: the parser that turns C, C++, Objective-C, Java, C#, IDL, PHP, D and JavaScript
// sources into entries and highlights their code. Until then it reads nothing and writes nothing.
class CLanguageScanner : public NullParser
{
public:
  /** C-family sources go through the preprocessor, except the languages that have none. */
  bool needsPreprocessing(const QCString &extension) override
  {
    if (getLanguageFromFileName(extension) == SrcLangExt_Cpp) return true;
    QCString fe = extension.lower();
    return !(fe == ".java" || fe == ".as" || fe == ".d" || fe == ".php" || fe == ".php4" ||
             fe == ".inc" || fe == ".phtml");
  }
};

// not built yet: frees the C-family scanner's buffers once every file is parsed.
inline void scanFreeScanner() {}

#endif
