#ifndef TCLSCANNER_H
#define TCLSCANNER_H

#include "parserintf.h"

// not built yet: the parser that turns Tcl sources into entries and highlights their code.
// Until then it reads nothing and writes nothing.
class TclLanguageScanner : public NullParser
{
};

#endif
