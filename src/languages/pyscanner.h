#ifndef PYSCANNER_H
#define PYSCANNER_H

#include "parserintf.h"

// not built yet: the parser that turns Python sources into entries and highlights their code.
// Until then it reads nothing and writes nothing.
class PythonLanguageScanner : public NullParser
{
};

// not built yet: frees the Python scanner's buffers once every file is parsed.
inline void pyscanFreeScanner() {}

#endif
