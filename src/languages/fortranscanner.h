#ifndef FORTRANSCANNER_H
#define FORTRANSCANNER_H

#include "parserintf.h"

// not built yet: the parser that turns Fortran sources into entries and highlights their code.
// Until then it reads nothing and writes nothing.
class FortranLanguageScanner : public NullParser
{
};

#endif
