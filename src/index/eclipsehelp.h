#ifndef ECLIPSEHELP_H
#define ECLIPSEHELP_H

#include "pendingindex.h"

// not built yet: writes the Eclipse help plug-in (its table of contents and manifest).
class EclipseHelp : public PendingIndexIntf
{
public:
};

#endif
