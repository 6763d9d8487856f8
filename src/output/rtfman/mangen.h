#ifndef MANGEN_H
#define MANGEN_H

#include "pendinggen.h"

// not built yet: the man-page generator; until then it accepts every operation and writes nothing.
class ManGenerator : public PendingGenerator<OutputGenerator::Man>
{
public:
  // not built yet: creates the man output directory and its section sub-directory.
  static void init() {}
};

#endif
