#ifndef ECLIPSEHELP_H
#define ECLIPSEHELP_H

#include "indexintf.h"

// not built yet: writes the Eclipse help plug-in (its table of contents and manifest).
class EclipseHelp : public IndexIntf
{
public:
  void initialize() override {}
  void finalize() override {}
};

#endif
