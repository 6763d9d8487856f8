#ifndef DBUSXMLSCANNER_H
#define DBUSXMLSCANNER_H

#include "parserintf.h"

// not built yet: the parser that turns D-Bus introspection XML into entries and highlights their
// code. Until then it reads nothing and writes nothing.
class DBusXMLScanner : public NullParser
{
};

#endif
