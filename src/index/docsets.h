#ifndef DOCSETS_H
#define DOCSETS_H

#include "indexintf.h"

// not built yet: writes the documentation set (its makefile, Info.plist and node lists).
class DocSets : public IndexIntf
{
public:
  void initialize() override {}
  void finalize() override {}
};

#endif
