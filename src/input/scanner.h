#ifndef SCANNER_H
#define SCANNER_H

#include "parserintf.h"

// not built yet: the parser that turns C, C++, Objective-C, Java, C#, IDL, PHP, D and JavaScript
// sources into entries and highlights their code. Until then it reads nothing and writes nothing.
class CLanguageScanner : public NullParser
{
};

// not built yet: frees the C-family scanner's buffers once every file is parsed.
inline void scanFreeScanner() {}

#endif
