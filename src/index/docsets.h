#ifndef DOCSETS_H
#define DOCSETS_H

#include "pendingindex.h"

// not built yet: writes the documentation set (its makefile, Info.plist and node lists).
class DocSets : public PendingIndexIntf
{
public:
};

#endif
