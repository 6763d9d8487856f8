#ifndef PHASES_H
#define PHASES_H

// not built yet: the input phase: stores, input collection, parsing every file and
// the model-building passes. Until then nothing is read.
inline void parseInput() {}

#include "outputphase.h"

#endif
