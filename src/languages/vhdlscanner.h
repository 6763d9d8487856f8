#ifndef VHDLSCANNER_H
#define VHDLSCANNER_H

#include "parserintf.h"

// not built yet: the parser that turns VHDL sources into entries and highlights their code.
// Until then it reads nothing and writes nothing.
class VHDLLanguageScanner : public NullParser
{
};

#endif
